// A full RGL700 for the connection check: 128 comparison blocks wired to
// every input, output, fixed value and CAN and SX-Bus channel (400 wires),
// and 16 devices shaped like the extension module, every channel in use.
// The check's benchmark measures it as it stands; the report tests add the
// faults of every kind to it.
#pragma once

#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/functions/Funktionen.h"
#include "VexaTestModelle.h"
#include "ZocoTestSupport.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <vector>

namespace rgltest
{

struct VollesRgl700 {
    d2aSmrtPtr<RGL700> rgl{static_cast<RGL700*>(RGL700().CreateNewObject())};
    std::vector<r700FunkVergleich*> funks;

    VollesRgl700()
    {
        ZoInitConnectionRules();
        d2aCanvasObject* root = rgl->GetDrawing()->GetRootObject();
        for (int i = 0; i < 128; ++i) {
            auto* f = new r700FunkVergleich(true);
            f->SetRegler(rgl.Get());
            f->SetPosXY(3000.0 * (i % 16), 4000.0 * (i / 16));
            root->Append(f);
            rgl->GetFunktionen()->FunkAdded(f, true);
            f->Update(d2aCanvasObject::UpdateAll);
            funks.push_back(f);
        }
        for (int d = 0; d < 16; ++d) {
            auto* g = new TestKx310;
            g->SetRegler(rgl.Get());
            g->SetPosXY(3000.0 * d, 40000);
            root->Append(g);
            g->SetAnbindungSuitableFor(*rgl);
            rgl->GetVexaGeraete()->AddVexaGe(*g, true);
        }
        // Every channel in use, so that the report holds only real findings.
        for (int n = 1; n <= 16; ++n) {
            (*rgl->GetEingaenge())[size_t(n)].SetTyp(2);
            (*rgl->GetAusgaenge())[size_t(n)].SetTyp(1);
        }
        for (int n = 1; n <= 64; ++n) {
            (*rgl->GetFixwerte())[size_t(n)].m_Typ = 2;
            for (auto* kanaele : {&rgl->GetCANBus()->m_CanAnaEs, &rgl->GetCANBus()->m_CanDigEs}) {
                (*kanaele)[size_t(n)].m_Knoten = 1;
                (*kanaele)[size_t(n)].m_Ausgang = n;
            }
        }
        for (int n = 1; n <= 16; ++n)
            rgl->GetSXBus()->m_Ausgaenge[size_t(n)].m_Adr = n;
        for (int n = 1; n <= 32; ++n) {
            r700SXEingang& sx = rgl->GetSXBus()->m_Eingaenge[size_t(n)];
            sx.SetNWTyp(r700NWEinAus::Analog);
            sx.m_Adr = n;
        }
        // Sources into the blocks' inputs A and B, in turn.
        std::vector<ZocoPin*> quellen;
        for (int n = 1; n <= 16; ++n)
            quellen.push_back(PinDerKlasse(*Platz(Platziere<r700ZocoEingang>(*rgl, n)), SensorPinOut));
        for (int n = 1; n <= 64; ++n)
            quellen.push_back(PinDerKlasse(*Platz(Platziere<r700ZocoFixwert>(*rgl, n)), SensorPinOut));
        for (int typ : {r700NWEinAus::Analog, r700NWEinAus::Digital})
            for (int n = 1; n <= 64; ++n)
                quellen.push_back(
                    PinDerKlasse(*Platz(PlatziereCAN<r700ZocoCANEingang>(*rgl, n, typ)), NetworkPinOut));
        for (int n = 1; n <= 32; ++n)
            quellen.push_back(PinDerKlasse(*Platz(Platziere<r700ZocoSXEingang>(*rgl, n)), NetworkPinOut));
        // Targets fed by the blocks' outputs, in turn.
        std::vector<ZocoPin*> ziele;
        for (int n = 1; n <= 16; ++n)
            ziele.push_back(PinDerKlasse(*Platz(Platziere<r700ZocoAusgang>(*rgl, n)), OutputPinIn));
        for (int typ : {r700NWEinAus::Analog, r700NWEinAus::Digital})
            for (int n = 1; n <= 64; ++n)
                ziele.push_back(
                    PinDerKlasse(*Platz(PlatziereCAN<r700ZocoCANAusgang>(*rgl, n, typ)), NetworkPinIn));
        for (int n = 1; n <= 16; ++n)
            ziele.push_back(PinDerKlasse(*Platz(Platziere<r700ZocoSXAusgang>(*rgl, n)), NetworkPinIn));

        // Inputs A of every block first (it is mandatory), then inputs B.
        for (size_t q = 0; q < quellen.size(); ++q) {
            r700FunkVergleich* f = funks[q % funks.size()];
            rgl->ConnectZocoPins(root, quellen[q], Zeile(f->GetFipDatas(), 1 + q / funks.size()), root);
        }
        for (size_t z = 0; z < ziele.size(); ++z) {
            r700FunkVergleich* f = funks[(z / 3) % funks.size()];
            rgl->ConnectZocoPins(root, Zeile(f->GetFopDatas(), z % 3), ziele[z], root);
        }
        rgl->GetDrawing()->UpdatePendingObjects();
    }
    ~VollesRgl700() { rgl->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands(); }
    VollesRgl700(const VollesRgl700&) = delete;
    VollesRgl700& operator=(const VollesRgl700&) = delete;

    d2aCanvasObject* Root() const { return rgl->GetDrawing()->GetRootObject(); }

    // The next place in the row of elements above the blocks.
    template <class T> T* Platz(T* element)
    {
        element->SetPosXY(m_X, -3000);
        m_X += 1500;
        return element;
    }

    // The pin of a block variable's row.
    static ZocoPin* Zeile(const std::vector<FPinData>& rows, size_t rank)
    {
        return rank < rows.size() ? rows[rank].m_Pin : nullptr;
    }

private:
    double m_X = 0;
};

} // namespace rgltest
