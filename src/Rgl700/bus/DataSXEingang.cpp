// One SX-Bus input: its record in the bus block, its project element and
// the hooks of copying, rearranging and documentation.
#include "Rgl700/bus/DataSX.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

wxString SXKanalText(bool eingang, int32_t nr)
{
    if (nr == 0)
        return _("unbenutzt");
    return wxString::Format("%s %d", eingang ? _("Eingang") : _("Ausgang"), nr);
}

r700SXEingang::r700SXEingang(ReglerQ9Access* regler, int32_t nr)
    : r700NWEingangT(regler, r700NWTyp("typ", Unbenutzt), r700NWEinAusTyp(wxString(), SXEingang)), m_Nr(nr),
      m_Name(SXKanalText(true, nr)), m_Adr("adr", 1, Einheit::dimlos, {1, 15}, U8),
      m_Indx("indx", 1, Einheit::dimlos, {1, 15}, U8), m_Werte(S32)
{
    Reset();
}

r700SXEingang::r700SXEingang(const r700SXEingang& other) = default;
r700SXEingang& r700SXEingang::operator=(const r700SXEingang& other) = default;
r700SXEingang::~r700SXEingang() = default;

void r700SXEingang::Assign(const RglEinAus& src)
{
    RglAssignAls(*this, src, "r700SXEingang::Assign");
}

void r700SXEingang::Reset()
{
    m_NWTyp = Unbenutzt;
    m_Adr = 1;
    m_Indx = 1;
    m_Werte.Reset();
    ClearBez();
}

void r700SXEingang::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    SchreibBezEeprom(pos);
    m_NWTyp.SchreibEeprom(pos);
    m_Adr.SchreibEeprom(pos);
    m_Indx.SchreibEeprom(pos);
    m_Werte.SchreibNutzungen(pos);
    m_Werte.SchreibSignalWerte(pos, GetNWTyp());
    wxASSERT_MSG(pos - start <= Record, "r700SXEingang::SchreibEeprom: pos - start <= 0x40");
    pos = start + Record;
}

void r700SXEingang::LiesEeprom(DatEeprom& image, const char*& pos)
{
    const char* const start = pos;
    LiesBezEeprom(pos);
    m_NWTyp.LiesEeprom(image, pos);
    m_Adr.LiesEeprom(image, pos);
    m_Indx.LiesEeprom(image, pos);
    m_Werte.LiesNutzungen(image, pos);
    if (IsAnalog())
        MigriereBezEeprom(image.GetDataFormatVersion());
    m_Werte.LiesSignalWerte(image, pos, *this);
    CheckBez(IsUnbenutzt());
    wxASSERT_MSG(pos - start <= Record, "r700SXEingang::LiesEeprom: pos - start <= 0x40");
    pos = start + Record;
}

void r700SXEingang::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (IsUnbenutzt())
        return;
    writer.WriteStartElementAttributes("sxe");
    writer.WriteAttribute("name", wxString::Format("E%d", m_Nr));
    SaveBez(writer);
    for (const WertBase* w :
         {static_cast<const WertBase*>(&m_NWTyp), static_cast<const WertBase*>(&m_Adr),
          static_cast<const WertBase*>(&m_Indx), static_cast<const WertBase*>(&m_Werte.m_EhNutzung)})
        w->SaveAttr(writer);
    m_Werte.SaveAttr(writer, IsAnalog());
    writer.WriteEndAttributes(true);
}

void r700SXEingang::Load(d2aIOHandlerXMLPull& reader)
{
    if (!IsEigenesElement(reader, "sxe", wxString::Format("E%d", m_Nr)))
        return;
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(reader);
    LoadBez(reader);
    m_NWTyp.LoadAttr(reader);
    for (Wert* w : {&m_Adr, &m_Indx}) {
        w->LoadAttr(reader);
        WertNachLaden(*w);
    }
    m_Werte.m_EhNutzung.LoadAttr(reader);
    if (IsAnalog())
        MigriereBezDatei(version);
    if (GetNWTyp() != Unbenutzt)
        m_Werte.LoadAttr(reader, IsAnalog(), version);
    CheckBez(IsUnbenutzt());
    reader.Next();
    reader.Require(END_TAG, "sxe");
    reader.Next();
}

void r700SXEingang::TakeOver(const r700SXEingang& src)
{
    SetBez(src.GetBezGrp(), src.GetBezNr(), src.GetBezIdx());
    m_NWTyp = src.GetNWTyp();
    m_Adr = src.m_Adr.GetWert();
    m_Indx = src.m_Indx.GetWert();
    m_Werte.TakeOver(src.m_Werte);
}

bool r700SXEingang::IsGleich(const r700SXEingang& other) const
{
    return IsBezGleich(other) && GetNWTyp() == other.GetNWTyp() && m_Adr.GetWert() == other.m_Adr.GetWert() &&
           m_Indx.GetWert() == other.m_Indx.GetWert() &&
           m_Werte.m_EhNutzung.GetWert() == other.m_Werte.m_EhNutzung.GetWert() &&
           m_Werte.IsGleich(other.m_Werte, IsAnalog());
}

void r700SXEingang::ZuText(DokuTextFile& doku, bool nurBenutzte) const
{
    if (nurBenutzte && IsUnbenutzt())
        return;
    doku.AddHeading(1, wxString::Format("%s %d", _("Eingang"), m_Nr), false);
    doku.AddValue(2, _("Typ"), m_NWTyp.GetText());
    if (IsUnbenutzt())
        return;
    doku.AddValue(2, _("Adresse"), m_Adr.GetTextZahlEh());
    doku.AddValue(2, _("Index"), m_Indx.GetTextZahlEh());
    ZuTextBez(doku);
    doku.AddValue(2, _("Messgröße"), m_Werte.m_EhNutzung.GetText());
    m_Werte.ZuText(doku, IsAnalog());
}

// ---------------------------------------------------------------- simulation

void r700SXEingang::AddSimObjects(r700SimPollListe& liste) const
{
    if (!IsUnbenutzt())
        AddSimEingang(liste, m_Nr, SimObjWert, IsAnalog() ? SimObjStatus : 0);
}

void r700SXEingang::InterpretSimCanObject(const r700SimCanObject& objekt)
{
    if (!IsUnbenutzt())
        SetSimEingang(m_SimWert, objekt, m_Nr, SimObjWert, IsAnalog() ? SimObjStatus : 0);
}

void r700SXEingang::InitSimWert()
{
    m_Werte.InitSimWert(m_SimWert.GetBenWert(), GetNWTyp(), !IsUnbenutzt());
}
