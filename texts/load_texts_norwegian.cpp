/*
 * Fills the Norwegian text slots, one SARNEL_TEXT call per slot, grouped by the window or use that
 * reads them. The function takes no arguments, returns nothing and keeps no state of its own, so
 * its whole effect is what the macro does with each named slot. It does not touch slots it leaves
 * out, so what those show depends on which loader ran before it. Each string is a plain literal
 * with no placeholder, and a few are sentence fragments that only read correctly next to other
 * text.
 */
#include "texts/language_loaders.h"

// Norwegian: every loaded slot except four groups the language has never carried: append to
// stock, contour, selection, default value, new, part number, redo, rename and space; the
// options of the drawing import with paste from clipboard and relative; the texts of
// parameterized products; the drawing-area message; and "Printing". Those keep the text of the
// language selected before. "Level", "Paste", "Start" and "Stop" stay English words.
void load_texts_norwegian() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Vinkel");
    // The four side names are bare words with no colon, space or full stop, because the heading
    // marks them as parts of longer texts. Any punctuation added here would be carried into each
    // text built from them.
    SARNEL_TEXT(txt_top, "Topp");
    SARNEL_TEXT(txt_left, "Venstre");
    SARNEL_TEXT(txt_bottom, "Bunn");
    SARNEL_TEXT(txt_right, "Høyre");
    // The same noun comes back in lower case in txt_tolerance_edge_bands. Changing the term here
    // alone would leave the two wordings out of step.
    SARNEL_TEXT(txt_edge_bands, "Kantbånd");
    SARNEL_TEXT(txt_grinding, "Sliping");
    SARNEL_TEXT(txt_trim, "Avskjæring");
    // Holds the same word as txt_waste_2 and ends the reused and disposed waste texts. Each is its
    // own slot, so a new term has to be written into every one of them.
    SARNEL_TEXT(txt_waste, "Svinn");
    SARNEL_TEXT(txt_offset, "Forskyvning");
    // Norwegian uses one form for the singular and plural of this noun, so txt_cuts and txt_cut
    // near the end both hold 'Kutt'. The Polish loader gives them different words.
    SARNEL_TEXT(txt_cuts, "Kutt");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Fil");
    SARNEL_TEXT(txt_exit, "Avslutt");
    SARNEL_TEXT(txt_settings, "Innstillinger");
    SARNEL_TEXT(txt_technical, "Tekniske");
    SARNEL_TEXT(txt_linear, "Lineær");
    SARNEL_TEXT(txt_general, "Generelt");
    // Names the action that txt_restore_defaults_question asks the user to confirm. Keep both on
    // the same word for settings, 'innstillinger'.
    SARNEL_TEXT(txt_restore_default_settings, "Gjenopprett standardinnstillinger");
    SARNEL_TEXT(txt_interface, "Grensesnitt");
    SARNEL_TEXT(txt_working_folder, "Arbeidsmappe");
    SARNEL_TEXT(txt_two_panels, "To paneler");
    SARNEL_TEXT(txt_materials, "Materialer");
    SARNEL_TEXT(txt_project, "Prosjekt");
    SARNEL_TEXT(txt_import, "Importer");
    SARNEL_TEXT(txt_export_everything, "Eksporter alt");
    SARNEL_TEXT(txt_export, "Eksporter");
    SARNEL_TEXT(txt_about, "Om");
    SARNEL_TEXT(txt_latest_solutions, "Siste løsninger");
    SARNEL_TEXT(txt_help, "Hjelp");
    SARNEL_TEXT(txt_online_help, "Hjelp på nettet");
    SARNEL_TEXT(txt_service, "Service");
    SARNEL_TEXT(txt_load_everything, "Last inn alt");
    SARNEL_TEXT(txt_updates, "Oppdateringer");
    // The capitals are written into the literal rather than derived from txt_pieces and txt_stock.
    // Rewording either term means changing both the upper-case slot and the normal one.
    SARNEL_TEXT(txt_pieces_caps, "DELER");
    SARNEL_TEXT(txt_stock_caps, "LAGER");
    // Holds the same text as txt_append_2 and begins txt_add_piece. The Polish loader uses two
    // different verbs for txt_append and txt_append_2, so here only the context tells the two
    // apart.
    SARNEL_TEXT(txt_append, "Legg til");
    SARNEL_TEXT(txt_add_piece, "Legg til en del");
    SARNEL_TEXT(txt_delete, "Slett");
    SARNEL_TEXT(txt_delete_selected_piece, "Slett den valgte delen");
    SARNEL_TEXT(txt_open, "Åpne");
    // Hints are whole sentences ending in a full stop, while the button and menu labels around
    // them have none. A new hint should follow the same pattern.
    SARNEL_TEXT(txt_load_parts_hint, "Last inn eksisterende deler fra en fil.");
    SARNEL_TEXT(txt_load_append, "Last inn og legg til");
    SARNEL_TEXT(txt_load_append_hint, "Last inn en fil og legg dataene til de gjeldende delene.");
    SARNEL_TEXT(txt_append_2, "Legg til");
    SARNEL_TEXT(txt_save, "Lagre");
    SARNEL_TEXT(txt_save_to_file, "Lagre til fil");
    SARNEL_TEXT(txt_save_as, "Lagre som");
    SARNEL_TEXT(txt_save_as_hint, "Lagre delene i en fil med et annet navn.");
    SARNEL_TEXT(txt_clear, "Tøm");
    // Question and warning share one string, so they always appear together. Dropping the warning
    // about lost unsaved data changes the text for every use of this slot.
    SARNEL_TEXT(txt_new_parts_question, "Nye deler? Ulagrede data går tapt!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Fjern alle stykker fra lagerbeholdningen.");
    SARNEL_TEXT(txt_print, "Skriv ut");
    SARNEL_TEXT(txt_print_parts_hint, "Skriv ut delelisten.");
    SARNEL_TEXT(txt_print_stock_hint, "Skriv ut lagerbeholdningen.");
    SARNEL_TEXT(txt_sticker, "Etikett");
    SARNEL_TEXT(txt_adhesive_labels, "Klebeetiketter");
    SARNEL_TEXT(txt_more, "Mer");
    SARNEL_TEXT(txt_group_identical_parts, "Grupper like deler");
    SARNEL_TEXT(txt_tools, "Verktøy");
    // Speaks only of stock bars, while txt_find_optimal_size_hint further down names bars and
    // plates. The two slots are worded independently and do not follow one another.
    SARNEL_TEXT(txt_find_optimal_size, "Finn optimal lengde på lagerstengene");
    SARNEL_TEXT(txt_history, "Historikk");
    SARNEL_TEXT(txt_start_search, "Start søket");
    SARNEL_TEXT(txt_accept, "Godkjenn");
    SARNEL_TEXT(txt_undo_accept, "Angre godkjenning");
    // Describes what accepting a solution does to both lists: leftovers go into stock and used
    // pieces leave the list. txt_undo_accept above is its reverse and should stay in step with it.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Godkjenn løsningen. Reststykker legges til lageret, og brukte stykker fjernes fra listen.");
    SARNEL_TEXT(txt_export_to_dxf, "Eksporter til DXF-format");
    SARNEL_TEXT(txt_tabular, "Tabell");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Data");
    SARNEL_TEXT(txt_results, "Resultater");
    SARNEL_TEXT(txt_statistics, "Statistikk");
    SARNEL_TEXT(txt_utilized_parts, "Brukte deler");
    SARNEL_TEXT(txt_utilized_bars, "Brukte stenger");
    SARNEL_TEXT(txt_reused_waste, "Gjenbrukt svinn");
    SARNEL_TEXT(txt_disposed_waste, "Kassert svinn");
    SARNEL_TEXT(txt_statistics_per_material, "Statistikk per materialtype");
    SARNEL_TEXT(txt_other_statistics_2, "Annen statistikk");
    SARNEL_TEXT(txt_parameter, "Parameter");
    SARNEL_TEXT(txt_value, "Verdi");
    SARNEL_TEXT(txt_total_used_length, "Total brukt lengde");
    SARNEL_TEXT(txt_number_of_pieces, "Antall deler");
    SARNEL_TEXT(txt_size_of_used_bars, "Lengde på brukte stenger");
    SARNEL_TEXT(txt_bars, "Stenger");
    SARNEL_TEXT(txt_running_time, "Kjøretid");
    SARNEL_TEXT(txt_length, "Lengde");
    SARNEL_TEXT(txt_quantity, "Antall");
    SARNEL_TEXT(txt_height, "Høyde");
    SARNEL_TEXT(txt_material, "Materiale");
    // The label column is 'Merking' and txt_labels is its plural 'Merkinger', while the sticker
    // and margin texts use 'etikett'. The two nouns cover different things and cannot stand in for
    // each other.
    SARNEL_TEXT(txt_label, "Merking");
    SARNEL_TEXT(txt_customer, "Kunde");
    SARNEL_TEXT(txt_price, "Pris");
    SARNEL_TEXT(txt_priority, "Prioritet");
    SARNEL_TEXT(txt_image, "Bilde");
    SARNEL_TEXT(txt_mass, "Masse");
    SARNEL_TEXT(txt_area, "Areal");
    SARNEL_TEXT(txt_pieces, "Deler");
    SARNEL_TEXT(txt_index, "Indeks");
    SARNEL_TEXT(txt_angles, "Vinkler");
    SARNEL_TEXT(txt_columns, "Kolonner");
    SARNEL_TEXT(txt_visible_columns, "Synlige kolonner");
    SARNEL_TEXT(txt_sizes, "Mål");
    SARNEL_TEXT(txt_piece, "Del");
    SARNEL_TEXT(txt_as_text, "Som tekst");
    SARNEL_TEXT(txt_additional, "Flere valg");
    SARNEL_TEXT(txt_customer_name, "Kundenavn");
    SARNEL_TEXT(txt_fixed_height_drawing, "Tegn delene med fast høyde.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Delene er endret! Vil du lagre endringene?");
    SARNEL_TEXT(txt_delete_all_data_question, "Slette alle data?");
    SARNEL_TEXT(txt_delete_piece_question, "Vil du slette delen?");
    SARNEL_TEXT(txt_delete_inventory_question, "Vil du slette lagerbeholdningen?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Delene er endret. Vil du lagre dem?");
    // Adjacent string literals are joined by the compiler into one string, so the space left at
    // the end of each piece is what separates its words. Dropping it runs two words together, here
    // and in every later message split the same way.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Dette tilbakestiller alle parametere til standardverdiene. Alle innstillingene dine går "
                "tapt. Er du sikker på at du vil gjøre dette?");
    SARNEL_TEXT(txt_invalid_values_removed, "Noen ugyldige verdier er fjernet.");
    SARNEL_TEXT(txt_import_data, "Importer data");
    SARNEL_TEXT(txt_error, "Feil");
    SARNEL_TEXT(txt_stock, "Lager");
    SARNEL_TEXT(txt_latest_version_installed, "Du har allerede den nyeste versjonen installert!");
    SARNEL_TEXT(txt_cannot_connect, "Kan ikke koble til Internett! Besøk nettstedet vårt fra en nettleser.");
    SARNEL_TEXT(txt_already_running,
                "Programmet kjører allerede. To forekomster av programmet kan ikke kjøre samtidig!");
    // The advice to write a point instead of a comma agrees with txt_real_number_required and
    // txt_comma_is_both_separators. If the decimal separator rules change, all three must say the
    // same.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Verdien må være et desimaltall eller en brøk. Prøv å erstatte kommaet med punktum hvis "
                "du vil skrive inn et desimaltall.");
    // Differs from txt_value_positive only by 'eller lik', which lets zero through. Dropping that
    // phrase would make the two checks read alike.
    SARNEL_TEXT(txt_value_not_negative, "Verdien må være større enn eller lik null");
    SARNEL_TEXT(txt_invalid_number, "Ugyldig tall");
    SARNEL_TEXT(txt_number_too_big_short, "Tallet er for stort!");
    SARNEL_TEXT(txt_enter_one_piece, "Du må legge inn minst én del.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Ikke alle deler er optimalisert. Noen materialer for delene finnes ikke på lager!");
    SARNEL_TEXT(txt_data_empty, "Dataene kan ikke være tomme!");
    // The 90 degrees is part of the literal and is not filled in at run time. A change to that
    // angle limit needs the number here changed by hand.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Hvis vinklene er forskjellige fra 90 grader, må høyden være større enn 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Ugyldig del! Vinklene er for små eller for store, eller høyden er for liten.");
    // One message split over three literals. It names the tables 'Deler' and 'Lager', which must
    // match txt_pieces and txt_stock for the user to find them.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Optimaliseringen ble ikke utført! Materialene i tabellene Deler og Lager stemmer ikke "
                "overens! En del kan bare kappes av materialet med samme navn på lager. Endre "
                "materialnavnene i de aktuelle kolonnene!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Ikke alle deler er optimalisert. Noen tekniske innstillinger kan ikke oppfylles!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Du kan ikke blande brøkverdier med desimaltall!");
    // Ends on the preposition 'til' with no value, space or stop, so the sentence is only complete
    // once a value is put after it.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Brøkverdiene må avrundes til");
    SARNEL_TEXT(txt_parameter_is_real, "En optimaliseringsparameter er et desimaltall.");
    SARNEL_TEXT(txt_parameter_is_fractional, "En optimaliseringsparameter er en brøk.");
    SARNEL_TEXT(txt_row, "Rad");
    SARNEL_TEXT(txt_extra_components_of_parts, "Tilleggskomponenter knyttet til deler");
    SARNEL_TEXT(txt_extra_components, "Tilleggskomponenter");
    // Worded as the width of the cut rather than a thickness. The slot name and its wording
    // differ, and the user sees only the wording.
    SARNEL_TEXT(txt_cut_thickness, "Snittbredde");
    SARNEL_TEXT(txt_maximal_cut_length, "Største kuttlengde");
    SARNEL_TEXT(txt_minimal_break_size, "Minste svinnstripe");
    SARNEL_TEXT(txt_minimal_useful_size, "Minste brukbare restlengde");
    SARNEL_TEXT(txt_tolerance_height, "Toleranse for høyde");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Toleranse for kantbånd");
    SARNEL_TEXT(txt_waste_range, "Område for svinn");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Stang");
    SARNEL_TEXT(txt_sheet, "Plate");
    SARNEL_TEXT(txt_waste_2, "Svinn");
    SARNEL_TEXT(txt_width, "Bredde");
    SARNEL_TEXT(txt_cannot_save_file, "Kan ikke lagre filen");
    SARNEL_TEXT(txt_file_exists_replace, "Filen finnes allerede. Vil du erstatte den?");
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office er ikke installert på datamaskinen, eller en feil versjon er installert!");
    // Refers to the fixed drawing height option worded by txt_fixed_height_drawing. Both texts use
    // 'fast' with height, so a new term for that option belongs in both.
    SARNEL_TEXT(txt_angles_not_true,
                "Fordi fast tegnehøyde ble tvunget fram, er noen vinkler ikke tegnet med sin virkelige "
                "verdi!");
    SARNEL_TEXT(txt_name, "Navn");
    SARNEL_TEXT(txt_rotation, "Rotasjon");
    SARNEL_TEXT(txt_utilization_of_parts, "Utnyttelse av deler");
    SARNEL_TEXT(txt_color, "Farge");
    SARNEL_TEXT(txt_mirror, "Speilvend");
    SARNEL_TEXT(txt_texture, "Tekstur");
    SARNEL_TEXT(txt_shape, "Form");
    SARNEL_TEXT(txt_rotation_step, "Rotasjonstrinn");
    SARNEL_TEXT(txt_enabled, "Aktiv");
    SARNEL_TEXT(txt_rotated, "Rotert");
    SARNEL_TEXT(txt_total_utilized_length, "Total utnyttet lengde");
    SARNEL_TEXT(txt_utilized_stock, "Brukt lager");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Avbryt");
    SARNEL_TEXT(txt_company_name, "Firmanavn");
    SARNEL_TEXT(txt_font_size, "Skriftstørrelse");
    SARNEL_TEXT(txt_labels, "Merkinger");
    SARNEL_TEXT(txt_other_statistics, "Annen statistikk");
    SARNEL_TEXT(txt_piece_size, "Delens mål");
    SARNEL_TEXT(txt_preview, "Forhåndsvisning");
    SARNEL_TEXT(txt_rows, "Rader");
    SARNEL_TEXT(txt_customer_name_hint, "Navnet på kunden din");
    SARNEL_TEXT(txt_value_positive, "Verdien må være større enn null");
    SARNEL_TEXT(txt_real_number_required,
                "Verdien må være et desimaltall. Kanskje du har brukt komma i stedet for punktum eller "
                "omvendt. Rett det opp!");
    SARNEL_TEXT(txt_what_should_i_print, "Hva skal skrives ut");
    SARNEL_TEXT(txt_your_company, "Ditt firma");
    SARNEL_TEXT(txt_margins_paper, "Papirmarger");
    SARNEL_TEXT(txt_margins_label, "Etikettmarger");
    SARNEL_TEXT(txt_current_date, "Dagens dato");
    SARNEL_TEXT(txt_export_options, "Eksportvalg");
    SARNEL_TEXT(txt_layer_name, "Lagnavn");
    SARNEL_TEXT(txt_measurement_unit, "Måleenhet");
    SARNEL_TEXT(txt_text, "Tekst");
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Innstillinger for grensesnitt");
    SARNEL_TEXT(txt_others, "Annet");
    SARNEL_TEXT(txt_group_parts_when_loading, "Grupper deler ved innlasting fra fil");
    SARNEL_TEXT(txt_decimal_digits, "Antall desimaler");
    SARNEL_TEXT(txt_percentages, "Prosenter");
    SARNEL_TEXT(txt_drawing, "Tegning");
    SARNEL_TEXT(txt_tables, "Tabeller");
    SARNEL_TEXT(txt_address, "Adresse");
    SARNEL_TEXT(txt_city, "Sted");
    SARNEL_TEXT(txt_email, "E-post");
    SARNEL_TEXT(txt_phone, "Telefon");
    SARNEL_TEXT(txt_browse, "Bla gjennom");
    SARNEL_TEXT(txt_technical_settings, "Tekniske innstillinger");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Største antall deler per stang");
    // Both waste limits end on 'lik' with no number. Like txt_fractions_must_be_rounded, they are
    // incomplete until a value follows them.
    SARNEL_TEXT(txt_waste_at_least, "Svinnet må være større enn eller lik");
    SARNEL_TEXT(txt_waste_at_most, "Svinnet må være mindre enn eller lik");
    SARNEL_TEXT(txt_what_to_minimize, "Hva skal minimeres?");
    SARNEL_TEXT(txt_optimization, "Optimalisering");
    // The four optimization texts pair up as the two ends of a scale: the weakest optimization
    // with short running time, and strong optimization with longer running time. Reworded ends
    // should keep that pairing.
    SARNEL_TEXT(txt_weakest_optimization, "Svakeste optimalisering");
    SARNEL_TEXT(txt_short_running_time, "Kort kjøretid");
    SARNEL_TEXT(txt_strong_optimization, "Sterk optimalisering");
    SARNEL_TEXT(txt_longer_running_time, "Lengre kjøretid");
    SARNEL_TEXT(txt_precision, "Presisjon");
    SARNEL_TEXT(txt_price_per_bar, "Pris per stang");
    SARNEL_TEXT(txt_price_per_unit, "Pris per enhet");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Produsent");
    SARNEL_TEXT(txt_made_in, "Laget med kjærlighet i Velmoras hjemby Aldenford, Westmark.");
    SARNEL_TEXT(txt_options, "Alternativer");
    SARNEL_TEXT(txt_comment, "Kommentar");
    SARNEL_TEXT(txt_current_version, "Gjeldende versjon");
    SARNEL_TEXT(txt_new_version, "Ny versjon");
    SARNEL_TEXT(txt_download, "Last ned");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Finn optimal størrelse for stenger og plater.");
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Maks");
    SARNEL_TEXT(txt_step, "Trinn");
    SARNEL_TEXT(txt_append_selected_size, "Legg den valgte lengden til lageret");
    SARNEL_TEXT(txt_incorrect_value, "Feil verdi");
    SARNEL_TEXT(txt_number_too_big, "Tallet er for stort eller har for mange desimaler!");
    SARNEL_TEXT(
        txt_job_too_large,
        "Jobben er for stor: ett materiale har flere deler enn det som kan optimaliseres på én gang.");
    SARNEL_TEXT(txt_restore, "Gjenopprett");
    // The letters in brackets are Norwegian initials for year, month, day, hour, minute and
    // second. M therefore appears twice, first for month and then for minute.
    SARNEL_TEXT(txt_creation_date, "Opprettet (Å/M/D-T:M:S)");
    SARNEL_TEXT(txt_materials_types, "Materialtyper");
    SARNEL_TEXT(txt_duplicated_values, "Dupliserte verdier");
    // Starts in lower case with no subject, so it reads only as the end of a sentence after some
    // name. 'tom' agrees with common-gender nouns; a neuter noun would need 'tomt', which one slot
    // cannot supply.
    SARNEL_TEXT(txt_cannot_be_empty, "kan ikke være tom!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Denne handlingen kan ikke angres.");
    SARNEL_TEXT(txt_error_loading_file, "Feil ved innlasting av filen.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "Gjør om siste handling");
    SARNEL_TEXT(txt_paste, "Paste");
    SARNEL_TEXT(txt_close, "Lukk");
    SARNEL_TEXT(txt_delete_picture_question, "Vil du slette bildet?");
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    SARNEL_TEXT(txt_number, "Nummer");
    SARNEL_TEXT(txt_cut, "Kutt");
    SARNEL_TEXT(txt_cell, "Celle");
    SARNEL_TEXT(txt_reused, "Gjenbrukt");
    SARNEL_TEXT(txt_number_of_images, "Antall bilder");
    SARNEL_TEXT(txt_as_it_is, "Som den er");
    // Covers the one case the comma advice above cannot fix: the comma set as both the list and
    // the decimal separator. Its wording should match the separator terms used in those earlier
    // messages.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Komma kan ikke være både listeskilletegn og desimalskilletegn samtidig!");
}
