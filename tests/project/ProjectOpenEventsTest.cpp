// Which objects of an opened project send the document its events: the
// cameleons and controllers their modifications, the plain drawings their
// cameleons. Each controller is connected as soon as it is read, the rest at
// the end; the result must be what one walk over the whole opened drawing
// connects, for projects of one and of several controllers, with a
// controller the reader cannot make, and read into a document that already
// holds a project. An edit in any controller reaches the document.
#include "FirstLineApart.h"
#include "ReportedErrors.h"
#include "Rgl700Project.h"
#include "TempDir.h"
#include "TestSupport.h"

#include "Rgl700/controller/RGL700.h"
#include "model/RGLGeneric.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/canvas/src/drawing/d2aDrawingEvent.h>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

// A namespace of its own: the files of the binary are compiled in batches.
namespace openevents
{

std::string Saved(ZoDocument& document)
{
    std::ostringstream out;
    d2aIOHandlerPelkoOut writer;
    EXPECT_TRUE(writer.Save(out, &document));
    return out.str();
}

// A new project of that many RGL700s, each with a few blocks.
std::string ProjectBytes(int controllers)
{
    d2aSmrtPtr<ZoDocument> document = projecttest::ProjectOfControllers(controllers, 3);
    return Saved(*document);
}

// Whether the object sends the event to the document; the subscription is
// kept.
bool SendsTo(d2aObject& object, wxEventType type, ZoDocument& document)
{
    if (!object.DisconnectEvent(type, &document))
        return false;
    object.ConnectEvent(type, &document);
    return true;
}

// One line per object a walk over the whole top drawing reaches, in its
// order, with the events it sends the document.
class EventsWalker : public d2aWalkerIOHandler
{
public:
    explicit EventsWalker(ZoDocument& document) : m_document(document) {}

    bool WalkTask(wxObject*, wxObject* object, int event) override
    {
        if (event == d2aWalkEvent_ObjectStart)
            if (auto* o = dynamic_cast<d2aObject*>(object))
                m_text += std::to_string(m_count++) + " " +
                          wxString(o->GetClassInfo()->GetClassName()).utf8_string() + " modified " +
                          std::to_string(SendsTo(*o, d2aEVT_DRAWING_MODIFIED, m_document)) + " cameleon " +
                          std::to_string(SendsTo(*o, d2aEVT_CAMELEON, m_document)) + "\n";
        return d2aWalkPhaseAnswer(event);
    }

    const std::string& Text() const { return m_text; }

private:
    ZoDocument& m_document;
    std::string m_text;
    int m_count = 0;
};

std::string EventsOf(ZoDocument& document)
{
    EventsWalker walker(document);
    document.GetDrawing()->Walker(nullptr, walker);
    return walker.Text();
}

// What one walk over the whole opened drawing connects on top of what the
// open did: nothing, when the open left nothing out.
void ConnectAllAtOnce(ZoDocument& document)
{
    d2aWalker_ConnectEvent connect(&document, d2aEVT_DRAWING_MODIFIED);
    connect.AddClassName("d2aCameleon");
    connect.AddClassInfo(wxCLASSINFO(Regler));
    connect.AddEvent(d2aEVT_CAMELEON);
    connect.AddClassName("d2aDrawing");
    connect.Start(document.GetDrawing()->GetRootObject());
}

// The every-block project of two controllers as a file holds it.
std::string EveryBlockBytes()
{
    return pelkotest::TempDir::Read(pelkotest::DataDir() + "/Rgl700/projekt-alle-bloecke.pdw");
}

// The several controllers' project with the second one under a class the
// reader does not know: it is left out with a message, the others open.
std::string UnknownControllerBytes()
{
    std::string bytes = ProjectBytes(3);
    const std::string name = "classname=\"RGL700\"";
    const size_t first = bytes.find(name);
    const size_t second = first == std::string::npos ? first : bytes.find(name, first + 1);
    EXPECT_NE(second, std::string::npos);
    if (second != std::string::npos)
        bytes.replace(second, name.size(), "classname=\"RGL7xx\"");
    return bytes;
}

struct Case {
    const char* name;
    std::function<std::string()> bytes;
    size_t controllers;
    bool intoProject; // read into a document that holds a project already
};

TEST(ProjectOpenEvents, EveryControllerAndTheRestSendTheDocumentWhatOneWalkConnects)
{
    const d2aSmrtPtr<RGL700> keepLinked(new RGL700);
    const Case cases[] = {
        {"one controller", [] { return ProjectBytes(1); }, 1, false},
        {"four controllers", [] { return ProjectBytes(4); }, 4, false},
        {"every block", EveryBlockBytes, 2, false},
        {"a controller the reader cannot make", UnknownControllerBytes, 2, false},
        {"into a document that holds a project", [] { return ProjectBytes(3); }, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = c.bytes();
        ASSERT_FALSE(bytes.empty());
        d2aSmrtPtr<ZoDocument> document;
        if (c.intoProject) {
            document = projecttest::NewRgl700Project();
            std::istringstream in(bytes);
            d2aIOHandlerPelkoIn reader;
            ASSERT_TRUE(reader.CanLoad(in, document.Get()));
            document->LoadFromStream(in, &reader);
        } else {
            document = projecttest::OpenedProject(bytes, "ereignisse.pdw");
        }
        pelkotest::TakeReportedMessages();
        const std::vector<ReglerQ9*> controllers = projecttest::ControllersOf(*document);
        ASSERT_EQ(controllers.size(), c.controllers);

        // An edit of each controller's program, and of the outside world,
        // marks the document modified.
        for (size_t i = 0; i < controllers.size(); ++i) {
            document->Modify(false);
            controllers[i]->GetDrawing()->Modify(true);
            EXPECT_TRUE(document->IsModified()) << "controller " << i;
        }
        document->Modify(false);
        ZoGetOutsideWorldDrawing(document.Get())->Modify(true);
        EXPECT_TRUE(document->IsModified());

        const std::string opened = EventsOf(*document);
        ConnectAllAtOnce(*document);
        const std::string once = EventsOf(*document);
        EXPECT_TRUE(opened == once) << projecttest::FirstLineApart(opened, once);
        EXPECT_NE(opened.find("modified 1"), std::string::npos);
        EXPECT_NE(opened.find("cameleon 1"), std::string::npos);
    }
}

} // namespace openevents
