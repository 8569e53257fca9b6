#pragma once

#include "platform/print_job.h"

#include <QRectF>

class QPrinter;
class t_grid;
struct t_grid_print_options;

// One print job holding one or more grids, one below the other. The first grid's options give the
// job's title (none: the printer's document name stays) and its margins, parts of the printable
// area; every grid brings its own header lines, scaling and colours.
// Each grid is shrunk to one page wide when it asks for it, and its fixed rows open every page
// it runs onto when it asks for that.
class t_grid_print_job {
public:
    t_grid_print_job(QPrinter& printer, const t_grid_print_options& page);
    ~t_grid_print_job();
    t_grid_print_job(const t_grid_print_job&) = delete;
    t_grid_print_job& operator=(const t_grid_print_job&) = delete;

    bool ok() const { return ok_; }
    // Prints the grid below what the job has printed, after a gap of `distance` (a part of the
    // page height); a grid that does not start on this page goes to the next.
    void add(const t_grid& grid, double distance);
    // Ends the document; false when the printer could not be opened.
    bool finish();

private:
    void new_page();

    t_print_job job_;
    QRectF area_;
    double y_ = 0;
    bool ok_ = false;
    bool finished_ = false;
    bool page_used_ = false;
};
