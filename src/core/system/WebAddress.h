#pragma once

// Opening a web page for the user. Addresses come from data files, the
// downloaded news file and contacts, so they are checked before anything
// sees them: only http and https addresses (and the program's own local
// help pages) are opened, by the desktop's browser, never through a shell
// command line. Anything else is refused with the usual warning.

#include <filesystem>
#include <string>
#include <string_view>

namespace orbisal {

inline constexpr const char* kBrowserFailedText = "Unable to access default Internet browser.\rPlease try again later.";

struct WebTarget {
  bool ok = false;
  std::string url;  // the http(s) address, or a file:// address of a local page
};

// Trims blanks and control characters from both ends; accepts an http or
// https address with a host, or the path of an existing page (".htm",
// ".html") inside the program folder.
WebTarget CheckWebAddress(std::string_view address, const std::filesystem::path& programFolder);

// What opens an address and tells the user: the desktop in the program,
// recorders in tests.
class WebOpener {
 public:
  virtual ~WebOpener() = default;
  virtual bool OpenUrl(const std::string& url) = 0;  // the desktop's browser
  virtual void ShowWarning(const std::string& text) = 0;
};

// Opens the address when it passes CheckWebAddress; otherwise, or when the
// desktop cannot open it, shows kBrowserFailedText. True when opened.
bool OpenWebSite(std::string_view address, const std::filesystem::path& programFolder, WebOpener& opener);

}  // namespace orbisal
