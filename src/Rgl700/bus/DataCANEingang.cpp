// One CAN input: its record in the bus block, its project element and the
// hooks of copying, rearranging and documentation.
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/controller/ZahlText.h"
#include "Rgl700/values/DataEinVar.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

// Takes only the numeric kind from nwTyp; its name is replaced by an empty text, as is that of the
// CANEingang type. The member defaults set here are the same numbers Reset() assigns, so a change
// to one belongs in both places.
r700CANEingang::r700CANEingang(ReglerQ9Access* regler, const r700NWTyp& nwTyp, int32_t nr)
    : r700NWEinAus(regler, r700NWTyp(wxString(), nwTyp.GetWert()), r700NWEinAusTyp(wxString(), CANEingang)),
      m_Nr(nr), m_Knoten("knot", 0, Einheit::dimlos, {0, 62}, U8),
      m_Ausgang("ausg", 1, Einheit::dimlos, {1, 64}, U8), m_Timeout("tmot", 20, Einheit(5), {5, 239}, U16),
      m_Werte(U8)
{
    // The name is built in the body because it needs the signal kind, which can be read only after
    // the base class has been constructed.
    m_Name = r700CANKanalName(r700NWTyp::GetText(GetNWTyp()), GetNWTyp(), nr);
    Reset();
}

r700CANEingang::r700CANEingang(const r700CANEingang& other) = default;
r700CANEingang& r700CANEingang::operator=(const r700CANEingang& other) = default;
r700CANEingang::~r700CANEingang() = default;

void r700CANEingang::Assign(const RglEinAus& src)
{
    RglAssignAls(*this, src, "r700CANEingang::Assign");
}

// Puts the input back to node 0, the value ZuText documents as unused. Number, name and signal
// kind stay, as they identify the channel.
void r700CANEingang::Reset()
{
    m_Knoten = 0;
    m_Ausgang = 1;
    m_Timeout = 20;
    m_Werte.Reset();
    ClearBez();
}

wxString r700CANEingang::GetXmlName() const
{
    // The letter keeps analog and digital inputs of the same number apart. Save writes this name
    // and Load looks for it, so changing it would leave existing project files unmatched.
    return WertKey::Nummer(IsAnalog() ? "A" : "D", m_Nr);
}

// Writes a record of fixed size for the signal kind. The order of the fields is the format:
// LiesEeprom reads them in the same sequence, so both methods have to change together.
void r700CANEingang::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    // The kind Unbenutzt has no record here: the call is reported and pos stays where it was,
    // unlike the normal path, which moves a full record on.
    if (GetNWTyp() == Unbenutzt) {
        wxFAIL_COND_MSG("Assert failure", "r700CANEingang::SchreibEeprom");
        return;
    }
    const int32_t groesse = IsAnalog() ? RecordAna : RecordDig;
    SchreibBezEeprom(pos);
    m_Knoten.SchreibEeprom(pos);
    m_Ausgang.SchreibEeprom(pos);
    m_Timeout.SchreibEeprom(pos);
    m_Werte.m_EhNutzung.SchreibEeprom(pos);
    // The two kinds share the fields up to m_EhNutzung and then part: analog adds fault limits,
    // thresholds and sensor settings, digital only its function group and timeout behaviour.
    if (IsAnalog()) {
        m_Werte.m_FktGr.SchreibEeprom(pos);
        m_Werte.m_NutzKsSchwelle.SchreibEeprom(pos);
        m_Werte.m_NutzKsWert.SchreibEeprom(pos);
        m_Werte.m_NutzUbSchwelle.SchreibEeprom(pos);
        m_Werte.m_NutzUbWert.SchreibEeprom(pos);
        m_Werte.SchreibSchwellen(pos);
        m_Werte.m_SensorKorr.SchreibEeprom(pos);
        m_Werte.m_SensorCheck.SchreibEeprom(pos);
        m_Werte.m_VhTimeout.SchreibEeprom(pos);
        m_Werte.m_WertTimeoutAna.SchreibEeprom(pos);
    } else {
        m_Werte.m_FktGrDig.SchreibEeprom(pos);
        m_Werte.m_VhTimeout.SchreibEeprom(pos);
        m_Werte.m_WertTimeoutDig.GetWertDigital().SchreibEeprom(pos);
    }
    wxASSERT_MSG(pos - start <= groesse, "r700CANEingang::SchreibEeprom: pos - start <= record size");
    // Moves to the end of the record however few bytes were written, so the next record starts at
    // a fixed distance. Fields added to a branch must still fit that branch's size.
    pos = start + groesse;
}

// Counterpart of SchreibEeprom. The signal kind is not part of the record; it must already be
// right on entry, because it selects both the size and the layout.
void r700CANEingang::LiesEeprom(DatEeprom& image, const char*& pos)
{
    const char* const start = pos;
    const int32_t groesse = IsAnalog() ? RecordAna : RecordDig;
    LiesBezEeprom(pos);
    if (IsAnalog())
        MigriereBezEeprom(image.GetDataFormatVersion());
    m_Knoten.LiesEeprom(image, pos);
    m_Ausgang.LiesEeprom(image, pos);
    m_Timeout.LiesEeprom(image, pos);
    m_Werte.m_EhNutzung.LiesEeprom(image, pos);
    if (IsAnalog()) {
        m_Werte.m_FktGr.LiesEeprom(image, pos);
        // The group just read goes through its setter before the remaining fields are read, so
        // anything the setter changes in those is overwritten by the record's own values.
        m_Werte.SetFktGr(m_Werte.m_FktGr);
        m_Werte.m_NutzKsSchwelle.LiesEeprom(image, pos);
        m_Werte.m_NutzKsWert.LiesEeprom(image, pos);
        m_Werte.m_NutzUbSchwelle.LiesEeprom(image, pos);
        m_Werte.m_NutzUbWert.LiesEeprom(image, pos);
        m_Werte.LiesSchwellen(image, pos, *this);
        m_Werte.m_SensorKorr.LiesEeprom(image, pos);
        m_Werte.m_SensorCheck.LiesEeprom(image, pos);
        m_Werte.m_VhTimeout.LiesEeprom(image, pos);
        m_Werte.m_WertTimeoutAna.LiesEeprom(image, pos);
    } else {
        m_Werte.m_FktGrDig.LiesEeprom(image, pos);
        m_Werte.SetFktGrDigital(m_Werte.m_FktGrDig);
        m_Werte.m_VhTimeout.LiesEeprom(image, pos);
        m_Werte.m_WertTimeoutDig.GetWertDigital().LiesEeprom(image, pos);
    }
    // Comes after the fields are read, because whether the input counts as unused depends on the
    // loaded state and not on the one before.
    CheckBez(IsUnbenutzt());
    wxASSERT_MSG(pos - start <= groesse, "r700CANEingang::LiesEeprom: pos - start <= record size");
    pos = start + groesse;
}

void r700CANEingang::Save(d2aIOHandlerXMLWrite& writer) const
{
    // An unused input leaves no element in the file. On loading, Load then meets another element,
    // returns without moving the reader and leaves this input as it was.
    if (IsUnbenutzt())
        return;
    writer.WriteStartElementAttributes("nwe");
    writer.WriteAttribute("name", GetXmlName());
    SaveBez(writer);
    m_Knoten.SaveAttr(writer);
    m_Ausgang.SaveAttr(writer);
    m_Timeout.SaveAttr(writer);
    m_Werte.m_EhNutzung.SaveAttr(writer);
    m_Werte.SaveAttr(writer, IsAnalog());
    writer.WriteEndAttributes(true);
}

// Expects the reader on a start tag. Only an element carrying this input's own name is consumed,
// so inputs can be offered the same position one after another.
void r700CANEingang::Load(d2aIOHandlerXMLPull& reader)
{
    if (!IsEigenesElement(reader, "nwe", GetXmlName()))
        return;
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(reader);
    LoadBez(reader);
    if (IsAnalog())
        MigriereBezDatei(version);
    // These three are plain numbers and get the check after loading one by one; the measured-value
    // settings are loaded by m_Werte, which also needs the file version.
    for (Wert* w : {&m_Knoten, &m_Ausgang, &m_Timeout}) {
        w->LoadAttr(reader);
        WertNachLaden(*w);
    }
    m_Werte.m_EhNutzung.LoadAttr(reader);
    m_Werte.LoadAttr(reader, IsAnalog(), version);
    CheckBez(IsUnbenutzt());
    // The element has attributes only, so the next event must be its end tag. The second Next()
    // steps past it and leaves the reader on whatever follows.
    reader.Next();
    reader.Require(END_TAG, "nwe");
    reader.Next();
}

void r700CANEingang::TakeOver(const r700CANEingang& other)
{
    using S = r700CANEingang;
    // Number, name and signal kind are not in this list; the target keeps its place among the
    // channels.
    r700NWUebernehmen<&S::m_Knoten, &S::m_Ausgang, &S::m_Timeout>(*this, other);
    m_Werte.TakeOver(other.m_Werte);
}

bool r700CANEingang::IsGleich(const r700CANEingang& other) const
{
    using S = r700CANEingang;
    // The signal kind is compared first. Once it matches, IsAnalog() of this object holds for the
    // other as well, and the value comparison can rely on it.
    return r700NWGleich<&S::m_NWTyp, &S::m_Knoten, &S::m_Ausgang, &S::m_Timeout>(*this, other) &&
           m_Werte.m_EhNutzung.GetWert() == other.m_Werte.m_EhNutzung.GetWert() &&
           m_Werte.IsGleich(other.m_Werte, IsAnalog());
}

bool r700CANEingang::IsQuelle(const std::vector<const r700EinVar*>& vars) const
{
    // Number alone is ambiguous: analog input 3 and digital input 3 are different sources, so the
    // source kind is passed along.
    return IsQuelleVon(vars, IsAnalog() ? r700EinVar::QCANEinAnalog : r700EinVar::QCANEinDigital, m_Nr);
}

void r700CANEingang::ZuText(DokuTextFile& doku, bool ohneUnbenutzte) const
{
    if (ohneUnbenutzte && m_Knoten.GetWert() == 0)
        return;
    doku.AddHeading(1, wxString::Format("%s %d", _("Eingang"), m_Nr), false);
    // Reached only if unused inputs are wanted: input 3 with node 0 then gives its heading and the
    // single entry "unbenutzt", without the other settings.
    if (m_Knoten.GetWert() == 0) {
        doku.AddValue(2, _("Knoten"), _("unbenutzt"));
        return;
    }
    doku.AddValue(2, _("Knotennummer"), m_Knoten.GetTextZahlEh());
    doku.AddValue(2, _("Ausgangsnummer"), m_Ausgang.GetTextZahlEh());
    ZuTextBez(doku);
    doku.AddValue(2, _("CAN-Bus Timeout"), m_Timeout.GetTextZahlEh());
    doku.AddValue(2, _("Messgröße"), m_Werte.m_EhNutzung.GetText());
    m_Werte.ZuText(doku, IsAnalog());
}

// ---------------------------------------------------------------- simulation

void r700CANEingang::AddSimObjects(r700SimPollListe& liste) const
{
    // Only analog inputs have a status object; 0 stands for none. InterpretSimCanObject makes the
    // same choice and has to stay in step, or polled objects would not be matched to the input.
    if (!IsUnbenutzt())
        AddSimEingang(liste, m_Nr, IsAnalog() ? SimObjAnalog : SimObjDigital, IsAnalog() ? SimObjStatus : 0);
}

void r700CANEingang::InterpretSimCanObject(const r700SimCanObject& objekt)
{
    SetSimEingang(m_SimWert, objekt, m_Nr, IsAnalog() ? SimObjAnalog : SimObjDigital,
                  IsAnalog() ? SimObjStatus : 0);
}

void r700CANEingang::InitSimWert()
{
    // Sets up the simulation value in place, from the value settings, the signal kind and whether
    // the input is in use.
    m_Werte.InitSimWert(m_SimWert.GetBenWert(), GetNWTyp(), !IsUnbenutzt());
}
