/*
 * Shows the print dialog through the dialog seam, makes a printer that writes a PDF file, and
 * copies a dialog's preset range onto a printer.
 */
#include "platform/print_dialog.h"

#include "platform/dialog_seam.h"

#include <QPrinter>

std::unique_ptr<QPrinter> t_print_dialog::execute(QWidget* parent) const {
    return dialog_handler().print(*this, parent);
}

std::unique_ptr<QPrinter> make_pdf_printer(const QString& pdf_path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf_path);
    return printer;
}

void apply_print_range(const t_print_dialog& dialog, QPrinter& printer) {
    switch (dialog.range) {
        case t_print_range::all:
            printer.setPrintRange(QPrinter::AllPages);
            break;
        case t_print_range::selection:
            printer.setPrintRange(QPrinter::Selection);
            break;
        case t_print_range::pages:
            printer.setPrintRange(QPrinter::PageRange);
            break;
    }
    // Page numbers are set only for a range that starts at 1 or later and does not end before it
    // starts; otherwise the printer keeps its own numbers, whatever the range kind.
    if (dialog.from_page > 0 && dialog.to_page >= dialog.from_page)
        printer.setFromTo(dialog.from_page, dialog.to_page);
}
