#include "Rgl700/fixed/DataSystemwert.h"

#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/translation.h>

#include <string>
#include <utility>

const char* const r700SysWertGruppen::Labels[6] = {
    PTRNC_("22", "unbenutzt"),   PTR_("Allgemein"), PTRNC_("22", "Zeit"), PTR_("Datum"), PTR_("Sonne"),
    PTR_("Elektrische Leistung")};
const char* const r700SysWerteAllg::Labels[17] = {
    PTRNCC_("16", "30", "Reglerstart"),  PTRC_("30", "Sensorfehler Eingänge"),
    PTRC_("30", "Sensorfehler CAN"),     PTRC_("30", "Sensorfehler SX"),
    PTRC_("30", "Netzwerkfehler CAN"),   PTRC_("30", "Netzwerkfehler SX"),
    PTRC_("30", "Netzfrequenz"),         PTRNC_("30", "CAN-Knoten"),
    PTRC_("30", "CAN-Verbindung"),       PTRC_("30", "Meldung (Meldung)"),
    PTRC_("30", "Meldung (Warnung)"),    PTRC_("30", "Meldung (Störung)"),
    PTRC_("30", "Meldung (Fehler)"),     PTRNC_("30", "Seriennummer"),
    PTRC_("30", "Handbetrieb Ausgänge"), PTRC_("30", "Handbetrieb CAN"),
    PTRC_("30", "Handbetrieb SX")};
const char* const r700SysWerteZeit::Labels[8] = {PTRC_("30", "Sekunde"),
                                                 PTRNC_("30", "Minute"),
                                                 PTRNC_("30", "Stunde"),
                                                 PTRC_("30", "Sekundenimpuls"),
                                                 PTRC_("30", "Minutenimpuls"),
                                                 PTRC_("30", "Stundenimpuls"),
                                                 PTRNCC_("16", "30", "Sommerzeit"),
                                                 PTRNC_("30", "Uhrzeit")};
const char* const r700SysWerteDatum::Labels[10] = {
    PTRNC_("30", "Tag"),        PTRNC_("30", "Monat"),        PTRNC_("30", "Jahr"),
    PTRC_("30", "Wochentag"),   PTRC_("30", "Kalenderwoche"), PTRC_("30", "Tag des Jahres"),
    PTRC_("30", "Tagesimpuls"), PTRC_("30", "Monatsimpuls"),  PTRC_("30", "Jahresimpuls"),
    PTRC_("30", "Wochenimpuls")};
const char* const r700SysWerteSonne::Labels[13] = {PTRC_("30", "Sonnenaufgang (Zeit)"),
                                                   PTRC_("30", "Sonnenuntergang (Zeit)"),
                                                   PTRC_("30", "Minuten bis Sonnenaufgang"),
                                                   PTRC_("30", "Minuten seit Sonnenaufgang"),
                                                   PTRC_("30", "Minuten bis Sonnenuntergang"),
                                                   PTRC_("30", "Minuten seit Sonnenuntergang"),
                                                   PTRC_("30", "Sonnenhöhe"),
                                                   PTRC_("30", "Sonnenrichtung"),
                                                   PTRC_("30", "Sonnenhöhe > 0°"),
                                                   PTRC_("30", "Sonnenhöchststand (Zeit)"),
                                                   PTRC_("30", "Sonnenhöchststand (Höhe)"),
                                                   PTRC_("30", "Sonnenaufgang (Richtung)"),
                                                   PTRC_("30", "Sonnenuntergang (Richtung)")};
const char* const r700SysWerteLeist::Labels[33] = {"Scheinleistung gesamt",
                                                   PTRC_("30", "Scheinleistung L1"),
                                                   "Scheinleistung L2",
                                                   PTRC_("30", "Scheinleistung L3"),
                                                   "Wirkleistung gesamt",
                                                   "Wirkleistung L1",
                                                   "Wirkleistung L2",
                                                   "Wirkleistung L3",
                                                   "Blindleistung gesamt",
                                                   "Blindleistung L1",
                                                   "Blindleistung L2",
                                                   "Blindleistung L3",
                                                   "Spannung L1",
                                                   "Spannung L2",
                                                   "Spannung L3",
                                                   PTRC_("30", "Stromstärke gesamt"),
                                                   PTRC_("30", "Stromstärke L1"),
                                                   PTRC_("30", "Stromstärke L2"),
                                                   PTRC_("30", "Stromstärke L3"),
                                                   PTRC_("30", "Leistungsfaktor cos φ gesamt"),
                                                   "Leistungsfaktor cos φ L1",
                                                   "Leistungsfaktor cos φ L2",
                                                   "Leistungsfaktor cos φ L3",
                                                   "Phasenverschiebung φ gesamt",
                                                   "Phasenverschiebung φ L1",
                                                   "Phasenverschiebung φ L2",
                                                   "Phasenverschiebung φ L3",
                                                   "Rechtsdrehfeld",
                                                   "Spannung L-N (Mittelwert)",
                                                   "Spannung L1-L2",
                                                   "Spannung L2-L3",
                                                   "Spannung L3-L1",
                                                   "Spannung L-L (Mittelwert)"};

wxString r700SysWertLabel(const char* klasse, const char* const* labels, int32_t anz, int32_t wert,
                          bool check)
{
    if (check) {
        const int32_t Anz = anz;
        const std::string funktion = std::string(klasse) + "::GetText";
        wxASSERT_MSG_AT(wert < Anz, "wert < Anz", __FILE__, __LINE__, funktion.c_str());
    }
    if (wert < 0 || wert >= anz)
        return wxString();
    return wxGetTranslation(wxString::FromUTF8(labels[wert]), wxString(), "30");
}

namespace
{

constexpr int AnzGruppen = 6;

} // namespace

r700Systemwert::r700Systemwert(int gruppenMaske, bool ohneSimWerte)
    : m_Gruppe("typ", 0, U8), m_Allg("tAllg", 0, U8), m_Zeit("tZeit", 0, U8), m_Datum("tDatum", 0, U8),
      m_Sonne("tSonne", 0, U8), m_Leist("tLeist", 0, U8)
{
    m_Gruppe.SetMask(WertEnumMask(uint32_t(gruppenMaske & 0x1F) << 1 | 1u));
    if (ohneSimWerte)
        return;
    for (int pos = 0; pos < GetAnzGruppen(); ++pos) {
        const WertEnum* werte = GetGruppePtr(GetGruppeAt(pos));
        std::vector<std::shared_ptr<r700SimWertCanValue>> zellen;
        for (int i = 0; werte && i < werte->GetAnz(); ++i)
            zellen.push_back(std::make_shared<r700SimWertCanValue>(true));
        m_SimValVector.push_back(std::move(zellen));
    }
}

r700Systemwert::~r700Systemwert() = default;

void r700Systemwert::SaveAttr(d2aIOHandlerXMLWrite& writer) const
{
    for (const WertBase* w :
         std::initializer_list<const WertBase*>{&m_Gruppe, &m_Allg, &m_Zeit, &m_Datum, &m_Sonne, &m_Leist})
        w->SaveAttr(writer);
}

void r700Systemwert::LoadAttr(d2aIOHandlerXMLPull& reader)
{
    for (WertBase* w :
         std::initializer_list<WertBase*>{&m_Gruppe, &m_Allg, &m_Zeit, &m_Datum, &m_Sonne, &m_Leist})
        LoadWertAttr(reader, *w);
}

void r700Systemwert::SetGruppe(int grp)
{
    // The caller passes a group it took from stored data, which is kept
    // even where this set's mask does not offer it; only a number past the
    // six groups is refused, since no table could show it.
    wxCHECK_RET(grp >= 0 && grp < r700SysWertGruppen::GetEnumCount(), "r700Systemwert::SetGruppe");
    m_Gruppe.SetOhneMaske(grp);
}

int r700Systemwert::GetWert() const
{
    const WertEnum* werte = GetGruppe() == 0 ? nullptr : GetGruppePtr(GetGruppe());
    return werte ? werte->GetWert() : 0;
}

void r700Systemwert::SetWert(int wert)
{
    WertEnum* werte = GetGruppe() == 0 ? nullptr : GetGruppePtr(GetGruppe());
    // A value past the group's table selects its first value: no text or
    // cell is ever looked up past a table.
    if (werte)
        *werte = wert;
}

const WertEnum* r700Systemwert::GetGruppePtr(int grp) const
{
    switch (grp) {
    case 0:
        return nullptr;
    case 1:
        return &m_Allg;
    case 2:
        return &m_Zeit;
    case 3:
        return &m_Datum;
    case 4:
        return &m_Sonne;
    case 5:
        return &m_Leist;
    default:
        wxFAIL_COND_MSG("Assert failure", "r700Systemwert::GetGruppePtr");
        return nullptr;
    }
}

WertEnum* r700Systemwert::GetGruppePtr(int grp)
{
    return const_cast<WertEnum*>(std::as_const(*this).GetGruppePtr(grp));
}

bool r700Systemwert::ImBereich(int grp) const
{
    return grp >= 0 && grp < AnzGruppen && m_Gruppe.ImBereich(grp);
}

bool r700Systemwert::ImBereich(int grp, int wert) const
{
    if (grp == 0 || !ImBereich(grp))
        return false;
    const WertEnum* werte = GetGruppePtr(grp);
    return werte && werte->ImBereich(wert);
}

wxString r700Systemwert::GetText() const
{
    return GetWertText(GetGruppe(), GetWert());
}

wxString r700Systemwert::GetWertText(int grp, int wert)
{
    switch (grp) {
    case 1:
        return r700SysWerteAllg::GetText(wert);
    case 2:
        return r700SysWerteZeit::GetText(wert);
    case 3:
        return r700SysWerteDatum::GetText(wert);
    case 4:
        return r700SysWerteSonne::GetText(wert);
    case 5:
        return r700SysWerteLeist::GetText(wert);
    default:
        return ZOTr("unbenutzt");
    }
}

int r700Systemwert::GetGruppeAt(int pos) const
{
    const WertEnumMask& maske = m_Gruppe.GetMask();
    return maske.GetSize() > 0 ? maske.GetWert(pos) : pos;
}

wxArrayString r700Systemwert::GetWertTexte(int pos) const
{
    const int grp = GetGruppeAt(pos);
    const WertEnum* werte = grp == 0 ? nullptr : GetGruppePtr(grp);
    return werte ? werte->GetTexte() : wxArrayString();
}

int r700Systemwert::GetWert(int pos, int wertPos) const
{
    const int grp = GetGruppeAt(pos);
    const WertEnum* grpPtr = grp == 0 ? nullptr : GetGruppePtr(grp);
    if (!grpPtr) {
        wxFAIL_COND_MSG("grpPtr", "r700Systemwert::GetWert");
        return 0;
    }
    return wertPos;
}

std::shared_ptr<r700SimWertCanValue> r700Systemwert::GetWertIndex(int grp, int wert) const
{
    const WertEnumMask& maske = m_Gruppe.GetMask();
    const size_t grpIdx = size_t(maske.GetSize() > 0 ? maske.GetIndex(grp) : grp);
    if (grpIdx >= m_SimValVector.size()) {
        wxFAIL_COND_MSG("grpIdx < m_SimValVector.size()", "r700Systemwert::SimVal");
        return nullptr;
    }
    const int g = GetGruppeAt(int(grpIdx));
    size_t wertIdx = 0;
    if (g == 0 || !GetGruppePtr(g))
        wxFAIL_COND_MSG("grpPtr", "r700Systemwert::GetWertIndex");
    else
        wertIdx = size_t(wert);
    if (wert < 0 || wertIdx >= m_SimValVector[grpIdx].size()) {
        wxFAIL_COND_MSG("wertIdx < m_SimValVector[grpIdx].size()", "r700Systemwert::SimVal");
        return nullptr;
    }
    return m_SimValVector[grpIdx][wertIdx];
}

void r700Systemwert::GetSimCanObjects(r700SimPollListe& liste) const
{
    for (int pos = 0; pos < GetAnzGruppen(); ++pos) {
        const int grp = GetGruppeAt(pos);
        const WertEnum* werte = grp == 0 ? nullptr : GetGruppePtr(grp);
        for (int v = 0; werte && v < werte->GetAnz(); ++v)
            liste.emplace_back(uint16_t(SimObjektBasis + v), uint8_t(grp - 1));
    }
}

void r700Systemwert::InterpretSimCanObject(const r700SimCanObject& objekt)
{
    const int grp = objekt.subIndex + 1;
    if (grp > GetAnzGruppen() - 1)
        return;
    const WertEnum* werte = GetGruppePtr(grp);
    const int anz = werte ? werte->GetAnz() : 0;
    if (objekt.index < SimObjektBasis || objekt.index > SimObjektBasis - 1 + anz)
        return;
    const std::shared_ptr<r700SimWertCanValue> zelle = GetWertIndex(grp, objekt.index - SimObjektBasis);
    if (!zelle) {
        wxFAIL_COND_MSG("simVal",
                        "r700Systemwert::InterpretSimCanObject: Missing sim value or invalid group/value "
                        "indices.");
        return;
    }
    zelle->GetCanValue().SetValue(objekt.value, objekt.unit);
}
