#!/bin/sh
# Writes the workbooks of this folder again from their sources, with LibreOffice (headless) and
# Gnumeric's ssconvert, which the tests do not need: the files are kept as they were written.
#   workshop_list.fods  a parts list whose columns are computed by formulas of each kind of result
#                       (number, text, boolean, error, empty text; shared and array formulas),
#                       with rich text, non-Latin texts, dates and times, and two more sheets
#   error_values.csv    error values and booleans typed as values, as Gnumeric takes them
#   long_text.fods      a text of 11,999 characters, longer than libfreexl reads
#   writeexcel_excel97_workshop_list.xls (write_library_files.sh) as Excel 95: Gnumeric orders its
#                       number formats otherwise from run to run, and in about half the runs
#                       libfreexl, reading a format past its record, had taken the list's lengths
#                       in a format of decimals for dates; the file kept is such a run's
# LibreOffice writes Excel 97 and XLSX (it writes no Excel 95 any more); Gnumeric, from
# LibreOffice's ODS of the list, Excel 97, Excel 95, the dual "97 & 5.0/95" format and XLSX.
# Run from this folder: sh write_files.sh (apt-get install libreoffice-calc gnumeric).
set -e
here=$(pwd)
work=$(mktemp -d)
export HOME="$work/home"
convert() {  # source, filter, folder
    soffice --headless --convert-to "$2" --outdir "$work/$3" "$here/$1" >/dev/null 2>&1
}
convert workshop_list.fods 'xls:MS Excel 97' lo97
convert workshop_list.fods 'xlsx:Calc MS Excel 2007 XML' loxlsx
convert workshop_list.fods ods ods
convert long_text.fods 'xls:MS Excel 97' lo97
convert long_text.fods ods ods
cp "$work/lo97/workshop_list.xls" libreoffice_excel97_workshop_list.xls
cp "$work/loxlsx/workshop_list.xlsx" libreoffice_xlsx_workshop_list.xlsx
cp "$work/lo97/long_text.xls" libreoffice_excel97_long_text.xls
gnumeric() {  # input, exporter, output
    ssconvert --export-type="Gnumeric_Excel:$2" "$1" "$3" >/dev/null 2>&1
}
for input in "$work/ods/workshop_list.ods" error_values.csv; do
    name=$(basename "$input")
    name=${name%.*}
    gnumeric "$input" excel_biff8 "gnumeric_excel97_$name.xls"
    gnumeric "$input" excel_biff7 "gnumeric_excel95_$name.xls"
    gnumeric "$input" excel_dsf "gnumeric_excel97_and_95_$name.xls"
    gnumeric "$input" xlsx2 "gnumeric_xlsx_$name.xlsx"
done
gnumeric writeexcel_excel97_workshop_list.xls excel_biff7 gnumeric_excel95_writeexcel_list.xls
gnumeric "$work/ods/long_text.ods" excel_biff8 gnumeric_excel97_long_text.xls
gnumeric "$work/ods/long_text.ods" excel_biff7 gnumeric_excel95_long_text.xls
rm -rf "$work"
