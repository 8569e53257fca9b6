#include "windows/import_data_window.h"

#include "foundation/fractional.h"
#include "model/stock.h"
#include "platform/fraction_texts.h"
#include "platform/message_dialogs.h"
#include "platform/modal_result.h"
#include "platform/text_bridge.h"
#include "texts/text_slots.h"

#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>
#include <span>
#include <vector>

namespace {

// What the check does with the cells of a column, by the field its header names.
enum class t_treatment {
    none,           // not checked, not trimmed
    text,           // trimmed only
    length,         // a length, not below zero
    count,          // a whole number, zero or more ("greater than zero" is the message)
    stock_count,    // a count, at most what the stock grid takes
    whole_number,   // a whole number, zero or more
    real_number,    // a number in the user's format, zero or more
};

struct t_field {
    const char* slot;
    t_treatment treatment;
};

// The header's treatment in the current language; the first field of that name wins.
t_treatment treatment_of(const QString& header, bool parts) {
    static const t_field parts_fields[] = {
        {txt_length, t_treatment::length},   {txt_height, t_treatment::length},
        {txt_quantity, t_treatment::count},  {txt_angle_1, t_treatment::count},
        {txt_angle_2, t_treatment::count},   {txt_material, t_treatment::text},
        {txt_label, t_treatment::text},
    };
    static const t_field stock_fields[] = {
        {txt_length, t_treatment::length},        {txt_height, t_treatment::length},
        {txt_quantity, t_treatment::stock_count}, {txt_price, t_treatment::real_number},
        {txt_priority, t_treatment::whole_number}, {txt_material, t_treatment::text},
        {txt_label, t_treatment::text},
    };
    if (header.isEmpty()) return t_treatment::none;
    for (const t_field& field : parts ? std::span<const t_field>(parts_fields) : std::span<const t_field>(stock_fields))
        if (header == utf8_to_qstring(field.slot)) return field.treatment;
    return t_treatment::none;
}

// An optional sign and decimal digits, within 32 bits; hexadecimal forms and decimals are not.
bool read_whole_number(const QString& text, int64_t& value) {
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    if (i == text.size()) return false;
    int64_t n = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return false;
        n = n * 10 + (c - u'0');
        if (n > 2147483648LL) return false;
    }
    if (negative) n = -n;
    if (n > 2147483647LL) return false;
    value = n;
    return true;
}

// The message a cell's text is refused with, or nothing when it passes.
std::optional<QString> refusal(t_treatment treatment, const QString& text) {
    switch (treatment) {
        case t_treatment::length: {
            fractional_double value;
            if (!text_to_fraction(text, value)) return utf8_to_qstring(txt_real_or_fraction_required);
            if (value.less_double(0.0)) return utf8_to_qstring(txt_value_not_negative);
            return std::nullopt;
        }
        case t_treatment::count:
        case t_treatment::stock_count:
        case t_treatment::whole_number: {
            int64_t value = 0;
            if (!read_whole_number(text, value)) return utf8_to_qstring(txt_invalid_number);
            if (value < 0)
                return utf8_to_qstring(treatment == t_treatment::whole_number ? txt_value_not_negative
                                                                              : txt_value_positive);
            if (treatment == t_treatment::stock_count && value > max_stock_quantity)
                return utf8_to_qstring(txt_number_too_big_short);
            return std::nullopt;
        }
        case t_treatment::real_number: {
            double value = 0.0;
            if (!text_to_number(text, value)) return utf8_to_qstring(txt_invalid_number);
            if (value < 0.0) return utf8_to_qstring(txt_value_not_negative);
            return std::nullopt;
        }
        case t_treatment::none:
        case t_treatment::text:
            break;
    }
    return std::nullopt;
}

}  // namespace

Tf_import_data_window::Tf_import_data_window(QWidget* parent)
    : QDialog(parent), l_preview(this), pgData(this), cbColumnsName(this), Panel1(this), bbOk(&Panel1),
      bbCancel(&Panel1) {
    setObjectName(QStringLiteral("f_import_data_window"));
    l_preview.setObjectName(QStringLiteral("l_preview"));
    pgData.setObjectName(QStringLiteral("pgData"));
    cbColumnsName.setObjectName(QStringLiteral("cbColumnsName"));
    Panel1.setObjectName(QStringLiteral("Panel1"));
    bbOk.setObjectName(QStringLiteral("bbOk"));
    bbCancel.setObjectName(QStringLiteral("bbCancel"));

    l_preview.setText(QStringLiteral("Preview"));
    cbColumnsName.setEditable(false);
    cbColumnsName.hide();
    bbOk.setText(QStringLiteral("OK"));
    bbCancel.setText(QStringLiteral("Cancel"));
    // Enter belongs to the grid's editor.
    bbOk.setAutoDefault(false);
    bbCancel.setAutoDefault(false);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(17);
    pgData.set_grid_font(font);
    pgData.set_default_row_height(20);
    pgData.set_default_column_width(64);
    t_grid_options options = pgData.options();
    options.editing = true;
    options.fixed_row_editing = true;
    options.column_sizing = true;
    options.sort_on_click = false;
    options.multi_line = true;
    options.rows_grow = true;
    pgData.set_options(options);
    pgData.set_fixed_rows(1);
    pgData.set_fixed_columns(1);
    pgData.on_get_edit_control = [this](int col, int row) { return pgDataGetEditControl(col, row); };
    pgData.on_edit_control_result = [this](int col, int row, QString& text) {
        pgDataGetEditControlResult(col, row, text);
    };
    pgData.on_check_box_changed = [this](int col, int row, bool checked) {
        pgDataCheckBoxChanged(col, row, checked);
    };

    auto* buttons = new QHBoxLayout(&Panel1);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    buttons->addWidget(&bbOk);
    buttons->addWidget(&bbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&l_preview);
    layout->addWidget(&pgData, 1);
    layout->addWidget(&Panel1);

    connect(&bbOk, &QPushButton::clicked, this, &Tf_import_data_window::bbOkClick);
    connect(&bbCancel, &QPushButton::clicked, this, &Tf_import_data_window::bbCancelClick);
    resize(760, 480);
}

void Tf_import_data_window::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void Tf_import_data_window::FormShow() {
    may_close = true;
    const t_grid_change_events_detached quiet(pgData);
    for (int c = 0; c < pgData.column_count(); ++c)
        pgData.set_column_min_width(c, 10);
    // A column at least as wide as its field name and the arrow beside it, so the name reads whole.
    // The widths change under one bracket: each change alone would lay out every row again.
    std::vector<int> widened;
    for (int c = 1; c < pgData.column_count(); ++c) {
        pgData.set_cell_drop_down_glyph(c, 0, true);
        if (pgData.column_width(c) != pgData.header_fit_width(c)) widened.push_back(c);
    }
    if (!widened.empty()) {
        const t_grid_update_bracket bracket(pgData);
        for (int c : widened)
            pgData.widen_to_header(c);
    }
    pgData.set_column_check_boxes(0, true, true);
    // Only the rows a previous showing left unchecked are touched: a row the grid lays out anew
    // costs the measuring of its texts.
    for (int r = pgData.fixed_rows(); r < pgData.row_count(); ++r)
        if (!pgData.cell_checked(0, r)) pgData.set_cell_checked(0, r, true);
}

t_grid_editor Tf_import_data_window::pgDataGetEditControl(int, int row) const {
    t_grid_editor editor;
    if (row != 0) return editor;
    editor.type = t_grid_editor::kind::list;
    editor.free_text = false;
    for (int i = 0; i < cbColumnsName.count(); ++i)
        editor.items << cbColumnsName.itemText(i);
    return editor;
}

void Tf_import_data_window::pgDataGetEditControlResult(int col, int row, QString& text) {
    if (row != 0 || col < 1) return;
    const QString old = pgData.cell_text(col, row);
    if (text == old) return;
    for (int c = 0; c < pgData.column_count() && !text.isEmpty(); ++c) {
        if (c != col && pgData.cell_text(c, 0) == text) {
            pgData.set_cell_text(c, 0, old);
            pgData.widen_to_header(c);
            break;
        }
    }
    // The chosen name reads whole beside its arrow at once; the grid then stores the same text.
    pgData.set_cell_text(col, 0, text);
    pgData.widen_to_header(col);
}

void Tf_import_data_window::pgDataCheckBoxChanged(int, int, bool) {}

void Tf_import_data_window::bbOkClick() {
    may_close = parts_mode ? check_parts() : check_stock();
    if (may_close) done(mr_ok);
}

void Tf_import_data_window::bbCancelClick() {
    reject();
}

void Tf_import_data_window::reject() {
    may_close = true;
    QDialog::reject();
}

void Tf_import_data_window::closeEvent(QCloseEvent* event) {
    if (!may_close) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool Tf_import_data_window::check_parts() {
    return check_table(true);
}

bool Tf_import_data_window::check_stock() {
    return check_table(false);
}

bool Tf_import_data_window::check_table(bool parts) {
    int failed_col = -1;
    int failed_row = -1;
    QString message;
    {
        // Opened at the first cell written back: a table with nothing to trim is not laid out again.
        std::optional<t_grid_update_bracket> bracket;
        const int first = pgData.fixed_rows();
        for (int c = 1; c < pgData.column_count() && failed_col < 0; ++c) {
            const t_treatment treatment = treatment_of(pgData.cell_text(c, 0), parts);
            if (treatment == t_treatment::none) continue;
            for (int r = first; r < pgData.row_count(); ++r) {
                if (!pgData.cell_checked(0, r)) continue;
                const QString text = pgData.cell_text(c, r);
                const QString trimmed = trimmed_text(text);
                if (trimmed != text) {
                    if (!bracket) bracket.emplace(pgData);
                    pgData.set_cell_text(c, r, trimmed);
                }
                if (trimmed.isEmpty()) continue;
                if (const std::optional<QString> refused = refusal(treatment, trimmed)) {
                    message = *refused + QStringLiteral(" [") + trimmed + QStringLiteral("]");
                    failed_col = c;
                    failed_row = r;
                    break;
                }
            }
        }
    }
    if (failed_col < 0) return true;
    show_error(message, this);
    pgData.focus_cell(failed_col, failed_row);
    return false;
}
