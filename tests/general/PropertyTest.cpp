/*
 * Checks properties that hold pointers: counted and auto-zero references to objects, raw void
 * pointers, and wxWidgets windows. The ReferenceProperty tests build properties directly or set
 * them on a Holder through its ids, then look at text form, reference counts, cloning and a trip
 * through XML. The WindowProperty tests build properties on local ids and follow when a window is
 * closed, hidden or forgotten. Several tests end a lifetime by hand, so the order of their deletes
 * and resets is part of what is checked.
 */
#include "PropertyTestObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <derav2a/general/d2aProperty.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/tipwin.h>

using namespace proptest;
using pelkotest::LogCapture;

TEST(ReferenceProperty, TextFormsOfHolders)
{
    // Keeps one counted reference for the whole test, since the auto-zero case does not keep the
    // object alive.
    d2aSmrtPtr<Holder> target = new Holder;
    int dummy = 0;
    struct Case {
        d2aNamedPropertyPtr property;
        const char* value;
    } cases[] = {
        {new d2aProperty(Holder::PROPID_Ref(), static_cast<d2aObject*>(nullptr)), "NULL"},
        {new d2aProperty(Holder::PROPID_Ref(), target.Get()), "RefObject"},
        {new d2aAutoZeroProperty(Holder::PROPID_Weak(), target.Get()), "RefObject"},
        {new d2aVoidPtrProperty(Holder::PROPID_Ref(), &dummy), "VOID"},
        {new d2aVoidPtrProperty(Holder::PROPID_Ref(), nullptr), "NULL"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.property->StringValueRepresentation(), c.value);
        // The full form is the name directly followed by the value, without a separator: a
        // property named Ref that holds null gives "RefNULL".
        EXPECT_EQ(c.property->StringRepresentation(), c.property->GetName() + c.value);
    }
}

TEST(ReferenceProperty, AutoZeroForgetsADeadObject)
{
    d2aSmrtPtr<Holder> owner = new Holder;
    d2aSmrtPtr<Holder> target = new Holder;
    Holder::PROPID_Weak()->SetValue(owner, target.Get());
    EXPECT_EQ(target->GetRefCount(), 1) << "an auto-zero pointer does not count";
    d2aNamedProperty* weak = owner->FindLocalProperty(Holder::PROPID_Weak());
    EXPECT_EQ(weak->GetRefObject(), target.Get());
    // This drops the last counted reference and destroys the object. The property itself lives on
    // in owner, so weak can still be asked.
    target = nullptr;
    EXPECT_EQ(weak->GetRefObject(), nullptr);
    EXPECT_EQ(weak->StringValueRepresentation(), "NULL");
}

TEST(ReferenceProperty, CloningSharesOrCopiesTheHeldObject)
{
    d2aSmrtPtr<Holder> target = new Holder;
    d2aProperty shared(Holder::PROPID_Ref(), target.Get());
    d2aNamedPropertyPtr sharedCopy = shared.Clone(clone_deep);
    EXPECT_EQ(sharedCopy->GetRefObject(), target.Get());
    // The three references are target, shared and sharedCopy. The id lacks CloneHeldObject, so
    // even clone_deep shares the object.
    EXPECT_EQ(target->GetRefCount(), 3);

    d2aProperty owned(Holder::PROPID_Owned(), target.Get());
    // CloneHeldObject alone does not copy the object; the caller must also pass clone_deep, as the
    // deep clone below does.
    d2aNamedPropertyPtr shallow = owned.Clone(0);
    EXPECT_EQ(shallow->GetRefObject(), target.Get());
    d2aNamedPropertyPtr deep = owned.Clone(clone_deep);
    ASSERT_NE(deep->GetRefObject(), nullptr);
    EXPECT_NE(deep->GetRefObject(), target.Get());
    // The new object belongs to the deep property alone, hence a count of one.
    EXPECT_EQ(deep->GetRefObject()->GetRefCount(), 1);

    // An auto-zero copy never makes an object that nobody would own.
    d2aAutoZeroProperty weak(Holder::PROPID_Owned(), target.Get());
    d2aNamedPropertyPtr weakCopy = weak.Clone(clone_deep);
    EXPECT_EQ(weakCopy->GetRefObject(), target.Get());
}

TEST(ReferenceProperty, HeldObjectTravelsInsideThePropertyElement)
{
    d2aSmrtPtr<Holder> owner = new Holder;
    d2aSmrtPtr<Holder> target = new Holder;
    target->SetName("Mischer");
    Holder::PROPID_Ref()->SetValue(owner, target);
    // The writer ends its lines with CR LF while the fragment below has plain line feeds, so the
    // text goes through Lf before the search.
    const std::string text = Lf(SaveToText(*owner));
    EXPECT_NE(text.find("<o classname=\"d2aProperty\" name=\"Ref\">\n"
                        "            <o classname=\"Holder\" id=\""),
              std::string::npos)
        << text;
    // The comma operator runs both SetCheck calls, left to right, before owner is dereferenced and
    // saved.
    d2aSmrtPtr<Holder> loaded =
        LoadFromText(SaveToText(*(owner->SetCheck(false), target->SetCheck(false), owner)));
    d2aObject* held = Holder::PROPID_Ref()->GetPropertyValue(loaded);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetName(), "Mischer");
}

TEST(ReferenceProperty, UnknownClassInsideIsSkipped)
{
    LogCapture log;
    // The unknown element has a valid Holder nested in it. That inner object must be skipped along
    // with its parent and not end up as the value of Ref.
    d2aSmrtPtr<Holder> loaded =
        LoadFromText("<o classname=\"Holder\"><properties>\n"
                     "<o classname=\"d2aProperty\" name=\"Ref\"><o classname=\"Nowhere\"><o "
                     "classname=\"Holder\"/></o></o>\n"
                     "<o classname=\"d2aBoolProperty\" name=\"Visible\" value=\"false\"/>\n"
                     "</properties></o>");
    EXPECT_TRUE(log.Contains("could not create d2aObject Nowhere, will be skipped line 2"));
    EXPECT_EQ(Holder::PROPID_Ref()->GetPropertyValue(loaded).Get(), nullptr);
    // Visible defaults to true, so false proves that reading went on with the sibling after the
    // skipped element.
    EXPECT_FALSE(Holder::PROPID_Visible()->GetPropertyValue(loaded));
}

TEST(ReferenceProperty, PointerNeverSurvivesAFile)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    int dummy = 0;
    d2aObject::PROPID_autozeroptrlist()->SetValue(holder, &dummy);
    const std::string text = SaveToText(*holder);
    // The pointer is written as a fixed word instead of an address, so there is nothing to turn
    // back into a pointer on loading.
    EXPECT_NE(text.find("classname=\"d2aVoidPtrProperty\" name=\"autozeroptrlist\" value=\"VOID\""),
              std::string::npos);
    d2aSmrtPtr<Holder> loaded = LoadFromText(text);
    const d2aNamedProperty* pointer = loaded->FindLocalProperty(d2aObject::PROPID_autozeroptrlist());
    // The property is restored as an entry in the list; just its pointer comes back null.
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->GetVoidPtr(), nullptr);
}

TEST(WindowProperty, ClosesItsWindowOnceAndForgetsAClosedOne)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "tip");
    int closes = 0;
    frame->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        ++closes;
        // Without a skip the default close handling does not run, so the frame survives the close
        // and can be deleted by hand further down.
        event.Skip(false);
    });
    // Declared before the properties that receive its address, so it outlives them.
    d2aPropertyIdWindow id("Window", 0, nullptr);
    auto* first = new d2aWindowProperty(&id, frame);
    d2aNamedPropertyPtr second = first->Clone(0);
    EXPECT_EQ(static_cast<d2aWindowProperty*>(second.Get())->GetValue(), frame);
    // Deleting one property closes the frame even though the copy still refers to it.
    delete first;
    EXPECT_EQ(closes, 1);
    delete frame; // destroyed elsewhere: the copy must forget it
    EXPECT_EQ(static_cast<d2aWindowProperty*>(second.Get())->GetValue(), nullptr);
    second = nullptr; // must not touch the destroyed window
    EXPECT_EQ(closes, 1);
}

TEST(WindowProperty, TipWindowGoesWithItsProperty)
{
    // A tip window does not answer a plain close request; it would stay on
    // the screen until the mouse left it.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "tip", wxPoint(10, 10), wxSize(200, 100));
    frame->Show();
    wxTipWindow* window = nullptr;
    window = new wxTipWindow(frame, "Vorlauf", 200, &window);
    // The weak reference turns null when the window is destroyed, which lets the test ask about it
    // without touching freed memory.
    wxWeakRef<wxWindow> tipWindow(window);
    ASSERT_TRUE(tipWindow->IsShown());
    d2aPropertyIdWindow id("Tip", 0, nullptr);
    auto* property = new d2aTipWindowProperty(&id, window, "Vorlauf");
    d2aNamedPropertyPtr copy = property->Clone(0);
    delete property;
    // Either outcome is accepted here, because a window may be hidden first and destroyed later.
    EXPECT_TRUE(!tipWindow || !tipWindow->IsShown());
    // The copy finds the tip going and leaves it.
    copy = nullptr;
    // wxWidgets deletes windows scheduled for destruction during idle processing, so the check for
    // the dead tip has to come after this call.
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(tipWindow) << "the tip window is still alive";
    // The property took the tip's own pointer away, so it is not cleared.
    EXPECT_NE(window, nullptr);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

TEST(WindowProperty, TipCopyKeepsTextButNotRectangle)
{
    d2aPropertyIdWindow id("Tip", 0, nullptr);
    d2aTipWindowProperty tip(&id, nullptr, "Vorlauf");
    // Without a rectangle argument the tip gets a 40 by 40 area centred on the origin.
    EXPECT_EQ(tip.GetRect(), wxRect(-20, -20, 40, 40));
    d2aNamedPropertyPtr copy = tip.Clone(0);
    auto* tipCopy = static_cast<d2aTipWindowProperty*>(copy.Get());
    EXPECT_EQ(tipCopy->GetTipText(), "Vorlauf");
    EXPECT_EQ(tipCopy->GetRect(), wxRect(0, 0, 0, 0));
}

TEST(WindowProperty, TipBoundsStandAtTheMouse)
{
    d2aPropertyIdWindow id("Tip", 0, nullptr);
    const d2aTipWindowProperty tip(&id, nullptr, "Vorlauf", wxRect(5, 6, 40, 20));
    // The point replaces the position (5, 6), while the size 40 by 20 is kept.
    EXPECT_EQ(tip.GetBoundsAt(wxPoint(100, 50)), wxRect(100, 50, 40, 20));
}
