// Importing a function-data file into an RGL500 that is drawn already: the
// blocks and messages of both (same function id, same type) keep their
// elements and the wires that still hold, those only the drawing has go,
// those only the file has are added at free places, the input and output
// elements and wires follow the file's links, and the controller and every
// block take over the file's data. The import works on a copy of the
// controller, which its caller swaps in as one undoable step.
//
// Message sources name a message by its position in its own list: a link
// is matched through the file's message at that position, whose id names
// the drawing's message, so that two lists in different orders still meet.
#include "Rgl500/DataAusVar.h"
#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/RGL500.h"
#include "Rgl500/RGL500Conn.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "model/ZoConnGraph.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawing.h"
#include "model/ZoPin.h"
#include "model/ZocoEinAus.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <algorithm>
#include <map>
#include <set>

namespace
{

using RGL500Conn::ElementArt;

// A block of a list by its position: its function id and type.
struct r500ImpSatz {
    int funkId;
    int typ;
};
using r500ImpTabelle = std::map<int, r500ImpSatz>;

// The passes of AdjustBlock, in the order they run: Behalten checks the routes already drawn and
// confirms those the file has too, Hinzu adds missing input, output and network elements,
// Verbinden draws the wires between blocks once the new blocks exist.
enum class r500ImpModus { Behalten, Hinzu, Verbinden };

std::vector<r500Funktion*> Bloecke(const RGL500& rgl, bool meld)
{
    // Returns a separate vector, so a caller may change the controller's list while going through
    // it. The index in this vector is the position that Tabelle uses as its key.
    std::vector<r500Funktion*> liste;
    if (meld)
        for (int i = 0; i < rgl.m_Meldungen.GetAnz(); ++i)
            liste.push_back(rgl.m_Meldungen.GetMeld(i));
    else
        for (const d2aSmrtPtr<r500Funktion>& funk : rgl.m_Funktionen.GetListe())
            liste.push_back(funk.Get());
    return liste;
}

r500ImpTabelle Tabelle(const RGL500& rgl, bool meld)
{
    // A snapshot of ids and types without pointers, so it stays usable after blocks have left the
    // list. Positions count from 0, and an empty slot is left out without shifting the positions
    // behind it.
    r500ImpTabelle tabelle;
    const std::vector<r500Funktion*> liste = Bloecke(rgl, meld);
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i])
            tabelle[int(i)] = {liste[i]->GetFunkId(), liste[i]->GetFunkTyp()};
    return tabelle;
}

// The block or message with the id; none (without a check) when there is
// none.
r500Funktion* MitId(const RGL500& rgl, bool meld, int id)
{
    // Searches one kind only, so a block and a message that share an id are never mixed up. The
    // list is collected anew on each call and therefore shows blocks added or removed in between.
    for (r500Funktion* funk : Bloecke(rgl, meld))
        if (funk && funk->GetFunkId() == id)
            return funk;
    return nullptr;
}

// The id of the message at number nr (from 1) of the controller; -1 for
// none.
int MeldIdBei(const RGL500& rgl, int nr)
{
    // A link counts messages from 1, the list from 0: nr 3 reads entry 2. For nr 0 or less the
    // list is not asked at all.
    const r500Funktion* meld = nr >= 1 ? rgl.m_Meldungen.GetMeld(nr - 1) : nullptr;
    return meld ? meld->GetFunkId() : -1;
}

template <class P> std::vector<P*> Pins(const d2aCanvasObject& block)
{
    // Looks at direct children only. The cast also accepts classes derived from P, so a base class
    // collects several kinds of pins.
    std::vector<P*> pins;
    if (const d2aCanvasObjectList* kinder = block.GetChildObjectList())
        for (const d2aCanvasObjectPtr& kind : *kinder)
            if (auto* pin = wxDynamicCast(kind.Get(), P))
                pins.push_back(pin);
    return pins;
}

template <class P> P* PinMitVar(const d2aCanvasObject& block, int var)
{
    for (P* pin : Pins<P>(block))
        if (pin->GetVarIndex() == var)
            return pin;
    return nullptr;
}

bool IstMeldung(const r500Funktion* funk)
{
    return wxDynamicCast(funk, r500FunkMeldung) != nullptr;
}

// Whether the file's network output nwa is fed by output variable av of
// the file's block funk.
bool Gespeist(const r500EinVar& nwa, const r500AusVar& av, const r500Funktion& funk)
{
    // A block link must agree in id and output number: a source with id 12 and index 2 is met only
    // by output 2 of block 12. A message link names no output, so the message's number decides
    // alone. Both arguments must come from the same controller, because message numbers mean
    // nothing across two lists.
    if (nwa.GetQuelleTyp() == r500QuelleTyp::Funktion)
        return !IstMeldung(&funk) && nwa.GetFunkId() == funk.GetFunkId() && nwa.GetIndex() == av.GetNr();
    if (nwa.GetQuelleTyp() == r500QuelleTyp::Meldung)
        return IstMeldung(&funk) && nwa.GetIndex() == funk.GetNr();
    return false;
}

bool OhneVerbindung(const ZocoPin* pin)
{
    // A missing pin counts as unconnected, so callers can pass the result of GetPin unchecked.
    return !pin || pin->GetConnectedPinsNr() == 0;
}

// A new source element for a source kind, the pin that feeds from it and
// its offset left of the pin it feeds; none for kinds without an element.
ZocoEinAus* NeueQuelle(int32_t typ, int& pinIndex, double& versatz)
{
    // Both results are set before the kind is looked at, so they hold defined values even when
    // null is returned. The caller receives a fresh element and must put it into a smart pointer
    // at once, or an early return would leak it.
    pinIndex = 0;
    versatz = -4000;
    switch (typ) {
    case r500QuelleTyp::Eingang:
        return new r500ZocoEingang(true);
    case r500QuelleTyp::Ausgang:
        // An output element is driven at pin 0 and passes its state on at pin 1, so as a source it
        // has to be wired at pin 1.
        pinIndex = 1;
        versatz = -4200;
        return new r500ZocoAusSchalt(true);
    case r500QuelleTyp::NWStatus:
        return new r500ZocoNWStatus(true);
    case r500QuelleTyp::SensorStatus:
        return new r500ZocoSensorStatus(true);
    case r500QuelleTyp::Netzwerk:
        return new r500ZocoNWEingang(true);
    default:
        return nullptr;
    }
}

void LoescheBin2(d2aCanvasObject* objekt)
{
    // Clears the second mark in the whole subtree, objekt included. Confirmations set with it must
    // last through the entire keep pass, while the visited marks are cleared for every search. A
    // mark left from earlier would make a stale wire look confirmed.
    if (!objekt)
        return;
    objekt->SetBin2(false);
    if (const d2aCanvasObjectList* kinder = objekt->GetChildObjectList())
        for (const d2aCanvasObjectPtr& kind : *kinder)
            LoescheBin2(kind.Get());
}

std::vector<d2aCanvasObjectPtr> Kinder(const d2aCanvasObject* objekt)
{
    // A copy of the child list whose smart pointers keep the objects alive, so callers may append
    // to or release from the drawing while they loop. A null object gives an empty list.
    std::vector<d2aCanvasObjectPtr> kinder;
    if (const d2aCanvasObjectList* liste = objekt ? objekt->GetChildObjectList() : nullptr)
        kinder.assign(liste->begin(), liste->end());
    return kinder;
}

// One import: the drawn controller's copy, the controller read from the
// file, and the elements that were connected to nothing at the start.
class r500Import
{
public:
    // Keeps references only: both controllers must outlive the import. Changes go to ziel, while
    // datei is read.
    r500Import(RGL500& ziel, const RGL500& datei) : m_Ziel(ziel), m_Datei(datei) {}

    bool AdjustDrawing();

private:
    // Needs a drawing; ImportIntoExisting checks for one before it creates the import.
    d2aCanvasObject* Root() const { return m_Ziel.GetDrawing()->GetRootObject(); }
    // Every search starts on a drawing without visited marks; the marks of
    // the last search are cleared by the next one, or at the end.
    void LeereBin() const { m_Bin.Leere(Root()); }
    // Collects what is connected to pin through wires. A null pin gives an empty list, which
    // callers treat like a pin without connections. The entries are general canvas objects, so
    // each caller casts them before use.
    d2aCanvasObjectList Verbunden(d2aCanvasObject& element, ZocoPin* pin) const
    {
        d2aCanvasObjectList liste;
        LeereBin();
        if (pin)
            element.FindConnectedPins(liste, pin, true);
        return liste;
    }
    // Marks the wires and signal elements from one pin to the other as
    // confirmed; false when no chain joins them.
    bool Bestaetige(ZocoPin* von, ZocoPin* zu) const
    {
        // von is dereferenced unchecked and must not be null. The confirmations set here decide
        // what RemoveUnconfirmedWires leaves in the drawing.
        LeereBin();
        d2aCanvasObjectList weg;
        const bool gefunden = von->FindWiresToPin(zu, &weg);
        for (const d2aCanvasObjectPtr& teil : weg)
            teil->SetBin2(true);
        return gefunden;
    }
    // Callers pass the feeding pin first and the fed pin second.
    void Verbinde(ZocoPin* a, ZocoPin* b) { m_Ziel.ConnectZocoPins(Root(), a, b, Root()); }
    // Places element beside pin of block; its lower edge lowers m_Unten.
    bool Platziere(ZocoEinAus* element, int nr, ZocoPin* pin, d2aCanvasObject* block, double versatz)
    {
        // Holds the element during the call, so one that finds no place is freed when its last
        // holder lets go. The callers wrap the same raw pointer as well, which works only because
        // the count belongs to the object.
        const d2aSmrtPtr<ZocoEinAus> halter(element);
        double unten = 0;
        // A missing pin and a failed placement give the same false.
        if (!pin || !m_Ziel.PlaceZocoEinAus(element, nr, pin, block, versatz, unten))
            return false;
        // This value only grows here; AddFunkZocos resets it before it places the elements around
        // a new block.
        m_Unten = std::max(m_Unten, unten);
        return true;
    }
    // A free-standing element at a free place, moved left by versatz.
    bool Frei(ZocoEinAus* element, int nr, double versatz)
    {
        // Each call starts the search at column and row 0 again. The shift is applied after the
        // place was found: a place at x = 10000 with versatz -4000 puts the element at x = 6000.
        // If there is no place, the element has not been appended and goes with its holder.
        const d2aSmrtPtr<ZocoEinAus> halter(element);
        double x = 0, y = 0;
        int spalte = 0, zeile = 0;
        if (!m_Ziel.FindFreePlace(x, y, element, spalte, zeile, 0))
            return false;
        element->SetRegler(&m_Ziel);
        element->SetNum(nr);
        element->SetPosXY(x + versatz, y);
        m_Ziel.GetDrawing()->Append(element);
        return true;
    }

    void MatchFunks(r500ImpTabelle& zeichnung, r500ImpTabelle& datei) const;
    void RemoveFunks(const r500ImpTabelle& funks, const r500ImpTabelle& melds);
    bool AdjustFunkRun(bool meld, r500ImpModus modus, const r500ImpTabelle& zeichnung,
                       const r500ImpTabelle& datei);
    bool AdjustBlock(r500ImpModus modus, r500Funktion& block, const r500Funktion& datei);
    void VerifyEVRoute(ZocoPin* pin, r500Funktion& block, const r500Funktion& datei, int n);
    void VerifyAVRoute(ZocoPin* pin, r500Funktion& block, const r500Funktion& datei);
    bool IsAVDestInFile(const ZocoEinAus& element, const ZocoPin& pin, const r500Funktion& datei,
                        std::set<int>& nwas) const;
    void VerifyNWAs();
    bool AddEvSourceZoco(const r500EinVar& ev, ZocoPin* pin, r500Funktion& block);
    bool AddAVDestZoco(int ausgang, const r500AusVar& av, ZocoPin* pin, r500Funktion& block);
    bool AddNWOutputs(const r500AusVar& av, ZocoPin* pin, r500Funktion& block, const r500Funktion& datei);
    void AddEvSourceConn(const r500EinVar& ev, ZocoPin* pin);
    bool AddNewFunks(const r500ImpTabelle& funks, const r500ImpTabelle& melds);
    bool AddNewFunk(const r500Funktion& datei);
    bool AddFunkZocos(r500Funktion& neu, const r500Funktion& datei, double& hoehe);
    bool AddIoNWOutputs();
    bool AddMissingInputs();
    bool AddMissingOutputs();
    void AdjustFunkLinks();
    // Whether the drawing's link of ev is the file's link fe of kind 3 or 6.
    bool GleicheVerbindung(const r500EinVar& ev, const r500EinVar& fe) const;

    RGL500& m_Ziel;
    const RGL500& m_Datei;
    // Mutable because searches from const methods also leave visited marks that have to be cleared
    // later.
    mutable ZoBinLeerer m_Bin;
    // Filled once, before the import changes anything. An element that loses its wires during the
    // passes is therefore not in it, and VerifyNWAs takes out elements the file still feeds.
    d2aCanvasObjectList m_Offen;
    // Lower edge of the lowest element placed so far, with y growing downwards.
    double m_Unten = 0;
};

// --------------------------------------------------------------- the frame

bool r500Import::AdjustDrawing()
{
    // The steps build on each other: blocks only the drawing has go first, then the shared blocks'
    // routes are confirmed and the other wires dropped, then elements and blocks are added, and
    // wires between blocks come last, when both ends exist. False can be returned after the
    // drawing has been changed, so the caller must then discard the copy.
    LeereBin();
    LoescheBin2(Root());
    m_Ziel.CollectOpenEinAus(m_Offen);
    // MatchFunks cuts these tables down to what one side has alone. With ids 1, 2, 3 in the
    // drawing and 2, 3, 4 in the file, all of equal type, t1 keeps 1 to be removed and t2 keeps 4
    // to be added.
    r500ImpTabelle t1 = Tabelle(m_Ziel, false), t2 = Tabelle(m_Datei, false);
    r500ImpTabelle t3 = Tabelle(m_Ziel, true), t4 = Tabelle(m_Datei, true);
    MatchFunks(t1, t2);
    MatchFunks(t3, t4);
    RemoveFunks(t1, t3);

    // Taken anew: the drawing's lists have changed through the removal, and the file's first
    // tables were cut down. These hold both sides in full, and AdjustFunkRun finds the pairs
    // itself.
    const r500ImpTabelle t5 = Tabelle(m_Ziel, false), t6 = Tabelle(m_Datei, false);
    const r500ImpTabelle t7 = Tabelle(m_Ziel, true), t8 = Tabelle(m_Datei, true);
    // The take-over of the data gives every block the file's list.
    for (r500Funktion* funk : Bloecke(m_Ziel, false))
        if (auto* bet = wxDynamicCast(funk, r500FunkMitBetFunk))
            for (int& id : bet->GetBetFunks())
                id = -1;
    // The results are not needed, as AdjustBlock has no way to fail in this mode.
    AdjustFunkRun(false, r500ImpModus::Behalten, t5, t6);
    AdjustFunkRun(true, r500ImpModus::Behalten, t7, t8);
    VerifyNWAs();
    // Must wait until blocks, messages and network outputs have all been checked, because a wire
    // on a shared net may be confirmed only by the last of them.
    m_Ziel.RemoveUnconfirmedWires();
    m_Ziel.RemoveOpenEinAus(m_Offen);

    if (!AdjustFunkRun(false, r500ImpModus::Hinzu, t5, t6) ||
        !AdjustFunkRun(true, r500ImpModus::Hinzu, t7, t8))
        return false;
    if (!AddNewFunks(t2, t4) || !AddIoNWOutputs())
        return false;
    // From here on a missing place no longer fails the import. If an input finds none, the outputs
    // are not tried, but the links between blocks are still drawn.
    if (AddMissingInputs())
        AddMissingOutputs();
    AdjustFunkLinks();
    LeereBin();
    return true;
}

void r500Import::MatchFunks(r500ImpTabelle& zeichnung, r500ImpTabelle& datei) const
{
    // The matches are gathered first and erased after the loops, since erasing inside would
    // invalidate the iterators. A block with the same id but another type stays in both tables, so
    // it is removed from the drawing and added afresh from the file.
    std::set<int> ausZeichnung, ausDatei;
    for (const auto& [dPos, d] : datei)
        for (const auto& [zPos, z] : zeichnung)
            if (d.funkId == z.funkId && d.typ == z.typ) {
                ausDatei.insert(dPos);
                ausZeichnung.insert(zPos);
            }
    for (int pos : ausZeichnung)
        zeichnung.erase(pos);
    for (int pos : ausDatei)
        datei.erase(pos);
}

void r500Import::RemoveFunks(const r500ImpTabelle& funks, const r500ImpTabelle& melds)
{
    // The table's address tells whether the run is for messages, which decides the list MitId
    // searches.
    for (const auto* tabelle : {&funks, &melds})
        for (const auto& [pos, satz] : *tabelle) {
            // The smart pointer keeps the block alive once the list has dropped it, because its
            // wires are still to be cut and its release flag set. The object leaves the drawing
            // only with the purge in ImportIntoExisting.
            const d2aSmrtPtr<r500Funktion> funk = MitId(m_Ziel, tabelle == &melds, satz.funkId);
            if (!funk)
                continue;
            m_Ziel.FunkRemoved(funk.Get());
            funk->DisConnectWith();
            funk->SetRelease(true);
        }
}

// ------------------------------------------------------------- block passes

bool r500Import::AdjustFunkRun(bool meld, r500ImpModus modus, const r500ImpTabelle& zeichnung,
                               const r500ImpTabelle& datei)
{
    // Pairs are found by id and type, never by position: a block at position 2 in the drawing and
    // 5 in the file is still one pair. A pair whose block cannot be found is reported and skipped;
    // only a failing AdjustBlock ends the run.
    for (const auto& [dPos, d] : datei)
        for (const auto& [zPos, z] : zeichnung) {
            if (d.funkId != z.funkId || d.typ != z.typ)
                continue;
            r500Funktion* block = MitId(m_Ziel, meld, z.funkId);
            const r500Funktion* dateiBlock = MitId(m_Datei, meld, d.funkId);
            if (!block || !dateiBlock) {
                wxFAIL_MSG("RGL500::Imp_AdjustFunkRun");
                continue;
            }
            if (!AdjustBlock(modus, *block, *dateiBlock))
                return false;
        }
    return true;
}

bool r500Import::GleicheVerbindung(const r500EinVar& ev, const r500EinVar& fe) const
{
    // For messages the ids behind the positions are compared: position 2 in the drawing and 4 in
    // the file are the same link if both hold the message with id 7. The test for 0 or more is
    // needed because two positions without a message both give -1 and would otherwise count as
    // equal. For other kinds, index and function id must agree directly.
    if (ev.GetQuelleTyp() != fe.GetQuelleTyp())
        return false;
    if (fe.GetQuelleTyp() == r500QuelleTyp::Meldung)
        return MeldIdBei(m_Ziel, ev.GetIndex()) == MeldIdBei(m_Datei, fe.GetIndex()) &&
               MeldIdBei(m_Datei, fe.GetIndex()) >= 0;
    return ev.GetIndex() == fe.GetIndex() && ev.GetFunkId() == fe.GetFunkId();
}

bool r500Import::AdjustBlock(r500ImpModus modus, r500Funktion& block, const r500Funktion& datei)
{
    // The cast gives access to GetEV and GetAV; the file's block is only read through it.
    auto& dateiBlock = const_cast<r500Funktion&>(datei);
    // The file's pins lead, and the drawing's pin is found by the same variable index. A pin or
    // variable missing on the drawing's side makes the lookups give null, which the branches below
    // have to allow for.
    for (FunkInPin* dateiPin : Pins<FunkInPin>(datei)) {
        const int n = dateiPin->GetVarIndex();
        const r500EinVar* fe = dateiBlock.GetEV(n);
        const r500EinVar* ev = block.GetEV(n);
        FunkInPin* pin = PinMitVar<FunkInPin>(block, n);
        if (fe && ev && fe->HatQuelle()) {
            const int32_t typ = fe->GetQuelleTyp();
            // Links to blocks and messages wait for the Verbinden pass, as their source may be a
            // block that has not been added yet. The other kinds bring an element of their own, so
            // Hinzu can complete them at once. A link that already agrees is left alone, or it
            // would be drawn twice.
            if (typ == r500QuelleTyp::Funktion || typ == r500QuelleTyp::Meldung) {
                if (modus == r500ImpModus::Verbinden && !GleicheVerbindung(*ev, *fe))
                    AddEvSourceConn(*fe, pin);
            } else if (modus == r500ImpModus::Hinzu &&
                       (ev->GetQuelleTyp() != typ || ev->GetIndex() != fe->GetIndex())) {
                AddEvSourceZoco(*fe, pin, block);
            }
        }
        // Stands outside the test for a source in the file: an input the file leaves unlinked must
        // be checked too, so that its drawn sources are detached.
        if (modus == r500ImpModus::Behalten && pin)
            VerifyEVRoute(pin, block, datei, n);
    }
    for (FunkOutPin* dateiPin : Pins<FunkOutPin>(datei)) {
        const int n = dateiPin->GetVarIndex();
        const r500AusVar* fa = dateiBlock.GetAV(n);
        const r500AusVar* av = block.GetAV(n);
        FunkOutPin* pin = PinMitVar<FunkOutPin>(block, n);
        if (!fa || !av || !pin)
            continue;
        if (modus == r500ImpModus::Hinzu) {
            // Only outputs the file adds are handled here. With 1 and 3 in the file and 3 in the
            // drawing, output 1 gets an element; outputs the file no longer has were dealt with in
            // the Behalten pass.
            if (fa->GetAlle() != av->GetAlle())
                for (int o = 1; o <= RGL500::AnzAusgaenge; ++o)
                    if (fa->IsGesetzt(o) && !av->IsGesetzt(o) && !AddAVDestZoco(o, *av, pin, block))
                        return false;
            if (!AddNWOutputs(*av, pin, block, datei))
                return false;
        } else if (modus == r500ImpModus::Behalten) {
            VerifyAVRoute(pin, block, datei);
        }
    }
    return true;
}

// --------------------------------------------------------------- keep pass

void r500Import::VerifyEVRoute(ZocoPin* pin, r500Funktion& block, const r500Funktion& datei, int n)
{
    // Looks through everything connected to the input for the source the file names. A wrong
    // source is cut off, the right one has its chain confirmed. The list is gathered once, so the
    // loop still covers all its entries after a cut.
    const d2aCanvasObjectList gesammelt = Verbunden(block, pin);
    const r500EinVar* fe = const_cast<r500Funktion&>(datei).GetEV(n);
    // Without a variable in the file the kind is Benutzer, which agrees with no source below. That
    // also protects fe->GetFunkId(), which is reached only when the kind is Funktion and fe
    // therefore exists.
    const int32_t typ = fe ? fe->GetQuelleTyp() : r500QuelleTyp::Benutzer;
    const int32_t nr = fe ? fe->GetIndex() : 0;
    for (const d2aCanvasObjectPtr& objekt : gesammelt) {
        auto* q = wxDynamicCast(objekt.Get(), ZocoPin);
        if (!q)
            continue;
        auto* s = wxDynamicCast(q->GetParent(), Zoco);
        if (!s) {
            wxFAIL_MSG("RGL500::Imp_VerifyEVRoute");
            continue;
        }
        auto* einAus = wxDynamicCast(s, ZocoEinAus);
        // An element with number 0 ends the check of this input; entries after it are neither
        // confirmed nor detached.
        if (einAus && einAus->GetNum() == 0)
            break;
        // Block inputs on the same net are fellow receivers, not sources.
        if (q->GetPinClass() == FunctionPinIn)
            continue;
        bool passt = false;
        if (auto* quelle = wxDynamicCast(s, r500Funktion)) {
            // The file's message position is turned into an id before comparing, as the drawing
            // may list its messages in another order. A block source must agree in id and in the
            // output pin's variable index.
            if (IstMeldung(quelle))
                passt = typ == r500QuelleTyp::Meldung && MeldIdBei(m_Datei, nr) == quelle->GetFunkId();
            else
                passt = typ == r500QuelleTyp::Funktion && fe->GetFunkId() == quelle->GetFunkId() &&
                        wxDynamicCast(q, FunkPin) && nr == wxDynamicCast(q, FunkPin)->GetVarIndex();
            if (!passt) {
                pin->Disconnect();
                continue;
            }
        } else if (einAus) {
            const int k = einAus->GetNum();
            bool entfernen = true;
            const ElementArt art = RGL500Conn::GetElementArt(einAus);
            // A kind that maps to Benutzer cannot be a source, so such an element is left as it
            // is.
            if (RGL500Conn::GetQuelleTyp(art) == r500QuelleTyp::Benutzer)
                continue;
            passt = typ == RGL500Conn::GetQuelleTyp(art) && nr == k;
            if (!passt && art == ElementArt::Schalt) {
                // A switching output can hang on the net by its input or by its state pin. Only at
                // the state pin is it a source of this input.
                if (q->GetPinClass() != OutputPinOut)
                    continue;
                // An output that is itself driven stays.
                const ZocoPin* eingang = einAus->GetPin(0);
                entfernen = eingang && eingang->GetPinClass() == OutputPinIn && OhneVerbindung(eingang);
            }
            if (!passt) {
                m_Ziel.DetachPinMark(pin, gesammelt, einAus, entfernen);
                continue;
            }
        } else {
            wxFAIL_MSG("RGL500::Imp_VerifyEVRoute");
            continue;
        }
        // Once a chain to the right source is confirmed the search ends. If no chain is found, the
        // next entry gets its turn.
        if (Bestaetige(q, pin))
            break;
    }
}

void r500Import::VerifyAVRoute(ZocoPin* pin, r500Funktion& block, const r500Funktion& datei)
{
    // Shared by all destinations of this one output, so that of two elements with the same network
    // output number only the first is confirmed.
    std::set<int> nwas;
    for (const d2aCanvasObjectPtr& objekt : Verbunden(block, pin)) {
        auto* q = wxDynamicCast(objekt.Get(), ZocoPin);
        auto* t = q ? wxDynamicCast(q->GetParent(), ZocoEinAus) : nullptr;
        if (!t)
            continue;
        if (IsAVDestInFile(*t, *pin, datei, nwas)) {
            Bestaetige(q, pin);
        } else if (RGL500Conn::GetElementArt(t) != ElementArt::Schalt || OhneVerbindung(t->GetPin(1))) {
            t->SetBin2(true);
        } else {
            // The output's state feeds others: only its input leaves.
            m_Ziel.DetachPin(q);
        }
    }
}

bool r500Import::IsAVDestInFile(const ZocoEinAus& element, const ZocoPin& pin, const r500Funktion& datei,
                                std::set<int>& nwas) const
{
    const auto* funkPin = wxDynamicCast(&pin, FunkPin);
    // The pin belongs to the drawing, but its variable index is looked up in the file's block.
    // This works because AdjustFunkRun pairs only blocks of equal type.
    const r500AusVar* v = funkPin ? const_cast<r500Funktion&>(datei).GetAV(funkPin->GetVarIndex()) : nullptr;
    if (!v)
        return false;
    switch (RGL500Conn::GetElementArt(&element)) {
    case ElementArt::Schalt:
    case ElementArt::Analog:
    case ElementArt::Mischer:
        return v->IsGesetzt(element.GetNum());
    case ElementArt::NWAusgang: {
        const int i = element.GetNum();
        const auto& ausgaenge = m_Datei.m_Netzwerk.m_Ausgaenge;
        // Refuses slot 0 and numbers beyond the file's list before indexing, and also a number
        // already met at this output.
        if (i < 1 || i >= int(ausgaenge.size()) || nwas.count(i) ||
            !Gespeist(ausgaenge[size_t(i)], *v, datei))
            return false;
        nwas.insert(i);
        return true;
    }
    default:
        return false;
    }
}

void r500Import::VerifyNWAs()
{
    // Handles network outputs fed straight from an input, output or status element. Those fed by a
    // block or message have already been checked from the block's side in VerifyAVRoute.
    const auto& ausgaenge = m_Datei.m_Netzwerk.m_Ausgaenge;
    std::set<int> bestaetigt;
    for (const d2aCanvasObjectPtr& objekt : Kinder(Root())) {
        auto* x = wxDynamicCast(objekt.Get(), r500ZocoNWAusgang);
        // Released elements stay among the root's children until the purge, so they have to be
        // skipped here.
        if (!x || x->GetRelease())
            continue;
        const int n = x->GetNum();
        const r500EinVar* nwa = n >= 1 && n < int(ausgaenge.size()) ? &ausgaenge[size_t(n)] : nullptr;
        ZocoPin* p0 = x->GetPin(0);
        const d2aCanvasObjectList gesammelt = Verbunden(*x, p0);
        // An unwired network output that the file does feed is taken off m_Offen, so
        // RemoveOpenEinAus is not asked to remove it.
        if (gesammelt.empty()) {
            if (nwa && nwa->HatQuelle())
                m_Offen.remove_if([x](const d2aCanvasObjectPtr& o) { return o.Get() == x; });
            continue;
        }
        for (const d2aCanvasObjectPtr& gefunden : gesammelt) {
            auto* q = wxDynamicCast(gefunden.Get(), ZocoPin);
            auto* s = q ? wxDynamicCast(q->GetParent(), ZocoEinAus) : nullptr;
            if (!s)
                continue;
            // Only inputs, outputs, network and sensor states count here.
            const ElementArt art = RGL500Conn::GetElementArt(s);
            // Network inputs are turned into Benutzer and so skipped; AddIoNWOutputs leaves out
            // the source kind Netzwerk in the same way.
            const int32_t typ =
                art == ElementArt::NWEingang ? r500QuelleTyp::Benutzer : RGL500Conn::GetQuelleTyp(art);
            if (typ == r500QuelleTyp::Benutzer)
                continue;
            if (nwa && nwa->GetQuelleTyp() == typ && nwa->GetIndex() == s->GetNum()) {
                // Inserting tells whether this number is new, so each network output number is
                // confirmed once, even if several elements carry it.
                if (bestaetigt.insert(n).second)
                    Bestaetige(p0, q);
            } else if (art != ElementArt::Schalt) {
                // The flag is true only if the search found a single entry, so a source that
                // shares the net with others is not given up with this link. For a switching
                // output, its own drive input must be unconnected as well.
                m_Ziel.MarkForRemoval(x, gesammelt.size() == 1, s);
            } else if (q->GetPinClass() == OutputPinOut) {
                const ZocoPin* eingang = s->GetPin(0);
                m_Ziel.MarkForRemoval(x,
                                      gesammelt.size() == 1 && eingang &&
                                          eingang->GetPinClass() == OutputPinIn && OhneVerbindung(eingang),
                                      s);
            }
        }
    }
}

// ---------------------------------------------------------------- add pass

bool r500Import::AddEvSourceZoco(const r500EinVar& ev, ZocoPin* pin, r500Funktion& block)
{
    int pinIndex = 0;
    double versatz = 0;
    ZocoEinAus* element = NeueQuelle(ev.GetQuelleTyp(), pinIndex, versatz);
    // A kind without an element is no failure: block and message links end here with true and get
    // their wire in the Verbinden pass.
    if (!element)
        return true;
    const d2aSmrtPtr<ZocoEinAus> halter(element);
    if (!Platziere(element, ev.GetIndex(), pin, &block, versatz))
        return false;
    Verbinde(element->GetPin(pinIndex), pin);
    return true;
}

bool r500Import::AddAVDestZoco(int ausgang, const r500AusVar& av, ZocoPin* pin, r500Funktion& block)
{
    ZocoEinAus* element = nullptr;
    double rand = 4000;
    switch (av.GetTyp()) {
    case r500AusVarTyp::Schalt15:
    case r500AusVarTyp::Schalt16:
    case r500AusVarTyp::Drehzahl:
        // Number 14 becomes a switching output with a distance of 4200, number 15 an analog output
        // with the default of 4000.
        if (ausgang >= 15)
            element = new r500ZocoAusAnalog(true);
        else {
            element = new r500ZocoAusSchalt(true);
            rand = 4200;
        }
        break;
    case r500AusVarTyp::Mischer:
        element = new r500ZocoAusMischer(true);
        break;
    // Other variable types get no output element, and this does not stop the import.
    default:
        return true;
    }
    const d2aSmrtPtr<ZocoEinAus> halter(element);
    // The width is subtracted so that offset plus width equals rand whatever the element's size:
    // at a width of 1500, a switching output gets 4200 - 1500 = 2700.
    if (!Platziere(element, ausgang, pin, &block, rand - ZoDrawing::OwnBox(element).GetWidth()))
        return false;
    Verbinde(pin, element->GetPin(0));
    return true;
}

bool r500Import::AddNWOutputs(const r500AusVar& av, ZocoPin* pin, r500Funktion& block,
                              const r500Funktion& datei)
{
    // One block output may feed several network outputs, each with its own element. The numbers
    // already wired to this pin are collected first, so only the missing ones are added.
    std::set<int> vorhanden;
    for (const d2aCanvasObjectPtr& objekt : Verbunden(block, pin)) {
        auto* q = wxDynamicCast(objekt.Get(), ZocoPin);
        if (auto* nwa = q ? wxDynamicCast(q->GetParent(), r500ZocoNWAusgang) : nullptr)
            vorhanden.insert(nwa->GetNum());
    }
    const r500AusVar* fa = const_cast<r500Funktion&>(datei).GetAV(av.GetNr());
    const auto& ausgaenge = m_Datei.m_Netzwerk.m_Ausgaenge;
    // Testing fa in the loop condition ends the loop at once when the file's block lacks the
    // variable.
    for (size_t i = 1; fa && i < ausgaenge.size(); ++i) {
        if (!Gespeist(ausgaenge[i], *fa, datei) || vorhanden.count(int(i)))
            continue;
        auto* element = new r500ZocoNWAusgang(true);
        const d2aSmrtPtr<ZocoEinAus> halter(element);
        if (!Platziere(element, int(i), pin, &block, 4000 - ZoDrawing::OwnBox(element).GetWidth()))
            return false;
        Verbinde(pin, element->GetPin(0));
    }
    return true;
}

void r500Import::AddEvSourceConn(const r500EinVar& ev, ZocoPin* pin)
{
    // The link comes from the file, but its source pin must lie in the drawing. The lookup by id
    // works for added blocks too, since they keep the file's id.
    ZocoPin* quelle = nullptr;
    if (ev.GetQuelleTyp() == r500QuelleTyp::Funktion) {
        if (const r500Funktion* funk = MitId(m_Ziel, false, ev.GetFunkId()))
            quelle = PinMitVar<FunkOutPin>(*funk, ev.GetIndex());
    } else if (ev.GetQuelleTyp() == r500QuelleTyp::Meldung) {
        // Source 3 is the file's third message; if that has id 9, the drawing's message with id 9
        // is taken, wherever it stands in its list. As a message link names no output, the first
        // output pin is used.
        const r500Funktion* meld = MitId(m_Ziel, true, MeldIdBei(m_Datei, ev.GetIndex()));
        const std::vector<FunkOutPin*> pins = meld ? Pins<FunkOutPin>(*meld) : std::vector<FunkOutPin*>();
        quelle = pins.empty() ? nullptr : pins.front();
    } else {
        return;
    }
    if (!quelle || !pin) {
        wxFAIL_MSG("RGL500::Imp_AddEvSourceConn");
        return;
    }
    Verbinde(quelle, pin);
}

// -------------------------------------------------------- new blocks, rest

bool r500Import::AddNewFunks(const r500ImpTabelle& funks, const r500ImpTabelle& melds)
{
    for (const auto* tabelle : {&funks, &melds}) {
        const bool meld = tabelle == &melds;
        const int max = meld ? RGL500::AnzMeldungen : RGL500::AnzFunktionen;
        for (const auto& [pos, satz] : *tabelle) {
            // Positions count from 0, so the last one taken is max - 1; blocks beyond the
            // available slots are left out without failing.
            const r500Funktion* datei = pos < max ? MitId(m_Datei, meld, satz.funkId) : nullptr;
            if (datei && !AddNewFunk(*datei))
                return false;
        }
    }
    return true;
}

bool r500Import::AddNewFunk(const r500Funktion& datei)
{
    // The deep clone brings the block's pins along; everything after this works on the clone, so
    // the file's block stays as it was.
    const d2aSmrtPtr<r500Funktion> neu(wxDynamicCast(datei.Clone(clone_deep), r500Funktion));
    if (!neu || IstMeldung(neu.Get()) != IstMeldung(&datei)) {
        wxFAIL_MSG("RGL500::Imp_AddNewFunks");
        return true;
    }
    // The clone still carries the file's links. If they stayed, AddFunkZocos would find no
    // difference to the file and draw no elements. The output assignments below are cleared for
    // the same reason.
    for (FunkInPin* pin : Pins<FunkInPin>(*neu))
        if (r500EinVar* ev = neu->GetEV(pin->GetVarIndex()))
            ev->ResetQuelle();
    for (FunkOutPin* pin : Pins<FunkOutPin>(*neu))
        if (r500AusVar* av = neu->GetAV(pin->GetVarIndex()))
            av->SetAlle(0);
    neu->SetRegler(&m_Ziel);
    // Registered with neu false, so the block keeps the file's id, by which the link pass and the
    // final take-over of data find it.
    m_Ziel.FunkAdded(neu.Get(), false);
    double x = 0, y = 0;
    int spalte = 0, zeile = 0;
    if (!m_Ziel.FindFreePlace(x, y, neu.Get(), spalte, zeile, 0))
        return false;
    neu->SetPosXY(x, y);
    m_Ziel.GetDrawing()->Append(neu.Get());
    double hoehe = 0;
    if (!AddFunkZocos(*neu, datei, hoehe))
        return false;
    // The group's height is known only after its elements are placed, as they may reach lower than
    // the block; hence the page check comes last.
    return m_Ziel.KeepGroupOnPage(neu.Get(), hoehe, x, y, spalte, zeile);
}

bool r500Import::AddFunkZocos(r500Funktion& neu, const r500Funktion& datei, double& hoehe)
{
    auto& dateiBlock = const_cast<r500Funktion&>(datei);
    // Brings the block up to date before its bounding box is read.
    neu.Update(d2aCanvasObject::UpdateAll);
    const double oben = neu.GetBbox().GetMinY();
    // The group starts with the block's own lower edge, and Platziere then moves this value down.
    // It must be reset for each new block, or the previous group would add to the height.
    m_Unten = neu.GetBbox().GetMaxY();
    for (FunkInPin* pin : Pins<FunkInPin>(neu)) {
        const r500EinVar* fe = dateiBlock.GetEV(pin->GetVarIndex());
        const r500EinVar* ev = neu.GetEV(pin->GetVarIndex());
        // For a block or message source AddEvSourceZoco adds nothing and returns true, so such an
        // input stays open until AdjustFunkLinks.
        if (fe && ev && fe->HatQuelle() &&
            (fe->GetQuelleTyp() != ev->GetQuelleTyp() || fe->GetIndex() != ev->GetIndex()) &&
            !AddEvSourceZoco(*fe, pin, neu))
            return false;
    }
    for (FunkOutPin* pin : Pins<FunkOutPin>(neu)) {
        const r500AusVar* fa = dateiBlock.GetAV(pin->GetVarIndex());
        const r500AusVar* av = neu.GetAV(pin->GetVarIndex());
        if (!fa || !av)
            continue;
        for (int o = 1; o <= RGL500::AnzAusgaenge; ++o)
            if (fa->IsGesetzt(o) && !av->IsGesetzt(o) && !AddAVDestZoco(o, *av, pin, neu))
                return false;
        if (!AddNWOutputs(*av, pin, neu, datei))
            return false;
    }
    // A block from y = 1000 to 3000 whose lowest element ends at 3600 gives 3600 - 1000 = 2600.
    hoehe = m_Unten - oben;
    return true;
}

bool r500Import::AddIoNWOutputs()
{
    // Adds the network outputs that are still absent and are fed by an input, output or status
    // element. Numbers already drawn are skipped, including those AddNWOutputs has just placed.
    std::set<int> vorhanden;
    for (const d2aCanvasObjectPtr& objekt : Kinder(Root()))
        if (auto* nwa = wxDynamicCast(objekt.Get(), r500ZocoNWAusgang); nwa && !nwa->GetRelease())
            vorhanden.insert(nwa->GetNum());
    const auto& ausgaenge = m_Datei.m_Netzwerk.m_Ausgaenge;
    for (size_t i = 1; i < ausgaenge.size(); ++i) {
        int pinIndex = 0;
        double versatz = 0;
        const int32_t typ = ausgaenge[i].GetQuelleTyp();
        if (typ == r500QuelleTyp::Netzwerk || vorhanden.count(int(i)))
            continue;
        // The new source is held at once, so each early exit from this round frees it. Null stands
        // for a kind without an element, such as a block link, and is skipped.
        const d2aSmrtPtr<ZocoEinAus> quelle(NeueQuelle(typ, pinIndex, versatz));
        if (!quelle)
            continue;
        auto* nwa = new r500ZocoNWAusgang(true);
        const d2aSmrtPtr<ZocoEinAus> halter(nwa);
        // The network output must come first, because the source is placed relative to its pin.
        if (!Frei(nwa, int(i), 0) ||
            !Platziere(quelle.Get(), ausgaenge[i].GetIndex(), nwa->GetPin(0), nwa, versatz))
            return false;
        Verbinde(quelle->GetPin(pinIndex), nwa->GetPin(0));
    }
    return true;
}

bool r500Import::AddMissingInputs()
{
    // Runs after the linked elements have been drawn, so only inputs that are in use but linked to
    // nothing remain. Released elements do not count as present, as they go with the purge.
    std::set<int> eingaenge, netz;
    for (const d2aCanvasObjectPtr& objekt : Kinder(Root())) {
        if (objekt->GetRelease())
            continue;
        const ElementArt art = RGL500Conn::GetElementArt(objekt.Get());
        if (art == ElementArt::Eingang)
            eingaenge.insert(static_cast<ZocoEinAus*>(objekt.Get())->GetNum());
        else if (art == ElementArt::NWEingang)
            netz.insert(static_cast<ZocoEinAus*>(objekt.Get())->GetNum());
    }
    for (int a = 1; a <= RGL500::AnzEingaenge; ++a) {
        const r500Eingang* e = m_Datei.GetEingang(a);
        // The element is created last in the condition, so none is made for an input that is
        // unused or already drawn. The first one without a place ends the method.
        if (e && !e->Unbenutzt() && !eingaenge.count(a) && !Frei(new r500ZocoEingang(true), a, -4000))
            return false;
    }
    for (int c = 1; c < r500Netzwerk::AnzEingaenge - 1; ++c) {
        const r500NWEingang* e = m_Datei.m_Netzwerk.GetEingang(c);
        // A bus value of 0 leaves the network input out.
        if (e && e->m_Bus.GetWert() != 0 && !netz.count(c) && !Frei(new r500ZocoNWEingang(true), c, -4000))
            return false;
    }
    return true;
}

bool r500Import::AddMissingOutputs()
{
    std::set<int> ausgaenge;
    for (const d2aCanvasObjectPtr& objekt : Kinder(Root())) {
        const ElementArt art = RGL500Conn::GetElementArt(objekt.Get());
        if (!objekt->GetRelease() && (art == ElementArt::Schalt || art == ElementArt::Mischer))
            ausgaenge.insert(static_cast<ZocoEinAus*>(objekt.Get())->GetNum());
    }
    for (int a = 1; a <= RGL500::AnzAusgaenge; ++a) {
        const r500Ausgang* o = m_Datei.GetAusgang(a);
        // The digital type decides whether an output is in use; only unused ones and numbers
        // already drawn are passed over.
        if (!o || o->m_DigTyp.GetWert() == r500AusDigTyp::Unbenutzt || ausgaenge.count(a))
            continue;
        // The cast gives both branches one common pointer type, which the conditional operator
        // needs.
        ZocoEinAus* element = o->m_DigTyp.GetWert() == r500AusDigTyp::Mischer
                                  ? static_cast<ZocoEinAus*>(new r500ZocoAusMischer(true))
                                  : new r500ZocoAusSchalt(true);
        if (!Frei(element, a, -4200))
            return false;
    }
    return true;
}

void r500Import::AdjustFunkLinks()
{
    // The tables are read again because AddNewFunks has extended the drawing's lists; with the
    // earlier ones the new blocks would get no wires.
    const r500ImpTabelle funks = Tabelle(m_Ziel, false), dateiFunks = Tabelle(m_Datei, false);
    const r500ImpTabelle melds = Tabelle(m_Ziel, true), dateiMelds = Tabelle(m_Datei, true);
    AdjustFunkRun(false, r500ImpModus::Verbinden, funks, dateiFunks);
    AdjustFunkRun(true, r500ImpModus::Verbinden, melds, dateiMelds);
}

} // namespace

bool RGL500::ImportIntoExisting(Regler* imported)
{
    SetPlacementFlags(0);
    d2aCanvasObjectList offen;
    CollectOpenEinAus(offen);
    // The quiet mode is meant for this one removal only, so the two calls must stay a pair.
    ConnUpdateQuiet(true);
    RemoveOpenEinAus(offen);
    ConnUpdateQuiet(false);
    const auto* datei = wxDynamicCast(imported, RGL500);
    if (!datei || !GetDrawing()) {
        wxFAIL_MSG("RGL500::ImportIntoExisting");
        return false;
    }
    // After a false result the controller may be partly changed and its data not yet taken over,
    // so it must not be used further.
    if (!r500Import(*this, *datei).AdjustDrawing())
        return false;
    // The data may be taken over only now: AdjustBlock compares the drawing's old links with the
    // file's, and assigning them earlier would make them look equal, leaving elements and wires
    // undrawn. Blocks are again paired by id within their kind.
    AssignMembers(*datei);
    for (bool meld : {false, true})
        for (r500Funktion* funk : Bloecke(*this, meld))
            if (const r500Funktion* quelle = funk ? MitId(*datei, meld, funk->GetFunkId()) : nullptr)
                funk->Assign(*quelle);
    // What the import dropped goes now, not at the drawing's next update:
    // the replace command takes the program over from this drawing's root.
    GetDrawing()->GetRootObject()->PurgeReleasedChildren();
    d2aWalker_SetRegler(this).Start(GetDrawing()->GetRootObject());
    return true;
}
