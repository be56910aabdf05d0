// The RGL500's function-data and documentation dialog: what the connection
// check's result shows, the device types' requirement lists, the check
// boxes with their refinements (read back also where their page is not
// shown), storing the options on OK, and both saves with their failures.
#include "Rgl500/DialogErzeug.h"
#include "ModalDrive.h"
#include "R500FunkSupport.h"
#include "Rgl500/FunkLogik.h"
#include "Rgl500/FunkVergleich.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "codec/DokuTextFile.h"
#include "codec/RGLDatDatei.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <cerrno>
#include <cstring>

using pelkotest::ModalAnswers;

namespace
{

// An RGL500 whose connection check gives what the test scripts.
class R500ErzeugRgl : public RGL500
{
public:
    R500ErzeugRgl() : RGL500(0, 0, "R", true) {}
    // The text is appended, so what the caller already has in report stays. Both RAM values are
    // fixed at 0, and the counts are those of the last Pruefung call.
    ConnErgebnis ConnUpdateReport(wxString& report, int& ramA, int& ramB) override
    {
        report += m_Bericht;
        ramA = 0;
        ramB = 0;
        return m_Ergebnis;
    }
    // Error count first, then warnings, as Pruefung fills it.
    ConnErgebnis m_Ergebnis;
    wxString m_Bericht;
};

// Indexes for GetHaupt and GetFein, which share one numbering: GetFein(Anf) refines GetHaupt(Anf).
// Ueber has no refinement, so GetFein gives null for it.
enum { Anf = 0, Ein = 1, Funk = 3, Ueber = 7 };

// pruef and rgl point at the same controller: pruef reaches the scripted members, while rgl is the
// base fixture's own pointer. Pruefung has to run before SetRegler, since the dialog's state after
// that call reflects the check's result.
struct R500Erzeug : r500test::FunkFixture {
    R500ErzeugRgl* pruef = new R500ErzeugRgl;
    pelkotest::TempDir dir;

    // Swaps the base fixture's controller for the scripted one before a test body runs.
    R500Erzeug() { rgl = pruef; }
    void Pruefung(int fehler, int warnungen, const wxString& bericht)
    {
        pruef->m_Ergebnis = {fehler, warnungen};
        pruef->m_Bericht = bericht;
    }
    // The dialog derives its file names from this path, giving anlage.dat and anlage.txt in the
    // test's own temporary folder.
    wxString Projekt() const { return dir.Path("anlage.pdw"); }
    // The short and the long list of device type n as the dialog joins them.
    std::pair<wxString, wxString> Listen(int n)
    {
        // GetMinAnf fills one list per device type, so the vectors have three entries and n must
        // lie between 0 (RGL500-A) and 2 (RGL500-C). The two numbers it also returns are dropped.
        std::vector<ZOArrayString> kurz(3), lang(3);
        unsigned ram = 0, par = 0;
        rgl->GetMinAnf(kurz, lang, ram, par);
        return {kurz[size_t(n)].Join(), lang[size_t(n)].Join()};
    }
    static void Klick(wxCheckBox* box, bool an)
    {
        // In wxWidgets SetValue sends no event, so the checkbox event is sent separately; without
        // it the dialog would not enable or disable the refinement.
        box->SetValue(an);
        pelkotest::Choose(box, wxEVT_CHECKBOX);
    }
};

// Titles in page order, so one comparison checks number, order and text.
std::vector<std::string> R500ErzSeiten(const wxNotebook* nb)
{
    std::vector<std::string> titel;
    for (size_t i = 0; i < nb->GetPageCount(); ++i)
        titel.push_back(nb->GetPageText(i).utf8_string());
    return titel;
}

} // namespace

TEST_F(R500Erzeug, EachModeShowsItsPageAndTheDeviceTypes)
{
    DialogErzeug daten(nullptr, DialogErzeug::ModusFunktionsdaten);
    EXPECT_EQ(daten.GetTitle(), "Funktionsdaten erzeugen");
    EXPECT_EQ(R500ErzSeiten(daten.GetNotebook()),
              (std::vector<std::string>{"Funktionsdaten", "Fehlerprotokoll", "Anforderungen"}));
    // The documentation's check boxes live on without their page.
    ASSERT_NE(daten.GetHaupt(Anf), nullptr);
    EXPECT_EQ(daten.GetFein(Anf)->GetLabel(), "Alle Gerätetypen");
    EXPECT_EQ(daten.GetFein(Ueber), nullptr);

    DialogErzeug doku(nullptr, DialogErzeug::ModusDokumentation);
    EXPECT_EQ(doku.GetTitle(), "Dokumentation erzeugen");
    EXPECT_EQ(R500ErzSeiten(doku.GetNotebook()),
              (std::vector<std::string>{"Dokumentation", "Fehlerprotokoll", "Anforderungen"}));
    wxChoice* typ = doku.GetGeraetetyp();
    ASSERT_EQ(typ->GetCount(), 3u);
    EXPECT_EQ(typ->GetString(0), "RGL500-A");
    EXPECT_EQ(typ->GetString(2), "RGL500-C");
    EXPECT_EQ(typ->GetSelection(), wxNOT_FOUND);
    // Both checks rest on the dialog having its own wxWidgets class information; without that it
    // would pass for its base class.
    EXPECT_EQ(wxDynamicCast(&doku, DialogErzeug), &doku);
    EXPECT_EQ(doku.GetClassInfo()->GetClassName(), wxString("DialogErzeug"));
}

TEST_F(R500Erzeug, ErrorsBlockGenerationAndLeaveTheInfo)
{
    wxString bericht;
    for (int i = 0; i < 200; ++i)
        bericht += wxString::Format("Fehler: Zeile %d\n", i);
    Pruefung(2, 1, bericht);
    // A marker: the info of an earlier generation must survive a failed check.
    pruef->m_ErzInfo.m_Bericht = "vorher";
    DialogErzeug dlg(nullptr, DialogErzeug::ModusFunktionsdaten);
    dlg.SetRegler(pruef, Projekt());

    EXPECT_FALSE(dlg.IsErzeugenErlaubt());
    EXPECT_EQ(dlg.GetNotebook()->GetSelection(), 1);
    EXPECT_FALSE(dlg.GetNotebook()->GetPage(0)->IsEnabled());
    EXPECT_TRUE(dlg.GetNotebook()->GetPage(1)->IsEnabled());
    EXPECT_FALSE(dlg.GetNotebook()->GetPage(2)->IsEnabled());
    EXPECT_FALSE(dlg.GetOKButton()->IsEnabled());
    EXPECT_FALSE(dlg.GetGeraetetyp()->IsEnabled());
    EXPECT_EQ(dlg.GetGeraetetyp()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(dlg.GetAnfText()->GetValue(), "Bitte erst Fehler beseitigen!");
    EXPECT_EQ(dlg.GetAnfLangText()->GetValue(), "Bitte erst Fehler beseitigen!");
    EXPECT_EQ(dlg.GetFehlerText()->GetValue(), bericht);
    EXPECT_EQ(pruef->m_ErzInfo.m_Bericht, "vorher");

    // InitDialog puts the cursor behind the last of the 200 lines, so the log opens at its end.
    dlg.InitDialog();
    EXPECT_EQ(dlg.GetFehlerText()->GetInsertionPoint(), dlg.GetFehlerText()->GetLastPosition());

    // With no selection the device type keeps the options' value.
    pruef->m_DokuOpt.m_GeraeteTyp.SetWert(r500RglTyp::B);
    DialogErzeug zweiter(nullptr, DialogErzeug::ModusFunktionsdaten);
    // The two errors are still scripted, so the choice stays empty and TakeOverDokuOpt must not
    // store wxNOT_FOUND as a type.
    zweiter.SetRegler(pruef, Projekt());
    zweiter.TakeOverDokuOpt(pruef);
    EXPECT_EQ(pruef->m_DokuOpt.m_GeraeteTyp.GetWert(), r500RglTyp::B);
}

TEST_F(R500Erzeug, CleanCheckShowsTheChosenTypesRequirements)
{
    // Warnings do not block generation but bring the log to the front: 0 warnings open page 0, 3
    // warnings page 1, and OK stays enabled in both rounds.
    for (const auto& [warnungen, seite] : {std::pair{0, 0}, std::pair{3, 1}}) {
        Pruefung(0, warnungen, "Ergebnis\n");
        // Set anew in each round, because the first one ends by storing type C in the same
        // options.
        pruef->m_DokuOpt.m_GeraeteTyp.SetWert(r500RglTyp::B);
        DialogErzeug dlg(nullptr, DialogErzeug::ModusFunktionsdaten);
        dlg.SetRegler(pruef, Projekt());
        EXPECT_TRUE(dlg.IsErzeugenErlaubt());
        EXPECT_EQ(dlg.GetNotebook()->GetSelection(), seite) << warnungen;
        EXPECT_TRUE(dlg.GetOKButton()->IsEnabled());
        EXPECT_EQ(dlg.GetGeraetetyp()->GetSelection(), 1);
        EXPECT_EQ(dlg.GetAnfText()->GetValue(), Listen(1).first);
        EXPECT_EQ(dlg.GetAnfLangText()->GetValue(), Listen(1).second);

        // The generation info holds all three types' lists and the report.
        EXPECT_TRUE(pruef->m_ErzInfo.m_Fehlerfrei);
        EXPECT_EQ(pruef->m_ErzInfo.m_Bericht, "Ergebnis\n");
        ASSERT_EQ(pruef->m_ErzInfo.m_AnfKurz.size(), 3u);
        EXPECT_EQ(pruef->m_ErzInfo.m_AnfKurz[2].Join(), Listen(2).first);

        // Another type changes both texts at once and is stored on OK.
        pelkotest::Choose(dlg.GetGeraetetyp(), wxEVT_CHOICE, 2);
        EXPECT_EQ(dlg.GetAnfText()->GetValue(), Listen(2).first);
        EXPECT_EQ(dlg.GetAnfLangText()->GetValue(), Listen(2).second);
        // Without a difference between the two lists, the text checks above would pass even if the
        // choice changed nothing.
        EXPECT_NE(Listen(2).first, Listen(1).first);
        dlg.TakeOverDokuOpt(pruef);
        EXPECT_EQ(pruef->m_DokuOpt.m_GeraeteTyp.GetWert(), r500RglTyp::C);
        EXPECT_EQ(dlg.GetDatName().GetFullPath(), dir.Path("anlage.dat"));
        EXPECT_EQ(dlg.GetDokuName().GetFullPath(), dir.Path("anlage.txt"));
    }
}

TEST_F(R500Erzeug, RefinementsFollowTheirMainBoxAndAreStored)
{
    Pruefung(0, 0, "");
    // The inputs start with their main box off and the refinement on, so the dialog must keep a
    // refinement it shows disabled.
    pruef->m_DokuOpt.m_AlleGeraeteTypen = true;
    pruef->m_DokuOpt.m_Eingaenge = false;
    pruef->m_DokuOpt.m_OhneUnbenutzteEinVars = true;
    DialogErzeug dlg(nullptr, DialogErzeug::ModusDokumentation);
    dlg.SetRegler(pruef, Projekt());
    EXPECT_TRUE(dlg.GetFein(Anf)->GetValue());
    EXPECT_TRUE(dlg.GetFein(Anf)->IsEnabled());
    EXPECT_FALSE(dlg.GetHaupt(Ein)->GetValue());
    EXPECT_FALSE(dlg.GetFein(Ein)->IsEnabled());
    EXPECT_TRUE(dlg.GetFein(Funk)->GetValue());

    // Unchecking "Anforderungen" disables its refinement but keeps it.
    Klick(dlg.GetHaupt(Anf), false);
    EXPECT_FALSE(dlg.GetFein(Anf)->IsEnabled());
    EXPECT_TRUE(dlg.GetFein(Anf)->GetValue());
    Klick(dlg.GetHaupt(Ein), true);
    EXPECT_TRUE(dlg.GetFein(Ein)->IsEnabled());
    Klick(dlg.GetHaupt(Ueber), false);

    EXPECT_FALSE(pruef->m_DokuOpt.m_Eingaenge) << "only OK stores";
    dlg.TakeOverDokuOpt(pruef);
    const r500DokuOpt& opt = pruef->m_DokuOpt;
    EXPECT_FALSE(opt.m_Anforderungen);
    EXPECT_TRUE(opt.m_AlleGeraeteTypen);
    EXPECT_TRUE(opt.m_Eingaenge);
    EXPECT_TRUE(opt.m_OhneUnbenutzteEinVars);
    EXPECT_FALSE(opt.m_FunkUeber);
    EXPECT_TRUE(opt.m_Begruessung) << "no box: kept";
}

TEST_F(R500Erzeug, OkStoresTheOptionsEvenWhenTheFileDialogIsCancelled)
{
    Pruefung(0, 0, "");
    // Switched off beforehand to show that an option without a visible box in this mode passes
    // through the dialog unchanged.
    pruef->m_DokuOpt.m_Netzwerk = false;
    // Runs while the dialog is open: drops the inputs and picks index 2, RGL500-C.
    const auto ohneEingaenge = [](DialogErzeug& dlg) {
        Klick(dlg.GetHaupt(Ein), false);
        pelkotest::Choose(dlg.GetGeraetetyp(), wxEVT_CHOICE, 2);
    };
    {
        ModalAnswers answers;
        // Cancelled here, the dialog is the one window shown and its changes are lost.
        pelkotest::Drive<DialogErzeug>(answers, ohneEingaenge, wxID_CANCEL);
        EXPECT_FALSE(DialogErzeug::Erzeuge(nullptr, DialogErzeug::ModusFunktionsdaten, pruef, Projekt()));
        EXPECT_EQ(answers.Shown(), 1u);
    }
    EXPECT_TRUE(pruef->m_DokuOpt.m_Eingaenge);
    {
        ModalAnswers answers;
        // OK for the dialog, then cancel for the file dialog. Erzeuge still returns false, but the
        // options were stored before the file dialog came up.
        pelkotest::Drive<DialogErzeug>(answers, ohneEingaenge, wxID_OK).Then(wxID_CANCEL);
        EXPECT_FALSE(DialogErzeug::Erzeuge(nullptr, DialogErzeug::ModusFunktionsdaten, pruef, Projekt()));
        EXPECT_EQ(answers.Titles(), (std::vector<std::string>{"Funktionsdaten erzeugen", "wxFileDialog"}));
    }
    // The function-data mode stores its hidden boxes as they were set.
    EXPECT_FALSE(pruef->m_DokuOpt.m_Eingaenge);
    EXPECT_FALSE(pruef->m_DokuOpt.m_Netzwerk);
    EXPECT_EQ(pruef->m_DokuOpt.m_GeraeteTyp.GetWert(), r500RglTyp::C);
    EXPECT_FALSE(wxFileExists(dir.Path("anlage.dat")));
}

TEST_F(R500Erzeug, FunctionDataReadBackAndFailuresShown)
{
    Pruefung(0, 0, "");
    auto* logik = Platziere<r500FunkLogik>();
    // Gives the block's input 1 a source with index 3, which can be recognised after reading back.
    logik->GetEingang(1).SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    DialogErzeug dlg(nullptr, DialogErzeug::ModusFunktionsdaten);
    dlg.SetRegler(pruef, Projekt());
    const wxString path = dir.Path("anlage.dat");
    EXPECT_TRUE(dlg.SchreibFunktionsdaten(path));

    DatDatei dat;
    ASSERT_TRUE(dat.Load(path));
    EXPECT_EQ(dat.GetDevice(), RGL500::GeraetId);
    // A second, new controller takes the data, so the block found in it cannot be the one placed
    // above.
    d2aSmrtPtr<RGL500> neu(static_cast<RGL500*>(rgl->CreateNewObject()));
    wxString fehler, warnungen;
    EXPECT_EQ(neu->InterpretDatDatei(dat, fehler, warnungen, rgl.Get()), 0) << fehler;
    ASSERT_EQ(neu->m_Funktionen.GetAnz(), 1);
    auto* gelesen = dynamic_cast<r500FunkLogik*>(neu->m_Funktionen.GetFunk(0));
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->GetEingang(1).GetQuelleTyp(), r500QuelleTyp::Eingang);
    EXPECT_EQ(gelesen->GetEingang(1).GetIndex(), 3);

    const std::string hinweis = "Versuchen Sie es erneut unter anderem Namen oder an einem anderen Ort.\n";
    // The folder "fehlt" is not created, so opening the file fails.
    const wxString fehlt = dir.Path("fehlt/anlage.dat");
    pelkotest::LogCapture log;
    std::string text =
        pelkotest::MessageOf([&] { EXPECT_FALSE(dlg.SchreibFunktionsdaten(fehlt)); }, "Fehler");
    const std::string kopf =
        "Die Datei \"" + fehlt.utf8_string() + "\" konnte nicht gespeichert werden.\n" + hinweis;
    // rfind with position 0 can match at the start alone, so this is a prefix test; the wording of
    // the writer's message behind it is left open.
    EXPECT_EQ(text.rfind(kopf, 0), 0u) << text;
    EXPECT_GT(text.size(), kopf.size()) << "the writer's own message follows";

    // More blocks than slots: the controller cannot fill the file.
    for (int i = 0; i < RGL500::AnzFunktionen; ++i)
        Platziere<r500FunkLogik>();
    const wxString voll = dir.Path("voll.dat");
    text = pelkotest::MessageOf([&] { EXPECT_FALSE(dlg.SchreibFunktionsdaten(voll)); }, "Fehler");
    EXPECT_EQ(text, "Die Datei \"" + voll.utf8_string() + "\" konnte nicht gespeichert werden.\n" + hinweis +
                        "Interner Fehler beim Verarbeiten der Daten.");
    EXPECT_FALSE(wxFileExists(voll));
}

TEST_F(R500Erzeug, DocumentationKeepsItsTypeAndListsTheChosenDevices)
{
    Pruefung(0, 0, "");
    pruef->m_DokuOpt.m_GeraeteTyp.SetWert(r500RglTyp::C);
    {
        // The dialog lives in its own block, so the second one below has to take the file type
        // from the stored options.
        DialogErzeug dlg(nullptr, DialogErzeug::ModusDokumentation);
        dlg.SetRegler(pruef, Projekt());
        const wxString fehlt = dir.Path("fehlt/anlage.txt");
        pelkotest::LogCapture log;
        EXPECT_EQ(pelkotest::MessageOf(
                      [&] { EXPECT_FALSE(dlg.SchreibDoku(fehlt, DokuTextFile::FormatText)); }, "Fehler"),
                  "Die Datei \"" + fehlt.utf8_string() +
                      "\" konnte nicht gespeichert werden.\n"
                      "Versuchen Sie es erneut unter anderem Namen oder an einem anderen Ort.\n" +
                           std::strerror(ENOENT));

        // Leaves the requirements as the one main box still on, so the device names found in the
        // text depend on its refinement.
        for (int i = Ein; i < DialogErzeug::AnzHaupt; ++i)
            Klick(dlg.GetHaupt(i), false);
        const wxString path = dir.Path("anlage.csv");
        EXPECT_TRUE(dlg.SchreibDoku(path, DokuTextFile::FormatCsv));
        const std::string text = pelkotest::TempDir::Read(path.utf8_string());
        EXPECT_NE(text.find("RGL500-C"), std::string::npos) << text;
        EXPECT_EQ(text.find("RGL500-A"), std::string::npos);
        EXPECT_EQ(text.find("EING"), std::string::npos);

        // This refinement is "Alle Gerätetypen": with it on, the same file is written again and
        // now names RGL500-A as well.
        Klick(dlg.GetFein(Anf), true);
        EXPECT_TRUE(dlg.SchreibDoku(path, DokuTextFile::FormatCsv));
        EXPECT_NE(pelkotest::TempDir::Read(path.utf8_string()).find("RGL500-A"), std::string::npos);
    }
    // The type written last is offered first the next time.
    EXPECT_EQ(pruef->m_DokuOpt.m_DateiTyp, DokuTextFile::FormatCsv);
    DialogErzeug dlg(nullptr, DialogErzeug::ModusDokumentation);
    dlg.SetRegler(pruef, Projekt());
    // Stays -1 if no file dialog comes up, which fails the last check.
    int angeboten = -1;
    ModalAnswers answers;
    answers.Then([&](wxDialog* d) {
        if (auto* datei = dynamic_cast<wxFileDialog*>(d))
            angeboten = datei->GetFilterIndex();
        return wxID_CANCEL;
    });
    EXPECT_FALSE(dlg.SaveAsDoku());
    EXPECT_EQ(angeboten, DokuTextFile::FormatCsv);
}

// Uses a plain RGL500 instead of the scripted one, so the result comes from its own
// ConnUpdateReport. Without the fixture, the connection rules and the function types have to be
// set up here first.
TEST(R500ErzeugEcht, TheControllersOwnCheckBlocksAComparisonWithoutItsValue)
{
    ZoInitConnectionRules();
    r500RegistriereFunktionen();
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    auto* vergleich = new r500FunkVergleich(true);
    vergleich->SetRegler(rgl.Get());
    // The comparison is put into the drawing, announced to the controller and updated, but its
    // inputs get no source, which is the gap the check must find.
    rgl->GetDrawing()->GetRootObject()->Append(vergleich);
    rgl->FunkAdded(vergleich, true);
    vergleich->Update(d2aCanvasObject::UpdateAll);
    DialogErzeug dlg(nullptr, DialogErzeug::ModusFunktionsdaten);
    dlg.SetRegler(rgl.Get(), "anlage.pdw");
    EXPECT_FALSE(dlg.IsErzeugenErlaubt());
    EXPECT_FALSE(dlg.GetOKButton()->IsEnabled());
    EXPECT_EQ(dlg.GetNotebook()->GetSelection(), 1);
    EXPECT_TRUE(dlg.GetFehlerText()->GetValue().Contains("Pflicht-Eingangsvariablen")) << dlg.GetFehlerLog();
    rgl->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
}
