/*
 * Drives the program through a seeded random walk of user actions (keys, clicks, tool buttons,
 * menus, typing into grids, runs, clipboard text) and answers every dialog the program raises,
 * with choices drawn from one generator. After each action it checks that no modal window or run
 * is left, that the main window is enabled, and that the working folder's files load. t_walker
 * owns the program, the generator and the action log; t_run_watcher, an application-wide event
 * filter that also receives posted events, lets the walker act inside nested event loops such as a
 * run's progress or a popped-up menu. On another thread, t_watchdog polls the log's beat counter
 * and aborts the process when it stops moving. Only the first failure is kept, with a replay note,
 * and run_random_walk returns it, empty when the walk passed.
 */
#include "tests/support/random_walk.h"
#include "tests/support/user_environment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "app/program.h"
#include "app/project_files.h"
#include "app/stock_grid.h"
#include "app/working_folder.h"
#include "foundation/atomic_file.h"
#include "model/cutting_engine.h"
#include "model/materials.h"
#include "model/stock.h"
#include "model/technical_parameters.h"
#include "platform/dialog_seam.h"
#include "platform/file_dialogs.h"
#include "platform/grid.h"
#include "platform/print_dialog.h"
#include "settings/app_settings.h"
#include "texts/languages.h"
#include "windows/optimization_progress_window.h"

namespace {

// Bound on the log: the push that makes 21 entries drops the oldest, so a replay note shows at
// most the last 20 actions.
constexpr std::size_t kept_actions = 20;

// The last actions, shared with the watchdog's thread.
class t_action_log {
public:
    // When set, each action is echoed to stderr at once, before the lock, so it is printed even if
    // the process is aborted later.
    bool trace = false;

    // Each call is one heartbeat for the watchdog, including dialog answers and menu notes logged
    // from nested event loops, not only the walk's top-level actions.
    void add(const QString& action) {
        if (trace) std::fprintf(stderr, "%s\n", action.toUtf8().constData());
        std::lock_guard lock(mutex_);
        last_.push_back(action.toStdString());
        if (last_.size() > kept_actions) last_.pop_front();
        ++beats_;
    }
    // Copies under the lock because the watchdog's thread reads the log while the main thread is
    // still adding to it.
    std::string text() const {
        std::lock_guard lock(mutex_);
        std::string all;
        for (const std::string& a : last_)
            all += "  " + a + "\n";
        return all;
    }
    // Read without the mutex; the counter is atomic so the watchdog can poll it cheaply.
    int64_t beats() const { return beats_; }

private:
    mutable std::mutex mutex_;
    std::deque<std::string> last_;
    std::atomic<int64_t> beats_{0};
};

// The walk's choices all come from one generator seeded with this value, so the seed is what a
// rerun needs to make the same choices.
std::string replay_note(uint32_t seed, const t_action_log& log) {
    return "replay with seed " + std::to_string(seed) + "; the last actions:\n" + log.text();
}

// Ends the process when no action was logged for too long: a hang cannot be reported otherwise.
class t_watchdog {
public:
    // The thread starts in the initializer list; thread_ is declared after mutex_, wake_ and
    // done_, so those are built before the lambda touches them. Moving thread_ above them would
    // let the thread use unconstructed members.
    t_watchdog(uint32_t seed, const t_action_log& log, int seconds)
        : thread_([this, seed, &log, seconds] {
              // Baseline: a hang is measured from the last moment this count changed.
              int64_t beats = log.beats();
              auto since = std::chrono::steady_clock::now();
              std::unique_lock lock(mutex_);
              while (!done_) {
                  // Waits at most 200 ms with the lock released, so the check runs about five
                  // times a second and wakes at once when the destructor notifies.
                  wake_.wait_for(lock, std::chrono::milliseconds(200));
                  // Any new beat restarts the clock; with seconds = 60, the process is aborted
                  // only after more than 60 s without a single logged action.
                  if (log.beats() != beats) {
                      beats = log.beats();
                      since = std::chrono::steady_clock::now();
                  } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(seconds)) {
                      std::fprintf(stderr, "random walk: an action did not return within %d s; %s", seconds,
                                   replay_note(seed, log).c_str());
                      std::fflush(stderr);
                      // abort rather than a test failure, because the main thread is the one that
                      // is stuck and cannot report; stderr is flushed first so the replay note is
                      // not lost.
                      std::abort();
                  }
              }
          }) {}
    // done_ is set under the lock so the thread cannot test it just before the flag changes and
    // then sleep through the notify; join then waits for the thread to leave.
    ~t_watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// A key to press with its modifiers and the name written to the log.
struct t_key {
    int key;
    Qt::KeyboardModifiers modifiers;
    char character;  // typed as a character when not 0
    const char* name;
};

// Picked by press_key for six in ten key presses; the Ctrl shortcuts and F9 send the walk down
// keyboard paths as well as mouse ones.
const t_key special_keys[] = {
    {Qt::Key_Tab, Qt::NoModifier, 0, "Tab"},
    {Qt::Key_Return, Qt::NoModifier, 0, "Enter"},
    {Qt::Key_Escape, Qt::NoModifier, 0, "Escape"},
    {Qt::Key_Delete, Qt::NoModifier, 0, "Delete"},
    {Qt::Key_Backspace, Qt::NoModifier, 0, "Backspace"},
    {Qt::Key_Left, Qt::NoModifier, 0, "Left"},
    {Qt::Key_Right, Qt::NoModifier, 0, "Right"},
    {Qt::Key_Up, Qt::NoModifier, 0, "Up"},
    {Qt::Key_Down, Qt::NoModifier, 0, "Down"},
    {Qt::Key_F9, Qt::NoModifier, 0, "F9"},
    {Qt::Key_N, Qt::ControlModifier, 0, "Ctrl+N"},
    {Qt::Key_O, Qt::ControlModifier, 0, "Ctrl+O"},
    {Qt::Key_P, Qt::ControlModifier, 0, "Ctrl+P"},
    {Qt::Key_S, Qt::ControlModifier, 0, "Ctrl+S"},
    {Qt::Key_V, Qt::ControlModifier, 0, "Ctrl+V"},
    {Qt::Key_C, Qt::ControlModifier, 0, "Ctrl+C"},
    {Qt::Key_Delete, Qt::ControlModifier, 0, "Ctrl+Delete"},
    {Qt::Key_Space, Qt::NoModifier, ' ', "Space"},
};

// Forty characters; callers use sizeof minus 1 so the terminating NUL is never picked.
const char typed_characters[] = "abcdefghijklmnopqrstuvwxyz0123456789,./ ";

// Class name, plus "/objectName" when the object has one, for log lines; null reads as "nothing".
QString describe(const QObject* object) {
    if (!object) return QStringLiteral("nothing");
    QString name = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty()) name += u'/' + object->objectName();
    return name;
}

// Order matters: the arrays must match item by item at the same index, and quantity is compared on
// its own besides equals.
bool same_stock(const t_stock_fractional_or_true_shape_array& a, const t_stock_fractional_or_true_shape_array& b) {
    if (a.count() != b.count()) return false;
    for (int32_t i = 0; i < a.count(); ++i)
        if (!a.items[i].equals(b.items[i]) || a.items[i].quantity != b.items[i].quantity) return false;
    return true;
}

// Only a widget that is visible, enabled and of non-zero size is worth clicking; null is false.
bool is_shown(const QWidget* widget) {
    return widget && widget->isVisible() && widget->isEnabled() && widget->width() > 0 && widget->height() > 0;
}

// Also the dialog handler: while installed, every message, file, folder, print, font, web address
// and modal window the program raises comes to these overrides, which answer with the same
// generator as the actions.
class t_walker final : public t_dialog_handler {
public:
    // files_folder_ ends in a slash, so file names are appended straight to it.
    t_walker(const t_random_walk_options& options, const QString& root, t_random_walk_figures& figures)
        : options_(options), root_(root), files_folder_(root + "/files/"), figures_(figures), rng_(options.seed) {
        log_.trace = options.trace;
    }

    QString run();

    t_modal_result message(const t_message_request& request, QWidget* parent) override;
    bool file(t_file_dialog& dialog, QWidget* parent) override;
    bool folder(const QString& title, QString& folder, QWidget* parent) override;
    std::unique_ptr<QPrinter> print(const t_print_dialog& dialog, QWidget* parent) override;
    bool font(QFont& font, QWidget* parent) override;
    t_modal_result modal(QDialog& window) override;
    bool open_url(const QUrl& url) override;

    // A run's progress lets events run: the walk's user watches it and clicks Stop at a random
    // moment. Called through a posted event that posts itself again while an action lasts.
    void watch_run();
    // A menu popped up: the user picks an item, moves in it or leaves it. True when it is done with.
    bool answer_menu(QMenu& menu);
    // Counted from the event filter when a progress window is shown.
    void run_shown() { ++figures_.runs_started; }

private:
    // A value in [0, count); a count of 0, 1 or less gives 0 without taking a number and avoids a
    // modulo by zero. Callers check for empty lists before indexing with it.
    int pick(int count) { return count <= 1 ? 0 : static_cast<int>(rng_() % static_cast<uint32_t>(count)); }
    // chance(25) is true for 25 of the 100 values pick(100) can return.
    bool chance(int percent) { return pick(100) < percent; }
    // Prefixes the number of the action in progress, so dialog lines logged within an action share
    // its number.
    void log(const QString& what) { log_.add(QStringLiteral("#%1 ").arg(figures_.actions) + what); }
    // Only the first failure is kept, with the log as it stood then; later failures, often
    // consequences of the first, are dropped.
    void fail(const QString& what) {
        if (failure_.isEmpty()) failure_ = what + u'\n' + QString::fromStdString(replay_note(options_.seed, log_));
    }
    // Two passes, so events posted while the first pass runs are delivered before the walk looks
    // at the windows again.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    bool start_program();
    void end_program();
    void close_at_the_end();
    void check_after_action();
    void check_working_folder_files(const QString& when);

    void act(QWidget& window);
    void act_on_popup(QMenu& popup);
    void press_key(QWidget& window);
    void click_point(QWidget& window);
    void click_tool_button(QWidget& window);
    void open_menu(QMainWindow& window);
    void type_into_grid(QWidget& window);
    void start_run(Tf_main_window& window);
    void fill_clipboard();
    QString random_text();
    void close_popups();

    // Held by reference; the options must outlive the walker.
    const t_random_walk_options& options_;
    const QString root_;
    const QString files_folder_;
    t_random_walk_figures& figures_;
    std::mt19937 rng_;
    t_action_log log_;
    QString failure_;
    std::unique_ptr<t_program> program_;
    // What the grid showed at the last exit, which the stock file then held.
    std::unique_ptr<t_stock_fractional_or_true_shape_array> stock_at_exit_;
    // While an action lasts, the run watcher's event keeps coming back.
    bool action_running_ = false;
    // At most one watcher event is queued at a time; watch_run clears this on entry and sets it
    // again when it reposts.
    bool watcher_posted_ = false;
    // Ticks of the current action while the engine runs; reset by run() before each action.
    int run_ticks_ = 0;
    // Tick at which Stop is clicked; -1 means no Stop is planned.
    int stop_at_tick_ = -1;
    // How many modal windows are open inside each other, so deeper ones get fewer actions.
    int depth_ = 0;
    // Menus answered during the current action, capped at 20 by answer_menu.
    int menu_answers_ = 0;
    // The file the next open dialog is answered with, when set.
    QString next_open_file_;
    // The program is being closed on purpose: the parts question is answered No.
    bool closing_ = false;
};

// The walk's own events: the run watcher, and the answer to a menu that popped up. A menu may be
// shown by a nested event loop (a tool button's menu), which only posted events reach.
class t_run_watcher final : public QObject {
public:
    // Installed on the application, so Show events of every widget pass through eventFilter;
    // removed in the destructor so no event reaches a destroyed watcher.
    explicit t_run_watcher(t_walker& walker) : walker_(walker) { qApp->installEventFilter(this); }
    ~t_run_watcher() override { qApp->removeEventFilter(this); }
    // Registered once on first use; the static local keeps the same type for the whole process.
    static QEvent::Type type() {
        static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
        return t;
    }
    static QEvent::Type menu_type() {
        static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
        return t;
    }
    // QPointer reads as null if the menu is deleted before the posted event is delivered.
    struct t_menu_event : QEvent {
        explicit t_menu_event(QMenu* m) : QEvent(menu_type()), menu(m) {}
        QPointer<QMenu> menu;
    };
    // A menu event is reposted while answer_menu says the menu is not done with, so each later
    // pass of whatever loop shows the menu makes one more move in it.
    bool event(QEvent* e) override {
        if (e->type() == type()) {
            walker_.watch_run();
            return true;
        }
        if (e->type() == menu_type()) {
            if (QMenu* menu = static_cast<t_menu_event*>(e)->menu; menu && menu->isVisible())
                if (!walker_.answer_menu(*menu)) QCoreApplication::postEvent(this, new t_menu_event(menu));
            return true;
        }
        return QObject::event(e);
    }
    // Returns false so every event still reaches its target. A shown menu is answered later
    // through a posted event rather than here, because it may be run by a nested event loop that
    // only posted events reach.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            if (auto* menu = qobject_cast<QMenu*>(watched)) QCoreApplication::postEvent(this, new t_menu_event(menu));
            // Every run shows the progress window, short runs too.
            if (qobject_cast<Tf_optimization_progress_window*>(watched)) walker_.run_shown();
        }
        return false;
    }

private:
    t_walker& walker_;
};

// Set only while run() lasts, so watch_run has a target for its reposted event.
t_run_watcher* run_watcher = nullptr;

// --- the dialogs -----------------------------------------------------------------------------------

t_modal_result t_walker::message(const t_message_request& request, QWidget*) {
    // The answer is one of the buttons the request offers, e.g. one of three for yes_no_cancel.
    // While closing, that question is always answered No so the close does not stop on it.
    ++figures_.dialogs_answered;
    std::vector<t_modal_result> offered;
    switch (request.buttons) {
        case t_message_buttons::ok:
            offered = {mr_ok};
            break;
        case t_message_buttons::ok_cancel:
            offered = {mr_ok, mr_cancel};
            break;
        case t_message_buttons::yes_no:
            offered = {mr_yes, mr_no};
            break;
        case t_message_buttons::yes_no_cancel:
            offered = {mr_yes, mr_no, mr_cancel};
            break;
    }
    t_modal_result answer = offered[pick(static_cast<int>(offered.size()))];
    if (closing_ && request.buttons == t_message_buttons::yes_no_cancel) answer = mr_no;
    log(QStringLiteral("  message \"%1\" answered %2").arg(request.text.left(80)).arg(answer));
    return answer;
}

// Cancelled one time in four unless a file is queued for an open dialog, and always while closing.
// filter_index is 1-based: with three filters pick gives 0 to 2 and the dialog gets 1 to 3.
bool t_walker::file(t_file_dialog& dialog, QWidget*) {
    ++figures_.dialogs_answered;
    const std::vector<t_file_filter> filters = parse_file_filter(dialog.filter);
    if ((next_open_file_.isEmpty() && chance(25)) || closing_) {
        log(QStringLiteral("  file dialog \"%1\" cancelled").arg(dialog.caption()));
        return false;
    }
    const int filter = filters.empty() ? 0 : pick(static_cast<int>(filters.size()));
    dialog.filter_index = filter + 1;
    // A queued file is used once and cleared, so later open dialogs choose on their own.
    if (dialog.kind == t_file_dialog_kind::open && !next_open_file_.isEmpty()) {
        dialog.file_name = files_folder_ + next_open_file_;
        next_open_file_.clear();
    } else if (dialog.kind == t_file_dialog_kind::open) {
        // Any file of the folder: what the filter shows, now and then another.
        QStringList patterns;
        // Four times in five only the chosen filter's patterns; otherwise the empty list lists
        // every file of the folder.
        if (!filters.empty() && chance(80)) patterns = filters[filter].patterns;
        const QStringList names = QDir(files_folder_).entryList(patterns, QDir::Files, QDir::Name);
        // With nothing to pick, the dialog is cancelled rather than given a name that does not
        // exist.
        if (names.isEmpty()) {
            log(QStringLiteral("  open dialog \"%1\" cancelled (no file)").arg(dialog.caption()));
            return false;
        }
        dialog.file_name = files_folder_ + names[pick(static_cast<int>(names.size()))];
    } else {
        // A save name is a base plus, seven times in ten, the extension of a single-extension
        // pattern: "*.xml" gives e.g. "job.xml", while "*" or "*.*" (its last '*' is not the first
        // character) leave the bare base.
        static const char* const bases[] = {"list", "job", "out", "junk"};
        QString name = QString::fromLatin1(bases[pick(4)]);
        if (!filters.empty() && chance(70)) {
            const QStringList& patterns = filters[filter].patterns;
            if (!patterns.isEmpty()) {
                const QString pattern = patterns[pick(static_cast<int>(patterns.size()))];
                if (pattern.startsWith(QLatin1String("*.")) && pattern.lastIndexOf(u'*') == 0) name += pattern.mid(1);
            }
        }
        dialog.file_name = files_folder_ + name;
    }
    log(QStringLiteral("  file dialog \"%1\": %2, filter %3")
            .arg(dialog.caption(), QFileInfo(dialog.file_name).fileName())
            .arg(dialog.filter_index));
    return true;
}

// Cancelled four times in ten and always while closing; otherwise one of three folders under root,
// created first so it exists like a folder the dialog could make.
bool t_walker::folder(const QString& title, QString& folder, QWidget*) {
    ++figures_.dialogs_answered;
    if (chance(40) || closing_) {
        log(QStringLiteral("  folder dialog \"%1\" cancelled").arg(title));
        return false;
    }
    // Back and forth between a few folders; the dialog lets the user make one.
    folder = root_ + QStringLiteral("/folders/%1").arg(pick(3));
    QDir().mkpath(folder);
    log(QStringLiteral("  folder dialog \"%1\": %2").arg(title, folder.mid(root_.size())));
    return true;
}

// Cancelled three times in ten and always while closing; otherwise printing goes to one of three
// PDF files in the files folder, with the dialog's page range applied.
std::unique_ptr<QPrinter> t_walker::print(const t_print_dialog& dialog, QWidget*) {
    ++figures_.dialogs_answered;
    if (chance(30) || closing_) {
        log(QStringLiteral("  print dialog cancelled"));
        return nullptr;
    }
    const QString pdf = files_folder_ + QStringLiteral("print%1.pdf").arg(pick(3));
    log(QStringLiteral("  print dialog: %1").arg(QFileInfo(pdf).fileName()));
    std::unique_ptr<QPrinter> printer = make_pdf_printer(pdf);
    apply_print_range(dialog, *printer);
    return printer;
}

// Cancelled four times in ten and always while closing; otherwise one of three families at 5 to 34
// points, bold three times in ten.
bool t_walker::font(QFont& font, QWidget*) {
    ++figures_.dialogs_answered;
    if (chance(40) || closing_) {
        log(QStringLiteral("  font dialog cancelled"));
        return false;
    }
    static const char* const families[] = {"DejaVu Sans", "DejaVu Serif", "Liberation Mono"};
    font = QFont(QString::fromLatin1(families[pick(3)]), 5 + pick(30));
    font.setBold(chance(30));
    log(QStringLiteral("  font dialog: %1 %2").arg(font.family()).arg(font.pointSize()));
    return true;
}

// Nothing is opened; the result only says at random whether opening worked.
bool t_walker::open_url(const QUrl& url) {
    ++figures_.dialogs_answered;
    log(QStringLiteral("  web address %1").arg(url.toString()));
    return chance(50);
}

// Shows the window itself rather than running its own loop, and acts on it like the main window.
// The result is set to mr_none first, so the value read at the end comes from this showing only.
t_modal_result t_walker::modal(QDialog& window) {
    ++figures_.dialogs_answered;
    log(QStringLiteral("  window %1 shown").arg(describe(&window)));
    window.setResult(mr_none);
    window.show();
    settle();
    ++depth_;
    // Deeper windows get fewer actions, so the walk comes back to the main window.
    const int actions = closing_ ? 0 : pick(depth_ > 2 ? 2 : 8);
    for (int i = 0; i < actions && window.isVisible() && failure_.isEmpty(); ++i) {
        ++figures_.window_actions;
        act(window);
        settle();
    }
    close_popups();
    // The user ends it with one of its buttons, else Escape, else it is closed.
    for (int attempt = 0; attempt < 3 && window.isVisible(); ++attempt) {
        QList<QPushButton*> buttons;
        for (QPushButton* b : window.findChildren<QPushButton*>())
            if (is_shown(b) && b->window() == &window) buttons << b;
        if (buttons.isEmpty()) break;
        QPushButton* button = buttons[pick(static_cast<int>(buttons.size()))];
        log(QStringLiteral("  window %1: button \"%2\"").arg(describe(&window), button->text()));
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        close_popups();
    }
    // Escape when no button ended it, then done(mr_cancel) as the close box, so the window is
    // never left open on return.
    if (window.isVisible()) {
        log(QStringLiteral("  window %1: Escape").arg(describe(&window)));
        QTest::keyClick(&window, Qt::Key_Escape);
        settle();
    }
    --depth_;
    if (window.isVisible()) {
        log(QStringLiteral("  window %1 closed by its close box").arg(describe(&window)));
        window.done(mr_cancel);
    }
    return modal_result_of(window.result());
}

// --- the actions -----------------------------------------------------------------------------------

void t_walker::watch_run() {
    // Cleared on entry so run() knows no event is queued; when no action runs, it returns without
    // reposting and the next action posts a fresh one.
    watcher_posted_ = false;
    if (!action_running_ || !program_) return;
    // Ticks count only while the engine runs; each tick is one delivery of this event, which needs
    // some event loop to be running inside the action.
    if (program_->engine.is_running()) {
        ++run_ticks_;
        // The user's patience ends every run sooner or later.
        if ((stop_at_tick_ >= 0 && run_ticks_ >= stop_at_tick_) || run_ticks_ >= 2000) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<Tf_optimization_progress_window*>(top);
                    progress && progress->isVisible()) {
                    log(QStringLiteral("  Stop after %1 progress calls").arg(run_ticks_));
                    QTest::mouseClick(progress->bbStop, Qt::LeftButton);
                    ++figures_.runs_stopped;
                    stop_at_tick_ = -1;
                }
        }
    }
    watcher_posted_ = true;
    // Reposting keeps the watcher polling for as long as the action lasts.
    QCoreApplication::postEvent(run_watcher, new QEvent(t_run_watcher::type()));
}

// Fourteen cases: ten fixed texts (fractions, negative, zero, overflowing, words, 300 random
// characters, empty, decimal comma) and, for the remaining four, a number from 1 to 3000.
QString t_walker::random_text() {
    switch (pick(14)) {
        case 0:
            return QStringLiteral("12 3/8");
        case 1:
            return QStringLiteral("-1");
        case 2:
            return QStringLiteral("0");
        case 3:
            return QStringLiteral("1e999");
        case 4:
            return QStringLiteral("abc");
        case 5: {
            QString long_text;
            for (int i = 0; i < 300; ++i)
                long_text += QLatin1Char(typed_characters[pick(sizeof typed_characters - 1)]);
            return long_text;
        }
        case 6:
            return QString();
        case 7:
            return QStringLiteral("2,5");
        case 8:
            return QStringLiteral("99999999");
        case 9:
            return QStringLiteral("Alu");
        default:
            return QString::number(1 + pick(3000));
    }
}

// Keys go to the focused widget when it lies in this window, else to the window itself; six in ten
// are special keys, the rest typed characters.
void t_walker::press_key(QWidget& window) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &window) target = &window;
    if (chance(60)) {
        const t_key& key = special_keys[pick(std::size(special_keys))];
        log(QStringLiteral("key %1 on %2").arg(QLatin1String(key.name), describe(target)));
        QTest::keyClick(target, static_cast<Qt::Key>(key.key), key.modifiers);
    } else {
        const char c = typed_characters[pick(sizeof typed_characters - 1)];
        log(QStringLiteral("key '%1' on %2").arg(QLatin1Char(c)).arg(describe(target)));
        QTest::keyClick(target, c);
    }
}

// A random point of the window; childAt finds the deepest child under it, and mapFrom turns the
// point into that child's coordinates. how 0 to 6 clicks (70%), 7 and 8 double-click (20%), 9
// right-clicks (10%).
void t_walker::click_point(QWidget& window) {
    const QPoint at(pick(window.width()), pick(window.height()));
    QWidget* target = window.childAt(at);
    if (!target) target = &window;
    const QPoint local = target->mapFrom(&window, at);
    const int how = pick(10);
    log(QStringLiteral("%1 at %2,%3 of %4 on %5")
            .arg(how < 7 ? "click" : how < 9 ? "double click" : "right click")
            .arg(at.x())
            .arg(at.y())
            .arg(describe(&window), describe(target)));
    if (how < 7)
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
    else if (how < 9)
        QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    else
        QTest::mouseClick(target, Qt::RightButton, {}, local);
}

// Only widgets of visible tool bars that pass is_shown are candidates; with none, the action
// becomes a random click.
void t_walker::click_tool_button(QWidget& window) {
    std::vector<std::pair<QToolBar*, QWidget*>> buttons;
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        if (!bar->isVisible()) continue;
        for (QAction* action : bar->actions())
            if (QWidget* w = bar->widgetForAction(action); is_shown(w)) buttons.emplace_back(bar, w);
    }
    if (buttons.empty()) return click_point(window);
    QWidget* button = buttons[pick(static_cast<int>(buttons.size()))].second;
    QString caption = describe(button);
    if (auto* b = qobject_cast<QAbstractButton*>(button)) caption += QStringLiteral(" \"%1\"").arg(b->text());
    log(QStringLiteral("tool button %1").arg(caption));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks the centre of a visible, enabled menu title; the menu that opens is answered through the
// Show filter and a posted event, not here.
void t_walker::open_menu(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    std::vector<QAction*> titles;
    for (QAction* a : bar->actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) titles.push_back(a);
    if (titles.empty()) return click_point(window);
    QAction* title = titles[pick(static_cast<int>(titles.size()))];
    log(QStringLiteral("menu bar \"%1\"").arg(title->text()));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
}

// After 20 menus in one action the menu is closed, so a menu that keeps opening again cannot hold
// the action for ever. Returns true once the menu has gone, which stops the reposting.
bool t_walker::answer_menu(QMenu& menu) {
    log_.add(QStringLiteral("  ") + describe(&menu) + QStringLiteral(" shown"));
    if (++menu_answers_ > 20) {
        // A menu that will not go: the user clicks beside it.
        menu.close();
        return true;
    }
    act_on_popup(menu);
    return !menu.isVisible();
}

// Seven times in ten a visible item is clicked, when there are any; otherwise one navigation key.
// When the item picked is Exit, 85% of the time the menu is left with Escape instead.
void t_walker::act_on_popup(QMenu& popup) {
    std::vector<QAction*> items;
    for (QAction* a : popup.actions())
        if (a->isVisible() && !a->isSeparator()) items.push_back(a);
    if (!items.empty() && chance(70)) {
        QAction* item = items[pick(static_cast<int>(items.size()))];
        // Exit is a rarer choice than its place in a short menu makes it: the user leaves the menu.
        if (program_ && item == program_->main_window()->miExit && chance(85)) {
            log(QStringLiteral("menu %1 left with Escape").arg(describe(&popup)));
            QTest::keyClick(&popup, Qt::Key_Escape);
            return;
        }
        log(QStringLiteral("menu item \"%1\" of %2").arg(item->text(), describe(&popup)));
        QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.actionGeometry(item).center());
        return;
    }
    // Keys that move in a menu, open a submenu, choose or leave.
    static const t_key keys[] = {{Qt::Key_Down, Qt::NoModifier, 0, "Down"},
                                 {Qt::Key_Up, Qt::NoModifier, 0, "Up"},
                                 {Qt::Key_Right, Qt::NoModifier, 0, "Right"},
                                 {Qt::Key_Left, Qt::NoModifier, 0, "Left"},
                                 {Qt::Key_Return, Qt::NoModifier, 0, "Enter"},
                                 {Qt::Key_Escape, Qt::NoModifier, 0, "Escape"}};
    const t_key& key = keys[pick(std::size(keys))];
    log(QStringLiteral("key %1 on %2").arg(QLatin1String(key.name), describe(&popup)));
    QTest::keyClick(&popup, static_cast<Qt::Key>(key.key), key.modifiers);
}

// Only grids with at least one non-fixed row and column; the cell is in a visible non-fixed column
// and a non-fixed row. With none, the action becomes a key press.
void t_walker::type_into_grid(QWidget& window) {
    std::vector<t_grid*> grids;
    for (t_grid* g : window.findChildren<t_grid*>())
        if (is_shown(g) && g->row_count() > g->fixed_rows() && g->column_count() > g->fixed_columns())
            grids.push_back(g);
    if (grids.empty()) return press_key(window);
    t_grid& grid = *grids[pick(static_cast<int>(grids.size()))];
    std::vector<int> columns;
    for (int col = grid.fixed_columns(); col < grid.column_count(); ++col)
        if (grid.column_visible(col)) columns.push_back(col);
    if (columns.empty()) return press_key(window);
    const int col = columns[pick(static_cast<int>(columns.size()))];
    const int row = grid.fixed_rows() + pick(grid.row_count() - grid.fixed_rows());
    const QString text = random_text();
    log(QStringLiteral("type \"%1\" into %2 cell %3,%4").arg(text.left(40), describe(&grid)).arg(col).arg(row));
    grid.focus_cell(col, row);
    grid.set_selection(t_grid_rect{col, row, col, row});
    // The first key opens the editor; an empty text is a text typed and rubbed out.
    QTest::keyClick(static_cast<QWidget*>(grid.view()), text.isEmpty() ? 'x' : text[0].toLatin1());
    QWidget* editor = QApplication::focusWidget();
    // The first key may not have opened an editor in this window; then the rest of the text is not
    // typed.
    if (!editor || editor->window() != &window) return;
    if (text.isEmpty()) {
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(editor, text.mid(1));
    }
    editor = QApplication::focusWidget();
    // Return eight times in ten, else Tab, to leave the cell.
    if (editor && editor->window() == &window) QTest::keyClick(editor, chance(80) ? Qt::Key_Return : Qt::Key_Tab);
    // A text the grid refused keeps its editor; mostly the user gives it up.
    editor = QApplication::focusWidget();
    // A grid still editing after that refused the text; seven times in ten the user gives it up
    // with Escape, otherwise the editor stays for later actions.
    if (grid.is_editing() && editor && editor->window() == &window && chance(70)) {
        log(QStringLiteral("key Escape on the refused text"));
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

// About a third of the time the example project is imported first: the open dialog is answered
// with the queued file and the queue is cleared afterwards in case no open dialog came.
void t_walker::start_run(Tf_main_window& window) {
    // Often the user opens the example project first, so that runs find a job more often than
    // the grids a random walk leaves would give them.
    if (chance(35)) {
        log(QStringLiteral("menu item \"%1\" with the example project").arg(window.project_import_mi->text()));
        next_open_file_ = QStringLiteral("example_project.xml");
        window.project_import_mi->trigger();
        next_open_file_.clear();
        settle();
        // The import may have closed or disabled the main window; then no run is started.
        if (!window.isVisible() || !window.isEnabled()) return;
    }
    const int how = pick(4);
    // Now and then the run is left to its end; else Stop comes soon or late.
    stop_at_tick_ = chance(25) ? -1 : pick(chance(50) ? 5 : 100);
    // Through the runs menu only when it has items and is enabled; when it does not, how 0 falls
    // to the Start button like how 2 and 3.
    if (how == 0 && !window.mi_runs->actions().isEmpty() && window.mi_runs->isEnabled()) {
        const QList<QAction*> runs = window.mi_runs->actions();
        QAction* run = runs[pick(static_cast<int>(runs.size()))];
        log(QStringLiteral("runs menu item %1 (Stop at %2)").arg(run->text()).arg(stop_at_tick_));
        run->trigger();
    } else if (how == 1) {
        log(QStringLiteral("key F9 on the main window (Stop at %1)").arg(stop_at_tick_));
        QTest::keyClick(&window, Qt::Key_F9);
    } else {
        QWidget* start = window.tb_results_menu->widgetForAction(window.btnStart);
        if (!is_shown(start)) return press_key(window);
        log(QStringLiteral("Start (Stop at %1)").arg(stop_at_tick_));
        QTest::mouseClick(start, Qt::LeftButton);
    }
}

// One to four rows of one to six cells, each cell cut to 20 characters, tab between cells and a
// newline after every row.
void t_walker::fill_clipboard() {
    // What another program put there: rows of tab-separated cells, or any text.
    QString text;
    const int rows = 1 + pick(4);
    for (int r = 0; r < rows; ++r) {
        const int cells = 1 + pick(6);
        for (int c = 0; c < cells; ++c)
            text += random_text().left(20) + (c + 1 < cells ? QStringLiteral("\t") : QString());
        text += QStringLiteral("\n");
    }
    // Tabs and newlines are shown as '|' and '/' so the log entry stays on one line.
    log(QStringLiteral("clipboard \"%1\"").arg(text.left(60).replace(u'\t', u'|').replace(u'\n', u'/')));
    QApplication::clipboard()->setText(text);
}

// At most ten closes, so a popup that reappears at once cannot loop for ever.
void t_walker::close_popups() {
    for (int i = 0; i < 10 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
}

// An open popup takes the action first. Otherwise rolls 0-27 press a key, 28-42 click, 43-54 a
// tool button, 55-62 a menu, 63-85 type into a grid, 86-96 start a run on the main window, 97-98
// fill the clipboard, 99 a key. In other windows the run rolls fall through to the clipboard,
// giving it 13 of 100.
void t_walker::act(QWidget& window) {
    if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) return act_on_popup(*popup);
    if (QWidget* popup = QApplication::activePopupWidget()) {
        // A list dropped down: a key or a click in it.
        if (chance(50)) return press_key(*popup);
        return click_point(*popup);
    }
    auto* main = qobject_cast<Tf_main_window*>(&window);
    const int roll = pick(100);
    if (roll < 28) return press_key(window);
    if (roll < 43) return click_point(window);
    if (roll < 55) return click_tool_button(window);
    if (roll < 63) {
        if (auto* with_menu = qobject_cast<QMainWindow*>(&window)) return open_menu(*with_menu);
        return click_point(window);
    }
    if (roll < 86) return type_into_grid(window);
    if (roll < 97 && main) return start_run(*main);
    if (roll < 99) return fill_clipboard();
    return press_key(window);
}

// --- the program's life and the checks -------------------------------------------------------------

bool t_walker::start_program() {
    // The program gets a one-element argument list with only a program name.
    ++figures_.program_starts;
    log(QStringLiteral("program started"));
    program_ = std::make_unique<t_program>(QStringList{QStringLiteral("sarnel1d")});
    if (!program_->start()) {
        fail(QStringLiteral("the program did not start"));
        return false;
    }
    // No update check leaves the machine.
    program_->settings.maker_web_site.clear();
    settle();
    check_working_folder_files(QStringLiteral("after the start"));
    // The stock the last exit saved is the stock this start shows, wherever the working folder went.
    if (stock_at_exit_) {
        t_stock_fractional_or_true_shape_array shown;
        t_grid_cell_error error;
        if (!stock_grid_to_array(*program_->main_window()->sgStock, program_->settings.interface_layout.columns.stock,
                                 shown, error) ||
            !same_stock(shown, *stock_at_exit_))
            fail(QStringLiteral("the start shows %1 stock items, not the %2 the last exit saved")
                     .arg(shown.count())
                     .arg(stock_at_exit_->count()));
    }
    // Also false when the start worked but a check after it failed.
    return failure_.isEmpty();
}

// The window was closed: what it showed last in its stock grid must be in the stock file, and the
// files written at exit must load.
void t_walker::end_program() {
    // The grid is read before shutdown, because shutdown is what writes the stock file that is
    // then loaded and compared with it.
    Tf_main_window& window = *program_->main_window();
    t_stock_fractional_or_true_shape_array shown;
    t_grid_cell_error error;
    if (!stock_grid_to_array(*window.sgStock, program_->settings.interface_layout.columns.stock, shown, error)) {
        fail(QStringLiteral("the window closed with a stock grid that does not read"));
        return;
    }
    program_->shutdown();
    const QString stock_file = program_->files.working_folder + QLatin1String(stock_file_name);
    t_stock_fractional_or_true_shape_array saved;
    if (!saved.load_file(stock_file.toStdString())) {
        fail(QStringLiteral("the stock file does not load after the close: ") + stock_file);
        return;
    }
    if (!same_stock(saved, shown))
        fail(QStringLiteral("the stock file holds %1 items, not the %2 the grid showed at the close")
                 .arg(saved.count())
                 .arg(shown.count()));
    check_working_folder_files(QStringLiteral("after the exit"));
    // Kept for the next start_program, which must show this same stock.
    stock_at_exit_ = std::make_unique<t_stock_fractional_or_true_shape_array>(std::move(shown));
    program_.reset();
    // The walk may have switched languages; English is set again before the next start.
    set_language("English");
}

// The end of the walk: the user closes the program, saying No to saving the parts, gives up a
// text still in its editor that the close refuses, and mends a stock cell the close refuses by
// taking its row out.
void t_walker::close_at_the_end() {
    // closing_ makes every dialog cancel and the parts question answer No. Up to 50 attempts;
    // after each close the files are checked and any failure stops the closing.
    closing_ = true;
    Tf_main_window& window = *program_->main_window();
    for (int attempt = 0; attempt < 50 && window.isVisible(); ++attempt) {
        log(QStringLiteral("close the program"));
        window.close();
        settle();
        check_working_folder_files(QStringLiteral("after a close"));
        if (!failure_.isEmpty()) return;
        if (!window.isVisible()) break;
        bool gave_up = false;
        // A cell editor still open in either grid is given up with Escape, and the close is tried
        // again before any row is removed.
        for (t_grid* grid : {window.sgParts, window.sgStock}) {
            QWidget* editor =
                grid->is_editing() ? grid->view()->indexWidget(grid->view()->currentIndex()) : nullptr;
            if (!editor) continue;
            log(QStringLiteral("key Escape on the refused text in %1").arg(describe(grid)));
            QTest::keyClick(editor, Qt::Key_Escape);
            settle();
            gave_up = true;
        }
        if (gave_up) continue;
        t_grid& stock = *window.sgStock;
        const int row = stock.current_row();
        // Only a non-fixed row within the grid is taken out; if no such row is current, the next
        // attempt simply closes again.
        if (row >= stock.fixed_rows() && row < stock.row_count()) {
            log(QStringLiteral("take out stock row %1 the close refused").arg(row));
            stock.delete_rows(row);
        }
    }
    closing_ = false;
    // Still open after 50 attempts counts as a failure.
    if (window.isVisible()) {
        fail(QStringLiteral("the program could not be closed"));
        return;
    }
    end_program();
}

// Each of the four known files is loaded only when present, with its own type. Both folders are
// then scanned recursively, hidden files included, for files left by an unfinished atomic write.
void t_walker::check_working_folder_files(const QString& when) {
    if (!program_) return;
    const QString folder = program_->files.working_folder;
    if (folder.isEmpty()) return;
    const QString name_of[] = {QLatin1String(stock_file_name), QLatin1String(materials_file_name),
                               QLatin1String(interface_settings_file_name), QLatin1String(technical_file_name)};
    for (const QString& name : name_of) {
        const QString path = folder + name;
        if (!QFileInfo::exists(path)) continue;
        t_file_result loaded;
        // The file's type is chosen by matching its name against the array entries.
        if (name == name_of[0]) {
            t_stock_fractional_or_true_shape_array stock;
            loaded = stock.load_file(path.toStdString());
        } else if (name == name_of[1]) {
            t_bars_type_array materials;
            loaded = materials.load_file(path.toStdString());
        } else if (name == name_of[2]) {
            t_app_settings settings;
            loaded = settings.load_file(path.toStdString());
        } else {
            t_technical_parameters_fractional technical;
            loaded = technical.load_file(path.toStdString());
        }
        if (!loaded) fail(QStringLiteral("%1 does not load %2: %3").arg(path, when, QString::fromStdString(loaded.reason)));
    }
    // Empty files count only in the working folder; the files folder holds empty.csv on purpose.
    for (const QString& base : {folder, files_folder_}) {
        QDirIterator it(base, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            if (file.fileName().contains(QLatin1String(atomic_temp_marker.data(), atomic_temp_marker.size())))
                fail(QStringLiteral("a half-written file is left %1: %2").arg(when, file.filePath()));
            else if (base == folder && file.size() == 0)
                fail(QStringLiteral("an empty file in the working folder %1: %2").arg(when, file.filePath()));
        }
    }
}

// A modal window left open fails the walk and is hidden so later actions reach the main window;
// the progress window is reported but not hidden.
void t_walker::check_after_action() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        auto* progress = qobject_cast<Tf_optimization_progress_window*>(modal);
        fail(QStringLiteral("a window is left open after the action: ") + describe(modal));
        if (!progress) modal->hide();
    }
    if (program_->engine.is_running()) fail(QStringLiteral("a run still works after the action"));
    const Tf_main_window& window = *program_->main_window();
    if (window.isVisible() && !window.isEnabled())
        fail(QStringLiteral("the main window is left disabled"));
    check_working_folder_files(QStringLiteral("after the action"));
}

// Writes files a user could pick: an empty CSV, XML cut off in the middle, the example job as
// parts list and as project, and a small semicolon-separated list. The open dialogs choose among
// them.
QString t_walker::run() {
    QDir().mkpath(files_folder_);
    // Files a user could pick by mistake: one empty, one not what its name says.
    QFile(files_folder_ + "empty.csv").open(QIODevice::WriteOnly);
    {
        QFile junk(files_folder_ + "junk.xml");
        if (junk.open(QIODevice::WriteOnly)) junk.write("<data><stock><row><length>1</len");
    }
    {
        // The example job as a parts list and as a project: what a user opens to get going again
        // after a restart, which starts without parts.
        t_cutting_engine example;
        example.load_example_job();
        example.parts.save_file((files_folder_ + "example_parts.xml").toStdString());
        t_bars_type_array materials;
        materials.add_materials_of_parts(example.parts);
        materials.add_materials_of_stock(example.stock);
        t_prg_extra_info information;
        save_project_file((files_folder_ + "example_project.xml").toStdString(),
                          engine_job_content(example, materials, information));
    }
    {
        QFile list(files_folder_ + "list.csv");
        if (list.open(QIODevice::WriteOnly)) list.write("Length;Quantity;Material\n1200;3;Alu\n800 1/2;2;Alu\n");
    }
    // The previous handler is kept so it can be put back when the walk ends.
    t_dialog_handler* previous = install_dialog_handler(this);
    const bool quit_on_close = QApplication::quitOnLastWindowClosed();
    // Closing the main window must not quit the application, since the walk starts the program
    // again after an Exit.
    QApplication::setQuitOnLastWindowClosed(false);
    t_run_watcher watcher(*this);
    run_watcher = &watcher;
    {
        // Scoped so the watchdog is stopped and joined before the handler and settings are
        // restored.
        t_watchdog watchdog(options_.seed, log_, options_.watchdog_seconds);
        if (start_program()) {
            for (int64_t i = 0; i < options_.actions && failure_.isEmpty(); ++i) {
                ++figures_.actions;
                Tf_main_window& window = *program_->main_window();
                action_running_ = true;
                run_ticks_ = 0;
                menu_answers_ = 0;
                // A default Stop plan for every action, so runs started other than by start_run (a
                // tool button, a key) are also stopped; start_run replaces it.
                stop_at_tick_ = pick(200);
                // Posted only when none is queued, so the watcher never polls twice per pass.
                if (!watcher_posted_) {
                    watcher_posted_ = true;
                    QCoreApplication::postEvent(&watcher, new QEvent(t_run_watcher::type()));
                }
                // An exception thrown out of a handler fails the walk instead of ending the test
                // program.
                try {
                    act(window);
                    settle();
                } catch (const std::exception& e) {
                    fail(QStringLiteral("an exception came out of a handler: ") + QString::fromUtf8(e.what()));
                } catch (...) {
                    fail(QStringLiteral("an exception came out of a handler"));
                }
                // Cleared before the checks, so a watcher event still queued returns without
                // acting or reposting.
                action_running_ = false;
                if (!failure_.isEmpty()) break;
                check_after_action();
                if (!failure_.isEmpty()) break;
                // The user ended the program (Exit, the close box): it starts again.
                if (!window.isVisible()) {
                    end_program();
                    if (failure_.isEmpty()) start_program();
                }
                // A progress line every report_every actions; 0 or less prints none.
                if (options_.report_every > 0 && figures_.actions % options_.report_every == 0)
                    std::fprintf(stderr, "%lld actions, %lld runs started, %lld stopped, %lld dialogs\n",
                                 static_cast<long long>(figures_.actions),
                                 static_cast<long long>(figures_.runs_started),
                                 static_cast<long long>(figures_.runs_stopped),
                                 static_cast<long long>(figures_.dialogs_answered));
            }
            // Only a walk that has not failed ends with the orderly close and its checks.
            if (failure_.isEmpty() && program_) close_at_the_end();
        }
        // Whatever failed, the program ends before the handler goes.
        closing_ = true;
        if (program_ && program_->main_window()) program_->main_window()->hide();
        program_.reset();
        close_popups();
        // Events still queued for the watcher are dropped before it is destroyed at the end of
        // this scope.
        QCoreApplication::removePostedEvents(&watcher);
    }
    run_watcher = nullptr;
    QApplication::setQuitOnLastWindowClosed(quit_on_close);
    install_dialog_handler(previous);
    set_language("English");
    return failure_;
}

}  // namespace

// The user environment is created before the walker and destroyed after it, so the whole walk runs
// inside it; the options are only referenced and must live for the call.
QString run_random_walk(const t_random_walk_options& options, const QString& root, t_random_walk_figures& figures) {
    t_user_environment user(root);
    t_walker walker(options, root, figures);
    return walker.run();
}
