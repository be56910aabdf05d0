#include <derav2a/canvas/src/edit/d2aMultiSelectGroup.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>

#include <algorithm>

wxIMPLEMENT_CLASS(d2aMultiSelectGroup, d2aCanvasObject);

namespace
{

// The edit links both ways, the children shared.
constexpr d2aCloneOptions groupEditCloneOptions =
    d2aCanvasObject::CloneSetOriginal | d2aCanvasObject::CloneSetEditcopy;

} // namespace

d2aMultiSelectGroup::d2aMultiSelectGroup() : d2aCanvasObject(0, 0)
{
    CreateChildObjectList();
}

d2aMultiSelectGroup::d2aMultiSelectGroup(const d2aMultiSelectGroup& other, d2aCloneOptions options,
                                         d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs)
{
    CreateChildObjectList();
}

d2aMultiSelectGroup::~d2aMultiSelectGroup() = default;

d2aObject* d2aMultiSelectGroup::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aMultiSelectGroup(*this, options, refs);
}

d2aCanvasObject* d2aMultiSelectGroup::StartEdit(d2aBaseTool* tool, std::uint16_t editmode,
                                                std::uint16_t editstyle, d2aRefMap* refs)
{
    return StartEditCloned(tool, editmode, editstyle, refs, groupEditCloneOptions);
}

void d2aMultiSelectGroup::AddMember(d2aCanvasObject* object)
{
    if (!object || HasMember(object))
        return;
    // The edit copy's end releases the children marked with this flag, its
    // handles and markers; a member must not be among them.
    object->SetBin2(false);
    CreateChildObjectList()->push_back(object);
    SetPending(true);
}

bool d2aMultiSelectGroup::RemoveMember(d2aCanvasObject* object)
{
    if (!HasMember(object))
        return false;
    m_childobjects->Release(object, false, true, true);
    SetPending(true);
    return true;
}

bool d2aMultiSelectGroup::HasMember(const d2aCanvasObject* object) const
{
    return object && std::any_of(m_childobjects->begin(), m_childobjects->end(),
                                 [object](const d2aCanvasObjectPtr& child) { return child.Get() == object; });
}

void d2aMultiSelectGroup::RenderChildObjects(d2aIterC& ic, std::uint8_t& whichchilds, int clipparent)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    const d2aDrawStyle kept = drawer->GetDrawStyle();
    // The grouped objects are drawn in their own place already: over them
    // the group shows only their outlines.
    drawer->SetDrawStyle(d2aWIREFRAME_ZERO_WIDTH);
    d2aCanvasObject::RenderChildObjects(ic, whichchilds, clipparent);
    drawer->SetDrawStyle(kept);
}

void d2aMultiSelectGroup::SubmitTransformToOriginal(const char*)
{
    auto* group = wxDynamicCast(GetOriginal(), d2aMultiSelectGroup);
    if (!group || !IsCommittableChange(group->GetTransformMatrix(), m_lworld))
        return;
    d2aCanvasCommandProcessor* processor = m_root ? m_root->GetCanvasCommandProcessor() : nullptr;
    // A copy: the commands may change what the group holds.
    const d2aCanvasObjectList members = *group->GetChildObjectList();
    for (const d2aCanvasObjectPtr& member : members) {
        if (!member || member->GetRelease())
            continue;
        const d2aAffineMatrix moved = m_lworld * member->GetTransformMatrix();
        if (processor)
            processor->Submit(new d2aCommand_SetCanvasProperty(member.Get(), PropIdTransformMatrix, moved));
        else
            member->SetTransformMatrix(moved);
    }
    // The members stand where the copy showed them; the copy's handles and
    // markers keep their place as the copy goes back to the identity.
    for (const d2aCanvasObjectPtr& child : *m_childobjects)
        if (child && child->GetBin2()) {
            child->SetTransformMatrix(m_lworld * child->GetTransformMatrix());
            child->SetPending(true);
        }
    SetTransformMatrix(d2aAffineMatrix());
    SetPending(true);
}
