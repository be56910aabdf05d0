#include "editing/ZoSymbolEdit/ZoSymbolEditScope.h"

#include "editing/ZoModule/ZoHabitats.h"
#include "editing/ZoSymbolEdit/ZoDrawingEditor.h"
#include "model/ZoDrawing.h"
#include "shell/FrameApp.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/intl.h>

wxWindow* ZoSymbolEditorParent()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

ZoDrawingEditor* ZoShowSymbolEditor(d2aDrawing* drawing, wxWindow* parent)
{
    auto* editor = new ZoDrawingEditor(drawing, parent, ZoSymbolEditorId, _("Symboleditor"),
                                       wxDefaultPosition, wxDefaultSize, ZoSymbolEditorStyle);
    editor->Show();
    editor->GetAuiManager().Update();
    if (d2aCanvas* canvas = editor->GetCanvas())
        canvas->SetMappingShowAll(true);
    return editor;
}

d2aSmrtPtr<ZoDrawing> ZoSymbolWorkingCopy(d2aDrawing& drawing, d2aRefMap* refs)
{
    d2aSmrtPtr<ZoDrawing> working;
    if (auto* own = wxDynamicCast(&drawing, ZoDrawing)) {
        working = static_cast<ZoDrawing*>(own->Clone(clone_deep, refs));
    } else {
        // A symbol's drawing as the Hydraulik page makes one, with the
        // shapes of the one given.
        ZoHabitatOutRgl* habitat = ZoModuleHabitatOutRgl();
        auto* model = habitat ? wxDynamicCast(habitat->GetSymbolTemplate(), ZoDrawing) : nullptr;
        if (model) {
            working = static_cast<ZoDrawing*>(model->Clone(clone_deep));
        } else {
            working = new ZoDrawing(wxString(), drawing.GetHabitat());
            working->SetPagesX(1);
            working->SetPagesY(1);
        }
        working->SetDrawingId(drawing.GetDrawingId());
        ZoDrawing::CopyContent(*working, drawing);
    }
    working->SetParent(nullptr);
    return working;
}

ZoSymbolEditScope::ZoSymbolEditScope(bool stopTools) : m_frame(ZoGetFrameApp()), m_stopTools(stopTools)
{
    if (d2aCanvasGlobals)
        m_part = d2aCanvasGlobals->GetActiveDrawingPart();
    if (m_stopTools && m_part && m_part->GetCanvasToolContr())
        m_part->GetCanvasToolContr()->StopAllTools(true);
    if (m_frame) {
        m_frame->SetEvtHandlerEnabled(false);
        m_frame->SetFollowActivePart(false);
    }
}

ZoSymbolEditScope::~ZoSymbolEditScope()
{
    if (m_frame)
        m_frame->SetEvtHandlerEnabled(true);
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->SetActiveDrawingPart(m_part.Get(), false);
    if (m_stopTools && m_part && m_part->GetCanvasToolContr())
        m_part->GetCanvasToolContr()->ReStart();
    if (m_frame) {
        if (wxWindow* notebook = m_frame->GetNotebookRegelungen())
            notebook->SetFocus();
        m_frame->SetFollowActivePart(true);
    }
}
