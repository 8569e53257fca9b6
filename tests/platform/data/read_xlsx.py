# Reads a workbook with openpyxl, an independent reader, and prints what a test checks as JSON:
# the sheet names, and for the first sheet every cell that holds a value (value, type, bold,
# italic, number format), the pictures with the cell they are anchored at, and the rows and
# columns given a size of their own (heights in points, widths in characters).
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
cells = {}
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        cells[cell.coordinate] = {
            "value": cell.value if isinstance(cell.value, (str, int, float, bool)) else str(cell.value),
            "type": type(cell.value).__name__,
            "bold": bool(cell.font.b),
            "italic": bool(cell.font.i),
            "format": cell.number_format,
        }
images = []
for image in sheet._images:
    anchor = image.anchor._from
    images.append({"col": anchor.col, "row": anchor.row, "width": image.width, "height": image.height,
                   "format": image.format})
row_heights = {str(i): d.height for i, d in sheet.row_dimensions.items() if d.height is not None}
column_widths = {key: d.width for key, d in sheet.column_dimensions.items() if d.customWidth}
print(json.dumps({"sheets": book.sheetnames, "cells": cells, "images": images, "row_heights": row_heights,
                  "column_widths": column_widths}))
