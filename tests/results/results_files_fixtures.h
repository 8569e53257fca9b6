#pragma once

// Cutting patterns, the pieces layout and an independent reader of workbooks for the tests of the
// results files.

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include "model/solution_fractional_1d.h"
#include "settings/column_sets.h"
#include "tests/support/qt_printers.h"

inline fractional_double mixed(double whole, int64_t numerator = 0, int64_t denominator = 1) {
    fractional_double f;
    f.assign_double(whole);
    f.numerator = numerator;
    f.denominator = denominator;
    return f;
}

struct t_test_piece {
    fractional_double length;
    fractional_double start_bottom, start_top, end_bottom, end_top;
    double a1 = 90.0;
    double a2 = 90.0;
    const char* label = "";
    const char* customer = "";
};

// A square-cut piece whose positions do not matter to the test.
inline t_test_piece plain_piece(double length, const char* label = "", const char* customer = "") {
    return {mixed(length), mixed(0), mixed(0), mixed(length), mixed(length), 90.0, 90.0, label, customer};
}

inline t_solution_fractional_1d* add_pattern(t_list_of_bars& list, fractional_double length,
                                             fractional_double width, uint32_t quantity, const char* material,
                                             const char* label, const std::vector<t_test_piece>& pieces,
                                             fractional_double waste) {
    auto* p = new t_solution_fractional_1d;
    p->length = length;
    p->width = width;
    p->quantity = quantity;
    p->material = my_w_string(material);
    p->label = my_w_string(label);
    p->waste.length = waste;
    for (const t_test_piece& s : pieces) {
        t_piece_fractional_1d& piece = p->pieces.emplace_back();
        piece.length = s.length;
        piece.start_bottom_x = s.start_bottom;
        piece.start_top_x = s.start_top;
        piece.end_bottom_x = s.end_bottom;
        piece.end_top_x = s.end_top;
        piece.a1 = s.a1;
        piece.a2 = s.a2;
        piece.label = my_w_string(s.label);
        piece.customer = my_w_string(s.customer);
    }
    list.add_bar(p);
    return p;
}

// The pieces layout of a first start: the table's eleven columns placed and shown, and no widths
// yet (they are measured later, or read from a settings file that has them).
inline t_columns_pieces_1d first_start_layout(int32_t width = 0) {
    t_columns_pieces_1d c;
    for (t_column_info* column :
         {&c.index,          &c.length,       &c.height,    &c.label,      &c.grinding_left,
          &c.grinding_right, &c.customer,     &c.color,     &c.ox_rotated, &c.oy_rotated,
          &c.oz_rotated,     &c.start_bottom, &c.start_top, &c.end_bottom, &c.end_top,
          &c.angle1,         &c.angle2,       &c.price,     &c.mass,       &c.area})
        *column = {-1, width, false};
    t_column_info* table[] = {&c.index,   &c.length, &c.height, &c.start_bottom, &c.start_top, &c.end_bottom,
                              &c.end_top, &c.angle1, &c.angle2, &c.label,        &c.customer};
    for (int i = 0; i < 11; ++i)
        *table[i] = {i, width, true};
    return c;
}

// What openpyxl reads from each workbook, in one run of the system's python3: path ->
// {"sheets", "cells": {"A1": [value, type]}, "max_row"}, or {"error"} when it does not load.
inline QJsonObject read_workbooks(const QStringList& paths) {
    QProcess p;
    p.start("/usr/bin/python3",
            QStringList{QStringLiteral(SARNEL_TEST_DATA_DIR "/read_workbooks.py")} + paths);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "read_workbooks.py failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}
