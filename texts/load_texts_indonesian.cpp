/*
 * Fills the program's named text slots with Indonesian wording, one SARNEL_TEXT call per slot,
 * each call pairing a slot identifier with a string literal. The calls are grouped under headings
 * by the window or purpose the texts serve, and they follow the same order as the Italian loader,
 * so the two files can be compared group by group. Nothing here branches or computes; the function
 * is a flat run of macro calls. Strings written across several lines are adjacent literals, which
 * the compiler joins into one before the macro sees them.
 */
#include "texts/language_loaders.h"

// Indonesian: every loaded slot except the three texts the language has never carried
// (append to stock, contour, selection); those keep the text of the language selected before.
void load_texts_indonesian() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Sudut");
    // The four side names are bare words with no punctuation, like the rest of this group, so they
    // can be placed next to other words without leaving stray marks.
    SARNEL_TEXT(txt_top, "Atas");
    SARNEL_TEXT(txt_left, "Kiri");
    SARNEL_TEXT(txt_bottom, "Bawah");
    SARNEL_TEXT(txt_right, "Kanan");
    SARNEL_TEXT(txt_edge_bands, "Pita tepi");
    SARNEL_TEXT(txt_grinding, "Gerinda");
    SARNEL_TEXT(txt_trim, "Pangkas");
    // txt_waste and txt_waste_2 are separate slots that carry the same word here; a change meant
    // for both must be made in both places.
    SARNEL_TEXT(txt_waste, "Sisa");
    SARNEL_TEXT(txt_offset, "Pergeseran");
    SARNEL_TEXT(txt_cuts, "Potongan");
    SARNEL_TEXT(txt_relative, "Relatif");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Berkas");
    SARNEL_TEXT(txt_exit, "Keluar");
    SARNEL_TEXT(txt_settings, "Pengaturan");
    SARNEL_TEXT(txt_technical, "Teknis");
    SARNEL_TEXT(txt_linear, "Linear");
    SARNEL_TEXT(txt_general, "Umum");
    SARNEL_TEXT(txt_restore_default_settings, "Kembalikan pengaturan bawaan");
    SARNEL_TEXT(txt_interface, "Antarmuka");
    SARNEL_TEXT(txt_working_folder, "Folder kerja");
    SARNEL_TEXT(txt_two_panels, "Dua panel");
    SARNEL_TEXT(txt_materials, "Bahan");
    SARNEL_TEXT(txt_project, "Proyek");
    SARNEL_TEXT(txt_import, "Impor");
    SARNEL_TEXT(txt_export_everything, "Ekspor semua");
    SARNEL_TEXT(txt_export, "Ekspor");
    SARNEL_TEXT(txt_about, "Tentang");
    SARNEL_TEXT(txt_latest_solutions, "Solusi terakhir");
    SARNEL_TEXT(txt_help, "Bantuan");
    SARNEL_TEXT(txt_online_help, "Bantuan daring");
    SARNEL_TEXT(txt_service, "Layanan");
    SARNEL_TEXT(txt_load_everything, "Muat semua");
    SARNEL_TEXT(txt_updates, "Pembaruan");
    // The capitals are typed into the literal itself, and nothing in this call uppercases the
    // text. A new wording for either caps slot must also be typed in capitals.
    SARNEL_TEXT(txt_pieces_caps, "BAGIAN");
    SARNEL_TEXT(txt_stock_caps, "STOK");
    // txt_append gets the base form "Tambah", while txt_append_2 further down gets "Tambahkan".
    // Keeping them in two slots lets each place show its own form.
    SARNEL_TEXT(txt_append, "Tambah");
    SARNEL_TEXT(txt_add_piece, "Tambah bagian");
    SARNEL_TEXT(txt_delete, "Hapus");
    SARNEL_TEXT(txt_delete_selected_piece, "Hapus bagian yang dipilih");
    SARNEL_TEXT(txt_open, "Buka");
    // Hint texts are full sentences ending with a period, while button and menu captions around
    // them carry no final punctuation. New hints should keep that split.
    SARNEL_TEXT(txt_load_parts_hint, "Muat bagian yang ada dari berkas.");
    SARNEL_TEXT(txt_load_append, "Muat dan tambahkan");
    SARNEL_TEXT(txt_load_append_hint, "Muat berkas dan tambahkan datanya ke bagian saat ini.");
    SARNEL_TEXT(txt_append_2, "Tambahkan");
    SARNEL_TEXT(txt_save, "Simpan");
    SARNEL_TEXT(txt_save_to_file, "Simpan ke berkas");
    SARNEL_TEXT(txt_save_as, "Simpan sebagai");
    SARNEL_TEXT(txt_save_as_hint, "Simpan bagian ke berkas dengan nama lain.");
    SARNEL_TEXT(txt_clear, "Kosongkan");
    // The question and the data-loss warning share one literal, so both appear together wherever
    // this slot is shown.
    SARNEL_TEXT(txt_new_parts_question, "Bagian baru? Data yang belum disimpan akan hilang!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Hapus semua batang dari stok.");
    SARNEL_TEXT(txt_print, "Cetak");
    SARNEL_TEXT(txt_print_parts_hint, "Cetak daftar bagian.");
    SARNEL_TEXT(txt_print_stock_hint, "Cetak isi stok.");
    SARNEL_TEXT(txt_sticker, "Stiker");
    SARNEL_TEXT(txt_adhesive_labels, "Label stiker");
    SARNEL_TEXT(txt_more, "Lainnya");
    SARNEL_TEXT(txt_group_identical_parts, "Kelompokkan bagian yang sama");
    SARNEL_TEXT(txt_tools, "Alat");
    SARNEL_TEXT(txt_find_optimal_size, "Cari panjang optimal batang stok");
    SARNEL_TEXT(txt_history, "Riwayat");
    SARNEL_TEXT(txt_start_search, "Mulai proses pencarian");
    SARNEL_TEXT(txt_accept, "Terima");
    SARNEL_TEXT(txt_undo_accept, "Batalkan penerimaan");
    // The pieces join at compile time, so the space before each closing quote is what separates
    // the words: "dihapus " + "dari daftar." gives "dihapus dari daftar.". Without that space the
    // result would be "dihapusdari".
    SARNEL_TEXT(txt_accept_solution_hint,
                "Terima solusi. Sisa potongan akan ditambahkan ke stok. Bagian yang terpakai akan dihapus "
                "dari daftar.");
    SARNEL_TEXT(txt_export_to_dxf, "Ekspor ke format DXF");
    SARNEL_TEXT(txt_tabular, "Tabel");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Data");
    SARNEL_TEXT(txt_results, "Hasil");
    SARNEL_TEXT(txt_statistics, "Statistik");
    SARNEL_TEXT(txt_utilized_parts, "Bagian terpakai");
    SARNEL_TEXT(txt_utilized_bars, "Batang terpakai");
    SARNEL_TEXT(txt_reused_waste, "Sisa dipakai ulang");
    SARNEL_TEXT(txt_disposed_waste, "Sisa dibuang");
    SARNEL_TEXT(txt_statistics_per_material, "Statistik per jenis bahan");
    SARNEL_TEXT(txt_other_statistics_2, "Statistik lainnya");
    SARNEL_TEXT(txt_parameter, "Parameter");
    SARNEL_TEXT(txt_value, "Nilai");
    SARNEL_TEXT(txt_total_used_length, "Total panjang terpakai");
    SARNEL_TEXT(txt_number_of_pieces, "Jumlah bagian");
    SARNEL_TEXT(txt_size_of_used_bars, "Panjang batang terpakai");
    // txt_bars and txt_bar both read "Batang", because the plural is unmarked.
    // txt_materials/txt_material ("Bahan") and txt_pieces/txt_piece ("Bagian") follow the same
    // pattern.
    SARNEL_TEXT(txt_bars, "Batang");
    SARNEL_TEXT(txt_running_time, "Waktu proses");
    SARNEL_TEXT(txt_length, "Panjang");
    SARNEL_TEXT(txt_quantity, "Jumlah");
    SARNEL_TEXT(txt_height, "Tinggi");
    SARNEL_TEXT(txt_material, "Bahan");
    SARNEL_TEXT(txt_label, "Label");
    SARNEL_TEXT(txt_customer, "Pelanggan");
    SARNEL_TEXT(txt_price, "Harga");
    SARNEL_TEXT(txt_priority, "Prioritas");
    SARNEL_TEXT(txt_image, "Gambar");
    SARNEL_TEXT(txt_mass, "Massa");
    SARNEL_TEXT(txt_area, "Luas");
    SARNEL_TEXT(txt_pieces, "Bagian");
    SARNEL_TEXT(txt_index, "Indeks");
    SARNEL_TEXT(txt_angles, "Sudut");
    SARNEL_TEXT(txt_columns, "Kolom");
    SARNEL_TEXT(txt_visible_columns, "Kolom yang tampil");
    SARNEL_TEXT(txt_sizes, "Ukuran");
    SARNEL_TEXT(txt_piece, "Bagian");
    SARNEL_TEXT(txt_as_text, "Sebagai teks");
    SARNEL_TEXT(txt_additional, "Opsi lain");
    SARNEL_TEXT(txt_customer_name, "Nama pelanggan");
    // This sentence describes the same option that txt_angles_not_true warns about, so the two
    // should keep naming the drawing mode alike.
    SARNEL_TEXT(txt_fixed_height_drawing, "Gambar bagian dengan tinggi tetap.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "Bagian telah diubah! Simpan perubahan?");
    SARNEL_TEXT(txt_delete_all_data_question, "Hapus semua data?");
    SARNEL_TEXT(txt_delete_piece_question, "Hapus bagian ini?");
    SARNEL_TEXT(txt_delete_inventory_question, "Hapus seluruh stok?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Bagian telah diubah. Simpan sekarang?");
    // The message is three literals joined into one. The first two each end with a space, which
    // keeps "hilang. Anda" and "nilai bawaan. Semua" apart.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Semua parameter akan dikembalikan ke nilai bawaan. Semua pengaturan Anda akan hilang. "
                "Anda yakin ingin melakukannya?");
    SARNEL_TEXT(txt_invalid_values_removed, "Beberapa nilai tidak valid telah dihapus.");
    SARNEL_TEXT(txt_import_data, "Impor data");
    SARNEL_TEXT(txt_error, "Kesalahan");
    SARNEL_TEXT(txt_stock, "Stok");
    SARNEL_TEXT(txt_latest_version_installed, "Anda sudah memasang versi terbaru!");
    SARNEL_TEXT(txt_cannot_connect,
                "Tidak dapat terhubung ke Internet! Silakan kunjungi situs web kami melalui peramban.");
    SARNEL_TEXT(txt_already_running,
                "Program sudah berjalan. Dua salinan program tidak dapat berjalan bersamaan!");
    // The advice to swap a comma for a dot matches txt_real_number_required and
    // txt_comma_is_both_separators. All three treat the dot as the decimal separator.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Nilai harus berupa bilangan real atau pecahan. Coba ganti koma dengan titik jika Anda "
                "ingin memasukkan bilangan real.");
    // The text ends without punctuation, like txt_value_positive further down and both Italian
    // counterparts. Keeping that form keeps these two value checks alike across languages.
    SARNEL_TEXT(txt_value_not_negative, "Nilai harus lebih besar dari atau sama dengan nol");
    SARNEL_TEXT(txt_invalid_number, "Angka tidak valid");
    // This is the short form of the too-large message. txt_number_too_big later in the file adds
    // the point about too many decimal digits.
    SARNEL_TEXT(txt_number_too_big_short, "Angka terlalu besar!");
    SARNEL_TEXT(txt_enter_one_piece, "Anda harus memasukkan setidaknya satu bagian.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Tidak semua bagian teroptimasi. Beberapa bahan bagian tidak ditemukan di stok!");
    SARNEL_TEXT(txt_data_empty, "Data tidak boleh kosong!");
    SARNEL_TEXT(txt_height_required_for_angles,
                "Jika sudut tidak sama dengan 90 derajat, tinggi harus lebih besar dari 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Bagian tidak valid! Sudut terlalu kecil atau terlalu besar, atau tingginya terlalu kecil.");
    // The message names the tables as "Bagian" and "Stok", the same words given to txt_pieces and
    // txt_stock. If those captions are reworded alone, this text will still name the old titles.
    SARNEL_TEXT(txt_materials_do_not_match,
                "Optimasi tidak dilakukan! Bahan pada tabel Bagian dan Stok tidak cocok! Sebuah bagian "
                "hanya dapat dipotong dari bahan dengan nama yang sama di stok. Ubah nama bahan pada kolom "
                "yang bersangkutan!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Tidak semua bagian teroptimasi. Beberapa pengaturan teknis tidak dapat dipenuhi!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Anda tidak dapat mencampur nilai pecahan dengan nilai real!");
    // The text stops at "ke" with no value or punctuation, so it only reads as a finished sentence
    // once something follows it.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Nilai pecahan harus dibulatkan ke");
    SARNEL_TEXT(txt_parameter_is_real, "Sebuah parameter optimasi berupa bilangan real.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Sebuah parameter optimasi berupa bilangan pecahan.");
    SARNEL_TEXT(txt_row, "Baris");
    SARNEL_TEXT(txt_extra_components_of_parts, "Komponen tambahan yang melekat pada bagian");
    SARNEL_TEXT(txt_extra_components, "Komponen tambahan");
    SARNEL_TEXT(txt_cut_thickness, "Tebal potong");
    SARNEL_TEXT(txt_maximal_cut_length, "Panjang potong maksimum");
    // The slot name speaks of a break size, but the wording given is a minimum leftover width
    // ("Lebar sisa minimum").
    SARNEL_TEXT(txt_minimal_break_size, "Lebar sisa minimum");
    SARNEL_TEXT(txt_minimal_useful_size, "Ukuran minimum yang berguna");
    SARNEL_TEXT(txt_tolerance_height, "Toleransi tinggi");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Toleransi pita tepi");
    SARNEL_TEXT(txt_waste_range, "Rentang sisa");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Batang");
    SARNEL_TEXT(txt_sheet, "Lembar");
    SARNEL_TEXT(txt_waste_2, "Sisa");
    SARNEL_TEXT(txt_width, "Lebar");
    SARNEL_TEXT(txt_cannot_save_file, "Tidak dapat menyimpan berkas");
    SARNEL_TEXT(txt_file_exists_replace, "Berkas sudah ada. Apakah Anda ingin menggantinya?");
    SARNEL_TEXT(txt_office_not_installed,
                "Microsoft Office tidak terpasang di komputer Anda atau versi yang terpasang tidak sesuai!");
    // The text refers to the fixed-height drawing option whose caption is
    // txt_fixed_height_drawing.
    SARNEL_TEXT(txt_angles_not_true,
                "Karena gambar dengan tinggi tetap diberlakukan, beberapa sudut tidak digambar sesuai "
                "nilai sebenarnya!");
    SARNEL_TEXT(txt_name, "Nama");
    SARNEL_TEXT(txt_rotation, "Rotasi");
    SARNEL_TEXT(txt_utilization_of_parts, "Pemanfaatan bagian");
    SARNEL_TEXT(txt_color, "Warna");
    SARNEL_TEXT(txt_mirror, "Cermin");
    SARNEL_TEXT(txt_texture, "Tekstur");
    SARNEL_TEXT(txt_shape, "Bentuk");
    SARNEL_TEXT(txt_rotation_step, "Langkah rotasi");
    SARNEL_TEXT(txt_enabled, "Aktif");
    SARNEL_TEXT(txt_rotated, "Diputar");
    // The wording differs from txt_total_used_length ("Total panjang terpakai") even though both
    // describe a total used length. The two slots are set independently.
    SARNEL_TEXT(txt_total_utilized_length, "Total panjang yang dimanfaatkan");
    SARNEL_TEXT(txt_utilized_stock, "Stok terpakai");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Batal");
    SARNEL_TEXT(txt_company_name, "Nama perusahaan");
    SARNEL_TEXT(txt_font_size, "Ukuran huruf");
    SARNEL_TEXT(txt_labels, "Label");
    // txt_other_statistics and txt_other_statistics_2 get the identical "Statistik lainnya". The
    // second one is set much earlier, under the main-window group.
    SARNEL_TEXT(txt_other_statistics, "Statistik lainnya");
    SARNEL_TEXT(txt_piece_size, "Ukuran bagian");
    SARNEL_TEXT(txt_preview, "Pratinjau");
    SARNEL_TEXT(txt_rows, "Baris");
    SARNEL_TEXT(txt_customer_name_hint, "Nama pelanggan Anda");
    // This has the same sentence pattern as txt_value_not_negative, with "lebih besar dari nol" in
    // place of "... atau sama dengan nol". Both end without punctuation.
    SARNEL_TEXT(txt_value_positive, "Nilai harus lebih besar dari nol");
    SARNEL_TEXT(txt_real_number_required,
                "Nilai harus berupa bilangan real. Mungkin Anda memakai koma sebagai pengganti titik atau "
                "sebaliknya. Silakan perbaiki!");
    SARNEL_TEXT(txt_what_should_i_print, "Apa yang dicetak");
    SARNEL_TEXT(txt_your_company, "Perusahaan Anda");
    SARNEL_TEXT(txt_margins_paper, "Margin kertas");
    SARNEL_TEXT(txt_margins_label, "Margin label");
    SARNEL_TEXT(txt_current_date, "Tanggal hari ini");
    SARNEL_TEXT(txt_export_options, "Opsi ekspor");
    SARNEL_TEXT(txt_layer_name, "Nama layer");
    SARNEL_TEXT(txt_measurement_unit, "Satuan ukuran");
    SARNEL_TEXT(txt_text, "Teks");
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Pengaturan antarmuka");
    // "Lainnya" is also the text of txt_more, so two slots again share one string.
    SARNEL_TEXT(txt_others, "Lainnya");
    SARNEL_TEXT(txt_group_parts_when_loading, "Kelompokkan bagian saat memuat dari berkas");
    SARNEL_TEXT(txt_decimal_digits, "Jumlah angka di belakang pemisah desimal");
    SARNEL_TEXT(txt_percentages, "Persentase");
    // "Gambar" is used for both txt_drawing and txt_image. In Indonesian the word covers both a
    // picture and a drawing.
    SARNEL_TEXT(txt_drawing, "Gambar");
    SARNEL_TEXT(txt_tables, "Tabel");
    SARNEL_TEXT(txt_address, "Alamat");
    SARNEL_TEXT(txt_city, "Kota");
    SARNEL_TEXT(txt_email, "Email");
    SARNEL_TEXT(txt_phone, "Telepon");
    SARNEL_TEXT(txt_browse, "Telusuri");
    SARNEL_TEXT(txt_technical_settings, "Pengaturan teknis");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Jumlah maksimum bagian per batang");
    // Both waste bounds end at "sama dengan" with no number, so the limit is not part of this
    // literal.
    SARNEL_TEXT(txt_waste_at_least, "Sisa harus lebih besar dari atau sama dengan");
    SARNEL_TEXT(txt_waste_at_most, "Sisa harus lebih kecil dari atau sama dengan");
    SARNEL_TEXT(txt_what_to_minimize, "Apa yang diminimalkan?");
    SARNEL_TEXT(txt_optimization, "Optimasi");
    // The four texts form two pairs. A weak optimization goes with a short running time, and a
    // strong one with a longer time. Wording changes should keep each pair matched.
    SARNEL_TEXT(txt_weakest_optimization, "Optimasi paling lemah");
    SARNEL_TEXT(txt_short_running_time, "Waktu proses singkat");
    SARNEL_TEXT(txt_strong_optimization, "Optimasi kuat");
    SARNEL_TEXT(txt_longer_running_time, "Waktu proses lebih lama");
    SARNEL_TEXT(txt_precision, "Presisi");
    SARNEL_TEXT(txt_price_per_bar, "Harga per batang");
    SARNEL_TEXT(txt_price_per_unit, "Harga per satuan");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Pembuat");
    // The place names are kept exactly as in the Italian loader; only the words around them are
    // translated.
    SARNEL_TEXT(txt_made_in, "Dibuat dengan cinta di Aldenford, Westmark, kota asal Velmora.");
    SARNEL_TEXT(txt_options, "Opsi");
    SARNEL_TEXT(txt_comment, "Komentar");
    SARNEL_TEXT(txt_current_version, "Versi saat ini");
    SARNEL_TEXT(txt_new_version, "Versi baru");
    SARNEL_TEXT(txt_download, "Unduh");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Cari ukuran optimal untuk batang dan lembaran.");
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Maks");
    SARNEL_TEXT(txt_step, "Langkah");
    SARNEL_TEXT(txt_append_selected_size, "Tambahkan ukuran yang dipilih ke stok");
    SARNEL_TEXT(txt_incorrect_value, "Nilai salah");
    // Long form of the too-large message, split over two lines. Only the first literal holds a
    // space at the joint, before "atau" and "terlalu banyak".
    SARNEL_TEXT(txt_number_too_big,
                "Angka terlalu besar atau terlalu banyak angka di belakang pemisah desimal!");
    SARNEL_TEXT(txt_job_too_large,
                "Pekerjaan terlalu besar: satu bahan memiliki lebih banyak bagian daripada yang dapat "
                "dioptimalkan sekaligus.");
    SARNEL_TEXT(txt_restore, "Pulihkan");
    // The bracket holds the date and time pattern with Indonesian initials, in the order
    // Tahun/Bulan/Hari-Jam:Menit:Detik. The Italian loader gives the same order with its own
    // initials.
    SARNEL_TEXT(txt_creation_date, "Tanggal dibuat (T/B/H-J:M:D)");
    SARNEL_TEXT(txt_materials_types, "Jenis bahan");
    SARNEL_TEXT(txt_duplicated_values, "Nilai ganda");
    // The text begins in lower case with no subject, so it reads as the end of a sentence whose
    // start comes from somewhere else.
    SARNEL_TEXT(txt_cannot_be_empty, "tidak boleh kosong!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Operasi ini tidak dapat dibatalkan.");
    SARNEL_TEXT(txt_error_loading_file, "Gagal memuat berkas.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_default_value, "Nilai bawaan");
    SARNEL_TEXT(txt_new, "Baru");
    SARNEL_TEXT(txt_part_number, "Nomor bagian");
    SARNEL_TEXT(txt_redo, "Ulangi");
    SARNEL_TEXT(txt_redo_last_operation, "Ulangi operasi terakhir");
    SARNEL_TEXT(txt_rename, "Ganti nama");
    // "Jarak" means distance, so the slot gets the sense of spacing rather than a blank character.
    SARNEL_TEXT(txt_space, "Jarak");
    SARNEL_TEXT(txt_centering, "Penengahan");
    SARNEL_TEXT(txt_entities_from_all_layers, "Sertakan entitas dari semua layer");
    SARNEL_TEXT(txt_cuts_may_overlap, "Potongan boleh bertumpuk");
    // The number of segments is written as the digit 2 inside the literal, and the Italian text
    // does the same.
    SARNEL_TEXT(txt_max_distance_connected_segments, "Jarak maksimum antara 2 segmen yang terhubung");
    SARNEL_TEXT(txt_paste_from_clipboard, "Tempel dari papan klip");
    SARNEL_TEXT(txt_paste, "Tempel");
    SARNEL_TEXT(txt_resolution, "Resolusi");
    SARNEL_TEXT(txt_starting_corner, "Sudut awal");
    SARNEL_TEXT(txt_starting_direction, "Arah awal");
    SARNEL_TEXT(txt_parameters, "Parameter");
    SARNEL_TEXT(txt_enter_parameter_name, "Masukkan nama parameter");
    SARNEL_TEXT(txt_defined_product, "Produk terdefinisi");
    SARNEL_TEXT(txt_computed_product, "Produk terhitung");
    SARNEL_TEXT(txt_parameter_already_defined, "Parameter sudah didefinisikan!");
    SARNEL_TEXT(txt_error_parsing_expression, "Kesalahan saat mengurai ekspresi");
    SARNEL_TEXT(txt_error_evaluating_expression, "Kesalahan saat menghitung ekspresi");
    SARNEL_TEXT(txt_parameterized_products, "Produk berparameter");
    SARNEL_TEXT(txt_simple_products, "Produk sederhana");
    SARNEL_TEXT(txt_new_parameter, "Parameter baru");
    // "Kepala halaman" is the page header. The message gives two separate causes in one sentence.
    SARNEL_TEXT(txt_drawing_area_too_small,
                "Area gambar terlalu kecil atau kepala halaman berisi terlalu banyak baris!");
    SARNEL_TEXT(txt_printing, "Mencetak");
    SARNEL_TEXT(txt_close, "Tutup");
    SARNEL_TEXT(txt_delete_picture_question, "Hapus gambar ini?");
    SARNEL_TEXT(txt_level, "Tingkat");
    SARNEL_TEXT(txt_start, "Mulai");
    SARNEL_TEXT(txt_stop, "Berhenti");
    SARNEL_TEXT(txt_number, "Nomor");
    SARNEL_TEXT(txt_cut, "Potong");
    SARNEL_TEXT(txt_cell, "Sel");
    SARNEL_TEXT(txt_reused, "Dipakai ulang");
    SARNEL_TEXT(txt_number_of_images, "Jumlah gambar");
    // "Apa adanya" means "as it is", in the sense of leaving something unchanged.
    SARNEL_TEXT(txt_as_it_is, "Apa adanya");
    // The message names the comma in both roles at once, which matches the dot-for-decimals advice
    // in txt_real_or_fraction_required.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Koma tidak dapat sekaligus menjadi pemisah daftar dan pemisah desimal!");
}
