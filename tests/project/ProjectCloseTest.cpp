// Closing a project while something still holds its objects, as the
// clipboard, an undo step of another document or a kept graph may: the held
// objects outlive the document without a root, those of a held controller
// keep its drawing, and nothing that goes with the project is reached after
// it went. Run under valgrind, it shows no access to freed memory.
#include "Rgl700Project.h"
#include "TempDir.h"
#include "TestSupport.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{

d2aSmrtPtr<ZoDocument> OpenedProject()
{
    const std::string bytes =
        pelkotest::TempDir::Read(pelkotest::DataDir() + "/Rgl700/projekt-alle-bloecke.pdw");
    EXPECT_FALSE(bytes.empty());
    d2aSmrtPtr<ZoDocument> document = projecttest::OpenedProject(bytes, "projekt-alle-bloecke.pdw");
    EXPECT_EQ(document->GetLastError(), d2aError_NoError);
    return document;
}

// The first child of the object that is a pin, or null.
d2aPin* FirstPin(d2aCanvasObject& object)
{
    if (object.HasChildren())
        for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList())
            if (auto* pin = wxDynamicCast(child.Get(), d2aPin))
                return pin;
    return nullptr;
}

} // namespace

TEST(ProjectClose, ObjectsHeldAcrossTheCloseLoseTheirRootsAndAHeldControllerKeepsItsDrawing)
{
    d2aSmrtPtr<ZoDocument> document = OpenedProject();
    const std::vector<ReglerQ9*> controllers = projecttest::ControllersOf(*document);
    ASSERT_EQ(controllers.size(), 2u);
    d2aDrawing* program = controllers[0]->GetDrawing();
    ASSERT_TRUE(program && program->GetRootObject()->HasChildren());

    // Blocks of the first controller, a pin of one of them, its drawing's
    // root; the second controller (which has no blocks) whole.
    std::vector<d2aCanvasObjectPtr> held;
    d2aSmrtPtr<d2aPin> pin;
    for (const d2aCanvasObjectPtr& child : *program->GetRootObject()->GetChildObjectList()) {
        if (!pin)
            pin = FirstPin(*child);
        if (held.size() < 3)
            held.push_back(child);
    }
    ASSERT_TRUE(pin);
    held.push_back(pin.Get());
    held.push_back(program->GetRootObject());
    d2aSmrtPtr<ReglerQ9> second = controllers[1];
    d2aSmrtPtr<d2aDrawing> secondProgram = second->GetDrawing();
    d2aCanvasObjectPtr secondRoot = secondProgram->GetRootObject();
    for (const d2aCanvasObjectPtr& object : held)
        ASSERT_EQ(object->GetRoot(), program);

    document = nullptr;

    for (const d2aCanvasObjectPtr& object : held)
        EXPECT_EQ(object->GetRoot(), nullptr) << object->GetClassInfo()->GetClassName();
    EXPECT_EQ(second->GetRoot(), nullptr);
    EXPECT_EQ(second->GetDrawing(), secondProgram.Get());
    EXPECT_EQ(secondRoot->GetRoot(), secondProgram.Get());
    // What a holder does next reaches nothing that went.
    for (const d2aCanvasObjectPtr& object : held)
        object->SetPending(true);
    second->SetPending(true);
    secondRoot->SetPending(true);
    EXPECT_TRUE(secondProgram->GetUpdatesPending());
}
