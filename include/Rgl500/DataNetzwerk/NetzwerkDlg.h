// The two network dialogs of the RGL500: one for the network outputs, one
// for the network inputs (in its status mode also for the entry of all
// network inputs). Each edits a working copy of the controller's whole
// network settings; the user moves freely between the entries of its list,
// every move keeping the shown entry's edits, and the entry shown when the
// dialog closes with "OK" becomes the element's.
#pragma once

#include "Rgl500/DataDlg.h"
#include "Rgl500/DataNetzwerk.h"

class ZOComboBox;
class r500EinVarBox;
class r500WertJitBox;
class wxNotebook;
class wxPanel;

// What both dialogs share: the working copy, the entry shown with its kind
// and number, the row "Zeichnungsobjekt" and the page "Regler".
class r500NWDlg : public r500DataDlg
{
public:
    enum { IdTyp = 11330, IdNummer = 11331, IdBus = 11332 };

    // Kind and number within the kind of entry n, and back.
    static int ArtVon(int n) { return (n + 15) / 16; }
    static int NummerVon(int n) { return n == 0 ? 1 : (n - 1) % 16 + 1; }
    static int Eintrag(int art, int nummer) { return 16 * art + nummer - 16; }

    r500NWDlg() = default;
    explicit r500NWDlg(wxWindow* parent);

    // The controls into the working copy.
    virtual bool Get() { return true; }
    const r500Netzwerk& GetNetz() const { return m_Netz; }
    int GetAktuell() const { return m_Aktuell; }
    int GetArt() const { return m_Art; }
    int GetNummer() const { return m_NummerWahl; }

    ZOComboBox* GetTypWahl() const { return m_TypWahl; }
    ZOComboBox* GetNummerWahl() const { return m_NummerBox; }
    wxNotebook* GetNotebook() const { return m_Notebook; }
    r500WertJitBox* GetKnoten() const { return m_Knoten; }
    r500WertJitBox* GetFreigabe() const { return m_Freigabe; }
    r500WertJitBox* GetAuto() const { return m_Auto; }

protected:
    // The row "Zeichnungsobjekt", the notebook and its page "Regler";
    // the pages of the side follow.
    void CreateKopf();
    wxPanel* NeueSeite(const wxString& titel);
    // The button row with the side's tooltips below everything.
    void CreateKnoepfe(const wxString& okTip, const wxString& ohneTip);
    // Takes the controller's settings and shows entry n (clamped to the
    // list of the side) in the kind and number choices.
    void SetzeAllgemein(RGL500* regler, const wxString& titel, int n, int maxN);
    void HoleAllgemein();
    // The number choice shows the chosen number while enabled.
    void ZeigeNummer(bool aktiv);
    // The kind and number chosen now in the two choices.
    int GewaehlteArt() const;
    int GewaehlteNummer() const;
    static wxString Zeile(const char* text);

    r500Netzwerk m_Netz;
    int m_Aktuell = 0;
    int m_Art = 0;
    int m_NummerWahl = 1;
    ZOComboBox* m_TypWahl = nullptr;
    ZOComboBox* m_NummerBox = nullptr;
    wxNotebook* m_Notebook = nullptr;
    r500WertJitBox* m_Knoten = nullptr;
    r500WertJitBox* m_Freigabe = nullptr;
    r500WertJitBox* m_Auto = nullptr;
};

class r500NWAusDlg : public r500NWDlg
{
public:
    r500NWAusDlg() = default;
    explicit r500NWAusDlg(wxWindow* parent);

    void Set(RGL500* regler, int n);
    bool Get() override;
    void CreateControls() override;
    void UpdateStates() override;
    void UpdateTitle() override;

    void OnTyp(wxCommandEvent& event);
    void OnNummer(wxCommandEvent& event);

    r500EinVarBox* GetEinVarBox() const { return m_EinVarBox; }
    r500WertJitBox* GetDigSend() const { return m_DigSend; }
    // Row i of analog group k: threshold, blocking time, interval time.
    r500WertJitBox* GetAnaZeile(int k, int i) const { return m_AnaZeilen[size_t(3 * k + i)]; }

private:
    // Keeps the shown output's edits, then shows entry n.
    void Wechsle(int n);

    r500EinVarBox* m_EinVarBox = nullptr;
    r500WertJitBox* m_DigSend = nullptr;
    r500WertJitBox* m_DigBl = nullptr;
    r500WertJitBox* m_DigInt = nullptr;
    std::vector<r500WertJitBox*> m_AnaZeilen;

    wxDECLARE_DYNAMIC_CLASS(r500NWAusDlg);
    wxDECLARE_EVENT_TABLE();
};

class r500NWEinDlg : public r500NWDlg
{
public:
    r500NWEinDlg() = default;
    explicit r500NWEinDlg(wxWindow* parent);

    void Set(RGL500* regler, int n, bool statusModus);
    bool Get() override;
    // Shows input n in the link rows, or stores the link rows into it.
    void SetEingang(int n);
    void GetEingang(int n);
    // Labels and enabling after a change of entry.
    void UpdateTyp();
    void CreateControls() override;
    void UpdateStates() override;
    void UpdateTitle() override;

    void OnTyp(wxCommandEvent& event);
    void OnNummer(wxCommandEvent& event);
    void OnBus(wxCommandEvent& event);

    bool IsStatusModus() const { return m_Status; }
    r500WertJitBox* GetBus() const { return m_Bus; }
    r500WertJitBox* GetNWKnoten() const { return m_NWKnoten; }
    r500WertJitBox* GetNWAusgang() const { return m_NWAusgang; }
    r500WertJitBox* GetTimeout(bool analog, int k) const
    {
        return m_Timeouts[size_t(2 * k + (analog ? 1 : 0))];
    }

private:
    // Keeps the shown input's link, then shows entry n.
    void Wechsle(int n);

    bool m_Status = false;
    int m_GewBus = 0;
    r500WertJitBox* m_Bus = nullptr;
    r500WertJitBox* m_NWKnoten = nullptr;
    r500WertJitBox* m_NWAusgang = nullptr;
    std::vector<r500WertJitBox*> m_Timeouts;

    wxDECLARE_DYNAMIC_CLASS(r500NWEinDlg);
    wxDECLARE_EVENT_TABLE();
};
