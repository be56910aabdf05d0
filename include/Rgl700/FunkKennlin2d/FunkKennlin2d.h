// The two-dimensional characteristic block (type 44): maps one input to a
// result through a curve of up to 120 point pairs, the input values
// strictly rising. The input's function quantity ranges the input values,
// the output's the output values and the result while disabled. With its
// dialog.
#pragma once

#include "Rgl700/FunkKennlinie/KennlinieWertArray.h"
#include "Rgl700/FunkKennlinie/KennlinieZeilen.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <derav2a/general/d2aSmrtPtr.h>

class r700FunkKennlin2d : public r700Funktion
{
    wxDECLARE_DYNAMIC_CLASS(r700FunkKennlin2d);

public:
    static constexpr int Typ = 44;
    static constexpr int RecordSize = 1001;
    static constexpr int32_t AnzMax = 120;

    explicit r700FunkKennlin2d(bool pinsNow = false);
    r700FunkKennlin2d(const r700FunkKennlin2d& src, d2aCloneOptions options, d2aRefMap* refs = nullptr);
    ~r700FunkKennlin2d() override;

    static void Registriere();

    // The input's quantity ranges the input values; the output's the
    // output values and the result while disabled.
    void SetFktGrX(const r700WertFktGr& fktGr);
    void SetFktGrY(const r700WertFktGr& fktGr);
    // Both arrays take the count "Anz".
    void SetzeAnzahl();

    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;
    void SetPins() override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    void AssignFunk(const r700Funktion& src) override;
    bool GetRam(int& a, int& b) const override;
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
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

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    r700EinVar m_EFgA;
    r700EinVar m_EVx;
    r700WertFktGr m_FktGrX{"FktGrX", 4, U8};
    r700WertFktGr m_FktGrY{"FktGrY", 4, U8};
    Wert m_Anzahl{"Anz", 10, Einheit(0), {2, AnzMax}, U16};
    r700KennlinieWertArray m_WerteX;
    r700KennlinieWertArray m_WerteY;
    r700AusVar m_Erg;
};

// The two-dimensional characteristic's dialog: both quantities, the result
// while disabled, the count and a row per point's input value with its
// output value beneath; rows beyond the count are hidden but kept. A
// working copy keeps units, ranges and the rising input values in step.
class r700DlgKennlin2d : public r700DlgFunktion
{
    wxDECLARE_DYNAMIC_CLASS(r700DlgKennlin2d);

public:
    using Zeilen = r700PunktZeilen<r700FunkKennlin2d::AnzMax>;

    // Only for creation by class name: no controls.
    r700DlgKennlin2d();
    explicit r700DlgKennlin2d(wxWindow* parent);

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
    void OnPropertyGridChanged(wxPropertyGridEvent& event);

    WertEnumProperty* m_ZeileFktGrX = nullptr;
    WertEnumProperty* m_ZeileFktGrY = nullptr;
    WertProperty* m_ZeileAnz = nullptr;
    WertProperty* m_ZeileEFgA = nullptr;
    Zeilen m_ZeilenX{};
    Zeilen m_ZeilenY{};
    r700FunkZeilen m_Zeilen;
    d2aSmrtPtr<r700FunkKennlin2d> m_Kennlinie{new r700FunkKennlin2d};

    wxDECLARE_EVENT_TABLE();
};
