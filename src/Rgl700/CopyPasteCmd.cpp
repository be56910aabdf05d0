// The paste command of a current-generation controller and the copies of
// input and output data it swaps.
#include "Rgl700/CopyPasteCmd.h"

#include "Rgl700/controller/ReglerQ9.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <algorithm>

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

template <class T>
void CmdLeer(const std::unique_ptr<std::vector<T>>& wie, std::unique_ptr<std::vector<T>>& v)
{
    if (wie)
        v = std::make_unique<std::vector<T>>();
}

// f(kind, own vector, controller's vector) for every held kind whose
// vector both sides have.
template <class F>
void CmdPaare(const r700CPVektoren& eigen, const r700CPVektoren& regler, const r700CPDaten::Arten& mit, F&& f)
{
    eigen.FuerAlle([&](int k, auto* e) {
        using Vec = std::remove_pointer_t<decltype(e)>;
        if (mit[size_t(k)])
            regler.MitArt(k, [&](auto* r) {
                if constexpr (std::is_same_v<decltype(r), Vec*>)
                    f(k, *e, *r);
            });
    });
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

void r700CPDaten::Markiere(int kind, int z)
{
    if (kind >= 0 && kind < r700cp::Anz && z >= 0)
        zeilen[size_t(kind)].push_back(z);
}

void r700CPDaten::Verdichte()
{
    if (nurZeilen)
        return;
    for (std::vector<int>& z : zeilen) {
        std::sort(z.begin(), z.end());
        z.erase(std::unique(z.begin(), z.end()), z.end());
    }
    Vektoren().FuerAlle([this](int k, auto* v) {
        std::vector<int>& z = zeilen[size_t(k)];
        z.erase(std::find_if(z.begin(), z.end(), [v](int r) { return size_t(r) >= v->size(); }), z.end());
        std::remove_pointer_t<decltype(v)> dicht;
        dicht.reserve(z.size());
        for (int r : z)
            dicht.push_back((*v)[size_t(r)]);
        *v = std::move(dicht);
    });
    nurZeilen = true;
}

r700CPDaten r700CPDaten::ZeilenVon(ReglerQ9& regler) const
{
    r700CPDaten d;
    d.mit = mit;
    d.zeilen = zeilen;
    d.nurZeilen = true;
    CmdLeer(sxEin, d.sxEin);
    CmdLeer(sxAus, d.sxAus);
    CmdLeer(mbusEin, d.mbusEin);
    CmdLeer(modbusEin, d.modbusEin);
    CmdLeer(modbusAus, d.modbusAus);
    CmdLeer(knxEin, d.knxEin);
    CmdLeer(knxAus, d.knxAus);
    if (benDefBez)
        if (const r700BenDefBezListe* liste = regler.GetBenDefBezListe())
            d.benDefBez = std::make_unique<r700BenDefBezListe>(*liste);
    CmdPaare(d.Vektoren(), r700CPVektoren::Von(regler), mit, [&d](int k, auto& dicht, const auto& von) {
        dicht.reserve(d.zeilen[size_t(k)].size());
        for (int r : d.zeilen[size_t(k)]) {
            if (size_t(r) >= von.size())
                break;
            dicht.push_back(von[size_t(r)]);
        }
    });
    return d;
}

void r700CPDaten::In(ReglerQ9& regler)
{
    const r700CPVektoren v = r700CPVektoren::Von(regler);
    if (nurZeilen) {
        CmdPaare(Vektoren(), v, mit, [this](int k, const auto& dicht, auto& nach) {
            const std::vector<int>& z = zeilen[size_t(k)];
            for (size_t i = 0; i < z.size() && i < dicht.size() && size_t(z[i]) < nach.size(); ++i)
                nach[size_t(z[i])] = dicht[i];
        });
    } else {
        InGanz(v);
    }
    r700BenDefBezListe* liste = regler.GetBenDefBezListe();
    if (liste && benDefBez && mit[r700cp::BenDefBez])
        for (int n = 0; n < std::min(liste->GetAnz(), benDefBez->GetAnz()); ++n)
            liste->SetText(n, benDefBez->GetTextRef(n));
}

void r700CPDaten::InGanz(const r700CPVektoren& v) const
{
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
    if (!regler || m_daten.zeilen == decltype(m_daten.zeilen){})
        return;
    // Only marked rows are exchanged, and they are exchanged whole: the
    // rows the map moves must be among them, and then the vectors need not
    // be rearranged at all. A kind moved but not held keeps the whole copy.
    bool ganz = false;
    r700CPVektoren::Von(*regler).FuerAlle([this, &ganz](int k, const auto* v) {
        const std::vector<int>& m = m_map[size_t(k)];
        for (size_t i = 0; i < m.size() && i + 1 < v->size(); ++i) {
            // As the rearranging moves: row i + 1 takes row m[i] + 1.
            if (m[i] == int(i) || m[i] < 0 || size_t(m[i]) + 1 >= v->size())
                continue;
            ganz = ganz || !m_daten.mit[size_t(k)];
            m_daten.Markiere(k, int(i) + 1);
        }
    });
    if (ganz)
        return;
    m_daten.Verdichte();
    m_vektorenUmordnen = false;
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
    r700CPDaten vorher =
        m_daten.nurZeilen ? m_daten.ZeilenVon(*regler) : r700CPDaten::Von(*regler, m_daten.mit);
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
