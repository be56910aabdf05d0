// The RGL500's image and function-data file: a small program written
// through the file and checked byte by byte against the controller's
// layout, read back into a fresh controller, and the ways a read fails.
#include "R500FunkSupport.h"
#include "R500TestBlocks.h"
#include "Rgl500/FunkLogik.h"
#include "Rgl500/FunkMeldung.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "codec/RGLDatDatei.h"

#include <gtest/gtest.h>

#include <sstream>

using pelkotest::ExpectAsserts;

namespace
{

// Fixture shared by the tests below. The base fixture supplies the controller rgl, and this struct
// adds a temporary directory and the helpers that write, decode and read back an image. Programm
// fills rgl, WriteDatDatei turns it into a DatDatei, and Lies interprets such a file into a second
// controller, so source and result can be compared side by side.
struct R500Dat : r500test::FunkFixture {
    pelkotest::TempDir dir;

    // Input 1 digital, one logic block whose first input takes input 1 and
    // whose result switches output 1, user designation 1 "Kessel°ü".
    r500FunkLogik* Programm()
    {
        rgl->m_EingangListe[1].SetTyp(r500EinTyp::Digital);
        rgl->m_AusgangListe[1].m_DigTyp.SetWert(r500AusDigTyp::Schalt);
        auto* logik = Platziere<r500FunkLogik>();
        logik->SetBez(0, 1, 0);
        logik->GetEingang(1).SetQuelle(r500QuelleTyp::Eingang, 1, 0);
        logik->GetErg().SetAusgang(1, true);
        logik->AnzUpdate();
        rgl->m_BenDefBez.SetText(1, wxString::FromUTF8("Kessel°ü"));
        return logik;
    }

    // EXPECT is used because a fatal ASSERT needs a function returning void. A failed save is
    // therefore only recorded, and the path is returned all the same.
    std::string Speichere(DatDatei& dat)
    {
        const std::string path = dir.Path("rgl500.dat");
        wxString fehler;
        EXPECT_TRUE(dat.Save(path, fehler)) << fehler;
        return path;
    }

    // The image of the file's text lines, decoded here from the digits.
    static std::vector<uint8_t> Dekodiere(const std::string& text, std::vector<std::string>& zeilen)
    {
        std::vector<uint8_t> bytes;
        std::istringstream in(text);
        std::string zeile;
        bool daten = false;
        while (std::getline(in, zeile)) {
            zeilen.push_back(zeile);
            if (!daten) {
                // getline removes the LF but leaves the CR, so the marker is compared with it. The
                // marker line itself adds no bytes.
                daten = zeile == "DATA\r";
                continue;
            }
            // Seven characters precede the data, as in ":2083E0", followed by 32 bytes of two hex
            // digits each. Byte 0 is at column 7 and byte 31 at column 69. A line too short for
            // this makes substr or stoi throw, which fails the test.
            for (size_t i = 0; i < 32; ++i)
                bytes.push_back(uint8_t(std::stoi(zeile.substr(7 + 2 * i, 2), nullptr, 16)));
        }
        return bytes;
    }

    // The range is not checked: von + anz must not exceed the image size, so callers establish the
    // size first.
    static std::vector<uint8_t> Bytes(const std::vector<uint8_t>& image, size_t von, size_t anz)
    {
        return std::vector<uint8_t>(image.begin() + long(von), image.begin() + long(von + anz));
    }

    // A fresh controller reading the image; its result and its errors.
    int Lies(DatDatei& dat, d2aSmrtPtr<RGL500>& neu, wxString& fehler)
    {
        neu = static_cast<RGL500*>(rgl->CreateNewObject());
        wxString warnungen;
        return neu->InterpretDatDatei(dat, fehler, warnungen, rgl.Get());
    }
};

TEST_F(R500Dat, ProgramWrittenThroughTheFile)
{
    Programm();
    DatDatei dat;
    ASSERT_TRUE(rgl->WriteDatDatei(dat));
    const std::string text = pelkotest::TempDir::Read(Speichere(dat));
    std::vector<std::string> zeilen;
    const std::vector<uint8_t> image = Dekodiere(text, zeilen);

    EXPECT_EQ(zeilen.front(), "ZORVANT_DATA_FILE\r");
    EXPECT_NE(text.find("CONTROLLER_VERSION: A0.00\r\n"), std::string::npos);
    const std::string blanks(152, ' ');
    const std::string datenStart = "\r\nDATA\r\n";
    EXPECT_NE(text.find(blanks + datenStart), std::string::npos);
    // Fatal, because everything below indexes into the image. 0x8400 bytes also mean 1056 data
    // lines of 32 bytes, which makes the subtraction from zeilen.size() below valid. The last line
    // then starts at 0x8400 - 0x20 = 0x83E0.
    ASSERT_EQ(image.size(), 0x8400u);
    EXPECT_EQ(zeilen.back().substr(0, 7), ":2083E0");
    // 7 characters plus 64 digits give 71; a trailing CR would make it 72.
    EXPECT_EQ(zeilen.back().size(), 71u) << "the last line ends without CR LF";
    EXPECT_EQ(zeilen[zeilen.size() - 1056].substr(0, 7), ":200000");

    using B = std::vector<uint8_t>;
    struct Stelle {
        size_t offset;
        B bytes;
    };
    // Spot checks, each an offset and the bytes expected from there on. At 0x1900, for example,
    // stands the user designation: the six letters of "Kessel" in ASCII, then one byte each for
    // the degree sign (0x7F) and the ü (0x82), not their two-byte UTF-8 forms.
    const Stelle stellen[] = {
        {0x0070, B(8, 0xFF)},
        {0x0080, {0x00, 0xE0, 0xF0}},
        {0x00F8, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {0x0100, {0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01}},
        {0x0140, {0x01, 0x01}},
        {0x1900, {0x4B, 0x65, 0x73, 0x73, 0x65, 0x6C, 0x7F, 0x82, 0x01}},
        {0x1B00, {0x11, 0x01, 0x0A, 0x29, 0x00, 0x00, 0xC8, 0xA0}},
        {0x1C00, {0xA1, 0x00, 0x00, 0xB5, 0xF0}},
        {0x1CF0,
         {0x00, 0x64, 0x00, 0xC8, 0xC8, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x1E, 0x1E, 0x1E, 0x1E}},
        {0x1D00, {0x0A, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Stelle& s : stellen)
        EXPECT_EQ(Bytes(image, s.offset, s.bytes.size()), s.bytes) << std::hex << s.offset;
    // The one block takes slot 0 at 0x1D00. The other 43 slots of 8 bytes must hold the empty
    // pattern, the last of them at 0x1D00 + 8 * 43 = 0x1E58.
    for (size_t slot = 1; slot < 44; ++slot)
        EXPECT_EQ(Bytes(image, 0x1D00 + 8 * slot, 8), B({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})) << slot;
    // From 0x2000 to the end of the image, 0x2000 + 0x6400 = 0x8400, every byte stays 0xFF.
    EXPECT_EQ(Bytes(image, 0x2000, 0x6400), B(0x6400, 0xFF));

    // Read into a fresh controller: the same program, no message left.
    DatDatei geladen;
    ASSERT_TRUE(geladen.Load(dir.Path("rgl500.dat")));
    d2aSmrtPtr<RGL500> neu;
    wxString fehler;
    EXPECT_EQ(Lies(geladen, neu, fehler), 0);
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(neu->m_Meldungen.GetAnz(), 0);
    ASSERT_EQ(neu->m_Funktionen.GetAnz(), 1);
    auto* logik = wxDynamicCast(neu->m_Funktionen.GetFunk(0), r500FunkLogik);
    // wxDynamicCast yields null for an object of another class, so the test must stop here before
    // using the pointer.
    ASSERT_TRUE(logik);
    EXPECT_EQ(logik->GetBez(), "LOGIK");
    EXPECT_EQ(logik->GetEingang(1).GetQuelleTyp(), r500QuelleTyp::Eingang);
    EXPECT_TRUE(logik->GetErg().IsGesetzt(1));
    EXPECT_TRUE(neu->m_AusgangListe[1] == rgl->m_AusgangListe[1]);
    EXPECT_TRUE(neu->m_AntiBlockierSchutz == rgl->m_AntiBlockierSchutz);
    EXPECT_EQ(neu->m_BenDefBez.GetText(1), wxString::FromUTF8("Kessel°ü"));
    DatDatei wieder;
    ASSERT_TRUE(neu->WriteDatDatei(wieder));
    // Writing the controller just read must reproduce the whole image, which also covers the bytes
    // not spot-checked above. Building B from the char data turns negative chars into their byte
    // values, -1 into 0xFF for instance.
    EXPECT_EQ(Bytes(B(wieder.GetEeprom().GetData(), wieder.GetEeprom().GetData() + 0x8400), 0, 0x8400),
              image);
}

TEST_F(R500Dat, ReadsThatFailOrClean)
{
    Programm();
    DatDatei vorlage;
    ASSERT_TRUE(rgl->WriteDatDatei(vorlage));
    struct Fall {
        const char* was;
        std::function<void(DatDatei&)> aendere;
        int ergebnis;
        std::vector<std::string> fehler;
    };
    const std::string format = "Das Datenformat der Quelldatei wird nicht unterstützt.\n";
    const Fall faelle[] = {
        {"version 0", [](DatDatei& d) { d.GetEeprom().GetData()[0xFF] = 0; }, 4, {format}},
        {"version FF", [](DatDatei& d) { d.GetEeprom().GetData()[0xFF] = char(0xFF); }, 4, {format}},
        {"id twice",
         [](DatDatei& d) {
             // Slot 1 of the function definitions, 0x1D00 + 8. It is made a second used slot, then
             // byte 3 of slot 0 (0x1D03) and of slot 1 (0x1D0B) get the same id 7. The message
             // names the second address, where the duplicate shows up.
             char* def = d.GetEeprom().GetData() + 0x1D08;
             def[0] = 0x0A, def[1] = 1, def[3] = 0;
             def[-8 + 3] = 7, def[3] = 7;
         },
         4,
         {"Adresse 0x1D0B: FunktionsID 7 doppelt vergeben\n"
          "Funktionsdefinitionen fehlerhaft. Einlesen abgebrochen.\n"}},
    };
    for (const Fall& f : faelle) {
        DatDatei dat;
        dat.Init(RGL500::GeraetId, 0, 0);
        // Each case alters its own copy of the good image, so no change carries over into the
        // next.
        std::copy_n(vorlage.GetEeprom().GetData(), 0x8400, dat.GetEeprom().GetData());
        f.aendere(dat);
        d2aSmrtPtr<RGL500> neu;
        wxString fehler;
        EXPECT_EQ(Lies(dat, neu, fehler), f.ergebnis) << f.was;
        EXPECT_EQ(fehler.utf8_string(), f.fehler.front()) << f.was;
    }

    // Another device is not this controller's: nothing read, texts untouched.
    DatDatei fremd;
    ASSERT_TRUE(fremd.Init(0x81, 0, 0));
    wxString fehler = "alt", warnungen = "alt";
    // Called without Lies, so that both texts can be preset and seen to survive the refusal, which
    // returns 1 instead of the 4 for unusable content.
    const d2aSmrtPtr<RGL500> neu(static_cast<RGL500*>(rgl->CreateNewObject()));
    EXPECT_EQ(neu->InterpretDatDatei(fremd, fehler, warnungen, rgl.Get()), 1);
    EXPECT_EQ(fehler, "alt");
    EXPECT_EQ(warnungen, "alt");
}

TEST_F(R500Dat, OneBadValueFailsTheReadButTheRestIsRead)
{
    Programm();
    DatDatei dat;
    ASSERT_TRUE(rgl->WriteDatDatei(dat));
    // The block's first input variable with a source code out of range.
    dat.GetEeprom().GetData()[0x0100] = 0x7F;
    d2aSmrtPtr<RGL500> neu;
    wxString fehler;
    // The result is that of a failed read, yet the designation and the output below must have
    // arrived: a bad value does not end the reading.
    EXPECT_EQ(Lies(dat, neu, fehler), 4);
    EXPECT_NE(fehler.Find("Adresse 0x0100"), wxNOT_FOUND) << fehler;
    EXPECT_EQ(neu->m_BenDefBez.GetText(1), wxString::FromUTF8("Kessel°ü"));
    EXPECT_TRUE(neu->m_AusgangListe[1] == rgl->m_AusgangListe[1]);
}

TEST_F(R500Dat, UnusedMessagesGoOnlyFromTheEnd)
{
    DatDatei dat;
    ASSERT_TRUE(rgl->WriteDatDatei(dat));
    // Message slot 6 holds a warning; 5 stays with it, 7 and 8 go.
    char* ee = dat.GetEeprom().GetData();
    // Slots are 0x10 bytes long and counted from 1, so slot 6 lies at 0x1880 + 5 * 0x10 = 0x18D0.
    // Only the image is patched; rgl itself gets no message.
    char* meld6 = ee + 0x1880 + 5 * 0x10;
    {
        d2aSmrtPtr<r500FunkMeldung> m = new r500FunkMeldung(false);
        m->GetMeldTyp().SetWert(2);
        char* pos = meld6;
        m->SchreibEeprom(pos);
    }
    d2aSmrtPtr<RGL500> neu;
    wxString fehler;
    EXPECT_EQ(Lies(dat, neu, fehler), 0) << fehler;
    ASSERT_EQ(neu->m_Meldungen.GetAnz(), 6);
    std::set<int> ids;
    for (int i = 0; i < 6; ++i)
        ids.insert(neu->m_Meldungen.GetMeld(i)->GetFunkId());
    // The set swallows duplicates, so six entries prove six different ids.
    EXPECT_EQ(ids.size(), 6u) << "every kept message has an id of its own";
    EXPECT_EQ(ids.count(r500Meldungen::KeineId), 0u);

    // A slot a block names as its source stays too.
    auto* logik = Platziere<r500FunkLogik>();
    logik->GetEingang(1).SetQuelle(r500QuelleTyp::Meldung, 3, 0);
    DatDatei mitQuelle;
    ASSERT_TRUE(rgl->WriteDatDatei(mitQuelle));
    EXPECT_EQ(Lies(mitQuelle, neu, fehler), 0) << fehler;
    // Slot 3 is now the last one needed, so slots 1 to 3 are kept although none of them was given
    // a message.
    EXPECT_EQ(neu->m_Meldungen.GetAnz(), 3);
}

TEST_F(R500Dat, LinksFromAnOutputThatDrivesNothingAreRefused)
{
    r500RegistriereTestFunks();
    auto* anf = r500test::Platziere(*rgl);
    anf->SetBez(0, 1, 0);
    // Only this block's output variable is replaced by one of type Unbenutzt. The block schalt
    // keeps its own and serves as the permitted counterpart.
    anf->m_Aus = r500AusVar(nullptr, 1, r500AusVarTyp::Unbenutzt, "AnfAus", "Anforderung Aus");
    auto* schalt = r500test::Platziere(*rgl);
    auto* ziel = r500test::Platziere(*rgl);
    ziel->SetBez(0, 2, 0);
    ziel->m_A.SetQuelle(r500QuelleTyp::Funktion, 1, schalt->GetFunkId());
    DatEeprom ee;
    rgl->CheckIncompatibleLinks(ee);
    EXPECT_TRUE(ee.GetErrors().IsEmpty()) << "a switching output variable may feed an input";

    ziel->m_B.SetQuelle(r500QuelleTyp::Funktion, 1, anf->GetFunkId());
    rgl->m_Netzwerk.m_Ausgaenge[5].SetQuelle(r500QuelleTyp::Funktion, 1, anf->GetFunkId());
    rgl->CheckIncompatibleLinks(ee);
    // The link from schalt to input A is still in place and must add nothing: the two errors come
    // from input B and network output 5, the function's before the network's.
    ASSERT_EQ(ee.GetErrors().size(), 2u);
    EXPECT_EQ(
        ee.GetErrors()[0],
        wxString::Format("- Inkompatible Verknüpfung: Bei Eingangsvariable \"Eingang B\" der Funktion \"%s\" "
                         "(Nr. 3) wurde Ausgangsvariable \"Anforderung Aus\" von Funktion \"%s\" (Nr. 1) "
                         "verknüpft.",
                         ziel->GetBez(), anf->GetBez()));
    EXPECT_TRUE(ee.GetErrors()[1].StartsWith("- Inkompatible Verknüpfung: Netzwerkausgang \"" +
                                             rgl->m_Netzwerk.m_Ausgaenge[5].GetName() + "\""));
}

TEST_F(R500Dat, TooManyBlocksOrMessagesWriteNoFile)
{
    // Fills the controller exactly to its limit, which must still be writable; the one block added
    // afterwards makes WriteDatDatei return false.
    for (int i = 0; i < RGL500::AnzFunktionen; ++i)
        Platziere<r500FunkLogik>();
    DatDatei voll;
    EXPECT_TRUE(rgl->WriteDatDatei(voll));
    Platziere<r500FunkLogik>();
    DatDatei zuViel;
    EXPECT_FALSE(rgl->WriteDatDatei(zuViel));
}

} // namespace
