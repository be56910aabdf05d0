// The function-data and documentation dialog: what the connection check's
// result shows, the pages of each mode, the option grid with its
// sub-options, taking the options over, and both saves with their failures.
#include "Rgl700/controller/DialogErzeug.h"
#include "ModalDrive.h"
#include "Q9TestModell.h"
#include "Rgl700/controller/ConnUpdateSeam.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "codec/DokuTextFile.h"
#include "codec/RGLDatDatei.h"

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <cstring>

using O = r700DokuOptBase;
using pelkotest::ModalAnswers;

namespace
{

// A controller whose function data is an empty image of the RGL700's
// device, or fails when told to.
class ErzeugModell : public rgltest::Q9TestModell
{
public:
    // The counter rises before the outcome is known, so a failed attempt counts too. With m_DatOk
    // false, Init is not reached and the image stays untouched. The 0x87 given here is what the
    // save test reads back through GetDevice.
    bool WriteDatDatei(DatDatei& dat) const override
    {
        ++m_Geschrieben;
        return m_DatOk && dat.Init(0x87, 0, 1);
    }
    bool m_DatOk = true;
    // Mutable because the override that counts is const.
    mutable int m_Geschrieben = 0;
};

// Scripts the connection check's result for one test.
r700ConnCheckScope Pruefung(int fehler, int warnungen, const wxString& report)
{
    // The lambda copies counts and report, so it does not depend on the caller's variables, and it
    // appends to the text it is handed. Tests keep the returned scope in a local declared before
    // the dialog, so it is in place when the dialog asks for the check and outlives the dialog.
    return r700ConnCheckScope([=](ReglerQ9&, Zoco*, wxString& text, int&, int&, bool) {
        text += report;
        return ConnErgebnis{fehler, warnungen};
    });
}

// Plain UTF-8 strings let a single comparison cover number, order and wording of the tabs.
std::vector<std::string> Seiten(const wxNotebook* nb)
{
    std::vector<std::string> titel;
    for (size_t i = 0; i < nb->GetPageCount(); ++i)
        titel.push_back(nb->GetPageText(i).utf8_string());
    return titel;
}

// The two flags reset in TearDown are static and outlive the controller and the dialogs; left set,
// they would carry over into the next test. The controller is a member of the fixture, so it lives
// longer than the dialogs in the test bodies that hold its address.
struct DialogErzeug : ::testing::Test {
    void TearDown() override
    {
        r700EinVar::OhneUnbenutzte = false;
        r700AusVar::OhneUnbenutzte = false;
    }
    ErzeugModell regler;
    pelkotest::TempDir dir;
};

} // namespace

// No controller is set here: title and pages depend on the mode given to the constructor alone.
// Each mode lacks the other's controls, so GetOptionen or GetAnfText gives null and callers have
// to allow for that.
TEST_F(DialogErzeug, EachModeHasItsOwnPage)
{
    auto scope = Pruefung(0, 0, "");
    r700DialogErzeug daten(nullptr, r700DialogErzeug::ModusFunktionsdaten);
    EXPECT_EQ(daten.GetTitle(), "Funktionsdaten erzeugen");
    EXPECT_EQ(Seiten(daten.GetNotebook()),
              (std::vector<std::string>{"Funktionsdaten", "Fehlerprotokoll", "Anforderungen"}));
    EXPECT_EQ(daten.GetOptionen(), nullptr);

    r700DialogErzeug doku(nullptr, r700DialogErzeug::ModusDokumentation);
    EXPECT_EQ(doku.GetTitle(), "Dokumentation erzeugen");
    EXPECT_EQ(Seiten(doku.GetNotebook()),
              (std::vector<std::string>{"Dokumentation", "Fehlerprotokoll", "Anforderungen"}));
    EXPECT_EQ(doku.GetAnfText(), nullptr);
}

TEST_F(DialogErzeug, ErrorsBlockGenerationAndShowTheLogAtItsEnd)
{
    // A report of 200 lines puts the end of the text far from its start, so the insertion point
    // checked below cannot match by chance.
    wxString report;
    for (int i = 0; i < 200; ++i)
        report += wxString::Format("Fehler: Zeile %d\n", i);
    auto scope = Pruefung(1, 3, report);
    r700DialogErzeug dlg(nullptr, r700DialogErzeug::ModusFunktionsdaten);
    // SetRegler runs the check and fills the pages; the results are read directly after it,
    // without showing the dialog.
    dlg.SetRegler(&regler, dir.Path("anlage.pdw"));

    // One error is enough to block, whatever the number of warnings. Page 1, the log, is then both
    // selected and the only one left enabled.
    EXPECT_FALSE(dlg.IsErzeugenErlaubt());
    EXPECT_EQ(dlg.GetNotebook()->GetSelection(), 1);
    EXPECT_FALSE(dlg.GetNotebook()->GetPage(0)->IsEnabled());
    EXPECT_TRUE(dlg.GetNotebook()->GetPage(1)->IsEnabled());
    EXPECT_FALSE(dlg.GetNotebook()->GetPage(2)->IsEnabled());
    EXPECT_FALSE(dlg.GetOKButton()->IsEnabled());
    EXPECT_EQ(dlg.GetAnfText()->GetValue(), "Bitte erst Fehler beseitigen!");
    EXPECT_EQ(dlg.GetAnfLangText()->GetValue(), "Bitte erst Fehler beseitigen!");
    EXPECT_EQ(dlg.GetFehlerText()->GetValue(), report);
    // The generation info keeps what the last check without errors found.
    EXPECT_FALSE(regler.m_ErzInfo.IsOk());

    // wxWidgets initialises a dialog when it is shown. Calling it by hand lets the test see the
    // log moved to its end without a modal loop.
    dlg.InitDialog();
    EXPECT_EQ(dlg.GetFehlerText()->GetInsertionPoint(), dlg.GetFehlerText()->GetLastPosition());

    // Only cancel is left; nothing is written.
    ModalAnswers answers;
    // The answer has to be queued before ShowModal, which does not return until the dialog is
    // ended.
    answers.Then(wxID_CANCEL);
    EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(regler.m_Geschrieben, 0);
}

TEST_F(DialogErzeug, WarningsOpenTheLogWithGenerationAllowed)
{
    // Warnings alone select the log page just as errors do, but the pages and the OK button stay
    // usable. IsErzeugenErlaubt therefore goes by the errors, while the page opened goes by both
    // counts.
    auto scope = Pruefung(0, 2, "Warnung: zwei\n");
    r700DialogErzeug dlg(nullptr, r700DialogErzeug::ModusFunktionsdaten);
    dlg.SetRegler(&regler, dir.Path("anlage.pdw"));

    EXPECT_TRUE(dlg.IsErzeugenErlaubt());
    EXPECT_EQ(dlg.GetNotebook()->GetSelection(), 1);
    EXPECT_TRUE(dlg.GetOKButton()->IsEnabled());
    EXPECT_TRUE(dlg.GetNotebook()->GetPage(0)->IsEnabled());
    // For the test model the requirements close with a line of 30 dashes. The short and the long
    // text are the same here, and the generation info holds them as one block whose Join gives
    // this very string.
    const wxString zeilen =
        "Betriebssystem: ab V1.77\nSeriennummer: jedes Gerät\n" + wxString('-', 30) + "\n";
    EXPECT_EQ(dlg.GetAnfText()->GetValue(), zeilen);
    EXPECT_EQ(dlg.GetAnfLangText()->GetValue(), zeilen);

    EXPECT_TRUE(regler.m_ErzInfo.IsOk());
    EXPECT_EQ(regler.m_ErzInfo.GetReport(), "Warnung: zwei\n");
    ASSERT_EQ(regler.m_ErzInfo.GetAnfKurz().size(), 1u);
    EXPECT_EQ(regler.m_ErzInfo.GetAnfKurz()[0].Join(), zeilen);

    // Both proposals come from the project path: folder and base name stay, and "pdw" gives way to
    // "dat" or "txt".
    EXPECT_EQ(dlg.GetDatName().GetFullPath(), dir.Path("anlage.dat"));
    EXPECT_EQ(dlg.GetDokuName().GetFullPath(), dir.Path("anlage.txt"));
}

TEST_F(DialogErzeug, CleanCheckOpensTheModesPage)
{
    // The report has text although both counts are 0, which shows that the page follows the counts
    // and not whether the log is empty.
    auto scope = Pruefung(0, 0, "Ergebnis: ok\n");
    r700DialogErzeug dlg(nullptr, r700DialogErzeug::ModusDokumentation);
    dlg.SetRegler(&regler, dir.Path("anlage.pdw"));
    EXPECT_EQ(dlg.GetNotebook()->GetSelection(), 0);
    EXPECT_TRUE(dlg.GetOKButton()->IsEnabled());
}

TEST_F(DialogErzeug, SubOptionsFollowTheirMainRow)
{
    auto scope = Pruefung(0, 0, "");
    // The option has to be set before SetRegler, since the grid takes its values from the
    // controller there. It makes the sub-row start checked, so that the check further down can
    // tell a kept value from a cleared one.
    regler.m_DokuOpt.SetChecked(O::OhneUnbEingaenge, true);
    r700DialogErzeug dlg(nullptr, r700DialogErzeug::ModusDokumentation);
    dlg.SetRegler(&regler, dir.Path("anlage.pdw"));
    wxPropertyGrid* grid = dlg.GetOptionen();

    wxPGProperty* kategorie = grid->GetRoot()->Item(0);
    EXPECT_EQ(kategorie->GetLabel(), "Auszugebende Parameter");
    // Nine main rows of the RGL700, each of the last eight with its sub-row.
    ASSERT_EQ(kategorie->GetChildCount(), 9u);
    wxPGProperty* eingaenge = kategorie->Item(1);
    EXPECT_EQ(eingaenge->GetLabel(), "Eingänge");
    ASSERT_EQ(eingaenge->GetChildCount(), 1u);
    wxPGProperty* ohne = eingaenge->Item(0);
    EXPECT_EQ(ohne->GetLabel(), "Ohne unbenutzte Eingänge");
    EXPECT_TRUE(ohne->IsEnabled());

    // ChangePropertyValue acts like an entry by the user and raises the grid's change event, which
    // SetPropertyValue does not. The sub-row's enabling hangs on that event.
    grid->ChangePropertyValue(eingaenge, false);
    EXPECT_FALSE(ohne->IsEnabled());
    // The main row only greys its sub-row. The sub-row's choice survives, so checking the main row
    // again brings back the earlier state.
    EXPECT_TRUE(ohne->GetValue().GetBool()) << "the sub-row keeps its own value";
    EXPECT_TRUE(kategorie->Item(2)->Item(0)->IsEnabled()) << "other rows stay";
    grid->ChangePropertyValue(eingaenge, true);
    EXPECT_TRUE(ohne->IsEnabled());
}

TEST_F(DialogErzeug, OptionsReachTheDeviceOnlyThroughTheTransfer)
{
    auto scope = Pruefung(0, 0, "");
    r700DialogErzeug dlg(nullptr, r700DialogErzeug::ModusDokumentation);
    dlg.SetRegler(&regler, dir.Path("anlage.pdw"));
    wxPGProperty* kategorie = dlg.GetOptionen()->GetRoot()->Item(0);
    // The device rows: the eighth main row and its sub-row.
    wxPGProperty* vexa = kategorie->Item(7);
    ASSERT_EQ(vexa->GetLabel(), "VEXA-Geräte");
    // These three changes reach the grid alone. The controller's options still read true
    // afterwards, and TransferDokuOpt is the step that copies them over.
    dlg.GetOptionen()->ChangePropertyValue(vexa, false);
    dlg.GetOptionen()->ChangePropertyValue(vexa->Item(0), false);
    dlg.GetOptionen()->ChangePropertyValue(kategorie->Item(0), false);

    // Cancel: the device's options stay.
    EXPECT_TRUE(regler.m_DokuOpt.GetRow(O::VexaGeraete).checked);

    dlg.TransferDokuOpt(&regler);
    EXPECT_FALSE(regler.m_DokuOpt.GetRow(O::VexaGeraete).checked);
    EXPECT_FALSE(regler.m_DokuOpt.GetRow(O::OhneUnbVexaVars).checked);
    EXPECT_FALSE(regler.m_DokuOpt.GetRow(O::Anforderungen).checked);
    // A row left alone in the grid keeps its state through the transfer.
    EXPECT_TRUE(regler.m_DokuOpt.GetRow(O::Eingaenge).checked);
}

// The function-data dialog shows no options: its OK takes none over and
// keeps the device's as they are.
TEST_F(DialogErzeug, TheFunctionDataModeTransfersNoOptions)
{
    auto scope = Pruefung(0, 0, "");
    // One option is unchecked and the others stay as they were. A transfer that reset the options
    // to checked would show in the first, one that cleared them in the "VEXA-Geräte" row.
    regler.m_DokuOpt.SetAngebotenChecked(0, false);
    r700DialogErzeug dlg(nullptr, r700DialogErzeug::ModusFunktionsdaten);
    dlg.SetRegler(&regler, dir.Path("anlage.pdw"));
    ASSERT_EQ(dlg.GetOptionen(), nullptr);
    // There is no grid in this mode, so the call has to do without one and leave the controller
    // unchanged.
    dlg.TransferDokuOpt(&regler);
    EXPECT_FALSE(regler.m_DokuOpt.GetAngeboten(0).checked);
    EXPECT_TRUE(regler.m_DokuOpt.GetRow(O::VexaGeraete).checked);
}

TEST_F(DialogErzeug, FunctionDataWrittenToTheChosenPath)
{
    auto scope = Pruefung(0, 0, "");
    r700DialogErzeug dlg(nullptr, r700DialogErzeug::ModusFunktionsdaten);
    dlg.SetRegler(&regler, dir.Path("anlage.pdw"));
    const wxString path = dir.Path("anlage.dat");
    EXPECT_TRUE(dlg.SchreibFunktionsdaten(path));
    EXPECT_EQ(regler.m_Geschrieben, 1);
    // Reading the file into a fresh DatDatei proves that the data reached the disk, not merely
    // that the save returned true.
    DatDatei geladen;
    EXPECT_TRUE(geladen.Load(path));
    EXPECT_EQ(geladen.GetDevice(), 0x87);

    // Cancelled file dialog: nothing written.
    ModalAnswers answers;
    answers.Then(wxID_CANCEL);
    // SaveFunktionsdaten asks for the path first, and that is the one dialog shown. Cancelling
    // gives false, and the counter stays at the 1 left by the direct save above.
    EXPECT_FALSE(dlg.SaveFunktionsdaten());
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(regler.m_Geschrieben, 1);
}

TEST_F(DialogErzeug, FailedFunctionDataSavesShowPathHintAndMessage)
{
    auto scope = Pruefung(0, 0, "");
    r700DialogErzeug dlg(nullptr, r700DialogErzeug::ModusFunktionsdaten);
    dlg.SetRegler(&regler, dir.Path("anlage.pdw"));
    const std::string hinweis = "Versuchen Sie es erneut unter anderem Namen oder an einem anderen Ort.\n";

    // The first failure comes from the controller, before there is anything to write. The message
    // then ends with a fixed sentence, and no file may be left at the path.
    regler.m_DatOk = false;
    const wxString path = dir.Path("anlage.dat");
    std::string text = pelkotest::MessageOf([&] { EXPECT_FALSE(dlg.SchreibFunktionsdaten(path)); }, "Fehler");
    EXPECT_EQ(text, "Die Datei \"" + path.utf8_string() + "\" konnte nicht gespeichert werden.\n" + hinweis +
                        "Interner Fehler beim Verarbeiten der Daten.");
    EXPECT_FALSE(wxFileExists(path));

    // A folder that cannot take the file: the writer's own message follows.
    regler.m_DatOk = true;
    // The second failure comes from the disk: the image is valid, but the folder "fehlt" does not
    // exist.
    const wxString ziel = dir.Path("fehlt/anlage.dat");
    pelkotest::LogCapture log;
    text = pelkotest::MessageOf([&] { EXPECT_FALSE(dlg.SchreibFunktionsdaten(ziel)); }, "Fehler");
    const std::string kopf =
        "Die Datei \"" + ziel.utf8_string() + "\" konnte nicht gespeichert werden.\n" + hinweis;
    // With a start position of 0, rfind can match at the very beginning only, so this is a prefix
    // test. The writer's wording after the prefix is left open; the size check just demands that
    // there is some.
    EXPECT_EQ(text.rfind(kopf, 0), 0u) << text;
    EXPECT_GT(text.size(), kopf.size()) << "the writer's own message follows";
    EXPECT_FALSE(wxFileExists(ziel));
}

TEST_F(DialogErzeug, DocumentationWrittenWithTheGridsChoices)
{
    auto scope = Pruefung(0, 0, "");
    r700DialogErzeug dlg(nullptr, r700DialogErzeug::ModusDokumentation);
    dlg.SetRegler(&regler, dir.Path("anlage.pdw"));
    // Everything but the requirements off.
    wxPGProperty* kategorie = dlg.GetOptionen()->GetRoot()->Item(0);
    // The loop starts at 1 to spare the requirements in row 0. Unchecking the main rows is enough
    // to drop their sections, so the sub-rows are not touched.
    for (unsigned int i = 1; i < kategorie->GetChildCount(); ++i)
        dlg.GetOptionen()->ChangePropertyValue(kategorie->Item(i), false);

    const wxString path = dir.Path("anlage.csv");
    // No TransferDokuOpt comes first: the document follows what the grid shows at this moment, not
    // what was last taken over into the controller.
    EXPECT_TRUE(dlg.SchreibDoku(path, DokuTextFile::FormatCsv));
    const std::string text = pelkotest::TempDir::Read(path.utf8_string());
    EXPECT_NE(text.find("MINDESTANFORDERUNGEN"), std::string::npos);
    EXPECT_NE(text.find("V1.77"), std::string::npos);
    EXPECT_EQ(text.find("EING"), std::string::npos);

    // The missing folder makes the system report ENOENT, and its text from strerror forms the last
    // line of the message. Unlike the function-data case, the whole message can therefore be
    // compared.
    const wxString fehlt = dir.Path("fehlt/anlage.txt");
    pelkotest::LogCapture log;
    const std::string meldung = pelkotest::MessageOf(
        [&] { EXPECT_FALSE(dlg.SchreibDoku(fehlt, DokuTextFile::FormatText)); }, "Fehler");
    EXPECT_EQ(meldung, "Die Datei \"" + fehlt.utf8_string() +
                           "\" konnte nicht gespeichert werden.\n"
                           "Versuchen Sie es erneut unter anderem Namen oder an einem anderen Ort.\n" +
                           std::strerror(ENOENT));

    ModalAnswers answers;
    answers.Then(wxID_CANCEL);
    EXPECT_FALSE(dlg.SaveAsDoku());
    EXPECT_EQ(answers.Shown(), 1u);
}

// The dialog's own writing of the documentation, open to the test.
struct DokuSchreiber : r700DialogErzeug {
    // No controller is needed, because the test hands SchreibDokuDatei a document it has built
    // itself.
    DokuSchreiber() : r700DialogErzeug(nullptr, r700DialogErzeug::ModusDokumentation) {}
    using ZoDialogErzeug::SchreibDokuDatei;
};

// Characters the locale's encoding lacks are told once after the save, with
// the file and each stand-in; a file that holds every character tells
// nothing.
TEST_F(DialogErzeug, CharactersTheEncodingLacksAreToldOnceWithTheirStandIns)
{
    // The value is copied into a string at once, because a later setenv may invalidate the pointer
    // that getenv returned.
    const char* const lang = std::getenv("LANG");
    const std::string before = lang ? lang : "";
    ::setenv("LANG", "de_DE.ISO-8859-1", 1);
    // The dialog and both documents are created after LANG has changed, so the switch is in force
    // for the whole of the writing.
    DokuSchreiber dlg;
    const wxString path = dir.Path("anlage.txt");
    // The format is fixed when a DokuTextFile is constructed, so each save gets a new document
    // with the same content.
    const auto fill = [&](int32_t format) {
        auto doku = std::make_unique<DokuTextFile>(path, format);
        // The character replaced by "Ohm" occurs twice in the value and the one replaced by "EUR"
        // once. The message must still name each of them a single time, in the order in which they
        // first appear.
        doku->AddValue(0, wxString::FromUTF8("F\xC3\xBChler"),
                       wxString::FromUTF8("5 k\xCE\xA9 3 \xE2\x82\xAC 2 k\xCE\xA9"));
        return doku;
    };
    std::string meldung;
    {
        auto doku = fill(DokuTextFile::FormatText);
        // Replaced characters do not make the save fail: the result is true, and the message
        // carries the caption "Hinweis" instead of "Fehler".
        meldung =
            pelkotest::MessageOf([&] { EXPECT_TRUE(dlg.SchreibDokuDatei(true, path, *doku)); }, "Hinweis");
    }
    EXPECT_NE(meldung.find(path.utf8_string()), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("\"\xCE\xA9\" durch \"Ohm\"\n\"\xE2\x82\xAC\" durch \"EUR\"\n"), std::string::npos)
        << meldung;
    // No answer is queued, as the Unicode format must not open a message at all. The object is
    // here to count what is shown.
    ModalAnswers none;
    auto unicode = fill(DokuTextFile::FormatTextUnicode);
    EXPECT_TRUE(dlg.SchreibDokuDatei(true, path, *unicode));
    EXPECT_EQ(none.Shown(), 0u) << "told about a file that holds every character";
    ::setenv("LANG", before.c_str(), 1);
}

TEST_F(DialogErzeug, CommandTakesTheOptionsOverOnlyAfterOk)
{
    auto scope = Pruefung(0, 0, "");
    const wxString projekt = dir.Path("anlage.pdw");
    // Unchecks the inputs in the shown dialog, then ends it with id.
    const auto ohneEingaenge = [](int id) {
        // The id is captured by value, because the inner function runs after the outer one has
        // returned.
        return [id](wxDialog* d) {
            auto* dlg = dynamic_cast<r700DialogErzeug*>(d);
            // ASSERT_NE would not compile here, since it returns without a value from a function
            // that returns an int. The check is therefore followed by an if, and the id is
            // returned in either case so that the dialog still ends.
            EXPECT_NE(dlg, nullptr);
            if (dlg)
                dlg->GetOptionen()->ChangePropertyValue(dlg->GetOptionen()->GetRoot()->Item(0)->Item(1),
                                                        false);
            return id;
        };
    };
    {
        ModalAnswers answers;
        // Each block has its own ModalAnswers, so the number of dialogs shown starts at 0 again.
        answers.Then(ohneEingaenge(wxID_CANCEL));
        EXPECT_FALSE(
            r700DialogErzeug::Erzeuge(nullptr, r700DialogErzeug::ModusDokumentation, &regler, projekt));
        EXPECT_EQ(answers.Shown(), 1u);
    }
    EXPECT_TRUE(regler.m_DokuOpt.GetRow(O::Eingaenge).checked);
    {
        // OK, then the file dialog is cancelled: the choice is kept all the same.
        ModalAnswers answers;
        // Two dialogs are answered in turn, the options first and then the file dialog. Erzeuge
        // returns false in both blocks, yet here the options have changed: they are taken over
        // after OK and before the path is asked for. False therefore means that nothing was saved,
        // not that the controller is as before.
        answers.Then(ohneEingaenge(wxID_OK)).Then(wxID_CANCEL);
        EXPECT_FALSE(
            r700DialogErzeug::Erzeuge(nullptr, r700DialogErzeug::ModusDokumentation, &regler, projekt));
        EXPECT_EQ(answers.Shown(), 2u);
    }
    EXPECT_FALSE(regler.m_DokuOpt.GetRow(O::Eingaenge).checked);
}

TEST_F(DialogErzeug, Rgl700GeneratesItsFileAndDocumentsVariantA)
{
    // The temporary RGL700 serves merely to create the real object, which the smart pointer then
    // holds. No check result is scripted in this test, so the dialog works with the real
    // connection check on a new controller.
    const d2aSmrtPtr<RGL700> rgl(static_cast<RGL700*>(RGL700().CreateNewObject()));
    const wxString datei = dir.Path("rgl.dat");
    {
        r700DialogErzeug dlg(nullptr, r700DialogErzeug::ModusFunktionsdaten);
        dlg.SetRegler(rgl.Get(), dir.Path("rgl.pdw"));
        ASSERT_TRUE(dlg.IsErzeugenErlaubt());
        // Here the text ends after two lines, without the line of dashes that follows them for the
        // test model.
        EXPECT_EQ(dlg.GetAnfText()->GetValue(), "Betriebssystem: ab V1.77\nSeriennummer: jedes Gerät\n");
        EXPECT_TRUE(dlg.SchreibFunktionsdaten(datei));
    }
    DatDatei dat;
    ASSERT_TRUE(dat.Load(datei));
    // A second new controller reads the file, so what it interprets cannot be left over from the
    // one that wrote it. The result 0 stands for success; otherwise the collected errors are
    // printed.
    const d2aSmrtPtr<RGL700> geladen(static_cast<RGL700*>(RGL700().CreateNewObject()));
    wxString fehler, warnungen;
    EXPECT_EQ(geladen->InterpretDatDatei(dat, fehler, warnungen, rgl.Get()), 0) << fehler;

    // The mode is fixed in the constructor, so the documentation needs a dialog of its own. It
    // uses the same controller, while the first dialog has already gone with its block.
    r700DialogErzeug dlg(nullptr, r700DialogErzeug::ModusDokumentation);
    dlg.SetRegler(rgl.Get(), dir.Path("rgl.pdw"));
    const wxString doku = dir.Path("rgl.txt");
    EXPECT_TRUE(dlg.SchreibDoku(doku, DokuTextFile::FormatText));
    const std::string text = pelkotest::TempDir::Read(doku.utf8_string());
    EXPECT_NE(text.find("RGL700-A:"), std::string::npos);
    EXPECT_NE(text.find("ab V1.77"), std::string::npos);
    EXPECT_NE(text.find("FUNKTIONEN:"), std::string::npos);
    // Variant A gets no M-Bus section. The headings found above show that the text was written, so
    // this absence is not that of an empty file.
    EXPECT_EQ(text.find("M-BUS:"), std::string::npos);
}
