// The block frame: the operations every RGL500 block runs over its member
// lists and tables.
#include "Rgl500/FunkRahmen.h"

#include "Rgl500/DataFunktionen.h"
#include "Rgl500/DataZeitProg.h"
#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/RGL500.h"
#include "Rgl500/ZocoBefehl.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOStdBreiten.h"
#include "common/ZOTranslation.h"
#include "model/ZoConnectionRules.h"

#include <derav2a/general/d2aError.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/intl.h>
#include <wx/log.h>

// Runs each block from tables: a block lists its inputs, values, outputs, record fields and XML
// entries in Glieder(), and the frame walks those lists to write and read the record, save and
// load XML, copy and document. The helpers in r500Rahmen build the table entries and process them.
// Reading a record has a fixed order: time program configuration, early fields, NachVorab,
// remaining fields with their checks, time program data, NachLesen. The lists hold pointers into
// the block itself, so they must be filled for each object before any of these operations runs.
// The XML order is part of the file format, because loading expects the entries in table order.
wxIMPLEMENT_ABSTRACT_CLASS(r500FunkRahmen, r500Funktion);

// ---------------------------------------------------------------- tables

int32_t r500SatzFeld::Bytes() const
{
    if (ev)
        return r500EinVar::Groesse;
    if (av)
        return av->GetBytes();
    // A bit field has wert set and so counts as one full byte, which lets several of them share an
    // offset and still pass the bounds check.
    if (wert || fest)
        return 1;
    return eigenBytes;
}

namespace r500Rahmen
{

r500SatzFeld Feld(int32_t offset, r500EinVar& ev)
{
    r500SatzFeld feld;
    feld.offset = offset;
    feld.ev = &ev;
    return feld;
}

r500SatzFeld Feld(int32_t offset, r500Wert& wert)
{
    r500SatzFeld feld;
    feld.offset = offset;
    feld.wert = &wert;
    return feld;
}

r500SatzFeld Feld(int32_t offset, r500AusVar& av)
{
    r500SatzFeld feld;
    feld.offset = offset;
    feld.av = &av;
    return feld;
}

// Both bit positions are inclusive: von 2 and bis 4 cover three bits.
r500SatzFeld Bits(int32_t offset, r500Wert& wert, int von, int bis)
{
    r500SatzFeld feld = Feld(offset, wert);
    feld.bitVon = int8_t(von);
    feld.bitBis = int8_t(bis);
    return feld;
}

// Works on a copy of the entry, so it can wrap the result of the other builders. LiesSatz then
// takes the entry in its first pass; writing ignores the mark.
r500SatzFeld Vorab(r500SatzFeld feld)
{
    feld.vorab = true;
    return feld;
}

// The byte is put into the record on writing. On reading it is skipped, so a different byte in the
// image goes unreported here.
r500SatzFeld Fest(int32_t offset, uint8_t byte)
{
    r500SatzFeld feld;
    feld.offset = offset;
    feld.fest = true;
    feld.festByte = byte;
    return feld;
}

// Only claims space in the table for PruefeTabellen. SchreibSatz and LiesSatz move no data for it;
// the owner of the area does that itself. The length is kept in an int8_t, so it must not exceed
// 127.
r500SatzFeld Eigen(int32_t offset, int bytes)
{
    r500SatzFeld feld;
    feld.offset = offset;
    feld.eigenBytes = int8_t(bytes);
    return feld;
}

// Carries no data; its place in the table is what counts, since the check runs once the entries
// before it in the same pass have been read. The number must be 0 or more, or LiesSatz takes the
// entry for a data field.
r500SatzFeld Pruefung(int nr)
{
    r500SatzFeld feld;
    feld.pruefung = int8_t(nr);
    return feld;
}

r500XmlGlied Xml(r500EinVar& ev)
{
    r500XmlGlied glied;
    glied.ev = &ev;
    return glied;
}

r500XmlGlied Xml(r500Wert& wert)
{
    r500XmlGlied glied;
    glied.wert = &wert;
    return glied;
}

r500XmlGlied Xml(r500AusVar& av)
{
    r500XmlGlied glied;
    glied.av = &av;
    return glied;
}

// SchreibEeprom and LiesEeprom take the offset from this entry as well, so changing it here moves
// the table entry and the real access together. The same goes for ZeitProgDaten.
r500SatzFeld ZeitProgKonf()
{
    return Eigen(0x00, 1);
}

r500SatzFeld ZeitProgDaten()
{
    return Eigen(0x40, r500ZeitProg::DatenGroesse);
}

// The number is added after translation, so numbered pins share one catalogue entry: number 2
// appends " 2", number 0 appends nothing.
wxString PinText(const r500PinZeile& pin)
{
    const wxString text = wxGetTranslation(wxString::FromUTF8(pin.text), wxString(), pin.kontext);
    return pin.nummer > 0 ? text + wxString::Format(" %d", pin.nummer) : text;
}

const r500Wert& Egal()
{
    return r500EinVar::Egal();
}

// Built on the first call and then shared by all callers; the reference stays valid, so blocks may
// hold on to it.
const r500Wert& Null()
{
    static const r500Wert null("Null", 0, 5, 0, 0, 0);
    return null;
}

const r500Wert& T50200()
{
    static const r500Wert t("T50200", 0, 16, 2, 0, 200, 206, 255);
    return t;
}

const r500Wert& TOffset()
{
    static const r500Wert t("TOffset", 0, 13, 3, 0, 127, 129, 255);
    return t;
}

// Equal values fail in both directions: with einGroesser set, 6 against 5 passes while 5 against 5
// is reported. The values themselves are left unchanged.
void PruefeDiffPaar(DatEeprom& ctx, const char* pos, const r500Funktion& funk, const r500Wert& ein,
                    const r500Wert& aus, bool einGroesser, const wxString& paar)
{
    if (einGroesser ? ein.GetZahl() > aus.GetZahl() : ein.GetZahl() < aus.GetZahl())
        return;
    const char* text =
        einGroesser ? PTR_("Diff. Ein nicht größer Diff. Aus") : PTR_("Diff. Ein nicht kleiner Diff. Aus");
    const wxString wer = paar.empty() ? funk.GetBez() : funk.GetBez() + ", " + paar;
    ctx.AddErrorAt(pos, wer + ": " + wxGetTranslation(wxString::FromUTF8(text)));
}

// Looks at the current element without moving the reader, so the Load call that follows still
// finds its start tag. A mismatch is reported and then thrown, which ends the loading of the block
// at that entry.
void PruefeKind(d2aIOHandlerXMLPull& reader, const char* tag, const wxString& key)
{
    if (reader.GetEventType() == START_TAG && reader.GetTagName() == tag &&
        reader.GetAttributeValue("name") == key)
        return;
    const int line = reader.GetCurrentLineNumber();
    // Away from a start tag there is no element to name, so the message gives the kind of event
    // instead.
    const wxString got = reader.GetEventType() == START_TAG
                             ? reader.GetTagName() + " '" + reader.GetAttributeValue("name") + "'"
                             : wxString(d2aXMLEventName(reader.GetEventType()));
    const wxString text = wxString::Format(_("expected: %s '%s'\ngot %s at line %d"), tag, key, got, line);
    TheGeneralGlobal->ReportError(d2aError_XMLparse, text);
    throw d2aIOHandlerXMLException(text, line, reader.GetCurrentColumnNumber());
}

// The limits are inclusive. An attribute read as 0 goes through the same test: with limits 1 to 10
// and standard 5, a 0 gives a warning and 5, while with a lower limit of 0 it is accepted as it
// is. The standard is returned without being tested against the limits.
int64_t LadeZahl(d2aIOHandlerXMLPull& reader, const char* name, int64_t lo, int64_t hi, int64_t standard)
{
    const int64_t wert = reader.GetAttributeValueNumber<int64_t>(name, 0);
    if (wert >= lo && wert <= hi)
        return wert;
    wxLogWarning(ZOTr("Wert %d von \"%s\" ist ungültig, es gilt %d."), int(wert), name, int(standard));
    return standard;
}

} // namespace r500Rahmen

namespace
{

// Needs 0 <= bitVon <= bitBis <= 7. For bits 2 to 4, 0xFF is shifted right by 5 to 0x07 and then
// left by 2, giving 0x1C.
uint8_t r500RahmenBitMaske(const r500SatzFeld& feld)
{
    return uint8_t((0xFFu >> (7 - (feld.bitBis - feld.bitVon))) << feld.bitVon);
}

void r500RahmenLiesFeld(DatEeprom& ctx, const char* start, const r500SatzFeld& feld)
{
    const char* pos = start + feld.offset;
    // The bit field test has to come before the plain wert test, as a bit field sets wert too and
    // would otherwise be read as a whole byte. Fixed bytes and own areas match no branch and are
    // passed over.
    if (feld.ev)
        feld.ev->LiesEeprom(ctx, pos);
    else if (feld.av)
        feld.av->LiesEeprom(ctx, pos);
    else if (feld.IstBitfeld())
        feld.wert->LiesEepromBits(ctx, pos, feld.bitVon, feld.bitBis);
    else if (feld.wert)
        feld.wert->LiesEeprom(ctx, pos);
}

} // namespace

namespace r500Rahmen
{

// Bytes that no entry covers keep whatever the buffer held before.
void SchreibSatz(char* start, const std::vector<r500SatzFeld>& satz)
{
    for (size_t i = 0; i < satz.size(); ++i) {
        const r500SatzFeld& feld = satz[i];
        // Taken afresh from the offset for each entry, so it doesn't matter how far the previous
        // writer moved its pointer.
        char* p = start + feld.offset;
        if (feld.ev) {
            feld.ev->SchreibEeprom(p);
        } else if (feld.av) {
            feld.av->SchreibEeprom(p);
        } else if (feld.fest) {
            *p = char(feld.festByte);
        } else if (feld.IstBitfeld()) {
            // The first bit field of a byte starts from 0 and drops old buffer contents; those
            // right after it at the same offset keep the bits already set. Bit fields sharing a
            // byte must therefore stand next to each other in the table, or the later one wipes
            // the earlier.
            const bool erstes = i == 0 || !satz[i - 1].IstBitfeld() || satz[i - 1].offset != feld.offset;
            const uint8_t alt = erstes ? 0 : uint8_t(*p);
            // With 5 in bits 0 to 2 and then 2 in bits 3 to 7, the byte goes from 0x05 to 0x15
            // (mask 0xF8). A value too wide for its bits is cut off and can't spill into its
            // neighbours.
            const uint8_t maske = r500RahmenBitMaske(feld);
            *p = char((alt & ~maske) | ((feld.wert->GetWert() << feld.bitVon) & maske));
        } else if (feld.wert) {
            feld.wert->SchreibEeprom(p);
        }
    }
}

// One call handles one pass: either the entries marked by Vorab or the rest, each in table order.
// Without a pruefe function the check entries of that pass are skipped.
void LiesSatz(DatEeprom& ctx, const char* start, const std::vector<r500SatzFeld>& satz, bool vorab,
              const std::function<void(int)>& pruefe)
{
    for (const r500SatzFeld& feld : satz) {
        if (feld.vorab != vorab)
            continue;
        if (feld.pruefung >= 0) {
            if (pruefe)
                pruefe(feld.pruefung);
        } else {
            r500RahmenLiesFeld(ctx, start, feld);
        }
    }
}

// The table order becomes the element order in the file. Reordering a block's XML list makes files
// saved earlier fail in PruefeKind.
void SaveGlieder(d2aIOHandlerXMLWrite& out, const std::vector<r500XmlGlied>& xml)
{
    for (const r500XmlGlied& glied : xml) {
        if (glied.ev)
            glied.ev->Save(out);
        else if (glied.wert)
            glied.wert->Save(out);
        else if (glied.av)
            glied.av->Save(out);
    }
}

// Every Load must leave the reader on the start tag of the next entry, since PruefeKind tests it
// there.
void LoadGlieder(d2aIOHandlerXMLPull& in, const std::vector<r500XmlGlied>& xml,
                 const std::function<void(const r500Wert&)>& nachWert)
{
    for (const r500XmlGlied& glied : xml) {
        if (glied.ev) {
            PruefeKind(in, "ev", glied.ev->GetXmlName());
            glied.ev->Load(in);
        } else if (glied.wert) {
            PruefeKind(in, "wert", glied.wert->GetXmlName());
            glied.wert->LoadImBereich(in);
            // Called before the next entry is loaded, so a block can react to this value while the
            // later ones are still to come.
            if (nachWert)
                nachWert(*glied.wert);
        } else if (glied.av) {
            PruefeKind(in, "av", glied.av->GetXmlName());
            glied.av->Load(in);
        }
    }
}

// The key goes in untranslated and thus stays the same in every language; only the text shown is
// translated. Note that the two Add calls take their arguments in a different order.
void SetzePins(r500Funktion& funk, const std::vector<r500PinZeile>& pins)
{
    for (const r500PinZeile& pin : pins) {
        const wxString key = wxString::FromUTF8(pin.key);
        if (pin.eingang)
            funk.AddFunkInPin(pin.nr, pin.row, key, PinText(pin), pin.kind, FunctionPinIn);
        else
            funk.AddFunkOutPin(pin.nr, pin.row, pin.kind, key, PinText(pin), FunctionPinOut);
    }
}

bool Bearbeite(r500Funktion& kopie, const DlgFabrik& neu,
               const std::function<void(r500DlgFunktion&)>& fuellen,
               const std::function<bool(r500DlgFunktion&)>& lesen)
{
    return r500ZocoEdit<r500Funktion>(
        kopie, [&](r500Funktion& quelle, RGL500&, d2aCommandProcessor& processor) {
            std::unique_ptr<r500DlgFunktion> dlg = neu(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
            // A factory that returns no dialog ends the edit without a command.
            if (!dlg)
                return;
            // Laid out once filled: the boxes take the width of the choices
            // the block gives them.
            fuellen(*dlg);
            if (wxSizer* sizer = dlg->GetSizer()) {
                ZOStdBreiten::CaptionsFit(*dlg);
                sizer->SetSizeHints(dlg.get());
            }
            // Centred only after the size is final, because the position depends on it.
            dlg->Centre(wxBOTH);
            r500EditElement(
                processor, kopie.GetClassInfo()->GetClassName() + wxString(" edit"),
                [&] { return dlg->ShowModal(); },
                [&](int) -> d2aCommand* {
                    // A null command means nothing is changed, so lesen can turn the input down by
                    // returning false. The dialog is still alive here, as the lambdas use it by
                    // reference.
                    if (!lesen(*dlg))
                        return nullptr;
                    kopie.SetNumBez(kopie.GetNr(), kopie.GetBez());
                    return new d2aCommand_r500Funktion(&quelle, &kopie);
                });
        });
}

} // namespace r500Rahmen

// ---------------------------------------------------------------- block

r500FunkRahmen::r500FunkRahmen(uint8_t typ, int rows) : r500Funktion(typ, rows, false) {}

// Copies the base part only. The derived block copies its own members and fills its own lists,
// because copied pointers would still lead into the source.
r500FunkRahmen::r500FunkRahmen(const r500FunkRahmen& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500Funktion(src, options, refs)
{
}

void r500FunkRahmen::Assign(const r500Funktion& src)
{
    if (&src == this)
        return;
    r500Funktion::Assign(src);
    // The lists can be matched by position only within one class. The base part has already been
    // taken over at this point; on a mismatch the block's own members keep their values.
    if (src.GetClassInfo() != GetClassInfo()) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return;
    }
    // Entry i of both lists stands for the same member. The assignments go through the pointers,
    // so values are copied while each list keeps pointing at its own block.
    const auto& quelle = static_cast<const r500FunkRahmen&>(src).Glieder();
    const r500FunkGlieder& ziel = Glieder();
    // "Fg" is the base's, whatever its number.
    for (size_t i = 0; i < ziel.ev.size() && i < quelle.ev.size(); ++i)
        if (ziel.ev[i] != &m_Fg)
            *ziel.ev[i] = *quelle.ev[i];
    for (size_t i = 0; i < ziel.werte.size() && i < quelle.werte.size(); ++i)
        *ziel.werte[i] = *quelle.werte[i];
    for (size_t i = 0; i < ziel.av.size() && i < quelle.av.size(); ++i)
        *ziel.av[i] = *quelle.av[i];
    // The time program is in none of the lists and has to be copied separately.
    const r500ZeitProg* zp = static_cast<const r500FunkRahmen&>(src).GetZeitProg();
    if (r500ZeitProg* eigenes = GetZeitProg(); eigenes && zp)
        *eigenes = *zp;
}

// Counts from 0 in list order and gives null outside the list.
r500EinVar* r500FunkRahmen::GetEV(int n)
{
    const r500FunkGlieder& g = Glieder();
    return n >= 0 && size_t(n) < g.ev.size() ? g.ev[size_t(n)] : nullptr;
}

// Outputs count from 1, unlike the inputs: 1 gives av[0]. Asking for 0 raises a debug failure;
// other numbers out of range quietly give null.
r500AusVar* r500FunkRahmen::GetAV(int n)
{
    if (n == 0) {
        wxFAIL_COND_MSG("idx", wxString(GetClassInfo()->GetClassName()) + "::GetAV");
        return nullptr;
    }
    const r500FunkGlieder& g = Glieder();
    return n > 0 && size_t(n) <= g.av.size() ? g.av[size_t(n - 1)] : nullptr;
}

// A field may end exactly at the record size. The result is a debug failure for the developer of
// the table; nothing is corrected.
void r500FunkRahmen::PruefeTabellen() const
{
    for (const r500SatzFeld& feld : Glieder().satz)
        if (feld.offset < 0 || feld.offset + feld.Bytes() > SatzGroesse())
            wxFAIL_COND_MSG("pos - start == 0x80",
                            wxString(GetClassInfo()->GetClassName()) + ": field outside the record");
}

// ---------------------------------------------------------------- image

void r500FunkRahmen::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    r500Rahmen::SchreibSatz(start, Glieder().satz);
    if (const r500ZeitProg* zp = GetZeitProg()) {
        char* p = start + r500Rahmen::ZeitProgKonf().offset;
        zp->SchreibEepromKonf(p);
        p = start + r500Rahmen::ZeitProgDaten().offset;
        zp->SchreibEepromData(p);
    }
    // The caller goes on a full record further, however much of it the entries filled.
    pos = start + SatzGroesse();
}

void r500FunkRahmen::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    const std::vector<r500SatzFeld>& satz = Glieder().satz;
    r500ZeitProg* zp = GetZeitProg();
    if (zp) {
        const char* p = start + r500Rahmen::ZeitProgKonf().offset;
        zp->LiesEepromKonf(ctx, p);
    }
    // No check function is passed here, as the later fields that a check may compare are not read
    // yet.
    r500Rahmen::LiesSatz(ctx, start, satz, true);
    // Lets the block adapt to the early fields before the remaining ones are read.
    NachVorab();
    // The checks run before the time program's data is read, so a check that needs the switching
    // data belongs in NachLesen.
    r500Rahmen::LiesSatz(ctx, start, satz, false, [&](int nr) { PruefeBeimLesen(ctx, start, nr); });
    if (zp) {
        const char* p = start + r500Rahmen::ZeitProgDaten().offset;
        zp->LiesEepromData(ctx, p);
    }
    NachLesen(ctx, start);
    pos = start + SatzGroesse();
}

// ---------------------------------------------------------------- pins

void r500FunkRahmen::SetPins()
{
    r500Rahmen::SetzePins(*this, PinTabelle());
}

// ---------------------------------------------------------------- project file

void r500FunkRahmen::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                 d2aObjectList* towrite)
{
    r500Funktion::SaveMembers(parent, out, part, towrite);
    // The serializer calls this once per part. The block's members are elements, so they are left
    // out of the attribute part, and LoadMembers must do the same.
    if (part == d2aXmlSer_attrib)
        return;
    r500Rahmen::SaveGlieder(out, Glieder().xml);
    if (const r500ZeitProg* zp = GetZeitProg())
        zp->Save(out);
}

void r500FunkRahmen::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r500Funktion::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    r500Rahmen::LoadGlieder(in, Glieder().xml, [this](const r500Wert& wert) { NachXmlWert(wert); });
    // Comes after the table entries, matching SaveMembers; swapping the two on one side only would
    // break loading.
    if (r500ZeitProg* zp = GetZeitProg())
        zp->Load(in);
    // Runs once everything, including the time program, is loaded, so it can rely on the complete
    // block.
    NachLaden();
}

// ---------------------------------------------------------------- documentation

wxString r500FunkRahmen::AusVarDokuText(int n) const
{
    // Takes output numbers from 1, like GetAV, and gives an empty text for others.
    const std::vector<r500AusVar*>& av = Glieder().av;
    return n > 0 && size_t(n) <= av.size() ? av[size_t(n - 1)]->GetName() : wxString();
}

wxString r500FunkRahmen::AusVarDokuLabel(int) const
{
    return wxGetTranslation("Ausgang");
}

void r500FunkRahmen::ZuTextEinVars(DokuTextFile& doku) const
{
    const r500FunkGlieder& g = Glieder();
    doku.AddHeading(0, wxGetTranslation("Eingangsvariable"), true);
    doku.SetAlign(true, true);
    for (size_t i = 0; i < g.ev.size(); ++i) {
        g.ev[i]->ZuText(doku);
        // Gives the block a chance to add lines straight after the input they belong to; the index
        // counts from 0.
        ZuTextEinVar(doku, int(i));
    }
    doku.SetAlign(false, false);
}

void r500FunkRahmen::ZuText(DokuTextFile& doku) const
{
    const r500FunkGlieder& g = Glieder();
    ZuTextEinVars(doku);
    ZuTextEingaenge(doku);
    doku.AddHeading(0, wxGetTranslation("Ausgangsvariable"), true);
    for (size_t i = 0; i < g.av.size(); ++i) {
        // An output variable that drives no output has nothing to list.
        if (!g.av[i]->TreibtAusgaenge())
            continue;
        // The list index counts from 0 but the text functions expect output numbers, hence the
        // added 1.
        doku.AddHeading(1, AusVarDokuText(int(i) + 1), true);
        doku.AddValue(2, AusVarDokuLabel(int(i) + 1), g.av[i]->GetAusgText());
    }
    ZuTextParameter(doku);
}

// ---------------------------------------------------------------- edit

bool r500FunkRahmen::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // The downcasts to r500DlgRahmen hold because the dialog comes from NeuerDialog, which returns
    // that type.
    return r500Rahmen::Bearbeite(
        *this, [this](wxWindow* parent) -> std::unique_ptr<r500DlgFunktion> { return NeuerDialog(parent); },
        [this](r500DlgFunktion& dlg) { static_cast<r500DlgRahmen&>(dlg).Fuellen(*this); },
        [this](r500DlgFunktion& dlg) { return static_cast<r500DlgRahmen&>(dlg).Lesen(*this); });
}
