/*
 * Fills the program's Korean texts. Each SARNEL_TEXT call pairs one txt_ slot with one Korean
 * literal, under the same group headings the Latvian loader uses. The function takes no arguments
 * and returns nothing, so its whole effect is whatever the macro does with each pair. Korean has
 * no letter case and no plural, so many slots get identical literals (txt_pieces_caps, txt_pieces
 * and txt_piece all get 부품). Because each slot has its own literal, changing a term means editing
 * every slot that repeats it.
 */
#include "texts/language_loaders.h"

// Korean: every loaded slot except four groups the language has never carried: append to
// stock, contour, selection, default value, new, part number, redo, rename and space; the
// options of the drawing import with paste from clipboard and relative; the texts of
// parameterized products; and the drawing-area message. Those keep the text of the language
// selected before. "Level", "Paste", "Start" and "Stop" stay English words.
void load_texts_korean() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "각도");
    // The four side names are bare nouns with no particles or verb endings, so they fit the
    // composite texts this group feeds without changing grammar.
    SARNEL_TEXT(txt_top, "위");
    SARNEL_TEXT(txt_left, "왼쪽");
    SARNEL_TEXT(txt_bottom, "아래");
    SARNEL_TEXT(txt_right, "오른쪽");
    SARNEL_TEXT(txt_edge_bands, "엣지 밴드");
    SARNEL_TEXT(txt_grinding, "연마");
    SARNEL_TEXT(txt_trim, "트리밍");
    // 잔재 also appears in txt_waste_2, txt_reused_waste, txt_disposed_waste, txt_minimal_break_size
    // and txt_waste_range. Renaming the waste term means changing each of these literals.
    SARNEL_TEXT(txt_waste, "잔재");
    SARNEL_TEXT(txt_offset, "오프셋");
    // Korean does not mark plural, so this plural slot holds the same 절단 as the singular txt_cut
    // near the end of the function.
    SARNEL_TEXT(txt_cuts, "절단");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "파일");
    SARNEL_TEXT(txt_exit, "종료");
    SARNEL_TEXT(txt_settings, "설정");
    SARNEL_TEXT(txt_technical, "기술");
    SARNEL_TEXT(txt_linear, "선형");
    SARNEL_TEXT(txt_general, "일반");
    SARNEL_TEXT(txt_restore_default_settings, "기본 설정 복원");
    SARNEL_TEXT(txt_interface, "인터페이스");
    SARNEL_TEXT(txt_working_folder, "작업 폴더");
    SARNEL_TEXT(txt_two_panels, "두 개의 패널");
    SARNEL_TEXT(txt_materials, "자재");
    SARNEL_TEXT(txt_project, "프로젝트");
    SARNEL_TEXT(txt_import, "가져오기");
    SARNEL_TEXT(txt_export_everything, "모두 내보내기");
    SARNEL_TEXT(txt_export, "내보내기");
    SARNEL_TEXT(txt_about, "정보");
    SARNEL_TEXT(txt_latest_solutions, "최근 솔루션");
    SARNEL_TEXT(txt_help, "도움말");
    SARNEL_TEXT(txt_online_help, "온라인 도움말");
    SARNEL_TEXT(txt_service, "서비스");
    SARNEL_TEXT(txt_load_everything, "모두 불러오기");
    SARNEL_TEXT(txt_updates, "업데이트");
    // Korean has no capitals, so both caps slots hold the same words as txt_pieces and txt_stock.
    // The Latvian loader writes its caps slots in upper case instead.
    SARNEL_TEXT(txt_pieces_caps, "부품");
    SARNEL_TEXT(txt_stock_caps, "재고");
    // txt_append and txt_append_2 are separate slots that both hold 추가. To keep them alike, both
    // literals must be edited.
    SARNEL_TEXT(txt_append, "추가");
    SARNEL_TEXT(txt_add_piece, "부품 추가");
    SARNEL_TEXT(txt_delete, "삭제");
    SARNEL_TEXT(txt_delete_selected_piece, "선택한 부품 삭제");
    SARNEL_TEXT(txt_open, "열기");
    SARNEL_TEXT(txt_load_parts_hint, "파일에서 기존 부품을 불러옵니다.");
    SARNEL_TEXT(txt_load_append, "불러와서 추가");
    SARNEL_TEXT(txt_load_append_hint, "파일을 불러와 현재 부품에 데이터를 추가합니다.");
    SARNEL_TEXT(txt_append_2, "추가");
    SARNEL_TEXT(txt_save, "저장");
    SARNEL_TEXT(txt_save_to_file, "파일로 저장");
    SARNEL_TEXT(txt_save_as, "다른 이름으로 저장");
    SARNEL_TEXT(txt_save_as_hint, "부품을 다른 이름의 파일로 저장합니다.");
    SARNEL_TEXT(txt_clear, "비우기");
    // One literal carries both the question and the warning about unsaved data, so they can only
    // be reworded together.
    SARNEL_TEXT(txt_new_parts_question, "새 부품 목록을 만드시겠습니까? 저장하지 않은 데이터는 사라집니다!");
    SARNEL_TEXT(txt_clear_inventory_hint, "재고의 모든 항목을 제거합니다.");
    SARNEL_TEXT(txt_print, "인쇄");
    SARNEL_TEXT(txt_print_parts_hint, "부품 목록을 인쇄합니다.");
    SARNEL_TEXT(txt_print_stock_hint, "재고 목록을 인쇄합니다.");
    SARNEL_TEXT(txt_sticker, "스티커");
    SARNEL_TEXT(txt_adhesive_labels, "스티커 라벨");
    SARNEL_TEXT(txt_more, "더 보기");
    SARNEL_TEXT(txt_group_identical_parts, "동일한 부품 묶기");
    SARNEL_TEXT(txt_tools, "도구");
    SARNEL_TEXT(txt_find_optimal_size, "재고 바의 최적 길이 찾기");
    SARNEL_TEXT(txt_history, "기록");
    SARNEL_TEXT(txt_start_search, "검색 시작");
    SARNEL_TEXT(txt_accept, "적용");
    SARNEL_TEXT(txt_undo_accept, "적용 취소");
    // Describes what accepting does (remnants go into stock, used items leave the list);
    // txt_undo_accept just above names the reverse step.
    SARNEL_TEXT(txt_accept_solution_hint,
                "솔루션을 적용합니다. 자투리는 재고에 추가되고 사용한 항목은 목록에서 제거됩니다.");
    SARNEL_TEXT(txt_export_to_dxf, "DXF 형식으로 내보내기");
    SARNEL_TEXT(txt_tabular, "표 형식");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "데이터");
    SARNEL_TEXT(txt_results, "결과");
    SARNEL_TEXT(txt_statistics, "통계");
    SARNEL_TEXT(txt_utilized_parts, "사용된 부품");
    SARNEL_TEXT(txt_utilized_bars, "사용된 바");
    SARNEL_TEXT(txt_reused_waste, "재사용 잔재");
    SARNEL_TEXT(txt_disposed_waste, "폐기 잔재");
    // Uses the same 자재 유형 as txt_materials_types, so the statistics heading and the material-types
    // window share one term.
    SARNEL_TEXT(txt_statistics_per_material, "자재 유형별 통계");
    SARNEL_TEXT(txt_other_statistics_2, "기타 통계");
    SARNEL_TEXT(txt_parameter, "매개변수");
    SARNEL_TEXT(txt_value, "값");
    SARNEL_TEXT(txt_total_used_length, "총 사용 길이");
    SARNEL_TEXT(txt_number_of_pieces, "부품 수");
    SARNEL_TEXT(txt_size_of_used_bars, "사용된 바의 길이");
    // Same 바 as txt_bar, again because Korean has no plural form.
    SARNEL_TEXT(txt_bars, "바");
    SARNEL_TEXT(txt_running_time, "실행 시간");
    SARNEL_TEXT(txt_length, "길이");
    SARNEL_TEXT(txt_quantity, "수량");
    SARNEL_TEXT(txt_height, "높이");
    SARNEL_TEXT(txt_material, "자재");
    SARNEL_TEXT(txt_label, "라벨");
    SARNEL_TEXT(txt_customer, "고객");
    SARNEL_TEXT(txt_price, "가격");
    SARNEL_TEXT(txt_priority, "우선순위");
    SARNEL_TEXT(txt_image, "이미지");
    SARNEL_TEXT(txt_mass, "질량");
    SARNEL_TEXT(txt_area, "면적");
    SARNEL_TEXT(txt_pieces, "부품");
    SARNEL_TEXT(txt_index, "순번");
    // Same 각도 as txt_angle at the top of the function; the singular and plural slots cannot be
    // told apart by their text.
    SARNEL_TEXT(txt_angles, "각도");
    SARNEL_TEXT(txt_columns, "열");
    SARNEL_TEXT(txt_visible_columns, "표시할 열");
    SARNEL_TEXT(txt_sizes, "치수");
    SARNEL_TEXT(txt_piece, "부품");
    SARNEL_TEXT(txt_as_text, "텍스트로");
    SARNEL_TEXT(txt_additional, "추가 옵션");
    SARNEL_TEXT(txt_customer_name, "고객 이름");
    // Together with txt_angles_not_true, this text explains why a fixed-height drawing may show
    // angles at other than their real size.
    SARNEL_TEXT(txt_fixed_height_drawing, "부품을 고정 높이로 그립니다.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "부품이 변경되었습니다! 변경 내용을 저장하시겠습니까?");
    SARNEL_TEXT(txt_delete_all_data_question, "모든 데이터를 삭제하시겠습니까?");
    SARNEL_TEXT(txt_delete_piece_question, "부품을 삭제하시겠습니까?");
    SARNEL_TEXT(txt_delete_inventory_question, "재고를 삭제하시겠습니까?");
    SARNEL_TEXT(txt_parts_changed_save_them, "부품이 변경되었습니다. 저장하시겠습니까?");
    SARNEL_TEXT(txt_restore_defaults_question,
                "모든 매개변수가 기본값으로 복원됩니다. 모든 설정이 사라집니다. 계속하시겠습니까?");
    SARNEL_TEXT(txt_invalid_values_removed, "잘못된 값 일부가 제거되었습니다.");
    SARNEL_TEXT(txt_import_data, "데이터 가져오기");
    SARNEL_TEXT(txt_error, "오류");
    SARNEL_TEXT(txt_stock, "재고");
    SARNEL_TEXT(txt_latest_version_installed, "이미 최신 버전이 설치되어 있습니다!");
    SARNEL_TEXT(txt_cannot_connect, "인터넷에 연결할 수 없습니다! 브라우저에서 웹사이트를 방문해 주십시오.");
    SARNEL_TEXT(txt_already_running,
                "프로그램이 이미 실행 중입니다. 프로그램을 동시에 두 개 실행할 수 없습니다!");
    // Tells the user to turn commas into dots. txt_real_number_required allows for either mix-up,
    // and txt_comma_is_both_separators covers a comma set as both list and decimal separator.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "값은 실수 또는 분수여야 합니다. 실수를 입력하려면 쉼표를 점으로 바꿔 보십시오.");
    // 0 이상 means zero or more, while txt_value_positive says greater than zero. So a 0 fits this
    // wording but not that one.
    SARNEL_TEXT(txt_value_not_negative, "값은 0 이상이어야 합니다");
    SARNEL_TEXT(txt_invalid_number, "잘못된 숫자");
    SARNEL_TEXT(txt_number_too_big_short, "숫자가 너무 큽니다!");
    SARNEL_TEXT(txt_enter_one_piece, "부품을 하나 이상 입력해야 합니다.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "일부 부품이 최적화되지 않았습니다. 일부 부품의 자재가 재고에 없습니다!");
    SARNEL_TEXT(txt_data_empty, "데이터가 비어 있을 수 없습니다!");
    // The text states the rule it reports: any angle other than 90 degrees needs a height above 0.
    SARNEL_TEXT(txt_height_required_for_angles, "각도가 90도가 아니면 높이가 0보다 커야 합니다.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "잘못된 부품입니다! 각도가 너무 작거나 크거나, 높이가 너무 작습니다.");
    // The compiler joins adjacent string literals into one. The trailing space after 재고에 is the
    // only thing separating it from 있는 in the joined sentence.
    SARNEL_TEXT(txt_materials_do_not_match,
                "최적화가 수행되지 않았습니다! 부품 표와 재고 표의 자재가 일치하지 않습니다! 부품은 재고에 "
                "있는 같은 이름의 자재에서만 절단할 수 있습니다. 해당 열에서 자재 이름을 변경하십시오!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "일부 부품이 최적화되지 않았습니다. 일부 기술 설정을 충족할 수 없습니다!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "분수 값과 실수 값을 함께 사용할 수 없습니다!");
    // The literal ends after 합니다, with no unit value, trailing space or period inside it.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "분수 값은 다음 단위로 반올림해야 합니다");
    SARNEL_TEXT(txt_parameter_is_real, "최적화 매개변수 중 하나가 실수입니다.");
    SARNEL_TEXT(txt_parameter_is_fractional, "최적화 매개변수 중 하나가 분수입니다.");
    SARNEL_TEXT(txt_row, "행");
    SARNEL_TEXT(txt_extra_components_of_parts, "부품에 연결된 추가 구성 요소");
    SARNEL_TEXT(txt_extra_components, "추가 구성 요소");
    SARNEL_TEXT(txt_cut_thickness, "절단 폭");
    SARNEL_TEXT(txt_maximal_cut_length, "최대 절단 길이");
    SARNEL_TEXT(txt_minimal_break_size, "최소 잔재 폭");
    SARNEL_TEXT(txt_minimal_useful_size, "최소 사용 가능 길이");
    SARNEL_TEXT(txt_tolerance_height, "높이 공차");
    SARNEL_TEXT(txt_tolerance_edge_bands, "엣지 밴드 공차");
    SARNEL_TEXT(txt_waste_range, "잔재 범위");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "바");
    SARNEL_TEXT(txt_sheet, "판재");
    SARNEL_TEXT(txt_waste_2, "잔재");
    SARNEL_TEXT(txt_width, "폭");
    SARNEL_TEXT(txt_cannot_save_file, "파일을 저장할 수 없습니다");
    SARNEL_TEXT(txt_file_exists_replace, "파일이 이미 있습니다. 바꾸시겠습니까?");
    // The office suite's name stays in Latin letters inside the Korean sentence.
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office가 컴퓨터에 설치되어 있지 않거나 잘못된 버전이 설치되어 있습니다!");
    SARNEL_TEXT(txt_angles_not_true,
                "고정 높이 그리기가 적용되어 일부 각도가 실제 값으로 그려지지 않았습니다!");
    SARNEL_TEXT(txt_name, "이름");
    SARNEL_TEXT(txt_rotation, "회전");
    SARNEL_TEXT(txt_utilization_of_parts, "부품 활용률");
    SARNEL_TEXT(txt_color, "색상");
    SARNEL_TEXT(txt_mirror, "대칭");
    SARNEL_TEXT(txt_texture, "결");
    SARNEL_TEXT(txt_shape, "모양");
    SARNEL_TEXT(txt_rotation_step, "회전 간격");
    SARNEL_TEXT(txt_enabled, "사용");
    SARNEL_TEXT(txt_rotated, "회전됨");
    SARNEL_TEXT(txt_total_utilized_length, "총 활용 길이");
    SARNEL_TEXT(txt_utilized_stock, "사용된 재고");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "취소");
    SARNEL_TEXT(txt_company_name, "회사 이름");
    SARNEL_TEXT(txt_font_size, "글꼴 크기");
    SARNEL_TEXT(txt_labels, "라벨");
    SARNEL_TEXT(txt_other_statistics, "기타 통계");
    SARNEL_TEXT(txt_piece_size, "부품 치수");
    SARNEL_TEXT(txt_preview, "미리 보기");
    SARNEL_TEXT(txt_rows, "행");
    SARNEL_TEXT(txt_customer_name_hint, "고객의 이름");
    SARNEL_TEXT(txt_value_positive, "값은 0보다 커야 합니다");
    SARNEL_TEXT(txt_real_number_required,
                "값은 실수여야 합니다. 점 대신 쉼표를 사용했거나 그 반대일 수 있습니다. 수정해 주십시오!");
    SARNEL_TEXT(txt_what_should_i_print, "인쇄할 항목");
    SARNEL_TEXT(txt_your_company, "내 회사");
    SARNEL_TEXT(txt_margins_paper, "용지 여백");
    SARNEL_TEXT(txt_margins_label, "라벨 여백");
    SARNEL_TEXT(txt_current_date, "현재 날짜");
    SARNEL_TEXT(txt_export_options, "내보내기 옵션");
    SARNEL_TEXT(txt_layer_name, "레이어 이름");
    SARNEL_TEXT(txt_measurement_unit, "측정 단위");
    SARNEL_TEXT(txt_text, "텍스트");
    SARNEL_TEXT(txt_info, "정보");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "인터페이스 설정");
    SARNEL_TEXT(txt_others, "기타");
    SARNEL_TEXT(txt_group_parts_when_loading, "파일에서 불러올 때 부품 묶기");
    SARNEL_TEXT(txt_decimal_digits, "소수점 이하 자릿수");
    SARNEL_TEXT(txt_percentages, "백분율");
    SARNEL_TEXT(txt_drawing, "도면");
    SARNEL_TEXT(txt_tables, "표");
    SARNEL_TEXT(txt_address, "주소");
    SARNEL_TEXT(txt_city, "도시");
    SARNEL_TEXT(txt_email, "이메일");
    SARNEL_TEXT(txt_phone, "전화");
    SARNEL_TEXT(txt_browse, "찾아보기");
    SARNEL_TEXT(txt_technical_settings, "기술 설정");
    SARNEL_TEXT(txt_max_pieces_per_bar, "바당 최대 부품 수");
    SARNEL_TEXT(txt_waste_at_least, "잔재의 최솟값");
    SARNEL_TEXT(txt_waste_at_most, "잔재의 최댓값");
    SARNEL_TEXT(txt_what_to_minimize, "무엇을 최소화할까요?");
    SARNEL_TEXT(txt_optimization, "최적화");
    // The four optimization texts pair by wording: the weakest optimization with a short running
    // time, and the strong optimization with a longer one.
    SARNEL_TEXT(txt_weakest_optimization, "가장 약한 최적화");
    SARNEL_TEXT(txt_short_running_time, "짧은 실행 시간");
    SARNEL_TEXT(txt_strong_optimization, "강한 최적화");
    SARNEL_TEXT(txt_longer_running_time, "더 긴 실행 시간");
    SARNEL_TEXT(txt_precision, "정밀도");
    SARNEL_TEXT(txt_price_per_bar, "바당 가격");
    SARNEL_TEXT(txt_price_per_unit, "단위당 가격");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "제조사");
    // The place and maker names stay in Latin letters inside the Korean sentence.
    SARNEL_TEXT(txt_made_in, "Velmora의 고향인 Aldenford(Westmark)에서 정성을 담아 만들었습니다.");
    SARNEL_TEXT(txt_options, "옵션");
    SARNEL_TEXT(txt_comment, "설명");
    SARNEL_TEXT(txt_current_version, "현재 버전");
    SARNEL_TEXT(txt_new_version, "새 버전");
    SARNEL_TEXT(txt_download, "다운로드");
    SARNEL_TEXT(txt_find_optimal_size_hint, "바와 판재의 최적 치수를 찾습니다.");
    SARNEL_TEXT(txt_min, "최소");
    SARNEL_TEXT(txt_max, "최대");
    SARNEL_TEXT(txt_step, "간격");
    SARNEL_TEXT(txt_append_selected_size, "선택한 길이를 재고에 추가");
    SARNEL_TEXT(txt_incorrect_value, "잘못된 값");
    // The longer form of txt_number_too_big_short, which adds too many decimal places as a cause.
    SARNEL_TEXT(txt_number_too_big, "숫자가 너무 크거나 소수점 이하 자릿수가 너무 많습니다!");
    SARNEL_TEXT(txt_job_too_large,
                "작업이 너무 큽니다: 한 재료의 부품 수가 한 번에 최적화할 수 있는 수보다 많습니다.");
    SARNEL_TEXT(txt_restore, "복원");
    // The bracketed part spells the date order as year/month/day, then hour:minute:second.
    SARNEL_TEXT(txt_creation_date, "생성 날짜 (년/월/일-시:분:초)");
    SARNEL_TEXT(txt_materials_types, "자재 유형");
    SARNEL_TEXT(txt_duplicated_values, "중복된 값");
    // A complete sentence here, while the Latvian text for this slot is a lower-case fragment.
    SARNEL_TEXT(txt_cannot_be_empty, "비워 둘 수 없습니다!");
    SARNEL_TEXT(txt_cannot_be_reversed, "이 작업은 되돌릴 수 없습니다.");
    SARNEL_TEXT(txt_error_loading_file, "파일을 불러오는 중 오류가 발생했습니다.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "마지막 작업 다시 실행");
    SARNEL_TEXT(txt_paste, "Paste");
    // Korean carries this slot, unlike the Latvian loader, which leaves it out.
    SARNEL_TEXT(txt_printing, "인쇄 중");
    SARNEL_TEXT(txt_close, "닫기");
    SARNEL_TEXT(txt_delete_picture_question, "이미지를 삭제하시겠습니까?");
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    // 번호 is a plain number noun, separate from txt_number_of_pieces and txt_number_of_images,
    // which spell out what is counted.
    SARNEL_TEXT(txt_number, "번호");
    SARNEL_TEXT(txt_cut, "절단");
    SARNEL_TEXT(txt_cell, "셀");
    SARNEL_TEXT(txt_reused, "재사용");
    SARNEL_TEXT(txt_number_of_images, "이미지 수");
    SARNEL_TEXT(txt_as_it_is, "그대로");
    // Split over two lines of source but holding a single literal, so no joining space is
    // involved.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "쉼표는 목록 구분 기호와 소수 구분 기호로 동시에 사용할 수 없습니다!");
}
