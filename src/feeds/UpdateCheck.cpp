#include "feeds/UpdateCheck.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <charconv>
#include <vector>

namespace orbisal::feeds {
namespace {

bool Parts(std::string_view text, std::vector<long>& parts) {
  parts.clear();
  while (!text.empty()) {
    long v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc{} || v < 0) return false;
    parts.push_back(v);
    text.remove_prefix(static_cast<std::size_t>(r.ptr - text.data()));
    if (text.empty()) break;
    if (text.front() != '.') return false;
    text.remove_prefix(1);
    if (text.empty()) return false;
  }
  return !parts.empty();
}

QUrl Url(std::string_view s) {
  return QUrl(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).trimmed(), QUrl::StrictMode);
}

bool Loopback(const QString& host) { return host == "127.0.0.1" || host == "localhost" || host == "::1"; }

}  // namespace

int CompareVersions(std::string_view a, std::string_view b) {
  std::vector<long> pa, pb;
  if (!Parts(a, pa) || !Parts(b, pb)) return 0;
  // "1.06" and "1.6" are one version to a user, but the program's own
  // numbering pads the minor part to two digits: compare the minor part as a
  // decimal fraction so "1.10" > "1.06" and "1.1" = "1.10".
  auto fraction = [](std::string_view text) {
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) return std::string{};
    std::string minor(text.substr(dot + 1, text.find('.', dot + 1) - dot - 1));
    while (minor.size() < 4) minor += '0';
    return minor;
  };
  if (pa[0] != pb[0]) return pa[0] < pb[0] ? -1 : 1;
  const std::string fa = fraction(a), fb = fraction(b);
  if (fa != fb) return fa < fb ? -1 : 1;
  for (std::size_t i = 2; i < std::max(pa.size(), pb.size()); ++i) {
    const long x = i < pa.size() ? pa[i] : 0, y = i < pb.size() ? pb[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

bool OnServerHost(std::string_view url, std::string_view serverBase) {
  const QUrl u = Url(url), base = Url(serverBase);
  if (!u.isValid() || !base.isValid() || u.host().isEmpty() || base.host().isEmpty()) return false;
  const QString scheme = u.scheme().toLower();
  const bool secure = scheme == "https" || (scheme == "http" && Loopback(u.host()));
  return secure && u.host().compare(base.host(), Qt::CaseInsensitive) == 0 && u.port() == base.port();
}

UpdateNews ReadUpdateNews(const IniFile& news, std::string_view serverBase, std::string_view locationRelease) {
  UpdateNews out;
  out.latestVersion = news.ReadString("Latest", "Version", "");
  out.latestBuild = news.ReadString("Latest", "Build", "");
  out.latestLocations = news.ReadString("Latest", "Locations", "");
  const int byVersion = CompareVersions(out.latestVersion, kProgramVersion);
  long build = 0, ours = 0;
  std::from_chars(out.latestBuild.data(), out.latestBuild.data() + out.latestBuild.size(), build);
  std::from_chars(kProgramBuild.data(), kProgramBuild.data() + kProgramBuild.size(), ours);
  out.newerProgram = byVersion > 0 || (byVersion == 0 && build > ours);
  long latest = 0, installed = 0;
  const auto r = std::from_chars(out.latestLocations.data(), out.latestLocations.data() + out.latestLocations.size(), latest);
  std::from_chars(locationRelease.data(), locationRelease.data() + locationRelease.size(), installed);
  out.newerLocations = r.ec == std::errc{} && latest > installed;

  auto take = [&](const char* key, std::string& into) {
    const std::string url = news.ReadString("Web", key, "");
    if (url.empty()) return;
    if (OnServerHost(url, serverBase)) {
      into = url;
    } else {
      if (!out.refused.empty()) out.refused += "; ";
      out.refused += std::string("the news file's \"") + key + "\" address is not on the program's server";
    }
  };
  take("Download", out.downloadPage);
  take("LocationUpdates", out.locationMaster);
  return out;
}

}  // namespace orbisal::feeds
