// The dialog an input element opens: which input the element stands for,
// and the parameters and designation of that input and of every other input
// reached through the choice. It works on copies of all inputs; the caller
// stores the rows (GetEingang) and takes the copies back.
#pragma once

#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/io/DataEingang.h"

#include <vector>

class ReglerQ9;
class ZOComboBox;

enum : int { ID_R700_EINGANG_AUSWAHL = 11330 };

class r700EingangDlg : public r700DataDlg
{
public:
    // The rows of the parameter grid, top to bottom after the designation.
    enum Zeile : int {
        ZTyp,
        ZMgr,
        ZPgr,
        ZSensor,
        ZSkorr,
        ZR25,
        ZBeta,
        ZR25PTC,
        ZAPTC,
        ZBPTC,
        ZQuot,
        ZEinh,
        ZZteh,
        ZMw,
        ZMgrS1,
        ZPgrS1,
        ZMgrS2,
        ZPgrS2,
        ZSchk,
        ZNkss,
        ZKss,
        ZNksw,
        ZKsw,
        ZNubs,
        ZUbs,
        ZNubw,
        ZUbw,
        ZAnz
    };

    explicit r700EingangDlg(wxWindow* parent);
    ~r700EingangDlg() override;

    // Copies the controller's inputs and shows input nr.
    bool Set(ReglerQ9& regler, int nr);
    // The rows into input aus (of the dialog's copies): no setter runs.
    void GetEingang(r700Eingang& ein);
    int GetIndex() const { return m_Index; }
    std::vector<r700Eingang>& GetEingaenge() { return m_Eingaenge; }

    void ShowBezDlg(r700BezPropGroup* rows) override;
    void UpdateTitle() override;

    wxPGProperty* GetRow(Zeile zeile) const { return m_Rows[size_t(zeile)]; }
    wxPGProperty* GetSkalierung() const { return m_CatSkal; }
    ZOComboBox* GetAuswahl() const { return m_Auswahl; }

private:
    void CreateControls();
    void SetEingang(r700Eingang& ein);
    void UpdateStates();
    void FillAuswahl();
    r700Eingang& Gezeigt() { return m_Eingaenge[size_t(m_Index)]; }
    // The value a row shows; the sensor row by the measured quantity.
    WertBase* WertVon(r700Eingang& ein, size_t zeile);
    void Inhalt(Zeile zeile, bool an);
    void Verstecke(Zeile zeile, bool weg);
    void Neu(Zeile zeile);

    void OnAuswahl(wxCommandEvent& event);
    void OnPropertyChanged(wxPropertyGridEvent& event);
    void OnOhneZuweisen(wxCommandEvent& event);

    std::vector<r700Eingang> m_Eingaenge;
    int m_Index = 0;
    bool m_AlleFix = false;
    std::vector<wxPGProperty*> m_Rows;
    wxPGProperty* m_CatSkal = nullptr;
    ZOComboBox* m_Auswahl = nullptr;
};
