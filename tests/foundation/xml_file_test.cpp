/*
 * Tests the XML helpers: text elements written from and read into my_w_string, saving a document
 * to a file and loading it back, the reason text a failed save or load carries, and a write-fault
 * switch for tests that fails a save either while writing or while renaming. The file tests run in
 * the model_files_test fixture, whose path() names a file and whose read_file and write_file move
 * raw bytes, so a test can compare what is on disk before and after a failing save.
 */
#include "foundation/xml_file.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "foundation/my_w_string.h"
#include "tests/model/temp_folder.h"

namespace {

TEST(xml_text, round_trips_utf8_and_leaves_an_absent_text_alone) {
    pugi::xml_document document;
    pugi::xml_node row = document.append_child("row");
    xml_append_text(row, "label", my_w_string(u"Stahl \u00f6 \u20ac <&>"));
    xml_append_text(row, "empty", my_w_string());

    my_w_string label;
    ASSERT_TRUE(xml_read_text(row.child("label"), label));
    EXPECT_TRUE(label.equals_wchars(u"Stahl \u00f6 \u20ac <&>"));
    // Filled with "x" first, so the test shows that reading a present but empty element clears the
    // text rather than leaving it as it was.
    my_w_string empty(u"x");
    ASSERT_TRUE(xml_read_text(row.child("empty"), empty));
    EXPECT_TRUE(empty.is_empty()) << "a present empty element is an empty text";
    // An absent child makes the read return false and leave the target alone, so a caller can fill
    // in a default before reading.
    my_w_string kept(u"kept");
    EXPECT_FALSE(xml_read_text(row.child("absent"), kept));
    EXPECT_TRUE(kept.equals_wchars(u"kept"));
}

using xml_file = model_files_test;

TEST_F(xml_file, saves_with_tab_indentation_and_a_failed_save_keeps_the_old_file) {
    pugi::xml_document document;
    document.append_child("data").append_child("stock").append_child("row");
    // The first save must succeed; its bytes are kept to show later that a failed save leaves them
    // untouched.
    ASSERT_TRUE(save_xml_file(document, path("a.xml")));
    const std::string first = read_file(path("a.xml"));
    // The second-level element starts a line after one tab, which is how the test tells tab
    // indentation from spaces.
    EXPECT_NE(first.find("\n\t<stock>"), std::string::npos) << first;
    // rfind from position 0 is a starts-with check: the file opens with the XML declaration.
    EXPECT_EQ(first.rfind("<?xml", 0), 0u);

    document.child("data").append_child("parts");
    // With the fault on_write the save fails while writing, so the reason must name the path and
    // the system's out-of-space text.
    set_write_fault_for_tests(t_write_fault::on_write);
    const t_file_result failed = save_xml_file(document, path("a.xml"));
    EXPECT_FALSE(failed);
    EXPECT_NE(failed.reason.find("cannot write " + path("a.xml") + ": No space left on device"),
              std::string::npos)
        << failed.reason;
    // The old file survives the failed save byte for byte.
    EXPECT_EQ(read_file(path("a.xml")), first);
}

TEST_F(xml_file, a_failed_load_says_why_and_where) {
    struct t_case {
        const char* name;
        const char* bytes;  // null: no file
        const char* reason;
    };
    const t_case cases[] = {
        {"missing.xml", nullptr, "File was not found"},
        {"truncated.xml", "<?xml version=\"1.0\"?>\n<data>\n\t<stock>\n\t\t<row><length>12", "at byte "},
        {"empty.xml", "", "No document element found"},
        {"garbage.xml", "<data><row></data>", "Start-end tags mismatch at byte "},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null bytes pointer leaves the file unwritten, which makes the missing-file case.
        if (c.bytes) write_file(path(c.name), c.bytes);
        pugi::xml_document document;
        const t_file_result r = load_xml_file(document, path(c.name));
        EXPECT_FALSE(r);
        // Every load failure starts with "cannot read ", the path and ": ", and then holds the
        // parser's own words, which for a syntax error include the byte offset.
        EXPECT_EQ(r.reason.rfind("cannot read " + path(c.name) + ": ", 0), 0u) << r.reason;
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
    }
}

TEST_F(xml_file, the_fault_seam_fails_one_file_while_another_saves) {
    pugi::xml_document document;
    document.append_child("data");
    // With the filter {"stock"} the rename fault hits stock1d.xml and spares materials.xml saved
    // right after it.
    set_write_fault_for_tests(t_write_fault::on_rename, {"stock"});
    EXPECT_FALSE(save_xml_file(document, path("stock1d.xml")));
    EXPECT_TRUE(save_xml_file(document, path("materials.xml")));
    // A save that fails at the rename leaves nothing at the target path.
    EXPECT_FALSE(std::filesystem::exists(path("stock1d.xml")));
    EXPECT_TRUE(std::filesystem::exists(path("materials.xml")));
}

// Texts of blanks only must come back exactly as written, not trimmed or swallowed by the
// indentation of the saved file.
TEST_F(xml_file, a_text_of_blanks_alone_loads_as_saved) {
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    for (const char* text : {" ", "\t", " \n "})
        xml_append_text(data, "name", text);
    ASSERT_TRUE(save_xml_file(document, path("a.xml")));

    pugi::xml_document back;
    ASSERT_TRUE(load_xml_file(back, path("a.xml")));
    pugi::xml_node name = back.child("data").child("name");
    for (const char* text : {" ", "\t", " \n "}) {
        EXPECT_STREQ(name.child_value(), text);
        name = name.next_sibling("name");
    }
    // Loading a missing file into a document already loaded still returns false.
    EXPECT_FALSE(load_xml_file(back, path("missing.xml")));
}

}  // namespace
