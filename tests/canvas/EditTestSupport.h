// A drawing shown in a view with a tool controller and a tool, as the edit
// tools have them: edit copies are made through the tool and added to the
// drawing's root.
#pragma once

#include "CommandTestSupport.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aToolContr.h>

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
    // The copies' links to the view would keep it and the drawing alive.
    ~EditFixture() override { m_part->SetShowObject(nullptr); }

    d2aSmrtPtr<d2aDrawingPart> m_part{new d2aDrawingPart(200, 100, new d2aBlindDrawer2D(200, 100))};
    d2aSmrtPtr<d2aToolContr> m_controller{new d2aToolContr(m_part.Get())};
    d2aSmrtPtr<d2aBaseTool> m_tool;
};

} // namespace canvastest
