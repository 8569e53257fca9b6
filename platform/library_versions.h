#pragma once

// Version texts of the libraries this build links, for the about box; the windows include no
// library header of their own.

// The version of libxlsxwriter the spreadsheet export was built with, such as "1.1.4".
const char* xlsx_library_version();
