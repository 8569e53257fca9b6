// GoogleTest main for the suites that build widgets: one QApplication for the whole run, and no
// real dialog ever: a dialog that no test script expects fails the test that brought it up
// (offscreen, a real modal dialog would wait for ever).

#include "platform/dialog_script.h"
#include "platform/sheet_reader.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // CTest sets the offscreen platform; run by hand the suite needs no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder; a fresh one keeps the run out of any shared one.
    QTemporaryDir runtime_dir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime_dir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_dir.path()));
    QApplication app(argc, argv);

    set_dialog_failure_reporter([](const std::string& what) { ADD_FAILURE() << what; });
    // The test programs do not stand beside the workbook reader; every import runs the build's.
    set_workbook_reader_folder_for_tests(SARNEL_WORKBOOK_READER_FOLDER);
    t_dialog_script no_dialogs_expected;
    return RUN_ALL_TESTS();
}
