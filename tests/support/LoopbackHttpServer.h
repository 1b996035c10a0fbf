#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for network tests: scripted routes,
// a log of the requests it got, nothing else contacted. It answers one GET
// per connection and closes it. Needs a running Qt event loop. Served over
// TLS, the client trusts its certificate only inside a TrustedCertificate
// scope (the process's default TLS configuration, given back at its end).

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace orbisal::testing {

struct HttpRoute {
  enum class Behaviour {
    kAnswer,    // status, headers, body, close
    kHang,      // read the request and never answer
    kTruncate,  // announce more bytes than are sent, then close
    kStream,    // no length; the body over and over until the client leaves
  };
  int status = 200;
  QByteArray body;
  QByteArray location;  // a Location header, for redirects
  QByteArray headers;   // further header lines, each ending in "\r\n"
  Behaviour behaviour = Behaviour::kAnswer;
};

// While it lives, the process's TLS clients trust `certificatePem` besides
// the system's authorities.
class TrustedCertificate {
 public:
  explicit TrustedCertificate(const QByteArray& certificatePem)
      : saved_(QSslConfiguration::defaultConfiguration()) {
    QSslConfiguration config = saved_;
    config.addCaCertificates(QSslCertificate::fromData(certificatePem, QSsl::Pem));
    QSslConfiguration::setDefaultConfiguration(config);
  }
  ~TrustedCertificate() { QSslConfiguration::setDefaultConfiguration(saved_); }
  TrustedCertificate(const TrustedCertificate&) = delete;
  TrustedCertificate& operator=(const TrustedCertificate&) = delete;

 private:
  QSslConfiguration saved_;
};

class LoopbackHttpServer {
 public:
  // `tls`: serve https with this certificate and key (PEM) instead of http.
  explicit LoopbackHttpServer(const QByteArray& certificatePem = {}, const QByteArray& keyPem = {}) {
    if (!certificatePem.isEmpty()) {
      auto ssl = std::make_unique<QSslServer>();
      QSslConfiguration config = QSslConfiguration::defaultConfiguration();
      config.setLocalCertificate(QSslCertificate(certificatePem, QSsl::Pem));
      config.setPrivateKey(QSslKey(keyPem, QSsl::Rsa, QSsl::Pem));
      ssl->setSslConfiguration(config);
      server_ = std::move(ssl);
      scheme_ = "https";
    } else {
      server_ = std::make_unique<QTcpServer>();
    }
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
      while (QTcpSocket* socket = server_->nextPendingConnection()) Serve(socket);
    });
    server_->listen(QHostAddress::LocalHost, 0);
  }

  bool Listening() const { return server_->isListening(); }
  QString Url(const QString& path) const {
    return QString("%1://127.0.0.1:%2%3").arg(scheme_).arg(server_->serverPort()).arg(path);
  }
  void Route(const QString& path, HttpRoute route) { routes_[path] = std::move(route); }
  void Answer(const QString& path, const QByteArray& body, int status = 200) {
    HttpRoute r;
    r.status = status;
    r.body = body;
    routes_[path] = r;
  }
  // The request targets in the order they came ("/weather?lat=1").
  const QStringList& Requests() const { return requests_; }
  // The header lines of the last request ("User-Agent: ...").
  const QByteArray& LastRequestHead() const { return lastHead_; }
  // Body bytes a kStream route has handed to its sockets.
  qint64 StreamedBytes() const { return streamed_; }

 private:
  void Serve(QTcpSocket* socket) {
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
      buffer->append(socket->readAll());
      if (!buffer->contains("\r\n\r\n")) return;
      const QList<QByteArray> line = buffer->left(buffer->indexOf("\r\n")).split(' ');
      lastHead_ = buffer->left(buffer->indexOf("\r\n\r\n"));
      buffer->clear();
      const QString target = line.size() > 1 ? QString::fromLatin1(line[1]) : QString();
      requests_ << target;
      const QString path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
      HttpRoute route;
      route.status = 404;
      route.body = "not found";
      if (auto it = routes_.find(path); it != routes_.end()) route = *it;
      if (route.behaviour == HttpRoute::Behaviour::kHang) return;
      QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " Scripted\r\nConnection: close\r\n";
      if (route.behaviour != HttpRoute::Behaviour::kStream) {
        const qsizetype announced =
            route.body.size() + (route.behaviour == HttpRoute::Behaviour::kTruncate ? 100 : 0);
        head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
      }
      if (!route.location.isEmpty()) head += "Location: " + route.location + "\r\n";
      head += route.headers;
      if (route.behaviour == HttpRoute::Behaviour::kStream) return Stream(socket, head + "\r\n", route.body);
      socket->write(head + "\r\n" + route.body);
      socket->disconnectFromHost();
    });
  }

  // Writes `body` again each time the socket has sent what it held, so the
  // server never runs ahead of what the client takes.
  void Stream(QTcpSocket* socket, const QByteArray& head, const QByteArray& body) {
    socket->write(head);
    auto more = [this, socket, body] {
      if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 0) return;
      socket->write(body);
      streamed_ += body.size();
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
  }

  std::unique_ptr<QTcpServer> server_;
  QString scheme_ = "http";
  QMap<QString, HttpRoute> routes_;
  QStringList requests_;
  QByteArray lastHead_;
  qint64 streamed_ = 0;
};

}  // namespace orbisal::testing
