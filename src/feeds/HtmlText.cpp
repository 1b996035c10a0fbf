#include "feeds/HtmlText.h"

#include "platform/texts/Utf8Text.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "platform/AsciiCase.h"

namespace orbisal::feeds {
namespace {

// The named references feeds use in practice; any other stays as written.
bool NamedReference(std::string_view name, std::uint32_t& cp) {
  static constexpr struct {
    std::string_view name;
    std::uint32_t cp;
  } kNames[] = {{"amp", '&'},     {"lt", '<'},      {"gt", '>'},      {"quot", '"'},   {"apos", '\''},
                {"nbsp", ' '},    {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019},
                {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"hellip", 0x2026}, {"copy", 0xA9}, {"reg", 0xAE},
                {"deg", 0xB0},    {"euro", 0x20AC}, {"pound", 0xA3},  {"middot", 0xB7}, {"bull", 0x2022}};
  for (const auto& n : kNames)
    if (n.name == name) {
      cp = n.cp;
      return true;
    }
  return false;
}

bool BreakingTag(std::string_view tag) {
  static constexpr std::string_view kTags[] = {"br", "p", "div", "li", "ul", "ol", "tr", "h1", "h2", "h3",
                                               "h4", "h5", "h6", "blockquote", "table", "hr", "pre"};
  for (std::string_view t : kTags)
    if (tag == t) return true;
  return false;
}

std::string Tidy(std::string_view raw) {
  std::string out;
  std::string line;
  bool blank = false;
  auto endLine = [&] {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) {
      if (!out.empty()) out += '\n';
      out += line;
    }
    line.clear();
    blank = false;
  };
  for (char c : raw) {
    if (c == '\n') {
      endLine();
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      blank = !line.empty();
    } else {
      if (blank) line += ' ';
      blank = false;
      line += c;
    }
  }
  endLine();
  return out;
}

}  // namespace

std::string PlainTextFromHtml(std::string_view html) {
  std::string raw;
  raw.reserve(html.size());
  std::size_t i = 0;
  while (i < html.size()) {
    const char c = html[i];
    if (c == '<') {
      if (html.substr(i, 4) == "<!--") {
        const auto end = html.find("-->", i + 4);
        i = end == std::string_view::npos ? html.size() : end + 3;
        continue;
      }
      const auto close = html.find('>', i + 1);
      if (close == std::string_view::npos) break;  // a cut tag: drop the rest
      std::string_view tag = html.substr(i + 1, close - i - 1);
      const bool endTag = !tag.empty() && tag.front() == '/';
      if (endTag) tag.remove_prefix(1);
      const bool selfClosing = !tag.empty() && tag.back() == '/';
      std::size_t n = 0;
      while (n < tag.size() && std::isalnum(static_cast<unsigned char>(tag[n]))) ++n;
      const std::string name = AsciiLowered(tag.substr(0, n));
      i = close + 1;
      if ((name == "script" || name == "style") && !endTag && !selfClosing) {
        // Skip to the matching end tag, whatever case it is written in.
        const std::string end = "</" + name;
        std::size_t j = i;
        while (j < html.size() && AsciiLowered(html.substr(j, end.size())) != end) ++j;
        const auto gt = html.find('>', j);
        i = gt == std::string_view::npos ? html.size() : gt + 1;
        continue;
      }
      if (BreakingTag(name)) raw += '\n';
      else raw += ' ';
      continue;
    }
    if (c == '&') {
      const auto semi = html.find(';', i + 1);
      if (semi != std::string_view::npos && semi - i <= 10) {
        const std::string_view ref = html.substr(i + 1, semi - i - 1);
        std::uint32_t cp = 0;
        bool known = false;
        if (ref.size() > 1 && ref[0] == '#') {
          const bool hex = ref[1] == 'x' || ref[1] == 'X';
          const std::string digits(ref.substr(hex ? 2 : 1));
          char* endp = nullptr;
          const unsigned long v = digits.empty() ? 0 : std::strtoul(digits.c_str(), &endp, hex ? 16 : 10);
          if (!digits.empty() && endp && *endp == '\0') {
            cp = v > 0x10FFFF ? 0xFFFD : static_cast<std::uint32_t>(v);
            known = true;
          }
        } else {
          known = NamedReference(ref, cp);
        }
        if (known) {
          if (cp == '\n' || cp == '\r' || cp == '\t') cp = ' ';
          AppendUtf8(raw, cp);
          i = semi + 1;
          continue;
        }
      }
    }
    raw += c;
    ++i;
  }
  return Tidy(raw);
}

}  // namespace orbisal::feeds
