// The frame of a bus channel's record, element and documentation. A
// channel's source includes this, defines its S::Satz and then instantiates
// r700NWKanal and r700NWEingangT or r700NWAusgangT for its class.
#pragma once

#include "Rgl700/bus/NWKanal.h"
#include "Rgl700/controller/ZahlText.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

#include <string>

template <class S>
r700NWKanal<S>::r700NWKanal(ReglerQ9Access* regler, const r700NWTyp& nwTyp, int32_t art, int32_t nr,
                            const wxString& name)
    : r700NWEinAus(regler, nwTyp, r700NWEinAusTyp(wxString(), art)), m_Nr(nr), m_Name(name)
{
}

template <class S> void r700NWKanal<S>::Assign(const RglEinAus& src)
{
    // Made once per kind of channel, as the output's save does: copies of
    // channels ask this for every channel.
    static const std::string wo(wxString::Format("%s::Assign", S::Satz::Art.klasse).mb_str());
    RglAssignAls(static_cast<S&>(*this), src, wo.c_str());
}

template <class S> void r700NWKanal<S>::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    SchreibBezEeprom(pos);
    S::Satz::Schreib(Self(), pos, start);
    wxASSERT_MSG(pos - start <= S::Record,
                 wxString::Format("%s::SchreibEeprom: past the record", S::Satz::Art.klasse));
    pos = start + S::Record;
}

template <class S> void r700NWKanal<S>::LiesEeprom(DatEeprom& image, const char*& pos)
{
    const char* const start = pos;
    LiesBezEeprom(pos);
    S& k = static_cast<S&>(*this);
    S::Satz::Lies(k, image, pos, start);
    CheckBez(k.IsBezFrei());
    wxASSERT_MSG(pos - start <= S::Record,
                 wxString::Format("%s::LiesEeprom: past the record", S::Satz::Art.klasse));
    pos = start + S::Record;
}

template <class S> void r700NWKanal<S>::SaveStart(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteStartElementAttributes(S::Satz::Art.tag);
    if (S::Satz::Art.name)
        writer.WriteAttribute("name", r700ZahlFormat(S::Satz::Art.name, GetNr()));
    else
        writer.WriteAttribute("nr", GetNr());
    SaveBez(writer);
}

template <class S> bool r700NWKanal<S>::IsEigenes(const d2aIOHandlerXMLPull& reader) const
{
    if (S::Satz::Art.name)
        return IsEigenesElement(reader, S::Satz::Art.tag, r700ZahlFormat(S::Satz::Art.name, GetNr()));
    if (reader.GetEventType() != START_TAG || reader.GetTagName() != S::Satz::Art.tag)
        return false;
    if (S::Satz::Art.nrPflicht)
        return reader.RequireAttributeValueNumber<int32_t>("nr") == GetNr();
    return reader.GetAttributeValueNumber<int64_t>("nr", -1) == GetNr();
}

// ---------------------------------------------------------------- inputs

template <class S>
r700NWEingangT<S>::r700NWEingangT(ReglerQ9Access* regler, int32_t art, int32_t nr, const wxString& name)
    : r700NWKanal<S>(regler, r700NWTyp("typ", r700NWEinAus::Unbenutzt), art, nr, name), m_Werte(S32)
{
}

template <class S>
void r700NWEingangT<S>::SchreibKopf(char*& pos, std::initializer_list<const WertBase*> felder,
                                    bool mitCheck) const
{
    this->m_NWTyp.SchreibEeprom(pos);
    for (const WertBase* f : felder)
        f->SchreibEeprom(pos);
    if (mitCheck)
        m_Werte.SchreibCheckNutzungen(pos);
    else
        m_Werte.SchreibNutzungen(pos);
    m_Werte.SchreibSignalWerte(pos, this->GetNWTyp());
}

template <class S>
template <class M>
void r700NWEingangT<S>::LiesKopf(DatEeprom& image, const char*& pos, std::initializer_list<WertBase*> felder,
                                 bool mitCheck, M migriere)
{
    this->m_NWTyp.LiesEeprom(image, pos);
    for (WertBase* f : felder)
        f->LiesEeprom(image, pos);
    if (mitCheck)
        m_Werte.LiesCheckNutzungen(image, pos);
    else
        m_Werte.LiesNutzungen(image, pos);
    if (this->IsAnalog())
        migriere();
    m_Werte.LiesSignalWerte(image, pos, *this);
}

template <class S> void r700NWEingangT<S>::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (IsUnbenutzt())
        return;
    this->SaveStart(writer);
    S::Satz::Save(this->Self(), writer);
    writer.WriteEndAttributes(true);
}

template <class S> void r700NWEingangT<S>::Load(d2aIOHandlerXMLPull& reader)
{
    if (!this->IsEigenes(reader))
        return;
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(reader);
    this->LoadBez(reader);
    S::Satz::Load(static_cast<S&>(*this), reader, version);
    this->CheckBez(IsUnbenutzt());
    reader.Next();
    reader.Require(END_TAG, S::Satz::Art.tag);
    reader.Next();
}

template <class S> void r700NWEingangT<S>::ZuText(DokuTextFile& doku, bool nurBenutzte) const
{
    if (nurBenutzte && IsUnbenutzt())
        return;
    doku.AddHeading(1, wxString::Format("%s %d", _("Eingang"), this->GetNr()), false);
    doku.AddValue(2, _("Typ"), this->m_NWTyp.GetText());
    if (!IsUnbenutzt())
        S::Satz::ZuText(this->Self(), doku);
}

// ---------------------------------------------------------------- outputs

template <class S>
r700NWAusgangT<S>::r700NWAusgangT(ReglerQ9Access* regler, int32_t typ, int32_t art, int32_t nr,
                                  const wxString& name, const WertKey& key)
    : r700NWKanal<S>(regler, r700NWTyp("typ", typ), art, nr, name),
      m_EinVar(regler, key, _("Eingangsvariable"),
               r700EinVarTyp(wxString(), nr == 0 ? 0 : r700NWEinAus::Analog), true)
{
}

template <class S> void r700NWAusgangT<S>::Save(d2aIOHandlerXMLWrite& writer) const
{
    // Made once per kind of channel: a save asks every output.
    static const std::string wo(wxString::Format("%s::Save", S::Satz::Art.klasse).mb_str());
    const bool platziert = this->IsPlatziert(S::Satz::Art.zocoArt, this->GetNr(), wo.c_str());
    if (IsUnbenutzt() && !platziert)
        return;
    this->SaveStart(writer);
    S::Satz::Save(this->Self(), writer);
    writer.WriteEndAttributes();
    GetEinVar().Save(writer);
    writer.WriteEndElement();
}

template <class S> void r700NWAusgangT<S>::Load(d2aIOHandlerXMLPull& reader)
{
    if (!this->IsEigenes(reader))
        return;
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(reader);
    this->LoadBez(reader);
    S::Satz::Load(static_cast<S&>(*this), reader, version);
    reader.Next();
    GetEinVar().Load(reader);
    this->CheckBez(Null());
    reader.Require(END_TAG, S::Satz::Art.tag);
    reader.Next();
}

template <class S> void r700NWAusgangT<S>::ZuText(DokuTextFile& doku, bool nurBenutzte) const
{
    if (nurBenutzte && IsUnbenutzt())
        return;
    GetEinVar().ZuText(doku);
    if (IsUnbenutzt())
        return;
    this->ZuTextBez(doku);
    S::Satz::ZuText(this->Self(), doku);
}
