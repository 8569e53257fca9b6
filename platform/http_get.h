#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// A blocking HTTP GET of a small text, such as the version file of the update check. It waits on
// the user-interface thread without taking user input, reads at most max_bytes and gives up
// after the time-out.

enum class t_http_status {
    ok,              // data holds the first max_bytes bytes of the reply (possibly none)
    cannot_connect,  // no connection to the server (refused, unknown host, no network)
    timed_out,       // no whole reply within the time-out
    http_error,      // the server answered with an error status (http_status_code)
    read_failed,     // the connection broke while the reply was read
};

struct t_http_result {
    t_http_status status = t_http_status::cannot_connect;
    QByteArray data;
    int32_t http_status_code = 0;
    QString error_text;  // what went wrong, for a diagnostic

    bool ok() const { return status == t_http_status::ok; }
};

struct t_http_request {
    QString url;
    int64_t max_bytes = 512;
    int32_t timeout_ms = 10000;
    QString user_agent;  // empty: Qt's own
};

t_http_result http_get(const t_http_request& request);
