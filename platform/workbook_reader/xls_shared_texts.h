#pragma once

// The table of a BIFF8 workbook's shared texts (its SST record and the CONTINUE records after it)
// walked as libfreexl reads it, record by record, to find where libfreexl would read it wrong.
//
// A text's characters may run on into the next records, each of which then begins with a byte
// that says how wide the characters are; after them may come formatting runs and phonetic data
// that libfreexl skips. libfreexl joins a text from two records at most, takes the rest of it
// from the second whole, skips what follows a joined text in that record only, and reads the head
// of a text (its length and flags) where it stands, so a text laid out otherwise it reads wrong or
// not at all.

#include <cstddef>
#include <cstdint>
#include <string>

class t_xls_shared_texts {
public:
    enum class t_verdict { fine, damaged, unreadable };

    // The SST record itself, then each CONTINUE record right after it. Past the first verdict
    // other than fine, nothing more is read.
    t_verdict first(const unsigned char* data, size_t size);
    t_verdict next(const unsigned char* data, size_t size);

    // What is wrong, for a verdict other than fine.
    const std::string& why() const { return why_; }

private:
    enum class t_part { head, characters, after_characters };

    t_verdict read(const unsigned char* data, size_t size, size_t at);
    t_verdict fail(t_verdict verdict, std::string why);

    uint32_t count_ = 0;  // the texts libfreexl reads: those the table says it holds
    uint32_t done_ = 0;
    t_part part_ = t_part::head;
    uint32_t characters_ = 0;  // of the text being read
    uint32_t characters_left_ = 0;
    uint64_t after_left_ = 0;  // runs and phonetic data still to skip
    bool joined_ = false;      // the text being read began in an earlier record
    std::string why_;
};
