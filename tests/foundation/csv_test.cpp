/*
 * Tests quoting a text for CSV, always or only when needed, and splitting a line with
 * csv_next_field. csv_next_field reports in count how many characters it consumed. read_fields
 * drives the reader as a caller would, advancing by count until it returns false, and checks that
 * it neither stalls nor steps past the end. The last test writes fields through my_utf8_string's
 * csv_quote_if_needed and reads them back for three separators.
 */
#include "foundation/csv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/my_utf8_string.h"

namespace {

std::vector<std::string> read_fields(const std::string& line, char separator) {
    std::vector<std::string> fields;
    // Sixty-four characters is more than any test field needs, so no field here is cut.
    char field[64];
    const char* p = line.c_str();
    const char* end = p + line.size();
    // Starts at -1 so the check after the loop proves the reader itself set count to 0 when it
    // stopped.
    int32_t count = -1;
    while (csv_next_field(p, separator, field, sizeof field, count)) {
        fields.push_back(field);
        EXPECT_GT(count, 0) << "a field must consume something or the caller would loop";
        p += count;
        EXPECT_LE(p, end) << "stepped past the terminator";
        if (p > end) break;
    }
    // The reader must finish exactly at the terminator with nothing consumed.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(p, end);
    return fields;
}

TEST(csv, quote_text_doubles_quotes_and_leaves_the_rest) {
    // The caller owns the returned array, freed through unique_ptr<char[]>. An empty text comes
    // back empty rather than as two quotes, and null comes back as null.
    std::unique_ptr<char[]> quoted(csv_quote_text("a\"b"));
    EXPECT_STREQ(quoted.get(), "\"a\"\"b\"");
    quoted.reset(csv_quote_text("x;y\r\nz"));
    EXPECT_STREQ(quoted.get(), "\"x;y\r\nz\"");
    quoted.reset(csv_quote_text(""));
    EXPECT_STREQ(quoted.get(), "");
    EXPECT_EQ(csv_quote_text(nullptr), nullptr);
}

TEST(csv, quote_text_if_needed_replaces_only_texts_that_need_it) {
    struct row {
        const char* text;
        bool quoted;
        const char* after;
    } rows[] = {
        {"a;b", true, "\"a;b\""},   {"ab", false, "ab"},        {"a\"b", true, "\"a\"\"b\""},
        {"a\rb", true, "\"a\rb\""}, {"a\nb", true, "\"a\nb\""}, {"", false, ""},
        {"a,b", false, "a,b"},  // only the separator given counts
    };
    for (const row& r : rows) {
        // Passed as &text so the function can hand back a quoted text in place of the original.
        // delete[] frees whichever buffer text holds afterwards.
        char* text = new char[std::strlen(r.text) + 1];
        std::strcpy(text, r.text);
        EXPECT_EQ(csv_quote_text_if_needed(&text, ';'), r.quoted) << r.text;
        EXPECT_STREQ(text, r.after);
        delete[] text;
    }
    char* none = nullptr;
    EXPECT_FALSE(csv_quote_text_if_needed(&none, ';'));
}

TEST(csv, next_field_splits_a_line) {
    struct row {
        const char* line;
        std::vector<std::string> fields;
    } rows[] = {
        {"a;b;c\n", {"a", "b", "c"}},
        {"a;b", {"a", "b"}},  // the last field needs no line break
        {"\n", {""}},
        {"", {}},
        {"a;\n", {"a", ""}},
        {"a;", {"a"}},  // an empty last field shows only before a line break
        {"a;;b", {"a", "", "b"}},
        {"a;b\r\n", {"a", "b\r"}},  // a CR before the line feed stays in the field
        {"\"x;y\";\"say \"\"hi\"\"\";z", {"x;y", "say \"hi\"", "z"}},
        {"\"\";\"\"\"\"", {"", "\""}},
        {"\"a\"b;c", {"ab", "c"}},     // text after the closing quote is kept
        {"a\"b;c", {"a\"b", "c"}},     // quotes inside an unquoted field are text
        {"\"open;end", {"open;end"}},  // a quote never closed runs to the end of the line
        {"a;b\nc", {"a", "b", "c"}},
    };
    for (const row& r : rows)
        EXPECT_EQ(read_fields(r.line, ';'), r.fields) << r.line;
}

// A four-byte buffer keeps "abc" plus the terminator. count is still 7, covering "abcdef;", so the
// next call starts at "g".
TEST(csv, next_field_cuts_a_long_field_but_reads_past_it) {
    char field[4];
    int32_t count = 0;
    ASSERT_TRUE(csv_next_field("abcdef;g", ';', field, sizeof field, count));
    EXPECT_STREQ(field, "abc");
    EXPECT_EQ(count, 7);
    // Adding 7 to the literal starts the second call exactly where count says the first one
    // stopped.
    ASSERT_TRUE(csv_next_field("abcdef;g" + 7, ';', field, sizeof field, count));
    EXPECT_STREQ(field, "g");
}

TEST(csv, a_written_line_reads_back_unchanged) {
    // The fields include empty text, quotes, a CR and text with ';' and ',', so each separator
    // forces quoting on some fields and not on others.
    const std::vector<std::string> fields = {"plain",      "",   "12 3/8",     "a;b",
                                             "say \"hi\"", "\"", "cr\rinside", "2.5"};
    for (char separator : {';', ',', '\t'}) {
        my_utf8_string line;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            my_utf8_string field(fields[i].c_str());
            field.csv_quote_if_needed(separator);
            if (i > 0) line.append(my_utf8_string(std::string(1, separator).c_str()));
            line.append(field);
        }
        EXPECT_EQ(read_fields(line.c_str(), separator), fields) << line.c_str();
        // A trailing line break must not add or change a field.
        EXPECT_EQ(read_fields(std::string(line.c_str()) + "\n", separator), fields);
    }
}

}  // namespace
