// The designation part of an element: numbers, text, XML attributes, image
// bytes and the check after an image read; designation lists from tables.
#include "Rgl700/designations/BezTexteScope.h"
#include "Rgl700/designations/DataBezeichnung.h"
#include "Rgl700/devices/DataVexaGeTyp.h"
#include "Rgl700/functions/DataFunktion.h"
#include "RglTestSupport.h"
#include "TestCatalog.h"
#include "TestSupport.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>

#include <gtest/gtest.h>

#include <vector>

using pelkotest::Gespeichert;
using pelkotest::Leser;

namespace
{

// An owner with two standard groups and a user-defined group of three
// entries, the second free.
class PlainBez : public r700Bezeichnung
{
public:
    // Public so that a test can compare its size with the last list GetBezListe builds. Both the
    // texts of group 2 and that list come from here.
    wxArrayString benDef{3, std::array<wxString, 3>{"Kessel", "", "Puffer"}.data()};

    wxString GetBez() const override
    {
        // Group 2 takes its text from benDef, the others from the short list of their standard
        // group. A group above 2 falls back to group 0, because Standard() holds two lists and a
        // larger index would read past them.
        if (m_BezGrp == 2)
            return ComposeBez(benDef, m_BezNr, m_BezIdx);
        return ComposeBez(Standard()[m_BezGrp < 2 ? m_BezGrp : 0].GetBezShortList(), m_BezNr, m_BezIdx);
    }
    // The last entry of GetBezGruppen is the user-defined group, here index 2. Only there is the
    // number an index into the user's own list; for a standard group the answer is -1.
    int GetBezListIdx() const override { return m_BezGrp == GetBezGruppen().size() - 1 ? m_BezNr : -1; }
    const wxArrayString& GetBezGruppen() const override
    {
        static const wxArrayString gruppen{3, std::array<wxString, 3>{"A", "B", "Benutzerdef."}.data()};
        return gruppen;
    }
    const std::vector<r700BezList>& GetBezListe() override
    {
        // Assigned afresh on each call, so repeated calls do not let the list grow and a changed
        // benDef shows at the next call. The user-defined list goes last to keep the order of
        // GetBezGruppen.
        m_BezListen = Standard();
        m_BezListen.emplace_back(benDef);
        return m_BezListen;
    }

private:
    static std::vector<r700BezList> Standard()
    {
        // Each pair is a short text and a long one; the long one may be empty. The "22" passed
        // with the tables below is the context in which the short texts are looked up in a
        // catalog.
        static const r700BezList::Paar a[] = {{"Pumpe", "Umwälzpumpe"}, {"Ventil", ""}};
        static const r700BezList::Paar b[] = {{"Kühlung", ""}};
        return {r700BezList(a, 2, "22"), r700BezList(b, 1, "22")};
    }
};

// Returns the XML text of an element holding nothing but the attributes SaveBez writes.
// WriteEndAttributes(true) also closes the element, which gives the "/>" in the expected strings.
std::string Attrs(const r700Bezeichnung& bez)
{
    return Gespeichert([&](d2aIOHandlerXMLWrite& w) {
        w.WriteStartElementAttributes("o");
        bez.SaveBez(w);
        w.WriteEndAttributes(true);
    });
}

} // namespace

TEST(Bezeichnung, NewElementShowsFirstTextOfFirstGroup)
{
    PlainBez bez;
    EXPECT_EQ(bez.GetBezGrp(), 0);
    EXPECT_EQ(bez.GetBezNr(), 0);
    EXPECT_EQ(bez.GetBezIdx(), 0);
    EXPECT_EQ(bez.GetBez(), "Pumpe");
    EXPECT_EQ(bez.GetBezListIdx(), -1);
}

TEST(Bezeichnung, TextRule)
{
    // Index 0 adds nothing, any other index follows the text after a blank, even when the text is
    // empty: {2,1,4} gives " 4". A number past the end of its list gives "Fehler", and the index
    // still follows: {2,9,2} gives "Fehler 2", as benDef has three entries.
    struct Case {
        int grp, nr, idx;
        const char* text;
    } cases[] = {
        {0, 1, 0, "Ventil"}, {0, 1, 16, "Ventil 16"}, {1, 0, 3, "Kühlung 3"}, {2, 2, 0, "Puffer"},
        {2, 1, 0, ""},       {2, 1, 4, " 4"},         {0, 7, 0, "Fehler"},    {2, 9, 2, "Fehler 2"},
    };
    PlainBez bez;
    for (const Case& c : cases) {
        bez.SetBez(c.grp, c.nr, c.idx);
        EXPECT_EQ(bez.GetBez().utf8_string(), c.text) << c.grp << "/" << c.nr << "/" << c.idx;
    }
    bez.SetBez(2, 2, 0);
    EXPECT_EQ(bez.GetBezListIdx(), 2);
}

TEST(Bezeichnung, SettersKeepTheLowByte)
{
    PlainBez bez;
    bez.SetBez(2, 5, 3);
    // Changes the number alone; group 2 and index 3 must survive it.
    bez.SetBezNr(7);
    EXPECT_EQ(bez.GetBezGrp(), 2);
    EXPECT_EQ(bez.GetBezNr(), 7);
    EXPECT_EQ(bez.GetBezIdx(), 3);
    // 258 is 256 + 2 and keeps 2; 511 is 256 + 255 and keeps 255.
    bez.SetBez(258, 511, 16);
    EXPECT_EQ(bez.GetBezGrp(), 2);
    EXPECT_EQ(bez.GetBezNr(), 255);
    bez.ClearBez();
    EXPECT_EQ(bez.GetBezGrp() + bez.GetBezNr() + bez.GetBezIdx(), 0);
}

TEST(Bezeichnung, XmlAttributesRoundTrip)
{
    PlainBez bez;
    bez.SetBez(2, 5, 3);
    EXPECT_EQ(Attrs(bez), "\r\n<r>\r\n    <o bgrp=\"2\" bnr=\"5\" bidx=\"3\"/>\r\n</r>");
    // Zeros are written too. They have to be, since LoadBez throws when an attribute is absent.
    PlainBez zero;
    EXPECT_EQ(Attrs(zero), "\r\n<r>\r\n    <o bgrp=\"0\" bnr=\"0\" bidx=\"0\"/>\r\n</r>");

    Leser leser("<o bgrp=\"2\" bnr=\"5\" bidx=\"3\"/>");
    PlainBez geladen;
    geladen.LoadBez(leser.reader);
    EXPECT_EQ(geladen.GetBezGrp(), 2);
    EXPECT_EQ(geladen.GetBezNr(), 5);
    EXPECT_EQ(geladen.GetBezIdx(), 3);
}

TEST(Bezeichnung, XmlAttributeValuesFromOutside)
{
    // Group 300 wraps to 300 - 256 = 44 and -1 to 255. Text that is not wholly a number counts as
    // 0, so "4a" gives 0 and not 4. An index of 16 is still taken, while 17 and 255 become 0.
    struct Case {
        const char* attrs;
        int grp, nr, idx;
    } cases[] = {
        {"bgrp=\"300\" bnr=\"x\" bidx=\"16\"", 44, 0, 16},
        {"bgrp=\"1\" bnr=\"4a\" bidx=\"17\"", 1, 0, 0},
        {"bgrp=\"-1\" bnr=\"\" bidx=\"255\"", 255, 0, 0},
    };
    for (const Case& c : cases) {
        Leser leser(std::string("<o ") + c.attrs + "/>");
        PlainBez bez;
        // Starts from ones, so that an expected 0 can only come from the load and not from a new
        // object.
        bez.SetBez(1, 1, 1);
        bez.LoadBez(leser.reader);
        EXPECT_EQ(bez.GetBezGrp(), c.grp) << c.attrs;
        EXPECT_EQ(bez.GetBezNr(), c.nr) << c.attrs;
        EXPECT_EQ(bez.GetBezIdx(), c.idx) << c.attrs;
    }
}

TEST(Bezeichnung, MissingAttributeFailsTheLoad)
{
    Leser leser("<o bgrp=\"1\" bidx=\"0\"/>");
    PlainBez bez;
    try {
        bez.LoadBez(leser.reader);
        // Reached only if LoadBez returns normally; without it a load that ignores the gap would
        // pass unnoticed.
        FAIL() << "no exception";
    } catch (const d2aIOHandlerXMLException& e) {
        EXPECT_EQ(e.GetMessage(), "No such attribute: bnr");
    }
}

TEST(Bezeichnung, ImageBytesAndCheckAfterRead)
{
    PlainBez bez;
    bez.SetBez(1, 0, 9);
    // The filler shows which bytes get written: the fourth must still be 0xA5 afterwards.
    unsigned char bytes[4] = {0xA5, 0xA5, 0xA5, 0xA5};
    char* pos = reinterpret_cast<char*>(bytes);
    // Takes the position by reference and moves it on by the three bytes written: group, number,
    // index.
    bez.SchreibBezEeprom(pos);
    EXPECT_EQ(pos, reinterpret_cast<char*>(bytes) + 3);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 9);
    EXPECT_EQ(bytes[3], 0xA5);

    struct Case {
        unsigned char grp, nr, idx;
        // Whether the numbers survive the check. Group 9 does not exist, {1,1,0} asks for a second
        // entry of a list with one, and {2,3,5} for a fourth entry of three. A rejected record
        // goes back to zeros, its index included.
        bool kept;
    } cases[] = {{1, 0, 9, true}, {2, 2, 1, true}, {9, 0, 1, false}, {1, 1, 0, false}, {2, 3, 5, false}};
    for (const Case& c : cases) {
        const unsigned char record[3] = {c.grp, c.nr, c.idx};
        const char* lies = reinterpret_cast<const char*>(record);
        PlainBez gelesen;
        gelesen.LiesBezEeprom(lies);
        // Has to follow the read, as it judges the numbers just taken from the bytes.
        // LiesBezEeprom itself is not expected to reject anything.
        gelesen.CheckBezNachLesen();
        EXPECT_EQ(gelesen.GetBezGrp(), c.kept ? c.grp : 0) << int(c.grp) << "/" << int(c.nr);
        EXPECT_EQ(gelesen.GetBezIdx(), c.kept ? c.idx : 0);
    }
}

TEST(Bezeichnung, ListsOnePerGroupUserDefinedLast)
{
    PlainBez bez;
    const auto& listen = bez.GetBezListe();
    ASSERT_EQ(listen.size(), bez.GetBezGruppen().size());
    EXPECT_EQ(listen.back().GetBezShortList().size(), bez.benDef.size());
    // A list built from a plain string array has short texts only.
    EXPECT_TRUE(listen.back().GetBezLongList().empty());
    EXPECT_EQ(listen[0].GetBezLongList()[0], "Umwälzpumpe");
}

TEST(BezList, TableTranslatesShortTextsInContext)
{
    // A key with a context is the context, the byte 4 and the text. Short texts are looked up in
    // context "22", long texts without one; the second and fourth entries are decoys that a lookup
    // done the wrong way round would return.
    pelkotest::TestCatalog catalog({{"22\x04Pumpe", "Pump"},
                                    {"Pumpe", "Pump (no context)"},
                                    {"Umwälzpumpe", "Circulation pump"},
                                    {"22\x04Umwälzpumpe", "wrong"}});
    static const r700BezList::Paar tabelle[] = {{"Pumpe", "Umwälzpumpe"}, {"Ventil", ""}};
    r700BezList list(tabelle, 2, "22");
    EXPECT_EQ(list.GetBezShortList()[0], "Pump");
    // Without a catalog entry the text stays as the table has it.
    EXPECT_EQ(list.GetBezShortList()[1], "Ventil");
    EXPECT_EQ(list.GetBezLongList()[0], "Circulation pump");
    EXPECT_EQ(list.GetBezLongList()[1], "");
}

namespace
{

// A check keeps the catalog's designation texts while it runs; outside one
// every text follows the language loaded at the moment it is asked for.
TEST(BezTexteScope, ACheckKeepsTheTextsItLooksUpAndOutsideOneTheLanguageShowsAtOnce)
{
    // Gathers texts from four different lookups, so that one comparison covers them all. It uses
    // EXPECT_TRUE because a fatal assertion cannot stand in a function that returns a value.
    const auto texte = [] {
        wxString geraet;
        EXPECT_TRUE(r700VexaGeStdBez(1, 1, geraet));
        return std::vector<wxString>{r700FunkStdBez(45, 2, 12), r700FunkStdBez(45, 0, 0), geraet,
                                     r700Bezeichnung::ComposeBez(wxArrayString(), 3, 2)};
    };
    const std::vector<wxString> deutsch{"Werteschalter 12", "------------", "Heizstab", "Fehler 2"};
    EXPECT_EQ(texte(), deutsch);
    {
        const r700BezTexteScope check;
        EXPECT_EQ(texte(), deutsch);
        // A scope opened inside another one: the texts must stay available in the inner one as
        // well.
        const r700BezTexteScope innen;
        EXPECT_EQ(texte(), deutsch) << "kept";
    }
    // Loaded after both scopes have ended. If their German texts outlived them, the next
    // comparison would fail.
    pelkotest::TestCatalog catalog({{"22\x04Werteschalter", "Value switch"},
                                    {"22\x04Heizstab", "Heating rod"},
                                    {"Fehler", "Error"}});
    const std::vector<wxString> englisch{"Value switch 12", "------------", "Heating rod", "Error 2"};
    EXPECT_EQ(texte(), englisch);
    // A new scope has to start with the language of now, not with what an earlier scope kept.
    const r700BezTexteScope check;
    EXPECT_EQ(texte(), englisch);
    EXPECT_EQ(texte(), englisch) << "kept";
}

} // namespace
