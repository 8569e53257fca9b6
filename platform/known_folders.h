#pragma once

#include <QString>

// The user's folders the program keeps its data in. Both are made when missing; paths end
// without "/", and an empty text means the folder is unknown or could not be made.

// The documents folder (XDG_DOCUMENTS_DIR, normally ~/Documents): the default working folder
// lies below it.
QString documents_folder();

// The user's configuration folder ($XDG_CONFIG_HOME, normally ~/.config): the small file that
// remembers the working folder lives there.
QString config_folder();
