// The program's colour, fill and line-kind choosers: the canvas framework's
// boxes with the program's own entry texts and its custom colours.
#pragma once

#include <derav2a/canvas/src/dialogs/d2aStyleComboBoxes.h>

class CustomColors;

class ColorComboBox : public d2aColorComboBox
{
public:
    ColorComboBox(wxWindow* parent, wxWindowID id, bool withTransparent, CustomColors* customColors,
                  const wxSize& size = wxDefaultSize);
};

class FillComboBox : public d2aFillComboBox
{
public:
    FillComboBox(wxWindow* parent, wxWindowID id, bool withLayer, CustomColors* customColors,
                 const wxSize& size = wxDefaultSize);
};

class StrokeStyleComboBox : public d2aStrokeStyleComboBox
{
public:
    StrokeStyleComboBox(wxWindow* parent, wxWindowID id, bool withLayer);
};
