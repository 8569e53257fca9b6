# Reads workbooks with openpyxl, an independent reader, and prints as JSON, for each path given:
# the sheet names, the last used row and every cell of the first sheet that holds a value, as
# [value, type name]; null for a file that is missing or does not load.
import json
import sys

import openpyxl

result = {}
for path in sys.argv[1:]:
    try:
        book = openpyxl.load_workbook(path)
    except Exception as error:  # a test reports what failed to load
        result[path] = {"error": str(error)}
        continue
    sheet = book.worksheets[0]
    cells = {}
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is not None:
                cells[cell.coordinate] = [cell.value, type(cell.value).__name__]
    result[path] = {"sheets": book.sheetnames, "cells": cells, "max_row": max(
        [int(''.join(ch for ch in key if ch.isdigit())) for key in cells] or [0])}
print(json.dumps(result))
