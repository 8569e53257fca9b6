/*
 * Checks http_get against a local test server that answers, stays silent, stalls in its body or
 * breaks off, and also against a closed port and addresses that are not URLs. Each test fills a
 * t_http_request and reads the t_http_result's status, data, HTTP status code and error text. A
 * reply longer than max_bytes is cut to that many bytes and still succeeds. Error pages and broken
 * replies give no data. Time-outs are checked against a clock, both for a lower bound and for an
 * upper bound.
 */
#include "platform/http_get.h"
#include "tests/support/qt_printers.h"
#include "tests/support/test_http_server.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// Starts from a fixed 11-byte first line and pads it with letters that cycle by position until the
// body reaches size. For size 600, the padding begins at position 11 with 'l' ('a' + 11 % 26). A
// size under 11 still returns the whole line, so callers cut it with left().
QByteArray version_reply(int size) {
    QByteArray body = "11.14.5.0\r\n";
    while (body.size() < size)
        body += char('a' + body.size() % 26);
    return body;
}

TEST(http_get, returns_the_first_bytes_of_a_long_reply) {
    const QByteArray body = version_reply(600);
    t_test_http_server server(t_test_http_server::t_mode::answer, "HTTP/1.1 200 OK", body);
    t_http_request request;
    request.url = server.url();
    // 512 of the 600 bytes are kept, and the status stays ok: a reply cut at the cap is not a
    // failure.
    request.max_bytes = 512;
    request.timeout_ms = 5000;
    request.user_agent = "Sarnel 1D";
    t_http_result r = http_get(request);
    ASSERT_EQ(r.status, t_http_status::ok) << r.error_text.toStdString();
    EXPECT_EQ(r.data, body.left(512));
    EXPECT_EQ(r.http_status_code, 200);
    // The server's recorded request shows the path asked for, the user agent set above, and
    // caching turned off.
    EXPECT_TRUE(server.request().startsWith("GET /sn1d_version.txt HTTP/1.1\r\n"));
    EXPECT_TRUE(server.request().contains("User-Agent: Sarnel 1D\r\n")) << server.request().toStdString();
    EXPECT_TRUE(server.request().contains("Cache-Control: no-cache\r\n"));
}

TEST(http_get, a_short_reply_comes_whole) {
    // Three sizes: an empty body, a body shorter than the fixed first line (hence left(size)), and
    // a body exactly at the cap, which must come whole and not be cut.
    for (int size : {0, 9, 512}) {
        const QByteArray body = version_reply(size).left(size);
        t_test_http_server server(t_test_http_server::t_mode::answer, "HTTP/1.1 200 OK", body);
        t_http_result r = http_get({server.url(), 512, 5000, {}});
        ASSERT_EQ(r.status, t_http_status::ok) << size << " " << r.error_text.toStdString();
        EXPECT_EQ(r.data, body) << size;
    }
}

TEST(http_get, a_closed_port_fails_at_once) {
    // A port of 0 names no closed port, so the test stops there.
    const uint16_t port = closed_local_port();
    ASSERT_NE(port, 0);
    QElapsedTimer clock;
    clock.start();
    t_http_result r =
        http_get({QStringLiteral("http://127.0.0.1:%1/sn1d_version.txt").arg(port), 512, 3000, {}});
    EXPECT_EQ(r.status, t_http_status::cannot_connect);
    EXPECT_TRUE(r.data.isEmpty());
    EXPECT_FALSE(r.error_text.isEmpty());
    // The call must return well under its 3000 ms time-out: a refused connection is reported at
    // once, not after waiting the time-out out.
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST(http_get, a_server_that_never_answers_times_out) {
    t_test_http_server server(t_test_http_server::t_mode::stay_silent, {}, {});
    QElapsedTimer clock;
    clock.start();
    t_http_result r = http_get({server.url(), 512, 300, {}});
    EXPECT_EQ(r.status, t_http_status::timed_out);
    // At least the 300 ms time-out, with 10 ms of slack for timer rounding, and far below 3000, so
    // the wait is bounded by the request's own time-out.
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(r.data.isEmpty());
    // The code is 0 because no status line came; the stalled-body test below keeps 200 instead.
    EXPECT_EQ(r.http_status_code, 0);
}

// The status line came, the body did not: the time-out tells this apart from a silent server by
// the status code it keeps.
TEST(http_get, a_reply_that_stalls_in_its_body_times_out_with_its_status) {
    t_test_http_server server(t_test_http_server::t_mode::stall_in_body, "HTTP/1.1 200 OK",
                              version_reply(400));
    t_http_result r = http_get({server.url(), 512, 300, {}});
    EXPECT_EQ(r.status, t_http_status::timed_out);
    EXPECT_EQ(r.http_status_code, 200);
    EXPECT_TRUE(r.data.isEmpty());
}

TEST(http_get, error_pages_and_broken_replies_are_failures) {
    {
        t_test_http_server server(t_test_http_server::t_mode::answer, "HTTP/1.1 404 Not Found",
                                  "<html>missing</html>");
        t_http_result r = http_get({server.url(), 512, 5000, {}});
        EXPECT_EQ(r.status, t_http_status::http_error);
        EXPECT_EQ(r.http_status_code, 404);
        EXPECT_TRUE(r.data.isEmpty()) << "an error page is not the file asked for";
    }
    {
        // An error page longer than the bytes wanted fills them before the reply ends.
        t_test_http_server server(t_test_http_server::t_mode::answer, "HTTP/1.1 404 Not Found",
                                  version_reply(2000));
        t_http_result r = http_get({server.url(), 512, 5000, {}});
        EXPECT_EQ(r.status, t_http_status::http_error);
        EXPECT_EQ(r.http_status_code, 404);
        EXPECT_TRUE(r.data.isEmpty());
    }
    {
        // The server promises 400 bytes and hangs up after 40.
        t_test_http_server server(t_test_http_server::t_mode::break_off, "HTTP/1.1 200 OK",
                                  version_reply(400));
        t_http_result r = http_get({server.url(), 512, 5000, {}});
        EXPECT_EQ(r.status, t_http_status::read_failed) << r.error_text.toStdString();
        EXPECT_TRUE(r.data.isEmpty());
    }
}

TEST(http_get, an_address_that_is_no_address_fails) {
    // Both text that is no URL and an empty URL count as a connection failure, not as a separate
    // kind of error.
    EXPECT_EQ(http_get({"not an address", 512, 1000, {}}).status, t_http_status::cannot_connect);
    EXPECT_EQ(http_get({"", 512, 1000, {}}).status, t_http_status::cannot_connect);
}

}  // namespace
