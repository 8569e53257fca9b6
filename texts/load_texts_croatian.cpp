/*
 * Assigns a Croatian string to each named text slot through one SARNEL_TEXT call per slot, taking
 * no arguments and returning nothing. The calls are grouped under comments naming the window or
 * area that reads them, from the composite pieces through the menus, grids, messages, printing,
 * settings and secondary windows to the extra texts at the end. No slot name appears twice in this
 * function. Several distinct slots carry identical Croatian text, and the long messages are split
 * over several adjacent string literals.
 */
#include "texts/language_loaders.h"

// Croatian: every loaded slot except the three texts the language has never carried
// (append to stock, contour, selection); those keep the text of the language selected before.
void load_texts_croatian() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Kut");
    // The four side names are one capitalized word each, with no punctuation, matching the other
    // short labels in this group.
    SARNEL_TEXT(txt_top, "Gore");
    SARNEL_TEXT(txt_left, "Lijevo");
    SARNEL_TEXT(txt_bottom, "Dolje");
    SARNEL_TEXT(txt_right, "Desno");
    SARNEL_TEXT(txt_edge_bands, "Rubne trake");
    SARNEL_TEXT(txt_grinding, "Brušenje");
    SARNEL_TEXT(txt_trim, "Obrezivanje");
    SARNEL_TEXT(txt_waste, "Otpad");
    // "Pomak" is a plain noun, like its neighbours in this group, with no trailing colon or space.
    SARNEL_TEXT(txt_offset, "Pomak");
    SARNEL_TEXT(txt_cuts, "Rezovi");
    SARNEL_TEXT(txt_relative, "Relativno");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Datoteka");
    // Menu and toolbar texts that trigger an action use the imperative verb form ("Izlaz" is a
    // noun here, but "Vrati", "Izvezi" and "Učitaj" are commands); keep that form when rewording.
    SARNEL_TEXT(txt_exit, "Izlaz");
    SARNEL_TEXT(txt_settings, "Postavke");
    SARNEL_TEXT(txt_technical, "Tehničke");
    SARNEL_TEXT(txt_linear, "Linearne");
    SARNEL_TEXT(txt_general, "Opće");
    SARNEL_TEXT(txt_restore_default_settings, "Vrati zadane postavke");
    SARNEL_TEXT(txt_interface, "Sučelje");
    SARNEL_TEXT(txt_working_folder, "Radna mapa");
    SARNEL_TEXT(txt_two_panels, "Dva panela");
    SARNEL_TEXT(txt_materials, "Materijali");
    SARNEL_TEXT(txt_project, "Projekt");
    // Import and export each come in two slots with different grammar: the noun "Uvoz"/"Izvoz"
    // here and the imperative "Uvezi podatke"/"Izvezi sve" elsewhere, so the two forms must be
    // edited separately.
    SARNEL_TEXT(txt_import, "Uvoz");
    SARNEL_TEXT(txt_export_everything, "Izvezi sve");
    SARNEL_TEXT(txt_export, "Izvoz");
    SARNEL_TEXT(txt_about, "O programu");
    SARNEL_TEXT(txt_latest_solutions, "Najnovija rješenja");
    SARNEL_TEXT(txt_help, "Pomoć");
    SARNEL_TEXT(txt_online_help, "Pomoć na internetu");
    SARNEL_TEXT(txt_service, "Servis");
    SARNEL_TEXT(txt_load_everything, "Učitaj sve");
    SARNEL_TEXT(txt_updates, "Ažuriranja");
    // Stored in capitals as its own literal, separate from txt_pieces ("Komadi") and txt_stock
    // ("Zaliha"); changing the mixed-case slot does not change this one.
    SARNEL_TEXT(txt_pieces_caps, "KOMADI");
    SARNEL_TEXT(txt_stock_caps, "ZALIHA");
    // txt_append and txt_append_2 are different slots that both hold "Dodaj", which is also the
    // first word of txt_add_piece; a change meant for every "Dodaj" must touch all three.
    SARNEL_TEXT(txt_append, "Dodaj");
    SARNEL_TEXT(txt_add_piece, "Dodaj komad");
    SARNEL_TEXT(txt_delete, "Izbriši");
    SARNEL_TEXT(txt_delete_selected_piece, "Izbriši odabrani komad");
    SARNEL_TEXT(txt_open, "Otvori");
    // Hint texts end with a full stop, while the button labels they accompany (such as txt_open
    // just above) do not.
    SARNEL_TEXT(txt_load_parts_hint, "Učitaj postojeće dijelove iz datoteke.");
    SARNEL_TEXT(txt_load_append, "Učitaj i dodaj");
    SARNEL_TEXT(txt_load_append_hint, "Učitaj datoteku i dodaj podatke trenutačnim dijelovima.");
    SARNEL_TEXT(txt_append_2, "Dodaj");
    SARNEL_TEXT(txt_save, "Spremi");
    SARNEL_TEXT(txt_save_to_file, "Spremi u datoteku");
    SARNEL_TEXT(txt_save_as, "Spremi kao");
    SARNEL_TEXT(txt_save_as_hint, "Spremi dijelove u datoteku s drugim nazivom.");
    SARNEL_TEXT(txt_clear, "Očisti");
    // One slot holds two sentences, a question and a warning ending in an exclamation mark.
    SARNEL_TEXT(txt_new_parts_question, "Novi dijelovi? Nespremljeni podaci bit će izgubljeni!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Ukloni sve komade iz zalihe.");
    SARNEL_TEXT(txt_print, "Ispis");
    SARNEL_TEXT(txt_print_parts_hint, "Ispiši sadržaj dijelova.");
    SARNEL_TEXT(txt_print_stock_hint, "Ispiši sadržaj zalihe.");
    SARNEL_TEXT(txt_sticker, "Naljepnica");
    SARNEL_TEXT(txt_adhesive_labels, "Samoljepljive naljepnice");
    SARNEL_TEXT(txt_more, "Više");
    SARNEL_TEXT(txt_group_identical_parts, "Grupiraj jednake dijelove");
    SARNEL_TEXT(txt_tools, "Alati");
    SARNEL_TEXT(txt_find_optimal_size, "Pronađi optimalnu veličinu komada zalihe");
    SARNEL_TEXT(txt_history, "Povijest");
    SARNEL_TEXT(txt_start_search, "Pokreni pretraživanje");
    SARNEL_TEXT(txt_accept, "Prihvati");
    SARNEL_TEXT(txt_undo_accept, "Poništi prihvaćanje");
    // The literals are joined into one string at compile time, so the trailing space after "s" is
    // required; without it the joined text would read "spopisa".
    SARNEL_TEXT(txt_accept_solution_hint,
                "Prihvati rješenje. Ostaci će biti dodani u zalihu. Iskorišteni komadi bit će uklonjeni s "
                "popisa.");
    // "DXF" stays in uppercase Latin letters as a file format name inside the Croatian sentence.
    SARNEL_TEXT(txt_export_to_dxf, "Izvezi u DXF format");
    SARNEL_TEXT(txt_tabular, "Tablično");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Podaci");
    SARNEL_TEXT(txt_results, "Rezultati");
    SARNEL_TEXT(txt_statistics, "Statistika");
    SARNEL_TEXT(txt_utilized_parts, "Iskorišteni dijelovi");
    SARNEL_TEXT(txt_utilized_bars, "Iskorištene šipke");
    SARNEL_TEXT(txt_reused_waste, "Ponovno iskorišteni otpad");
    SARNEL_TEXT(txt_disposed_waste, "Odbačeni otpad");
    SARNEL_TEXT(txt_statistics_per_material, "Statistika za svaku vrstu materijala");
    // Same text, "Ostala statistika", as txt_other_statistics in the printing group, but in a
    // separate slot.
    SARNEL_TEXT(txt_other_statistics_2, "Ostala statistika");
    SARNEL_TEXT(txt_parameter, "Parametar");
    SARNEL_TEXT(txt_value, "Vrijednost");
    // Same text as txt_total_utilized_length in the result export group; the two slots are
    // independent.
    SARNEL_TEXT(txt_total_used_length, "Ukupna iskorištena duljina");
    SARNEL_TEXT(txt_number_of_pieces, "Broj komada");
    SARNEL_TEXT(txt_size_of_used_bars, "Veličina iskorištenih šipki");
    SARNEL_TEXT(txt_bars, "Šipke");
    SARNEL_TEXT(txt_running_time, "Vrijeme izvođenja");
    SARNEL_TEXT(txt_length, "Duljina");
    SARNEL_TEXT(txt_quantity, "Količina");
    SARNEL_TEXT(txt_height, "Visina");
    SARNEL_TEXT(txt_material, "Materijal");
    SARNEL_TEXT(txt_label, "Oznaka");
    SARNEL_TEXT(txt_customer, "Kupac");
    SARNEL_TEXT(txt_price, "Cijena");
    SARNEL_TEXT(txt_priority, "Prioritet");
    SARNEL_TEXT(txt_image, "Slika");
    SARNEL_TEXT(txt_mass, "Masa");
    SARNEL_TEXT(txt_area, "Površina");
    SARNEL_TEXT(txt_pieces, "Komadi");
    SARNEL_TEXT(txt_index, "Indeks");
    SARNEL_TEXT(txt_angles, "Kutovi");
    SARNEL_TEXT(txt_columns, "Stupci");
    SARNEL_TEXT(txt_visible_columns, "Vidljivi stupci");
    SARNEL_TEXT(txt_sizes, "Dimenzije");
    SARNEL_TEXT(txt_piece, "Komad");
    SARNEL_TEXT(txt_as_text, "Kao tekst");
    SARNEL_TEXT(txt_additional, "Dodatno");
    SARNEL_TEXT(txt_customer_name, "Ime kupca");
    // Unlike most labels in this group it is a full sentence with a closing full stop.
    SARNEL_TEXT(txt_fixed_height_drawing, "Crtaj komade s fiksnom visinom.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Dijelovi su promijenjeni! Želite li spremiti promjene?");
    SARNEL_TEXT(txt_delete_all_data_question, "Izbrisati sve podatke?");
    SARNEL_TEXT(txt_delete_piece_question, "Želite li izbrisati komad?");
    SARNEL_TEXT(txt_delete_inventory_question, "Želite li izbrisati zalihu?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Dijelovi su promijenjeni. Želite li ih spremiti?");
    // Two joins depend on trailing spaces: "bit će " and "izgubljene." would otherwise merge, and
    // likewise at the second boundary.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Ovime ćete vratiti sve parametre na njihove zadane vrijednosti. Sve vaše postavke bit će "
                "izgubljene. Jeste li sigurni da to želite učiniti?");
    SARNEL_TEXT(txt_invalid_values_removed, "Neke neispravne vrijednosti su uklonjene.");
    SARNEL_TEXT(txt_import_data, "Uvezi podatke");
    SARNEL_TEXT(txt_error, "Pogreška");
    SARNEL_TEXT(txt_stock, "Zaliha");
    SARNEL_TEXT(txt_latest_version_installed, "Već imate instaliranu najnoviju verziju!");
    SARNEL_TEXT(txt_cannot_connect,
                "Povezivanje s internetom nije moguće! Posjetite našu web-stranicu iz preglednika.");
    SARNEL_TEXT(txt_already_running,
                "Program je već pokrenut. Dvije instance programa ne mogu raditi istodobno!");
    // Advises replacing a comma with a dot for real numbers, which fits with the separator rule
    // stated in txt_comma_is_both_separators at the end.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Vrijednost mora biti realni broj ili razlomak. Pokušajte zamijeniti zarez točkom ako "
                "želite unijeti realni broj.");
    // Zero is allowed here ("ili jednaka nuli"), unlike txt_value_positive ("veća od nule"); keep
    // that difference when editing either slot.
    SARNEL_TEXT(txt_value_not_negative, "Vrijednost mora biti veća od nule ili jednaka nuli");
    SARNEL_TEXT(txt_invalid_number, "Neispravan broj");
    // Short form of txt_number_too_big, which also mentions too many digits after the decimal
    // separator.
    SARNEL_TEXT(txt_number_too_big_short, "Broj je prevelik!");
    SARNEL_TEXT(txt_enter_one_piece, "Morate unijeti barem jedan komad.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Nisu svi komadi optimizirani. Neki materijali komada ne mogu se pronaći u zalihi!");
    SARNEL_TEXT(txt_data_empty, "Podaci ne smiju biti prazni!");
    SARNEL_TEXT(txt_height_required_for_angles,
                "Ako se kutovi razlikuju od 90 stupnjeva, visina mora biti veća od 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Neispravan komad! Kutovi su premali ili preveliki, ili je visina premala.");
    // Three literals join into one message; each of the first two ends in a space so the sentences
    // and the words "zalihi"/"Promijenite" and "materijala"/"u" stay apart.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Optimizacija nije provedena! Materijali u tablicama dijelova i zalihe se ne podudaraju! "
                "Dio se može rezati samo od materijala istog naziva u zalihi. Promijenite nazive materijala "
                "u odgovarajućim stupcima!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Nisu svi komadi optimizirani. Neke tehničke postavke ne mogu se zadovoljiti!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Ne možete miješati razlomke s realnim vrijednostima!");
    // Ends on the preposition "na" with no punctuation, mid-sentence, unlike the complete messages
    // around it.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Razlomci se moraju zaokružiti na");
    SARNEL_TEXT(txt_parameter_is_real, "Parametar optimizacije je realni broj.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Parametar optimizacije je razlomak.");
    SARNEL_TEXT(txt_row, "Redak");
    SARNEL_TEXT(txt_extra_components_of_parts, "Dodatne komponente pridružene dijelovima");
    SARNEL_TEXT(txt_extra_components, "Dodatne komponente");
    SARNEL_TEXT(txt_cut_thickness, "Debljina reza");
    SARNEL_TEXT(txt_maximal_cut_length, "Najveća duljina reza");
    SARNEL_TEXT(txt_minimal_break_size, "Najmanja veličina prekida");
    SARNEL_TEXT(txt_minimal_useful_size, "Najmanja iskoristiva veličina");
    SARNEL_TEXT(txt_tolerance_height, "Tolerancija visine");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Tolerancija rubnih traka");
    SARNEL_TEXT(txt_waste_range, "Raspon otpada");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Šipka");
    // "Ploča" (sheet) sits beside "Šipka" (bar) as the two stock forms named in the grid and
    // export texts.
    SARNEL_TEXT(txt_sheet, "Ploča");
    // Repeats the text of txt_waste ("Otpad") in a separate slot.
    SARNEL_TEXT(txt_waste_2, "Otpad");
    SARNEL_TEXT(txt_width, "Širina");
    SARNEL_TEXT(txt_cannot_save_file, "Datoteku nije moguće spremiti");
    SARNEL_TEXT(txt_file_exists_replace, "Datoteka već postoji. Želite li je zamijeniti?");
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office nije instaliran na vašem računalu ili je instalirana neodgovarajuća "
                "verzija!");
    // The first literal ends in "stvarnoj " and the second begins "veličini", so the joined text
    // keeps the adjective and noun apart by that one space.
    SARNEL_TEXT(txt_angles_not_true,
                "Budući da je nametnuto crtanje s fiksnom visinom, neki kutovi nisu nacrtani u stvarnoj "
                "veličini!");
    SARNEL_TEXT(txt_name, "Naziv");
    SARNEL_TEXT(txt_rotation, "Rotacija");
    SARNEL_TEXT(txt_utilization_of_parts, "Iskorištenje dijelova");
    SARNEL_TEXT(txt_color, "Boja");
    SARNEL_TEXT(txt_mirror, "Zrcaljenje");
    SARNEL_TEXT(txt_texture, "Tekstura");
    SARNEL_TEXT(txt_shape, "Oblik");
    SARNEL_TEXT(txt_rotation_step, "Korak rotacije");
    SARNEL_TEXT(txt_enabled, "Omogućeno");
    SARNEL_TEXT(txt_rotated, "Zakrenuto");
    // Identical text to txt_total_used_length; change both if the wording is meant to stay the
    // same across windows.
    SARNEL_TEXT(txt_total_utilized_length, "Ukupna iskorištena duljina");
    SARNEL_TEXT(txt_utilized_stock, "Iskorištena zaliha");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Odustani");
    SARNEL_TEXT(txt_company_name, "Naziv tvrtke");
    SARNEL_TEXT(txt_font_size, "Veličina fonta");
    SARNEL_TEXT(txt_labels, "Oznake");
    SARNEL_TEXT(txt_other_statistics, "Ostala statistika");
    SARNEL_TEXT(txt_piece_size, "Veličina komada");
    SARNEL_TEXT(txt_preview, "Pregled");
    SARNEL_TEXT(txt_rows, "Retci");
    SARNEL_TEXT(txt_customer_name_hint, "Ime vašeg kupca");
    // The strict counterpart of txt_value_not_negative: zero is not accepted in this wording.
    SARNEL_TEXT(txt_value_positive, "Vrijednost mora biti veća od nule");
    // Three literals joined at compile time; "obrnuto. " and "bit će"-style trailing spaces keep
    // the sentences separated.
    SARNEL_TEXT(txt_real_number_required,
                "Vrijednost mora biti realni broj. Možda ste upotrijebili zarez umjesto točke ili obrnuto. "
                "Molimo ispravite!");
    SARNEL_TEXT(txt_what_should_i_print, "Što ispisati");
    SARNEL_TEXT(txt_your_company, "Vaša tvrtka");
    SARNEL_TEXT(txt_margins_paper, "Margine papira");
    SARNEL_TEXT(txt_margins_label, "Margine naljepnice");
    // Means today's date; the text itself carries no date value.
    SARNEL_TEXT(txt_current_date, "Današnji datum");
    SARNEL_TEXT(txt_export_options, "Mogućnosti izvoza");
    SARNEL_TEXT(txt_layer_name, "Naziv sloja");
    SARNEL_TEXT(txt_measurement_unit, "Mjerna jedinica");
    SARNEL_TEXT(txt_text, "Tekst");
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Postavke sučelja");
    SARNEL_TEXT(txt_others, "Ostalo");
    SARNEL_TEXT(txt_group_parts_when_loading, "Grupiraj dijelove pri učitavanju iz datoteke");
    // Wording of a settings label that refers to the decimal separator, the same term used in
    // txt_number_too_big and txt_comma_is_both_separators.
    SARNEL_TEXT(txt_decimal_digits, "Broj znamenki iza decimalnog separatora");
    SARNEL_TEXT(txt_percentages, "Postoci");
    SARNEL_TEXT(txt_drawing, "Crtež");
    SARNEL_TEXT(txt_tables, "Tablice");
    SARNEL_TEXT(txt_address, "Adresa");
    SARNEL_TEXT(txt_city, "Grad");
    SARNEL_TEXT(txt_email, "E-pošta");
    SARNEL_TEXT(txt_phone, "Telefon");
    SARNEL_TEXT(txt_browse, "Pregledaj");
    SARNEL_TEXT(txt_technical_settings, "Tehničke postavke");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Najveći broj komada po šipki");
    // Paired with txt_waste_at_most below; both bounds are inclusive in their wording ("ili
    // jednak").
    SARNEL_TEXT(txt_waste_at_least, "Otpad mora biti veći ili jednak");
    SARNEL_TEXT(txt_waste_at_most, "Otpad mora biti manji ili jednak");
    SARNEL_TEXT(txt_what_to_minimize, "Što minimizirati?");
    SARNEL_TEXT(txt_optimization, "Optimizacija");
    // The optimization texts come in two matched pairs: weakest optimization with short running
    // time, strong optimization with longer running time.
    SARNEL_TEXT(txt_weakest_optimization, "Najslabija optimizacija");
    SARNEL_TEXT(txt_short_running_time, "Kratko vrijeme izvođenja");
    SARNEL_TEXT(txt_strong_optimization, "Jaka optimizacija");
    SARNEL_TEXT(txt_longer_running_time, "Duže vrijeme izvođenja");
    SARNEL_TEXT(txt_precision, "Preciznost");
    SARNEL_TEXT(txt_price_per_bar, "Cijena po šipki");
    SARNEL_TEXT(txt_price_per_unit, "Cijena po jedinici");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Proizvođač");
    SARNEL_TEXT(txt_made_in, "S ljubavlju izrađeno u gradu Aldenford (Westmark), odakle potječe Velmora.");
    SARNEL_TEXT(txt_options, "Mogućnosti");
    SARNEL_TEXT(txt_comment, "Komentar");
    SARNEL_TEXT(txt_current_version, "Trenutačna verzija");
    SARNEL_TEXT(txt_new_version, "Nova verzija");
    SARNEL_TEXT(txt_download, "Preuzmi");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Pronađi optimalnu veličinu šipki i ploča.");
    SARNEL_TEXT(txt_min, "Min");
    // Abbreviated "Maks" beside "Min", which reads the same in Croatian.
    SARNEL_TEXT(txt_max, "Maks");
    SARNEL_TEXT(txt_step, "Korak");
    SARNEL_TEXT(txt_append_selected_size, "Dodaj odabranu veličinu u zalihu");
    SARNEL_TEXT(txt_incorrect_value, "Neispravna vrijednost");
    SARNEL_TEXT(txt_number_too_big, "Broj je prevelik ili ima previše znamenki iza decimalnog separatora!");
    // A single literal split only by the source layout; it refers to one material having more
    // pieces than can be optimized at once.
    SARNEL_TEXT(txt_job_too_large,
                "Posao je prevelik: jedan materijal ima više komada nego što se može optimizirati odjednom.");
    SARNEL_TEXT(txt_restore, "Vrati");
    // The date pattern in parentheses is part of the text and uses Croatian initials for year,
    // month, day and hour, minute, second.
    SARNEL_TEXT(txt_creation_date, "Datum stvaranja (G/M/D-S:M:S)");
    SARNEL_TEXT(txt_materials_types, "Vrste materijala");
    SARNEL_TEXT(txt_duplicated_values, "Ponovljene vrijednosti");
    // Begins in lowercase and has no subject, so it reads as a sentence only after another word
    // such as a field name.
    SARNEL_TEXT(txt_cannot_be_empty, "ne smije biti prazno!");
    // States that the action cannot be undone; it is a complete sentence with its own full stop.
    SARNEL_TEXT(txt_cannot_be_reversed, "Ova se radnja ne može poništiti.");
    SARNEL_TEXT(txt_error_loading_file, "Pogreška pri učitavanju datoteke.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Zadana vrijednost");
    SARNEL_TEXT(txt_new, "Novo");
    SARNEL_TEXT(txt_part_number, "Broj dijela");
    SARNEL_TEXT(txt_redo, "Ponovi");
    SARNEL_TEXT(txt_redo_last_operation, "Ponovi posljednju radnju");
    SARNEL_TEXT(txt_rename, "Preimenuj");
    SARNEL_TEXT(txt_space, "Razmak");
    SARNEL_TEXT(txt_centering, "Centriranje");
    SARNEL_TEXT(txt_entities_from_all_layers, "Uzmi u obzir objekte iz svih slojeva");
    SARNEL_TEXT(txt_cuts_may_overlap, "Rezovi se smiju preklapati");
    // The digit "2" is part of the literal text, not a number substituted into it.
    SARNEL_TEXT(txt_max_distance_connected_segments, "Najveća udaljenost između 2 povezana segmenta");
    SARNEL_TEXT(txt_paste_from_clipboard, "Zalijepi iz međuspremnika");
    SARNEL_TEXT(txt_paste, "Zalijepi");
    SARNEL_TEXT(txt_resolution, "Razlučivost");
    SARNEL_TEXT(txt_starting_corner, "Početni kut");
    SARNEL_TEXT(txt_starting_direction, "Početni smjer");
    SARNEL_TEXT(txt_parameters, "Parametri");
    SARNEL_TEXT(txt_enter_parameter_name, "Unesite naziv parametra");
    SARNEL_TEXT(txt_defined_product, "Definirani proizvod");
    SARNEL_TEXT(txt_computed_product, "Izračunati proizvod");
    SARNEL_TEXT(txt_parameter_already_defined, "Parametar je već definiran!");
    SARNEL_TEXT(txt_error_parsing_expression, "Pogreška pri raščlanjivanju izraza");
    SARNEL_TEXT(txt_error_evaluating_expression, "Pogreška pri izračunu izraza");
    SARNEL_TEXT(txt_parameterized_products, "Parametrizirani proizvodi");
    SARNEL_TEXT(txt_simple_products, "Jednostavni proizvodi");
    SARNEL_TEXT(txt_new_parameter, "Novi parametar");
    SARNEL_TEXT(txt_drawing_area_too_small,
                "Područje crtanja je premalo ili zaglavlje sadrži previše redaka!");
    SARNEL_TEXT(txt_printing, "Ispisivanje");
    SARNEL_TEXT(txt_close, "Zatvori");
    SARNEL_TEXT(txt_delete_picture_question, "Želite li izbrisati sliku?");
    SARNEL_TEXT(txt_level, "Razina");
    SARNEL_TEXT(txt_start, "Pokreni");
    SARNEL_TEXT(txt_stop, "Zaustavi");
    SARNEL_TEXT(txt_number, "Broj");
    SARNEL_TEXT(txt_cut, "Rez");
    SARNEL_TEXT(txt_cell, "Ćelija");
    SARNEL_TEXT(txt_reused, "Ponovno iskorišteno");
    SARNEL_TEXT(txt_number_of_images, "Broj slika");
    SARNEL_TEXT(txt_as_it_is, "Kako jest");
    // The rule it states, that the comma cannot be both the list separator and the decimal
    // separator, is the same comma/dot concern raised in txt_real_or_fraction_required and
    // txt_real_number_required.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Zarez ne može istodobno biti razdjelnik popisa i decimalni separator!");
}
