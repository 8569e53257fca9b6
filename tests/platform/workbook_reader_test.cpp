// The workbook reader child: whatever it does, crash, hang, grab memory or answer wrongly, the
// import says the file cannot be read and why, leaves the grid as it was, and the program goes on.

#include "platform/child_process.h"
#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/sheet_reader.h"

#include "tests/platform/spreadsheet_test_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using workbook_reader = workbook_import_fixture;

t_workbook_reader_setup fake_reader(const char* fault, int32_t time_limit_ms) {
    t_workbook_reader_setup setup;
    setup.program = SARNEL_FAKE_WORKBOOK_READER;
    setup.arguments = {fault};
    setup.time_limit_ms = time_limit_ms;
    return setup;
}

TEST_F(workbook_reader, a_reader_that_crashes_hangs_or_answers_wrongly_reads_nothing) {
    write_zip(file("fine.xlsx"), hand_made("<sheetData/>"));
    const struct {
        const char* fault;
        const char* reason;
    } cases[] = {
        {"crash", "the workbook reader crashed on it (signal 11)"},
        {"hang", "reading it takes longer than 0.2 s"},
        {"silent_hang", "reading it takes longer than 0.2 s"},
        {"garbage", "the workbook reader's answer is malformed (not the reader's answer)"},
        {"truncated", "the workbook reader ended without an answer (exit status 0)"},
        {"no_end", "the workbook reader ended without an answer (exit status 0)"},
        {"outside", "malformed (a cell outside the sheet)"},
        {"not_a_number", "malformed (a real that is no number)"},
        {"too_much_text", "malformed (the texts take more than 128 MiB)"},
        {"unsent_string", "malformed (a shared string that was not sent)"},
        {"lost_records", "malformed (records were lost)"},
        {"after_end", "malformed (bytes after the end)"},
        {"exit_after_end", "the workbook reader failed after its answer (exit status 3)"},
        // The program's poll of the output fails: more descriptors than it may have.
        {"hang_unpolled", "the workbook reader's answer cannot be read (Invalid argument)"},
    };
    rlimit descriptors{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &descriptors), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Only the readers that hang till the end meet the short limit: starting a reader can take
        // that long on a loaded machine.
        const std::string_view fault = c.fault;
        const bool hangs = fault == "hang" || fault == "silent_hang";
        set_workbook_reader_setup_for_tests(fake_reader(c.fault, hangs ? 200 : 30'000));
        std::string reason;
        const int32_t read = import_grid_from_excel(*grid, file("fine.xlsx"), &reason);
        setrlimit(RLIMIT_NOFILE, &descriptors);
        EXPECT_EQ(read, excel_unreadable);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        expect_grid_untouched();
    }
    set_workbook_reader_setup_for_tests({});
    EXPECT_EQ(import_grid_from_excel(*grid, file("fine.xlsx")), excel_ok) << "the real reader after them";

    t_workbook_reader_setup missing;
    missing.program = file("no_reader").toStdString();
    set_workbook_reader_setup_for_tests(missing);
    t_sheet_texts sheet;
    EXPECT_EQ(read_first_sheet(file("fine.xlsx"), sheet).reason,
              "the workbook reader " + missing.program + " is missing");

    t_workbook_reader_setup no_program;
    no_program.program = file("no_program").toStdString();
    ASSERT_TRUE(write_bytes(file("no_program"), "neither a program nor a script"));
    ASSERT_TRUE(QFile::setPermissions(file("no_program"), QFile::ReadOwner | QFile::ExeOwner));
    set_workbook_reader_setup_for_tests(no_program);
    EXPECT_EQ(read_first_sheet(file("fine.xlsx"), sheet).reason,
              "the workbook reader " + no_program.program + " cannot be started (Exec format error)");
}

// The program runs no reader but the one beside it, and says where it looked. The test programs
// stand elsewhere than the reader and are told where the build put it: here they look as the
// program does.
TEST_F(workbook_reader, the_program_runs_only_the_reader_beside_it) {
    write_zip(file("fine.xlsx"), hand_made("<sheetData/>"));
    set_workbook_reader_folder_for_tests({});
    std::string reason;
    const int32_t read = import_grid_from_excel(*grid, file("fine.xlsx"), &reason);
    set_workbook_reader_folder_for_tests(SARNEL_WORKBOOK_READER_FOLDER);
    EXPECT_EQ(read, excel_unreadable);
    const QString beside = QCoreApplication::applicationDirPath() + "/sarnel1d-workbook-reader";
    EXPECT_EQ(reason, "the workbook reader " + beside.toStdString() + " is missing");
    expect_grid_untouched();
}

// The path goes to the reader as one argument, never through a shell; the reader inherits no
// descriptor but its standard ones, no environment, and no input.
TEST_F(workbook_reader, the_reader_gets_the_path_as_it_is_and_nothing_else_of_the_program) {
    const char* name = "it's a \"list\" $(touch shell_ran); `touch shell_ran` * & | > x.xlsx";
    write_zip(file(name), hand_made("<sheetData/>"));
    const int open_without_cloexec = open(file(name).toLocal8Bit().constData(), O_RDONLY);
    ASSERT_GE(open_without_cloexec, 3);
    setenv("SARNEL_SECRET", "kept to the program", 1);
    set_workbook_reader_setup_for_tests(fake_reader("echo", 30'000));
    ASSERT_EQ(import_grid_from_excel(*grid, file(name)), excel_ok);
    close(open_without_cloexec);
    unsetenv("SARNEL_SECRET");
    ASSERT_EQ(grid->row_count(), 5);
    EXPECT_EQ(grid->cell_text(1, 1), file(name));
    EXPECT_EQ(grid->cell_text(1, 2), "0,1,2");
    EXPECT_EQ(grid->cell_text(1, 3), "");
    EXPECT_EQ(grid->cell_text(1, 4), "end of input");
    EXPECT_FALSE(QFileInfo::exists(file("shell_ran")));
}

// The real reader on files made to pass its limits, made small here so that the test is quick.
TEST_F(workbook_reader, a_workbook_past_the_time_or_memory_limit_reads_nothing) {
    // libfreexl takes cells for the whole range an XLS claims: 65,536 rows by 64 columns need more
    // than 32 MiB.
    write_xls(file("small.xls"),
              QJsonArray{QJsonObject{{"row", 0}, {"col", 0}, {"kind", "text"}, {"value", "x"}}});
    QByteArray xls = file_bytes(file("small.xls"));
    const qsizetype dimensions = xls.indexOf(QByteArray("\x00\x02\x0e\x00", 4));
    ASSERT_GT(dimensions, 0);
    const uint32_t rows_end = 65536;
    const uint16_t columns_end = 64;
    std::memcpy(xls.data() + dimensions + 8, &rows_end, 4);
    std::memcpy(xls.data() + dimensions + 14, &columns_end, 2);
    ASSERT_TRUE(write_bytes(file("wide.xls"), xls));
    // 16 MiB of elements the reader passes over take far longer than 20 ms.
    write_zip(file("slow.xlsx"), hand_made(repeated("<x/>", 16 << 20)));

    t_workbook_reader_setup setup;
    setup.address_space_bytes = uint64_t{32} << 20;
    set_workbook_reader_setup_for_tests(setup);
    std::string reason;
    EXPECT_EQ(import_grid_from_excel(*grid, file("wide.xls"), &reason), excel_unreadable);
    EXPECT_EQ(reason, "not a readable XLS file: it needs more memory than a workbook may take");
    expect_grid_untouched();

    setup = {};
    setup.time_limit_ms = 20;
    set_workbook_reader_setup_for_tests(setup);
    EXPECT_EQ(import_grid_from_excel(*grid, file("slow.xlsx"), &reason), excel_unreadable);
    EXPECT_EQ(reason, "reading it takes longer than 0.02 s");
    expect_grid_untouched();

    // A small file fits the small memory; with the program's own the wide one reads.
    setup = {};
    setup.address_space_bytes = uint64_t{32} << 20;
    set_workbook_reader_setup_for_tests(setup);
    ASSERT_EQ(import_grid_from_excel(*grid, file("small.xls")), excel_ok);
    EXPECT_EQ(data_rows(*grid), "x");
    set_workbook_reader_setup_for_tests({});
    EXPECT_EQ(import_grid_from_excel(*grid, file("wide.xls")), excel_ok);
    EXPECT_EQ(data_rows(*grid), "x");
}

// A reader confined as the real one is, that then does what only code smuggled in by a crafted
// workbook would (a mapping too: of a file, shared, or executable): the filter ends it, and the
// import says so, the program going on.
TEST_F(workbook_reader, a_confined_reader_that_opens_a_file_connects_or_starts_a_program_is_ended) {
    write_zip(file("fine.xlsx"), hand_made("<sheetData/>"));
    for (const char* attempt :
         {"open_file", "socket", "exec", "map_shared", "map_private_file", "map_executable"}) {
        SCOPED_TRACE(attempt);
        t_workbook_reader_setup setup;
        setup.program = SARNEL_ESCAPING_WORKBOOK_READER;
        setup.arguments = {attempt};
        set_workbook_reader_setup_for_tests(setup);
        std::string reason;
        EXPECT_EQ(import_grid_from_excel(*grid, file("fine.xlsx"), &reason), excel_unreadable);
        EXPECT_EQ(reason, "the workbook reader tried to do more than read the file, and was stopped");
        expect_grid_untouched();
    }
}

// glibc gives back the free top of a thread's heap, and reads a file of the system first to know
// how, once the top passes a threshold that the program's rule for freed memory happens to set out
// of reach. A reader without that rule whose inflation thread frees that much reads its workbook.
TEST_F(workbook_reader, a_confined_reader_whose_inflation_thread_frees_much_reads_its_workbook) {
    write_zip(file("fine.xlsx"),
              hand_made("<sheetData><row><c><v>1</v></c><c t=\"s\"><v>0</v></c></row></sheetData>"));
    t_workbook_reader_setup setup;
    setup.program = SARNEL_ESCAPING_WORKBOOK_READER;
    setup.arguments = {"free_in_inflation_thread"};
    set_workbook_reader_setup_for_tests(setup);
    std::string reason;
    ASSERT_EQ(import_grid_from_excel(*grid, file("fine.xlsx"), &reason), excel_ok) << reason;
    EXPECT_EQ(data_rows(*grid), "1|zero");
}

// Where the system will not have the filter, the reader reads nothing unconfined.
TEST_F(workbook_reader, a_reader_that_cannot_confine_itself_reads_nothing_and_says_why) {
    write_zip(file("fine.xlsx"), hand_made("<sheetData><row><c><v>1</v></c></row></sheetData>"));
    t_workbook_reader_setup setup;
    setup.program = SARNEL_ESCAPING_WORKBOOK_READER;
    setup.arguments = {"unconfinable"};
    set_workbook_reader_setup_for_tests(setup);
    std::string reason;
    EXPECT_EQ(import_grid_from_excel(*grid, file("fine.xlsx"), &reason), excel_unreadable);
    EXPECT_EQ(reason.rfind("the workbook reader cannot confine itself: no system-call filter (", 0), 0u)
        << reason;
    expect_grid_untouched();
}

// The status the system keeps of a child of this process with the reader's name (its first 15
// letters), or nothing.
std::string reader_child_status() {
    DIR* processes = opendir("/proc");
    if (processes == nullptr) return {};
    std::string status;
    while (const dirent* entry = readdir(processes)) {
        const std::string folder = std::string("/proc/") + entry->d_name;
        std::ifstream stat_file(folder + "/stat");
        std::string pid;
        std::string name;
        char state = 0;
        pid_t parent = 0;
        // "pid (name) state ppid ...": the reader's name holds no blank or parenthesis.
        if (!(stat_file >> pid >> name >> state >> parent) || parent != getpid() ||
            name != "(sarnel1d-workbo)")
            continue;
        std::ostringstream text;
        text << std::ifstream(folder + "/status").rdbuf();
        status = text.str();
        break;
    }
    closedir(processes);
    return status;
}

// The real reader on a sheet whose answer is many times what the pipe holds: when the first block
// of it comes, the reader is still there, writing the rest.
TEST_F(workbook_reader, the_real_reader_reads_confined) {
    const std::string row =
        "<row><c t=\"inlineStr\"><is><t>" + std::string(1000, 'x') + "</t></is></c></row>";
    write_zip(file("large.xlsx"), hand_made("<sheetData>" + repeated(row, 16 << 20) + "</sheetData>"));
    std::string status;
    size_t answer_bytes = 0;
    const t_child_run run =
        run_child(SARNEL_WORKBOOK_READER, {"1073741824", "31", file("large.xlsx").toStdString()}, 60'000,
                  [&](const char*, size_t size) {
                      if (answer_bytes == 0) status = reader_child_status();
                      answer_bytes += size;
                      return true;
                  });
    EXPECT_EQ(run.end, t_child_end::exited);
    EXPECT_EQ(run.code, 0);
    EXPECT_GT(answer_bytes, size_t{8} << 20);
    EXPECT_NE(status.find("\nNoNewPrivs:\t1\n"), std::string::npos) << status;
    EXPECT_NE(status.find("\nSeccomp:\t2\n"), std::string::npos) << status;
}

// Confined, the reader reads parts in the character sets it made ready before the filter, and XLS
// files of the code pages libfreexl knows; a set it did not make ready is refused like one the
// system does not know, not a call that ends it.
TEST_F(workbook_reader, the_confined_reader_reads_the_character_sets_it_made_ready) {
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"";
    const std::string sheet = std::string("<worksheet ") + main_ns +
                              "><sheetData><row><c t=\"s\"><v>0</v></c></row></sheetData></worksheet>";
    auto utf16 = [](const std::string& text, bool big_endian) {
        std::string bytes;
        for (const char c : text)
            bytes += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
        return bytes;
    };
    for (const char* set : {"ISO-8859-1", "iso-8859-15", "ISO_8859-2", "latin1", "windows-1252", "CP1250"}) {
        SCOPED_TRACE(set);
        t_entries entries = hand_made("");
        entries[2].second = declaration + set + "\"?><sst " + main_ns + "><si><t>caf\xE9</t></si></sst>";
        entries[3].second = "\xFF\xFE" + utf16(declaration + "UTF-16\"?>" + sheet, false);
        write_zip(file("sets.xlsx"), entries);
        ASSERT_EQ(import_grid_from_excel(*grid, file("sets.xlsx")), excel_ok);
        EXPECT_EQ(data_rows(*grid), "caf\u00e9");
    }
    t_entries entries = hand_made("", "<si><t>UTF-16BE</t></si>");
    entries[3].second = utf16(declaration + "UTF-16BE\"?>" + sheet, true);
    write_zip(file("big_endian.xlsx"), entries);
    ASSERT_EQ(import_grid_from_excel(*grid, file("big_endian.xlsx")), excel_ok);
    EXPECT_EQ(data_rows(*grid), "UTF-16BE");

    entries = hand_made("");
    entries[2].second = declaration + "KOI8-R\"?><sst " + main_ns + "><si><t>zero</t></si></sst>";
    write_zip(file("koi8.xlsx"), entries);
    std::string reason;
    EXPECT_EQ(import_grid_from_excel(*grid, file("koi8.xlsx"), &reason), excel_unreadable);
    EXPECT_EQ(reason, "xl/sharedStrings.xml: unknown encoding KOI8-R");

    write_xls(file("unicode.xls"),
              QJsonArray{QJsonObject{{"row", 0}, {"col", 0}, {"kind", "text"}, {"value", "x"}}});
    const QByteArray xls = file_bytes(file("unicode.xls"));
    const QByteArray unicode_page("\x42\x00\x02\x00\xB0\x04", 6);
    ASSERT_EQ(xls.count(unicode_page), 1);
    for (const uint16_t page : {1200, 1251, 932, 1361}) {
        SCOPED_TRACE(page);
        QByteArray paged = xls;
        paged.replace(unicode_page, QByteArray("\x42\x00\x02\x00", 4) +
                                        QByteArray(reinterpret_cast<const char*>(&page), 2));
        ASSERT_TRUE(write_bytes(file("paged.xls"), paged));
        ASSERT_EQ(import_grid_from_excel(*grid, file("paged.xls")), excel_ok);
        EXPECT_EQ(data_rows(*grid), "x");
    }
}

}  // namespace
