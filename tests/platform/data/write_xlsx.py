# Writes an XLSX workbook with openpyxl from a JSON object {"A1": value, ...} given as the second
# argument (texts and numbers).
import json
import sys

import openpyxl

book = openpyxl.Workbook()
sheet = book.active
for ref, value in json.loads(sys.argv[2]).items():
    sheet[ref] = value
book.save(sys.argv[1])
