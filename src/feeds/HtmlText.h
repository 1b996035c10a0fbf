#pragma once

// Feed and forecast texts are shown as plain text, never as markup: an item
// description full of tags, scripts and images becomes its words.

#include <string>
#include <string_view>

namespace orbisal::feeds {

// The words of an HTML fragment (UTF-8): tags dropped, the content of
// <script> and <style> dropped, <br> and the ends of blocks become line
// breaks, character references decoded, runs of blanks made one, empty
// lines removed.
std::string PlainTextFromHtml(std::string_view html);

}  // namespace orbisal::feeds
