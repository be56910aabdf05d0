// Copy and paste in a controller's drawing within one process: what a copy
// offers and writes, what a paste accepts per drawing model and what it
// builds.
#include "../../Rgl700/ControllerFileSupport.h"
#include "../../Rgl700/ZocoTestSupport.h"
#include "DnDTestSupport.h"
#include "TestSupport.h"

#include "Hvb30/HVB30.h"
#include "Rgl300/RGL300.h"
#include "Rgl500/RGL500.h"
#include "Rgl700/CopyPasteWiz.h"
#include "model/d2aIOHandlerPelko.h"
#include "shell/ZoDnD/d2aDnDNonRglObjectData.h"
#include "shell/ZoDnD/d2aDnDRglObjectData.h"

#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawer/d2aDnDTextData.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <regex>
#include <sstream>

using dndtest::Bytes;
using dndtest::FormatNames;
using dndtest::RglScene;
using pelkotest::ExpectAsserts;

namespace
{

using Names = std::vector<std::string>;

using rgltest::ReglerDateiOhneIds;

TEST(RglObjectData, AnElementTakesEverySelectedObjectIntoTheControllerCopy)
{
    RglScene scene(dndtest::NewRgl700());
    r700FunkVergleich* block = scene.AddVergleich(725);
    scene.AddRect(5000, 0);
    scene.AddRect(9000, 0, false);
    scene.Add(new d2aRect(0, 0, 10, 10))->SetVisible(false);
    scene.Add(new d2aRect(0, 0, 10, 10))->SetRelease(true);

    d2aDnDRglObjectData copy(scene.part.Get(), scene.CopyHolder());
    EXPECT_TRUE(copy.HasObjects());
    EXPECT_TRUE(copy.HasReglerObjects());
    EXPECT_EQ(copy.GetObjectsFormat().GetId(), "Rgl700");
    // The record first, then the controller, then the picture.
    const Names offered = FormatNames(copy, wxDataObject::Get);
    ASSERT_GE(offered.size(), 3u);
    EXPECT_EQ(offered[0], "Q9Comp");
    EXPECT_EQ(offered[1], "Rgl700");
    ASSERT_TRUE(copy.GetDnDInfo());
    EXPECT_EQ(copy.GetDnDInfo()->GetArt(), r700DnDZocoInfo::ArtGueltig);
    // Only the visible selection, the element and the rectangle, goes.
    EXPECT_EQ(copy.GetRegler()->GetDrawing()->GetRootObject()->GetChildObjectsCount(), 2u);
    EXPECT_EQ(copy.GetRegler()->GetSrcProcId(), scene.regler->GetSrcProcId());
    EXPECT_EQ(copy.GetRegler()->GetSrcAddr(), scene.regler->GetSrcAddr());

    // NUL-terminated project XML, announced with 10 bytes to spare.
    const std::vector<char> bytes = Bytes(copy, copy.GetObjectsFormat());
    const std::string text(bytes.data());
    EXPECT_EQ(bytes.size(), text.size() + 10);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u);
    EXPECT_NE(text.find("<pelko srcprocid=\""), std::string::npos);
    // Asked twice, the clipboard gets the same bytes.
    EXPECT_EQ(Bytes(copy, copy.GetObjectsFormat()), bytes);

    d2aDnDRglObjectData paste(scene.part.Get(), wxT("Rgl700"));
    ASSERT_TRUE(paste.SetData(wxDataFormat("Rgl700"), bytes.size(), bytes.data()));
    ASSERT_TRUE(paste.GetRegler());
    EXPECT_TRUE(wxDynamicCast(paste.GetRegler(), RGL700));
    EXPECT_TRUE(paste.GetRegler()->GetTransfer());
    EXPECT_FALSE(paste.GetRegler()->GetDrawing()->GetCanvasCommandProcessor());
    r700FunkVergleich* pasted = dndtest::FindVergleich(paste.GetRegler()->GetDrawing()->GetRootObject());
    ASSERT_TRUE(pasted);
    EXPECT_EQ(dndtest::Record(*pasted), dndtest::Record(*block));
    // Pasted objects keep the selection they were copied with.
    EXPECT_TRUE(pasted->GetSelected());
    // Back into the controller it came from, in the same process.
    EXPECT_EQ(paste.GetRegler()->GetSrcProcId(), scene.regler->GetSrcProcId());
    EXPECT_EQ(paste.GetRegler()->GetSrcAddr(), scene.regler->GetSrcAddr());
}

TEST(RglObjectData, CompatibilityRecordBytes)
{
    // Validity, mask, count, then the device masks, little-endian.
    r700DnDZocoInfo info;
    info.AddFlags(0x80000001);
    info.AddVexaGeraet(0x5);
    info.AddVexaGeraet(0x12);
    r700DnDInfoObject record;
    record.SetInfo(info);
    std::vector<unsigned char> bytes(record.GetDataSize());
    ASSERT_TRUE(record.GetDataHere(bytes.data()));
    const std::vector<unsigned char> expected = {1,    0x01, 0x40, 0, 0x80, 2, 0, 0, 0,
                                                 0x05, 0,    0,    0, 0x12, 0, 0, 0};
    EXPECT_EQ(bytes, expected);

    // Only the record is read when only the record is wanted.
    RglScene scene(dndtest::NewRgl700());
    d2aDnDRglObjectData onlyRecord(scene.part.Get(), wxT("Q9Comp"));
    EXPECT_EQ(onlyRecord.GetPreferredFormat(wxDataObject::Set).GetId(), "Q9Comp");
    const Names accepted = FormatNames(onlyRecord, wxDataObject::Set);
    EXPECT_EQ(accepted[0], "Q9Comp");
    EXPECT_EQ(std::count(accepted.begin(), accepted.end(), "Rgl700"), 0);
    ASSERT_TRUE(onlyRecord.SetData(wxDataFormat("Q9Comp"), bytes.size(), bytes.data()));
    ASSERT_TRUE(onlyRecord.GetDnDInfo());
    EXPECT_EQ(*onlyRecord.GetDnDInfo(), info);
    EXPECT_FALSE(onlyRecord.GetRegler());

    // A count that does not fit the bytes is refused: the reader's answer.
    bytes[5] = 9;
    d2aDnDRglObjectData refused(scene.part.Get(), wxT("Q9Comp"));
    ExpectAsserts asserts;
    EXPECT_FALSE(refused.SetData(wxDataFormat("Q9Comp"), bytes.size(), bytes.data()));
    EXPECT_FALSE(refused.GetDnDInfo());
}

TEST(RglObjectData, ShapesAloneTravelAsCanvasObjectsAndArriveInTheTargetsModel)
{
    RglScene scene(dndtest::NewRgl700());
    scene.AddRect(0, 0);
    auto* text = scene.Add(new d2aText(pelkotest::U("Kessel°ü"), 0, 500, d2aFont()));
    (void)text;
    d2aDnDRglObjectData copy(scene.part.Get(), scene.CopyHolder());
    EXPECT_FALSE(copy.HasReglerObjects());
    EXPECT_FALSE(copy.GetDnDInfo());
    EXPECT_EQ(copy.GetObjectsFormat().GetId(), "d2aCanvasObject");
    const Names offered = FormatNames(copy, wxDataObject::Get);
    EXPECT_EQ(offered[0], "d2aCanvasObject");
    EXPECT_EQ(copy.GetText(), pelkotest::U("Kessel°ü"));
    EXPECT_EQ(copy.GetUrl(), pelkotest::U("Kessel°ü"));
    const std::vector<char> bytes = Bytes(copy, wxDataFormat("d2aCanvasObject"));
    // The umlauts as UTF-8 bytes, whatever the locale.
    EXPECT_NE(std::string(bytes.data()).find("Kessel\xC2\xB0\xC3\xBC"), std::string::npos);

    RglScene target(new RGL300(0, 0, "RGL300", true, r300ModelDaten::Rgl300Modb));
    d2aDnDRglObjectData paste(target.part.Get(), wxT("Rgl300Modb"));
    ASSERT_TRUE(paste.SetData(wxDataFormat("d2aCanvasObject"), bytes.size(), bytes.data()));
    auto* rgl300 = wxDynamicCast(paste.GetRegler(), RGL300);
    ASSERT_TRUE(rgl300);
    EXPECT_EQ(rgl300->GetVariante(), r300ModelDaten::Rgl300Modb);
    EXPECT_EQ(paste.GetObjectsFormat().GetId(), "Rgl300Modb");
    EXPECT_EQ(rgl300->GetDrawing()->GetRootObject()->GetChildObjectsCount(), 2u);
    EXPECT_EQ(paste.GetText(), pelkotest::U("Kessel°ü"));

    // Canvas objects with no model expected have nowhere to go.
    d2aDnDRglObjectData nowhere(target.part.Get(), wxT("Q9Comp"));
    EXPECT_FALSE(nowhere.SetData(wxDataFormat("d2aCanvasObject"), bytes.size(), bytes.data()));
    EXPECT_FALSE(nowhere.GetRegler());
}

TEST(RglObjectData, EachGenerationAcceptsOnlyItsOwnElements)
{
    RglScene rgl700(dndtest::NewRgl700());
    RglScene rgl500(new RGL500(0, 0, "RGL500", true));
    RglScene hvb30(new HVB30(0, 0, "HVB30", true, HVB30::Hvb30MBus));
    const Names current =
        FormatNames(d2aDnDRglObjectData(rgl700.part.Get(), wxT("Rgl700")), wxDataObject::Set);
    const Names older = FormatNames(d2aDnDRglObjectData(rgl500.part.Get(), wxT("Rgl500")), wxDataObject::Set);
    const Names keys12 = {"Rgl700", "Hvb30",     "Hvb30MBus",      "Kori70", "Moza5",
                          "Brix4",  "Brix4Modb", "Brix4Knx",       "Rgl300", "Rgl300Modb",
                          "Moza6",  "DorV7",     "d2aCanvasObject"};
    EXPECT_EQ(Names(current.begin(), current.begin() + 13), keys12);
    EXPECT_EQ(Names(older.begin(), older.begin() + 2), Names({"Rgl500", "d2aCanvasObject"}));
    EXPECT_EQ(std::count(older.begin(), older.end(), "Rgl700"), 0);
    EXPECT_EQ(std::count(current.begin(), current.end(), "Rgl500"), 0);

    // An RGL700 element pasted into an HVB30 drawing yields an RGL700.
    rgl700.AddVergleich(6000);
    d2aDnDRglObjectData copy(rgl700.part.Get(), rgl700.CopyHolder());
    const std::vector<char> bytes = Bytes(copy, copy.GetObjectsFormat());
    d2aDnDRglObjectData paste(hvb30.part.Get(), wxT("Hvb30MBus"));
    ASSERT_TRUE(paste.SetData(wxDataFormat("Rgl700"), bytes.size(), bytes.data()));
    EXPECT_TRUE(wxDynamicCast(paste.GetRegler(), RGL700));
}

TEST(RglObjectData, PlainTextBecomesATextInAControllerOfTheDrawingsModel)
{
    RglScene target(new RGL300(0, 0, "RGL300", true, r300ModelDaten::Rgl300));
    const std::string utf8 = "Kessel\xC2\xB0\xC3\xBC";
    d2aDnDRglObjectData paste(target.part.Get(), wxT("Rgl300"));
    ASSERT_TRUE(paste.SetData(wxDataFormat(wxDF_UNICODETEXT), utf8.length(), utf8.data()));
    auto* rgl300 = wxDynamicCast(paste.GetRegler(), RGL300);
    ASSERT_TRUE(rgl300);
    EXPECT_EQ(rgl300->GetVariante(), r300ModelDaten::Rgl300);
    const d2aCanvasObjectList& objects = *rgl300->GetDrawing()->GetRootObject()->GetChildObjectList();
    ASSERT_EQ(objects.size(), 1u);
    auto* text = wxDynamicCast(objects.front().Get(), d2aText);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), pelkotest::U("Kessel°ü"));
    EXPECT_EQ(paste.GetObjectsFormat().GetType(), wxDF_UNICODETEXT);

    // A drawing of no controller model has no controller for it.
    dndtest::Scene plain(new d2aDrawing());
    d2aDnDRglObjectData nowhere(plain.part.Get(), wxT("Rgl300"));
    EXPECT_FALSE(nowhere.SetData(wxDataFormat(wxDF_UNICODETEXT), utf8.length(), utf8.data()));
    EXPECT_FALSE(nowhere.GetRegler());
}

TEST(RglObjectData, BrokenXmlPastesNothing)
{
    RglScene target(dndtest::NewRgl700());
    const char* broken[] = {
        "<?xml version=\"1.0\"?><pelko srcprocid=\"1\" srcaddr=\"2\"><o classname=\"RGL700\"",
        "not xml at all",
        "",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        d2aDnDRglObjectData paste(target.part.Get(), wxT("Rgl700"));
        ExpectAsserts asserts;
        pelkotest::LogCapture log;
        EXPECT_FALSE(paste.SetData(wxDataFormat("Rgl700"), std::strlen(text) + 1, text));
        EXPECT_FALSE(paste.GetRegler());
        EXPECT_FALSE(paste.SetData(wxDataFormat("d2aCanvasObject"), std::strlen(text) + 1, text));
        EXPECT_FALSE(paste.GetRegler());
    }
    // An RGL500 key is no format of a current-generation drawing.
    d2aDnDRglObjectData paste(target.part.Get(), wxT("Rgl700"));
    EXPECT_FALSE(paste.SetData(wxDataFormat("Rgl5000"), 3, "abc"));
}

TEST(RglObjectData, IsRglObjectTakesElementsAndElementWiresOnly)
{
    RglScene scene(dndtest::NewRgl700());
    r700FunkVergleich* block = scene.AddVergleich(600);
    EXPECT_TRUE(d2aDnDRglObjectData::IsRglObject(block));
    EXPECT_FALSE(d2aDnDRglObjectData::IsRglObject(scene.AddRect(0, 0)));
    d2aSmrtPtr<d2aWirePolylineL> wire = new d2aWirePolylineL();
    EXPECT_FALSE(d2aDnDRglObjectData::IsRglObject(wire.Get()));
    wire->SetWireBeginPinClass(ZoWirePin);
    EXPECT_TRUE(d2aDnDRglObjectData::IsRglObject(wire.Get()));
}

TEST(RglObjectData, AnEmptySelectionOffersOnlyThePicture)
{
    RglScene scene(dndtest::NewRgl700());
    scene.AddVergleich(6000, false);
    d2aDnDRglObjectData copy(scene.part.Get(), scene.CopyHolder());
    EXPECT_FALSE(copy.HasObjects());
    const Names offered = FormatNames(copy, wxDataObject::Get);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0][0], '#');
    EXPECT_EQ(copy.GetDataSize(copy.GetObjectsFormat()), 0u);
}

} // namespace

// A controller of every block kind and of the input, output and bus
// elements, some wired, one wire selected whose block is not: the bytes
// its copy writes, pasted while this copy is the last one the program made
// and once another copy followed, give the same controller file, the same
// objects in the same order with the same selection and owner, and the
// same paste into another controller.
TEST(RglObjectData, APasteOfTheOwnCopyGivesWhatReadingItsBytesGives)
{
    RglScene scene(dndtest::NewRgl700());
    auto& rgl = static_cast<ReglerQ9&>(*scene.regler);
    r700RegistriereFunktionen();
    int n = 0;
    std::vector<r700Funktion*> blocks;
    for (int typ = 0; typ < 256; ++typ)
        if (r700Funktion::IstRegistriert(typ)) {
            r700Funktion* block = r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", typ));
            block->SetPosXY(2000 * (n % 16), 3000 * (n / 16));
            ++n;
            block->SetRegler(&rgl);
            scene.Add(block);
            rgl.GetFunktionen()->FunkAdded(block, true);
            blocks.push_back(block);
        }
    (*rgl.GetEingaenge())[3].SetTyp(r700Eingang::Analog);
    (*rgl.GetFixwerte())[2].SetFktGrDigital(2);
    rgltest::Benenne(rgl, (*rgl.GetEingaenge())[3], 1, "Vorlauf");
    auto* input = rgltest::Platziere<r700ZocoEingang>(rgl, 3, 0, 40000);
    auto* output = rgltest::Platziere<r700ZocoAusgang>(rgl, 5, 4000, 40000);
    rgltest::Platziere<r700ZocoFixwert>(rgl, 2, 8000, 40000);
    rgltest::PlatziereCAN<r700ZocoCANEingang>(rgl, 4, r700NWEinAus::Analog, 12000, 40000);
    rgltest::PlatziereCAN<r700ZocoCANAusgang>(rgl, 6, r700NWEinAus::Digital, 16000, 40000);
    rgltest::PlatziereSystemwert(rgl, 1, 2, 20000, 40000);
    auto* unselected = static_cast<r700FunkVergleich*>(
        r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", r700FunkVergleich::Typ)));
    unselected->SetRegler(&rgl);
    scene.Add(unselected, false);
    rgl.GetFunktionen()->FunkAdded(unselected, true);
    for (d2aCanvasObject* element :
         {static_cast<d2aCanvasObject*>(input), static_cast<d2aCanvasObject*>(output)})
        element->SetSelected(true);
    auto* vergleich = dndtest::FindVergleich(scene.drawing->GetRootObject());
    ASSERT_TRUE(vergleich);
    rgl.ConnectZocoPins(scene.drawing->GetRootObject(), rgltest::PinDerKlasse(*input, SensorPinOut),
                        vergleich->GetFipDatas().front().m_Pin, scene.drawing->GetRootObject());
    rgl.ConnectZocoPins(scene.drawing->GetRootObject(), unselected->GetFopDatas().front().m_Pin,
                        rgltest::PinDerKlasse(*output, OutputPinIn), scene.drawing->GetRootObject());
    for (const d2aCanvasObjectPtr& object : *scene.drawing->GetRootObject()->GetChildObjectList())
        if (wxDynamicCast(object.Get(), d2aWirePolylineL))
            object->SetSelected(true);

    d2aDnDRglObjectData copy(scene.part.Get(), scene.CopyHolder());
    const wxDataFormat format = copy.GetObjectsFormat();
    const std::vector<char> bytes = Bytes(copy, format);
    RglScene target(dndtest::NewRgl700());
    d2aDnDRglObjectData own(target.part.Get(), wxT("Rgl700"));
    ASSERT_TRUE(own.SetData(format, bytes.size(), bytes.data()));
    EXPECT_TRUE(own.PastedOwnCopy());
    {
        RglScene later(dndtest::NewRgl700());
        later.AddVergleich(100);
        d2aDnDRglObjectData next(later.part.Get(), later.CopyHolder());
        Bytes(next, next.GetObjectsFormat());
    }
    d2aDnDRglObjectData read(target.part.Get(), wxT("Rgl700"));
    ASSERT_TRUE(read.SetData(format, bytes.size(), bytes.data()));
    EXPECT_FALSE(read.PastedOwnCopy());

    const auto objects = [](Regler& holder) {
        std::vector<std::string> lines;
        for (const d2aCanvasObjectPtr& object : *holder.GetDrawing()->GetRootObject()->GetChildObjectList()) {
            std::string line = wxString(object->GetClassInfo()->GetClassName()).utf8_string();
            line += object->GetSelected() ? " selected" : "";
            if (auto* element = wxDynamicCast(object.Get(), Zoco))
                line += element->GetRegler() == &holder ? " owned" : " foreign";
            if (auto* wire = wxDynamicCast(object.Get(), d2aWirePolylineL))
                line += (wire->FindBeginPin() && wire->FindBeginPin()->IsConnectedTo() ? " begin" : "") +
                        std::string(wire->FindEndPin() && wire->FindEndPin()->IsConnectedTo() ? " end" : "");
            lines.push_back(line);
        }
        return lines;
    };
    Regler& fromOwn = *own.GetRegler();
    Regler& fromRead = *read.GetRegler();
    // Reading gives the controller element its own pins twice, the ones
    // made with it and the ones read: nothing pasted uses them, only the
    // drawing's objects are placed.
    static const std::regex ownPins(R"( *<o classname="Funk(In|Out)Pin" name="[SO][0-9]+">\r?\n *</o>\r?\n)");
    const auto withoutOwnPins = [](Regler& holder) {
        return std::regex_replace(ReglerDateiOhneIds(holder), ownPins, "");
    };
    EXPECT_TRUE(withoutOwnPins(fromOwn) == withoutOwnPins(fromRead));
    EXPECT_EQ(objects(fromOwn), objects(fromRead));
    EXPECT_EQ(fromOwn.GetTransfer(), fromRead.GetTransfer());
    EXPECT_EQ(fromOwn.GetDrawing()->GetCanvasCommandProcessor(), nullptr);
    EXPECT_EQ(own.GetText(), read.GetText());
    EXPECT_EQ(fromOwn.GetSrcProcId(), fromRead.GetSrcProcId());
    EXPECT_EQ(fromOwn.GetSrcAddr(), fromRead.GetSrcAddr());

    // Merged into another controller, both give the same file.
    std::vector<std::string> merged;
    for (Regler* pasted : {&fromOwn, &fromRead}) {
        RglScene into(dndtest::NewRgl700());
        auto& q9 = static_cast<ReglerQ9&>(*into.regler);
        (*q9.GetEingaenge())[3].SetTyp(r700Eingang::Digital);
        auto& von = static_cast<ReglerQ9&>(*pasted);
        von.MapPasteModuls(&q9, false);
        pelkotest::ModalAnswers answers;
        answers.ThenImmediately([](wxDialog*) { return int(wxID_OK); });
        std::unique_ptr<d2aCommand> merge = r700PasteIOs(nullptr, q9, von);
        ASSERT_NE(merge, nullptr);
        ASSERT_TRUE(merge->Do());
        merged.push_back(ReglerDateiOhneIds(q9) + withoutOwnPins(von));
    }
    EXPECT_TRUE(merged[0] == merged[1]);
}

namespace
{

// A controller's drawing that notes, as it goes, whether the copy's
// controller or the part it was copied in are still there.
class RodProbeDrawing : public d2aDrawing
{
public:
    RodProbeDrawing(d2aAutoZeroPtr<Regler>& holder, d2aAutoZeroPtr<d2aDrawingPart>& part, bool& outlived)
        : m_holder(holder), m_part(part), m_outlived(outlived)
    {
    }
    ~RodProbeDrawing() override { m_outlived = m_holder.Get() || m_part.Get(); }

private:
    d2aAutoZeroPtr<Regler>& m_holder;
    d2aAutoZeroPtr<d2aDrawingPart>& m_part;
    bool& m_outlived;
};

} // namespace

// The objects of a copy name the drawing they were copied from as theirs,
// and the part it was copied in shows that drawing's objects; pins let go
// tell their wired peers, which tell their drawing. When the copy is the
// last to hold the drawing, as after its project was closed, the copy's
// objects and the part go first.
TEST(RglObjectData, TheCopysObjectsAndPartGoBeforeTheDrawingTheyWereCopiedFrom)
{
    d2aAutoZeroPtr<Regler> holder;
    d2aAutoZeroPtr<d2aDrawingPart> shown;
    bool outlived = false;
    std::unique_ptr<d2aDnDRglObjectData> copy;
    {
        d2aSmrtPtr<RGL700> rgl = dndtest::NewRgl700();
        auto* drawing = new RodProbeDrawing(holder, shown, outlived);
        drawing->SetDrawingId(rgl->GetDrawingId());
        rgl->SetDrawing(drawing);
        RglScene scene(rgl.Get());
        scene.AddVergleich(300);
        // A part of the program keeps showing the drawing.
        d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(400, 300);
        part->SetShowObject(drawing->GetRootObject());
        shown = part.Get();
        copy = std::make_unique<d2aDnDRglObjectData>(part.Get(), scene.CopyHolder());
        holder = copy->GetRegler();
        ASSERT_TRUE(copy->HasReglerObjects());
        Bytes(*copy, copy->GetObjectsFormat());
    }
    copy.reset();
    EXPECT_FALSE(holder.Get());
    EXPECT_FALSE(shown.Get());
    EXPECT_FALSE(outlived);
}

namespace
{

// The text of the first text object under root, or "<none>".
wxString FirstTextUnder(d2aCanvasObject* root)
{
    if (root && root->GetChildObjectList())
        for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
            if (auto* text = wxDynamicCast(child.Get(), d2aText))
                return text->GetText();
    return "<none>";
}

} // namespace

// The text of a copy travels under the URL's own format as its characters
// and nothing after them, and what arrives so is pasted whole, in both data
// objects: another program pasting "cd" gets "cd", and "cd" pasted is not
// "c".
TEST(ObjectDataText, TheUrlCarriesTheCharactersAndNoMore)
{
    const wxDataFormat uriList("text/uri-list");
    const std::string utf8 = "Kessel\xC2\xB0\xC3\xBC";
    RglScene rgl(dndtest::NewRgl700());
    rgl.Add(new d2aText(pelkotest::U("Kessel°ü"), 0, 500, d2aFont()));
    dndtest::Scene plain(new d2aDrawing());
    plain.Add(new d2aText(pelkotest::U("Kessel°ü")));
    const d2aDnDRglObjectData rglCopy(rgl.part.Get(), rgl.CopyHolder());
    const d2aDnDNonRglObjectData plainCopy(plain.part.Get(), wxDataObject::Get);
    // Ctrl+C in a text being typed copies the characters alone.
    const d2aDnDTextData typedCopy(pelkotest::U("Kessel°ü"));
    const wxDataObject* const copies[] = {&rglCopy, &plainCopy, &typedCopy};
    // Every target under which the toolkit's own text goes to other
    // programs, each in UTF-8, and the list of URLs beside a copy of
    // objects.
    const wxDataFormat targets[] = {uriList, wxDataFormat(wxDF_UNICODETEXT), wxDataFormat("TEXT"),
                                    wxDataFormat("text/plain"), wxDataFormat("text/plain;charset=utf-8")};
    for (const wxDataObject* copy : copies) {
        for (const wxDataFormat& target : targets) {
            SCOPED_TRACE(target.GetId().utf8_string());
            if (copy == &typedCopy && target == uriList)
                continue;
            ASSERT_TRUE(copy->IsSupported(target, wxDataObject::Get));
            const std::vector<char> bytes = Bytes(*copy, target);
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), utf8);
        }
        // STRING is Latin-1 for other programs; the locale's bytes there
        // were other characters. COMPOUND_TEXT has an encoding of its own.
        EXPECT_FALSE(copy->IsSupported(wxDataFormat(wxDF_TEXT), wxDataObject::Get));
        EXPECT_FALSE(copy->IsSupported(wxDataFormat("COMPOUND_TEXT"), wxDataObject::Get));
    }

    struct Case {
        std::string bytes;
        const char* pasted;
    };
    const Case cases[] = {
        {utf8, "Kessel°ü"},
        {"cd", "cd"},
        // An older copy's NUL, and the line end a list of URLs has.
        {std::string("cd\0", 3), "cd"},
        {"file:///a\r\n", "file:///a"},
        {"file:///a\n", "file:///a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        RglScene target(dndtest::NewRgl700());
        d2aDnDRglObjectData rglPaste(target.part.Get(), wxT("Rgl700"));
        ASSERT_TRUE(rglPaste.SetData(uriList, c.bytes.size(), c.bytes.data()));
        ASSERT_TRUE(rglPaste.GetRegler());
        EXPECT_EQ(FirstTextUnder(rglPaste.GetRegler()->GetDrawing()->GetRootObject()),
                  pelkotest::U(c.pasted));
        EXPECT_EQ(rglPaste.GetUrl(), pelkotest::U(c.pasted));
        d2aDnDNonRglObjectData plainPaste(nullptr, wxDataObject::Set);
        ASSERT_TRUE(plainPaste.SetData(uriList, c.bytes.size(), c.bytes.data()));
        EXPECT_EQ(FirstTextUnder(plainPaste.GetDrawing()->GetRootObject()), pelkotest::U(c.pasted));
    }
}
