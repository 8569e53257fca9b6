#include "app/update_check.h"

#include "app/version_number.h"
#include "foundation/program_identity.h"
#include "platform/message_dialogs.h"
#include "platform/modal_window.h"
#include "platform/text_bridge.h"
#include "settings/app_settings.h"
#include "texts/text_slots.h"
#include "windows/updates_window.h"

#include <QString>

namespace {

// What a failed GET tells the user. A time-out before the status line is as good as no
// connection; after it, the page was there but could not be read.
QString failure_message(const t_http_result& result) {
    switch (result.status) {
        case t_http_status::read_failed:
            return utf8_to_qstring(txt_cannot_read_web_page);
        case t_http_status::timed_out:
            if (result.http_status_code != 0) return utf8_to_qstring(txt_cannot_read_web_page);
            break;
        case t_http_status::ok:
        case t_http_status::cannot_connect:
        case t_http_status::http_error:
            break;
    }
    return utf8_to_qstring(txt_cannot_connect);
}

}  // namespace

void check_for_updates(const std::string& maker_web_site, QWidget* parent, const t_http_get_function& get,
                       int32_t timeout_ms) {
    const std::string address = maker_site_address(maker_web_site, "http", "/sn1d_version.txt");
    if (address.empty()) {
        show_error(utf8_to_qstring(txt_cannot_connect), parent);
        return;
    }
    t_http_request request;
    request.url = utf8_to_qstring(address.c_str());
    request.max_bytes = update_check_max_bytes;
    request.timeout_ms = timeout_ms;
    request.user_agent = utf8_to_qstring(program_name);
    const t_http_result reply = get(request);
    if (!reply.ok()) {
        show_error(failure_message(reply), parent);
        return;
    }
    if (reply.data.isEmpty()) {
        show_error(utf8_to_qstring(txt_cannot_retrieve_version), parent);
        return;
    }
    int32_t a = 0, b = 0, c = 0, d = 0;
    // The reply is read as a C text: a NUL byte ends it.
    if (!parse_version_text(reply.data.constData(), a, b, c, d)) {
        show_error(utf8_to_qstring(txt_incomplete_version), parent);
        return;
    }
    int32_t e = 0, f = 0, g = 0, h = 0;
    parse_version_text(program_version_text, e, f, g, h);
    if (!is_newer_version(a, b, c, d, e, f, g, h)) {
        show_message(t_message_kind::confirmation, utf8_to_qstring(txt_latest_version_installed),
                     t_message_buttons::ok, parent);
        return;
    }
    // A fresh window for every check that finds a newer version.
    Tf_updates_window window(parent);
    window.set_versions(a, b, c, d, e, f, g, h);
    window.set_download_link(
        utf8_to_qstring(maker_site_address(maker_web_site, "https", "/sarnel1d.htm").c_str()));
    show_modal(window);
}
