// The start/stop block: members, pins, image record, project element,
// copies, simulation button and documentation.
#include "Rgl700/FunkStartStop/FunkStartStop.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

// Holds the start/stop block, whose whole content is four inputs and two outputs; it has no
// parameter values of its own. Glieder lists them for the image record, project loading and
// documentation alike. Two of the inputs, m_Ein and m_Aus, are younger than the rest, so the
// record fields carry a version for them and LadeGlieder treats older project files differently.
// The index of a variable has to agree between constructor, GetEV, GetAV and SetPins.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkStartStop, r700Funktion);
template class r700FunkBlock<r700FunkStartStop, r700FunkSatz<30, 56>>;

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

r700FunkStartStop::r700FunkStartStop(bool pinsNow)
    : r700FunkBlock(Typ),
      m_EV(this, 1, "EV", _("Umschalten"), true, SignalArt(1), false, BenutzungsArt(1), r700WertEgal()),
      m_Ein(this, 2, PTRNC_("Pin", "Ein"), _("Einschalten"), true, SignalArt(1), false, BenutzungsArt(1),
            r700WertEgal()),
      m_Aus(this, 3, PTRNC_("Pin", "Aus"), _("Ausschalten"), true, SignalArt(1), false, BenutzungsArt(1),
            r700WertEgal()),
      m_Erg(this, 0, r700AusVarTyp::Schaltend, "Erg", _("Ergebnis"), true),
      m_Inv(this, 1, r700AusVarTyp::Schaltend, "Inv", _("Inverses Ergebnis"), true)
{
    // Waits for the body, when all variables are constructed; false leaves the pins to a later
    // SetPins call.
    if (pinsNow)
        SetPins();
}

// The copied inputs and outputs get this block as owner instead of the source's, and the pins are
// then built anew.
r700FunkStartStop::r700FunkStartStop(const r700FunkStartStop& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_EV(src.m_EV, this, nullptr), m_Ein(src.m_Ein, this, nullptr),
      m_Aus(src.m_Aus, this, nullptr), m_Erg(src.m_Erg, this, nullptr), m_Inv(src.m_Inv, this, nullptr)
{
    SetPins();
}

r700FunkGlieder r700FunkStartStop::Glieder() const
{
    using namespace r700FunkRahmen;
    auto& f = const_cast<r700FunkStartStop&>(*this);
    // The empty second list is the place for parameter values, of which this block has none.
    r700FunkGlieder g{{&f.m_Fg, &f.m_EV, &f.m_Ein, &f.m_Aus}, {}, {&f.m_Erg, &f.m_Inv}};
    // Four bytes between the inputs and the outputs stay the image's.
    g.satz = {
        Feld(f.m_Fg),  Feld(f.m_EV), Feld(f.m_Ein, VersionEinAus), Feld(f.m_Aus, VersionEinAus), Luecke(4),
        Feld(f.m_Erg), Feld(f.m_Inv)};
    return g;
}

r700EinVar* r700FunkStartStop::GetEV(int32_t index) const
{
    const r700EinVar* const ev[] = {&m_Fg, &m_EV, &m_Ein, &m_Aus};
    // An index outside the table gives a null pointer, for example -1 or 4, so callers can probe
    // for the end. The limit is written out and must grow with the table.
    return index >= 0 && index < 4 ? const_cast<r700EinVar*>(ev[index]) : nullptr;
}

r700AusVar* r700FunkStartStop::GetAV(int32_t index) const
{
    const r700AusVar* const av[] = {&m_Erg, &m_Inv};
    // Same scheme with two entries: 0 is the result, 1 its inverse, and anything else yields null.
    return index >= 0 && index < 2 ? const_cast<r700AusVar*>(av[index]) : nullptr;
}

void r700FunkStartStop::SetPins()
{
    // The numbers are those of GetEV and GetAV, so pin 2 is m_Ein and pin 3 is m_Aus.
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             {1, PTRNC_("16", "Umschalten"), "16"},
                             {2, PTRNC_("16", "Einschalten"), "16"},
                             {3, PTRNC_("16", "Ausschalten"), "16"}},
                            {{0, PTRNC_("16", "Ergebnis"), "16"}, {1, PTRC_("16", "Inv. Ergebnis"), "16"}});
}

r700SimButtonListe r700FunkStartStop::GetSimButtons() const
{
    r700SimButtonListe liste;
    // A single toggle button serves both states, with one text for on and one for off.
    AddSimButton(liste, std::make_shared<r700SimWertButtonToggle>(_("Ein"), _("Aus")));
    return liste;
}

void r700FunkStartStop::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    const r700FunkGlieder glieder = Glieder();
    // Inputs are loaded before the outputs, and before the version check, so that the check has
    // the last word on whether the two command pins show.
    LoadEinVarList(in, glieder.ev);
    // Files before 1.0.6 knew neither command: their pins stay hidden.
    if (!(ZoProjektDatei::GetDateiVersion(in) >= d2aVersion(1, 0, 6))) {
        // Applies to a file of version 1.0.5, for instance; from 1.0.6 on, the visibility is left
        // as loading set it.
        m_Ein.SetShowPin(false);
        m_Aus.SetShowPin(false);
    }
    LoadAusVarList(in, glieder.av);
}

void r700FunkStartStop::ZuText(DokuTextFile& doku) const
{
    // The variables are all there is to document, so nothing follows their list.
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
}

bool r700FunkStartStop::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // OK takes what the dialog could write back, also after a failed step.
    return r700FunkDlgRahmen::StartEdit<r700FunkStartStop, r700DlgStartStop>(*this, 230, true);
}
