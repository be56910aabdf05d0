// The base of the RGL500's edit dialogs: the title echoes the designation
// chosen in the designation box, and its "..." button edits the user
// designations, whose change is a step of its own in the drawing's history.
// The edit of an element runs through r500EditElement.
#pragma once

#include "common/ZODialog.h"

#include <functional>

class RGL500;
class r500BezBox;
class r500EinVarBox;
class r500WertJitBox;
class wxStaticBoxSizer;
class d2aCommand;
class d2aCommandProcessor;
class wxCommandEvent;

class r500DataDlg : public ZODialog
{
public:
    // Input-variable boxes a dialog can hold.
    static constexpr int AnzEVB = 9;

    r500DataDlg() = default;
    // mitOhneZuweisen adds the second accepting button ("OK, ohne Zuweisen").
    r500DataDlg(wxWindow* parent, bool mitOhneZuweisen);

    bool SetRegler(RGL500* regler, const wxString& text);
    RGL500* GetRegler() const { return m_Regler; }
    r500BezBox* GetBezBox() const { return m_BezBox; }
    const wxString& GetPrefix() const { return m_Prefix; }

    virtual void CreateControls() {}
    virtual void UpdateStates() {}
    virtual void UpdateTitle();

    void OnComboBox(wxCommandEvent& event);
    void OnButtonBenDefBezClick(wxCommandEvent& event);
    void OnOhneZuweisen(wxCommandEvent& event);
    // A change in an input-variable box's value row (ids 11200..11299).
    void OnEinVarBox(wxCommandEvent& event);

    r500EinVarBox* GetEinVarBox(int n) const { return n >= 0 && n < AnzEVB ? m_EinVarBoxen[n] : nullptr; }

protected:
    // The box "Skalierung" in parent: in each of its two rows a quantity
    // value (ids idMgrs1, idMgrs2), " : " and a process value, each breite
    // wide, b apart.
    wxStaticBoxSizer* SkalierungsBox(wxWindow* parent, int breite, int b, wxWindowID idMgrs1,
                                     wxWindowID idMgrs2, r500WertJitBox*& mgrs1, r500WertJitBox*& pgrs1,
                                     r500WertJitBox*& mgrs2, r500WertJitBox*& pgrs2);

    RGL500* m_Regler = nullptr;
    r500BezBox* m_BezBox = nullptr;
    wxString m_Prefix;
    r500EinVarBox* m_EinVarBoxen[AnzEVB] = {};

    wxDECLARE_DYNAMIC_CLASS(r500DataDlg);
    wxDECLARE_EVENT_TABLE();
};

// The edit of an element in its dialog as one step of the drawing's
// history: show runs the dialog modally and returns how it ended; for OK or
// the second accepting button (wxID_NO) change gives the command, which is
// submitted inside a group named groupName (as it is without a name). The
// group opens only then, so
// that user designations changed while the dialog was open stay steps of
// their own whether the dialog is confirmed or cancelled; a cancelled edit
// leaves nothing. True when a change was submitted.
bool r500EditElement(d2aCommandProcessor& processor, const wxString& groupName,
                     const std::function<int()>& show, const std::function<d2aCommand*(int result)>& change);
