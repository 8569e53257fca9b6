#pragma once

// The materials window over a temporary working folder, its pictures folder and a folder
// elsewhere, with the picture editor it opens.

#include "foundation/atomic_file.h"
#include "model/materials.h"
#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "platform/modal_window.h"
#include "platform/text_bridge.h"
#include "settings/cad_font.h"
#include "tests/support/qt_printers.h"
#include "tests/windows/picture_fixtures.h"
#include "texts/languages.h"
#include "windows/materials_types_1d_window.h"
#include "windows/model_cut_vcl_module.h"
#include "windows/picture_editor_dlg.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class materials_window_test : public ::testing::Test {
protected:
    void SetUp() override {
        set_language("English");
        ASSERT_TRUE(root.isValid());
        folder = root.path() + "/materials_images/";
        elsewhere = root.path() + "/elsewhere/";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        w = std::make_unique<Tf_MaterialsTypes1D_window>(folder, digits, font, editor, images);
    }
    void TearDown() override {
        set_write_fault_for_tests(t_write_fault::none);
        QLocale::setDefault(QLocale::system());
        set_language("English");
    }

    // A list as a file may hold it: blanks and repeats kept.
    static t_bars_type_array list_of(const std::vector<const char*>& names) {
        t_bars_type_array list;
        for (const char* name : names) {
            t_bar_type m;
            m.name = to_w_string(QString::fromUtf8(name));
            list.items.push_back(m);
        }
        return list;
    }

    t_grid& g() { return *w->pg_data; }

    // The texts of a column's data rows.
    QStringList column(int col) {
        QStringList texts;
        for (int r = g().fixed_rows(); r < g().row_count(); ++r)
            texts << g().cell_text(col, r);
        return texts;
    }
    QString shown_colour(int row) {
        return colour_name(g().cell_image(Tf_MaterialsTypes1D_window::col_image, row));
    }
    void picture(const QString& file, const QByteArray& bytes) { write_bytes(folder + file, bytes); }
    QStringList pictures() { return files_in(folder); }

    QStringList names_of(const t_bars_type_array& list) {
        QStringList names;
        for (const t_bar_type& m : list.items)
            names << to_qstring(m.name);
        return names;
    }

    // Where a cell lies in the grid's view; the window must be shown.
    QPoint cell_centre(int col, int row) {
        QTableView* view = g().view();
        return view->visualRect(view->model()->index(row - g().fixed_rows(), col)).center();
    }
    void double_click(int col, int row) {
        QTest::mouseDClick(g().view()->viewport(), Qt::LeftButton, {}, cell_centre(col, row));
    }
    // The line editor the view opens on a cell of a data row (0 the first); null when none opened.
    QLineEdit* open_editor(int col, int data_row) {
        QTableView* view = g().view();
        const QModelIndex index = view->model()->index(data_row, col);
        view->setCurrentIndex(index);
        view->edit(index);
        return qobject_cast<QLineEdit*>(view->indexWidget(index));
    }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(g().view(), static_cast<Qt::Key>(k), modifiers);
    }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    QTemporaryDir root;
    QString folder;
    QString elsewhere;
    int32_t digits = 3;
    t_cad_font font;
    Tdm_model_cut_vcl images;
    Tf_PictureEditorDlg editor{images};
    std::unique_ptr<Tf_MaterialsTypes1D_window> w;
};
