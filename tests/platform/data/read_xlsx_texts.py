# Reads the texts of a workbook's first sheet straight from its XML, as the format says they read:
# shared and inline strings and the texts formulas give, rich-text runs joined, and every _xHHHH_
# taken for the character of that code (by openpyxl's own function for that rule: its workbook
# reader applies the rule to no cell, and drops every "x005F_" from shared strings). Prints
# {"A1": text, ...} as JSON.
import json
import sys
import zipfile
import xml.etree.ElementTree as ET

from openpyxl.utils.escape import unescape

NS = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"


def item_text(item):
    # The item's own <t> and the <t> of each run; phonetic runs are no part of the text.
    parts = [t.text or "" for t in item.findall(NS + "t")]
    parts += [t.text or "" for r in item.findall(NS + "r") for t in r.findall(NS + "t")]
    return "".join(parts)


def first_sheet_texts(path):
    with zipfile.ZipFile(path) as book:
        shared = []
        if "xl/sharedStrings.xml" in book.namelist():
            shared = [item_text(si) for si in ET.fromstring(book.read("xl/sharedStrings.xml")).iter(NS + "si")]
        # The writers of the tests' workbooks keep the first sheet in this part.
        sheet = ET.fromstring(book.read("xl/worksheets/sheet1.xml"))
    texts = {}
    for cell in sheet.iter(NS + "c"):
        kind = cell.get("t")
        if kind == "s":
            text = shared[int(cell.find(NS + "v").text)]
        elif kind == "inlineStr":
            text = item_text(cell.find(NS + "is"))
        elif kind == "str" and cell.find(NS + "v") is not None:
            text = cell.find(NS + "v").text or ""
        else:
            continue
        texts[cell.get("r")] = unescape(text)
    return texts


if __name__ == "__main__":
    print(json.dumps(first_sheet_texts(sys.argv[1])))
