// Elements of a test controller's programming drawing: a current-generation
// test model with its drawing, and input, output, fixed-value, system-value
// and bus channel elements placed on it with their pins, numbers and texts,
// as the library panel and the paste code place them.
//
//   rgltest::Q9TestModell rgl({.drawing = true});
//   auto* e = rgltest::Platziere<r700ZocoEingang>(rgl, 3);
//   auto* can = rgltest::PlatziereCAN<r700ZocoCANEingang>(rgl, 5, r700NWEinAus::Analog);
#pragma once

#include "Q9TestModell.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/elements/ZocoModbus.h"
#include "Rgl700/elements/ZocoSystemwert.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawing.h"
#include "model/ZoHabitat.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

namespace rgltest
{

// The user-defined designation nr with that text, given to the record.
inline void Benenne(ReglerQ9& rgl, r700Bezeichnung& record, int nr, const wxString& text)
{
    rgl.GetBenDefBezListe()->SetText(nr, text);
    record.SetBez(int(record.GetBezGruppen().size()) - 1, nr, 0);
}

// The element of class T with its pins, number nr, at (x, y) on the root of
// the controller's drawing (made when the controller has none), its texts
// updated from the controller. The drawing holds it.
template <class T> T* Platziere(ReglerQ9& regler, int nr, double x = 0, double y = 0)
{
    ZoInitConnectionRules();
    auto* element = new T(true);
    element->SetRegler(&regler);
    element->SetNum(nr);
    element->SetPosXY(x, y);
    regler.GetDrawing()->GetRootObject()->Append(element);
    element->SetModified();
    element->Update(d2aCanvasObject::UpdateAll);
    return element;
}

// A CAN element of signal kind typ (r700NWEinAus::Digital or Analog).
template <class T> T* PlatziereCAN(ReglerQ9& regler, int nr, int32_t typ, double x = 0, double y = 0)
{
    T* element = Platziere<T>(regler, 0, x, y);
    element->SetNWTyp(typ);
    element->SetNum(nr);
    element->SetModified();
    element->Update(d2aCanvasObject::UpdateAll);
    return element;
}

// A system-value element of group and value.
inline r700ZocoSystemwert* PlatziereSystemwert(ReglerQ9& regler, int gruppe, int wert, double x = 0,
                                               double y = 0)
{
    r700ZocoSystemwert* element = Platziere<r700ZocoSystemwert>(regler, 0, x, y);
    element->SetSystemwert(gruppe, wert);
    element->Update(d2aCanvasObject::UpdateAll);
    return element;
}

// The first pin of the element of that class; none without.
inline ZocoPin* PinDerKlasse(const d2aCanvasObject& element, const d2aPinClass* klasse)
{
    if (element.GetChildObjectList())
        for (const d2aCanvasObjectPtr& kind : *element.GetChildObjectList())
            if (auto* pin = wxDynamicCast(kind.Get(), ZocoPin); pin && pin->GetPinClass() == klasse)
                return pin;
    return nullptr;
}

// The controller draws on a page grid, as its drawings in the program do:
// a new empty programming drawing with one world unit a hundredth of a
// millimetre, where the program places the elements it adds itself.
inline void Seitenraster(ReglerQ9& regler)
{
    auto* zd = new ZoDrawing(wxString(), ZoGetHabitatRgl());
    zd->SetDrawingId(regler.GetDrawingId());
    zd->SetUnitsScale(0.01);
    zd->CreateCommandProcessor();
    regler.SetDrawing(zd);
}

} // namespace rgltest
