/*
 * Assigns Estonian wording to the program's named text slots, one SARNEL_TEXT call per slot, with
 * the calls grouped under headings naming the window or feature that reads them. The function
 * takes no arguments, has no branches and returns nothing, so everything it does comes from those
 * calls running top to bottom. A slot that no call here names receives no text from this function.
 * Messages too long for one source line are written as adjacent string literals, which the
 * compiler joins into a single literal before the macro receives it.
 */
#include "texts/language_loaders.h"

// Estonian: every loaded slot except the three texts the language has never carried
// (append to stock, contour, selection); those keep the text of the language selected before.
void load_texts_estonian() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Nurk");
    // Ülemine starts with a non-ASCII letter. The bytes this literal produces, like every literal
    // here with ä, õ, ö or ü, depend on the encoding the source is saved in and on the compiler's
    // execution character set. Saving the file in another encoding therefore changes the stored
    // text even when it looks the same in an editor. In UTF-8, for example, the txt_waste text
    // Jääk is 4 letters but 6 bytes, because each ä takes two.
    SARNEL_TEXT(txt_top, "Ülemine");
    SARNEL_TEXT(txt_left, "Vasak");
    SARNEL_TEXT(txt_bottom, "Alumine");
    SARNEL_TEXT(txt_right, "Parem");
    SARNEL_TEXT(txt_edge_bands, "Servaribad");
    SARNEL_TEXT(txt_grinding, "Lihvimine");
    SARNEL_TEXT(txt_trim, "Kärpimine");
    SARNEL_TEXT(txt_waste, "Jääk");
    SARNEL_TEXT(txt_offset, "Nihe");
    SARNEL_TEXT(txt_cuts, "Lõiked");
    SARNEL_TEXT(txt_relative, "Suhteline");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Fail");
    SARNEL_TEXT(txt_exit, "Välju");
    SARNEL_TEXT(txt_settings, "Seaded");
    SARNEL_TEXT(txt_technical, "Tehnilised");
    SARNEL_TEXT(txt_linear, "Lineaarne");
    SARNEL_TEXT(txt_general, "Üldised");
    SARNEL_TEXT(txt_restore_default_settings, "Taasta vaikeseaded");
    SARNEL_TEXT(txt_interface, "Kasutajaliides");
    SARNEL_TEXT(txt_working_folder, "Töökaust");
    SARNEL_TEXT(txt_two_panels, "Kaks paneeli");
    SARNEL_TEXT(txt_materials, "Materjalid");
    SARNEL_TEXT(txt_project, "Projekt");
    SARNEL_TEXT(txt_import, "Impordi");
    SARNEL_TEXT(txt_export_everything, "Ekspordi kõik");
    SARNEL_TEXT(txt_export, "Ekspordi");
    SARNEL_TEXT(txt_about, "Teave");
    SARNEL_TEXT(txt_latest_solutions, "Viimased lahendused");
    SARNEL_TEXT(txt_help, "Abi");
    SARNEL_TEXT(txt_online_help, "Veebiabi");
    SARNEL_TEXT(txt_service, "Hooldus");
    SARNEL_TEXT(txt_load_everything, "Laadi kõik");
    SARNEL_TEXT(txt_updates, "Uuendused");
    // DETAILID is stored already in capitals; it is not derived from txt_pieces (Detailid). The
    // two are separate slots, so rewording one leaves the other as it was. The same holds for LADU
    // and txt_stock.
    SARNEL_TEXT(txt_pieces_caps, "DETAILID");
    SARNEL_TEXT(txt_stock_caps, "LADU");
    SARNEL_TEXT(txt_append, "Lisa");
    SARNEL_TEXT(txt_add_piece, "Lisa detail");
    SARNEL_TEXT(txt_delete, "Kustuta");
    SARNEL_TEXT(txt_delete_selected_piece, "Kustuta valitud detail");
    SARNEL_TEXT(txt_open, "Ava");
    SARNEL_TEXT(txt_load_parts_hint, "Laadi olemasolevad detailid failist.");
    SARNEL_TEXT(txt_load_append, "Laadi ja lisa");
    SARNEL_TEXT(txt_load_append_hint, "Laadi fail ja lisa selle andmed praegustele detailidele.");
    // txt_append_2 holds the same word as txt_append but is a slot of its own. Editing either
    // literal changes only that slot, so a change meant for both has to be made in both calls. The
    // pairs txt_waste/txt_waste_2 and txt_other_statistics/txt_other_statistics_2 behave the same
    // way.
    SARNEL_TEXT(txt_append_2, "Lisa");
    SARNEL_TEXT(txt_save, "Salvesta");
    SARNEL_TEXT(txt_save_to_file, "Salvesta faili");
    SARNEL_TEXT(txt_save_as, "Salvesta nimega");
    SARNEL_TEXT(txt_save_as_hint, "Salvesta detailid teise nimega faili.");
    SARNEL_TEXT(txt_clear, "Tühjenda");
    SARNEL_TEXT(txt_new_parts_question, "Uued detailid? Salvestamata andmed lähevad kaotsi!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Eemalda laost kõik tükid.");
    SARNEL_TEXT(txt_print, "Prindi");
    SARNEL_TEXT(txt_print_parts_hint, "Prindi detailide loend.");
    SARNEL_TEXT(txt_print_stock_hint, "Prindi lao sisu.");
    SARNEL_TEXT(txt_sticker, "Kleebis");
    SARNEL_TEXT(txt_adhesive_labels, "Kleebised");
    SARNEL_TEXT(txt_more, "Veel");
    SARNEL_TEXT(txt_group_identical_parts, "Rühmita ühesugused detailid");
    SARNEL_TEXT(txt_tools, "Tööriistad");
    // The menu text speaks only of stock bars and their length. Its hint,
    // txt_find_optimal_size_hint in the secondary-window block, speaks of both bars and sheets.
    // Each literal is set on its own, so rewording one does not carry over to the other.
    SARNEL_TEXT(txt_find_optimal_size, "Leia laovarraste optimaalne pikkus");
    SARNEL_TEXT(txt_history, "Ajalugu");
    SARNEL_TEXT(txt_start_search, "Alusta otsingut");
    SARNEL_TEXT(txt_accept, "Kinnita");
    SARNEL_TEXT(txt_undo_accept, "Tühista kinnitus");
    SARNEL_TEXT(txt_accept_solution_hint,
                "Kinnita lahendus. Jäägid lisatakse lattu. Kasutatud tükid eemaldatakse loendist.");
    SARNEL_TEXT(txt_export_to_dxf, "Ekspordi DXF-vormingusse");
    SARNEL_TEXT(txt_tabular, "Tabel");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Andmed");
    SARNEL_TEXT(txt_results, "Tulemused");
    SARNEL_TEXT(txt_statistics, "Statistika");
    SARNEL_TEXT(txt_utilized_parts, "Kasutatud detailid");
    SARNEL_TEXT(txt_utilized_bars, "Kasutatud vardad");
    SARNEL_TEXT(txt_reused_waste, "Taaskasutatud jääk");
    SARNEL_TEXT(txt_disposed_waste, "Äravisatud jääk");
    SARNEL_TEXT(txt_statistics_per_material, "Statistika materjali liikide kaupa");
    SARNEL_TEXT(txt_other_statistics_2, "Muu statistika");
    SARNEL_TEXT(txt_parameter, "Parameeter");
    SARNEL_TEXT(txt_value, "Väärtus");
    SARNEL_TEXT(txt_total_used_length, "Kasutatud kogupikkus");
    SARNEL_TEXT(txt_number_of_pieces, "Detailide arv");
    SARNEL_TEXT(txt_size_of_used_bars, "Kasutatud varraste pikkus");
    SARNEL_TEXT(txt_bars, "Vardad");
    SARNEL_TEXT(txt_running_time, "Arvutusaeg");
    SARNEL_TEXT(txt_length, "Pikkus");
    SARNEL_TEXT(txt_quantity, "Kogus");
    SARNEL_TEXT(txt_height, "Kõrgus");
    SARNEL_TEXT(txt_material, "Materjal");
    // txt_label uses Tähis (a marking), while txt_sticker uses Kleebis (a sticker). The plurals
    // txt_labels and txt_adhesive_labels follow those two words in separate slots, so changing
    // either term means editing both the singular and the plural call.
    SARNEL_TEXT(txt_label, "Tähis");
    SARNEL_TEXT(txt_customer, "Klient");
    SARNEL_TEXT(txt_price, "Hind");
    SARNEL_TEXT(txt_priority, "Prioriteet");
    SARNEL_TEXT(txt_image, "Pilt");
    SARNEL_TEXT(txt_mass, "Mass");
    SARNEL_TEXT(txt_area, "Pindala");
    SARNEL_TEXT(txt_pieces, "Detailid");
    SARNEL_TEXT(txt_index, "Indeks");
    SARNEL_TEXT(txt_angles, "Nurgad");
    SARNEL_TEXT(txt_columns, "Veerud");
    SARNEL_TEXT(txt_visible_columns, "Nähtavad veerud");
    SARNEL_TEXT(txt_sizes, "Mõõdud");
    SARNEL_TEXT(txt_piece, "Detail");
    SARNEL_TEXT(txt_as_text, "Tekstina");
    SARNEL_TEXT(txt_additional, "Lisavalikud");
    SARNEL_TEXT(txt_customer_name, "Kliendi nimi");
    SARNEL_TEXT(txt_fixed_height_drawing, "Joonista detailid fikseeritud kõrgusega.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Detaile on muudetud! Kas soovite muudatused salvestada?");
    SARNEL_TEXT(txt_delete_all_data_question, "Kas kustutada kõik andmed?");
    SARNEL_TEXT(txt_delete_piece_question, "Kas soovite detaili kustutada?");
    SARNEL_TEXT(txt_delete_inventory_question, "Kas soovite laoseisu kustutada?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Detaile on muudetud. Kas soovite need salvestada?");
    // The earlier piece ends in "Kas olete " with the space kept at its end. Adjacent literals are
    // joined with nothing between them, so without that trailing space the result would read "Kas
    // oletekindel". Every split message in this function keeps its separating space at the end of
    // the earlier piece in the same way.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Kõik parameetrid taastatakse vaikeväärtustele. Kõik teie seaded lähevad kaotsi. Kas olete "
                "kindel, et soovite seda teha?");
    SARNEL_TEXT(txt_invalid_values_removed, "Mõned vigased väärtused eemaldati.");
    SARNEL_TEXT(txt_import_data, "Impordi andmed");
    SARNEL_TEXT(txt_error, "Viga");
    SARNEL_TEXT(txt_stock, "Ladu");
    SARNEL_TEXT(txt_latest_version_installed, "Teil on juba uusim versioon paigaldatud!");
    SARNEL_TEXT(txt_cannot_connect,
                "Internetiga ei saa ühendust! Palun külastage meie veebisaiti brauseris.");
    SARNEL_TEXT(txt_already_running,
                "Programm juba töötab. Programmi kaks eksemplari ei saa korraga töötada!");
    // The advice to swap a comma for a point is fixed text inside the literal. It does not adapt
    // to whatever decimal separator is in effect when the message is shown.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Väärtus peab olema reaalarv või murdarv. Kui soovite sisestada reaalarvu, proovige koma "
                "asendada punktiga.");
    // This message and txt_value_positive end without a full stop, unlike most full sentences
    // here. Anything shown after them is decided where the slot is read, not by this function.
    SARNEL_TEXT(txt_value_not_negative, "Väärtus peab olema suurem kui null või sellega võrdne");
    SARNEL_TEXT(txt_invalid_number, "Vigane arv");
    SARNEL_TEXT(txt_number_too_big_short, "Arv on liiga suur!");
    SARNEL_TEXT(txt_enter_one_piece, "Peate sisestama vähemalt ühe detaili.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Kõiki detaile ei optimeeritud. Mõne detaili materjali laost ei leitud!");
    SARNEL_TEXT(txt_data_empty, "Andmed ei tohi olla tühjad!");
    // The numbers 90 and 0 are plain characters inside the literal, not values taken from the
    // program's checks. If those limits change, this text has to be edited by hand to match.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Kui nurgad erinevad 90 kraadist, peab kõrgus olema suurem kui 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Vigane detail! Nurgad on liiga väikesed või liiga suured või on kõrgus liiga väike.");
    SARNEL_TEXT(txt_materials_do_not_match,
                "Optimeerimist ei tehtud! Detailide ja lao tabelite materjalid ei ühti! Detaili saab "
                "lõigata ainult laos olevast samanimelisest materjalist. Muutke materjalide nimesid "
                "vastavates veergudes!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Kõiki detaile ei optimeeritud. Mõnda tehnilist seadet ei saa täita!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Murdarve ja reaalarve ei saa segamini kasutada!");
    // The literal ends on täpsusega ("to a precision of") with no value and no full stop, so on
    // its own it is an unfinished sentence. Any precision shown with it has to come from outside
    // this string.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Murdarvud tuleb ümardada täpsusega");
    SARNEL_TEXT(txt_parameter_is_real, "Üks optimeerimisparameeter on reaalarv.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Üks optimeerimisparameeter on murdarv.");
    SARNEL_TEXT(txt_row, "Rida");
    SARNEL_TEXT(txt_extra_components_of_parts, "Detailidega seotud lisakomponendid");
    SARNEL_TEXT(txt_extra_components, "Lisakomponendid");
    SARNEL_TEXT(txt_cut_thickness, "Lõikelaius");
    SARNEL_TEXT(txt_maximal_cut_length, "Suurim lõikepikkus");
    SARNEL_TEXT(txt_minimal_break_size, "Vähim jääkriba");
    SARNEL_TEXT(txt_minimal_useful_size, "Vähim kasutatav pikkus");
    SARNEL_TEXT(txt_tolerance_height, "Kõrguse tolerants");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Servaribade tolerants");
    SARNEL_TEXT(txt_waste_range, "Jäägi vahemik");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Varras");
    SARNEL_TEXT(txt_sheet, "Plaat");
    SARNEL_TEXT(txt_waste_2, "Jääk");
    SARNEL_TEXT(txt_width, "Laius");
    SARNEL_TEXT(txt_cannot_save_file, "Faili ei saa salvestada");
    SARNEL_TEXT(txt_file_exists_replace, "Fail on juba olemas. Kas soovite selle asendada?");
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office ei ole teie arvutisse paigaldatud või on paigaldatud vale versioon!");
    SARNEL_TEXT(txt_angles_not_true,
                "Kuna fikseeritud kõrgusega joonistamine on sunnitud, ei ole mõned nurgad joonistatud "
                "tegeliku suurusega!");
    SARNEL_TEXT(txt_name, "Nimi");
    SARNEL_TEXT(txt_rotation, "Pööre");
    SARNEL_TEXT(txt_utilization_of_parts, "Detailide kasutusmäär");
    SARNEL_TEXT(txt_color, "Värv");
    SARNEL_TEXT(txt_mirror, "Peegeldus");
    SARNEL_TEXT(txt_texture, "Tekstuur");
    SARNEL_TEXT(txt_shape, "Kuju");
    SARNEL_TEXT(txt_rotation_step, "Pöördesamm");
    SARNEL_TEXT(txt_enabled, "Lubatud");
    SARNEL_TEXT(txt_rotated, "Pööratud");
    SARNEL_TEXT(txt_total_utilized_length, "Ärakasutatud kogupikkus");
    SARNEL_TEXT(txt_utilized_stock, "Kasutatud laovaru");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Loobu");
    SARNEL_TEXT(txt_company_name, "Ettevõtte nimi");
    SARNEL_TEXT(txt_font_size, "Fondi suurus");
    SARNEL_TEXT(txt_labels, "Tähised");
    SARNEL_TEXT(txt_other_statistics, "Muu statistika");
    SARNEL_TEXT(txt_piece_size, "Detaili mõõdud");
    SARNEL_TEXT(txt_preview, "Eelvaade");
    SARNEL_TEXT(txt_rows, "Read");
    SARNEL_TEXT(txt_customer_name_hint, "Teie kliendi nimi");
    SARNEL_TEXT(txt_value_positive, "Väärtus peab olema suurem kui null");
    SARNEL_TEXT(txt_real_number_required,
                "Väärtus peab olema reaalarv. Võib-olla kasutasite punkti asemel koma või vastupidi. Palun "
                "parandage!");
    SARNEL_TEXT(txt_what_should_i_print, "Mida printida");
    SARNEL_TEXT(txt_your_company, "Teie ettevõte");
    SARNEL_TEXT(txt_margins_paper, "Paberi veerised");
    SARNEL_TEXT(txt_margins_label, "Kleebise veerised");
    SARNEL_TEXT(txt_current_date, "Tänane kuupäev");
    SARNEL_TEXT(txt_export_options, "Ekspordi valikud");
    SARNEL_TEXT(txt_layer_name, "Kihi nimi");
    SARNEL_TEXT(txt_measurement_unit, "Mõõtühik");
    SARNEL_TEXT(txt_text, "Tekst");
    SARNEL_TEXT(txt_info, "Infotekst");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Kasutajaliidese seaded");
    SARNEL_TEXT(txt_others, "Muu");
    SARNEL_TEXT(txt_group_parts_when_loading, "Rühmita detailid failist laadimisel");
    // This caption names the count of digits shown after the decimal separator. It only labels
    // that setting and does not limit the count itself.
    SARNEL_TEXT(txt_decimal_digits, "Kümnendkohtade arv pärast kümnenderaldajat");
    SARNEL_TEXT(txt_percentages, "Protsendid");
    SARNEL_TEXT(txt_drawing, "Joonis");
    SARNEL_TEXT(txt_tables, "Tabelid");
    SARNEL_TEXT(txt_address, "Aadress");
    SARNEL_TEXT(txt_city, "Linn");
    SARNEL_TEXT(txt_email, "E-post");
    SARNEL_TEXT(txt_phone, "Telefon");
    SARNEL_TEXT(txt_browse, "Sirvi");
    SARNEL_TEXT(txt_technical_settings, "Tehnilised seaded");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Detailide suurim arv varda kohta");
    SARNEL_TEXT(txt_waste_at_least, "Jääk peab olema vähemalt");
    SARNEL_TEXT(txt_waste_at_most, "Jääk peab olema kõige rohkem");
    SARNEL_TEXT(txt_what_to_minimize, "Mida minimeerida?");
    SARNEL_TEXT(txt_optimization, "Optimeerimine");
    SARNEL_TEXT(txt_weakest_optimization, "Kõige nõrgem optimeerimine");
    SARNEL_TEXT(txt_short_running_time, "Lühike arvutusaeg");
    SARNEL_TEXT(txt_strong_optimization, "Tugev optimeerimine");
    SARNEL_TEXT(txt_longer_running_time, "Pikem arvutusaeg");
    SARNEL_TEXT(txt_precision, "Täpsus");
    SARNEL_TEXT(txt_price_per_bar, "Hind varda kohta");
    SARNEL_TEXT(txt_price_per_unit, "Ühiku hind");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Tootja");
    SARNEL_TEXT(txt_made_in, "Armastusega valmistatud Velmora kodulinnas Aldenfordis, Westmarkis.");
    SARNEL_TEXT(txt_options, "Valikud");
    SARNEL_TEXT(txt_comment, "Kommentaar");
    SARNEL_TEXT(txt_current_version, "Praegune versioon");
    SARNEL_TEXT(txt_new_version, "Uus versioon");
    SARNEL_TEXT(txt_download, "Laadi alla");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Leia varraste ja plaatide optimaalne suurus.");
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Max");
    SARNEL_TEXT(txt_step, "Samm");
    SARNEL_TEXT(txt_append_selected_size, "Lisa valitud pikkus lattu");
    SARNEL_TEXT(txt_incorrect_value, "Vale väärtus");
    // This is the long form of txt_number_too_big_short and adds the case of too many digits after
    // the decimal separator. The two literals are written out separately; neither is cut from or
    // built on the other.
    SARNEL_TEXT(txt_number_too_big,
                "Arv on liiga suur või sellel on liiga palju kohti pärast kümnenderaldajat!");
    SARNEL_TEXT(txt_job_too_large,
                "Töö on liiga suur: ühel materjalil on rohkem detaile, kui korraga optimeerida saab.");
    SARNEL_TEXT(txt_restore, "Taasta");
    // The parenthesis lists the date fields with Estonian initials in the order A/K/P-t:m:s: year,
    // month and day, then hour, minute and second. The text only describes that order, and no date
    // format is set here.
    SARNEL_TEXT(txt_creation_date, "Loomise kuupäev (A/K/P-t:m:s)");
    SARNEL_TEXT(txt_materials_types, "Materjalide liigid");
    SARNEL_TEXT(txt_duplicated_values, "Korduvad väärtused");
    // The text starts in lower case and has no subject, so it reads as the tail of a sentence
    // rather than a complete one. A capital letter at its start would appear in mid-sentence
    // wherever it follows other words.
    SARNEL_TEXT(txt_cannot_be_empty, "ei tohi olla tühi!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Seda toimingut ei saa tagasi võtta.");
    SARNEL_TEXT(txt_error_loading_file, "Viga faili laadimisel.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Vaikeväärtus");
    SARNEL_TEXT(txt_new, "Uus");
    SARNEL_TEXT(txt_part_number, "Detaili number");
    SARNEL_TEXT(txt_redo, "Tee uuesti");
    SARNEL_TEXT(txt_redo_last_operation, "Tee viimane toiming uuesti");
    SARNEL_TEXT(txt_rename, "Nimeta ümber");
    SARNEL_TEXT(txt_space, "Vahe");
    SARNEL_TEXT(txt_centering, "Tsentreerimine");
    SARNEL_TEXT(txt_entities_from_all_layers, "Arvesta kõigi kihtide objekte");
    SARNEL_TEXT(txt_cuts_may_overlap, "Lõiked võivad kattuda");
    // The digit 2 is written into the text itself, not filled in from a count.
    SARNEL_TEXT(txt_max_distance_connected_segments, "Suurim kaugus 2 ühendatud lõigu vahel");
    SARNEL_TEXT(txt_paste_from_clipboard, "Kleebi lõikelaualt");
    SARNEL_TEXT(txt_paste, "Kleebi");
    SARNEL_TEXT(txt_resolution, "Eraldusvõime");
    SARNEL_TEXT(txt_starting_corner, "Alguse nurk");
    SARNEL_TEXT(txt_starting_direction, "Alguse suund");
    SARNEL_TEXT(txt_parameters, "Parameetrid");
    SARNEL_TEXT(txt_enter_parameter_name, "Sisestage parameetri nimi");
    SARNEL_TEXT(txt_defined_product, "Määratud toode");
    SARNEL_TEXT(txt_computed_product, "Arvutatud toode");
    SARNEL_TEXT(txt_parameter_already_defined, "Parameeter on juba määratud!");
    SARNEL_TEXT(txt_error_parsing_expression, "Viga avaldise parsimisel");
    SARNEL_TEXT(txt_error_evaluating_expression, "Viga avaldise arvutamisel");
    SARNEL_TEXT(txt_parameterized_products, "Parameetrilised tooted");
    SARNEL_TEXT(txt_simple_products, "Lihtsad tooted");
    SARNEL_TEXT(txt_new_parameter, "Uus parameeter");
    SARNEL_TEXT(txt_drawing_area_too_small, "Joonistusala on liiga väike või päises on liiga palju ridu!");
    SARNEL_TEXT(txt_printing, "Printimine");
    SARNEL_TEXT(txt_close, "Sulge");
    SARNEL_TEXT(txt_delete_picture_question, "Kas soovite pildi kustutada?");
    SARNEL_TEXT(txt_level, "Tase");
    SARNEL_TEXT(txt_start, "Alusta");
    SARNEL_TEXT(txt_stop, "Peata");
    SARNEL_TEXT(txt_number, "Number");
    SARNEL_TEXT(txt_cut, "Lõige");
    SARNEL_TEXT(txt_cell, "Lahter");
    SARNEL_TEXT(txt_reused, "Taaskasutatud");
    SARNEL_TEXT(txt_number_of_images, "Piltide arv");
    SARNEL_TEXT(txt_as_it_is, "Nii nagu on");
    // The word koma names the comma character directly in fixed text. The message reads the same
    // whichever list and decimal separators the user has chosen.
    SARNEL_TEXT(txt_comma_is_both_separators, "Koma ei saa olla korraga loendi eraldaja ja kümnenderaldaja!");
}
