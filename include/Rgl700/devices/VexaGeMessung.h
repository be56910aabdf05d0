// The electrical measurement of the current sensor AMPX and of the socket
// SKT40: seven measured values (current, voltage, apparent, active and
// reactive power, power factor, phase shift) and the units of the current
// and of the three powers, which give those values at timeout their unit
// and range.
#pragma once

#include "Rgl700/devices/VexaGeRahmen.h"

#include <array>

class r700VexaGeMessung
{
public:
    static constexpr int AnzAV = 7;
    // The values' positions among the seven.
    enum Groesse : int32_t { I = 0, U = 1, S = 2, P = 3, Q = 4, CosPhi = 5, Phi = 6 };

    // The current's unit under stromKey; the values are the device's
    // output variables erste to erste + 6, those of the bits of gezeigt
    // (bit k value k) with their pins shown.
    r700VexaGeMessung(r700VexaGeraet* geraet, const char* stromKey, int32_t erste, unsigned gezeigt);
    r700VexaGeMessung(const r700VexaGeMessung& src, r700VexaGeraet* geraet);

    // Takes the quantity as the current's unit (value, key, storage, mask)
    // and gives the current's value at timeout its unit and range: 0 to
    // 100000 in mA, 0 to 10000 in A, any other quantity 0 to 0 (an internal
    // check). The value is clamped, not converted.
    void SetMessgrStrom(const r700WertFktGr& fktGr);
    // The same for the three powers, in W or kW, each -30000 to 30000.
    void SetMessgrLeist(const r700WertFktGr& fktGr);

    // A unit row of a dialog changed (named "WMessgrStrom" or
    // "WMessgrLeist"; any other does nothing): this measurement of a
    // scratch device takes the row and the groups of the values that
    // follow it (the first value's group is ersteGruppe), re-unites them
    // and fills those groups again.
    void UmEinheiten(r700DlgVexaGeraet& dlg, const wxString& zeile, int32_t ersteGruppe);
    // The dialog's two unit rows into the category appended last.
    template <class M> static void NeueZeilen(r700GeraetZeilenBau& bau)
    {
        bau.Wahl("Einheit Strom", "WMessgrStrom",
                 [](r700VexaGeraet& g) -> WertEnum& { return static_cast<M&>(g).GetMessung().GetMgI(); });
        bau.Wahl("Einheit Leistung", "WMessgrLeist",
                 [](r700VexaGeraet& g) -> WertEnum& { return static_cast<M&>(g).GetMessung().GetMgL(); });
    }

    // The two documentation lines of the units.
    void ZuText(DokuTextFile& doc) const;

    r700WertFktGr& GetMgI() { return m_MgI; }
    r700WertFktGr& GetMgL() { return m_MgL; }
    const r700WertFktGr& GetMgI() const { return m_MgI; }
    const r700WertFktGr& GetMgL() const { return m_MgL; }
    r700AusVarVexaGe& GetAusgang(int32_t groesse) { return m_AV[size_t(groesse)]; }
    const r700AusVarVexaGe& GetAusgang(int32_t groesse) const { return m_AV[size_t(groesse)]; }
    std::array<r700AusVarVexaGe, AnzAV>& GetAusgaenge() { return m_AV; }
    // The pins of the seven values, the first for variable erste.
    static void Pins(std::vector<r700FunkRahmen::PinText>& fop, int32_t erste);

private:
    r700WertFktGr m_MgI;
    r700WertFktGr m_MgL{L"MgL", 39, U8};
    std::array<r700AusVarVexaGe, AnzAV> m_AV;
};
