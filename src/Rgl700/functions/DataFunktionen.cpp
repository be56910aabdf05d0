// The function list of a controller: registration, look-ups, reference
// rules, memory demand and the rearranging command.
#include "Rgl700/functions/Funktionen.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "common/ZOPermutation.h"

#include <wx/debug.h>

#include <algorithm>

namespace
{

// The lowest id in 0..range-1 that no block uses; range when all are.
// Ids outside the range are ignored.
int NiedrigsteFreieId(const r700Funktionen::Liste& funks, int range)
{
    // A negative range counts as 0, and the result is then 0. With range 5 and ids 0, 1 and 3 in
    // use, the flags read used, used, free, used, free and the result is 2.
    std::vector<bool> belegt(size_t(std::max(range, 0)), false);
    for (const d2aSmrtPtr<r700Funktion>& funk : funks)
        if (funk->GetId() >= 0 && funk->GetId() < range)
            belegt[size_t(funk->GetId())] = true;
    const auto frei = std::find(belegt.begin(), belegt.end(), false);
    return int(frei - belegt.begin());
}

} // namespace

r700Funktionen::r700Funktionen(ReglerQ9* regler, int anz) : FunkListeT(regler, anz)
{
    // Only room is reserved here; the list starts empty and its length is the number of blocks.
    m_Funktionen.reserve(size_t(std::max(anz, 0)));
}

r700Funktionen::~r700Funktionen() = default;

// ------------------------------------------------------------ registration

void r700Funktionen::FunkAdded(r700Funktion* funk, bool neu)
{
    wxCHECK_RET(funk, "no block");
    if (neu) {
        // UpdateNew skips blocks whose flag is true, so a new block has to start with false to get
        // its update there.
        funk->SetRefsUngeloest(false);
        const int maxId = m_Regler ? m_Regler->GetMaxFunkId() : m_AnzRgl;
        // The current blocks can occupy at most GetAnz() ids, so a range of one more holds a free
        // id even when the controller's own range is used up. With a range of 4 and ids 0 to 3
        // taken, the search covers 0 to 4 and gives 4.
        funk->SetId(NiedrigsteFreieId(m_Funktionen, std::max(maxId, GetAnz() + 1)));
        // The number is the position in the list plus one. It is set before the block is appended,
        // while GetAnz() still gives the old count.
        funk->SetNr(GetAnz() + 1);
        m_Funktionen.emplace_back(funk);
        return;
    }
    // A block that is not new keeps its id and goes back to the place its number names; GetAnz() +
    // 1 stands for the end of the list.
    const int nr = funk->GetNr();
    if (nr < 1 || nr > GetAnz() + 1) {
        wxFAIL_COND_MSG("nr >= 1 && nr <= anz + 1", "nr >= 1 && nr <= anz + 1");
        funk->SetNr(GetAnz() + 1);
    }
    const auto stelle = m_Funktionen.begin() + (funk->GetNr() - 1);
    // The block goes in before the one that held its number, and the blocks behind it move up.
    // Number 2 inserted into blocks 1, 2, 3 turns the old 2 and 3 into 3 and 4.
    for (auto it = m_Funktionen.insert(stelle, funk) + 1; it != m_Funktionen.end(); ++it)
        (*it)->SetNr((*it)->GetNr() + 1);
}

// Takes the block out and closes the gap in the numbers. The removed block's own number is left
// alone, so FunkAdded with neu false can put it back at the same place.
void r700Funktionen::FunkRemoved(r700Funktion* funk)
{
    wxCHECK_RET(funk, "no block");
    const int idx = funk->GetNr() - 1;
    // A block not at its number's place is looked up; it must never remove
    // another block.
    auto it = idx >= 0 && idx < GetAnz() && m_Funktionen[size_t(idx)].Get() == funk
                  ? m_Funktionen.begin() + idx
                  : std::find(m_Funktionen.begin(), m_Funktionen.end(), funk);
    if (it == m_Funktionen.end()) {
        wxFAIL_COND_MSG("m_Funktionen[idx] == funk", "m_Funktionen[idx] == funk");
        return;
    }
    // erase returns the block that moved into the gap, so the count down starts with the first one
    // that shifted.
    for (it = m_Funktionen.erase(it); it != m_Funktionen.end(); ++it)
        (*it)->SetNr((*it)->GetNr() - 1);
}

// Puts loaded blocks at the places their numbers name, whatever order they arrive in. With the
// numbers 1, 3, 3 the first 3 takes the third place; the second one fills the gap at the second
// place and becomes number 2.
void r700Funktionen::FunksLoaded(const std::vector<r700Funktion*>& funks)
{
    m_Funktionen.clear();
    m_Funktionen.resize(funks.size());
    std::vector<r700Funktion*> ohnePlatz;
    for (r700Funktion* funk : funks) {
        const int idx = funk ? funk->GetNr() - 1 : -1;
        // The first block to claim a place keeps it; a later one with the same number has to wait
        // for a gap.
        if (idx >= 0 && idx < GetAnz() && !m_Funktionen[size_t(idx)])
            m_Funktionen[size_t(idx)] = funk;
        else if (funk) {
            wxFAIL_COND_MSG("idx < anz && m_Funktionen[idx].Get() == 0",
                            "idx < anz && m_Funktionen[idx].Get() == 0");
            ohnePlatz.push_back(funk);
        }
    }
    // Blocks with a bad number fill the gaps and are numbered anew, so that
    // the list stays without gaps.
    auto luecke = m_Funktionen.begin();
    // The list has as many places as funks has entries, so there is a gap for each block left
    // over. The search resumes at the last filled place, because the places before it are taken.
    for (r700Funktion* funk : ohnePlatz) {
        luecke = std::find(luecke, m_Funktionen.end(), d2aSmrtPtr<r700Funktion>());
        *luecke = funk;
    }
    for (int i = 0; i < GetAnz(); ++i)
        m_Funktionen[size_t(i)]->SetNr(i + 1);
}

// ---------------------------------------------------------- reference rules

bool r700Funktionen::IsBetFunkTypMgl(int typ, const r700FunkTyp& betTyp)
{
    return BetTypErlaubt(typ, betTyp.GetWert());
}

// Holds the pairs for both public checks. Callers should ask only for types listed here: another
// one raises the assertion and is refused.
bool r700Funktionen::BetTypErlaubt(int typ, int32_t betTyp)
{
    switch (typ) {
    case 7:
    case 16:
        return betTyp == 6;
    case 13:
        return betTyp == 1;
    case 42:
        return betTyp == 43;
    default:
        wxFAIL_MSG("Assert failure in r700Funktionen::IsBetFunkTypMgl");
        return false;
    }
}

// Asked for every participant an image names: no value made for the type,
// and ids that are the blocks' positions, as they mostly are, found at once.
bool r700Funktionen::IsBetFunkTypMgl(int typ, int id) const
{
    const r700Funktion* funk = nullptr;
    // The id has to be compared although the position fits, because rearranging changes positions
    // and numbers but leaves the ids.
    if (id >= 0 && id < GetAnz() && m_Funktionen[size_t(id)]->GetId() == id) {
        funk = m_Funktionen[size_t(id)].Get();
    } else {
        const auto it = std::find_if(m_Funktionen.begin(), m_Funktionen.end(),
                                     [id](const d2aSmrtPtr<r700Funktion>& f) { return f->GetId() == id; });
        funk = it != m_Funktionen.end() ? it->Get() : nullptr;
    }
    // An unknown id is refused before the type rule is asked, so it raises no assertion there.
    return funk && BetTypErlaubt(typ, funk->GetFunkTyp());
}

bool r700Funktionen::IsBetFunkTypMgl(int geraeteTyp, bool flag, int id) const
{
    if (!HatFunkId(id))
        return false;
    return r700VexaGeraete::IsBetFunkTypMgl(geraeteTyp, flag ? 1 : 0, GetFunkById(id)->GetFunkTyp());
}

bool r700Funktionen::IsBetVexaGeTypMgl(int typ, int geraeteTyp)
{
    if (typ == 43)
        return geraeteTyp == 1;
    wxFAIL_MSG("Assert failure in r700Funktionen::IsBetVexaGeTypMgl");
    return false;
}

bool r700Funktionen::IsBetVexaGeTyp(int geraeteTyp)
{
    return geraeteTyp == 1;
}

// -------------------------------------------------------------- rearranging

void r700Funktionen::SetListe(Liste liste)
{
    // Numbers are made to match the new places. Ids stay as they are, so participants, which are
    // named by id, still point to the same blocks.
    m_Funktionen = std::move(liste);
    for (int i = 0; i < GetAnz(); ++i)
        m_Funktionen[size_t(i)]->SetNr(i + 1);
}

const d2aCommandId& d2aCommand_r700RearrangeFunks::CommandId()
{
    static const d2aCommandId id("r700RearrangeFunks");
    return id;
}

// order[i] is the old position of the block that is to stand at place i, counted from 0.
d2aCommand_r700RearrangeFunks::d2aCommand_r700RearrangeFunks(ReglerQ9* regler, const std::vector<int>& order)
    : d2aCommand(true, CommandId(), NoCommandTypeId), m_Regler(regler), m_Order(order)
{
}

r700Funktionen* d2aCommand_r700RearrangeFunks::Funktionen() const
{
    return m_Regler ? m_Regler->GetFunktionen() : nullptr;
}

bool d2aCommand_r700RearrangeFunks::Do()
{
    if (!m_Regler)
        return false;
    r700Funktionen* funks = Funktionen();
    wxCHECK_MSG(funks, false, "d2aCommand_r700RearrangeFunks: the controller has no function list");
    // A permutation names each position once, so no block can be lost or doubled and the indexes
    // below stay in range. It is checked before the list is touched.
    wxCHECK_MSG(ZOIstPermutation(m_Order, size_t(funks->GetAnz())), false, "idx < m_size");
    r700Funktionen::Liste neu;
    neu.reserve(m_Order.size());
    // With the order 2, 0, 1 the blocks A, B, C become C, A, B.
    for (int von : m_Order)
        neu.push_back(funks->GetListe()[size_t(von)]);
    funks->SetListe(std::move(neu));
    m_Regler->SetModified(true);
    return true;
}

bool d2aCommand_r700RearrangeFunks::Undo()
{
    if (!m_Regler)
        return false;
    r700Funktionen* funks = Funktionen();
    wxCHECK_MSG(funks, false, "d2aCommand_r700RearrangeFunks: the controller has no function list");
    // The order fits only a list of the same length as in Do; with another count the list is left
    // as it is.
    wxCHECK_MSG(ZOIstPermutation(m_Order, size_t(funks->GetAnz())), false, "idx < m_size");
    // The inverse of Do: the block now at place i returns to m_Order[i]. With the order 2, 0, 1
    // and C, A, B in the list, C goes to 2, A to 0 and B to 1.
    r700Funktionen::Liste alt(m_Order.size());
    for (size_t i = 0; i < m_Order.size(); ++i)
        alt[size_t(m_Order[i])] = funks->GetListe()[i];
    funks->SetListe(std::move(alt));
    m_Regler->SetModified(true);
    return true;
}
