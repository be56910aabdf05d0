#include "Rgl700/devices/DataVexaUniv.h"

#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "codec/DokuTextFile.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/translation.h>

#include <algorithm>

namespace
{

// The pin labels of the channels share the block variables' catalogue
// context. The message id is made once: every device made converts it again
// otherwise, for each of its channels.
wxString KanalLabel(const wxString& text, int nr)
{
    static const wxString kontext(L"16");
    return wxString::Format(wxGetTranslation(text, wxString(), kontext), nr);
}

const wxString& KanalAusgangText()
{
    static const wxString text = wxString::FromUTF8("Ausgang %d");
    return text;
}

const wxString& KanalEingangText()
{
    static const wxString text = wxString::FromUTF8("Eingang %d");
    return text;
}

template <class Var, class Liste> int Position(const Liste& liste, const Var* var)
{
    const auto it = std::find_if(liste.begin(), liste.end(), [var](const auto& v) { return v.get() == var; });
    return it == liste.end() ? -1 : int(it - liste.begin());
}

} // namespace

// ---------------------------------------------------------------- record

r700VexaUniv::r700VexaUniv() = default;

r700VexaUniv::~r700VexaUniv() = default;

void r700VexaUniv::Assign(const r700VexaUniv& src)
{
    wxCHECK_RET(src.m_Ausgaenge.size() == m_Ausgaenge.size() &&
                    src.m_Eingaenge.size() == m_Eingaenge.size() &&
                    bool(src.m_BlockierSchutz) == bool(m_BlockierSchutz),
                "both devices must be of the same model");
    for (size_t i = 0; i < m_Ausgaenge.size(); ++i) {
        m_AusgEinVars[i]->Assign(*src.m_AusgEinVars[i]);
        m_Ausgaenge[i].Assign(src.m_Ausgaenge[i]);
    }
    if (m_BlockierSchutz)
        *m_BlockierSchutz = *src.m_BlockierSchutz;
    for (size_t i = 0; i < m_Eingaenge.size(); ++i) {
        m_Eingaenge[i].Assign(src.m_Eingaenge[i]);
        m_EingAusVars[i]->Assign(*src.m_EingAusVars[i]);
    }
}

int r700VexaUniv::FindEinVar(const r700EinVar* var) const
{
    return Position(m_AusgEinVars, var);
}

int r700VexaUniv::FindAusVar(const r700AusVar* var) const
{
    return Position(m_EingAusVars, var);
}

// ---------------------------------------------------------------- device

r700VexaUniv& r700VexaGeraet::Univ()
{
    if (!m_Univ)
        m_Univ = std::make_unique<r700VexaUniv>();
    return *m_Univ;
}

void r700VexaGeraet::NeueAusgaenge(int n, int firstId, int shown, bool withProtection)
{
    r700VexaUniv& u = Univ();
    for (int i = 1; i <= n; ++i) {
        u.m_AusgEinVars.push_back(std::make_unique<r700EinVarVexaGe>(
            this, firstId + i - 1, wxString::Format(L"A%d", i), KanalLabel(KanalAusgangText(), i), i <= shown,
            r700EinVarTyp(wxString(), 1), false, r700BenTyp(wxString(), 1), r700WertEgal()));
        u.m_Ausgaenge.emplace_back(this, i, GetTypMglMaskeAusgang(i));
    }
    if (withProtection)
        u.m_BlockierSchutz = std::make_unique<r700VexaBlockierSchutz>(n);
}

void r700VexaGeraet::NeueEingaenge(int n, int firstId, int shown)
{
    r700VexaUniv& u = Univ();
    for (int i = 1; i <= n; ++i) {
        const wxString key = wxString::Format(L"E%d", i);
        u.m_EingAusVars.push_back(std::make_unique<r700AusVarVexaGe>(
            this, firstId + i - 1, r700AusVarTyp::KeinAusgang, key, KanalLabel(KanalEingangText(), i),
            i <= shown, r700VexaGeBenTyp(wxString(), 1),
            Wert(key, 0, r700VexaEingang::NeuTimeoutEinheit(), r700VexaEingang::NeuTimeoutBereich(), S32)));
        u.m_Eingaenge.emplace_back(this, u.m_EingAusVars.back().get(), i, GetTypMglMaskeEingang(i));
    }
}

void r700VexaGeraet::CloneAusgaenge(const r700VexaGeraet& src)
{
    if (!src.m_Univ)
        return;
    r700VexaUniv& u = Univ();
    const r700VexaUniv& s = *src.m_Univ;
    for (size_t i = 0; i < s.m_Ausgaenge.size(); ++i) {
        u.m_AusgEinVars.push_back(std::make_unique<r700EinVarVexaGe>(*s.m_AusgEinVars[i], this));
        u.m_Ausgaenge.emplace_back(this, int32_t(i + 1), GetTypMglMaskeAusgang(int32_t(i + 1)));
        u.m_Ausgaenge.back().Assign(s.m_Ausgaenge[i]);
    }
    if (s.m_BlockierSchutz)
        u.m_BlockierSchutz = std::make_unique<r700VexaBlockierSchutz>(*s.m_BlockierSchutz);
}

void r700VexaGeraet::CloneEingaenge(const r700VexaGeraet& src)
{
    if (!src.m_Univ)
        return;
    r700VexaUniv& u = Univ();
    const r700VexaUniv& s = *src.m_Univ;
    for (size_t i = 0; i < s.m_Eingaenge.size(); ++i) {
        u.m_EingAusVars.push_back(std::make_unique<r700AusVarVexaGe>(*s.m_EingAusVars[i], this));
        u.m_Eingaenge.emplace_back(this, u.m_EingAusVars.back().get(), int32_t(i + 1),
                                   GetTypMglMaskeEingang(int32_t(i + 1)));
        u.m_Eingaenge.back().Assign(s.m_Eingaenge[i]);
        u.m_Eingaenge.back().UpdateAusVar();
    }
}

std::vector<r700VexaAusgang>* r700VexaGeraet::GetAusgaenge() const
{
    return m_Univ && !m_Univ->m_Ausgaenge.empty() ? &m_Univ->m_Ausgaenge : nullptr;
}

std::vector<r700VexaEingang>* r700VexaGeraet::GetEingaenge() const
{
    return m_Univ && !m_Univ->m_Eingaenge.empty() ? &m_Univ->m_Eingaenge : nullptr;
}

r700VexaBlockierSchutz* r700VexaGeraet::GetBlockierSchutz() const
{
    return m_Univ ? m_Univ->m_BlockierSchutz.get() : nullptr;
}

r700VexaAusgang* r700VexaGeraet::GetAusgang(const d2aPin* pin) const
{
    if (!GetAusgaenge())
        return nullptr;
    const r700EinVar* ev = FindEinVar(pin);
    wxCHECK_MSG(ev, nullptr, "ev");
    const int i = m_Univ->FindEinVar(ev);
    return i < 0 ? nullptr : &m_Univ->m_Ausgaenge[size_t(i)];
}

r700VexaEingang* r700VexaGeraet::GetEingang(const d2aPin* pin) const
{
    if (!GetEingaenge())
        return nullptr;
    const r700AusVar* av = FindAusVar(pin);
    wxCHECK_MSG(av, nullptr, "av");
    const int i = m_Univ->FindAusVar(av);
    return i < 0 ? nullptr : &m_Univ->m_Eingaenge[size_t(i)];
}

bool r700VexaGeraet::GetEinVarLinkText(const r700EinVar& var, wxString& text) const
{
    const int i = m_Univ ? m_Univ->FindEinVar(&var) : -1;
    if (i < 0)
        return false;
    text = m_Univ->m_Ausgaenge[size_t(i)].GetBez();
    return true;
}

bool r700VexaGeraet::GetAusVarLinkText(const r700AusVar& var, wxString& text) const
{
    const int i = m_Univ ? m_Univ->FindAusVar(&var) : -1;
    if (i < 0)
        return false;
    text = m_Univ->m_Eingaenge[size_t(i)].GetBez();
    return true;
}

// ---------------------------------------------------------------- image

void r700VexaGeraet::LiesEepromEing(DatEeprom& ctx, const char*& pos)
{
    if (!m_Univ)
        return;
    for (r700VexaEingang& ein : m_Univ->m_Eingaenge) {
        ein.LiesEeprom(ctx, pos);
        ein.UpdateAusVar();
    }
}

void r700VexaGeraet::SchreibEepromEing(char*& pos) const
{
    if (!m_Univ)
        return;
    for (const r700VexaEingang& ein : m_Univ->m_Eingaenge)
        ein.SchreibEeprom(pos);
}

void r700VexaGeraet::LiesEepromAusg(DatEeprom& ctx, const char*& pos)
{
    if (!m_Univ)
        return;
    if (m_Univ->m_BlockierSchutz)
        m_Univ->m_BlockierSchutz->LiesEeprom(ctx, pos);
    for (r700VexaAusgang& aus : m_Univ->m_Ausgaenge)
        aus.LiesEeprom(ctx, pos);
}

void r700VexaGeraet::SchreibEepromAusg(char*& pos) const
{
    if (!m_Univ)
        return;
    if (m_Univ->m_BlockierSchutz)
        m_Univ->m_BlockierSchutz->SchreibEeprom(pos);
    for (const r700VexaAusgang& aus : m_Univ->m_Ausgaenge)
        aus.SchreibEeprom(pos);
}

// ---------------------------------------------------------------- XML

void r700VexaGeraet::SaveEing(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteStartElement("ein");
    if (m_Univ)
        for (const r700VexaEingang& ein : m_Univ->m_Eingaenge)
            ein.Save(writer);
    writer.WriteEndElement();
}

void r700VexaGeraet::LoadEing(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "ein");
    reader.Next();
    if (m_Univ)
        for (r700VexaEingang& ein : m_Univ->m_Eingaenge) {
            ein.Load(reader);
            ein.UpdateAusVar();
        }
    reader.Require(END_TAG, "ein");
    reader.Next();
}

void r700VexaGeraet::SaveAusg(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteStartElement("aus");
    if (m_Univ) {
        for (const r700VexaAusgang& aus : m_Univ->m_Ausgaenge)
            aus.Save(writer);
        if (m_Univ->m_BlockierSchutz)
            m_Univ->m_BlockierSchutz->Save(writer);
    }
    writer.WriteEndElement();
}

void r700VexaGeraet::LoadAusg(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "aus");
    reader.Next();
    if (m_Univ) {
        for (r700VexaAusgang& aus : m_Univ->m_Ausgaenge)
            aus.Load(reader);
        if (m_Univ->m_BlockierSchutz)
            m_Univ->m_BlockierSchutz->Load(reader);
    }
    reader.Require(END_TAG, "aus");
    reader.Next();
}

// ---------------------------------------------------------------- documentation

void r700VexaGeraet::ZuTextEing(DokuTextFile& doc) const
{
    doc.SetAlign(true, false);
    if (m_Univ)
        for (const r700VexaEingang& ein : m_Univ->m_Eingaenge)
            ein.ZuText(doc);
    doc.SetAlign(false, false);
}

void r700VexaGeraet::ZuTextAusg(DokuTextFile& doc) const
{
    doc.SetAlign(true, false);
    if (m_Univ) {
        for (const r700VexaAusgang& aus : m_Univ->m_Ausgaenge)
            aus.ZuText(doc);
        if (m_Univ->m_BlockierSchutz)
            m_Univ->m_BlockierSchutz->ZuText(doc);
    }
    doc.SetAlign(false, false);
}
