/*
 * Gives the program's named text slots their German wording, one SARNEL_TEXT line per slot, using
 * the macro and slot names from texts/language_loaders.h. The function has no branches, loops or
 * return value. It is a flat run of slot and literal pairs, grouped under headings by the window
 * or feature that shows them. The Greek loader that follows lists the same slots in the same
 * sections and order, so a slot added or renamed here can be matched line for line there.
 */
#include "texts/language_loaders.h"

// German: every loaded slot except the three texts the language has never carried
// (append to stock, contour, selection); those keep the text of the language selected before.
void load_texts_german() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Winkel");
    // The four side names stay bare words, with no article and no punctuation. The Greek loader
    // keeps the same shape for its four.
    SARNEL_TEXT(txt_top, "Oben");
    SARNEL_TEXT(txt_left, "Links");
    SARNEL_TEXT(txt_bottom, "Unten");
    SARNEL_TEXT(txt_right, "Rechts");
    // This is the first literal here with a non-ASCII letter. The bytes stored for ä, ö, ü and ß
    // depend on the source character set the compiler reads this file with, so the file has to
    // stay in that encoding or every umlaut below changes.
    SARNEL_TEXT(txt_edge_bands, "Kantenbänder");
    SARNEL_TEXT(txt_grinding, "Schleifen");
    SARNEL_TEXT(txt_trim, "Besäumen");
    // Same word as txt_waste_2 in the grid section. They are two separate slots, so editing one
    // leaves the other as it is.
    SARNEL_TEXT(txt_waste, "Abfall");
    SARNEL_TEXT(txt_offset, "Versatz");
    // Plural form; the singular "Schnitt" sits in txt_cut near the end of the function.
    SARNEL_TEXT(txt_cuts, "Schnitte");
    SARNEL_TEXT(txt_relative, "Relativ");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Datei");
    SARNEL_TEXT(txt_exit, "Beenden");
    SARNEL_TEXT(txt_settings, "Einstellungen");
    SARNEL_TEXT(txt_technical, "Technisch");
    SARNEL_TEXT(txt_linear, "Linear");
    SARNEL_TEXT(txt_general, "Allgemein");
    SARNEL_TEXT(txt_restore_default_settings, "Standardeinstellungen wiederherstellen");
    SARNEL_TEXT(txt_interface, "Oberfläche");
    SARNEL_TEXT(txt_working_folder, "Arbeitsordner");
    SARNEL_TEXT(txt_two_panels, "Zwei Bereiche");
    SARNEL_TEXT(txt_materials, "Materialien");
    SARNEL_TEXT(txt_project, "Projekt");
    SARNEL_TEXT(txt_import, "Importieren");
    SARNEL_TEXT(txt_export_everything, "Alles exportieren");
    SARNEL_TEXT(txt_export, "Exportieren");
    SARNEL_TEXT(txt_about, "Über");
    SARNEL_TEXT(txt_latest_solutions, "Letzte Lösungen");
    SARNEL_TEXT(txt_help, "Hilfe");
    SARNEL_TEXT(txt_online_help, "Online-Hilfe");
    SARNEL_TEXT(txt_service, "Service");
    SARNEL_TEXT(txt_load_everything, "Alles laden");
    SARNEL_TEXT(txt_updates, "Aktualisierungen");
    // The capitals are written out in the literal, not derived. The mixed-case words "Teile" and
    // "Lager" are held by txt_pieces and txt_stock.
    SARNEL_TEXT(txt_pieces_caps, "TEILE");
    SARNEL_TEXT(txt_stock_caps, "LAGER");
    SARNEL_TEXT(txt_append, "Anfügen");
    SARNEL_TEXT(txt_add_piece, "Ein Teil hinzufügen");
    SARNEL_TEXT(txt_delete, "Löschen");
    // A full phrase with article and object, while txt_delete above holds the bare verb; each slot
    // carries its own wording.
    SARNEL_TEXT(txt_delete_selected_piece, "Das ausgewählte Teil löschen");
    SARNEL_TEXT(txt_open, "Öffnen");
    SARNEL_TEXT(txt_load_parts_hint, "Vorhandene Teile aus einer Datei laden.");
    SARNEL_TEXT(txt_load_append, "Laden und anfügen");
    // Explains the action labelled by txt_load_append on the line before, so a change to either
    // wording should keep the two describing the same action.
    SARNEL_TEXT(txt_load_append_hint, "Eine Datei laden und ihre Daten an die aktuellen Teile anfügen.");
    // Holds exactly the same word as txt_append. The Greek loader gives these two slots different
    // words, so they are not interchangeable.
    SARNEL_TEXT(txt_append_2, "Anfügen");
    SARNEL_TEXT(txt_save, "Speichern");
    SARNEL_TEXT(txt_save_to_file, "In Datei speichern");
    SARNEL_TEXT(txt_save_as, "Speichern unter");
    SARNEL_TEXT(txt_save_as_hint, "Die Teile unter einem anderen Dateinamen speichern.");
    SARNEL_TEXT(txt_clear, "Leeren");
    // One literal carries both the question and the warning that unsaved data is lost.
    SARNEL_TEXT(txt_new_parts_question, "Neue Teile? Nicht gespeicherte Daten gehen verloren!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Alle Stücke aus dem Lagerbestand entfernen.");
    // Same text as txt_printing in the last section; in the Greek loader the two slots differ.
    SARNEL_TEXT(txt_print, "Drucken");
    SARNEL_TEXT(txt_print_parts_hint, "Die Teileliste drucken.");
    SARNEL_TEXT(txt_print_stock_hint, "Den Lagerbestand drucken.");
    SARNEL_TEXT(txt_sticker, "Etikett");
    SARNEL_TEXT(txt_adhesive_labels, "Klebeetiketten");
    SARNEL_TEXT(txt_more, "Mehr");
    SARNEL_TEXT(txt_group_identical_parts, "Gleiche Teile zusammenfassen");
    SARNEL_TEXT(txt_tools, "Werkzeuge");
    // Speaks only of stock bars, whereas txt_find_optimal_size_hint among the secondary windows
    // names both bars and sheets.
    SARNEL_TEXT(txt_find_optimal_size, "Optimale Länge der Lagerstangen ermitteln");
    SARNEL_TEXT(txt_history, "Verlauf");
    SARNEL_TEXT(txt_start_search, "Die Suche starten");
    SARNEL_TEXT(txt_accept, "Übernehmen");
    // Names the reversal of the action labelled by txt_accept on the line above.
    SARNEL_TEXT(txt_undo_accept, "Übernahme rückgängig");
    // The two adjacent literals below are joined into one string at compile time. The space after
    // "der" at the end of the first piece is the only space between the halves, so it has to stay
    // when the text is reflowed.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Die Lösung übernehmen. Reststücke werden dem Lager hinzugefügt, verwendete Stücke aus der "
                "Liste entfernt.");
    SARNEL_TEXT(txt_export_to_dxf, "Im DXF-Format exportieren");
    SARNEL_TEXT(txt_tabular, "Tabelle");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Daten");
    SARNEL_TEXT(txt_results, "Ergebnisse");
    SARNEL_TEXT(txt_statistics, "Statistik");
    SARNEL_TEXT(txt_utilized_parts, "Verwendete Teile");
    SARNEL_TEXT(txt_utilized_bars, "Verwendete Stangen");
    SARNEL_TEXT(txt_reused_waste, "Wiederverwendeter Abfall");
    SARNEL_TEXT(txt_disposed_waste, "Entsorgter Abfall");
    SARNEL_TEXT(txt_statistics_per_material, "Statistik je Materialart");
    // Identical text to txt_other_statistics in the printing section, so both slots have to be
    // edited if the wording should change everywhere.
    SARNEL_TEXT(txt_other_statistics_2, "Weitere Statistiken");
    SARNEL_TEXT(txt_parameter, "Parameter");
    SARNEL_TEXT(txt_value, "Wert");
    SARNEL_TEXT(txt_total_used_length, "Verwendete Gesamtlänge");
    SARNEL_TEXT(txt_number_of_pieces, "Anzahl der Teile");
    SARNEL_TEXT(txt_size_of_used_bars, "Länge der verwendeten Stangen");
    SARNEL_TEXT(txt_bars, "Stangen");
    SARNEL_TEXT(txt_running_time, "Laufzeit");
    SARNEL_TEXT(txt_length, "Länge");
    SARNEL_TEXT(txt_quantity, "Menge");
    SARNEL_TEXT(txt_height, "Höhe");
    SARNEL_TEXT(txt_material, "Material");
    SARNEL_TEXT(txt_label, "Bezeichnung");
    SARNEL_TEXT(txt_customer, "Kunde");
    SARNEL_TEXT(txt_price, "Preis");
    SARNEL_TEXT(txt_priority, "Priorität");
    SARNEL_TEXT(txt_image, "Bild");
    SARNEL_TEXT(txt_mass, "Masse");
    SARNEL_TEXT(txt_area, "Fläche");
    SARNEL_TEXT(txt_pieces, "Teile");
    SARNEL_TEXT(txt_index, "Index");
    // The German plural equals the singular, so this slot holds the same word as txt_angle at the
    // top.
    SARNEL_TEXT(txt_angles, "Winkel");
    SARNEL_TEXT(txt_columns, "Spalten");
    SARNEL_TEXT(txt_visible_columns, "Sichtbare Spalten");
    SARNEL_TEXT(txt_sizes, "Maße");
    SARNEL_TEXT(txt_piece, "Teil");
    SARNEL_TEXT(txt_as_text, "Als Text");
    SARNEL_TEXT(txt_additional, "Weitere Optionen");
    SARNEL_TEXT(txt_customer_name, "Kundenname");
    // Ends with a full stop although it is a short label. txt_angles_not_true further down is the
    // warning about this same fixed-height drawing.
    SARNEL_TEXT(txt_fixed_height_drawing, "Teile mit fester Höhe zeichnen.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes,
                "Die Teile wurden geändert! Möchten Sie die Änderungen speichern?");
    SARNEL_TEXT(txt_delete_all_data_question, "Alle Daten löschen?");
    SARNEL_TEXT(txt_delete_piece_question, "Möchten Sie das Teil löschen?");
    SARNEL_TEXT(txt_delete_inventory_question, "Möchten Sie den Lagerbestand löschen?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Die Teile wurden geändert. Möchten Sie sie speichern?");
    // Two literals are joined at compile time. The trailing space after "Einstellungen" is what
    // separates the words at the seam.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Damit werden alle Parameter auf ihre Standardwerte zurückgesetzt. Alle Ihre Einstellungen "
                "gehen verloren. Möchten Sie das wirklich tun?");
    SARNEL_TEXT(txt_invalid_values_removed, "Einige ungültige Werte wurden entfernt.");
    SARNEL_TEXT(txt_import_data, "Daten importieren");
    SARNEL_TEXT(txt_error, "Fehler");
    SARNEL_TEXT(txt_stock, "Lager");
    SARNEL_TEXT(txt_latest_version_installed, "Sie haben bereits die neueste Version installiert!");
    SARNEL_TEXT(txt_cannot_connect,
                "Keine Verbindung zum Internet! Bitte besuchen Sie unsere Website mit einem Browser.");
    SARNEL_TEXT(txt_already_running,
                "Das Programm läuft bereits. Zwei Instanzen des Programms können nicht gleichzeitig laufen!");
    // Joined from two literals, with the space after "einen" between them. The text tells the user
    // to type a dot instead of a comma for real numbers, as txt_real_number_required and
    // txt_comma_is_both_separators also do, so all three should agree on which character is the
    // decimal point.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Der Wert muss eine reelle Zahl oder ein Bruch sein. Ersetzen Sie das Komma durch einen "
                "Punkt, wenn Sie eine reelle Zahl eingeben möchten.");
    // "größer oder gleich null" allows zero. txt_value_positive in the printing section says
    // "größer als null" and excludes it, so the two must not be merged.
    SARNEL_TEXT(txt_value_not_negative, "Der Wert muss größer oder gleich null sein");
    SARNEL_TEXT(txt_invalid_number, "Ungültige Zahl");
    // Short form; txt_number_too_big among the secondary windows adds the case of too many decimal
    // places.
    SARNEL_TEXT(txt_number_too_big_short, "Die Zahl ist zu groß!");
    SARNEL_TEXT(txt_enter_one_piece, "Sie müssen mindestens ein Teil eingeben.");
    // Starts with the same sentence as txt_settings_not_satisfied below; only the second sentence
    // names the cause.
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Nicht alle Teile wurden optimiert. Einige Materialien der Teile sind nicht im Lager "
                "vorhanden!");
    SARNEL_TEXT(txt_data_empty, "Die Daten dürfen nicht leer sein!");
    // The 90 degrees and the 0 appear as digits inside the text, and the Greek text states the
    // same figures.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Wenn die Winkel von 90 Grad abweichen, muss die Höhe größer als 0 sein.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Ungültiges Teil! Die Winkel sind zu klein oder zu groß, oder die Höhe ist zu klein.");
    // Three literals are glued at compile time. The first two each end in a space ("Lagertabelle
    // ", "im Lager "), which is what keeps the words apart.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Die Optimierung wurde nicht durchgeführt! Die Materialien der Teile- und der Lagertabelle "
                "stimmen nicht überein! Ein Teil kann nur aus dem Material mit demselben Namen im Lager "
                "geschnitten werden. Ändern Sie die Materialnamen in den entsprechenden Spalten!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Nicht alle Teile wurden optimiert. Einige technische Einstellungen können nicht "
                "eingehalten werden!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Brüche und reelle Zahlen dürfen nicht gemischt werden!");
    // Ends in the preposition "auf" with no number and no closing punctuation, so the sentence
    // only reads as complete with something after it.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Die Bruchwerte müssen gerundet werden auf");
    SARNEL_TEXT(txt_parameter_is_real, "Ein Optimierungsparameter ist eine reelle Zahl.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Ein Optimierungsparameter ist ein Bruch.");
    SARNEL_TEXT(txt_row, "Zeile");
    SARNEL_TEXT(txt_extra_components_of_parts, "An Teile gebundene Zusatzteile");
    SARNEL_TEXT(txt_extra_components, "Zusatzteile");
    SARNEL_TEXT(txt_cut_thickness, "Schnittbreite");
    SARNEL_TEXT(txt_maximal_cut_length, "Maximale Schnittlänge");
    SARNEL_TEXT(txt_minimal_break_size, "Kleinster zulässiger Reststreifen");
    SARNEL_TEXT(txt_minimal_useful_size, "Minimale nutzbare Restlänge");
    SARNEL_TEXT(txt_tolerance_height, "Toleranz der Höhe");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Toleranz der Kantenbänder");
    SARNEL_TEXT(txt_waste_range, "Bereich für den Abfall");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Stange");
    // The sheet word, next to txt_bar on the line before; txt_find_optimal_size_hint speaks of
    // both Stangen and Platten.
    SARNEL_TEXT(txt_sheet, "Platte");
    SARNEL_TEXT(txt_waste_2, "Abfall");
    SARNEL_TEXT(txt_width, "Breite");
    SARNEL_TEXT(txt_cannot_save_file, "Die Datei kann nicht gespeichert werden");
    SARNEL_TEXT(txt_file_exists_replace, "Die Datei existiert bereits. Möchten Sie sie ersetzen?");
    // Two literals joined at compile time, with the space after "falsche" between them.
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office ist auf Ihrem Computer nicht installiert, oder es ist eine falsche "
                "Version installiert!");
    // Warns about the mode labelled by txt_fixed_height_drawing. It is joined from two literals,
    // with the space after "Größe" at the seam.
    SARNEL_TEXT(txt_angles_not_true,
                "Da feste Zeichenhöhe erzwungen wurde, sind einige Winkel nicht in ihrer wahren Größe "
                "gezeichnet!");
    SARNEL_TEXT(txt_name, "Name");
    SARNEL_TEXT(txt_rotation, "Drehung");
    SARNEL_TEXT(txt_utilization_of_parts, "Ausnutzung der Teile");
    SARNEL_TEXT(txt_color, "Farbe");
    SARNEL_TEXT(txt_mirror, "Spiegeln");
    SARNEL_TEXT(txt_texture, "Textur");
    SARNEL_TEXT(txt_shape, "Form");
    SARNEL_TEXT(txt_rotation_step, "Drehschritt");
    SARNEL_TEXT(txt_enabled, "Aktiv");
    SARNEL_TEXT(txt_rotated, "Gedreht");
    SARNEL_TEXT(txt_total_utilized_length, "Genutzte Gesamtlänge");
    SARNEL_TEXT(txt_utilized_stock, "Verwendetes Lager");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Abbrechen");
    SARNEL_TEXT(txt_company_name, "Firmenname");
    SARNEL_TEXT(txt_font_size, "Schriftgröße");
    SARNEL_TEXT(txt_labels, "Bezeichnungen");
    SARNEL_TEXT(txt_other_statistics, "Weitere Statistiken");
    SARNEL_TEXT(txt_piece_size, "Teilemaß");
    SARNEL_TEXT(txt_preview, "Vorschau");
    SARNEL_TEXT(txt_rows, "Zeilen");
    SARNEL_TEXT(txt_customer_name_hint, "Der Name Ihres Kunden");
    SARNEL_TEXT(txt_value_positive, "Der Wert muss größer als null sein");
    // Joined from two literals. Unlike txt_real_or_fraction_required, it names both directions of
    // the comma and dot mix-up.
    SARNEL_TEXT(txt_real_number_required,
                "Der Wert muss eine reelle Zahl sein. Vielleicht haben Sie ein Komma statt eines Punktes "
                "verwendet oder umgekehrt. Bitte korrigieren Sie das!");
    SARNEL_TEXT(txt_what_should_i_print, "Was soll gedruckt werden");
    SARNEL_TEXT(txt_your_company, "Ihre Firma");
    SARNEL_TEXT(txt_margins_paper, "Papierränder");
    SARNEL_TEXT(txt_margins_label, "Ränder des Etiketts");
    SARNEL_TEXT(txt_current_date, "Aktuelles Datum");
    SARNEL_TEXT(txt_export_options, "Exportoptionen");
    // Keeps the term "Layer" instead of a German word. txt_entities_from_all_layers uses the same
    // term, so both should change together.
    SARNEL_TEXT(txt_layer_name, "Name des Layers");
    SARNEL_TEXT(txt_measurement_unit, "Maßeinheit");
    SARNEL_TEXT(txt_text, "Text");
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Einstellungen der Oberfläche");
    SARNEL_TEXT(txt_others, "Sonstiges");
    SARNEL_TEXT(txt_group_parts_when_loading, "Teile beim Laden aus einer Datei zusammenfassen");
    SARNEL_TEXT(txt_decimal_digits, "Anzahl der Nachkommastellen");
    SARNEL_TEXT(txt_percentages, "Prozentwerte");
    SARNEL_TEXT(txt_drawing, "Zeichnung");
    SARNEL_TEXT(txt_tables, "Tabellen");
    SARNEL_TEXT(txt_address, "Adresse");
    SARNEL_TEXT(txt_city, "Ort");
    SARNEL_TEXT(txt_email, "E-Mail");
    SARNEL_TEXT(txt_phone, "Telefon");
    SARNEL_TEXT(txt_browse, "Durchsuchen");
    SARNEL_TEXT(txt_technical_settings, "Technische Einstellungen");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Höchstzahl der Teile je Stange");
    // This and txt_waste_at_most are bare phrases with no amount and no closing punctuation, so a
    // value has to follow them to make a sentence.
    SARNEL_TEXT(txt_waste_at_least, "Der Abfall muss mindestens betragen");
    SARNEL_TEXT(txt_waste_at_most, "Der Abfall darf höchstens betragen");
    SARNEL_TEXT(txt_what_to_minimize, "Was minimieren?");
    SARNEL_TEXT(txt_optimization, "Optimierung");
    // The four lines form two pairs: weak optimization with short running time, and strong
    // optimization with longer running time. A rewording should keep each pair matched.
    SARNEL_TEXT(txt_weakest_optimization, "Schwächste Optimierung");
    SARNEL_TEXT(txt_short_running_time, "Kurze Laufzeit");
    SARNEL_TEXT(txt_strong_optimization, "Starke Optimierung");
    SARNEL_TEXT(txt_longer_running_time, "Längere Laufzeit");
    SARNEL_TEXT(txt_precision, "Genauigkeit");
    SARNEL_TEXT(txt_price_per_bar, "Preis je Stange");
    SARNEL_TEXT(txt_price_per_unit, "Preis je Einheit");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Hersteller");
    SARNEL_TEXT(txt_made_in, "Mit Liebe gemacht in Velmoras Heimatstadt Aldenford, Westmark.");
    SARNEL_TEXT(txt_options, "Optionen");
    SARNEL_TEXT(txt_comment, "Kommentar");
    SARNEL_TEXT(txt_current_version, "Aktuelle Version");
    SARNEL_TEXT(txt_new_version, "Neue Version");
    SARNEL_TEXT(txt_download, "Herunterladen");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Die optimale Größe für Stangen und Platten ermitteln.");
    // Written without a trailing full stop, while the Greek loader abbreviates these two with a
    // dot.
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Max");
    SARNEL_TEXT(txt_step, "Schritt");
    SARNEL_TEXT(txt_append_selected_size, "Die gewählte Länge dem Lager hinzufügen");
    SARNEL_TEXT(txt_incorrect_value, "Falscher Wert");
    SARNEL_TEXT(txt_number_too_big, "Die Zahl ist zu groß oder hat zu viele Nachkommastellen!");
    // The slot name sits on its own line only for length; the text is a single literal.
    SARNEL_TEXT(
        txt_job_too_large,
        "Der Auftrag ist zu groß: Ein Material hat mehr Teile, als auf einmal optimiert werden können.");
    SARNEL_TEXT(txt_restore, "Wiederherstellen");
    // The bracket lists the field order with German initials (Jahr, Monat, Tag, then hour, minute,
    // second). The Greek marker follows the same order.
    SARNEL_TEXT(txt_creation_date, "Erstellungsdatum (J/M/T-h:m:s)");
    SARNEL_TEXT(txt_materials_types, "Materialarten");
    SARNEL_TEXT(txt_duplicated_values, "Doppelte Werte");
    // Begins in lower case with no subject, so it only reads as a sentence after a name placed
    // before it.
    SARNEL_TEXT(txt_cannot_be_empty, "darf nicht leer sein!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Dieser Vorgang kann nicht rückgängig gemacht werden.");
    SARNEL_TEXT(txt_error_loading_file, "Fehler beim Laden der Datei.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Standardwert");
    SARNEL_TEXT(txt_new, "Neu");
    SARNEL_TEXT(txt_part_number, "Teilenummer");
    // txt_redo_last_operation on the next line is the longer form of this label.
    SARNEL_TEXT(txt_redo, "Wiederholen");
    SARNEL_TEXT(txt_redo_last_operation, "Den letzten Vorgang wiederholen");
    SARNEL_TEXT(txt_rename, "Umbenennen");
    SARNEL_TEXT(txt_space, "Abstand");
    SARNEL_TEXT(txt_centering, "Zentrieren");
    SARNEL_TEXT(txt_entities_from_all_layers, "Objekte aller Layer berücksichtigen");
    SARNEL_TEXT(txt_cuts_may_overlap, "Schnitte dürfen sich überlappen");
    // The count of segments is written as the digit 2, both here and in the Greek text.
    SARNEL_TEXT(txt_max_distance_connected_segments, "Größter Abstand zwischen 2 verbundenen Segmenten");
    SARNEL_TEXT(txt_paste_from_clipboard, "Aus der Zwischenablage einfügen");
    SARNEL_TEXT(txt_paste, "Einfügen");
    SARNEL_TEXT(txt_resolution, "Auflösung");
    SARNEL_TEXT(txt_starting_corner, "Startecke");
    SARNEL_TEXT(txt_starting_direction, "Startrichtung");
    // Same word as txt_parameter in the grid section, because the German plural does not differ.
    SARNEL_TEXT(txt_parameters, "Parameter");
    SARNEL_TEXT(txt_enter_parameter_name, "Geben Sie den Parameternamen ein");
    SARNEL_TEXT(txt_defined_product, "Definiertes Produkt");
    SARNEL_TEXT(txt_computed_product, "Berechnetes Produkt");
    SARNEL_TEXT(txt_parameter_already_defined, "Der Parameter ist bereits definiert!");
    SARNEL_TEXT(txt_error_parsing_expression, "Fehler beim Lesen des Ausdrucks");
    SARNEL_TEXT(txt_error_evaluating_expression, "Fehler beim Auswerten des Ausdrucks");
    SARNEL_TEXT(txt_parameterized_products, "Parametrische Produkte");
    SARNEL_TEXT(txt_simple_products, "Einfache Produkte");
    SARNEL_TEXT(txt_new_parameter, "Neuer Parameter");
    SARNEL_TEXT(txt_drawing_area_too_small,
                "Die Zeichenfläche ist zu klein oder die Kopfzeile enthält zu viele Zeilen!");
    SARNEL_TEXT(txt_printing, "Drucken");
    SARNEL_TEXT(txt_close, "Schließen");
    SARNEL_TEXT(txt_delete_picture_question, "Möchten Sie das Bild löschen?");
    SARNEL_TEXT(txt_level, "Ebene");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stopp");
    SARNEL_TEXT(txt_number, "Nummer");
    SARNEL_TEXT(txt_cut, "Schnitt");
    SARNEL_TEXT(txt_cell, "Zelle");
    SARNEL_TEXT(txt_reused, "Wiederverwendet");
    SARNEL_TEXT(txt_number_of_images, "Anzahl der Bilder");
    SARNEL_TEXT(txt_as_it_is, "Unverändert");
    // States the rule behind the dot-for-comma advice in txt_real_or_fraction_required and
    // txt_real_number_required: one character cannot serve as both list and decimal separator.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Das Komma kann nicht gleichzeitig Listentrennzeichen und Dezimaltrennzeichen sein!");
}
