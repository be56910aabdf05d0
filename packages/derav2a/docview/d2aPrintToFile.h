// Printing through the toolkit's print dialog, whose "print to file" is a
// save like every other: it offers the project's folder and name, not the
// folder the program was started from, and a print to a file that fails
// leaves no file of its own (or the old file as it was) and tells once which
// file could not be written and why.
#pragma once

#include <wx/string.h>

class wxPrintDialogData;
class wxPrintout;
class wxWindow;

// Prints printout with the print dialog; offered is the file a print to
// file writes unless the user names another. True when it was printed; the
// data then holds the settings the user chose.
bool d2aPrintWithDialog(wxWindow* parent, wxPrintout& printout, wxPrintDialogData& data,
                        const wxString& offered);
