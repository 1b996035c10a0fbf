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

namespace orbisal::feeds {
namespace {

constexpr int kMaxRedirects = 5;

bool LoopbackHost(const QString& host) {
  if (host.compare("localhost", Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

}  // namespace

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

std::string FreshDownloader::UrlProblem(const QUrl& url, const DownloadLimits& limits) {
  const QString scheme = url.scheme().toLower();
  if (scheme != "http" && scheme != "https") return "only http and https addresses are fetched";
  if (!url.isValid() || url.host().isEmpty()) return "the address is not a web address";
  if (scheme == "https") return {};
  if (limits.httpsOnly && !LoopbackHost(url.host())) return "this download needs an https address";
  return {};
}

bool FreshDownloader::DownloadFreshUrl(const QUrl& url, const std::filesystem::path& target,
                                       const DownloadLimits& limits, Check check, Done done, std::string* refusal) {
  auto refuse = [&](std::string why) {
    if (refusal) *refusal = std::move(why);
    return false;
  };
  if (Busy()) return refuse("another download is running");
  if (std::string problem = UrlProblem(url, limits); !problem.empty()) return refuse(problem);
  const QString folder = QString::fromStdString(target.parent_path().string());
  auto body = std::make_unique<QTemporaryFile>(
      (folder.isEmpty() ? QString(".") : folder) + "/." + QString::fromStdString(target.filename().string()) +
      ".download-XXXXXX");
  if (!body->open()) return refuse("Unable to write to " + target.parent_path().string());

  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  request.setRawHeader("Cache-Control", "no-cache");
  request.setRawHeader("Pragma", "no-cache");

  body_ = std::move(body);
  target_ = target;
  limits_ = limits;
  check_ = std::move(check);
  done_ = std::move(done);
  failure_.clear();
  redirects_ = 0;
  reply_ = manager_->get(request);
  connect(reply_, &QNetworkReply::readyRead, this, &FreshDownloader::OnReadyRead);
  connect(reply_, &QNetworkReply::redirected, this, &FreshDownloader::OnRedirected);
  connect(reply_, &QNetworkReply::finished, this, &FreshDownloader::OnFinished);
  timeout_.start(limits.timeoutMs);
  return true;
}

void FreshDownloader::OnRedirected(const QUrl& url) {
  if (!reply_) return;
  if (++redirects_ > kMaxRedirects) return Fail("the server redirected too often");
  if (std::string problem = UrlProblem(url, limits_); !problem.empty())
    return Fail("the server redirected to an address we do not fetch: " + problem);
  emit reply_->redirectAllowed();
}

void FreshDownloader::OnReadyRead() {
  if (!reply_ || !failure_.empty()) return;
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() > limits_.maxBytes) return Fail("the file is larger than allowed");
  const QByteArray chunk = reply_->readAll();
  if (body_->size() + chunk.size() > limits_.maxBytes) return Fail("the file is larger than allowed");
  if (body_->write(chunk) != chunk.size()) return Fail("Unable to write to " + target_.parent_path().string());
}

void FreshDownloader::Fail(std::string why) {
  if (!reply_ || !failure_.empty()) return;
  failure_ = std::move(why);
  reply_->abort();  // finished() follows, and reports failure_
}

void FreshDownloader::OnFinished() {
  QNetworkReply* reply = reply_;
  if (!reply) return;
  timeout_.stop();
  reply->deleteLater();
  DownloadResult result;
  result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (failure_.empty()) OnReadyRead();
  result.bytes = body_->size();
  if (!failure_.empty()) {
    result.error = failure_;
  } else if (reply->error() == QNetworkReply::ProtocolUnknownError) {
    // Qt refuses a redirect to another scheme before asking us.
    result.error = "the server redirected to an address we do not fetch: only http and https addresses are fetched";
  } else if (reply->error() != QNetworkReply::NoError) {
    result.error = result.httpStatus >= 400 ? "the server answered " + std::to_string(result.httpStatus)
                                            : reply->errorString().toStdString();
  } else if (result.httpStatus != 200) {
    result.error = "the server answered " + std::to_string(result.httpStatus);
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

void FreshDownloader::Finish(DownloadResult result) {
  reply_ = nullptr;
  body_.reset();  // removes the temporary file unless it was renamed
  Done done = std::move(done_);
  check_ = nullptr;
  if (done) done(result);
}

}  // namespace orbisal::feeds
