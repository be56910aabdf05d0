// The RGL500's device settings in one dialog: display, backlight, automatic
// switches, user locks and the expert code on the page "Bedienung", node
// number, network release and automatic operation on the page "Netzwerk",
// and the greeting with its templates on the page "Begrüßung". Confirming
// it is one undoable command, which also makes the expert code the one new
// controllers start with.
#pragma once

#include "Rgl500/DataBegruessung.h"
#include "Rgl500/DataGeraet/KontrollFunk.h"
#include "common/ZODialog.h"

#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <array>
#include <memory>

class RGL500;
class r500WertJitBox;
class wxCheckBox;
class wxNotebook;
class wxTextCtrl;

class r500GeraetDlg : public ZODialog
{
public:
    enum {
        IdDlg = 11100,
        IdDunkel = 11151,
        IdIndiv = 11152,
        IdVorlageLaden = 11153,
        IdVorlageSpeichern = 11154,
        IdZeile0 = 11155
    };
    static constexpr int AnzZeilen = 4;

    // Only for creation by class name: no controls, no greeting copy.
    r500GeraetDlg() = default;
    explicit r500GeraetDlg(wxWindow* parent);
    ~r500GeraetDlg() override;

    virtual bool Set(const RGL500& regler);
    virtual bool Get(r500KontrollFunk& kf, r500Wert& knot, r500Wert& fgnw, r500Wert& autoOp,
                     r500Begruessung& bgs) const;
    virtual void UpdateStates();

    void OnCheck(wxCommandEvent& event);
    void OnTextZeile(wxCommandEvent& event);
    void OnVorlageLaden(wxCommandEvent& event);
    void OnVorlageSpeichern(wxCommandEvent& event);

    wxNotebook* GetNotebook() const { return m_Notebook; }
    r500WertJitBox* GetKontrast() const { return m_Kontrast; }
    r500WertJitBox* GetHell() const { return m_Hell; }
    r500WertJitBox* GetDZeit() const { return m_DZeit; }
    // Digit i from the left: C4, C3, C2, C1.
    r500WertJitBox* GetZiffer(int i) const { return m_Ziffern[size_t(i)]; }
    r500WertJitBox* GetKnoten() const { return m_Knoten; }
    r500WertJitBox* GetFreigabe() const { return m_Freigabe; }
    r500WertJitBox* GetAuto() const { return m_Auto; }
    wxCheckBox* GetDunkel() const { return m_Dunkel; }
    wxCheckBox* GetAutoFV() const { return m_AutoFV; }
    wxCheckBox* GetAutoZU() const { return m_AutoZU; }
    wxCheckBox* GetSperre(int i) const { return m_Sperren[size_t(i)]; }
    wxCheckBox* GetIndiv() const { return m_Indiv; }
    wxTextCtrl* GetZeile(int n) const { return m_Zeilen[size_t(n)]; }
    const r500Begruessung* GetBgsKopie() const { return m_Bgs.get(); }

private:
    void CreateControls();
    void CreateBedienung(wxWindow* page);
    void CreateNetzwerk(wxWindow* page);
    void CreateBegruessung(wxWindow* page);
    // Shows line n of the copy in field n without a text event, or nothing
    // while the greeting is not the user's own.
    void ZeigeZeile(int n);

    wxNotebook* m_Notebook = nullptr;
    r500WertJitBox* m_Kontrast = nullptr;
    r500WertJitBox* m_Hell = nullptr;
    r500WertJitBox* m_DZeit = nullptr;
    std::array<r500WertJitBox*, 4> m_Ziffern{};
    r500WertJitBox* m_Knoten = nullptr;
    r500WertJitBox* m_Freigabe = nullptr;
    r500WertJitBox* m_Auto = nullptr;
    wxCheckBox* m_Dunkel = nullptr;
    wxCheckBox* m_AutoFV = nullptr;
    wxCheckBox* m_AutoZU = nullptr;
    // "ULP", "ULA", "ULM".
    std::array<wxCheckBox*, 3> m_Sperren{};
    wxCheckBox* m_Indiv = nullptr;
    std::array<wxTextCtrl*, AnzZeilen> m_Zeilen{};
    std::unique_ptr<r500Begruessung> m_Bgs;

    wxDECLARE_DYNAMIC_CLASS(r500GeraetDlg);
    wxDECLARE_EVENT_TABLE();
};

// Puts edited device settings into the controller: control settings, the
// network values "Knot", "FgNW" and "Auto" and the greeting. Do and Undo
// exchange the new and the old state, and each also stores that state's
// expert code in the settings as the code of new controllers. It lives in
// the history of the controller's own drawing, so it does not count the
// controller (a ring would keep both alive); a controller gone leaves the
// command without effect.
class d2aCommand_r500Geraet : public d2aCommand
{
public:
    static const d2aCommandId& CommandId();
    // The old state is the controller's now.
    d2aCommand_r500Geraet(RGL500* regler, const r500KontrollFunk& kf, const r500Wert& knot,
                          const r500WertAusEin& fgnw, const r500WertNeinJa& autoOp,
                          const r500Begruessung& bgs);
    ~d2aCommand_r500Geraet() override;

    bool Do() override;
    bool Undo() override;

    // "ExpCode" of the settings as C4 C3 C2 C1.
    static void SetExpCode(const r500KontrollFunk& kf);

private:
    struct Zustand {
        r500KontrollFunk kf;
        r500Wert knot;
        r500WertAusEin fgnw;
        r500WertNeinJa autoOp;
        r500Begruessung bgs;
    };
    bool Setze(const Zustand& z);

    d2aAutoZeroPtr<RGL500> m_Regler;
    Zustand m_Alt;
    Zustand m_Neu;
};

// The main window's device-settings command for an RGL500: the dialog, and
// on OK the command on the controller's own drawing. True when a command
// was submitted.
bool r500EditGeraet(wxWindow* parent, RGL500& regler);
