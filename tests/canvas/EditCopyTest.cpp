// Edit copies: their handles and markers, the drags of the copy and of its
// handles, and the one command a release hands to the edited object.
#include "EditTestSupport.h"

#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aText.h>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/tipwin.h>

#include <string>

using namespace canvastest;
using C = d2aCanvasObject;

namespace
{

class EditCopyTest : public EditFixture
{
protected:
    C* Edit(C* object) { return object->StartEdit(m_tool.Get(), 0, 0); }

    static std::string ChildNames(const C* object)
    {
        std::string names;
        if (!object->HasChildren())
            return names;
        for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList())
            names += (names.empty() ? "" : " ") + child->GetName().ToStdString();
        return names;
    }

    // A mouse event of the type at the world point, given to the copy as
    // the routing gives it: the context at the level of its parent, with a
    // how that says whether the copy itself was hit.
    bool Mouse(C* copy, wxEventType type, double x, double y, bool onCopy = true, bool left = false)
    {
        wxMouseEvent mouse(type);
        mouse.SetLeftDown(left);
        d2aIterC ic(m_part.Get());
        const d2aIterCU partLevel(ic, d2aAffineMatrix());
        d2aHitHow how{};
        how[0] = onCopy ? 2 : 0;
        d2aCanvasObjectMouseEvent event(&ic, copy, how, x, y, mouse);
        return copy->ProcessEvent(event);
    }
    void Drag(C* copy, double fromX, double fromY, double toX, double toY)
    {
        Mouse(copy, wxEVT_LEFT_DOWN, fromX, fromY, true, true);
        m_part->SetCorridorCapture(Parent(), copy);
        Mouse(copy, wxEVT_MOTION, toX, toY, true, true);
        Mouse(copy, wxEVT_LEFT_UP, toX, toY);
        m_part->SetCorridorCapture(nullptr, nullptr);
    }
    // The handle's press, one drag to (x, y) in the copy's coordinates and
    // the release, as the handle passes them on.
    void DragHandle(C* copy, const wxString& name, double x, double y)
    {
        C* handle = copy->Find(name, "d2aHandle");
        ASSERT_TRUE(handle);
        d2aIterC ic(m_part.Get());
        const d2aIterCU partLevel(ic, d2aAffineMatrix());
        const d2aIterCU copyLevel(ic, copy);
        double wx = 0, wy = 0;
        ic.GetTransform().TransformPoint(x, y, wx, wy);
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_MOTION, wxEVT_LEFT_UP}) {
            wxMouseEvent mouse(type);
            mouse.SetLeftDown(type == wxEVT_MOTION);
            d2aHandleMouseEvent event(&ic, handle, wx, wy, mouse);
            copy->ProcessEvent(event);
        }
    }
    static std::string Matrix(const C* object)
    {
        const d2aAffineMatrix& m = object->GetTransformMatrix();
        char text[128];
        std::snprintf(text, sizeof text, "%g %g %g %g %g %g", m.GetValue(0, 0), m.GetValue(0, 1),
                      m.GetValue(1, 0), m.GetValue(1, 1), m.GetValue(2, 0), m.GetValue(2, 1));
        return text;
    }
};

TEST_F(EditCopyTest, StartEditMakesTheCopyWithAllHandlesInOrder)
{
    CommandBox* box = Add("box", 5, 5);
    box->SetSelected(true);
    box->SetLayer(4);
    C* copy = Edit(box);
    ASSERT_TRUE(copy);
    EXPECT_EQ(ChildNames(copy), "around handle1 handle2 handle3 handle4 handle12 handle23 handle34 handle41 "
                                "rotline rotate skewx skewy");
    for (const d2aCanvasObjectPtr& child : *copy->GetChildObjectList()) {
        EXPECT_TRUE(child->GetBin2()) << child->GetName();
        EXPECT_EQ(child->GetLayer(), 4) << child->GetName();
    }
    // Only the markers stay out of hit tests: a box around the object and
    // a line from its centre to the rotation handle.
    EXPECT_EQ(copy->Find("around")->GetHitFlags(), d2aHitNon);
    auto* around = wxDynamicCast(copy->Find("around"), d2aRect);
    ASSERT_TRUE(around);
    EXPECT_EQ(around->GetWidth(), 10);
    EXPECT_EQ(around->GetHeight(), 10);
    EXPECT_EQ(around->GetStroke().GetStyle(), d2aSTROKE_DOT_DASH);
    auto* rotline = wxDynamicCast(copy->Find("rotline"), d2aSLine);
    ASSERT_TRUE(rotline);
    EXPECT_EQ(rotline->GetHitFlags(), d2aHitNon);
    EXPECT_EQ(rotline->GetPosX1(), 5);
    EXPECT_EQ(rotline->GetPosX2(), 7.5);
    EXPECT_EQ(rotline->GetPosY2(), 5);
    EXPECT_TRUE(copy->GetEditingRender() && copy->GetVisiblechilds() && copy->GetChildrenOnSameLayer());
    EXPECT_EQ(copy->GetOriginal(), box);
    EXPECT_EQ(C::PropIdEditcopy->GetPropertyValue(box).Get(), copy);
    EXPECT_TRUE(box->GetEditing());
    EXPECT_FALSE(box->GetSelected() || box->GetSnapTo() || copy->GetSnapTo() || copy->GetSelected());
    // The tool shows the copy as a tool object beside the original.
    EXPECT_EQ(Live(), "box box");
    EXPECT_TRUE(copy->GetToolOwned());
    EXPECT_EQ(C::PropIdParent->GetPropertyValue(copy).Get(), Parent());

    // Handles sit on the corners and edge midpoints of the own box.
    const d2aAffineMatrix& h3 = copy->Find("handle3")->GetTransformMatrix();
    EXPECT_EQ(h3.GetValue(2, 0), 10);
    EXPECT_EQ(h3.GetValue(2, 1), 10);
    const d2aAffineMatrix& rotate = copy->Find("rotate")->GetTransformMatrix();
    EXPECT_EQ(rotate.GetValue(2, 0), 7.5);
    EXPECT_EQ(rotate.GetValue(2, 1), 5);
}

TEST_F(EditCopyTest, AllowancesOfTheOriginalChooseTheHandles)
{
    CommandBox* box = Add("box");
    C::PropIdAllowsizing->SetValue(box, false);
    C::PropIdAllowrotation->SetValue(box, false);
    C::PropIdAllowskew->SetValue(box, false);
    C* copy = Edit(box);
    ASSERT_TRUE(copy);
    EXPECT_EQ(ChildNames(copy), "around");

    CommandBox* fixed = Add("fixed");
    fixed->SetEditable(false);
    EXPECT_EQ(Edit(fixed), nullptr);
    EXPECT_FALSE(fixed->GetEditing());
}

TEST_F(EditCopyTest, ObjectsWithoutAreaTakeTheBoxOfTheirChildren)
{
    auto* group = new C(0, 0);
    group->SetName("group");
    group->Append(new Box("a", 0, 0, 4, 4));
    group->Append(new Box("b", 10, 6, 4, 4));
    Drawing()->Append(group);
    C* copy = Edit(group);
    ASSERT_TRUE(copy);
    const d2aAffineMatrix& h3 = copy->Find("handle3")->GetTransformMatrix();
    EXPECT_EQ(h3.GetValue(2, 0), 14);
    EXPECT_EQ(h3.GetValue(2, 1), 10);
}

TEST_F(EditCopyTest, EndEditUndoesEveryLink)
{
    CommandBox* box = Add("box");
    C* copy = Edit(box);
    ASSERT_TRUE(copy);
    const d2aCanvasObjectPtr keep(copy);
    copy->EndEdit();
    EXPECT_FALSE(box->GetEditing());
    EXPECT_FALSE(box->FindLocalProperty(C::PropIdEditcopy));
    EXPECT_FALSE(copy->GetOriginal());
    EXPECT_FALSE(copy->GetVisible() || copy->GetEditingRender());
    EXPECT_TRUE(copy->GetSnapTo());
    EXPECT_EQ(ChildNames(copy), "");
    EXPECT_EQ(Live(), "box");

    // A parent left without children shares the empty list again.
    auto* lonely = new C(0, 0);
    Drawing()->Append(lonely);
    auto* inner = new Box("inner");
    lonely->Append(inner);
    lonely->SetVisiblechilds(true);
    m_tool->SetParentObject(lonely);
    C* innerCopy = Edit(inner);
    ASSERT_TRUE(innerCopy);
    lonely->ReleaseChild(inner, false, false, true);
    EXPECT_EQ(ChildNames(lonely), "inner");
    const d2aCanvasObjectPtr keepInner(innerCopy);
    innerCopy->EndEdit();
    EXPECT_EQ(lonely->GetChildObjectList(), wxNullCanvasObjectList);
}

TEST_F(EditCopyTest, ReStartEditShowsTheCopyAgain)
{
    CommandBox* box = Add("box");
    C::PropIdAllowskew->SetValue(box, false);
    C* copy = Edit(box);
    ASSERT_TRUE(copy);
    copy->ReStartEdit(3);
    EXPECT_TRUE(copy->GetVisible() && copy->GetEditingRender());
    EXPECT_EQ(C::PropIdEditmode->GetPropertyValue(copy), 3);
    EXPECT_EQ(copy->GetOriginal(), box);
    EXPECT_TRUE(box->GetEditing());
    // The restart allows every handle.
    EXPECT_TRUE(copy->Find("skewx"));
    EXPECT_EQ(Live(), "box box");
}

TEST_F(EditCopyTest, CornerHandleScalesAboutTheOppositeCorner)
{
    struct Case {
        const char* handle;
        double x, y;
        bool keepAspect;
        const char* matrix;
    } const cases[] = {
        {"handle3", 20, 10, false, "1.5 0 0 1 0 0"},  {"handle3", 20, 10, true, "1.5 0 0 1.5 0 0"},
        {"handle1", -10, 0, false, "1.5 0 0 1 -5 0"}, {"handle34", 20, 99, false, "1.5 0 0 1 0 0"},
        {"handle23", 99, 0, false, "1 0 0 0.5 0 0"},
    };
    for (const Case& c : cases) {
        CommandBox* box = Add("box");
        C* copy = Edit(box);
        ASSERT_TRUE(copy);
        C::PropIdpreserveAspectRatio->SetValue(copy, c.keepAspect);
        DragHandle(copy, c.handle, c.x, c.y);
        EXPECT_EQ(Matrix(copy), c.matrix) << c.handle;
        // The release hands the new matrix over as one undoable step.
        EXPECT_EQ(Matrix(box), c.matrix) << c.handle;
        Processor()->Undo();
        EXPECT_EQ(Matrix(box), "1 0 0 1 0 0") << c.handle;
        copy->EndEdit();
        Drawing()->GetRootObject()->ReleaseChild(box, false, false, true);
    }
}

TEST_F(EditCopyTest, ACollapsedCopyIsNotCommitted)
{
    auto* flat = new Box("flat", 0, 0, 0, 10);
    Drawing()->Append(flat);
    C* copy = Edit(flat);
    ASSERT_TRUE(copy);
    // The own box has no width: the handles sit on the box of the children,
    // which is the same line, so the side handle collapses the copy in x.
    DragHandle(copy, "handle12", 5, 5);
    EXPECT_EQ(copy->GetTransformMatrix().GetValue(0, 0), 0);
    EXPECT_EQ(Matrix(flat), "1 0 0 1 0 0");
    EXPECT_FALSE(Processor()->CanUndo());
}

TEST_F(EditCopyTest, RotateAndSkewHandles)
{
    CommandBox* box = Add("box");
    C* copy = Edit(box);
    ASSERT_TRUE(copy);
    // Straight above the centre (5, 5): a quarter turn.
    DragHandle(copy, "rotate", 5, 15);
    EXPECT_NEAR(copy->GetTransformMatrix().GetRotation(), 90, 1e-9);
    double cx = 0, cy = 0;
    copy->GetTransformMatrix().TransformPoint(5, 5, cx, cy);
    EXPECT_NEAR(cx, 5, 1e-9);
    EXPECT_NEAR(cy, 5, 1e-9);
    copy->EndEdit();

    CommandBox* skewed = Add("skewed");
    C* skewCopy = Edit(skewed);
    ASSERT_TRUE(skewCopy);
    // Pulled level with the centre: a skew of 90 degrees, which is refused.
    DragHandle(skewCopy, "skewx", 99, 5);
    EXPECT_EQ(Matrix(skewed), "1 0 0 1 0 0");
}

TEST_F(EditCopyTest, DraggingTheCopyMovesTheOriginalOnce)
{
    CommandBox* box = Add("box");
    C* copy = Edit(box);
    ASSERT_TRUE(copy);
    Drag(copy, 2, 2, 12, 7);
    EXPECT_EQ(Matrix(box), "1 0 0 1 10 5");
    // The drag took its cursor off again; the end of the command left the
    // normal cursor on top.
    EXPECT_EQ(m_part->GetCursorCount(), 1u);
    Processor()->Undo();
    EXPECT_EQ(Matrix(box), "1 0 0 1 0 0");
    EXPECT_FALSE(Processor()->CanUndo());

    // A drag that ends where it began submits nothing.
    Processor()->Redo();
    Drag(copy, 12, 7, 12, 7);
    Processor()->Undo();
    EXPECT_FALSE(Processor()->CanUndo());
}

TEST_F(EditCopyTest, ClicksAndKeysThatEndTheEdit)
{
    struct Case {
        const char* what;
        wxEventType type;
        bool onCopy;
        bool ends;
    } const cases[] = {
        {"double click", wxEVT_LEFT_DCLICK, true, true},
        {"press beside", wxEVT_LEFT_DOWN, false, true},
        {"press on it", wxEVT_LEFT_DOWN, true, false},
    };
    for (const Case& c : cases) {
        CommandBox* box = Add("box");
        C* copy = Edit(box);
        ASSERT_TRUE(copy);
        const d2aCanvasObjectPtr keep(copy);
        Mouse(copy, c.type, 2, 2, c.onCopy, c.type == wxEVT_LEFT_DOWN);
        EXPECT_EQ(!box->GetEditing(), c.ends) << c.what;
        if (box->GetEditing())
            copy->EndEdit();
        if (m_part->GetCursorCount())
            m_part->PopCursor();
    }

    CommandBox* box = Add("box");
    C* copy = Edit(box);
    ASSERT_TRUE(copy);
    const d2aCanvasObjectPtr keep(copy);
    wxKeyEvent space(wxEVT_CHAR);
    space.m_keyCode = WXK_SPACE;
    EXPECT_FALSE(box->ProcessEvent(space));
    EXPECT_TRUE(box->GetEditing());
    EXPECT_FALSE(copy->ProcessEvent(space));
    EXPECT_FALSE(box->GetEditing());
}

// A controller that notes which object a press asks it to edit.
class SubEditRecorder : public d2aToolContr
{
public:
    SubEditRecorder() : d2aToolContr(nullptr) {}
    bool StartEditingObject(d2aCanvasObject* object, d2aIterC&) override
    {
        started = object;
        return true;
    }
    d2aCanvasObject* started = nullptr;
};

TEST_F(EditCopyTest, APressOnASubEditCopyEditsTheChildOfAMovedObject)
{
    auto* group = new C(100, 0);
    group->SetName("group");
    auto* child = new d2aRect(0, 0, 10, 10);
    child->SetSubEditAsChild(true);
    group->Append(child);
    Drawing()->Append(group);
    C* copy = Edit(group);
    ASSERT_TRUE(copy);
    copy->SetSubEdit(true);
    const d2aSmrtPtr<SubEditRecorder> recorder(new SubEditRecorder);
    C::PropIdController->SetValue(copy, d2aAutoZeroPtr<d2aObject>(recorder.Get()));
    // The child lies at 100..110 in the world: a press there edits it, a
    // press where it would lie without the object's move does not.
    Mouse(copy, wxEVT_LEFT_DOWN, 5, 5, true, true);
    EXPECT_EQ(recorder->started, nullptr);
    Mouse(copy, wxEVT_LEFT_DOWN, 105, 5, true, true);
    EXPECT_EQ(recorder->started, child);
    if (m_part->GetCursorCount() > 1)
        m_part->PopCursor();
}

TEST_F(EditCopyTest, RightClickAsksForAPopupAndTipsFollowTheMouse)
{
    CommandBox* box = Add("box");
    EXPECT_FALSE(Mouse(box, wxEVT_RIGHT_DOWN, 2, 2));

    d2aText* tip = box->SetObjectTip("tip", 1, 2, 3, 0, d2aFont());
    auto* property = dynamic_cast<d2aCanvasObjectPtrProperty*>(box->FindLocalProperty(C::PropIdObjecttip));
    ASSERT_TRUE(property);
    EXPECT_EQ(property->GetCanvasObject(), tip);
    EXPECT_FALSE(property->IsVisible());
    EXPECT_TRUE(property->CanRender());
    EXPECT_TRUE(tip->GetIsProperty());
    d2aIterC ic(m_part.Get());
    d2aCanvasObjectMouseEvent enter(&ic, box, d2aEVT_OBJECT_ENTER, 2, 2);
    box->ProcessEvent(enter);
    EXPECT_TRUE(property->IsVisible());
    d2aCanvasObjectMouseEvent leave(&ic, box, d2aEVT_OBJECT_LEAVE, 2, 2);
    box->ProcessEvent(leave);
    EXPECT_FALSE(property->IsVisible());
}

// A display window that notes the menus it is asked to pop up instead of
// running the toolkit's modal menu loop.
class MenuFrame : public wxFrame
{
public:
    MenuFrame() : wxFrame(nullptr, wxID_ANY, "canvas") {}
    int popups = 0;
    wxPoint at;

protected:
    bool DoPopupMenu(wxMenu*, int x, int y) override
    {
        ++popups;
        at = wxPoint(x, y);
        return true;
    }
};

TEST_F(EditCopyTest, PopupMenuAndTipWindowOpenOnTheDisplayWindow)
{
    auto* frame = new MenuFrame;
    frame->Show();
    m_part->SetDisplayWindow(frame);
    CommandBox* box = Add("box");
    wxMenu menu;
    menu.Append(wxID_COPY, "Copy");
    C::PropIdPopupMenu->SetValue(box, &menu);
    d2aIterC ic(m_part.Get());
    wxMouseEvent right(wxEVT_RIGHT_DOWN);
    right.SetPosition(wxPoint(12, 34));
    d2aCanvasObjectMouseEvent event(&ic, box, d2aHitHow{}, 2, 2, right);
    EXPECT_TRUE(box->ProcessEvent(event));
    EXPECT_EQ(frame->popups, 1);
    EXPECT_EQ(frame->at, wxPoint(12, 34));

    box->SetProperty(new d2aTipWindowProperty(C::PropIdTipWindow, nullptr, "a tip"));
    auto tip = [box] {
        return dynamic_cast<d2aTipWindowProperty*>(box->FindLocalProperty(C::PropIdTipWindow));
    };
    d2aCanvasObjectMouseEvent enter(&ic, box, d2aEVT_OBJECT_ENTER, 2, 2, &right);
    box->ProcessEvent(enter);
    wxWindow* first = tip()->GetValue();
    ASSERT_TRUE(first);
    // The next enter closes the tip still open and opens a new one, also
    // over the object's own area on the screen.
    tip()->SetUseObjectArea(true);
    box->ProcessEvent(enter);
    EXPECT_TRUE(tip()->GetValue());
    {
        d2aSmrtPtr<d2aTipWindowProperty> copy = new d2aTipWindowProperty(*tip());
        EXPECT_TRUE(copy->GetUseObjectArea());
        // The copy would close the tip when it goes.
        copy->SetValue(nullptr);
    }
    m_part->SetDisplayWindow(nullptr);
    // The tip, which holds the mouse until it is dismissed, goes with its
    // property.
    wxWeakRef<wxWindow> open(tip()->GetValue());
    box->RemoveProperty(C::PropIdTipWindow);
    EXPECT_TRUE(!open || !open->IsShown());
    frame->Destroy();
}

TEST_F(EditCopyTest, SetHandlePosMovesTheNamedHandle)
{
    CommandBox* box = Add("box");
    C* copy = Edit(box);
    ASSERT_TRUE(copy);
    d2aHandle* handle = copy->SetHandlePos("handle3", 30, 40);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->GetTransformMatrix().GetValue(2, 0), 30);
    EXPECT_EQ(handle->GetTransformMatrix().GetValue(2, 1), 40);
    // Markers are no handles, and "handle" names none.
    EXPECT_EQ(copy->SetHandlePos("around", 1, 1), nullptr);
    EXPECT_EQ(copy->SetHandlePos("handle", 1, 1), nullptr);
}

} // namespace
