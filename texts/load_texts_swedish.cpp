/*
 * Fills the program's named text slots with Swedish wording, one SARNEL_TEXT call per slot, each
 * pairing a txt_ identifier with a string literal. There are no branches, loops or computed
 * values. The calls are grouped under headings by the windows or purposes that read them. The Thai
 * loader sets the same slots in the same sections and order, which keeps the two easy to compare
 * and shows where a new slot belongs in each. The letters å, ä and ö sit directly in the literals,
 * so the file's text encoding has to be kept when it is edited.
 */
#include "texts/language_loaders.h"

// Swedish: every loaded slot except the texts the language has never carried: append to stock,
// contour, default value, new, part number, redo, rename, selection and space; centering, entities
// from all layers, overlapping cuts, distance between connected segments, paste from clipboard,
// relative, resolution, starting corner and starting direction; the texts of parameterized
// products; the warning on a too small drawing area. Those keep the text of the language
// selected before. Level, Paste, Start and Stop stay the English words.
void load_texts_swedish() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Vinkel");
    // The four edge names are bare nouns with no article and no closing punctuation, which keeps
    // them usable as building blocks for the composite texts under this heading.
    SARNEL_TEXT(txt_top, "Överkant");
    SARNEL_TEXT(txt_left, "Vänsterkant");
    SARNEL_TEXT(txt_bottom, "Underkant");
    SARNEL_TEXT(txt_right, "Högerkant");
    SARNEL_TEXT(txt_edge_bands, "Kantlist");
    SARNEL_TEXT(txt_grinding, "Slipning");
    SARNEL_TEXT(txt_trim, "Kantskärning");
    // txt_waste_2 in the grid section carries the same word, Spill. The two are separate slots, so
    // rewording one leaves the other as it was.
    SARNEL_TEXT(txt_waste, "Spill");
    SARNEL_TEXT(txt_offset, "Förskjutning");
    SARNEL_TEXT(txt_cuts, "Snitt");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Arkiv");
    SARNEL_TEXT(txt_exit, "Avsluta");
    SARNEL_TEXT(txt_settings, "Inställningarna");
    SARNEL_TEXT(txt_technical, "Tekniska");
    SARNEL_TEXT(txt_linear, "Linjär");
    SARNEL_TEXT(txt_general, "Allmänna");
    SARNEL_TEXT(txt_restore_default_settings, "Återställ standardinställningarna");
    SARNEL_TEXT(txt_interface, "Gränssnitt");
    SARNEL_TEXT(txt_working_folder, "Arbetsmapp");
    SARNEL_TEXT(txt_two_panels, "Två paneler");
    SARNEL_TEXT(txt_materials, "Material");
    SARNEL_TEXT(txt_project, "Projekt");
    SARNEL_TEXT(txt_import, "Importera");
    SARNEL_TEXT(txt_export_everything, "Exportera allt");
    SARNEL_TEXT(txt_export, "Exportera");
    SARNEL_TEXT(txt_about, "Om");
    SARNEL_TEXT(txt_latest_solutions, "Senaste lösningar");
    SARNEL_TEXT(txt_help, "Hjälp");
    SARNEL_TEXT(txt_online_help, "Onlinehjälp");
    SARNEL_TEXT(txt_service, "Service");
    SARNEL_TEXT(txt_load_everything, "Läs in allt");
    SARNEL_TEXT(txt_updates, "Uppdateringar");
    // The _caps slots hold their capitals in the literal itself, DELAR and LAGER, while txt_pieces
    // and txt_stock hold the mixed-case Delar and Lager. A new wording has to be typed in both
    // forms.
    SARNEL_TEXT(txt_pieces_caps, "DELAR");
    SARNEL_TEXT(txt_stock_caps, "LAGER");
    // txt_append and txt_append_2 both read Lägg till here, and txt_add_piece starts with the same
    // words. The Thai loader gives the two append slots different wording, so they are kept apart.
    SARNEL_TEXT(txt_append, "Lägg till");
    SARNEL_TEXT(txt_add_piece, "Lägg till en del");
    SARNEL_TEXT(txt_delete, "Ta bort");
    SARNEL_TEXT(txt_delete_selected_piece, "Ta bort den markerade delen");
    SARNEL_TEXT(txt_open, "Öppna");
    SARNEL_TEXT(txt_load_parts_hint, "Läs in befintliga delar från en fil.");
    SARNEL_TEXT(txt_load_append, "Läs in och lägg till");
    SARNEL_TEXT(txt_load_append_hint, "Läs in en fil och lägg till dess data till de aktuella delarna.");
    SARNEL_TEXT(txt_append_2, "Lägg till");
    SARNEL_TEXT(txt_save, "Spara");
    SARNEL_TEXT(txt_save_to_file, "Spara till fil");
    SARNEL_TEXT(txt_save_as, "Spara som");
    SARNEL_TEXT(txt_save_as_hint, "Spara delarna i en fil med ett annat namn.");
    SARNEL_TEXT(txt_clear, "Töm");
    SARNEL_TEXT(txt_new_parts_question, "Nya delar? Osparade data går förlorade!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Ta bort alla stycken från lagret.");
    SARNEL_TEXT(txt_print, "Skriv ut");
    SARNEL_TEXT(txt_print_parts_hint, "Skriv ut dellistan.");
    SARNEL_TEXT(txt_print_stock_hint, "Skriv ut lagret.");
    SARNEL_TEXT(txt_sticker, "Etiketter");
    SARNEL_TEXT(txt_adhesive_labels, "Självhäftande etiketter");
    SARNEL_TEXT(txt_more, "Mer");
    SARNEL_TEXT(txt_group_identical_parts, "Gruppera identiska delar");
    SARNEL_TEXT(txt_tools, "Verktyg");
    // This title asks for the optimal length of stock bars only, while txt_find_optimal_size_hint
    // speaks of bars and sheets. The two slots are worded independently.
    SARNEL_TEXT(txt_find_optimal_size, "Hitta den optimala längden på lagerstängerna");
    SARNEL_TEXT(txt_history, "Historik");
    SARNEL_TEXT(txt_start_search, "Starta sökningen");
    SARNEL_TEXT(txt_accept, "Godkänn");
    SARNEL_TEXT(txt_undo_accept, "Ångra godkännandet");
    // The hint is three sentences in one literal, each closed by a period. The last two say where
    // offcuts and used pieces go once a solution is accepted.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Godkänn lösningen. Restbitar läggs till i lagret. Använda stycken tas bort från listan.");
    SARNEL_TEXT(txt_export_to_dxf, "Exportera till DXF-format");
    SARNEL_TEXT(txt_tabular, "Tabell");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Data");
    SARNEL_TEXT(txt_results, "Resultaten");
    SARNEL_TEXT(txt_statistics, "Statistik");
    SARNEL_TEXT(txt_utilized_parts, "Använda delar");
    SARNEL_TEXT(txt_utilized_bars, "Använda stänger");
    SARNEL_TEXT(txt_reused_waste, "Återanvänt spill");
    SARNEL_TEXT(txt_disposed_waste, "Kasserat spill");
    SARNEL_TEXT(txt_statistics_per_material, "Statistik för varje materialtyp");
    // This has the same words as txt_other_statistics in the printing section, but the _2 slot is
    // a separate entry with its own literal.
    SARNEL_TEXT(txt_other_statistics_2, "Övrig statistik");
    SARNEL_TEXT(txt_parameter, "Parameter");
    SARNEL_TEXT(txt_value, "Värde");
    SARNEL_TEXT(txt_total_used_length, "Total använd längd");
    SARNEL_TEXT(txt_number_of_pieces, "Antal delar");
    SARNEL_TEXT(txt_size_of_used_bars, "Längd på använda stänger");
    SARNEL_TEXT(txt_bars, "Stänger");
    SARNEL_TEXT(txt_running_time, "Beräkningstid");
    SARNEL_TEXT(txt_length, "Längd");
    SARNEL_TEXT(txt_quantity, "Antal");
    SARNEL_TEXT(txt_height, "Höjd");
    SARNEL_TEXT(txt_material, "Material");
    // This is the singular Märkning, beside the plural Märkningar of txt_labels under printing.
    SARNEL_TEXT(txt_label, "Märkning");
    SARNEL_TEXT(txt_customer, "Kund");
    SARNEL_TEXT(txt_price, "Pris");
    SARNEL_TEXT(txt_priority, "Prioritet");
    SARNEL_TEXT(txt_image, "Bild");
    SARNEL_TEXT(txt_mass, "Massa");
    SARNEL_TEXT(txt_area, "Area");
    SARNEL_TEXT(txt_pieces, "Delar");
    SARNEL_TEXT(txt_index, "Index");
    SARNEL_TEXT(txt_angles, "Vinklar");
    SARNEL_TEXT(txt_columns, "Kolumner");
    SARNEL_TEXT(txt_visible_columns, "Synliga kolumner");
    SARNEL_TEXT(txt_sizes, "Mått");
    SARNEL_TEXT(txt_piece, "Del");
    SARNEL_TEXT(txt_as_text, "Som text");
    SARNEL_TEXT(txt_additional, "Fler alternativ");
    SARNEL_TEXT(txt_customer_name, "Kundnamn");
    SARNEL_TEXT(txt_fixed_height_drawing, "Rita delarna med fast höjd.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Delarna har ändrats! Vill du spara ändringarna?");
    SARNEL_TEXT(txt_delete_all_data_question, "Ta bort alla data?");
    SARNEL_TEXT(txt_delete_piece_question, "Vill du ta bort delen?");
    SARNEL_TEXT(txt_delete_inventory_question, "Vill du tömma lagret?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Delarna har ändrats. Vill du spara dem?");
    // The literal is split over two source lines. Adjacent string literals are joined with nothing
    // between them, so the trailing space after går is what separates the words. Each split
    // literal in this file ends its pieces the same way.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Detta återställer alla parametrar till deras standardvärden. Alla dina inställningar går "
                "förlorade. Är du säker på att du vill göra detta?");
    SARNEL_TEXT(txt_invalid_values_removed, "Några ogiltiga värden har tagits bort.");
    SARNEL_TEXT(txt_import_data, "Importera data");
    SARNEL_TEXT(txt_error, "Fel");
    SARNEL_TEXT(txt_stock, "Lager");
    SARNEL_TEXT(txt_latest_version_installed, "Du har redan den senaste versionen installerad!");
    SARNEL_TEXT(txt_cannot_connect,
                "Det går inte att ansluta till Internet! Besök vår webbplats i en webbläsare.");
    SARNEL_TEXT(txt_already_running,
                "Programmet körs redan. Två instanser av programmet kan inte köras samtidigt!");
    // This asks the user to swap the comma for a point. txt_real_number_required under printing
    // covers the same mix-up for decimal-only fields and names both directions.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Värdet måste vara ett decimaltal eller ett bråktal. Försök att byta kommatecknet mot en "
                "punkt om du vill ange ett decimaltal.");
    // Zero is allowed here (greater than or equal). txt_value_positive under printing is the
    // strict greater-than-zero wording, so the two must not be swapped.
    SARNEL_TEXT(txt_value_not_negative, "Värdet måste vara större än eller lika med noll");
    SARNEL_TEXT(txt_invalid_number, "Ogiltigt tal");
    // This is the short form of txt_number_too_big, which adds the case of too many decimal
    // digits.
    SARNEL_TEXT(txt_number_too_big_short, "Talet är för stort!");
    SARNEL_TEXT(txt_enter_one_piece, "Du måste ange minst en del.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Alla delar har inte optimerats. Vissa material för delarna finns inte i lagret!");
    SARNEL_TEXT(txt_data_empty, "Data får inte vara tomma!");
    // The 90 degrees and the 0 are written into the sentence itself; nothing in this file fills
    // them in.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Om vinklarna skiljer sig från 90 grader måste höjden vara större än 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Ogiltig del! Vinklarna är för små eller för stora, eller så är höjden för liten.");
    // The literal is split over three pieces. The spaces after inte and after i keep the joined
    // sentence readable.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Optimeringen utfördes inte! Materialen i tabellerna för delar och lager stämmer inte "
                "överens! En del kan bara skäras ur material med samma namn i lagret. Ändra materialnamnen i "
                "motsvarande kolumner!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Alla delar har inte optimerats. Vissa tekniska inställningar kan inte uppfyllas!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Du kan inte blanda bråkvärden med decimalvärden!");
    // This ends on the preposition till with no number, space or period, as does the Thai version.
    // Any value shown with it does not come from this literal.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Bråkvärdena måste avrundas till");
    // This and the next slot form a pair that differs only in real versus fractional, matching
    // txt_cannot_mix_fractions just above.
    SARNEL_TEXT(txt_parameter_is_real, "En optimeringsparameter är ett decimaltal.");
    SARNEL_TEXT(txt_parameter_is_fractional, "En optimeringsparameter är ett bråktal.");
    SARNEL_TEXT(txt_row, "Rad");
    SARNEL_TEXT(txt_extra_components_of_parts, "Extra komponenter kopplade till delar");
    SARNEL_TEXT(txt_extra_components, "Extra komponenter");
    SARNEL_TEXT(txt_cut_thickness, "Snittbredd");
    SARNEL_TEXT(txt_maximal_cut_length, "Största snittlängd");
    SARNEL_TEXT(txt_minimal_break_size, "Minsta brytstorlek");
    SARNEL_TEXT(txt_minimal_useful_size, "Minsta användbara storlek");
    SARNEL_TEXT(txt_tolerance_height, "Tolerans för höjd");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Tolerans för kantlist");
    SARNEL_TEXT(txt_waste_range, "Intervall för spill");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Stång");
    SARNEL_TEXT(txt_sheet, "Skiva");
    SARNEL_TEXT(txt_waste_2, "Spill");
    SARNEL_TEXT(txt_width, "Bredd");
    SARNEL_TEXT(txt_cannot_save_file, "Det går inte att spara filen");
    SARNEL_TEXT(txt_file_exists_replace, "Filen finns redan. Vill du ersätta den?");
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office är inte installerat på datorn, eller så är fel version installerad!");
    // The first piece ends with a space after verkliga, like the other split literals.
    SARNEL_TEXT(txt_angles_not_true,
                "Eftersom ritning med fast höjd har tvingats fram ritas vissa vinklar inte med sina verkliga "
                "värden!");
    SARNEL_TEXT(txt_name, "Namn");
    SARNEL_TEXT(txt_rotation, "Rotation");
    SARNEL_TEXT(txt_utilization_of_parts, "Utnyttjande av delar");
    SARNEL_TEXT(txt_color, "Färg");
    SARNEL_TEXT(txt_mirror, "Spegling");
    SARNEL_TEXT(txt_texture, "Textur");
    SARNEL_TEXT(txt_shape, "Form");
    SARNEL_TEXT(txt_rotation_step, "Rotationssteg");
    SARNEL_TEXT(txt_enabled, "Aktiverad");
    SARNEL_TEXT(txt_rotated, "Roterad");
    SARNEL_TEXT(txt_total_utilized_length, "Total utnyttjad längd");
    SARNEL_TEXT(txt_utilized_stock, "Använt lager");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Avbryt");
    SARNEL_TEXT(txt_company_name, "Företagsnamn");
    SARNEL_TEXT(txt_font_size, "Teckenstorlek");
    SARNEL_TEXT(txt_labels, "Märkningar");
    SARNEL_TEXT(txt_other_statistics, "Övrig statistik");
    SARNEL_TEXT(txt_piece_size, "Delens mått");
    SARNEL_TEXT(txt_preview, "Förhandsgranskning");
    SARNEL_TEXT(txt_rows, "Rader");
    SARNEL_TEXT(txt_customer_name_hint, "Namnet på din kund");
    SARNEL_TEXT(txt_value_positive, "Värdet måste vara större än noll");
    // The first piece ends with a space after punkt, so the join reads punkt eller.
    SARNEL_TEXT(txt_real_number_required,
                "Värdet måste vara ett decimaltal. Du kanske har använt kommatecken i stället för punkt "
                "eller tvärtom. Rätta det!");
    SARNEL_TEXT(txt_what_should_i_print, "Vad ska skrivas ut");
    SARNEL_TEXT(txt_your_company, "Ditt företag");
    SARNEL_TEXT(txt_margins_paper, "Pappersmarginaler");
    SARNEL_TEXT(txt_margins_label, "Etikettens marginaler");
    // This is only a label; no date is part of the literal.
    SARNEL_TEXT(txt_current_date, "Dagens datum");
    SARNEL_TEXT(txt_export_options, "Exportalternativ");
    SARNEL_TEXT(txt_layer_name, "Skiktets namn");
    SARNEL_TEXT(txt_measurement_unit, "Måttenhet");
    SARNEL_TEXT(txt_text, "Text");
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Gränssnittsinställningar");
    SARNEL_TEXT(txt_others, "Övrigt");
    SARNEL_TEXT(txt_group_parts_when_loading, "Gruppera delar vid inläsning från fil");
    SARNEL_TEXT(txt_decimal_digits, "Antal siffror efter decimaltecknet");
    SARNEL_TEXT(txt_percentages, "Procent");
    SARNEL_TEXT(txt_drawing, "Ritning");
    SARNEL_TEXT(txt_tables, "Tabeller");
    SARNEL_TEXT(txt_address, "Adress");
    SARNEL_TEXT(txt_city, "Ort");
    SARNEL_TEXT(txt_email, "E-post");
    SARNEL_TEXT(txt_phone, "Telefon");
    SARNEL_TEXT(txt_browse, "Bläddra");
    SARNEL_TEXT(txt_technical_settings, "Tekniska inställningar");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Högsta antal delar per stång");
    // This and the next wording end on med with no value or colon; they are the lower and upper
    // bound of the allowed waste. The bound itself is not part of either literal.
    SARNEL_TEXT(txt_waste_at_least, "Spillet måste vara större än eller lika med");
    SARNEL_TEXT(txt_waste_at_most, "Spillet måste vara mindre än eller lika med");
    SARNEL_TEXT(txt_what_to_minimize, "Vad ska minimeras?");
    SARNEL_TEXT(txt_optimization, "Optimering");
    // These are the labels for the two ends of the optimization scale. The weakest setting pairs
    // with the short running time and the strong one with the longer time, so the four texts
    // belong together in this order.
    SARNEL_TEXT(txt_weakest_optimization, "Svagaste optimering");
    SARNEL_TEXT(txt_short_running_time, "Kort beräkningstid");
    SARNEL_TEXT(txt_strong_optimization, "Stark optimering");
    SARNEL_TEXT(txt_longer_running_time, "Längre beräkningstid");
    SARNEL_TEXT(txt_precision, "Precision");
    SARNEL_TEXT(txt_price_per_bar, "Pris per stång");
    SARNEL_TEXT(txt_price_per_unit, "Pris per enhet");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Tillverkare");
    SARNEL_TEXT(txt_made_in, "Tillverkad med kärlek i Velmoras hemstad Aldenford, Westmark.");
    SARNEL_TEXT(txt_options, "Alternativ");
    SARNEL_TEXT(txt_comment, "Kommentar");
    SARNEL_TEXT(txt_current_version, "Aktuell version");
    SARNEL_TEXT(txt_new_version, "Ny version");
    SARNEL_TEXT(txt_download, "Hämta");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Hitta den optimala storleken för stänger och skivor.");
    // Min and Max are the same letters as the English words, whereas the Thai loader uses Thai
    // words for both.
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Max");
    SARNEL_TEXT(txt_step, "Steg");
    SARNEL_TEXT(txt_append_selected_size, "Lägg till den valda längden i lagret");
    SARNEL_TEXT(txt_incorrect_value, "Felaktigt värde");
    SARNEL_TEXT(txt_number_too_big, "Talet är för stort eller har för många siffror efter decimaltecknet!");
    SARNEL_TEXT(txt_job_too_large,
                "Jobbet är för stort: ett material har fler delar än vad som kan optimeras på en gång.");
    SARNEL_TEXT(txt_restore, "Återställ");
    // The bracket gives the date-time layout as year/month/day, then hour:minute:second, with
    // Swedish initials. The Thai version keeps the same slashes, hyphen and colons.
    SARNEL_TEXT(txt_creation_date, "Skapad (Å/M/D-T:M:S)");
    SARNEL_TEXT(txt_materials_types, "Materialtyper");
    SARNEL_TEXT(txt_duplicated_values, "Dubblerade värden");
    // This starts in lower case and has no subject, so it reads as the end of a sentence. The Thai
    // version is the same kind of fragment.
    SARNEL_TEXT(txt_cannot_be_empty, "får inte vara tomt!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Den här åtgärden kan inte ångras.");
    SARNEL_TEXT(txt_error_loading_file, "Fel vid inläsning av filen.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "Gör om den senaste åtgärden");
    SARNEL_TEXT(txt_paste, "Paste");
    SARNEL_TEXT(txt_printing, "Utskrift");
    SARNEL_TEXT(txt_close, "Stäng");
    SARNEL_TEXT(txt_delete_picture_question, "Vill du ta bort bilden?");
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    SARNEL_TEXT(txt_number, "Nummer");
    // Snitt is also the literal of txt_cuts among the composite texts. Here the singular and
    // plural share one Swedish word, while the Thai loader keeps them distinct.
    SARNEL_TEXT(txt_cut, "Snitt");
    SARNEL_TEXT(txt_cell, "Cell");
    SARNEL_TEXT(txt_reused, "Återanvänd");
    SARNEL_TEXT(txt_number_of_images, "Antal bilder");
    SARNEL_TEXT(txt_as_it_is, "Som den är");
    // This covers the case where the comma would serve as both list and decimal separator. It is
    // the same mix-up that txt_real_or_fraction_required and txt_real_number_required warn about.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Kommatecknet kan inte samtidigt vara listavgränsare och decimaltecken!");
}
