// What the main window's commands need of the rooms above the shell (the
// search, style and font dialogs, the image-size dialog). Each room fills
// its entries when it starts; an entry left empty leaves its command
// without effect.
#pragma once

#include <functional>

#include <derav2a/canvas/d2aCanvasObject.h>

class Regler;
class d2aDragMultiNewTool;
class d2aStToolContr;
class d2aDrawing;
class d2aDrawingPart;
class d2aText;
class d2aView;
class wxPageSetupDialogData;
class wxString;
class wxWindow;

struct FrameAppServices {
    // The search dialog; true on OK.
    std::function<bool(wxWindow* parent)> showFind;
    // The style of the selected objects (or of the edited one); true when
    // something was applied.
    std::function<bool(d2aDrawingPart* part, d2aCanvasObject* edited)> editExtStyle;
    // The text style of the selected texts (or of the edited one).
    std::function<bool(d2aDrawingPart* part, d2aText* edited)> editTextChanges;
    // The pixel size of an exported area of the given size in world units;
    // false when the user cancelled.
    std::function<bool(const wxString& title, double width, double height, int& imageWidth, int& imageHeight)>
        askImageSize;
    // Opens a file with the system's viewer; the system's launcher when
    // empty.
    std::function<bool(const wxString& path)> openDocument;
    // The page setup of the view's project drawing, edited with the
    // application's record and applied as an undoable change; false when
    // nothing changed.
    std::function<bool(wxWindow* parent, wxPageSetupDialogData& record, d2aView* view)> editPageSetup;
    // The tool that places pasted objects in a controller's drawing, owned
    // by that controller; the plain placing tool when empty.
    std::function<d2aDragMultiNewTool*(d2aStToolContr* tools, const d2aCanvasObjectList& objects,
                                       Regler* regler)>
        makePlacingTool;
    // A cameleon's symbol drawing in a modeless symbol editor of its own,
    // without parent.
    std::function<void(d2aDrawing* symbol)> viewSymbol;
};

FrameAppServices& ZoFrameAppServices();
