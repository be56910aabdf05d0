#include "common/ZOTranslation.h"
#include "model/ZocoSignal.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{

constexpr wxWindowID SignalDlgId = 11100;

void ClearBin2(d2aCanvasObject& root)
{
    if (root.HasChildren())
        for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList())
            child->SetBin2(false);
}

} // namespace

// ------------------------------------------------------------------ dialog

ZocoSignalDlg::ZocoSignalDlg(wxWindow* parent, const wxSize& nameFieldSize)
    : ZODialog(parent, SignalDlgId, _("Signal-Name"))
{
    const int border = FromDIP(5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("Signal-Name") + PTR_(":")), 0,
             wxALL | wxALIGN_CENTER_VERTICAL, border);
    m_name = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, nameFieldSize, wxArrayString(),
                            wxCB_DROPDOWN);
    row->Add(m_name, 0, wxALL, border);
    m_mainSizer->Add(row, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, border);
    m_mainSizer->Add(m_buttonSizer, 0, wxEXPAND | wxALL, border);
    SetInitialFocus(m_name);
    Fit();
    Centre();
}

void ZocoSignalDlg::SetChoices(const wxArrayString& names)
{
    m_name->Set(names);
    FitName();
}

void ZocoSignalDlg::SetSignalName(const wxString& name)
{
    m_name->SetValue(name);
    FitName();
}

void ZocoSignalDlg::FitName()
{
    int widest = m_name->GetTextExtent(m_name->GetValue()).x;
    for (const wxString& name : m_name->GetStrings())
        widest = std::max(widest, m_name->GetTextExtent(name).x);
    // The toolkit measures a field's frame smaller before it is shown: a
    // little room more keeps the name whole.
    const int needed = m_name->GetSizeFromTextSize(widest + FromDIP(10)).x;
    if (needed <= m_name->GetMinSize().x)
        return;
    m_name->SetMinSize(wxSize(needed, m_name->GetMinSize().y));
    Fit();
    Centre();
}

wxString ZocoSignalDlg::GetSignalName() const
{
    return m_name->GetValue();
}

// ----------------------------------------------------------------- command

d2aCommand_SetZocoSignalExtMask::d2aCommand_SetZocoSignalExtMask(d2aCanvasObject* parent, const wxString& name,
                                                                 d2aCanvasOFlagsMask mask)
    : d2aCommandMasked(parent, nullptr, mask, d2aCanvasOFlags::Selected2, false, false,
                       d2aCommandId_SetZocoSignalExtMask),
      m_name(name)
{
    SetModifies(true);
}

d2aObject* d2aCommand_SetZocoSignalExtMask::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    wxFAIL_MSG("Assert failure");
    return nullptr;
}

bool d2aCommand_SetZocoSignalExtMask::Do()
{
    if (!OpenGroup())
        return false;
    d2aCommandMasked::Do();
    for (const d2aCanvasObjectPtr& object : GetRecordedObjects()) {
        auto* signal = wxDynamicCast(object.Get(), ZocoSignal);
        if (!signal)
            continue;
        m_oldNames.Add(signal->GetSignalName());
        m_renamed.push_back(signal);
        signal->SetSignalName(m_name);
        signal->SetModified();
    }
    CloseGroup();
    return true;
}

void d2aCommand_SetZocoSignalExtMask::SwapNames()
{
    std::size_t n = 0;
    for (const d2aCanvasObjectPtr& object : m_renamed) {
        auto* signal = wxStaticCast(object.Get(), ZocoSignal);
        const wxString current = signal->GetSignalName();
        signal->SetSignalName(m_oldNames[n]);
        m_oldNames[n++] = current;
        signal->SetModified();
    }
}

bool d2aCommand_SetZocoSignalExtMask::Undo()
{
    const bool done = d2aCommandMasked::Undo();
    SwapNames();
    return done;
}

bool d2aCommand_SetZocoSignalExtMask::Redo()
{
    SwapNames();
    return d2aCommandMasked::Redo();
}

// ---------------------------------------------------------------- renaming

bool ZoRenameSignals(ZocoSignal* edited, d2aCanvasObject* root, wxWindow* dialogParent)
{
    wxCHECK_MSG(edited && root && root->HasChildren(), false, "signal element and its root");
    edited->SetSelected(true);
    ClearBin2(*root);
    wxString common;
    wxArrayString names;
    ZocoSignal::CollectSignals(common, names, *root->GetChildObjectList(), d2aCanvasOFlags::Selected);
    names.Sort();
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (!child->GetBin2() && child->GetSelected())
            child->SetSelected(false);
    ClearBin2(*root);

    ZocoSignalDlg dialog(dialogParent, edited->GetNameFieldSize());
    dialog.SetChoices(names);
    dialog.SetSignalName(common);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    d2aDrawing* drawing = root->GetRoot();
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    wxCHECK_MSG(processor, false, "a drawing with its command processor");
    processor->Submit(new d2aCommand_SetZocoSignalExtMask(root, dialog.GetSignalName(), d2aCanvasOFlags::Selected),
                      true);
    return true;
}
