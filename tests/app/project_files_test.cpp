// Project files without a window: what is saved comes back the same, the file keeps its order,
// sections a file lacks leave their targets alone (the results excepted), bad files change
// nothing, and the project named on the command line at start-up.

#include "app/project_files.h"
#include "app/startup_project.h"

#include "foundation/atomic_file.h"
#include "model/cutting_engine.h"
#include "model/materials.h"
#include "model/project_records.h"
#include "settings/app_settings.h"
#include "tests/app/project_job.h"
#include "tests/foundation/decimal_comma_locale.h"
#include "tests/model/temp_folder.h"

#include <pugixml.hpp>

#include <sstream>

namespace {

// Tests save_project_file, load_project_file, probe_project_file, save_selected_sections and
// load_startup_project without a window, against files in the fixture's temporary folder. The
// fixture holds one job: engine, materials and extra info. everything_of gathers pointers into any
// such job as a t_project_content, so a test saves one job and loads into another job's targets,
// then compares them field by field. A null pointer in a t_project_content marks a section that is
// neither written nor read. File layout is checked through data_children, the names of the root's
// children in order, or by searching the saved bytes.
class project_files : public model_files_test {
protected:
    // Every section the program's own project commands write, of a job.
    static t_project_content everything_of(t_cutting_engine& e, t_bars_type_array& m, t_prg_extra_info& i) {
        // engine_job_content fills in the job's other sections, and the extra components are
        // pointed at here as well, so a content built this way also saves and loads them.
        t_project_content c = engine_job_content(e, m, i);
        c.extra_components_of_parts = &e.extra_components_of_parts;
        return c;
    }
    // Those of the fixture's job.
    t_project_content everything() { return everything_of(engine, materials, info); }

    // The fixture's own job; tests that save fill it with fill_project_job, and tests that load
    // build fresh targets of their own to load into.
    t_cutting_engine engine;
    t_materials_types materials;
    t_prg_extra_info info;
};

// Writes the parameters as one "linear" element into a fresh document and returns the saved text,
// so two parameter sets compare equal exactly when their XML does, including fields no test names
// one by one.
std::string xml_text_of(const t_parameters_1d_fractional& p) {
    pugi::xml_document d;
    p.write_xml(d.append_child("linear"));
    std::ostringstream s;
    d.save(s);
    return s.str();
}

// The ASSERT on the counts stops the helper before the loop could index past the shorter list;
// masses and areas go through text_of, so fractional sizes are compared as they are written, and
// each failure message carries the index.
void expect_same_materials(const t_bars_type_array& a, const t_bars_type_array& b) {
    ASSERT_EQ(a.count(), b.count());
    for (int32_t i = 0; i < a.count(); ++i) {
        const t_bar_type& x = a.items[i];
        const t_bar_type& y = b.items[i];
        EXPECT_TRUE(x.name.equals(y.name)) << i;
        EXPECT_TRUE(x.label.equals(y.label)) << i;
        EXPECT_EQ(x.color, y.color) << i;
        EXPECT_EQ(text_of(x.mass), text_of(y.mass)) << i;
        EXPECT_EQ(text_of(x.area), text_of(y.area)) << i;
        EXPECT_EQ(x.ox_rotation_allowed, y.ox_rotation_allowed) << i;
        EXPECT_EQ(x.oy_rotation_allowed, y.oy_rotation_allowed) << i;
        EXPECT_EQ(x.oz_rotation_allowed, y.oz_rotation_allowed) << i;
    }
}

}  // namespace

// Parts arrive with their saved quantity and use_it, and with their row number as id; here the
// expected kind is linear, whatever kind each part had when saved.
TEST_F(project_files, a_saved_project_reads_back_the_same_with_every_item_linear) {
    fill_project_job(engine, materials, info);
    // Kinds as other programs leave them; a project always comes back linear.
    engine.parts.items[2].kind = item_kind_rectangular;
    engine.parts.items[1].kind = item_kind_not_set;
    // Rows do not store it; every file reads it as 1.
    for (t_part_fractional_or_true_shape& p : engine.parts.items)
        p.allow_rotation = 1;
    ASSERT_TRUE(save_project_file(path("job.xml"), everything()));

    t_cutting_engine back;
    t_materials_types back_materials;
    t_prg_extra_info back_info;
    // What the targets held before is replaced, not added to.
    add_part(back, "99", 1);
    add_bar(back, "99", 1);
    back_materials.add_name("Walnut");
    // The load result converts to bool, and on failure its reason is streamed into the assertion
    // message.
    const t_project_load_result loaded =
        load_project_file(path("job.xml"), everything_of(back, back_materials, back_info));
    ASSERT_TRUE(loaded) << loaded.reason;
    EXPECT_TRUE(loaded.parts_read);
    EXPECT_TRUE(loaded.stock_read);

    ASSERT_EQ(back.parts.count(), engine.parts.count());
    for (int32_t i = 0; i < engine.parts.count(); ++i) {
        SCOPED_TRACE("part " + std::to_string(i));
        const t_part_fractional_or_true_shape& p = back.parts.items[i];
        EXPECT_TRUE(p.equals(engine.parts.items[i]));
        EXPECT_EQ(p.quantity, engine.parts.items[i].quantity);
        EXPECT_EQ(p.use_it, engine.parts.items[i].use_it);
        EXPECT_EQ(p.kind, item_kind_linear);
        // The ids are expected to be the row index: 0 for the first part, 1 for the second, and so
        // on.
        EXPECT_EQ(p.id, i);
    }
    // The first part's length survives as the fraction it was entered as, not as a decimal.
    EXPECT_EQ(text_of(back.parts.items[0].length), "12 3/8");
    EXPECT_EQ(utf8(back.parts.items[0].customer), "Acme");
    EXPECT_EQ(back.parts.items[0].angle_1, 45.0);
    // The shelf part was added with use_it set to 0 and stays left out after the round trip.
    EXPECT_EQ(back.parts.items[1].use_it, 0);

    // The one extra component of fill_project_job, the screw with quantity 8, comes back alone;
    // the targets held none before the load.
    ASSERT_EQ(back.extra_components_of_parts.count(), 1);
    EXPECT_EQ(utf8(back.extra_components_of_parts.items[0].name), "screw");
    EXPECT_EQ(text_of(back.extra_components_of_parts.items[0].quantity), "8");

    ASSERT_EQ(back.stock.count(), engine.stock.count());
    for (int32_t i = 0; i < engine.stock.count(); ++i) {
        SCOPED_TRACE("stock " + std::to_string(i));
        EXPECT_TRUE(back.stock.items[i].equals(engine.stock.items[i]));
        EXPECT_EQ(back.stock.items[i].quantity, engine.stock.items[i].quantity);
    }
    // Price 12.5 and priority 2 were set on the Oak bar, the first stock row.
    EXPECT_EQ(back.stock.items[0].price, 12.5);
    EXPECT_EQ(back.stock.items[0].priority, 2);

    // The whole parameter sets are compared as XML first; the three fields fill_project_job
    // changed are then spot-checked.
    EXPECT_EQ(xml_text_of(back.technical_parameters.parameters_1d),
              xml_text_of(engine.technical_parameters.parameters_1d));
    EXPECT_EQ(text_of(back.technical_parameters.parameters_1d.cutter_thickness), "3");
    EXPECT_EQ(back.technical_parameters.parameters_1d.optimization_level, 5);
    EXPECT_EQ(back.technical_parameters.parameters_1d.random_seed, 7);

    expect_same_materials(back_materials, materials);

    // Both pattern lists must have the same length and be equal pair by pair, quantities included.
    const auto patterns = patterns_of(engine);
    const auto patterns_back = patterns_of(back);
    ASSERT_EQ(patterns_back.size(), patterns.size());
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        EXPECT_TRUE(patterns_back[i]->equals(*patterns[i])) << i;
        EXPECT_EQ(patterns_back[i]->quantity, patterns[i]->quantity) << i;
    }
    // The two-line comment comes back with its newline intact.
    EXPECT_EQ(utf8(back_info.comments), "Line 1\nLine 2");
}

TEST_F(project_files, sections_are_written_in_the_fixed_order_and_numbers_in_c_notation) {
    fill_project_job(engine, materials, info);
    t_app_settings settings;
    const std::vector<std::string> program_information = {
        "demand_file_name", "program_version", "working_dir", "settings_dir", "creation_time", "comments"};
    // As the everything export writes it: the engine's job and the materials, no extra components.
    t_project_content exported = everything();
    exported.extra_components_of_parts = nullptr;
    // The fixed order: the five job sections first, then the six program-information elements.
    std::vector<std::string> expected = {"parts", "stock", "materials", "technical_parameters", "results"};
    expected.insert(expected.end(), program_information.begin(), program_information.end());
    {
        // Only the first save runs inside this block under the comma locale, and the byte checks
        // below show that numbers are still written with a point, as 12.5 and 1500.5.
        t_decimal_comma_locale comma;
        // If the comma locale cannot be installed, the test stops here instead of passing without
        // having tried one.
        ASSERT_TRUE(comma.installed());
        ASSERT_TRUE(save_project_file(path("export.xml"), exported));
    }
    EXPECT_EQ(data_children(path("export.xml")), expected);
    const std::string bytes = read_file(path("export.xml"));
    EXPECT_NE(bytes.find("<price>12.5</price>"), std::string::npos);
    EXPECT_NE(bytes.find("<length>1500.5</length>"), std::string::npos);
    // An rfind starting at position 0 finds the declaration only at the very start, so a result of
    // 0 means the file begins with it.
    EXPECT_EQ(bytes.rfind("<?xml", 0), 0u) << "starts with the declaration";
    EXPECT_NE(bytes.find("\n\t<parts>"), std::string::npos) << "one tab a level";

    // The service save adds the interface settings and layout after the technical parameters.
    exported.interface_settings = &settings.interface_settings;
    exported.interface_layout = &settings.interface_layout;
    // Position 4 follows technical_parameters, so the order becomes parts, stock, materials,
    // technical_parameters, interface_settings, interface_layout, results, and then the program
    // information.
    expected.insert(expected.begin() + 4, {"interface_settings", "interface_layout"});
    ASSERT_TRUE(save_project_file(path("service.xml"), exported));
    EXPECT_EQ(data_children(path("service.xml")), expected);

    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(path("service.xml").c_str()));
    const pugi::xml_node data = document.child("data");
    // The results element holds exactly one child, linear, and that child holds two bar elements,
    // one for each pattern fill_project_job added.
    EXPECT_EQ(std::distance(data.child("results").children().begin(), data.child("results").children().end()),
              1);
    EXPECT_EQ(std::distance(data.child("results").child("linear").children("bar").begin(),
                            data.child("results").child("linear").children("bar").end()),
              2);
    // Materials and technical parameters are written for the linear kind only; no rectangular
    // element appears.
    EXPECT_TRUE(data.child("materials").child("linear"));
    EXPECT_FALSE(data.child("materials").child("rectangular"));
    EXPECT_TRUE(data.child("technical_parameters").child("linear"));
    EXPECT_FALSE(data.child("technical_parameters").child("rectangular"));
    EXPECT_EQ(std::string(data.child("comments").text().get()), "Line 1\nLine 2");
    // The creation time is written as separate child elements; its year must match the job's info.
    EXPECT_EQ(data.child("creation_time").child("year").text().as_int(), info.creation_time.year);
}

TEST_F(project_files, extra_components_without_parts_bring_an_empty_parts_element) {
    fill_project_job(engine, materials, info);
    // The parts are cleared but the extra components are kept, so the expected file holds an empty
    // parts element ahead of extra_components_in_demand.
    engine.parts.clear();
    t_project_content content;
    content.parts = &engine.parts;
    content.extra_components_of_parts = &engine.extra_components_of_parts;
    ASSERT_TRUE(save_project_file(path("p.xml"), content));
    EXPECT_EQ(data_children(path("p.xml")),
              (std::vector<std::string>{"parts", "extra_components_in_demand"}));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(path("p.xml").c_str()));
    EXPECT_FALSE(document.child("data").child("parts").first_child());

    // Nothing at all to write leaves a bare "data".
    t_parts_fractional_or_true_shape_array no_parts;
    t_stock_fractional_or_true_shape_array no_stock;
    t_list_of_bars no_results;
    // All three lists given are empty and nothing else is named, so empty lists count as nothing
    // to write and not even empty elements appear for them.
    ASSERT_TRUE(save_project_file(path("empty.xml"),
                                  {.parts = &no_parts, .stock = &no_stock, .results_1d = &no_results}));
    EXPECT_TRUE(data_children(path("empty.xml")).empty());
}

TEST_F(project_files, result_lists_take_what_the_file_holds_and_nothing_else) {
    const std::string good_any =
        "<sheet_true_shape><main_shape><polygon><num_vertices>3</num_vertices>"
        "<vertex><x>0</x><y>0</y></vertex><vertex><x>100</x><y>0</y></vertex><vertex><x>0</x><y>100</y></"
        "vertex>"
        "</polygon></main_shape><pieces><count>0</count></pieces><quantity>1</quantity></sheet_true_shape>";
    const std::string bar_without_length = "<bar><quantity>2</quantity></bar>";
    const std::string bar = "<bar><length>6000</length><quantity>1</quantity></bar>";
    const std::string sheet = "<sheet><quantity>1</quantity></sheet>";
    // Each case gives the results element of the file and the count each of the three result lists
    // must hold after the load.
    const struct {
        const char* name;
        std::string results;  // the "results" element, empty for none
        int32_t sheets_2d, bars_1d, sheets_any;
    } cases[] = {
        {"no results", "", 0, 0, 0},
        {"1D only", "<results><linear>" + bar + "</linear></results>", 0, 1, 0},
        {"a bar without length is kept",
         "<results><linear>" + bar_without_length + bar + "</linear></results>", 0, 2, 0},
        {"every kind",
         "<results><rectangular>" + sheet + "</rectangular><linear>" + bar + "</linear><true_shape>" +
             good_any + "</true_shape></results>",
         1, 1, 1},
        {"an unreadable any-shape layout empties its list",
         "<results><linear>" + bar + "</linear><true_shape>" + good_any +
             "<sheet_true_shape><quantity>1</quantity></sheet_true_shape>" + good_any +
             "</true_shape></results>",
         0, 1, 0},
    };
    // Each case writes a fresh file and a fresh engine holding one earlier result of each kind, so
    // any expected count of 0 proves that list was emptied; even "no results" clears all three.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(path("r.xml"), "<data>" + c.results + "</data>");
        t_cutting_engine e;
        // Results of an earlier run, of all three kinds.
        add_pattern(e, 0, "5000", 1, "0", {{0, "5000"}});
        e.results_2d.add_sheet(new t_solution_fractional_2d());
        e.results_any.add_item(new t_solution_any());
        t_project_content into;
        into.results_1d = &e.results_1d;
        into.results_2d = &e.results_2d;
        into.results_any = &e.results_any;
        // The load succeeds in every case, including the one whose any-shape layout cannot be
        // read.
        ASSERT_TRUE(load_project_file(path("r.xml"), into));
        // In the unreadable case, the bad sheet between two good ones empties the whole true_shape
        // list, while the linear list still keeps its one bar.
        EXPECT_EQ(e.results_2d.count, c.sheets_2d);
        EXPECT_EQ(e.results_1d.count, c.bars_1d);
        EXPECT_EQ(e.results_any.count, c.sheets_any);
    }
}

TEST_F(project_files, sections_missing_from_a_file_leave_their_targets_as_they_were) {
    fill_project_job(engine, materials, info);
    t_project_content parts_only;
    parts_only.parts = &engine.parts;
    // The saved file holds only a parts section, and no program information, since the content
    // names no extra info.
    ASSERT_TRUE(save_project_file(path("parts_only.xml"), parts_only));

    t_cutting_engine e;
    t_materials_types m;
    t_prg_extra_info i;
    // The targets are filled beforehand with values the file does not carry, so each check below
    // can tell whether a section was touched.
    add_part(e, "1", 1);
    add_bar(e, "6000", 25, "Oak");
    e.technical_parameters.parameters_1d.random_seed = 99;
    m.add_name("Walnut");
    i.comments = "kept?";
    const t_project_load_result loaded = load_project_file(path("parts_only.xml"), everything_of(e, m, i));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded.parts_read);
    EXPECT_FALSE(loaded.stock_read);
    // The file's three parts replace the single part added above.
    EXPECT_EQ(e.parts.count(), 3);
    // With no stock section in the file, the one Oak bar of quantity 25 stays, as do the seed of
    // 99 and the Walnut material.
    ASSERT_EQ(e.stock.count(), 1);
    EXPECT_EQ(e.stock.items[0].quantity, 25u);
    EXPECT_EQ(e.technical_parameters.parameters_1d.random_seed, 99);
    ASSERT_EQ(m.count(), 1);
    // The comment is the file's, and a file without one has none.
    EXPECT_TRUE(i.comments.is_empty());

    // A file's sections not asked for are not read.
    ASSERT_TRUE(save_project_file(path("all.xml"), everything()));
    t_cutting_engine untouched;
    t_project_content into = everything_of(untouched, m, i);
    // Null pointers decline the parts and technical parameters, even though the file carries both.
    into.parts = nullptr;
    into.technical_parameters = nullptr;
    const t_project_load_result partly = load_project_file(path("all.xml"), into);
    ASSERT_TRUE(partly);
    EXPECT_FALSE(partly.parts_read);
    EXPECT_TRUE(partly.stock_read);
    // The declined sections keep an empty part list and the default seed, while the stock is read
    // in full with its three rows.
    EXPECT_EQ(untouched.parts.count(), 0);
    EXPECT_EQ(untouched.stock.count(), 3);
    EXPECT_EQ(untouched.technical_parameters.parameters_1d.random_seed,
              t_parameters_1d_fractional().random_seed);
}

TEST_F(project_files, files_that_are_no_projects_are_refused_and_change_nothing) {
    const struct {
        const char* name;
        const char* bytes;
    } cases[] = {
        {"text", "parts: 12 3/8 x 4\n"},
        {"another root", "<?xml version=\"1.0\"?><stock><row><length>1</length></row></stock>"},
        {"data nested", "<project><data><parts/></data></project>"},
        {"cut short", "<?xml version=\"1.0\"?><data><parts><row><length>12"},
        {"empty", ""},
    };
    // Each case gets the same filled targets, so the checks after the refused load show that
    // nothing was cleared, the earlier result included, unlike a readable file without results.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(path("bad.xml"), c.bytes);
        // probe_project_file refuses each of these files before any load is tried.
        EXPECT_FALSE(probe_project_file(path("bad.xml")));
        t_cutting_engine e;
        add_part(e, "1200", 2);
        add_pattern(e, 0, "6000", 1, "4800", {{0, "1200"}});
        t_materials_types m;
        m.add_name("Oak");
        t_prg_extra_info i;
        i.comments = "mine";
        const t_project_load_result loaded = load_project_file(path("bad.xml"), everything_of(e, m, i));
        EXPECT_FALSE(loaded);
        // A refusal always carries a reason.
        EXPECT_FALSE(loaded.reason.empty());
        EXPECT_EQ(e.parts.count(), 1);
        EXPECT_EQ(e.results_1d.count, 1);
        EXPECT_EQ(m.count(), 1);
        EXPECT_EQ(utf8(i.comments), "mine");
    }
    // A missing file is refused too, while a declaration followed by an empty data root is enough
    // to count as a project.
    EXPECT_FALSE(probe_project_file(path("missing.xml")));
    write_file(path("good.xml"), "<?xml version=\"1.0\"?>\n<data/>");
    EXPECT_TRUE(probe_project_file(path("good.xml")));
}

TEST_F(project_files, a_save_that_fails_leaves_the_old_project_whole) {
    fill_project_job(engine, materials, info);
    ASSERT_TRUE(save_project_file(path("job.xml"), everything()));
    const std::string old = read_file(path("job.xml"));
    // Clearing the parts makes any save that got through produce different bytes from the old
    // file.
    engine.parts.clear();
    // The fault is injected once while the file is written and once at its rename; in both cases
    // the save reports failure with a reason, and the old bytes stay in place.
    for (t_write_fault fault : {t_write_fault::on_write, t_write_fault::on_rename}) {
        set_write_fault_for_tests(fault, {"job.xml"});
        const t_file_result saved = save_project_file(path("job.xml"), everything());
        EXPECT_FALSE(saved);
        EXPECT_FALSE(saved.reason.empty());
        EXPECT_EQ(read_file(path("job.xml")), old);
    }
}

TEST_F(project_files, chosen_sections_are_saved_with_the_program_information_always) {
    fill_project_job(engine, materials, info);
    const std::vector<std::string> program_information = {
        "demand_file_name", "program_version", "working_dir", "settings_dir", "creation_time", "comments"};
    const struct {
        const char* name;
        t_project_sections_choice choice;
        std::vector<std::string> sections;
    } cases[] = {
        {"nothing", {}, {}},
        {"parts", {.choose_parts = true}, {"parts"}},
        {"stock and settings",
         {.choose_stock = true, .choose_settings = true},
         {"stock", "technical_parameters"}},
        {"materials and results",
         {.choose_results = true, .choose_materials = true},
         {"materials", "results"}},
        {"all five",
         {.choose_parts = true,
          .choose_stock = true,
          .choose_settings = true,
          .choose_results = true,
          .choose_materials = true},
         {"parts", "stock", "materials", "technical_parameters", "results"}},
    };
    // Each chosen flag adds its own section, always in the fixed order, and the six
    // program-information elements follow in every case, even when nothing is chosen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(save_selected_sections(path("chosen.xml"), c.choice, engine, materials, info));
        std::vector<std::string> expected = c.sections;
        expected.insert(expected.end(), program_information.begin(), program_information.end());
        EXPECT_EQ(data_children(path("chosen.xml")), expected);
    }
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(path("chosen.xml").c_str()));
    // The last case chose every section, so the results element left in the file has its linear
    // child.
    EXPECT_TRUE(document.child("data").child("results").child("linear"));
}

TEST_F(project_files, the_project_named_at_start_replaces_the_job_and_adds_its_materials_by_name) {
    fill_project_job(engine, materials, info);
    // Maple and Ash appear only in a part and a stock row, and the third material of the list is
    // renamed from Birch to Cherry, so the project's own list holds Oak, Pine and Cherry.
    engine.parts.items[2].material = "Maple";  // in no materials list
    engine.stock.items[2].material = "Ash";
    materials.items[2].name = "Cherry";  // only in the project's list
    // The project goes into a subfolder under a name with a space, and only the bare file name is
    // expected as project_name.
    std::filesystem::create_directories(folder / "folder");
    ASSERT_TRUE(save_project_file(path("folder/Kitchen 2.xml"), everything()));

    // What start-up loaded from the working folder.
    t_cutting_engine e;
    add_part(e, "100", 1, "Steel");
    add_bar(e, "6000", 3, "Steel");
    add_pattern(e, 0, "6000", 1, "5900", {{0, "100"}}, "Steel");
    t_materials_types m;
    t_bar_type oak = project_material("Oak", "9", 0x010203);  // the user's own Oak stays as it is
    m.add(oak);
    m.add_name("Steel");
    t_prg_extra_info i;

    ASSERT_TRUE(load_startup_project(e, m, i, path("folder/Kitchen 2.xml")));
    EXPECT_EQ(i.project_name, "Kitchen 2.xml");
    EXPECT_EQ(utf8(i.comments), "Line 1\nLine 2");
    // The job is replaced outright: three parts, three stock rows with the Oak bar at quantity 10,
    // the seed of 7 and two results, and none of the Steel rows remain.
    ASSERT_EQ(e.parts.count(), 3);
    EXPECT_EQ(text_of(e.parts.items[0].length), "12 3/8");
    ASSERT_EQ(e.stock.count(), 3);
    EXPECT_EQ(e.stock.items[0].quantity, 10u);
    EXPECT_EQ(e.technical_parameters.parameters_1d.random_seed, 7);
    EXPECT_EQ(e.results_1d.count, 2);
    std::vector<std::string> names;
    for (const t_bar_type& b : m.items)
        names.push_back(utf8(b.name));
    // The user's Oak and Steel stay first. Pine and Cherry are added from the project's list, but
    // not Oak, which is already there by name. Maple and Ash are added last, from the parts and
    // the stock.
    EXPECT_EQ(names, (std::vector<std::string>{"Oak", "Steel", "Pine", "Cherry", "Maple", "Ash"}));
    // The existing Oak keeps the user's colour rather than the project's 0x336699.
    EXPECT_EQ(m.items[0].color, 0x010203u);
    EXPECT_EQ(m.items[2].color, 0x00FF00u) << "a material new to the list comes with its properties";

    // A file that is no project changes nothing, the project name included.
    write_file(path("broken.xml"), "<data><parts><row>");
    // The parameters are captured as XML, so the failed loads can be shown to leave them as they
    // were.
    const std::string before = xml_text_of(e.technical_parameters.parameters_1d);
    EXPECT_FALSE(load_startup_project(e, m, i, path("broken.xml")));
    // A file that does not exist is refused like a broken one.
    EXPECT_FALSE(load_startup_project(e, m, i, path("not there.xml")));
    EXPECT_EQ(i.project_name, "Kitchen 2.xml");
    EXPECT_EQ(e.parts.count(), 3);
    EXPECT_EQ(e.results_1d.count, 2);
    EXPECT_EQ(m.count(), 6);
    EXPECT_EQ(xml_text_of(e.technical_parameters.parameters_1d), before);
}
