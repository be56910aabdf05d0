// The comparison block: members, pins, image record, project element,
// copies and documentation.
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>
#include <wx/module.h>

// Compares two values with separate switch-on and switch-off differences, and holds the settings
// for it. The chosen quantity sets the unit and range of value B and of both differences. Both
// readers therefore fetch the quantity first, apply it through SetFktGr and only then read the
// remaining members. The member list from Glieder gives the order for reading, offsets and
// documentation.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkVergleich, r700Funktion);
template class r700FunkBlock<r700FunkVergleich, r700FunkSatz<9, 54, 1, 13>>;

namespace
{

// B's own value before a quantity is applied: 60.0 °C.
Wert WertBVorgabe()
{
    // Values count in tenths, so the range runs from -273.2 to 2000.0 °C.
    return Wert("WertB", 600, Einheit(1), {-2732, 20000}, S32);
}

} // namespace

// ------------------------------------------------------------ construction

// The reader by class name makes the block without pins; the factory, the
// library and the dialog's template with pinsNow as they need.
r700FunkVergleich::r700FunkVergleich(bool pinsNow)
    : r700FunkBlock(Typ), m_WertA(this, 1, "WertA", _("Wert A"), true, r700FunkRahmen::SignalArt(2), true,
                                  r700FunkRahmen::BenutzungsArt(0), r700WertNull()),
      m_WertB(this, 2, "WertB", _("Wert B"), true, r700FunkRahmen::SignalArt(2), false,
              r700FunkRahmen::BenutzungsArt(3), WertBVorgabe()),
      m_FktGr("FktGr", 4, U8), m_DEin("DEin", 50, Einheit(7), {-2000, 2000}, S32),
      m_DAus("DAus", 0, Einheit(7), {-2000, 2000}, S32),
      m_AgrB(this, 0, r700AusVarTyp::Schaltend, "AgrB", _("A > (B + Diff.)"), true),
      m_AklB(this, 1, r700AusVarTyp::Schaltend, "AklB", _("Invers (A > (B + Diff.))"), true),
      m_AistB(this, 2, r700AusVarTyp::Schaltend, "AistB", _("A = B"), true)
{
    // Without pinsNow the block has no pins until SetPins is called.
    if (pinsNow)
        SetPins();
    m_FktGr.SetMask(r700FktGrMaske());
}

// The variables are rebuilt with this block as their argument, so that they belong to the copy and
// not to the source. The plain values are simply copied.
r700FunkVergleich::r700FunkVergleich(const r700FunkVergleich& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_WertA(src.m_WertA, this, nullptr),
      m_WertB(src.m_WertB, this, nullptr), m_FktGr(src.m_FktGr), m_DEin(src.m_DEin), m_DAus(src.m_DAus),
      m_AgrB(src.m_AgrB, this, nullptr), m_AklB(src.m_AklB, this, nullptr),
      m_AistB(src.m_AistB, this, nullptr)
{
    SetPins();
}

// The members in record order.
r700FunkGlieder r700FunkVergleich::Glieder() const
{
    // Callers that load write through these pointers, while const callers need the list too and
    // must only read.
    auto& f = const_cast<r700FunkVergleich&>(*this);
    // GliedOffset works out positions in the record from this list, so a changed order would also
    // move the place where LiesSatz looks for the quantity.
    return {{&f.m_Fg, &f.m_WertA, &f.m_WertB},
            {&f.m_FktGr, &f.m_DEin, &f.m_DAus},
            {&f.m_AgrB, &f.m_AklB, &f.m_AistB}};
}

void r700FunkVergleich::SetFktGr(const r700WertFktGr& fktGr)
{
    // Callers also pass m_FktGr itself, after it has been filled directly. The assignment then
    // changes nothing, and the lines below do the real work.
    m_FktGr = fktGr;
    m_WertB.GetWert().SetEhRange(r700GetFktGrEinh(m_FktGr), r700GetFktGrRange(m_FktGr));
    // A difference needs another unit and range than the value: for a temperature, 5 K is a step
    // and not a reading of 5 °C.
    m_DEin.SetEhRange(r700GetFktGrOffsetEinh(m_FktGr), r700GetFktGrOffsetRange(m_FktGr));
    m_DAus.SetEhRange(r700GetFktGrOffsetEinh(m_FktGr), r700GetFktGrOffsetRange(m_FktGr));
}

// ------------------------------------------------------------- variables

r700EinVar* r700FunkVergleich::GetEV(int32_t index) const
{
    // The numbers are the same as in SetPins and in the constructor. Any other index gives a null
    // pointer, which the caller has to expect.
    switch (index) {
    case 0:
        return const_cast<r700EinVar*>(&m_Fg);
    case 1:
        return const_cast<r700EinVar*>(&m_WertA);
    case 2:
        return const_cast<r700EinVar*>(&m_WertB);
    default:
        return nullptr;
    }
}

r700AusVar* r700FunkVergleich::GetAV(int32_t index) const
{
    // Outputs count from 0 on their own, so index 0 is the switching result here and the enable
    // input in GetEV.
    switch (index) {
    case 0:
        return const_cast<r700AusVar*>(&m_AgrB);
    case 1:
        return const_cast<r700AusVar*>(&m_AklB);
    case 2:
        return const_cast<r700AusVar*>(&m_AistB);
    default:
        return nullptr;
    }
}

void r700FunkVergleich::SetPins()
{
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             {1, PTRNC_("20", "Wert A"), "20"},
                             {2, PTRNC_("20", "Wert B"), "20"}},
                            {{0, PTRC_("16", "A > B + diff"), "16"},
                             {1, PTRC_("16", "Inv. (A > B + diff)"), "16"},
                             {2, PTRNC_("16", "A = B"), "16"}});
}

// ------------------------------------------------------------------ image

void r700FunkVergleich::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const r700FunkGlieder glieder = Glieder();
    // The stored quantity decides the ranges the values are checked against.
    const char* fktGrPos = start + r700FunkRahmen::GliedOffset(glieder, m_FktGr);
    // Reads ahead through a pointer of its own, so that pos still stands where the full pass has
    // to begin.
    m_FktGr.LiesEeprom(ctx, fktGrPos);
    // Has to come before the full pass, otherwise value B and the differences would be checked
    // against the ranges of the default quantity.
    SetFktGr(m_FktGr);
    // The quantity is named as the member already dealt with.
    r700FunkRahmen::LiesGlieder(ctx, glieder, pos, {&m_FktGr});
    // Equal differences are accepted. With 50 on and 0 off nothing is reported, with 20 on and 30
    // off there is a message at the position of m_DAus. The values themselves are not altered
    // here.
    if (m_DEin.GetWert() < m_DAus.GetWert())
        r700FunkRahmen::MeldeAn(ctx, start + r700FunkRahmen::GliedOffset(glieder, m_DAus), *this, true,
                                ZOTr("Diff. Ein nicht größer oder gleich Diff. Aus"));
}

// ----------------------------------------------------------- project file

void r700FunkVergleich::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // The quantity is taken out of order for the same reason as in the image: the ranges must fit
    // before the other members load.
    r700FunkRahmen::LoadErst(in, m_FktGr);
    SetFktGr(m_FktGr);
    r700FunkRahmen::LoadGlieder(in, Glieder(), Vorab());
}

// ----------------------------------------------------------- documentation

void r700FunkVergleich::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, ZOTr("Funktionsgröße"), m_FktGr.GetText());
    // When the input is used, B comes from there and the block's own value has no effect worth
    // printing.
    if (!m_WertB.IsBenutzt())
        doku.AddValue(0, _("Wert B"), m_WertB.GetWert().GetTextZahlEh());
    doku.AddValue(0, _("Diff. Ein"), m_DEin.GetTextZahlEh());
    doku.AddValue(0, _("Diff. Aus"), m_DAus.GetTextZahlEh());
}

// ------------------------------------------------------------------- edit

bool r700FunkVergleich::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // OK takes what the dialog could write back, also after a failed step.
    return r700FunkDlgRahmen::StartEdit<r700FunkVergleich, r700DlgVergleich>(*this, 230, true);
}
