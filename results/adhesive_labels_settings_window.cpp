/*
 * Builds the label settings dialog in code and keeps its schematic preview in step with the
 * controls. t_up_down lets a typed out-of-range number stand in the edit without it ever becoming
 * the value. The constructor lays out the margin edits, the sheet grid, the check boxes and a
 * preview area without a layout, then wires the signals. set_settings fills the controls and
 * get_settings reads them back through position(). Each show runs FormShow, which applies the
 * texts, sizes and places the preview, and recentres the window. The customer and date controls
 * exist only when the kind asks for them, so every use checks for null.
 */
#include "results/adhesive_labels_settings_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "foundation/int_from_double.h"
#include "platform/font_dialog.h"
#include "platform/font_record.h"
#include "platform/modal_result.h"
#include "platform/text_bridge.h"
#include "settings/adhesive_labels_settings.h"
#include "settings/cad_font.h"
#include "texts/text_slots.h"

// --- the up-down ---------------------------------------------------------------------------------

t_up_down::t_up_down(int minimum, int maximum, int value, QWidget* parent) : QSpinBox(parent) {
    setRange(minimum, maximum);
    setValue(value);
    // The value changes by the buttons and the arrow keys at once, by typing only when the
    // editing ends, so a number on its way to another ("2" of "15") never becomes the value.
    setKeyboardTracking(false);
    // When editing ends on an Intermediate text, such as "25" in 0..20, Qt restores the last valid
    // value instead of clamping it to 20.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

// Reads the text as it stands, because with keyboard tracking off value() lags behind a typed
// number until the editing ends. With "15" typed and not yet confirmed, this returns 15. With "25"
// in 0..20 the base check is not Acceptable, so value() comes back.
int t_up_down::position() const {
    QString typed = text();
    int pos = 0;
    return QSpinBox::validate(typed, pos) == QValidator::Acceptable ? valueFromText(typed) : value();
}

// The base check refuses a number that no further typing can bring into range, for example "25"
// with a maximum of 20. Here such a number is widened to Intermediate, while text that is not a
// whole number stays Invalid.
QValidator::State t_up_down::validate(QString& input, int& pos) const {
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Invalid) return state;
    // A whole number out of range may stand in the edit; the editing's end puts the last valid
    // value back. Anything else cannot be typed.
    bool number = false;
    // Trimmed so that surrounding spaces do not stop " 25" from counting as a number.
    input.trimmed().toInt(&number);
    return number ? QValidator::Intermediate : QValidator::Invalid;
}

// --- the window ----------------------------------------------------------------------------------

namespace {

// Preview sizes in pixels: the paper shape, the gap between it and the label shape, and the inset
// of the sample lines from the label's top and left.
constexpr int paper_width = 100;
constexpr int paper_height = 141;  // the proportions of a sheet of A4
constexpr int shape_gap = 20;
constexpr int sample_inset = 4;

// A filled rectangle. When it is framed, its box is drawn in the WindowText grey. Without
// setAutoFillBackground the Window colour would not be painted, and the 1-pixel margin lines would
// not show at all.
QFrame* shape(QWidget* parent, const QColor& fill, bool framed) {
    auto* frame = new QFrame(parent);
    if (framed) frame->setFrameShape(QFrame::Box);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, fill);
    palette.setColor(QPalette::WindowText, Qt::darkGray);
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    return frame;
}

// Black text whatever the style, so the sample stays readable on the pale label fill.
QLabel* sample(QWidget* parent, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// An up-down with the "%" beside it.
QHBoxLayout* percent(t_up_down* box) {
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(new QLabel(QStringLiteral("%"), box->parentWidget()));
    row->addStretch(1);
    return row;
}

QString font_caption(const QFont& font) {
    t_cad_font record;
    font_to_record(record, font);
    return to_qstring(record.name) + QStringLiteral(", ") + QString::number(record.size);
}

// x truncated toward zero, as the preview places its lines and samples.
int shifted(int from, double by) {
    // The sum is taken in double and then truncated, e.g. from 100 by -7.5 gives 92.5, which
    // becomes 92.
    return trunc_to_int32(from + by);
}

}  // namespace

// kind is kept by reference in kind_ and read again by apply_texts, so the object passed must
// outlive the window. The stock window passes a constant at namespace scope.
Tf_adhesive_labels_settings_window::Tf_adhesive_labels_settings_window(
    const t_adhesive_labels_window_kind& kind, QWidget* parent)
    : QDialog(parent), kind_(kind) {
    setObjectName(kind.object_name);

    lNr1D = new QLabel(this);
    QFont bold = lNr1D->font();
    bold.setBold(true);
    lNr1D->setFont(bold);
    l1DPieces = new QLabel(this);
    bbFont = new QPushButton(this);

    // Page margins run from 0 to 20 and start at 1, which matches the "[0%...20%]" that
    // apply_texts puts in the group's title.
    udTop = new t_up_down(0, 20, 1, this);
    udLeft = new t_up_down(0, 20, 1, this);
    udRight = new t_up_down(0, 20, 1, this);
    udBottom = new t_up_down(0, 20, 1, this);
    gbStickerMargins = new QGroupBox(this);
    // The four edits where their margins lie on a page.
    auto* margins = new QGridLayout(gbStickerMargins);
    margins->addLayout(percent(udTop), 0, 1);
    margins->addLayout(percent(udLeft), 1, 0);
    margins->addLayout(percent(udRight), 1, 2);
    margins->addLayout(percent(udBottom), 2, 1);

    lRows = new QLabel(this);
    // Rows run from 1 to 20 (default 8) and columns from 1 to 5 (default 3). The label margin runs
    // from the kind's minimum to 10, and layout_preview sizes the label shape on that maximum of
    // 10.
    udRows = new t_up_down(1, 20, 8, this);
    lColumns = new QLabel(this);
    udColumns = new t_up_down(1, 5, 3, this);
    lMarginsOfTheLabel = new QLabel(this);
    udMarginsOfTheLabel = new t_up_down(kind.label_margin_minimum, 10, 1, this);
    // A buddy lets the mnemonic in a label's text move the focus to its up-down.
    lRows->setBuddy(udRows);
    lColumns->setBuddy(udColumns);
    lMarginsOfTheLabel->setBuddy(udMarginsOfTheLabel);
    auto* sheet = new QGridLayout;
    sheet->addWidget(lRows, 0, 0);
    sheet->addWidget(udRows, 0, 1);
    sheet->addWidget(lColumns, 1, 0);
    sheet->addWidget(udColumns, 1, 1);
    sheet->addWidget(lMarginsOfTheLabel, 2, 0);
    sheet->addWidget(udMarginsOfTheLabel, 2, 1);
    sheet->setColumnStretch(2, 1);

    gbWhatToPrint = new QGroupBox(this);
    cbCompanyName = new QCheckBox(gbWhatToPrint);
    // Created only for kinds with a customer and date, and left null otherwise.
    if (kind.customer_and_date) customer_check = new QCheckBox(gbWhatToPrint);
    label_check = new QCheckBox(gbWhatToPrint);
    cbPieceSize = new QCheckBox(gbWhatToPrint);
    material_check = new QCheckBox(gbWhatToPrint);
    if (kind.customer_and_date) date_check = new QCheckBox(gbWhatToPrint);
    cbCustomMessage = new QCheckBox(gbWhatToPrint);
    eCustomMessage = new QLineEdit(gbWhatToPrint);
    auto* what = new QVBoxLayout(gbWhatToPrint);
    // Null entries are skipped, and the list's order is the order on screen.
    for (QCheckBox* check :
         {cbCompanyName, customer_check, label_check, cbPieceSize, material_check, date_check})
        if (check) what->addWidget(check);
    auto* custom = new QHBoxLayout;
    custom->addWidget(cbCustomMessage);
    custom->addWidget(eCustomMessage, 1);
    what->addLayout(custom);

    gbPreview = new QGroupBox(this);
    preview_area_ = new QWidget(gbPreview);
    // Later siblings paint above earlier ones. So the paper comes first, the margin lines after it
    // so they show on it, and then the label shape.
    sPaper = shape(preview_area_, Qt::white, true);
    const QColor margin_line(200, 0, 0);
    sLeft = shape(preview_area_, margin_line, false);
    sRight = shape(preview_area_, margin_line, false);
    sTop = shape(preview_area_, margin_line, false);
    sBottom = shape(preview_area_, margin_line, false);
    tsLabel = shape(preview_area_, QColor(255, 250, 215), true);
    // Drawn over the label shape, which was made before them.
    lPreviewCompanyName = sample(preview_area_);
    if (kind.customer_and_date) {
        // Fixed texts. apply_texts replaces "Material" only when the kind asks for a translated
        // sample.
        date_sample = sample(preview_area_, QStringLiteral("23.10.2009"));
        customer_sample = sample(preview_area_);
    }
    label_sample = sample(preview_area_);
    material_sample = sample(preview_area_, QStringLiteral("Material"));
    lPreviewPieceSize = sample(preview_area_, QStringLiteral("800"));
    lPreviewCustomMessage = sample(preview_area_);
    // preview_area_ itself has no layout. layout_preview places its children by setGeometry and
    // move and fixes its size.
    auto* preview = new QVBoxLayout(gbPreview);
    preview->addWidget(preview_area_);
    preview->addStretch(1);

    btnPrint = new QPushButton(this);
    // Default button, so Enter in the dialog triggers Print.
    btnPrint->setDefault(true);
    bbCancel = new QPushButton(this);

    auto* count = new QHBoxLayout;
    count->addWidget(lNr1D);
    count->addWidget(l1DPieces);
    count->addStretch(1);
    count->addWidget(bbFont);
    auto* left = new QVBoxLayout;
    left->addWidget(gbStickerMargins);
    left->addLayout(sheet);
    left->addWidget(gbWhatToPrint);
    left->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(gbPreview, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnPrint);
    buttons->addWidget(bbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(count);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    // The window takes the size its contents ask for, in every language.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    using w = Tf_adhesive_labels_settings_window;
    // The label and material check boxes are left for derived windows to connect, as the stock
    // window does.
    connect(cbCompanyName, &QCheckBox::toggled, this, &w::cbCompanyNameClick);
    connect(cbPieceSize, &QCheckBox::toggled, this, &w::cbPieceSizeClick);
    connect(cbCustomMessage, &QCheckBox::toggled, this, &w::cbCustomMessageClick);
    connect(eCustomMessage, &QLineEdit::textChanged, this, &w::eCustomMessageChange);
    connect(bbFont, &QPushButton::clicked, this, &w::bbFontClick);
    // valueChanged fires on the buttons and arrow keys, and on typed text only when the editing
    // ends, because keyboard tracking is off.
    connect(udLeft, &QSpinBox::valueChanged, this, &w::udLeftChangingEx);
    connect(udRight, &QSpinBox::valueChanged, this, &w::udRightChangingEx);
    connect(udTop, &QSpinBox::valueChanged, this, &w::udTopChangingEx);
    connect(udBottom, &QSpinBox::valueChanged, this, &w::udBottomChangingEx);
    connect(udMarginsOfTheLabel, &QSpinBox::valueChanged, this, &w::udMarginsOfTheLabelChangingEx);
    connect(btnPrint, &QPushButton::clicked, this, &w::btnPrintClick);
    connect(bbCancel, &QPushButton::clicked, this, &w::bbCancelClick);
}

void Tf_adhesive_labels_settings_window::set_settings(const t_adhesive_labels_settings& s) {
    lNr1D->setText(QString::number(s.number_of_pieces));
    // Starts from the window's font, and record_to_font applies the record on top of it. The
    // button's font is also what get_settings reads back.
    QFont label_font = font();
    record_to_font(label_font, s.font);
    bbFont->setFont(label_font);
    // setValue bounds the value to the range, e.g. a margin of 25.7 is truncated to 25 and then
    // held at 20. A changed value also moves its preview line through valueChanged.
    udRows->setValue(s.num_rows);
    udColumns->setValue(s.num_cols);
    udTop->setValue(trunc_to_int32(s.paper_top_margin_percent));
    udLeft->setValue(trunc_to_int32(s.paper_left_margin_percent));
    udBottom->setValue(trunc_to_int32(s.paper_bottom_margin_percent));
    udRight->setValue(trunc_to_int32(s.paper_right_margin_percent));
    udMarginsOfTheLabel->setValue(trunc_to_int32(s.label_margin_percent));
    cbCompanyName->setChecked(s.show_company);
    if (customer_check) customer_check->setChecked(s.show_customer);
    label_check->setChecked(s.show_label);
    cbPieceSize->setChecked(s.show_size);
    material_check->setChecked(s.show_material);
    cbCustomMessage->setChecked(s.show_custom_text1);
    if (date_check) date_check->setChecked(s.show_date);
    // A changed text reaches the preview sample through textChanged.
    eCustomMessage->setText(to_qstring(s.custom_text1));
    // A check box set to the state it had sends no signal; its sample follows all the same.
    for (auto [check, sample] : {std::pair{cbCompanyName, lPreviewCompanyName},
                                 {customer_check, customer_sample},
                                 {label_check, label_sample},
                                 {cbPieceSize, lPreviewPieceSize},
                                 {material_check, material_sample},
                                 {date_check, date_sample},
                                 {cbCustomMessage, lPreviewCustomMessage}})
        if (check) sample_follows(check, sample);
}

void Tf_adhesive_labels_settings_window::get_settings(t_adhesive_labels_settings& s) const {
    font_to_record(s.font, bbFont->font());
    // position() rather than value(), so a number typed but not yet confirmed is still taken, for
    // example when Enter closes the dialog while an edit holds "12".
    s.num_rows = udRows->position();
    s.num_cols = udColumns->position();
    // The whole numbers are stored into the record's real-valued margins.
    s.paper_top_margin_percent = udTop->position();
    s.paper_left_margin_percent = udLeft->position();
    s.paper_bottom_margin_percent = udBottom->position();
    s.paper_right_margin_percent = udRight->position();
    s.label_margin_percent = udMarginsOfTheLabel->position();
    s.show_company = cbCompanyName->isChecked();
    if (customer_check) s.show_customer = customer_check->isChecked();
    s.show_label = label_check->isChecked();
    s.show_size = cbPieceSize->isChecked();
    s.show_material = material_check->isChecked();
    s.show_custom_text1 = cbCustomMessage->isChecked();
    if (date_check) s.show_date = date_check->isChecked();
    s.custom_text1 = to_w_string(trimmed_text(eCustomMessage->text()));
}

void Tf_adhesive_labels_settings_window::apply_texts() {
    setWindowTitle(utf8_to_qstring(txt_adhesive_labels) + QStringLiteral("-") +
                   utf8_to_qstring(kind_.caption_caps));
    btnPrint->setText(utf8_to_qstring(txt_print));
    bbCancel->setText(utf8_to_qstring(txt_cancel));
    cbCompanyName->setText(utf8_to_qstring(txt_company_name));
    if (customer_check) customer_check->setText(utf8_to_qstring(txt_customer_name_hint));
    label_check->setText(utf8_to_qstring(txt_label));
    cbPieceSize->setText(utf8_to_qstring(txt_piece_size));
    material_check->setText(utf8_to_qstring(txt_material));
    if (date_check) date_check->setText(utf8_to_qstring(txt_current_date));
    // Taken from the kind as Latin-1 text, with no translation slot.
    cbCustomMessage->setText(QString::fromLatin1(kind_.custom_message_caption));
    gbStickerMargins->setTitle(utf8_to_qstring(txt_margins_paper) + QStringLiteral(" [0%...20%]"));
    gbWhatToPrint->setTitle(utf8_to_qstring(txt_what_should_i_print));
    gbPreview->setTitle(utf8_to_qstring(txt_preview));
    l1DPieces->setText(utf8_to_qstring(txt_pieces) + QStringLiteral(": 1D"));
    lRows->setText(utf8_to_qstring(txt_rows));
    lColumns->setText(utf8_to_qstring(txt_columns));
    lMarginsOfTheLabel->setText(utf8_to_qstring(txt_margins_label) + QStringLiteral(" (%)"));
    lPreviewCompanyName->setText(utf8_to_qstring(txt_your_company));
    if (customer_sample) customer_sample->setText(utf8_to_qstring(txt_customer));
    label_sample->setText(utf8_to_qstring(txt_label));
    // Otherwise the fixed "Material" set at construction stays.
    if (kind_.translated_material_sample) material_sample->setText(utf8_to_qstring(txt_material));
}

// The order matters. Polishing and the texts decide the sample widths that layout_preview
// measures, and the layout must settle the window's fixed size before the window is centred.
void Tf_adhesive_labels_settings_window::FormShow() {
    // Sizes are final only once every control has its style.
    ensurePolished();
    apply_texts();
    // The font caption gets " ..." only here. bbFontClick later sets it without the suffix.
    bbFont->setText(font_caption(bbFont->font()) + QStringLiteral(" ..."));
    layout_preview();
    // Activated now, so that frameGeometry already has the size fitted to the new texts.
    layout()->activate();
    // Sized to the texts only now, after Qt placed the window: centred on the main window again.
    if (QWidget* host = parentWidget()) {
        QRect frame = frameGeometry();
        // host->window() centres the dialog on the top-level window even when the parent is a
        // child widget.
        frame.moveCenter(host->window()->frameGeometry().center());
        move(frame.topLeft());
    }
}

// The shapes and the samples' lines; the samples sized to their texts in the window's font, the
// label shape wide enough for the widest left and right samples at the largest label margin.
void Tf_adhesive_labels_settings_window::layout_preview() {
    // adjustSize makes each sample's width() match its text before the widths are compared.
    for (QLabel* s : {lPreviewCompanyName, customer_sample, date_sample, label_sample, material_sample,
                      lPreviewPieceSize, lPreviewCustomMessage})
        if (s) s->adjustSize();
    int left_width = 0;
    for (QLabel* s : {lPreviewCompanyName, customer_sample, label_sample, lPreviewPieceSize})
        if (s) left_width = std::max(left_width, s->width());
    int right_width = material_sample->width();
    if (date_sample) right_width = std::max(right_width, date_sample->width());
    // Each side loses up to 10% of the width at the largest label margin, hence the division by
    // 0.8. With left 90 and right 60: (90 + 60 + 12) / 0.8 = 202.5, giving 203. At margin 10 the
    // left samples end near 110 and the right ones start near 123, so they never overlap. The
    // width is never below 160.
    const int label_width = std::max(160, static_cast<int>(std::ceil((left_width + right_width + 12) / 0.8)));

    // One line per row: company and date, then the optional customer, label and material, size,
    // and the custom message. With a font height of 16 the pitch is 18, and 5 lines give a height
    // of 8 + 90 = 98.
    const int pitch = fontMetrics().height() + 2;
    const int customer_line = customer_sample ? 1 : 0;
    const int lines = 4 + customer_line;
    const int label_height = 2 * sample_inset + lines * pitch;
    // The label shape starts 120 px from the left, past the paper and the gap.
    const int label_left = paper_width + shape_gap;
    sPaper->setGeometry(0, 0, paper_width, paper_height);
    tsLabel->setGeometry(label_left, 0, label_width, label_height);
    const auto on_line = [&](QLabel* s, int line) {
        // Only y is set here. The x positions come from place_samples and, for the custom message,
        // from custom_message_x_.
        if (s) s->move(s->x(), sample_inset + line * pitch);
    };
    on_line(lPreviewCompanyName, 0);
    on_line(date_sample, 0);
    on_line(customer_sample, 1);
    on_line(label_sample, 1 + customer_line);
    on_line(material_sample, 1 + customer_line);
    on_line(lPreviewPieceSize, 2 + customer_line);
    on_line(lPreviewCustomMessage, 3 + customer_line);
    custom_message_x_ = label_left + sample_inset;
    lPreviewCustomMessage->move(custom_message_x_, lPreviewCustomMessage->y());
    // The extra pixel keeps the shapes' last row and column inside the area. For example, a label
    // 203 wide gives 120 + 203 + 1 = 324 by max(141, 98) + 1 = 142.
    preview_area_->setFixedSize(label_left + label_width + 1, std::max(paper_height, label_height) + 1);

    // Run again because the paper and label shapes only now have their geometry. A setValue in
    // set_settings that did not change the value also sent no signal.
    udLeftChangingEx(udLeft->value());
    udRightChangingEx(udRight->value());
    udTopChangingEx(udTop->value());
    udBottomChangingEx(udBottom->value());
    place_samples(udMarginsOfTheLabel->value());
}

// A margin's line moves in from its paper edge by one percent of the paper per unit.
void Tf_adhesive_labels_settings_window::udLeftChangingEx(int position) {
    const QRect p = sPaper->geometry();
    // Position 5 on paper 100 wide gives x = 5: a 1-pixel line over the paper's full height.
    sLeft->setGeometry(shifted(p.x(), position * p.width() / 100.0), p.y(), 1, p.height());
}

void Tf_adhesive_labels_settings_window::udRightChangingEx(int position) {
    const QRect p = sPaper->geometry();
    // Position 5 gives 100 - 5 = 95 from the paper's left.
    sRight->setGeometry(shifted(p.x() + p.width(), -position * p.width() / 100.0), p.y(), 1, p.height());
}

void Tf_adhesive_labels_settings_window::udTopChangingEx(int position) {
    const QRect p = sPaper->geometry();
    // Position 5 on a height of 141 gives 7.05, truncated to y = 7.
    sTop->setGeometry(p.x(), shifted(p.y(), position * p.height() / 100.0), p.width(), 1);
}

void Tf_adhesive_labels_settings_window::udBottomChangingEx(int position) {
    const QRect p = sPaper->geometry();
    // Position 5 gives 141 - 7.05 = 133.95, truncated to y = 133.
    sBottom->setGeometry(p.x(), shifted(p.y() + p.height(), -position * p.height() / 100.0), p.width(), 1);
}

void Tf_adhesive_labels_settings_window::udMarginsOfTheLabelChangingEx(int position) {
    place_samples(position);
}

// Left samples move right and right samples left by one percent of the label shape per unit; the
// custom-message sample keeps its place.
void Tf_adhesive_labels_settings_window::place_samples(int position) {
    const QRect b = tsLabel->geometry();
    // Position 1 on a label 203 wide gives 2.03. The left samples go to x = 122. A right sample 60
    // wide goes to 120 + 203 - 60 - 2.03 = 260.97, which becomes 260.
    const double by = position * b.width() / 100.0;
    for (QLabel* s : {lPreviewCompanyName, customer_sample, label_sample, lPreviewPieceSize})
        if (s) s->move(shifted(b.x(), by), s->y());
    for (QLabel* s : {date_sample, material_sample})
        if (s) s->move(shifted(b.x() + b.width() - s->width(), -by), s->y());
}

void Tf_adhesive_labels_settings_window::sample_follows(const QCheckBox* check, QLabel* sample) {
    // A hidden sample keeps its geometry, so it reappears in the same place.
    sample->setVisible(check->isChecked());
}

void Tf_adhesive_labels_settings_window::cbCompanyNameClick() {
    sample_follows(cbCompanyName, lPreviewCompanyName);
}

void Tf_adhesive_labels_settings_window::cbPieceSizeClick() {
    sample_follows(cbPieceSize, lPreviewPieceSize);
}

void Tf_adhesive_labels_settings_window::cbCustomMessageClick() {
    sample_follows(cbCustomMessage, lPreviewCustomMessage);
}

void Tf_adhesive_labels_settings_window::eCustomMessageChange() {
    // The preview shows the text untrimmed, unlike get_settings. adjustSize refits the width, and
    // the position stays where layout_preview put it.
    lPreviewCustomMessage->setText(eCustomMessage->text());
    lPreviewCustomMessage->adjustSize();
}

void Tf_adhesive_labels_settings_window::bbFontClick() {
    QFont chosen = bbFont->font();
    // When choose_font reports no choice, the font and caption stay as they were.
    if (!choose_font(chosen, this)) return;
    bbFont->setFont(chosen);
    bbFont->setText(font_caption(chosen));
}

void Tf_adhesive_labels_settings_window::btnPrintClick() {
    // Ends the modal run with mr_ok, after which the caller reads the record back with
    // get_settings.
    done(mr_ok);
}

void Tf_adhesive_labels_settings_window::bbCancelClick() {
    done(mr_cancel);
}

// Escape and the window's close button.
void Tf_adhesive_labels_settings_window::reject() {
    // Sent through bbCancelClick so that Escape and the close button end the run with mr_cancel
    // instead of QDialog's own rejected code.
    bbCancelClick();
}

void Tf_adhesive_labels_settings_window::showEvent(QShowEvent* event) {
    // Runs before the base handler on every show, so the texts, the preview and the centring are
    // redone each time.
    FormShow();
    QDialog::showEvent(event);
}
