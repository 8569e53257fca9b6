/*
 * Fills the Lithuanian text slots by calling SARNEL_TEXT once per slot, each call pairing a slot
 * name with a fixed Lithuanian literal. The function takes no arguments, returns nothing and has
 * no branches, so every call runs in the written order each time it is invoked. The groups follow
 * the windows and features that read the texts, so a new slot belongs in the group of the window
 * that shows it. Several slots share the same literal, yet each is written on its own, so editing
 * one never changes another.
 */
#include "texts/language_loaders.h"

// Lithuanian: every loaded slot except four groups the language has never carried: append to
// stock, contour, selection, default value, new, part number, redo, rename and space; the
// options of the drawing import with paste from clipboard and relative; the texts of
// parameterized products; and the drawing-area message. Those keep the text of the language
// selected before. "Level", "Paste", "Start" and "Stop" stay English words.
void load_texts_lithuanian() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Kampas");
    // Top, left, bottom and right are four separate slots holding bare capitalised nouns with no
    // punctuation, so any text built around one of them has to supply its own separators and case.
    SARNEL_TEXT(txt_top, "Viršus");
    SARNEL_TEXT(txt_left, "Kairė");
    SARNEL_TEXT(txt_bottom, "Apačia");
    SARNEL_TEXT(txt_right, "Dešinė");
    SARNEL_TEXT(txt_edge_bands, "Kraštų juostos");
    SARNEL_TEXT(txt_grinding, "Šlifavimas");
    SARNEL_TEXT(txt_trim, "Apipjovimas");
    // Atliekos is also the literal of txt_waste_2 in the grid-column group; the two slots are set
    // independently, so keep them in step by hand if the term changes.
    SARNEL_TEXT(txt_waste, "Atliekos");
    SARNEL_TEXT(txt_offset, "Poslinkis");
    SARNEL_TEXT(txt_cuts, "Pjūviai");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Failas");
    SARNEL_TEXT(txt_exit, "Išeiti");
    SARNEL_TEXT(txt_settings, "Nustatymai");
    SARNEL_TEXT(txt_technical, "Techniniai");
    SARNEL_TEXT(txt_linear, "Linijiniai");
    SARNEL_TEXT(txt_general, "Bendrieji");
    SARNEL_TEXT(txt_restore_default_settings, "Atkurti numatytuosius nustatymus");
    SARNEL_TEXT(txt_interface, "Sąsaja");
    SARNEL_TEXT(txt_working_folder, "Darbo aplankas");
    SARNEL_TEXT(txt_two_panels, "Du skydeliai");
    SARNEL_TEXT(txt_materials, "Medžiagos");
    SARNEL_TEXT(txt_project, "Projektas");
    SARNEL_TEXT(txt_import, "Importuoti");
    SARNEL_TEXT(txt_export_everything, "Eksportuoti viską");
    SARNEL_TEXT(txt_export, "Eksportuoti");
    SARNEL_TEXT(txt_about, "Apie");
    SARNEL_TEXT(txt_latest_solutions, "Paskutiniai sprendimai");
    SARNEL_TEXT(txt_help, "Pagalba");
    SARNEL_TEXT(txt_online_help, "Pagalba internete");
    SARNEL_TEXT(txt_service, "Aptarnavimas");
    SARNEL_TEXT(txt_load_everything, "Įkelti viską");
    SARNEL_TEXT(txt_updates, "Atnaujinimai");
    // The capitalised slots are spelled out in capitals rather than derived from txt_pieces and
    // txt_stock, so DETALĖS must track Detalės and SANDĖLIS must track Sandėlis whenever either
    // spelling changes.
    SARNEL_TEXT(txt_pieces_caps, "DETALĖS");
    SARNEL_TEXT(txt_stock_caps, "SANDĖLIS");
    // txt_append and txt_append_2 both hold Pridėti, and txt_add_piece begins with the same verb;
    // keeping them as distinct slots with equal text lets one be reworded later without touching
    // the other.
    SARNEL_TEXT(txt_append, "Pridėti");
    SARNEL_TEXT(txt_add_piece, "Pridėti detalę");
    SARNEL_TEXT(txt_delete, "Šalinti");
    SARNEL_TEXT(txt_delete_selected_piece, "Šalinti pažymėtą detalę");
    SARNEL_TEXT(txt_open, "Atidaryti");
    // The hint texts end with a full stop while button captions such as txt_open and
    // txt_load_append carry none; that split holds throughout both tool-bar groups.
    SARNEL_TEXT(txt_load_parts_hint, "Įkelti esamas detales iš failo.");
    SARNEL_TEXT(txt_load_append, "Įkelti ir pridėti");
    SARNEL_TEXT(txt_load_append_hint, "Įkelti failą ir pridėti jo duomenis prie esamų detalių.");
    SARNEL_TEXT(txt_append_2, "Pridėti");
    SARNEL_TEXT(txt_save, "Įrašyti");
    SARNEL_TEXT(txt_save_to_file, "Įrašyti į failą");
    SARNEL_TEXT(txt_save_as, "Įrašyti kaip");
    SARNEL_TEXT(txt_save_as_hint, "Įrašyti detales į failą kitu pavadinimu.");
    SARNEL_TEXT(txt_clear, "Išvalyti");
    SARNEL_TEXT(txt_new_parts_question, "Naujos detalės? Neįrašyti duomenys bus prarasti!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Pašalinti visus vienetus iš sandėlio.");
    SARNEL_TEXT(txt_print, "Spausdinti");
    SARNEL_TEXT(txt_print_parts_hint, "Spausdinti detalių sąrašą.");
    SARNEL_TEXT(txt_print_stock_hint, "Spausdinti sandėlio turinį.");
    SARNEL_TEXT(txt_sticker, "Lipdukas");
    SARNEL_TEXT(txt_adhesive_labels, "Lipnios etiketės");
    SARNEL_TEXT(txt_more, "Daugiau");
    SARNEL_TEXT(txt_group_identical_parts, "Grupuoti vienodas detales");
    SARNEL_TEXT(txt_tools, "Įrankiai");
    // The menu text names only the length of stock bars, while txt_find_optimal_size_hint under
    // the secondary windows speaks of bars and sheets; the two slots are worded independently.
    SARNEL_TEXT(txt_find_optimal_size, "Rasti optimalų sandėlio strypų ilgį");
    SARNEL_TEXT(txt_history, "Istorija");
    SARNEL_TEXT(txt_start_search, "Pradėti paiešką");
    SARNEL_TEXT(txt_accept, "Priimti");
    SARNEL_TEXT(txt_undo_accept, "Atšaukti priėmimą");
    // The message is split over two adjacent literals that the compiler joins with nothing between
    // them, so the trailing space after iš is what keeps iš and sąrašo apart.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Priimti sprendimą. Likučiai bus pridėti į sandėlį, panaudoti vienetai bus pašalinti iš "
                "sąrašo.");
    SARNEL_TEXT(txt_export_to_dxf, "Eksportuoti DXF formatu");
    SARNEL_TEXT(txt_tabular, "Lentelė");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Duomenys");
    SARNEL_TEXT(txt_results, "Rezultatai");
    SARNEL_TEXT(txt_statistics, "Statistika");
    SARNEL_TEXT(txt_utilized_parts, "Panaudotos detalės");
    SARNEL_TEXT(txt_utilized_bars, "Panaudoti strypai");
    SARNEL_TEXT(txt_reused_waste, "Pakartotinai naudojamos atliekos");
    SARNEL_TEXT(txt_disposed_waste, "Išmestos atliekos");
    SARNEL_TEXT(txt_statistics_per_material, "Statistika pagal medžiagų tipus");
    // Kita statistika is also the text of txt_other_statistics in the printing group; two slots
    // with the same wording, each set separately.
    SARNEL_TEXT(txt_other_statistics_2, "Kita statistika");
    SARNEL_TEXT(txt_parameter, "Parametras");
    SARNEL_TEXT(txt_value, "Reikšmė");
    SARNEL_TEXT(txt_total_used_length, "Bendras panaudotas ilgis");
    SARNEL_TEXT(txt_number_of_pieces, "Detalių skaičius");
    SARNEL_TEXT(txt_size_of_used_bars, "Panaudotų strypų ilgis");
    SARNEL_TEXT(txt_bars, "Strypai");
    SARNEL_TEXT(txt_running_time, "Vykdymo laikas");
    SARNEL_TEXT(txt_length, "Ilgis");
    SARNEL_TEXT(txt_quantity, "Kiekis");
    SARNEL_TEXT(txt_height, "Aukštis");
    SARNEL_TEXT(txt_material, "Medžiaga");
    // Žymė here and Žymės at txt_labels are singular and plural of one word, while
    // txt_adhesive_labels and txt_margins_label use etiketė for a printed label; the two words are
    // not interchangeable in these slots.
    SARNEL_TEXT(txt_label, "Žymė");
    SARNEL_TEXT(txt_customer, "Klientas");
    SARNEL_TEXT(txt_price, "Kaina");
    SARNEL_TEXT(txt_priority, "Prioritetas");
    SARNEL_TEXT(txt_image, "Paveikslėlis");
    SARNEL_TEXT(txt_mass, "Masė");
    SARNEL_TEXT(txt_area, "Plotas");
    SARNEL_TEXT(txt_pieces, "Detalės");
    SARNEL_TEXT(txt_index, "Indeksas");
    SARNEL_TEXT(txt_angles, "Kampai");
    SARNEL_TEXT(txt_columns, "Stulpeliai");
    SARNEL_TEXT(txt_visible_columns, "Matomi stulpeliai");
    SARNEL_TEXT(txt_sizes, "Matmenys");
    SARNEL_TEXT(txt_piece, "Detalė");
    SARNEL_TEXT(txt_as_text, "Kaip tekstas");
    SARNEL_TEXT(txt_additional, "Papildomai");
    SARNEL_TEXT(txt_customer_name, "Kliento pavadinimas");
    // This option and the warning at txt_angles_not_true describe the same fixed-height drawing,
    // which the warning says can draw some angles out of true size; reword both together.
    SARNEL_TEXT(txt_fixed_height_drawing, "Braižyti detales fiksuoto aukščio.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Detalės pakeistos! Ar norite įrašyti pakeitimus?");
    SARNEL_TEXT(txt_delete_all_data_question, "Šalinti visus duomenis?");
    SARNEL_TEXT(txt_delete_piece_question, "Ar norite pašalinti detalę?");
    SARNEL_TEXT(txt_delete_inventory_question, "Ar norite išvalyti sandėlį?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Detalės pakeistos. Ar norite jas įrašyti?");
    // Two adjacent literals are joined by the compiler, so the space after bus at the end of the
    // first keeps bus and prarasti apart.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Visiems parametrams bus grąžintos numatytosios reikšmės. Visi jūsų nustatymai bus "
                "prarasti. Ar tikrai norite tai padaryti?");
    SARNEL_TEXT(txt_invalid_values_removed, "Kai kurios netinkamos reikšmės buvo pašalintos.");
    SARNEL_TEXT(txt_import_data, "Importuoti duomenis");
    SARNEL_TEXT(txt_error, "Klaida");
    SARNEL_TEXT(txt_stock, "Sandėlis");
    SARNEL_TEXT(txt_latest_version_installed, "Jau įdiegta naujausia versija!");
    SARNEL_TEXT(txt_cannot_connect,
                "Nepavyksta prisijungti prie interneto! Apsilankykite mūsų svetainėje naršyklėje.");
    SARNEL_TEXT(txt_already_running, "Programa jau veikia. Dvi programos kopijos negali veikti vienu metu!");
    // Advises swapping comma for point to enter a real number, whereas txt_real_number_required
    // allows for the mix-up in either direction; both rest on the separator rule stated at
    // txt_comma_is_both_separators.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Reikšmė turi būti realusis skaičius arba trupmena. Jei norite įvesti realųjį skaičių, "
                "pabandykite kablelį pakeisti tašku.");
    // Greater than or equal to zero: a value of 0 passes this wording, while txt_value_positive
    // demands strictly more than zero, so 0 is refused there; the two slots must not be swapped.
    SARNEL_TEXT(txt_value_not_negative, "Reikšmė turi būti didesnė arba lygi nuliui");
    SARNEL_TEXT(txt_invalid_number, "Netinkamas skaičius");
    SARNEL_TEXT(txt_number_too_big_short, "Skaičius per didelis!");
    SARNEL_TEXT(txt_enter_one_piece, "Turite įvesti bent vieną detalę.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Ne visos detalės optimizuotos. Kai kurių detalių medžiagų sandėlyje nėra!");
    SARNEL_TEXT(txt_data_empty, "Duomenys negali būti tušti!");
    // States the rule that height must exceed 0 once an angle differs from 90 degrees: a piece
    // with both angles at 90 may have height 0, one with an angle of 45 may not.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Jei kampai skiriasi nuo 90 laipsnių, aukštis turi būti didesnis už 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Netinkama detalė! Kampai per maži arba per dideli, arba aukštis per mažas.");
    // Three adjacent literals joined into one message; the first two each end with a space, after
    // Detalę and after Pakeiskite medžiagų, so the sentences do not run into each other.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Optimizavimas neatliktas! Detalių ir sandėlio lentelių medžiagos nesutampa! Detalę "
                "galima pjauti tik iš to paties pavadinimo medžiagos sandėlyje. Pakeiskite medžiagų "
                "pavadinimus atitinkamuose stulpeliuose!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Ne visos detalės optimizuotos. Kai kurių techninių nustatymų neįmanoma įvykdyti!");
    // Fractions and real numbers may not be mixed; txt_parameter_is_real and
    // txt_parameter_is_fractional below name which kind a single optimisation parameter has.
    SARNEL_TEXT(txt_cannot_mix_fractions, "Negalima maišyti trupmeninių reikšmių su realiosiomis!");
    // The sentence stops at iki with no value and no trailing space, so it reads as complete only
    // when some text follows, and whatever follows must start with its own space.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Trupmeninės reikšmės turi būti suapvalintos iki");
    SARNEL_TEXT(txt_parameter_is_real, "Vienas optimizavimo parametrų yra realusis skaičius.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Vienas optimizavimo parametrų yra trupmena.");
    SARNEL_TEXT(txt_row, "Eilutė");
    SARNEL_TEXT(txt_extra_components_of_parts, "Prie detalių priskirti papildomi komponentai");
    SARNEL_TEXT(txt_extra_components, "Papildomi komponentai");
    SARNEL_TEXT(txt_cut_thickness, "Pjūvio plotis");
    SARNEL_TEXT(txt_maximal_cut_length, "Didžiausias pjūvio ilgis");
    SARNEL_TEXT(txt_minimal_break_size, "Mažiausia atliekų juosta");
    SARNEL_TEXT(txt_minimal_useful_size, "Mažiausias tinkamas naudoti ilgis");
    SARNEL_TEXT(txt_tolerance_height, "Aukščio leistinasis nuokrypis");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Kraštų juostų leistinasis nuokrypis");
    SARNEL_TEXT(txt_waste_range, "Atliekų intervalas");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Strypas");
    // Strypas and Plokštė name the two stock forms, bar and sheet; txt_bars in the results group
    // is the plural of the first.
    SARNEL_TEXT(txt_sheet, "Plokštė");
    SARNEL_TEXT(txt_waste_2, "Atliekos");
    SARNEL_TEXT(txt_width, "Plotis");
    SARNEL_TEXT(txt_cannot_save_file, "Nepavyksta įrašyti failo");
    SARNEL_TEXT(txt_file_exists_replace, "Failas jau yra. Ar norite jį pakeisti?");
    SARNEL_TEXT(txt_office_not_installed,
                "Jūsų kompiuteryje neįdiegta Microsoft Office arba įdiegta netinkama versija!");
    // The first literal ends with a space after ne, so ne and tikrojo stay separate once the
    // compiler joins the two pieces.
    SARNEL_TEXT(txt_angles_not_true,
                "Kadangi buvo priverstinai braižoma fiksuoto aukščio, kai kurie kampai nubraižyti ne "
                "tikrojo dydžio!");
    SARNEL_TEXT(txt_name, "Pavadinimas");
    SARNEL_TEXT(txt_rotation, "Pasukimas");
    SARNEL_TEXT(txt_utilization_of_parts, "Detalių panaudojimas");
    SARNEL_TEXT(txt_color, "Spalva");
    SARNEL_TEXT(txt_mirror, "Veidrodinis atspindys");
    SARNEL_TEXT(txt_texture, "Tekstūra");
    SARNEL_TEXT(txt_shape, "Forma");
    SARNEL_TEXT(txt_rotation_step, "Pasukimo žingsnis");
    SARNEL_TEXT(txt_enabled, "Įjungta");
    SARNEL_TEXT(txt_rotated, "Pasukta");
    SARNEL_TEXT(txt_total_utilized_length, "Iš viso panaudotas ilgis");
    SARNEL_TEXT(txt_utilized_stock, "Panaudotas sandėlis");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Atšaukti");
    SARNEL_TEXT(txt_company_name, "Įmonės pavadinimas");
    SARNEL_TEXT(txt_font_size, "Šrifto dydis");
    SARNEL_TEXT(txt_labels, "Žymės");
    SARNEL_TEXT(txt_other_statistics, "Kita statistika");
    SARNEL_TEXT(txt_piece_size, "Detalės matmenys");
    SARNEL_TEXT(txt_preview, "Peržiūra");
    SARNEL_TEXT(txt_rows, "Eilutės");
    SARNEL_TEXT(txt_customer_name_hint, "Jūsų kliento pavadinimas");
    SARNEL_TEXT(txt_value_positive, "Reikšmė turi būti didesnė už nulį");
    // Two literals, the first ending with a space after arba; the message blames a swap of point
    // and comma in either direction.
    SARNEL_TEXT(txt_real_number_required,
                "Reikšmė turi būti realusis skaičius. Galbūt vietoj taško panaudojote kablelį arba "
                "atvirkščiai. Pataisykite!");
    SARNEL_TEXT(txt_what_should_i_print, "Ką spausdinti");
    SARNEL_TEXT(txt_your_company, "Jūsų įmonė");
    SARNEL_TEXT(txt_margins_paper, "Popieriaus paraštės");
    SARNEL_TEXT(txt_margins_label, "Etiketės paraštės");
    SARNEL_TEXT(txt_current_date, "Dabartinė data");
    SARNEL_TEXT(txt_export_options, "Eksporto parinktys");
    SARNEL_TEXT(txt_layer_name, "Sluoksnio pavadinimas");
    SARNEL_TEXT(txt_measurement_unit, "Matavimo vienetas");
    SARNEL_TEXT(txt_text, "Tekstas");
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Sąsajos nustatymai");
    SARNEL_TEXT(txt_others, "Kita");
    SARNEL_TEXT(txt_group_parts_when_loading, "Grupuoti detales įkeliant iš failo");
    // Names the count of digits after the decimal separator; which character that separator is
    // falls under the comma rule at txt_comma_is_both_separators.
    SARNEL_TEXT(txt_decimal_digits, "Skaitmenų po dešimtainio skirtuko skaičius");
    SARNEL_TEXT(txt_percentages, "Procentai");
    SARNEL_TEXT(txt_drawing, "Brėžinys");
    SARNEL_TEXT(txt_tables, "Lentelės");
    SARNEL_TEXT(txt_address, "Adresas");
    SARNEL_TEXT(txt_city, "Miestas");
    SARNEL_TEXT(txt_email, "El. paštas");
    SARNEL_TEXT(txt_phone, "Telefonas");
    SARNEL_TEXT(txt_browse, "Naršyti");
    SARNEL_TEXT(txt_technical_settings, "Techniniai nustatymai");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Didžiausias detalių skaičius strype");
    // The at-least and at-most texts both end without a value or trailing space, so each reads as
    // a whole sentence only once a number is placed after it.
    SARNEL_TEXT(txt_waste_at_least, "Atliekos turi būti didesnės arba lygios");
    SARNEL_TEXT(txt_waste_at_most, "Atliekos turi būti mažesnės arba lygios");
    SARNEL_TEXT(txt_what_to_minimize, "Ką mažinti?");
    SARNEL_TEXT(txt_optimization, "Optimizavimas");
    // The four optimisation texts form two pairs, each strength followed by the running time that
    // goes with it: weakest with short, strong with longer.
    SARNEL_TEXT(txt_weakest_optimization, "Silpniausias optimizavimas");
    SARNEL_TEXT(txt_short_running_time, "Trumpas vykdymo laikas");
    SARNEL_TEXT(txt_strong_optimization, "Stiprus optimizavimas");
    SARNEL_TEXT(txt_longer_running_time, "Ilgesnis vykdymo laikas");
    SARNEL_TEXT(txt_precision, "Tikslumas");
    SARNEL_TEXT(txt_price_per_bar, "Strypo kaina");
    SARNEL_TEXT(txt_price_per_unit, "Vieneto kaina");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Gamintojas");
    SARNEL_TEXT(txt_made_in, "Sukurta su meile mieste Aldenford (Westmark), iš kurio kilusi Velmora.");
    SARNEL_TEXT(txt_options, "Parinktys");
    SARNEL_TEXT(txt_comment, "Komentaras");
    SARNEL_TEXT(txt_current_version, "Dabartinė versija");
    SARNEL_TEXT(txt_new_version, "Nauja versija");
    SARNEL_TEXT(txt_download, "Atsisiųsti");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Rasti optimalų strypų ir plokščių dydį.");
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Maks");
    SARNEL_TEXT(txt_step, "Žingsnis");
    SARNEL_TEXT(txt_append_selected_size, "Pridėti pasirinktą ilgį į sandėlį");
    SARNEL_TEXT(txt_incorrect_value, "Neteisinga reikšmė");
    // The long form of the too-big message adds too many digits after the comma;
    // txt_number_too_big_short keeps only the first half.
    SARNEL_TEXT(txt_number_too_big, "Skaičius per didelis arba turi per daug skaitmenų po kablelio!");
    SARNEL_TEXT(
        txt_job_too_large,
        "Užduotis per didelė: vienos medžiagos detalių yra daugiau, nei galima optimizuoti vienu kartu.");
    SARNEL_TEXT(txt_restore, "Atkurti");
    // The letters inside the parentheses are Lithuanian initials for the parts of the stamp, date
    // then time, so they differ from other languages while the slashes, dash and colons stay the
    // same.
    SARNEL_TEXT(txt_creation_date, "Sukūrimo data (M/M/D-V:M:S)");
    SARNEL_TEXT(txt_materials_types, "Medžiagų tipai");
    SARNEL_TEXT(txt_duplicated_values, "Pasikartojančios reikšmės");
    // Starts in lower case and ends with an exclamation mark, so it reads as the tail of a
    // sentence whose subject is placed before it.
    SARNEL_TEXT(txt_cannot_be_empty, "negali būti tuščias!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Šio veiksmo atšaukti negalima.");
    SARNEL_TEXT(txt_error_loading_file, "Klaida įkeliant failą.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "Pakartoti paskutinį veiksmą");
    SARNEL_TEXT(txt_paste, "Paste");
    SARNEL_TEXT(txt_printing, "Spausdinimas");
    SARNEL_TEXT(txt_close, "Uždaryti");
    SARNEL_TEXT(txt_delete_picture_question, "Ar norite pašalinti paveikslėlį?");
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    // Pjūvis is the singular of txt_cuts Pjūviai in the composite group; unlike in the Malaysian
    // loader, the two forms differ here.
    SARNEL_TEXT(txt_number, "Numeris");
    SARNEL_TEXT(txt_cut, "Pjūvis");
    SARNEL_TEXT(txt_cell, "Langelis");
    SARNEL_TEXT(txt_reused, "Pakartotinai naudota");
    SARNEL_TEXT(txt_number_of_images, "Paveikslėlių skaičius");
    SARNEL_TEXT(txt_as_it_is, "Kaip yra");
    // States the rule that the comma cannot be both the list separator and the decimal separator,
    // the rule the comma and point advice at txt_real_or_fraction_required rests on.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Kablelis negali būti kartu ir sąrašo skirtukas, ir dešimtainis skirtukas!");
}
