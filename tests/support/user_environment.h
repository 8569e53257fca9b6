#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <vector>

// A user of the test's own: HOME, XDG_CONFIG_HOME and TMPDIR in folders below root ("home",
// "home/.config", "tmp"), so the documents, configuration and temporary folders the program finds
// are the test's. The environment is put back when it ends.
class t_user_environment {
public:
    explicit t_user_environment(const QString& root) {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "TMPDIR"})
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        QDir().mkpath(root + "/home/.config");
        QDir().mkpath(root + "/tmp");
        qputenv("HOME", QFile::encodeName(root + "/home"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/home/.config"));
        qputenv("TMPDIR", QFile::encodeName(root + "/tmp"));
    }
    ~t_user_environment() {
        for (const auto& s : saved_)
            s.was_set ? qputenv(s.name, s.value) : qunsetenv(s.name);
    }
    t_user_environment(const t_user_environment&) = delete;
    t_user_environment& operator=(const t_user_environment&) = delete;

private:
    struct t_saved {
        const char* name;
        QByteArray value;
        bool was_set;
    };
    std::vector<t_saved> saved_;
};
