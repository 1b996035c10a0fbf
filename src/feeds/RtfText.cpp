#include "feeds/RtfText.h"

#include "platform/texts/Utf8Text.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace orbisal::feeds {
namespace {

bool SkippedDestination(std::string_view word) {
  static constexpr std::string_view kSkipped[] = {"fonttbl", "colortbl", "stylesheet", "info",     "pict",
                                                  "object",  "header",   "footer",     "headerl",  "headerr",
                                                  "footerl", "footerr",  "listtable",  "listoverridetable",
                                                  "rsidtbl", "generator", "xmlnstbl",  "themedata", "datastore"};
  for (std::string_view s : kSkipped)
    if (word == s) return true;
  return false;
}

struct Group {
  bool skip = false;
  int unicodeSkip = 1;  // \ucN: bytes that stand in for each \u character
};

constexpr std::size_t kMaxDepth = 200;

}  // namespace

std::string PlainTextFromRtf(std::string_view rtf) {
  if (rtf.substr(0, 5) != "{\\rtf") return {};
  std::string out;
  std::vector<Group> stack{Group{}};
  int pendingSkip = 0;  // fallback bytes still to drop after a \u
  std::size_t i = 0;
  while (i < rtf.size()) {
    const char c = rtf[i];
    Group& g = stack.back();
    if (c == '{') {
      if (stack.size() >= kMaxDepth) break;
      stack.push_back(g);
      ++i;
      continue;
    }
    if (c == '}') {
      if (stack.size() > 1) stack.pop_back();
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c != '\\') {
      if (pendingSkip > 0) --pendingSkip;
      else if (!g.skip) AppendUtf8(out, Cp1252CodePoint(static_cast<unsigned char>(c)));
      ++i;
      continue;
    }
    // A control symbol or word.
    ++i;
    if (i >= rtf.size()) break;
    const char s = rtf[i];
    if (s == '\\' || s == '{' || s == '}') {
      if (pendingSkip > 0) --pendingSkip;
      else if (!g.skip) out += s;
      ++i;
      continue;
    }
    if (s == '*') {
      g.skip = true;
      ++i;
      continue;
    }
    if (s == '\'') {
      unsigned value = 0;
      if (i + 2 < rtf.size() && std::isxdigit(static_cast<unsigned char>(rtf[i + 1])) &&
          std::isxdigit(static_cast<unsigned char>(rtf[i + 2])))
        value = static_cast<unsigned>(std::strtoul(std::string(rtf.substr(i + 1, 2)).c_str(), nullptr, 16));
      i += 3;
      if (pendingSkip > 0) --pendingSkip;
      else if (!g.skip && value) AppendUtf8(out, Cp1252CodePoint(static_cast<unsigned char>(value)));
      continue;
    }
    if (s == '~') {
      if (!g.skip) out += ' ';
      ++i;
      continue;
    }
    if (!std::isalpha(static_cast<unsigned char>(s))) {
      ++i;  // \- \_ \: and the like
      continue;
    }
    const std::size_t start = i;
    while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) ++i;
    const std::string_view word = rtf.substr(start, i - start);
    bool hasParam = false;
    long param = 0;
    const std::size_t numStart = i;
    if (i < rtf.size() && (rtf[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i])))) {
      ++i;
      while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i])) && i - numStart < 10) ++i;
      param = std::strtol(std::string(rtf.substr(numStart, i - numStart)).c_str(), nullptr, 10);
      hasParam = true;
    }
    if (i < rtf.size() && rtf[i] == ' ') ++i;  // the delimiter belongs to the word
    pendingSkip = 0;
    if (SkippedDestination(word)) {
      g.skip = true;
    } else if (word == "uc" && hasParam) {
      g.unicodeSkip = param < 0 ? 0 : static_cast<int>(param);
    } else if (word == "u" && hasParam) {
      if (!g.skip) AppendUtf8(out, static_cast<std::uint32_t>(param < 0 ? param + 65536 : param));
      pendingSkip = g.unicodeSkip;
    } else if (g.skip) {
      continue;
    } else if (word == "par" || word == "line" || word == "sect" || word == "page") {
      out += '\n';
    } else if (word == "tab") {
      out += '\t';
    } else if (word == "emdash") {
      AppendUtf8(out, 0x2014);
    } else if (word == "endash") {
      AppendUtf8(out, 0x2013);
    } else if (word == "bullet") {
      AppendUtf8(out, 0x2022);
    } else if (word == "lquote" || word == "rquote") {
      AppendUtf8(out, word == "lquote" ? 0x2018 : 0x2019);
    } else if (word == "ldblquote" || word == "rdblquote") {
      AppendUtf8(out, word == "ldblquote" ? 0x201C : 0x201D);
    }
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

}  // namespace orbisal::feeds
