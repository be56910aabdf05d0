// The invisible group through which several objects are edited at once.
// Its children are the grouped objects themselves, which stay children of
// their own parent too; its edit copy holds the same objects, drawn as a
// wireframe over them, with handles on their common box. Dragging the copy
// or its handles moves, scales, rotates or skews all of them, and the
// release hands the change to each grouped object as its own matrix command.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>

class d2aMultiSelectGroup : public d2aCanvasObject
{
    wxDECLARE_CLASS(d2aMultiSelectGroup);

public:
    d2aMultiSelectGroup();
    d2aMultiSelectGroup(const d2aMultiSelectGroup& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aMultiSelectGroup() override;

    // The copy holds the group's objects, not copies of them; no copy when
    // the group may not be edited.
    d2aCanvasObject* StartEdit(d2aBaseTool* tool, std::uint16_t editmode, std::uint16_t editstyle,
                               d2aRefMap* refs = nullptr) override;

    // An object joins or leaves the list without becoming the group's own:
    // its parent stays the one it has.
    void AddMember(d2aCanvasObject* object);
    bool RemoveMember(d2aCanvasObject* object);
    bool HasMember(const d2aCanvasObject* object) const;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void RenderChildObjects(d2aIterC& ic, std::uint8_t& whichchilds, int clipparent) override;
    // One matrix command per grouped object, then the copy's matrix goes
    // into its handles and markers and the copy stands at the identity.
    void SubmitTransformToOriginal(const char* recordFormat) override;
};
