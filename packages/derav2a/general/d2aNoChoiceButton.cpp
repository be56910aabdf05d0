#include <derav2a/general/d2aNoChoiceButton.h>

#include <wx/radiobut.h>

wxRadioButton* d2aNoChoiceButton(wxWindow* parent)
{
    auto* none =
        new wxRadioButton(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    none->SetValue(true);
    none->Hide();
    return none;
}
