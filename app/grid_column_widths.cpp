#include "app/grid_column_widths.h"

#include "platform/font_record.h"
#include "platform/grid.h"
#include "platform/text_bridge.h"
#include "settings/settings_ui.h"
#include "texts/text_slots.h"

#include <QFont>
#include <QFontMetrics>

#include <initializer_list>

namespace {

constexpr int cell_margins = t_grid::cell_margin_left + t_grid::cell_margin_right;

class t_measure {
public:
    explicit t_measure(const QFont& font) : metrics_(font) {}
    int text(const QString& s) const { return metrics_.horizontalAdvance(s); }
    int text(const my_w_string& s) const { return text(to_qstring(s)); }
    // k digits' room in a row-number column (a capital A is wider than any digit).
    int letters(int k) const { return k * text(QStringLiteral("A")); }

private:
    QFontMetrics metrics_;
};

// Each listed column as wide as its caption, found by the column's own grid column, with the
// cell margins and a pixel to spare. caption(set, grid column) gives the set's header text.
template <class Set, class Caption>
void fit_captions(const t_measure& m, Set& set, std::initializer_list<t_column_info Set::*> columns,
                  Caption caption) {
    for (t_column_info Set::*c : columns) {
        t_column_info& column = set.*c;
        column.width = m.text(caption(set, column.index)) + cell_margins + 1;
    }
}

// The main grids' captions are the short ones.
const auto short_caption = [](const auto& set, int32_t column) { return set.header_text(column, true); };
const auto caption = [](const auto& set, int32_t column) { return set.header_text(column); };

}  // namespace

void compute_grid_column_widths(t_settings_UI& settings, const t_grid& parts_grid) {
    QFont font = parts_grid.grid_font();
    record_to_font(font, settings.font_grid);
    const t_measure m(font);
    t_columns_settings& c = settings.columns;

    using S = t_columns_stock;
    c.stock.index.width = m.letters(4) + cell_margins + 1;
    fit_captions<S>(m, c.stock,
                    {&S::length, &S::width, &S::quantity, &S::label, &S::material, &S::priority, &S::price,
                     &S::a1, &S::a2},
                    short_caption);

    using P = t_columns_parts;
    c.parts.index.width = m.letters(4) + cell_margins + 1;
    fit_captions<P>(
        m, c.parts,
        {&P::length, &P::width, &P::quantity, &P::label, &P::material, &P::customer, &P::a1, &P::a2},
        short_caption);

    using R = t_columns_results_1d;
    c.results_1d.index.width = m.letters(3) + cell_margins + 1;
    fit_captions<R>(m, c.results_1d,
                    {&R::length, &R::width, &R::material, &R::quantity, &R::label, &R::waste,
                     &R::waste_percent, &R::price, &R::mass, &R::area},
                    caption);
    c.results_1d.pieces.width = m.letters(100);  // the pattern drawing, no margins

    // A bar's second size is its height: the 1D grids caption that column so, not by the set's
    // name for it.
    const int height_width = m.text(utf8_to_qstring(txt_height)) + cell_margins + 1;
    for (t_column_info* column : {&c.parts.width, &c.stock.width, &c.results_1d.width})
        column->width = height_width;

    // The used parts and stock grids are laid out elsewhere; their sets stand out of any grid, so
    // each column measures the caption of a column not in the grid.
    c.utilized_parts_1d.index.width = m.letters(3) + cell_margins + 1;
    fit_captions<P>(
        m, c.utilized_parts_1d,
        {&P::length, &P::width, &P::quantity, &P::label, &P::material, &P::customer, &P::a1, &P::a2},
        short_caption);
    c.utilized_stock_1d.index.width = m.letters(3) + cell_margins + 1;
    fit_captions<S>(m, c.utilized_stock_1d,
                    {&S::length, &S::width, &S::quantity, &S::label, &S::material, &S::priority, &S::price},
                    short_caption);

    using W = t_columns_waste_1d;
    c.waste_1d.index.width = m.letters(3) + cell_margins;
    fit_captions<W>(m, c.waste_1d, {&W::length, &W::height, &W::quantity, &W::material, &W::label, &W::price},
                    caption);

    using M = t_columns_materials_stats_1d;
    c.materials_stats_1d.index.width = m.letters(3) + cell_margins;
    fit_captions<M>(m, c.materials_stats_1d,
                    {&M::material, &M::height, &M::size_of_parts, &M::size_of_parts_percent,
                     &M::size_of_stock, &M::reused_waste, &M::reused_waste_percent, &M::garbage_waste,
                     &M::garbage_waste_percent, &M::price_of_parts, &M::price_of_stock, &M::count_parts},
                    caption);

    using C = t_columns_pieces_1d;
    c.pieces_1d.index.width = m.letters(3) + cell_margins + 1;
    fit_captions<C>(m, c.pieces_1d,
                    {&C::length, &C::height, &C::start_bottom, &C::start_top, &C::end_bottom, &C::end_top,
                     &C::label, &C::customer, &C::angle1, &C::angle2},
                    caption);

    // The materials grid: bare caption widths, the name with room for its picture.
    using B = t_columns_bars;
    for (t_column_info B::*col :
         {&B::name, &B::ox, &B::oy, &B::oz, &B::label, &B::mass, &B::area, &B::picture})
        (c.bars.*col).width = m.text(c.bars.header_text((c.bars.*col).index));
    c.bars.name.width += 32;
}
