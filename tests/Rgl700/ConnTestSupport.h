// A real RGL700 whose programming drawing the connection-check tests draw:
// blocks and elements placed apart on its root, their pins joined by real
// wires, and the check run through the controller with the check of the
// current generation installed.
#pragma once

#include "../model/ConnCheckSupport.h"
#include "Rgl700/RGLReglerQ9Conn.h"
#include "Rgl700/controller/ConnUpdateSeam.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/functions/Funktionen.h"
#include "ZocoTestSupport.h"
#include "codec/RGLDatDatei.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

namespace rgltest
{

class ConnZeichnung
{
public:
    ConnZeichnung() : m_Rgl(static_cast<RGL700*>(RGL700().CreateNewObject())) { ZoInitConnectionRules(); }
    ~ConnZeichnung()
    {
        if (m_Rgl && m_Rgl->GetDrawing())
            m_Rgl->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
    }
    ConnZeichnung(const ConnZeichnung&) = delete;
    ConnZeichnung& operator=(const ConnZeichnung&) = delete;

    RGL700& Rgl() { return *m_Rgl; }
    d2aCanvasObject* Root() { return m_Rgl->GetDrawing()->GetRootObject(); }

    // A block of class F on the drawing, registered in the function list.
    template <class F> F* Block()
    {
        auto* funk = new F(true);
        funk->SetRegler(m_Rgl.Get());
        funk->SetPosXY(NaechsterX(), 0);
        Root()->Append(funk);
        m_Rgl->GetFunktionen()->FunkAdded(funk, true);
        funk->Update(d2aCanvasObject::UpdateAll);
        return funk;
    }
    // An input/output element of class T with number nr.
    template <class T> T* Element(int nr) { return Platziere<T>(*m_Rgl, nr, NaechsterX(), 20000); }
    template <class T> T* CAN(int nr, int32_t typ)
    {
        return PlatziereCAN<T>(*m_Rgl, nr, typ, NaechsterX(), 20000);
    }

    // The pin of a block's input or output variable.
    static ZocoPin* Pin(const r700ZocoModul& modul, const r700EinVar& ev)
    {
        for (const FPinData& d : modul.GetFipDatas())
            if (d.m_EinVar == &ev)
                return d.m_Pin;
        ADD_FAILURE() << "no pin";
        return nullptr;
    }
    static ZocoPin* Pin(const r700ZocoModul& modul, const r700AusVar* av)
    {
        for (const FPinData& d : modul.GetFopDatas())
            if (d.m_AusVar == av)
                return d.m_Pin;
        ADD_FAILURE() << "no pin";
        return nullptr;
    }
    // The element's pin of a class (an output's input pin or state pin).
    static ZocoPin* Pin(const d2aCanvasObject& element, d2aPinClass* klasse = nullptr)
    {
        return conntest::ErsterPin(element, klasse);
    }

    // A wire between two pins.
    void Draht(ZocoPin* a, ZocoPin* b) { m_Rgl->ConnectZocoPins(Root(), a, b, Root()); }
    int Draehte() const { return conntest::DrahtAnzahl(*m_Rgl->GetDrawing()->GetRootObject()); }

    // The whole check, or the check for one element.
    ConnErgebnis Pruefe(Zoco* focus = nullptr, bool loeschen = false)
    {
        m_Report = "vorher";
        int a = -1, b = -1;
        return m_Rgl->ConnUpdate(focus, m_Report, a, b, loeschen);
    }
    const wxString& Report() const { return m_Report; }

private:
    double NaechsterX() { return m_X += 4000; }

    // The check of this generation, whatever the test binary's start-up
    // installed.
    r700ConnCheckScope m_Check{&RGLReglerQ9Conn::ConnUpdate};
    d2aSmrtPtr<RGL700> m_Rgl;
    wxString m_Report;
    double m_X = 0;
};

// The controller's image past its header, for comparing whole states.
inline std::vector<uint8_t> Bild(RGL700& rgl)
{
    DatEeprom bild;
    bild.Alloc(DatHeader::GetEepromSize(RGL700::DevId), 0);
    EXPECT_TRUE(rgl.FillEeprom(bild));
    const auto* p = reinterpret_cast<const uint8_t*>(bild.GetData());
    return std::vector<uint8_t>(p + 32, p + DatHeader::GetEepromSize(RGL700::DevId));
}

// The report line naming a pin.
inline wxString Quelle(const ZocoPin* pin)
{
    return RGLReglerQ9Conn::GetPinLine("Quelle", pin);
}
inline wxString Ziel(const ZocoPin* pin)
{
    return RGLReglerQ9Conn::GetPinLine("Ziel", pin);
}

} // namespace rgltest
