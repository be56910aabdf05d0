// The PID control block (type 8): absolute-value, difference and event
// control, each with its mode, gives an actuating value between its
// maximum and minimum from the proportional, integral and differential
// parts, which like the limits are inputs with own values. A function
// quantity gives the set values and the event threshold's differences
// their units and ranges. The input pins stand in five groups under
// headings shown while a pin of their group is. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/FunkVariablen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// "Aus", "Normal", "Invers".
R700_WERT_ENUM(r700WertPIDModusReg, 3);
// "Ist > Schwelle", "Ist < Schwelle".
R700_WERT_ENUM(r700WertPIDEreignisBed, 2);

class r700FunkPID : public r700FunkBlock<r700FunkPID, r700FunkSatz<8, 196, 6, 26>, r700FunkVariablen<16, 6>>
{
    R700_FUNK_BLOCK(r700FunkPID);

    enum Eingang : int32_t {
        ATemp = 1,
        ASoll,
        DTPlus,
        DTMinus,
        DSoll,
        EAktT,
        ESchw,
        ERegT,
        ESoll,
        P,
        I,
        D,
        StMax,
        StMin,
        StStart
    };
    // Images from version 3 hold P, I and D as inputs and the output
    // "StGr0", from version 5 the start value, cycle time and reset.
    static constexpr int32_t VersionPID = 3;
    static constexpr int32_t VersionStart = 5;

    // Takes the quantity over: the set values and the threshold its unit and
    // range, the set difference and the threshold's differences its offset
    // unit and range; values are clamped, never rescaled.
    void SetFktGr(const r700WertFktGr& fktGr);
    // The heading rows shown while a pin of their group is.
    void UpdatePinHeadings();

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    void AssignFunk(const r700Funktion& src) override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_FktGr}; }

    r700WertFktGr& GetFktGr() { return m_FktGr; }
    Wert& GetZykl() { return m_Zykl; }
    WertNeinJa& GetIRst() { return m_IRst; }
    r700WertPIDModusReg& GetAMod() { return m_AMod; }
    r700WertPIDModusReg& GetDMod() { return m_DMod; }
    r700WertPIDModusReg& GetEMod() { return m_EMod; }
    r700WertPIDEreignisBed& GetEBed() { return m_EBed; }
    Wert& GetESchwDE() { return m_ESchwDE; }
    Wert& GetESchwDA() { return m_ESchwDA; }
    // The P, I and D of older files, read but never written.
    Wert& GetAlt(int32_t i) { return m_Alt[size_t(i)]; }

private:
    r700WertFktGr m_FktGr{"FktGr", 4, U8};
    Wert m_Zykl{"Zykl", 1, Einheit(57), {1, 100}, U16};
    WertNeinJa m_IRst{"IRst", 1, U8};
    r700WertPIDModusReg m_AMod{"AMod", 0, U8};
    r700WertPIDModusReg m_DMod{"DMod", 0, U8};
    r700WertPIDModusReg m_EMod{"EMod", 0, U8};
    r700WertPIDEreignisBed m_EBed{"EBed", 0, U8};
    Wert m_ESchwDE{"ESchwDE", 0, Einheit(7), {-2000, 2000}, S16};
    Wert m_ESchwDA{"ESchwDA", 0, Einheit(7), {-2000, 2000}, S16};
    std::array<Wert, 3> m_Alt{Wert("P", 100, Einheit(58), {0, 1000}, U16),
                              Wert("I", 0, Einheit(58), {0, 1000}, U16),
                              Wert("D", 0, Einheit(58), {0, 1000}, U16)};
};

// The PID block's dialog: quantity, cycle time and reset, then per kind of
// control its mode and set values ("E.V." while an input gives them), the
// event threshold's differences kept in order, the control parameters and
// the actuating value's limits; a quantity change re-ranges the set values
// at once.
class r700DlgPID : public r700DlgFunkTabelle<r700FunkPID, 24>
{
    R700_FUNK_DLG(r700DlgPID);

    // The dialog into funk, then its heading rows; false at the first row
    // that cannot be read.
    bool DlgToFunk(r700FunkPID& funk);
    void UpdatePropStates() override;

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
};
