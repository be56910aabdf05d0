// An RGL500 whose programming drawing the connection-check tests draw:
// blocks and elements placed apart on its root, their pins joined by real
// wires, and a test block with one output variable of each type and a
// mandatory input.
#pragma once

#include "../model/ConnCheckSupport.h"
#include "Rgl500/DataAusVar.h"
#include "Rgl500/DataFunktion.h"
#include "Rgl500/RGL500.h"
#include "Rgl500/RGL500Conn.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawing.h"
#include "model/ZoHabitat.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

#include <type_traits>

// Inputs: 1 "Wahl" (optional), 2 "Pflicht" (mandatory); outputs 1 to 5 of
// the types 1 to 5. Its memory figures are set by the test.
class r500ConnTestFunk : public r500Funktion
{
public:
    explicit r500ConnTestFunk(bool mitPins = false) : r500ConnTestFunk(1, mitPins) {}
    r500ConnTestFunk(uint8_t typ, bool mitPins)
        : r500Funktion(typ, 5, mitPins),
          m_Wahl(this, 1, "W", "Wahl", r500EinVarTyp::Digital, false, r500BenTyp::AusEin, r500WertAusEin()),
          m_Pflicht(this, 2, "P", "Pflicht", r500EinVarTyp::Analog, true, r500BenTyp::Unbenutzt,
                    r500EinVar::Egal()),
          m_AV{r500AusVar(this, 1, r500AusVarTyp::Schalt15, "S15", "Schalt15"),
               r500AusVar(this, 2, r500AusVarTyp::Schalt16, "S16", "Schalt16"),
               r500AusVar(this, 3, r500AusVarTyp::Drehzahl, "Dz", "Drehzahl"),
               r500AusVar(this, 4, r500AusVarTyp::Mischer, "Mi", "Mischer"),
               r500AusVar(this, 5, r500AusVarTyp::KeinAusgang, "Sw", "Sollwert")}
    {
        if (mitPins)
            r500ConnTestFunk::SetPins();
    }

    r500EinVar* GetEV(int n) override
    {
        return n == 0 ? &m_Fg : n == 1 ? &m_Wahl : n == 2 ? &m_Pflicht : nullptr;
    }
    r500AusVar* GetAV(int n) override { return n >= 1 && n <= 5 ? &m_AV[size_t(n - 1)] : nullptr; }
    bool GetRam(int& a, int& b) const override
    {
        a += m_RamA;
        b += m_RamB;
        return true;
    }
    void SetPins() override
    {
        AddFunkInPin(0, 0, "Fg", "Fg", 0, FunctionPinIn);
        AddFunkInPin(1, 1, "W", "W", 0, FunctionPinIn);
        AddFunkInPin(2, 2, "P", "P", 0, FunctionPinIn);
        for (int n = 1; n <= 5; ++n)
            AddFunkOutPin(n, n - 1, 0, m_AV[size_t(n - 1)].GetXmlName(), m_AV[size_t(n - 1)].GetName(),
                          FunctionPinOut);
    }

    r500EinVar m_Wahl;
    r500EinVar m_Pflicht;
    r500AusVar m_AV[5];
    int m_RamA = 0;
    int m_RamB = 0;
};

namespace r500test
{

class ConnZeichnung
{
public:
    ConnZeichnung() : m_Rgl(new RGL500(0, 0, "R", true))
    {
        ZoInitConnectionRules();
        // A programming drawing with the page grid the placing of elements
        // works on, as the program's project drawings have.
        auto* drawing = new ZoDrawing(wxString(), ZoGetHabitatRgl());
        drawing->SetUnitsScale(0.01);
        drawing->SetDrawingId(m_Rgl->GetDrawingId());
        drawing->CreateCommandProcessor();
        m_Rgl->SetDrawing(drawing);
    }
    ~ConnZeichnung() { m_Rgl->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands(); }
    ConnZeichnung(const ConnZeichnung&) = delete;
    ConnZeichnung& operator=(const ConnZeichnung&) = delete;

    RGL500& Rgl() { return *m_Rgl; }
    d2aCanvasObject* Root() { return m_Rgl->GetDrawing()->GetRootObject(); }

    // A block of class F on the drawing, in the controller's lists.
    template <class F = r500ConnTestFunk> F* Block()
    {
        auto* funk = new F(true);
        // Test blocks are told apart by the index of their designation.
        if constexpr (std::is_same_v<F, r500ConnTestFunk>)
            funk->r500Bezeichnung::SetBez(0, 0, uint8_t(++m_Bloecke));
        funk->SetRegler(m_Rgl.Get());
        funk->SetPosXY(NaechsterX(), 0);
        Root()->Append(funk);
        m_Rgl->FunkAdded(funk, true);
        funk->Update(d2aCanvasObject::UpdateAll);
        return funk;
    }
    // An input/output element of class T with number nr.
    template <class T> T* Element(int nr)
    {
        auto* element = new T(true);
        element->SetRegler(m_Rgl.Get());
        element->SetNum(nr);
        element->SetPosXY(NaechsterX(), 20000);
        Root()->Append(element);
        element->SetModified();
        element->Update(d2aCanvasObject::UpdateAll);
        return element;
    }

    // The pin of a block's input (in) or output variable with the index.
    static ZocoPin* EV(const d2aCanvasObject& funk, int index) { return FunkPinBei<FunkInPin>(funk, index); }
    static ZocoPin* AV(const d2aCanvasObject& funk, int index) { return FunkPinBei<FunkOutPin>(funk, index); }
    // The element's first pin of a class (any class without).
    static ZocoPin* Pin(const d2aCanvasObject& element, d2aPinClass* klasse = nullptr)
    {
        return conntest::ErsterPin(element, klasse);
    }

    void Draht(ZocoPin* a, ZocoPin* b) { m_Rgl->ConnectZocoPins(Root(), a, b, Root()); }
    int Draehte() { return conntest::DrahtAnzahl(*Root()); }

    // The whole check, or the check for one element.
    ConnErgebnis Pruefe(Zoco* focus = nullptr, bool cleanUp = false)
    {
        m_Report = "vorher";
        int a = 0, b = 0;
        return m_Rgl->ConnUpdate(focus, m_Report, a, b, cleanUp);
    }
    const wxString& Report() const { return m_Report; }

private:
    template <class P> static ZocoPin* FunkPinBei(const d2aCanvasObject& funk, int index)
    {
        for (const d2aCanvasObjectPtr& kind : *funk.GetChildObjectList()) {
            auto* pin = wxDynamicCast(kind.Get(), P);
            if (pin && pin->GetVarIndex() == index)
                return pin;
        }
        ADD_FAILURE() << "no pin " << index;
        return nullptr;
    }
    double NaechsterX() { return m_X += 6000; }

    d2aSmrtPtr<RGL500> m_Rgl;
    wxString m_Report;
    double m_X = 0;
    int m_Bloecke = 0;
};

// The report lines naming a pin.
inline wxString Quelle(const ZocoPin* pin)
{
    return RGL500Conn::FormatPinLine("Quelle", pin);
}
inline wxString Ziel(const ZocoPin* pin)
{
    return RGL500Conn::FormatPinLine("Ziel", pin);
}

} // namespace r500test
