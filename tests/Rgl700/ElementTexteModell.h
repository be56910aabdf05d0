// A controller of the current generation with a drawing, a function list
// and a device list, on whose drawing a test places elements of every kind
// (the tests and the benchmark of the element texts share it).
#pragma once

#include "FunkTestSupport.h"
#include "Rgl700/elements/ZocoSignal700.h"
#include "VexaTestModelle.h"
#include "ZocoTestSupport.h"

namespace rgltest
{

// A controller with a drawing, a function list and a device list, whose
// elements a test places on the drawing.
class TexteModell : public VexaTestRegler
{
public:
    explicit TexteModell(Q9Ausstattung a = {}) : VexaTestRegler(false, a) { SetDrawing(new d2aDrawing); }

    r700Funktionen* GetFunktionen() override { return &m_Funks; }
    const r700Funktionen* GetFunktionen() const override { return &m_Funks; }

    // An element of class T placed with number nr; a designation given
    // here replaces the one its record gave it.
    template <class T> T* Setze(int nr, const wxString& bez = wxString())
    {
        T* element = Platziere<T>(*this, nr);
        if (!bez.empty())
            element->SetBez(bez);
        return element;
    }
    r700ZocoCANEingang* CANEin(int nr, int32_t typ) { return PlatziereCAN<r700ZocoCANEingang>(*this, nr, typ); }
    r700ZocoCANAusgang* CANAus(int nr, int32_t typ) { return PlatziereCAN<r700ZocoCANAusgang>(*this, nr, typ); }
    r700ZocoSignal* Signal(const wxString& name)
    {
        auto* signal = new r700ZocoSignal;
        signal->SetRegler(this);
        signal->SetSignalName(name);
        GetDrawing()->GetRootObject()->Append(signal);
        return signal;
    }
    TestFunk* Funk()
    {
        auto* funk = new TestFunk(9);
        funk->SetRegler(this);
        GetDrawing()->GetRootObject()->Append(funk);
        m_Funks.FunkAdded(funk, true);
        return funk;
    }
    TestVexaGe* Geraet(int32_t typ)
    {
        TestVexaGe* g = Neu(typ);
        GetDrawing()->GetRootObject()->Append(g);
        return g;
    }

    r700Funktionen m_Funks{this, 128};
};

} // namespace rgltest
