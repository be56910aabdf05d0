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

r700CPDaten r700CPDaten::Von(ReglerQ9& regler)
{
    const r700CPVektoren v = r700CPVektoren::Von(regler);
    r700CPDaten d;
    if (v.eingaenge)
        d.eingaenge = *v.eingaenge;
    if (v.ausgaenge)
        d.ausgaenge = *v.ausgaenge;
    if (v.fixwerte)
        d.fixwerte = *v.fixwerte;
    if (v.canEinAnalog) {
        d.canEinAnalog = *v.canEinAnalog;
        d.canEinDigital = *v.canEinDigital;
        d.canAusAnalog = *v.canAusAnalog;
        d.canAusDigital = *v.canAusDigital;
    }
    d.sxEin = CmdKopie(v.sxEin);
    d.sxAus = CmdKopie(v.sxAus);
    d.mbusEin = CmdKopie(v.mbusEin);
    d.modbusEin = CmdKopie(v.modbusEin);
    d.modbusAus = CmdKopie(v.modbusAus);
    d.knxEin = CmdKopie(v.knxEin);
    d.knxAus = CmdKopie(v.knxAus);
    if (const r700BenDefBezListe* liste = regler.GetBenDefBezListe())
        d.benDefBez = std::make_unique<r700BenDefBezListe>(*liste);
    return d;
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
    if (v.eingaenge)
        *v.eingaenge = eingaenge;
    if (v.ausgaenge)
        *v.ausgaenge = ausgaenge;
    if (v.fixwerte)
        *v.fixwerte = fixwerte;
    if (v.canEinAnalog) {
        *v.canEinAnalog = canEinAnalog;
        *v.canEinDigital = canEinDigital;
        *v.canAusAnalog = canAusAnalog;
        *v.canAusDigital = canAusDigital;
    }
    CmdIn(v.sxEin, sxEin);
    CmdIn(v.sxAus, sxAus);
    CmdIn(v.mbusEin, mbusEin);
    CmdIn(v.modbusEin, modbusEin);
    CmdIn(v.modbusAus, modbusAus);
    CmdIn(v.knxEin, knxEin);
    CmdIn(v.knxAus, knxAus);
    r700BenDefBezListe* liste = regler.GetBenDefBezListe();
    if (liste && benDefBez)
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
    r700CPDaten vorher = r700CPDaten::Von(*regler);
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
