// Pasting into a controller of the current generation: the transient
// controller that holds the pasted elements prepares them for the target,
// and CAN outputs copied from one controller arrive in another as the CAN
// inputs that receive them.
#include "Rgl700/devices/BetModulList.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "ReglerQ9Kanaele.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <algorithm>

namespace
{

using r700kanal::Bei;
using r700kanal::Feld;

// Records 1..anz of a channel vector, fewer when the vector is shorter.
template <class T, class F> void FuerKanaele(std::vector<T>* kanaele, int anz, F&& f)
{
    if (!kanaele)
        return;
    const size_t ende = std::min(size_t(std::max(anz, 0)) + 1, kanaele->size());
    for (size_t nr = 1; nr < ende; ++nr)
        f((*kanaele)[nr]);
}

// Every channel record except the CAN outputs back to unused.
void LeereKanaele(ReglerQ9& r)
{
    if (r700CANBus* can = r.GetCANBus()) {
        FuerKanaele(&can->m_CanAnaEs, r.GetAnzCANEinAnalog(), [](r700CANEingang& e) { e.Reset(); });
        FuerKanaele(&can->m_CanDigEs, r.GetAnzCANEinDigital(), [](r700CANEingang& e) { e.Reset(); });
    }
    // An input that must measure keeps its type.
    FuerKanaele(r.GetEingaenge(), r.GetAnzEingaenge(), [](r700Eingang& e) {
        if (e.CanTyp(r700Eingang::TypUnbenutzt))
            e.SetTyp(r700Eingang::TypUnbenutzt);
    });
    FuerKanaele(r.GetAusgaenge(), r.GetAnzAusgaenge(), [](r700Ausgang& a) { a.SetTyp(r700Ausgang::TypUnbenutzt); });
    if (r700SX* sx = r.GetSXBus()) {
        FuerKanaele(&sx->m_Eingaenge, r.GetAnzSXEin(), [](r700SXEingang& e) { e.SetNWTyp(r700NWEinAus::Unbenutzt); });
        FuerKanaele(&sx->m_Ausgaenge, r.GetAnzSXAus(), [](r700SXAusgang& a) { a.GetEinVar().ClearQuelle(); });
    }
    FuerKanaele(r.GetFixwerte(), r.GetAnzFixwerte(), [](r700Fixwert& f) { f.m_Typ = r700Fixwert::TypUnbenutzt; });
    if (r700Modbus* modbus = r.GetModbus()) {
        FuerKanaele(&modbus->m_Eingaenge, r.GetAnzModbusEin(),
                    [](r700ModbusEingang& e) { e.SetTyp(r700NWEinAus::Unbenutzt); });
        FuerKanaele(&modbus->m_Ausgaenge, r.GetAnzModbusAus(),
                    [](r700ModbusAusgang& a) { a.GetEinVar().ClearQuelle(); });
    }
    if (r700MBus* mbus = r.GetMBus())
        FuerKanaele(&mbus->m_MBEs, r.GetAnzMBusEin(), [](r700MBusEingang& e) { e.SetNWTyp(r700NWEinAus::Unbenutzt); });
    if (r700KnxBus* knx = r.GetKnx()) {
        FuerKanaele(&knx->m_Eingaenge, r.GetAnzKnxEin(), [](r700KnxEingang& e) { e.SetNWTyp(r700NWEinAus::Unbenutzt); });
        FuerKanaele(&knx->m_Ausgaenge, r.GetAnzKnxAus(), [](r700KnxAusgang& a) { a.GetEinVar().ClearQuelle(); });
    }
}

// Rows of a column of placed CAN inputs, and the distances between rows
// and columns.
constexpr int ZeilenJeSpalte = 50;
constexpr double Zeilenabstand = 500;
constexpr double Spaltenabstand = 3700;

// Position i in columns of 50 rows.
void Platziere(d2aCanvasObject& element, size_t i)
{
    element.SetPosXY(double(i / ZeilenJeSpalte) * Spaltenabstand, double(i % ZeilenJeSpalte) * Zeilenabstand);
}

size_t StelleIn(const std::vector<int>& nummern, int nr)
{
    return size_t(std::lower_bound(nummern.begin(), nummern.end(), nr) - nummern.begin());
}

// The CAN input element that receives the CAN output of the element: its
// record takes the output's designation, this controller's node and the
// output's channel number, and the output loses its value source. Its
// number goes into the ascending numbers of its signal kind.
r700ZocoCANEingang* CANEingangFuer(ReglerQ9& regler, const r700ZocoCANAusgang& ausgang, std::vector<int>& nummern)
{
    const int nr = ausgang.GetNum();
    const int32_t typ = ausgang.GetNWTyp().GetWert();
    const bool analog = typ == r700NWEinAus::Analog;
    auto* eingang = new r700ZocoCANEingang(true);
    eingang->SetRegler(&regler);
    eingang->SetNWTyp(typ);
    eingang->SetNum(nr);

    r700CANBus* can = regler.GetCANBus();
    std::vector<r700CANAusgang>* ausgaenge = Feld(can, analog ? &r700CANBus::m_CanAnaAs : &r700CANBus::m_CanDigAs);
    std::vector<r700CANEingang>* eingaenge = Feld(can, analog ? &r700CANBus::m_CanAnaEs : &r700CANBus::m_CanDigEs);
    // A number past the channels brings no data along.
    if (Bei(ausgaenge, nr) && Bei(eingaenge, nr)) {
        r700CANAusgang& aus = (*ausgaenge)[size_t(nr)];
        r700CANEingang& ein = (*eingaenge)[size_t(nr)];
        ein.SetBez(aus.GetBezGrp(), aus.GetBezNr(), aus.GetBezIdx());
        ein.m_Knoten = can->m_Settings.m_Knoten.GetWert();
        ein.m_Ausgang = aus.GetNr();
        aus.GetEinVar().ClearQuelle();
    }
    nummern.insert(nummern.begin() + ptrdiff_t(StelleIn(nummern, nr)), nr);
    return eingang;
}

} // namespace

void ReglerQ9::MapPasteModuls(ReglerQ9* target, bool sameSource)
{
    wxCHECK_RET(target, "pasting needs a target");
    r700Funktionen* funks = GetFunktionen();
    wxCHECK_RET(funks, "a controller of this generation has a function list");
    r700MapIds funkIds;
    r700MapIds vexaIds;
    // Devices take part only when the target has a list for them.
    r700VexaGeraete* geraete = target->GetVexaGeraete() ? GetVexaGeraete() : nullptr;

    funks->MapPasteFunks(target, sameSource, funkIds);
    if (geraete)
        geraete->MapPasteVexaGs(*target, sameSource, vexaIds);
    funks->MapPasteBetVexaGes(vexaIds, sameSource, target);
    if (geraete)
        geraete->MapPasteBetFunks(funkIds, sameSource, *target);

    // From here until a target list registers them, the modules keep the
    // texts of their participating modules.
    funks->UpdateNew();
    if (geraete)
        geraete->UpdateAfterPaste();
}

void ReglerQ9::PasteAsCANInputs()
{
    LeereKanaele(*this);
    d2aDrawing* drawing = GetDrawing();
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (!root)
        return;
    std::vector<int> analog;
    std::vector<int> digital;
    std::vector<d2aSmrtPtr<r700ZocoCANEingang>> neue;
    for (const d2aCanvasObjectPtr& kind : *root->GetChildObjectList()) {
        if (kind->GetRelease())
            continue;
        if (const auto* ausgang = wxDynamicCast(kind.Get(), r700ZocoCANAusgang)) {
            const bool ana = ausgang->GetNWTyp().GetWert() == r700NWEinAus::Analog;
            neue.emplace_back(CANEingangFuer(*this, *ausgang, ana ? analog : digital));
        }
        kind->SetRelease(true);
    }
    // The analog inputs first, the digital ones after one empty row; an
    // input of no signal kind keeps its place.
    for (const d2aSmrtPtr<r700ZocoCANEingang>& eingang : neue) {
        const int32_t typ = eingang->GetNWTyp().GetWert();
        if (typ == r700NWEinAus::Analog)
            Platziere(*eingang, StelleIn(analog, eingang->GetNum()));
        else if (typ == r700NWEinAus::Digital)
            Platziere(*eingang, analog.size() + 1 + StelleIn(digital, eingang->GetNum()));
        drawing->Append(eingang.Get());
    }
}
