// The parameter documentation of a controller of the current generation:
// the sections the options select, each record writing its own lines.
#include "codec/DokuTextFile.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/io/DataBlockierSchutz.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataCAN2.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/controller/DokuOpt.h"
#include "Rgl700/controller/ErzInfo.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "common/Version.h"
#include "common/ZOTranslation.h"

#include <algorithm>
#include <functional>

namespace
{

using Zeile = r700DokuOptBase::Zeile;

// The equals signs frame the title and close a section, the 35 dashes stand under a bus heading,
// and the 30 dashes precede a single record.
const wxString trennE(35, '=');
const wxString trennD(35, '-');
const wxString trennS(30, '-');

// Walks the sections; one function per section keeps each in the order and
// form the documentation has always had.
class DokuSchreiber
{
public:
    DokuSchreiber(const ReglerQ9& regler, const r700DokuOptBase& opt, DokuTextFile& doku)
        : m_Regler(regler), m_Opt(opt), m_Doku(doku)
    {
    }

    void Titel()
    {
        m_Doku.AddText(0, trennE);
        m_Doku.AddText(0, "PELKO2 - " + wxString::Format(ZOTr("Version %s"), GetVersionString()));
        m_Doku.AddText(0, trennE);
    }

    void Anforderungen();
    void Eingaenge();
    void Ausgaenge();
    void Funktionen();
    void Fixwerte();
    void VexaGeraete();
    // A bus section: heading, dashes, the bus's own lines and the closing
    // line; the input-variable switch follows the sub-option.
    void Bus(Zeile zeile, const char* titel, const std::function<void(bool)>& zuText);

private:
    // A section of numbered records 1..anz; the sub-option leaves out the
    // unused ones with their separators.
    template <class R, class Unbenutzt>
    void Kanaele(const std::vector<R>* records, int anz, const char* titel, Zeile ohne, Unbenutzt unbenutzt)
    {
        if (!records)
            return;
        Abschnitt(titel, true);
        // Element 0 is a placeholder, so the last usable number is size - 1: a vector of 17
        // elements ends the loop at 16 even if anz is 20. An empty vector gives -1, and only the
        // heading and the closing line are written.
        anz = std::min<int>(anz, int(records->size()) - 1);
        for (int nr = 1; nr <= anz; ++nr) {
            // The test comes before the separator, otherwise a left-out record would still leave
            // its row of dashes.
            if (Gilt(ohne) && unbenutzt((*records)[nr]))
                continue;
            m_Doku.AddText(0, trennS);
            (*records)[nr].ZuText(m_Doku);
        }
        m_Doku.AddText(0, trennE);
    }
    // A section of function blocks or devices in list order, numbered from
    // 1; the sub-option switches the unused variables off.
    void Module(Zeile ohne, const char* titel, const char* einzel, int anz,
                const std::function<void(int)>& zuText);

    bool Gilt(Zeile zeile) const { return m_Opt.Gilt(zeile); }
    void Abschnitt(const char* titel, bool align)
    {
        m_Doku.SetAlign(align, false);
        // The title is translated first and put in capitals afterwards, since the lookup needs the
        // text as the callers write it.
        m_Doku.AddHeading(0, ZOTr(titel).Upper(), true);
    }
    void Variablen(bool ohneUnbenutzte)
    {
        // The switches are static, so they hold for all variables and not for one record. They
        // must be set before the records write, and they keep their value after the section until
        // another one sets them.
        r700EinVar::OhneUnbenutzte = ohneUnbenutzte;
        r700AusVar::OhneUnbenutzte = ohneUnbenutzte;
    }

    const ReglerQ9& m_Regler;
    const r700DokuOptBase& m_Opt;
    DokuTextFile& m_Doku;
};

void DokuSchreiber::Anforderungen()
{
    Abschnitt(PTR_("Mindestanforderungen"), true);
    m_Doku.AddText(0, trennS);
    if (const WertEnum* typ = m_Opt.GetGeraeteTyp())
        m_Doku.AddHeading(0, typ->GetText(), true);
    const r700ErzInfo* info = m_Regler.GetErzInfo();
    const int32_t idx = m_Opt.GetGeraeteTypIndex();
    // An index outside the list, such as -1, or 3 with three entries, adds no lines; the section
    // still gets its heading and closing line.
    if (info && idx >= 0 && size_t(idx) < info->GetAnfKurz().size())
        m_Doku.AddLines(info->GetAnfKurz()[idx]);
    m_Doku.AddText(0, trennE);
}

void DokuSchreiber::Eingaenge()
{
    Kanaele(m_Regler.GetEingaenge(), m_Regler.GetAnzEingaenge(), "Eingänge",
            r700DokuOptBase::OhneUnbEingaenge,
            [](const r700Eingang& e) { return e.GetTyp().GetWert() == r700Eingang::TypUnbenutzt; });
}

void DokuSchreiber::Ausgaenge()
{
    // Outputs have their own loop instead of Kanaele because a pair moves the counter by two: a
    // pair at 3 is written once, and the next output looked at is 5.
    const auto* ausgaenge = m_Regler.GetAusgaenge();
    if (!ausgaenge)
        return;
    Abschnitt("Ausgänge", true);
    const int anz = std::min<int>(m_Regler.GetAnzAusgaenge(), int(ausgaenge->size()) - 1);
    for (int nr = 1; nr <= anz; ++nr) {
        const r700Ausgang& a = (*ausgaenge)[nr];
        const int32_t typ = a.GetTyp().GetWert();
        if (Gilt(r700DokuOptBase::OhneUnbAusgaenge) && typ == r700Ausgang::TypUnbenutzt)
            continue;
        m_Doku.AddText(0, trennS);
        a.ZuText(m_Doku);
        // A pair documents its second output as well.
        if (typ == r700Ausgang::Ausgangspaar)
            ++nr;
    }
    // The protection data belong to the outputs' section, ahead of its closing line, so they are
    // left out with it when the controller has no output vector.
    if (const r700BlockierSchutz* bs = m_Regler.GetBlockierSchutz()) {
        m_Doku.AddText(0, trennS);
        m_Doku.AddHeading(0, ZOTr("Blockierschutz").Upper(), false);
        bs->ZuText(m_Doku);
    }
    m_Doku.AddText(0, trennE);
}

void DokuSchreiber::Fixwerte()
{
    Kanaele(m_Regler.GetFixwerte(), m_Regler.GetAnzFixwerte(), "Fixwerte", r700DokuOptBase::OhneUnbFixwerte,
            [](const r700Fixwert& f) { return f.GetTyp() == r700Fixwert::TypUnbenutzt; });
}

void DokuSchreiber::Funktionen()
{
    const r700Funktionen* funktionen = m_Regler.GetFunktionen();
    if (!funktionen)
        return;
    // Module passes indexes from 0, as GetFunk expects them. The lambda may capture by reference
    // because Module runs it before returning.
    Module(r700DokuOptBase::OhneUnbFunkVars, "Funktionen", "Funktion", funktionen->GetAnz(), [&](int i) {
        funktionen->GetFunk(i)->ZuTextDef(m_Doku);
        funktionen->GetFunk(i)->ZuText(m_Doku);
    });
}

void DokuSchreiber::VexaGeraete()
{
    const r700VexaGeraete* geraete = m_Regler.GetVexaGeraete();
    if (!geraete)
        return;
    Module(r700DokuOptBase::OhneUnbVexaVars, "VEXA-Geräte", "VEXA-Gerät", geraete->GetAnz(), [&](int i) {
        geraete->Get(i)->ZuTextDef(m_Doku);
        geraete->Get(i)->ZuText(m_Doku);
    });
}

void DokuSchreiber::Module(Zeile ohne, const char* titel, const char* einzel, int anz,
                           const std::function<void(int)>& zuText)
{
    Variablen(Gilt(ohne));
    Abschnitt(titel, false);
    for (int i = 0; i < anz; ++i) {
        m_Doku.AddText(0, trennS);
        // The number is the list position plus one, so index 0 appears as 1. The sub-option skips
        // no block here: every index gets its dashes, heading and text.
        m_Doku.AddHeading(0, ZOTr(einzel) + wxString::Format(" %d", i + 1), true);
        zuText(i);
    }
    m_Doku.AddText(0, trennE);
}

void DokuSchreiber::Bus(Zeile zeile, const char* titel, const std::function<void(bool)>& zuText)
{
    // The sub-option is found by position: it must be the enumerator right after the bus's own row
    // in r700DokuOptBase. For O::Modbus this asks for Modbus + 1; an enumerator put between the
    // two would make the section follow the wrong option.
    const bool ohneUnbenutzte = Gilt(Zeile(zeile + 1));
    r700EinVar::OhneUnbenutzte = ohneUnbenutzte;
    Abschnitt(titel, true);
    m_Doku.AddText(0, trennD);
    zuText(ohneUnbenutzte);
    m_Doku.AddText(0, trennE);
}

} // namespace

// The title is written whatever the options say, then the selected sections in a fixed order. An
// area the controller lacks drops out without an error, and the result is true in every case.
bool ReglerQ9::ZuText(const r700DokuOptBase& opt, DokuTextFile& doku) const
{
    using O = r700DokuOptBase;
    DokuSchreiber s(*this, opt, doku);
    s.Titel();
    if (opt.Gilt(O::Anforderungen))
        s.Anforderungen();
    if (opt.Gilt(O::Eingaenge))
        s.Eingaenge();
    if (opt.Gilt(O::Ausgaenge))
        s.Ausgaenge();
    if (opt.Gilt(O::Funktionen))
        s.Funktionen();
    if (opt.Gilt(O::Fixwerte))
        s.Fixwerte();
    // The model offers only rows of areas it has; an area missing all the
    // same (options of another model) leaves its section out.
    if (opt.Gilt(O::SXBus) && GetSXBus())
        s.Bus(O::SXBus, "SX-Bus", [&](bool ohne) { GetSXBus()->ZuText(doku, ohne); });
    // The bus pointer is tested here because the lambda uses it without a test, and Bus writes the
    // heading before calling it.
    if (opt.Gilt(O::CANBus) && GetCANBus())
        s.Bus(O::CANBus, "CAN-Bus", [&](bool ohne) { GetCANBus()->ZuText(doku, ohne); });
    // The second bus has nothing but its settings to show.
    if (opt.Gilt(O::CANBus2) && GetCANBus2())
        s.Bus(O::CANBus2, "CAN-Bus2", [&](bool) { GetCANBus2()->m_Settings.ZuText(doku); });
    // This needs no list test: VexaGeraete returns before its heading when the controller has no
    // device list.
    if (opt.Gilt(O::VexaGeraete))
        s.VexaGeraete();
    if (opt.Gilt(O::MBus) && GetMBus())
        s.Bus(O::MBus, "M-Bus", [&](bool ohne) { GetMBus()->ZuText(doku, ohne); });
    if (opt.Gilt(O::Modbus) && GetModbus())
        s.Bus(O::Modbus, "Modbus", [&](bool ohne) { GetModbus()->ZuText(doku, ohne); });
    if (opt.Gilt(O::KNX) && GetKnx())
        s.Bus(O::KNX, "KNX-Bus", [&](bool ohne) { GetKnx()->ZuText(doku, ohne); });
    // Logging is not a bus but takes the same form: heading, dashes, text, closing line. The flag
    // is dropped, as its ZuText takes none.
    if (opt.Gilt(O::DatLog) && GetDatLog())
        s.Bus(O::DatLog, "Datenlogging", [&](bool) { GetDatLog()->ZuText(doku); });
    return true;
}
