// The exported drawings read back by an independent reader: python3-ezdxf opens and audits each and
// lists its entities, which must be the ones the export drew.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "results/dxf_export_1d.h"
#include "tests/results/dxf_export_fixtures.h"

namespace {

namespace fs = std::filesystem;

// A case sets the options over bare_options, builds its patterns and lists the layer names and
// texts the reader sees differently from what the export was given.
struct t_read_back_case {
    std::string name;
    std::function<void(t_dxf_export_options_1d&)> options;
    // Layer names and texts as the reader must see them, where the drawing has to change them.
    std::map<std::string, std::string> layers_read;
    std::map<std::string, std::string> texts_read;
    std::function<void(t_list_of_bars&)> patterns;
};

// Two patterns: 1200 + 1800 pieces and 3000 waste make 6000; 1500 + 2499.75 pieces and 0.25 waste
// make 4000, with a width of 0 and a piece whose top ends 50 before its bottom.
void usual_patterns(t_list_of_bars& l) {
    l.add_bar(make_pattern(6000, 40, 3, "A",
                           {{1200, 90, 90, "Door", "Hansen"}, {1800, 45, 45, "Jamb", "", 40, 40}}, 3000));
    l.add_bar(make_pattern(4000, 0, 1, "", {{1500, 90, 45, "", "Berg", 0, 50}, {2499.75}}, 0.25));
}

// Fixed six decimals, the form in which coordinates appear in the reader's lines.
std::string f6(double x) {
    char b[64];
    snprintf_c(b, sizeof b, "%.6f", x);
    return b;
}

// Returns the key itself when the map has no entry, so a case lists only the names and texts the
// drawing changes.
std::string lookup(const std::map<std::string, std::string>& m, const std::string& key) {
    const auto it = m.find(key);
    return it == m.end() ? key : it->second;
}

// The reader's lines for the entities of w.
std::vector<std::string> expected_lines(const TDXFShapeWriter& w, const t_read_back_case& c) {
    std::vector<std::string> out;
    for (const TDXFPolygon& p : w.polylines) {
        std::string points;
        for (const t_dxf_node_info& v : p.vertices)
            points += (points.empty() ? "" : ";") + f6(v.x) + "," + f6(v.y) + "," + f6(0.0);
        out.push_back("LWPOLYLINE\t" + lookup(c.layers_read, p.layer) + "\t1\t" + points);
    }
    for (const TDXFText& t : w.texts) {
        // Only a right-aligned text (alignment 2) has an alignment point, equal to its insertion
        // point; any other gets alignment 0 and the point 0,0.
        const bool right = t.alignment == 2;
        out.push_back("TEXT\t" + lookup(c.layers_read, t.layer) + "\t" + lookup(c.texts_read, t.text) + "\t" +
                      f6(t.x) + "\t" + f6(t.y) + "\t" + f6(t.height) + "\t" + f6(t.rotation) + "\t" +
                      (right ? "2" : "0") + "\t" + f6(right ? t.x : 0.0) + "\t" + f6(right ? t.y : 0.0));
    }
    return out;
}

TEST(dxf_read_back, every_kind_of_export_opens_and_audits_clean_in_ezdxf) {
    using o_t = t_dxf_export_options_1d;
    auto all_on = [](o_t& o) {
        o.export_bar_info = o.export_bar_contour = o.export_parts_customer = o.export_parts_size = true;
        o.export_parts_label = o.export_parts_angles = o.export_parts_contour = true;
        o.export_waste_contour = o.export_waste_size = true;
    };
    // "defaults" replaces the bare options with the struct's defaults, while "all off" keeps
    // bare_options with every flag off.
    std::vector<t_read_back_case> cases = {
        {"defaults", [](o_t& o) { o = t_dxf_export_options_1d(); }, {}, {}, usual_patterns},
        {"all on", all_on, {}, {}, usual_patterns},
        {"all off", [](o_t&) {}, {}, {}, usual_patterns},
        {"font height 0", [&](o_t& o) { all_on(o), o.font_height = 0; }, {}, {}, usual_patterns},
        {"layers with blanks",
         [&](o_t& o) {
             all_on(o);
             o.text_layer_name = my_w_string("Text layer");
             o.bar_layer_name = my_w_string("Bars and bars");
             o.parts_layer_name = my_w_string("P 2");
             o.waste_layer_name = my_w_string("W a s t e");
         },
         {},
         {},
         usual_patterns},
        {"layers with characters names may not hold, and an empty one",
         [&](o_t& o) {
             all_on(o);
             o.text_layer_name = my_w_string("a<b>c/d\\e\"f:g;h?i*j|k,l=m`n");
             o.bar_layer_name = my_w_string("");
             o.parts_layer_name = my_w_string("x\ty");
         },
         {{"a<b>c/d\\e\"f:g;h?i*j|k,l=m`n", "a_b_c_d_e_f_g_h_i_j_k_l_m_n"}, {"", "0"}, {"x\ty", "x_y"}},
         {},
         usual_patterns},
        {"layers and texts beyond ASCII",
         [&](o_t& o) {
             all_on(o);
             o.text_layer_name = my_w_string("Stäbe Ø");
             o.parts_layer_name = my_w_string("Детали");
             o.waste_layer_name = my_w_string("廃材");
         },
         {},
         {},
         [](t_list_of_bars& l) {
             l.add_bar(make_pattern(3000, 40, 2, "Größe", {{1000, 90, 90, "Tür", "Ålesund"}, {1000}}, 1000));
         }},
        {"labels and customers holding line breaks",
         all_on,
         {},
         {{"first\nsecond", "first second"}, {"Mr\r\nX", "Mr  X"}, {"6000x40:bar\nA:3x", "6000x40:bar A:3x"}},
         [](t_list_of_bars& l) {
             l.add_bar(
                 make_pattern(6000, 40, 3, "bar\nA", {{1000, 90, 90, "first\nsecond", "Mr\r\nX"}}, 5000));
         }},
        {"a piece angle of 0",
         all_on,
         {},
         {},
         [](t_list_of_bars& l) {
             l.add_bar(make_pattern(3000, 40, 1, "", {{1000, 0, 90, "L", "C"}, {1000}}, 1000));
         }},
    };
    // Same order as the pointers in f below, so each case's name matches the flag it turns on.
    const char* flags[] = {"bar info", "bar contour",   "customer",      "sizes",     "labels",
                           "angles",   "piece contour", "waste contour", "waste size"};
    for (int i = 0; i < 9; ++i) {
        cases.push_back({std::string("only ") + flags[i],
                         [i](o_t& o) {
                             bool* f[] = {
                                 &o.export_bar_info,      &o.export_bar_contour,   &o.export_parts_customer,
                                 &o.export_parts_size,    &o.export_parts_label,   &o.export_parts_angles,
                                 &o.export_parts_contour, &o.export_waste_contour, &o.export_waste_size};
                             *f[i] = true;
                         },
                         {},
                         {},
                         usual_patterns});
    }
    // Each unit from 0 to 6 over the defaults; the reader's header line must report it.
    for (int32_t unit = 0; unit <= 6; ++unit)
        cases.push_back({"unit " + std::to_string(unit),
                         [unit](o_t& o) {
                             o = t_dxf_export_options_1d();
                             o.measurement_unit = unit;
                         },
                         {},
                         {},
                         usual_patterns});

    const fs::path dir = fs::temp_directory_path() / ("dxf_read_back_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string arguments;
    std::vector<std::vector<std::string>> expected;
    std::vector<int32_t> units;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        t_list_of_bars patterns;
        cases[i].patterns(patterns);
        t_dxf_export_options_1d options = bare_options();
        cases[i].options(options);
        const std::string path = (dir / ("case" + std::to_string(i) + ".dxf")).string();
        // Writes the drawing file, then adds the same patterns and options to a writer in memory,
        // whose entities become the expected lines.
        ASSERT_EQ(export_1d_patterns_to_dxf(path, patterns, options), t_dxf_export_result::written)
            << cases[i].name;
        TDXFShapeWriter w;
        add_1d_patterns_to_dxf(w, patterns, options);
        expected.push_back(expected_lines(w, cases[i]));
        units.push_back(options.measurement_unit);
        // Paths go into a single argument string, each in single quotes.
        arguments += "'" + path + "' ";
    }

    // One run of the reader for every drawing.
    std::istringstream out(run_python(SARNEL_TEST_DATA_DIR "/dxf_read_back.py", arguments));
    std::vector<std::vector<std::string>> files;
    std::vector<std::string> heads;
    std::string line;
    while (std::getline(out, line)) {
        if (line.rfind("FILE\t", 0) == 0) {
            heads.push_back(line);
            files.emplace_back();
        } else if (!files.empty()) {
            files.back().push_back(line);
        } else {
            ADD_FAILURE() << "reader: " << line;
        }
    }
    // One block per case is needed before heads and files are indexed by case.
    ASSERT_EQ(files.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string path = (dir / ("case" + std::to_string(i) + ".dxf")).string();
        // The header must hold the path, 0, the format code AC1021 and the case's unit.
        EXPECT_EQ(heads[i], "FILE\t" + path + "\t0\tAC1021\t" + std::to_string(units[i])) << cases[i].name;
        EXPECT_EQ(files[i], expected[i]) << cases[i].name;
    }
    fs::remove_all(dir);
}

}  // namespace
