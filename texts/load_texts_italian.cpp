/*
 * Fills the program's named text slots with Italian wording, one SARNEL_TEXT call per slot, each
 * call pairing a slot identifier with a string literal. The calls follow the same headings and
 * order as the Indonesian loader. The Italian loader adds three calls that the Indonesian one
 * lacks: txt_selection, txt_contour and txt_append_stock. The function is a flat run of macro
 * calls with no branches. Literals split over lines are joined by the compiler, and the accented
 * letters inside them are stored as whatever bytes the file's source encoding gives.
 */
#include "texts/language_loaders.h"

// Italian: every loaded slot, the three texts most languages lack included.
void load_texts_italian() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Angolo");
    SARNEL_TEXT(txt_top, "Sopra");
    SARNEL_TEXT(txt_left, "Sinistra");
    SARNEL_TEXT(txt_bottom, "Sotto");
    SARNEL_TEXT(txt_right, "Destra");
    // "Bordi" is reused in txt_tolerance_edge_bands ("Tolleranza sui bordi"), so rewording it here
    // alone leaves the two out of step.
    SARNEL_TEXT(txt_edge_bands, "Bordi");
    SARNEL_TEXT(txt_grinding, "Rettifica");
    SARNEL_TEXT(txt_trim, "Rifilo");
    // "Sfrido" is the word behind txt_waste, txt_waste_2 and every waste phrase further down, such
    // as the reused and disposed waste, the range and both bounds.
    SARNEL_TEXT(txt_waste, "Sfrido");
    SARNEL_TEXT(txt_offset, "Scostamento");
    SARNEL_TEXT(txt_cuts, "Tagli");
    SARNEL_TEXT(txt_relative, "Relativo");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "File");
    SARNEL_TEXT(txt_exit, "Esci");
    SARNEL_TEXT(txt_settings, "Impostazioni");
    SARNEL_TEXT(txt_technical, "Tecniche");
    SARNEL_TEXT(txt_linear, "Lineare");
    SARNEL_TEXT(txt_general, "Generali");
    SARNEL_TEXT(txt_restore_default_settings, "Ripristina le impostazioni predefinite");
    SARNEL_TEXT(txt_interface, "Interfaccia");
    SARNEL_TEXT(txt_working_folder, "Cartella di lavoro");
    SARNEL_TEXT(txt_two_panels, "Due pannelli");
    SARNEL_TEXT(txt_materials, "Materiali");
    SARNEL_TEXT(txt_project, "Progetto");
    SARNEL_TEXT(txt_import, "Importa");
    SARNEL_TEXT(txt_export_everything, "Esporta tutto");
    SARNEL_TEXT(txt_export, "Esporta");
    // Of the two loaders shown, only this one sets txt_selection. It sits between the export and
    // about entries in the menu group.
    SARNEL_TEXT(txt_selection, "Selezione");
    SARNEL_TEXT(txt_about, "Informazioni");
    SARNEL_TEXT(txt_latest_solutions, "Ultime soluzioni");
    SARNEL_TEXT(txt_help, "Aiuto");
    SARNEL_TEXT(txt_online_help, "Guida online");
    SARNEL_TEXT(txt_service, "Servizio");
    SARNEL_TEXT(txt_load_everything, "Carica tutto");
    SARNEL_TEXT(txt_updates, "Aggiornamenti");
    // The capitals are typed into the literal; nothing in the call uppercases the text, so a new
    // wording must be typed in capitals too.
    SARNEL_TEXT(txt_pieces_caps, "PEZZI");
    SARNEL_TEXT(txt_stock_caps, "MAGAZZINO");
    // Here txt_append and txt_append_2 both read "Aggiungi". In the Indonesian loader they differ.
    SARNEL_TEXT(txt_append, "Aggiungi");
    SARNEL_TEXT(txt_add_piece, "Aggiungi un pezzo");
    SARNEL_TEXT(txt_delete, "Elimina");
    SARNEL_TEXT(txt_delete_selected_piece, "Elimina il pezzo selezionato");
    SARNEL_TEXT(txt_open, "Apri");
    // Hint texts are full sentences with a final period, while the captions around them carry
    // none.
    SARNEL_TEXT(txt_load_parts_hint, "Carica pezzi esistenti da un file.");
    SARNEL_TEXT(txt_load_append, "Carica e aggiungi");
    SARNEL_TEXT(txt_load_append_hint, "Carica un file e aggiungi i dati ai pezzi attuali.");
    SARNEL_TEXT(txt_append_2, "Aggiungi");
    SARNEL_TEXT(txt_save, "Salva");
    SARNEL_TEXT(txt_save_to_file, "Salva su file");
    SARNEL_TEXT(txt_save_as, "Salva con nome");
    SARNEL_TEXT(txt_save_as_hint, "Salva i pezzi in un file con un nome diverso.");
    SARNEL_TEXT(txt_clear, "Svuota");
    SARNEL_TEXT(txt_new_parts_question, "Nuovi pezzi? I dati non salvati andranno persi!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Rimuovi tutti i pezzi dal magazzino.");
    SARNEL_TEXT(txt_print, "Stampa");
    SARNEL_TEXT(txt_print_parts_hint, "Stampa l'elenco dei pezzi.");
    SARNEL_TEXT(txt_print_stock_hint, "Stampa il contenuto del magazzino.");
    // "Etichette" is used for txt_sticker, for txt_labels and as the head of txt_adhesive_labels,
    // so three slots share the word.
    SARNEL_TEXT(txt_sticker, "Etichette");
    SARNEL_TEXT(txt_adhesive_labels, "Etichette adesive");
    SARNEL_TEXT(txt_more, "Altro");
    SARNEL_TEXT(txt_group_identical_parts, "Raggruppa i pezzi identici");
    SARNEL_TEXT(txt_tools, "Strumenti");
    SARNEL_TEXT(txt_find_optimal_size, "Trova la lunghezza ottimale delle barre di magazzino");
    SARNEL_TEXT(txt_history, "Cronologia");
    SARNEL_TEXT(txt_start_search, "Avvia la ricerca");
    SARNEL_TEXT(txt_accept, "Accetta");
    SARNEL_TEXT(txt_undo_accept, "Annulla accettazione");
    // The pieces join at compile time: "utilizzati " + "saranno rimossi" gives "utilizzati saranno
    // rimossi", so the trailing space must stay. The apostrophe in "dall'elenco" needs no escape,
    // because inside a double-quoted C++ literal only double quotes and backslashes do.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Accetta la soluzione. Gli avanzi saranno aggiunti al magazzino. I pezzi utilizzati "
                "saranno rimossi dall'elenco.");
    SARNEL_TEXT(txt_export_to_dxf, "Esporta in formato DXF");
    SARNEL_TEXT(txt_tabular, "Tabella");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Dati");
    SARNEL_TEXT(txt_results, "Risultati");
    SARNEL_TEXT(txt_statistics, "Statistiche");
    SARNEL_TEXT(txt_utilized_parts, "Pezzi utilizzati");
    SARNEL_TEXT(txt_utilized_bars, "Barre utilizzate");
    SARNEL_TEXT(txt_reused_waste, "Sfrido riutilizzato");
    SARNEL_TEXT(txt_disposed_waste, "Sfrido scartato");
    SARNEL_TEXT(txt_statistics_per_material, "Statistiche per tipo di materiale");
    SARNEL_TEXT(txt_other_statistics_2, "Altre statistiche");
    SARNEL_TEXT(txt_parameter, "Parametro");
    SARNEL_TEXT(txt_value, "Valore");
    SARNEL_TEXT(txt_total_used_length, "Lunghezza totale utilizzata");
    SARNEL_TEXT(txt_number_of_pieces, "Numero di pezzi");
    SARNEL_TEXT(txt_size_of_used_bars, "Lunghezza delle barre utilizzate");
    SARNEL_TEXT(txt_bars, "Barre");
    SARNEL_TEXT(txt_running_time, "Tempo di calcolo");
    SARNEL_TEXT(txt_length, "Lunghezza");
    // "Quantità" holds a non-ASCII letter, so the bytes the program receives depend on the
    // encoding this file is saved in. Saving it in a different encoding changes that string.
    SARNEL_TEXT(txt_quantity, "Quantità");
    SARNEL_TEXT(txt_height, "Altezza");
    SARNEL_TEXT(txt_material, "Materiale");
    SARNEL_TEXT(txt_label, "Etichetta");
    SARNEL_TEXT(txt_customer, "Cliente");
    SARNEL_TEXT(txt_price, "Prezzo");
    SARNEL_TEXT(txt_priority, "Priorità");
    SARNEL_TEXT(txt_image, "Immagine");
    SARNEL_TEXT(txt_mass, "Massa");
    SARNEL_TEXT(txt_area, "Area");
    // "Pezzi" here and "Pezzo" for txt_piece differ in number. The table name "Pezzi" is also
    // quoted inside txt_materials_do_not_match.
    SARNEL_TEXT(txt_pieces, "Pezzi");
    SARNEL_TEXT(txt_index, "Indice");
    SARNEL_TEXT(txt_angles, "Angoli");
    SARNEL_TEXT(txt_columns, "Colonne");
    SARNEL_TEXT(txt_visible_columns, "Colonne visibili");
    SARNEL_TEXT(txt_sizes, "Dimensioni");
    SARNEL_TEXT(txt_piece, "Pezzo");
    SARNEL_TEXT(txt_as_text, "Come testo");
    SARNEL_TEXT(txt_additional, "Altre opzioni");
    SARNEL_TEXT(txt_customer_name, "Nome del cliente");
    // This describes the fixed-height drawing option that txt_angles_not_true refers to.
    // "un'altezza" uses a plain apostrophe inside the literal.
    SARNEL_TEXT(txt_fixed_height_drawing, "Disegna i pezzi con un'altezza fissa.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "I pezzi sono stati modificati! Salvare le modifiche?");
    SARNEL_TEXT(txt_delete_all_data_question, "Eliminare tutti i dati?");
    SARNEL_TEXT(txt_delete_piece_question, "Eliminare il pezzo?");
    SARNEL_TEXT(txt_delete_inventory_question, "Eliminare il magazzino?");
    SARNEL_TEXT(txt_parts_changed_save_them, "I pezzi sono stati modificati. Salvarli?");
    // Three literals are joined into one message. The first two each end with a space, giving
    // "attuali andranno" and "predefiniti. Tutte".
    SARNEL_TEXT(txt_restore_defaults_question,
                "Tutti i parametri torneranno ai valori predefiniti. Tutte le impostazioni attuali "
                "andranno perse. Continuare?");
    SARNEL_TEXT(txt_invalid_values_removed, "Alcuni valori non validi sono stati rimossi.");
    SARNEL_TEXT(txt_import_data, "Importa i dati");
    SARNEL_TEXT(txt_error, "Errore");
    SARNEL_TEXT(txt_stock, "Magazzino");
    SARNEL_TEXT(txt_latest_version_installed, "Hai già installato la versione più recente!");
    SARNEL_TEXT(txt_cannot_connect,
                "Impossibile connettersi a Internet! Visita il nostro sito web da un browser.");
    SARNEL_TEXT(txt_already_running,
                "Il programma è già in esecuzione. Non è possibile eseguire due istanze del programma "
                "contemporaneamente!");
    // As in the Indonesian loader, the user is told to replace the comma with a dot. This agrees
    // with txt_real_number_required and txt_comma_is_both_separators.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Il valore deve essere un numero reale o frazionario. Per inserire un numero reale, prova "
                "a sostituire la virgola con il punto.");
    // The text ends without punctuation, as does txt_value_positive further down.
    SARNEL_TEXT(txt_value_not_negative, "Il valore deve essere maggiore o uguale a zero");
    SARNEL_TEXT(txt_invalid_number, "Numero non valido");
    // Short form of the too-large message. txt_number_too_big adds the point about too many
    // decimal digits.
    SARNEL_TEXT(txt_number_too_big_short, "Il numero è troppo grande!");
    SARNEL_TEXT(txt_enter_one_piece, "Devi inserire almeno un pezzo.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Non tutti i pezzi sono stati ottimizzati. Alcuni materiali dei pezzi non si trovano in "
                "magazzino!");
    SARNEL_TEXT(txt_data_empty, "I dati non possono essere vuoti!");
    SARNEL_TEXT(txt_height_required_for_angles,
                "Se gli angoli sono diversi da 90 gradi, l'altezza deve essere maggiore di 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Pezzo non valido! Gli angoli sono troppo piccoli o troppo grandi, oppure l'altezza è "
                "troppo piccola.");
    // The message quotes the table names "Pezzi" and "Magazzino", which are the texts of
    // txt_pieces and txt_stock. If those captions are reworded alone, this message will name the
    // old titles.
    SARNEL_TEXT(txt_materials_do_not_match,
                "L'ottimizzazione non è stata eseguita! I materiali delle tabelle Pezzi e Magazzino non "
                "corrispondono! Un pezzo si può tagliare solo dal materiale con lo stesso nome in "
                "magazzino. Modifica i nomi dei materiali nelle colonne corrispondenti!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Non tutti i pezzi sono stati ottimizzati. Alcune impostazioni tecniche non possono essere "
                "rispettate!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Non puoi mescolare valori frazionari e valori reali!");
    // The text stops at "a" with no value or punctuation, so it only reads as a full sentence once
    // something follows it.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "I valori frazionari devono essere arrotondati a");
    SARNEL_TEXT(txt_parameter_is_real, "Un parametro di ottimizzazione è un numero reale.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Un parametro di ottimizzazione è un numero frazionario.");
    SARNEL_TEXT(txt_row, "Riga");
    SARNEL_TEXT(txt_extra_components_of_parts, "Componenti aggiuntivi associati ai pezzi");
    SARNEL_TEXT(txt_extra_components, "Componenti aggiuntivi");
    SARNEL_TEXT(txt_cut_thickness, "Spessore del taglio");
    SARNEL_TEXT(txt_maximal_cut_length, "Lunghezza massima di taglio");
    // The slot name speaks of a break size, but the wording is a minimum waste strip ("Striscia
    // minima di scarto").
    SARNEL_TEXT(txt_minimal_break_size, "Striscia minima di scarto");
    SARNEL_TEXT(txt_minimal_useful_size, "Dimensione minima utile");
    SARNEL_TEXT(txt_tolerance_height, "Tolleranza sull'altezza");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Tolleranza sui bordi");
    SARNEL_TEXT(txt_waste_range, "Intervallo dello sfrido");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Barra");
    // "Lastra" is reused in the plural in txt_find_optimal_size_hint ("barre e lastre").
    SARNEL_TEXT(txt_sheet, "Lastra");
    SARNEL_TEXT(txt_waste_2, "Sfrido");
    SARNEL_TEXT(txt_width, "Larghezza");
    SARNEL_TEXT(txt_cannot_save_file, "Impossibile salvare il file");
    SARNEL_TEXT(txt_file_exists_replace, "Il file esiste già. Si desidera sostituirlo?");
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office non è installato sul computer oppure è installata una versione non "
                "corretta!");
    // Four-line literal with a space at the end of each joined piece. It refers to the
    // fixed-height option captioned by txt_fixed_height_drawing.
    SARNEL_TEXT(txt_angles_not_true,
                "Poiché è stato imposto il disegno ad altezza fissa, alcuni angoli non sono disegnati con "
                "il loro valore reale!");
    SARNEL_TEXT(txt_name, "Nome");
    SARNEL_TEXT(txt_rotation, "Rotazione");
    SARNEL_TEXT(txt_utilization_of_parts, "Utilizzo dei pezzi");
    SARNEL_TEXT(txt_color, "Colore");
    SARNEL_TEXT(txt_mirror, "Specchio");
    // "Texture" is kept as a loanword rather than translated.
    SARNEL_TEXT(txt_texture, "Texture");
    SARNEL_TEXT(txt_shape, "Forma");
    SARNEL_TEXT(txt_rotation_step, "Passo di rotazione");
    SARNEL_TEXT(txt_enabled, "Attivo");
    SARNEL_TEXT(txt_rotated, "Ruotato");
    // This is the same text as txt_total_used_length. In Italian the two slots read alike, while
    // in Indonesian they differ.
    SARNEL_TEXT(txt_total_utilized_length, "Lunghezza totale utilizzata");
    SARNEL_TEXT(txt_utilized_stock, "Magazzino utilizzato");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Annulla");
    SARNEL_TEXT(txt_company_name, "Nome dell'azienda");
    SARNEL_TEXT(txt_font_size, "Dimensione del carattere");
    SARNEL_TEXT(txt_labels, "Etichette");
    // txt_other_statistics and txt_other_statistics_2 get the same "Altre statistiche".
    SARNEL_TEXT(txt_other_statistics, "Altre statistiche");
    SARNEL_TEXT(txt_piece_size, "Dimensioni del pezzo");
    SARNEL_TEXT(txt_preview, "Anteprima");
    SARNEL_TEXT(txt_rows, "Righe");
    // Only this hint differs from txt_customer_name by its article "Il" instead of "Nome del".
    SARNEL_TEXT(txt_customer_name_hint, "Il nome del cliente");
    SARNEL_TEXT(txt_value_positive, "Il valore deve essere maggiore di zero");
    SARNEL_TEXT(txt_real_number_required,
                "Il valore deve essere un numero reale. Forse hai usato una virgola al posto del punto o "
                "viceversa. Correggi il valore!");
    SARNEL_TEXT(txt_what_should_i_print, "Cosa stampare");
    SARNEL_TEXT(txt_your_company, "La tua azienda");
    SARNEL_TEXT(txt_margins_paper, "Margini del foglio");
    SARNEL_TEXT(txt_margins_label, "Margini dell'etichetta");
    SARNEL_TEXT(txt_current_date, "Data corrente");
    SARNEL_TEXT(txt_export_options, "Opzioni di esportazione");
    SARNEL_TEXT(txt_layer_name, "Nome del layer");
    SARNEL_TEXT(txt_measurement_unit, "Unità di misura");
    SARNEL_TEXT(txt_text, "Testo");
    SARNEL_TEXT(txt_info, "Info");
    // Of the two loaders shown, only this one sets txt_contour. It closes the printing and export
    // group.
    SARNEL_TEXT(txt_contour, "Contorno");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Impostazioni dell'interfaccia");
    // "Altro" is also the text of txt_more, so two slots share one string.
    SARNEL_TEXT(txt_others, "Altro");
    SARNEL_TEXT(txt_group_parts_when_loading, "Raggruppa i pezzi durante il caricamento da file");
    SARNEL_TEXT(txt_decimal_digits, "Numero di cifre dopo il separatore decimale");
    SARNEL_TEXT(txt_percentages, "Percentuali");
    SARNEL_TEXT(txt_drawing, "Disegno");
    SARNEL_TEXT(txt_tables, "Tabelle");
    SARNEL_TEXT(txt_address, "Indirizzo");
    SARNEL_TEXT(txt_city, "Città");
    // Written "E-mail" with a hyphen, while the Indonesian loader writes "Email".
    SARNEL_TEXT(txt_email, "E-mail");
    SARNEL_TEXT(txt_phone, "Telefono");
    SARNEL_TEXT(txt_browse, "Sfoglia");
    SARNEL_TEXT(txt_technical_settings, "Impostazioni tecniche");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Numero massimo di pezzi per barra");
    // Both waste bounds end at "a" with no number, so the limit is not part of the literal.
    SARNEL_TEXT(txt_waste_at_least, "Lo sfrido deve essere maggiore o uguale a");
    SARNEL_TEXT(txt_waste_at_most, "Lo sfrido deve essere minore o uguale a");
    SARNEL_TEXT(txt_what_to_minimize, "Cosa minimizzare?");
    SARNEL_TEXT(txt_optimization, "Ottimizzazione");
    // Two matched pairs: a weaker optimization goes with a short calculation time, and a strong
    // one with a longer time. Rewording should keep each pair matched.
    SARNEL_TEXT(txt_weakest_optimization, "Ottimizzazione più debole");
    SARNEL_TEXT(txt_short_running_time, "Tempo di calcolo breve");
    SARNEL_TEXT(txt_strong_optimization, "Ottimizzazione forte");
    SARNEL_TEXT(txt_longer_running_time, "Tempo di calcolo più lungo");
    SARNEL_TEXT(txt_precision, "Precisione");
    SARNEL_TEXT(txt_price_per_bar, "Prezzo per barra");
    SARNEL_TEXT(txt_price_per_unit, "Prezzo per unità");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Produttore");
    // The place names are the same as in the Indonesian loader; only the surrounding words are
    // translated.
    SARNEL_TEXT(txt_made_in, "Fatto con amore ad Aldenford, Westmark, città natale di Velmora.");
    SARNEL_TEXT(txt_options, "Opzioni");
    SARNEL_TEXT(txt_comment, "Commento");
    SARNEL_TEXT(txt_current_version, "Versione attuale");
    SARNEL_TEXT(txt_new_version, "Nuova versione");
    SARNEL_TEXT(txt_download, "Scarica");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Trova la dimensione ottimale di barre e lastre.");
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Max");
    SARNEL_TEXT(txt_step, "Passo");
    // Of the two loaders shown, only this one sets txt_append_stock. It sits just above the longer
    // txt_append_selected_size, which says what is added.
    SARNEL_TEXT(txt_append_stock, "Aggiungi al magazzino");
    SARNEL_TEXT(txt_append_selected_size, "Aggiungi la lunghezza selezionata al magazzino");
    SARNEL_TEXT(txt_incorrect_value, "Valore errato");
    // Long form of the too-large message, joined from two literals with the space kept before "o
    // ha".
    SARNEL_TEXT(txt_number_too_big,
                "Il numero è troppo grande o ha troppe cifre dopo il separatore decimale!");
    SARNEL_TEXT(txt_job_too_large,
                "Il lavoro è troppo grande: un materiale ha più pezzi di quanti se ne possano ottimizzare in "
                "una volta.");
    SARNEL_TEXT(txt_restore, "Ripristina");
    // The bracket holds the date pattern with Italian initials, in the order
    // Anno/Mese/Giorno-ore:minuti:secondi. The order matches the Indonesian loader.
    SARNEL_TEXT(txt_creation_date, "Data di creazione (A/M/G-h:m:s)");
    SARNEL_TEXT(txt_materials_types, "Tipi di materiale");
    SARNEL_TEXT(txt_duplicated_values, "Valori duplicati");
    // The text starts in lower case with no subject, so its start must come from somewhere else.
    // "vuoto" is fixed here in the masculine singular.
    SARNEL_TEXT(txt_cannot_be_empty, "non può essere vuoto!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Questa operazione non può essere annullata.");
    SARNEL_TEXT(txt_error_loading_file, "Errore nel caricamento del file.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Valore predefinito");
    SARNEL_TEXT(txt_new, "Nuovo");
    SARNEL_TEXT(txt_part_number, "Codice pezzo");
    SARNEL_TEXT(txt_redo, "Ripeti");
    SARNEL_TEXT(txt_redo_last_operation, "Ripeti l'ultima operazione");
    SARNEL_TEXT(txt_rename, "Rinomina");
    // "Spazio" is used where the Indonesian loader has "Jarak" (distance). The two languages give
    // this slot different senses.
    SARNEL_TEXT(txt_space, "Spazio");
    SARNEL_TEXT(txt_centering, "Centratura");
    SARNEL_TEXT(txt_entities_from_all_layers, "Considera le entità di tutti i layer");
    SARNEL_TEXT(txt_cuts_may_overlap, "I tagli possono sovrapporsi");
    // The count of segments appears as the digit 2 in the literal, as in the Indonesian text.
    SARNEL_TEXT(txt_max_distance_connected_segments, "Distanza massima tra 2 segmenti collegati");
    SARNEL_TEXT(txt_paste_from_clipboard, "Incolla dagli appunti");
    SARNEL_TEXT(txt_paste, "Incolla");
    SARNEL_TEXT(txt_resolution, "Risoluzione");
    SARNEL_TEXT(txt_starting_corner, "Angolo di partenza");
    SARNEL_TEXT(txt_starting_direction, "Direzione di partenza");
    SARNEL_TEXT(txt_parameters, "Parametri");
    SARNEL_TEXT(txt_enter_parameter_name, "Inserisci il nome del parametro");
    SARNEL_TEXT(txt_defined_product, "Prodotto definito");
    SARNEL_TEXT(txt_computed_product, "Prodotto calcolato");
    SARNEL_TEXT(txt_parameter_already_defined, "Il parametro è già definito!");
    SARNEL_TEXT(txt_error_parsing_expression, "Errore nell'analisi dell'espressione");
    SARNEL_TEXT(txt_error_evaluating_expression, "Errore nel calcolo dell'espressione");
    SARNEL_TEXT(txt_parameterized_products, "Prodotti parametrici");
    SARNEL_TEXT(txt_simple_products, "Prodotti semplici");
    SARNEL_TEXT(txt_new_parameter, "Nuovo parametro");
    SARNEL_TEXT(txt_drawing_area_too_small,
                "L'area di disegno è troppo piccola o l'intestazione contiene troppe righe!");
    // "Stampa in corso" is a separate slot from txt_print ("Stampa"), so the ongoing-printing
    // state can read differently from the command.
    SARNEL_TEXT(txt_printing, "Stampa in corso");
    SARNEL_TEXT(txt_close, "Chiudi");
    SARNEL_TEXT(txt_delete_picture_question, "Eliminare l'immagine?");
    SARNEL_TEXT(txt_level, "Livello");
    SARNEL_TEXT(txt_start, "Avvia");
    SARNEL_TEXT(txt_stop, "Ferma");
    SARNEL_TEXT(txt_number, "Numero");
    SARNEL_TEXT(txt_cut, "Taglio");
    SARNEL_TEXT(txt_cell, "Cella");
    SARNEL_TEXT(txt_reused, "Riutilizzato");
    SARNEL_TEXT(txt_number_of_images, "Numero di immagini");
    // "com'è" holds both an apostrophe and a non-ASCII letter, so it depends on the file's source
    // encoding like the other accented texts.
    SARNEL_TEXT(txt_as_it_is, "Così com'è");
    // A single literal, so no joining spaces are involved. It ties in with the dot-for-decimals
    // advice in txt_real_or_fraction_required.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "La virgola non può essere contemporaneamente separatore di elenco e separatore decimale!");
}
