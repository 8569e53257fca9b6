/*
 * Writes the Albanian wording into the loaded text slots. set_language reaches this function
 * through row 1 of the language table, where both names are "Albanian", and rebuilds the
 * composites as soon as it returns. The lines follow the same section headings as the Afrikaans
 * loader, but each stands alone: one literal, its build-time checks and one copy into the named
 * slot. Many texts here carry two-byte letters such as ë, ç and Ç, so slot sizes have to be
 * measured in UTF-8 bytes, not letters.
 */
#include "texts/language_loaders.h"

// Albanian: every loaded slot except the three texts the language has never carried
// (append to stock, contour, selection); those keep the text of the language selected before.
void load_texts_albanian() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Kënd");
    // Sipër feeds build_composite_texts together with the other lines of this group. It is 6
    // bytes, because ë counts 2, so the slot needs 7.
    SARNEL_TEXT(txt_top, "Sipër");
    SARNEL_TEXT(txt_left, "Majtas");
    SARNEL_TEXT(txt_bottom, "Poshtë");
    SARNEL_TEXT(txt_right, "Djathtas");
    SARNEL_TEXT(txt_edge_bands, "Shirita anësorë");
    SARNEL_TEXT(txt_grinding, "Smerilim");
    SARNEL_TEXT(txt_trim, "Shkurtim");
    SARNEL_TEXT(txt_waste, "Mbetje");
    SARNEL_TEXT(txt_offset, "Zhvendosje");
    SARNEL_TEXT(txt_cuts, "Prerjet");
    SARNEL_TEXT(txt_relative, "Relative");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Skedari");
    SARNEL_TEXT(txt_exit, "Dalje");
    SARNEL_TEXT(txt_settings, "Cilësimet");
    SARNEL_TEXT(txt_technical, "Teknike");
    SARNEL_TEXT(txt_linear, "Lineare");
    // Të përgjithshme has 15 letters but 17 bytes, two for each ë, so it needs 18 bytes of its
    // slot.
    SARNEL_TEXT(txt_general, "Të përgjithshme");
    SARNEL_TEXT(txt_restore_default_settings, "Rikthe cilësimet e parazgjedhura");
    SARNEL_TEXT(txt_interface, "Ndërfaqja");
    SARNEL_TEXT(txt_working_folder, "Dosja e punës");
    SARNEL_TEXT(txt_two_panels, "Dy panele");
    SARNEL_TEXT(txt_materials, "Materialet");
    SARNEL_TEXT(txt_project, "Projekti");
    SARNEL_TEXT(txt_import, "Importo");
    SARNEL_TEXT(txt_export_everything, "Eksporto gjithçka");
    SARNEL_TEXT(txt_export, "Eksporto");
    SARNEL_TEXT(txt_about, "Rreth");
    SARNEL_TEXT(txt_latest_solutions, "Zgjidhjet e fundit");
    SARNEL_TEXT(txt_help, "Ndihmë");
    // The text has 18 letters and 20 bytes, so it needs 21 with the terminator.
    SARNEL_TEXT(txt_online_help, "Ndihmë në internet");
    SARNEL_TEXT(txt_service, "Shërbimi");
    SARNEL_TEXT(txt_load_everything, "Ngarko gjithçka");
    // Përditësime has 11 letters and 13 bytes, so it needs 14 with the terminator.
    SARNEL_TEXT(txt_updates, "Përditësime");
    // Ë is C3 8B and decodes to 0xCB, so it passes the C1 test, which looks at the decoded code
    // point. The byte 0x8B standing alone as a lead would fail, because it lies in no lead range.
    SARNEL_TEXT(txt_pieces_caps, "PJESËT");
    SARNEL_TEXT(txt_stock_caps, "STOKU");
    SARNEL_TEXT(txt_append, "Shto");
    SARNEL_TEXT(txt_add_piece, "Shto një pjesë");
    SARNEL_TEXT(txt_delete, "Fshi");
    SARNEL_TEXT(txt_delete_selected_piece, "Fshi pjesën e zgjedhur");
    SARNEL_TEXT(txt_open, "Hap");
    SARNEL_TEXT(txt_load_parts_hint, "Ngarko pjesë ekzistuese nga një skedar.");
    SARNEL_TEXT(txt_load_append, "Ngarko dhe shto");
    SARNEL_TEXT(txt_load_append_hint, "Ngarko një skedar dhe shtoji të dhënat te pjesët aktuale.");
    // This is the same text as txt_append, but in its own slot with its own size check. No line
    // here copies one slot into the other, so both need writing.
    SARNEL_TEXT(txt_append_2, "Shto");
    SARNEL_TEXT(txt_save, "Ruaj");
    SARNEL_TEXT(txt_save_to_file, "Ruaj në skedar");
    SARNEL_TEXT(txt_save_as, "Ruaj si");
    SARNEL_TEXT(txt_save_as_hint, "Ruaj pjesët në një skedar me emër tjetër.");
    SARNEL_TEXT(txt_clear, "Pastro");
    // The question mark and the exclamation mark are single ASCII bytes and count once each toward
    // the slot size.
    SARNEL_TEXT(txt_new_parts_question, "Pjesë të reja? Të dhënat e paruajtura do të humbasin!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Hiq të gjitha pjesët nga stoku.");
    SARNEL_TEXT(txt_print, "Printo");
    SARNEL_TEXT(txt_print_parts_hint, "Printo përmbajtjen e pjesëve.");
    SARNEL_TEXT(txt_print_stock_hint, "Printo përmbajtjen e stokut.");
    SARNEL_TEXT(txt_sticker, "Ngjitëse");
    SARNEL_TEXT(txt_adhesive_labels, "Etiketa ngjitëse");
    SARNEL_TEXT(txt_more, "Më shumë");
    SARNEL_TEXT(txt_group_identical_parts, "Grupo pjesët identike");
    SARNEL_TEXT(txt_tools, "Mjete");
    SARNEL_TEXT(txt_find_optimal_size, "Gjej madhësinë optimale të pjesëve të stokut");
    SARNEL_TEXT(txt_history, "Historiku");
    SARNEL_TEXT(txt_start_search, "Nis procesin e kërkimit");
    SARNEL_TEXT(txt_accept, "Prano");
    SARNEL_TEXT(txt_undo_accept, "Anulo pranimin");
    // The two pieces join into one literal before any check. The first piece ends in a space, so
    // nga and lista stay apart.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Prano zgjidhjen. Copat e mbetura do të shtohen në stok. Pjesët e përdorura do të hiqen nga "
                "lista.");
    SARNEL_TEXT(txt_export_to_dxf, "Eksporto në formatin DXF");
    SARNEL_TEXT(txt_tabular, "Tabelë");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Të dhënat");
    SARNEL_TEXT(txt_results, "Rezultatet");
    SARNEL_TEXT(txt_statistics, "Statistika");
    SARNEL_TEXT(txt_utilized_parts, "Pjesët e përdorura");
    SARNEL_TEXT(txt_utilized_bars, "Shufrat e përdorura");
    SARNEL_TEXT(txt_reused_waste, "Mbetje të ripërdorura");
    SARNEL_TEXT(txt_disposed_waste, "Mbetje të hedhura");
    SARNEL_TEXT(txt_statistics_per_material, "Statistika për çdo lloj materiali");
    SARNEL_TEXT(txt_other_statistics_2, "Statistika të tjera");
    SARNEL_TEXT(txt_parameter, "Parametri");
    SARNEL_TEXT(txt_value, "Vlera");
    SARNEL_TEXT(txt_total_used_length, "Gjatësia totale e përdorur");
    SARNEL_TEXT(txt_number_of_pieces, "Numri i pjesëve");
    SARNEL_TEXT(txt_size_of_used_bars, "Madhësia e shufrave të përdorura");
    SARNEL_TEXT(txt_bars, "Shufrat");
    SARNEL_TEXT(txt_running_time, "Koha e ekzekutimit");
    SARNEL_TEXT(txt_length, "Gjatësia");
    SARNEL_TEXT(txt_quantity, "Sasia");
    SARNEL_TEXT(txt_height, "Lartësia");
    SARNEL_TEXT(txt_material, "Materiali");
    SARNEL_TEXT(txt_label, "Etiketa");
    SARNEL_TEXT(txt_customer, "Klienti");
    // Ç is C3 87. The lead C3 leaves 3 after masking with 0x1F, and the next byte leaves 7 after
    // masking with 0x3F. (3 << 6) | 7 is 0xC7, above 0x9F, so Çmimi passes as 6 bytes plus the
    // terminator.
    SARNEL_TEXT(txt_price, "Çmimi");
    SARNEL_TEXT(txt_priority, "Përparësia");
    SARNEL_TEXT(txt_image, "Imazhi");
    SARNEL_TEXT(txt_mass, "Masa");
    SARNEL_TEXT(txt_area, "Sipërfaqja");
    SARNEL_TEXT(txt_pieces, "Pjesët");
    SARNEL_TEXT(txt_index, "Indeksi");
    SARNEL_TEXT(txt_angles, "Këndet");
    SARNEL_TEXT(txt_columns, "Kolonat");
    SARNEL_TEXT(txt_visible_columns, "Kolonat e dukshme");
    SARNEL_TEXT(txt_sizes, "Përmasat");
    SARNEL_TEXT(txt_piece, "Pjesa");
    SARNEL_TEXT(txt_as_text, "Si tekst");
    SARNEL_TEXT(txt_additional, "Shtesë");
    SARNEL_TEXT(txt_customer_name, "Emri i klientit");
    SARNEL_TEXT(txt_fixed_height_drawing, "Vizato pjesët me lartësi fikse.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Pjesët janë ndryshuar! Doni t'i ruani ndryshimet?");
    SARNEL_TEXT(txt_delete_all_data_question, "Të fshihen të gjitha të dhënat?");
    SARNEL_TEXT(txt_delete_piece_question, "Doni ta fshini pjesën?");
    SARNEL_TEXT(txt_delete_inventory_question, "Doni ta fshini stokun?");
    // The apostrophe in t'i is byte 0x27. It is printable, so it passes, unlike a tab or a
    // newline.
    SARNEL_TEXT(txt_parts_changed_save_them, "Pjesët janë ndryshuar. Doni t'i ruani?");
    // The text is joined from two literals, and the first ends in a space before cilësimet. The
    // size check applies to the whole sentence, not to each piece.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Kjo do t'i rikthejë të gjithë parametrat në vlerat e tyre të parazgjedhura. Të gjitha "
                "cilësimet tuaja do të humbasin. Jeni i sigurt që doni ta bëni këtë?");
    SARNEL_TEXT(txt_invalid_values_removed, "Disa vlera të pavlefshme u hoqën.");
    SARNEL_TEXT(txt_import_data, "Importo të dhënat");
    SARNEL_TEXT(txt_error, "Gabim");
    SARNEL_TEXT(txt_stock, "Stoku");
    SARNEL_TEXT(txt_latest_version_installed, "E keni tashmë të instaluar versionin më të fundit!");
    // The first piece ends with a space before shfletues. Dropping that space would join the words
    // without any build error, since only bytes, length and encoding are checked.
    SARNEL_TEXT(txt_cannot_connect,
                "Nuk mund të lidhet me internetin! Ju lutemi vizitoni faqen tonë të internetit nga një "
                "shfletues.");
    SARNEL_TEXT(txt_already_running,
                "Programi është tashmë në ekzekutim. Dy instanca të programit nuk mund të ekzekutohen "
                "njëkohësisht!");
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Vlera duhet të jetë numër real ose thyesor. Provoni ta zëvendësoni presjen me pikë nëse "
                "doni të futni një numër real.");
    SARNEL_TEXT(txt_value_not_negative, "Vlera duhet të jetë më e madhe ose e barabartë me zero");
    SARNEL_TEXT(txt_invalid_number, "Numër i pavlefshëm");
    SARNEL_TEXT(txt_number_too_big_short, "Numri është shumë i madh!");
    SARNEL_TEXT(txt_enter_one_piece, "Duhet të futni të paktën një pjesë.");
    // This is a two-piece literal like the others. Only the joined text has to fit, so the split
    // point can go anywhere.
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Jo të gjitha pjesët u optimizuan. Disa materiale të pjesëve nuk gjenden në stok!");
    SARNEL_TEXT(txt_data_empty, "Të dhënat nuk mund të jenë bosh!");
    // The numbers 90 and 0 are plain text here and are copied with the rest.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Nëse këndet ndryshojnë nga 90 gradë, lartësia duhet të jetë më e madhe se 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Pjesë e pavlefshme! Këndet janë shumë të vogla ose shumë të mëdha, ose lartësia është "
                "shumë e vogël.");
    // Three literals are joined into one. Each of the first two ends in a space, before pjesë and
    // before materialeve.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Optimizimi nuk u krye! Materialet e tabelave të pjesëve dhe të stokut nuk përputhen! Një "
                "pjesë mund të pritet vetëm nga materiali me të njëjtin emër në stok. Ndryshoni emrat e "
                "materialeve në kolonat përkatëse!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Jo të gjitha pjesët u optimizuan. Disa cilësime teknike nuk mund të plotësohen!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Nuk mund të përzieni vlera thyesore me vlera reale!");
    // The text ends on a word with no punctuation, and the loader appends nothing.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Vlerat thyesore duhet të rrumbullakohen në");
    SARNEL_TEXT(txt_parameter_is_real, "Një parametër optimizimi është numër real.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Një parametër optimizimi është numër thyesor.");
    SARNEL_TEXT(txt_row, "Rreshti");
    SARNEL_TEXT(txt_extra_components_of_parts, "Komponentë shtesë të bashkëngjitur pjesëve");
    SARNEL_TEXT(txt_extra_components, "Komponentë shtesë");
    SARNEL_TEXT(txt_cut_thickness, "Trashësia e prerjes");
    SARNEL_TEXT(txt_maximal_cut_length, "Gjatësia maksimale e prerjes");
    SARNEL_TEXT(txt_minimal_break_size, "Madhësia minimale e thyerjes");
    SARNEL_TEXT(txt_minimal_useful_size, "Madhësia minimale e përdorshme");
    SARNEL_TEXT(txt_tolerance_height, "Toleranca për lartësinë");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Toleranca për shiritat anësorë");
    SARNEL_TEXT(txt_waste_range, "Kufijtë e mbetjes");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Shufër");
    SARNEL_TEXT(txt_sheet, "Pllakë");
    // Mbetje appears again here, as in txt_waste of the composite group. This slot is separate, so
    // it needs its own line.
    SARNEL_TEXT(txt_waste_2, "Mbetje");
    SARNEL_TEXT(txt_width, "Gjerësia");
    SARNEL_TEXT(txt_cannot_save_file, "Skedari nuk mund të ruhet");
    // The two sentences share one slot on one line. A line break between them would be a control
    // byte and would fail the build.
    SARNEL_TEXT(txt_file_exists_replace, "Skedari ekziston tashmë. Dëshironi ta zëvendësoni?");
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office nuk është i instaluar në kompjuterin tuaj ose është instaluar një version "
                "i pasaktë!");
    SARNEL_TEXT(txt_angles_not_true,
                "Meqenëse u detyrua vizatimi me lartësi fikse, disa kënde nuk vizatohen me vlerat e tyre të "
                "vërteta!");
    SARNEL_TEXT(txt_name, "Emri");
    SARNEL_TEXT(txt_rotation, "Rrotullimi");
    SARNEL_TEXT(txt_utilization_of_parts, "Shfrytëzimi i pjesëve");
    SARNEL_TEXT(txt_color, "Ngjyra");
    SARNEL_TEXT(txt_mirror, "Pasqyrim");
    SARNEL_TEXT(txt_texture, "Tekstura");
    SARNEL_TEXT(txt_shape, "Forma");
    SARNEL_TEXT(txt_rotation_step, "Hapi i rrotullimit");
    SARNEL_TEXT(txt_enabled, "Aktiv");
    SARNEL_TEXT(txt_rotated, "I rrotulluar");
    SARNEL_TEXT(txt_total_utilized_length, "Gjatësia totale e shfrytëzuar");
    SARNEL_TEXT(txt_utilized_stock, "Stoku i shfrytëzuar");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Anulo");
    SARNEL_TEXT(txt_company_name, "Emri i kompanisë");
    SARNEL_TEXT(txt_font_size, "Madhësia e shkronjave");
    SARNEL_TEXT(txt_labels, "Etiketat");
    // This is the same as txt_other_statistics_2, and each of the two slots is written by its own
    // line.
    SARNEL_TEXT(txt_other_statistics, "Statistika të tjera");
    SARNEL_TEXT(txt_piece_size, "Madhësia e pjesës");
    SARNEL_TEXT(txt_preview, "Pamja paraprake");
    SARNEL_TEXT(txt_rows, "Rreshtat");
    SARNEL_TEXT(txt_customer_name_hint, "Emri i klientit tuaj");
    SARNEL_TEXT(txt_value_positive, "Vlera duhet të jetë më e madhe se zero");
    SARNEL_TEXT(txt_real_number_required,
                "Vlera duhet të jetë numër real. Ndoshta keni përdorur presje në vend të pikës ose "
                "anasjelltas. Ju lutemi korrigjojeni!");
    // Ç and the two ë letters are two bytes each, so the 16 letters take 19 bytes, 20 with the
    // terminator.
    SARNEL_TEXT(txt_what_should_i_print, "Çfarë të printoj");
    SARNEL_TEXT(txt_your_company, "Kompania juaj");
    SARNEL_TEXT(txt_margins_paper, "Margjinat e letrës");
    SARNEL_TEXT(txt_margins_label, "Margjinat e etiketës");
    SARNEL_TEXT(txt_current_date, "Data aktuale");
    SARNEL_TEXT(txt_export_options, "Opsionet e eksportit");
    SARNEL_TEXT(txt_layer_name, "Emri i shtresës");
    SARNEL_TEXT(txt_measurement_unit, "Njësia matëse");
    SARNEL_TEXT(txt_text, "Teksti");
    // Info reads as in the Afrikaans loader, yet it is still written. Without this line, the slot
    // would keep the previous language's text, which need not be Info.
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Cilësimet e ndërfaqes");
    SARNEL_TEXT(txt_others, "Të tjera");
    SARNEL_TEXT(txt_group_parts_when_loading, "Grupo pjesët gjatë ngarkimit nga skedari");
    SARNEL_TEXT(txt_decimal_digits, "Numri i shifrave pas ndarësit dhjetor");
    SARNEL_TEXT(txt_percentages, "Përqindjet");
    SARNEL_TEXT(txt_drawing, "Vizatimi");
    SARNEL_TEXT(txt_tables, "Tabelat");
    SARNEL_TEXT(txt_address, "Adresa");
    SARNEL_TEXT(txt_city, "Qyteti");
    // The text is plain ASCII throughout, so the UTF-8 check only has to rule out control bytes
    // and DEL.
    SARNEL_TEXT(txt_email, "Email");
    SARNEL_TEXT(txt_phone, "Telefoni");
    SARNEL_TEXT(txt_browse, "Shfleto");
    SARNEL_TEXT(txt_technical_settings, "Cilësimet teknike");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Numri maksimal i pjesëve për shufër");
    SARNEL_TEXT(txt_waste_at_least, "Mbetja duhet të jetë më e madhe ose e barabartë me");
    SARNEL_TEXT(txt_waste_at_most, "Mbetja duhet të jetë më e vogël ose e barabartë me");
    SARNEL_TEXT(txt_what_to_minimize, "Çfarë të minimizohet?");
    SARNEL_TEXT(txt_optimization, "Optimizimi");
    SARNEL_TEXT(txt_weakest_optimization, "Optimizimi më i dobët");
    SARNEL_TEXT(txt_short_running_time, "Kohë e shkurtër ekzekutimi");
    SARNEL_TEXT(txt_strong_optimization, "Optimizim i fortë");
    SARNEL_TEXT(txt_longer_running_time, "Kohë më e gjatë ekzekutimi");
    SARNEL_TEXT(txt_precision, "Saktësia");
    SARNEL_TEXT(txt_price_per_bar, "Çmimi për shufër");
    SARNEL_TEXT(txt_price_per_unit, "Çmimi për njësi");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Prodhuesi");
    SARNEL_TEXT(txt_made_in, "Bërë me dashuri në qytetin Aldenford (Westmark), nga vjen Velmora.");
    SARNEL_TEXT(txt_options, "Opsionet");
    SARNEL_TEXT(txt_comment, "Koment");
    SARNEL_TEXT(txt_current_version, "Versioni aktual");
    SARNEL_TEXT(txt_new_version, "Versioni i ri");
    SARNEL_TEXT(txt_download, "Shkarko");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Gjej madhësinë optimale për shufra dhe pllaka.");
    // Min is 3 bytes. When a longer text held the slot before, the bytes after the new terminator
    // stay as they were and are not read as part of the string.
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Maks");
    SARNEL_TEXT(txt_step, "Hapi");
    SARNEL_TEXT(txt_append_selected_size, "Shto madhësinë e zgjedhur në stok");
    SARNEL_TEXT(txt_incorrect_value, "Vlerë e pasaktë");
    SARNEL_TEXT(txt_number_too_big, "Numri është shumë i madh ose ka shumë shifra pas ndarësit dhjetor!");
    SARNEL_TEXT(
        txt_job_too_large,
        "Puna është shumë e madhe: një material ka më shumë pjesë sesa mund të optimizohen njëherësh.");
    SARNEL_TEXT(txt_restore, "Rikthe");
    // The parentheses, slashes, hyphen and colons are single ASCII bytes, so the text is 29 bytes
    // and needs 30 with the terminator.
    SARNEL_TEXT(txt_creation_date, "Data e krijimit (V/M/D-O:M:S)");
    SARNEL_TEXT(txt_materials_types, "Llojet e materialeve");
    SARNEL_TEXT(txt_duplicated_values, "Vlera të përsëritura");
    // The text starts in lower case with no subject. The slot holds only these bytes, since the
    // loader joins nothing onto them.
    SARNEL_TEXT(txt_cannot_be_empty, "nuk mund të jetë bosh!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Ky veprim nuk mund të zhbëhet.");
    SARNEL_TEXT(txt_error_loading_file, "Gabim gjatë ngarkimit të skedarit.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Vlera e parazgjedhur");
    // This short text contains a space: 4 bytes and a terminator. The space is byte 0x20, the
    // lowest value the control test lets through.
    SARNEL_TEXT(txt_new, "I ri");
    SARNEL_TEXT(txt_part_number, "Numri i pjesës");
    SARNEL_TEXT(txt_redo, "Ribëj");
    SARNEL_TEXT(txt_redo_last_operation, "Ribëj veprimin e fundit");
    SARNEL_TEXT(txt_rename, "Riemërto");
    SARNEL_TEXT(txt_space, "Hapësira");
    SARNEL_TEXT(txt_centering, "Qendërzimi");
    SARNEL_TEXT(txt_entities_from_all_layers, "Merr parasysh entitetet nga të gjitha shtresat");
    SARNEL_TEXT(txt_cuts_may_overlap, "Prerjet mund të mbivendosen");
    // The text has 51 letters but 53 bytes, because of the ë in ndërmjet and të, so the slot needs
    // 54.
    SARNEL_TEXT(txt_max_distance_connected_segments, "Distanca maksimale ndërmjet 2 segmenteve të lidhura");
    SARNEL_TEXT(txt_paste_from_clipboard, "Ngjit nga kujtesa e fragmenteve");
    SARNEL_TEXT(txt_paste, "Ngjit");
    SARNEL_TEXT(txt_resolution, "Rezolucioni");
    SARNEL_TEXT(txt_starting_corner, "Këndi fillestar");
    SARNEL_TEXT(txt_starting_direction, "Drejtimi fillestar");
    SARNEL_TEXT(txt_parameters, "Parametrat");
    SARNEL_TEXT(txt_enter_parameter_name, "Futni emrin e parametrit");
    SARNEL_TEXT(txt_defined_product, "Produkt i përcaktuar");
    SARNEL_TEXT(txt_computed_product, "Produkt i llogaritur");
    SARNEL_TEXT(txt_parameter_already_defined, "Parametri është përcaktuar tashmë!");
    SARNEL_TEXT(txt_error_parsing_expression, "Gabim në analizën e shprehjes");
    SARNEL_TEXT(txt_error_evaluating_expression, "Gabim në vlerësimin e shprehjes");
    SARNEL_TEXT(txt_parameterized_products, "Produkte të parametrizuara");
    SARNEL_TEXT(txt_simple_products, "Produkte të thjeshta");
    SARNEL_TEXT(txt_new_parameter, "Parametër i ri");
    // The text is wrapped for line length only. The second line holds the whole literal, so there
    // is no join to get wrong.
    SARNEL_TEXT(txt_drawing_area_too_small,
                "Zona e vizatimit është shumë e vogël ose titulli përmban shumë rreshta!");
    SARNEL_TEXT(txt_printing, "Printimi");
    SARNEL_TEXT(txt_close, "Mbyll");
    SARNEL_TEXT(txt_delete_picture_question, "Doni ta fshini figurën?");
    SARNEL_TEXT(txt_level, "Niveli");
    SARNEL_TEXT(txt_start, "Nis");
    SARNEL_TEXT(txt_stop, "Ndalo");
    SARNEL_TEXT(txt_number, "Numri");
    SARNEL_TEXT(txt_cut, "Prerje");
    SARNEL_TEXT(txt_cell, "Qeliza");
    SARNEL_TEXT(txt_reused, "I ripërdorur");
    SARNEL_TEXT(txt_number_of_images, "Numri i imazheve");
    SARNEL_TEXT(txt_as_it_is, "Siç është");
    // This is the last slot this loader writes. set_language then calls build_composite_texts,
    // which is where the composites pick up the Albanian words from the first group.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Presja nuk mund të jetë njëkohësisht ndarësi i listës dhe ndarësi dhjetor!");
}
