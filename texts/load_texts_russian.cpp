/*
 * Loads the Russian wording into the program's named text slots. The body is a flat, branch-free
 * run of SARNEL_TEXT calls, and each call pairs one txt_ identifier with a fixed literal. The
 * calls are grouped by the window or feature that shows the text. The function takes no arguments
 * and returns nothing, so its only effect comes from the slots it names. The header included here
 * supplies SARNEL_TEXT and the loader declarations. Every literal relies on the file keeping the
 * encoding it is stored in, since the Cyrillic letters are not ASCII.
 */
#include "texts/language_loaders.h"

// Russian: every loaded slot except the texts the language has never carried: append to stock,
// contour, default value, new, part number, redo, rename, selection and space; centering, entities
// from all layers, overlapping cuts, distance between connected segments, paste from clipboard,
// relative, resolution, starting corner and starting direction; the texts of parameterized
// products; the warning on a too small drawing area. Those keep the text of the language
// selected before. Level, Paste, Start and Stop stay the English words.
void load_texts_russian() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Угол");
    // The four sides use adverbs of place meaning from above, from the left, from below and from
    // the right, not nouns. The Slovak loader uses matching adverbs, so a change of grammatical
    // form here should be made there too.
    SARNEL_TEXT(txt_top, "Сверху");
    SARNEL_TEXT(txt_left, "Слева");
    SARNEL_TEXT(txt_bottom, "Снизу");
    SARNEL_TEXT(txt_right, "Справа");
    // Plural noun for edge bands. The same stem reappears in txt_tolerance_edge_bands, so the two
    // stay consistent only if they are edited together.
    SARNEL_TEXT(txt_edge_bands, "Кромки");
    SARNEL_TEXT(txt_grinding, "Шлифовка");
    SARNEL_TEXT(txt_trim, "Обрезка");
    // Same word as txt_waste_2 in the grid group. Both slots show identical text in Russian, but
    // they remain separate slots that can be given different wording.
    SARNEL_TEXT(txt_waste, "Отходы");
    SARNEL_TEXT(txt_offset, "Смещение");
    // Plural of cut. The singular is the slot txt_cut near the end of the function.
    SARNEL_TEXT(txt_cuts, "Резы");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Файл");
    SARNEL_TEXT(txt_exit, "Выход");
    SARNEL_TEXT(txt_settings, "Настройки");
    SARNEL_TEXT(txt_technical, "Технические");
    // Spelled out as a two-word phrase meaning linear cutting. The Slovak loader gives only the
    // adjective for the same slot.
    SARNEL_TEXT(txt_linear, "Линейный раскрой");
    SARNEL_TEXT(txt_general, "Общие");
    // Full command phrase. txt_restore near the end holds the bare verb, and
    // txt_restore_defaults_question holds the matching warning.
    SARNEL_TEXT(txt_restore_default_settings, "Восстановить настройки по умолчанию");
    SARNEL_TEXT(txt_interface, "Интерфейс");
    SARNEL_TEXT(txt_working_folder, "Рабочая папка");
    SARNEL_TEXT(txt_two_panels, "Две панели");
    SARNEL_TEXT(txt_materials, "Материалы");
    SARNEL_TEXT(txt_project, "Проект");
    SARNEL_TEXT(txt_import, "Импорт");
    SARNEL_TEXT(txt_export_everything, "Экспортировать всё");
    SARNEL_TEXT(txt_export, "Экспорт");
    SARNEL_TEXT(txt_about, "О программе");
    SARNEL_TEXT(txt_latest_solutions, "Последние решения");
    SARNEL_TEXT(txt_help, "Справка");
    SARNEL_TEXT(txt_online_help, "Справка в Интернете");
    SARNEL_TEXT(txt_service, "Сервис");
    SARNEL_TEXT(txt_load_everything, "Загрузить всё");
    SARNEL_TEXT(txt_updates, "Обновления");
    // The two _caps slots are written wholly in capitals. txt_pieces and txt_stock hold the same
    // nouns in normal case.
    SARNEL_TEXT(txt_pieces_caps, "ДЕТАЛИ");
    SARNEL_TEXT(txt_stock_caps, "СКЛАД");
    // txt_append and txt_append_2 both read Добавить, the same verb that opens txt_add_piece. The
    // Slovak loader gives these two slots different verbs.
    SARNEL_TEXT(txt_append, "Добавить");
    SARNEL_TEXT(txt_add_piece, "Добавить деталь");
    SARNEL_TEXT(txt_delete, "Удалить");
    SARNEL_TEXT(txt_delete_selected_piece, "Удалить выбранную деталь");
    SARNEL_TEXT(txt_open, "Открыть");
    // The file hints in this group are whole sentences that end with a full stop, unlike the short
    // command captions around them.
    SARNEL_TEXT(txt_load_parts_hint, "Загрузить имеющиеся детали из файла.");
    SARNEL_TEXT(txt_load_append, "Загрузить и добавить");
    SARNEL_TEXT(txt_load_append_hint, "Загрузить файл и добавить данные к текущим деталям.");
    SARNEL_TEXT(txt_append_2, "Добавить");
    SARNEL_TEXT(txt_save, "Сохранить");
    SARNEL_TEXT(txt_save_to_file, "Сохранить в файл");
    SARNEL_TEXT(txt_save_as, "Сохранить как");
    SARNEL_TEXT(txt_save_as_hint, "Сохранить детали в файл с другим именем.");
    SARNEL_TEXT(txt_clear, "Очистить");
    // The question and the data-loss warning share one literal, so they cannot be reworded
    // separately without a second slot.
    SARNEL_TEXT(txt_new_parts_question, "Новые детали? Несохранённые данные будут потеряны!");
    // Хлысты is the stock-bar term this loader uses throughout, for example in txt_bars, txt_bar,
    // txt_utilized_bars, txt_price_per_bar and the accept hint. New stock texts should keep it.
    SARNEL_TEXT(txt_clear_inventory_hint, "Удалить все хлысты со склада.");
    SARNEL_TEXT(txt_print, "Печать");
    SARNEL_TEXT(txt_print_parts_hint, "Напечатать список деталей.");
    SARNEL_TEXT(txt_print_stock_hint, "Напечатать содержимое склада.");
    SARNEL_TEXT(txt_sticker, "Наклейки");
    SARNEL_TEXT(txt_adhesive_labels, "Самоклеящиеся этикетки");
    SARNEL_TEXT(txt_more, "Ещё");
    SARNEL_TEXT(txt_group_identical_parts, "Группировать одинаковые детали");
    SARNEL_TEXT(txt_tools, "Инструменты");
    // Speaks of bar length only. The hint txt_find_optimal_size_hint further down mentions both
    // bars and sheets.
    SARNEL_TEXT(txt_find_optimal_size, "Найти оптимальную длину хлыстов на складе");
    SARNEL_TEXT(txt_history, "История");
    SARNEL_TEXT(txt_start_search, "Начать поиск");
    SARNEL_TEXT(txt_accept, "Принять");
    SARNEL_TEXT(txt_undo_accept, "Отменить принятие");
    // The compiler joins adjacent string literals into one string. The trailing space before the
    // closing quote is what keeps the two sentences apart; without it the last word of one
    // sentence would fuse with the first word of the next.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Принять решение. Деловые остатки будут добавлены на склад. Использованные хлысты будут "
                "удалены из списка.");
    SARNEL_TEXT(txt_export_to_dxf, "Экспорт в формат DXF");
    SARNEL_TEXT(txt_tabular, "Таблица");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Данные");
    SARNEL_TEXT(txt_results, "Результаты");
    SARNEL_TEXT(txt_statistics, "Статистика");
    // Same text as txt_utilized_stock in the grid group. The two are distinct slots that happen to
    // share wording.
    SARNEL_TEXT(txt_utilized_parts, "Использованные детали");
    SARNEL_TEXT(txt_utilized_bars, "Использованные хлысты");
    // Деловые остатки (usable remnants) is also the term used in the accept hint and in
    // txt_minimal_useful_size, so the three texts read as one concept.
    SARNEL_TEXT(txt_reused_waste, "Деловые остатки");
    SARNEL_TEXT(txt_disposed_waste, "Утилизируемые отходы");
    SARNEL_TEXT(txt_statistics_per_material, "Статистика по каждому типу материала");
    // Identical to txt_other_statistics in the printing group. If the wording changes, both slots
    // need the edit.
    SARNEL_TEXT(txt_other_statistics_2, "Прочая статистика");
    SARNEL_TEXT(txt_parameter, "Параметр");
    SARNEL_TEXT(txt_value, "Значение");
    // Uses Общая for total, while txt_total_utilized_length further down uses Суммарная.
    SARNEL_TEXT(txt_total_used_length, "Общая использованная длина");
    SARNEL_TEXT(txt_number_of_pieces, "Количество деталей");
    SARNEL_TEXT(txt_size_of_used_bars, "Длина использованных хлыстов");
    SARNEL_TEXT(txt_bars, "Хлысты");
    SARNEL_TEXT(txt_running_time, "Время расчёта");
    SARNEL_TEXT(txt_length, "длина");
    SARNEL_TEXT(txt_quantity, "Количество");
    SARNEL_TEXT(txt_height, "Высота");
    SARNEL_TEXT(txt_material, "Материал");
    SARNEL_TEXT(txt_label, "Метка");
    SARNEL_TEXT(txt_customer, "Заказчик");
    SARNEL_TEXT(txt_price, "Цена");
    SARNEL_TEXT(txt_priority, "Приоритет");
    SARNEL_TEXT(txt_image, "Изображение");
    SARNEL_TEXT(txt_mass, "Масса");
    SARNEL_TEXT(txt_area, "Площадь");
    SARNEL_TEXT(txt_pieces, "Детали");
    // Rendered as row number rather than a bare index word. txt_row and txt_number hold the
    // separate nouns for row and number.
    SARNEL_TEXT(txt_index, "Номер строки");
    SARNEL_TEXT(txt_angles, "Углы");
    SARNEL_TEXT(txt_columns, "Столбцы");
    SARNEL_TEXT(txt_visible_columns, "Видимые столбцы");
    SARNEL_TEXT(txt_sizes, "Размеры");
    SARNEL_TEXT(txt_piece, "Деталь");
    SARNEL_TEXT(txt_as_text, "Как текст");
    SARNEL_TEXT(txt_additional, "Дополнительно");
    SARNEL_TEXT(txt_customer_name, "Имя заказчика");
    SARNEL_TEXT(txt_fixed_height_drawing, "Рисовать детали с фиксированной высотой.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Детали были изменены! Сохранить изменения?");
    SARNEL_TEXT(txt_delete_all_data_question, "Удалить все данные?");
    SARNEL_TEXT(txt_delete_piece_question, "Вы хотите удалить деталь?");
    SARNEL_TEXT(txt_delete_inventory_question, "Вы хотите очистить склад?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Детали были изменены. Сохранить их?");
    // Three literals joined into one string. Each piece except the last ends with a space so the
    // sentences stay separated.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Все параметры будут возвращены к значениям по умолчанию. Все ваши настройки будут потеряны. "
                "Вы уверены, что хотите это сделать?");
    SARNEL_TEXT(txt_invalid_values_removed, "Некоторые недопустимые значения удалены.");
    SARNEL_TEXT(txt_import_data, "Импорт данных");
    SARNEL_TEXT(txt_error, "Ошибка");
    SARNEL_TEXT(txt_stock, "Склад");
    SARNEL_TEXT(txt_latest_version_installed, "У вас уже установлена последняя версия!");
    SARNEL_TEXT(txt_cannot_connect, "Не удаётся подключиться к Интернету! Посетите наш сайт через браузер.");
    SARNEL_TEXT(txt_already_running,
                "Программа уже запущена. Два экземпляра программы не могут работать одновременно!");
    // Joined literal that advises replacing a comma with a point. This ties in with
    // txt_comma_is_both_separators at the end of the function.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Значение должно быть вещественным или дробным числом. Если вы хотите ввести вещественное "
                "число, попробуйте заменить запятую точкой.");
    // Inclusive bound: greater than or equal to zero, so 0 meets it. txt_value_positive in the
    // printing group states the strict bound, which 0 does not meet.
    SARNEL_TEXT(txt_value_not_negative, "Значение должно быть больше или равно нулю");
    SARNEL_TEXT(txt_invalid_number, "Недопустимое число");
    // Short form of the overflow message. txt_number_too_big holds the long form, which also
    // mentions too many decimal digits.
    SARNEL_TEXT(txt_number_too_big_short, "Слишком большое число!");
    SARNEL_TEXT(txt_enter_one_piece, "Нужно ввести хотя бы одну деталь.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Не все детали были оптимизированы. Материалы некоторых деталей не найдены на складе!");
    SARNEL_TEXT(txt_data_empty, "Данные не могут быть пустыми!");
    // States the rule in numbers: any angle other than 90 degrees needs a height above 0. By this
    // wording, 45 degrees with height 0 breaks the rule, while 90 degrees with height 0 does not.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Если углы отличаются от 90 градусов, высота должна быть больше 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Недопустимая деталь! Углы слишком малы или слишком велики, либо высота слишком мала.");
    // Joined from three literals, each of the first two ending in a space. It states that a part
    // is cut only from stock material with the same name.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Оптимизация не выполнена! Материалы в таблицах деталей и склада не совпадают! Деталь можно "
                "раскроить только из материала с тем же названием на складе. Измените названия материалов в "
                "соответствующих столбцах!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Не все детали были оптимизированы. Некоторые технические настройки невозможно выполнить!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Нельзя смешивать дробные значения с вещественными!");
    // Ends on the preposition до with no value after it, so it reads as complete only with a
    // rounding step placed after it.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Дробные значения должны быть округлены до");
    // The dash in this literal and the next is a non-ASCII character, like the Cyrillic letters,
    // and depends on the same source encoding.
    SARNEL_TEXT(txt_parameter_is_real, "Параметр оптимизации — вещественное число.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Параметр оптимизации — дробное число.");
    SARNEL_TEXT(txt_row, "Строка");
    SARNEL_TEXT(txt_extra_components_of_parts, "Дополнительные комплектующие, прикреплённые к деталям");
    SARNEL_TEXT(txt_extra_components, "Дополнительные комплектующие");
    // Worded as cut width, while the Slovak loader uses thickness for the same slot.
    SARNEL_TEXT(txt_cut_thickness, "Ширина реза");
    SARNEL_TEXT(txt_maximal_cut_length, "Максимальная длина реза");
    SARNEL_TEXT(txt_minimal_break_size, "Минимальный размер разрыва");
    SARNEL_TEXT(txt_minimal_useful_size, "Минимальный размер делового остатка");
    SARNEL_TEXT(txt_tolerance_height, "Допуск по высоте");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Допуск на кромки");
    SARNEL_TEXT(txt_waste_range, "Диапазон отходов");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Хлыст");
    // Sheet, the flat counterpart of txt_bar. txt_width is the matching second dimension.
    SARNEL_TEXT(txt_sheet, "Лист");
    SARNEL_TEXT(txt_waste_2, "Отходы");
    SARNEL_TEXT(txt_width, "Ширина");
    SARNEL_TEXT(txt_cannot_save_file, "Не удаётся сохранить файл");
    SARNEL_TEXT(txt_file_exists_replace, "Файл уже существует. Заменить его?");
    // The office suite's name stays in Latin letters inside the Russian sentence.
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office не установлен на вашем компьютере или установлена неподходящая версия!");
    // Joined literal explaining that drawing with a fixed height (txt_fixed_height_drawing) shows
    // some angles at other than true size.
    SARNEL_TEXT(txt_angles_not_true,
                "Так как включено рисование с фиксированной высотой, некоторые углы изображены не в "
                "натуральную величину!");
    // Название is the name of a thing. Names of persons use Имя (txt_customer_name,
    // txt_customer_name_hint), and so does txt_layer_name.
    SARNEL_TEXT(txt_name, "Название");
    SARNEL_TEXT(txt_rotation, "Поворот");
    SARNEL_TEXT(txt_utilization_of_parts, "Использование деталей");
    SARNEL_TEXT(txt_color, "Цвет");
    SARNEL_TEXT(txt_mirror, "Зеркально");
    SARNEL_TEXT(txt_texture, "Текстура");
    SARNEL_TEXT(txt_shape, "Форма");
    SARNEL_TEXT(txt_rotation_step, "Шаг поворота");
    SARNEL_TEXT(txt_enabled, "Включено");
    SARNEL_TEXT(txt_rotated, "Повёрнуто");
    SARNEL_TEXT(txt_total_utilized_length, "Суммарная использованная длина");
    SARNEL_TEXT(txt_utilized_stock, "Использованные хлысты");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Отмена");
    SARNEL_TEXT(txt_company_name, "Название компании");
    SARNEL_TEXT(txt_font_size, "Размер шрифта");
    SARNEL_TEXT(txt_labels, "Метки");
    SARNEL_TEXT(txt_other_statistics, "Прочая статистика");
    SARNEL_TEXT(txt_piece_size, "Размер детали");
    SARNEL_TEXT(txt_preview, "Предпросмотр");
    SARNEL_TEXT(txt_rows, "Строки");
    SARNEL_TEXT(txt_customer_name_hint, "Имя вашего заказчика");
    SARNEL_TEXT(txt_value_positive, "Значение должно быть больше нуля");
    // Two literals joined with a trailing space. Unlike txt_real_or_fraction_required, it does not
    // mention fractions and warns about a mix-up in either direction.
    SARNEL_TEXT(txt_real_number_required,
                "Значение должно быть вещественным числом. Возможно, вы использовали запятую вместо точки "
                "или наоборот. Пожалуйста, исправьте!");
    // Has no question mark, while txt_what_to_minimize in the settings group has one.
    SARNEL_TEXT(txt_what_should_i_print, "Что печатать");
    SARNEL_TEXT(txt_your_company, "Ваша компания");
    SARNEL_TEXT(txt_margins_paper, "Поля бумаги");
    SARNEL_TEXT(txt_margins_label, "Поля этикетки");
    SARNEL_TEXT(txt_current_date, "Текущая дата");
    SARNEL_TEXT(txt_export_options, "Параметры экспорта");
    SARNEL_TEXT(txt_layer_name, "Имя слоя");
    SARNEL_TEXT(txt_measurement_unit, "Единица измерения");
    SARNEL_TEXT(txt_text, "Текст");
    SARNEL_TEXT(txt_info, "Информация");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Настройки интерфейса");
    SARNEL_TEXT(txt_others, "Прочее");
    SARNEL_TEXT(txt_group_parts_when_loading, "Группировать детали при загрузке из файла");
    // Count of digits after the decimal separator. txt_number_too_big speaks of the same digits.
    SARNEL_TEXT(txt_decimal_digits, "Число знаков после десятичного разделителя");
    SARNEL_TEXT(txt_percentages, "Проценты");
    SARNEL_TEXT(txt_drawing, "Чертёж");
    SARNEL_TEXT(txt_tables, "Таблицы");
    SARNEL_TEXT(txt_address, "Адрес");
    SARNEL_TEXT(txt_city, "Город");
    // Abbreviated form of electronic mail, with a full stop inside the literal.
    SARNEL_TEXT(txt_email, "Эл. почта");
    SARNEL_TEXT(txt_phone, "Телефон");
    SARNEL_TEXT(txt_browse, "Обзор");
    SARNEL_TEXT(txt_technical_settings, "Технические настройки");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Максимальное число деталей на хлыст");
    // Both bound phrases are inclusive (greater than or equal, less than or equal). Each ends
    // without a value, so it reads as complete only with a number after it. txt_waste_range names
    // the pair together.
    SARNEL_TEXT(txt_waste_at_least, "Отход должен быть больше или равен");
    SARNEL_TEXT(txt_waste_at_most, "Отход должен быть меньше или равен");
    SARNEL_TEXT(txt_what_to_minimize, "Что минимизировать?");
    SARNEL_TEXT(txt_optimization, "Оптимизация");
    // Four captions in pairs: each optimisation strength is followed by its running time, weakest
    // with short and strong with longer.
    SARNEL_TEXT(txt_weakest_optimization, "Самая слабая оптимизация");
    SARNEL_TEXT(txt_short_running_time, "Короткое время расчёта");
    SARNEL_TEXT(txt_strong_optimization, "Сильная оптимизация");
    SARNEL_TEXT(txt_longer_running_time, "Более долгое время расчёта");
    SARNEL_TEXT(txt_precision, "Точность");
    SARNEL_TEXT(txt_price_per_bar, "Цена за хлыст");
    SARNEL_TEXT(txt_price_per_unit, "Цена за единицу");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Производитель");
    // Place and person names are kept in Latin letters inside the Cyrillic sentence and are not
    // translated.
    SARNEL_TEXT(txt_made_in, "Сделано с любовью в городе Aldenford (Westmark), откуда родом Velmora.");
    SARNEL_TEXT(txt_options, "Параметры");
    SARNEL_TEXT(txt_comment, "Комментарий");
    SARNEL_TEXT(txt_current_version, "Текущая версия");
    SARNEL_TEXT(txt_new_version, "Новая версия");
    SARNEL_TEXT(txt_download, "Скачать");
    // Unlike txt_find_optimal_size, this hint names both bars and sheets.
    SARNEL_TEXT(txt_find_optimal_size_hint, "Найти оптимальный размер хлыстов и листов.");
    SARNEL_TEXT(txt_min, "Мин");
    SARNEL_TEXT(txt_max, "Макс");
    SARNEL_TEXT(txt_step, "Шаг");
    SARNEL_TEXT(txt_append_selected_size, "Добавить выбранную длину на склад");
    SARNEL_TEXT(txt_incorrect_value, "Неверное значение");
    SARNEL_TEXT(txt_number_too_big,
                "Число слишком большое или содержит слишком много знаков после десятичного разделителя!");
    // Ties the limit to a single material: it is the count of parts in one material that exceeds
    // it, not the total over all materials.
    SARNEL_TEXT(
        txt_job_too_large,
        "Задание слишком велико: у одного материала больше деталей, чем можно оптимизировать за один раз.");
    SARNEL_TEXT(txt_restore, "Восстановить");
    // The bracketed letters stand for year/month/day-hour:minute:second in that order. They should
    // match the order in which the stamp is written.
    SARNEL_TEXT(txt_creation_date, "Дата создания (Г/М/Д-Ч:М:С)");
    SARNEL_TEXT(txt_materials_types, "Типы материалов");
    SARNEL_TEXT(txt_duplicated_values, "Повторяющиеся значения");
    // Starts in lower case and has no subject, so it reads as complete only after a name placed
    // before it.
    SARNEL_TEXT(txt_cannot_be_empty, "не может быть пустым!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Эту операцию нельзя отменить.");
    SARNEL_TEXT(txt_error_loading_file, "Ошибка загрузки файла.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "Повторить последнюю операцию");
    SARNEL_TEXT(txt_paste, "Paste");
    // Same word as txt_print, so the print command and this slot read alike in Russian.
    SARNEL_TEXT(txt_printing, "Печать");
    SARNEL_TEXT(txt_close, "Закрыть");
    // Uses изображение, like txt_image and txt_number_of_images, so one word covers picture
    // throughout.
    SARNEL_TEXT(txt_delete_picture_question, "Вы хотите удалить изображение?");
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    // Bare nouns for number, cut and cell. txt_cut is the singular of txt_cuts.
    SARNEL_TEXT(txt_number, "Номер");
    SARNEL_TEXT(txt_cut, "Рез");
    SARNEL_TEXT(txt_cell, "Ячейка");
    SARNEL_TEXT(txt_reused, "Повторно использовано");
    SARNEL_TEXT(txt_number_of_images, "Количество изображений");
    SARNEL_TEXT(txt_as_it_is, "Как есть");
    // A single literal on a continuation line. It states that a comma cannot be both the list
    // separator and the decimal separator.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Запятая не может одновременно быть разделителем списка и десятичным разделителем!");
}
