// Files edited by hand or by other programs survive being loaded and saved: what a reader takes,
// the writer writes so that it reads back the same.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "model/materials.h"
#include "model/parts.h"
#include "model/solution_any.h"
#include "model/solution_fractional_1d.h"
#include "model/solution_fractional_2d.h"
#include "model/stock.h"
#include "model/technical_parameters.h"
#include "tests/model/resave_check.h"
#include "tests/model/temp_folder.h"

namespace {

// A fixture whose resave functions go through real files named by path(), writing and reading them
// with write_file and read_file. Every resave it builds reuses in.xml and out.xml, so each call
// overwrites what the last call left.
class file_round_trip : public model_files_test {
protected:
    // Resaving through a record's own load_file and save_file. A file that does not load leaves
    // the record empty, which is then saved, as the program would.
    template <class R, class Save>
    t_resave through_files(Save save) {
        // The lambda keeps this, so the t_resave may only be called while the fixture lives. save
        // is captured by value, so the caller's lambda need not outlive it.
        return [this, save](const std::string& bytes) {
            write_file(path("in.xml"), bytes);
            // A new record for every call, so nothing read by an earlier resave can reach this
            // one's output.
            R record;
            (void)record.load_file(path("in.xml"));
            EXPECT_TRUE(save(record, path("out.xml")));
            return read_file(path("out.xml"));
        };
    }
    // SARNEL_TEST_DATA_DIR is a string literal joined to "/" at compile time, so
    // data_file("stock_older_layout.xml") reads that file from the test data folder.
    static std::string data_file(const char* name) {
        return read_file(std::string(SARNEL_TEST_DATA_DIR "/") + name);
    }
};

// Resaving one record of a project's results, element to element.
template <class R>
t_resave through_element(const char* name) {
    // name is kept as a pointer, so it must outlive the t_resave; a string literal does.
    // parse_ws_pcdata_single keeps an element whose only content is whitespace, so a value made of
    // spaces reaches read_xml instead of being dropped while parsing.
    return [name](const std::string& bytes) {
        pugi::xml_document in;
        EXPECT_TRUE(in.load_string(bytes.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single));
        R record;
        // document_element is the first element whatever its name, while the output root is always
        // called name. An input whose root has another name therefore comes back renamed.
        record.read_xml(in.document_element());
        pugi::xml_document out;
        record.write_xml(out.append_child(name));
        return xml_bytes(out);
    };
}

fractional_double size(const char* text) {
    fractional_double v;
    v.parse_text(text);
    return v;
}

// A vertex element; a bulge when it is not 0.
std::string vertex(const char* x, const char* y, const char* bulge = nullptr) {
    // vertex("0", "0", "0.5") gives <vertex><x>0</x><y>0</y><bulge>0.5</bulge></vertex>. With no
    // bulge, the bulge element is left out altogether.
    std::string s = std::string("<vertex><x>") + x + "</x><y>" + y + "</y>";
    if (bulge) s += std::string("<bulge>") + bulge + "</bulge>";
    return s + "</vertex>";
}

// A sheet of nesting results whose outlines have edges given by a bulge alone, as drawing programs
// write them, an arc given whole, a circle and holes; far_x is the x of the end of the sheet's
// bulged edge.
std::string true_shape_sheet(const char* far_x) {
    // The sheet has four corners. The bulge of 0.5 on the first vertex makes the edge from (0, 0)
    // to (far_x, 0) an arc, and the other edges are straight. With far_x "2000" the outline is a
    // 2000 by 1000 rectangle with one bulged side.
    const std::string sheet = "<polygon><num_vertices>4</num_vertices>" + vertex("0", "0", "0.5") +
                              vertex(far_x, "0") + vertex("2000", "1000") + vertex("0", "1000") +
                              "</polygon>";
    // The second vertex carries its arc whole: centre (100, 50), radius 50, from 270 to 90 degrees
    // over a 180-degree sweep, so it runs from (100, 0) to (100, 100). The third vertex's bulge of
    // -0.25 then bends the closing edge back to (0, 0).
    const std::string piece =
        "<polygon><num_vertices>3</num_vertices>" + vertex("0", "0") +
        "<vertex><x>100</x><y>0</y><is_arc>1</is_arc><arc><direction>0</direction><center_x>100</center_x>"
        "<center_y>50</center_y><radius>50</radius><start_angle>270</start_angle><end_angle>90</end_angle>"
        "<sweep_angle>180</sweep_angle></arc></vertex>" +
        vertex("100", "100", "-0.25") + "</polygon>";
    // Adds a hole that is a circle of radius 40 at (500, 500), and one piece placed at offset (10,
    // 20) and turned 90 degrees. It also sets prices and the ids 7 and 3, so each of these carries
    // a value that a resave could alter.
    return "<sheet_true_shape><main_shape>" + sheet +
           "</main_shape><holes><count>1</count><hole><circle><center_x>500</center_x><center_y>500</"
           "center_y>"
           "<radius>40</radius></circle></hole></holes><trim>2.5</trim><num_pieces>1</"
           "num_pieces><pieces><piece>"
           "<main_shape>" +
           piece +
           "</main_shape><offset_x>10</offset_x><offset_y>20</offset_y><rotated_angle>90</rotated_angle>"
           "<mirrored>0</mirrored><label>P</label><customer>C</customer><color>255</color><price>1.5</price>"
           "<holes><count>0</count></holes><id>3</id></piece></pieces><area_covered>12.5</area_covered>"
           "<quantity>2</quantity><material>Plexi</material><label>S</label><priority>1</priority>"
           "<sheet_price>3.25</sheet_price><solution_cost>4.5</solution_cost><id>7</id></sheet_true_shape>";
}

// Resaving the record at "data" / path of a file's document, without the file itself.
template <class R, class Write>
t_resave in_memory(std::vector<const char*> path, Write write) {
    // Walks down from the root "data" one child per name; for example, {"materials", "linear"}
    // reads data/materials/linear. A missing name yields pugixml's null node. The output is given
    // the same nesting, so its bytes follow the input's layout.
    return [path, write](const std::string& bytes) {
        pugi::xml_document in;
        EXPECT_TRUE(in.load_string(bytes.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single));
        pugi::xml_node element = in.child("data");
        for (const char* name : path)
            element = element.child(name);
        R record;
        record.read_xml(element);
        pugi::xml_document out;
        pugi::xml_node written = out.append_child("data");
        for (const char* name : path)
            written = written.append_child(name);
        // write is passed in because the technical parameters' write_xml takes three flags besides
        // the node.
        write(record, written);
        return xml_bytes(out);
    };
}

// Each kind of job file is first written by the program from a small record and then read back as
// bytes. These bytes, plus an older layout from the test data for parts and stock, are the files
// the resaves start from.
TEST_F(file_round_trip, job_files_resave_the_same_whatever_a_value_holds) {
    struct t_kind {
        const char* name;
        std::vector<std::string> files;  // as the program writes them, and older layouts
        t_resave through_files;
        t_resave in_memory;
    };
    // A generic lambda, so one writer serves each record whose write_xml takes only the node.
    const auto write_list = [](const auto& r, pugi::xml_node e) { r.write_xml(e); };

    t_parts_fractional_or_true_shape_array parts;
    parts.items.resize(1);
    t_part_fractional_or_true_shape& part = parts.items[0];
    // A length with a fraction, so the saved parts file holds a mixed value next to whole ones.
    part.length = size("1250 1/2");
    part.width = size("40");
    part.label = u"A1";
    part.material = u"steel";
    part.customer = u"Hall";
    part.angle_1 = 45;
    ASSERT_TRUE(parts.save_file(path("parts.xml")));

    t_stock_fractional_or_true_shape_array stock;
    stock.items.resize(1);
    stock.items[0].length = size("6000");
    stock.items[0].label = u"rack";
    stock.items[0].material = u"pipe";
    stock.items[0].price = 12.5;
    ASSERT_TRUE(stock.save_file(path("stock.xml")));

    t_bars_type_array materials;
    materials.add_name(my_w_string(u"oak"));
    // items[0] is used straight after add_name, so that call must leave the list with an item in
    // it.
    materials.items[0].label = u"L";
    materials.items[0].mass = size("1 1/2");
    ASSERT_TRUE(materials.save_file(path("materials.xml")));

    const t_technical_parameters_fractional technical;
    // The same three flags are passed here, in the file resave and in the in-memory writer, so all
    // three write the same layout.
    ASSERT_TRUE(technical.save_file(path("technical.xml"), true, true, true));

    const t_kind kinds[] = {
        {"parts",
         {read_file(path("parts.xml")), data_file("parts_older_layout.xml")},
         through_files<t_parts_fractional_or_true_shape_array>(
             [](t_parts_fractional_or_true_shape_array& r, const std::string& p) { return r.save_file(p); }),
         in_memory<t_parts_fractional_or_true_shape_array>({"parts"}, write_list)},
        {"stock",
         {read_file(path("stock.xml")), data_file("stock_older_layout.xml")},
         through_files<t_stock_fractional_or_true_shape_array>(
             [](t_stock_fractional_or_true_shape_array& r, const std::string& p) { return r.save_file(p); }),
         in_memory<t_stock_fractional_or_true_shape_array>({"stock"}, write_list)},
        {"materials",
         {read_file(path("materials.xml"))},
         through_files<t_bars_type_array>(
             [](t_bars_type_array& r, const std::string& p) { return r.save_file(p); }),
         in_memory<t_bars_type_array>({"materials", "linear"}, write_list)},
        {"technical parameters",
         {read_file(path("technical.xml"))},
         through_files<t_technical_parameters_fractional>(
             [](t_technical_parameters_fractional& r, const std::string& p) {
                 return r.save_file(p, true, true, true);
             }),
         in_memory<t_technical_parameters_fractional>(
             {"technical_parameters"}, [](const t_technical_parameters_fractional& r,
                                          pugi::xml_node e) { r.write_xml(e, true, true, true); })},
    };
    for (const t_kind& kind : kinds) {
        // Names the kind in any failure message from the loops below.
        SCOPED_TRACE(kind.name);
        for (const std::string& file : kind.files) {
            // The files themselves, every value at once; then each value alone, in memory.
            expect_stable_resaves(file, kind.through_files, 1);
            expect_stable_resaves(file, kind.in_memory);
        }
    }
}

// The 1D pattern and the 2D layout are built in code and written out, so their resaves start from
// what write_xml produces. The true-shape sheet starts from hand-written text instead.
TEST(results_round_trip, patterns_and_layouts_resave_the_same_whatever_a_value_holds) {
    t_solution_fractional_1d bar;
    bar.length = size("6000");
    bar.width = size("40 1/2");
    bar.material = u"pipe";
    bar.label = u"B";
    bar.pieces.resize(1);
    bar.pieces[0].length = size("1000 1/4");
    bar.pieces[0].label = u"P";
    pugi::xml_document bar_document;
    // The root is named "bar", the same name through_element gives its output root, so a stable
    // resave can match byte for byte.
    bar.write_xml(bar_document.append_child("bar"));
    {
        SCOPED_TRACE("linear pattern");
        expect_stable_resaves(xml_bytes(bar_document), through_element<t_solution_fractional_1d>("bar"));
    }

    t_solution_fractional_2d sheet;
    sheet.board.length = size("2800");
    sheet.board.width = size("2070");
    sheet.board.label = u"S";
    sheet.board.material = u"MDF";
    sheet.pieces.resize(1);
    sheet.pieces[0].label = u"P";
    // One default cut, one relative cut and one waste, so the written layout has an element in
    // each of these lists.
    sheet.cuts.resize(1);
    sheet.cuts_relative.resize(1);
    sheet.wastes.resize(1);
    pugi::xml_document sheet_document;
    sheet.write_xml(sheet_document.append_child("sheet"));
    {
        SCOPED_TRACE("sheet layout");
        expect_stable_resaves(xml_bytes(sheet_document), through_element<t_solution_fractional_2d>("sheet"));
    }

    // Not inside braces, so this trace stays active to the end of the test.
    SCOPED_TRACE("true-shape layout");
    const t_resave resave_any = through_element<t_solution_any>("sheet_true_shape");
    // Starts from the bulge form that drawing programs write.
    expect_stable_resaves(true_shape_sheet("2000"), resave_any);
    // And as the program writes it, with the arcs whole.
    expect_stable_resaves(resave_any(true_shape_sheet("2000")), resave_any);
}

// The sheet's bulged edge runs from x 0 to x 1e300. The resave must print no inf or nan, and
// resaving its output must change nothing. On reading back, that edge must be straight while the
// piece keeps its arcs.
TEST(results_round_trip, an_outline_out_at_1e300_with_a_bulge_keeps_its_contour) {
    const t_resave resave = through_element<t_solution_any>("sheet_true_shape");
    const std::string first = resave(true_shape_sheet("1e300"));
    EXPECT_EQ(first.find("inf"), std::string::npos) << first;
    EXPECT_EQ(first.find("nan"), std::string::npos) << first;
    // Resaving the first output gives the same bytes, so one resave already reaches a fixed point.
    EXPECT_EQ(resave(first), first);

    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(first.c_str()));
    t_solution_any back;
    ASSERT_TRUE(back.read_xml(document.document_element()));
    ASSERT_TRUE(back.main_shape.polygon);
    const t_my_polygon& contour = *back.main_shape.polygon;
    // All four vertices survive, and the far corner's x reads back as exactly 1e300.
    ASSERT_EQ(contour.count(), 4);
    EXPECT_EQ(contour.vertices[1].x, 1e300);
    EXPECT_FALSE(contour.edges[0].is_arc) << "an arc beyond the doubles is read as its chord";
    // The piece's own arcs are untouched.
    ASSERT_EQ(back.pieces.size(), 1u);
    ASSERT_TRUE(back.pieces[0].outline.polygon);
    // edges[0] takes the sheet's first-vertex bulge, so edge i follows vertex i. Here edges[1] is
    // the arc given whole and edges[2] is the -0.25 bulge.
    EXPECT_TRUE(back.pieces[0].outline.polygon->edges[1].is_arc);
    EXPECT_TRUE(back.pieces[0].outline.polygon->edges[2].is_arc);
}

}  // namespace
