/*
 * Passes each txt_ identifier and its French string literal to SARNEL_TEXT, one call per
 * identifier, with no branches, loops or state of its own. The groups and their order match the
 * Finnish loader, so a new identifier belongs at the same spot in both files. Accented letters
 * such as é, è, à, ç and É sit directly in the literals, so the source encoding and the compiler's
 * execution character set decide the stored bytes. Every ! and ? in these literals is preceded by
 * a plain space, following French punctuation, and edits should keep that spacing.
 */
#include "texts/language_loaders.h"

// French: every loaded slot except the three texts the language has never carried
// (append to stock, contour, selection); those keep the text of the language selected before.
void load_texts_french() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Angle");
    // The four edge names are bare nouns without articles, unlike most captions in this file. Keep
    // them parallel when one changes.
    SARNEL_TEXT(txt_top, "Haut");
    SARNEL_TEXT(txt_left, "Gauche");
    SARNEL_TEXT(txt_bottom, "Bas");
    SARNEL_TEXT(txt_right, "Droite");
    SARNEL_TEXT(txt_edge_bands, "Chants");
    SARNEL_TEXT(txt_grinding, "Ponçage");
    SARNEL_TEXT(txt_trim, "Rognage");
    // Chute is also the text of txt_waste_2. The two identifiers stay independent, so each needs
    // its own edit.
    SARNEL_TEXT(txt_waste, "Chute");
    SARNEL_TEXT(txt_offset, "Décalage");
    SARNEL_TEXT(txt_cuts, "Coupes");
    SARNEL_TEXT(txt_relative, "Relatif");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Fichier");
    SARNEL_TEXT(txt_exit, "Quitter");
    SARNEL_TEXT(txt_settings, "Paramètres");
    // Techniques and Généraux are masculine plural adjectives that agree with Paramètres in
    // txt_settings. A different settings noun could need other endings.
    SARNEL_TEXT(txt_technical, "Techniques");
    SARNEL_TEXT(txt_linear, "Linéaire");
    SARNEL_TEXT(txt_general, "Généraux");
    SARNEL_TEXT(txt_restore_default_settings, "Rétablir les paramètres par défaut");
    SARNEL_TEXT(txt_interface, "Interface");
    SARNEL_TEXT(txt_working_folder, "Dossier de travail");
    SARNEL_TEXT(txt_two_panels, "Deux panneaux");
    SARNEL_TEXT(txt_materials, "Matériaux");
    SARNEL_TEXT(txt_project, "Projet");
    SARNEL_TEXT(txt_import, "Importer");
    SARNEL_TEXT(txt_export_everything, "Tout exporter");
    SARNEL_TEXT(txt_export, "Exporter");
    SARNEL_TEXT(txt_about, "À propos");
    SARNEL_TEXT(txt_latest_solutions, "Dernières solutions");
    SARNEL_TEXT(txt_help, "Aide");
    SARNEL_TEXT(txt_online_help, "Aide en ligne");
    SARNEL_TEXT(txt_service, "Service");
    SARNEL_TEXT(txt_load_everything, "Tout charger");
    SARNEL_TEXT(txt_updates, "Mises à jour");
    // The capitals, including the accented È, are typed into the literal, since nothing here
    // converts case.
    SARNEL_TEXT(txt_pieces_caps, "PIÈCES");
    SARNEL_TEXT(txt_stock_caps, "STOCK");
    // Ajouter is the text of txt_append_2 as well and the verb that opens txt_add_piece. All three
    // are set separately.
    SARNEL_TEXT(txt_append, "Ajouter");
    SARNEL_TEXT(txt_add_piece, "Ajouter une pièce");
    SARNEL_TEXT(txt_delete, "Supprimer");
    SARNEL_TEXT(txt_delete_selected_piece, "Supprimer la pièce sélectionnée");
    SARNEL_TEXT(txt_open, "Ouvrir");
    // Hint texts are full sentences ending in a period, while captions such as txt_load_append
    // have no final punctuation.
    SARNEL_TEXT(txt_load_parts_hint, "Charger des pièces existantes depuis un fichier.");
    SARNEL_TEXT(txt_load_append, "Charger et ajouter");
    SARNEL_TEXT(txt_load_append_hint, "Charger un fichier et ajouter ses données aux pièces actuelles.");
    SARNEL_TEXT(txt_append_2, "Ajouter");
    SARNEL_TEXT(txt_save, "Enregistrer");
    SARNEL_TEXT(txt_save_to_file, "Enregistrer dans un fichier");
    SARNEL_TEXT(txt_save_as, "Enregistrer sous");
    SARNEL_TEXT(txt_save_as_hint, "Enregistrer les pièces dans un fichier sous un autre nom.");
    SARNEL_TEXT(txt_clear, "Vider");
    // The question and the warning share one literal, each ending in its own spaced punctuation
    // mark.
    SARNEL_TEXT(txt_new_parts_question, "Nouvelles pièces ? Les données non enregistrées seront perdues !");
    SARNEL_TEXT(txt_clear_inventory_hint, "Retirer toutes les pièces du stock.");
    SARNEL_TEXT(txt_print, "Imprimer");
    SARNEL_TEXT(txt_print_parts_hint, "Imprimer la liste des pièces.");
    SARNEL_TEXT(txt_print_stock_hint, "Imprimer le contenu du stock.");
    SARNEL_TEXT(txt_sticker, "Étiquette");
    SARNEL_TEXT(txt_adhesive_labels, "Étiquettes adhésives");
    SARNEL_TEXT(txt_more, "Plus");
    SARNEL_TEXT(txt_group_identical_parts, "Regrouper les pièces identiques");
    SARNEL_TEXT(txt_tools, "Outils");
    SARNEL_TEXT(txt_find_optimal_size, "Trouver la longueur optimale des barres en stock");
    SARNEL_TEXT(txt_history, "Historique");
    SARNEL_TEXT(txt_start_search, "Lancer la recherche");
    SARNEL_TEXT(txt_accept, "Accepter");
    // A plain apostrophe needs no escape inside a double-quoted C++ literal, and the same holds
    // throughout this file.
    SARNEL_TEXT(txt_undo_accept, "Annuler l'acceptation");
    // Adjacent literals join at compile time. The trailing space after seront is the only gap
    // before retirées, so removing it joins the two words.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Accepter la solution. Les chutes seront ajoutées au stock. Les pièces utilisées seront "
                "retirées de la liste.");
    // Exporter au format DXF keeps the acronym in capitals, the same as the Finnish text for this
    // identifier.
    SARNEL_TEXT(txt_export_to_dxf, "Exporter au format DXF");
    SARNEL_TEXT(txt_tabular, "Tableau");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Données");
    SARNEL_TEXT(txt_results, "Résultats");
    SARNEL_TEXT(txt_statistics, "Statistiques");
    SARNEL_TEXT(txt_utilized_parts, "Pièces utilisées");
    SARNEL_TEXT(txt_utilized_bars, "Barres utilisées");
    SARNEL_TEXT(txt_reused_waste, "Chutes réutilisées");
    SARNEL_TEXT(txt_disposed_waste, "Chutes jetées");
    SARNEL_TEXT(txt_statistics_per_material, "Statistiques par type de matériau");
    SARNEL_TEXT(txt_other_statistics_2, "Autres statistiques");
    SARNEL_TEXT(txt_parameter, "Paramètre");
    SARNEL_TEXT(txt_value, "Valeur");
    // The same text is also set for txt_total_utilized_length in the grid columns group, so these
    // two identifiers show identical captions in French.
    SARNEL_TEXT(txt_total_used_length, "Longueur totale utilisée");
    SARNEL_TEXT(txt_number_of_pieces, "Nombre de pièces");
    SARNEL_TEXT(txt_size_of_used_bars, "Longueur des barres utilisées");
    SARNEL_TEXT(txt_bars, "Barres");
    SARNEL_TEXT(txt_running_time, "Durée de calcul");
    SARNEL_TEXT(txt_length, "Longueur");
    SARNEL_TEXT(txt_quantity, "Quantité");
    SARNEL_TEXT(txt_height, "Hauteur");
    SARNEL_TEXT(txt_material, "Matériau");
    // Repère and its plural in txt_labels are the same noun, while stickers use Étiquette. A
    // change to one of the Repère pair should be made to both.
    SARNEL_TEXT(txt_label, "Repère");
    SARNEL_TEXT(txt_customer, "Client");
    SARNEL_TEXT(txt_price, "Prix");
    SARNEL_TEXT(txt_priority, "Priorité");
    SARNEL_TEXT(txt_image, "Image");
    SARNEL_TEXT(txt_mass, "Masse");
    SARNEL_TEXT(txt_area, "Surface");
    SARNEL_TEXT(txt_pieces, "Pièces");
    SARNEL_TEXT(txt_index, "Index");
    SARNEL_TEXT(txt_angles, "Angles");
    SARNEL_TEXT(txt_columns, "Colonnes");
    SARNEL_TEXT(txt_visible_columns, "Colonnes visibles");
    SARNEL_TEXT(txt_sizes, "Dimensions");
    SARNEL_TEXT(txt_piece, "Pièce");
    SARNEL_TEXT(txt_as_text, "En texte");
    SARNEL_TEXT(txt_additional, "Autres options");
    SARNEL_TEXT(txt_customer_name, "Nom du client");
    SARNEL_TEXT(txt_fixed_height_drawing, "Dessiner les pièces avec une hauteur fixe.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes,
                "Les pièces ont été modifiées ! Voulez-vous enregistrer les modifications ?");
    SARNEL_TEXT(txt_delete_all_data_question, "Supprimer toutes les données ?");
    SARNEL_TEXT(txt_delete_piece_question, "Voulez-vous supprimer la pièce ?");
    SARNEL_TEXT(txt_delete_inventory_question, "Voulez-vous supprimer le stock ?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Les pièces ont été modifiées. Voulez-vous les enregistrer ?");
    // The three literals join into one text with a space at the end of each of the first two
    // pieces.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Tous les paramètres vont reprendre leurs valeurs par défaut. Tous vos réglages seront "
                "perdus. Voulez-vous vraiment continuer ?");
    SARNEL_TEXT(txt_invalid_values_removed, "Des valeurs non valides ont été supprimées.");
    SARNEL_TEXT(txt_import_data, "Importer les données");
    SARNEL_TEXT(txt_error, "Erreur");
    SARNEL_TEXT(txt_stock, "Stock");
    SARNEL_TEXT(txt_latest_version_installed, "Vous avez déjà la dernière version installée !");
    SARNEL_TEXT(txt_cannot_connect,
                "Connexion à Internet impossible ! Veuillez visiter notre site web depuis un navigateur.");
    // The split falls after peuvent pas, and the trailing space keeps the two words apart in the
    // joined text.
    SARNEL_TEXT(txt_already_running,
                "Le programme est déjà en cours d'exécution. Deux instances du programme ne peuvent pas "
                "fonctionner en même temps !");
    // The advice to replace a comma with a point assumes a point decimal separator. For example,
    // 2,5 should be typed as 2.5.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "La valeur doit être un nombre réel ou une fraction. Pour saisir un nombre réel, essayez "
                "de remplacer la virgule par un point.");
    // Zero is accepted by this wording and rejected by txt_value_positive. A value of 0 meets
    // supérieure ou égale à zéro but not supérieure à zéro.
    SARNEL_TEXT(txt_value_not_negative, "La valeur doit être supérieure ou égale à zéro");
    SARNEL_TEXT(txt_invalid_number, "Nombre non valide");
    SARNEL_TEXT(txt_number_too_big_short, "Le nombre est trop grand !");
    SARNEL_TEXT(txt_enter_one_piece, "Vous devez saisir au moins une pièce.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Toutes les pièces n'ont pas été optimisées. Certains matériaux des pièces sont "
                "introuvables dans le stock !");
    SARNEL_TEXT(txt_data_empty, "Les données ne peuvent pas être vides !");
    // The numbers state the rule. Angles other than 90 degrees require a height above 0, so a 60
    // degree piece with height 0 matches this message.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Si les angles diffèrent de 90 degrés, la hauteur doit être supérieure à 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Pièce non valide ! Les angles sont trop petits ou trop grands, ou la hauteur est trop "
                "petite.");
    // Four literals join into one text. Each of the first three ends in a space, two of them in
    // the middle of a sentence.
    SARNEL_TEXT(txt_materials_do_not_match,
                "L'optimisation n'a pas été effectuée ! Les matériaux des tableaux Pièces et Stock ne "
                "correspondent pas ! Une pièce ne peut être coupée que dans le matériau de même nom en "
                "stock. Modifiez les noms des matériaux dans les colonnes correspondantes !");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Toutes les pièces n'ont pas été optimisées. Certains paramètres techniques ne peuvent pas "
                "être respectés !");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Vous ne pouvez pas mélanger des fractions et des nombres réels !");
    // The text ends with the preposition à and no punctuation, so the sentence is incomplete on
    // its own.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Les fractions doivent être arrondies à");
    SARNEL_TEXT(txt_parameter_is_real, "Un paramètre d'optimisation est un nombre réel.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Un paramètre d'optimisation est une fraction.");
    SARNEL_TEXT(txt_row, "Ligne");
    SARNEL_TEXT(txt_extra_components_of_parts, "Composants supplémentaires liés aux pièces");
    SARNEL_TEXT(txt_extra_components, "Composants supplémentaires");
    SARNEL_TEXT(txt_cut_thickness, "Épaisseur de coupe");
    SARNEL_TEXT(txt_maximal_cut_length, "Longueur de coupe maximale");
    // Bande de chute minimale names a minimal waste strip, matching the Finnish jäännösliuska
    // rather than a literal translation of the identifier.
    SARNEL_TEXT(txt_minimal_break_size, "Bande de chute minimale");
    SARNEL_TEXT(txt_minimal_useful_size, "Longueur utile minimale");
    SARNEL_TEXT(txt_tolerance_height, "Tolérance sur la hauteur");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Tolérance sur les chants");
    SARNEL_TEXT(txt_waste_range, "Plage de la chute");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Barre");
    // Panneau here means a stock sheet, while the plural in txt_two_panels means a window panel.
    // The two identifiers are set independently despite sharing the noun.
    SARNEL_TEXT(txt_sheet, "Panneau");
    SARNEL_TEXT(txt_waste_2, "Chute");
    SARNEL_TEXT(txt_width, "Largeur");
    SARNEL_TEXT(txt_cannot_save_file, "Impossible d'enregistrer le fichier");
    SARNEL_TEXT(txt_file_exists_replace, "Le fichier existe déjà. Voulez-vous le remplacer ?");
    // The product name of the office suite stays untranslated inside the French sentence.
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office n'est pas installé sur votre ordinateur ou une version incorrecte est "
                "installée !");
    SARNEL_TEXT(txt_angles_not_true,
                "Le dessin à hauteur fixe étant imposé, certains angles ne sont pas dessinés à leur valeur "
                "réelle !");
    SARNEL_TEXT(txt_name, "Nom");
    SARNEL_TEXT(txt_rotation, "Rotation");
    SARNEL_TEXT(txt_utilization_of_parts, "Utilisation des pièces");
    SARNEL_TEXT(txt_color, "Couleur");
    SARNEL_TEXT(txt_mirror, "Miroir");
    SARNEL_TEXT(txt_texture, "Texture");
    SARNEL_TEXT(txt_shape, "Forme");
    SARNEL_TEXT(txt_rotation_step, "Pas de rotation");
    SARNEL_TEXT(txt_enabled, "Actif");
    SARNEL_TEXT(txt_rotated, "Tourné");
    SARNEL_TEXT(txt_total_utilized_length, "Longueur totale utilisée");
    SARNEL_TEXT(txt_utilized_stock, "Stock utilisé");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Annuler");
    SARNEL_TEXT(txt_company_name, "Nom de l'entreprise");
    SARNEL_TEXT(txt_font_size, "Taille de police");
    SARNEL_TEXT(txt_labels, "Repères");
    SARNEL_TEXT(txt_other_statistics, "Autres statistiques");
    SARNEL_TEXT(txt_piece_size, "Dimensions de la pièce");
    SARNEL_TEXT(txt_preview, "Aperçu");
    SARNEL_TEXT(txt_rows, "Lignes");
    // This is the hint form, meaning your customer's name, as opposed to the caption in
    // txt_customer_name.
    SARNEL_TEXT(txt_customer_name_hint, "Le nom de votre client");
    SARNEL_TEXT(txt_value_positive, "La valeur doit être supérieure à zéro");
    SARNEL_TEXT(txt_real_number_required,
                "La valeur doit être un nombre réel. Vous avez peut-être utilisé une virgule au lieu d'un "
                "point, ou l'inverse. Veuillez corriger !");
    // This caption has no question mark, unlike txt_what_to_minimize, which ends with a spaced ?.
    SARNEL_TEXT(txt_what_should_i_print, "Que faut-il imprimer");
    SARNEL_TEXT(txt_your_company, "Votre entreprise");
    SARNEL_TEXT(txt_margins_paper, "Marges de la feuille");
    SARNEL_TEXT(txt_margins_label, "Marges de l'étiquette");
    SARNEL_TEXT(txt_current_date, "Date du jour");
    SARNEL_TEXT(txt_export_options, "Options d'exportation");
    SARNEL_TEXT(txt_layer_name, "Nom du calque");
    SARNEL_TEXT(txt_measurement_unit, "Unité de mesure");
    SARNEL_TEXT(txt_text, "Texte");
    SARNEL_TEXT(txt_info, "Infos");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Paramètres de l'interface");
    SARNEL_TEXT(txt_others, "Autres");
    SARNEL_TEXT(txt_group_parts_when_loading, "Regrouper les pièces au chargement d'un fichier");
    SARNEL_TEXT(txt_decimal_digits, "Nombre de chiffres après le séparateur décimal");
    SARNEL_TEXT(txt_percentages, "Pourcentages");
    SARNEL_TEXT(txt_drawing, "Dessin");
    SARNEL_TEXT(txt_tables, "Tableaux");
    SARNEL_TEXT(txt_address, "Adresse");
    SARNEL_TEXT(txt_city, "Ville");
    SARNEL_TEXT(txt_email, "E-mail");
    SARNEL_TEXT(txt_phone, "Téléphone");
    SARNEL_TEXT(txt_browse, "Parcourir");
    SARNEL_TEXT(txt_technical_settings, "Paramètres techniques");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Nombre maximal de pièces par barre");
    // Both waste limits end with the preposition à and no value, so each sentence stops where a
    // number would follow.
    SARNEL_TEXT(txt_waste_at_least, "La chute doit être supérieure ou égale à");
    SARNEL_TEXT(txt_waste_at_most, "La chute doit être inférieure ou égale à");
    SARNEL_TEXT(txt_what_to_minimize, "Que minimiser ?");
    SARNEL_TEXT(txt_optimization, "Optimisation");
    SARNEL_TEXT(txt_weakest_optimization, "Optimisation la plus faible");
    SARNEL_TEXT(txt_short_running_time, "Durée de calcul courte");
    SARNEL_TEXT(txt_strong_optimization, "Optimisation forte");
    SARNEL_TEXT(txt_longer_running_time, "Durée de calcul plus longue");
    SARNEL_TEXT(txt_precision, "Précision");
    SARNEL_TEXT(txt_price_per_bar, "Prix par barre");
    SARNEL_TEXT(txt_price_per_unit, "Prix par unité");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Éditeur");
    // The place and person names in this sentence stay as they are.
    SARNEL_TEXT(txt_made_in, "Fait avec amour à Aldenford, Westmark, ville natale de Velmora.");
    SARNEL_TEXT(txt_options, "Options");
    SARNEL_TEXT(txt_comment, "Commentaire");
    SARNEL_TEXT(txt_current_version, "Version actuelle");
    SARNEL_TEXT(txt_new_version, "Nouvelle version");
    SARNEL_TEXT(txt_download, "Télécharger");
    // This hint mentions bars and panels, while the menu text txt_find_optimal_size mentions only
    // stock bars.
    SARNEL_TEXT(txt_find_optimal_size_hint, "Trouver la dimension optimale des barres et des panneaux.");
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Max");
    SARNEL_TEXT(txt_step, "Pas");
    SARNEL_TEXT(txt_append_selected_size, "Ajouter la longueur sélectionnée au stock");
    SARNEL_TEXT(txt_incorrect_value, "Valeur incorrecte");
    SARNEL_TEXT(txt_number_too_big,
                "Le nombre est trop grand ou comporte trop de chiffres après le séparateur décimal !");
    SARNEL_TEXT(txt_job_too_large,
                "Le travail est trop grand : un matériau compte plus de pièces qu'on ne peut en optimiser en "
                "une fois.");
    SARNEL_TEXT(txt_restore, "Restaurer");
    // The letters give the date field order, year, month and day, then hours, minutes and seconds,
    // using French initials. Here the colons take no spaces because they are part of a time
    // pattern.
    SARNEL_TEXT(txt_creation_date, "Date de création (A/M/J-h:m:s)");
    SARNEL_TEXT(txt_materials_types, "Types de matériaux");
    SARNEL_TEXT(txt_duplicated_values, "Valeurs en double");
    // The text starts in lower case and has no subject, so on its own it is only the end of a
    // sentence.
    SARNEL_TEXT(txt_cannot_be_empty, "ne peut pas être vide !");
    SARNEL_TEXT(txt_cannot_be_reversed, "Cette opération est irréversible.");
    SARNEL_TEXT(txt_error_loading_file, "Erreur de chargement du fichier.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Valeur par défaut");
    SARNEL_TEXT(txt_new, "Nouveau");
    SARNEL_TEXT(txt_part_number, "Numéro de pièce");
    // Rétablir is also the verb opening txt_restore_default_settings, while txt_restore uses
    // Restaurer. The three identifiers are set separately.
    SARNEL_TEXT(txt_redo, "Rétablir");
    SARNEL_TEXT(txt_redo_last_operation, "Rétablir la dernière opération");
    SARNEL_TEXT(txt_rename, "Renommer");
    SARNEL_TEXT(txt_space, "Espacement");
    SARNEL_TEXT(txt_centering, "Centrage");
    SARNEL_TEXT(txt_entities_from_all_layers, "Prendre en compte les entités de tous les calques");
    SARNEL_TEXT(txt_cuts_may_overlap, "Les coupes peuvent se chevaucher");
    // The count 2 is written as a digit inside the literal.
    SARNEL_TEXT(txt_max_distance_connected_segments, "Distance maximale entre 2 segments reliés");
    SARNEL_TEXT(txt_paste_from_clipboard, "Coller depuis le presse-papiers");
    SARNEL_TEXT(txt_paste, "Coller");
    SARNEL_TEXT(txt_resolution, "Résolution");
    SARNEL_TEXT(txt_starting_corner, "Coin de départ");
    SARNEL_TEXT(txt_starting_direction, "Direction de départ");
    SARNEL_TEXT(txt_parameters, "Paramètres");
    SARNEL_TEXT(txt_enter_parameter_name, "Saisissez le nom du paramètre");
    SARNEL_TEXT(txt_defined_product, "Produit défini");
    SARNEL_TEXT(txt_computed_product, "Produit calculé");
    SARNEL_TEXT(txt_parameter_already_defined, "Le paramètre est déjà défini !");
    SARNEL_TEXT(txt_error_parsing_expression, "Erreur d'analyse de l'expression");
    SARNEL_TEXT(txt_error_evaluating_expression, "Erreur d'évaluation de l'expression");
    SARNEL_TEXT(txt_parameterized_products, "Produits paramétrés");
    SARNEL_TEXT(txt_simple_products, "Produits simples");
    SARNEL_TEXT(txt_new_parameter, "Nouveau paramètre");
    SARNEL_TEXT(txt_drawing_area_too_small,
                "La zone de dessin est trop petite ou l'en-tête contient trop de lignes !");
    SARNEL_TEXT(txt_printing, "Impression");
    SARNEL_TEXT(txt_close, "Fermer");
    SARNEL_TEXT(txt_delete_picture_question, "Voulez-vous supprimer l'image ?");
    SARNEL_TEXT(txt_level, "Niveau");
    SARNEL_TEXT(txt_start, "Démarrer");
    SARNEL_TEXT(txt_stop, "Arrêter");
    SARNEL_TEXT(txt_number, "Numéro");
    SARNEL_TEXT(txt_cut, "Coupe");
    SARNEL_TEXT(txt_cell, "Cellule");
    SARNEL_TEXT(txt_reused, "Réutilisé");
    SARNEL_TEXT(txt_number_of_images, "Nombre d'images");
    SARNEL_TEXT(txt_as_it_is, "Tel quel");
    // The text states the rule that the list separator and the decimal separator cannot both be a
    // comma.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "La virgule ne peut pas être à la fois le séparateur de liste et le séparateur décimal !");
}
