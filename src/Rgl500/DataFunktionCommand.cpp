// The undoable commands on the RGL500's blocks: the change of one block's
// data and the new order of the function list.
#include "Rgl500/DataFunktionen.h"

#include "Rgl500/RGL500.h"
#include "model/ZoAuswahlHalter.h"

#include <wx/debug.h>

namespace
{

// Clone option of a block copy that takes another block's data.
constexpr d2aCloneOptions r500FunkKopieFuerDaten = 1;

} // namespace

// The static makes the id one object for the whole run, so its address can stand for the kind of
// command; PrepareCommand compares ids by address in this way.
const d2aCommandId& d2aCommand_r500Funktion::CommandId()
{
    static const d2aCommandId id("r500Funktion");
    return id;
}

d2aCommand_r500Funktion::d2aCommand_r500Funktion(r500Funktion* funk, r500Funktion* kopie)
    : d2aCommand(true, CommandId(), NoCommandTypeId), m_Funk(funk), m_Gespeichert(kopie)
{
}

// Swaps states: the block takes the stored copy's data and the command keeps a copy of what it
// replaced, so a second run brings the former data back. The clone has to be taken before Assign
// overwrites the block.
bool d2aCommand_r500Funktion::Do()
{
    wxCHECK_MSG(m_Funk && m_Gespeichert, false, "d2aCommand_r500Funktion needs a block and its edited copy");
    r500Funktion* vorher = dynamic_cast<r500Funktion*>(m_Funk->Clone(r500FunkKopieFuerDaten));
    wxCHECK_MSG(vorher, false, "d2aCommand_r500Funktion: the block cannot be copied");
    const ZoAuswahlHalter auswahl(m_Funk.Get());
    m_Funk->Assign(*m_Gespeichert);
    m_Gespeichert = vorher;
    m_Funk->SetModified();
    return true;
}

const d2aCommandId& d2aCommand_r500RearrangeFunks::CommandId()
{
    static const d2aCommandId id("r500RearrangeFunks");
    return id;
}

d2aCommand_r500RearrangeFunks::d2aCommand_r500RearrangeFunks(RGL500* regler, const std::vector<int>& order)
    : d2aCommand(true, CommandId(), NoCommandTypeId), m_Regler(regler), m_Order(order)
{
}

// m_Order gives the old place for each new one; Undo hands the same vector to RestoreOrder, which
// applies it backwards. A refused order leaves the controller unmarked.
bool d2aCommand_r500RearrangeFunks::Do()
{
    if (!m_Regler)
        return false;
    if (!m_Regler->m_Funktionen.Rearrange(m_Order))
        return false;
    m_Regler->SetModified(true);
    return true;
}

bool d2aCommand_r500RearrangeFunks::Undo()
{
    if (!m_Regler)
        return false;
    if (!m_Regler->m_Funktionen.RestoreOrder(m_Order))
        return false;
    m_Regler->SetModified(true);
    return true;
}
