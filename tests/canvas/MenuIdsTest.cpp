/*
 * Checks the canvas command items, the tool and dialog ids and a few registrations against fixed
 * expectations. Most command tests walk the table from d2aCanvasMenuIdAccessors(), call each
 * accessor for its item, and compare kind, texts and id with lists and totals written out here. A
 * new or removed command therefore has to be matched in several tests at once: 263 items in all
 * must equal 139 normal plus 124 check items. The items are shared by the tests of one process, so
 * a test that changes one has to put it back.
 */
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawingRegistrations.h>
#include <derav2a/canvas/src/drawing/d2aToolIds.h>

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <set>

namespace
{

// The match respects case, and the prefix has to stand at the very start of the text.
bool StartsWith(const wxString& text, const char* prefix)
{
    return text.StartsWith(prefix);
}

// Collects the address of the item behind each accessor, in table order. Storing addresses works
// because an accessor returns a reference to the same item on every call, which
// EachAccessorMakesOneRegisteredItemWithItsNameAsId checks. The vector owns nothing.
std::vector<d2aMenuIdItem*> AllItems()
{
    std::vector<d2aMenuIdItem*> items;
    for (const d2aMenuIdAccessor accessor : d2aCanvasMenuIdAccessors())
        items.push_back(&accessor());
    return items;
}

} // namespace

// A resource naming a command and the command's item meet one id: the
// resource table reserves the id on the first request, from either side.
TEST(CanvasMenuIds, ResourceMenuAndItemShareTheIdWhicheverAsksFirst)
{
    // The menu item has a command's name and no numeric id, so loading it has to turn the name
    // into an id through the resource table. Its label differs from the command's own, which shows
    // that the name alone makes the link.
    const char* xrc =
        "<?xml version='1.0'?><resource xmlns='http://www.wxwidgets.org/wxxrc' version='2.5.3.0'>"
        "<object class='wxMenu' name='CanvasMenuIdsTestMenu'>"
        "<object class='wxMenuItem' name='CmdMenu_Selected_ToTop'><label>top</label></object>"
        "</object></resource>";
    wxStringInputStream stream(xrc);
    // LoadDocument takes over the document, so nothing here deletes it.
    auto* document = new wxXmlDocument(stream);
    ASSERT_TRUE(document->IsOk());
    wxXmlResource resources;
    // The handlers must be in place before LoadMenu, which otherwise finds nothing that can build
    // a wxMenu.
    resources.InitAllHandlers();
    ASSERT_TRUE(resources.LoadDocument(document, "CanvasMenuIdsTest"));
    // The menu is attached to no menu bar or window, so the test has to own it.
    std::unique_ptr<wxMenu> menu(resources.LoadMenu("CanvasMenuIdsTestMenu"));
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->GetMenuItemCount(), 1u);
    // First direction: the menu was loaded above and the accessor is called only now, yet both
    // give one id.
    EXPECT_EQ(menu->FindItemByPosition(0)->GetId(), CmdMenu_Selected_ToTop().GetId());

    // Asked of the resource table by name alone.
    const int itemId = CmdMenu_Selected_ToBack().GetId();
    // Second direction: the id was read from the item first, and the lookup by name has to return
    // that number rather than reserve a new one.
    EXPECT_EQ(wxXmlResource::GetXRCID("CmdMenu_Selected_ToBack"), itemId);
}

// Walks the whole table and checks for each item that repeated calls, the lookup by name and the
// resource table agree on it. The two sets find duplicates across items, which the checks inside
// the loop can't see.
TEST(CanvasMenuIds, EachAccessorMakesOneRegisteredItemWithItsNameAsId)
{
    std::set<int> ids;
    std::set<wxString> names;
    for (const d2aMenuIdAccessor accessor : d2aCanvasMenuIdAccessors()) {
        d2aMenuIdItem& item = accessor();
        SCOPED_TRACE(item.GetName().utf8_string());
        // Addresses are compared, not contents: a second call that made an equal copy would fail
        // here.
        EXPECT_EQ(&accessor(), &item);
        EXPECT_EQ(accessor().GetId(), item.GetId());
        EXPECT_TRUE(StartsWith(item.GetName(), "CmdMenu_"));
        EXPECT_EQ(item.GetId(), wxXmlResource::GetXRCID(item.GetName()));
        // An unknown name doesn't fail in GetItemByName but yields an item called NoCommandId, so
        // the address shows that the right item was found.
        EXPECT_EQ(&d2aMenuIdItem::GetItemByName(item.GetName()), &item);
        EXPECT_FALSE(item.GetLabel().empty());
        EXPECT_FALSE(item.GetHelp().empty());
        // Enabled and unchecked is the state expected of an untouched item, so a test that runs
        // earlier in the same process must not leave an item disabled or checked.
        EXPECT_TRUE(item.IsEnabled());
        EXPECT_FALSE(item.IsChecked());
        ids.insert(item.GetId());
        names.insert(item.GetName());
    }
    // A set drops repeats, so two commands sharing an id or a name would give 262 here instead of
    // 263.
    EXPECT_EQ(ids.size(), 263u);
    EXPECT_EQ(names.size(), 263u);
}

// Derives the expected kind of each item from its name and compares it with the real one. The
// totals at the end also notice an item that is added or lost while following the naming rule.
TEST(CanvasMenuIds, KindsFollowTheFamilies)
{
    // Check items: every tool push, master-tool mode, routing method and
    // dialog, the view options and two single settings.
    const std::set<wxString> otherChecks = {"CmdMenu_SetLayerDlgModeless",
                                            "CmdMenu_DrawGrid",
                                            "CmdMenu_DrawGridAtFront",
                                            "CmdMenu_DrawGridLines",
                                            "CmdMenu_Option_CursorCrosshair",
                                            "CmdMenu_Option_RescaleAtReSize",
                                            "CmdMenu_Option_ReverseLayers",
                                            "CmdMenu_Option_SplinePoly",
                                            "CmdMenu_SetDrawWireFrame",
                                            "CmdMenu_SetYAxis",
                                            "CmdMenu_SetSnap"};
    // Counted from the real kinds, not the expected ones, so the totals are a check of their own.
    size_t normal = 0, check = 0, pushTools = 0;
    for (d2aMenuIdItem* item : AllItems()) {
        const wxString& name = item->GetName();
        const bool pushTool = StartsWith(name, "CmdMenu_PushTool_");
        // The last prefix has no underscore at its end because those names run straight on, as in
        // CmdMenu_ShowDlgStructure. The set's count is 0 or 1 and serves as a truth value.
        const bool expectCheck = pushTool || StartsWith(name, "CmdMenu_SetMasterTool_") ||
                                 StartsWith(name, "CmdMenu_RouteMethod_") ||
                                 StartsWith(name, "CmdMenu_ShowDlg") || otherChecks.count(name);
        EXPECT_EQ(item->GetKind(), expectCheck ? wxITEM_CHECK : wxITEM_NORMAL) << name;
        (item->GetKind() == wxITEM_CHECK ? check : normal)++;
        // Adds 1 for a tool push and 0 for any other item.
        pushTools += pushTool;
    }
    // 139 and 124 add up to the 263 items of the table. Of the 124 check items 79 are tool pushes,
    // which leaves 45 for the other families and the single names listed above.
    EXPECT_EQ(normal, 139u);
    EXPECT_EQ(check, 124u);
    EXPECT_EQ(pushTools, 79u);
}

// Finds the items whose texts are only the placeholder "n" and compares their names with the list.
// An item that gets real texts must leave the list, and a new placeholder must join it.
TEST(CanvasMenuIds, PlaceholderRowsAreExactlyTheNine)
{
    const std::set<wxString> expected = {
        "CmdMenu_SetContourWidth", "CmdMenu_SetFill",         "CmdMenu_SetFillColour",
        "CmdMenu_SetPathType",     "CmdMenu_SetSnapFeature",  "CmdMenu_SetSnapFeatures",
        "CmdMenu_SetStroke",       "CmdMenu_SetStrokeColour", "CmdMenu_PushTool_RenderImageZoom"};
    std::set<wxString> found;
    for (d2aMenuIdItem* item : AllItems()) {
        // Either text being "n" is enough to enter, and then both must be: an item with a real
        // label but the help "n" is caught instead of passed over.
        if (item->GetLabel() == "n" || item->GetHelp() == "n") {
            EXPECT_EQ(item->GetLabel(), "n");
            EXPECT_EQ(item->GetHelp(), "n");
            found.insert(item->GetName());
        }
    }
    // Comparing the sets reports a missing name as well as an extra one, which a count of nine
    // would not tell apart.
    EXPECT_EQ(found, expected);
}

// Looks up the plain partner of each one-shot item by cutting the name, then compares the texts of
// the two. Two names are treated apart: one has no plain partner, the other has a help text of its
// own.
TEST(CanvasMenuIds, OneShotItemsShareTextsWithTheirPlainItemButNotTheId)
{
    size_t pairs = 0;
    for (d2aMenuIdItem* oneShot : AllItems()) {
        const wxString& name = oneShot->GetName();
        if (!name.EndsWith("_OneShot"))
            continue;
        // Cuts from the last underscore on, so CmdMenu_PushTool_CopyMulti_OneShot becomes
        // CmdMenu_PushTool_CopyMulti.
        const wxString plainName = name.BeforeLast('_');
        d2aMenuIdItem& plain = d2aMenuIdItem::GetItemByName(plainName);
        // This command exists only as one-shot. The lookup has to give the NoCommandId item, and
        // the name is left out of the pairs counted below.
        if (name == "CmdMenu_PushTool_Origin_OneShot") {
            EXPECT_EQ(plain.GetName(), "NoCommandId");
            continue;
        }
        SCOPED_TRACE(name.utf8_string());
        // Stops the test when the partner is missing, since the comparisons after it would
        // otherwise be made with the NoCommandId item.
        ASSERT_EQ(plain.GetName(), plainName);
        EXPECT_NE(plain.GetId(), oneShot->GetId());
        EXPECT_EQ(plain.GetLabel(), oneShot->GetLabel());
        // The label is shared here too; only the help texts differ, and both are pinned so that
        // neither changes unnoticed.
        if (name == "CmdMenu_PushTool_CopyMulti_OneShot") {
            EXPECT_EQ(plain.GetHelp(), "select object using mouse");
            EXPECT_EQ(oneShot->GetHelp(), "copy selected objects");
        } else {
            EXPECT_EQ(plain.GetHelp(), oneShot->GetHelp());
        }
        ++pairs;
    }
    // Guards against a loop that compares nothing, for instance if the suffix in the names
    // changed.
    EXPECT_EQ(pairs, 32u);
}

TEST(CanvasMenuIds, TextsKeepTheirExactSpellingAndSharedLabelsStayDistinctCommands)
{
    // Texts are catalog keys: stray spaces and spellings belong to them.
    EXPECT_EQ(CmdMenu_ChangeCanvasObjectStyle().GetLabel(), "set  current object style");
    // The space at the end is part of the expected text.
    EXPECT_EQ(CmdMenu_SetMasterTool_SingleClick().GetLabel(), "Single Click Edit Mode ");
    EXPECT_EQ(CmdMenu_LineScale().GetHelp(), "(poly)Line tool begin&end  Object scalling");
    EXPECT_EQ(CmdMenu_Drawing_FileSaveAs().GetLabel(), "Save &As");
    EXPECT_EQ(CmdMenu_PushTool_TagGroups_WireMode_DlgMode().GetHelp(),
              "push tool Tag Groups in its wire mode with dialog at DC");

    // Holds the accessors, not the items; they are called in the loop.
    // CmdMenu_PushTool_TagGroups_WireMode stands in two pairs, so three commands share that one
    // label.
    const std::pair<d2aMenuIdAccessor, d2aMenuIdAccessor> sameLabel[] = {
        {CmdMenu_Selected_SelectAll, CmdMenu_Selected_SelectAll_NoUndo},
        {CmdMenu_Selected_DeSelectAll, CmdMenu_Selected_DeSelectAll_NoUndo},
        {CmdMenu_Selected_Group, CmdMenu_Selected_GroupNamed},
        {CmdMenu_SetLayer, CmdMenu_SetLayerDlg},
        {CmdMenu_SetTarget, CmdMenu_SetTargetDlg},
        {CmdMenu_ShowDlgStructure, CmdMenu_ShowDlgStructureModal},
        {CmdMenu_ZoomIn2, CmdMenu_ZoomIn2CondSelected},
        {CmdMenu_ZoomOut2, CmdMenu_ZoomOut2CondSelected},
        {CmdMenu_GroupAB_CreateRing, CmdMenu_Selected_CreateRing},
        {CmdMenu_GroupAB_ConvertPolygonToSurface, CmdMenu_Selected_ConvertPolygonToSurface},
        {CmdMenu_GroupAB_ConvertSurfaceToPolygon, CmdMenu_Selected_ConvertSurfaceToPolygon},
        {CmdMenu_PushTool_TagGroups_WireMode, CmdMenu_PushTool_TagGroups_WireMode_DlgMode},
        {CmdMenu_PushTool_TagGroups, CmdMenu_SetMasterTool_TagGroups},
        {CmdMenu_PushTool_TagGroups_DlgMode, CmdMenu_SetMasterTool_TagGroups_DlgMode},
        {CmdMenu_PushTool_TagGroups_WireMode, CmdMenu_SetMasterTool_TagGroups_WireMode},
    };
    for (const auto& [first, second] : sameLabel) {
        SCOPED_TRACE(first().GetName().utf8_string());
        EXPECT_EQ(first().GetLabel(), second().GetLabel());
        // Commands that look alike in a menu still need different ids, or an event could not tell
        // which of them was chosen.
        EXPECT_NE(first().GetId(), second().GetId());
    }
    // The label is the same for these two, so the help text is what tells a user which one opens
    // the dialog.
    EXPECT_NE(CmdMenu_PushTool_TagGroups_WireMode().GetHelp(),
              CmdMenu_PushTool_TagGroups_WireMode_DlgMode().GetHelp());
}

TEST(CanvasMenuIds, ReplacedLabelIsSeenByEveryLaterUser)
{
    d2aMenuIdItem& item = CmdMenu_Selected_Delete();
    // A copy, not a reference, so that it still holds the old text after the label is replaced.
    const wxString original = item.GetLabel();
    item.SetItemLabel("&Remove");
    // Asked again through the accessor and then by name: both ways must lead to the item that was
    // changed, not to a copy.
    EXPECT_EQ(CmdMenu_Selected_Delete().GetLabel(), "&Remove");
    EXPECT_EQ(d2aMenuIdItem::GetItemByName("CmdMenu_Selected_Delete").GetLabel(), "&Remove");
    // The item outlives this test, and later tests would read "&Remove" otherwise. The checks
    // above are EXPECTs, which let the test run on to this line even when they fail.
    item.SetItemLabel(original);
}

TEST(CanvasToolIds, ToolAndDialogIdsAreDistinctObjectsNamedLikeThemselves)
{
// Makes the address and the expected text from one word: ID(PopTool) gives &PopTool and "PopTool".
// The text in the table therefore can't drift from the identifier.
#define ID(name) std::pair<const d2aCommandId*, const char*>(&name, #name)
    const std::pair<const d2aCommandId*, const char*> ids[] = {ID(PushTool_Copy),
                                                               ID(PushTool_CopyMulti),
                                                               ID(PushTool_Delete),
                                                               ID(PushTool_Drag),
                                                               ID(PushTool_DragMulti),
                                                               ID(PushTool_DragNew),
                                                               ID(PushTool_DragOrg),
                                                               ID(PushTool_DrawArc),
                                                               ID(PushTool_DrawArcChord),
                                                               ID(PushTool_DrawCircle),
                                                               ID(PushTool_DrawEllipse),
                                                               ID(PushTool_EllipticArc),
                                                               ID(PushTool_EllipticArcChord),
                                                               ID(PushTool_DrawLine),
                                                               ID(PushTool_DrawLineScaledArrow),
                                                               ID(PushTool_DrawRectangle),
                                                               ID(PushTool_DrawText),
                                                               ID(PushTool_DrawVPath),
                                                               ID(PushTool_FollowLink),
                                                               ID(PushTool_Image),
                                                               ID(PushTool_Image_Embedded),
                                                               ID(PushTool_Property),
                                                               ID(PushTool_Rotate),
                                                               ID(PushTool_Select),
                                                               ID(PushTool_Zoom),
                                                               ID(PushTool_DrawPolygonL),
                                                               ID(PushTool_DrawPolygonL_Splined),
                                                               ID(PushTool_DrawPolylineL),
                                                               ID(PushTool_DrawPolylineL_Splined),
                                                               ID(PushTool_DrawWirePolylineL),
                                                               ID(PushTool_MultiEdit),
                                                               ID(PushTool_ObjectEdit),
                                                               ID(PushTool_RecursiveEdit),
                                                               ID(PushTool_Measure),
                                                               ID(PopTool),
                                                               ID(ShowDlgCoordEntry),
                                                               ID(ShowDlgGroups),
                                                               ID(ShowDlgIdentify),
                                                               ID(ShowDlgLayerOrderDocument),
                                                               ID(ShowDlgLayerOrderGlobal),
                                                               ID(ShowDlgLayers),
                                                               ID(ShowDlgLayersDocument),
                                                               ID(ShowDlgLayersGlobal),
                                                               ID(ShowDlgMeasure),
                                                               ID(ShowDlgPathSettings),
                                                               ID(ShowDlgPropEdit),
                                                               ID(ShowDlgSettings),
                                                               ID(ShowDlgSnap),
                                                               ID(ShowDlgStructure)};
#undef ID
    // Addresses and names are gathered separately: two ids could be distinct objects and still
    // carry the same name, or be one object listed twice.
    std::set<const d2aCommandId*> addresses;
    std::set<wxString> names;
    for (const auto& [id, name] : ids) {
        EXPECT_EQ(id->GetName(), name);
        addresses.insert(id);
        names.insert(id->GetName());
    }
    // One for each of the 49 rows of the table; a row added there raises both numbers.
    EXPECT_EQ(addresses.size(), 49u);
    EXPECT_EQ(names.size(), 49u);
}

TEST(CanvasToolIds, CameleonEventTypeZoomFirstPropertyAndBusyCursor)
{
    // The type must be a real one and differ from the menu and update events, because handlers are
    // chosen by event type.
    EXPECT_NE(d2aEVT_CAMELEON, wxEVT_NULL);
    EXPECT_NE(d2aEVT_CAMELEON, wxEVT_MENU);
    EXPECT_NE(d2aEVT_CAMELEON, wxEVT_UPDATE_UI);

    EXPECT_EQ(PropIdZoomFirst.GetName(), "zoomfirst");
    // Off unless set, so the default value is false.
    EXPECT_FALSE(PropIdZoomFirst.GetDefault());
    EXPECT_TRUE(PropIdZoomFirst.KeepsValueInList());

    d2aArtProvider provider;
    // The two ids are equal, so the one lookup below answers for both.
    EXPECT_EQ(d2aCURSOR_BUSY, d2aCURSOR_WAIT);
    EXPECT_TRUE(provider.GetCursor(d2aCURSOR_BUSY).IsOk());
}
