// The legionella protection block: members, pins, image record with its
// reserved bytes, project element, copies, documentation and its button.
#include "Rgl700/FunkLegionellen/FunkLegionellen.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "Rgl700/simulation/DataSimulation.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <algorithm>
#include <array>
#include <memory>

// Describes the block that runs a decontamination of the hot water, with four inputs, five
// parameter values and four outputs. Glieder() supplies the member lists and, apart from them, the
// field order of the image record, which also holds four reserved bytes. SchreibEeprom() writes
// that same order by hand, so a change to the record has to be made in both. LadeGlieder() adjusts
// blocks from older project files after their members are loaded.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkLegionellen, r700Funktion);
template class r700FunkBlock<r700FunkLegionellen, r700FunkSatz<36, 72, 8, 18>>;

namespace
{

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

Wert LegDifferenz(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(7), {-2000, 2000}, S16);
}

// The reserved bytes before the switched outputs, written as zeros.
const uint8_t* LegNullen()
{
    // Static, so the pointer handed out stays valid after the return; both the record list and
    // SchreibEeprom() use it.
    static const std::array<uint8_t, 4> nullen{};
    return nullen.data();
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkLegionellen::r700FunkLegionellen(bool pinsNow)
    : r700FunkBlock(Typ), m_WWTemp(this, 1, "WWTemp", ZOTr("Warmwassertemperatur"), true, SignalArt(2), true,
                                   BenutzungsArt(0), r700WertNull()),
      m_Sollt(this, 2, "Sollt", ZOTr("Solltemperatur"), true, SignalArt(2), false, BenutzungsArt(3),
              Wert("Sollt", 600, Einheit(1), {-2732, 20000}, S32)),
      m_Dekont(this, 3, "Dekont", ZOTr("Dekontamination"), false, SignalArt(1), false, BenutzungsArt(1),
               r700WertEgal()),
      m_Int("Int", 86400, Einheit(4), {3600, 31708799}, U32),
      m_Haltz("Haltz", 900, Einheit(4), {60, 172799}, U32),
      m_ErzLei("ErzLei", 1000, Einheit(8), {200, 1000}, U32), m_DfE(LegDifferenz("DfE", 0)),
      m_DfA(LegDifferenz("DfA", 20)),
      m_ADekot(this, 0, r700AusVarTyp::Schaltend, "ADekot", ZOTr("Dekontaminieren"), true),
      m_AErzLei(this, 1, r700AusVarTyp::Modulierend, "ErzLei", ZOTr("Erzeugerleistung"), true),
      m_HzZ(this, 2, r700AusVarTyp::KeinAusgang, "HzZ", ZOTr("Haltezeitzähler"), false),
      m_eSoll(this, 3, r700AusVarTyp::KeinAusgang, "eSoll", ZOTr("Effektive Solltemperatur"), false)
{
    // Pins are left out on request; the caller then has to run SetPins() itself.
    if (pinsNow)
        SetPins();
}

// The variables are rebuilt with the new block as owner, while the five plain values are simply
// copied. Pins are not taken from src but set anew in the body.
r700FunkLegionellen::r700FunkLegionellen(const r700FunkLegionellen& src, d2aCloneOptions options,
                                         d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_WWTemp(src.m_WWTemp, this, nullptr),
      m_Sollt(src.m_Sollt, this, nullptr), m_Dekont(src.m_Dekont, this, nullptr), m_Int(src.m_Int),
      m_Haltz(src.m_Haltz), m_ErzLei(src.m_ErzLei), m_DfE(src.m_DfE), m_DfA(src.m_DfA),
      m_ADekot(src.m_ADekot, this, nullptr), m_AErzLei(src.m_AErzLei, this, nullptr),
      m_HzZ(src.m_HzZ, this, nullptr), m_eSoll(src.m_eSoll, this, nullptr)
{
    SetPins();
}

r700FunkGlieder r700FunkLegionellen::Glieder() const
{
    using r700FunkRahmen::Feld;
    auto& f = const_cast<r700FunkLegionellen&>(*this);
    // The three lists cover all members, including the two outputs that have no field in the
    // record.
    r700FunkGlieder g{{&f.m_Fg, &f.m_WWTemp, &f.m_Sollt, &f.m_Dekont},
                      {&f.m_Int, &f.m_Haltz, &f.m_ErzLei, &f.m_DfE, &f.m_DfA},
                      {&f.m_ADekot, &f.m_AErzLei, &f.m_HzZ, &f.m_eSoll}};
    // The record needs a list of its own, because the reserved bytes sit between the values and
    // the outputs and belong to no member. They carry VersionReserve as their version bound. m_HzZ
    // and m_eSoll are left out, so just the first two outputs are stored.
    g.satz = {Feld(f.m_Fg),     Feld(f.m_WWTemp),
              Feld(f.m_Sollt),  Feld(f.m_Dekont),
              Feld(f.m_Int),    Feld(f.m_Haltz),
              Feld(f.m_ErzLei), Feld(f.m_DfE),
              Feld(f.m_DfA),    r700FunkRahmen::Fest(LegNullen(), 4, VersionReserve),
              Feld(f.m_ADekot), Feld(f.m_AErzLei)};
    return g;
}

// ------------------------------------------------------------- variables

r700EinVar* r700FunkLegionellen::GetEV(int32_t index) const
{
    // The position is the input number used by the constructor and SetPins(); index 2 is m_Sollt,
    // the same number the dialog uses for its input group.
    static constexpr r700EinVar r700FunkLegionellen::*ev[] = {
        &r700FunkLegionellen::m_Fg, &r700FunkLegionellen::m_WWTemp, &r700FunkLegionellen::m_Sollt,
        &r700FunkLegionellen::m_Dekont};
    return r700FunkRahmen::Glied(const_cast<r700FunkLegionellen&>(*this), ev, index);
}

r700AusVar* r700FunkLegionellen::GetAV(int32_t index) const
{
    static constexpr r700AusVar r700FunkLegionellen::*av[] = {
        &r700FunkLegionellen::m_ADekot, &r700FunkLegionellen::m_AErzLei, &r700FunkLegionellen::m_HzZ,
        &r700FunkLegionellen::m_eSoll};
    return r700FunkRahmen::Glied(const_cast<r700FunkLegionellen&>(*this), av, index);
}

void r700FunkLegionellen::SetPins()
{
    // The numbers have to match GetEV() and GetAV(), otherwise a label ends up at the wrong
    // variable.
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             {1, PTRNCC_("16", "20", "Warmwassertemp."), "20"},
                             {2, PTRNCC_("20", "22", "Solltemperatur"), "20"},
                             {3, PTRNC_("16", "Dekontamination"), "16"}},
                            {{0, PTRNC_("16", "Dekontaminieren"), "16"},
                             {1, PTRNC_("16", "Erzeugerleistung"), "16"},
                             {2, PTRNC_("16", "Haltezeitzähler"), "16"},
                             {3, PTRC_("16", "Eff. Solltemp."), "16"}});
}

r700SimButtonListe r700FunkLegionellen::GetSimButtons() const
{
    // A new button is made on each call, so two calls do not share one. The first text starts the
    // decontamination, the second stops it.
    r700SimButtonListe liste;
    AddSimButton(liste, std::make_shared<r700SimWertButtonToggle>(ZOTr("Dekontamination starten"),
                                                                  ZOTr("Dekontamination stoppen")));
    return liste;
}

// ------------------------------------------------------------------ image

void r700FunkLegionellen::SchreibEeprom(char*& pos) const
{
    // The fields of Glieder().satz written without listing them: the write
    // pass runs for every block of a controller.
    const char* start = pos;
    // The order of these two loops and of the lines after them is the record layout. Swapping two
    // members here without changing satz makes writing and reading disagree.
    for (const r700EinVar* ev : {&m_Fg, &m_WWTemp, &m_Sollt, &m_Dekont})
        ev->SchreibEeprom(pos);
    for (const Wert* wert : {&m_Int, &m_Haltz, &m_ErzLei, &m_DfE, &m_DfA})
        wert->SchreibEeprom(pos);
    std::copy(LegNullen(), LegNullen() + 4, reinterpret_cast<uint8_t*>(pos));
    // std::copy does not move pos. Without this step the first output would be written over the
    // four reserved bytes.
    pos += 4;
    m_ADekot.SchreibEeprom(pos);
    m_AErzLei.SchreibEeprom(pos);
    // Gets the start and the end of what was written, which is why start is kept before the first
    // field moves pos.
    r700FunkRahmen::EepromEnde(start, pos, "r700FunkLegionellen::SchreibEeprom");
}

// ----------------------------------------------------------- project file

void r700FunkLegionellen::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // Loading comes first, so that the correction below has the last word over what the file says
    // about the pin.
    r700FunkRahmen::LoadGlieder(in, Glieder());
    // Files older than 1.0.8 get the pin of the effective set temperature hidden: 1.0.7 hides it,
    // 1.0.8 keeps the loaded state.
    if (!(ZoProjektDatei::GetDateiVersion(in) >= d2aVersion(1, 0, 8)))
        m_eSoll.SetShowPin(false);
}

// ----------------------------------------------------------- documentation

void r700FunkLegionellen::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    const auto zeile = [&doku](const char* label, const Wert& wert) {
        doku.AddValue(0, ZOTr(label), wert.GetTextZahlEh());
    };
    // The stored set temperature is printed only when the input is not in use, since otherwise the
    // input supplies it.
    if (!m_Sollt.IsBenutzt())
        zeile(PTRNCC_("20", "22", "Solltemperatur"), m_Sollt.GetWert());
    zeile("Intervallzeit", m_Int);
    zeile(PTR_("Haltezeit"), m_Haltz);
    zeile(PTRNC_("16", "Erzeugerleistung"), m_ErzLei);
    zeile("Diff. Ein", m_DfE);
    zeile("Diff. Aus", m_DfA);
}

// ------------------------------------------------------------------- edit

bool r700FunkLegionellen::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // Both arguments are ignored; the dialog opens the same way for any of their values.
    return r700FunkDlgRahmen::StartEdit<r700FunkLegionellen, r700DlgLegionellen>(*this, 230);
}
