// A parts list written by JExcelApi as an Excel 97 workbook, and a list of another program's
// opened, changed and written again by it (write_library_files.sh). JExcelApi calculates no
// formula: the number it stores for one is not its result.
//   java -cp /usr/share/java/jxl.jar:. JxlWorkshopList out.xls [long]
//   java -cp /usr/share/java/jxl.jar:. JxlWorkshopList out.xls --change in.xls

import java.io.File;
import java.util.Calendar;
import java.util.GregorianCalendar;
import java.util.TimeZone;

import jxl.CellView;
import jxl.Workbook;
import jxl.WorkbookSettings;
import jxl.format.Colour;
import jxl.format.PageOrientation;
import jxl.format.PaperSize;
import jxl.write.Blank;
import jxl.write.DateFormat;
import jxl.write.DateTime;
import jxl.write.Formula;
import jxl.write.Label;
import jxl.write.NumberFormat;
import jxl.write.WritableCellFeatures;
import jxl.write.WritableCellFormat;
import jxl.write.WritableFont;
import jxl.write.WritableHyperlink;
import jxl.write.WritableSheet;
import jxl.write.WritableWorkbook;

public class JxlWorkshopList {
    public static void main(String[] args) throws Exception {
        final WorkbookSettings settings = new WorkbookSettings();
        if (args.length > 2 && args[1].equals("--change")) {
            // A workshop's program that opens a list, changes a count and a name, adds a row and
            // saves it. (JExcelApi fails to copy a workbook that names who wrote it, as most do.)
            final Workbook read = Workbook.getWorkbook(new File(args[2]), settings);
            final WritableWorkbook book = Workbook.createWorkbook(new File(args[0]), read, settings);
            final WritableSheet sheet = book.getSheet(0);
            sheet.addCell(new jxl.write.Number(2, 2, 7));
            sheet.addCell(new Label(0, 3, "Träger geändert Ж"));
            sheet.addCell(new Label(0, 40, "Neu ★"));
            sheet.addCell(new jxl.write.Number(1, 40, 1234.5));
            book.write();
            book.close();
            return;
        }
        settings.setEncoding("UTF-8");
        final int rows = 12;
        final boolean long_text = args.length > 1 && args[1].equals("long");
        final WritableWorkbook book = Workbook.createWorkbook(new File(args[0]), settings);
        final WritableSheet parts = book.createSheet("Teile Ω", 0);
        final WritableSheet stock = book.createSheet("Stock", 1);
        book.createSheet("Empty", 2);

        final WritableCellFormat bold = new WritableCellFormat(new WritableFont(WritableFont.ARIAL, 10, WritableFont.BOLD));
        bold.setBackground(Colour.YELLOW);
        final WritableCellFormat date = new WritableCellFormat(new DateFormat("yyyy-mm-dd"));
        final WritableCellFormat decimal = new WritableCellFormat(new NumberFormat("0.000"));
        final WritableCellFormat styled = new WritableCellFormat();
        styled.setBackground(Colour.GREY_25_PERCENT);
        styled.setBorder(jxl.format.Border.ALL, jxl.format.BorderLineStyle.THIN);

        final String[] names = {"Träger Ω-Profil", "Профиль", "アルミ", "قضيب", "Ελληνικά", "Steel S235", "naïve café"};
        final String[] materials = {"S235", "AlMgSi 0.5", "Edelstahl 1.4301", "Kupfer"};
        final String[] error_formulas = {"1/0", "NA()", "SQRT(-1)", "\"a\"+1"};
        final double[] numbers = {0.1, 1e-5, -3.25, 123456789.123, 1073741825, 0, 2.5e10, -0.001};
        final String[] head = {"Part", "Length", "Count", "Material", "Note", "Cut", "Done", "Total", "Label", "Check",
                               "Result", "Number"};
        for (int c = 0; c < head.length; ++c) parts.addCell(new Label(c, 0, head[c], bold));
        final Calendar when = new GregorianCalendar(TimeZone.getTimeZone("UTC"));
        for (int i = 1; i <= rows; ++i) {
            final int r = i + 1;
            parts.addCell(new Label(0, i, names[i % names.length] + " " + i));
            parts.addCell(new jxl.write.Number(1, i, 1000 + i * 12.5 + 0.125, decimal));
            parts.addCell(new jxl.write.Number(2, i, i % 9 + 1));
            parts.addCell(new Label(3, i, materials[i % materials.length]));
            if (i % 7 == 0) {
                parts.addCell(new Blank(4, i, styled));
            } else if (i % 11 == 0) {
                parts.addCell(new Label(4, i, "00123"));
            } else if (long_text && i == 5) {
                parts.addCell(new Label(4, i, "Schnitt 45° ".repeat(800)));
            } else {
                parts.addCell(new Label(4, i, "cut at 45° № " + i));
            }
            when.clear();
            when.set(2024, i % 12, i % 28 + 1);
            parts.addCell(new DateTime(5, i, when.getTime(), date, DateTime.GMT));
            parts.addCell(new jxl.write.Boolean(6, i, i % 2 == 1));
            parts.addCell(new Formula(7, i, "B" + r + "*C" + r));
            parts.addCell(new Formula(8, i, "CONCATENATE(D" + r + ",\"-\",C" + r + ")"));
            parts.addCell(new Formula(9, i, "B" + r + ">2000"));
            parts.addCell(new Formula(10, i, i % 5 == 0 ? "IF(C" + r + ">0,\"\",1)" : error_formulas[i % error_formulas.length]));
            parts.addCell(new jxl.write.Number(11, i, numbers[i % numbers.length]));
            if (i == 3) {
                final CellView hidden = new CellView();
                hidden.setHidden(true);
                parts.setRowView(i, hidden);
            }
        }
        final int total = rows + 2;
        parts.addCell(new Label(0, total, "Summe Σ", bold));
        parts.mergeCells(0, total, 3, total);
        parts.addCell(new Formula(7, total, "SUM(H2:H" + (rows + 1) + ")"));
        final WritableCellFeatures note = new WritableCellFeatures();
        note.setComment("Geprüft: Maß nachmessen");
        ((Label) parts.getWritableCell(0, 1)).setCellFeatures(note);
        parts.setColumnView(0, 24);
        for (int c = 1; c <= 3; ++c) parts.setColumnView(c, 12);
        parts.setColumnView(4, 30);
        parts.getSettings().setOrientation(PageOrientation.LANDSCAPE);
        parts.getSettings().setPaperSize(PaperSize.A4);
        parts.getSettings().setFitWidth(1);
        parts.getSettings().setLeftMargin(0.4);
        parts.getSettings().setVerticalFreeze(1);
        parts.getSettings().getHeader().getCentre().append("Zuschnitt ");
        parts.getSettings().getHeader().getCentre().appendPageNumber();
        parts.getSettings().getFooter().getRight().append("Möbelbau");
        parts.getSettings().setPrintTitlesRow(0, 0);
        parts.addHyperlink(new WritableHyperlink(0, rows + 4, new java.net.URL("http://example.com/list")));

        final String[] stock_head = {"Length", "Count", "Price"};
        for (int c = 0; c < 3; ++c) stock.addCell(new Label(c, 0, stock_head[c], bold));
        for (int i = 1; i <= 5; ++i) {
            stock.addCell(new jxl.write.Number(0, i, 6000 * i));
            stock.addCell(new jxl.write.Number(1, i, 10 + i));
            stock.addCell(new jxl.write.Number(2, i, 12.75 * i));
        }
        book.write();
        book.close();
    }
}
