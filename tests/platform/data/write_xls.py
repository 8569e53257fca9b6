# Writes an XLS workbook with xlwt from a JSON list of cells given as the second argument:
# {"row": 0, "col": 0, "kind": "text" | "rich" | "number" | "bool" | "formula" | "date", "value": ...};
# rich text takes "value" as a list of runs, a formula its text (xlwt writes no result), a date
# "YYYY-MM-DD"; a number may name its number "format". An optional third argument names a second
# sheet to add.
import datetime
import json
import sys

import xlwt

book = xlwt.Workbook()
sheet = book.add_sheet("First")
for cell in json.loads(sys.argv[2]):
    kind, value = cell["kind"], cell["value"]
    if kind == "rich":
        sheet.write_rich_text(cell["row"], cell["col"], [(run, xlwt.easyfont("")) for run in value])
    elif kind == "bool":
        sheet.write(cell["row"], cell["col"], bool(value))
    elif kind == "date":
        sheet.write(cell["row"], cell["col"], datetime.date.fromisoformat(value),
                    xlwt.easyxf(num_format_str="YYYY-MM-DD"))
    elif kind == "formula":
        sheet.write(cell["row"], cell["col"], xlwt.Formula(value))
    elif "format" in cell:
        sheet.write(cell["row"], cell["col"], value, xlwt.easyxf(num_format_str=cell["format"]))
    else:
        sheet.write(cell["row"], cell["col"], value)
if len(sys.argv) > 3:
    book.add_sheet(sys.argv[3]).write(0, 0, "second sheet")
book.save(sys.argv[1])
