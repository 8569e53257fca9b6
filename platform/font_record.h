#pragma once

class QFont;
struct t_cad_font;

// The settings' font records and the windows' fonts: name, size in points, bold and italic.

// Copies the font into the record, with the screen's pixels per inch; the record's other fields
// stay as they are.
void font_to_record(t_cad_font& record, const QFont& font);

// Gives the font the record's name, size, bold and italic, and no other style (underline and
// strike-out go). The record's pixels per inch play no part; a size below 1 point leaves the size.
void record_to_font(QFont& font, const t_cad_font& record);
