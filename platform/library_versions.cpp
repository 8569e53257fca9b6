/*
 * Gives the libxlsxwriter version that its header's LXW_VERSION held at build time.
 */
#include "platform/library_versions.h"

#include <xlsxwriter.h>

const char* xlsx_library_version() {
    return LXW_VERSION;
}
