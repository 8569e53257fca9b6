#!/usr/bin/python3
"""Writes the seed corpus of the workbook reader's fuzz target into a folder.

Usage: make_seeds.py <folder>

The seeds: the kinds of workbook the tests read (made again here as they make them), XLS files
written by xlwt, damaged or not, the files of other spreadsheet programs the tests read (formulas
of every kind of result, error values, rich texts, files of both an Excel 97 and an Excel 5
stream), and for every construct of XML made long or repeated one workbook
a part, in UTF-8 and in UTF-16. Those inflate to megabytes from files of a few KB. Small workbooks
are stored without compression, so that the fuzzer's changes to their bytes land in the XML itself.
"""

import glob
import json
import os
import shutil
import sys
import zipfile

import xlwt

MAIN_NS = ('xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
           'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"')
RELS_NS = 'xmlns="http://schemas.openxmlformats.org/package/2006/relationships"'
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"

WORKBOOK = "xl/workbook.xml"
RELS = "xl/_rels/workbook.xml.rels"
STRINGS = "xl/sharedStrings.xml"
SHEET = "xl/worksheets/sheet1.xml"

# Just within the bound the reader holds every token of a part to, and just past it.
TOKEN_BOUND = 1 << 20
WITHIN = TOKEN_BOUND - 64 * 1024
PAST = 2 * TOKEN_BOUND


class Long:
    """A text too long to make whole: head, then fill `count` times, then tail."""

    def __init__(self, head, fill, count, tail):
        self.head, self.fill, self.count, self.tail = head, fill, count, tail

    def encoded(self, encoding):
        return Long(text_bytes(self.head, encoding), text_bytes(self.fill, encoding, False),
                    self.count, text_bytes(self.tail, encoding, False))


def text_bytes(text, encoding, byte_order_mark=True):
    """The text in UTF-8, or in UTF-16 little-endian after a byte order mark unless it goes on."""
    if encoding == "utf-8":
        return text.encode()
    return (b"\xff\xfe" if byte_order_mark else b"") + text.encode("utf-16-le")


def write_zip(path, parts, deflated=False):
    """parts: (name, bytes or Long) in order. The same parts make the same file."""
    with zipfile.ZipFile(path, "w") as z:
        for name, content in parts:
            info = zipfile.ZipInfo(name, (2024, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED if deflated else zipfile.ZIP_STORED
            if not isinstance(content, Long):
                z.writestr(info, content)
                continue
            with z.open(info, "w") as entry:
                entry.write(content.head)
                per_write = max(1, (1 << 20) // len(content.fill))
                left = content.count
                while left > 0:
                    n = min(left, per_write)
                    entry.write(content.fill * n)
                    left -= n
                entry.write(content.tail)


# The parts of a workbook of one sheet, as the tests make them by hand, each split where the
# part's elements go: (up to there, the rest).
def part_frames():
    return {
        WORKBOOK: ("<workbook %s><sheets>" % MAIN_NS,
                   '<sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>'),
        RELS: ("<Relationships %s>" % RELS_NS,
               '<Relationship Id="rId1" Type="%sworksheet" Target="worksheets/sheet1.xml"/>'
               '<Relationship Id="rId2" Type="%ssharedStrings" Target="sharedStrings.xml"/>'
               '</Relationships>' % (REL, REL)),
        STRINGS: ("<sst %s>" % MAIN_NS, '<si><t>zero</t></si></sst>'),
        SHEET: ("<worksheet %s><sheetData>" % MAIN_NS,
                '<row r="1"><c r="A1" t="s"><v>0</v></c></row></sheetData></worksheet>'),
    }


def hand_made(sheet_body, strings='<si><t>zero</t></si>'):
    """A workbook of one sheet: the sheet's XML inside <worksheet>, and the shared strings."""
    frames = part_frames()
    return [
        (WORKBOOK, "".join(frames[WORKBOOK])),
        (RELS, "".join(frames[RELS])),
        (STRINGS, "<sst %s>%s</sst>" % (MAIN_NS, strings)),
        (SHEET, "<worksheet %s>%s</worksheet>" % (MAIN_NS, sheet_body)),
    ]


def encoded_parts(parts, encoding="utf-8"):
    return [(name, text_bytes(text, encoding) if isinstance(text, str) else text)
            for name, text in parts]


def rows_of_many_characters(count):
    """Rows of texts of characters of one to four bytes in UTF-8, and of two or four in UTF-16."""
    return "<sheetData>%s</sheetData>" % "".join(
        '<row r="%d"><c t="inlineStr"><is><t>Gr\u00f6\u00dfe \u20ac \U0001F600%s</t></is></c>'
        '<c t="s"><v>0</v></c></row>' % (r, "x" * (r % 3)) for r in range(1, count + 1))


def test_workbooks(folder):
    """The kinds of workbook the reader's tests read."""
    strings = "".join('<si><r><t>run %d</t></r><r><t xml:space="preserve"> _x0041_</t></r></si>' % r
                      for r in range(1, 41))
    rows = "".join('<row r="%d"><c r="A%d" t="s"><v>%d</v></c><c t="inlineStr"><is><t>in</t></is>'
                   '</c><c><v>%.6f</v></c><c t="b"><v>1</v></c></row>' % (r, r, r - 1, r * 1.5)
                   for r in range(1, 41))
    whole = '<dimension ref="A1:D40"/><sheetData>%s</sheetData>' % rows
    seeds = {"whole": hand_made(whole, strings)}

    long_rows = "".join('<row r="%d">%s</row>\r\n' % (r, "".join(
        '<c t="inlineStr"><is><t>%d</t></is></c>' % (r * 100 + c) for c in range(30)))
        for r in range(4, 7))
    seeds["markup_in_pieces"] = hand_made(
        '<dimension ref="A1:AD6"/>\r\n<sheetData>\r\n  <!-- </row></sheetData> <row r="9"> -->\r\n'
        '  <row r="1" odd=\'a>b\' other="c/>d"><c r="A1" t="inlineStr"><is><t><![CDATA[</row>'
        '</sheetData><c>]]></t></is></c>\r\n    <c r="B1"><v>1.5</v></c><?note </row> ?>'
        '<c r="C1" t="s"><v>2</v></c></row>\r\n  <row r="2"><c r="A2" t="inlineStr"><is><r><t>ri'
        '</t></r><r><t xml:space="preserve">ch </t></r><rPh><t>no</t></rPh></is></c><c r="B2" '
        't="str"><v>a &amp; &#x42;</v></c></row>\r\n  <row r="3"/>' + long_rows +
        '</sheetData><!-- <sheetData><row r="7"><c><v>7</v></c></row></sheetData> -->',
        '<si><t>zero</t></si>\n<!-- </si><si> --><si><r><t>o</t></r><r><t>ne</t></r></si>'
        '<si><t><![CDATA[<si>two</si>]]></t></si>')

    # Cell types and references of every kind, with prefixed names as some writers give them.
    seeds["every_kind_of_cell"] = [
        (WORKBOOK, '<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
                   ' xmlns:r="%s"><x:sheets><x:sheet name="A" sheetId="2" r:id="rId7"/><x:sheet '
                   'name="B" sheetId="1" r:id="rId1"/></x:sheets></x:workbook>' % REL[:-1]),
        (RELS, '<Relationships %s><Relationship Id="rId7" Type="%sworksheet" '
               'Target="/xl/./worksheets/../worksheets/sheet1.xml"/></Relationships>'
               % (RELS_NS, REL)),
        (STRINGS, '<sst %s count="2"><si><t>a</t></si><si><t xml:space="preserve"> b _x000D_ </t>'
                  '</si></sst>' % MAIN_NS),
        (SHEET, '<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
                '<x:dimension ref="B2"/><x:sheetData><x:row><x:c t="s"><x:v> 1 </x:v></x:c><x:c '
                't="s"><x:v>9</x:v></x:c><x:c t="b"><x:v>true</x:v></x:c><x:c t="e"><x:v>#N/A'
                '</x:v></x:c><x:c t="d"><x:v>2024-01-01</x:v></x:c><x:c t="str"><x:f>A1</x:f>'
                '<x:v>f</x:v></x:c><x:c><x:v>+1e3</x:v></x:c><x:c><x:v>-0.5E-2</x:v></x:c><x:c>'
                '<x:v>inf</x:v></x:c><x:c/><x:c><x:v/></x:c></x:row><x:row r="1048576"><x:c '
                'r="XFD1048576"><x:v>1</x:v></x:c></x:row></x:sheetData></x:worksheet>'),
    ]

    charsets = hand_made(rows_of_many_characters(30))
    seeds["character_sets"] = [
        (WORKBOOK, charsets[0][1].encode("utf-16-le")),
        (RELS, b"\xff\xfe" + charsets[1][1].encode("utf-16-le")),
        (STRINGS, b'<?xml version="1.0" encoding="ISO-8859-1"?><sst ' + MAIN_NS.encode() +
         b"><si><t>caf\xe9</t></si></sst>"),
        (SHEET, '<?xml version="1.0" encoding="UTF-16"?>'.encode("utf-16-be") +
         charsets[3][1].encode("utf-16-be")),
    ]
    seeds["unknown_encoding"] = hand_made("<sheetData/>")[:2] + [
        (STRINGS, '<?xml version="1.0" encoding="no-such-set"?><sst/>')]

    # What the reader stops on.
    seeds["document_type"] = hand_made("<sheetData/>")
    seeds["document_type"][3] = (SHEET, "<!DOCTYPE worksheet>" + seeds["document_type"][3][1])
    seeds["nul_in_a_cell"] = hand_made('<sheetData><row r="1"><c><v>1\0</v></c></row></sheetData>')
    seeds["declaration_among_rows"] = hand_made("<sheetData><!ENTITY a 'b'></sheetData>")
    seeds["nesting_past_the_bound"] = hand_made("<sheetData><row>" + "<a>" * 101)
    seeds["a_part_missing"] = hand_made("<sheetData/>")[:2]
    seeds["no_sheet"] = hand_made("<sheetData/>")
    seeds["no_sheet"][0] = (WORKBOOK, "<workbook %s><sheets/></workbook>" % MAIN_NS)

    for name, parts in seeds.items():
        write_zip(os.path.join(folder, name + ".xlsx"), encoded_parts(parts))

    # Characters cut across the blocks the parts inflate in.
    write_zip(os.path.join(folder, "character_sets_across_blocks.xlsx"),
              encoded_parts(hand_made(rows_of_many_characters(3000)), "utf-16"), deflated=True)

    # A token past the bound in each part, of each kind the bound names.
    tokens = {"attribute": ('<x a="', ">", '"/>'), "comment": ("<!--", ">", "-->"),
              "instruction": ("<?x ", ">", "?>"), "text": ("<x>", ">", "</x>"),
              # In UTF-16, U+3E00 to U+3EFF hold the byte of '>'.
              "text_of_U3E3E": ("<x>", "\u3e3e", "</x>")}
    for part, (before, after) in part_frames().items():
        for kind, (open_, fill, close) in tokens.items():
            for encoding in ("utf-8", "utf-16"):
                write_long_part(folder, "token_past_the_bound_%s_in_%s_%s" % (
                    kind, short_name(part), encoding.replace("-", "")), part,
                    Long(before + open_, fill, PAST // len(fill.encode()), close + after), encoding)


def short_name(part):
    return {WORKBOOK: "workbook", RELS: "relationships", STRINGS: "strings", SHEET: "sheet"}[part]


def write_long_part(folder, name, part, long_text, encoding):
    """A workbook as the tests make it, with `long_text` in place of `part`."""
    parts = dict(encoded_parts(hand_made('<sheetData><row r="1"><c r="A1" t="s"><v>0</v></c>'
                                         '</row></sheetData>')))
    parts[part] = long_text.encoded(encoding)
    write_zip(os.path.join(folder, name + ".xlsx"), list(parts.items()), deflated=True)


def distinct(pattern, bytes_):
    """The pattern with n for "#", n = 0, 1, ... as far as `bytes_` holds them."""
    out, size, n = [], 0, 0
    while size < bytes_:
        piece = pattern.replace("#", str(n))
        out.append(piece)
        size += len(piece)
        n += 1
    return "".join(out)


def constructs():
    """Each construct of XML made long or repeated: name -> (where, head, fill, count, tail).

    where: "prolog" before the root element; "body" where a part's elements go (among the rows of
    a sheet, the strings, the sheets of the workbook, the relationships); "text" in the text of a
    cell or a string; "tag" a start tag that opens what the part holds many of (a row of cells, a
    string of runs), "{name}" and "{child}" standing for them."""
    # Names that differ do not deflate to nothing: a quarter of the bound.
    many_namespaces = distinct(' xmlns:p#="urn:#"', TOKEN_BOUND // 4)
    many_attributes = distinct(' a#=""', TOKEN_BOUND // 4)
    references = "&#x41;&#66;&amp;&lt;&gt;&quot;&apos;&#x1F600;&#13;"
    return {
        # Literals of the document type, which expat looks over again whenever more comes.
        "doctype_system_literal_of_markup":
            ("prolog", '<!DOCTYPE root SYSTEM "', "<a/>", PAST // 4, '">'),
        "doctype_system_literal_of_gt": ("prolog", '<!DOCTYPE root SYSTEM "', ">", PAST, '">'),
        "doctype_public_literal": ("prolog", '<!DOCTYPE root PUBLIC "', "a-", PAST // 2, '" "s">'),
        "doctype_internal_subset":
            ("prolog", "<!DOCTYPE root [", '<!ENTITY e "x>y">', PAST // 16, "]>"),
        "xml_declaration_literal": ("prolog", '<?xml version="1.0" encoding="UTF-8" standalone="',
                                    ">", WITHIN, '"?>'),
        "prolog_of_comments_and_instructions": ("prolog", "", "<!-- c --><?p x?>", 60_000, ""),
        "long_element_names": ("body", "", "<" + "n" * WITHIN + "/>", 2, ""),
        "long_attribute_names": ("body", "", "<x " + "a" * WITHIN + '="v"/>', 2, ""),
        "long_attribute_values": ("body", "", '<x a="' + "v>" * (WITHIN // 2) + '"/>', 2, ""),
        "namespace_declarations": ("body", "", "<p0:x%s/>" % many_namespaces, 1, ""),
        "nested_namespace_scopes": ("body", "", '<x xmlns:p="urn:a" xmlns="urn:b">', 96, "</x>" * 96),
        "many_attributes_on_one_tag": ("body", "", "<x%s/>" % many_attributes, 1, ""),
        "character_references_in_text": ("text", "", references, WITHIN // len(references), ""),
        "character_references_in_attributes":
            ("body", '<x a="', references, WITHIN // len(references), '"/>'),
        "long_tag_with_many_children":
            ("tag", '<{name} r="1" a="' + "x" * 1_000_000 + '">', "{child}", 80_000, "</{name}>"),
        "deep_nesting": ("body", "", "<a>" * 90 + "</a>" * 90, 1_500, ""),
        "many_empty_elements": ("body", "", "<e/>", 250_000, ""),
        "many_comments_cdata_and_instructions":
            ("body", "", "<!--c--><?p?><x><![CDATA[]]]]></x>", 30_000, ""),
    }


# Per part: where a text goes, and what a long tag opens.
TEXT_AROUND = {SHEET: ('<row r="1"><c t="inlineStr"><is><t>', "</t></is></c></row>"),
               STRINGS: ("<si><t>", "</t></si>")}
TAG_CHILDREN = {SHEET: ("row", "<c/>"), STRINGS: ("si", "<r><t>a</t></r>")}


def construct_workbooks(folder):
    """Each construct in each part, in UTF-8 and UTF-16."""
    for construct, (where, head_text, fill_text, count, tail_text) in constructs().items():
        for part, (before, after) in part_frames().items():
            head, fill, tail = head_text, fill_text, tail_text
            if where == "text":
                around = TEXT_AROUND.get(part, ("<x>", "</x>"))
                head, tail = around[0] + head, tail + around[1]
            if where == "tag":
                name, child = TAG_CHILDREN.get(part, ("x", "<y/>"))
                head, fill, tail = (t.replace("{name}", name).replace("{child}", child)
                                    for t in (head, fill, tail))
            if where == "prolog":
                text = Long(head, fill, count, tail + before + after)
            else:
                text = Long(before + head, fill, count, tail + after)
            for encoding in ("utf-8", "utf-16"):
                write_long_part(folder, "%s_in_%s_%s" % (construct, short_name(part),
                                                         encoding.replace("-", "")),
                                part, text, encoding)


def slow_workbook(folder):
    """A workbook that held the reader to its time limit: a document type whose literal holds 64 MiB
    of markup. (The other such, a row whose start tag of 1 MB opens 80,000 cells, is the long tag
    with many children in the sheet.)"""
    before, after = part_frames()[WORKBOOK]
    write_long_part(folder, "slow_doctype_literal_in_workbook", WORKBOOK,
                    Long('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                         '<!DOCTYPE workbook SYSTEM "', "<a/>", 16 << 20, '">' + before + after),
                    "utf-8")


def xls_workbooks(folder):
    """XLS files as xlwt writes them, of every kind of cell, and a few damaged as the tests damage
    them."""
    def first_sheet(book):
        sheet = book.add_sheet("First")
        for row in range(30):
            sheet.write(row, 0, "part %d" % row)
            sheet.write(row, 1, 1000 + row)
        return sheet

    book = xlwt.Workbook()
    first_sheet(book)
    book.add_sheet("Second").write(0, 0, "second sheet")
    whole = os.path.join(folder, "two_sheets.xls")
    book.save(whole)

    book = xlwt.Workbook()
    book.add_sheet("First")
    book.add_sheet("Second").write(0, 0, "second sheet")
    book.save(os.path.join(folder, "empty_first_sheet.xls"))

    import datetime
    book = xlwt.Workbook()
    sheet = book.add_sheet("Kinds")
    sheet.write(0, 0, "text")
    sheet.write_rich_text(0, 1, [("ri", xlwt.easyfont("")), ("ch", xlwt.easyfont("bold on"))])
    sheet.write(0, 2, 1234.567891234)
    sheet.write(0, 3, 7)
    sheet.write(0, 4, True)
    sheet.write(0, 5, xlwt.Formula("C1*2"))
    sheet.write(0, 6, datetime.date(2024, 2, 29), xlwt.easyxf(num_format_str="YYYY-MM-DD"))
    sheet.write(0, 7, datetime.datetime(2024, 2, 29, 13, 5), xlwt.easyxf(num_format_str="YYYY-MM-DD hh:mm"))
    sheet.write(2, 255, "last column")
    for row in range(3, 200):
        for column in range(5):
            sheet.write(row, column, row * column + 0.5 if column % 2 else "r%dc%d" % (row, column))
    book.save(os.path.join(folder, "every_kind_of_cell.xls"))

    data = bytearray(open(whole, "rb").read())
    sector_size = 1 << int.from_bytes(data[30:32], "little")

    def u32(at):
        return int.from_bytes(data[at:at + 4], "little")

    def table_entry(sector):
        per = sector_size // 4
        return (u32(76 + 4 * (sector // per)) + 1) * sector_size + 4 * (sector % per)

    directory = u32(48)
    entry = (directory + 1) * sector_size + 128
    chain = [u32(entry + 116)]
    while len(chain) < 100 and u32(table_entry(chain[-1])) != 0xFFFFFFFE:
        chain.append(u32(table_entry(chain[-1])))

    def damaged(name, change):
        copy = bytearray(data)
        change(copy)
        open(os.path.join(folder, name + ".xls"), "wb").write(copy)

    def set_u32(copy, at, value):
        copy[at:at + 4] = value.to_bytes(4, "little")

    damaged("chain_cut_short", lambda c: set_u32(c, table_entry(chain[1]), 0xFFFFFFFE))
    damaged("chain_looping", lambda c: set_u32(c, table_entry(chain[2]), chain[1]))
    damaged("directory_looping", lambda c: set_u32(c, table_entry(directory), directory))

    def zero_sector(c):
        at = (chain[2] + 1) * sector_size
        c[at:at + sector_size] = bytes(sector_size)

    damaged("sector_zeroed", zero_sector)
    # The globals' WRITEACCESS record made the one that says the workbook is encrypted.
    stream = (chain[0] + 1) * sector_size
    write_access = data.find(b"\x5c\x00\x70\x00", stream)
    damaged("encrypted", lambda c: c.__setitem__(write_access, 0x2F))
    damaged("cut_in_half", lambda c: c.__delitem__(slice(len(c) // 2, None)))


def openpyxl_workbook(folder):
    """A workbook as a spreadsheet application writes it, with every part it writes."""
    import openpyxl
    book = openpyxl.Workbook()
    sheet = book.active
    for ref, value in json.loads('{"A1": "Length", "B1": "Quantity", "A2": 1250.5, "B2": 4, '
                                 '"A3": "x\\u00e9\\u20ac", "B3": -3}').items():
        sheet[ref] = value
    book.create_sheet("Second")["A1"] = "second"
    book.save(os.path.join(folder, "openpyxl.xlsx"))


def other_writers(folder):
    """The XLS and XLSX files of other writers that the tests read, as they are."""
    data = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    for path in glob.glob(os.path.join(data, "*.xls")) + glob.glob(os.path.join(data, "other_writers", "*.xls*")):
        shutil.copy(path, os.path.join(folder, "other_writer_" + os.path.basename(path)))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        os.remove(os.path.join(folder, old))
    test_workbooks(folder)
    construct_workbooks(folder)
    slow_workbook(folder)
    xls_workbooks(folder)
    openpyxl_workbook(folder)
    other_writers(folder)
    # Neither format, and nothing at all.
    open(os.path.join(folder, "not_a_workbook"), "wb").write(b"PK\x05\x06" + bytes(18))
    open(os.path.join(folder, "empty"), "wb").close()


if __name__ == "__main__":
    main()
