/*
 * Runs the dialog edit of one drawing element. From the edit copy it finds the original, selects
 * it if needed and hands r700EditModul the steps that open the dialog and turn its result into a
 * command. The caller supplies the parts that depend on the element's kind.
 */
#include "Rgl700/elements/ZocoEdit.h"

#include "Rgl700/functions/DataDlg.h"
#include "model/Zoco.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/app.h>

bool r700EditZoco(Zoco& editCopy, const r700ZocoEditSchritte& schritte)
{
    if (!editCopy.GetEditable())
        return false;
    auto* element = wxDynamicCast(editCopy.GetOriginal(), Zoco);
    if (!element || element->GetClassInfo() != editCopy.GetClassInfo()) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return true;
    }
    if (element->GetSelectable() && !element->GetSelected()) {
        element->SetPendingSelect(true);
        element->SetSelected(true);
    }
    d2aDrawing* drawing = element->GetRoot();
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (processor) {
        r700EditSchritte modul;
        d2aCommand* command = nullptr;
        modul.create = [&]() {
            wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
            return schritte.create(parent, *element);
        };
        modul.writeBack = [&](r700DataDlg& dlg) {
            // Each return code except wxID_NO lets the element take the dialog's number. A null
            // command is reported as false.
            command = schritte.change(dlg, *element, editCopy, dlg.GetReturnCode() != wxID_NO);
            return command != nullptr;
        };
        // Returns what writeBack stored, so it gives null until writeBack has run.
        modul.change = [&]() { return command; };
        r700EditModul(*processor, element->GetClassInfo()->GetClassName() + wxString(" edit"), modul);
    }
    element->SetEditing(false);
    return true;
}
