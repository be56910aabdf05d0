// The paste command of a current-generation controller and the copies of
// input and output data it swaps.
#include "Rgl700/CopyPasteCmd.h"

#include "Rgl700/controller/ReglerQ9.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

namespace
{

template <class T> std::unique_ptr<std::vector<T>> CmdKopie(const std::vector<T>* v)
{
    return v ? std::make_unique<std::vector<T>>(*v) : nullptr;
}

template <class T> void CmdIn(std::vector<T>* ziel, const std::unique_ptr<std::vector<T>>& von)
{
    if (ziel && von)
        *ziel = *von;
}

} // namespace

r700CPDaten r700CPDaten::Von(ReglerQ9& regler, const Arten& nur)
{
    const r700CPVektoren v = r700CPVektoren::Von(regler);
    r700CPDaten d;
    d.mit = nur;
    const auto kopie = [&nur](int k, auto* von, auto& nach) {
        if (von && nur[size_t(k)])
            nach = *von;
    };
    kopie(r700cp::Eingang, v.eingaenge, d.eingaenge);
    kopie(r700cp::Ausgang, v.ausgaenge, d.ausgaenge);
    kopie(r700cp::Fixwert, v.fixwerte, d.fixwerte);
    kopie(r700cp::CANEinAnalog, v.canEinAnalog, d.canEinAnalog);
    kopie(r700cp::CANEinDigital, v.canEinDigital, d.canEinDigital);
    kopie(r700cp::CANAusAnalog, v.canAusAnalog, d.canAusAnalog);
    kopie(r700cp::CANAusDigital, v.canAusDigital, d.canAusDigital);
    const auto bus = [&nur](int k, auto* von, auto& nach) {
        if (nur[size_t(k)])
            nach = CmdKopie(von);
    };
    bus(r700cp::SXEin, v.sxEin, d.sxEin);
    bus(r700cp::SXAus, v.sxAus, d.sxAus);
    bus(r700cp::MBusEin, v.mbusEin, d.mbusEin);
    bus(r700cp::ModbusEin, v.modbusEin, d.modbusEin);
    bus(r700cp::ModbusAus, v.modbusAus, d.modbusAus);
    bus(r700cp::KnxEin, v.knxEin, d.knxEin);
    bus(r700cp::KnxAus, v.knxAus, d.knxAus);
    if (const r700BenDefBezListe* liste = regler.GetBenDefBezListe(); liste && nur[r700cp::BenDefBez])
        d.benDefBez = std::make_unique<r700BenDefBezListe>(*liste);
    return d;
}

void r700CPDaten::Behalte(const Arten& nur)
{
    for (size_t k = 0; k < mit.size(); ++k)
        mit[k] = mit[k] && nur[k];
    const auto weg = [this](int k, auto& v) {
        if (!mit[size_t(k)])
            v = {};
    };
    weg(r700cp::Eingang, eingaenge);
    weg(r700cp::Ausgang, ausgaenge);
    weg(r700cp::Fixwert, fixwerte);
    weg(r700cp::CANEinAnalog, canEinAnalog);
    weg(r700cp::CANEinDigital, canEinDigital);
    weg(r700cp::CANAusAnalog, canAusAnalog);
    weg(r700cp::CANAusDigital, canAusDigital);
    weg(r700cp::SXEin, sxEin);
    weg(r700cp::SXAus, sxAus);
    weg(r700cp::MBusEin, mbusEin);
    weg(r700cp::ModbusEin, modbusEin);
    weg(r700cp::ModbusAus, modbusAus);
    weg(r700cp::KnxEin, knxEin);
    weg(r700cp::KnxAus, knxAus);
    weg(r700cp::BenDefBez, benDefBez);
}

r700CPVektoren r700CPDaten::Vektoren()
{
    r700CPVektoren v;
    v.eingaenge = &eingaenge;
    v.ausgaenge = &ausgaenge;
    v.fixwerte = &fixwerte;
    v.canEinAnalog = &canEinAnalog;
    v.canEinDigital = &canEinDigital;
    v.canAusAnalog = &canAusAnalog;
    v.canAusDigital = &canAusDigital;
    v.sxEin = sxEin.get();
    v.sxAus = sxAus.get();
    v.mbusEin = mbusEin.get();
    v.modbusEin = modbusEin.get();
    v.modbusAus = modbusAus.get();
    v.knxEin = knxEin.get();
    v.knxAus = knxAus.get();
    return v;
}

void r700CPDaten::In(ReglerQ9& regler) const
{
    const r700CPVektoren v = r700CPVektoren::Von(regler);
    // Assigned in place: the records keep their addresses, which commands
    // in the history hold.
    const auto in = [this](int k, auto* nach, const auto& von) {
        if (nach && mit[size_t(k)])
            *nach = von;
    };
    in(r700cp::Eingang, v.eingaenge, eingaenge);
    in(r700cp::Ausgang, v.ausgaenge, ausgaenge);
    in(r700cp::Fixwert, v.fixwerte, fixwerte);
    in(r700cp::CANEinAnalog, v.canEinAnalog, canEinAnalog);
    in(r700cp::CANEinDigital, v.canEinDigital, canEinDigital);
    in(r700cp::CANAusAnalog, v.canAusAnalog, canAusAnalog);
    in(r700cp::CANAusDigital, v.canAusDigital, canAusDigital);
    CmdIn(v.sxEin, sxEin);
    CmdIn(v.sxAus, sxAus);
    CmdIn(v.mbusEin, mbusEin);
    CmdIn(v.modbusEin, modbusEin);
    CmdIn(v.modbusAus, modbusAus);
    CmdIn(v.knxEin, knxEin);
    CmdIn(v.knxAus, knxAus);
    r700BenDefBezListe* liste = regler.GetBenDefBezListe();
    if (liste && benDefBez && mit[r700cp::BenDefBez])
        for (int n = 0; n < std::min(liste->GetAnz(), benDefBez->GetAnz()); ++n)
            liste->SetText(n, benDefBez->GetTextRef(n));
}

const d2aCommandId& d2aCommand_r700CopyPasteIOs::PasteCommandId()
{
    static const d2aCommandId id("r700CopyPasteIOs");
    return id;
}

d2aCommand_r700CopyPasteIOs::d2aCommand_r700CopyPasteIOs(ReglerQ9* regler, r700CPDaten daten,
                                                         const r700cp::Map& map)
    : d2aCommand_r700RearrangeIOs(regler, map, PasteCommandId()), m_daten(std::move(daten))
{
}

d2aCommand_r700CopyPasteIOs::~d2aCommand_r700CopyPasteIOs() = default;

bool d2aCommand_r700CopyPasteIOs::Do()
{
    return ExchangeData(false);
}

bool d2aCommand_r700CopyPasteIOs::Undo()
{
    return ExchangeData(true);
}

bool d2aCommand_r700CopyPasteIOs::ExchangeData(bool undo)
{
    ReglerQ9* regler = GetRegler();
    if (!regler)
        return false;
    r700CPDaten vorher = r700CPDaten::Von(*regler, m_daten.mit);
    const bool umgeordnet = undo ? d2aCommand_r700RearrangeIOs::Undo() : d2aCommand_r700RearrangeIOs::Do();
    if (!umgeordnet)
        return false;
    m_daten.In(*regler);
    m_daten = std::move(vorher);
    d2aDrawing* drawing = regler->GetDrawing();
    wxASSERT_MSG(drawing, "d2aCommand_r700CopyPasteIOs::ExchangeData: drawing");
    if (drawing && drawing->GetRootObject())
        drawing->GetRootObject()->SetPending(true);
    regler->SetModified(true);
    return true;
}
