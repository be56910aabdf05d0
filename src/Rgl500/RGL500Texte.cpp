// The RGL500 as text: its parameter documentation, section by section as
// the options ask, and the texts of its drawing's elements for the find
// dialog and for the copy of inputs and outputs between controllers.
#include "Rgl500/RGL500.h"

#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "codec/DokuTextFile.h"
#include "common/Version.h"
#include "common/ZOTranslation.h"
#include "model/ElementIndex.h"
#include "model/FindCategory.h"
#include "model/ZocoSignal.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

namespace
{

// The double line closes a section of the documentation, the dashed one opens the body of the
// network and CAN sections.
const wxString r500DoppelLinie(35, '=');
const wxString r500LangeLinie(35, '-');

// A section heading: translated and upper-cased.
void r500Abschnitt(DokuTextFile& doku, const char* text, bool flush = true)
{
    doku.AddHeading(0, ZOTr(text).Upper(), flush);
}

// The element kinds with slots, in the order the copy of inputs and
// outputs takes them, then those only the find dialog shows.
enum r500Art : int {
    // The values serve as indexes: those before ArtSensorStatus select a kind in slots, the rest,
    // less r500AnzSlotArten, a kind in extra. A new kind must go into the right half and keep this
    // order.
    ArtEingang,
    ArtSchalt,
    ArtAnalog,
    ArtMischer,
    ArtNWEinDig,
    ArtNWEinAna,
    ArtNWAusDig,
    ArtNWAusAna,
    ArtSensorStatus,
    ArtNWStatusDig,
    ArtNWStatusAna,
};
// Equals 8, the number of kinds before ArtSensorStatus. It is both the size of the first half and
// the offset of the second.
constexpr int r500AnzSlotArten = ArtSensorStatus;

// Working state of one GetElementTexte call. Elements are entered one by one with Element;
// afterwards the selected texts, the categories and the slot index are taken out. It holds the
// controller by reference and must not outlive it.
struct r500ElementTexte {
    const RGL500& rgl;
    r700ElementIndex slots;
    r700ElementIndex extra;
    wxArrayString selektiert;
    // One entry per signal name, in the order in which the names first turn up, with all elements
    // carrying that name.
    std::vector<std::pair<wxString, d2aCanvasObjectList>> signale;

    explicit r500ElementTexte(const RGL500& r) : rgl(r)
    {
        // Slots go up to 16 here and up to 17 for the find-only kinds, whose last slot takes the
        // status of all network inputs. SlotEintraege relies on the same two limits.
        for (int i = 0; i < r500AnzSlotArten; ++i)
            slots.AddArt(16);
        for (int i = ArtSensorStatus; i <= ArtNWStatusAna; ++i)
            extra.AddArt(17);
    }

    void Add(int art, int slot, Zoco* element)
    {
        // Numbers come from files: one outside its kind has no slot.
        if (art < r500AnzSlotArten)
            slots.Add(art, slot, element);
        else
            extra.Add(art - r500AnzSlotArten, slot, element);
    }
    const r700ElementListe& Elemente(int art, int slot) const
    {
        return art < r500AnzSlotArten ? slots.GetElemente(art, slot)
                                      : extra.GetElemente(art - r500AnzSlotArten, slot);
    }

    // rest() makes the entry's text: only for a selected element, as a
    // paste asks for the slots of every element and for no texts.
    template <class Rest> void Waehle(bool ja, const char* kategorie, const Rest& rest)
    {
        if (ja)
            selektiert.Add(ZOTr(kategorie) + rest());
    }

    void Element(Zoco* z, bool sel);
    void Netzwerk(Zoco* z, int n, bool sel);
    void Kategorien(std::vector<FindCategory>& kategorien) const;
    void SlotEintraege(FindCategory& kat, int art) const;
    wxString EintragName(int art, int slot) const;
};

wxString r500Nummer(int nr, const wxString& bez)
{
    return wxString::Format(" %i: ", nr) + bez;
}

// Sorts one element into its slot and, if selected, writes its text. The first matching class
// wins, so the order of the tests matters wherever one class derives from another. Functions and
// messages get no slot, as Kategorien takes them from the controller's lists.
void r500ElementTexte::Element(Zoco* z, bool sel)
{
    const int n = z->GetNum();
    const auto nummer = [n, z] { return r500Nummer(n, z->GetBez()); };
    if (auto* funk = wxDynamicCast(z, r500Funktion)) {
        // A message is a function by class and differs just by its type, so it is separated here
        // and named without the long designation.
        if (funk->GetFunkTyp() == r500FunkTyp::Meldung)
            Waehle(sel, PTRNC_("22", "Meldung"),
                   [funk] { return wxString::Format(" %i: %s", funk->GetNr(), funk->GetBez()); });
        else
            Waehle(sel, "Funktion", [funk] {
                return wxString::Format(" %i: %s  (%s)", funk->GetNr(), funk->GetBez(),
                                        funk->GetZocoLongBez());
            });
    } else if (wxDynamicCast(z, r500ZocoSensorStatus)) {
        Add(ArtSensorStatus, n, z);
        Waehle(sel, "Sensorstatus", nummer);
    } else if (wxDynamicCast(z, r500ZocoEingang)) {
        Add(ArtEingang, n, z);
        Waehle(sel, PTRNC_("16", "Eingang"), nummer);
    } else if (wxDynamicCast(z, r500ZocoAusMischer)) {
        Add(ArtMischer, n, z);
        // Shows the pair of outputs: mixer 3 gives " 3 / 4: ", while an unassigned one with number
        // 0 gives " 0 / 0: ".
        Waehle(sel, PTR_("Ausgang Mischer"),
               [n, z] { return wxString::Format(" %i / %i: ", n, n == 0 ? 0 : n + 1) + z->GetBez(); });
    } else if (wxDynamicCast(z, r500ZocoAusAnalog)) {
        Add(ArtAnalog, n, z);
        Waehle(sel, PTR_("Ausgang Analog"), nummer);
    } else if (wxDynamicCast(z, r500ZocoAusSchalt)) {
        Add(ArtSchalt, n, z);
        Waehle(sel, PTRNCC_("16", "22", "Ausgang"), nummer);
    } else if (wxDynamicCast(z, r500ZocoNW)) {
        Netzwerk(z, n, sel);
    } else if (auto* signal = wxDynamicCast(z, ZocoSignal)) {
        const wxString& name = signal->GetSignalName();
        // Elements that share a signal name are gathered under one entry, so the find dialog
        // offers the name once and leads to all of them.
        auto it =
            std::find_if(signale.begin(), signale.end(), [&name](const auto& s) { return s.first == name; });
        if (it == signale.end())
            it = signale.insert(signale.end(), {name, d2aCanvasObjectList()});
        it->second.push_back(d2aCanvasObjectPtr(z));
        Waehle(sel, "Signal (Übergabe/Übernahme)", [&name] { return " " + name; });
    }
}

void r500ElementTexte::Netzwerk(Zoco* z, int n, bool sel)
{
    // Network numbers are split by range: 1 to 16 are digital, 17 to 32 analog. The number 0, not
    // yet assigned, counts as analog here and is added to the digital slots separately.
    const bool digital = n >= 1 && n <= 16;
    const bool analog = n == 0 || (n >= 17 && n <= 32);
    // Analog slots start again at 1: number 20 goes to slot 4, and 0 stays 0.
    const int slotAna = n == 0 ? 0 : n - 16;
    const auto rest = [z] { return " " + z->GetBez(); };
    if (wxDynamicCast(z, r500ZocoNWStatus)) {
        // The status of all network inputs stands in slot 17 of both kinds.
        if (digital || n == 0 || n == 33)
            Add(ArtNWStatusDig, n == 33 ? 17 : n, z);
        if (analog || n == 33)
            Add(ArtNWStatusAna, n == 33 ? 17 : slotAna, z);
        // Being in two slot lists does not mean two texts: numbers 0 and 33 are not digital by the
        // range above, so a selected element with one of them is listed just once, under the
        // analog status.
        Waehle(sel && digital, PTR_("Netzwerk-Status Digital"), rest);
        Waehle(sel && (analog || n == 33), PTR_("Netzwerk-Status Analog"), rest);
        return;
    }
    const bool eingang = wxDynamicCast(z, r500ZocoNWEingang) != nullptr;
    if (!eingang && !wxDynamicCast(z, r500ZocoNWAusgang))
        return;
    // An element with number 0 is entered under both kinds, so it can be found in either category.
    if (digital || n == 0)
        Add(eingang ? ArtNWEinDig : ArtNWAusDig, n, z);
    if (analog)
        Add(eingang ? ArtNWEinAna : ArtNWAusAna, slotAna, z);
    // The two ranges exclude each other, so at most one of these calls adds a text; number 0 is
    // named as analog.
    Waehle(sel && digital, eingang ? PTR_("Netzwerk-Eingang Digital") : PTR_("Netzwerk-Ausgang Digital"),
           rest);
    Waehle(sel && analog, eingang ? PTR_("Netzwerk-Eingang Analog") : PTR_("Netzwerk-Ausgang Analog"), rest);
}

// Names a slot from the controller's data, not from the elements in it. A number without a record
// gives an empty designation instead of an access outside the list.
wxString r500ElementTexte::EintragName(int art, int slot) const
{
    auto eingang = [this](int nr) {
        const r500Eingang* e = rgl.GetEingang(nr);
        return e ? e->GetBez() : wxString();
    };
    auto ausgang = [this](int nr) {
        const r500Ausgang* a = rgl.GetAusgang(nr);
        return a ? a->GetBez() : wxString();
    };
    auto nwEin = [this](int nr) {
        const r500NWEingang* e = rgl.m_Netzwerk.GetEingang(nr);
        return e ? e->GetName() : wxString();
    };
    auto nwAus = [this](int nr) {
        const auto& liste = rgl.m_Netzwerk.m_Ausgaenge;
        return nr >= 0 && size_t(nr) < liste.size() ? liste[size_t(nr)].GetName() : wxString();
    };
    // Reverses the shift made in Netzwerk: slot 4 is number 20, slot 0 stays 0, and slot 17 of the
    // analog status becomes 33.
    const int ana = slot == 0 ? 0 : slot + 16;
    switch (art) {
    case ArtEingang:
    case ArtSensorStatus:
        return wxString::Format("%i: %s", slot, eingang(slot));
    case ArtSchalt:
    case ArtAnalog:
        return wxString::Format("%i: %s", slot, ausgang(slot));
    case ArtMischer: {
        const r500Ausgang* a = rgl.GetAusgang(slot);
        const uint8_t dig = a ? a->m_DigTyp.GetWert() : 0;
        // If the output has meanwhile become something other than a mixer or unused, the empty
        // name makes SlotEintraege leave the slot out.
        if (dig != r500AusDigTyp::Mischer && dig != r500AusDigTyp::Unbenutzt)
            return wxString();
        // Slot 0 of an unused output reads "0 / 0", matching the text of a selected element; in
        // the other cases the second number is the next output, as in "3 / 4".
        const int zweiter = dig == r500AusDigTyp::Unbenutzt && slot == 0 ? 0 : slot + 1;
        return wxString::Format("%i / %i: %s", slot, zweiter, ausgang(slot));
    }
    case ArtNWEinDig:
        return nwEin(slot);
    case ArtNWEinAna:
        return nwEin(ana);
    case ArtNWAusDig:
        return nwAus(slot);
    case ArtNWAusAna:
        return nwAus(ana);
    case ArtNWStatusDig:
        // Slot 17 has no digital number of its own and is translated to the entry for all inputs;
        // the slots below it are already the network number.
        return nwEin(slot == 17 ? r500Netzwerk::Alle : slot);
    case ArtNWStatusAna:
        return nwEin(ana);
    default:
        return wxString();
    }
}

void r500ElementTexte::SlotEintraege(FindCategory& kat, int art) const
{
    // The limits match those given to AddArt in the constructor. Slot 0 is included, so elements
    // without an assigned number can be found too.
    const int anz = art < r500AnzSlotArten ? 16 : 17;
    for (int slot = 0; slot <= anz; ++slot) {
        const r700ElementListe& elemente = Elemente(art, slot);
        if (elemente.empty())
            continue;
        const wxString name = EintragName(art, slot);
        // Just for mixers does an empty name mean that the slot is to be dropped. Other kinds keep
        // their entry, since their elements exist in the drawing even without a name.
        if (art == ArtMischer && name.empty())
            continue;
        d2aCanvasObjectList liste;
        for (const d2aSmrtPtr<Zoco>& e : elemente)
            liste.push_back(d2aCanvasObjectPtr(e.Get()));
        kat.AddObject(name, std::move(liste));
    }
}

void r500ElementTexte::Kategorien(std::vector<FindCategory>& kategorien) const
{
    auto neu = [&kategorien](FindCategory&& kat) {
        // Categories without entries are left out, so the dialog shows no empty ones.
        if (kat.GetObjCount() > 0)
            kategorien.push_back(std::move(kat));
    };
    auto slotKategorie = [&](const char* name, int art) {
        FindCategory kat(ZOTr(name));
        SlotEintraege(kat, art);
        neu(std::move(kat));
    };
    // The order of these calls is the order of the categories in the result.
    slotKategorie(PTRNC_("16", "Eingang"), ArtEingang);
    slotKategorie("Sensorstatus", ArtSensorStatus);
    slotKategorie(PTRNCC_("16", "22", "Ausgang"), ArtSchalt);
    slotKategorie(PTR_("Ausgang Mischer"), ArtMischer);
    slotKategorie(PTR_("Ausgang Analog"), ArtAnalog);
    FindCategory funks(ZOTr("Funktion"));
    int pos = 0;
    // Functions come from the controller's list, and the number shown is the position there,
    // counted from 1. They are listed even if the drawing holds no element for them.
    for (const d2aSmrtPtr<r500Funktion>& f : rgl.m_Funktionen.GetListe())
        funks.AddObject(wxString::Format("%i: %s  (%s)", ++pos, f->GetBez(), f->GetZocoLongBez()), f.Get());
    neu(std::move(funks));
    FindCategory melds(ZOTr("Meldung"));
    // The list counts from 0, the text from 1.
    for (int i = 0; i < rgl.m_Meldungen.GetAnz(); ++i)
        melds.AddObject(wxString::Format("%i: %s", i + 1, rgl.m_Meldungen.GetMeld(i)->GetBez()),
                        rgl.m_Meldungen.GetMeld(i));
    neu(std::move(melds));
    slotKategorie(PTR_("Netzwerk-Eingang Digital"), ArtNWEinDig);
    slotKategorie(PTR_("Netzwerk-Eingang Analog"), ArtNWEinAna);
    slotKategorie(PTR_("Netzwerk-Ausgang Digital"), ArtNWAusDig);
    slotKategorie(PTR_("Netzwerk-Ausgang Analog"), ArtNWAusAna);
    slotKategorie(PTR_("Netzwerk-Status Digital"), ArtNWStatusDig);
    slotKategorie(PTR_("Netzwerk-Status Analog"), ArtNWStatusAna);
    FindCategory sig(ZOTr("Signal (Übergabe/Übernahme)"));
    for (const auto& [name, liste] : signale)
        sig.AddObject(name, liste);
    // The signals were gathered in drawing order, so this category asks for its entries to be
    // sorted.
    sig.SetSortObjects(true);
    neu(std::move(sig));
}

} // namespace

// Each of the three results is optional and is skipped when its pointer is null. The drawing is
// walked once for all of them. selected is overwritten, whereas categories and index are added to.
void RGL500::GetElementTexte(std::vector<FindCategory>* categories, wxArrayString* selected,
                             r700ElementIndex* index) const
{
    r500ElementTexte texte(*this);
    const d2aDrawing* drawing = GetDrawing();
    // Without a drawing nothing is gathered: selected becomes empty, but the categories for
    // functions and messages are still filled, as they come from the controller's lists.
    const d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (root && root->HasChildren())
        for (const d2aCanvasObjectPtr& object : *root->GetChildObjectList()) {
            auto* z = wxDynamicCast(object.Get(), Zoco);
            // Released elements are passed over entirely. A text further needs the caller's wish
            // for it and an element that is both selected and visible.
            if (z && !z->GetRelease())
                texte.Element(z, selected && z->GetSelected() && z->GetVisible());
        }
    if (selected)
        *selected = texte.selektiert;
    if (categories)
        texte.Kategorien(*categories);
    // Must stay last: the slots are moved out, and Kategorien reads them just before. The
    // find-only kinds in extra are not handed on.
    if (index)
        index->Append(std::move(texte.slots));
}

// ------------------------------------------------------------ documentation

bool RGL500::ZuText(const r500DokuOpt& opt, DokuTextFile& doku) const
{
    doku.AddText(0, r500DoppelLinie);
    doku.AddText(0, "PELKO2 - " + wxString::Format(ZOTr("Version %s"), GetVersionString()));
    doku.AddText(0, r500DoppelLinie);
    if (opt.m_Begruessung) {
        r500Abschnitt(doku, PTR_("Begrüßung"));
        doku.AddText(0, r500Bericht::Trenner());
        m_Begruessung.ZuText(doku);
        doku.AddText(0, r500DoppelLinie);
    }
    if (opt.m_Anforderungen) {
        doku.SetAlign(true, false);
        r500Abschnitt(doku, PTR_("Mindestanforderungen"));
        for (int typ = 0; typ < r500RglTyp::Anzahl; ++typ) {
            // Either every device type is documented or just the one chosen in the options.
            if (!opt.m_AlleGeraeteTypen && typ != opt.m_GeraeteTyp.GetWert())
                continue;
            doku.AddText(0, r500Bericht::Trenner());
            doku.AddHeading(0, r500RglTyp::Labels().Get(typ), true);
            // Empty until the generation dialog stored its lists.
            if (size_t(typ) < m_ErzInfo.m_AnfKurz.size())
                doku.AddLines(m_ErzInfo.m_AnfKurz[size_t(typ)]);
        }
        doku.AddText(0, r500DoppelLinie);
    }
    if (opt.m_Eingaenge) {
        doku.SetAlign(true, false);
        r500Abschnitt(doku, "Eingänge");
        // Entry 0 of the list is not a real input, so the loop starts at 1. Skipped inputs do not
        // shift the numbers of the following ones.
        for (int nr = 1; nr <= AnzEingaenge; ++nr) {
            const r500Eingang& e = m_EingangListe[size_t(nr)];
            if (opt.m_OhneUnbenutzteEingaenge && e.Unbenutzt())
                continue;
            doku.AddText(0, r500Bericht::Trenner());
            e.ZuText(doku);
        }
        doku.AddText(0, r500DoppelLinie);
    }
    if (opt.m_Ausgaenge) {
        doku.SetAlign(true, false);
        r500Abschnitt(doku, "Ausgänge");
        for (int nr = 1; nr <= AnzAusgaenge; ++nr) {
            const r500Ausgang& a = m_AusgangListe[size_t(nr)];
            const uint8_t dig = a.m_DigTyp.GetWert();
            // The option hides just unused digital outputs; an output that is not digital is
            // printed whatever its m_DigTyp holds.
            if (!(opt.m_OhneUnbenutzteAusgaenge && a.IsDigital() && dig == r500AusDigTyp::Unbenutzt)) {
                doku.AddText(0, r500Bericht::Trenner());
                a.ZuText(doku);
            }
            // A mixer occupies the pair of outputs.
            if (a.IsDigital() && dig == r500AusDigTyp::Mischer)
                ++nr;
        }
        // The blocking protection belongs to the outputs section and appears whenever that is
        // asked for, even if all outputs were hidden as unused.
        doku.AddText(0, r500Bericht::Trenner());
        r500Abschnitt(doku, "Antiblockierschutz", false);
        m_AntiBlockierSchutz.ZuText(doku);
        doku.AddText(0, r500DoppelLinie);
    }
    if (opt.m_Funktionen) {
        // The switch is static and thus shared by all input variables, so it has to be set before
        // the functions write their text. The network and CAN sections set it again from their own
        // options.
        r500EinVar::OhneUnbenutzte = opt.m_OhneUnbenutzteEinVars;
        doku.SetAlign(false, false);
        r500Abschnitt(doku, "Funktionen");
        int pos = 0;
        for (const d2aSmrtPtr<r500Funktion>& funk : m_Funktionen.GetListe()) {
            doku.AddText(0, r500Bericht::Trenner());
            // The number is the position in the list, counted from 1, as in the function entries
            // of the find dialog.
            doku.AddHeading(0, ZOTr("Funktion") + wxString::Format(" %d", ++pos), true);
            funk->ZuTextKopf(doku);
            funk->ZuText(doku);
        }
        doku.AddText(0, r500DoppelLinie);
    }
    if (opt.m_Meldungen) {
        doku.SetAlign(false, false);
        r500Abschnitt(doku, PTR_("Meldungen"));
        for (int i = 0; i < m_Meldungen.GetAnz(); ++i) {
            const r500Funktion* meld = m_Meldungen.GetMeld(i);
            auto* m = wxDynamicCast(const_cast<r500Funktion*>(meld), r500FunkMeldung);
            // If the cast fails, m is null and the message is printed; just a message known to be
            // unused is hidden.
            if (opt.m_OhneUnbenutzteMeldungen && m && m->GetMeldTyp().GetWert() == r500MeldTyp::Unbenutzt)
                continue;
            doku.AddText(0, r500Bericht::Trenner());
            // The number follows the place in the list, so hidden messages leave gaps: with the
            // second one unused, "Meldung 1" is followed by "Meldung 3".
            doku.AddHeading(0, ZOTr("Meldung") + wxString::Format(" %d", i + 1), true);
            meld->ZuText(doku);
        }
        doku.AddText(0, r500DoppelLinie);
    }
    if (opt.m_Netzwerk) {
        r500EinVar::OhneUnbenutzte = opt.m_OhneUnbenutzteNWVars;
        doku.SetAlign(true, false);
        r500Abschnitt(doku, PTRNC_("22", "Netzwerk"));
        doku.AddText(0, r500LangeLinie);
        // The option is needed twice: the static switch governs the input variables, the argument
        // goes to the network's own output.
        m_Netzwerk.ZuText(doku, opt.m_OhneUnbenutzteNWVars);
        doku.AddText(0, r500DoppelLinie);
    }
    if (opt.m_CanDatLog) {
        r500EinVar::OhneUnbenutzte = opt.m_OhneUnbenutzteCanVars;
        doku.SetAlign(true, false);
        r500Abschnitt(doku, "CAN Datenlogging");
        doku.AddText(0, r500LangeLinie);
        m_CanDatLog.ZuText(doku);
        doku.AddText(0, r500DoppelLinie);
    }
    if (opt.m_FunkUeber) {
        doku.SetAlign(true, false);
        r500Abschnitt(doku, "Funktionsübersicht");
        doku.AddText(0, r500Bericht::Trenner());
        m_FunkUeber.ZuText(doku);
        doku.AddText(0, r500DoppelLinie);
    }
    // The switch is the program's: the next documentation starts without it.
    r500EinVar::OhneUnbenutzte = false;
    return true;
}
