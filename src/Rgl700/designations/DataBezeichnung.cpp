/*
 * Holds a designation as three bytes (group, number and index), moves them to and from XML and
 * EEPROM data, and turns them into text. The group is a position among the standard lists, and a
 * user-defined list, where there is one, follows directly after them. BezText asks BezTeile for a
 * text that is already kept and composes the error text only if there is none. FillBezListe,
 * BezListLaenge and BezTeile must agree on this order of groups, or stored bytes would show
 * another text.
 */
#include "Rgl700/designations/DataBezeichnung.h"

#include "Rgl700/controller/ReglerQ9Access.h"
#include "Rgl700/controller/ZahlText.h"
#include "Rgl700/designations/BezTexteScope.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/translation.h>

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace
{

// A designation attribute: required, its decimal value's low 8 bits. A text
// that is no number (or has trailing rubbish) reads as 0, which keeps the
// element valid.
uint8_t LiesBezAttr(d2aIOHandlerXMLPull& reader, const char* name)
{
    // Read from the file's bytes (every element of a controller has three):
    // a missing one fails as a required attribute does.
    const std::string_view* found =
        reader.GetEventType() == START_TAG ? reader.GetCurrent()->FindAttribute(name) : nullptr;
    if (!found)
        reader.RequireAttributeValue(name);
    // Should RequireAttributeValue return, the empty text fails to parse below and reads as 0.
    const std::string_view text = found ? *found : std::string_view();
    long long value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no leading blanks and accepts no plus sign, so " 5" and "+5" read as 0. A
    // number too large for long long also ends in an error and reads as 0.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return 0;
    // "300" gives 44 and "-1" gives 255.
    return static_cast<uint8_t>(value & 0xFF);
}

} // namespace

// ---------------------------------------------------------------- r700BezList

r700BezList::r700BezList(const Paar* tabelle, size_t anz, const char* kontext)
{
    // A null context becomes an empty one, which looks the text up without a context.
    const wxString ctx = wxString::FromUTF8(kontext ? kontext : "");
    m_Short.reserve(anz);
    m_Long.reserve(anz);
    // Both branches add one entry to each array, so a position names the same row in the short and
    // the long texts.
    for (size_t i = 0; i < anz; ++i) {
        // The separator line that opens the tables is no text of a language.
        if (std::strcmp(tabelle[i].kurz, BezTrenner) == 0) {
            m_Short.Add(BezTrenner);
            m_Long.Add(wxString::FromUTF8(tabelle[i].lang));
            continue;
        }
        // Short texts are looked up with the table's context, since the same short form can need
        // different translations; long texts go without it.
        m_Short.Add(wxGetTranslation(wxString::FromUTF8(tabelle[i].kurz), wxString(), ctx));
        m_Long.Add(ZOTr(tabelle[i].lang));
    }
}

// ---------------------------------------------------------------- r700Bezeichnung

r700Bezeichnung::~r700Bezeichnung() = default;

void r700Bezeichnung::ClearBez()
{
    m_BezGrp = 0;
    m_BezNr = 0;
    m_BezIdx = 0;
}

// The casts keep the low 8 bits, so callers must stay within 0 to 255: 256 would be stored as 0.
void r700Bezeichnung::SetBez(int grp, int nr, int idx)
{
    m_BezGrp = static_cast<uint8_t>(grp);
    m_BezNr = static_cast<uint8_t>(nr);
    m_BezIdx = static_cast<uint8_t>(idx);
}

void r700Bezeichnung::SetBezNr(int nr)
{
    m_BezNr = static_cast<uint8_t>(nr);
}

void r700Bezeichnung::SaveBez(d2aIOHandlerXMLWrite& writer) const
{
    // Each prefix brings its own leading blank, equals sign and opening quote. The names must
    // match those LoadBez reads.
    writer.WritePreparedAttribute(" bgrp=\"", uint32_t(m_BezGrp));
    writer.WritePreparedAttribute(" bnr=\"", uint32_t(m_BezNr));
    writer.WritePreparedAttribute(" bidx=\"", uint32_t(m_BezIdx));
}

void r700Bezeichnung::LoadBez(d2aIOHandlerXMLPull& reader)
{
    // All three values are read before a member changes, so leaving early in between would keep
    // the old designation whole.
    const uint8_t grp = LiesBezAttr(reader, "bgrp");
    const uint8_t nr = LiesBezAttr(reader, "bnr");
    uint8_t idx = LiesBezAttr(reader, "bidx");
    // An index past 16 is no designation index: no element shows one.
    if (idx > 16)
        idx = 0;
    m_BezGrp = grp;
    m_BezNr = nr;
    m_BezIdx = idx;
}

void r700Bezeichnung::SchreibBezEeprom(char*& pos) const
{
    *pos++ = static_cast<char>(m_BezGrp);
    *pos++ = static_cast<char>(m_BezNr);
    *pos++ = static_cast<char>(m_BezIdx);
}

// Reads group, number and index in the order SchreibBezEeprom writes them and moves pos on by
// three. The caller must provide three readable bytes, as no length is checked.
void r700Bezeichnung::LiesBezEeprom(const char*& pos)
{
    m_BezGrp = static_cast<uint8_t>(*pos++);
    m_BezNr = static_cast<uint8_t>(*pos++);
    m_BezIdx = static_cast<uint8_t>(*pos++);
}

int r700Bezeichnung::GetBezListLaenge(int grp) const
{
    // The lists are a cache of the owner's tables: rebuilding them changes
    // nothing the element stores.
    const std::vector<r700BezList>& listen = const_cast<r700Bezeichnung*>(this)->GetBezListe();
    if (grp < 0 || size_t(grp) >= listen.size())
        return -1;
    return int(listen[size_t(grp)].GetBezShortList().size());
}

// To be called after reading, once the lists can be determined. In a group of 10 texts the numbers
// 0 to 9 stay and 10 clears all three bytes. The -1 for an unknown group also clears, because no
// number lies below it.
void r700Bezeichnung::CheckBezNachLesen()
{
    if (m_BezGrp >= GetBezGruppen().size() || m_BezNr >= GetBezListLaenge(m_BezGrp))
        ClearBez();
}

void r700Bezeichnung::ZuTextBez(DokuTextFile& doc, int32_t spalte) const
{
    const wxArrayString& gruppen = GetBezGruppen();
    // A group past the known names is written as an empty value, so both entries are still added
    // to the column.
    doc.AddValue(spalte, ZOTr("Bez.-Gruppe"), m_BezGrp < gruppen.size() ? gruppen[m_BezGrp] : wxString());
    doc.AddValue(spalte, ZOTr("Bezeichnung"), GetBez());
}

const std::vector<r700BezList>& r700Bezeichnung::FillBezListe(const r700BezStandardListen& s,
                                                              const ReglerQ9Access* regler)
{
    m_BezListen.clear();
    for (size_t i = 0; i < s.anz; ++i)
        m_BezListen.push_back(*s.listen[i]);
    if (s.mitBenDef) {
        // The position matters: with three standard lists the user-defined one becomes group 3.
        m_BezListen.emplace_back();
        r700GetBenDefBezList(regler, m_BezListen.back());
    }
    return m_BezListen;
}

// Gives a list's length without building the lists, so it must follow the layout FillBezListe
// produces. Without a controller the user-defined list counts as empty, not as missing.
int r700Bezeichnung::BezListLaenge(const r700BezStandardListen& s, const ReglerQ9Access* regler, int grp)
{
    if (grp >= 0 && size_t(grp) < s.anz)
        return int(s.listen[grp]->GetBezShortList().size());
    if (s.mitBenDef && size_t(grp) == s.anz) {
        const r700BenDefBezListe* bdb = regler ? regler->GetBenDefBezListe() : nullptr;
        return bdb ? bdb->GetAnz() : 0;
    }
    return -1;
}

r700Bezeichnung::Teile r700Bezeichnung::BezTeile(const r700BezStandardListen& s,
                                                 const ReglerQ9Access* regler) const
{
    // This group lies past the standard lists, so it has to be tested before the range check
    // below, which would treat it as an error.
    if (IstBenDefGruppe(s)) {
        const wxString* text = r700GetBenDefText(regler, m_BezNr);
        return text ? Teile{text, m_BezIdx} : FehlerTeile(m_BezIdx);
    }
    if (m_BezGrp >= s.anz)
        return FehlerTeile(m_BezIdx);
    const wxArrayString& texte = s.listen[m_BezGrp]->GetBezShortList();
    // The result points into the list instead of copying the text, so it is usable only while that
    // list lives unchanged.
    return m_BezNr < texte.size() ? Teile{&texte[m_BezNr], m_BezIdx} : FehlerTeile(m_BezIdx);
}

// An empty result means that no error text is being held; BezText then composes one itself.
r700Bezeichnung::Teile r700Bezeichnung::FehlerTeile(int idx)
{
    const wxString* text = r700BezTexteScope::FehlerGehalten();
    return text ? Teile{text, idx} : Teile{};
}

wxString r700Bezeichnung::BezText(const r700BezStandardListen& s, const ReglerQ9Access* regler) const
{
    // Without a kept text the designation lies past its list, outside a
    // check.
    return BezAusTeilen(BezTeile(s, regler),
                        [this] { return ComposeBez(wxArrayString(), m_BezNr, m_BezIdx); });
}

// A number outside the list gives the error text, still followed by the index.
wxString r700Bezeichnung::ComposeBez(const wxArrayString& texte, int nr, int idx)
{
    if (nr < 0 || size_t(nr) >= texte.size())
        return ComposeBez(r700BezTexteScope::FehlerText(), idx);
    return ComposeBez(texte[size_t(nr)], idx);
}

wxString r700Bezeichnung::ComposeBez(const wxString& text, int idx)
{
    // Index 0 means no index, so the text stands alone. Any other is added after a blank.
    if (idx == 0)
        return text;
    return text + L' ' + r700ZahlText(idx);
}
