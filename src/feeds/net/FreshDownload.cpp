#include "feeds/net/FreshDownload.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "feeds/UpdateCheck.h"
#include "feeds/net/BodyInflater.h"

namespace orbisal::feeds {
namespace {

constexpr int kMaxRedirects = 5;
// What the network thread may hold before we take it: the size limit is
// checked as the bytes arrive, so a body of any length costs this much
// memory at most before the transfer is stopped.
constexpr qint64 kReadBufferBytes = 64 * 1024;
// How much of an error answer is kept for its reason.
constexpr qint64 kErrorBodyBytes = 16 * 1024;

constexpr const char* kTooLarge = "the file is larger than allowed";
constexpr const char* kTooManyRedirects = "the server redirected too many times";

bool LoopbackHost(const QString& host) {
  if (host.compare("localhost", Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

}  // namespace

QByteArray DownloadUserAgent() { return "Orbisal/" + QByteArray(kProgramVersion.data(), kProgramVersion.size()); }

std::string ReadDownloadedBody(const std::filesystem::path& body) {
  std::ifstream in(body, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

FreshDownloader::FreshDownloader(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {
  // No cache at all: every fetch asks the server for a fresh copy.
  manager_->setCache(nullptr);
  manager_->setCookieJar(nullptr);
  timeout_.setSingleShot(true);
  connect(&timeout_, &QTimer::timeout, this, [this] { Fail("the server did not answer in time"); });
}

FreshDownloader::~FreshDownloader() {
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
  }
}

std::string FreshDownloader::UrlProblem(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  if (scheme != "http" && scheme != "https") return "only https addresses are fetched";
  if (!url.isValid() || url.host().isEmpty()) return "the address is not a web address";
  if (scheme == "https") return {};
  // Plain http would let anyone on the way change what arrives.
  if (!LoopbackHost(url.host())) return "only https addresses are fetched";
  return {};
}

bool FreshDownloader::DownloadFreshUrl(const QUrl& url, const std::filesystem::path& target,
                                       const DownloadLimits& limits, Check check, Done done, std::string* refusal) {
  auto refuse = [&](std::string why) {
    if (refusal) *refusal = std::move(why);
    return false;
  };
  if (Busy()) return refuse("another download is running");
  if (std::string problem = UrlProblem(url); !problem.empty()) return refuse(problem);
  const QString folder = QString::fromStdString(target.parent_path().string());
  auto body = std::make_unique<QTemporaryFile>(
      (folder.isEmpty() ? QString(".") : folder) + "/." + QString::fromStdString(target.filename().string()) +
      ".download-XXXXXX");
  if (!body->open()) return refuse("Unable to write to " + target.parent_path().string());

  body_ = std::move(body);
  target_ = target;
  limits_ = limits;
  check_ = std::move(check);
  done_ = std::move(done);
  redirects_ = 0;
  timeout_.start(limits.timeoutMs);  // for the whole transfer, redirects included
  Request(url);
  return true;
}

void FreshDownloader::Request(const QUrl& url) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  // Redirects are followed here, one request at a time, each address
  // checked before it is asked.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setRawHeader("Cache-Control", "no-cache");
  request.setRawHeader("Pragma", "no-cache");
  request.setHeader(QNetworkRequest::UserAgentHeader, DownloadUserAgent());
  // Asked for here, a packed body is unpacked by us and not by Qt, so that
  // the size limit holds for what it unpacks to, piece by piece.
  request.setRawHeader("Accept-Encoding", "gzip, deflate");

  failure_.clear();
  inflater_.reset();
  body_->resize(0);
  body_->seek(0);
  reply_ = manager_->get(request);
  reply_->setReadBufferSize(kReadBufferBytes);
  connect(reply_, &QNetworkReply::readyRead, this, &FreshDownloader::OnReadyRead);
  connect(reply_, &QNetworkReply::downloadProgress, this, &FreshDownloader::OnProgress);
  connect(reply_, &QNetworkReply::finished, this, &FreshDownloader::OnFinished);
}

bool FreshDownloader::FollowRedirect(QNetworkReply* reply, int status) {
  if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) return false;
  const QByteArray location = reply->rawHeader("Location");
  if (location.isEmpty()) return false;
  const QUrl next = reply->url().resolved(QUrl::fromEncoded(location.trimmed()));
  if (++redirects_ > kMaxRedirects) {
    Finish(Refused(kTooManyRedirects));
  } else if (std::string problem = UrlProblem(next); !problem.empty()) {
    Finish(Refused("the server redirected to an address we do not fetch: " + problem));
  } else {
    Request(next);
  }
  return true;
}

void FreshDownloader::OnReadyRead() {
  if (!reply_ || !failure_.empty()) return;
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() > limits_.maxBytes) return Fail(kTooLarge);
  if (!inflater_ && !StartUnpacking()) return;
  while (reply_ && failure_.empty() && reply_->bytesAvailable() > 0) {
    const QByteArray chunk = reply_->read(kReadBufferBytes);
    if (!inflater_->Feed(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size()))) &&
        failure_.empty())
      return Fail("the packed answer is damaged: " + inflater_->Error());
  }
}

bool FreshDownloader::StartUnpacking() {
  const QByteArray encoding = reply_->rawHeader("Content-Encoding");
  BodyInflater::Packing packing = BodyInflater::Packing::kNone;
  if (!BodyInflater::PackingOf(encoding.toStdString(), packing)) {
    Fail("the server packed the answer as \"" + encoding.left(40).toStdString() + "\", which is not read");
    return false;
  }
  inflater_ = std::make_unique<BodyInflater>(packing, [this](const char* data, std::size_t size) {
    const auto bytes = static_cast<qint64>(size);
    if (body_->size() + bytes > limits_.maxBytes) {
      Fail(kTooLarge);
      return false;
    }
    if (body_->write(data, bytes) != bytes) {
      Fail("Unable to write to " + target_.parent_path().string());
      return false;
    }
    return true;
  });
  return true;
}

void FreshDownloader::OnProgress(qint64 received) {
  if (received > limits_.maxBytes) Fail(kTooLarge);
}

void FreshDownloader::Fail(std::string why) {
  if (!reply_ || !failure_.empty()) return;
  failure_ = std::move(why);
  reply_->abort();  // finished() follows, and reports failure_
}

void FreshDownloader::OnFinished() {
  QNetworkReply* reply = reply_;
  if (!reply) return;
  reply->deleteLater();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  reply_ = nullptr;
  if (failure_.empty() && FollowRedirect(reply, status)) return;
  reply_ = reply;
  DownloadResult result;
  result.httpStatus = status;
  if (failure_.empty()) OnReadyRead();
  result.bytes = body_->size();
  if (!failure_.empty()) {
    result.error = failure_;
  } else if (reply->error() != QNetworkReply::NoError) {
    result.error = result.httpStatus >= 400 ? "the server answered " + std::to_string(result.httpStatus)
                                            : reply->errorString().toStdString();
  } else if (result.httpStatus != 200) {
    result.error = "the server answered " + std::to_string(result.httpStatus);
  } else if (inflater_ && !inflater_->Complete()) {
    result.error = "the packed answer was cut short";
  }
  if (!result.error.empty() && result.httpStatus >= 400 && body_->size() > 0) {
    body_->flush();
    body_->seek(0);
    result.errorBody = body_->read(kErrorBodyBytes).toStdString();
  }
  if (result.error.empty()) {
    body_->flush();
    const std::filesystem::path temp = body_->fileName().toStdString();
    if (std::string refused = check_ ? check_(temp) : std::string(); !refused.empty()) {
      result.error = refused;
    } else {
      body_->close();
      std::error_code ec;
      std::filesystem::rename(temp, target_, ec);
      if (ec) result.error = "Unable to write to " + target_.string() + ": " + ec.message();
      else body_->setAutoRemove(false);
      result.ok = !ec;
    }
  }
  Finish(std::move(result));
}

DownloadResult FreshDownloader::Refused(std::string why) {
  DownloadResult result;
  result.error = std::move(why);
  return result;
}

void FreshDownloader::Finish(DownloadResult result) {
  timeout_.stop();
  reply_ = nullptr;
  body_.reset();  // removes the temporary file unless it was renamed
  Done done = std::move(done_);
  check_ = nullptr;
  if (done) done(result);
}

}  // namespace orbisal::feeds
