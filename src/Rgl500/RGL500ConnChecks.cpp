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

#include <array>

namespace
{

const wxString Einzug = "    ";

wxString NummerText(const char* wort, int nr, const wxString& bez)
{
    return ZOTr(wort) + " " + wxString::Format("%d - ", nr) + bez;
}

wxString MischerText(int nr, const wxString& bez)
{
    return wxString::Format(ZOTr("Mischer %s/%s"), wxString::Format("%d", nr),
                            wxString::Format("%d", nr + 1)) +
           " - " + bez;
}

// Whether two network inputs read one value: same kind, bus, node and
// output number.
bool LesenGleich(const r500NWEingang& a, const r500NWEingang& b)
{
    return a.m_Typ.GetWert() == b.m_Typ.GetWert() && a.m_Bus.GetWert() == b.m_Bus.GetWert() &&
           a.m_Knoten.GetWert() == b.m_Knoten.GetWert() && a.m_Ausgang.GetWert() == b.m_Ausgang.GetWert();
}

// One group of equal designations among list entries: i with every other
// entry j that matches, each match marked.
template <class Liste, class Gleich, class Zeile>
void Gruppe(const Liste& liste, size_t i, std::vector<bool>& markiert, Gleich&& gleich, Zeile&& zeile,
            wxArrayString& zeilen)
{
    for (size_t j = 0; j < liste.size(); ++j) {
        if (j == i || !gleich(liste[i], liste[j]))
            continue;
        if (zeilen.empty())
            zeilen.Add(zeile(i));
        zeilen.Add(zeile(j));
        markiert[j] = true;
    }
}

} // namespace

void RGL500::CheckNWConn(const d2aCanvasObject* element, const d2aCanvasObjectList& objects,
                         wxArrayString& list)
{
    const auto* fokus = wxDynamicCast(element, ZocoEinAus);
    const int fokusNr = fokus ? fokus->GetNum() : -1;
    const RGL500Conn::ElementArt art = RGL500Conn::GetElementArt(element);

    if (!element || art == RGL500Conn::ElementArt::NWAusgang) {
        std::vector<r500NWAusgang>& ausgaenge = m_Netzwerk.m_Ausgaenge;
        if (ausgaenge.size() != size_t(r500Netzwerk::AnzAusgaenge)) {
            wxFAIL_MSG("total == 33");
        } else {
            std::array<std::vector<const ZocoEinAus*>, r500Netzwerk::AnzAusgaenge> gruppen;
            for (const d2aCanvasObjectPtr& objekt : objects) {
                if (RGL500Conn::GetElementArt(objekt.Get()) != RGL500Conn::ElementArt::NWAusgang)
                    continue;
                const auto* nwa = static_cast<const ZocoEinAus*>(objekt.Get());
                const int n = nwa->GetNum();
                if (n > 0 && n < int(gruppen.size()) && ausgaenge[size_t(n)].GetTyp() != 0)
                    gruppen[size_t(n)].push_back(nwa);
            }
            for (size_t n = 1; n < gruppen.size(); ++n) {
                if (gruppen[n].size() < 2)
                    continue;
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
        if (eingaenge.size() != size_t(r500Netzwerk::AnzEingaenge)) {
            wxFAIL_MSG("anz == 33");
            return;
        }
        constexpr int letzter = r500Netzwerk::AnzEingaenge - 2;
        std::vector<bool> gelistet(eingaenge.size(), false);
        // The last entry is a member of a group only, never its start.
        for (int h = 1; h < letzter; ++h) {
            const r500NWEingang& eh = eingaenge[size_t(h)];
            if (gelistet[size_t(h)] || (element && fokusNr != h) || eh.m_Bus.GetWert() == 0)
                continue;
            wxString text;
            for (int o = 1; o <= letzter; ++o) {
                const r500NWEingang& eo = eingaenge[size_t(o)];
                if (o == h || gelistet[size_t(o)] || !LesenGleich(eh, eo))
                    continue;
                gelistet[size_t(o)] = true;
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
    std::vector<bool> eingang(AnzEingaenge + 1, false), ausgang(AnzAusgaenge + 1, false),
        netz(r500Netzwerk::AnzEingaenge - 1, false);
    const auto setze = [](std::vector<bool>& menge, int nr) {
        if (nr > 0 && nr < int(menge.size()))
            menge[size_t(nr)] = true;
    };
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
            case RGL500Conn::ElementArt::Schalt:
            case RGL500Conn::ElementArt::Mischer:
                setze(ausgang, element->GetNum());
                break;
            case RGL500Conn::ElementArt::NWEingang:
                setze(netz, element->GetNum());
                break;
            case RGL500Conn::ElementArt::Keine:
                if (!wxDynamicCast(element, ZocoSignal))
                    wxFAIL_MSG("RGL500::CheckForUnusedIOs");
                break;
            default:
                break;
            }
        }

    wxArrayString zeilen;
    for (int a = 1; a <= AnzEingaenge; ++a) {
        const r500Eingang* e = GetEingang(a);
        if (e && !e->Unbenutzt() && !eingang[size_t(a)])
            zeilen.Add(NummerText("Eingang", a, e->GetBez()));
    }
    AppendReport(
        zeilen, list,
        ZOTrPlural("Eingang ist verwendet, aber nicht in Zeichnung vorhanden:",
                   "Eingänge sind verwendet, aber nicht in Zeichnung vorhanden:", unsigned(zeilen.size())));
    zeilen.clear();
    for (int a = 1; a <= AnzAusgaenge; ++a) {
        const r500Ausgang* o = GetAusgang(a);
        if (!o || o->m_DigTyp.GetWert() == r500AusDigTyp::Unbenutzt || ausgang[size_t(a)])
            continue;
        zeilen.Add(o->m_DigTyp.GetWert() == r500AusDigTyp::Mischer ? MischerText(a, o->GetBez())
                                                                   : NummerText("Ausgang", a, o->GetBez()));
    }
    AppendReport(
        zeilen, list,
        ZOTrPlural("Ausgang ist verwendet, aber nicht in Zeichnung vorhanden:",
                   "Ausgänge sind verwendet, aber nicht in Zeichnung vorhanden:", unsigned(zeilen.size())));
    zeilen.clear();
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
    const wxString heading = ZOTr("Bezeichnung mehrfach verwendet:");
    wxArrayString zeilen;

    // Inputs: unused and sensor-status inputs take no part.
    const auto eingangZaehlt = [this](int nr) {
        const r500Eingang* e = GetEingang(nr);
        const uint8_t typ = e ? e->m_Typ.GetWert() : uint8_t(r500EinTyp::Unbenutzt);
        return typ != r500EinTyp::Unbenutzt && typ != r500EinTyp::SensorStatus;
    };
    std::vector<bool> markiert(AnzEingaenge + 1, false);
    for (int a = 1; a <= AnzEingaenge; ++a) {
        if (markiert[size_t(a)] || !eingangZaehlt(a))
            continue;
        for (int b = 1; b <= AnzEingaenge; ++b) {
            if (b == a || !eingangZaehlt(b) || GetEingang(a)->GetBez() != GetEingang(b)->GetBez())
                continue;
            if (zeilen.empty())
                zeilen.Add(NummerText("Eingang", a, GetEingang(a)->GetBez()));
            zeilen.Add(NummerText("Eingang", b, GetEingang(b)->GetBez()));
            markiert[size_t(b)] = true;
        }
        AppendReport(zeilen, list, heading);
        zeilen.clear();
    }

    // Outputs: a mixer is compared with mixers only, and each match moves
    // the scan on by one output; any other mode with every used output.
    const auto modus = [this](int nr) {
        const r500Ausgang* o = GetAusgang(nr);
        return o ? o->m_DigTyp.GetWert() : uint8_t(r500AusDigTyp::Unbenutzt);
    };
    markiert.assign(AnzAusgaenge + 1, false);
    for (int p = 1; p <= AnzAusgaenge; ++p) {
        if (markiert[size_t(p)] || modus(p) == r500AusDigTyp::Unbenutzt)
            continue;
        const int a = p;
        const wxString bez = GetAusgang(a)->GetBez();
        if (modus(a) == r500AusDigTyp::Mischer) {
            for (int b = 1; b <= AnzAusgaenge; ++b) {
                if (b == p || modus(b) != r500AusDigTyp::Mischer || GetAusgang(b)->GetBez() != bez)
                    continue;
                if (zeilen.empty())
                    zeilen.Add(MischerText(a, bez));
                zeilen.Add(MischerText(b, GetAusgang(b)->GetBez()));
                markiert[size_t(b)] = true;
                ++p;
            }
        } else {
            for (int b = 1; b <= AnzAusgaenge; ++b) {
                if (b == a || modus(b) == r500AusDigTyp::Unbenutzt || GetAusgang(b)->GetBez() != bez)
                    continue;
                if (zeilen.empty())
                    zeilen.Add(NummerText("Ausgang", a, bez));
                zeilen.Add(NummerText("Ausgang", b, GetAusgang(b)->GetBez()));
                markiert[size_t(b)] = true;
            }
        }
        AppendReport(zeilen, list, heading);
        zeilen.clear();
    }

    // Blocks and messages by their list positions; unused messages take no
    // part.
    const auto blockGruppen = [&](const std::vector<r500Funktion*>& liste, const char* wort) {
        std::vector<bool> genommen(liste.size(), false);
        for (size_t i = 0; i < liste.size(); ++i) {
            if (genommen[i] || !liste[i])
                continue;
            Gruppe(
                liste, i, genommen,
                [](const r500Funktion* x, const r500Funktion* y) {
                    return x && y && x->GetNr() != y->GetNr() && x->GetBez() == y->GetBez();
                },
                [&](size_t k) { return NummerText(wort, int(k) + 1, liste[k]->GetBez()); }, zeilen);
            AppendReport(zeilen, list, heading);
            zeilen.clear();
        }
    };
    std::vector<r500Funktion*> funks;
    for (const d2aSmrtPtr<r500Funktion>& funk : m_Funktionen.GetListe())
        funks.push_back(funk.Get());
    blockGruppen(funks, "Funktion");
    std::vector<r500Funktion*> melds;
    for (int i = 0; i < m_Meldungen.GetAnz(); ++i) {
        auto* meld = wxDynamicCast(m_Meldungen.GetMeld(i), r500FunkMeldung);
        melds.push_back(meld && meld->GetMeldTyp().GetWert() != r500MeldTyp::Unbenutzt ? meld : nullptr);
    }
    blockGruppen(melds, "Meldung");
}
