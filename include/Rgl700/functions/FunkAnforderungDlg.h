// The dialog of a request block F (r700FunkAnforderung): its value rows
// under their categories, the rows of inputs that are fed or of parts that
// are off disabled, and both switch-on/switch-off pairs kept in order, the
// way the block compares.
#pragma once

#include "Rgl700/functions/FunkDlgRahmen.h"

template <class F> class r700DlgAnforderung : public r700DlgFunktion
{
public:
    // Everything but the designation; the row states follow.
    bool Fuellen(const F& funk);
    // SetFunktion of the base, then Fuellen.
    bool SetFunktion(F* funk);
    bool GetFunktion(F& funk);
    void UpdatePropStates() override;

    // A row by its name ("WAnfS", "WAnfDE", ...); none for another name.
    WertProperty* GetZeile(const wxString& name) const { return r700FunkDlgRahmen::WertZeile(*this, name); }

protected:
    // Only for creation by class name: no controls.
    r700DlgAnforderung() = default;
    explicit r700DlgAnforderung(wxWindow* parent) : r700DlgFunktion(parent) { CreatePropGrid(); }

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;

    WertProperty* m_WAnfS = nullptr;
    WertProperty* m_WAnfDE = nullptr;
    WertProperty* m_WAnfDA = nullptr;
    WertProperty* m_WAbsS = nullptr;
    WertProperty* m_WAbsDA = nullptr;
    WertProperty* m_SollEL = nullptr;
    WertProperty* m_WSockT = nullptr;
    WertProperty* m_WErzM = nullptr;
    WertProperty* m_WErzDE = nullptr;
    WertProperty* m_WErzDA = nullptr;
    // The heat request's undersupply; none in the cooling request's.
    WertProperty* m_WUntrd = nullptr;
    WertProperty* m_WBrML = nullptr;
    r700FunkZeilen m_Zeilen;
};
