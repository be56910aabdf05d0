// The row model of a current-generation controller's inputs and outputs and
// the command that renumbers them.
#include "Rgl700/RearrangeIOs.h"

#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/controller/ElementIndex.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/values/DataAusVar.h"
#include "common/ZOPermutation.h"
#include "common/ZOTranslation.h"
#include "model/ElementIndex.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/intl.h>

#include <algorithm>

const char* const r700CPTyp::Labels[16] = {"Eingänge",
                                           "Ausgänge",
                                           PTR_("Ausgangspaare"),
                                           "Fixwerte",
                                           PTR_("CAN-Eingänge Analog"),
                                           PTR_("CAN-Eingänge Digital"),
                                           PTR_("CAN-Ausgänge Analog"),
                                           PTR_("CAN-Ausgänge Digital"),
                                           "SX-Eingänge",
                                           "SX-Ausgänge",
                                           "M-Bus Eingänge",
                                           "Modbus-Eingänge",
                                           "Modbus-Ausgänge",
                                           "KNX-Eingänge",
                                           "KNX-Ausgänge",
                                           "Benutzerdefinierte Bezeichnungen"};

wxString r700cp::TypText(int kind)
{
    wxCHECK_MSG(kind >= 0 && kind < r700cp::Anz, wxString(), "wert < Anz");
    return wxGetTranslation(wxString::FromUTF8(r700CPTyp::Labels[kind]));
}

namespace
{

template <class T> void RearrAnwenden(std::vector<T>* v, const std::vector<int>& map)
{
    if (!v)
        return;
    // Most kinds keep their order: nothing to copy then.
    bool gleich = true;
    for (size_t i = 0; gleich && i < map.size() && i + 1 < v->size(); ++i)
        gleich = map[i] == int(i);
    if (gleich)
        return;
    const std::vector<T> kopie = *v;
    for (size_t n = 1; n < v->size(); ++n) {
        if (n - 1 >= map.size())
            break;
        const int s = map[n - 1] + 1;
        if (s != int(n) && s >= 1 && size_t(s) < kopie.size())
            r700cp::Uebernehmen((*v)[n], kopie[size_t(s)]);
    }
}

std::vector<const r700EinVar*> RearrConstEin(ReglerQ9& regler)
{
    std::vector<r700EinVar*> vars;
    regler.CollectEinVars(vars);
    return {vars.begin(), vars.end()};
}

std::vector<const r700AusVar*> RearrConstAus(ReglerQ9& regler)
{
    std::vector<r700AusVar*> vars;
    regler.CollectAusVars(vars);
    return {vars.begin(), vars.end()};
}

wxString RearrNr(int n)
{
    // Every paste and rearranging numbers thousands of rows: the texts are
    // made once.
    static std::vector<wxString> texte;
    if (n < 0 || n > 4096)
        return wxString::Format("%d", n);
    while (texte.size() <= size_t(n))
        texte.push_back(wxString::Format("%d", int(texte.size())));
    return texte[size_t(n)];
}

} // namespace

int r700cp::ElementArt(const d2aCanvasObject* object)
{
    const auto can = [object](int digital, int analog) {
        const auto* signal = dynamic_cast<const r700ZocoCANSignal*>(object);
        const int typ = signal ? signal->GetNWTyp().GetWert() : 0;
        return typ == r700NWEinAus::Digital ? digital : typ == r700NWEinAus::Analog ? analog : -1;
    };
    switch (r700GetZocoArt(object)) {
    case r700ZocoArt::Eingang:
        return r700cp::Eingang;
    case r700ZocoArt::Ausgang:
        return r700cp::Ausgang;
    case r700ZocoArt::AusPaar:
        return r700cp::AusPaar;
    case r700ZocoArt::Fixwert:
        return r700cp::Fixwert;
    case r700ZocoArt::CANEingang:
        return can(r700cp::CANEinDigital, r700cp::CANEinAnalog);
    case r700ZocoArt::CANAusgang:
        return can(r700cp::CANAusDigital, r700cp::CANAusAnalog);
    case r700ZocoArt::SXEingang:
        return r700cp::SXEin;
    case r700ZocoArt::SXAusgang:
        return r700cp::SXAus;
    case r700ZocoArt::MBusEingang:
        return r700cp::MBusEin;
    case r700ZocoArt::ModbusEingang:
        return r700cp::ModbusEin;
    case r700ZocoArt::ModbusAusgang:
        return r700cp::ModbusAus;
    case r700ZocoArt::KnxEingang:
        return r700cp::KnxEin;
    case r700ZocoArt::KnxAusgang:
        return r700cp::KnxAus;
    default:
        return -1;
    }
}

void r700cp::Uebernehmen(r700Eingang& ziel, const r700Eingang& src)
{
    ziel.UebernimmParameter(src);
}
void r700cp::Uebernehmen(r700Ausgang& ziel, const r700Ausgang& src)
{
    ziel.UebernimmParameter(src);
}
void r700cp::Uebernehmen(r700Fixwert& ziel, const r700Fixwert& src)
{
    ziel.AssignParams(src);
}

r700CPVektoren r700CPVektoren::Von(ReglerQ9& regler)
{
    r700CPVektoren v;
    v.eingaenge = regler.GetEingaenge();
    v.ausgaenge = regler.GetAusgaenge();
    v.fixwerte = regler.GetFixwerte();
    if (r700CANBus* can = regler.GetCANBus()) {
        v.canEinAnalog = &can->m_CanAnaEs;
        v.canEinDigital = &can->m_CanDigEs;
        v.canAusAnalog = &can->m_CanAnaAs;
        v.canAusDigital = &can->m_CanDigAs;
    }
    if (r700SX* sx = regler.GetSXBus()) {
        v.sxEin = &sx->m_Eingaenge;
        v.sxAus = &sx->m_Ausgaenge;
    }
    if (r700MBus* mbus = regler.GetMBus())
        v.mbusEin = &mbus->m_MBEs;
    if (r700Modbus* modbus = regler.GetModbus()) {
        v.modbusEin = &modbus->m_Eingaenge;
        v.modbusAus = &modbus->m_Ausgaenge;
    }
    if (r700KnxBus* knx = regler.GetKnx()) {
        v.knxEin = &knx->m_Eingaenge;
        v.knxAus = &knx->m_Ausgaenge;
    }
    return v;
}

// ------------------------------------------------------------------ row model

r700RearrangeIOs::r700RearrangeIOs() = default;

r700RearrangeIOs::~r700RearrangeIOs() = default;

wxString r700RearrangeIOs::NrText(int n)
{
    return RearrNr(n);
}

const wxColour& r700RearrangeIOs::Gruen()
{
    static const wxColour gruen(0, 159, 0, 255);
    return gruen;
}

int r700RearrangeIOs::GetAnz(int kind) const
{
    return kind >= 0 && kind < r700cp::Anz ? m_anz[size_t(kind)] : 0;
}

bool r700RearrangeIOs::IstZeile(int kind, int row) const
{
    return kind >= 0 && kind < r700cp::Anz && row >= 0 && size_t(row) < m_ordnung[size_t(kind)].size();
}

const wxString& r700RearrangeIOs::GetNrText(int kind, int row) const
{
    static const wxString leer;
    return IstZeile(kind, row) && size_t(row) < m_nrText[size_t(kind)].size()
               ? m_nrText[size_t(kind)][size_t(row)]
               : leer;
}

int r700RearrangeIOs::GetOrdnung(int kind, int row) const
{
    return IstZeile(kind, row) ? m_ordnung[size_t(kind)][size_t(row)] : -1;
}

bool r700RearrangeIOs::IsBelegt(int kind, int element) const
{
    return IstZeile(kind, element) && element < int(m_belegt[size_t(kind)].size()) &&
           m_belegt[size_t(kind)][size_t(element)];
}

bool r700RearrangeIOs::IsVerbunden(int kind, int element) const
{
    return IstZeile(kind, element) && element < int(m_verbunden[size_t(kind)].size()) &&
           m_verbunden[size_t(kind)][size_t(element)];
}

int r700RearrangeIOs::AusgTyp(int n) const
{
    const std::vector<r700Ausgang>* aus = m_regler ? m_regler->GetAusgaenge() : nullptr;
    return aus && n >= 1 && size_t(n) < aus->size() ? (*aus)[size_t(n)].GetTyp().GetWert() : 0;
}

bool r700RearrangeIOs::AusgIstPaarTeil(int n) const
{
    const std::vector<r700Ausgang>* aus = m_regler ? m_regler->GetAusgaenge() : nullptr;
    return aus && n >= 1 && size_t(n) < aus->size() && (*aus)[size_t(n)].IsPaarTeil();
}

bool r700RearrangeIOs::KannPaar(int n) const
{
    const std::vector<r700Ausgang>* aus = m_regler ? m_regler->GetAusgaenge() : nullptr;
    return aus && n >= 1 && size_t(n) < aus->size() &&
           ((*aus)[size_t(n)].GetTypMaske() & (1 << r700Ausgang::Ausgangspaar)) != 0;
}

void r700RearrangeIOs::Init(ReglerQ9* regler)
{
    m_regler = regler;
    wxCHECK_RET(regler, "regler");
    const std::vector<const r700EinVar*> einVars = RearrConstEin(*regler);
    const std::vector<const r700AusVar*> ausVars = RearrConstAus(*regler);
    m_anz = {regler->GetAnzEingaenge(),
             regler->GetAnzAusgaenge(),
             regler->GetAnzAusgaenge(),
             regler->GetAnzFixwerte(),
             regler->GetAnzCANEinAnalog(),
             regler->GetAnzCANEinDigital(),
             regler->GetAnzCANAusAnalog(),
             regler->GetAnzCANAusDigital(),
             regler->GetAnzSXEin(),
             regler->GetAnzSXAus(),
             regler->GetAnzMBusEin(),
             regler->GetAnzModbusEin(),
             regler->GetAnzModbusAus(),
             regler->GetAnzKnxEin(),
             regler->GetAnzKnxAus(),
             regler->GetBenDefBezListe() ? regler->GetBenDefBezListe()->GetAnz() : 0};
    r700ElementIndex index;
    regler->GetElementTexte(nullptr, nullptr, &index);
    for (size_t k = 0; k < size_t(r700cp::Anz); ++k) {
        m_anz[k] = std::max(m_anz[k], 0);
        const size_t n = size_t(m_anz[k]);
        m_nrText[k].assign(n, wxString());
        m_bezText[k].assign(n, wxString());
        m_belegt[k].assign(n, false);
        m_verbunden[k].assign(n, false);
        m_ordnung[k].assign(n, -1);
    }
    const r700CPVektoren v = r700CPVektoren::Von(*regler);
    const wxString unbenutzt = _("unbenutzt");
    // One kind from its container: designation, occupied, connected.
    const auto fuelle = [&](int k, auto* vec, auto belegt, auto verbunden, bool busAusgang) {
        if (!vec)
            return;
        const size_t kk = size_t(k);
        for (int i = 0; i < m_anz[kk]; ++i) {
            m_ordnung[kk][size_t(i)] = i;
            m_nrText[kk][size_t(i)] = RearrNr(i + 1);
            if (size_t(i + 1) >= vec->size())
                continue;
            const auto& rec = (*vec)[size_t(i + 1)];
            m_bezText[kk][size_t(i)] = rec.GetBez();
            bool b = belegt(rec);
            const bool c = verbunden(rec);
            if (busAusgang) {
                const bool gezeigt = index.IsGezeigt(k, i + 1);
                b = c || gezeigt;
                if (!b)
                    m_bezText[kk][size_t(i)] = unbenutzt;
            }
            m_belegt[kk][size_t(i)] = b;
            m_verbunden[kk][size_t(i)] = c;
        }
    };
    const auto kanalBelegt = [](const auto& r) { return !r.IsUnbenutzt(); };
    const auto ausVerbunden = [](const auto& r) { return !r.IsUnbenutzt(); };
    const auto quelle = [&einVars](const auto& r) { return r.IsQuelle(einVars); };
    fuelle(
        r700cp::Eingang, v.eingaenge,
        [](const r700Eingang& e) { return e.GetTyp().GetWert() != r700Eingang::TypUnbenutzt; },
        [&einVars](const r700Eingang& e) { return e.IstVerwendet(einVars); }, false);
    fuelle(
        r700cp::Ausgang, v.ausgaenge, [](const r700Ausgang& a) { return !a.Unbenutzt(); },
        [&ausVars](const r700Ausgang& a) { return a.IstVerwendet(ausVars); }, false);
    FuellePaare(m_bezText[r700cp::Ausgang], m_belegt[r700cp::Ausgang], m_verbunden[r700cp::Ausgang]);
    fuelle(
        r700cp::Fixwert, v.fixwerte,
        [](const r700Fixwert& f) { return f.GetTyp() != r700Fixwert::TypUnbenutzt; },
        [&einVars](const r700Fixwert& f) { return f.IsSourceOf(einVars); }, false);
    fuelle(r700cp::CANEinAnalog, v.canEinAnalog, kanalBelegt, quelle, false);
    fuelle(r700cp::CANEinDigital, v.canEinDigital, kanalBelegt, quelle, false);
    fuelle(r700cp::CANAusAnalog, v.canAusAnalog, kanalBelegt, ausVerbunden, true);
    fuelle(r700cp::CANAusDigital, v.canAusDigital, kanalBelegt, ausVerbunden, true);
    fuelle(r700cp::SXEin, v.sxEin, kanalBelegt, quelle, false);
    fuelle(r700cp::SXAus, v.sxAus, kanalBelegt, ausVerbunden, true);
    fuelle(r700cp::MBusEin, v.mbusEin, kanalBelegt, quelle, false);
    fuelle(
        r700cp::ModbusEin, v.modbusEin, kanalBelegt,
        [&einVars](const r700ModbusEingang& e) { return e.IsQuelleBenutzt(einVars); }, false);
    fuelle(r700cp::ModbusAus, v.modbusAus, kanalBelegt, ausVerbunden, true);
    fuelle(r700cp::KnxEin, v.knxEin, kanalBelegt, quelle, false);
    fuelle(r700cp::KnxAus, v.knxAus, kanalBelegt, ausVerbunden, true);
}

void r700RearrangeIOs::FuellePaare(const std::vector<wxString>& bez, const std::vector<bool>& belegt,
                                   const std::vector<bool>& verbunden)
{
    const int anzAus = m_anz[r700cp::Ausgang];
    const auto text = [&bez](int n) {
        return n >= 1 && size_t(n - 1) < bez.size() ? bez[size_t(n - 1)] : wxString();
    };
    const auto bit = [](const std::vector<bool>& v, int n) {
        return n >= 1 && size_t(n - 1) < v.size() && v[size_t(n - 1)];
    };
    int p = 0;
    for (int n = 1; n < anzAus; ++n) {
        if (!KannPaar(n) || size_t(p) >= m_ordnung[r700cp::AusPaar].size())
            continue;
        m_nrText[r700cp::AusPaar][size_t(p)] = wxString::Format("%d/%d", n, n + 1);
        m_bezText[r700cp::AusPaar][size_t(p)] =
            AusgTyp(n) == r700Ausgang::Ausgangspaar ? text(n) : text(n) + " / " + text(n + 1);
        m_belegt[r700cp::AusPaar][size_t(p)] = bit(belegt, n) || bit(belegt, n + 1);
        m_verbunden[r700cp::AusPaar][size_t(p)] = bit(verbunden, n) || bit(verbunden, n + 1);
        m_ordnung[r700cp::AusPaar][size_t(p)] = p;
        ++p;
    }
    m_anz[r700cp::AusPaar] = p;
}

bool r700RearrangeIOs::CanZuweisenZei(int kind, int from, int to) const
{
    wxCHECK_MSG(from != -1 && to != -1, false, "from != -1 && to != -1");
    const std::vector<r700Eingang>* ein = m_regler ? m_regler->GetEingaenge() : nullptr;
    const std::vector<r700Ausgang>* aus = m_regler ? m_regler->GetAusgaenge() : nullptr;
    const auto eingang = [ein](int n) -> const r700Eingang* {
        return ein && n >= 1 && size_t(n) < ein->size() ? &(*ein)[size_t(n)] : nullptr;
    };
    const auto ausgang = [aus](int n) -> const r700Ausgang* {
        return aus && n >= 1 && size_t(n) < aus->size() ? &(*aus)[size_t(n)] : nullptr;
    };
    switch (kind) {
    case r700cp::Eingang: {
        const r700Eingang* platz = eingang(to + 1);
        const r700Eingang* element = eingang(GetOrdnung(r700cp::Eingang, from) + 1);
        return platz && element && platz->CanZuweisen(*element);
    }
    case r700cp::Ausgang: {
        const r700Ausgang* platz = ausgang(to + 1);
        const r700Ausgang* element = ausgang(GetOrdnung(r700cp::Ausgang, from) + 1);
        if (!platz || !element || !platz->KannTypUebernehmen(*element))
            return false;
        return !IsPaarAusgInZei(r700cp::Ausgang, to);
    }
    case r700cp::AusPaar: {
        const int f = MischNrUmrechnen(from, 0);
        const int t = MischNrUmrechnen(to, 0);
        if (f == -1 || t == -1)
            return true;
        const r700Ausgang* a1 = ausgang(GetOrdnung(r700cp::Ausgang, f - 1) + 1);
        const r700Ausgang* a2 = ausgang(GetOrdnung(r700cp::Ausgang, f) + 1);
        const r700Ausgang* p1 = ausgang(t);
        const r700Ausgang* p2 = ausgang(t + 1);
        return a1 && a2 && p1 && p2 && p1->KannTypUebernehmen(*a1) && p2->KannTypUebernehmen(*a2);
    }
    default:
        return true;
    }
}

bool r700RearrangeIOs::CanZeiVerschieben(int kind, int from, int to) const
{
    wxCHECK_MSG(from != -1, false, "from != -1");
    if (to < 0)
        return false;
    if (kind == r700cp::Ausgang && IsPaarAusgInZei(r700cp::Ausgang, to))
        return false;
    return CanZuweisenZei(kind, from, to) && CanZuweisenZei(kind, to, from);
}

bool r700RearrangeIOs::IsPaarAusgInZei(int kind, int row) const
{
    wxCHECK_MSG(row != -1, false, "row != -1");
    if (kind == r700cp::Ausgang && row < m_anz[r700cp::Ausgang]) {
        const int e = GetOrdnung(r700cp::Ausgang, row);
        return AusgTyp(e + 1) == r700Ausgang::Ausgangspaar || AusgIstPaarTeil(e + 1);
    }
    if (kind == r700cp::AusPaar && row < m_anz[r700cp::AusPaar]) {
        const int n = MischNrUmrechnen(GetOrdnung(r700cp::AusPaar, row), 0);
        return n != -1 && AusgTyp(n) == r700Ausgang::Ausgangspaar;
    }
    return false;
}

bool r700RearrangeIOs::IsSingleAusgInZei(int row) const
{
    wxCHECK_MSG(row != -1, false, "row != -1");
    if (row >= m_anz[r700cp::Ausgang])
        return false;
    const int n = MischNrUmrechnen(row, 0);
    if (n == -1)
        return false;
    const int t1 = AusgTyp(GetOrdnung(r700cp::Ausgang, n - 1) + 1);
    const int t2 = AusgTyp(GetOrdnung(r700cp::Ausgang, n) + 1);
    return (t1 != r700Ausgang::TypUnbenutzt || t2 != r700Ausgang::TypUnbenutzt) &&
           t1 != r700Ausgang::Ausgangspaar;
}

bool r700RearrangeIOs::IsEingMessFix(int row) const
{
    wxCHECK_MSG(row != -1, false, "row != -1");
    const std::vector<r700Eingang>* ein = m_regler ? m_regler->GetEingaenge() : nullptr;
    return row < m_anz[r700cp::Eingang] && ein && size_t(row + 1) < ein->size() &&
           (*ein)[size_t(row + 1)].IsMessFix();
}

int r700RearrangeIOs::LeitendeZahl(const wxString& text)
{
    long zahl = 0;
    size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && zahl < 100000; ++i)
        zahl = zahl * 10 + long(text[i] - '0');
    return i == 0 ? -1 : int(zahl);
}

int r700RearrangeIOs::MischNrUmrechnen(int x, int mode) const
{
    const std::vector<wxString>& texte = m_nrText[r700cp::AusPaar];
    if (mode == 0)
        return x >= 0 && size_t(x) < texte.size() ? LeitendeZahl(texte[size_t(x)]) : -1;
    if (mode == 2) {
        for (size_t p = 0; p < texte.size(); ++p)
            if (!texte[p].empty() && LeitendeZahl(texte[p]) == x)
                return int(p);
        return -1;
    }
    wxFAIL_MSG("Assert failure");
    return -1;
}

const wxColour* r700RearrangeIOs::GetZeiFarbe(int kind, int row) const
{
    const int e = GetOrdnung(kind, row);
    return IsVerbunden(kind, e) ? wxBLACK : &Gruen();
}

bool r700RearrangeIOs::UpdateTyp(int kind)
{
    if (kind == r700cp::Ausgang)
        return true;
    if (kind != r700cp::AusPaar)
        return false;
    for (int p = 0; p < m_anz[r700cp::AusPaar]; ++p) {
        const int n = MischNrUmrechnen(p, 0);
        const int e = GetOrdnung(r700cp::AusPaar, p);
        if (n == -1 || e < 0 || size_t(e) >= m_verbunden[r700cp::AusPaar].size())
            continue;
        m_verbunden[r700cp::AusPaar][size_t(e)] =
            IsVerbunden(r700cp::Ausgang, GetOrdnung(r700cp::Ausgang, n - 1)) ||
            IsVerbunden(r700cp::Ausgang, GetOrdnung(r700cp::Ausgang, n));
    }
    return true;
}

void r700RearrangeIOs::TauscheZeilen(int kind, int a, int b)
{
    if (!IstZeile(kind, a) || !IstZeile(kind, b))
        return;
    std::vector<int>& o = m_ordnung[size_t(kind)];
    std::swap(o[size_t(a)], o[size_t(b)]);
    if (kind != r700cp::AusPaar)
        return;
    const int na = MischNrUmrechnen(a, 0);
    const int nb = MischNrUmrechnen(b, 0);
    if (na == -1 || nb == -1)
        return;
    TauscheZeilen(r700cp::Ausgang, na - 1, nb - 1);
    TauscheZeilen(r700cp::Ausgang, na, nb);
}

void r700RearrangeIOs::ZeiVerschieben(int kind, int from, int to)
{
    if (kind == r700cp::Eingang || kind == r700cp::Ausgang || kind == r700cp::AusPaar) {
        TauscheZeilen(kind, from, to);
    } else if (from < to) {
        for (int i = from; i < to; ++i)
            TauscheZeilen(kind, i, i + 1);
    } else {
        for (int i = from; i > to; --i)
            TauscheZeilen(kind, i, i - 1);
    }
    UpdateTyp(kind);
}

wxString r700RearrangeIOs::GetZeiBez(int kind, int row) const
{
    if (kind == r700cp::AusPaar) {
        const int n = MischNrUmrechnen(row, 0);
        if (n == -1)
            return "???";
        const int e1 = GetOrdnung(r700cp::Ausgang, n - 1);
        const int e2 = GetOrdnung(r700cp::Ausgang, n);
        const std::vector<wxString>& bez = m_bezText[r700cp::Ausgang];
        const wxString s1 = e1 >= 0 && size_t(e1) < bez.size() ? bez[size_t(e1)] : wxString();
        const wxString s2 = e2 >= 0 && size_t(e2) < bez.size() ? bez[size_t(e2)] : wxString();
        return AusgTyp(e1 + 1) == r700Ausgang::Ausgangspaar ? s1 : s1 + " / " + s2;
    }
    int e = GetOrdnung(kind, row);
    if (e == -1)
        e = row;
    if (kind < 0 || kind >= r700cp::Anz || e < 0 || size_t(e) >= m_bezText[size_t(kind)].size())
        return wxString();
    return m_bezText[size_t(kind)][size_t(e)];
}

void r700RearrangeIOs::GetNeueOrdnung(r700cp::Map& map) const
{
    for (size_t k = 0; k < size_t(r700cp::Anz); ++k)
        if (k != r700cp::AusPaar)
            map[k] = m_ordnung[k];
    map[r700cp::AusPaar].assign(size_t(m_anz[r700cp::Ausgang]), -1);
    for (int j = 1; j <= m_anz[r700cp::Ausgang]; ++j) {
        const int p = MischNrUmrechnen(j, 2);
        if (p != -1)
            map[r700cp::AusPaar][size_t(j - 1)] = MischNrUmrechnen(GetOrdnung(r700cp::AusPaar, p), 0) - 1;
    }
}

void r700RearrangeIOs::Umordnen(const r700CPVektoren& vektoren, const r700cp::Map& map)
{
    vektoren.FuerAlle([&map](int k, auto* vec) { RearrAnwenden(vec, map[size_t(k)]); });
}

bool r700RearrangeIOs::IsVollstaendig(const r700CPVektoren& vektoren, const r700cp::Map& map)
{
    bool gut = true;
    vektoren.FuerAlle([&](int k, auto* vec) {
        const std::vector<int>& m = map[size_t(k)];
        if (m.empty())
            return;
        // A map shorter than the vector leaves the numbers past it alone;
        // a longer one names elements that are not there.
        const size_t anz = vec->empty() ? 0 : vec->size() - 1;
        gut = gut && m.size() <= anz && ZOIstPermutation(m, m.size());
    });
    return gut;
}

// ------------------------------------------------------------------ command

const d2aCommandId& d2aCommand_r700RearrangeIOs::CommandId()
{
    static const d2aCommandId id("r700RearrangeIOs");
    return id;
}

d2aCommand_r700RearrangeIOs::d2aCommand_r700RearrangeIOs(ReglerQ9* regler, const r700cp::Map& map,
                                                         const d2aCommandId& id)
    : d2aCommand(true, id, NoCommandTypeId), m_regler(regler), m_map(map)
{
}

d2aCommand_r700RearrangeIOs::~d2aCommand_r700RearrangeIOs() = default;

bool d2aCommand_r700RearrangeIOs::Do()
{
    ReglerQ9* regler = m_regler.Get();
    if (!regler)
        return false;
    const r700CPVektoren v = r700CPVektoren::Von(*regler);
    // A map with a hole or a repeated number would copy one element over
    // another and lose it.
    wxCHECK_MSG(r700RearrangeIOs::IsVollstaendig(v, m_map), false,
                "d2aCommand_r700RearrangeIOs: the map is no permutation");
    if (m_vektorenUmordnen)
        r700RearrangeIOs::Umordnen(v, m_map);
    for (std::vector<int>& m : m_map) {
        const std::vector<int> c = m;
        for (size_t d = 0; d < c.size(); ++d) {
            const auto it = std::find(c.begin(), c.end(), int(d));
            if (it != c.end())
                m[d] = int(it - c.begin());
        }
    }
    NummeriereElemente();
    if (r700DatLog* datLog = regler->GetDatLog()) {
        r700DatLog::Umordnung um;
        for (int k : {r700cp::Eingang, r700cp::Ausgang, r700cp::Fixwert, r700cp::SXEin, r700cp::CANEinAnalog,
                      r700cp::CANEinDigital, r700cp::MBusEin, r700cp::KnxEin, r700cp::ModbusEin})
            um[r700CPTyp::Labels[k]] = m_map[size_t(k)];
        datLog->MapRearranged(um);
    }
    d2aDrawing* drawing = regler->GetDrawing();
    wxASSERT_MSG(drawing, "drawing");
    if (drawing && drawing->GetRootObject())
        drawing->GetRootObject()->SetPending(true);
    regler->SetModified(true);
    return true;
}

bool d2aCommand_r700RearrangeIOs::Undo()
{
    // Not the virtual Do: a derived command runs this inside its own.
    return d2aCommand_r700RearrangeIOs::Do();
}

void d2aCommand_r700RearrangeIOs::NummeriereElemente()
{
    d2aDrawing* drawing = m_regler ? m_regler->GetDrawing() : nullptr;
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (!root || !root->GetChildObjectList())
        return;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList()) {
        const int k = r700cp::ElementArt(child.Get());
        auto* zoco = wxDynamicCast(child.Get(), Zoco);
        if (k < 0 || !zoco || zoco->GetNum() < 1)
            continue;
        const std::vector<int>& m = m_map[size_t(k)];
        const int n = zoco->GetNum();
        if (size_t(n - 1) >= m.size() || m[size_t(n - 1)] < 0)
            continue;
        const int neu = m[size_t(n - 1)] + 1;
        if (neu != n)
            zoco->SetNum(neu);
    }
}
