// What surrounds a run of the modal symbol editor: while it runs the main
// frame hears nothing and does not follow the editor's drawing part;
// afterwards the part active before is active again and the controller
// notebook has the keyboard.
#pragma once

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/general/d2aSmrtPtr.h>

class FrameApp;
class ZoDrawing;
class ZoDrawingEditor;
class d2aDrawing;
class d2aRefMap;
class wxWindow;

// Window style and parent of the symbol editors the program opens.
inline constexpr long ZoSymbolEditorStyle =
    wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMAXIMIZE_BOX | wxRESIZE_BORDER;
wxWindow* ZoSymbolEditorParent();
// A modeless symbol editor on the drawing (a ZoDrawing), over parent or
// without one: shown, its panes laid out and the drawing fitted into it.
ZoDrawingEditor* ZoShowSymbolEditor(d2aDrawing* drawing, wxWindow* parent);
// The copy of a symbol's drawing that the symbol editor works on, without
// an owner: a drawing of the program's own class, also for a symbol that
// was drawn in the framework's drawing class. ZoDrawing::CopyContent takes
// it back.
d2aSmrtPtr<ZoDrawing> ZoSymbolWorkingCopy(d2aDrawing& drawing, d2aRefMap* refs = nullptr);

class ZoSymbolEditScope
{
public:
    // With stopTools the tools of the active drawing part are stopped,
    // aborting, for the run, and its default tool starts again afterwards;
    // a caller that runs inside one of those tools leaves them alone.
    explicit ZoSymbolEditScope(bool stopTools = false);
    ~ZoSymbolEditScope();
    ZoSymbolEditScope(const ZoSymbolEditScope&) = delete;
    ZoSymbolEditScope& operator=(const ZoSymbolEditScope&) = delete;

private:
    FrameApp* m_frame;
    d2aAutoZeroPtr<d2aDrawingPart> m_part;
    bool m_stopTools;
};
