/*
 * Tests that a file is either replaced whole or left as it was. Each test gets a fresh folder,
 * writes through write_file_atomically or t_atomic_file_writer, and then checks both the target's
 * bytes and what else the folder holds. Faults are injected with set_write_fault_for_tests,
 * optionally narrowed by a t_write_fault_filter, and TearDown disarms them after every test. The
 * fixture's files_in_dir and temporaries helpers count what a write leaves behind, which is how
 * the tests show that no temporary outlives a commit or a failure.
 */
#include "foundation/atomic_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as stored, so NUL and CR characters compare exactly against the
// expected strings.
std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class atomic_file : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the process id and the test's name, so concurrent test processes
        // and successive tests do not share a folder; remove_all clears anything left by an
        // earlier run with the same name.
        dir = fs::temp_directory_path() / ("atomic_file_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        target = dir / "stock1d.xml";
    }
    void TearDown() override {
        // Disarms the fault first, so a test that stopped early on a failed ASSERT cannot leave
        // the seam armed for the next test.
        set_write_fault_for_tests(t_write_fault::none);
        fs::remove_all(dir);
    }
    // Counts every entry, including temporaries and look-alike files. A count of 1 or 2 therefore
    // means only the target files remain.
    size_t files_in_dir() const {
        size_t n = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(dir))
            ++n;
        return n;
    }
    // The names in the folder that carry the writer's temporary marker.
    std::vector<std::string> temporaries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().find(atomic_temp_marker) != std::string::npos)
                names.push_back(e.path().filename().string());
        return names;
    }
    fs::path dir, target;
};

// The second write holds seven bytes with a NUL in the middle, built with an explicit length so
// the string does not end at the NUL. The result is tested both directly and through .ok, so
// t_write_result converts to bool.
TEST_F(atomic_file, writes_new_and_replaces_old) {
    ASSERT_TRUE(write_file_atomically(target, "first"));
    EXPECT_EQ(read_all(target), "first");
    ASSERT_TRUE(write_file_atomically(target, std::string("sec\0ond", 7)).ok);
    EXPECT_EQ(read_all(target), std::string("sec\0ond", 7));
    // A single entry means the temporary used for the replacement did not survive it.
    EXPECT_EQ(files_in_dir(), 1u);
}

// Arms each fault in turn against the same target. Every one must fail with a reason, keep "old
// contents" intact and leave no extra file.
TEST_F(atomic_file, a_failed_write_keeps_the_old_file_whole) {
    ASSERT_TRUE(write_file_atomically(target, "old contents").ok);
    for (t_write_fault fault : {t_write_fault::on_open, t_write_fault::on_write, t_write_fault::on_sync,
                                t_write_fault::on_rename}) {
        set_write_fault_for_tests(fault);
        t_write_result r = write_file_atomically(target, "new contents");
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.reason.empty());
        // replace_failed separates a failed rename from failures that happen while the new bytes
        // are still being prepared.
        EXPECT_EQ(r.replace_failed, fault == t_write_fault::on_rename);
        EXPECT_EQ(read_all(target), "old contents");
        EXPECT_EQ(files_in_dir(), 1u) << "no temporary file is left behind";
    }
}

TEST_F(atomic_file, a_missing_folder_is_a_failure_with_a_reason) {
    // The reason must name the missing folder, so the failing path is visible to whoever reads it.
    t_write_result r = write_file_atomically(dir / "no_such_folder" / "x.xml", "x");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.reason.find("no_such_folder"), std::string::npos);
}

TEST_F(atomic_file, a_file_written_in_pieces_appears_whole_at_commit_or_not_at_all) {
    ASSERT_TRUE(write_file_atomically(target, "old contents").ok);
    {
        t_atomic_file_writer file(target);
        EXPECT_TRUE(file.write("new "));
        EXPECT_TRUE(file.write("contents"));
        // Pieces written before commit are not visible at the target.
        EXPECT_EQ(read_all(target), "old contents") << "nothing reaches the target before the commit";
        ASSERT_TRUE(file.commit().ok);
    }
    EXPECT_EQ(read_all(target), "new contents");
    EXPECT_EQ(files_in_dir(), 1u);

    {
        // The writer goes out of scope without commit, so its destructor must discard the
        // half-written temporary.
        t_atomic_file_writer dropped(target);
        EXPECT_TRUE(dropped.write("half"));
    }
    EXPECT_EQ(read_all(target), "new contents");
    EXPECT_EQ(files_in_dir(), 1u) << "a writer dropped without a commit leaves no temporary file";

    // A failed piece ends the file: later pieces are refused and the commit reports the failure.
    t_atomic_file_writer failing(target);
    EXPECT_TRUE(failing.write("first "));
    // The fault is armed only around the second piece. The third piece is still refused after
    // disarming, so the writer itself remembers the failure.
    set_write_fault_for_tests(t_write_fault::on_write);
    EXPECT_FALSE(failing.write("second"));
    set_write_fault_for_tests(t_write_fault::none);
    EXPECT_FALSE(failing.write("third"));
    const t_write_result r = failing.commit();
    EXPECT_FALSE(r.ok);
    // The commit reports the earlier write failure rather than a failure of its own.
    EXPECT_NE(r.reason.find("cannot write"), std::string::npos);
    EXPECT_EQ(read_all(target), "new contents");
    EXPECT_EQ(files_in_dir(), 1u);
}

// Each filter is {path substring, count}. An empty filter fails every write. A path alone fails
// every write whose path contains it. A count fails only that numbered write among the matching
// ones. In "by path and count" {"stock", 2}, the writes go stock, parts, stock, stock: parts does
// not match, so the second stock write fails and the third succeeds.
TEST_F(atomic_file, the_fault_seam_can_hit_one_file_or_one_write) {
    struct t_case {
        const char* name;
        t_write_fault_filter filter;
        std::vector<const char*> writes;  // file names, in order
        // Expected ok for each write, in the same order as writes.
        std::vector<bool> written;
    };
    const std::vector<t_case> cases = {
        {"every write", {}, {"stock1d.xml", "parts.xml"}, {false, false}},
        {"by path",
         {"parts"},
         {"stock1d.xml", "parts.xml", "stock1d.xml", "parts.xml"},
         {true, false, true, false}},
        {"by count",
         {"", 2},
         {"stock1d.xml", "parts.xml", "stock1d.xml", "parts.xml"},
         {true, false, true, true}},
        {"by path and count",
         {"stock", 2},
         {"stock1d.xml", "parts.xml", "stock1d.xml", "stock1d.xml"},
         {true, true, false, true}},
        {"a path nothing has", {"materials"}, {"stock1d.xml", "parts.xml"}, {true, true}},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with both files holding "old", so the folder holds exactly two entries
        // before the writes.
        for (const char* name : {"stock1d.xml", "parts.xml"})
            ASSERT_TRUE(write_file_atomically(dir / name, "old"));
        set_write_fault_for_tests(t_write_fault::on_write, c.filter);
        for (std::size_t i = 0; i < c.writes.size(); ++i) {
            const std::string bytes = "write " + std::to_string(i);
            const t_write_result r = write_file_atomically(dir / c.writes[i], bytes);
            EXPECT_EQ(r.ok, c.written[i]) << "write " << i << ": " << r.reason;
            // A reason is given exactly when the write fails.
            EXPECT_EQ(r.reason.empty(), c.written[i]);
            if (c.written[i]) {
                EXPECT_EQ(read_all(dir / c.writes[i]), bytes);
            }
        }
        set_write_fault_for_tests(t_write_fault::none);
        // Two entries means failed writes left no temporaries beside the two targets.
        EXPECT_EQ(files_in_dir(), 2u);
    }
}

TEST_F(atomic_file, a_save_stopped_before_its_rename_leaves_a_temporary_the_next_save_removes) {
    ASSERT_TRUE(write_file_atomically(target, "old"));
    const fs::path other = dir / "parts.xml";
    ASSERT_TRUE(write_file_atomically(other, "parts"));
    // Files of the user's that only look alike stay.
    const std::vector<std::string> lookalikes = {"stock1d.xml.sarnel-tmp-notes.txt", "stock1d.xml.tmpAbC123",
                                                 "stock1d.xml.sarnel-tmp-ab",
                                                 "stock1d.xml.sarnel-tmp-ab_c.d"};
    for (const std::string& name : lookalikes)
        std::ofstream(dir / name) << "mine";
    // Three of the four look-alike names contain atomic_temp_marker, so temporaries() reports them
    // even though they belong to the user.
    const std::size_t lookalikes_with_marker = 3;

    // However often a save is killed, one temporary at most is left: each save clears the last.
    for (int kill = 0; kill < 3; ++kill) {
        // stop_before_rename is filtered to "stock1d", so only the target's saves stop, and each
        // stop leaves a temporary on disk.
        set_write_fault_for_tests(t_write_fault::stop_before_rename, {"stock1d"});
        EXPECT_FALSE(write_file_atomically(target, "half-way " + std::to_string(kill)));
    }
    set_write_fault_for_tests(t_write_fault::none);
    EXPECT_EQ(read_all(target), "old");
    std::vector<std::string> stale;
    // Look-alikes are told apart from real leftovers by their "mine" contents.
    for (const std::string& name : temporaries(dir)) {
        if (read_all(dir / name) != "mine") stale.push_back(name);
    }
    ASSERT_EQ(stale.size(), 1u);
    // Only the last killed save's temporary remains, so each killed save removed the one before
    // it.
    EXPECT_EQ(read_all(dir / stale[0]), "half-way 2");

    // A save of a different file must not touch the target's stale temporary.
    ASSERT_TRUE(write_file_atomically(other, "parts again"));
    EXPECT_EQ(temporaries(dir).size(), lookalikes_with_marker + 1) << "another file's save leaves it";

    // A successful save of the target removes its stale temporary but none of the look-alikes.
    ASSERT_TRUE(write_file_atomically(target, "new"));
    EXPECT_EQ(read_all(target), "new");
    EXPECT_EQ(temporaries(dir).size(), lookalikes_with_marker) << "only the stale temporaries went";
    for (const std::string& name : lookalikes)
        EXPECT_TRUE(fs::exists(dir / name)) << name;
}

TEST_F(atomic_file, a_save_through_a_link_replaces_the_file_it_points_to) {
    const fs::path real_folder = dir / "real";
    fs::create_directories(real_folder);
    const fs::path real = real_folder / "stock1d.xml";
    ASSERT_TRUE(write_file_atomically(real, "old"));
    // Permissions narrower than the defaults let the test check that a replacement keeps the mode
    // of the file it replaces.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A relative link is resolved against the link's own folder, here dir.
    fs::create_symlink("real/stock1d.xml", target);  // relative, as users make them
    const fs::path second_link = dir / "link_to_link.xml";
    // A second link points at the first, so the writer must follow a chain of links to reach the
    // real file.
    fs::create_symlink(target.filename(), second_link);

    for (const fs::path& link : {target, second_link}) {
        const std::string bytes = "through " + link.filename().string();
        const t_write_result r = write_file_atomically(link, bytes);
        ASSERT_TRUE(r) << r.reason;
        // The save must replace the file the link resolves to, not turn the link itself into a
        // regular file.
        EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
        EXPECT_EQ(read_all(real), bytes);
        EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        // Neither the link's folder nor the real file's folder may keep a temporary.
        EXPECT_TRUE(temporaries(dir).empty());
        EXPECT_TRUE(temporaries(real_folder).empty());
    }

    const fs::path dangling = dir / "dangling.xml";
    fs::create_symlink("real/gone.xml", dangling);
    // A link to a file that does not exist fails with a reason naming the link. The link stays as
    // it is and no file is created at its destination.
    const t_write_result r = write_file_atomically(dangling, "x");
    EXPECT_FALSE(r);
    EXPECT_NE(r.reason.find("dangling.xml"), std::string::npos) << r.reason;
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_FALSE(fs::exists(real_folder / "gone.xml"));
}

}  // namespace
