/*
 * Checks how canvas objects are written to XML and read back. Some tests save an object with
 * SaveText and look at the text, some load hand-written elements with LoadText, and others do both
 * and compare the two objects. Two tests feed d2aIOHandlerXmlSerIn directly, so that ids and
 * references meet a root made beforehand. Where input is bad, a LogCapture made before the load
 * collects the messages, and the test then checks both what was reported and which objects are
 * left.
 */
#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/general/d2aVariableCommands.h>

#include <gtest/gtest.h>

#include <functional>

using canvastest::Attribute;
using canvastest::Box;
using canvastest::LoadText;
using canvastest::SaveText;
using pelkotest::LogCapture;
using C = d2aCanvasObject;

namespace
{

std::string Element(const std::string& attributes, const std::string& content = "")
{
    return "<o classname=\"d2aCanvasObject\" " + attributes + ">" + content + "</o>";
}

} // namespace

TEST(CanvasXml, DefaultObjectWritesNoCanvasAttributes)
{
    d2aSmrtPtr<C> object(new C);
    const std::string text = SaveText(*object);
    for (const char* name : {"layer", "flags", "hitflags", "transform", "fill", "stroke"})
        EXPECT_EQ(Attribute(text, name), "(none)") << name << "\n" << text;
}

TEST(CanvasXml, AttributesAreWrittenInTheirFileForms)
{
    // Only what differs from a new object is expected in the text. The flags and hit flags put a
    // space before each word, which is why these values start with one, and a flag that is
    // switched off is written as its name with (0).
    struct Case {
        const char* name;
        std::function<void(C&)> change;
        const char* attribute;
        const char* value;
    } cases[] = {
        {"selected", [](C& o) { o.SetSelected(true); }, "flags", " selected"},
        {"not selectable", [](C& o) { o.SetSelectable(false); }, "flags", " selectable(0)"},
        {"selected, invisible",
         [](C& o) {
             o.SetSelected(true);
             o.SetVisible(false);
         },
         "flags", " selected visible(0)"},
        {"layer", [](C& o) { o.SetLayer(7); }, "layer", "7"},
        {"hit flags", [](C& o) { o.SetHitFlags(d2aHitFillNonTransparent); }, "hitflags",
         " fill_non_transparent"},
        {"translation", [](C& o) { o.SetPosXY(10, 20); }, "transform", "translate( 10 20 )"},
        {"identity values without mark",
         [](C& o) {
             // Values of the identity, but the mark of the translation.
             d2aAffineMatrix m(5, 0);
             // Element (2, 0) is the x translation, so the values are now those of the identity.
             // The transform is still expected in the file, as translate( 0 0 ), so the writer
             // goes by the mark that the constructor left and not by the numbers.
             m(2, 0) = 0;
             o.SetTransformMatrix(m);
         },
         "transform", "translate( 0 0 )"},
        {"scale", [](C& o) { o.Scale(2, 3); }, "transform", "matrix( 2 0 0 3 0 0 )"},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<C> object(new C);
        c.change(*object);
        EXPECT_EQ(Attribute(SaveText(*object), c.attribute), c.value) << c.name;
    }
}

TEST(CanvasXml, FlagWordsAreReadInOrderAndBadWordsAreSkipped)
{
    // The last word about a flag wins: visible(0) visible ends as visible. Only the exact (0)
    // switches a flag off, so (00) and () leave it on. An unclosed parenthesis costs one error and
    // that word alone, and selected after it still counts, while an unknown word passes without an
    // error.
    struct Case {
        const char* flags;
        bool visible;
        bool selected;
        size_t errors;
    } cases[] = {
        {"visible(0) visible", true, false, 0}, {"visible(0)", false, false, 0},
        {"visible(00)", true, false, 0},        {"visible()", true, false, 0},
        {"visible( selected", true, true, 1},   {"selected unknownword", true, true, 0},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const d2aSmrtPtr<C> read = LoadText<C>(Element(std::string("flags=\"") + c.flags + "\""));
        EXPECT_EQ(read->GetVisible(), c.visible) << c.flags;
        EXPECT_EQ(read->GetSelected(), c.selected) << c.flags;
        EXPECT_EQ(log.CountAt(wxLOG_Error), c.errors) << c.flags;
    }
}

TEST(CanvasXml, AttributesReadBack)
{
    d2aSmrtPtr<C> object(new C);
    object->SetLayer(3);
    object->SetHitFlags(d2aHitStroke | d2aHitAll);
    // A turn by 30 degrees fills the matrix with values such as 0.866 that have no short decimal
    // form, so the comparison below fails if the file keeps too few digits.
    object->Rotate(30);
    object->SetPosXY(4, 5);
    object->SetSelectable(false);
    const d2aSmrtPtr<C> read = LoadText<C>(SaveText(*object));
    EXPECT_EQ(read->GetLayer(), 3);
    EXPECT_EQ(read->GetHitFlags(), d2aHitStroke | d2aHitAll);
    EXPECT_FALSE(read->GetSelectable());
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row)
            EXPECT_DOUBLE_EQ(read->GetTransformMatrix().GetValue(col, row),
                             object->GetTransformMatrix().GetValue(col, row));
}

TEST(CanvasXml, BadTransformIsReported)
{
    LogCapture log;
    // The text has both an unknown function name and no closing parenthesis. The message has to
    // quote it whole; the line number after it is left out of the check.
    LoadText<C>(Element("transform=\"skew( 1 2\""));
    EXPECT_TRUE(log.Contains("CVG : invalid transform skew( 1 2 at line"));
}

TEST(CanvasXml, UnknownChildIsSkippedOnceAndTheNextIsRead)
{
    LogCapture log;
    // The unknown element holds a Box of its own. One error and one child show that the whole
    // element is passed over with its content, and that the nested Box neither moves up to the
    // parent nor is reported. The position (3, 4) tells that the child left is the second element.
    const d2aSmrtPtr<C> read =
        LoadText<C>(Element("", "<o classname=\"NoSuchClass\"><o classname=\"canvastest::Box\"/></o>"
                                "<o classname=\"canvastest::Box\" transform=\"translate( 3 4 )\"/>"));
    EXPECT_EQ(log.CountAt(wxLOG_Error), 1u);
    EXPECT_TRUE(log.Contains("could not create d2aCanvasObject NoSuchClass, will be skipped line"));
    ASSERT_EQ(read->GetChildObjectsCount(), 1u);
    EXPECT_EQ(read->GetChildObjectList()->front()->GetPosition(), wxPoint2DDouble(3, 4));
}

TEST(CanvasXml, ChildrenRoundTripAndAReferenceIsTheSameObject)
{
    d2aSmrtPtr<C> parent(new C);
    // Held by a pointer of the test because it goes into the list twice; its second entry is
    // expected as a refid and not as a second full element.
    d2aSmrtPtr<Box> shared(new Box("shared", 1, 2));
    shared->SetFill(wxColour(10, 20, 30), d2aFILL_SOLID);
    parent->Append(shared.Get());
    parent->Append(new Box("other"));
    parent->Append(shared.Get());
    const std::string text = SaveText(*parent);
    EXPECT_NE(text.find("refid="), std::string::npos) << text;
    const d2aSmrtPtr<C> read = LoadText<C>(text);
    ASSERT_EQ(read->GetChildObjectsCount(), 3u);
    const auto& children = *read->GetChildObjectList();
    EXPECT_EQ(canvastest::Names(children), "shared other shared");
    EXPECT_EQ(children.front().Get(), children.back().Get());
    EXPECT_EQ(children.front()->GetClassInfo(), wxCLASSINFO(Box));
    EXPECT_EQ(children.front()->GetFillColour(), wxColour(10, 20, 30));
    EXPECT_EQ(children.front()->GetPosition(), wxPoint2DDouble(1, 2));
}

TEST(CanvasXml, FillAndStrokeElementsOfOlderFilesBecomeProperties)
{
    // The fill has no property name here, only its class. The colour has the alpha value last: 0A
    // 14 1E are 10, 20 and 30, and FF is opaque.
    const d2aSmrtPtr<C> read = LoadText<C>(
        Element("", "<properties><o classname=\"d2aFill\" type=\"d2aFILL_ONE_COLOUR\" colour=\"#0A141EFF\"/>"
                    "</properties>"));
    ASSERT_TRUE(read->GetFill().GetData());
    EXPECT_EQ(read->GetFill().GetColour(), wxColour(10, 20, 30));
}

TEST(CanvasXml, InheritedStylesAreWrittenAndReadBack)
{
    d2aSmrtPtr<C> object(new C);
    object->SetFill(*d2aStockFillInherit);
    object->SetStroke(*d2aStockStrokeInherit);
    const std::string text = SaveText(*object);
    EXPECT_EQ(Attribute(text, "fill"), "inherit");
    EXPECT_EQ(Attribute(text, "stroke"), "inherit");
    const d2aSmrtPtr<C> read = LoadText<C>(text);
    // The same data pointer is asked for, so reading inherit has to give the shared stock style
    // and not a lookalike.
    EXPECT_EQ(read->GetFill().GetData(), d2aStockFillInherit->GetData());
    EXPECT_EQ(read->GetStroke().GetData(), d2aStockStrokeInherit->GetData());
}

TEST(CanvasXml, AChildReferringToItsOwnParentOrAncestorIsRefused)
{
    // Found by fuzzing: such a child made a ring of objects that no walk
    // over the tree ended in and that was never freed.
    LogCapture log;
    // Object 12 lies in 11 and refers to 11, its ancestor, and to 12, itself; 11 then refers to
    // itself as a direct child. All three references have to be refused.
    std::istringstream stream(
        "<o classname=\"d2aCanvasObject\" id=\"11\">"
        "<o classname=\"d2aCanvasObject\" id=\"12\"><o classname=\"d2aCanvasObject\" refid=\"11\"/>"
        "<o classname=\"d2aCanvasObject\" refid=\"12\"/></o>"
        "<o classname=\"d2aCanvasObject\" refid=\"11\"/></o>");
    d2aIOHandlerXmlSerIn in;
    const d2aSmrtPtr<C> root(new C);
    in.Load(stream, root.Get());
    EXPECT_TRUE(log.Contains("the object would hold itself"));
    // Only object 12 stays; the refused references leave no empty stand-ins.
    ASSERT_EQ(root->GetChildObjectsCount(), 1u);
    const d2aCanvasObjectPtr& child = root->GetChildObjectList()->front();
    EXPECT_EQ(child->GetUniqueId(), 12);
    EXPECT_EQ(child->GetChildObjectsCount(), 0u);
}

// An object whose file id is refused gets a new one; references to the file
// id still reach it.
TEST(CanvasXml, AChildReferenceFindsAnObjectWhoseIdWasRefused)
{
    // The first id, 10^18 + 1, still fits into a signed 64-bit integer; the second, about 10^20,
    // does not fit even an unsigned one. So both a limit on the value and a failed conversion have
    // to end in the same message.
    for (const char* id : {"1000000000000000001", "99999999999999999999"}) {
        LogCapture log;
        const std::string text = std::string("<o classname=\"d2aCanvasObject\">"
                                             "<o classname=\"canvastest::Box\" id=\"") +
                                 id + "\"/><o classname=\"d2aCanvasObject\"><o classname=\"d2aCanvasObject\" refid=\"" +
                                 id + "\"/></o></o>";
        std::istringstream stream(text);
        d2aIOHandlerXmlSerIn in;
        const d2aSmrtPtr<C> root(new C);
        in.Load(stream, root.Get());
        EXPECT_TRUE(log.Contains("out of range")) << id;
        EXPECT_FALSE(log.Contains("Reference not resolved")) << id;
        ASSERT_EQ(root->GetChildObjectsCount(), 2u) << id;
        const d2aCanvasObject* box = root->GetChildObjectList()->front().Get();
        const d2aCanvasObject* group = root->GetChildObjectList()->back().Get();
        ASSERT_EQ(group->GetChildObjectsCount(), 1u) << id;
        EXPECT_EQ(group->GetChildObjectList()->front().Get(), box) << id;
    }
}

TEST(CanvasXml, AnUnresolvedChildReferenceLeavesNoStandIn)
{
    LogCapture log;
    // No element has the id 99, so the reference stays open after reading and its place in the
    // list has to go.
    const d2aSmrtPtr<C> read = LoadText<C>(Element("", "<o classname=\"canvastest::Box\"/>"
                                                      "<o classname=\"d2aCanvasObject\" refid=\"99\"/>"));
    EXPECT_TRUE(log.Contains("Reference not resolved"));
    ASSERT_EQ(read->GetChildObjectsCount(), 1u);
    EXPECT_EQ(read->GetChildObjectList()->front()->GetClassInfo(), wxCLASSINFO(Box));
}

// Classes that keep their name themselves write it into their start tag; a
// class that stopped telling the save so would lose its name in every file.
TEST(CanvasXml, ClassesThatKeepTheirNameWriteItInTheStartTag)
{
    struct Case {
        const char* what;
        std::function<d2aObject*()> make;
    };
    const Case cases[] = {
        {"layer", [] { return new d2aLayerInfo(3, "Kessel & Co"); }},
        {"pin", [] { return new d2aPin(nullptr, "Kessel & Co", d2aPinClass::Standard, 0, 0); }},
        {"port",
         [] {
             auto* port = new d2aPort;
             port->SetName("Kessel & Co");
             return port;
         }},
        {"cameleon", [] { return new d2aCameleon("Kessel & Co"); }},
        {"command",
         [] {
             auto* command = new d2aCommand_SetVariable;
             command->SetMenuString("Kessel & Co");
             return command;
         }},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aObject> object(c.make());
        const std::string text = SaveText(*object);
        // Cut at the first closing bracket, so a name written in a child element would not count.
        const std::string startTag = text.substr(0, text.find('>'));
        // The space before name keeps the search from matching the end of classname.
        EXPECT_NE(startTag.find(" name=\"Kessel &amp; Co\""), std::string::npos) << c.what << "\n"
                                                                                 << startTag;
    }
}
