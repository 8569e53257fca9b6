#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/project_records.h"

class my_w_string;

// The two small dialogs of the project commands. Both show the comment the program information
// holds each time they open, so that OK never stores an empty memo over a comment a project
// brought in; the caller stores what they give back, and only on OK.

// The name of the current project and its comment, for the user to read and write. Ends with
// mr_ok or mr_cancel.
class Tf_project_about_window final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_project_about_window)

public:
    // The record is read at every showing; it outlives the window.
    explicit Tf_project_about_window(const t_prg_extra_info& program_information, QWidget* parent = nullptr);

    QLabel l_project_name;
    QPlainTextEdit m_comment;
    QPushButton bb_ok;
    QPushButton bb_cancel;

    // Caption, project name and comment of the record; the memo takes the focus.
    void FormShow();
    // The memo's text without blanks and line breaks at either end.
    void get_comment(my_w_string& comment) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const t_prg_extra_info& program_information_;
};

// Which sections of the job go into an exported project, and the project's comment. Ends with
// mr_ok or mr_cancel.
class Tf_project_import_export_options_window final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_project_import_export_options_window)

public:
    explicit Tf_project_import_export_options_window(const t_prg_extra_info& program_information,
                                                     QWidget* parent = nullptr);

    QCheckBox cb_parts;
    QCheckBox cb_stock;
    QCheckBox cb_settings;
    QCheckBox cb_materials;
    QCheckBox cb_results;
    QLabel st_comment;
    QPlainTextEdit m_comment;
    QPushButton bb_ok;
    QPushButton bb_cancel;

    // Offers the available sections, each checked, the others unchecked and disabled; the comment
    // may be edited when the choice says so. The chosen flags of the argument are not read.
    void set_choice(const t_project_sections_choice& choice);
    // The results rule: results bring the whole job with them, so while Results is checked the four
    // other sections are checked where offered and cannot be changed; unchecked, they are free again
    // with their checks as they are.
    void cb_resultsClick();
    // The checked sections into the chosen flags (the offered ones are left as they are), and the
    // memo's lines joined by line breaks, without blanks and line breaks at either end.
    void get_choice(t_project_sections_choice& choice, my_w_string& comment) const;
    // Texts of the current language, and the stored comment.
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const t_prg_extra_info& program_information_;
    // The choice last handed to set_choice.
    t_project_sections_choice choice_;
};
