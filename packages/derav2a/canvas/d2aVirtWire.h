// A connection by name instead of by a drawn line: a text with one pin.
// All virtual wires of one name among the children of one parent count as
// joined, so a search for connected pins that reaches one goes on through
// the others. The name is edited in a small dialog, undoably.
#pragma once

#include <derav2a/canvas/d2aText.h>
#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aRevision.h>

#include <wx/dialog.h>

class wxComboBox;

class d2aVirtWire : public d2aText
{
    wxDECLARE_DYNAMIC_CLASS(d2aVirtWire);

public:
    explicit d2aVirtWire(const wxString& name = wxEmptyString);
    d2aVirtWire(const d2aVirtWire& other, d2aCloneOptions options, d2aRefMap* refs);

    const wxString& GetVirtName() const { return m_name; }
    // The name alone; the shown text follows through ShowName.
    void SetVirtName(const wxString& name) { m_name = name; }
    // Shows the name (after a blank) as the text.
    void ShowName();

    bool IsVirtualConnect() const override { return true; }
    void SetParent(d2aCanvasObject* parent) override
    {
        if (m_parent.Get() != parent)
            d2aRevision::Bump();
        m_parent = parent;
    }
    d2aCanvasObject* GetParent() const override { return m_parent.Get(); }
    // What the own pins reach, and what the pins of every virtual wire of
    // the same name under the same parent reach.
    bool FindConnectedPins(d2aCanvasObjectList& result, d2aPin* pin = nullptr, bool walkWires = true,
                           d2aPinClass* pinClass = nullptr,
                           d2aCanvasObject* isConnectedTo = nullptr) override;
    // The names of the live virtual wires among the parent's children, each
    // once, in child order.
    wxArrayString GetSiblingNames() const;
    void DoRender(d2aIterC& ic, int clipparent) override;
    // Opens the name dialog for the edited virtual wire.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

protected:
    D2A_DECLARE_COPY_AND_XML()

private:
    // The name joins the wire to its namesakes: every change raises the
    // revision, as the parent's does.
    d2aTracked<wxString> m_name;
    d2aAutoZeroPtr<d2aCanvasObject> m_parent;
};

// The name dialog: the current name in a combo box that offers the names
// already used beside the virtual wire.
class d2aVirtWireDlg : public wxDialog
{
public:
    d2aVirtWireDlg(wxWindow* parent, d2aVirtWire* wire);
    wxString GetWireName() const;

private:
    [[maybe_unused]] d2aVirtWire* m_wire;
    wxComboBox* m_combo;
};

// Gives the virtual wire another name; undo gives the old one back.
class d2aCommand_VirtWire : public d2aCommand
{
public:
    d2aCommand_VirtWire(d2aVirtWire* wire, const wxString& name);
    bool Do() override;
    bool Undo() override { return Do(); }

private:
    d2aSmrtPtr<d2aVirtWire> m_wire;
    wxString m_name;
};
