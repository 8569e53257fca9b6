/*
 * Fetches a URL with a blocking GET: a local event loop runs until the reply finishes, enough
 * bytes have come or a deadline fires, while user input is held back. A shared flag, decided, lets
 * the first of the byte limit and the deadline settle the result and abort the reply, so the
 * abort's own error is not taken as a failure. After the loop, the HTTP status and Qt's error are
 * sorted into the t_http_status kinds, and every result but ok leaves data empty.
 */
#include "platform/http_get.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

bool is_loopback(const QUrl& url) {
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    QHostAddress address;
    return address.setAddress(url.host()) && address.isLoopback();
}

// The system's proxy settings, as a browser on this machine would use them; never for this machine.
QNetworkProxy proxy_for(const QUrl& url) {
    if (is_loopback(url)) return QNetworkProxy(QNetworkProxy::NoProxy);
    QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    // The system may list several proxies for the query; the first is taken, and an empty list
    // means a direct connection.
    return proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
}

// These are errors that arise before the server answers; the caller also counts any error without
// an HTTP status as a connect failure.
bool is_connect_failure(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::UnknownNetworkError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyAuthenticationRequiredError:
        case QNetworkReply::SslHandshakeFailedError:
        case QNetworkReply::ProtocolUnknownError:
        case QNetworkReply::ProtocolInvalidOperationError:
            return true;
        default:
            return false;
    }
}

}  // namespace

t_http_result http_get(const t_http_request& request) {
    t_http_result result;
    const QUrl url(request.url);
    if (!url.isValid() || url.host().isEmpty()) {
        result.status = t_http_status::cannot_connect;
        result.error_text = QStringLiteral("invalid address: ") + request.url;
        return result;
    }
    // A max_bytes of zero or less becomes 0, so the first readyRead settles the result as ok with
    // no data.
    const qint64 max_bytes = request.max_bytes > 0 ? request.max_bytes : 0;

    QNetworkAccessManager manager;
    manager.setProxy(proxy_for(url));
    QNetworkRequest get(url);
    // Neither Qt's cache nor a cache on the way may serve a stored copy, so each call reads what
    // the server holds now.
    get.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    get.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    get.setRawHeader("Cache-Control", "no-cache");
    get.setRawHeader("Pragma", "no-cache");
    if (!request.user_agent.isEmpty()) get.setHeader(QNetworkRequest::UserAgentHeader, request.user_agent);

    QNetworkReply* reply = manager.get(get);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the time-out promised is a least time.
    deadline.setTimerType(Qt::PreciseTimer);
    bool decided = false;  // set before an abort, whose own error must not count

    // With max_bytes 512, reads of 300 and then 400 available bytes take 300 and 212; the total
    // reaches 512, so the result is ok and the abort ends the reply, whose finished signal quits
    // the loop.
    auto read_some = [&] {
        qint64 room = max_bytes - result.data.size();
        if (room > 0) result.data += reply->read(room);
        if (result.data.size() >= max_bytes && !decided) {
            // Enough: the rest of the reply is not wanted.
            decided = true;
            result.status = t_http_status::ok;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, read_some);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        if (decided) return;
        decided = true;
        result.status = t_http_status::timed_out;
        result.error_text = QStringLiteral("no reply within %1 ms").arg(request.timeout_ms);
        reply->abort();
    });
    if (!reply->isFinished()) {
        // A non-positive time-out starts the deadline at zero, so it comes due at once.
        deadline.start(request.timeout_ms > 0 ? request.timeout_ms : 0);
        // The window does not take input meanwhile, so nothing can start a second command.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    deadline.stop();

    QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    result.http_status_code = code.isValid() ? code.toInt() : 0;
    // Only the deadline sets decided with a status other than ok, so bytes read before it are
    // dropped.
    if (decided && result.status != t_http_status::ok) {
        result.data.clear();
        return result;
    }

    const QNetworkReply::NetworkError error = reply->error();
    // Checked also when enough bytes came: the first bytes of a long error page are no reply.
    if (result.http_status_code >= 400) {
        result.status = t_http_status::http_error;
        result.error_text = QStringLiteral("HTTP %1").arg(result.http_status_code);
        result.data.clear();
    } else if (decided) {
        return result;
    } else if (error == QNetworkReply::NoError) {
        // Picks up bytes that arrived after the last readyRead; the limit on the total still
        // applies.
        read_some();
        result.status = t_http_status::ok;
    } else if (is_connect_failure(error) || !code.isValid()) {
        result.status = t_http_status::cannot_connect;
        result.error_text = reply->errorString();
        result.data.clear();
    } else {
        result.status = t_http_status::read_failed;
        result.error_text = reply->errorString();
        result.data.clear();
    }
    return result;
}
