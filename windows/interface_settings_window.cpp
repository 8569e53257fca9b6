/*
 * Builds a three-page dialog for fonts, decimal digits with the grouping option, and the user's
 * company with its logo, and moves settings between it and the caller through copies.
 * edit_interface_settings drives the order: set_settings fills the widgets, working_folder and
 * logo_file_name are set, and the window is shown modally. showEvent runs FormShow, which loads
 * the existing logo and then clears logo_file_name, so after the show a non-empty name means a
 * picture chosen with Browse. After OK, get_settings copies the values back and replace_logo_file
 * writes that picture and removes the other logo names.
 */
#include "windows/interface_settings_window.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/dialog_layout.h"
#include "platform/clamped_spin_box.h"
#include "platform/font_dialog.h"
#include "platform/font_record.h"
#include "platform/message_dialogs.h"
#include "platform/modal_result.h"
#include "platform/modal_window.h"
#include "platform/picture_box.h"
#include "platform/text_bridge.h"
#include "settings/settings_show_results.h"
#include "settings/settings_ui.h"
#include "texts/text_slots.h"

namespace {

constexpr int logo_box_size = 150;
// Upper bound of each decimal-digit spin box, which therefore accepts 0 to 6.
constexpr int most_digits = 6;

// The order matters: find_logo_file_name returns the first of these that exists, and logo_name_for
// picks the first whose extension matches, so "jpg" maps to "logo.jpg" and "jpeg" to "logo.jpeg".
const char* const logo_file_names[] = {"logo.bmp", "logo.jpg", "logo.jpeg", "logo.png"};

QString font_caption(const t_cad_font& font) {
    // For a font named "Arial" of size 10 this gives "Arial, 10".
    return to_qstring(font.name) + ", " + QString::number(font.size);
}

QString digits_caption(const char* what) {
    // The shared decimal-digits text followed by the field's own text in parentheses, so the three
    // labels differ only inside the brackets.
    return utf8_to_qstring(txt_decimal_digits) + " (" + utf8_to_qstring(what) + ")";
}

// The name a chosen picture is kept under, by the extension of the file it came from; empty for
// an extension that names none.
QString logo_name_for(const QString& path) {
    // Lowercased so that "Photo.PNG" yields "png" and maps to "logo.png"; a path with no suffix
    // matches nothing and gives empty.
    const QString extension = QFileInfo(path).suffix().toLower();
    for (const char* name : logo_file_names)
        if (QFileInfo(QString::fromLatin1(name)).suffix() == extension) return QString::fromLatin1(name);
    return QString();
}

// Reads the font dialog into the copy; the caption follows only a choice.
void choose_font_into(t_cad_font& font, QPushButton* button, QWidget* parent) {
    QFont chosen;
    // The dialog opens on the current copy; on cancel the copy and the button caption stay as they
    // were.
    record_to_font(chosen, font);
    if (!choose_font(chosen, parent)) return;
    font_to_record(font, chosen);
    button->setText(font_caption(font));
}

}  // namespace

Tf_interface_settings_window::Tf_interface_settings_window(QWidget* parent) : QDialog(parent) {
    setObjectName("f_interface_settings_window");

    pc_settings = new QTabWidget(this);

    ts_font = new QWidget;
    l_font_drawings = new QLabel(ts_font);
    bb_graphic_font = new QPushButton(ts_font);
    l_font_grids = new QLabel(ts_font);
    bb_grid_font = new QPushButton(ts_font);
    auto* fonts = new QVBoxLayout(ts_font);
    fonts->addWidget(l_font_drawings);
    fonts->addWidget(bb_graphic_font);
    fonts->addSpacing(12);
    fonts->addWidget(l_font_grids);
    fonts->addWidget(bb_grid_font);
    fonts->addStretch(1);
    l_font_drawings->setBuddy(bb_graphic_font);
    l_font_grids->setBuddy(bb_grid_font);

    tsOthers = new QWidget;
    cbGroupPartsAfterLoadingFromFile = new QCheckBox(tsOthers);
    l_digits_sizes = new QLabel(tsOthers);
    // Each box is limited to 0 to most_digits.
    se_digits_sizes = new t_clamped_spin_box(0, most_digits, tsOthers);
    l_digits_percents = new QLabel(tsOthers);
    se_digits_percent = new t_clamped_spin_box(0, most_digits, tsOthers);
    l_digits_price = new QLabel(tsOthers);
    se_digits_price = new t_clamped_spin_box(0, most_digits, tsOthers);
    auto* others = new QVBoxLayout(tsOthers);
    others->addWidget(cbGroupPartsAfterLoadingFromFile);
    others->addSpacing(8);
    // Each box right under its label.
    for (const auto& [label, box] : {std::pair{l_digits_sizes, se_digits_sizes},
                                     std::pair{l_digits_percents, se_digits_percent},
                                     std::pair{l_digits_price, se_digits_price}}) {
        // The buddy lets the label's mnemonic move focus into the box.
        label->setBuddy(box);
        others->addWidget(label);
        others->addWidget(box, 0, Qt::AlignLeft);
    }
    others->addStretch(1);

    tsCompanyInfo = new QWidget;
    lName = new QLabel(tsCompanyInfo);
    eCompanyName = new QLineEdit(tsCompanyInfo);
    lAddress = new QLabel(tsCompanyInfo);
    eAddress1 = new QLineEdit(tsCompanyInfo);
    eAddress2 = new QLineEdit(tsCompanyInfo);
    lCity = new QLabel(tsCompanyInfo);
    eCity = new QLineEdit(tsCompanyInfo);
    lZip = new QLabel("Zip", tsCompanyInfo);
    eZip = new QLineEdit(tsCompanyInfo);
    lEmail = new QLabel(tsCompanyInfo);
    eEmail = new QLineEdit(tsCompanyInfo);
    lPhone = new QLabel(tsCompanyInfo);
    ePhone = new QLineEdit(tsCompanyInfo);
    lLogo = new QLabel("Logo", tsCompanyInfo);
    iLogo = new t_picture_box(tsCompanyInfo);
    iLogo->setFixedSize(logo_box_size, logo_box_size);
    bBrowse = new QPushButton(tsCompanyInfo);
    auto* company = new QGridLayout(tsCompanyInfo);
    // The texts on the left, the logo on the right.
    int row = 0;
    // eAddress2 is paired with lAddress but gets no label row of its own, so both address edits
    // sit under one label; six labels and seven edits leave row at 13.
    for (const auto& [label, edit] :
         {std::pair{lName, eCompanyName}, std::pair{lAddress, eAddress1}, std::pair{lAddress, eAddress2},
          std::pair{lCity, eCity}, std::pair{lZip, eZip}, std::pair{lEmail, eEmail}, std::pair{lPhone, ePhone}}) {
        if (edit != eAddress2) {
            company->addWidget(label, row++, 0);
            label->setBuddy(edit);
        }
        edit->setMinimumWidth(220);
        company->addWidget(edit, row++, 0);
    }
    // The logo column: its label in row 0, the fixed-size picture over rows 1 to 6, and Browse in
    // rows 7 and 8 beside the left column.
    company->addWidget(lLogo, 0, 1);
    company->addWidget(iLogo, 1, 1, 6, 1, Qt::AlignTop | Qt::AlignLeft);
    company->addWidget(bBrowse, 7, 1, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    company->setColumnStretch(0, 1);
    // The stretch row below the last edit keeps the fields packed at the top.
    company->setRowStretch(row, 1);

    pc_settings->addTab(ts_font, "Font");
    // These two tab texts stay empty until FormShow sets them in the current language, found
    // through indexOf.
    pc_settings->addTab(tsOthers, QString());
    pc_settings->addTab(tsCompanyInfo, QString());

    bbOk = new QPushButton("OK", this);
    bbOk->setDefault(true);
    bbCancel = new QPushButton(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pc_settings);
    layout->addLayout(button_row({bbOk, bbCancel}));
    // The dialog takes its layout's size and cannot be resized, so longer texts set in FormShow
    // grow the window instead of being cut.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    opdLogo.kind = t_file_dialog_kind::open;
    opdLogo.picture_preview = true;
    // Offers the same three extension groups that logo_file_names covers, so a picked file maps to
    // a logo name.
    opdLogo.filter =
        "Bitmaps (*.bmp)|*.bmp|Portable Network Graphics (*.png)|*.png|JPEG Image File (*.jpg; *.jpeg)|*.jpg; *.jpeg";

    connect(bb_graphic_font, &QPushButton::clicked, this, &Tf_interface_settings_window::bb_graphic_fontClick);
    connect(bb_grid_font, &QPushButton::clicked, this, &Tf_interface_settings_window::bb_grid_fontClick);
    connect(bBrowse, &QPushButton::clicked, this, &Tf_interface_settings_window::bBrowseClick);
    // show_modal in edit_interface_settings compares this result with mr_ok; any other result
    // discards the edits.
    connect(bbOk, &QPushButton::clicked, this, [this] { done(mr_ok); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { done(mr_cancel); });

    // Captions for the default fonts; set_settings replaces them with the caller's.
    bb_graphic_font->setText(font_caption(drawing_font));
    bb_grid_font->setText(font_caption(grid_font));
    pc_settings->setCurrentIndex(0);
}

void Tf_interface_settings_window::set_settings(const t_settings_show_results& show_results, const t_settings_UI& ui) {
    // The window edits its own copies; the caller's settings change only through get_settings.
    drawing_font.assign(show_results.font);
    grid_font.assign(ui.font_grid);
    bb_graphic_font->setText(font_caption(drawing_font));
    bb_grid_font->setText(font_caption(grid_font));
    const t_company& c = show_results.my_company;
    eCompanyName->setText(to_qstring(c.name));
    eAddress1->setText(to_qstring(c.address_line1));
    eAddress2->setText(to_qstring(c.address_line2));
    eCity->setText(to_qstring(c.city));
    eZip->setText(to_qstring(c.zip));
    eEmail->setText(to_qstring(c.email));
    ePhone->setText(to_qstring(c.phone));
    cbGroupPartsAfterLoadingFromFile->setChecked(ui.group_parts_after_loading_from_file);
    se_digits_sizes->setValue(show_results.num_digits);
    se_digits_percent->setValue(show_results.num_digits_percent);
    se_digits_price->setValue(show_results.num_digits_price);
}

void Tf_interface_settings_window::get_settings(t_settings_show_results& show_results, t_settings_UI& ui) {
    show_results.font.assign(drawing_font);
    ui.font_grid.assign(grid_font);
    for (t_clamped_spin_box* box : {se_digits_sizes, se_digits_percent, se_digits_price})
        box->interpretText();
    show_results.num_digits = se_digits_sizes->value();
    show_results.num_digits_percent = se_digits_percent->value();
    show_results.num_digits_price = se_digits_price->value();
    t_company& c = show_results.my_company;
    // Each company text is trimmed before it is stored as a wide string.
    c.name = to_w_string(trimmed_text(eCompanyName->text()));
    c.address_line1 = to_w_string(trimmed_text(eAddress1->text()));
    c.address_line2 = to_w_string(trimmed_text(eAddress2->text()));
    c.city = to_w_string(trimmed_text(eCity->text()));
    c.zip = to_w_string(trimmed_text(eZip->text()));
    c.email = to_w_string(trimmed_text(eEmail->text()));
    c.phone = to_w_string(trimmed_text(ePhone->text()));
    ui.group_parts_after_loading_from_file = cbGroupPartsAfterLoadingFromFile->isChecked();
}

void Tf_interface_settings_window::FormShow() {
    // Every showing starts on the first page, whichever page was open when the window last closed.
    pc_settings->setCurrentIndex(0);
    setWindowTitle(utf8_to_qstring(txt_interface_settings));
    lName->setText(utf8_to_qstring(txt_company_name));
    lAddress->setText(utf8_to_qstring(txt_address));
    pc_settings->setTabText(pc_settings->indexOf(tsCompanyInfo), utf8_to_qstring(txt_your_company));
    pc_settings->setTabText(pc_settings->indexOf(tsOthers), utf8_to_qstring(txt_others));
    lCity->setText(utf8_to_qstring(txt_city));
    lEmail->setText(utf8_to_qstring(txt_email));
    lPhone->setText(utf8_to_qstring(txt_phone));
    bBrowse->setText(utf8_to_qstring(txt_browse) + " ...");
    l_font_drawings->setText(utf8_to_qstring(txt_drawing));
    l_font_grids->setText(utf8_to_qstring(txt_tables));
    cbGroupPartsAfterLoadingFromFile->setText(utf8_to_qstring(txt_group_parts_when_loading));
    l_digits_sizes->setText(digits_caption(txt_sizes));
    l_digits_percents->setText(digits_caption(txt_percentages));
    l_digits_price->setText(digits_caption(txt_price));
    bbCancel->setText(utf8_to_qstring(txt_cancel));

    // The picture of an earlier showing goes; the working folder's file shows when it loads.
    logo.clear();
    iLogo->clear();
    if (!logo_file_name.isEmpty()) {
        const QString path = working_folder + logo_file_name;
        t_picture picture;
        if (picture.load_from_file(path)) {
            logo = std::move(picture);
            iLogo->set_picture(logo.image());
        } else {
            // The error is shown but the window still opens, with an empty picture box.
            show_error(utf8_to_qstring(txt_error_loading_file) + ": " + path, this);
        }
    }
    // From here on the name marks only a Browse choice; OK without Browse leaves the folder's logo
    // files alone.
    logo_file_name.clear();
}

void Tf_interface_settings_window::bb_graphic_fontClick() {
    choose_font_into(drawing_font, bb_graphic_font, this);
}

void Tf_interface_settings_window::bb_grid_fontClick() {
    choose_font_into(grid_font, bb_grid_font, this);
}

void Tf_interface_settings_window::bBrowseClick() {
    // Cancelling the file dialog leaves the picture and the name as they were.
    if (!opdLogo.execute(this)) return;
    const QString path = opdLogo.file_name;
    t_picture picture;
    // A file that does not load keeps the previous picture and name.
    if (!picture.load_from_file(path)) {
        show_error(utf8_to_qstring(txt_error_loading_file) + ": " + path, this);
        return;
    }
    logo = std::move(picture);
    iLogo->set_picture(logo.image());
    // Only a picture extension loads, so the name is never left empty here.
    const QString name = logo_name_for(path);
    if (!name.isEmpty()) logo_file_name = name;
}

void Tf_interface_settings_window::reject() {
    // Escape and the close button end with the same mr_cancel result as the Cancel button.
    done(mr_cancel);
}

void Tf_interface_settings_window::showEvent(QShowEvent* event) {
    FormShow();
    // The texts just set take their room before the window is drawn.
    layout()->activate();
    QDialog::showEvent(event);
}

QString find_logo_file_name(const QString& working_folder) {
    // Checked in the list's order: with both "logo.jpg" and "logo.png" present the result is
    // "logo.jpg". working_folder must end with a separator, since the name is appended directly.
    for (const char* name : logo_file_names)
        if (QFileInfo::exists(working_folder + QString::fromLatin1(name))) return QString::fromLatin1(name);
    return QString();
}

bool replace_logo_file(const QString& working_folder, const QString& logo_file_name, const t_picture& picture,
                       QWidget* parent) {
    const QString path = working_folder + logo_file_name;
    // Writing first means a failed save returns before any existing logo file is removed.
    if (!picture.save_to_file(path)) {
        show_error(utf8_to_qstring(txt_cannot_save_file) + ": " + path, parent);
        return false;
    }
    for (const char* name : logo_file_names) {
        const QString other = QString::fromLatin1(name);
        // Each other name in the list is removed whether or not it exists; the result of each
        // removal is not checked.
        if (other != logo_file_name) QFile::remove(working_folder + other);
    }
    return true;
}

bool edit_interface_settings(Tf_interface_settings_window& window, t_settings_show_results& show_results,
                             t_settings_UI& ui, const QString& working_folder) {
    window.set_settings(show_results, ui);
    window.working_folder = working_folder;
    // Set before the show so FormShow can load the current logo; FormShow then clears it.
    window.logo_file_name = find_logo_file_name(working_folder);
    if (show_modal(window) != mr_ok) return false;
    window.get_settings(show_results, ui);
    // True is still returned when the write fails; replace_logo_file has already shown the error.
    if (!window.logo_file_name.isEmpty())
        replace_logo_file(working_folder, window.logo_file_name, window.logo, &window);
    return true;
}
