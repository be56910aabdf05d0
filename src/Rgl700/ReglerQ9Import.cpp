// The order of the import's steps, the matching of the drawing's modules
// with the file's by id and type, the removal of the drawing's modules the
// file lacks, and the take-over of the file's data at the end.
#include "ReglerQ9Import.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/devices/BetModulList.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/elements/ZocoModul.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/io/DataBlockierSchutz.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <algorithm>

namespace
{

// Variables of a module are asked for by index until one is missing; no
// module has more than this.
constexpr int32_t importMaxVars = 256;

// Runs over the whole capacity, not just the occupied slots, so no earlier id survives in a slot
// that is unused at the moment.
void ImportResetBet(r700BetModulList& liste)
{
    for (int32_t i = 0; i < liste.GetKapazitaet(); ++i)
        liste.SetId(i, -1);
}

} // namespace

bool ReglerQ9::ImportIntoExisting(Regler* imported)
{
    auto* q9 = wxDynamicCast(imported, ReglerQ9);
    // The cast gives null for a null pointer or another controller class. Importing a controller
    // into itself is refused too, since the drawing's modules are compared with and assigned from
    // the other side.
    wxCHECK_MSG(q9 && q9 != this, false, "an imported controller of the current generation");
    return r700Import(*this, *q9).ImportIntoExisting();
}

r700Import::r700Import(ReglerQ9& rgl, ReglerQ9& imported) : m_Rgl(rgl), m_Imp(imported) {}

d2aCanvasObject* r700Import::Root() const
{
    d2aDrawing* drawing = m_Rgl.GetDrawing();
    return drawing ? drawing->GetRootObject() : nullptr;
}

void r700Import::ClearBin()
{
    m_Bin.Leere(Root());
}

// A null pin is skipped silently, so a caller can pass on the result of a pin lookup untested.
void r700Import::Connect(ZocoPin* a, ZocoPin* b)
{
    if (a && b)
        m_Rgl.ConnectZocoPins(Root(), a, b, Root());
}

// The modules are brought into line first and their data is taken over afterwards, because
// Imp_AssignModuls finds partners by id in the adjusted lists. If the adjusting fails, no data is
// assigned, but the changes made to the drawing up to then remain.
bool r700Import::ImportIntoExisting()
{
    if (!Root())
        return false;
    m_Rgl.SetPlacementFlags(0);
    d2aCanvasObjectList open;
    m_Rgl.CollectOpenEinAus(open);
    // The check's deletions go to the clone's own history, which goes with
    // the clone.
    m_Rgl.ConnUpdateQuiet(true);
    m_Rgl.RemoveOpenEinAus(open);
    m_Rgl.ConnUpdateQuiet(false);
    if (!Imp_AdjustModuls())
        return false;
    Imp_AssignModuls();
    return true;
}

// Works in two rounds. Modules without a counterpart in the file are removed and the existing
// wiring is checked; then connections are made, new modules are added and buses, inputs and
// outputs are placed. Needs a drawing, which the caller has ensured through Root().
bool r700Import::Imp_AdjustModuls()
{
    d2aCanvasObject* root = Root();
    d2aWalker_SetSpecificFlagsCanvasObjects(d2aCanvasOFlags::Bin | d2aCanvasOFlags::Bin2).Start(root, false);
    m_Open.clear();
    m_Rgl.CollectOpenEinAus(m_Open);
    r700ImpMaps vorher;
    Imp_FillModulMaps(vorher);
    r700ImpModulMap& dateiFunks = vorher.dateiFunks;
    r700ImpModulMap& dateiGeraete = vorher.dateiGeraete;
    // After matching, the maps hold just the differences: the zeich maps what the drawing has
    // alone, the datei maps what the file has alone. Deleting before this step would remove
    // modules that belong to both.
    Imp_MatchModulMaps(vorher.zeichFunks, dateiFunks);
    Imp_MatchModulMaps(vorher.zeichGeraete, dateiGeraete);
    Imp_DeleteModuls(vorher.zeichFunks);
    Imp_DeleteModuls(vorher.zeichGeraete);

    // Read anew because the keys are list positions, which shift when modules are removed. The
    // file's maps are complete again here, while the reduced ones in vorher are still needed for
    // Imp_AddNewModuls.
    r700ImpMaps kept;
    Imp_FillModulMaps(kept);
    const r700ImpModulMap& keptFunks = kept.zeichFunks;
    const r700ImpModulMap& alleFunks = kept.dateiFunks;
    const r700ImpModulMap& keptGeraete = kept.zeichGeraete;
    const r700ImpModulMap& alleGeraete = kept.dateiGeraete;
    Imp_ResetBetModulIds(keptFunks);
    if (m_Rgl.GetVexaGeraete())
        Imp_ResetBetModulIds(keptGeraete);
    const r700ImpModulMap bekannt;
    m_ReRoute.clear();

    if (!Imp_AdjustModulsRun(true, false, false, keptFunks, alleFunks, bekannt) ||
        !Imp_AdjustModulsRun(true, false, false, keptGeraete, alleGeraete, bekannt))
        return false;
    Imp_VerifyBusAs(Bus::SX);
    Imp_VerifyBusAs(Bus::CANAnalog);
    Imp_VerifyBusAs(Bus::CANDigital);
    if (m_Rgl.GetModbus())
        Imp_VerifyBusAs(Bus::Modbus);
    if (m_Rgl.GetKnx())
        Imp_VerifyBusAs(Bus::Knx);
    // Has to follow the first runs and the bus checks: wires they have not confirmed by now are
    // taken away, so a check placed later would come too late for its wires.
    m_Rgl.RemoveUnconfirmedWires();
    m_Rgl.RemoveOpenEinAus(m_Open);

    // The chain stops at the first step that fails. New modules come before the buses, inputs and
    // outputs, which may need their pins, and the source connections close the chain. A controller
    // without Modbus or Knx counts as success for that bus.
    const bool ok = Imp_AdjustModulsRun(false, true, false, keptFunks, alleFunks, bekannt) &&
                    Imp_AdjustModulsRun(false, true, false, keptGeraete, alleGeraete, bekannt) &&
                    Imp_AddNewModuls(dateiFunks) && Imp_AddNewModuls(dateiGeraete) &&
                    Imp_PlaceBusAs(Bus::SX) && Imp_PlaceBusAs(Bus::CANAnalog) &&
                    Imp_PlaceBusAs(Bus::CANDigital) && (!m_Rgl.GetModbus() || Imp_PlaceBusAs(Bus::Modbus)) &&
                    (!m_Rgl.GetKnx() || Imp_PlaceBusAs(Bus::Knx)) && Imp_PlaceUsedInputs() &&
                    Imp_PlaceUsedOutputs() && Imp_AddSourceConns(kept);
    if (!ok)
        return false;

    d2aHabitat* habitat = m_Rgl.GetDrawing()->GetHabitat();
    d2aConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr;
    // Rerouting waits until the wiring is complete and covers just the collected modules. Without
    // a habitat or generator the wires stay as they are and the import still succeeds.
    if (generator && !m_ReRoute.empty()) {
        d2aCanvasObjectList liste;
        for (const d2aSmrtPtr<r700ZocoModul>& modul : m_ReRoute)
            liste.push_back(modul.Get());
        generator->RerouteWiresOfObjects(root, liste);
    }
    m_ReRoute.clear();
    return true;
}

// The key is the position in the controller's list, not the module's id. A null entry leaves a
// gap: with position 1 empty, a list of three gives the keys 0 and 2. Any art other than Funktion
// reads the devices.
void r700Import::Imp_FillModulMap(r700ImpModulMap& map, const ReglerQ9& regler, int32_t art) const
{
    map.clear();
    auto eintrag = [&map](int32_t i, const r700ZocoModul* modul) {
        if (modul)
            map[i] =
                r700ImpModulInfo{modul->GetNr(), modul->GetId(), modul->GetTyp().GetWert(), modul->GetArt()};
    };
    if (art == r700ZocoModul::Funktion) {
        if (const r700Funktionen* funks = regler.GetFunktionen())
            for (int i = 0; i < funks->GetAnz(); ++i)
                eintrag(i, funks->GetFunk(i));
    } else if (const r700VexaGeraete* geraete = regler.GetVexaGeraete()) {
        for (int i = 0; i < geraete->GetAnz(); ++i)
            eintrag(i, geraete->Get(i));
    }
}

void r700Import::Imp_FillModulMaps(r700ImpMaps& maps) const
{
    Imp_FillModulMap(maps.zeichFunks, m_Rgl, r700ZocoModul::Funktion);
    Imp_FillModulMap(maps.dateiFunks, m_Imp, r700ZocoModul::Funktion);
    maps.zeichGeraete.clear();
    maps.dateiGeraete.clear();
    // Devices are compared only if both controllers have a device list. Otherwise both maps stay
    // empty, so a side lacking the list causes neither deletions nor additions of devices.
    if (m_Rgl.GetVexaGeraete() && m_Imp.GetVexaGeraete()) {
        Imp_FillModulMap(maps.zeichGeraete, m_Rgl, r700ZocoModul::VexaGeraet);
        Imp_FillModulMap(maps.dateiGeraete, m_Imp, r700ZocoModul::VexaGeraet);
    }
}

// Strikes modules with equal id and type from both maps. Say the drawing has id 5 type 2 and id 7
// type 3, the file id 7 type 3 and id 5 type 4: id 7 drops out of both, while id 5 stays in both,
// so the old module is deleted and the file's one added as new.
void r700Import::Imp_MatchModulMaps(r700ImpModulMap& drawing, r700ImpModulMap& file)
{
    // Keys are collected first and erased afterwards, because erasing inside the loops would
    // invalidate the iterators in use. A key collected twice does no harm; the second erase finds
    // nothing.
    std::vector<int32_t> zeich, datei;
    for (const auto& [i, f] : file)
        for (const auto& [j, d] : drawing)
            if (d.id == f.id && d.typ == f.typ) {
                zeich.push_back(j);
                datei.push_back(i);
            }
    for (int32_t j : zeich)
        drawing.erase(j);
    for (int32_t i : datei)
        file.erase(i);
}

// Asks whether the id exists before fetching it. Null stands for an unknown id, a missing list or
// an art that is neither function nor device.
r700ZocoModul* r700Import::FindModul(const ReglerQ9& regler, int32_t art, int32_t id)
{
    if (art == r700ZocoModul::Funktion) {
        const r700Funktionen* funks = regler.GetFunktionen();
        return funks && funks->HatFunkId(id) ? funks->GetFunkById(id) : nullptr;
    }
    if (art == r700ZocoModul::VexaGeraet) {
        const r700VexaGeraete* geraete = regler.GetVexaGeraete();
        return geraete && geraete->HatVexaGe(id) ? geraete->GetVexaGeById(id) : nullptr;
    }
    return nullptr;
}

void r700Import::Imp_DeleteModuls(const r700ImpModulMap& map)
{
    for (const auto& [key, info] : map) {
        // Held: leaving the list drops the list's reference.
        d2aSmrtPtr<r700ZocoModul> modul(FindModul(m_Rgl, info.art, info.id));
        if (!modul)
            continue;
        if (auto* funk = wxDynamicCast(modul.Get(), r700Funktion))
            m_Rgl.GetFunktionen()->FunkRemoved(funk);
        else if (auto* geraet = wxDynamicCast(modul.Get(), r700VexaGeraet))
            m_Rgl.GetVexaGeraete()->RemoveVexaGe(*geraet);
        modul->DisConnectWith();
        modul->SetRelease(true);
    }
}

// Clears the references to participating modules in the three module classes that carry such a
// list; others are passed over. A module not found gives null, which fails each cast and is
// skipped as well.
void r700Import::Imp_ResetBetModulIds(const r700ImpModulMap& map)
{
    for (const auto& [key, info] : map) {
        r700ZocoModul* modul = FindModul(m_Rgl, info.art, info.id);
        if (auto* funk = wxDynamicCast(modul, r700FunkMitBetFunk))
            ImportResetBet(funk->GetBetFunks());
        else if (auto* funkVexa = wxDynamicCast(modul, r700FunkMitBetVexaGe))
            ImportResetBet(funkVexa->GetBetVexaGes());
        else if (auto* geraet = wxDynamicCast(modul, r700VexaGeMitBetFunk))
            ImportResetBet(geraet->GetBetFunks());
    }
}

// Each module is entered once, however many of its pins change. The list holds references, so the
// modules stay alive until it is cleared.
void r700Import::Imp_AddToReRouteList(r700ZocoModul* modul)
{
    wxCHECK_RET(modul, "r700ZocoModul");
    for (const d2aSmrtPtr<r700ZocoModul>& drin : m_ReRoute)
        if (drin.Get() == modul)
            return;
    m_ReRoute.emplace_back(modul);
}

// Shared by input and output variables. A pin already visible returns early, which spares the
// module a new layout and its wires a rerouting.
template <class V> void r700Import::ShowPin(V* var, r700ZocoModul* modul)
{
    if (!var || !modul || var->IsShowPin())
        return;
    var->SetShowPin(true);
    modul->Relayout();
    Imp_AddToReRouteList(modul);
}

void r700Import::Imp_ShowEvPin(r700EinVar* var, r700ZocoModul* modul)
{
    ShowPin(var, modul);
}

void r700Import::Imp_ShowAvPin(r700AusVar* var, r700ZocoModul* modul)
{
    ShowPin(var, modul);
}

// Copies against the direction of the import, from the drawing to the file's module. It must run
// before AssignFunk or AssignGeraet, so that the module assigned from already carries the
// drawing's choice of visible pins. The loops end at the drawing's first missing index; a variable
// the file's module lacks is skipped.
void r700Import::Imp_TakeOverPinFlags(const r700ZocoModul& drawing, r700ZocoModul& imported)
{
    for (int32_t i = 0; i < importMaxVars; ++i) {
        const r700EinVar* dv = drawing.GetEV(i);
        if (!dv)
            break;
        if (r700EinVar* fv = imported.GetEV(i))
            fv->SetShowPin(dv->IsShowPin());
    }
    for (int32_t i = 0; i < importMaxVars; ++i) {
        const r700AusVar* dv = drawing.GetAV(i);
        if (!dv)
            break;
        if (r700AusVar* fv = imported.GetAV(i))
            fv->SetShowPin(dv->IsShowPin());
    }
    imported.Relayout();
}

void r700Import::Imp_AssignModuls()
{
    m_Rgl.AssignIOData(m_Imp);
    if (const r700Funktionen* funks = m_Rgl.GetFunktionen())
        for (int i = 0; i < funks->GetAnz(); ++i) {
            r700Funktion* funk = funks->GetFunk(i);
            // Partners are found by id because the two lists may be ordered differently. The type
            // is compared too: a module with the same id but another type keeps its own data.
            auto* datei =
                wxDynamicCast(FindModul(m_Imp, r700ZocoModul::Funktion, funk->GetId()), r700Funktion);
            if (!datei || datei->GetTyp().GetWert() != funk->GetTyp().GetWert())
                continue;
            Imp_TakeOverPinFlags(*funk, *datei);
            funk->AssignFunk(*datei);
        }
    if (const r700VexaGeraete* geraete = m_Rgl.GetVexaGeraete())
        for (int i = 0; i < geraete->GetAnz(); ++i) {
            r700VexaGeraet* geraet = geraete->Get(i);
            auto* datei =
                wxDynamicCast(FindModul(m_Imp, r700ZocoModul::VexaGeraet, geraet->GetId()), r700VexaGeraet);
            if (!datei || datei->GetTyp().GetWert() != geraet->GetTyp().GetWert())
                continue;
            Imp_TakeOverPinFlags(*geraet, *datei);
            geraet->AssignGeraet(*datei);
        }
    // Runs last, over the object tree as the assignments have left it.
    d2aWalker_SetRegler(&m_Rgl).Start(Root());
}
