#!/bin/sh
# Writes the workbooks of this folder that libraries write, again from their scripts here, with
# Debian's packages of them, which the tests do not need: the files are kept as they were written.
# Each is a parts list of 12 rows of decimals, counts, Latin and non-Latin texts, dates, booleans,
# formulas of each kind of result, errors, a blank styled cell and one of several rich texts where
# the library writes them, a hidden row, a merged total, a comment, column widths, a page's head
# and foot and its setup, a link, and two sheets more.
#   workshop_list.pl      Spreadsheet::WriteExcel: Excel 97, the results it is given stored
#   workshop_list.rb      the spreadsheet gem: Excel 97, no formula; error values typed in
#   JxlWorkshopList.java  JExcelApi: Excel 97; and WriteExcel's list copied by it, its formulas
#                         written under the code of an older version's
#   PoiWorkshopList.java  Apache POI (HSSF): Excel 97, the results calculated; and the list with a
#                         text of 9,600 characters, which its table of texts continues in a record
#                         after its own
#   workshop_list.py      xlwt: Excel 97, an empty text stored for each formula; openpyxl: XLSX
# Run from this folder: sh write_library_files.sh (apt-get install libspreadsheet-writeexcel-perl
# ruby-spreadsheet libjexcelapi-java libapache-poi-java default-jdk-headless python3-xlwt
# python3-openpyxl).
set -e
work=$(mktemp -d)
poi=/usr/share/java/poi.jar:/usr/share/java/commons-collections4.jar:/usr/share/java/commons-math3.jar
perl workshop_list.pl writeexcel_excel97_workshop_list.xls
ruby workshop_list.rb ruby_spreadsheet_excel97_workshop_list.xls
javac -d "$work" -cp /usr/share/java/jxl.jar JxlWorkshopList.java
java -cp "/usr/share/java/jxl.jar:$work" JxlWorkshopList jexcelapi_excel97_workshop_list.xls
java -cp "/usr/share/java/jxl.jar:$work" JxlWorkshopList jexcelapi_excel97_copied_list.xls \
    --change writeexcel_excel97_workshop_list.xls
javac -d "$work" -cp "$poi" PoiWorkshopList.java
java -cp "$poi:$work" PoiWorkshopList poi_excel97_workshop_list.xls
java -cp "$poi:$work" PoiWorkshopList poi_excel97_long_text.xls long
python3 workshop_list.py xlwt_excel97_workshop_list.xls
python3 workshop_list.py openpyxl_xlsx_workshop_list.xlsx
rm -rf "$work"
