/*
 * Carries out undoable edits on the children of a canvas object: gathering chosen ones into a new
 * cameleon, copying and flattening instances, exchanging an instance's diagram content and
 * renaming a port. The first three pick live children by a flag mask, change the parent's child
 * list and keep the objects, list indices or joints that Undo needs. Undo hands the restored
 * objects on in m_undone, from which a later run finds them again. The last two swap instead: each
 * run leaves the former state in the command, ready for the next run. Child lists and pin joints
 * are handled apart, so whoever takes an object out for good has to disconnect its pins too.
 */
#include <derav2a/canvas/d2aCameleonCommands.h>
#include <derav2a/general/d2aFileChooser.h>

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aRefMap.h>

#include <wx/intl.h>
#include <wx/textdlg.h>

namespace
{

// The live children of parent that have the mask, with their indices among
// the live children when asked.
std::vector<d2aCanvasObjectPtr> ChosenChildren(d2aCanvasObject& parent, d2aCanvasOFlagsMask mask,
                                               std::vector<int>* indices = nullptr)
{
    std::vector<d2aCanvasObjectPtr> chosen;
    if (parent.GetChildObjectList() == wxNullCanvasObjectList)
        return chosen;
    int index = 0;
    for (const d2aCanvasObjectPtr& child : *parent.GetChildObjectList()) {
        if (child->GetRelease())
            continue;
        // The index counts every live child passed, not only chosen ones, so it is the place to
        // insert at later. With children A, B, C, where A is released and C has the mask, C gets
        // index 1.
        if (child->CheckMask(mask)) {
            chosen.push_back(child);
            if (indices)
                indices->push_back(index);
        }
        ++index;
    }
    return chosen;
}

// Out of the child list without touching the object's connections.
void TakeOut(d2aCanvasObject& parent, d2aCanvasObject* object)
{
    // The parent is set pending only when its list gave the object up, so a call for an object it
    // does not hold changes nothing. Callers keep their own smart pointer to the object, as the
    // list may have held the last one.
    if (parent.GetChildObjectList() != wxNullCanvasObjectList && parent.GetChildObjectList()->Release(object))
        parent.SetPending(true);
}

// Every joint of the object's own pins, as (own pin, pin joined to it).
std::vector<std::pair<d2aSmrtPtr<d2aPin>, d2aSmrtPtr<d2aPin>>> PinConnections(d2aCanvasObject& object)
{
    std::vector<std::pair<d2aSmrtPtr<d2aPin>, d2aSmrtPtr<d2aPin>>> joints;
    if (object.GetChildObjectList() == wxNullCanvasObjectList)
        return joints;
    for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), d2aPin))
            for (d2aPin* other : pin->GetConnections())
                if (other)
                    joints.emplace_back(pin, other);
    return joints;
}

// Works on the list PinConnections has gathered, because Disconnect changes the connection lists
// that would otherwise be walked.
void DisconnectAllPins(d2aCanvasObject& object)
{
    for (const auto& [pin, other] : PinConnections(object))
        pin->Disconnect(other.Get());
}

// The object's index among the parent's live children; -1 when it is none.
int LiveIndex(const d2aCanvasObject& parent, const d2aCanvasObject* object)
{
    // Counts the way ChosenChildren does, so both give indices of the same kind. A released object
    // has no index even while it is still in the list.
    if (parent.GetChildObjectList() == wxNullCanvasObjectList || object->GetRelease())
        return -1;
    int index = 0;
    for (const d2aCanvasObjectPtr& child : *parent.GetChildObjectList()) {
        if (child.Get() == object)
            return index;
        if (!child->GetRelease())
            ++index;
    }
    return -1;
}

// The habitat of the canvas globals goes before the parent's own, which is used only when the
// globals or their habitat are missing.
d2aHabitat* CurrentHabitat(const d2aCanvasObject& parent)
{
    return d2aCanvasGlobals && d2aCanvasGlobals->GetHabitat() ? d2aCanvasGlobals->GetHabitat()
                                                              : parent.GetHabitat();
}

// Shared by all commands of the process and handed out by reference, so the caller steps it. The
// number is used up even when the dialog is cancelled.
long& CameleonCounter()
{
    static long counter = 0;
    return counter;
}

long& InstanceCopyCounter()
{
    static long counter = 0;
    return counter;
}

} // namespace

// -------------------------------------------------------- create cameleon

d2aCommand_CreateCameleonMask::d2aCommand_CreateCameleonMask(d2aCanvasObject* parent, const wxString& name,
                                                             d2aCanvasOFlagsMask mask, int mode)
    : d2aCommand(true, d2aCommandId_CreateCameleonMask, NoCommandTypeId), m_parent(parent), m_name(name),
      m_mask(mask), m_mode(mode)
{
}

// Only the constructor's arguments go into the clone. It has no undo state and no answer from the
// name dialog, so it asks for a name itself when run.
d2aObject* d2aCommand_CreateCameleonMask::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_CreateCameleonMask(m_parent.Get(), m_name, m_mask, m_mode);
}

// Asks at the first call and returns the kept answer from then on, so a redo names the cameleon as
// before without a second dialog. Cancelling counts as an answer too: the name is then empty and
// the command still goes on.
wxString d2aCommand_CreateCameleonMask::AskName()
{
    if (!m_asked) {
        wxTextEntryDialog dialog(d2aDialogParent(), _("Give Name For Created Cameleon:"),
                                 _("Create Cameleon"), wxString::Format("cam_%ld", ++CameleonCounter()));
        dialog.Centre();
        m_answer = dialog.ShowModal() == wxID_OK ? dialog.GetValue() : wxString();
        m_asked = true;
    }
    return m_answer;
}

// Cuts the joints that lead from the chosen objects to the outside and puts a port in the place of
// each. A joint whose other pin belongs to an object with the mask is left alone, since both ends
// move together; a pin without parent counts as outside.
void d2aCommand_CreateCameleonMask::CutConnections(std::vector<d2aCanvasObjectPtr>& moved)
{
    // A copy, because the new ports are added to moved while the loop runs.
    const std::vector<d2aCanvasObjectPtr> chosen = moved;
    d2aConnectionGenerator* generator = CurrentHabitat(*m_parent)->GetConnectionGenerator();
    for (const d2aCanvasObjectPtr& object : chosen) {
        if (object->GetChildObjectList() == wxNullCanvasObjectList)
            continue;
        const std::vector<d2aCanvasObjectPtr> children(object->GetChildObjectList()->begin(),
                                                       object->GetChildObjectList()->end());
        for (const d2aCanvasObjectPtr& child : children) {
            auto* inner = wxDynamicCast(child.Get(), d2aPin);
            if (!inner || inner->GetRelease())
                continue;
            // Copied, since Disconnect and ConnectTo below change the pin's own list.
            const d2aPin::Connections connections = inner->GetConnections();
            for (d2aPin* outer : connections) {
                if (!outer || outer->GetRelease() ||
                    (outer->GetParent() && outer->GetParent()->CheckMask(m_mask)))
                    continue;
                inner->Disconnect(outer);
                // The habitat's generator may supply the port. Without one, or when it returns
                // null, a plain port is made at the absolute position of the inner pin and with
                // that pin's class.
                d2aPort* port = generator ? generator->CreatePortForPin(inner, outer) : nullptr;
                if (!port)
                    port = new d2aPort(nullptr, inner->GetAbsX(), inner->GetAbsY(), wxString(),
                                       inner->GetPinClass(), inner->GetPinClass());
                if (port->GetSelectable())
                    port->SetSelected(true);
                m_parent->Append(port);
                if (d2aPin* own = port->GetPin())
                    inner->ConnectTo(own);
                // The port remembers the outer pin it replaces, as the direct joint is gone by
                // now; the pair in m_cuts is what Undo joins again.
                port->SetWasConnectedTo(outer);
                m_cuts.push_back({inner, outer});
                // Do moves the port into the cameleon with the chosen objects. It is not in
                // m_objects, so Undo does not put it back into the parent.
                moved.push_back(port);
            }
        }
    }
}

// Moves the chosen children into the drawing of a new cameleon and puts an instance of it in the
// parent. With nothing chosen it returns true and leaves m_instance null, by which Undo knows that
// there is nothing to take back.
bool d2aCommand_CreateCameleonMask::Do()
{
    m_objects.clear();
    m_indices.clear();
    m_matrices.clear();
    m_cuts.clear();
    if (!m_parent || m_parent->GetChildObjectList() == wxNullCanvasObjectList)
        return true;
    m_objects = ChosenChildren(*m_parent, m_mask, &m_indices);
    if (m_objects.empty())
        return true;
    // Saved before the objects are shifted to the margin inside the cameleon; Undo sets these
    // matrices again.
    for (const d2aCanvasObjectPtr& object : m_objects)
        m_matrices.push_back(object->GetTransformMatrix());
    std::vector<d2aCanvasObjectPtr> moved = m_objects;
    CutConnections(moved);

    d2aHabitat* habitat = CurrentHabitat(*m_parent);
    m_cameleon = new d2aCameleon(AskName(), 0, 0, habitat);
    d2aDrawing* drawing = m_parent->GetRoot();
    if (drawing) {
        // The document files announced cameleons under its cameleon root.
        d2aCameleonEvent announce(drawing, m_cameleon.Get());
        drawing->ProcessEvent(announce);
    }
    // Mode 0 puts the objects into a symbol, any other mode into a diagram. Mode 3 adds a
    // generated symbol to the diagram further down and lets the instance show that one.
    d2aDiagram* appearance =
        m_mode == 0 ? new d2aSymbol(m_cameleon.Get(), 0, 0) : new d2aDiagram(m_cameleon.Get(), 0, 0);
    if (drawing)
        appearance->GetDrawing()->SetDrawingId(drawing->GetDrawingId());
    m_cameleon->AddAppearance(appearance);
    m_cameleon->SetAnyLayer(true);

    d2aCanvasObject* inside = appearance->GetDrawing()->GetRootObject();
    // TakeOut leaves connections as they are, so joints among the moved objects and to their new
    // ports survive the move.
    for (const d2aCanvasObjectPtr& object : moved) {
        inside->Append(object.Get());
        TakeOut(*m_parent, object.Get());
    }
    inside->Update(d2aCanvasObject::UpdateAll);

    // Ten margin units, the unit being 1 without a habitat: a unit of 0.5 gives a margin of 5.
    const double margin = 10 * (habitat ? habitat->GetCameleonMarginUnit() : 1);
    d2aDiagram* shown = appearance;
    if (m_mode == 3) {
        auto* symbol = new d2aSymbol(m_cameleon.Get(), 0, 0);
        // Comes after the move, because the outline is made from the ports, which have to be in
        // the diagram's drawing by then.
        appearance->GenerateSymbol(symbol->GetDrawing(), margin, margin);
        if (drawing)
            symbol->GetDrawing()->SetDrawingId(drawing->GetDrawingId());
        m_cameleon->AddAppearance(symbol);
        shown = symbol;
    }
    // The origin is read before the shift below, while the content still has the positions it had
    // in the parent; the instance is placed with these values.
    appearance->CalculateOrigin();
    const double ox = appearance->GetOrigin().GetValue(2, 0), oy = appearance->GetOrigin().GetValue(2, 1);
    const d2aBoundingBox box = inside->GetBbox();
    // Brings the lower corner of the content's box to (margin, margin). With a margin of 10 and a
    // box starting at (40, 25), each child moves by (-30, -15). Without a valid box nothing is
    // shifted.
    if (box.GetValid())
        for (const d2aCanvasObjectPtr& child : *inside->GetChildObjectList()) {
            child->Translate(margin - box.GetMinX(), margin - box.GetMinY());
            child->SetPending(true);
        }
    // A name given to the command replaces the one from the dialog.
    if (!m_name.empty())
        m_cameleon->SetName(m_name);

    // The variable has the type of the base class, so the cast is what selects the instance
    // constructor for a symbol.
    if (auto* symbol = wxDynamicCast(shown, d2aSymbol))
        m_instance = new d2aCameleonInst(ox, oy, symbol);
    else
        m_instance = new d2aCameleonInst(ox, oy, shown);
    m_instance->SetName("ref1");
    m_parent->Append(m_instance.Get());
    m_parent->Update(d2aCanvasObject::UpdateAll);
    d2aWalker_SetSpecificFlagsCanvasObjects clear(m_mask);
    clear.Start(m_parent.Get(), false);
    m_parent->SetPending(true);
    return true;
}

bool d2aCommand_CreateCameleonMask::Undo()
{
    if (!m_instance)
        return true;
    DisconnectAllPins(*m_instance);
    TakeOut(*m_parent, m_instance.Get());
    // The cameleon may have been placed under either holder, or under neither; TakeOut does
    // nothing where it is not found.
    for (d2aCanvasObject* holder : {m_parent.Get(), d2aCameleon::GetCameleonRoot()})
        if (holder)
            TakeOut(*holder, m_cameleon.Get());
    // The indices ascend and the instance is already out, so each one fits when its turn comes. If
    // B and D were chosen from A, B, C, D, the parent now holds A, C: B goes in at 1, then D at 3.
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        d2aCanvasObject* object = m_objects[i].Get();
        // Depending on the mode the object lies in the diagram or in the symbol, so both are
        // tried.
        if (d2aCanvasObject* inside =
                m_cameleon->GetDiagram() ? m_cameleon->GetDiagram()->GetDrawing()->GetRootObject() : nullptr)
            TakeOut(*inside, object);
        if (d2aSymbol* symbol = m_cameleon->GetSymbol())
            TakeOut(*symbol->GetDrawing()->GetRootObject(), object);
        // Takes back the shift to the margin. The mask is set again as well, so the objects are
        // chosen as they were before Do.
        object->SetTransformMatrix(m_matrices[i]);
        object->SetSpecificFlags(true, m_mask);
        object->SetPending(true);
        m_parent->Insert(std::size_t(m_indices[i]), object, true);
        // The object and what it holds belonged to the cameleon's drawing until now, so the root
        // is set for the whole subtree.
        object->SetRootRecursive(m_parent->GetRoot());
    }
    // The ports go with the cameleon; the cut connections are joined again.
    for (const Cut& cut : m_cuts) {
        const d2aPin::Connections connections = cut.inner->GetConnections();
        for (d2aPin* other : connections)
            if (other && wxDynamicCast(other->GetParent(), d2aPort))
                cut.inner->Disconnect(other);
        cut.inner->ConnectTo(cut.outer.Get());
    }
    m_undone = m_objects;
    m_objects.clear();
    m_cuts.clear();
    m_instance = nullptr;
    m_cameleon = nullptr;
    m_parent->SetPending(true);
    return true;
}

// Do finds its objects by the mask, so those put back by Undo have to be chosen again first. It
// then builds a new cameleon and a new instance; Undo has let go of the former ones.
bool d2aCommand_CreateCameleonMask::Redo()
{
    if (m_parent)
        d2aChooseAgain(*m_parent, m_mask, m_undone);
    return Do();
}

// ------------------------------------------------------- copy instances

d2aCommand_CloneCameleonFromInstMask::d2aCommand_CloneCameleonFromInstMask(d2aCanvasObject* parent,
                                                                           d2aCanvasOFlagsMask mask)
    : d2aChosenChildrenCommandT(d2aCommandId_CloneCameleonFromInstMask, parent, mask)
{
}

bool d2aCommand_CloneCameleonFromInstMask::Do()
{
    // One name for all copies of a run. A redo takes the next number: copies named ref_1 at first
    // come back as ref_2 if no other copy command ran in between.
    const wxString name = wxString::Format("ref_%ld", ++InstanceCopyCounter());
    m_clones.clear();
    m_objects.clear();
    if (!m_parent)
        return true;
    // ChosenChildren returns a list of its own, so appending copies to the parent does not disturb
    // the loop.
    for (const d2aCanvasObjectPtr& object : ChosenChildren(*m_parent, m_mask)) {
        auto* instance = wxDynamicCast(object.Get(), d2aCameleonInst);
        if (!instance)
            continue;
        m_objects.push_back(object);
        if (instance->GetSelectable())
            instance->SetSelected(false);
        // A tenth of the width in both directions, so an instance 50 wide gets its copy 5 further
        // in x and in y. Without a valid box the copy lies exactly on the original.
        const double shift = instance->GetBbox().GetValid() ? instance->GetBbox().GetWidth() / 10 : 0;
        auto* copy = static_cast<d2aCanvasObject*>(instance->Clone(clone_deep));
        copy->Translate(shift, shift);
        copy->SetPending(true);
        copy->SetName(name);
        if (copy->GetSelectable())
            copy->SetSelected(true);
        m_parent->Append(copy);
        m_clones.push_back(copy);
    }
    m_parent->Update(d2aCanvasObject::UpdateAll);
    return true;
}

// Removes the copies and selects the originals again. Pins are disconnected first, as TakeOut
// alone would leave other pins joined to a copy that is no longer in the drawing.
bool d2aCommand_CloneCameleonFromInstMask::Undo()
{
    for (const d2aCanvasObjectPtr& copy : m_clones) {
        DisconnectAllPins(*copy);
        TakeOut(*m_parent, copy.Get());
    }
    for (const d2aCanvasObjectPtr& object : m_objects)
        if (object->GetSelectable())
            object->SetSelected(true);
    m_clones.clear();
    m_undone = m_objects;
    m_objects.clear();
    return true;
}

bool d2aCommand_CloneCameleonFromInstMask::Redo()
{
    if (m_parent)
        d2aChooseAgain(*m_parent, m_mask, m_undone);
    return Do();
}

// -------------------------------------------------------------- flatten

d2aCommand_FlattenCameleonMask::d2aCommand_FlattenCameleonMask(d2aCanvasObject* parent,
                                                               d2aCanvasOFlagsMask mask)
    : d2aChosenChildrenCommandT(d2aCommandId_FlattenCameleonMask, parent, mask)
{
}

// The instances to flatten: the chosen ones the first time, those the undo
// put back on a redo (the selection may have changed in between).
std::vector<d2aCanvasObjectPtr> d2aCommand_FlattenCameleonMask::Flattened(std::vector<int>& indices) const
{
    if (m_undone.empty())
        return ChosenChildren(*m_parent, m_mask, &indices);
    std::vector<d2aCanvasObjectPtr> flattened;
    for (const d2aCanvasObjectPtr& object : m_undone) {
        // An instance that is no longer a live child of the parent is left out; the index is
        // looked up anew, as the list may have changed.
        const int index = LiveIndex(*m_parent, object.Get());
        if (index < 0)
            continue;
        flattened.push_back(object);
        indices.push_back(index);
    }
    return flattened;
}

bool d2aCommand_FlattenCameleonMask::Do()
{
    m_indices.clear();
    m_copies.clear();
    m_joins.clear();
    if (!m_parent) {
        m_objects.clear();
        return true;
    }
    std::vector<int> indices;
    const std::vector<d2aCanvasObjectPtr> chosen = Flattened(indices);
    m_objects.clear();
    // Cleared only now, because Flattened reads it to tell a redo from a first run.
    m_undone.clear();
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        auto* instance = wxDynamicCast(chosen[i].Get(), d2aCameleonInst);
        if (!instance)
            continue;
        const std::size_t before = m_parent->GetChildObjectsCount();
        instance->Flatten(m_parent.Get());
        // Whatever lies past the former child count came from this Flatten: with 5 children before
        // and 8 after, those at 5, 6 and 7 are its copies. This relies on Flatten adding at the
        // end of the list.
        for (std::size_t n = before; n < m_parent->GetChildObjectsCount(); ++n)
            m_copies.push_back(*std::next(m_parent->GetChildObjectList()->begin(), std::ptrdiff_t(n)));
        m_objects.push_back(chosen[i]);
        m_indices.push_back(indices[i]);
    }
    // Taken out last, so that the indices stay those the instances had.
    for (const d2aCanvasObjectPtr& instance : m_objects) {
        // Recorded before the disconnect, which empties the very lists these pairs are read from.
        for (const auto& [pin, other] : PinConnections(*instance))
            m_joins.push_back({pin, other});
        DisconnectAllPins(*instance);
        TakeOut(*m_parent, instance.Get());
    }
    return true;
}

// The copies go first, so that the parent's list is again the one the saved indices refer to; the
// instances then return in ascending order.
bool d2aCommand_FlattenCameleonMask::Undo()
{
    for (const d2aCanvasObjectPtr& copy : m_copies) {
        DisconnectAllPins(*copy);
        TakeOut(*m_parent, copy.Get());
    }
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        m_objects[i]->SetPending(true);
        m_parent->Insert(std::size_t(m_indices[i]), m_objects[i].Get(), true);
    }
    // Pins released in the meantime are passed over. The check for an existing joint matters when
    // two pins of one instance were joined, as such a joint can be recorded from both ends.
    for (const Join& join : m_joins)
        if (!join.other->GetRelease() && !join.pin->IsConnectedTo(join.other.Get()))
            join.pin->ConnectTo(join.other.Get());
    m_undone = m_objects;
    m_objects.clear();
    m_copies.clear();
    m_joins.clear();
    m_parent->SetPending(true);
    return true;
}

// ------------------------------------------------------- edit instance

d2aCommand_CameleonInst::d2aCommand_CameleonInst(d2aCameleonInst* instance, d2aCameleonInst* other)
    : d2aCommand(true, d2aCommandId_CameleonInst, NoCommandTypeId), m_instance(instance), m_other(other)
{
}

// The clone refers to the same instances, not to copies of them. Once the command has run, the
// second is the kept former state.
d2aObject* d2aCommand_CameleonInst::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_CameleonInst(m_instance.Get(), m_other.Get());
}

// Gives the instance's diagram a copy of the other's content, then keeps a copy of the instance
// from before the change as m_other, the source for the next run.
bool d2aCommand_CameleonInst::Do()
{
    if (!m_instance || !m_other)
        return true;
    const bool selected = m_instance->GetSelected(), selected2 = m_instance->GetSelected2();
    d2aRefMap refs;
    d2aSmrtPtr<d2aCameleonInst> before = static_cast<d2aCameleonInst*>(m_instance->Clone(clone_deep, &refs));
    refs.LinkReferences(true);
    auto* mine = wxDynamicCast(m_instance->GetAppearance(), d2aDiagram);
    auto* theirs = wxDynamicCast(m_other->GetAppearance(), d2aDiagram);
    // Nothing is taken over when both are the same instance or when either appearance is not a
    // diagram or symbol with a drawing. The copy in m_other is renewed even then.
    if (m_other != m_instance && mine && theirs && mine->GetDrawing() && theirs->GetDrawing()) {
        auto* root = static_cast<d2aCanvasObject*>(theirs->GetDrawing()->GetRootObject()->Clone(clone_deep));
        // The root goes into the appearance's drawing and not into the instance, so everything
        // that shows this appearance gets the new content. Cloning it leaves the other diagram
        // with its own root.
        mine->GetDrawing()->SetRootObject(root);
        mine->GetDrawing()->SetRootRecursive();
        // The origin has to follow the new content before UpdatePins, which receives it along with
        // the drawing.
        mine->CalculateOrigin();
        m_instance->UpdatePins(mine->GetDrawing(), mine->GetOrigin(), true);
        // The instance draws the diagram it now shows: all of it is redrawn,
        // not only the pins that changed with it.
        m_instance->SetPending(true);
    }
    m_other = before;
    if (m_instance->GetSelectable()) {
        m_instance->SetSelected(selected);
        m_instance->SetSelected2(selected2);
    }
    return true;
}

// ------------------------------------------------------------ port name

d2aCommand_Port::d2aCommand_Port(d2aPort* port, const wxString& name)
    : d2aCommand(true, d2aCommandId_Port, NoCommandTypeId), m_port(port), m_name(name)
{
}

// Takes m_name as it is at that moment, which after a run is the port's former name.
d2aObject* d2aCommand_Port::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_Port(m_port.Get(), m_name);
}

// Exchanges the port's name with the stored one, so running it twice restores the port. Renaming
// "in" to "clk" leaves "in" in m_name, and the next run sets it again.
bool d2aCommand_Port::Do()
{
    if (!m_port)
        return true;
    const wxString former = m_port->GetName();
    m_port->SetName(m_name);
    m_name = former;
    m_port->SetPending(true);
    return true;
}
