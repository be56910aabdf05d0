// The modules in a controller's drawing: the function list and the device
// list rebuilt from the drawing, the numbering of blocks read from older
// files, and the records' questions about blocks answered from the list.
#include "Rgl700/ReglerQ9.h"

#include "Rgl700/DataFunktion.h"
#include "Rgl700/DataVexaGeraete.h"
#include "Rgl700/Funktionen.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

namespace
{

// The objects of class T among the direct children of the drawing's root,
// in child order.
template <class T> std::vector<T*> KinderVon(const d2aDrawing* drawing)
{
    std::vector<T*> gefunden;
    const d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (!root || !root->GetChildObjectList())
        return gefunden;
    for (const d2aCanvasObjectPtr& kind : *root->GetChildObjectList())
        if (auto* t = dynamic_cast<T*>(kind.Get()))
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
    const std::vector<r700Funktion*> funks = GetDrawingFunks();
    const int32_t anz = int32_t(funks.size());
    std::vector<bool> vergeben(funks.size() + 1, false);
    // Every number below frei is taken.
    int32_t frei = 1;
    for (r700Funktion* funk : funks) {
        int32_t nr = funk->GetNr();
        if (nr < 1 || nr > anz || vergeben[size_t(nr)]) {
            while (vergeben[size_t(frei)])
                ++frei;
            nr = frei;
            funk->SetNr(nr);
        }
        vergeben[size_t(nr)] = true;
    }
}

void ReglerQ9::ModulsLoaded()
{
    if (r700Funktionen* funks = GetFunktionen())
        funks->FunksLoaded(GetDrawingFunks());
    if (r700VexaGeraete* geraete = GetVexaGeraete())
        geraete->VexaGsLoaded(GetDrawingVexaGes());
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
