// The message block: members, its 16-byte record with the designation and
// type bytes, its own designation lists, documentation, the delete hook
// and the dialog.
#include "Rgl500/FunkMeldung.h"

#include "Rgl500/DataBezBox.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>
#include <wx/sizer.h>

// Keeps a message block whose type and designation together decide what it is called. The
// designation is a group, a number in that group's list and an index; it lies outside the member
// tables, so the record methods pack and unpack it themselves. The type selects which lists are
// valid, so it has to be known before the designation is interpreted, both on reading and in the
// dialog. When a message is released, PrepareCommand first adjusts the data log and, with many
// messages, the ids. The dialog refills itself on a change of type and builds its title from the
// chosen designation.
wxIMPLEMENT_DYNAMIC_CLASS(r500FunkMeldung, r500FunkRahmen);

namespace
{

const char* const r500MeldTypTexte[] = {PTRNC_("22", "unbenutzt"), PTRNC_("16", "Fehler"), PTR_("Warnung"),
                                        PTRNC_("22", "Störung"), PTRNC_("22", "Meldung")};

// The position in this array is the designation number kept in the record. A new text in the
// middle would give existing records another meaning, and a longer list also changes the code
// MeldBezCode writes for number 0.
const char* const r500MeldUrsachen[] = {
    PTR_("RIV500:------------"), PTR_("RIV500:Zirkulation"), PTR_("RIV500:Übertemp."),
    PTR_("RIV500:Mindesttemp."), PTR_("RIV500:Sensor"),      PTR_("RIV500:Sensor10"),
    PTR_("RIV500:Sensor1"),      PTR_("RIV500:Ausgang"),     PTR_("RIV500:Ausgang10"),
    PTR_("RIV500:Ausgang1"),     PTR_("RIV500:Brenner"),     PTR_("RIV500:Netzwerk")};
const char* const r500MeldUnbenutzt[] = {PTR_("RIV500:unbenutzt")};

const wxArrayString& r500MeldUrsachenListe()
{
    static const r500TextTabelle liste(r500MeldUrsachen, r500TextTabelle::Prefixed);
    return liste.Get();
}

const wxArrayString& r500MeldUnbenutztListe()
{
    static const r500TextTabelle liste(r500MeldUnbenutzt, r500TextTabelle::Prefixed);
    return liste.Get();
}

// Both inputs share this form: digital, optional and with an own value that is off by default.
r500EinVar r500MeldEingang(r500FunkMeldung* funk, int nr, const char* key, const char* name)
{
    return r500EinVar(funk, nr, key, ZOTr(name), r500EinVarTyp::Digital, false, r500BenTyp::AusEin,
                      r500WertAusEin(wxString(), 0));
}

r500AusVar r500MeldAusgang(r500FunkMeldung* funk, int nr, const char* key, const char* name)
{
    return r500AusVar(funk, nr, r500AusVarTyp::Schalt16, key, ZOTr(name), true);
}

} // namespace

// The five labels go with the highest type index 4, to which OnTyp limits the selection.
const r500Labels& r500MeldTyp::Labels()
{
    static const r500Labels labels{r500MeldTypTexte, 5};
    return labels;
}

r500MeldTyp::r500MeldTyp(const wxString& name, uint8_t wert) : r500WertEnum(name, wert, Labels()) {}

// ---------------------------------------------------------------- block

r500FunkMeldung::r500FunkMeldung(bool mitPins)
    : r500FunkRahmen(Typ, 3), m_Akt(r500MeldEingang(this, 1, "Akt", PTRNC_("16", "Aktivieren"))),
      m_Loe(r500MeldEingang(this, 2, "Loe", PTRNC_("16", "Löschen"))), m_MTyp("typ"), m_Warn("Warn", 0),
      m_Meld(this, 1, r500AusVarTyp::KeinAusgang, "Meld", ZOTr("Meldung aktiv")),
      m_NEin(r500MeldAusgang(this, 2, "NEin", "Normal Ein")),
      m_DEin(r500MeldAusgang(this, 3, "DEin", PTRNC_("16", "Dominant Ein"))),
      m_DAus(r500MeldAusgang(this, 4, "DAus", PTRNC_("16", "Dominant Aus"))),
      m_Entr(r500MeldAusgang(this, 5, "Entr", PTR_("Störung entriegeln")))
{
    // All members are constructed by now, so their addresses can go into the tables.
    BaueGlieder();
    if (mitPins)
        SetPins();
}

// The inputs and all five outputs are bound to the new block, while type and warning tone are
// copied as plain values.
r500FunkMeldung::r500FunkMeldung(const r500FunkMeldung& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_Akt(src.m_Akt, this, nullptr), m_Loe(src.m_Loe, this, nullptr),
      m_MTyp(src.m_MTyp), m_Warn(src.m_Warn), m_Meld(src.m_Meld, this), m_NEin(src.m_NEin, this),
      m_DEin(src.m_DEin, this), m_DAus(src.m_DAus, this), m_Entr(src.m_Entr, this)
{
    BaueGlieder();
}

d2aObject* r500FunkMeldung::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkMeldung(*this, options, refs);
}

void r500FunkMeldung::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    g.ev = {&m_Fg, &m_Akt, &m_Loe};
    g.werte = {&m_MTyp, &m_Warn};
    // Meld is listed as an output but has neither a record field nor an XML entry, in line with
    // its type KeinAusgang.
    g.av = {&m_Meld, &m_NEin, &m_DEin, &m_DAus, &m_Entr};
    // Byte 0x0C is the designation; byte 0x0D holds the designation group
    // in bits 5-6 between the type and the warning tone.
    g.satz = {Feld(0x00, m_Fg),         Feld(0x02, m_Akt),  Feld(0x04, m_Loe), Feld(0x06, m_NEin),
              Feld(0x08, m_DEin),       Feld(0x0A, m_DAus), Eigen(0x0C, 1),    Bits(0x0D, m_MTyp, 0, 4),
              Bits(0x0D, m_Warn, 7, 7), Feld(0x0E, m_Entr)};
    // The designation has no entry here; LoadMembers fetches it through LoadBez.
    g.xml = {Xml(m_Fg),   Xml(m_Akt),  Xml(m_Loe),  Xml(m_MTyp), Xml(m_Warn),
             Xml(m_NEin), Xml(m_DEin), Xml(m_DAus), Xml(m_Entr)};
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkMeldung::PinTabelle() const
{
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "Akt", PTRNC_("16", "Meldung aktivieren"), "16", 0},
        {true, 2, 2, "Loe", PTRNC_("16", "Meldung löschen"), "16", 0},
        {false, 1, 0, "Meld", PTRNC_("16", "Meldung aktiv"), "16", 1}};
    return pins;
}

// ---------------------------------------------------------------- designation

wxString r500FunkMeldung::GetBez() const
{
    // For an unused message the name is the type's own text, whatever group and number are stored.
    if (m_MTyp.GetWert() == r500MeldTyp::Unbenutzt)
        return m_MTyp.GetText();
    // The text of the list GetBezListen gives, without building the lists.
    if (m_BezGrp == 0)
        return r500Bezeichnung::BezText(r500MeldUrsachenListe(), m_BezNr, m_BezIdx);
    const RGL500* regler = GetRGL();
    // Group 1 holds the texts defined by the user, which belong to the controller. Without a
    // controller, or with another group, the name is empty.
    return m_BezGrp == 1 && regler ? regler->m_BenDefBez.GetBezText(m_BezNr, m_BezIdx) : wxString();
}

// Returns one nameless group for an unused message, so that the groups match the single list of
// GetBezListen.
wxArrayString r500FunkMeldung::GetBezGruppen() const
{
    if (m_MTyp.GetWert() == r500MeldTyp::Unbenutzt)
        return wxArrayString(1, &wxEmptyString);
    return r500FunkTypen::BezGruppen();
}

// Refills m_BezListen on every call and returns a reference to it. A later call changes what an
// earlier reference shows, so callers should copy what they want to keep across a change of type.
const std::vector<wxArrayString>& r500FunkMeldung::GetBezListen() const
{
    if (m_MTyp.GetWert() == r500MeldTyp::Unbenutzt) {
        m_BezListen.assign(1, r500MeldUnbenutztListe());
        return m_BezListen;
    }
    m_BezListen.assign(2, wxArrayString());
    m_BezListen[0] = r500MeldUrsachenListe();
    // Without a controller the second list stays empty but still exists, so group 1 remains a
    // valid index.
    if (const RGL500* regler = GetRGL())
        m_BezListen[1] = regler->GetBenDefBezTexte(true);
    return m_BezListen;
}

// These counts must agree with the lists of GetBezListen. MeldBezCode writes the count in place of
// number 0, and NachLesen recognises it by its lying just past the end of the list.
size_t r500FunkMeldung::GetBezListeAnz(size_t grp) const
{
    // Counted without building the lists: the image pass asks for every
    // message.
    if (m_MTyp.GetWert() == r500MeldTyp::Unbenutzt)
        return grp == 0 ? std::size(r500MeldUnbenutzt) : 0;
    if (grp == 0)
        return std::size(r500MeldUrsachen);
    return grp == 1 ? size_t(RGL500::AnzBenDefBez) + 1 : 0;
}

// Packs number and index into one byte as number * 10 + index - 9. Number 3 with index 2 gives 23,
// and NachLesen gets back (23 + 9) / 10 = 3 and the remainder 2. With an index up to 9 the byte
// holds numbers up to 25, since 25 with 9 gives 250.
uint8_t r500FunkMeldung::MeldBezCode() const
{
    int nr = m_BezNr;
    // Number 0 would make the formula negative for an index below 9, so the list length stands in
    // for it. The cause list has 12 texts, which gives 111 for index 0. An unused message uses
    // that same length, not the 1 of its own list, and so also gets 111.
    if (nr == 0)
        nr = m_MTyp.GetWert() == r500MeldTyp::Unbenutzt ? int(r500MeldUrsachenListe().size())
                                                        : int(GetBezListeAnz(m_BezGrp));
    return uint8_t(nr * 10 + m_BezIdx - 9);
}

// ---------------------------------------------------------------- record

void r500FunkMeldung::SchreibEeprom(char*& pos) const
{
    // The base class moves pos on while writing, so the start of the record is kept for the two
    // bytes completed afterwards.
    char* const start = pos;
    r500FunkRahmen::SchreibEeprom(pos);
    start[0x0C] = char(MeldBezCode());
    // Type and warning tone are already in this byte, so the group is added with an OR. Group 1
    // becomes 0x20, and the mask keeps the group within bits 5 and 6.
    start[0x0D] = char(uint8_t(start[0x0D]) | ((m_BezGrp << 5) & 0x60));
}

// Undoes MeldBezCode. It needs the type to have been read, because GetBezListen chooses its lists
// by it, and for a number in group 1 it needs a controller, as that list is otherwise empty and
// the number falls back to 0.
void r500FunkMeldung::NachLesen(DatEeprom& ctx, const char* start)
{
    const int code = uint8_t(start[0x0C]);
    int grp = ctx.ReadBits(start + 0x0D, 5, 6, 0, 2);
    int nr = (code + 9) / 10;
    const int idx = (code + 9) % 10;
    // A group or number no list of the type read covers names nothing.
    const std::vector<wxArrayString>& listen = GetBezListen();
    if (size_t(grp) >= listen.size())
        grp = 0;
    if (size_t(nr) >= listen[size_t(grp)].size())
        nr = 0;
    SetBez(uint8_t(grp), uint8_t(nr), uint8_t(idx));
}

void r500FunkMeldung::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r500FunkRahmen::LoadMembers(parent, in, part);
    // The designation belongs to the attributes and is loaded in that pass only, after the base
    // class has done its part.
    if (part == d2aXmlSer_attrib)
        LoadBez(in);
}

// ---------------------------------------------------------------- documentation

void r500FunkMeldung::ZuText(DokuTextFile& doku) const
{
    doku.AddValue(0, wxGetTranslation("Meldungstyp"), m_MTyp.GetText());
    // An unused message has nothing further to report, so the text ends after its type.
    if (m_MTyp.GetWert() == r500MeldTyp::Unbenutzt)
        return;
    const wxArrayString gruppen = GetBezGruppen();
    doku.AddValue(0, wxGetTranslation("Meldungsgruppe"),
                  m_BezGrp < gruppen.size() ? gruppen[m_BezGrp] : wxString());
    doku.AddValue(0, wxGetTranslation("Meldungsursache"), GetBez());
    doku.AddValue(0, wxGetTranslation("Warnton"), m_Warn.GetText());
    doku.AddHeading(0, wxGetTranslation("Eingangsvariable"), true);
    doku.SetAlign(true, true);
    for (const r500EinVar* ev : m_Glieder.ev)
        ev->ZuText(doku);
    doku.SetAlign(false, false);
    doku.AddHeading(0, wxGetTranslation("Ausgangsvariable"), true);
    // Meld is left out because it has no output assignment to print.
    for (const r500AusVar* av : {&m_NEin, &m_DEin, &m_DAus, &m_Entr}) {
        doku.AddHeading(1, av->GetName(), true);
        doku.AddValue(2, wxGetTranslation("Ausgang"), av->GetAusgText());
    }
}

// ---------------------------------------------------------------- deletion

void r500FunkMeldung::PrepareCommand(d2aCanvasObject* parent, d2aCommand* command)
{
    RGL500* regler = GetRGL();
    d2aDrawing* drawing = regler ? regler->GetDrawing() : nullptr;
    // A processor can only be found through a controller, so the test for it below also covers
    // regler.
    d2aCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (command && command->GetCommandId() == &d2aCommandId_ReleaseObject && processor) {
        if (regler->m_CanDatLog.IsMeld(GetNr())) {
            // The log is changed in a copy, and the command receives the old and the new state
            // instead of the log being edited directly.
            r500CanDatLog datLog = regler->m_CanDatLog;
            datLog.MeldRemoved(GetNr());
            processor->Submit(new d2aCommand_r500CanDatLog(regler->m_CanDatLog, datLog), true);
        }
        // Only with more messages than ids are the ids kept dense.
        const int n = regler->m_Meldungen.GetAnz();
        // This message is still included in n. With 300 messages and this one at id 10, the
        // message with id 299 takes over 10, so that 0 to 298 remain without a gap. If this
        // message has the last id itself, nothing needs to move.
        if (n > 255 && GetFunkId() != n - 1)
            if (r500Funktion* letzte = regler->m_Meldungen.GetMeldById(n - 1)) {
                d2aSmrtPtr<r500Funktion> klon = dynamic_cast<r500Funktion*>(letzte->Clone(0));
                if (klon) {
                    // The new id is set on a clone, so that the change to the last message also
                    // goes through a command.
                    klon->SetFunkId(GetFunkId());
                    processor->Submit(new d2aCommand_r500Funktion(letzte, klon.Get()), true);
                }
            }
    }
    // The base class is called for every command, including those the block does not handle
    // itself.
    Zoco::PrepareCommand(parent, command);
}

std::unique_ptr<r500DlgRahmen> r500FunkMeldung::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgMeldung>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgMeldung, r500DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r500DlgMeldung, r500DlgRahmen)
    EVT_COMBOBOX(r500DlgMeldung::IdTyp, r500DlgMeldung::OnTyp)
wxEND_EVENT_TABLE()
    // clang-format on

    r500DlgMeldung::r500DlgMeldung(wxWindow* parent)
    : r500DlgRahmen(parent)
{
    r500DlgMeldung::CreateControls();
}

void r500DlgMeldung::CreateControls()
{
    const d2aSmrtPtr<r500FunkMeldung> block = new r500FunkMeldung(false);
    r500FunkMeldung& vorlage = *block;
    NeueEinVarSeite(vorlage, 2);

    // The type comes first, the designation depends on it.
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    // Detach takes the box out of the sizer without destroying it, so the same window can be added
    // again below the type row.
    par->Detach(m_BezBox);
    m_BezBox->SetBenDefOhneErsten(false);
    m_Typ = NeueJitZeile(par, vorlage, vorlage.GetMeldTyp(), IdTyp, wxGetTranslation("Typ") + PTR_(":"),
                         ZOTextWidth(ZOTextWidthIndexForLetters(7)));
    par->AddSpacer(FromDIP(5));
    par->Add(m_BezBox, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, FromDIP(5));
    par->AddSpacer(FromDIP(5));
    m_Warn = NeueJitZeile(par, vorlage, vorlage.GetWarn(), wxID_ANY, wxGetTranslation("Warnton") + PTR_(":"),
                          ZOTextWidth(ZOTW_TEMPERATUR));
    wxBoxSizer* aus = GetSeitenSizer(SeiteAusgaenge);
    // The rows start at output 2, since output 1 is Meld, which is not assigned to a switching
    // output.
    NeueSchaltZeile(aus, vorlage, 2, ZOTr("Normal Ein"), true);
    NeueSchaltZeile(aus, vorlage, 3, ZOTr("Dominant Ein"), true);
    NeueSchaltZeile(aus, vorlage, 4, ZOTr("Dominant Aus"), true);
    NeueSchaltZeile(aus, vorlage, 5, ZOTr("Störung Entriegeln"), true);
}

void r500DlgMeldung::UpdateStates()
{
    // The type row serves as the sign that the controls exist; before that there is nothing to
    // update.
    if (!m_Typ)
        return;
    const bool benutzt = m_Typ->GetIndex() != r500MeldTyp::Unbenutzt;
    m_BezBox->Enable(benutzt);
    m_Warn->Enable(benutzt);
    // Comes last, because it sets the index combo inside the box that was just enabled or disabled
    // as a whole.
    UpdateTitle();
}

void r500DlgMeldung::UpdateTitle()
{
    if (!m_Typ || !m_Funktion) {
        r500DataDlg::UpdateTitle();
        return;
    }
    const bool benutzt = m_Typ->GetIndex() != r500MeldTyp::Unbenutzt;
    // For a message in use the text comes from the box, so the title follows the current selection
    // before it is stored in the block.
    const wxString text = benutzt ? m_BezBox->GetText() : m_Funktion->GetBez();
    SetTitle(GetPrefix() + text);
    // Counts the messages with this text, starting with the one being edited. It is skipped in the
    // loop by its number, so one other message with the same text gives 2 and enables the index
    // combo. An unused message stays at 1.
    int anzahl = 1;
    if (benutzt && m_Regler)
        for (int i = 0; i < m_Regler->m_Meldungen.GetAnz(); ++i) {
            const r500Funktion* meld = m_Regler->m_Meldungen.GetMeld(i);
            if (meld->GetNr() != m_Funktion->GetNr() && meld->GetBez() == text)
                ++anzahl;
        }
    m_BezBox->GetIndexCombo()->Enable(benutzt && anzahl > 1);
}

void r500DlgMeldung::OnTyp(wxCommandEvent&)
{
    auto* meld = dynamic_cast<r500FunkMeldung*>(m_Funktion);
    if (!meld)
        return;
    // Index 4 is the last of the five types, so a higher index is cut to it.
    const int typ = std::min(m_Typ->GetIndex(), 4);
    if (typ == meld->GetMeldTyp().GetWert())
        return;
    // The entries made so far are read into the block first; otherwise Fuellen below would
    // overwrite them with the old values.
    Lesen(*meld);
    meld->GetMeldTyp().SetWert(uint8_t(typ));
    // An unused message has a single list with a single text, so the old group and number would
    // point outside it. The reset has to precede Fuellen, which shows the designation again.
    if (typ == r500MeldTyp::Unbenutzt)
        meld->SetBez(0, 0, 0);
    Fuellen(*meld);
    UpdateStates();
}
