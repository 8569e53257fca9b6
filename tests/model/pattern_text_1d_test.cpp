/*
 * Checks the one-line text a linear cutting pattern gives of itself, as the expectations show it.
 * Equal neighbouring pieces join as a count and "x", and a piece goes in brackets when its angles,
 * label or customer are written. The leftover goes in angle brackets. Numbers keep their fractions
 * or are rounded, with a chosen separator. Patterns come from a local helper on a 6000 bar, and
 * one test calls group_identical_pieces_1d directly to show how runs form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/solution_fractional_1d.h"
#include "tests/model/value_texts.h"

namespace {

// One piece of a test pattern; both angles default to 90, so a row naming only a length is a
// square-cut piece with no label or customer.
struct piece_row {
    const char* length;
    double a1 = 90;
    double a2 = 90;
    const char* label = "";
    const char* customer = "";
};

// Copies the rows into pieces in the given order, which matters because only neighbours join into
// runs; the default leftover 340 is what the cases expect after "<".
t_solution_fractional_1d pattern(std::initializer_list<piece_row> rows, const char* leftover = "340") {
    t_solution_fractional_1d s;
    s.length = size("6000");
    s.waste.length = size(leftover);
    for (const piece_row& row : rows) {
        t_piece_fractional_1d p;
        p.length = size(row.length);
        p.a1 = row.a1;
        p.a2 = row.a2;
        p.label = row.label;
        p.customer = row.customer;
        s.pieces.push_back(p);
    }
    return s;
}

}  // namespace

TEST(pattern_text_1d, forms_of_the_line) {
    const t_solution_fractional_1d square = pattern({{"1200"}, {"1200"}, {"1200"}, {"850"}, {"850"}});
    const t_solution_fractional_1d mitred =
        pattern({{"1200"}, {"1200"}, {"1200"}, {"850", 45, 90}, {"850", 45, 90}});
    const t_solution_fractional_1d split = pattern({{"500"}, {"500"}, {"300"}, {"500"}});
    // With decimals -1 the lengths keep their fractions as written, and every piece here gets its
    // angles once any one of them is not square.
    const t_solution_fractional_1d inch = pattern({{"12 3/8"}, {"12 3/8"}, {"7 1/2", 22.5, 67.5}}, "3 1/16");
    const t_solution_fractional_1d labelled = pattern({{"500"}, {"500"}, {"500", 90, 90, "A", "Novak"}});
    // A label counts toward a piece's identity even when it is not written, so "hidden labels
    // still split runs" gives 2x500+500; writing labels brackets every piece, "(500)" included.
    struct {
        const char* what;
        const t_solution_fractional_1d& s;
        bool group, labels, customers, waste;
        int32_t decimals;
        const char* expected;
    } const cases[] = {
        {"grouped, square", square, true, false, false, true, 0, "3x1200+2x850<340>"},
        {"grouped, mitred", mitred, true, false, false, true, 0, "3x(1200 90 90)+2x(850 45 90)<340>"},
        {"only neighbours join", split, true, false, false, false, 0, "2x500+300+500"},
        {"ungrouped", split, false, false, false, false, 0, "500+500+300+500"},
        {"fractions", inch, true, false, false, true, -1, "2x(12 3/8 90 90)+(7 1/2 22.5 67.5)<3 1/16>"},
        {"labels split runs", labelled, true, true, false, false, 0, "2x(500)+(500 A)"},
        {"labels and customers", labelled, false, true, true, false, 0, "(500)+(500)+(500 A Novak)"},
        {"hidden labels still split runs", labelled, true, false, false, false, 0, "2x500+500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8(c.s.pattern_text(c.group, c.labels, c.customers, c.waste, c.decimals)), c.expected)
            << c.what;
}

TEST(pattern_text_1d, leftover_and_empty_pattern) {
    const t_solution_fractional_1d s = pattern({{"1000"}}, "340.375");
    // The leftover 340.375 is written whole with -1, rounded to 340.4 with one decimal and to 340
    // with none.
    EXPECT_EQ(utf8(s.pattern_text(true, false, false, true, -1)), "1000<340.375>");
    EXPECT_EQ(utf8(s.pattern_text(true, false, false, true, 1)), "1000<340.4>");
    EXPECT_EQ(utf8(s.pattern_text(true, false, false, true, 0)), "1000<340>");

    // With no pieces the text is empty unless the waste is asked for; then it is only the leftover
    // "<6000>".
    const t_solution_fractional_1d none = pattern({}, "6000");
    EXPECT_EQ(utf8(none.pattern_text(true, true, true, false, 0)), "");
    EXPECT_EQ(utf8(none.pattern_text(true, true, true, true, 0)), "<6000>");
}

TEST(pattern_text_1d, numbers_take_the_users_separator_and_texts_stay) {
    const t_solution_fractional_1d s =
        pattern({{"12.5", 22.5, 67.5, "A.1", "Dr. No"}, {"7 1/2"}, {"7 1/2"}}, "3.26");
    // The comma replaces the decimal point in lengths, angles and the leftover only: "A.1" and
    // "Dr. No" keep their points, and "7 1/2" keeps its fraction.
    EXPECT_EQ(utf8(s.pattern_text(true, true, true, true, -1, u',')),
              "(12,5 22,5 67,5 A.1 Dr. No)+2x(7 1/2 90 90)<3,26>");
    EXPECT_EQ(utf8(s.pattern_text(false, false, false, true, 1, u',')), "(12,5 22,5 67,5)+(7 1/2 90 90)+(7 1/2 90 90)<3,3>");
    EXPECT_EQ(utf8(s.pattern_text(true, false, false, true, 2)), "(12.5 22.5 67.5)+2x(7 1/2 90 90)<3.26>");
}

TEST(pattern_text_1d, mitred_bar_with_square_pieces_writes_no_angles) {
    t_solution_fractional_1d s = pattern({{"500"}, {"700"}});
    // The bar's own mitre makes has_angles true, yet with every piece square no angles are
    // written.
    s.a2 = 45;
    EXPECT_TRUE(s.has_angles());
    EXPECT_EQ(utf8(s.pattern_text(false, false, false, false, 0)), "500+700");
}

TEST(pattern_text_1d, runs_of_identical_neighbours) {
    // The second piece differs from the first by less than 1e-6 in length and angle, so both form
    // one run; the fourth differs from the third only by customer "x" and starts a run of its own.
    const t_solution_fractional_1d s = pattern(
        {{"500", 45, 90}, {"500.0000005", 45.0000005, 90}, {"500", 90, 45}, {"500", 90, 45, "", "x"}});
    const std::vector<t_piece_1d_quantity_fractional> runs = group_identical_pieces_1d(s.pieces);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].count, 2) << "within 1e-6 is the same piece";
    EXPECT_EQ(runs[0].a1, 45.0) << "a run keeps its first piece";
    EXPECT_EQ(runs[1].count, 1);
    EXPECT_EQ(runs[1].a2, 45.0);
    EXPECT_EQ(runs[2].count, 1);
    EXPECT_TRUE(runs[2].customer.equals_utf8("x"));
    EXPECT_TRUE(group_identical_pieces_1d({}).empty());
}
