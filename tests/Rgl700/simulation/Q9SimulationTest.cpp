/*
 * Checks what a controller's simulation reports while halted. No simulator process runs here:
 * neither test creates the tool bar that Start demands, so the state stays halted throughout.
 */
#include "../../model/ElementPinsSupport.h"
#include "ModulTestSupport.h"
#include "Q9TestModell.h"
#include "TestSupport.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>
#include <wx/dialog.h>

using pelkotest::ExpectAsserts;
using pelkotest::TestModul;
using rgltest::Q9TestModell;

TEST(Q9Simulation, EveryControllerOwnsAHaltedSimulation)
{
    Q9TestModell rgl;
    Q9Simulation& sim = rgl.GetSimulation();
    EXPECT_EQ(sim.GetRegler(), &rgl);
    EXPECT_EQ(rgl.GetQ9Simulation(), &sim);
    EXPECT_EQ(rgl.GetReglerObject(), &rgl);
    EXPECT_TRUE(sim.IsHalted());
    EXPECT_FALSE(sim.IsRunning());
    EXPECT_FALSE(sim.IsWithGui());
    // Null until a drawing is set; afterwards the controller hands out that drawing's own
    // processor.
    EXPECT_EQ(rgl.GetDrawingCommandProcessor(), nullptr);

    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing;
    rgl.SetDrawing(drawing.Get());
    EXPECT_EQ(rgl.GetDrawingCommandProcessor(), drawing->GetCanvasCommandProcessor());

    // Without the simulation tool bar nothing starts.
    {
        ExpectAsserts asserts;
        EXPECT_FALSE(sim.Start(true, 0));
        // The delay makes no difference: a start in 500 ms is refused at the call too, not left
        // pending.
        EXPECT_FALSE(sim.Start(false, 500));
        EXPECT_TRUE(asserts.Saw("!IsRunning() && m_toolbar"));
    }
    EXPECT_TRUE(sim.IsHalted());
    sim.Stop(0);
    EXPECT_TRUE(sim.IsHalted());

    wxDialog dialog(nullptr, wxID_ANY, "Modul");
    sim.SetOpenModuleDialog(&dialog);
    EXPECT_EQ(sim.GetOpenModuleDialog(), &dialog);
    // The dialog is on the stack and is destroyed before rgl, so the simulation must let go of the
    // pointer first.
    sim.SetOpenModuleDialog(nullptr);
    EXPECT_EQ(sim.GetOpenModuleDialog(), nullptr);
}

TEST(Q9Simulation, ModulesShowNoSimulatedValuesWhileHalted)
{
    elementtest::UseConnectionRules();
    Q9TestModell rgl;
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing;
    rgl.SetDrawing(drawing.Get());
    TestModul* m = TestModul::Standard();
    m->SetId(2);
    m->SetRegler(&rgl);
    drawing->GetRootObject()->Append(m);
    EXPECT_EQ(m->GetReglerQ9(), &rgl);
    // With no run, output 0 yields a null pointer, not a zero value, so callers have to test it
    // before reading.
    EXPECT_EQ(m->GetSimAusVarValue(0), nullptr);
}
