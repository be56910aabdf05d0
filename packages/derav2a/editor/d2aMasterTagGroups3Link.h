// The tag-group master tool of the document editor: in dialog mode a double
// click on a text that links to a document follows the link at once
// instead of opening the style dialog; everything else is the tag-group
// tool's.
#pragma once

#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups3.h>

class d2aMasterTagGroups3Link : public d2aMasterTagGroups3
{
    wxDECLARE_CLASS(d2aMasterTagGroups3Link);

public:
    explicit d2aMasterTagGroups3Link(d2aStToolContr* controller);
    ~d2aMasterTagGroups3Link() override;

    // "Edit", with " Wires" in wire mode, else " Dlg" in dialog mode.
    wxString GetToolName() const override;
    void EditStyleOrHandles(d2aCanvasObject* object, bool handlesOnly, bool wireNeedsSelection) override;
};
