/*
 * Keeps the pins, rows, size and texts common to function blocks and devices in the drawing. A
 * derived class sizes the records with SetPinAnz, then fills them through SetFip and SetFop, which
 * tie a row to a pin and a variable. Relayout packs the shown rows and resizes the box, while
 * Update refreshes the texts. The lookups by rank, variable index or pin all read these same two
 * record lists.
 */
#include "Rgl700/elements/ZocoModul.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/controller/ZahlText.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "ZocoModulStyle.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/general/d2aCachedCast.h>

#include <wx/intl.h>

#include <algorithm>
#include <utility>

wxIMPLEMENT_ABSTRACT_CLASS(r700ZocoModul, Zoco);

const char* const r700ZocoModulArt::Labels[3] = {"Ungültig", "Funktion", "VEXA-Gerät"};

namespace
{

constexpr double ElementBreite = 4800;

// The row's stroke by the input variable: purple for a mandatory input.
const d2aStroke& EinVarStroke(const r700EinVar& var)
{
    return var.IsPflicht() ? r700ModulStyle::Purple() : r700ModulStyle::Green();
}

// An output that drives no controller output is labelled black.
const d2aStroke& AusVarStroke(const r700AusVar& var)
{
    return var.GetTyp() == r700AusVarTyp::KeinAusgang ? r700ModulStyle::Black() : r700ModulStyle::Blue();
}

} // namespace

// The "ERROR" texts are placeholders. Setting m_update lets the first Update replace the
// designation and number.
r700ZocoModul::r700ZocoModul(int32_t art) : m_Art(wxString(), art, U8), m_TypName(L"ERROR")
{
    m_width = ElementBreite;
    m_bez = L"ERROR";
    SetNum(0);
    m_update = true;
}

// The pin records are left out of the copy, because their pointers refer to the source's pins and
// variables. They have to be set up again for the new object.
r700ZocoModul::r700ZocoModul(const r700ZocoModul& other, d2aCloneOptions options, d2aRefMap* refs)
    : Zoco(other, options, refs), r700Bezeichnung(other), ZocoAccess(other), m_RowAnz(other.m_RowAnz),
      m_RowAnzAlt(other.m_RowAnzAlt), m_RefsUngeloest(other.m_RefsUngeloest), m_Art(other.m_Art),
      m_TypName(other.m_TypName), m_Id(other.m_Id), m_Nr(other.m_Nr)
{
    m_update = true;
}

r700ZocoModul::~r700ZocoModul() = default;

// Concrete classes must override this; the base has no complete object to clone.
d2aObject* r700ZocoModul::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    wxFAIL_MSG("Assert failure");
    return nullptr;
}

void r700ZocoModul::SetPins()
{
    wxFAIL_MSG("Assert failure");
}

// ------------------------------------------------------------ designation

const wxArrayString& r700ZocoModul::GetBezGruppen() const
{
    // Translated once: the language is set before the first module is made.
    static const wxArrayString gruppen = [] {
        wxArrayString g;
        g.Add(wxGetTranslation("Allgemein"));
        g.Add(wxGetTranslation("Benutzerdef."));
        return g;
    }();
    return gruppen;
}

int r700ZocoModul::GetBezListIdx() const
{
    // Blocks and devices show the user-defined text for every group but the
    // standard one (a file or an image may hold any), so each such group
    // uses the entry.
    return m_BezGrp != 0 ? m_BezNr : -1;
}

// -------------------------------------------------------------- controller

ReglerQ9* r700ZocoModul::GetQ9() const
{
    // Gives null both without a controller and for one of another kind, so callers have to test
    // the result.
    return dynamic_cast<ReglerQ9*>(m_regler);
}

ReglerQ9Access* r700ZocoModul::GetReglerQ9() const
{
    return GetQ9();
}

// ------------------------------------------------------------ module data

void r700ZocoModul::Assign(const r700ZocoModul& src)
{
    if (&src == this)
        return;
    AssignZoco(src);
    r700Bezeichnung::operator=(src);
    // Kind and type are not copied below, so both modules must already agree in them. The pin
    // records of this module also stay untouched.
    wxASSERT_MSG(GetArt() == src.GetArt() && GetTyp().GetWert() == src.GetTyp().GetWert(),
                 "m_Art == src.m_Art && GetTyp() == src.GetTyp()");
    m_Id = src.m_Id;
    m_Nr = src.m_Nr;
    m_update = true;
}

void r700ZocoModul::SetId(int32_t id)
{
    if (m_Id == id)
        return;
    m_Id = id;
    SetModified();
}

void r700ZocoModul::SetNr(int32_t nr)
{
    if (m_Nr == nr)
        return;
    // The text built next uses the current m_Id, so with id 12 and number 3 it reads "id 12; nr
    // 3". A new id should therefore be set before the number.
    m_Nr = nr;
    // Shown until the next update replaces it by the plain number.
    m_numText = wxS("id ");
    r700ZahlAnhaengen(m_numText, m_Id);
    m_numText += wxS("; nr ");
    r700ZahlAnhaengen(m_numText, m_Nr);
    SetModified();
}

// ------------------------------------------------------------- pin records

void r700ZocoModul::SetPinAnz(size_t fipAnz, size_t fopAnz)
{
    // Must run before SetFip and SetFop, which reject ranks beyond these sizes. Resizing can move
    // the records, so pointers into them, including those to simulation values, must not be kept
    // across this call.
    m_FipDatas.resize(fipAnz);
    m_FopDatas.resize(fopAnz);
}

namespace
{
// The first child of that name, as Find gives it. A pin's name is a plain
// word, compared as a text; a name the search would take as a pattern goes
// through the search.
d2aCanvasObject* FirstChildNamed(const d2aCanvasObject& modul, const wxString& name)
{
    if (name.empty() || name[0] == '.' || name.find_first_of(wxS("*?[\\")) != wxString::npos)
        return modul.Find(name);
    if (!modul.HasChildren())
        return nullptr;
    for (const d2aCanvasObjectPtr& child : *modul.GetChildObjectList()) {
        // A handle's name is compared where it is kept, without a copy.
        if (const auto* handle =
                d2aCachedCast<const d2aHandle>(static_cast<const d2aCanvasObject*>(child.Get()))) {
            if (handle->GetHandleName() == name)
                return child.Get();
        } else if (child && child->GetName() == name) {
            return child.Get();
        }
    }
    return nullptr;
}
} // namespace

// Reuses an existing child pin, so setting the same row again makes no second pin. A child of that
// name which is no ZocoPin is not used, and a new pin is appended.
ZocoPin* r700ZocoModul::PinNamed(const wxString& name)
{
    if (auto* pin = wxDynamicCast(FirstChildNamed(*this, name), ZocoPin))
        return pin;
    auto* pin = new ZocoPin(this, name, 0);
    Append(pin);
    return pin;
}

void r700ZocoModul::SetFip(int32_t varIndex, int32_t rank, const wxString& pinName, wxString label)
{
    // The rank is both the index of the record and its initial row, so it has to lie within the
    // size set by SetPinAnz.
    wxCHECK_RET(rank >= 0 && size_t(rank) < m_FipDatas.size(), "rank < m_FipDatas.size()");
    FPinData& d = m_FipDatas[rank];
    d.m_Show = true;
    d.m_Row = rank;
    // Index -1 makes a row with a label only, without pin or variable. Its text is set here
    // because UpdatePinTexte skips such rows.
    if (varIndex == -1) {
        // The copy has to come before the move, which may leave label empty.
        d.m_Text = label;
        d.m_Label = std::move(label);
        d.m_Pin = nullptr;
        d.m_EinVar = nullptr;
        d.m_TextStroke = &r700ModulStyle::Black();
        return;
    }
    // With a variable, m_Text is not set here; UpdatePinTexte builds it from the link text or this
    // label.
    d.m_Label = std::move(label);
    d.m_Pin = PinNamed(pinName);
    // Rank 0 lies at 900 and rank 2 at (2 * 3 + 9) * 100 = 1500, the same grid LayoutSide uses
    // when all rows are shown.
    d.m_Y = (rank * 3 + 9) * 100.0;
    d.m_Pin->Set(FunctionPinIn, 0, d.m_Y);
    d.m_EinVar = GetEV(varIndex);
    // A missing variable falls back to green, the stroke of an input that is not mandatory.
    d.m_TextStroke = d.m_EinVar ? &EinVarStroke(*d.m_EinVar) : &r700ModulStyle::Green();
}

void r700ZocoModul::SetFop(int32_t varIndex, int32_t rank, const wxString& pinName, wxString label)
{
    wxCHECK_RET(rank >= 0 && size_t(rank) < m_FopDatas.size(), "rank < m_FopDatas.size()");
    FPinData& d = m_FopDatas[rank];
    d.m_Show = true;
    d.m_Row = rank;
    // Unlike for inputs, the text is set at once, because UpdatePinTexte changes an output's text
    // only when there is a link text.
    d.m_Text = label;
    d.m_Label = std::move(label);
    if (varIndex == -1) {
        d.m_Pin = nullptr;
        d.m_AusVar = nullptr;
        d.m_TextStroke = &r700ModulStyle::Black();
        return;
    }
    d.m_Pin = PinNamed(pinName);
    d.m_Y = (rank * 3 + 9) * 100.0;
    // Outputs sit on the right edge, so m_width must be valid before this call.
    d.m_Pin->Set(FunctionPinOut, m_width, d.m_Y);
    d.m_AusVar = GetAV(varIndex);
    d.m_TextStroke = d.m_AusVar ? &AusVarStroke(*d.m_AusVar) : &r700ModulStyle::Blue();
}

const FPinData* r700ZocoModul::FipAt(size_t rank) const
{
    // A rank past the end asserts and gives null, which the getters by rank pass on to their
    // callers.
    wxCHECK_MSG(rank < m_FipDatas.size(), nullptr, "rank < m_FipDatas.size()");
    return &m_FipDatas[rank];
}

const FPinData* r700ZocoModul::FopAt(size_t rank) const
{
    wxCHECK_MSG(rank < m_FopDatas.size(), nullptr, "rank < m_FopDatas.size()");
    return &m_FopDatas[rank];
}

ZocoPin* r700ZocoModul::GetFipPinByRank(size_t rank) const
{
    const FPinData* d = FipAt(rank);
    return d ? d->m_Pin : nullptr;
}

r700EinVar* r700ZocoModul::GetFipVarByRank(size_t rank) const
{
    const FPinData* d = FipAt(rank);
    return d ? d->m_EinVar : nullptr;
}

ZocoPin* r700ZocoModul::GetFopPinByRank(size_t rank) const
{
    const FPinData* d = FopAt(rank);
    return d ? d->m_Pin : nullptr;
}

r700AusVar* r700ZocoModul::GetFopVarByRank(size_t rank) const
{
    const FPinData* d = FopAt(rank);
    return d ? d->m_AusVar : nullptr;
}

r700SimCanValue* r700ZocoModul::GetFopSimValueByRank(size_t rank)
{
    const FPinData* d = FopAt(rank);
    // A label row has no pin and thus no simulation value. The pointer leads into the record
    // itself.
    return d && d->m_Pin ? &m_FopDatas[rank].m_SimWert.GetCanValue() : nullptr;
}

const FPinData* r700ZocoModul::FopByIndex(int32_t index) const
{
    // Compares the variable's own index, not the rank. If a label row takes rank 0 and variable 0
    // sits at rank 1, index 0 finds the record at rank 1.
    for (const FPinData& d : m_FopDatas)
        if (d.m_AusVar && d.m_AusVar->GetIndex() == index)
            return &d;
    return nullptr;
}

ZocoPin* r700ZocoModul::GetFopPinByIndex(int32_t index) const
{
    const FPinData* d = FopByIndex(index);
    return d ? d->m_Pin : nullptr;
}

const r700SimCanValue* r700ZocoModul::GetFopSimValueByIndex(int32_t index) const
{
    const FPinData* d = FopByIndex(index);
    return d && d->m_Pin ? &d->m_SimWert.GetCanValue() : nullptr;
}

r700SimCanValue* r700ZocoModul::GetFopSimValueByIndex(int32_t index)
{
    // as_const selects the const overload; without it this method would call itself endlessly. The
    // cast only takes back the const added here.
    return const_cast<r700SimCanValue*>(std::as_const(*this).GetFopSimValueByIndex(index));
}

r700AusVar* r700ZocoModul::GetFopVarByIndex(int32_t index) const
{
    const FPinData* d = FopByIndex(index);
    return d ? d->m_AusVar : nullptr;
}

r700EinVar* r700ZocoModul::FindEinVar(const d2aPin* pin) const
{
    // Label rows hold a null pin, so testing d.m_Pin first keeps a null argument from matching
    // them.
    for (const FPinData& d : m_FipDatas)
        if (d.m_Pin && d.m_Pin == pin)
            return d.m_EinVar;
    return nullptr;
}

r700AusVar* r700ZocoModul::FindAusVar(const d2aPin* pin) const
{
    for (const FPinData& d : m_FopDatas)
        if (d.m_Pin && d.m_Pin == pin)
            return d.m_AusVar;
    return nullptr;
}

// Classes whose rows have variables must override this and GetAV; the base versions only assert.
r700EinVar* r700ZocoModul::GetEV(int32_t) const
{
    wxFAIL_MSG("Assert failure");
    return nullptr;
}

r700AusVar* r700ZocoModul::GetAV(int32_t) const
{
    wxFAIL_MSG("Assert failure");
    return nullptr;
}

int32_t r700ZocoModul::GetAusVarAnz() const
{
    int32_t n = 0;
    // The count ends at the first null, so an override of GetAV must number its variables from 0
    // without gaps and return null past the last one.
    while (GetAV(n))
        ++n;
    return n;
}

wxString r700ZocoModul::GetAusVarBez(int32_t n) const
{
    wxCHECK_MSG(n >= 0 && n < GetAusVarAnz(), wxString(), "ausIndex < GetAusVarAnz()");
    return GetAV(n)->GetLabel();
}

// By default no input has a link text, and UpdatePinTexte then shows the label.
bool r700ZocoModul::GetEinVarLinkText(const r700EinVar&, wxString&) const
{
    return false;
}

bool r700ZocoModul::GetAusVarLinkText(const r700AusVar&, wxString&) const
{
    return false;
}

// ------------------------------------------------------------------ layout

namespace
{

// Source kinds whose pin text is blue when the input takes another than the
// first value of its source.
bool QuelleMitAuswahl(int32_t typ)
{
    switch (typ) {
    case r700EinVar::QEingang:
    case r700EinVar::QAusgang:
    case r700EinVar::QSXEin:
    case r700EinVar::QCANEinAnalog:
    case r700EinVar::QCANEinDigital:
    case r700EinVar::QMBusEin:
    case r700EinVar::QKnxEin:
    case r700EinVar::QModbusEin:
        return true;
    default:
        return false;
    }
}

// Visibility and place of a record's pin; untouched when they already are
// so, which keeps an unchanged layout from marking anything.
void PlacePin(FPinData& d, double x)
{
    if (!d.m_Pin)
        return;
    if (d.m_Pin->GetVisible() != d.m_Show) {
        d.m_Pin->SetVisible(d.m_Show);
        d.m_Pin->SetPending(true);
    }
    const d2aAffineMatrix& m = d.m_Pin->GetTransformMatrix();
    // Elements (2,0) and (2,1) of the matrix hold the translation, which is the pin's present
    // position.
    if (m.GetValue(2, 0) != x || m.GetValue(2, 1) != d.m_Y)
        d.m_Pin->SetPosXY(x, d.m_Y);
}

// Rows and places of one side's records; shown is set when a record with a
// variable is shown. Returns the number of shown rows.
template <class ShowFn, class StrokeFn>
int32_t LayoutSide(std::vector<FPinData>& datas, double x, bool& shown, bool& changed, ShowFn isShown,
                   StrokeFn stroke)
{
    int32_t row = 0;
    // Counts in units of 100: the first shown row lies at 900, the next at 1200, then 1500. Hidden
    // records use up no step, so the rows below them move up.
    int32_t step = 9;
    for (FPinData& d : datas) {
        // Records without a variable keep the m_Show they were given, so label rows stay visible.
        if (d.HasVar())
            d.m_Show = isShown(d);
        // The old state is read from m_Row, so this has to happen before m_Row is reassigned
        // below.
        const bool wasShown = d.m_Row >= 0;
        if (d.m_Show) {
            if (d.HasVar())
                shown = true;
            stroke(d);
            d.m_Row = row++;
            d.m_Y = step * 100.0;
            step += 3;
        } else {
            // The -1 marks the record as hidden and is what the next pass reads as its previous
            // state.
            d.m_Row = -1;
            d.m_Y = 0;
        }
        PlacePin(d, x);
        if (d.m_Show != wasShown)
            changed = true;
    }
    return row;
}

} // namespace

bool r700ZocoModul::UpdatePinLayout()
{
    m_FipShown = false;
    m_FopShown = false;
    bool changed = false;
    const int32_t fipRows = LayoutSide(
        m_FipDatas, 0, m_FipShown, changed, [](const FPinData& d) { return d.m_EinVar->IsShowPin(); },
        [](FPinData& d) {
            if (!d.m_EinVar)
                return;
            const r700EinVar& v = *d.m_EinVar;
            // The choice of a later source value takes precedence over the mandatory colour: a
            // mandatory input on QEingang is blue at index 2 but purple at index 0.
            d.m_TextStroke = QuelleMitAuswahl(v.GetQTyp()) && v.GetQAvIndex() != 0 ? &r700ModulStyle::Blue()
                                                                                   : &EinVarStroke(v);
        });
    const int32_t fopRows = LayoutSide(
        m_FopDatas, m_width, m_FopShown, changed, [](const FPinData& d) { return d.m_AusVar->IsShowPin(); },
        [](FPinData&) {});
    // The side with more shown rows sets the height: 3 inputs and 5 outputs give 5 rows.
    const int32_t rows = std::max(fipRows, fopRows);
    // The previous count is saved on each pass, so after a pass that leaves the count alone both
    // members are equal.
    m_RowAnzAlt = m_RowAnz;
    if (rows != m_RowAnz) {
        m_RowAnz = rows;
        changed = true;
    }
    return changed;
}

void r700ZocoModul::UpdateSize()
{
    // With 5 rows the height is 5 * 300 + 800 = 2300.
    m_height = m_RowAnz * 300.0 + 800;
    m_box = d2aBoundingBox();
    // A side without a shown variable pin has its box edge drawn in by 200. At width 4800 with no
    // such pins on either side, the box runs from 200 to 4600.
    m_box.Expand(m_FipShown ? 0 : 200, 0);
    m_box.Expand(m_FopShown ? m_width : m_width - 200, m_height);
}

bool r700ZocoModul::Relayout()
{
    // The size depends on the row count and the shown flags that UpdatePinLayout sets, so the
    // layout has to come first.
    const bool changed = UpdatePinLayout();
    if (changed)
        UpdateSize();
    return changed;
}

void r700ZocoModul::UpdateConnState()
{
    // Tells each variable whether its pin has any connection; a variable without a pin counts as
    // unconnected.
    for (FPinData& d : m_FipDatas)
        if (d.m_EinVar)
            d.m_EinVar->SetPinConnected(d.m_Pin && d.m_Pin->IsConnectedTo(nullptr));
    for (FPinData& d : m_FopDatas)
        if (d.m_AusVar)
            d.m_AusVar->SetPinConnected(d.m_Pin && d.m_Pin->IsConnectedTo(nullptr));
}

// ------------------------------------------------------------------ update

bool r700ZocoModul::UpdatePinTexte()
{
    bool changed = false;
    wxString text;
    for (FPinData& d : m_FipDatas) {
        // Hidden inputs are passed over and keep their old text until they are shown again.
        if (!d.m_EinVar || !d.m_EinVar->IsShowPin())
            continue;
        if (!GetEinVarLinkText(*d.m_EinVar, text))
            text = d.m_Label;
        // The suffix is added to link text and label alike, before the comparison, so a change in
        // the suffix alone also counts.
        text += d.m_EinVar->GetPinZusatz();
        if (text != d.m_Text) {
            d.m_Text = text;
            changed = true;
        }
    }
    for (FPinData& d : m_FopDatas) {
        // The order of the tests matters: GetAusVarLinkText is asked only for shown variables, and
        // when it gives false the present text stays.
        if (!d.m_AusVar || !d.m_AusVar->IsShowPin() || !GetAusVarLinkText(*d.m_AusVar, text))
            continue;
        if (text != d.m_Text) {
            d.m_Text = text;
            changed = true;
        }
    }
    return changed;
}

bool r700ZocoModul::Update(int mode)
{
    // Only the texts wait for a change of the block; its box follows every
    // move, or a moved block is culled and redrawn where it stood.
    bool changed = false;
    if (m_update) {
        // GetBez has to give the plain designation: "Raum" is stored as " Raum ", and reading the
        // framed text back would add blanks with each pass.
        const wxString bez = GetBez();
        wxString gerahmt;
        gerahmt.reserve(bez.length() + 2);
        gerahmt << ' ' << bez << ' ';
        changed = Zoco::SetBez(gerahmt);
        const wxString num = r700ZahlText(m_Nr);
        if (num != m_numText) {
            m_numText = num;
            changed = true;
        }
        // The call stands left of the ||, so the pin texts are refreshed even when something has
        // already changed. The return below uses the same order for Zoco::Update.
        changed = UpdatePinTexte() || changed;
    }
    return Zoco::Update(mode) || changed;
}
