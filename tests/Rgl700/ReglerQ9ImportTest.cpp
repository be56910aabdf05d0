// Function data read from a controller on site land in a drawing the user
// laid out: the drawn controllers here are wired as the user wires them and
// run through the connection check, one of them writes its function-data
// file, and the other imports it. After the import the target holds the
// file's data, its drawing wires exactly what the data says (a fresh
// connection check gives the file's image again), and one undo brings back
// what it had.
#include "../model/ProjectTextSupport.h"
#include "ConnTestSupport.h"
#include "TempDir.h"
#include "TestSupport.h"

#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/elements/ZocoSystemwert.h"
#include "codec/RGLDatDatei.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawing.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using rgltest::ConnZeichnung;

namespace
{

// The controller that src's function-data file becomes when it is read for
// target.
d2aSmrtPtr<RGL700> ImportGelesen(RGL700& src, const RGL700& target)
{
    DatDatei dat;
    EXPECT_TRUE(src.WriteDatDatei(dat));
    pelkotest::TempDir dir;
    const std::string pfad = dir.Path("import.dat");
    wxString fehler, warnungen;
    EXPECT_TRUE(dat.Save(pfad, fehler)) << fehler;
    DatDatei geladen;
    EXPECT_TRUE(geladen.Load(pfad));
    d2aSmrtPtr<RGL700> neu(static_cast<RGL700*>(target.CreateNewObject()));
    EXPECT_EQ(neu->InterpretDatDatei(geladen, fehler, warnungen, &target), 0) << fehler;
    return neu;
}

d2aCanvasCommandProcessor* ImportHistorie(RGL700& rgl)
{
    return rgl.GetDrawing()->GetCanvasCommandProcessor();
}

bool Importiere(RGL700& src, RGL700& target)
{
    const d2aSmrtPtr<RGL700> neu = ImportGelesen(src, target);
    return ReglerImportProgram(target, *neu, *ImportHistorie(target));
}

size_t ImportSchritte(RGL700& rgl)
{
    return ImportHistorie(rgl)->GetRootGroup()->GetCommands().size();
}

// The live elements of the drawing, each as its class and number, blocks
// by their id, sorted.
std::vector<std::string> ImportElemente(RGL700& rgl)
{
    std::vector<std::string> namen;
    for (const d2aCanvasObjectPtr& kind : *rgl.GetDrawing()->GetRootObject()->GetChildObjectList()) {
        if (kind->GetRelease())
            continue;
        if (const auto* modul = wxDynamicCast(kind.Get(), r700ZocoModul))
            namen.push_back("Funk " + std::to_string(modul->GetId()));
        else if (const auto* ea = wxDynamicCast(kind.Get(), ZocoEinAus))
            namen.push_back(wxString(ea->GetClassInfo()->GetClassName()).utf8_string().substr(4) + " " +
                            std::to_string(ea->GetNum()));
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

template <class T> T* ImportFinde(RGL700& rgl, int nr)
{
    for (const d2aCanvasObjectPtr& kind : *rgl.GetDrawing()->GetRootObject()->GetChildObjectList())
        if (auto* t = wxDynamicCast(kind.Get(), T); t && !t->GetRelease() && t->GetNum() == nr)
            return t;
    return nullptr;
}

r700FunkVergleich* ImportBlock(RGL700& rgl, int id)
{
    const r700Funktionen& funks = *rgl.GetFunktionen();
    return funks.HatFunkId(id) ? wxDynamicCast(funks.GetFunkById(id), r700FunkVergleich) : nullptr;
}

// Where a pin of a module or an element stands on the drawing.
wxPoint2DDouble ImportAbs(const d2aCanvasObject& owner, const d2aCanvasObject& pin)
{
    return owner.GetPosition() + pin.GetPosition();
}

// A comparison block with its output pins shown.
r700FunkVergleich* ImportVergleich(ConnZeichnung& z)
{
    auto* funk = z.Block<r700FunkVergleich>();
    for (int i = 0; i < 3; ++i)
        funk->GetAV(i)->SetShowPin(true);
    funk->GetWertB().SetShowPin(true);
    funk->Relayout();
    return funk;
}

void ImportAnalog(RGL700& rgl, int nr)
{
    r700Eingang& eingang = (*rgl.GetEingaenge())[size_t(nr)];
    eingang.SetTyp(2);
    eingang.SetMessgr(1);
}

void ImportSchaltend(RGL700& rgl, int nr)
{
    (*rgl.GetAusgaenge())[size_t(nr)].SetTyp(1);
}

// The first input of the block wired from an input element.
r700ZocoEingang* ImportEingangAnA(ConnZeichnung& z, r700FunkVergleich& funk, int nr)
{
    auto* e = z.Element<r700ZocoEingang>(nr);
    z.Draht(ConnZeichnung::Pin(*e), ConnZeichnung::Pin(funk, funk.GetWertA()));
    return e;
}

r700ZocoAusgang* ImportAusgangAn(ConnZeichnung& z, r700FunkVergleich& funk, int nr)
{
    auto* a = z.Element<r700ZocoAusgang>(nr);
    z.Draht(ConnZeichnung::Pin(funk, funk.GetAV(0)), ConnZeichnung::Pin(*a, OutputPinIn));
    return a;
}

} // namespace

TEST(ReglerQ9Import, AFileLandsInADrawnControllerKeepingWhatAgreesAndOneUndoBringsItBack)
{
    // No question is asked.
    const pelkotest::ModalAnswers keineFragen;
    // A: block 1 with input A on input 1 switching output 1, SX output 2
    // fed by input 4.
    r700FunkVergleich::Registriere();
    ConnZeichnung a;
    rgltest::Seitenraster(a.Rgl());
    ImportAnalog(a.Rgl(), 1);
    ImportAnalog(a.Rgl(), 4);
    ImportSchaltend(a.Rgl(), 1);
    r700FunkVergleich* blockA = ImportVergleich(a);
    ImportEingangAnA(a, *blockA, 1);
    ImportAusgangAn(a, *blockA, 1);
    auto* sxA = a.Element<r700ZocoSXAusgang>(2);
    a.Draht(ConnZeichnung::Pin(*a.Element<r700ZocoEingang>(4)), ConnZeichnung::Pin(*sxA));
    a.Pruefe();
    ASSERT_EQ(blockA->GetWertA().GetQTyp(), r700EinVar::QEingang);
    ASSERT_TRUE(blockA->GetAV(0)->HatAusgang(1));
    ASSERT_EQ(a.Rgl().GetSXBus()->m_Ausgaenge[2].GetEinVar().GetQEANr(), 4);

    // B: block 1 elsewhere with input A on input 3 and no output, a block
    // 2, SX output 2 fed by fixed value 5.
    ConnZeichnung b;
    rgltest::Seitenraster(b.Rgl());
    r700FunkVergleich* blockB = ImportVergleich(b);
    blockB->SetPosXY(30000, 8000);
    ImportVergleich(b);
    ImportEingangAnA(b, *blockB, 3);
    auto* sxB = b.Element<r700ZocoSXAusgang>(2);
    b.Draht(ConnZeichnung::Pin(*b.Element<r700ZocoFixwert>(5)), ConnZeichnung::Pin(*sxB));
    b.Pruefe();
    const std::string vorher = projecttext::SaveText(b.Rgl());
    const std::vector<uint8_t> bildVorher = rgltest::Bild(b.Rgl());
    const std::vector<std::string> elementeVorher = ImportElemente(b.Rgl());

    ASSERT_TRUE(Importiere(a.Rgl(), b.Rgl()));
    EXPECT_EQ(ImportSchritte(b.Rgl()), 1u);
    EXPECT_EQ(ImportElemente(b.Rgl()), (std::vector<std::string>{"Funk 0", "ZocoAusgang 1", "ZocoEingang 1",
                                                                 "ZocoEingang 4", "ZocoSXAusgang 2"}));
    r700FunkVergleich* block = ImportBlock(b.Rgl(), 0);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->GetPosition(), wxPoint2DDouble(30000, 8000));
    EXPECT_EQ(b.Rgl().GetFunktionen()->GetAnz(), 1);
    // The new source 4000 to the left of the pin, the new output with its
    // right edge 4200 to the right of it.
    auto* e1 = ImportFinde<r700ZocoEingang>(b.Rgl(), 1);
    auto* o1 = ImportFinde<r700ZocoAusgang>(b.Rgl(), 1);
    ASSERT_TRUE(e1 && o1);
    EXPECT_DOUBLE_EQ(e1->GetPosition().m_x,
                     ImportAbs(*block, *ConnZeichnung::Pin(*block, block->GetWertA())).m_x - 4000);
    EXPECT_DOUBLE_EQ(o1->GetPosition().m_x + ZoDrawing::OwnBox(o1).GetWidth(),
                     ImportAbs(*block, *ConnZeichnung::Pin(*block, block->GetAV(0))).m_x + 4200);
    // The data are the file's, and the drawing wires what they say.
    EXPECT_EQ(rgltest::Bild(b.Rgl()), rgltest::Bild(a.Rgl()));
    b.Pruefe();
    EXPECT_EQ(rgltest::Bild(b.Rgl()), rgltest::Bild(a.Rgl()));

    ImportHistorie(b.Rgl())->Undo();
    EXPECT_EQ(ImportElemente(b.Rgl()), elementeVorher);
    EXPECT_EQ(b.Rgl().GetFunktionen()->GetAnz(), 2);
    EXPECT_EQ(rgltest::Bild(b.Rgl()), bildVorher);
    EXPECT_EQ(projecttext::SaveText(b.Rgl()), vorher);
}

// One small drawing per case: what the file's controller A holds, what the
// target B holds, and which elements B has after the import. In every case
// B then holds A's data, and its wires say the same as A's.
TEST(ReglerQ9Import, EdgeCases)
{
    const pelkotest::ModalAnswers keineFragen;
    r700FunkVergleich::Registriere();
    struct Fall {
        const char* name;
        std::function<void(ConnZeichnung&)> a;
        std::function<void(ConnZeichnung&)> b;
        std::vector<std::string> danach;
        std::function<void(RGL700&)> pruefe;
    };
    const std::vector<Fall> faelle = {
        {"everything matches: nothing added or removed",
         [](ConnZeichnung& z) {
             ImportAnalog(z.Rgl(), 1);
             ImportEingangAnA(z, *ImportVergleich(z), 1);
         },
         [](ConnZeichnung& z) {
             ImportAnalog(z.Rgl(), 1);
             ImportEingangAnA(z, *ImportVergleich(z), 1)->SetPosXY(1234, 5600);
         },
         {"Funk 0", "ZocoEingang 1"},
         [](RGL700& rgl) {
             EXPECT_EQ(ImportFinde<r700ZocoEingang>(rgl, 1)->GetPosition(), wxPoint2DDouble(1234, 5600));
         }},
        {"an input element shared with a second block stays with it",
         [](ConnZeichnung& z) {
             ImportAnalog(z.Rgl(), 3);
             ImportAnalog(z.Rgl(), 5);
             r700FunkVergleich* eins = ImportVergleich(z);
             r700FunkVergleich* zwei = ImportVergleich(z);
             ImportEingangAnA(z, *eins, 5);
             ImportEingangAnA(z, *zwei, 3);
         },
         [](ConnZeichnung& z) {
             ImportAnalog(z.Rgl(), 3);
             r700FunkVergleich* eins = ImportVergleich(z);
             r700FunkVergleich* zwei = ImportVergleich(z);
             r700ZocoEingang* e3 = ImportEingangAnA(z, *eins, 3);
             z.Draht(ConnZeichnung::Pin(*e3), ConnZeichnung::Pin(*zwei, zwei->GetWertA()));
         },
         {"Funk 0", "Funk 1", "ZocoEingang 3", "ZocoEingang 5"},
         nullptr},
        {"a block output switching outputs 2 and 7 where only 2 is drawn",
         [](ConnZeichnung& z) {
             ImportSchaltend(z.Rgl(), 2);
             ImportSchaltend(z.Rgl(), 7);
             r700FunkVergleich* funk = ImportVergleich(z);
             ImportAusgangAn(z, *funk, 2);
             ImportAusgangAn(z, *funk, 7);
         },
         [](ConnZeichnung& z) {
             ImportSchaltend(z.Rgl(), 2);
             ImportAusgangAn(z, *ImportVergleich(z), 2);
         },
         {"Funk 0", "ZocoAusgang 2", "ZocoAusgang 7"},
         [](RGL700& rgl) {
             r700FunkVergleich* funk = ImportBlock(rgl, 0);
             r700ZocoAusgang* sieben = ImportFinde<r700ZocoAusgang>(rgl, 7);
             EXPECT_DOUBLE_EQ(sieben->GetPosition().m_x + ZoDrawing::OwnBox(sieben).GetWidth(),
                              ImportAbs(*funk, *ConnZeichnung::Pin(*funk, funk->GetAV(0))).m_x + 4200);
         }},
        {"a new block fed by another new block",
         [](ConnZeichnung& z) {
             r700FunkVergleich* eins = ImportVergleich(z);
             r700FunkVergleich* zwei = ImportVergleich(z);
             z.Draht(ConnZeichnung::Pin(*zwei, zwei->GetAV(1)), ConnZeichnung::Pin(*eins, eins->GetWertA()));
         },
         [](ConnZeichnung&) {},
         {"Funk 0", "Funk 1"},
         nullptr},
        {"a system value of another value in the group is replaced",
         [](ConnZeichnung& z) {
             r700FunkVergleich* funk = ImportVergleich(z);
             auto* sys = rgltest::PlatziereSystemwert(z.Rgl(), 2, 3, 0, 30000);
             z.Draht(ConnZeichnung::Pin(*sys), ConnZeichnung::Pin(*funk, funk->GetWertA()));
         },
         [](ConnZeichnung& z) {
             r700FunkVergleich* funk = ImportVergleich(z);
             auto* sys = rgltest::PlatziereSystemwert(z.Rgl(), 2, 2, 0, 30000);
             z.Draht(ConnZeichnung::Pin(*sys), ConnZeichnung::Pin(*funk, funk->GetWertA()));
         },
         {"Funk 0", "ZocoSystemwert 2"},
         [](RGL700& rgl) {
             EXPECT_EQ(ImportFinde<r700ZocoSystemwert>(rgl, 2)->GetSystemwert().GetWert(), 3);
         }},
        {"a block feeding digital CAN output 2",
         [](ConnZeichnung& z) {
             r700FunkVergleich* funk = ImportVergleich(z);
             auto* can = z.CAN<r700ZocoCANAusgang>(2, r700NWEinAus::Digital);
             z.Draht(ConnZeichnung::Pin(*funk, funk->GetAV(0)), ConnZeichnung::Pin(*can));
         },
         [](ConnZeichnung& z) {
             auto* funk = z.Block<r700FunkVergleich>();
             funk->GetAV(0)->SetShowPin(false);
             funk->Relayout();
         },
         {"Funk 0", "ZocoCANAusgang 2"},
         [](RGL700& rgl) {
             r700FunkVergleich* funk = ImportBlock(rgl, 0);
             EXPECT_TRUE(funk->GetAV(0)->IsShowPin());
             r700ZocoCANAusgang* can = ImportFinde<r700ZocoCANAusgang>(rgl, 2);
             EXPECT_EQ(can->GetNWTyp().GetWert(), r700NWEinAus::Digital);
             EXPECT_DOUBLE_EQ(can->GetPosition().m_x + ZoDrawing::OwnBox(can).GetWidth(),
                              ImportAbs(*funk, *ConnZeichnung::Pin(*funk, funk->GetAV(0))).m_x + 4000);
         }},
        {"new blocks fed by an SX input and CAN inputs of both signal kinds get those elements",
         [](ConnZeichnung& z) {
             r700FunkVergleich* eins = ImportVergleich(z);
             r700FunkVergleich* zwei = ImportVergleich(z);
             z.Draht(ConnZeichnung::Pin(*z.CAN<r700ZocoCANEingang>(3, r700NWEinAus::Analog)),
                     ConnZeichnung::Pin(*eins, eins->GetWertA()));
             z.Draht(ConnZeichnung::Pin(*z.Element<r700ZocoSXEingang>(4)),
                     ConnZeichnung::Pin(*eins, eins->GetWertB()));
             z.Draht(ConnZeichnung::Pin(*z.CAN<r700ZocoCANEingang>(5, r700NWEinAus::Digital)),
                     ConnZeichnung::Pin(*zwei, zwei->GetWertA()));
         },
         [](ConnZeichnung&) {},
         {"Funk 0", "Funk 1", "ZocoCANEingang 3", "ZocoCANEingang 5", "ZocoSXEingang 4"},
         [](RGL700& rgl) {
             EXPECT_EQ(ImportFinde<r700ZocoCANEingang>(rgl, 3)->GetNWTyp().GetWert(), r700NWEinAus::Analog);
             EXPECT_EQ(ImportFinde<r700ZocoCANEingang>(rgl, 5)->GetNWTyp().GetWert(), r700NWEinAus::Digital);
         }},
        {"a used input without element gets an unconnected one",
         [](ConnZeichnung& z) { ImportAnalog(z.Rgl(), 6); },
         [](ConnZeichnung&) {},
         {"ZocoEingang 6"},
         nullptr},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ConnZeichnung a, b;
        rgltest::Seitenraster(a.Rgl());
        rgltest::Seitenraster(b.Rgl());
        fall.a(a);
        a.Pruefe();
        fall.b(b);
        b.Pruefe();
        ASSERT_TRUE(Importiere(a.Rgl(), b.Rgl()));
        EXPECT_EQ(ImportElemente(b.Rgl()), fall.danach);
        EXPECT_EQ(rgltest::Bild(b.Rgl()), rgltest::Bild(a.Rgl()));
        b.Pruefe();
        EXPECT_EQ(rgltest::Bild(b.Rgl()), rgltest::Bild(a.Rgl()));
        if (fall.pruefe)
            fall.pruefe(b.Rgl());
    }
}

namespace
{

// A file from a that uses input 6, for drawing b whose page grid of
// seiten x seiten has its last page filled by one element (across the
// page's width without a width of its own): the import must find room for
// input element 6.
ZoDrawing* ImportVollesRaster(ConnZeichnung& a, ConnZeichnung& b, int seiten, double breite = 0)
{
    rgltest::Seitenraster(a.Rgl());
    rgltest::Seitenraster(b.Rgl());
    ImportAnalog(a.Rgl(), 6);
    a.Pruefe();
    auto* zd = dynamic_cast<ZoDrawing*>(b.Rgl().GetDrawing());
    if (!zd)
        return nullptr;
    zd->SetPagesX(seiten);
    zd->SetPagesY(seiten);
    auto* voll = new Zoco;
    voll->SetBox(
        d2aBoundingBox(0, 0, breite > 0 ? breite : zd->GetCellWidth() - 200, zd->GetCellHeight() - 2000));
    voll->SetPosXY((seiten - 1) * zd->GetCellWidth() + 100, (seiten - 1) * zd->GetCellHeight() + 1000);
    b.Root()->Append(voll);
    return zd;
}

} // namespace

TEST(ReglerQ9Import, DecliningTheStackingQuestionLeavesTheControllerAsItWas)
{
    // The last page of the largest grid is full: a new element can only be
    // stacked, and the user says no.
    ConnZeichnung a, b;
    ASSERT_TRUE(ImportVollesRaster(a, b, ZoDrawing::MaxPages, 1600));
    const std::string vorher = projecttext::SaveText(b.Rgl());

    pelkotest::ModalAnswers answers;
    answers.Then(wxID_CANCEL);
    EXPECT_FALSE(Importiere(a.Rgl(), b.Rgl()));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(ImportSchritte(b.Rgl()), 0u);
    EXPECT_EQ(projecttext::SaveText(b.Rgl()), vorher);
}

// The page row the import adds for what it places stays in the drawing, and
// the one undo takes it back.
TEST(ReglerQ9Import, ThePageRowTheImportAddsStaysAndOneUndoTakesItBack)
{
    // The one page is full across its width: input element 6 needs a row.
    ConnZeichnung a, b;
    ZoDrawing* zd = ImportVollesRaster(a, b, 1);
    ASSERT_TRUE(zd);

    ASSERT_TRUE(Importiere(a.Rgl(), b.Rgl()));
    const auto* eingang = ImportFinde<r700ZocoEingang>(b.Rgl(), 6);
    ASSERT_TRUE(eingang);
    EXPECT_GT(eingang->GetPosition().m_y, zd->GetCellHeight());
    EXPECT_EQ(zd->GetPagesX(), 1);
    EXPECT_EQ(zd->GetPagesY(), 2);
    EXPECT_TRUE(zd->PageHasObjects(2));

    ASSERT_TRUE(ImportHistorie(b.Rgl())->Undo());
    EXPECT_EQ(ImportFinde<r700ZocoEingang>(b.Rgl(), 6), nullptr);
    EXPECT_EQ(zd->GetPagesY(), 1);
    ASSERT_TRUE(ImportHistorie(b.Rgl())->Redo());
    EXPECT_TRUE(ImportFinde<r700ZocoEingang>(b.Rgl(), 6));
    EXPECT_EQ(zd->GetPagesY(), 2);
}
