/*
 * Passes each txt_ identifier and its Finnish string literal to SARNEL_TEXT, one call per
 * identifier, with no branches, loops or state of its own. The calls are grouped under comments
 * naming the window or use the texts belong to. The French loader in load_texts_french.cpp uses
 * the same groups in the same order, so a text added to one loader is easiest to match in the
 * other by placing it at the same spot. Non-ASCII letters such as ä and ö sit directly in the
 * literals, so the source file's encoding and the compiler's execution character set decide the
 * bytes that reach SARNEL_TEXT.
 */
#include "texts/language_loaders.h"

// Finnish: every loaded slot except the three texts the language has never carried
// (append to stock, contour, selection); those keep the text of the language selected before.
void load_texts_finnish() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Kulma");
    // Yläreuna and Alareuna are compounds that already contain reuna, while the left and right
    // texts add it as a separate word. A change to one of the four edge names should keep the
    // other three in the same form.
    SARNEL_TEXT(txt_top, "Yläreuna");
    SARNEL_TEXT(txt_left, "Vasen reuna");
    SARNEL_TEXT(txt_bottom, "Alareuna");
    SARNEL_TEXT(txt_right, "Oikea reuna");
    SARNEL_TEXT(txt_edge_bands, "Reunanauhat");
    SARNEL_TEXT(txt_grinding, "Hionta");
    SARNEL_TEXT(txt_trim, "Siistaus");
    // Hukka is also the text of txt_waste_2 further down. The two identifiers stay separate, so
    // editing one leaves the other unchanged.
    SARNEL_TEXT(txt_waste, "Hukka");
    SARNEL_TEXT(txt_offset, "Siirtymä");
    SARNEL_TEXT(txt_cuts, "Leikkaukset");
    SARNEL_TEXT(txt_relative, "Suhteellinen");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Tiedosto");
    SARNEL_TEXT(txt_exit, "Lopeta");
    SARNEL_TEXT(txt_settings, "Asetukset");
    // Tekniset and Yleiset are plural adjectives that agree with the plural noun Asetukset in
    // txt_settings. Keep that agreement if the settings word changes.
    SARNEL_TEXT(txt_technical, "Tekniset");
    SARNEL_TEXT(txt_linear, "Lineaarinen");
    SARNEL_TEXT(txt_general, "Yleiset");
    SARNEL_TEXT(txt_restore_default_settings, "Palauta oletusasetukset");
    SARNEL_TEXT(txt_interface, "Käyttöliittymä");
    SARNEL_TEXT(txt_working_folder, "Työkansio");
    SARNEL_TEXT(txt_two_panels, "Kaksi paneelia");
    SARNEL_TEXT(txt_materials, "Materiaalit");
    SARNEL_TEXT(txt_project, "Projekti");
    SARNEL_TEXT(txt_import, "Tuo");
    SARNEL_TEXT(txt_export_everything, "Vie kaikki");
    SARNEL_TEXT(txt_export, "Vie");
    SARNEL_TEXT(txt_about, "Tietoja");
    SARNEL_TEXT(txt_latest_solutions, "Viimeisimmät ratkaisut");
    SARNEL_TEXT(txt_help, "Ohje");
    SARNEL_TEXT(txt_online_help, "Verkko-ohje");
    SARNEL_TEXT(txt_service, "Huolto");
    SARNEL_TEXT(txt_load_everything, "Lataa kaikki");
    SARNEL_TEXT(txt_updates, "Päivitykset");
    // The capitals are typed into the literal itself and nothing in this function converts case,
    // so a replacement text must also be written in capitals.
    SARNEL_TEXT(txt_pieces_caps, "OSAT");
    SARNEL_TEXT(txt_stock_caps, "VARASTO");
    // The same word Lisää is the text of txt_append_2 and the verb that opens txt_add_piece. The
    // three identifiers are still set independently.
    SARNEL_TEXT(txt_append, "Lisää");
    SARNEL_TEXT(txt_add_piece, "Lisää osa");
    SARNEL_TEXT(txt_delete, "Poista");
    SARNEL_TEXT(txt_delete_selected_piece, "Poista valittu osa");
    SARNEL_TEXT(txt_open, "Avaa");
    // Hint texts in this group are full sentences ending in a period, unlike the short button and
    // menu captions around them.
    SARNEL_TEXT(txt_load_parts_hint, "Lataa olemassa olevat osat tiedostosta.");
    SARNEL_TEXT(txt_load_append, "Lataa ja lisää");
    SARNEL_TEXT(txt_load_append_hint, "Lataa tiedosto ja lisää sen tiedot nykyisiin osiin.");
    SARNEL_TEXT(txt_append_2, "Lisää");
    SARNEL_TEXT(txt_save, "Tallenna");
    SARNEL_TEXT(txt_save_to_file, "Tallenna tiedostoon");
    SARNEL_TEXT(txt_save_as, "Tallenna nimellä");
    SARNEL_TEXT(txt_save_as_hint, "Tallenna osat tiedostoon eri nimellä.");
    SARNEL_TEXT(txt_clear, "Tyhjennä");
    // The question and its warning share one literal, so both parts change together.
    SARNEL_TEXT(txt_new_parts_question, "Uudet osat? Tallentamattomat tiedot menetetään!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Poista kaikki kappaleet varastosta.");
    SARNEL_TEXT(txt_print, "Tulosta");
    SARNEL_TEXT(txt_print_parts_hint, "Tulosta osaluettelo.");
    SARNEL_TEXT(txt_print_stock_hint, "Tulosta varaston sisältö.");
    SARNEL_TEXT(txt_sticker, "Tarra");
    SARNEL_TEXT(txt_adhesive_labels, "Tarrat");
    SARNEL_TEXT(txt_more, "Lisätoiminnot");
    SARNEL_TEXT(txt_group_identical_parts, "Ryhmittele samanlaiset osat");
    SARNEL_TEXT(txt_tools, "Työkalut");
    // This menu text speaks only of stock bars, while txt_find_optimal_size_hint under the
    // secondary windows speaks of bars and sheets.
    SARNEL_TEXT(txt_find_optimal_size, "Etsi varastotankojen optimaalinen pituus");
    SARNEL_TEXT(txt_history, "Historia");
    SARNEL_TEXT(txt_start_search, "Käynnistä haku");
    SARNEL_TEXT(txt_accept, "Hyväksy");
    SARNEL_TEXT(txt_undo_accept, "Kumoa hyväksyntä");
    // C++ joins adjacent string literals at compile time. The space at the end of the first piece
    // is the only gap between the two words, and dropping it would run them together.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Hyväksy ratkaisu. Jäännöspalat lisätään varastoon. Käytetyt kappaleet poistetaan "
                "luettelosta.");
    // DXF takes a hyphen before the Finnish ending, as Finnish writes compounds that start with an
    // acronym.
    SARNEL_TEXT(txt_export_to_dxf, "Vie DXF-muotoon");
    SARNEL_TEXT(txt_tabular, "Taulukko");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Tiedot");
    SARNEL_TEXT(txt_results, "Tulokset");
    SARNEL_TEXT(txt_statistics, "Tilastot");
    SARNEL_TEXT(txt_utilized_parts, "Käytetyt osat");
    SARNEL_TEXT(txt_utilized_bars, "Käytetyt tangot");
    SARNEL_TEXT(txt_reused_waste, "Uudelleenkäytetty hukka");
    SARNEL_TEXT(txt_disposed_waste, "Hävitetty hukka");
    SARNEL_TEXT(txt_statistics_per_material, "Tilastot materiaalityypeittäin");
    SARNEL_TEXT(txt_other_statistics_2, "Muut tilastot");
    SARNEL_TEXT(txt_parameter, "Parametri");
    SARNEL_TEXT(txt_value, "Arvo");
    SARNEL_TEXT(txt_total_used_length, "Käytetty kokonaispituus");
    SARNEL_TEXT(txt_number_of_pieces, "Osien määrä");
    SARNEL_TEXT(txt_size_of_used_bars, "Käytettyjen tankojen pituus");
    SARNEL_TEXT(txt_bars, "Tangot");
    // The same word, in lower case, closes txt_short_running_time and txt_longer_running_time in
    // the settings group. Changing it here alone leaves those two using the old word.
    SARNEL_TEXT(txt_running_time, "Laskenta-aika");
    SARNEL_TEXT(txt_length, "Pituus");
    SARNEL_TEXT(txt_quantity, "Määrä");
    SARNEL_TEXT(txt_height, "Korkeus");
    SARNEL_TEXT(txt_material, "Materiaali");
    SARNEL_TEXT(txt_label, "Tunniste");
    SARNEL_TEXT(txt_customer, "Asiakas");
    SARNEL_TEXT(txt_price, "Hinta");
    SARNEL_TEXT(txt_priority, "Prioriteetti");
    SARNEL_TEXT(txt_image, "Kuva");
    SARNEL_TEXT(txt_mass, "Massa");
    SARNEL_TEXT(txt_area, "Pinta-ala");
    SARNEL_TEXT(txt_pieces, "Osat");
    SARNEL_TEXT(txt_index, "Indeksi");
    SARNEL_TEXT(txt_angles, "Kulmat");
    SARNEL_TEXT(txt_columns, "Sarakkeet");
    SARNEL_TEXT(txt_visible_columns, "Näkyvät sarakkeet");
    SARNEL_TEXT(txt_sizes, "Mitat");
    SARNEL_TEXT(txt_piece, "Osa");
    // Tekstinä is the essive form, meaning in the form of text, so it reads as an option label
    // rather than a noun.
    SARNEL_TEXT(txt_as_text, "Tekstinä");
    SARNEL_TEXT(txt_additional, "Lisäasetukset");
    SARNEL_TEXT(txt_customer_name, "Asiakkaan nimi");
    SARNEL_TEXT(txt_fixed_height_drawing, "Piirrä osat kiinteällä korkeudella.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Osia on muutettu! Haluatko tallentaa muutokset?");
    SARNEL_TEXT(txt_delete_all_data_question, "Poistetaanko kaikki tiedot?");
    SARNEL_TEXT(txt_delete_piece_question, "Haluatko poistaa osan?");
    SARNEL_TEXT(txt_delete_inventory_question, "Haluatko poistaa varaston?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Osia on muutettu. Haluatko tallentaa ne?");
    // The three literals join into one text, and each piece except the last ends in a space that
    // separates the sentences.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Kaikki parametrit palautetaan oletusarvoihinsa. Kaikki asetuksesi menetetään. Haluatko "
                "varmasti tehdä tämän?");
    SARNEL_TEXT(txt_invalid_values_removed, "Joitakin virheellisiä arvoja poistettiin.");
    SARNEL_TEXT(txt_import_data, "Tuo tiedot");
    SARNEL_TEXT(txt_error, "Virhe");
    SARNEL_TEXT(txt_stock, "Varasto");
    SARNEL_TEXT(txt_latest_version_installed, "Sinulla on jo uusin versio asennettuna!");
    SARNEL_TEXT(txt_cannot_connect,
                "Internet-yhteyttä ei voi muodostaa! Käy verkkosivustollamme selaimella.");
    SARNEL_TEXT(txt_already_running,
                "Ohjelma on jo käynnissä. Ohjelmasta ei voi olla kahta kopiota käynnissä samanaikaisesti!");
    // The advice to replace the comma with a period assumes a period decimal separator. A user
    // typing 2,5 is told to enter 2.5.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Arvon on oltava reaaliluku tai murtoluku. Jos haluat syöttää reaaliluvun, kokeile korvata "
                "pilkku pisteellä.");
    // Zero passes this rule but fails the one in txt_value_positive. For example, 0 satisfies
    // greater or equal to zero, while only values such as 0.1 satisfy greater than zero. The two
    // texts must keep that difference.
    SARNEL_TEXT(txt_value_not_negative, "Arvon on oltava suurempi tai yhtä suuri kuin nolla");
    SARNEL_TEXT(txt_invalid_number, "Virheellinen luku");
    // This is the short form of txt_number_too_big, which adds the case of too many decimals.
    SARNEL_TEXT(txt_number_too_big_short, "Luku on liian suuri!");
    SARNEL_TEXT(txt_enter_one_piece, "Sinun on syötettävä vähintään yksi osa.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Kaikkia osia ei optimoitu. Joidenkin osien materiaaleja ei löydy varastosta!");
    SARNEL_TEXT(txt_data_empty, "Tiedot eivät voi olla tyhjiä!");
    // The numbers are part of the rule the text states. Angles other than 90 degrees need a height
    // greater than 0, so a piece with a 45 degree angle and height 0 would be described by this
    // message.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Jos kulmat poikkeavat 90 asteesta, korkeuden on oltava suurempi kuin 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Virheellinen osa! Kulmat ovat liian pieniä tai liian suuria, tai korkeus on liian pieni.");
    // Four literals join into one text. Each piece but the last ends in a space so the sentences
    // do not merge.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Optimointia ei suoritettu! Osa- ja varastotaulukon materiaalit eivät vastaa toisiaan! "
                "Osan voi leikata vain varastossa olevasta samannimisestä materiaalista. Muuta "
                "materiaalien nimiä vastaavissa sarakkeissa!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Kaikkia osia ei optimoitu. Joitakin teknisiä asetuksia ei voida täyttää!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Murtolukuja ja reaalilukuja ei voi sekoittaa!");
    // The text ends with tarkkuuteen and no punctuation, so the sentence stops at the point where
    // a precision would follow.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Murtoluvut on pyöristettävä tarkkuuteen");
    SARNEL_TEXT(txt_parameter_is_real, "Optimointiparametri on reaaliluku.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Optimointiparametri on murtoluku.");
    SARNEL_TEXT(txt_row, "Rivi");
    SARNEL_TEXT(txt_extra_components_of_parts, "Osiin liitetyt lisäkomponentit");
    SARNEL_TEXT(txt_extra_components, "Lisäkomponentit");
    // The technical parameter names from here to txt_waste_range are noun phrases without
    // punctuation, matching field captions.
    SARNEL_TEXT(txt_cut_thickness, "Leikkausraon leveys");
    SARNEL_TEXT(txt_maximal_cut_length, "Suurin leikkauspituus");
    SARNEL_TEXT(txt_minimal_break_size, "Pienin jäännösliuska");
    SARNEL_TEXT(txt_minimal_useful_size, "Pienin käyttökelpoinen pituus");
    SARNEL_TEXT(txt_tolerance_height, "Korkeuden toleranssi");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Reunanauhojen toleranssi");
    SARNEL_TEXT(txt_waste_range, "Hukan vaihteluväli");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Tanko");
    SARNEL_TEXT(txt_sheet, "Levy");
    SARNEL_TEXT(txt_waste_2, "Hukka");
    SARNEL_TEXT(txt_width, "Leveys");
    SARNEL_TEXT(txt_cannot_save_file, "Tiedostoa ei voi tallentaa");
    SARNEL_TEXT(txt_file_exists_replace, "Tiedosto on jo olemassa. Haluatko korvata sen?");
    // The message names an office suite by its product name, which stays untranslated.
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Officea ei ole asennettu tietokoneellesi tai asennettu versio on väärä!");
    // The split point falls after a space inside the sentence, and the joined literal reads as one
    // sentence.
    SARNEL_TEXT(txt_angles_not_true,
                "Koska kiinteän korkeuden piirto on pakotettu, joitakin kulmia ei piirretä todellisina!");
    SARNEL_TEXT(txt_name, "Nimi");
    SARNEL_TEXT(txt_rotation, "Kierto");
    SARNEL_TEXT(txt_utilization_of_parts, "Osien käyttöaste");
    SARNEL_TEXT(txt_color, "Väri");
    SARNEL_TEXT(txt_mirror, "Peilaus");
    SARNEL_TEXT(txt_texture, "Tekstuuri");
    SARNEL_TEXT(txt_shape, "Muoto");
    SARNEL_TEXT(txt_rotation_step, "Kiertoaskel");
    SARNEL_TEXT(txt_enabled, "Käytössä");
    SARNEL_TEXT(txt_rotated, "Kierretty");
    // The Finnish text differs from txt_total_used_length, which uses Käytetty instead of
    // Hyödynnetty, so the two identifiers show distinct captions.
    SARNEL_TEXT(txt_total_utilized_length, "Hyödynnetty kokonaispituus");
    SARNEL_TEXT(txt_utilized_stock, "Käytetty varasto");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Peruuta");
    SARNEL_TEXT(txt_company_name, "Yrityksen nimi");
    SARNEL_TEXT(txt_font_size, "Fonttikoko");
    SARNEL_TEXT(txt_labels, "Tunnisteet");
    SARNEL_TEXT(txt_other_statistics, "Muut tilastot");
    SARNEL_TEXT(txt_piece_size, "Osan koko");
    SARNEL_TEXT(txt_preview, "Esikatselu");
    SARNEL_TEXT(txt_rows, "Rivit");
    // This is the hint form, meaning your customer's name, as opposed to the caption in
    // txt_customer_name.
    SARNEL_TEXT(txt_customer_name_hint, "Asiakkaasi nimi");
    SARNEL_TEXT(txt_value_positive, "Arvon on oltava suurempi kuin nolla");
    SARNEL_TEXT(txt_real_number_required,
                "Arvon on oltava reaaliluku. Olet ehkä käyttänyt pilkkua pisteen sijaan tai päinvastoin. "
                "Korjaa arvo!");
    SARNEL_TEXT(txt_what_should_i_print, "Mitä tulostetaan");
    SARNEL_TEXT(txt_your_company, "Yrityksesi");
    SARNEL_TEXT(txt_margins_paper, "Paperin marginaalit");
    SARNEL_TEXT(txt_margins_label, "Tarran marginaalit");
    SARNEL_TEXT(txt_current_date, "Nykyinen päivämäärä");
    SARNEL_TEXT(txt_export_options, "Vientiasetukset");
    SARNEL_TEXT(txt_layer_name, "Tason nimi");
    SARNEL_TEXT(txt_measurement_unit, "Mittayksikkö");
    SARNEL_TEXT(txt_text, "Teksti");
    SARNEL_TEXT(txt_info, "Tietoteksti");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Käyttöliittymän asetukset");
    SARNEL_TEXT(txt_others, "Muut");
    SARNEL_TEXT(txt_group_parts_when_loading, "Ryhmittele osat ladattaessa tiedostosta");
    SARNEL_TEXT(txt_decimal_digits, "Numeroita desimaalierottimen jälkeen");
    SARNEL_TEXT(txt_percentages, "Prosentit");
    SARNEL_TEXT(txt_drawing, "Piirustus");
    SARNEL_TEXT(txt_tables, "Taulukot");
    SARNEL_TEXT(txt_address, "Osoite");
    SARNEL_TEXT(txt_city, "Kaupunki");
    SARNEL_TEXT(txt_email, "Sähköposti");
    SARNEL_TEXT(txt_phone, "Puhelin");
    SARNEL_TEXT(txt_browse, "Selaa");
    SARNEL_TEXT(txt_technical_settings, "Tekniset asetukset");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Osien enimmäismäärä tankoa kohti");
    // Both waste limits end without a value or punctuation. The sentence is incomplete after
    // vähintään and enintään.
    SARNEL_TEXT(txt_waste_at_least, "Hukan on oltava vähintään");
    SARNEL_TEXT(txt_waste_at_most, "Hukan on oltava enintään");
    SARNEL_TEXT(txt_what_to_minimize, "Mitä minimoidaan?");
    SARNEL_TEXT(txt_optimization, "Optimointi");
    SARNEL_TEXT(txt_weakest_optimization, "Heikoin optimointi");
    SARNEL_TEXT(txt_short_running_time, "Lyhyt laskenta-aika");
    SARNEL_TEXT(txt_strong_optimization, "Vahva optimointi");
    SARNEL_TEXT(txt_longer_running_time, "Pidempi laskenta-aika");
    SARNEL_TEXT(txt_precision, "Tarkkuus");
    SARNEL_TEXT(txt_price_per_bar, "Hinta tankoa kohti");
    SARNEL_TEXT(txt_price_per_unit, "Yksikköhinta");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Valmistaja");
    // The place and person names in this sentence are kept as they are, not translated.
    SARNEL_TEXT(txt_made_in, "Tehty rakkaudella Velmoran kotikaupungissa Aldenfordissa, Westmarkissa.");
    SARNEL_TEXT(txt_options, "Valinnat");
    SARNEL_TEXT(txt_comment, "Kommentti");
    SARNEL_TEXT(txt_current_version, "Nykyinen versio");
    SARNEL_TEXT(txt_new_version, "Uusi versio");
    SARNEL_TEXT(txt_download, "Lataa");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Etsi tankojen ja levyjen optimaalinen koko.");
    SARNEL_TEXT(txt_min, "Min");
    // Maks is the Finnish abbreviation, while txt_min keeps Min unchanged.
    SARNEL_TEXT(txt_max, "Maks");
    SARNEL_TEXT(txt_step, "Askel");
    SARNEL_TEXT(txt_append_selected_size, "Lisää valittu pituus varastoon");
    SARNEL_TEXT(txt_incorrect_value, "Virheellinen arvo");
    SARNEL_TEXT(txt_number_too_big,
                "Luku on liian suuri tai siinä on liikaa desimaaleja desimaalierottimen jälkeen!");
    SARNEL_TEXT(txt_job_too_large,
                "Työ on liian suuri: yhdellä materiaalilla on enemmän osia kuin kerralla voidaan optimoida.");
    SARNEL_TEXT(txt_restore, "Palauta");
    // The letters in parentheses give the field order of the date, year, month and day, then
    // hours, minutes and seconds, using Finnish initials. If the shown format changes, these
    // letters need to change with it.
    SARNEL_TEXT(txt_creation_date, "Luontipäivä (V/K/P-t:m:s)");
    SARNEL_TEXT(txt_materials_types, "Materiaalityypit");
    SARNEL_TEXT(txt_duplicated_values, "Päällekkäiset arvot");
    // The text starts in lower case and has no subject, so on its own it is only the end of a
    // sentence.
    SARNEL_TEXT(txt_cannot_be_empty, "ei voi olla tyhjä!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Tätä toimintoa ei voi kumota.");
    SARNEL_TEXT(txt_error_loading_file, "Virhe tiedoston latauksessa.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Oletusarvo");
    SARNEL_TEXT(txt_new, "Uusi");
    SARNEL_TEXT(txt_part_number, "Osanumero");
    SARNEL_TEXT(txt_redo, "Tee uudelleen");
    SARNEL_TEXT(txt_redo_last_operation, "Tee viimeisin toiminto uudelleen");
    SARNEL_TEXT(txt_rename, "Nimeä uudelleen");
    SARNEL_TEXT(txt_space, "Väli");
    SARNEL_TEXT(txt_centering, "Keskitys");
    SARNEL_TEXT(txt_entities_from_all_layers, "Huomioi kaikkien tasojen objektit");
    SARNEL_TEXT(txt_cuts_may_overlap, "Leikkaukset saavat mennä päällekkäin");
    // The count 2 is written as a digit inside the literal.
    SARNEL_TEXT(txt_max_distance_connected_segments, "Suurin etäisyys 2 yhdistetyn janan välillä");
    SARNEL_TEXT(txt_paste_from_clipboard, "Liitä leikepöydältä");
    SARNEL_TEXT(txt_paste, "Liitä");
    SARNEL_TEXT(txt_resolution, "Resoluutio");
    SARNEL_TEXT(txt_starting_corner, "Aloituskulma");
    SARNEL_TEXT(txt_starting_direction, "Aloitussuunta");
    SARNEL_TEXT(txt_parameters, "Parametrit");
    SARNEL_TEXT(txt_enter_parameter_name, "Anna parametrin nimi");
    SARNEL_TEXT(txt_defined_product, "Määritelty tuote");
    SARNEL_TEXT(txt_computed_product, "Laskettu tuote");
    SARNEL_TEXT(txt_parameter_already_defined, "Parametri on jo määritelty!");
    SARNEL_TEXT(txt_error_parsing_expression, "Virhe lausekkeen jäsennyksessä");
    SARNEL_TEXT(txt_error_evaluating_expression, "Virhe lausekkeen laskennassa");
    SARNEL_TEXT(txt_parameterized_products, "Parametroidut tuotteet");
    SARNEL_TEXT(txt_simple_products, "Yksinkertaiset tuotteet");
    SARNEL_TEXT(txt_new_parameter, "Uusi parametri");
    // One message covers two causes, a small drawing area or a header with too many lines.
    SARNEL_TEXT(txt_drawing_area_too_small, "Piirtoalue on liian pieni tai otsikossa on liian monta riviä!");
    SARNEL_TEXT(txt_printing, "Tulostus");
    SARNEL_TEXT(txt_close, "Sulje");
    SARNEL_TEXT(txt_delete_picture_question, "Haluatko poistaa kuvan?");
    SARNEL_TEXT(txt_level, "Taso");
    SARNEL_TEXT(txt_start, "Käynnistä");
    SARNEL_TEXT(txt_stop, "Pysäytä");
    SARNEL_TEXT(txt_number, "Numero");
    SARNEL_TEXT(txt_cut, "Leikkaus");
    SARNEL_TEXT(txt_cell, "Solu");
    SARNEL_TEXT(txt_reused, "Uudelleenkäytetty");
    SARNEL_TEXT(txt_number_of_images, "Kuvien määrä");
    SARNEL_TEXT(txt_as_it_is, "Sellaisenaan");
    // The text states the rule that the list separator and the decimal separator cannot both be a
    // comma.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Pilkku ei voi olla yhtä aikaa luetteloerotin ja desimaalierotin!");
}
