/*
 * Checks the layer table in memory, the signals it sends to its drawing, and its form as a file. A
 * table keeps its layers as child objects and builds lookups by number, name and order from them;
 * appending a child makes these invalid, and the next lookup by order builds them again. The file
 * tests either save a table and load the result into a new, empty one, or write the XML by hand
 * and load that. The last test saves twice through one writer, because what the writer keeps from
 * one save to the next is what it is after.
 */
#include "CanvasTestObjects.h"
#include "ShapeCallRecorder.h"
#include "TempDir.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aStyleProperties.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include <sys/stat.h>
#include <cerrno>
#include <cstring>

using pelkotest::LogCapture;
using pelkotest::TempDir;

namespace
{

// Appends the record straight to the children instead of using AddLayer, so a test can choose the
// number and can even use a number or name twice. The table holds the record; the pointer returned
// is for setting it up further.
d2aLayerInfo* AddInfo(d2aLayers& layers, int number, const wxString& name)
{
    auto* info = new d2aLayerInfo(static_cast<std::uint16_t>(number), name);
    layers.Append(info);
    return info;
}

// Binary mode keeps the line ends as given. The unnamed stream is closed at the end of the
// statement, so the file is complete when the function returns.
void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Leaves the cvg element open: whoever uses it has to add the content and the closing tag.
const char* const fileHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                             "<cvg classname=\"d2aIOHandlerCVGOut\">\n";

} // namespace

// A layer info shown in a drawing is its own rectangle of its size.
TEST(LayerInfo, DrawnAndHitAsItsRectangle)
{
    d2aLayerInfo info(3, "three");
    // The height is negative, so the rectangle runs from y = 0 down to -5. Drawing has to pass the
    // -5 on unchanged.
    info.SetSize(10, -5);
    // Null until ShapePart fills it in through its reference parameter.
    shapetest::ShapeCallRecorder* drawer = nullptr;
    d2aSmrtPtr<d2aDrawingPart> part = shapetest::ShapePart(drawer);
    d2aIterC ic(part.Get());
    info.DoRender(ic, 0);
    ASSERT_EQ(drawer->Noted("roundedrect").size(), 1u);
    EXPECT_EQ(drawer->Noted("roundedrect").front(), "roundedrect 0 0 10 -5 0");
    d2aIterC hitContext;
    // With the rectangle at 0 to 10 by -5 to 0, the first point is inside. The second would be
    // wrong in y even if the sign of the height were dropped, since 8 is more than 5, and the
    // third is past the width.
    for (const auto& [x, y, hit] : {std::tuple{5.0, -2.0, true}, {5.0, 8.0, false}, {20.0, -2.0, false}}) {
        d2aHitEvent event(x, y);
        EXPECT_EQ(info.DoIsHitWorld(hitContext, event), hit) << x << "," << y;
    }
}

TEST(Layers, AddLayerOnAnEmptyTableStartsWithLayerZero)
{
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    EXPECT_TRUE(layers->GetLayerIndex().empty());
    // The first call on an empty table makes layer 0 and does not use the name, so the same name
    // has to be asked for again to get a layer called "top".
    EXPECT_EQ(layers->AddLayer("top"), 0);
    EXPECT_EQ(layers->GetLayerName(0), "Layer 0");
    EXPECT_EQ(layers->AddLayer("top"), 1);
    EXPECT_EQ(layers->GetLayerName(1), "top");
    // A known name returns its layer instead of making another, so the table stays at two.
    EXPECT_EQ(layers->AddLayer("top"), 1);
    EXPECT_EQ(layers->GetChildObjectsCount(), 2u);
}

TEST(Layers, DuplicateNumbersAndNamesAreLoggedAndTheLaterWins)
{
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    AddInfo(*layers, 5, "x");
    d2aLayerInfo* later = AddInfo(*layers, 5, "y");
    AddInfo(*layers, 2, "a");
    AddInfo(*layers, 7, "a");
    // The capture must be in place before the indexes are built, as the messages are logged while
    // that happens.
    LogCapture log;
    layers->UpdateIndexes();
    EXPECT_TRUE(log.Contains("layer index 5 defined twice"));
    EXPECT_TRUE(log.Contains("layer name a defined twice, was 2 set to 7"));
    // The index by number holds one record for 5, the one appended last. The sorted list just
    // below still has all four records, both with number 5 among them.
    EXPECT_EQ(layers->GetLayerIndex().at(5).Get(), later);
    EXPECT_EQ(layers->GetLayerSort().size(), 4u);
    EXPECT_EQ(layers->GetLayerSort()[0]->GetLayer(), 2);
}

TEST(Layers, IndexesFollowOrderAndAreRebuiltAfterPending)
{
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    AddInfo(*layers, 1, "one")->SetOrder(20);
    AddInfo(*layers, 2, "two")->SetOrder(10);
    // The first access builds the indexes, after SetOrder has run on both records. Orders set
    // later on would need the indexes to be built again.
    ASSERT_EQ(layers->GetOrderIndex().size(), 2u);
    EXPECT_EQ(layers->GetOrderIndex()[0]->GetLayer(), 2);
    EXPECT_EQ(layers->GetReverseOrderIndex()[0]->GetLayer(), 1);
    AddInfo(*layers, 3, "three")->SetOrder(0);
    // Appending the third layer has made the indexes invalid. They are not rebuilt on the spot but
    // by the next access, which finds order 0 in front of 10 and 20.
    EXPECT_FALSE(layers->GetIndexesValid());
    EXPECT_EQ(layers->GetOrderIndex()[0]->GetLayer(), 3);
}

TEST(Layers, MissingLayerIsMadeWithRandomColours)
{
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    // Layer 9 does not exist yet; asking for its fill makes the layer along with its name, fill
    // and stroke.
    const d2aFill& fill = layers->GetFill(9);
    EXPECT_EQ(layers->GetLayerName(9), "Layer 9");
    // The colours are random, so only their limits can be checked: no channel goes above 253,
    // which rules out pure white, and the colours are opaque.
    for (const wxColour& colour : {fill.GetColour(), layers->GetStroke(9).GetColour()}) {
        EXPECT_LE(colour.Red(), 253);
        EXPECT_LE(colour.Green(), 253);
        EXPECT_LE(colour.Blue(), 253);
        EXPECT_EQ(colour.Alpha(), 255);
    }
}

TEST(Layers, OutlineAllKeepsColoursAndSwitchesFillingOff)
{
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    layers->SetFill(4, d2aFill(wxColour(10, 20, 30), d2aFILL_SOLID));
    // The outline switch belongs to the table and is set after the fill. The layer's solid fill
    // comes back with its colour but without filling.
    layers->SetOutlineAll(true);
    EXPECT_EQ(layers->GetFill(4).GetColour(), wxColour(10, 20, 30));
    EXPECT_FALSE(layers->GetFill(4).GetFilled());
}

TEST(Layers, SwitchesOfAllLayersAreSignalledToTheDrawing)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    d2aLayers* layers = drawing->GetLayerSetup();
    ASSERT_TRUE(layers);
    std::vector<d2aSignal> signals;
    // Skip lets the event go on to other handlers, so listening here does not keep the drawing
    // from seeing its own signals.
    drawing->Bind(d2aEVT_COM_EVENT, [&](d2aComEvent& event) {
        signals.push_back(event.GetId());
        event.Skip();
    });
    layers->SetVisibleAll(false);
    layers->SetSelectableAll(false);
    // Layer 3 was never set up, so the switches also hold for a layer that is first asked for
    // afterwards. As the signals are compared after these calls, asking must not send one.
    EXPECT_FALSE(layers->GetVisible(3));
    EXPECT_FALSE(layers->GetSelectable(3));
    EXPECT_EQ(signals,
              (std::vector<d2aSignal>{d2aLayers::VisibleAllChanged, d2aLayers::SelectableAllChanged}));
}

TEST(Layers, ChangeThroughAnIdIsALayerChangeOfTheDrawing)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    d2aLayerInfo* layer = drawing->GetLayerSetup()->GetLayerInfo(2);
    int changes = 0;
    drawing->Bind(d2aEVT_COM_EVENT, [&](d2aComEvent& event) {
        changes += event.GetId() == d2aLayers::LayersChanged;
        event.Skip();
    });
    // The plain setter sends nothing. The same property set through its id, as below, is reported
    // to the drawing, once for each change.
    layer->SetVisible(false);
    EXPECT_EQ(changes, 0);
    d2aLayerInfo::PropIdLayerVisible->SetValue(layer, true);
    EXPECT_TRUE(layer->GetVisible());
    EXPECT_EQ(changes, 1);
}

TEST(LayerFile, IsWrittenWithItsFrameAndDefaultsLeftOut)
{
    TempDir dir;
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    d2aLayerInfo* info = AddInfo(*layers, 3, "wires");
    info->SetVisible(false);
    ASSERT_TRUE(layers->SaveLayers(dir.Path("layers.cvg")));
    // Carriage returns are dropped, so the text can be compared whatever line ends the file was
    // written with.
    std::string text;
    for (char c : TempDir::Read(dir.Path("layers.cvg")))
        if (c != '\r')
            text += c;
    // Finding the text with rfind from position 0 means that it has to stand at the very start of
    // the file.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n\n"
                         "<cvg classname=\"d2aIOHandlerCVGOut\">",
                         0),
              0u)
        << text;
    EXPECT_TRUE(text.ends_with("</cvg>")) << text;
    for (const char* part : {"<title>layersettings</title>", "<desc>description</desc>",
                             "classname=\"d2aLayers\"", "classname=\"d2aLayerInfo\"", "name=\"wires\"",
                             "layer=\"3\"", "layervisible=\"false\"", "span=\":\"", "type=\"SIGNAL\""})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    // The blank in front keeps attributes that merely end in "width" or "height" from being found.
    EXPECT_EQ(text.find(" width="), std::string::npos);
    EXPECT_EQ(text.find(" height="), std::string::npos);
}

TEST(LayerFile, SpanIsWrittenEscapedAndReadsBack)
{
    TempDir dir;
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    d2aLayerInfo* info = AddInfo(*layers, 3, "wires");
    // The span is saved as one attribute, both halves joined by a colon. The values contain an
    // ampersand, a less-than sign and a quote, which have to be escaped, and a two-byte UTF-8
    // letter, which has to stay as it is.
    info->SetSpan("a&b", wxString::FromUTF8("<\xc3\xa4\""));
    ASSERT_TRUE(layers->SaveLayers(dir.Path("layers.cvg")));
    const std::string text = TempDir::Read(dir.Path("layers.cvg"));
    EXPECT_NE(text.find("span=\"a&amp;b:&lt;\xc3\xa4&quot;\""), std::string::npos) << text;

    d2aSmrtPtr<d2aLayers> read(new d2aLayers);
    ASSERT_TRUE(read->LoadLayers(dir.Path("layers.cvg")));
    EXPECT_EQ(read->GetLayerInfo(3)->GetSpanFrom(), "a&b");
    EXPECT_EQ(read->GetLayerInfo(3)->GetSpanTo(), wxString::FromUTF8("<\xc3\xa4\""));
}

TEST(LayerFile, ReadsBackWhatWasWrittenAndGainsTheDefaultLayer)
{
    TempDir dir;
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    d2aLayerInfo* info = AddInfo(*layers, 3, "wires");
    info->SetVisible(false);
    info->SetOrder(7);
    info->SetSize(100, 40);
    layers->SetStroke(3, d2aStroke(wxColour(1, 2, 3), 2, d2aSTROKE_SOLID));
    ASSERT_TRUE(layers->SaveLayers(dir.Path("layers.cvg")));

    d2aSmrtPtr<d2aLayers> read(new d2aLayers);
    ASSERT_TRUE(read->LoadLayers(dir.Path("layers.cvg")));
    // The file holds layer 3 alone. Loading adds layer 0 under the name "default", which makes
    // two.
    ASSERT_EQ(read->GetLayerIndex().size(), 2u);
    EXPECT_EQ(read->GetLayerName(0), "default");
    d2aLayerInfo* back = read->GetLayerInfo(3);
    EXPECT_EQ(back->GetName(), "wires");
    EXPECT_FALSE(back->GetVisible());
    EXPECT_EQ(back->GetOrder(), 7);
    EXPECT_EQ(back->GetWidth(), 100);
    EXPECT_EQ(back->GetHeight(), 40);
    // Two empty halves are saved as a single colon and must come back as two empty strings.
    EXPECT_EQ(back->GetSpanFrom(), "");
    EXPECT_EQ(back->GetSpanTo(), "");
    EXPECT_EQ(read->GetStroke(3).GetColour(), wxColour(1, 2, 3));
}

TEST(LayerFile, SpanWithoutColonAndMissingNumbersTakeTheirDefaults)
{
    TempDir dir;
    WriteFile(dir.Path("l.cvg"), std::string(fileHead) +
                                     "<o classname=\"d2aLayers\">\n"
                                     "<o classname=\"d2aLayerInfo\" name=\"x\" layer=\"4\" span=\"abc\"/>\n"
                                     "</o>\n</cvg>");
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    ASSERT_TRUE(layers->LoadLayers(dir.Path("l.cvg")));
    // Without a colon the whole text is the first half of the span. Order and input map are
    // missing in the file and take the layer's number, 4; visibility is on by default.
    d2aLayerInfo* info = layers->GetLayerInfo(4);
    EXPECT_EQ(info->GetSpanFrom(), "abc");
    EXPECT_EQ(info->GetSpanTo(), "");
    EXPECT_EQ(info->GetOrder(), 4);
    EXPECT_EQ(info->GetInMap(), 4);
    EXPECT_TRUE(info->GetVisible());
}

TEST(LayerFile, BrokenOrMissingFilesAreReportedAndKeepTheTable)
{
    TempDir dir;
    WriteFile(dir.Path("other.cvg"), std::string(fileHead) + "<o classname=\"d2aDrawing\"/>\n</cvg>");
    WriteFile(dir.Path("plain.txt"), "no xml at all");
    // Opening a FIFO for reading waits until something writes to it. The kind of file therefore
    // has to be found out before opening, or this test would hang instead of failing.
    ASSERT_EQ(::mkfifo(dir.Path("fifo.cvg").c_str(), 0600), 0);
    // The last two files differ in how far reading gets: plain.txt is no XML at all, while
    // other.cvg is well formed but holds a drawing where the layers should be.
    struct Case {
        std::string file;
        std::string message;
    } cases[] = {
        {dir.Path("missing.cvg"), "Could not open layers settings file"},
        {dir.Path(""), "not a regular file"},
        {dir.Path("fifo.cvg"), "not a regular file"},
        {"/dev/null", "not a regular file"},
        {dir.Path("plain.txt"), "Cannot load layers from this file"},
        {dir.Path("other.cvg"), "CVG parsing error"},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
        AddInfo(*layers, 1, "kept");
        LogCapture log;
        EXPECT_FALSE(layers->LoadLayers(c.file)) << c.file;
        EXPECT_TRUE(log.Contains(c.message)) << c.file;
        // One entry means that a failed load has neither taken anything from the file nor added
        // the default layer, which a successful load does.
        EXPECT_EQ(layers->GetLayerIndex().size(), 1u) << c.file;
        EXPECT_EQ(layers->GetLayerName(1), "kept");
    }
}

TEST(LayerFile, SaveToAnUnwritableFolderFailsWithoutAFile)
{
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    // With a layer in the table, the save cannot fail for having nothing to write; the missing
    // folder is the cause.
    layers->AddDefaultLayer();
    LogCapture log;
    EXPECT_FALSE(layers->SaveLayers("/nonexistent-folder/layers.cvg"));
    // One message: the file and the system's reason.
    EXPECT_TRUE(log.Contains("/nonexistent-folder/layers.cvg could not be saved.\n" +
                             std::string(std::strerror(ENOENT))));
    EXPECT_EQ(log.CountAt(wxLOG_Error), 1u);
}

TEST(LayerFile, ReservedLayerNumbersAreSkipped)
{
    TempDir dir;
    WriteFile(dir.Path("l.cvg"), std::string(fileHead) +
                                     "<o classname=\"d2aLayers\">\n"
                                     "<o classname=\"d2aLayerInfo\" name=\"all\" layer=\"32767\"/>\n"
                                     "<o classname=\"d2aLayerInfo\" name=\"ok\" layer=\"2\"/>\n"
                                     "</o>\n</cvg>");
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    LogCapture log;
    // A reserved number does not make the load fail. Its record is logged and left out, and
    // reading goes on with the next one, so layer 2 and the added layer 0 are what the table ends
    // up with.
    EXPECT_TRUE(layers->LoadLayers(dir.Path("l.cvg")));
    EXPECT_TRUE(log.Contains("Layer 32767 of file"));
    EXPECT_EQ(layers->GetLayerIndex().size(), 2u);
    EXPECT_EQ(layers->GetLayerIndex().count(32767), 0u);
}

// A save writes a fill or stroke equal to one it wrote before as the bytes
// it kept of that one: layers that differ in one colour channel or in a
// stroke's width, and a fill changed between two saves through the same
// writer, must each read back as they are.
TEST(LayerFile, EqualFillsAndStrokesShareTheirBytesButNoOtherDoes)
{
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    // Layers 1 and 2 are alike, so the second can use the kept bytes. Each of the others differs
    // from the first in one point: layer 3 in blue by 1, layer 4 in the stroke's width, layer 5 in
    // alpha. Layer n takes its values from entry n - 1.
    struct Layer {
        wxColour fill;
        double width;
    } const table[] = {{wxColour(10, 20, 30), 2},
                       {wxColour(10, 20, 30), 2},
                       {wxColour(10, 20, 31), 2},
                       {wxColour(10, 20, 30), 3},
                       {wxColour(10, 20, 30, 128), 2}};
    for (std::uint16_t n = 1; n <= std::size(table); ++n) {
        AddInfo(*layers, n, wxString::Format("layer %d", n));
        layers->SetFill(n, d2aFill(table[n - 1].fill, d2aFILL_SOLID));
        layers->SetStroke(n, d2aStroke(wxColour(1, 2, 3), table[n - 1].width, d2aSTROKE_SOLID));
    }
    // One writer for both saves, declared outside the lambda: with a new writer each time, the
    // second save could not meet bytes kept from the first.
    d2aIOHandlerXmlSerOut out;
    const auto saved = [&out, &layers] {
        std::ostringstream stream;
        EXPECT_TRUE(out.Save(stream, layers.Get()));
        return canvastest::LoadText<d2aLayers>(stream.str());
    };
    d2aSmrtPtr<d2aLayers> read = saved();
    for (std::uint16_t n = 1; n <= std::size(table); ++n) {
        EXPECT_EQ(read->GetFill(n).GetColour(), table[n - 1].fill) << n;
        EXPECT_EQ(read->GetStroke(n).GetWidth(), table[n - 1].width) << n;
        EXPECT_EQ(read->GetStroke(n).GetColour(), wxColour(1, 2, 3)) << n;
    }

    // In place: the layer's own fill data takes the new colour.
    auto* fill = dynamic_cast<d2aFillProperty*>(
        layers->GetLayerInfo(2)->FindLocalProperty(d2aCanvasObject::PropIdFill, 0));
    ASSERT_TRUE(fill);
    // The address of the fill's data is remembered to show that the change below happens inside
    // the same data. A writer that recognised fills by this address alone would then write the old
    // colour again.
    const wxObjectRefData* before = fill->GetValue().GetRefData();
    fill->GetValueRef().SetColour(wxColour(10, 20, 32));
    // If the change had made new data, the second save would no longer test the case meant here,
    // so the test stops.
    ASSERT_EQ(fill->GetValue().GetRefData(), before);
    read = saved();
    // Layer 2 must have the new colour, while layer 1, which was equal to it in the first save,
    // must keep its old one.
    for (std::uint16_t n = 1; n <= std::size(table); ++n)
        EXPECT_EQ(read->GetFill(n).GetColour(), n == 2 ? wxColour(10, 20, 32) : table[n - 1].fill) << n;
}
