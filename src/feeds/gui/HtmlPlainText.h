#pragma once

// The words of the HTML that feeds carry, by Qt's own HTML reader: every
// named and numbered reference it knows (HTML 4's), <br> and the ends of
// blocks as line breaks, the content of <script> and <style> dropped, no
// picture and no resource ever loaded. Lives here and not beside the feed
// reader because Qt's HTML reader is part of Qt Gui; the reader takes it as
// its HtmlToText.

#include <string>
#include <string_view>

namespace orbisal::feeds {

// UTF-8 in and out; lines trimmed, runs of blanks made one, empty lines
// dropped. Needs a QGuiApplication.
std::string PlainTextOfHtml(std::string_view html);

}  // namespace orbisal::feeds
