// The three-dimensional characteristic block (type 27): maps the inputs X
// and Y to a result through up to 10 X points, up to 10 Y points and a Z
// value for every pair of them; with one Y point an ordinary curve. Each
// axis has its function quantity, which gives its input and its points
// their unit and range. With its dialog.
#pragma once

#include "Rgl700/FunkKennlinie/KennlinieRahmen.h"
#include "Rgl700/FunkKennlinie/KennlinieWertArray.h"
#include "Rgl700/FunkKennlinie/KennlinieZeilen.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <array>

class r700DlgKennlinie;

class r700FunkKennlinie : public r700FunkKennlinieT<r700FunkKennlinie>
{
    wxDECLARE_DYNAMIC_CLASS(r700FunkKennlinie);
    friend class r700FunkKennlinieT<r700FunkKennlinie>;

public:
    using Dlg = r700DlgKennlinie;
    static constexpr int Typ = 27;
    static constexpr int RecordSize = 533;
    static constexpr int32_t AnzMax = 10;

    explicit r700FunkKennlinie(bool pinsNow = false);
    r700FunkKennlinie(const r700FunkKennlinie& src, d2aCloneOptions options, d2aRefMap* refs = nullptr);
    ~r700FunkKennlinie() override;

    // Each takes the quantity over and gives its input's own value and its
    // points the quantity's unit and range: X the input X, Y the input Y,
    // Z the result while disabled and the Z grid.
    void SetFktGrX(const r700WertFktGr& fktGr);
    void SetFktGrY(const r700WertFktGr& fktGr);
    void SetFktGrZ(const r700WertFktGr& fktGr);
    // The arrays take the counts "AnzX" and "AnzY".
    void SetzeAnzahlen();

    void ZuText(DokuTextFile& doku) const override;

    r700FunkGlieder Glieder() const;

    r700EinVar& GetEFgA() { return m_EFgA; }
    r700EinVar& GetEVx() { return m_EVx; }
    r700EinVar& GetEVy() { return m_EVy; }
    r700WertFktGr& GetFktGrX() { return m_FktGrX; }
    r700WertFktGr& GetFktGrY() { return m_FktGrY; }
    r700WertFktGr& GetFktGrZ() { return m_FktGrZ; }
    Wert& GetAnzX() { return m_AnzahlX; }
    Wert& GetAnzY() { return m_AnzahlY; }
    const Wert& GetAnzX() const { return m_AnzahlX; }
    const Wert& GetAnzY() const { return m_AnzahlY; }
    r700KennlinieWertArray& GetWerteX() { return m_WerteX; }
    r700KennlinieWertArray& GetWerteY() { return m_WerteY; }
    r700KennlinieWertArray& GetWerteZ() { return m_WerteZ; }
    const r700KennlinieWertArray& GetWerteX() const { return m_WerteX; }
    const r700KennlinieWertArray& GetWerteY() const { return m_WerteY; }
    const r700KennlinieWertArray& GetWerteZ() const { return m_WerteZ; }
    r700AusVar& GetErg() { return m_Erg; }

private:
    static const r700FunkRahmen::EingangDef Eingaenge[3];
    static r700EinVar r700FunkKennlinie::*const Variablen[4];
    static const Achse Achsen[3];
    static void (r700FunkKennlinie::*const SetzeAnz)();

    r700EinVar m_EFgA;
    r700EinVar m_EVx;
    r700EinVar m_EVy;
    r700WertFktGr m_FktGrX{"FktGrX", 4, U8};
    r700WertFktGr m_FktGrY{"FktGrY", 4, U8};
    r700WertFktGr m_FktGrZ{"FktGrZ", 4, U8};
    Wert m_AnzahlX{"AnzX", AnzMax, Einheit(0), {2, AnzMax}, U8};
    Wert m_AnzahlY{"AnzY", 1, Einheit(0), {1, AnzMax}, U8};
    r700KennlinieWertArray m_WerteX;
    r700KennlinieWertArray m_WerteY;
    r700KennlinieWertArray m_WerteZ;
    r700AusVar m_Erg;
};

extern template class r700FunkKennlinieT<r700FunkKennlinie>;

// The three-dimensional characteristic's dialog: the three quantities, the
// own values, the counts with the X and Y points they show, and the Z
// value of every pair in use, numbered as the documentation numbers them.
// A working copy keeps units, ranges and the rising order of the points in
// step with the rows.
class r700DlgKennlinie : public r700DlgFunkBlock<r700DlgKennlinie, r700FunkKennlinie>
{
    R700_FUNK_DLG(r700DlgKennlinie);

    using Achse = r700PunktZeilen<r700FunkKennlinie::AnzMax>;

    // After SetFunktion: groups and rows from the block, the working copy,
    // then the states.
    bool FunkToDlg(const r700FunkKennlinie& funk);
    bool DlgToFunk(r700FunkKennlinie& funk);
    void UpdatePropStates() override;

    WertEnumProperty* GetZeileFktGrX() const { return m_ZeileFktGrX; }
    WertEnumProperty* GetZeileFktGrY() const { return m_ZeileFktGrY; }
    WertEnumProperty* GetZeileFktGrZ() const { return m_ZeileFktGrZ; }
    WertAnzahlProperty* GetZeileAnzX() const { return m_ZeileAnzX; }
    WertAnzahlProperty* GetZeileAnzY() const { return m_ZeileAnzY; }
    WertProperty* GetZeileEFgA() const { return m_ZeileEFgA; }
    WertProperty* GetZeileEVx() const { return m_ZeileEVx; }
    WertProperty* GetZeileEVy() const { return m_ZeileEVy; }
    WertProperty* GetZeileX(int32_t i) const { return m_ZeilenX[size_t(i)]; }
    WertProperty* GetZeileY(int32_t i) const { return m_ZeilenY[size_t(i)]; }
    // The coordinate row of pair [x][y] and its value row.
    wxPGProperty* GetZeileXY(int32_t x, int32_t y) const { return m_ZeilenXY[size_t(x)][size_t(y)]; }
    WertProperty* GetZeileZ(int32_t x, int32_t y) const { return m_ZeilenZ[size_t(x)][size_t(y)]; }

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    // Labels and visibility of the Z rows by the working copy's counts.
    void UpdateZZeilen();
    void SchreibZ(const r700KennlinieWertArray& werte);
    bool LiesZ(r700KennlinieWertArray& werte) const;

    WertEnumProperty* m_ZeileFktGrX = nullptr;
    WertEnumProperty* m_ZeileFktGrY = nullptr;
    WertEnumProperty* m_ZeileFktGrZ = nullptr;
    WertAnzahlProperty* m_ZeileAnzX = nullptr;
    WertAnzahlProperty* m_ZeileAnzY = nullptr;
    WertProperty* m_ZeileEFgA = nullptr;
    WertProperty* m_ZeileEVx = nullptr;
    WertProperty* m_ZeileEVy = nullptr;
    Achse m_ZeilenX{};
    Achse m_ZeilenY{};
    std::array<std::array<wxPGProperty*, r700FunkKennlinie::AnzMax>, r700FunkKennlinie::AnzMax> m_ZeilenXY{};
    std::array<Achse, r700FunkKennlinie::AnzMax> m_ZeilenZ{};
    d2aSmrtPtr<r700FunkKennlinie> m_Kennlinie{new r700FunkKennlinie};
};
