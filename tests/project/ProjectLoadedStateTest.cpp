// What an open leaves in the objects beyond their bytes, for the project of
// every block (tests/data/Rgl700/projekt-alle-bloecke.pdw) saved with every
// object selected: tests/data/Rgl700/projekt-alle-bloecke-state.txt holds,
// object by object in walk order, its flags, the drawing it takes as its
// root, which of the document's events it sends, and for each block its pin
// records. Nothing opens selected, unless the caller keeps the selection.
#include "FirstLineApart.h"
#include "Rgl700Project.h"
#include "TempDir.h"
#include "TestSupport.h"

#include "Rgl700/controller/RGL700.h"
#include "Rgl700/elements/ZocoModul.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "model/ZoPin.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aDrawingEvent.h>
#include <derav2a/canvas/src/drawing/d2aDrawingRegistrations.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

namespace
{

const char* const EveryBlockFile = "/Rgl700/projekt-alle-bloecke.pdw";
const char* const LoadedStateFile = "/Rgl700/projekt-alle-bloecke-state.txt";

d2aSmrtPtr<ZoDocument> OpenedBytes(const std::string& bytes)
{
    d2aSmrtPtr<ZoDocument> document = projecttest::OpenedProject(bytes, "zustand.pdw");
    EXPECT_EQ(document->GetLastError(), d2aError_NoError);
    return document;
}

// Pins are made anew with their blocks, under new ids.
std::string IdsBlanked(const std::string& text)
{
    return std::regex_replace(text, std::regex("\"[0-9]{12,}\""), "\"#\"");
}

std::string SavedBytes(ZoDocument& document)
{
    std::ostringstream out;
    d2aIOHandlerPelkoOut writer;
    EXPECT_TRUE(writer.Save(out, &document));
    return out.str();
}

// Whether the object sends the event to the document; the subscription is
// kept as it was.
bool SendsTo(d2aObject& object, wxEventType type, ZoDocument& document)
{
    if (!object.DisconnectEvent(type, &document))
        return false;
    object.ConnectEvent(type, &document);
    return true;
}

std::string PinRecordLines(const char* side, const std::vector<FPinData>& records,
                           const std::map<const d2aObject*, int>& numbers)
{
    std::string out;
    for (const FPinData& d : records) {
        const auto pin = numbers.find(static_cast<const d2aObject*>(d.m_Pin));
        out += std::string("  ") + side + " show " + std::to_string(d.m_Show) + " row " +
               std::to_string(d.m_Row) + " y " + std::to_string(d.m_Y) + " pin " +
               (d.m_Pin ? pin == numbers.end() ? "elsewhere" : std::to_string(pin->second) : "none") +
               " var " + std::to_string(d.HasVar()) + " label " + d.m_Label.utf8_string() + " text " +
               d.m_Text.utf8_string() + "\n";
    }
    return out;
}

// One line per object and drawing the walks reach, numbered in their order;
// the pin records follow, once every object has its number.
class StateWalker : public d2aWalkerIOHandler
{
public:
    explicit StateWalker(ZoDocument& document) : m_document(document) {}

    bool WalkTask(wxObject*, wxObject* object, int event) override
    {
        if (event == d2aWalkEvent_DrawingStart) {
            auto* drawing = dynamic_cast<d2aDrawing*>(object);
            if (drawing && !m_drawings.count(drawing)) {
                m_drawings[drawing] = int(m_drawings.size());
                m_lines.push_back(
                    "drawing " + std::to_string(m_drawings[drawing]) + " " +
                    wxString(drawing->GetClassInfo()->GetClassName()).utf8_string() + " cameleon " +
                    std::to_string(SendsTo(*drawing, d2aEVT_CAMELEON, m_document)) + " modified " +
                    std::to_string(SendsTo(*drawing, d2aEVT_DRAWING_MODIFIED, m_document)));
            }
        }
        if (d2aCanvasObject* o = d2aCanvasObjectBegun(object, event)) {
            const int number = int(m_numbers.size());
            m_numbers.emplace(o, number);
            m_selected += o->GetSelected() || o->GetFlag(d2aCanvasOFlags::Selected2);
            const auto root = m_drawings.find(o->GetRoot());
            std::ostringstream line;
            line << number << " " << wxString(o->GetClassInfo()->GetClassName()).utf8_string() << " flags "
                 << std::hex << o->GetFlags().GetBits() << std::dec << " root "
                 << (o->GetRoot() ? root == m_drawings.end() ? "other" : std::to_string(root->second)
                                  : "none")
                 << " modified " << SendsTo(*o, d2aEVT_DRAWING_MODIFIED, m_document) << " cameleon "
                 << SendsTo(*o, d2aEVT_CAMELEON, m_document);
            m_lines.push_back(line.str());
            if (auto* modul = wxDynamicCast(o, r700ZocoModul))
                m_moduls.emplace_back(number, modul);
        }
        return d2aWalkPhaseAnswer(event);
    }

    size_t Selected() const { return m_selected; }

    std::string Text() const
    {
        std::string out;
        for (const std::string& line : m_lines)
            out += line + "\n";
        for (const auto& [number, modul] : m_moduls)
            out += "block " + std::to_string(number) + "\n" +
                   PinRecordLines("in", modul->GetFipDatas(), m_numbers) +
                   PinRecordLines("out", modul->GetFopDatas(), m_numbers);
        return out;
    }

private:
    ZoDocument& m_document;
    std::map<const d2aObject*, int> m_numbers;
    std::map<const d2aDrawing*, int> m_drawings;
    std::vector<std::string> m_lines;
    std::vector<std::pair<int, r700ZocoModul*>> m_moduls;
    size_t m_selected = 0;
};

std::string LoadedStateOf(ZoDocument& document)
{
    StateWalker walker(document);
    document.GetDrawing()->Walker(nullptr, walker);
    EXPECT_EQ(walker.Selected(), 0u);
    return walker.Text();
}

// The every-block project with each object it holds selected.
std::string EveryObjectSelected()
{
    const std::string bytes = pelkotest::TempDir::Read(pelkotest::DataDir() + EveryBlockFile);
    EXPECT_FALSE(bytes.empty());
    d2aSmrtPtr<ZoDocument> document = OpenedBytes(bytes);
    d2aWalker_SetSpecificFlagsCanvasObjects select(d2aCanvasOFlags::Selected | d2aCanvasOFlags::Selected2);
    select.Start(document->GetDrawing()->GetRootObject(), true);
    const std::string text = SavedBytes(*document);
    EXPECT_NE(text.find("selected"), std::string::npos);
    return text;
}

TEST(ProjectLoadedState, AnOpenedProjectsObjectsAreUnselectedRootedAndWiredAsTheyWere)
{
    // Created by name from the file.
    const d2aSmrtPtr<RGL700> keepLinked(new RGL700);
    const std::string selected = EveryObjectSelected();
    d2aSmrtPtr<ZoDocument> document = OpenedBytes(selected);
    const std::string got = LoadedStateOf(*document);
    const std::string path = pelkotest::DataDir() + LoadedStateFile;
    if (std::getenv("PELKO_WRITE_LOADED_STATE"))
        pelkotest::TempDir::Put(path, got);
    const std::string want = pelkotest::TempDir::Read(path);
    ASSERT_FALSE(want.empty());
    EXPECT_TRUE(got == want) << projecttest::FirstLineApart(got, want);
    EXPECT_EQ(got.find("elsewhere"), std::string::npos);

    // A caller that keeps the selection (a drop of dragged objects) finds
    // every object as the file holds it.
    const bool clear = ZoDrawing::ClearSelectionOnLoad;
    ZoDrawing::ClearSelectionOnLoad = false;
    d2aSmrtPtr<ZoDocument> kept = OpenedBytes(selected);
    ZoDrawing::ClearSelectionOnLoad = clear;
    EXPECT_TRUE(IdsBlanked(SavedBytes(*kept)) == IdsBlanked(selected));
}

} // namespace
