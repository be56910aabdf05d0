// The dialog a fixed-value element opens: which fixed value the element
// stands for, and the type, quantity, value, bounds and designation of that
// one and of every other fixed value reached through the choice. It works
// on a copy of all fixed values; the element takes the copy back through
// its command.
#pragma once

#include "Rgl700/bus/DataBusDlg.h"
#include "Rgl700/fixed/DataFixwert.h"

#include <vector>

class ReglerQ9;

class r700FixwertDlg : public r700BusDlg
{
public:
    // Rows of the parameter page after the designation.
    enum Zeile : size_t {
        ZTyp,
        ZFgrAna,
        ZFgrDig,
        ZFgrImp,
        ZAusw,
        ZMin,
        ZMax,
        ZWertDig,
        ZWertAna,
        ZBed,
        ZAnz
    };

    explicit r700FixwertDlg(wxWindow* parent);
    ~r700FixwertDlg() override;

    // Copies the controller's fixed values and shows number nr (0: none).
    bool SetFixwerte(ReglerQ9* regler, int nr);
    // After the dialog ended: the edited fixed values and the number shown.
    bool GetFixwerte(std::vector<r700Fixwert>& fixwerte, int& nr);

    const std::vector<r700Fixwert>& GetListe() const { return m_Fixwerte; }

    void ShowBezDlg(r700BezPropGroup* rows) override;
    // The choice's text, and "unbenutzt" for a fixed value without type.
    void UpdateTitle() override;

protected:
    void AppendRows() override;
    void LoadChannel(int nr) override;
    void StoreChannel(int nr) override;
    void UpdatePropStates() override;
    int GetAnz() const override { return int(m_Fixwerte.size()) - 1; }
    bool IsBenutzt(int nr, bool) const override
    {
        return m_Fixwerte[size_t(nr)].GetTyp() != r700Fixwert::TypUnbenutzt;
    }
    r700Bezeichnung& GetKanal(int nr) override { return m_Fixwerte[size_t(nr)]; }
    wxString GetKanalName(int nr) const override;
    wxString GetKanalWort() const override;
    wxString GetZuweisenText() const override;
    wxString GetOhneZuweisenText() const override;
    void OnPropertyChanged(wxPropertyGridEvent& event);

private:
    r700Fixwert& Gezeigt() { return m_Fixwerte[size_t(m_Index)]; }
    WertBase* WertVon(r700Fixwert& f, size_t zeile);
    // Minimum and maximum kept in order (the row changed wins) and the
    // analog value within them.
    void OrdneGrenzen(bool minGeaendert);

    std::vector<r700Fixwert> m_Fixwerte;
};
