#include "Rgl700/controller/DataGeraetDlg.h"

#include "Rgl700/bus/DataCANSettingsPanel.h"
#include "Rgl700/bus/DataKNXSettingsPanel.h"
#include "Rgl700/bus/DataMBusSettingsPanel.h"
#include "Rgl700/bus/DataModbusSettingsPanel.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/controller/DataTempKennwort.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/BDBSprachen.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ConfigPelko.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"
#include "common/ZoNotebook.h"

#include <derav2a/general/d2aCommandProcessor.h>

namespace
{

enum class GeraetArt { Zahl, Auswahl, Kennwort, TempKennwort };

struct GeraetZeile {
    const char* kategorie;
    const char* label;
    const char* name;
    GeraetArt art;
    Wert& (*wert)(r700GeraeteEinst&);
    bool nurElMessung;
};

#define R700_GERAET_WERT(m) [](r700GeraeteEinst& e) -> Wert& { return e.m; }

const GeraetZeile GeraetZeilen[] = {
    {PTR_("Grundeinstellungen"), PTR_("Kontrast"), "WKontrast", GeraetArt::Zahl, R700_GERAET_WERT(m_Kontr),
     false},
    {nullptr, PTR_("Helligkeit"), "WHelligkeit", GeraetArt::Zahl, R700_GERAET_WERT(m_Hell), false},
    {nullptr, PTR_("Display Timeout"), "WDisplayTO", GeraetArt::Zahl, R700_GERAET_WERT(m_DisTO), false},
    {nullptr, PTR_("Status-LED"), "WStatusLed", GeraetArt::Auswahl, R700_GERAET_WERT(m_SLed), false},
    {nullptr, PTR_("Autom. Rückkehr zur Startseite"), "WDsplRetAuto", GeraetArt::Auswahl,
     R700_GERAET_WERT(m_DrAuto), false},
    {nullptr, PTR_("Rückkehr zur Startseite nach"), "WDsplRetTime", GeraetArt::Zahl, R700_GERAET_WERT(m_DrZt),
     false},
    {nullptr, PTR_("Währung"), "WWaehrung", GeraetArt::Auswahl, R700_GERAET_WERT(m_Waehr), false},
    {PTR_("Elektrische Messung"), PTR_("Stromwandler"), "WStromwandler", GeraetArt::Auswahl,
     R700_GERAET_WERT(m_Stromw), true},
    {nullptr, PTR_("Phasennachbildung"), "WPhasenNachb", GeraetArt::Auswahl, R700_GERAET_WERT(m_PhNb), true},
    {PTR_("S0-Impulsausgang"), PTR_("Ausgabe"), "WS0Ausgabe", GeraetArt::Auswahl, R700_GERAET_WERT(m_S0Ausg),
     true},
    {nullptr, PTR_("Impulse pro kWh"), "WS0ImpkWh", GeraetArt::Zahl, R700_GERAET_WERT(m_S0Imp), true},
    {PTR_("Benutzer"), PTR_("Fachmann-Kennwort"), "WFachCode", GeraetArt::Kennwort, nullptr, false},
    {nullptr, PTR_("Experten-Kennwort"), "WExpCode", GeraetArt::Kennwort, nullptr, false},
    {nullptr, PTR_("Temporäre Kennwörter"), "WTUserCode", GeraetArt::TempKennwort, nullptr, false},
    {nullptr, PTR_("Zugang Menü"), "WZugangMenu", GeraetArt::Auswahl, R700_GERAET_WERT(m_Menu), false},
    {PTR_("Uhrzeit / Standort"), PTR_("autom. Zeitumstellung"), "WAutoZeitUmschal", GeraetArt::Auswahl,
     R700_GERAET_WERT(m_AutoZU), false},
    {nullptr, PTR_("Zeitzone"), "WZeitzone", GeraetArt::Zahl, R700_GERAET_WERT(m_Zeitz), false},
    {nullptr, PTR_("GPS Breite"), "WGPSBreite", GeraetArt::Zahl, R700_GERAET_WERT(m_GPSB), false},
    {nullptr, PTR_("GPS Länge"), "WGPSLaenge", GeraetArt::Zahl, R700_GERAET_WERT(m_GPSL), false},
};

#undef R700_GERAET_WERT

// Most characters of an access code, counted in UTF-16 units as the device
// counts them.
constexpr size_t GeraetKennwortLaenge = 24;

size_t GeraetUtf16Laenge(const wxString& text)
{
    size_t n = 0;
    for (wxUniChar c : text)
        n += c.GetValue() > 0xFFFF ? 2 : 1;
    return n;
}

// An access code row: entered masked, never shown, at most 24 units.
class GeraetKennwortProperty : public wxStringProperty
{
public:
    GeraetKennwortProperty(const wxString& label, const wxString& name) : wxStringProperty(label, name) {}
    bool ValidateValue(wxVariant& value, wxPGValidationInfo& info) const override
    {
        if (GeraetUtf16Laenge(value.GetString()) <= GeraetKennwortLaenge)
            return true;
        info.SetFailureMessage(wxString::Format(ZOTr("Maximal %d Zeichen."), int(GeraetKennwortLaenge)));
        return false;
    }
};

bool GeraetTranslateBDB()
{
    return ConfigPelko::Exists() && ConfigPelko::Get()->m_translateBDB;
}

} // namespace

r700GeraetDlg::r700GeraetDlg(wxWindow* parent, ReglerQ9& regler)
    : ZODialog(parent, 11100, ZOTr("Geräteeinstellungen"), false, false)
{
    if (const r700GeraeteEinst* einst = regler.GetGeraeteEinst()) {
        m_DisplayTyp = einst->GetDisplayTyp();
        m_ElMessung = einst->HatElMessung();
    }
    m_HatSX = regler.GetSXBus() != nullptr;
    m_HatMBus = regler.GetMBus() != nullptr;
    m_HatModbus = regler.GetModbus() != nullptr;
    m_HatCAN2 = regler.GetCANBus2() != nullptr;
    m_HatKnx = regler.GetKnx() != nullptr;
    CreateControls(regler);
    m_mainSizer->SetSizeHints(this);
    Centre(wxBOTH);
}

r700GeraetDlg::~r700GeraetDlg() = default;

void r700GeraetDlg::CreateControls(ReglerQ9&)
{
    const int b = FromDIP(5);
    const wxSize seite = ConvertDialogToPixels(wxSize(200, 215));
    m_Book = new ZoNotebook(this, wxID_ANY);
    m_mainSizer->Add(m_Book, 1, wxEXPAND | wxALL, b);

    auto* allgemein = new wxPanel(m_Book, wxID_ANY);
    m_Book->AddPage(allgemein, ZOTr("Allgemein"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    allgemein->SetSizer(sizer);
    m_Grid =
        new ZOPropertyGrid(allgemein, ID_R700_GERAET_GRID, wxDefaultPosition, seite, 0, "wxPropertyGrid");
    sizer->Add(m_Grid, 1, wxEXPAND | wxALL, b);
    for (const GeraetZeile& z : GeraetZeilen) {
        if (z.nurElMessung && !m_ElMessung)
            continue;
        if (z.kategorie)
            m_Grid->Append(new wxPropertyCategory(ZOTr(z.kategorie), z.kategorie));
        const wxString label = ZOTr(z.label);
        switch (z.art) {
        case GeraetArt::Zahl:
            m_Grid->Append(new WertProperty(label, z.name, wxString()));
            break;
        case GeraetArt::Auswahl:
            m_Grid->Append(new WertEnumProperty(label, z.name));
            break;
        case GeraetArt::Kennwort: {
            // Masked once in the grid: the attribute rebuilds the editor.
            wxPGProperty* row = m_Grid->Append(new GeraetKennwortProperty(label, z.name));
            row->SetAttribute(wxPG_STRING_PASSWORD, true);
            row->SetMaxLength(int(GeraetKennwortLaenge));
            break;
        }
        case GeraetArt::TempKennwort:
            m_Grid->Append(new r700TemporaryUserCodeProperty(label, z.name));
            break;
        }
    }
    if (GeraetTranslateBDB()) {
        m_Grid->Append(new wxPropertyCategory(ZOTr("Benutzerdefinierte Bezeichnungen")));
        wxPGChoices choices;
        choices.Add(ZOTr("undefiniert"), 0);
        const BDBSprachListe sprachen;
        for (int32_t i = 0; i < sprachen.GetAnz(); ++i)
            choices.Add(sprachen.GetNamen()[size_t(i)], i + 1);
        m_Sprache = static_cast<wxEnumProperty*>(
            m_Grid->Append(new wxEnumProperty(ZOTr("Sprache"), "WSprache", choices, 0)));
    }
    m_Grid->FitColumns();

    m_CAN = new r700CANBusSettingsPanel(m_Book, seite);
    m_Book->AddPage(m_CAN, ZOTr("CAN-Bus"));
    if (m_HatCAN2) {
        m_CAN2 = new r700CANBus2SettingsPanel(m_Book, seite);
        m_Book->AddPage(m_CAN2, ZOTr("CAN-Bus2"));
    }
    if (m_HatSX) {
        auto* sx = new wxPanel(m_Book, wxID_ANY);
        m_Book->AddPage(sx, ZOTr("SX-Bus"));
        auto* sxSizer = new wxBoxSizer(wxVERTICAL);
        sx->SetSizer(sxSizer);
        m_GridSX = new ZOPropertyGrid(sx, wxID_ANY, wxDefaultPosition, seite, 0, "wxPropertyGrid");
        sxSizer->Add(m_GridSX, 1, wxEXPAND | wxALL, b);
        m_DatenAusgabe = static_cast<WertEnumProperty*>(
            m_GridSX->Append(new WertEnumProperty(ZOTr("Datenausgabe"), "Datenausgabe")));
        m_GridSX->FitColumns();
    }
    if (m_HatMBus) {
        m_MBus = new r700MBusSettingsPanel(m_Book, seite);
        m_Book->AddPage(m_MBus, ZOTr("M-Bus"));
    }
    if (m_HatModbus) {
        m_Modbus = new r700ModbusSettingsPanel(m_Book, seite);
        m_Book->AddPage(m_Modbus, ZOTr("Modbus"));
    }
    if (m_HatKnx) {
        m_Knx = new r700KnxSettingsPanel(m_Book, seite);
        m_Book->AddPage(m_Knx, ZOTr("KNX-Bus"));
    }
    m_mainSizer->Add(m_buttonSizer, 0, wxEXPAND | wxALL, b);

    m_Grid->Bind(wxEVT_PG_CHANGING, &r700GeraetDlg::OnPropertyChanging, this);
    m_Grid->Bind(wxEVT_PG_CHANGED, &r700GeraetDlg::OnPropertyChanged, this);
}

wxPGProperty* r700GeraetDlg::GetRow(const wxString& name) const
{
    return m_Grid->GetPropertyByName(name);
}

wxArrayString r700GeraetDlg::GetSeiten() const
{
    wxArrayString seiten;
    for (size_t i = 0; i < m_Book->GetPageCount(); ++i)
        seiten.Add(m_Book->GetPageText(i));
    return seiten;
}

bool r700GeraetDlg::Set(ReglerQ9& regler)
{
    r700GeraeteEinst* einst = regler.GetGeraeteEinst();
    wxCHECK_MSG(einst, false, "device without settings");
    for (const GeraetZeile& z : GeraetZeilen) {
        wxPGProperty* row = GetRow(z.name);
        if (!row || !z.wert)
            continue;
        if (z.art == GeraetArt::Zahl)
            static_cast<WertProperty*>(row)->SetWert(z.wert(*einst));
        else
            static_cast<WertEnumProperty*>(row)->SetWert(static_cast<WertEnum&>(z.wert(*einst)));
    }
    // The record holds only the digests of its codes.
    for (const char* name : {"WFachCode", "WExpCode"})
        GetRow(name)->SetValueFromString(wxString());
    if (m_Sprache) {
        m_SpracheBDB = einst->GetSpracheBDB();
        const int32_t k = BDBSprachListe().FindCode(m_SpracheBDB);
        int sel = 0;
        if (k >= 0)
            sel = k + 1;
        else if (m_SpracheBDB != "none") {
            // A language outside the list stays as it was unless the user
            // picks another one.
            wxPGChoices choices = m_Sprache->GetChoices();
            choices.Add(m_SpracheBDB, int(choices.GetCount()));
            sel = int(choices.GetCount()) - 1;
            m_Sprache->SetChoices(choices);
        }
        m_Sprache->SetChoiceSelection(sel);
        m_SpracheAltIdx = sel;
        if (const r700BenDefBezListe* liste = regler.GetBenDefBezListe())
            m_BDBListe = std::make_unique<r700BenDefBezListe>(*liste);
    }
    if (const r700CANBus* can = regler.GetCANBus())
        m_CAN->SetSettings(can->m_Settings);
    if (m_CAN2)
        m_CAN2->SetSettings(regler.GetCANBus2()->m_Settings);
    if (m_DatenAusgabe)
        m_DatenAusgabe->SetWert(regler.GetSXBus()->m_DatenAusgabe);
    if (m_MBus && regler.GetMBus())
        m_MBus->SetSettings(regler.GetMBus()->m_Settings);
    if (m_Modbus && regler.GetModbus())
        m_Modbus->TransferToPanel(*regler.GetModbus());
    if (m_Knx && regler.GetKnx())
        m_Knx->SetSettings(regler.GetKnx()->m_Settings);
    UpdateStates();
    return true;
}

bool r700GeraetDlg::Get(r700GeraetZustand& neu, r700BenDefBezListe* liste)
{
    wxCHECK_MSG(neu.einst, false, "no settings to write into");
    r700GeraeteEinst& einst = *neu.einst;
    for (const GeraetZeile& z : GeraetZeilen) {
        wxPGProperty* row = GetRow(z.name);
        if (!row || !z.wert)
            continue;
        if (z.art == GeraetArt::Zahl)
            static_cast<WertProperty*>(row)->GetWert(z.wert(einst));
        else
            static_cast<WertEnumProperty*>(row)->GetWert(static_cast<WertEnum&>(z.wert(einst)));
    }
    // An entered code goes straight into the record as its digest; the row
    // forgets it.
    for (const char* name : {"WFachCode", "WExpCode"}) {
        wxPGProperty* row = GetRow(name);
        // The value itself: its text form is masked.
        const wxString code = row->GetValue().IsNull() ? wxString() : row->GetValue().GetString();
        if (code.empty())
            continue;
        if (wxString(name) == "WFachCode")
            einst.SetFachCode(code);
        else
            einst.SetExpCode(code);
        row->SetValueFromString(wxString());
    }
    if (m_Sprache) {
        const int sel = m_Sprache->GetChoiceSelection();
        const BDBSprachListe sprachen;
        if (sel <= 0)
            einst.SetSpracheBDB("none");
        else if (sel - 1 < sprachen.GetAnz())
            einst.SetSpracheBDB(sprachen.GetCode(sel - 1));
        else
            einst.SetSpracheBDB(m_SpracheBDB);
        if (liste && (m_BDBListeTrans || m_BDBListe))
            *liste = m_BDBListeTrans ? *m_BDBListeTrans : *m_BDBListe;
    }
    m_CAN->GetSettings(neu.can);
    if (m_CAN2 && neu.can2)
        m_CAN2->GetSettings(*neu.can2);
    if (m_DatenAusgabe && neu.sxAusgabe)
        m_DatenAusgabe->GetWert(*neu.sxAusgabe);
    if (m_MBus && neu.mbus)
        m_MBus->GetSettings(*neu.mbus);
    if (m_Modbus && neu.modbus)
        m_Modbus->TransferFromPanel(*neu.modbus);
    if (m_Knx && neu.knx)
        m_Knx->GetSettings(*neu.knx);
    return true;
}

void r700GeraetDlg::UpdateStates()
{
    auto verstecke = [this](const char* name, bool weg) {
        if (wxPGProperty* row = GetRow(name))
            m_Grid->HideProperty(row, weg);
    };
    verstecke("WKontrast", m_DisplayTyp != r700GeraeteEinst::DisplayKontrast);
    verstecke("WHelligkeit", m_DisplayTyp != r700GeraeteEinst::DisplayHelligkeit);
    for (const char* name : {"WDisplayTO", "WDsplRetAuto", "WDsplRetTime"})
        verstecke(name, m_DisplayTyp == r700GeraeteEinst::OhneDisplay);
    if (m_DisplayTyp != r700GeraeteEinst::OhneDisplay) {
        auto* autoRow = static_cast<WertEnumProperty*>(GetRow("WDsplRetAuto"));
        static_cast<WertProperty*>(GetRow("WDsplRetTime"))->EnableContent(autoRow->GetSelection() == 1);
    }
    if (m_ElMessung) {
        auto* ausgabe = static_cast<WertEnumProperty*>(GetRow("WS0Ausgabe"));
        static_cast<WertProperty*>(GetRow("WS0ImpkWh"))->EnableContent(ausgabe->GetSelection() != 0);
    }
}

void r700GeraetDlg::OnPropertyChanging(wxPropertyGridEvent& event)
{
    if (m_Sprache && event.GetProperty() == m_Sprache)
        m_SpracheAltIdx = m_Sprache->GetChoiceSelection();
    event.Skip();
}

void r700GeraetDlg::OnPropertyChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    if (row == GetRow("WDsplRetAuto") || row == GetRow("WS0Ausgabe"))
        UpdateStates();
    else if (m_Sprache && row == m_Sprache)
        SpracheGeaendert();
}

// ---------------------------------------------------------------- the command

bool r700EditGeraet(wxWindow* parent, ReglerQ9& regler)
{
    d2aCommandProcessor* processor = regler.GetDrawingCommandProcessor();
    wxCHECK_MSG(processor && regler.GetGeraeteEinst(), false, "device without drawing or settings");
    r700GeraetDlg dlg(parent, regler);
    dlg.Set(regler);
    if (dlg.ShowModal() != wxID_OK)
        return false;
    r700GeraetZustand neu = r700GeraetZustand::Von(regler);
    std::unique_ptr<r700BenDefBezListe> liste;
    if (GeraetTranslateBDB() && regler.GetBenDefBezListe())
        liste = std::make_unique<r700BenDefBezListe>(*regler.GetBenDefBezListe());
    d2aCommandGroup* group = processor->CommandGroupStart("r700Geraet edit");
    // Values that could not be written back leave no trace in the history.
    if (!dlg.Get(neu, liste.get())) {
        processor->CommandGroupAbandon(group);
        return false;
    }
    processor->Submit(new d2aCommand_r700Geraet(&regler, std::move(neu)), true);
    if (liste)
        processor->Submit(new d2aCommand_r700BenDefBez(regler.GetBenDefBezListe(), *liste), true);
    processor->CommandGroupEnd(group);
    return true;
}
