/*
 * A window that shows the program's version, a newer one, and a Download button, with its controls
 * placed by hand rather than by a layout. set_versions writes both labels and calls arrange to
 * size and place the controls. On every show, FormShow sets the translated title and button text,
 * arranges the controls again and centres the window on a screen. Key presses on the window and on
 * each of its three controls go through eventFilter to FormKeyDown, so Escape closes the window
 * with mr_cancel wherever the focus is.
 */
#include "windows/updates_window.h"

#include "platform/modal_result.h"
#include "platform/text_bridge.h"
#include "platform/web_link.h"
#include "texts/text_slots.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

namespace {

// Pixels: margin surrounds the content and separates the second label from the button; label_gap
// separates the two labels.
constexpr int margin = 10;
constexpr int label_gap = 6;
constexpr int download_button_height = 41;
// Wide enough that the window does not look squeezed with short texts.
constexpr int least_content_width = 240;

// A green arrow down into a tray.
QIcon download_icon() {
    const int size = 24;
    QPixmap picture(size, size);
    // Only the arrow and the tray are painted; the rest of the picture stays see-through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    // A shaft 6 pixels wide from y 2 to 10, then a head from x 4 to x 20 with its tip at (12, 18),
    // above the tray drawn below it.
    arrow.moveTo(9, 2);
    arrow.lineTo(15, 2);
    arrow.lineTo(15, 10);
    arrow.lineTo(20, 10);
    arrow.lineTo(12, 18);
    arrow.lineTo(4, 10);
    arrow.lineTo(9, 10);
    arrow.closeSubpath();
    painter.setPen(QPen(QColor(0x1e, 0x6b, 0x2e), 1.2));
    painter.setBrush(QColor(0x3c, 0xb0, 0x4f));
    painter.drawPath(arrow);
    painter.setPen(QPen(QColor(0x44, 0x44, 0x44), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The tray is open at the top: two sides rising to y 16, joined by a bottom edge at y 21.
    painter.drawPolyline(QPolygonF({QPointF(3, 16), QPointF(3, 21), QPointF(21, 21), QPointF(21, 16)}));
    painter.end();
    return QIcon(picture);
}

QString version_text(int32_t a, int32_t b, int32_t c, int32_t d) {
    return QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
}

}  // namespace

Tf_updates_window::Tf_updates_window(QWidget* parent)
    : QDialog(parent), l_current_version(this), l_new_version(this), bb_download_version(this) {
    setObjectName(QStringLiteral("f_updates_window"));
    l_current_version.setObjectName(QStringLiteral("l_current_version"));
    l_new_version.setObjectName(QStringLiteral("l_new_version"));
    bb_download_version.setObjectName(QStringLiteral("bb_download_version"));
    bb_download_version.setIcon(download_icon());
    bb_download_version.setIconSize(QSize(24, 24));
    // Keeps the button from becoming the default button, so Enter does not open the browser.
    bb_download_version.setAutoDefault(false);
    connect(&bb_download_version, &QPushButton::clicked, this, &Tf_updates_window::bb_download_versionClick);
    // Key events go to the focused control first, so a filter on the window alone would miss an
    // Escape pressed there.
    for (QWidget* control : {static_cast<QWidget*>(&l_current_version), static_cast<QWidget*>(&l_new_version),
                             static_cast<QWidget*>(&bb_download_version)})
        control->installEventFilter(this);
    installEventFilter(this);
}

void Tf_updates_window::set_versions(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f,
                                     int32_t g, int32_t h) {
    l_current_version.setText(utf8_to_qstring(txt_current_version) + QStringLiteral(": ") +
                              version_text(e, f, g, h));
    l_new_version.setText(utf8_to_qstring(txt_new_version) + QStringLiteral(": ") + version_text(a, b, c, d));
    // The label texts have changed width, so the sizes are worked out again.
    arrange();
}

void Tf_updates_window::set_download_link(const QString& link) {
    download_link_ = link;
}

void Tf_updates_window::FormShow() {
    setWindowTitle(utf8_to_qstring(txt_updates));
    bb_download_version.setText(utf8_to_qstring(txt_download));
    arrange();
    // Centred on the screen, not on the window that asked.
    if (QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void Tf_updates_window::arrange() {
    const int first_height = l_current_version.sizeHint().height();
    const int second_height = l_new_version.sizeHint().height();
    const int content_width =
        std::max({least_content_width, l_current_version.sizeHint().width(), l_new_version.sizeHint().width(),
                  bb_download_version.sizeHint().width()});
    l_current_version.setGeometry(margin, margin, content_width, first_height);
    l_new_version.setGeometry(margin, margin + first_height + label_gap, content_width, second_height);
    // bottom() is the last row inside the label, hence the +1. For example, two labels 16 high
    // give 10 + 16 + 6 = 32 for the second label's top, 47 for its bottom and 58 for the button's
    // top, making the window 58 + 41 + 10 = 109 high.
    const int button_top = l_new_version.geometry().bottom() + 1 + margin;
    bb_download_version.setGeometry(margin, button_top, content_width, download_button_height);
    // The client area ends 10 pixels below the Download button.
    setFixedSize(content_width + 2 * margin, button_top + download_button_height + margin);
}

void Tf_updates_window::bb_download_versionClick() {
    // With no link set, the click does nothing.
    if (!download_link_.isEmpty()) open_url(download_link_);
}

bool Tf_updates_window::FormKeyDown(const QKeyEvent& key) {
    // Returning false lets every other key go on to its control.
    if (key.key() != Qt::Key_Escape) return false;
    done(mr_cancel);
    return true;
}

void Tf_updates_window::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

bool Tf_updates_window::eventFilter(QObject* watched, QEvent* event) {
    // A key that FormKeyDown handled stops here and never reaches the focused control.
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<const QKeyEvent&>(*event))) return true;
    return QDialog::eventFilter(watched, event);
}
