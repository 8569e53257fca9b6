/*
 * Assigns Danish strings to the same text identifiers, in the same groups and order, that
 * load_texts_czech fills. load_texts_danish is a straight sequence of SARNEL_TEXT calls with no
 * branches, loops or local state, so each call runs every time the function is called. Each
 * identifier appears only once, so every slot it sets gets a single Danish literal. Some slots
 * hold identical Danish text (both append slots, both waste slots, txt_cut and txt_cuts), yet they
 * remain independent entries.
 */
#include "texts/language_loaders.h"

// Danish: every loaded slot except the three texts the language has never carried
// (append to stock, contour, selection); those keep the text of the language selected before.
void load_texts_danish() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Vinkel");
    // The four side names are separate one-word slots with an initial capital and no punctuation,
    // which keeps them usable as parts of longer texts.
    SARNEL_TEXT(txt_top, "Top");
    SARNEL_TEXT(txt_left, "Venstre");
    SARNEL_TEXT(txt_bottom, "Bund");
    SARNEL_TEXT(txt_right, "Højre");
    // "Kantbånd" also appears inside the literal of txt_tolerance_edge_bands. That label is a
    // separate string, so renaming the term requires editing both.
    SARNEL_TEXT(txt_edge_bands, "Kantbånd");
    SARNEL_TEXT(txt_grinding, "Slibning");
    SARNEL_TEXT(txt_trim, "Afskæring");
    // txt_waste and txt_waste_2 both hold "Spild". They are distinct slots, so changing one does
    // not change the other.
    SARNEL_TEXT(txt_waste, "Spild");
    SARNEL_TEXT(txt_offset, "Forskydning");
    // txt_cuts and txt_cut both hold "Snit", because Danish uses the same form for singular and
    // plural here. In the Czech loader the two slots differ.
    SARNEL_TEXT(txt_cuts, "Snit");
    SARNEL_TEXT(txt_relative, "Relativ");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Filer");
    SARNEL_TEXT(txt_exit, "Afslut");
    SARNEL_TEXT(txt_settings, "Indstillinger");
    SARNEL_TEXT(txt_technical, "Tekniske");
    SARNEL_TEXT(txt_linear, "Lineær");
    SARNEL_TEXT(txt_general, "Generelt");
    // The confirmation for this action is txt_restore_defaults_question, a separate slot, so the
    // menu label and the message can be reworded independently.
    SARNEL_TEXT(txt_restore_default_settings, "Gendan standardindstillinger");
    SARNEL_TEXT(txt_interface, "Brugerflade");
    SARNEL_TEXT(txt_working_folder, "Arbejdsmappe");
    SARNEL_TEXT(txt_two_panels, "To paneler");
    SARNEL_TEXT(txt_materials, "Materialer");
    SARNEL_TEXT(txt_project, "Projekt");
    SARNEL_TEXT(txt_import, "Importér");
    SARNEL_TEXT(txt_export_everything, "Eksportér alt");
    SARNEL_TEXT(txt_export, "Eksportér");
    SARNEL_TEXT(txt_about, "Om");
    SARNEL_TEXT(txt_latest_solutions, "Seneste løsninger");
    SARNEL_TEXT(txt_help, "Hjælp");
    SARNEL_TEXT(txt_online_help, "Onlinehjælp");
    SARNEL_TEXT(txt_service, "Service");
    SARNEL_TEXT(txt_load_everything, "Indlæs alt");
    SARNEL_TEXT(txt_updates, "Opdateringer");
    // The _caps slots carry their text already in capitals ("EMNER", "LAGER"). The mixed-case
    // counterparts are txt_pieces and txt_stock further down.
    SARNEL_TEXT(txt_pieces_caps, "EMNER");
    SARNEL_TEXT(txt_stock_caps, "LAGER");
    // txt_append and txt_append_2 both hold "Tilføj" in Danish, whereas the Czech loader uses two
    // different verbs for them.
    SARNEL_TEXT(txt_append, "Tilføj");
    SARNEL_TEXT(txt_add_piece, "Tilføj et emne");
    SARNEL_TEXT(txt_delete, "Slet");
    SARNEL_TEXT(txt_delete_selected_piece, "Slet det valgte emne");
    SARNEL_TEXT(txt_open, "Åbn");
    // Hint slots are whole sentences ending in a period, while the neighbouring button labels are
    // bare words. Every _hint slot in the function follows this split.
    SARNEL_TEXT(txt_load_parts_hint, "Indlæs eksisterende emner fra en fil.");
    SARNEL_TEXT(txt_load_append, "Indlæs og tilføj");
    SARNEL_TEXT(txt_load_append_hint, "Indlæs en fil og føj dataene til de aktuelle emner.");
    SARNEL_TEXT(txt_append_2, "Tilføj");
    SARNEL_TEXT(txt_save, "Gem");
    SARNEL_TEXT(txt_save_to_file, "Gem i fil");
    SARNEL_TEXT(txt_save_as, "Gem som");
    SARNEL_TEXT(txt_save_as_hint, "Gem emnerne i en fil med et andet navn.");
    SARNEL_TEXT(txt_clear, "Ryd");
    // The question includes its own data-loss warning and ends with an exclamation mark. It is one
    // literal, so no joining of pieces applies.
    SARNEL_TEXT(txt_new_parts_question, "Nye emner? Data, der ikke er gemt, går tabt!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Fjern alle stykker fra lageret.");
    // txt_print holds the verb "Udskriv" and txt_printing the noun "Udskrivning". Unlike in Czech,
    // the two slots differ here.
    SARNEL_TEXT(txt_print, "Udskriv");
    SARNEL_TEXT(txt_print_parts_hint, "Udskriv indholdet af emnerne.");
    SARNEL_TEXT(txt_print_stock_hint, "Udskriv indholdet af lageret.");
    SARNEL_TEXT(txt_sticker, "Klistermærke");
    SARNEL_TEXT(txt_adhesive_labels, "Selvklæbende etiketter");
    SARNEL_TEXT(txt_more, "Mere");
    SARNEL_TEXT(txt_group_identical_parts, "Gruppér ens emner");
    SARNEL_TEXT(txt_tools, "Værktøjer");
    SARNEL_TEXT(txt_find_optimal_size, "Find den optimale størrelse af lagerstykker");
    SARNEL_TEXT(txt_history, "Historik");
    SARNEL_TEXT(txt_start_search, "Start søgningen");
    SARNEL_TEXT(txt_accept, "Acceptér");
    SARNEL_TEXT(txt_undo_accept, "Fortryd accept");
    // The argument sits on the next line only for width and is a single literal. Its three
    // sentences are separated by the spaces inside the string.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Acceptér løsningen. Reststykker føjes til lageret. Brugte stykker fjernes fra listen.");
    SARNEL_TEXT(txt_export_to_dxf, "Eksportér til DXF-format");
    SARNEL_TEXT(txt_tabular, "Tabel");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Data");
    SARNEL_TEXT(txt_results, "Resultater");
    SARNEL_TEXT(txt_statistics, "Statistik");
    SARNEL_TEXT(txt_utilized_parts, "Brugte emner");
    SARNEL_TEXT(txt_utilized_bars, "Brugte stænger");
    SARNEL_TEXT(txt_reused_waste, "Genbrugt spild");
    SARNEL_TEXT(txt_disposed_waste, "Kasseret spild");
    SARNEL_TEXT(txt_statistics_per_material, "Statistik for hver materialetype");
    // txt_other_statistics_2 has the same text as txt_other_statistics in the printing group, but
    // the two are separate slots.
    SARNEL_TEXT(txt_other_statistics_2, "Anden statistik");
    SARNEL_TEXT(txt_parameter, "Parameter");
    SARNEL_TEXT(txt_value, "Værdi");
    SARNEL_TEXT(txt_total_used_length, "Samlet brugt længde");
    // txt_quantity is "Antal" alone, while txt_number_of_pieces and txt_number_of_images add a
    // noun after it. These are three independent literals.
    SARNEL_TEXT(txt_number_of_pieces, "Antal emner");
    SARNEL_TEXT(txt_size_of_used_bars, "Størrelse af brugte stænger");
    SARNEL_TEXT(txt_bars, "Stænger");
    SARNEL_TEXT(txt_running_time, "Kørselstid");
    SARNEL_TEXT(txt_length, "Længde");
    SARNEL_TEXT(txt_quantity, "Antal");
    SARNEL_TEXT(txt_height, "Højde");
    SARNEL_TEXT(txt_material, "Materiale");
    SARNEL_TEXT(txt_label, "Etiket");
    SARNEL_TEXT(txt_customer, "Kunde");
    SARNEL_TEXT(txt_price, "Pris");
    SARNEL_TEXT(txt_priority, "Prioritet");
    SARNEL_TEXT(txt_image, "Billede");
    SARNEL_TEXT(txt_mass, "Masse");
    SARNEL_TEXT(txt_area, "Areal");
    SARNEL_TEXT(txt_pieces, "Emner");
    SARNEL_TEXT(txt_index, "Indeks");
    SARNEL_TEXT(txt_angles, "Vinkler");
    SARNEL_TEXT(txt_columns, "Kolonner");
    SARNEL_TEXT(txt_visible_columns, "Synlige kolonner");
    SARNEL_TEXT(txt_sizes, "Mål");
    SARNEL_TEXT(txt_piece, "Emne");
    SARNEL_TEXT(txt_as_text, "Som tekst");
    SARNEL_TEXT(txt_additional, "Yderligere");
    SARNEL_TEXT(txt_customer_name, "Kundenavn");
    // Ends with a period, unlike the other labels in this group. It names the fixed-height mode
    // that txt_angles_not_true warns about.
    SARNEL_TEXT(txt_fixed_height_drawing, "Tegn emnerne med fast højde.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Emnerne er ændret! Vil du gemme ændringerne?");
    SARNEL_TEXT(txt_delete_all_data_question, "Slet alle data?");
    SARNEL_TEXT(txt_delete_piece_question, "Vil du slette emnet?");
    SARNEL_TEXT(txt_delete_inventory_question, "Vil du slette lageret?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Emnerne er ændret. Vil du gemme dem?");
    // Three adjacent literals that the compiler joins with nothing in between. Each piece ends in
    // a space: "går " followed by "tabt." gives "går tabt.", and removing that space would fuse
    // the words.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Dette nulstiller alle parametre til deres standardværdier. Alle dine indstillinger går "
                "tabt. Er du sikker på, at du vil gøre det?");
    SARNEL_TEXT(txt_invalid_values_removed, "Nogle ugyldige værdier er blevet fjernet.");
    SARNEL_TEXT(txt_import_data, "Importér dataene");
    SARNEL_TEXT(txt_error, "Fejl");
    SARNEL_TEXT(txt_stock, "Lager");
    SARNEL_TEXT(txt_latest_version_installed, "Du har allerede den nyeste version installeret!");
    SARNEL_TEXT(txt_cannot_connect,
                "Kan ikke oprette forbindelse til internettet! Besøg vores websted fra en browser.");
    SARNEL_TEXT(txt_already_running,
                "Programmet kører allerede. To forekomster af programmet kan ikke køre på samme tid!");
    // Joined from three literals. The comma and space in "punktum, " carry the clause on into
    // "hvis". The advice to type a period matches txt_real_number_required and
    // txt_comma_is_both_separators.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Værdien skal være et decimaltal eller en brøk. Prøv at erstatte kommaet med et punktum, "
                "hvis du vil indtaste et decimaltal.");
    // This text allows zero, while txt_value_positive further down requires a value strictly above
    // zero. They describe different checks.
    SARNEL_TEXT(txt_value_not_negative, "Værdien skal være større end eller lig med nul");
    SARNEL_TEXT(txt_invalid_number, "Ugyldigt tal");
    SARNEL_TEXT(txt_number_too_big_short, "Tallet er for stort!");
    SARNEL_TEXT(txt_enter_one_piece, "Du skal indtaste mindst ét emne.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Ikke alle emner er blevet optimeret. Nogle af emnernes materialer findes ikke på lageret!");
    SARNEL_TEXT(txt_data_empty, "Dataene må ikke være tomme!");
    // The condition in the text is numeric, with angles other than 90 degrees requiring a height
    // above 0. Both numbers are digits inside the literal.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Hvis vinklerne afviger fra 90 grader, skal højden være større end 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Ugyldigt emne! Vinklerne er for små eller for store, eller højden er for lille.");
    // Three literals joined end to end. The breaks fall after "ikke " and "materialernes ", so the
    // joined message keeps single spaces between words.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Optimeringen blev ikke udført! Materialerne i emne- og lagertabellerne stemmer ikke "
                "overens! Et emne kan kun skæres af materiale med samme navn på lageret. Ret materialernes "
                "navne i de tilsvarende kolonner!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Ikke alle emner er blevet optimeret. Nogle tekniske indstillinger kan ikke opfyldes!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Du kan ikke blande brøker med decimaltal!");
    // An incomplete phrase ending in a preposition with no final punctuation. It is complete only
    // when more text follows it.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Brøkerne skal afrundes til");
    SARNEL_TEXT(txt_parameter_is_real, "En optimeringsparameter er et decimaltal.");
    SARNEL_TEXT(txt_parameter_is_fractional, "En optimeringsparameter er en brøk.");
    SARNEL_TEXT(txt_row, "Række");
    SARNEL_TEXT(txt_extra_components_of_parts, "Ekstra komponenter knyttet til emner");
    SARNEL_TEXT(txt_extra_components, "Ekstra komponenter");
    // From here to txt_waste_range the slots name technical settings as noun phrases without
    // punctuation, matching the settings labels later in the function.
    SARNEL_TEXT(txt_cut_thickness, "Snitbredde");
    SARNEL_TEXT(txt_maximal_cut_length, "Maksimal snitlængde");
    SARNEL_TEXT(txt_minimal_break_size, "Mindste brudstørrelse");
    SARNEL_TEXT(txt_minimal_useful_size, "Mindste brugbare størrelse");
    SARNEL_TEXT(txt_tolerance_height, "Tolerance for højde");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Tolerance for kantbånd");
    SARNEL_TEXT(txt_waste_range, "Grænser for spild");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Stang");
    // txt_bar and txt_sheet are singular nouns for the two kinds of stock; the plural for bars is
    // txt_bars.
    SARNEL_TEXT(txt_sheet, "Plade");
    SARNEL_TEXT(txt_waste_2, "Spild");
    SARNEL_TEXT(txt_width, "Bredde");
    SARNEL_TEXT(txt_cannot_save_file, "Filen kan ikke gemmes");
    SARNEL_TEXT(txt_file_exists_replace, "Filen findes allerede. Vil du erstatte den?");
    // Two joined literals. The first piece ends with "forkert " so that "version!" follows after
    // one space.
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office er ikke installeret på din computer, eller der er installeret en forkert "
                "version!");
    // Two joined literals broken after "sande ". That trailing space separates it from "værdier!"
    // in the joined text.
    SARNEL_TEXT(txt_angles_not_true,
                "Fordi tegning med fast højde er gennemtvunget, tegnes nogle vinkler ikke med deres sande "
                "værdier!");
    SARNEL_TEXT(txt_name, "Navn");
    SARNEL_TEXT(txt_rotation, "Rotation");
    SARNEL_TEXT(txt_utilization_of_parts, "Udnyttelse af emner");
    SARNEL_TEXT(txt_color, "Farve");
    SARNEL_TEXT(txt_mirror, "Spejling");
    SARNEL_TEXT(txt_texture, "Tekstur");
    SARNEL_TEXT(txt_shape, "Form");
    SARNEL_TEXT(txt_rotation_step, "Rotationstrin");
    SARNEL_TEXT(txt_enabled, "Aktiveret");
    SARNEL_TEXT(txt_rotated, "Roteret");
    SARNEL_TEXT(txt_total_utilized_length, "Samlet udnyttet længde");
    SARNEL_TEXT(txt_utilized_stock, "Udnyttet lager");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Annuller");
    SARNEL_TEXT(txt_company_name, "Firmanavn");
    SARNEL_TEXT(txt_font_size, "Skriftstørrelse");
    SARNEL_TEXT(txt_labels, "Etiketter");
    SARNEL_TEXT(txt_other_statistics, "Anden statistik");
    SARNEL_TEXT(txt_piece_size, "Emnestørrelse");
    SARNEL_TEXT(txt_preview, "Eksempel");
    SARNEL_TEXT(txt_rows, "Rækker");
    // The hint addresses the user ("your customer"), while txt_customer_name is the plain column
    // label. Each is set on its own.
    SARNEL_TEXT(txt_customer_name_hint, "Navnet på din kunde");
    SARNEL_TEXT(txt_value_positive, "Værdien skal være større end nul");
    // Three joined literals, with the breaks after "eller " and before "omvendt", so the sentence
    // stays correctly spaced.
    SARNEL_TEXT(txt_real_number_required,
                "Værdien skal være et decimaltal. Måske har du brugt komma i stedet for punktum eller "
                "omvendt. Ret det venligst!");
    // Stored without a question mark, unlike txt_what_to_minimize, which carries one inside its
    // literal.
    SARNEL_TEXT(txt_what_should_i_print, "Hvad skal udskrives");
    SARNEL_TEXT(txt_your_company, "Dit firma");
    SARNEL_TEXT(txt_margins_paper, "Margener for papir");
    SARNEL_TEXT(txt_margins_label, "Margener for etiketten");
    SARNEL_TEXT(txt_current_date, "Dags dato");
    SARNEL_TEXT(txt_export_options, "Eksportindstillinger");
    SARNEL_TEXT(txt_layer_name, "Lagnavn");
    SARNEL_TEXT(txt_measurement_unit, "Måleenhed");
    SARNEL_TEXT(txt_text, "Tekst");
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Indstillinger for brugerflade");
    SARNEL_TEXT(txt_others, "Andet");
    SARNEL_TEXT(txt_group_parts_when_loading, "Gruppér emner ved indlæsning fra fil");
    // The term "decimaltegnet" is also used in txt_number_too_big and
    // txt_comma_is_both_separators, which keeps the setting and those errors consistent.
    SARNEL_TEXT(txt_decimal_digits, "Antal cifre efter decimaltegnet");
    SARNEL_TEXT(txt_percentages, "Procenter");
    SARNEL_TEXT(txt_drawing, "Tegning");
    SARNEL_TEXT(txt_tables, "Tabeller");
    SARNEL_TEXT(txt_address, "Adresse");
    SARNEL_TEXT(txt_city, "By");
    SARNEL_TEXT(txt_email, "E-mail");
    SARNEL_TEXT(txt_phone, "Telefon");
    SARNEL_TEXT(txt_browse, "Gennemse");
    SARNEL_TEXT(txt_technical_settings, "Tekniske indstillinger");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Maksimalt antal emner pr. stang");
    // Lower and upper halves of the limit named by txt_waste_range. Both end without a value or a
    // period.
    SARNEL_TEXT(txt_waste_at_least, "Spildet skal være større end eller lig med");
    SARNEL_TEXT(txt_waste_at_most, "Spildet skal være mindre end eller lig med");
    SARNEL_TEXT(txt_what_to_minimize, "Hvad skal minimeres?");
    SARNEL_TEXT(txt_optimization, "Optimering");
    // Two pairs of labels: the weakest optimization with a short running time, and strong
    // optimization with a longer running time, naming the two ends of one scale.
    SARNEL_TEXT(txt_weakest_optimization, "Den svageste optimering");
    SARNEL_TEXT(txt_short_running_time, "Kort kørselstid");
    SARNEL_TEXT(txt_strong_optimization, "Stærk optimering");
    SARNEL_TEXT(txt_longer_running_time, "Længere kørselstid");
    SARNEL_TEXT(txt_precision, "Præcision");
    SARNEL_TEXT(txt_price_per_bar, "Pris pr. stang");
    SARNEL_TEXT(txt_price_per_unit, "Pris pr. enhed");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Producent");
    SARNEL_TEXT(txt_made_in, "Lavet med kærlighed i Velmoras hjemby Aldenford, Westmark.");
    SARNEL_TEXT(txt_options, "Valgmuligheder");
    SARNEL_TEXT(txt_comment, "Kommentar");
    SARNEL_TEXT(txt_current_version, "Aktuel version");
    SARNEL_TEXT(txt_new_version, "Ny version");
    SARNEL_TEXT(txt_download, "Hent");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Find den optimale størrelse til stænger og plader.");
    SARNEL_TEXT(txt_min, "Min");
    // txt_max is spelled "Maks" in Danish, while txt_min keeps "Min"; they are separate slots.
    SARNEL_TEXT(txt_max, "Maks");
    SARNEL_TEXT(txt_step, "Trin");
    SARNEL_TEXT(txt_append_selected_size, "Føj den valgte størrelse til lageret");
    SARNEL_TEXT(txt_incorrect_value, "Forkert værdi");
    // One literal on one line here, whereas the Czech loader breaks the same call across two
    // lines. The line layout has no effect on the string.
    SARNEL_TEXT(txt_number_too_big, "Tallet er for stort eller har for mange cifre efter decimaltegnet!");
    SARNEL_TEXT(txt_job_too_large,
                "Opgaven er for stor: ét materiale har flere emner, end der kan optimeres på én gang.");
    SARNEL_TEXT(txt_restore, "Gendan");
    // The bracketed pattern gives the order of the date and time fields using Danish initials. The
    // separators are part of the displayed text.
    SARNEL_TEXT(txt_creation_date, "Oprettelsesdato (Å/M/D-T:M:S)");
    SARNEL_TEXT(txt_materials_types, "Materialetyper");
    SARNEL_TEXT(txt_duplicated_values, "Dobbelte værdier");
    // Starts in lower case and lacks a subject. It forms a sentence only with a field name placed
    // before it.
    SARNEL_TEXT(txt_cannot_be_empty, "må ikke være tom!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Denne handling kan ikke fortrydes.");
    SARNEL_TEXT(txt_error_loading_file, "Fejl ved indlæsning af fil.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Standardværdi");
    SARNEL_TEXT(txt_new, "Ny");
    SARNEL_TEXT(txt_part_number, "Emnenummer");
    // txt_redo and txt_redo_last_operation both start with "Gentag"; the second adds what is
    // repeated. They are two independent slots.
    SARNEL_TEXT(txt_redo, "Gentag");
    SARNEL_TEXT(txt_redo_last_operation, "Gentag den sidste handling");
    SARNEL_TEXT(txt_rename, "Omdøb");
    SARNEL_TEXT(txt_space, "Afstand");
    SARNEL_TEXT(txt_centering, "Centrering");
    SARNEL_TEXT(txt_entities_from_all_layers, "Medtag objekter fra alle lag");
    SARNEL_TEXT(txt_cuts_may_overlap, "Snit må overlappe");
    // The number of segments is the digit 2 written inside the text, as in the Czech loader.
    SARNEL_TEXT(txt_max_distance_connected_segments, "Maksimal afstand mellem 2 forbundne segmenter");
    SARNEL_TEXT(txt_paste_from_clipboard, "Indsæt fra udklipsholder");
    SARNEL_TEXT(txt_paste, "Indsæt");
    SARNEL_TEXT(txt_resolution, "Opløsning");
    SARNEL_TEXT(txt_starting_corner, "Starthjørne");
    SARNEL_TEXT(txt_starting_direction, "Startretning");
    SARNEL_TEXT(txt_parameters, "Parametre");
    SARNEL_TEXT(txt_enter_parameter_name, "Angiv parameterens navn");
    SARNEL_TEXT(txt_defined_product, "Defineret produkt");
    SARNEL_TEXT(txt_computed_product, "Beregnet produkt");
    SARNEL_TEXT(txt_parameter_already_defined, "Parameteren er allerede defineret!");
    SARNEL_TEXT(txt_error_parsing_expression, "Fejl ved fortolkning af udtryk");
    SARNEL_TEXT(txt_error_evaluating_expression, "Fejl ved beregning af udtryk");
    SARNEL_TEXT(txt_parameterized_products, "Parametriserede produkter");
    SARNEL_TEXT(txt_simple_products, "Enkle produkter");
    SARNEL_TEXT(txt_new_parameter, "Ny parameter");
    SARNEL_TEXT(txt_drawing_area_too_small,
                "Tegneområdet er for lille, eller sidehovedet indeholder for mange rækker!");
    // Noun form of the print action; see txt_print for the verb.
    SARNEL_TEXT(txt_printing, "Udskrivning");
    SARNEL_TEXT(txt_close, "Luk");
    SARNEL_TEXT(txt_delete_picture_question, "Vil du slette billedet?");
    SARNEL_TEXT(txt_level, "Niveau");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    SARNEL_TEXT(txt_number, "Nummer");
    // txt_cut holds the same word as txt_cuts, because Danish uses one form for both here. Editing
    // one does not update the other.
    SARNEL_TEXT(txt_cut, "Snit");
    SARNEL_TEXT(txt_cell, "Celle");
    SARNEL_TEXT(txt_reused, "Genbrugt");
    SARNEL_TEXT(txt_number_of_images, "Antal billeder");
    SARNEL_TEXT(txt_as_it_is, "Som det er");
    // A single literal on its own line that contains both "listeseparator" and "decimaltegn", the
    // two roles the comma cannot fill at once.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Komma kan ikke både være listeseparator og decimaltegn på samme tid!");
}
