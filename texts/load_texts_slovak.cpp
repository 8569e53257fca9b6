/*
 * Loads the Slovak wording into the program's named text slots through a flat, branch-free run of
 * SARNEL_TEXT calls. Each call pairs one txt_ identifier with a fixed literal, and the calls are
 * grouped by the window or feature that shows the text. The function takes no arguments and
 * returns nothing. The groups and their order follow the Russian loader, so the two files can be
 * compared section by section. The literals hold Slovak diacritics, so the file must keep the
 * encoding it is stored in.
 */
#include "texts/language_loaders.h"

// Slovak: every loaded slot except the texts the language has never carried: append to stock,
// contour, default value, new, part number, redo, rename, selection and space; centering, entities
// from all layers, overlapping cuts, distance between connected segments, paste from clipboard,
// relative, resolution, starting corner and starting direction; the texts of parameterized
// products; the warning on a too small drawing area; printing. Those keep the text of the language
// selected before. Level, Paste, Start and Stop stay the English words.
void load_texts_slovak() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Uhol");
    // Adverbs of place matching the forms in the Russian loader, so both languages give the four
    // sides the same grammatical shape.
    SARNEL_TEXT(txt_top, "Hore");
    SARNEL_TEXT(txt_left, "Vľavo");
    SARNEL_TEXT(txt_bottom, "Dole");
    SARNEL_TEXT(txt_right, "Vpravo");
    // Edge banding is a two-word phrase here, and txt_tolerance_edge_bands repeats it.
    SARNEL_TEXT(txt_edge_bands, "Olepenie hrán");
    SARNEL_TEXT(txt_grinding, "Brúsenie");
    SARNEL_TEXT(txt_trim, "Orez");
    // Same word as txt_waste_2 in the grid group, though the two slots are separate.
    SARNEL_TEXT(txt_waste, "Odpad");
    SARNEL_TEXT(txt_offset, "Posun");
    SARNEL_TEXT(txt_cuts, "Rezy");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Súbor");
    SARNEL_TEXT(txt_exit, "Koniec");
    SARNEL_TEXT(txt_settings, "Nastavenie");
    SARNEL_TEXT(txt_technical, "Technické");
    // Only the adjective, where the Russian loader spells out linear cutting.
    SARNEL_TEXT(txt_linear, "Lineárne");
    SARNEL_TEXT(txt_general, "Všeobecné");
    SARNEL_TEXT(txt_restore_default_settings, "Obnoviť predvolené nastavenie");
    SARNEL_TEXT(txt_interface, "Rozhranie");
    SARNEL_TEXT(txt_working_folder, "Pracovný priečinok");
    SARNEL_TEXT(txt_two_panels, "Dva panely");
    SARNEL_TEXT(txt_materials, "Materiály");
    SARNEL_TEXT(txt_project, "Projekt");
    SARNEL_TEXT(txt_import, "Import");
    SARNEL_TEXT(txt_export_everything, "Exportovať všetko");
    SARNEL_TEXT(txt_export, "Export");
    SARNEL_TEXT(txt_about, "O programe");
    SARNEL_TEXT(txt_latest_solutions, "Posledné riešenia");
    SARNEL_TEXT(txt_help, "Pomocník");
    SARNEL_TEXT(txt_online_help, "Pomocník online");
    SARNEL_TEXT(txt_service, "Servis");
    SARNEL_TEXT(txt_load_everything, "Načítať všetko");
    SARNEL_TEXT(txt_updates, "Aktualizácie");
    // All-capitals part and stock nouns. DIELCE uses dielec, the part word of the menus and
    // messages, while txt_pieces below uses Kusy.
    SARNEL_TEXT(txt_pieces_caps, "DIELCE");
    SARNEL_TEXT(txt_stock_caps, "SKLAD");
    // txt_append reads Pridať, like txt_add_piece. txt_append_2 reads Pripojiť, like
    // txt_load_append. The Russian loader uses one verb for both slots.
    SARNEL_TEXT(txt_append, "Pridať");
    SARNEL_TEXT(txt_add_piece, "Pridať dielec");
    SARNEL_TEXT(txt_delete, "Odstrániť");
    SARNEL_TEXT(txt_delete_selected_piece, "Odstrániť vybraný dielec");
    SARNEL_TEXT(txt_open, "Otvoriť");
    // The file hints in this group are whole sentences that end with a full stop.
    SARNEL_TEXT(txt_load_parts_hint, "Načítať existujúce dielce zo súboru.");
    SARNEL_TEXT(txt_load_append, "Načítať a pripojiť");
    SARNEL_TEXT(txt_load_append_hint, "Načítať súbor a pripojiť údaje k aktuálnym dielcom.");
    SARNEL_TEXT(txt_append_2, "Pripojiť");
    SARNEL_TEXT(txt_save, "Uložiť");
    SARNEL_TEXT(txt_save_to_file, "Uložiť do súboru");
    SARNEL_TEXT(txt_save_as, "Uložiť ako");
    SARNEL_TEXT(txt_save_as_hint, "Uložiť dielce do súboru s iným názvom.");
    SARNEL_TEXT(txt_clear, "Vymazať");
    SARNEL_TEXT(txt_new_parts_question, "Nové dielce? Neuložené údaje sa stratia!");
    // Stock items are called kusy here, the word txt_pieces uses for parts. txt_bars and txt_bar
    // use tyč, and txt_accept_solution_hint also says kusy.
    SARNEL_TEXT(txt_clear_inventory_hint, "Odstrániť všetky kusy zo skladu.");
    SARNEL_TEXT(txt_print, "Tlač");
    SARNEL_TEXT(txt_print_parts_hint, "Vytlačiť zoznam dielcov.");
    SARNEL_TEXT(txt_print_stock_hint, "Vytlačiť obsah skladu.");
    SARNEL_TEXT(txt_sticker, "Štítky");
    SARNEL_TEXT(txt_adhesive_labels, "Samolepiace štítky");
    SARNEL_TEXT(txt_more, "Viac");
    SARNEL_TEXT(txt_group_identical_parts, "Zoskupiť rovnaké dielce");
    SARNEL_TEXT(txt_tools, "Nástroje");
    // Speaks of stock bars only. txt_find_optimal_size_hint adds boards (dosky).
    SARNEL_TEXT(txt_find_optimal_size, "Nájsť optimálny rozmer skladových tyčí");
    SARNEL_TEXT(txt_history, "História");
    SARNEL_TEXT(txt_start_search, "Spustiť hľadanie");
    SARNEL_TEXT(txt_accept, "Prijať");
    SARNEL_TEXT(txt_undo_accept, "Vrátiť prijatie");
    SARNEL_TEXT(txt_accept_solution_hint,
                "Prijať riešenie. Zvyšky sa pridajú do skladu. Použité kusy sa odstránia zo zoznamu.");
    SARNEL_TEXT(txt_export_to_dxf, "Exportovať do formátu DXF");
    SARNEL_TEXT(txt_tabular, "Tabuľka");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Údaje");
    SARNEL_TEXT(txt_results, "Výsledky");
    SARNEL_TEXT(txt_statistics, "Štatistika");
    SARNEL_TEXT(txt_utilized_parts, "Použité dielce");
    SARNEL_TEXT(txt_utilized_bars, "Použité tyče");
    // A participle phrase for reused waste. txt_minimal_useful_size uses the related adjective
    // využiteľný instead.
    SARNEL_TEXT(txt_reused_waste, "Znovu použitý odpad");
    SARNEL_TEXT(txt_disposed_waste, "Vyradený odpad");
    SARNEL_TEXT(txt_statistics_per_material, "Štatistika pre každý druh materiálu");
    // Identical to txt_other_statistics in the printing group. Both slots need the edit if the
    // wording changes.
    SARNEL_TEXT(txt_other_statistics_2, "Ďalšie štatistiky");
    SARNEL_TEXT(txt_parameter, "Parameter");
    SARNEL_TEXT(txt_value, "Hodnota");
    // Uses použitá, while txt_total_utilized_length uses využitá. The two slots use two different
    // words for used.
    SARNEL_TEXT(txt_total_used_length, "Celková použitá dĺžka");
    SARNEL_TEXT(txt_number_of_pieces, "Počet kusov");
    SARNEL_TEXT(txt_size_of_used_bars, "Rozmer použitých tyčí");
    SARNEL_TEXT(txt_bars, "Tyče");
    SARNEL_TEXT(txt_running_time, "Čas výpočtu");
    SARNEL_TEXT(txt_length, "Dĺžka");
    SARNEL_TEXT(txt_quantity, "Množstvo");
    SARNEL_TEXT(txt_height, "Výška");
    SARNEL_TEXT(txt_material, "Materiál");
    SARNEL_TEXT(txt_label, "Označenie");
    SARNEL_TEXT(txt_customer, "Zákazník");
    SARNEL_TEXT(txt_price, "Cena");
    SARNEL_TEXT(txt_priority, "Priorita");
    SARNEL_TEXT(txt_image, "Obrázok");
    SARNEL_TEXT(txt_mass, "Hmotnosť");
    SARNEL_TEXT(txt_area, "Plocha");
    SARNEL_TEXT(txt_pieces, "Kusy");
    // Kept as the word Index, where the Russian loader uses row number.
    SARNEL_TEXT(txt_index, "Index");
    SARNEL_TEXT(txt_angles, "Uhly");
    SARNEL_TEXT(txt_columns, "Stĺpce");
    SARNEL_TEXT(txt_visible_columns, "Viditeľné stĺpce");
    SARNEL_TEXT(txt_sizes, "Rozmery");
    // Kus and Kusy name the piece in grids, while dielec appears in menus and messages. Both words
    // are in use for parts in this loader.
    SARNEL_TEXT(txt_piece, "Kus");
    SARNEL_TEXT(txt_as_text, "Ako text");
    SARNEL_TEXT(txt_additional, "Ďalšie");
    SARNEL_TEXT(txt_customer_name, "Meno zákazníka");
    SARNEL_TEXT(txt_fixed_height_drawing, "Kresliť kusy s pevnou výškou.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Dielce boli zmenené! Chcete uložiť zmeny?");
    SARNEL_TEXT(txt_delete_all_data_question, "Odstrániť všetky údaje?");
    SARNEL_TEXT(txt_delete_piece_question, "Chcete odstrániť kus?");
    SARNEL_TEXT(txt_delete_inventory_question, "Chcete vymazať sklad?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Dielce boli zmenené. Chcete ich uložiť?");
    // Joined from three literals. Each piece except the last ends with a space so the sentences
    // stay apart.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Týmto sa všetky parametre obnovia na predvolené hodnoty. Všetky vaše nastavenia sa stratia. "
                "Naozaj to chcete urobiť?");
    SARNEL_TEXT(txt_invalid_values_removed, "Niektoré neplatné hodnoty boli odstránené.");
    SARNEL_TEXT(txt_import_data, "Import údajov");
    SARNEL_TEXT(txt_error, "Chyba");
    SARNEL_TEXT(txt_stock, "Sklad");
    SARNEL_TEXT(txt_latest_version_installed, "Už máte nainštalovanú najnovšiu verziu!");
    SARNEL_TEXT(txt_cannot_connect,
                "Nedá sa pripojiť na internet! Navštívte našu webovú stránku v prehliadači.");
    SARNEL_TEXT(txt_already_running, "Program už beží. Dve inštancie programu nemôžu bežať súčasne!");
    // Joined literal. Its advice to replace a comma with a point ties in with
    // txt_comma_is_both_separators at the end.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Hodnota musí byť reálne číslo alebo zlomok. Ak chcete zadať reálne číslo, skúste nahradiť "
                "čiarku bodkou.");
    // Inclusive bound, so 0 meets it. txt_value_positive states the strict bound, which 0 does not
    // meet.
    SARNEL_TEXT(txt_value_not_negative, "Hodnota musí byť väčšia alebo rovná nule");
    SARNEL_TEXT(txt_invalid_number, "Neplatné číslo");
    // Short overflow message. txt_number_too_big adds the case of too many decimal digits.
    SARNEL_TEXT(txt_number_too_big_short, "Číslo je príliš veľké!");
    SARNEL_TEXT(txt_enter_one_piece, "Musíte zadať aspoň jeden kus.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Nie všetky kusy boli optimalizované. Niektoré materiály kusov sa v sklade nenašli!");
    SARNEL_TEXT(txt_data_empty, "Údaje nesmú byť prázdne!");
    // Any angle other than 90 degrees needs a height above 0. By this wording, 45 degrees with
    // height 0 breaks the rule.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Ak sa uhly líšia od 90 stupňov, výška musí byť väčšia ako 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Neplatný kus! Uhly sú príliš malé alebo príliš veľké, alebo je výška príliš malá.");
    // Two literals joined, the first ending in a space. It states the rule that parts are cut only
    // from stock material with the same name.
    SARNEL_TEXT(
        txt_materials_do_not_match,
        "Optimalizácia sa nevykonala! Materiály v tabuľkách dielcov a skladu sa nezhodujú! Dielec možno "
        "rezať iba z materiálu s rovnakým názvom v sklade. Zmeňte názvy materiálov v príslušných stĺpcoch!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Nie všetky kusy boli optimalizované. Niektoré technické nastavenia nemožno splniť!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Nemôžete kombinovať zlomky s reálnymi hodnotami!");
    // Ends on the preposition na with no value, so it reads as complete only with a rounding step
    // after it.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Zlomky sa musia zaokrúhliť na");
    SARNEL_TEXT(txt_parameter_is_real, "Parameter optimalizácie je reálne číslo.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Parameter optimalizácie je zlomok.");
    SARNEL_TEXT(txt_row, "Riadok");
    SARNEL_TEXT(txt_extra_components_of_parts, "Doplnkové komponenty pripojené k dielcom");
    SARNEL_TEXT(txt_extra_components, "Doplnkové komponenty");
    // Worded as cut thickness, where the Russian loader says width.
    SARNEL_TEXT(txt_cut_thickness, "Hrúbka rezu");
    SARNEL_TEXT(txt_maximal_cut_length, "Maximálna dĺžka rezu");
    SARNEL_TEXT(txt_minimal_break_size, "Minimálna veľkosť prerušenia");
    SARNEL_TEXT(txt_minimal_useful_size, "Minimálny využiteľný rozmer");
    SARNEL_TEXT(txt_tolerance_height, "Tolerancia výšky");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Tolerancia olepenia hrán");
    SARNEL_TEXT(txt_waste_range, "Rozsah odpadu");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Tyč");
    // Doska is the sheet, the flat counterpart of Tyč.
    SARNEL_TEXT(txt_sheet, "Doska");
    SARNEL_TEXT(txt_waste_2, "Odpad");
    SARNEL_TEXT(txt_width, "Šírka");
    SARNEL_TEXT(txt_cannot_save_file, "Súbor sa nedá uložiť");
    SARNEL_TEXT(txt_file_exists_replace, "Súbor už existuje. Chcete ho nahradiť?");
    // The office suite's name is kept untranslated inside the Slovak sentence.
    SARNEL_TEXT(
        txt_office_not_installed,
        "Microsoft Office nie je nainštalovaný vo vašom počítači alebo je nainštalovaná nesprávna verzia!");
    // Joined literal explaining that fixed-height drawing shows some angles at other than true
    // size.
    SARNEL_TEXT(txt_angles_not_true,
                "Keďže bolo vynútené kreslenie s pevnou výškou, niektoré uhly nie sú nakreslené v skutočnej "
                "veľkosti!");
    // Názov names a thing, while Meno is used for the customer in txt_customer_name and
    // txt_customer_name_hint.
    SARNEL_TEXT(txt_name, "Názov");
    SARNEL_TEXT(txt_rotation, "Otočenie");
    SARNEL_TEXT(txt_utilization_of_parts, "Využitie dielcov");
    SARNEL_TEXT(txt_color, "Farba");
    SARNEL_TEXT(txt_mirror, "Zrkadlenie");
    SARNEL_TEXT(txt_texture, "Textúra");
    SARNEL_TEXT(txt_shape, "Tvar");
    SARNEL_TEXT(txt_rotation_step, "Krok otočenia");
    SARNEL_TEXT(txt_enabled, "Povolené");
    SARNEL_TEXT(txt_rotated, "Otočené");
    SARNEL_TEXT(txt_total_utilized_length, "Celková využitá dĺžka");
    // Worded as used stock, unlike txt_utilized_bars (used bars). In Russian these two slots share
    // one text.
    SARNEL_TEXT(txt_utilized_stock, "Využitý sklad");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Zrušiť");
    SARNEL_TEXT(txt_company_name, "Názov firmy");
    SARNEL_TEXT(txt_font_size, "Veľkosť písma");
    SARNEL_TEXT(txt_labels, "Označenia");
    SARNEL_TEXT(txt_other_statistics, "Ďalšie štatistiky");
    SARNEL_TEXT(txt_piece_size, "Rozmer kusu");
    SARNEL_TEXT(txt_preview, "Náhľad");
    SARNEL_TEXT(txt_rows, "Riadky");
    SARNEL_TEXT(txt_customer_name_hint, "Meno vášho zákazníka");
    SARNEL_TEXT(txt_value_positive, "Hodnota musí byť väčšia ako nula");
    // Two literals joined with a trailing space. It warns about a comma and a point used the wrong
    // way round in either direction.
    SARNEL_TEXT(txt_real_number_required,
                "Hodnota musí byť reálne číslo. Možno ste použili čiarku namiesto bodky alebo naopak. "
                "Opravte to, prosím!");
    // Has no question mark, while txt_what_to_minimize has one.
    SARNEL_TEXT(txt_what_should_i_print, "Čo sa má tlačiť");
    SARNEL_TEXT(txt_your_company, "Vaša firma");
    SARNEL_TEXT(txt_margins_paper, "Okraje papiera");
    SARNEL_TEXT(txt_margins_label, "Okraje štítka");
    SARNEL_TEXT(txt_current_date, "Aktuálny dátum");
    SARNEL_TEXT(txt_export_options, "Možnosti exportu");
    SARNEL_TEXT(txt_layer_name, "Názov vrstvy");
    SARNEL_TEXT(txt_measurement_unit, "Merná jednotka");
    SARNEL_TEXT(txt_text, "Text");
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Nastavenie rozhrania");
    SARNEL_TEXT(txt_others, "Ostatné");
    SARNEL_TEXT(txt_group_parts_when_loading, "Zoskupiť dielce pri načítaní zo súboru");
    // Count of digits after the decimal separator, the same digits txt_number_too_big refers to.
    SARNEL_TEXT(txt_decimal_digits, "Počet číslic za desatinným oddeľovačom");
    SARNEL_TEXT(txt_percentages, "Percentá");
    SARNEL_TEXT(txt_drawing, "Výkres");
    SARNEL_TEXT(txt_tables, "Tabuľky");
    SARNEL_TEXT(txt_address, "Adresa");
    SARNEL_TEXT(txt_city, "Mesto");
    // Written as the hyphenated loan word, not abbreviated as in the Russian loader.
    SARNEL_TEXT(txt_email, "E-mail");
    SARNEL_TEXT(txt_phone, "Telefón");
    SARNEL_TEXT(txt_browse, "Prehľadávať");
    SARNEL_TEXT(txt_technical_settings, "Technické nastavenie");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Maximálny počet kusov na tyč");
    // Both bound phrases are inclusive and end without a value, so each reads as complete only
    // with a number after it.
    SARNEL_TEXT(txt_waste_at_least, "Odpad musí byť väčší alebo rovný");
    SARNEL_TEXT(txt_waste_at_most, "Odpad musí byť menší alebo rovný");
    SARNEL_TEXT(txt_what_to_minimize, "Čo minimalizovať?");
    SARNEL_TEXT(txt_optimization, "Optimalizácia");
    // Paired captions: each optimisation strength is followed by its running time.
    SARNEL_TEXT(txt_weakest_optimization, "Najslabšia optimalizácia");
    SARNEL_TEXT(txt_short_running_time, "Krátky čas výpočtu");
    SARNEL_TEXT(txt_strong_optimization, "Silná optimalizácia");
    SARNEL_TEXT(txt_longer_running_time, "Dlhší čas výpočtu");
    SARNEL_TEXT(txt_precision, "Presnosť");
    SARNEL_TEXT(txt_price_per_bar, "Cena za tyč");
    SARNEL_TEXT(txt_price_per_unit, "Cena za jednotku");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Výrobca");
    // Place and person names stay untranslated inside the sentence.
    SARNEL_TEXT(txt_made_in, "Vyrobené s láskou v meste Aldenford (Westmark), odkiaľ pochádza Velmora.");
    SARNEL_TEXT(txt_options, "Možnosti");
    SARNEL_TEXT(txt_comment, "Komentár");
    SARNEL_TEXT(txt_current_version, "Aktuálna verzia");
    SARNEL_TEXT(txt_new_version, "Nová verzia");
    SARNEL_TEXT(txt_download, "Stiahnuť");
    // Names both bars and boards, unlike txt_find_optimal_size.
    SARNEL_TEXT(txt_find_optimal_size_hint, "Nájsť optimálny rozmer tyčí a dosiek.");
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Max");
    SARNEL_TEXT(txt_step, "Krok");
    SARNEL_TEXT(txt_append_selected_size, "Pridať vybraný rozmer do skladu");
    SARNEL_TEXT(txt_incorrect_value, "Nesprávna hodnota");
    SARNEL_TEXT(txt_number_too_big,
                "Číslo je príliš veľké alebo má príliš veľa číslic za desatinným oddeľovačom!");
    // The limit applies to the parts of one material at a time, not to all materials together.
    SARNEL_TEXT(txt_job_too_large,
                "Úloha je príliš veľká: jeden materiál má viac kusov, než je možné optimalizovať naraz.");
    SARNEL_TEXT(txt_restore, "Obnoviť");
    // The bracketed letters follow the Slovak words for year, month, day, hour, minute and second,
    // so year is R rather than Y. They should match the order of the written stamp.
    SARNEL_TEXT(txt_creation_date, "Dátum vytvorenia (R/M/D-H:M:S)");
    SARNEL_TEXT(txt_materials_types, "Druhy materiálov");
    SARNEL_TEXT(txt_duplicated_values, "Duplicitné hodnoty");
    // A lower-case fragment in the neuter form prázdne. It reads as complete only after a name
    // placed before it.
    SARNEL_TEXT(txt_cannot_be_empty, "nesmie byť prázdne!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Túto operáciu nemožno vrátiť späť.");
    SARNEL_TEXT(txt_error_loading_file, "Chyba pri načítaní súboru.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "Zopakovať poslednú operáciu");
    SARNEL_TEXT(txt_paste, "Paste");
    SARNEL_TEXT(txt_close, "Zavrieť");
    // Uses obrázok, like txt_image and txt_number_of_images.
    SARNEL_TEXT(txt_delete_picture_question, "Chcete odstrániť obrázok?");
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    SARNEL_TEXT(txt_number, "Číslo");
    SARNEL_TEXT(txt_cut, "Rez");
    SARNEL_TEXT(txt_cell, "Bunka");
    SARNEL_TEXT(txt_reused, "Znovu použité");
    SARNEL_TEXT(txt_number_of_images, "Počet obrázkov");
    // A phrase with an inner comma meaning as it is; the comma is part of the text.
    SARNEL_TEXT(txt_as_it_is, "Tak, ako je");
    // States that a comma cannot be both the list separator and the decimal separator.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Čiarka nemôže byť súčasne oddeľovačom zoznamu a desatinným oddeľovačom!");
}
