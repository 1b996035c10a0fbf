#pragma once

// The newsletter comes as RTF; the Help tab shows its words as plain text.
// Only reading: no object, picture or field in the document is acted on.

#include <string>
#include <string_view>

namespace orbisal::feeds {

// The text of an RTF document in UTF-8: paragraphs and line breaks become
// line ends, "\'hh" is read in Windows-1252, "\uN" as a Unicode character;
// font and colour tables, style sheets, document info, pictures, objects and
// every "\*" destination are skipped. A document that does not start with
// "{\rtf" gives an empty text.
std::string PlainTextFromRtf(std::string_view rtf);

}  // namespace orbisal::feeds
