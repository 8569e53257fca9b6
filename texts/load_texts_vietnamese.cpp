/*
 * Fills the user-interface text slots with their Vietnamese texts, one SARNEL_TEXT per slot,
 * grouped by the windows or purposes that read them. A slot the function does not name keeps the
 * text the previously selected language left in it, so the windows read a mix of languages for
 * those slots. Per the slot declarations, only the language loaders and build_composite_texts
 * write slots, and only inside set_language. Every text is UTF-8, so the byte count, not the
 * letter count, must fit the slot size given in texts/text_slots.def: "Độ" is two letters but five
 * bytes, since "Đ" takes two bytes and "ộ" three.
 */
#include "texts/language_loaders.h"

// Vietnamese: every loaded slot except the texts the language has never carried: append to stock,
// contour, default value, new, part number, redo, rename, selection and space; centering, entities
// from all layers, overlapping cuts, distance between connected segments, paste from clipboard,
// relative, resolution, starting corner and starting direction; the texts of parameterized
// products. Those keep the text of the language selected before. Level, Paste, Start and Stop stay
// the English words.
void load_texts_vietnamese() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Góc");
    // Top, left, bottom and right are pieces that composite texts are built from rather than
    // captions of their own, so changing one of them changes each composite text that uses it.
    SARNEL_TEXT(txt_top, "Trên");
    SARNEL_TEXT(txt_left, "Trái");
    SARNEL_TEXT(txt_bottom, "Dưới");
    SARNEL_TEXT(txt_right, "Phải");
    SARNEL_TEXT(txt_edge_bands, "Dán cạnh");
    SARNEL_TEXT(txt_grinding, "Mài");
    SARNEL_TEXT(txt_trim, "Xén biên");
    // The optimal-size window reads this word for two of its result headers, once bare and once
    // followed by " %".
    SARNEL_TEXT(txt_waste, "Phế liệu");
    SARNEL_TEXT(txt_offset, "Độ lệch");
    SARNEL_TEXT(txt_cuts, "Đường cắt");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Tệp");
    SARNEL_TEXT(txt_exit, "Thoát");
    SARNEL_TEXT(txt_settings, "Cài đặt");
    SARNEL_TEXT(txt_technical, "Kỹ thuật");
    SARNEL_TEXT(txt_linear, "Cắt thanh");
    SARNEL_TEXT(txt_general, "Chung");
    SARNEL_TEXT(txt_restore_default_settings, "Khôi phục cài đặt mặc định");
    SARNEL_TEXT(txt_interface, "Giao diện");
    SARNEL_TEXT(txt_working_folder, "Thư mục làm việc");
    SARNEL_TEXT(txt_two_panels, "Hai khung");
    SARNEL_TEXT(txt_materials, "Vật liệu");
    SARNEL_TEXT(txt_project, "Dự án");
    SARNEL_TEXT(txt_import, "Nhập");
    SARNEL_TEXT(txt_export_everything, "Xuất tất cả");
    SARNEL_TEXT(txt_export, "Xuất");
    SARNEL_TEXT(txt_about, "Giới thiệu");
    SARNEL_TEXT(txt_latest_solutions, "Các phương án gần đây");
    SARNEL_TEXT(txt_help, "Trợ giúp");
    SARNEL_TEXT(txt_online_help, "Trợ giúp trực tuyến");
    SARNEL_TEXT(txt_service, "Dịch vụ");
    SARNEL_TEXT(txt_load_everything, "Tải tất cả");
    SARNEL_TEXT(txt_updates, "Cập nhật");
    // The upper-case slots are written out here in capitals; nothing in this function derives them
    // from txt_pieces or txt_stock, so each pair is kept in step by hand.
    SARNEL_TEXT(txt_pieces_caps, "CHI TIẾT");
    SARNEL_TEXT(txt_stock_caps, "KHO");
    // Three different slots start with "Thêm" (add): this one, txt_add_piece and txt_more;
    // txt_append_2 uses "Nối thêm" (join on) instead, so the two append slots do not read the
    // same.
    SARNEL_TEXT(txt_append, "Thêm");
    SARNEL_TEXT(txt_add_piece, "Thêm một chi tiết");
    SARNEL_TEXT(txt_delete, "Xóa");
    SARNEL_TEXT(txt_delete_selected_piece, "Xóa chi tiết đã chọn");
    SARNEL_TEXT(txt_open, "Mở");
    SARNEL_TEXT(txt_load_parts_hint, "Tải các chi tiết có sẵn từ tệp.");
    SARNEL_TEXT(txt_load_append, "Tải và nối thêm");
    SARNEL_TEXT(txt_load_append_hint, "Tải một tệp và nối dữ liệu vào các chi tiết hiện tại.");
    SARNEL_TEXT(txt_append_2, "Nối thêm");
    SARNEL_TEXT(txt_save, "Lưu");
    SARNEL_TEXT(txt_save_to_file, "Lưu vào tệp");
    SARNEL_TEXT(txt_save_as, "Lưu thành");
    SARNEL_TEXT(txt_save_as_hint, "Lưu các chi tiết vào tệp với tên khác.");
    SARNEL_TEXT(txt_clear, "Xóa hết");
    SARNEL_TEXT(txt_new_parts_question, "Danh sách chi tiết mới? Dữ liệu chưa lưu sẽ bị mất!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Xóa tất cả các thanh trong kho.");
    SARNEL_TEXT(txt_print, "In");
    SARNEL_TEXT(txt_print_parts_hint, "In danh sách chi tiết.");
    SARNEL_TEXT(txt_print_stock_hint, "In danh sách kho.");
    // Sticker and adhesive labels carry the same Vietnamese text, so two controls reading them
    // cannot be told apart by their caption.
    SARNEL_TEXT(txt_sticker, "Nhãn dán");
    SARNEL_TEXT(txt_adhesive_labels, "Nhãn dán");
    SARNEL_TEXT(txt_more, "Thêm nữa");
    SARNEL_TEXT(txt_group_identical_parts, "Gộp các chi tiết giống nhau");
    SARNEL_TEXT(txt_tools, "Công cụ");
    // This text names the stock bar length; the optimal-size window takes its title from
    // txt_find_optimal_size_hint instead.
    SARNEL_TEXT(txt_find_optimal_size, "Tìm chiều dài tối ưu của thanh trong kho");
    SARNEL_TEXT(txt_history, "Lịch sử");
    SARNEL_TEXT(txt_start_search, "Bắt đầu tìm kiếm");
    SARNEL_TEXT(txt_accept, "Chấp nhận");
    SARNEL_TEXT(txt_undo_accept, "Hủy chấp nhận");
    SARNEL_TEXT(
        txt_accept_solution_hint,
        "Chấp nhận phương án. Phần dư sẽ được thêm vào kho. Các thanh đã dùng sẽ bị xóa khỏi danh sách.");
    SARNEL_TEXT(txt_export_to_dxf, "Xuất sang định dạng DXF");
    SARNEL_TEXT(txt_tabular, "Dạng bảng");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Dữ liệu");
    SARNEL_TEXT(txt_results, "Kết quả");
    SARNEL_TEXT(txt_statistics, "Thống kê");
    SARNEL_TEXT(txt_utilized_parts, "Chi tiết đã dùng");
    SARNEL_TEXT(txt_utilized_bars, "Thanh đã dùng");
    SARNEL_TEXT(txt_reused_waste, "Phế liệu tái sử dụng");
    SARNEL_TEXT(txt_disposed_waste, "Phế liệu bỏ đi");
    SARNEL_TEXT(txt_statistics_per_material, "Thống kê theo từng loại vật liệu");
    SARNEL_TEXT(txt_other_statistics_2, "Thống kê khác");
    SARNEL_TEXT(txt_parameter, "Tham số");
    SARNEL_TEXT(txt_value, "Giá trị");
    SARNEL_TEXT(txt_total_used_length, "Tổng chiều dài đã dùng");
    SARNEL_TEXT(txt_number_of_pieces, "Số chi tiết");
    SARNEL_TEXT(txt_size_of_used_bars, "Chiều dài các thanh đã dùng");
    // Vietnamese does not mark the plural, so several singular and plural slots carry one word:
    // bar and bars, angle and angles, piece and pieces.
    SARNEL_TEXT(txt_bars, "Thanh");
    SARNEL_TEXT(txt_running_time, "Thời gian tính toán");
    SARNEL_TEXT(txt_length, "Chiều dài");
    // The optimal-size window shows this word as the header of its bars column.
    SARNEL_TEXT(txt_quantity, "Số lượng");
    // The optimal-size window labels its width combo box with this slot, so this word stands
    // beside the widths listed there.
    SARNEL_TEXT(txt_height, "Chiều cao");
    SARNEL_TEXT(txt_material, "Vật liệu");
    SARNEL_TEXT(txt_label, "Nhãn");
    SARNEL_TEXT(txt_customer, "Khách hàng");
    SARNEL_TEXT(txt_price, "Giá");
    SARNEL_TEXT(txt_priority, "Ưu tiên");
    SARNEL_TEXT(txt_image, "Hình ảnh");
    SARNEL_TEXT(txt_mass, "Khối lượng");
    SARNEL_TEXT(txt_area, "Diện tích");
    SARNEL_TEXT(txt_pieces, "Chi tiết");
    SARNEL_TEXT(txt_index, "Số thứ tự");
    SARNEL_TEXT(txt_angles, "Góc");
    SARNEL_TEXT(txt_columns, "Cột");
    SARNEL_TEXT(txt_visible_columns, "Cột hiển thị");
    SARNEL_TEXT(txt_sizes, "Kích thước");
    SARNEL_TEXT(txt_piece, "Chi tiết");
    SARNEL_TEXT(txt_as_text, "Dạng văn bản");
    SARNEL_TEXT(txt_additional, "Bổ sung");
    SARNEL_TEXT(txt_customer_name, "Tên khách hàng");
    SARNEL_TEXT(txt_fixed_height_drawing, "Vẽ các chi tiết với chiều cao cố định.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes,
                "Các chi tiết đã thay đổi! Bạn có muốn lưu các thay đổi không?");
    SARNEL_TEXT(txt_delete_all_data_question, "Xóa toàn bộ dữ liệu?");
    SARNEL_TEXT(txt_delete_piece_question, "Bạn có muốn xóa chi tiết không?");
    SARNEL_TEXT(txt_delete_inventory_question, "Bạn có muốn xóa kho không?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Các chi tiết đã thay đổi. Bạn có muốn lưu lại không?");
    SARNEL_TEXT(txt_restore_defaults_question,
                "Thao tác này sẽ đưa mọi tham số về giá trị mặc định. Mọi cài đặt của bạn sẽ bị mất. Bạn có "
                "chắc chắn muốn làm điều này không?");
    SARNEL_TEXT(txt_invalid_values_removed, "Đã xóa một số giá trị không hợp lệ.");
    SARNEL_TEXT(txt_import_data, "Nhập dữ liệu");
    SARNEL_TEXT(txt_error, "Lỗi");
    SARNEL_TEXT(txt_stock, "Kho");
    SARNEL_TEXT(txt_latest_version_installed, "Bạn đã cài đặt phiên bản mới nhất!");
    SARNEL_TEXT(txt_cannot_connect,
                "Không thể kết nối Internet! Vui lòng truy cập trang web của chúng tôi bằng trình duyệt.");
    SARNEL_TEXT(txt_already_running,
                "Chương trình đang chạy. Không thể chạy hai bản của chương trình cùng lúc!");
    // The optimal-size window shows this when a range edit holds text that does not parse as a
    // real number or a fraction.
    SARNEL_TEXT(
        txt_real_or_fraction_required,
        "Giá trị phải là số thực hoặc phân số. Nếu muốn nhập số thực, hãy thử thay dấu phẩy bằng dấu chấm.");
    // This text says greater than or equal to zero, whereas txt_value_positive says strictly
    // greater than zero; the two rules differ and must not be swapped.
    SARNEL_TEXT(txt_value_not_negative, "Giá trị phải lớn hơn hoặc bằng không");
    SARNEL_TEXT(txt_invalid_number, "Số không hợp lệ");
    SARNEL_TEXT(txt_number_too_big_short, "Số quá lớn!");
    // The optimal-size window shows this when the quantities of the matching parts add up to zero.
    SARNEL_TEXT(txt_enter_one_piece, "Bạn phải nhập ít nhất một chi tiết.");
    SARNEL_TEXT(
        txt_not_all_pieces_optimized,
        "Chưa tối ưu được tất cả các chi tiết. Không tìm thấy một số vật liệu của chi tiết trong kho!");
    SARNEL_TEXT(txt_data_empty, "Dữ liệu không được để trống!");
    SARNEL_TEXT(txt_height_required_for_angles, "Nếu góc khác 90 độ, chiều cao phải lớn hơn 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Chi tiết không hợp lệ! Góc quá nhỏ hoặc quá lớn, hoặc chiều cao quá nhỏ.");
    SARNEL_TEXT(
        txt_materials_do_not_match,
        "Chưa thực hiện tối ưu hóa! Vật liệu trong bảng chi tiết và bảng kho không khớp nhau! Chỉ có thể cắt "
        "một chi tiết từ vật liệu cùng tên trong kho. Hãy đổi tên vật liệu ở các cột tương ứng!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Chưa tối ưu được tất cả các chi tiết. Không thể đáp ứng một số cài đặt kỹ thuật!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Không thể trộn giá trị phân số với giá trị số thực!");
    // The text ends at "đến" (to), where the rounding target would follow; the text itself carries
    // no value.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Các giá trị phân số phải được làm tròn đến");
    SARNEL_TEXT(txt_parameter_is_real, "Một tham số tối ưu hóa là số thực.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Một tham số tối ưu hóa là phân số.");
    SARNEL_TEXT(txt_row, "Dòng");
    SARNEL_TEXT(txt_extra_components_of_parts, "Phụ kiện đi kèm chi tiết");
    SARNEL_TEXT(txt_extra_components, "Phụ kiện");
    SARNEL_TEXT(txt_cut_thickness, "Độ dày vết cắt");
    SARNEL_TEXT(txt_maximal_cut_length, "Chiều dài cắt tối đa");
    SARNEL_TEXT(txt_minimal_break_size, "Kích thước ngắt tối thiểu");
    SARNEL_TEXT(txt_minimal_useful_size, "Kích thước dùng được tối thiểu");
    SARNEL_TEXT(txt_tolerance_height, "Dung sai chiều cao");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Dung sai dán cạnh");
    SARNEL_TEXT(txt_waste_range, "Khoảng phế liệu");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Thanh");
    SARNEL_TEXT(txt_sheet, "Tấm");
    // Carries the same word as txt_waste; the two slots can differ only in languages that need
    // different forms.
    SARNEL_TEXT(txt_waste_2, "Phế liệu");
    SARNEL_TEXT(txt_width, "Chiều rộng");
    SARNEL_TEXT(txt_cannot_save_file, "Không thể lưu tệp");
    SARNEL_TEXT(txt_file_exists_replace, "Tệp đã tồn tại. Bạn có muốn thay thế không?");
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office chưa được cài đặt trên máy tính của bạn hoặc đã cài sai phiên bản!");
    SARNEL_TEXT(txt_angles_not_true,
                "Do bắt buộc vẽ với chiều cao cố định, một số góc không được vẽ đúng giá trị thực!");
    SARNEL_TEXT(txt_name, "Tên");
    SARNEL_TEXT(txt_rotation, "Xoay");
    // Followed by " %", this forms the header of the third result column of the optimal-size
    // window.
    SARNEL_TEXT(txt_utilization_of_parts, "Tỷ lệ sử dụng chi tiết");
    SARNEL_TEXT(txt_color, "Màu");
    SARNEL_TEXT(txt_mirror, "Đối xứng");
    SARNEL_TEXT(txt_texture, "Vân");
    SARNEL_TEXT(txt_shape, "Hình dạng");
    SARNEL_TEXT(txt_rotation_step, "Bước xoay");
    SARNEL_TEXT(txt_enabled, "Bật");
    SARNEL_TEXT(txt_rotated, "Đã xoay");
    SARNEL_TEXT(txt_total_utilized_length, "Tổng chiều dài sử dụng");
    SARNEL_TEXT(txt_utilized_stock, "Kho đã dùng");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Hủy");
    SARNEL_TEXT(txt_company_name, "Tên công ty");
    SARNEL_TEXT(txt_font_size, "Cỡ chữ");
    SARNEL_TEXT(txt_labels, "Nhãn");
    // Same text as txt_other_statistics_2.
    SARNEL_TEXT(txt_other_statistics, "Thống kê khác");
    SARNEL_TEXT(txt_piece_size, "Kích thước chi tiết");
    SARNEL_TEXT(txt_preview, "Xem trước");
    SARNEL_TEXT(txt_rows, "Số dòng");
    SARNEL_TEXT(txt_customer_name_hint, "Tên khách hàng của bạn");
    // The optimal-size window shows this when a range value is zero or less.
    SARNEL_TEXT(txt_value_positive, "Giá trị phải lớn hơn không");
    SARNEL_TEXT(txt_real_number_required,
                "Giá trị phải là số thực. Có thể bạn đã dùng dấu phẩy thay cho dấu chấm hoặc ngược lại. Vui "
                "lòng sửa lại!");
    SARNEL_TEXT(txt_what_should_i_print, "In những gì");
    SARNEL_TEXT(txt_your_company, "Công ty của bạn");
    SARNEL_TEXT(txt_margins_paper, "Lề giấy");
    SARNEL_TEXT(txt_margins_label, "Lề nhãn");
    SARNEL_TEXT(txt_current_date, "Ngày hiện tại");
    SARNEL_TEXT(txt_export_options, "Tùy chọn xuất");
    SARNEL_TEXT(txt_layer_name, "Tên lớp");
    SARNEL_TEXT(txt_measurement_unit, "Đơn vị đo");
    SARNEL_TEXT(txt_text, "Văn bản");
    SARNEL_TEXT(txt_info, "Thông tin");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Cài đặt giao diện");
    SARNEL_TEXT(txt_others, "Khác");
    SARNEL_TEXT(txt_group_parts_when_loading, "Gộp chi tiết khi tải từ tệp");
    SARNEL_TEXT(txt_decimal_digits, "Số chữ số sau dấu thập phân");
    SARNEL_TEXT(txt_percentages, "Phần trăm");
    SARNEL_TEXT(txt_drawing, "Bản vẽ");
    SARNEL_TEXT(txt_tables, "Bảng");
    SARNEL_TEXT(txt_address, "Địa chỉ");
    SARNEL_TEXT(txt_city, "Thành phố");
    SARNEL_TEXT(txt_email, "Email");
    SARNEL_TEXT(txt_phone, "Điện thoại");
    SARNEL_TEXT(txt_browse, "Duyệt");
    SARNEL_TEXT(txt_technical_settings, "Cài đặt kỹ thuật");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Số chi tiết tối đa trên một thanh");
    SARNEL_TEXT(txt_waste_at_least, "Phế liệu phải lớn hơn hoặc bằng");
    SARNEL_TEXT(txt_waste_at_most, "Phế liệu phải nhỏ hơn hoặc bằng");
    SARNEL_TEXT(txt_what_to_minimize, "Cần giảm thiểu gì?");
    SARNEL_TEXT(txt_optimization, "Tối ưu hóa");
    SARNEL_TEXT(txt_weakest_optimization, "Tối ưu hóa yếu nhất");
    SARNEL_TEXT(txt_short_running_time, "Thời gian tính ngắn");
    SARNEL_TEXT(txt_strong_optimization, "Tối ưu hóa mạnh");
    SARNEL_TEXT(txt_longer_running_time, "Thời gian tính dài hơn");
    SARNEL_TEXT(txt_precision, "Độ chính xác");
    SARNEL_TEXT(txt_price_per_bar, "Giá mỗi thanh");
    SARNEL_TEXT(txt_price_per_unit, "Giá mỗi đơn vị");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Nhà sản xuất");
    SARNEL_TEXT(txt_made_in, "Được làm bằng cả tấm lòng tại Aldenford, Westmark, quê hương của Velmora.");
    SARNEL_TEXT(txt_options, "Tùy chọn");
    SARNEL_TEXT(txt_comment, "Ghi chú");
    SARNEL_TEXT(txt_current_version, "Phiên bản hiện tại");
    SARNEL_TEXT(txt_new_version, "Phiên bản mới");
    SARNEL_TEXT(txt_download, "Tải xuống");
    // Title of the optimal-size window.
    SARNEL_TEXT(txt_find_optimal_size_hint, "Tìm kích thước tối ưu cho thanh và tấm.");
    // Minimum, maximum and step label the three range edits of the optimal-size window.
    SARNEL_TEXT(txt_min, "Tối thiểu");
    SARNEL_TEXT(txt_max, "Tối đa");
    SARNEL_TEXT(txt_step, "Bước");
    // Tooltip of the optimal-size window's Add button; the button's caption, txt_append_stock, is
    // not set by this function and keeps the previous language's text.
    SARNEL_TEXT(txt_append_selected_size, "Thêm kích thước đã chọn vào kho");
    // The optimal-size window shows this when the minimum length is greater than the maximum.
    SARNEL_TEXT(txt_incorrect_value, "Giá trị không đúng");
    // The optimal-size window shows this when no integer scale fits all sizes of the job and the
    // search range.
    SARNEL_TEXT(txt_number_too_big, "Số quá lớn hoặc có quá nhiều chữ số sau dấu thập phân!");
    // The optimal-size window shows this when the matching pieces exceed max_pieces_per_group.
    SARNEL_TEXT(txt_job_too_large,
                "Công việc quá lớn: một vật liệu có nhiều chi tiết hơn mức có thể tối ưu hóa cùng một lúc.");
    SARNEL_TEXT(txt_restore, "Khôi phục");
    // The parenthesised part spells out the field order of the creation date in Vietnamese words:
    // year/month/day-hour:minute:second.
    SARNEL_TEXT(txt_creation_date, "Ngày tạo (Năm/Tháng/Ngày-Giờ:Phút:Giây)");
    SARNEL_TEXT(txt_materials_types, "Loại vật liệu");
    SARNEL_TEXT(txt_duplicated_values, "Giá trị trùng lặp");
    // Begins in lower case because it reads as the end of a sentence, not as a sentence of its
    // own.
    SARNEL_TEXT(txt_cannot_be_empty, "không được để trống!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Không thể hoàn tác thao tác này.");
    SARNEL_TEXT(txt_error_loading_file, "Lỗi khi tải tệp.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "Làm lại thao tác cuối cùng");
    SARNEL_TEXT(txt_paste, "Paste");
    SARNEL_TEXT(txt_drawing_area_too_small, "Vùng vẽ quá nhỏ hoặc phần đầu trang có quá nhiều dòng!");
    SARNEL_TEXT(txt_printing, "Đang in");
    SARNEL_TEXT(txt_close, "Đóng");
    SARNEL_TEXT(txt_delete_picture_question, "Bạn có muốn xóa hình ảnh không?");
    // The optimal-size window's Start and Stop buttons set fixed literals rather than reading
    // these slots.
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    SARNEL_TEXT(txt_number, "Số");
    SARNEL_TEXT(txt_cut, "Cắt");
    SARNEL_TEXT(txt_cell, "Ô");
    SARNEL_TEXT(txt_reused, "Tái sử dụng");
    SARNEL_TEXT(txt_number_of_images, "Số hình ảnh");
    SARNEL_TEXT(txt_as_it_is, "Giữ nguyên");
    // Shown when one character would serve as both the list separator and the decimal separator.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Dấu phẩy không thể đồng thời là dấu phân cách danh sách và dấu thập phân!");
}
