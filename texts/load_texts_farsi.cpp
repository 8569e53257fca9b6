/*
 * Assigns Persian wording to the program's named text slots, one SARNEL_TEXT call per slot, under
 * the same block headings as the Estonian loader. It takes no arguments, has no branches and
 * returns nothing, and slots it never names get no text from this call. Persian literals are
 * stored in logical order, first letter first. Their visual order on screen comes from
 * bidirectional text rendering, not from anything this function does. Long messages are split into
 * adjacent string literals that the compiler joins into one.
 */
#include "texts/language_loaders.h"

// Farsi: every loaded slot except three groups the language has never carried: append to
// stock, contour, selection, default value, new, part number, redo, rename and space; the texts
// of parameterized products; and the drawing-area message. Those keep the text of the language
// selected before. Words are joined with the zero-width non-joiner where Persian spelling
// wants it; the layout stays left to right.
void load_texts_farsi() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "زاویه");
    SARNEL_TEXT(txt_top, "بالا");
    SARNEL_TEXT(txt_left, "چپ");
    SARNEL_TEXT(txt_bottom, "پایین");
    SARNEL_TEXT(txt_right, "راست");
    SARNEL_TEXT(txt_edge_bands, "نوار لبه");
    SARNEL_TEXT(txt_grinding, "سنگ‌زنی");
    SARNEL_TEXT(txt_trim, "دوربری");
    SARNEL_TEXT(txt_waste, "ضایعات");
    SARNEL_TEXT(txt_offset, "جابه‌جایی");
    SARNEL_TEXT(txt_cuts, "برش‌ها");
    SARNEL_TEXT(txt_relative, "نسبی");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "فایل");
    SARNEL_TEXT(txt_exit, "خروج");
    SARNEL_TEXT(txt_settings, "تنظیمات");
    SARNEL_TEXT(txt_technical, "فنی");
    SARNEL_TEXT(txt_linear, "خطی");
    SARNEL_TEXT(txt_general, "عمومی");
    SARNEL_TEXT(txt_restore_default_settings, "بازگردانی تنظیمات پیش‌فرض");
    SARNEL_TEXT(txt_interface, "رابط کاربری");
    SARNEL_TEXT(txt_working_folder, "پوشه کاری");
    SARNEL_TEXT(txt_two_panels, "دو پانل");
    SARNEL_TEXT(txt_materials, "مواد");
    SARNEL_TEXT(txt_project, "پروژه");
    SARNEL_TEXT(txt_import, "وارد کردن");
    SARNEL_TEXT(txt_export_everything, "صادر کردن همه");
    SARNEL_TEXT(txt_export, "صادر کردن");
    SARNEL_TEXT(txt_about, "درباره");
    SARNEL_TEXT(txt_latest_solutions, "آخرین راه‌حل‌ها");
    SARNEL_TEXT(txt_help, "راهنما");
    SARNEL_TEXT(txt_online_help, "راهنمای آنلاین");
    SARNEL_TEXT(txt_service, "سرویس");
    SARNEL_TEXT(txt_load_everything, "بارگذاری همه");
    SARNEL_TEXT(txt_updates, "به‌روزرسانی‌ها");
    // قطعات here is the same text as txt_pieces, and انبار in txt_stock_caps matches txt_stock.
    // Persian script has no capital letters, so these capitals slots carry plain text. They are
    // still separate slots, and each is edited on its own.
    SARNEL_TEXT(txt_pieces_caps, "قطعات");
    SARNEL_TEXT(txt_stock_caps, "انبار");
    SARNEL_TEXT(txt_append, "افزودن");
    SARNEL_TEXT(txt_add_piece, "افزودن یک قطعه");
    SARNEL_TEXT(txt_delete, "حذف");
    SARNEL_TEXT(txt_delete_selected_piece, "حذف قطعه انتخاب‌شده");
    SARNEL_TEXT(txt_open, "باز کردن");
    SARNEL_TEXT(txt_load_parts_hint, "بارگذاری قطعات موجود از یک فایل.");
    SARNEL_TEXT(txt_load_append, "بارگذاری و افزودن");
    // The first piece ends with a space after قطعات. Adjacent literals join with nothing between
    // them, so that space is what keeps قطعات and فعلی apart in the joined text. Every split
    // message below keeps its space at the end of the earlier piece in the same way.
    SARNEL_TEXT(txt_load_append_hint,
                "یک فایل را بارگذاری کنید و داده‌های آن را به قطعات "
                "فعلی بیفزایید.");
    // txt_append_2 holds the same word as txt_append but is a slot of its own, so editing one
    // leaves the other unchanged. The pairs txt_waste/txt_waste_2 and
    // txt_other_statistics/txt_other_statistics_2 behave the same way.
    SARNEL_TEXT(txt_append_2, "افزودن");
    SARNEL_TEXT(txt_save, "ذخیره");
    SARNEL_TEXT(txt_save_to_file, "ذخیره در فایل");
    SARNEL_TEXT(txt_save_as, "ذخیره با نام دیگر");
    SARNEL_TEXT(txt_save_as_hint, "ذخیره قطعات در فایلی با نام دیگر.");
    SARNEL_TEXT(txt_clear, "پاک کردن");
    SARNEL_TEXT(txt_new_parts_question,
                "قطعات جدید؟ داده‌های ذخیره‌نشده از دست می‌روند!");
    SARNEL_TEXT(txt_clear_inventory_hint, "حذف همه قطعات موجود در انبار.");
    SARNEL_TEXT(txt_print, "چاپ");
    SARNEL_TEXT(txt_print_parts_hint, "چاپ فهرست قطعات.");
    SARNEL_TEXT(txt_print_stock_hint, "چاپ موجودی انبار.");
    SARNEL_TEXT(txt_sticker, "استیکر");
    SARNEL_TEXT(txt_adhesive_labels, "برچسب‌های چسب‌دار");
    SARNEL_TEXT(txt_more, "بیشتر");
    SARNEL_TEXT(txt_group_identical_parts, "گروه‌بندی قطعات یکسان");
    SARNEL_TEXT(txt_tools, "ابزارها");
    SARNEL_TEXT(txt_find_optimal_size, "یافتن طول بهینه شاخه‌های انبار");
    SARNEL_TEXT(txt_history, "تاریخچه");
    SARNEL_TEXT(txt_start_search, "شروع فرایند جستجو");
    SARNEL_TEXT(txt_accept, "پذیرش");
    SARNEL_TEXT(txt_undo_accept, "لغو پذیرش");
    SARNEL_TEXT(txt_accept_solution_hint,
                "پذیرش راه‌حل. باقی‌مانده‌ها به انبار افزوده و "
                "قطعات مصرف‌شده از فهرست حذف می‌شوند.");
    // DXF stays in Latin capitals inside a right-to-left phrase. As a left-to-right run it is
    // placed by bidirectional rendering, which can show it in a different position relative to the
    // Persian words than its place in the literal suggests.
    SARNEL_TEXT(txt_export_to_dxf, "صادر کردن با قالب DXF");
    SARNEL_TEXT(txt_tabular, "جدولی");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "داده‌ها");
    SARNEL_TEXT(txt_results, "نتایج");
    SARNEL_TEXT(txt_statistics, "آمار");
    SARNEL_TEXT(txt_utilized_parts, "قطعات مصرف‌شده");
    SARNEL_TEXT(txt_utilized_bars, "شاخه‌های مصرف‌شده");
    SARNEL_TEXT(txt_reused_waste, "ضایعات قابل استفاده مجدد");
    SARNEL_TEXT(txt_disposed_waste, "ضایعات دورریز");
    SARNEL_TEXT(txt_statistics_per_material, "آمار برای هر نوع ماده");
    SARNEL_TEXT(txt_other_statistics_2, "آمار دیگر");
    SARNEL_TEXT(txt_parameter, "پارامتر");
    SARNEL_TEXT(txt_value, "مقدار");
    SARNEL_TEXT(txt_total_used_length, "طول کل مصرف‌شده");
    SARNEL_TEXT(txt_number_of_pieces, "تعداد قطعات");
    SARNEL_TEXT(txt_size_of_used_bars, "طول شاخه‌های مصرف‌شده");
    SARNEL_TEXT(txt_bars, "شاخه‌ها");
    SARNEL_TEXT(txt_running_time, "زمان اجرا");
    SARNEL_TEXT(txt_length, "طول");
    SARNEL_TEXT(txt_quantity, "تعداد");
    SARNEL_TEXT(txt_height, "ارتفاع");
    SARNEL_TEXT(txt_material, "ماده");
    SARNEL_TEXT(txt_label, "برچسب");
    SARNEL_TEXT(txt_customer, "مشتری");
    SARNEL_TEXT(txt_price, "قیمت");
    SARNEL_TEXT(txt_priority, "اولویت");
    SARNEL_TEXT(txt_image, "تصویر");
    SARNEL_TEXT(txt_mass, "جرم");
    SARNEL_TEXT(txt_area, "مساحت");
    SARNEL_TEXT(txt_pieces, "قطعات");
    SARNEL_TEXT(txt_index, "اندیس");
    SARNEL_TEXT(txt_angles, "زاویه‌ها");
    SARNEL_TEXT(txt_columns, "ستون‌ها");
    SARNEL_TEXT(txt_visible_columns, "ستون‌های نمایان");
    SARNEL_TEXT(txt_sizes, "ابعاد");
    SARNEL_TEXT(txt_piece, "قطعه");
    SARNEL_TEXT(txt_as_text, "به‌صورت متن");
    SARNEL_TEXT(txt_additional, "تکمیلی");
    SARNEL_TEXT(txt_customer_name, "نام مشتری");
    SARNEL_TEXT(txt_fixed_height_drawing, "رسم قطعات با ارتفاع ثابت.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes,
                "قطعات تغییر کرده‌اند! آیا می‌خواهید تغییرات را "
                "ذخیره کنید؟");
    SARNEL_TEXT(txt_delete_all_data_question, "همه داده‌ها حذف شوند؟");
    SARNEL_TEXT(txt_delete_piece_question, "آیا می‌خواهید قطعه را حذف کنید؟");
    SARNEL_TEXT(txt_delete_inventory_question,
                "آیا می‌خواهید موجودی انبار را حذف کنید؟");
    SARNEL_TEXT(txt_parts_changed_save_them,
                "قطعات تغییر کرده‌اند. آیا می‌خواهید آن‌ها را "
                "ذخیره کنید؟");
    SARNEL_TEXT(txt_restore_defaults_question,
                "این کار همه پارامترها را به مقادیر پیش‌فرض "
                "بازمی‌گرداند. همه تنظیمات شما از دست خواهد رفت. "
                "آیا مطمئن هستید که می‌خواهید این کار را انجام "
                "دهید؟");
    SARNEL_TEXT(txt_invalid_values_removed, "برخی مقادیر نامعتبر حذف شدند.");
    SARNEL_TEXT(txt_import_data, "وارد کردن داده‌ها");
    SARNEL_TEXT(txt_error, "خطا");
    SARNEL_TEXT(txt_stock, "انبار");
    SARNEL_TEXT(txt_latest_version_installed, "آخرین نسخه از قبل نصب شده است!");
    SARNEL_TEXT(txt_cannot_connect,
                "اتصال به اینترنت ممکن نیست! لطفاً از طریق مرورگر "
                "به وب‌سایت ما مراجعه کنید.");
    SARNEL_TEXT(txt_already_running,
                "برنامه در حال اجراست. دو نمونه از برنامه "
                "نمی‌توانند هم‌زمان اجرا شوند!");
    // The advice to replace the comma (ویرگول) with a point (نقطه) is fixed text. It does not
    // follow whatever decimal separator is in effect when the message appears.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "مقدار باید یک عدد اعشاری یا کسری باشد. اگر "
                "می‌خواهید عدد اعشاری وارد کنید، ویرگول را با نقطه "
                "جایگزین کنید.");
    SARNEL_TEXT(txt_value_not_negative,
                "مقدار باید بزرگ‌تر یا مساوی صفر باشد");
    SARNEL_TEXT(txt_invalid_number, "عدد نامعتبر");
    SARNEL_TEXT(txt_number_too_big_short, "عدد خیلی بزرگ است!");
    SARNEL_TEXT(txt_enter_one_piece, "باید دست‌کم یک قطعه وارد کنید.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "همه قطعات بهینه نشدند. ماده برخی قطعات در انبار "
                "یافت نشد!");
    SARNEL_TEXT(txt_data_empty, "داده‌ها نمی‌توانند خالی باشند!");
    // The numbers 90 and 0 are written with ASCII digits, not Persian digits. They are fixed
    // characters rather than values taken from the program's checks, so changing a limit means
    // editing this text as well.
    SARNEL_TEXT(txt_height_required_for_angles,
                "اگر زاویه‌ها با 90 درجه متفاوت باشند، ارتفاع باید "
                "بزرگ‌تر از 0 باشد.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "قطعه نامعتبر! زاویه‌ها بیش از حد کوچک یا بزرگ "
                "هستند، یا ارتفاع بیش از حد کوچک است.");
    SARNEL_TEXT(txt_materials_do_not_match,
                "بهینه‌سازی انجام نشد! مواد جدول‌های قطعات و "
                "انبار با هم مطابقت ندارند! هر قطعه را فقط می‌توان "
                "از ماده‌ای با همان نام در انبار برش داد. نام مواد "
                "را در ستون‌های مربوط تغییر دهید!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "همه قطعات بهینه نشدند. برخی تنظیمات فنی قابل رعایت "
                "نیستند!");
    SARNEL_TEXT(txt_cannot_mix_fractions,
                "نمی‌توانید مقادیر کسری را با مقادیر اعشاری ترکیب "
                "کنید!");
    // The literal ends on به ("to") with no value and no closing punctuation. On its own it is an
    // unfinished sentence, and any precision shown with it comes from outside this string.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "مقادیر کسری باید گرد شوند به");
    SARNEL_TEXT(txt_parameter_is_real,
                "یکی از پارامترهای بهینه‌سازی عدد اعشاری است.");
    SARNEL_TEXT(txt_parameter_is_fractional,
                "یکی از پارامترهای بهینه‌سازی عدد کسری است.");
    SARNEL_TEXT(txt_row, "ردیف");
    SARNEL_TEXT(txt_extra_components_of_parts, "اجزای اضافی متصل به قطعات");
    SARNEL_TEXT(txt_extra_components, "اجزای اضافی");
    SARNEL_TEXT(txt_cut_thickness, "ضخامت برش");
    SARNEL_TEXT(txt_maximal_cut_length, "حداکثر طول برش");
    SARNEL_TEXT(txt_minimal_break_size, "حداقل نوار ضایعات");
    SARNEL_TEXT(txt_minimal_useful_size, "حداقل طول قابل استفاده");
    SARNEL_TEXT(txt_tolerance_height, "تلرانس ارتفاع");
    SARNEL_TEXT(txt_tolerance_edge_bands, "تلرانس نوار لبه");
    SARNEL_TEXT(txt_waste_range, "محدوده ضایعات");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "شاخه");
    SARNEL_TEXT(txt_sheet, "ورق");
    SARNEL_TEXT(txt_waste_2, "ضایعات");
    SARNEL_TEXT(txt_width, "عرض");
    SARNEL_TEXT(txt_cannot_save_file, "ذخیره فایل ممکن نیست");
    SARNEL_TEXT(txt_file_exists_replace,
                "این فایل از قبل وجود دارد. آیا می‌خواهید آن را جایگزین "
                "کنید؟");
    // The sentence opens with a Latin product name. Bidirectional rendering can take the paragraph
    // direction from the first strong character. Where this text is shown without an explicit
    // right-to-left direction, it can therefore lay out left to right, with the Persian words in a
    // different order than intended.
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office روی رایانه شما نصب نیست یا نسخه نادرستی "
                "از آن نصب شده است!");
    SARNEL_TEXT(txt_angles_not_true,
                "چون رسم با ارتفاع ثابت اعمال شد، برخی زاویه‌ها با "
                "اندازه واقعی خود رسم نشده‌اند!");
    SARNEL_TEXT(txt_name, "نام");
    SARNEL_TEXT(txt_rotation, "چرخش");
    SARNEL_TEXT(txt_utilization_of_parts, "بهره‌وری قطعات");
    SARNEL_TEXT(txt_color, "رنگ");
    SARNEL_TEXT(txt_mirror, "قرینه");
    SARNEL_TEXT(txt_texture, "بافت");
    SARNEL_TEXT(txt_shape, "شکل");
    SARNEL_TEXT(txt_rotation_step, "گام چرخش");
    SARNEL_TEXT(txt_enabled, "فعال");
    SARNEL_TEXT(txt_rotated, "چرخیده");
    SARNEL_TEXT(txt_total_utilized_length, "طول کل استفاده‌شده");
    SARNEL_TEXT(txt_utilized_stock, "انبار مصرف‌شده");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "انصراف");
    SARNEL_TEXT(txt_company_name, "نام شرکت");
    SARNEL_TEXT(txt_font_size, "اندازه قلم");
    SARNEL_TEXT(txt_labels, "برچسب‌ها");
    SARNEL_TEXT(txt_other_statistics, "آمار دیگر");
    SARNEL_TEXT(txt_piece_size, "اندازه قطعه");
    SARNEL_TEXT(txt_preview, "پیش‌نمایش");
    SARNEL_TEXT(txt_rows, "ردیف‌ها");
    SARNEL_TEXT(txt_customer_name_hint, "نام مشتری شما");
    SARNEL_TEXT(txt_value_positive, "مقدار باید بزرگ‌تر از صفر باشد");
    SARNEL_TEXT(txt_real_number_required,
                "مقدار باید یک عدد اعشاری باشد. شاید به‌جای نقطه از "
                "ویرگول استفاده کرده‌اید یا برعکس. لطفاً آن را "
                "اصلاح کنید!");
    SARNEL_TEXT(txt_what_should_i_print, "چه چیزی چاپ شود");
    SARNEL_TEXT(txt_your_company, "شرکت شما");
    SARNEL_TEXT(txt_margins_paper, "حاشیه‌های کاغذ");
    SARNEL_TEXT(txt_margins_label, "حاشیه‌های برچسب");
    SARNEL_TEXT(txt_current_date, "تاریخ جاری");
    SARNEL_TEXT(txt_export_options, "گزینه‌های صدور");
    SARNEL_TEXT(txt_layer_name, "نام لایه");
    SARNEL_TEXT(txt_measurement_unit, "واحد اندازه‌گیری");
    SARNEL_TEXT(txt_text, "متن");
    SARNEL_TEXT(txt_info, "اطلاعات");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "تنظیمات رابط کاربری");
    SARNEL_TEXT(txt_others, "سایر");
    SARNEL_TEXT(txt_group_parts_when_loading,
                "گروه‌بندی قطعات هنگام بارگذاری از فایل");
    // The caption names the number of digits after the decimal point. It only labels that setting
    // and places no limit on it.
    SARNEL_TEXT(txt_decimal_digits, "تعداد ارقام پس از ممیز");
    SARNEL_TEXT(txt_percentages, "درصدها");
    SARNEL_TEXT(txt_drawing, "نقشه");
    SARNEL_TEXT(txt_tables, "جدول‌ها");
    SARNEL_TEXT(txt_address, "نشانی");
    SARNEL_TEXT(txt_city, "شهر");
    SARNEL_TEXT(txt_email, "ایمیل");
    SARNEL_TEXT(txt_phone, "تلفن");
    SARNEL_TEXT(txt_browse, "مرور");
    SARNEL_TEXT(txt_technical_settings, "تنظیمات فنی");
    SARNEL_TEXT(txt_max_pieces_per_bar, "حداکثر تعداد قطعات در هر شاخه");
    SARNEL_TEXT(txt_waste_at_least,
                "ضایعات باید بزرگ‌تر یا مساوی این مقدار باشد");
    SARNEL_TEXT(txt_waste_at_most,
                "ضایعات باید کوچک‌تر یا مساوی این مقدار باشد");
    SARNEL_TEXT(txt_what_to_minimize, "چه چیزی کمینه شود؟");
    SARNEL_TEXT(txt_optimization, "بهینه‌سازی");
    SARNEL_TEXT(txt_weakest_optimization, "ضعیف‌ترین بهینه‌سازی");
    SARNEL_TEXT(txt_short_running_time, "زمان اجرای کوتاه");
    SARNEL_TEXT(txt_strong_optimization, "بهینه‌سازی قوی");
    SARNEL_TEXT(txt_longer_running_time, "زمان اجرای طولانی‌تر");
    SARNEL_TEXT(txt_precision, "دقت");
    SARNEL_TEXT(txt_price_per_bar, "قیمت هر شاخه");
    SARNEL_TEXT(txt_price_per_unit, "قیمت هر واحد");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "سازنده");
    SARNEL_TEXT(txt_made_in,
                "ساخته‌شده با عشق در Aldenford، Westmark، زادگاه Velmora.");
    SARNEL_TEXT(txt_options, "گزینه‌ها");
    SARNEL_TEXT(txt_comment, "توضیحات");
    SARNEL_TEXT(txt_current_version, "نسخه فعلی");
    SARNEL_TEXT(txt_new_version, "نسخه جدید");
    SARNEL_TEXT(txt_download, "دانلود");
    SARNEL_TEXT(txt_find_optimal_size_hint,
                "یافتن اندازه بهینه برای شاخه‌ها و ورق‌ها.");
    SARNEL_TEXT(txt_min, "حداقل");
    SARNEL_TEXT(txt_max, "حداکثر");
    SARNEL_TEXT(txt_step, "گام");
    SARNEL_TEXT(txt_append_selected_size, "افزودن طول انتخاب‌شده به انبار");
    SARNEL_TEXT(txt_incorrect_value, "مقدار نادرست");
    SARNEL_TEXT(txt_number_too_big, "عدد خیلی بزرگ است یا ارقام اعشاری آن بیش از حد است!");
    SARNEL_TEXT(txt_job_too_large, "کار بیش از حد بزرگ است: تعداد قطعات یک ماده بیشتر از آن است که بتوان یکباره بهینه‌سازی کرد.");
    SARNEL_TEXT(txt_restore, "بازیابی");
    // The parenthesis spells out the field order in full words: year/month/day, then
    // hour:minute:second. The text only describes that order, and no date format is set here.
    SARNEL_TEXT(txt_creation_date, "تاریخ ایجاد (سال/ماه/روز-ساعت:دقیقه:ثانیه)");
    SARNEL_TEXT(txt_materials_types, "انواع مواد");
    SARNEL_TEXT(txt_duplicated_values, "مقادیر تکراری");
    // The text has no subject and no leading word of its own, so it reads as the tail of a
    // sentence. Shown alone, it is incomplete.
    SARNEL_TEXT(txt_cannot_be_empty, "نمی‌تواند خالی باشد!");
    SARNEL_TEXT(txt_cannot_be_reversed, "این عملیات قابل بازگشت نیست.");
    SARNEL_TEXT(txt_error_loading_file, "خطا در بارگذاری فایل.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "انجام دوباره آخرین عملیات");
    SARNEL_TEXT(txt_centering, "تراز در مرکز");
    SARNEL_TEXT(txt_entities_from_all_layers, "در نظر گرفتن اشیای همه لایه‌ها");
    SARNEL_TEXT(txt_cuts_may_overlap,
                "برش‌ها می‌توانند هم‌پوشانی داشته باشند");
    SARNEL_TEXT(txt_max_distance_connected_segments,
                "حداکثر فاصله بین 2 پاره‌خط متصل");
    SARNEL_TEXT(txt_paste_from_clipboard, "چسباندن از کلیپ‌بورد");
    SARNEL_TEXT(txt_paste, "چسباندن");
    SARNEL_TEXT(txt_resolution, "وضوح");
    SARNEL_TEXT(txt_starting_corner, "گوشه شروع");
    SARNEL_TEXT(txt_starting_direction, "جهت شروع");
    // در حال چاپ reads as printing in progress, while txt_print (چاپ) is the command itself. The
    // two slots carry different wording and are not interchangeable.
    SARNEL_TEXT(txt_printing, "در حال چاپ");
    SARNEL_TEXT(txt_close, "بستن");
    SARNEL_TEXT(txt_delete_picture_question, "آیا می‌خواهید تصویر را حذف کنید؟");
    SARNEL_TEXT(txt_level, "سطح");
    // txt_start and txt_stop use infinitive verb phrases (شروع کردن, متوقف کردن). They are
    // independent of txt_start_search, so rewording one does not change the other.
    SARNEL_TEXT(txt_start, "شروع کردن");
    SARNEL_TEXT(txt_stop, "متوقف کردن");
    SARNEL_TEXT(txt_number, "شماره");
    SARNEL_TEXT(txt_cut, "برش");
    SARNEL_TEXT(txt_cell, "سلول");
    SARNEL_TEXT(txt_reused, "دوباره استفاده‌شده");
    SARNEL_TEXT(txt_number_of_images, "تعداد تصاویر");
    SARNEL_TEXT(txt_as_it_is, "همان‌طور که هست");
    // The two pieces join at the space after فهرست و, giving one sentence. The comma is named by
    // the word ویرگول in fixed text, so the message reads the same whichever separators the user
    // has chosen.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "ویرگول نمی‌تواند هم‌زمان جداکننده فهرست و "
                "جداکننده اعشار باشد!");
}
