// The start/stop block (type 30): three digital commands, "Umschalten",
// "Einschalten" and "Ausschalten", give a result and its inverse. No
// parameters; in simulation one toggle button. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

class r700FunkStartStop : public r700FunkBlock<r700FunkStartStop, r700FunkSatz<30, 56>>
{
    R700_FUNK_BLOCK(r700FunkStartStop);

    // Images before this data-format version hold neither "Ein" nor "Aus".
    static constexpr int32_t VersionEinAus = 6;

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    r700SimButtonListe GetSimButtons() const override;

    r700EinVar& GetEin() { return m_Ein; }
    r700EinVar& GetAus() { return m_Aus; }

private:
    r700EinVar m_EV;
    r700EinVar m_Ein;
    r700EinVar m_Aus;
    r700AusVar m_Erg;
    r700AusVar m_Inv;
};

// The start/stop block's dialog: its variable groups, no parameter rows.
class r700DlgStartStop : public r700DlgFunkBlock<r700DlgStartStop, r700FunkStartStop>
{
    R700_FUNK_DLG(r700DlgStartStop);

private:
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
};
