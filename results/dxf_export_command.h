#pragma once

class QString;
class QWidget;
class Tf_export_dxf_options_1d_window;
class t_list_of_bars;
struct t_dxf_export_options_1d;
struct t_file_dialog;

// The results' DXF command as the main window runs it, so its handler is one call.

// Makes dialog the DXF save dialog: "DXF|*.dxf", extension "dxf", a question before replacing a
// file, starting in folder (the working folder's results folder).
void setup_dxf_save_dialog(t_file_dialog& dialog, const QString& folder);

// Shows the options window with options; after OK stores its choice into options (kept even when
// the user then cancels the file dialog), proposes "Results_SN1D_" and the time stamp in dialog and
// writes the patterns there. A written file moves the dialog's starting folder to its own; a
// failure shows "Cannot save the file : " and the path, and below it "The number is too big!" when
// the drawing would hold a number beyond what a DXF file can (nothing is then written).
void export_results_to_dxf(Tf_export_dxf_options_1d_window& window, t_dxf_export_options_1d& options,
                           t_file_dialog& dialog, const t_list_of_bars& patterns, QWidget* parent);
