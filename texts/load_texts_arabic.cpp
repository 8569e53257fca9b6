/*
 * Fills the program's text slots with Arabic strings. There is one SARNEL_TEXT call per slot, each
 * pairing a slot name with a literal, and the calls are grouped under headings by the window or
 * purpose that reads them. The function takes no input, returns nothing and makes no checks, so
 * its whole effect is whatever the macro does with each pair. Several slots hold identical Arabic
 * words but remain separate slots, so editing one leaves its twin unchanged. Literals split across
 * lines are joined by the compiler into one string before the macro receives them.
 */
#include "texts/language_loaders.h"

// Arabic: every loaded slot except the three texts the language has never carried
// (append to stock, contour, selection); those keep the text of the language selected before.
void load_texts_arabic() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "الزاوية");
    // The four side names are written without the Arabic definite article, unlike most labels in
    // this group, which carry it.
    SARNEL_TEXT(txt_top, "أعلى");
    SARNEL_TEXT(txt_left, "يسار");
    SARNEL_TEXT(txt_bottom, "أسفل");
    SARNEL_TEXT(txt_right, "يمين");
    SARNEL_TEXT(txt_edge_bands, "أشرطة الحواف");
    SARNEL_TEXT(txt_grinding, "الجلخ");
    SARNEL_TEXT(txt_trim, "التشذيب");
    SARNEL_TEXT(txt_waste, "الهدر");
    SARNEL_TEXT(txt_offset, "الإزاحة");
    // Two words meaning cutting operations; the separate slot txt_cut near the end holds a single
    // shorter word.
    SARNEL_TEXT(txt_cuts, "عمليات القص");
    SARNEL_TEXT(txt_relative, "نسبي");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "ملف");
    SARNEL_TEXT(txt_exit, "خروج");
    SARNEL_TEXT(txt_settings, "الإعدادات");
    SARNEL_TEXT(txt_technical, "تقنية");
    SARNEL_TEXT(txt_linear, "خطي");
    SARNEL_TEXT(txt_general, "عام");
    // Menu label only; the related confirmation question is its own slot,
    // txt_restore_defaults_question, and is edited separately.
    SARNEL_TEXT(txt_restore_default_settings, "استعادة الإعدادات الافتراضية");
    SARNEL_TEXT(txt_interface, "الواجهة");
    SARNEL_TEXT(txt_working_folder, "مجلد العمل");
    SARNEL_TEXT(txt_two_panels, "لوحتان");
    SARNEL_TEXT(txt_materials, "المواد");
    SARNEL_TEXT(txt_project, "المشروع");
    SARNEL_TEXT(txt_import, "استيراد");
    SARNEL_TEXT(txt_export_everything, "تصدير الكل");
    SARNEL_TEXT(txt_export, "تصدير");
    SARNEL_TEXT(txt_about, "حول");
    SARNEL_TEXT(txt_latest_solutions, "أحدث الحلول");
    SARNEL_TEXT(txt_help, "مساعدة");
    SARNEL_TEXT(txt_online_help, "مساعدة عبر الإنترنت");
    SARNEL_TEXT(txt_service, "الخدمة");
    SARNEL_TEXT(txt_load_everything, "تحميل الكل");
    SARNEL_TEXT(txt_updates, "التحديثات");
    // Arabic script has no letter case, so the two _caps slots hold the same words as txt_pieces
    // and txt_stock; the Bulgarian loader writes its versions in capitals.
    SARNEL_TEXT(txt_pieces_caps, "القطع");
    SARNEL_TEXT(txt_stock_caps, "المخزون");
    // txt_append and txt_append_2 get the identical word here, whereas the Bulgarian loader gives
    // them two different forms; they stay independent slots.
    SARNEL_TEXT(txt_append, "إضافة");
    SARNEL_TEXT(txt_add_piece, "إضافة قطعة");
    SARNEL_TEXT(txt_delete, "حذف");
    // The parts list and the stock both use القطع for their items, so texts about either read
    // alike in this loader.
    SARNEL_TEXT(txt_delete_selected_piece, "حذف القطعة المحددة");
    SARNEL_TEXT(txt_open, "فتح");
    // Hint texts such as this one are full sentences closed by a full stop, while button and menu
    // labels carry no closing punctuation.
    SARNEL_TEXT(txt_load_parts_hint, "تحميل قطع موجودة من ملف.");
    SARNEL_TEXT(txt_load_append, "تحميل وإضافة");
    SARNEL_TEXT(txt_load_append_hint, "تحميل ملف وإضافة بياناته إلى القطع الحالية.");
    SARNEL_TEXT(txt_append_2, "إضافة");
    SARNEL_TEXT(txt_save, "حفظ");
    SARNEL_TEXT(txt_save_to_file, "حفظ في ملف");
    SARNEL_TEXT(txt_save_as, "حفظ باسم");
    SARNEL_TEXT(txt_save_as_hint, "حفظ القطع في ملف باسم مختلف.");
    SARNEL_TEXT(txt_clear, "مسح");
    // Questions in this loader end with the Arabic question mark ؟ rather than the Latin one; this
    // one adds a warning closed by an exclamation mark.
    SARNEL_TEXT(txt_new_parts_question, "قطع جديدة؟ ستفقد البيانات غير المحفوظة!");
    SARNEL_TEXT(txt_clear_inventory_hint, "إزالة جميع القطع من المخزون.");
    SARNEL_TEXT(txt_print, "طباعة");
    SARNEL_TEXT(txt_print_parts_hint, "طباعة محتويات القطع.");
    SARNEL_TEXT(txt_print_stock_hint, "طباعة محتويات المخزون.");
    SARNEL_TEXT(txt_sticker, "ملصق");
    SARNEL_TEXT(txt_adhesive_labels, "ملصقات لاصقة");
    SARNEL_TEXT(txt_more, "المزيد");
    SARNEL_TEXT(txt_group_identical_parts, "تجميع القطع المتطابقة");
    SARNEL_TEXT(txt_tools, "أدوات");
    // Menu label for the optimal-size tool; a related wording about bars and sheets sits in
    // txt_find_optimal_size_hint near the end.
    SARNEL_TEXT(txt_find_optimal_size, "إيجاد المقاس الأمثل لقطع المخزون");
    SARNEL_TEXT(txt_history, "السجل");
    SARNEL_TEXT(txt_start_search, "بدء عملية البحث");
    SARNEL_TEXT(txt_accept, "قبول");
    SARNEL_TEXT(txt_undo_accept, "التراجع عن القبول");
    // Uses the Arabic comma ، between the clause about leftovers going to stock and the clause
    // about used pieces leaving the list.
    SARNEL_TEXT(txt_accept_solution_hint,
                "قبول الحل. ستضاف البواقي إلى المخزون، وستزال القطع المستخدمة من القائمة.");
    // The Latin abbreviation sits at the end of this right-to-left string, so bidirectional
    // rendering shows it at the left edge; moving it in the literal changes where it appears.
    SARNEL_TEXT(txt_export_to_dxf, "تصدير بتنسيق DXF");
    SARNEL_TEXT(txt_tabular, "جدولي");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "البيانات");
    SARNEL_TEXT(txt_results, "النتائج");
    SARNEL_TEXT(txt_statistics, "الإحصائيات");
    SARNEL_TEXT(txt_utilized_parts, "القطع المستخدمة");
    // Bars are قضبان or قضيب throughout: in this heading, in txt_bars, in txt_bar and in the
    // per-bar settings. Sheets use لوح.
    SARNEL_TEXT(txt_utilized_bars, "القضبان المستخدمة");
    SARNEL_TEXT(txt_reused_waste, "الهدر المعاد استخدامه");
    SARNEL_TEXT(txt_disposed_waste, "الهدر المستبعد");
    SARNEL_TEXT(txt_statistics_per_material, "إحصائيات لكل نوع من المواد");
    // Holds exactly the same text as txt_other_statistics in the printing group, in both loaders;
    // changing one leaves the other as it was.
    SARNEL_TEXT(txt_other_statistics_2, "إحصائيات أخرى");
    SARNEL_TEXT(txt_parameter, "المعامل");
    SARNEL_TEXT(txt_value, "القيمة");
    // Uses المستخدم (used), while txt_total_utilized_length below uses المستغل (utilized), so the
    // two slots read differently.
    SARNEL_TEXT(txt_total_used_length, "إجمالي الطول المستخدم");
    SARNEL_TEXT(txt_number_of_pieces, "عدد القطع");
    SARNEL_TEXT(txt_size_of_used_bars, "مقاس القضبان المستخدمة");
    SARNEL_TEXT(txt_bars, "القضبان");
    SARNEL_TEXT(txt_running_time, "زمن التشغيل");
    SARNEL_TEXT(txt_length, "الطول");
    SARNEL_TEXT(txt_quantity, "الكمية");
    SARNEL_TEXT(txt_height, "الارتفاع");
    SARNEL_TEXT(txt_material, "المادة");
    SARNEL_TEXT(txt_label, "التسمية");
    SARNEL_TEXT(txt_customer, "العميل");
    SARNEL_TEXT(txt_price, "السعر");
    SARNEL_TEXT(txt_priority, "الأولوية");
    SARNEL_TEXT(txt_image, "الصورة");
    SARNEL_TEXT(txt_mass, "الكتلة");
    SARNEL_TEXT(txt_area, "المساحة");
    SARNEL_TEXT(txt_pieces, "القطع");
    SARNEL_TEXT(txt_index, "الفهرس");
    SARNEL_TEXT(txt_angles, "الزوايا");
    SARNEL_TEXT(txt_columns, "الأعمدة");
    SARNEL_TEXT(txt_visible_columns, "الأعمدة الظاهرة");
    SARNEL_TEXT(txt_sizes, "المقاسات");
    SARNEL_TEXT(txt_piece, "القطعة");
    SARNEL_TEXT(txt_as_text, "كنص");
    SARNEL_TEXT(txt_additional, "إضافي");
    SARNEL_TEXT(txt_customer_name, "اسم العميل");
    // Stated as a full sentence with a full stop; txt_angles_not_true warns about the effect of
    // this fixed-height drawing on angles.
    SARNEL_TEXT(txt_fixed_height_drawing, "رسم القطع بارتفاع ثابت.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "تم تغيير القطع! هل تريد حفظ التغييرات؟");
    SARNEL_TEXT(txt_delete_all_data_question, "حذف جميع البيانات؟");
    SARNEL_TEXT(txt_delete_piece_question, "هل تريد حذف القطعة؟");
    SARNEL_TEXT(txt_delete_inventory_question, "هل تريد حذف المخزون؟");
    SARNEL_TEXT(txt_parts_changed_save_them, "تم تغيير القطع. هل تريد حفظها؟");
    // Adjacent literals are joined at compile time, so the trailing space after هل أنت is what
    // separates it from متأكد; dropping it would fuse the two words.
    SARNEL_TEXT(txt_restore_defaults_question,
                "سيؤدي هذا إلى إعادة جميع المعاملات إلى قيمها الافتراضية، وستفقد جميع إعداداتك. هل أنت "
                "متأكد أنك تريد القيام بذلك؟");
    SARNEL_TEXT(txt_invalid_values_removed, "تمت إزالة بعض القيم غير الصالحة.");
    SARNEL_TEXT(txt_import_data, "استيراد البيانات");
    SARNEL_TEXT(txt_error, "خطأ");
    SARNEL_TEXT(txt_stock, "المخزون");
    SARNEL_TEXT(txt_latest_version_installed, "لديك بالفعل أحدث إصدار مثبت!");
    SARNEL_TEXT(txt_cannot_connect, "تعذر الاتصال بالإنترنت! يرجى زيارة موقعنا الإلكتروني من متصفح.");
    SARNEL_TEXT(txt_already_running,
                "البرنامج قيد التشغيل بالفعل. لا يمكن تشغيل نسختين من البرنامج في الوقت نفسه!");
    // Accepts a real number or a fraction, unlike txt_real_number_required, which asks for a real
    // number only; the space closing the middle piece keeps عدد apart from حقيقي after joining.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "يجب أن تكون القيمة عددًا حقيقيًا أو كسرًا. حاول استبدال الفاصلة بالنقطة إذا أردت إدخال عدد "
                "حقيقي.");
    // By its wording, an input of 0 satisfies this rule (greater than or equal to zero) but not
    // the one in txt_value_positive.
    SARNEL_TEXT(txt_value_not_negative, "يجب أن تكون القيمة أكبر من الصفر أو مساوية له");
    SARNEL_TEXT(txt_invalid_number, "رقم غير صالح");
    // Short form; txt_number_too_big adds the case of too many digits after the decimal point.
    SARNEL_TEXT(txt_number_too_big_short, "الرقم كبير جدًا!");
    SARNEL_TEXT(txt_enter_one_piece, "يجب إدخال قطعة واحدة على الأقل.");
    // One of three texts about incomplete optimization. This one blames materials missing from
    // stock, txt_materials_do_not_match says nothing was optimized, and txt_settings_not_satisfied
    // blames technical settings.
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "لم يتم تحسين جميع القطع. بعض مواد القطع غير موجودة في المخزون!");
    SARNEL_TEXT(txt_data_empty, "لا يمكن أن تكون البيانات فارغة!");
    SARNEL_TEXT(txt_height_required_for_angles,
                "إذا كانت الزوايا مختلفة عن 90 درجة، فيجب أن يكون الارتفاع أكبر من 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "قطعة غير صالحة! الزوايا صغيرة جدًا أو كبيرة جدًا، أو الارتفاع صغير جدًا.");
    // Joined from three literals; each of the first two ends in a space, so the words at both
    // seams stay separate.
    SARNEL_TEXT(txt_materials_do_not_match,
                "لم يتم إجراء التحسين! مواد جدولي القطع والمخزون غير متطابقة! لا يمكن قص قطعة إلا من مادة "
                "تحمل الاسم نفسه في المخزون. غيّر أسماء المواد في الأعمدة المقابلة!");
    SARNEL_TEXT(txt_settings_not_satisfied, "لم يتم تحسين جميع القطع. تعذر تلبية بعض الإعدادات التقنية!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "لا يمكنك خلط القيم الكسرية مع القيم الحقيقية!");
    // Ends where a rounding value would follow, with no trailing space or punctuation.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "يجب تقريب القيم الكسرية إلى");
    // Pairs with the next slot; the two texts differ only in real versus fractional.
    SARNEL_TEXT(txt_parameter_is_real, "أحد معاملات التحسين عدد حقيقي.");
    SARNEL_TEXT(txt_parameter_is_fractional, "أحد معاملات التحسين عدد كسري.");
    SARNEL_TEXT(txt_row, "الصف");
    SARNEL_TEXT(txt_extra_components_of_parts, "مكونات إضافية ملحقة بالقطع");
    SARNEL_TEXT(txt_extra_components, "مكونات إضافية");
    // The technical parameter names from here to txt_waste_range are noun phrases without closing
    // punctuation.
    SARNEL_TEXT(txt_cut_thickness, "سماكة القطع");
    SARNEL_TEXT(txt_maximal_cut_length, "أقصى طول للقطع");
    SARNEL_TEXT(txt_minimal_break_size, "أدنى مقاس للكسر");
    SARNEL_TEXT(txt_minimal_useful_size, "أدنى مقاس قابل للاستخدام");
    SARNEL_TEXT(txt_tolerance_height, "التفاوت المسموح في الارتفاع");
    SARNEL_TEXT(txt_tolerance_edge_bands, "التفاوت المسموح في أشرطة الحواف");
    SARNEL_TEXT(txt_waste_range, "نطاق الهدر");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "قضيب");
    SARNEL_TEXT(txt_sheet, "لوح");
    // Same text as txt_waste, kept as its own slot.
    SARNEL_TEXT(txt_waste_2, "الهدر");
    SARNEL_TEXT(txt_width, "العرض");
    SARNEL_TEXT(txt_cannot_save_file, "تعذر حفظ الملف");
    SARNEL_TEXT(txt_file_exists_replace, "الملف موجود بالفعل. هل تريد استبداله؟");
    // The product name stays in Latin script inside the Arabic sentence.
    SARNEL_TEXT(txt_office_not_installed,
                "برنامج Microsoft Office غير مثبت على حاسوبك أو أن الإصدار المثبت غير صحيح!");
    SARNEL_TEXT(txt_angles_not_true, "بسبب فرض الرسم بارتفاع ثابت، لا تُرسم بعض الزوايا بقيمها الحقيقية!");
    SARNEL_TEXT(txt_name, "الاسم");
    SARNEL_TEXT(txt_rotation, "الدوران");
    SARNEL_TEXT(txt_utilization_of_parts, "استغلال القطع");
    SARNEL_TEXT(txt_color, "اللون");
    SARNEL_TEXT(txt_mirror, "انعكاس");
    SARNEL_TEXT(txt_texture, "الملمس");
    SARNEL_TEXT(txt_shape, "الشكل");
    SARNEL_TEXT(txt_rotation_step, "خطوة الدوران");
    SARNEL_TEXT(txt_enabled, "مفعل");
    // Adjective form meaning rotated, as opposed to the noun in txt_rotation.
    SARNEL_TEXT(txt_rotated, "مدور");
    SARNEL_TEXT(txt_total_utilized_length, "إجمالي الطول المستغل");
    SARNEL_TEXT(txt_utilized_stock, "المخزون المستغل");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "إلغاء");
    SARNEL_TEXT(txt_company_name, "اسم الشركة");
    SARNEL_TEXT(txt_font_size, "حجم الخط");
    SARNEL_TEXT(txt_labels, "التسميات");
    SARNEL_TEXT(txt_other_statistics, "إحصائيات أخرى");
    SARNEL_TEXT(txt_piece_size, "مقاس القطعة");
    SARNEL_TEXT(txt_preview, "معاينة");
    SARNEL_TEXT(txt_rows, "الصفوف");
    // Second-person form of txt_customer_name, meaning your customer's name.
    SARNEL_TEXT(txt_customer_name_hint, "اسم عميلك");
    // Strictly greater than zero; this is the stricter partner of txt_value_not_negative.
    SARNEL_TEXT(txt_value_positive, "يجب أن تكون القيمة أكبر من الصفر");
    SARNEL_TEXT(txt_real_number_required,
                "يجب أن تكون القيمة عددًا حقيقيًا. ربما استخدمت فاصلة بدلًا من نقطة أو العكس. يرجى تصحيح ذلك!");
    // Carries no question mark, unlike txt_what_to_minimize, which ends with ؟.
    SARNEL_TEXT(txt_what_should_i_print, "ماذا أطبع");
    SARNEL_TEXT(txt_your_company, "شركتك");
    // Paper and label margins share the noun هوامش and differ only in the word after it.
    SARNEL_TEXT(txt_margins_paper, "هوامش الورقة");
    SARNEL_TEXT(txt_margins_label, "هوامش الملصق");
    SARNEL_TEXT(txt_current_date, "التاريخ الحالي");
    SARNEL_TEXT(txt_export_options, "خيارات التصدير");
    SARNEL_TEXT(txt_layer_name, "اسم الطبقة");
    SARNEL_TEXT(txt_measurement_unit, "وحدة القياس");
    SARNEL_TEXT(txt_text, "النص");
    SARNEL_TEXT(txt_info, "معلومات");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "إعدادات الواجهة");
    SARNEL_TEXT(txt_others, "أخرى");
    SARNEL_TEXT(txt_group_parts_when_loading, "تجميع القطع عند التحميل من ملف");
    // Counts digits after the decimal separator; the separator conflict itself is worded in
    // txt_comma_is_both_separators at the end.
    SARNEL_TEXT(txt_decimal_digits, "عدد الأرقام بعد الفاصلة العشرية");
    SARNEL_TEXT(txt_percentages, "النسب المئوية");
    SARNEL_TEXT(txt_drawing, "الرسم");
    SARNEL_TEXT(txt_tables, "الجداول");
    SARNEL_TEXT(txt_address, "العنوان");
    SARNEL_TEXT(txt_city, "المدينة");
    SARNEL_TEXT(txt_email, "البريد الإلكتروني");
    SARNEL_TEXT(txt_phone, "الهاتف");
    SARNEL_TEXT(txt_browse, "استعراض");
    SARNEL_TEXT(txt_technical_settings, "الإعدادات التقنية");
    SARNEL_TEXT(txt_max_pieces_per_bar, "الحد الأقصى لعدد القطع في القضيب");
    // Like txt_waste_at_most below, this ends at "or equal to" with no value or trailing space
    // after it.
    SARNEL_TEXT(txt_waste_at_least, "يجب أن يكون الهدر أكبر من أو يساوي");
    SARNEL_TEXT(txt_waste_at_most, "يجب أن يكون الهدر أصغر من أو يساوي");
    SARNEL_TEXT(txt_what_to_minimize, "ما الذي يجب تقليله؟");
    SARNEL_TEXT(txt_optimization, "التحسين");
    // The four texts from here form two pairs: weakest optimization with short running time, and
    // strong optimization with longer running time.
    SARNEL_TEXT(txt_weakest_optimization, "أضعف تحسين");
    SARNEL_TEXT(txt_short_running_time, "زمن تشغيل قصير");
    SARNEL_TEXT(txt_strong_optimization, "تحسين قوي");
    SARNEL_TEXT(txt_longer_running_time, "زمن تشغيل أطول");
    SARNEL_TEXT(txt_precision, "الدقة");
    SARNEL_TEXT(txt_price_per_bar, "السعر لكل قضيب");
    SARNEL_TEXT(txt_price_per_unit, "السعر لكل وحدة");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "الشركة المصنعة");
    // The place and person names in this sentence are left in Latin script, here and in the
    // Bulgarian loader.
    SARNEL_TEXT(txt_made_in, "صُنع بحب في مدينة Aldenford في Westmark، مسقط رأس Velmora.");
    SARNEL_TEXT(txt_options, "خيارات");
    SARNEL_TEXT(txt_comment, "تعليق");
    SARNEL_TEXT(txt_current_version, "الإصدار الحالي");
    SARNEL_TEXT(txt_new_version, "الإصدار الجديد");
    SARNEL_TEXT(txt_download, "تنزيل");
    SARNEL_TEXT(txt_find_optimal_size_hint, "إيجاد المقاس الأمثل للقضبان والألواح.");
    // Min, max and step are full words with the article here; the Bulgarian loader abbreviates the
    // first two.
    SARNEL_TEXT(txt_min, "الأدنى");
    SARNEL_TEXT(txt_max, "الأقصى");
    SARNEL_TEXT(txt_step, "الخطوة");
    SARNEL_TEXT(txt_append_selected_size, "إضافة المقاس المحدد إلى المخزون");
    SARNEL_TEXT(txt_incorrect_value, "قيمة غير صحيحة");
    SARNEL_TEXT(txt_number_too_big, "الرقم كبير جدًا أو يحتوي على أرقام كثيرة جدًا بعد الفاصلة العشرية!");
    SARNEL_TEXT(txt_job_too_large,
                "المهمة كبيرة جدًا: تحتوي مادة واحدة على قطع أكثر مما يمكن تحسينه دفعة واحدة.");
    SARNEL_TEXT(txt_restore, "استعادة");
    // The parenthesized pattern reads year/month/day-hour:minute:second; the Bulgarian version
    // gives the same order as single letters.
    SARNEL_TEXT(txt_creation_date, "تاريخ الإنشاء (سنة/شهر/يوم-ساعة:دقيقة:ثانية)");
    SARNEL_TEXT(txt_materials_types, "أنواع المواد");
    SARNEL_TEXT(txt_duplicated_values, "قيم مكررة");
    // Ends with an exclamation mark, like its Bulgarian counterpart, which starts in lower case.
    SARNEL_TEXT(txt_cannot_be_empty, "لا يمكن أن يكون فارغًا!");
    SARNEL_TEXT(txt_cannot_be_reversed, "لا يمكن التراجع عن هذه العملية.");
    SARNEL_TEXT(txt_error_loading_file, "خطأ في تحميل الملف.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "القيمة الافتراضية");
    SARNEL_TEXT(txt_new, "جديد");
    SARNEL_TEXT(txt_part_number, "رقم القطعة");
    SARNEL_TEXT(txt_redo, "إعادة");
    SARNEL_TEXT(txt_redo_last_operation, "إعادة العملية الأخيرة");
    SARNEL_TEXT(txt_rename, "إعادة تسمية");
    SARNEL_TEXT(txt_space, "المسافة");
    SARNEL_TEXT(txt_centering, "التوسيط");
    SARNEL_TEXT(txt_entities_from_all_layers, "مراعاة العناصر من جميع الطبقات");
    SARNEL_TEXT(txt_cuts_may_overlap, "يمكن أن تتداخل عمليات القص");
    // Expresses two segments with the dual form مقطعين, where the Bulgarian loader writes the
    // digit 2.
    SARNEL_TEXT(txt_max_distance_connected_segments, "أقصى مسافة بين مقطعين متصلين");
    SARNEL_TEXT(txt_paste_from_clipboard, "لصق من الحافظة");
    SARNEL_TEXT(txt_paste, "لصق");
    SARNEL_TEXT(txt_resolution, "الاستبانة");
    SARNEL_TEXT(txt_starting_corner, "ركن البدء");
    SARNEL_TEXT(txt_starting_direction, "اتجاه البدء");
    SARNEL_TEXT(txt_parameters, "المعاملات");
    SARNEL_TEXT(txt_enter_parameter_name, "أدخل اسم المعامل");
    SARNEL_TEXT(txt_defined_product, "منتج محدد");
    SARNEL_TEXT(txt_computed_product, "منتج محسوب");
    SARNEL_TEXT(txt_parameter_already_defined, "المعامل محدد مسبقًا!");
    // Parsing failures and evaluation failures have separate texts.
    SARNEL_TEXT(txt_error_parsing_expression, "خطأ في تحليل التعبير");
    SARNEL_TEXT(txt_error_evaluating_expression, "خطأ في حساب قيمة التعبير");
    SARNEL_TEXT(txt_parameterized_products, "منتجات بمعاملات");
    SARNEL_TEXT(txt_simple_products, "منتجات بسيطة");
    SARNEL_TEXT(txt_new_parameter, "معامل جديد");
    // Names two causes joined by أو: a drawing area that is too small, or a header with too many
    // rows.
    SARNEL_TEXT(txt_drawing_area_too_small, "مساحة الرسم صغيرة جدًا أو أن الترويسة تحتوي على صفوف كثيرة جدًا!");
    SARNEL_TEXT(txt_printing, "الطباعة");
    SARNEL_TEXT(txt_close, "إغلاق");
    SARNEL_TEXT(txt_delete_picture_question, "هل تريد حذف الصورة؟");
    SARNEL_TEXT(txt_level, "المستوى");
    SARNEL_TEXT(txt_start, "بدء");
    SARNEL_TEXT(txt_stop, "إيقاف");
    SARNEL_TEXT(txt_number, "رقم");
    // A single word, shorter than txt_cuts at the top of the function.
    SARNEL_TEXT(txt_cut, "قص");
    SARNEL_TEXT(txt_cell, "خلية");
    SARNEL_TEXT(txt_reused, "معاد استخدامه");
    SARNEL_TEXT(txt_number_of_images, "عدد الصور");
    SARNEL_TEXT(txt_as_it_is, "كما هو");
    // States that one comma character cannot serve as both the list separator and the decimal
    // separator; it relates to the same separator as txt_decimal_digits.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "لا يمكن أن يكون رمز الفاصلة فاصل القائمة والفاصل العشري في الوقت نفسه!");
}
