// The RGL500's image of 0x8400 bytes and its function-data file. The areas
// stand at fixed offsets; what no area writes keeps the file's fill byte
// 0xFF. The definitions at 0x1D00 are read first: they create the blocks
// whose records the rest of the image holds.
#include "Rgl500/RGL500.h"

#include "Rgl500/FunkMeldung.h"
#include "codec/RGLDatDatei.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>

namespace
{

constexpr uint32_t r500FormatOffset = 0x00FF;
constexpr uint32_t r500DefsOffset = 0x1D00;
// Behind the function overview the image holds nothing this program writes.
constexpr uint32_t r500UngenutzterRest = 0x6400;

// Whether any of the variables names message nr as its source.
bool r500NenntMeldung(const std::vector<const r500EinVar*>& vars, int nr)
{
    for (const r500EinVar* ev : vars)
        if (ev->GetQuelleTyp() == r500QuelleTyp::Meldung && ev->GetIndex() == nr)
            return true;
    return false;
}

bool r500PruefeEnde(const char* pos, const char* start)
{
    if (pos + r500UngenutzterRest == start + RGL500::EepromGroesse)
        return true;
    wxFAIL_COND_MSG("pos == start + m_EepromSize", "pos == start + m_EepromSize");
    return false;
}

} // namespace

bool RGL500::FillEeprom(DatEeprom& ee) const
{
    if (ee.GetGroesse() < EepromGroesse || !ee.GetData()) {
        wxFAIL_COND_MSG("pos - start <= ee.GetGroesse()", "pos - start <= ee.GetGroesse()");
        return false;
    }
    // More blocks or messages than the image has slots for cannot be
    // written whole: the file would lose a part of the program.
    const bool passt = m_Funktionen.GetAnz() <= AnzFunktionen && m_Meldungen.GetAnz() <= AnzMeldungen;
    char* const start = ee.GetData();
    char* pos = start;
    m_KontrollFunk.SchreibEeprom(pos);
    pos += 0x30;
    m_Meldungen.SchreibEepromIds(pos);
    pos += 8;
    m_Potentiostat.SchreibEeprom(pos);
    pos += 7;
    *pos++ = char(DatenFormat);
    m_Funktionen.SchreibEeprom(pos);
    m_CanDatLog.SchreibEeprom(pos);
    m_Meldungen.SchreibEeprom(pos);
    m_BenDefBez.SchreibEeprom(pos);
    pos += 0x30;
    m_Netzwerk.SchreibEeprom(pos);
    for (int nr = 1; nr <= AnzEingaenge; ++nr)
        m_EingangListe[size_t(nr)].SchreibEeprom(pos);
    for (int nr = 1; nr <= AnzAusgaenge; ++nr)
        m_AusgangListe[size_t(nr)].SchreibEeprom(pos);
    // Output 16's slot carries the anti-blocking protection and the device
    // record in its last 8 bytes.
    pos -= 8;
    m_AntiBlockierSchutz.SchreibEeprom(pos);
    m_Pdr.SchreibEeprom(pos);
    m_Funktionen.SchreibEepromDefs(pos);
    pos += 0x20;
    m_Begruessung.SchreibEeprom(pos);
    m_FunkUeber.SchreibEeprom(pos);
    return r500PruefeEnde(pos, start) && passt;
}

bool RGL500::InterpretEeprom(DatEeprom& ee)
{
    ee.GetErrors().Clear();
    ee.GetNotes().Clear();
    const char* const start = ee.GetData();
    if (!start || ee.GetGroesse() < EepromGroesse || uint8_t(start[r500FormatOffset]) != DatenFormat) {
        ee.AddError(ZOTr("Das Datenformat der Quelldatei wird nicht unterstützt."));
        return false;
    }
    const char* pos = start + r500DefsOffset;
    m_Funktionen.LiesEepromDefs(ee, pos);
    if (!ee.GetErrors().IsEmpty()) {
        ee.AddError(ZOTr("Funktionsdefinitionen fehlerhaft. Einlesen abgebrochen."));
        return false;
    }
    pos = start;
    m_KontrollFunk.LiesEeprom(ee, pos);
    pos += 0x30;
    m_Meldungen.LiesEepromIds(ee, pos);
    pos += 8;
    m_Potentiostat.LiesEeprom(ee, pos);
    pos += 8;
    m_Funktionen.LiesEeprom(ee, pos);
    m_CanDatLog.LiesEeprom(ee, pos);
    m_Meldungen.LiesEeprom(ee, pos);
    m_BenDefBez.LiesEeprom(ee, pos);
    pos += 0x30;
    m_Netzwerk.LiesEeprom(ee, pos);
    for (int nr = 1; nr <= AnzEingaenge; ++nr)
        m_EingangListe[size_t(nr)].LiesEeprom(ee, pos);
    for (int nr = 1; nr <= AnzAusgaenge; ++nr)
        m_AusgangListe[size_t(nr)].LiesEeprom(ee, pos);
    pos -= 8;
    m_AntiBlockierSchutz.LiesEeprom(ee, pos);
    m_Pdr.LiesEeprom(ee, pos);
    pos += 0x180;
    m_Begruessung.LiesEeprom(ee, pos);
    m_FunkUeber.LiesEeprom(ee, pos);
    r500PruefeEnde(pos, start);
    RemoveUnusedMelds();
    CheckIncompatibleLinks(ee);
    return ee.GetErrors().IsEmpty();
}

void RGL500::RemoveUnusedMelds()
{
    // Every input variable that may name a message: of the blocks, the
    // messages, the network outputs and the data logging.
    std::vector<const r500EinVar*> vars;
    auto sammle = [&vars](r500Funktion* funk) {
        for (int n = 0; const r500EinVar* ev = funk->GetEV(n); ++n)
            vars.push_back(ev);
    };
    for (const d2aSmrtPtr<r500Funktion>& funk : m_Funktionen.GetListe())
        sammle(funk.Get());
    for (int i = 0; i < m_Meldungen.GetAnz(); ++i)
        sammle(m_Meldungen.GetMeld(i));
    for (size_t n = 1; n < m_Netzwerk.m_Ausgaenge.size(); ++n)
        vars.push_back(&m_Netzwerk.m_Ausgaenge[n]);
    for (const r500EinVar* ev : m_CanDatLog.AlleEintraege())
        vars.push_back(ev);

    auto entfernbar = [&vars](r500Funktion* meld) {
        for (int n = 0; const r500EinVar* ev = meld->GetEV(n); ++n)
            if (ev->HatQuelle())
                return false;
        if (r500NenntMeldung(vars, meld->GetNr()))
            return false;
        for (int n = 1; const r500AusVar* av = meld->GetAV(n); ++n)
            if (av->GetAlle() != 0)
                return false;
        auto* m = wxDynamicCast(meld, r500FunkMeldung);
        return m && m->GetMeldTyp().GetWert() == r500MeldTyp::Unbenutzt && m->GetWarn().GetWert() == 0;
    };

    std::vector<r500Funktion*> leer;
    for (int i = 0; i < m_Meldungen.GetAnz(); ++i) {
        r500Funktion* meld = m_Meldungen.GetMeld(i);
        if (meld->GetFunkId() != r500Meldungen::KeineId)
            continue;
        const bool weg = entfernbar(meld);
        m_Meldungen.GiveMeldValidID(meld);
        if (weg)
            leer.push_back(meld);
    }
    // Only a run of unused messages at the end goes, from the last slot down.
    int erwartet = AnzMeldungen;
    for (auto it = leer.rbegin(); it != leer.rend() && (*it)->GetNr() == erwartet; ++it, --erwartet)
        m_Meldungen.MeldRemoved(*it);
}

void RGL500::CheckIncompatibleLinks(DatEeprom& ee) const
{
    // The block output variable a variable is linked to, when it may drive
    // nothing (the request blocks' "Anforderung Aus").
    auto anfAus = [this](const r500EinVar& ev) -> const r500Funktion* {
        if (ev.GetQuelleTyp() != r500QuelleTyp::Funktion || ev.GetIndex() < 1 ||
            !m_Funktionen.HatFunkId(ev.GetFunkId()))
            return nullptr;
        r500Funktion* quelle = m_Funktionen.GetFunkById(ev.GetFunkId());
        const r500AusVar* av = quelle->GetAV(ev.GetIndex());
        return av && av->GetTyp() == r500AusVarTyp::Unbenutzt ? quelle : nullptr;
    };
    for (const d2aSmrtPtr<r500Funktion>& funk : m_Funktionen.GetListe())
        for (int n = 0; const r500EinVar* ev = funk->GetEV(n); ++n)
            if (const r500Funktion* quelle = anfAus(*ev))
                ee.AddError("- " +
                            wxString::Format(ZOTr("Inkompatible Verknüpfung: Bei Eingangsvariable \"%s\" der "
                                                  "Funktion \"%s\" (Nr. %i) wurde Ausgangsvariable "
                                                  "\"Anforderung Aus\" von Funktion \"%s\" (Nr. %i) "
                                                  "verknüpft."),
                                             ev->GetName(), funk->GetBez(), funk->GetNr(), quelle->GetBez(),
                                             quelle->GetNr()));
    for (size_t n = 1; n < m_Netzwerk.m_Ausgaenge.size(); ++n)
        if (const r500Funktion* quelle = anfAus(m_Netzwerk.m_Ausgaenge[n]))
            ee.AddError("- " + wxString::Format(
                                   ZOTr("Inkompatible Verknüpfung: Netzwerkausgang \"%s\" wurde mit "
                                        "Ausgangsvariable \"Anforderung Aus\" von Funktion \"%s\" "
                                        "(Nr. %i) verknüpft."),
                                   m_Netzwerk.m_Ausgaenge[n].GetName(), quelle->GetBez(), quelle->GetNr()));
}

bool RGL500::WriteDatDatei(DatDatei& dat) const
{
    return dat.Init(GeraetId, 0, 0) && FillEeprom(dat.GetEeprom());
}

int RGL500::InterpretDatDatei(DatDatei& dat, wxString& errors, wxString& warnings, const Regler* reference)
{
    wxCHECK_MSG(wxDynamicCast(reference, RGL500), 1, "drawing_rgl");
    if (dat.GetDevice() != GeraetId)
        return 1;
    DatEeprom& ee = dat.GetEeprom();
    const bool gelesen = InterpretEeprom(ee);
    warnings = ee.GetNotes().Join();
    if (gelesen)
        return 0;
    errors = ee.GetErrors().Join();
    return 4;
}
