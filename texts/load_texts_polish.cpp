/*
 * Fills the Polish text slots through one SARNEL_TEXT call per slot, in the same groups and order
 * as the Norwegian loader. It takes no arguments, returns nothing and keeps no state of its own,
 * so its whole effect is what the macro does with each slot. It names txt_drawing_area_too_small
 * and txt_printing, which the Norwegian loader does not. Slots it leaves out keep whatever an
 * earlier loader put there. Several strings are sentence fragments or split literals, so their
 * spaces and word endings matter.
 */
#include "texts/language_loaders.h"

// Polish: every loaded slot except three groups the language has never carried: append to
// stock, contour, selection, default value, new, part number, redo, rename and space; the
// options of the drawing import with paste from clipboard and relative; and the texts of
// parameterized products. Those keep the text of the language selected before. "Level",
// "Paste", "Start" and "Stop" stay English words.
void load_texts_polish() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Kąt");
    // Polish gives these side names as short forms ('Lewo', 'Prawo') with no punctuation. As parts
    // of longer texts they must stay bare, or a colon or space would be carried along.
    SARNEL_TEXT(txt_top, "Góra");
    SARNEL_TEXT(txt_left, "Lewo");
    SARNEL_TEXT(txt_bottom, "Dół");
    SARNEL_TEXT(txt_right, "Prawo");
    // The noun recurs in the genitive 'obrzeży' in txt_tolerance_edge_bands. A new noun means
    // rewriting that inflected form as well, not just copying the word.
    SARNEL_TEXT(txt_edge_bands, "Obrzeża");
    SARNEL_TEXT(txt_grinding, "Szlifowanie");
    SARNEL_TEXT(txt_trim, "Okrawanie");
    // Same word as txt_waste_2 and the head of the reused and disposed waste texts and the waste
    // limits. Each slot is separate, so a new term must go into all of them.
    SARNEL_TEXT(txt_waste, "Odpad");
    SARNEL_TEXT(txt_offset, "Przesunięcie");
    // Plural 'Cięcia', set against the singular 'Cięcie' in txt_cut near the end. Polish keeps the
    // two forms apart where Norwegian uses one word for both.
    SARNEL_TEXT(txt_cuts, "Cięcia");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Plik");
    SARNEL_TEXT(txt_exit, "Zakończ");
    SARNEL_TEXT(txt_settings, "Ustawienia");
    SARNEL_TEXT(txt_technical, "Techniczne");
    SARNEL_TEXT(txt_linear, "Liniowe");
    SARNEL_TEXT(txt_general, "Ogólne");
    SARNEL_TEXT(txt_restore_default_settings, "Przywróć ustawienia domyślne");
    SARNEL_TEXT(txt_interface, "Interfejs");
    SARNEL_TEXT(txt_working_folder, "Folder roboczy");
    SARNEL_TEXT(txt_two_panels, "Dwa panele");
    SARNEL_TEXT(txt_materials, "Materiały");
    SARNEL_TEXT(txt_project, "Projekt");
    SARNEL_TEXT(txt_import, "Importuj");
    SARNEL_TEXT(txt_export_everything, "Eksportuj wszystko");
    SARNEL_TEXT(txt_export, "Eksportuj");
    SARNEL_TEXT(txt_about, "O programie");
    SARNEL_TEXT(txt_latest_solutions, "Ostatnie rozwiązania");
    SARNEL_TEXT(txt_help, "Pomoc");
    SARNEL_TEXT(txt_online_help, "Pomoc online");
    SARNEL_TEXT(txt_service, "Serwis");
    SARNEL_TEXT(txt_load_everything, "Wczytaj wszystko");
    SARNEL_TEXT(txt_updates, "Aktualizacje");
    // The capitals are typed into the literal, not derived from txt_pieces and txt_stock. A new
    // term therefore has to be written into both the upper-case and the normal slot, including the
    // Ł and Ó forms where they occur.
    SARNEL_TEXT(txt_pieces_caps, "ELEMENTY");
    SARNEL_TEXT(txt_stock_caps, "MAGAZYN");
    // Unlike Norwegian, txt_append 'Dodaj' (add) and txt_append_2 'Dołącz' (attach) use different
    // verbs. 'Dołącz' also appears in txt_load_append and its hint, so the load-and-append texts
    // share its wording.
    SARNEL_TEXT(txt_append, "Dodaj");
    SARNEL_TEXT(txt_add_piece, "Dodaj element");
    SARNEL_TEXT(txt_delete, "Usuń");
    SARNEL_TEXT(txt_delete_selected_piece, "Usuń zaznaczony element");
    SARNEL_TEXT(txt_open, "Otwórz");
    // Hints are full sentences with a closing full stop, while the labels next to them have none.
    // New hints should keep that split.
    SARNEL_TEXT(txt_load_parts_hint, "Wczytaj istniejące elementy z pliku.");
    SARNEL_TEXT(txt_load_append, "Wczytaj i dołącz");
    SARNEL_TEXT(txt_load_append_hint, "Wczytaj plik i dołącz jego dane do bieżących elementów.");
    SARNEL_TEXT(txt_append_2, "Dołącz");
    SARNEL_TEXT(txt_save, "Zapisz");
    SARNEL_TEXT(txt_save_to_file, "Zapisz do pliku");
    SARNEL_TEXT(txt_save_as, "Zapisz jako");
    SARNEL_TEXT(txt_save_as_hint, "Zapisz elementy w pliku o innej nazwie.");
    SARNEL_TEXT(txt_clear, "Wyczyść");
    // Question and warning are one literal, so they cannot be shown apart. Changing the warning
    // changes it wherever this slot is used.
    SARNEL_TEXT(txt_new_parts_question, "Nowe elementy? Niezapisane dane zostaną utracone!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Usuń wszystkie pozycje z magazynu.");
    SARNEL_TEXT(txt_print, "Drukuj");
    SARNEL_TEXT(txt_print_parts_hint, "Drukuj listę elementów.");
    SARNEL_TEXT(txt_print_stock_hint, "Drukuj zawartość magazynu.");
    SARNEL_TEXT(txt_sticker, "Naklejka");
    SARNEL_TEXT(txt_adhesive_labels, "Etykiety samoprzylepne");
    SARNEL_TEXT(txt_more, "Więcej");
    SARNEL_TEXT(txt_group_identical_parts, "Grupuj identyczne elementy");
    SARNEL_TEXT(txt_tools, "Narzędzia");
    // 'sztang magazynowych' is genitive plural after 'długość'. A new noun must keep that case,
    // and txt_find_optimal_size_hint uses the genitive 'sztang' too.
    SARNEL_TEXT(txt_find_optimal_size, "Znajdź optymalną długość sztang magazynowych");
    SARNEL_TEXT(txt_history, "Historia");
    SARNEL_TEXT(txt_start_search, "Rozpocznij wyszukiwanie");
    SARNEL_TEXT(txt_accept, "Zatwierdź");
    SARNEL_TEXT(txt_undo_accept, "Cofnij zatwierdzenie");
    // Adjacent literals are joined by the compiler into one string, so the trailing space inside
    // each piece is the only gap between its words. The same holds for every split message below.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Zatwierdź rozwiązanie. Odpady użytkowe zostaną dodane do magazynu, a wykorzystane "
                "pozycje usunięte z listy.");
    SARNEL_TEXT(txt_export_to_dxf, "Eksportuj do formatu DXF");
    SARNEL_TEXT(txt_tabular, "Tabela");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Dane");
    SARNEL_TEXT(txt_results, "Wyniki");
    SARNEL_TEXT(txt_statistics, "Statystyka");
    SARNEL_TEXT(txt_utilized_parts, "Wykorzystane elementy");
    SARNEL_TEXT(txt_utilized_bars, "Wykorzystane sztangi");
    // The reused and disposed waste texts read as waste for reuse and waste for disposal, unlike
    // txt_reused near the end, which is an adjective. The two cannot replace each other.
    SARNEL_TEXT(txt_reused_waste, "Odpad do ponownego użycia");
    SARNEL_TEXT(txt_disposed_waste, "Odpad do utylizacji");
    SARNEL_TEXT(txt_statistics_per_material, "Statystyka według rodzaju materiału");
    SARNEL_TEXT(txt_other_statistics_2, "Inne statystyki");
    SARNEL_TEXT(txt_parameter, "Parametr");
    SARNEL_TEXT(txt_value, "Wartość");
    SARNEL_TEXT(txt_total_used_length, "Łączna wykorzystana długość");
    SARNEL_TEXT(txt_number_of_pieces, "Liczba elementów");
    SARNEL_TEXT(txt_size_of_used_bars, "Długość wykorzystanych sztang");
    SARNEL_TEXT(txt_bars, "Sztangi");
    // Running time is worded as calculation time, and txt_short_running_time and
    // txt_longer_running_time reuse that phrase. Keep the three on one term.
    SARNEL_TEXT(txt_running_time, "Czas obliczeń");
    SARNEL_TEXT(txt_length, "Długość");
    SARNEL_TEXT(txt_quantity, "Ilość");
    SARNEL_TEXT(txt_height, "Wysokość");
    SARNEL_TEXT(txt_material, "Materiał");
    // The label column is 'Opis' (description) and txt_labels is 'Opisy', while stickers and label
    // margins use 'etykieta'. The two nouns name different things and are not interchangeable.
    SARNEL_TEXT(txt_label, "Opis");
    SARNEL_TEXT(txt_customer, "Klient");
    SARNEL_TEXT(txt_price, "Cena");
    SARNEL_TEXT(txt_priority, "Priorytet");
    SARNEL_TEXT(txt_image, "Obraz");
    SARNEL_TEXT(txt_mass, "Masa");
    SARNEL_TEXT(txt_area, "Powierzchnia");
    SARNEL_TEXT(txt_pieces, "Elementy");
    SARNEL_TEXT(txt_index, "Indeks");
    SARNEL_TEXT(txt_angles, "Kąty");
    SARNEL_TEXT(txt_columns, "Kolumny");
    SARNEL_TEXT(txt_visible_columns, "Widoczne kolumny");
    SARNEL_TEXT(txt_sizes, "Wymiary");
    SARNEL_TEXT(txt_piece, "Element");
    SARNEL_TEXT(txt_as_text, "Jako tekst");
    SARNEL_TEXT(txt_additional, "Dodatkowe");
    SARNEL_TEXT(txt_customer_name, "Nazwa klienta");
    SARNEL_TEXT(txt_fixed_height_drawing, "Rysuj elementy ze stałą wysokością.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Elementy zostały zmienione! Czy chcesz zapisać zmiany?");
    SARNEL_TEXT(txt_delete_all_data_question, "Usunąć wszystkie dane?");
    SARNEL_TEXT(txt_delete_piece_question, "Czy chcesz usunąć element?");
    SARNEL_TEXT(txt_delete_inventory_question, "Czy chcesz usunąć zawartość magazynu?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Elementy zostały zmienione. Czy chcesz je zapisać?");
    SARNEL_TEXT(txt_restore_defaults_question,
                "Wszystkie parametry zostaną przywrócone do wartości domyślnych. Wszystkie Twoje "
                "ustawienia zostaną utracone. Czy na pewno chcesz to zrobić?");
    SARNEL_TEXT(txt_invalid_values_removed, "Usunięto niektóre nieprawidłowe wartości.");
    SARNEL_TEXT(txt_import_data, "Import danych");
    SARNEL_TEXT(txt_error, "Błąd");
    SARNEL_TEXT(txt_stock, "Magazyn");
    SARNEL_TEXT(txt_latest_version_installed, "Masz już zainstalowaną najnowszą wersję!");
    SARNEL_TEXT(txt_cannot_connect,
                "Nie można połączyć się z Internetem! Odwiedź naszą stronę internetową w przeglądarce.");
    SARNEL_TEXT(txt_already_running,
                "Program jest już uruchomiony. Dwie kopie programu nie mogą działać jednocześnie!");
    // The advice to swap the comma for a point matches txt_real_number_required and
    // txt_comma_is_both_separators. All three must agree if the separator rule changes.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Wartość musi być liczbą rzeczywistą lub ułamkiem. Jeśli chcesz wpisać liczbę rzeczywistą, "
                "spróbuj zastąpić przecinek kropką.");
    // Differs from txt_value_positive by 'lub równa', which admits zero. The word for zero also
    // changes form: 'zero' here, 'zera' after 'od' there.
    SARNEL_TEXT(txt_value_not_negative, "Wartość musi być większa lub równa zero");
    SARNEL_TEXT(txt_invalid_number, "Nieprawidłowa liczba");
    SARNEL_TEXT(txt_number_too_big_short, "Liczba jest za duża!");
    SARNEL_TEXT(txt_enter_one_piece, "Musisz wprowadzić co najmniej jeden element.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Nie wszystkie elementy zostały zoptymalizowane. Niektórych materiałów elementów nie ma w "
                "magazynie!");
    SARNEL_TEXT(txt_data_empty, "Dane nie mogą być puste!");
    // The 90 degrees is fixed in the literal. A different angle limit would need the number edited
    // here by hand.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Jeśli kąty różnią się od 90 stopni, wysokość musi być większa od 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Nieprawidłowy element! Kąty są za małe lub za duże albo wysokość jest za mała.");
    // The table names 'Elementy' and 'Magazyn' quoted in the message must match txt_pieces and
    // txt_stock, or the user cannot find the tables it refers to.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Optymalizacja nie została wykonana! Materiały w tabelach Elementy i Magazyn nie są zgodne! "
                "Element można wyciąć tylko z materiału o tej samej nazwie w magazynie. Zmień nazwy "
                "materiałów w odpowiednich kolumnach!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Nie wszystkie elementy zostały zoptymalizowane. Niektórych ustawień technicznych nie można "
                "spełnić!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Nie można łączyć wartości ułamkowych z rzeczywistymi!");
    // Ends on 'do', which takes the genitive in Polish, so whatever value follows must fit that
    // case. The text has no space or stop of its own.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Wartości ułamkowe muszą być zaokrąglone do");
    SARNEL_TEXT(txt_parameter_is_real, "Jeden z parametrów optymalizacji jest liczbą rzeczywistą.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Jeden z parametrów optymalizacji jest ułamkiem.");
    SARNEL_TEXT(txt_row, "Wiersz");
    SARNEL_TEXT(txt_extra_components_of_parts, "Dodatkowe komponenty przypisane do elementów");
    SARNEL_TEXT(txt_extra_components, "Dodatkowe komponenty");
    // Translated as the thickness of the cut, where the Norwegian text speaks of width. Both fill
    // the same slot.
    SARNEL_TEXT(txt_cut_thickness, "Grubość cięcia");
    SARNEL_TEXT(txt_maximal_cut_length, "Maksymalna długość cięcia");
    SARNEL_TEXT(txt_minimal_break_size, "Najmniejszy pasek odpadu");
    SARNEL_TEXT(txt_minimal_useful_size, "Minimalna długość użytkowa");
    SARNEL_TEXT(txt_tolerance_height, "Tolerancja wysokości");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Tolerancja obrzeży");
    SARNEL_TEXT(txt_waste_range, "Zakres odpadu");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Sztanga");
    SARNEL_TEXT(txt_sheet, "Płyta");
    SARNEL_TEXT(txt_waste_2, "Odpad");
    SARNEL_TEXT(txt_width, "Szerokość");
    SARNEL_TEXT(txt_cannot_save_file, "Nie można zapisać pliku");
    SARNEL_TEXT(txt_file_exists_replace, "Plik już istnieje. Czy chcesz go zastąpić?");
    SARNEL_TEXT(txt_office_not_installed,
                "Pakiet Microsoft Office nie jest zainstalowany na tym komputerze lub zainstalowano "
                "niewłaściwą wersję!");
    SARNEL_TEXT(txt_angles_not_true,
                "Ponieważ wymuszono rysowanie ze stałą wysokością, niektóre kąty nie są narysowane w "
                "rzeczywistej wielkości!");
    SARNEL_TEXT(txt_name, "Nazwa");
    SARNEL_TEXT(txt_rotation, "Obrót");
    SARNEL_TEXT(txt_utilization_of_parts, "Wykorzystanie elementów");
    SARNEL_TEXT(txt_color, "Kolor");
    SARNEL_TEXT(txt_mirror, "Odbicie lustrzane");
    SARNEL_TEXT(txt_texture, "Tekstura");
    SARNEL_TEXT(txt_shape, "Kształt");
    SARNEL_TEXT(txt_rotation_step, "Krok obrotu");
    SARNEL_TEXT(txt_enabled, "Aktywny");
    SARNEL_TEXT(txt_rotated, "Obrócony");
    SARNEL_TEXT(txt_total_utilized_length, "Łączna długość wykorzystana");
    SARNEL_TEXT(txt_utilized_stock, "Wykorzystany magazyn");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Anuluj");
    SARNEL_TEXT(txt_company_name, "Nazwa firmy");
    SARNEL_TEXT(txt_font_size, "Rozmiar czcionki");
    SARNEL_TEXT(txt_labels, "Opisy");
    SARNEL_TEXT(txt_other_statistics, "Inne statystyki");
    SARNEL_TEXT(txt_piece_size, "Wymiar elementu");
    SARNEL_TEXT(txt_preview, "Podgląd");
    SARNEL_TEXT(txt_rows, "Wiersze");
    SARNEL_TEXT(txt_customer_name_hint, "Nazwa Twojego klienta");
    SARNEL_TEXT(txt_value_positive, "Wartość musi być większa od zera");
    SARNEL_TEXT(txt_real_number_required,
                "Wartość musi być liczbą rzeczywistą. Być może użyto przecinka zamiast kropki lub "
                "odwrotnie. Popraw to!");
    SARNEL_TEXT(txt_what_should_i_print, "Co drukować");
    SARNEL_TEXT(txt_your_company, "Twoja firma");
    SARNEL_TEXT(txt_margins_paper, "Marginesy papieru");
    SARNEL_TEXT(txt_margins_label, "Marginesy etykiety");
    SARNEL_TEXT(txt_current_date, "Bieżąca data");
    SARNEL_TEXT(txt_export_options, "Opcje eksportu");
    SARNEL_TEXT(txt_layer_name, "Nazwa warstwy");
    SARNEL_TEXT(txt_measurement_unit, "Jednostka miary");
    SARNEL_TEXT(txt_text, "Tekst");
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Ustawienia interfejsu");
    SARNEL_TEXT(txt_others, "Inne");
    SARNEL_TEXT(txt_group_parts_when_loading, "Grupuj elementy przy wczytywaniu z pliku");
    // 'po przecinku' (after the comma) is the usual Polish term for decimal places. It stays here
    // even though the messages above ask for a point as the separator.
    SARNEL_TEXT(txt_decimal_digits, "Liczba miejsc po przecinku");
    SARNEL_TEXT(txt_percentages, "Procenty");
    SARNEL_TEXT(txt_drawing, "Rysunek");
    SARNEL_TEXT(txt_tables, "Tabele");
    SARNEL_TEXT(txt_address, "Adres");
    SARNEL_TEXT(txt_city, "Miasto");
    SARNEL_TEXT(txt_email, "E-mail");
    SARNEL_TEXT(txt_phone, "Telefon");
    SARNEL_TEXT(txt_browse, "Przeglądaj");
    SARNEL_TEXT(txt_technical_settings, "Ustawienia techniczne");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Maksymalna liczba elementów na sztangę");
    // Both limits end on the masculine 'równy', which agrees with 'Odpad', and carry no number.
    // The value must be placed after them to complete the sentence.
    SARNEL_TEXT(txt_waste_at_least, "Odpad musi być większy lub równy");
    SARNEL_TEXT(txt_waste_at_most, "Odpad musi być mniejszy lub równy");
    SARNEL_TEXT(txt_what_to_minimize, "Co minimalizować?");
    SARNEL_TEXT(txt_optimization, "Optymalizacja");
    // The four optimization texts pair as two ends of a scale: weakest with short calculation
    // time, strong with longer calculation time. Reworded ends should keep the pairing.
    SARNEL_TEXT(txt_weakest_optimization, "Najsłabsza optymalizacja");
    SARNEL_TEXT(txt_short_running_time, "Krótki czas obliczeń");
    SARNEL_TEXT(txt_strong_optimization, "Silna optymalizacja");
    SARNEL_TEXT(txt_longer_running_time, "Dłuższy czas obliczeń");
    SARNEL_TEXT(txt_precision, "Dokładność");
    SARNEL_TEXT(txt_price_per_bar, "Cena za sztangę");
    SARNEL_TEXT(txt_price_per_unit, "Cena za jednostkę");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Producent");
    SARNEL_TEXT(txt_made_in, "Stworzone z miłością w mieście Aldenford (Westmark), skąd pochodzi Velmora.");
    SARNEL_TEXT(txt_options, "Opcje");
    SARNEL_TEXT(txt_comment, "Komentarz");
    SARNEL_TEXT(txt_current_version, "Bieżąca wersja");
    SARNEL_TEXT(txt_new_version, "Nowa wersja");
    SARNEL_TEXT(txt_download, "Pobierz");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Znajdź optymalny wymiar sztang i płyt.");
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Maks");
    SARNEL_TEXT(txt_step, "Krok");
    SARNEL_TEXT(txt_append_selected_size, "Dodaj wybraną długość do magazynu");
    SARNEL_TEXT(txt_incorrect_value, "Niepoprawna wartość");
    SARNEL_TEXT(txt_number_too_big, "Liczba jest za duża lub ma za dużo miejsc po przecinku!");
    SARNEL_TEXT(
        txt_job_too_large,
        "Zadanie jest zbyt duże: jeden materiał ma więcej elementów, niż można zoptymalizować naraz.");
    SARNEL_TEXT(txt_restore, "Przywróć");
    // The bracketed letters are Polish initials for year, month, day, hour, minute and second, so
    // M stands twice, first for month and then for minute.
    SARNEL_TEXT(txt_creation_date, "Data utworzenia (R/M/D-G:M:S)");
    SARNEL_TEXT(txt_materials_types, "Rodzaje materiałów");
    SARNEL_TEXT(txt_duplicated_values, "Powtórzone wartości");
    // A fragment with a neuter ending, so it reads correctly only after a neuter noun. A feminine
    // or masculine name would need 'pusta' or 'pusty', which this single slot cannot give.
    SARNEL_TEXT(txt_cannot_be_empty, "nie może być puste!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Tej operacji nie można cofnąć.");
    SARNEL_TEXT(txt_error_loading_file, "Błąd wczytywania pliku.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "Ponów ostatnią operację");
    SARNEL_TEXT(txt_paste, "Paste");
    // Gives two possible causes in one sentence, an area that is too small or a header with too
    // many lines, and fills in no figures.
    SARNEL_TEXT(txt_drawing_area_too_small,
                "Obszar rysowania jest za mały albo nagłówek zawiera za dużo wierszy!");
    // The noun for the activity, unlike txt_print 'Drukuj', which is the imperative for the
    // button. The two slots must not be swapped.
    SARNEL_TEXT(txt_printing, "Drukowanie");
    SARNEL_TEXT(txt_close, "Zamknij");
    SARNEL_TEXT(txt_delete_picture_question, "Czy chcesz usunąć obraz?");
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    SARNEL_TEXT(txt_number, "Numer");
    SARNEL_TEXT(txt_cut, "Cięcie");
    SARNEL_TEXT(txt_cell, "Komórka");
    SARNEL_TEXT(txt_reused, "Ponownie użyty");
    SARNEL_TEXT(txt_number_of_images, "Liczba obrazów");
    SARNEL_TEXT(txt_as_it_is, "Bez zmian");
    // Covers the case the comma advice above cannot fix: the comma set as both the list and the
    // decimal separator. The separator terms here should match the earlier messages.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Przecinek nie może być jednocześnie separatorem listy i separatorem dziesiętnym!");
}
