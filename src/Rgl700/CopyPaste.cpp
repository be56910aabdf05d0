// The paste model of a current-generation controller: analysis, automatic
// assignment, the wizard's operations and rules, and the result.
#include "Rgl700/CopyPaste.h"

#include "Rgl700/CopyPasteCmd.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/BezTexteScope.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/devices/DataVexaAusgang.h"
#include "Rgl700/devices/DataVexaEingang.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/functions/DataFunktion.h"
#include "common/ZOArrayString.h"
#include "common/ZOTranslation.h"
#include "model/ElementIndex.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <algorithm>

// Two of the five labels are the same arrow, so a state cannot be recovered from its label.
const char* const r700PuState::Labels[5] = {" ", "==", "=>", "=>", PTR_("<=")};

namespace
{

// The overloads for inputs, outputs and fixed values win over the template below, because these
// types compare through IstGleich or operator== instead of IsGleich.
bool CpGleich(const r700Eingang& a, const r700Eingang& b)
{
    return a.IstGleich(b);
}
bool CpGleich(const r700Ausgang& a, const r700Ausgang& b)
{
    return a.IstGleich(b);
}
bool CpGleich(const r700Fixwert& a, const r700Fixwert& b)
{
    return a == b;
}
// A type without IsGleich compares as different, so its rows are not recognised as equal and go on
// to the other assignment steps of FuelleArt.
template <class T> bool CpGleich(const T& a, const T& b)
{
    if constexpr (requires { a.IsGleich(b); })
        return a.IsGleich(b);
    else
        return false;
}

// Element nr of a vector, none outside it.
template <class V> auto* CpBei(V* v, int nr)
{
    // Slot 0 counts as outside, because records are numbered from 1: a vector of size 9 holds
    // records 1 to 8. Callers turn a row into a number with row + 1, so the row -1 for "none" ends
    // up as null here.
    return v && nr >= 1 && size_t(nr) < v->size() ? &(*v)[size_t(nr)] : nullptr;
}

template <class T> void CpSetze(std::vector<T>& v, int i, const T& wert)
{
    if (i >= 0 && size_t(i) < v.size())
        v[size_t(i)] = wert;
}

// A row outside the vector gives the fallback, so the -1 of an unassigned row can be passed in
// unchecked.
template <class T> T CpLies(const std::vector<T>& v, int i, T sonst)
{
    return i >= 0 && size_t(i) < v.size() ? T(v[size_t(i)]) : sonst;
}

// The records that show a same-node rule: a CAN input receiving from the
// node and output another CAN input of the same kind already receives.
bool CpGleicherKnoten(const std::vector<r700CANEingang>* ziel, const r700CANEingang& quelle)
{
    if (!ziel)
        return false;
    // Unused records are passed over, since their node and output numbers describe no connection.
    for (size_t n = 1; n < ziel->size(); ++n) {
        const r700CANEingang& e = (*ziel)[n];
        if (!e.IsUnbenutzt() && e.m_Knoten.GetWert() == quelle.m_Knoten.GetWert() &&
            e.m_Ausgang.GetWert() == quelle.m_Ausgang.GetWert())
            return true;
    }
    return false;
}

int CpAusgTyp(const std::vector<r700Ausgang>* aus, int n)
{
    const r700Ausgang* a = CpBei(aus, n);
    return a ? a->GetTyp().GetWert() : 0;
}

// Tests one bit of the type mask, so it tells whether the output can be switched to a pair, not
// whether it is one now.
bool CpKannPaar(const std::vector<r700Ausgang>* aus, int n)
{
    const r700Ausgang* a = CpBei(aus, n);
    return a && (a->GetTypMaske() & (1 << r700Ausgang::Ausgangspaar)) != 0;
}

// The user-designation entries some element of the controller uses, found
// in one pass over its designation holders (asking the list entry by
// entry walks them all for every entry).
std::vector<bool> CpBenutzteBdb(const ReglerQ9& regler, int anz)
{
    // A negative count becomes 0 before the cast; otherwise it would turn into a huge size.
    std::vector<bool> benutzt(size_t(std::max(anz, 0)), false);
    const auto markiere = [&benutzt](const BDBErsatz::Halter& halter) {
        for (const r700Bezeichnung* bez : halter) {
            const int idx = bez ? bez->GetBezListIdx() : -1;
            // An index past the list is ignored, as is the -1 of a holder without a list entry.
            if (idx >= 0 && size_t(idx) < benutzt.size())
                benutzt[size_t(idx)] = true;
        }
    };
    BDBErsatz::Halter halter;
    for (int art = 0; art < BDBErsatz::AnzArten; ++art) {
        // Vexa devices are left out of this loop because their holders are collected device by
        // device below.
        if (art == BDBErsatz::VexaGeraet)
            continue;
        halter.clear();
        regler.GetBezHalter(art, halter);
        markiere(halter);
    }
    if (regler.HatVexaGeraete())
        for (int p = 1; p <= regler.GetAnzVexaGeraete(); ++p) {
            halter.clear();
            regler.GetVexaBezHalter(p, halter);
            markiere(halter);
        }
    return benutzt;
}

} // namespace

r700CopyPaste::r700CopyPaste() = default;

r700CopyPaste::~r700CopyPaste() = default;

bool r700CopyPaste::IstQuelle(int kind, int s) const
{
    // The bound is the length of the row vectors, not the source's count. InitZuordnung gives both
    // sides the same length, so a row past the count passes here but has nothing to paste.
    return kind >= 0 && kind < r700cp::Anz && s >= 0 && size_t(s) < m_zielZei[size_t(kind)].size();
}

bool r700CopyPaste::IstZiel(int kind, int t) const
{
    return kind >= 0 && kind < r700cp::Anz && t >= 0 && size_t(t) < m_quellZei[size_t(kind)].size();
}

int r700CopyPaste::GetQuellAnz(int kind) const
{
    return kind >= 0 && kind < r700cp::Anz ? m_quellAnz[size_t(kind)] : 0;
}

bool r700CopyPaste::IsEinfuegen(int kind, int s) const
{
    return IstQuelle(kind, s) && m_einfuegen[size_t(kind)][size_t(s)];
}

bool r700CopyPaste::IsZugewiesen(int kind, int s) const
{
    return GetZielZei(kind, s) != -1;
}

int r700CopyPaste::GetZielZei(int kind, int s) const
{
    // The answer -1 covers both an unassigned row and a row that does not exist.
    return IstQuelle(kind, s) ? m_zielZei[size_t(kind)][size_t(s)] : -1;
}

int r700CopyPaste::GetQuellZei(int kind, int t) const
{
    return IstZiel(kind, t) ? m_quellZei[size_t(kind)][size_t(t)] : -1;
}

int r700CopyPaste::GetPuState(int kind, int t) const
{
    return IstZiel(kind, t) ? m_puState[size_t(kind)][size_t(t)] : r700cp::PuLeer;
}

// Overrides the state that UpdatePuState derived. The choice lasts until the row is assigned,
// released or swapped again, as each of these sets the state anew.
void r700CopyPaste::SetPuState(int kind, int t, int state)
{
    if (IstZiel(kind, t) && state >= 0 && state < r700PuState::Anz)
        m_puState[size_t(kind)][size_t(t)] = state;
}

int r700CopyPaste::GetAnzOffen(int kind) const
{
    int offen = 0;
    // Each open row adds one, because the bool converts to 0 or 1.
    for (int s = 0; s < GetQuellAnz(kind); ++s)
        offen += IsEinfuegen(kind, s) && !IsZugewiesen(kind, s);
    return offen;
}

bool r700CopyPaste::IsWizardNoetig() const
{
    return std::any_of(m_erledigt.begin(), m_erledigt.end(), [](bool e) { return !e; });
}

// ------------------------------------------------------------- assignment

int r700CopyPaste::Zuweisen(int kind, int s, int t)
{
    // Links source row s with target row t and returns the source row displaced from t. If t held
    // source 2 and now gets source 5, source 2 becomes open again and 2 is returned. The answer -1
    // means either that nothing was displaced or that the call was refused. CanZuweisen is not
    // asked here, so callers check the rules themselves.
    wxCHECK_MSG(s != -1 && t != -1, -1, "from != -1 && to != -1");
    if (!IstQuelle(kind, s) || !IstZiel(kind, t) || IsZugewiesen(kind, s))
        return -1;
    const size_t k = size_t(kind);
    const int vorher = m_quellZei[k][size_t(t)];
    if (vorher != -1)
        m_zielZei[k][size_t(vorher)] = -1;
    // m_zielZei and m_quellZei are inverse to each other and must be written together; lookups
    // from either side rely on that.
    m_zielZei[k][size_t(s)] = t;
    m_quellZei[k][size_t(t)] = s;
    UpdatePuState(kind, t);
    return vorher;
}

int r700CopyPaste::Zurueck(int kind, int t)
{
    wxCHECK_MSG(t != -1, -1, "from > -1");
    const int s = GetQuellZei(kind, t);
    if (s == -1)
        return -1;
    // Both directions are cleared, and with them any state chosen by hand for the row.
    m_zielZei[size_t(kind)][size_t(s)] = -1;
    m_quellZei[size_t(kind)][size_t(t)] = -1;
    m_puState[size_t(kind)][size_t(t)] = r700cp::PuLeer;
    return s;
}

int r700CopyPaste::Verschieben(int kind, int von, int nach)
{
    // The release has to come first, because Zuweisen refuses a source row that still has a target
    // row.
    const int s = Zurueck(kind, von);
    return s == -1 ? -1 : Zuweisen(kind, s, nach);
}

// Derives the state from the element now standing in the row. A free element with a source gives
// PuFrei, an occupied one PuGleich if the source is its recorded equal and PuUeber otherwise;
// without a source the row is PuLeer.
void r700CopyPaste::UpdatePuState(int kind, int t)
{
    if (!IstZiel(kind, t))
        return;
    const size_t k = size_t(kind);
    // Occupancy and equality are kept per element, not per row. Once rows 2 and 5 are swapped, row
    // 2 is judged by element 5.
    const int e = GetOrdnung(kind, t);
    const int s = m_quellZei[k][size_t(t)];
    int state = s != -1 ? r700cp::PuFrei : r700cp::PuLeer;
    if (IsBelegt(kind, e))
        state = s == -1                              ? r700cp::PuLeer
                : s == CpLies(m_gleichZei[k], e, -1) ? r700cp::PuGleich
                                                     : r700cp::PuUeber;
    m_puState[k][size_t(t)] = state;
}

// ------------------------------------------------------------------- rules

bool r700CopyPaste::CanDragEinfuegen(int kind, int s) const
{
    return IsEinfuegen(kind, s) && !IsZugewiesen(kind, s);
}

bool r700CopyPaste::CanZurueck(int kind, int t) const
{
    return GetQuellZei(kind, t) != -1;
}

bool r700CopyPaste::CanVerschieben(int kind, int von, int nach) const
{
    const int s = GetQuellZei(kind, von);
    return s != -1 && nach >= 0 && CanZuweisen(kind, s, nach);
}

// Only inputs, outputs and pairs have rules of their own; for the other kinds it is enough that
// both rows exist.
bool r700CopyPaste::CanZuweisen(int kind, int s, int t) const
{
    if (!IstQuelle(kind, s) || t < 0 || t >= GetAnz(kind) || !m_quelle || !m_regler)
        return false;
    switch (kind) {
    case r700cp::Eingang: {
        const r700Eingang* ziel = CpBei(m_regler->GetEingaenge(), t + 1);
        const r700Eingang* quelle = CpBei(m_quelle->GetEingaenge(), s + 1);
        return ziel && quelle && ziel->CanZuweisen(*quelle);
    }
    case r700cp::Ausgang: {
        // Rows may have been reordered, so the record is found through the order. The pair test
        // stays with the row, because pair assignments are kept by row.
        const r700Ausgang* ziel = CpBei(m_regler->GetAusgaenge(), GetOrdnung(r700cp::Ausgang, t) + 1);
        const r700Ausgang* quelle = CpBei(m_quelle->GetAusgaenge(), s + 1);
        return ziel && quelle && ziel->KannTypUebernehmen(*quelle) && !IsPaarAusgInZei(r700cp::Ausgang, t);
    }
    case r700cp::AusPaar:
        // A pair needs both of its outputs, so one of them in use as a single output is enough to
        // refuse it.
        return !IsSingleAusgInZei(t);
    default:
        return true;
    }
}

// Adds rules for pair rows to those of the base class. Row2 must not have a single output assigned
// to either of its outputs; row1 may have one, but only while row2 carries no assigned pair.
bool r700CopyPaste::CanZeiVerschieben(int kind, int row1, int row2) const
{
    if (!r700RearrangeIOs::CanZeiVerschieben(kind, row1, row2))
        return false;
    if (kind != r700cp::AusPaar)
        return true;
    if (IsSingleAusgZugewInZei(row2))
        return false;
    return !(IsSingleAusgZugewInZei(row1) && GetQuellZei(r700cp::AusPaar, row2) != -1);
}

// An output can be the first or the second half of a pair. Row 4 is output 5, so a pair opening at
// 5 is tried first, then one opening at 4. Only a pair row with a source assigned counts.
int r700CopyPaste::PaarZeileVonAusgang(int row) const
{
    // The pair rows of the target side: the row found indexes the target
    // rows' assignments, and the source may open its pairs at other outputs.
    for (int n : {row + 1, row}) {
        const int p = r700RearrangeIOs::MischNrUmrechnen(n, 2);
        if (p != -1 && GetQuellZei(r700cp::AusPaar, p) != -1)
            return p;
    }
    return -1;
}

// The base class answers for the target alone; an assigned source pair also takes both outputs,
// although the target's records stay unchanged until the result is built.
bool r700CopyPaste::IsPaarAusgInZei(int kind, int row) const
{
    if (r700RearrangeIOs::IsPaarAusgInZei(kind, row))
        return true;
    return kind == r700cp::Ausgang && row >= 0 && row < GetAnz(r700cp::Ausgang) &&
           PaarZeileVonAusgang(row) != -1;
}

bool r700CopyPaste::IsSingleAusgInZei(int row) const
{
    return r700RearrangeIOs::IsSingleAusgInZei(row) || IsSingleAusgZugewInZei(row);
}

bool r700CopyPaste::IsSingleAusgZugewInZei(int row) const
{
    // f is the number of the pair's first output, so the rows of its halves are f - 1 and f: for f
    // = 5 these are rows 4 and 5, outputs 5 and 6.
    const int f = r700RearrangeIOs::MischNrUmrechnen(row, 0);
    return f != -1 && (GetQuellZei(r700cp::Ausgang, f - 1) != -1 || GetQuellZei(r700cp::Ausgang, f) != -1);
}

// Modes 1 and 2 answer for the source's pairs, mode 0 for the target's. Code that needs the
// target's pairs in mode 2 calls the base class by name.
int r700CopyPaste::MischNrUmrechnen(int value, int mode) const
{
    // The number texts double as the source's pair table: "5/6" in row 2 means that pair row 2
    // opens at output 5. Their format in FuellePaarZuordnung must therefore keep the first
    // output's number in front.
    const std::vector<wxString>& quelle = m_quellNrText[r700cp::AusPaar];
    switch (mode) {
    case 0:
        return r700RearrangeIOs::MischNrUmrechnen(value, 0);
    case 1:
        return value >= 0 && size_t(value) < quelle.size() ? LeitendeZahl(quelle[size_t(value)]) : -1;
    case 2:
        for (size_t p = 0; p < quelle.size(); ++p)
            if (!quelle[p].empty() && LeitendeZahl(quelle[p]) == value)
                return int(p);
        return -1;
    default:
        wxFAIL_MSG("Assert failure");
        return -1;
    }
}

bool r700CopyPaste::UpdateTyp(int kind)
{
    if (r700RearrangeIOs::UpdateTyp(kind))
        return true;
    if (kind != r700cp::BenDefBez)
        return false;
    // A first pass that releases entries may free rows for designations that found none before, so
    // a second pass follows to hand them out.
    if (ZuweisenBenDefBez())
        ZuweisenBenDefBez();
    return true;
}

// The state depends on the element in the row, so both rows are evaluated again after the swap.
void r700CopyPaste::TauscheZeilen(int kind, int a, int b)
{
    r700RearrangeIOs::TauscheZeilen(kind, a, b);
    UpdatePuState(kind, a);
    UpdatePuState(kind, b);
}

// ------------------------------------------------------------------- texts

wxString r700CopyPaste::GetZeiText(int kind, int column, int row) const
{
    if (kind < 0 || kind >= r700cp::Anz)
        return "???";
    const size_t k = size_t(kind);
    // In columns 0 and 2 the row is a source row, in columns 1, 3 and 5 a target row. Column 2
    // goes blank once the source row is assigned, and its text then shows in column 3 beside the
    // target. Column 5 is the designation the row will have after pasting.
    switch (column) {
    case 0:
        return CpLies(m_quellNrText[k], row, wxString());
    case 1:
        return GetNrText(kind, row);
    case 2:
        return IsZugewiesen(kind, row) ? wxString() : CpLies(m_quellBezText[k], row, wxString());
    case 3:
        return CpLies(m_quellBezText[k], GetQuellZei(kind, row), wxString());
    case 5:
        break;
    default:
        return "???";
    }
    if (kind == r700cp::Ausgang) {
        // An output covered by an assigned pair shows the name of the source pair's first output,
        // unless the target row is to be kept.
        const int p = PaarZeileVonAusgang(row);
        if (p != -1 && GetPuState(r700cp::AusPaar, p) != r700cp::PuBehalten) {
            const int erster = MischNrUmrechnen(GetQuellZei(r700cp::AusPaar, p), 1);
            return CpLies(m_quellBezText[r700cp::Ausgang], erster - 1, wxString());
        }
    }
    if (kind == r700cp::AusPaar) {
        const int f = MischNrUmrechnen(row, 0);
        if (f == -1)
            return "???";
        // Gives the name output row o will have: that of its assigned source, or the target's own
        // if there is none or it is kept.
        const auto bez = [this](int o) {
            const int s = GetQuellZei(r700cp::Ausgang, o);
            if (s != -1 && GetPuState(r700cp::Ausgang, o) != r700cp::PuBehalten)
                return CpLies(m_quellBezText[r700cp::Ausgang], s, wxString());
            return CpLies(m_bezText[r700cp::Ausgang], GetOrdnung(r700cp::Ausgang, o), wxString());
        };
        // An output already set as a pair has one designation for both halves; otherwise the two
        // names are joined.
        if (AusgTyp(GetOrdnung(r700cp::Ausgang, f - 1) + 1) == r700Ausgang::Ausgangspaar)
            return bez(f - 1);
        return bez(f - 1) + " / " + bez(f);
    }
    return GetZeiBez(kind, row);
}

void r700CopyPaste::GetOffeneZeilen(wxArrayString& list) const
{
    list.Clear();
    for (int k = 0; k < r700cp::Anz; ++k) {
        bool kopf = false;
        for (int s = 0; s < GetQuellAnz(k); ++s) {
            if (!IsEinfuegen(k, s) || IsZugewiesen(k, s))
                continue;
            // An entry that nothing pasted refers to is no loss, so it is not reported as open.
            if (k == r700cp::BenDefBez && !IsBenDefBezBenutzt(s, false))
                continue;
            // The heading is added with the first open row, so a kind without open rows leaves no
            // trace in the list.
            if (!kopf)
                list.Add(r700cp::TypText(k) + ": ");
            kopf = true;
            list.Add("    " + CpLies(m_quellNrText[size_t(k)], s, wxString()) + " - " +
                     CpLies(m_quellBezText[size_t(k)], s, wxString()));
        }
    }
}

int r700CopyPaste::QuellBezIdx(int kind, int s) const
{
    if (!m_quelle)
        return -1;
    int nr = s + 1;
    // A pair has no record of its own; its designation is that of its first output, so the row is
    // turned into that output's number.
    if (kind == r700cp::AusPaar) {
        nr = MischNrUmrechnen(s, 1);
        kind = r700cp::Ausgang;
    }
    int idx = -1;
    r700CPVektoren::Von(*m_quelle).MitArt(kind, [&](auto* v) {
        if (const auto* rec = CpBei(v, nr))
            idx = rec->GetBezListIdx();
    });
    return idx;
}

// Tells whether the paste will need a source designation. This depends on the current assignments,
// so the answer changes as rows are assigned, released or set to be kept.
bool r700CopyPaste::IsBenDefBezBenutzt(int entry, bool strict) const
{
    if (!m_quelle || entry < 0)
        return false;
    // The loop covers the kinds before BenDefBez, so that kind must stay the last one.
    for (int k = 0; k < r700cp::BenDefBez; ++k)
        for (int s = 0; s < GetQuellAnz(k); ++s) {
            const int t = GetZielZei(k, s);
            if (t == -1)
                continue;
            const int state = GetPuState(k, t);
            // A row to be kept does not count, since its source record is not copied. With strict
            // set, an equal row does not count either.
            const bool zaehlt =
                state == r700cp::PuFrei || state == r700cp::PuUeber || (state == r700cp::PuGleich && !strict);
            if (zaehlt && QuellBezIdx(k, s) == entry)
                return true;
        }
    // Functions and Vexa devices have no rows to assign, so the entries they name count as used in
    // any case.
    for (const r700Funktion* funk : m_quelle->GetDrawingFunks())
        if (funk->GetBezListIdx() == entry)
            return true;
    for (const r700VexaGeraet* geraet : m_quelle->GetDrawingVexaGes()) {
        if (geraet->GetBezListIdx() == entry)
            return true;
        if (const std::vector<r700VexaEingang>* ein = geraet->GetEingaenge())
            for (const r700VexaEingang& e : *ein)
                if (e.GetBezListIdx() == entry)
                    return true;
        if (const std::vector<r700VexaAusgang>* aus = geraet->GetAusgaenge())
            for (const r700VexaAusgang& a : *aus)
                if (a.GetBezListIdx() == entry)
                    return true;
    }
    return false;
}

// ---------------------------------------------------------------- analysis

void r700CopyPaste::InitZuordnung(ReglerQ9* target, ReglerQ9* source)
{
    // Every channel of both controllers is asked for its designation; the
    // language stays as it is meanwhile.
    const r700BezTexteScope bezTexte;
    // Init has to run first: the target's counts, order and texts it prepares go into the common
    // row length below.
    Init(target);
    m_quelle = source;
    wxCHECK_RET(target && source, "regler");
    const r700BenDefBezListe* quellBdb = source->GetBenDefBezListe();
    // The positions must follow the values of the kinds. The number of outputs stands twice,
    // because it serves as a provisional upper bound for the pairs until FuellePaarZuordnung puts
    // in their real number.
    m_quellAnz = {source->GetAnzEingaenge(),    source->GetAnzAusgaenge(),
                  source->GetAnzAusgaenge(),    source->GetAnzFixwerte(),
                  source->GetAnzCANEinAnalog(), source->GetAnzCANEinDigital(),
                  source->GetAnzCANAusAnalog(), source->GetAnzCANAusDigital(),
                  source->GetAnzSXEin(),        source->GetAnzSXAus(),
                  source->GetAnzMBusEin(),      source->GetAnzModbusEin(),
                  source->GetAnzModbusAus(),    source->GetAnzKnxEin(),
                  source->GetAnzKnxAus(),       quellBdb ? quellBdb->GetAnz() : 0};
    // The source's counts come with data that may have travelled through
    // the clipboard: each is held to the vector it counts.
    const r700CPVektoren quellV = r700CPVektoren::Von(*source);
    for (int k = 0; k < r700cp::BenDefBez; ++k) {
        int vorhanden = 0;
        quellV.MitArt(k == r700cp::AusPaar ? r700cp::Ausgang : k,
                      [&vorhanden](auto* v) { vorhanden = v->empty() ? 0 : int(v->size()) - 1; });
        // Slot 0 is not a record, so a vector of size 9 limits a count of 20 to 8. A negative
        // count or an empty vector gives 0.
        m_quellAnz[size_t(k)] = std::clamp(m_quellAnz[size_t(k)], 0, vorhanden);
    }
    m_quellAnz[r700cp::BenDefBez] = std::max(m_quellAnz[r700cp::BenDefBez], 0);
    r700ElementIndex quellIndex;
    // Only the index is wanted here; it later tells which source elements are shown and so are to
    // be pasted.
    source->GetElementTexte(nullptr, nullptr, &quellIndex);
    for (size_t k = 0; k < size_t(r700cp::Anz); ++k) {
        // All row vectors of a kind get one length, so a row of either side can index them. With 8
        // target and 12 source rows, and an order no longer than that, there are 12.
        const size_t n = size_t(std::max({m_anz[k], m_quellAnz[k], int(m_ordnung[k].size())}));
        m_nrText[k].resize(n);
        m_bezText[k].resize(n);
        m_belegt[k].resize(n, false);
        m_verbunden[k].resize(n, false);
        // Added rows get the order -1, as no target element stands behind them.
        m_ordnung[k].resize(n, -1);
        m_quellNrText[k].assign(n, wxString());
        m_quellBezText[k].assign(n, wxString());
        m_zielZei[k].assign(n, -1);
        m_quellZei[k].assign(n, -1);
        m_einfuegen[k].assign(n, false);
        m_gleichZei[k].assign(n, -1);
        m_puState[k].assign(n, r700cp::PuLeer);
    }
    // The order of the three steps matters: pairs are tested against single outputs already
    // assigned, and the designations come last because their use depends on every other
    // assignment.
    for (int k = 0; k < r700cp::BenDefBez; ++k)
        if (k != r700cp::AusPaar)
            FuelleArt(k, quellIndex);
    FuellePaarZuordnung(quellIndex);
    FuelleBenDefBez();
    // A kind with nothing to paste is done from the start. BenDefBez is not touched here, since
    // ZuweisenBenDefBez has already settled it.
    for (int k = 0; k < r700cp::BenDefBez; ++k)
        m_erledigt[size_t(k)] = std::none_of(m_einfuegen[size_t(k)].begin(), m_einfuegen[size_t(k)].end(),
                                             [](bool b) { return b; });
    // Outputs and pairs share the physical outputs.
    for (auto [a, b] :
         {std::pair{r700cp::Ausgang, r700cp::AusPaar}, std::pair{r700cp::AusPaar, r700cp::Ausgang}})
        if (m_erledigt[size_t(a)] && !m_erledigt[size_t(b)] &&
            std::any_of(m_quellZei[size_t(a)].begin(), m_quellZei[size_t(a)].end(),
                        [](int s) { return s != -1; }))
            m_erledigt[size_t(a)] = false;
}

// Tries up to three targets for each source row: an equal record with the same number, the same
// number if it is free, then the next free row. What finds no place stays open.
void r700CopyPaste::FuelleArt(int kind, const r700ElementIndex& quellIndex)
{
    const size_t k = size_t(kind);
    const r700CPVektoren ziel = r700CPVektoren::Von(*m_regler);
    const r700CPVektoren quelle = r700CPVektoren::Von(*m_quelle);
    // For these kinds the same number is tried when the records differ. A kind that is not also in
    // the set below stays open if that row is taken.
    const bool gleicheNr = kind == r700cp::Eingang || kind == r700cp::Ausgang || kind == r700cp::Fixwert ||
                           kind == r700cp::CANAusAnalog || kind == r700cp::CANAusDigital ||
                           kind == r700cp::SXAus || kind == r700cp::ModbusAus || kind == r700cp::KnxAus;
    const bool naechsteFreie =
        kind == r700cp::CANEinAnalog || kind == r700cp::CANEinDigital || kind >= r700cp::SXEin;
    for (int r = 0; r < int(m_zielZei[k].size()); ++r)
        m_quellNrText[k][size_t(r)] = NrText(r + 1);
    quelle.MitArt(kind, [&](auto* qv) {
        using Vec = std::remove_pointer_t<decltype(qv)>;
        Vec* zv = nullptr;
        ziel.MitArt(kind, [&zv](auto* v) {
            // The generic lambda is compiled for every vector type, so the type test lets only the
            // one matching the source's vector through.
            if constexpr (std::is_same_v<decltype(v), Vec*>)
                zv = v;
        });
        for (int r = 0; r < m_quellAnz[k]; ++r) {
            const auto* q = CpBei(qv, r + 1);
            if (!q)
                continue;
            // Stored before the paste test, because texts of pairs also look up outputs that are
            // not pasted singly.
            m_quellBezText[k][size_t(r)] = q->GetBez();
            bool einfuegen = quellIndex.IsGezeigt(kind, r + 1);
            // Outputs that belong to a pair are pasted through the pair rows; taking them here too
            // would claim the same output twice.
            if constexpr (std::is_same_v<Vec, std::vector<r700Ausgang>>)
                einfuegen =
                    einfuegen && q->GetTyp().GetWert() != r700Ausgang::Ausgangspaar && !q->IsPaarTeil();
            m_einfuegen[k][size_t(r)] = einfuegen;
            if (!einfuegen)
                continue;
            // A source row past the target's count has no counterpart, which skips all three
            // attempts and leaves it open.
            const auto* z = r < m_anz[k] ? CpBei(zv, r + 1) : nullptr;
            if (z && CpGleich(*z, *q)) {
                // Must be recorded before Zuweisen, whose state update reads it to tell an equal
                // row from an overwritten one.
                m_gleichZei[k][size_t(r)] = r;
                Zuweisen(kind, r, r);
                continue;
            }
            // An occupied or connected row is not overwritten automatically, even if CanZuweisen
            // would allow it.
            if (gleicheNr && z && !IsBelegt(kind, r) && !IsVerbunden(kind, r) && CanZuweisen(kind, r, r)) {
                Zuweisen(kind, r, r);
                continue;
            }
            if (!naechsteFreie || !z || IsZugewiesen(kind, r))
                continue;
            // If the target already receives from this node and output, the row stays open instead
            // of creating a second receiver.
            if constexpr (std::is_same_v<Vec, std::vector<r700CANEingang>>)
                if (CpGleicherKnoten(zv, *q))
                    continue;
            ZuweisenFreieZei(kind, r);
        }
    });
}

// Walks the output numbers once and counts the pair rows of both sides separately, so pairs meet
// by output number and not by row. If the source can pair at 1, 3 and 5 and the target at 3 and 5,
// then at output 3 source row 1 meets target row 0.
void r700CopyPaste::FuellePaarZuordnung(const r700ElementIndex& quellIndex)
{
    const size_t k = r700cp::AusPaar;
    const std::vector<r700Ausgang>* zielAus = m_regler->GetAusgaenge();
    const std::vector<r700Ausgang>* quellAus = m_quelle->GetAusgaenge();
    const int anzZiel = m_regler->GetAnzAusgaenge();
    const int anzQuelle = m_quellAnz[r700cp::Ausgang];
    int tp = 0;
    int sp = 0;
    // The last output cannot open a pair, as it has no successor, so the loop ends before it.
    for (int n = 1; n < std::max(anzZiel, anzQuelle); ++n) {
        const bool zielPaar = n < anzZiel && CpKannPaar(zielAus, n);
        const bool quellPaar = n < anzQuelle && CpKannPaar(quellAus, n) && size_t(sp) < m_zielZei[k].size();
        if (quellPaar) {
            const r700Ausgang& q1 = *CpBei(quellAus, n);
            const int typ = q1.GetTyp().GetWert();
            m_quellNrText[k][size_t(sp)] = wxString::Format("%d/%d", n, n + 1);
            const wxString b1 = q1.GetBez();
            const r700Ausgang* q2 = CpBei(quellAus, n + 1);
            m_quellBezText[k][size_t(sp)] =
                typ == r700Ausgang::Ausgangspaar || !q2 ? b1 : b1 + " / " + q2->GetBez();
            // An output set as a pair is pasted even if the drawing does not show it. Any other
            // one must be shown as a pair and must not be of type Schaltausgang.
            const bool einfuegen =
                typ == r700Ausgang::Ausgangspaar ||
                (quellIndex.IsGezeigt(r700cp::AusPaar, n) && typ != r700Ausgang::Schaltausgang);
            m_einfuegen[k][size_t(sp)] = einfuegen;
            if (einfuegen && zielPaar) {
                const r700Ausgang* z1 = CpBei(zielAus, n);
                const r700Ausgang* z2 = CpBei(zielAus, n + 1);
                // The second halves need only agree on whether they are part of a pair; the
                // settings are compared on the first.
                if (z1 && z2 && q2 && z1->IstGleich(q1) && z2->IsPaarTeil() == q2->IsPaarTeil()) {
                    m_gleichZei[k][size_t(tp)] = sp;
                    Zuweisen(r700cp::AusPaar, sp, tp);
                } else if (!IsBelegt(r700cp::AusPaar, tp) && !IsVerbunden(r700cp::AusPaar, tp) &&
                           CanZuweisen(r700cp::AusPaar, sp, tp)) {
                    Zuweisen(r700cp::AusPaar, sp, tp);
                }
            }
        }
        // The counters move on only after the body, which uses them as the rows of the current
        // pair.
        tp += zielPaar;
        sp += quellPaar;
    }
    // Replaces the provisional count from InitZuordnung with the number of pairs found.
    m_quellAnz[k] = sp;
}

void r700CopyPaste::FuelleBenDefBez()
{
    const size_t k = r700cp::BenDefBez;
    const r700BenDefBezListe* ziel = m_regler->GetBenDefBezListe();
    const r700BenDefBezListe* quelle = m_quelle->GetBenDefBezListe();
    const std::vector<bool> zielBenutzt = CpBenutzteBdb(*m_regler, ziel ? ziel->GetAnz() : 0);
    const std::vector<bool> quellBenutzt = CpBenutzteBdb(*m_quelle, quelle ? quelle->GetAnz() : 0);
    for (int r = 0; r < int(m_zielZei[k].size()); ++r) {
        m_quellNrText[k][size_t(r)] = NrText(r + 1);
        m_nrText[k][size_t(r)] = NrText(r + 1);
        if (ziel && r < ziel->GetAnz() && r < m_anz[k]) {
            m_bezText[k][size_t(r)] = ziel->GetTextRef(r);
            m_belegt[k][size_t(r)] = !ziel->IsEmpty(r);
            // An entry some target element uses counts as connected, which keeps it from being
            // given to a different text.
            m_verbunden[k][size_t(r)] = zielBenutzt[size_t(r)];
            m_ordnung[k][size_t(r)] = r;
        }
        // Only entries in use in the source are candidates; ZuweisenBenDefBez narrows them down to
        // those the paste needs.
        if (quelle && r < quelle->GetAnz() && r < m_quellAnz[k])
            m_einfuegen[k][size_t(r)] = quellBenutzt[size_t(r)];
    }
    ZuweisenBenDefBez();
}

// Searches in a circle from the source's own row, which keeps numbers close: with 8 rows and s = 6
// the order is 6, 7, 0 and so on to 5.
bool r700CopyPaste::ZuweisenFreieZei(int kind, int s)
{
    const int n = int(m_quellZei[size_t(kind)].size());
    for (int i = 0; i < n; ++i) {
        const int j = (s + i) % n;
        // Rows past the target's count exist only for the source and are passed over.
        if (j < GetAnz(kind) && !IsBelegt(kind, j) && !IsVerbunden(kind, j) && GetQuellZei(kind, j) == -1 &&
            CanZuweisen(kind, s, j)) {
            Zuweisen(kind, s, j);
            return true;
        }
    }
    return false;
}

// Brings the designation rows in line with the current assignments and returns whether it released
// any, which may make another pass worthwhile. It also works out anew whether the kind is done.
bool r700CopyPaste::ZuweisenBenDefBez()
{
    const size_t k = r700cp::BenDefBez;
    const int kind = r700cp::BenDefBez;
    const r700BenDefBezListe* quelle = m_quelle ? m_quelle->GetBenDefBezListe() : nullptr;
    const r700BenDefBezListe* ziel = m_regler ? m_regler->GetBenDefBezListe() : nullptr;
    bool freigegeben = false;
    m_erledigt[k] = true;
    for (int f = 0; f < m_quellAnz[k]; ++f) {
        if (!IsEinfuegen(kind, f) || !quelle || f >= quelle->GetAnz())
            continue;
        const wxString& text = quelle->GetTextRef(f);
        m_quellBezText[k][size_t(f)] = text;
        const bool benutzt = IsBenDefBezBenutzt(f, false);
        if (IsZugewiesen(kind, f)) {
            if (benutzt) {
                // An entry that would overwrite a different text keeps the kind unfinished.
                m_erledigt[k] = m_erledigt[k] && GetPuState(kind, GetZielZei(kind, f)) != r700cp::PuUeber;
            } else {
                // The elements that needed this entry are no longer pasted, so its target row is
                // given back and the entry drops out.
                Zurueck(kind, GetZielZei(kind, f));
                m_einfuegen[k][size_t(f)] = false;
                freigegeben = true;
            }
            continue;
        }
        if (!benutzt) {
            m_einfuegen[k][size_t(f)] = false;
            continue;
        }
        const int anzZiel = ziel ? std::min(ziel->GetAnz(), m_anz[k]) : 0;
        // An equal text is looked for under the same number first, then from the start of the
        // list. It may be shared even if the target uses it, since the text does not change.
        int gleich = f < anzZiel && ziel->GetTextRef(f) == text ? f : -1;
        for (int i = 0; gleich == -1 && i < anzZiel; ++i)
            if (ziel->GetTextRef(i) == text)
                gleich = i;
        if (gleich != -1) {
            m_gleichZei[k][size_t(gleich)] = f;
            Zuweisen(kind, f, gleich);
        } else if (f < anzZiel && !IsBelegt(kind, f) && !IsVerbunden(kind, f) && GetQuellZei(kind, f) == -1) {
            Zuweisen(kind, f, f);
        } else {
            // Last resort is the first empty entry that is neither in use nor assigned.
            for (int i = 0; i < anzZiel; ++i)
                if (!IsVerbunden(kind, i) && ziel->IsEmpty(i) && GetQuellZei(kind, i) == -1) {
                    Zuweisen(kind, f, i);
                    break;
                }
        }
        if (!IsZugewiesen(kind, f))
            m_erledigt[k] = false;
    }
    return freigegeben;
}

// ------------------------------------------------------------------ result

void r700CopyPaste::GetErgebnis(r700CPDaten& kopien, r700cp::Map& map)
{
    // Rows are reordered first and source data goes in afterwards, because assignments refer to
    // the rows as they stand after reordering.
    GetNeueOrdnung(map);
    // Rows past the target's count are source rows only.
    for (int k = 0; k < r700cp::Anz; ++k)
        if (k != r700cp::AusPaar && map[size_t(k)].size() > size_t(GetAnz(k)))
            map[size_t(k)].resize(size_t(GetAnz(k)));
    r700RearrangeIOs::Umordnen(kopien.Vektoren(), map);
    UebernimmDaten(kopien);
    kopien.Behalte(GeaenderteArten());
}

std::array<bool, r700cp::Anz> r700CopyPaste::GeaenderteArten() const
{
    std::array<bool, r700cp::Anz> geaendert{};
    for (int k = 0; k < r700cp::Anz; ++k) {
        // For pairs and designations a changed order alone does not count as a change; they count
        // once a source row is assigned.
        const bool angewandt = k != r700cp::AusPaar && k != r700cp::BenDefBez;
        bool identisch = true;
        for (int r = 0; identisch && r < GetAnz(k); ++r)
            identisch = GetOrdnung(k, r) == r;
        geaendert[size_t(k)] = (angewandt && !identisch) ||
                               std::any_of(m_quellZei[size_t(k)].begin(), m_quellZei[size_t(k)].end(),
                                           [](int s) { return s != -1; });
    }
    // Pairs are stored in the output records, so an assigned pair changes the outputs as well.
    geaendert[r700cp::Ausgang] = geaendert[r700cp::Ausgang] || geaendert[r700cp::AusPaar];
    return geaendert;
}

void r700CopyPaste::UebernimmDaten(r700CPDaten& kopien)
{
    // Must come before the copying, so that the copied records already carry the target's numbers.
    // It changes the source controller itself: a second run would take the new numbers for old
    // ones.
    NummeriereElemente();
    const r700CPVektoren ziel = kopien.Vektoren();
    const r700CPVektoren quelle = r700CPVektoren::Von(*m_quelle);
    for (int k = 0; k < r700cp::BenDefBez; ++k) {
        if (k == r700cp::AusPaar)
            continue;
        quelle.MitArt(k, [&](auto* qv) {
            using Vec = std::remove_pointer_t<decltype(qv)>;
            ziel.MitArt(k, [&](auto* zv) {
                if constexpr (std::is_same_v<decltype(zv), Vec*>)
                    for (int t = 0; t < GetAnz(k); ++t) {
                        const int s = GetQuellZei(k, t);
                        auto* z = CpBei(zv, t + 1);
                        const auto* q = CpBei(qv, s + 1);
                        // A row to be kept holds on to the target's record although a source is
                        // assigned to it.
                        if (s != -1 && z && q && GetPuState(k, t) != r700cp::PuBehalten) {
                            r700cp::Uebernehmen(*z, *q);
                            kopien.Markiere(k, t + 1);
                        }
                    }
            });
        });
    }
    if (ziel.ausgaenge && quelle.ausgaenge)
        for (int t = 0; t < GetAnz(r700cp::AusPaar); ++t) {
            const int s = GetQuellZei(r700cp::AusPaar, t);
            if (s == -1 || GetPuState(r700cp::AusPaar, t) == r700cp::PuBehalten)
                continue;
            // Target and source rows are converted by different tables, as the two controllers may
            // open their pairs at different outputs.
            const int n = r700RearrangeIOs::MischNrUmrechnen(t, 0);
            r700Ausgang* z = CpBei(ziel.ausgaenge, n);
            const r700Ausgang* q = CpBei(quelle.ausgaenge, MischNrUmrechnen(s, 1));
            if (!z || !q)
                continue;
            // Only the first output's record is copied. If it is a pair, the second half is then
            // brought in line with it, and both numbers are marked as changed.
            r700cp::Uebernehmen(*z, *q);
            kopien.Markiere(r700cp::Ausgang, n);
            kopien.Markiere(r700cp::Ausgang, n + 1);
            if (r700Ausgang* zweiter = CpBei(ziel.ausgaenge, n + 1);
                zweiter && z->GetTyp().GetWert() == r700Ausgang::Ausgangspaar)
                zweiter->PruefePaarTeil(z);
        }
    const r700BenDefBezListe* qListe = m_quelle->GetBenDefBezListe();
    if (kopien.benDefBez && qListe)
        for (int t = 0; t < std::min(GetAnz(r700cp::BenDefBez), kopien.benDefBez->GetAnz()); ++t) {
            const int s = GetQuellZei(r700cp::BenDefBez, t);
            if (s != -1 && s < qListe->GetAnz() && GetPuState(r700cp::BenDefBez, t) != r700cp::PuBehalten)
                kopien.benDefBez->SetText(t, qListe->GetTextRef(s));
        }
}

void r700CopyPaste::NummeriereElemente()
{
    d2aDrawing* drawing = m_quelle->GetDrawing();
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    const std::vector<r700Ausgang>* quellAus = m_quelle->GetAusgaenge();
    // The new number of source row s of a kind: its target row's, 0 when it
    // was to be pasted and found none, else unchanged (-1).
    const auto neu = [this](int kind, int s) {
        const int t = GetZielZei(kind, s);
        return t != -1 ? t + 1 : IsEinfuegen(kind, s) ? 0 : -1;
    };
    // Gives the new first output of a source pair. If pair 3/4 is assigned to the target pair 5/6,
    // start 3 yields 5. For a pair element on the drawing, 0 also results when its outputs are not
    // set as a pair and it has no target.
    const auto paarNeu = [&](int start, bool element) {
        const int sp = MischNrUmrechnen(start, 2);
        const int tp = GetZielZei(r700cp::AusPaar, sp);
        if (tp != -1)
            return r700RearrangeIOs::MischNrUmrechnen(tp, 0);
        const bool leer = IsEinfuegen(r700cp::AusPaar, sp) ||
                          (element && CpAusgTyp(quellAus, start) != r700Ausgang::Ausgangspaar);
        return leer ? 0 : -1;
    };
    if (root && root->GetChildObjectList())
        for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList()) {
            auto* zoco = wxDynamicCast(child.Get(), Zoco);
            const int kind = r700cp::ElementArt(child.Get());
            const int n = zoco ? zoco->GetNum() : 0;
            if (kind < 0 || n < 1)
                continue;
            int nr = -1;
            if (kind == r700cp::AusPaar) {
                nr = paarNeu(n, true);
            } else if (kind == r700cp::Ausgang &&
                       (CpAusgTyp(quellAus, n) == r700Ausgang::Ausgangspaar ||
                        (CpBei(quellAus, n) && CpBei(quellAus, n)->IsPaarTeil()))) {
                // A second half takes its distance from the first along: with the pair moved from
                // 3 to 5, output 4 becomes 5 + (4 - 3) = 6. The results 0 and -1 pass through
                // unchanged.
                const int start = CpAusgTyp(quellAus, n) == r700Ausgang::Ausgangspaar ? n : n - 1;
                const int erster = paarNeu(start, false);
                nr = erster > 0 ? erster + (n - start) : erster;
            } else {
                nr = neu(kind, n - 1);
            }
            // Here 0 is written too and takes the element's number away; only -1 leaves the
            // element alone.
            if (nr >= 0 && nr != n)
                zoco->SetNum(nr);
        }
    std::vector<r700Bezeichnung*> quellen;
    m_quelle->CollectQuellen(quellen);
    for (r700Bezeichnung* bez : quellen) {
        const int idx = bez->GetBezListIdx();
        if (idx < 0)
            continue;
        // The index still refers to the source's list. Without a target row it would point at an
        // unrelated text in the target, so the reference is cleared.
        const int t = GetZielZei(r700cp::BenDefBez, idx);
        if (t != -1)
            bez->SetBezNr(t);
        else
            bez->ClearBez();
    }
    r700Modbus* qm = m_quelle->GetModbus();
    const r700Modbus* zm = m_regler->GetModbus();
    // The target's master or slave role prevails, so the source's Modbus is switched to it when
    // the two differ.
    if (qm && zm && qm->m_Settings.IsSlave() != zm->m_Settings.IsSlave())
        qm->SetMasterSlave(zm->m_Settings.m_MasterSlave.GetWert());
}
