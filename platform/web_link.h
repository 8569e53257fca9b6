#pragma once

class QString;

// Opens a web address in the user's default browser, through the dialog seam (a test records
// it instead). False when nothing could open it.
bool open_url(const QString& url);
