// A group of radio buttons of which none is chosen at first. The toolkit
// always checks one button of a group, its first one when nothing else
// says: a hidden first button, checked, stands for "none chosen".
#pragma once

class wxRadioButton;
class wxWindow;

// Makes the hidden first button of a new group in parent and checks it; the
// group's visible buttons follow it, created without wxRB_GROUP.
wxRadioButton* d2aNoChoiceButton(wxWindow* parent);
