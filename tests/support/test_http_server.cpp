/*
 * Builds one HTTP reply in the constructor and serves it to every connection on a local port the
 * system picks. Each connection collects its bytes until the blank line that ends the headers
 * first appears, then serve writes the reply. It then closes the connection, except in
 * stall_in_body mode, where it stays open, and in stay_silent mode, where nothing is written.
 * request_ keeps the bytes of all connections together.
 */
#include "tests/support/test_http_server.h"

#include <QTcpSocket>

#include <memory>

t_test_http_server::t_test_http_server(t_mode mode, const QByteArray& status_line, const QByteArray& body)
    : mode_(mode) {
    // Content-Length is always the full body size, even when less is sent: a 100-byte body in
    // break_off mode announces 100 and sends 10.
    response_ = status_line +
                "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
                "\r\nConnection: close\r\n\r\n";
    const bool cut = mode == t_mode::break_off || mode == t_mode::stall_in_body;
    // Integer division: a body under 10 bytes sends none of it.
    response_ += cut ? body.left(body.size() / 10) : body;
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            ++connections_;
            auto received = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
                const QByteArray bytes = socket->readAll();
                request_ += bytes;
                // One reply a connection, once its request is whole.
                const bool whole_before = received->contains("\r\n\r\n");
                *received += bytes;
                // Checking the state before this read means a connection is served only once, even
                // if more bytes follow the header end.
                if (!whole_before && received->contains("\r\n\r\n")) serve(socket);
            });
        }
    });
}

QString t_test_http_server::site() const {
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

QString t_test_http_server::url(const QString& path) const {
    return QStringLiteral("http://") + site() + path;
}

void t_test_http_server::serve(QTcpSocket* socket) {
    if (mode_ == t_mode::stay_silent) return;
    socket->write(response_);
    if (mode_ != t_mode::stall_in_body) socket->disconnectFromHost();
}

uint16_t closed_local_port() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost)) return 0;
    // The probe closes on return, so the port is free again.
    return probe.serverPort();
}
