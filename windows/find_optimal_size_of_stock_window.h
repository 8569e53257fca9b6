#pragma once

#include "foundation/fractional.h"
#include "platform/grid.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QFocusEvent;
class t_bars_type_array;
class t_cut1d_interface;
class t_cutting_engine;
class t_stock_fractional_or_true_shape;
struct t_cad_font;

// Finds the stock length that cuts the demanded pieces of one material and profile height with
// the least waste: the user gives a range of lengths, the window lets its own 1D optimiser try
// each length of it and lists one row per length. Add ends the window with OK, and the caller
// appends a stock item of the selected row (get_selected_stock).
//
// The engine only lends its job: its parts, stock and technical parameters, and its checks of
// the notation. It is never run from here and its results stay as they are.
//
// The search runs inside the Start handler; events are let through at every progress call of the
// optimiser, so Stop and Cancel are seen while a length is tried. A length that Stop cuts short
// gives no row (the rows of the lengths before it stay) and no further length is tried. During a
// search Start, Add and every input stay disabled, and a close request (Cancel, Escape, the title
// bar) stops the search and closes the window with Cancel once the search has returned.
class Tf_FindOptimalSizeOfStock_window final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_FindOptimalSizeOfStock_window)

public:
    // The engine, the materials list (for the rotations) and the grid font (read at every show)
    // must outlive the window.
    Tf_FindOptimalSizeOfStock_window(t_cutting_engine& engine, const t_bars_type_array& materials,
                                     const t_cad_font& grid_font, QWidget* parent = nullptr);
    ~Tf_FindOptimalSizeOfStock_window() override;

    QLabel lMaterialName;
    QComboBox cbMaterialName;
    QLabel lWidth;
    QComboBox cbWidth;
    QLabel lMinLengthRange;
    QLineEdit eMinLengthRange;
    QLabel lMaxLengthRange;
    QLineEdit eMaxLengthRange;
    QLabel lStepLengthRange;
    QLineEdit eStepLengthRange;
    QPushButton bbStartFindOptimalLength;
    QPushButton bbStopFindOptimalLength;
    QProgressBar pbOptimalLength;
    t_grid pgOptimalLength;
    QPushButton bbAdd;
    QPushButton bbCancel;

    // The caller fills the material box before showing the window: a name goes to its sorted
    // place (letter case aside) unless the box holds it already as written. The search matches
    // parts by the exact name, so "Steel" and "steel" are two materials.
    void add_material(const QString& name);

    // Texts of the current language, the first material, its heights and default range, an empty
    // result grid; runs as the window shows.
    void FormShow();
    void apply_texts();
    void cbMaterialNameChange();
    void cbWidthChange();
    // A range edit changed: the rows shown no longer belong to the inputs.
    void eMinLengthRangeChange();
    // A range edit is left: its own check; on failure the edit takes the focus back.
    void eMinLengthRangeExit(QLineEdit& edit);
    void pgOptimalLengthClick();
    void bbStartFindOptimalLengthClick();
    void bbStopFindOptimalLengthClick();
    void bbAddClick();
    void bbCancelClick();

    // The heights of the chosen material's enabled parts, then the default range.
    void fill_widths();
    // Min: the longest matching piece, Max: one more, Step: 1.
    void set_default_range();

    // After the window ended with OK: a stock item of the selected row (length, bars as the
    // quantity, the height of the last Start, the material, enabled); the item's other fields
    // stay as they are. False, and nothing changes, when no result row is selected.
    bool get_selected_stock(t_stock_fractional_or_true_shape& item) const;

    // The optimiser as the last search left it: its demand pieces and parameters.
    const t_cut1d_interface& optimizer() const { return *optimizer_; }
    bool is_searching() const { return searching_; }

    // The optimiser's callbacks; user is the window.
    static void on_progress(void* user);
    static void on_finished(void* user);
    static void on_heuristic_done(void* user);
    static void on_stock_length_done(void* user);

    // Cancel, Escape and the title bar: at once when idle, else after the search.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();
    void clear_results();
    // Shows the refusal of a range text unless quiet; true when the text is a length above zero.
    bool check_range_value(const QString& text, bool quiet = false);
    bool check_range_edits();
    void read_range();
    // The job checks of Start before anything is given to the optimiser.
    bool check_job();
    bool part_matches(int32_t index) const;
    fractional_double chosen_width() const;
    void set_inputs_enabled(bool enabled);
    void run_search();
    // At the optimiser's progress calls: events run, and a stop asked for there ends the search.
    void let_events_run();
    void add_result_row();
    void range_edit_left(QLineEdit& edit, const QFocusEvent& event);
    int compare_results(int col, int row1, int row2) const;

    t_cutting_engine& engine_;
    const t_bars_type_array& materials_;
    const t_cad_font& grid_font_;
    std::unique_ptr<t_cut1d_interface> optimizer_;

    // Min, max and step as read at Start.
    std::array<fractional_double, 3> range_;
    // The power of ten the job's lengths are multiplied by for the optimiser, and its exponent.
    double scale_ = 1.0;
    int32_t decimals_ = 0;
    bool stop_requested_ = false;
    // The length column shows mixed numbers.
    bool fractional_display_ = false;
    // The height of the last Start, as its item of the Height box carried it.
    fractional_double width_;
    // The value of each item of the Height box, by index.
    std::vector<fractional_double> widths_;

    bool searching_ = false;
    bool close_after_search_ = false;
    // The optimiser was stopped while it tried a length, which then gives no row.
    bool length_cut_short_ = false;
    // A range edit whose refusal was shown as it was left; Start does not show it a second time.
    QLineEdit* refused_on_exit_ = nullptr;
    bool checking_exit_ = false;
};
