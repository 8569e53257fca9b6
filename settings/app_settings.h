#pragma once

#include <string>

#include "foundation/file_result.h"

#include "settings/settings_show_results.h"
#include "settings/settings_ui.h"

// The settings file in the working folder, and the older combined settings file read in its place
// when it is missing.
inline constexpr char interface_settings_file_name[] = "interface.xml";
inline constexpr char older_settings_file_name[] = "sn1d11_settings.xml";

// The one settings object of the user interface. One instance lives for the whole run: loaded at
// start-up, changed in place by the windows, saved at exit.
struct t_app_settings {
    char version[50];  // of the settings, written as the root's "Version"
    t_settings_show_results interface_settings;
    t_settings_UI interface_layout;
    // The program's version, stored here at start-up for the program information of projects;
    // not written to the settings file.
    char program_version[50];
    // Where the maker is reached, set by whoever deploys the program: the web site as a host with
    // an optional ":port" and no scheme (the update check, the download page, the about box), and
    // the support e-mail address. Empty by default. Kept outside "interface_settings", which
    // projects carry and replace, so a deployed value stays put.
    std::string maker_web_site;
    std::string support_email;

    t_app_settings();

    const char* get_version() const { return version; }

    // Writes root "data" with "Version", "interface_settings" and "interface_layout", the column
    // sets of the groups the flags choose, then "maker_web_site" and "support_email". The file is
    // replaced whole or not at all; a failure when it could not be written.
    t_file_result save_file(const std::string& path, bool write_1d, bool write_2d, bool write_any) const;
    // A failure, and nothing changed, when the file cannot be read or parsed or has no root
    // "data". Otherwise reads the two settings elements that are present, and the maker's site
    // and e-mail address (empty when absent).
    t_file_result load_file(const std::string& path);
};

// An address on the maker's web site: scheme + "://" + site + path ("https", "/sarnel1d.htm").
// Empty when no site is set, so that nothing is ever sent to a made-up host.
std::string maker_site_address(const std::string& site, const char* scheme, const char* path);

// Start-up's load: the working folder's "interface.xml" when it exists, else its
// "sn1d11_settings.xml" when that exists. A failure when neither exists or the one chosen fails
// to load; the settings are then unchanged.
t_file_result load_settings_from_working_folder(t_app_settings& settings, const std::string& working_folder);
