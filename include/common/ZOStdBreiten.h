// The standard widths of the program's value fields, measured once from
// sample texts with the main window's font, so that rows, editor boxes and
// list columns line up and fit their longest text in any language.
#pragma once

class wxStaticBoxSizer;
class wxWindow;

namespace ZOStdBreiten
{
// Measures with the window's font; before it runs (tests, dialogs opened
// without a main window) the widths are measured with the normal GUI font.
void Init(wxWindow* mainWindow);

int Zahl2();       // a two-digit number, with the drop-down arrow
int KurzeAuswahl(); // a short choice such as "Invers"
int Auswahl10();   // a ten-character choice
int Breit6();      // six wide characters
int WertEinheit(); // a value with its unit
int Gemeinsam();   // one width for combo boxes and text fields

// The box at least as wide as its caption, with the frame's ends beside it:
// a box sizer takes only its contents' width.
void CaptionFits(wxStaticBoxSizer& box);
// The same for every box of the window and the windows in it.
void CaptionsFit(wxWindow& window);
} // namespace ZOStdBreiten
