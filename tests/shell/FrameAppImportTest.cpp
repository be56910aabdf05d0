// The main window's import of function data: which controller it acts on,
// how files it cannot use are refused, and that a merge reaches the
// target's history as one step.
#include "FrameAppFixture.h"
#include "TempDir.h"
#include "TestSupport.h"

#include "Rgl300/RGL300.h"
#include "Rgl500/DataFunktion.h"
#include "Rgl500/FunkWMZ.h"
#include "Rgl500/RGL500.h"
#include "Rgl700/controller/RGL700.h"
#include "codec/RGLDatDatei.h"
#include "common/ZODialog.h"
#include "common/ZOTranslation.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDocument.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <fstream>

using pelkotest::ModalAnswers;

namespace
{

// What a shown dialog said: its title, its message and a message dialog's
// details.
struct ImportGesagt {
    std::string title, message, details;
};

ModalAnswers::Answer ImportMerke(ImportGesagt& gesagt)
{
    return [&gesagt](wxDialog* shown) {
        gesagt.title = shown->GetTitle().utf8_string();
        if (auto* box = dynamic_cast<wxMessageDialog*>(shown))
            gesagt.message = box->GetMessage().utf8_string();
        if (dynamic_cast<ZOMessageDlg*>(shown))
            for (wxWindow* child : shown->GetChildren()) {
                if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                    gesagt.details = text->GetValue().utf8_string();
                else if (auto* label = dynamic_cast<wxStaticText*>(child))
                    gesagt.message = label->GetLabel().utf8_string();
            }
        return int(wxID_OK);
    };
}

// A project whose outside world holds one RGL700, current in the central
// processor; the frame exists before any part is shown.
class FrameImportTest : public FrameAppFixture
{
protected:
    void SetUp() override
    {
        FrameAppFixture::SetUp();
        ZoInitConnectionRules();
        m_saved = d2aDocviewProcessor();
        m_central = new ZoCommandProcessor;
        TheDocviewGlobal->SetDocviewCommandProcessor(m_central.Get());
        m_rgl = static_cast<RGL700*>(RGL700().CreateNewObject());
        d2aSmrtPtr<RGL700> rgl = m_rgl;
        ZoDocument::SetDeviceChooser([rgl](wxWindow*, int, d2aSmrtPtr<Regler>& device) {
            device = rgl.Get();
            return true;
        });
        m_document = new ZoDocument;
        d2aDocumentEvent created(d2aEVT_DOC_NEW, wxFileName(), 0, m_document->GetId());
        created.SetEventObject(m_document.Get());
        m_document->ProcessEvent(created);
        ZoDocument::SetDeviceChooser(nullptr);
        m_central->AddDocument(m_document.Get());
        m_central->SetCurrentDocument(m_document.Get());
        Frame();
    }
    void TearDown() override
    {
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
        m_part = nullptr;
        if (m_rgl->GetDrawing())
            m_rgl->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
        m_central->RemoveDocument(m_document.Get());
        m_document = nullptr;
        TheDocviewGlobal->SetDocviewCommandProcessor(m_saved.Get());
        FrameAppFixture::TearDown();
    }
    void Show(d2aDrawing* drawing)
    {
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
        m_part = new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80));
        m_part->SetShowObject(drawing->GetRootObject());
        d2aCanvasGlobals->SetActiveDrawingPart(m_part.Get());
    }
    void Send()
    {
        wxCommandEvent event(wxEVT_MENU, ID_IMPORT_FUNKTIONSDATEN);
        Frame().ProcessWindowEvent(event);
    }
    // The function-data file of a controller, saved in the test's folder.
    std::string Datei(const Regler& regler, const std::string& name)
    {
        DatDatei dat;
        EXPECT_TRUE(regler.WriteDatDatei(dat));
        const std::string pfad = m_dir.Path(name);
        wxString fehler;
        EXPECT_TRUE(dat.Save(pfad, fehler)) << fehler;
        return pfad;
    }
    size_t Schritte() const
    {
        return m_rgl->GetDrawing()->GetCanvasCommandProcessor()->GetRootGroup()->GetCommands().size();
    }

    d2aSmrtPtr<d2aDocumentCommandProcessor> m_saved;
    d2aSmrtPtr<ZoCommandProcessor> m_central;
    d2aSmrtPtr<ZoDocument> m_document;
    d2aSmrtPtr<RGL700> m_rgl;
    d2aSmrtPtr<d2aDrawingPart> m_part;
};

} // namespace

TEST_F(FrameImportTest, FilesThatCannotBeUsedAreRefusedAndNothingChanges)
{
    const d2aSmrtPtr<RGL300> klein(static_cast<RGL300*>(RGL300().CreateNewObject()));
    const std::string fremd = Datei(*klein, "rgl300.dat");
    const std::string pfad = Datei(*m_rgl, "rgl700.dat");
    // A byte of the compressed body flipped: the image cannot be read.
    std::string bytes = pelkotest::TempDir::Read(pfad);
    bytes[DatHeader::BinaryHeaderSize + 40] ^= 0x5A;
    const std::string kaputt = m_dir.Path("kaputt.dat");
    std::ofstream(kaputt, std::ios::binary) << bytes;

    {
        ImportGesagt gesagt;
        ModalAnswers answers;
        answers.Then(ImportMerke(gesagt));
        EXPECT_FALSE(Frame().ImportFunctionDataFrom(m_rgl.Get(), fremd));
        EXPECT_EQ(gesagt.title, ZOTr("Import nicht möglich!").utf8_string());
        EXPECT_EQ(gesagt.message,
                  ZOTr("Gerätetyp von Funktionsdaten und Zeichnung stimmt nicht überein.").utf8_string());
    }
    {
        ImportGesagt gesagt;
        ModalAnswers answers;
        answers.Then(ImportMerke(gesagt));
        EXPECT_FALSE(Frame().ImportFunctionDataFrom(m_rgl.Get(), kaputt));
        EXPECT_EQ(gesagt.title, ZOTr("Fehler").utf8_string());
        EXPECT_NE(gesagt.message.find("kaputt.dat konnte nicht geladen werden"), std::string::npos)
            << gesagt.message;
        EXPECT_NE(gesagt.message.find("Die Funktionsdaten sind fehlerhaft"), std::string::npos);
        EXPECT_FALSE(gesagt.details.empty());
    }
    // A file that is no function-data file at all reports itself.
    {
        const std::string leer = m_dir.Path("leer.dat");
        std::ofstream(leer) << "nichts";
        ModalAnswers answers;
        answers.Then(wxID_OK);
        EXPECT_FALSE(Frame().ImportFunctionDataFrom(m_rgl.Get(), leer));
        EXPECT_EQ(answers.Shown(), 1u);
    }
    EXPECT_EQ(Schritte(), 0u);
    // The good file of the same model is read into a new controller.
    const d2aSmrtPtr<Regler> gelesen = Frame().ImportFunctionDataFrom(m_rgl.Get(), pfad);
    ASSERT_TRUE(gelesen);
    EXPECT_NE(gelesen.Get(), m_rgl.Get());
    EXPECT_TRUE(wxDynamicCast(gelesen.Get(), RGL700));
}

TEST_F(FrameImportTest, TheTargetIsTheSelectedControllerOfTheOutsideWorldOrTheActiveOne)
{
    d2aDrawing* outside = Frame().GetOutsideWorld();
    ASSERT_TRUE(outside);
    EXPECT_EQ(m_rgl->GetParent(), outside->GetRootObject());
    struct Fall {
        bool zeigeAussen;
        bool auswahl;
        const char* meldung;
    };
    for (const Fall& fall : {Fall{true, false, "No selected Regler found"}, Fall{true, true, nullptr},
                             Fall{false, false, nullptr}}) {
        Show(fall.zeigeAussen ? outside : m_rgl->GetDrawing());
        m_rgl->SetSelected(fall.auswahl);
        ImportGesagt gesagt;
        ModalAnswers answers;
        // A found target asks for its file, which the test cancels.
        if (fall.meldung)
            answers.Then(ImportMerke(gesagt));
        else
            answers.Then([&gesagt](wxDialog* shown) {
                if (auto* datei = dynamic_cast<wxFileDialog*>(shown))
                    gesagt.title = datei->GetMessage().utf8_string();
                return int(wxID_CANCEL);
            });
        Send();
        EXPECT_EQ(answers.Shown(), 1u);
        if (fall.meldung) {
            EXPECT_EQ(gesagt.message, fall.meldung);
            EXPECT_EQ(gesagt.title, "RGL");
        } else {
            EXPECT_EQ(gesagt.title, ZOTr("Funktionsdaten-Datei öffnen").utf8_string());
        }
    }
    // Without any controller in the project there is no active one.
    m_rgl->SetSelected(false);
    outside->GetRootObject()->GetChildObjectList()->clear();
    Show(m_rgl->GetDrawing());
    ImportGesagt gesagt;
    ModalAnswers answers;
    answers.Then(ImportMerke(gesagt));
    Send();
    EXPECT_EQ(gesagt.message, "No active Regler found");
}

// A file an earlier version wrote for a heat meter with one temperature fed:
// byte 0 holds the antifreeze share 0, no factor. The import reads it and
// tells the user once, with the address, what it changed and why.
TEST_F(FrameImportTest, AValueTheReaderChangedIsToldOnceAndTheImportStands)
{
    r500RegistriereFunktionen();
    const d2aSmrtPtr<RGL500> alt = new RGL500(0, 0, "R", true);
    auto* wmz = new r500FunkWMZ(true);
    wmz->SetRegler(alt.Get());
    alt->GetDrawing()->GetRootObject()->Append(wmz);
    alt->FunkAdded(wmz, true);
    wmz->GetVL().SetQuelle(r500QuelleTyp::Eingang, 1, 0);
    DatDatei dat;
    ASSERT_TRUE(alt->WriteDatDatei(dat));
    // The first block's record starts at 0x100.
    dat.GetEeprom().GetData()[0x100] = 0;
    const std::string pfad = m_dir.Path("frueher.dat");
    wxString fehler;
    ASSERT_TRUE(dat.Save(pfad, fehler)) << fehler;

    ImportGesagt gesagt;
    ModalAnswers answers;
    answers.Then(ImportMerke(gesagt));
    const d2aSmrtPtr<Regler> gelesen = Frame().ImportFunctionDataFrom(alt.Get(), pfad);
    ASSERT_TRUE(gelesen) << gesagt.message << gesagt.details;
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(gesagt.title, ZOTr("Hinweis").utf8_string());
    EXPECT_NE(gesagt.message.find("frueher.dat"), std::string::npos) << gesagt.message;
    EXPECT_EQ(gesagt.details.rfind("Adresse 0x0100: ", 0), 0u) << gesagt.details;
    EXPECT_NE(gesagt.details.find("es gilt der Faktor 1"), std::string::npos) << gesagt.details;
    alt->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();

    // A file the reader takes whole says nothing.
    wmz->GetFaktor().SetWert(7);
    DatDatei gut;
    ASSERT_TRUE(alt->WriteDatDatei(gut));
    ASSERT_TRUE(gut.Save(pfad, fehler)) << fehler;
    ModalAnswers none;
    EXPECT_TRUE(Frame().ImportFunctionDataFrom(alt.Get(), pfad));
    EXPECT_EQ(none.Shown(), 0u);
}
