// Workbooks read through the reader child into a grid, as the import window reads them: what the
// program itself (this process) takes in time and peak memory, and what the reader child took.
//
//   bombs    XLSX files of about 256 KB whose one part inflates to 250 MiB of tiny pieces: empty
//            cells, empty shared strings, elements the reader passes over, and one tag 250 MiB
//            long; and files whose one part holds a token of 200 MiB of '>' characters, an
//            attribute value, a comment or a processing instruction, in each of the four parts, in
//            UTF-8 and in UTF-16 (expat alone would look such a token over until the processor
//            limit ends the reader). Each must be refused quickly, the program's peak staying
//            small; the reader's processor time is given, a token's well under a second.
//   crafted  every construct of XML made long or repeated, in each part (a sheet's before its rows
//            and among them), in UTF-8 and in UTF-16: a document type's literal and internal
//            subset, a long XML declaration, element and attribute names of 1 MiB, tags of
//            thousands of attributes or namespace declarations and of 100,000, elements of 5,000
//            names, character and entity references, elements nested 100 deep, comments,
//            instructions, CDATA sections and texts of 1 MiB, a tag of 1 MiB before many children,
//            rows whose start tag or name is 1 MiB long before a row of cells; and the two
//            workbooks that had run the reader to its processor limit. Each is read or refused;
//            the reader's processor time is given, each well under 2 s.
//   outside  the XML outside the cells, parsed up to a budget of 32 MiB for the workbook: two
//            workbooks made to parse the budget again and again (relationships that name the
//            workbook's own part as the sheet and as the shared strings, and four parts each of
//            just under 32 MiB of tags), refused in well under a second of the reader's processor
//            time; and workbooks of 500 rows bloated past the budget after the cells (260,000
//            formats by condition, 1,300,000 merged ranges) and after the list of sheets (420,000
//            defined names), read whole, as that XML is not parsed.
//   sheet    a sheet of rows by columns (defaults: 200,000 x 10, the 2,000,000 cells a sheet may
//            hold), the 10,000 x 10 sheet of bench_platform_spreadsheets, and a sheet of one cell,
//            which is what starting the reader costs; best of the rounds.
//
// Each case runs in a child process of its own, so its peak resident size is its own; the reader
// is then run alone on the same file for its peak, its time and its processor time (but for the
// crafted parts, whose processor time the run through the program gives).
//
//   bench_workbook_reader [bombs|crafted|outside|sheets|all] [rows [columns]]   defaults: all 200000 10

#include "bench/support/bench_workbook.h"
#include "bench/support/child_case.h"
#include "platform/freed_memory.h"
#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/sheet_reader.h"
#include "platform/workbook_limits.h"
#include "tests/platform/bloated_workbooks.h"

#include <minizip/zip.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const main_ns =
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

const char* const workbook_part = "xl/workbook.xml";
const char* const rels_part = "xl/_rels/workbook.xml.rels";
const char* const strings_part = "xl/sharedStrings.xml";
const char* const sheet_part = "xl/worksheets/sheet1.xml";

struct t_bomb {
    std::string name;
    const char* part;  // the part that inflates
    std::string head;  // before the repeated piece
    std::string piece;
    std::string tail;
    uint64_t bytes = uint64_t{250} << 20;  // of the piece repeated
    bool utf16 = false;                    // the part in UTF-16 after a byte order mark
    int level = 9;                         // of deflate
    // Parts that inflate besides, each of its own head, piece, bytes and tail; parts written as
    // given in place of their plain text.
    std::vector<t_bomb> more = {};
    std::vector<std::pair<const char*, std::string>> written = {};
};

// The parts of a workbook of one sheet, each without its end tag, and the end tag.
std::vector<std::pair<const char*, std::pair<std::string, std::string>>> plain_parts() {
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    return {
        {workbook_part,
         {std::string("<workbook ") + main_ns +
              "><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets>",
          "</workbook>"}},
        {rels_part,
         {"<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"" +
              rel +
              "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
              "<Relationship Id=\"rId2\" Type=\"" +
              rel + "sharedStrings\" Target=\"sharedStrings.xml\"/>",
          "</Relationships>"}},
        {strings_part, {std::string("<sst ") + main_ns + ">", "</sst>"}},
        {sheet_part, {std::string("<worksheet ") + main_ns + "><sheetData>", "</sheetData></worksheet>"}},
    };
}

std::vector<t_bomb> bombs() {
    const std::string sheet = std::string("<worksheet ") + main_ns + ">";
    const std::string strings = std::string("<sst ") + main_ns + ">";
    std::string empty_cells;  // a row of them, as many as a row holds
    for (int i = 0; i < 16384; ++i)
        empty_cells += "<c/>";
    std::vector<t_bomb> all = {
        {"empty cells", sheet_part, sheet + "<sheetData>", "<row>" + empty_cells + "</row>",
         "</sheetData></worksheet>"},
        {"empty shared strings", strings_part, strings, "<si/>", "</sst>"},
        {"elements passed over", sheet_part, sheet, "<x/>", "</worksheet>"},
        {"one tag 250 MiB long", sheet_part, sheet + "<sheetData><row r=\"1\"><c r=\"A1\" t=\"", "n",
         "\"/></row></sheetData></worksheet>"},
    };
    // A token of '>' characters after the root's start tag, in a sheet among the rows.
    const struct {
        const char* name;
        const char* open;
        const char* close;
    } tokens[] = {
        {"attribute", "<x a=\"", "\"/>"}, {"comment", "<!--", "-->"}, {"instruction", "<?x ", "?>"}};
    for (const auto& [part, text] : plain_parts())
        for (const auto& token : tokens)
            for (const bool utf16 : {false, true}) {
                const std::string short_name = std::string(part).substr(std::string(part).rfind('/') + 1);
                all.push_back({std::string(token.name) + " of '>', " + short_name + (utf16 ? ", UTF-16" : ""),
                               part, text.first + token.open, ">", token.close + text.second,
                               uint64_t{200} << 20, utf16});
            }
    return all;
}

std::string repeated_text(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// Every construct of XML made long or repeated, in each part, in UTF-8 and UTF-16: each made when
// its turn comes, since the constructs of a MiB in every part would be hundreds of MiB.
std::vector<std::function<t_bomb()>> crafted() {
    const uint64_t mib = uint64_t{1} << 20;
    auto attributes = [](const char* name, int count, const char* value) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += std::string(" ") + name + std::to_string(i) + "=\"" + value + "\"";
        return text;
    };
    std::string names_of_5000;
    for (int i = 0; i < 5000; ++i)
        names_of_5000 += "<n" + std::to_string(i) + "/>";
    std::string nested;
    for (int i = 0; i < 98; ++i)
        nested = "<a>" + nested + "</a>";
    std::string cells_of_a_row;
    for (int i = 0; i < 16384; ++i)
        cells_of_a_row += "<c><v>1</v></c>";
    const std::string long_name(mib - 16, 'n');
    const std::string row_prefix(mib - 16, 'p');
    struct t_construct {
        const char* name;
        bool prolog;  // before the root; else after its start tag (in a sheet, before or among the rows)
        std::string head;
        std::string piece;
        uint64_t bytes;
        std::string tail;
    };
    const auto constructs = std::make_shared<const std::vector<t_construct>>(std::vector<t_construct>{
        {"a document type's literal of tags", true, "<!DOCTYPE x SYSTEM \"", "<a/>", 80 * mib, "\">"},
        {"a document type's internal subset", true, "<!DOCTYPE x [", "<!ENTITY a \"b\">", 80 * mib, "]>"},
        {"an XML declaration of 1 MiB", true, "<?xml version=\"1.0\"", " ", mib - 64, "?>"},
        {"element names of 1 MiB", false, "", "<" + long_name + "/>", 200 * mib, ""},
        {"attribute names of 1 MiB", false, "", "<x " + long_name + "=\"\"/>", 200 * mib, ""},
        {"attribute values of 1 MiB", false, "", "<x a=\"" + long_name + "\"/>", 200 * mib, ""},
        {"tags of 1,000 attributes", false, "", "<x" + attributes("a", 1000, "") + "/>", 200 * mib, ""},
        {"tags of 800 namespace declarations", false, "", "<p0:x" + attributes("xmlns:p", 800, "u") + "/>",
         200 * mib, ""},
        // These two deflate poorly: their names repeat farther apart than deflate looks back.
        {"tags of 100,000 attributes", false, "", "<x" + attributes("a", 100'000, "") + "/>", 32 * mib, ""},
        {"elements of 5,000 names", false, "", names_of_5000, 32 * mib, ""},
        {"character references", false, "", "<x>" + repeated_text("&#65;&#x42;", 6000) + "</x>", 200 * mib,
         ""},
        {"character references of 1 MiB", false, "", "<x>&#" + std::string(mib - 16, '0') + "65;</x>",
         200 * mib, ""},
        {"entity references", false, "", "<x>" + repeated_text("&amp;&lt;&gt;&quot;&apos;", 3000) + "</x>",
         200 * mib, ""},
        {"elements nested 100 deep", false, "", nested, 200 * mib, ""},
        {"comments of 1 MiB", false, "", "<!--" + std::string(mib - 8, 'c') + "-->", 200 * mib, ""},
        {"instructions of 1 MiB", false, "", "<?x " + std::string(mib - 8, 'i') + "?>", 200 * mib, ""},
        {"CDATA sections of 1 MiB", false, "", "<x><![CDATA[" + std::string(mib - 32, 'c') + "]]></x>",
         200 * mib, ""},
        {"texts of 1 MiB", false, "", "<x>" + std::string(mib - 8, 't') + "</x>", 200 * mib, ""},
        {"a tag of 1 MiB before 10 M children", false, "<x a=\"" + std::string(mib - 16, 'v') + "\">", "<y/>",
         40 * mib, "</x>"},
        {"rows of a 1 MiB start tag before 16,384 cells", false, "",
         "<row a=\"" + std::string(mib - 16, 'v') + "\">" + cells_of_a_row + "</row>", 200 * mib, ""},
        {"a row's name of 1 MiB before 16,384 cells", false, "<" + row_prefix + ":row>", "<c><v>1</v></c>",
         15 * 16384, "</" + row_prefix + ":row>"},
    });
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> places;
    for (const auto& [part, text] : plain_parts())
        places.push_back({part, text});
    // A sheet before its rows too.
    places.push_back({sheet_part, {std::string("<worksheet ") + main_ns + ">", "<sheetData/></worksheet>"}});
    std::vector<std::function<t_bomb()>> all;
    for (size_t c = 0; c < constructs->size(); ++c)
        for (size_t p = 0; p < places.size(); ++p) {
            if ((*constructs)[c].prolog && p == places.size() - 1) continue;
            for (const bool utf16 : {false, true})
                all.push_back([constructs, c, p, place = places[p], utf16] {
                    const t_construct& construct = (*constructs)[c];
                    const auto& [part, text] = place;
                    const std::string short_name = part.substr(part.rfind('/') + 1) + (p == 3 ? " rows" : "");
                    return t_bomb{std::string(construct.name) + ", " + short_name + (utf16 ? ", UTF-16" : ""),
                                  p == 4 ? sheet_part : plain_parts()[p].first,
                                  construct.prolog ? construct.head : text.first + construct.head,
                                  construct.piece,
                                  construct.prolog ? construct.tail + text.first + text.second
                                                   : construct.tail + text.second,
                                  construct.bytes,
                                  utf16,
                                  Z_BEST_SPEED};
                });
        }
    // As they came: a workbook's document type whose literal holds 10 million tags, and a row's
    // start tag of 1,000,000 characters before 80,000 cells.
    all.push_back([] {
        return t_bomb{"the document type of 10 M tags",
                      workbook_part,
                      "<?xml version=\"1.0\"?><!DOCTYPE workbook SYSTEM \"",
                      "<a/>",
                      "\">" + plain_parts()[0].second.first + plain_parts()[0].second.second,
                      4 * 10'000'000};
    });
    all.push_back([] {
        return t_bomb{"the row's tag before 80,000 cells",
                      sheet_part,
                      plain_parts()[3].second.first + "<row a=\"" + std::string(1'000'000, 'x') + "\">",
                      "<c/>",
                      "</row>" + plain_parts()[3].second.second,
                      4 * 80'000};
    });
    return all;
}

// The XML outside the cells, which the reader parses up to a budget for the whole workbook: two
// workbooks made to parse the budget again and again, the workbook's part just under it in tags
// before its list of sheets and named by the relationships as the sheet and as the shared strings
// too, and four parts each just under it (the shared strings without their root); and three
// workbooks of 500 rows bloated past the budget where the reading has no more use for the XML,
// after the cells and after the list of sheets.
std::vector<t_bomb> outside() {
    const auto [workbook_start, workbook_end] = plain_parts()[0].second;
    const size_t list = workbook_start.find("<sheets>");
    auto budget_of_tags = [](const char* part, const std::string& head, const std::string& tail) {
        return t_bomb{"",     part, head,
                      "<a/>", tail, static_cast<uint64_t>(t_workbook_limits{}.outside_bytes) - 4096};
    };
    const t_bomb workbook_of_tags = budget_of_tags(workbook_part, workbook_start.substr(0, list),
                                                   workbook_start.substr(list) + workbook_end);

    t_bomb read_thrice = workbook_of_tags;
    read_thrice.name = "the workbook's part read three times";
    std::string rels = plain_parts()[1].second.first + plain_parts()[1].second.second;
    for (const char* target : {"worksheets/sheet1.xml", "sharedStrings.xml"})
        rels.replace(rels.find(target), std::strlen(target), "workbook.xml");
    read_thrice.written = {{rels_part, rels}};

    t_bomb four_parts = workbook_of_tags;
    four_parts.name = "four parts each of just under 32 MiB of tags";
    const auto [rels_start, rels_end] = plain_parts()[1].second;
    const size_t rels_root = rels_start.find('>') + 1;
    const std::string sheet_root =
        plain_parts()[3].second.first.substr(0, plain_parts()[3].second.first.find('>') + 1);
    four_parts.more = {
        budget_of_tags(rels_part, rels_start.substr(0, rels_root), rels_start.substr(rels_root) + rels_end),
        budget_of_tags(strings_part, "<strings>", "</strings>"),
        budget_of_tags(sheet_part, sheet_root, "<sheetData/></worksheet>")};

    // The bloated workbooks of 500 rows.
    std::vector<t_bomb> all = {read_thrice, four_parts};
    const std::string cells = sheet_root + sheet_data_of_rows(500);
    for (const t_bloat& bloat : workbook_bloats()) {
        t_bomb bomb{
            std::string(bloat.what) + (bloat.in_workbook ? " after the list of sheets" : " after 500 rows"),
            bloat.in_workbook ? workbook_part : sheet_part,
            (bloat.in_workbook ? workbook_start : cells) + bloat.open,
            bloat.piece,
            bloat.close + (bloat.in_workbook ? workbook_end : "</worksheet>"),
            bloat.count * bloat.piece.size()};
        if (bloat.in_workbook) bomb.written = {{sheet_part, cells + "</worksheet>"}};
        all.push_back(bomb);
    }
    return all;
}

// The ASCII text in UTF-16, little-endian.
std::string utf16_of(const std::string& text) {
    std::string bytes;
    for (const char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

bool add_entry(zipFile zip, const char* name, const std::string& text) {
    return zipOpenNewFileInZip64(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9, 1) ==
               ZIP_OK &&
           zipWriteInFileInZip(zip, text.data(), static_cast<unsigned>(text.size())) == ZIP_OK &&
           zipCloseFileInZip(zip) == ZIP_OK;
}

// A bomb's part: its head, its piece again and again to its bytes, and its tail.
bool add_bloated_entry(zipFile zip, const char* part, const t_bomb& bomb, bool utf16, int level) {
    auto encoded = [&](const std::string& t) { return utf16 ? utf16_of(t) : t; };
    const std::string head = (utf16 ? "\xFF\xFE" : "") + encoded(bomb.head);
    const std::string piece = encoded(bomb.piece);
    const std::string tail = encoded(bomb.tail);
    bool ok = zipOpenNewFileInZip64(zip, part, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, level,
                                    1) == ZIP_OK &&
              zipWriteInFileInZip(zip, head.data(), static_cast<unsigned>(head.size())) == ZIP_OK;
    std::string block;
    do
        block += piece;
    while (block.size() + piece.size() <= (1u << 20));
    uint64_t written = 0;
    for (; ok && written + block.size() <= bomb.bytes; written += block.size())
        ok = zipWriteInFileInZip(zip, block.data(), static_cast<unsigned>(block.size())) == ZIP_OK;
    for (; ok && written + piece.size() <= bomb.bytes; written += piece.size())
        ok = zipWriteInFileInZip(zip, piece.data(), static_cast<unsigned>(piece.size())) == ZIP_OK;
    return ok && zipWriteInFileInZip(zip, tail.data(), static_cast<unsigned>(tail.size())) == ZIP_OK &&
           zipCloseFileInZip(zip) == ZIP_OK;
}

// A workbook of one sheet whose bomb parts hold their piece again and again (in the encoding and
// at the level of deflate of the bomb).
bool make_bomb(const std::string& path, const t_bomb& bomb) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) return false;
    bool ok = true;
    for (const auto& [part, text] : plain_parts()) {
        if (!ok) break;
        const t_bomb* bloated = std::strcmp(part, bomb.part) == 0 ? &bomb : nullptr;
        for (const t_bomb& other : bomb.more)
            if (std::strcmp(part, other.part) == 0) bloated = &other;
        if (bloated != nullptr) {
            ok = add_bloated_entry(zip, part, *bloated, bomb.utf16, bomb.level);
            continue;
        }
        std::string written = text.first + text.second;
        for (const auto& [name, given] : bomb.written)
            if (std::strcmp(part, name) == 0) written = given;
        ok = add_entry(zip, part, written);
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

double seconds_of(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

double ms(QElapsedTimer& clock) {
    const double t = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    return t;
}

// The reader run alone on the file from this small process (the peak of a process started by the
// program counts the program's own pages until it is replaced by the reader): its own peak
// resident size, and the best of `runs` in time and in processor time, which on a loaded machine
// says more of what loading and reading cost than the clock.
struct t_reader_alone {
    long peak_mib = -1;
    double best_ms = 0;
    double best_cpu_ms = 0;
};

t_reader_alone reader_alone(const QString& path, int runs) {
    const std::string file = path.toStdString();
    t_reader_alone alone;
    for (int run = 0; run < runs; ++run) {
        std::fflush(stdout);
        QElapsedTimer clock;
        clock.start();
        const pid_t child = fork();
        if (child == 0) {
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDOUT_FILENO);
            execl(SARNEL_WORKBOOK_READER, SARNEL_WORKBOOK_READER, "1073741824", "31", file.c_str(), nullptr);
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (child < 0 || wait4(child, &status, 0, &usage) != child) return {};
        const double took = ms(clock);
        const double cpu_ms = (seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime)) * 1e3;
        alone.peak_mib = std::max(alone.peak_mib, usage.ru_maxrss / 1024);
        alone.best_ms = run == 0 ? took : std::min(alone.best_ms, took);
        alone.best_cpu_ms = run == 0 ? cpu_ms : std::min(alone.best_cpu_ms, cpu_ms);
    }
    return alone;
}

void print_reader_alone(const QString& path, int runs) {
    const t_reader_alone alone = reader_alone(path, runs);
    std::printf("    the reader alone: peak %ld MiB, best of %d %7.1f ms, processor %7.1f ms\n",
                alone.peak_mib, runs, alone.best_ms, alone.best_cpu_ms);
}

void bomb_case(const QString& path, const char* kind, const char* name) {
    int argc = 1;
    char program[] = "bench";
    char* argv[] = {program, nullptr};
    QApplication app(argc, argv);
    t_grid grid;
    const long base = peak_mib();
    QElapsedTimer clock;
    clock.start();
    std::string reason;
    const int32_t read = import_grid_from_excel(grid, path, &reason);
    const double took = ms(clock);
    // This process starts no other child: the reader's processor time is all its children's.
    rusage reader{};
    getrusage(RUSAGE_CHILDREN, &reader);
    std::printf(
        "%s %-36s (%4.0f KB)   %s in %7.1f ms, reader processor %.3f s   peak %4ld MiB (Qt alone %ld)\n"
        "    %s\n",
        kind, name, static_cast<double>(QFileInfo(path).size()) / 1024.0,
        read == excel_ok ? "READ" : "refused", took,
        seconds_of(reader.ru_utime) + seconds_of(reader.ru_stime), peak_mib(), base, reason.c_str());
}

void sheet_case(const QString& path, int rows, int columns, int rounds) {
    int argc = 1;
    char program[] = "bench";
    char* argv[] = {program, nullptr};
    QApplication app(argc, argv);
    const long base = peak_mib();
    double best = 1e300;
    for (int round = 1; round <= rounds; ++round) {
        t_grid grid;
        QElapsedTimer clock;
        clock.start();
        std::string reason;
        if (import_grid_from_excel(grid, path, &reason) != excel_ok) {
            std::printf("sheet: NOT READ: %s\n", reason.c_str());
            _exit(3);
        }
        best = std::min(best, ms(clock));
        if (!grid_holds_bench_workbook(grid, rows, columns)) {
            std::printf("sheet: READ BACK DIFFERS\n");
            _exit(4);
        }
    }
    std::printf("sheet %7d x %2d (%6.1f MiB)   best of %d %9.1f ms   peak %5ld MiB (Qt alone %ld)\n", rows,
                columns, static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0), rounds, best,
                peak_mib(), base);
}

}  // namespace

int main(int argc, char** argv) {
    keep_freed_memory_for_reuse();  // as the program does
    // The build's reader: this program does not stand beside it.
    set_workbook_reader_folder_for_tests(SARNEL_WORKBOOK_READER_FOLDER);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string which = argc > 1 ? argv[1] : "all";
    const int rows = argc > 2 ? std::atoi(argv[2]) : 200000;
    const int columns = argc > 3 ? std::atoi(argv[3]) : 10;
    if (argc <= 1)
        std::printf(
            "usage: %s [bombs|crafted|outside|sheets|all] [rows [columns]]   (defaults all 200000 10)\n",
            argv[0]);
    if (rows <= 0 || columns <= 0) return 1;
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    bool ok = true;
    // Each workbook is made and read in child processes of their own; the reader is then run alone
    // on it `alone` times, if at all.
    auto run_bombs = [&](const char* kind, const std::vector<std::function<t_bomb()>>& makers, int alone) {
        for (const auto& make : makers) {
            const t_bomb bomb = make();
            const QString path = dir.filePath("bomb.xlsx");
            QFile::remove(path);
            if (!run_in_child([&] {
                    if (!make_bomb(path.toStdString(), bomb)) _exit(2);
                }))
                return false;
            ok = run_in_child([&] { bomb_case(path, kind, bomb.name.c_str()); }) && ok;
            if (alone > 0) print_reader_alone(path, alone);
        }
        return true;
    };
    auto made = [](const std::vector<t_bomb>& all) {
        std::vector<std::function<t_bomb()>> makers;
        for (const t_bomb& bomb : all)
            makers.push_back([bomb] { return bomb; });
        return makers;
    };
    if ((which == "bombs" || which == "all") && !run_bombs("bomb", made(bombs()), 1)) return 2;
    if ((which == "crafted" || which == "all") && !run_bombs("crafted", crafted(), 0)) return 2;
    // The reader alone five times: its processor time is measured against a second.
    if ((which == "outside" || which == "all") && !run_bombs("outside", made(outside()), 5)) return 2;
    if (which == "sheets" || which == "all") {
        const struct {
            int rows, columns, rounds;
        } sheets[] = {{rows, columns, 3}, {10000, 10, 9}, {1, 1, 9}};
        for (const auto& s : sheets) {
            const QString path = dir.filePath(QStringLiteral("sheet_%1.xlsx").arg(s.rows));
            if (!run_in_child([&] {
                    if (!make_bench_workbook(path.toStdString(), s.rows, s.columns)) _exit(2);
                }))
                return 2;
            ok = run_in_child([&] { sheet_case(path, s.rows, s.columns, s.rounds); }) && ok;
            print_reader_alone(path, s.rounds);
        }
    }
    return ok ? 0 : 1;
}
