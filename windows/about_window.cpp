#include "windows/about_window.h"

#include "foundation/program_identity.h"
#include "model/cutting_engine.h"
#include "platform/library_versions.h"
#include "platform/message_dialogs.h"
#include "platform/modal_result.h"
#include "platform/text_bridge.h"
#include "platform/web_link.h"
#include "settings/app_settings.h"
#include "texts/text_slots.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace {

// Margins of the layout; FormShow adds the side margin twice to the content width when it fixes
// the box's width.
constexpr int side_margin = 16;
constexpr int top_margin = 12;
constexpr int bottom_margin = 12;

// Changes only the weight of the label's current font and keeps its family and size.
void make_bold(QLabel& label) {
    QFont font = label.font();
    font.setBold(true);
    label.setFont(font);
}

}  // namespace

// A fixed English text rather than a slot, so it reads the same in every language.
QString linked_libraries_text() {
    return QStringLiteral(
        "pugixml - MIT license\n"
        "libxlsxwriter - FreeBSD license\n"
        "minizip - zlib license\n"
        "zlib - zlib license\n"
        "OpenSSL - Apache 2.0 license\n"
        "FreeXL - MPL 1.1 license\n"
        "Expat - MIT license\n"
        "Qt 6 - LGPL v3 license");
}

Tf_about_window::Tf_about_window(const t_cutting_engine& engine, const t_app_settings& settings,
                                 QWidget* parent)
    : QDialog(parent),
      l_software_name(this),
      lVersion(this),
      l_manufacturer_string(this),
      l_manufacturer_name(this),
      b_WebPage(this),
      eEmailAddress(this),
      b_libraries(this),
      bb_ok(this),
      layout_(this) {
    setObjectName(QStringLiteral("f_about_window"));
    l_software_name.setObjectName(QStringLiteral("l_software_name"));
    lVersion.setObjectName(QStringLiteral("lVersion"));
    l_manufacturer_string.setObjectName(QStringLiteral("l_manufacturer_string"));
    l_manufacturer_name.setObjectName(QStringLiteral("l_manufacturer_name"));
    b_WebPage.setObjectName(QStringLiteral("b_WebPage"));
    eEmailAddress.setObjectName(QStringLiteral("eEmailAddress"));
    b_libraries.setObjectName(QStringLiteral("b_libraries"));
    bb_ok.setObjectName(QStringLiteral("bb_ok"));

    l_software_name.setText(utf8_to_qstring(program_name));
    make_bold(l_software_name);
    lVersion.setText(utf8_to_qstring(program_version_text));
    l_manufacturer_name.setText(utf8_to_qstring(program_maker_name));
    make_bold(l_manufacturer_name);
    // The address is built from the maker-site setting with the scheme and path given. When the
    // result is empty, the button below is disabled and b_WebPageClick does nothing.
    web_page_ = utf8_to_qstring(maker_site_address(settings.maker_web_site, "https", "/").c_str());
    b_WebPage.setText(web_page_);
    b_WebPage.setEnabled(!web_page_.isEmpty());
    eEmailAddress.setText(utf8_to_qstring(settings.support_email.c_str()));
    eEmailAddress.setReadOnly(true);  // there to be selected and copied
    b_libraries.setText(QStringLiteral("External libraries ..."));
    bb_ok.setText(QStringLiteral("OK"));
    bb_ok.setDefault(true);
    // Built once here, so the summary shows the versions as they were when the box was
    // constructed.
    versions_text_ = QStringLiteral("Cutting engine ") + utf8_to_qstring(engine.get_version()) +
                     QStringLiteral("\nCutting settings ") + utf8_to_qstring(settings.get_version()) +
                     QStringLiteral("\nXLSX ") + utf8_to_qstring(xlsx_library_version());

    layout_.setContentsMargins(side_margin, top_margin, side_margin, bottom_margin);
    layout_.setSpacing(6);
    // The four labels are centred; the buttons and the e-mail edit take the full width.
    for (QLabel* label : {&l_software_name, &lVersion, &l_manufacturer_string, &l_manufacturer_name})
        layout_.addWidget(label, 0, Qt::AlignHCenter);
    layout_.addSpacing(4);
    layout_.addWidget(&b_WebPage);
    layout_.addWidget(&eEmailAddress);
    layout_.addWidget(&b_libraries);
    layout_.addSpacing(8);
    layout_.addWidget(&bb_ok, 0, Qt::AlignHCenter);

    connect(&b_WebPage, &QPushButton::clicked, this, &Tf_about_window::b_WebPageClick);
    connect(&b_libraries, &QPushButton::clicked, this, &Tf_about_window::b_librariesClick);
    // OK ends the dialog with the program's own mr_ok code rather than with accept().
    connect(&bb_ok, &QPushButton::clicked, this, [this] { done(mr_ok); });
    // Only the children that exist at this point get the filter; a control added later would not
    // pass its keys to FormKeyDown.
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void Tf_about_window::FormShow() {
    setWindowTitle(utf8_to_qstring(txt_about));
    l_manufacturer_string.setText(utf8_to_qstring(txt_manufacturer));
    // As wide as the e-mail address needs, and never narrower than the widest other text, which
    // an empty address would otherwise make it.
    const QFontMetrics email_metrics(eEmailAddress.font());
    // A line edit's size hint is about 17 'x' widths plus its frame and padding, so this
    // difference estimates the frame alone. For example, a hint of 150 with an 'x' of 7 pixels
    // gives 150 - 119 = 31.
    const int edit_frame =
        eEmailAddress.sizeHint().width() - 17 * email_metrics.horizontalAdvance(QLatin1Char('x'));
    // For example, an address 200 pixels wide with the frame of 31 above needs 231; the loops
    // below raise this to the widest label or button.
    int content_width = email_metrics.horizontalAdvance(eEmailAddress.text()) + edit_frame;
    for (QLabel* label : {&l_software_name, &lVersion, &l_manufacturer_string, &l_manufacturer_name})
        content_width = std::max(content_width, QFontMetrics(label->font()).horizontalAdvance(label->text()));
    for (QPushButton* button : {&b_WebPage, &b_libraries, &bb_ok})
        content_width = std::max(content_width, button->sizeHint().width());
    // Activating the layout first makes the height hint reflect the texts that were just set.
    layout_.activate();
    setFixedSize(content_width + 2 * side_margin, layout_.totalSizeHint().height());
    // Centred on the window it belongs to.
    const QRect over = parentWidget() ? parentWidget()->window()->frameGeometry()
                       : QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->availableGeometry()
                           : QRect();
    // The box is centred over its parent's top-level window frame, or over the primary screen's
    // free area when there is no parent; with neither, it stays where it is.
    if (over.isValid()) {
        QRect frame = frameGeometry();
        frame.moveCenter(over.center());
        move(frame.topLeft());
    }
}

void Tf_about_window::b_WebPageClick() {
    if (!web_page_.isEmpty()) open_url(web_page_);
}

void Tf_about_window::b_librariesClick() {
    show_information(linked_libraries_text(), this);
}

bool Tf_about_window::FormKeyDown(const QKeyEvent& key) {
    // Shift or not, the key is the same.
    if (key.key() != Qt::Key_I || !(key.modifiers() & Qt::ControlModifier)) return false;
    // The message box takes the program name as its title.
    message_box(versions_text_, utf8_to_qstring(program_name), mb_ok, this);
    return true;
}

void Tf_about_window::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

bool Tf_about_window::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<const QKeyEvent&>(*event))) return true;
    return QDialog::eventFilter(watched, event);
}
