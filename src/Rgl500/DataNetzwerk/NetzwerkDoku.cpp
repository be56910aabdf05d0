// The network section of the RGL500's parameter documentation.
#include "Rgl500/DataNetzwerk.h"

#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <wx/translation.h>

namespace
{

const char* const r500NWDokuGruppen[] = {"1..4", "5..8", "9..12", "13..16"};

wxString r500NWDokuGross(const char* text)
{
    return wxGetTranslation(text).Upper();
}

void r500NWDokuTrenner(DokuTextFile& doku)
{
    doku.AddText(0, wxString(35, '-'));
}

} // namespace

void r500Netzwerk::ZuText(DokuTextFile& doku, bool ohneUnbenutzte) const
{
    doku.AddValue(0, wxGetTranslation("Knoten-Nr."), m_Knoten.GetText());
    doku.AddValue(0, wxGetTranslation("Freigabe"), m_Freigabe.GetText());
    doku.AddValue(0, wxGetTranslation("Autooperat."), m_Auto.GetText());
    r500NWDokuTrenner(doku);
    doku.SetAlign(true, true);

    // Leaving out the unlinked inputs leaves out the outputs without a
    // source as well.
    const bool ohneVorher = r500EinVar::OhneUnbenutzte;
    r500EinVar::OhneUnbenutzte = ohneVorher || ohneUnbenutzte;
    for (uint8_t kind : {r500NWTyp::Digital, r500NWTyp::Analog}) {
        doku.AddHeading(0,
                        r500NWDokuGross(kind == r500NWTyp::Digital ? PTR_("Digitale Ausgangsvariable")
                                                                   : PTR_("Analoge Ausgangsvariable")),
                        true);
        for (const r500NWAusgang& a : m_Ausgaenge) {
            if (a.GetTyp() != kind)
                continue;
            r500NWAusgang kopie(a);
            kopie.SetName(wxGetTranslation("Ausgang") + wxString::Format(" %d", a.GetNummer()));
            kopie.ZuText(doku);
        }
    }
    r500EinVar::OhneUnbenutzte = ohneVorher;

    doku.SetAlign(true, false);
    doku.AddHeading(0, r500NWDokuGross("Sendebedingungen"), true);
    doku.AddHeading(1, wxGetTranslation("Digital Ausg. 1..16"), false);
    doku.AddValue(2, wxGetTranslation("bei Änderung"), m_DigSend.GetText());
    doku.AddValue(2, wxGetTranslation("Blockierzeit"), m_DigBl.GetText());
    doku.AddValue(2, wxGetTranslation("Intervallzeit"), m_DigInt.GetText());
    for (size_t k = 0; k < 4; ++k) {
        doku.AddHeading(1, wxGetTranslation("Analog Ausg.") + " " + r500NWDokuGruppen[k], false);
        doku.AddValue(2, wxGetTranslation("bei Änderung") + " >", m_AnaGruppen[3 * k].GetText());
        doku.AddValue(2, wxGetTranslation("Blockierzeit"), m_AnaGruppen[3 * k + 2].GetText());
        doku.AddValue(2, wxGetTranslation("Intervallzeit"), m_AnaGruppen[3 * k + 1].GetText());
    }
    r500NWDokuTrenner(doku);

    for (uint8_t kind : {r500NWTyp::Digital, r500NWTyp::Analog}) {
        const bool digital = kind == r500NWTyp::Digital;
        doku.AddHeading(
            0,
            r500NWDokuGross(digital ? PTR_("Digitale Eingangsvariable") : PTR_("Analoge Eingangsvariable")),
            true);
        for (const r500NWEingang& e : m_Eingaenge) {
            if (e.GetTyp() != kind || (ohneUnbenutzte && e.IsUnbenutzt()))
                continue;
            doku.AddHeading(1, wxGetTranslation("Eingang") + wxString::Format(" %d", e.GetNr()), false);
            doku.AddValue(2, wxGetTranslation("Quelle"), e.IsUnbenutzt() ? r500NWBus::Labels().Get(0)
                                                                          : e.m_Bus.GetText());
            if (e.IsUnbenutzt())
                continue;
            doku.AddValue(2, wxGetTranslation("NW.Knoten"), e.m_Knoten.GetText());
            doku.AddValue(2, wxGetTranslation(digital ? "Dig.NW.Ausg." : "Ana.NW.Ausg."), e.m_Ausgang.GetText());
        }
    }

    doku.AddHeading(0, r500NWDokuGross("Timeouts"), true);
    for (const auto& [liste, label] :
         {std::pair{&m_TimeoutDig, PTR_("Digital Eing.")}, std::pair{&m_TimeoutAna, PTR_("Analog Eing.")}})
        for (size_t k = 0; k < liste->size(); ++k) {
            doku.AddHeading(1, wxGetTranslation(label) + " " + r500NWDokuGruppen[k], false);
            doku.AddValue(2, wxGetTranslation("Timeout"), (*liste)[k].GetText());
        }
}
