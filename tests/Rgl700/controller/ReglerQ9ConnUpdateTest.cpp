// The three entries of the connection check of a current-generation
// controller, run against a scripted check and against the stand-in that
// runs while no check is installed.
#include "FunkTestSupport.h"
#include "Rgl700/controller/ConnUpdateSeam.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

using pelkotest::ModalAnswers;
using rgltest::FunkTestModell;
using rgltest::TestFunk;

namespace
{

// What the scripted check was asked, and what it answers.
struct Skript {
    ConnErgebnis ergebnis;
    wxString text;
    int aufrufe = 0;
    Zoco* element = nullptr;
    bool loeschen = false;
    ReglerQ9* regler = nullptr;

    r700ConnCheck Check()
    {
        return [this](ReglerQ9& r, Zoco* e, wxString& report, int& ramA, int& ramB, bool del) {
            ++aufrufe;
            regler = &r;
            element = e;
            loeschen = del;
            report << text;
            ramA = 11;
            ramB = 22;
            return ergebnis;
        };
    }
};

struct ConnUpdate : ::testing::Test {
    ~ConnUpdate() override { rgl.ClearCommands(); }
    FunkTestModell rgl;
    Skript skript;
};

TEST_F(ConnUpdate, StandInSumsTheBlocksMemoryAndFindsNothing)
{
    r700ConnCheckScope standIn(r700ConnCheckOhnePruefung);
    rgl.Neu(9);
    rgl.Neu(9);
    wxString report = "vorher\n";
    int ramA = -1;
    int ramB = -1;
    const ConnErgebnis e = rgl.ConnUpdateReport(report, ramA, ramB);
    EXPECT_EQ(e.fehler, 0);
    EXPECT_EQ(e.warnungen, 0);
    EXPECT_EQ(ramA, 14);
    EXPECT_EQ(ramB, 34);
    EXPECT_EQ(report, wxString::FromUTF8("vorher\nKeine Verbindungsprüfung verfügbar.\n"));

    // Nothing to confirm without errors: no box.
    ModalAnswers keine;
    EXPECT_TRUE(rgl.ConnUpdateConfirm(nullptr));
    rgl.ConnUpdateQuiet(true);
}

TEST_F(ConnUpdate, ReportAndQuietRunTheInstalledCheckOnTheWholeProgram)
{
    skript.ergebnis = {2, 3};
    skript.text = "Fehler:\n";
    r700ConnCheckScope scope(skript.Check());

    wxString report;
    int ramA = 0;
    int ramB = 0;
    const ConnErgebnis e = rgl.ConnUpdateReport(report, ramA, ramB);
    EXPECT_EQ(e.fehler, 2);
    EXPECT_EQ(e.warnungen, 3);
    EXPECT_EQ(report, "Fehler:\n");
    EXPECT_EQ(ramA, 11);
    EXPECT_EQ(ramB, 22);
    EXPECT_EQ(skript.regler, &rgl);
    EXPECT_EQ(skript.element, nullptr);
    EXPECT_FALSE(skript.loeschen);

    // The quiet entry shows nothing, even with errors, and passes the flag.
    ModalAnswers keine;
    rgl.ConnUpdateQuiet(true);
    EXPECT_EQ(skript.aufrufe, 2);
    EXPECT_TRUE(skript.loeschen);
}

TEST_F(ConnUpdate, ConfirmAsksOnlyWhenTheCheckFoundErrors)
{
    r700ConnCheckScope scope(skript.Check());
    TestFunk* funk = rgl.Neu(9);

    skript.ergebnis = {0, 4};
    ModalAnswers keine;
    EXPECT_TRUE(rgl.ConnUpdateConfirm(funk));
    EXPECT_EQ(skript.element, funk);
    EXPECT_FALSE(skript.loeschen);

    skript.ergebnis = {1, 0};
    skript.text = "Fehler:\n  Eingang 3 offen\n";
    struct Fall {
        int antwort;
        bool weiter;
    };
    for (const Fall& fall : {Fall{wxID_CANCEL, false}, Fall{wxID_OK, true}}) {
        ModalAnswers antworten;
        wxString gezeigt;
        long stil = 0;
        antworten.Then([&](wxDialog* d) {
            auto* box = dynamic_cast<wxMessageDialog*>(d);
            if (box) {
                gezeigt = box->GetMessage();
                stil = box->GetMessageDialogStyle();
            }
            return fall.antwort;
        });
        EXPECT_EQ(rgl.ConnUpdateConfirm(funk), fall.weiter);
        ASSERT_EQ(antworten.Shown(), 1u);
        EXPECT_EQ(antworten.Titles()[0], "Fehler");
        EXPECT_EQ(gezeigt, skript.text);
        EXPECT_EQ(stil & (wxOK | wxCANCEL | wxICON_ERROR), wxOK | wxCANCEL | wxICON_ERROR);
    }
}

TEST_F(ConnUpdate, ScopePutsTheFormerCheckBack)
{
    {
        r700ConnCheckScope scope(skript.Check());
        rgl.ConnUpdateQuiet(false);
    }
    rgl.ConnUpdateQuiet(false);
    EXPECT_EQ(skript.aufrufe, 1);
}

} // namespace
