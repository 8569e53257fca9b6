#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/cutting_engine.h"
#include "tests/model/engine_job.h"
#include "tests/model/temp_folder.h"

// A run lets the window's events run from its progress function, so a handler may try to change
// the job or start another run there. The engine must refuse all of it and finish the run it is in.

namespace {

// A sheet group and a linear group, so both optimisers call back during the run.
void two_path_job(t_cutting_engine& e) {
    e.technical_parameters.parameters_1d.optimization_level = 1;
    e.technical_parameters.parameters_1d.random_seed = 1;
    e.technical_parameters.parameters_2d.optimization_level = 1;
    e.technical_parameters.parameters_2d.random_seed = 1;
    e.technical_parameters.parameters_1d.cutter_thickness = size("3");
    add_sheet_part(e, "600", "400", 3);
    add_sheet_part(e, "300", "200", 4);
    add_sheet(e, "1200", "800", 5);
    add_part(e, "620", 3);
    add_part(e, "890", 6);
    add_part(e, "457", 30);
    add_bar(e, "3000", 10);
    add_bar(e, "2800", 100);
}

// What the results of a run look like, to compare a disturbed run with an undisturbed one.
std::vector<std::string> results_of(const t_cutting_engine& e) {
    std::vector<std::string> texts;
    for (const t_solution_fractional_1d* p : patterns_of(e))
        texts.push_back(std::to_string(p->quantity) + " x " +
                        utf8(p->pattern_text(false, true, false, true, -1)));
    for (const t_solution_fractional_2d* l : layouts_of(e))
        texts.push_back(std::to_string(l->quantity) + " sheets of " + std::to_string(l->pieces.size()));
    texts.push_back("parts " + std::to_string(e.parts.count()) + ", stock " +
                    std::to_string(e.stock.count()));
    return texts;
}

class run_guard : public model_files_test {};

}  // namespace

TEST_F(run_guard, what_a_progress_call_tries_is_refused_and_the_run_ends_as_undisturbed) {
    t_cutting_engine undisturbed;
    two_path_job(undisturbed);
    ASSERT_EQ(undisturbed.run(nullptr, 0, 0).code, run_code_success);
    const std::vector<std::string> expected = results_of(undisturbed);

    // A parts file of another job, for File > Open during the run.
    t_cutting_engine other;
    other.load_example_job();
    ASSERT_TRUE(other.parts.save_file(path("other.xml")));

    struct t_case {
        const char* name;
        // True when the engine (or its list) let the change through.
        std::function<bool(t_cutting_engine&)> attempt;
    };
    const std::vector<t_case> cases = {
        {"a second run",
         [](t_cutting_engine& e) {
             const t_error_with_info nested = e.run(nullptr, 0, 0);
             return nested.code != run_code_already_running;
         }},
        {"parts.clear", [](t_cutting_engine& e) { return e.parts.clear(); }},
        {"stock.clear", [](t_cutting_engine& e) { return e.stock.clear(); }},
        {"parts.load_file",
         [&](t_cutting_engine& e) { return static_cast<bool>(e.parts.load_file(path("other.xml"))); }},
        {"stock.add_quantity",
         [](t_cutting_engine& e) { return e.stock.add_quantity(e.stock.items[0], 1) >= 0; }},
        {"accept_results", [](t_cutting_engine& e) { return e.accept_results(); }},
        {"clear_results", [](t_cutting_engine& e) { return e.clear_results(); }},
        {"load_example_job", [](t_cutting_engine& e) { return e.load_example_job(); }},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        t_cutting_engine engine;
        two_path_job(engine);
        int32_t calls = 0;
        int32_t let_through = 0;
        int32_t not_running = 0;
        const t_error_with_info result = engine.run(
            [&] {
                ++calls;
                if (!engine.is_running()) ++not_running;
                if (c.attempt(engine)) ++let_through;
            },
            0, 0);
        EXPECT_GT(calls, 10);
        EXPECT_EQ(let_through, 0);
        EXPECT_EQ(not_running, 0) << "running through every progress call, the last one included";
        EXPECT_EQ(result.code, run_code_success);
        EXPECT_EQ(engine.last_error.code, run_code_success);
        EXPECT_FALSE(engine.is_running());
        EXPECT_FALSE(engine.stopped_by_user());
        EXPECT_EQ(results_of(engine), expected);
        // Once the run is over the lists and the results take changes again.
        EXPECT_TRUE(engine.accept_results());
        EXPECT_TRUE(engine.undo_accept_results());
        EXPECT_TRUE(engine.parts.clear());
        EXPECT_TRUE(engine.clear_results());
    }
}

TEST_F(run_guard, a_refused_run_changes_nothing) {
    t_cutting_engine engine;
    two_path_job(engine);
    // What the last run returned stays until the run in progress returns.
    engine.last_error.code = run_code_not_all_placed;
    bool compared = false;
    engine.run(
        [&] {
            if (compared) return;
            compared = true;
            const int32_t patterns = engine.results_1d.count + engine.results_2d.count;
            const uint8_t flag = engine.stop_flag;
            const t_error_with_info before = engine.last_error;
            const t_error_with_info nested =
                engine.run([] { ADD_FAILURE() << "the nested run called back"; }, 1, 1);
            EXPECT_EQ(nested.code, run_code_already_running);
            EXPECT_EQ(engine.results_1d.count + engine.results_2d.count, patterns);
            EXPECT_EQ(engine.stop_flag, flag);
            EXPECT_EQ(engine.last_error.code, before.code);
            EXPECT_EQ(before.code, run_code_not_all_placed);
            EXPECT_EQ(engine.group_identical_2d, 0);
            EXPECT_TRUE(engine.is_running());
        },
        0, 0);
    EXPECT_TRUE(compared);
}

TEST_F(run_guard, stopped_by_the_user_is_told_apart_from_finished) {
    struct t_case {
        const char* name;
        // The progress call that asks for a stop; 0 for none.
        int32_t stop_at;
        bool stop_before_the_run;
        bool stopped;
    };
    for (const t_case c : {t_case{"finished", 0, false, false}, t_case{"stopped at once", 1, false, true},
                           t_case{"stopped in the optimiser", 12, false, true},
                           t_case{"a stop outside a run is no stop of the next", 0, true, false}}) {
        SCOPED_TRACE(c.name);
        t_cutting_engine engine;
        two_path_job(engine);
        // A stopped run before, so the flag must be reset by the run under test.
        int32_t calls = 0;
        engine.run([&] { engine.stop(); }, 0, 0);
        ASSERT_TRUE(engine.stopped_by_user());
        if (c.stop_before_the_run) engine.stop();
        const t_error_with_info result = engine.run(
            [&] {
                if (++calls == c.stop_at) engine.stop();
            },
            0, 0);
        EXPECT_EQ(engine.stopped_by_user(), c.stopped);
        // A stop is no error of its own: the codes stay those of what was or was not placed.
        EXPECT_TRUE(result.code == run_code_success || result.code == run_code_not_all_placed) << result.code;
        EXPECT_EQ(engine.stop_flag, 1);
    }
}
