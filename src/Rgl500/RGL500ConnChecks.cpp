// The RGL500's checks of the controller as a whole within its connection
// check: network outputs and inputs, used inputs and outputs that the
// drawing lacks, and designations used more than once.
#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/RGL500.h"
#include "Rgl500/RGL500Conn.h"
#include "common/ZOTranslation.h"
#include "model/ZocoEinAus.h"
#include "model/ZocoSignal.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <algorithm>
#include <array>

namespace
{

const wxString Einzug = "    ";

// wort is translated already: the scans write many lines of one kind.
wxString NummerText(const wxString& wort, int nr, const wxString& bez)
{
    // For the word "Eingang", number 3 and designation "Fühler" this gives "Eingang 3 - Fühler".
    wxString text = wort;
    text << ' ' << nr << " - " << bez;
    return text;
}

wxString MischerText(int nr, const wxString& bez)
{
    // A mixer takes up two neighbouring outputs and is shown with both: number 5 gives "Mischer
    // 5/6 - " and the designation. The numbers are formatted beforehand because the translated
    // pattern expects strings.
    return wxString::Format(ZOTr("Mischer %s/%s"), wxString::Format("%d", nr),
                            wxString::Format("%d", nr + 1)) +
           " - " + bez;
}

// Whether two network inputs read one value: same kind, bus, node and
// output number.
bool LesenGleich(const r500NWEingang& a, const r500NWEingang& b)
{
    // The kind belongs to the comparison, since digital output 1 and analog output 1 of one node
    // are different values.
    return a.m_Typ.GetWert() == b.m_Typ.GetWert() && a.m_Bus.GetWert() == b.m_Bus.GetWert() &&
           a.m_Knoten.GetWert() == b.m_Knoten.GetWert() && a.m_Ausgang.GetWert() == b.m_Ausgang.GetWert();
}

} // namespace

void RGL500::CheckNWConn(const d2aCanvasObject* element, const d2aCanvasObjectList& objects,
                         wxArrayString& list)
{
    const auto* fokus = wxDynamicCast(element, ZocoEinAus);
    // -1 stands for an element without a number and equals none of the indexes compared below.
    const int fokusNr = fokus ? fokus->GetNum() : -1;
    const RGL500Conn::ElementArt art = RGL500Conn::GetElementArt(element);

    // Without an element both halves of the check run over the whole controller. With one, only
    // the half that matches its kind runs, and it reports only groups around its number.
    if (!element || art == RGL500Conn::ElementArt::NWAusgang) {
        std::vector<r500NWAusgang>& ausgaenge = m_Netzwerk.m_Ausgaenge;
        // The groups below are indexed by the same numbers as the records, so a differing size is
        // reported and this half is skipped rather than reading past the end.
        if (ausgaenge.size() != size_t(r500Netzwerk::AnzAusgaenge)) {
            wxFAIL_MSG("total == 33");
        } else {
            // One group of drawn elements for each output number. Group 0 stays empty, because
            // numbers start at 1.
            std::array<std::vector<const ZocoEinAus*>, r500Netzwerk::AnzAusgaenge> gruppen;
            for (const d2aCanvasObjectPtr& objekt : objects) {
                if (RGL500Conn::GetElementArt(objekt.Get()) != RGL500Conn::ElementArt::NWAusgang)
                    continue;
                const auto* nwa = static_cast<const ZocoEinAus*>(objekt.Get());
                const int n = nwa->GetNum();
                // The range is tested before the record is read, and outputs whose type is 0 do
                // not count as used.
                if (n > 0 && n < int(gruppen.size()) && ausgaenge[size_t(n)].GetTyp() != 0)
                    gruppen[size_t(n)].push_back(nwa);
            }
            for (size_t n = 1; n < gruppen.size(); ++n) {
                if (gruppen[n].size() < 2)
                    continue;
                // Two elements for one output leave its source ambiguous, so it is taken back.
                // This happens before the test for the focused element, which limits only the
                // report and not the reset. It has to run after the graphs have stored their
                // sources, or they would set it again.
                ausgaenge[n].ResetQuelle();
                if (!element || fokusNr == int(n))
                    list.Add(ZOTr("NW-Ausgänge dürfen nicht mehrfach vorkommen\n") + Einzug +
                             wxString::Format("%dx ", int(gruppen[n].size())) +
                             gruppen[n].front()->GetZocoLongBez() + "\n");
            }
        }
    }

    if (!element || art == RGL500Conn::ElementArt::NWEingang) {
        const std::vector<r500NWEingang>& eingaenge = m_Netzwerk.m_Eingaenge;
        // The loops below rely on this size for their indexes, so a mismatch ends the function.
        if (eingaenge.size() != size_t(r500Netzwerk::AnzEingaenge)) {
            wxFAIL_MSG("anz == 33");
            return;
        }
        // The last usable number. For 33 entries this is 31: h then runs from 1 to 30 and o from 1
        // to 31.
        constexpr int letzter = r500Netzwerk::AnzEingaenge - 2;
        std::vector<bool> gelistet(eingaenge.size(), false);
        // The last entry is a member of a group only, never its start.
        for (int h = 1; h < letzter; ++h) {
            const r500NWEingang& eh = eingaenge[size_t(h)];
            // Skips inputs already listed under another one, inputs other than the focused one,
            // and inputs on bus 0, which are not in use. Without the bus test all unused inputs
            // with equal settings would form a group.
            if (gelistet[size_t(h)] || (element && fokusNr != h) || eh.m_Bus.GetWert() == 0)
                continue;
            wxString text;
            // The search starts at 1 and not after h, so that a focused input 5 also finds its
            // partner 2.
            for (int o = 1; o <= letzter; ++o) {
                const r500NWEingang& eo = eingaenge[size_t(o)];
                if (o == h || gelistet[size_t(o)] || !LesenGleich(eh, eo))
                    continue;
                // Keeps a group from being reported again by its other members: if 2 and 5 read
                // the same value, 2 lists 5, and 5 is then passed over as a start.
                gelistet[size_t(o)] = true;
                // The heading and the line of the starting input are written with the first
                // partner found. An input without partners therefore leaves the text empty and
                // adds nothing to the list.
                if (text.empty()) {
                    if (eo.GetTyp() == r500NWTyp::Digital)
                        text << wxString::Format(
                            ZOTr("Mehrere NW-Eingänge lesen denselben Parameter (NW.Knoten "
                                 "%i, Digital Ausg. %i):\n"),
                            int(eh.m_Knoten.GetWert()), int(eh.m_Ausgang.GetWert()));
                    else if (eo.GetTyp() == r500NWTyp::Analog)
                        text << wxString::Format(
                            ZOTr("Mehrere NW-Eingänge lesen denselben Parameter (NW.Knoten "
                                 "%i, Analog Ausg. %i):\n"),
                            int(eh.m_Knoten.GetWert()), int(eh.m_Ausgang.GetWert()));
                    else
                        wxFAIL_MSG("Assert failure");
                    text << Einzug << eh.GetName() << "\n";
                }
                text << Einzug << eo.GetName() << "\n";
            }
            if (!text.empty())
                list.Add(text);
        }
    }
}

void RGL500::CheckForUnusedIOs(wxArrayString& list)
{
    // First the numbers present in the drawing are marked, then the used records are compared with
    // them. The sets are indexed by number, hence the extra place for the unused 0. For 33 network
    // entries netz has 32 places and covers 1 to 31, the same range as in CheckNWConn.
    std::vector<bool> eingang(AnzEingaenge + 1, false), ausgang(AnzAusgaenge + 1, false),
        netz(r500Netzwerk::AnzEingaenge - 1, false);
    // Number 0 and numbers beyond the set are dropped, so an element with an invalid number marks
    // nothing.
    const auto setze = [](std::vector<bool>& menge, int nr) {
        if (nr > 0 && nr < int(menge.size()))
            menge[size_t(nr)] = true;
    };
    // Without a drawing or root object the sets stay empty, and every used input and output is
    // then listed as not drawn.
    const d2aCanvasObject* root = GetDrawing() ? GetDrawing()->GetRootObject() : nullptr;
    if (const d2aCanvasObjectList* kinder = root ? root->GetChildObjectList() : nullptr)
        for (const d2aCanvasObjectPtr& objekt : *kinder) {
            const auto* element = wxDynamicCast(objekt.Get(), ZocoEinAus);
            if (!element)
                continue;
            switch (RGL500Conn::GetElementArt(element)) {
            case RGL500Conn::ElementArt::Eingang:
                setze(eingang, element->GetNum());
                break;
            // Switching outputs and mixers share one numbering, so both mark the same set.
            case RGL500Conn::ElementArt::Schalt:
            case RGL500Conn::ElementArt::Mischer:
                setze(ausgang, element->GetNum());
                break;
            case RGL500Conn::ElementArt::NWEingang:
                setze(netz, element->GetNum());
                break;
            case RGL500Conn::ElementArt::Keine:
                // A signal is an input/output element without a kind of its own and is expected
                // here. Anything else without a kind is asserted.
                if (!wxDynamicCast(element, ZocoSignal))
                    wxFAIL_MSG("RGL500::CheckForUnusedIOs");
                break;
            // Analog outputs, status elements and network outputs mark nothing. An input that the
            // drawing shows only through its sensor status is therefore still listed as missing.
            default:
                break;
            }
        }

    wxArrayString zeilen;
    for (int a = 1; a <= AnzEingaenge; ++a) {
        const r500Eingang* e = GetEingang(a);
        if (e && !e->Unbenutzt() && !eingang[size_t(a)])
            zeilen.Add(NummerText(ZOTr("Eingang"), a, e->GetBez()));
    }
    AppendReport(
        zeilen, list,
        ZOTrPlural("Eingang ist verwendet, aber nicht in Zeichnung vorhanden:",
                   "Eingänge sind verwendet, aber nicht in Zeichnung vorhanden:", unsigned(zeilen.size())));
    zeilen.clear();
    for (int a = 1; a <= AnzAusgaenge; ++a) {
        const r500Ausgang* o = GetAusgang(a);
        // Only the output's own mode is asked here. The second output of a mixer is not looked for
        // separately, unlike in the check of a single connection.
        if (!o || o->m_DigTyp.GetWert() == r500AusDigTyp::Unbenutzt || ausgang[size_t(a)])
            continue;
        zeilen.Add(o->m_DigTyp.GetWert() == r500AusDigTyp::Mischer
                       ? MischerText(a, o->GetBez())
                       : NummerText(ZOTr("Ausgang"), a, o->GetBez()));
    }
    AppendReport(
        zeilen, list,
        ZOTrPlural("Ausgang ist verwendet, aber nicht in Zeichnung vorhanden:",
                   "Ausgänge sind verwendet, aber nicht in Zeichnung vorhanden:", unsigned(zeilen.size())));
    zeilen.clear();
    // The size of the set is the bound, so the record and its mark are read with the same valid
    // index.
    for (size_t c = 1; c < netz.size(); ++c) {
        const r500NWEingang* e = m_Netzwerk.GetEingang(int(c));
        if (e && e->m_Bus.GetWert() != 0 && !netz[c])
            zeilen.Add(e->GetName());
    }
    AppendReport(zeilen, list,
                 ZOTrPlural("Netzwerk-Eingang ist verwendet, aber nicht in Zeichnung vorhanden:",
                            "Netzwerk-Eingänge sind verwendet, aber nicht in Zeichnung vorhanden:",
                            unsigned(zeilen.size())));
}

void RGL500::CheckDuplicateBez(wxArrayString& list)
{
    // Each kind of object is compared only with its own kind: an input and an output may carry the
    // same designation without a report.
    const wxString heading = ZOTr("Bezeichnung mehrfach verwendet:");
    wxArrayString zeilen;
    // Each designation is made once: the scans compare every pair.
    std::vector<r500BezEintrag> eintraege;
    eintraege.reserve(std::max<size_t>(AnzEingaenge, m_Funktionen.GetListe().size()));

    // Inputs: unused and sensor-status inputs take no part.
    for (int a = 1; a <= AnzEingaenge; ++a) {
        const r500Eingang* e = GetEingang(a);
        const uint8_t typ = e ? e->m_Typ.GetWert() : uint8_t(r500EinTyp::Unbenutzt);
        // zaehlt can be true only if the record exists, so the calls on e below are guarded by it.
        const bool zaehlt = typ != r500EinTyp::Unbenutzt && typ != r500EinTyp::SensorStatus;
        // Inputs that do not count are still added as placeholders. BezGruppen prints the position
        // plus one, and leaving them out would shift the numbers of all later inputs.
        eintraege.push_back({zaehlt, a, zaehlt ? e->GetBez() : wxString()});
    }
    BezGruppen(eintraege, PTRNC_("16", "Eingang"), heading, list);

    // Outputs: a mixer is compared with mixers only, and each match moves
    // the scan on by one output; any other mode with every used output.
    std::vector<uint8_t> modus(AnzAusgaenge + 1, r500AusDigTyp::Unbenutzt);
    std::vector<wxString> bez(AnzAusgaenge + 1);
    for (int a = 1; a <= AnzAusgaenge; ++a)
        if (const r500Ausgang* o = GetAusgang(a); o && o->m_DigTyp.GetWert() != r500AusDigTyp::Unbenutzt) {
            modus[size_t(a)] = o->m_DigTyp.GetWert();
            bez[size_t(a)] = o->GetBez();
        }
    std::vector<bool> markiert(AnzAusgaenge + 1, false);
    const wxString ausgang = ZOTr("Ausgang");
    for (int p = 1; p <= AnzAusgaenge; ++p) {
        if (markiert[size_t(p)] || modus[size_t(p)] == r500AusDigTyp::Unbenutzt)
            continue;
        // The group's first output is held in a, because p can move on while the partners are
        // being searched.
        const int a = p;
        const bool mischer = modus[size_t(a)] == r500AusDigTyp::Mischer;
        for (int b = 1; b <= AnzAusgaenge; ++b) {
            const bool vergleichbar = mischer ? b != p && modus[size_t(b)] == r500AusDigTyp::Mischer
                                              : b != a && modus[size_t(b)] != r500AusDigTyp::Unbenutzt;
            if (!vergleichbar || bez[size_t(b)] != bez[size_t(a)])
                continue;
            // The first output is added only once a partner turns up. Outputs 2 and 7 of equal
            // designation give two lines, 2 and then 7.
            if (zeilen.empty())
                zeilen.Add(mischer ? MischerText(a, bez[size_t(a)]) : NummerText(ausgang, a, bez[size_t(a)]));
            zeilen.Add(mischer ? MischerText(b, bez[size_t(b)]) : NummerText(ausgang, b, bez[size_t(b)]));
            // A listed output does not start a group of its own later, so the same pair is not
            // reported in reverse.
            markiert[size_t(b)] = true;
            if (mischer)
                ++p;
        }
        AppendReport(zeilen, list, heading);
        zeilen.clear();
    }

    // Blocks and messages by their list positions; unused messages take no
    // part.
    eintraege.clear();
    // Blocks all take part. Their number goes along only for the comparison, while the position in
    // the list is what gets printed.
    for (size_t i = 0; i < m_Funktionen.GetListe().size(); ++i) {
        const r500Funktion& funk = *m_Funktionen.GetListe()[i];
        eintraege.push_back({true, funk.GetNr(), funk.GetBez()});
    }
    BezGruppen(eintraege, "Funktion", heading, list);
    eintraege.clear();
    for (int i = 0; i < m_Meldungen.GetAnz(); ++i) {
        auto* meld = wxDynamicCast(m_Meldungen.GetMeld(i), r500FunkMeldung);
        // An entry that is no r500FunkMeldung has a null pointer here and becomes a placeholder,
        // which keeps the positions of the following messages right.
        const bool zaehlt = meld && meld->GetMeldTyp().GetWert() != r500MeldTyp::Unbenutzt;
        eintraege.push_back({zaehlt, zaehlt ? meld->GetNr() : 0, zaehlt ? meld->GetBez() : wxString()});
    }
    BezGruppen(eintraege, PTRNC_("22", "Meldung"), heading, list);
}

void RGL500::BezGruppen(const std::vector<r500BezEintrag>& eintraege, const char* wort,
                        const wxString& heading, wxArrayString& list)
{
    wxArrayString zeilen;
    const wxString uebersetzt = ZOTr(wort);
    // Marks entries already listed as partners. Equal designations at positions 0, 3 and 4 so give
    // one group of three lines instead of three groups.
    std::vector<bool> markiert(eintraege.size(), false);
    for (size_t i = 0; i < eintraege.size(); ++i) {
        if (markiert[i] || !eintraege[i].zaehlt)
            continue;
        for (size_t j = 0; j < eintraege.size(); ++j) {
            // Entries with the same number are taken as the same object and not as duplicates,
            // even at different positions.
            if (j == i || !eintraege[j].zaehlt || eintraege[j].nr == eintraege[i].nr ||
                eintraege[j].bez != eintraege[i].bez)
                continue;
            if (zeilen.empty())
                zeilen.Add(NummerText(uebersetzt, int(i) + 1, eintraege[i].bez));
            // The printed number comes from the position: an entry at index 2 is shown as 3,
            // whatever its nr holds.
            zeilen.Add(NummerText(uebersetzt, int(j) + 1, eintraege[j].bez));
            markiert[j] = true;
        }
        AppendReport(zeilen, list, heading);
        zeilen.clear();
    }
}
