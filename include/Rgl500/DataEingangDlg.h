// The input dialog of the RGL500: it edits copies of all 18 inputs, shows
// one at a time, and its "Zeichnungsobjekt" choice decides which input the
// element is assigned to.
#pragma once

#include "Rgl500/DataDlg.h"
#include "Rgl500/DataEingang.h"

#include <vector>

class ZOComboBox;
class r500WertJitBox;
class r500WertRadioBox;
class wxCommandEvent;

class r500EingangDlg : public r500DataDlg
{
public:
    enum {
        IdZeichnungsobjekt = 11330,
        IdTyp = 11340,
        IdMessgr = 11350,
        IdProzgr = 11360,
        IdMgrs1 = 11127,
        IdMgrs2 = 11128
    };

    r500EingangDlg() = default;
    explicit r500EingangDlg(wxWindow* parent);

    void Set(RGL500* regler, int nr, bool sensorStatus);
    void SetEingang(const r500Eingang& e);
    void GetEingang(r500Eingang& e) const;
    // After an accepting button: the copies with the shown one written back.
    std::vector<r500Eingang> TakeEingaenge();
    int GetIndex() const { return m_Index; }

    void CreateControls() override;
    void UpdateStates() override;
    void UpdateTitle() override;

    ZOComboBox* GetZeichnungsobjekt() const { return m_Objekt; }
    r500WertRadioBox* GetTypBox() const { return m_Typ; }
    r500WertRadioBox* GetMessgrBox() const { return m_Messgr; }
    r500WertRadioBox* GetProzgrBox() const { return m_Prozgr; }
    r500WertRadioBox* GetSensorBox() const { return m_Sensor; }
    r500WertJitBox* GetMittelwert() const { return m_Mittelwert; }
    r500WertJitBox* GetQuotient() const { return m_Quotient; }
    r500WertJitBox* GetTeiler() const { return m_Teiler; }
    r500WertJitBox* GetMgrs(int i) const { return i == 1 ? m_Mgrs1 : m_Mgrs2; }
    const r500Eingang& GetGezeigt() const { return m_Eingaenge[size_t(m_Index)]; }

    void OnObjekt(wxCommandEvent& event);
    void OnTyp(wxCommandEvent& event);
    void OnMessgr(wxCommandEvent& event);
    void OnProzgr(wxCommandEvent& event);
    void OnSkalierung(wxCommandEvent& event);

private:
    r500Eingang& Gezeigt() { return m_Eingaenge[size_t(m_Index)]; }
    // Reads the controls, applies a code change and shows the input anew.
    void Aendere(const std::function<void(r500Eingang&)>& aenderung);

    std::vector<r500Eingang> m_Eingaenge;
    int m_Index = 0;
    bool m_SensorStatus = false;
    ZOComboBox* m_Objekt = nullptr;
    r500WertRadioBox* m_Typ = nullptr;
    r500WertRadioBox* m_Messgr = nullptr;
    r500WertRadioBox* m_Prozgr = nullptr;
    r500WertRadioBox* m_Sensor = nullptr;
    r500WertJitBox* m_Mittelwert = nullptr;
    r500WertJitBox* m_Quotient = nullptr;
    r500WertJitBox* m_Teiler = nullptr;
    r500WertJitBox* m_Check = nullptr;
    r500WertJitBox* m_Korr = nullptr;
    r500WertJitBox* m_Mgrs1 = nullptr;
    r500WertJitBox* m_Mgrs2 = nullptr;
    r500WertJitBox* m_Pgrs1 = nullptr;
    r500WertJitBox* m_Pgrs2 = nullptr;

    wxDECLARE_DYNAMIC_CLASS(r500EingangDlg);
    wxDECLARE_EVENT_TABLE();
};
