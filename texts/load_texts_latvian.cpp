/*
 * Fills the program's Latvian texts with one SARNEL_TEXT call per txt_ slot, grouped under the
 * same headings as the Korean loader. The function takes no arguments and returns nothing; its
 * only effect is what the macro does with each slot and literal. Unlike Korean, Latvian marks
 * plural and letter case, so several slot pairs that share a word in Korean differ here (txt_cuts
 * and txt_cut, txt_bars and txt_bar). Many long messages are split into adjacent string literals,
 * which the compiler joins into one. The space at the end of each piece is what keeps the words
 * apart.
 */
#include "texts/language_loaders.h"

// Latvian: every loaded slot except four groups the language has never carried: append to
// stock, contour, selection, default value, new, part number, redo, rename and space; the
// options of the drawing import with paste from clipboard and relative; the texts of
// parameterized products; the drawing-area message; and "Printing". Those keep the text of the
// language selected before. "Level", "Paste", "Start" and "Stop" stay English words.
void load_texts_latvian() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Leņķis");
    // Top and bottom are nouns, while left and right are adjective forms ending in -ā. Edits
    // should keep each side's existing form, since the composite texts are built from them.
    SARNEL_TEXT(txt_top, "Augša");
    SARNEL_TEXT(txt_left, "Kreisā");
    SARNEL_TEXT(txt_bottom, "Apakša");
    SARNEL_TEXT(txt_right, "Labā");
    SARNEL_TEXT(txt_edge_bands, "Maliņas");
    SARNEL_TEXT(txt_grinding, "Slīpēšana");
    SARNEL_TEXT(txt_trim, "Apgriešana");
    // Atgriezumi is repeated in txt_waste_2, and its stem recurs in the reused and disposed waste
    // texts, the minimal break size and the waste range. Renaming the term touches all of them.
    SARNEL_TEXT(txt_waste, "Atgriezumi");
    SARNEL_TEXT(txt_offset, "Nobīde");
    // The plural Griezumi differs from the singular Griezums in txt_cut, so these two slots are
    // not interchangeable here.
    SARNEL_TEXT(txt_cuts, "Griezumi");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Fails");
    SARNEL_TEXT(txt_exit, "Iziet");
    SARNEL_TEXT(txt_settings, "Iestatījumi");
    SARNEL_TEXT(txt_technical, "Tehniskie");
    SARNEL_TEXT(txt_linear, "Lineārie");
    SARNEL_TEXT(txt_general, "Vispārīgie");
    SARNEL_TEXT(txt_restore_default_settings, "Atjaunot noklusējuma iestatījumus");
    SARNEL_TEXT(txt_interface, "Saskarne");
    SARNEL_TEXT(txt_working_folder, "Darba mape");
    SARNEL_TEXT(txt_two_panels, "Divi paneļi");
    SARNEL_TEXT(txt_materials, "Materiāli");
    SARNEL_TEXT(txt_project, "Projekts");
    SARNEL_TEXT(txt_import, "Importēt");
    SARNEL_TEXT(txt_export_everything, "Eksportēt visu");
    SARNEL_TEXT(txt_export, "Eksportēt");
    SARNEL_TEXT(txt_about, "Par programmu");
    SARNEL_TEXT(txt_latest_solutions, "Pēdējie risinājumi");
    SARNEL_TEXT(txt_help, "Palīdzība");
    SARNEL_TEXT(txt_online_help, "Palīdzība tiešsaistē");
    SARNEL_TEXT(txt_service, "Serviss");
    SARNEL_TEXT(txt_load_everything, "Ielādēt visu");
    SARNEL_TEXT(txt_updates, "Atjauninājumi");
    // The caps slots are written directly in capitals, with Ļ as the upper-case ļ. Rewording
    // txt_pieces or txt_stock therefore needs a matching manual change here.
    SARNEL_TEXT(txt_pieces_caps, "DETAĻAS");
    SARNEL_TEXT(txt_stock_caps, "NOLIKTAVA");
    // txt_append and txt_append_2 are separate slots that both hold Pievienot, so both must be
    // edited to stay the same.
    SARNEL_TEXT(txt_append, "Pievienot");
    SARNEL_TEXT(txt_add_piece, "Pievienot detaļu");
    SARNEL_TEXT(txt_delete, "Dzēst");
    SARNEL_TEXT(txt_delete_selected_piece, "Dzēst atlasīto detaļu");
    SARNEL_TEXT(txt_open, "Atvērt");
    SARNEL_TEXT(txt_load_parts_hint, "Ielādēt esošās detaļas no faila.");
    SARNEL_TEXT(txt_load_append, "Ielādēt un pievienot");
    SARNEL_TEXT(txt_load_append_hint, "Ielādēt failu un pievienot tā datus pašreizējām detaļām.");
    SARNEL_TEXT(txt_append_2, "Pievienot");
    SARNEL_TEXT(txt_save, "Saglabāt");
    SARNEL_TEXT(txt_save_to_file, "Saglabāt failā");
    SARNEL_TEXT(txt_save_as, "Saglabāt kā");
    SARNEL_TEXT(txt_save_as_hint, "Saglabāt detaļas failā ar citu nosaukumu.");
    SARNEL_TEXT(txt_clear, "Notīrīt");
    SARNEL_TEXT(txt_new_parts_question, "Jaunas detaļas? Nesaglabātie dati tiks zaudēti!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Izņemt visas vienības no noliktavas.");
    SARNEL_TEXT(txt_print, "Drukāt");
    SARNEL_TEXT(txt_print_parts_hint, "Drukāt detaļu sarakstu.");
    SARNEL_TEXT(txt_print_stock_hint, "Drukāt noliktavas saturu.");
    SARNEL_TEXT(txt_sticker, "Uzlīme");
    SARNEL_TEXT(txt_adhesive_labels, "Līmējamās etiķetes");
    SARNEL_TEXT(txt_more, "Vairāk");
    SARNEL_TEXT(txt_group_identical_parts, "Grupēt vienādas detaļas");
    SARNEL_TEXT(txt_tools, "Rīki");
    SARNEL_TEXT(txt_find_optimal_size, "Atrast noliktavas stieņu optimālo garumu");
    SARNEL_TEXT(txt_history, "Vēsture");
    SARNEL_TEXT(txt_start_search, "Sākt meklēšanu");
    SARNEL_TEXT(txt_accept, "Pieņemt");
    SARNEL_TEXT(txt_undo_accept, "Atsaukt pieņemšanu");
    // The first piece ends with a space after tiks. Without it, the joined message would run tiks
    // and izņemtas together.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Pieņemt risinājumu. Atlikumi tiks pievienoti noliktavai, izmantotās vienības tiks "
                "izņemtas no saraksta.");
    SARNEL_TEXT(txt_export_to_dxf, "Eksportēt DXF formātā");
    SARNEL_TEXT(txt_tabular, "Tabula");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Dati");
    SARNEL_TEXT(txt_results, "Rezultāti");
    SARNEL_TEXT(txt_statistics, "Statistika");
    SARNEL_TEXT(txt_utilized_parts, "Izmantotās detaļas");
    SARNEL_TEXT(txt_utilized_bars, "Izmantotie stieņi");
    SARNEL_TEXT(txt_reused_waste, "Atkārtoti izmantotie atgriezumi");
    SARNEL_TEXT(txt_disposed_waste, "Izmestie atgriezumi");
    // Uses the plural materiālu veidi found again in txt_materials_types, so both places name
    // material types with one phrase.
    SARNEL_TEXT(txt_statistics_per_material, "Statistika pa materiālu veidiem");
    SARNEL_TEXT(txt_other_statistics_2, "Cita statistika");
    SARNEL_TEXT(txt_parameter, "Parametrs");
    SARNEL_TEXT(txt_value, "Vērtība");
    SARNEL_TEXT(txt_total_used_length, "Kopējais izmantotais garums");
    SARNEL_TEXT(txt_number_of_pieces, "Detaļu skaits");
    SARNEL_TEXT(txt_size_of_used_bars, "Izmantoto stieņu garums");
    // Plural Stieņi, set apart from the singular Stienis in txt_bar.
    SARNEL_TEXT(txt_bars, "Stieņi");
    SARNEL_TEXT(txt_running_time, "Darbības laiks");
    SARNEL_TEXT(txt_length, "Garums");
    SARNEL_TEXT(txt_quantity, "Daudzums");
    SARNEL_TEXT(txt_height, "Augstums");
    SARNEL_TEXT(txt_material, "Materiāls");
    // Apzīmējums names a label as a field; the adhesive labels and label margins use etiķetes
    // instead. The two words are not swapped between these slots.
    SARNEL_TEXT(txt_label, "Apzīmējums");
    SARNEL_TEXT(txt_customer, "Klients");
    SARNEL_TEXT(txt_price, "Cena");
    SARNEL_TEXT(txt_priority, "Prioritāte");
    SARNEL_TEXT(txt_image, "Attēls");
    SARNEL_TEXT(txt_mass, "Masa");
    SARNEL_TEXT(txt_area, "Laukums");
    SARNEL_TEXT(txt_pieces, "Detaļas");
    SARNEL_TEXT(txt_index, "Indekss");
    SARNEL_TEXT(txt_angles, "Leņķi");
    SARNEL_TEXT(txt_columns, "Kolonnas");
    SARNEL_TEXT(txt_visible_columns, "Redzamās kolonnas");
    SARNEL_TEXT(txt_sizes, "Izmēri");
    SARNEL_TEXT(txt_piece, "Detaļa");
    SARNEL_TEXT(txt_as_text, "Kā teksts");
    SARNEL_TEXT(txt_additional, "Papildus");
    SARNEL_TEXT(txt_customer_name, "Klienta nosaukums");
    SARNEL_TEXT(txt_fixed_height_drawing, "Zīmēt detaļas ar fiksētu augstumu.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Detaļas ir mainītas! Vai vēlaties saglabāt izmaiņas?");
    SARNEL_TEXT(txt_delete_all_data_question, "Dzēst visus datus?");
    SARNEL_TEXT(txt_delete_piece_question, "Vai vēlaties dzēst detaļu?");
    SARNEL_TEXT(txt_delete_inventory_question, "Vai vēlaties dzēst noliktavas saturu?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Detaļas ir mainītas. Vai vēlaties tās saglabāt?");
    // Three joined pieces. Each of the first two ends with a space, so the sentences stay apart
    // once the compiler concatenates them.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Visiem parametriem tiks atjaunotas noklusējuma vērtības. Visi jūsu iestatījumi tiks "
                "zaudēti. Vai tiešām vēlaties to darīt?");
    SARNEL_TEXT(txt_invalid_values_removed, "Dažas nederīgas vērtības tika noņemtas.");
    SARNEL_TEXT(txt_import_data, "Importēt datus");
    SARNEL_TEXT(txt_error, "Kļūda");
    SARNEL_TEXT(txt_stock, "Noliktava");
    SARNEL_TEXT(txt_latest_version_installed, "Jums jau ir instalēta jaunākā versija!");
    // The first piece ends with ar followed by a space, which separates it from pārlūkprogrammu in
    // the joined message.
    SARNEL_TEXT(txt_cannot_connect,
                "Nevar izveidot savienojumu ar internetu! Lūdzu, apmeklējiet mūsu vietni ar "
                "pārlūkprogrammu.");
    SARNEL_TEXT(txt_already_running,
                "Programma jau darbojas. Divas programmas instances nevar darboties vienlaikus!");
    // The space after the comma at the end of the first piece starts the second sentence correctly
    // after joining.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Vērtībai jābūt reālam skaitlim vai daļskaitlim. Ja vēlaties ievadīt reālu skaitli, "
                "mēģiniet komatu aizstāt ar punktu.");
    // lielākai vai vienādai ar nulli accepts zero, while txt_value_positive says lielākai par
    // nulli. So a 0 meets this wording but not that one.
    SARNEL_TEXT(txt_value_not_negative, "Vērtībai jābūt lielākai vai vienādai ar nulli");
    SARNEL_TEXT(txt_invalid_number, "Nederīgs skaitlis");
    SARNEL_TEXT(txt_number_too_big_short, "Skaitlis ir pārāk liels!");
    SARNEL_TEXT(txt_enter_one_piece, "Jāievada vismaz viena detaļa.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Ne visas detaļas ir optimizētas. Dažu detaļu materiāli noliktavā nav atrodami!");
    SARNEL_TEXT(txt_data_empty, "Dati nevar būt tukši!");
    // The message states the rule it reports: any angle other than 90 grādi needs a height above
    // 0.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Ja leņķi atšķiras no 90 grādiem, augstumam jābūt lielākam par 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Nederīga detaļa! Leņķi ir pārāk mazi vai pārāk lieli, vai arī augstums ir pārāk mazs.");
    // Each of the first two pieces ends with a space (after var, then after materiālu). Removing
    // either would merge two words in the joined text.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Optimizācija netika veikta! Detaļu un noliktavas tabulu materiāli nesakrīt! Detaļu var "
                "griezt tikai no noliktavas materiāla ar tādu pašu nosaukumu. Mainiet materiālu "
                "nosaukumus attiecīgajās kolonnās!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Ne visas detaļas ir optimizētas. Dažus tehniskos iestatījumus nevar izpildīt!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Nevar jaukt daļskaitļu vērtības ar reāliem skaitļiem!");
    // The literal stops at the preposition līdz with no value, trailing space or period.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Daļskaitļu vērtības jānoapaļo līdz");
    SARNEL_TEXT(txt_parameter_is_real, "Kāds optimizācijas parametrs ir reāls skaitlis.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Kāds optimizācijas parametrs ir daļskaitlis.");
    SARNEL_TEXT(txt_row, "Rinda");
    SARNEL_TEXT(txt_extra_components_of_parts, "Detaļām piesaistītie papildu komponenti");
    SARNEL_TEXT(txt_extra_components, "Papildu komponenti");
    SARNEL_TEXT(txt_cut_thickness, "Griezuma platums");
    SARNEL_TEXT(txt_maximal_cut_length, "Maksimālais griezuma garums");
    // Latvian wording for the minimal break size. The Korean loader uses 최소 잔재 폭 for the same
    // slot.
    SARNEL_TEXT(txt_minimal_break_size, "Mazākā atgriezuma josla");
    SARNEL_TEXT(txt_minimal_useful_size, "Mazākais izmantojamais garums");
    SARNEL_TEXT(txt_tolerance_height, "Augstuma pielaide");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Maliņu pielaide");
    SARNEL_TEXT(txt_waste_range, "Atgriezumu diapazons");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Stienis");
    SARNEL_TEXT(txt_sheet, "Plāksne");
    SARNEL_TEXT(txt_waste_2, "Atgriezumi");
    SARNEL_TEXT(txt_width, "Platums");
    SARNEL_TEXT(txt_cannot_save_file, "Nevar saglabāt failu");
    SARNEL_TEXT(txt_file_exists_replace, "Fails jau pastāv. Vai vēlaties to aizstāt?");
    // The office suite's name stays in its usual Latin spelling inside the Latvian sentence.
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office jūsu datorā nav instalēts vai ir instalēta nepareiza versija!");
    // The trailing space after patiesajā separates it from lielumā once the two pieces are joined.
    SARNEL_TEXT(txt_angles_not_true,
                "Tā kā tika noteikta zīmēšana ar fiksētu augstumu, daži leņķi nav attēloti to patiesajā "
                "lielumā!");
    SARNEL_TEXT(txt_name, "Nosaukums");
    SARNEL_TEXT(txt_rotation, "Pagrieziens");
    SARNEL_TEXT(txt_utilization_of_parts, "Detaļu izmantojums");
    SARNEL_TEXT(txt_color, "Krāsa");
    SARNEL_TEXT(txt_mirror, "Spoguļattēls");
    SARNEL_TEXT(txt_texture, "Tekstūra");
    SARNEL_TEXT(txt_shape, "Forma");
    SARNEL_TEXT(txt_rotation_step, "Pagrieziena solis");
    SARNEL_TEXT(txt_enabled, "Aktīvs");
    SARNEL_TEXT(txt_rotated, "Pagriezts");
    SARNEL_TEXT(txt_total_utilized_length, "Kopā izmantotais garums");
    SARNEL_TEXT(txt_utilized_stock, "Izmantotā noliktava");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Atcelt");
    SARNEL_TEXT(txt_company_name, "Uzņēmuma nosaukums");
    SARNEL_TEXT(txt_font_size, "Fonta lielums");
    SARNEL_TEXT(txt_labels, "Apzīmējumi");
    SARNEL_TEXT(txt_other_statistics, "Cita statistika");
    SARNEL_TEXT(txt_piece_size, "Detaļas izmērs");
    SARNEL_TEXT(txt_preview, "Priekšskatījums");
    SARNEL_TEXT(txt_rows, "Rindas");
    SARNEL_TEXT(txt_customer_name_hint, "Jūsu klienta nosaukums");
    SARNEL_TEXT(txt_value_positive, "Vērtībai jābūt lielākai par nulli");
    // The first piece ends with a space after otrādi followed by a period, which starts the
    // request to fix the value as its own sentence.
    SARNEL_TEXT(txt_real_number_required,
                "Vērtībai jābūt reālam skaitlim. Iespējams, punkta vietā izmantots komats vai otrādi. "
                "Lūdzu, izlabojiet to!");
    SARNEL_TEXT(txt_what_should_i_print, "Ko drukāt");
    SARNEL_TEXT(txt_your_company, "Jūsu uzņēmums");
    SARNEL_TEXT(txt_margins_paper, "Papīra malas");
    SARNEL_TEXT(txt_margins_label, "Etiķetes malas");
    SARNEL_TEXT(txt_current_date, "Pašreizējais datums");
    SARNEL_TEXT(txt_export_options, "Eksporta opcijas");
    SARNEL_TEXT(txt_layer_name, "Slāņa nosaukums");
    SARNEL_TEXT(txt_measurement_unit, "Mērvienība");
    SARNEL_TEXT(txt_text, "Teksts");
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Saskarnes iestatījumi");
    SARNEL_TEXT(txt_others, "Citi");
    SARNEL_TEXT(txt_group_parts_when_loading, "Grupēt detaļas, ielādējot no faila");
    SARNEL_TEXT(txt_decimal_digits, "Ciparu skaits aiz decimālatdalītāja");
    SARNEL_TEXT(txt_percentages, "Procenti");
    SARNEL_TEXT(txt_drawing, "Zīmējums");
    SARNEL_TEXT(txt_tables, "Tabulas");
    SARNEL_TEXT(txt_address, "Adrese");
    SARNEL_TEXT(txt_city, "Pilsēta");
    SARNEL_TEXT(txt_email, "E-pasts");
    SARNEL_TEXT(txt_phone, "Tālrunis");
    SARNEL_TEXT(txt_browse, "Pārlūkot");
    SARNEL_TEXT(txt_technical_settings, "Tehniskie iestatījumi");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Maksimālais detaļu skaits stienī");
    // These two are unfinished sentences ending in ar, not noun phrases as in Korean. The text
    // reads as a sentence only when something follows it.
    SARNEL_TEXT(txt_waste_at_least, "Atgriezumiem jābūt lielākiem vai vienādiem ar");
    SARNEL_TEXT(txt_waste_at_most, "Atgriezumiem jābūt mazākiem vai vienādiem ar");
    SARNEL_TEXT(txt_what_to_minimize, "Ko samazināt?");
    SARNEL_TEXT(txt_optimization, "Optimizācija");
    SARNEL_TEXT(txt_weakest_optimization, "Vājākā optimizācija");
    SARNEL_TEXT(txt_short_running_time, "Īss darbības laiks");
    SARNEL_TEXT(txt_strong_optimization, "Spēcīga optimizācija");
    SARNEL_TEXT(txt_longer_running_time, "Ilgāks darbības laiks");
    SARNEL_TEXT(txt_precision, "Precizitāte");
    SARNEL_TEXT(txt_price_per_bar, "Cena par stieni");
    SARNEL_TEXT(txt_price_per_unit, "Cena par vienību");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Ražotājs");
    // The place and maker names stay unchanged inside the Latvian sentence.
    SARNEL_TEXT(txt_made_in, "Ar mīlestību radīts pilsētā Aldenford (Westmark), no kurienes nāk Velmora.");
    SARNEL_TEXT(txt_options, "Opcijas");
    SARNEL_TEXT(txt_comment, "Komentārs");
    SARNEL_TEXT(txt_current_version, "Pašreizējā versija");
    SARNEL_TEXT(txt_new_version, "Jaunā versija");
    SARNEL_TEXT(txt_download, "Lejupielādēt");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Atrast optimālo izmēru stieņiem un plāksnēm.");
    // Min and Maks are abbreviations without a closing period, used as short range labels next to
    // txt_step.
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Maks");
    SARNEL_TEXT(txt_step, "Solis");
    SARNEL_TEXT(txt_append_selected_size, "Pievienot izvēlēto garumu noliktavai");
    SARNEL_TEXT(txt_incorrect_value, "Nepareiza vērtība");
    // The longer form of txt_number_too_big_short, naming too many digits after the decimal point
    // as a second cause.
    SARNEL_TEXT(txt_number_too_big, "Skaitlis ir pārāk liels vai tam ir pārāk daudz ciparu aiz komata!");
    SARNEL_TEXT(txt_job_too_large,
                "Darbs ir pārāk liels: vienam materiālam ir vairāk detaļu, nekā var optimizēt vienā reizē.");
    SARNEL_TEXT(txt_restore, "Atjaunot");
    // The pattern G/M/D-S:M:S uses M twice, first for the month and then for minutes. Only the
    // position tells them apart.
    SARNEL_TEXT(txt_creation_date, "Izveides datums (G/M/D-S:M:S)");
    SARNEL_TEXT(txt_materials_types, "Materiālu veidi");
    SARNEL_TEXT(txt_duplicated_values, "Dublētas vērtības");
    // Unlike the Korean text for this slot, it starts in lower case and has no subject of its own.
    SARNEL_TEXT(txt_cannot_be_empty, "nevar būt tukšs!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Šo darbību nevar atsaukt.");
    SARNEL_TEXT(txt_error_loading_file, "Kļūda, ielādējot failu.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "Atkārtot pēdējo darbību");
    SARNEL_TEXT(txt_paste, "Paste");
    SARNEL_TEXT(txt_close, "Aizvērt");
    SARNEL_TEXT(txt_delete_picture_question, "Vai vēlaties dzēst attēlu?");
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    SARNEL_TEXT(txt_number, "Numurs");
    SARNEL_TEXT(txt_cut, "Griezums");
    SARNEL_TEXT(txt_cell, "Šūna");
    SARNEL_TEXT(txt_reused, "Atkārtoti izmantots");
    SARNEL_TEXT(txt_number_of_images, "Attēlu skaits");
    SARNEL_TEXT(txt_as_it_is, "Kā ir");
    // Names both separator roles the comma cannot hold at once, which matches the comma and dot
    // advice in the real-number messages above.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Komats nevar vienlaikus būt gan saraksta atdalītājs, gan decimālatdalītājs!");
}
