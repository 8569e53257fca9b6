// The menu commands that hand over to another window or to the desktop: About, online help, the
// update check, and Exit.

#include "app/main_window.h"

#include "app/update_check.h"
#include "platform/modal_window.h"
#include "platform/text_bridge.h"
#include "platform/web_link.h"
#include "settings/app_settings.h"
#include "windows/about_window.h"

void Tf_main_window::About1Click() {
    show_modal(windows_.about);
}

void Tf_main_window::miOnlineHelpClick() {
    // Without a maker's site there is no page to open.
    const std::string address = maker_site_address(settings_.maker_web_site, "https", "/help/sarnel1d/en/");
    if (!address.empty()) open_url(utf8_to_qstring(address.c_str()));
}

void Tf_main_window::mi_updatesClick() {
    check_for_updates(settings_.maker_web_site, this);
}

void Tf_main_window::miExitClick() {
    // Exit closes the window as its close box does, so changed parts are asked about and the stock
    // is saved on this road too.
    close();
}
