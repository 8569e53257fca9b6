/*
 * Tests check_for_updates end to end: each case serves a reply, either from a t_test_http_server
 * on this machine or from a GET function the test injects, and primes a t_dialog_script with the
 * dialogs it expects and the answers to give. The dialogs are shown during the call, so the script
 * has to be primed before check_for_updates runs. Afterwards the test reads what the script saw
 * and what was requested. The messages are compared word for word, and the current version the
 * expectations assume is 11.14.4.0.
 */
#include "app/update_check.h"

#include "platform/dialog_script.h"
#include "tests/support/qt_printers.h"
#include "tests/support/test_http_server.h"
#include "texts/languages.h"
#include "windows/updates_window.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by several cases and compared exactly with the shown text, so any change of wording must
// be made here as well.
const QString connect_message = "Cannot connect to the Internet! Please visit our website from a browser.";
const QString latest_message = "You already have the latest version installed!";

class update_check : public ::testing::Test {
protected:
    // Every expected text below is English; the language test switches to German and switches
    // back.
    void SetUp() override { set_language("English"); }
};

// What the updates window showed, read while the script has it open; Download is pressed.
struct t_updates_seen {
    // Filled in by the action from read_updates_window while the window is open, and read only
    // after check_for_updates returns.
    QString current, next, link;
};

// seen is captured by reference, so it must outlive the script's use of the action. The
// dynamic_cast to a reference throws if the window is of another type. Pressing Download is what
// produces the second, url, entry in script.shown().
t_dialog_script::t_window_action read_updates_window(t_updates_seen& seen) {
    return [&seen](QDialog& window) {
        auto& updates = dynamic_cast<Tf_updates_window&>(window);
        seen.current = updates.l_current_version.text();
        seen.next = updates.l_new_version.text();
        QTest::mouseClick(&updates.bb_download_version, Qt::LeftButton);
    };
}

// Replies of the maker's site as a server on this machine sends them.
TEST_F(update_check, replies_of_the_site) {
    struct t_case {
        QByteArray body;
        QString message;  // empty: the updates window with this new version
        t_message_kind kind;
        QString new_version;
    };
    // 11 bytes of version and line end, then padded with 'x' to 600 bytes. Reading stops at 512
    // bytes, so the version in front is still read, equals the current one and gives the
    // latest-version message.
    QByteArray long_reply = "11.14.4.0\r\n";
    long_reply += QByteArray(600 - long_reply.size(), 'x');
    // The version after the first 512 bytes is not seen.
    const QByteArray late_version = QByteArray(508, ' ') + "11.14.5.0";
    // "11.14\0.4.1" is read as "11.14" because the text ends at the NUL. late_version is 508
    // blanks plus the version, so the 512-byte cut leaves only "11.1" and the check reports an
    // incomplete number.
    const t_case cases[] = {
        {"11.14.4.0", latest_message, t_message_kind::confirmation, {}},
        {"11.13.99.99", latest_message, t_message_kind::confirmation, {}},
        {"11.14.4.1", {}, {}, "New version: 11.14.4.1"},
        {"12.0.0.0\r\n", {}, {}, "New version: 12.0.0.0"},
        {"11.14", "Incomplete version number!", t_message_kind::error, {}},
        {QByteArray("11.14\0.4.1", 10), "Incomplete version number!", t_message_kind::error, {}},
        {"", "Cannot retrieve version info!", t_message_kind::error, {}},
        {long_reply, latest_message, t_message_kind::confirmation, {}},
        {late_version, "Incomplete version number!", t_message_kind::error, {}},
    };
    // Each case gets a fresh server and script, which is why connections() must be exactly 1.
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.body.left(40).toStdString());
        t_test_http_server server(t_test_http_server::t_mode::answer, "HTTP/1.1 200 OK", c.body);
        t_dialog_script script;
        t_updates_seen seen;
        // An empty message selects the window path. The window is closed with mr_cancel after the
        // action has pressed Download.
        if (c.message.isEmpty())
            script.answer_window("f_updates_window", read_updates_window(seen), mr_cancel);
        else
            script.answer_message(mr_ok, c.message);
        check_for_updates(server.site().toStdString(), nullptr, http_get, 5000);

        EXPECT_EQ(server.connections(), 1);
        EXPECT_TRUE(server.request().startsWith("GET /sn1d_version.txt HTTP/1.1\r\n"))
            << server.request().data();
        EXPECT_TRUE(server.request().contains("\r\nUser-Agent: Sarnel 1D\r\n")) << server.request().data();
        // Every step that was primed was used, so no expected dialog was skipped.
        EXPECT_EQ(script.steps_left(), 0u);
        if (c.message.isEmpty()) {
            ASSERT_EQ(script.shown().size(), 2u);
            EXPECT_EQ(script.shown()[0].kind, t_dialog_kind::window);
            EXPECT_EQ(seen.current, "Current version: 11.14.4.0");
            EXPECT_EQ(seen.next, c.new_version);
            EXPECT_EQ(script.shown()[1].kind, t_dialog_kind::url);
            // The page opened is https even though the version file is fetched over http, as the
            // request test shows.
            EXPECT_EQ(script.shown()[1].text, "https://" + server.site() + "/sarnel1d.htm");
        } else {
            ASSERT_EQ(script.shown().size(), 1u);
            EXPECT_EQ(script.shown()[0].message_kind, c.kind);
            EXPECT_EQ(script.shown()[0].text, c.message);
        }
    }
}

// A site that cannot be reached or read, each with a server on this machine.
TEST_F(update_check, sites_that_fail) {
    struct t_case {
        const char* what;
        t_test_http_server::t_mode mode;
        QByteArray status_line;
        QString message;
    };
    // A 404 reads as a failed connection, not as a bad page. Only a failure inside a 200 body
    // gives the read message.
    const t_case cases[] = {
        {"missing file", t_test_http_server::t_mode::answer, "HTTP/1.1 404 Not Found", connect_message},
        {"silent server", t_test_http_server::t_mode::stay_silent, {}, connect_message},
        {"hangs up in the body", t_test_http_server::t_mode::break_off, "HTTP/1.1 200 OK",
         "Cannot read the web-page!"},
        {"stalls in the body", t_test_http_server::t_mode::stall_in_body, "HTTP/1.1 200 OK",
         "Cannot read the web-page!"},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        // The body holds a newer version. If a failure went unnoticed, the updates window would
        // open instead and the size and text checks would fail.
        t_test_http_server server(c.mode, c.status_line, "11.14.5.0\r\n" + QByteArray(400, 'x'));
        t_dialog_script script;
        script.answer_message(mr_ok, c.message);
        // With a 300 ms timeout, the silent and stalling servers end quickly.
        check_for_updates(server.site().toStdString(), nullptr, http_get, 300);
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(script.shown()[0].message_kind, t_message_kind::error);
        EXPECT_EQ(script.shown()[0].text, c.message);
    }
    {
        SCOPED_TRACE("closed port");
        const uint16_t port = closed_local_port();
        // closed_local_port gives 0 when it finds no port, and the case would be meaningless
        // without one.
        ASSERT_NE(port, 0);
        t_dialog_script script;
        script.answer_message(mr_ok, connect_message);
        check_for_updates("127.0.0.1:" + std::to_string(port), nullptr, http_get, 3000);
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(script.shown()[0].message_kind, t_message_kind::error);
    }
}

// What the check asks of the GET, and what it makes of each kind of result.
TEST_F(update_check, request_and_results_of_the_get) {
    // The fake GET records every request and returns whatever answer holds at the time of the
    // call, because it captures answer by reference.
    std::vector<t_http_request> requests;
    t_http_result answer;
    const t_http_get_function get = [&](const t_http_request& request) {
        requests.push_back(request);
        return answer;
    };
    {
        t_dialog_script script;
        script.answer_message(mr_ok, connect_message);
        answer.status = t_http_status::cannot_connect;
        check_for_updates("example.invalid:8080", nullptr, get);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].url, "http://example.invalid:8080/sn1d_version.txt");
        // This cap is where the 512-byte cut in the reply cases comes from.
        EXPECT_EQ(requests[0].max_bytes, 512);
        EXPECT_EQ(requests[0].timeout_ms, 10000);
        EXPECT_EQ(requests[0].user_agent, "Sarnel 1D");
    }
    struct t_case {
        t_http_status status;
        int32_t http_status_code;
        QByteArray data;
        QString message;
    };
    // A timeout with status code 0 counts as no connection, but with 200 it counts as a failed
    // read, so the code decides whether the server ever answered.
    const t_case cases[] = {
        {t_http_status::cannot_connect, 0, {}, connect_message},
        {t_http_status::http_error, 404, {}, connect_message},
        {t_http_status::http_error, 500, {}, connect_message},
        {t_http_status::timed_out, 0, {}, connect_message},
        {t_http_status::timed_out, 200, {}, "Cannot read the web-page!"},
        {t_http_status::read_failed, 200, {}, "Cannot read the web-page!"},
        {t_http_status::ok, 200, {}, "Cannot retrieve version info!"},
        // Bytes came, but the text they make is empty.
        {t_http_status::ok, 200,
         QByteArray("\0"
                    "11.14.5.0",
                    10),
         "Incomplete version number!"},
        {t_http_status::ok, 200, "11.14.4.0", latest_message},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.message.toStdString() + " " + std::to_string(c.http_status_code));
        answer.status = c.status;
        answer.http_status_code = c.http_status_code;
        answer.data = c.data;
        t_dialog_script script;
        script.answer_message(mr_ok, c.message);
        check_for_updates("example.invalid", nullptr, get, 250);
        // A timeout that is passed in reaches the request unchanged.
        EXPECT_EQ(requests.back().timeout_ms, 250);
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(script.shown()[0].text, c.message);
    }

    // Without a site nothing is fetched.
    requests.clear();
    t_dialog_script script;
    script.answer_message(mr_ok, connect_message);
    // An empty site sends no request at all, yet the user still gets the connection error.
    check_for_updates("", nullptr, get);
    EXPECT_TRUE(requests.empty());
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].message_kind, t_message_kind::error);
}

// The messages follow the language, but the three of the reply itself stay English.
TEST_F(update_check, messages_in_another_language) {
    set_language("German");
    t_http_result answer;
    const t_http_get_function get = [&](const t_http_request&) { return answer; };
    t_dialog_script script;
    // The script answers in the order it was primed: first the translated latest-version message,
    // then the untranslated one.
    script.answer_message(mr_ok, "Sie haben bereits die neueste Version installiert!");
    script.answer_message(mr_ok, "Incomplete version number!");
    answer.status = t_http_status::ok;
    answer.data = "11.14.4.0";
    check_for_updates("example.invalid", nullptr, get);
    answer.data = "11";
    check_for_updates("example.invalid", nullptr, get);
    // Set back before the expectation, so a failure does not leave later tests in German.
    set_language("English");
    EXPECT_EQ(script.steps_left(), 0u);
}

}  // namespace
