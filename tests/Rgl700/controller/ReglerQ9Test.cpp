// The current generation's controller base on a test model with the
// RGL700's counts: model queries and their defaults, areas a model lacks,
// link kinds, copying all data areas into another controller, the
// collections over all areas, and the records' questions answered from the
// controller's own areas.
#include "../../model/PageSetupSupport.h"
#include "Q9TestModell.h"
#include "TestSupport.h"
#include "model/ZoDrawing.h"
#include "model/ZoHabitat.h"

#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

using rgltest::Q9TestModell;

// Uses the model with its default equipment, where the areas it lacks must answer with null, 0 or
// an empty text instead of failing.
TEST(ReglerQ9, ModelQueriesAndAreasTheModelLacks)
{
    Q9TestModell rgl;
    EXPECT_TRUE(rgl.IsKindOf(wxCLASSINFO(ReglerQ9)));
    EXPECT_EQ(wxString(wxCLASSINFO(ReglerQ9)->GetBaseClassName1()), "Regler");
    // wxWidgets calls a class dynamic when its class info holds a function that creates an object.
    // The base has none, so it cannot be created by its class name.
    EXPECT_FALSE(wxCLASSINFO(ReglerQ9)->IsDynamic());
    // Defaults of the base: the id ranges follow the counts.
    EXPECT_EQ(rgl.GetMaxFunkId(), 128);
    EXPECT_EQ(rgl.GetMaxVexaGeId(), 16);
    EXPECT_EQ(rgl.GetSimModell(), 0);
    // No M-Bus, Modbus, KNX or second CAN bus: none, and counts of 0.
    EXPECT_FALSE(rgl.GetMBus());
    EXPECT_FALSE(rgl.GetModbus());
    EXPECT_FALSE(rgl.GetKnx());
    EXPECT_FALSE(rgl.GetCANBus2());
    EXPECT_FALSE(rgl.GetVexaGeraete());
    EXPECT_FALSE(rgl.HatVexaGeraete());
    // One sum checks six counts. It is 0 when none of the six reports an element, as counts are
    // not negative.
    EXPECT_EQ(rgl.GetAnzMBusEin() + rgl.GetAnzMBusGeraete() + rgl.GetAnzModbusEin() + rgl.GetAnzModbusAus() +
                  rgl.GetAnzKnxEin() + rgl.GetAnzKnxAus(),
              0);
    // The name queries must cope with a bus that is not there: channel 1 of a missing bus has the
    // empty text.
    EXPECT_EQ(rgl.GetMBusEinBez(1), "");
    EXPECT_EQ(rgl.GetModbusEinBez(1), "");
    // The areas the records reach through their narrow view.
    ReglerQ9Access& sicht = rgl;
    // The outputs run from 1 to 16 and the number is the index. One past the last gives null, so a
    // record asking through this view must be ready for that.
    EXPECT_EQ(sicht.GetAusgang(16), &rgl.m_Ausgaenge[16]);
    EXPECT_EQ(sicht.GetAusgang(17), nullptr);
    EXPECT_EQ(sicht.GetAusgangTypMaske(12), 0x3Bu);
    // Number 0 is the placeholder, not a real output, and has no bit set in its mask.
    EXPECT_EQ(sicht.GetAusgangTypMaske(0), 0u);
    EXPECT_EQ(sicht.GetDatLog(), &rgl.m_DatLog);
    EXPECT_EQ(sicht.GetGeraeteEinst(), &rgl.m_Geraet);
    EXPECT_EQ(sicht.GetBenDefBezListe(), &rgl.m_BDB);
    EXPECT_FALSE(sicht.HatDrawing());
}

TEST(ReglerQ9, LinkKindsForPeripheralDevices)
{
    // The result is a sum of one bit per link. The rows give radio 1, SX 2 and CAN 4: SX and CAN
    // make 6, with radio 7, CAN alone 4, CAN with radio 5.
    struct Case {
        Q9TestModell::Ausstattung ausstattung;
        int anbindungen;
    };
    // Members not named in a row keep their defaults, which have SX switched on and radio off.
    // That is why the empty braces stand for the first model.
    const Case cases[] = {
        {{}, 6},             // the RGL700: SX and CAN, no radio
        {{.funk = true}, 7}, // radio too
        {{.sx = false}, 4},  // CAN alone
        {{.sx = false, .funk = true}, 5},
    };
    for (const Case& c : cases) {
        Q9TestModell rgl(c.ausstattung);
        EXPECT_EQ(rgl.GetVexaAnbindungen(), c.anbindungen);
    }
}

TEST(ReglerQ9, RecordsGetTheirTextsFromTheControllersAreas)
{
    Q9TestModell rgl;
    rgl.m_BDB.SetText(0, "Kessel");
    EXPECT_EQ(rgl.GetBenDefBezList().GetBezShortList()[0], "Kessel");
    EXPECT_TRUE(rgl.GetBenDefBezList().GetBezLongList().IsEmpty());
    // The short list offers the entries without a text as well: one was set here and 250 are
    // returned. The position in the list thus stays the index of the entry.
    EXPECT_EQ(rgl.GetBenDefBezList().GetBezShortList().size(), 250u);

    // The queries take the element's number, which is also its index in the list. Several of them
    // ask for the last number of a list, such as 16, 64 or 32, where an error by one would show.
    EXPECT_EQ(rgl.GetEingangBez(3), rgl.m_Eingaenge[3].GetBez());
    EXPECT_EQ(rgl.GetAusgangBez(16), rgl.m_Ausgaenge[16].GetBez());
    EXPECT_EQ(rgl.GetFixwertBez(64), rgl.m_Fixwerte[64].GetBez());
    EXPECT_EQ(rgl.GetCANEinAnalogBez(64), rgl.m_CAN.m_CanAnaEs[64].GetBez());
    EXPECT_EQ(rgl.GetCANEinDigitalBez(1), rgl.m_CAN.m_CanDigEs[1].GetBez());
    EXPECT_EQ(rgl.GetSXEinBez(32), rgl.m_SX->m_Eingaenge[32].GetBez());
    // Outside the lists, the placeholder included: the empty text.
    for (int nr : {0, 17, -1})
        EXPECT_EQ(rgl.GetEingangBez(nr), "") << nr;
    EXPECT_EQ(rgl.GetSXEinBez(33), "");

    // A block variable whose source is input 3 reads its text here.
    r700EinVar& ev = rgl.m_CAN.m_CanDigAs[1].GetEinVar();
    ev.SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    // The argument is judged against the kind of source, not against the number 3 that is set. For
    // an input 16 still exists and 17 does not.
    EXPECT_TRUE(ev.ChkQEANr(16));
    EXPECT_FALSE(ev.ChkQEANr(17));
    // Searches for the input's text instead of comparing the whole, because the source text may
    // hold more than the name of the element.
    EXPECT_NE(ev.GetQuelleText().Find(rgl.m_Eingaenge[3].GetBez()), wxNOT_FOUND);

    // System values: the groups the controller's set allows.
    EXPECT_TRUE(rgl.IsSystemwertGruppe(1));
    EXPECT_FALSE(rgl.IsSystemwertGruppe(5)) << "not in the controller's set of groups";
    EXPECT_FALSE(rgl.IsSystemwertGruppe(9));
    EXPECT_TRUE(rgl.IsSystemwert(1, 0));
    EXPECT_FALSE(rgl.IsSystemwert(0, 0));
    // The labels must match the group's values one for one, so their number is taken from the
    // record of the group and not written out here.
    EXPECT_EQ(rgl.GetSystemwertLabels(1).size(), size_t(rgl.m_Systemwerte.m_Allg.GetAnz()));
    EXPECT_TRUE(rgl.GetSystemwertLabels(9).IsEmpty());
    EXPECT_EQ(rgl.GetSysWertGruppeText(1), r700SysWertGruppen::GetText(1));
    EXPECT_EQ(rgl.GetSysWertGruppeText(9), "");
}

// Fills one value in each area of the source, copies once and then checks two things: that the
// values arrived, and that the copied records refer to the target. A record still tied to the
// source would ask the wrong controller for its texts.
TEST(ReglerQ9, AssignIODataCopiesEveryAreaAndOwnsTheCopies)
{
    // The equipment differs on purpose: the M-Bus exists just in the source, the second CAN bus
    // just in the target, and Modbus in both. One call covers the three cases.
    Q9TestModell src({.mbus = true, .modbus = true});
    Q9TestModell ziel({.modbus = true, .can2 = true});
    src.m_Eingaenge[3].SetBez(0, 3, 2);
    src.m_Ausgaenge[5].SetBez(0, 2, 1);
    src.m_Fixwerte[7].SetBez(0, 4, 0);
    src.m_Geraet.SetSpracheBDB("fr");
    src.m_BDB.SetText(5, "Puffer oben");
    src.m_DatLog.m_Interv = 60;
    src.m_CAN.m_Settings.m_Knoten = 7;
    src.m_CAN.m_CanDigAs[3].GetEinVar().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    src.m_SX->m_DatenAusgabe = 1;
    src.m_SX->m_Ausgaenge[2].GetEinVar().SetQuelle(r700EinVar::QFixwert, 1, 0, 0);
    src.m_MBus->m_Settings.m_Intzt = 600;
    src.m_Modbus->m_Settings.m_Geraet = 17;
    ziel.m_CAN2->m_Settings.m_Busrate = 2;

    ziel.AssignIOData(src);

    EXPECT_EQ(ziel.m_Eingaenge[3].GetBez(), src.m_Eingaenge[3].GetBez());
    EXPECT_EQ(ziel.m_Ausgaenge[5].GetBezIdx(), 1);
    EXPECT_TRUE(ziel.m_Fixwerte[7] == src.m_Fixwerte[7]);
    EXPECT_EQ(ziel.m_Geraet.GetSpracheBDB(), "fr");
    EXPECT_EQ(ziel.m_BDB.GetText(5), "Puffer oben");
    EXPECT_EQ(ziel.m_DatLog.m_Interv.GetWert(), 60);
    EXPECT_EQ(ziel.m_CAN.m_Settings.m_Knoten.GetWert(), 7);
    EXPECT_EQ(ziel.m_CAN.m_CanDigAs[3].GetEinVar().GetQEANr(), 2);
    EXPECT_EQ(ziel.m_SX->m_DatenAusgabe.GetWert(), 1);
    EXPECT_TRUE(ziel.m_SX->m_Ausgaenge[2].GetEinVar().IsBenutzt());
    EXPECT_EQ(ziel.m_Modbus->m_Settings.m_Geraet.GetWert(), 17);
    // A bus only the source has is not created; one only the target has
    // keeps its data.
    EXPECT_FALSE(ziel.m_MBus);
    EXPECT_EQ(ziel.m_CAN2->m_Settings.m_Busrate.GetWert(), 2);

    // Every copied record answers to the target controller.
    ReglerQ9Access* z = &ziel;
    EXPECT_EQ(ziel.m_BDB.GetRegler(), z);
    EXPECT_EQ(ziel.m_DatLog.GetRegler(), z);
    EXPECT_EQ(ziel.m_DatLog.GetAnalog(1).GetRegler(), z);
    // Starts at 0 because the placeholder is a record of the list too and needs the right
    // controller like the others.
    for (size_t nr = 0; nr <= 16; ++nr) {
        EXPECT_EQ(ziel.m_Eingaenge[nr].GetRegler(), z);
        EXPECT_EQ(ziel.m_Ausgaenge[nr].GetRegler(), z);
    }
    EXPECT_EQ(ziel.m_CAN.m_CanDigAs[3].GetEinVar().GetRegler(), z);
    // Analog output 64 was not touched in the source. The tie to the controller has to be renewed
    // for unused channels as well, up to the last one.
    EXPECT_EQ(ziel.m_CAN.m_CanAnaAs[64].GetEinVar().GetRegler(), z);
    EXPECT_EQ(ziel.m_SX->m_Ausgaenge[2].GetEinVar().GetRegler(), z);
    EXPECT_EQ(ziel.m_Modbus->m_Ausgaenge[1].GetEinVar().GetRegler(), z);
    // The Modbus settings refer to the bus they belong to, not to the controller, and this has to
    // be the target's bus.
    EXPECT_EQ(ziel.m_Modbus->m_Settings.m_Owner, ziel.m_Modbus.get());
    // The source keeps its own.
    EXPECT_EQ(src.m_Eingaenge[3].GetRegler(), static_cast<ReglerQ9Access*>(&src));
}

TEST(ReglerQ9, AssignIODataIntoAModelWithAnMBus)
{
    // The source lacks the M-Bus the target has. The target's bus keeps its 600 and its list of 9
    // records, the placeholder and 8 channels, while the inputs are still copied.
    Q9TestModell src;
    Q9TestModell ziel({.mbus = true});
    ziel.m_MBus->m_Settings.m_Intzt = 600;
    src.m_Eingaenge[1].SetBez(0, 5, 0);
    ziel.AssignIOData(src);
    EXPECT_EQ(ziel.m_MBus->m_Settings.m_Intzt.GetWert(), 600);
    EXPECT_EQ(ziel.m_MBus->m_MBEs.size(), 9u);
    EXPECT_EQ(ziel.m_Eingaenge[1].GetBezNr(), 5);

    // Now both sides have the bus, so the source's 900 replaces the 600 that survived the first
    // copy.
    Q9TestModell mitMBus({.mbus = true});
    mitMBus.m_MBus->m_Settings.m_Intzt = 900;
    ziel.AssignIOData(mitMBus);
    EXPECT_EQ(ziel.m_MBus->m_Settings.m_Intzt.GetWert(), 900);
    EXPECT_EQ(ziel.m_MBus->m_MBEs[8].GetRegler(), static_cast<ReglerQ9Access*>(&ziel));
}

// A block variable counts when its source is set and its channel is a real one. The result holds
// pointers into the channels themselves, so it is valid while these lists stay in place.
TEST(ReglerQ9, CollectEinVarsTakesUsedBusOutputsWithoutPlaceholders)
{
    Q9TestModell rgl({.modbus = true});
    // A source on a placeholder channel is never collected.
    rgl.m_CAN.m_CanDigAs[0].GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    rgl.m_SX->m_Ausgaenge[0].GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    // Listed in the order the collection must have: digital CAN outputs, analog CAN outputs, SX,
    // then Modbus, and by number within a list.
    r700EinVar* erwartet[] = {&rgl.m_CAN.m_CanDigAs[5].GetEinVar(), &rgl.m_CAN.m_CanDigAs[64].GetEinVar(),
                              &rgl.m_CAN.m_CanAnaAs[1].GetEinVar(), &rgl.m_SX->m_Ausgaenge[16].GetEinVar(),
                              &rgl.m_Modbus->m_Ausgaenge[8].GetEinVar()};
    for (r700EinVar* ev : erwartet)
        ev->SetQuelle(r700EinVar::QFixwert, 2, 0, 0);

    // The vector starts with a null entry to show that the method replaces the contents. If it
    // appended, the comparison below would find six entries instead of five.
    std::vector<r700EinVar*> vars{nullptr};
    EXPECT_EQ(rgl.CollectEinVars(vars), 5);
    EXPECT_EQ(vars, std::vector<r700EinVar*>(std::begin(erwartet), std::end(erwartet)));

    rgl.m_CAN.m_CanDigAs[5].GetEinVar().ClearQuelle();
    // The vector still holds the five entries of the first call. The result 4 counts the new
    // collection, without the variable whose source was cleared.
    EXPECT_EQ(rgl.CollectEinVars(vars), 4);
}

TEST(ReglerQ9, CollectQuellenListsEveryNamedElementInOrder)
{
    Q9TestModell rgl({.mbus = true, .modbus = true});
    std::vector<r700Bezeichnung*> quellen{nullptr};
    // 16 + 16 + 64 + 4 x 64 + 32 + 16 + 8 + 8 + 8.
    ASSERT_EQ(rgl.CollectQuellen(quellen), 424);
    // Must be fatal, as the checks below index up to 423 and would run past the end of a shorter
    // vector.
    ASSERT_EQ(quellen.size(), 424u);
    // Channel n of a list stands at the list's start plus n - 1, because the placeholders are left
    // out. Inputs start at 0, outputs at 16 and fixed values at 32, so with 64 fixed values the
    // CAN channels begin at 32 + 64 = 96.
    EXPECT_EQ(quellen[0], &rgl.m_Eingaenge[1]);
    EXPECT_EQ(quellen[15], &rgl.m_Eingaenge[16]);
    EXPECT_EQ(quellen[16], &rgl.m_Ausgaenge[1]);
    EXPECT_EQ(quellen[32], &rgl.m_Fixwerte[1]);
    // Digital CAN inputs come before the analog ones, and likewise outputs.
    EXPECT_EQ(quellen[96], &rgl.m_CAN.m_CanDigEs[1]);
    EXPECT_EQ(quellen[160], &rgl.m_CAN.m_CanAnaEs[1]);
    EXPECT_EQ(quellen[224], &rgl.m_CAN.m_CanDigAs[1]);
    EXPECT_EQ(quellen[288], &rgl.m_CAN.m_CanAnaAs[1]);
    EXPECT_EQ(quellen[352], &rgl.m_SX->m_Eingaenge[1]);
    EXPECT_EQ(quellen[384], &rgl.m_SX->m_Ausgaenge[1]);
    EXPECT_EQ(quellen[400], &rgl.m_MBus->m_MBEs[1]);
    EXPECT_EQ(quellen[408], &rgl.m_Modbus->m_Eingaenge[1]);
    EXPECT_EQ(quellen[416], &rgl.m_Modbus->m_Ausgaenge[1]);
    EXPECT_EQ(quellen[423], &rgl.m_Modbus->m_Ausgaenge[8]);

    // The records' usage test sees the same elements, kind by kind.
    BDBErsatz::Halter halter;
    // Fetches the holders of a single kind. The placeholder is left out here too, so output 1
    // stands at index 0.
    rgl.GetBezHalter(BDBErsatz::CanAusAnalog, halter);
    ASSERT_EQ(halter.size(), 64u);
    EXPECT_EQ(halter[0], &rgl.m_CAN.m_CanAnaAs[1]);
}

TEST(ReglerQ9, CreateNewLikeKeepsTheBusSettingsAndNothingElse)
{
    // Switches on the optional buses so that the settings of each one can be followed into the new
    // controller.
    Q9TestModell src({.mbus = true, .modbus = true, .can2 = true});
    src.m_CAN.m_Settings.m_Knoten = 9;
    src.m_CAN.m_CanDigAs[3].GetEinVar().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    src.m_CAN2->m_Settings.m_Busrate = 2;
    src.m_SX->m_DatenAusgabe = 1;
    src.m_SX->m_Ausgaenge[2].GetEinVar().SetQuelle(r700EinVar::QFixwert, 1, 0, 0);
    src.m_MBus->m_Settings.m_Intzt = 600;
    src.m_MBus->m_Settings.m_MBGer[1].m_Adr = 42;
    src.m_MBus->m_MBEs[1].SetBez(0, 3, 0);
    src.m_Modbus->m_Settings.m_Geraet = 17;
    src.m_Modbus->m_Ausgaenge[1].GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    src.m_Eingaenge[3].SetBez(0, 3, 2);
    src.m_BDB.SetText(5, "Puffer oben");
    src.m_DatLog.m_Interv = 60;

    // The flag must be set before the new controller is made, because it is taken from the source
    // at that moment.
    src.SetTransfer(true);

    d2aSmrtPtr<Regler> neu(src.CreateNewLike());
    // CreateNewLike() is received as the base class. The cast succeeds only if the new controller
    // is of the source's model class, which has the areas checked below.
    auto* q9 = dynamic_cast<Q9TestModell*>(neu.Get());
    ASSERT_TRUE(q9);
    ASSERT_NE(q9, &src);
    // The identity of the source and its transfer flag come along.
    EXPECT_TRUE(q9->GetTransfer());
    EXPECT_EQ(q9->GetSrcAddr(), src.GetSrcAddr());
    EXPECT_EQ(q9->GetSrcProcId(), src.GetSrcProcId());
    EXPECT_EQ(q9->m_CAN.m_Settings.m_Knoten.GetWert(), 9);
    EXPECT_EQ(q9->m_CAN2->m_Settings.m_Busrate.GetWert(), 2);
    EXPECT_EQ(q9->m_SX->m_DatenAusgabe.GetWert(), 1);
    EXPECT_EQ(q9->m_MBus->m_Settings.m_Intzt.GetWert(), 600);
    // The device entry is part of the M-Bus settings and is kept, while the channel with its
    // designation is dropped further down.
    EXPECT_EQ(q9->m_MBus->m_Settings.m_MBGer[1].m_Adr.GetWert(), 42);
    EXPECT_EQ(q9->m_Modbus->m_Settings.m_Geraet.GetWert(), 17);
    // Settings that are copied whole must be tied to the new bus again, otherwise they would still
    // refer to the source's.
    EXPECT_EQ(q9->m_Modbus->m_Settings.m_Owner, q9->m_Modbus.get());

    // No channel, input, designation or record comes along.
    EXPECT_FALSE(q9->m_CAN.m_CanDigAs[3].GetEinVar().IsBenutzt());
    EXPECT_FALSE(q9->m_SX->m_Ausgaenge[2].GetEinVar().IsBenutzt());
    EXPECT_FALSE(q9->m_Modbus->m_Ausgaenge[1].GetEinVar().IsBenutzt());
    // Compares with "not 3" because a new channel has its own default designation. What matters is
    // that the source's value did not come along, and the same holds for the input and the
    // recording interval below.
    EXPECT_NE(q9->m_MBus->m_MBEs[1].GetBezNr(), 3);
    EXPECT_NE(q9->m_Eingaenge[3].GetBezNr(), 3);
    EXPECT_EQ(q9->m_BDB.GetText(5), "");
    EXPECT_NE(q9->m_DatLog.m_Interv.GetWert(), 60);
    EXPECT_EQ(q9->m_Eingaenge[3].GetRegler(), static_cast<ReglerQ9Access*>(q9));
}

TEST(ReglerQ9, ANewProgramDrawingIsAnOwnCloneOfTheControllerTemplate)
{
    Q9TestModell rgl({.drawing = true});
    d2aDrawing* drawing = rgl.GetDrawing();
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->GetName(), "RGL Diagram");
    EXPECT_EQ(drawing->GetDrawingId().GetName(), "d2aDrawingId_programming");
    EXPECT_EQ(drawing->GetParent(), &rgl);
    // The template belongs to the habitat and serves as the pattern for new drawings. A controller
    // working on it directly would change what later controllers start with.
    EXPECT_NE(drawing, ZoGetHabitatRgl()->GetDrawingTemplate());
    ASSERT_TRUE(drawing->GetRootObject());
    // The root object has to be a copy of its own as well. With a shared root, objects placed in
    // this program would end up in the template.
    EXPECT_NE(drawing->GetRootObject(), ZoGetHabitatRgl()->GetDrawingTemplate()->GetRootObject());
    EXPECT_TRUE(rgl.HatDrawing());
}

// Replacing the program takes the drawing's header, footer and page settings
// with its content: the page grid the canvas is scrolled to is the new one's.
TEST(ReglerQ9, AssignTakesThePageSetupOfTheDrawing)
{
    // This model comes without a drawing unless asked for one, so the test gives both controllers
    // a drawing of their own.
    Q9TestModell quelle;
    auto* seite = new ZoDrawing(wxString(), ZoGetHabitatRgl());
    quelle.SetDrawing(seite);
    // One object gives the source some content that can be counted in the target afterwards.
    seite->Append(new d2aCanvasObject);
    const ZoDrawing::PageSetup setup = pagesetuptest::GiveOwnPageSetup(*seite);
    Q9TestModell ziel;
    auto* zielSeite = new ZoDrawing(wxString(), ZoGetHabitatRgl());
    ziel.SetDrawing(zielSeite);
    // The two setups must differ beforehand, or the check after Assign() would pass without
    // anything having been copied.
    ASSERT_FALSE(zielSeite->GetPageSetup() == setup);

    ziel.Assign(quelle, nullptr);

    // The target keeps its drawing object and takes over just the content and the settings, so a
    // pointer to that drawing stays valid.
    ASSERT_EQ(ziel.GetDrawing(), zielSeite);
    EXPECT_TRUE(zielSeite->GetPageSetup() == setup);
    // The content is copied, not shared: the target has a root object of its own, holding one
    // child like the source's.
    ASSERT_NE(zielSeite->GetRootObject(), seite->GetRootObject());
    EXPECT_EQ(zielSeite->GetRootObject()->GetChildObjectsCount(), 1u);
}
