// A shown canvas with a standard tool controller, a drawing of its own with
// a habitat of its own (so that no test leaves a style or an engine in the
// shared one), the action journal as it is recorded, and the history as
// the names of its top-level steps.
#pragma once

#include "CanvasGestureKit.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sttooltest
{

// Notes the tool menu instead of running the toolkit's menu loop.
class RecordingContr : public d2aStToolContr
{
public:
    using d2aStToolContr::d2aStToolContr;
    int popups = 0;

protected:
    void PopupToolMenu(wxWindow*, const wxPoint&) override { ++popups; }
};

struct ToolSetup {
    bool yUp = false;
    double unitsScale = 1;
    wxSize client = wxSize(400, 300);
};

class StToolFixture : public ::testing::Test
{
protected:
    explicit StToolFixture(const ToolSetup& setup = ToolSetup{})
        : m_savedHabitat(d2aCanvasGlobals->GetHabitat()), m_habitat(NewHabitat(setup.unitsScale)),
          m_kit(canvastest::CanvasGestureKit::Options{setup.yUp, setup.client})
    {
        m_drawing = new d2aDrawing("tools", m_habitat.Get());
        m_kit.Canvas()->SetDrawing(m_drawing.Get());
        m_kit.ResetMapping();
        m_contr = new RecordingContr(m_kit.Part());
        TheGeneralGlobal->Bind(d2aEVT_COMMAND_TEXT, &StToolFixture::OnJournal, this);
    }
    ~StToolFixture() override
    {
        TheGeneralGlobal->Unbind(d2aEVT_COMMAND_TEXT, &StToolFixture::OnJournal, this);
        m_contr->SetTopTool(nullptr);
        m_contr->StopAllTools(true);
        d2aCanvasGlobals->SetHabitat(m_savedHabitat.Get());
    }

    canvastest::CanvasGestureKit& Kit() { return m_kit; }
    RecordingContr* Contr() const { return m_contr.Get(); }
    d2aDrawing* Drawing() const { return m_drawing.Get(); }
    d2aHabitat* Habitat() const { return m_habitat.Get(); }
    d2aCanvasObject* Root() const { return m_drawing->GetRootObject(); }
    d2aCanvasCommandProcessor* Processor() const { return m_drawing->GetCanvasCommandProcessor(); }

    // Pushes the tool and keeps it for the test.
    template <class Tool> Tool* Push(Tool* tool)
    {
        m_tools.emplace_back(tool);
        EXPECT_TRUE(m_contr->PushTool(tool));
        return tool;
    }

    // The names of the top-level steps of the history, oldest first.
    std::vector<wxString> History() const
    {
        std::vector<wxString> names;
        for (const d2aSmrtPtr<d2aCommand>& command : Processor()->GetRootGroup()->GetCommands())
            names.push_back(command->IsCommandGroup() ? command->IsCommandGroup()->GetGroupName()
                                                      : command->GetName());
        return names;
    }
    bool GroupOpen() const { return Processor()->GetCurrentGroup() != Processor()->GetRootGroup(); }
    // Children of the root that are no tool objects and not released.
    std::vector<d2aCanvasObject*> Shapes() const
    {
        std::vector<d2aCanvasObject*> shapes;
        if (Root()->HasChildren())
            for (const d2aCanvasObjectPtr& child : *Root()->GetChildObjectList())
                if (child && !child->GetRelease() && !child->GetToolOwned())
                    shapes.push_back(child.Get());
        return shapes;
    }
    template <class Shape> Shape* OnlyShape() const
    {
        const std::vector<d2aCanvasObject*> shapes = Shapes();
        EXPECT_EQ(shapes.size(), 1u);
        return shapes.size() == 1 ? wxDynamicCast(shapes.front(), Shape) : nullptr;
    }
    std::size_t Cursors() const { return m_kit.Part()->GetCursorCount(); }
    // The tool's guides and other decorations among the root's children.
    std::size_t Decorations() const
    {
        std::size_t count = 0;
        for (const d2aCanvasObjectPtr& child : *Root()->GetChildObjectList())
            if (child && !child->GetRelease() &&
                d2aCanvasObject::PropIdToolDecoration->GetPropertyValue(child.Get()))
                ++count;
        return count;
    }

    std::vector<wxString> m_journal;

private:
    static d2aHabitat* NewHabitat(double unitsScale)
    {
        auto* habitat = new d2aHabitat;
        habitat->SetUnitsScale(unitsScale);
        return habitat;
    }
    void OnJournal(d2aCommandProcessorEvent& event)
    {
        m_journal.push_back(event.GetCommandText());
        event.Skip();
    }

    d2aSmrtPtr<d2aHabitat> m_savedHabitat;
    d2aSmrtPtr<d2aHabitat> m_habitat;
    canvastest::CanvasGestureKit m_kit;
    d2aSmrtPtr<d2aDrawing> m_drawing;
    d2aSmrtPtr<RecordingContr> m_contr;
    std::vector<d2aSmrtPtr<d2aBaseTool>> m_tools;
};

} // namespace sttooltest
