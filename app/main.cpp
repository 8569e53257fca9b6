// Sarnel 1D: starts from the working folder's data (or the example job at a first start), runs the
// main window and saves the settings and materials at its end.

#include "app/program.h"
#include "platform/exception_guard.h"
#include "platform/freed_memory.h"

int main(int argc, char* argv[]) {
    keep_freed_memory_for_reuse();
    t_application application(argc, argv);
    // Qt has taken its own options out of the command line by now.
    t_program program(QApplication::arguments());
    return run_program(program);
}
