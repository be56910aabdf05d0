/*
 * Asks for a device type in a modal dialog and builds the matching controller object. ChooseDevice
 * is the whole path: it opens the dialog with a preselected type, reads the chosen type back after
 * OK and hands it to BuildDevice. The type numbers tie the parts together: the table in
 * DeviceTypes fills the choice, each entry carries its number as client data, and the switch in
 * BuildDevice turns that number into a class. A new device therefore needs both a table row and a
 * case.
 */
#include "project/ZoNewDocumentDialog.h"

#include "Brix4/BRIX4.h"
#include "DorV7/DorV7.h"
#include "Hvb30/HVB30.h"
#include "Kori70/KORI70.h"
#include "Moza5/MOZA5.h"
#include "Moza6/MOZA6.h"
#include "Rgl300/RGL300.h"
#include "Rgl500/RGL500.h"
#include "Rgl700/controller/RGL700.h"

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const std::vector<ZoNewDocumentDialog::DeviceType>& ZoNewDocumentDialog::DeviceTypes()
{
    // Every device a project can start with; the type is the row number.
    // The labels are model names and are shown as they stand.
    static const std::vector<DeviceType> types = {
        {0, "RGL500"},       {1, "RGL700"}, {2, "HVB30"},      {3, "HVB30-MBUS"}, {4, "KORI70"},
        {5, "MOZA5"},        {6, "BRIX4"},  {7, "BRIX4-MODB"}, {8, "BRIX4-KNX"},  {9, "RGL300"},
        {10, "RGL300-MODB"}, {11, "MOZA6"}, {12, "DORV7"}};
    return types;
}

ZoNewDocumentDialog::ZoNewDocumentDialog(wxWindow* parent, int devType)
    : wxDialog(parent, wxID_ANY, _("Neues Dokument"))
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("Gerätetyp:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_choice = new wxChoice(this, wxID_ANY);
    // The choice owns the client data objects and deletes them with its entries. Lookups go
    // through this data, not through the row index.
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
    // Only now is the choice filled; an earlier call would find no entry and assert.
    SetSelDevType(devType);
}

// Searches the entries for one whose client data holds the type, so 7 selects "BRIX4-MODB". An
// unknown type asserts in debug builds and leaves the selection as it was.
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
    // With nothing selected the result is -1, which no row of the table uses.
    const int selection = m_choice->GetSelection();
    if (selection == wxNOT_FOUND)
        return -1;
    return static_cast<DevClientData*>(m_choice->GetClientObject(unsigned(selection)))->GetDevType();
}

d2aSmrtPtr<Regler> ZoNewDocumentDialog::BuildDevice(int devType)
{
    d2aSmrtPtr<Regler> device;
    switch (devType) {
    case 0:
        device = new RGL500(0, 0, wxString(), true);
        break;
    case 1:
        device = new RGL700(0, 0, wxString(), true);
        break;
    // Types 2 and 3 are one class in two models; the type only picks the model argument. Types 6
    // to 8 and 9 to 10 work the same way.
    case 2:
    case 3:
        device = new HVB30(0, 0, wxString(), true, devType == 2 ? HVB30::Hvb30 : HVB30::Hvb30MBus);
        break;
    case 4:
        device = new KORI70(0, 0, wxString(), true);
        break;
    case 5:
        device = new MOZA5(0, 0, wxString(), true);
        break;
    case 6:
    case 7:
    case 8:
        device = new BRIX4(0, 0, wxString(), true,
                           devType == 6   ? BRIX4::Brix4
                           : devType == 7 ? BRIX4::Brix4Modb
                                          : BRIX4::Brix4Knx);
        break;
    case 9:
        device = new RGL300(0, 0, wxString(), true, r300ModelDaten::Rgl300);
        break;
    case 10:
        device = new RGL300(0, 0, wxString(), true, r300ModelDaten::Rgl300Modb);
        break;
    case 11:
        device = new MOZA6(0, 0, wxString(), true);
        break;
    case 12:
        device = new DorV7(0, 0, wxString(), true);
        break;
    // Also reached by the -1 of an empty selection. It returns before the naming below, which
    // would dereference the empty pointer.
    default:
        wxFAIL_MSG("Assert failure");
        return device;
    }
    device->SetName(device->GetModelName());
    return device;
}

// Returns false on Cancel and leaves the caller's device untouched. After OK the device is
// replaced, by an empty pointer if no entry was selected.
bool ZoNewDocumentDialog::ChooseDevice(wxWindow* parent, int preselected, d2aSmrtPtr<Regler>& device)
{
    ZoNewDocumentDialog dialog(parent, preselected);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    device = BuildDevice(dialog.GetSelDevType());
    return true;
}
