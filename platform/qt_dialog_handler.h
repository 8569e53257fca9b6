#pragma once

class t_dialog_handler;

// The real dialogs, on Qt Widgets.
t_dialog_handler& qt_dialog_handler();
