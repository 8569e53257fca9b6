/*
 * Implements the dialog seam on Qt Widgets. Each request (message, file, folder, print, font, a
 * ready dialog, a link) is built as a Qt dialog on the stack, run with exec(), and its answer is
 * turned back into the seam's own types, with results written into the caller's request only on
 * acceptance. qt_dialog_handler hands out one shared instance.
 */
#include "platform/qt_dialog_handler.h"

#include "platform/dialog_seam.h"
#include "platform/file_dialogs.h"
#include "platform/picture.h"
#include "platform/print_dialog.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include <algorithm>

namespace {

// Kind plain, or a value outside the enumeration, gets no icon.
QMessageBox::Icon icon_of(t_message_kind kind) {
    switch (kind) {
        case t_message_kind::error:
            return QMessageBox::Critical;
        case t_message_kind::warning:
            return QMessageBox::Warning;
        case t_message_kind::information:
            return QMessageBox::Information;
        case t_message_kind::confirmation:
            return QMessageBox::Question;
        case t_message_kind::plain:
            break;
    }
    return QMessageBox::NoIcon;
}

// A value outside the enumeration falls back to Ok alone.
QMessageBox::StandardButtons buttons_of(t_message_buttons buttons) {
    switch (buttons) {
        case t_message_buttons::ok:
            return QMessageBox::Ok;
        case t_message_buttons::ok_cancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case t_message_buttons::yes_no:
            return QMessageBox::Yes | QMessageBox::No;
        case t_message_buttons::yes_no_cancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// A box beside the file list that shows the picture of the highlighted file. The dialog of our
// own (not the desktop's) is used, so there is a layout to put it in.
void add_picture_preview(QFileDialog& box) {
    box.setOption(QFileDialog::DontUseNativeDialog);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    auto* preview = new QLabel(&box);
    preview->setObjectName("picture_preview");
    preview->setFixedSize(200, 200);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    // The preview takes a new column right of the existing ones, from row 1 down over all rows but
    // the first (at least one): in a grid of 4 rows and 3 columns it sits at row 1, column 3,
    // spanning 3 rows.
    grid->addWidget(preview, 1, grid->columnCount(), std::max(grid->rowCount() - 1, 1), 1);
    // The label is the context object, so the connection ends with the label or the box. On each
    // newly highlighted path the picture is read scaled to fit the label's inner area, keeping its
    // proportions.
    QObject::connect(&box, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        const QSize room = preview->contentsRect().size();
        preview->setPixmap(QPixmap::fromImage(read_picture_scaled(path, room, Qt::KeepAspectRatio)));
    });
}

class t_qt_dialog_handler final : public t_dialog_handler {
public:
    t_modal_result message(const t_message_request& request, QWidget* parent) override {
        QMessageBox box(icon_of(request.kind), request.title, request.text, buttons_of(request.buttons),
                        dialog_parent(parent));
        box.exec();
        // Cancel, and any other button, falls through to the value chosen below.
        switch (box.standardButton(box.clickedButton())) {
            case QMessageBox::Ok:
                return mr_ok;
            case QMessageBox::Yes:
                return mr_yes;
            case QMessageBox::No:
                return mr_no;
            default:
                break;
        }
        // Closed without a button: what Escape stands for in this button set.
        return request.buttons == t_message_buttons::ok ? mr_ok : mr_cancel;
    }

    bool file(t_file_dialog& dialog, QWidget* parent) override {
        const std::vector<t_file_filter> filters = parse_file_filter(dialog.filter);
        QStringList names;
        for (const t_file_filter& f : filters)
            names.append(qt_name_filter(f));

        QFileDialog box(dialog_parent(parent), dialog.caption(), dialog.initial_dir);
        const bool save = dialog.kind == t_file_dialog_kind::save;
        box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        box.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        box.setOption(QFileDialog::DontConfirmOverwrite, !dialog.overwrite_prompt);
        // filter_index counts from 1; a value outside the filters, such as 0 or 5 with 3 filters,
        // becomes 1.
        int32_t index =
            dialog.filter_index >= 1 && dialog.filter_index <= names.size() ? dialog.filter_index : 1;
        if (!names.isEmpty()) {
            box.setNameFilters(names);
            box.selectNameFilter(names[index - 1]);
        }
        if (save) {
            // The dialog adds the extension itself, so its overwrite question sees the final name.
            box.setDefaultSuffix(extension_to_add(filters, index, dialog.default_ext));
            // The slot captures box, filters, names and dialog by reference; box is the context
            // object and is destroyed before filters and names, so the slot never outlives what it
            // reads.
            QObject::connect(&box, &QFileDialog::filterSelected, &box, [&](const QString& name) {
                box.setDefaultSuffix(
                    extension_to_add(filters, int32_t(names.indexOf(name)) + 1, dialog.default_ext));
            });
        }
        if (dialog.picture_preview) add_picture_preview(box);
        if (!dialog.file_name.isEmpty()) box.selectFile(dialog.file_name);
        // On rejection or an empty selection the request's file name and filter index stay as they
        // came.
        if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
        dialog.file_name = box.selectedFiles().first();
        // With no filters, or a selected filter not in the list, the clamped starting index is
        // kept.
        qsizetype chosen = names.indexOf(box.selectedNameFilter());
        dialog.filter_index = chosen >= 0 ? int32_t(chosen) + 1 : index;
        return true;
    }

    bool folder(const QString& title, QString& folder, QWidget* parent) override {
        // An empty answer stands for cancelling; the caller's folder is then left unchanged.
        QString chosen = QFileDialog::getExistingDirectory(dialog_parent(parent), title, folder);
        if (chosen.isEmpty()) return false;
        folder = chosen;
        return true;
    }

    std::unique_ptr<QPrinter> print(const t_print_dialog& dialog, QWidget* parent) override {
        // The printer is made first so the requested range can be applied before the dialog shows
        // it; on rejection the unique pointer destroys it and the caller gets null.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        apply_print_range(dialog, *printer);
        QPrintDialog box(printer.get(), dialog_parent(parent));
        QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
        if (dialog.offer_print_to_file) options |= QAbstractPrintDialog::PrintToFile;
        if (dialog.offer_selection) options |= QAbstractPrintDialog::PrintSelection;
        if (dialog.offer_page_numbers) options |= QAbstractPrintDialog::PrintPageRange;
        box.setOptions(options);
        // Page bounds are set only when a positive last page is given.
        if (dialog.max_page > 0) box.setMinMax(dialog.min_page, dialog.max_page);
        if (box.exec() != QDialog::Accepted) return nullptr;
        return printer;
    }

    bool font(QFont& font, QWidget* parent) override {
        bool ok = false;
        // The caller's font is replaced only when the dialog was accepted.
        QFont chosen = QFontDialog::getFont(&ok, font, dialog_parent(parent));
        if (ok) font = chosen;
        return ok;
    }

    t_modal_result modal(QDialog& window) override { return modal_result_of(window.exec()); }

    bool open_url(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

}  // namespace

// A function-local static: built once on the first call, its initialisation safe across threads,
// and the same handler for every caller.
t_dialog_handler& qt_dialog_handler() {
    static t_qt_dialog_handler handler;
    return handler;
}
