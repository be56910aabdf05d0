// The global user-defined designations dialog: the percentage per language
// and the count, the switch and what it enables, the notice of designations
// not yet in the memory and their take-over, and the imports through the
// option dialog.
#include "FunkTestSupport.h"
#include "Rgl700/designations/DataGlobalBenDefBezDlg.h"
#include "Rgl700/designations/UebersSpeicherDlg.h"
#include "SpeicherTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

using pelkotest::ModalAnswers;
using pelkotest::U;

namespace
{

// Gives each test its own settings folder with a memory file, and a model that plays the drawing.
// Tests write the file first and then open the dialog, which reads it when constructed.
struct GlobalBenDefBezDlg : ::testing::Test {
    // A memory of n German texts, the first t of them also in English.
    void Speicher(int n, int t)
    {
        std::vector<wxString> lines = {"de\ten"};
        // Line i is "T" and its number, with "x" as the English text while i < t. With n = 0 the
        // file is just its header.
        for (int i = 0; i < n; ++i)
            lines.push_back(wxString::Format("T%d\t%s", i, i < t ? "x" : ""));
        settings.Speicher(lines);
    }
    wxString Prozent(r700GlobalBenDefBezDlg& dlg, const wxString& sprache)
    {
        // Looks a language up in the rows shown. The fallback "(none)" differs from "-", so a
        // language without a row can be told from a row without a percentage.
        for (const auto& [name, prozent] : dlg.GetZeilen())
            if (name == sprache)
                return prozent;
        return "(none)";
    }

    rgltest::PortableSettings settings;
    d2aSmrtPtr<rgltest::DlgTestModell> regler{new rgltest::DlgTestModell};
};

TEST_F(GlobalBenDefBezDlg, PercentagesAndTheCount)
{
    struct Case {
        int n, t;
        const char* englisch;
        const char* anzahl;
    };
    // Shares are cut to whole percents: 1 of 3 gives 33. 29 of 100 must give 29, although 0.29 *
    // 100 in floating point lies just below it and would be cut to 28. A share above zero shows at
    // least 1%, as with 1 of 300, and an empty memory shows "-" because there is nothing to divide
    // by. The count has its own singular.
    const Case cases[] = {
        {3, 1, "33%", "( 3 Bezeichnungen )"},    {100, 29, "29%", "( 100 Bezeichnungen )"},
        {300, 1, "1%", "( 300 Bezeichnungen )"}, {300, 0, "0%", "( 300 Bezeichnungen )"},
        {1, 1, "100%", "( 1 Bezeichnung )"},     {0, 0, "-", "( 0 Bezeichnungen )"},
    };
    for (const Case& c : cases) {
        Speicher(c.n, c.t);
        // Lives for one pass of the loop, so the file is free again before the next pass writes a
        // new one.
        r700GlobalBenDefBezDlg dlg(nullptr);
        ASSERT_TRUE(dlg.IsLoaded());
        dlg.Init(nullptr);
        EXPECT_EQ(Prozent(dlg, "Englisch"), c.englisch) << c.n << "/" << c.t;
        EXPECT_EQ(dlg.GetAnzahl()->GetLabel(), c.anzahl);
        // The memory file gained the other languages: eleven rows, never
        // German, the comment or the length.
        EXPECT_EQ(dlg.GetZeilen().size(), 11u);
        EXPECT_EQ(Prozent(dlg, "Deutsch"), "(none)");
        EXPECT_EQ(dlg.GetQuellSprache()->GetLabel(), "Deutsch");
    }
    // The highest percentage first.
    settings.Speicher({"de\ten\tfr", "A\ta\t", "B\tb\tb", "C\t\t"});
    {
        // One dialog at a time: each holds the memory file while it lives.
        r700GlobalBenDefBezDlg dlg(nullptr);
        dlg.Init(nullptr);
        // Two of three texts are 66.67%, cut to 66 and not rounded up to 67.
        EXPECT_EQ(dlg.GetZeilen()[0], std::make_pair(U("Englisch"), wxString("66%")));
        EXPECT_EQ(dlg.GetZeilen()[1], std::make_pair(U("Französisch"), wxString("33%")));
    }

    // In Portuguese the placeholder stays and all twelve are rows.
    ConfigPelko::Get()->SetLanguageIso639("pt");
    // Portuguese is not among the twelve designation languages, so no column can serve as the
    // source. German, left out above as the source, becomes an ordinary row, and its percentage is
    // "-" even though the file holds German texts.
    r700GlobalBenDefBezDlg pt(nullptr);
    pt.Init(nullptr);
    EXPECT_EQ(pt.GetQuellSprache()->GetLabel(), "Sprache");
    EXPECT_EQ(pt.GetZeilen().size(), 12u);
    EXPECT_EQ(Prozent(pt, "Deutsch"), "-");
}

TEST_F(GlobalBenDefBezDlg, TheSwitchTheNoticeAndTheTakeOver)
{
    settings.Speicher({"de\ten", "Kessel\tboiler"});
    regler->m_Geraet.SetSpracheBDB("de");
    // "Kessel" is already in the memory, "Pumpe" is not and occurs twice in the drawing.
    regler->m_BDB.SetText(1, "Kessel");
    regler->m_BDB.SetText(2, "Pumpe");
    regler->m_BDB.SetText(3, "Pumpe");
    {
        r700GlobalBenDefBezDlg dlg(nullptr);
        dlg.Init(regler.Get());
        EXPECT_FALSE(dlg.GetMehrsprachig()->GetValue());
        EXPECT_FALSE(dlg.GetListe()->IsEnabled());
        EXPECT_FALSE(dlg.GetHinweis()->IsShown());
        EXPECT_EQ(Prozent(dlg, "Englisch"), "100%");

        dlg.GetMehrsprachig()->SetValue(true);
        // Setting a check box from code sends no event in wxWidgets, so the click is built by hand
        // and given to the handler.
        wxCommandEvent click(wxEVT_CHECKBOX, r700GlobalBenDefBezDlg::ID_MEHRSPRACHIG);
        click.SetEventObject(dlg.GetMehrsprachig());
        dlg.GetMehrsprachig()->GetEventHandler()->ProcessEvent(click);
        EXPECT_TRUE(ConfigPelko::Get()->m_translateBDB);
        EXPECT_TRUE(dlg.GetListe()->IsEnabled());
        EXPECT_TRUE(dlg.GetHinweis()->IsShown());
        // Counts places in the drawing and not different texts: both "Pumpe" are counted.
        EXPECT_TRUE(
            dlg.GetHinweisText()->GetLabel().StartsWith("2 benutzerdefinierte Bezeichnungen der Zeichnung"));

        wxCommandEvent uebernehmen(wxEVT_BUTTON, r700GlobalBenDefBezDlg::ID_UEBERNEHMEN);
        uebernehmen.SetEventObject(dlg.GetUebernehmen());
        dlg.GetUebernehmen()->GetEventHandler()->ProcessEvent(uebernehmen);
        EXPECT_FALSE(dlg.GetHinweis()->IsShown());
        // "Kessel" plus a single "Pumpe", as the second one matches the entry the first one made.
        // The new entry stands in front and has no English text, which brings the percentage from
        // 1 of 1 down to 1 of 2.
        ASSERT_EQ(dlg.GetSpeicher().GetCount(), 2);
        EXPECT_EQ(dlg.GetSpeicher().GetText(0, "de"), "Pumpe");
        EXPECT_EQ(Prozent(dlg, "Englisch"), "50%");
    }

    // A drawing without a language: the notice without the button.
    regler->m_Geraet.SetSpracheBDB("none");
    r700GlobalBenDefBezDlg ohne(nullptr);
    ohne.Init(regler.Get());
    EXPECT_TRUE(ohne.GetHinweis()->IsShown());
    // Without a known language the texts could not be put into any column, so only the explanation
    // is left.
    EXPECT_FALSE(ohne.GetUebernehmen()->IsShown());
    EXPECT_TRUE(ohne.GetHinweisText()->GetLabel().StartsWith(U("Die Sprache der benutzerdefinierten")));
}

TEST_F(GlobalBenDefBezDlg, ImportsThroughTheOptionDialog)
{
    settings.Speicher({"de\ten", "Kessel\tboiler", "Pumpe\t"});
    ConfigPelko::Get()->m_translateBDB = true;
    const std::string uebersetzer = settings.Path("fuer.csv");
    // Three kinds of file follow: a translator file with its fixed header, a memory file, and one
    // that is neither.
    pelkotest::TempDir::Put(uebersetzer,
                            rgltest::Utf16Datei({U("de\tKommentar\tmax. Länge\ten"), "Pumpe\tHK\t24\tpump"}));
    const std::string speicher = settings.Path("speicher.csv");
    pelkotest::TempDir::Put(speicher, rgltest::Utf16Datei({"de\ten", "Ventil\tvalve"}));
    const std::string fremd = settings.Path("fremd.csv");
    pelkotest::TempDir::Put(fremd, "irgendwas\n");

    r700GlobalBenDefBezDlg dlg(nullptr);
    dlg.Init(nullptr);
    {
        ModalAnswers answers;
        answers.Then([](wxDialog* shown) {
            // A cast to a reference throws if another dialog appears, so a wrong order of dialogs
            // cannot pass unnoticed.
            auto& imp = dynamic_cast<UebersSpeicherImpDlg&>(*shown);
            EXPECT_FALSE(imp.GetErsetzen()->IsShown());
            EXPECT_TRUE(imp.GetUebersetzungen()->GetValue());
            return int(wxID_OK);
        });
        dlg.Importiere(uebersetzer);
    }
    // Filled in by the import; "Pumpe" had no English text before, so now both entries count.
    EXPECT_EQ(dlg.GetSpeicher().GetText(1, "en"), "pump");
    EXPECT_EQ(Prozent(dlg, "Englisch"), "100%");

    std::vector<wxString> meldungen;
    auto notiere = [&meldungen](int antwort) {
        // The answer is kept by value, since the inner function runs long after notiere has
        // returned. The list is taken by reference and has to outlive the answers.
        return [&meldungen, antwort](wxDialog* box) {
            if (auto* m = dynamic_cast<wxMessageDialogBase*>(box))
                meldungen.push_back(m->GetMessage());
            return antwort;
        };
    };
    auto ersetzen = [](wxDialog* shown) {
        auto& imp = dynamic_cast<UebersSpeicherImpDlg&>(*shown);
        EXPECT_FALSE(imp.GetUebersetzungen()->IsShown());
        imp.GetErsetzen()->SetValue(true);
        return int(wxID_OK);
    };
    {
        ModalAnswers answers;
        // Answers are used up in the order given and so must follow the dialogs: one message for
        // the unsupported file, then the options and the question for each of the two imports of
        // the memory file.
        answers.Then(notiere(wxID_OK))
            .Then(ersetzen)
            .Then(notiere(wxID_NO))
            .Then(ersetzen)
            .Then(notiere(wxID_YES));
        dlg.Importiere(fremd);
        dlg.Importiere(speicher); // answered No
        // Answering No leaves both old entries, although replacing was chosen in the options.
        EXPECT_EQ(dlg.GetSpeicher().GetCount(), 2);
        dlg.Importiere(speicher); // answered Yes
    }
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_EQ(meldungen[0], U("Import nicht möglich!\nDas Dateiformat wird nicht unterstützt."));
    ASSERT_EQ(dlg.GetSpeicher().GetCount(), 1);
    EXPECT_EQ(dlg.GetSpeicher().GetText(0, "de"), "Ventil");
    // The replaced file must still be held, or another program could open it while the dialog is
    // up.
    EXPECT_TRUE(dlg.GetSpeicher().HoldsFile());
}

} // namespace
