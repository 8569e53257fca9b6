// Sarnel 1D: starts from the working folder's data (or the example job at a first start), runs the
// main window and saves the settings and materials at its end.

#include "app/program.h"
#include "platform/exception_guard.h"
#include "platform/freed_memory.h"
#include "platform/idle_step.h"

int main(int argc, char* argv[]) {
    keep_freed_memory_for_reuse();
    t_application application(argc, argv);
    // What the last step freed past the kept amount goes back before the user's next one.
    run_at_idle_moments(&application, std::chrono::seconds(1), [] { give_back_freed_memory(); });
    // Qt has taken its own options out of the command line by now.
    t_program program(QApplication::arguments());
    return run_program(program);
}
