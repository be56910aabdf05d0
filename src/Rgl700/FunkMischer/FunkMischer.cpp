// The mixer block: members, pins, image record (the speed before the mode),
// project element with the conversion of older files, copies and
// documentation.
#include "Rgl700/FunkMischer/FunkMischer.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkMischer, r700Funktion);
template class r700FunkBlock<r700FunkMischer, r700FunkSatz<19, 68, 11, 9>, r700FunkVariablen<5, 7>>;

const char* const r700MischPos::Labels[3] = {PTRNC_("16", "Öffnen"), PTRNC_("16", "Schließen"),
                                             PTR_("Unverändert")};

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;

// Inputs 0 to 4; the enable input "Fg" is the base's.
const EingangDef MiEingaenge[r700FunkMischer::AnzEingaenge] = {
    {"Fg", PTRNC_("16", "Freigabe Funktion"), PTRNC_("16", "Freigabe Funktion"), "16", 1, 2, true},
    {"RegT", PTRNC_("20", "Istwert"), PTRNC_("20", "Istwert"), "20", 2, 1, true},
    {"Soll", PTRNCCC_("16", "20", "22", "Sollwert"), PTRNCCC_("16", "20", "22", "Sollwert"), "20", 2, 3,
     true},
    {"Off", PTRNC_("20", "Offset Sollwert"), PTRNC_("20", "Offset Sollwert"), "20", 2, 3, true},
    {"IFEV", PTR_("Initialisierungsfahrt"), PTRC_("16", "Init.-Fahrt"), "16", 1, 1, false},
};

constexpr r700AusVarTyp MiWertAus = r700AusVarTyp::KeinAusgang;

const AusgangDef MiAusgaenge[r700FunkMischer::AnzAusgaenge] = {
    {"RegST", PTRNC_("16", "Regelsollwert"), PTRNC_("16", "Regelsollwert"), MiWertAus, true},
    {"PMisch", PTRNC_("16", "Mischer Auf/Zu"), PTRNC_("16", "Mischer Auf/Zu"), r700AusVarTyp::Paar, true},
    {"DMisch", PTRNC_("16", "Mischer 0 - 100%"), PTRNC_("16", "Mischer 0 - 100%"), r700AusVarTyp::Modulierend,
     true},
    {PTRNC_("22", "Zeit"), PTRNC_("16", "Restlaufzeit"), PTRNC_("16", "Restlaufzeit"), MiWertAus, false},
    {"Mischo", PTRNC_("16", "Mischer offen"), PTRNC_("16", "Mischer offen"), MiWertAus, false},
    {"Mischg", PTR_("Mischer geschlossen"), PTRC_("16", "Mischer geschl."), MiWertAus, false},
    {"IFAV", PTR_("Initialisierungsfahrt"), PTRC_("16", "Init.-Fahrt"), MiWertAus, false},
};

Wert MiVorlage(size_t index)
{
    switch (index) {
    case r700FunkMischer::Soll:
        return Wert("Soll", 600, Einheit(1), {-2732, 20000}, S32);
    case r700FunkMischer::Off:
        return Wert("Off", 0, Einheit(7), {-2000, 2000}, S32);
    default:
        return r700WertEgal();
    }
}

} // namespace

r700FunkMischer::r700FunkMischer(bool pinsNow) : r700FunkBlock(MiEingaenge + 1, MiVorlage, MiAusgaenge, Typ)
{
    if (pinsNow)
        SetPins();
}

r700FunkMischer::r700FunkMischer(const r700FunkMischer& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Mod(src.m_Mod), m_Pos(src.m_Pos), m_Geschw(src.m_Geschw),
      m_Init(src.m_Init)
{
    SetPins();
}

r700FunkGlieder r700FunkMischer::Glieder() const
{
    using namespace r700FunkRahmen;
    auto& f = const_cast<r700FunkMischer&>(*this);
    r700FunkGlieder g;
    VariablenIn(g);
    g.werte = {&f.m_Mod, &f.m_Pos, &f.m_Geschw, &f.m_Init};
    // The record: the speed before mode and position; images before the
    // initialisation run lack its input and its position.
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev, ev == &f.GetEingang(IFEV) ? VersionInit : 0));
    g.satz.insert(g.satz.end(),
                  {Feld(f.m_Geschw), Feld(f.m_Mod), Feld(f.m_Pos), Feld(f.m_Init, VersionInit)});
    for (r700AusVar& av : f.m_Av)
        if (SchaltetAusgaenge(av))
            g.satz.push_back(Feld(av));
    return g;
}

void r700FunkMischer::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip, fop;
    for (int32_t i = 0; i < AnzEingaenge; ++i)
        fip.push_back({i, MiEingaenge[i].pin, MiEingaenge[i].kontext});
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back({i, MiAusgaenge[i].pin, "16"});
    r700FunkRahmen::SetPins(*this, fip, fop);
}

void r700FunkMischer::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    r700FunkRahmen::LoadGlieder(in, Glieder());
    // Files before the initialisation run hide its pins.
    if (!(ZoProjektDatei::GetDateiVersion(in) >= d2aVersion(1, 0, 8))) {
        GetEingang(IFEV).SetShowPin(false);
        GetAusgang(IFAV).SetShowPin(false);
    }
}

void r700FunkMischer::ZuText(DokuTextFile& doku) const
{
    const auto zeile = [&doku](const char* label, const Wert& wert) {
        doku.AddValue(1, ZOTr(label), wert.GetTextZahlEh());
    };
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, _("Modus"), m_Mod.GetText());
    const bool soll = !GetEingang(Soll).IsBenutzt(), off = !GetEingang(Off).IsBenutzt();
    if (soll || off)
        doku.AddHeading(0, _("Regelsollwert"), true);
    if (soll)
        zeile(PTRNCCC_("16", "20", "22", "Sollwert"), GetEingang(Soll).GetWert());
    if (off)
        zeile("Offset", GetEingang(Off).GetWert());
    doku.AddHeading(0, _("wenn Freigabe = Aus"), true);
    doku.AddValue(1, _("Mischerposition"), m_Pos.GetText());
    if (GetEingang(RegT).IsBenutzt()) {
        doku.AddHeading(0, _("Mischer"), true);
        zeile(PTR_("Regelgeschw."), m_Geschw);
    } else {
        doku.AddHeading(0, _("Initialisierungsfahrt"), true);
        doku.AddValue(1, _("Mischerposition"), m_Init.GetText());
    }
}

bool r700FunkMischer::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkMischer, r700DlgMischer, &r700DlgMischer::FunkToDlg,
                                        &r700DlgMischer::DlgToFunk>(*this, 230);
}
