#pragma once

// A seeded random user: the whole program started as its main starts it, in a user of its own (a
// fresh HOME with the example job of a first run), then a sequence of actions on whatever window
// is active: keys, clicks at random points, tool bar buttons, menu items, texts typed into the
// grids, runs started and stopped. Every dialog is answered at random with one of the buttons it
// offers; file dialogs cancel or pick a file of the walk's own folder, print dialogs print to a PDF
// there. After every action the walk checks that nothing was lost: the working folder's files
// load, none is empty or half written, no window is left hanging. When the user ends the program
// (Exit, the close box), the stock file must hold what the grid showed, and the program is
// started again.
//
// The same seed gives the same walk, so a failure names the seed and the last actions for a
// replay. An action that does not return within the watchdog's time ends the process with them.

#include <QString>

#include <cstdint>

struct t_random_walk_figures {
    int64_t actions = 0;         // actions on the main window or a popup
    int64_t window_actions = 0;  // actions inside modal windows
    int64_t runs_started = 0;
    int64_t runs_stopped = 0;  // Stop clicked while a run worked
    int64_t dialogs_answered = 0;
    int64_t program_starts = 0;
};

struct t_random_walk_options {
    uint32_t seed = 1;
    int64_t actions = 2000;
    // An action that has not returned after this long is a hang.
    int watchdog_seconds = 20;
    // Every this many actions a line of figures goes to stderr; 0: never.
    int64_t report_every = 0;
    // Every action to stderr as it is done, for a replay.
    bool trace = false;
};

// Runs the walk in root (an empty folder that becomes the user's HOME, TMPDIR and the walk's file
// folder); the environment is put back afterwards. Needs a QApplication. Returns an empty text
// when every check held, else what failed, with the seed and the last 20 actions.
QString run_random_walk(const t_random_walk_options& options, const QString& root, t_random_walk_figures& figures);
