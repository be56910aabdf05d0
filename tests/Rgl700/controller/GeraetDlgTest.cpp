// The device settings dialog as the main frame's command opens it: pages and
// rows by device, the greyed rows that follow their switch, an entered code
// that reaches the record only as its digest (image offset 69) and the
// program settings, one undo step restoring record and settings' digests;
// the temporary passwords dialog.
#include "EditTestSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "ModalDrive.h"
#include "Rgl700/bus/DataKNXSettingsPanel.h"
#include "Rgl700/bus/DataMBusSettingsPanel.h"
#include "Rgl700/bus/DataModbusSettingsPanel.h"
#include "Rgl700/controller/DataGeraetDlg.h"
#include "Rgl700/controller/DataGeraetSprache.h"
#include "Rgl700/controller/DataTempKennwort.h"
#include "Rgl700/designations/BDBSprachen.h"
#include "Rgl700/values/DataWertProperty.h"
#include "SpeicherTestSupport.h"
#include "TestSupport.h"
#include "UserKeys.h"
#include "common/ConfigPelko.h"

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using pelkotest::ModalAnswers;

namespace
{

struct GeraetDlg : ::testing::Test {
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }
    static bool Versteckt(r700GeraetDlg& dlg, const char* name)
    {
        wxPGProperty* row = dlg.GetRow(name);
        return !row || row->HasFlag(wxPG_PROP_HIDDEN);
    }
    // The dialog as r700EditGeraet shows it, driven, then ended with code.
    bool Edit(int code, std::function<void(r700GeraetDlg&)> treiben)
    {
        ModalAnswers answers;
        answers.Then(rgltest::Treibe(
            code, [treiben](wxDialog* shown) { treiben(dynamic_cast<r700GeraetDlg&>(*shown)); }));
        return r700EditGeraet(nullptr, *regler);
    }
    // The record's image bytes at the expert digest.
    std::vector<uint8_t> BildExpCode() const
    {
        std::vector<char> bild(r700GeraeteEinst::EepromSize, char(0xA5));
        char* pos = bild.data();
        regler->m_Geraet.SchreibEeprom(pos);
        const auto* b = reinterpret_cast<const uint8_t*>(bild.data()) + r700GeraeteEinst::ExpCodeOffset;
        return {b, b + WhirlpoolDigestSize};
    }
    static std::vector<uint8_t> Bytes(const r700GeraeteEinst::Digest& d) { return {d.begin(), d.end()}; }

    rgltest::PortableSettings settings;
    d2aSmrtPtr<rgltest::DlgTestModell> regler{new rgltest::DlgTestModell};
};

TEST_F(GeraetDlg, PagesAndRowsByDevice)
{
    r700GeraetDlg rgl(nullptr, *regler);
    rgl.Set(*regler);
    EXPECT_EQ(wxJoin(rgl.GetSeiten(), ','), "Allgemein,CAN-Bus,SX-Bus");
    EXPECT_FALSE(Versteckt(rgl, "WHelligkeit"));
    EXPECT_TRUE(Versteckt(rgl, "WKontrast"));
    EXPECT_EQ(rgl.GetRow("Elektrische Messung"), nullptr);
    EXPECT_EQ(rgl.GetRow("WSprache"), nullptr);
    // "Nein" greys the time of the return to the start page.
    EXPECT_FALSE(static_cast<WertProperty*>(rgl.GetRow("WDsplRetTime"))->IsContentEnabled());

    // A device with contrast display and the electrical measurement.
    regler->m_Geraet = r700GeraeteEinst(r700GeraeteEinst::DisplayKontrast, true);
    r700GeraetDlg moza(nullptr, *regler);
    moza.Set(*regler);
    EXPECT_FALSE(Versteckt(moza, "WKontrast"));
    EXPECT_TRUE(Versteckt(moza, "WHelligkeit"));
    auto* impulse = static_cast<WertProperty*>(moza.GetRow("WS0ImpkWh"));
    EXPECT_FALSE(impulse->IsContentEnabled());
    pelkotest::ChangeRow(*moza.GetGrid(), moza.GetRow("WS0Ausgabe"), 1L);
    EXPECT_TRUE(impulse->IsContentEnabled());

    regler->m_Geraet = r700GeraeteEinst(r700GeraeteEinst::OhneDisplay, false);
    r700GeraetDlg ohne(nullptr, *regler);
    ohne.Set(*regler);
    for (const char* name : {"WKontrast", "WHelligkeit", "WDisplayTO", "WDsplRetAuto", "WDsplRetTime"})
        EXPECT_TRUE(Versteckt(ohne, name)) << name;
    EXPECT_FALSE(Versteckt(ohne, "WStatusLed"));
}

TEST_F(GeraetDlg, TheKnxPageEditsTheSourceAddressAndTheTelegramLimit)
{
    regler->m_Ausstattung.knx = true;
    regler->m_Knx = std::make_unique<r700KnxBus>(regler.Get());
    regler->m_Knx->m_Settings.m_Tei = 12;
    ASSERT_TRUE(Edit(wxID_OK, [](r700GeraetDlg& dlg) {
        EXPECT_EQ(wxJoin(dlg.GetSeiten(), ','), "Allgemein,CAN-Bus,SX-Bus,KNX-Bus");
        auto* seite = dynamic_cast<r700KnxSettingsPanel*>(dlg.GetNotebook()->GetPage(3));
        ASSERT_TRUE(seite);
        wxPropertyGrid* grid = seite->GetGrid();
        EXPECT_EQ(grid->GetPropertyByName("Tei")->GetValueAsString(), "12");
        auto* maxTe = static_cast<WertProperty*>(grid->GetPropertyByName("MaxTe"));
        EXPECT_FALSE(maxTe->IsContentEnabled());
        // Switching the limit on shows the row at once.
        pelkotest::ChangeRow(*grid, grid->GetPropertyByName("TeBgr"), 1L);
        EXPECT_TRUE(maxTe->IsContentEnabled());
        grid->ChangePropertyValue("Lin", "9");
    }));
    EXPECT_EQ(regler->m_Knx->m_Settings.m_Lin.GetWert(), 9);
    EXPECT_EQ(regler->m_Knx->m_Settings.m_TeBgr.GetWert(), 1);
    EXPECT_EQ(regler->m_Knx->m_Settings.m_Tei.GetWert(), 12);
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(regler->m_Knx->m_Settings.m_Lin.GetWert(), 0);
    EXPECT_EQ(regler->m_Knx->m_Settings.m_TeBgr.GetWert(), 0);
}

TEST_F(GeraetDlg, TheMBusPageEditsTheDevicesWithTheRangeOfTheirAddressing)
{
    regler->m_Ausstattung.mbus = true;
    regler->m_MBus = std::make_unique<r700MBus>(regler.Get());
    ASSERT_TRUE(Edit(wxID_OK, [](r700GeraetDlg& dlg) {
        EXPECT_EQ(wxJoin(dlg.GetSeiten(), ','), "Allgemein,CAN-Bus,SX-Bus,M-Bus");
        auto* seite = dynamic_cast<r700MBusSettingsPanel*>(dlg.GetNotebook()->GetPage(3));
        ASSERT_TRUE(seite);
        wxPropertyGrid* grid = seite->GetGrid();
        EXPECT_TRUE(grid->GetPropertyByName("Ad4"));
        EXPECT_FALSE(grid->GetPropertyByName("Ad5"));
        // A secondary address past the primary range: switching back to
        // primary clamps it to 250.
        pelkotest::ChangeRow(*grid, grid->GetPropertyByName("Aty2"), 1L);
        grid->ChangePropertyValue("Ad2", "1000");
        pelkotest::ChangeRow(*grid, grid->GetPropertyByName("Aty2"), 0L);
        EXPECT_EQ(grid->GetPropertyByName("Ad2")->GetValueAsString(), "250");
        grid->ChangePropertyValue("Fr2", 1L);
    }));
    const r700MBusGeraet& g = regler->m_MBus->m_Settings.m_MBGer[1];
    EXPECT_EQ(g.m_Freigabe.GetWert(), 1);
    EXPECT_EQ(g.m_AdrTyp.GetWert(), r700MBusGeraet::Primaer);
    EXPECT_EQ(g.m_Adr.GetWert(), 250);
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(regler->m_MBus->m_Settings.m_MBGer[1].m_Freigabe.GetWert(), 0);
    EXPECT_EQ(regler->m_MBus->m_Settings.m_MBGer[1].m_Adr.GetWert(), 0);
}

TEST_F(GeraetDlg, TheModbusPageSwitchesTheRoleOnItsCopyUntilOk)
{
    regler->m_Ausstattung.modbus = true;
    regler->m_Modbus = std::make_unique<r700Modbus>(regler.Get());
    r700Modbus& bus = *regler->m_Modbus;
    // A slave's output writing a single register with a 32-bit type, which
    // a master's single-register write cannot carry.
    bus.SetMasterSlave(r700ModbSettings::Slave);
    r700ModbusAusgang& aus = bus.m_Ausgaenge[1];
    aus.SetTyp(r700NWEinAus::Analog);
    aus.m_Datentyp = 7;
    aus.SetFunktion(6);
    ASSERT_EQ(aus.m_Datentyp.GetWert(), 7);
    bus.m_Settings.m_Geraet = 17;

    auto versteckt = [](wxPropertyGrid* grid, const char* name) {
        return grid->GetPropertyByName(name)->HasFlag(wxPG_PROP_HIDDEN) != 0;
    };
    ASSERT_TRUE(Edit(wxID_OK, [&](r700GeraetDlg& dlg) {
        EXPECT_EQ(wxJoin(dlg.GetSeiten(), ','), "Allgemein,CAN-Bus,SX-Bus,Modbus");
        auto* seite = dynamic_cast<r700ModbusSettingsPanel*>(dlg.GetNotebook()->GetPage(3));
        ASSERT_TRUE(seite);
        wxPropertyGrid* grid = seite->GetGrid();
        EXPECT_EQ(grid->GetPropertyByName("Ger")->GetValueAsString(), "17");
        EXPECT_FALSE(versteckt(grid, "Ger"));
        EXPECT_FALSE(versteckt(grid, "AdrR"));
        pelkotest::ChangeRow(*grid, grid->GetPropertyByName("MaSl"), long(r700ModbSettings::Master));
        // The slave's rows go at once; the device keeps its role until OK.
        EXPECT_TRUE(versteckt(grid, "Ger"));
        EXPECT_TRUE(versteckt(grid, "AdrR"));
        EXPECT_EQ(seite->GetKopie().m_Ausgaenge[1].m_Datentyp.GetWert(), 2);
        EXPECT_TRUE(bus.m_Settings.IsSlave());
        EXPECT_EQ(bus.m_Ausgaenge[1].m_Datentyp.GetWert(), 7);
        grid->ChangePropertyValue("Stop", "2");
    }));
    EXPECT_FALSE(bus.m_Settings.IsSlave());
    EXPECT_EQ(bus.m_Settings.m_Stopbits.GetWert(), 2);
    EXPECT_EQ(bus.m_Ausgaenge[1].m_Datentyp.GetWert(), 2);
    EXPECT_EQ(bus.m_Ausgaenge[1].GetOwner(), &bus);
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_TRUE(bus.m_Settings.IsSlave());
    EXPECT_EQ(bus.m_Settings.m_Stopbits.GetWert(), 1);
    EXPECT_EQ(bus.m_Ausgaenge[1].m_Datentyp.GetWert(), 7);

    // Cancel leaves the device as it was.
    EXPECT_FALSE(Edit(wxID_CANCEL, [](r700GeraetDlg& dlg) {
        auto* seite = static_cast<r700ModbusSettingsPanel*>(dlg.GetNotebook()->GetPage(3));
        seite->GetGrid()->ChangePropertyValue("Stop", "2");
    }));
    EXPECT_EQ(bus.m_Settings.m_Stopbits.GetWert(), 1);
}

TEST_F(GeraetDlg, AnEnteredCodeBecomesItsDigestAndOneUndoRestoresIt)
{
    const r700GeraeteEinst::Digest alt = regler->m_Geraet.GetExpCode();
    const r700GeraeteEinst::Digest altConfig = ConfigPelko::Get()->m_rgl700ExpCode;
    const int32_t hell = regler->m_Geraet.m_Hell.GetWert();
    wxPGProperty* codeRow = nullptr;
    ASSERT_TRUE(Edit(wxID_OK, [&codeRow](r700GeraetDlg& dlg) {
        codeRow = dlg.GetRow("WExpCode");
        dlg.GetGrid()->ChangePropertyValue("WExpCode", "geheim");
        dlg.GetGrid()->ChangePropertyValue("WHelligkeit", "50.0");
    }));
    const r700GeraeteEinst::Digest neu = AccessCodeDigest("geheim");
    EXPECT_EQ(regler->m_Geraet.GetExpCode(), neu);
    EXPECT_EQ(BildExpCode(), Bytes(neu));
    EXPECT_EQ(ConfigPelko::Get()->m_rgl700ExpCode, neu);
    EXPECT_EQ(regler->m_Geraet.m_Hell.GetWert(), 500);

    d2aCanvasCommandProcessor* processor = regler->Processor();
    ASSERT_EQ(processor->GetRootGroup()->GetCommands().size(), 1u);
    EXPECT_TRUE(processor->GetRootGroup()->GetCommands().front()->GetName().StartsWith("r700Geraet edit"));
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(regler->m_Geraet.GetExpCode(), alt);
    EXPECT_EQ(ConfigPelko::Get()->m_rgl700ExpCode, altConfig);
    EXPECT_EQ(regler->m_Geraet.m_Hell.GetWert(), hell);
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(BildExpCode(), Bytes(neu));

    // An empty code row keeps the digest; Cancel changes nothing.
    ASSERT_TRUE(Edit(wxID_OK, [](r700GeraetDlg& dlg) {
        EXPECT_EQ(dlg.GetRow("WExpCode")->GetValue().GetString(), "");
        dlg.GetGrid()->ChangePropertyValue("WHelligkeit", "60.0");
    }));
    EXPECT_EQ(regler->m_Geraet.GetExpCode(), neu);
    EXPECT_EQ(regler->m_Geraet.m_Hell.GetWert(), 600);
    EXPECT_FALSE(Edit(wxID_CANCEL,
                      [](r700GeraetDlg& dlg) { dlg.GetGrid()->ChangePropertyValue("WExpCode", "anders"); }));
    EXPECT_EQ(regler->m_Geraet.GetExpCode(), neu);
    EXPECT_EQ(processor->GetRootGroup()->GetCommands().size(), 2u);
}

TEST_F(GeraetDlg, CodesLongerThan24UnitsAreRefused)
{
    r700GeraetDlg dlg(nullptr, *regler);
    dlg.Set(*regler);
    wxVariant lang(wxString(25, 'x'));
    wxPGValidationInfo info;
    EXPECT_FALSE(dlg.GetRow("WFachCode")->ValidateValue(lang, info));
    wxVariant ok(wxString(24, 'x'));
    EXPECT_TRUE(dlg.GetRow("WFachCode")->ValidateValue(ok, info));
}

TEST(TempKennwort, OpensOnExpertGeneratesAndForgetsOnEveryChange)
{
    r700TemporaryUserCodeDlg dlg(nullptr);
    EXPECT_EQ(dlg.GetZugang(), r700TempZugang::Experte);
    EXPECT_EQ(dlg.GetSeriennr()->GetValue(), "");
    EXPECT_EQ(dlg.GetErgebnis(), "Kennwort = ");
    auto generiere = [&dlg] {
        wxCommandEvent click(wxEVT_BUTTON, r700TemporaryUserCodeDlg::ID_GENERIEREN);
        wxWindow* button = dlg.FindWindow(r700TemporaryUserCodeDlg::ID_GENERIEREN);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    };
    {
        // Without the maker's derivation the program says so.
        ModalAnswers answers;
        answers.Then(wxID_OK);
        generiere();
        EXPECT_EQ(answers.Shown(), 1u);
    }
    r700TemporaryUserCodeDlg::SetErzeuger([](const wxString& s, const wxString& k, r700TempZugang z) {
        return std::optional<wxString>(s + k + wxString::Format("%d", int(z)));
    });
    // Typed as the user types them.
    dlg.Show();
    const auto tippe = [](wxTextCtrl* feld, const wxString& text) {
        ASSERT_TRUE(pelkotest::UserKeys::Focus(*feld));
        feld->SelectAll();
        pelkotest::UserKeys::Type(text);
    };
    tippe(dlg.GetSeriennr(), "123456");
    tippe(dlg.GetKennzahl(), "77");
    generiere();
    EXPECT_EQ(dlg.GetErgebnis(), "Kennwort = 123456772");
    tippe(dlg.GetSeriennr(), "123457");
    EXPECT_EQ(dlg.GetErgebnis(), "Kennwort = ");
    generiere();
    auto* fachmann = static_cast<wxRadioButton*>(dlg.FindWindow(r700TemporaryUserCodeDlg::ID_FACHMANN));
    fachmann->SetValue(true);
    wxCommandEvent radio(wxEVT_RADIOBUTTON, r700TemporaryUserCodeDlg::ID_FACHMANN);
    radio.SetEventObject(fachmann);
    fachmann->GetEventHandler()->ProcessEvent(radio);
    EXPECT_EQ(dlg.GetErgebnis(), "Kennwort = ");
    r700TemporaryUserCodeDlg::SetErzeuger({});
}

// The language of the user-defined designations while they are translated:
// the memory file in the configuration folder, the row changed as the user
// changes it, the question answered.
struct GeraetSprache : GeraetDlg {
    void SetUp() override
    {
        ConfigPelko::Get()->m_translateBDB = true;
        settings.Speicher({"de\ten\tfr", wxString::FromUTF8("Kessel\tboiler\tchaudi\xC3\xA8re"),
                           "Pumpe\tpump\tpompe", "Ventil\t\tvanne", "Ventil\tvalve\tvanne"});
        regler->m_BDB.SetText(1, "Kessel");
        regler->m_BDB.SetText(2, "Pumpe");
    }
    // The row "Sprache" moved to the language with that code ("none": 0),
    // the question (if any) answered with antwort and the radio button.
    static void Frage(ModalAnswers& answers, int antwort = wxID_OK, bool aendern = true)
    {
        answers.Then([antwort, aendern](wxDialog* frage) {
            if (auto* q = dynamic_cast<r700ChangeBDBLanguageDlg*>(frage))
                (aendern ? q->GetAendern() : q->GetFestlegen())->SetValue(true);
            return antwort;
        });
    }
    static void Setze(r700GeraetDlg& dlg, const wxString& code)
    {
        wxPGProperty* row = dlg.GetRow("WSprache");
        const int index = code == "none" ? 0 : BDBSprachListe().FindCode(code) + 1;
        wxPropertyGridEvent changing(wxEVT_PG_CHANGING, ID_R700_GERAET_GRID);
        changing.SetEventObject(dlg.GetGrid());
        changing.SetProperty(row);
        dlg.GetGrid()->GetEventHandler()->ProcessEvent(changing);
        dlg.GetGrid()->SetPropertyValue(row, long(index));
        pelkotest::SendRowChanged(*dlg.GetGrid(), row);
    }
    static void Waehle(r700GeraetDlg& dlg, const wxString& code, ModalAnswers& answers, int antwort = wxID_OK,
                       bool aendern = true)
    {
        Frage(answers, antwort, aendern);
        Setze(dlg, code);
    }
    static wxString Gezeigt(r700GeraetDlg& dlg) { return dlg.GetRow("WSprache")->GetValueAsString(); }
};

TEST_F(GeraetSprache, TranslatedFromTheRecordsLanguageAndOneUndoForBothCommands)
{
    regler->m_Geraet.SetSpracheBDB("de");
    size_t fragen = 0;
    ASSERT_TRUE(Edit(wxID_OK, [&fragen](r700GeraetDlg& dlg) {
        ModalAnswers answers;
        Waehle(dlg, "en", answers);
        Waehle(dlg, "fr", answers);
        fragen = answers.Shown();
        ASSERT_NE(dlg.GetUebersetzteListe(), nullptr);
    }));
    EXPECT_EQ(fragen, 2u);
    EXPECT_EQ(regler->m_Geraet.GetSpracheBDB(), "fr");
    EXPECT_EQ(regler->m_BDB.GetText(1), wxString::FromUTF8("chaudi\xC3\xA8re"));
    EXPECT_EQ(regler->m_BDB.GetText(2), "pompe");
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(regler->m_Geraet.GetSpracheBDB(), "de");
    EXPECT_EQ(regler->m_BDB.GetText(1), "Kessel");
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

TEST_F(GeraetSprache, SetWithoutQuestionRefusedOrKeptByTheAnswer)
{
    struct Case {
        const char* name;
        const char* von;
        const char* nach;
        int antwort;
        bool aendern;
        size_t fragen;
        const char* zeigt; // the row afterwards
        bool uebersetzt;
    };
    const Case cases[] = {
        {"none to German: no question", "none", "de", wxID_OK, true, 0, "Deutsch", false},
        {"to undefined: no question", "de", "none", wxID_OK, true, 0, "undefiniert", false},
        {"question cancelled", "de", "en", wxID_CANCEL, true, 1, "Deutsch", false},
        {"only set", "de", "en", wxID_OK, false, 1, "Englisch", false},
        {"changed", "de", "en", wxID_OK, true, 1, "Englisch", true},
    };
    for (const Case& c : cases) {
        regler->m_Geraet.SetSpracheBDB(c.von);
        r700GeraetDlg dlg(nullptr, *regler);
        dlg.Set(*regler);
        ModalAnswers answers;
        Waehle(dlg, c.nach, answers, c.antwort, c.aendern);
        EXPECT_EQ(answers.Shown(), c.fragen) << c.name;
        EXPECT_EQ(Gezeigt(dlg), wxString::FromUTF8(c.zeigt)) << c.name;
        EXPECT_EQ(dlg.GetUebersetzteListe() != nullptr, c.uebersetzt) << c.name;
    }
}

TEST_F(GeraetSprache, AMissingTranslationRefusesTheWholeChange)
{
    // The first entry for "Ventil" has no English text, although a later one has.
    regler->m_BDB.SetText(3, "Ventil");
    regler->m_Geraet.SetSpracheBDB("de");
    r700GeraetDlg dlg(nullptr, *regler);
    dlg.Set(*regler);
    ModalAnswers answers;
    std::vector<wxString> meldungen;
    Frage(answers);
    answers.Then([&meldungen](wxDialog* box) {
        if (auto* m = dynamic_cast<wxMessageDialogBase*>(box))
            meldungen.push_back(m->GetMessage());
        return int(wxID_OK);
    });
    Setze(dlg, "en");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0],
              wxString::FromUTF8("Ändern der Sprache nicht möglich, da nicht für alle Bezeichnungen "
                                 "Übersetzungen vorhanden sind."));
    EXPECT_EQ(Gezeigt(dlg), "Deutsch");
    EXPECT_EQ(dlg.GetUebersetzteListe(), nullptr);
}

} // namespace
