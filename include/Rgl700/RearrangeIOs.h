// Renumbering a current-generation controller's inputs, outputs, fixed
// values and bus channels: the row model that shows, per element kind, which
// element each number now carries and which moves the hardware allows, and
// the undoable command that applies a finished order to the controller, its
// drawing's elements and its data logging. The paste of inputs and outputs
// builds on both.
#pragma once

#include "Rgl700/values/DataWert.h"

#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <array>
#include <concepts>
#include <cstdint>
#include <vector>

#include <wx/colour.h>
#include <wx/string.h>

class ReglerQ9;
class ReglerQ9Access;
class r700Ausgang;
class r700CANAusgang;
class r700CANEingang;
class r700Eingang;
class r700Fixwert;
class r700KnxAusgang;
class r700KnxEingang;
class r700MBusEingang;
class r700ModbusAusgang;
class r700ModbusEingang;
class r700NWEinAus;
class r700SXAusgang;
class r700SXEingang;
class d2aCanvasObject;

// The 16 element kinds of rearranging and pasting; every per-kind table is
// indexed by them.
R700_WERT_ENUM(r700CPTyp, 16);

namespace r700cp
{
enum Art : int {
    Eingang = 0,
    Ausgang = 1,
    AusPaar = 2,
    Fixwert = 3,
    CANEinAnalog = 4,
    CANEinDigital = 5,
    CANAusAnalog = 6,
    CANAusDigital = 7,
    SXEin = 8,
    SXAus = 9,
    MBusEin = 10,
    ModbusEin = 11,
    ModbusAus = 12,
    KnxEin = 13,
    KnxAus = 14,
    BenDefBez = 15,
    Anz = 16
};

// A per-kind renumbering map: map[k][r] is the 0-based index of the element
// that number r + 1 of kind k receives; -1 where nothing is given.
using Map = std::array<std::vector<int>, Anz>;

// The translated label of a kind.
wxString TypText(int kind);
// The kind of an element of a program drawing (CAN elements by their
// signal kind), -1 for an object of none.
int ElementArt(const d2aCanvasObject* object);

// The settings and designation of src into ziel, which keeps its number,
// name, hardware capabilities and owners: the place stays, what it carries
// moves.
void Uebernehmen(r700Eingang& ziel, const r700Eingang& src);
void Uebernehmen(r700Ausgang& ziel, const r700Ausgang& src);
void Uebernehmen(r700Fixwert& ziel, const r700Fixwert& src);
// A bus channel (CAN, SX-Bus, M-Bus, Modbus, KNX) keeps its number, its
// name, its controller and, where it has one, the bus that owns it.
template <class K>
requires std::derived_from<K, r700NWEinAus>
void Uebernehmen(K& ziel, const K& src)
{
    const int32_t nr = ziel.m_Nr;
    const wxString name = ziel.m_Name;
    ReglerQ9Access* regler = ziel.GetRegler();
    if constexpr (requires { ziel.GetOwner(); }) {
        auto* owner = ziel.GetOwner();
        ziel.Assign(src);
        ziel.SetOwner(owner);
    } else {
        ziel.Assign(src);
    }
    ziel.m_Nr = nr;
    ziel.m_Name = name;
    ziel.SetRegler(regler);
}
} // namespace r700cp

// The element vectors one renumbering works on; a bus the controller lacks
// is null.
struct r700CPVektoren {
    std::vector<r700Eingang>* eingaenge = nullptr;
    std::vector<r700Ausgang>* ausgaenge = nullptr;
    std::vector<r700Fixwert>* fixwerte = nullptr;
    std::vector<r700CANEingang>* canEinAnalog = nullptr;
    std::vector<r700CANEingang>* canEinDigital = nullptr;
    std::vector<r700CANAusgang>* canAusAnalog = nullptr;
    std::vector<r700CANAusgang>* canAusDigital = nullptr;
    std::vector<r700SXEingang>* sxEin = nullptr;
    std::vector<r700SXAusgang>* sxAus = nullptr;
    std::vector<r700MBusEingang>* mbusEin = nullptr;
    std::vector<r700ModbusEingang>* modbusEin = nullptr;
    std::vector<r700ModbusAusgang>* modbusAus = nullptr;
    std::vector<r700KnxEingang>* knxEin = nullptr;
    std::vector<r700KnxAusgang>* knxAus = nullptr;

    // The controller's own vectors.
    static r700CPVektoren Von(ReglerQ9& regler);

    // Calls f(vector) with the vector of an applied kind (0, 1, 3-14) when
    // it is given.
    template <class F> void MitArt(int kind, F&& f) const
    {
        const auto mit = [&f](auto* vec) {
            if (vec)
                f(vec);
        };
        switch (kind) {
        case r700cp::Eingang:
            return mit(eingaenge);
        case r700cp::Ausgang:
            return mit(ausgaenge);
        case r700cp::Fixwert:
            return mit(fixwerte);
        case r700cp::CANEinAnalog:
            return mit(canEinAnalog);
        case r700cp::CANEinDigital:
            return mit(canEinDigital);
        case r700cp::CANAusAnalog:
            return mit(canAusAnalog);
        case r700cp::CANAusDigital:
            return mit(canAusDigital);
        case r700cp::SXEin:
            return mit(sxEin);
        case r700cp::SXAus:
            return mit(sxAus);
        case r700cp::MBusEin:
            return mit(mbusEin);
        case r700cp::ModbusEin:
            return mit(modbusEin);
        case r700cp::ModbusAus:
            return mit(modbusAus);
        case r700cp::KnxEin:
            return mit(knxEin);
        case r700cp::KnxAus:
            return mit(knxAus);
        default:
            return;
        }
    }
    // The same for every applied kind in kind order, f(kind, vector).
    template <class F> void FuerAlle(F&& f) const
    {
        for (int k = 0; k < r700cp::BenDefBez; ++k)
            MitArt(k, [&f, k](auto* vec) { f(k, vec); });
    }
};

class r700RearrangeIOs
{
public:
    r700RearrangeIOs();
    virtual ~r700RearrangeIOs();

    virtual void Init(ReglerQ9* regler);
    // Recomputes rows that depend on another kind; whether it did.
    virtual bool UpdateTyp(int kind);
    // Black for a row whose element is connected to a block, else green.
    virtual const wxColour* GetZeiFarbe(int kind, int row) const;
    virtual bool CanZeiVerschieben(int kind, int from, int to) const;
    virtual bool IsPaarAusgInZei(int kind, int row) const;
    virtual bool IsSingleAusgInZei(int row) const;
    virtual bool IsEingMessFix(int row) const;
    // Inputs, outputs and pairs exchange the two rows; other kinds shift
    // the rows between.
    virtual void ZeiVerschieben(int kind, int from, int to);
    virtual void TauscheZeilen(int kind, int a, int b);

    ReglerQ9* GetRegler() const { return m_regler; }
    int GetAnz(int kind) const;
    // May the element now in row from take the number of row to.
    bool CanZuweisenZei(int kind, int from, int to) const;
    // Mode 0: pair place to its first output number; mode 2: output number
    // to the pair place that opens there; -1 for none.
    int MischNrUmrechnen(int x, int mode) const;
    wxString GetZeiBez(int kind, int row) const;
    const wxString& GetNrText(int kind, int row) const;
    int GetOrdnung(int kind, int row) const;
    bool IsBelegt(int kind, int element) const;
    bool IsVerbunden(int kind, int element) const;
    void GetNeueOrdnung(r700cp::Map& map) const;

    // Number n of each given vector takes over the settings of the element
    // that had number map[k][n - 1] + 1; numbers and hardware capabilities
    // stay with their places. Kinds 2 and 15 are not applied.
    static void Umordnen(const r700CPVektoren& vektoren, const r700cp::Map& map);
    // Whether map is a permutation of the numbers of every applied kind of
    // vektoren (kinds with an empty map are left as they are).
    static bool IsVollstaendig(const r700CPVektoren& vektoren, const r700cp::Map& map);

    static const wxColour& Gruen();
    // The decimal text of a row number.
    static wxString NrText(int n);

protected:
    // A row index inside the kind's vectors.
    bool IstZeile(int kind, int row) const;
    // Output kind of output number n (0 for none).
    int AusgTyp(int n) const;
    bool AusgIstPaarTeil(int n) const;
    // Whether output n can open a pair.
    bool KannPaar(int n) const;
    void FuellePaare(const std::vector<wxString>& bez, const std::vector<bool>& belegt,
                     const std::vector<bool>& verbunden);
    static int LeitendeZahl(const wxString& text);

    ReglerQ9* m_regler = nullptr;
    std::array<int, r700cp::Anz> m_anz{};
    std::array<std::vector<wxString>, r700cp::Anz> m_nrText;
    std::array<std::vector<wxString>, r700cp::Anz> m_bezText;
    std::array<std::vector<bool>, r700cp::Anz> m_belegt;
    std::array<std::vector<bool>, r700cp::Anz> m_verbunden;
    std::array<std::vector<int>, r700cp::Anz> m_ordnung;
};

// Gives the controller's elements new numbers by a map; executing it again
// reverses it.
class d2aCommand_r700RearrangeIOs : public d2aCommand
{
public:
    static const d2aCommandId& CommandId();

    d2aCommand_r700RearrangeIOs(ReglerQ9* regler, const r700cp::Map& map,
                                const d2aCommandId& id = CommandId());
    ~d2aCommand_r700RearrangeIOs() override;

    // Refused (false, nothing changed) for a map that is no permutation of
    // an applied kind's numbers.
    bool Do() override;
    bool Undo() override;

    const r700cp::Map& GetMap() const { return m_map; }
    ReglerQ9* GetRegler() const { return m_regler.Get(); }

protected:
    // Renumbers the elements of the controller's drawing by the stored map.
    void NummeriereElemente();

    d2aSmrtPtr<ReglerQ9> m_regler;
    r700cp::Map m_map;
    // Off when a derived command puts every row the map moves in place
    // itself: then only the elements are renumbered.
    bool m_vektorenUmordnen = true;
};
