/*
 * Two small dialogs for the project commands that share three helpers: an OK/Cancel row, centring
 * over the owner window, and reading the memo back trimmed. Each dialog runs FormShow from
 * showEvent before the base handling, so captions in the current language and the record's comment
 * are in place, and its size is settled and centred before it appears. After OK the caller reads
 * the result through get_comment or get_choice. The options window keeps the last choice given to
 * set_choice, so the results rule can restore each section's availability after Results is
 * unchecked.
 */
#include "windows/project_windows.h"

#include "foundation/my_w_string.h"
#include "platform/modal_result.h"
#include "platform/silent_setters.h"
#include "platform/text_bridge.h"
#include "texts/text_slots.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A long project name is cut in its middle rather than stretching the window off the screen.
constexpr int widest_project_name = 560;

// OK and Cancel at the right of a row under the window's controls.
QHBoxLayout* make_button_row(QPushButton& ok, QPushButton& cancel) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(&ok);
    row->addWidget(&cancel);
    ok.setText(QStringLiteral("OK"));
    ok.setDefault(true);
    return row;
}

// Over the middle of the window it belongs to, or of the screen when it has none.
void centre_on_owner(QWidget& window) {
    // The owner's top-level frame if there is a parent, else the primary screen's free area, else
    // an invalid rectangle.
    const QRect over = window.parentWidget() ? window.parentWidget()->window()->frameGeometry()
                       : QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->availableGeometry()
                           : QRect();
    // With neither an owner nor a screen there is nothing to centre on, so the window stays where
    // it is.
    if (!over.isValid()) return;
    // The frame includes the title bar, so the whole window, not just its client area, lands
    // centred.
    QRect frame = window.frameGeometry();
    frame.moveCenter(over.center());
    window.move(frame.topLeft());
}

// What the user wrote, as the program keeps it: blank lines and blanks around it dropped.
my_w_string memo_comment(const QPlainTextEdit& memo) {
    return to_w_string(trimmed_text(memo.toPlainText()));
}

}  // namespace

// ---- project information ----------------------------------------------------------------------

Tf_project_about_window::Tf_project_about_window(const t_prg_extra_info& program_information, QWidget* parent)
    : QDialog(parent),
      l_project_name(this),
      m_comment(this),
      bb_ok(this),
      bb_cancel(this),
      program_information_(program_information) {
    setObjectName(QStringLiteral("f_project_about_window"));
    l_project_name.setObjectName(QStringLiteral("l_project_name"));
    m_comment.setObjectName(QStringLiteral("m_comment"));
    bb_ok.setObjectName(QStringLiteral("bb_ok"));
    bb_cancel.setObjectName(QStringLiteral("bb_cancel"));
    m_comment.setMinimumSize(320, 200);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&l_project_name);
    layout->addWidget(&m_comment, 1);
    layout->addLayout(make_button_row(bb_ok, bb_cancel));
    // Fixed at what its controls need, which the project name decides.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(&bb_ok, &QPushButton::clicked, this, [this] { done(mr_ok); });
    connect(&bb_cancel, &QPushButton::clicked, this, [this] { done(mr_cancel); });
}

void Tf_project_about_window::FormShow() {
    setWindowTitle(utf8_to_qstring(txt_about) + QStringLiteral(" / ") + utf8_to_qstring(txt_project));
    bb_cancel.setText(utf8_to_qstring(txt_cancel));
    const QString name = utf8_to_qstring(program_information_.project_name.c_str());
    // Names wider than 560 pixels lose their middle to an ellipsis and keep both ends, so similar
    // names with different endings stay distinct.
    l_project_name.setText(
        QFontMetrics(l_project_name.font()).elidedText(name, Qt::ElideMiddle, widest_project_name));
    // The tooltip holds the full name, since the label may show it cut.
    l_project_name.setToolTip(name);
    m_comment.setPlainText(to_qstring(program_information_.comments));
    // The fixed-size layout resizes the window to the new name's width now, before centring reads
    // the frame size; otherwise the window would be centred at its old size.
    layout()->activate();
    centre_on_owner(*this);
    m_comment.setFocus();
}

void Tf_project_about_window::get_comment(my_w_string& comment) const {
    comment = memo_comment(m_comment);
}

void Tf_project_about_window::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// ---- section choice ---------------------------------------------------------------------------

Tf_project_import_export_options_window::Tf_project_import_export_options_window(
    const t_prg_extra_info& program_information, QWidget* parent)
    : QDialog(parent),
      cb_parts(this),
      cb_stock(this),
      cb_settings(this),
      cb_materials(this),
      cb_results(this),
      st_comment(this),
      m_comment(this),
      bb_ok(this),
      bb_cancel(this),
      program_information_(program_information) {
    setObjectName(QStringLiteral("f_project_import_export_options_window"));
    cb_parts.setObjectName(QStringLiteral("cb_parts"));
    cb_stock.setObjectName(QStringLiteral("cb_stock"));
    cb_settings.setObjectName(QStringLiteral("cb_settings"));
    cb_materials.setObjectName(QStringLiteral("cb_materials"));
    cb_results.setObjectName(QStringLiteral("cb_results"));
    st_comment.setObjectName(QStringLiteral("st_comment"));
    m_comment.setObjectName(QStringLiteral("m_comment"));
    bb_ok.setObjectName(QStringLiteral("bb_ok"));
    bb_cancel.setObjectName(QStringLiteral("bb_cancel"));
    setMinimumWidth(250);
    m_comment.setMinimumHeight(100);

    auto* layout = new QVBoxLayout(this);
    // Sections are listed in this order, from parts down to results.
    for (QCheckBox* box : {&cb_parts, &cb_stock, &cb_settings, &cb_materials, &cb_results})
        layout->addWidget(box);
    layout->addSpacing(6);
    layout->addWidget(&st_comment);
    layout->addWidget(&m_comment, 1);
    layout->addLayout(make_button_row(bb_ok, bb_cancel));

    // clicked is emitted only by the user's clicks, not by programmatic changes, which is why
    // set_choice applies the rule itself.
    connect(&cb_results, &QCheckBox::clicked, this,
            &Tf_project_import_export_options_window::cb_resultsClick);
    connect(&bb_ok, &QPushButton::clicked, this, [this] { done(mr_ok); });
    connect(&bb_cancel, &QPushButton::clicked, this, [this] { done(mr_cancel); });
    // The window starts with a default choice until the caller hands it a real one.
    set_choice(t_project_sections_choice());
}

void Tf_project_import_export_options_window::set_choice(const t_project_sections_choice& choice) {
    choice_ = choice;
    const std::pair<QCheckBox*, bool> offered[] = {{&cb_parts, choice.parts_available},
                                                   {&cb_stock, choice.stock_available},
                                                   {&cb_settings, choice.settings_available},
                                                   {&cb_materials, choice.materials_available},
                                                   {&cb_results, choice.results_available}};
    for (const auto& [box, available] : offered) {
        box->setEnabled(available);
        // Each offered section starts checked and enabled, and each section not offered starts
        // unchecked and disabled.
        set_control_value_silently(*box, available);
    }
    m_comment.setEnabled(choice.comment_editable);
    // The rule must run once here as well, because the checks set above do not emit clicked.
    cb_resultsClick();
}

void Tf_project_import_export_options_window::cb_resultsClick() {
    const std::pair<QCheckBox*, bool> job[] = {{&cb_parts, choice_.parts_available},
                                               {&cb_stock, choice_.stock_available},
                                               {&cb_settings, choice_.settings_available},
                                               {&cb_materials, choice_.materials_available}};
    const bool with_results = cb_results.isChecked();
    for (const auto& [box, available] : job) {
        if (with_results) {
            // A box counts as offered here by being enabled. For example, with parts and stock
            // offered but not settings, checking Results checks and locks parts and stock, while
            // settings stays unchecked and locked.
            set_control_value_silently(*box, box->isEnabled());
            box->setEnabled(false);
        } else {
            // Enabling comes from the stored choice rather than the previous state, so a section
            // that was never offered stays disabled once Results is unchecked.
            box->setEnabled(available);
        }
    }
}

void Tf_project_import_export_options_window::get_choice(t_project_sections_choice& choice,
                                                         my_w_string& comment) const {
    choice.choose_parts = cb_parts.isChecked();
    choice.choose_stock = cb_stock.isChecked();
    choice.choose_settings = cb_settings.isChecked();
    choice.choose_results = cb_results.isChecked();
    choice.choose_materials = cb_materials.isChecked();
    // The comment is read even when the memo is disabled, so it then gives back the record's
    // comment as shown.
    comment = memo_comment(m_comment);
}

void Tf_project_import_export_options_window::FormShow() {
    setWindowTitle(utf8_to_qstring(txt_options));
    cb_parts.setText(utf8_to_qstring(txt_pieces_caps));
    cb_stock.setText(utf8_to_qstring(txt_stock_caps));
    cb_settings.setText(utf8_to_qstring(txt_settings) + QStringLiteral(" (") +
                        utf8_to_qstring(txt_technical) + QStringLiteral(")"));
    cb_materials.setText(utf8_to_qstring(txt_materials));
    cb_results.setText(utf8_to_qstring(txt_results));
    st_comment.setText(utf8_to_qstring(txt_comment));
    bb_cancel.setText(utf8_to_qstring(txt_cancel));
    m_comment.setPlainText(to_qstring(program_information_.comments));
    layout()->activate();
    // The window grows to what this language's texts need but never shrinks below its present
    // size; for example, 250 wide with a 310 hint becomes 310.
    resize(std::max(width(), sizeHint().width()), std::max(height(), sizeHint().height()));
    // Centred only after the resize, so the final size is the one centred.
    centre_on_owner(*this);
}

void Tf_project_import_export_options_window::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}
