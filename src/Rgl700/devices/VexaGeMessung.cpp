// The electrical measurement the current sensor and the socket share.
#include "Rgl700/devices/VexaGeMessung.h"

#include "Rgl700/values/DataAusVarPropGroup.h"
#include "Rgl700/values/DataWertProperty.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>

namespace
{

// Keeps seven electrical output values together with the two quantities that choose the units for
// current and power. Choosing a quantity also sets unit and range of the timeout values that
// depend on it, both at creation and when the user changes a unit row in the dialog. The table
// order is shared by variables, pins and dialog groups, each shifted by the caller's first index.
constexpr int32_t MessungMilliampere = 25;
constexpr int32_t MessungAmpere = 33;
constexpr int32_t MessungWatt = 39;
constexpr int32_t MessungKilowatt = 21;
constexpr WertRange MessungLeistung{-30000, 30000};

// At creation the current is in mA and the powers in W; the units then
// applied give the current its range.
const r700VexaGeRahmen::AusVarDef MessungWerte[r700VexaGeMessung::AnzAV] = {
    {"I", PTRNC_("16", "Strom"), PTRNC_("16", "Strom"), false, 1, Einheit(14), {0, 10000}},
    {"U", PTRNC_("16", "Spannung"), PTRNC_("16", "Spannung"), false, 1, Einheit(13), {0, 30000}},
    {"S", PTRNC_("16", "Scheinleistung"), PTRNC_("16", "Scheinleistung"), false, 1, Einheit(69),
     MessungLeistung},
    {"P", PTRNC_("16", "Wirkleistung"), PTRNC_("16", "Wirkleistung"), false, 1, Einheit(69), MessungLeistung},
    {"Q", PTRNC_("16", "Blindleistung"), PTRNC_("16", "Blindleistung"), false, 1, Einheit(69),
     MessungLeistung},
    {"cosPhi",
     PTR_("Leistungsfaktor cos φ"),
     PTRC_("16", "Leistungsfaktor"),
     false,
     1,
     Einheit(24),
     {-100, 100}},
    {"Phi", PTR_("Phasenverschiebung φ"), PTRC_("16", "Phasenversch."), false, 1, Einheit(54), {-3600, 3600}},
};

// The constructor and UmEinheiten pass the member itself as the source; the copy is then skipped
// and only the units are applied.
void MessungUebernimm(r700WertFktGr& ziel, const r700WertFktGr& quelle)
{
    if (&ziel != &quelle)
        r700FunkRahmen::KopiereWert(ziel, quelle);
}

} // namespace

r700VexaGeMessung::r700VexaGeMessung(r700VexaGeraet* geraet, const char* stromKey, int32_t erste,
                                     unsigned gezeigt)
    : m_MgI(wxString::FromUTF8(stromKey), MessungMilliampere, U8),
      m_AV(r700VexaGeRahmen::NeueAusVars(geraet, MessungWerte, erste))
{
    // Bit k of gezeigt shows value k: 5 is binary 101 and shows I (0) and S (2).
    for (size_t k = 0; k < m_AV.size(); ++k)
        m_AV[k].SetShowPin((gezeigt >> k) & 1u);
    m_MgI.SetMask({MessungMilliampere, MessungAmpere});
    SetMessgrStrom(m_MgI);
    m_MgL.SetMask({MessungWatt, MessungKilowatt});
    SetMessgrLeist(m_MgL);
}

// The copies are tied to geraet, the new owner, not to the device src belongs to.
r700VexaGeMessung::r700VexaGeMessung(const r700VexaGeMessung& src, r700VexaGeraet* geraet)
    : m_MgI(src.m_MgI), m_MgL(src.m_MgL), m_AV(r700VexaGeRahmen::KopieVars(geraet, src.m_AV))
{
}

void r700VexaGeMessung::SetMessgrStrom(const r700WertFktGr& fktGr)
{
    MessungUebernimm(m_MgI, fktGr);
    // Stays at 0 to 0 for a quantity other than the two in the mask, which also raises the debug
    // message.
    WertRange range{0, 0};
    if (m_MgI.GetWert() == MessungMilliampere)
        range = {0, 100000};
    else if (m_MgI.GetWert() == MessungAmpere)
        range = {0, 10000};
    else
        wxFAIL_MSG("Assert failure");
    m_AV[I].GetWertTimeout().SetEhRange(r700GetFktGrEinh(m_MgI), range);
}

void r700VexaGeMessung::SetMessgrLeist(const r700WertFktGr& fktGr)
{
    MessungUebernimm(m_MgL, fktGr);
    const Einheit eh = r700GetFktGrEinh(m_MgL);
    const WertRange range = r700GetFktGrRange(m_MgL);
    // The three powers share one unit, so they change together; cosPhi and Phi keep theirs.
    for (int32_t k : {S, P, Q})
        m_AV[size_t(k)].GetWertTimeout().SetEhRange(eh, range);
}

// Reacts to a changed unit row and ignores rows of other names. The timeout values in the dialog
// are read into m_AV, the new quantity is applied to them, and they are written back. This
// overwrites the values of this object.
void r700VexaGeMessung::UmEinheiten(r700DlgVexaGeraet& dlg, const wxString& zeile, int32_t ersteGruppe)
{
    const bool strom = zeile == "WMessgrStrom";
    if (!strom && zeile != "WMessgrLeist")
        return;
    WertEnumProperty* row = dlg.GetEnumZeile(zeile);
    const auto& avp = dlg.GetAVP();
    // Value k sits in group ersteGruppe + k. With a first group of 1, Q (4) is in group 5 and at
    // least 8 groups must exist.
    if (!row || avp.size() < size_t(ersteGruppe + AnzAV))
        return;
    // The current is value 0, the powers the values 2 to 4.
    const int32_t von = strom ? I : S, bis = strom ? I + 1 : Q + 1;
    // Must come before the new unit is set, or the user's entries would be replaced by the values
    // stored in m_AV.
    for (int32_t k = von; k < bis; ++k)
        avp[size_t(ersteGruppe + k)]->GetAusVar(m_AV[size_t(k)]);
    if (strom) {
        row->GetWert(m_MgI);
        SetMessgrStrom(m_MgI);
    } else {
        row->GetWert(m_MgL);
        SetMessgrLeist(m_MgL);
    }
    for (int32_t k = von; k < bis; ++k)
        avp[size_t(ersteGruppe + k)]->SetAusVar(m_AV[size_t(k)]);
}

void r700VexaGeMessung::ZuText(DokuTextFile& doc) const
{
    doc.AddValue(0, ZOTr("Einheit Strom"), m_MgI.GetText());
    doc.AddValue(0, ZOTr("Einheit Leistung"), m_MgL.GetText());
}

// erste has to match the one given to the constructor, so that each pin meets its variable.
void r700VexaGeMessung::Pins(std::vector<r700FunkRahmen::PinText>& fop, int32_t erste)
{
    r700VexaGeRahmen::AusVarPins(fop, MessungWerte, AnzAV, erste);
}
