// The block operations written once over a block's member lists.
#include "Rgl700/functions/FunkRahmen.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/functions/Funktionen.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aAskAhead.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/translation.h>

#include <algorithm>
#include <charconv>
#include <typeinfo>
#include <unordered_map>

const Wert& r700WertNull()
{
    // Made on the first call and shared from then on, so the reference stays valid while the
    // program runs.
    static const Wert wert("Null", 0, Einheit::dimlos, {0, 0}, S32);
    return wert;
}

const Wert& r700WertEgal()
{
    static const Wert wert("Egal", 0, Einheit::dimlos, {0, 65535}, S32);
    return wert;
}

const WertEnumMask& r700FktGrMaske()
{
    // The order is part of the list and is not ascending: 36 and 51 stand between 5 and 6, for
    // example. r700FktGrMaskeOhneWinkel takes it over.
    static const WertEnumMask maske{0,  1,  2,  3,  4,  5,  36, 51, 6,  7,  8,  34, 35, 9,  10, 11,
                                    12, 13, 14, 15, 16, 17, 18, 19, 20, 39, 21, 22, 23, 24, 25, 33,
                                    26, 38, 27, 28, 29, 30, 31, 32, 40, 41, 42, 43, 44, 45, 49, 50};
    return maske;
}

const WertEnumMask& r700FktGrMaskeOhneWinkel()
{
    // Derived once from the full mask, so a value added there appears here too. Only 32 is left
    // out, and the order is kept.
    static const WertEnumMask maske = [] {
        std::vector<int32_t> werte;
        for (int32_t i = 0; i < r700FktGrMaske().GetSize(); ++i)
            if (r700FktGrMaske().GetWert(i) != 32)
                werte.push_back(r700FktGrMaske().GetWert(i));
        return WertEnumMask(werte.data(), int32_t(werte.size()));
    }();
    return maske;
}

namespace r700FunkRahmen
{

namespace
{

template <class Liste> bool Enthaelt(const Liste& liste, const WertBase* wert)
{
    // Compares addresses, not values: two members that hold the same number remain different
    // members.
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

// The two overloads let Ende take either a ready text or a Wo; the text is put together only when
// there is something to report.
wxString Name(const char* wo)
{
    return wo;
}

wxString Name(const Wo& wo)
{
    return wxString(wo.block.GetClassInfo()->GetClassName()) + "::" + wo.routine;
}

// Closes a block's parameter area. start has to be the first byte of that area, since both the
// check and the new pos are measured from it.
template <class Pos, class W> void Ende(const char* start, Pos& pos, const W& wo)
{
    if (pos - start > r700Funktion::FunkParEepromSize)
        wxFAIL_MSG(wxString::Format("%s: pos - start <= FunkParEepromSize", Name(wo)));
    // pos goes to the end of the area whether the record was shorter or too long, so unused bytes
    // at the end are stepped over.
    pos = const_cast<Pos>(start) + r700Funktion::FunkParEepromSize;
}

} // namespace

r700EinVarTyp SignalArt(int typ)
{
    return r700EinVarTyp(wxString(), typ, U8);
}

r700BenTyp BenutzungsArt(int typ)
{
    return r700BenTyp(wxString(), typ, U8);
}

r700EinVar NeueEinVar(ZocoAccess* funk, int32_t index, const EingangDef& def, const Wert& vorlage,
                      int32_t nummer)
{
    // The key keeps its text in every language, while the label is translated when the variable is
    // made. Both may hold a placeholder: the key "E%d" with nummer 2 becomes "E2". With nummer 0
    // or less they are used as they stand.
    wxString key = wxString::FromUTF8(def.key), label = ZOTr(def.label);
    if (nummer > 0) {
        key = wxString::Format(key, nummer);
        label = wxString::Format(label, nummer);
    }
    return r700EinVar(funk, index, key, label, def.shown, SignalArt(def.signal), def.pflicht,
                      BenutzungsArt(def.benutzung), vorlage);
}

r700AusVar NeueAusVar(ZocoAccess* funk, int32_t index, const AusgangDef& def, int32_t nummer)
{
    wxString key = wxString::FromUTF8(def.key), label = ZOTr(def.label);
    if (nummer > 0) {
        key = wxString::Format(key, nummer);
        label = wxString::Format(label, nummer);
    }
    return r700AusVar(funk, index, def.typ, key, label, def.shown);
}

// ------------------------------------------------------------------- pins

namespace
{

// The message id of a pin text (or its context), made once per text: every block made or
// copied translates its pin texts again (the language may have changed),
// and that should cost no allocation.
const wxString& MsgId(const char* utf8)
{
    // The map is keyed by the pointer, not by the characters. Texts therefore have to be literals
    // or live just as long: a reused buffer would get the text first seen at its address. Equal
    // texts at two addresses merely take two entries.
    static std::unordered_map<const char*, wxString> ids;
    auto it = ids.find(utf8);
    if (it == ids.end())
        it = ids.emplace(utf8, wxString::FromUTF8(utf8)).first;
    // References to elements of an unordered_map survive later insertions, so the caller may keep
    // this one while other texts are added.
    return it->second;
}

} // namespace

const wxString& UebersetztePinText(const PinText& pin)
{
    // Looked up anew at each call, so a change of language takes effect; only the message ids are
    // cached. A text without a translation comes back as it is.
    return wxGetTranslation(MsgId(pin.text), wxString(), MsgId(pin.kontext));
}

namespace
{

wxString FunkPinText(const PinText& pin)
{
    const wxString& text = UebersetztePinText(pin);
    // The number goes in after the translation, so all pins of a numbered row share one catalog
    // entry.
    return pin.nummer > 0 ? wxString::Format(text, pin.nummer) : text;
}

// The pin's name: its own, else its variable's key (used where it is kept),
// else its text; a name that is no kept text is made in made.
template <class Var> const wxString& FunkPinName(const PinText& pin, const Var* var, wxString& made)
{
    // The variable's own name is returned by reference and made stays untouched. In the other case
    // the result refers to made and holds only until the next call with the same buffer.
    if (!pin.name && var)
        return var->GetXmlName();
    made = wxString::FromUTF8(pin.name ? pin.name : pin.text);
    return made;
}

void FunkSetPins(r700ZocoModul& modul, const PinText* fip, size_t anzFip, const PinText* fop, size_t anzFop)
{
    // The numbers of pins are set before the first pin is filled in, because SetFip and SetFop
    // address pins by rank.
    modul.SetPinAnz(anzFip, anzFop);
    wxString made;
    for (size_t rank = 0; rank < anzFip; ++rank) {
        const PinText& pin = fip[rank];
        // rank is the pin's place in the list and pin.var the index of its variable; the two may
        // differ. A negative index means a pin without a variable, which takes its name from the
        // pin text.
        const r700EinVar* var = pin.var >= 0 ? modul.GetEV(pin.var) : nullptr;
        modul.SetFip(pin.var, int32_t(rank), FunkPinName(pin, var, made), FunkPinText(pin));
    }
    for (size_t rank = 0; rank < anzFop; ++rank) {
        const PinText& pin = fop[rank];
        const r700AusVar* var = pin.var >= 0 ? modul.GetAV(pin.var) : nullptr;
        modul.SetFop(pin.var, int32_t(rank), FunkPinName(pin, var, made), FunkPinText(pin));
    }
    // One layout after the last pin is enough; it has to follow the texts and names set above.
    modul.Relayout();
}

} // namespace

void SetPins(r700ZocoModul& modul, std::initializer_list<PinText> fip, std::initializer_list<PinText> fop)
{
    FunkSetPins(modul, fip.begin(), fip.size(), fop.begin(), fop.size());
}

void SetPins(r700ZocoModul& modul, const std::vector<PinText>& fip, const std::vector<PinText>& fop)
{
    FunkSetPins(modul, fip.data(), fip.size(), fop.data(), fop.size());
}

// ------------------------------------------------------------------ image

bool SchaltetAusgaenge(const r700AusVar& av)
{
    // This choice also shapes the image: without a record list of its own, a block stores just the
    // outputs accepted here. Accepting a further type would move the fields behind such an output,
    // besides adding it to the documentation.
    const r700AusVarTyp typ = av.GetTyp();
    return typ == r700AusVarTyp::Schaltend || typ == r700AusVarTyp::Modulierend || typ == r700AusVarTyp::Paar;
}

namespace
{

// Each field of the record in the layout of version, without building a
// list: the write and read passes run for every block of a controller.
template <class F> void FunkSatzFelder(const r700FunkGlieder& glieder, int32_t version, F&& f)
{
    // A block with its own record list is stored exactly by that list, cut down to the fields that
    // exist in the given version.
    if (!glieder.satz.empty()) {
        for (const r700SatzFeld& feld : glieder.satz)
            if (feld.ImSatz(version))
                f(feld);
        return;
    }
    // Without a list the record is the inputs, then the values, then the switching outputs, the
    // same for each version. One field object is reused for all of them, so f must not keep a
    // reference to it.
    r700SatzFeld feld;
    for (r700EinVar* ev : glieder.ev) {
        feld.ev = ev;
        f(feld);
    }
    // The visitors test ev first, then wert, then av. A pointer left over from the previous group
    // would make them handle the last input again in place of each value.
    feld.ev = nullptr;
    for (WertBase* wert : glieder.werte) {
        feld.wert = wert;
        f(feld);
    }
    feld.wert = nullptr;
    for (r700AusVar* av : glieder.av) {
        if (!SchaltetAusgaenge(*av))
            continue;
        feld.av = av;
        f(feld);
    }
}

int32_t FunkFeldBreite(const r700SatzFeld& feld)
{
    // The kinds are tested in the same order as in SchreibGlieder and FunkLiesFeld, so that width
    // and content belong to the same member.
    if (feld.ev)
        return r700EinVar::EepromSize;
    if (feld.wert)
        return WertBase::GetBreite(feld.wert->GetTyp());
    // A device's output variable gives its own width.
    if (feld.av)
        return feld.bytes > 0 ? feld.bytes : r700AusVar::EepromSize;
    // For the remaining kinds the width is the one given in the field and has to match what is
    // really moved, four bytes for a participant's id. Otherwise the offsets computed here drift
    // away from the written record.
    return feld.bytes;
}

// The block the list belongs to, with the function list of its controller.
const r700Funktion* BetOwner(const r700BetModulList& bet, const r700Funktionen** funks)
{
    // A list owned by something other than a function block gives a null owner and a null function
    // list; BetIdErlaubt then refuses the id.
    const auto* owner = dynamic_cast<const r700Funktion*>(bet.GetOwner());
    const ReglerQ9* regler = owner ? owner->GetQ9() : nullptr;
    *funks = regler ? regler->GetFunktionen() : nullptr;
    return owner;
}

template <class Glied>
int32_t FunkFeldOffset(const r700FunkGlieder& glieder, const Glied* glied, int32_t version)
{
    int32_t offset = 0, gefunden = -1;
    FunkSatzFelder(glieder, version, [&](const r700SatzFeld& feld) {
        // Compared as plain addresses because Glied is either a value or an output, two unrelated
        // types. The first match is kept, and the walk goes on to the end since the visitor cannot
        // stop it. A member behind fields of 2 and 4 bytes gets offset 6.
        if (gefunden < 0 &&
            (static_cast<const void*>(feld.wert) == glied || static_cast<const void*>(feld.av) == glied))
            gefunden = offset;
        offset += FunkFeldBreite(feld);
    });
    // This also happens for a member that the record of the asked version does not contain; the
    // caller then gets -1.
    if (gefunden < 0)
        wxFAIL_MSG("GliedOffset: the member is not in the block's record");
    return gefunden;
}

} // namespace

void SchreibGlieder(const r700FunkGlieder& glieder, char*& pos)
{
    // Writing uses the current layout, whereas LiesGlieder follows the version of the image it
    // reads.
    FunkSatzFelder(glieder, AktuellerSatz, [&pos](const r700SatzFeld& feld) {
        if (feld.ev)
            feld.ev->SchreibEeprom(pos);
        else if (feld.wert)
            feld.wert->SchreibEeprom(pos);
        else if (feld.av)
            feld.av->SchreibEeprom(pos);
        else if (feld.inhalt)
            feld.inhalt->SchreibEeprom(pos);
        else if (feld.bet) {
            // The id is stored with its lowest byte first: 258 becomes 2, 1, 0, 0, and the empty
            // entry -1 becomes four bytes of 255. The unsigned type keeps the shifts free of the
            // sign.
            const uint32_t id = uint32_t(feld.bet->GetId(feld.betNr));
            for (int i = 0; i < 4; ++i)
                *pos++ = char(uint8_t(id >> (8 * i)));
        } else {
            // Fixed bytes are copied as given. A field without them is a gap that is stepped over,
            // so the buffer keeps what it held there.
            if (feld.fest)
                std::copy(feld.fest, feld.fest + feld.bytes, reinterpret_cast<uint8_t*>(pos));
            pos += feld.bytes;
        }
    });
}

namespace
{

bool BetIdErlaubt(const r700Funktion* owner, const r700Funktionen* funks, const r700BetModulList& bet, int32_t id)
{
    // Without an owner there is no block type to judge by, so nothing is allowed.
    if (!owner)
        return false;
    if (bet.GetArt() == r700ZocoModul::VexaGeraet) {
        const ReglerQ9* regler = owner->GetQ9();
        const r700VexaGeraete* geraete = regler ? regler->GetVexaGeraete() : nullptr;
        return geraete && geraete->IsBetVexaGeMgl(owner->GetFunkTyp(), id);
    }
    return funks && funks->IsBetFunkTypMgl(owner->GetFunkTyp(), id);
}

// The owner and function list of the participant list a pass reads, found
// once per pass and list (they take casts the reader would otherwise pay
// for every id).
struct BetKontext {
    const r700BetModulList* bet = nullptr;
    const r700Funktion* owner = nullptr;
    const r700Funktionen* funks = nullptr;

    void Fuer(const r700BetModulList& liste)
    {
        // One list is remembered by its address; a field of another list replaces it. The object
        // belongs to a single pass, since a later one could find another owner or function list.
        if (bet != &liste) {
            bet = &liste;
            owner = BetOwner(liste, &funks);
        }
    }
};

void FunkLiesBetId(DatEeprom& ctx, r700BetModulList& bet, int32_t nr, const char*& pos, BetKontext& kontext)
{
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= uint32_t(uint8_t(pos[i])) << (8 * i);
    // pos moves on before the id is judged, so a refused id does not shift the fields after it.
    pos += 4;
    const auto id = int32_t(bits);
    if (id < 0) {
        // Unchecked, as it stands, unless the list knows no empty entry
        // but -1.
        bet.SetId(nr, bet.GetNegativLeer() ? -1 : id);
        return;
    }
    kontext.Fuer(bet);
    const r700Funktion* owner = kontext.owner;
    const bool geraete = bet.GetArt() == r700ZocoModul::VexaGeraet;
    // The check looks the id up among the controller's blocks or devices. For functions the
    // definition records of all slots have to be read first, which is why LiesEepromDefs runs
    // before LiesEeprom; otherwise a reference to a later block would be refused.
    if (BetIdErlaubt(owner, kontext.funks, bet, id)) {
        bet.SetId(nr, id);
        return;
    }
    // A device the block may not command leaves the entry empty; a block
    // keeps what the entry held.
    if (geraete)
        bet.SetId(nr, -1);
    // pos is already behind the id, so the error is placed at its first byte. Entries count from 0
    // here and from 1 in the message.
    ctx.AddErrorAt(pos - 4,
                   wxString::Format(geraete ? ZOTr("%s, Beteiligtes Gerät Nr. %d, ungültige ID %d")
                                            : ZOTr("%s, Beteiligte Funktion Nr. %d, ungültige ID %d"),
                                    owner ? owner->GetBez() : wxString(), nr + 1, id));
}

void FunkLiesFeld(DatEeprom& ctx, const r700SatzFeld& feld, const char*& pos,
                  std::initializer_list<const WertBase*> skip, BetKontext& kontext)
{
    // A value named in skip falls through to the last branch: its bytes are stepped over and the
    // member keeps its content. Fixed bytes and gaps take the same way and are not compared with
    // what was written.
    if (feld.ev)
        feld.ev->LiesEeprom(ctx, pos);
    else if (feld.wert && !Enthaelt(skip, feld.wert))
        feld.wert->LiesEeprom(ctx, pos);
    else if (feld.av)
        feld.av->LiesEeprom(ctx, pos);
    else if (feld.inhalt)
        feld.inhalt->LiesEeprom(ctx, pos);
    else if (feld.bet)
        FunkLiesBetId(ctx, *feld.bet, feld.betNr, pos, kontext);
    else
        pos += FunkFeldBreite(feld);
}

} // namespace

void LiesGlieder(DatEeprom& ctx, const r700FunkGlieder& glieder, const char*& pos,
                 std::initializer_list<const WertBase*> skip)
{
    // Shared by the fields of this pass, so a list with many participants looks up its owner once.
    BetKontext kontext;
    FunkSatzFelder(glieder, ctx.GetDataFormatVersion(),
                   [&](const r700SatzFeld& feld) { FunkLiesFeld(ctx, feld, pos, skip, kontext); });
}

void LiesSatzTeil(DatEeprom& ctx, const r700FunkGlieder::SatzListe& satz, size_t von, size_t bis,
                  const char*& pos)
{
    const int32_t version = ctx.GetDataFormatVersion();
    BetKontext kontext;
    // von and bis count entries of the list, including those the version lacks, and bis is not
    // read itself. Two calls that meet at the same index therefore read the whole record without a
    // gap or an overlap, whatever the version.
    for (size_t i = von; i < std::min(bis, satz.size()); ++i)
        if (satz[i].ImSatz(version))
            FunkLiesFeld(ctx, satz[i], pos, {}, kontext);
}

void LiesSatzGeprueft(DatEeprom& ctx, const r700Funktion& funk, const r700FunkGlieder::SatzListe& satz,
                      const char*& pos, std::initializer_list<PaarPruefung> pruefungen,
                      std::initializer_list<const WertBase*> skip)
{
    const int32_t version = ctx.GetDataFormatVersion();
    BetKontext kontext;
    for (const r700SatzFeld& feld : satz) {
        if (!feld.ImSatz(version))
            continue;
        FunkLiesFeld(ctx, feld, pos, skip, kontext);
        for (const PaarPruefung& p : pruefungen) {
            // A check runs right after the field named in nach, so both values of the pair must
            // have been read by then; nach should be the later of the two. It also runs when that
            // field was in skip, with the value the member holds.
            if (!feld.wert || p.nach != feld.wert)
                continue;
            const int32_t erste = p.erste->GetWert(), zweite = p.zweite->GetWert();
            // With groesserGleich set, erste must not be below zweite: 20 and 25 are reported, 25
            // and 25 are not. Without it the rule is reversed. The error is placed two bytes
            // before pos, and both values stay as read.
            if (p.groesserGleich ? erste < zweite : erste > zweite)
                MeldeGruppe(ctx, pos - 2, funk, ZOTr(p.gruppe), ZOTr(p.text));
        }
    }
}

int32_t GliedOffset(const r700FunkGlieder& glieder, const WertBase& wert, int32_t version)
{
    return FunkFeldOffset(glieder, &wert, version);
}

int32_t GliedOffset(const r700FunkGlieder& glieder, const r700AusVar& av, int32_t version)
{
    return FunkFeldOffset(glieder, &av, version);
}

int32_t SatzGroesse(const r700FunkGlieder& glieder, int32_t version)
{
    // Counts the record's own bytes, without the rest of the parameter area that Ende steps over.
    int32_t bytes = 0;
    FunkSatzFelder(glieder, version, [&bytes](const r700SatzFeld& feld) { bytes += FunkFeldBreite(feld); });
    return bytes;
}

void SchreibSatz(const r700FunkGlieder& glieder, char*& pos, const char* wo)
{
    const char* start = pos;
    SchreibGlieder(glieder, pos);
    Ende(start, pos, wo);
}

void SchreibSatz(const r700FunkGlieder& glieder, char*& pos, const Wo& wo)
{
    const char* start = pos;
    SchreibGlieder(glieder, pos);
    Ende(start, pos, wo);
}

// Readers hold a const char* and writers a char*, and a reference to one cannot bind to the other,
// hence an overload for each.
void EepromEnde(const char* start, const char*& pos, const char* wo)
{
    Ende(start, pos, wo);
}

void EepromEnde(const char* start, char*& pos, const char* wo)
{
    Ende(start, pos, wo);
}

void EepromEnde(const char* start, const char*& pos, const Wo& wo)
{
    Ende(start, pos, wo);
}

void EepromEnde(const char* start, char*& pos, const Wo& wo)
{
    Ende(start, pos, wo);
}

// The message reads designation, then the type if mitTyp is set, then a colon and the text.
void MeldeAn(DatEeprom& ctx, const char* pos, const r700Funktion& funk, bool mitTyp, const wxString& text)
{
    wxString meldung = funk.GetBez();
    if (mitTyp)
        meldung << ", " << r700FunkTyp::GetText(funk.GetFunkTyp());
    ctx.AddErrorAt(pos, meldung + ": " + text);
}

void MeldeGruppe(DatEeprom& ctx, const char* pos, const r700Funktion& funk, const wxString& gruppe,
                 const wxString& text)
{
    ctx.AddErrorAt(pos, funk.GetBez() + ", " + gruppe + ": " + text);
}

// ----------------------------------------------------------- project file

namespace
{
// Two lines of each member: its class and the start of its data, what its
// save reads first.
template <class Liste> void FrageAn(const Liste& glieder)
{
    for (const auto* glied : glieder)
        d2aAskAhead(glied, 2);
}
} // namespace

// The order written here is the order LoadGlieder reads, apart from vorab: those values come
// first, and the caller has to load them itself, as with LoadErst, before calling LoadGlieder.
// Members in glieder.alt are not written.
void SaveGlieder(d2aIOHandlerXMLWrite& writer, const r700FunkGlieder& glieder, const VorabListe& vorab)
{
    // The members' lines are asked for together before the first is
    // written: each member's save would otherwise wait for memory on its
    // own, one after the other (about seven waits per block).
    FrageAn(vorab);
    FrageAn(glieder.ev);
    FrageAn(glieder.waVorWerten);
    FrageAn(glieder.werte);
    FrageAn(glieder.wa);
    FrageAn(glieder.av);
    for (const WertBase* wert : vorab)
        wert->Save(writer);
    for (const r700EinVar* ev : glieder.ev)
        ev->Save(writer);
    for (const XmlIO* element : glieder.waVorWerten)
        element->Save(writer);
    // Values in vorab have been written above; left in, they would appear twice in the file.
    for (const WertBase* wert : glieder.werte)
        if (!Enthaelt(vorab, wert))
            wert->Save(writer);
    for (const XmlIO* element : glieder.wa)
        element->Save(writer);
    if (glieder.bet) {
        const bool geraete = glieder.bet->GetArt() == r700ZocoModul::VexaGeraet;
        writer.WriteStartElementAttributes(geraete ? "bg" : "bf");
        // "g1", "g2", ... for devices, "f1", ... for functions.
        char name[16] = {geraete ? 'g' : 'f'};
        // All places up to the capacity are written, empty ones with the id they hold, so the
        // position of an entry survives.
        for (int32_t i = 0; i < glieder.bet->GetKapazitaet(); ++i) {
            // The digits overwrite the old ones behind the letter and there is no closing zero, so
            // the name's length comes from end. For i = 9 the name is "f10" or "g10".
            const char* end = std::to_chars(name + 1, name + sizeof name, i + 1).ptr;
            writer.WriteAttribute(std::string_view(name, size_t(end - name)), glieder.bet->GetId(i));
        }
        writer.WriteEndAttributes(true);
    }
    for (const r700AusVar* av : glieder.av)
        av->Save(writer);
}

void LoadErst(d2aIOHandlerXMLPull& reader, WertBase& wert)
{
    wert.Load(reader);
}

// vorab has to name the same values as in SaveGlieder; they are left out of the list here because
// the reader is already past them.
void LoadGlieder(d2aIOHandlerXMLPull& reader, const r700FunkGlieder& glieder, const VorabListe& vorab,
                 const std::function<void()>& nachWerten)
{
    LoadEinVarList(reader, glieder.ev);
    for (XmlIO* element : glieder.waVorWerten)
        element->Load(reader);
    // Listed in place: this runs for every block of a file.
    r700GliedListe<WertBase*, r700FunkGlieder::WertListe::Platz + r700FunkGlieder::AltListe::Platz> werte;
    for (WertBase* wert : glieder.werte)
        if (!Enthaelt(vorab, wert))
            werte.push_back(wert);
    // The values in alt are accepted from the file although SaveGlieder does not write them, so
    // files that contain them still load.
    werte.insert(werte.end(), glieder.alt.begin(), glieder.alt.end());
    LoadWertList(reader, werte);
    // A number is taken from the file as it stands; its range rule applies
    // here (an enumeration refused a value it does not allow already), and a
    // number it changes is noted for the load's warning, as everywhere else.
    for (WertBase* wert : werte)
        if (auto* zahl = dynamic_cast<Wert*>(wert); zahl && !dynamic_cast<WertEnum*>(wert))
            WertNachLaden(*zahl);
    // Runs when the values have been read and brought into range, but before the remaining
    // elements, the participants and the outputs are read, so it can prepare those from the
    // values. An empty function is allowed.
    if (nachWerten)
        nachWerten();
    for (XmlIO* element : glieder.wa)
        element->Load(reader);
    if (glieder.bet) {
        // The element is required; its ids are taken unchecked (the blocks
        // they name may follow in the file) and as they stand, a negative
        // one as none only in a list that knows no other empty entry.
        const bool geraete = glieder.bet->GetArt() == r700ZocoModul::VexaGeraet;
        const char* tag = geraete ? "bg" : "bf";
        reader.Require(START_TAG, tag);
        // Serves as the lower bound for max below. With -1 a stored -7 becomes -1; with INT32_MIN
        // it stays -7. A missing attribute gives -1 in both cases.
        const int32_t leer = glieder.bet->GetNegativLeer() ? -1 : INT32_MIN;
        for (int32_t i = 0; i < glieder.bet->GetKapazitaet(); ++i)
            glieder.bet->SetId(
                i, std::max(reader.GetAttributeValueInt(wxString::Format(geraete ? "g%d" : "f%d", i + 1), -1),
                            leer));
        // The first step leads from the start tag to the end tag, so the element must have no
        // content; the second leaves the reader at the next element.
        reader.Next();
        reader.Require(END_TAG, tag);
        reader.Next();
    }
    LoadAusVarList(reader, glieder.av);
}

// ------------------------------------------------------------------ copies

void Verzehnfache(std::initializer_list<Wert*> werte)
{
    // The product is formed in 64 bits and then cut to the 32-bit range: 300000000 becomes
    // 2147483647 instead of overflowing.
    for (Wert* w : werte)
        *w = int32_t(std::clamp<int64_t>(int64_t(w->GetWert()) * 10, INT32_MIN, INT32_MAX));
}

void KopiereWert(WertBase& ziel, const WertBase& quelle)
{
    // The exact classes have to be equal. This is what makes the static casts below valid, since
    // only the target is tested there.
    if (typeid(ziel) != typeid(quelle)) {
        wxFAIL_MSG("KopiereWert: values of different classes");
        return;
    }
    // WertEnum is tested before Wert because an enumeration can also pass as a Wert, as the test
    // in LoadGlieder shows. The other way round it would be copied by the assignment of Wert.
    if (auto* e = dynamic_cast<WertEnum*>(&ziel))
        *e = static_cast<const WertEnum&>(quelle);
    else if (auto* w = dynamic_cast<Wert*>(&ziel))
        *w = static_cast<const Wert&>(quelle);
    else if (auto* b = dynamic_cast<WertBitfeld*>(&ziel))
        *b = static_cast<const WertBitfeld&>(quelle);
    else
        ziel = quelle;
}

// Copies inputs, values, outputs and participants from one block to another of the same build. The
// elements in wa and waVorWerten are not touched, so a block that has them must copy them itself.
void AssignGlieder(const r700FunkGlieder& ziel, const r700FunkGlieder& quelle)
{
    // The lists are matched by position, so their lengths are compared before the first member is
    // changed.
    wxCHECK_RET(ziel.ev.size() == quelle.ev.size() && ziel.werte.size() == quelle.werte.size() &&
                    ziel.av.size() == quelle.av.size(),
                "AssignGlieder: member lists of different blocks");
    // Counting starts at 1: input 0 of the target keeps what it had.
    for (size_t i = 1; i < ziel.ev.size(); ++i)
        ziel.ev[i]->Assign(*quelle.ev[i]);
    for (size_t i = 0; i < ziel.werte.size(); ++i)
        KopiereWert(*ziel.werte[i], *quelle.werte[i]);
    // alt is not part of the length check above, so the shorter list sets the limit.
    for (size_t i = 0; i < ziel.alt.size() && i < quelle.alt.size(); ++i)
        KopiereWert(*ziel.alt[i], *quelle.alt[i]);
    for (size_t i = 0; i < ziel.av.size(); ++i)
        ziel.av[i]->Assign(*quelle.av[i]);
    if (ziel.bet && quelle.bet)
        *ziel.bet = *quelle.bet;
}

// ----------------------------------------------------------- documentation

bool BetIdErlaubt(const r700BetModulList& bet, int32_t id)
{
    // Looks up the owner at each call, for single questions; the read passes use BetKontext
    // instead.
    const r700Funktionen* funks = nullptr;
    const r700Funktion* owner = BetOwner(bet, &funks);
    return BetIdErlaubt(owner, funks, bet, id);
}

// Asks only whether the block or device exists, not whether its type is allowed, so a disallowed
// participant is still shown by its designation.
wxString BetFunkText(const r700BetModulList& bet, int32_t nr)
{
    const int32_t id = bet.GetId(nr);
    const r700Funktionen* funks = nullptr;
    const r700Funktion* owner = BetOwner(bet, &funks);
    if (bet.GetArt() == r700ZocoModul::VexaGeraet) {
        const ReglerQ9* regler = owner ? owner->GetQ9() : nullptr;
        const r700VexaGeraete* geraete = regler ? regler->GetVexaGeraete() : nullptr;
        if (id < 0 || !geraete || !geraete->HatVexaGe(id))
            return r700BetModulList::KeinModul;
        return geraete->GetVexaGeById(id)->GetBez();
    }
    if (id < 0 || !funks || !funks->HatFunkId(id))
        return r700BetModulList::KeinModul;
    return funks->GetFunkById(id)->GetBez();
}

void ZuTextVariablen(DokuTextFile& doku, const r700FunkGlieder& glieder)
{
    doku.AddHeading(0, _("Eingangsvariable"), true);
    doku.SetAlign(true, false);
    for (const r700EinVar* ev : glieder.EvInPinFolge())
        ev->ZuText(doku);
    doku.SetAlign(false, false);
    // The heading is added only if at least one output will be printed below it.
    if (std::none_of(glieder.av.begin(), glieder.av.end(),
                     [](const r700AusVar* av) { return SchaltetAusgaenge(*av); }))
        return;
    doku.AddHeading(0, _("Ausgangsvariable"), true);
    for (const r700AusVar* av : glieder.av)
        if (SchaltetAusgaenge(*av))
            av->ZuText(doku);
}

void ZuTextSchalter(DokuTextFile& doku, const char* titel, const char* label, const WertEnum& schalter,
                    std::initializer_list<std::pair<const char*, const Wert*>> werte)
{
    doku.AddHeading(1, ZOTr(titel), true);
    doku.AddValue(2, ZOTr(label), schalter.GetText());
    // The values matter only while the switch stands at 1; otherwise the text ends with the switch
    // itself.
    if (schalter.GetWert() == 1)
        for (const auto& [text, wert] : werte)
            doku.AddValue(2, ZOTr(text), wert->GetTextZahlEh());
}

// ------------------------------------------------------------------- edit

bool StartEdit(r700Funktion& editCopy, const EditSchritte& schritte)
{
    // This is the one case that gives false. After it the result is true, whether or not the user
    // accepted the dialog.
    if (!editCopy.GetEditable())
        return false;
    auto* edited = wxDynamicCast(editCopy.GetOriginal(), d2aCanvasObject);
    // An original that is no canvas object is reported, but the dialog still opens; only selecting
    // and the end of editing are left out.
    if (!edited)
        wxFAIL_MSG("wxStaticCast() used incorrectly");
    if (edited && edited->GetSelectable() && !edited->GetSelected()) {
        edited->SetPendingSelect(true);
        edited->SetSelected(true);
    }
    r700FunkEditSchritte edit;
    // The lambdas refer to schritte instead of copying it, so it has to outlive the edit;
    // r700EditFunktion is called below while the caller's object still exists.
    edit.create = [&schritte]() {
        wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
        std::unique_ptr<r700DlgFunktion> dlg = schritte.create(parent);
        if (wxSizer* sizer = dlg->GetSizer())
            sizer->SetSizeHints(dlg.get());
        // hoehe is in dialog units, which depend on the font, and is converted to pixels here. The
        // width found by the sizer is kept. This comes after SetSizeHints, which would otherwise
        // set the height again, and before centring, which needs the final size.
        dlg->SetClientSize(wxSize(dlg->GetClientSize().GetWidth(),
                                  dlg->ConvertDialogToPixels(wxSize(0, schritte.hoehe)).GetHeight()));
        dlg->Centre(wxBOTH);
        return dlg;
    };
    edit.fill = [&schritte](r700DlgFunktion& dlg, const r700Funktion& funk) { schritte.fill(dlg, funk); };
    edit.writeBack = schritte.writeBack;
    edit.immerUebernehmen = schritte.immerUebernehmen;
    r700EditFunktion(editCopy, edit);
    // The editing state is ended after r700EditFunktion returns, for an accepted and a cancelled
    // dialog alike.
    if (edited)
        edited->SetEditing(false);
    return true;
}

} // namespace r700FunkRahmen
