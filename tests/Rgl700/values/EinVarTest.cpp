// Input variables: the image record with its read checks, the source rules
// of the connection check, copies for new owners, the "ev" element, and the
// texts of sources, pins and the documentation.
#include "FakeReglerQ9.h"
#include "Rgl700/values/DataEinVar.h"
#include "RglTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <random>

// In the namespace of the controller fakes and the record, element and
// documentation helpers these tests use.
namespace pelkotest
{
namespace
{

// A controller with a block (id 12, number 3, two outputs), a device (id 4,
// number 1, one output) and system-value group 2 with three values.
struct EinVarUmgebung {
    // Declared before `block`, which takes its address. Variables made here find the controller
    // through the block, so the environment must outlive them.
    FakeReglerQ9 rgl;
    FakeZoco block{&rgl};

    // The map keys are ids for blocks and devices and group numbers for system values. The first
    // member of a module is the number shown to the user, so id 12 appears as "Funktion 3" in the
    // texts.
    EinVarUmgebung()
    {
        rgl.funktionen[12] = {3, "Heizkreis 1", {"Vorlauf Soll", "Pumpe"}};
        rgl.vexaGeraete[4] = {1, "Raumbedienung", {"Raumtemperatur"}};
        rgl.systemwerte[2] = {"Uhrzeit", "Datum", "Wochentag"};
    }

    // A digital input with an on/off own value, as a block's enable input.
    r700EinVar Digital(const wxString& key = "Fg", int32_t wert = 1)
    {
        // Signal type 1 is digital, and value type 2 makes the own value an on/off one. Together
        // they bring out the status line in the documentation and the " (AUS)" pin suffix.
        return r700EinVar(&block, 0, key, "Freigabe", true, r700EinVarTyp("", 1, U8), false,
                          r700BenTyp("", 2, U8), WertAusEin("Fg", wert, S32));
    }
    // An analog input with a set value.
    r700EinVar Analog(const wxString& key = "Tv")
    {
        // Signal type 2 is analog. The limits -500 to 1500 are what the tests for reading and
        // loading run into.
        return r700EinVar(&block, 1, key, "Vorlauf", false, r700EinVarTyp("", 2, U8), true,
                          r700BenTyp("", 3, U8), Wert("Tv", 0, Einheit(1), {-500, 1500}, S32));
    }
    // A bus output's variable, without a stored own value.
    r700EinVar Bus() { return r700EinVar(&rgl, "Ev", "Wert", r700EinVarTyp("", 2, U8), true); }
};

// ---------------------------------------------------------------- image

TEST(EinVar, RecordBytes)
{
    EinVarUmgebung u;
    r700EinVar analog = u.Analog();
    analog.GetWert() = 7;
    analog.SetQuelle(r700EinVar::QAusgang, 3, 0, 1);
    analog.SetInvers(true);
    // The record has 11 bytes: source type, number or id in four bytes with the lowest first,
    // variable index, inverted flag, and the own value in four bytes. Output 3 is stored as 2,
    // because numbers count from 0 in the image and from 1 in memory.
    const std::vector<uint8_t> golden = {0x02, 0x02, 0x00, 0x00, 0x00, 0x01, 0x01, 0x07, 0x00, 0x00, 0x00};
    EXPECT_EQ(Schreib(analog, 11), golden);

    Image image(golden);
    r700EinVar gelesen = u.Analog();
    const char* pos = image.Start();
    gelesen.LiesEeprom(image.image, pos);
    EXPECT_EQ(pos - image.Start(), 11);
    EXPECT_TRUE(image.Errors().empty());
    EXPECT_EQ(gelesen.GetQTyp(), r700EinVar::QAusgang);
    // Reading adds the 1 back that writing took off.
    EXPECT_EQ(gelesen.GetQEANr(), 3);
    EXPECT_EQ(gelesen.GetQAvIndex(), 1);
    EXPECT_TRUE(gelesen.IsInvers());
    EXPECT_EQ(gelesen.GetWert().GetWert(), 7);

    // Modules are named by id, other sources by their number - 1.
    analog.SetQuelle(r700EinVar::QFunktion, 0, 12, 0);
    EXPECT_EQ(Schreib(analog, 11), (std::vector<uint8_t>{3, 0x0C, 0, 0, 0, 0, 1, 7, 0, 0, 0}));
    // Without a source, the number 5 and id 9 are written as zeros, so leftovers do not reach the
    // image. The inverted flag and the own value are still written.
    analog.SetQuelle(r700EinVar::QKeine, 5, 9, 0);
    EXPECT_EQ(Schreib(analog, 11), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 1, 7, 0, 0, 0}));
}

TEST(EinVar, ReadChecksEachSource)
{
    // The source a record gives; a rejected one leaves none.
    struct Quelle {
        // All zero means no source, so an empty `{}` in the table stands for a rejected record.
        int32_t typ = 0, nr = 0, id = 0, index = 0;
    };
    // The record's source part; the inverted flag and own value 5 follow.
    struct Case {
        // The address in a message is the offset of the field that failed: 0 for the type, 1 for
        // the number or id, 5 for the index. The message quotes the stored value, so input 20 is
        // reported as 19. The largest number, 2147483647, must be rejected before 1 is added,
        // since the sum would not fit in 32 bits.
        const char* was;
        std::vector<uint8_t> quelle;
        bool ohneGeraete;
        Quelle erwartet;
        std::string meldung;
    } cases[] = {
        {"type 13",
         {13, 0, 0, 0, 0, 0},
         false,
         {},
         "Adresse 0x0000: Eingangsvariable, Quelle Typ 13 ungültig"},
        {"input 20 of 16",
         {1, 19, 0, 0, 0, 0},
         false,
         {},
         "Adresse 0x0001: Eingangsvariable, Quelle Nr 19 ungültig"},
        {"input 16 of 16", {1, 15, 0, 0, 0, 2}, false, {1, 16, 0, 2}, ""},
        {"digital CAN index 2",
         {8, 0, 0, 0, 0, 2},
         false,
         {},
         "Adresse 0x0005: Eingangsvariable, Quelle Index 2 ungültig"},
        {"digital CAN index 1", {8, 0, 0, 0, 0, 1}, false, {8, 1, 0, 1}, ""},
        {"device without list",
         {12, 4, 0, 0, 0, 0},
         true,
         {},
         "Adresse 0x0001: Eingangsvariable, Quelle Id 4 ungültig"},
        {"device 4", {12, 4, 0, 0, 0, 0}, false, {12, 0, 4, 0}, ""},
        {"block 12 output 2 of 2",
         {3, 12, 0, 0, 0, 2},
         false,
         {},
         "Adresse 0x0005: Eingangsvariable, Quelle Index 2 ungültig"},
        {"unknown block",
         {3, 13, 0, 0, 0, 0},
         false,
         {},
         "Adresse 0x0001: Eingangsvariable, Quelle Id 13 ungültig"},
        {"fixed value index 1",
         {4, 0, 0, 0, 0, 1},
         false,
         {},
         "Adresse 0x0005: Eingangsvariable, Quelle Index 1 ungültig"},
        {"system value 2/2", {5, 1, 0, 0, 0, 2}, false, {5, 2, 0, 2}, ""},
        {"system group 3",
         {5, 2, 0, 0, 0, 0},
         false,
         {},
         "Adresse 0x0001: Eingangsvariable, Quelle Nr 2 ungültig"},
        {"largest stored number",
         {2, 0xFF, 0xFF, 0xFF, 0x7F, 0},
         false,
         {},
         "Adresse 0x0001: Eingangsvariable, Quelle Nr 2147483647 ungültig"},
        {"no M-Bus", {9, 0, 0, 0, 0, 0}, false, {}, "Adresse 0x0001: Eingangsvariable, Quelle Nr 0 ungültig"},
    };
    for (const Case& c : cases) {
        EinVarUmgebung u;
        // A controller without a device list must reject device 4, which is accepted in the next
        // row.
        u.rgl.hatVexaGeraete = !c.ohneGeraete;
        r700EinVar ev = u.Analog();
        // Starts from a valid source, so that a rejected record is seen to clear it and not merely
        // to leave it empty.
        ev.SetQuelle(r700EinVar::QEingang, 2, 0, 1);
        std::vector<uint8_t> bytes = c.quelle;
        // Completes the 11 bytes with the inverted flag 1 and own value 5.
        bytes.insert(bytes.end(), {1, 5, 0, 0, 0});
        Image image(bytes);
        const char* pos = image.Start();
        ev.LiesEeprom(image.image, pos);
        // The position moves over the full record even when the source is rejected, so that
        // whatever follows is still read from its proper place.
        EXPECT_EQ(pos - image.Start(), 11) << c.was;
        EXPECT_EQ(ev.GetQTyp(), c.erwartet.typ) << c.was;
        EXPECT_EQ(ev.GetQEANr(), c.erwartet.nr) << c.was;
        EXPECT_EQ(ev.GetQFunkId(), c.erwartet.id) << c.was;
        EXPECT_EQ(ev.GetQAvIndex(), c.erwartet.index) << c.was;
        // Inverted flag and own value are read whatever the source did.
        EXPECT_TRUE(ev.IsInvers()) << c.was;
        EXPECT_EQ(ev.GetWert().GetWert(), 5) << c.was;
        // Compares the whole list, so a second message for the same record would fail the test as
        // well.
        const std::vector<std::string> erwartet =
            c.meldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.meldung};
        EXPECT_EQ(image.Errors(), erwartet) << c.was;
    }
}

// Whether the source of ev lies in the controller's tables: the number
// within its list (the id among the modules), the variable among those of
// the source.
bool InDenTabellen(const FakeReglerQ9& rgl, const r700EinVar& ev)
{
    using E = r700EinVar;
    // The tables are looked up here directly, apart from the checks done while reading, so that
    // the random test below has something independent to compare with.
    const int32_t nr = ev.GetQEANr(), index = ev.GetQAvIndex();
    const auto modul = [index](const std::map<int, FakeReglerQ9::Modul>& module, int id) {
        const auto it = module.find(id);
        // The sign is tested before the conversion to an unsigned size, where -1 would become a
        // huge number.
        return it != module.end() && index >= 0 && size_t(index) < it->second.ausVars.size();
    };
    const auto nummer = [nr](int anz) { return nr >= 1 && nr <= anz; };
    wxArrayString variablen;
    // For sources chosen by number, the names that the variable itself offers set the limit for
    // the index.
    ev.GetQuelleAvListe(variablen);
    const bool variable = index >= 0 && size_t(index) < variablen.size();
    switch (ev.GetQTyp()) {
    case E::QFunktion:
        return modul(rgl.funktionen, ev.GetQFunkId());
    case E::QVexaGe:
        return modul(rgl.vexaGeraete, ev.GetQFunkId());
    case E::QSystemwert:
        // `count` must come first, since `at` throws for an unknown group. A negative index turns
        // into a huge unsigned number and fails the comparison.
        return rgl.systemwerte.count(nr) && size_t(index) < rgl.systemwerte.at(nr).size();
    case E::QFixwert:
        // A fixed value offers no list of variables, so 0 is its only valid index.
        return nummer(rgl.anz[FakeReglerQ9::Fixwerte]) && index == 0;
    case E::QEingang:
        return nummer(rgl.anz[FakeReglerQ9::Eingaenge]) && variable;
    case E::QAusgang:
        return nummer(rgl.anz[FakeReglerQ9::Ausgaenge]) && variable;
    case E::QSXEin:
        return nummer(rgl.anz[FakeReglerQ9::SXEin]) && variable;
    case E::QCANEinAnalog:
        return nummer(rgl.anz[FakeReglerQ9::CANEinAnalog]) && variable;
    case E::QCANEinDigital:
        return nummer(rgl.anz[FakeReglerQ9::CANEinDigital]) && variable;
    default:
        // No M-Bus, KNX or Modbus on this controller.
        return false;
    }
}

TEST(EinVar, AnyRecordReadsToASourceTheTablesKnow)
{
    EinVarUmgebung u;
    // The fixed seed gives the same 500 records on each run, so a failure can be repeated.
    std::mt19937 zufall(11);
    for (int i = 0; i < 500; ++i) {
        std::vector<uint8_t> bytes(11);
        for (uint8_t& b : bytes)
            b = uint8_t(zufall());
        // Small types and numbers hit the checks more often than random ones.
        bytes[0] %= 15;
        // In odd rounds only the lowest byte of the number or id stays random, which limits it to
        // 0 to 255. The even rounds keep all four bytes and so reach negative and very large
        // numbers.
        if (i % 2)
            bytes[2] = bytes[3] = bytes[4] = 0;
        Image image(bytes);
        r700EinVar ev = u.Analog();
        const char* pos = image.Start();
        ev.LiesEeprom(image.image, pos);
        ASSERT_EQ(pos - image.Start(), 11);
        // The types fed in run from 0 to 14, so some lie past the end of the type table and must
        // not survive the read.
        ASSERT_LT(ev.GetQTyp(), int32_t(r700EinVar::AnzQuelleTyp));
        // Most of the checks below make sense only for an accepted source; a rejected one leaves
        // the variable unused.
        if (ev.IsBenutzt()) {
            // Every source read is one whose texts exist.
            EXPECT_FALSE(ev.GetQuelleInfo().empty());
            EXPECT_EQ(Schreib(ev, 11).size(), 11u);
            EXPECT_TRUE(InDenTabellen(u.rgl, ev))
                << ev.GetQTyp() << "/" << ev.GetQEANr() << "/" << ev.GetQFunkId() << "/" << ev.GetQAvIndex();
        }
    }
}

TEST(EinVar, WithoutStoredOwnValueSkipsIt)
{
    EinVarUmgebung u;
    r700EinVar ev = u.Bus();
    // The last four bytes hold 0x2A, that is 42. This variable has no stored own value, so the
    // bytes are passed over and the value stays 0, while the position still moves on by 11.
    Image image({1, 0, 0, 0, 0, 0, 0, 0x2A, 0, 0, 0});
    const char* pos = image.Start();
    ev.LiesEeprom(image.image, pos);
    EXPECT_EQ(pos - image.Start(), 11);
    EXPECT_EQ(ev.GetWert().GetWert(), 0);
    EXPECT_EQ(ev.GetQEANr(), 1);
    // An own value out of its range is reported and kept otherwise.
    r700EinVar analog = u.Analog();
    // 0xFFFF is 65535, far above 1500. The value is not clamped but keeps its old 0.
    Image zuGross({0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0});
    pos = zuGross.Start();
    analog.LiesEeprom(zuGross.image, pos);
    EXPECT_EQ(analog.GetWert().GetWert(), 0);
    // Must stop the test on failure, because the next line reads the first entry. The own value
    // starts at offset 7, after 1 + 4 + 1 + 1 bytes.
    ASSERT_EQ(zuGross.Errors().size(), 1u);
    EXPECT_EQ(zuGross.Errors()[0].substr(0, 16), "Adresse 0x0007: ");
}

// ---------------------------------------------------------------- source

TEST(EinVar, UpdateQuelleKeepsTheChosenOutputValue)
{
    // The chosen index survives only if the type is the same as before and the source is named by
    // number: input index 2 stays 2 even when the number goes from 1 to 5. A change of type resets
    // it to 0, and so do blocks, devices and system values, where another module or group has
    // other variables.
    struct Case {
        int32_t vorher, index, typ, erwartet;
    } cases[] = {
        {r700EinVar::QEingang, 2, r700EinVar::QEingang, 2},
        {r700EinVar::QAusgang, 2, r700EinVar::QEingang, 0},
        {r700EinVar::QFunktion, 1, r700EinVar::QFunktion, 0},
        {r700EinVar::QSystemwert, 1, r700EinVar::QSystemwert, 0},
        {r700EinVar::QVexaGe, 1, r700EinVar::QVexaGe, 0},
        {r700EinVar::QSXEin, 3, r700EinVar::QSXEin, 3},
    };
    for (const Case& c : cases) {
        EinVarUmgebung u;
        r700EinVar ev = u.Analog();
        // Setting the source this way is what makes the index known to the later updates.
        ev.SetQuelle(c.vorher, 1, 0, c.index);
        // The connection check first empties every source.
        ev.UpdateQuelle(0, 0, 0, 0);
        // The index passed is 0, so an expected 2 or 3 can come only from the remembered source.
        // The emptying call before it must not overwrite that memory.
        ev.UpdateQuelle(c.typ, 5, 0, 0);
        EXPECT_EQ(ev.GetQTyp(), c.typ);
        EXPECT_EQ(ev.GetQEANr(), 5);
        EXPECT_EQ(ev.GetQAvIndex(), c.erwartet) << c.vorher << " -> " << c.typ;
    }
}

TEST(EinVar, SetAndClearSource)
{
    EinVarUmgebung u;
    r700EinVar ev = u.Analog();
    EXPECT_FALSE(ev.IsBenutzt());
    ev.SetQuelle(r700EinVar::QEingang, 4, 0, 2);
    EXPECT_TRUE(ev.IsBenutzt());
    // Unlike emptying through an update, clearing also forgets the index: the same input 4 chosen
    // again starts at 0, not at 2.
    ev.ClearQuelle();
    EXPECT_FALSE(ev.IsBenutzt());
    EXPECT_EQ(ev.GetQEANr(), 0);
    EXPECT_EQ(ev.GetQAvIndex(), 0);
    // The cleared source is no previous one: it was not set by SetQuelle.
    ev.UpdateQuelle(r700EinVar::QEingang, 4, 0, 0);
    EXPECT_EQ(ev.GetQAvIndex(), 0);

    ExpectAsserts expect;
    // The negative id raises an assertion but is stored all the same, so later lookups have to
    // cope with it.
    ev.SetQuelle(r700EinVar::QFunktion, 0, -1, 0);
    EXPECT_TRUE(expect.Saw("qFunkId >= 0"));
    EXPECT_EQ(ev.GetQFunkId(), -1);
}

TEST(EinVar, ChecksOfUnsuitableTypes)
{
    EinVarUmgebung u;
    r700EinVar ev = u.Analog();
    ExpectAsserts expect;
    // Without a source none of the three checks applies, so each one asserts and answers false.
    EXPECT_FALSE(ev.ChkQEANr(1));
    EXPECT_FALSE(ev.ChkQFunkId(1));
    EXPECT_FALSE(ev.ChkQAvIndex(0));
    EXPECT_EQ(expect.Count(), 3u);
    expect.Clear();
    // A block is found by id, so checking a number asserts, while id and index are checked
    // normally. Index 1 is the last of the block's two outputs, and -1 is refused quietly, which
    // leaves the count at one.
    ev.SetQuelle(r700EinVar::QFunktion, 0, 12, 0);
    EXPECT_FALSE(ev.ChkQEANr(1));
    EXPECT_TRUE(ev.ChkQFunkId(12));
    EXPECT_TRUE(ev.ChkQAvIndex(1));
    EXPECT_FALSE(ev.ChkQAvIndex(-1));
    EXPECT_EQ(expect.Count(), 1u);
}

// ---------------------------------------------------------------- owners

TEST(EinVar, OwnersOfCopies)
{
    EinVarUmgebung u;
    FakeReglerQ9 andererRgl;
    FakeZoco andererBlock{&andererRgl};
    r700EinVar ev = u.Analog();
    ev.SetQuelle(r700EinVar::QEingang, 7, 0, 1);

    // Naming only a controller drops the block as owner; the source is copied unchanged.
    r700EinVar fuerRgl(ev, nullptr, &andererRgl);
    EXPECT_EQ(fuerRgl.GetFunk(), nullptr);
    EXPECT_EQ(fuerRgl.GetRGL(), &andererRgl);
    EXPECT_EQ(fuerRgl.GetQEANr(), 7);
    // The other way round, the new block replaces the controller as direct owner.
    r700EinVar fuerBlock(fuerRgl, &andererBlock, nullptr);
    EXPECT_EQ(fuerBlock.GetRegler(), nullptr);
    EXPECT_EQ(fuerBlock.GetFunk(), &andererBlock);
    // With no new owner given, the copy stays with the block of the variable it was copied from.
    r700EinVar gleich(ev, nullptr, nullptr);
    EXPECT_EQ(gleich.GetFunk(), &u.block);
    {
        ExpectAsserts expect;
        // Both owners at once raise an assertion, and the controller wins: the block is left null.
        r700EinVar beide(ev, &andererBlock, &andererRgl);
        EXPECT_TRUE(expect.Saw("funk == 0"));
        EXPECT_EQ(beide.GetFunk(), nullptr);
        EXPECT_EQ(beide.GetRGL(), &andererRgl);
    }

    // Assign takes the data and keeps the owners.
    r700EinVar fremd = fuerRgl;
    // The XML name arrives with the data, but the target stays with its controller and does not
    // pick up the block of `ev`.
    fremd.Assign(ev);
    EXPECT_EQ(fremd.GetRegler(), &andererRgl);
    EXPECT_EQ(fremd.GetFunk(), nullptr);
    EXPECT_EQ(fremd.GetQEANr(), 7);
    EXPECT_EQ(fremd.GetXmlName(), "Tv");
}

TEST(EinVar, ControllerThroughTheOwner)
{
    EinVarUmgebung u;
    FakeZoco geraet{&u.rgl};
    r700EinVarVexaGe ev(&geraet, 2, "E2", "Eingang 2", true, r700EinVarTyp("", 2, U8), false,
                        r700BenTyp("", 1, U8), Wert("E2", 0, Einheit::dimlos, {0, 100}, S32));
    // A device variable reaches the controller through its device, as a block variable does
    // through its block.
    EXPECT_EQ(ev.GetRGL(), &u.rgl);
    FakeZoco anderes{nullptr};
    // The new owner has no controller, which the assigned source does not change. The lookups at
    // the end depend on that.
    r700EinVarVexaGe kopie(ev, &anderes);
    EXPECT_EQ(kopie.GetVexaGe(), &anderes);
    ev.SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    kopie.Assign(ev);
    EXPECT_EQ(kopie.GetVexaGe(), &anderes);
    EXPECT_EQ(kopie.GetQEANr(), 3);

    // An owner outside the current generation gives no controller.
    ExpectAsserts expect;
    EXPECT_EQ(kopie.GetRGL(), nullptr);
    EXPECT_TRUE(expect.Saw("r"));
    // Without a controller there is no table to look up input 3 in, so the text is empty and not
    // "3: ".
    EXPECT_EQ(kopie.GetQuelleText(), "");
    FakeZoco fremd{nullptr};
    r700EinVar blockVar(&fremd, 1, "x", "x", false, r700EinVarTyp("", 2, U8), false, r700BenTyp("", 1, U8),
                        Wert("x", 0, Einheit::dimlos, {0, 1}, S32));
    EXPECT_EQ(blockVar.GetRGL(), nullptr);
}

// ---------------------------------------------------------------- XML

TEST(EinVar, SavedAsEvElement)
{
    EinVarUmgebung u;
    r700EinVar ev = u.Analog();
    // The own value is saved as the raw count 215, without its unit. The number is written even
    // when it is 0, whereas the inverted flag and the pin flag appear only when set, as the second
    // half shows.
    ev.GetWert() = 215;
    ev.SetQuelle(r700EinVar::QFunktion, 0, 12, 1);
    EXPECT_EQ(
        Gespeichert([&](d2aIOHandlerXMLWrite& w) { ev.Save(w); }),
        "\r\n<r>\r\n    <ev name=\"Tv\" qu=\"3\" fid=\"12\" wert=\"215\" eanr=\"0\" avi=\"1\"/>\r\n</r>");
    ev.SetInvers(true);
    ev.SetShowPin(true);
    EXPECT_EQ(
        Gespeichert([&](d2aIOHandlerXMLWrite& w) { ev.Save(w); }),
        "\r\n<r>\r\n    <ev name=\"Tv\" qu=\"3\" inv=\"true\" fid=\"12\" wert=\"215\" eanr=\"0\" avi=\"1\" "
        "spin=\"true\"/>\r\n</r>");
}

TEST(EinVar, LoadedFromEvElement)
{
    EinVarUmgebung u;
    r700EinVar ev = u.Analog();
    // Both flags are set beforehand so that the missing attributes can be seen to reset them.
    ev.SetInvers(true);
    ev.SetShowPin(true);
    {
        // The controller has 16 inputs and outputs, and an output offers 10 variables, so number
        // 40 is one that the image record would reject. The file keeps it, and the texts have to
        // cope.
        Leser leser("<ev name=\"Tv\" qu=\"2\" eanr=\"40\" avi=\"9\" wert=\"99999\"/><next/>");
        ev.Load(leser.reader);
        EXPECT_EQ(leser.reader.GetTagName(), "next");
    }
    // Not checked against the controller, but the own value is clamped.
    EXPECT_EQ(ev.GetQTyp(), 2);
    EXPECT_EQ(ev.GetQEANr(), 40);
    EXPECT_EQ(ev.GetQAvIndex(), 9);
    // Clamped from 99999 to the upper limit. The image record differs here: it reports a value out
    // of range and keeps the old one.
    EXPECT_EQ(ev.GetWert().GetWert(), 1500);
    EXPECT_FALSE(ev.IsInvers());
    EXPECT_FALSE(ev.IsShowPin());
    {
        // A source type outside the table loads as no source.
        Leser leser("<ev name=\"Tv\" qu=\"13\" eanr=\"2\" spin=\"true\"/>");
        // Only the source is thrown away: the number 2 goes with the bad type, but the pin flag is
        // still taken.
        ev.Load(leser.reader);
        EXPECT_FALSE(ev.IsBenutzt());
        EXPECT_EQ(ev.GetQEANr(), 0);
        EXPECT_TRUE(ev.IsShowPin());
        EXPECT_EQ(ev.GetQuelleTypText(), "Benutzer");
    }
    ExpectAsserts expect;
    Leser leser("<ev name=\"Other\" qu=\"1\" eanr=\"2\"/>");
    // A foreign name asserts, yet the data is loaded.
    ev.Load(leser.reader);
    EXPECT_TRUE(expect.Saw("xml == m_XmlName"));
    EXPECT_EQ(ev.GetQEANr(), 2);
}

TEST(EinVar, LoadEinVarListInAnyOrder)
{
    EinVarUmgebung u;
    r700EinVar a = u.Analog("a"), b = u.Analog("b"), c = u.Analog("c");
    // No element names "c", so this source must come through the list unchanged.
    c.SetQuelle(r700EinVar::QEingang, 9, 0, 0);
    ExpectAsserts expect;
    Leser leser("<ev name=\"b\" qu=\"1\" eanr=\"2\"/>"
                "<ev name=\"x\" qu=\"1\"><inner/></ev>"
                "<ev name=\"a\" qu=\"1\" eanr=\"1\"/>"
                "<ev name=\"b\" qu=\"1\" eanr=\"5\"/>"
                "<other/>");
    // Each variable is filled once, by name. The second "b" finds no variable left and is reported
    // like the unknown "x", so `b` keeps number 2, not 5. The child inside "x" has to be skipped
    // along with it, or reading would stop before "a". The list ends at the first element of
    // another kind and leaves the reader there.
    LoadEinVarList(leser.reader, {&a, &b, &c});
    EXPECT_EQ(a.GetQEANr(), 1);
    EXPECT_EQ(b.GetQEANr(), 2);
    EXPECT_EQ(c.GetQEANr(), 9);
    EXPECT_EQ(leser.reader.GetTagName(), "other");
    EXPECT_TRUE(expect.Saw("No corresponding object for EinVar 'x' at line 1."));
    EXPECT_TRUE(expect.Saw("No corresponding object for EinVar 'b' at line 1."));
}

// ---------------------------------------------------------------- texts

TEST(EinVar, SourceTexts)
{
    // The short text puts the number before the name, except for blocks, devices and system
    // values, which show the name alone. The long one adds the type and, where the source has
    // variables, the name of the chosen one.
    struct Case {
        int32_t typ, nr, id, index;
        std::string text, info;
    } cases[] = {
        {r700EinVar::QKeine, 0, 0, 0, "", "unbenutzt"},
        {r700EinVar::QEingang, 2, 0, 1, "2: Eingang 2", "Eingang 2: Eingang 2 - RMF Modus"},
        {r700EinVar::QAusgang, 16, 0, 9, "16: Ausgang 16", "Ausgang 16: Ausgang 16 - Impulse heute"},
        {r700EinVar::QFunktion, 0, 12, 1, "Heizkreis 1", "Funktion 3: Heizkreis 1 - Pumpe"},
        {r700EinVar::QFixwert, 5, 0, 0, "5: Fixwert 5", "Fixwert 5: Fixwert 5"},
        {r700EinVar::QSystemwert, 2, 0, 2, "Gruppe 2", "Systemwert: Gruppe 2 - Wochentag"},
        {r700EinVar::QSXEin, 1, 0, 3, "1: SX 1", "SX-Eingang 1: SX 1 - Netzwerkfehler"},
        {r700EinVar::QCANEinAnalog, 4, 0, 0, "4: CAN analog 4",
         "CAN-Eingang Analog 4: CAN analog 4 - Messwert"},
        {r700EinVar::QCANEinDigital, 4, 0, 1, "4: CAN digital 4",
         "CAN-Eingang Digital 4: CAN digital 4 - Netzwerkfehler"},
        {r700EinVar::QVexaGe, 0, 4, 0, "Raumbedienung", "VEXA-Gerät 1: Raumbedienung - Raumtemperatur"},
    };
    for (const Case& c : cases) {
        EinVarUmgebung u;
        r700EinVar ev = u.Analog();
        ev.SetQuelle(c.typ, c.nr, c.id, c.index);
        // Compared as UTF-8, so that the umlaut in "VEXA-Gerät" does not depend on the locale of
        // the machine.
        EXPECT_EQ(ev.GetQuelleText().utf8_string(), c.text) << c.typ;
        EXPECT_EQ(ev.GetQuelleInfo().utf8_string(), c.info) << c.typ;
    }
}

TEST(EinVar, SourceListsOfEachType)
{
    EinVarUmgebung u;
    u.rgl.anz[FakeReglerQ9::KnxEin] = 2;
    // Blocks, devices and system values take their lists from the tables: id 12 has 2 names, group
    // 2 has 3, id 4 has 1. For the other types the length is a property of the type, such as 3 for
    // an input and 10 for an output.
    struct Case {
        int32_t typ, nr, id;
        size_t anz;
    } cases[] = {
        {r700EinVar::QKeine, 0, 0, 0},     {r700EinVar::QEingang, 1, 0, 3},
        {r700EinVar::QAusgang, 1, 0, 10},  {r700EinVar::QFunktion, 0, 12, 2},
        {r700EinVar::QFixwert, 1, 0, 0},   {r700EinVar::QSystemwert, 2, 0, 3},
        {r700EinVar::QMBusEin, 1, 0, 4},   {r700EinVar::QKnxEin, 1, 0, 4},
        {r700EinVar::QModbusEin, 1, 0, 4}, {r700EinVar::QCANEinDigital, 1, 0, 2},
        {r700EinVar::QVexaGe, 0, 4, 1},
    };
    for (const Case& c : cases) {
        r700EinVar ev = u.Analog();
        ev.SetQuelle(c.typ, c.nr, c.id, 0);
        wxArrayString liste;
        ev.GetQuelleAvListe(liste);
        EXPECT_EQ(liste.size(), c.anz) << c.typ;
    }
}

TEST(EinVar, BadSourcesFromAFileGiveEmptyTexts)
{
    EinVarUmgebung u;
    r700EinVar ev = u.Analog();
    ExpectAsserts expect;
    // No block has id 99. The texts become empty and the number falls back to 0, which leaves only
    // the fixed parts of the long text.
    ev.SetQuelle(r700EinVar::QFunktion, 0, 99, 0);
    EXPECT_EQ(ev.GetQuelleText(), "");
    EXPECT_EQ(ev.GetQuelleAvBez(), "");
    EXPECT_EQ(ev.GetQuelleInfo(), "Funktion 0:  - ");
    EXPECT_TRUE(expect.Saw("i < anz"));
    expect.Clear();
    // Here both parts are wrong. The number still shows, with no name after it, and index 3 is the
    // first one past the three variables of an input.
    ev.SetQuelle(r700EinVar::QEingang, 99, 0, 3);
    EXPECT_EQ(ev.GetQuelleText(), "99: ");
    EXPECT_EQ(ev.GetQuelleAvBez(), "");
    EXPECT_TRUE(expect.Saw("m_QAvIndex < liste.size()"));
    // A negative index must give an empty name too, even though input 1 exists.
    ev.SetQuelle(r700EinVar::QEingang, 1, 0, -1);
    EXPECT_EQ(ev.GetQuelleAvBez(), "");
}

TEST(EinVar, PinSuffix)
{
    // Analog signals get no suffix, not even when inverted. A digital one shows " (AUS)" when it
    // has no source and its on/off value is 0; value type 3 with the same 0 shows nothing. Once
    // there is a source the own value no longer counts, and only inversion is marked.
    struct Case {
        int32_t signal, ben, wert, quelle;
        bool invers;
        const char* zusatz;
    } cases[] = {
        {2, 2, 0, 0, true, ""},  {2, 2, 0, 1, true, ""},  {1, 2, 0, 0, false, " (AUS)"},
        {1, 2, 1, 0, false, ""}, {1, 3, 0, 0, false, ""}, {1, 2, 0, 1, true, " (inv.)"},
        {1, 2, 0, 1, false, ""},
    };
    EinVarUmgebung u;
    for (const Case& c : cases) {
        r700EinVar ev(&u.block, 0, "Fg", "Fg", true, r700EinVarTyp("", c.signal, U8), false,
                      r700BenTyp("", c.ben, U8), WertAusEin("Fg", c.wert, S32));
        ev.SetQuelle(c.quelle, 1, 0, 0);
        ev.SetInvers(c.invers);
        EXPECT_EQ(ev.GetPinZusatz(), c.zusatz) << c.signal << c.ben << c.wert << c.quelle << c.invers;
    }
}

TEST(EinVar, Documentation)
{
    EinVarUmgebung u;
    // The value 1 does not show up in the documentation, because the variable gets a source and a
    // status is written only without one.
    r700EinVar digital = u.Digital("Fg", 1);
    digital.SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    digital.SetInvers(true);
    r700EinVar fix = u.Analog();
    // A fixed value has no variables to choose from, so its entry ends after the source line.
    fix.SetQuelle(r700EinVar::QFixwert, 5, 0, 0);
    // These three have no source and differ in what is left to say: the on/off variable states its
    // status, the set value only that the user provides it, and the last one that it is unused.
    r700EinVar aus = u.Digital("Fg", 0);
    r700EinVar sollwert = u.Analog();
    r700EinVar unbenutzt(&u.block, 1, "u", "Frei", false, r700EinVarTyp("", 2, U8), false,
                         r700BenTyp("", 1, U8), Wert("u", 0, Einheit::dimlos, {0, 1}, S32));
    r700EinVar bus = u.Bus();
    bus.SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    auto alle = [&](DokuTextFile& d) {
        for (const r700EinVar* ev : {&digital, &fix, &aus, &sollwert, &unbenutzt, &bus})
            ev->ZuText(d);
    };
    EXPECT_EQ(Doku(alle), "    Freigabe:\r\n"
                          "        Quelletyp: Eingang\r\n"
                          "        Quelle: 2: Eingang 2\r\n"
                          "        Variable: Messwert\r\n"
                          "        Modus: Invers\r\n"
                          "    Vorlauf:\r\n"
                          "        Quelletyp: Fixwert\r\n"
                          "        Quelle: 5: Fixwert 5\r\n"
                          "    Freigabe:\r\n"
                          "        Quelletyp: Benutzer\r\n"
                          "        Status: Aus\r\n"
                          "    Vorlauf:\r\n"
                          "        Quelletyp: Benutzer\r\n"
                          "    Frei:\r\n"
                          "        Quelletyp: unbenutzt\r\n"
                          "    Wert:\r\n"
                          "        Quelletyp: Eingang\r\n"
                          "        Quelle: 1: Eingang 1\r\n"
                          "        Variable: Messwert\r\n");
    // Without unused variables: only those with a source or an on/off value.
    r700EinVar::OhneUnbenutzte = true;
    const std::string ohne = Doku([&](DokuTextFile& d) {
        // Only `aus` remains, since its off state is a setting that matters without a source. The
        // other two vanish completely, headings included.
        for (const r700EinVar* ev : {&aus, &sollwert, &unbenutzt})
            ev->ZuText(d);
    });
    // The switch is static and would affect other tests, so it is reset before the comparison.
    r700EinVar::OhneUnbenutzte = false;
    EXPECT_EQ(ohne, "    Freigabe:\r\n"
                    "        Quelletyp: Benutzer\r\n"
                    "        Status: Aus\r\n");
}

} // namespace
} // namespace pelkotest
