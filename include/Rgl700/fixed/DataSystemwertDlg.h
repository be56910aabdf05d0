// The dialog a system-value element opens: the group and, within it, the
// value the element feeds to block inputs. It works on a copy of the
// element's selector, whose groups are those the controller offers; every
// group keeps its own value while the user switches between them.
#pragma once

#include "Rgl700/fixed/DataSystemwert.h"
#include "Rgl700/functions/DataDlg.h"

class ReglerQ9;
class WertEnumProperty;

class r700SystemwertDlg : public r700DataDlg
{
public:
    explicit r700SystemwertDlg(wxWindow* parent);
    ~r700SystemwertDlg() override;

    // The element's selector, reduced to the groups of the controller's
    // system values: a group it does not offer becomes "unbenutzt".
    void SetSystemwert(ReglerQ9* regler, const r700Systemwert& wert);
    const r700Systemwert& GetSystemwert() const { return m_Systemwert; }

    WertEnumProperty* GetGruppeRow() const { return m_GruppeRow; }
    WertEnumProperty* GetWertRow() const { return m_WertRow; }

    // The prefix and the label of the value chosen ("unbenutzt" without a
    // group).
    void UpdateTitle() override;

private:
    void CreateControls();
    // The value row shows group g's values, enabled unless g is 0.
    void SelectGruppe(int g);
    void OnPropertyChanged(wxPropertyGridEvent& event);

    r700Systemwert m_Systemwert;
    WertEnumProperty* m_GruppeRow = nullptr;
    WertEnumProperty* m_WertRow = nullptr;
};
