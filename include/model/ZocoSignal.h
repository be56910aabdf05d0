// Signal elements carry a value from one place of a controller's programming
// drawing to another without a wire: a hand-over element receives the value
// at its pin and hands it over under a name, every take-over element of the
// same name delivers it at its pin. For every connection search the
// elements of one name are one net, as if their pins were wired together.
// They are never edited one by one: the edit tool renames all chosen
// signal elements together through ZocoSignalDlg and one undoable command.
#pragma once

#include "common/ZODialog.h"
#include "model/SignalTyp.h"
#include "model/ZocoEinAus.h"

#include <derav2a/canvas/src/drawing/d2aCommandMasked.h>
#include <derav2a/general/d2aRevision.h>
#include <derav2a/general/d2aSmrtPtr.h>

class wxComboBox;

class ZocoSignal : public ZocoEinAus
{
    wxDECLARE_DYNAMIC_CLASS(ZocoSignal);

public:
    // No pins are built here; pins with type Unbenutzt are refused.
    explicit ZocoSignal(d2aCanvasObject* parent = nullptr, bool pins = false,
                        SignalTyp st = SignalTyp::Unbenutzt);
    ZocoSignal(const ZocoSignal& other, d2aCloneOptions options, d2aRefMap* refs);

    // The element data of another signal element, its parent included.
    virtual void AssignSignal(const ZocoSignal& src);
    // The size of the name field in ZocoSignalDlg; (-1, -1) is the default.
    virtual wxSize GetNameFieldSize() const { return wxDefaultSize; }

    // Of the signal elements in objects that are not released, every name
    // once (exact comparison) goes to names; those whose flags satisfy mask
    // are marked Bin2 and counted, and common takes their name when they
    // all share it, else it is empty.
    static int CollectSignals(wxString& common, wxArrayString& names, const d2aCanvasObjectList& objects,
                              d2aCanvasOFlagsMask mask);

    SignalTyp GetSignalTyp() const { return m_typ; }
    // The signal name (the object's own name is another thing).
    const wxString& GetSignalName() const { return m_name.Get(); }
    // The name alone; the shown name follows on the next update.
    void SetSignalName(const wxString& name) { m_name = name; }
    const wxString& GetShownName() const { return m_shownName; }

    wxString GetZocoLongBez() const override;
    bool Update(int mode) override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    bool IsVirtualConnect() const override { return true; }
    void SetParent(d2aCanvasObject* parent) override { m_parent = parent; }
    d2aCanvasObject* GetParent() const override { return m_parent.Get(); }
    // The own pins' search, then the pins of every other signal element of
    // the same name under the same parent.
    bool FindConnectedPins(d2aCanvasObjectList& result, d2aPin* pin = nullptr, bool walkWires = true,
                           d2aPinClass* pinClass = nullptr,
                           d2aCanvasObject* isConnectedTo = nullptr) override;
    bool FindWiresToPin(d2aIterC& ic, d2aPin* pin, d2aCanvasObjectList* result,
                        d2aSmrtPtr<d2aPin>& foundPin) override;
    bool FindWiresThroughObject(d2aPin* from, d2aPin* target, d2aCanvasObjectList* list) override;
    // Refused: signal elements are renamed together.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;
    void SetPins() override;

    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    // Outline and pin for the element's width w: the take-over's notched
    // box with its pin on the right, the hand-over's arrow with its pin on
    // the left.
    void SetSignalPins(double w, const wxString& takeOverPin, const wxString& handOverPin);
    // Outline, clipped shown name (from textX) and pin stub, for the
    // element's width w.
    void RenderSignal(d2aIterC& ic, double w, double textX = 275);

    SignalTyp m_typ;
    // The name joins the element to every other of that name under its
    // parent, as a wire would: every change raises the revision.
    d2aTracked<wxString> m_name;
    wxString m_shownName;

private:
    // The other signal elements of this name a running search has not
    // visited yet.
    d2aCanvasObjectList NamePeers() const;

    d2aAutoZeroPtr<d2aCanvasObject> m_parent;
};

// A controller's signal element of its own size: Derived gives Breite and
// Hoehe, the x where the name is drawn (TextX) and the width of the name
// field in the edit (NamenFeld). Its pins are "In" on the right end and
// "Out" on the left.
template <class Derived> class ZocoSignalT : public ZocoSignal
{
public:
    explicit ZocoSignalT(d2aCanvasObject* parent = nullptr, bool pins = false,
                         SignalTyp st = SignalTyp::Unbenutzt)
        : ZocoSignal(parent, false, st)
    {
        wxASSERT_MSG(!pins || st != SignalTyp::Unbenutzt, "!pins || st != SignalTyp::Unbenutzt");
        SetSize(Derived::Breite, Derived::Hoehe);
        d2aBoundingBox box;
        box.Expand(0, 0);
        box.Expand(Derived::Breite, Derived::Hoehe);
        SetBox(box);
        if (pins && st != SignalTyp::Unbenutzt)
            SetPins();
    }
    ZocoSignalT(const ZocoSignalT& other, d2aCloneOptions options, d2aRefMap* refs)
        : ZocoSignal(other, options, refs)
    {
    }

    wxSize GetNameFieldSize() const override { return wxSize(Derived::NamenFeld, -1); }
    void DoRender(d2aIterC& ic, int) override { RenderSignal(ic, Derived::Breite, Derived::TextX); }
    void SetPins() override { SetSignalPins(Derived::Breite, "In", "Out"); }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new Derived(static_cast<const Derived&>(*this), options, refs);
    }
};

// The name of the chosen signal elements: an editable combo box that offers
// the names already in use.
class ZocoSignalDlg : public ZODialog
{
public:
    ZocoSignalDlg(wxWindow* parent, const wxSize& nameFieldSize);

    void SetChoices(const wxArrayString& names);
    // The name field's text. Not SetName/GetName: those name the window.
    void SetSignalName(const wxString& name);
    wxString GetSignalName() const;

    wxComboBox* GetNameField() const { return m_name; }

private:
    // The name field at least as wide as the name and every name offered.
    void FitName();

    wxComboBox* m_name;
};

inline const d2aCommandId d2aCommandId_SetZocoSignalExtMask{"SetZocoSignalExtMask"};

// Gives every chosen signal element under a parent one new name; undo gives
// each its own old name back.
class d2aCommand_SetZocoSignalExtMask : public d2aCommandMasked
{
public:
    d2aCommand_SetZocoSignalExtMask(d2aCanvasObject* parent, const wxString& name, d2aCanvasOFlagsMask mask);

    bool Do() override;
    bool Undo() override;
    bool Redo() override;

protected:
    // Never copied.
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    void SwapNames();

    wxString m_name;
    wxArrayString m_oldNames;
    // The renamed elements, in the order of m_oldNames.
    d2aCanvasObjectList m_renamed;
};

// Renames the signal elements chosen with the edited one: the edit tool's
// answer to a double click on a signal element of the drawing shown with
// root. Everything selected that is no signal element is deselected first.
// Returns whether the dialog was confirmed.
bool ZoRenameSignals(ZocoSignal* edited, d2aCanvasObject* root, wxWindow* dialogParent);
