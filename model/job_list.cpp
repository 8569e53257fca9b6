/*
 * Implements the operations that part lists and stock lists share, plus an adder for filling a
 * list with many records. Each operation that changes the list first checks the run hold and marks
 * the list unsaved. Appending, merging and reading set each id to the record's index.
 * t_job_list_adder keeps an index keyed by label, material and whole length beside the list, which
 * stays right only while records enter through it. The templates are instantiated at the end for
 * the part and stock record types only.
 */
#include "model/job_list.h"

#include <clocale>
#include <cmath>
#include <utility>

#include <pugixml.hpp>

#include "foundation/c_locale.h"
#include "model/parts.h"
#include "model/stock.h"
#include "foundation/xml_file.h"

template <class R>
bool t_job_list<R>::assign(const t_job_list& other) {
    if (held_by_run()) return false;
    // A self-assignment copies nothing but still marks the list unsaved.
    if (this != &other) items = other.items;
    saved = 0;
    return true;
}

template <class R>
bool t_job_list<R>::clear() {
    if (held_by_run()) return false;
    if (!items.empty()) saved = 0;
    items.clear();
    return true;
}

template <class R>
int32_t t_job_list<R>::add_quantity(const R& r, uint32_t n) {
    if (held_by_run()) return -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].equals(r)) return add_to(static_cast<int32_t>(i), n);
    return append_with_quantity(r, n);
}

template <class R>
int32_t t_job_list<R>::add_to(int32_t i, uint32_t n) {
    saved = 0;
    R& item = items[static_cast<std::size_t>(i)];
    // i must be a valid index. The sum saturates: 4294967290 plus 10 gives 4294967295.
    item.quantity = held_quantity_sum(item.quantity, n);
    return i;
}

template <class R>
int32_t t_job_list<R>::append_with_quantity(R r, uint32_t n) {
    saved = 0;
    items.push_back(std::move(r));
    R& added = items.back();
    // n replaces the quantity r carried; it is not added to it.
    added.quantity = n;
    added.id = count() - 1;
    return added.id;
}

namespace {

// Lengths within the tolerance of equals have whole parts at most 1 apart, so a record is filed
// under its whole length and looked for under the whole lengths next to it too. A length that is
// no finite number equals nothing; it only needs a key.
int64_t whole_length(const fractional_double& length) {
    constexpr double bound = 4.0e18;
    const double x = std::floor(length.to_double());
    // Casting a double beyond the int64 range is undefined, so larger magnitudes, and NaN, which
    // fails both comparisons, all get key 0. Example: 2.9999999 and 3.0 give 2 and 3.
    return x > -bound && x < bound ? static_cast<int64_t>(x) : 0;
}

template <class R>
t_index_key texts_of(const R& r) {
    return t_index_key().add(r.label.c_str()).add(r.material.c_str());
}

uint64_t key_of(t_index_key texts, int64_t whole) {
    // texts comes by value, so adding the whole length leaves the caller's copy ready for the next
    // neighbouring key.
    return texts.add(static_cast<uint64_t>(whole)).value();
}

}  // namespace

template <class R>
t_job_list_adder<R>::t_job_list_adder(t_job_list<R>& list) : list_(list) {
    for (int32_t i = 0; i < list_.count(); ++i) {
        const R& r = list_.items[static_cast<std::size_t>(i)];
        // Each record is filed under its own whole length only; lookups cover the neighbouring
        // lengths.
        index_.add(key_of(texts_of(r), whole_length(r.length)), i);
    }
}

template <class R>
int32_t t_job_list_adder<R>::add_quantity(R r, uint32_t n) {
    if (list_.held_by_run()) return -1;
    const t_index_key texts = texts_of(r);
    const int64_t whole = whole_length(r.length);
    int32_t first = -1;
    for (int64_t w = whole - 1; w <= whole + 1; ++w) {
        const int32_t* found = index_.find(
            key_of(texts, w), [&](int32_t i) { return list_.items[static_cast<std::size_t>(i)].equals(r); });
        // The lowest index over the three keys is kept, to match the first-match rule of the
        // list's own add_quantity.
        if (found && (first < 0 || *found < first)) first = *found;
    }
    if (first >= 0) return list_.add_to(first, n);
    const int32_t added = list_.append_with_quantity(std::move(r), n);
    // Filed after appending, under the new record's own whole length, so later equal records find
    // it.
    index_.add(key_of(texts, whole), added);
    return added;
}

template <class R>
bool t_job_list<R>::group_identical() {
    if (held_by_run()) return false;
    bool merged = false;
    // Walking i backwards merges each later copy into the earliest one. Example: A, B, A, A: at i
    // = 2 the last A joins the third; at i = 0 that A, now holding both quantities, joins the
    // first, leaving A, B.
    for (int32_t i = count() - 2; i >= 0; --i) {
        std::size_t j = static_cast<std::size_t>(i) + 1;
        // j stays put after an erase, because the next record has moved into its place.
        while (j < items.size()) {
            if (items[static_cast<std::size_t>(i)].equals(items[j])) {
                R& kept = items[static_cast<std::size_t>(i)];
                kept.quantity = held_quantity_sum(kept.quantity, items[j].quantity);
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            } else {
                ++j;
            }
        }
    }
    // Without a merge, ids and saved stay as they were.
    if (!merged) return false;
    for (int32_t i = 0; i < count(); ++i)
        items[static_cast<std::size_t>(i)].id = i;
    saved = 0;
    return true;
}

template <class R>
bool t_job_list<R>::append(const t_job_list& other) {
    if (held_by_run()) return false;
    if (other.items.empty()) return true;
    // A copy first: appending a list to itself must not read what it appends.
    const std::vector<R> added = other.items;
    for (const R& r : added) {
        items.push_back(r);
        items.back().id = count() - 1;
    }
    saved = 0;
    return true;
}

template <class R>
int32_t t_job_list<R>::count_pieces() const {
    return count_used_where([](const R&) { return true; });
}

template <class R>
int32_t t_job_list<R>::count_pieces_1d() const {
    return count_used_where([](const R& r) { return r.is_linear(); });
}

template <class R>
bool t_job_list<R>::has_true_shape_of_material(const my_w_string& material) const {
    for (const R& r : items)
        if (r.use_it && r.material.equals(material) && r.is_true_shape()) return true;
    return false;
}

template <class R>
bool t_job_list<R>::convert_kind(int8_t k) {
    if (held_by_run()) return false;
    for (R& r : items)
        if (r.kind != k && r.may_take_kind(k)) r.kind = k;
    return true;
}

template <class R>
void t_job_list<R>::write_xml(pugi::xml_node element) const {
    for (const R& r : items)
        r.write_xml(element.append_child("row"));
}

template <class R>
bool t_job_list<R>::read_xml(pugi::xml_node element) {
    if (!clear()) return false;
    // The rows present size the list, whatever a file might claim.
    std::size_t rows = 0;
    for (pugi::xml_node row = element.child("row"); row; row = row.next_sibling("row"))
        ++rows;
    items.resize(rows);
    std::size_t i = 0;
    for (pugi::xml_node row = element.child("row"); row; row = row.next_sibling("row"), ++i) {
        // resize default-constructs each slot, which is then filled from its row.
        items[i].read_xml(row);
        items[i].id = static_cast<int32_t>(i);
    }
    return true;
}

template <class R>
t_file_result t_job_list<R>::save_section_file(const std::string& path, const char* section) const {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("data").append_child(section);
    // Numbers are written with the C locale's decimal point, so the text does not depend on the
    // user's locale; afterwards the numeric locale is set to the environment's default.
    set_locale(LC_NUMERIC, "C");
    write_xml(list);
    set_locale(LC_NUMERIC, "");
    return save_xml_file(document, path);
}

template <class R>
t_file_result t_job_list<R>::load_section_file(const std::string& path, const char* section,
                                               bool mark_saved) {
    if (held_by_run()) return xml_load_failure(path, "the list is in use by a run");
    pugi::xml_document document;
    if (t_file_result loaded = load_xml_file(document, path); !loaded) return loaded;
    pugi::xml_node list = document.child("data").child(section);
    if (!list) return xml_load_failure(path, std::string("no data/") + section + " element");
    if (mark_saved) saved = 1;
    set_locale(LC_NUMERIC, "C");
    // The hold was checked at the start, so read_xml cannot refuse here.
    read_xml(list);
    set_locale(LC_NUMERIC, "");
    return t_file_result::success();
}

// The member templates are defined only in this file, so these four instantiations are the only
// ones that link.
template class t_job_list<t_part_fractional_or_true_shape>;
template class t_job_list<t_stock_fractional_or_true_shape>;
template class t_job_list_adder<t_part_fractional_or_true_shape>;
template class t_job_list_adder<t_stock_fractional_or_true_shape>;
