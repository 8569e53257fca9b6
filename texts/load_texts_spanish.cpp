/*
 * Supplies the Spanish wording for the program's interface as a straight run of SARNEL_TEXT calls,
 * each naming one txt_ slot and giving it a string literal, with no condition, loop or local
 * state. The groups follow the same order as in the Slovenian loader, from composite building
 * blocks through the main window, exports, printing, settings and smaller windows. They end with a
 * longer group that also holds the parameterized product texts. Several slots repeat another
 * slot's word, such as txt_append and txt_append_2, and each must be edited in place. A slot set
 * here but not by the Slovenian loader, such as txt_selection, keeps its Spanish text after a
 * switch to Slovenian.
 */
#include "texts/language_loaders.h"

// Spanish: every loaded slot except redo, contour, part number, space, paste from clipboard and
// relative, which the language has never carried; those keep the text of the language selected
// before. Level, Paste, Start and Stop stay the English words.
void load_texts_spanish() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Ángulo");
    SARNEL_TEXT(txt_top, "Arriba");
    SARNEL_TEXT(txt_left, "Izquierda");
    SARNEL_TEXT(txt_bottom, "Abajo");
    SARNEL_TEXT(txt_right, "Derecha");
    // Cantos comes back inside txt_tolerance_edge_bands as de los cantos, written there as its own
    // literal, so changing this word alone leaves that label as it was.
    SARNEL_TEXT(txt_edge_bands, "Cantos");
    SARNEL_TEXT(txt_grinding, "Rectificado");
    SARNEL_TEXT(txt_trim, "Refilado");
    SARNEL_TEXT(txt_waste, "Desperdicio");
    SARNEL_TEXT(txt_offset, "Desplazamiento");
    // The composite group ends here with no txt_relative call; only the Slovenian loader sets that
    // slot, so after Slovenian and then Spanish it still reads Relativno.
    SARNEL_TEXT(txt_cuts, "Cortes");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Archivo");
    SARNEL_TEXT(txt_exit, "Salir");
    // Ajustes is the word for settings throughout this loader: the menu, txt_interface_settings,
    // txt_technical_settings and the restore texts all use it, so a change of term touches all of
    // them.
    SARNEL_TEXT(txt_settings, "Ajustes");
    SARNEL_TEXT(txt_technical, "Técnicos");
    SARNEL_TEXT(txt_linear, "Lineal");
    SARNEL_TEXT(txt_general, "Generales");
    SARNEL_TEXT(txt_restore_default_settings, "Restablecer los ajustes predeterminados");
    SARNEL_TEXT(txt_interface, "Interfaz");
    SARNEL_TEXT(txt_working_folder, "Carpeta de trabajo");
    SARNEL_TEXT(txt_two_panels, "Dos paneles");
    SARNEL_TEXT(txt_materials, "Materiales");
    SARNEL_TEXT(txt_project, "Proyecto");
    SARNEL_TEXT(txt_import, "Importar");
    SARNEL_TEXT(txt_export_everything, "Exportar todo");
    SARNEL_TEXT(txt_export, "Exportar");
    // Set here but not by the Slovenian loader, so after Spanish and then Slovenian this item
    // still reads Selección.
    SARNEL_TEXT(txt_selection, "Selección");
    SARNEL_TEXT(txt_about, "Acerca de");
    SARNEL_TEXT(txt_latest_solutions, "Últimas soluciones");
    SARNEL_TEXT(txt_help, "Ayuda");
    SARNEL_TEXT(txt_online_help, "Ayuda en línea");
    SARNEL_TEXT(txt_service, "Servicio");
    SARNEL_TEXT(txt_load_everything, "Cargar todo");
    SARNEL_TEXT(txt_updates, "Actualizaciones");
    SARNEL_TEXT(txt_pieces_caps, "PIEZAS");
    // The uppercase heading keeps the accent on É and is written out by hand, separate from
    // txt_stock further down.
    SARNEL_TEXT(txt_stock_caps, "ALMACÉN");
    SARNEL_TEXT(txt_append, "Añadir");
    SARNEL_TEXT(txt_add_piece, "Añadir una pieza");
    SARNEL_TEXT(txt_delete, "Eliminar");
    SARNEL_TEXT(txt_delete_selected_piece, "Eliminar la pieza seleccionada");
    SARNEL_TEXT(txt_open, "Abrir");
    SARNEL_TEXT(txt_load_parts_hint, "Cargar piezas existentes desde un archivo.");
    SARNEL_TEXT(txt_load_append, "Cargar y añadir");
    SARNEL_TEXT(txt_load_append_hint, "Cargar un archivo y añadir sus datos a las piezas actuales.");
    // Same word Añadir as txt_append, in a second, independent slot.
    SARNEL_TEXT(txt_append_2, "Añadir");
    SARNEL_TEXT(txt_save, "Guardar");
    SARNEL_TEXT(txt_save_to_file, "Guardar en archivo");
    SARNEL_TEXT(txt_save_as, "Guardar como");
    SARNEL_TEXT(txt_save_as_hint, "Guardar las piezas en un archivo con otro nombre.");
    // Vaciar is also the verb in txt_delete_inventory_question, so the clear action and its
    // question use one word even though that slot's name speaks of deleting.
    SARNEL_TEXT(txt_clear, "Vaciar");
    // Spanish opens each question and exclamation with an inverted mark, so a literal holding
    // both, like this one, has a matching pair for each sentence.
    SARNEL_TEXT(txt_new_parts_question, "¿Piezas nuevas? ¡Los datos no guardados se perderán!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Quitar todas las piezas del almacén.");
    SARNEL_TEXT(txt_print, "Imprimir");
    SARNEL_TEXT(txt_print_parts_hint, "Imprimir la lista de piezas.");
    SARNEL_TEXT(txt_print_stock_hint, "Imprimir el contenido del almacén.");
    SARNEL_TEXT(txt_sticker, "Etiquetas");
    SARNEL_TEXT(txt_adhesive_labels, "Etiquetas adhesivas");
    SARNEL_TEXT(txt_more, "Más");
    SARNEL_TEXT(txt_group_identical_parts, "Agrupar piezas idénticas");
    SARNEL_TEXT(txt_tools, "Herramientas");
    SARNEL_TEXT(txt_find_optimal_size, "Buscar la longitud óptima de las barras del almacén");
    SARNEL_TEXT(txt_history, "Historial");
    SARNEL_TEXT(txt_start_search, "Iniciar la búsqueda");
    SARNEL_TEXT(txt_accept, "Aceptar");
    SARNEL_TEXT(txt_undo_accept, "Deshacer aceptación");
    // Two joined literals; the trailing space after quitarán keeps it apart from de la lista.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Aceptar la solución. Los retales se añadirán al almacén. Las piezas utilizadas se quitarán "
                "de la lista.");
    SARNEL_TEXT(txt_export_to_dxf, "Exportar a formato DXF");
    SARNEL_TEXT(txt_tabular, "Tabla");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Datos");
    SARNEL_TEXT(txt_results, "Resultados");
    SARNEL_TEXT(txt_statistics, "Estadísticas");
    SARNEL_TEXT(txt_utilized_parts, "Piezas utilizadas");
    SARNEL_TEXT(txt_utilized_bars, "Barras utilizadas");
    SARNEL_TEXT(txt_reused_waste, "Desperdicio reutilizado");
    SARNEL_TEXT(txt_disposed_waste, "Desperdicio desechado");
    SARNEL_TEXT(txt_statistics_per_material, "Estadísticas por tipo de material");
    SARNEL_TEXT(txt_other_statistics_2, "Otras estadísticas");
    SARNEL_TEXT(txt_parameter, "Parámetro");
    SARNEL_TEXT(txt_value, "Valor");
    SARNEL_TEXT(txt_total_used_length, "Longitud total utilizada");
    SARNEL_TEXT(txt_number_of_pieces, "Número de piezas");
    SARNEL_TEXT(txt_size_of_used_bars, "Longitud de las barras utilizadas");
    SARNEL_TEXT(txt_bars, "Barras");
    SARNEL_TEXT(txt_running_time, "Tiempo de cálculo");
    SARNEL_TEXT(txt_length, "Longitud");
    SARNEL_TEXT(txt_quantity, "Cantidad");
    SARNEL_TEXT(txt_height, "Altura");
    SARNEL_TEXT(txt_material, "Material");
    SARNEL_TEXT(txt_label, "Etiqueta");
    SARNEL_TEXT(txt_customer, "Cliente");
    SARNEL_TEXT(txt_price, "Precio");
    SARNEL_TEXT(txt_priority, "Prioridad");
    SARNEL_TEXT(txt_image, "Imagen");
    SARNEL_TEXT(txt_mass, "Masa");
    SARNEL_TEXT(txt_area, "Área");
    SARNEL_TEXT(txt_pieces, "Piezas");
    SARNEL_TEXT(txt_index, "Índice");
    SARNEL_TEXT(txt_angles, "Ángulos");
    SARNEL_TEXT(txt_columns, "Columnas");
    SARNEL_TEXT(txt_visible_columns, "Columnas visibles");
    SARNEL_TEXT(txt_sizes, "Medidas");
    SARNEL_TEXT(txt_piece, "Pieza");
    SARNEL_TEXT(txt_as_text, "Como texto");
    // Rendered as Más opciones (more options), where the Slovenian loader uses a word for
    // additional.
    SARNEL_TEXT(txt_additional, "Más opciones");
    SARNEL_TEXT(txt_customer_name, "Nombre del cliente");
    SARNEL_TEXT(txt_fixed_height_drawing, "Dibujar las piezas con una altura fija.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "¡Las piezas han cambiado! ¿Desea guardar los cambios?");
    SARNEL_TEXT(txt_delete_all_data_question, "¿Eliminar todos los datos?");
    SARNEL_TEXT(txt_delete_piece_question, "¿Desea eliminar la pieza?");
    SARNEL_TEXT(txt_delete_inventory_question, "¿Desea vaciar el almacén?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Las piezas han cambiado. ¿Desea guardarlas?");
    // The compiler joins adjacent literals into one string; the trailing space after sus keeps sus
    // and ajustes apart, giving sus ajustes rather than susajustes.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Esto devolverá todos los parámetros a sus valores predeterminados. Se perderán todos sus "
                "ajustes. ¿Está seguro de que desea hacerlo?");
    SARNEL_TEXT(txt_invalid_values_removed, "Se han eliminado algunos valores no válidos.");
    SARNEL_TEXT(txt_import_data, "Importar los datos");
    SARNEL_TEXT(txt_error, "Error");
    SARNEL_TEXT(txt_stock, "Almacén");
    SARNEL_TEXT(txt_latest_version_installed, "¡Ya tiene instalada la versión más reciente!");
    SARNEL_TEXT(txt_cannot_connect,
                "¡No se puede conectar a Internet! Visite nuestro sitio web desde un navegador.");
    SARNEL_TEXT(
        txt_already_running,
        "El programa ya se está ejecutando. ¡No se pueden ejecutar dos instancias del programa a la vez!");
    // Two joined literals; the hint to replace the comma with the point concerns the decimal
    // separator used when typing a real number.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "El valor debe ser un número real o fraccionario. Si quiere introducir un número real, "
                "pruebe a sustituir la coma por el punto.");
    // Accepts zero (mayor o igual que cero), whereas txt_value_positive says mayor que cero and so
    // rejects it.
    SARNEL_TEXT(txt_value_not_negative, "El valor debe ser mayor o igual que cero");
    SARNEL_TEXT(txt_invalid_number, "Número no válido");
    SARNEL_TEXT(txt_number_too_big_short, "¡El número es demasiado grande!");
    SARNEL_TEXT(txt_enter_one_piece, "Debe introducir al menos una pieza.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "No se han optimizado todas las piezas. ¡Algunos materiales de las piezas no se encuentran "
                "en el almacén!");
    SARNEL_TEXT(txt_data_empty, "¡Los datos no pueden estar vacíos!");
    SARNEL_TEXT(txt_height_required_for_angles,
                "Si los ángulos son distintos de 90 grados, la altura debe ser mayor que 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "¡Pieza no válida! Los ángulos son demasiado pequeños o demasiado grandes, o la altura es "
                "demasiado pequeña.");
    // Three literals joined into one message of four sentences; each piece before the last ends
    // with a space so that words do not merge.
    SARNEL_TEXT(txt_materials_do_not_match,
                "¡No se ha realizado la optimización! ¡Los materiales de las tablas de piezas y de almacén "
                "no coinciden! Una pieza solo se puede cortar de un material con el mismo nombre en el "
                "almacén. ¡Cambie el nombre de los materiales en las columnas correspondientes!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "No se han optimizado todas las piezas. ¡Algunos ajustes técnicos no se pueden cumplir!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "¡No se pueden mezclar valores fraccionarios con valores reales!");
    // Ends on the preposition a, so it reads as a full sentence only with a value put after it.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Los valores fraccionarios deben redondearse a");
    SARNEL_TEXT(txt_parameter_is_real, "Un parámetro de optimización es un número real.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Un parámetro de optimización es un número fraccionario.");
    SARNEL_TEXT(txt_row, "Fila");
    SARNEL_TEXT(txt_extra_components_of_parts, "Componentes adicionales unidos a las piezas");
    SARNEL_TEXT(txt_extra_components, "Componentes adicionales");
    SARNEL_TEXT(txt_cut_thickness, "Espesor de corte");
    SARNEL_TEXT(txt_maximal_cut_length, "Longitud máxima de corte");
    SARNEL_TEXT(txt_minimal_break_size, "Tamaño mínimo de rotura");
    SARNEL_TEXT(txt_minimal_useful_size, "Tamaño mínimo aprovechable");
    SARNEL_TEXT(txt_tolerance_height, "Tolerancia de altura");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Tolerancia de los cantos");
    SARNEL_TEXT(txt_waste_range, "Rango del desperdicio");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Barra");
    SARNEL_TEXT(txt_sheet, "Tablero");
    // Same word Desperdicio as txt_waste, in a second slot.
    SARNEL_TEXT(txt_waste_2, "Desperdicio");
    SARNEL_TEXT(txt_width, "Ancho");
    SARNEL_TEXT(txt_cannot_save_file, "No se puede guardar el archivo");
    SARNEL_TEXT(txt_file_exists_replace, "El archivo ya existe. ¿Desea reemplazarlo?");
    SARNEL_TEXT(txt_office_not_installed,
                "¡Microsoft Office no está instalado en su equipo o la versión instalada no es correcta!");
    // Explains the effect of the option worded in txt_fixed_height_drawing: once a fixed height is
    // forced, some angles are not drawn at their real value.
    SARNEL_TEXT(
        txt_angles_not_true,
        "Como se ha forzado el dibujo con altura fija, ¡algunos ángulos no se dibujan con su valor real!");
    SARNEL_TEXT(txt_name, "Nombre");
    SARNEL_TEXT(txt_rotation, "Rotación");
    SARNEL_TEXT(txt_utilization_of_parts, "Aprovechamiento de las piezas");
    SARNEL_TEXT(txt_color, "Color");
    SARNEL_TEXT(txt_mirror, "Simetría");
    SARNEL_TEXT(txt_texture, "Textura");
    SARNEL_TEXT(txt_shape, "Forma");
    SARNEL_TEXT(txt_rotation_step, "Paso de rotación");
    SARNEL_TEXT(txt_enabled, "Activado");
    SARNEL_TEXT(txt_rotated, "Girado");
    SARNEL_TEXT(txt_total_utilized_length, "Longitud total aprovechada");
    SARNEL_TEXT(txt_utilized_stock, "Almacén utilizado");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Cancelar");
    SARNEL_TEXT(txt_company_name, "Nombre de la empresa");
    SARNEL_TEXT(txt_font_size, "Tamaño de fuente");
    SARNEL_TEXT(txt_labels, "Etiquetas");
    // Same phrase as txt_other_statistics_2 in the results group; a change of wording has to be
    // made in both slots.
    SARNEL_TEXT(txt_other_statistics, "Otras estadísticas");
    SARNEL_TEXT(txt_piece_size, "Medida de la pieza");
    SARNEL_TEXT(txt_preview, "Vista previa");
    SARNEL_TEXT(txt_rows, "Filas");
    SARNEL_TEXT(txt_customer_name_hint, "El nombre de su cliente");
    // The strict counterpart of txt_value_not_negative: zero is not accepted.
    SARNEL_TEXT(txt_value_positive, "El valor debe ser mayor que cero");
    // Two joined literals; the break falls inside one sentence, and the trailing space keeps al
    // and revés apart.
    SARNEL_TEXT(txt_real_number_required,
                "El valor debe ser un número real. Quizá haya usado una coma en lugar de un punto o al "
                "revés. ¡Corríjalo, por favor!");
    SARNEL_TEXT(txt_what_should_i_print, "Qué se debe imprimir");
    SARNEL_TEXT(txt_your_company, "Su empresa");
    SARNEL_TEXT(txt_margins_paper, "Márgenes del papel");
    SARNEL_TEXT(txt_margins_label, "Márgenes de la etiqueta");
    SARNEL_TEXT(txt_current_date, "Fecha actual");
    SARNEL_TEXT(txt_export_options, "Opciones de exportación");
    SARNEL_TEXT(txt_layer_name, "Nombre de la capa");
    SARNEL_TEXT(txt_measurement_unit, "Unidad de medida");
    SARNEL_TEXT(txt_text, "Texto");
    // Info is spelled the same as in the Slovenian loader, so this caption stays the same between
    // the two.
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Ajustes de la interfaz");
    SARNEL_TEXT(txt_others, "Otros");
    SARNEL_TEXT(txt_group_parts_when_loading, "Agrupar las piezas al cargarlas desde un archivo");
    SARNEL_TEXT(txt_decimal_digits, "Número de dígitos tras el separador decimal");
    SARNEL_TEXT(txt_percentages, "Porcentajes");
    SARNEL_TEXT(txt_drawing, "Dibujo");
    SARNEL_TEXT(txt_tables, "Tablas");
    SARNEL_TEXT(txt_address, "Dirección");
    SARNEL_TEXT(txt_city, "Ciudad");
    SARNEL_TEXT(txt_email, "Correo electrónico");
    SARNEL_TEXT(txt_phone, "Teléfono");
    SARNEL_TEXT(txt_browse, "Examinar");
    SARNEL_TEXT(txt_technical_settings, "Ajustes técnicos");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Número máximo de piezas por barra");
    // This text and the next end on que, so each needs a number after it; they are the two bounds
    // named by txt_waste_range.
    SARNEL_TEXT(txt_waste_at_least, "El desperdicio debe ser mayor o igual que");
    SARNEL_TEXT(txt_waste_at_most, "El desperdicio debe ser menor o igual que");
    SARNEL_TEXT(txt_what_to_minimize, "¿Qué minimizar?");
    SARNEL_TEXT(txt_optimization, "Optimización");
    // The next four texts pair up as the two ends of one scale: the weakest optimization with a
    // short running time, a strong optimization with a longer one.
    SARNEL_TEXT(txt_weakest_optimization, "La optimización más débil");
    SARNEL_TEXT(txt_short_running_time, "Tiempo de cálculo corto");
    SARNEL_TEXT(txt_strong_optimization, "Optimización fuerte");
    SARNEL_TEXT(txt_longer_running_time, "Tiempo de cálculo más largo");
    SARNEL_TEXT(txt_precision, "Precisión");
    SARNEL_TEXT(txt_price_per_bar, "Precio por barra");
    SARNEL_TEXT(txt_price_per_unit, "Precio por unidad");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Fabricante");
    SARNEL_TEXT(txt_made_in, "Hecho con cariño en Aldenford, Westmark, la ciudad natal de Velmora.");
    SARNEL_TEXT(txt_options, "Opciones");
    SARNEL_TEXT(txt_comment, "Comentario");
    SARNEL_TEXT(txt_current_version, "Versión actual");
    SARNEL_TEXT(txt_new_version, "Versión nueva");
    SARNEL_TEXT(txt_download, "Descargar");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Buscar la medida óptima de barras y tableros.");
    // Both abbreviations carry an accent (Mín, Máx) and end without a period.
    SARNEL_TEXT(txt_min, "Mín");
    SARNEL_TEXT(txt_max, "Máx");
    SARNEL_TEXT(txt_step, "Paso");
    // Set here but not by the Slovenian loader, so after Spanish and then Slovenian this text
    // stays Spanish.
    SARNEL_TEXT(txt_append_stock, "Añadir al almacén");
    SARNEL_TEXT(txt_append_selected_size, "Añadir la medida seleccionada al almacén");
    SARNEL_TEXT(txt_incorrect_value, "Valor incorrecto");
    SARNEL_TEXT(txt_number_too_big,
                "¡El número es demasiado grande o tiene demasiados dígitos tras el separador decimal!");
    SARNEL_TEXT(txt_job_too_large,
                "El trabajo es demasiado grande: un material tiene más piezas de las que se pueden optimizar "
                "de una vez.");
    SARNEL_TEXT(txt_restore, "Restaurar");
    // The bracket spells the date and time fields with Spanish initials, year first and seconds
    // last, the same field order as the Slovenian text.
    SARNEL_TEXT(txt_creation_date, "Fecha de creación (A/M/D-H:M:S)");
    SARNEL_TEXT(txt_materials_types, "Tipos de materiales");
    SARNEL_TEXT(txt_duplicated_values, "Valores duplicados");
    // A sentence tail in lower case that opens with the inverted exclamation mark; it needs a
    // field name in front to read as a sentence.
    SARNEL_TEXT(txt_cannot_be_empty, "¡no puede estar vacío!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Esta operación no se puede deshacer.");
    SARNEL_TEXT(txt_error_loading_file, "Error al cargar el archivo.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Valor predeterminado");
    SARNEL_TEXT(txt_new, "Nuevo");
    SARNEL_TEXT(txt_redo_last_operation, "Rehacer la última operación");
    SARNEL_TEXT(txt_rename, "Cambiar nombre");
    SARNEL_TEXT(txt_centering, "Centrado");
    SARNEL_TEXT(txt_entities_from_all_layers, "Considerar las entidades de todas las capas");
    SARNEL_TEXT(txt_cuts_may_overlap, "Los cortes pueden solaparse");
    SARNEL_TEXT(txt_max_distance_connected_segments, "Distancia máxima entre 2 segmentos conectados");
    // Left as the English word, and txt_paste_from_clipboard is not set here, so after Slovenian
    // and then Spanish the short caption reads Paste while the clipboard caption stays Prilepi iz
    // odložišča.
    SARNEL_TEXT(txt_paste, "Paste");
    SARNEL_TEXT(txt_resolution, "Resolución");
    SARNEL_TEXT(txt_starting_corner, "Esquina inicial");
    SARNEL_TEXT(txt_starting_direction, "Dirección inicial");
    // From here to txt_new_parameter runs the group of parameterized product texts, which the
    // Slovenian loader never sets; after Spanish and then Slovenian all of them keep their Spanish
    // wording.
    SARNEL_TEXT(txt_parameters, "Parámetros");
    SARNEL_TEXT(txt_enter_parameter_name, "Introduzca el nombre del parámetro");
    SARNEL_TEXT(txt_defined_product, "Producto definido");
    SARNEL_TEXT(txt_computed_product, "Producto calculado");
    SARNEL_TEXT(txt_parameter_already_defined, "¡El parámetro ya está definido!");
    // Parsing and evaluating are separate slots, so the message can tell an expression that could
    // not be read apart from one that was read but could not be computed.
    SARNEL_TEXT(txt_error_parsing_expression, "Error al analizar la expresión");
    SARNEL_TEXT(txt_error_evaluating_expression, "Error al evaluar la expresión");
    SARNEL_TEXT(txt_parameterized_products, "Productos paramétricos");
    SARNEL_TEXT(txt_simple_products, "Productos simples");
    SARNEL_TEXT(txt_new_parameter, "Parámetro nuevo");
    // Set only by this loader; the message names two causes, a drawing area that is too small or a
    // header with too many rows.
    SARNEL_TEXT(txt_drawing_area_too_small,
                "¡El área de dibujo es demasiado pequeña o el encabezado tiene demasiadas filas!");
    SARNEL_TEXT(txt_printing, "Impresión");
    // Close and the question before a picture is deleted are also slots that the Slovenian loader
    // never sets, so they stay Spanish after a switch to Slovenian.
    SARNEL_TEXT(txt_close, "Cerrar");
    SARNEL_TEXT(txt_delete_picture_question, "¿Desea eliminar la imagen?");
    // Level, Start and Stop are given as the English words. Start and Stop match the Slovenian
    // loader, but there Level is translated as Raven, so only this caption changes when switching.
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    SARNEL_TEXT(txt_number, "Número");
    SARNEL_TEXT(txt_cut, "Corte");
    SARNEL_TEXT(txt_cell, "Celda");
    SARNEL_TEXT(txt_reused, "Reutilizado");
    SARNEL_TEXT(txt_number_of_images, "Número de imágenes");
    SARNEL_TEXT(txt_as_it_is, "Tal cual");
    // Rules out one setting: the comma cannot be both the list separator and the decimal separator
    // at the same time.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "¡La coma no puede ser a la vez el separador de listas y el separador decimal!");
}
