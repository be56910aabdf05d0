/*
 * Tests the combo boxes, the measured text widths and the matching of typed text with list
 * entries. The box of JitFixture fetches its list from the provider only when it gets the focus or
 * is opened, and until then asks for the single text of its choice. CountingProvider counts both
 * kinds of call, which shows when the list was really fetched. The matching tests work on plain
 * lists of entries and need no window.
 */
#include "common/ZOComboBox.h"
#include "TestSupport.h"
#include "common/ZOTypedChoice.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <initializer_list>
#include <optional>

namespace
{

// Counts how often the box asks for the whole list and for single texts.
class CountingProvider : public ZOAuswahlProvider
{
public:
    explicit CountingProvider(bool changing = false) : m_changing(changing)
    {
        m_texts.push_back("Aus");
        m_texts.push_back("Ein");
        m_texts.push_back("Auto");
    }
    const wxArrayString& GetAuswahl() override
    {
        ++m_listCalls;
        return m_texts;
    }
    wxString GetAuswahlText(int index) override
    {
        ++m_textCalls;
        // A negative index fails the test, but one past the end just gives an empty text, since a
        // remembered choice may lie beyond the list.
        EXPECT_GE(index, 0) << "asked for the text of no choice";
        return index >= 0 && index < int(m_texts.size()) ? m_texts[index] : wxString();
    }
    // True tells the box that a list once fetched may be out of date at the next choice.
    bool GetVeraenderlich() override { return m_changing; }

    wxArrayString m_texts;
    bool m_changing;
    int m_listCalls = 0;
    int m_textCalls = 0;
};

struct JitFixture : ::testing::Test {
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "f");
        // The frame owns the box, so destroying the frame in TearDown removes both. "---" is the
        // text shown while the box is disabled.
        box = new ZOJitComboBox(frame, wxID_ANY, 120, "---");
        // The box needs a shown frame to take the focus, on which the filling of its list depends.
        frame->Show();
    }
    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;
    ZOJitComboBox* box = nullptr;
};

} // namespace

TEST_F(JitFixture, ListIsBuiltOnlyWhenFocused)
{
    // The provider leaves its scope before TearDown destroys the frame, so the box must not ask it
    // while being destroyed.
    CountingProvider provider;
    box->SetProvider(&provider);
    box->SetChoice(1);
    EXPECT_EQ(box->GetValue(), "Ein");
    EXPECT_EQ(box->GetChoice(), 1);
    box->SetChoice(2);
    EXPECT_EQ(box->GetValue(), "Auto");
    // Two choices were shown by now, both from single texts.
    EXPECT_EQ(provider.m_listCalls, 0);
    EXPECT_FALSE(box->IsListFilled());

    box->SetFocus();
    EXPECT_EQ(provider.m_listCalls, 1);
    EXPECT_EQ(box->GetCount(), 3u);
    // The choice remembered before the list existed becomes its selection.
    EXPECT_EQ(box->GetSelection(), 2);
    box->SetSelection(0);
    // Once the list is filled, its selection is the choice, even when it was changed without
    // SetChoice.
    EXPECT_EQ(box->GetChoice(), 0);

    // A filled list is not built again; a choice of -1 selects nothing.
    box->SetFocus();
    box->SetChoice(-1);
    EXPECT_EQ(provider.m_listCalls, 1);
    EXPECT_EQ(box->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(box->GetChoice(), wxNOT_FOUND);
}

TEST_F(JitFixture, OpeningTheListFillsIt)
{
    CountingProvider provider;
    box->SetProvider(&provider);
    box->SetChoice(1);
    box->ShowPopup();
    EXPECT_EQ(provider.m_listCalls, 1);
    EXPECT_EQ(box->GetSelection(), 1);
    box->HidePopup();
}

TEST_F(JitFixture, DisabledBoxKeepsChoiceAndShowsItsText)
{
    CountingProvider provider;
    box->SetProvider(&provider);
    box->SetChoice(0);
    box->SetFocus();
    box->SetSelection(2);

    // Enable returns whether the state changed. Disabling takes the selection, here 2, as the
    // remembered choice before the placeholder text replaces it.
    EXPECT_TRUE(box->Enable(false));
    EXPECT_FALSE(box->IsEnabled());
    EXPECT_EQ(box->GetValue(), "---");
    box->SetSelection(1);           // the list changes behind a disabled box...
    EXPECT_EQ(box->GetChoice(), 2); // ...but the remembered choice counts
    box->SetDisabledText("n/a");
    EXPECT_EQ(box->GetValue(), "n/a");

    // Focusing a disabled box fills nothing and takes no choice.
    box->SetChoice(1);
    // While disabled, a new choice is only remembered and the placeholder stays.
    EXPECT_EQ(box->GetValue(), "n/a");
    // Clear drops the list filled earlier; otherwise the check after SetFocus could not tell
    // whether the focus filled it.
    box->Clear();
    box->SetFocus();
    EXPECT_FALSE(box->IsListFilled());

    EXPECT_FALSE(box->Disable());
    EXPECT_TRUE(box->Enable(true));
    EXPECT_FALSE(box->Enable(true));
    EXPECT_TRUE(box->IsEnabled());
    // The list is empty now, so the text comes from the provider by the choice 1 that was set
    // while disabled.
    EXPECT_EQ(box->GetValue(), "Ein");
    EXPECT_EQ(box->GetChoice(), 1);
}

TEST_F(JitFixture, ChangingProviderEmptiesListOnEveryChoice)
{
    CountingProvider provider(true);
    box->SetProvider(&provider);
    box->SetChoice(0);
    box->SetFocus();
    EXPECT_TRUE(box->IsListFilled());
    box->SetChoice(1);
    // The old list may no longer fit the new choice, so it is dropped and the box goes back to the
    // single text. The next focus fetches the list a second time.
    EXPECT_FALSE(box->IsListFilled());
    EXPECT_EQ(box->GetValue(), "Ein");
    box->SetFocus();
    EXPECT_EQ(provider.m_listCalls, 2);
    EXPECT_EQ(box->GetSelection(), 1);

    // A new provider empties the box.
    CountingProvider other;
    box->SetProvider(&other);
    EXPECT_FALSE(box->IsListFilled());
    // Choice 1 is not shown with the new provider, although that one has a text for it.
    EXPECT_EQ(box->GetValue(), "");
}

TEST_F(JitFixture, NoChoiceAndNoProviderAskNothing)
{
    // Without a provider every operation still works and shows nothing.
    box->SetChoice(1);
    EXPECT_EQ(box->GetValue(), "");
    box->SetFocus();
    // Both directions pass through the display of a choice, with nobody to ask for its text.
    box->Disable();
    box->Enable();
    EXPECT_FALSE(box->IsListFilled());

    // Choice -1 without a list shows nothing and asks for no text.
    CountingProvider provider;
    box->SetProvider(&provider);
    box->SetChoice(-1);
    EXPECT_EQ(box->GetValue(), "");
    // An index of -1 must be caught before the provider is asked.
    EXPECT_EQ(provider.m_textCalls, 0);

    // A remembered choice beyond the provider's list selects nothing.
    box->SetChoice(7);
    box->SetFocus();
    // The list has three entries, so 7 must not be handed on as a selection.
    EXPECT_EQ(box->GetSelection(), wxNOT_FOUND);
}

TEST(ZOComboBox, WidthAndChoices)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "f");
    wxArrayString choices;
    choices.push_back("a");
    choices.push_back("b");
    auto* box = new ZOComboBox(frame, wxID_ANY, 150, choices, wxCB_READONLY);
    EXPECT_EQ(box->GetSize().x, 150);
    EXPECT_EQ(box->GetCount(), 2u);
    // Having entries does not select the first one.
    EXPECT_EQ(box->GetValue(), "");
    EXPECT_TRUE(box->HasFlag(wxCB_READONLY));
    frame->Destroy();
}

TEST(ZOTextWidths, MeasuredFromSamples)
{
    // Every sample checked here ends in "WWA" as a reserve. Indices 1 to 21 stand for letters,
    // with one W more than the index: 1 gives two and 21 gives 22. From 22 to 25 they stand for
    // digits, 20 less than the index, so 25 gives five zeros.
    EXPECT_EQ(ZOTextWidthSamples(1)[0], "WWWWA");
    EXPECT_EQ(ZOTextWidthSamples(21)[0], wxString('W', 22) + "WWA");
    EXPECT_EQ(ZOTextWidthSamples(22)[0], "00WWA");
    EXPECT_EQ(ZOTextWidthSamples(25)[0], "00000WWA");
    EXPECT_EQ(ZOTextWidthSamples(ZOTW_TEMPERATUR)[0], wxString::FromUTF8("000 °CWWA"));
    EXPECT_EQ(ZOTextWidthSamples(ZOTW_WIDERSTAND)[0], wxString::FromUTF8("00,00 kΩWWA"));
    // The decimal comma comes from the locale. The result tells whether the locale was there, so a
    // missing one fails the test instead of skipping the checks unseen.
    const bool ran = pelkotest::WithLocale("de_DE.UTF-8", [] {
        EXPECT_EQ(ZOTextWidthSamples(ZOTW_ZEIT)[1], "0,0 SekWWA");
        EXPECT_EQ(ZOTextWidthSamples(ZOTW_ZEIT)[2], "00,0 StdWWA");
    });
    EXPECT_TRUE(ran);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "f");
    // The widths are measured with this window's font and have to be set up before any is asked
    // for.
    ZOInitTextWidths(frame);
    // Letters and digits are compared in separate loops because the width drops between them: 22
    // stands for two digits only.
    for (int n = 2; n <= 21; ++n)
        EXPECT_GT(ZOTextWidth(n), ZOTextWidth(n - 1)) << n;
    for (int n = 23; n <= 25; ++n)
        EXPECT_GT(ZOTextWidth(n), ZOTextWidth(n - 1)) << n;
    EXPECT_EQ(ZOTextWidth(ZOTW_WERT), ZOTextWidth(ZOTW_TEMPERATUR));
    // A kind with several samples is as wide as the widest of them.
    int widestTime = 0;
    for (const wxString& sample : ZOTextWidthSamples(ZOTW_ZEIT))
        widestTime = std::max(widestTime, frame->GetTextExtent(sample).x);
    EXPECT_EQ(ZOTextWidth(ZOTW_ZEIT), widestTime);
    EXPECT_GT(ZOTextWidth(ZOTW_STRAHLUNG4), ZOTextWidth(ZOTW_STRAHLUNG));
    EXPECT_EQ(ZOTextWidthIndexForLetters(5), 4);
    EXPECT_EQ(ZOTextWidthIndexForDigits(3), 23);
    frame->Destroy();

    pelkotest::ExpectAsserts expect;
    // The count is the first index past the end; it gives 0 and exactly one assertion failure.
    EXPECT_EQ(ZOTextWidth(ZOTW_COUNT), 0);
    EXPECT_EQ(expect.Count(), 1u);
}

namespace
{

struct TypedCase {
    const char* typed;
    // The entry chosen, or null where the text is refused.
    const char* chosen;
};

wxArrayString Entries(std::initializer_list<const char*> texts)
{
    wxArrayString entries;
    for (const char* text : texts)
        entries.push_back(wxString::FromUTF8(text));
    return entries;
}

void ExpectChoices(const wxArrayString& entries, std::initializer_list<TypedCase> cases)
{
    for (const TypedCase& each : cases) {
        const std::optional<int> found = ZOTypedChoice::Match(entries, wxString::FromUTF8(each.typed));
        // Match gives an index or nothing. Both sides are turned into text, so that a failure
        // shows the entry chosen instead of its number.
        const wxString chosen = found ? entries[size_t(*found)] : wxString("(refused)");
        EXPECT_EQ(chosen, each.chosen ? wxString::FromUTF8(each.chosen) : wxString("(refused)"))
            << each.typed;
    }
}

} // namespace

// A differential of the older controller's comparison block, in the German
// program: a typed number chooses its own entry or none, whatever entry
// starts with its first digits.
TEST(ZOTypedChoice, ANumberChoosesItsOwnEntryOrNone)
{
    // Numbers are compared by value. "1" chooses "1,0 K" and not "10 K", and "-0" chooses "0,0 K"
    // although "-0,9 K" starts with it. "-" alone is no number and takes the first entry that
    // starts so. "1 000" and "1e3" are refused as a whole, not read as 1.
    ExpectChoices(Entries({"-0,9 K", "-0,5 K", "0,0 K", "0,5 K", "1,0 K", "2,5 K", "3,0 K", "3,1 K", "9,9 K",
                           "10 K", "11 K", "25 K"}),
                  {{"1 000", nullptr},
                   {"1e3", nullptr},
                   {"99", nullptr},
                   {"-0", "0,0 K"},
                   {"-0,5", "-0,5 K"},
                   {"-", "-0,9 K"},
                   {"2.5", "2,5 K"},
                   {"2,5", "2,5 K"},
                   {"3", "3,0 K"},
                   {"10", "10 K"},
                   {"1", "1,0 K"},
                   {"2,5 K", "2,5 K"},
                   {"x", nullptr}});
    // Either decimal mark is understood whatever the list uses, and "2,50" equals 2.5 despite the
    // extra digit.
    ExpectChoices(Entries({"0.0 K", "2.5 K", "3.0 K"}),
                  {{"2,5", "2.5 K"}, {"2.5", "2.5 K"}, {"2,50", "2.5 K"}});
}

// Designations hold either mark as their own letters: the text as typed
// comes first, the other mark only where nothing starts with it.
TEST(ZOTypedChoice, ADesignationIsFoundAsTyped)
{
    // "HK 1.O" is found as it stands. Nothing starts with "HK 1.5", so the comma is tried and "HK
    // 1,5" found. "Bad, W" and "Bad.W" each reach their own entry, and letter case does not
    // matter.
    ExpectChoices(Entries({"Bad, WC", "Bad.WC", "HK 1,5", "HK 1.OG"}), {{"HK 1.O", "HK 1.OG"},
                                                                        {"hk 1.og", "HK 1.OG"},
                                                                        {"HK 1,5", "HK 1,5"},
                                                                        {"HK 1.5", "HK 1,5"},
                                                                        {"Bad, W", "Bad, WC"},
                                                                        {"Bad.W", "Bad.WC"},
                                                                        {"HK 9", nullptr}});
    // Words and numbers may share a list: "a" is matched as a beginning, while "4" is refused
    // because no entry has that value.
    ExpectChoices(Entries({"Aus", "1 K", "2 K", "3 K"}), {{"a", "Aus"}, {"2", "2 K"}, {"4", nullptr}});
}

TEST(ZOTypedChoice, TheRefusalNamesTheTextAndTheRange)
{
    // The range runs from the first entry to the last, quoted with their units as they stand in
    // the list.
    EXPECT_EQ(ZOTypedChoice::RefusalMessage(Entries({"-0,9 K", "0,0 K", "25 K"}), "1 000"),
              wxString::FromUTF8("„1 000“ ist keine Wahl dieser Liste: wählbar ist -0,9 K bis 25 K."));
    // A designation's index, whose first entry is none.
    EXPECT_EQ(ZOTypedChoice::RefusalMessage(Entries({"", "1", "2", "3", "16"}), "-5"),
              wxString::FromUTF8("„-5“ ist keine Wahl dieser Liste: wählbar ist 1 bis 16."));
    // These entries are names that merely contain digits, so there is no range to tell and the
    // sentence ends early.
    EXPECT_EQ(ZOTypedChoice::RefusalMessage(Entries({"HK 1,5", "Bad.WC"}), "HK 9"),
              wxString::FromUTF8("„HK 9“ ist keine Wahl dieser Liste."));
}
