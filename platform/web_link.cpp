/*
 * Wraps the text in a QUrl and passes it to the dialog handler.
 */
#include "platform/web_link.h"

#include "platform/dialog_seam.h"

#include <QUrl>

bool open_url(const QString& url) {
    return dialog_handler().open_url(QUrl(url));
}
