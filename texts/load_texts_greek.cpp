/*
 * Gives the same named text slots as the German loader their Greek wording, one SARNEL_TEXT line
 * per slot, in the same sections and order. The macro and slot names come from
 * texts/language_loaders.h. It is a flat, branch-free run of slot and literal pairs. Nearly every
 * literal is in the Greek alphabet, so the source character set the compiler reads this file with
 * decides the bytes each text ends up as.
 */
#include "texts/language_loaders.h"

// Greek: every loaded slot except the three texts the language has never carried
// (append to stock, contour, selection); those keep the text of the language selected before.
void load_texts_greek() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Γωνία");
    SARNEL_TEXT(txt_top, "Πάνω");
    SARNEL_TEXT(txt_left, "Αριστερά");
    SARNEL_TEXT(txt_bottom, "Κάτω");
    SARNEL_TEXT(txt_right, "Δεξιά");
    SARNEL_TEXT(txt_edge_bands, "Ταινίες ακμών");
    SARNEL_TEXT(txt_grinding, "Λείανση");
    SARNEL_TEXT(txt_trim, "Ξάκρισμα");
    // Same word as txt_waste_2 in the grid section, yet the two slots are still edited separately.
    SARNEL_TEXT(txt_waste, "Φύρα");
    SARNEL_TEXT(txt_offset, "Μετατόπιση");
    // Plural; txt_cut at the end holds the singular "Κοπή".
    SARNEL_TEXT(txt_cuts, "Κοπές");
    SARNEL_TEXT(txt_relative, "Σχετικό");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Αρχείο");
    SARNEL_TEXT(txt_exit, "Έξοδος");
    SARNEL_TEXT(txt_settings, "Ρυθμίσεις");
    SARNEL_TEXT(txt_technical, "Τεχνικές");
    SARNEL_TEXT(txt_linear, "Γραμμική");
    SARNEL_TEXT(txt_general, "Γενικές");
    SARNEL_TEXT(txt_restore_default_settings, "Επαναφορά προεπιλεγμένων ρυθμίσεων");
    SARNEL_TEXT(txt_interface, "Περιβάλλον εργασίας");
    SARNEL_TEXT(txt_working_folder, "Φάκελος εργασίας");
    SARNEL_TEXT(txt_two_panels, "Δύο πλαίσια");
    SARNEL_TEXT(txt_materials, "Υλικά");
    SARNEL_TEXT(txt_project, "Έργο");
    SARNEL_TEXT(txt_import, "Εισαγωγή");
    SARNEL_TEXT(txt_export_everything, "Εξαγωγή όλων");
    SARNEL_TEXT(txt_export, "Εξαγωγή");
    SARNEL_TEXT(txt_about, "Σχετικά");
    SARNEL_TEXT(txt_latest_solutions, "Τελευταίες λύσεις");
    SARNEL_TEXT(txt_help, "Βοήθεια");
    SARNEL_TEXT(txt_online_help, "Ηλεκτρονική βοήθεια");
    SARNEL_TEXT(txt_service, "Συντήρηση");
    SARNEL_TEXT(txt_load_everything, "Φόρτωση όλων");
    SARNEL_TEXT(txt_updates, "Ενημερώσεις");
    // Greek capitals drop the accent marks, so "Κομμάτια" in txt_pieces becomes "ΚΟΜΜΑΤΙΑ" here,
    // and "Απόθεμα" becomes "ΑΠΟΘΕΜΑ" on the next line.
    SARNEL_TEXT(txt_pieces_caps, "ΚΟΜΜΑΤΙΑ");
    SARNEL_TEXT(txt_stock_caps, "ΑΠΟΘΕΜΑ");
    // Shares its first word with txt_add_piece on the next line, while txt_append_2 uses a
    // different word ("Προσάρτηση"). The German loader uses one word for both append slots.
    SARNEL_TEXT(txt_append, "Προσθήκη");
    SARNEL_TEXT(txt_add_piece, "Προσθήκη κομματιού");
    SARNEL_TEXT(txt_delete, "Διαγραφή");
    SARNEL_TEXT(txt_delete_selected_piece, "Διαγραφή του επιλεγμένου κομματιού");
    SARNEL_TEXT(txt_open, "Άνοιγμα");
    SARNEL_TEXT(txt_load_parts_hint, "Φόρτωση υπαρχόντων κομματιών από αρχείο.");
    SARNEL_TEXT(txt_load_append, "Φόρτωση και προσθήκη");
    // Describes the action labelled by txt_load_append on the line before; keep the two wordings
    // consistent.
    SARNEL_TEXT(txt_load_append_hint, "Φόρτωση αρχείου και προσθήκη των δεδομένων στα τρέχοντα κομμάτια.");
    SARNEL_TEXT(txt_append_2, "Προσάρτηση");
    SARNEL_TEXT(txt_save, "Αποθήκευση");
    SARNEL_TEXT(txt_save_to_file, "Αποθήκευση σε αρχείο");
    SARNEL_TEXT(txt_save_as, "Αποθήκευση ως");
    SARNEL_TEXT(txt_save_as_hint, "Αποθήκευση των κομματιών σε αρχείο με άλλο όνομα.");
    SARNEL_TEXT(txt_clear, "Καθαρισμός");
    // The ";" is the Greek question mark. It plays the role of the "?" in the German texts, here
    // and in the other questions below.
    SARNEL_TEXT(txt_new_parts_question, "Νέα κομμάτια; Τα μη αποθηκευμένα δεδομένα θα χαθούν!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Αφαίρεση όλων των τεμαχίων από το απόθεμα.");
    // txt_printing at the end reads "Εκτύπωση σε εξέλιξη", so unlike in German these two slots
    // hold different texts.
    SARNEL_TEXT(txt_print, "Εκτύπωση");
    SARNEL_TEXT(txt_print_parts_hint, "Εκτύπωση της λίστας κομματιών.");
    SARNEL_TEXT(txt_print_stock_hint, "Εκτύπωση του περιεχομένου του αποθέματος.");
    SARNEL_TEXT(txt_sticker, "Αυτοκόλλητο");
    SARNEL_TEXT(txt_adhesive_labels, "Αυτοκόλλητες ετικέτες");
    SARNEL_TEXT(txt_more, "Περισσότερα");
    SARNEL_TEXT(txt_group_identical_parts, "Ομαδοποίηση ίδιων κομματιών");
    SARNEL_TEXT(txt_tools, "Εργαλεία");
    SARNEL_TEXT(txt_find_optimal_size, "Εύρεση του βέλτιστου μήκους των μπαρών αποθέματος");
    SARNEL_TEXT(txt_history, "Ιστορικό");
    SARNEL_TEXT(txt_start_search, "Έναρξη της αναζήτησης");
    SARNEL_TEXT(txt_accept, "Αποδοχή");
    SARNEL_TEXT(txt_undo_accept, "Αναίρεση αποδοχής");
    // Two literals joined at compile time. The space after "χρησιμοποιήθηκαν" is the only
    // separator at the seam.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Αποδοχή της λύσης. Τα ρετάλια θα προστεθούν στο απόθεμα. Τα τεμάχια που χρησιμοποιήθηκαν "
                "θα αφαιρεθούν από τη λίστα.");
    SARNEL_TEXT(txt_export_to_dxf, "Εξαγωγή σε μορφή DXF");
    SARNEL_TEXT(txt_tabular, "Πίνακας");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Δεδομένα");
    SARNEL_TEXT(txt_results, "Αποτελέσματα");
    SARNEL_TEXT(txt_statistics, "Στατιστικά");
    SARNEL_TEXT(txt_utilized_parts, "Χρησιμοποιημένα κομμάτια");
    SARNEL_TEXT(txt_utilized_bars, "Χρησιμοποιημένες μπάρες");
    SARNEL_TEXT(txt_reused_waste, "Επαναχρησιμοποιημένη φύρα");
    SARNEL_TEXT(txt_disposed_waste, "Απορριπτόμενη φύρα");
    SARNEL_TEXT(txt_statistics_per_material, "Στατιστικά ανά τύπο υλικού");
    // Identical text to txt_other_statistics in the printing section; edit both for a consistent
    // change.
    SARNEL_TEXT(txt_other_statistics_2, "Άλλα στατιστικά");
    // Singular; txt_parameters near the end holds the plural "Παράμετροι", while German uses one
    // word for both.
    SARNEL_TEXT(txt_parameter, "Παράμετρος");
    SARNEL_TEXT(txt_value, "Τιμή");
    SARNEL_TEXT(txt_total_used_length, "Συνολικό χρησιμοποιημένο μήκος");
    SARNEL_TEXT(txt_number_of_pieces, "Αριθμός κομματιών");
    SARNEL_TEXT(txt_size_of_used_bars, "Μήκος χρησιμοποιημένων μπαρών");
    SARNEL_TEXT(txt_bars, "Μπάρες");
    SARNEL_TEXT(txt_running_time, "Χρόνος υπολογισμού");
    SARNEL_TEXT(txt_length, "Μήκος");
    SARNEL_TEXT(txt_quantity, "Ποσότητα");
    SARNEL_TEXT(txt_height, "Ύψος");
    SARNEL_TEXT(txt_material, "Υλικό");
    SARNEL_TEXT(txt_label, "Σήμανση");
    SARNEL_TEXT(txt_customer, "Πελάτης");
    // The price column and the two price-per texts in the settings section all use "Κόστος", so a
    // rewording should cover all three.
    SARNEL_TEXT(txt_price, "Κόστος");
    SARNEL_TEXT(txt_priority, "Προτεραιότητα");
    SARNEL_TEXT(txt_image, "Εικόνα");
    SARNEL_TEXT(txt_mass, "Μάζα");
    SARNEL_TEXT(txt_area, "Εμβαδόν");
    SARNEL_TEXT(txt_pieces, "Κομμάτια");
    // Holds an abbreviation written with a slash, not a spelled-out word as in German.
    SARNEL_TEXT(txt_index, "Α/Α");
    // The plural "Γωνίες" differs from the singular in txt_angle, whereas German uses one word for
    // both slots.
    SARNEL_TEXT(txt_angles, "Γωνίες");
    SARNEL_TEXT(txt_columns, "Στήλες");
    SARNEL_TEXT(txt_visible_columns, "Ορατές στήλες");
    SARNEL_TEXT(txt_sizes, "Διαστάσεις");
    SARNEL_TEXT(txt_piece, "Κομμάτι");
    SARNEL_TEXT(txt_as_text, "Ως κείμενο");
    SARNEL_TEXT(txt_additional, "Επιπλέον");
    SARNEL_TEXT(txt_customer_name, "Όνομα πελάτη");
    // Ends with a full stop. txt_angles_not_true further down is the warning about this same
    // drawing mode.
    SARNEL_TEXT(txt_fixed_height_drawing, "Σχεδίαση των κομματιών με σταθερό ύψος.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Τα κομμάτια άλλαξαν! Θέλετε να αποθηκεύσετε τις αλλαγές;");
    SARNEL_TEXT(txt_delete_all_data_question, "Διαγραφή όλων των δεδομένων;");
    SARNEL_TEXT(txt_delete_piece_question, "Θέλετε να διαγράψετε το κομμάτι;");
    SARNEL_TEXT(txt_delete_inventory_question, "Θέλετε να διαγράψετε το απόθεμα;");
    SARNEL_TEXT(txt_parts_changed_save_them, "Τα κομμάτια άλλαξαν. Θέλετε να τα αποθηκεύσετε;");
    // Joined from two literals, with the space after "θα" at the seam.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Όλες οι παράμετροι θα επανέλθουν στις προεπιλεγμένες τιμές τους. Όλες οι ρυθμίσεις σας θα "
                "χαθούν. Θέλετε σίγουρα να συνεχίσετε;");
    SARNEL_TEXT(txt_invalid_values_removed, "Αφαιρέθηκαν ορισμένες μη έγκυρες τιμές.");
    SARNEL_TEXT(txt_import_data, "Εισαγωγή δεδομένων");
    SARNEL_TEXT(txt_error, "Σφάλμα");
    SARNEL_TEXT(txt_stock, "Απόθεμα");
    SARNEL_TEXT(txt_latest_version_installed, "Έχετε ήδη εγκατεστημένη την τελευταία έκδοση!");
    // Joined from two literals, with the space after "πρόγραμμα" at the seam.
    SARNEL_TEXT(txt_cannot_connect,
                "Δεν είναι δυνατή η σύνδεση στο Διαδίκτυο! Επισκεφθείτε τον ιστότοπό μας από ένα πρόγραμμα "
                "περιήγησης.");
    SARNEL_TEXT(txt_already_running,
                "Το πρόγραμμα εκτελείται ήδη. Δύο αντίγραφα του προγράμματος δεν μπορούν να εκτελούνται "
                "ταυτόχρονα!");
    // Two literals joined after "πραγματικό ". Like the German text, it tells the user to replace
    // the comma with a dot.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Η τιμή πρέπει να είναι πραγματικός αριθμός ή κλάσμα. Αν θέλετε να εισαγάγετε πραγματικό "
                "αριθμό, δοκιμάστε να αντικαταστήσετε το κόμμα με τελεία.");
    // "μεγαλύτερη ή ίση" allows zero, while txt_value_positive says "μεγαλύτερη από" and excludes
    // it.
    SARNEL_TEXT(txt_value_not_negative, "Η τιμή πρέπει να είναι μεγαλύτερη ή ίση με το μηδέν");
    SARNEL_TEXT(txt_invalid_number, "Μη έγκυρος αριθμός");
    SARNEL_TEXT(txt_number_too_big_short, "Ο αριθμός είναι πολύ μεγάλος!");
    SARNEL_TEXT(txt_enter_one_piece, "Πρέπει να εισαγάγετε τουλάχιστον ένα κομμάτι.");
    // Opens with the same sentence as txt_settings_not_satisfied below; only the second sentence
    // names the cause.
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Δεν βελτιστοποιήθηκαν όλα τα κομμάτια. Ορισμένα υλικά κομματιών δεν βρίσκονται στο "
                "απόθεμα!");
    SARNEL_TEXT(txt_data_empty, "Τα δεδομένα δεν μπορούν να είναι κενά!");
    // The 90 degrees and the 0 are digits here, matching the German text.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Αν οι γωνίες διαφέρουν από τις 90 μοίρες, το ύψος πρέπει να είναι μεγαλύτερο από 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Μη έγκυρο κομμάτι! Οι γωνίες είναι πολύ μικρές ή πολύ μεγάλες, ή το ύψος είναι πολύ μικρό.");
    // Names the two tables with the same words as txt_pieces ("Κομμάτια") and txt_stock
    // ("Απόθεμα"), capitalised as names. It is three literals, and the first two end in a space.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Η βελτιστοποίηση δεν έγινε! Τα υλικά των πινάκων Κομμάτια και Απόθεμα δεν ταιριάζουν! Ένα "
                "κομμάτι κόβεται μόνο από το υλικό με το ίδιο όνομα στο απόθεμα. Αλλάξτε τα ονόματα των "
                "υλικών στις αντίστοιχες στήλες!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Δεν βελτιστοποιήθηκαν όλα τα κομμάτια. Ορισμένες τεχνικές ρυθμίσεις δεν μπορούν να "
                "τηρηθούν!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Δεν μπορείτε να αναμείξετε κλασματικές τιμές με πραγματικές!");
    // Ends in the preposition "σε" with no value and no punctuation, so something has to follow it
    // to complete the sentence.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Οι κλασματικές τιμές πρέπει να στρογγυλοποιούνται σε");
    SARNEL_TEXT(txt_parameter_is_real, "Μια παράμετρος βελτιστοποίησης είναι πραγματικός αριθμός.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Μια παράμετρος βελτιστοποίησης είναι κλασματικός αριθμός.");
    SARNEL_TEXT(txt_row, "Γραμμή");
    SARNEL_TEXT(txt_extra_components_of_parts, "Πρόσθετα εξαρτήματα συνδεδεμένα με κομμάτια");
    SARNEL_TEXT(txt_extra_components, "Πρόσθετα εξαρτήματα");
    SARNEL_TEXT(txt_cut_thickness, "Πάχος κοπής");
    SARNEL_TEXT(txt_maximal_cut_length, "Μέγιστο μήκος κοπής");
    SARNEL_TEXT(txt_minimal_break_size, "Ελάχιστη λωρίδα ρεταλιού");
    SARNEL_TEXT(txt_minimal_useful_size, "Ελάχιστο χρήσιμο μέγεθος");
    SARNEL_TEXT(txt_tolerance_height, "Ανοχή ύψους");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Ανοχή ταινιών ακμών");
    SARNEL_TEXT(txt_waste_range, "Εύρος φύρας");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Μπάρα");
    SARNEL_TEXT(txt_sheet, "Φύλλο");
    SARNEL_TEXT(txt_waste_2, "Φύρα");
    SARNEL_TEXT(txt_width, "Πλάτος");
    SARNEL_TEXT(txt_cannot_save_file, "Δεν είναι δυνατή η αποθήκευση του αρχείου");
    SARNEL_TEXT(txt_file_exists_replace, "Το αρχείο υπάρχει ήδη. Θέλετε να το αντικαταστήσετε;");
    // Joined from two literals, with the space after "εγκατεστημένη" at the seam.
    SARNEL_TEXT(txt_office_not_installed,
                "Το Microsoft Office δεν είναι εγκατεστημένο στον υπολογιστή σας ή είναι εγκατεστημένη "
                "λάθος έκδοση!");
    // Warns about the mode labelled by txt_fixed_height_drawing. The two literals meet after "με
    // την ".
    SARNEL_TEXT(txt_angles_not_true,
                "Επειδή επιβλήθηκε σχεδίαση με σταθερό ύψος, ορισμένες γωνίες δεν σχεδιάζονται με την "
                "πραγματική τους τιμή!");
    SARNEL_TEXT(txt_name, "Όνομα");
    SARNEL_TEXT(txt_rotation, "Περιστροφή");
    SARNEL_TEXT(txt_utilization_of_parts, "Αξιοποίηση κομματιών");
    SARNEL_TEXT(txt_color, "Χρώμα");
    SARNEL_TEXT(txt_mirror, "Κατοπτρισμός");
    SARNEL_TEXT(txt_texture, "Υφή");
    SARNEL_TEXT(txt_shape, "Σχήμα");
    SARNEL_TEXT(txt_rotation_step, "Βήμα περιστροφής");
    SARNEL_TEXT(txt_enabled, "Ενεργό");
    SARNEL_TEXT(txt_rotated, "Περιστραμμένο");
    SARNEL_TEXT(txt_total_utilized_length, "Συνολικό αξιοποιημένο μήκος");
    SARNEL_TEXT(txt_utilized_stock, "Χρησιμοποιημένο απόθεμα");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Άκυρο");
    SARNEL_TEXT(txt_company_name, "Επωνυμία εταιρείας");
    SARNEL_TEXT(txt_font_size, "Μέγεθος γραμματοσειράς");
    SARNEL_TEXT(txt_labels, "Σημάνσεις");
    SARNEL_TEXT(txt_other_statistics, "Άλλα στατιστικά");
    SARNEL_TEXT(txt_piece_size, "Διαστάσεις κομματιού");
    SARNEL_TEXT(txt_preview, "Προεπισκόπηση");
    SARNEL_TEXT(txt_rows, "Γραμμές");
    SARNEL_TEXT(txt_customer_name_hint, "Το όνομα του πελάτη σας");
    SARNEL_TEXT(txt_value_positive, "Η τιμή πρέπει να είναι μεγαλύτερη από το μηδέν");
    // Joined after "ή "; it names both directions of the comma and dot mix-up.
    SARNEL_TEXT(txt_real_number_required,
                "Η τιμή πρέπει να είναι πραγματικός αριθμός. Ίσως χρησιμοποιήσατε κόμμα αντί για τελεία ή "
                "αντίστροφα. Διορθώστε την!");
    SARNEL_TEXT(txt_what_should_i_print, "Τι να εκτυπωθεί");
    SARNEL_TEXT(txt_your_company, "Η εταιρεία σας");
    SARNEL_TEXT(txt_margins_paper, "Περιθώρια χαρτιού");
    SARNEL_TEXT(txt_margins_label, "Περιθώρια ετικέτας");
    SARNEL_TEXT(txt_current_date, "Τρέχουσα ημερομηνία");
    SARNEL_TEXT(txt_export_options, "Επιλογές εξαγωγής");
    // "επιπέδου" shares its root with "επίπεδα" in txt_entities_from_all_layers. txt_level near
    // the end also holds "Επίπεδο", so layer and level read alike in Greek.
    SARNEL_TEXT(txt_layer_name, "Όνομα επιπέδου");
    SARNEL_TEXT(txt_measurement_unit, "Μονάδα μέτρησης");
    SARNEL_TEXT(txt_text, "Κείμενο");
    SARNEL_TEXT(txt_info, "Πληροφορίες");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Ρυθμίσεις περιβάλλοντος");
    SARNEL_TEXT(txt_others, "Λοιπά");
    SARNEL_TEXT(txt_group_parts_when_loading, "Ομαδοποίηση κομματιών κατά τη φόρτωση από αρχείο");
    SARNEL_TEXT(txt_decimal_digits, "Πλήθος ψηφίων μετά το δεκαδικό διαχωριστικό");
    SARNEL_TEXT(txt_percentages, "Ποσοστά");
    SARNEL_TEXT(txt_drawing, "Σχέδιο");
    SARNEL_TEXT(txt_tables, "Πίνακες");
    SARNEL_TEXT(txt_address, "Διεύθυνση");
    SARNEL_TEXT(txt_city, "Πόλη");
    // The only literal in this section written in Latin letters.
    SARNEL_TEXT(txt_email, "Email");
    SARNEL_TEXT(txt_phone, "Τηλέφωνο");
    SARNEL_TEXT(txt_browse, "Αναζήτηση");
    SARNEL_TEXT(txt_technical_settings, "Τεχνικές ρυθμίσεις");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Μέγιστος αριθμός κομματιών ανά μπάρα");
    // This and txt_waste_at_most end in "με" with no amount, so a value has to follow each of
    // them.
    SARNEL_TEXT(txt_waste_at_least, "Η φύρα πρέπει να είναι μεγαλύτερη ή ίση με");
    SARNEL_TEXT(txt_waste_at_most, "Η φύρα πρέπει να είναι μικρότερη ή ίση με");
    SARNEL_TEXT(txt_what_to_minimize, "Τι να ελαχιστοποιηθεί;");
    SARNEL_TEXT(txt_optimization, "Βελτιστοποίηση");
    // The four lines form two pairs: weakest optimization with short running time, and strong
    // optimization with longer running time.
    SARNEL_TEXT(txt_weakest_optimization, "Η ασθενέστερη βελτιστοποίηση");
    SARNEL_TEXT(txt_short_running_time, "Σύντομος χρόνος υπολογισμού");
    SARNEL_TEXT(txt_strong_optimization, "Ισχυρή βελτιστοποίηση");
    SARNEL_TEXT(txt_longer_running_time, "Μεγαλύτερος χρόνος υπολογισμού");
    SARNEL_TEXT(txt_precision, "Ακρίβεια");
    SARNEL_TEXT(txt_price_per_bar, "Κόστος ανά μπάρα");
    SARNEL_TEXT(txt_price_per_unit, "Κόστος ανά μονάδα");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Κατασκευαστής");
    SARNEL_TEXT(txt_made_in, "Φτιαγμένο με αγάπη στο Aldenford, Westmark, τη γενέτειρα της Velmora.");
    SARNEL_TEXT(txt_options, "Επιλογές");
    SARNEL_TEXT(txt_comment, "Σχόλιο");
    SARNEL_TEXT(txt_current_version, "Τρέχουσα έκδοση");
    SARNEL_TEXT(txt_new_version, "Νέα έκδοση");
    SARNEL_TEXT(txt_download, "Λήψη");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Εύρεση του βέλτιστου μεγέθους για μπάρες και φύλλα.");
    // Abbreviated with a full stop, unlike the German "Min" and "Max".
    SARNEL_TEXT(txt_min, "Ελάχ.");
    SARNEL_TEXT(txt_max, "Μέγ.");
    SARNEL_TEXT(txt_step, "Βήμα");
    SARNEL_TEXT(txt_append_selected_size, "Προσθήκη του επιλεγμένου μεγέθους στο απόθεμα");
    SARNEL_TEXT(txt_incorrect_value, "Λανθασμένη τιμή");
    // A single literal, placed on its own line only for length.
    SARNEL_TEXT(txt_number_too_big,
                "Ο αριθμός είναι πολύ μεγάλος ή έχει πάρα πολλά ψηφία μετά το δεκαδικό διαχωριστικό!");
    // Two literals joined after "μπορούν να ".
    SARNEL_TEXT(txt_job_too_large,
                "Η εργασία είναι πολύ μεγάλη: ένα υλικό έχει περισσότερα κομμάτια από όσα μπορούν να "
                "βελτιστοποιηθούν ταυτόχρονα.");
    SARNEL_TEXT(txt_restore, "Επαναφορά");
    // The bracket uses one Greek initial per field, in the same order as the German marker.
    SARNEL_TEXT(txt_creation_date, "Ημερομηνία δημιουργίας (Ε/Μ/Η-ω:λ:δ)");
    SARNEL_TEXT(txt_materials_types, "Τύποι υλικών");
    SARNEL_TEXT(txt_duplicated_values, "Διπλότυπες τιμές");
    // Begins in lower case with no subject, so it reads as a sentence only after a name placed
    // before it.
    SARNEL_TEXT(txt_cannot_be_empty, "δεν μπορεί να είναι κενό!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Αυτή η ενέργεια δεν μπορεί να αναιρεθεί.");
    SARNEL_TEXT(txt_error_loading_file, "Σφάλμα κατά τη φόρτωση του αρχείου.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Προεπιλεγμένη τιμή");
    SARNEL_TEXT(txt_new, "Νέο");
    SARNEL_TEXT(txt_part_number, "Κωδικός κομματιού");
    SARNEL_TEXT(txt_redo, "Επανάληψη");
    SARNEL_TEXT(txt_redo_last_operation, "Επανάληψη της τελευταίας ενέργειας");
    SARNEL_TEXT(txt_rename, "Μετονομασία");
    SARNEL_TEXT(txt_space, "Απόσταση");
    SARNEL_TEXT(txt_centering, "Κεντράρισμα");
    SARNEL_TEXT(txt_entities_from_all_layers, "Συμπερίληψη οντοτήτων από όλα τα επίπεδα");
    SARNEL_TEXT(txt_cuts_may_overlap, "Οι κοπές μπορεί να επικαλύπτονται");
    // The count of segments is written as the digit 2, as in the German text.
    SARNEL_TEXT(txt_max_distance_connected_segments, "Μέγιστη απόσταση μεταξύ 2 συνδεδεμένων τμημάτων");
    SARNEL_TEXT(txt_paste_from_clipboard, "Επικόλληση από το πρόχειρο");
    SARNEL_TEXT(txt_paste, "Επικόλληση");
    SARNEL_TEXT(txt_resolution, "Ανάλυση");
    // Uses "Γωνία", the word txt_angle holds, here in the sense of a corner.
    SARNEL_TEXT(txt_starting_corner, "Γωνία έναρξης");
    SARNEL_TEXT(txt_starting_direction, "Κατεύθυνση έναρξης");
    SARNEL_TEXT(txt_parameters, "Παράμετροι");
    SARNEL_TEXT(txt_enter_parameter_name, "Εισαγάγετε το όνομα της παραμέτρου");
    SARNEL_TEXT(txt_defined_product, "Ορισμένο προϊόν");
    SARNEL_TEXT(txt_computed_product, "Υπολογισμένο προϊόν");
    SARNEL_TEXT(txt_parameter_already_defined, "Η παράμετρος έχει ήδη οριστεί!");
    SARNEL_TEXT(txt_error_parsing_expression, "Σφάλμα ανάλυσης της έκφρασης");
    SARNEL_TEXT(txt_error_evaluating_expression, "Σφάλμα υπολογισμού της έκφρασης");
    SARNEL_TEXT(txt_parameterized_products, "Παραμετρικά προϊόντα");
    SARNEL_TEXT(txt_simple_products, "Απλά προϊόντα");
    SARNEL_TEXT(txt_new_parameter, "Νέα παράμετρος");
    SARNEL_TEXT(txt_drawing_area_too_small,
                "Η περιοχή σχεδίασης είναι πολύ μικρή ή η κεφαλίδα περιέχει πάρα πολλές γραμμές!");
    // Longer than txt_print, because it adds "σε εξέλιξη" to the same noun.
    SARNEL_TEXT(txt_printing, "Εκτύπωση σε εξέλιξη");
    SARNEL_TEXT(txt_close, "Κλείσιμο");
    SARNEL_TEXT(txt_delete_picture_question, "Θέλετε να διαγράψετε την εικόνα;");
    SARNEL_TEXT(txt_level, "Επίπεδο");
    SARNEL_TEXT(txt_start, "Έναρξη");
    SARNEL_TEXT(txt_stop, "Διακοπή");
    SARNEL_TEXT(txt_number, "Αριθμός");
    SARNEL_TEXT(txt_cut, "Κοπή");
    SARNEL_TEXT(txt_cell, "Κελί");
    SARNEL_TEXT(txt_reused, "Επαναχρησιμοποιημένο");
    SARNEL_TEXT(txt_number_of_images, "Αριθμός εικόνων");
    SARNEL_TEXT(txt_as_it_is, "Ως έχει");
    // States the rule behind the dot-for-comma advice in txt_real_or_fraction_required and
    // txt_real_number_required.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Το κόμμα δεν μπορεί να είναι ταυτόχρονα διαχωριστικό λίστας και δεκαδικό διαχωριστικό!");
}
