#pragma once

#include "platform/modal_result.h"

class QDialog;

// Shows one of the program's windows modally, through the dialog seam, and returns the result it
// ended with (mr_ok, mr_cancel or a code of its own). A window ends itself with done(result).
t_modal_result show_modal(QDialog& window);
