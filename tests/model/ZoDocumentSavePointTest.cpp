// Whether a project counts as modified follows its histories against the
// point of the last save: an undo or redo away from it marks the project,
// coming back to it clears the mark, and a new edit after an undo past it
// can never come back. What a save writes is what the user sees.
#include "ProjectFileSupport.h"
#include "TempDir.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <gtest/gtest.h>

#include <cctype>

using pelkotest::TempDir;

namespace
{

// The project with its two histories: the outside world's diagram and the
// controller's program drawing, each with its own undo.
struct SavePointProject
{
    SavePointProject()
    {
        auto* world = wxDynamicCast(document->GetMain(), d2aCameleon);
        diagram = world && world->GetDiagram() ? world->GetDiagram()->GetDrawing() : nullptr;
        d2aCanvasObject* outside = diagram ? diagram->GetRootObject() : nullptr;
        auto* device = outside && outside->HasChildren()
                           ? wxDynamicCast(outside->GetChildObjectList()->front().Get(), Regler)
                           : nullptr;
        program = device ? device->GetDrawing() : nullptr;
        if (program && !program->GetCanvasCommandProcessor())
            program->CreateCommandProcessor();
        document->SetDocumentTemplate(templates.For(path));
    }

    // One edit in a drawing: a rectangle with a name of its own, so that the
    // file shows whether it is there.
    void Edit(d2aDrawing* drawing)
    {
        auto* rect = new d2aRect(0, 0, 10, 10);
        rect->SetName(wxString::Format("edit%d", ++edits));
        ASSERT_TRUE(drawing->GetCanvasCommandProcessor()->Submit(new d2aCommand_AddObject(drawing->GetRootObject(), rect)));
    }

    bool Save(bool breaks = false)
    {
        d2aSmrtPtr<d2aDocumentTemplate> broken = projectfile::Templates::Failing();
        if (breaks)
            document->SetDocumentTemplate(broken.Get());
        const bool saved = document->GetDocumentSaved()
                               ? document->Save()
                               : document->SaveAs(wxFileName(path), d2aDocument::saveAsNoDialog);
        document->SetDocumentTemplate(templates.For(path));
        return saved;
    }

    TempDir dir;
    std::string path = dir.Path("anlage.pdw");
    projectfile::Templates templates;
    d2aSmrtPtr<ZoDocument> document = projectfile::NewProject();
    d2aDrawing* diagram = nullptr;
    d2aDrawing* program = nullptr;
    int edits = 0;
};

} // namespace

// Steps: e/E an edit in the program drawing / the world diagram, u/U and
// r/R undo and redo there, s a save, f a save whose writer breaks off.
TEST(ZoDocumentSavePoint, ModifiedFollowsTheHistoriesAgainstTheLastSave)
{
    struct Case
    {
        const char* steps;
        bool modified;
    };
    const Case cases[] = {
        {"es", false},      {"esu", true},     {"esur", false},    {"esueu", true},
        {"esueuu", true},   {"eesusr", true},  {"esusru", false},  {"eesuusrr", true},
        {"esef", true},     {"esefs", false},  {"esfu", true},     {"esuEU", true},
        {"esuEUr", false},  {"esEUu", true},   {"eu", false},      {"euer", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        pelkotest::LogCapture log;
        SavePointProject project;
        ASSERT_TRUE(project.diagram && project.program);
        for (const char* step = c.steps; *step; ++step) {
            d2aDrawing* drawing = std::isupper(static_cast<unsigned char>(*step)) ? project.diagram : project.program;
            switch (std::tolower(static_cast<unsigned char>(*step))) {
            case 'e': project.Edit(drawing); break;
            case 'u': drawing->GetCanvasCommandProcessor()->Undo(); break;
            case 'r': drawing->GetCanvasCommandProcessor()->Redo(); break;
            case 's': EXPECT_TRUE(project.Save()); break;
            case 'f': EXPECT_FALSE(project.Save(true)); break;
            }
        }
        EXPECT_EQ(project.document->IsModified(), c.modified);
        // Whatever counts as not modified is on disk as it stands.
        if (!c.modified && project.document->GetDocumentSaved()) {
            EXPECT_FALSE(project.Save());
        }
    }
}

// Save, undo, a new edit: the save writes the new edit and not the one the
// user took back, even before the idle pass has tidied the drawing.
TEST(ZoDocumentSavePoint, ASaveAfterAnUndoWritesWhatTheUserSees)
{
    pelkotest::LogCapture log;
    SavePointProject project;
    ASSERT_TRUE(project.program);
    project.Edit(project.program);
    ASSERT_TRUE(project.Save());
    EXPECT_NE(TempDir::Read(project.path).find("edit1"), std::string::npos);
    project.program->GetCanvasCommandProcessor()->Undo();
    project.Edit(project.program);
    ASSERT_TRUE(project.document->IsModified());
    ASSERT_TRUE(project.Save());
    const std::string file = TempDir::Read(project.path);
    EXPECT_EQ(file.find("edit1"), std::string::npos);
    EXPECT_NE(file.find("edit2"), std::string::npos);
    EXPECT_FALSE(project.document->IsModified());
}
