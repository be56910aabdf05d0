// A drawing in canvas XML: the file form, the nested form, defaults when
// reading, the layer setup saved or derived, and the drawing file handlers.
#include "CanvasTestObjects.h"
#include "DrawingTestSupport.h"

#include "ReportedErrors.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

using canvastest::Box;
using canvastest::DrawingEventLog;

namespace
{

// Drops each carriage return wherever it stands, not just before a line feed, so texts written
// with either line ending compare equal to literals that use "\n".
std::string WithoutCarriageReturns(const std::string& text)
{
    std::string result;
    for (char c : text)
        if (c != '\r')
            result += c;
    return result;
}

// The drawing file as SaveDrawing writes it; ids, which differ from run to
// run, become "#".
std::string DrawingFile(d2aDrawing& drawing, d2aObject* start = nullptr)
{
    // The result is for comparing and searching, not for reading back, since the numbers that link
    // ids and references are gone. A failed save is recorded as a test failure, yet the text
    // written so far is still returned.
    std::ostringstream stream;
    d2aIOHandlerCVGOut out;
    EXPECT_TRUE(out.SaveDrawing(stream, &drawing, start));
    // Matches digits alone, so id="12" becomes id="#" while drawingId="d2aDrawingId_normal" stays.
    // The attribute names survive, which lets a test still search for refid.
    const std::regex ids("(rootobject|id|refid)=\"[0-9]+\"");
    return std::regex_replace(WithoutCarriageReturns(stream.str()), ids, "$1=\"#\"");
}

// Loads the text into a fresh drawing, with that drawing's own root object as the target for the
// content. The load's answer must equal expectOk; the drawing is returned either way, so a caller
// can look at it after a failed load too.
d2aSmrtPtr<d2aDrawing> ReadDrawing(const std::string& text, bool expectOk = true)
{
    std::istringstream stream(text);
    d2aIOHandlerCVGIn in;
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    EXPECT_EQ(in.LoadDrawing(stream, drawing.Get(), drawing->GetRootObject()), expectOk);
    return drawing;
}

// Opens the cvg element without closing it; whoever builds a file from this must append the
// closing tag.
const char* const FileHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<cvg>\n";

// The error list is global, so it is emptied on both sides of each test: errors left by an earlier
// test can't satisfy or break a check here, and errors provoked here don't leak into later tests.
struct DrawingXml : ::testing::Test {
    DrawingXml() { TheGeneralGlobal->ClearErrors(); }
    ~DrawingXml() override { TheGeneralGlobal->ClearErrors(); }
};

} // namespace

TEST_F(DrawingXml, FileFormIsWrittenAsTheFormatHasIt)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing("plan"));
    drawing->SetDescription("first floor");
    drawing->SetInitialSize(200, 150.5);
    // Keeps the layer table out of the file, so the expected text can be spelled out in full.
    drawing->SetSaveLayerSetup(false);
    drawing->SetMayEdit(false);
    // The XML declaration takes 55 characters and its line feed is the 56th, so inserting at 56
    // puts an empty line between the declaration and the cvg element. If FileHead changes in
    // length, this number must change with it.
    const std::string expected =
        std::string(FileHead).insert(56, "\n") +
        "    <o classname=\"d2aDrawing\" rootobject=\"#\" initialSizeX=\"200\" "
        "initialSizeY=\"150.5\" units_accuracy=\"0.001\" units_scale=\"1\" "
        "normalize_scale=\"1\" units=\"non\" units_measure=\"non\" mayEdit=\"false\" "
        "drawingId=\"d2aDrawingId_normal\">\n"
        "        <title>plan</title>\n"
        "        <desc>first floor</desc>\n"
        "        <drawing>\n"
        "            <o classname=\"d2aCanvasObject\" id=\"#\">\n"
        "            </o>\n"
        "        </drawing>\n"
        "        \n"
        "        <properties>\n"
        "            <o classname=\"d2aStringProperty\" name=\"Name\" value=\"plan\">\n"
        "            </o>\n"
        "        </properties>\n"
        "        \n"
        "    </o>\n"
        "</cvg>";
    EXPECT_EQ(DrawingFile(*drawing), expected);
}

TEST_F(DrawingXml, LayerSetupIsWrittenBetweenDescriptionAndContent)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    const std::string text = DrawingFile(*drawing);
    const size_t desc = text.find("<desc>");
    const size_t layers = text.find("<o classname=\"d2aLayers\"");
    const size_t content = text.find("<drawing>");
    // Must be checked before the comparisons: a missing table gives npos, the largest size_t, and
    // "desc < layers" would then hold for the wrong reason.
    ASSERT_NE(layers, std::string::npos);
    EXPECT_LT(desc, layers);
    EXPECT_LT(layers, content);
}

// Every save writes the layer table whole, however often the drawing was
// saved before, through each way a drawing or its document is written.
TEST_F(DrawingXml, EverySaveWritesTheLayerTableWhole)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing("plan"));
    drawing->GetLayerSetup()->GetLayerInfo(7)->SetName("wires");
    drawing->Append(new Box("a", 1, 2));
    const std::string first = DrawingFile(*drawing);
    // Makes sure the first text has layer entries at all; otherwise the comparisons below could
    // pass on two files that both lack them.
    ASSERT_NE(first.find("<o classname=\"d2aLayerInfo\""), std::string::npos);
    EXPECT_EQ(DrawingFile(*drawing), first);
    // This save goes through a handler of its own and its text is not looked at. What counts is
    // that the next save still equals the first one.
    std::ostringstream stream;
    d2aIOHandlerCVGOut out;
    ASSERT_TRUE(out.SaveDrawing(stream, drawing.Get()));
    EXPECT_EQ(DrawingFile(*drawing), first);
    // No object may be replaced by a reference to one written earlier. On failure the whole text
    // is printed.
    EXPECT_EQ(first.find("refid"), std::string::npos) << first;
}

TEST_F(DrawingXml, SavedDrawingReadsBackWithItsTreeAndLayers)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing("plan"));
    drawing->SetDescription("two <boxes> & more");
    drawing->SetInitialSize(20, 30);
    drawing->SetDrawingId(d2aDrawingId_programming());
    drawing->GetLayerSetup()->GetLayerInfo(7)->SetName("wires");
    auto* a = new Box("a", 1, 2);
    a->SetLayer(7);
    drawing->Append(a);
    drawing->Append(new Box("b", 3, 4));

    // Saved directly and not through DrawingFile, because that turns the ids into "#" and the last
    // check here needs the real id of the root object.
    std::ostringstream stream;
    d2aIOHandlerCVGOut out;
    ASSERT_TRUE(out.SaveDrawing(stream, drawing.Get()));
    d2aSmrtPtr<d2aDrawing> read = ReadDrawing(stream.str());
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
    EXPECT_EQ(read->GetName(), "plan");
    EXPECT_EQ(read->GetTitle(), "plan");
    EXPECT_EQ(read->GetDescription(), "two <boxes> & more");
    EXPECT_EQ(read->GetInitialSizeX(), 20);
    EXPECT_EQ(read->GetInitialSizeY(), 30);
    EXPECT_EQ(read->GetDrawingId().GetName(), "d2aDrawingId_programming");
    EXPECT_EQ(read->GetLayerSetup()->GetLayerName(7), "wires");
    // The table that was read must belong to the new drawing, not merely hold the right names.
    EXPECT_EQ(read->GetLayerSetup()->GetRoot(), read.Get());
    d2aCanvasObject* readA = read->GetRootObject()->Find("a");
    ASSERT_TRUE(readA);
    EXPECT_EQ(readA->GetLayer(), 7);
    EXPECT_EQ(readA->GetPosition().m_x, 1);
    EXPECT_EQ(readA->GetRoot(), read.Get());
    EXPECT_TRUE(read->GetRootObject()->Find("b"));
    // The root object takes over the id stored in the file, so it equals that of the drawing that
    // was saved, although both exist at the same time.
    EXPECT_EQ(read->GetRootObject()->GetUniqueId(), drawing->GetRootObject()->GetUniqueId());
}

TEST_F(DrawingXml, MissingAttributesTakeTheirDefaults)
{
    // Each case gives the extra attributes, then the scale and drawing id expected after loading.
    // A missing drawingId gives the normal id, while an unknown one such as "no such kind" gives
    // d2aDrawingId_noId.
    struct Case {
        const char* attributes;
        double scale;
        const char* id;
    } cases[] = {
        {"", 2.5, "d2aDrawingId_normal"},
        {" units_scale=\"4\" drawingId=\"no such kind\"", 4, "d2aDrawingId_noId"},
        {" drawingId=\"d2aDrawingId_physical\"", 2.5, "d2aDrawingId_physical"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        std::istringstream stream(std::string(FileHead) + "<o classname=\"d2aDrawing\"" + c.attributes +
                                  "/>\n</cvg>");
        // The scale alone keeps what the drawing had (its habitat's).
        d2aHabitat* habitat = d2aCanvasGlobals->GetHabitat();
        // The habitat is shared, so its scale is changed just while the drawing is constructed and
        // put back before the load. The 2.5 expected later thus comes from what the drawing
        // already held.
        const double before = habitat->GetUnitsScale();
        habitat->SetUnitsScale(2.5);
        d2aSmrtPtr<d2aDrawing> target(new d2aDrawing);
        habitat->SetUnitsScale(before);
        // Values that differ from the defaults: if the load left them alone, the checks for 100,
        // 100 and an editable drawing would fail.
        target->SetInitialSize(1, 1);
        target->SetMayEdit(false);
        d2aIOHandlerCVGIn in;
        ASSERT_TRUE(in.LoadDrawing(stream, target.Get()));
        EXPECT_EQ(target->GetInitialSizeX(), 100);
        EXPECT_EQ(target->GetInitialSizeY(), 100);
        EXPECT_EQ(target->GetUnitsAccuracy(), 0.001);
        EXPECT_EQ(target->GetUnitsScale(), c.scale);
        EXPECT_EQ(target->GetNormalizeScale(), 1);
        EXPECT_EQ(target->GetUnits(), "non");
        EXPECT_EQ(target->GetUnitsMeasure(), "non");
        EXPECT_TRUE(target->GetMayEdit());
        EXPECT_EQ(target->GetDrawingId().GetName(), c.id);
        EXPECT_EQ(target->GetHabitat(), habitat);
        EXPECT_TRUE(target->GetTitle().empty());
        EXPECT_TRUE(target->GetDescription().empty());
        // Having no children may show as the null list or as an empty list; both are accepted.
        EXPECT_FALSE(target->GetRootObject()->GetChildObjectList() != wxNullCanvasObjectList &&
                     !target->GetRootObject()->GetChildObjectList()->empty());
        EXPECT_TRUE(target->GetLayerSetup());
    }
}

TEST_F(DrawingXml, UnusableScaleIsRefusedAndTheOldOneKept)
{
    for (const char* scale : {"0", "nan", "inf"}) {
        SCOPED_TRACE(scale);
        TheGeneralGlobal->ClearErrors();
        std::string text = FileHead;
        text.append("<o classname=\"d2aDrawing\" units_scale=\"").append(scale).append("\"/>\n</cvg>");
        // A refused scale doesn't fail the load: ReadDrawing expects success here, and the refusal
        // shows in the error list instead. A new drawing starts with the habitat's scale, so that
        // is the old value to compare with.
        d2aSmrtPtr<d2aDrawing> drawing = ReadDrawing(text);
        EXPECT_EQ(drawing->GetUnitsScale(), d2aCanvasGlobals->GetHabitat()->GetUnitsScale());
        EXPECT_FALSE(d2aGeneralGlobal::GetErrors().empty());
        // Compares the characters, not the pointers. The wording of the message is checked for 0
        // alone; for "nan" and "inf" some reported error is enough.
        if (scale == std::string("0")) {
            EXPECT_TRUE(pelkotest::ReportedContaining("units_scale 0"));
        }
    }
}

TEST_F(DrawingXml, UnsavedLayerSetupComesFromTheHabitatWithTheSignal)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    drawing->GetLayerSetup()->GetLayerInfo(9)->SetName("only in the drawing");
    drawing->SetSaveLayerSetup(false);
    std::ostringstream stream;
    d2aIOHandlerCVGOut out;
    ASSERT_TRUE(out.SaveDrawing(stream, drawing.Get()));

    d2aSmrtPtr<d2aDrawing> target(new d2aDrawing);
    // Layer 9 is named differently in the source and in the target, so the final name check shows
    // that neither name survives the load.
    target->GetLayerSetup()->GetLayerInfo(9)->SetName("before loading");
    DrawingEventLog log(*target, false);
    // The signal carries the table the drawing has from then on.
    d2aObject* carried = nullptr;
    // Kept in a variable because Unbind has to be given the same functor object that was bound.
    const auto listen = [&carried](d2aComEvent& event) {
        if (event.GetId() == d2aSIG_LAYERS_CHANGED && event.GetProperty())
            carried = event.GetProperty()->GetRefObject();
        // Handlers bound later run first, so without Skip the event log, bound earlier, would not
        // receive the signal.
        event.Skip();
    };
    target->Bind(d2aEVT_COM_EVENT, listen);
    std::istringstream input(stream.str());
    d2aIOHandlerCVGIn in;
    ASSERT_TRUE(in.LoadDrawing(input, target.Get()));
    // The handler refers to a local variable that is destroyed before the drawing, so it is taken
    // off as soon as the load is done.
    target->Unbind(d2aEVT_COM_EVENT, listen);
    // Exactly one entry: the load sends the layer signal once and no update hints or modification
    // events to the log.
    EXPECT_EQ(log.entries, std::vector<std::string>{"layers"});
    d2aLayers* habitatLayers = d2aCanvasGlobals->GetHabitat()->GetLayerSetup();
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried, target->GetLayerSetup());
    // The drawing gets a table of its own with the habitat's names, so the two tables are separate
    // objects.
    EXPECT_NE(target->GetLayerSetup(), habitatLayers);
    EXPECT_EQ(target->GetLayerSetup()->GetLayerName(9), habitatLayers->GetLayerName(9));
}

TEST_F(DrawingXml, NestedFormIsThePlainObjectElement)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    drawing->SetSaveLayerSetup(false);
    d2aSmrtPtr<Box> parent(new Box("holder"));
    std::ostringstream stream;
    d2aIOHandlerXmlSerOut out;
    out.SetStream(&stream);
    // The object is saved through the plain serializer, so the test itself brackets Save with
    // InitializeSave and ResetSave.
    out.InitializeSave();
    d2aObjectList towrite;
    drawing->Save(parent.Get(), out, &towrite);
    out.ResetSave();
    const std::string text = WithoutCarriageReturns(stream.str());
    EXPECT_EQ(text.find("<?xml"), std::string::npos);
    EXPECT_EQ(text.find("<cvg"), std::string::npos);
    EXPECT_NE(text.find("<o classname=\"d2aDrawing\""), std::string::npos);
    // Without a name the title is the drawing's id.
    EXPECT_NE(text.find("<title>" + std::to_string(drawing->GetUniqueId()) + "</title>"), std::string::npos);
    EXPECT_NE(text.find("<drawing>"), std::string::npos);

    // A content written before in the same save is not written again.
    std::ostringstream again;
    out.SetStream(&again);
    out.InitializeSave();
    // The check mark stands for content already written in this save. It is set after
    // InitializeSave and before Save, and the drawing element is then left out.
    drawing->GetRootObject()->SetCheck(true);
    drawing->Save(parent.Get(), out, &towrite);
    out.ResetSave();
    EXPECT_EQ(again.str().find("<drawing>"), std::string::npos);
}

TEST_F(DrawingXml, DrawingFileFromAStartObjectHoldsThatObject)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    auto* group = new Box("group");
    group->Append(new Box("inner"));
    drawing->Append(group);
    drawing->Append(new Box("other"));
    const std::string text = DrawingFile(*drawing, group);
    EXPECT_NE(text.find("inner"), std::string::npos);
    EXPECT_EQ(text.find("other"), std::string::npos);
    // The start object remains the drawing's content object after the save has finished.
    EXPECT_EQ(drawing->GetContentObject(), group);

    d2aSmrtPtr<Box> plain(new Box("plain"));
    std::ostringstream stream;
    d2aIOHandlerCVGOut out;
    // Declared before the refused call so that it is in place when the call runs. An object that
    // is not a drawing gives false, and not even the XML declaration reaches the stream.
    pelkotest::ExpectAsserts asserts;
    EXPECT_FALSE(out.SaveDrawing(stream, plain.Get()));
    EXPECT_TRUE(stream.str().empty());
}

TEST_F(DrawingXml, BrokenFileIsReportedAndKeepsWhatWasRead)
{
    // Three ways to break a file: a wrong outer element, elements that are never closed, and a
    // drawing element without an object inside.
    struct Case {
        const char* text;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<other/>"},
        {"<?xml version=\"1.0\"?>\n<cvg><o classname=\"d2aDrawing\" initialSizeX=\"7\"><title>t</title>"},
        {"<?xml version=\"1.0\"?>\n<cvg><o classname=\"d2aDrawing\"><drawing></drawing></o></cvg>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared in each pass, so the error found below must come from this case and not from the
        // one before.
        TheGeneralGlobal->ClearErrors();
        ReadDrawing(c.text, false);
        EXPECT_TRUE(pelkotest::ReportedContaining("CVG parsing error"));
    }
}
