// The shape every function block of the current controller is built to.
// A block lists its members once, in the order its image record, its
// project element and its documentation take them (r700FunkGlieder); the
// routines here run the block operations over that list, so that a block
// class only says what is its own: its members, pin texts, record gaps,
// the parameters its project element holds first, and its checks.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/values/DataWert.h"

#include <wx/debug.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class DatEeprom;
class DokuTextFile;
class r700BetModulList;
class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;
class r700DlgFunktion;
class wxWindow;

// One field of a block's image record, for a record that is not simply its
// input variables, parameters and switching output variables one after
// another. A field is one member, or bytes of no member: written from fest
// when given (an area the controller owns, in its initial state), else left
// unwritten; the reader steps over them.
struct r700SatzFeld {
    r700EinVar* ev = nullptr;
    WertBase* wert = nullptr;
    r700AusVar* av = nullptr;
    const uint8_t* fest = nullptr;
    // Entry betNr of a participant list: the module's id, 4 bytes.
    r700BetModulList* bet = nullptr;
    int32_t betNr = 0;
    // A compound member that writes and reads its bytes itself (a time
    // program, a calendar's windows).
    EepromInhalt* inhalt = nullptr;
    int32_t bytes = 0;
    // The data-format version that brought the field: an older image lacks
    // it (the fields behind move up) and the member keeps its value.
    int32_t abVersion = 0;
    // The version that dropped it (0: none did): a newer image lacks it.
    int32_t bisVersion = 0;

    bool ImSatz(int32_t version) const
    {
        return abVersion <= version && (bisVersion == 0 || version < bisVersion);
    }
};

// A list of a block's members that holds up to N of them in place and only
// more on the heap: a block lists its members for every pass over the
// image, and those passes run for all blocks of a controller, so listing
// them must not allocate. The members are pointers and record fields,
// copied as bytes.
template <class T, size_t N> class r700GliedListe
{
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;
    // How many the list holds in place.
    static constexpr size_t Platz = N;

    // Provided, not defaulted: an empty list initialised with {} would
    // otherwise have its whole room zeroed first, kilobytes for every
    // listing of a block's members.
    r700GliedListe() {}
    r700GliedListe(std::initializer_list<T> werte) { *this = werte; }
    r700GliedListe(const r700GliedListe& src) { assign(src.begin(), src.end()); }
    // A list handed on (as every list a block's member listing is made of)
    // takes the heap over, or copies just the members it holds in place.
    r700GliedListe(r700GliedListe&& src) noexcept { TakeOver(src); }
    r700GliedListe& operator=(const r700GliedListe& src)
    {
        if (this != &src)
            assign(src.begin(), src.end());
        return *this;
    }
    r700GliedListe& operator=(r700GliedListe&& src) noexcept
    {
        if (this != &src)
            TakeOver(src);
        return *this;
    }
    r700GliedListe& operator=(std::initializer_list<T> werte)
    {
        // Nearly every list a block writes out fits in place.
        if (m_Heap.empty() && werte.size() <= N) {
            std::copy(werte.begin(), werte.end(), reinterpret_cast<T*>(m_Platz));
            m_Anz = werte.size();
        } else {
            assign(werte.begin(), werte.end());
        }
        return *this;
    }
    // For the readers of a project element's lists.
    operator std::vector<T>() const { return std::vector<T>(begin(), end()); }

    T* begin() { return Daten(); }
    T* end() { return Daten() + m_Anz; }
    const T* begin() const { return Daten(); }
    const T* end() const { return Daten() + m_Anz; }
    size_t size() const { return m_Anz; }
    bool empty() const { return m_Anz == 0; }
    T& operator[](size_t i) { return Daten()[i]; }
    const T& operator[](size_t i) const { return Daten()[i]; }
    T& front() { return Daten()[0]; }
    T& back() { return Daten()[m_Anz - 1]; }

    void clear() { m_Anz = 0; }
    void push_back(const T& wert)
    {
        // The common case of a list built field by field: room in place.
        if (m_Heap.empty() && m_Anz < N) {
            Daten()[m_Anz++] = wert;
            return;
        }
        insert(end(), &wert, &wert + 1);
    }
    template <class It> void assign(It von, It bis)
    {
        m_Anz = 0;
        insert(end(), von, bis);
    }
    T* insert(const T* pos, const T& wert) { return insert(pos, &wert, &wert + 1); }
    T* insert(const T* pos, std::initializer_list<T> werte)
    {
        return insert(pos, werte.begin(), werte.end());
    }
    // The inserted values must not lie in this list.
    template <class It> T* insert(const T* pos, It von, It bis)
    {
        const size_t an = size_t(pos - Daten());
        const size_t neu = size_t(std::distance(von, bis));
        Reserviere(m_Anz + neu);
        T* daten = Daten();
        if (an < m_Anz)
            std::memmove(static_cast<void*>(daten + an + neu), daten + an, (m_Anz - an) * sizeof(T));
        std::copy(von, bis, daten + an);
        m_Anz += neu;
        return daten + an;
    }

private:
    void TakeOver(r700GliedListe& src) noexcept
    {
        m_Heap = std::move(src.m_Heap);
        src.m_Heap.clear();
        // Most of the lists handed on are empty.
        if (m_Heap.empty() && src.m_Anz != 0)
            std::memcpy(static_cast<void*>(m_Platz), src.m_Platz, src.m_Anz * sizeof(T));
        m_Anz = src.m_Anz;
        src.m_Anz = 0;
    }
    T* Daten() { return m_Heap.empty() ? reinterpret_cast<T*>(m_Platz) : m_Heap.data(); }
    const T* Daten() const { return m_Heap.empty() ? reinterpret_cast<const T*>(m_Platz) : m_Heap.data(); }
    void Reserviere(size_t anz)
    {
        if (anz <= (m_Heap.empty() ? N : m_Heap.size()))
            return;
        std::vector<T> heap(std::max(anz, 2 * std::max(N, m_Heap.size())));
        std::copy(begin(), end(), heap.begin());
        m_Heap.swap(heap);
    }

    alignas(T) unsigned char m_Platz[N * sizeof(T)];
    size_t m_Anz = 0;
    std::vector<T> m_Heap;
};

// The members of one block, each list in its own order. The lists hold in
// place what the largest block lists: the profile's 132 parameters and 151
// record fields.
struct r700FunkGlieder {
    using EvListe = r700GliedListe<r700EinVar*, 32>;
    using WertListe = r700GliedListe<WertBase*, 136>;
    using AvListe = r700GliedListe<r700AusVar*, 32>;
    using SatzListe = r700GliedListe<r700SatzFeld, 160>;
    using XmlListe = r700GliedListe<XmlIO*, 8>;
    using XmlVorWertenListe = r700GliedListe<XmlIO*, 4>;
    using AltListe = r700GliedListe<WertBase*, 4>;

    // Made by a constructor, not as an aggregate: a compiler clears an
    // aggregate's whole room of 13 kB before it fills in the lists, and
    // every block lists its members on each save, open and check.
    r700FunkGlieder(EvListe ev_ = {}, WertListe werte_ = {}, AvListe av_ = {}, EvListe evPins_ = {},
                    SatzListe satz_ = {}, r700BetModulList* bet_ = nullptr, XmlListe wa_ = {},
                    XmlVorWertenListe waVorWerten_ = {}, AltListe alt_ = {})
        : ev(std::move(ev_)), werte(std::move(werte_)), av(std::move(av_)), evPins(std::move(evPins_)),
          satz(std::move(satz_)), bet(bet_), wa(std::move(wa_)), waVorWerten(std::move(waVorWerten_)),
          alt(std::move(alt_))
    {
    }
    // The same from the lists as a block writes them out: each list is
    // filled in place, without a list made first and then handed on, for
    // every listing of every block.
    r700FunkGlieder(std::initializer_list<r700EinVar*> ev_, std::initializer_list<WertBase*> werte_ = {},
                    std::initializer_list<r700AusVar*> av_ = {}, std::initializer_list<r700EinVar*> evPins_ = {},
                    std::initializer_list<r700SatzFeld> satz_ = {})
        : ev(ev_), werte(werte_), av(av_), evPins(evPins_), satz(satz_)
    {
    }

    // Input variables by index, the enable input "Fg" first.
    EvListe ev;
    // Parameters in the order of the project element (and of the record,
    // unless satz gives another).
    WertListe werte;
    // Output variables by index.
    AvListe av;
    // The input variables in pin order, where it is not the index order:
    // the dialog's groups and the documentation follow it.
    EvListe evPins;
    // The image record, where it is not ev, werte and the output variables
    // that switch controller outputs (kinds 1-3), one after another.
    SatzListe satz;
    // The list of participating functions of a block that keeps one: its
    // count stands in werte where the project element holds it, its ids in
    // the element "bf" after the parameters; the record places the ids
    // (BetFeld) where the block's layout has them.
    r700BetModulList* bet = nullptr;
    // Members the project element holds as elements of their own after the
    // parameters (a characteristic's point arrays, "wa"; a calendar's eight
    // groups and windows, held in place too).
    XmlListe wa;
    // Members the project element holds as elements of their own between
    // the input variables and the parameters (a time program).
    XmlVorWertenListe waVorWerten;
    // Parameters that only older project elements hold: read with the
    // parameters, copied with the block, never written.
    AltListe alt;

    const EvListe& EvInPinFolge() const { return evPins.empty() ? ev : evPins; }
};

// The own-value templates of input variables: "Null" (no own value) and
// "Egal" (an own value that is not used).
const Wert& r700WertNull();
const Wert& r700WertEgal();

// The 48 function quantities the quantity choices of most blocks offer, in
// the order the dialogs list them: all but "Uhrzeit", "Farbtemperatur",
// "Beleuchtungsstärke" and "RMF".
const WertEnumMask& r700FktGrMaske();
// The 47 of them without "Grad (Winkel)", in the same order: the choices of
// the blocks that take no angle.
const WertEnumMask& r700FktGrMaskeOhneWinkel();

// Registers every block class with the factory by its type. A module runs
// it when the program starts; a test that registered blocks of its own runs
// it again to get the program's.
void r700RegistriereFunktionen();

namespace r700FunkRahmen
{

// The signal kind (0 "Ungültig", 1 "Digital", 2 "Analog") and the use kind
// of the own value (0 "Unmöglich", 1 "unbenutzt", 2 "Aus/Ein", 3
// "Sollwert") an input variable is built with.
r700EinVarTyp SignalArt(int typ);
r700BenTyp BenutzungsArt(int typ);

// What every row of a table of variables begins with: the variable's key,
// its label and its pin text (message ids, translated where they are
// shown).
struct VarText {
    const char* key;
    const char* label;
    const char* pin;
};
// One input variable of a block's table: key, label, pin text with its
// translation context, signal and use kind (as SignalArt and
// BenutzungsArt take them), whether its pin shows on a new block and
// whether it must be connected. For a row of numbered variables key,
// label and pin text are formats that take the number (label and pin text
// translated first).
struct EingangDef : VarText {
    const char* kontext;
    int signal;
    int benutzung;
    bool shown;
    bool pflicht = false;
};
// One output variable of a block's table, its pin text in context "16".
struct AusgangDef : VarText {
    r700AusVarTyp typ;
    bool shown;
};
// The variable index of funk from its table entry (nummer above 0 for a
// numbered one), the input with the own-value template vorlage.
r700EinVar NeueEinVar(ZocoAccess* funk, int32_t index, const EingangDef& def, const Wert& vorlage,
                      int32_t nummer = 0);
r700AusVar NeueAusVar(ZocoAccess* funk, int32_t index, const AusgangDef& def, int32_t nummer = 0);

// N members made by make (0 to N - 1), for a row of numbered variables or
// values built in place.
template <size_t N, class Make> auto Reihe(Make&& make)
{
    return [&make]<size_t... I>(std::index_sequence<I...>)
    {
        return std::array<decltype(make(size_t(0))), N>{make(I)...};
    }
    (std::make_index_sequence<N>{});
}
// Copies of a copied block's row of variables (src), owned by funk.
template <class V, size_t N> std::array<V, N> Kopien(const std::array<V, N>& src, ZocoAccess* funk)
{
    return Reihe<N>([&src, funk](size_t i) { return V(src[i], funk, nullptr); });
}

// Member index of a block's table of member pointers; none outside it.
template <class F, class T, size_t N> T* Glied(F& funk, T F::*const (&tabelle)[N], int32_t index)
{
    return index >= 0 && size_t(index) < N ? &(funk.*tabelle[index]) : nullptr;
}

// Registers block class F with the factory under F::Typ, made with pins.
template <class F> void RegistriereBlock()
{
    r700Funktion::RegistriereTyp(F::Typ, [] { return static_cast<r700Funktion*>(new F(true)); });
}

// ------------------------------------------------------------------- pins

// One pin record: the variable's index (-1 for a record without variable
// and pin), the pin text and its translation context; with a nummer above
// 0 the translated text is a format that takes it ("Eingangsvariable %d").
struct PinText {
    int32_t var;
    const char* text;
    const char* kontext;
    int32_t nummer = 0;
    // The pin's name where it is not the variable's key.
    const char* name = nullptr;
};

// The pin of variable var from its table entry.
inline PinText PinVon(int32_t var, const EingangDef& def, int32_t nummer = 0)
{
    return {var, def.pin, def.kontext, nummer};
}
inline PinText PinVon(int32_t var, const AusgangDef& def, int32_t nummer = 0)
{
    return {var, def.pin, "16", nummer};
}

// The pin text translated in its context (kept by the catalogs), without
// its number.
const wxString& UebersetztePinText(const PinText& pin);

// Sizes the module's pin records to the lists, sets record i from entry i
// of each list (its pin named by its variable's key) and lays the pins out.
void SetPins(r700ZocoModul& modul, std::initializer_list<PinText> fip, std::initializer_list<PinText> fop);
void SetPins(r700ZocoModul& modul, const std::vector<PinText>& fip, const std::vector<PinText>& fop);

// ------------------------------------------------------------------ image

// Fields of a record given field by field (r700FunkGlieder::satz).
// Inline: a block lists its record field by field on every pass.
inline r700SatzFeld Feld(r700EinVar& ev, int32_t abVersion = 0)
{
    r700SatzFeld feld;
    feld.ev = &ev;
    feld.abVersion = abVersion;
    return feld;
}
inline r700SatzFeld Feld(WertBase& wert, int32_t abVersion = 0)
{
    r700SatzFeld feld;
    feld.wert = &wert;
    feld.abVersion = abVersion;
    return feld;
}
inline r700SatzFeld Feld(r700AusVar& av, int32_t abVersion = 0)
{
    r700SatzFeld feld;
    feld.av = &av;
    feld.abVersion = abVersion;
    return feld;
}
// A device's output variable: its timeout behaviour and value at timeout.
inline r700SatzFeld Feld(r700AusVarVexaGe& av, int32_t abVersion = 0)
{
    r700SatzFeld feld = Feld(static_cast<r700AusVar&>(av), abVersion);
    feld.bytes = r700AusVarVexaGe::EepromSize;
    return feld;
}
// A compound member of bytes bytes.
inline r700SatzFeld Inhalt(EepromInhalt& inhalt, int32_t bytes, int32_t abVersion = 0)
{
    r700SatzFeld feld;
    feld.inhalt = &inhalt;
    feld.bytes = bytes;
    feld.abVersion = abVersion;
    return feld;
}
inline r700SatzFeld Luecke(int32_t bytes, int32_t abVersion = 0)
{
    r700SatzFeld feld;
    feld.bytes = bytes;
    feld.abVersion = abVersion;
    return feld;
}
inline r700SatzFeld Fest(const uint8_t* daten, int32_t bytes, int32_t abVersion = 0)
{
    r700SatzFeld feld;
    feld.fest = daten;
    feld.bytes = bytes;
    feld.abVersion = abVersion;
    return feld;
}
// A field that images from version bisVersion on no longer hold.
inline r700SatzFeld Bis(r700SatzFeld feld, int32_t bisVersion)
{
    feld.bisVersion = bisVersion;
    return feld;
}
// Entry nr of a list of participating functions. Read, an id of 0 or more
// that names no block the owner may take part with is reported ("%s,
// Beteiligte Funktion Nr. %d, ungültige ID %d") and the entry keeps its id;
// any negative id reads as -1.
inline r700SatzFeld BetFeld(r700BetModulList& bet, int32_t nr, int32_t abVersion = 0)
{
    r700SatzFeld feld;
    feld.bet = &bet;
    feld.betNr = nr;
    feld.bytes = 4;
    feld.abVersion = abVersion;
    return feld;
}

// Whether an output variable has a record (and documentation) of its own:
// only one that may switch controller outputs (kinds 1-3).
bool SchaltetAusgaenge(const r700AusVar& av);

// Where a record's writer or reader runs, for its internal errors: the
// block's class and the routine ("r700FunkTimer::LiesEeprom"), named only
// when an error is reported.
struct Wo {
    const wxObject& block;
    const char* routine;
};

// Writes the record in the current layout.
void SchreibGlieder(const r700FunkGlieder& glieder, char*& pos);
// A block's whole SchreibEeprom: the record, then EepromEnde naming wo.
void SchreibSatz(const r700FunkGlieder& glieder, char*& pos, const char* wo);
void SchreibSatz(const r700FunkGlieder& glieder, char*& pos, const Wo& wo);
// Reads it in the layout of the image's data-format version; a parameter in
// skip is stepped over by its width (the block read it before).
void LiesGlieder(DatEeprom& ctx, const r700FunkGlieder& glieder, const char*& pos,
                 std::initializer_list<const WertBase*> skip = {});
// Reads the fields von to bis - 1 of a record given field by field, for a
// block that decides between them what a later field holds.
void LiesSatzTeil(DatEeprom& ctx, const r700FunkGlieder::SatzListe& satz, size_t von, size_t bis,
                  const char*& pos);
// A pair of values whose order a block's reader checks right after the
// field nach: erste <= zweite (or erste >= zweite), else the group and the
// text (both translated) are reported at the last two bytes read.
struct PaarPruefung {
    const Wert* erste;
    const Wert* zweite;
    bool groesserGleich;
    const WertBase* nach;
    const char* gruppe;
    const char* text;
};
// Reads a record given field by field with those checks (MeldeGruppe); a
// parameter in skip is stepped over by its width (the block read it
// before).
void LiesSatzGeprueft(DatEeprom& ctx, const r700Funktion& funk, const r700FunkGlieder::SatzListe& satz,
                      const char*& pos, std::initializer_list<PaarPruefung> pruefungen,
                      std::initializer_list<const WertBase*> skip = {});
// Offset of a member from the record start in the layout of a data-format
// version (the current one by default); -1 (and an internal check) when
// the member is not in the record.
constexpr int32_t AktuellerSatz = INT32_MAX;
int32_t GliedOffset(const r700FunkGlieder& glieder, const WertBase& wert, int32_t version = AktuellerSatz);
int32_t GliedOffset(const r700FunkGlieder& glieder, const r700AusVar& av, int32_t version = AktuellerSatz);
// Bytes of the record in that layout.
int32_t SatzGroesse(const r700FunkGlieder& glieder, int32_t version = AktuellerSatz);

// Ends a block's record: more than FunkParEepromSize bytes used is reported
// as wo's internal error; pos then stands FunkParEepromSize behind start.
void EepromEnde(const char* start, const char*& pos, const char* wo);
void EepromEnde(const char* start, char*& pos, const char* wo);
void EepromEnde(const char* start, const char*& pos, const Wo& wo);
void EepromEnde(const char* start, char*& pos, const Wo& wo);

// A block's own consistency message: its designation, ", " and the
// translated type label when mitTyp, ": " and the translated message, at
// pos of the image.
void MeldeAn(DatEeprom& ctx, const char* pos, const r700Funktion& funk, bool mitTyp, const wxString& text);
// The same with the label of the group the values belong to in place of
// the type label: designation, ", ", gruppe, ": " and text.
void MeldeGruppe(DatEeprom& ctx, const char* pos, const r700Funktion& funk, const wxString& gruppe,
                 const wxString& text);

// ----------------------------------------------------------- project file

// The parameters a block's project element holds first.
using VorabListe = r700GliedListe<const WertBase*, 4>;

// The children of the block's element: the parameters in vorab first, then
// the input variables, the elements of waVorWerten, the other parameters, the elements of wa, the
// participants' element "bf" ("f1" to "f12", all entries whatever the
// count) and the output variables.
void SaveGlieder(d2aIOHandlerXMLWrite& writer, const r700FunkGlieder& glieder, const VorabListe& vorab = {});
// A parameter read in its place (first in the element, or where its
// owner's layout puts it): read from the next child, which must be a "wert"
// element; another name is an internal check and its number is taken all
// the same.
void LoadErst(d2aIOHandlerXMLPull& reader, WertBase& wert);
// The lists: input variables, the elements of waVorWerten, the parameters
// not in vorab (numbers held to
// their ranges), then nachWerten (what the block derives from them before
// the elements of wa are read), the elements of wa in their order, "bf"
// (required; an absent entry is -1), output variables.
void LoadGlieder(d2aIOHandlerXMLPull& reader, const r700FunkGlieder& glieder, const VorabListe& vorab = {},
                 const std::function<void()>& nachWerten = {});

// ------------------------------------------------------------------ copies

// The module (a block or a device) as its own class T for an assign: none
// when src is the module itself (nothing to do) or of another class
// (reported as the failed cast; the module then stays as it is).
template <class T, class B> const T* GleicheKlasse(const std::type_identity_t<B>& self, const B& src)
{
    if (&src == &self)
        return nullptr;
    const auto* t = dynamic_cast<const T*>(&src);
    if (!t)
        wxFAIL_MSG("wxStaticCast() used incorrectly");
    return t;
}
// A module's whole assign when all its members are in its Glieder(): the
// base part (basis), the members as the module's frame takes them over
// (glieder), then the pin layout.
template <class T, class B, class Basis>
void AssignMitGliedern(T& self, const B& src, Basis basis,
                       void (*glieder)(const r700FunkGlieder& ziel, const r700FunkGlieder& quelle))
{
    const T* quelle = GleicheKlasse<T>(self, src);
    if (!quelle)
        return;
    basis();
    glieder(self.Glieder(), quelle->Glieder());
    self.Relayout();
}
// The variables (but "Fg", which r700Funktion::AssignFunk takes) keep owner
// and pin link; the parameters are copied whole. Both lists must be of
// one block class.
void AssignGlieder(const r700FunkGlieder& ziel, const r700FunkGlieder& quelle);
// A block's whole AssignFunk when all its members are in its Glieder().
template <class F> void AssignBlock(F& self, const r700Funktion& src)
{
    AssignMitGliedern(
        self, src, [&] { self.r700Funktion::AssignFunk(src); }, AssignGlieder);
}
// Each value times ten, held to its range: older files and images held
// whole units where now tenths stand. Multiplied in 64 bits, so that no
// large value wraps round.
void Verzehnfache(std::initializer_list<Wert*> werte);
// Key, value, storage type, unit, range and (enumerations) mask.
void KopiereWert(WertBase& ziel, const WertBase& quelle);

// Whether the module of that id (0 or more) may stand in the participant
// list: a module of the owner's controller that the owner may command.
bool BetIdErlaubt(const r700BetModulList& bet, int32_t id);

// ----------------------------------------------------------- documentation

// The designation of the block entry nr of a participant list names;
// "- - - - - - -" for an empty entry and for an id no block of the owner's
// controller has.
wxString BetFunkText(const r700BetModulList& bet, int32_t nr);

// The heading "Eingangsvariable" with the input variables under it in pin
// order, then "Ausgangsvariable" with the output variables that switch
// controller outputs; no such heading when there is none.
void ZuTextVariablen(DokuTextFile& doku, const r700FunkGlieder& glieder);

// A condition under the switch-off conditions: its title as a heading at
// level 1, its switch (label translated) and, while the switch is on
// ("Ja"), its values, all in column 2.
void ZuTextSchalter(DokuTextFile& doku, const char* titel, const char* label, const WertEnum& schalter,
                    std::initializer_list<std::pair<const char*, const Wert*>> werte);

// ------------------------------------------------------------------- edit

// The edit of a block from its edit copy: nothing when the element may not
// be edited (false); else the edited block is selected, the dialog made by
// create runs as one step of the history (r700EditFunktion), sized to its
// sizer and to hoehe dialog units, and the Editing flag is cleared.
struct EditSchritte {
    std::function<std::unique_ptr<r700DlgFunktion>(wxWindow* parent)> create;
    std::function<bool(r700DlgFunktion&, const r700Funktion&)> fill;
    std::function<bool(r700DlgFunktion&, r700Funktion&)> writeBack;
    int hoehe = 230;
    // The block takes what the dialog could write back even when a step of
    // the write-back failed: OK always changes the block.
    bool immerUebernehmen = false;
};
bool StartEdit(r700Funktion& editCopy, const EditSchritte& schritte);

} // namespace r700FunkRahmen
