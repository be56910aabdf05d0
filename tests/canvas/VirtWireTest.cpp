/*
 * Checks virtual wires, which are joined by carrying the same name under one parent: the pin
 * search, the name dialog with its undo, and the file form. The fixture puts wires and blocks into
 * one drawing and connects block pins to a wire's pin "1", so a search from one wire shows which
 * blocks it reaches.
 */
#include "CommandTestSupport.h"
#include "PinTestObjects.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aVirtWire.h>

#include <wx/combobox.h>

#include <gtest/gtest.h>

using canvastest::LoadText;
using canvastest::SaveText;
using pelkotest::ModalAnswers;
using pintest::PinOf;

namespace
{

class VirtWireTest : public canvastest::CommandFixture
{
protected:
    d2aVirtWire* AddVirtWire(const wxString& name)
    {
        auto* wire = new d2aVirtWire(name);
        Drawing()->Append(wire);
        wire->SetParent(Parent());
        return wire;
    }
    // A block whose pin is joined to the virtual wire's pin.
    d2aPin* Joined(d2aVirtWire* wire, const wxString& name)
    {
        d2aSmrtPtr<canvastest::Box> block = pintest::Block(name, 0, 0, {{"p", {0, 0}}});
        // The drawing keeps the block after the local smart pointer goes, which is why the raw pin
        // can be returned.
        Drawing()->Append(block.Get());
        PinOf(block.Get(), "p")->ConnectTo(PinOf(wire, "1"));
        return PinOf(block.Get(), "p");
    }
    // A pin search passes over a wire whose bin flag is set, so the flags are cleared before
    // another search. This covers two levels, the parent's children and their pins; deeper objects
    // keep their flags.
    void ClearBins()
    {
        for (const d2aCanvasObjectPtr& child : *Parent()->GetChildObjectList()) {
            child->SetBin(false);
            if (child->HasChildren())
                for (const d2aCanvasObjectPtr& pin : *child->GetChildObjectList())
                    pin->SetBin(false);
        }
    }
};

bool Holds(const d2aCanvasObjectList& list, const d2aCanvasObject* object)
{
    return list.Find(object);
}

} // namespace

// A search from a1 gives X through its own pin and Y through a2, which has the same name. The name
// "a" does not match "A", so Z stays out.
TEST_F(VirtWireTest, ANameJoinsTheVirtualWiresOfOneParent)
{
    d2aVirtWire* a1 = AddVirtWire("A");
    d2aVirtWire* a2 = AddVirtWire("A");
    d2aVirtWire* lower = AddVirtWire("a");
    d2aPin* x = Joined(a1, "X");
    d2aPin* y = Joined(a2, "Y");
    d2aPin* z = Joined(lower, "Z");
    EXPECT_TRUE(a1->IsVirtualConnect());
    EXPECT_EQ(PinOf(a1, "1")->GetPinClass(), d2aPinClass::Standard);
    EXPECT_EQ(a1->GetText(), " A");

    d2aCanvasObjectList found;
    EXPECT_TRUE(a1->FindConnectedPins(found));
    EXPECT_TRUE(Holds(found, x));
    EXPECT_TRUE(Holds(found, y));
    EXPECT_FALSE(Holds(found, z));

    // One already visited is passed over.
    ClearBins();
    found.clear();
    // Marked only after ClearBins, which would wipe the mark again.
    a2->SetBin(true);
    a1->FindConnectedPins(found);
    EXPECT_TRUE(Holds(found, x));
    EXPECT_FALSE(Holds(found, y));
}

TEST_F(VirtWireTest, DialogOffersTheNamesOnceAndRenamesUndoably)
{
    AddVirtWire("A");
    AddVirtWire("B");
    d2aVirtWire* edited = AddVirtWire("A");
    // The dialog is started on this copy, but the new name must land in the wire it was cloned
    // from.
    d2aSmrtPtr<d2aVirtWire> copy =
        wxDynamicCast(edited->Clone(d2aCanvasObject::CloneSetOriginal), d2aVirtWire);
    copy->SetEditable(true);

    wxArrayString offered;
    ModalAnswers answers;
    // Answers are queued before the dialogs open and used in order: the first renames to C, the
    // second cancels. If the combo box is not found the answer is cancel, which leaves offered
    // empty and stops the test at the size check.
    answers.Then([&offered](wxDialog* dialog) {
        auto* combo = wxDynamicCast(wxWindow::FindWindowByName("comboBox", dialog), wxComboBox);
        if (!combo)
            return int(wxID_CANCEL);
        offered = combo->GetStrings();
        combo->SetValue("C");
        return int(wxID_OK);
    });
    answers.Then(wxID_CANCEL);
    ASSERT_TRUE(copy->DoStartEdit(0, 0));
    EXPECT_EQ(answers.Titles(), std::vector<std::string>{"Wire-Name"});
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0], "A");
    EXPECT_EQ(offered[1], "B");
    EXPECT_EQ(edited->GetVirtName(), "C");
    EXPECT_EQ(edited->GetText(), " C");

    Processor()->Undo();
    EXPECT_EQ(edited->GetVirtName(), "A");
    EXPECT_EQ(edited->GetText(), " A");

    // Cancel submits nothing.
    const size_t steps = Processor()->GetRootGroup()->GetCount();
    EXPECT_TRUE(copy->DoStartEdit(0, 0));
    EXPECT_EQ(Processor()->GetRootGroup()->GetCount(), steps);
    EXPECT_EQ(edited->GetVirtName(), "A");
}

TEST(VirtWireXml, TheNameIsWrittenAndReadBack)
{
    d2aSmrtPtr<d2aVirtWire> wire = new d2aVirtWire("pump");
    const std::string text = SaveText(*wire);
    EXPECT_EQ(canvastest::Attribute(text, "virtName"), "pump");
    EXPECT_EQ(LoadText<d2aVirtWire>(text)->GetVirtName(), "pump");

    std::string nameless = text;
    // Removes exactly the 16 characters of the attribute with its leading space, leaving the rest
    // of the element readable.
    nameless.replace(nameless.find(" virtName=\"pump\""), 16, "");
    EXPECT_EQ(LoadText<d2aVirtWire>(nameless)->GetVirtName(), "");
}

// Reading a virtual wire gives it the one pin it was saved with, however often
// it goes through a file; one saved without pins still gets its pin "1".
TEST(VirtWireXml, ItKeepsOnePinThroughEverySaveAndRead)
{
    // The list is compared with wxNullCanvasObjectList before it is walked, since an object may
    // have no child list. The cast leaves out children that are not pins.
    auto pinNames = [](const d2aCanvasObject& object) {
        std::vector<wxString> names;
        if (object.GetChildObjectList() != wxNullCanvasObjectList)
            for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList())
                if (auto* pin = dynamic_cast<d2aPin*>(child.Get()))
                    names.push_back(pin->GetName());
        return names;
    };
    d2aSmrtPtr<d2aVirtWire> wire = new d2aVirtWire("pump");
    ASSERT_EQ(pinNames(*wire), std::vector<wxString>{"1"});
    for (int cycle = 1; cycle <= 3; ++cycle) {
        // Each cycle saves what the last one read, so a pin added on every read would pile up and
        // show.
        wire = LoadText<d2aVirtWire>(SaveText(*wire));
        EXPECT_EQ(pinNames(*wire), std::vector<wxString>{"1"}) << "cycle " << cycle;
    }

    d2aSmrtPtr<d2aVirtWire> pinless = new d2aVirtWire("pump");
    pinless->RemovePins(false, false, true);
    EXPECT_EQ(pinNames(*LoadText<d2aVirtWire>(SaveText(*pinless))), std::vector<wxString>{"1"});
}
