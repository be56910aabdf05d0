// The drawn RGL500 that the import and seed programs share: a logic block
// on input element 1 switching output element 1, a message feeding it and
// a network output on the logic block.
#pragma once

#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/FunkLogik.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/RGL500.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawing.h"
#include "model/ZoHabitat.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

namespace pelkofuzz
{
namespace zeichnung500
{

// Makes a T with the number nr, hangs it under the drawing's root and returns a borrowed pointer:
// the root's child list holds the object. The controller must already have its drawing. Elements
// share y 12000, so callers vary x alone.
template <class T> T* Element(RGL500& rgl, int nr, double x)
{
    auto* element = new T(true);
    element->SetRegler(&rgl);
    element->SetNum(nr);
    element->SetPosXY(x, 12000);
    rgl.GetDrawing()->GetRootObject()->Append(element);
    element->Update(d2aCanvasObject::UpdateAll);
    return element;
}

// Blocks sit in a row at y 2000 and get no number here; instead the controller is told of each
// through FunkAdded, once it hangs in the drawing and before its update.
template <class T> T* Block(RGL500& rgl, double x)
{
    auto* funk = new T(true);
    funk->SetRegler(&rgl);
    funk->SetPosXY(x, 2000);
    rgl.GetDrawing()->GetRootObject()->Append(funk);
    rgl.FunkAdded(funk, true);
    funk->Update(d2aCanvasObject::UpdateAll);
    return funk;
}

// Returns the first direct child that is a P with this index, else null. P is part of the key:
// index 1 names both an input and an output pin of the logic block.
template <class P> ZocoPin* PinBei(const d2aCanvasObject& objekt, int var)
{
    for (const d2aCanvasObjectPtr& kind : *objekt.GetChildObjectList())
        if (auto* pin = wxDynamicCast(kind.Get(), P); pin && pin->GetVarIndex() == var)
            return pin;
    return nullptr;
}

inline void Verbinde(RGL500& rgl, ZocoPin* a, ZocoPin* b)
{
    d2aCanvasObject* root = rgl.GetDrawing()->GetRootObject();
    // A pin that was not found drops its wire silently, and the drawing is still built.
    if (a && b)
        rgl.ConnectZocoPins(root, a, b, root);
}

} // namespace zeichnung500

inline d2aSmrtPtr<RGL500> Rgl500Zeichnung()
{
    using namespace zeichnung500;
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "RGL500", true);
    auto* drawing = new ZoDrawing(wxString(), ZoGetHabitatRgl());
    drawing->SetUnitsScale(0.01);
    drawing->SetDrawingId(rgl->GetDrawingId());
    drawing->CreateCommandProcessor();
    // Must come before the first Block or Element call, as both reach the root object through the
    // controller's drawing.
    rgl->SetDrawing(drawing);
    // List index 1 matches the number given to the input and switching output elements below.
    rgl->m_EingangListe[1].SetTyp(r500EinTyp::Digital);
    rgl->m_AusgangListe[1].m_DigTyp.SetWert(r500AusDigTyp::Schalt);
    auto* logik = Block<r500FunkLogik>(*rgl, 6000);
    auto* meld = Block<r500FunkMeldung>(*rgl, 14000);
    Verbinde(*rgl, Element<r500ZocoEingang>(*rgl, 1, 1000)->GetPin(0), PinBei<FunkInPin>(*logik, 1));
    Verbinde(*rgl, PinBei<FunkOutPin>(*logik, 1), Element<r500ZocoAusSchalt>(*rgl, 1, 12000)->GetPin(0));
    Verbinde(*rgl, PinBei<FunkOutPin>(*logik, 2), Element<r500ZocoNWAusgang>(*rgl, 3, 12000)->GetPin(0));
    Verbinde(*rgl, PinBei<FunkOutPin>(*meld, 1), PinBei<FunkInPin>(*logik, 2));
    // Runs once, after the last wire, so that the pass sees the whole net.
    rgl->ConnUpdateQuiet(false);
    return rgl;
}

} // namespace pelkofuzz
