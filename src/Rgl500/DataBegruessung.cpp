/*
 * Holds the greeting lines of the controller and moves them between the EEPROM image, the project
 * XML, the documentation and template files. Text loaded from XML or a template passes through
 * Bereinigt, which fits it to the character set and line width that the image needs. The image and
 * the XML also carry m_Indiv, the mark for an individual greeting; templates carry the type label
 * instead, which must match on loading.
 */
#include "Rgl500/DataBegruessung.h"

#include "Rgl500/DataBenDefBez.h"
#include "Rgl500/XmlBlock.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ConfigPelko.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/strconv.h>
#include <wx/tokenzr.h>
#include <wx/translation.h>

namespace
{

const char* const r500BgsTypTexte[] = {PTRNC_("22", "unbenutzt"), PTR_("RGL500")};
// The line after the template's kind label is the first greeting line.
constexpr size_t r500BgsMaxDatei = 64 * 1024;

// Text of a template file: a byte-order mark or UTF-8, else ISO 8859-1.
wxString r500BgsDekodiere(const std::string& bytes)
{
    // A byte-order mark decides the encoding and is cut off: three bytes for UTF-8, two for either
    // UTF-16 form.
    if (bytes.size() >= 3 && uint8_t(bytes[0]) == 0xEF && uint8_t(bytes[1]) == 0xBB &&
        uint8_t(bytes[2]) == 0xBF)
        return wxString::FromUTF8(bytes.data() + 3, bytes.size() - 3);
    if (bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xFE)
        return wxString(bytes.data() + 2, wxMBConvUTF16LE(), bytes.size() - 2);
    if (bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFE && uint8_t(bytes[1]) == 0xFF)
        return wxString(bytes.data() + 2, wxMBConvUTF16BE(), bytes.size() - 2);
    // FromUTF8 gives an empty string for invalid input, so an empty result counts only if there
    // were no bytes. A lone 0xFC, "ü" in ISO 8859-1, is not valid UTF-8 and ends up in the
    // fallback below.
    const wxString utf8 = wxString::FromUTF8(bytes.data(), bytes.size());
    if (!utf8.empty() || bytes.empty())
        return utf8;
    return wxString(bytes.data(), wxCSConv(wxFONTENCODING_ISO8859_1), bytes.size());
}

// The template chooser: in the folder of the last template, else the
// project's.
d2aFileChoice VorlagenWahl(wxWindow* parent, const wxString& title)
{
    const ConfigPelko* config = ConfigPelko::Get();
    d2aFileChoice choice;
    choice.parent = parent;
    choice.title = title;
    // Without a configuration, or before a folder has been remembered, the chooser starts in the
    // project folder.
    choice.folder = config && !config->m_lastBgsDir.empty() ? config->m_lastBgsDir : d2aProjectFolder();
    choice.wildcard = ZOTr("Begrüßung (*.bgs)|*.bgs");
    return choice;
}

} // namespace

const r500Labels& r500BgsTyp::Labels()
{
    // One table shared by all instances; the count must match the number of entries in
    // r500BgsTypTexte, which is indexed by the type value.
    static const r500Labels labels{r500BgsTypTexte, 2};
    return labels;
}

r500BgsTyp::r500BgsTyp(uint8_t wert) : r500WertEnum("typ", wert, Labels()) {}

// Type 1 gets four default lines, each filled to exactly 22 characters; the last one is 7 blanks,
// 6 letters and digits, and 9 blanks. For other types no line is added here.
r500Begruessung::r500Begruessung(uint8_t typ) : m_Typ(typ)
{
    if (typ != 1)
        return;
    m_Anz = 4;
    m_Laenge = 22;
    m_Zeilen.Add("Pelko Regeltechnik    ");
    m_Zeilen.Add("Homepage: www.pelko.de");
    m_Zeilen.Add(wxString(22, '-'));
    m_Zeilen.Add(wxString(7, ' ') + PTR_("RGL500") + wxString(9, ' '));
}

wxString r500Begruessung::GetZeile(int zeile) const
{
    if (zeile < 0 || zeile >= m_Anz) {
        wxFAIL_COND_MSG("zeile < m_Anz", "zeile < m_Anz");
        return wxString();
    }
    return m_Zeilen[size_t(zeile)];
}

// Refuses the whole text if one character is outside the character set, and then leaves the line
// as it was. Bereinigt, in contrast, replaces such characters.
bool r500Begruessung::SetZeile(int zeile, const wxString& text)
{
    if (zeile < 0 || zeile >= m_Anz) {
        wxFAIL_COND_MSG("zeile < m_Anz", "zeile < m_Anz");
        return false;
    }
    if (!r500Zeichensatz::IstErlaubt(text))
        return false;
    m_Zeilen[size_t(zeile)] = text;
    return true;
}

// Replaces each character that is not allowed by one blank, so the columns of the rest stay in
// place, and stops at m_Laenge: of 25 characters, 22 remain.
wxString r500Begruessung::Bereinigt(const wxString& text) const
{
    wxString sauber;
    for (wxUniChar c : text) {
        if (int(sauber.length()) >= m_Laenge)
            break;
        sauber << (r500Zeichensatz::IstErlaubt(c) ? c : wxUniChar(' '));
    }
    return sauber;
}

// ---------------------------------------------------------------- image

void r500Begruessung::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    // The position moves on by the full block size in every case, so the next block is found even
    // when no greeting is written. The bytes of this block then stay untouched.
    pos = start + Groesse;
    if (!m_Indiv)
        return;
    // The text starts at offset 2. With four lines of 22 characters it takes up offsets 2 to 89,
    // short lines being padded with blanks.
    char* p = start + 2;
    for (int i = 0; i < m_Anz; ++i) {
        // A line never runs past its slot into the next one.
        const wxString& zeile = m_Zeilen[size_t(i)];
        wxASSERT_MSG(int(zeile.length()) <= m_Laenge, "m_Zeilen[i].length() <= m_Laenge");
        for (int k = 0; k < m_Laenge; ++k)
            *p++ = char(size_t(k) < zeile.length() ? r500Zeichensatz::ZuByte(zeile[size_t(k)]) : ' ');
    }
    // A zero in the last byte marks the greeting as individual; LiesEeprom tests for exactly this.
    start[Groesse - 1] = 0;
}

void r500Begruessung::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    pos = start + Groesse;
    m_Indiv = start[Groesse - 1] == 0;
    // Without the mark the present lines are kept, not cleared.
    if (!m_Indiv)
        return;
    const char* p = start + 2;
    for (int i = 0; i < m_Anz; ++i) {
        wxString zeile;
        for (int k = 0; k < m_Laenge; ++k) {
            // The raw byte is fetched first because ReadByte moves p on. If the checked value
            // differs from it, the byte lay outside 32 to 130 and becomes a blank.
            const uint8_t b = uint8_t(*p);
            const uint8_t v = ctx.ReadByte(p, 32, 130);
            zeile << (v == b ? r500Zeichensatz::VonByte(b) : wxUniChar(' '));
        }
        // Removes the padding added on writing; blanks typed at the end of a line are lost with
        // it.
        zeile.Trim(true);
        m_Zeilen[size_t(i)] = zeile;
    }
}

// ---------------------------------------------------------------- XML

void r500Begruessung::Save(d2aIOHandlerXMLWrite& writer) const
{
    // A library file contains no greeting. Load makes the same test, and both must agree or the
    // reader would look for a block that is not there.
    if (ZoProjektDatei::IsBibliothek(writer))
        return;
    writer.WriteStartElementAttributes("rgl");
    writer.WriteAttribute("block", wxString("Begruessung"));
    writer.WriteAttribute("indiv", wxString(m_Indiv ? "true" : "false"));
    writer.WriteEndAttributes(false);
    for (int i = 0; i < m_Anz; ++i) {
        writer.WriteStartElementAttributes("zeile");
        writer.WriteAttribute("nr", int32_t(i));
        writer.WriteAttributeEnt("text", m_Zeilen[size_t(i)]);
        writer.WriteEndAttributes(true);
    }
    writer.WriteEndElement();
}

void r500Begruessung::Load(d2aIOHandlerXMLPull& reader)
{
    if (ZoProjektDatei::IsBibliothek(reader))
        return;
    r500PruefeBlock(reader, "Begruessung");
    m_Indiv = reader.GetAttributeValueBool("indiv", false);
    reader.Next();
    // Expects exactly m_Anz line elements in ascending order. A line is stored by its position;
    // its number is merely asserted.
    for (int i = 0; i < m_Anz; ++i) {
        reader.Require(START_TAG, "zeile");
        const int nr = reader.RequireAttributeValueInt("nr");
        wxASSERT_MSG(nr == i, "nr == i");
        const wxString text = reader.RequireAttributeValue("text");
        const wxString sauber = Bereinigt(text);
        // Text that had to be adapted is still loaded, with a warning that counts lines from 1.
        if (sauber != text)
            wxLogWarning(
                ZOTr("Begrüßung, Zeile %d: Zeichen außerhalb des Zeichensatzes oder über %d Zeichen werden "
                     "angepasst."),
                i + 1, m_Laenge);
        m_Zeilen[size_t(i)] = sauber;
        reader.Next();
        reader.Require(END_TAG, "zeile");
        reader.Next();
    }
    reader.Require(END_TAG, "rgl");
    // Steps past the closing tag, so the caller continues at the next element.
    reader.Next();
}

void r500Begruessung::ZuText(DokuTextFile& doku) const
{
    for (int i = 0; i < m_Anz; ++i)
        doku.AddText(0, m_Zeilen[size_t(i)]);
}

// ---------------------------------------------------------------- templates

bool r500Begruessung::LiesVorlage(const wxString& pfad, wxString& fehler)
{
    wxFFile datei(pfad, "rb");
    std::string bytes;
    // The size limit is checked before the buffer is allocated, so a huge file is refused without
    // being read.
    if (!datei.IsOpened() || datei.Length() > wxFileOffset(r500BgsMaxDatei)) {
        fehler = wxString::Format(ZOTr("Die Datei \"%s\" kann nicht gelesen werden."), pfad);
        return false;
    }
    bytes.resize(size_t(datei.Length()));
    if (!bytes.empty() && datei.Read(bytes.data(), bytes.size()) != bytes.size()) {
        fehler = wxString::Format(ZOTr("Die Datei \"%s\" kann nicht gelesen werden."), pfad);
        return false;
    }
    wxString text = r500BgsDekodiere(bytes);
    // CR LF has to be replaced first. The other way round, each CR LF would become two line feeds
    // and put an empty line after every real one.
    text.Replace("\r\n", "\n");
    text.Replace("\r", "\n");
    const wxArrayString zeilen = wxStringTokenize(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    // The checks are finished before the first line is assigned, so a refused template leaves the
    // greeting unchanged.
    if (zeilen.empty() || zeilen[0] != m_Typ.GetText()) {
        fehler = ZOTr("Gerätetyp der Vorlage passt nicht.");
        return false;
    }
    // Lines that do not fit would reach the next slot of the image: they
    // are mapped to the character set and cut.
    for (int i = 0; i < m_Anz; ++i)
        m_Zeilen[size_t(i)] = size_t(i + 1) < zeilen.size() ? Bereinigt(zeilen[size_t(i + 1)]) : wxString();
    return true;
}

bool r500Begruessung::SchreibVorlage(const wxString& pfad, wxString& fehler) const
{
    // Writes the layout that LiesVorlage expects: the type label, then one line of text per
    // greeting line.
    wxString text = m_Typ.GetText() + "\r\n";
    for (int i = 0; i < m_Anz; ++i)
        text << m_Zeilen[size_t(i)] << "\r\n";
    const wxCharBuffer bytes = text.mb_str(wxCSConv(wxFONTENCODING_ISO8859_1));
    return d2aAtomicFile::WriteFile(pfad, bytes.data(), bytes.length(), d2aAtomicFile::DefaultMode, &fehler);
}

// Returns true only if the lines were replaced. Cancelling gives false without a message; a failed
// read gives false after the error box.
bool r500Begruessung::LadeVorlage(wxWindow* parent)
{
    ConfigPelko* config = ConfigPelko::Get();
    d2aFileChoice choice = VorlagenWahl(parent, wxGetTranslation("Vorlage laden"));
    const wxString path = d2aChooseFileToOpen(choice);
    if (path.empty())
        return false;
    // The folder is remembered as soon as a file is chosen, even if loading it then fails.
    if (config)
        config->m_lastBgsDir = wxFileName(path).GetPath();
    wxString fehler;
    if (LiesVorlage(path, fehler))
        return true;
    wxMessageBox(fehler, wxGetTranslation("Fehler"), wxOK | wxICON_ERROR, parent);
    return false;
}

bool r500Begruessung::SpeichereVorlage(wxWindow* parent) const
{
    ConfigPelko* config = ConfigPelko::Get();
    d2aFileChoice choice = VorlagenWahl(parent, wxGetTranslation("Vorlage speichern"));
    const wxString path = d2aChooseFileToSave(choice);
    if (path.empty())
        return false;
    if (config)
        config->m_lastBgsDir = wxFileName(path).GetPath();
    wxString fehler;
    if (SchreibVorlage(path, fehler))
        return true;
    wxMessageBox(fehler, wxGetTranslation("Fehler"), wxOK | wxICON_ERROR, parent);
    return false;
}
