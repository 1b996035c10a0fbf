#pragma once

// Fetching a fresh copy of one address into one file. Nothing is cached, TLS
// certificates are always verified, every address and every redirect must be
// https (plain http only to this computer's loopback, which is what the tests
// serve), at most five redirects are followed, the whole transfer has a time
// limit and a size limit that stops the reading as soon as it is passed, and
// the body goes to a temporary file beside the target that replaces the
// target only once the caller's check accepts it: a failed or hostile
// download leaves the old file byte for byte.
//
// Downloads run asynchronously on the caller's thread: DownloadFreshUrl
// returns at once and the completion runs later from the event loop, so the
// one-second clock and the window go on while a slow server times out.

#include <QObject>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QNetworkAccessManager;
class QTemporaryFile;

namespace orbisal::feeds {

class BodyInflater;

struct DownloadLimits {
  static constexpr std::int64_t kDocumentBytes = 1 << 20;        // news, feeds, forecasts, rates
  static constexpr std::int64_t kLocationDataBytes = 64ll << 20;  // location files
  std::int64_t maxBytes = kDocumentBytes;  // of the body as it is unpacked
  int timeoutMs = 10000;
};

// What a download names itself to servers: "Orbisal/1.06".
QByteArray DownloadUserAgent();

struct DownloadResult {
  bool ok = false;
  std::string error;  // for the log and the status line
  int httpStatus = 0;
  std::int64_t bytes = 0;
  // The start of the body of an error answer (status 400 and above), for a
  // service that tells its reason there; never written to the target.
  std::string errorBody;
};

// The bytes of a downloaded body, for a Check; empty when it cannot be read.
std::string ReadDownloadedBody(const std::filesystem::path& body);

class FreshDownloader : public QObject {
  Q_OBJECT
 public:
  // Checks the downloaded body (the temporary file): empty to accept it,
  // else the reason it is refused.
  using Check = std::function<std::string(const std::filesystem::path& body)>;
  using Done = std::function<void(const DownloadResult&)>;

  explicit FreshDownloader(QObject* parent = nullptr);
  ~FreshDownloader() override;

  // Starts fetching `url` into `target`. False at once (and `done` never
  // called) while another download of this downloader runs or when the
  // address is not one we fetch; `refusal` then says why. Otherwise `done`
  // runs exactly once, later, from the event loop.
  bool DownloadFreshUrl(const QUrl& url, const std::filesystem::path& target, const DownloadLimits& limits,
                        Check check, Done done, std::string* refusal = nullptr);

  bool Busy() const { return reply_ != nullptr; }

  // Why `url` may not be fetched (scheme and host rules); empty when it may.
  static std::string UrlProblem(const QUrl& url);

 private:
  void Request(const QUrl& url);
  // A redirect answer starts the next request or ends the download.
  bool FollowRedirect(QNetworkReply* reply, int status);
  void OnReadyRead();
  bool StartUnpacking();
  void OnProgress(qint64 received);
  void OnFinished();
  void Fail(std::string why);
  static DownloadResult Refused(std::string why);
  void Finish(DownloadResult result);

  QNetworkAccessManager* manager_;
  QPointer<QNetworkReply> reply_;
  QTimer timeout_;
  std::unique_ptr<QTemporaryFile> body_;
  std::unique_ptr<BodyInflater> inflater_;  // from the first bytes of the body on
  std::filesystem::path target_;
  DownloadLimits limits_;
  Check check_;
  Done done_;
  std::string failure_;
  int redirects_ = 0;
};

}  // namespace orbisal::feeds
