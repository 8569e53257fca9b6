/*
 * Searches for a good stock bar length for one material and one width. The user picks a material,
 * a width taken from the used parts of that material, and a min/max/step range; the optimiser then
 * tries the lengths on that grid and each finished length adds one result row. Start checks the
 * edits, the mixing and rounding of real and fractional values, and the integer scale shared by
 * all sizes (scale_, decimals_). run_search then feeds the scaled pieces to the optimiser and
 * treats start_optimization as running the whole search, while the callbacks let events run and
 * add rows. Stop and Cancel only set flags that those callbacks read. Any change of material,
 * width or range clears the results, so the rows always belong to the inputs shown.
 */
#include "windows/find_optimal_size_of_stock_window.h"

#include "engine_1d/cut1d_interface.h"
#include "foundation/int_from_double.h"
#include "foundation/numeric.h"
#include "model/cutting_engine.h"
#include "model/integer_scale.h"
#include "model/materials.h"
#include "platform/busy_cursor.h"
#include "platform/font_record.h"
#include "platform/fraction_texts.h"
#include "platform/locale_separators.h"
#include "platform/message_dialogs.h"
#include "platform/modal_result.h"
#include "platform/text_bridge.h"
#include "settings/cad_font.h"
#include "texts/text_slots.h"
#include "windows/material_combo.h"
#include "windows/run_reports.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Column count and default column width in pixels; FormShow widens a column when its header needs
// more room.
constexpr int result_columns = 5;
constexpr int column_width = 80;

// The order of these indexes must match the header order in apply_texts.
enum : int { col_length, col_bars, col_used_percent, col_waste, col_waste_percent };

// A scaled length as the optimiser takes it: rounded, halves away from zero.
int32_t scaled(double x) {
    // Every length, width, blade and waste value is multiplied by scale_ and then passes through
    // here: 2.5 becomes 3 and -2.5 becomes -3.
    return trunc_to_int32(std::round(x));
}

// trunc(x * 1000) / 1000: a percentage with three decimals, never rounded up.
double truncated_percent(double x) {
    // Two thirds of 100, which is 66.6666…, is shown as 66.666.
    return std::trunc(x * 1000.0) / 1000.0;
}

// A length of the optimiser (scaled by 10^decimals) as a mixed number in lowest terms: 1205 at
// one decimal is 120 1/2.
fractional_double mixed_number(int32_t length, int32_t decimals) {
    // unit is 10^decimals, held in 64 bits. For example, decimals 2 and length 1225 give whole 12
    // and rest 25, and gcd(25, 100) = 25 reduces the rest to 1/4. With decimals 0, unit is 1, the
    // rest is always 0 and only the whole part is set.
    int64_t unit = 1;
    for (int32_t i = 0; i < decimals; ++i)
        unit *= 10;
    fractional_double v;
    v.whole = static_cast<double>(length / unit);
    const int64_t rest = length % unit;
    if (rest != 0) {
        const int64_t g = std::gcd(rest, unit);
        v.numerator = rest / g;
        v.denominator = unit / g;
    }
    return v;
}

// Reads a slot as UTF-8 up to its first zero byte.
QString slot_text(const char* slot) {
    return utf8_to_qstring(slot);
}

}  // namespace

Tf_FindOptimalSizeOfStock_window::Tf_FindOptimalSizeOfStock_window(t_cutting_engine& engine,
                                                                   const t_bars_type_array& materials,
                                                                   const t_cad_font& grid_font, QWidget* parent)
    : QDialog(parent),
      lMaterialName(this),
      cbMaterialName(this),
      lWidth(this),
      cbWidth(this),
      lMinLengthRange(this),
      eMinLengthRange(this),
      lMaxLengthRange(this),
      eMaxLengthRange(this),
      lStepLengthRange(this),
      eStepLengthRange(this),
      bbStartFindOptimalLength(this),
      bbStopFindOptimalLength(this),
      pbOptimalLength(this),
      pgOptimalLength(this),
      bbAdd(this),
      bbCancel(this),
      engine_(engine),
      materials_(materials),
      grid_font_(grid_font),
      optimizer_(std::make_unique<t_cut1d_interface>()) {
    setObjectName(QStringLiteral("f_FindOptimalSizeOfStock_window"));
    const std::pair<QWidget*, const char*> names[] = {
        {&lMaterialName, "lMaterialName"},
        {&cbMaterialName, "cbMaterialName"},
        {&lWidth, "lWidth"},
        {&cbWidth, "cbWidth"},
        {&lMinLengthRange, "lMinLengthRange"},
        {&eMinLengthRange, "eMinLengthRange"},
        {&lMaxLengthRange, "lMaxLengthRange"},
        {&eMaxLengthRange, "eMaxLengthRange"},
        {&lStepLengthRange, "lStepLengthRange"},
        {&eStepLengthRange, "eStepLengthRange"},
        {&bbStartFindOptimalLength, "bbStartFindOptimalLength"},
        {&bbStopFindOptimalLength, "bbStopFindOptimalLength"},
        {&pbOptimalLength, "pbOptimalLength"},
        {&pgOptimalLength, "pgOptimalLength"},
        {&bbAdd, "bbAdd"},
        {&bbCancel, "bbCancel"},
    };
    for (const auto& [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));

    // The window passes itself as the user pointer; each static callback casts that pointer back
    // to reach this window.
    optimizer_->set_callbacks(this, on_progress, on_finished, on_heuristic_done, on_stock_length_done);

    cbMaterialName.setEditable(false);
    cbWidth.setEditable(false);
    lMaterialName.setBuddy(&cbMaterialName);
    lWidth.setBuddy(&cbWidth);
    lMinLengthRange.setBuddy(&eMinLengthRange);
    lMaxLengthRange.setBuddy(&eMaxLengthRange);
    lStepLengthRange.setBuddy(&eStepLengthRange);
    // These two read the same in every language.
    bbStartFindOptimalLength.setText(QStringLiteral("Start"));
    bbStopFindOptimalLength.setText(QStringLiteral("Stop"));
    bbStopFindOptimalLength.setEnabled(false);
    // Add stays disabled until a result row exists and is selected.
    bbAdd.setEnabled(false);
    // Enter in an edit neither starts a search nor closes the window.
    for (QPushButton* button : {&bbStartFindOptimalLength, &bbStopFindOptimalLength, &bbAdd, &bbCancel})
        button->setAutoDefault(false);
    pbOptimalLength.setMinimum(0);
    pbOptimalLength.setValue(0);

    // The grid is read-only and selects whole rows; clicking a header sorts through
    // compare_results, which orders lengths shown as mixed numbers by their value.
    t_grid_options options = pgOptimalLength.options();
    options.editing = false;
    options.row_select = true;
    options.range_select = false;
    options.column_sizing = true;
    options.row_sizing = true;
    options.copy = true;
    options.sort_on_click = true;
    options.sort_indicator = true;
    pgOptimalLength.set_options(options);
    pgOptimalLength.set_column_count(result_columns);
    pgOptimalLength.set_fixed_columns(0);
    // One fixed header row; a row count of 1 means there are no results.
    pgOptimalLength.set_fixed_rows(1);
    pgOptimalLength.set_row_count(1);
    for (int c = 0; c < result_columns; ++c) {
        pgOptimalLength.set_column_min_width(c, 10);
        pgOptimalLength.set_column_width(c, column_width);
    }
    // A click on a data row enables Add.
    pgOptimalLength.on_click = [this] { pgOptimalLengthClick(); };
    pgOptimalLength.on_compare_cells = [this](int col, int row1, int row2) {
        return compare_results(col, row1, row2);
    };

    connect(&cbMaterialName, &QComboBox::currentIndexChanged, this,
            &Tf_FindOptimalSizeOfStock_window::cbMaterialNameChange);
    connect(&cbWidth, &QComboBox::currentIndexChanged, this, &Tf_FindOptimalSizeOfStock_window::cbWidthChange);
    for (QLineEdit* edit : {&eMinLengthRange, &eMaxLengthRange, &eStepLengthRange}) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            // A refusal belonged to the old text, so any edit clears the mark before the results
            // are cleared.
            if (refused_on_exit_ == edit) refused_on_exit_ = nullptr;
            eMinLengthRangeChange();
        });
        // The filter catches focus leaving a range edit so its value can be checked then.
        edit->installEventFilter(this);
    }
    connect(&bbStartFindOptimalLength, &QPushButton::clicked, this,
            &Tf_FindOptimalSizeOfStock_window::bbStartFindOptimalLengthClick);
    connect(&bbStopFindOptimalLength, &QPushButton::clicked, this,
            &Tf_FindOptimalSizeOfStock_window::bbStopFindOptimalLengthClick);
    connect(&bbAdd, &QPushButton::clicked, this, &Tf_FindOptimalSizeOfStock_window::bbAddClick);
    connect(&bbCancel, &QPushButton::clicked, this, &Tf_FindOptimalSizeOfStock_window::bbCancelClick);

    arrange();
    apply_texts();
    resize(620, 440);
}

Tf_FindOptimalSizeOfStock_window::~Tf_FindOptimalSizeOfStock_window() = default;

void Tf_FindOptimalSizeOfStock_window::arrange() {
    // The material combo spans columns 1 to 3 and the width combo columns 5 and 6; the three edit
    // columns share the spare width.
    auto* inputs = new QGridLayout;
    inputs->addWidget(&lMaterialName, 0, 0);
    inputs->addWidget(&cbMaterialName, 0, 1, 1, 3);
    inputs->addWidget(&lWidth, 0, 4);
    inputs->addWidget(&cbWidth, 0, 5, 1, 2);
    inputs->addWidget(&lMinLengthRange, 1, 0);
    inputs->addWidget(&eMinLengthRange, 1, 1);
    inputs->addWidget(&lMaxLengthRange, 1, 2);
    inputs->addWidget(&eMaxLengthRange, 1, 3);
    inputs->addWidget(&lStepLengthRange, 1, 4);
    inputs->addWidget(&eStepLengthRange, 1, 5);
    for (int c : {1, 3, 5})
        inputs->setColumnStretch(c, 1);

    auto* run = new QHBoxLayout;
    run->addWidget(&bbStartFindOptimalLength);
    run->addWidget(&bbStopFindOptimalLength);
    run->addWidget(&pbOptimalLength, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(&bbAdd);
    buttons->addWidget(&bbCancel);

    // The grid takes the vertical stretch, so resizing the window grows the result list.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addLayout(run);
    layout->addWidget(&pgOptimalLength, 1);
    layout->addLayout(buttons);
}

void Tf_FindOptimalSizeOfStock_window::apply_texts() {
    // The window title is the hint text, and the width combo is labelled with the height slot.
    setWindowTitle(slot_text(txt_find_optimal_size_hint));
    lMaterialName.setText(slot_text(txt_material));
    lWidth.setText(slot_text(txt_height));
    lMinLengthRange.setText(slot_text(txt_min));
    lMaxLengthRange.setText(slot_text(txt_max));
    lStepLengthRange.setText(slot_text(txt_step));
    // txt_append_stock may still hold another language's text when the selected language's loader
    // leaves it unset.
    bbAdd.setText(slot_text(txt_append_stock));
    bbAdd.setToolTip(slot_text(txt_append_selected_size));
    bbCancel.setText(slot_text(txt_cancel));
    // The percent columns reuse their base header plus " %", for example "Phế liệu %".
    const QString percent = QStringLiteral(" %");
    const QString headers[result_columns] = {
        slot_text(txt_length),
        slot_text(txt_quantity),
        slot_text(txt_utilization_of_parts) + percent,
        slot_text(txt_waste),
        slot_text(txt_waste) + percent,
    };
    for (int c = 0; c < result_columns; ++c)
        pgOptimalLength.set_cell_text(c, 0, headers[c]);
}

void Tf_FindOptimalSizeOfStock_window::add_material(const QString& name) {
    // The duplicate check is exact and case-sensitive. The blocker keeps the insertion from
    // calling cbMaterialNameChange.
    if (cbMaterialName.findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) return;
    const QSignalBlocker quiet(cbMaterialName);
    add_sorted_combo_item(cbMaterialName, name);
}

void Tf_FindOptimalSizeOfStock_window::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void Tf_FindOptimalSizeOfStock_window::FormShow() {
    // Runs on every showing: the texts of the current language, the first material, its widths and
    // default range, an empty result list, reset flags and the grid font.
    apply_texts();
    {
        // Blocked so that fill_widths, called just below, runs only once.
        const QSignalBlocker quiet(cbMaterialName);
        cbMaterialName.setCurrentIndex(cbMaterialName.count() > 0 ? 0 : -1);
    }
    fill_widths();
    pbOptimalLength.setMinimum(0);
    pbOptimalLength.setValue(0);
    clear_results();
    // Cleared so that a Stop or Cancel from an earlier showing cannot end the next search.
    stop_requested_ = false;
    close_after_search_ = false;
    refused_on_exit_ = nullptr;
    QFont font = pgOptimalLength.grid_font();
    record_to_font(font, grid_font_);
    // The header widths are measured with this font, so it is set first. With cell margins
    // totalling m, a header 100 pixels wide gets max(80, 116 + m).
    pgOptimalLength.set_grid_font(font);
    // The grid font may be larger than the window's: the headers get the room they need.
    for (int c = 0; c < result_columns; ++c)
        pgOptimalLength.set_column_width(
            c, std::max(column_width, pgOptimalLength.text_width(pgOptimalLength.cell_text(c, 0)) +
                                          t_grid::cell_margin_left + t_grid::cell_margin_right + 16));
    cbMaterialName.setFocus();
}

void Tf_FindOptimalSizeOfStock_window::clear_results() {
    // Only the header rows stay, and Add is disabled with nothing to take.
    pgOptimalLength.set_row_count(pgOptimalLength.fixed_rows());
    bbAdd.setEnabled(false);
}

void Tf_FindOptimalSizeOfStock_window::cbMaterialNameChange() {
    fill_widths();
}

void Tf_FindOptimalSizeOfStock_window::cbWidthChange() {
    set_default_range();
}

void Tf_FindOptimalSizeOfStock_window::eMinLengthRangeChange() {
    clear_results();
}

void Tf_FindOptimalSizeOfStock_window::fill_widths() {
    // Lists the distinct widths of the used parts of the chosen material, in the order they first
    // appear; widths_ holds the same values, index for index with the combo items.
    clear_results();
    {
        // Blocked so that clearing and refilling do not call cbWidthChange for each item;
        // set_default_range runs once at the end.
        const QSignalBlocker quiet(cbWidth);
        cbWidth.clear();
        widths_.clear();
        const QString material = cbMaterialName.currentText();
        QSet<QString> listed;
        for (const t_part_fractional_or_true_shape& part : engine_.parts.items) {
            if (!part.use_it || to_qstring(part.material) != material) continue;
            const QString text = fraction_to_text(part.width);
            // Duplicates are found by their text, whereas part_matches compares widths by value
            // with equals.
            if (listed.contains(text)) continue;
            listed.insert(text);
            cbWidth.addItem(text);
            widths_.push_back(part.width);
        }
        // With no matching parts, the index is -1; chosen_width then returns a default-constructed
        // value and part_matches fails for every part.
        cbWidth.setCurrentIndex(cbWidth.count() > 0 ? 0 : -1);
    }
    set_default_range();
}

fractional_double Tf_FindOptimalSizeOfStock_window::chosen_width() const {
    const int i = cbWidth.currentIndex();
    // An index of -1, or one past the end of widths_, gives a default-constructed value.
    return i >= 0 && static_cast<std::size_t>(i) < widths_.size() ? widths_[static_cast<std::size_t>(i)]
                                                                    : fractional_double();
}

bool Tf_FindOptimalSizeOfStock_window::part_matches(int32_t index) const {
    const t_part_fractional_or_true_shape& part = engine_.parts.items[static_cast<std::size_t>(index)];
    // A part matches when it is in use, a width is chosen, its material text equals the combo text
    // and its width equals the chosen one.
    return part.use_it && cbWidth.currentIndex() >= 0 && to_qstring(part.material) == cbMaterialName.currentText() &&
           part.width.equals(chosen_width());
}

void Tf_FindOptimalSizeOfStock_window::set_default_range() {
    clear_results();
    // The range starts at the longest matching part and ends one unit above it, with step 1: a
    // longest part of 2400 gives 2400, 2401 and 1. With no match, the default value is used.
    fractional_double longest;
    for (int32_t i = 0; i < engine_.parts.count(); ++i) {
        const fractional_double& length = engine_.parts.items[static_cast<std::size_t>(i)].length;
        if (part_matches(i) && length.to_double() > longest.to_double()) longest = length;
    }
    eMinLengthRange.setText(fraction_to_text(longest));
    eMaxLengthRange.setText(fraction_to_text(longest.add_int(1)));
    eStepLengthRange.setText(QStringLiteral("1"));
}

// --- the range edits ---------------------------------------------------------------------------------

bool Tf_FindOptimalSizeOfStock_window::check_range_value(const QString& text, bool quiet) {
    // Parsing comes first, then the positive check: "abc" fails the parse and "0" fails the check.
    // quiet hides the message, but the result is still false.
    fractional_double value;
    if (!text_to_fraction(text, value)) {
        if (!quiet) show_error(slot_text(txt_real_or_fraction_required), this);
        return false;
    }
    if (!value.greater_double(0.0)) {
        if (!quiet) show_error(slot_text(txt_value_positive), this);
        return false;
    }
    return true;
}

bool Tf_FindOptimalSizeOfStock_window::eventFilter(QObject* watched, QEvent* event) {
    // Only focus-out events from the three range edits are examined; every event still goes on to
    // QDialog.
    if (event->type() == QEvent::FocusOut) {
        for (QLineEdit* edit : {&eMinLengthRange, &eMaxLengthRange, &eStepLengthRange})
            if (watched == edit) range_edit_left(*edit, static_cast<const QFocusEvent&>(*event));
    }
    return QDialog::eventFilter(watched, event);
}

void Tf_FindOptimalSizeOfStock_window::range_edit_left(QLineEdit& edit, const QFocusEvent& event) {
    // Skipped while an exit check is already showing its message, during a search, and while the
    // window is hidden.
    if (checking_exit_ || searching_ || !isVisible()) return;
    // Another window taking the focus (a message, a menu) does not leave the edit.
    const Qt::FocusReason reason = event.reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return;
    // Cancel closes the window whatever the edit holds.
    QWidget* next = QApplication::focusWidget();
    // Focus going nowhere, to Cancel, or outside this window does not trigger the check.
    if (next == nullptr || next == &bbCancel || !isAncestorOf(next)) return;
    eMinLengthRangeExit(edit);
}

void Tf_FindOptimalSizeOfStock_window::eMinLengthRangeExit(QLineEdit& edit) {
    // The flag guards against re-entry while the error message from the check holds the focus.
    checking_exit_ = true;
    const bool valid = check_range_value(edit.text());
    checking_exit_ = false;
    if (valid) {
        if (refused_on_exit_ == &edit) refused_on_exit_ = nullptr;
        return;
    }
    // Marked so that check_range_edits does not show the same message again when Start was what
    // took the focus.
    refused_on_exit_ = &edit;
    edit.setFocus();
}

bool Tf_FindOptimalSizeOfStock_window::check_range_edits() {
    // A refusal shown as the edit was left for Start is not shown again.
    QLineEdit* const shown = std::exchange(refused_on_exit_, nullptr);
    for (QLineEdit* edit : {&eMinLengthRange, &eMaxLengthRange, &eStepLengthRange}) {
        // The edits are checked in the order min, max, step; only the edit refused last is checked
        // quietly. The first invalid edit takes the focus and ends the check.
        if (!check_range_value(edit->text(), edit == shown)) {
            edit->setFocus();
            return false;
        }
    }
    return true;
}

void Tf_FindOptimalSizeOfStock_window::read_range() {
    QLineEdit* const edits[] = {&eMinLengthRange, &eMaxLengthRange, &eStepLengthRange};
    // range_ holds min, max and step in that order; a text that fails to parse leaves a default
    // value, though check_range_edits has already passed all three.
    for (std::size_t i = 0; i < range_.size(); ++i) {
        range_[i] = fractional_double();
        text_to_fraction(edits[i]->text(), range_[i]);
    }
}

// --- the search --------------------------------------------------------------------------------------

bool Tf_FindOptimalSizeOfStock_window::check_job() {
    // These counts are passed to the report formatters.
    const int32_t parts = engine_.parts.count();
    const int32_t stock = engine_.stock.count();
    const int32_t extras = engine_.extra_components_of_parts.count();
    const char16_t separator = decimal_separator().unicode();

    double real = 0.0;
    fractional_double fraction;
    // Both searches cover the job's values and range_; when both kinds are found, the report names
    // the first real and the first fractional value.
    const bool has_real = engine_.find_real_value(range_, real);
    const bool has_fraction = engine_.find_fractional_value(range_, fraction);
    if (has_real && has_fraction) {
        show_error(to_qstring(format_mixed_numbers_report(engine_.first_real_index, real,
                                                          engine_.first_fractional_index, fraction, parts, stock,
                                                          extras, separator)),
                   this);
        return false;
    }
    if (has_fraction) {
        // The rounding setting is passed on as its index plus one; index 3, for example, gives 4.
        const int32_t power = engine_.technical_parameters.round_to_fractional_power_of_2_index + 1;
        fractional_double misfit;
        int32_t index = index_code_none;
        if (!engine_.check_fraction_rounding(range_, power, misfit, index)) {
            show_error(to_qstring(format_rounding_report(index, misfit, parts, stock, extras, power, separator)),
                       this);
            return false;
        }
    }

    // Every part and stock item, so the lengths tried fit the job's other sizes as a run would.
    t_integer_scale_values values(engine_.technical_parameters, integer_scale_kind_1d);
    for (const t_part_fractional_or_true_shape& part : engine_.parts.items)
        values.add_part(part.quantity, part.use_it, part.length, part.width, part.edge_band.thicknesses(),
                        part.grinding.values());
    for (const t_stock_fractional_or_true_shape& item : engine_.stock.items)
        values.add_stock(item.quantity, item.use_it, item.length, item.width, item.trim.values());
    // The range is added as well, so min, max and step are scaled the same way as the job's sizes.
    values.add_further(range_);
    t_integer_scale scale;
    // No scale found means some value is too large or has too many decimals for the integer scale.
    if (!find_integer_scale(values, scale)) {
        show_error(slot_text(txt_number_too_big), this);
        return false;
    }
    // scale_ multiplies every size handed to the optimiser; decimals_ is its decimal exponent,
    // used to show the lengths found.
    scale_ = scale.scale;
    decimals_ = scale.exponent;
    return true;
}

void Tf_FindOptimalSizeOfStock_window::bbStartFindOptimalLengthClick() {
    // Start stays disabled during a search; a click queued before that is dropped here.
    if (searching_) return;
    clear_results();
    // Reset before the checks, so an early return cannot leave an old stop request in place.
    stop_requested_ = false;
    if (!check_range_edits()) return;
    read_range();
    // A minimum equal to the maximum is accepted and tries a single length.
    if (range_[0].greater(range_[1])) {
        show_error(slot_text(txt_incorrect_value), this);
        eMaxLengthRange.setFocus();
        return;
    }
    if (!check_job()) return;
    run_search();
}

void Tf_FindOptimalSizeOfStock_window::run_search() {
    const double min = range_[0].to_double();
    const double max = range_[1].to_double();
    const double step = range_[2].to_double();
    pbOptimalLength.setMinimum(0);
    pbOptimalLength.setValue(0);
    // The progress maximum is the number of steps plus one: min 2400, max 2410 and step 2 give 5 +
    // 1 = 6. Quotients of 2^30 or more use a fixed maximum instead. Rows come only from the first
    // length that fits every piece, so the bar can stop below its maximum.
    const double lengths = (max - min) / step;
    pbOptimalLength.setMaximum(lengths < 1073741824.0 ? static_cast<int>(lengths) + 1 : 536870913);

    // Kept for the run and read again by get_selected_stock.
    width_ = chosen_width();

    // Summed in 64 bits: a file may hold a quantity of two billion, and one record per piece of
    // that would take more memory than the machine has.
    int64_t total = 0;
    // Only parts with a quantity above zero raise the longest length demanded.
    double longest_demanded = 0.0;
    std::vector<int32_t> matching;
    for (int32_t i = 0; i < engine_.parts.count(); ++i) {
        if (!part_matches(i)) continue;
        const t_part_fractional_or_true_shape& part = engine_.parts.items[static_cast<std::size_t>(i)];
        matching.push_back(i);
        total += part.quantity;
        if (part.quantity > 0) longest_demanded = std::max(longest_demanded, part.length.to_double());
    }
    // No pieces to place.
    if (total <= 0) {
        show_error(slot_text(txt_enter_one_piece), this);
        return;
    }
    // Too many pieces for one search.
    if (total > max_pieces_per_group) {
        show_error(slot_text(txt_job_too_large), this);
        return;
    }

    // While searching_ is set, Start, Add, grid clicks and the exit checks do nothing, and reject
    // only asks for a stop.
    searching_ = true;
    length_cut_short_ = false;
    bbStopFindOptimalLength.setEnabled(true);
    bbStartFindOptimalLength.setEnabled(false);
    set_inputs_enabled(false);
    {
        // The busy cursor lasts for the scope of this block, which contains the whole run.
        const t_busy_cursor busy;
        const t_parameters_1d_fractional& p = engine_.technical_parameters.parameters_1d;
        t_cut1d_interface& o = *optimizer_;
        // Cast after the limit check above.
        o.set_number_of_demand_pieces(static_cast<int32_t>(total));
        o.set_width(scaled(width_.to_double() * scale_));
        o.set_blade_width(scaled(p.cutter_thickness.to_double() * scale_));
        o.set_min_reused_waste(scaled(p.waste_greater_equal_to.to_double() * scale_));
        o.set_max_garbage_waste(scaled(p.waste_less_equal_to.to_double() * scale_));
        o.set_max_pieces_per_bar(p.max_pieces_per_bar);
        o.set_optimization_level(p.optimization_level);

        // The first length tried lies on the user's grid min + k * step and fits every piece.
        const int64_t step_s = std::max<int64_t>(scaled(step * scale_), 1);
        // For example, with min 2400, step 50, a longest piece of 2475 and scale 1: floor(75 / 50)
        // = 1 gives 2450, and the loop then raises it to 2500.
        int64_t min_s = scaled(min * scale_);
        const double longest_s = longest_demanded * scale_;
        if (static_cast<double>(min_s) < longest_s) {
            min_s += static_cast<int64_t>(std::floor((longest_s - static_cast<double>(min_s)) /
                                                     static_cast<double>(step_s))) *
                     step_s;
            // Covers the case where floor leaves the length short of the longest piece.
            while (static_cast<double>(min_s) < longest_s)
                min_s += step_s;
        }
        // The maximum is never below the raised minimum, so at least one length is tried: min
        // 2400, max 2450 and a longest piece of 2475 try 2500 only.
        const int64_t max_s = std::max<int64_t>(scaled(max * scale_), min_s);

        fractional_long min_typed;
        fractional_long step_typed;
        // Lengths are shown as mixed numbers when the min or the step is typed with a non-zero
        // numerator, such as "2400 1/2" or "1/4"; the max is not consulted.
        fractional_display_ = text_to_fraction_long(eMinLengthRange.text(), min_typed) &&
                              text_to_fraction_long(eStepLengthRange.text(), step_typed) &&
                              (min_typed.numerator > 0 || step_typed.numerator > 0);

        o.set_stock_length_search(static_cast<int32_t>(min_s), static_cast<int32_t>(max_s),
                                  static_cast<int32_t>(step_s));

        // Each unit of quantity becomes one demand piece, with k running from 0 to total - 1 in
        // the order of matching. The part index i goes in as the id, so each piece leads back to
        // its part.
        int32_t k = 0;
        for (int32_t i : matching) {
            const t_part_fractional_or_true_shape& part = engine_.parts.items[static_cast<std::size_t>(i)];
            const int32_t length = scaled(part.length.to_double() * scale_);
            for (uint32_t unit = 0; unit < part.quantity; ++unit)
                o.set_demand_piece(k++, length, part.angle_1, part.angle_2, i);
        }

        // Rotation flags come from the material list; a material not found there allows all three
        // rotations.
        const int32_t material = materials_.find(to_w_string(trimmed_text(cbMaterialName.currentText())));
        const t_bar_type* listed = material >= 0 ? &materials_.items[static_cast<std::size_t>(material)] : nullptr;
        o.set_ox_rotation_allowed(listed ? listed->ox_rotation_allowed : 1);
        o.set_oy_rotation_allowed(listed ? listed->oy_rotation_allowed : 1);
        o.set_oz_rotation_allowed(listed ? listed->oz_rotation_allowed : 1);

        // Returns once the search ends; the callbacks run meanwhile and add the rows.
        o.start_optimization();
    }
    searching_ = false;
    set_inputs_enabled(true);
    // Add is enabled only when the search produced at least one row.
    bbAdd.setEnabled(pgOptimalLength.row_count() > pgOptimalLength.fixed_rows());
    bbStopFindOptimalLength.setEnabled(false);
    bbStartFindOptimalLength.setEnabled(true);
    // A Cancel or close asked for during the search takes effect here, after start_optimization
    // has returned.
    if (close_after_search_) {
        close_after_search_ = false;
        QDialog::reject();
    }
}

void Tf_FindOptimalSizeOfStock_window::set_inputs_enabled(bool enabled) {
    for (QWidget* input : {static_cast<QWidget*>(&cbMaterialName), static_cast<QWidget*>(&cbWidth),
                           static_cast<QWidget*>(&eMinLengthRange), static_cast<QWidget*>(&eMaxLengthRange),
                           static_cast<QWidget*>(&eStepLengthRange)})
        input->setEnabled(enabled);
}

// Lets queued clicks, Stop and Cancel among them, run while the optimiser works.
void Tf_FindOptimalSizeOfStock_window::on_progress(void* user) {
    static_cast<Tf_FindOptimalSizeOfStock_window*>(user)->let_events_run();
}

// Nothing is done here; run_search handles the end after start_optimization returns.
void Tf_FindOptimalSizeOfStock_window::on_finished(void*) {}

void Tf_FindOptimalSizeOfStock_window::on_heuristic_done(void* user) {
    static_cast<Tf_FindOptimalSizeOfStock_window*>(user)->let_events_run();
}

// Each finished length becomes one result row.
void Tf_FindOptimalSizeOfStock_window::on_stock_length_done(void* user) {
    static_cast<Tf_FindOptimalSizeOfStock_window*>(user)->add_result_row();
}

void Tf_FindOptimalSizeOfStock_window::let_events_run() {
    process_pending_events();
    // The stop goes to the optimiser only once per search; length_cut_short_ also makes
    // add_result_row drop the row of the length that was cut short.
    if (!stop_requested_ || length_cut_short_) return;
    // The optimiser answers at once; what it found of this length is no result of it.
    length_cut_short_ = true;
    optimizer_->stop_optimization();
}

void Tf_FindOptimalSizeOfStock_window::add_result_row() {
    // Stopped before it was done: the lengths before keep their rows, and the search ends.
    if (length_cut_short_) return;
    // The optimiser keeps the results of the length just finished, and they are read back here.
    const t_cut1d_interface& o = *optimizer_;
    t_grid& grid = pgOptimalLength;
    const int row = grid.append_row();
    // As the list's first row comes, it is the selected one, so Add has a row to take.
    if (grid.selection().top < grid.fixed_rows()) grid.set_current_cell(0, grid.fixed_rows());

    // The utilisation is the placed length over the demanded length, truncated: 10000 demanded and
    // 9000 placed give 90.000.
    double demanded = 0.0;
    double placed = 0.0;
    const int32_t pieces = o.get_number_of_demand_pieces();
    for (int32_t i = 0; i < pieces; ++i) {
        int32_t length = 0;
        int32_t id = 0;
        double angle1 = 0.0;
        double angle2 = 0.0;
        o.get_demand_piece(i, length, angle1, angle2, id);
        int32_t bar = -1;
        int32_t stock_index = -1;
        int32_t stock_id = -1;
        o.get_demand_piece_placement(i, bar, id, stock_index, stock_id);
        demanded += length;
        // A piece counts as placed when its bar index is 0 or more.
        if (bar >= 0) placed += length;
    }
    int32_t length = 0;
    int32_t stock_id = 0;
    // The length tried is the first repository piece; the number of bars times that length gives
    // the stock used.
    o.get_repository_piece_length(0, length, stock_id);
    const int32_t bars = o.get_number_of_bars();
    const double waste = o.get_total_waste();
    // Four bars of 6000 give 24000, so a waste of 1200 shows as 5.000 %.
    const double stock_used = static_cast<double>(bars) * length;

    // With decimals 1, for example, 24005 is shown as "2400 1/2".
    if (fractional_display_)
        grid.set_cell_text(col_length, row, fraction_to_text(mixed_number(length, decimals_)));
    else
        // To the scale's own decimals: exactly the length tried, which Add then takes.
        grid.set_cell_double(col_length, row, round_to_decimals(length / scale_, decimals_));
    grid.set_cell_int(col_bars, row, bars);
    grid.set_cell_double(col_used_percent, row, demanded > 0.0 ? truncated_percent(placed * 100.0 / demanded) : 0.0);
    // Waste is divided by scale_ to return to the user's units.
    grid.set_cell_double(col_waste, row, waste / scale_);
    grid.set_cell_double(col_waste_percent, row,
                         stock_used > 0.0 ? truncated_percent(waste * 100.0 / stock_used) : 0.0);

    // The bar advances one step per length finished.
    pbOptimalLength.setValue(pbOptimalLength.value() + 1);
    // Events run here so that a Stop click can arrive before the next length is tried.
    process_pending_events();
    // A stop asked for as this row came ends the search here, before another length is tried.
    if (stop_requested_) optimizer_->stop_optimization();
}

// When either length cell holds text (a mixed number), both are compared by their numeric value;
// every other case uses the grid's default comparison.
int Tf_FindOptimalSizeOfStock_window::compare_results(int col, int row1, int row2) const {
    const t_grid& grid = pgOptimalLength;
    // Mixed numbers are texts; they sort by their value.
    if (col == col_length && (std::holds_alternative<QString>(grid.cell(col, row1)) ||
                              std::holds_alternative<QString>(grid.cell(col, row2))))
        return compare_numeric_cells(grid.cell_text(col, row1), grid.cell_text(col, row2));
    return grid.default_compare(col, row1, row2);
}

// --- the other handlers ------------------------------------------------------------------------------

void Tf_FindOptimalSizeOfStock_window::pgOptimalLengthClick() {
    // Clicks are ignored during a search; afterwards, selecting a data row enables Add.
    if (searching_) return;
    if (pgOptimalLength.selection().top >= pgOptimalLength.fixed_rows()) bbAdd.setEnabled(true);
}

void Tf_FindOptimalSizeOfStock_window::bbStopFindOptimalLengthClick() {
    // Stop disables itself at once; the request takes effect at the next callback.
    bbStopFindOptimalLength.setEnabled(false);
    stop_requested_ = true;
}

void Tf_FindOptimalSizeOfStock_window::bbAddClick() {
    if (searching_) return;
    // The caller reads the chosen row afterwards through get_selected_stock.
    done(mr_ok);
}

void Tf_FindOptimalSizeOfStock_window::bbCancelClick() {
    reject();
}

void Tf_FindOptimalSizeOfStock_window::reject() {
    // During a search, closing asks for a stop and leaves the actual close to run_search, after
    // start_optimization returns.
    if (searching_) {
        stop_requested_ = true;
        close_after_search_ = true;
        return;
    }
    QDialog::reject();
}

bool Tf_FindOptimalSizeOfStock_window::get_selected_stock(t_stock_fractional_or_true_shape& item) const {
    const t_grid& grid = pgOptimalLength;
    // The top row of the selection is used; with a header row or no row selected, nothing is
    // returned.
    const int row = grid.selection().top;
    if (row < grid.fixed_rows() || row >= grid.row_count()) return false;
    const t_grid_value& length = grid.cell(col_length, row);
    // Decimal lengths are stored as doubles, and mixed numbers as text that is parsed back.
    if (std::holds_alternative<double>(length))
        item.length.assign_double(std::get<double>(length));
    else
        item.length = fraction_from_text(grid.cell_text(col_length, row));
    item.width = width_;
    int64_t bars = 0;
    grid.cell_to_int(col_bars, row, bars);
    // The bars count becomes the quantity, with a negative value clamped to 0.
    item.quantity = static_cast<uint32_t>(std::max<int64_t>(bars, 0));
    // The material is the combo text as it stands, and the item is marked as in use.
    item.material = to_w_string(cbMaterialName.currentText());
    item.use_it = 1;
    return true;
}
