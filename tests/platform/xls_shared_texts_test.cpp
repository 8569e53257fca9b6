// The table of an XLS workbook's shared texts walked as libfreexl reads it: texts laid out as
// libfreexl reads them are fine; a text it would join from more than two records, a head cut by
// a record's end, or data after a text that libfreexl would not skip make a sound file it cannot
// read; a wide character split in half, or a table too short for its counts, is damage.

#include "platform/workbook_reader/xls_shared_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using t_verdict = t_xls_shared_texts::t_verdict;

std::string u16(uint16_t v) {
    return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
}

std::string u32(uint32_t v) {
    return u16(static_cast<uint16_t>(v & 0xffff)) + u16(static_cast<uint16_t>(v >> 16));
}

// The SST record: its counts of texts, then the texts.
std::string table(uint32_t texts, const std::string& body) {
    return u32(texts) + u32(texts) + body;
}

// A text's head: its length in characters, its flags (1: wide, 8: formatting runs follow) and the
// count of its runs.
std::string head(uint16_t characters, unsigned char flags, uint16_t runs = 0) {
    return u16(characters) + std::string(1, static_cast<char>(flags)) + ((flags & 0x08) ? u16(runs) : "");
}

struct t_walked {
    t_verdict verdict = t_verdict::fine;
    std::string why;
};

t_walked walk(const std::vector<std::string>& records) {
    t_xls_shared_texts texts;
    for (size_t i = 0; i < records.size(); ++i) {
        const auto* data = reinterpret_cast<const unsigned char*>(records[i].data());
        const t_verdict verdict =
            i == 0 ? texts.first(data, records[i].size()) : texts.next(data, records[i].size());
        if (verdict != t_verdict::fine) return {verdict, texts.why()};
    }
    return {};
}

}  // namespace

TEST(xls_shared_texts, a_layout_libfreexl_reads_wrong_is_unreadable_or_damaged) {
    const std::string split = "libfreexl does not read the way its shared texts are split into records";
    const std::string run(4, 'r');
    const struct {
        const char* what;
        std::vector<std::string> records;
        t_verdict verdict;
        std::string why;
    } cases[] = {
        {"two texts in the table's record",
         {table(2, head(3, 0) + "abc" + head(2, 1) + std::string("\xE9\x00\xAC\x20", 4))},
         t_verdict::fine,
         ""},
        {"a text joined from two records, narrow then wide",
         {table(1, head(6, 0) + "abc"), std::string("\x01") + "d" + '\0' + "e" + '\0' + "f" + '\0'},
         t_verdict::fine,
         ""},
        {"a text over three records",
         {table(1, head(10, 0) + "abc"), std::string(1, '\0') + "defg", std::string(1, '\0') + "hij"},
         t_verdict::unreadable,
         "libfreexl does not read a text of 10 characters"},
        {"a wide character split in half",
         {table(1, head(3, 1) + "a" + '\0' + "b"), std::string("\x01")},
         t_verdict::damaged,
         "its table of texts"},
        {"a text's head cut by the record's end",
         {table(2, head(1, 0) + "a" + "\x02"), std::string("\x00\x00", 2) + "bc"},
         t_verdict::unreadable,
         split},
        {"runs after a joined text running into the next record, a text after them",
         {table(2, head(4, 0x08, 1) + "ab"), std::string(1, '\0') + "cd" + run.substr(0, 2),
          run.substr(0, 2) + head(1, 0) + "z"},
         t_verdict::unreadable,
         split},
        {"runs after a joined text running into the next record, the last text",
         {table(1, head(4, 0x08, 1) + "ab"), std::string(1, '\0') + "cd" + run.substr(0, 2),
          run.substr(0, 2)},
         t_verdict::fine,
         ""},
        {"runs after a whole text running into the next record",
         {table(2, head(2, 0x08, 1) + "ab" + run.substr(0, 2)), run.substr(0, 2) + head(1, 0) + "z"},
         t_verdict::fine,
         ""},
        {"runs after a whole text filling the next record",
         {table(2, head(2, 0x08, 1) + "ab" + run.substr(0, 1)), run.substr(0, 3), head(1, 0) + "z"},
         t_verdict::unreadable,
         split},
        {"an empty text after another",
         {table(2, head(1, 0) + "a" + head(0, 0))},
         t_verdict::unreadable,
         "libfreexl does not read an empty shared text"},
        {"the table's record shorter than its counts",
         {std::string(4, '\0')},
         t_verdict::damaged,
         "its table of texts"},
        {"more texts than libfreexl takes",
         {table(1024 * 1024 + 1, head(1, 0) + "a")},
         t_verdict::unreadable,
         "libfreexl does not read more than 1048576 different texts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const t_walked walked = walk(c.records);
        EXPECT_EQ(walked.verdict, c.verdict);
        EXPECT_EQ(walked.why, c.why);
    }
}
