#pragma once

// The markup of a part scanned as it comes, in UTF-8: it tells where the content element that holds
// the many (a sheet's rows, the shared strings) opens and closes, and where the text inside it may
// be cut into pieces of whole elements. It need not tell more, since expat and pugixml check
// everything they are given, but for one bound: every part passes through it, and no token of
// the markup may be longer than the limits' token_bytes, wherever in the part it is.

#include "platform/workbook_limits.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// No part of a workbook nests half as deep; expat would keep every open element.
inline constexpr int xml_max_depth = 100;
std::string deeper_than_allowed();
// A workbook has no use for a document type, and its entities are how a small part becomes a large
// text. The scan refuses one where it begins, before expat would see its literals and internal
// subset, which expat looks over again from their start whenever more of them comes.
inline constexpr const char* document_type_refusal = "a document type declaration";

// The elements of a part: expat's handlers count them outside the content, the scan inside it.
class t_element_count {
public:
    explicit t_element_count(int64_t limit) : limit_(limit) {}
    bool add() { return ++counted_ <= limit_; }
    void reset() { counted_ = 0; }
    std::string refusal() const { return "more than " + std::to_string(limit_) + " elements"; }

private:
    int64_t limit_;
    int64_t counted_ = 0;
};

class t_markup_scanner {
public:
    // Where a scan stops, at at().
    enum class t_found {
        more,            // the end of the text: the rest of the part must come
        content_opens,   // just after the content's start tag
        content_closes,  // at the content's end tag
        cut,             // at markup between two of the content's children, a piece's length past
        cut_in_child,    // at markup between two children of the content's child that is open,
                         // four pieces' length into the child's content in this piece, and four
                         // times its name, which the next piece begins with again
        broken,          // at what no part holds, or a token past the bound; failure() says what
    };

    // `content_name` (a local name) at `content_depth`; an empty name: the part has no content and
    // everything in it goes to expat. `cut_in_children`: a piece may also end inside a child of
    // the content, between two of the child's own children.
    t_markup_scanner(const t_workbook_limits& limits, std::string content_name, int content_depth,
                     bool cut_in_children, t_element_count& elements);

    // The text not yet handed on, scanned up to at(); what comes next is appended to it.
    std::string& text() { return text_; }
    size_t at() const { return at_; }
    bool inside() const { return inside_; }
    const std::string& failure() const { return failure_; }

    // Scans on from at() to the next place to stop; `last`: the text holds the end of the part.
    t_found scan(bool last);

    // What the caller does where a scan stopped. After content_opens: the text before at() has
    // been handed on (to expat) and goes; the scan goes on inside the content.
    void open_content();
    // After cut, cut_in_child or content_closes: the text before at() into `piece`, which then
    // holds whole elements (at a cut in a child, the child is closed at its end and begun again in
    // the text that stays, by its name alone: its attributes were the last piece's). True where
    // the piece begins with such a child begun again.
    bool take_piece(std::string& piece, bool cut_in_child);
    // After content_closes and its piece: the end tag is scanned again, outside.
    void close_content();
    // Outside the content: the text before this holds whole tokens, the one open begins here.
    // Expat is handed whole tokens only, so that it never looks a token over again (a start tag
    // kept whole may yet open the content besides).
    size_t handed_end() const { return token_; }
    // Once the text up to handed_end() has been handed on: drops it. Returns the bytes dropped.
    size_t drop_handed();

private:
    // The markup the scan is in at at_. none: text between markup, or nothing yet. start_tag:
    // from "<name" to its '>', through quoted attribute values (quote_ is the open one).
    // end_tag: "</" to '>'. comment "<!--" to "-->", cdata "<![CDATA[" to "]]>", instruction
    // "<?" to "?>". Any other "<!" is refused where it begins: a document type, or no XML at all.
    enum class t_markup { none, start_tag, end_tag, comment, cdata, instruction };

    t_found scan_start_tag();
    bool find_end(std::string_view end);
    t_found broken(std::string reason);
    // The token begun at token_ ends before `end` (a position in text_): false past the bound.
    bool within_bound(size_t end) const { return static_cast<int64_t>(end - token_) <= limits_.token_bytes; }
    // As within_bound() for a token that ends in the text of this scan.
    bool ends_within_bound(size_t end) const { return !near_bound_ || within_bound(end); }
    // At the end of the text: more is to come, unless the token open there is past the bound.
    t_found more();
    // The token open is past the bound: what it is, in the reason.
    t_found too_long();
    // A token has ended at at_, and text may begin.
    void token_ended() {
        in_ = t_markup::none;
        token_ = at_;
    }

    // The rules.
    t_workbook_limits limits_;
    std::string content_name_;
    int content_depth_;
    bool cut_in_children_;
    t_element_count& elements_;

    std::string text_;
    size_t at_ = 0;  // the first byte of text_ not scanned
    // Where the token being scanned begins in text_: the markup's '<', or the text's first byte
    // when in_ is none. The text before it is all that goes on (to expat or in a piece).
    size_t token_ = 0;
    // The token open where the scan began and the text after it pass the bound together: only then
    // can a token that ends in this scan pass it, and is each one measured.
    bool near_bound_ = false;
    t_markup in_ = t_markup::none;
    char quote_ = 0;       // in a start tag: the quote of the attribute value open, or 0
    bool inside_ = false;  // in the content
    // Outside the content: the elements open (1 once the root's start tag is scanned). Inside:
    // the elements open in the content, its children at 1.
    int depth_ = 0;
    std::string child_name_;    // inside: the name of the content's child that is open
    size_t child_content_ = 0;  // where that child's content in this piece begins in text_
    bool resumed_ = false;      // the next piece begins with the child begun again
    std::string failure_;
};
