/*
 * Writes the Afrikaans wording into the loaded text slots. set_language reaches this function
 * through row 0 of the language table, whose English and native names are both "Afrikaans", and
 * calls build_composite_texts as soon as it returns. Each SARNEL_TEXT line is a separate,
 * build-checked copy of one literal into one slot. So the order of the lines does not change the
 * result, except that a slot named twice would end with the later text. The function reads nothing
 * and writes only the slots it names.
 */
#include "texts/language_loaders.h"

// Afrikaans: every loaded slot except the three texts the language has never carried
// (append to stock, contour, selection); those keep the text of the language selected before.
void load_texts_afrikaans() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Hoek");
    // These slots are the inputs of build_composite_texts, which runs after this whole function,
    // so the composites take whatever these lines leave. A slot dropped from this group would
    // leave the composites carrying the previous language's word while the rest reads Afrikaans.
    SARNEL_TEXT(txt_top, "Bo");
    SARNEL_TEXT(txt_left, "Links");
    SARNEL_TEXT(txt_bottom, "Onder");
    SARNEL_TEXT(txt_right, "Regs");
    SARNEL_TEXT(txt_edge_bands, "Randstroke");
    SARNEL_TEXT(txt_grinding, "Slypwerk");
    SARNEL_TEXT(txt_trim, "Bysnyding");
    SARNEL_TEXT(txt_waste, "Afval");
    SARNEL_TEXT(txt_offset, "Verskuiwing");
    SARNEL_TEXT(txt_cuts, "Snitte");
    SARNEL_TEXT(txt_relative, "Relatief");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Lêer");
    SARNEL_TEXT(txt_exit, "Afsluit");
    SARNEL_TEXT(txt_settings, "Instellings");
    SARNEL_TEXT(txt_technical, "Tegnies");
    // The ê is the two bytes C3 AA. C3 lies in the two-byte lead range C2 to DF, and the code
    // point comes out as 0xEA, above the C1 limit 0x9F, so is_one_line_of_utf8 accepts it. The
    // size check counts "Lineêr" as 7 bytes plus the terminator.
    SARNEL_TEXT(txt_linear, "Lineêr");
    SARNEL_TEXT(txt_general, "Algemeen");
    SARNEL_TEXT(txt_restore_default_settings, "Herstel verstekinstellings");
    SARNEL_TEXT(txt_interface, "Koppelvlak");
    SARNEL_TEXT(txt_working_folder, "Werkgids");
    SARNEL_TEXT(txt_two_panels, "Twee panele");
    SARNEL_TEXT(txt_materials, "Materiale");
    SARNEL_TEXT(txt_project, "Projek");
    SARNEL_TEXT(txt_import, "Invoer");
    SARNEL_TEXT(txt_export_everything, "Voer alles uit");
    SARNEL_TEXT(txt_export, "Uitvoer");
    SARNEL_TEXT(txt_about, "Oor");
    SARNEL_TEXT(txt_latest_solutions, "Jongste oplossings");
    SARNEL_TEXT(txt_help, "Hulp");
    SARNEL_TEXT(txt_online_help, "Aanlyn hulp");
    SARNEL_TEXT(txt_service, "Diens");
    SARNEL_TEXT(txt_load_everything, "Laai alles");
    SARNEL_TEXT(txt_updates, "Bywerkings");
    // The capitals are written out in the literal. The macro copies bytes as given and changes no
    // case, so an upper-case slot needs its upper-case wording here.
    SARNEL_TEXT(txt_pieces_caps, "STUKKE");
    SARNEL_TEXT(txt_stock_caps, "VOORRAAD");
    SARNEL_TEXT(txt_append, "Voeg by");
    // The apostrophe is the printable byte 0x27, which passes the control-character test (below
    // 0x20, or 0x7F). The text is 15 bytes, so the slot must hold at least 16.
    SARNEL_TEXT(txt_add_piece, "Voeg 'n stuk by");
    SARNEL_TEXT(txt_delete, "Skrap");
    SARNEL_TEXT(txt_delete_selected_piece, "Skrap die gekose stuk");
    SARNEL_TEXT(txt_open, "Maak oop");
    SARNEL_TEXT(txt_load_parts_hint, "Laai bestaande onderdele uit 'n lêer.");
    SARNEL_TEXT(txt_load_append, "Laai en voeg by");
    SARNEL_TEXT(txt_load_append_hint, "Laai 'n lêer en voeg die data by die huidige onderdele.");
    // This is the same wording as txt_append, but a separate slot. Each line is checked against
    // its own slot's size, and neither write touches the other.
    SARNEL_TEXT(txt_append_2, "Voeg by");
    SARNEL_TEXT(txt_save, "Stoor");
    SARNEL_TEXT(txt_save_to_file, "Stoor na lêer");
    SARNEL_TEXT(txt_save_as, "Stoor as");
    SARNEL_TEXT(txt_save_as_hint, "Stoor die onderdele in 'n lêer met 'n ander naam.");
    SARNEL_TEXT(txt_clear, "Maak skoon");
    // Punctuation such as ? and ! is plain ASCII and is copied with the text. Only the byte count,
    // the UTF-8 rules and emptiness are checked.
    SARNEL_TEXT(txt_new_parts_question, "Nuwe onderdele? Ongestoorde data sal verlore gaan!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Verwyder alle stukke uit die voorraad.");
    SARNEL_TEXT(txt_print, "Druk");
    SARNEL_TEXT(txt_print_parts_hint, "Druk die inhoud van die onderdele.");
    SARNEL_TEXT(txt_print_stock_hint, "Druk die inhoud van die voorraad.");
    SARNEL_TEXT(txt_sticker, "Plakker");
    SARNEL_TEXT(txt_adhesive_labels, "Kleefetikette");
    SARNEL_TEXT(txt_more, "Meer");
    SARNEL_TEXT(txt_group_identical_parts, "Groepeer identiese onderdele");
    SARNEL_TEXT(txt_tools, "Gereedskap");
    SARNEL_TEXT(txt_find_optimal_size, "Vind die optimale grootte van voorraadstukke");
    SARNEL_TEXT(txt_history, "Geskiedenis");
    SARNEL_TEXT(txt_start_search, "Begin die soektog");
    SARNEL_TEXT(txt_accept, "Aanvaar");
    SARNEL_TEXT(txt_undo_accept, "Ontdoen aanvaarding");
    // The compiler joins the two literals before the macro prepends "", so sizeof and the UTF-8
    // check see one text. The space that ends the first piece is the only space between uit and
    // die.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Aanvaar die oplossing. Afsnysels word by die voorraad gevoeg. Gebruikte stukke word uit "
                "die lys verwyder.");
    SARNEL_TEXT(txt_export_to_dxf, "Voer uit na DXF-formaat");
    SARNEL_TEXT(txt_tabular, "Tabelvorm");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Data");
    SARNEL_TEXT(txt_results, "Resultate");
    SARNEL_TEXT(txt_statistics, "Statistiek");
    SARNEL_TEXT(txt_utilized_parts, "Gebruikte onderdele");
    SARNEL_TEXT(txt_utilized_bars, "Gebruikte stawe");
    SARNEL_TEXT(txt_reused_waste, "Hergebruikte afval");
    SARNEL_TEXT(txt_disposed_waste, "Weggegooide afval");
    SARNEL_TEXT(txt_statistics_per_material, "Statistiek vir elke materiaalsoort");
    SARNEL_TEXT(txt_other_statistics_2, "Ander statistiek");
    SARNEL_TEXT(txt_parameter, "Parameter");
    SARNEL_TEXT(txt_value, "Waarde");
    SARNEL_TEXT(txt_total_used_length, "Totale gebruikte lengte");
    SARNEL_TEXT(txt_number_of_pieces, "Aantal stukke");
    SARNEL_TEXT(txt_size_of_used_bars, "Grootte van gebruikte stawe");
    SARNEL_TEXT(txt_bars, "Stawe");
    SARNEL_TEXT(txt_running_time, "Looptyd");
    SARNEL_TEXT(txt_length, "Lengte");
    SARNEL_TEXT(txt_quantity, "Hoeveelheid");
    SARNEL_TEXT(txt_height, "Hoogte");
    SARNEL_TEXT(txt_material, "Materiaal");
    SARNEL_TEXT(txt_label, "Etiket");
    // Kliënt is 5 ASCII bytes plus 2 for ë, so 7 bytes and a terminator. The copy writes 8 bytes
    // of the slot; any bytes behind them keep their previous contents, hidden by the zero from
    // anything reading a C string.
    SARNEL_TEXT(txt_customer, "Kliënt");
    SARNEL_TEXT(txt_price, "Prys");
    SARNEL_TEXT(txt_priority, "Prioriteit");
    SARNEL_TEXT(txt_image, "Beeld");
    SARNEL_TEXT(txt_mass, "Massa");
    SARNEL_TEXT(txt_area, "Oppervlakte");
    SARNEL_TEXT(txt_pieces, "Stukke");
    SARNEL_TEXT(txt_index, "Indeks");
    SARNEL_TEXT(txt_angles, "Hoeke");
    SARNEL_TEXT(txt_columns, "Kolomme");
    SARNEL_TEXT(txt_visible_columns, "Sigbare kolomme");
    SARNEL_TEXT(txt_sizes, "Afmetings");
    SARNEL_TEXT(txt_piece, "Stuk");
    SARNEL_TEXT(txt_as_text, "As teks");
    SARNEL_TEXT(txt_additional, "Bykomend");
    SARNEL_TEXT(txt_customer_name, "Kliëntnaam");
    SARNEL_TEXT(txt_fixed_height_drawing, "Teken die stukke met 'n vaste hoogte.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Die onderdele is verander! Wil u die veranderinge stoor?");
    SARNEL_TEXT(txt_delete_all_data_question, "Skrap alle data?");
    // The question mark ends the text, and no trailing newline is added or allowed, since a
    // newline would fail the build as a control character.
    SARNEL_TEXT(txt_delete_piece_question, "Wil u die stuk skrap?");
    SARNEL_TEXT(txt_delete_inventory_question, "Wil u die voorraad skrap?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Die onderdele is verander. Wil u dit stoor?");
    // Three sentences are spread over two literals. The first piece ends in a space, so gaan. and
    // Is stay apart once the pieces are joined.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Dit sal alle parameters na hul verstekwaardes herstel. Al u instellings sal verlore gaan. "
                "Is u seker u wil dit doen?");
    SARNEL_TEXT(txt_invalid_values_removed, "Sommige ongeldige waardes is verwyder.");
    SARNEL_TEXT(txt_import_data, "Voer die data in");
    SARNEL_TEXT(txt_error, "Fout");
    SARNEL_TEXT(txt_stock, "Voorraad");
    // The ï is C3 AF and decodes to 0xEF. A two-byte form can never be overlong here, because the
    // leads C0 and C1 are refused outright.
    SARNEL_TEXT(txt_latest_version_installed, "U het reeds die nuutste weergawe geïnstalleer!");
    SARNEL_TEXT(txt_cannot_connect,
                "Kan nie aan die internet koppel nie! Besoek asseblief ons webwerf met 'n blaaier.");
    SARNEL_TEXT(txt_already_running,
                "Die program loop reeds. Twee kopieë van die program kan nie terselfdertyd loop nie!");
    // As above, the pieces join into one literal. A missing trailing space on the first piece
    // would run 'n and reële together with no build error, since only bytes, length and encoding
    // are checked.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Die waarde moet 'n reële getal of 'n breuk wees. Vervang die komma met 'n punt as u 'n "
                "reële getal wil invoer.");
    SARNEL_TEXT(txt_value_not_negative, "Die waarde moet groter as of gelyk aan nul wees");
    SARNEL_TEXT(txt_invalid_number, "Ongeldige getal");
    SARNEL_TEXT(txt_number_too_big_short, "Die getal is te groot!");
    SARNEL_TEXT(txt_enter_one_piece, "U moet ten minste een stuk invoer.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Nie alle stukke is geoptimeer nie. Sommige materiale van die stukke kom nie in die "
                "voorraad voor nie!");
    SARNEL_TEXT(txt_data_empty, "Die data mag nie leeg wees nie!");
    SARNEL_TEXT(txt_height_required_for_angles,
                "As die hoeke van 90 grade verskil, moet die hoogte groter as 0 wees.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Ongeldige stuk! Die hoeke is te klein of te groot, of die hoogte is te klein.");
    SARNEL_TEXT(txt_materials_do_not_match,
                "Die optimering is nie uitgevoer nie! Die materiale in die onderdele- en voorraadtabelle "
                "stem nie ooreen nie! 'n Onderdeel kan slegs gesny word uit materiaal met dieselfde naam in "
                "die voorraad. Verander die materiaalname in die betrokke kolomme!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Nie alle stukke is geoptimeer nie. Aan sommige tegniese instellings kan nie voldoen word "
                "nie!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "U kan nie breukwaardes met reële waardes meng nie!");
    // The text ends on a word, with no punctuation or trailing space. The loader adds nothing, so
    // the slot holds exactly these 39 bytes and a terminator.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Die breukwaardes moet afgerond word tot");
    SARNEL_TEXT(txt_parameter_is_real, "'n Optimeringsparameter is 'n reële getal.");
    SARNEL_TEXT(txt_parameter_is_fractional, "'n Optimeringsparameter is 'n breuk.");
    SARNEL_TEXT(txt_row, "Ry");
    SARNEL_TEXT(txt_extra_components_of_parts, "Ekstra komponente aan onderdele geheg");
    SARNEL_TEXT(txt_extra_components, "Ekstra komponente");
    SARNEL_TEXT(txt_cut_thickness, "Snydikte");
    SARNEL_TEXT(txt_maximal_cut_length, "Maksimum snylengte");
    SARNEL_TEXT(txt_minimal_break_size, "Minimum breekgrootte");
    SARNEL_TEXT(txt_minimal_useful_size, "Minimum bruikbare grootte");
    SARNEL_TEXT(txt_tolerance_height, "Toleransie vir hoogte");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Toleransie vir randstroke");
    SARNEL_TEXT(txt_waste_range, "Die grense vir afval");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Staaf");
    SARNEL_TEXT(txt_sheet, "Plaat");
    // These are the same five letters as txt_waste in the composite group, written again because
    // this is its own slot. Without this line, the slot would keep the earlier language's text
    // even though txt_waste changed.
    SARNEL_TEXT(txt_waste_2, "Afval");
    SARNEL_TEXT(txt_width, "Breedte");
    SARNEL_TEXT(txt_cannot_save_file, "Kan nie die lêer stoor nie");
    SARNEL_TEXT(txt_file_exists_replace, "Die lêer bestaan reeds. Wil u dit vervang?");
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office is nie op u rekenaar geïnstalleer nie, of 'n verkeerde weergawe is "
                "geïnstalleer!");
    SARNEL_TEXT(txt_angles_not_true,
                "Omdat tekening met vaste hoogte afgedwing is, word sommige hoeke nie op hul ware waardes "
                "geteken nie!");
    SARNEL_TEXT(txt_name, "Naam");
    SARNEL_TEXT(txt_rotation, "Rotasie");
    SARNEL_TEXT(txt_utilization_of_parts, "Benutting van onderdele");
    SARNEL_TEXT(txt_color, "Kleur");
    // Spieël takes 7 bytes plus the terminator. The check works in bytes, so a slot sized by its 6
    // letters plus one would fail the build.
    SARNEL_TEXT(txt_mirror, "Spieël");
    SARNEL_TEXT(txt_texture, "Tekstuur");
    SARNEL_TEXT(txt_shape, "Vorm");
    SARNEL_TEXT(txt_rotation_step, "Rotasiestap");
    SARNEL_TEXT(txt_enabled, "Geaktiveer");
    SARNEL_TEXT(txt_rotated, "Gedraai");
    SARNEL_TEXT(txt_total_utilized_length, "Totale benutte lengte");
    SARNEL_TEXT(txt_utilized_stock, "Benutte voorraad");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Kanselleer");
    SARNEL_TEXT(txt_company_name, "Maatskappynaam");
    SARNEL_TEXT(txt_font_size, "Lettergrootte");
    SARNEL_TEXT(txt_labels, "Etikette");
    // This text is identical to txt_other_statistics_2. Each slot gets its own copy, so changing
    // one wording here leaves the other as it was.
    SARNEL_TEXT(txt_other_statistics, "Ander statistiek");
    SARNEL_TEXT(txt_piece_size, "Stukgrootte");
    SARNEL_TEXT(txt_preview, "Voorskou");
    SARNEL_TEXT(txt_rows, "Rye");
    SARNEL_TEXT(txt_customer_name_hint, "Die naam van u kliënt");
    SARNEL_TEXT(txt_value_positive, "Die waarde moet groter as nul wees");
    // The comma inside the quotes does not split the macro arguments. The preprocessor takes a
    // string literal as one token, so text stays the whole sentence.
    SARNEL_TEXT(txt_real_number_required,
                "Die waarde moet 'n reële getal wees. Miskien het u 'n komma in plaas van 'n punt gebruik, "
                "of andersom. Korrigeer dit asseblief!");
    SARNEL_TEXT(txt_what_should_i_print, "Wat moet ek druk");
    SARNEL_TEXT(txt_your_company, "U maatskappy");
    SARNEL_TEXT(txt_margins_paper, "Kantlyne van die papier");
    SARNEL_TEXT(txt_margins_label, "Kantlyne van die etiket");
    SARNEL_TEXT(txt_current_date, "Huidige datum");
    SARNEL_TEXT(txt_export_options, "Uitvoeropsies");
    SARNEL_TEXT(txt_layer_name, "Laagnaam");
    SARNEL_TEXT(txt_measurement_unit, "Maateenheid");
    SARNEL_TEXT(txt_text, "Teks");
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Koppelvlakinstellings");
    SARNEL_TEXT(txt_others, "Ander");
    // The text is 57 bytes, 56 characters with ê counted twice, so the slot needs 58.
    SARNEL_TEXT(txt_group_parts_when_loading, "Groepeer onderdele wanneer hulle uit 'n lêer gelaai word");
    SARNEL_TEXT(txt_decimal_digits, "Aantal syfers na die desimale skeier");
    SARNEL_TEXT(txt_percentages, "Persentasies");
    SARNEL_TEXT(txt_drawing, "Tekening");
    SARNEL_TEXT(txt_tables, "Tabelle");
    SARNEL_TEXT(txt_address, "Adres");
    SARNEL_TEXT(txt_city, "Stad");
    SARNEL_TEXT(txt_email, "E-pos");
    SARNEL_TEXT(txt_phone, "Telefoon");
    SARNEL_TEXT(txt_browse, "Blaai");
    SARNEL_TEXT(txt_technical_settings, "Tegniese instellings");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Maksimum aantal stukke per staaf");
    SARNEL_TEXT(txt_waste_at_least, "Die afval moet groter as of gelyk wees aan");
    SARNEL_TEXT(txt_waste_at_most, "Die afval moet kleiner as of gelyk wees aan");
    SARNEL_TEXT(txt_what_to_minimize, "Wat om te minimeer?");
    SARNEL_TEXT(txt_optimization, "Optimering");
    SARNEL_TEXT(txt_weakest_optimization, "Die swakste optimering");
    SARNEL_TEXT(txt_short_running_time, "Kort looptyd");
    SARNEL_TEXT(txt_strong_optimization, "Sterk optimering");
    SARNEL_TEXT(txt_longer_running_time, "Langer looptyd");
    SARNEL_TEXT(txt_precision, "Presisie");
    SARNEL_TEXT(txt_price_per_bar, "Prys per staaf");
    SARNEL_TEXT(txt_price_per_unit, "Prys per eenheid");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Vervaardiger");
    SARNEL_TEXT(txt_made_in, "Met liefde gemaak in Velmora se tuisdorp Aldenford, Westmark.");
    SARNEL_TEXT(txt_options, "Opsies");
    SARNEL_TEXT(txt_comment, "Opmerking");
    SARNEL_TEXT(txt_current_version, "Huidige weergawe");
    SARNEL_TEXT(txt_new_version, "Nuwe weergawe");
    SARNEL_TEXT(txt_download, "Laai af");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Vind die optimale grootte vir stawe en plate.");
    // This is the shortest kind of text a slot gets: 3 bytes and a terminator. An empty literal
    // would fail the build, so every slot this macro writes ends up with at least one visible
    // byte.
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Maks");
    SARNEL_TEXT(txt_step, "Stap");
    SARNEL_TEXT(txt_append_selected_size, "Voeg die gekose grootte by die voorraad");
    SARNEL_TEXT(txt_incorrect_value, "Verkeerde waarde");
    SARNEL_TEXT(txt_number_too_big, "Die getal is te groot of het te veel syfers na die desimale skeier!");
    SARNEL_TEXT(
        txt_job_too_large,
        "Die werk is te groot: een materiaal het meer stukke as wat op een slag geoptimaliseer kan word.");
    SARNEL_TEXT(txt_restore, "Herstel");
    // The parentheses, slashes, hyphen and colons are all single ASCII bytes, so the 28-character
    // text takes 28 bytes plus the terminator.
    SARNEL_TEXT(txt_creation_date, "Skeppingsdatum (J/M/D-U:M:S)");
    SARNEL_TEXT(txt_materials_types, "Materiaalsoorte");
    SARNEL_TEXT(txt_duplicated_values, "Duplikaatwaardes");
    // The text starts in lower case and has no subject. The slot holds just these 22 bytes, with
    // nothing joined on by the loader.
    SARNEL_TEXT(txt_cannot_be_empty, "mag nie leeg wees nie!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Hierdie bewerking kan nie ongedaan gemaak word nie.");
    SARNEL_TEXT(txt_error_loading_file, "Fout met die laai van die lêer.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Verstekwaarde");
    // These slots are filled like all the others. Nothing in the loader treats them differently
    // from the groups above; the heading only sorts them.
    SARNEL_TEXT(txt_new, "Nuut");
    SARNEL_TEXT(txt_part_number, "Onderdeelnommer");
    SARNEL_TEXT(txt_redo, "Herdoen");
    SARNEL_TEXT(txt_redo_last_operation, "Herdoen die laaste bewerking");
    SARNEL_TEXT(txt_rename, "Hernoem");
    SARNEL_TEXT(txt_space, "Spasie");
    SARNEL_TEXT(txt_centering, "Sentrering");
    SARNEL_TEXT(txt_entities_from_all_layers, "Neem entiteite uit alle lae in ag");
    SARNEL_TEXT(txt_cuts_may_overlap, "Snitte mag oorvleuel");
    // The digit 2 is ordinary text to the checks and is copied as it stands.
    SARNEL_TEXT(txt_max_distance_connected_segments, "Maksimum afstand tussen 2 verbonde segmente");
    SARNEL_TEXT(txt_paste_from_clipboard, "Plak vanaf knipbord");
    SARNEL_TEXT(txt_paste, "Plak");
    SARNEL_TEXT(txt_resolution, "Resolusie");
    SARNEL_TEXT(txt_starting_corner, "Beginhoek");
    SARNEL_TEXT(txt_starting_direction, "Beginrigting");
    SARNEL_TEXT(txt_parameters, "Parameters");
    SARNEL_TEXT(txt_enter_parameter_name, "Voer die parameternaam in");
    SARNEL_TEXT(txt_defined_product, "Gedefinieerde produk");
    SARNEL_TEXT(txt_computed_product, "Berekende produk");
    SARNEL_TEXT(txt_parameter_already_defined, "Die parameter is reeds gedefinieer!");
    SARNEL_TEXT(txt_error_parsing_expression, "Fout met ontleding van uitdrukking");
    SARNEL_TEXT(txt_error_evaluating_expression, "Fout met evaluering van uitdrukking");
    SARNEL_TEXT(txt_parameterized_products, "Geparametriseerde produkte");
    SARNEL_TEXT(txt_simple_products, "Eenvoudige produkte");
    SARNEL_TEXT(txt_new_parameter, "Nuwe parameter");
    SARNEL_TEXT(txt_drawing_area_too_small, "Die tekenarea is te klein of die opskrif bevat te veel rye!");
    SARNEL_TEXT(txt_printing, "Drukwerk");
    SARNEL_TEXT(txt_close, "Sluit");
    SARNEL_TEXT(txt_delete_picture_question, "Wil u die prent skrap?");
    SARNEL_TEXT(txt_level, "Vlak");
    SARNEL_TEXT(txt_start, "Begin");
    SARNEL_TEXT(txt_stop, "Stop");
    SARNEL_TEXT(txt_number, "Nommer");
    SARNEL_TEXT(txt_cut, "Snit");
    SARNEL_TEXT(txt_cell, "Sel");
    SARNEL_TEXT(txt_reused, "Hergebruik");
    SARNEL_TEXT(txt_number_of_images, "Aantal beelde");
    SARNEL_TEXT(txt_as_it_is, "Soos dit is");
    // This is the last slot written. Once the function returns, set_language rebuilds the
    // composites, so nothing here has to run in a set order relative to the composite group at the
    // top.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Die komma kan nie terselfdertyd die lysskeier en die desimale skeier wees nie!");
}
