#pragma once

// A workbook keeps a date or a time as a number, the days since its first day (its serial), and
// shows it as such where the cell's format is a date's or a time's. The program shows it in one
// form whatever the format's own: "2024-03-15", "2024-03-15 08:30:00", "08:30:00", and an
// elapsed time, of a format that counts hours past a day ("[h]:mm"), as its hours: "41:50:00".

#include <string>

enum class t_serial_form { date, date_and_time, time_of_day, elapsed_time };

// The serial's text in the form, as the spreadsheet shows it: to the nearest second, on the
// spreadsheet's calendar of 1900, which holds a 29 February 1900 (the serial 60) and a day 0
// ("1900-01-00"), or of 1904, which begins on 1904-01-01 (the serial 0). Empty where the
// spreadsheet shows no date or time: a serial below 0, past the last second of 9999-12-31, or
// no number.
std::string serial_text(double serial, t_serial_form form, bool from_1904);
