// The room sensor with display RMF-K9 (device type 9): it measures room
// temperature, humidity, dew point, air pressure, CO2 and an external
// temperature; the program sends it an outside temperature, an output
// state, display values and a traffic-light input, which its display shows
// through a colour scale. Its parameters set the display, the room
// temperature's source, two sensor corrections, the scale and up to six
// participating blocks, circuits paired with their time switches. With the
// scale's rows and its dialog.
#pragma once

#include "Rgl700/devices/VexaGeRahmen.h"

#include <array>
#include <memory>

class WertAnzahlProperty;
class r700BetModulPropGroup;

// Where the room temperature comes from, and a colour of the scale.
R700_WERT_ENUM(r700RmfK9RaumTQ, 2);
R700_WERT_ENUM(r700RmfK9AmpelFarbe, 7);

// The traffic-light colour scale: the input's quantity, 2 to 6 colours and
// the strictly increasing thresholds between them (the first colour below
// threshold A, the last above the last threshold in use). All six colours
// and five thresholds are kept, in use or not.
class r700RmfK9Ampel
{
public:
    static constexpr int AnzFarbMax = 6;
    static constexpr int EepromSize = 2 + AnzFarbMax + 4 * (AnzFarbMax - 1);

    r700RmfK9Ampel();

    // Each followed by the thresholds' ranges and the upward order.
    void SetFktGr(int32_t fktGr);
    void SetAnzFarben(int32_t anz);
    // Unit and range of each threshold from the quantity: those in use
    // leave room for the ones above and below them; values clamped.
    void UpdateSwRanges();
    // The order restored around threshold c, which keeps its value.
    void KeepSwOrder(int c);

    // Letter index of "ABCDEFGHIJ" (translated), "?" past it.
    static wxString GetLetter(int index);
    // The label of colour band i for the number of colours in use.
    wxString GetFarbeLabel(int i) const;
    static wxString GetSwLabel(int i);

    // The 28-byte record; read thresholds out of order are reported.
    void SchreibEeprom(char*& pos) const;
    void LiesEeprom(DatEeprom& ctx, const char*& pos);
    // The element "ampel" with the colours and thresholds in use.
    void Save(d2aIOHandlerXMLWrite& writer) const;
    void Load(d2aIOHandlerXMLPull& reader);
    void ZuText(DokuTextFile& doc) const;

    r700WertFktGr& GetFktGr() { return m_FktGr; }
    const r700WertFktGr& GetFktGr() const { return m_FktGr; }
    Wert& GetAnzFa() { return m_AnzFa; }
    const Wert& GetAnzFa() const { return m_AnzFa; }
    int32_t GetAnz() const { return m_AnzFa.GetWert(); }
    r700RmfK9AmpelFarbe& GetFarbe(int i) { return m_Fa[size_t(i)]; }
    const r700RmfK9AmpelFarbe& GetFarbe(int i) const { return m_Fa[size_t(i)]; }
    Wert& GetSw(int i) { return m_Sw[size_t(i)]; }
    const Wert& GetSw(int i) const { return m_Sw[size_t(i)]; }

private:
    // Each threshold above the one below it, from below.
    void Aufwaerts();

    r700WertFktGr m_FktGr{L"FktGr", 0, U8};
    Wert m_AnzFa{L"AnzFa", 2, Einheit::dimlos, {2, AnzFarbMax}, U8};
    std::array<r700RmfK9AmpelFarbe, AnzFarbMax> m_Fa;
    std::array<Wert, AnzFarbMax - 1> m_Sw;
};

// The scale's rows in the device dialog: the category "Ampel", the
// quantity, the number of colours, and colour and threshold rows in turn;
// the dependent changes are worked out on a copy and reach the device only
// through the rows on OK.
class r700RmfK9AmpelPropGroup
{
public:
    r700RmfK9AmpelPropGroup() = default;

    void AppendToGrid(wxPropertyGridInterface& grid);
    bool Set(const r700RmfK9Ampel& ampel);
    // The rows straight into a scale (the thresholds with their ranges).
    bool Get(r700RmfK9Ampel& ampel) const;
    void Hide(bool hidden);
    bool IsHidden() const { return m_Hidden; }
    bool GetSw(r700RmfK9Ampel& ampel) const;
    bool SetSw(const r700RmfK9Ampel& ampel);
    void UpdateRows();
    // A change of one of the group's rows: its dependent changes; false for
    // a row of another group.
    bool OnChanged(wxPGProperty* row);

    wxPGProperty* GetHead() const { return m_PropHead; }
    WertEnumProperty* GetFktGrRow() const { return m_FktGr; }
    WertAnzahlProperty* GetAnzRow() const { return m_AnzFa; }
    WertEnumProperty* GetFarbeRow(int i) const { return m_Fa[size_t(i)]; }
    WertProperty* GetSwRow(int i) const { return m_Sw[size_t(i)]; }

private:
    bool Angehaengt() const;

    bool m_Hidden = false;
    wxPropertyGridInterface* m_Grid = nullptr;
    wxPGProperty* m_PropHead = nullptr;
    WertEnumProperty* m_FktGr = nullptr;
    WertAnzahlProperty* m_AnzFa = nullptr;
    std::array<WertEnumProperty*, r700RmfK9Ampel::AnzFarbMax> m_Fa{};
    std::array<WertProperty*, r700RmfK9Ampel::AnzFarbMax - 1> m_Sw{};
    r700RmfK9Ampel m_Kopie;
};

class r700DlgVexaGeRmfK9;

class r700VexaGeRmfK9
    : public r700VexaGeRahmen::Modell<r700VexaGeRmfK9, r700DlgVexaGeRmfK9,
                                      r700VexaGeRahmen::Variablen<r700VexaGeRmfK9, r700VexaGeMitBetFunk>>
{
    wxDECLARE_DYNAMIC_CLASS(r700VexaGeRmfK9);
    friend r700VexaGeRahmen::Variablen<r700VexaGeRmfK9, r700VexaGeMitBetFunk>;

public:
    static constexpr int32_t Typ = r700VexaGeTyp::RmfK9;
    static constexpr int RecordSize = 223;
    static constexpr int AnzEV = 6;
    static constexpr int AnzAV = 8;
    static constexpr int AnzBetFunk = 6;
    static constexpr int DlgHoehe = 380;
    // The data-format versions that brought the display switches, the
    // scale and two inputs, and the corrections.
    static constexpr int32_t VersionAnzeige = 19;
    static constexpr int32_t VersionKorr = 21;
    enum Eingang : int32_t { AT = 0, Ag = 1, Azw1 = 2, Azw2 = 3, AzwH = 4, AmpE = 5 };

    R700_VEXA_MODELL(r700VexaGeRmfK9);

    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;
    void AssignGeraet(const r700VexaGeraet& src) override;
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;

    Wert& GetHell() { return m_Hell; }
    Wert& GetDiTo() { return m_DiTo; }
    WertNeinJa& GetDiAo() { return m_DiAo; }
    Wert& GetAoHe() { return m_AoHe; }
    WertNeinJa& GetPsWu() { return m_PsWu; }
    WertNeinJa& GetMeSp() { return m_MeSp; }
    r700RmfK9RaumTQ& GetAwRT() { return m_AwRT; }
    WertNeinJa& GetDiRT() { return m_DiRT; }
    WertNeinJa& GetDiRF() { return m_DiRF; }
    WertNeinJa& GetDiLu() { return m_DiLu; }
    WertNeinJa& GetDiCO2() { return m_DiCO2; }
    WertNeinJa& GetDiAg() { return m_DiAg; }
    Wert& GetKorrTInt() { return m_KorrTInt; }
    Wert& GetKorrTExt() { return m_KorrTExt; }
    r700RmfK9Ampel& GetAmpel() { return m_Ampel; }
    const r700RmfK9Ampel& GetAmpel() const { return m_Ampel; }

private:
    // Entry i of an image: an id of no block of the controller, or of one
    // that may not stand at i, is reported and the entry kept.
    void LiesBetFunk(DatEeprom& ctx, int32_t i, const char*& pos);
    // The designation of the block entry i names; "- - - - - - -" for an
    // empty entry or a block the controller does not have.
    wxString BetFunkText(int32_t i) const;

    std::array<r700EinVarVexaGe, AnzEV> m_EV;
    Wert m_Hell{L"Hell", 500, Einheit(8), {200, 1000}, U16};
    Wert m_DiTo{L"DiTo", 30, Einheit(4), {15, 1800}, U16};
    WertNeinJa m_DiAo{L"DiAo", 0, U8};
    Wert m_AoHe{L"AoHe", 30, Einheit(8), {1, 200}, U16};
    WertNeinJa m_PsWu{L"PsWu", 0, U8};
    WertNeinJa m_MeSp{L"MeSp", 0, U8};
    r700RmfK9RaumTQ m_AwRT{L"AwRT", 0, U8};
    WertNeinJa m_DiRT{L"DiRT", 1, U8};
    WertNeinJa m_DiRF{L"DiRF", 1, U8};
    WertNeinJa m_DiLu{L"DiLu", 1, U8};
    WertNeinJa m_DiCO2{L"DiCO2", 1, U8};
    WertNeinJa m_DiAg{L"DiAg", 1, U8};
    Wert m_KorrTInt{L"KorrTInt", 0, Einheit(1), {-2000, 2000}, S16};
    Wert m_KorrTExt{L"KorrTExt", 0, Einheit(1), {-2000, 2000}, S16};
    r700RmfK9Ampel m_Ampel;
    // Outputs 1 to 7; output 0 is the timeout output.
    std::array<r700AusVarVexaGe, AnzAV - 1> m_AV;
};

// The room sensor's dialog: the display, the room temperature's source
// and what it shows, the corrections, the participating blocks (circuits
// at even entries, time switches at odd ones, as many selectors as the
// count) and the scale, shown only with a source on the traffic-light
// input.
// Rows counted: the rows of the parameter page up to the participants' category.
class r700DlgVexaGeRmfK9 : public r700VexaGeRahmen::Dialog<r700VexaGeRmfK9, 17>
{
    R700_FUNK_DLG(r700DlgVexaGeRmfK9);
    ~r700DlgVexaGeRmfK9() override;

    bool Fuellen(const r700VexaGeRmfK9& geraet);
    bool Lesen(r700VexaGeRmfK9& geraet);
    void UpdatePropStates() override;
    void OnBetAnzChanged() override;

    r700BetModulPropGroup& GetBetGroup() const { return *m_BetGrp; }
    r700RmfK9AmpelPropGroup& GetAmpelGroup() { return m_AmpelGrp; }

protected:
    void CreatePropGrid() override;

private:
    void OnPropertyChanged(wxPropertyGridEvent& event);

    std::unique_ptr<r700BetModulPropGroup> m_BetGrp;
    r700RmfK9AmpelPropGroup m_AmpelGrp;
};
