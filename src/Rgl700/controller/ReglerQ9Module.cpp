// The modules in a controller's drawing: the function list and the device
// list kept in step with the drawing's commands and rebuilt from the
// drawing, the numbering of blocks read from older files, and the records'
// questions about blocks answered from the list.
#include "Rgl700/controller/ReglerQ9.h"

#include "Rgl700/controller/DnDZocoInfo.h"
#include "Rgl700/devices/DataVexaGeTyp.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/Funktionen.h"
#include "model/FunkNummern.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/general/d2aCachedCast.h>
#include <derav2a/general/d2aCommandProcessor.h>

// clang-format off
wxBEGIN_EVENT_TABLE(ReglerQ9, Regler)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_DONE, ReglerQ9::OnCommandDone)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_UNDONE, ReglerQ9::OnCommandUndone)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_REDONE, ReglerQ9::OnCommandRedone)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    enum class Schritt { Done, Undone, Redone };

    // The module of an add or release command, none for any other object.
    d2aCanvasObject* ModulVon(d2aCanvasObject * object)
    {
        return wxDynamicCast(object, Zoco) && wxDynamicCast(object, r700ZocoModul) ? object : nullptr;
    }

    // What one add or release command did to the drawing's modules, applied to
    // the lists: adding registers (new when done, at the stored number when
    // redone), undoing an addition unregisters, last object first; a release
    // the other way round.
    void Folge(ReglerQ9 & regler, d2aCommand * command, Schritt schritt)
    {
        const d2aCommandId* id = command ? command->GetCommandId() : nullptr;
        if (id == &d2aCommandId_AddObjects) {
            const auto* add = dynamic_cast<d2aCommand_AddObjects*>(command);
            if (!add)
                return;
            const d2aCanvasObjectList& objects = add->GetObjectList();
            if (schritt == Schritt::Undone) {
                for (auto it = objects.rbegin(); it != objects.rend(); ++it)
                    regler.ModulRemoved(it->Get());
                return;
            }
            for (const d2aCanvasObjectPtr& object : objects)
                regler.ModulAdded(object.Get(), schritt == Schritt::Done);
            return;
        }
        if (id == &d2aCommandId_AddObject) {
            const auto* add = dynamic_cast<d2aCommand_AddObject*>(command);
            if (d2aCanvasObject* modul = add ? ModulVon(add->GetObject()) : nullptr) {
                if (schritt == Schritt::Undone)
                    regler.ModulRemoved(modul);
                else
                    regler.ModulAdded(modul, schritt == Schritt::Done);
            }
            return;
        }
        if (id == &d2aCommandId_ReleaseObject) {
            const auto* release = dynamic_cast<d2aCommand_ReleaseObject*>(command);
            if (d2aCanvasObject* modul = release ? ModulVon(release->GetObject()) : nullptr) {
                if (schritt == Schritt::Undone)
                    regler.ModulAdded(modul, false);
                else
                    regler.ModulRemoved(modul);
            }
        }
    }

    // The objects of class T among the direct children of the drawing's root,
    // in child order; released ones (deleted, kept for undo) are not part of
    // the program.
    template <class T> std::vector<T*> KinderVon(const d2aDrawing* drawing)
    {
        std::vector<T*> gefunden;
        const d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
        if (!root || !root->GetChildObjectList())
            return gefunden;
        for (const d2aCanvasObjectPtr& kind : *root->GetChildObjectList())
            if (auto* t = d2aCachedCast<T>(kind.Get()); t && !t->GetRelease())
                gefunden.push_back(t);
        return gefunden;
    }

} // namespace

std::vector<r700Funktion*> ReglerQ9::GetDrawingFunks() const
{
    return KinderVon<r700Funktion>(GetDrawing());
}

std::vector<r700VexaGeraet*> ReglerQ9::GetDrawingVexaGes() const
{
    return KinderVon<r700VexaGeraet>(GetDrawing());
}

void ReglerQ9::RenumberFunks()
{
    RenumberByNr(GetDrawingFunks());
}

void ReglerQ9::ModulsLoaded()
{
    if (r700Funktionen* funks = GetFunktionen())
        funks->FunksLoaded(GetDrawingFunks());
    if (r700VexaGeraete* geraete = GetVexaGeraete())
        geraete->VexaGsLoaded(GetDrawingVexaGes());
    // Only now is every module the blocks may name in its list.
    if (r700Funktionen* funks = GetFunktionen())
        for (int i = 0; i < funks->GetAnz(); ++i)
            if (auto* funk = dynamic_cast<r700FunkMitBetModul*>(funks->GetFunk(i)))
                funk->BetModuleGeladen();
}

void ReglerQ9::ModulAdded(d2aCanvasObject* module, bool isNew)
{
    if (auto* funk = wxDynamicCast(module, r700Funktion)) {
        if (r700Funktionen* funks = GetFunktionen())
            funks->FunkAdded(funk, isNew);
    } else if (auto* geraet = wxDynamicCast(module, r700VexaGeraet)) {
        // A model without device list never offers devices; one that
        // arrives anyway is left alone.
        if (r700VexaGeraete* geraete = GetVexaGeraete())
            geraete->AddVexaGe(*geraet, isNew);
    }
}

void ReglerQ9::ModulRemoved(d2aCanvasObject* module)
{
    if (auto* funk = wxDynamicCast(module, r700Funktion)) {
        if (r700Funktionen* funks = GetFunktionen())
            funks->FunkRemoved(funk);
    } else if (auto* geraet = wxDynamicCast(module, r700VexaGeraet)) {
        if (r700VexaGeraete* geraete = GetVexaGeraete())
            geraete->RemoveVexaGe(*geraet);
    }
}

void ReglerQ9::OnCommandDone(d2aCommandProcessorEvent& event)
{
    event.Skip();
    Folge(*this, event.GetCommand(), Schritt::Done);
}

void ReglerQ9::OnCommandUndone(d2aCommandProcessorEvent& event)
{
    event.Skip();
    Folge(*this, event.GetCommand(), Schritt::Undone);
}

void ReglerQ9::OnCommandRedone(d2aCommandProcessorEvent& event)
{
    event.Skip();
    Folge(*this, event.GetCommand(), Schritt::Redone);
}

bool ReglerQ9::IsDnDCompatible(const r700DnDZocoInfo& info) const
{
    return info.IsCompatible(*this);
}

bool ReglerQ9::CanLinkVexaTyp(int deviceType) const
{
    return (GetVexaAnbindungen() & r700VexaGeAnbMaske(deviceType)) != 0;
}

// ------------------------------------------------------ what records ask

const r700Funktion* ReglerQ9::FindFunk(int id) const
{
    const r700Funktionen* funks = GetFunktionen();
    return funks && funks->HatFunkId(id) ? funks->GetFunkById(id) : nullptr;
}

bool ReglerQ9::HatFunkId(int id) const
{
    return FindFunk(id) != nullptr;
}

int ReglerQ9::GetFunkNr(int id) const
{
    const r700Funktion* funk = FindFunk(id);
    return funk ? funk->GetNr() : 0;
}

wxString ReglerQ9::GetFunkBez(int id) const
{
    const r700Funktion* funk = FindFunk(id);
    return funk ? funk->GetBez() : wxString();
}

wxArrayString ReglerQ9::GetFunkAusVarBez(int id) const
{
    wxArrayString texte;
    if (const r700Funktion* funk = FindFunk(id))
        for (int32_t n = 0, anz = funk->GetAusVarAnz(); n < anz; ++n)
            texte.Add(funk->GetAusVarBez(n));
    return texte;
}

std::vector<int> ReglerQ9::GetFunkIdsVonKlasse(const char* klasse) const
{
    std::vector<int> ids;
    const wxClassInfo* info = wxClassInfo::FindClass(klasse);
    const r700Funktionen* funks = GetFunktionen();
    for (int i = 0; info && funks && i < funks->GetAnz(); ++i)
        if (const r700Funktion* funk = funks->GetFunk(i); funk->IsKindOf(info))
            ids.push_back(funk->GetId());
    return ids;
}
