/*
 * Gives the shared view of a controller's records, whatever areas a model has: a model without a
 * bus or record list returns null from its getter, and the code here then yields nothing or an
 * empty text. SammleBez maps a kind to the matching record list and serves both GetBezHalter and
 * CollectQuellen. GetModuls joins functions and devices and is the starting point for collecting
 * input and output variables. The remaining methods answer single questions about numbers, names
 * and system values. Record vectors keep a placeholder at index 0, so their numbers count from 1,
 * while functions and devices are listed from 0.
 */
#include "Rgl700/controller/ReglerQ9.h"

#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/io/DataBlockierSchutz.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataCAN2.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/fixed/DataSystemwert.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/controller/ElementIndex.h"
#include "Rgl700/functions/Funktionen.h"
#include "ReglerQ9Kanaele.h"

wxIMPLEMENT_ABSTRACT_CLASS(ReglerQ9, Regler);

namespace
{

template <class T> wxString BezVon(const std::vector<T>* v, int nr)
{
    // A null from the lookup becomes an empty text, so callers need no check of their own.
    const T* e = r700kanal::Bei(v, nr);
    return e ? e->GetBez() : wxString();
}

// Elements 1..n of a record vector, the placeholder left out.
template <class Vec, class Bez> void Anhaengen(Vec* v, std::vector<Bez*>& out)
{
    // The pointers lead into the vector's own records and hold only until it is resized or
    // replaced. A null vector adds nothing.
    for (size_t i = 1; v && i < v->size(); ++i)
        out.push_back(&(*v)[i]);
}

} // namespace

ReglerQ9::ReglerQ9(double x, double y, const wxString& name)
{
    SetName(name);
    SetPosXY(x, y, false);
}

ReglerQ9::ReglerQ9(const ReglerQ9& src, d2aCloneOptions options, d2aRefMap* refs) : Regler(src, options, refs)
{
}

ReglerQ9::~ReglerQ9() = default;

int ReglerQ9::GetVexaAnbindungen() const
{
    // Each connection is a bit of its own, so a controller can report several at once; 0 means
    // none.
    int anb = 0;
    if (HasVexaFunk())
        anb |= AnbFunk;
    if (GetSXBus())
        anb |= AnbSX;
    if (GetCANBus())
        anb |= AnbCAN;
    return anb;
}

r700BezList ReglerQ9::GetBenDefBezList() const
{
    r700BezList list;
    r700GetBenDefBezList(this, list);
    return list;
}

// ------------------------------------------------------------- collections

template <class Self, class Bez> void ReglerQ9::SammleBez(Self& self, int art, std::vector<Bez*>& halter)
{
    // One body serves both callers: with a const Self the getters hand out const records,
    // otherwise changeable ones. A bus that is absent is passed on as a null vector, which
    // Anhaengen accepts.
    auto* can = self.GetCANBus();
    auto* sx = self.GetSXBus();
    auto* modbus = self.GetModbus();
    switch (art) {
    case BDBErsatz::Eingaenge:
        return Anhaengen(self.GetEingaenge(), halter);
    case BDBErsatz::Ausgaenge:
        return Anhaengen(self.GetAusgaenge(), halter);
    case BDBErsatz::Fixwerte:
        return Anhaengen(self.GetFixwerte(), halter);
    case BDBErsatz::CanEinAnalog:
        return Anhaengen(can ? &can->m_CanAnaEs : nullptr, halter);
    case BDBErsatz::CanEinDigital:
        return Anhaengen(can ? &can->m_CanDigEs : nullptr, halter);
    case BDBErsatz::CanAusAnalog:
        return Anhaengen(can ? &can->m_CanAnaAs : nullptr, halter);
    case BDBErsatz::CanAusDigital:
        return Anhaengen(can ? &can->m_CanDigAs : nullptr, halter);
    case BDBErsatz::SXEin:
        return Anhaengen(sx ? &sx->m_Eingaenge : nullptr, halter);
    case BDBErsatz::SXAus:
        return Anhaengen(sx ? &sx->m_Ausgaenge : nullptr, halter);
    case BDBErsatz::MBusEin:
        return Anhaengen(self.GetMBus() ? &self.GetMBus()->m_MBEs : nullptr, halter);
    case BDBErsatz::ModbusEin:
        return Anhaengen(modbus ? &modbus->m_Eingaenge : nullptr, halter);
    case BDBErsatz::ModbusAus:
        return Anhaengen(modbus ? &modbus->m_Ausgaenge : nullptr, halter);
    case BDBErsatz::KnxEin:
        return Anhaengen(self.GetKnx() ? &self.GetKnx()->m_Eingaenge : nullptr, halter);
    case BDBErsatz::KnxAus:
        return Anhaengen(self.GetKnx() ? &self.GetKnx()->m_Ausgaenge : nullptr, halter);
    case BDBErsatz::Funktion:
        // The blocks in list order.
        for (int i = 0; self.GetFunktionen() && i < self.GetFunktionen()->GetAnz(); ++i)
            halter.push_back(self.GetFunktionen()->GetFunk(i));
        return;
    // An unknown kind adds nothing and leaves the list as it was.
    default:
        return;
    }
}

void ReglerQ9::GetBezHalter(int art, std::vector<const r700Bezeichnung*>& halter) const
{
    // Appends without clearing, so a caller can gather several kinds in one list; CollectQuellen
    // below starts afresh instead.
    SammleBez(*this, art, halter);
}

int ReglerQ9::CollectQuellen(std::vector<r700Bezeichnung*>& quellen)
{
    // The order copy and paste rely on; the digital CAN channels come
    // before the analog ones.
    static constexpr int arten[] = {
        BDBErsatz::Eingaenge,    BDBErsatz::Ausgaenge,     BDBErsatz::Fixwerte,     BDBErsatz::CanEinDigital,
        BDBErsatz::CanEinAnalog, BDBErsatz::CanAusDigital, BDBErsatz::CanAusAnalog, BDBErsatz::SXEin,
        BDBErsatz::SXAus,        BDBErsatz::MBusEin,       BDBErsatz::ModbusEin,    BDBErsatz::ModbusAus,
        BDBErsatz::KnxEin,       BDBErsatz::KnxAus,        BDBErsatz::Funktion};
    quellen.clear();
    for (int art : arten)
        SammleBez(*this, art, quellen);
    // Devices are asked for by number from 1, and they follow all other kinds. Each pass uses a
    // new list, so no entry of an earlier device is added twice.
    for (int nr = 1; nr <= GetAnzVexaGeraete(); ++nr) {
        std::vector<const r700Bezeichnung*> geraet;
        GetVexaBezHalter(nr, geraet);
        // The device and its channels belong to this controller, which hands
        // them out for change.
        for (const r700Bezeichnung* bez : geraet)
            quellen.push_back(const_cast<r700Bezeichnung*>(bez));
    }
    return int(quellen.size());
}

std::vector<const r700ZocoModul*> ReglerQ9::GetModuls() const
{
    // Functions come first, then devices, each in list order. CollectEinVars and CollectAusVars
    // inherit this order, so a change here reorders their results too.
    std::vector<const r700ZocoModul*> moduls;
    const r700Funktionen* funks = GetFunktionen();
    for (int i = 0; funks && i < funks->GetAnz(); ++i)
        moduls.push_back(funks->GetFunk(i));
    const r700VexaGeraete* geraete = GetVexaGeraete();
    for (int i = 0; geraete && i < geraete->GetAnz(); ++i)
        moduls.push_back(geraete->Get(i));
    return moduls;
}

int ReglerQ9::CollectEinVars(std::vector<r700EinVar*>& vars)
{
    vars.clear();
    // The first null from GetEV ends a module's variables, so the numbering must have no gaps: a
    // null at 2 would hide a variable at 3. Unused variables are skipped but do not end the loop.
    for (const r700ZocoModul* modul : GetModuls())
        for (int32_t n = 0; r700EinVar* ev = modul->GetEV(n); ++n)
            if (ev->IsBenutzt())
                vars.push_back(ev);
    // Does the same for the output channels of a bus, whose input variable is what feeds them. It
    // starts at 1 to leave out the placeholder, and the stored pointers lead into the channels
    // themselves.
    auto benutzte = [&vars](auto* kanaele) {
        for (size_t i = 1; kanaele && i < kanaele->size(); ++i)
            if (r700EinVar& ev = (*kanaele)[i].GetEinVar(); ev.IsBenutzt())
                vars.push_back(&ev);
    };
    // The bus outputs follow the modules in a fixed order, digital CAN channels before analog ones
    // as in CollectQuellen.
    if (r700CANBus* can = GetCANBus()) {
        benutzte(&can->m_CanDigAs);
        benutzte(&can->m_CanAnaAs);
    }
    if (r700SX* sx = GetSXBus())
        benutzte(&sx->m_Ausgaenge);
    if (r700Modbus* modbus = GetModbus())
        benutzte(&modbus->m_Ausgaenge);
    if (r700KnxBus* knx = GetKnx())
        benutzte(&knx->m_Ausgaenge);
    return int(vars.size());
}

int ReglerQ9::CollectAusVars(std::vector<r700AusVar*>& vars)
{
    vars.clear();
    // Unlike the input variables, these are all taken, used or not; again the first null ends a
    // module.
    for (const r700ZocoModul* modul : GetModuls())
        for (int32_t n = 0; r700AusVar* av = modul->GetAV(n); ++n)
            vars.push_back(av);
    return int(vars.size());
}

// ------------------------------------------------------ what records ask

wxString ReglerQ9::GetEingangBez(int nr) const
{
    return BezVon(GetEingaenge(), nr);
}

wxString ReglerQ9::GetAusgangBez(int nr) const
{
    return BezVon(GetAusgaenge(), nr);
}

wxString ReglerQ9::GetFixwertBez(int nr) const
{
    return BezVon(GetFixwerte(), nr);
}

wxString ReglerQ9::GetSXEinBez(int nr) const
{
    // The bus is tested first because the address of its list can only be formed from an existing
    // bus.
    return GetSXBus() ? BezVon(&GetSXBus()->m_Eingaenge, nr) : wxString();
}

wxString ReglerQ9::GetCANEinAnalogBez(int nr) const
{
    return GetCANBus() ? BezVon(&GetCANBus()->m_CanAnaEs, nr) : wxString();
}

wxString ReglerQ9::GetCANEinDigitalBez(int nr) const
{
    return GetCANBus() ? BezVon(&GetCANBus()->m_CanDigEs, nr) : wxString();
}

wxString ReglerQ9::GetMBusEinBez(int nr) const
{
    return GetMBus() ? BezVon(&GetMBus()->m_MBEs, nr) : wxString();
}

wxString ReglerQ9::GetKnxEinBez(int nr) const
{
    return GetKnx() ? BezVon(&GetKnx()->m_Eingaenge, nr) : wxString();
}

wxString ReglerQ9::GetModbusEinBez(int nr) const
{
    return GetModbus() ? BezVon(&GetModbus()->m_Eingaenge, nr) : wxString();
}

uint32_t ReglerQ9::GetAusgangTypMaske(int nr) const
{
    const r700Ausgang* aus = GetAusgang(nr);
    // Number 0 yields a mask of 0, although GetAusgang(0) does return the placeholder record.
    return nr >= 1 && aus ? uint32_t(aus->GetTypMaske()) : 0;
}

r700Ausgang* ReglerQ9::GetAusgang(int nr)
{
    std::vector<r700Ausgang>* v = GetAusgaenge();
    // The number is used as the index directly. With the 17 records RGL700 creates, 0 to 16 give a
    // record, while -1 and 17 give null.
    return v && nr >= 0 && size_t(nr) < v->size() ? &(*v)[size_t(nr)] : nullptr;
}

const r700Ausgang* ReglerQ9::GetAusgang(int nr) const
{
    const std::vector<r700Ausgang>* v = GetAusgaenge();
    return v && nr >= 0 && size_t(nr) < v->size() ? &(*v)[size_t(nr)] : nullptr;
}

bool ReglerQ9::IsSystemwertGruppe(int gruppe) const
{
    const r700Systemwert* sw = GetSystemwerte();
    // A controller without system values has no valid group at all.
    return sw && sw->ImBereich(gruppe);
}

bool ReglerQ9::IsSystemwert(int gruppe, int wert) const
{
    const r700Systemwert* sw = GetSystemwerte();
    return sw && sw->ImBereich(gruppe, wert);
}

wxArrayString ReglerQ9::GetSystemwertLabels(int gruppe) const
{
    const r700Systemwert* sw = GetSystemwerte();
    // Group 0 has no labels, even where it lies in range. IsSystemwertGruppe is true only if sw is
    // set, so the order of the tests also guards the access through sw.
    const WertEnum* werte = gruppe != 0 && IsSystemwertGruppe(gruppe) ? sw->GetGruppePtr(gruppe) : nullptr;
    return werte ? werte->GetTexte() : wxArrayString();
}

wxString ReglerQ9::GetSysWertGruppeText(int gruppe) const
{
    // The text comes from a table that does not depend on this controller, so the range test is
    // what keeps groups it lacks from getting a name.
    return IsSystemwertGruppe(gruppe) ? r700SysWertGruppen::GetText(gruppe) : wxString();
}
