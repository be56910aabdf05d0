/*
 * Keeps the user-defined designation texts of an RGL500 controller, in a restricted character set
 * and with a ready-made byte image for the EEPROM. An entry holds its text and its bytes side by
 * side, and SetText is the one place here that changes both. The list numbers its entries from 0,
 * but entry 0 stays out of the XML and the EEPROM, whose loops start at 1. The dialog edits the
 * texts in its fields through Set and Get, and the command swaps a complete list into the
 * controller, so that Undo is the same swap again.
 */
#include "Rgl500/DataBenDefBez.h"

#include "Rgl500/RGL500.h"
#include "Rgl500/XmlBlock.h"
#include "codec/DatEeprom.h"
#include "common/ZOStdBreiten.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstring>

// ---------------------------------------------------------------- character set

namespace
{
// The position in this array is the byte code less 127: ° is 127, ä 128, ö 129 and ü 130. ZuByte
// and VonByte both rely on it, so another order would change the meaning of texts already stored
// in an EEPROM, and a further character would also need the upper bound 130 in VonByte raised.
const wxUniChar r500Sonderzeichen[] = {wxUniChar(0xB0), wxUniChar(0xE4), wxUniChar(0xF6), wxUniChar(0xFC)};
} // namespace

bool r500Zeichensatz::IstErlaubt(wxUniChar c)
{
    const uint32_t v = c.GetValue();
    if (v >= 32 && v <= 126)
        return true;
    for (wxUniChar s : r500Sonderzeichen)
        if (c == s)
            return true;
    return false;
}

bool r500Zeichensatz::IstErlaubt(const wxString& text)
{
    // An empty text passes, as there is no character to object to.
    for (wxUniChar c : text)
        if (!IstErlaubt(c))
            return false;
    return true;
}

uint8_t r500Zeichensatz::ZuByte(wxUniChar c)
{
    const uint32_t v = c.GetValue();
    if (v >= 32 && v <= 126)
        return uint8_t(v);
    for (size_t i = 0; i < std::size(r500Sonderzeichen); ++i)
        if (c == r500Sonderzeichen[i])
            return uint8_t(127 + i);
    // Anything outside the set becomes a blank, so the conversion can lose information; SetText
    // finds that out by converting back.
    return 32;
}

wxUniChar r500Zeichensatz::VonByte(uint8_t b)
{
    if (b >= 127 && b <= 130)
        return r500Sonderzeichen[b - 127];
    // Codes outside the set, such as the filler 0x01 or 0xFF, read as a blank, so the result is a
    // character that IstErlaubt accepts whatever the byte.
    if (b < 32 || b > 130)
        return wxUniChar(' ');
    return wxUniChar(b);
}

// ---------------------------------------------------------------- r500BenDefBez

r500BenDefBez::r500BenDefBez(int nr, const wxString& text)
    : m_XmlKey(wxString::Format("bdb%d", nr)), m_Nr(nr), m_Default(text)
{
    SetText(text);
}

void r500BenDefBez::SetText(const wxString& text)
{
    m_Text = text;
    const wchar_t* zeichen = m_Text.wc_str();
    const size_t n = std::min(m_Text.length(), size_t(r500Zeichensatz::MaxLaenge));
    // m_BytesSindText records whether the bytes stand for the text without loss: it must fit into
    // MaxLaenge, and its characters must survive the way to a byte and back. "Tür" gives 84, 130,
    // 114 and keeps it true; "A€" gives 65, 32 and turns it false, because 32 reads back as a
    // blank.
    m_BytesSindText = m_Text.length() <= r500Zeichensatz::MaxLaenge;
    for (size_t i = 0; i < n; ++i) {
        const wxUniChar c(zeichen[i]);
        m_Bytes[i] = char(r500Zeichensatz::ZuByte(c));
        m_BytesSindText = m_BytesSindText && r500Zeichensatz::VonByte(uint8_t(m_Bytes[i])) == c;
    }
    // The filler 0x01 also ends a shorter text for LiesEeprom, and an empty text is filler
    // throughout. Without it, bytes of a longer earlier text would be written and compared as part
    // of the new one.
    std::fill(m_Bytes.begin() + std::ptrdiff_t(n), m_Bytes.end(), char(0x01));
}

void r500BenDefBez::Save(d2aIOHandlerXMLWrite& writer) const
{
    // Unchanged texts are left out of the file, so Load has to cope with gaps in the numbering.
    if (IsStandard())
        return;
    writer.WriteStartElementAttributes("bdb");
    writer.WriteAttribute("name", m_XmlKey);
    writer.WriteAttributeEnt("text", m_Text);
    writer.WriteEndAttributes(true);
}

void r500BenDefBez::Load(d2aIOHandlerXMLPull& reader)
{
    // An element for another entry is left unread and the text stays as it is. The list can then
    // offer the same element to the next entry, which is how gaps left by Save are bridged.
    if (reader.GetEventType() != START_TAG || reader.GetTagName() != "bdb" ||
        reader.GetAttributeValue("name") != m_XmlKey)
        return;
    const wxString text = reader.RequireAttributeValue("text");
    // The controller shows at most 12 characters of its own set: longer
    // texts and foreign characters from a hand-edited file are cut and
    // blanked with one warning.
    wxString sauber;
    for (wxUniChar c : text.Left(r500Zeichensatz::MaxLaenge))
        sauber << (r500Zeichensatz::IstErlaubt(c) ? c : wxUniChar(' '));
    // The comparison catches cut texts as well as replaced characters, since a cut text differs in
    // length.
    if (sauber != text)
        wxLogWarning(ZOTr("Benutzerdefinierte Bezeichnung %d: \"%s\" wird zu \"%s\"."), m_Nr, text, sauber);
    SetText(sauber);
    reader.Next();
    reader.Require(END_TAG, "bdb");
    reader.Next();
}

void r500BenDefBez::SchreibEeprom(char*& pos) const
{
    wxASSERT_MSG(m_Text.length() < 13, "r500BenDefBez::SchreibEeprom: m_Text.length() < 13");
    // The caller's buffer must have room for the entry; pos is moved on so that the next entry
    // follows directly.
    std::memcpy(pos, m_Bytes.data(), m_Bytes.size());
    pos += Groesse;
}

void r500BenDefBez::LiesEeprom(DatEeprom&, const char*& pos)
{
    // Quick way out when the EEPROM already holds this entry's bytes. It needs m_BytesSindText:
    // for the text "A€" the bytes 65, 32 would match, yet the EEPROM says "A " and the text has to
    // be replaced.
    if (m_BytesSindText && std::memcmp(pos, m_Bytes.data(), m_Bytes.size()) == 0) {
        pos += Groesse;
        return;
    }
    // Decoded into a fixed buffer first, so that the text is made once.
    wchar_t zeichen[r500Zeichensatz::MaxLaenge];
    size_t n = 0;
    // 0x01 in the first place means an empty text. Otherwise decoding runs to the next 0x01 or to
    // MaxLaenge, so a text of full length needs no end mark among the bytes read here.
    if (uint8_t(pos[0]) != 0x01)
        for (; n < r500Zeichensatz::MaxLaenge; ++n) {
            const uint8_t b = uint8_t(pos[n]);
            if (n > 0 && b == 0x01)
                break;
            zeichen[n] = wchar_t(r500Zeichensatz::VonByte(b).GetValue());
        }
    // Different bytes can still decode to the same text, for instance when something other than
    // 0x01 follows the end mark; the entry and its own bytes are then left alone.
    if (m_Text.length() != n || !std::equal(zeichen, zeichen + n, m_Text.wc_str()))
        SetText(wxString(zeichen, n));
    pos += Groesse;
}

// ---------------------------------------------------------------- r500BenDefBezListe

r500BenDefBezListe::r500BenDefBezListe(RGL500* regler, int anz) : m_Regler(regler)
{
    // Entry 0 comes first so that position and number agree: m_Liste[5] is number 5, with the
    // default " 5 - - - - -". For numbers up to 99 that default is 12 characters long, the most
    // the controller shows.
    m_Liste.emplace_back(0, PTRC_("22", "------------"));
    for (int n = 1; n <= anz; ++n)
        m_Liste.emplace_back(n, wxString::Format("%2d - - - - -", n));
}

wxString r500BenDefBezListe::GetText(int n) const
{
    // Any n may be passed; one outside the list yields an empty text.
    return n >= 0 && n < GetAnz() ? m_Liste[size_t(n)].GetText() : wxString();
}

void r500BenDefBezListe::SetText(int n, const wxString& text)
{
    if (n >= 0 && n < GetAnz())
        m_Liste[size_t(n)].SetText(text);
}

wxArrayString r500BenDefBezListe::GetTexte(bool mitErstem) const
{
    wxArrayString texte;
    // Without entry 0 the positions shift by one: texte[0] is then number 1. Whoever selects from
    // the shortened array must add the 1 back, as r500BezBox::GetBez does.
    for (size_t n = mitErstem ? 0 : 1; n < m_Liste.size(); ++n)
        texte.Add(m_Liste[n].GetText());
    return texte;
}

wxString r500BenDefBezListe::GetBezText(int n, int idx) const
{
    return n >= 0 && n < GetAnz() ? r500Bezeichnung::MitIndex(m_Liste[size_t(n)].GetText(), idx) : wxString();
}

bool r500BenDefBezListe::IsStandard(int n) const
{
    return n >= 0 && n < GetAnz() && m_Liste[size_t(n)].IsStandard();
}

bool r500BenDefBezListe::IsVerwendet(int n) const
{
    // A list without a controller reports nothing as used. Otherwise the designations are
    // collected afresh on every call, so the answer follows the controller's present state at the
    // price of a full pass.
    if (!m_Regler)
        return false;
    std::vector<const r500Bezeichnung*> liste;
    m_Regler->GetAlleBezeichnungen(liste);
    for (const r500Bezeichnung* bez : liste)
        if (bez->GetBenDefBezNr() == n)
            return true;
    return false;
}

void r500BenDefBezListe::Swap(r500BenDefBezListe& other)
{
    // The controller pointers change sides too, so after a swap between lists of different owners
    // they must be set again, as the command does; IsVerwendet depends on them.
    std::swap(m_Regler, other.m_Regler);
    std::swap(m_Liste, other.m_Liste);
}

void r500BenDefBezListe::SchreibEeprom(char*& pos) const
{
    const char* start = pos;
    for (size_t n = 1; n < m_Liste.size(); ++n)
        m_Liste[n].SchreibEeprom(pos);
    // The block has a fixed length of 0xD0, that is 208 bytes or 16 times 13. A list with another
    // number of entries would leave pos at the wrong place for whatever follows.
    wxASSERT_MSG(pos - start == Groesse, "r500BenDefBezListe::SchreibEeprom: pos - start == 0xD0");
}

void r500BenDefBezListe::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    for (size_t n = 1; n < m_Liste.size(); ++n)
        m_Liste[n].LiesEeprom(ctx, pos);
    wxASSERT_MSG(pos - start == Groesse, "r500BenDefBezListe::LiesEeprom: pos - start == 0xD0");
}

// The user designations belong to the controller of a project: an element
// library neither writes nor expects them, like the controller's other
// controller-wide blocks.
void r500BenDefBezListe::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (ZoProjektDatei::IsBibliothek(writer))
        return;
    writer.WriteStartElementAttributes("rgl");
    writer.WriteAttribute("block", "BDBListe");
    writer.WriteEndAttributes(false);
    // The ascending order matters, because Load asks its entries once in the same order.
    for (size_t n = 1; n < m_Liste.size(); ++n)
        m_Liste[n].Save(writer);
    writer.WriteEndElement();
}

void r500BenDefBezListe::Load(d2aIOHandlerXMLPull& reader)
{
    if (ZoProjektDatei::IsBibliothek(reader)) {
        // Libraries written before the list was left out still hold it:
        // it is passed over, the controller keeps its own texts.
        if (reader.GetEventType() == START_TAG && reader.GetTagName() == "rgl" &&
            reader.GetAttributeValue("block") == "BDBListe") {
            reader.SkipSubTree();
            reader.Next();
        }
        return;
    }
    r500BeginBlock(reader, "BDBListe");
    // One pass in ascending order: with bdb3 and bdb7 in the file, entries 1 and 2 leave the
    // reader alone, 3 consumes its element, 4 to 6 pass over bdb7 and 7 takes it. An element out
    // of order would still be standing there at the Require below.
    for (size_t n = 1; n < m_Liste.size(); ++n)
        m_Liste[n].Load(reader);
    reader.Require(END_TAG, "rgl");
    reader.Next();
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500BenDefBezDlg, ZODialog);

// The range covers the ids of the 16 fields; OnText works out the field from the id.
wxBEGIN_EVENT_TABLE(r500BenDefBezDlg, ZODialog)
    EVT_COMMAND_RANGE(r500BenDefBezDlg::IdErstesFeld, r500BenDefBezDlg::IdErstesFeld + 15, wxEVT_TEXT,
                      r500BenDefBezDlg::OnText) wxEND_EVENT_TABLE()

        r500BenDefBezDlg::r500BenDefBezDlg(wxWindow* parent)
    : ZODialog(parent, 11100, ZOTr("Benutzerdefinierte Bezeichnungen verwalten"))
{
    const int b = FromDIP(5);
    GetMainSizer()->Add(
        new wxStaticText(
            this, wxID_STATIC,
            ZOTr("Benutzerdefinierte Bezeichnungen für Ein-/Ausgänge, Meldungen und Funktionen.")),
        0, wxALL, b);
    GetMainSizer()->Add(
        new wxStaticText(this, wxID_STATIC,
                         ZOTr("Maximal 12 Zeichen, nur Zeichen mit ASCII-Code 32-126, sowie °äöü.")),
        0, wxLEFT | wxRIGHT | wxBOTTOM, b);
    // Five columns: label, field, gap, label, field. The fields are created line by line as 1, 9,
    // 2, 10 and so on, which also sets the tab order, while m_Felder keeps them by number.
    auto* grid = new wxFlexGridSizer(5, b, b);
    for (int zeile = 1; zeile <= 8; ++zeile)
        for (int n : {zeile, zeile + 8}) {
            if (n > 8)
                grid->Add(4 * b, 0);
            grid->Add(new wxStaticText(this, wxID_STATIC, wxString::Format("%d:", n)), 0,
                      wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
            auto* feld = new wxTextCtrl(this, IdErstesFeld + n - 1, wxString(), wxDefaultPosition,
                                        wxSize(ZOStdBreiten::Gemeinsam(), -1));
            feld->SetMaxLength(r500Zeichensatz::MaxLaenge);
            m_Felder[size_t(n - 1)] = feld;
            grid->Add(feld, 0, wxALIGN_CENTER_VERTICAL);
        }
    GetMainSizer()->Add(grid, 0, wxALL, b);
    GetMainSizer()->Add(GetButtonSizer(), 0, wxEXPAND | wxALL, b);
    GetSizer()->Fit(this);
    Centre();
}

void r500BenDefBezDlg::Set(const r500BenDefBezListe& liste)
{
    for (int n = 1; n <= 16; ++n) {
        const wxString text = liste.GetText(n);
        wxTextCtrl* feld = m_Felder[size_t(n - 1)];
        // The loaded text is the first one OnText can fall back to, so it is recorded even if the
        // field already shows it. ChangeValue raises no wxEVT_TEXT, so filling the fields does not
        // run OnText.
        m_Akzeptiert[size_t(n - 1)] = text;
        if (feld->GetValue() != text)
            feld->ChangeValue(text);
    }
}

void r500BenDefBezDlg::Get(r500BenDefBezListe& liste) const
{
    // Entry 0 has no field and stays as it is in liste.
    for (int n = 1; n <= 16; ++n)
        liste.SetText(n, m_Felder[size_t(n - 1)]->GetValue());
}

void r500BenDefBezDlg::OnText(wxCommandEvent& event)
{
    const int i = event.GetId() - IdErstesFeld;
    if (i < 0 || i >= 16)
        return;
    wxTextCtrl* feld = m_Felder[size_t(i)];
    const wxString text = feld->GetValue();
    if (r500Zeichensatz::IstErlaubt(text)) {
        m_Akzeptiert[size_t(i)] = text;
        return;
    }
    // One bad character rejects the whole edit, a paste included. ChangeValue sends no text event,
    // so OnText is not entered again. The cursor goes one place back from where the edit left it:
    // typing "€" after "Pu" in "Pumpe" puts it at 3, and it returns to 2.
    const long einfuege = feld->GetInsertionPoint();
    feld->ChangeValue(m_Akzeptiert[size_t(i)]);
    feld->SetInsertionPoint(std::max(0L, einfuege - 1));
    wxBell();
}

// ---------------------------------------------------------------- command

namespace
{
const d2aCommandId& r500BenDefBezCommandId()
{
    // Built on first use, so it does not depend on the order in which static objects of different
    // source files are initialised.
    static const d2aCommandId id("r500BenDefBez");
    return id;
}
} // namespace

// The command works on its own copy of neu, so the caller's list may change or go away afterwards.
d2aCommand_r500BenDefBez::d2aCommand_r500BenDefBez(RGL500* regler, const r500BenDefBezListe& neu)
    : d2aCommand(true, r500BenDefBezCommandId(), NoCommandTypeId, wxString()), m_Regler(regler),
      m_Neu(std::make_unique<r500BenDefBezListe>(neu))
{
}

d2aCommand_r500BenDefBez::~d2aCommand_r500BenDefBez() = default;

bool d2aCommand_r500BenDefBez::Tausche()
{
    RGL500* regler = m_Regler.Get();
    // The controller may be gone by now; the command then reports failure and changes nothing.
    if (!regler)
        return false;
    // After the swap m_Neu holds the texts that were in force before, which is why Do and Undo can
    // be the same call: with A in the controller and B in m_Neu, Do leaves B and A, and Undo
    // restores A and B.
    regler->m_BenDefBez.Swap(*m_Neu);
    // The owner stays the controller; the command's list keeps the other texts.
    regler->m_BenDefBez.SetRegler(regler);
    m_Neu->SetRegler(regler);
    d2aDrawing* drawing = regler->GetDrawing();
    wxASSERT_MSG(drawing, "drawing");
    if (drawing && drawing->GetRootObject())
        drawing->GetRootObject()->SetPending(true);
    // Undo counts as a change as well, so the controller is marked modified either way.
    regler->SetModified(true);
    return true;
}

bool d2aCommand_r500BenDefBez::Do()
{
    return Tausche();
}

bool d2aCommand_r500BenDefBez::Undo()
{
    return Tausche();
}
