// The paste model of an RGL500: analysis, assignments and the result.
#include "Rgl500/CopyPaste.h"

#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/RGL500.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "common/ZOTranslation.h"
#include "model/ElementIndex.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <algorithm>

namespace
{

// The position in this table is the value of r500CPTyp, and r500CPZeilen, anz, art and erledigt
// are indexed by the same value. A kind that is moved or inserted has to move in all of them
// together.
const char* const r500CPTypTexte[] = {PTR_("Eingänge"),
                                      PTR_("Schaltausgänge"),
                                      PTR_("Analoge Ausgänge"),
                                      PTRNCC_("16", "22", "Mischer"),
                                      PTR_("Digitale Netzwerk-Eingänge"),
                                      PTR_("Analoge Netzwerk-Eingänge"),
                                      PTR_("Digitale Netzwerk-Ausgänge"),
                                      PTR_("Analoge Netzwerk-Ausgänge"),
                                      PTR_("Benutzerdefinierte Bezeichnungen")};
// Indexed by the state value. Two states share the text "=>", so a state cannot be recovered from
// the text it shows.
const char* const r500PuStateTexte[] = {" ", "==", "=>", "=>", PTR_("<=")};

// The first output of each mixer. A mixer takes this output and the one after it, so the pairs are
// 3/4, 8/9, 10/11 and 12/13.
constexpr int r500CPMischer[] = {3, 8, 10, 12};
// The most rows each kind can have. InitZuordnung sizes the row vectors by these counts and
// afterwards lowers some of them in anz, so a row below anz is also a valid index into the
// vectors.
constexpr int r500CPZeilen[] = {16, 14, 2, 4, 16, 16, 16, 16, 16};

// Kinds 4 to 7 address network inputs and outputs 1..16 and 17..32.
int CPNetzPos(int k, int row)
{
    // Row 0 is position 1 for the digital kinds and position 17 for the analog ones, row 15 is 16
    // or 32.
    return (k == r500CPTyp::NWEinAna || k == r500CPTyp::NWAusAna) ? 17 + row : row + 1;
}

bool CPBelegt(const r500Ausgang& a)
{
    // An analog output is never occupied by this test. InitEinAus decides that for the analog rows
    // from their data and use instead.
    return !a.IsAnalog() && !a.Unbenutzt();
}

bool CPVerwendet(const r500Ausgang& a, const std::vector<const r500AusVar*>& vars)
{
    return a.IstVerwendet(vars);
}

std::vector<const r500AusVar*> CPAusVars(RGL500& rgl)
{
    std::vector<r500AusVar*> vars;
    rgl.GetAlleAusVars(vars);
    // A vector of pointers does not convert to a vector of const pointers, so the pointers are
    // copied over one by one.
    return {vars.begin(), vars.end()};
}

// Whether a variable takes the element itself as its source: a sensor's or
// a network's status is a value of its own and leaves the element free.
bool CPIstQuelle(const std::vector<r500EinVar*>& vars, int32_t art, int index)
{
    return std::any_of(vars.begin(), vars.end(), [art, index](const r500EinVar* var) {
        return var && var->GetQuelleTyp() == art && var->GetIndex() == index;
    });
}

} // namespace

const r500Labels& r500CPTyp::Labels()
{
    static const r500Labels labels{r500CPTypTexte, Anz};
    return labels;
}

// A value beyond the last kind becomes BenDefBez, because the value is used unchecked as an index
// into art, anz and erledigt.
r500CPTyp::r500CPTyp(uint8_t wert) : r500WertEnum("cptyp", std::min<uint8_t>(wert, BenDefBez), Labels()) {}

const r500Labels& r500PuState::Labels()
{
    static const r500Labels labels{r500PuStateTexte, 5};
    return labels;
}

r500PuState::r500PuState(uint8_t wert) : r500WertEnum("pustate", wert, Labels()) {}

r500CopyPaste::r500CopyPaste() = default;
r500CopyPaste::~r500CopyPaste() = default;

// Direction 0 turns a mixer row into its first output, direction 1 turns a first output back into
// the row: 1 gives 8, and 8 gives 1. The second output of a pair, such as 9, is no mixer number
// and yields -1, as does a row outside 0 to 3. Callers use that -1 to tell the two halves of a
// pair apart.
int r500CopyPaste::MischNrUmrechnen(int wert, int richtung)
{
    if (richtung == 0)
        return wert >= 0 && wert < 4 ? r500CPMischer[wert] : -1;
    if (richtung == 1) {
        for (int m = 0; m < 4; ++m)
            if (r500CPMischer[m] == wert)
                return m;
        return -1;
    }
    wxFAIL_MSG("r500CopyPaste::MischNrUmrechnen");
    return -1;
}

// Finds the output number of analog row row by counting the analog outputs in list order. The
// counter moves on only for analog outputs with a number above 0. When the list has too few of
// them the answer is 15 + row, so row 1 then gives 16.
int r500CopyPaste::Analogausgang(const RGL500& rgl, int row) const
{
    int n = 0;
    for (const r500Ausgang& a : rgl.m_AusgangListe)
        if (a.GetNr() > 0 && a.IsAnalog() && n++ == row)
            return a.GetNr();
    return 15 + row;
}

// ------------------------------------------------------------- analysis

void r500CopyPaste::InitZuordnung(RGL500* z, RGL500* q)
{
    // The order below matters. The rows must exist before InitEinAus and InitNetzwerk assign
    // anything, the texts of switching outputs and mixers depend on each other's assignments, and
    // the names come last because IsBenDefBezBenutzt looks at the states of inputs, switching
    // outputs and mixers. Both controllers are kept as pointers and read again by the later
    // operations, and GetErgebnis changes the source.
    ziel = z;
    quelle = q;
    for (int k = 0; k < r500CPTyp::Anz; ++k) {
        anz[k] = r500CPZeilen[k];
        Art& a = art[k];
        const size_t n = size_t(anz[k]);
        a.nrText.assign(n, wxString());
        a.zielBez.assign(n, wxString());
        a.quellBez.assign(n, wxString());
        // In zielZei, quellZei and gleichZei -1 means no row. zielZei and gleichZei are indexed by
        // the source row, quellZei and puState by the target row.
        a.zielZei.assign(n, -1);
        a.quellZei.assign(n, -1);
        a.gleichZei.assign(n, -1);
        a.einfuegen.assign(n, false);
        a.belegt.assign(n, false);
        a.verbunden.assign(n, false);
        a.puState.assign(n, 0);
        for (size_t r = 0; r < n; ++r)
            a.nrText[r] = wxString::Format("%d", int(r) + 1);
    }
    // Without both controllers the rows stay empty, with nothing to paste and nothing assigned.
    if (!ziel || !quelle)
        return;
    // The first and the last list entry are no rows here, so 18 entries give 16 rows. GetErgebnis
    // keeps to the same limits when it walks the inputs.
    anz[0] = std::min<int>(anz[0], int(ziel->m_EingangListe.size()) - 2);
    // Entry 0 of the names is no row, row r stands for name r + 1.
    anz[8] = std::min<int>(anz[8], ziel->m_BenDefBez.GetAnz() - 1);
    r700ElementIndex zielIdx, quellIdx;
    ziel->GetElementTexte(nullptr, nullptr, &zielIdx);
    quelle->GetElementTexte(nullptr, nullptr, &quellIdx);
    InitEinAus(zielIdx, quellIdx);
    InitNetzwerk(zielIdx, quellIdx);
    UpdateSchaltTexte();
    UpdateMischTexte();
    for (int k = 0; k < r500CPTyp::BenDefBez; ++k) {
        bool offen = false;
        for (int r = 0; r < anz[k]; ++r)
            offen = offen || art[k].einfuegen[size_t(r)];
        // A kind counts as open as soon as one row is to be pasted, even if that row already has
        // its place. The names are judged differently, in ZuweisenBenDefBez.
        erledigt[k] = offen ? 0 : 1;
    }
    ZuweisenBenDefBez();
}

void r500CopyPaste::StandardZuweisung(int k, int r, bool gleich)
{
    // Suggests the same row in the target. An equal row is taken even when the target's is
    // occupied or in use, since nothing would change there. A different one is placed only where
    // the target's row is neither, otherwise it stays open for the user.
    Art& a = art[size_t(k)];
    if (gleich) {
        // Has to be set before the call, because Zuweisen compares gleichZei with the target row
        // to choose between Gleich and Ueberschreiben.
        a.gleichZei[size_t(r)] = r;
        Zuweisen(r500CPTyp(uint8_t(k)), r, r);
    } else if (!a.belegt[size_t(r)] && !a.verbunden[size_t(r)]) {
        Zuweisen(r500CPTyp(uint8_t(k)), r, r);
    }
}

void r500CopyPaste::InitEinAus(const r700ElementIndex& zielIdx, const r700ElementIndex& quellIdx)
{
    std::vector<r500EinVar*> einVars;
    ziel->GetAlleEinVars(einVars);
    const std::vector<const r500AusVar*> zielAus = CPAusVars(*ziel), quellAus = CPAusVars(*quelle);

    Art& ein = art[r500CPTyp::Eingang];
    for (int r = 0; r < anz[r500CPTyp::Eingang]; ++r) {
        const r500Eingang* t = ziel->GetEingang(r + 1);
        const r500Eingang* s = quelle->GetEingang(r + 1);
        // A row that one of the two controllers lacks keeps its initial values and so is not
        // pasted.
        if (!t || !s)
            continue;
        ein.zielBez[size_t(r)] = t->GetBez();
        ein.belegt[size_t(r)] = !t->Unbenutzt();
        ein.verbunden[size_t(r)] = CPIstQuelle(einVars, r500QuelleTyp::Eingang, r + 1);
        // An unused input is still pasted when the source's element index reports it as shown, so
        // that its element gets a place as well.
        ein.einfuegen[size_t(r)] = !s->Unbenutzt() || quellIdx.IsGezeigt(r500CPTyp::Eingang, r + 1);
        if (ein.einfuegen[size_t(r)]) {
            ein.quellBez[size_t(r)] = s->GetBez();
            StandardZuweisung(r500CPTyp::Eingang, r, *t == *s);
        }
    }

    Art& sch = art[r500CPTyp::Schalt];
    for (int r = 0; r < anz[r500CPTyp::Schalt]; ++r) {
        const r500Ausgang* t = ziel->GetAusgang(r + 1);
        const r500Ausgang* s = quelle->GetAusgang(r + 1);
        if (!t || !s)
            continue;
        sch.zielBez[size_t(r)] = t->GetBez();
        sch.belegt[size_t(r)] = CPBelegt(*t);
        sch.verbunden[size_t(r)] = CPVerwendet(*t, zielAus);
        // Here the output must be both in use and shown, unlike the inputs, where one of the two
        // is enough. Both halves of a mixer are left out because the mixer rows handle them as a
        // pair.
        sch.einfuegen[size_t(r)] = CPBelegt(*s) && s->m_DigTyp.GetWert() != r500AusDigTyp::Mischer &&
                                   !s->IsMischPartner() && quellIdx.IsGezeigt(r500CPTyp::Schalt, r + 1);
        if (sch.einfuegen[size_t(r)]) {
            sch.quellBez[size_t(r)] = s->GetBez();
            StandardZuweisung(r500CPTyp::Schalt, r, *t == *s);
        }
    }

    Art& ana = art[r500CPTyp::Analog];
    for (int r = 0; r < anz[r500CPTyp::Analog]; ++r) {
        // The row is looked up in each controller separately, because the same analog row may
        // carry different output numbers in the two. The row's label shows the target's number.
        const int nt = Analogausgang(*ziel, r), ns = Analogausgang(*quelle, r);
        const r500Ausgang* t = ziel->GetAusgang(nt);
        const r500Ausgang* s = quelle->GetAusgang(ns);
        if (!t || !s)
            continue;
        ana.nrText[size_t(r)] = wxString::Format("%d", nt);
        ana.zielBez[size_t(r)] = t->GetBez();
        // CPBelegt says nothing about analog outputs, so a value in either of these two fields, a
        // use by a variable or an element in the drawing stands for being occupied.
        const bool zielDaten = t->m_Mgrs1.GetWert() != 0 || t->m_Pgrs1.GetWert() != 0;
        ana.verbunden[size_t(r)] = CPVerwendet(*t, zielAus);
        ana.belegt[size_t(r)] =
            ana.verbunden[size_t(r)] || zielDaten || zielIdx.IsGezeigt(r500CPTyp::Analog, nt);
        ana.einfuegen[size_t(r)] = CPVerwendet(*s, quellAus) || s->m_Mgrs1.GetWert() != 0 ||
                                   s->m_Pgrs1.GetWert() != 0 || quellIdx.IsGezeigt(r500CPTyp::Analog, ns);
        if (ana.einfuegen[size_t(r)]) {
            ana.quellBez[size_t(r)] = s->GetBez();
            StandardZuweisung(r500CPTyp::Analog, r, *t == *s);
        }
    }

    Art& mi = art[r500CPTyp::Mischer];
    for (int m = 0; m < anz[r500CPTyp::Mischer]; ++m) {
        const int f = MischNrUmrechnen(m, 0);
        const r500Ausgang *t1 = ziel->GetAusgang(f), *t2 = ziel->GetAusgang(f + 1);
        const r500Ausgang *s1 = quelle->GetAusgang(f), *s2 = quelle->GetAusgang(f + 1);
        if (!t1 || !t2 || !s1 || !s2)
            continue;
        mi.nrText[size_t(m)] = wxString::Format("%d/%d", f, f + 1);
        mi.zielBez[size_t(m)] = MischZielText(m);
        mi.belegt[size_t(m)] = CPBelegt(*t1) || CPBelegt(*t2);
        mi.verbunden[size_t(m)] = CPVerwendet(*t1, zielAus) || CPVerwendet(*t2, zielAus);
        const uint8_t dig = s1->m_DigTyp.GetWert();
        // The first output decides for the pair. An output that is set up as a mixer is pasted in
        // any case, one that is merely shown as a mixer only if it does not work as a switching
        // output.
        mi.einfuegen[size_t(m)] = dig == r500AusDigTyp::Mischer ||
                                  (quellIdx.IsGezeigt(r500CPTyp::Mischer, f) && dig != r500AusDigTyp::Schalt);
        if (mi.einfuegen[size_t(m)]) {
            mi.quellBez[size_t(m)] = s1->GetBez();
            StandardZuweisung(r500CPTyp::Mischer, m,
                              *t1 == *s1 && t2->IsMischPartner() == s2->IsMischPartner());
        }
    }
}

void r500CopyPaste::InitNetzwerk(const r700ElementIndex& zielIdx, const r700ElementIndex& quellIdx)
{
    std::vector<r500EinVar*> einVars;
    ziel->GetAlleEinVars(einVars);
    for (int k : {r500CPTyp::NWEinDig, r500CPTyp::NWEinAna}) {
        Art& a = art[size_t(k)];
        // The target's rows all first: a source row looks at every one.
        for (int r = 0; r < anz[k]; ++r) {
            const r500NWEingang* t = ziel->m_Netzwerk.GetEingang(CPNetzPos(k, r));
            const r500NWEingang* s = quelle->m_Netzwerk.GetEingang(CPNetzPos(k, r));
            if (!t || !s)
                continue;
            a.zielBez[size_t(r)] = t->GetQuelleText();
            a.belegt[size_t(r)] = !t->IsUnbenutzt();
            a.verbunden[size_t(r)] = CPIstQuelle(einVars, r500QuelleTyp::Netzwerk, CPNetzPos(k, r));
            a.einfuegen[size_t(r)] = !s->IsUnbenutzt() || quellIdx.IsGezeigt(k, r + 1);
        }
        for (int r = 0; r < anz[k]; ++r) {
            const r500NWEingang* s = quelle->m_Netzwerk.GetEingang(CPNetzPos(k, r));
            if (!s || !a.einfuegen[size_t(r)])
                continue;
            a.quellBez[size_t(r)] = s->GetQuelleText();
            bool empfangen = false;
            // An unused source row, pasted only because its element is shown, is compared with
            // nothing and goes straight to the search for a free row.
            for (int t = 0; t < anz[k] && !s->IsUnbenutzt(); ++t) {
                const r500NWEingang* e = ziel->m_Netzwerk.GetEingang(CPNetzPos(k, t));
                if (!e || e->IsUnbenutzt())
                    continue;
                if (a.zielZei[size_t(r)] == -1 && *e == *s) {
                    a.gleichZei[size_t(r)] = t;
                    Zuweisen(r500CPTyp(uint8_t(k)), r, t);
                }
                // Bus, node and output together name the remote value. If the source's row 2 reads
                // the same value as the target's row 6 but differs in another setting, it is not
                // equal, yet no second row is taken for it and it stays open.
                empfangen = empfangen || (e->m_Bus.GetWert() == s->m_Bus.GetWert() &&
                                          e->m_Knoten.GetWert() == s->m_Knoten.GetWert() &&
                                          e->m_Ausgang.GetWert() == s->m_Ausgang.GetWert());
            }
            // A remote value the target already receives elsewhere is left
            // to the user.
            if (!empfangen)
                ZuweisenFreieZei(r500CPTyp(uint8_t(k)), r, anz[k]);
        }
    }
    for (int k : {r500CPTyp::NWAusDig, r500CPTyp::NWAusAna}) {
        Art& a = art[size_t(k)];
        for (int r = 0; r < anz[k]; ++r) {
            const size_t pos = size_t(CPNetzPos(k, r));
            // The outputs are reached by plain vector index, so the position has to exist in both
            // controllers.
            if (pos >= ziel->m_Netzwerk.m_Ausgaenge.size() || pos >= quelle->m_Netzwerk.m_Ausgaenge.size())
                continue;
            const r500NWAusgang& t = ziel->m_Netzwerk.m_Ausgaenge[pos];
            const r500NWAusgang& s = quelle->m_Netzwerk.m_Ausgaenge[pos];
            const bool zielElement = zielIdx.IsGezeigt(k, r + 1);
            a.zielBez[size_t(r)] =
                !t.HatQuelle() && zielElement ? ZOTr("nicht verbunden") : t.GetQuelleText();
            a.verbunden[size_t(r)] = t.HatQuelle();
            // An element without a source also holds the row, and its text then says that it is
            // not connected.
            a.belegt[size_t(r)] = t.HatQuelle() || zielElement;
            a.einfuegen[size_t(r)] = s.HatQuelle() || quellIdx.IsGezeigt(k, r + 1);
            if (a.einfuegen[size_t(r)]) {
                a.quellBez[size_t(r)] = s.GetQuelleText();
                // Network outputs are never matched as equal. A row that is occupied in the target
                // is left open even if both sides have the same source.
                StandardZuweisung(k, r, false);
            }
        }
    }
}

wxString r500CopyPaste::MischZielText(int m) const
{
    const int f = MischNrUmrechnen(m, 0);
    const r500Ausgang *t1 = ziel->GetAusgang(f), *t2 = ziel->GetAusgang(f + 1);
    if (!t1 || !t2)
        return wxString();
    // A mixer keeps its name on the first output. Two separate outputs have a name each, and both
    // are shown.
    if (t1->m_DigTyp.GetWert() == r500AusDigTyp::Mischer)
        return t1->GetBez();
    return t1->GetBez() + " / " + t2->GetBez();
}

void r500CopyPaste::UpdateSchaltTexte()
{
    Art& sch = art[r500CPTyp::Schalt];
    const Art& mi = art[r500CPTyp::Mischer];
    // Visits the rows at which a mixer pair begins and writes that row and the next. For mixer 1
    // these are rows 7 and 8, the outputs 8 and 9. The loop ends one row early so that the second
    // write stays inside.
    for (int r = 0; r + 1 < anz[r500CPTyp::Schalt]; ++r) {
        const int m = MischNrUmrechnen(r + 1, 1);
        if (m < 0)
            continue;
        const r500Ausgang *t1 = ziel->GetAusgang(r + 1), *t2 = ziel->GetAusgang(r + 2);
        const int s = mi.quellZei[size_t(m)];
        // The target's own names are written back, since an earlier assignment that has been
        // undone may have left the mixer's name here.
        if (s == -1) {
            sch.zielBez[size_t(r)] = t1 ? t1->GetBez() : wxString();
            sch.zielBez[size_t(r) + 1] = t2 ? t2->GetBez() : wxString();
            continue;
        }
        const r500Ausgang* q = quelle->GetAusgang(MischNrUmrechnen(s, 0));
        const wxString text = mi.puState[size_t(m)] == r500PuState::Behalten
                                  ? (t1 ? t1->GetBez() : wxString())
                                  : (q ? q->GetBez() : wxString());
        sch.zielBez[size_t(r)] = sch.zielBez[size_t(r) + 1] = text;
    }
}

void r500CopyPaste::UpdateMischTexte()
{
    Art& mi = art[r500CPTyp::Mischer];
    const Art& sch = art[r500CPTyp::Schalt];
    // The name output nr will have after the paste: that of the source output assigned to it, or
    // the target's own when nothing is assigned or the state is Behalten.
    const auto text = [&](int nr) {
        const int row = nr - 1;
        const int s = Zeile(r500CPTyp::Schalt, row) ? sch.quellZei[size_t(row)] : -1;
        const r500Ausgang* a = s != -1 && sch.puState[size_t(row)] != r500PuState::Behalten
                                   ? quelle->GetAusgang(s + 1)
                                   : ziel->GetAusgang(nr);
        return a ? a->GetBez() : wxString();
    };
    for (int m = 0; m < anz[r500CPTyp::Mischer]; ++m) {
        const int f = MischNrUmrechnen(m, 0);
        // Output f is row f - 1 and output f + 1 is row f. With neither assigned as a switching
        // output the mixer keeps its usual text, otherwise the two names are put together singly.
        const bool frei = (!Zeile(r500CPTyp::Schalt, f - 1) || sch.quellZei[size_t(f - 1)] == -1) &&
                          (!Zeile(r500CPTyp::Schalt, f) || sch.quellZei[size_t(f)] == -1);
        mi.zielBez[size_t(m)] = frei ? MischZielText(m) : text(f) + " / " + text(f + 1);
    }
}

bool r500CopyPaste::IsZustand(int k, int s, bool mitGleich) const
{
    // Tells whether source row s brings its data into the target. A placed row whose target is set
    // to Behalten does not count, and an equal one counts only on request, as nothing is
    // overwritten there.
    if (!Zeile(k, s))
        return false;
    const int t = art[size_t(k)].zielZei[size_t(s)];
    if (t == -1)
        return false;
    const uint8_t st = art[size_t(k)].puState[size_t(t)];
    return st == r500PuState::Frei || st == r500PuState::Ueberschreiben ||
           (mitGleich && st == r500PuState::Gleich);
}

bool r500CopyPaste::IsBenDefBezBenutzt(int n, bool mitGleich) const
{
    // Asks whether the paste still needs the source's name n. It follows the inputs, switching
    // outputs and mixers through their current states, so the answer changes with every assignment
    // the user makes.
    for (int nr = 1; nr <= 16; ++nr) {
        const r500Eingang* e = quelle->GetEingang(nr);
        if (e && e->GetBenDefBezNr() == n && IsZustand(r500CPTyp::Eingang, nr - 1, mitGleich))
            return true;
        const r500Ausgang* a = quelle->GetAusgang(nr);
        if (!a || a->GetBenDefBezNr() != n)
            continue;
        if (a->IsDigital() && IsZustand(r500CPTyp::Schalt, nr - 1, mitGleich))
            return true;
        // The possible types are a bit mask. For an output that does not begin a mixer the row is
        // -1, which Zeile in IsZustand has to turn down.
        if (((a->GetMoeglich() >> r500AusDigTyp::Mischer) & 1u) &&
            IsZustand(r500CPTyp::Mischer, MischNrUmrechnen(nr, 1), mitGleich))
            return true;
    }
    // Functions and messages have no rows of their own here, so a name they use is needed whatever
    // the user assigns.
    for (const d2aSmrtPtr<r500Funktion>& funk : quelle->m_Funktionen.GetListe())
        if (funk->GetBenDefBezNr() == n)
            return true;
    for (int i = 0; i < quelle->m_Meldungen.GetAnz(); ++i)
        if (quelle->m_Meldungen.GetMeld(i)->GetBenDefBezNr() == n)
            return true;
    return false;
}

bool r500CopyPaste::ZuweisenBenDefBez()
{
    // May run repeatedly: names that have a place keep it as long as they are needed, and the
    // others are placed anew from the current states. The result tells whether a place was given
    // up, which may make room for a row visited earlier in the same pass.
    const r500CPTyp k(r500CPTyp::BenDefBez);
    Art& a = art[r500CPTyp::BenDefBez];
    const r500BenDefBezListe& zl = ziel->m_BenDefBez;
    const r500BenDefBezListe& ql = quelle->m_BenDefBez;
    const auto frei = [&](int t) { return a.quellZei[size_t(t)] == -1; };
    erledigt[r500CPTyp::BenDefBez] = 1;
    bool zurueck = false;
    for (int r = 0; r < anz[r500CPTyp::BenDefBez]; ++r) {
        const int n = r + 1;
        a.zielBez[size_t(r)] = zl.GetText(n);
        a.belegt[size_t(r)] = !zl.GetText(n).empty() && !zl.IsStandard(n);
        a.verbunden[size_t(r)] = zl.IsVerwendet(n);
        a.einfuegen[size_t(r)] = ql.IsVerwendet(n);
        if (!a.einfuegen[size_t(r)])
            continue;
        a.quellBez[size_t(r)] = ql.GetText(n);
        const int t0 = a.zielZei[size_t(r)];
        if (t0 != -1) {
            // Happens for instance when the one element using the name has been taken back or set
            // to Behalten since the last pass.
            if (!IsBenDefBezBenutzt(n, true)) {
                Zurueck(k, t0);
                a.einfuegen[size_t(r)] = false;
                zurueck = true;
            } else if (a.puState[size_t(t0)] == r500PuState::Ueberschreiben) {
                erledigt[r500CPTyp::BenDefBez] = 0;
            }
            continue;
        }
        if (!IsBenDefBezBenutzt(n, true)) {
            // Otherwise the row would count as open although nothing needs the name. The next pass
            // sets the flag afresh, so the name returns when it is needed again.
            a.einfuegen[size_t(r)] = false;
            continue;
        }
        const wxString text = ql.GetText(n);
        // An equal text is reused rather than entered twice, the same number first, then the
        // lowest one. If source name 2 already stands in the target as name 5, row 1 goes to row
        // 4. The test with frei keeps it from pushing out another source row.
        int gleich = zl.GetText(n) == text && frei(r) ? r : -1;
        for (int t = 0; t < anz[r500CPTyp::BenDefBez] && gleich == -1; ++t)
            if (zl.GetText(t + 1) == text && frei(t))
                gleich = t;
        if (gleich != -1) {
            a.gleichZei[size_t(r)] = gleich;
            Zuweisen(k, r, gleich);
        } else if (!a.verbunden[size_t(r)] && !a.belegt[size_t(r)] && frei(r)) {
            Zuweisen(k, r, r);
        } else {
            for (int t = 0; t < anz[r500CPTyp::BenDefBez]; ++t) {
                const wxString zt = zl.GetText(t + 1);
                // Asks the target's list directly, because belegt and verbunden of the rows after
                // r are not yet filled during the first pass.
                if (frei(t) && !zl.IsVerwendet(t + 1) && (zt.empty() || zl.IsStandard(t + 1))) {
                    Zuweisen(k, r, t);
                    break;
                }
            }
        }
        // A name without place keeps the kind open, and so does one that would overwrite a target
        // text.
        if (a.zielZei[size_t(r)] == -1)
            erledigt[r500CPTyp::BenDefBez] = 0;
    }
    return zurueck;
}

// ------------------------------------------------------------ operations

bool r500CopyPaste::IsWizardNoetig() const
{
    for (uint8_t e : erledigt)
        if (e == 0)
            return true;
    return false;
}

bool r500CopyPaste::IsEinfuegen(r500CPTyp k, int s) const
{
    return Zeile(k.GetWert(), s) && art[k.GetWert()].einfuegen[size_t(s)];
}

bool r500CopyPaste::IsZugewiesen(r500CPTyp k, int s) const
{
    return GetZielZei(k, s) != -1;
}

int r500CopyPaste::GetZielZei(r500CPTyp k, int s) const
{
    return Zeile(k.GetWert(), s) ? art[k.GetWert()].zielZei[size_t(s)] : -1;
}

int r500CopyPaste::GetAnzOffen(r500CPTyp k) const
{
    int n = 0;
    for (int s = 0; s < anz[k.GetWert()]; ++s)
        n += CanDragEinfuegen(k, s) ? 1 : 0;
    return n;
}

bool r500CopyPaste::CanDragEinfuegen(r500CPTyp k, int s) const
{
    wxASSERT_MSG(s != -1, "from != -1");
    return IsEinfuegen(k, s) && art[k.GetWert()].zielZei[size_t(s)] == -1;
}

bool r500CopyPaste::CanZuweisen(r500CPTyp k, int s, int t) const
{
    wxASSERT_MSG(s != -1 && t != -1, "from != -1 && to != -1");
    // Only inputs and switching outputs depend on what the target's hardware row allows, the other
    // kinds fit in any row. Whether the target row is taken plays no part, as Zuweisen pushes out
    // the earlier source. Zuweisen itself does not ask this method.
    if (!Zeile(k.GetWert(), s) || !Zeile(k.GetWert(), t) || !ziel || !quelle)
        return false;
    if (k.GetWert() == r500CPTyp::Eingang) {
        const r500Eingang *te = ziel->GetEingang(t + 1), *se = quelle->GetEingang(s + 1);
        return te && se && te->TypMoeglich(*se);
    }
    if (k.GetWert() == r500CPTyp::Schalt) {
        const r500Ausgang *ta = ziel->GetAusgang(t + 1), *sa = quelle->GetAusgang(s + 1);
        return ta && sa && ta->ModusMoeglich(*sa);
    }
    return true;
}

bool r500CopyPaste::CanZurueck(r500CPTyp k, int t) const
{
    wxASSERT_MSG(t != -1, "from != -1");
    return Zeile(k.GetWert(), t) && art[k.GetWert()].quellZei[size_t(t)] != -1;
}

bool r500CopyPaste::CanVerschieben(r500CPTyp k, int von, int nach) const
{
    wxASSERT_MSG(von != -1, "from != -1");
    if (!CanZurueck(k, von) || nach < 0)
        return false;
    return CanZuweisen(k, art[k.GetWert()].quellZei[size_t(von)], nach);
}

int r500CopyPaste::Zuweisen(r500CPTyp k, int s, int t)
{
    if (!Zeile(k.GetWert(), s) || !Zeile(k.GetWert(), t))
        return -1;
    // zielZei and quellZei are kept as inverses of each other, so each change here touches both
    // sides. With source 2 in target 4, assigning source 5 there clears zielZei of 2, enters 5 and
    // returns 2, which is open again. The result -1 means either that nobody was pushed out or
    // that the call was refused, as for a source that already has a place.
    Art& a = art[k.GetWert()];
    if (a.zielZei[size_t(s)] != -1)
        return -1;
    const int p = a.quellZei[size_t(t)];
    if (p != -1)
        a.zielZei[size_t(p)] = -1;
    a.zielZei[size_t(s)] = t;
    a.quellZei[size_t(t)] = s;
    a.puState[size_t(t)] = a.gleichZei[size_t(s)] == t ? r500PuState::Gleich
                           : a.belegt[size_t(t)]       ? r500PuState::Ueberschreiben
                                                       : r500PuState::Frei;
    return p;
}

int r500CopyPaste::Zurueck(r500CPTyp k, int t)
{
    if (!Zeile(k.GetWert(), t))
        return -1;
    Art& a = art[k.GetWert()];
    const int s = a.quellZei[size_t(t)];
    if (s != -1) {
        a.zielZei[size_t(s)] = -1;
        a.quellZei[size_t(t)] = -1;
        a.puState[size_t(t)] = r500PuState::Keiner;
    }
    return s;
}

int r500CopyPaste::Verschieben(r500CPTyp k, int von, int nach)
{
    // The old place has to be given up first, because Zuweisen refuses a source that has one. If
    // nach is refused, the source is left without a place, so CanVerschieben has to be asked
    // beforehand.
    const int s = Zurueck(k, von);
    return Zuweisen(k, s, nach);
}

bool r500CopyPaste::ZuweisenFreieZei(r500CPTyp k, int s, int n)
{
    const Art& a = art[k.GetWert()];
    const auto versuche = [&](int von, int bis) {
        for (int t = von; t < bis; ++t)
            if (Zeile(k.GetWert(), t) && !a.verbunden[size_t(t)] && !a.belegt[size_t(t)] &&
                a.quellZei[size_t(t)] == -1 && CanZuweisen(k, s, t)) {
                Zuweisen(k, s, t);
                return true;
            }
        return false;
    };
    // The search begins at the source's own row and then wraps round to the start. For s = 5 and n
    // = 16 it tries rows 5 to 15, then 0 to 4, and thus keeps the number where it can.
    return versuche(s, n) || versuche(0, s);
}

uint8_t r500CopyPaste::GetPuState(r500CPTyp k, int t) const
{
    return Zeile(k.GetWert(), t) ? art[k.GetWert()].puState[size_t(t)] : 0;
}

void r500CopyPaste::SetPuState(r500CPTyp k, int t, const r500PuState& state)
{
    // Stores the state and nothing else. The texts and names that depend on it follow through
    // UpdateTyp.
    if (Zeile(k.GetWert(), t))
        art[k.GetWert()].puState[size_t(t)] = state.GetWert();
}

wxString r500CopyPaste::GetZeiText(r500CPTyp k, int spalte, int zeile) const
{
    if (!Zeile(k.GetWert(), zeile))
        return wxString();
    const Art& a = art[k.GetWert()];
    switch (spalte) {
    case 0:
        return a.nrText[size_t(zeile)];
    case 1:
        // In this column the row is a source row, which vanishes from the list once it has a
        // place. In columns 2 and 4 it is a target row.
        return a.zielZei[size_t(zeile)] == -1 ? a.quellBez[size_t(zeile)] : wxString();
    case 2: {
        const int s = a.quellZei[size_t(zeile)];
        return s == -1 ? wxString() : a.quellBez[size_t(s)];
    }
    case 4:
        return a.zielBez[size_t(zeile)];
    default:
        return "???";
    }
}

const wxColour& r500CopyPaste::GetZeiFarbe(r500CPTyp k, int t) const
{
    static const wxColour misch(255, 50, 255), frei(0, 159, 0);
    if (!Zeile(k.GetWert(), t))
        return *wxBLACK;
    const Art& mi = art[r500CPTyp::Mischer];
    const Art& sch = art[r500CPTyp::Schalt];
    const auto mischZugewiesen = [&](int nr) {
        const int m = MischNrUmrechnen(nr, 1);
        return m >= 0 && mi.quellZei[size_t(m)] != -1;
    };
    const auto schaltZugewiesen = [&](int row) {
        return Zeile(r500CPTyp::Schalt, row) && sch.quellZei[size_t(row)] != -1;
    };
    // Output t + 1 may be the first or the second half of a mixer, hence two lookups. For row 8,
    // output 9, the first finds nothing and the second finds mixer 1 by its first output 8. This
    // colour goes before the ones for used and free rows.
    if (k.GetWert() == r500CPTyp::Schalt && (mischZugewiesen(t + 1) || mischZugewiesen(t)))
        return misch;
    if (k.GetWert() == r500CPTyp::Mischer) {
        const int f = MischNrUmrechnen(t, 0);
        if (schaltZugewiesen(f - 1) || schaltZugewiesen(f))
            return misch;
    }
    return art[k.GetWert()].verbunden[size_t(t)] ? *wxBLACK : frei;
}

void r500CopyPaste::GetOffeneZeilen(wxArrayString& liste) const
{
    liste.clear();
    for (int k = 0; k < r500CPTyp::Anz; ++k) {
        bool erste = true;
        const Art& a = art[size_t(k)];
        for (int s = 0; s < anz[k]; ++s) {
            if (!a.einfuegen[size_t(s)] || a.zielZei[size_t(s)] != -1)
                continue;
            // A name needed only by equal elements is not reported, since those elements change
            // nothing in the target.
            if (k == r500CPTyp::BenDefBez && !IsBenDefBezBenutzt(s + 1, false))
                continue;
            if (erste)
                liste.Add(r500CPTyp::Labels().Get(k) + ": ");
            erste = false;
            liste.Add("    " + a.nrText[size_t(s)] + " - " + a.quellBez[size_t(s)]);
        }
    }
}

bool r500CopyPaste::UpdateTyp(r500CPTyp k)
{
    switch (k.GetWert()) {
    case r500CPTyp::Schalt:
        // These texts follow the mixer assignments and those of the mixers follow the switching
        // outputs, so a change in one kind calls for an update of the other.
        UpdateSchaltTexte();
        return true;
    case r500CPTyp::Mischer:
        UpdateMischTexte();
        return true;
    case r500CPTyp::BenDefBez:
        // A name given up in the first pass may free a target row for a source row already passed
        // over, so a second pass lets that one have it.
        if (ZuweisenBenDefBez())
            ZuweisenBenDefBez();
        return true;
    default:
        return false;
    }
}

// --------------------------------------------------------------- result

void r500CopyPaste::GetErgebnis(std::vector<r500Eingang>& eingaenge, std::vector<r500Ausgang>& ausgaenge,
                                std::vector<r500NWEingang>& nwEingaenge, r500BenDefBezListe& benDefBez)
{
    if (!ziel || !quelle)
        return;
    // Comes first so that the parameters copied below are read from a source whose name numbers
    // already point into the target. It changes the source in place: a second call would translate
    // numbers that are already translated, so the result can be fetched once per InitZuordnung.
    NummeriereElemente();
    // The source of row k's target row t when its data is taken over.
    const auto uebernommen = [this](int k, int t) {
        if (!Zeile(k, t))
            return -1;
        const Art& a = art[size_t(k)];
        const int s = a.quellZei[size_t(t)];
        return s != -1 && a.puState[size_t(t)] != r500PuState::Behalten ? s : -1;
    };
    for (size_t j = 1; j + 2 <= eingaenge.size() && int(j) <= 16; ++j)
        if (const int s = uebernommen(r500CPTyp::Eingang, int(j) - 1); s != -1)
            if (const r500Eingang* q = quelle->GetEingang(s + 1))
                eingaenge[j].AssignParameter(*q);
    for (size_t j = 1; j + 1 < ausgaenge.size(); ++j)
        if (ausgaenge[j].IsDigital())
            if (const int s = uebernommen(r500CPTyp::Schalt, int(j) - 1); s != -1)
                if (const r500Ausgang* q = quelle->GetAusgang(s + 1))
                    ausgaenge[j].AssignParameter(*q);
    int anaRow = 0, mischRow = 0;
    for (size_t j = 1; j < ausgaenge.size(); ++j) {
        r500Ausgang& a = ausgaenge[j];
        if (a.IsAnalog()) {
            // The counter moves on at each analog output, taken over or not, so that it stays
            // equal to the row Analogausgang counts.
            if (const int s = uebernommen(r500CPTyp::Analog, anaRow++); s != -1)
                if (const r500Ausgang* q = quelle->GetAusgang(15 + s))
                    a.AssignParameter(*q);
        } else if (a.IsDigital() && ((a.GetMoeglich() >> r500AusDigTyp::Mischer) & 1u)) {
            // A mixer over switching-output assignments overwrites the first
            // output: the switching outputs were copied above.
            if (const int s = uebernommen(r500CPTyp::Mischer, mischRow++); s != -1)
                if (const r500Ausgang* q = quelle->GetAusgang(MischNrUmrechnen(s, 0))) {
                    a.AssignParameter(*q);
                    if (a.m_DigTyp.GetWert() == r500AusDigTyp::Mischer && j + 1 < ausgaenge.size())
                        ausgaenge[j + 1].SetMischPartner(true);
                }
        }
    }
    // Network outputs are absent from the result. Their assignments take effect through the
    // element numbers set in NummeriereElemente.
    for (int k : {r500CPTyp::NWEinDig, r500CPTyp::NWEinAna})
        for (int t = 0; t < anz[k]; ++t) {
            const size_t pos = size_t(CPNetzPos(k, t));
            const int s = uebernommen(k, t);
            if (s == -1 || pos >= nwEingaenge.size())
                continue;
            if (const r500NWEingang* q = quelle->m_Netzwerk.GetEingang(CPNetzPos(k, s)))
                nwEingaenge[pos].AssignQuelle(*q);
        }
    for (int j = 1; j < benDefBez.GetAnz(); ++j)
        if (const int s = uebernommen(r500CPTyp::BenDefBez, j - 1); s != -1)
            benDefBez.SetText(j, quelle->m_BenDefBez.GetText(s + 1));
}

void r500CopyPaste::NummeriereElemente()
{
    d2aDrawing* drawing = quelle->GetDrawing();
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    // The new number of an element of row row of kind k: the target row's
    // number, 0 when it is to be pasted but has no place, itself otherwise.
    // Numbers come from the clipboard: a row outside the kind keeps its number.
    const auto neu = [this](int k, int row, int alt, auto&& nummer) {
        if (!Zeile(k, row))
            return alt;
        const Art& a = art[size_t(k)];
        const int t = a.zielZei[size_t(row)];
        if (t != -1)
            return nummer(t);
        return a.einfuegen[size_t(row)] ? 0 : alt;
    };
    const auto plus = [](int d) { return [d](int t) { return t + d; }; };
    if (root && root->HasChildren())
        for (const d2aCanvasObjectPtr& object : *root->GetChildObjectList()) {
            auto* z = wxDynamicCast(object.Get(), Zoco);
            if (!z)
                continue;
            const int n = z->GetNum();
            if (n <= 0)
                continue;
            if (wxDynamicCast(z, r500ZocoEingang)) {
                // Inputs beyond the 16 that have rows keep their number.
                z->SetNum(n <= 16 ? neu(r500CPTyp::Eingang, n - 1, n, plus(1)) : n);
            } else if (wxDynamicCast(z, r500ZocoAusMischer)) {
                // The number is that of the mixer's first output. Mixer 8 is row 1, and placed in
                // target row 3 it becomes 12.
                z->SetNum(neu(r500CPTyp::Mischer, MischNrUmrechnen(n, 1), n,
                              [](int t) { return MischNrUmrechnen(t, 0); }));
            } else if (wxDynamicCast(z, r500ZocoAusAnalog)) {
                z->SetNum(neu(r500CPTyp::Analog, n - 15, n, plus(15)));
            } else if (wxDynamicCast(z, r500ZocoAusSchalt)) {
                const r500Ausgang* q = quelle->GetAusgang(n);
                const bool mischer = q && q->m_DigTyp.GetWert() == r500AusDigTyp::Mischer;
                const bool partner = q && q->IsMischPartner();
                if (mischer || partner) {
                    // The element shows one half of a mixer and has to follow the pair. Output 9
                    // as partner has d = 1 and belongs to mixer 8, row 1. Placed in target row 2,
                    // which begins at 10, it becomes 11.
                    const int d = partner ? 1 : 0;
                    z->SetNum(neu(r500CPTyp::Mischer, MischNrUmrechnen(n - d, 1), n,
                                  [d](int t) { return MischNrUmrechnen(t, 0) + d; }));
                } else {
                    z->SetNum(neu(r500CPTyp::Schalt, n - 1, n, plus(1)));
                }
            } else if (auto* nw = wxDynamicCast(z, r500ZocoNW)) {
                const bool ausgang = wxDynamicCast(z, r500ZocoNWAusgang) != nullptr;
                const int kDig = ausgang ? r500CPTyp::NWAusDig : r500CPTyp::NWEinDig;
                // Numbers 17 to 32 are the analog half, whose kind follows directly after the
                // digital one. Number 20 is analog row 3, and placed in target row 5 it becomes
                // 22.
                const bool ana = n >= 17 && n <= 32;
                if (n > 32)
                    continue;
                const int k = ana ? kDig + 1 : kDig;
                const int row = ana ? n - 17 : n - 1;
                const int nr = neu(k, row, n, plus(ana ? 17 : 1));
                // A network input or output left without place shows "unbenutzt".
                if (nr == 0 && !wxDynamicCast(z, r500ZocoNWStatus))
                    nw->UpdateFromNetzwerk(quelle->m_Netzwerk, 0);
                else
                    z->SetNum(nr);
            }
        }

    std::vector<const r500Bezeichnung*> teile;
    quelle->GetAlleBezeichnungen(teile);
    for (const r500Bezeichnung* teil : teile) {
        const int n = teil->GetBenDefBezNr();
        if (n <= 0)
            continue;
        // The parts belong to the source copy, which this paste may change.
        auto* bez = const_cast<r500Bezeichnung*>(teil);
        // The place alone counts, not its state. With Behalten the part then refers to the
        // target's name, whose text GetErgebnis leaves as it is. A name without a place is taken
        // off the part, since its number would mean another text in the target.
        const int t =
            Zeile(r500CPTyp::BenDefBez, n - 1) ? art[r500CPTyp::BenDefBez].zielZei[size_t(n - 1)] : -1;
        if (t != -1)
            bez->SetBezNr(uint8_t(t + 1));
        else
            bez->Reset();
    }
}
