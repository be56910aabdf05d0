// Function blocks for the tests of the block base and the function list: a
// plain block with one parameter, a block with participating blocks, and a
// controller whose drawing and function list hold them.
#pragma once

#include "Q9TestModell.h"
#include "codec/DokuTextFile.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/simulation/Q9SimulationAccess.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <initializer_list>
#include <iterator>

namespace rgltest
{

// The pins and variables of a test block: the enable input alone.
template <class Base> class NurFreigabe : public Base
{
public:
    using Base::Base;

    void SetPins() override
    {
        this->SetPinAnz(1, 0);
        this->SetFip(0, 0, "Fg", this->m_Fg.GetLabel());
    }
    r700EinVar* GetEV(int32_t index) const override
    {
        return index == 0 ? const_cast<r700EinVar*>(&this->m_Fg) : nullptr;
    }
    r700AusVar* GetAV(int32_t) const override { return nullptr; }
};

// A block with the enable input and one 16-bit parameter "W" (0..100).
class TestFunk : public NurFreigabe<r700Funktion>
{
public:
    explicit TestFunk(int typ = 9) : NurFreigabe(typ) { SetPins(); }
    TestFunk(const TestFunk& src, d2aCloneOptions options, d2aRefMap* refs)
        : NurFreigabe(src, options, refs), m_W(src.m_W)
    {
        SetPins();
    }

    void AssignFunk(const r700Funktion& src) override
    {
        r700Funktion::AssignFunk(src);
        if (const auto* t = dynamic_cast<const TestFunk*>(&src))
            m_W = t->m_W.GetWert();
    }
    bool GetRam(int& a, int& b) const override
    {
        a += 7;
        b += 17;
        return true;
    }
    void SchreibEeprom(char*& pos) const override
    {
        char* start = pos;
        m_Fg.SchreibEeprom(pos);
        m_W.SchreibEeprom(pos);
        pos = start + FunkParEepromSize;
    }
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override
    {
        const char* start = pos;
        m_Fg.LiesEeprom(ctx, pos);
        m_W.LiesEeprom(ctx, pos);
        pos = start + FunkParEepromSize;
    }

    void ZuText(DokuTextFile& doku) const override
    {
        m_Fg.ZuText(doku);
        doku.AddValue(0, "W", m_W.GetTextZahlEh());
    }

    Wert m_W{"W", 5, Einheit::dimlos, {0, 100}, S16};

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new TestFunk(*this, options, refs);
    }
};

// A block that lists up to two participating blocks (as the solar priority
// block lists solar blocks).
class TestBetFunk : public NurFreigabe<r700FunkMitBetFunk>
{
public:
    explicit TestBetFunk(int typ = 7) : NurFreigabe(typ, "BetF", 1, 2) { SetPins(); }
    TestBetFunk(const TestBetFunk& src, d2aCloneOptions options, d2aRefMap* refs)
        : NurFreigabe(src, options, refs)
    {
        SetPins();
    }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new TestBetFunk(*this, options, refs);
    }
};

// Test blocks for the types 6 and 9 and the participating-block type 7
// while it lives. Every block type of the table is a real block's, so the
// test blocks borrow those numbers: at the end each type gets back the
// block registered before (or none), and no test leaves a real block
// shadowed for the tests after it.
class TestFunksRegistriert
{
public:
    TestFunksRegistriert()
    {
        for (size_t i = 0; i < std::size(Typen); ++i)
            m_Vorher[i] = r700Funktion::GetErzeuger(Typen[i]);
        r700Funktion::RegistriereTyp(6, [] { return static_cast<r700Funktion*>(new TestFunk(6)); });
        r700Funktion::RegistriereTyp(9, [] { return static_cast<r700Funktion*>(new TestFunk(9)); });
        r700Funktion::RegistriereTyp(7, [] { return static_cast<r700Funktion*>(new TestBetFunk(7)); });
    }
    ~TestFunksRegistriert()
    {
        for (size_t i = 0; i < std::size(Typen); ++i)
            r700Funktion::RegistriereTyp(Typen[i], m_Vorher[i]);
    }
    TestFunksRegistriert(const TestFunksRegistriert&) = delete;
    TestFunksRegistriert& operator=(const TestFunksRegistriert&) = delete;

private:
    static constexpr int Typen[] = {6, 7, 9};
    r700Funktion::Erzeuger m_Vorher[std::size(Typen)] = {};
};

// An RGL700 test model with a drawing and a function list of 128 slots; the
// id range is the model's unless a test narrows it.
class FunkTestModell : public Q9TestModell
{
public:
    FunkTestModell() { SetDrawing(new d2aDrawing); }
    // Empties the drawing's history, for tests that go on without it. A
    // fixture ends with pelkotest::LetGoFrees instead: that also shows a
    // command of the history that counts its controller.
    void ClearCommands()
    {
        if (GetDrawing())
            Processor()->ClearCommands();
    }

    r700Funktionen* GetFunktionen() override { return &m_Funks; }
    const r700Funktionen* GetFunktionen() const override { return &m_Funks; }
    int GetMaxFunkId() const override { return m_MaxFunkId; }

    // A new block placed on the drawing and registered as new.
    template <class F = TestFunk> F* Neu(int typ)
    {
        auto* funk = new F(typ);
        funk->SetRegler(this);
        GetDrawing()->GetRootObject()->Append(funk);
        m_Funks.FunkAdded(funk, true);
        return funk;
    }
    d2aCanvasCommandProcessor* Processor() const { return GetDrawing()->GetCanvasCommandProcessor(); }

    // The ids of the list in list order.
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const d2aSmrtPtr<r700Funktion>& funk : m_Funks.GetListe())
            ids.push_back(funk->GetId());
        return ids;
    }
    std::vector<int> Nrn() const
    {
        std::vector<int> nrn;
        for (const d2aSmrtPtr<r700Funktion>& funk : m_Funks.GetListe())
            nrn.push_back(funk->GetNr());
        return nrn;
    }

    int m_MaxFunkId = 128;
    r700Funktionen m_Funks{this, 128};
};

// The block test model with a list of 16 peripheral devices as well.
class FunkVexaTestModell : public FunkTestModell
{
public:
    r700VexaGeraete* GetVexaGeraete() override { return &m_Vexa; }
    const r700VexaGeraete* GetVexaGeraete() const override { return &m_Vexa; }

    r700VexaGeraete m_Vexa{*this, 16};
};

// A simulation whose state a test sets; it notes the dialogs it is told of.
class TestSimulation : public Q9SimulationAccess
{
public:
    int GetState() const override { return state; }
    bool IsWithGui() const override { return false; }
    bool Start(bool, int) override { return true; }
    void Stop(int) override {}
    void SetOpenModuleDialog(wxDialog* dialog) override { offen.push_back(dialog); }

    int state = Halted;
    std::vector<wxDialog*> offen;
};

// The test model for block dialogs: a simulation that stays halted unless a
// test runs it, and the drawing's command processor.
class DlgTestModell : public FunkTestModell
{
public:
    d2aObject* GetReglerObject() override { return this; }
    Q9SimulationAccess* GetQ9Simulation() override { return &sim; }
    d2aCommandProcessor* GetDrawingCommandProcessor() override { return Processor(); }
    TestSimulation sim;
};

} // namespace rgltest
