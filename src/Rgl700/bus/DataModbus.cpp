// The Modbus choices and masks, the serial settings and the bus block.
#include "Rgl700/bus/DataModbus.h"

#include "NWBusT.h"

#include "Rgl700/controller/ReglerQ9Access.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoDocument.h"
#include "model/ZoProjektDatei.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/richmsgdlg.h>

#include <algorithm>

const char* const r700ModbusDatentyp::Labels[8] = {
    PTR_("8-bit signed integer"),    PTR_("8-bit unsigned integer"), PTR_("16-bit signed integer"),
    PTR_("16-bit unsigned integer"), PTR_("32-bit signed integer"),  PTR_("32-bit unsigned integer"),
    PTR_("32-bit floating point"),   PTR_("64-bit floating point")};
const char* const r700ModbusFunktion::Labels[17] = {"",
                                                    PTR_("1 - Read coils"),
                                                    PTR_("2 - Read discrete inputs"),
                                                    PTR_("3 - Read holding registers"),
                                                    PTR_("4 - Read input registers"),
                                                    PTR_("5 - Write single coil"),
                                                    PTR_("6 - Write single register"),
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    PTR_("15 - Write multiple coils"),
                                                    PTR_("16 - Write multiple registers")};
const char* const r700ModbusByteorder::Labels[4] = {PTR_("Big-endian"), PTR_("Little-endian"),
                                                    PTR_("BE byte-swapped"), PTR_("BE word-swapped")};
const char* const r700ModbusMasterSlave::Labels[2] = {PTR_("Master"), PTR_("Slave")};
const char* const r700ModbusBaudrate::Labels[8] = {PTR_("1200"),  PTR_("2400"),  PTR_("4800"),
                                                   PTR_("9600"),  PTR_("19200"), PTR_("38400"),
                                                   PTR_("57600"), PTR_("115200")};
const char* const r700ModbusParity::Labels[3] = {PTR_("Gerade"), PTR_("Ungerade"), PTR_("Keine")};
const char* const r700ModbusWertTimeoutVerh::Labels[2] = {PTR_("Unverändert"), PTR_("Startwert")};

const WertEnumMask ModbusFunkEinAnaAuswahl{3, 4};
const WertEnumMask ModbusFunkEinDigAuswahl{1, 2};
const WertEnumMask ModbusFunkAusAnaAuswahl{6, 16};
const WertEnumMask ModbusFunkAusDigAuswahl{5, 15};
const WertEnumMask ModbusDtypAuswahl{0, 1, 2, 3};
const WertEnumMask ModbusBordAuswahl{0, 1};

const d2aCommandId r700ZocoModbusCommandId{"r700ZocoModbus"};

// ---------------------------------------------------------------- settings

r700ModbSettings::r700ModbSettings(r700Modbus* owner)
    : m_Owner(owner), m_MasterSlave("MaSl", Master, U8), m_Geraet("Ger", 1, Einheit::dimlos, {1, 255}, U16),
      m_AdrRaum("AdrR", 0, U8), m_Baudrate("Baud", 0, U8), m_Parity("ParB", 0, U8),
      m_Stopbits(PTRNC_("22", "Stop"), 1, Einheit::dimlos, {1, 2}, U8)
{
}

void r700ModbSettings::SchreibEeprom(char*& pos) const
{
    for (const WertBase* w :
         {static_cast<const WertBase*>(&m_MasterSlave), static_cast<const WertBase*>(&m_Geraet),
          static_cast<const WertBase*>(&m_Baudrate), static_cast<const WertBase*>(&m_Parity),
          static_cast<const WertBase*>(&m_Stopbits), static_cast<const WertBase*>(&m_AdrRaum)})
        w->SchreibEeprom(pos);
}

void r700ModbSettings::LiesEeprom(DatEeprom& image, const char*& pos)
{
    m_MasterSlave.LiesEeprom(image, pos);
    // The outputs' allowed data types follow the role before their records
    // are read.
    if (m_Owner)
        m_Owner->SetMasterSlave(m_MasterSlave.GetWert());
    for (WertBase* w : {static_cast<WertBase*>(&m_Geraet), static_cast<WertBase*>(&m_Baudrate),
                        static_cast<WertBase*>(&m_Parity), static_cast<WertBase*>(&m_Stopbits)})
        w->LiesEeprom(image, pos);
    if (image.GetDataFormatVersion() >= 16)
        m_AdrRaum.LiesEeprom(image, pos);
    else
        m_AdrRaum = 0;
}

void r700ModbSettings::Save(d2aIOHandlerXMLWrite& writer) const
{
    for (const WertBase* w :
         {static_cast<const WertBase*>(&m_MasterSlave), static_cast<const WertBase*>(&m_Geraet),
          static_cast<const WertBase*>(&m_AdrRaum), static_cast<const WertBase*>(&m_Baudrate),
          static_cast<const WertBase*>(&m_Parity), static_cast<const WertBase*>(&m_Stopbits)})
        w->Save(writer);
}

void r700ModbSettings::Load(d2aIOHandlerXMLPull& reader)
{
    LoadWertList(reader, {&m_MasterSlave, &m_Geraet, &m_AdrRaum, &m_Baudrate, &m_Parity, &m_Stopbits});
    // A file's number passes its range as an edit would.
    WertNachLaden(m_Geraet);
    m_Stopbits = m_Stopbits.GetWert();
    if (!(ZoProjektDatei::GetDateiVersion(reader) >= d2aVersion(1, 0, 15)))
        m_AdrRaum = 0;
    if (m_Owner)
        m_Owner->SetMasterSlave(m_MasterSlave.GetWert());
}

void r700ModbSettings::ZuText(DokuTextFile& doku) const
{
    doku.AddValue(0, _("Master/Slave"), m_MasterSlave.GetText());
    if (IsSlave()) {
        doku.AddValue(0, _("Gerät"), m_Geraet.GetTextZahl());
        doku.AddValue(0, _("Gemeinsamer Adressraum"), m_AdrRaum.GetText());
    }
    doku.AddValue(0, _("Baudrate"), m_Baudrate.GetText());
    doku.AddValue(0, _("Parität"), m_Parity.GetText());
    doku.AddValue(0, _("Stopbits"), m_Stopbits.GetTextZahl());
    doku.AddText(0, wxString());
}

// ---------------------------------------------------------------- bus

namespace
{

wxString& ModbusText()
{
    static wxString text;
    return text;
}

// The role asked of the user for an element of an old element library, which
// carries no Modbus settings: 0 Master, 1 Slave, -1 when the user cancelled
// or there is no element to name. An answer for all elements is kept by the
// document for the rest of its load.
int32_t ModbusFrageMasterSlave(d2aIOHandlerXMLPull& reader)
{
    auto* pelko = dynamic_cast<d2aIOHandlerPelkoIn*>(&reader);
    auto* dokument = pelko ? wxDynamicCast(pelko->GetObjectToLoad(), ZoDocument) : nullptr;
    if (dokument && dokument->GetModbusRole() >= 0)
        return dokument->GetModbusRole();
    const d2aCameleon* element = pelko ? pelko->GetLastCameleon() : nullptr;
    if (!element)
        return -1;
    const wxString datei = dokument ? dokument->GetFilename().GetFullName() : wxString();
    wxRichMessageDialog frage(
        d2aDialogParent(),
        wxString::Format(_("Laden der Bibliothek '%s' erfordert das Nachtragen fehlender Information."),
                         datei),
        "Pelko2", wxYES_NO | wxCANCEL | wxICON_WARNING);
    frage.SetExtendedMessage(
        wxString::Format(_("Legen Sie bitte fest, ob das Element '%s' für einen Modbus-Master oder Slave "
                           "bestimmt ist."),
                         element->GetName()) +
        " " +
        _("Eine Auswahl ist notwendig aber nur relevant, wenn Modbus-Eingänge oder Ausgänge enthalten "
          "sind."));
    frage.SetYesNoLabels(_("Master"), _("Slave"));
    frage.ShowCheckBox(_("Alle Elemente in der Bibliothek"));
    const int antwort = frage.ShowModal();
    if (antwort != wxID_YES && antwort != wxID_NO)
        return -1;
    const int32_t rolle = antwort == wxID_YES ? r700ModbSettings::Master : r700ModbSettings::Slave;
    if (dokument && frage.IsCheckBoxChecked())
        dokument->SetModbusRole(rolle);
    return rolle;
}

} // namespace

r700Modbus::r700Modbus(ReglerQ9Access* regler) : m_Settings(this)
{
    ModbusText() = _("Modbus");
    if (!regler)
        return;
    BaueKanaele(regler, regler->GetAnzModbusEin(), regler->GetAnzModbusAus(), this);
}

r700Modbus::r700Modbus(const r700Modbus& other) : r700NWBus(other), m_Settings(other.m_Settings)
{
    ModbusText() = _("Modbus");
    SetOwner();
}

r700Modbus& r700Modbus::operator=(const r700Modbus& other)
{
    if (this == &other)
        return *this;
    m_Settings = other.m_Settings;
    r700NWBus::operator=(other);
    SetOwner();
    return *this;
}

r700Modbus::~r700Modbus() = default;

void r700Modbus::SetOwner()
{
    m_Settings.m_Owner = this;
    for (r700ModbusEingang& e : m_Eingaenge)
        e.SetOwner(this);
    for (r700ModbusAusgang& a : m_Ausgaenge)
        a.SetOwner(this);
}

const wxString& r700Modbus::GetBusText()
{
    return ModbusText();
}

void r700Modbus::Load(d2aIOHandlerXMLPull& reader)
{
    const bool bibliothek = !r700NWBlockLoadStart(reader, Block.name, Block.laden);
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(reader);
    if (!bibliothek || version >= d2aVersion(1, 0, 15)) {
        m_Settings.Load(reader);
    } else {
        // Element libraries before 1.0.15 carry no settings, but the role
        // decides what an output may carry: the user supplies it, or the
        // library is not loaded.
        const int32_t rolle = ModbusFrageMasterSlave(reader);
        if (rolle < 0) {
            TheGeneralGlobal->ReportError(
                d2aError_XMLparse,
                wxString::Format(
                    _("Bibliothek (Version %s): Elemente ohne Modbus-Einstellungen des Gerätes."),
                    version.ToString()));
            throw d2aIOHandlerXMLException("Missing Modbus settings (master/slave)",
                                           reader.GetCurrentLineNumber(), reader.GetCurrentColumnNumber());
        }
        auto* pelko = dynamic_cast<d2aIOHandlerPelkoIn*>(&reader);
        if (auto* dokument = pelko ? wxDynamicCast(pelko->GetObjectToLoad(), ZoDocument) : nullptr)
            dokument->SetCompletedOnLoad(true);
        SetMasterSlave(rolle);
    }
    LoadKanaele(reader);
    r700NWBlockLoadEnde(reader);
}

void r700Modbus::ZuText(DokuTextFile& doku, bool ohneUnbenutzte) const
{
    m_Settings.ZuText(doku);
    ZuTextKanaele(doku, ohneUnbenutzte);
}

void r700Modbus::SetMasterSlave(int32_t wert)
{
    m_Settings.m_MasterSlave = wert;
    for (size_t nr = 1; nr < m_Ausgaenge.size(); ++nr)
        m_Ausgaenge[nr].SetFunktion(m_Ausgaenge[nr].m_Funktion.GetWert());
}

// ---------------------------------------------------------------- shared by the channels

wxString r700ModbusKanalText(bool eingang, int32_t nr)
{
    if (nr == 0)
        return _("unbenutzt");
    return wxString::Format("%s %d", eingang ? _("Eing.") : _("Ausg."), nr);
}

bool r700ModbusIsEigenesElement(const d2aIOHandlerXMLPull& reader, const char* tag, int32_t nr)
{
    return reader.GetEventType() == START_TAG && reader.GetTagName() == tag &&
           reader.GetAttributeValueNumber<int64_t>("nr", -1) == nr;
}

int32_t r700ModbusAdrAlt(bool analog, int32_t nr)
{
    return analog ? 2 * nr - 2 : nr - 1;
}

int32_t r700ModbusAnzRegister(int32_t nwTyp, int32_t datentyp)
{
    if (nwTyp != r700NWEinAus::Analog)
        return 1;
    if (datentyp == 7)
        return 4;
    return datentyp >= 4 && datentyp <= 6 ? 2 : 1;
}

int32_t r700ModbusUeberlappung(int32_t a, int32_t nA, int32_t b, int32_t nB)
{
    if (b > a)
        return b <= a + nA - 1 ? b - a + 1 : 0;
    return b + nB > a ? 1 : 0;
}

r700ModbusKanalFelder::r700ModbusKanalFelder(r700Modbus* owner, int32_t funktion)
    : m_Owner(owner), m_Geraet("ger", 1, Einheit::dimlos, {1, 255}, U16), m_Funktion("funk", funktion, U8),
      m_Adr("adr", 0, Einheit::dimlos, {0, 65535}, U32), m_Datentyp("dtyp", 2, U8),
      m_Byteorder("bord", 0, U8), m_Teiler("teil", 1, Einheit::dimlos, {1, 100000}, U32),
      m_Faktor("fakt", 1, Einheit::dimlos, {1, 100000}, U32),
      m_Ruhezeit("rhzt", 0, Einheit::dimlos, {0, 2000}, U16)
{
}

bool r700ModbusKanalFelder::IsSlave() const
{
    return m_Owner && m_Owner->m_Settings.IsSlave();
}

void r700ModbusKanalFelder::FelderVorgabe(int32_t nr)
{
    m_Geraet = 1;
    m_Adr = 2 * nr - 2;
    m_Datentyp = 2;
    m_Byteorder = 0;
    m_Teiler = 1;
    m_Faktor = 1;
    m_Ruhezeit = 0;
}

void r700ModbusKanalFelder::SetFunktionen(int32_t typ, const WertEnumMask& ana, const WertEnumMask& dig)
{
    if (typ == r700NWEinAus::Analog)
        m_Funktion.SetMask(ana);
    else if (typ == r700NWEinAus::Digital)
        m_Funktion.SetMask(dig);
    else
        m_Funktion.SetMask(WertEnumMask());
}

void r700ModbusKanalFelder::LiesAdresse(bool analog, int32_t nr, DatEeprom& image, const char*& pos)
{
    if (IsSlave()) {
        r700ModbusLiesAdrSlave(m_Adr, analog, nr, image, pos);
        return;
    }
    m_Funktion.LiesEeprom(image, pos);
    m_Geraet.LiesEeprom(image, pos);
    m_Adr.LiesEeprom(image, pos);
}

void r700ModbusKanalFelder::LiesRuhezeit(DatEeprom& image, const char*& pos, const char* an)
{
    pos = an;
    if (image.GetDataFormatVersion() >= 20)
        m_Ruhezeit.LiesEeprom(image, pos);
}

void r700ModbusKanalFelder::SaveAdresse(d2aIOHandlerXMLWrite& writer, const WertBase& typ) const
{
    for (const WertBase* w :
         {&typ, static_cast<const WertBase*>(&m_Geraet), static_cast<const WertBase*>(&m_Funktion),
          static_cast<const WertBase*>(&m_Adr)})
        w->SaveAttr(writer);
}

void r700ModbusKanalFelder::LoadAdresse(d2aIOHandlerXMLPull& reader, const d2aVersion& version, bool analog,
                                        int32_t nr)
{
    for (WertBase* w : {static_cast<WertBase*>(&m_Geraet), static_cast<WertBase*>(&m_Funktion),
                        static_cast<WertBase*>(&m_Adr)})
        LoadWertAttr(reader, *w);
    if (!(version >= d2aVersion(1, 0, 15)) && IsSlave())
        m_Adr = r700ModbusAdrAlt(analog, nr);
}

void r700ModbusLiesAdrSlave(Wert& adr, bool analog, int32_t nr, DatEeprom& image, const char*& pos)
{
    pos += 3;
    if (image.GetDataFormatVersion() >= 16) {
        adr.LiesEeprom(image, pos);
    } else {
        adr = r700ModbusAdrAlt(analog, nr);
        pos += 4;
    }
}

void r700ModbusMigriereBez(r700NWEinAus& kanal, bool vor7, bool vor9)
{
    kanal.SetBez(r700NWEinAus::MigriereGruppe(kanal.GetBezGrp(), false, vor7, vor9), kanal.GetBezNr(),
                 kanal.GetBezIdx());
}

void r700ModbusMigriereBezDatei(r700NWEinAus& kanal, const d2aVersion& version)
{
    r700ModbusMigriereBez(kanal, !(version >= d2aVersion(1, 0, 8)), !(version >= d2aVersion(1, 0, 9)));
}
