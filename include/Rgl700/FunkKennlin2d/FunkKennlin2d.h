// The two-dimensional characteristic block (type 44): maps one input to a
// result through a curve of up to 120 point pairs, the input values
// strictly rising. The input's function quantity ranges the input values,
// the output's the output values and the result while disabled. With its
// dialog.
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

class r700DlgKennlin2d;

class r700FunkKennlin2d : public r700FunkKennlinieT<r700FunkKennlin2d>
{
    wxDECLARE_DYNAMIC_CLASS(r700FunkKennlin2d);
    friend class r700FunkKennlinieT<r700FunkKennlin2d>;

public:
    using Dlg = r700DlgKennlin2d;
    static constexpr int Typ = 44;
    static constexpr int RecordSize = 1001;
    static constexpr int32_t AnzMax = 120;

    explicit r700FunkKennlin2d(bool pinsNow = false);
    r700FunkKennlin2d(const r700FunkKennlin2d& src, d2aCloneOptions options, d2aRefMap* refs = nullptr);
    ~r700FunkKennlin2d() override;

    // The input's quantity ranges the input values; the output's the
    // output values and the result while disabled.
    void SetFktGrX(const r700WertFktGr& fktGr);
    void SetFktGrY(const r700WertFktGr& fktGr);
    // Both arrays take the count "Anz".
    void SetzeAnzahl();

    void ZuText(DokuTextFile& doku) const override;

    r700FunkGlieder Glieder() const;

    r700EinVar& GetEFgA() { return m_EFgA; }
    r700EinVar& GetEVx() { return m_EVx; }
    r700WertFktGr& GetFktGrX() { return m_FktGrX; }
    r700WertFktGr& GetFktGrY() { return m_FktGrY; }
    Wert& GetAnz() { return m_Anzahl; }
    const Wert& GetAnz() const { return m_Anzahl; }
    r700KennlinieWertArray& GetWerteX() { return m_WerteX; }
    r700KennlinieWertArray& GetWerteY() { return m_WerteY; }
    const r700KennlinieWertArray& GetWerteX() const { return m_WerteX; }
    const r700KennlinieWertArray& GetWerteY() const { return m_WerteY; }
    r700AusVar& GetErg() { return m_Erg; }

private:
    static const r700FunkRahmen::EingangDef Eingaenge[2];
    static r700EinVar r700FunkKennlin2d::*const Variablen[3];
    static const Achse Achsen[2];
    static void (r700FunkKennlin2d::*const SetzeAnz)();

    r700EinVar m_EFgA;
    r700EinVar m_EVx;
    r700WertFktGr m_FktGrX{"FktGrX", 4, U8};
    r700WertFktGr m_FktGrY{"FktGrY", 4, U8};
    Wert m_Anzahl{"Anz", 10, Einheit(0), {2, AnzMax}, U16};
    r700KennlinieWertArray m_WerteX;
    r700KennlinieWertArray m_WerteY;
    r700AusVar m_Erg;
};

extern template class r700FunkKennlinieT<r700FunkKennlin2d>;

// The two-dimensional characteristic's dialog: both quantities, the result
// while disabled, the count and a row per point's input value with its
// output value beneath; rows beyond the count are hidden but kept. A
// working copy keeps units, ranges and the rising input values in step.
class r700DlgKennlin2d : public r700DlgFunkBlock<r700DlgKennlin2d, r700FunkKennlin2d>
{
    R700_FUNK_DLG(r700DlgKennlin2d);

    using Zeilen = r700PunktZeilen<r700FunkKennlin2d::AnzMax>;

    bool FunkToDlg(const r700FunkKennlin2d& funk);
    bool DlgToFunk(r700FunkKennlin2d& funk);
    void UpdatePropStates() override;

    WertEnumProperty* GetZeileFktGrX() const { return m_ZeileFktGrX; }
    WertEnumProperty* GetZeileFktGrY() const { return m_ZeileFktGrY; }
    WertProperty* GetZeileAnz() const { return m_ZeileAnz; }
    WertProperty* GetZeileEFgA() const { return m_ZeileEFgA; }
    WertProperty* GetZeileX(int32_t i) const { return m_ZeilenX[size_t(i)]; }
    WertProperty* GetZeileY(int32_t i) const { return m_ZeilenY[size_t(i)]; }

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;

    WertEnumProperty* m_ZeileFktGrX = nullptr;
    WertEnumProperty* m_ZeileFktGrY = nullptr;
    WertProperty* m_ZeileAnz = nullptr;
    WertProperty* m_ZeileEFgA = nullptr;
    Zeilen m_ZeilenX{};
    Zeilen m_ZeilenY{};
    d2aSmrtPtr<r700FunkKennlin2d> m_Kennlinie{new r700FunkKennlin2d};
};
