// Handlers and operations of the main window whose work is not part of the program yet. Each is a
// placeholder that does nothing (or what the grid would do without it), and the controls that run
// them stay disabled. A command that gains its work moves out of this file, and out of the list of
// disabled controls at its end.

#include "app/main_window.h"

// No control waits for its handler now.
void Tf_main_window::disable_pending_controls() {}
