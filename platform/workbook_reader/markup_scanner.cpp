/*
 * Scans XML markup in a growing buffer, text_, to find where a named content element opens and
 * closes and where its text may be cut into pieces, without parsing the markup fully. scan walks
 * tokens from at_, and in_ keeps which markup is unfinished, so a tag, comment, CDATA section or
 * instruction split between reads resumes on the next call. It answers more to ask for bytes, or
 * content_opens, cut, cut_in_child, content_closes or broken. The caller then calls open_content,
 * take_piece, close_content or drop_handed, each of which reshapes text_ and resets at_, token_
 * and depth_ to match. Before the content, depth_ counts from the document's root; inside it,
 * depth_ counts from the content element.
 */
#include "platform/workbook_reader/markup_scanner.h"

#include "platform/workbook_reader/xml_part.h"
#include "platform/workbook_wire.h"

#include <algorithm>
#include <cstring>

std::string deeper_than_allowed() {
    return "elements nested deeper than " + std::to_string(xml_max_depth);
}

t_markup_scanner::t_markup_scanner(const t_workbook_limits& limits, std::string content_name,
                                   int content_depth, bool cut_in_children, t_element_count& elements)
    : limits_(limits),
      content_name_(std::move(content_name)),
      content_depth_(content_depth),
      cut_in_children_(cut_in_children),
      elements_(elements) {}

// Keeps only the first reason, so a later failure does not hide the one that caused it.
t_markup_scanner::t_found t_markup_scanner::broken(std::string reason) {
    if (failure_.empty()) failure_ = std::move(reason);
    return t_found::broken;
}

// Asking for more is refused once the buffer has outgrown the token bound.
t_markup_scanner::t_found t_markup_scanner::more() {
    return within_bound(text_.size()) ? t_found::more : too_long();
}

// The message names the kind of markup left unfinished; an instruction falls out of the switch to
// the last return.
t_markup_scanner::t_found t_markup_scanner::too_long() {
    const std::string limit = "more than " + workbook_size_text(limits_.token_bytes);
    switch (in_) {
        case t_markup::none:
            return broken(limit + " of text between two tags");
        case t_markup::start_tag:
        case t_markup::end_tag:
            return broken(limit + " in one tag");
        case t_markup::comment:
            return broken(limit + " in one comment");
        case t_markup::cdata:
            return broken(limit + " in one CDATA section");
        case t_markup::instruction:
            break;
    }
    return broken(limit + " in one processing instruction");
}

bool t_markup_scanner::find_end(std::string_view end) {
    const char* from = text_.data() + at_;
    const size_t left = text_.size() - at_;
    const void* found = memmem(from, left, end.data(), end.size());
    if (found == nullptr) {
        // The end may begin in the last bytes scanned.
        at_ = text_.size() - std::min(left, end.size() - 1);
        return false;
    }
    at_ = static_cast<size_t>(static_cast<const char*>(found) - text_.data()) + end.size();
    return true;
}

t_markup_scanner::t_found t_markup_scanner::scan_start_tag() {
    const char* text = text_.data();
    const size_t size = text_.size();
    for (;;) {
        // Resumes inside a quoted attribute value, where a '>' does not end the tag.
        if (quote_ != 0) {
            const void* close = std::memchr(text + at_, quote_, size - at_);
            if (close == nullptr) {
                at_ = size;
                return more();
            }
            quote_ = 0;
            at_ = static_cast<size_t>(static_cast<const char*>(close) - text) + 1;
        }
        size_t i = at_;
        while (i < size && text[i] != '>' && text[i] != '"' && text[i] != '\'')
            ++i;
        if (i == size) {
            at_ = size;
            return more();
        }
        at_ = i + 1;
        if (text[i] != '>') {
            quote_ = text[i];
            continue;
        }
        if (!ends_within_bound(at_)) return too_long();
        const size_t tag = token_;
        token_ended();
        // An empty element such as "<a/>" (tag 0, i 3, text[2] '/') is counted but changes no
        // depth.
        const bool empty = i > tag + 1 && text[i - 1] == '/';
        if (inside_ && !elements_.add()) return broken(elements_.refusal());
        if (empty) return t_found::more;
        // The name: up to a blank, or the tag's end.
        auto name = [&] {
            const size_t end = std::min(text_.find_first_of(" \t\r\n/>", tag + 1), i);
            return text_.substr(tag + 1, end - tag - 1);
        };
        if (!inside_) {
            // Outside the content, the content opens only at depth content_depth_ and only when
            // the local name matches.
            if (++depth_ != content_depth_ || content_name_.empty()) return t_found::more;
            return local_name(name().c_str()) == content_name_ ? t_found::content_opens : t_found::more;
        }
        // Inside, depth_ is relative, so the bound is checked on the sum of both depths.
        if (content_depth_ + ++depth_ > xml_max_depth) return broken(deeper_than_allowed());
        // For a direct child of the content, its name and where its content begins are kept for
        // cutting inside it.
        if (depth_ == 1) {
            child_name_ = name();
            child_content_ = at_;
        }
        return t_found::more;
    }
}

t_markup_scanner::t_found t_markup_scanner::scan(bool last) {
    const char* text = text_.data();
    const size_t size = text_.size();
    near_bound_ = !within_bound(size);
    while (at_ < size) {
        switch (in_) {
            case t_markup::none: {
                const void* found = std::memchr(text + at_, '<', size - at_);
                if (found == nullptr) {
                    at_ = size;
                    return more();
                }
                const size_t i = static_cast<size_t>(static_cast<const char*>(found) - text);
                at_ = i;
                if (!ends_within_bound(i)) return too_long();
                token_ = i;
                // A piece long enough ends before the markup, between two of the content's
                // children or, where it holds four times as much of one child, between two of the
                // child's. What the next piece repeats of the child, its name, is at most a quarter
                // of what this piece holds of it: however long the child's start tag and however
                // many its children, they are parsed once.
                if (inside_) {
                    const auto bytes = static_cast<size_t>(limits_.piece_bytes);
                    // i > 0 keeps a cut from giving an empty piece.
                    if (depth_ == 0 && i >= bytes && i > 0) return t_found::cut;
                    if (depth_ == 1 && cut_in_children_) {
                        // With piece_bytes 1000 and a child "row", repeated is 11, so the cut
                        // comes once 4000 bytes of the row's content have been scanned.
                        const size_t repeated = 2 * child_name_.size() + 5;  // "</name>", "<name>"
                        if (i - child_content_ >= 4 * std::max(bytes, repeated)) return t_found::cut_in_child;
                    }
                }
                const std::string_view rest(text + i, size - i);
                // What the markup is, its first bytes tell, once they have come.
                if (rest.size() < 9 && !last && rest.substr(0, 2) == "<!") return t_found::more;
                if (rest.size() < 2) {
                    if (!last) return t_found::more;
                    return broken(inside_ ? "not well-formed (invalid token)" : "unclosed token");
                }
                if (rest[1] == '/') {
                    // The content's own end tag is returned before it is consumed, with at_ on its
                    // '<'.
                    if (inside_ && depth_ == 0) return t_found::content_closes;
                    in_ = t_markup::end_tag;
                    at_ = i + 2;
                } else if (rest[1] == '?') {
                    in_ = t_markup::instruction;
                    at_ = i + 2;
                } else if (rest.substr(0, 4) == "<!--") {
                    in_ = t_markup::comment;
                    at_ = i + 4;
                } else if (rest.substr(0, 9) == "<![CDATA[") {
                    in_ = t_markup::cdata;
                    at_ = i + 9;
                } else if (rest[1] == '!') {
                    // A document type, or no XML at all.
                    return broken(rest.substr(0, 9) == "<!DOCTYPE" ? document_type_refusal
                                                                   : "not well-formed (invalid token)");
                } else {
                    in_ = t_markup::start_tag;
                    quote_ = 0;
                    at_ = i + 1;
                }
                break;
            }
            case t_markup::start_tag: {
                const t_found found = scan_start_tag();
                if (found != t_found::more) return found;
                break;
            }
            case t_markup::end_tag: {
                const void* close = std::memchr(text + at_, '>', size - at_);
                if (close == nullptr) {
                    at_ = size;
                    return more();
                }
                at_ = static_cast<size_t>(static_cast<const char*>(close) - text) + 1;
                if (!ends_within_bound(at_)) return too_long();
                // Outside the content, end tags count depth down; the guard keeps depth_ from
                // going below zero.
                if (depth_ > 0) --depth_;
                token_ended();
                break;
            }
            case t_markup::comment:
            case t_markup::cdata:
            case t_markup::instruction:
                if (!find_end(in_ == t_markup::comment ? "-->" : in_ == t_markup::cdata ? "]]>" : "?>"))
                    return more();
                if (!ends_within_bound(at_)) return too_long();
                token_ended();
                break;
        }
    }
    return more();
}

// Drops everything up to at_, which after content_opens is just past the content's start tag, so
// the buffer begins with the content itself.
void t_markup_scanner::open_content() {
    token_ = 0;
    text_.erase(0, at_);
    at_ = 0;
    inside_ = true;
    depth_ = 0;
    resumed_ = false;
}

// Splits the buffer at at_: the piece gets the bytes before it, and text_ keeps the rest. The
// return says whether this piece began with a reopened child.
bool t_markup_scanner::take_piece(std::string& piece, bool cut_in_child) {
    const size_t size = at_;
    piece.swap(text_);
    text_.assign(piece, size);
    piece.resize(size);
    const bool resumed = resumed_;
    at_ = 0;
    if (cut_in_child) {
        // The child goes on in the next piece: closed here, begun again there.
        piece += "</" + child_name_ + ">";
        text_.insert(0, "<" + child_name_ + ">");
        // Scanning resumes after the reopened start tag, and the child's byte count starts again
        // from there.
        at_ = child_name_.size() + 2;
        child_content_ = at_;
    }
    token_ = at_;
    resumed_ = cut_in_child;
    return resumed;
}

void t_markup_scanner::close_content() {
    inside_ = false;
    // Scanning resumes at at_ = 2 in an end tag, as if past the "</" of the content's end tag, and
    // the end tag's '>' brings depth_ back to content_depth_ - 1.
    depth_ = content_depth_;
    in_ = t_markup::end_tag;
    token_ = 0;
    at_ = 2;
}

// Removes the bytes before token_, keeps at_ pointing to the same byte, and returns how many were
// removed.
size_t t_markup_scanner::drop_handed() {
    const size_t handed = token_;
    text_.erase(0, handed);
    at_ -= handed;
    token_ = 0;
    return handed;
}
