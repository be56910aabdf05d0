// The legionella protection block (type 36): heats the hot water up for a
// thermal decontamination after an interval and holds the set temperature
// for a hold time, with the generator output it asks for and the switching
// differences around the set temperature; a decontamination input and the
// simulation's button start one at once. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

class r700FunkLegionellen : public r700FunkBlock<r700FunkLegionellen, r700FunkSatz<36, 72, 8, 18>>
{
    R700_FUNK_BLOCK(r700FunkLegionellen);

    // Images from this data-format version on hold 4 reserved bytes before
    // the switched outputs.
    static constexpr int32_t VersionReserve = 2;

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    r700SimButtonListe GetSimButtons() const override;
    void SchreibEeprom(char*& pos) const override;

    r700EinVar& GetWWTemp() { return m_WWTemp; }
    r700EinVar& GetSollt() { return m_Sollt; }
    const r700EinVar& GetSollt() const { return m_Sollt; }
    r700EinVar& GetDekont() { return m_Dekont; }
    Wert& GetInt() { return m_Int; }
    Wert& GetHaltz() { return m_Haltz; }
    Wert& GetErzLei() { return m_ErzLei; }
    Wert& GetDfE() { return m_DfE; }
    Wert& GetDfA() { return m_DfA; }
    r700AusVar& GetADekot() { return m_ADekot; }
    r700AusVar& GetAErzLei() { return m_AErzLei; }

private:
    r700EinVar m_WWTemp;
    r700EinVar m_Sollt;
    r700EinVar m_Dekont;
    Wert m_Int;
    Wert m_Haltz;
    Wert m_ErzLei;
    Wert m_DfE;
    Wert m_DfA;
    r700AusVar m_ADekot;
    r700AusVar m_AErzLei;
    r700AusVar m_HzZ;
    r700AusVar m_eSoll;
};

// The legionella protection's dialog: the set temperature while its input
// has no source, the times, the generator output and the switching
// differences kept in order.
class r700DlgLegionellen : public r700DlgFunkBlock<r700DlgLegionellen, r700FunkLegionellen>
{
    R700_FUNK_DLG(r700DlgLegionellen);

    void UpdatePropStates() override;

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
};
