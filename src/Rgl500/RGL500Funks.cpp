// The RGL500's blocks on its drawing: the function and message lists kept in
// step with the drawing's adding and releasing commands.
#include "Rgl500/RGL500.h"

#include "model/FunkNummern.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/general/d2aCommandProcessor.h>

// clang-format off
wxBEGIN_EVENT_TABLE(RGL500, Regler)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_DONE, RGL500::OnCommandDone)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_UNDONE, RGL500::OnCommandUndone)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_REDONE, RGL500::OnCommandRedone)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // Done and Redone differ only in the neu flag handed to FunkAdded; Undone swaps adding and
    // removing.
    enum class r500Schritt { Done, Undone, Redone };

    // What one adding or releasing command did to the drawing's blocks, applied
    // to the lists: added blocks register (with a new id when first done, at
    // their number when redone) in number order, an undone addition
    // unregisters them last first; a release the other way round.
    void r500CommandFolge(RGL500 & regler, d2aCommand * command, r500Schritt schritt)
    {
        // Command ids are compared by address, not by content. A null command gives a null id,
        // which matches none of the branches below, so it changes nothing.
        const d2aCommandId* id = command ? command->GetCommandId() : nullptr;
        if (id == &d2aCommandId_AddObjects) {
            const auto* add = dynamic_cast<d2aCommand_AddObjects*>(command);
            if (!add)
                return;
            const std::vector<d2aSmrtPtr<r500Funktion>> funks =
                r500Funktionen::CollectFunks(&add->GetObjectList());
            if (schritt == r500Schritt::Undone) {
                // With blocks collected as A, B, C the undo unregisters C, B, A.
                for (auto it = funks.rbegin(); it != funks.rend(); ++it)
                    regler.FunkRemoved(it->Get());
                return;
            }
            for (const d2aSmrtPtr<r500Funktion>& funk : funks)
                regler.FunkAdded(funk.Get(), schritt == r500Schritt::Done);
            return;
        }
        if (id == &d2aCommandId_AddObject) {
            const auto* add = dynamic_cast<d2aCommand_AddObject*>(command);
            if (auto* funk = add ? wxDynamicCast(add->GetObject(), r500Funktion) : nullptr) {
                if (schritt == r500Schritt::Undone)
                    regler.FunkRemoved(funk);
                else
                    regler.FunkAdded(funk, schritt == r500Schritt::Done);
            }
            return;
        }
        // A released block was registered before, so undoing the release passes neu as false. A
        // first release and a redone one take the same path.
        if (id == &d2aCommandId_ReleaseObject) {
            const auto* release = dynamic_cast<d2aCommand_ReleaseObject*>(command);
            if (auto* funk = release ? wxDynamicCast(release->GetObject(), r500Funktion) : nullptr) {
                if (schritt == r500Schritt::Undone)
                    regler.FunkAdded(funk, false);
                else
                    regler.FunkRemoved(funk);
            }
        }
    }

} // namespace

// Sets the controller pointer before the list sees the block, then picks the list by the block's
// type. FunkRemoved must use the same type test, or a block would be looked for in a list it was
// never put in. The import calls this too, with neu false for blocks that bring their id along.
void RGL500::FunkAdded(r500Funktion* funk, bool neu)
{
    if (!funk)
        return;
    funk->SetRegler(this);
    if (funk->GetFunkTyp() == r500FunkTyp::Meldung)
        m_Meldungen.MeldAdded(funk, neu);
    else
        m_Funktionen.FunkAdded(funk, neu);
}

// Takes the block off its list and does nothing to the drawing here. Whoever wants the block gone
// from the drawing as well must release it separately, as the import does after this call.
void RGL500::FunkRemoved(r500Funktion* funk)
{
    if (!funk)
        return;
    if (funk->GetFunkTyp() == r500FunkTyp::Meldung)
        m_Meldungen.MeldRemoved(funk);
    else
        m_Funktionen.FunkRemoved(funk);
}

void RGL500::OnCommandDone(d2aCommandProcessorEvent& event)
{
    // Skip lets the event travel on to further handlers; without it this handler would be the last
    // one to see the command.
    event.Skip();
    r500CommandFolge(*this, event.GetCommand(), r500Schritt::Done);
}

void RGL500::OnCommandUndone(d2aCommandProcessorEvent& event)
{
    event.Skip();
    r500CommandFolge(*this, event.GetCommand(), r500Schritt::Undone);
}

void RGL500::OnCommandRedone(d2aCommandProcessorEvent& event)
{
    event.Skip();
    r500CommandFolge(*this, event.GetCommand(), r500Schritt::Redone);
}

// ------------------------------------------------------------ the lists

std::vector<r500Funktion*> RGL500::DrawingFunks() const
{
    // Looks at the direct children of the root only and returns them in the order of the child
    // list. Without a drawing or children the result is empty. The pointers are raw, so a caller
    // must not keep them beyond the life of the drawing's objects.
    std::vector<r500Funktion*> funks;
    const d2aDrawing* drawing = GetDrawing();
    const d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (root && root->HasChildren())
        for (const d2aCanvasObjectPtr& object : *root->GetChildObjectList())
            if (auto* funk = wxDynamicCast(object.Get(), r500Funktion))
                funks.push_back(funk);
    return funks;
}

void RGL500::RebuildLists()
{
    // One pass splits the drawing's blocks into two vectors, each in child order. Both lists are
    // loaded even if their vector is empty, so a list also learns that the drawing has no block
    // for it.
    std::vector<r500Funktion*> funks;
    std::vector<r500Funktion*> melds;
    for (r500Funktion* funk : DrawingFunks())
        (funk->GetFunkTyp() == r500FunkTyp::Meldung ? melds : funks).push_back(funk);
    m_Funktionen.FunksLoaded(funks);
    m_Meldungen.MeldsLoaded(melds);
}

void RGL500::RenumberFunks()
{
    // Messages are left out. A link to a message holds the message's position, while a link to a
    // block holds the block's id, so only block numbers can change without touching links.
    std::vector<r500Funktion*> funks;
    for (r500Funktion* funk : DrawingFunks())
        if (funk->GetFunkTyp() != r500FunkTyp::Meldung)
            funks.push_back(funk);
    RenumberByNr(funks);
}

int RGL500::GetAlleEinVars(std::vector<r500EinVar*>& liste)
{
    // Takes only variables that have a source, first of the blocks, then the messages, then the
    // network outputs, whose entry 0 is skipped because they count from 1. The pointers lead into
    // the blocks and into m_Ausgaenge, and hold only as long as these stay in place. Data-logging
    // entries are not part of the result.
    liste.clear();
    auto sammle = [&liste](r500Funktion* funk) {
        for (int n = 0; r500EinVar* ev = funk->GetEV(n); ++n)
            if (ev->HatQuelle())
                liste.push_back(ev);
    };
    for (const d2aSmrtPtr<r500Funktion>& funk : m_Funktionen.GetListe())
        sammle(funk.Get());
    for (int i = 0; i < m_Meldungen.GetAnz(); ++i)
        sammle(m_Meldungen.GetMeld(i));
    for (size_t n = 1; n < m_Netzwerk.m_Ausgaenge.size(); ++n)
        if (m_Netzwerk.m_Ausgaenge[n].HatQuelle())
            liste.push_back(&m_Netzwerk.m_Ausgaenge[n]);
    return int(liste.size());
}

int RGL500::GetAlleAusVars(std::vector<r500AusVar*>& liste)
{
    // Output variables count from 1, input variables from 0; GetAV giving null ends the loop.
    // Unlike the inputs above, an output variable is listed whether it is linked or not.
    liste.clear();
    auto sammle = [&liste](r500Funktion* funk) {
        for (int n = 1; r500AusVar* av = funk->GetAV(n); ++n)
            liste.push_back(av);
    };
    for (const d2aSmrtPtr<r500Funktion>& funk : m_Funktionen.GetListe())
        sammle(funk.Get());
    for (int i = 0; i < m_Meldungen.GetAnz(); ++i)
        sammle(m_Meldungen.GetMeld(i));
    return int(liste.size());
}

int RGL500::GetAlleBezeichnungen(std::vector<const r500Bezeichnung*>& liste) const
{
    // The order is fixed: inputs, outputs, blocks, messages. Slot 0 of the input and output lists
    // is skipped, as terminals count from 1.
    liste.clear();
    for (size_t nr = 1; nr < m_EingangListe.size(); ++nr)
        liste.push_back(&m_EingangListe[nr]);
    for (size_t nr = 1; nr < m_AusgangListe.size(); ++nr)
        liste.push_back(&m_AusgangListe[nr]);
    for (const d2aSmrtPtr<r500Funktion>& funk : m_Funktionen.GetListe())
        liste.push_back(funk.Get());
    for (int i = 0; i < m_Meldungen.GetAnz(); ++i)
        liste.push_back(m_Meldungen.GetMeld(i));
    return int(liste.size());
}
