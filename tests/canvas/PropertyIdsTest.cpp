/*
 * Checks how values reach a d2aCanvasObject through its static property ids. A store ends either
 * in a setter of the object or as a d2aNamedProperty in the object's own list, and the tests fix
 * which one it is, when OnPropertyChanged follows, what a read gives while nothing is stored, and
 * what collecting and cloning make of the values. The ids are shared between objects, but each
 * test stores into objects of its own. Within a test the order of steps matters, since later
 * checks build on values and notice counts left by earlier ones.
 */
#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace canvastest;
using C = d2aCanvasObject;
using pelkotest::ExpectAsserts;
using pelkotest::LogCapture;

namespace
{

// The 79 names in registration order.
const char* const registered[] = {"TransformMatrix",
                                  "Position",
                                  "Layer",
                                  "Selected",
                                  "Selectable",
                                  "SubEdit",
                                  "SubEditAsChild",
                                  "Visible",
                                  "Draggable",
                                  "Showshadow",
                                  "Filled",
                                  "GroupA",
                                  "GroupB",
                                  "GeneratePins",
                                  "Bin",
                                  "Bin2",
                                  "Pending",
                                  "Snap",
                                  "SnapTo",
                                  "Pushin",
                                  "Prerenderaschild",
                                  "Visiblechilds",
                                  "Editable",
                                  "Editing",
                                  "EditingRender",
                                  "ChildrenOnSameLayer",
                                  "DoConnect",
                                  "IsOnCorridorPath",
                                  "HasPins",
                                  "IsProperty",
                                  "MouseInObject",
                                  "HighLight",
                                  "Template",
                                  "External",
                                  "Used",
                                  "Release",
                                  "DisableFeedback",
                                  "Allowrotation",
                                  "preserveAspectRatio",
                                  "Allowsizing",
                                  "Allowskew",
                                  "SkipBase",
                                  "IncludeChildren",
                                  "ToolDecoration",
                                  "TemporaryObject",
                                  "FirstEventInObject",
                                  "Begin",
                                  "End",
                                  "EndScaleX",
                                  "EndScaleY",
                                  "Spline",
                                  "ContourWidth",
                                  "Original",
                                  "Editcopy",
                                  "Parent",
                                  "Objecttip",
                                  "Controller",
                                  "Editmode",
                                  "Editstyle",
                                  "Index",
                                  "RefDesCount",
                                  "RefDesNr",
                                  "Shadowstyle",
                                  "Fill",
                                  "Stroke",
                                  "ToolObject",
                                  "BoundingBox",
                                  "FillColour",
                                  "StrokeColour",
                                  "ViewSpecific",
                                  "ViewDependent",
                                  "IntViewDependTransform",
                                  "Datatype",
                                  "DateTime",
                                  "ModificationDateTime",
                                  "AccessDateTime",
                                  "PopupMenu",
                                  "TipWindow",
                                  "Tags"};

// Counts the change notices an object receives.
class PropListener : public Box
{
public:
    // The name "l" appears in the warning text that a test looks for.
    PropListener() : Box("l") {}
    std::vector<const d2aPropertyId*> changes;
    void OnPropertyChanged(const d2aPropertyId* id) override
    {
        // The id is noted first and then passed on, so the object still reacts to the change as a
        // plain Box does.
        changes.push_back(id);
        Box::OnPropertyChanged(id);
    }
};

// An id that no canvas object registers.
d2aPropertyIdBool& Foreign()
{
    // A local static gives the same id object on each call, made on the first one. It is never
    // added to the canvas registry, which is what makes stores through it fail.
    static d2aPropertyIdBool id("NotACanvasId", 0, false);
    return id;
}

} // namespace

TEST(CanvasPropertyIds, RegistryHoldsEveryIdInNameOrder)
{
    const std::vector<const d2aPropertyId*> ids = C::GetCanvasPropertyIds();
    // A name added to or dropped from the registry shows up here first, so the list above has to
    // be kept in step with it.
    ASSERT_EQ(ids.size(), std::size(registered));
    std::vector<wxString> names;
    for (const d2aPropertyId* id : ids)
        names.push_back(id->GetName());
    std::vector<wxString> expected(std::begin(registered), std::end(registered));
    // The comparison is by character code, so capitals come before small letters. That puts
    // "preserveAspectRatio" last, after "Visiblechilds", and not between "Position" and "Release".
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(names.front(), "AccessDateTime");
    EXPECT_EQ(names.back(), "preserveAspectRatio");

    d2aSmrtPtr<C> object = new C;
    for (const char* name : registered)
        EXPECT_EQ(object->GetPropertyIdByName(name)->GetName(), name);
    // The qualified call asks the base class alone. The object gives the same answer for "layer",
    // so the canvas registry does not take it for "Layer": case counts in a lookup.
    EXPECT_EQ(object->GetPropertyIdByName("layer"), object->d2aObject::GetPropertyIdByName("layer"));
    EXPECT_EQ(object->GetPropertyIdByName("Name"), d2aObject::PROPID_Name())
        << "the base registry answers next";

    // The assert is expected, so the catcher has to be in place before the duplicate is added.
    ExpectAsserts expect;
    d2aPropertyIdBool duplicate("Visible", 0, false);
    duplicate.SmrtPtrOwn();
    // The return value is true for a duplicate as well, so it does not tell whether the id was
    // taken. The name still leads to the id registered first.
    EXPECT_TRUE(C::AddPropertyId(&duplicate));
    EXPECT_TRUE(expect.Saw("The property id name 'Visible' already exists in #d2aCanvasObject"));
    EXPECT_EQ(object->GetPropertyIdByName("Visible"), C::PropIdVisible);
}

TEST(CanvasPropertyIds, SetBranchesWithTheirWarningsAndNotices)
{
    d2aSmrtPtr<PropListener> object = new PropListener;
    {
        // Not registered: warning, nothing stored, no notice.
        LogCapture log;
        Foreign().SetValue(object, true);
        EXPECT_TRUE(log.Contains("object with name l does not have propertyId with name: NotACanvasId"));
        EXPECT_TRUE(object->changes.empty());
    }
    {
        // A property of another id.
        LogCapture log;
        // The property belongs to Bin but is set through Selected. The mismatch is logged, and the
        // value does not reach Bin by way of the property's own id either.
        d2aBoolProperty other(C::PropIdBin, true);
        C::PropIdSelected->SetPropertyToObject(object, &other);
        EXPECT_TRUE(log.Contains(
            "d2aNamedProperty Id with name Bin does not fit propertyId to set with name: Selected"));
        EXPECT_FALSE(object->GetBin());
    }
    {
        // A property of the wrong class.
        ExpectAsserts expect;
        // Here the id fits but the value type does not: a 16-bit number for an id that holds a
        // bool. That is caught by the assert in the cast, not by a logged warning.
        d2aUint16Property wrong(C::PropIdSelected, 1);
        C::PropIdSelected->SetPropertyToObject(object, &wrong);
        EXPECT_TRUE(expect.Saw("wxStaticCast() used incorrectly"));
    }
    // Setter branch: a flag through its accessor, then the notice.
    C::PropIdBin->SetValue(object, true);
    EXPECT_TRUE(object->GetBin());
    // Exactly one notice in total also proves that none of the three refused stores above sent
    // one.
    ASSERT_EQ(object->changes.size(), 1u);
    EXPECT_EQ(object->changes.back(), C::PropIdBin);
    // List branch without Multiple: one property holding the last value.
    C::PropIdIndex->SetValue(object, 3);
    // The second store replaces the first, so 4 is read back and no 3 is left behind it.
    C::PropIdIndex->SetValue(object, 4);
    EXPECT_EQ(C::PropIdIndex->GetPropertyValue(object), 4);
    // With Multiple: both stay, in order.
    C::PropIdBoundingBox->SetValue(object, d2aBoundingBox(0, 0, 1, 1));
    C::PropIdBoundingBox->SetValue(object, d2aBoundingBox(0, 0, 2, 2));
    // Counted over the object's list, because GetPropertyValue gives just one value even when
    // several are stored.
    int boxes = 0;
    for (const d2aNamedPropertyPtr& property : object->GetPropertyList())
        boxes += property->GetId() == C::PropIdBoundingBox;
    EXPECT_EQ(boxes, 2);
    // With several values the read gives the first one stored: the maximum is 1 from the first
    // box, not 2 from the second.
    EXPECT_EQ(C::PropIdBoundingBox->GetPropertyValue(object).GetMaxX(), 1);
    // SetOnlyMember on a list-only id: nothing stored, no notice.
    const size_t notices = object->changes.size();
    C::PropIdSkipBase->SetValue(object, true, d2aPropertyId::SetMemberOnly);
    EXPECT_EQ(object->FindLocalProperty(C::PropIdSkipBase), nullptr);
    EXPECT_EQ(object->changes.size(), notices);
    // SetRemoveFirst on a bound id clears the list and still sets the member.
    object->AddProperty(new d2aUint16Property(C::PropIdLayer, 9));
    // AddProperty has put a 9 straight into the list, past the setter. The mode used here drops
    // that entry, so the list cannot hold a value that differs from the member's 5.
    C::PropIdLayer->SetValue(object, 5, d2aPropertyId::SetRemoveExisting);
    EXPECT_EQ(object->FindLocalProperty(C::PropIdLayer), nullptr);
    EXPECT_EQ(object->GetLayer(), 5);
}

TEST(CanvasPropertyIds, StoresThroughIdsFollowTheFlagSetters)
{
    d2aSmrtPtr<Box> object = new Box("o", 1, 2);
    // Clears the pending flag, runs one store and tells whether that store raised it again.
    // Without the reset, the flag raised by one case would carry over into the next.
    const auto pendingAfter = [&](auto store) {
        object->SetPending(false);
        store();
        return object->GetPending();
    };
    EXPECT_FALSE(pendingAfter([&] { C::PropIdVisible->SetValue(object, true); }));
    EXPECT_TRUE(pendingAfter([&] { C::PropIdGroupA->SetValue(object, false); }));
    // The box was made at 1,2, so this store changes nothing and leaves the flag clear; moving x
    // to 3 on the next line raises it.
    EXPECT_FALSE(pendingAfter([&] { C::PropIdPosition->SetValue(object, wxPoint2DDouble(1, 2)); }));
    EXPECT_TRUE(pendingAfter([&] { C::PropIdPosition->SetValue(object, wxPoint2DDouble(3, 2)); }));
    // Unlike the position, the matrix is not compared with the old one: storing the object's own
    // matrix raises the flag all the same.
    EXPECT_TRUE(
        pendingAfter([&] { C::PropIdTransformMatrix->SetValue(object, object->GetTransformMatrix()); }));
    EXPECT_TRUE(pendingAfter([&] { C::PropIdLayer->SetValue(object, 2); }));

    // A store through the id obeys the same rule as the setter: an object that is not selectable
    // cannot become selected.
    object->SetSelectable(false);
    C::PropIdSelected->SetValue(object, true);
    EXPECT_FALSE(object->GetSelected());

    C::PropIdPushin->SetValue(object, false);
    EXPECT_EQ(object->GetFlags().GetPushinByte(), 0);
    C::PropIdRelease->SetValue(object, true);
    EXPECT_TRUE(object->GetRelease());
    C::PropIdTemplate->SetValue(object, true);
    EXPECT_TRUE(C::PropIdTemplate->GetPropertyValue(object));
    // Still the position from the move above; writing the object's own matrix back did not shift
    // it.
    EXPECT_EQ(C::PropIdPosition->GetPropertyValue(object), wxPoint2DDouble(3, 2));
}

TEST(CanvasPropertyIds, DefaultsAndValuesMadeFromObjects)
{
    d2aSmrtPtr<C> object = new C;
    // A read with nothing stored gives a default, while CreatePropertyFromObject returns null for
    // the same state. A caller that has to tell "not set" from "false" needs the second, and must
    // expect the null.
    EXPECT_FALSE(C::PropIdAllowsizing->GetPropertyValue(object));
    EXPECT_EQ(C::PropIdAllowsizing->CreatePropertyFromObject(object), nullptr);
    // The default depends on the type: an invalid date, an invalid box, the identity matrix and an
    // empty fill pointer.
    EXPECT_FALSE(C::PropIdDateTime->GetPropertyValue(object).IsValid());
    EXPECT_FALSE(C::PropIdBoundingBox->GetPropertyValue(object).GetValid());
    EXPECT_TRUE(C::PropIdIntViewDependTransform->GetPropertyValue(object).IsIdentity());
    EXPECT_EQ(C::PropIdFill->GetPropertyValue(object).GetData(), nullptr);

    // The caller owns the property. The numbers may be split by blanks, tabs or line ends and are
    // two corners in any order: 1,2 and 5,-3 give a minimum y of -3 and a maximum x of 5.
    std::unique_ptr<d2aNamedProperty> box(C::PropIdBoundingBox->CreatePropertyFromString("1 2\t5 -3\n"));
    const d2aBoundingBox read = static_cast<d2aBoudingBoxProperty&>(*box).GetValue();
    EXPECT_EQ(read.GetMinY(), -3);
    EXPECT_EQ(read.GetMaxX(), 5);
    std::unique_ptr<d2aNamedProperty> empty(C::PropIdBoundingBox->CreatePropertyFromString(""));
    // An empty text still gives a property, holding an invalid box, so it is the value that has to
    // be checked and not the pointer.
    EXPECT_FALSE(static_cast<d2aBoudingBoxProperty&>(*empty).GetValue().GetValid());
    std::unique_ptr<d2aNamedProperty> tags(C::PropIdTags->CreatePropertyFromString("1 2 3"));
    // Tags are not read from text: a property comes back, but its list is empty even for "1 2 3".
    EXPECT_TRUE(static_cast<d2aTagVecProperty&>(*tags).GetValue().empty());
    // These three ids make no property from the text at all and return null, so the result must be
    // tested before use.
    EXPECT_EQ(C::PropIdBegin->CreatePropertyFromString("x"), nullptr);
    EXPECT_EQ(C::PropIdFill->CreatePropertyFromString("x"), nullptr);
    EXPECT_EQ(C::PropIdPosition->CreatePropertyFromString("x"), nullptr);
}

TEST(CanvasPropertyIds, CollectListsCanvasIdsByNameBeforeTheBase)
{
    d2aSmrtPtr<C> object = new C;
    // These two ids are the first and the last in name order, so storing both shows the two ends
    // of the canvas part of the list.
    C::PropIdAccessDateTime->SetValue(object, wxDateTime::Now());
    C::PropIdpreserveAspectRatio->SetValue(object, true);
    object->SetName("n");
    d2aNamedPropertyList list;
    object->CollectProperties(list);
    std::vector<wxString> names;
    for (const d2aNamedPropertyPtr& property : list)
        names.push_back(property->GetName());
    // Gives the place of a name in the collected list. A missing name gives the list's size, past
    // the last valid index.
    const auto at = [&](const char* name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_EQ(at("AccessDateTime"), 0);
    // Visiblechilds was never set here and is collected all the same, so the list is not limited
    // to values that were stored.
    EXPECT_GT(at("preserveAspectRatio"), at("Visiblechilds"));
    EXPECT_LT(at("preserveAspectRatio"), at("Name"));
    // Layer was not set either; the lookup makes its value from the object and gives 0.
    EXPECT_EQ(object->FindPropertyByName("Layer")->GetUint16(), 0);
    EXPECT_EQ(object->FindPropertyByName("Name")->GetString(), "n");
}

TEST(CanvasPropertyIds, ControllerReadsNullOnceItsObjectDies)
{
    d2aSmrtPtr<C> element = new C;
    d2aSmrtPtr<C> controller = new C;
    // The pointer type does not keep its target alive, so the element's property does not prolong
    // the controller's life.
    C::PropIdController->SetValue(element, d2aAutoZeroPtr<d2aObject>(controller.Get()));
    EXPECT_EQ(C::PropIdController->GetPropertyValue(element).Get(), controller.Get());
    // The copy is made while the controller still lives, so it starts out with a valid pointer
    // that has to be cleared separately from the element's.
    d2aSmrtPtr<C> copy = static_cast<C*>(element->Clone(0));
    // This drops the last owner and destroys the controller. Both reads below must then give null
    // and not a dangling address.
    controller = nullptr;
    EXPECT_EQ(C::PropIdController->GetPropertyValue(element).Get(), nullptr);
    EXPECT_EQ(C::PropIdController->GetPropertyValue(copy).Get(), nullptr);
}

TEST(CanvasPropertyIds, ReferenceClonesShareUnlessDeep)
{
    d2aSmrtPtr<C> owner = new C;
    d2aSmrtPtr<C> held = new C;
    C::PropIdBegin->SetValue(owner, held.Get());
    // Even with clone_deep the copy refers to the very same held object, so a change made to it
    // through one owner is seen through the other.
    d2aSmrtPtr<C> copy = static_cast<C*>(owner->Clone(clone_deep));
    // Begin does not ask for deep copies of what it holds.
    EXPECT_EQ(C::PropIdBegin->GetPropertyValue(copy).Get(), held.Get());
}
