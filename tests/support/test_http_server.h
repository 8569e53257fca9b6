#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpServer>

#include <cstdint>

class QTcpSocket;

// A one-page web server on 127.0.0.1 for the tests of the HTTP GET and of what is built on it. It
// is served by the event loop the GET waits in, so it needs no thread of its own. Every request
// gets the same reply, whatever its path.
class t_test_http_server {
public:
    enum class t_mode {
        answer,         // the whole reply, then the connection is closed
        stay_silent,    // reads the request and never answers
        break_off,      // the status line, the headers and a tenth of the body, then hangs up
        stall_in_body,  // the same tenth of the body, then keeps the connection open and says nothing
    };

    t_test_http_server(t_mode mode, const QByteArray& status_line, const QByteArray& body);
    t_test_http_server(const t_test_http_server&) = delete;
    t_test_http_server& operator=(const t_test_http_server&) = delete;

    uint16_t port() const { return server_.serverPort(); }
    // "127.0.0.1:port", the form of a site address.
    QString site() const;
    QString url(const QString& path = "/sn1d_version.txt") const;
    // Every byte of every request received so far.
    const QByteArray& request() const { return request_; }
    int32_t connections() const { return connections_; }

private:
    void serve(QTcpSocket* socket);

    t_mode mode_;
    QByteArray response_, request_;
    int32_t connections_ = 0;
    QTcpServer server_;
};

// A port on 127.0.0.1 that nothing listens on (one that was free a moment ago).
uint16_t closed_local_port();
