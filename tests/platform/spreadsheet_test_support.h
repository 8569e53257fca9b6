#pragma once

// Workbooks written and read back by independent programs (openpyxl, xlwt through the system's
// python3), and a folder of the test's own that is also the temporary folder, so a test sees
// every file a save leaves behind.

#include "foundation/atomic_file.h"
#include "foundation/c_locale.h"
#include "platform/grid.h"
#include "platform/sheet_reader.h"
#include "tests/platform/hand_made_workbook.h"
#include "tests/support/qt_printers.h"
#include "tests/support/user_format.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Runs a script of tests/platform/data with the system's python3; its standard output, or
// nothing when it failed (the failure is reported).
inline QByteArray run_data_script(const char* script, const QStringList& arguments) {
    QProcess p;
    p.start("/usr/bin/python3", QStringList{QStringLiteral(SARNEL_TEST_DATA_DIR "/") + script} + arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << script << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

// What openpyxl finds in a workbook: {"sheets": [...], "cells": {"A1": {"value", "type", "bold",
// "italic", "format"}}, "images": [{"col", "row", "width", "height", "format"}], "row_heights":
// {"3": points}, "column_widths": {"D": characters}}.
inline QJsonObject read_back_xlsx(const QString& path) {
    return QJsonDocument::fromJson(run_data_script("read_xlsx.py", {path})).object();
}

// The texts of a workbook's first sheet as the format says they read ({"A1": text}), taken from its
// XML by data/read_xlsx_texts.py; openpyxl's workbook reader leaves the format's escapes in texts.
inline QJsonObject read_back_xlsx_texts(const QString& path) {
    return QJsonDocument::fromJson(run_data_script("read_xlsx_texts.py", {path})).object();
}

// An XLS file written by xlwt; cells as read by data/write_xls.py.
inline void write_xls(const QString& path, const QJsonArray& cells, const QString& second_sheet = {}) {
    QStringList arguments{path, QString::fromUtf8(QJsonDocument(cells).toJson(QJsonDocument::Compact))};
    if (!second_sheet.isEmpty()) arguments << second_sheet;
    run_data_script("write_xls.py", arguments);
}

// An XLSX workbook written by openpyxl; cells {"B3": "text" or number, ...}.
inline void write_xlsx_by_openpyxl(const QString& path, const QJsonObject& cells) {
    run_data_script("write_xlsx.py",
                    {path, QString::fromUtf8(QJsonDocument(cells).toJson(QJsonDocument::Compact))});
}

// An XLSX workbook written straight by libxlsxwriter into its first sheet; in constant-memory
// mode it writes every text as an inline string. Under the "C" numeric locale, as another program
// writes a valid workbook whatever locale the test runs under.
inline void write_xlsx_by_libxlsxwriter(const QString& path, const std::function<void(lxw_worksheet*)>& fill,
                                        bool constant_memory = false) {
    const t_c_locale_scope c_numbers;
    lxw_workbook_options options{};
    options.constant_memory = constant_memory ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* book = workbook_new_opt(path.toUtf8().constData(), &options);
    ASSERT_NE(book, nullptr);
    fill(workbook_add_worksheet(book, nullptr));
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

// A ZIP file of the given entries, for workbooks made by hand.
inline void write_zip(const QString& path, const t_entries& entries) {
    write_zip(path.toStdString(), entries);
}

// One part of a ZIP file (a workbook's XML), or nothing when it is missing.
inline QByteArray unzipped_part(const QString& path, const char* name) {
    QByteArray bytes;
    unzFile zip = unzOpen64(path.toUtf8().constData());
    if (zip == nullptr) return bytes;
    if (unzLocateFile(zip, name, 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[65536];
        int n = 0;
        while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, n);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return bytes;
}

inline QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline bool write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

class spreadsheet_fixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("tmp"));
        const char* old = std::getenv("TMPDIR");
        old_tmpdir = old ? old : "";
        had_tmpdir = old != nullptr;
        setenv("TMPDIR", (dir.path() + "/tmp").toLocal8Bit().constData(), 1);
    }
    void TearDown() override {
        set_write_fault_for_tests(t_write_fault::none);
        if (had_tmpdir) {
            setenv("TMPDIR", old_tmpdir.c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    QString file(const char* name) const { return dir.filePath(name); }
    std::string path(const char* name) const { return file(name).toStdString(); }
    // The names in the test's folder and in its temporary folder, the latter after a "tmp/".
    QStringList files_left() const {
        QStringList names = QDir(dir.path()).entryList(QDir::Files);
        for (const QString& name : QDir(dir.path() + "/tmp").entryList(QDir::Files))
            names << "tmp/" + name;
        return names;
    }

    QTemporaryDir dir;
    std::string old_tmpdir;
    bool had_tmpdir = false;
};

// The data rows as "a|b|c" lines from column 1 on; column 0 is checked on its own.
inline QString data_rows(const t_grid& grid) {
    QStringList lines;
    for (int row = 1; row < grid.row_count(); ++row) {
        QStringList cells;
        for (int col = 1; col < grid.column_count(); ++col)
            cells << grid.cell_text(col, row);
        lines << cells.join(u'|');
    }
    return lines.join(u'\n');
}

// A grid with something of an earlier import in it, which a failed import must leave as it is;
// the reader child's setup back to the program's own after each test.
class workbook_import_fixture : public spreadsheet_fixture {
protected:
    void SetUp() override {
        spreadsheet_fixture::SetUp();
        grid = std::make_unique<t_grid>();
        grid->set_column_count(3);
        grid->set_row_count(3);
        grid->set_fixed_columns(1);
        grid->set_cell_text(1, 0, "Header");
        grid->set_cell_text(1, 1, "earlier");
        grid->set_cell_text(2, 2, "import");
    }
    void TearDown() override {
        set_workbook_reader_setup_for_tests({});
        spreadsheet_fixture::TearDown();
    }
    void expect_grid_untouched() const {
        EXPECT_EQ(grid->row_count(), 3);
        EXPECT_EQ(grid->column_count(), 3);
        EXPECT_EQ(data_rows(*grid), "earlier|\n|import");
        EXPECT_FALSE(grid->cell_has_value(0, 1));
    }

    std::unique_ptr<t_grid> grid;
};
