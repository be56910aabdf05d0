// The heating-circuit block (type 1): a flow set temperature from the
// outside temperature by a heating curve (or a fixed value), corrected by
// the room temperature and following a mode with time programs; the
// circuit pump, a mixer, shutdown conditions and frost protection.
#pragma once

#include "Rgl500/DataZeitProg.h"
#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

// Describes a heating circuit as inputs, values, time programs and outputs, gathered in m_Glieder
// for the block frame to work on. Four enumerated values hold the circuit's choices as numbers
// into fixed label lists. The dialog finds its values by their position in the block's lists. Its
// radio rows for control mode and curve type share one rule, SetRegelungKurve, and two flags keep
// that state between events. Until Fuellen has run, rows and flags say nothing about a particular
// block.
class r500AusMischBox;

// 0 "Standby", 1 "Zeit/Auto", 2 "Normal", 3 "Abgesenkt"; the labels 4..6
// ("Party", "Urlaub", "Feiertag") are never choices.
class r500WertHzBetrieb : public r500WertEnum
{
public:
    static const r500Labels& Labels();
    explicit r500WertHzBetrieb(const wxString& name = "Modus", uint8_t wert = 1);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertHzBetrieb>(*this); }
    // Offers fewer texts than there are labels: positions 0 to 3 of seven. Because these are the
    // first ones, a chosen position is also the value, so 2 is "Normal" in both lists.
    const wxArrayString& GetAuswahl() override;

private:
    // Held in the object because GetAuswahl returns a reference, which needs an array that
    // outlives the call.
    wxArrayString m_Modi;
};

// 0 "Temp.", 1 "Steilheit".
class r500WertHzKurve : public r500WertEnum
{
public:
    static const r500Labels& Labels();
    explicit r500WertHzKurve(const wxString& name = "Kurve", uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertHzKurve>(*this); }
};

// 0 "Öffnen", 1 "Schließen", 2 "Regeln", 3 "Unverändert".
class r500WertHzMisch : public r500WertEnum
{
public:
    static const r500Labels& Labels();
    explicit r500WertHzMisch(const wxString& name = "MiPos", uint8_t wert = 1);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertHzMisch>(*this); }
};

// 0 "Fixwert", 1 "Außentemp.".
class r500WertHzRegelung : public r500WertEnum
{
public:
    static const r500Labels& Labels();
    explicit r500WertHzRegelung(const wxString& name = "HzReg", uint8_t wert = 1);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertHzRegelung>(*this); }
};

class r500FunkHeizkreis : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkHeizkreis);

public:
    static constexpr uint8_t Typ = 1;

    explicit r500FunkHeizkreis(bool mitPins = false);
    r500FunkHeizkreis(const r500FunkHeizkreis& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    // The block keeps ownership: the pointer is good only while the block lives, and writing
    // through it changes the block at once. The dialog therefore edits a copy.
    r500ZeitProg* GetZeitProg() override { return &m_ZeitProg; }
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;
    void Assign(const r500Funktion& src) override;
    bool GetRam(int& a, int& b) const override;
    void SchreibEeprom(char*& pos) const override;

    r500EinVar& GetExt() { return m_Ext; }
    // Returned as the base type; the restricted choice still applies, since GetAuswahl is virtual.
    r500Wert& GetModus() { return m_Modus; }
    r500Wert& GetNorm() { return m_Norm; }
    r500Wert& GetAbsenk() { return m_Absenk; }
    r500Wert& GetVorh() { return m_Vorh; }
    r500Wert& GetHzReg() { return m_HzReg; }
    r500Wert& GetKurve() { return m_Kurve; }
    r500Wert& GetEinfl() { return m_Einfl; }
    r500Wert& GetUeber() { return m_Ueber; }
    r500Wert& GetP10() { return m_P10; }
    r500Wert& GetM20() { return m_M20; }
    r500Wert& GetSteil() { return m_Steil; }
    r500Wert& GetVLMax() { return m_VLMax; }
    r500Wert& GetVLMin() { return m_VLMin; }
    r500Wert& GetMwVLR() { return m_MwVLR; }
    r500Wert& GetMwAb() { return m_MwAb; }
    r500Wert& GetRTAb() { return m_RTAb; }
    r500Wert& GetHyRTAb() { return m_HyRTAb; }
    r500Wert& GetVLSAb() { return m_VLSAb; }
    r500Wert& GetHyVLAb() { return m_HyVLAb; }
    r500Wert& GetATAb() { return m_ATAb; }
    r500Wert& GetSchwATAb() { return m_SchwATAb; }
    r500Wert& GetHyATAb() { return m_HyATAb; }
    r500Wert& GetAbsAb() { return m_AbsAb; }
    r500Wert& GetSchwAbAb() { return m_SchwAbAb; }
    r500Wert& GetHyAbAb() { return m_HyAbAb; }
    r500Wert& GetVLMaxAb() { return m_VLMaxAb; }
    r500Wert& GetMiPos() { return m_MiPos; }
    r500Wert& GetIE() { return m_IE; }
    r500Wert& GetPUFE() { return m_PUFE; }
    r500Wert& GetRTFrost() { return m_RTFrost; }
    r500Wert& GetATFrost() { return m_ATFrost; }
    r500AusVar& GetHKP() { return m_HKP; }
    r500AusVar& GetMisch() { return m_Misch; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void PruefeBeimLesen(DatEeprom& ctx, const char* start, int nr) override;
    void NachLesen(DatEeprom& ctx, const char* start) override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    // The lists have to name this object's own members, so a copied block needs its own lists too.
    void BaueGlieder();

    r500EinVar m_FgP;
    r500EinVar m_FgM;
    r500EinVar m_RT;
    r500EinVar m_VL;
    r500EinVar m_AT;
    r500EinVar m_Ext;
    r500ZeitProg m_ZeitProg;
    r500WertHzBetrieb m_Modus;
    r500Wert m_Norm;
    r500Wert m_Absenk;
    r500Wert m_Vorh;
    r500WertHzRegelung m_HzReg;
    r500WertHzKurve m_Kurve;
    r500Wert m_Einfl;
    r500Wert m_Ueber;
    // P10 and M20 belong to curve type 0, "Temp.", and Steil to type 1, "Steilheit". All three are
    // held side by side, so choosing one type need not discard the values of the other.
    r500Wert m_P10;
    r500Wert m_M20;
    r500Wert m_Steil;
    r500Wert m_VLMax;
    r500Wert m_VLMin;
    r500Wert m_MwVLR;
    r500Wert m_MwAb;
    // The shutdown conditions start here, each a yes/no value followed by its numbers: one for
    // RTAb and VLSAb, two for ATAb and AbsAb, none for VLMaxAb.
    r500WertNeinJa m_RTAb;
    r500Wert m_HyRTAb;
    r500WertNeinJa m_VLSAb;
    r500Wert m_HyVLAb;
    r500WertNeinJa m_ATAb;
    r500Wert m_SchwATAb;
    r500Wert m_HyATAb;
    r500WertNeinJa m_AbsAb;
    r500Wert m_SchwAbAb;
    r500Wert m_HyAbAb;
    r500WertNeinJa m_VLMaxAb;
    r500WertHzMisch m_MiPos;
    // Set only by reading an image; never written or stored.
    r500WertNeinJa m_IE;
    // Kept as stored: no control and no documentation.
    r500Wert m_PUFE;
    r500Wert m_RTFrost;
    r500Wert m_ATFrost;
    // Values only: no outputs, no bytes, no element.
    r500AusVar m_VLST;
    r500AusVar m_HKP;
    r500AusVar m_Misch;
    r500AusVar m_ERST;
    r500AusVar m_Wart;
    r500AusVar m_Frost;
    r500FunkGlieder m_Glieder;
};

class r500DlgHeizkreis : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgHeizkreis);

public:
    static constexpr int IdRegelung = 11131;
    // A radio row numbers its buttons from its first id on. The control mode has two choices and
    // takes 11131 and 11132, so the curve type starts at 11133; a third control mode would need
    // this id moved.
    static constexpr int IdKurve = 11133;
    static constexpr int IdP10 = 11151;
    static constexpr int IdM20 = 11152;

    r500DlgHeizkreis() = default;
    explicit r500DlgHeizkreis(wxWindow* parent);
    void CreateControls() override;
    bool Fuellen(r500FunkRahmen& funk) override;

    // The rule between control mode and curve type: the curve type counts
    // only with the outside temperature; it enables either the two curve
    // points or the slope.
    void SetRegelungKurve(bool regelung, bool kurve);
    // Whether the curve type counts depends on both radio rows, so a click in either one has to be
    // judged with the current position of the other.
    void OnRadioButton(wxCommandEvent& event);
    void OnCurvePointChanged(wxCommandEvent& event);

    r500WertRadioBox* GetRegelungBox() const { return m_Regelung; }
    r500WertRadioBox* GetKurveBox() const { return m_Kurve; }
    r500WertJitBox* GetP10Zeile() const { return m_P10; }
    r500WertJitBox* GetM20Zeile() const { return m_M20; }
    r500WertJitBox* GetSteilZeile() const { return m_Steil; }
    bool GetRegelung() const { return m_RegelungAn; }
    bool GetEffKurve() const { return m_EffKurve; }

private:
    r500WertRadioBox* m_Regelung = nullptr;
    r500WertRadioBox* m_Kurve = nullptr;
    r500WertJitBox* m_P10 = nullptr;
    r500WertJitBox* m_M20 = nullptr;
    r500WertJitBox* m_Steil = nullptr;
    r500AusMischBox* m_MischBox = nullptr;
    // These start values agree with the defaults of the block's values: control mode 1,
    // "Außentemp.", and curve type 0, "Temp.". Changing a default there calls for the same change
    // here.
    bool m_RegelungAn = true;
    bool m_EffKurve = false;
};
