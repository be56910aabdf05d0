// The texts of a controller's elements in one pass over its drawing: the
// categories of the find dialog, the texts of the selected elements and
// the element index, which the project save keeps while it writes.
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/controller/ZahlText.h"

#include "model/FindCategory.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/controller/ElementIndex.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoSignal700.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <array>
#include <charconv>
#include <utility>

namespace
{

// The categories in the order they are handed out.
enum Kategorie : int {
    KatEingang,
    KatAusgang,
    KatAusPaar,
    // On CAN the digital kinds come before the analog ones here, while the index kinds have analog
    // first, so an index kind is never used as a category directly but goes through
    // IndexKategorie.
    KatCANEinDigital,
    KatCANEinAnalog,
    KatCANAusDigital,
    KatCANAusAnalog,
    KatSXEin,
    KatSXAus,
    KatMBusEin,
    KatModbusEin,
    KatModbusAus,
    KatKnxEin,
    KatKnxAus,
    KatFixwert,
    KatSystemwert,
    KatFunktion,
    KatVexaGeraet,
    KatSignal,
    // Sizes the name array and the category vector, so it has to stay last.
    AnzKategorien
};

// Built on each call rather than kept in a static, because _() translates at run time and the
// names then follow the language in force.
std::array<wxString, AnzKategorien> KategorieNamen()
{
    // The position is the link to Kategorie: the entry at KatFixwert must be the name of the fixed
    // values. A new category needs its name at the same place; a name left out at the end would
    // silently become an empty string.
    return {_("Eingang"),
            _("Ausgang"),
            _("Ausgangspaar"),
            _("CAN-Eingang Digital"),
            _("CAN-Eingang Analog"),
            _("CAN-Ausgang Digital"),
            _("CAN-Ausgang Analog"),
            _("SX-Eingang"),
            _("SX-Ausgang"),
            _("M-Bus Eingang"),
            _("Modbus-Eingang"),
            _("Modbus-Ausgang"),
            _("KNX-Eingang"),
            _("KNX-Ausgang"),
            _("Fixwert"),
            _("Systemwert"),
            _("Funktion"),
            _("VEXA-Gerät"),
            _("Signal (Übergabe/Übernahme)")};
}

// The category of each kind of the index.
constexpr Kategorie IndexKategorie[r700ElementIndex::AnzArten] = {
    KatEingang,       KatAusgang,       KatAusPaar,       KatFixwert,   KatCANEinAnalog,
    KatCANEinDigital, KatCANAusAnalog,  KatCANAusDigital, KatSXEin,     KatSXAus,
    KatMBusEin,       KatModbusEin,     KatModbusAus,     KatKnxEin,    KatKnxAus,
};

// Elements grouped by a text (system values by designation, signals by
// name), in the order the texts first occur; texts compare exactly.
class Gruppen
{
public:
    void Add(const wxString& text, Zoco* element)
    {
        // A linear search instead of a map, since the groups must keep the order of their first
        // element. Texts B, A, B give the groups B with two elements and A with one.
        for (auto& [gruppe, elemente] : m_Gruppen)
            if (gruppe == text) {
                elemente.push_back(d2aCanvasObjectPtr(element));
                return;
            }
        m_Gruppen.emplace_back(text, d2aCanvasObjectList());
        m_Gruppen.back().second.push_back(d2aCanvasObjectPtr(element));
    }
    // One entry per group, which takes the group's elements over; the
    // dialog sorts them.
    void FuellenIn(FindCategory& kategorie)
    {
        // The lists are moved out while the group texts stay behind, so this can be done only once
        // after a pass.
        for (auto& [gruppe, elemente] : m_Gruppen)
            kategorie.AddObject(gruppe, std::move(elemente));
        kategorie.SetSortObjects(true);
    }

private:
    std::vector<std::pair<wxString, d2aCanvasObjectList>> m_Gruppen;
};

// "3: Kessel  (Heizkreis)": number, designation and long designation of a
// block or device.
wxString ModulEintrag(int nr, const r700ZocoModul& modul)
{
    // The brackets are written even around an empty long designation, which gives "3: Kessel  ()".
    return r700ZahlText(nr) + ": " + modul.GetBez() + "  (" + modul.GetZocoLongBez() + ")";
}

// The designation of record nr of a record vector, the placeholder 0
// included; empty without the record.
template <class T> wxString RecordBez(const std::vector<T>* v, int nr)
{
    // Record numbers are used as vector positions directly. A vector of 5 holds the placeholder
    // and the records 1 to 4, so number 5 already yields the empty text.
    return v && nr >= 0 && size_t(nr) < v->size() ? (*v)[size_t(nr)].GetBez() : wxString();
}

// One pass over the drawing and what it gathers.
class ElementTexte
{
public:
    // Names for categories or selected texts, groups for categories.
    ElementTexte(const ReglerQ9& regler, bool namen, bool gruppen) : m_Regler(regler), m_Gruppieren(gruppen)
    {
        // A pass for the index alone skips the translations. m_Namen then holds empty strings,
        // which is harmless because such a pass treats no element as selected and asks for no
        // categories.
        if (namen)
            m_Namen = KategorieNamen();
        // The order must be that of the kinds in r700ElementIndex, because the kinds are added one
        // after the other and later addressed by their constants. Ausgaenge stands there twice:
        // single outputs and pairs are separate kinds, but a pair is filed under the number of its
        // first output and so needs the same range.
        const int anzahl[r700ElementIndex::AnzArten] = {
            regler.GetAnzEingaenge(),     regler.GetAnzAusgaenge(),     regler.GetAnzAusgaenge(),
            regler.GetAnzFixwerte(),      regler.GetAnzCANEinAnalog(),  regler.GetAnzCANEinDigital(),
            regler.GetAnzCANAusAnalog(),  regler.GetAnzCANAusDigital(), regler.GetAnzSXEin(),
            regler.GetAnzSXAus(),         regler.GetAnzMBusEin(),       regler.GetAnzModbusEin(),
            regler.GetAnzModbusAus(),     regler.GetAnzKnxEin(),        regler.GetAnzKnxAus()};
        for (int n : anzahl)
            m_Index.AddArt(n);
    }

    // Fills the index, the groups and the selected texts together, so it has to run before any of
    // them is read.
    void Durchlaufen(bool mitSelektierten);
    // Hands the gathered groups over to the categories.
    void KategorienFuellen(std::vector<FindCategory>& kategorien);

    // In the order of the drawing's children, not sorted by category.
    wxArrayString m_Selektiert;
    // GetElementTexte moves it out at the end; KanalEintraege must have read it by then.
    r700ElementIndex m_Index;

private:
    void Element(Zoco& zoco, r700ZocoArt art, bool selektiert);
    // Into slot nr of kind art; a number outside the kind's range stays out
    // of the index, reported.
    void Eintragen(int art, Zoco& zoco);
    // "Eingang 3: Vorlauf" for a selected channel element.
    void KanalText(Kategorie kat, const Zoco& zoco)
    {
        m_Selektiert.Add(m_Namen[kat] + " " + r700ZahlText(zoco.GetNum()) + ": " + zoco.GetBez());
    }
    // The number is the one the module itself reports, whereas KategorienFuellen counts the places
    // in the controller's list.
    void ModulText(Kategorie kat, const r700ZocoModul& modul)
    {
        m_Selektiert.Add(m_Namen[kat] +
                         " " + ModulEintrag(modul.GetNr(), modul));
    }
    // Reads the controller's record, not an element, so that a number shown by several elements
    // still gets one text.
    wxString KanalBez(int art, int nr) const;
    void KanalEintraege(int art, FindCategory& kategorie) const;

    // Only referred to; the object lives no longer than the GetElementTexte call that creates it.
    const ReglerQ9& m_Regler;
    bool m_Gruppieren;
    std::array<wxString, AnzKategorien> m_Namen;
    Gruppen m_Systemwerte;
    Gruppen m_Signale;
};

void ElementTexte::Durchlaufen(bool mitSelektierten)
{
    const d2aDrawing* drawing = m_Regler.GetDrawing();
    const d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    // Without a drawing the index keeps its ranges but has no elements, and no texts are gathered.
    // Blocks and devices still reach their categories, as those do not depend on the drawing.
    if (!root || !root->GetChildObjectList())
        return;
    // Only direct children of the root are visited; elements nested deeper are not looked for.
    for (const d2aCanvasObjectPtr& kind : *root->GetChildObjectList()) {
        if (!kind || kind->GetRelease())
            continue;
        const r700ZocoArt art = r700GetZocoArt(kind.Get());
        // This has to come before the static_cast below, which is valid only for a child that
        // really is a Zoco.
        if (art == r700ZocoArt::KeinZoco || art == r700ZocoArt::Unbekannt)
            continue;
        // An element that is selected but hidden yields no text, though it is still indexed and
        // grouped.
        const bool selektiert = mitSelektierten && kind->GetVisible() && kind->GetSelected();
        Element(static_cast<Zoco&>(*kind), art, selektiert);
    }
}

// The static casts in the cases rely on art having been determined from this very element. Channel
// elements go into the index in every pass; the other kinds leave something behind only when
// groups or selected texts are wanted.
void ElementTexte::Element(Zoco& zoco, r700ZocoArt art, bool selektiert)
{
    using I = r700ElementIndex;
    switch (art) {
    case r700ZocoArt::Eingang:
        Eintragen(I::Eingang, zoco);
        if (selektiert)
            KanalText(KatEingang, zoco);
        break;
    case r700ZocoArt::Ausgang:
        Eintragen(I::Ausgang, zoco);
        if (selektiert)
            KanalText(KatAusgang, zoco);
        break;
    case r700ZocoArt::AusPaar: {
        Eintragen(I::AusPaar, zoco);
        if (selektiert) {
            const int nr = zoco.GetNum();
            // A pair on output 3 reads "Ausgangspaar 3 / 4: ...". Number 0 has no second output,
            // so 0 is repeated instead of naming output 1.
            m_Selektiert.Add(m_Namen[KatAusPaar] + " " + r700ZahlText(nr) + " / " +
                             r700ZahlText(nr == 0 ? 0 : nr + 1) + ": " + zoco.GetBez());
        }
        break;
    }
    case r700ZocoArt::CANEingang:
    case r700ZocoArt::CANAusgang: {
        // A kind still "unbenutzt" is listed as analog and as digital.
        const bool eingang = art == r700ZocoArt::CANEingang;
        // A cast to a reference: an element that is no CAN signal would throw std::bad_cast here
        // instead of giving a null pointer.
        const int typ = dynamic_cast<const r700ZocoCANSignal&>(zoco).GetNWTyp().GetWert();
        const bool analog = typ != r700NWEinAus::Digital;
        if (analog)
            Eintragen(eingang ? I::CANEinAnalog : I::CANAusAnalog, zoco);
        if (typ != r700NWEinAus::Analog)
            Eintragen(eingang ? I::CANEinDigital : I::CANAusDigital, zoco);
        // One text even for an element that was indexed twice. An unused input with number 5
        // stands in slot 5 of both kinds, but its selected text names the analog category.
        if (selektiert)
            KanalText(eingang ? (analog ? KatCANEinAnalog : KatCANEinDigital)
                              : (analog ? KatCANAusAnalog : KatCANAusDigital),
                      zoco);
        break;
    }
    case r700ZocoArt::SXEingang:
        Eintragen(I::SXEin, zoco);
        if (selektiert)
            KanalText(KatSXEin, zoco);
        break;
    case r700ZocoArt::SXAusgang:
        Eintragen(I::SXAus, zoco);
        if (selektiert)
            KanalText(KatSXAus, zoco);
        break;
    case r700ZocoArt::MBusEingang:
        Eintragen(I::MBusEin, zoco);
        if (selektiert)
            KanalText(KatMBusEin, zoco);
        break;
    case r700ZocoArt::ModbusEingang:
        Eintragen(I::ModbusEin, zoco);
        if (selektiert)
            KanalText(KatModbusEin, zoco);
        break;
    case r700ZocoArt::ModbusAusgang:
        Eintragen(I::ModbusAus, zoco);
        if (selektiert)
            KanalText(KatModbusAus, zoco);
        break;
    case r700ZocoArt::KnxEingang:
        Eintragen(I::KnxEin, zoco);
        if (selektiert)
            KanalText(KatKnxEin, zoco);
        break;
    case r700ZocoArt::KnxAusgang:
        Eintragen(I::KnxAus, zoco);
        if (selektiert)
            KanalText(KatKnxAus, zoco);
        break;
    case r700ZocoArt::Fixwert:
        Eintragen(I::Fixwert, zoco);
        if (selektiert)
            KanalText(KatFixwert, zoco);
        break;
    case r700ZocoArt::Systemwert:
        // System values are not part of the index, so a pass without categories has no use for
        // them unless they are selected.
        if (m_Gruppieren)
            m_Systemwerte.Add(zoco.GetBez(), &zoco);
        if (selektiert)
            m_Selektiert.Add(m_Namen[KatSystemwert] + " " + zoco.GetBez());
        break;
    case r700ZocoArt::Signal: {
        const wxString& name = static_cast<const ZocoSignal&>(zoco).GetSignalName();
        if (m_Gruppieren)
            m_Signale.Add(name, &zoco);
        if (selektiert)
            m_Selektiert.Add(m_Namen[KatSignal] + " " + name);
        break;
    }
    case r700ZocoArt::Funktion:
        // Nothing is gathered for the category here; KategorienFuellen lists blocks and devices
        // from the controller, whether or not the drawing shows them.
        if (selektiert)
            ModulText(KatFunktion, static_cast<const r700ZocoModul&>(zoco));
        break;
    case r700ZocoArt::VexaGeraet:
        if (selektiert)
            ModulText(KatVexaGeraet, static_cast<const r700ZocoModul&>(zoco));
        break;
    // Durchlaufen has already sorted these out.
    case r700ZocoArt::Unbekannt:
    case r700ZocoArt::KeinZoco:
        break;
    }
}

void ElementTexte::Eintragen(int art, Zoco& zoco)
{
    // The pass goes on after the report, so one bad number costs only that element its place in
    // the index and in the category. Its selected text is still written.
    if (!m_Index.Add(art, zoco.GetNum(), &zoco))
        wxFAIL_MSG(wxString::Format("ReglerQ9::GetElementTexte: element number %d outside 0..%d of %s", zoco.GetNum(),
                                    m_Index.GetAnzahl(art), zoco.GetClassInfo()->GetClassName()));
}

wxString ElementTexte::KanalBez(int art, int nr) const
{
    using I = r700ElementIndex;
    // A bus the controller lacks is a null pointer; its elements then get an empty designation and
    // are listed as "3: ".
    const r700CANBus* can = m_Regler.GetCANBus();
    const r700SX* sx = m_Regler.GetSXBus();
    const r700MBus* mbus = m_Regler.GetMBus();
    const r700Modbus* modbus = m_Regler.GetModbus();
    const r700KnxBus* knx = m_Regler.GetKnx();
    switch (art) {
    case I::Eingang:
        return RecordBez(m_Regler.GetEingaenge(), nr);
    case I::Ausgang:
    // A pair goes by the designation of its first output.
    case I::AusPaar:
        return RecordBez(m_Regler.GetAusgaenge(), nr);
    case I::Fixwert:
        return RecordBez(m_Regler.GetFixwerte(), nr);
    case I::CANEinAnalog:
        return can ? RecordBez(&can->m_CanAnaEs, nr) : wxString();
    case I::CANEinDigital:
        return can ? RecordBez(&can->m_CanDigEs, nr) : wxString();
    case I::CANAusAnalog:
        return can ? RecordBez(&can->m_CanAnaAs, nr) : wxString();
    case I::CANAusDigital:
        return can ? RecordBez(&can->m_CanDigAs, nr) : wxString();
    case I::SXEin:
        return sx ? RecordBez(&sx->m_Eingaenge, nr) : wxString();
    case I::SXAus:
        return sx ? RecordBez(&sx->m_Ausgaenge, nr) : wxString();
    case I::MBusEin:
        return mbus ? RecordBez(&mbus->m_MBEs, nr) : wxString();
    case I::ModbusEin:
        return modbus ? RecordBez(&modbus->m_Eingaenge, nr) : wxString();
    case I::ModbusAus:
        return modbus ? RecordBez(&modbus->m_Ausgaenge, nr) : wxString();
    case I::KnxEin:
        return knx ? RecordBez(&knx->m_Eingaenge, nr) : wxString();
    case I::KnxAus:
        return knx ? RecordBez(&knx->m_Ausgaenge, nr) : wxString();
    default:
        return wxString();
    }
}

void ElementTexte::KanalEintraege(int art, FindCategory& kategorie) const
{
    const std::vector<r700Ausgang>* ausgaenge = m_Regler.GetAusgaenge();
    // The upper bound is included because number 0 has a slot of its own: with 8 inputs the slots
    // run from 0 to 8.
    for (int nr = 0; nr <= m_Index.GetAnzahl(art); ++nr) {
        const r700ElementListe& elemente = m_Index.GetElemente(art, nr);
        if (elemente.empty())
            continue;
        // A separate list for the category, since the index must keep its own for the caller who
        // asked for it.
        d2aCanvasObjectList liste;
        for (const d2aSmrtPtr<Zoco>& e : elemente)
            liste.push_back(d2aCanvasObjectPtr(e.Get()));
        if (art != r700ElementIndex::AusPaar) {
            kategorie.AddObject(r700ZahlText(nr) + ": " + KanalBez(art, nr), std::move(liste));
            continue;
        }
        // A pair is listed only while its first output is in pair mode (or
        // unused); the pair on number 0 reads "0 / 0".
        const int typ = ausgaenge && size_t(nr) < ausgaenge->size() ? (*ausgaenge)[size_t(nr)].GetTyp().GetWert()
                                                                   : int(r700Ausgang::Schaltausgang);
        // With output 3 as a switching output, a pair element on 3 stays in the index but gets no
        // entry. A missing record counts as a switching output and has the same effect.
        if (typ == r700Ausgang::Ausgangspaar || typ == r700Ausgang::TypUnbenutzt)
            kategorie.AddObject(r700ZahlText(nr) + " / " + r700ZahlText(nr == 0 ? 0 : nr + 1) + ": " +
                                    KanalBez(art, nr),
                                std::move(liste));
    }
}

void ElementTexte::KategorienFuellen(std::vector<FindCategory>& kategorien)
{
    // First one category for every name, even if it stays empty, so that the Kat constants can
    // serve as positions.
    std::vector<FindCategory> alle;
    alle.reserve(AnzKategorien);
    for (const wxString& name : m_Namen)
        alle.emplace_back(name);
    for (int art = 0; art < r700ElementIndex::AnzArten; ++art)
        KanalEintraege(art, alle[IndexKategorie[art]]);
    // Takes the lists out of the groups, as does the next line; a second call would hand over
    // empty ones.
    m_Systemwerte.FuellenIn(alle[KatSystemwert]);
    m_Signale.FuellenIn(alle[KatSignal]);

    // Blocks and devices come from the controller's lists, numbered by
    // their place.
    if (const r700Funktionen* funks = m_Regler.GetFunktionen())
        for (int i = 0; i < funks->GetAnz(); ++i)
            if (r700Funktion* funk = funks->GetFunk(i))
                alle[KatFunktion].AddObject(
                    ModulEintrag(i + 1, *funk),
                    funk);
    // An empty place is skipped but still counts: with the second of three places empty, the
    // entries are numbered 1 and 3.
    if (const r700VexaGeraete* geraete = m_Regler.GetVexaGeraete())
        for (int i = 0; i < geraete->GetAnz(); ++i)
            if (r700VexaGeraet* geraet = geraete->Get(i))
                alle[KatVexaGeraet].AddObject(" " + ModulEintrag(i + 1, *geraet),
                                              geraet);

    // Empty categories may be dropped only now that nothing is addressed by position any more. The
    // rest is appended in the order of Kategorie, behind whatever the caller's vector already
    // holds.
    for (FindCategory& kategorie : alle)
        if (kategorie.GetObjCount() > 0)
            kategorien.push_back(std::move(kategorie));
}

} // namespace

// Each of the three results is optional, and a null pointer saves the work for it. The pass over
// the drawing is made once, however many are wanted.
void ReglerQ9::GetElementTexte(std::vector<FindCategory>* categories, wxArrayString* selected,
                               r700ElementIndex* index) const
{
    ElementTexte texte(*this, categories || selected, categories != nullptr);
    texte.Durchlaufen(selected != nullptr);
    // Must precede the move of the index below, from which the channel entries are read.
    if (categories)
        texte.KategorienFuellen(*categories);
    // Replaces the caller's array, unlike the categories, which are added to theirs.
    if (selected)
        *selected = texte.m_Selektiert;
    if (index)
        index->Append(std::move(texte.m_Index));
}

// The new index is filled completely before it takes the place of the old one, so m_ElementIndex
// never holds a half-built index. It is a snapshot: elements added or renumbered later do not show
// up until it is built again.
void ReglerQ9::BaueElementIndex()
{
    auto index = std::make_unique<r700ElementIndex>();
    GetElementTexte(nullptr, nullptr, index.get());
    m_ElementIndex = std::move(index);
}

void ReglerQ9::LoescheElementIndex()
{
    // Does nothing if there is no index.
    m_ElementIndex.reset();
}
