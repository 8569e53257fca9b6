#include "platform/progress_host.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/cutting_engine.h"

// The progress host as the main window uses it around an optimisation: a real engine run whose
// progress function lets the events run, a stand-in main window with a menu, shortcuts and a
// timer, and a stand-in progress window whose Stop asks the engine to stop and hides the window.
// Keys and clicks go in through the windows, as the window system delivers them.

namespace {

struct t_stand_in_main_window {
    QMainWindow window;
    QMenu* file_menu = nullptr;
    int reached = 0;
    int timer_ticks = 0;
    QTimer timer;

    t_stand_in_main_window() {
        window.resize(900, 700);
        window.move(100, 50);
        file_menu = window.menuBar()->addMenu("File");
        QAction* new_job = file_menu->addAction("New");
        new_job->setShortcut(QKeySequence("Ctrl+N"));
        QObject::connect(new_job, &QAction::triggered, [this] { ++reached; });
        // Start is on F9 throughout the main window.
        QAction* start = new QAction("Start", &window);
        start->setShortcut(Qt::Key_F9);
        start->setShortcutContext(Qt::ApplicationShortcut);
        window.addAction(start);
        QObject::connect(start, &QAction::triggered, [this] { ++reached; });
        auto* open = new QShortcut(QKeySequence("Ctrl+O"), &window);
        open->setContext(Qt::ApplicationShortcut);
        QObject::connect(open, &QShortcut::activated, [this] { ++reached; });
        window.setCentralWidget(new QWidget);
        // A timer that would come round at every chance to run events.
        timer.setParent(&window);
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] { ++timer_ticks; });
    }
};

// The menu bar's File title, where a user clicks to open the menu.
QPoint file_title_in_window(t_stand_in_main_window& main) {
    QMenuBar* bar = main.window.menuBar();
    return bar->mapTo(&main.window, bar->actionGeometry(main.file_menu->menuAction()).center());
}

// Whether the window (the widget and the window the platform shows) has its title and no
// title-bar button: nothing to minimise it away from its Stop, nor to close it.
bool title_without_buttons(const QWidget& window) {
    const Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                                    Qt::WindowContextHelpButtonHint | Qt::WindowFullscreenButtonHint;
    for (const Qt::WindowFlags flags : {window.windowFlags(), window.windowHandle()->flags()})
        if ((flags & buttons) || !(flags & Qt::CustomizeWindowHint) || !(flags & Qt::WindowTitleHint) ||
            (flags & Qt::WindowType_Mask) != Qt::Dialog)
            return false;
    return true;
}

void use_example_job(t_cutting_engine& engine) {
    engine.load_example_job();
    engine.technical_parameters.parameters_1d.optimization_level = 1;
    engine.technical_parameters.parameters_1d.random_seed = 1;
    engine.technical_parameters.parameters_1d.cutter_thickness = fractional_double(3);
}

}  // namespace

TEST(progress_host, during_a_run_only_stop_reaches_the_program) {
    struct t_case {
        const char* name;
        // The progress window as its owner made it: a child of the main window or a window of its
        // own, laid out or sized by hand.
        bool child_of_main;
    };
    for (const t_case c :
         {t_case{"a window of its own", false}, t_case{"a child of the main window", true}}) {
        SCOPED_TRACE(c.name);
        t_stand_in_main_window main;
        main.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.window));
        main.timer.start();
        QApplication::processEvents();
        main.timer_ticks = 0;

        t_cutting_engine engine;
        use_example_job(engine);

        // A dialog as Qt makes one by default, title-bar buttons and all.
        std::unique_ptr<QDialog> owned;
        QDialog* progress = nullptr;
        if (c.child_of_main) {
            progress = new QDialog(&main.window);
        } else {
            owned = std::make_unique<QDialog>();
            progress = owned.get();
        }
        const Qt::WindowFlags flags_before = progress->windowFlags();
        auto* layout = new QVBoxLayout(progress);
        auto* stop = new QPushButton("Stop", progress);
        layout->addWidget(stop);
        QObject::connect(stop, &QPushButton::clicked, [&] {
            engine.stop();
            progress->hide();
        });

        // What the program sees at the progress call where the user tries everything at once.
        constexpr int32_t try_at = 8;
        constexpr int32_t stop_at = 10;
        int32_t calls = 0;
        int32_t calls_after_stop = 0;
        bool hosted_as_promised = false;
        bool kept_in_view = false;
        t_error_with_info result;
        {
            t_progress_host host(main.window, *progress);
            EXPECT_FALSE(main.window.isEnabled());
            result = engine.run(
                [&] {
                    ++calls;
                    if (calls > stop_at) ++calls_after_stop;
                    host.let_events_run();
                    if (calls == try_at) {
                        hosted_as_promised =
                            progress->isVisible() && progress->isEnabled() && !progress->parentWidget() &&
                            QApplication::activeModalWidget() == progress &&
                            QApplication::activeWindow() == progress && !main.window.isEnabled() &&
                            title_without_buttons(*progress);
                        const QPoint centre_offset =
                            progress->geometry().center() - main.window.geometry().center();
                        EXPECT_LE(centre_offset.manhattanLength(), 2);
                        // Keys go where the user's keyboard goes (the active progress window) and,
                        // for good measure, to the main window itself.
                        for (QWindow* target : {progress->windowHandle(), main.window.windowHandle()}) {
                            QTest::keyClick(target, Qt::Key_F9);
                            QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
                            QTest::keyClick(target, Qt::Key_O, Qt::ControlModifier);
                        }
                        QTest::mouseClick(main.window.windowHandle(), Qt::LeftButton, {},
                                          file_title_in_window(main));
                        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the File menu opened";
                        host.let_events_run();
                    }
                    if (calls == try_at + 1) {
                        // A window manager that offers to minimise it anyway: it comes back.
                        progress->showMinimized();
                        host.let_events_run();
                        kept_in_view = !progress->isMinimized() && progress->isVisible();
                    }
                    if (calls == stop_at) {
                        QTest::mouseClick(progress->windowHandle(), Qt::LeftButton, {},
                                          stop->mapTo(progress, stop->rect().center()));
                        EXPECT_FALSE(progress->isVisible()) << "Stop hides the window at once";
                        EXPECT_FALSE(main.window.isEnabled()) << "until the run has returned";
                    }
                },
                0, 0);
            EXPECT_EQ(main.reached, 0) << "a menu or shortcut of the main window ran";
            EXPECT_EQ(main.timer_ticks, 0) << "a timer of the main window ran";
        }
        EXPECT_TRUE(hosted_as_promised);
        EXPECT_TRUE(kept_in_view);
        EXPECT_GE(calls, stop_at);
        EXPECT_TRUE(engine.stopped_by_user());
        EXPECT_LE(calls_after_stop, 3) << "the run ends at the optimiser's next look at the flag";
        EXPECT_EQ(result.code, engine.placed_pieces_1d < engine.parts.count_pieces() ? run_code_not_all_placed
                                                                                     : run_code_success);

        // The host has ended: everything as it was, and the timer's turn comes.
        EXPECT_TRUE(main.window.isEnabled());
        EXPECT_FALSE(progress->isVisible());
        EXPECT_EQ(progress->windowModality(), Qt::NonModal);
        EXPECT_EQ(progress->parentWidget(), c.child_of_main ? &main.window : nullptr);
        EXPECT_EQ(progress->windowFlags(), flags_before);
        QApplication::processEvents();
        EXPECT_GT(main.timer_ticks, 0);
        QTest::keyClick(main.window.windowHandle(), Qt::Key_F9);
        EXPECT_EQ(main.reached, 1) << "the shortcuts work again";
    }
}

TEST(progress_host, a_main_window_disabled_before_stays_disabled) {
    t_stand_in_main_window main;
    main.window.show();
    main.window.setEnabled(false);
    QDialog progress;
    progress.setFixedSize(240, 80);
    {
        t_progress_host host(main.window, progress);
        host.let_events_run();
        EXPECT_TRUE(progress.isVisible());
        EXPECT_EQ(progress.size(), QSize(240, 80)) << "a window sized by its owner keeps its size";
    }
    EXPECT_FALSE(main.window.isEnabled());
    EXPECT_FALSE(progress.isVisible());
}

// A window manager that minimises the progress window in the last event round of a run, or just
// before Stop hides it: the window of a run that is over stays hidden, and the next run shows it
// in view again.
TEST(progress_host, a_window_minimised_as_the_run_ends_stays_hidden) {
    t_stand_in_main_window main;
    main.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.window));
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "Stop hides it, then the run ends" : "the run ends");
        QDialog progress;
        {
            t_progress_host host(main.window, progress);
            host.let_events_run();
            progress.showMinimized();
            if (stopped) {
                progress.hide();
                host.let_events_run();
                EXPECT_FALSE(progress.isVisible()) << "the window of a stopped run came back";
            }
        }
        QApplication::processEvents();
        EXPECT_FALSE(progress.isVisible());
        {
            t_progress_host host(main.window, progress);
            host.let_events_run();
            EXPECT_TRUE(progress.isVisible());
            EXPECT_FALSE(progress.isMinimized());
        }
        EXPECT_FALSE(progress.isVisible());
    }
}
