#pragma once

#include <string>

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

    t_app_settings();

    const char* get_version() const { return version; }

    // Writes root "data" with "Version", "interface_settings" and "interface_layout", the column
    // sets of the groups the flags choose. The file is replaced whole or not at all; false when it
    // could not be written.
    bool save_file(const std::string& path, bool write_1d, bool write_2d, bool write_any) const;
    // False, and nothing changed, when the file cannot be read or parsed or has no root "data".
    // Otherwise reads the two settings elements that are present and returns true.
    bool load_file(const std::string& path);
};

// Start-up's load: the working folder's "interface.xml" when it exists, else its
// "sn1d11_settings.xml" when that exists. False when neither exists or the one chosen fails to
// load; the settings are then unchanged.
bool load_settings_from_working_folder(t_app_settings& settings, const std::string& working_folder);
