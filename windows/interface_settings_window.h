#pragma once

#include <QDialog>
#include <QString>

#include "platform/file_dialogs.h"
#include "platform/picture.h"
#include "settings/cad_font.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class t_clamped_spin_box;
class t_picture_box;
struct t_settings_show_results;
struct t_settings_UI;

// The display settings that are not the job's: the fonts of the drawings and of the grids, the
// decimals of sizes, percentages and prices, the grouping of parts loaded from a file, the user's
// company and its logo. It works on copies: the caller fills it with set_settings, names the logo
// file the working folder holds, shows it modally and, after OK, takes the settings back with
// get_settings and writes a newly chosen logo (logo_file_name not empty) from `logo`.
class Tf_interface_settings_window final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_interface_settings_window)

public:
    explicit Tf_interface_settings_window(QWidget* parent = nullptr);

    void set_settings(const t_settings_show_results& show_results, const t_settings_UI& ui);
    // Company texts are trimmed; a digit box still being typed into counts with its value clamped.
    void get_settings(t_settings_show_results& show_results, t_settings_UI& ui);

    // The first page, the texts of the current language, the logo of the working folder; from
    // here on a logo_file_name means a picture chosen in this showing.
    void FormShow();
    void bb_graphic_fontClick();
    void bb_grid_fontClick();
    void bBrowseClick();

    QTabWidget* pc_settings;
    QWidget* ts_font;
    QLabel* l_font_drawings;
    QPushButton* bb_graphic_font;
    QLabel* l_font_grids;
    QPushButton* bb_grid_font;
    QWidget* tsOthers;
    QCheckBox* cbGroupPartsAfterLoadingFromFile;
    QLabel* l_digits_sizes;
    t_clamped_spin_box* se_digits_sizes;
    QLabel* l_digits_percents;
    t_clamped_spin_box* se_digits_percent;
    QLabel* l_digits_price;
    t_clamped_spin_box* se_digits_price;
    QWidget* tsCompanyInfo;
    QLabel* lName;
    QLineEdit* eCompanyName;
    QLabel* lAddress;
    QLineEdit* eAddress1;
    QLineEdit* eAddress2;
    QLabel* lCity;
    QLineEdit* eCity;
    QLabel* lZip;
    QLineEdit* eZip;
    QLabel* lEmail;
    QLineEdit* eEmail;
    QLabel* lPhone;
    QLineEdit* ePhone;
    QLabel* lLogo;
    t_picture_box* iLogo;
    QPushButton* bBrowse;
    QPushButton* bbOk;
    QPushButton* bbCancel;
    t_file_dialog opdLogo;

    t_cad_font drawing_font;
    t_cad_font grid_font;
    // Before the show: the logo file of the working folder ("logo.png"), or empty. After it: the
    // name under which the picture chosen with Browse is to be kept, or empty when none was.
    QString logo_file_name;
    // Where the logo files are, with a final "/"; set by the caller before the show.
    QString working_folder;
    // The picture shown, as its file holds it.
    t_picture logo;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};

// The logo file the working folder holds: the first of "logo.bmp", "logo.jpg", "logo.jpeg" and
// "logo.png" that exists there; empty for none.
QString find_logo_file_name(const QString& working_folder);

// Keeps the picture as the working folder's logo under the name: the new file is written first,
// whole or not at all, and only then are the other logo files removed. A failed write is shown
// ("Cannot save the file: <path>") and leaves the old files as they were. False then.
bool replace_logo_file(const QString& working_folder, const QString& logo_file_name, const t_picture& picture,
                       QWidget* parent = nullptr);

// The interface settings command up to the redraw, which is the caller's: the window filled from
// the settings and the working folder's logo and shown; after OK the settings taken back and a
// newly chosen logo kept (a failure to write it is shown). True after OK.
bool edit_interface_settings(Tf_interface_settings_window& window, t_settings_show_results& show_results,
                             t_settings_UI& ui, const QString& working_folder);
