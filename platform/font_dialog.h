#pragma once

class QFont;
class QWidget;

// The font dialog, through the dialog seam. font: the preset in, the choice out. False on cancel.
bool choose_font(QFont& font, QWidget* parent = nullptr);
