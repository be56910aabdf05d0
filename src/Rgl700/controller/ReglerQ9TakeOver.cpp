// Copying elements out of a controller drawing: the transient controller
// that receives clones of the elements takes over, from the controller
// they came from, the records they show and the texts of the user-defined
// designations those records use. The records and the designation list
// belong to the controller, not to the element.
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/devices/DataVexaAusgang.h"
#include "Rgl700/devices/DataVexaEingang.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "ReglerQ9Kanaele.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/elements/ZocoModbus.h"
#include "Rgl700/elements/ZocoModul.h"
#include "Rgl700/elements/ZocoSystemwert.h"

#include <optional>
#include <vector>

namespace
{

using r700kanal::Bei;
using r700kanal::Feld;

// The kinds of records an element can show.
enum class Kanal {
    Eingang,
    Ausgang,
    Fixwert,
    CANEinAnalog,
    CANEinDigital,
    CANAusAnalog,
    CANAusDigital,
    SXEin,
    SXAus,
    MBusEin,
    ModbusEin,
    ModbusAus,
    KnxEin,
    KnxAus
};

// The CAN elements' signal kind picks the vector; "unbenutzt" none.
std::optional<Kanal> CANKanal(int32_t nwTyp, Kanal analog, Kanal digital)
{
    if (nwTyp == r700NWEinAus::Analog)
        return analog;
    if (nwTyp == r700NWEinAus::Digital)
        return digital;
    return std::nullopt;
}

// The record kind of a channel element by the first matching class, none
// for any other element. An output pair shows outputs.
std::optional<Kanal> KanalVon(const Zoco* element)
{
    if (wxDynamicCast(element, r700ZocoEingang))
        return Kanal::Eingang;
    if (wxDynamicCast(element, r700ZocoAusgang) || wxDynamicCast(element, r700ZocoAusPaar))
        return Kanal::Ausgang;
    if (wxDynamicCast(element, r700ZocoFixwert))
        return Kanal::Fixwert;
    if (const auto* can = wxDynamicCast(element, r700ZocoCANEingang))
        return CANKanal(can->GetNWTyp().GetWert(), Kanal::CANEinAnalog, Kanal::CANEinDigital);
    if (const auto* can = wxDynamicCast(element, r700ZocoCANAusgang))
        return CANKanal(can->GetNWTyp().GetWert(), Kanal::CANAusAnalog, Kanal::CANAusDigital);
    if (wxDynamicCast(element, r700ZocoSXEingang))
        return Kanal::SXEin;
    if (wxDynamicCast(element, r700ZocoSXAusgang))
        return Kanal::SXAus;
    if (wxDynamicCast(element, r700ZocoMBusEingang))
        return Kanal::MBusEin;
    if (wxDynamicCast(element, r700ZocoModbusEingang))
        return Kanal::ModbusEin;
    if (wxDynamicCast(element, r700ZocoModbusAusgang))
        return Kanal::ModbusAus;
    if (wxDynamicCast(element, r700ZocoKnxEingang))
        return Kanal::KnxEin;
    if (wxDynamicCast(element, r700ZocoKnxAusgang))
        return Kanal::KnxAus;
    return std::nullopt;
}

// Calls f with the channel vectors of the kind of both controllers (none
// where a controller lacks the area).
template <class F> void MitVektoren(ReglerQ9& a, const ReglerQ9& b, Kanal kanal, F&& f)
{
    switch (kanal) {
    case Kanal::Eingang:
        return f(a.GetEingaenge(), b.GetEingaenge());
    case Kanal::Ausgang:
        return f(a.GetAusgaenge(), b.GetAusgaenge());
    case Kanal::Fixwert:
        return f(a.GetFixwerte(), b.GetFixwerte());
    case Kanal::CANEinAnalog:
        return f(Feld(a.GetCANBus(), &r700CANBus::m_CanAnaEs), Feld(b.GetCANBus(), &r700CANBus::m_CanAnaEs));
    case Kanal::CANEinDigital:
        return f(Feld(a.GetCANBus(), &r700CANBus::m_CanDigEs), Feld(b.GetCANBus(), &r700CANBus::m_CanDigEs));
    case Kanal::CANAusAnalog:
        return f(Feld(a.GetCANBus(), &r700CANBus::m_CanAnaAs), Feld(b.GetCANBus(), &r700CANBus::m_CanAnaAs));
    case Kanal::CANAusDigital:
        return f(Feld(a.GetCANBus(), &r700CANBus::m_CanDigAs), Feld(b.GetCANBus(), &r700CANBus::m_CanDigAs));
    case Kanal::SXEin:
        return f(Feld(a.GetSXBus(), &r700SX::m_Eingaenge), Feld(b.GetSXBus(), &r700SX::m_Eingaenge));
    case Kanal::SXAus:
        return f(Feld(a.GetSXBus(), &r700SX::m_Ausgaenge), Feld(b.GetSXBus(), &r700SX::m_Ausgaenge));
    case Kanal::MBusEin:
        return f(Feld(a.GetMBus(), &r700MBus::m_MBEs), Feld(b.GetMBus(), &r700MBus::m_MBEs));
    case Kanal::ModbusEin:
        return f(Feld(a.GetModbus(), &r700Modbus::m_Eingaenge), Feld(b.GetModbus(), &r700Modbus::m_Eingaenge));
    case Kanal::ModbusAus:
        return f(Feld(a.GetModbus(), &r700Modbus::m_Ausgaenge), Feld(b.GetModbus(), &r700Modbus::m_Ausgaenge));
    case Kanal::KnxEin:
        return f(Feld(a.GetKnx(), &r700KnxBus::m_Eingaenge), Feld(b.GetKnx(), &r700KnxBus::m_Eingaenge));
    case Kanal::KnxAus:
        return f(Feld(a.GetKnx(), &r700KnxBus::m_Ausgaenge), Feld(b.GetKnx(), &r700KnxBus::m_Ausgaenge));
    }
}

// Record nr of src into record nr of ziel, which stays this controller's
// (and, on a Modbus, its bus's). A number past either list copies nothing.
template <class V, class W> void Kopiere(V* ziel, const W* src, int nr, ReglerQ9* regler)
{
    auto* rec = Bei(ziel, nr);
    const auto* von = Bei(src, nr);
    if (!rec || !von)
        return;
    if constexpr (requires { rec->GetOwner(); }) {
        auto* owner = rec->GetOwner();
        rec->Assign(*von);
        rec->SetOwner(owner);
    } else {
        rec->Assign(*von);
    }
    rec->SetRegler(regler);
}

// The user-defined designation entry of record nr, -1 for none.
int BezListIdx(ReglerQ9& regler, Kanal kanal, int nr)
{
    int idx = -1;
    MitVektoren(regler, regler, kanal, [&](auto* v, const auto*) {
        if (const auto* rec = Bei(v, nr))
            idx = rec->GetBezListIdx();
    });
    return idx;
}

// A module's own entry; a device's inputs' and then outputs' after it.
void ModulBezListIdx(const r700ZocoModul& modul, std::vector<int>& indizes)
{
    indizes.push_back(modul.GetBezListIdx());
    const auto* geraet = wxDynamicCast(&modul, r700VexaGeraet);
    if (!geraet)
        return;
    if (const std::vector<r700VexaEingang>* eingaenge = geraet->GetEingaenge())
        for (const r700VexaEingang& e : *eingaenge)
            indizes.push_back(e.GetBezListIdx());
    if (const std::vector<r700VexaAusgang>* ausgaenge = geraet->GetAusgaenge())
        for (const r700VexaAusgang& a : *ausgaenge)
            indizes.push_back(a.GetBezListIdx());
}

} // namespace

void ReglerQ9::TakeOverEinAus(Zoco* element, Regler* src)
{
    const auto* quelle = dynamic_cast<const ReglerQ9*>(src);
    const int nr = element ? element->GetNum() : 0;
    const std::optional<Kanal> kanal = KanalVon(element);
    if (!quelle || nr == 0 || !kanal)
        return;
    const auto kopiere = [&](Kanal k, int n) {
        MitVektoren(*this, *quelle, k, [&](auto* ziel, const auto* von) { Kopiere(ziel, von, n, this); });
    };
    kopiere(*kanal, nr);
    if (wxDynamicCast(element, r700ZocoAusPaar)) {
        kopiere(Kanal::Ausgang, nr + 1);
    } else if (wxDynamicCast(element, r700ZocoAusgang)) {
        // An output that now is the first of a pair brings its second.
        const r700Ausgang* ausgang = Bei(GetAusgaenge(), nr);
        if (ausgang && ausgang->GetTyp() == r700Ausgang::Ausgangspaar)
            kopiere(Kanal::Ausgang, nr + 1);
    }
}

void ReglerQ9::TakeOverBDB(Zoco* element, Regler* src)
{
    const auto* quelle = dynamic_cast<const ReglerQ9*>(src);
    wxCHECK_RET(quelle, "srcReglerQ9");
    const int nr = element ? element->GetNum() : 0;
    if (nr == 0 && wxDynamicCast(element, ZocoEinAus))
        return;
    std::vector<int> indizes;
    if (const std::optional<Kanal> kanal = KanalVon(element)) {
        indizes.push_back(BezListIdx(*this, *kanal, nr));
    } else if (const auto* modul = wxDynamicCast(element, r700ZocoModul)) {
        ModulBezListIdx(*modul, indizes);
    } else if (!wxDynamicCast(element, r700ZocoSystemwert) && !wxDynamicCast(element, r700ZocoCANEingang) &&
               !wxDynamicCast(element, r700ZocoCANAusgang)) {
        wxFAIL_MSG("Unknown zoco type, BDB cannot be taken over.");
        return;
    }
    r700BenDefBezListe* liste = GetBenDefBezListe();
    const r700BenDefBezListe* von = quelle->GetBenDefBezListe();
    if (!liste || !von)
        return;
    for (int idx : indizes)
        if (idx >= 0 && idx < liste->GetAnz() && idx < von->GetAnz())
            liste->SetText(idx, von->GetText(idx));
}
