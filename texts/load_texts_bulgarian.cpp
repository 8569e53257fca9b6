/*
 * Fills the same text slots with Bulgarian strings, one SARNEL_TEXT call per slot, in the same
 * groups and order as the Arabic loader. Nothing is read, computed or checked; the only effect is
 * what the macro does with each slot and literal pair. Long texts are split into adjacent literals
 * that the compiler joins, so a space at the end of a piece is the only word break at its seam.
 * Parts are детайли and stock pieces are парчета, and each text's spelling and case are
 * independent of its Arabic twin.
 */
#include "texts/language_loaders.h"

// Bulgarian: every loaded slot except the three texts the language has never carried
// (append to stock, contour, selection); those keep the text of the language selected before.
void load_texts_bulgarian() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Ъгъл");
    // The four side names are given in adverb form rather than as adjectives.
    SARNEL_TEXT(txt_top, "Горе");
    SARNEL_TEXT(txt_left, "Ляво");
    SARNEL_TEXT(txt_bottom, "Долу");
    SARNEL_TEXT(txt_right, "Дясно");
    // The same noun returns in txt_tolerance_edge_bands with the definite article, as кантовете.
    SARNEL_TEXT(txt_edge_bands, "Кантове");
    SARNEL_TEXT(txt_grinding, "Шлайфане");
    SARNEL_TEXT(txt_trim, "Обрязване");
    SARNEL_TEXT(txt_waste, "Отпадък");
    SARNEL_TEXT(txt_offset, "Отместване");
    // Plural noun; txt_cut near the end uses the verbal noun Рязане instead.
    SARNEL_TEXT(txt_cuts, "Разрези");
    SARNEL_TEXT(txt_relative, "Относително");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Файл");
    SARNEL_TEXT(txt_exit, "Изход");
    SARNEL_TEXT(txt_settings, "Настройки");
    SARNEL_TEXT(txt_technical, "Технически");
    SARNEL_TEXT(txt_linear, "Линейни");
    SARNEL_TEXT(txt_general, "Общи");
    // Imperative menu label; the matching confirmation text is the separate slot
    // txt_restore_defaults_question.
    SARNEL_TEXT(txt_restore_default_settings, "Възстанови настройките по подразбиране");
    SARNEL_TEXT(txt_interface, "Интерфейс");
    SARNEL_TEXT(txt_working_folder, "Работна папка");
    SARNEL_TEXT(txt_two_panels, "Два панела");
    SARNEL_TEXT(txt_materials, "Материали");
    SARNEL_TEXT(txt_project, "Проект");
    SARNEL_TEXT(txt_import, "Импорт");
    SARNEL_TEXT(txt_export_everything, "Експортирай всичко");
    SARNEL_TEXT(txt_export, "Експорт");
    SARNEL_TEXT(txt_about, "Относно");
    SARNEL_TEXT(txt_latest_solutions, "Последни решения");
    SARNEL_TEXT(txt_help, "Помощ");
    SARNEL_TEXT(txt_online_help, "Онлайн помощ");
    SARNEL_TEXT(txt_service, "Сервиз");
    SARNEL_TEXT(txt_load_everything, "Зареди всичко");
    SARNEL_TEXT(txt_updates, "Актуализации");
    // The _caps slots are written in capital letters, whereas txt_pieces and txt_stock hold the
    // same words in normal case.
    SARNEL_TEXT(txt_pieces_caps, "ДЕТАЙЛИ");
    SARNEL_TEXT(txt_stock_caps, "НАЛИЧНОСТ");
    // Imperative Добави, while txt_append_2 below holds the verbal noun Добавяне; the Arabic
    // loader gives both slots one word.
    SARNEL_TEXT(txt_append, "Добави");
    // Items in the parts list are детайл and детайли throughout this loader.
    SARNEL_TEXT(txt_add_piece, "Добави детайл");
    SARNEL_TEXT(txt_delete, "Изтрий");
    SARNEL_TEXT(txt_delete_selected_piece, "Изтрий избрания детайл");
    SARNEL_TEXT(txt_open, "Отвори");
    SARNEL_TEXT(txt_load_parts_hint, "Зареди съществуващи детайли от файл.");
    SARNEL_TEXT(txt_load_append, "Зареди и добави");
    SARNEL_TEXT(txt_load_append_hint, "Зареди файл и добави данните към текущите детайли.");
    SARNEL_TEXT(txt_append_2, "Добавяне");
    SARNEL_TEXT(txt_save, "Запиши");
    SARNEL_TEXT(txt_save_to_file, "Запиши във файл");
    SARNEL_TEXT(txt_save_as, "Запиши като");
    SARNEL_TEXT(txt_save_as_hint, "Запиши детайлите във файл с друго име.");
    SARNEL_TEXT(txt_clear, "Изчисти");
    SARNEL_TEXT(txt_new_parts_question, "Нови детайли? Незаписаните данни ще бъдат загубени!");
    // Items in stock are парчета rather than детайли, as in txt_find_optimal_size and the accept
    // hint.
    SARNEL_TEXT(txt_clear_inventory_hint, "Премахни всички парчета от наличността.");
    SARNEL_TEXT(txt_print, "Печат");
    SARNEL_TEXT(txt_print_parts_hint, "Отпечатай съдържанието на детайлите.");
    SARNEL_TEXT(txt_print_stock_hint, "Отпечатай съдържанието на наличността.");
    SARNEL_TEXT(txt_sticker, "Стикер");
    SARNEL_TEXT(txt_adhesive_labels, "Самозалепващи етикети");
    SARNEL_TEXT(txt_more, "Още");
    SARNEL_TEXT(txt_group_identical_parts, "Групирай еднаквите детайли");
    SARNEL_TEXT(txt_tools, "Инструменти");
    SARNEL_TEXT(txt_find_optimal_size, "Намери оптималния размер на парчетата от наличността");
    SARNEL_TEXT(txt_history, "История");
    SARNEL_TEXT(txt_start_search, "Започни търсенето");
    SARNEL_TEXT(txt_accept, "Приеми");
    SARNEL_TEXT(txt_undo_accept, "Отмени приемането");
    // Joined from two literals; the trailing space after ще keeps it apart from бъдат.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Приеми решението. Остатъците ще бъдат добавени към наличността. Използваните парчета ще "
                "бъдат премахнати от списъка.");
    SARNEL_TEXT(txt_export_to_dxf, "Експорт във формат DXF");
    // The noun Таблица, where the Arabic loader uses an adjective for the same slot.
    SARNEL_TEXT(txt_tabular, "Таблица");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Данни");
    SARNEL_TEXT(txt_results, "Резултати");
    SARNEL_TEXT(txt_statistics, "Статистика");
    SARNEL_TEXT(txt_utilized_parts, "Използвани детайли");
    // Bars are прът and пръти here, in txt_bars, in txt_bar and in the per-bar settings; sheets
    // are плоскост.
    SARNEL_TEXT(txt_utilized_bars, "Използвани пръти");
    SARNEL_TEXT(txt_reused_waste, "Повторно използван отпадък");
    SARNEL_TEXT(txt_disposed_waste, "Изхвърлен отпадък");
    SARNEL_TEXT(txt_statistics_per_material, "Статистика за всеки вид материал");
    // Identical to txt_other_statistics in the printing group; the two slots stay independent.
    SARNEL_TEXT(txt_other_statistics_2, "Друга статистика");
    SARNEL_TEXT(txt_parameter, "Параметър");
    SARNEL_TEXT(txt_value, "Стойност");
    // Използвана (used) here, against оползотворена (utilized) in txt_total_utilized_length, so
    // the two lengths read differently.
    SARNEL_TEXT(txt_total_used_length, "Обща използвана дължина");
    SARNEL_TEXT(txt_number_of_pieces, "Брой детайли");
    SARNEL_TEXT(txt_size_of_used_bars, "Размер на използваните пръти");
    SARNEL_TEXT(txt_bars, "Пръти");
    SARNEL_TEXT(txt_running_time, "Време за изпълнение");
    SARNEL_TEXT(txt_length, "Дължина");
    SARNEL_TEXT(txt_quantity, "Количество");
    SARNEL_TEXT(txt_height, "Височина");
    SARNEL_TEXT(txt_material, "Материал");
    SARNEL_TEXT(txt_label, "Етикет");
    SARNEL_TEXT(txt_customer, "Клиент");
    SARNEL_TEXT(txt_price, "Цена");
    SARNEL_TEXT(txt_priority, "Приоритет");
    SARNEL_TEXT(txt_image, "Изображение");
    SARNEL_TEXT(txt_mass, "Маса");
    SARNEL_TEXT(txt_area, "Площ");
    // Same word as txt_pieces_caps, in normal case.
    SARNEL_TEXT(txt_pieces, "Детайли");
    SARNEL_TEXT(txt_index, "Индекс");
    SARNEL_TEXT(txt_angles, "Ъгли");
    SARNEL_TEXT(txt_columns, "Колони");
    SARNEL_TEXT(txt_visible_columns, "Видими колони");
    SARNEL_TEXT(txt_sizes, "Размери");
    SARNEL_TEXT(txt_piece, "Детайл");
    SARNEL_TEXT(txt_as_text, "Като текст");
    SARNEL_TEXT(txt_additional, "Допълнително");
    SARNEL_TEXT(txt_customer_name, "Име на клиента");
    // Full sentence; txt_angles_not_true describes what this fixed-height drawing does to angles.
    SARNEL_TEXT(txt_fixed_height_drawing, "Чертай детайлите с фиксирана височина.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Детайлите са променени! Искате ли да запишете промените?");
    SARNEL_TEXT(txt_delete_all_data_question, "Да се изтрият ли всички данни?");
    SARNEL_TEXT(txt_delete_piece_question, "Искате ли да изтриете детайла?");
    SARNEL_TEXT(txt_delete_inventory_question, "Искате ли да изтриете наличността?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Детайлите са променени. Искате ли да ги запишете?");
    // Joined from two literals; the space after Всичките ви separates it from настройки.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Това ще възстанови всички параметри до стойностите им по подразбиране. Всичките ви "
                "настройки ще бъдат загубени. Сигурни ли сте, че искате да го направите?");
    SARNEL_TEXT(txt_invalid_values_removed, "Някои невалидни стойности бяха премахнати.");
    SARNEL_TEXT(txt_import_data, "Импортиране на данните");
    SARNEL_TEXT(txt_error, "Грешка");
    SARNEL_TEXT(txt_stock, "Наличност");
    SARNEL_TEXT(txt_latest_version_installed, "Вече имате инсталирана най-новата версия!");
    SARNEL_TEXT(txt_cannot_connect, "Няма връзка с интернет! Моля, посетете нашия уебсайт от браузър.");
    SARNEL_TEXT(txt_already_running,
                "Програмата вече работи. Две копия на програмата не могат да работят едновременно!");
    // Allows a real number or a fraction, unlike txt_real_number_required; the space after ако
    // marks the seam between the literals.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Стойността трябва да е реално число или дроб. Опитайте да замените запетаята с точка, ако "
                "искате да въведете реално число.");
    // By its wording, 0 is allowed here but not under txt_value_positive.
    SARNEL_TEXT(txt_value_not_negative, "Стойността трябва да е по-голяма или равна на нула");
    SARNEL_TEXT(txt_invalid_number, "Невалидно число");
    // Short form of txt_number_too_big, which adds the case of too many decimal digits.
    SARNEL_TEXT(txt_number_too_big_short, "Числото е твърде голямо!");
    SARNEL_TEXT(txt_enter_one_piece, "Трябва да въведете поне един детайл.");
    // One of three incomplete-optimization texts: missing stock materials here, no match at all in
    // txt_materials_do_not_match, and unmet technical settings in txt_settings_not_satisfied.
    // Split after в with a trailing space.
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Не всички детайли бяха оптимизирани. Някои материали на детайлите не се намират в "
                "наличността!");
    SARNEL_TEXT(txt_data_empty, "Данните не могат да бъдат празни!");
    SARNEL_TEXT(txt_height_required_for_angles,
                "Ако ъглите са различни от 90 градуса, височината трябва да е по-голяма от 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Невалиден детайл! Ъглите са твърде малки или твърде големи, или височината е твърде малка.");
    // Three literals; the first two end in spaces after не and Променете, giving the word breaks
    // at both seams.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Оптимизацията не беше извършена! Материалите в таблиците на детайлите и наличността не "
                "съвпадат! Детайл може да се реже само от материал със същото име в наличността. Променете "
                "имената на материалите в съответните колони!");
    // Split after бъдат with a trailing space.
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Не всички детайли бяха оптимизирани. Някои технически настройки не могат да бъдат "
                "изпълнени!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Не можете да смесвате дробни стойности с реални стойности!");
    // Stops where a rounding value would follow, with no trailing space or punctuation.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Дробните стойности трябва да се закръглят до");
    // Pairs with the next slot; the texts differ only in реално versus дробно.
    SARNEL_TEXT(txt_parameter_is_real, "Параметър на оптимизацията е реално число.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Параметър на оптимизацията е дробно число.");
    SARNEL_TEXT(txt_row, "Ред");
    SARNEL_TEXT(txt_extra_components_of_parts, "Допълнителни компоненти към детайлите");
    SARNEL_TEXT(txt_extra_components, "Допълнителни компоненти");
    // Technical parameter names from here to txt_waste_range are noun phrases with no closing
    // punctuation.
    SARNEL_TEXT(txt_cut_thickness, "Дебелина на реза");
    SARNEL_TEXT(txt_maximal_cut_length, "Максимална дължина на реза");
    SARNEL_TEXT(txt_minimal_break_size, "Минимален размер на прекъсване");
    SARNEL_TEXT(txt_minimal_useful_size, "Минимален полезен размер");
    SARNEL_TEXT(txt_tolerance_height, "Толеранс за височината");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Толеранс за кантовете");
    SARNEL_TEXT(txt_waste_range, "Граници на отпадъка");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Прът");
    SARNEL_TEXT(txt_sheet, "Плоскост");
    // Same text as txt_waste, but a separate slot all the same.
    SARNEL_TEXT(txt_waste_2, "Отпадък");
    SARNEL_TEXT(txt_width, "Ширина");
    SARNEL_TEXT(txt_cannot_save_file, "Файлът не може да бъде записан");
    SARNEL_TEXT(txt_file_exists_replace, "Файлът вече съществува. Искате ли да го замените?");
    // A single literal on a continuation line; the product name stays in Latin letters.
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office не е инсталиран на компютъра ви или е инсталирана неподходяща версия!");
    // Split after истинските with a trailing space.
    SARNEL_TEXT(txt_angles_not_true,
                "Тъй като е наложено чертане с фиксирана височина, някои ъгли не са начертани с истинските "
                "си стойности!");
    SARNEL_TEXT(txt_name, "Име");
    SARNEL_TEXT(txt_rotation, "Завъртане");
    SARNEL_TEXT(txt_utilization_of_parts, "Оползотворяване на детайлите");
    SARNEL_TEXT(txt_color, "Цвят");
    SARNEL_TEXT(txt_mirror, "Огледално");
    SARNEL_TEXT(txt_texture, "Текстура");
    SARNEL_TEXT(txt_shape, "Форма");
    SARNEL_TEXT(txt_rotation_step, "Стъпка на завъртане");
    SARNEL_TEXT(txt_enabled, "Активен");
    // The past participle Завъртян, against the noun Завъртане in txt_rotation.
    SARNEL_TEXT(txt_rotated, "Завъртян");
    SARNEL_TEXT(txt_total_utilized_length, "Обща оползотворена дължина");
    SARNEL_TEXT(txt_utilized_stock, "Оползотворена наличност");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Отказ");
    SARNEL_TEXT(txt_company_name, "Име на фирмата");
    SARNEL_TEXT(txt_font_size, "Размер на шрифта");
    SARNEL_TEXT(txt_labels, "Етикети");
    SARNEL_TEXT(txt_other_statistics, "Друга статистика");
    SARNEL_TEXT(txt_piece_size, "Размер на детайла");
    SARNEL_TEXT(txt_preview, "Предварителен преглед");
    SARNEL_TEXT(txt_rows, "Редове");
    // Possessive form of txt_customer_name, meaning your customer's name.
    SARNEL_TEXT(txt_customer_name_hint, "Името на вашия клиент");
    // Strictly above zero; this is the stricter partner of txt_value_not_negative.
    SARNEL_TEXT(txt_value_positive, "Стойността трябва да е по-голяма от нула");
    // Split after или with a trailing space; the second piece starts with обратно.
    SARNEL_TEXT(txt_real_number_required,
                "Стойността трябва да е реално число. Може би сте използвали запетая вместо точка или "
                "обратно. Моля, поправете я!");
    // No question mark, unlike txt_what_to_minimize, which ends with one.
    SARNEL_TEXT(txt_what_should_i_print, "Какво да се отпечата");
    SARNEL_TEXT(txt_your_company, "Вашата фирма");
    // Paper and label margins share Полета and differ only in the noun after it.
    SARNEL_TEXT(txt_margins_paper, "Полета на хартията");
    SARNEL_TEXT(txt_margins_label, "Полета на етикета");
    SARNEL_TEXT(txt_current_date, "Текуща дата");
    SARNEL_TEXT(txt_export_options, "Опции за експорт");
    SARNEL_TEXT(txt_layer_name, "Име на слоя");
    SARNEL_TEXT(txt_measurement_unit, "Мерна единица");
    SARNEL_TEXT(txt_text, "Текст");
    // Abbreviated to Инфо, where the Arabic loader uses the full word.
    SARNEL_TEXT(txt_info, "Инфо");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Настройки на интерфейса");
    SARNEL_TEXT(txt_others, "Други");
    SARNEL_TEXT(txt_group_parts_when_loading, "Групирай детайлите при зареждане от файл");
    // Digits after the decimal sign; the separator conflict itself is worded in
    // txt_comma_is_both_separators at the end.
    SARNEL_TEXT(txt_decimal_digits, "Брой цифри след десетичния знак");
    SARNEL_TEXT(txt_percentages, "Проценти");
    SARNEL_TEXT(txt_drawing, "Чертеж");
    SARNEL_TEXT(txt_tables, "Таблици");
    SARNEL_TEXT(txt_address, "Адрес");
    SARNEL_TEXT(txt_city, "Град");
    SARNEL_TEXT(txt_email, "Имейл");
    SARNEL_TEXT(txt_phone, "Телефон");
    SARNEL_TEXT(txt_browse, "Преглед");
    SARNEL_TEXT(txt_technical_settings, "Технически настройки");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Максимален брой детайли в един прът");
    // Like the next slot, ends at равен на with no value or trailing space.
    SARNEL_TEXT(txt_waste_at_least, "Отпадъкът трябва да е по-голям или равен на");
    SARNEL_TEXT(txt_waste_at_most, "Отпадъкът трябва да е по-малък или равен на");
    SARNEL_TEXT(txt_what_to_minimize, "Какво да се минимизира?");
    SARNEL_TEXT(txt_optimization, "Оптимизация");
    // Two pairs follow: weakest optimization with short running time, and strong optimization with
    // longer running time.
    SARNEL_TEXT(txt_weakest_optimization, "Най-слаба оптимизация");
    SARNEL_TEXT(txt_short_running_time, "Кратко време за изпълнение");
    SARNEL_TEXT(txt_strong_optimization, "Силна оптимизация");
    SARNEL_TEXT(txt_longer_running_time, "По-дълго време за изпълнение");
    SARNEL_TEXT(txt_precision, "Точност");
    // Both price texts use Цена за followed by the unit.
    SARNEL_TEXT(txt_price_per_bar, "Цена за прът");
    SARNEL_TEXT(txt_price_per_unit, "Цена за единица");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Производител");
    // Place and person names stay in Latin script, as in the Arabic loader.
    SARNEL_TEXT(txt_made_in, "Създадено с любов в родния град на Velmora, Aldenford, Westmark.");
    SARNEL_TEXT(txt_options, "Опции");
    SARNEL_TEXT(txt_comment, "Коментар");
    SARNEL_TEXT(txt_current_version, "Текуща версия");
    SARNEL_TEXT(txt_new_version, "Нова версия");
    SARNEL_TEXT(txt_download, "Изтегли");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Намери оптималния размер за пръти и плоскости.");
    // Мин and Макс are abbreviations, while Стъпка is the full word.
    SARNEL_TEXT(txt_min, "Мин");
    SARNEL_TEXT(txt_max, "Макс");
    SARNEL_TEXT(txt_step, "Стъпка");
    SARNEL_TEXT(txt_append_selected_size, "Добави избрания размер към наличността");
    SARNEL_TEXT(txt_incorrect_value, "Неправилна стойност");
    // Long form of txt_number_too_big_short, adding the case of too many decimal digits; one
    // literal on its own line.
    SARNEL_TEXT(txt_number_too_big,
                "Числото е твърде голямо или има твърде много цифри след десетичния знак!");
    // Split after се with a trailing space.
    SARNEL_TEXT(txt_job_too_large,
                "Задачата е твърде голяма: един материал има повече детайли, отколкото могат да се "
                "оптимизират наведнъж.");
    SARNEL_TEXT(txt_restore, "Възстанови");
    // The pattern Г/М/Д-Ч:М:С uses М twice, first for month and then for minutes; only its
    // position in the year/month/day-hour:minute:second order tells the two apart.
    SARNEL_TEXT(txt_creation_date, "Дата на създаване (Г/М/Д-Ч:М:С)");
    SARNEL_TEXT(txt_materials_types, "Видове материали");
    SARNEL_TEXT(txt_duplicated_values, "Повтарящи се стойности");
    // Begins in lower case, unlike the texts around it, and ends with an exclamation mark.
    SARNEL_TEXT(txt_cannot_be_empty, "не може да бъде празно!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Тази операция не може да бъде отменена.");
    SARNEL_TEXT(txt_error_loading_file, "Грешка при зареждане на файла.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Стойност по подразбиране");
    SARNEL_TEXT(txt_new, "Нов");
    SARNEL_TEXT(txt_part_number, "Номер на детайла");
    SARNEL_TEXT(txt_redo, "Повтори");
    SARNEL_TEXT(txt_redo_last_operation, "Повтори последната операция");
    SARNEL_TEXT(txt_rename, "Преименувай");
    SARNEL_TEXT(txt_space, "Разстояние");
    SARNEL_TEXT(txt_centering, "Центриране");
    SARNEL_TEXT(txt_entities_from_all_layers, "Вземи предвид обектите от всички слоеве");
    SARNEL_TEXT(txt_cuts_may_overlap, "Разрезите може да се застъпват");
    // Writes the count as the digit 2, where the Arabic loader uses a dual noun form.
    SARNEL_TEXT(txt_max_distance_connected_segments, "Максимално разстояние между 2 свързани сегмента");
    SARNEL_TEXT(txt_paste_from_clipboard, "Постави от клипборда");
    SARNEL_TEXT(txt_paste, "Постави");
    SARNEL_TEXT(txt_resolution, "Разделителна способност");
    SARNEL_TEXT(txt_starting_corner, "Начален ъгъл");
    SARNEL_TEXT(txt_starting_direction, "Начална посока");
    SARNEL_TEXT(txt_parameters, "Параметри");
    SARNEL_TEXT(txt_enter_parameter_name, "Въведете името на параметъра");
    SARNEL_TEXT(txt_defined_product, "Дефиниран продукт");
    SARNEL_TEXT(txt_computed_product, "Изчислен продукт");
    SARNEL_TEXT(txt_parameter_already_defined, "Параметърът вече е дефиниран!");
    SARNEL_TEXT(txt_error_parsing_expression, "Грешка при разбора на израза");
    SARNEL_TEXT(txt_error_evaluating_expression, "Грешка при изчисляването на израза");
    SARNEL_TEXT(txt_parameterized_products, "Параметрични продукти");
    SARNEL_TEXT(txt_simple_products, "Прости продукти");
    SARNEL_TEXT(txt_new_parameter, "Нов параметър");
    // One literal on a continuation line.
    SARNEL_TEXT(txt_drawing_area_too_small,
                "Областта за чертане е твърде малка или заглавната част съдържа твърде много редове!");
    SARNEL_TEXT(txt_printing, "Отпечатване");
    SARNEL_TEXT(txt_close, "Затвори");
    // Картината (the picture) here, while txt_image uses Изображение.
    SARNEL_TEXT(txt_delete_picture_question, "Искате ли да изтриете картината?");
    SARNEL_TEXT(txt_level, "Ниво");
    SARNEL_TEXT(txt_start, "Старт");
    SARNEL_TEXT(txt_stop, "Стоп");
    SARNEL_TEXT(txt_number, "Номер");
    // Verbal noun for a single cut, distinct from the plural Разрези in txt_cuts.
    SARNEL_TEXT(txt_cut, "Рязане");
    SARNEL_TEXT(txt_cell, "Клетка");
    SARNEL_TEXT(txt_reused, "Повторно използван");
    SARNEL_TEXT(txt_number_of_images, "Брой изображения");
    SARNEL_TEXT(txt_as_it_is, "Както е");
    // Last slot; it states that the comma cannot be both list separator and decimal sign, which
    // relates to the same decimal sign as txt_decimal_digits.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Запетаята не може едновременно да бъде разделител на списъка и десетичен знак!");
}
