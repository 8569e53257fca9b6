#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include "foundation/atomic_file.h"
#include "tests/support/user_environment.h"

// A test of its own user: HOME, XDG_CONFIG_HOME and TMPDIR in a fresh folder, so the documents,
// configuration and temporary folders the program finds are the test's. Put back afterwards.
class user_folders_test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        user.emplace(root.path());
        home = root.filePath("home");
    }
    void TearDown() override {
        set_write_fault_for_tests(t_write_fault::none);
        user.reset();
    }

    QString path(const QString& name) const { return root.filePath(name); }
    static void write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // A folder that can never be made, even by root: it lies below a regular file.
    QString impossible_folder() {
        write(path("plain_file"), "x");
        return path("plain_file/data/");
    }
    // Every file and folder below folder, relative to it, sorted.
    static QStringList listing(const QString& folder) {
        QStringList all;
        QDir dir(folder);
        for (const QString& e : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
            all << e;
            if (QFileInfo(dir.filePath(e)).isDir())
                for (const QString& sub : listing(dir.filePath(e)))
                    all << e + "/" + sub;
        }
        return all;
    }

    QTemporaryDir root;
    QString home;

private:
    std::optional<t_user_environment> user;
};
