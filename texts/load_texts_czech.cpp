/*
 * Assigns Czech strings to the program's text identifiers. load_texts_czech is a flat run of
 * SARNEL_TEXT calls, each pairing one txt_ identifier with one string literal, with no branches,
 * loops or local state, so every call runs each time the function is called. No identifier is
 * named twice in the function, so each slot it touches receives exactly one string. The order of
 * the calls only follows the grouping by window in the section comments. The identifiers appear in
 * the same order as in load_texts_danish, so a missing or extra entry shows up when the two
 * functions are compared.
 */
#include "texts/language_loaders.h"

// Czech: every loaded slot except the three texts the language has never carried
// (append to stock, contour, selection); those keep the text of the language selected before.
void load_texts_czech() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Úhel");
    // txt_top, txt_left, txt_bottom and txt_right are four separate slots for the sides. Each
    // holds one capitalised word with no punctuation, which keeps it usable as a building block
    // for longer texts.
    SARNEL_TEXT(txt_top, "Nahoře");
    SARNEL_TEXT(txt_left, "Vlevo");
    SARNEL_TEXT(txt_bottom, "Dole");
    SARNEL_TEXT(txt_right, "Vpravo");
    // The edge-band term also appears inside txt_tolerance_edge_bands further down, which is its
    // own literal. Renaming the term here leaves that label unchanged, so both must be edited to
    // keep the wording consistent.
    SARNEL_TEXT(txt_edge_bands, "Olepení hran");
    SARNEL_TEXT(txt_grinding, "Broušení");
    SARNEL_TEXT(txt_trim, "Ořez");
    // txt_waste holds the same word as txt_waste_2 in the grid group. They are separate slots, so
    // editing one never changes the other.
    SARNEL_TEXT(txt_waste, "Odpad");
    SARNEL_TEXT(txt_offset, "Posun");
    SARNEL_TEXT(txt_cuts, "Řezy");
    SARNEL_TEXT(txt_relative, "Relativní");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Soubor");
    SARNEL_TEXT(txt_exit, "Konec");
    SARNEL_TEXT(txt_settings, "Nastavení");
    SARNEL_TEXT(txt_technical, "Technické");
    SARNEL_TEXT(txt_linear, "Lineární");
    SARNEL_TEXT(txt_general, "Obecné");
    // The long confirmation shown for this action is a separate slot,
    // txt_restore_defaults_question, so this menu label can be reworded without touching that
    // message.
    SARNEL_TEXT(txt_restore_default_settings, "Obnovit výchozí nastavení");
    SARNEL_TEXT(txt_interface, "Rozhraní");
    SARNEL_TEXT(txt_working_folder, "Pracovní složka");
    SARNEL_TEXT(txt_two_panels, "Dva panely");
    SARNEL_TEXT(txt_materials, "Materiály");
    SARNEL_TEXT(txt_project, "Projekt");
    SARNEL_TEXT(txt_import, "Import");
    // txt_export_everything and txt_export are distinct slots: the first says to export
    // everything, the second is the bare verb. Swapping them would put the wrong scope on a menu
    // entry.
    SARNEL_TEXT(txt_export_everything, "Exportovat vše");
    SARNEL_TEXT(txt_export, "Export");
    SARNEL_TEXT(txt_about, "O programu");
    SARNEL_TEXT(txt_latest_solutions, "Poslední řešení");
    SARNEL_TEXT(txt_help, "Nápověda");
    SARNEL_TEXT(txt_online_help, "Nápověda online");
    SARNEL_TEXT(txt_service, "Servis");
    SARNEL_TEXT(txt_load_everything, "Načíst vše");
    SARNEL_TEXT(txt_updates, "Aktualizace");
    // The _caps slots store their text already in capitals ("KUSY", "SKLAD"). The mixed-case forms
    // are the separate slots txt_pieces and txt_stock further down, so both forms have to be kept
    // in step by hand.
    SARNEL_TEXT(txt_pieces_caps, "KUSY");
    SARNEL_TEXT(txt_stock_caps, "SKLAD");
    // txt_append uses the verb for adding, while txt_append_2 uses the verb for attaching. In this
    // language the two slots carry different words, unlike the Danish loader, where both hold the
    // same word.
    SARNEL_TEXT(txt_append, "Přidat");
    SARNEL_TEXT(txt_add_piece, "Přidat kus");
    SARNEL_TEXT(txt_delete, "Smazat");
    SARNEL_TEXT(txt_delete_selected_piece, "Smazat vybraný kus");
    SARNEL_TEXT(txt_open, "Otevřít");
    // Hint slots are full sentences ending in a period, while the button labels around them are
    // bare words without punctuation. The same split holds for every _hint slot in the function.
    SARNEL_TEXT(txt_load_parts_hint, "Načíst existující díly ze souboru.");
    SARNEL_TEXT(txt_load_append, "Načíst a připojit");
    SARNEL_TEXT(txt_load_append_hint, "Načíst soubor a připojit data k aktuálním dílům.");
    SARNEL_TEXT(txt_append_2, "Připojit");
    SARNEL_TEXT(txt_save, "Uložit");
    SARNEL_TEXT(txt_save_to_file, "Uložit do souboru");
    SARNEL_TEXT(txt_save_as, "Uložit jako");
    SARNEL_TEXT(txt_save_as_hint, "Uložit díly do souboru s jiným názvem.");
    SARNEL_TEXT(txt_clear, "Vymazat");
    // The new-parts question carries its own warning that unsaved data will be lost and ends with
    // an exclamation mark. It is a single literal, so no joining of pieces is involved.
    SARNEL_TEXT(txt_new_parts_question, "Nové díly? Neuložená data budou ztracena!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Odstranit všechny kusy ze skladu.");
    // txt_print and txt_printing both hold "Tisk" here. They remain independent slots, so changing
    // one leaves the other as it is.
    SARNEL_TEXT(txt_print, "Tisk");
    SARNEL_TEXT(txt_print_parts_hint, "Vytisknout obsah dílů.");
    SARNEL_TEXT(txt_print_stock_hint, "Vytisknout obsah skladu.");
    SARNEL_TEXT(txt_sticker, "Štítek");
    SARNEL_TEXT(txt_adhesive_labels, "Samolepicí štítky");
    SARNEL_TEXT(txt_more, "Více");
    SARNEL_TEXT(txt_group_identical_parts, "Seskupit shodné díly");
    SARNEL_TEXT(txt_tools, "Nástroje");
    // txt_find_optimal_size names the stock pieces in general, while txt_find_optimal_size_hint
    // further down names bars and sheets explicitly. The two slots are worded independently.
    SARNEL_TEXT(txt_find_optimal_size, "Najít optimální rozměr skladových kusů");
    SARNEL_TEXT(txt_history, "Historie");
    SARNEL_TEXT(txt_start_search, "Spustit hledání");
    SARNEL_TEXT(txt_accept, "Přijmout");
    SARNEL_TEXT(txt_undo_accept, "Vrátit přijetí");
    // The argument moves to the next line only to keep the line short and is still one literal.
    // Its three sentences are separated only by the spaces written inside the string.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Přijmout řešení. Zbytky budou přidány do skladu. Použité kusy budou odebrány ze seznamu.");
    SARNEL_TEXT(txt_export_to_dxf, "Exportovat do formátu DXF");
    SARNEL_TEXT(txt_tabular, "Tabulka");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Data");
    SARNEL_TEXT(txt_results, "Výsledky");
    SARNEL_TEXT(txt_statistics, "Statistika");
    SARNEL_TEXT(txt_utilized_parts, "Použité díly");
    SARNEL_TEXT(txt_utilized_bars, "Použité tyče");
    SARNEL_TEXT(txt_reused_waste, "Znovu použitý odpad");
    SARNEL_TEXT(txt_disposed_waste, "Vyřazený odpad");
    SARNEL_TEXT(txt_statistics_per_material, "Statistika pro každý druh materiálu");
    // txt_other_statistics_2 carries the same text as txt_other_statistics in the printing group.
    // They are two slots with equal content, not one slot used twice.
    SARNEL_TEXT(txt_other_statistics_2, "Další statistiky");
    SARNEL_TEXT(txt_parameter, "Parametr");
    SARNEL_TEXT(txt_value, "Hodnota");
    SARNEL_TEXT(txt_total_used_length, "Celková použitá délka");
    SARNEL_TEXT(txt_number_of_pieces, "Počet kusů");
    SARNEL_TEXT(txt_size_of_used_bars, "Rozměr použitých tyčí");
    SARNEL_TEXT(txt_bars, "Tyče");
    SARNEL_TEXT(txt_running_time, "Doba výpočtu");
    SARNEL_TEXT(txt_length, "Délka");
    SARNEL_TEXT(txt_quantity, "Množství");
    SARNEL_TEXT(txt_height, "Výška");
    SARNEL_TEXT(txt_material, "Materiál");
    SARNEL_TEXT(txt_label, "Popisek");
    SARNEL_TEXT(txt_customer, "Zákazník");
    SARNEL_TEXT(txt_price, "Cena");
    SARNEL_TEXT(txt_priority, "Priorita");
    SARNEL_TEXT(txt_image, "Obrázek");
    SARNEL_TEXT(txt_mass, "Hmotnost");
    SARNEL_TEXT(txt_area, "Plocha");
    SARNEL_TEXT(txt_pieces, "Kusy");
    SARNEL_TEXT(txt_index, "Index");
    SARNEL_TEXT(txt_angles, "Úhly");
    SARNEL_TEXT(txt_columns, "Sloupce");
    SARNEL_TEXT(txt_visible_columns, "Viditelné sloupce");
    SARNEL_TEXT(txt_sizes, "Rozměry");
    SARNEL_TEXT(txt_piece, "Kus");
    SARNEL_TEXT(txt_as_text, "Jako text");
    SARNEL_TEXT(txt_additional, "Další");
    SARNEL_TEXT(txt_customer_name, "Jméno zákazníka");
    // Unlike the other labels in this group, the fixed-height drawing text ends with a period. The
    // warning in txt_angles_not_true refers to the same fixed-height mode, so both should describe
    // it with matching terms.
    SARNEL_TEXT(txt_fixed_height_drawing, "Kreslit kusy s pevnou výškou.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Díly byly změněny! Chcete uložit změny?");
    SARNEL_TEXT(txt_delete_all_data_question, "Smazat všechna data?");
    SARNEL_TEXT(txt_delete_piece_question, "Chcete smazat kus?");
    SARNEL_TEXT(txt_delete_inventory_question, "Chcete smazat sklad?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Díly byly změněny. Chcete je uložit?");
    // The message is split across three adjacent literals, which the compiler joins into one
    // string with nothing inserted between them. Each piece therefore ends in a space: "budou "
    // followed by "ztracena" gives "budou ztracena", and dropping that space would fuse the two
    // words.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Tím obnovíte všechny parametry na jejich výchozí hodnoty. Všechna vaše nastavení budou "
                "ztracena. Opravdu to chcete udělat?");
    SARNEL_TEXT(txt_invalid_values_removed, "Některé neplatné hodnoty byly odstraněny.");
    SARNEL_TEXT(txt_import_data, "Importovat data");
    SARNEL_TEXT(txt_error, "Chyba");
    SARNEL_TEXT(txt_stock, "Sklad");
    SARNEL_TEXT(txt_latest_version_installed, "Již máte nainstalovanou nejnovější verzi!");
    SARNEL_TEXT(txt_cannot_connect,
                "Nelze se připojit k internetu! Navštivte prosím naše webové stránky z prohlížeče.");
    SARNEL_TEXT(txt_already_running, "Program již běží. Dvě instance programu nemohou běžet současně!");
    // Joined from three literals in the same way as txt_restore_defaults_question. The advice to
    // type a period instead of a comma matches txt_real_number_required and
    // txt_comma_is_both_separators, which also deal with the decimal separator.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Hodnota musí být reálné číslo nebo zlomek. Chcete-li zadat reálné číslo, zkuste nahradit "
                "čárku tečkou.");
    // txt_value_not_negative allows zero (greater than or equal to zero), while txt_value_positive
    // further down requires strictly more than zero. They state different conditions, so the two
    // strings must not be exchanged.
    SARNEL_TEXT(txt_value_not_negative, "Hodnota musí být větší nebo rovna nule");
    SARNEL_TEXT(txt_invalid_number, "Neplatné číslo");
    // txt_number_too_big_short is the short form. txt_number_too_big adds the second cause, too
    // many digits after the decimal separator.
    SARNEL_TEXT(txt_number_too_big_short, "Číslo je příliš velké!");
    SARNEL_TEXT(txt_enter_one_piece, "Musíte zadat alespoň jeden kus.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Ne všechny kusy byly optimalizovány. Některé materiály kusů nebyly nalezeny ve skladu!");
    SARNEL_TEXT(txt_data_empty, "Data nesmí být prázdná!");
    // The condition stated in the text is numeric: any angle other than 90 degrees needs a height
    // above 0. Both numbers are written as digits inside the message.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Pokud se úhly liší od 90 stupňů, musí být výška větší než 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Neplatný kus! Úhly jsou příliš malé nebo příliš velké, nebo je výška příliš malá.");
    // Three literals joined end to end. Both break points fall after a space ("Díl " and "v "), so
    // the joined text reads as four sentences with normal spacing.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Optimalizace nebyla provedena! Materiály v tabulkách dílů a skladu si neodpovídají! Díl "
                "lze řezat pouze z materiálu se stejným názvem ve skladu. Změňte názvy materiálů v "
                "příslušných sloupcích!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Ne všechny kusy byly optimalizovány. Některá technická nastavení nelze splnit!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Nelze kombinovat zlomky s reálnými hodnotami!");
    // This slot is an incomplete phrase that ends in a preposition and has no final punctuation.
    // It reads correctly only when further text follows it.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Zlomky musí být zaokrouhleny na");
    SARNEL_TEXT(txt_parameter_is_real, "Parametr optimalizace je reálné číslo.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Parametr optimalizace je zlomek.");
    SARNEL_TEXT(txt_row, "Řádek");
    SARNEL_TEXT(txt_extra_components_of_parts, "Doplňkové komponenty připojené k dílům");
    SARNEL_TEXT(txt_extra_components, "Doplňkové komponenty");
    // From here to txt_waste_range the slots name technical settings as noun phrases without
    // punctuation, the same form used by the settings labels later in the function.
    SARNEL_TEXT(txt_cut_thickness, "Tloušťka řezu");
    SARNEL_TEXT(txt_maximal_cut_length, "Maximální délka řezu");
    SARNEL_TEXT(txt_minimal_break_size, "Minimální velikost přerušení");
    SARNEL_TEXT(txt_minimal_useful_size, "Minimální využitelný rozměr");
    SARNEL_TEXT(txt_tolerance_height, "Tolerance výšky");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Tolerance olepení hran");
    SARNEL_TEXT(txt_waste_range, "Rozsah odpadu");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Tyč");
    // txt_bar and txt_sheet name the two kinds of stock, a linear bar and a flat sheet, as
    // separate singular nouns. The plural for bars is txt_bars.
    SARNEL_TEXT(txt_sheet, "Deska");
    SARNEL_TEXT(txt_waste_2, "Odpad");
    SARNEL_TEXT(txt_width, "Šířka");
    SARNEL_TEXT(txt_cannot_save_file, "Soubor nelze uložit");
    SARNEL_TEXT(txt_file_exists_replace, "Soubor již existuje. Chcete jej nahradit?");
    // Two joined literals. The first piece ends with "nesprávná " so that the adjective and
    // "verze!" stay separated by exactly one space.
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office není ve vašem počítači nainstalován nebo je nainstalována nesprávná "
                "verze!");
    // Two joined literals broken after "skutečné ". The trailing space is what keeps "skutečné
    // velikosti" as two words in the joined text.
    SARNEL_TEXT(txt_angles_not_true,
                "Protože bylo vynuceno kreslení s pevnou výškou, některé úhly nejsou nakresleny ve skutečné "
                "velikosti!");
    SARNEL_TEXT(txt_name, "Název");
    SARNEL_TEXT(txt_rotation, "Otočení");
    SARNEL_TEXT(txt_utilization_of_parts, "Využití dílů");
    SARNEL_TEXT(txt_color, "Barva");
    SARNEL_TEXT(txt_mirror, "Zrcadlení");
    SARNEL_TEXT(txt_texture, "Textura");
    SARNEL_TEXT(txt_shape, "Tvar");
    SARNEL_TEXT(txt_rotation_step, "Krok otočení");
    SARNEL_TEXT(txt_enabled, "Povoleno");
    SARNEL_TEXT(txt_rotated, "Otočeno");
    SARNEL_TEXT(txt_total_utilized_length, "Celková využitá délka");
    SARNEL_TEXT(txt_utilized_stock, "Využitý sklad");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Zrušit");
    SARNEL_TEXT(txt_company_name, "Název firmy");
    SARNEL_TEXT(txt_font_size, "Velikost písma");
    SARNEL_TEXT(txt_labels, "Popisky");
    SARNEL_TEXT(txt_other_statistics, "Další statistiky");
    SARNEL_TEXT(txt_piece_size, "Rozměr kusu");
    SARNEL_TEXT(txt_preview, "Náhled");
    SARNEL_TEXT(txt_rows, "Řádky");
    // txt_customer_name_hint addresses the user directly ("your customer"), while
    // txt_customer_name is the plain field label. The two are set independently.
    SARNEL_TEXT(txt_customer_name_hint, "Jméno vašeho zákazníka");
    SARNEL_TEXT(txt_value_positive, "Hodnota musí být větší než nula");
    // Joined from three literals. Each piece ends in a space ("Opravte " before "to prosím!"), so
    // the sentences stay separated.
    SARNEL_TEXT(txt_real_number_required,
                "Hodnota musí být reálné číslo. Možná jste použili čárku místo tečky nebo naopak. Opravte "
                "to prosím!");
    // The print question is stored without a question mark, unlike txt_what_to_minimize, so any
    // punctuation has to be added here if wanted.
    SARNEL_TEXT(txt_what_should_i_print, "Co se má tisknout");
    SARNEL_TEXT(txt_your_company, "Vaše firma");
    SARNEL_TEXT(txt_margins_paper, "Okraje papíru");
    SARNEL_TEXT(txt_margins_label, "Okraje štítku");
    SARNEL_TEXT(txt_current_date, "Aktuální datum");
    SARNEL_TEXT(txt_export_options, "Možnosti exportu");
    SARNEL_TEXT(txt_layer_name, "Název hladiny");
    SARNEL_TEXT(txt_measurement_unit, "Měrná jednotka");
    SARNEL_TEXT(txt_text, "Text");
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Nastavení rozhraní");
    SARNEL_TEXT(txt_others, "Ostatní");
    SARNEL_TEXT(txt_group_parts_when_loading, "Seskupit díly při načítání ze souboru");
    // The phrase for the decimal separator here is the same one used in txt_number_too_big, which
    // keeps the setting and the related error in matching wording.
    SARNEL_TEXT(txt_decimal_digits, "Počet číslic za desetinným oddělovačem");
    SARNEL_TEXT(txt_percentages, "Procenta");
    SARNEL_TEXT(txt_drawing, "Výkres");
    SARNEL_TEXT(txt_tables, "Tabulky");
    SARNEL_TEXT(txt_address, "Adresa");
    SARNEL_TEXT(txt_city, "Město");
    SARNEL_TEXT(txt_email, "E-mail");
    SARNEL_TEXT(txt_phone, "Telefon");
    SARNEL_TEXT(txt_browse, "Procházet");
    SARNEL_TEXT(txt_technical_settings, "Technické nastavení");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Maximální počet kusů na tyč");
    // txt_waste_at_least and txt_waste_at_most end without a value or a period. They are the lower
    // and upper halves of the limit named by txt_waste_range.
    SARNEL_TEXT(txt_waste_at_least, "Odpad musí být větší nebo roven");
    SARNEL_TEXT(txt_waste_at_most, "Odpad musí být menší nebo roven");
    SARNEL_TEXT(txt_what_to_minimize, "Co minimalizovat?");
    SARNEL_TEXT(txt_optimization, "Optimalizace");
    // The four optimization texts come as two pairs: the weakest optimization with a short running
    // time, and strong optimization with a longer running time, naming the two ends of one scale.
    SARNEL_TEXT(txt_weakest_optimization, "Nejslabší optimalizace");
    SARNEL_TEXT(txt_short_running_time, "Krátká doba výpočtu");
    SARNEL_TEXT(txt_strong_optimization, "Silná optimalizace");
    SARNEL_TEXT(txt_longer_running_time, "Delší doba výpočtu");
    SARNEL_TEXT(txt_precision, "Přesnost");
    SARNEL_TEXT(txt_price_per_bar, "Cena za tyč");
    SARNEL_TEXT(txt_price_per_unit, "Cena za jednotku");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Výrobce");
    SARNEL_TEXT(txt_made_in, "Vyrobeno s láskou ve městě Aldenford (Westmark), odkud pochází Velmora.");
    SARNEL_TEXT(txt_options, "Možnosti");
    SARNEL_TEXT(txt_comment, "Komentář");
    SARNEL_TEXT(txt_current_version, "Aktuální verze");
    SARNEL_TEXT(txt_new_version, "Nová verze");
    SARNEL_TEXT(txt_download, "Stáhnout");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Najít optimální rozměr tyčí a desek.");
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Max");
    SARNEL_TEXT(txt_step, "Krok");
    SARNEL_TEXT(txt_append_selected_size, "Přidat vybraný rozměr do skladu");
    SARNEL_TEXT(txt_incorrect_value, "Nesprávná hodnota");
    // Long form of txt_number_too_big_short, held in one literal even though it sits on its own
    // line.
    SARNEL_TEXT(txt_number_too_big,
                "Číslo je příliš velké nebo má příliš mnoho číslic za desetinným oddělovačem!");
    // Refers to a limit per material on how many pieces one run can optimize. The text names no
    // number, so the limit can change without editing the string.
    SARNEL_TEXT(txt_job_too_large,
                "Úloha je příliš velká: jeden materiál má více kusů, než lze optimalizovat najednou.");
    SARNEL_TEXT(txt_restore, "Obnovit");
    // The bracketed pattern gives the order of the date and time fields using Czech initials. The
    // separators / - : are part of the text shown to the user.
    SARNEL_TEXT(txt_creation_date, "Datum vytvoření (R/M/D-H:M:S)");
    SARNEL_TEXT(txt_materials_types, "Druhy materiálů");
    SARNEL_TEXT(txt_duplicated_values, "Duplicitní hodnoty");
    // The text starts in lower case and has no subject. It is a predicate fragment that needs a
    // field name in front of it to form a sentence.
    SARNEL_TEXT(txt_cannot_be_empty, "nesmí být prázdné!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Tuto operaci nelze vrátit zpět.");
    SARNEL_TEXT(txt_error_loading_file, "Chyba při načítání souboru.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Výchozí hodnota");
    SARNEL_TEXT(txt_new, "Nový");
    SARNEL_TEXT(txt_part_number, "Číslo dílu");
    // txt_redo is the short command label and txt_redo_last_operation its longer description. They
    // are separate slots that can be worded independently.
    SARNEL_TEXT(txt_redo, "Znovu");
    SARNEL_TEXT(txt_redo_last_operation, "Zopakovat poslední operaci");
    SARNEL_TEXT(txt_rename, "Přejmenovat");
    SARNEL_TEXT(txt_space, "Mezera");
    SARNEL_TEXT(txt_centering, "Vystředění");
    SARNEL_TEXT(txt_entities_from_all_layers, "Zohlednit entity ze všech hladin");
    SARNEL_TEXT(txt_cuts_may_overlap, "Řezy se mohou překrývat");
    // The count of segments is written as the digit 2 inside the text rather than as a word, as
    // the Danish loader also does.
    SARNEL_TEXT(txt_max_distance_connected_segments, "Maximální vzdálenost mezi 2 spojenými segmenty");
    SARNEL_TEXT(txt_paste_from_clipboard, "Vložit ze schránky");
    SARNEL_TEXT(txt_paste, "Vložit");
    SARNEL_TEXT(txt_resolution, "Rozlišení");
    SARNEL_TEXT(txt_starting_corner, "Počáteční roh");
    SARNEL_TEXT(txt_starting_direction, "Počáteční směr");
    SARNEL_TEXT(txt_parameters, "Parametry");
    SARNEL_TEXT(txt_enter_parameter_name, "Zadejte název parametru");
    SARNEL_TEXT(txt_defined_product, "Definovaný výrobek");
    SARNEL_TEXT(txt_computed_product, "Vypočtený výrobek");
    SARNEL_TEXT(txt_parameter_already_defined, "Parametr je již definován!");
    SARNEL_TEXT(txt_error_parsing_expression, "Chyba při rozboru výrazu");
    SARNEL_TEXT(txt_error_evaluating_expression, "Chyba při vyhodnocení výrazu");
    SARNEL_TEXT(txt_parameterized_products, "Parametrické výrobky");
    SARNEL_TEXT(txt_simple_products, "Jednoduché výrobky");
    SARNEL_TEXT(txt_new_parameter, "Nový parametr");
    SARNEL_TEXT(txt_drawing_area_too_small,
                "Kreslicí plocha je příliš malá nebo záhlaví obsahuje příliš mnoho řádků!");
    // txt_printing repeats the string of txt_print; editing either slot leaves the other
    // untouched.
    SARNEL_TEXT(txt_printing, "Tisk");
    SARNEL_TEXT(txt_close, "Zavřít");
    SARNEL_TEXT(txt_delete_picture_question, "Chcete smazat obrázek?");
    SARNEL_TEXT(txt_level, "Úroveň");
    SARNEL_TEXT(txt_start, "Spustit");
    SARNEL_TEXT(txt_stop, "Zastavit");
    SARNEL_TEXT(txt_number, "Číslo");
    // txt_cut is the singular, while txt_cuts in the first group holds the plural. In this
    // language they are different words.
    SARNEL_TEXT(txt_cut, "Řez");
    SARNEL_TEXT(txt_cell, "Buňka");
    SARNEL_TEXT(txt_reused, "Znovu použito");
    SARNEL_TEXT(txt_number_of_images, "Počet obrázků");
    SARNEL_TEXT(txt_as_it_is, "Tak, jak je");
    // Two joined literals broken after "oddělovačem "; the trailing space separates it from "a
    // desetinným" in the joined message.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Čárka nemůže být současně oddělovačem seznamu a desetinným oddělovačem!");
}
