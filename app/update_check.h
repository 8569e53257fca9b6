#pragma once

#include "platform/http_get.h"

#include <cstdint>
#include <functional>
#include <string>

class QWidget;

// The Updates command: asks the maker's site for the newest version, compares it with this
// program's and either shows the updates window with both and the download page, or says the
// newest is installed. It blocks the window until the reply is in or the time-out has passed;
// every outcome ends in one message or the updates window, shown through the dialog seam.

inline constexpr int32_t update_check_timeout_ms = 10000;
// The version file may hold more, but the version comes first.
inline constexpr int64_t update_check_max_bytes = 512;

// The fixed English messages of the check.
inline constexpr char txt_cannot_read_web_page[] = "Cannot read the web-page!";
inline constexpr char txt_cannot_retrieve_version[] = "Cannot retrieve version info!";
inline constexpr char txt_incomplete_version[] = "Incomplete version number!";

using t_http_get_function = std::function<t_http_result(const t_http_request&)>;

// maker_web_site as t_app_settings holds it (host[:port], no scheme); without one nothing is
// fetched. get and timeout_ms are there for the tests.
void check_for_updates(const std::string& maker_web_site, QWidget* parent,
                       const t_http_get_function& get = http_get,
                       int32_t timeout_ms = update_check_timeout_ms);
