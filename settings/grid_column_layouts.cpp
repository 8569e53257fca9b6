/*
 * Fills column sets from short tables of member pointers: place writes each named column's grid
 * position and show writes its visibility, and any column a list does not name is left as it was.
 * init_grid_columns gives a position to every column of the five sets, with out for the columns no
 * grid shows, and rebuilds both import orders. set_default_column_visibility and
 * force_column_visibility only touch visibility, so they rely on the positions already set. The
 * pieces layout is shared through init_pieces_grid_columns and show_pieces_table, so the pieces
 * table of one pattern gets the same positions and visibility.
 */
#include "settings/grid_column_layouts.h"

#include <initializer_list>

#include "settings/columns_settings.h"

namespace {

// What an operation does to one column: its grid column, or its visibility.
template <class Set>
struct t_placed {
    // Pointer to one t_column_info member of the set, so one template serves every column set
    // type.
    t_column_info Set::*column;
    // Grid column counted from 0; out keeps the column out of every grid.
    int32_t index;
};

template <class Set>
struct t_shown {
    t_column_info Set::*column;
    bool visible;
};

// Entries apply in list order, so a column named twice ends with its last index; an empty list
// changes nothing.
template <class Set>
void place(Set& set, std::initializer_list<t_placed<Set>> columns) {
    for (const t_placed<Set>& c : columns)
        (set.*c.column).index = c.index;
}

// Same rule as place: in list order, the last entry for a column wins.
template <class Set>
void show(Set& set, std::initializer_list<t_shown<Set>> columns) {
    for (const t_shown<Set>& c : columns)
        (set.*c.column).visible = c.visible;
}

using P = t_columns_parts;
using S = t_columns_stock;
using R = t_columns_results_1d;
using W = t_columns_waste_1d;
using C = t_columns_pieces_1d;

// piece_1d_column_text returns an empty cell for any negative position, so a column at -1 never
// supplies a piece table cell.
constexpr int32_t out = -1;  // not in the grid
constexpr bool shown = true;
constexpr bool hidden = false;

// Shows exactly the eleven columns that init_pieces_grid_columns places at 0 to 10; the nine
// columns placed out keep their visibility.
void show_pieces_table(C& pieces) {
    show<C>(pieces, {{&C::index, shown},
                     {&C::length, shown},
                     {&C::height, shown},
                     {&C::start_bottom, shown},
                     {&C::start_top, shown},
                     {&C::end_bottom, shown},
                     {&C::end_top, shown},
                     {&C::angle1, shown},
                     {&C::angle2, shown},
                     {&C::label, shown},
                     {&C::customer, shown}});
}

// The columns of sheet and any-shape parts, which no grid of this program shows.
void hide_sheet_part_columns(P& parts) {
    // Twelve columns; rotation_step and color are not among them, so set_default_column_visibility
    // hides color on its own and rotation_step keeps its visibility.
    show<P>(parts, {{&P::shape, hidden},
                    {&P::edge_band_top, hidden},
                    {&P::edge_band_left, hidden},
                    {&P::edge_band_bottom, hidden},
                    {&P::edge_band_right, hidden},
                    {&P::grinding_top, hidden},
                    {&P::grinding_left, hidden},
                    {&P::grinding_bottom, hidden},
                    {&P::grinding_right, hidden},
                    {&P::allow_mirror, hidden},
                    {&P::grain, hidden},
                    {&P::allow_rotation, hidden}});
}

}  // namespace

void init_pieces_grid_columns(t_columns_pieces_1d& pieces) {
    // Eleven columns fill 0 to 10 with no gap and no shared position, so a grid of eleven columns
    // covers every placed one; the other nine are out.
    place<C>(pieces, {{&C::index, 0},
                      {&C::length, 1},
                      {&C::height, 2},
                      {&C::start_bottom, 3},
                      {&C::start_top, 4},
                      {&C::end_bottom, 5},
                      {&C::end_top, 6},
                      {&C::angle1, 7},
                      {&C::angle2, 8},
                      {&C::label, 9},
                      {&C::customer, 10},
                      {&C::grinding_left, out},
                      {&C::grinding_right, out},
                      {&C::color, out},
                      {&C::ox_rotated, out},
                      {&C::oy_rotated, out},
                      {&C::oz_rotated, out},
                      {&C::price, out},
                      {&C::mass, out},
                      {&C::area, out}});
}

// Rebuilds every position and both import orders from scratch, so a repeat call restores the whole
// layout; visibility is not touched.
void init_grid_columns(t_columns_settings& columns) {
    // The row number and the row's check box share grid column 0.
    place<P>(columns.parts, {{&P::index, 0},
                             {&P::use_it, 0},
                             {&P::length, 1},
                             {&P::quantity, 2},
                             {&P::width, 3},
                             {&P::material, 4},
                             {&P::label, 5},
                             {&P::a1, 6},
                             {&P::a2, 7},
                             {&P::customer, 8},
                             {&P::shape, out},
                             {&P::edge_band_top, out},
                             {&P::edge_band_left, out},
                             {&P::edge_band_bottom, out},
                             {&P::edge_band_right, out},
                             {&P::grinding_top, out},
                             {&P::grinding_left, out},
                             {&P::grinding_bottom, out},
                             {&P::grinding_right, out},
                             {&P::rotation_step, out},
                             {&P::allow_mirror, out},
                             {&P::grain, out},
                             {&P::allow_rotation, out},
                             {&P::color, out}});
    // Stock also shares column 0 between row number and check box, so its grid runs 0 to 9; price
    // here sits before label, and the seven shape, trim, grain and date columns are out.
    place<S>(columns.stock, {{&S::index, 0},
                             {&S::use_it, 0},
                             {&S::length, 1},
                             {&S::quantity, 2},
                             {&S::width, 3},
                             {&S::material, 4},
                             {&S::price, 5},
                             {&S::label, 6},
                             {&S::priority, 7},
                             {&S::a1, 8},
                             {&S::a2, 9},
                             {&S::shape, out},
                             {&S::trim_top, out},
                             {&S::trim_left, out},
                             {&S::trim_bottom, out},
                             {&S::trim_right, out},
                             {&S::grain, out},
                             {&S::date, out}});
    // Results have no check box: index alone takes 0, the drawing takes 1, and the pieces list
    // ends the row at 12; no results column is out.
    place<R>(columns.results_1d, {{&R::index, 0},
                                  {&R::image, 1},
                                  {&R::length, 2},
                                  {&R::quantity, 3},
                                  {&R::width, 4},
                                  {&R::material, 5},
                                  {&R::label, 6},
                                  {&R::waste, 7},
                                  {&R::waste_percent, 8},
                                  {&R::price, 9},
                                  {&R::mass, 10},
                                  {&R::area, 11},
                                  {&R::pieces, 12}});
    // Leftovers fill 0 to 5; angles, label, mass and area are out.
    place<W>(columns.waste_1d, {{&W::index, 0},
                                {&W::length, 1},
                                {&W::quantity, 2},
                                {&W::height, 3},
                                {&W::material, 4},
                                {&W::price, 5},
                                {&W::angle1, out},
                                {&W::angle2, out},
                                {&W::label, out},
                                {&W::mass, out},
                                {&W::area, out}});
    // The same positions init_pieces_grid_columns gives the pieces table of a single pattern.
    init_pieces_grid_columns(columns.pieces_1d);

    // Cleared first so a repeat call does not append a second run. Kinds go from
    // import_row_check_box (0) to parts_import_customer (8): nine entries, entry k holding kind k.
    columns.import_parts_order.clear();
    for (int32_t kind = import_row_check_box; kind <= parts_import_customer; ++kind)
        columns.import_parts_order.push_back(kind);
    // Stock runs from 0 to stock_import_priority (7): eight entries.
    columns.import_stock_order.clear();
    for (int32_t kind = import_row_check_box; kind <= stock_import_priority; ++kind)
        columns.import_stock_order.push_back(kind);
}

// Only visibility changes; the positions set by init_grid_columns stay.
void set_default_column_visibility(t_columns_settings& columns) {
    // Parts quantity, material, label and rotation_step are not named and keep their visibility.
    show<P>(columns.parts, {{&P::index, shown},
                            {&P::use_it, shown},
                            {&P::length, shown},
                            {&P::width, shown},
                            {&P::a1, shown},
                            {&P::a2, shown},
                            {&P::customer, shown}});
    // Runs after the shown list, so a column in both lists would end hidden; the two lists here do
    // not overlap.
    hide_sheet_part_columns(columns.parts);
    columns.parts.color.visible = false;
    // trim_top, trim_bottom and trim_right are not named, unlike trim_left, so here they keep
    // their visibility; force_column_visibility hides all four trims.
    show<S>(columns.stock, {{&S::index, shown},
                            {&S::use_it, shown},
                            {&S::length, shown},
                            {&S::width, shown},
                            {&S::priority, hidden},
                            {&S::a1, hidden},
                            {&S::a2, hidden},
                            {&S::shape, hidden},
                            {&S::trim_left, hidden}});
    // Results index, length, quantity, width, material and waste are not named and keep their
    // visibility.
    show<R>(columns.results_1d, {{&R::image, hidden},
                                 {&R::label, hidden},
                                 {&R::waste_percent, hidden},
                                 {&R::price, hidden},
                                 {&R::mass, hidden},
                                 {&R::area, hidden},
                                 {&R::pieces, shown}});
    show<W>(columns.waste_1d, {{&W::angle1, hidden}, {&W::angle2, hidden}});
    // Every placed pieces column ends shown.
    show_pieces_table(columns.pieces_1d);
}

// Overrides only the columns it names; every other column keeps the visibility the settings file
// gave it.
void force_column_visibility(t_columns_settings& columns) {
    show<P>(columns.parts, {{&P::length, shown}, {&P::width, shown}});
    hide_sheet_part_columns(columns.parts);
    show<S>(columns.stock, {{&S::length, shown},
                            {&S::width, shown},
                            {&S::a1, hidden},
                            {&S::a2, hidden},
                            {&S::shape, hidden},
                            {&S::trim_top, hidden},
                            {&S::trim_left, hidden},
                            {&S::trim_bottom, hidden},
                            {&S::trim_right, hidden}});
    // Only these four results columns are forced shown; image, label, waste and the price, mass
    // and area columns keep the file's choice.
    show<R>(columns.results_1d,
            {{&R::index, shown}, {&R::length, shown}, {&R::quantity, shown}, {&R::pieces, shown}});
    show<W>(columns.waste_1d, {{&W::angle1, hidden}, {&W::angle2, hidden}});
    // Shows every placed pieces column again, so no settings file can narrow the pieces table.
    show_pieces_table(columns.pieces_1d);
}
