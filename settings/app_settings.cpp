/*
 * Saves and loads the one settings object as an XML document rooted at "data", and chooses which
 * settings file of the working folder start-up reads. Both save and load switch the numeric locale
 * to "C" around the element work, so decimals are written and parsed with a dot whatever the
 * user's locale is. They then restore the environment's locale with "". maker_site_address builds
 * links only when a site is set.
 */
#include "settings/app_settings.h"

#include <clocale>
#include <filesystem>
#include <system_error>

#include <pugixml.hpp>

#include "foundation/c_locale.h"
#include "foundation/xml_file.h"
#include "settings/settings_xml.h"

t_app_settings::t_app_settings() {
    copy_fixed_text(version, sizeof version, "2026.10.12.0");
    // program_version starts as the empty string, so reading it before it is set gives "".
    program_version[0] = '\0';
}

t_file_result t_app_settings::save_file(const std::string& path, bool write_1d, bool write_2d,
                                        bool write_any) const {
    pugi::xml_document document;
    // The locale is switched before any child is written, and it is restored before save_xml_file,
    // which writes the document that is already built.
    set_locale(LC_NUMERIC, "C");
    pugi::xml_node data = document.append_child("data");
    xml_append_text(data, "Version", version);
    interface_settings.write_xml(data.append_child("interface_settings"));
    interface_layout.write_xml(data.append_child("interface_layout"), write_1d, write_2d, write_any);
    xml_append_text(data, "maker_web_site", maker_web_site.c_str());
    xml_append_text(data, "support_email", support_email.c_str());
    set_locale(LC_NUMERIC, "");
    return save_xml_file(document, path);
}

t_file_result t_app_settings::load_file(const std::string& path) {
    pugi::xml_document document;
    // A read or parse failure returns before the locale is touched and before any member changes.
    if (t_file_result loaded = load_xml_file(document, path); !loaded) return loaded;
    const pugi::xml_node data = document.child("data");
    if (!data) return xml_load_failure(path, "no data element");
    set_locale(LC_NUMERIC, "C");
    if (pugi::xml_node e = data.child("interface_settings")) interface_settings.read_xml(e);
    if (pugi::xml_node e = data.child("interface_layout")) interface_layout.read_xml(e);
    // pugixml gives "" for an absent element, so a file without these clears any earlier value.
    maker_web_site = data.child("maker_web_site").child_value();
    support_email = data.child("support_email").child_value();
    set_locale(LC_NUMERIC, "");
    return t_file_result::success();
}

std::string maker_site_address(const std::string& site, const char* scheme, const char* path) {
    if (site.empty()) return std::string();
    return std::string(scheme) + "://" + site + path;
}

t_file_result load_settings_from_working_folder(t_app_settings& settings, const std::string& working_folder) {
    const std::filesystem::path folder(working_folder);
    std::error_code error;
    // The newer name is tried first. The first file that exists is loaded and its result returned,
    // even a failure, with no fall-back to the other file. An error while checking counts as the
    // file not existing.
    for (const char* name : {interface_settings_file_name, older_settings_file_name}) {
        const std::filesystem::path file = folder / name;
        if (std::filesystem::exists(file, error)) return settings.load_file(file.string());
    }
    return t_file_result::failure(std::string("no ") + interface_settings_file_name + " in " +
                                  working_folder);
}
