/*
 * Fills the text slots with Dutch wording, one SARNEL_TEXT line per slot, under the same group
 * headings and in the same order as the English loader. The function takes no input and returns
 * nothing. Its only effect is the set of slot values the macro leaves behind. No slot is named
 * twice here, and several pairs of slots share one wording; those pairs stay separate slots that
 * must be edited one by one.
 */
#include "texts/language_loaders.h"

// Dutch: every loaded slot except the three texts the language has never carried
// (append to stock, contour, selection); those keep the text of the language selected before.
void load_texts_dutch() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Hoek");
    // These four sides and the angle above are single words, like their English counterparts. A
    // longer phrase here would carry into every text the group heading says is built from them.
    SARNEL_TEXT(txt_top, "Boven");
    SARNEL_TEXT(txt_left, "Links");
    SARNEL_TEXT(txt_bottom, "Onder");
    SARNEL_TEXT(txt_right, "Rechts");
    // The Dutch word is singular where the English slot reads "Edge bands". The slot name is the
    // same in both loaders, so a change here affects only the Dutch wording.
    SARNEL_TEXT(txt_edge_bands, "Kantenband");
    SARNEL_TEXT(txt_grinding, "Slijpen");
    SARNEL_TEXT(txt_trim, "Bijsnijden");
    // txt_waste and txt_waste_2 further down both hold "Afval". They are separate slots, so
    // editing one leaves the other unchanged.
    SARNEL_TEXT(txt_waste, "Afval");
    SARNEL_TEXT(txt_offset, "Verschuiving");
    SARNEL_TEXT(txt_cuts, "Zaagsneden");
    SARNEL_TEXT(txt_relative, "Relatief");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Bestand");
    SARNEL_TEXT(txt_exit, "Afsluiten");
    SARNEL_TEXT(txt_settings, "Instellingen");
    SARNEL_TEXT(txt_technical, "Technisch");
    SARNEL_TEXT(txt_linear, "Lineair");
    SARNEL_TEXT(txt_general, "Algemeen");
    SARNEL_TEXT(txt_restore_default_settings, "Standaardinstellingen herstellen");
    SARNEL_TEXT(txt_interface, "Interface");
    SARNEL_TEXT(txt_working_folder, "Werkmap");
    SARNEL_TEXT(txt_two_panels, "Twee panelen");
    SARNEL_TEXT(txt_materials, "Materialen");
    SARNEL_TEXT(txt_project, "Project");
    SARNEL_TEXT(txt_import, "Importeren");
    SARNEL_TEXT(txt_export_everything, "Alles exporteren");
    SARNEL_TEXT(txt_export, "Exporteren");
    // The English loader sets txt_selection between txt_export and txt_about. Dutch has no line at
    // this position.
    SARNEL_TEXT(txt_about, "Over");
    SARNEL_TEXT(txt_latest_solutions, "Laatste oplossingen");
    SARNEL_TEXT(txt_help, "Help");
    SARNEL_TEXT(txt_online_help, "Online help");
    SARNEL_TEXT(txt_service, "Service");
    SARNEL_TEXT(txt_load_everything, "Alles laden");
    SARNEL_TEXT(txt_updates, "Updates");
    SARNEL_TEXT(txt_pieces_caps, "STUKKEN");
    SARNEL_TEXT(txt_stock_caps, "VOORRAAD");
    // txt_append here and txt_append_2 a few lines down both read "Toevoegen". Keep them in step
    // by hand if one is reworded.
    SARNEL_TEXT(txt_append, "Toevoegen");
    SARNEL_TEXT(txt_add_piece, "Een stuk toevoegen");
    SARNEL_TEXT(txt_delete, "Verwijderen");
    SARNEL_TEXT(txt_delete_selected_piece, "Het geselecteerde stuk verwijderen");
    SARNEL_TEXT(txt_open, "Openen");
    SARNEL_TEXT(txt_load_parts_hint, "Bestaande stukken uit een bestand laden.");
    SARNEL_TEXT(txt_load_append, "Laden en toevoegen");
    SARNEL_TEXT(txt_load_append_hint, "Een bestand laden en de gegevens aan de huidige stukken toevoegen.");
    SARNEL_TEXT(txt_append_2, "Toevoegen");
    SARNEL_TEXT(txt_save, "Opslaan");
    SARNEL_TEXT(txt_save_to_file, "Opslaan in bestand");
    SARNEL_TEXT(txt_save_as, "Opslaan als");
    SARNEL_TEXT(txt_save_as_hint, "De stukken opslaan in een bestand met een andere naam.");
    SARNEL_TEXT(txt_clear, "Wissen");
    // The question and its warning share one literal. Any punctuation the sentence needs has to
    // stay inside the quotes.
    SARNEL_TEXT(txt_new_parts_question, "Nieuwe stukken? Niet-opgeslagen gegevens gaan verloren!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Alle stukken uit de voorraad verwijderen.");
    SARNEL_TEXT(txt_print, "Afdrukken");
    SARNEL_TEXT(txt_print_parts_hint, "De lijst met stukken afdrukken.");
    SARNEL_TEXT(txt_print_stock_hint, "De inhoud van de voorraad afdrukken.");
    SARNEL_TEXT(txt_sticker, "Etiket");
    SARNEL_TEXT(txt_adhesive_labels, "Zelfklevende etiketten");
    SARNEL_TEXT(txt_more, "Meer");
    SARNEL_TEXT(txt_group_identical_parts, "Identieke stukken groeperen");
    // "Extra" is the usual Dutch menu name for the English "Tools" in the same slot.
    SARNEL_TEXT(txt_tools, "Extra");
    SARNEL_TEXT(txt_find_optimal_size, "De optimale lengte van de voorraadstaven zoeken");
    SARNEL_TEXT(txt_history, "Geschiedenis");
    SARNEL_TEXT(txt_start_search, "Het zoeken starten");
    SARNEL_TEXT(txt_accept, "Accepteren");
    SARNEL_TEXT(txt_undo_accept, "Accepteren ongedaan maken");
    // Adjacent string literals are joined by the compiler into one. The space before the closing
    // quote on the first piece is what separates "stukken" from "worden"; drop it and the words
    // run together.
    SARNEL_TEXT(txt_accept_solution_hint,
                "De oplossing accepteren. Reststukken worden aan de voorraad toegevoegd. Gebruikte stukken "
                "worden uit de lijst verwijderd.");
    // DXF is a file format name and stays untranslated, here and in the English slot.
    SARNEL_TEXT(txt_export_to_dxf, "Exporteren naar DXF-formaat");
    SARNEL_TEXT(txt_tabular, "Tabel");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Gegevens");
    SARNEL_TEXT(txt_results, "Resultaten");
    SARNEL_TEXT(txt_statistics, "Statistieken");
    SARNEL_TEXT(txt_utilized_parts, "Gebruikte stukken");
    SARNEL_TEXT(txt_utilized_bars, "Gebruikte staven");
    SARNEL_TEXT(txt_reused_waste, "Hergebruikt afval");
    SARNEL_TEXT(txt_disposed_waste, "Weggegooid afval");
    SARNEL_TEXT(txt_statistics_per_material, "Statistieken per materiaalsoort");
    // txt_other_statistics_2 and txt_other_statistics in the printing group carry the same Dutch
    // and English wording, yet they are distinct slots.
    SARNEL_TEXT(txt_other_statistics_2, "Overige statistieken");
    SARNEL_TEXT(txt_parameter, "Parameter");
    SARNEL_TEXT(txt_value, "Waarde");
    SARNEL_TEXT(txt_total_used_length, "Totaal gebruikte lengte");
    SARNEL_TEXT(txt_number_of_pieces, "Aantal stukken");
    SARNEL_TEXT(txt_size_of_used_bars, "Lengte van de gebruikte staven");
    SARNEL_TEXT(txt_bars, "Staven");
    SARNEL_TEXT(txt_running_time, "Rekentijd");
    SARNEL_TEXT(txt_length, "Lengte");
    SARNEL_TEXT(txt_quantity, "Aantal");
    SARNEL_TEXT(txt_height, "Hoogte");
    SARNEL_TEXT(txt_material, "Materiaal");
    SARNEL_TEXT(txt_label, "Label");
    SARNEL_TEXT(txt_customer, "Klant");
    SARNEL_TEXT(txt_price, "Prijs");
    SARNEL_TEXT(txt_priority, "Prioriteit");
    SARNEL_TEXT(txt_image, "Afbeelding");
    SARNEL_TEXT(txt_mass, "Massa");
    SARNEL_TEXT(txt_area, "Oppervlakte");
    SARNEL_TEXT(txt_pieces, "Stukken");
    SARNEL_TEXT(txt_index, "Index");
    SARNEL_TEXT(txt_angles, "Hoeken");
    SARNEL_TEXT(txt_columns, "Kolommen");
    SARNEL_TEXT(txt_visible_columns, "Zichtbare kolommen");
    SARNEL_TEXT(txt_sizes, "Afmetingen");
    SARNEL_TEXT(txt_piece, "Stuk");
    SARNEL_TEXT(txt_as_text, "Als tekst");
    // "Meer opties" is two words where the English is one, so the Dutch text is wider wherever
    // this slot is shown.
    SARNEL_TEXT(txt_additional, "Meer opties");
    SARNEL_TEXT(txt_customer_name, "Klantnaam");
    SARNEL_TEXT(txt_fixed_height_drawing, "De stukken met een vaste hoogte tekenen.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "De stukken zijn gewijzigd! Wilt u de wijzigingen opslaan?");
    SARNEL_TEXT(txt_delete_all_data_question, "Alle gegevens verwijderen?");
    SARNEL_TEXT(txt_delete_piece_question, "Wilt u het stuk verwijderen?");
    SARNEL_TEXT(txt_delete_inventory_question, "Wilt u de voorraad verwijderen?");
    SARNEL_TEXT(txt_parts_changed_save_them, "De stukken zijn gewijzigd. Wilt u ze opslaan?");
    // Two adjacent literals form one message. The first ends in "instellingen " with a space, so
    // the join reads "instellingen gaan".
    SARNEL_TEXT(txt_restore_defaults_question,
                "Hiermee worden alle parameters teruggezet op hun standaardwaarden. Al uw instellingen "
                "gaan verloren. Weet u zeker dat u dit wilt doen?");
    SARNEL_TEXT(txt_invalid_values_removed, "Enkele ongeldige waarden zijn verwijderd.");
    SARNEL_TEXT(txt_import_data, "De gegevens importeren");
    SARNEL_TEXT(txt_error, "Fout");
    SARNEL_TEXT(txt_stock, "Voorraad");
    // The ï makes this literal depend on the encoding the compiler reads the file in. Saving the
    // file in another encoding changes the bytes stored in the slot.
    SARNEL_TEXT(txt_latest_version_installed, "U hebt de nieuwste versie al geïnstalleerd!");
    SARNEL_TEXT(txt_cannot_connect,
                "Kan geen verbinding maken met internet! Bezoek onze website met een browser.");
    SARNEL_TEXT(txt_already_running,
                "Het programma draait al. Twee exemplaren van het programma kunnen niet tegelijk draaien!");
    // The message spans three joined literals, and each of the first two ends with a space. It
    // also uses the non-ASCII ë twice, so the file encoding matters as it does for the line above.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "De waarde moet een reëel getal of een breuk zijn. Vervang de komma door een punt als u "
                "een reëel getal wilt invoeren.");
    // This has no closing period, like the English slot. It says zero is allowed, which is the
    // opposite of txt_value_positive in the printing group.
    SARNEL_TEXT(txt_value_not_negative, "De waarde moet groter dan of gelijk aan nul zijn");
    SARNEL_TEXT(txt_invalid_number, "Ongeldig getal");
    SARNEL_TEXT(txt_number_too_big_short, "Het getal is te groot!");
    // "één" carries two accented letters. Like every non-ASCII literal here, it relies on the file
    // encoding staying the same.
    SARNEL_TEXT(txt_enter_one_piece, "U moet minstens één stuk invoeren.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Niet alle stukken zijn geoptimaliseerd. Sommige materialen van de stukken staan niet in "
                "de voorraad!");
    SARNEL_TEXT(txt_data_empty, "De gegevens mogen niet leeg zijn!");
    SARNEL_TEXT(txt_height_required_for_angles,
                "Als de hoeken afwijken van 90 graden, moet de hoogte groter zijn dan 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Ongeldig stuk! De hoeken zijn te klein of te groot, of de hoogte is te klein.");
    // Three adjacent literals make one message. Each piece except the last ends with a space so
    // that the sentences join correctly.
    SARNEL_TEXT(txt_materials_do_not_match,
                "De optimalisatie is niet uitgevoerd! De materialen in de tabellen Stukken en Voorraad "
                "komen niet overeen! Een stuk kan alleen worden gezaagd uit het materiaal met dezelfde "
                "naam in de voorraad. Wijzig de materiaalnamen in de betreffende kolommen!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Niet alle stukken zijn geoptimaliseerd. Aan sommige technische instellingen kan niet "
                "worden voldaan!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "U kunt breuken en reële getallen niet door elkaar gebruiken!");
    // The wording stops mid-sentence, ending with "op", as the English ends with "to". Any
    // rewording must still end where the following value can read on.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "De breuken moeten worden afgerond op");
    SARNEL_TEXT(txt_parameter_is_real, "Een optimalisatieparameter is een reëel getal.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Een optimalisatieparameter is een breuk.");
    SARNEL_TEXT(txt_row, "Rij");
    SARNEL_TEXT(txt_extra_components_of_parts, "Extra onderdelen bij de stukken");
    SARNEL_TEXT(txt_extra_components, "Extra onderdelen");
    // The English slot says "Cut thickness". Dutch words it as the width of the saw cut, which
    // describes the same quantity.
    SARNEL_TEXT(txt_cut_thickness, "Breedte van de zaagsnede");
    SARNEL_TEXT(txt_maximal_cut_length, "Maximale zaaglengte");
    SARNEL_TEXT(txt_minimal_break_size, "Kleinste reststrook");
    SARNEL_TEXT(txt_minimal_useful_size, "Kleinste bruikbare lengte");
    SARNEL_TEXT(txt_tolerance_height, "Tolerantie voor de hoogte");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Tolerantie voor kantenband");
    // "Bereik voor het afval" is the heading for the pair of limits txt_waste_at_least and
    // txt_waste_at_most in the settings group.
    SARNEL_TEXT(txt_waste_range, "Bereik voor het afval");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Staaf");
    SARNEL_TEXT(txt_sheet, "Plaat");
    SARNEL_TEXT(txt_waste_2, "Afval");
    SARNEL_TEXT(txt_width, "Breedte");
    SARNEL_TEXT(txt_cannot_save_file, "Kan het bestand niet opslaan");
    SARNEL_TEXT(txt_file_exists_replace, "Het bestand bestaat al. Wilt u het vervangen?");
    // Two joined literals with a space after "onjuiste". This is the only message here that names
    // a third-party product, and the name stays untranslated.
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office is niet op uw computer geïnstalleerd of er is een onjuiste versie "
                "geïnstalleerd!");
    // The first literal ends in "hun " so that the join reads "hun werkelijke".
    SARNEL_TEXT(txt_angles_not_true,
                "Omdat tekenen met vaste hoogte is afgedwongen, worden sommige hoeken niet op hun "
                "werkelijke waarde getekend!");
    SARNEL_TEXT(txt_name, "Naam");
    SARNEL_TEXT(txt_rotation, "Rotatie");
    SARNEL_TEXT(txt_utilization_of_parts, "Benutting van de stukken");
    SARNEL_TEXT(txt_color, "Kleur");
    SARNEL_TEXT(txt_mirror, "Spiegelen");
    SARNEL_TEXT(txt_texture, "Textuur");
    SARNEL_TEXT(txt_shape, "Vorm");
    SARNEL_TEXT(txt_rotation_step, "Rotatiestap");
    SARNEL_TEXT(txt_enabled, "Actief");
    SARNEL_TEXT(txt_rotated, "Gedraaid");
    SARNEL_TEXT(txt_total_utilized_length, "Totaal benutte lengte");
    SARNEL_TEXT(txt_utilized_stock, "Gebruikte voorraad");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Annuleren");
    SARNEL_TEXT(txt_company_name, "Bedrijfsnaam");
    SARNEL_TEXT(txt_font_size, "Lettergrootte");
    SARNEL_TEXT(txt_labels, "Labels");
    // Same wording as txt_other_statistics_2 in the grid group, but a distinct slot.
    SARNEL_TEXT(txt_other_statistics, "Overige statistieken");
    SARNEL_TEXT(txt_piece_size, "Afmetingen van het stuk");
    SARNEL_TEXT(txt_preview, "Voorbeeld");
    SARNEL_TEXT(txt_rows, "Rijen");
    SARNEL_TEXT(txt_customer_name_hint, "De naam van uw klant");
    SARNEL_TEXT(txt_value_positive, "De waarde moet groter dan nul zijn");
    SARNEL_TEXT(txt_real_number_required,
                "De waarde moet een reëel getal zijn. Misschien hebt u een komma gebruikt in plaats van "
                "een punt, of andersom. Corrigeer dit alstublieft!");
    // Like the English slot, this heading has no question mark.
    SARNEL_TEXT(txt_what_should_i_print, "Wat moet worden afgedrukt");
    SARNEL_TEXT(txt_your_company, "Uw bedrijf");
    SARNEL_TEXT(txt_margins_paper, "Marges van het papier");
    SARNEL_TEXT(txt_margins_label, "Marges van het etiket");
    SARNEL_TEXT(txt_current_date, "Huidige datum");
    SARNEL_TEXT(txt_export_options, "Exportopties");
    SARNEL_TEXT(txt_layer_name, "Naam van de laag");
    SARNEL_TEXT(txt_measurement_unit, "Maateenheid");
    SARNEL_TEXT(txt_text, "Tekst");
    // In the English loader, txt_contour follows txt_info. Dutch sets no text for that slot.
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Instellingen van de interface");
    SARNEL_TEXT(txt_others, "Overige");
    SARNEL_TEXT(txt_group_parts_when_loading, "Stukken groeperen bij het laden uit een bestand");
    // This is the Dutch phrasing of "Number of digits after the decimal separator".
    // "decimaalteken" is the same term used in txt_comma_is_both_separators at the end of this
    // function.
    SARNEL_TEXT(txt_decimal_digits, "Aantal cijfers achter het decimaalteken");
    SARNEL_TEXT(txt_percentages, "Percentages");
    SARNEL_TEXT(txt_drawing, "Tekening");
    SARNEL_TEXT(txt_tables, "Tabellen");
    SARNEL_TEXT(txt_address, "Adres");
    SARNEL_TEXT(txt_city, "Plaats");
    SARNEL_TEXT(txt_email, "E-mail");
    SARNEL_TEXT(txt_phone, "Telefoon");
    SARNEL_TEXT(txt_browse, "Bladeren");
    SARNEL_TEXT(txt_technical_settings, "Technische instellingen");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Maximaal aantal stukken per staaf");
    // Both this text and the next end mid-sentence with "aan", matching the English "to", so a
    // value can follow them. Keep that ending if reworded.
    SARNEL_TEXT(txt_waste_at_least, "Het afval moet groter zijn dan of gelijk aan");
    SARNEL_TEXT(txt_waste_at_most, "Het afval moet kleiner zijn dan of gelijk aan");
    SARNEL_TEXT(txt_what_to_minimize, "Wat minimaliseren?");
    SARNEL_TEXT(txt_optimization, "Optimalisatie");
    SARNEL_TEXT(txt_weakest_optimization, "De zwakste optimalisatie");
    SARNEL_TEXT(txt_short_running_time, "Korte rekentijd");
    SARNEL_TEXT(txt_strong_optimization, "Sterke optimalisatie");
    SARNEL_TEXT(txt_longer_running_time, "Langere rekentijd");
    SARNEL_TEXT(txt_precision, "Nauwkeurigheid");
    SARNEL_TEXT(txt_price_per_bar, "Prijs per staaf");
    SARNEL_TEXT(txt_price_per_unit, "Prijs per eenheid");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Fabrikant");
    // The sentence is reordered relative to the English slot. The place names stay untranslated.
    SARNEL_TEXT(txt_made_in, "Met liefde gemaakt in Aldenford, Westmark, de geboorteplaats van Velmora.");
    SARNEL_TEXT(txt_options, "Opties");
    SARNEL_TEXT(txt_comment, "Opmerking");
    SARNEL_TEXT(txt_current_version, "Huidige versie");
    SARNEL_TEXT(txt_new_version, "Nieuwe versie");
    SARNEL_TEXT(txt_download, "Downloaden");
    // The hint names both bars and sheets, while the menu text txt_find_optimal_size speaks only
    // of bars.
    SARNEL_TEXT(txt_find_optimal_size_hint, "De optimale maat voor staven en platen zoeken.");
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Max");
    SARNEL_TEXT(txt_step, "Stap");
    // The English loader sets txt_append_stock just before this slot. Dutch has no line for it.
    SARNEL_TEXT(txt_append_selected_size, "De geselecteerde lengte aan de voorraad toevoegen");
    SARNEL_TEXT(txt_incorrect_value, "Onjuiste waarde");
    SARNEL_TEXT(txt_number_too_big,
                "Het getal is te groot of heeft te veel cijfers achter het decimaalteken!");
    // The colon splits the message into a statement and its reason, as in English. "één" appears
    // twice, so the file encoding matters here too.
    SARNEL_TEXT(txt_job_too_large,
                "De opdracht is te groot: één materiaal heeft meer stukken dan in één keer geoptimaliseerd "
                "kunnen worden.");
    SARNEL_TEXT(txt_restore, "Herstellen");
    // The letters in parentheses are a legend in Dutch initials, in the same order as the English
    // Y/M/D-H:M:S.
    SARNEL_TEXT(txt_creation_date, "Aanmaakdatum (J/M/D-U:M:S)");
    SARNEL_TEXT(txt_materials_types, "Materiaalsoorten");
    SARNEL_TEXT(txt_duplicated_values, "Dubbele waarden");
    // The text starts in lowercase and has no subject, as in English, so it reads as the tail of a
    // sentence whose start is placed before it.
    SARNEL_TEXT(txt_cannot_be_empty, "mag niet leeg zijn!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Deze bewerking kan niet ongedaan worden gemaakt.");
    SARNEL_TEXT(txt_error_loading_file, "Fout bij het laden van het bestand.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Standaardwaarde");
    SARNEL_TEXT(txt_new, "Nieuw");
    SARNEL_TEXT(txt_part_number, "Onderdeelnummer");
    SARNEL_TEXT(txt_redo, "Opnieuw");
    SARNEL_TEXT(txt_redo_last_operation, "De laatste bewerking opnieuw uitvoeren");
    SARNEL_TEXT(txt_rename, "Naam wijzigen");
    SARNEL_TEXT(txt_space, "Tussenruimte");
    SARNEL_TEXT(txt_centering, "Centreren");
    SARNEL_TEXT(txt_entities_from_all_layers, "Objecten van alle lagen meenemen");
    SARNEL_TEXT(txt_cuts_may_overlap, "Zaagsneden mogen overlappen");
    // The digit 2 is kept as a numeral, as in the English slot.
    SARNEL_TEXT(txt_max_distance_connected_segments, "Maximale afstand tussen 2 verbonden segmenten");
    SARNEL_TEXT(txt_paste_from_clipboard, "Plakken vanaf het klembord");
    SARNEL_TEXT(txt_paste, "Plakken");
    SARNEL_TEXT(txt_resolution, "Resolutie");
    SARNEL_TEXT(txt_starting_corner, "Beginhoek");
    SARNEL_TEXT(txt_starting_direction, "Beginrichting");
    SARNEL_TEXT(txt_parameters, "Parameters");
    SARNEL_TEXT(txt_enter_parameter_name, "Voer de naam van de parameter in");
    SARNEL_TEXT(txt_defined_product, "Gedefinieerd product");
    SARNEL_TEXT(txt_computed_product, "Berekend product");
    SARNEL_TEXT(txt_parameter_already_defined, "De parameter is al gedefinieerd!");
    SARNEL_TEXT(txt_error_parsing_expression, "Fout bij het ontleden van de uitdrukking");
    SARNEL_TEXT(txt_error_evaluating_expression, "Fout bij het berekenen van de uitdrukking");
    SARNEL_TEXT(txt_parameterized_products, "Geparametriseerde producten");
    SARNEL_TEXT(txt_simple_products, "Eenvoudige producten");
    SARNEL_TEXT(txt_new_parameter, "Nieuwe parameter");
    SARNEL_TEXT(txt_drawing_area_too_small,
                "Het tekengebied is te klein of de koptekst bevat te veel rijen!");
    // In Dutch this slot and txt_print both read "Afdrukken", while English distinguishes "Print"
    // from "Printing". They remain two slots.
    SARNEL_TEXT(txt_printing, "Afdrukken");
    SARNEL_TEXT(txt_close, "Sluiten");
    SARNEL_TEXT(txt_delete_picture_question, "Wilt u de afbeelding verwijderen?");
    SARNEL_TEXT(txt_level, "Niveau");
    SARNEL_TEXT(txt_start, "Starten");
    SARNEL_TEXT(txt_stop, "Stoppen");
    SARNEL_TEXT(txt_number, "Nummer");
    SARNEL_TEXT(txt_cut, "Zaagsnede");
    SARNEL_TEXT(txt_cell, "Cel");
    SARNEL_TEXT(txt_reused, "Hergebruikt");
    SARNEL_TEXT(txt_number_of_images, "Aantal afbeeldingen");
    SARNEL_TEXT(txt_as_it_is, "Zoals het is");
    // The message is one literal wrapped onto a second source line, not two joined literals.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "De komma kan niet tegelijk het lijstscheidingsteken en het decimaalteken zijn!");
}
