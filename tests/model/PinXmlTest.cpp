/*
 * Checks how pins and ports are written to project XML and what the reader makes of it. Most tests
 * build a small sheet of elements, save it with SaveText and either compare the text of single
 * pins or load it into new objects and inspect those; others feed hand-written XML to the reader
 * for cases a save does not produce. Two element classes defined here steer what happens to pins
 * after reading: one rebuilds them, the other leaves them as read. Reported errors go to a global
 * list that the fixture clears around each test.
 */
#include "ElementPinsSupport.h"
#include "ProjectTextSupport.h"
#include "ReportedErrors.h"
#include "TestSupport.h"
#include "model/ZoPin.h"
#include "model/ZocoEinAus.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace
{

// An input element whose pins are "1" (a value it delivers) and "2".
class TwoPinElement : public ZocoEinAus
{
    // The reader meets an element as a classname attribute, so the class has to be registered
    // under its name and creatable through the default constructor; wxDynamicCast relies on the
    // same registration.
    wxDECLARE_DYNAMIC_CLASS(TwoPinElement);

public:
    TwoPinElement() = default;
    TwoPinElement(const TwoPinElement& other, d2aCloneOptions options, d2aRefMap* refs)
        : ZocoEinAus(other, options, refs)
    {
    }
    void SetPins() override
    {
        // The order fixes the indices: "1" is GetPin(0) and "2" is GetPin(1). The class and place
        // given here are what a pin read from XML is expected to have again after loading.
        AddZocoPin("1", SensorPinOut, 1000, 0);
        AddZocoPin("2", FunctionPinIn, 0, 0);
    }
};

wxIMPLEMENT_DYNAMIC_CLASS(TwoPinElement, ZocoEinAus);

// An element that keeps the pins it read as they are.
class KeptPinsElement : public ZocoEinAus
{
    wxDECLARE_DYNAMIC_CLASS(KeptPinsElement);

public:
    // Does nothing on purpose: no pin is added, reclassed or moved, so a test sees what the reader
    // itself made of each entry.
    void SetPins() override {}
};

wxIMPLEMENT_DYNAMIC_CLASS(KeptPinsElement, ZocoEinAus);

using projecttext::SaveText;

// Loads into a new T unless the caller passes an object. A failed load marks the test as failed
// but still returns the object, because a fatal assertion cannot be used in a function that
// returns a value.
template <class T> d2aSmrtPtr<T> LoadText(const std::string& text, d2aSmrtPtr<T> object = new T)
{
    std::istringstream stream(text);
    d2aIOHandlerPelkoIn in;
    EXPECT_TRUE(in.Load(stream, object.Get()));
    return object;
}

// The element of the pin named name, ids shown as "#".
std::string PinElementXml(const std::string& text, const std::string& name)
{
    // The name goes into the pattern as it is, so callers pass it in its escaped XML form, such as
    // x&amp;y, and free of regex special characters. Child connect elements are accepted between
    // the tags; a self-closed pin does not match.
    const std::regex pin("<o classname=\"ZocoPin\"[^>]*name=\"" + name +
                         "\"[^>]*>(\\s*<connect[^>]*/>)*\\s*</o>");
    std::smatch match;
    // An empty result means that no pin of that name was written, and tests use it to prove that
    // an old name is gone.
    if (!std::regex_search(text, match, pin))
        return "";
    // Line breaks and indentation between tags are dropped and ids masked, so id="12" becomes
    // id="#". Expected strings then depend neither on layout nor on the ids a save hands out.
    const std::string compact = std::regex_replace(match.str(), std::regex(">\\s+<"), "><");
    return std::regex_replace(compact, std::regex("(id|resolveid)=\"[0-9]+\""), "$1=\"#\"");
}

struct PinXml : ::testing::Test {
    PinXml()
    {
        elementtest::UseConnectionRules();
        // The error list outlives a test. Without clearing it here and in the destructor, a
        // message left by one test could satisfy ReportedContaining in another.
        TheGeneralGlobal->ClearErrors();
    }
    ~PinXml() override { TheGeneralGlobal->ClearErrors(); }
};

} // namespace

TEST_F(PinXml, ElementPinsWriteIdentityNameAndConnectionsOnly)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    auto* element = new ZocoEinAus;
    sheet->Append(element);
    ZocoPin* none = element->AddZocoPin("a", SensorPinOut, 0, 0);
    ZocoPin* one = element->AddZocoPin("b", SensorPinOut, 0, 300);
    ZocoPin* three = element->AddZocoPin("c", SensorPinOut, 0, 600);
    none->SetDynamicPin(true);
    auto* other = new ZocoEinAus;
    sheet->Append(other);
    // The number of connections decides the form: none writes nothing, one becomes a resolveid
    // attribute on the pin itself, and three become child connect elements with no such attribute
    // on the pin.
    for (const char* name : {"x", "y", "z"})
        three->ConnectTo(other->AddZocoPin(name, ZoWirePin, 0, 600));
    one->ConnectTo(other->AddZocoPin("w", ZoWirePin, 0, 300));

    const std::string text = SaveText(*sheet);
    EXPECT_EQ(PinElementXml(text, "a"),
              "<o classname=\"ZocoPin\" id=\"#\" dynamicPin=\"true\" name=\"a\"></o>")
        << text;
    EXPECT_EQ(PinElementXml(text, "b"), "<o classname=\"ZocoPin\" id=\"#\" name=\"b\" resolveid=\"#\"></o>");
    const std::string c = PinElementXml(text, "c");
    const std::regex connect("<connect");
    EXPECT_EQ(std::distance(std::sregex_iterator(c.begin(), c.end(), connect), std::sregex_iterator()), 3);
    EXPECT_EQ(c.find("name=\"c\" resolveid"), std::string::npos);
    // Pins of an element leave their class out of the text; the element gives it back through
    // SetPins after loading.
    EXPECT_EQ(text.find("pinclass"), std::string::npos);
    EXPECT_NE(text.find("num=\"0\""), std::string::npos);
}

// A save keeps each pin's name in the form it writes: a name changed after a
// save, on the pin or on a copy of it, is written as it is then.
TEST_F(PinXml, APinRenamedAfterASaveWritesItsNewName)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    auto* element = new ZocoEinAus;
    sheet->Append(element);
    ZocoPin* pin = element->AddZocoPin("a", SensorPinOut, 0, 0);
    // This first save matters: it makes the pin keep the written form of "a", which the rename
    // below has to replace. Without it the test would pass even if a stale form could survive.
    EXPECT_NE(PinElementXml(SaveText(*sheet), "a"), "");
    pin->SetName("x&y");
    std::string text = SaveText(*sheet);
    EXPECT_EQ(PinElementXml(text, "a"), "") << text;
    EXPECT_EQ(PinElementXml(text, "x&amp;y"), "<o classname=\"ZocoPin\" id=\"#\" name=\"x&amp;y\"></o>")
        << text;
    pin->SetName("b");
    EXPECT_NE(PinElementXml(SaveText(*sheet), "b"), "");

    d2aSmrtPtr<d2aCanvasObject> copy = new d2aCanvasObject;
    d2aSmrtPtr<d2aObject> clone = element->Clone(clone_deep);
    copy->Append(static_cast<d2aCanvasObject*>(clone.Get()));
    // Saving the copy before renaming its pin gives that pin a kept form too. The last check then
    // shows that the new name stays with the copy and the original still writes "b".
    EXPECT_NE(PinElementXml(SaveText(*copy), "b"), "");
    auto* copied = wxDynamicCast(static_cast<ZocoEinAus*>(clone.Get())->HasPinNamed("b"), ZocoPin);
    ASSERT_NE(copied, nullptr);
    copied->SetName(wxString(40, 'L'));
    text = SaveText(*copy);
    EXPECT_NE(PinElementXml(text, std::string(40, 'L')), "") << text;
    EXPECT_NE(PinElementXml(SaveText(*sheet), "b"), "");
}

// Pins as a save writes them by the thousand, byte for byte: ids of every
// length of digits, both flags, none, one and three connections, and names
// that need escaping, are not ASCII, hold line ends or are long.
TEST_F(PinXml, PinElementsAreWrittenByteForByte)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    // Sheet, elements and pins all get fixed file ids; ids picked by the save could differ between
    // runs and break the byte comparison.
    sheet->TakeFileId(500);
    auto* element = new ZocoEinAus;
    element->TakeFileId(501);
    sheet->Append(element);
    auto* other = new ZocoEinAus;
    other->TakeFileId(502);
    sheet->Append(other);
    const auto pin = [](ZocoEinAus* owner, const wxString& name, std::int64_t id) {
        ZocoPin* added = owner->AddZocoPin(name, SensorPinOut, 0, 0);
        added->TakeFileId(id);
        return added;
    };
    pin(element, "a", 1)->SetDynamicPin(true);
    ZocoPin* one = pin(element, "b", 9);
    one->SetInternal(true);
    one->ConnectTo(pin(other, "w", 10));
    ZocoPin* three = pin(element, "c", 99999999);
    three->SetDynamicPin(true);
    three->SetInternal(true);
    three->ConnectTo(pin(other, "x", 100000000));
    three->ConnectTo(pin(other, "y", 123456789012));
    three->ConnectTo(pin(other, "z", 1700000000000000));
    pin(element, "<&\"'>", 10000000000);
    // Covers UTF-8 sequences of two, three and four bytes.
    pin(element, wxString::FromUTF8("W\xC3\xA4rme \xE2\x82\xAC\xF0\x9F\x98\x80"), 12345678);
    // Integer division drops the remainder, giving 1234567890123456, an id of 16 digits.
    pin(element, "x\ny\tz\r", 1234567890123456789 / 1000);
    pin(element, wxString(40, 'L'), 98765432109876);

    // Opened as binary so that no line end is translated on the way in. If the file cannot be
    // opened, the expected text stays empty and the comparison fails.
    std::ifstream kept(pelkotest::DataDir() + "/model/pin-elements.xml", std::ios::binary);
    std::ostringstream expected;
    expected << kept.rdbuf();
    EXPECT_TRUE(SaveText(*sheet) == expected.str()) << SaveText(*sheet);
}

// The pin elements a save writes, read back: ids, names, both flags and
// every connection; and the reader's rules for the texts of ids and flags.
TEST_F(PinXml, PinElementsAreReadBackWithTheirIdsNamesFlagsAndConnections)
{
    std::ifstream kept(pelkotest::DataDir() + "/model/pin-elements.xml", std::ios::binary);
    std::ostringstream golden;
    golden << kept.rdbuf();
    // With the original class name the elements would run their own pin setup after loading; the
    // swapped-in class keeps the pins as read, so flags and connections can be checked on them.
    const std::string text = std::regex_replace(golden.str(), std::regex("ZocoEinAus"), "KeptPinsElement");
    d2aSmrtPtr<d2aCanvasObject> sheet = LoadText<d2aCanvasObject>(text);
    ASSERT_EQ(sheet->GetChildObjectsCount(), 2u);
    const d2aCanvasObject* element = sheet->GetChildObjectList()->front().Get();
    const d2aCanvasObject* other = sheet->GetChildObjectList()->back().Get();
    const auto pin = [](const d2aCanvasObject* owner, const wxString& name) {
        auto* found = wxDynamicCast(owner->Find(name), ZocoPin);
        EXPECT_TRUE(found) << name;
        return found;
    };
    struct Case {
        wxString name;
        bool dynamic, internal;
        int connections;
    };
    // Names stand here unescaped, unlike in the XML: the reader has to undo the escaping, line
    // ends and tab included.
    for (const Case& c :
         {Case{"a", true, false, 0}, Case{"b", false, true, 1}, Case{"c", true, true, 3},
          Case{"<&\"'>", false, false, 0},
          Case{wxString::FromUTF8("W\xC3\xA4rme \xE2\x82\xAC\xF0\x9F\x98\x80"), false, false, 0},
          Case{"x\ny\tz\r", false, false, 0}, Case{wxString(40, 'L'), false, false, 0}}) {
        const ZocoPin* read = pin(element, c.name);
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->IsDynamicPin(), c.dynamic) << c.name;
        EXPECT_EQ(read->IsInternal(), c.internal) << c.name;
        EXPECT_EQ(read->GetConnectedPinsNr(), c.connections) << c.name;
    }
    EXPECT_TRUE(pin(element, "b")->IsConnectedTo(pin(other, "w")));
    for (const char* name : {"x", "y", "z"})
        EXPECT_TRUE(pin(element, "c")->IsConnectedTo(pin(other, name))) << name;

    // A flag is true for "true" in any case only, an empty one is absent;
    // an id is read as far as its digits go.
    sheet = LoadText<d2aCanvasObject>(
        "<o classname=\"d2aCanvasObject\"><o classname=\"KeptPinsElement\">"
        "<o classname=\"ZocoPin\" id=\"7px\" dynamicPin=\"TRUE\" internal=\"\" name=\"p\"/>"
        "<o classname=\"ZocoPin\" id=\"8\" dynamicPin=\"1\" internal=\"True\" name=\"q\" "
        "resolveid=\"7\"/>"
        "<o classname=\"ZocoPin\" id=\"9\" dynamicPin=\"yes\" internal=\"truer\" name=\"r\"/>"
        "</o></o>");
    // The assignment above released the previous sheet, and the old element pointer with it, so it
    // has to be fetched again before use.
    element = sheet->GetChildObjectList()->front().Get();
    EXPECT_TRUE(pin(element, "p")->IsDynamicPin());
    EXPECT_FALSE(pin(element, "p")->IsInternal());
    EXPECT_FALSE(pin(element, "q")->IsDynamicPin());
    EXPECT_TRUE(pin(element, "q")->IsInternal());
    // The id of p is written as "7px"; the link from q to 7 works because reading stopped after
    // the digit.
    EXPECT_TRUE(pin(element, "q")->IsConnectedTo(pin(element, "p")));
    EXPECT_FALSE(pin(element, "r")->IsDynamicPin());
    EXPECT_FALSE(pin(element, "r")->IsInternal());
}

TEST_F(PinXml, APinWithoutANameFailsTheLoadWithTheReadersMessage)
{
    std::istringstream stream("<o classname=\"d2aCanvasObject\"><o classname=\"KeptPinsElement\">"
                              "<o classname=\"ZocoPin\" id=\"5\" dynamicPin=\"true\"/></o></o>");
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    // Loads by hand, since LoadText would count the expected failure as an error of the test.
    d2aIOHandlerPelkoIn in;
    EXPECT_FALSE(in.Load(stream, sheet.Get()));
    EXPECT_TRUE(pelkotest::ReportedContaining("No such attribute: name"));
}

TEST_F(PinXml, ConnectionsAreLinkedAfterReadingAndElementsRebuildTheirPins)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    auto* element = new TwoPinElement;
    element->SetNum(5);
    // Called by hand because the pins must exist before GetPin(0) and GetPin(1) are connected
    // below.
    element->SetPins();
    sheet->Append(element);
    auto* plain = new Zoco;
    sheet->Append(plain);
    auto* loose = new ZocoPin(plain, "p");
    plain->Append(loose);
    for (ZocoPin* pin : {element->GetPin(0), element->GetPin(1)})
        pin->ConnectTo(loose);
    const std::string text = SaveText(*sheet);

    d2aSmrtPtr<d2aCanvasObject> read = new d2aCanvasObject;
    std::istringstream stream(text);
    d2aIOHandlerPelkoIn in;
    ASSERT_TRUE(in.Load(stream, read.Get()));
    ASSERT_EQ(read->GetChildObjectsCount(), 2u);
    auto* readElement = wxDynamicCast(read->GetChildObjectList()->front().Get(), TwoPinElement);
    auto* readPlain = wxDynamicCast(read->GetChildObjectList()->back().Get(), Zoco);
    ASSERT_TRUE(readElement && readPlain);
    EXPECT_EQ(readElement->GetNum(), 5);
    auto* readLoose = wxDynamicCast(readPlain->Find("p"), ZocoPin);
    ASSERT_TRUE(readLoose);
    // Not rebuilt by an element: the framework's class and the pin size.
    EXPECT_EQ(readLoose->GetPinClass(), d2aPinClass::Standard);
    EXPECT_EQ(readLoose->GetWidth(), 185);
    // Both pins of the element were connected to this one, so two links must come back.
    EXPECT_EQ(readLoose->GetConnectedPinsNr(), 2);
    auto* readPin = wxDynamicCast(readElement->Find("1"), ZocoPin);
    ASSERT_TRUE(readPin);
    // The link has to outlast the rebuilding of the element's pins: replacing the read pin by a
    // new one of the same name would lose it.
    EXPECT_TRUE(readPin->IsConnectedTo(readLoose));
    // Found again by name and given its class and place; none is doubled.
    EXPECT_EQ(readPin->GetPinClass(), SensorPinOut);
    EXPECT_EQ(readPin->GetAbsX(), 1000);
    EXPECT_EQ(readElement->GetPinCount(), 2);
}

TEST_F(PinXml, ProgramPinAttributesAndAnUnknownClass)
{
    d2aSmrtPtr<ZoPin> pin = new ZoPin(nullptr, "p1", FunctionPinOut, 120, -40);
    std::string text = SaveText(*pin);
    // Values left at their default, here layer, dynamicPin and transform, are not written. A
    // program pin does write its place and class, as no element restores them.
    EXPECT_EQ(text.find("layer="), std::string::npos);
    EXPECT_NE(text.find("x=\"120\" y=\"-40\" pinclass=\"FunctionPinOut\""), std::string::npos) << text;
    EXPECT_EQ(text.find("dynamicPin"), std::string::npos);
    EXPECT_EQ(text.find("transform"), std::string::npos);

    pin->SetLayer(2);
    pin->SetRenderConnected(true);
    d2aSmrtPtr<ZoPin> read = LoadText<ZoPin>(SaveText(*pin));
    EXPECT_EQ(read->GetPinClass(), FunctionPinOut);
    EXPECT_EQ(read->GetAbsX(), 120);
    EXPECT_EQ(read->GetLayer(), 2);
    EXPECT_TRUE(read->GetRenderConnected());
    EXPECT_FALSE(read->IsDynamicPin());
    EXPECT_EQ(read->GetWidth(), 185);
    EXPECT_EQ(read->GetName(), "p1");

    // An unknown class, unlike an absent name, does not fail the load: the pin falls back to the
    // standard class and the problem is reported.
    read = LoadText<ZoPin>("<o classname=\"ZoPin\" name=\"p9\" x=\"1\" y=\"2\" pinclass=\"Gaspin\"/>");
    EXPECT_EQ(read->GetPinClass(), d2aPinClass::Standard);
    EXPECT_TRUE(pelkotest::ReportedContaining(
        "d2aPin with name p9 \n Pin class Gaspin not found (replaced with Standard)"));
}

TEST_F(PinXml, PortsWriteTheirMatrixOnlyWhenMovedAndReadTheirClass)
{
    d2aSmrtPtr<ZoPort> port = new ZoPort(nullptr, 0, 0, "in", WaterPin, WaterPin);
    std::string text = SaveText(*port);
    EXPECT_EQ(text.find("transform"), std::string::npos);
    EXPECT_NE(text.find("pinclass=\"WaterPin\""), std::string::npos);
    d2aSmrtPtr<ZoPort> read = LoadText<ZoPort>(text);
    EXPECT_EQ(read->GetLayer(), 0);
    EXPECT_EQ(read->GetPinClass(), WaterPin);
    EXPECT_EQ(read->GetFill().GetColour(), wxColour(0, 145, 255));
    ASSERT_TRUE(read->GetPin());

    port->SetPosXY(300, 400);
    text = SaveText(*port);
    // The last two numbers of the matrix are the shift: 300 in x and 400 in y. The y part is read
    // back below as row 2, column 1.
    EXPECT_NE(text.find("transform=\"matrix( 1 0 0 1 300 400 )\""), std::string::npos) << text;
    EXPECT_EQ(LoadText<ZoPort>(text)->GetTransformMatrix().GetValue(2, 1), 400);

    read = LoadText<ZoPort>("<o classname=\"ZoPort\" pinclass=\"Luft\"/>");
    EXPECT_EQ(read->GetPinClass(), d2aPinClass::Standard);
    EXPECT_FALSE(read->GetFixedStyle());
    EXPECT_TRUE(pelkotest::ReportedContaining("Pin class Luft not found"));
}

TEST_F(PinXml, BrokenPinEntriesNeverCrash)
{
    // Both guards have to be in place before the load, which raises the assert on the id 0 and
    // meets links to the ids 99 and 12345 that no pin has.
    pelkotest::ExpectAsserts asserts;
    pelkotest::LogCapture log;
    d2aSmrtPtr<d2aCanvasObject> sheet = LoadText<d2aCanvasObject>(
        "<o classname=\"d2aCanvasObject\"><o classname=\"Zoco\">"
        "<o classname=\"ZocoPin\" id=\"0\" name=\"a\" resolveid=\"99\"></o>"
        "<o classname=\"ZocoPin\" id=\"7\" name=\"b\"><connect resolveid=\"12345\"/></o>"
        "<o classname=\"ZocoPin\" id=\"8\" name=\"c\" resolveid=\"0\"></o>"
        "</o></o>");
    EXPECT_TRUE(asserts.Saw("id != 0"));
    ASSERT_EQ(sheet->GetChildObjectsCount(), 1u);
    const d2aCanvasObject* element = sheet->GetChildObjectList()->front().Get();
    EXPECT_EQ(element->GetChildObjectsCount(), 3u);
    // A link to an unknown id is dropped and the pin stays, with no connection.
    EXPECT_EQ(wxDynamicCast(element->Find("b"), d2aPin)->GetConnectedPinsNr(), 0);
    // The pin with id 0 is still found under it.
    auto* a = wxDynamicCast(element->Find("a"), d2aPin);
    EXPECT_TRUE(wxDynamicCast(element->Find("c"), d2aPin)->IsConnectedTo(a));
}

TEST_F(PinXml, ElementsWantTheProjectReaderAndWriter)
{
    pelkotest::ExpectAsserts asserts;
    d2aSmrtPtr<ZocoEinAus> element = new ZocoEinAus;
    std::ostringstream stream;
    // The general XML writer instead of the project's own: the element asserts on it, yet the save
    // succeeds and its number is in the text.
    d2aIOHandlerXmlSerOut plain;
    EXPECT_TRUE(plain.Save(stream, element.Get()));
    EXPECT_TRUE(asserts.Saw("pelkoOutHandler"));
    // Written all the same: nothing is lost.
    EXPECT_NE(stream.str().find("num=\"0\""), std::string::npos);
}
