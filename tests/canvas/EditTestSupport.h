// A drawing shown in a view with a tool controller and a tool, as the edit
// tools have them: edit copies are made through the tool and added to the
// drawing's root.
#pragma once

#include "CommandTestSupport.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aToolContr.h>

#include <vector>

namespace canvastest
{

class EditFixture : public CommandFixture
{
protected:
    EditFixture()
    {
        m_part->SetShowObject(Parent());
        m_tool = new d2aBaseTool(m_controller.Get());
    }
    ~EditFixture() override
    {
        EndRunningEdits();
        // The copies' links to the view would keep it and the drawing alive.
        m_part->SetShowObject(nullptr);
    }
    // A copy and its original hold each other while the edit runs, as the
    // edit tool ends every edit when it stops; a test that leaves one
    // running has it ended here.
    void EndRunningEdits()
    {
        if (!Parent()->HasChildren())
            return;
        std::vector<d2aCanvasObjectPtr> copies;
        for (const d2aCanvasObjectPtr& child : *Parent()->GetChildObjectList())
            if (child && d2aCanvasObject::PropIdOriginal->GetPropertyValue(child.Get()))
                copies.push_back(child);
        for (const d2aCanvasObjectPtr& copy : copies)
            copy->EndEdit();
    }

    d2aSmrtPtr<d2aDrawingPart> m_part{new d2aDrawingPart(200, 100, new d2aBlindDrawer2D(200, 100))};
    d2aSmrtPtr<d2aToolContr> m_controller{new d2aToolContr(m_part.Get())};
    d2aSmrtPtr<d2aBaseTool> m_tool;
};

} // namespace canvastest
