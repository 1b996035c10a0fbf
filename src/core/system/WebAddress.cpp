#include "core/system/WebAddress.h"

#include <algorithm>
#include <system_error>

#include "core/settings/NewsFile.h"
#include "platform/AsciiCase.h"

namespace orbisal {
namespace {

bool IsBlankOrControl(unsigned char c) { return c <= 0x20 || c == 0x7F; }

// "%XX" for every byte outside the unreserved and path characters.
std::string FileUrl(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : file.string()) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 std::string_view("-._~/").find(static_cast<char>(c)) != std::string_view::npos;
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

}  // namespace

WebTarget CheckWebAddress(std::string_view address, const std::filesystem::path& programFolder) {
  while (!address.empty() && IsBlankOrControl(static_cast<unsigned char>(address.front()))) address.remove_prefix(1);
  while (!address.empty() && IsBlankOrControl(static_cast<unsigned char>(address.back()))) address.remove_suffix(1);
  WebTarget target;
  std::string text(address);
  if (text.find_first_of("\r\n\t") == std::string::npos && IsAllowedWebAddress(text, {})) {
    target.ok = true;
    target.url = text;
    return target;
  }
  // A local page of the program's own help, named by its full path.
  if (text.empty() || !std::filesystem::path(text).is_absolute()) return target;
  std::error_code ec;
  std::filesystem::path page = std::filesystem::weakly_canonical(std::filesystem::path(text), ec);
  std::filesystem::path root = std::filesystem::weakly_canonical(programFolder, ec);
  if (ec || !std::filesystem::is_regular_file(page, ec)) return target;
  std::string extension = AsciiLowered(page.extension().string());
  auto [rootEnd, pageIt] = std::mismatch(root.begin(), root.end(), page.begin(), page.end());
  if (rootEnd != root.end() || (extension != ".htm" && extension != ".html")) return target;
  target.ok = true;
  target.url = FileUrl(page);
  return target;
}

bool OpenWebSite(std::string_view address, const std::filesystem::path& programFolder, WebOpener& opener) {
  WebTarget target = CheckWebAddress(address, programFolder);
  if (target.ok && opener.OpenUrl(target.url)) return true;
  opener.ShowWarning(kBrowserFailedText);
  return false;
}

}  // namespace orbisal
