/*
 * Assigns a Hungarian string to each named text slot through the SARNEL_TEXT macro, with the calls
 * grouped under headings for the part of the program that shows them. The function takes no
 * arguments and returns nothing. Its whole effect comes from the macro calls, so the order of the
 * groups carries no meaning beyond readability. Several slots hold the same Hungarian words under
 * different names, and each of those copies has to be edited on its own.
 */
#include "texts/language_loaders.h"

// Hungarian: every loaded slot except the three texts the language has never carried
// (append to stock, contour, selection); those keep the text of the language selected before.
void load_texts_hungarian() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Szög");
    SARNEL_TEXT(txt_top, "Felső");
    SARNEL_TEXT(txt_left, "Bal");
    SARNEL_TEXT(txt_bottom, "Alsó");
    SARNEL_TEXT(txt_right, "Jobb");
    SARNEL_TEXT(txt_edge_bands, "Élzárás");
    SARNEL_TEXT(txt_grinding, "Csiszolás");
    SARNEL_TEXT(txt_trim, "Szélezés");
    // txt_waste_2 further down holds the same "Hulladék"; the two are separate slots, so changing
    // this one leaves the other as it is.
    SARNEL_TEXT(txt_waste, "Hulladék");
    SARNEL_TEXT(txt_offset, "Eltolás");
    SARNEL_TEXT(txt_cuts, "Vágások");
    SARNEL_TEXT(txt_relative, "Relatív");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Fájl");
    SARNEL_TEXT(txt_exit, "Kilépés");
    SARNEL_TEXT(txt_settings, "Beállítások");
    SARNEL_TEXT(txt_technical, "Műszaki");
    SARNEL_TEXT(txt_linear, "Lineáris");
    SARNEL_TEXT(txt_general, "Általános");
    // Goes with txt_restore_defaults_question in the messages group, which warns that every
    // setting will be lost; keep the two wordings in step.
    SARNEL_TEXT(txt_restore_default_settings, "Alapértelmezett beállítások visszaállítása");
    SARNEL_TEXT(txt_interface, "Kezelőfelület");
    SARNEL_TEXT(txt_working_folder, "Munkamappa");
    SARNEL_TEXT(txt_two_panels, "Két panel");
    SARNEL_TEXT(txt_materials, "Anyagok");
    SARNEL_TEXT(txt_project, "Projekt");
    SARNEL_TEXT(txt_import, "Importálás");
    SARNEL_TEXT(txt_export_everything, "Minden exportálása");
    SARNEL_TEXT(txt_export, "Exportálás");
    SARNEL_TEXT(txt_about, "Névjegy");
    SARNEL_TEXT(txt_latest_solutions, "Legutóbbi megoldások");
    SARNEL_TEXT(txt_help, "Súgó");
    SARNEL_TEXT(txt_online_help, "Online súgó");
    SARNEL_TEXT(txt_service, "Szerviz");
    SARNEL_TEXT(txt_load_everything, "Minden betöltése");
    SARNEL_TEXT(txt_updates, "Frissítések");
    // The capitals are written into the string itself; txt_pieces and txt_stock hold the same
    // words in normal case as separate slots.
    SARNEL_TEXT(txt_pieces_caps, "DARABOK");
    SARNEL_TEXT(txt_stock_caps, "KÉSZLET");
    // "Hozzáadás" (adding) differs from txt_append_2's "Hozzáfűzés" (appending), so the two slots
    // are not interchangeable.
    SARNEL_TEXT(txt_append, "Hozzáadás");
    SARNEL_TEXT(txt_add_piece, "Darab hozzáadása");
    SARNEL_TEXT(txt_delete, "Törlés");
    SARNEL_TEXT(txt_delete_selected_piece, "A kijelölt darab törlése");
    SARNEL_TEXT(txt_open, "Megnyitás");
    SARNEL_TEXT(txt_load_parts_hint, "Meglévő darabok betöltése fájlból.");
    // The short label and its hint on the next line describe one action: the file's data is added
    // to the current pieces rather than replacing them.
    SARNEL_TEXT(txt_load_append, "Betöltés és hozzáfűzés");
    SARNEL_TEXT(txt_load_append_hint, "Fájl betöltése és az adatok hozzáfűzése a jelenlegi darabokhoz.");
    SARNEL_TEXT(txt_append_2, "Hozzáfűzés");
    SARNEL_TEXT(txt_save, "Mentés");
    SARNEL_TEXT(txt_save_to_file, "Mentés fájlba");
    SARNEL_TEXT(txt_save_as, "Mentés másként");
    SARNEL_TEXT(txt_save_as_hint, "A darabok mentése más nevű fájlba.");
    SARNEL_TEXT(txt_clear, "Ürítés");
    // Unlike txt_delete_all_data_question, this question tells the user that unsaved data is lost,
    // so it suits a clear that discards the current list.
    SARNEL_TEXT(txt_new_parts_question, "Új darablista? A nem mentett adatok elvesznek!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Minden elem eltávolítása a készletből.");
    SARNEL_TEXT(txt_print, "Nyomtatás");
    SARNEL_TEXT(txt_print_parts_hint, "A darablista nyomtatása.");
    SARNEL_TEXT(txt_print_stock_hint, "A készlet tartalmának nyomtatása.");
    SARNEL_TEXT(txt_sticker, "Matrica");
    SARNEL_TEXT(txt_adhesive_labels, "Öntapadós címkék");
    SARNEL_TEXT(txt_more, "Továbbiak");
    SARNEL_TEXT(txt_group_identical_parts, "Azonos darabok csoportosítása");
    SARNEL_TEXT(txt_tools, "Eszközök");
    // Mentions only stock bars, while txt_find_optimal_size_hint in the secondary-window group
    // mentions bars and sheets.
    SARNEL_TEXT(txt_find_optimal_size, "A készletrudak optimális hosszának keresése");
    SARNEL_TEXT(txt_history, "Előzmények");
    SARNEL_TEXT(txt_start_search, "A keresés indítása");
    SARNEL_TEXT(txt_accept, "Elfogadás");
    SARNEL_TEXT(txt_undo_accept, "Elfogadás visszavonása");
    // Adjacent string literals are joined into one by the compiler. The trailing space on the
    // first piece is what keeps two words from running together.
    SARNEL_TEXT(txt_accept_solution_hint,
                "A megoldás elfogadása. A maradékok bekerülnek a készletbe, a felhasznált elemek pedig "
                "törlődnek a listából.");
    SARNEL_TEXT(txt_export_to_dxf, "Exportálás DXF formátumba");
    SARNEL_TEXT(txt_tabular, "Táblázat");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Adatok");
    SARNEL_TEXT(txt_results, "Eredmények");
    SARNEL_TEXT(txt_statistics, "Statisztika");
    SARNEL_TEXT(txt_utilized_parts, "Felhasznált darabok");
    SARNEL_TEXT(txt_utilized_bars, "Felhasznált rudak");
    SARNEL_TEXT(txt_reused_waste, "Újrahasznosított hulladék");
    SARNEL_TEXT(txt_disposed_waste, "Kidobott hulladék");
    SARNEL_TEXT(txt_statistics_per_material, "Statisztika anyagtípusonként");
    SARNEL_TEXT(txt_other_statistics_2, "Egyéb statisztikák");
    SARNEL_TEXT(txt_parameter, "Paraméter");
    SARNEL_TEXT(txt_value, "Érték");
    SARNEL_TEXT(txt_total_used_length, "Felhasznált teljes hossz");
    SARNEL_TEXT(txt_number_of_pieces, "Darabszám");
    SARNEL_TEXT(txt_size_of_used_bars, "A felhasznált rudak hossza");
    SARNEL_TEXT(txt_bars, "Rudak");
    SARNEL_TEXT(txt_running_time, "Futási idő");
    SARNEL_TEXT(txt_length, "Hossz");
    SARNEL_TEXT(txt_quantity, "Mennyiség");
    SARNEL_TEXT(txt_height, "Magasság");
    SARNEL_TEXT(txt_material, "Anyag");
    SARNEL_TEXT(txt_label, "Címke");
    SARNEL_TEXT(txt_customer, "Ügyfél");
    SARNEL_TEXT(txt_price, "Ár");
    SARNEL_TEXT(txt_priority, "Prioritás");
    SARNEL_TEXT(txt_image, "Kép");
    SARNEL_TEXT(txt_mass, "Tömeg");
    SARNEL_TEXT(txt_area, "Terület");
    SARNEL_TEXT(txt_pieces, "Darabok");
    SARNEL_TEXT(txt_index, "Index");
    SARNEL_TEXT(txt_angles, "Szögek");
    SARNEL_TEXT(txt_columns, "Oszlopok");
    SARNEL_TEXT(txt_visible_columns, "Látható oszlopok");
    SARNEL_TEXT(txt_sizes, "Méretek");
    SARNEL_TEXT(txt_piece, "Darab");
    SARNEL_TEXT(txt_as_text, "Szövegként");
    SARNEL_TEXT(txt_additional, "További opciók");
    SARNEL_TEXT(txt_customer_name, "Ügyfél neve");
    // The fixed-height drawing described here is the setting that txt_angles_not_true refers to,
    // when it warns that some angles are not drawn at their true value.
    SARNEL_TEXT(txt_fixed_height_drawing, "A darabok rajzolása rögzített magassággal.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "A darabok megváltoztak! Szeretné menteni a módosításokat?");
    SARNEL_TEXT(txt_delete_all_data_question, "Törli az összes adatot?");
    SARNEL_TEXT(txt_delete_piece_question, "Szeretné törölni a darabot?");
    SARNEL_TEXT(txt_delete_inventory_question, "Szeretné törölni a készletet?");
    SARNEL_TEXT(txt_parts_changed_save_them, "A darabok megváltoztak. Szeretné menteni őket?");
    // Three literals joined into one message. Each piece except the last ends with a space for the
    // same reason as above.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Ez minden paramétert visszaállít az alapértelmezett értékére. Minden beállítása elvész. "
                "Biztosan ezt szeretné?");
    SARNEL_TEXT(txt_invalid_values_removed, "Néhány érvénytelen érték eltávolításra került.");
    SARNEL_TEXT(txt_import_data, "Adatok importálása");
    SARNEL_TEXT(txt_error, "Hiba");
    SARNEL_TEXT(txt_stock, "Készlet");
    SARNEL_TEXT(txt_latest_version_installed, "Már a legújabb verzió van telepítve!");
    SARNEL_TEXT(txt_cannot_connect,
                "Nem sikerült csatlakozni az internethez! Kérjük, keresse fel weboldalunkat egy "
                "böngészőből.");
    SARNEL_TEXT(txt_already_running, "A program már fut. A programnak nem futhat egyszerre két példánya!");
    // This text and txt_real_number_required both suggest swapping comma and point.
    // txt_comma_is_both_separators at the end covers the case where the comma is set as both
    // separators.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Az értéknek valós számnak vagy törtnek kell lennie. Ha valós számot szeretne megadni, "
                "próbálja a vesszőt pontra cserélni.");
    // The not-negative rule accepts zero ("nullával egyenlő"), whereas txt_value_positive in the
    // printing group requires strictly more than zero.
    SARNEL_TEXT(txt_value_not_negative,
                "Az értéknek nullánál nagyobbnak vagy nullával egyenlőnek kell lennie");
    SARNEL_TEXT(txt_invalid_number, "Érvénytelen szám");
    // The short form of txt_number_too_big, which additionally blames too many digits after the
    // decimal mark.
    SARNEL_TEXT(txt_number_too_big_short, "A szám túl nagy!");
    SARNEL_TEXT(txt_enter_one_piece, "Legalább egy darabot meg kell adnia.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Nem minden darab lett optimalizálva. Néhány darab anyaga nem található a készletben!");
    SARNEL_TEXT(txt_data_empty, "Az adatok nem lehetnek üresek!");
    // The rule only applies when an angle differs from 90 degrees. A piece with all right angles
    // is not required to have a height above 0 by this message.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Ha a szögek eltérnek 90 foktól, a magasságnak 0-nál nagyobbnak kell lennie.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Érvénytelen darab! A szögek túl kicsik vagy túl nagyok, vagy a magasság túl kicsi.");
    // The message names the "Darabok" and "Készlet" tables. If those table labels change wording,
    // this text should follow so the user can find them.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Az optimalizálás nem történt meg! A Darabok és a Készlet táblázat anyagai nem egyeznek! "
                "Egy darab csak a készletben lévő azonos nevű anyagból vágható ki. Módosítsa az anyagok "
                "nevét a megfelelő oszlopokban!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Nem minden darab lett optimalizálva. Néhány műszaki beállítás nem teljesíthető!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Nem keverheti a tört értékeket a valós értékekkel!");
    // The sentence ends with "erre" ("to this") and gives no value of its own, so it reads as a
    // lead-in rather than a complete message.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "A tört értékeket kerekíteni kell erre");
    // This text and the next describe the two kinds of optimisation parameter, real and
    // fractional, that txt_cannot_mix_fractions forbids combining.
    SARNEL_TEXT(txt_parameter_is_real, "Egy optimalizálási paraméter valós szám.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Egy optimalizálási paraméter tört szám.");
    SARNEL_TEXT(txt_row, "Sor");
    SARNEL_TEXT(txt_extra_components_of_parts, "A darabokhoz csatolt kiegészítő elemek");
    SARNEL_TEXT(txt_extra_components, "Kiegészítő elemek");
    // "Vágásszélesség" means cut width. It is the Hungarian chosen for the slot named
    // txt_cut_thickness.
    SARNEL_TEXT(txt_cut_thickness, "Vágásszélesség");
    SARNEL_TEXT(txt_maximal_cut_length, "Legnagyobb vágáshossz");
    SARNEL_TEXT(txt_minimal_break_size, "Legkisebb maradékcsík");
    SARNEL_TEXT(txt_minimal_useful_size, "Legkisebb hasznos méret");
    SARNEL_TEXT(txt_tolerance_height, "Magassági tűrés");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Élzárás tűrése");
    // Pairs with txt_waste_at_least and txt_waste_at_most in the technical settings, which phrase
    // the lower and upper ends of the same range.
    SARNEL_TEXT(txt_waste_range, "A hulladék tartománya");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Rúd");
    SARNEL_TEXT(txt_sheet, "Tábla");
    // Same text as txt_waste in the first group; the two slots stay independent.
    SARNEL_TEXT(txt_waste_2, "Hulladék");
    SARNEL_TEXT(txt_width, "Szélesség");
    SARNEL_TEXT(txt_cannot_save_file, "A fájl nem menthető");
    SARNEL_TEXT(txt_file_exists_replace, "A fájl már létezik. Le szeretné cserélni?");
    SARNEL_TEXT(txt_office_not_installed,
                "A Microsoft Office nincs telepítve a számítógépére, vagy nem megfelelő verzió van "
                "telepítve!");
    // Three joined literals; the message only makes sense while the fixed-height drawing option
    // from txt_fixed_height_drawing is switched on.
    SARNEL_TEXT(txt_angles_not_true,
                "Mivel a rögzített magasságú rajzolás be van kapcsolva, egyes szögek nem a valódi "
                "értékükkel vannak megrajzolva!");
    SARNEL_TEXT(txt_name, "Név");
    SARNEL_TEXT(txt_rotation, "Forgatás");
    SARNEL_TEXT(txt_utilization_of_parts, "A darabok kihasználtsága");
    SARNEL_TEXT(txt_color, "Szín");
    SARNEL_TEXT(txt_mirror, "Tükrözés");
    SARNEL_TEXT(txt_texture, "Textúra");
    SARNEL_TEXT(txt_shape, "Alak");
    SARNEL_TEXT(txt_rotation_step, "Forgatási lépés");
    SARNEL_TEXT(txt_enabled, "Engedélyezve");
    SARNEL_TEXT(txt_rotated, "Elforgatva");
    SARNEL_TEXT(txt_total_utilized_length, "Kihasznált teljes hossz");
    SARNEL_TEXT(txt_utilized_stock, "Felhasznált készlet");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Mégse");
    SARNEL_TEXT(txt_company_name, "Cégnév");
    SARNEL_TEXT(txt_font_size, "Betűméret");
    SARNEL_TEXT(txt_labels, "Címkék");
    // Holds the same "Egyéb statisztikák" as txt_other_statistics_2 in the results grid group.
    // Each slot has to be edited separately.
    SARNEL_TEXT(txt_other_statistics, "Egyéb statisztikák");
    SARNEL_TEXT(txt_piece_size, "Darabméret");
    SARNEL_TEXT(txt_preview, "Előnézet");
    SARNEL_TEXT(txt_rows, "Sorok");
    SARNEL_TEXT(txt_customer_name_hint, "Az ügyfél neve");
    // Strictly positive, unlike txt_value_not_negative, which also accepts zero.
    SARNEL_TEXT(txt_value_positive, "Az értéknek nullánál nagyobbnak kell lennie");
    // Joined literals again; this message asks the user to fix a comma/point mix-up, while
    // txt_real_or_fraction_required also allows fractions.
    SARNEL_TEXT(txt_real_number_required,
                "Az értéknek valós számnak kell lennie. Lehet, hogy pont helyett vesszőt használt, vagy "
                "fordítva. Kérjük, javítsa!");
    SARNEL_TEXT(txt_what_should_i_print, "Mit nyomtasson");
    SARNEL_TEXT(txt_your_company, "Az Ön cége");
    SARNEL_TEXT(txt_margins_paper, "A papír margói");
    SARNEL_TEXT(txt_margins_label, "A címke margói");
    SARNEL_TEXT(txt_current_date, "Mai dátum");
    SARNEL_TEXT(txt_export_options, "Exportálási beállítások");
    SARNEL_TEXT(txt_layer_name, "Réteg neve");
    SARNEL_TEXT(txt_measurement_unit, "Mértékegység");
    SARNEL_TEXT(txt_text, "Szöveg");
    SARNEL_TEXT(txt_info, "Információ");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Kezelőfelület beállításai");
    SARNEL_TEXT(txt_others, "Egyéb");
    SARNEL_TEXT(txt_group_parts_when_loading, "Darabok csoportosítása fájlból való betöltéskor");
    SARNEL_TEXT(txt_decimal_digits, "Tizedesjegyek száma a tizedesjel után");
    SARNEL_TEXT(txt_percentages, "Százalékok");
    SARNEL_TEXT(txt_drawing, "Rajz");
    SARNEL_TEXT(txt_tables, "Táblázatok");
    SARNEL_TEXT(txt_address, "Cím");
    SARNEL_TEXT(txt_city, "Város");
    SARNEL_TEXT(txt_email, "E-mail");
    SARNEL_TEXT(txt_phone, "Telefon");
    SARNEL_TEXT(txt_browse, "Tallózás");
    SARNEL_TEXT(txt_technical_settings, "Műszaki beállítások");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Darabok legnagyobb száma rudanként");
    SARNEL_TEXT(txt_waste_at_least, "A hulladéknak legalább ennyinek kell lennie");
    SARNEL_TEXT(txt_waste_at_most, "A hulladék legfeljebb ennyi lehet");
    SARNEL_TEXT(txt_what_to_minimize, "Mit minimalizáljon?");
    SARNEL_TEXT(txt_optimization, "Optimalizálás");
    // This and the next three texts read as two pairs: weakest optimisation with short running
    // time, and strong optimisation with longer running time.
    SARNEL_TEXT(txt_weakest_optimization, "A leggyengébb optimalizálás");
    SARNEL_TEXT(txt_short_running_time, "Rövid futási idő");
    SARNEL_TEXT(txt_strong_optimization, "Erős optimalizálás");
    SARNEL_TEXT(txt_longer_running_time, "Hosszabb futási idő");
    SARNEL_TEXT(txt_precision, "Pontosság");
    SARNEL_TEXT(txt_price_per_bar, "Ár rudanként");
    SARNEL_TEXT(txt_price_per_unit, "Egységár");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Gyártó");
    SARNEL_TEXT(txt_made_in, "Szeretettel készült Velmora szülővárosában, Aldenfordban, Westmarkban.");
    SARNEL_TEXT(txt_options, "Opciók");
    SARNEL_TEXT(txt_comment, "Megjegyzés");
    SARNEL_TEXT(txt_current_version, "Jelenlegi verzió");
    SARNEL_TEXT(txt_new_version, "Új verzió");
    SARNEL_TEXT(txt_download, "Letöltés");
    SARNEL_TEXT(txt_find_optimal_size_hint, "A rudak és táblák optimális méretének keresése.");
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Max");
    SARNEL_TEXT(txt_step, "Lépés");
    SARNEL_TEXT(txt_append_selected_size, "A kijelölt méret hozzáadása a készlethez");
    SARNEL_TEXT(txt_incorrect_value, "Hibás érték");
    SARNEL_TEXT(txt_number_too_big, "A szám túl nagy, vagy túl sok számjegy van a tizedesjel után!");
    // The macro call is split over three lines only for width; the string is a single literal.
    SARNEL_TEXT(
        txt_job_too_large,
        "A feladat túl nagy: egy anyagnak több darabja van, mint amennyit egyszerre optimalizálni lehet.");
    SARNEL_TEXT(txt_restore, "Visszaállítás");
    // The bracket spells out the date layout as year/month/day-hour:minute:second using Hungarian
    // abbreviations. A change to the shown format has to be reflected here.
    SARNEL_TEXT(txt_creation_date, "Létrehozás dátuma (É/H/N-ó:p:mp)");
    SARNEL_TEXT(txt_materials_types, "Anyagtípusok");
    SARNEL_TEXT(txt_duplicated_values, "Ismétlődő értékek");
    // Starts in lower case and has no subject, so it reads as the end of a sentence whose subject
    // is written before it.
    SARNEL_TEXT(txt_cannot_be_empty, "nem lehet üres!");
    // Paired with confirmations such as txt_delete_inventory_question, it warns that the action
    // cannot be undone.
    SARNEL_TEXT(txt_cannot_be_reversed, "Ez a művelet nem vonható vissza.");
    SARNEL_TEXT(txt_error_loading_file, "Hiba a fájl betöltésekor.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Alapértelmezett érték");
    SARNEL_TEXT(txt_new, "Új");
    SARNEL_TEXT(txt_part_number, "Cikkszám");
    // "Újra" is the short label; txt_redo_last_operation on the next line is the longer
    // description of the same action.
    SARNEL_TEXT(txt_redo, "Újra");
    SARNEL_TEXT(txt_redo_last_operation, "Az utolsó művelet megismétlése");
    SARNEL_TEXT(txt_rename, "Átnevezés");
    // Rendered as "Távolság" (distance), which is the meaning this slot carries in Hungarian.
    SARNEL_TEXT(txt_space, "Távolság");
    SARNEL_TEXT(txt_centering, "Középre igazítás");
    SARNEL_TEXT(txt_entities_from_all_layers, "Minden réteg elemeinek figyelembevétele");
    SARNEL_TEXT(txt_cuts_may_overlap, "A vágások átfedhetik egymást");
    // The digit 2 is part of the text itself: the distance between two connected segments.
    SARNEL_TEXT(txt_max_distance_connected_segments, "2 összekapcsolt szakasz közötti legnagyobb távolság");
    SARNEL_TEXT(txt_paste_from_clipboard, "Beillesztés a vágólapról");
    SARNEL_TEXT(txt_paste, "Beillesztés");
    SARNEL_TEXT(txt_resolution, "Felbontás");
    SARNEL_TEXT(txt_starting_corner, "Kezdősarok");
    SARNEL_TEXT(txt_starting_direction, "Kezdőirány");
    SARNEL_TEXT(txt_parameters, "Paraméterek");
    SARNEL_TEXT(txt_enter_parameter_name, "Adja meg a paraméter nevét");
    SARNEL_TEXT(txt_defined_product, "Meghatározott termék");
    SARNEL_TEXT(txt_computed_product, "Számított termék");
    SARNEL_TEXT(txt_parameter_already_defined, "A paraméter már meg van határozva!");
    // This and the next message distinguish a failure to read an expression from a failure to
    // compute its value.
    SARNEL_TEXT(txt_error_parsing_expression, "Hiba a kifejezés értelmezésekor");
    SARNEL_TEXT(txt_error_evaluating_expression, "Hiba a kifejezés kiértékelésekor");
    SARNEL_TEXT(txt_parameterized_products, "Paraméteres termékek");
    SARNEL_TEXT(txt_simple_products, "Egyszerű termékek");
    SARNEL_TEXT(txt_new_parameter, "Új paraméter");
    // Covers two causes in one message: a drawing area that is too small or a header with too many
    // lines.
    SARNEL_TEXT(txt_drawing_area_too_small, "A rajzterület túl kicsi, vagy a fejléc túl sok sort tartalmaz!");
    // Same "Nyomtatás" as txt_print in the main window group; the two slots are independent.
    SARNEL_TEXT(txt_printing, "Nyomtatás");
    SARNEL_TEXT(txt_close, "Bezárás");
    SARNEL_TEXT(txt_delete_picture_question, "Szeretné törölni a képet?");
    SARNEL_TEXT(txt_level, "Szint");
    SARNEL_TEXT(txt_start, "Indítás");
    SARNEL_TEXT(txt_stop, "Leállítás");
    SARNEL_TEXT(txt_number, "Szám");
    SARNEL_TEXT(txt_cut, "Vágás");
    SARNEL_TEXT(txt_cell, "Cella");
    SARNEL_TEXT(txt_reused, "Újrahasznosítva");
    SARNEL_TEXT(txt_number_of_images, "Képek száma");
    SARNEL_TEXT(txt_as_it_is, "Változatlanul");
    // A comma cannot serve as both list separator and decimal mark. Related texts earlier advise
    // swapping comma and point.
    SARNEL_TEXT(txt_comma_is_both_separators, "A vessző nem lehet egyszerre listaelválasztó és tizedesjel!");
}
