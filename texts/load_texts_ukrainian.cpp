/*
 * Fills the program's text slots with Ukrainian wording, one SARNEL_TEXT call per slot, grouped
 * under headings by the window or use that reads the texts. The function takes nothing, returns
 * nothing and has no branches, so the pairs of slot name and literal below are its whole
 * behaviour. Its groups and slot names follow load_texts_turkish, so a slot added to one loader
 * can be placed at the same spot in the other. This include is the file's only one, so SARNEL_TEXT
 * and every slot name reach the file through it.
 */
#include "texts/language_loaders.h"

// Ukrainian: every loaded slot except the texts the language has never carried: append to stock,
// contour, default value, new, part number, redo, rename, selection and space; centering, entities
// from all layers, overlapping cuts, distance between connected segments, paste from clipboard,
// relative, resolution, starting corner and starting direction; the texts of parameterized
// products; the warning on a too small drawing area. Those keep the text of the language
// selected before. Level, Paste, Start and Stop stay the English words.
void load_texts_ukrainian() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Кут");
    // The four sides are adverbs of place, from above, from the left, from below and from the
    // right, each in its own slot.
    SARNEL_TEXT(txt_top, "Зверху");
    SARNEL_TEXT(txt_left, "Зліва");
    SARNEL_TEXT(txt_bottom, "Знизу");
    SARNEL_TEXT(txt_right, "Справа");
    // Кромки is plural here; the tolerance slot txt_tolerance_edge_bands repeats the word on its
    // own, so rewording one leaves the other unchanged.
    SARNEL_TEXT(txt_edge_bands, "Кромки");
    SARNEL_TEXT(txt_grinding, "Шліфування");
    SARNEL_TEXT(txt_trim, "Обрізка");
    // txt_waste and txt_waste_2 both read Відходи but are distinct slots, so keeping them equal
    // means editing both.
    SARNEL_TEXT(txt_waste, "Відходи");
    SARNEL_TEXT(txt_offset, "Зміщення");
    SARNEL_TEXT(txt_cuts, "Різи");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Файл");
    SARNEL_TEXT(txt_exit, "Вихід");
    SARNEL_TEXT(txt_settings, "Налаштування");
    SARNEL_TEXT(txt_technical, "Технічні");
    // Two words, linear cutting, where other loaders may use one; the slot has no length limit
    // visible here.
    SARNEL_TEXT(txt_linear, "Лінійний розкрій");
    SARNEL_TEXT(txt_general, "Загальні");
    SARNEL_TEXT(txt_restore_default_settings, "Відновити налаштування за замовчуванням");
    SARNEL_TEXT(txt_interface, "Інтерфейс");
    SARNEL_TEXT(txt_working_folder, "Робоча папка");
    SARNEL_TEXT(txt_two_panels, "Дві панелі");
    SARNEL_TEXT(txt_materials, "Матеріали");
    // Проєкт is spelled with є, a non-ASCII letter like every Cyrillic one in this file, so the
    // file's encoding decides the bytes the compiler stores for these literals.
    SARNEL_TEXT(txt_project, "Проєкт");
    SARNEL_TEXT(txt_import, "Імпорт");
    SARNEL_TEXT(txt_export_everything, "Експортувати все");
    SARNEL_TEXT(txt_export, "Експорт");
    SARNEL_TEXT(txt_about, "Про програму");
    SARNEL_TEXT(txt_latest_solutions, "Останні рішення");
    SARNEL_TEXT(txt_help, "Довідка");
    SARNEL_TEXT(txt_online_help, "Довідка в Інтернеті");
    SARNEL_TEXT(txt_service, "Сервіс");
    SARNEL_TEXT(txt_load_everything, "Завантажити все");
    SARNEL_TEXT(txt_updates, "Оновлення");
    // txt_pieces_caps and txt_stock_caps are in capitals; their mixed-case counterparts are
    // txt_pieces, Деталі, and txt_stock, Склад.
    SARNEL_TEXT(txt_pieces_caps, "ДЕТАЛІ");
    SARNEL_TEXT(txt_stock_caps, "СКЛАД");
    // txt_append and txt_append_2 both read Додати; as separate slots they can later diverge
    // without touching each other.
    SARNEL_TEXT(txt_append, "Додати");
    SARNEL_TEXT(txt_add_piece, "Додати деталь");
    SARNEL_TEXT(txt_delete, "Видалити");
    SARNEL_TEXT(txt_delete_selected_piece, "Видалити вибрану деталь");
    SARNEL_TEXT(txt_open, "Відкрити");
    // Hint slots such as this one and txt_load_append_hint are full sentences ending in a full
    // stop, unlike the captions around them.
    SARNEL_TEXT(txt_load_parts_hint, "Завантажити наявні деталі з файлу.");
    SARNEL_TEXT(txt_load_append, "Завантажити й додати");
    SARNEL_TEXT(txt_load_append_hint, "Завантажити файл і додати дані до поточних деталей.");
    SARNEL_TEXT(txt_append_2, "Додати");
    SARNEL_TEXT(txt_save, "Зберегти");
    SARNEL_TEXT(txt_save_to_file, "Зберегти у файл");
    SARNEL_TEXT(txt_save_as, "Зберегти як");
    SARNEL_TEXT(txt_save_as_hint, "Зберегти деталі у файл з іншою назвою.");
    SARNEL_TEXT(txt_clear, "Очистити");
    SARNEL_TEXT(txt_new_parts_question, "Нові деталі? Незбережені дані буде втрачено!");
    // Speaks of removing all bars, хлисти, from stock, the word this loader uses for stock bars
    // throughout.
    SARNEL_TEXT(txt_clear_inventory_hint, "Видалити всі хлисти зі складу.");
    SARNEL_TEXT(txt_print, "Друк");
    SARNEL_TEXT(txt_print_parts_hint, "Надрукувати список деталей.");
    SARNEL_TEXT(txt_print_stock_hint, "Надрукувати вміст складу.");
    SARNEL_TEXT(txt_sticker, "Наліпки");
    SARNEL_TEXT(txt_adhesive_labels, "Самоклейні етикетки");
    SARNEL_TEXT(txt_more, "Ще");
    SARNEL_TEXT(txt_group_identical_parts, "Групувати однакові деталі");
    SARNEL_TEXT(txt_tools, "Інструменти");
    SARNEL_TEXT(txt_find_optimal_size, "Знайти оптимальну довжину хлистів на складі");
    SARNEL_TEXT(txt_history, "Історія");
    SARNEL_TEXT(txt_start_search, "Почати пошук");
    SARNEL_TEXT(txt_accept, "Прийняти");
    SARNEL_TEXT(txt_undo_accept, "Скасувати прийняття");
    // Three sentences: accept the solution, reusable leftovers, Ділові залишки, go to stock, used
    // bars leave the list. The same term for leftovers returns in txt_reused_waste.
    SARNEL_TEXT(
        txt_accept_solution_hint,
        "Прийняти рішення. Ділові залишки буде додано на склад. Використані хлисти буде видалено зі списку.");
    // DXF keeps the format's own name inside the Ukrainian phrase.
    SARNEL_TEXT(txt_export_to_dxf, "Експорт у формат DXF");
    SARNEL_TEXT(txt_tabular, "Таблиця");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Дані");
    SARNEL_TEXT(txt_results, "Результати");
    SARNEL_TEXT(txt_statistics, "Статистика");
    SARNEL_TEXT(txt_utilized_parts, "Використані деталі");
    // txt_utilized_bars and txt_utilized_stock both read Використані хлисти and are separate
    // slots, edited one by one.
    SARNEL_TEXT(txt_utilized_bars, "Використані хлисти");
    SARNEL_TEXT(txt_reused_waste, "Ділові залишки");
    SARNEL_TEXT(txt_disposed_waste, "Утилізовані відходи");
    SARNEL_TEXT(txt_statistics_per_material, "Статистика за кожним типом матеріалу");
    SARNEL_TEXT(txt_other_statistics_2, "Інша статистика");
    SARNEL_TEXT(txt_parameter, "Параметр");
    SARNEL_TEXT(txt_value, "Значення");
    SARNEL_TEXT(txt_total_used_length, "Загальна використана довжина");
    SARNEL_TEXT(txt_number_of_pieces, "Кількість деталей");
    SARNEL_TEXT(txt_size_of_used_bars, "Довжина використаних хлистів");
    SARNEL_TEXT(txt_bars, "Хлисти");
    // The same words, час розрахунку, return inside txt_short_running_time and
    // txt_longer_running_time in the settings group.
    SARNEL_TEXT(txt_running_time, "Час розрахунку");
    SARNEL_TEXT(txt_length, "Довжина");
    // Кількість also begins txt_number_of_pieces, Кількість деталей; the two slots stay separate.
    SARNEL_TEXT(txt_quantity, "Кількість");
    SARNEL_TEXT(txt_height, "Висота");
    SARNEL_TEXT(txt_material, "Матеріал");
    SARNEL_TEXT(txt_label, "Мітка");
    SARNEL_TEXT(txt_customer, "Замовник");
    SARNEL_TEXT(txt_price, "Ціна");
    SARNEL_TEXT(txt_priority, "Пріоритет");
    SARNEL_TEXT(txt_image, "Зображення");
    SARNEL_TEXT(txt_mass, "Маса");
    SARNEL_TEXT(txt_area, "Площа");
    SARNEL_TEXT(txt_pieces, "Деталі");
    // A full phrase, row number, for the grid's index column.
    SARNEL_TEXT(txt_index, "Номер рядка");
    SARNEL_TEXT(txt_angles, "Кути");
    SARNEL_TEXT(txt_columns, "Стовпці");
    SARNEL_TEXT(txt_visible_columns, "Видимі стовпці");
    SARNEL_TEXT(txt_sizes, "Розміри");
    SARNEL_TEXT(txt_piece, "Деталь");
    SARNEL_TEXT(txt_as_text, "Як текст");
    SARNEL_TEXT(txt_additional, "Додатково");
    // The apostrophe in Ім’я is the typographic one, not ASCII, so a search for the ASCII form
    // will not find it; txt_customer_name_hint uses the same character.
    SARNEL_TEXT(txt_customer_name, "Ім’я замовника");
    SARNEL_TEXT(txt_fixed_height_drawing, "Малювати деталі з фіксованою висотою.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Деталі було змінено! Зберегти зміни?");
    SARNEL_TEXT(txt_delete_all_data_question, "Видалити всі дані?");
    SARNEL_TEXT(txt_delete_piece_question, "Ви хочете видалити деталь?");
    SARNEL_TEXT(txt_delete_inventory_question, "Ви хочете очистити склад?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Деталі було змінено. Зберегти їх?");
    // Adjacent string literals are joined by the compiler into one, so the trailing space after
    // буде keeps the words of the split sentence apart.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Усі параметри буде повернуто до значень за замовчуванням. Усі ваші налаштування буде "
                "втрачено. Ви впевнені, що хочете це зробити?");
    SARNEL_TEXT(txt_invalid_values_removed, "Деякі недійсні значення видалено.");
    SARNEL_TEXT(txt_import_data, "Імпорт даних");
    SARNEL_TEXT(txt_error, "Помилка");
    SARNEL_TEXT(txt_stock, "Склад");
    SARNEL_TEXT(txt_latest_version_installed, "У вас уже встановлено найновішу версію!");
    // Asks the user to visit the web site through a browser when no connection can be made; no
    // address is part of the text.
    SARNEL_TEXT(txt_cannot_connect,
                "Не вдається підключитися до Інтернету! Відвідайте наш сайт через браузер.");
    SARNEL_TEXT(txt_already_running,
                "Програма вже запущена. Два екземпляри програми не можуть працювати одночасно!");
    // For input that may be real or fractional this text suggests replacing the comma with a dot,
    // while txt_real_number_required says either separator may be wrong. The trailing space after
    // число, joins the two pieces.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Значення має бути дійсним або дробовим числом. Якщо ви хочете ввести дійсне число, "
                "спробуйте замінити кому крапкою.");
    // Allows zero, greater than or equal to zero, whereas txt_value_positive requires more than
    // zero, so a value of 0 meets this wording and fails that one.
    SARNEL_TEXT(txt_value_not_negative, "Значення має бути більшим або рівним нулю");
    SARNEL_TEXT(txt_invalid_number, "Недійсне число");
    // The short form; txt_number_too_big in the secondary windows also names too many digits after
    // the decimal separator.
    SARNEL_TEXT(txt_number_too_big_short, "Число завелике!");
    SARNEL_TEXT(txt_enter_one_piece, "Потрібно ввести принаймні одну деталь.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Не всі деталі було оптимізовано. Матеріали деяких деталей не знайдено на складі!");
    SARNEL_TEXT(txt_data_empty, "Дані не можуть бути порожніми!");
    // The numbers belong to the stated rule: an angle other than 90 degrees, say 45, needs a
    // height above 0, so a height of 0 fits only pieces whose angles are 90.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Якщо кути відрізняються від 90 градусів, висота має бути більшою за 0.");
    SARNEL_TEXT(txt_invalid_piece_angles, "Недійсна деталь! Кути замалі або завеликі, або висота замала.");
    // Three sentences over three joined pieces; the trailing spaces after можна and у are what
    // keep the words apart.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Оптимізацію не виконано! Матеріали в таблицях деталей і складу не збігаються! Деталь можна "
                "розкроїти лише з матеріалу з тією самою назвою на складі. Змініть назви матеріалів у "
                "відповідних стовпцях!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Не всі деталі було оптимізовано. Деякі технічні налаштування неможливо виконати!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Не можна змішувати дробові значення з дійсними!");
    // The phrase ends with до, to, and the literal holds no value, so the rounding step has to be
    // shown next to it.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Дробові значення мають бути округлені до");
    // The em dash links subject and predicate as Ukrainian writes such statements;
    // txt_parameter_is_fractional uses the same form.
    SARNEL_TEXT(txt_parameter_is_real, "Параметр оптимізації — дійсне число.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Параметр оптимізації — дробове число.");
    SARNEL_TEXT(txt_row, "Рядок");
    SARNEL_TEXT(txt_extra_components_of_parts, "Додаткові комплектуючі, прикріплені до деталей");
    SARNEL_TEXT(txt_extra_components, "Додаткові комплектуючі");
    // Speaks of cut width, Ширина різу, while txt_width, Ширина, is the plain dimension column.
    SARNEL_TEXT(txt_cut_thickness, "Ширина різу");
    SARNEL_TEXT(txt_maximal_cut_length, "Максимальна довжина різу");
    SARNEL_TEXT(txt_minimal_break_size, "Мінімальний розмір розриву");
    // Words the minimal useful size as the minimal size of a reusable leftover, the same term as
    // in the accept hint.
    SARNEL_TEXT(txt_minimal_useful_size, "Мінімальний розмір ділового залишку");
    SARNEL_TEXT(txt_tolerance_height, "Допуск за висотою");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Допуск на кромки");
    SARNEL_TEXT(txt_waste_range, "Діапазон відходів");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Хлист");
    SARNEL_TEXT(txt_sheet, "Лист");
    SARNEL_TEXT(txt_waste_2, "Відходи");
    SARNEL_TEXT(txt_width, "Ширина");
    SARNEL_TEXT(txt_cannot_save_file, "Не вдається зберегти файл");
    SARNEL_TEXT(txt_file_exists_replace, "Файл уже існує. Замінити його?");
    // Covers two cases in one text: the office suite is not installed on the computer, or an
    // unsuitable release of it is installed; the apostrophe in комп’ютері is typographic.
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office не встановлено на вашому комп’ютері або встановлено невідповідну версію!");
    // Says some angles are not drawn at true size because fixed-height drawing is switched on, the
    // option worded by txt_fixed_height_drawing.
    SARNEL_TEXT(
        txt_angles_not_true,
        "Оскільки ввімкнено малювання з фіксованою висотою, деякі кути зображено не в натуральну величину!");
    SARNEL_TEXT(txt_name, "Назва");
    SARNEL_TEXT(txt_rotation, "Поворот");
    SARNEL_TEXT(txt_utilization_of_parts, "Використання деталей");
    SARNEL_TEXT(txt_color, "Колір");
    SARNEL_TEXT(txt_mirror, "Дзеркально");
    SARNEL_TEXT(txt_texture, "Текстура");
    SARNEL_TEXT(txt_shape, "Форма");
    SARNEL_TEXT(txt_rotation_step, "Крок повороту");
    SARNEL_TEXT(txt_enabled, "Увімкнено");
    SARNEL_TEXT(txt_rotated, "Повернуто");
    // Uses Сумарна where txt_total_used_length uses Загальна; these are separate slots with close
    // meanings.
    SARNEL_TEXT(txt_total_utilized_length, "Сумарна використана довжина");
    SARNEL_TEXT(txt_utilized_stock, "Використані хлисти");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Скасувати");
    SARNEL_TEXT(txt_company_name, "Назва компанії");
    SARNEL_TEXT(txt_font_size, "Розмір шрифту");
    SARNEL_TEXT(txt_labels, "Мітки");
    // txt_other_statistics and txt_other_statistics_2 both read Інша статистика and are edited
    // separately.
    SARNEL_TEXT(txt_other_statistics, "Інша статистика");
    SARNEL_TEXT(txt_piece_size, "Розмір деталі");
    SARNEL_TEXT(txt_preview, "Попередній перегляд");
    SARNEL_TEXT(txt_rows, "Рядки");
    SARNEL_TEXT(txt_customer_name_hint, "Ім’я вашого замовника");
    SARNEL_TEXT(txt_value_positive, "Значення має бути більшим за нуль");
    // The trailing space after навпаки. separates the last sentence once the pieces are joined.
    SARNEL_TEXT(txt_real_number_required,
                "Значення має бути дійсним числом. Можливо, ви використали кому замість крапки або навпаки. "
                "Будь ласка, виправте!");
    SARNEL_TEXT(txt_what_should_i_print, "Що друкувати");
    SARNEL_TEXT(txt_your_company, "Ваша компанія");
    SARNEL_TEXT(txt_margins_paper, "Поля паперу");
    SARNEL_TEXT(txt_margins_label, "Поля етикетки");
    SARNEL_TEXT(txt_current_date, "Поточна дата");
    SARNEL_TEXT(txt_export_options, "Параметри експорту");
    SARNEL_TEXT(txt_layer_name, "Назва шару");
    SARNEL_TEXT(txt_measurement_unit, "Одиниця вимірювання");
    SARNEL_TEXT(txt_text, "Текст");
    SARNEL_TEXT(txt_info, "Інформація");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Налаштування інтерфейсу");
    SARNEL_TEXT(txt_others, "Інше");
    SARNEL_TEXT(txt_group_parts_when_loading, "Групувати деталі під час завантаження з файлу");
    // Names the number of digits after the decimal separator, not the separator itself.
    SARNEL_TEXT(txt_decimal_digits, "Кількість знаків після десяткового роздільника");
    SARNEL_TEXT(txt_percentages, "Відсотки");
    SARNEL_TEXT(txt_drawing, "Креслення");
    SARNEL_TEXT(txt_tables, "Таблиці");
    SARNEL_TEXT(txt_address, "Адреса");
    SARNEL_TEXT(txt_city, "Місто");
    SARNEL_TEXT(txt_email, "Ел. пошта");
    SARNEL_TEXT(txt_phone, "Телефон");
    SARNEL_TEXT(txt_browse, "Огляд");
    SARNEL_TEXT(txt_technical_settings, "Технічні налаштування");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Максимальна кількість деталей на хлист");
    // txt_waste_at_least and txt_waste_at_most end with рівним and hold no number, so the bound
    // has to appear beside them.
    SARNEL_TEXT(txt_waste_at_least, "Відхід має бути більшим або рівним");
    SARNEL_TEXT(txt_waste_at_most, "Відхід має бути меншим або рівним");
    SARNEL_TEXT(txt_what_to_minimize, "Що мінімізувати?");
    SARNEL_TEXT(txt_optimization, "Оптимізація");
    // The four texts from here name the two ends of the optimisation scale: weakest with short
    // running time, strong with longer running time.
    SARNEL_TEXT(txt_weakest_optimization, "Найслабша оптимізація");
    SARNEL_TEXT(txt_short_running_time, "Короткий час розрахунку");
    SARNEL_TEXT(txt_strong_optimization, "Сильна оптимізація");
    SARNEL_TEXT(txt_longer_running_time, "Довший час розрахунку");
    SARNEL_TEXT(txt_precision, "Точність");
    SARNEL_TEXT(txt_price_per_bar, "Ціна за хлист");
    SARNEL_TEXT(txt_price_per_unit, "Ціна за одиницю");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Виробник");
    // Keeps a place, a region in brackets and a name in Latin letters inside the Cyrillic
    // sentence, and uses the typographic apostrophe in любов’ю.
    SARNEL_TEXT(txt_made_in, "Зроблено з любов’ю в місті Aldenford (Westmark), звідки родом Velmora.");
    SARNEL_TEXT(txt_options, "Параметри");
    SARNEL_TEXT(txt_comment, "Коментар");
    SARNEL_TEXT(txt_current_version, "Поточна версія");
    SARNEL_TEXT(txt_new_version, "Нова версія");
    // Завантажити is also the verb of the load texts such as txt_load_everything, so download and
    // load read alike in this language.
    SARNEL_TEXT(txt_download, "Завантажити");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Знайти оптимальний розмір хлистів і листів.");
    // Мін and Макс are the Ukrainian short forms of minimum and maximum.
    SARNEL_TEXT(txt_min, "Мін");
    SARNEL_TEXT(txt_max, "Макс");
    SARNEL_TEXT(txt_step, "Крок");
    SARNEL_TEXT(txt_append_selected_size, "Додати вибрану довжину на склад");
    SARNEL_TEXT(txt_incorrect_value, "Неправильне значення");
    SARNEL_TEXT(txt_number_too_big, "Число завелике або має забагато знаків після десяткового роздільника!");
    SARNEL_TEXT(
        txt_job_too_large,
        "Завдання занадто велике: один матеріал має більше деталей, ніж можна оптимізувати за один раз.");
    SARNEL_TEXT(txt_restore, "Відновити");
    // The bracket gives the order of date and time fields by Ukrainian initials: Р рік, М місяць,
    // Д день, then Г година, Х хвилина, С секунда.
    SARNEL_TEXT(txt_creation_date, "Дата створення (Р/М/Д-Г:Х:С)");
    SARNEL_TEXT(txt_materials_types, "Типи матеріалів");
    SARNEL_TEXT(txt_duplicated_values, "Повторювані значення");
    // Starts in lower case and has no subject, so it reads as the end of a sentence that begins
    // with a field name.
    SARNEL_TEXT(txt_cannot_be_empty, "не може бути порожнім!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Цю операцію неможливо скасувати.");
    SARNEL_TEXT(txt_error_loading_file, "Помилка завантаження файлу.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "Повторити останню операцію");
    SARNEL_TEXT(txt_paste, "Paste");
    // txt_printing reads Друк, the same word as txt_print above; they are separate slots.
    SARNEL_TEXT(txt_printing, "Друк");
    SARNEL_TEXT(txt_close, "Закрити");
    SARNEL_TEXT(txt_delete_picture_question, "Ви хочете видалити зображення?");
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    SARNEL_TEXT(txt_number, "Номер");
    SARNEL_TEXT(txt_cut, "Розріз");
    SARNEL_TEXT(txt_cell, "Комірка");
    SARNEL_TEXT(txt_reused, "Використано повторно");
    SARNEL_TEXT(txt_number_of_images, "Кількість зображень");
    SARNEL_TEXT(txt_as_it_is, "Як є");
    // The last slot states that the comma cannot be list separator and decimal separator at once.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Кома не може бути одночасно роздільником списку й десятковим роздільником!");
}
