// The frame of the bus channel dialogs (CAN, SX-Bus, KNX, M-Bus, Modbus) and
// of the fixed values' dialog: a choice of the channel the element stands
// for above a notebook with the bus's settings (where it has any) and the
// page "Parameter". The dialogs work on a copy of their whole bus, so that
// several channels can be edited in one opening; every switch of the
// channel first stores the rows into the channel left.
#pragma once

#include "Rgl700/bus/DataNWEingWerte.h"
#include "Rgl700/bus/DataNetzwerk.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/values/DataEinVar.h"

#include <initializer_list>
#include <vector>

class ZOComboBox;
class WertBase;

enum : int { ID_R700_BUS_TYP = 11330, ID_R700_BUS_NR = 11331 };

class r700BusDlg : public r700DataDlg
{
public:
    ~r700BusDlg() override;

    int GetIndex() const { return m_Index; }
    ZOComboBox* GetNrChoice() const { return m_NrChoice; }
    wxNotebook* GetNotebook() const { return m_Notebook; }
    wxPGProperty* GetRow(size_t zeile) const { return zeile < m_Rows.size() ? m_Rows[zeile] : nullptr; }
    // Offsets of the shared rows of bus inputs from the first of them.
    enum WerteZeile : size_t {
        WMess,
        WEinheit,
        WSenk,
        WTimeout,
        WTmoDig,
        WTmoAna,
        WSchk,
        WNkss,
        WKss,
        WNksw,
        WKsw,
        WNubs,
        WUbs,
        WNubw,
        WUbw,
        WAnz
    };
    size_t GetWerteZeile(WerteZeile w) const { return m_W0 + w; }
    // The value shared row w edits in w; none for the unit of an unused
    // channel.
    static WertBase* WerteWert(r700NWEingWerte& werte, WerteZeile w, int32_t signal);

    // Whether a value or choice row shows its value.
    bool IsInhalt(size_t zeile) const;

    // Prefix, the shown channel's name and, while it is in use, the
    // designation; the designation rows marked when other channels in use
    // have the same text; the channel choice rebuilt.
    void UpdateTitle() override;

protected:
    r700BusDlg(wxWindow* parent, bool eingang);
    // Only for creation by class name: no window, no controls.
    explicit r700BusDlg(bool eingang);

    // The controls: the top row, the settings page (none without), the
    // parameter page of the given size with the designation rows and the
    // subclass's rows, and the buttons; the channel choice and the notebook
    // with the given ids.
    void CreateControls(const wxSize& seite, int nrId = ID_R700_BUS_NR, int notebookId = wxID_ANY);
    virtual wxWindow* CreateSettingsPage(wxNotebook*, const wxSize&) { return nullptr; }
    // Controls of the top row in front of the channel choice.
    virtual void AddVorNrChoice(wxBoxSizer*) {}
    virtual int GetNrChoiceWidth() const;
    virtual void AppendRows() = 0;
    virtual void LoadChannel(int nr) = 0;
    virtual void StoreChannel(int nr) = 0;
    virtual void UpdatePropStates() = 0;
    // Channels 1..n of the vector the dialog shows.
    virtual int GetAnz() const = 0;
    // Whether channel nr counts as in use in the choice (inChoice) or for
    // the multiple-use count of designations.
    virtual bool IsBenutzt(int nr, bool inChoice) const = 0;
    // An output counts as in use with a designation or a source of its
    // input variable; in the choice also with the more-than-once mark.
    static bool IsAusgangBenutzt(const r700NWEinAus& a, const r700EinVar& var, bool inChoice);
    // Whether the title names the designation of the shown channel.
    virtual bool IsTitelMitBez() const;
    virtual r700Bezeichnung& GetKanal(int nr) = 0;
    virtual wxString GetKanalName(int nr) const = 0;
    // What the choice calls a channel ("Eingang", "Ausgang"), and the
    // labels of the buttons that assign the channel and that do not.
    virtual wxString GetKanalWort() const;
    virtual wxString GetZuweisenText() const;
    virtual wxString GetOhneZuweisenText() const;
    // "unbenutzt", then "Eingang n" or "Ausgang n" with " - " and the
    // designation of a channel in use; the entry index is the number.
    virtual void FillNrChoice();
    virtual void OnNrChanged(wxCommandEvent& event);
    // The rows stored into the channel shown, then channel n shown.
    void ShowNr(int n);
    // The channel an element opens the dialog on (none for a number past
    // the channels, as a damaged file may hold), shown on the page
    // "Parameter" with the channel choice focused; false without channels.
    bool ZeigeAnfang(int nr);
    // The signal kind as a choice of its own; an output offers no
    // "unbenutzt".
    static r700NWTyp TypWahl(int32_t wert, bool mitUnbenutzt);
    // The designation dialog counting the uses in the copy's channels of
    // that kind, after the rows went into the channel shown.
    template <class K>
    void ShowBezDlgMit(r700BezPropGroup* rows, const std::vector<K>& kanaele, BDBErsatz::Art art)
    {
        StoreChannel(m_Index);
        BDBErsatz ersatz;
        const BDBErsatz::Halter halter = BDBErsatz::HalterVon(kanaele);
        ersatz.m_Listen[art] = &halter;
        DoShowBezDlg(&ersatz, rows);
    }
    void OnOhneZuweisen(wxCommandEvent& event);

    // New rows of the parameter grid.
    wxPGProperty* Kategorie(const wxString& label, const wxString& name);
    wxPGProperty* AddWert(const wxString& label, const wxString& name = wxString(),
                          wxPGProperty* parent = nullptr);
    wxPGProperty* AddWahl(const wxString& label, const wxString& name = wxString(),
                          wxPGProperty* parent = nullptr);
    // Rows given as a table: a value or a choice, its label (a message id,
    // translated here) and its name (the translated label where none).
    enum ZeilenArt { AlsWert, AlsWahl };
    struct NeueZeile {
        ZeilenArt art;
        const char* label;
        const char* name = nullptr;
    };
    void AddZeilen(std::initializer_list<NeueZeile> zeilen);
    // The category and row "Sensorcheck" and the four limits of the check,
    // each a use with its value as a child row.
    void AddSensorcheck();
    // An output's send conditions: on a change (analog by more than a
    // step, digital), the blocking time, and in an interval.
    void AddSendebedingungen();
    // A row appended under its category (or under the row parent).
    wxPGProperty* AddZeile(wxPGProperty* row, wxPGProperty* parent = nullptr);
    void Inhalt(size_t zeile, bool an);
    void Inhalt(std::initializer_list<size_t> zeilen, bool an);
    void SetRowWert(size_t zeile, const WertBase& wert);
    void GetRowWert(size_t zeile, WertBase& wert) const;
    void HideRow(size_t zeile, bool hide);
    void SelectAgain(wxPGProperty* row);
    // The row an edit changed; none while no channel is shown.
    wxPGProperty* GeaenderteZeile(wxPropertyGridEvent& event);
    // The rows stored into the channel shown, their states updated and row
    // selected again.
    void NeuZeigen(wxPGProperty* row);
    // The rows of a conflict pale yellow, else white; the grid repainted.
    void MarkRows(std::initializer_list<size_t> zeilen, bool doppelt);
    // The designation rows' text for the shown channel, else the channel's.
    wxString BezVon(int nr);

    // The rows every bus input of the CAN bus, the SX-Bus and the M-Bus
    // shares past its address: unit, sensor correction, value after a
    // time-out and the sensor check with its four limits, and what a change
    // of them does. AppendWerte appends them; the rest work on the values
    // and signal kind of the channel shown.
    void AppendWerte();
    void LoadWerte(const r700NWEingWerte& w, int32_t signal);
    void StoreWerte(r700NWEingWerte& w, int32_t signal);
    // basis: the channel shown is in use; mess: it delivers a measured
    // value; analog: an analog measured value (sensor correction and
    // check); the time-out value shows its analog form while analogForm.
    void WerteStates(const r700NWEingWerte& w, bool basis, bool mess, bool analog, bool analogForm);
    // A change of one of the shared rows; false for any other row.
    bool OnWerteChanged(wxPGProperty* row, r700NWEingWerte& w, int32_t signal);
    // A changed unit row: a new quantity brings its units and ranges, and
    // the rows show them.
    void OnEinheitChanged(wxPGProperty* row, r700NWEingWerte& w, int32_t signal);
    // The four limits of the sensor check from the row of the short-circuit
    // threshold's use on (use and value rows alternating): enabled while
    // pruefen, each value while its use is user-defined; and what a change
    // of them does, false for any other row.
    void GrenzenStates(const r700NWEingWerte& w, size_t nkss, bool pruefen);
    bool OnGrenzeChanged(wxPGProperty* row, r700NWEingWerte& w, size_t nkss);

    const bool m_Eingang;
    int m_Index = 0;
    int m_LastSel = 0;
    wxNotebook* m_Notebook = nullptr;
    wxPanel* m_ParamPage = nullptr;
    ZOComboBox* m_NrChoice = nullptr;
    std::vector<wxPGProperty*> m_Rows;
    size_t m_W0 = 0;
};
