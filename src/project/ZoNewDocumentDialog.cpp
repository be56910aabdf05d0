#include "project/ZoNewDocumentDialog.h"

#include "Rgl300/RGL300.h"
#include "Rgl700/controller/RGL700.h"
#include "common/ZOTranslation.h"

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const std::vector<ZoNewDocumentDialog::DeviceType>& ZoNewDocumentDialog::DeviceTypes()
{
    // The models this program builds so far; further devices add rows.
    static const std::vector<DeviceType> types = {
        {1, PTR_("RGL700")}, {9, PTR_("RGL300")}, {10, PTR_("RGL300-MODB")}};
    return types;
}

ZoNewDocumentDialog::ZoNewDocumentDialog(wxWindow* parent, int devType)
    : wxDialog(parent, wxID_ANY, _("Neues Dokument"))
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("Gerätetyp:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_choice = new wxChoice(this, wxID_ANY);
    for (const DeviceType& type : DeviceTypes())
        m_choice->Append(type.label, new DevClientData(type.type));
    row->Add(m_choice, 1, wxEXPAND | wxALL, 5);
    top->Add(row, 0, wxEXPAND);
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Abbrechen")));
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(top);
    Centre();
    SetSelDevType(devType);
}

void ZoNewDocumentDialog::SetSelDevType(int devType)
{
    for (unsigned i = 0; i < m_choice->GetCount(); ++i)
        if (static_cast<DevClientData*>(m_choice->GetClientObject(i))->GetDevType() == devType) {
            m_choice->SetSelection(int(i));
            return;
        }
    wxFAIL_MSG("Assert failure");
}

int ZoNewDocumentDialog::GetSelDevType() const
{
    const int selection = m_choice->GetSelection();
    if (selection == wxNOT_FOUND)
        return -1;
    return static_cast<DevClientData*>(m_choice->GetClientObject(unsigned(selection)))->GetDevType();
}

d2aSmrtPtr<Regler> ZoNewDocumentDialog::BuildDevice(int devType)
{
    d2aSmrtPtr<Regler> device;
    switch (devType) {
    case 1:
        device = new RGL700(0, 0, wxString(), true);
        break;
    case 9:
        device = new RGL300(0, 0, wxString(), true, r300ModelDaten::Rgl300);
        break;
    case 10:
        device = new RGL300(0, 0, wxString(), true, r300ModelDaten::Rgl300Modb);
        break;
    default:
        wxFAIL_MSG("Assert failure");
        return device;
    }
    device->SetName(device->GetModelName());
    return device;
}

bool ZoNewDocumentDialog::ChooseDevice(wxWindow* parent, int preselected, d2aSmrtPtr<Regler>& device)
{
    ZoNewDocumentDialog dialog(parent, preselected);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    device = BuildDevice(dialog.GetSelDevType());
    return true;
}
