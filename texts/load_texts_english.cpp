/*
 * Fills every text slot with English wording, one SARNEL_TEXT line per slot, under group headings
 * that name the window or feature showing each text. It sets the same slots as the Dutch loader,
 * in the same order, plus txt_selection, txt_contour and txt_append_stock. A slot added here
 * should be added at the matching place in each language loader to keep the lists comparable. No
 * slot is named twice in this function.
 */
#include "texts/language_loaders.h"

// The reference wording: English writes every loaded slot, and start-up loads it before the
// stored language, so a text that language lacks shows in English.
void load_texts_english() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Angle");
    // Top, Left, Bottom and Right, with Angle above, are single words. The group heading says
    // other texts are built from them, so a longer phrase would carry into all of those.
    SARNEL_TEXT(txt_top, "Top");
    SARNEL_TEXT(txt_left, "Left");
    SARNEL_TEXT(txt_bottom, "Bottom");
    SARNEL_TEXT(txt_right, "Right");
    SARNEL_TEXT(txt_edge_bands, "Edge bands");
    SARNEL_TEXT(txt_grinding, "Grinding");
    SARNEL_TEXT(txt_trim, "Trim");
    // txt_waste and txt_waste_2 in the grid group both read "Waste". They are separate slots and
    // need separate edits.
    SARNEL_TEXT(txt_waste, "Waste");
    SARNEL_TEXT(txt_offset, "Offset");
    SARNEL_TEXT(txt_cuts, "Cuts");
    SARNEL_TEXT(txt_relative, "Relative");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "File");
    SARNEL_TEXT(txt_exit, "Exit");
    SARNEL_TEXT(txt_settings, "Settings");
    SARNEL_TEXT(txt_technical, "Technical");
    SARNEL_TEXT(txt_linear, "Linear");
    SARNEL_TEXT(txt_general, "General");
    SARNEL_TEXT(txt_restore_default_settings, "Restore default settings");
    SARNEL_TEXT(txt_interface, "Interface");
    SARNEL_TEXT(txt_working_folder, "Working folder");
    SARNEL_TEXT(txt_two_panels, "Two panels");
    SARNEL_TEXT(txt_materials, "Materials");
    SARNEL_TEXT(txt_project, "Project");
    SARNEL_TEXT(txt_import, "Import");
    SARNEL_TEXT(txt_export_everything, "Export everything");
    SARNEL_TEXT(txt_export, "Export");
    // The Dutch loader has no line for this slot, so this wording is what Dutch shows whenever
    // English ran before it.
    SARNEL_TEXT(txt_selection, "Selection");
    SARNEL_TEXT(txt_about, "About");
    SARNEL_TEXT(txt_latest_solutions, "Latest solutions");
    SARNEL_TEXT(txt_help, "Help");
    SARNEL_TEXT(txt_online_help, "Online help");
    SARNEL_TEXT(txt_service, "Service");
    SARNEL_TEXT(txt_load_everything, "Load everything");
    SARNEL_TEXT(txt_updates, "Updates");
    SARNEL_TEXT(txt_pieces_caps, "PIECES");
    SARNEL_TEXT(txt_stock_caps, "STOCK");
    // txt_append and txt_append_2 hold the same word. Rewording one does not touch the other.
    SARNEL_TEXT(txt_append, "Append");
    SARNEL_TEXT(txt_add_piece, "Add a piece");
    SARNEL_TEXT(txt_delete, "Delete");
    SARNEL_TEXT(txt_delete_selected_piece, "Delete the selected piece");
    SARNEL_TEXT(txt_open, "Open");
    SARNEL_TEXT(txt_load_parts_hint, "Load existing parts from a file.");
    SARNEL_TEXT(txt_load_append, "Load and append");
    SARNEL_TEXT(txt_load_append_hint, "Load a file and append the data to the current parts.");
    SARNEL_TEXT(txt_append_2, "Append");
    SARNEL_TEXT(txt_save, "Save");
    SARNEL_TEXT(txt_save_to_file, "Save to file");
    // Title case here and "Parts" capitalised in the hint below follow the wording of the window
    // titles.
    SARNEL_TEXT(txt_save_as, "Save As");
    SARNEL_TEXT(txt_save_as_hint, "Save the Parts in a file with a different name.");
    SARNEL_TEXT(txt_clear, "Clear");
    SARNEL_TEXT(txt_new_parts_question, "New parts? Unsaved data will be lost!");
    // "Inventory" is used here and in txt_delete_inventory_question, while the table heading slot
    // txt_stock_caps says "STOCK".
    SARNEL_TEXT(txt_clear_inventory_hint, "Remove all pieces in Inventory.");
    SARNEL_TEXT(txt_print, "Print");
    SARNEL_TEXT(txt_print_parts_hint, "Print the contents of the parts.");
    SARNEL_TEXT(txt_print_stock_hint, "Print the contents of the stock.");
    SARNEL_TEXT(txt_sticker, "Sticker");
    SARNEL_TEXT(txt_adhesive_labels, "Adhesive labels");
    SARNEL_TEXT(txt_more, "More");
    SARNEL_TEXT(txt_group_identical_parts, "Group identical parts");
    SARNEL_TEXT(txt_tools, "Tools");
    SARNEL_TEXT(txt_find_optimal_size, "Find the optimal size of stock pieces");
    SARNEL_TEXT(txt_history, "History");
    SARNEL_TEXT(txt_start_search, "Start the search process");
    SARNEL_TEXT(txt_accept, "Accept");
    SARNEL_TEXT(txt_undo_accept, "Undo Accept");
    // Two adjacent literals are joined by the compiler. The trailing space after "removed" is what
    // keeps "removed from" apart.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Accept the solution. Offcuts will be added to Stock. Utilized pieces will be removed "
                "from the list.");
    // DXF is a format name and is left as is in every language.
    SARNEL_TEXT(txt_export_to_dxf, "Export to DXF format");
    SARNEL_TEXT(txt_tabular, "Tabular");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Data");
    SARNEL_TEXT(txt_results, "Results");
    SARNEL_TEXT(txt_statistics, "Statistics");
    SARNEL_TEXT(txt_utilized_parts, "Utilized parts");
    SARNEL_TEXT(txt_utilized_bars, "Utilized bars");
    SARNEL_TEXT(txt_reused_waste, "Reused waste");
    SARNEL_TEXT(txt_disposed_waste, "Disposed waste");
    SARNEL_TEXT(txt_statistics_per_material, "Statistics for each type of material");
    // Same wording as txt_other_statistics in the printing group, but a distinct slot.
    SARNEL_TEXT(txt_other_statistics_2, "Other statistics");
    SARNEL_TEXT(txt_parameter, "Parameter");
    SARNEL_TEXT(txt_value, "Value");
    SARNEL_TEXT(txt_total_used_length, "Total used length");
    SARNEL_TEXT(txt_number_of_pieces, "Number of pieces");
    SARNEL_TEXT(txt_size_of_used_bars, "Size of used bars");
    SARNEL_TEXT(txt_bars, "Bars");
    SARNEL_TEXT(txt_running_time, "Running time");
    SARNEL_TEXT(txt_length, "Length");
    SARNEL_TEXT(txt_quantity, "Quantity");
    SARNEL_TEXT(txt_height, "Height");
    SARNEL_TEXT(txt_material, "Material");
    SARNEL_TEXT(txt_label, "Label");
    SARNEL_TEXT(txt_customer, "Customer");
    SARNEL_TEXT(txt_price, "Price");
    SARNEL_TEXT(txt_priority, "Priority");
    SARNEL_TEXT(txt_image, "Image");
    SARNEL_TEXT(txt_mass, "Mass");
    SARNEL_TEXT(txt_area, "Area");
    SARNEL_TEXT(txt_pieces, "Pieces");
    SARNEL_TEXT(txt_index, "Index");
    SARNEL_TEXT(txt_angles, "Angles");
    SARNEL_TEXT(txt_columns, "Columns");
    SARNEL_TEXT(txt_visible_columns, "Visible columns");
    SARNEL_TEXT(txt_sizes, "Sizes");
    SARNEL_TEXT(txt_piece, "Piece");
    SARNEL_TEXT(txt_as_text, "As text");
    SARNEL_TEXT(txt_additional, "Additional");
    SARNEL_TEXT(txt_customer_name, "Customer name");
    SARNEL_TEXT(txt_fixed_height_drawing, "Draw the pieces with a fixed height.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes,
                "The parts have been changed! Do you want to save the changes?");
    SARNEL_TEXT(txt_delete_all_data_question, "Delete all data?");
    SARNEL_TEXT(txt_delete_piece_question, "Do you want to delete the piece?");
    SARNEL_TEXT(txt_delete_inventory_question, "Do you want to delete the Inventory?");
    SARNEL_TEXT(txt_parts_changed_save_them, "The parts have been changed. Do you want to save them?");
    // The first piece ends in "be " so that the joined text reads "will be lost".
    SARNEL_TEXT(txt_restore_defaults_question,
                "This will restore all parameters to their default values. All your settings will be "
                "lost. Are you sure you want to do this?");
    SARNEL_TEXT(txt_invalid_values_removed, "Some invalid values have been removed.");
    SARNEL_TEXT(txt_import_data, "Import the data");
    SARNEL_TEXT(txt_error, "Error");
    SARNEL_TEXT(txt_stock, "Stock");
    SARNEL_TEXT(txt_latest_version_installed, "You already have the latest version installed!");
    SARNEL_TEXT(txt_cannot_connect,
                "Cannot connect to the Internet! Please visit our website from a browser.");
    SARNEL_TEXT(txt_already_running,
                "The program is already running. Two instances of the program cannot run at the same time!");
    // Three joined literals. The first two end with a space, and the message tells the user to
    // type a dot rather than a comma for a real number.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "The value must be a real or fractional number. Try to replace the comma with the dot "
                "if you want to enter a real number.");
    // Zero is accepted by this wording, while txt_value_positive in the printing group rejects it.
    // Keep the two distinct when rewording.
    SARNEL_TEXT(txt_value_not_negative, "The value must be greater or equal to zero");
    SARNEL_TEXT(txt_invalid_number, "Invalid number");
    // This is the short form; txt_number_too_big in the secondary windows group adds the case of
    // too many decimal digits.
    SARNEL_TEXT(txt_number_too_big_short, "The number is too big!");
    SARNEL_TEXT(txt_enter_one_piece, "You must enter at least one piece.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Not all pieces have been optimized. Some materials of pieces cannot be found in stock!");
    SARNEL_TEXT(txt_data_empty, "The data cannot be empty!");
    SARNEL_TEXT(txt_height_required_for_angles,
                "If angles are different from 90 degrees, height must be greater than 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Invalid piece! Angles are too small or too big, or the height is too small.");
    // Three joined literals, each except the last ending with a space. The sentences inside rely
    // on those spaces to stay apart.
    SARNEL_TEXT(txt_materials_do_not_match,
                "The optimization was not performed! Materials from Parts and Stock tables do not "
                "match! One can cut a Part only from the material with the same name in stock. Change "
                "the materials' name from the corresponding columns!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Not all pieces have been optimized. Some technical settings cannot be satisfied!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "You cannot mix fractional values with real values!");
    // The text ends with "to" and no punctuation, so the value placed after it completes the
    // sentence. Translations keep the same ending.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "The fractional values must be rounded to");
    SARNEL_TEXT(txt_parameter_is_real, "An optimization parameter is a real number.");
    SARNEL_TEXT(txt_parameter_is_fractional, "An optimization parameter is a fractional number.");
    SARNEL_TEXT(txt_row, "Row");
    SARNEL_TEXT(txt_extra_components_of_parts, "Extra components attached to parts");
    SARNEL_TEXT(txt_extra_components, "Extra Components");
    // Dutch renders this as the width of the saw cut. Both name the material the cut removes.
    SARNEL_TEXT(txt_cut_thickness, "Cut thickness");
    SARNEL_TEXT(txt_maximal_cut_length, "Maximal cut length");
    SARNEL_TEXT(txt_minimal_break_size, "Minimal break size");
    SARNEL_TEXT(txt_minimal_useful_size, "Minimal useful size");
    SARNEL_TEXT(txt_tolerance_height, "Tolerance for height");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Tolerance for edge bands");
    SARNEL_TEXT(txt_waste_range, "The range for waste");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Bar");
    SARNEL_TEXT(txt_sheet, "Sheet");
    SARNEL_TEXT(txt_waste_2, "Waste");
    SARNEL_TEXT(txt_width, "Width");
    SARNEL_TEXT(txt_cannot_save_file, "Cannot save the file");
    SARNEL_TEXT(txt_file_exists_replace, "The file already exists. Do you want to replace it?");
    // One literal wrapped across two source lines. The product name in it stays untranslated in
    // both loaders.
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office is not installed onto your computer or an incorrect version is installed!");
    // A single literal. It pairs with txt_fixed_height_drawing, which names the same drawing
    // option.
    SARNEL_TEXT(txt_angles_not_true,
                "Because fixed-height drawing was enforced, some angles are not drawn at their true values!");
    SARNEL_TEXT(txt_name, "Name");
    SARNEL_TEXT(txt_rotation, "Rotation");
    SARNEL_TEXT(txt_utilization_of_parts, "Utilization of parts");
    SARNEL_TEXT(txt_color, "Color");
    SARNEL_TEXT(txt_mirror, "Mirror");
    SARNEL_TEXT(txt_texture, "Texture");
    SARNEL_TEXT(txt_shape, "Shape");
    SARNEL_TEXT(txt_rotation_step, "Rotation step");
    SARNEL_TEXT(txt_enabled, "Enabled");
    SARNEL_TEXT(txt_rotated, "Rotated");
    SARNEL_TEXT(txt_total_utilized_length, "Total utilized length");
    SARNEL_TEXT(txt_utilized_stock, "Utilized Stock");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Cancel");
    SARNEL_TEXT(txt_company_name, "Company name");
    SARNEL_TEXT(txt_font_size, "Font size");
    SARNEL_TEXT(txt_labels, "Labels");
    SARNEL_TEXT(txt_other_statistics, "Other statistics");
    SARNEL_TEXT(txt_piece_size, "Piece size");
    SARNEL_TEXT(txt_preview, "Preview");
    SARNEL_TEXT(txt_rows, "Rows");
    SARNEL_TEXT(txt_customer_name_hint, "The name of your customer");
    // Unlike txt_value_not_negative, this wording rules out zero.
    SARNEL_TEXT(txt_value_positive, "The value must be greater than zero");
    SARNEL_TEXT(txt_real_number_required,
                "The value must be a real number. Maybe you have used a comma instead of a period or "
                "viceversa. Please fix it!");
    SARNEL_TEXT(txt_what_should_i_print, "What should I print");
    SARNEL_TEXT(txt_your_company, "Your company");
    SARNEL_TEXT(txt_margins_paper, "Margins for paper");
    // "for paper" and "of the label" differ in preposition only; they remain two slots with their
    // own Dutch wordings.
    SARNEL_TEXT(txt_margins_label, "Margins of the label");
    SARNEL_TEXT(txt_current_date, "Current Date");
    SARNEL_TEXT(txt_export_options, "Export options");
    SARNEL_TEXT(txt_layer_name, "Layer's name");
    SARNEL_TEXT(txt_measurement_unit, "Measurement unit");
    SARNEL_TEXT(txt_text, "Text");
    SARNEL_TEXT(txt_info, "Info");
    // Only English sets txt_contour. The Dutch loader has no line after txt_info.
    SARNEL_TEXT(txt_contour, "Contour");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Interface settings");
    SARNEL_TEXT(txt_others, "Others");
    SARNEL_TEXT(txt_group_parts_when_loading, "Group parts when loading from file");
    // The same term, "decimal separator", appears in txt_number_too_big and
    // txt_comma_is_both_separators, so a change of term should reach all three slots.
    SARNEL_TEXT(txt_decimal_digits, "Number of digits after the decimal separator");
    SARNEL_TEXT(txt_percentages, "Percentages");
    SARNEL_TEXT(txt_drawing, "Drawing");
    SARNEL_TEXT(txt_tables, "Tables");
    SARNEL_TEXT(txt_address, "Address");
    SARNEL_TEXT(txt_city, "City");
    SARNEL_TEXT(txt_email, "Email");
    SARNEL_TEXT(txt_phone, "Phone");
    SARNEL_TEXT(txt_browse, "Browse");
    SARNEL_TEXT(txt_technical_settings, "Technical settings");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Maximum number of pieces per bar");
    // This text and the next both end with "to" and no value, so a number is expected after each.
    // Dutch ends both with "aan" for the same reason.
    SARNEL_TEXT(txt_waste_at_least, "The waste must be greater or equal to");
    SARNEL_TEXT(txt_waste_at_most, "The waste must be smaller or equal to");
    SARNEL_TEXT(txt_what_to_minimize, "What to minimize?");
    SARNEL_TEXT(txt_optimization, "Optimization");
    SARNEL_TEXT(txt_weakest_optimization, "The weakest optimization");
    SARNEL_TEXT(txt_short_running_time, "Short running time");
    SARNEL_TEXT(txt_strong_optimization, "Strong optimization");
    SARNEL_TEXT(txt_longer_running_time, "Longer running time");
    SARNEL_TEXT(txt_precision, "Precision");
    SARNEL_TEXT(txt_price_per_bar, "Price per bar");
    SARNEL_TEXT(txt_price_per_unit, "Price per unit");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Manufacturer");
    // The Dutch loader gives the same sentence in a different word order. The place names are left
    // untranslated in both.
    SARNEL_TEXT(txt_made_in, "Made with love in Velmora's home town of Aldenford, Westmark.");
    SARNEL_TEXT(txt_options, "Options");
    SARNEL_TEXT(txt_comment, "Comment");
    SARNEL_TEXT(txt_current_version, "Current version");
    SARNEL_TEXT(txt_new_version, "New version");
    SARNEL_TEXT(txt_download, "Download");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Find the optimal size for bars and sheets.");
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Max");
    SARNEL_TEXT(txt_step, "Step");
    // Only English sets txt_append_stock. The next slot, txt_append_selected_size, is a separate
    // text that Dutch does set.
    SARNEL_TEXT(txt_append_stock, "Append to stock");
    SARNEL_TEXT(txt_append_selected_size, "Append selected size to stock");
    SARNEL_TEXT(txt_incorrect_value, "Incorrect value");
    SARNEL_TEXT(txt_number_too_big,
                "The number is too big or it has too many digits after the decimal separator!");
    SARNEL_TEXT(txt_job_too_large,
                "The job is too large: one material has more pieces than can be optimized at once.");
    SARNEL_TEXT(txt_restore, "Restore");
    // The parenthesised letters are a legend for the year, month, day and time order. Dutch keeps
    // the order with its own initials.
    SARNEL_TEXT(txt_creation_date, "Creation date (Y/M/D-H:M:S)");
    SARNEL_TEXT(txt_materials_types, "Materials types");
    SARNEL_TEXT(txt_duplicated_values, "Duplicated values");
    // The text starts in lowercase, as the tail of a sentence that begins with whatever is placed
    // before it.
    SARNEL_TEXT(txt_cannot_be_empty, "cannot be empty!");
    SARNEL_TEXT(txt_cannot_be_reversed, "This operation cannot be reversed.");
    SARNEL_TEXT(txt_error_loading_file, "Error loading file.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Default value");
    SARNEL_TEXT(txt_new, "New");
    SARNEL_TEXT(txt_part_number, "Part Number");
    SARNEL_TEXT(txt_redo, "Redo");
    SARNEL_TEXT(txt_redo_last_operation, "Redo the last operation");
    SARNEL_TEXT(txt_rename, "Rename");
    SARNEL_TEXT(txt_space, "Space");
    SARNEL_TEXT(txt_centering, "Centering");
    SARNEL_TEXT(txt_entities_from_all_layers, "Consider entities from all layers");
    SARNEL_TEXT(txt_cuts_may_overlap, "Cuts may overlap");
    // The numeral 2 is written as a digit here and in Dutch.
    SARNEL_TEXT(txt_max_distance_connected_segments, "Maximum distance between 2 connected segments");
    SARNEL_TEXT(txt_paste_from_clipboard, "Paste from Clipboard");
    SARNEL_TEXT(txt_paste, "Paste");
    SARNEL_TEXT(txt_resolution, "Resolution");
    SARNEL_TEXT(txt_starting_corner, "Starting corner");
    SARNEL_TEXT(txt_starting_direction, "Starting direction");
    SARNEL_TEXT(txt_parameters, "Parameters");
    SARNEL_TEXT(txt_enter_parameter_name, "Enter the parameter name");
    SARNEL_TEXT(txt_defined_product, "Defined product");
    SARNEL_TEXT(txt_computed_product, "Computed product");
    SARNEL_TEXT(txt_parameter_already_defined, "The parameter is already defined!");
    SARNEL_TEXT(txt_error_parsing_expression, "Error parsing expression");
    SARNEL_TEXT(txt_error_evaluating_expression, "Error evaluating expression");
    SARNEL_TEXT(txt_parameterized_products, "Parameterized products");
    SARNEL_TEXT(txt_simple_products, "Simple products");
    SARNEL_TEXT(txt_new_parameter, "New parameter");
    SARNEL_TEXT(txt_drawing_area_too_small,
                "Drawing area is too small or the header contains too many rows!");
    // English distinguishes "Printing" from txt_print's "Print". Dutch uses one word for both
    // slots.
    SARNEL_TEXT(txt_printing, "Printing");
    SARNEL_TEXT(txt_close, "Close");
    SARNEL_TEXT(txt_delete_picture_question, "Do you want to delete the picture?");
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    SARNEL_TEXT(txt_number, "Number");
    SARNEL_TEXT(txt_cut, "Cut");
    SARNEL_TEXT(txt_cell, "Cell");
    SARNEL_TEXT(txt_reused, "Reused");
    SARNEL_TEXT(txt_number_of_images, "Number of images");
    SARNEL_TEXT(txt_as_it_is, "As it is");
    // One long literal on a wrapped line. It names both the list separator and the decimal
    // separator, and its wording must keep those two roles distinct.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "The comma symbol cannot simultaneously be the list separator and the decimal separator!");
}
