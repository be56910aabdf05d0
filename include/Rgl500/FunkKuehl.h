// The cooling block (type 18): a reference temperature against its maximum
// (an input or a set value) with a switch-on and a switch-off difference,
// a daily time window and a control-variable value, driving the control
// variable ("Stellgröße") and the cooling switch output ("Kühlung").
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

// Describes the cooling block to the frame through tables of pointers to its own variables and
// values, so the frame can write the record, save the project element and copy the block. Reading
// a record also calls back into the block for its checks. For an edit, the block supplies a
// dialog, which takes the block's data through a base-class reference.
class r500AusDrehBox;

class r500FunkKuehl : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkKuehl);

public:
    static constexpr uint8_t Typ = 18;

    // The default argument makes this the default constructor that wxWidgets' runtime class
    // creation needs; objects created that way get mitPins false.
    explicit r500FunkKuehl(bool mitPins = false);
    r500FunkKuehl(const r500FunkKuehl& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;
    bool GetRam(int& a, int& b) const override;

    // These getters return the members themselves, so a write through them changes the block
    // directly.
    r500EinVar& GetRef() { return m_Ref; }
    r500EinVar& GetMax() { return m_Max; }
    r500Wert& GetDEin() { return m_DEin; }
    r500Wert& GetDAus() { return m_DAus; }
    r500Wert& GetZEin() { return m_ZEin; }
    r500Wert& GetZAus() { return m_ZAus; }
    r500Wert& GetStGrWert() { return m_StGrWert; }
    r500AusVar& GetStGr() { return m_StGr; }
    r500AusVar& GetKuehl() { return m_Kuehl; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // Runs where the record table places check nr; fields listed later are still unread then,
    // unless marked vorab.
    void PruefeBeimLesen(DatEeprom& ctx, const char* start, int nr) override;
    wxString AusVarDokuLabel(int n) const override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();

    r500EinVar m_Ref;
    r500EinVar m_Max;
    r500Wert m_DEin;
    r500Wert m_DAus;
    r500Wert m_ZEin;
    r500Wert m_ZAus;
    r500Wert m_StGrWert;
    r500AusVar m_StGr;
    r500AusVar m_Kuehl;
    // Declared after the members it points to, so they are constructed before it and destroyed
    // after it.
    r500FunkGlieder m_Glieder;
};

class r500DlgKuehl : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgKuehl);

public:
    static constexpr int IdDEin = 11121;
    static constexpr int IdDAus = 11122;

    r500DlgKuehl() = default;
    explicit r500DlgKuehl(wxWindow* parent);
    void CreateControls() override;
    bool Fuellen(r500FunkRahmen& funk) override;
    void UpdateStates() override;
    void OnDiffSelected(wxCommandEvent& event);

    r500WertJitBox* GetMaxZeile() const { return m_Max; }
    r500WertJitBox* GetDEinZeile() const { return m_DEin; }
    r500WertJitBox* GetDAusZeile() const { return m_DAus; }

private:
    // Null from the default constructor, so the row getters can return null before the rows are
    // made.
    r500WertJitBox* m_Max = nullptr;
    r500WertJitBox* m_DEin = nullptr;
    r500WertJitBox* m_DAus = nullptr;
    r500AusDrehBox* m_StGr = nullptr;

    wxDECLARE_EVENT_TABLE();
};
