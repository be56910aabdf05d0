/*
 * Implements a text object with a pin that connects to other virtual wires by name instead of by a
 * drawn line. A connection search that reaches one wire goes on to its peers with an equal name,
 * using the bin flag to avoid visiting a wire twice. Editing runs on an edit copy: a modal dialog
 * asks for the name, and a command then changes the original. The name is kept apart from the
 * displayed text, so ShowName has to follow a change of name.
 */
#include <derav2a/canvas/d2aVirtWire.h>

#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aNamedNet.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aVirtWire, d2aText);

d2aVirtWire::d2aVirtWire(const wxString& name) : d2aText(wxEmptyString), m_name(name)
{
    // Turned off before the wire adds its one pin by hand at its origin.
    SetGeneratePins(false);
    ShowName();
    AddPin("1", 0, 0, 0, d2aPinClass::Standard);
}

// The text is rebuilt from the copied name. No pin is added here, unlike in the constructor above,
// and the copy refers to the same parent, so it finds the same siblings.
d2aVirtWire::d2aVirtWire(const d2aVirtWire& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aText(other, options, refs), m_name(other.m_name), m_parent(other.m_parent.Get())
{
    ShowName();
}

d2aObject* d2aVirtWire::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aVirtWire(*this, options, refs);
}

// The text gets a leading blank that is not part of the name: "GND" is shown as " GND", while
// searches compare "GND".
void d2aVirtWire::ShowName()
{
    SetText(" " + m_name.Get());
}

// ----------------------------------------------------------------- search

bool d2aVirtWire::FindConnectedPins(d2aCanvasObjectList& result, d2aPin* pin, bool walkWires,
                                    d2aPinClass* pinClass, d2aCanvasObject* isConnectedTo)
{
    bool found = d2aText::FindConnectedPins(result, pin, walkWires, pinClass, isConnectedTo);
    // Set before the peers are asked. They search by the same name and would come back to this
    // wire, so two wires with one name would otherwise call each other without end. The flag is
    // not cleared here.
    SetBin(true);
    // Objects of other classes fail the cast and do not match. Two wires whose names are both
    // empty do count as equal.
    const auto sameName = [this](const d2aCanvasObject& object) {
        auto* other = wxDynamicCast(&object, d2aVirtWire);
        return other && other->m_name.Get() == m_name.Get();
    };
    // The flag is tested anew on each turn, since the search through one peer may already have
    // marked later ones. Peers are given no pin, because the pin passed in belongs to this wire's
    // side of the search.
    for (const d2aCanvasObjectPtr& other : d2aNamedNetPeers(*this, m_parent.Get(), sameName))
        if (!other->GetBin())
            found |= other->FindConnectedPins(result, nullptr, walkWires, pinClass, isConnectedTo);
    return found;
}

// Collects the names offered in the dialog's list, without duplicates. The comparison respects
// case, so "Net" and "NET" both appear. Released children are left out, and a wire with no parent,
// or a parent with no children, gets an empty list.
wxArrayString d2aVirtWire::GetSiblingNames() const
{
    wxArrayString names;
    d2aCanvasObject* parent = m_parent.Get();
    if (!parent || !parent->HasChildren())
        return names;
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
        if (auto* other = wxDynamicCast(child.Get(), d2aVirtWire);
            other && !other->GetRelease() && names.Index(other->m_name.Get(), true) == wxNOT_FOUND)
            names.Add(other->m_name);
    return names;
}

// ---------------------------------------------------------------- drawing

void d2aVirtWire::DoRender(d2aIterC& ic, int clipparent)
{
    DoGetUnTransformedBbox(0);
    // Drawn before the text so that the text lies on top of it.
    DrawBoxRect(ic);
    d2aText::DoRender(ic, clipparent);
}

// ---------------------------------------------------------------- editing

bool d2aVirtWire::DoStartEdit(std::uint16_t, std::uint16_t)
{
    if (!GetEditable())
        return false;
    // This object is the edit copy; selection, renaming and the end of editing all apply to the
    // original, so without one nothing can be edited.
    auto* original = wxDynamicCast(GetOriginal(), d2aVirtWire);
    if (!original) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return false;
    }
    if (original->GetSelectable() && !original->GetSelected())
        original->SetSelected(true);
    d2aVirtWireDlg dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, this);
    if (dialog.ShowModal() == wxID_OK) {
        // The copy may have no root of its own, in which case the original's drawing supplies the
        // command processor.
        d2aDrawing* drawing = GetRoot() ? GetRoot() : original->GetRoot();
        d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
        auto* command = new d2aCommand_VirtWire(original, dialog.GetWireName());
        // A submitted command is left to the processor. Without one it runs directly, is deleted
        // here and leaves nothing to undo.
        if (processor)
            processor->Submit(command, true);
        else {
            command->Do();
            delete command;
        }
    }
    // Reached after OK and after Cancel: the modal dialog has closed, so editing is over and the
    // call counts as handled either way.
    original->SetEditing(false);
    return true;
}

// ---------------------------------------------------------------- storage

void d2aVirtWire::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                         d2aObjectList* towrite)
{
    d2aText::DoSave(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("virtName", m_name.Get());
}

// Runs once for the attributes and once for the content. The name comes with the attributes, and a
// missing virtName gives an empty one.
void d2aVirtWire::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    if (part == d2aXmlSer_attrib) {
        d2aText::DoLoad(parent, in, part);
        m_name = in.GetAttributeValue("virtName", wxString());
        return;
    }
    // The saved pin comes with the children: the one a new virtual wire
    // makes for itself goes, or every open would add another.
    RemovePins(false, false, true);
    d2aText::DoLoad(parent, in, part);
    // A file that holds no pin for this wire still ends up with one, as the wire needs it to be
    // connected.
    if (!HasPins(true))
        AddPin("1", 0, 0, 0, d2aPinClass::Standard);
}

// ----------------------------------------------------------------- dialog

d2aVirtWireDlg::d2aVirtWireDlg(wxWindow* parent, d2aVirtWire* wire)
    : wxDialog(parent, wxID_ANY, "Wire-Name", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL, "dialog"),
      m_wire(wire)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "Wire-Name", wxDefaultPosition, wxDefaultSize, 0, "staticText"),
             0, wxALIGN_CENTER_VERTICAL);
    // Not read-only: the user can pick a sibling's name to join its net or type a new one. It
    // starts with the wire's current name.
    m_combo = new wxComboBox(this, wxID_ANY, wire->GetVirtName(), wxDefaultPosition, wxDefaultSize,
                             wire->GetSiblingNames(), 0, wxDefaultValidator, "comboBox");
    row->Add(m_combo, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    top->Add(row, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL | wxHELP), 0, wxEXPAND | wxALL, 5);
    // Comes after all controls are added, because the dialog's size is computed from them.
    SetSizerAndFit(top);
    Centre();
}

wxString d2aVirtWireDlg::GetWireName() const
{
    return m_combo->GetValue();
}

// ---------------------------------------------------------------- command

d2aCommand_VirtWire::d2aCommand_VirtWire(d2aVirtWire* wire, const wxString& name)
    : d2aCommand(true, d2aCommandId_VirtWire, NoCommandTypeId), m_wire(wire), m_name(name)
{
}

// Swaps the wire's name with the one stored in the command, so running it a second time restores
// the first state. With the wire at "A" and the command holding "B", one run leaves "B" on the
// wire and "A" in the command; the next swaps them back.
bool d2aCommand_VirtWire::Do()
{
    wxCHECK_MSG(m_wire, false, "d2aCommand_VirtWire needs a virtual wire");
    // Taken before SetVirtName, which would otherwise overwrite the name that has to be kept.
    const wxString previous = m_wire->GetVirtName();
    m_wire->SetVirtName(m_name);
    m_name = previous;
    // The drawing shows the name the connection uses.
    m_wire->ShowName();
    m_wire->SetPending(true);
    return true;
}
