/*
 * Assigns the Romanian wording to the interface text slots, one SARNEL_TEXT call per slot, under
 * the same headings and in nearly the same order as the Portuguese loader, so the two files can be
 * compared section by section. The function runs straight through with no branches or state of its
 * own, and no slot is named twice in it. Beyond the Portuguese set it fills the relative,
 * selection, contour, append-to-stock, new, part number, rename, space, centering and
 * paste-from-clipboard slots, and the whole group of parameter and product texts. Letters such as
 * ș, ț, ă and â sit directly in the literals, so the source encoding must not change.
 */
#include "texts/language_loaders.h"

// Romanian: every loaded slot except redo, the default value and six options of the drawing
// import (all layers, overlapping cuts, segment distance, resolution, starting corner and
// direction); those keep the text of the language selected before. "Paste", "Start" and
// "Stop" stay English words, as the language has always shown them.
void load_texts_romanian() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Unghi");
    // Sus and Jos are adverbs rather than the adjectives Portuguese uses for the same slots. Since
    // the heading marks them as pieces of composite texts, they should stay single words.
    SARNEL_TEXT(txt_top, "Sus");
    SARNEL_TEXT(txt_left, "Stânga");
    SARNEL_TEXT(txt_bottom, "Jos");
    SARNEL_TEXT(txt_right, "Dreapta");
    // Canturi is the term reused in txt_tolerance_edge_bands (Toleranța pentru canturi), so a
    // change here should be carried over there.
    SARNEL_TEXT(txt_edge_bands, "Canturi");
    SARNEL_TEXT(txt_grinding, "Șlefuire");
    SARNEL_TEXT(txt_trim, "Tivire");
    // Same word as txt_waste_2 under the grid heading. They are separate slots, so both need
    // editing together.
    SARNEL_TEXT(txt_waste, "Deșeu");
    SARNEL_TEXT(txt_offset, "Decalaj");
    SARNEL_TEXT(txt_cuts, "Tăieturi");
    // Filled here but left untouched by the Portuguese loader; it sits with the composite texts.
    SARNEL_TEXT(txt_relative, "Relativ");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Fișier");
    SARNEL_TEXT(txt_exit, "Ieșire");
    SARNEL_TEXT(txt_settings, "Setări");
    SARNEL_TEXT(txt_technical, "Tehnice");
    SARNEL_TEXT(txt_linear, "Liniar");
    SARNEL_TEXT(txt_general, "Generale");
    SARNEL_TEXT(txt_restore_default_settings, "Restabilește setările implicite");
    SARNEL_TEXT(txt_interface, "Interfață");
    SARNEL_TEXT(txt_working_folder, "Dosar de lucru");
    SARNEL_TEXT(txt_two_panels, "Două panouri");
    SARNEL_TEXT(txt_materials, "Materiale");
    SARNEL_TEXT(txt_project, "Proiect");
    SARNEL_TEXT(txt_import, "Importă");
    SARNEL_TEXT(txt_export_everything, "Exportă tot");
    SARNEL_TEXT(txt_export, "Exportă");
    // Selecție is one of the menu slots that only this loader fills.
    SARNEL_TEXT(txt_selection, "Selecție");
    SARNEL_TEXT(txt_about, "Despre");
    SARNEL_TEXT(txt_latest_solutions, "Ultimele soluții");
    SARNEL_TEXT(txt_help, "Ajutor");
    SARNEL_TEXT(txt_online_help, "Ajutor online");
    SARNEL_TEXT(txt_service, "Service");
    SARNEL_TEXT(txt_load_everything, "Încarcă tot");
    SARNEL_TEXT(txt_updates, "Actualizări");
    // Uppercase headers typed out in capitals, separate from txt_pieces and txt_stock. A change to
    // the mixed-case word has to be copied here by hand.
    SARNEL_TEXT(txt_pieces_caps, "PIESE");
    SARNEL_TEXT(txt_stock_caps, "STOC");
    // Adaugă fills both txt_append and txt_append_2, and it also starts txt_append_stock and
    // txt_append_selected_size. The first two are identical and must be edited together.
    SARNEL_TEXT(txt_append, "Adaugă");
    SARNEL_TEXT(txt_add_piece, "Adaugă o piesă");
    SARNEL_TEXT(txt_delete, "Șterge");
    SARNEL_TEXT(txt_delete_selected_piece, "Șterge piesa selectată");
    SARNEL_TEXT(txt_open, "Deschide");
    SARNEL_TEXT(txt_load_parts_hint, "Încarcă piese existente dintr-un fișier.");
    SARNEL_TEXT(txt_load_append, "Încarcă și adaugă");
    SARNEL_TEXT(txt_load_append_hint, "Încarcă un fișier și adaugă datele la piesele curente.");
    SARNEL_TEXT(txt_append_2, "Adaugă");
    SARNEL_TEXT(txt_save, "Salvează");
    SARNEL_TEXT(txt_save_to_file, "Salvează în fișier");
    SARNEL_TEXT(txt_save_as, "Salvează ca");
    SARNEL_TEXT(txt_save_as_hint, "Salvează piesele într-un fișier cu alt nume.");
    SARNEL_TEXT(txt_clear, "Golește");
    SARNEL_TEXT(txt_new_parts_question, "Piese noi? Datele nesalvate se vor pierde!");
    // Says inventar, as txt_delete_inventory_question does, while the other stock texts say stoc.
    // This follows the split in the slot names.
    SARNEL_TEXT(txt_clear_inventory_hint, "Elimină toate piesele din inventar.");
    SARNEL_TEXT(txt_print, "Tipărește");
    SARNEL_TEXT(txt_print_parts_hint, "Tipărește lista de piese.");
    SARNEL_TEXT(txt_print_stock_hint, "Tipărește conținutul stocului.");
    // Autocolant fills the sticker slot, while Etichetă goes to txt_label and txt_labels. This is
    // the reverse of the Portuguese file, where the label slots take a word other than Etiqueta.
    SARNEL_TEXT(txt_sticker, "Autocolant");
    SARNEL_TEXT(txt_adhesive_labels, "Etichete autocolante");
    SARNEL_TEXT(txt_more, "Mai mult");
    SARNEL_TEXT(txt_group_identical_parts, "Grupează piesele identice");
    SARNEL_TEXT(txt_tools, "Unelte");
    SARNEL_TEXT(txt_find_optimal_size, "Găsește lungimea optimă a barelor din stoc");
    SARNEL_TEXT(txt_history, "Istoric");
    SARNEL_TEXT(txt_start_search, "Pornește căutarea");
    SARNEL_TEXT(txt_accept, "Acceptă");
    SARNEL_TEXT(txt_undo_accept, "Anulează acceptarea");
    // The compiler joins adjacent literals into one text. The first piece ends in a space after
    // fi, and without it fi and eliminate would fuse.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Acceptă soluția. Resturile vor fi adăugate în stoc, iar piesele folosite vor fi "
                "eliminate din listă.");
    SARNEL_TEXT(txt_export_to_dxf, "Exportă în format DXF");
    SARNEL_TEXT(txt_tabular, "Tabelar");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Date");
    SARNEL_TEXT(txt_results, "Rezultate");
    // Plural here (Statistici), while Portuguese uses the singular for the same slot.
    SARNEL_TEXT(txt_statistics, "Statistici");
    SARNEL_TEXT(txt_utilized_parts, "Piese utilizate");
    SARNEL_TEXT(txt_utilized_bars, "Bare utilizate");
    SARNEL_TEXT(txt_reused_waste, "Deșeu reutilizat");
    SARNEL_TEXT(txt_disposed_waste, "Deșeu aruncat");
    SARNEL_TEXT(txt_statistics_per_material, "Statistici pe tipuri de material");
    SARNEL_TEXT(txt_other_statistics_2, "Alte statistici");
    SARNEL_TEXT(txt_parameter, "Parametru");
    SARNEL_TEXT(txt_value, "Valoare");
    // Lungime totală utilizată and txt_total_utilized_length (Lungime totală folosită) are near
    // synonyms held in two separate slots.
    SARNEL_TEXT(txt_total_used_length, "Lungime totală utilizată");
    SARNEL_TEXT(txt_number_of_pieces, "Număr de piese");
    SARNEL_TEXT(txt_size_of_used_bars, "Lungimea barelor utilizate");
    SARNEL_TEXT(txt_bars, "Bare");
    SARNEL_TEXT(txt_running_time, "Timp de execuție");
    SARNEL_TEXT(txt_length, "Lungime");
    SARNEL_TEXT(txt_quantity, "Cantitate");
    SARNEL_TEXT(txt_height, "Înălțime");
    SARNEL_TEXT(txt_material, "Material");
    SARNEL_TEXT(txt_label, "Etichetă");
    SARNEL_TEXT(txt_customer, "Client");
    SARNEL_TEXT(txt_price, "Preț");
    SARNEL_TEXT(txt_priority, "Prioritate");
    SARNEL_TEXT(txt_image, "Imagine");
    SARNEL_TEXT(txt_mass, "Masă");
    SARNEL_TEXT(txt_area, "Suprafață");
    SARNEL_TEXT(txt_pieces, "Piese");
    SARNEL_TEXT(txt_index, "Index");
    SARNEL_TEXT(txt_angles, "Unghiuri");
    SARNEL_TEXT(txt_columns, "Coloane");
    SARNEL_TEXT(txt_visible_columns, "Coloane vizibile");
    SARNEL_TEXT(txt_sizes, "Dimensiuni");
    SARNEL_TEXT(txt_piece, "Piesă");
    SARNEL_TEXT(txt_as_text, "Ca text");
    SARNEL_TEXT(txt_additional, "Suplimentar");
    SARNEL_TEXT(txt_customer_name, "Numele clientului");
    SARNEL_TEXT(txt_fixed_height_drawing, "Desenează piesele cu înălțime fixă.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes,
                "Piesele au fost modificate! Doriți să salvați modificările?");
    SARNEL_TEXT(txt_delete_all_data_question, "Ștergeți toate datele?");
    SARNEL_TEXT(txt_delete_piece_question, "Doriți să ștergeți piesa?");
    SARNEL_TEXT(txt_delete_inventory_question, "Doriți să ștergeți inventarul?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Piesele au fost modificate. Doriți să le salvați?");
    // Joined from two literals. The first ends in a space after se vor, which keeps vor apart from
    // pierde.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Toți parametrii vor reveni la valorile implicite. Toate setările dumneavoastră se vor "
                "pierde. Sigur doriți să faceți acest lucru?");
    SARNEL_TEXT(txt_invalid_values_removed, "Unele valori nevalide au fost eliminate.");
    SARNEL_TEXT(txt_import_data, "Importă datele");
    SARNEL_TEXT(txt_error, "Eroare");
    SARNEL_TEXT(txt_stock, "Stoc");
    SARNEL_TEXT(txt_latest_version_installed, "Aveți deja instalată cea mai nouă versiune!");
    // The literals join after dintr-un; the trailing space keeps browser a separate word.
    SARNEL_TEXT(txt_cannot_connect,
                "Nu se poate realiza conexiunea la Internet! Vă rugăm să vizitați site-ul nostru dintr-un "
                "browser.");
    SARNEL_TEXT(txt_already_running,
                "Programul rulează deja. Două instanțe ale programului nu pot rula în același timp!");
    // One of the comma texts, with txt_real_number_required and txt_comma_is_both_separators. All
    // three use virgula, and the first two use punct for the point.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Valoarea trebuie să fie un număr real sau o fracție. Încercați să înlocuiți virgula cu "
                "punctul dacă doriți să introduceți un număr real.");
    // Admits zero (mai mare sau egală cu zero), while txt_value_positive excludes it (mai mare
    // decât zero). The two texts must keep that difference.
    SARNEL_TEXT(txt_value_not_negative, "Valoarea trebuie să fie mai mare sau egală cu zero");
    SARNEL_TEXT(txt_invalid_number, "Număr nevalid");
    SARNEL_TEXT(txt_number_too_big_short, "Numărul este prea mare!");
    SARNEL_TEXT(txt_enter_one_piece, "Trebuie să introduceți cel puțin o piesă.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Nu toate piesele au fost optimizate. Materialele unor piese nu se găsesc în stoc!");
    SARNEL_TEXT(txt_data_empty, "Datele nu pot lipsi!");
    // The figures 90 and 0 are written into the literal itself, with no placeholder.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Dacă unghiurile diferă de 90 de grade, înălțimea trebuie să fie mai mare decât 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Piesă nevalidă! Unghiurile sunt prea mici sau prea mari, ori înălțimea este prea mică.");
    // Names the tables Piese and Stoc with the same words as txt_pieces and txt_stock. If those
    // headers are renamed, this message should follow them.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Optimizarea nu a fost efectuată! Materialele din tabelele Piese și Stoc nu se potrivesc! "
                "O piesă poate fi tăiată numai din materialul cu același nume din stoc. Modificați numele "
                "materialelor în coloanele corespunzătoare!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Nu toate piesele au fost optimizate. Unele setări tehnice nu pot fi respectate!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Nu puteți amesteca valori fracționare cu valori reale!");
    // Ends on the preposition la with no full stop, so it reads as the opening of a sentence, and
    // its open end has to stay last.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Valorile fracționare trebuie rotunjite la");
    SARNEL_TEXT(txt_parameter_is_real, "Un parametru de optimizare este un număr real.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Un parametru de optimizare este un număr fracționar.");
    // Rândul carries the definite article, unlike Rânduri under the printing heading. The slot
    // holds only the word, with no number in it.
    SARNEL_TEXT(txt_row, "Rândul");
    SARNEL_TEXT(txt_extra_components_of_parts, "Componente suplimentare atașate pieselor");
    SARNEL_TEXT(txt_extra_components, "Componente suplimentare");
    SARNEL_TEXT(txt_cut_thickness, "Grosimea tăieturii");
    SARNEL_TEXT(txt_maximal_cut_length, "Lungimea maximă de tăiere");
    SARNEL_TEXT(txt_minimal_break_size, "Fâșia minimă de deșeu");
    SARNEL_TEXT(txt_minimal_useful_size, "Lungimea minimă utilizabilă");
    SARNEL_TEXT(txt_tolerance_height, "Toleranța pentru înălțime");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Toleranța pentru canturi");
    SARNEL_TEXT(txt_waste_range, "Intervalul pentru deșeu");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Bară");
    // Placă, for sheets, pairs with Bară for bars, the two stock shapes the grid distinguishes.
    SARNEL_TEXT(txt_sheet, "Placă");
    SARNEL_TEXT(txt_waste_2, "Deșeu");
    SARNEL_TEXT(txt_width, "Lăţime");
    SARNEL_TEXT(txt_cannot_save_file, "Fișierul nu poate fi salvat");
    SARNEL_TEXT(txt_file_exists_replace, "Fișierul există deja. Doriți să îl înlocuiți?");
    // Split over two literals; the product it names keeps its own name.
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office nu este instalat pe calculatorul dumneavoastră sau este instalată o "
                "versiune incorectă!");
    // Uses înălțime fixă, as txt_fixed_height_drawing does, so the warning and the option it
    // refers to read alike.
    SARNEL_TEXT(txt_angles_not_true,
                "Deoarece s-a impus desenarea cu înălțime fixă, unele unghiuri nu sunt desenate la "
                "valoarea lor reală!");
    SARNEL_TEXT(txt_name, "Nume");
    SARNEL_TEXT(txt_rotation, "Rotire");
    SARNEL_TEXT(txt_utilization_of_parts, "Utilizarea pieselor");
    SARNEL_TEXT(txt_color, "Culoare");
    SARNEL_TEXT(txt_mirror, "Oglindire");
    SARNEL_TEXT(txt_texture, "Textură");
    SARNEL_TEXT(txt_shape, "Formă");
    SARNEL_TEXT(txt_rotation_step, "Pas de rotire");
    SARNEL_TEXT(txt_enabled, "Activ");
    SARNEL_TEXT(txt_rotated, "Rotit");
    SARNEL_TEXT(txt_total_utilized_length, "Lungime totală folosită");
    SARNEL_TEXT(txt_utilized_stock, "Stoc utilizat");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Anulează");
    SARNEL_TEXT(txt_company_name, "Numele firmei");
    SARNEL_TEXT(txt_font_size, "Mărimea fontului");
    SARNEL_TEXT(txt_labels, "Etichete");
    SARNEL_TEXT(txt_other_statistics, "Alte statistici");
    SARNEL_TEXT(txt_piece_size, "Dimensiunea piesei");
    SARNEL_TEXT(txt_preview, "Previzualizare");
    SARNEL_TEXT(txt_rows, "Rânduri");
    SARNEL_TEXT(txt_customer_name_hint, "Numele clientului dumneavoastră");
    // Counterpart of txt_value_not_negative: decât zero here rules zero out.
    SARNEL_TEXT(txt_value_positive, "Valoarea trebuie să fie mai mare decât zero");
    // The two literals join after sau, with the space kept at the end of the first piece.
    SARNEL_TEXT(txt_real_number_required,
                "Valoarea trebuie să fie un număr real. Poate ați folosit virgula în loc de punct sau "
                "invers. Vă rugăm să corectați!");
    // Has no question mark, as in the Portuguese file.
    SARNEL_TEXT(txt_what_should_i_print, "Ce să se tipărească");
    SARNEL_TEXT(txt_your_company, "Firma dumneavoastră");
    SARNEL_TEXT(txt_margins_paper, "Marginile hârtiei");
    SARNEL_TEXT(txt_margins_label, "Marginile etichetei");
    SARNEL_TEXT(txt_current_date, "Data curentă");
    SARNEL_TEXT(txt_export_options, "Opțiuni de export");
    SARNEL_TEXT(txt_layer_name, "Numele stratului");
    SARNEL_TEXT(txt_measurement_unit, "Unitate de măsură");
    SARNEL_TEXT(txt_text, "Text");
    SARNEL_TEXT(txt_info, "Info");
    // Contur is only filled by this loader; under Portuguese the slot keeps its earlier text.
    SARNEL_TEXT(txt_contour, "Contur");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Setările interfeței");
    SARNEL_TEXT(txt_others, "Altele");
    SARNEL_TEXT(txt_group_parts_when_loading, "Grupează piesele la încărcarea din fișier");
    SARNEL_TEXT(txt_decimal_digits, "Numărul de zecimale");
    SARNEL_TEXT(txt_percentages, "Procente");
    SARNEL_TEXT(txt_drawing, "Desen");
    SARNEL_TEXT(txt_tables, "Tabele");
    SARNEL_TEXT(txt_address, "Adresă");
    SARNEL_TEXT(txt_city, "Oraș");
    SARNEL_TEXT(txt_email, "E-mail");
    SARNEL_TEXT(txt_phone, "Telefon");
    SARNEL_TEXT(txt_browse, "Răsfoiește");
    SARNEL_TEXT(txt_technical_settings, "Setări tehnice");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Numărul maxim de piese pe bară");
    // This text and txt_waste_at_most end on cu with no value after it, so each is a lead-in. They
    // differ only in mare and mic.
    SARNEL_TEXT(txt_waste_at_least, "Deșeul trebuie să fie mai mare sau egal cu");
    SARNEL_TEXT(txt_waste_at_most, "Deșeul trebuie să fie mai mic sau egal cu");
    SARNEL_TEXT(txt_what_to_minimize, "Ce se minimizează?");
    SARNEL_TEXT(txt_optimization, "Optimizare");
    SARNEL_TEXT(txt_weakest_optimization, "Cea mai slabă optimizare");
    SARNEL_TEXT(txt_short_running_time, "Timp de execuție scurt");
    SARNEL_TEXT(txt_strong_optimization, "Optimizare puternică");
    SARNEL_TEXT(txt_longer_running_time, "Timp de execuție mai lung");
    SARNEL_TEXT(txt_precision, "Precizie");
    SARNEL_TEXT(txt_price_per_bar, "Preț pe bară");
    SARNEL_TEXT(txt_price_per_unit, "Preț pe unitate");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Producător");
    // A one-sentence credit line; the place names are proper nouns and stay as written.
    SARNEL_TEXT(txt_made_in, "Realizat cu drag în orașul Aldenford (Westmark), de unde provine Velmora.");
    SARNEL_TEXT(txt_options, "Opțiuni");
    SARNEL_TEXT(txt_comment, "Comentariu");
    SARNEL_TEXT(txt_current_version, "Versiunea curentă");
    SARNEL_TEXT(txt_new_version, "Versiune nouă");
    SARNEL_TEXT(txt_download, "Descarcă");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Găsește dimensiunea optimă pentru bare și plăci.");
    // Written without accents, while the Portuguese file uses Mín and Máx.
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Max");
    SARNEL_TEXT(txt_step, "Pas");
    // Only this loader fills txt_append_stock. Its wording is the opening of
    // txt_append_selected_size on the next line, so the two should keep matching.
    SARNEL_TEXT(txt_append_stock, "Adaugă în stoc");
    SARNEL_TEXT(txt_append_selected_size, "Adaugă în stoc lungimea selectată");
    SARNEL_TEXT(txt_incorrect_value, "Valoare incorectă");
    SARNEL_TEXT(txt_number_too_big, "Numărul este prea mare sau are prea multe zecimale!");
    SARNEL_TEXT(txt_job_too_large,
                "Lucrarea este prea mare: un material are mai multe piese decât pot fi optimizate deodată.");
    SARNEL_TEXT(txt_restore, "Restaurează");
    // The letters in parentheses are the Romanian initials of year, month, day, hour, minute and
    // second (an, lună, zi, oră, minut, secundă), in that order and with the / - : separators.
    SARNEL_TEXT(txt_creation_date, "Data creării (A/L/Z-O:M:S)");
    SARNEL_TEXT(txt_materials_types, "Tipuri de materiale");
    SARNEL_TEXT(txt_duplicated_values, "Valori duplicate");
    // Starts in lowercase with no subject, so it is the tail of a sentence and must keep the verb
    // first.
    SARNEL_TEXT(txt_cannot_be_empty, "nu poate fi gol!");
    // Anulată comes from the same verb as Anulează, which fills both txt_cancel and the start of
    // txt_undo_accept, so cancel and undo share one verb here.
    SARNEL_TEXT(txt_cannot_be_reversed, "Această operație nu poate fi anulată.");
    SARNEL_TEXT(txt_error_loading_file, "Eroare la încărcarea fișierului.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_new, "Nou");
    SARNEL_TEXT(txt_part_number, "Număr piesă");
    SARNEL_TEXT(txt_redo_last_operation, "Reface ultima operație");
    SARNEL_TEXT(txt_rename, "Redenumește");
    SARNEL_TEXT(txt_space, "Spațiu");
    SARNEL_TEXT(txt_centering, "Centrare");
    SARNEL_TEXT(txt_paste_from_clipboard, "Lipește din clipboard");
    SARNEL_TEXT(txt_paste, "Paste");
    // From Parametri down to Parametru nou runs the group of parameterized product texts, which
    // only this loader fills. Parametri is a separate slot from txt_parameter in the statistics
    // grid.
    SARNEL_TEXT(txt_parameters, "Parametri");
    SARNEL_TEXT(txt_enter_parameter_name, "Introduceți numele parametrului");
    SARNEL_TEXT(txt_defined_product, "Produs definit");
    SARNEL_TEXT(txt_computed_product, "Produs calculat");
    SARNEL_TEXT(txt_parameter_already_defined, "Parametrul este deja definit!");
    // The two expression errors name the failing stage, analiza for parsing and evaluarea for
    // evaluating, and both end without punctuation.
    SARNEL_TEXT(txt_error_parsing_expression, "Eroare la analiza expresiei");
    SARNEL_TEXT(txt_error_evaluating_expression, "Eroare la evaluarea expresiei");
    SARNEL_TEXT(txt_parameterized_products, "Produse parametrizate");
    SARNEL_TEXT(txt_simple_products, "Produse simple");
    SARNEL_TEXT(txt_new_parameter, "Parametru nou");
    SARNEL_TEXT(txt_drawing_area_too_small,
                "Zona de desenare este prea mică sau antetul conține prea multe rânduri!");
    SARNEL_TEXT(txt_printing, "Tipărire");
    SARNEL_TEXT(txt_close, "Închide");
    SARNEL_TEXT(txt_delete_picture_question, "Doriți să ștergeți imaginea?");
    // Nivel is translated, unlike Paste, Start and Stop, which keep their English words in this
    // file.
    SARNEL_TEXT(txt_level, "Nivel");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    SARNEL_TEXT(txt_number, "Număr");
    SARNEL_TEXT(txt_cut, "Tăietură");
    SARNEL_TEXT(txt_cell, "Celulă");
    SARNEL_TEXT(txt_reused, "Reutilizat");
    SARNEL_TEXT(txt_number_of_images, "Număr de imagini");
    SARNEL_TEXT(txt_as_it_is, "Așa cum este");
    // Last of the comma texts. It uses virgula and separator zecimal, in line with the
    // number-format messages above it.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Virgula nu poate fi în același timp separator de listă și separator zecimal!");
}
