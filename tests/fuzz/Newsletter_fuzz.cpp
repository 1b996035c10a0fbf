// Any bytes as the downloaded newsletter (RTF) and as the news file's
// update section: read without failing, and no address offered that is not
// https on the program's own server.
#include <QUrl>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFile.h"
#include "feeds/RtfText.h"
#include "feeds/UpdateCheck.h"
#include "platform/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orbisal::feeds::PlainTextFromRtf(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto file = orbisal::fuzz::WriteInput("News_2018_04.ini", data, size);
  const orbisal::IniFile ini(file, orbisal::IniFile::Mode::kBatch);
  const orbisal::feeds::UpdateNews news = orbisal::feeds::ReadUpdateNews(ini, "https://www.example.org", "4");
  for (const std::string& address : {news.downloadPage, news.locationMaster}) {
    if (address.empty()) continue;
    const QUrl url(QString::fromStdString(address));
    if (url.scheme() != "https" || url.host().compare("www.example.org", Qt::CaseInsensitive) != 0) std::abort();
  }
  return 0;
}
