#pragma once

#include <cstdint>
#include <memory>

class QPrinter;
class QString;
class QWidget;

// The print dialog: the user picks a printer (or a file) and the copies, and where offered a
// page range or the selection. Shown through the dialog seam.

enum class t_print_range { all, selection, pages };

struct t_print_dialog {
    // Printing to a file is how a PDF is made here (no PDF printer comes with the system), and
    // without a printer installed it is the only choice the dialog has: offered unless turned off.
    bool offer_print_to_file = true;
    bool offer_selection = false;
    bool offer_page_numbers = false;
    int32_t min_page = 0, max_page = 0;  // the pages the user may choose from
    int32_t from_page = 0, to_page = 0;  // preset range
    t_print_range range = t_print_range::all;

    // The printer as the user set it up (range and copies on it), or nothing when cancelled. The
    // caller gives it the job's title (QPrinter::setDocName) and prints.
    std::unique_ptr<QPrinter> execute(QWidget* parent = nullptr) const;
};

// A printer that writes the job to a PDF file, at a printer's resolution.
std::unique_ptr<QPrinter> make_pdf_printer(const QString& pdf_path);

// Copies the dialog's preset range onto a printer.
void apply_print_range(const t_print_dialog& dialog, QPrinter& printer);
