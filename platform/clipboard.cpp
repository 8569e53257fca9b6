/*
 * Each call goes straight to the running QGuiApplication's clipboard, which must already exist;
 * nothing is cached, so every read sees the clipboard as it is at that moment.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QString>

void set_clipboard_text(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString clipboard_text() {
    return QGuiApplication::clipboard()->text();
}

void set_clipboard_image(const QImage& image) {
    QGuiApplication::clipboard()->setImage(image);
}

QImage clipboard_image() {
    return QGuiApplication::clipboard()->image();
}
