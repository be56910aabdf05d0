// RGL500 user designations: the character set, the 13-byte records, the
// "BDBListe" block, the dialog's typing rule and the undoable command.
#include "R500TestSupport.h"
#include "Rgl500/RGL500.h"
#include "TestSupport.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

using pelkotest::Image;
using pelkotest::Leser;
using pelkotest::ModalAnswers;

namespace
{

// Follows a designation from its text to the 13-byte record, the XML list, the dialog field and
// the command, and back again. Bytes writes one record and checks that the position moves by
// exactly 13, which the list relies on, as its records lie end to end. A text has at most 12
// characters, and byte 1 ends it and fills the rest. The list tests build on this and add the
// defaults, which mark an entry as not worth saving.
std::vector<uint8_t> Bytes(const r500BenDefBez& bdb)
{
    std::vector<char> buffer(13);
    char* pos = buffer.data();
    bdb.SchreibEeprom(pos);
    EXPECT_EQ(pos - buffer.data(), 13);
    return std::vector<uint8_t>(buffer.begin(), buffer.end());
}

TEST(r500BenDefBez, RecordsInTheControllersCharacterSet)
{
    r500BenDefBez bdb(1, " 1 - - - - -");
    bdb.SetText(wxString::FromUTF8("Kessel°ü"));
    // Each character takes one byte, whatever its UTF-8 length: the degree sign becomes 0x7F and ü
    // 0x82. The five bytes left over are filled with 1.
    EXPECT_EQ(Bytes(bdb), (std::vector<uint8_t>{0x4B, 0x65, 0x73, 0x73, 0x65, 0x6C, 0x7F, 0x82, 1, 1, 1, 1, 1}));
    bdb.SetText("");
    EXPECT_EQ(Bytes(bdb), std::vector<uint8_t>(13, 1));
    // Twelve characters are the longest text, so the last byte is still 1.
    bdb.SetText("ABCDEFGHIJKL");
    std::vector<uint8_t> voll = Bytes(bdb);
    EXPECT_EQ(voll[11], 'L');
    EXPECT_EQ(voll[12], 1);

    // Reading stops at the first 1, so the 0x42 behind it is ignored, and a leading 1 gives an
    // empty text, not the default. Bytes outside the character set, such as 0x10 and 0xF0, become
    // blanks. Thirteen blanks without an end mark still give only twelve characters.
    struct Case {
        std::vector<uint8_t> bytes;
        const char* text;
    } cases[] = {
        {voll, "ABCDEFGHIJKL"},
        {std::vector<uint8_t>(13, 0x20), "            "},
        {std::vector<uint8_t>(13, 1), ""},
        {{0x41, 0x80, 0x81, 0x10, 0xF0, 0x01, 0x42, 1, 1, 1, 1, 1, 1}, "Aäö  "},
        {{0x01, 0x41, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, ""},
    };
    for (const Case& c : cases) {
        r500BenDefBez gelesen(2, "x");
        Image image(c.bytes);
        const char* pos = image.Start();
        gelesen.LiesEeprom(image.image, pos);
        // The whole record is used up even when the text ends early; otherwise the next record
        // would be read from the wrong place.
        EXPECT_EQ(pos, image.Start() + 13);
        EXPECT_EQ(gelesen.GetText().utf8_string(), c.text);
    }
    EXPECT_FALSE(r500Zeichensatz::IstErlaubt(wxString::FromUTF8("Ä")));
    EXPECT_FALSE(r500Zeichensatz::IstErlaubt(wxString::FromUTF8("ß")));
    EXPECT_TRUE(r500Zeichensatz::IstErlaubt(wxString::FromUTF8("~ °äöü")));
}

// Reading the bytes a text writes gives the text the controller shows, also
// where the text held before cannot be stored as it stands.
TEST(r500BenDefBez, ReadingItsOwnBytesGivesTheControllersText)
{
    struct Case {
        const char* vorher;
        // A character that cannot be stored turns into a blank and keeps its place, so B and C do
        // not move.
        const char* gelesen;
    } cases[] = {
        {"Kessel°ü", "Kessel°ü"},
        {"", ""},
        {"ÄBC", " BC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vorher);
        r500BenDefBez bdb(1, "x");
        bdb.SetText(wxString::FromUTF8(c.vorher));
        Image image(Bytes(bdb));
        const char* pos = image.Start();
        bdb.LiesEeprom(image.image, pos);
        EXPECT_EQ(pos, image.Start() + 13);
        EXPECT_EQ(bdb.GetText().utf8_string(), c.gelesen);
    }
}

TEST(r500BenDefBez, ListBlockAndDefaults)
{
    r500BenDefBezListe liste(nullptr, 16);
    // Entry 0 is a fixed extra in front of the 16 designations; a number past the end gives an
    // empty text.
    EXPECT_EQ(liste.GetAnz(), 17);
    EXPECT_EQ(liste.GetText(0), "------------");
    EXPECT_EQ(liste.GetText(16), "16 - - - - -");
    EXPECT_EQ(liste.GetText(17), "");
    // Entries that still hold their default are left out, so an untouched list saves as an empty
    // block.
    EXPECT_EQ(r500test::Xml([&](auto& w) { liste.Save(w); }), "<rgl block=\"BDBListe\"></rgl>");
    liste.SetText(2, "A&B");
    liste.SetText(9, "Pumpe");
    const std::string xml = r500test::Xml([&](auto& w) { liste.Save(w); });
    EXPECT_EQ(xml, "<rgl block=\"BDBListe\"><bdb name=\"bdb2\" text=\"A&amp;B\"/><bdb name=\"bdb9\" "
                   "text=\"Pumpe\"/></rgl>");
    r500BenDefBezListe geladen(nullptr, 16);
    Leser leser(xml);
    // Entries the block does not name keep their defaults, which makes the two lists equal again.
    geladen.Load(leser.reader);
    EXPECT_EQ(geladen.GetTexte(false), liste.GetTexte(false));
    EXPECT_TRUE(geladen.IsStandard(1));
    EXPECT_FALSE(geladen.IsStandard(2));

    // 0xD0 is 208 = 16 * 13, so entry 0 has no record. Record 1 starts at byte 0 and record 2 at
    // byte 13, where the 'A' is expected.
    std::vector<char> bild(0xD0);
    char* pos = bild.data();
    liste.SchreibEeprom(pos);
    EXPECT_EQ(pos - bild.data(), 0xD0);
    EXPECT_EQ(bild[13], 'A');

    pelkotest::LogCapture log;
    Leser lang(wxString::FromUTF8("<rgl block=\"BDBListe\"><bdb name=\"bdb1\" text=\"ÄbcdefghijklmnopQ\"/></rgl>")
                   .utf8_string());
    geladen.Load(lang.reader);
    // Of the 17 characters the first 12 stay, with Ä as a blank; both changes together give one
    // warning.
    EXPECT_EQ(geladen.GetText(1), " bcdefghijkl");
    EXPECT_EQ(log.CountAt(wxLOG_Warning), 1u);
}

TEST(r500BenDefBez, ALibraryNeitherWritesNorReadsTheList)
{
    r500BenDefBezListe liste(nullptr, 16);
    liste.SetText(3, "Pumpe");
    r500test::ProjektWriter writer;
    writer.SetBibliothek(true);
    writer.Begin();
    writer.WriteStartElement("r");
    liste.Save(writer);
    writer.WriteEndElement();
    EXPECT_EQ(writer.End().find("BDBListe"), std::string::npos);

    r500test::ProjektReader reader;
    reader.SetBibliothek(true);
    reader.Begin("<r><x/></r>");
    reader.Next();
    reader.Next();
    liste.Load(reader);
    EXPECT_EQ(reader.GetTagName(), "x") << "nothing expected in a library";
    EXPECT_EQ(liste.GetText(3), "Pumpe");

    r500test::ProjektReader alt;
    alt.SetBibliothek(true);
    // The block must be skipped with its children, or the caller would meet "rgl" where it expects
    // "x". Its text must not reach the list.
    alt.Begin("<r><rgl block=\"BDBListe\"><bdb name=\"bdb3\" text=\"Alt\"/></rgl><x/></r>");
    alt.Next();
    alt.Next();
    liste.Load(alt);
    EXPECT_EQ(alt.GetTagName(), "x") << "a list an older library holds is passed over";
    EXPECT_EQ(liste.GetText(3), "Pumpe");
}

TEST(r500BenDefBez, DialogRefusesForeignCharacters)
{
    r500BenDefBezListe liste(nullptr, 16);
    liste.SetText(1, "Kessel");
    r500BenDefBezDlg dlg(nullptr);
    EXPECT_EQ(dlg.GetId(), 11100);
    EXPECT_EQ(dlg.GetFeld(16)->GetId(), 11035);
    dlg.Set(liste);
    wxTextCtrl* feld = dlg.GetFeld(1);
    EXPECT_EQ(feld->GetValue(), "Kessel");
    // With the insertion point at the end, an accepted character is appended and a refused one
    // leaves the field as it was.
    feld->SetInsertionPointEnd();
    feld->WriteText(wxString::FromUTF8("Ä"));
    EXPECT_EQ(feld->GetValue(), "Kessel");
    feld->WriteText(wxString::FromUTF8("ü"));
    EXPECT_EQ(feld->GetValue().utf8_string(), "Kesselü");
    // SetValue puts in 14 characters at once, so the limit of 12 has to hold by the time Get fills
    // the list.
    feld->SetValue(wxString::FromUTF8("ABCDEFGHIJKLMN"));
    r500BenDefBezListe neu(nullptr, 16);
    dlg.Get(neu);
    EXPECT_LE(neu.GetText(1).length(), 12u);
    EXPECT_EQ(neu.GetText(2), liste.GetText(2));
}

TEST(r500BenDefBez, CommandSwapsUndoablyAndMarksTheController)
{
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    ASSERT_NE(rgl->GetDrawing(), nullptr);
    d2aCanvasCommandProcessor* cp = rgl->GetDrawing()->GetCanvasCommandProcessor();
    ASSERT_NE(cp, nullptr);
    r500BenDefBezListe neu = rgl->m_BenDefBez;
    neu.SetText(4, "Neu");
    // Cleared first, so that the flag seen after Submit comes from the command.
    rgl->SetModified(false);
    cp->Submit(new d2aCommand_r500BenDefBez(rgl.Get(), neu));
    EXPECT_EQ(rgl->m_BenDefBez.GetText(4), "Neu");
    // The swap exchanges the texts, but the list must still point to its controller.
    EXPECT_EQ(rgl->m_BenDefBez.GetRegler(), rgl.Get());
    EXPECT_TRUE(rgl->IsModified());
    cp->Undo();
    EXPECT_EQ(rgl->m_BenDefBez.GetText(4), " 4 - - - - -");
    cp->Redo();
    EXPECT_EQ(rgl->m_BenDefBez.GetText(4), "Neu");

    // The command stays in the controller's own history: letting the
    // controller go must still free it.
    d2aAutoZeroPtr<RGL500> watch = rgl.Get();
    // The last counted reference goes here. If the command held one too, controller and history
    // would keep each other alive and watch would stay set.
    rgl = nullptr;
    EXPECT_FALSE(watch);
}

} // namespace
