/*
 * Fills the program's text slots with Turkish wording, one SARNEL_TEXT call per slot, grouped
 * under headings by the window or use that reads the texts. The function takes nothing, returns
 * nothing and has no branches, so the pairs of slot name and literal below are its whole
 * behaviour. Its groups and slot names follow load_texts_ukrainian, so a slot added to one loader
 * can be placed at the same spot in the other. This include is the file's only one, so SARNEL_TEXT
 * and every slot name reach the file through it.
 */
#include "texts/language_loaders.h"

// Turkish: every loaded slot except the texts the language has never carried: append to stock,
// contour, default value, new, part number, redo, rename, selection and space; centering, entities
// from all layers, overlapping cuts, distance between connected segments, paste from clipboard,
// relative, resolution, starting corner and starting direction; the texts of parameterized
// products; the warning on a too small drawing area. Those keep the text of the language
// selected before. Level, Paste, Start and Stop stay the English words.
void load_texts_turkish() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Açı");
    // The four sides are four separate slots, each a single capitalised word in this loader.
    SARNEL_TEXT(txt_top, "Üst");
    SARNEL_TEXT(txt_left, "Sol");
    SARNEL_TEXT(txt_bottom, "Alt");
    SARNEL_TEXT(txt_right, "Sağ");
    // Kenar bandı also appears inside txt_tolerance_edge_bands, which is its own slot; rewording
    // one leaves the other as it is.
    SARNEL_TEXT(txt_edge_bands, "Kenar bandı");
    SARNEL_TEXT(txt_grinding, "Taşlama");
    SARNEL_TEXT(txt_trim, "Kenar kırpma");
    // txt_waste and txt_waste_2 both read Fire but are distinct slots, so keeping them equal means
    // editing both.
    SARNEL_TEXT(txt_waste, "Fire");
    SARNEL_TEXT(txt_offset, "Kaydırma");
    SARNEL_TEXT(txt_cuts, "Kesimler");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Dosya");
    SARNEL_TEXT(txt_exit, "Çıkış");
    SARNEL_TEXT(txt_settings, "Ayarlar");
    SARNEL_TEXT(txt_technical, "Teknik");
    SARNEL_TEXT(txt_linear, "Doğrusal");
    SARNEL_TEXT(txt_general, "Genel");
    SARNEL_TEXT(txt_restore_default_settings, "Varsayılan ayarları geri yükle");
    SARNEL_TEXT(txt_interface, "Arayüz");
    SARNEL_TEXT(txt_working_folder, "Çalışma klasörü");
    // The literal starts with the dotted capital İ. Turkish treats dotted İ/i and dotless I/ı as
    // different letters, so the exact characters matter, and the file's encoding decides which
    // bytes the compiler stores for them.
    SARNEL_TEXT(txt_two_panels, "İki panel");
    SARNEL_TEXT(txt_materials, "Malzemeler");
    SARNEL_TEXT(txt_project, "Proje");
    SARNEL_TEXT(txt_import, "İçe aktar");
    SARNEL_TEXT(txt_export_everything, "Her şeyi dışa aktar");
    SARNEL_TEXT(txt_export, "Dışa aktar");
    SARNEL_TEXT(txt_about, "Hakkında");
    SARNEL_TEXT(txt_latest_solutions, "Son çözümler");
    SARNEL_TEXT(txt_help, "Yardım");
    SARNEL_TEXT(txt_online_help, "Çevrimiçi yardım");
    SARNEL_TEXT(txt_service, "Servis");
    SARNEL_TEXT(txt_load_everything, "Her şeyi yükle");
    SARNEL_TEXT(txt_updates, "Güncellemeler");
    // txt_pieces_caps and txt_stock_caps are written fully in capitals, with the capital Ç in
    // PARÇALAR; their mixed-case counterparts are txt_pieces and txt_stock.
    SARNEL_TEXT(txt_pieces_caps, "PARÇALAR");
    SARNEL_TEXT(txt_stock_caps, "STOK");
    // txt_append and txt_append_2 both read Ekle; as separate slots they can later be worded
    // differently without touching each other.
    SARNEL_TEXT(txt_append, "Ekle");
    SARNEL_TEXT(txt_add_piece, "Parça ekle");
    SARNEL_TEXT(txt_delete, "Sil");
    SARNEL_TEXT(txt_delete_selected_piece, "Seçili parçayı sil");
    SARNEL_TEXT(txt_open, "Aç");
    // Hint slots such as this one and txt_load_append_hint are full sentences ending in a full
    // stop, unlike the short captions around them.
    SARNEL_TEXT(txt_load_parts_hint, "Mevcut parçaları bir dosyadan yükle.");
    SARNEL_TEXT(txt_load_append, "Yükle ve ekle");
    SARNEL_TEXT(txt_load_append_hint, "Bir dosya yükle ve verilerini mevcut parçalara ekle.");
    SARNEL_TEXT(txt_append_2, "Ekle");
    SARNEL_TEXT(txt_save, "Kaydet");
    SARNEL_TEXT(txt_save_to_file, "Dosyaya kaydet");
    SARNEL_TEXT(txt_save_as, "Farklı kaydet");
    SARNEL_TEXT(txt_save_as_hint, "Parçaları farklı adla bir dosyaya kaydet.");
    SARNEL_TEXT(txt_clear, "Temizle");
    // One literal holds both the question and the warning, with the warning after the question
    // mark.
    SARNEL_TEXT(txt_new_parts_question, "Yeni parçalar mı? Kaydedilmemiş veriler kaybolacak!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Stoktaki tüm parçaları kaldır.");
    SARNEL_TEXT(txt_print, "Yazdır");
    SARNEL_TEXT(txt_print_parts_hint, "Parça listesini yazdır.");
    SARNEL_TEXT(txt_print_stock_hint, "Stok listesini yazdır.");
    SARNEL_TEXT(txt_sticker, "Etiketler");
    SARNEL_TEXT(txt_adhesive_labels, "Yapışkanlı etiketler");
    SARNEL_TEXT(txt_more, "Daha fazla");
    SARNEL_TEXT(txt_group_identical_parts, "Aynı parçaları grupla");
    SARNEL_TEXT(txt_tools, "Araçlar");
    SARNEL_TEXT(txt_find_optimal_size, "Stok çubuklarının en uygun boyunu bul");
    SARNEL_TEXT(txt_history, "Geçmiş");
    SARNEL_TEXT(txt_start_search, "Aramayı başlat");
    SARNEL_TEXT(txt_accept, "Kabul et");
    SARNEL_TEXT(txt_undo_accept, "Kabulü geri al");
    // The hint holds three sentences: accept the solution, leftover pieces go to stock, used
    // pieces leave the list.
    SARNEL_TEXT(
        txt_accept_solution_hint,
        "Çözümü kabul et. Artık parçalar stoğa eklenecek. Kullanılan parçalar listeden kaldırılacak.");
    // DXF keeps the format's own name inside the Turkish phrase.
    SARNEL_TEXT(txt_export_to_dxf, "DXF biçiminde dışa aktar");
    SARNEL_TEXT(txt_tabular, "Tablo");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Veriler");
    SARNEL_TEXT(txt_results, "Sonuçlar");
    SARNEL_TEXT(txt_statistics, "Istatistik");
    SARNEL_TEXT(txt_utilized_parts, "Kullanılan parçalar");
    SARNEL_TEXT(txt_utilized_bars, "Kullanılan çubuklar");
    SARNEL_TEXT(txt_reused_waste, "Yeniden kullanılan fire");
    SARNEL_TEXT(txt_disposed_waste, "Atılan fire");
    SARNEL_TEXT(txt_statistics_per_material, "Her malzeme türü için istatistik");
    SARNEL_TEXT(txt_other_statistics_2, "Diğer istatistikler");
    SARNEL_TEXT(txt_parameter, "Parametre");
    SARNEL_TEXT(txt_value, "Değer");
    SARNEL_TEXT(txt_total_used_length, "Kullanılan toplam uzunluk");
    SARNEL_TEXT(txt_number_of_pieces, "Parça sayısı");
    SARNEL_TEXT(txt_size_of_used_bars, "Kullanılan çubukların boyu");
    SARNEL_TEXT(txt_bars, "Çubuklar");
    // The same words, Hesaplama süresi, return inside txt_short_running_time and
    // txt_longer_running_time in the settings group.
    SARNEL_TEXT(txt_running_time, "Hesaplama süresi");
    SARNEL_TEXT(txt_length, "Uzunluk");
    // Adet is the count of identical pieces in a row, worded differently from
    // txt_number_of_pieces, which reads Parça sayısı.
    SARNEL_TEXT(txt_quantity, "Adet");
    SARNEL_TEXT(txt_height, "Yükseklik");
    SARNEL_TEXT(txt_material, "Malzeme");
    SARNEL_TEXT(txt_label, "Etiket");
    SARNEL_TEXT(txt_customer, "Müşteri");
    SARNEL_TEXT(txt_price, "Fiyat");
    SARNEL_TEXT(txt_priority, "Öncelik");
    SARNEL_TEXT(txt_image, "Resim");
    SARNEL_TEXT(txt_mass, "Kütle");
    SARNEL_TEXT(txt_area, "Alan");
    SARNEL_TEXT(txt_pieces, "Parçalar");
    SARNEL_TEXT(txt_index, "Sıra no");
    SARNEL_TEXT(txt_angles, "Açılar");
    SARNEL_TEXT(txt_columns, "Sütunlar");
    SARNEL_TEXT(txt_visible_columns, "Görünür sütunlar");
    SARNEL_TEXT(txt_sizes, "Ölçüler");
    SARNEL_TEXT(txt_piece, "Parça");
    SARNEL_TEXT(txt_as_text, "Metin olarak");
    SARNEL_TEXT(txt_additional, "Ek seçenekler");
    SARNEL_TEXT(txt_customer_name, "Müşteri adı");
    // Ends with a full stop, unlike the column and option names around it.
    SARNEL_TEXT(txt_fixed_height_drawing, "Parçaları sabit yükseklikte çiz.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes,
                "Parçalar değiştirildi! Değişiklikleri kaydetmek istiyor musunuz?");
    SARNEL_TEXT(txt_delete_all_data_question, "Tüm veriler silinsin mi?");
    SARNEL_TEXT(txt_delete_piece_question, "Parçayı silmek istiyor musunuz?");
    SARNEL_TEXT(txt_delete_inventory_question, "Stoğu silmek istiyor musunuz?");
    SARNEL_TEXT(txt_parts_changed_save_them, "Parçalar değiştirildi. Kaydetmek istiyor musunuz?");
    // Adjacent string literals are joined by the compiler into one, so the space at the end of the
    // first piece is what separates the two sentences.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Bu işlem tüm parametreleri varsayılan değerlerine döndürecek. Tüm ayarlarınız kaybolacak. "
                "Bunu yapmak istediğinizden emin misiniz?");
    SARNEL_TEXT(txt_invalid_values_removed, "Bazı geçersiz değerler kaldırıldı.");
    SARNEL_TEXT(txt_import_data, "Verileri içe aktar");
    SARNEL_TEXT(txt_error, "Hata");
    SARNEL_TEXT(txt_stock, "Stok");
    SARNEL_TEXT(txt_latest_version_installed, "En son sürüm zaten yüklü!");
    // Asks the user to visit the web site from a browser when no connection can be made; no
    // address is part of the text.
    SARNEL_TEXT(txt_cannot_connect,
                "İnternete bağlanılamıyor! Lütfen web sitemizi bir tarayıcıdan ziyaret edin.");
    SARNEL_TEXT(txt_already_running, "Program zaten çalışıyor. Programın iki kopyası aynı anda çalışamaz!");
    // This text, for input that may be a decimal or a fraction, suggests a dot instead of a comma,
    // while txt_real_number_required, for decimals only, says either separator may be the wrong
    // one. The trailing space after yerine keeps the joined pieces apart.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "Değer bir ondalık sayı veya kesir olmalıdır. Ondalık sayı girmek istiyorsanız virgül yerine "
                "nokta kullanmayı deneyin.");
    // Allows zero: the text says greater than or equal to zero, whereas txt_value_positive
    // requires more than zero, so a value of 0 meets this wording and fails that one.
    SARNEL_TEXT(txt_value_not_negative, "Değer sıfırdan büyük veya sıfıra eşit olmalıdır");
    SARNEL_TEXT(txt_invalid_number, "Geçersiz sayı");
    // The short form; txt_number_too_big in the secondary windows also names too many digits after
    // the decimal separator.
    SARNEL_TEXT(txt_number_too_big_short, "Sayı çok büyük!");
    SARNEL_TEXT(txt_enter_one_piece, "En az bir parça girmelisiniz.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Parçaların tümü optimize edilmedi. Bazı parçaların malzemeleri stokta bulunamadı!");
    SARNEL_TEXT(txt_data_empty, "Veriler boş olamaz!");
    // The numbers belong to the rule the text states: an angle other than 90 degrees, say 45,
    // needs a height above 0, so a height of 0 fits only pieces whose angles are 90.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Açılar 90 dereceden farklıysa yükseklik 0'dan büyük olmalıdır.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Geçersiz parça! Açılar çok küçük ya da çok büyük veya yükseklik çok küçük.");
    // Three sentences over three joined literal pieces; the trailing spaces after yalnızca and
    // kesilebilir. keep the words and sentences apart.
    SARNEL_TEXT(
        txt_materials_do_not_match,
        "Optimizasyon yapılmadı! Parça ve stok tablolarındaki malzemeler uyuşmuyor! Bir parça yalnızca "
        "stokta aynı adı taşıyan malzemeden kesilebilir. İlgili sütunlardaki malzeme adlarını değiştirin!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Parçaların tümü optimize edilmedi. Bazı teknik ayarlar karşılanamıyor!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Kesirli değerleri ondalık değerlerle karıştıramazsınız!");
    // The phrase ends with şu değere, to this value, and the literal holds no value, so the
    // rounding step has to be shown next to it.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Kesirli değerler şu değere yuvarlanmalıdır");
    // txt_parameter_is_real and txt_parameter_is_fractional are paired statements, one per kind of
    // number, matching the rule in txt_cannot_mix_fractions above.
    SARNEL_TEXT(txt_parameter_is_real, "Bir optimizasyon parametresi ondalık sayıdır.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Bir optimizasyon parametresi kesirli sayıdır.");
    SARNEL_TEXT(txt_row, "Satır");
    SARNEL_TEXT(txt_extra_components_of_parts, "Parçalara bağlı ek bileşenler");
    SARNEL_TEXT(txt_extra_components, "Ek bileşenler");
    SARNEL_TEXT(txt_cut_thickness, "Kesim kalınlığı");
    SARNEL_TEXT(txt_maximal_cut_length, "En büyük kesim uzunluğu");
    SARNEL_TEXT(txt_minimal_break_size, "En küçük kırılma boyutu");
    SARNEL_TEXT(txt_minimal_useful_size, "En küçük kullanılabilir boyut");
    SARNEL_TEXT(txt_tolerance_height, "Yükseklik toleransı");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Kenar bandı toleransı");
    SARNEL_TEXT(txt_waste_range, "Fire aralığı");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Çubuk");
    SARNEL_TEXT(txt_sheet, "Levha");
    SARNEL_TEXT(txt_waste_2, "Fire");
    SARNEL_TEXT(txt_width, "Genişlik");
    SARNEL_TEXT(txt_cannot_save_file, "Dosya kaydedilemiyor");
    SARNEL_TEXT(txt_file_exists_replace, "Dosya zaten var. Değiştirmek istiyor musunuz?");
    // Covers two cases in one text: the office suite is not installed, or a wrong release of it is
    // installed.
    SARNEL_TEXT(txt_office_not_installed,
                "Bilgisayarınızda Microsoft Office yüklü değil ya da yanlış bir sürüm yüklü!");
    // Says some angles are not drawn at their real values because fixed-height drawing is forced,
    // the option worded by txt_fixed_height_drawing.
    SARNEL_TEXT(txt_angles_not_true,
                "Sabit yükseklikte çizim zorunlu tutulduğu için bazı açılar gerçek değerleriyle çizilmedi!");
    SARNEL_TEXT(txt_name, "Ad");
    SARNEL_TEXT(txt_rotation, "Döndürme");
    SARNEL_TEXT(txt_utilization_of_parts, "Parça kullanımı");
    SARNEL_TEXT(txt_color, "Renk");
    SARNEL_TEXT(txt_mirror, "Ayna");
    SARNEL_TEXT(txt_texture, "Doku");
    SARNEL_TEXT(txt_shape, "Şekil");
    SARNEL_TEXT(txt_rotation_step, "Döndürme adımı");
    SARNEL_TEXT(txt_enabled, "Etkin");
    SARNEL_TEXT(txt_rotated, "Döndürülmüş");
    // Uses yararlanılan, while txt_total_used_length above uses kullanılan; these are separate
    // slots with close meanings.
    SARNEL_TEXT(txt_total_utilized_length, "Toplam yararlanılan uzunluk");
    SARNEL_TEXT(txt_utilized_stock, "Kullanılan stok");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "İptal");
    SARNEL_TEXT(txt_company_name, "Firma adı");
    SARNEL_TEXT(txt_font_size, "Yazı tipi boyutu");
    SARNEL_TEXT(txt_labels, "Etiketler");
    // txt_other_statistics and txt_other_statistics_2 both read Diğer istatistikler and are edited
    // separately.
    SARNEL_TEXT(txt_other_statistics, "Diğer istatistikler");
    SARNEL_TEXT(txt_piece_size, "Parça ölçüsü");
    SARNEL_TEXT(txt_preview, "Önizleme");
    SARNEL_TEXT(txt_rows, "Satırlar");
    SARNEL_TEXT(txt_customer_name_hint, "Müşterinizin adı");
    SARNEL_TEXT(txt_value_positive, "Değer sıfırdan büyük olmalıdır");
    // The trailing space after kullandınız. separates the second and third sentences once the
    // pieces are joined.
    SARNEL_TEXT(txt_real_number_required,
                "Değer bir ondalık sayı olmalıdır. Belki nokta yerine virgül ya da tersini kullandınız. "
                "Lütfen düzeltin!");
    SARNEL_TEXT(txt_what_should_i_print, "Neler yazdırılsın");
    SARNEL_TEXT(txt_your_company, "Firmanız");
    // Kâğıt keeps the circumflex â of its standard spelling, another non-ASCII letter the encoding
    // must carry.
    SARNEL_TEXT(txt_margins_paper, "Kâğıt kenar boşlukları");
    SARNEL_TEXT(txt_margins_label, "Etiket kenar boşlukları");
    SARNEL_TEXT(txt_current_date, "Geçerli tarih");
    SARNEL_TEXT(txt_export_options, "Dışa aktarma seçenekleri");
    SARNEL_TEXT(txt_layer_name, "Katman adı");
    SARNEL_TEXT(txt_measurement_unit, "Ölçü birimi");
    SARNEL_TEXT(txt_text, "Metin");
    SARNEL_TEXT(txt_info, "Bilgi");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Arayüz ayarları");
    SARNEL_TEXT(txt_others, "Diğer");
    SARNEL_TEXT(txt_group_parts_when_loading, "Dosyadan yüklerken parçaları grupla");
    // Names the number of digits after the decimal separator, not the separator itself.
    SARNEL_TEXT(txt_decimal_digits, "Ondalık ayırıcıdan sonraki basamak sayısı");
    SARNEL_TEXT(txt_percentages, "Yüzdeler");
    SARNEL_TEXT(txt_drawing, "Çizim");
    SARNEL_TEXT(txt_tables, "Tablolar");
    SARNEL_TEXT(txt_address, "Adres");
    SARNEL_TEXT(txt_city, "Şehir");
    SARNEL_TEXT(txt_email, "E-posta");
    SARNEL_TEXT(txt_phone, "Telefon");
    SARNEL_TEXT(txt_browse, "Gözat");
    SARNEL_TEXT(txt_technical_settings, "Teknik ayarlar");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Çubuk başına en fazla parça sayısı");
    // txt_waste_at_least and txt_waste_at_most refer to a bound through şu değerden, than this
    // value, but hold no number themselves.
    SARNEL_TEXT(txt_waste_at_least, "Fire şu değerden büyük veya eşit olmalı");
    SARNEL_TEXT(txt_waste_at_most, "Fire şu değerden küçük veya eşit olmalı");
    SARNEL_TEXT(txt_what_to_minimize, "Ne en aza indirilsin?");
    SARNEL_TEXT(txt_optimization, "Optimizasyon");
    // The four texts from here name the two ends of the optimisation scale: weakest with short
    // running time, strong with longer running time.
    SARNEL_TEXT(txt_weakest_optimization, "En zayıf optimizasyon");
    SARNEL_TEXT(txt_short_running_time, "Kısa hesaplama süresi");
    SARNEL_TEXT(txt_strong_optimization, "Güçlü optimizasyon");
    SARNEL_TEXT(txt_longer_running_time, "Daha uzun hesaplama süresi");
    SARNEL_TEXT(txt_precision, "Hassasiyet");
    SARNEL_TEXT(txt_price_per_bar, "Çubuk başına fiyat");
    SARNEL_TEXT(txt_price_per_unit, "Birim fiyat");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Üretici");
    // Keeps a place and a name in Latin letters, with a Turkish suffix attached by an apostrophe;
    // an ASCII apostrophe needs no escape inside a double-quoted literal.
    SARNEL_TEXT(txt_made_in, "Velmora'nın memleketi Aldenford, Westmark'ta sevgiyle yapıldı.");
    SARNEL_TEXT(txt_options, "Seçenekler");
    SARNEL_TEXT(txt_comment, "Açıklama");
    SARNEL_TEXT(txt_current_version, "Geçerli sürüm");
    SARNEL_TEXT(txt_new_version, "Yeni sürüm");
    SARNEL_TEXT(txt_download, "İndir");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Çubuklar ve levhalar için en uygun boyutu bul.");
    // Min and Maks are the short forms of minimum and maximum, Maks being the Turkish spelling.
    SARNEL_TEXT(txt_min, "Min");
    SARNEL_TEXT(txt_max, "Maks");
    SARNEL_TEXT(txt_step, "Adım");
    SARNEL_TEXT(txt_append_selected_size, "Seçilen boyu stoğa ekle");
    SARNEL_TEXT(txt_incorrect_value, "Hatalı değer");
    SARNEL_TEXT(txt_number_too_big,
                "Sayı çok büyük ya da ondalık ayırıcıdan sonra çok fazla basamak içeriyor!");
    // States the limit per material: one material holds more pieces than can be optimised in a
    // single run.
    SARNEL_TEXT(txt_job_too_large,
                "İş çok büyük: bir malzemede aynı anda optimize edilebilecekten daha fazla parça var.");
    SARNEL_TEXT(txt_restore, "Geri yükle");
    // The bracket gives the order of date and time fields by Turkish initials: Y yıl, A ay, G gün,
    // then S saat, D dakika, S saniye.
    SARNEL_TEXT(txt_creation_date, "Oluşturma tarihi (Y/A/G-S:D:S)");
    SARNEL_TEXT(txt_materials_types, "Malzeme türleri");
    SARNEL_TEXT(txt_duplicated_values, "Yinelenen değerler");
    // Starts in lower case and has no subject, so it reads as the end of a sentence that begins
    // with a field name.
    SARNEL_TEXT(txt_cannot_be_empty, "boş olamaz!");
    SARNEL_TEXT(txt_cannot_be_reversed, "Bu işlem geri alınamaz.");
    SARNEL_TEXT(txt_error_loading_file, "Dosya yüklenirken hata oluştu.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "Son işlemi yinele");
    SARNEL_TEXT(txt_paste, "Paste");
    SARNEL_TEXT(txt_printing, "Yazdırma");
    SARNEL_TEXT(txt_close, "Kapat");
    SARNEL_TEXT(txt_delete_picture_question, "Resmi silmek istiyor musunuz?");
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    // Numara is the general word for a number as an identifier, separate from txt_index and
    // txt_row.
    SARNEL_TEXT(txt_number, "Numara");
    SARNEL_TEXT(txt_cut, "Kesim");
    SARNEL_TEXT(txt_cell, "Hücre");
    SARNEL_TEXT(txt_reused, "Yeniden kullanıldı");
    SARNEL_TEXT(txt_number_of_images, "Resim sayısı");
    SARNEL_TEXT(txt_as_it_is, "Olduğu gibi");
    // The last slot states that the comma cannot serve as list separator and decimal separator at
    // once.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "Virgül aynı anda hem liste ayırıcı hem de ondalık ayırıcı olamaz!");
}
