// Rows and tool pictures in colours of the program's own. Where the program
// fixes a background (a marked row, an alternate line of a list) it fixes
// the text colour with it: a dark theme's text is light and would land on
// a light box. A row that is not marked takes the grid's own colours, which
// follow the theme.
#pragma once

#include <wx/colour.h>

class wxAuiToolBar;
class wxListCtrl;
class wxPGProperty;
class wxPropertyGrid;

// The grid's headings in a text colour that reads on their background, and
// on a dark theme its greyed rows dimmer than its active ones: the
// toolkit takes the theme's greyed text colour without its transparency,
// which on a dark theme is the active rows' white. A greyed row that is
// chosen stays dimmer than a chosen active one.
void ZOThemeGridColours(wxPropertyGrid& grid);
// The grid's text black where its cells are light, white where the theme
// draws them dark, and its colours as above.
void ZOThemeGridText(wxPropertyGrid& grid);
// The row (and its children) on the background, in a text colour that
// reads on it.
void ZOColourRow(wxPGProperty& row, const wxColour& background);
// The row (and its children) in the grid's own colours.
void ZOThemeRow(wxPGProperty& row);
// A line of a list on the background, in a text colour that reads on it.
void ZOColourListLine(wxListCtrl& list, long line, const wxColour& background);
// On a dark theme, each tool's greyed picture made from its own, dimmed
// towards the bar's background: the toolkit greys pictures towards white,
// which on a dark bar shows a greyed tool brighter than an active one.
void ZODimGreyedTools(wxAuiToolBar& bar);
