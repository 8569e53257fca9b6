/*
 * Supplies the Slovenian wording for the program's interface. Each SARNEL_TEXT call names one txt_
 * slot and gives it a string literal, and the body is a straight run of such calls with no
 * condition, loop or local state. The calls are grouped by the part of the program that shows
 * them: composite building blocks, the main window, exports, printing, settings and smaller
 * windows. Some slots get the same word as another slot, for example txt_append and txt_append_2,
 * so each must be edited where it sits. A slot set here but not by the Spanish loader, such as
 * txt_relative, keeps this Slovenian text after a switch to Spanish.
 */
#include "texts/language_loaders.h"

// Slovenian: every loaded slot except the texts the language has never carried: append to stock,
// contour, default value, new, part number, redo, rename, selection and space; centering, close and
// the question before a picture is deleted; the texts of parameterized products; the warning on a
// too small drawing area. Those keep the text of the language selected before. Start and Stop stay
// the English words; Level and Paste are translated.
void load_texts_slovenian() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Kot");
    // The four side names come in the order top, left, bottom, right, the same order the Spanish
    // loader uses, so a side that one language skips is easy to spot when the two are compared.
    SARNEL_TEXT(txt_top, "Zgoraj");
    SARNEL_TEXT(txt_left, "Levo");
    SARNEL_TEXT(txt_bottom, "Spodaj");
    SARNEL_TEXT(txt_right, "Desno");
    // The tolerance label further down writes the bands again in another case (robnih trakov) as
    // its own literal, so changing this plural does not change that label.
    SARNEL_TEXT(txt_edge_bands, "Robni trakovi");
    SARNEL_TEXT(txt_grinding, "Brušenje");
    SARNEL_TEXT(txt_trim, "Obrez");
    SARNEL_TEXT(txt_waste, "Odpad");
    SARNEL_TEXT(txt_offset, "Zamik");
    SARNEL_TEXT(txt_cuts, "Rezi");
    // Only this loader sets this slot; the Spanish one does not, so after Slovenian and then
    // Spanish are loaded the slot still reads Relativno.
    SARNEL_TEXT(txt_relative, "Relativno");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Datoteka");
    SARNEL_TEXT(txt_exit, "Izhod");
    SARNEL_TEXT(txt_settings, "Nastavitve");
    SARNEL_TEXT(txt_technical, "Tehnične");
    SARNEL_TEXT(txt_linear, "Linearno");
    SARNEL_TEXT(txt_general, "Splošno");
    // The question asked before this action is the separate txt_restore_defaults_question text
    // further down; changing one wording leaves the other as it was.
    SARNEL_TEXT(txt_restore_default_settings, "Obnovi privzete nastavitve");
    SARNEL_TEXT(txt_interface, "Vmesnik");
    SARNEL_TEXT(txt_working_folder, "Delovna mapa");
    SARNEL_TEXT(txt_two_panels, "Dve podokni");
    SARNEL_TEXT(txt_materials, "Materiali");
    SARNEL_TEXT(txt_project, "Projekt");
    SARNEL_TEXT(txt_import, "Uvoz");
    SARNEL_TEXT(txt_export_everything, "Izvozi vse");
    SARNEL_TEXT(txt_export, "Izvoz");
    SARNEL_TEXT(txt_about, "O programu");
    SARNEL_TEXT(txt_latest_solutions, "Zadnje rešitve");
    SARNEL_TEXT(txt_help, "Pomoč");
    SARNEL_TEXT(txt_online_help, "Spletna pomoč");
    SARNEL_TEXT(txt_service, "Servis");
    SARNEL_TEXT(txt_load_everything, "Naloži vse");
    SARNEL_TEXT(txt_updates, "Posodobitve");
    // The uppercase headings are their own slots, written out in capitals here rather than taken
    // from txt_pieces and txt_stock, so a new wording has to be set in both the caps slot and the
    // normal one.
    SARNEL_TEXT(txt_pieces_caps, "KOSI");
    SARNEL_TEXT(txt_stock_caps, "ZALOGA");
    SARNEL_TEXT(txt_append, "Dodaj");
    SARNEL_TEXT(txt_add_piece, "Dodaj kos");
    SARNEL_TEXT(txt_delete, "Izbriši");
    SARNEL_TEXT(txt_delete_selected_piece, "Izbriši izbrani kos");
    SARNEL_TEXT(txt_open, "Odpri");
    // Hint texts are whole sentences ending with a period, while the captions around them have
    // none, which keeps hints and captions apart in style.
    SARNEL_TEXT(txt_load_parts_hint, "Naloži obstoječe kose iz datoteke.");
    SARNEL_TEXT(txt_load_append, "Naloži in dodaj");
    SARNEL_TEXT(txt_load_append_hint, "Naloži datoteko in dodaj podatke k trenutnim kosom.");
    // Same word as txt_append above, held in a second slot; the two are independent, so changing
    // one leaves the other unchanged.
    SARNEL_TEXT(txt_append_2, "Dodaj");
    SARNEL_TEXT(txt_save, "Shrani");
    SARNEL_TEXT(txt_save_to_file, "Shrani v datoteko");
    SARNEL_TEXT(txt_save_as, "Shrani kot");
    SARNEL_TEXT(txt_save_as_hint, "Shrani kose v datoteko z drugim imenom.");
    SARNEL_TEXT(txt_clear, "Počisti");
    // Question and warning share one literal: the question mark closes the first sentence and the
    // exclamation mark the second.
    SARNEL_TEXT(txt_new_parts_question, "Novi kosi? Neshranjeni podatki bodo izgubljeni!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Odstrani vse kose iz zaloge.");
    SARNEL_TEXT(txt_print, "Natisni");
    SARNEL_TEXT(txt_print_parts_hint, "Natisni seznam kosov.");
    SARNEL_TEXT(txt_print_stock_hint, "Natisni vsebino zaloge.");
    SARNEL_TEXT(txt_sticker, "Nalepke");
    SARNEL_TEXT(txt_adhesive_labels, "Samolepilne etikete");
    SARNEL_TEXT(txt_more, "Več");
    SARNEL_TEXT(txt_group_identical_parts, "Združi enake kose");
    SARNEL_TEXT(txt_tools, "Orodja");
    SARNEL_TEXT(txt_find_optimal_size, "Poišči optimalno dolžino palic v zalogi");
    SARNEL_TEXT(txt_history, "Zgodovina");
    SARNEL_TEXT(txt_start_search, "Začni iskanje");
    SARNEL_TEXT(txt_accept, "Sprejmi");
    SARNEL_TEXT(txt_undo_accept, "Razveljavi sprejem");
    // One literal of three sentences, split over lines only because the call is wrapped: leftovers
    // go to stock and used pieces leave the list, both in one message.
    SARNEL_TEXT(
        txt_accept_solution_hint,
        "Sprejmi rešitev. Ostanki bodo dodani v zalogo. Uporabljeni kosi bodo odstranjeni s seznama.");
    SARNEL_TEXT(txt_export_to_dxf, "Izvozi v obliki DXF");
    SARNEL_TEXT(txt_tabular, "Tabela");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Podatki");
    SARNEL_TEXT(txt_results, "Rezultati");
    SARNEL_TEXT(txt_statistics, "Statistika");
    SARNEL_TEXT(txt_utilized_parts, "Uporabljeni kosi");
    SARNEL_TEXT(txt_utilized_bars, "Uporabljene palice");
    SARNEL_TEXT(txt_reused_waste, "Ponovno uporabljen odpad");
    SARNEL_TEXT(txt_disposed_waste, "Zavržen odpad");
    SARNEL_TEXT(txt_statistics_per_material, "Statistika za vsako vrsto materiala");
    // Carries the same wording as txt_other_statistics in the printing group; if the phrase
    // changes, both slots must be edited.
    SARNEL_TEXT(txt_other_statistics_2, "Druge statistike");
    SARNEL_TEXT(txt_parameter, "Parameter");
    SARNEL_TEXT(txt_value, "Vrednost");
    SARNEL_TEXT(txt_total_used_length, "Skupna uporabljena dolžina");
    SARNEL_TEXT(txt_number_of_pieces, "Število kosov");
    SARNEL_TEXT(txt_size_of_used_bars, "Dolžina uporabljenih palic");
    SARNEL_TEXT(txt_bars, "Palice");
    SARNEL_TEXT(txt_running_time, "Čas izračuna");
    SARNEL_TEXT(txt_length, "Dolžina");
    SARNEL_TEXT(txt_quantity, "Količina");
    SARNEL_TEXT(txt_height, "Višina");
    SARNEL_TEXT(txt_material, "Material");
    SARNEL_TEXT(txt_label, "Oznaka");
    SARNEL_TEXT(txt_customer, "Stranka");
    SARNEL_TEXT(txt_price, "Cena");
    SARNEL_TEXT(txt_priority, "Prednost");
    SARNEL_TEXT(txt_image, "Slika");
    SARNEL_TEXT(txt_mass, "Masa");
    SARNEL_TEXT(txt_area, "Površina");
    SARNEL_TEXT(txt_pieces, "Kosi");
    SARNEL_TEXT(txt_index, "Indeks");
    SARNEL_TEXT(txt_angles, "Koti");
    SARNEL_TEXT(txt_columns, "Stolpci");
    SARNEL_TEXT(txt_visible_columns, "Vidni stolpci");
    SARNEL_TEXT(txt_sizes, "Mere");
    SARNEL_TEXT(txt_piece, "Kos");
    SARNEL_TEXT(txt_as_text, "Kot besedilo");
    SARNEL_TEXT(txt_additional, "Dodatno");
    SARNEL_TEXT(txt_customer_name, "Ime stranke");
    // The wording of this option comes back in txt_angles_not_true below, which explains what
    // forcing a fixed height does to angles, so the two should stay in step.
    SARNEL_TEXT(txt_fixed_height_drawing, "Riši kose s stalno višino.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Kosi so bili spremenjeni! Ali želite shraniti spremembe?");
    SARNEL_TEXT(txt_delete_all_data_question, "Izbrišem vse podatke?");
    SARNEL_TEXT(txt_delete_piece_question, "Ali želite izbrisati kos?");
    SARNEL_TEXT(txt_delete_inventory_question, "Ali želite izbrisati zalogo?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Kosi so bili spremenjeni. Ali jih želite shraniti?");
    // The compiler joins adjacent string literals into one string, so the space before each
    // closing quote is what separates the words: without it, bodo and izgubljene would run
    // together as bodoizgubljene.
    SARNEL_TEXT(txt_restore_defaults_question,
                "S tem boste vse parametre ponastavili na privzete vrednosti. Vse vaše nastavitve bodo "
                "izgubljene. Ali ste prepričani, da želite to storiti?");
    SARNEL_TEXT(txt_invalid_values_removed, "Nekatere neveljavne vrednosti so bile odstranjene.");
    SARNEL_TEXT(txt_import_data, "Uvoz podatkov");
    SARNEL_TEXT(txt_error, "Napaka");
    SARNEL_TEXT(txt_stock, "Zaloga");
    SARNEL_TEXT(txt_latest_version_installed, "Najnovejšo različico že imate nameščeno!");
    SARNEL_TEXT(txt_cannot_connect,
                "Povezava z internetom ni mogoča! Obiščite našo spletno stran v brskalniku.");
    SARNEL_TEXT(txt_already_running, "Program že teče. Dva primerka programa ne moreta teči hkrati!");
    // Also two joined literals; the trailing space after poskusite keeps it apart from vejico. The
    // hint to swap the comma for a point concerns the decimal separator.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Vrednost mora biti realno število ali ulomek. Če želite vnesti realno število, poskusite "
                "vejico zamenjati s piko.");
    // Allows zero: the text says greater than or equal to zero, whereas txt_value_positive in the
    // printing group says greater than zero, so using the wrong slot would state a different rule
    // to the user.
    SARNEL_TEXT(txt_value_not_negative, "Vrednost mora biti večja ali enaka nič");
    SARNEL_TEXT(txt_invalid_number, "Neveljavno število");
    // Short form of the message; the longer txt_number_too_big below also names too many digits
    // after the decimal separator.
    SARNEL_TEXT(txt_number_too_big_short, "Število je preveliko!");
    SARNEL_TEXT(txt_enter_one_piece, "Vnesti morate vsaj en kos.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Vsi kosi niso bili optimizirani. Nekaterih materialov kosov ni v zalogi!");
    SARNEL_TEXT(txt_data_empty, "Podatki ne smejo biti prazni!");
    SARNEL_TEXT(txt_height_required_for_angles,
                "Če se koti razlikujejo od 90 stopinj, mora biti višina večja od 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Neveljaven kos! Koti so premajhni ali preveliki ali pa je višina premajhna.");
    // Three literals joined into one message; each piece before the last ends with a space (after
    // je and after v) so that the sentences read continuously.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Optimizacija ni bila izvedena! Materiali v tabelah kosov in zaloge se ne ujemajo! Kos je "
                "mogoče razrezati samo iz materiala z enakim imenom v zalogi. Spremenite imena materialov v "
                "ustreznih stolpcih!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Vsi kosi niso bili optimizirani. Nekaterih tehničnih nastavitev ni mogoče izpolniti!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Ulomkov ne morete mešati z realnimi vrednostmi!");
    // The text stops on the preposition na, so it reads as a full sentence only with a value
    // placed after it.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Ulomke je treba zaokrožiti na");
    SARNEL_TEXT(txt_parameter_is_real, "Parameter optimizacije je realno število.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Parameter optimizacije je ulomek.");
    SARNEL_TEXT(txt_row, "Vrstica");
    SARNEL_TEXT(txt_extra_components_of_parts, "Dodatne komponente, pritrjene na kose");
    SARNEL_TEXT(txt_extra_components, "Dodatne komponente");
    SARNEL_TEXT(txt_cut_thickness, "Širina reza");
    SARNEL_TEXT(txt_maximal_cut_length, "Največja dolžina reza");
    SARNEL_TEXT(txt_minimal_break_size, "Najmanjša velikost preloma");
    SARNEL_TEXT(txt_minimal_useful_size, "Najmanjša uporabna velikost");
    SARNEL_TEXT(txt_tolerance_height, "Toleranca višine");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Toleranca robnih trakov");
    // The two bounds of this range are worded by txt_waste_at_least and txt_waste_at_most in the
    // settings group, which are separate slots.
    SARNEL_TEXT(txt_waste_range, "Razpon odpada");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Palica");
    SARNEL_TEXT(txt_sheet, "Plošča");
    // Same word Odpad as txt_waste in the composite group, kept in a second slot.
    SARNEL_TEXT(txt_waste_2, "Odpad");
    SARNEL_TEXT(txt_width, "Širina");
    SARNEL_TEXT(txt_cannot_save_file, "Datoteke ni mogoče shraniti");
    SARNEL_TEXT(txt_file_exists_replace, "Datoteka že obstaja. Ali jo želite zamenjati?");
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office ni nameščen v vašem računalniku ali pa je nameščena napačna različica!");
    // Refers back to the fixed-height option worded by txt_fixed_height_drawing, saying that some
    // angles are then not drawn at their true size.
    SARNEL_TEXT(
        txt_angles_not_true,
        "Ker je bilo vsiljeno risanje s stalno višino, nekateri koti niso narisani v pravi velikosti!");
    SARNEL_TEXT(txt_name, "Ime");
    SARNEL_TEXT(txt_rotation, "Vrtenje");
    SARNEL_TEXT(txt_utilization_of_parts, "Izkoristek kosov");
    SARNEL_TEXT(txt_color, "Barva");
    SARNEL_TEXT(txt_mirror, "Zrcaljenje");
    SARNEL_TEXT(txt_texture, "Tekstura");
    SARNEL_TEXT(txt_shape, "Oblika");
    SARNEL_TEXT(txt_rotation_step, "Korak vrtenja");
    SARNEL_TEXT(txt_enabled, "Omogočeno");
    SARNEL_TEXT(txt_rotated, "Zasukano");
    SARNEL_TEXT(txt_total_utilized_length, "Skupna izkoriščena dolžina");
    SARNEL_TEXT(txt_utilized_stock, "Uporabljena zaloga");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Prekliči");
    SARNEL_TEXT(txt_company_name, "Ime podjetja");
    SARNEL_TEXT(txt_font_size, "Velikost pisave");
    SARNEL_TEXT(txt_labels, "Oznake");
    SARNEL_TEXT(txt_other_statistics, "Druge statistike");
    SARNEL_TEXT(txt_piece_size, "Mera kosa");
    SARNEL_TEXT(txt_preview, "Predogled");
    SARNEL_TEXT(txt_rows, "Vrstice");
    SARNEL_TEXT(txt_customer_name_hint, "Ime vaše stranke");
    // Stricter than txt_value_not_negative: here zero is rejected.
    SARNEL_TEXT(txt_value_positive, "Vrednost mora biti večja od nič");
    // Two joined literals; the space after obratno. starts the closing request as a new sentence.
    SARNEL_TEXT(txt_real_number_required,
                "Vrednost mora biti realno število. Morda ste uporabili vejico namesto pike ali obratno. "
                "Prosimo, popravite!");
    SARNEL_TEXT(txt_what_should_i_print, "Kaj naj se natisne");
    SARNEL_TEXT(txt_your_company, "Vaše podjetje");
    SARNEL_TEXT(txt_margins_paper, "Robovi papirja");
    SARNEL_TEXT(txt_margins_label, "Robovi etikete");
    SARNEL_TEXT(txt_current_date, "Trenutni datum");
    SARNEL_TEXT(txt_export_options, "Možnosti izvoza");
    SARNEL_TEXT(txt_layer_name, "Ime sloja");
    SARNEL_TEXT(txt_measurement_unit, "Merska enota");
    SARNEL_TEXT(txt_text, "Besedilo");
    // Info is the same word in the Slovenian and Spanish loaders, so switching between the two
    // leaves this caption unchanged.
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Nastavitve vmesnika");
    SARNEL_TEXT(txt_others, "Drugo");
    SARNEL_TEXT(txt_group_parts_when_loading, "Združi kose pri nalaganju iz datoteke");
    SARNEL_TEXT(txt_decimal_digits, "Število števk za decimalnim ločilom");
    SARNEL_TEXT(txt_percentages, "Odstotki");
    SARNEL_TEXT(txt_drawing, "Risba");
    SARNEL_TEXT(txt_tables, "Tabele");
    SARNEL_TEXT(txt_address, "Naslov");
    SARNEL_TEXT(txt_city, "Kraj");
    SARNEL_TEXT(txt_email, "E-pošta");
    SARNEL_TEXT(txt_phone, "Telefon");
    SARNEL_TEXT(txt_browse, "Prebrskaj");
    SARNEL_TEXT(txt_technical_settings, "Tehnične nastavitve");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Največje število kosov na palico");
    // This text and the next end on the comparison word, so each reads as a sentence only with a
    // number added after it; together they state the two bounds of txt_waste_range.
    SARNEL_TEXT(txt_waste_at_least, "Odpad mora biti večji ali enak");
    SARNEL_TEXT(txt_waste_at_most, "Odpad mora biti manjši ali enak");
    SARNEL_TEXT(txt_what_to_minimize, "Kaj naj se zmanjša?");
    SARNEL_TEXT(txt_optimization, "Optimizacija");
    // The four texts from here pair up as the two ends of one scale: the weakest optimization goes
    // with a short running time, a strong optimization with a longer one.
    SARNEL_TEXT(txt_weakest_optimization, "Najšibkejša optimizacija");
    SARNEL_TEXT(txt_short_running_time, "Kratek čas izračuna");
    SARNEL_TEXT(txt_strong_optimization, "Močna optimizacija");
    SARNEL_TEXT(txt_longer_running_time, "Daljši čas izračuna");
    SARNEL_TEXT(txt_precision, "Natančnost");
    SARNEL_TEXT(txt_price_per_bar, "Cena na palico");
    SARNEL_TEXT(txt_price_per_unit, "Cena na enoto");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Proizvajalec");
    SARNEL_TEXT(txt_made_in, "Z ljubeznijo izdelano v mestu Aldenford (Westmark), od koder prihaja Velmora.");
    SARNEL_TEXT(txt_options, "Možnosti");
    SARNEL_TEXT(txt_comment, "Komentar");
    SARNEL_TEXT(txt_current_version, "Trenutna različica");
    SARNEL_TEXT(txt_new_version, "Nova različica");
    SARNEL_TEXT(txt_download, "Prenesi");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Poišči optimalno velikost palic in plošč.");
    // Min stays as written while Max becomes Maks, the Slovenian spelling; neither abbreviation
    // ends with a period.
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Maks");
    SARNEL_TEXT(txt_step, "Korak");
    SARNEL_TEXT(txt_append_selected_size, "Dodaj izbrano dolžino v zalogo");
    SARNEL_TEXT(txt_incorrect_value, "Napačna vrednost");
    // Full form of txt_number_too_big_short, adding that the number may have too many digits after
    // the decimal separator.
    SARNEL_TEXT(txt_number_too_big, "Število je preveliko ali ima preveč števk za decimalnim ločilom!");
    SARNEL_TEXT(txt_job_too_large,
                "Naloga je prevelika: en material ima več kosov, kot jih je mogoče optimizirati naenkrat.");
    SARNEL_TEXT(txt_restore, "Obnovi");
    // The bracket gives the date and time fields in Slovenian initials, year first and seconds
    // last.
    SARNEL_TEXT(txt_creation_date, "Datum nastanka (L/M/D-U:M:S)");
    SARNEL_TEXT(txt_materials_types, "Vrste materialov");
    SARNEL_TEXT(txt_duplicated_values, "Podvojene vrednosti");
    // Starts in lower case and has no subject: it is a sentence tail that needs a field name in
    // front of it to read correctly.
    SARNEL_TEXT(txt_cannot_be_empty, "ne sme biti prazno!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Te operacije ni mogoče razveljaviti.");
    SARNEL_TEXT(txt_error_loading_file, "Napaka pri nalaganju datoteke.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "Ponovi zadnjo operacijo");
    SARNEL_TEXT(txt_entities_from_all_layers, "Upoštevaj entitete iz vseh slojev");
    SARNEL_TEXT(txt_cuts_may_overlap, "Rezi se lahko prekrivajo");
    SARNEL_TEXT(txt_max_distance_connected_segments, "Največja razdalja med 2 povezanima segmentoma");
    // Both the long clipboard caption and the short Paste are set here. The Spanish loader sets
    // only txt_paste, to Paste, so after Slovenian and then Spanish the long caption still reads
    // Prilepi iz odložišča while the short one reads Paste.
    SARNEL_TEXT(txt_paste_from_clipboard, "Prilepi iz odložišča");
    SARNEL_TEXT(txt_paste, "Prilepi");
    SARNEL_TEXT(txt_resolution, "Ločljivost");
    SARNEL_TEXT(txt_starting_corner, "Začetni vogal");
    SARNEL_TEXT(txt_starting_direction, "Začetna smer");
    SARNEL_TEXT(txt_printing, "Tiskanje");
    // Translated here as Raven, while the Spanish loader keeps the English Level, so this caption
    // changes on a switch between them.
    SARNEL_TEXT(txt_level, "Raven");
    // Start and Stop are the English words in both loaders, so switching between them never
    // changes these two captions.
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    SARNEL_TEXT(txt_number, "Številka");
    SARNEL_TEXT(txt_cut, "Rez");
    SARNEL_TEXT(txt_cell, "Celica");
    SARNEL_TEXT(txt_reused, "Ponovno uporabljeno");
    SARNEL_TEXT(txt_number_of_images, "Število slik");
    SARNEL_TEXT(txt_as_it_is, "Kot je");
    // The message rules out one setting: the comma cannot be both the list separator and the
    // decimal separator at the same time.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Vejica ne more biti hkrati ločilo seznama in decimalno ločilo!");
}
