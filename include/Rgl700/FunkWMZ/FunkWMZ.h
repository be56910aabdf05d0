// The heat meter block (type 12): the heat from the flow and return
// temperatures and the flow rate, with an optional heat capacity, a
// counter reset and a price per unit, giving the power, the corrected
// return temperature, the difference and the readings and amounts per
// day, week, month, year and in total. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/FunkVariablen.h"
#include "Rgl700/functions/FunkZaehlerstand.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

class r700FunkWMZ : public r700FunkBlock<r700FunkWMZ, r700FunkSatz<12, 161, 30, 12>, r700FunkVariablen<7, 21>>
{
    R700_FUNK_BLOCK(r700FunkWMZ);

    enum Eingang : int32_t { VL = 1, RL = 2, Fluss = 3, Reset = 4, Waermekap = 5, Preis = 6 };

    // "Zähler rücksetzen".
    r700SimButtonListe GetSimButtons() const override;

    Wert& GetFrost() { return m_Frost; }
    WertNeinJa& GetRzSp() { return m_RzSp; }
    r700Zaehlerstand& GetZs() { return m_Zs; }
    const r700Zaehlerstand& GetZs() const { return m_Zs; }

private:
    // Inputs 1 to 6.
    Wert m_Frost{"Frost", 0, Einheit(8), {0, 1000}, U16};
    WertNeinJa m_RzSp{"RzSp", 0, U8};
    r700Zaehlerstand m_Zs{Einheit(11), INT32_MIN};
};

// The heat meter's dialog: the antifreeze share, flow and price (each
// "E.V." while its input has a source when the dialog opens), the return
// lock, and the readings with their date.
class r700DlgWMZ : public r700DlgFunkTabelle<r700FunkWMZ, 14>
{
    R700_FUNK_DLG(r700DlgWMZ);

    void UpdatePropStates() override;

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;

    r700ZaehlerstandZeilen m_Stand;
};
