/*
 * Fills the Malaysian text slots by calling SARNEL_TEXT once per slot, each call pairing a slot
 * name with a fixed Malay literal, in the same groups and order as the Lithuanian loader. Nothing
 * is read or returned and there are no branches, so each invocation writes the same literals in
 * the written order. More pairs of slots share one literal here than in the Lithuanian file, but
 * each slot is still written on its own, so a change to one needs a matching change to its twin if
 * both should stay alike.
 */
#include "texts/language_loaders.h"

// Malaysian: every loaded slot except four groups the language has never carried: append to
// stock, contour, selection, default value, new, part number, redo, rename and space; the
// options of the drawing import with paste from clipboard and relative; the texts of
// parameterized products; and the drawing-area message. Those keep the text of the language
// selected before. "Level", "Paste", "Start" and "Stop" stay English words.
void load_texts_malaysian() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Sudut");
    // Top, left, bottom and right are bare capitalised words with no punctuation, so any text
    // built from them supplies its own spacing.
    SARNEL_TEXT(txt_top, "Atas");
    SARNEL_TEXT(txt_left, "Kiri");
    SARNEL_TEXT(txt_bottom, "Bawah");
    SARNEL_TEXT(txt_right, "Kanan");
    SARNEL_TEXT(txt_edge_bands, "Jalur tepi");
    SARNEL_TEXT(txt_grinding, "Pencanaian");
    SARNEL_TEXT(txt_trim, "Pangkasan");
    // Sisa is also the literal of txt_waste_2 in the grid-column group, and several other waste
    // texts build on the same word; the slots are set separately.
    SARNEL_TEXT(txt_waste, "Sisa");
    SARNEL_TEXT(txt_offset, "Ofset");
    // Potongan is shared with txt_cut near the end, so plural and singular read the same in this
    // language; only the slot tells them apart.
    SARNEL_TEXT(txt_cuts, "Potongan");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Fail");
    SARNEL_TEXT(txt_exit, "Keluar");
    SARNEL_TEXT(txt_settings, "Tetapan");
    SARNEL_TEXT(txt_technical, "Teknikal");
    // Linear, Import, Data, Parameter and Info are Malay words that happen to be spelled as in
    // English, so a scan for untranslated slots would flag them wrongly.
    SARNEL_TEXT(txt_linear, "Linear");
    SARNEL_TEXT(txt_general, "Umum");
    SARNEL_TEXT(txt_restore_default_settings, "Pulihkan tetapan lalai");
    SARNEL_TEXT(txt_interface, "Antara muka");
    SARNEL_TEXT(txt_working_folder, "Folder kerja");
    SARNEL_TEXT(txt_two_panels, "Dua panel");
    // Bahan is also the literal of txt_material in the results group; plural and singular
    // coincide, so those two slots cannot be told apart by their text.
    SARNEL_TEXT(txt_materials, "Bahan");
    SARNEL_TEXT(txt_project, "Projek");
    SARNEL_TEXT(txt_import, "Import");
    SARNEL_TEXT(txt_export_everything, "Eksport semua");
    SARNEL_TEXT(txt_export, "Eksport");
    SARNEL_TEXT(txt_about, "Perihal");
    SARNEL_TEXT(txt_latest_solutions, "Penyelesaian terkini");
    SARNEL_TEXT(txt_help, "Bantuan");
    SARNEL_TEXT(txt_online_help, "Bantuan dalam talian");
    SARNEL_TEXT(txt_service, "Servis");
    SARNEL_TEXT(txt_load_everything, "Muatkan semua");
    SARNEL_TEXT(txt_updates, "Kemas kini");
    // The capitalised slots are typed in capitals rather than derived from txt_pieces and
    // txt_stock, so KEPINGAN and STOK must follow Kepingan and Stok by hand.
    SARNEL_TEXT(txt_pieces_caps, "KEPINGAN");
    SARNEL_TEXT(txt_stock_caps, "STOK");
    // txt_append and txt_append_2 both hold Tambah; keeping them as separate slots lets one be
    // reworded without the other.
    SARNEL_TEXT(txt_append, "Tambah");
    SARNEL_TEXT(txt_add_piece, "Tambah kepingan");
    SARNEL_TEXT(txt_delete, "Padam");
    SARNEL_TEXT(txt_delete_selected_piece, "Padam kepingan yang dipilih");
    SARNEL_TEXT(txt_open, "Buka");
    SARNEL_TEXT(txt_load_parts_hint, "Muatkan kepingan sedia ada daripada fail.");
    SARNEL_TEXT(txt_load_append, "Muatkan dan tambah");
    SARNEL_TEXT(txt_load_append_hint, "Muatkan fail dan tambah datanya kepada kepingan semasa.");
    SARNEL_TEXT(txt_append_2, "Tambah");
    SARNEL_TEXT(txt_save, "Simpan");
    SARNEL_TEXT(txt_save_to_file, "Simpan ke fail");
    SARNEL_TEXT(txt_save_as, "Simpan sebagai");
    SARNEL_TEXT(txt_save_as_hint, "Simpan kepingan dalam fail dengan nama lain.");
    SARNEL_TEXT(txt_clear, "Kosongkan");
    SARNEL_TEXT(txt_new_parts_question, "Kepingan baharu? Data yang belum disimpan akan hilang!");
    // The clear-inventory hint says inventori while the caps slot and the print hint say stok;
    // both words refer to the stock table in these texts.
    SARNEL_TEXT(txt_clear_inventory_hint, "Buang semua kepingan daripada inventori.");
    SARNEL_TEXT(txt_print, "Cetak");
    SARNEL_TEXT(txt_print_parts_hint, "Cetak senarai kepingan.");
    SARNEL_TEXT(txt_print_stock_hint, "Cetak kandungan stok.");
    SARNEL_TEXT(txt_sticker, "Pelekat");
    SARNEL_TEXT(txt_adhesive_labels, "Label pelekat");
    SARNEL_TEXT(txt_more, "Lagi");
    SARNEL_TEXT(txt_group_identical_parts, "Kumpulkan kepingan yang serupa");
    SARNEL_TEXT(txt_tools, "Alatan");
    SARNEL_TEXT(txt_find_optimal_size, "Cari panjang optimum batang stok");
    SARNEL_TEXT(txt_history, "Sejarah");
    SARNEL_TEXT(txt_start_search, "Mulakan proses carian");
    SARNEL_TEXT(txt_accept, "Terima");
    SARNEL_TEXT(txt_undo_accept, "Batalkan penerimaan");
    // The two adjacent literals join with nothing between them, so the trailing space after akan
    // keeps akan and dibuang apart.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Terima penyelesaian. Baki potongan akan ditambah ke stok. Kepingan yang digunakan akan "
                "dibuang daripada senarai.");
    SARNEL_TEXT(txt_export_to_dxf, "Eksport ke format DXF");
    // Jadual is also the text of txt_tables in the settings group; the tabular option and the
    // tables page share one word.
    SARNEL_TEXT(txt_tabular, "Jadual");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Data");
    SARNEL_TEXT(txt_results, "Keputusan");
    SARNEL_TEXT(txt_statistics, "Statistik");
    SARNEL_TEXT(txt_utilized_parts, "Kepingan yang digunakan");
    SARNEL_TEXT(txt_utilized_bars, "Batang yang digunakan");
    SARNEL_TEXT(txt_reused_waste, "Sisa yang diguna semula");
    SARNEL_TEXT(txt_disposed_waste, "Sisa yang dibuang");
    SARNEL_TEXT(txt_statistics_per_material, "Statistik mengikut jenis bahan");
    SARNEL_TEXT(txt_other_statistics_2, "Statistik lain");
    SARNEL_TEXT(txt_parameter, "Parameter");
    SARNEL_TEXT(txt_value, "Nilai");
    SARNEL_TEXT(txt_total_used_length, "Jumlah panjang yang digunakan");
    SARNEL_TEXT(txt_number_of_pieces, "Bilangan kepingan");
    SARNEL_TEXT(txt_size_of_used_bars, "Panjang batang yang digunakan");
    // Batang is used for both txt_bars and txt_bar, so singular and plural coincide, as they do
    // for Kepingan at txt_pieces and txt_piece.
    SARNEL_TEXT(txt_bars, "Batang");
    SARNEL_TEXT(txt_running_time, "Masa pemprosesan");
    SARNEL_TEXT(txt_length, "Panjang");
    SARNEL_TEXT(txt_quantity, "Kuantiti");
    SARNEL_TEXT(txt_height, "Tinggi");
    SARNEL_TEXT(txt_material, "Bahan");
    // Label serves here and at txt_labels; txt_adhesive_labels and txt_margins_label build on the
    // same word.
    SARNEL_TEXT(txt_label, "Label");
    SARNEL_TEXT(txt_customer, "Pelanggan");
    SARNEL_TEXT(txt_price, "Harga");
    SARNEL_TEXT(txt_priority, "Keutamaan");
    SARNEL_TEXT(txt_image, "Imej");
    SARNEL_TEXT(txt_mass, "Jisim");
    SARNEL_TEXT(txt_area, "Luas");
    SARNEL_TEXT(txt_pieces, "Kepingan");
    SARNEL_TEXT(txt_index, "Indeks");
    // Sudut matches txt_angle at the top of the composite group; the angle and angles slots carry
    // identical text.
    SARNEL_TEXT(txt_angles, "Sudut");
    SARNEL_TEXT(txt_columns, "Lajur");
    SARNEL_TEXT(txt_visible_columns, "Lajur yang dipaparkan");
    SARNEL_TEXT(txt_sizes, "Saiz");
    SARNEL_TEXT(txt_piece, "Kepingan");
    SARNEL_TEXT(txt_as_text, "Sebagai teks");
    SARNEL_TEXT(txt_additional, "Tambahan");
    SARNEL_TEXT(txt_customer_name, "Nama pelanggan");
    SARNEL_TEXT(txt_fixed_height_drawing, "Lukis kepingan dengan ketinggian tetap.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes,
                "Kepingan telah diubah! Adakah anda mahu menyimpan perubahan?");
    SARNEL_TEXT(txt_delete_all_data_question, "Padam semua data?");
    SARNEL_TEXT(txt_delete_piece_question, "Adakah anda mahu memadam kepingan ini?");
    SARNEL_TEXT(txt_delete_inventory_question, "Adakah anda mahu memadam inventori?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Kepingan telah diubah. Adakah anda mahu menyimpannya?");
    // The first literal ends with a space after akan, which is what separates akan from hilang
    // once the compiler joins the two.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Ini akan memulihkan semua parameter kepada nilai lalainya. Semua tetapan anda akan "
                "hilang. Adakah anda pasti mahu melakukannya?");
    SARNEL_TEXT(txt_invalid_values_removed, "Beberapa nilai yang tidak sah telah dibuang.");
    SARNEL_TEXT(txt_import_data, "Import data");
    SARNEL_TEXT(txt_error, "Ralat");
    SARNEL_TEXT(txt_stock, "Stok");
    SARNEL_TEXT(txt_latest_version_installed, "Anda sudah memasang versi terkini!");
    SARNEL_TEXT(txt_cannot_connect,
                "Tidak dapat menyambung ke Internet! Sila lawati laman web kami melalui pelayar.");
    SARNEL_TEXT(txt_already_running,
                "Program sudah berjalan. Dua salinan program tidak boleh berjalan pada masa yang sama!");
    // Advises replacing a comma with a point for real numbers; txt_real_number_required allows the
    // swap either way, and txt_comma_is_both_separators states the separator rule both rely on.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Nilai mestilah nombor nyata atau pecahan. Cuba gantikan koma dengan titik jika anda "
                "mahu memasukkan nombor nyata.");
    // Greater than or equal to zero, so 0 satisfies this wording, whereas txt_value_positive
    // requires strictly more than zero and rejects 0; the two slots are not interchangeable.
    SARNEL_TEXT(txt_value_not_negative, "Nilai mestilah lebih besar daripada atau sama dengan sifar");
    SARNEL_TEXT(txt_invalid_number, "Nombor tidak sah");
    SARNEL_TEXT(txt_number_too_big_short, "Nombor terlalu besar!");
    SARNEL_TEXT(txt_enter_one_piece, "Anda mesti memasukkan sekurang-kurangnya satu kepingan.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Tidak semua kepingan telah dioptimumkan. Sesetengah bahan kepingan tiada dalam stok!");
    SARNEL_TEXT(txt_data_empty, "Data tidak boleh kosong!");
    // States that height must exceed 0 once an angle differs from 90 degrees: angles of 90 and 90
    // allow height 0, while an angle of 60 does not.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Jika sudut berbeza daripada 90 darjah, tinggi mestilah lebih besar daripada 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Kepingan tidak sah! Sudut terlalu kecil atau terlalu besar, atau tinggi terlalu kecil.");
    // Three literals joined by the compiler; the first two end with a space, after sepadan! and
    // after stok., so the sentences stay apart.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Pengoptimuman tidak dilakukan! Bahan dalam jadual Kepingan dan Stok tidak sepadan! "
                "Sesuatu kepingan hanya boleh dipotong daripada bahan dengan nama yang sama dalam stok. "
                "Tukar nama bahan dalam lajur yang berkenaan!");
    // The break after dapat falls inside the sentence, and its trailing space is what keeps dapat
    // and dipenuhi apart after joining.
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Tidak semua kepingan telah dioptimumkan. Sesetengah tetapan teknikal tidak dapat "
                "dipenuhi!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Anda tidak boleh mencampurkan nilai pecahan dengan nilai nyata!");
    // Ends at kepada with no value and no trailing space, so the sentence is complete only once
    // something is appended, and that addition must bring its own leading space.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Nilai pecahan mesti dibundarkan kepada");
    SARNEL_TEXT(txt_parameter_is_real, "Satu parameter pengoptimuman ialah nombor nyata.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Satu parameter pengoptimuman ialah nombor pecahan.");
    // Baris is also txt_rows in the printing group; row and rows share a word.
    SARNEL_TEXT(txt_row, "Baris");
    SARNEL_TEXT(txt_extra_components_of_parts, "Komponen tambahan yang dilampirkan pada kepingan");
    SARNEL_TEXT(txt_extra_components, "Komponen tambahan");
    // Ketebalan potongan means thickness of cut, matching the slot name, while the Lithuanian
    // loader words the same slot as cut width.
    SARNEL_TEXT(txt_cut_thickness, "Ketebalan potongan");
    SARNEL_TEXT(txt_maximal_cut_length, "Panjang potongan maksimum");
    SARNEL_TEXT(txt_minimal_break_size, "Jalur sisa minimum");
    SARNEL_TEXT(txt_minimal_useful_size, "Panjang minimum yang boleh digunakan");
    SARNEL_TEXT(txt_tolerance_height, "Toleransi tinggi");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Toleransi jalur tepi");
    SARNEL_TEXT(txt_waste_range, "Julat sisa");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Batang");
    // Papan names the sheet stock form, beside Batang for bars; txt_find_optimal_size_hint uses
    // both words.
    SARNEL_TEXT(txt_sheet, "Papan");
    SARNEL_TEXT(txt_waste_2, "Sisa");
    SARNEL_TEXT(txt_width, "Lebar");
    SARNEL_TEXT(txt_cannot_save_file, "Tidak dapat menyimpan fail");
    SARNEL_TEXT(txt_file_exists_replace, "Fail sudah wujud. Adakah anda mahu menggantikannya?");
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office tidak dipasang pada komputer anda atau versi yang dipasang tidak betul!");
    // Split after dilukis with a trailing space, so dilukis and pada stay separate once the two
    // literals are joined.
    SARNEL_TEXT(txt_angles_not_true,
                "Oleh sebab lukisan berketinggian tetap dikuatkuasakan, sesetengah sudut tidak dilukis "
                "pada nilai sebenarnya!");
    SARNEL_TEXT(txt_name, "Nama");
    SARNEL_TEXT(txt_rotation, "Putaran");
    SARNEL_TEXT(txt_utilization_of_parts, "Penggunaan kepingan");
    SARNEL_TEXT(txt_color, "Warna");
    SARNEL_TEXT(txt_mirror, "Cermin");
    SARNEL_TEXT(txt_texture, "Tekstur");
    SARNEL_TEXT(txt_shape, "Bentuk");
    SARNEL_TEXT(txt_rotation_step, "Langkah putaran");
    SARNEL_TEXT(txt_enabled, "Aktif");
    SARNEL_TEXT(txt_rotated, "Diputar");
    // Dimanfaatkan here and digunakan at txt_total_used_length are different verbs for used; the
    // two slots carry different wording for a similar idea.
    SARNEL_TEXT(txt_total_utilized_length, "Jumlah panjang yang dimanfaatkan");
    SARNEL_TEXT(txt_utilized_stock, "Stok yang digunakan");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Batal");
    SARNEL_TEXT(txt_company_name, "Nama syarikat");
    SARNEL_TEXT(txt_font_size, "Saiz fon");
    SARNEL_TEXT(txt_labels, "Label");
    SARNEL_TEXT(txt_other_statistics, "Statistik lain");
    SARNEL_TEXT(txt_piece_size, "Saiz kepingan");
    SARNEL_TEXT(txt_preview, "Pratonton");
    SARNEL_TEXT(txt_rows, "Baris");
    SARNEL_TEXT(txt_customer_name_hint, "Nama pelanggan anda");
    SARNEL_TEXT(txt_value_positive, "Nilai mestilah lebih besar daripada sifar");
    // Two literals, the first ending with a space after titik and its comma; the message covers a
    // comma-for-point swap in either direction.
    SARNEL_TEXT(txt_real_number_required,
                "Nilai mestilah nombor nyata. Mungkin anda telah menggunakan koma dan bukannya titik, "
                "atau sebaliknya. Sila betulkan!");
    SARNEL_TEXT(txt_what_should_i_print, "Apa yang perlu dicetak");
    SARNEL_TEXT(txt_your_company, "Syarikat anda");
    SARNEL_TEXT(txt_margins_paper, "Jidar kertas");
    SARNEL_TEXT(txt_margins_label, "Jidar label");
    SARNEL_TEXT(txt_current_date, "Tarikh semasa");
    SARNEL_TEXT(txt_export_options, "Pilihan eksport");
    SARNEL_TEXT(txt_layer_name, "Nama lapisan");
    SARNEL_TEXT(txt_measurement_unit, "Unit ukuran");
    SARNEL_TEXT(txt_text, "Teks");
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Tetapan antara muka");
    SARNEL_TEXT(txt_others, "Lain-lain");
    SARNEL_TEXT(txt_group_parts_when_loading, "Kumpulkan kepingan semasa dimuatkan daripada fail");
    SARNEL_TEXT(txt_decimal_digits, "Bilangan digit selepas pemisah perpuluhan");
    SARNEL_TEXT(txt_percentages, "Peratusan");
    SARNEL_TEXT(txt_drawing, "Lukisan");
    SARNEL_TEXT(txt_tables, "Jadual");
    SARNEL_TEXT(txt_address, "Alamat");
    SARNEL_TEXT(txt_city, "Bandar");
    SARNEL_TEXT(txt_email, "E-mel");
    SARNEL_TEXT(txt_phone, "Telefon");
    SARNEL_TEXT(txt_browse, "Semak imbas");
    SARNEL_TEXT(txt_technical_settings, "Tetapan teknikal");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Bilangan maksimum kepingan bagi setiap batang");
    // The at-least and at-most texts end with dengan and no value, so each needs a number placed
    // after it to read as a whole sentence.
    SARNEL_TEXT(txt_waste_at_least, "Sisa mestilah lebih besar daripada atau sama dengan");
    SARNEL_TEXT(txt_waste_at_most, "Sisa mestilah lebih kecil daripada atau sama dengan");
    SARNEL_TEXT(txt_what_to_minimize, "Apa yang hendak diminimumkan?");
    SARNEL_TEXT(txt_optimization, "Pengoptimuman");
    // Two pairs: the weakest optimisation with short processing time, the strong one with longer
    // time; Masa pemprosesan is also the running-time label in the results group.
    SARNEL_TEXT(txt_weakest_optimization, "Pengoptimuman paling lemah");
    SARNEL_TEXT(txt_short_running_time, "Masa pemprosesan singkat");
    SARNEL_TEXT(txt_strong_optimization, "Pengoptimuman kuat");
    SARNEL_TEXT(txt_longer_running_time, "Masa pemprosesan lebih lama");
    SARNEL_TEXT(txt_precision, "Kepersisan");
    SARNEL_TEXT(txt_price_per_bar, "Harga setiap batang");
    SARNEL_TEXT(txt_price_per_unit, "Harga seunit");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Pengeluar");
    SARNEL_TEXT(txt_made_in, "Dibuat dengan penuh kasih sayang di Aldenford, Westmark, bandar asal Velmora.");
    SARNEL_TEXT(txt_options, "Pilihan");
    SARNEL_TEXT(txt_comment, "Ulasan");
    SARNEL_TEXT(txt_current_version, "Versi semasa");
    SARNEL_TEXT(txt_new_version, "Versi baharu");
    SARNEL_TEXT(txt_download, "Muat turun");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Cari saiz optimum untuk batang dan papan.");
    SARNEL_TEXT(txt_min, "Min");
    // Min is spelled as in English and Maks is the Malay short form, the same pair the Lithuanian
    // loader uses.
    SARNEL_TEXT(txt_max, "Maks");
    SARNEL_TEXT(txt_step, "Langkah");
    SARNEL_TEXT(txt_append_selected_size, "Tambah panjang yang dipilih ke stok");
    SARNEL_TEXT(txt_incorrect_value, "Nilai tidak betul");
    // The long too-big message adds too many digits after the decimal separator;
    // txt_number_too_big_short keeps only the first clause.
    SARNEL_TEXT(txt_number_too_big,
                "Nombor terlalu besar atau mempunyai terlalu banyak digit selepas pemisah perpuluhan!");
    // The first literal ends with a space after boleh, so boleh and dioptimumkan stay apart once
    // the compiler joins them.
    SARNEL_TEXT(txt_job_too_large,
                "Kerja terlalu besar: satu bahan mempunyai lebih banyak kepingan daripada yang boleh "
                "dioptimumkan sekali gus.");
    SARNEL_TEXT(txt_restore, "Pulihkan");
    // The letters in parentheses are Malay initials for the parts of the date and time, so they
    // differ from the Lithuanian pattern while the slashes, dash and colons match.
    SARNEL_TEXT(txt_creation_date, "Tarikh dicipta (T/B/H-J:M:S)");
    SARNEL_TEXT(txt_materials_types, "Jenis bahan");
    SARNEL_TEXT(txt_duplicated_values, "Nilai berulang");
    // Begins in lower case, so it reads as the tail of a sentence whose subject comes before it.
    SARNEL_TEXT(txt_cannot_be_empty, "tidak boleh kosong!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Operasi ini tidak boleh dibatalkan.");
    SARNEL_TEXT(txt_error_loading_file, "Ralat memuatkan fail.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "Buat semula operasi terakhir");
    SARNEL_TEXT(txt_paste, "Paste");
    SARNEL_TEXT(txt_printing, "Pencetakan");
    SARNEL_TEXT(txt_close, "Tutup");
    // Uses memadam like txt_delete_piece_question, so the two delete prompts read alike.
    SARNEL_TEXT(txt_delete_picture_question, "Adakah anda mahu memadam imej ini?");
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    SARNEL_TEXT(txt_number, "Nombor");
    SARNEL_TEXT(txt_cut, "Potongan");
    SARNEL_TEXT(txt_cell, "Sel");
    SARNEL_TEXT(txt_reused, "Diguna semula");
    SARNEL_TEXT(txt_number_of_images, "Bilangan imej");
    SARNEL_TEXT(txt_as_it_is, "Seperti sedia ada");
    // Split after yang with a trailing space; joined, the literals give the rule that the comma
    // cannot serve as list separator and decimal separator at once.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Simbol koma tidak boleh menjadi pemisah senarai dan pemisah perpuluhan pada masa yang "
                "sama!");
}
