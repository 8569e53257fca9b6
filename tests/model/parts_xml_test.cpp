/*
 * Tests how a part record is written to and read from a row element, and how whole parts files are
 * saved and loaded. Rows are checked for which child elements are written and in what order, for
 * every stored field read back, and for the value each absent or bad element reads as, including
 * the kind guessed from angles or an outline. File tests use the fixture's temporary paths, a test
 * data file in an older layout and the write fault switch. They check that a failed load or save
 * leaves the list, the saved flag and the old file as they were.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "model/parts.h"
#include "tests/model/temp_folder.h"
#include "tests/model/xml_fixture.h"

namespace {

// Wraps the inner text in a row element and reads it, failing the calling test if read_xml
// refuses.
t_part_fractional_or_true_shape read_row(const std::string& inner) {
    pugi::xml_document document;
    t_part_fractional_or_true_shape p;
    EXPECT_TRUE(p.read_xml(parse_xml(document, "<row>" + inner + "</row>")));
    return p;
}

// Joins each child as name=value; so one string comparison checks both the order and the values.
std::string children_of(pugi::xml_node row) {
    std::string names;
    for (pugi::xml_node c : row.children())
        names += std::string(c.name()) + "=" + c.child_value() + ";";
    return names;
}

// The expected string shows defaults that are still written, such as color, use_it and angle_2 at
// 90. An empty customer writes no element.
TEST(parts_xml, a_row_holds_the_stored_fields_in_order) {
    t_part_fractional_or_true_shape p;
    p.length.parse_text("1250 1/2");
    p.width.parse_text("40");
    p.quantity = 3;
    p.label = u"A1";
    p.material = u"steel";
    p.id = 0;
    p.angle_1 = 45;
    pugi::xml_document document;
    pugi::xml_node row = document.append_child("row");
    p.write_xml(row);
    EXPECT_EQ(children_of(row),
              "length=1250 1/2;width=40;quantity=3;label=A1;material=steel;color=16777215;id=0;use_it=1;"
              "angle_1=45;angle_2=90;");
}

// The label mixes XML special characters with non-ASCII letters, and the quantity is the largest
// signed 32-bit value. Exact comparisons of the angles show the text keeps every digit of the
// doubles.
TEST(parts_xml, a_row_reads_back_every_stored_field) {
    t_part_fractional_or_true_shape p;
    p.length.parse_text("1000.1234567");
    p.width.parse_text("12 3/16");
    p.quantity = 2147483647;
    p.label = u"Tür \u2116 <1> & \"2\"";
    p.material = u"Stahl";
    p.customer = u"M\u00fcller";
    p.color = 0xFF123456;
    p.id = 5;
    p.use_it = 0;
    p.angle_1 = 33.333333333333336;
    p.angle_2 = 123456.78;
    pugi::xml_document document;
    pugi::xml_node row = document.append_child("row");
    p.write_xml(row);

    t_part_fractional_or_true_shape back;
    back.read_xml(row);
    EXPECT_EQ(back.kind, item_kind_linear) << "rows written here always carry both angles";
    EXPECT_EQ(back.length.whole, 1000.1234567);
    EXPECT_EQ(back.width.numerator, 3);
    EXPECT_EQ(back.width.denominator, 16);
    EXPECT_EQ(back.quantity, 2147483647u);
    EXPECT_TRUE(back.label.equals(p.label));
    EXPECT_TRUE(back.material.equals(p.material));
    EXPECT_TRUE(back.customer.equals(p.customer));
    EXPECT_EQ(back.color, 0xFF123456u);
    EXPECT_EQ(back.id, 5);
    EXPECT_EQ(back.use_it, 0);
    EXPECT_EQ(back.angle_1, p.angle_1);
    EXPECT_EQ(back.angle_2, 123456.78);
    // Not stored: the reader gives it the value of a file without it.
    p.allow_rotation = 1;
    EXPECT_TRUE(back.equals(p));

    t_part_fractional_or_true_shape empty_texts;
    pugi::xml_node bare = document.append_child("row");
    empty_texts.write_xml(bare);
    // Empty texts write no element at all.
    EXPECT_FALSE(bare.child("label") || bare.child("material") || bare.child("customer"));
}

TEST(parts_xml, absent_elements_take_the_reading_values) {
    const t_part_fractional_or_true_shape p = read_row("");
    // A row with no angles and no shape reads as a sheet part.
    EXPECT_EQ(p.kind, item_kind_rectangular) << "a row without angles or shape reads as a sheet part";
    EXPECT_TRUE(p.length.is_zero());
    EXPECT_EQ(p.quantity, 1u);
    EXPECT_EQ(p.grain, -1);
    EXPECT_EQ(p.allow_rotation, 1) << "the record's default is -1, an absent element reads 1";
    EXPECT_EQ(p.use_it, 1);
    EXPECT_EQ(p.angle_1, 90.0);
    EXPECT_EQ(p.color, 0xFFFFFFu);
    EXPECT_EQ(p.id, -1);
    EXPECT_EQ(p.allow_mirror, 0);
    EXPECT_EQ(p.outline, nullptr);
    EXPECT_TRUE(p.rotation_table.empty());

    // Either angle on its own makes the row linear.
    EXPECT_EQ(read_row("<angle_1>45</angle_1>").kind, item_kind_linear);
    EXPECT_EQ(read_row("<angle_2>90</angle_2>").kind, item_kind_linear);
}

// A negative, non-numeric or empty quantity reads as 0, and " 12 pcs" reads its leading number,
// 12. For use_it, only 0, a negative number or a non-number reads as 0. The older name useit is
// read only when use_it is absent.
TEST(parts_xml, bad_counts_and_use_flags_never_multiply_the_demand) {
    struct t_case {
        const char* row;
        uint32_t quantity;
        int8_t use_it;
    } cases[] = {
        {"<quantity>-1</quantity>", 0, 1},
        {"<quantity>abc</quantity>", 0, 1},
        {"<quantity>-4294967295</quantity>", 0, 1},
        {"<quantity> 12 pcs</quantity>", 12, 1},
        {"<quantity></quantity>", 0, 1},
        {"<use_it>2</use_it>", 1, 1},
        {"<use_it>-1</use_it>", 1, 0},
        {"<use_it>0</use_it>", 1, 0},
        {"<use_it>abc</use_it>", 1, 0},
        {"<use_it></use_it>", 1, 1},
        {"<useit>0</useit>", 1, 0},
        {"<use_it>1</use_it><useit>0</useit>", 1, 1},
    };
    for (const t_case& c : cases) {
        const t_part_fractional_or_true_shape p = read_row(c.row);
        EXPECT_EQ(p.quantity, c.quantity) << c.row;
        EXPECT_EQ(p.use_it, c.use_it) << c.row;
    }
}

TEST(parts_xml, grain_rotation_and_mirror) {
    // When a grain is given, allow_rotation is not read and keeps its record default of -1. An
    // empty grain reads as -1, and the permission is then read.
    t_part_fractional_or_true_shape p = read_row("<grain>1</grain><allow_rotation>0</allow_rotation>");
    EXPECT_EQ(p.grain, 1);
    EXPECT_EQ(p.allow_rotation, -1) << "with a grain the permission is not read";
    p = read_row("<grain></grain><allow_rotation>0</allow_rotation>");
    EXPECT_EQ(p.grain, -1);
    EXPECT_EQ(p.allow_rotation, 0);
    // A step of 90 sets allow_rotation to 1.
    p = read_row("<grain>2</grain><rotation_step>90</rotation_step>");
    EXPECT_EQ(p.allow_rotation, 1) << "a quarter step allows turning";
    EXPECT_EQ(p.rotation_step, 90.0);
    p = read_row("<rotation_step>45.7</rotation_step><allow_mirror>1</allow_mirror>");
    // 45.7 reads as 45, so the fraction is dropped rather than rounded.
    EXPECT_EQ(p.rotation_step, 45.0) << "the step is a whole number";
    EXPECT_EQ(p.allow_mirror, 1);
}

// Numbers are taken from the space-separated text. The non-number token "x" is skipped, and a
// trailing space or an empty text adds nothing.
TEST(parts_xml, rotation_table_takes_every_number) {
    struct t_case {
        const char* text;
        std::vector<double> table;
    } cases[] = {
        {"0 90 180", {0, 90, 180}},
        {"0 90 180 ", {0, 90, 180}},
        {"", {}},
        {"22.5 x 45", {22.5, 45}},
    };
    for (const t_case& c : cases) {
        const t_part_fractional_or_true_shape p =
            read_row(std::string("<rotation_table>") + c.text + "</rotation_table>");
        EXPECT_EQ(p.rotation_table, c.table) << c.text;
    }
}

using parts_file = model_files_test;

TEST_F(parts_file, older_layouts_load) {
    t_parts_fractional_or_true_shape_array list;
    // The file holds four rows in an older layout, one for each case checked below.
    ASSERT_TRUE(list.load_file(SARNEL_TEST_DATA_DIR "/parts_older_layout.xml"));
    ASSERT_EQ(list.count(), 4);

    const t_part_fractional_or_true_shape& sheet = list.items[0];
    EXPECT_EQ(sheet.kind, item_kind_rectangular);
    // The older row's width and height become length and width.
    EXPECT_EQ(sheet.length.to_double(), 800) << "older rows named the sides width and height";
    EXPECT_EQ(sheet.width.to_double(), 300);
    EXPECT_EQ(sheet.grain, 1);
    EXPECT_EQ(sheet.allow_rotation, -1);
    EXPECT_EQ(sheet.use_it, 0);
    EXPECT_TRUE(sheet.edge_band.top_name.equals_wchars(u"oak"));
    EXPECT_TRUE(sheet.edge_band.left_name.equals_wchars(u"oak"));
    EXPECT_TRUE(sheet.edge_band.bottom_name.is_empty());
    EXPECT_EQ(sheet.edge_band.top_thick.to_double(), 2);
    EXPECT_EQ(sheet.grinding.left.to_double(), 1.5);
    EXPECT_EQ(sheet.grinding.right.to_double(), 0.5);
    EXPECT_TRUE(sheet.grinding.top.is_zero());

    const t_part_fractional_or_true_shape& bar = list.items[1];
    EXPECT_EQ(bar.kind, item_kind_linear);
    EXPECT_EQ(bar.length.numerator, 1);
    EXPECT_EQ(bar.angle_1, 90.0);
    EXPECT_EQ(bar.angle_2, 45.0);
    EXPECT_TRUE(bar.customer.equals_wchars(u"Smith"));
    EXPECT_EQ(bar.rotation_table, (std::vector<double>{0, 90, 180}));
    EXPECT_EQ(bar.allow_mirror, 1);
    EXPECT_EQ(bar.allow_rotation, 1);
    EXPECT_EQ(bar.color, 255u);
    EXPECT_EQ(bar.id, 1) << "ids are the positions in the list";

    const t_part_fractional_or_true_shape& shaped = list.items[2];
    EXPECT_EQ(shaped.kind, item_kind_true_shape);
    ASSERT_NE(shaped.outline, nullptr);
    EXPECT_TRUE(shaped.outline->has_holes());
    // For an outlined part, the size comes from the outline's bounding box, 120 × 80, not from the
    // row.
    EXPECT_DOUBLE_EQ(shaped.length.to_double(), 120) << "the outline's box wins over the row's sizes";
    EXPECT_DOUBLE_EQ(shaped.width.to_double(), 80);
    EXPECT_TRUE(shaped.is_true_shape());

    const t_part_fractional_or_true_shape& no_contour = list.items[3];
    EXPECT_EQ(no_contour.outline, nullptr) << "an outline without a main contour is dropped";
    EXPECT_EQ(no_contour.kind, item_kind_rectangular);
    EXPECT_EQ(no_contour.length.to_double(), 600);
}

// Saving sets saved. Both rows read back as linear because rows written here carry both angles.
TEST_F(parts_file, round_trip_and_the_saved_flag) {
    t_parts_fractional_or_true_shape_array list;
    list.items.resize(2);
    list.items[0].length.parse_text("1250 1/2");
    list.items[0].quantity = 3;
    list.items[0].material = u"steel";
    list.items[1].length.parse_text("0.1");
    list.items[1].use_it = 0;
    list.items[1].angle_1 = 45;
    list.items[1].width.parse_text("20");
    list.saved = 0;
    ASSERT_TRUE(list.save_file(path("parts.xml")));
    EXPECT_EQ(list.saved, 1);
    const std::string text = read_file(path("parts.xml"));
    // The saved file nests data, parts, row and length, with newline and tab indentation.
    EXPECT_NE(text.find("<data>\n\t<parts>\n\t\t<row>\n\t\t\t<length>1250 1/2</length>"), std::string::npos)
        << text;

    t_parts_fractional_or_true_shape_array back;
    ASSERT_TRUE(back.load_file(path("parts.xml")));
    EXPECT_EQ(back.saved, 1) << "loaded into an empty list";
    ASSERT_EQ(back.count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        // allow_rotation is not stored and reads as 1, so the original is given that value before
        // comparing.
        list.items[i].allow_rotation = 1;
        EXPECT_TRUE(back.items[i].equals(list.items[i])) << i;
        EXPECT_EQ(back.items[i].quantity, list.items[i].quantity);
        EXPECT_EQ(back.items[i].kind, item_kind_linear);
        EXPECT_EQ(back.items[i].id, i);
    }

    // Loading over a list that already has parts leaves saved at 0.
    ASSERT_TRUE(back.load_file(path("parts.xml")));
    EXPECT_EQ(back.saved, 0) << "loading over parts drops them, which is a change";
}

// Texts made only of spaces or a tab are written and read back unchanged, not trimmed away.
TEST_F(parts_file, texts_of_blanks_alone_read_back_as_written) {
    t_parts_fractional_or_true_shape_array list;
    list.items.resize(1);
    list.items[0].length.parse_text("100");
    list.items[0].label = u" ";
    list.items[0].material = u"  ";
    list.items[0].customer = u"\t";
    ASSERT_TRUE(list.save_file(path("parts.xml")));

    t_parts_fractional_or_true_shape_array back;
    ASSERT_TRUE(back.load_file(path("parts.xml")));
    ASSERT_EQ(back.count(), 1);
    EXPECT_TRUE(back.items[0].label.equals_wchars(u" "));
    EXPECT_TRUE(back.items[0].material.equals_wchars(u"  ")) << "the part would lose its material";
    EXPECT_TRUE(back.items[0].customer.equals_wchars(u"\t"));
}

// An empty list saves a parts element with no children, which loads as zero parts with saved at 1.
TEST_F(parts_file, an_empty_list_saves_an_empty_parts_element) {
    t_parts_fractional_or_true_shape_array list;
    ASSERT_TRUE(list.save_file(path("parts.xml")));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(path("parts.xml").c_str()));
    EXPECT_TRUE(document.child("data").child("parts"));
    EXPECT_FALSE(document.child("data").child("parts").first_child());
    t_parts_fractional_or_true_shape_array back;
    ASSERT_TRUE(back.load_file(path("parts.xml")));
    EXPECT_EQ(back.count(), 0);
    EXPECT_EQ(back.saved, 1);
}

TEST_F(parts_file, a_refused_file_changes_nothing) {
    t_parts_fractional_or_true_shape_array list;
    list.items.resize(1);
    list.items[0].label = u"keep me";
    list.saved = 0;
    // The texts are an unclosed document, data without parts, parts without a data root, and text
    // that is not XML.
    for (const char* bytes :
         {"<data><parts><row><length>1</length></row>", "<data/>", "<parts><row/></parts>", "not xml"}) {
        write_file(path("parts.xml"), bytes);
        EXPECT_FALSE(list.load_file(path("parts.xml"))) << bytes;
        ASSERT_EQ(list.count(), 1);
        EXPECT_TRUE(list.items[0].label.equals_wchars(u"keep me"));
        EXPECT_EQ(list.saved, 0) << "a failed load never claims the unsaved list is saved";
    }
}

TEST_F(parts_file, a_failed_save_keeps_the_old_file) {
    t_parts_fractional_or_true_shape_array list;
    list.items.resize(1);
    ASSERT_TRUE(list.save_file(path("parts.xml")));
    const std::string old_file = read_file(path("parts.xml"));
    list.items.resize(3);
    // With the fault injected at the write step, save returns false, saved stays 0, and the file
    // keeps the bytes of the first save.
    set_write_fault_for_tests(t_write_fault::on_write);
    EXPECT_FALSE(list.save_file(path("parts.xml")));
    EXPECT_EQ(list.saved, 0);
    EXPECT_EQ(read_file(path("parts.xml")), old_file);
}

}  // namespace
