/*
 * Tests the two material lists: t_bars_type_array for bar materials and t_sheet_bars_type_array
 * for sheet materials. The tests cover the name rules for adding, merging another list, and taking
 * in the materials named by parts and stock. They also cover reading material elements from XML,
 * where each missing child element takes its own default, and saving and loading whole files
 * through the model_files_test fixture's temporary paths and write fault switch. The modified
 * field is checked after each step as the sign that a list changed since it was last saved or
 * loaded.
 */
#include "model/materials.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "model/parts.h"
#include "model/stock.h"
#include "tests/model/temp_folder.h"
#include "tests/model/xml_fixture.h"

namespace {

// Builds a bar material with only its name set, so every other field keeps the record's default.
t_bar_type material(const char16_t* name) {
    t_bar_type m;
    m.name = name;
    return m;
}

// add_name refuses an empty name and an exact duplicate, and compares names with letter case. A
// new entry starts with ox_rotation_allowed 1 and color 0xFFFFFF.
TEST(materials, names_are_unique_exact_and_never_empty) {
    t_bars_type_array list;
    EXPECT_TRUE(list.add_name(u"steel"));
    // modified is cleared by hand so the two refused adds that follow can be seen to leave it at
    // 0.
    list.modified = 0;
    EXPECT_FALSE(list.add_name(u""));
    EXPECT_FALSE(list.add_name(u"steel"));
    EXPECT_EQ(list.modified, 0) << "a refused name changes nothing";
    EXPECT_TRUE(list.add_name(u"Steel")) << "letter case makes another material";
    // find returns the position of an exact match. "Steel" is the second entry at 1, and "STEEL"
    // matches nothing and gives -1.
    EXPECT_EQ(list.find(u"Steel"), 1);
    EXPECT_EQ(list.find(u"STEEL"), -1);
    EXPECT_EQ(list.modified, 1);
    EXPECT_EQ(list.items[0].ox_rotation_allowed, 1);
    EXPECT_EQ(list.items[0].color, 0xFFFFFFu);
}

// An empty source makes merge return false without touching modified.
TEST(materials, merge_appends_what_is_new_and_marks_the_list) {
    t_bars_type_array list;
    list.add(material(u"pipe"));
    list.modified = 0;

    t_bars_type_array empty;
    EXPECT_FALSE(list.merge(empty));
    EXPECT_EQ(list.modified, 0);

    t_bars_type_array known;
    known.add(material(u"pipe"));
    // Every name in known is already present, yet merge returns true and sets modified while the
    // count stays at 1.
    EXPECT_TRUE(list.merge(known));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.modified, 1) << "set even when nothing was new";

    t_bars_type_array other;
    // Against the list {pipe}, "tube" and "bar" are new, the empty name is skipped and "pipe" is
    // already known. The list grows from 1 to 3, with the new names appended in source order.
    other.items = {material(u"tube"), material(u""), material(u"pipe"), material(u"bar")};
    EXPECT_TRUE(list.merge(other));
    ASSERT_EQ(list.count(), 3);
    EXPECT_TRUE(list.items[1].name.equals_wchars(u"tube"));
    EXPECT_TRUE(list.items[2].name.equals_wchars(u"bar"));
}

// The materials of parts are taken whether or not a part is used. The stock's only material, pipe,
// is already known, so the stock call returns false.
TEST(materials, materials_of_parts_and_stock_are_added_once) {
    t_parts_fractional_or_true_shape_array parts;
    parts.items.resize(3);
    parts.items[0].material = u"pipe";
    parts.items[1].material = u"pipe";
    parts.items[2].use_it = 0;
    parts.items[2].material = u"bar";
    t_stock_fractional_or_true_shape_array stock;
    stock.items.resize(1);
    stock.items[0].material = u"pipe";

    t_bars_type_array list;
    EXPECT_TRUE(list.add_materials_of_parts(parts));
    EXPECT_EQ(list.count(), 2) << "unused parts count too";
    EXPECT_FALSE(list.add_materials_of_stock(stock));
}

// Material "a" sets only ox_rotation_allowed, so its other fields read as defaults. Material "b"
// has an empty oy element, which reads as 1. The third material has no name and is dropped.
TEST(materials, each_element_is_judged_by_its_own_presence) {
    pugi::xml_document document;
    pugi::xml_node linear =
        parse_xml(document,
                  "<linear>"
                  "<material><name>a</name><ox_rotation_allowed>0</ox_rotation_allowed></material>"
                  "<material><name>b</name><oy_rotation_allowed></oy_rotation_allowed>"
                  "<label>L</label><color>255</color><mass>1 1/2</mass></material>"
                  "<material><label>no name</label></material>"
                  "</linear>");
    t_bars_type_array list;
    // modified is set beforehand to show that a successful read_xml resets it to 0.
    list.modified = 1;
    ASSERT_TRUE(list.read_xml(linear));
    ASSERT_EQ(list.count(), 2) << "a material without a name is dropped";
    EXPECT_EQ(list.modified, 0);
    const t_bar_type& a = list.items[0];
    EXPECT_EQ(a.ox_rotation_allowed, 0);
    EXPECT_EQ(a.oy_rotation_allowed, 1);
    EXPECT_EQ(a.oz_rotation_allowed, 1);
    EXPECT_TRUE(a.label.is_empty());
    EXPECT_EQ(a.color, 0xFFFFFFu);
    EXPECT_TRUE(a.mass.is_zero());
    const t_bar_type& b = list.items[1];
    EXPECT_EQ(b.oy_rotation_allowed, 1) << "an empty permission reads 1";
    EXPECT_TRUE(b.label.equals_wchars(u"L"));
    EXPECT_EQ(b.color, 255u);
    // The mass text "1 1/2" is a whole number plus a fraction, 1 + 1/2 = 1.5.
    EXPECT_DOUBLE_EQ(b.mass.to_double(), 1.5);

    pugi::xml_document nameless;
    // Reading a second time leaves no entries rather than the two from before, so read_xml
    // replaces the list instead of appending to it.
    list.read_xml(parse_xml(nameless, "<linear><material><label>x</label></material></linear>"));
    EXPECT_EQ(list.count(), 0);
}

// Writes a named sheet and a default-constructed one, then reads the result back. Thickness keeps
// its fraction form, so "3/4" still has denominator 4.
TEST(sheet_materials, round_trip_and_absent_elements) {
    t_sheet_bars_type_array sheets;
    t_sheet_bar_type s;
    s.name = u"MDF";
    s.label = u"19";
    s.thickness.parse_text("3/4");
    s.color = 0x808080;
    s.filename = u"mdf.dxf";
    s.mass.parse_text("12.5");
    sheets.items = {s, t_sheet_bar_type()};

    pugi::xml_document document;
    pugi::xml_node rectangular = document.append_child("rectangular");
    sheets.write_xml(rectangular);
    // Only one material element is written, so the default sheet produces no element.
    EXPECT_EQ(std::distance(rectangular.begin(), rectangular.end()), 1);
    t_sheet_bars_type_array back;
    ASSERT_TRUE(back.read_xml(rectangular));
    ASSERT_EQ(back.count(), 1);
    EXPECT_TRUE(back.items[0].label.equals_wchars(u"19"));
    EXPECT_EQ(back.items[0].thickness.denominator, 4);
    EXPECT_EQ(back.items[0].color, 0x808080u);
    EXPECT_TRUE(back.items[0].filename.equals_wchars(u"mdf.dxf"));
    EXPECT_DOUBLE_EQ(back.items[0].mass.to_double(), 12.5);

    pugi::xml_document sparse;
    // A material with only a name reads with color 0xFFFFFF and zero thickness. The count of 1
    // shows the earlier content was replaced.
    back.read_xml(parse_xml(sparse, "<r><material><name>x</name></material></r>"));
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.items[0].color, 0xFFFFFFu);
    EXPECT_TRUE(back.items[0].thickness.is_zero());
}

using materials_file = model_files_test;

// The name carries a non-ASCII letter and the XML special characters < and >, and the label
// carries &. All must survive the escaping done by the file writer and reader.
TEST_F(materials_file, round_trip_keeps_every_field) {
    t_bars_type_array list;
    t_bar_type m = material(u"Profil \u00e4 <40>");
    m.ox_rotation_allowed = 0;
    m.oy_rotation_allowed = 1;
    m.oz_rotation_allowed = 0;
    m.label = u"label & more";
    m.mass.parse_text("2 3/8");
    m.area.parse_text("0.123456789");
    // The top byte is set so the test can show all 32 bits of the color are kept.
    m.color = 0xFF123456;
    list.add(m);
    list.add(material(u"pipe"));
    ASSERT_TRUE(list.save_file(path("materials.xml")));
    EXPECT_EQ(list.modified, 0);
    const std::string text = read_file(path("materials.xml"));
    // The saved file nests data, materials, linear and material, with newline and tab indentation
    // at each level.
    EXPECT_NE(text.find("<data>\n\t<materials>\n\t\t<linear>\n\t\t\t<material>"), std::string::npos) << text;

    t_bars_type_array back;
    ASSERT_TRUE(back.load_file(path("materials.xml")));
    EXPECT_EQ(back.modified, 0);
    ASSERT_EQ(back.count(), 2);
    const t_bar_type& b = back.items[0];
    EXPECT_TRUE(b.name.equals(m.name));
    EXPECT_EQ(b.ox_rotation_allowed, 0);
    EXPECT_EQ(b.oy_rotation_allowed, 1);
    EXPECT_EQ(b.oz_rotation_allowed, 0);
    EXPECT_TRUE(b.label.equals(m.label));
    // The mixed number "2 3/8" is stored as whole 2 plus 3/8, not folded into a decimal.
    EXPECT_EQ(b.mass.numerator, 3);
    EXPECT_EQ(b.mass.denominator, 8);
    EXPECT_DOUBLE_EQ(b.mass.whole, 2);
    EXPECT_DOUBLE_EQ(b.area.to_double(), 0.123456789);
    EXPECT_EQ(b.color, 0xFF123456u);
}

// The three texts are an unclosed document, a materials element without linear, and a wrong root
// element. A missing file is tried after them.
TEST_F(materials_file, a_refused_file_leaves_the_list_as_it_was) {
    t_bars_type_array list;
    list.add(material(u"pipe"));
    for (const char* bytes : {"<data><materials><linear><material>", "<data><materials/></data>",
                              "<other><materials><linear/></materials></other>"}) {
        write_file(path("materials.xml"), bytes);
        EXPECT_FALSE(list.load_file(path("materials.xml"))) << bytes;
        ASSERT_EQ(list.count(), 1);
        // modified stays 1 from the add before the loop, so a refused load neither clears the list
        // nor marks it saved.
        EXPECT_EQ(list.modified, 1);
    }
    EXPECT_FALSE(list.load_file(path("missing.xml")));
    EXPECT_EQ(list.count(), 1);
}

TEST_F(materials_file, a_failed_save_keeps_the_old_file_and_the_list_modified) {
    t_bars_type_array list;
    list.add(material(u"pipe"));
    ASSERT_TRUE(list.save_file(path("materials.xml")));
    const std::string old_file = read_file(path("materials.xml"));

    list.add(material(u"tube"));
    // modified is cleared by hand so the failed save can be seen to set it back to 1.
    list.modified = 0;
    // With the fault injected at the rename step, the file at the path must still hold the bytes
    // of the first save.
    set_write_fault_for_tests(t_write_fault::on_rename);
    EXPECT_FALSE(list.save_file(path("materials.xml")));
    EXPECT_EQ(list.modified, 1);
    EXPECT_EQ(read_file(path("materials.xml")), old_file);
}

}  // namespace
