/*
 * Fills the same named text slots as the Swedish loader with Thai wording, one SARNEL_TEXT call
 * per slot, in the same sections and order. There is no logic beyond the calls themselves. Thai
 * script has no letter case and marks no plural, so several slots that differ in Swedish share one
 * literal here. Sentences inside a literal are separated by a space rather than a period. The Thai
 * characters are written directly into the literals, so the file's encoding must survive any edit.
 */
#include "texts/language_loaders.h"

// Thai: every loaded slot except the texts the language has never carried: append to stock,
// contour, default value, new, part number, redo, rename, selection and space; centering, entities
// from all layers, overlapping cuts, distance between connected segments, paste from clipboard,
// relative, resolution, starting corner and starting direction; the texts of parameterized
// products; the warning on a too small drawing area. Those keep the text of the language
// selected before. Level, Paste, Start and Stop stay the English words.
void load_texts_thai() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "มุม");
    // Each side name starts with the same word ด้าน followed by the direction, with no
    // punctuation, so the four read as a set when built into composite texts.
    SARNEL_TEXT(txt_top, "ด้านบน");
    SARNEL_TEXT(txt_left, "ด้านซ้าย");
    SARNEL_TEXT(txt_bottom, "ด้านล่าง");
    SARNEL_TEXT(txt_right, "ด้านขวา");
    SARNEL_TEXT(txt_edge_bands, "ปิดขอบ");
    SARNEL_TEXT(txt_grinding, "เจียร");
    SARNEL_TEXT(txt_trim, "ตัดแต่งขอบ");
    // เศษ is also the literal of txt_waste_2 in the grid section; the slots stay separate.
    SARNEL_TEXT(txt_waste, "เศษ");
    SARNEL_TEXT(txt_offset, "ระยะเยื้อง");
    SARNEL_TEXT(txt_cuts, "รอยตัด");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "ไฟล์");
    SARNEL_TEXT(txt_exit, "ออก");
    SARNEL_TEXT(txt_settings, "การตั้งค่า");
    SARNEL_TEXT(txt_technical, "ด้านเทคนิค");
    // This is given as a short phrase about straight-line cutting rather than a single adjective
    // like the Swedish Linjär.
    SARNEL_TEXT(txt_linear, "ตัดแบบเส้นตรง");
    SARNEL_TEXT(txt_general, "ทั่วไป");
    SARNEL_TEXT(txt_restore_default_settings, "คืนค่าการตั้งค่าเริ่มต้น");
    SARNEL_TEXT(txt_interface, "ส่วนติดต่อผู้ใช้");
    SARNEL_TEXT(txt_working_folder, "โฟลเดอร์ทำงาน");
    SARNEL_TEXT(txt_two_panels, "สองแผง");
    SARNEL_TEXT(txt_materials, "วัสดุ");
    SARNEL_TEXT(txt_project, "โครงการ");
    SARNEL_TEXT(txt_import, "นำเข้า");
    SARNEL_TEXT(txt_export_everything, "ส่งออกทั้งหมด");
    SARNEL_TEXT(txt_export, "ส่งออก");
    SARNEL_TEXT(txt_about, "เกี่ยวกับ");
    SARNEL_TEXT(txt_latest_solutions, "ผลการคำนวณล่าสุด");
    SARNEL_TEXT(txt_help, "วิธีใช้");
    SARNEL_TEXT(txt_online_help, "วิธีใช้ออนไลน์");
    SARNEL_TEXT(txt_service, "บริการ");
    SARNEL_TEXT(txt_load_everything, "โหลดทั้งหมด");
    SARNEL_TEXT(txt_updates, "อัปเดต");
    // Thai has no capitals, so the _caps slots hold plain text. txt_stock_caps matches txt_stock
    // exactly, while txt_pieces_caps uses the longer ชิ้นงาน and txt_pieces the short ชิ้น.
    SARNEL_TEXT(txt_pieces_caps, "ชิ้นงาน");
    SARNEL_TEXT(txt_stock_caps, "สต็อก");
    // txt_append is the bare add, and txt_append_2 below adds ต่อท้าย (at the end). In Swedish
    // both slots share one wording.
    SARNEL_TEXT(txt_append, "เพิ่ม");
    SARNEL_TEXT(txt_add_piece, "เพิ่มชิ้นงาน");
    SARNEL_TEXT(txt_delete, "ลบ");
    SARNEL_TEXT(txt_delete_selected_piece, "ลบชิ้นงานที่เลือก");
    SARNEL_TEXT(txt_open, "เปิด");
    // The hints leave out the final period that the Swedish hints carry.
    SARNEL_TEXT(txt_load_parts_hint, "โหลดชิ้นงานที่มีอยู่จากไฟล์");
    SARNEL_TEXT(txt_load_append, "โหลดและเพิ่มต่อท้าย");
    SARNEL_TEXT(txt_load_append_hint, "โหลดไฟล์และเพิ่มข้อมูลต่อท้ายชิ้นงานปัจจุบัน");
    SARNEL_TEXT(txt_append_2, "เพิ่มต่อท้าย");
    SARNEL_TEXT(txt_save, "บันทึก");
    SARNEL_TEXT(txt_save_to_file, "บันทึกลงไฟล์");
    SARNEL_TEXT(txt_save_as, "บันทึกเป็น");
    SARNEL_TEXT(txt_save_as_hint, "บันทึกชิ้นงานลงไฟล์ด้วยชื่ออื่น");
    SARNEL_TEXT(txt_clear, "ล้าง");
    SARNEL_TEXT(txt_new_parts_question, "เริ่มรายการชิ้นงานใหม่? ข้อมูลที่ยังไม่ได้บันทึกจะสูญหาย!");
    SARNEL_TEXT(txt_clear_inventory_hint, "ลบทุกชิ้นออกจากสต็อก");
    SARNEL_TEXT(txt_print, "พิมพ์");
    SARNEL_TEXT(txt_print_parts_hint, "พิมพ์รายการชิ้นงาน");
    SARNEL_TEXT(txt_print_stock_hint, "พิมพ์รายการสต็อก");
    SARNEL_TEXT(txt_sticker, "สติกเกอร์");
    SARNEL_TEXT(txt_adhesive_labels, "สติกเกอร์ฉลาก");
    SARNEL_TEXT(txt_more, "เพิ่มเติม");
    SARNEL_TEXT(txt_group_identical_parts, "จัดกลุ่มชิ้นงานที่เหมือนกัน");
    SARNEL_TEXT(txt_tools, "เครื่องมือ");
    SARNEL_TEXT(txt_find_optimal_size, "หาความยาวที่เหมาะสมที่สุดของท่อนในสต็อก");
    SARNEL_TEXT(txt_history, "ประวัติ");
    SARNEL_TEXT(txt_start_search, "เริ่มการค้นหา");
    SARNEL_TEXT(txt_accept, "ยอมรับ");
    SARNEL_TEXT(txt_undo_accept, "ยกเลิกการยอมรับ");
    // The three sentences of the hint are separated by single spaces, and the last has no period.
    SARNEL_TEXT(txt_accept_solution_hint,
                "ยอมรับผลการคำนวณ เศษที่ใช้ต่อได้จะถูกเพิ่มเข้าสต็อก ชิ้นที่ใช้แล้วจะถูกลบออกจากรายการ");
    SARNEL_TEXT(txt_export_to_dxf, "ส่งออกเป็นรูปแบบ DXF");
    SARNEL_TEXT(txt_tabular, "ตาราง");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "ข้อมูล");
    SARNEL_TEXT(txt_results, "ผล");
    SARNEL_TEXT(txt_statistics, "สถิติ");
    SARNEL_TEXT(txt_utilized_parts, "ชิ้นงานที่ใช้");
    SARNEL_TEXT(txt_utilized_bars, "ท่อนที่ใช้");
    SARNEL_TEXT(txt_reused_waste, "เศษที่นำกลับมาใช้");
    SARNEL_TEXT(txt_disposed_waste, "เศษที่ทิ้ง");
    SARNEL_TEXT(txt_statistics_per_material, "สถิติแยกตามชนิดวัสดุ");
    SARNEL_TEXT(txt_other_statistics_2, "สถิติอื่นๆ");
    SARNEL_TEXT(txt_parameter, "พารามิเตอร์");
    SARNEL_TEXT(txt_value, "ค่า");
    SARNEL_TEXT(txt_total_used_length, "ความยาวที่ใช้ทั้งหมด");
    SARNEL_TEXT(txt_number_of_pieces, "จำนวนชิ้น");
    SARNEL_TEXT(txt_size_of_used_bars, "ความยาวของท่อนที่ใช้");
    // txt_bars and txt_bar in the grid section share ท่อน, as do txt_piece and txt_pieces with
    // ชิ้น. Singular and plural slots may carry one literal here.
    SARNEL_TEXT(txt_bars, "ท่อน");
    SARNEL_TEXT(txt_running_time, "เวลาคำนวณ");
    SARNEL_TEXT(txt_length, "ความยาว");
    SARNEL_TEXT(txt_quantity, "จำนวน");
    SARNEL_TEXT(txt_height, "ความสูง");
    SARNEL_TEXT(txt_material, "วัสดุ");
    // This is the same literal as txt_labels under printing.
    SARNEL_TEXT(txt_label, "ป้ายชื่อ");
    SARNEL_TEXT(txt_customer, "ลูกค้า");
    SARNEL_TEXT(txt_price, "ราคา");
    SARNEL_TEXT(txt_priority, "ลำดับความสำคัญ");
    SARNEL_TEXT(txt_image, "รูปภาพ");
    SARNEL_TEXT(txt_mass, "มวล");
    SARNEL_TEXT(txt_area, "พื้นที่");
    SARNEL_TEXT(txt_pieces, "ชิ้น");
    SARNEL_TEXT(txt_index, "ลำดับ");
    // txt_angles repeats the literal of txt_angle, for the same reason as the other singular and
    // plural pairs.
    SARNEL_TEXT(txt_angles, "มุม");
    SARNEL_TEXT(txt_columns, "คอลัมน์");
    SARNEL_TEXT(txt_visible_columns, "คอลัมน์ที่แสดง");
    SARNEL_TEXT(txt_sizes, "ขนาด");
    SARNEL_TEXT(txt_piece, "ชิ้น");
    SARNEL_TEXT(txt_as_text, "เป็นข้อความ");
    // This is the same word as txt_more in the tool bar section.
    SARNEL_TEXT(txt_additional, "เพิ่มเติม");
    SARNEL_TEXT(txt_customer_name, "ชื่อลูกค้า");
    // There is no final period, unlike the Swedish text.
    SARNEL_TEXT(txt_fixed_height_drawing, "วาดชิ้นงานด้วยความสูงคงที่");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "ชิ้นงานมีการเปลี่ยนแปลง! ต้องการบันทึกการเปลี่ยนแปลงหรือไม่?");
    SARNEL_TEXT(txt_delete_all_data_question, "ลบข้อมูลทั้งหมดหรือไม่?");
    SARNEL_TEXT(txt_delete_piece_question, "ต้องการลบชิ้นงานหรือไม่?");
    SARNEL_TEXT(txt_delete_inventory_question, "ต้องการล้างสต็อกหรือไม่?");
    SARNEL_TEXT(txt_parts_changed_save_them, "ชิ้นงานมีการเปลี่ยนแปลง ต้องการบันทึกหรือไม่?");
    // The whole question stays one literal on one line. Its three sentences are split by spaces,
    // not periods.
    SARNEL_TEXT(txt_restore_defaults_question,
                "พารามิเตอร์ทั้งหมดจะกลับเป็นค่าเริ่มต้น การตั้งค่าทั้งหมดของคุณจะสูญหาย แน่ใจหรือไม่ว่าต้องการทำเช่นนี้?");
    SARNEL_TEXT(txt_invalid_values_removed, "ลบค่าที่ไม่ถูกต้องบางค่าออกแล้ว");
    SARNEL_TEXT(txt_import_data, "นำเข้าข้อมูล");
    SARNEL_TEXT(txt_error, "ข้อผิดพลาด");
    SARNEL_TEXT(txt_stock, "สต็อก");
    SARNEL_TEXT(txt_latest_version_installed, "คุณติดตั้งเวอร์ชันล่าสุดอยู่แล้ว!");
    SARNEL_TEXT(txt_cannot_connect, "ไม่สามารถเชื่อมต่ออินเทอร์เน็ตได้! โปรดเข้าชมเว็บไซต์ของเราจากเบราว์เซอร์");
    SARNEL_TEXT(txt_already_running, "โปรแกรมกำลังทำงานอยู่แล้ว ไม่สามารถเปิดโปรแกรมสองชุดพร้อมกันได้!");
    // This suggests a point in place of a comma, the same advice as the Swedish text.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "ค่าต้องเป็นจำนวนจริงหรือเศษส่วน หากต้องการป้อนจำนวนจริง ให้ลองใช้จุดแทนจุลภาค");
    // Zero is allowed here. txt_value_positive under printing is the strict greater-than-zero
    // version.
    SARNEL_TEXT(txt_value_not_negative, "ค่าต้องมากกว่าหรือเท่ากับศูนย์");
    SARNEL_TEXT(txt_invalid_number, "ตัวเลขไม่ถูกต้อง");
    SARNEL_TEXT(txt_number_too_big_short, "ตัวเลขมากเกินไป!");
    SARNEL_TEXT(txt_enter_one_piece, "คุณต้องป้อนชิ้นงานอย่างน้อยหนึ่งชิ้น");
    SARNEL_TEXT(txt_not_all_pieces_optimized, "จัดวางชิ้นงานได้ไม่ครบทุกชิ้น ไม่พบวัสดุของชิ้นงานบางชิ้นในสต็อก!");
    SARNEL_TEXT(txt_data_empty, "ข้อมูลต้องไม่ว่างเปล่า!");
    // The 90 and the 0 are written in Western digits inside the Thai sentence.
    SARNEL_TEXT(txt_height_required_for_angles, "หากมุมไม่เท่ากับ 90 องศา ความสูงต้องมากกว่า 0");
    SARNEL_TEXT(txt_invalid_piece_angles, "ชิ้นงานไม่ถูกต้อง! มุมเล็กหรือใหญ่เกินไป หรือความสูงน้อยเกินไป");
    // The literal is split in two, and the first piece ends with a space after เท่านั้น. Joined
    // literals get no separator, so that space is the only sentence break at the join.
    SARNEL_TEXT(txt_materials_do_not_match,
                "ไม่ได้ทำการคำนวณ! วัสดุในตารางชิ้นงานและตารางสต็อกไม่ตรงกัน! ชิ้นงานตัดได้จากวัสดุที่มีชื่อเดียวกันในสต็อกเท่านั้น "
                "โปรดแก้ชื่อวัสดุในคอลัมน์ที่เกี่ยวข้อง!");
    // This opens with the same clause as txt_not_all_pieces_optimized and differs only in the
    // reason that follows.
    SARNEL_TEXT(txt_settings_not_satisfied, "จัดวางชิ้นงานได้ไม่ครบทุกชิ้น ไม่สามารถทำตามการตั้งค่าทางเทคนิคบางข้อได้!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "ไม่สามารถใช้ค่าเศษส่วนปนกับค่าจำนวนจริงได้!");
    // This ends on ปัดเป็น with no value, space or period, the same open ending as the Swedish
    // wording.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "ค่าเศษส่วนต้องปัดเป็น");
    SARNEL_TEXT(txt_parameter_is_real, "พารามิเตอร์การหาค่าที่เหมาะสมตัวหนึ่งเป็นจำนวนจริง");
    SARNEL_TEXT(txt_parameter_is_fractional, "พารามิเตอร์การหาค่าที่เหมาะสมตัวหนึ่งเป็นเศษส่วน");
    SARNEL_TEXT(txt_row, "แถว");
    SARNEL_TEXT(txt_extra_components_of_parts, "ชิ้นส่วนประกอบเพิ่มเติมของชิ้นงาน");
    SARNEL_TEXT(txt_extra_components, "ชิ้นส่วนประกอบเพิ่มเติม");
    SARNEL_TEXT(txt_cut_thickness, "ความหนาของรอยตัด");
    SARNEL_TEXT(txt_maximal_cut_length, "ความยาวการตัดสูงสุด");
    SARNEL_TEXT(txt_minimal_break_size, "ขนาดการแบ่งต่ำสุด");
    SARNEL_TEXT(txt_minimal_useful_size, "ขนาดที่ใช้ต่อได้ต่ำสุด");
    SARNEL_TEXT(txt_tolerance_height, "ค่าเผื่อความสูง");
    SARNEL_TEXT(txt_tolerance_edge_bands, "ค่าเผื่อปิดขอบ");
    SARNEL_TEXT(txt_waste_range, "ช่วงของเศษ");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "ท่อน");
    SARNEL_TEXT(txt_sheet, "แผ่น");
    SARNEL_TEXT(txt_waste_2, "เศษ");
    SARNEL_TEXT(txt_width, "ความกว้าง");
    SARNEL_TEXT(txt_cannot_save_file, "ไม่สามารถบันทึกไฟล์ได้");
    SARNEL_TEXT(txt_file_exists_replace, "มีไฟล์นี้อยู่แล้ว ต้องการแทนที่หรือไม่?");
    SARNEL_TEXT(txt_office_not_installed,
                "ไม่ได้ติดตั้ง Microsoft Office ในคอมพิวเตอร์ของคุณ หรือติดตั้งเวอร์ชันที่ไม่ถูกต้อง!");
    SARNEL_TEXT(txt_angles_not_true, "เนื่องจากบังคับให้วาดด้วยความสูงคงที่ มุมบางมุมจึงไม่ได้วาดตามค่าจริง!");
    SARNEL_TEXT(txt_name, "ชื่อ");
    SARNEL_TEXT(txt_rotation, "การหมุน");
    SARNEL_TEXT(txt_utilization_of_parts, "อัตราการใช้ชิ้นงาน");
    SARNEL_TEXT(txt_color, "สี");
    SARNEL_TEXT(txt_mirror, "กลับด้าน");
    SARNEL_TEXT(txt_texture, "ลายผิว");
    SARNEL_TEXT(txt_shape, "รูปทรง");
    SARNEL_TEXT(txt_rotation_step, "ขั้นการหมุน");
    SARNEL_TEXT(txt_enabled, "เปิดใช้");
    SARNEL_TEXT(txt_rotated, "หมุนแล้ว");
    SARNEL_TEXT(txt_total_utilized_length, "ความยาวที่ใช้ประโยชน์ทั้งหมด");
    SARNEL_TEXT(txt_utilized_stock, "สต็อกที่ใช้");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "ยกเลิก");
    SARNEL_TEXT(txt_company_name, "ชื่อบริษัท");
    SARNEL_TEXT(txt_font_size, "ขนาดตัวอักษร");
    SARNEL_TEXT(txt_labels, "ป้ายชื่อ");
    SARNEL_TEXT(txt_other_statistics, "สถิติอื่นๆ");
    SARNEL_TEXT(txt_piece_size, "ขนาดชิ้นงาน");
    SARNEL_TEXT(txt_preview, "ตัวอย่าง");
    SARNEL_TEXT(txt_rows, "จำนวนแถว");
    SARNEL_TEXT(txt_customer_name_hint, "ชื่อลูกค้าของคุณ");
    SARNEL_TEXT(txt_value_positive, "ค่าต้องมากกว่าศูนย์");
    SARNEL_TEXT(txt_real_number_required, "ค่าต้องเป็นจำนวนจริง คุณอาจใช้จุลภาคแทนจุดหรือกลับกัน โปรดแก้ไข!");
    SARNEL_TEXT(txt_what_should_i_print, "พิมพ์อะไรบ้าง");
    SARNEL_TEXT(txt_your_company, "บริษัทของคุณ");
    SARNEL_TEXT(txt_margins_paper, "ระยะขอบกระดาษ");
    SARNEL_TEXT(txt_margins_label, "ระยะขอบของฉลาก");
    SARNEL_TEXT(txt_current_date, "วันที่ปัจจุบัน");
    SARNEL_TEXT(txt_export_options, "ตัวเลือกการส่งออก");
    SARNEL_TEXT(txt_layer_name, "ชื่อเลเยอร์");
    SARNEL_TEXT(txt_measurement_unit, "หน่วยวัด");
    SARNEL_TEXT(txt_text, "ข้อความ");
    // txt_info shares ข้อมูล with txt_data, so the two read the same in Thai.
    SARNEL_TEXT(txt_info, "ข้อมูล");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "การตั้งค่าส่วนติดต่อผู้ใช้");
    SARNEL_TEXT(txt_others, "อื่นๆ");
    SARNEL_TEXT(txt_group_parts_when_loading, "จัดกลุ่มชิ้นงานเมื่อโหลดจากไฟล์");
    SARNEL_TEXT(txt_decimal_digits, "จำนวนหลักหลังจุดทศนิยม");
    SARNEL_TEXT(txt_percentages, "เปอร์เซ็นต์");
    SARNEL_TEXT(txt_drawing, "ภาพวาด");
    // This is the same word as txt_tabular in the tool bar section.
    SARNEL_TEXT(txt_tables, "ตาราง");
    SARNEL_TEXT(txt_address, "ที่อยู่");
    SARNEL_TEXT(txt_city, "เมือง");
    SARNEL_TEXT(txt_email, "อีเมล");
    SARNEL_TEXT(txt_phone, "โทรศัพท์");
    SARNEL_TEXT(txt_browse, "เรียกดู");
    SARNEL_TEXT(txt_technical_settings, "การตั้งค่าทางเทคนิค");
    SARNEL_TEXT(txt_max_pieces_per_bar, "จำนวนชิ้นสูงสุดต่อท่อน");
    // This and the next text end on เท่ากับ with no value, the same open ending as in Swedish.
    SARNEL_TEXT(txt_waste_at_least, "เศษต้องมากกว่าหรือเท่ากับ");
    SARNEL_TEXT(txt_waste_at_most, "เศษต้องน้อยกว่าหรือเท่ากับ");
    SARNEL_TEXT(txt_what_to_minimize, "ลดอะไรให้น้อยที่สุด?");
    SARNEL_TEXT(txt_optimization, "การหาค่าที่เหมาะสม");
    // The weakest setting pairs with the short running time and the strong one with the longer
    // time, in the same order as the Swedish scale labels.
    SARNEL_TEXT(txt_weakest_optimization, "การหาค่าที่เหมาะสมระดับเบาที่สุด");
    SARNEL_TEXT(txt_short_running_time, "ใช้เวลาคำนวณสั้น");
    SARNEL_TEXT(txt_strong_optimization, "การหาค่าที่เหมาะสมระดับเข้มข้น");
    SARNEL_TEXT(txt_longer_running_time, "ใช้เวลาคำนวณนานขึ้น");
    SARNEL_TEXT(txt_precision, "ความแม่นยำ");
    SARNEL_TEXT(txt_price_per_bar, "ราคาต่อท่อน");
    SARNEL_TEXT(txt_price_per_unit, "ราคาต่อหน่วย");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "ผู้ผลิต");
    SARNEL_TEXT(txt_made_in, "สร้างด้วยใจที่ Aldenford, Westmark บ้านเกิดของ Velmora");
    SARNEL_TEXT(txt_options, "ตัวเลือก");
    SARNEL_TEXT(txt_comment, "หมายเหตุ");
    SARNEL_TEXT(txt_current_version, "เวอร์ชันปัจจุบัน");
    SARNEL_TEXT(txt_new_version, "เวอร์ชันใหม่");
    SARNEL_TEXT(txt_download, "ดาวน์โหลด");
    SARNEL_TEXT(txt_find_optimal_size_hint, "หาขนาดที่เหมาะสมที่สุดสำหรับท่อนและแผ่น");
    // Min and Max are Thai words here, while the Swedish loader keeps the English letters.
    SARNEL_TEXT(txt_min, "ต่ำสุด");
    SARNEL_TEXT(txt_max, "สูงสุด");
    SARNEL_TEXT(txt_step, "ช่วงห่าง");
    SARNEL_TEXT(txt_append_selected_size, "เพิ่มความยาวที่เลือกเข้าสต็อก");
    SARNEL_TEXT(txt_incorrect_value, "ค่าไม่ถูกต้อง");
    SARNEL_TEXT(txt_number_too_big, "ตัวเลขมากเกินไปหรือมีจำนวนหลักหลังจุดทศนิยมมากเกินไป!");
    // The colon after the first clause is kept, as in the Swedish wording.
    SARNEL_TEXT(txt_job_too_large, "งานมีขนาดใหญ่เกินไป: วัสดุหนึ่งชนิดมีชิ้นงานมากเกินกว่าที่จะหาค่าที่เหมาะสมได้ในครั้งเดียว");
    SARNEL_TEXT(txt_restore, "คืนค่า");
    // The bracket spells out year, month, day, hour, minute and second as words. It keeps the same
    // slashes, hyphen and colons as the Swedish initials.
    SARNEL_TEXT(txt_creation_date, "วันที่สร้าง (ปี/เดือน/วัน-ชั่วโมง:นาที:วินาที)");
    SARNEL_TEXT(txt_materials_types, "ชนิดวัสดุ");
    SARNEL_TEXT(txt_duplicated_values, "ค่าที่ซ้ำกัน");
    // This is a fragment with no subject, like the lower-case Swedish text for the same slot.
    SARNEL_TEXT(txt_cannot_be_empty, "ต้องไม่ว่างเปล่า!");
    SARNEL_TEXT(txt_cannot_be_reversed, "การดำเนินการนี้ไม่สามารถย้อนกลับได้");
    SARNEL_TEXT(txt_error_loading_file, "เกิดข้อผิดพลาดในการโหลดไฟล์");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "ทำซ้ำการดำเนินการล่าสุด");
    SARNEL_TEXT(txt_paste, "Paste");
    SARNEL_TEXT(txt_printing, "การพิมพ์");
    SARNEL_TEXT(txt_close, "ปิด");
    SARNEL_TEXT(txt_delete_picture_question, "ต้องการลบรูปภาพหรือไม่?");
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    SARNEL_TEXT(txt_number, "เลขที่");
    // การตัด (the act of cutting) differs from รอยตัด, used for txt_cuts. In Swedish both are
    // Snitt.
    SARNEL_TEXT(txt_cut, "การตัด");
    SARNEL_TEXT(txt_cell, "เซลล์");
    SARNEL_TEXT(txt_reused, "นำกลับมาใช้ใหม่");
    SARNEL_TEXT(txt_number_of_images, "จำนวนภาพ");
    SARNEL_TEXT(txt_as_it_is, "ตามเดิม");
    // This is kept as one literal on one line, ending in an exclamation mark like the Swedish
    // wording.
    SARNEL_TEXT(txt_comma_is_both_separators, "เครื่องหมายจุลภาคเป็นทั้งตัวคั่นรายการและตัวคั่นทศนิยมพร้อมกันไม่ได้!");
}
