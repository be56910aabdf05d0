// What every RGL500 block built on the block frame must do, run for each
// block class: creation by type (with pins) and by class name (without),
// a record that changes only the bytes of its table in a filled slot,
// image and project-file round trips, a child order and pin table that
// name every member, copies and assignments that keep their own owners,
// the documentation's frame and the memory need. A new block class adds
// its row to Bloecke. The start and cascade blocks stand on the base of
// the blocks with participating functions, not on the frame: their own
// tests cover them.
#include "BlockTableSupport.h"
#include "R500FunkSupport.h"
#include "R500TestBlocks.h"
#include "Rgl500/FunkAnalog.h"
#include "Rgl500/FunkAnfHeiz.h"
#include "Rgl500/FunkAnfWW.h"
#include "Rgl500/FunkFunkKontr.h"
#include "Rgl500/FunkHeizkreis.h"
#include "Rgl500/FunkKuehl.h"
#include "Rgl500/FunkLadepumpe.h"
#include "Rgl500/FunkLogik.h"
#include "Rgl500/FunkMischer.h"
#include "Rgl500/FunkPID.h"
#include "Rgl500/FunkProfil.h"
#include "Rgl500/FunkSchaltuhr.h"
#include "Rgl500/FunkSolReg.h"
#include "Rgl500/FunkSync.h"
#include "Rgl500/FunkTimer.h"
#include "Rgl500/FunkVergleich.h"
#include "Rgl500/FunkZaehler.h"
#include "Rgl500/FunkZirku.h"
#include "TestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <regex>
#include <set>

using pelkotest::ExpectAsserts;

namespace
{

// One row of the suite. klasse is the name for wxCreateDynamicObject() and typ the number for the
// factory; both must lead to the same class. The counts include the enable input and output
// variables that drive no output. ramA and ramB are the memory need of a new block, before aendere
// has changed anything.
struct Block {
    const char* klasse;
    int typ;
    size_t anzEV;
    size_t anzAV;
    int ramA;
    int ramB;
    // Changes the block's own values from their defaults.
    void (*aendere)(r500FunkRahmen&);
};

// Found by googletest through its name and signature. Without it a failing case would print the
// raw bytes of the row.
void PrintTo(const Block& block, std::ostream* os)
{
    *os << block.klasse;
}

// Drives the first output the variable may drive.
void SetzeErstenErlaubten(r500AusVar& av)
{
    // Output numbers start at 1. If no output is allowed, the variable stays as it is.
    for (int ausg = 1; ausg <= 32; ++ausg)
        if (av.Erlaubt(ausg)) {
            av.SetAusgang(ausg, true);
            return;
        }
}

// The input the suite feeds: the first beside the enable, else the enable
// itself, as a block may have no other input.
r500EinVar& Gespeist(r500FunkRahmen& funk)
{
    // Compares addresses, not positions, because the enable is not number 0 in each block: in
    // r500FunkFunkKontr it is input 2.
    for (r500EinVar* ev : funk.Glieder().ev)
        if (ev != &funk.GetFreigabe())
            return *ev;
    return funk.GetFreigabe();
}

// This and the following functions cast without a check, so each must stand in the row of its own
// class. Their values have to lie within the ranges that reading accepts, or ImageRoundTrip gets
// messages where it expects none.
void AendereLogik(r500FunkRahmen& funk)
{
    auto& l = static_cast<r500FunkLogik&>(funk);
    l.GetFunk().SetWert(3);
    l.GetEingang(3).SetQuelle(r500QuelleTyp::Eingang, 4, 0);
    l.AnzUpdate();
}

void AendereAnalog(r500FunkRahmen& funk)
{
    auto& a = static_cast<r500FunkAnalog&>(funk);
    // The process quantity is set before the values, so whatever setting it does to them, the
    // numbers below are the ones that stand.
    a.SetProzgr(r500WertAnaPrGr("PGr", r500WertAnaPrGr::Strahlung));
    a.GetFunk().SetWert(r500WertAnaFunk::Filter);
    a.GetFilt().SetWert(120);
    a.GetEFgA().GetWert().SetWert(77);
    a.GetEFgAO().SetWert(9);
    a.GetOffset(3).SetWert(44);
    a.GetEingang(5).GetWert().SetWert(180);
    a.GetAnz().SetWert(5);
    a.AnzUpdate();
}

void AendereVergleich(r500FunkRahmen& funk)
{
    auto& v = static_cast<r500FunkVergleich&>(funk);
    v.SetProzgr(r500WertVerglPrGr("PGr", 8));
    v.GetDEin().SetWert(120);
    v.GetDAus().SetWert(7);
    v.GetWb().GetWert().SetWert(33);
    v.GetKl().SetAusgang(16, true);
}

void AendereProfil(r500FunkRahmen& funk)
{
    // Here too the process quantity comes before the values.
    auto& p = static_cast<r500FunkProfil&>(funk);
    p.SetProzgr(r500WertProfilPrGr("PGr", 2), true);
    p.GetZykl().SetWert(1);
    // Step 17 is the last one in use; step 64 lies far beyond the count and is changed as well.
    p.GetAnz().SetWert(17);
    p.GetStufe(17).SetWert(199);
    p.GetStufe(64).SetWert(3);
    p.GetTakt().GetWert().SetWert(200);
}

void AendereKuehl(r500FunkRahmen& funk)
{
    auto& k = static_cast<r500FunkKuehl&>(funk);
    k.GetDEin().SetWert(70);
    k.GetDAus().SetWert(200);
    k.GetZEin().SetWert(100);
    k.GetZAus().SetWert(10);
    k.GetStGrWert().SetWert(99);
    k.GetKuehl().SetAusgang(14, true);
    k.GetMax().GetWert().SetWert(45);
}

void AenderePID(r500FunkRahmen& funk)
{
    auto& p = static_cast<r500FunkPID&>(funk);
    p.GetAMod().SetWert(2);
    p.GetDSoll().SetWert(120);
    p.GetEBed().SetWert(1);
    p.GetP().SetWert(55);
    p.GetStGr().SetAusgang(7, true);
    p.GetVar(8).GetWert().SetWert(130);
}

void AendereSolReg(r500FunkRahmen& funk)
{
    auto& s = static_cast<r500FunkSolReg&>(funk);
    s.GetDKRE().SetWert(90);
    s.GetKTMax().SetWert(140);
    s.GetBTMHy().SetWert(50);
    s.GetSol().SetAusgang(5, true);
}

void AendereLadepumpe(r500FunkRahmen& funk)
{
    auto& l = static_cast<r500FunkLadepumpe&>(funk);
    l.GetMin().GetWert().SetWert(20);
    l.GetDEZub().SetWert(60);
    l.GetDARef().SetWert(15);
    l.GetPump().SetAusgang(2, true);
}

void AendereMischer(r500FunkRahmen& funk)
{
    auto& m = static_cast<r500FunkMischer&>(funk);
    m.GetSoll().GetWert().SetWert(55);
    m.GetDiff().SetWert(12);
    m.GetPos().SetWert(1);
    // The mixer may not drive every output, so the number is searched for instead of fixed.
    SetzeErstenErlaubten(m.GetMisch());
}

void AendereHeizkreis(r500FunkRahmen& funk)
{
    auto& h = static_cast<r500FunkHeizkreis&>(funk);
    h.GetModus().SetWert(3);
    // With the slope chosen, byte 8 of the record carries the 150 set next and not the -20 °C
    // point.
    h.GetKurve().SetWert(1);
    h.GetSteil().SetWert(150);
    h.GetATAb().SetWert(1);
    h.GetSchwAbAb().SetWert(240);
    h.GetMiPos().SetWert(3);
    h.GetVLMaxAb().SetWert(1);
    h.GetPUFE().SetWert(200);
    h.GetExt().SetQuelle(r500QuelleTyp::Eingang, 7, 0);
    h.GetHKP().SetAusgang(3, true);
    SetzeErstenErlaubten(h.GetMisch());
    // Four programs bring index 2 into use, so the changed window belongs to a program that
    // counts.
    h.GetZeitProg()->m_AnzZP.SetWert(4);
    h.GetZeitProg()->m_Programme[2].m_Fenster[1].m_Aus.SetWert(100);
}

void AendereAnfWW(r500FunkRahmen& funk)
{
    auto& w = static_cast<r500FunkAnfWW&>(funk);
    w.GetWwMin().SetWert(55);
    w.GetDEin().SetWert(200);
    w.GetDAus().SetWert(20);
    w.GetBr().SetWert(60);
    w.GetSoll().SetQuelle(r500QuelleTyp::Eingang, 5, 0);
    w.GetBrAus().SetAusgang(7, true);
    w.GetZeitProg()->m_MitSollwert.SetWert(1);
    w.GetZeitProg()->m_Programme[4].m_Wochentage.SetWert(3);
}

void AendereZirku(r500FunkRahmen& funk)
{
    auto& z = static_cast<r500FunkZirku&>(funk);
    z.GetMod().SetWert(2);
    z.GetDEin().SetWert(200);
    z.GetDAus().SetWert(90);
    z.GetLauf().SetWert(120);
    z.GetDVerm().SetWert(130);
    z.GetSpei().SetQuelle(r500QuelleTyp::Eingang, 6, 0);
    z.GetZeitProg()->m_AnzZF.SetWert(3);
}

void AendereAnfHeiz(r500FunkRahmen& funk)
{
    auto& a = static_cast<r500FunkAnfHeiz&>(funk);
    a.GetDEin().SetWert(20);
    a.GetDAnf().SetWert(60);
    a.GetSock().SetWert(30);
    a.GetBr().SetWert(100);
    a.GetOeko().SetWert(10);
    a.GetSAnf().SetQuelle(r500QuelleTyp::Eingang, 5, 0);
}

void AendereTimer(r500FunkRahmen& funk)
{
    auto& t = static_cast<r500FunkTimer&>(funk);
    t.GetMod().SetWert(r500WertTimerModus::Astabil);
    t.GetFlank().SetWert(2);
    t.GetRetr().SetWert(1);
    t.GetEin().SetWert(157);
    t.GetAus().SetWert(251);
    t.GetInv().SetAusgang(16, true);
    t.GetVerh().GetWert().SetWert(40);
}

void AendereZaehler(r500FunkRahmen& funk)
{
    auto& z = static_cast<r500FunkZaehler&>(funk);
    z.GetStImp().SetWert(r500ModusZaehler::Impulse);
    z.GetRes().SetWert(1);
    z.GetTeil().SetWert(250);
    // 65535 is the largest value of 16 bits, so a narrower field would show up in the round trips.
    z.SetStand(65535, 59);
    z.GetEingang(4).SetQuelle(r500QuelleTyp::Eingang, 9, 0);
    z.GetReset().SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    z.AnzUpdate();
}

void AendereFunkKontr(r500FunkRahmen& funk)
{
    auto& f = static_cast<r500FunkFunkKontr&>(funk);
    // 120 and 99 are the upper limits that reading allows for these two bytes; one more would be
    // reported.
    f.GetVerz().SetWert(120);
    f.GetDiff().SetWert(99);
    f.GetSpei().SetWert(1);
    f.GetKwA().SetQuelle(r500QuelleTyp::Eingang, 7, 0);
    // Control value b gets a value of its own but no source, while a is fed.
    f.GetKwB().GetWert().SetWert(200);
    f.GetDiffFehler().SetAusgang(15, true);
}

void AendereSchaltuhr(r500FunkRahmen& funk)
{
    auto& s = static_cast<r500FunkSchaltuhr&>(funk);
    s.GetSoll().SetWert(40);
    s.GetBedT().SetWert(3);
    s.GetBedS().SetWert(100);
    s.GetBlT().SetWert(9);
    s.GetBlS().SetWert(150);
    // With three programs, the one changed next at index 1 is in use.
    s.GetZeitProg()->m_AnzZP.SetWert(3);
    s.GetZeitProg()->m_Programme[1].m_Fenster[0].m_Aus.SetWert(100);
}

void AendereSync(r500FunkRahmen& funk)
{
    auto& s = static_cast<r500FunkSync&>(funk);
    // The mode is set before the fields, so the values below stand whatever the change of mode
    // does to them.
    s.SetZeitModus(r500WertSyncModus("Mod", r500WertSyncModus::Monat), true);
    s.GetEinm().SetWert(1);
    // All windows in use: reading leaves the others as they are.
    s.GetAnz().SetWert(5);
    // The first field of the first window and two fields of the last of the five.
    s.GetFeld(0, 0).SetWert(31);
    s.GetFeld(4, 2).SetWert(12);
    s.GetFeld(4, 3).SetWert(45);
}

// The columns follow the members of Block. A row whose class, type number and function do not
// belong together fails in the first test or casts to the wrong class.
const Block Bloecke[] = {
    {"r500FunkAnfHeiz", 2, 5, 2, 7, 17, AendereAnfHeiz},
    {"r500FunkZirku", 5, 5, 2, 9, 35, AendereZirku},
    {"r500FunkAnfWW", 3, 4, 5, 8, 30, AendereAnfWW},
    {"r500FunkHeizkreis", 1, 7, 6, 24, 55, AendereHeizkreis},
    {"r500FunkLadepumpe", 4, 5, 1, 1, 18, AendereLadepumpe},
    {"r500FunkMischer", 19, 3, 2, 11, 9, AendereMischer},
    {"r500FunkSolReg", 6, 4, 2, 8, 18, AendereSolReg},
    {"r500FunkPID", 8, 9, 1, 6, 26, AenderePID},
    {"r500FunkKuehl", 18, 3, 2, 2, 14, AendereKuehl},
    {"r500FunkProfil", 22, 6, 3, 8, 18, AendereProfil},
    {"r500FunkVergleich", 9, 3, 2, 1, 13, AendereVergleich},
    {"r500FunkLogik", 10, 7, 2, 2, 10, AendereLogik},
    {"r500FunkAnalog", 11, 8, 1, 6, 13, AendereAnalog},
    {"r500FunkTimer", 14, 3, 2, 4, 13, AendereTimer},
    {"r500FunkZaehler", 17, 8, 1, 8, 9, AendereZaehler},
    {"r500FunkFunkKontr", 20, 3, 2, 6, 12, AendereFunkKontr},
    {"r500FunkSchaltuhr", 15, 2, 2, 7, 16, AendereSchaltuhr},
    {"r500FunkSync", 21, 1, 3, 1, 9, AendereSync},
};

// Builds the blocks for the tests below. Neu() gives one with its defaults, Geaendert() starts
// from it and changes the common members before the block's own.
struct R500FunkKonformitaet : r500test::FunkFixture, ::testing::WithParamInterface<Block> {
    // A new block of the controller by the factory, on its drawing.
    r500FunkRahmen* Neu()
    {
        // The second argument asks for the pins. The cast yields null for a class that is not
        // built on the frame.
        auto* funk = dynamic_cast<r500FunkRahmen*>(
            r500Funktion::ErzeugeFunktion(r500FunkTyp(uint8_t(GetParam().typ)), true));
        // ASSERT_TRUE cannot be used in a function that returns a value, hence the check and the
        // return by hand.
        EXPECT_TRUE(funk);
        if (!funk)
            return nullptr;
        // The block gets its controller first, then its place in the drawing, and is announced
        // with FunkAdded() last, when both are set.
        funk->SetRegler(rgl.Get());
        rgl->GetDrawing()->GetRootObject()->Append(funk);
        rgl->FunkAdded(funk, true);
        return funk;
    }
    // A block with every kind of member changed from its default.
    r500FunkRahmen* Geaendert()
    {
        r500FunkRahmen* funk = Neu();
        funk->GetFreigabe().GetWert().SetWert(0);
        // The common changes come before aendere, which may replace them. In r500FunkFunkKontr the
        // first input gets source 2 here and 7 later, but its inversion stays.
        Gespeist(*funk).SetQuelle(r500QuelleTyp::Eingang, 2, 0);
        Gespeist(*funk).SetInvers(true);
        // Output variables count from 1, inputs from 0.
        SetzeErstenErlaubten(*funk->GetAV(1));
        // The qualified name calls the base's SetBez() even if the block's class has one of its
        // own. The 3 is the index that ProjectFileRoundTrip looks for.
        funk->r500Bezeichnung::SetBez(0, 1, 3);
        GetParam().aendere(*funk);
        return funk;
    }
    // The record bytes the block's table names.
    static std::set<size_t> TabellenBytes(const r500FunkRahmen& funk)
    {
        // A set, so bit fields that share a byte count it once.
        std::set<size_t> bytes;
        for (const r500SatzFeld& feld : funk.Glieder().satz)
            for (int i = 0; i < feld.Bytes(); ++i)
                bytes.insert(size_t(feld.offset + i));
        return bytes;
    }
};

TEST_P(R500FunkKonformitaet, ByTypeWithPinsByClassNameWithout)
{
    r500FunkRahmen* funk = Neu();
    ASSERT_TRUE(funk);
    EXPECT_EQ(wxString(funk->GetClassInfo()->GetClassName()), GetParam().klasse);
    EXPECT_EQ(funk->GetFunkTyp(), GetParam().typ);
    // One child for each row of the pin table and nothing else.
    EXPECT_EQ(funk->GetChildObjectsCount(), funk->PinTabelle().size());
    d2aSmrtPtr<r500Funktion> byName(dynamic_cast<r500Funktion*>(wxCreateDynamicObject(GetParam().klasse)));
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->GetFunkTyp(), GetParam().typ);
    // A block made by name has no pins. ProjectFileRoundTrip checks that one read from a file ends
    // up with its pins, and with no second set.
    EXPECT_EQ(byName->GetChildObjectsCount(), 0u);
}

TEST_P(R500FunkKonformitaet, MembersTablesAndPinsAgree)
{
    r500FunkRahmen* funk = Neu();
    const r500FunkGlieder& g = funk->Glieder();
    // The loops below use the row's tables by index, so a wrong count ends the test here.
    ASSERT_EQ(g.ev.size(), GetParam().anzEV);
    ASSERT_EQ(g.av.size(), GetParam().anzAV);
    // The enable input is one of them, mostly number 0.
    EXPECT_EQ(std::count(g.ev.begin(), g.ev.end(), &funk->GetFreigabe()), 1);
    for (size_t i = 0; i < g.ev.size(); ++i) {
        EXPECT_EQ(funk->GetEV(int(i)), g.ev[i]);
        EXPECT_EQ(g.ev[i]->GetNr(), int(i));
        EXPECT_EQ(g.ev[i]->GetFunktion(), funk);
    }
    // One past the last number must give null and not read beyond the table; the same holds for
    // the output variables below.
    EXPECT_EQ(funk->GetEV(int(g.ev.size())), nullptr);
    for (size_t i = 0; i < g.av.size(); ++i) {
        EXPECT_EQ(funk->GetAV(int(i) + 1), g.av[i]);
        EXPECT_EQ(g.av[i]->GetFunktion(), funk);
    }
    EXPECT_EQ(funk->GetAV(int(g.av.size()) + 1), nullptr);

    // Each member is one child of the project element and one field of the
    // record; fields do not overlap.
    std::multiset<const void*> kinder, felder;
    // Each entry names one member through one of three pointers. Their addresses go into a
    // multiset, so a member listed twice is seen and not swallowed.
    for (const r500XmlGlied& glied : g.xml)
        kinder.insert(glied.ev     ? static_cast<const void*>(glied.ev)
                      : glied.wert ? static_cast<const void*>(glied.wert)
                                   : static_cast<const void*>(glied.av));
    size_t bytes = 0;
    for (const r500SatzFeld& feld : g.satz) {
        felder.insert(feld.ev     ? static_cast<const void*>(feld.ev)
                      : feld.wert ? static_cast<const void*>(feld.wert)
                                  : static_cast<const void*>(feld.av));
        if (!feld.IstBitfeld())
            bytes += size_t(feld.Bytes());
    }
    // Bit fields may share a byte with each other but not with a whole field.
    std::set<size_t> bitBytes;
    for (const r500SatzFeld& feld : g.satz)
        if (feld.IstBitfeld())
            bitBytes.insert(size_t(feld.offset));
    // Two whole fields of two bytes and two bit fields in one further byte make 4 + 1 = 5. If the
    // bit fields lay inside one of the whole fields, the table would name only 4 bytes and the
    // check would fail.
    EXPECT_EQ(TabellenBytes(*funk).size(), bytes + bitBytes.size()) << "fields overlap";
    for (const void* glied : kinder)
        EXPECT_EQ(kinder.count(glied), 1u);
    // Output variables that drive no output need not be stored.
    size_t gespeichert = 0;
    // An output variable that drives no output may be missing from the project element; if it is
    // listed, it counts like the others and must be there once.
    for (const r500AusVar* av : g.av)
        if (av->TreibtAusgaenge() || kinder.count(av)) {
            EXPECT_EQ(kinder.count(av), 1u) << av->GetXmlName();
            ++gespeichert;
        }
    // As each member was found once, an equal total means that the element has no child that is
    // not a member.
    EXPECT_EQ(kinder.size(), g.ev.size() + g.werte.size() + gespeichert);
    for (const r500EinVar* ev : g.ev)
        EXPECT_EQ(kinder.count(ev), 1u) << ev->GetXmlName();

    std::set<std::string> keys;
    for (const d2aCanvasObjectPtr& child : *funk->GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), FunkPin)) {
            keys.insert(pin->GetName().utf8_string());
            // Pins sit on a grid of 300 from 900 on. Integer division drops the rest: 1500 gives
            // 1500 again, while 1400 would give 1200 and fail.
            EXPECT_EQ(pin->GetY(), 900 + 300 * ((pin->GetY() - 900) / 300)) << pin->GetName();
        }
    for (const r500PinZeile& pin : funk->PinTabelle()) {
        // Pin, table row and variable are tied together by one name: the key is the pin's name and
        // also the XML name of the variable behind it.
        EXPECT_EQ(keys.count(pin.key), 1u) << pin.key;
        if (pin.eingang)
            EXPECT_EQ(funk->GetEV(pin.nr)->GetXmlName(), pin.key);
        else
            EXPECT_EQ(funk->GetAV(pin.nr)->GetXmlName(), pin.key);
    }
}

TEST_P(R500FunkKonformitaet, RecordChangesOnlyItsTablesBytes)
{
    for (r500FunkRahmen* funk : {Neu(), Geaendert()}) {
        const std::set<size_t> eigene = TabellenBytes(*funk);
        // 0xA5 and 0x5A differ in every bit. A bit that the record leaves unwritten therefore
        // differs between the two slots, and a byte outside the table must show both fills. With
        // one fill, a written 0xA5 would look like an untouched byte.
        const std::vector<uint8_t> a5 = r500test::Slot(*funk, 0xA5), fuenfA = r500test::Slot(*funk, 0x5A);
        for (size_t i = 0; i < a5.size(); ++i)
            if (eigene.count(i))
                EXPECT_EQ(a5[i], fuenfA[i]) << "record byte " << i << " depends on the fill";
            else
                EXPECT_TRUE(a5[i] == 0xA5 && fuenfA[i] == 0x5A) << "byte " << i << " is no field's";
    }
}

TEST_P(R500FunkKonformitaet, ImageRoundTrip)
{
    r500FunkRahmen* funk = Geaendert();
    const std::vector<uint8_t> slot = r500test::Slot(*funk);
    r500FunkRahmen* gelesen = Neu();
    const std::vector<std::string> meldungen = r500test::Lies(*gelesen, slot);
    // front() is evaluated only when the check fails, and then the list is not empty.
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    // Written again, the block just read must give the same slot, byte for byte.
    EXPECT_EQ(r500test::Slot(*gelesen), slot);
}

TEST_P(R500FunkKonformitaet, ProjectFileRoundTrip)
{
    r500FunkRahmen* funk = Geaendert();
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    // The copy goes to the sheet; the original stays on its drawing and serves for the comparison
    // below.
    d2aSmrtPtr<r500Funktion> kopie(static_cast<r500Funktion*>(funk->Clone(0)));
    sheet->Append(kopie.Get());
    const std::string text = r500test::SaveText(*sheet);
    d2aSmrtPtr<d2aCanvasObject> read;
    ASSERT_TRUE(r500test::LoadText(text, read));
    // Must hold before front() is used on the list.
    ASSERT_EQ(read->GetChildObjectsCount(), 1u);
    auto* gelesen = dynamic_cast<r500FunkRahmen*>(read->GetChildObjectList()->front().Get());
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(r500test::Slot(*gelesen), r500test::Slot(*funk));
    EXPECT_EQ(gelesen->GetBezIdx(), 3);
    EXPECT_EQ(gelesen->GetChildObjectsCount(), funk->GetChildObjectsCount())
        << "pins found again, none doubled";
    // The ids are cut from both texts before the comparison, so that saving, reading and saving
    // again is judged by everything else.
    const std::regex id(" id=\"[0-9]+\"");
    EXPECT_EQ(std::regex_replace(r500test::SaveText(*read), id, ""), std::regex_replace(text, id, ""));
}

TEST_P(R500FunkKonformitaet, CloneAndAssignKeepTheirOwnMembers)
{
    r500FunkRahmen* funk = Geaendert();
    d2aSmrtPtr<r500FunkRahmen> klon(dynamic_cast<r500FunkRahmen*>(funk->Clone(clone_deep)));
    ASSERT_TRUE(klon);
    EXPECT_EQ(r500test::Slot(*klon), r500test::Slot(*funk));
    r500FunkRahmen* ziel = Neu();
    // Which outputs are allowed belongs to the target. Assign() brings over the source's values
    // but must leave this mask alone.
    const uint32_t erlaubt = ziel->GetAV(1)->GetErlaubt();
    ziel->Assign(*funk);
    EXPECT_EQ(r500test::Slot(*ziel), r500test::Slot(*funk));
    EXPECT_EQ(ziel->GetAV(1)->GetErlaubt(), erlaubt);
    for (size_t i = 0; i < GetParam().anzEV; ++i) {
        // Copied members must point to the block they sit in. One that still named the source
        // would report to the wrong function, or to one that is gone.
        EXPECT_EQ(klon->GetEV(int(i))->GetFunktion(), klon.Get()) << i;
        EXPECT_EQ(ziel->GetEV(int(i))->GetFunktion(), ziel) << i;
    }
    for (size_t i = 1; i <= GetParam().anzAV; ++i)
        EXPECT_EQ(ziel->GetAV(int(i))->GetFunktion(), ziel) << i;

    const std::vector<uint8_t> vorher = r500test::Slot(*funk);
    // Assigning a block to itself must not change a byte of its record.
    funk->Assign(*funk);
    EXPECT_EQ(r500test::Slot(*funk), vorher);
    // A block of the same type but another class: the base part only.
    d2aSmrtPtr<r500TestFunk> fremd = new r500TestFunk(uint8_t(GetParam().typ));
    const uint32_t ausgaenge = funk->GetAV(1)->GetAlle();
    ExpectAsserts asserts;
    // The frame casts the source to its own class with wxStaticCast, whose failed check raises the
    // assertion expected next. The base part is assigned all the same, but outputs and inputs of
    // the block's own stay.
    funk->Assign(*fremd);
    EXPECT_TRUE(asserts.Saw("wxStaticCast() used incorrectly"));
    EXPECT_EQ(funk->GetAV(1)->GetAlle(), ausgaenge);
    // The enable is the base's and follows; the frame's own inputs stay.
    EXPECT_EQ(funk->GetFreigabe().GetWert().GetWert(), fremd->GetFreigabe().GetWert().GetWert());
    // Where the enable is the only input, as in r500FunkSync, the fed input is the enable itself.
    // The base has just replaced it, so there is no inversion left to look for.
    if (&Gespeist(*funk) != &funk->GetFreigabe()) {
        EXPECT_TRUE(Gespeist(*funk).IsInvers());
    }
}

TEST_P(R500FunkKonformitaet, DocumentsInTheFramesOrderAndCountsItsMemory)
{
    // A new block, as the memory numbers in the table hold for the defaults: more time programs,
    // for example, would raise the need of r500FunkHeizkreis.
    r500FunkRahmen* funk = Neu();
    const std::string doku = r500test::Doku(*funk);
    // The documentation begins with input 0, whichever that is; it need not be the enable.
    const std::string erste = funk->GetEV(0)->GetName().utf8_string();
    EXPECT_EQ(doku.rfind("Eingangsvariable:\n    " + erste + ":\n", 0), 0u) << doku;
    // The heading lists output variables that drive outputs.
    const std::vector<r500AusVar*>& av = funk->Glieder().av;
    if (std::any_of(av.begin(), av.end(), [](const r500AusVar* v) { return v->TreibtAusgaenge(); })) {
        EXPECT_NE(doku.find("\nAusgangsvariable:\n"), std::string::npos) << doku;
    }
    pelkotest::ExpectRamShare(*funk, GetParam());
}

// Runs each test above once per row. googletest requires different names for the cases, so a class
// may have only one row.
INSTANTIATE_TEST_SUITE_P(Bloecke, R500FunkKonformitaet, ::testing::ValuesIn(Bloecke),
                         pelkotest::ByClassName{});

} // namespace
