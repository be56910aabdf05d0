// One CAN output: its record in the bus block, its project element and the
// hooks of copying, rearranging and documentation.
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/controller/ZahlText.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

// Both send conditions are created whatever the kind, but only the one matching the kind is
// stored, loaded and documented. The key of the input variable depends on the kind too: "NWAA"
// with the number for analog, "NWAD" for digital and also for the unused element.
r700CANAusgang::r700CANAusgang(ReglerQ9Access* regler, const r700NWTyp& nwTyp, int32_t nr)
    : r700NWEinAus(regler, r700NWTyp(wxString(), nwTyp.GetWert()), r700NWEinAusTyp(wxString(), CANAusgang)),
      m_SendAna("senda", 10, Einheit::dimlos, {0, 1000}, U16), m_SendDig("sendd", 1, U8),
      m_Intervall("int", 5, Einheit(5), {1, 59}, U32), m_Blockier("blo", 10, Einheit(4), {0, 119}, U32),
      m_Nr(nr), m_EinVar(regler, WertKey::Nummer(nwTyp.GetWert() == Analog ? "NWAA" : "NWAD", nr),
                         _("Eingangsvariable"), r700EinVarTyp(wxString(), nwTyp.GetWert()), true)
{
    m_Name = r700CANKanalName(r700NWTyp::GetText(GetNWTyp()), GetNWTyp(), nr);
    Reset();
}

r700CANAusgang::r700CANAusgang(const r700CANAusgang& other) = default;
r700CANAusgang& r700CANAusgang::operator=(const r700CANAusgang& other) = default;
r700CANAusgang::~r700CANAusgang() = default;

void r700CANAusgang::Assign(const RglEinAus& src)
{
    RglAssignAls(*this, src, "r700CANAusgang::Assign");
}

// Repeats the start values of the constructor's initialiser list, so the two places have to be
// changed together. The input variable keeps its assignment.
void r700CANAusgang::Reset()
{
    m_SendAna = 10;
    m_SendDig = 1;
    m_Intervall = 5;
    m_Blockier = 10;
    ClearBez();
}

void r700CANAusgang::SetRegler(ReglerQ9Access* regler)
{
    r700NWEinAus::SetRegler(regler);
    // The input variable was given the controller separately in the constructor, so a change of
    // controller has to be passed on to it as well.
    m_EinVar.NeuerBesitzer(nullptr, regler);
}

// Save writes this name and Load compares against it to recognise the channel's own element, so a
// change would stop existing project files from matching.
wxString r700CANAusgang::GetXmlName() const
{
    return WertKey::Nummer(IsAnalog() ? "A" : "D", m_Nr);
}

void r700CANAusgang::SchreibEeprom(char*& pos) const
{
    // The start is remembered because the fields do not fill the record: at the end pos is set to
    // start + Record, which keeps the channels at equal distances.
    char* const start = pos;
    SchreibBezEeprom(pos);
    m_EinVar.SchreibEeprom(pos);
    // The analog condition is a U16 and the digital one a U8, so the fields behind it lie at
    // different offsets for the two kinds. LiesEeprom must therefore decide by the same kind.
    if (IsAnalog())
        m_SendAna.SchreibEeprom(pos);
    else
        m_SendDig.SchreibEeprom(pos);
    m_Blockier.SchreibEeprom(pos);
    m_Intervall.SchreibEeprom(pos);
    *pos++ = 2;
    wxASSERT_MSG(pos - start <= Record, "r700CANAusgang::SchreibEeprom: pos - start <= 0x30");
    pos = start + Record;
}

void r700CANAusgang::LiesEeprom(DatEeprom& image, const char*& pos)
{
    const char* const start = pos;
    LiesBezEeprom(pos);
    // Only designations of analog outputs are converted from older data versions, here by the
    // version of the image and in Load by that of the file.
    if (IsAnalog())
        MigriereBezEeprom(image.GetDataFormatVersion());
    m_EinVar.LiesEeprom(image, pos);
    // An unused channel has no send condition to read and steps over one byte instead, the width
    // of the digital one.
    if (IsAnalog())
        m_SendAna.LiesEeprom(image, pos);
    else if (GetNWTyp() == Digital)
        m_SendDig.LiesEeprom(image, pos);
    else
        ++pos;
    m_Blockier.LiesEeprom(image, pos);
    m_Intervall.LiesEeprom(image, pos);
    // Steps over the closing byte, which SchreibEeprom sets to 2; its value is not evaluated.
    ++pos;
    CheckBez(GetNWTyp() == Unbenutzt);
    wxASSERT_MSG(pos - start <= Record, "r700CANAusgang::LiesEeprom: pos - start <= 0x30");
    pos = start + Record;
}

void r700CANAusgang::Save(d2aIOHandlerXMLWrite& writer) const
{
    const bool platziert = IsPlatziert(IsAnalog() ? 6 : 7, m_Nr, "r700CANAusgang::Save");
    // An output without an input variable is still saved if it is placed somewhere, otherwise it
    // gets no element at all. Load copes with the gap, since it returns at an element that is not
    // its own and leaves the channel's values as they are.
    if (!m_EinVar.IsBenutzt() && !platziert)
        return;
    writer.WriteStartElementAttributes("nwa");
    writer.WriteAttribute("name", GetXmlName());
    SaveBez(writer);
    m_Intervall.SaveAttr(writer);
    m_Blockier.SaveAttr(writer);
    if (IsAnalog())
        m_SendAna.SaveAttr(writer);
    else
        m_SendDig.SaveAttr(writer);
    writer.WriteEndAttributes();
    m_EinVar.Save(writer);
    writer.WriteEndElement();
}

void r700CANAusgang::Load(d2aIOHandlerXMLPull& reader)
{
    if (!IsEigenesElement(reader, "nwa", GetXmlName()))
        return;
    LoadBez(reader);
    if (IsAnalog())
        MigriereBezDatei(ZoProjektDatei::GetDateiVersion(reader));
    // The cast gives both branches the common type Wert*, as the two send conditions differ in
    // type. All three are attributes of "nwa" and must be read before the reader moves on to the
    // child element of the input variable.
    for (Wert* w : {&m_Intervall, &m_Blockier, IsAnalog() ? &m_SendAna : static_cast<Wert*>(&m_SendDig)}) {
        w->LoadAttr(reader);
        WertNachLaden(*w);
    }
    reader.Next();
    m_EinVar.Load(reader);
    CheckBez(GetNWTyp() == Unbenutzt);
    reader.Require(END_TAG, "nwa");
    reader.Next();
}

void r700CANAusgang::TakeOver(const r700CANAusgang& other)
{
    using S = r700CANAusgang;
    // Names the members to be taken over; the input variable and the designation are not among
    // them.
    r700NWUebernehmen<&S::m_SendAna, &S::m_SendDig, &S::m_Intervall, &S::m_Blockier>(*this, other);
}

void r700CANAusgang::ZuText(DokuTextFile& doku, bool ohneUnbenutzte) const
{
    if (ohneUnbenutzte && !m_EinVar.IsBenutzt())
        return;
    // Comes before the second check, so that with ohneUnbenutzte false an unused output still
    // appears with its variable, but without designation and send values.
    m_EinVar.ZuText(doku);
    if (!m_EinVar.IsBenutzt())
        return;
    ZuTextBez(doku);
    if (IsAnalog())
        doku.AddValue(2, _("bei Änderung >"), m_SendAna.GetTextZahlEh());
    else
        doku.AddValue(2, _("bei Änderung"), m_SendDig.GetText());
    doku.AddValue(2, _("Blockierzeit"), m_Blockier.GetTextZahlEh());
    doku.AddValue(2, _("Intervallzeit"), m_Intervall.GetTextZahlEh());
}

// ---------------------------------------------------------------- simulation

void r700CANAusgang::AddSimObjects(r700SimPollListe& liste) const
{
    // Object kind and number are the same pair that InterpretSimCanObject uses to pick out the
    // value of this output.
    if (!IsUnbenutzt())
        AddSimObjekte(liste, m_Nr, {IsAnalog() ? SimObjAnalog : SimObjDigital});
}

void r700CANAusgang::InterpretSimCanObject(const r700SimCanObject& objekt)
{
    SetSimAusgang(m_SimWert, objekt, m_Nr, IsAnalog() ? SimObjAnalog : SimObjDigital);
}
