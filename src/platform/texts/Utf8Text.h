#pragma once

// The two text encodings the program meets: UTF-8, which the window and the
// downloads use, and Windows-1252, the single-byte encoding its own record
// files and older documents are kept in.

#include <string>
#include <string_view>

namespace orbisal {

// Appends `codePoint` as UTF-8; a value that is no Unicode scalar (0, a
// surrogate, beyond U+10FFFF) appends U+FFFD instead.
void AppendUtf8(std::string& out, char32_t codePoint);

// The code point of a Windows-1252 byte: bytes 0x80..0x9F by the code
// page's table (U+FFFD for the five it leaves unassigned), the rest Latin-1.
char32_t Cp1252CodePoint(unsigned char byte);

// Windows-1252 bytes to UTF-8 (the five unassigned bytes map to U+FFFD).
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252. A character the encoding lacks becomes '?', and
// `lossless` (when given) is set false; malformed UTF-8 counts as such a
// character.
std::string Utf8ToCp1252(std::string_view utf8, bool* lossless = nullptr);

}  // namespace orbisal
