// Projects of RGL700s built as the program builds them, shared by the project
// file tests and the project file benchmarks.
#pragma once

#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/Funktionen.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "model/d2aIOHandlerPelko.h"
#include "project/ZoNewDocumentDialog.h"
#include "project/ZoNotebookConnector.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <sstream>
#include <string>
#include <vector>

namespace projecttest
{

// A new project whose device chooser answered RGL700, as File > New makes it.
inline d2aSmrtPtr<ZoDocument> NewRgl700Project()
{
    r700RegistriereFunktionen();
    ZoDocument::SetDeviceChooser([](wxWindow*, int, d2aSmrtPtr<Regler>& device) {
        device = ZoNewDocumentDialog::BuildDevice(1);
        return true;
    });
    d2aSmrtPtr<ZoDocument> document = new ZoDocument;
    d2aDocumentEvent created(d2aEVT_DOC_NEW, wxFileName(), 0, document->GetId());
    created.SetEventObject(document.Get());
    document->ProcessEvent(created);
    ZoDocument::SetDeviceChooser(nullptr);
    return document;
}

// A block of the kind at place n of a grid 16 blocks wide, numbered in the
// controller's list as placing a block does.
inline r700Funktion* PlaceBlock(ReglerQ9& regler, int typ, int n)
{
    r700Funktion* block = r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", typ));
    block->SetPosXY(2000 * (n % 16), 3000 * (n / 16));
    block->SetRegler(&regler);
    regler.GetDrawing()->GetRootObject()->Append(block);
    regler.GetFunktionen()->FunkAdded(block, true);
    return block;
}

// A new project of that many RGL700s side by side, each holding that many
// comparison blocks.
inline d2aSmrtPtr<ZoDocument> ProjectOfControllers(int controllers, int blocks)
{
    d2aSmrtPtr<ZoDocument> document = NewRgl700Project();
    d2aCanvasObject* outside = ZoGetOutsideWorldDrawing(document.Get())->GetRootObject();
    for (int r = 1; r < controllers; ++r) {
        d2aSmrtPtr<Regler> regler = ZoNewDocumentDialog::BuildDevice(1);
        regler->SetPosXY(3000 * r, 0);
        outside->Append(regler.Get());
    }
    for (const d2aCanvasObjectPtr& child : *outside->GetChildObjectList())
        if (auto* regler = wxDynamicCast(child.Get(), ReglerQ9))
            for (int b = 0; b < blocks; ++b)
                PlaceBlock(*regler, r700FunkVergleich::Typ, b);
    return document;
}

// The RGL700s of the project's outside world, in their order.
inline std::vector<ReglerQ9*> ControllersOf(ZoDocument& document)
{
    std::vector<ReglerQ9*> controllers;
    for (const d2aCanvasObjectPtr& child :
         *ZoGetOutsideWorldDrawing(&document)->GetRootObject()->GetChildObjectList())
        if (auto* regler = wxDynamicCast(child.Get(), ReglerQ9))
            controllers.push_back(regler);
    return controllers;
}

// A document opened from the bytes of a project file as the program opens
// one; a file the reader does not take leaves the document's last error set.
inline d2aSmrtPtr<ZoDocument> OpenedProject(const std::string& bytes, const wxString& name)
{
    d2aSmrtPtr<ZoDocument> document = new ZoDocument;
    document->SetFilename(wxFileName(name));
    std::istringstream in(bytes);
    d2aIOHandlerPelkoIn reader;
    if (reader.CanLoad(in, document.Get()))
        document->LoadFromStream(in, &reader);
    else
        document->SetLastError(d2aError_CouldNotLoad);
    return document;
}

} // namespace projecttest
