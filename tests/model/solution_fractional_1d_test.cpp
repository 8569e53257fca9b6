/*
 * Tests the one-dimensional cutting pattern, a bar with its pieces: its XML form under a "bar"
 * element, its equality and merging into a bar list, and its conversions to stock items and parts.
 * The helpers build patterns from fraction texts and write them to raw XML strings or read them
 * back from inner XML. They compare fractions by whole, numerator and denominator, so a round trip
 * must give back the same written form and not only the same value. full_pattern moves every
 * stored field away from its default, and the merger tests feed one bar sequence through both
 * add_or_merge and t_bar_merger_1d and compare the two lists.
 */
#include "model/solution_fractional_1d.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "model/parts.h"
#include "model/stock.h"
#include "tests/model/value_texts.h"
#include "tests/model/xml_fixture.h"

namespace {

// Builds a piece from a length text. Both end angles default to 90, which has_angles treats as
// square ends.
t_piece_fractional_1d piece(const char* length, double a1 = 90, double a2 = 90) {
    t_piece_fractional_1d p;
    p.length = size(length);
    p.a1 = a1;
    p.a2 = a2;
    return p;
}

// A bar of 6000 of "pipe" cutting one piece, owned by the list it is added to.
t_solution_fractional_1d* pipe_pattern(const char* piece_length) {
    // Returned as a raw pointer because the list it is added to takes it over. The quantity of 1
    // lets a merge show as the matching pattern's quantity going up by one.
    auto* p = new t_solution_fractional_1d;
    p->length = size("6000");
    p->material = u"pipe";
    p->quantity = 1;
    p->pieces = {piece(piece_length)};
    return p;
}

// A pattern with every field away from its constructed value.
t_solution_fractional_1d full_pattern() {
    // Fractions are given both as mixed texts such as "5987 5/8" and as decimals such as "4.5", so
    // the round trip checks that each written form is kept.
    t_solution_fractional_1d s;
    s.size_of_parts = size("5987 5/8");
    s.waste.length = size("12 3/8");
    s.waste.width = size("40");
    s.waste.label = u"rest";
    s.garbage_waste = size("12 3/8");
    s.quantity = 7;
    s.length = size("6000");
    s.a1 = 45.25;
    s.a2 = 89.125;
    s.width = size("40 1/2");
    s.material = u"Stahlrohr \u00f8 40";
    s.label = u"rack 7";
    s.priority = 3;
    s.trim = t_trim_rect_fractional({size("1"), size("2 1/4"), size("3"), size("4.5")});
    // Fifteen significant digits, more than a six-digit text would keep. written_forms expects
    // this value written unchanged.
    s.solution_cost = 123.456789012345;
    s.bar_price = 0.1 + 0.2;  // no six-digit text holds it
    s.mass = size("17.25");
    s.area = size("0 3/4");
    // Close to the largest signed 32-bit value, so the id must be written as a plain integer
    // without loss.
    s.id = 2147483000;

    // The current angles are 45 and 135 and the originals are the other way round, so to_part can
    // be seen to give the original angles and not the turned ones.
    t_piece_fractional_1d a = piece("2000 1/8", 45, 135);
    a.label = u"A-1";
    a.original_a1 = 135;
    a.original_a2 = 45;
    a.rotated_ox = 1;
    a.rotated_oz = 1;
    a.customer = u"K\u00fchn";
    a.priority = 2;
    a.id = 11;
    a.color = 0x00FF7F;
    a.start_bottom_x = size("0");
    a.end_bottom_x = size("2040 1/8");
    a.start_top_x = size("40");
    a.end_top_x = size("2000 1/8");
    // One third has no exact decimal form, so the exact EXPECT_EQ after a round trip needs the
    // full double written out.
    a.price = 1.0 / 3.0;
    a.mass = size("5.123456789");
    a.area = size("0 1/8");

    // Given as a decimal, unlike piece a's mixed fraction. Only rotated_oy is set here, while
    // piece a sets the other two rotations, so each rotation field is checked separately.
    t_piece_fractional_1d b = piece("3987.5");
    b.rotated_oy = 1;
    b.id = 12;
    b.start_bottom_x = size("2043 1/8");
    b.end_bottom_x = size("6030 5/8");
    b.start_top_x = b.start_bottom_x;
    b.end_top_x = b.end_bottom_x;
    s.pieces = {a, b};
    return s;
}

// Compares the three stored parts instead of the value, so a read that changes the form of a
// fraction fails here even where the value is equal.
void expect_same_fraction(const fractional_double& a, const fractional_double& b, const char* what) {
    EXPECT_EQ(a.whole, b.whole) << what;
    EXPECT_EQ(a.numerator, b.numerator) << what;
    EXPECT_EQ(a.denominator, b.denominator) << what;
}

// Covers every stored piece field. Texts are compared with their own equals and everything else
// exactly, including the double price.
void expect_same_piece(const t_piece_fractional_1d& a, const t_piece_fractional_1d& b) {
    expect_same_fraction(a.length, b.length, "length");
    EXPECT_TRUE(a.label.equals(b.label));
    EXPECT_EQ(a.original_a1, b.original_a1);
    EXPECT_EQ(a.original_a2, b.original_a2);
    EXPECT_EQ(a.a1, b.a1);
    EXPECT_EQ(a.a2, b.a2);
    EXPECT_EQ(a.rotated_ox, b.rotated_ox);
    EXPECT_EQ(a.rotated_oy, b.rotated_oy);
    EXPECT_EQ(a.rotated_oz, b.rotated_oz);
    EXPECT_TRUE(a.customer.equals(b.customer));
    EXPECT_EQ(a.priority, b.priority);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.color, b.color);
    expect_same_fraction(a.start_bottom_x, b.start_bottom_x, "start_bottom_x");
    expect_same_fraction(a.end_bottom_x, b.end_bottom_x, "end_bottom_x");
    expect_same_fraction(a.start_top_x, b.start_top_x, "start_top_x");
    expect_same_fraction(a.end_top_x, b.end_top_x, "end_top_x");
    EXPECT_EQ(a.price, b.price);
    expect_same_fraction(a.mass, b.mass, "piece mass");
    expect_same_fraction(a.area, b.area, "piece area");
}

// Wraps the inner text in a bar element, parses it into a document local to this call, and reads
// it. expect_ok is the result read_xml must return, and a mismatch quotes the input. The pattern
// is returned even after a failed read, so a test can inspect what was set before the failure.
t_solution_fractional_1d read_bar(const std::string& inner, bool expect_ok = true) {
    pugi::xml_document document;
    t_solution_fractional_1d s;
    EXPECT_EQ(s.read_xml(parse_xml(document, "<bar>" + inner + "</bar>")), expect_ok) << inner;
    return s;
}

// format_raw with no indent writes children back to back, which lets the tests search for runs of
// adjacent elements as exact substrings.
std::string bar_xml(const t_solution_fractional_1d& s) {
    pugi::xml_document document;
    s.write_xml(document.append_child("bar"));
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace

// ---- the "bar" element ------------------------------------------------------------------------

TEST(solution_1d_xml, round_trip_keeps_every_stored_field) {
    const t_solution_fractional_1d s = full_pattern();
    pugi::xml_document document;
    s.write_xml(document.append_child("bar"));
    t_solution_fractional_1d r;
    // Reading into a fresh pattern means any field the reader skips stays at its default and fails
    // its comparison below.
    ASSERT_TRUE(r.read_xml(document.child("bar")));

    expect_same_fraction(r.size_of_parts, s.size_of_parts, "size_of_parts");
    expect_same_fraction(r.waste.length, s.waste.length, "waste length");
    expect_same_fraction(r.waste.width, s.waste.width, "waste width");
    EXPECT_TRUE(r.waste.label.equals(s.waste.label));
    expect_same_fraction(r.garbage_waste, s.garbage_waste, "garbage_waste");
    EXPECT_EQ(r.quantity, s.quantity);
    expect_same_fraction(r.length, s.length, "length");
    EXPECT_EQ(r.a1, s.a1);
    EXPECT_EQ(r.a2, s.a2);
    expect_same_fraction(r.width, s.width, "width");
    EXPECT_TRUE(r.material.equals(s.material));
    EXPECT_TRUE(r.label.equals(s.label));
    EXPECT_EQ(r.priority, s.priority);
    // equals is checked, and then the left side is also compared part by part to prove that its
    // written form survives.
    EXPECT_TRUE(r.trim.equals(s.trim));
    expect_same_fraction(r.trim.left, s.trim.left, "trim left");
    EXPECT_EQ(r.solution_cost, s.solution_cost) << "costs and prices are stored exactly";
    EXPECT_EQ(r.bar_price, s.bar_price);
    expect_same_fraction(r.mass, s.mass, "mass");
    expect_same_fraction(r.area, s.area, "area");
    EXPECT_EQ(r.id, s.id);
    ASSERT_EQ(r.num_pieces(), 2);
    for (int i = 0; i < 2; ++i)
        expect_same_piece(r.pieces[i], s.pieces[i]);
    // After the field checks, equals itself must hold on the read-back pattern.
    EXPECT_TRUE(r.equals(s));
}

TEST(solution_1d_xml, written_forms) {
    t_solution_fractional_1d s = full_pattern();
    // A negative bar id and the largest 32-bit piece id test both ends of the plain integer form.
    s.id = -1;
    s.pieces[0].id = 2147483647;
    const std::string xml = bar_xml(s);
    // Expects a fixed child order: length, width, then the stored piece count just before the
    // pieces element.
    EXPECT_NE(xml.find("<length>6000</length><width>40 1/2</width><num_pieces>2</num_pieces><pieces><piece>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<id>-1</id><trim>"), std::string::npos) << "32-bit ids as plain integers";
    EXPECT_NE(xml.find("<id>2147483647</id>"), std::string::npos);
    // 0.1 + 0.2 needs seventeen significant digits to read back as the same double.
    EXPECT_NE(xml.find("<bar_price>0.30000000000000004</bar_price>"), std::string::npos);
    EXPECT_NE(xml.find("<solution_cost>123.456789012345</solution_cost>"), std::string::npos);
    EXPECT_NE(xml.find("<waste><length>12 3/8</length><width>40</width><label>rest</label></waste>"),
              std::string::npos);

    // Empty texts: the bar leaves them out, the piece and the leftover always write theirs.
    t_solution_fractional_1d plain;
    // Only the length and one piece are set, so the bar's material and label stay empty.
    plain.length = size("3000");
    plain.pieces = {piece("1000")};
    const std::string bare = bar_xml(plain);
    EXPECT_EQ(bare.find("<material>"), std::string::npos);
    // Checks that the bar's first child is not a label. The piece's empty label is written deeper
    // in, as the next check shows.
    EXPECT_EQ(bare.find("<bar><label>"), std::string::npos);
    EXPECT_NE(bare.find("<label></label><customer></customer>"), std::string::npos) << bare;

    t_solution_fractional_1d back;
    // Set before reading, so that a missing material element can be seen to keep the value already
    // in the pattern.
    back.material = u"old";
    pugi::xml_document document;
    plain.write_xml(document.append_child("bar"));
    ASSERT_TRUE(back.read_xml(document.child("bar")));
    EXPECT_TRUE(back.label.is_empty());
    EXPECT_TRUE(back.material.equals_utf8("old")) << "an absent material leaves the pattern's own";

    // A quantity beyond 32 bits is held at the largest count, never written negative.
    plain.quantity = 3000000000u;
    // 3000000000 is above 2^31 − 1 = 2147483647, so the written text is exactly that limit.
    EXPECT_NE(bar_xml(plain).find("<quantity>2147483647</quantity>"), std::string::npos);
}

TEST(solution_1d_xml, reads_older_forms) {
    // The leftover as a bare number, the two end trims flat in the bar.
    const t_solution_fractional_1d s = read_bar(
        "<length>6000</length><waste>340 1/2</waste><trim_left>5</trim_left><trim_right>2 1/4</trim_right>");
    // The bare number becomes the leftover length. The leftover's width and label are left zero
    // and empty.
    EXPECT_EQ(text_of(s.waste.length), "340 1/2");
    EXPECT_TRUE(s.waste.width.is_zero());
    EXPECT_TRUE(s.waste.label.is_empty());
    EXPECT_EQ(text_of(s.trim.left), "5");
    EXPECT_EQ(text_of(s.trim.right), "2 1/4");
    // No flat top or bottom trim is given, so both stay zero.
    EXPECT_TRUE(s.trim.top.is_zero());
    EXPECT_TRUE(s.trim.bottom.is_zero());

    // The stored count is not what decides how many pieces there are.
    const t_solution_fractional_1d counted = read_bar(
        "<length>6000</length><num_pieces>5</num_pieces>"
        "<pieces><piece><length>1</length></piece><piece><length>2</length></piece>"
        "<piece><length>3</length></piece></pieces>");
    ASSERT_EQ(counted.num_pieces(), 3);
    // The third element's length is "3", so the pieces keep the order they have in the document.
    EXPECT_EQ(text_of(counted.pieces[2].length), "3");

    // A trim element wins over the flat children.
    const t_solution_fractional_1d trimmed =
        read_bar("<length>10</length><trim><left_thick>7</left_thick></trim><trim_left>5</trim_left>");
    // left_thick inside trim gives 7 even though trim_left says 5.
    EXPECT_EQ(text_of(trimmed.trim.left), "7");
}

TEST(solution_1d_xml, missing_children_take_their_defaults) {
    // An empty piece element still counts as one piece, filled with the defaults checked below.
    const t_solution_fractional_1d s = read_bar("<length>6000</length><pieces><piece/></pieces>");
    // -1 is the id read when no id element is present, for the bar as for its piece.
    EXPECT_EQ(s.id, -1);
    EXPECT_EQ(s.a1, 90.0);
    EXPECT_EQ(s.a2, 90.0);
    EXPECT_EQ(s.quantity, 0u);
    EXPECT_EQ(s.bar_price, 0.0);
    EXPECT_TRUE(s.waste.length.is_zero());
    EXPECT_EQ(s.waste.a1, 90.0) << "a loaded leftover has square ends";
    EXPECT_EQ(s.waste.a2, 90.0);
    ASSERT_EQ(s.num_pieces(), 1);
    const t_piece_fractional_1d& p = s.pieces[0];
    EXPECT_EQ(p.id, -1);
    // The color a piece gets when no color element is present. The 2d pieces expect the same
    // value.
    EXPECT_EQ(p.color, 0xFFFFFF);
    EXPECT_EQ(p.price, 0.0);
    EXPECT_EQ(p.a1, 90.0);
    EXPECT_EQ(p.original_a2, 90.0);
    EXPECT_EQ(p.rotated_oy, 0);

    // Texts that are no numbers read as the C conversions read them; a rotation is its first digit;
    // a negative count reads as none rather than billions of bars.
    const t_solution_fractional_1d odd = read_bar(
        "<length>10</length><quantity>-3</quantity><priority>x</priority><bar_price>12.75</bar_price>"
        "<pieces><piece><price>12.75</price><rotated_ox>12</rotated_ox><id>4abc</id></piece></pieces>");
    // The unsigned quantity reads "-3" as 0.
    EXPECT_EQ(odd.quantity, 0u);
    // "x" holds no digits, so the priority reads 0.
    EXPECT_EQ(odd.priority, 0);
    // 12.75 keeps its fractional part, so prices are not read as integers.
    EXPECT_EQ(odd.bar_price, 12.75);
    EXPECT_EQ(odd.pieces[0].price, 12.75);
    // "12" gives 1, its first digit.
    EXPECT_EQ(odd.pieces[0].rotated_ox, 1);
    // "4abc" stops at the first non-digit and gives 4.
    EXPECT_EQ(odd.pieces[0].id, 4);
}

TEST(solution_1d_xml, bar_without_length_is_refused) {
    t_solution_fractional_1d s = full_pattern();
    pugi::xml_document document;
    // Only the children before the expected length are taken. read_xml reports the failure by
    // returning false.
    ASSERT_FALSE(s.read_xml(parse_xml(document,
                                      "<bar><garbage_waste>3</garbage_waste><waste><length>5</length></waste>"
                                      "<width>40</width><quantity>2</quantity></bar>")));
    // full_pattern's 6000 is gone, so the length is reset even though no length element is
    // present.
    EXPECT_TRUE(s.length.is_zero());
    EXPECT_EQ(text_of(s.garbage_waste), "3") << "what comes before the length is read";
    EXPECT_EQ(text_of(s.waste.length), "5");
    EXPECT_EQ(s.num_pieces(), 0) << "the pieces are dropped first";
    // The label and the used length are cleared though the input holds neither, so the reader
    // resets them before looking at any child.
    EXPECT_TRUE(s.label.is_empty());
    EXPECT_TRUE(s.size_of_parts.is_zero());
    EXPECT_EQ(s.quantity, 7u) << "what follows the length is not read";
    // The input's width of 40 is not taken and the old 40 1/2 stays.
    EXPECT_EQ(text_of(s.width), "40 1/2");
}

// ---- equality and merging ----------------------------------------------------------------------

TEST(solution_1d, equals_decides_what_merges) {
    const t_solution_fractional_1d a = full_pattern();
    // differs is true only when neither a.equals(b) nor b.equals(a) holds, so a counting change
    // must break equality in both directions.
    const auto differs = [&](auto change) {
        t_solution_fractional_1d b = a;
        change(b);
        return !a.equals(b) && !b.equals(a);
    };
    // counts says whether the change must break equality. The false rows are the fields equals
    // ignores, so patterns that differ only in those fields merge into one.
    struct {
        const char* what;
        bool counts;
        std::function<void(t_solution_fractional_1d&)> change;
    } const cases[] = {
        {"material", true, [](auto& b) { b.material = u"Stahlrohr"; }},
        {"length", true, [](auto& b) { b.length = size("6000.00001"); }},
        {"width", true, [](auto& b) { b.width = size("40"); }},
        {"used length", true, [](auto& b) { b.size_of_parts = size("5987"); }},
        {"piece count", true, [](auto& b) { b.pieces.pop_back(); }},
        {"label", true, [](auto& b) { b.label = u"rack 8"; }},
        {"trim", true, [](auto& b) { b.trim.bottom = size("3.5"); }},
        {"bar price", true, [](auto& b) { b.bar_price = 0.31; }},
        {"bar angle", true, [](auto& b) { b.a2 = 90; }},
        {"piece length", true, [](auto& b) { b.pieces[1].length = size("3987 1/4"); }},
        {"piece label", true, [](auto& b) { b.pieces[0].label = u"A-2"; }},
        {"piece angle", true, [](auto& b) { b.pieces[0].a2 = 134; }},
        {"piece customer", true, [](auto& b) { b.pieces[1].customer = u"x"; }},
        {"piece part", true, [](auto& b) { b.pieces[1].id = 13; }},
        {"quantity", false, [](auto& b) { b.quantity = 1; }},
        {"leftover", false, [](auto& b) { b.waste.length = size("1"); }},
        {"garbage", false, [](auto& b) { b.garbage_waste = size("0"); }},
        {"priority", false, [](auto& b) { b.priority = 9; }},
        {"cost", false, [](auto& b) { b.solution_cost = 1; }},
        {"mass", false, [](auto& b) { b.mass = size("1"); }},
        {"area", false, [](auto& b) { b.area = size("1"); }},
        {"stock id", false, [](auto& b) { b.id = 0; }},
        {"accepted", false, [](auto& b) { b.accepted = 1; }},
        {"piece price", false, [](auto& b) { b.pieces[0].price = 99; }},
        {"piece rotation", false, [](auto& b) { b.pieces[0].rotated_oy = 1; }},
        {"piece original angle", false, [](auto& b) { b.pieces[0].original_a1 = 90; }},
        {"piece positions", false, [](auto& b) { b.pieces[1].end_top_x = size("1"); }},
        {"length within 1e-6", false, [](auto& b) { b.length = size("6000.0000005"); }},
        {"fraction against its decimal", false, [](auto& b) { b.width = size("40.5"); }},
        {"angle within 1e-6", false, [](auto& b) { b.pieces[0].a1 = 45.0000005; }},
    };
    // Worked tolerance: "6000.00001" is 1e-5 away from 6000 and counts, while "6000.0000005" is
    // 5e-7 away, within 1e-6, and does not.
    for (const auto& c : cases)
        EXPECT_EQ(differs(c.change), c.counts) << c.what;
}

// The merger merges what add_or_merge merges: patterns equal within the tolerances go to the first
// equal one, whatever the list held before the merger was made.
TEST(solution_1d, merger_merges_as_add_or_merge) {
    struct t_bar {
        const char* length;
        const char16_t* material;
        const char* piece_length;
        int32_t part;
        const char16_t* customer;
    };
    // Expected matches: bar 2 matches bar 0 (length off by 5e-7), bar 6 matches bar 0 (piece off
    // by 4e-7), bar 7 is bar 1 again, and bar 8 matches bar 3 (flat, length off by 5e-7). Bars 4
    // and 5 differ from bar 0 only in part id or customer and stay separate.
    const std::vector<t_bar> bars = {
        {"6000", u"pipe", "1200", 0, u""},         {"6000", u"pipe", "850", 1, u""},
        {"6000.0000005", u"pipe", "1200", 0, u""},  // equal to the first within the tolerance
        {"6000", u"flat", "1200", 0, u""},         {"6000", u"pipe", "1200", 2, u""},
        {"6000", u"pipe", "1200", 0, u"Smith"},    {"6000", u"pipe", "1200.0000004", 0, u""},
        {"6000", u"pipe", "850", 1, u""},          {"5999.9999995", u"flat", "1200", 0, u""},
    };
    const auto make = [](const t_bar& b) {
        auto* p = new t_solution_fractional_1d;
        p->length = size(b.length);
        p->material = b.material;
        p->quantity = 1;
        p->pieces = {piece(b.piece_length)};
        p->pieces[0].id = b.part;
        p->pieces[0].customer = b.customer;
        return p;
    };
    // Walks the singly linked nodes from head and returns p's position, or -1 if p is not in the
    // list.
    const auto index_of = [](const t_list_of_bars& list, const t_solution_fractional_1d* p) {
        int32_t i = 0;
        for (const t_node_single_link* node = list.head; node; node = node->next, ++i)
            if (t_list_of_bars::bar_of(node) == p) return i;
        return -1;
    };
    // before runs from 0 to 3. That many bars enter both lists before the merger exists, so the
    // merger must also match patterns it did not add itself.
    for (std::size_t before = 0; before <= 3; ++before) {
        t_list_of_bars walked;
        t_list_of_bars indexed;
        for (std::size_t i = 0; i < before; ++i) {
            walked.add_or_merge(make(bars[i]));
            indexed.add_or_merge(make(bars[i]));
        }
        // With no start node given, the merger takes in the bars already in the list.
        t_bar_merger_1d merger(indexed);
        for (std::size_t i = before; i < bars.size(); ++i) {
            const t_solution_fractional_1d* a = walked.add_or_merge(make(bars[i]));
            const t_solution_fractional_1d* b = merger.add_or_merge(make(bars[i]));
            // Both lists receive the same bars in the same order, so the merger's result must sit
            // at the position where walked placed its own.
            EXPECT_EQ(b, indexed.bar_at(index_of(walked, a))) << "bar " << i << ", " << before << " before";
        }
        // Equal counts and equal quantities at each position mean both paths merged the same bars
        // into the same patterns.
        ASSERT_EQ(indexed.count, walked.count);
        for (int32_t i = 0; i < walked.count; ++i)
            EXPECT_EQ(indexed.bar_at(i)->quantity, walked.bar_at(i)->quantity)
                << i << ", " << before << " before";
    }
}

TEST(solution_1d, merger_made_after_a_pattern_leaves_that_one_and_those_before_it_alone) {
    // A run converts group after group; a group's bars cut other parts than the groups before, so
    // the merger of a group starts after their patterns and never indexes them again.
    t_list_of_bars bars;
    t_solution_fractional_1d* earlier = bars.add_or_merge(pipe_pattern("1200"));
    // Started at the tail, the merger skips the pattern already stored, so an equal pattern
    // becomes a new entry instead of adding to earlier.
    t_bar_merger_1d merger(bars, bars.tail);
    t_solution_fractional_1d* own = merger.add_or_merge(pipe_pattern("1200"));
    EXPECT_NE(own, earlier);
    // The next equal pattern goes to the merger's own entry: own reaches 2 and earlier stays at 1.
    EXPECT_EQ(merger.add_or_merge(pipe_pattern("1200")), own);
    EXPECT_EQ(bars.count, 2);
    EXPECT_EQ(earlier->quantity, 1u);
    EXPECT_EQ(own->quantity, 2u);
}

TEST(solution_1d, list_merges_equal_patterns_and_owns_them) {
    t_list_of_bars bars;
    t_solution_fractional_1d* first = bars.add_or_merge(pipe_pattern("1200"));
    t_solution_fractional_1d* second = bars.add_or_merge(pipe_pattern("850"));
    EXPECT_EQ(second, bars.bar_at(1));
    t_solution_fractional_1d* again = pipe_pattern("1200");
    again->quantity = 3;
    EXPECT_EQ(bars.add_or_merge(again), first) << "the equal pattern takes the bars";
    EXPECT_EQ(bars.count, 2);
    // The first pattern's 1 plus the merged pattern's 3 gives 4.
    EXPECT_EQ(first->quantity, 4u);
    // With a count of 2, index 2 is past the end and gives nullptr.
    EXPECT_EQ(bars.bar_at(2), nullptr);

    bars.clear();
    // After clear, both the count and the head show an empty list.
    EXPECT_EQ(bars.count, 0);
    EXPECT_EQ(bars.head, nullptr);

    // Destroyed without a clear: the patterns still go with it (the leak checker watches).
    t_list_of_bars forgotten;
    forgotten.add_bar(pipe_pattern("10"));
}

// ---- conversions --------------------------------------------------------------------------------

TEST(solution_1d, pattern_and_piece_as_stock_item_and_part) {
    const t_solution_fractional_1d s = full_pattern();
    t_stock_fractional_or_true_shape item;
    // A quantity of 9 and an outline are set in advance to show that to_stock_item overwrites the
    // whole record.
    item.quantity = 9;
    item.outline = std::make_unique<t_shape_with_list_of_holes>();
    s.to_stock_item(item);
    EXPECT_EQ(text_of(item.length), "6000");
    EXPECT_EQ(text_of(item.width), "40 1/2");
    // The stock item gets 1, not the pattern's quantity of 7.
    EXPECT_EQ(item.quantity, 1u);
    EXPECT_EQ(item.grain, 0);
    EXPECT_TRUE(item.label.equals(s.label));
    EXPECT_EQ(item.id, s.id);
    EXPECT_TRUE(item.material.equals(s.material));
    EXPECT_EQ(item.price, s.bar_price);
    EXPECT_TRUE(item.trim.equals(s.trim));
    EXPECT_EQ(item.priority, 3);
    EXPECT_EQ(item.use_it, 1);
    EXPECT_EQ(item.kind, item_kind_rectangular);
    // The bar's own end angles become the item's angle_1 and angle_2.
    EXPECT_EQ(item.angle_1, 45.25);
    EXPECT_EQ(item.angle_2, 89.125);
    EXPECT_EQ(item.outline, nullptr) << "nothing of the record's earlier content stays";

    t_part_fractional_or_true_shape part;
    part.width = size("9");
    // Set in advance, so the part shows that a piece's conversion clears width and material.
    part.material = u"left over";
    s.pieces[0].to_part(part);
    EXPECT_EQ(text_of(part.length), "2000 1/8");
    EXPECT_TRUE(part.width.is_zero());
    EXPECT_TRUE(part.material.is_empty());
    EXPECT_EQ(part.quantity, 1u);
    EXPECT_TRUE(part.label.equals_utf8("A-1"));
    // The part's id is -1 although the piece's id is 11, so to_part does not copy the piece's id.
    EXPECT_EQ(part.id, -1);
    EXPECT_EQ(utf8(part.customer), "K\u00fchn");
    EXPECT_EQ(part.use_it, 1);
    EXPECT_EQ(part.kind, item_kind_linear);
    EXPECT_EQ(part.angle_1, 135.0) << "the demanded part's angles, not the turned ones";
    EXPECT_EQ(part.angle_2, 45.0);

    t_part_fractional_or_true_shape demanded;
    // demanded has only its id set, to 11. Piece a, with id 11, matches and piece b, with id 12,
    // does not.
    demanded.id = 11;
    EXPECT_TRUE(s.pieces[0].is_from_part(demanded));
    EXPECT_FALSE(s.pieces[1].is_from_part(demanded));
}

TEST(solution_1d, has_angles_looks_at_bar_and_pieces) {
    t_solution_fractional_1d s;
    s.pieces = {piece("500"), piece("300")};
    EXPECT_FALSE(s.has_angles());
    s.pieces[1].a2 = 90.0000005;
    // The extra 0.0000005 on 90 is within the tolerance, so the piece still counts as square.
    EXPECT_FALSE(s.has_angles()) << "within 1e-6 is square";
    s.pieces[1].a2 = 45;
    EXPECT_TRUE(s.has_angles());
    s.pieces[1].a2 = 90;
    // All pieces are square again, so only the bar's own angle makes has_angles true.
    s.a1 = 45;
    EXPECT_TRUE(s.has_angles());
}

TEST(solution_1d, clear_pieces_keeps_the_material) {
    t_solution_fractional_1d s = full_pattern();
    // Drops the pieces, the used length and the label, and keeps the material.
    s.clear_pieces();
    EXPECT_EQ(s.num_pieces(), 0);
    EXPECT_TRUE(s.size_of_parts.is_zero());
    EXPECT_TRUE(s.label.is_empty());
    EXPECT_FALSE(s.material.is_empty());
    s.allocate_pieces(3);
    EXPECT_EQ(s.num_pieces(), 3);
    // Pieces made by allocate_pieces carry the default id of -1.
    EXPECT_EQ(s.pieces[2].id, -1);
    // A negative count leaves the pattern with no pieces.
    s.allocate_pieces(-1);
    EXPECT_EQ(s.num_pieces(), 0);
}
