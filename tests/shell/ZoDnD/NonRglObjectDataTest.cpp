// Copy and paste of canvas objects outside a controller's drawing: the
// format named after what was copied, and what a paste makes of canvas
// XML, text and pictures.
#include "DnDTestSupport.h"
#include "TestSupport.h"

#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"
#include "model/Zoco.h"
#include "shell/ZoDnD/d2aDnDNonRglObjectData.h"

#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aWirePolylineL.h>

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <clocale>
#include <cstring>
#include <functional>

using dndtest::Bytes;
using dndtest::FormatNames;
using dndtest::Scene;

namespace
{

// The spline flag alone moves a polygon from the general format to OnlySymEditor; the table below
// has both variants.
d2aCanvasObject* Spline()
{
    auto* polygon = new d2aPolygonL();
    polygon->SetSpline(true);
    return polygon;
}

// Likewise, the pin class at its beginning makes a wire OnlyTopDrawing, while a plain wire keeps
// the general name.
d2aCanvasObject* WaterWire()
{
    auto* wire = new d2aWirePolylineL();
    wire->SetWireBeginPinClass(WaterPin);
    return wire;
}

TEST(NonRglObjectData, TheFormatIsNamedAfterWhatWasCopied)
{
    ZoInitConnectionRules();
    using Make = std::function<d2aCanvasObject*()>;
    // Functions rather than objects, because circle and element occur in several rows and each
    // scene must append new objects of its own.
    const Make circle = [] { return new d2aCircle(0, 0, 100); };
    const Make element = [] { return new Zoco(); };
    const Make rect = [] { return new d2aRect(0, 0, 100, 50); };
    struct Case {
        const char* name;
        std::vector<Make> objects;
        const char* format;
    };
    // An object for the symbol editor outranks an element, whichever was added first: element and
    // circle give OnlySymEditor in both orders. Shapes tied to neither place get the general name.
    const Case cases[] = {
        {"circle", {circle}, "OnlySymEditor"},
        {"element and circle", {element, circle}, "OnlySymEditor"},
        {"circle and element", {circle, element}, "OnlySymEditor"},
        {"ellipse", {[] { return new d2aEllipse(0, 0, 100, 50); }}, "OnlySymEditor"},
        {"arc", {[] { return new d2aArc(0, 0, 100, 0, 90); }}, "OnlySymEditor"},
        {"spline", {Spline}, "OnlySymEditor"},
        {"port", {[] { return new ZoPort(); }}, "OnlySymEditor"},
        {"element", {element}, "OnlyTopDrawing"},
        {"symbol instance", {[] { return new d2aCameleonInst(); }}, "OnlyTopDrawing"},
        {"water wire", {WaterWire}, "OnlyTopDrawing"},
        {"rectangle", {rect}, "d2aCanvasObject"},
        {"polygon", {[] { return new d2aPolygonL(); }}, "d2aCanvasObject"},
        {"plain wire", {[] { return new d2aWirePolylineL(); }}, "d2aCanvasObject"},
        {"text", {[] { return new d2aText("t"); }}, "d2aCanvasObject"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(new d2aDrawing());
        for (const Make& make : c.objects)
            scene.Add(make());
        // Scene::Add selects what it appends, so the copy finds every object of the case.
        d2aDnDNonRglObjectData copy(scene.part.Get(), wxDataObject::Get);
        EXPECT_TRUE(copy.HasObjects());
        EXPECT_EQ(copy.GetObjectsFormat().GetId(), c.format);
        EXPECT_EQ(FormatNames(copy, wxDataObject::Get)[0], c.format);
    }
}

TEST(NonRglObjectData, EveryNameIsPastedAlikeWithFreshIds)
{
    Scene source(new d2aDrawing());
    d2aRect* rect = source.AddRect(40, 30);
    d2aDnDNonRglObjectData copy(source.part.Get(), wxDataObject::Get);
    std::vector<char> bytes = Bytes(copy, copy.GetObjectsFormat());
    const std::string text(bytes.data());
    // The text ends at the first null byte, and ten bytes in all, that null included, follow the
    // XML. The string above is built from a bare pointer and relies on this terminator.
    EXPECT_EQ(bytes.size(), text.size() + 10);
    EXPECT_EQ(bytes[text.size()], '\0');

    d2aDnDNonRglObjectData probe(nullptr, wxDataObject::Set);
    const std::vector<std::string> accepted = FormatNames(probe, wxDataObject::Set);
    // Guards the begin() + 3 below, which would run past the end of a shorter list.
    ASSERT_GE(accepted.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(accepted.begin(), accepted.begin() + 3),
              std::vector<std::string>({"d2aCanvasObject", "OnlyTopDrawing", "OnlySymEditor"}));
    // The subclass offers no bitmap to paste into.
    EXPECT_FALSE(probe.IsSupported(wxDataFormat(wxDF_BITMAP), wxDataObject::Set));

    std::vector<std::int64_t> ids{rect->GetUniqueId()};
    // The last name appears twice, so pasting the same bytes under the same name again must also
    // give a new id. By then four ids are excluded: the source's and those of three pastes.
    for (const char* name : {"d2aCanvasObject", "OnlyTopDrawing", "OnlySymEditor", "OnlySymEditor"}) {
        SCOPED_TRACE(name);
        d2aDnDNonRglObjectData paste(nullptr, wxDataObject::Set);
        ASSERT_TRUE(paste.SetData(wxDataFormat(name), bytes.size(), bytes.data()));
        const d2aCanvasObjectList& objects = *paste.GetDrawing()->GetRootObject()->GetChildObjectList();
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_TRUE(wxDynamicCast(objects.front().Get(), d2aRect));
        for (std::int64_t id : ids)
            EXPECT_NE(objects.front()->GetUniqueId(), id);
        ids.push_back(objects.front()->GetUniqueId());
    }
}

TEST(NonRglObjectData, MalformedXmlPastesNothing)
{
    // One input breaks off inside a tag, one is a long run of opening brackets, and one starts
    // with two bytes that are not valid UTF-8. The explicit 8 counts those two bytes and the six
    // characters of the tag.
    const std::string inputs[] = {
        "<?xml version=\"1.0\"?><cvg><drawing><o classname=\"d2aRect\"",
        "<cvg>" + std::string(100000, '<'),
        std::string("\xff\xfe<cvg/>", 8),
    };
    for (const std::string& input : inputs) {
        d2aDnDNonRglObjectData paste(nullptr, wxDataObject::Set);
        pelkotest::ExpectAsserts asserts;
        pelkotest::LogCapture log;
        // A refused paste must still leave a drawing with an empty root, since GetDrawing() is
        // dereferenced right after.
        EXPECT_FALSE(paste.SetData(wxDataFormat("d2aCanvasObject"), input.size(), input.data()));
        EXPECT_FALSE(paste.HasObjects());
        EXPECT_FALSE(paste.GetDrawing()->GetRootObject()->HasChildren());
    }
}

TEST(NonRglObjectData, TextTravelsAsUtf8WhateverTheLocale)
{
    // The C locale has no encoding for ° and ü, so a conversion that went through the locale would
    // lose them. The setting holds for the whole process, hence the call at the end of the test.
    std::setlocale(LC_ALL, "C");
    Scene source(new d2aDrawing());
    source.Add(new d2aText(pelkotest::U("Kessel°ü")));
    d2aDnDNonRglObjectData copy(source.part.Get(), wxDataObject::Get);
    EXPECT_EQ(copy.GetText(), pelkotest::U("Kessel°ü"));
    const std::vector<char> bytes = Bytes(copy, copy.GetObjectsFormat());
    // Looks at the raw bytes: ° must be stored as C2 B0 and ü as C3 BC.
    EXPECT_NE(std::string(bytes.data()).find("Kessel\xC2\xB0\xC3\xBC"), std::string::npos);

    d2aDnDNonRglObjectData paste(nullptr, wxDataObject::Set);
    ASSERT_TRUE(paste.SetData(copy.GetObjectsFormat(), bytes.size(), bytes.data()));
    EXPECT_EQ(paste.GetText(), pelkotest::U("Kessel°ü"));

    // Plain text from another program becomes a text object.
    const std::string utf8 = "Kessel\xC2\xB0\xC3\xBC";
    d2aDnDNonRglObjectData text(nullptr, wxDataObject::Set);
    // The length is 10 bytes without a closing null, for a text of 8 characters.
    ASSERT_TRUE(text.SetData(wxDataFormat(wxDF_UNICODETEXT), utf8.length(), utf8.data()));
    const d2aCanvasObjectList& objects = *text.GetDrawing()->GetRootObject()->GetChildObjectList();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(wxDynamicCast(objects.front().Get(), d2aText)->GetText(), pelkotest::U("Kessel°ü"));
    std::setlocale(LC_ALL, "C.UTF-8");
}

// The PNG bytes of a bitmap of that size.
std::vector<char> PngOf(int width, int height)
{
    // Must come first, because the bitmap data object encodes its PNG through wxImage's handlers.
    d2aImageFiles::RegisterHandlers();
    wxBitmapDataObject source(wxBitmap(wxImage(width, height)));
    std::vector<char> bytes(source.GetDataSize());
    source.GetDataHere(bytes.data());
    return bytes;
}

TEST(CanvasObjectData, APastedBitmapBecomesAnImageOfTheLongestSide)
{
    struct Case {
        int w, h;
        double max;
        double width, height;
    };
    // The longest side is brought to max and the other follows in proportion, enlarging too: 400 x
    // 100 with 5000 is scaled by 12.5 to 5000 x 1250. A max of 0 keeps the pixel size.
    const Case cases[] = {
        {400, 100, 5000, 5000, 1250},
        {400, 100, 0, 400, 100},
        {300, 300, 5000, 5000, 5000},
        {100, 400, 5000, 1250, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " max " << c.max);
        const std::vector<char> png = PngOf(c.w, c.h);
        d2aDnDCanvasObjectDataCVG paste(nullptr, wxDataObject::Set);
        // Has to precede SetData, which already creates the image object at its final size.
        paste.SetMaxImageSize(c.max);
        ASSERT_TRUE(paste.SetData(wxDataFormat(wxDF_BITMAP), png.size(), png.data()));
        const d2aCanvasObjectList& objects = *paste.GetDrawing()->GetRootObject()->GetChildObjectList();
        ASSERT_EQ(objects.size(), 1u);
        auto* image = wxDynamicCast(objects.front().Get(), d2aImage);
        ASSERT_TRUE(image);
        EXPECT_DOUBLE_EQ(image->GetWidth(), c.width);
        EXPECT_DOUBLE_EQ(image->GetHeight(), c.height);
        // Only the size on the canvas is scaled; the picture keeps its own pixels, 400 wide in the
        // first case.
        EXPECT_EQ(image->GetImage().GetWidth(), c.w);
        // The bytes arrive as PNG, yet the image object reports JPEG, and its file name has to
        // agree.
        EXPECT_EQ(image->GetImageType(), wxBITMAP_TYPE_JPEG);
        EXPECT_TRUE(image->GetFilename().EndsWith(".jpg"));
    }
}

} // namespace
