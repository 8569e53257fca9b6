#pragma once

class QImage;
class QString;

// The system clipboard: text and images.
void set_clipboard_text(const QString& text);
QString clipboard_text();
void set_clipboard_image(const QImage& image);
QImage clipboard_image();  // a null image when the clipboard holds none
