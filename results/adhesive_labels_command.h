#pragma once

class QWidget;
class Tf_adhesive_labels_parts_settings_window;
class Tf_adhesive_labels_stock_settings_window;
class my_w_string;
class t_list_of_bars;
class t_parts_fractional_or_true_shape_array;
class t_stock_fractional_or_true_shape_array;
struct t_adhesive_labels_settings;
struct t_print_dialog;

// The label commands as the main window runs them, so each handler is one call. Each sets what to
// print and how many labels that is in settings, shows the settings window loaded from it and,
// after Print, reads the window back into settings (kept even when the user then cancels the print
// dialog), runs the print dialog and prints the labels under their title. company: the user's
// company name. A printer that refuses the job is reported; nothing else is.

// The pieces of the cutting patterns (linear labels only), under "Adhesive labels".
void ask_print_result_labels(Tf_adhesive_labels_parts_settings_window& window,
                             t_adhesive_labels_settings& settings, const my_w_string& company,
                             const t_list_of_bars& patterns, const t_print_dialog& dialog, QWidget* parent);
// The used parts, linear and rectangular, under "Adhesive labels-PIECES".
void ask_print_part_labels(Tf_adhesive_labels_parts_settings_window& window,
                           t_adhesive_labels_settings& settings, const my_w_string& company,
                           const t_parts_fractional_or_true_shape_array& parts, const t_print_dialog& dialog,
                           QWidget* parent);
// The used stock items under "Adhesive labels-Stock".
void ask_print_stock_labels(Tf_adhesive_labels_stock_settings_window& window,
                            t_adhesive_labels_settings& settings, const my_w_string& company,
                            const t_stock_fractional_or_true_shape_array& stock, const t_print_dialog& dialog,
                            QWidget* parent);
