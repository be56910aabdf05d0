// The device operations written once over a model's member lists.
#include "Rgl700/devices/VexaGeRahmen.h"

#include "Rgl700/devices/DataVexaUniv.h"
#include "Rgl700/values/DataAusVarPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>
#include <vector>

namespace r700VexaGeRahmen
{

namespace
{

template <class Pos> void VexaEnde(const char* start, Pos& pos, const char* wo)
{
    if (pos - start > r700VexaGeraet::VexaGeParEepromSize)
        wxFAIL_MSG(wxString::Format("%s: pos - start <= VexaGeParEepromSize", wo));
    pos = const_cast<Pos>(start) + r700VexaGeraet::VexaGeParEepromSize;
}

bool VexaEnthaelt(std::initializer_list<const WertBase*> liste, const WertBase* wert)
{
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

// The device form of a variable, where it has one.
r700AusVarVexaGe* VexaAv(r700AusVar* av)
{
    return dynamic_cast<r700AusVarVexaGe*>(av);
}

r700EinVarVexaGe* VexaEv(r700EinVar* ev)
{
    return dynamic_cast<r700EinVarVexaGe*>(ev);
}

// A table's label translated, a format that takes its number where it has
// one.
wxString NummerLabel(const char* label, int32_t nummer)
{
    return nummer > 0 ? wxString::Format(ZOTr(label), nummer) : ZOTr(label);
}

// Each variable of the list takes what its dialog group shows. The groups'
// working copies belong to the dialog: the variable is given a copy read
// from its group and stays with its own device.
template <class Liste, class Gruppen, class Hole, class Nimm>
bool VexaLiesGruppen(const Liste& liste, const Gruppen& gruppen, Hole hole, Nimm nimm)
{
    for (size_t i = 0; i < liste.size(); ++i) {
        auto* var = hole(liste[i]);
        if (!var)
            return false;
        auto gelesen(*var);
        if (!nimm(*gruppen[i], gelesen))
            return false;
        var->Assign(gelesen);
    }
    return true;
}

} // namespace

// ------------------------------------------------------------- variables

r700EinVarVexaGe NeueEinVar(r700VexaGeraet* geraet, int32_t index, const EinVarDef& def, const Wert& vorlage)
{
    return r700EinVarVexaGe(geraet, index, wxString::FromUTF8(def.key), NummerLabel(def.label, def.nummer),
                            def.shown, r700FunkRahmen::SignalArt(def.signal), false,
                            r700FunkRahmen::BenutzungsArt(def.benutzung), vorlage);
}

r700AusVarVexaGe NeueAusVar(r700VexaGeraet* geraet, int32_t index, const AusVarDef& def)
{
    const wxString key = wxString::FromUTF8(def.key);
    const Wert vorlage =
        def.benTyp == 2 ? Wert(WertAusEin(key, 0, S32)) : Wert(key, 0, def.eh, def.range, S32);
    return r700AusVarVexaGe(geraet, index, r700AusVarTyp::KeinAusgang, key,
                            NummerLabel(def.label, def.nummer), def.shown,
                            r700VexaGeBenTyp(wxString(), def.benTyp), vorlage);
}

void EinVarPins(std::vector<r700FunkRahmen::PinText>& pins, const EinVarDef* defs, size_t anz, int32_t erste)
{
    for (size_t i = 0; i < anz; ++i)
        pins.push_back({erste + int32_t(i), defs[i].pin, defs[i].kontext, defs[i].nummer});
}

void AusVarPins(std::vector<r700FunkRahmen::PinText>& pins, const AusVarDef* defs, size_t anz, int32_t erste)
{
    for (size_t i = 0; i < anz; ++i)
        pins.push_back({erste + int32_t(i), defs[i].pin, defs[i].kontext, defs[i].nummer});
}

void TabellenPins(r700VexaGeraet& geraet, std::span<const EinVarDef> ein, std::span<const AusVarDef> aus)
{
    std::vector<r700FunkRahmen::PinText> fip, fop{{0, PTRNC_("16", "Timeout"), "16"}};
    EinVarPins(fip, ein.data(), ein.size());
    AusVarPins(fop, aus.data(), aus.size());
    r700FunkRahmen::SetPins(geraet, fip, fop);
}

void KanalSatz::SchreibEeprom(char*& pos) const
{
    if (m_Art == Eingaenge)
        m_Geraet->SchreibEepromEing(pos);
    else
        m_Geraet->SchreibEepromAusg(pos);
}

void KanalSatz::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    if (m_Art == Eingaenge)
        m_Geraet->LiesEepromEing(ctx, pos);
    else
        m_Geraet->LiesEepromAusg(ctx, pos);
}

r700SatzFeld KanalSatz::Feld(int32_t abVersion)
{
    int32_t bytes = 0;
    if (m_Art == Eingaenge) {
        if (const auto* ein = m_Geraet->GetEingaenge())
            bytes = int32_t(ein->size()) * r700VexaEingang::EingEepromSize;
    } else if (const auto* aus = m_Geraet->GetAusgaenge()) {
        bytes = int32_t(aus->size()) * r700VexaAusgang::AusgEepromSize;
        if (const r700VexaBlockierSchutz* bs = m_Geraet->GetBlockierSchutz())
            bytes += bs->GetEepromSize();
    }
    return r700FunkRahmen::Inhalt(*this, bytes, abVersion);
}

r700FunkGlieder::SatzListe StandardSatz(const r700FunkGlieder& glieder)
{
    using r700FunkRahmen::Feld;
    r700FunkGlieder::SatzListe satz;
    for (r700EinVar* ev : glieder.ev)
        satz.push_back(Feld(*ev));
    for (WertBase* wert : glieder.werte)
        satz.push_back(Feld(*wert));
    for (size_t i = 1; i < glieder.av.size(); ++i)
        if (r700AusVarVexaGe* av = VexaAv(glieder.av[i]))
            satz.push_back(Feld(*av));
    return satz;
}

// ------------------------------------------------------------------ image

void SchreibSatz(const r700VexaGeraet& geraet, const r700FunkGlieder& glieder, char*& pos, const char* wo)
{
    const char* start = pos;
    geraet.SchreibEepromAnb(pos);
    geraet.SchreibEepromEing(pos);
    geraet.SchreibEepromAusg(pos);
    r700FunkRahmen::SchreibGlieder(glieder, pos);
    VexaEnde(start, pos, wo);
}

void LiesSatz(r700VexaGeraet& geraet, DatEeprom& ctx, const r700FunkGlieder& glieder, const char*& pos,
              const char* wo)
{
    const char* start = pos;
    geraet.LiesEepromAnb(ctx, pos);
    geraet.LiesEepromEing(ctx, pos);
    geraet.LiesEepromAusg(ctx, pos);
    r700FunkRahmen::LiesGlieder(ctx, glieder, pos);
    VexaEnde(start, pos, wo);
}

void SchreibEigenenSatz(const r700VexaGeraet& geraet, const r700FunkGlieder& glieder, char*& pos,
                        const char* wo)
{
    const char* start = pos;
    geraet.SchreibEepromAnb(pos);
    r700FunkRahmen::SchreibGlieder(glieder, pos);
    VexaEnde(start, pos, wo);
}

void LiesEigenenSatz(r700VexaGeraet& geraet, DatEeprom& ctx, const r700FunkGlieder& glieder, const char*& pos,
                     const char* wo)
{
    const char* start = pos;
    geraet.LiesEepromAnb(ctx, pos);
    r700FunkRahmen::LiesGlieder(ctx, glieder, pos);
    VexaEnde(start, pos, wo);
}

void EepromEnde(const char* start, const char*& pos, const char* wo)
{
    VexaEnde(start, pos, wo);
}

void EepromEnde(const char* start, char*& pos, const char* wo)
{
    VexaEnde(start, pos, wo);
}

// ----------------------------------------------------------- project file

void SaveKopf(d2aIOHandlerXMLWrite& writer, const r700VexaGeraet& geraet)
{
    geraet.SaveAnb(writer);
    if (geraet.GetEingaenge())
        geraet.SaveEing(writer);
    if (geraet.GetAusgaenge())
        geraet.SaveAusg(writer);
}

void LoadKopf(d2aIOHandlerXMLPull& reader, r700VexaGeraet& geraet)
{
    geraet.LoadAnb(reader);
    if (geraet.GetEingaenge())
        geraet.LoadEing(reader);
    if (geraet.GetAusgaenge())
        geraet.LoadAusg(reader);
}

void SaveWerte(d2aIOHandlerXMLWrite& writer, const r700FunkGlieder& glieder)
{
    for (const WertBase* wert : glieder.werte)
        wert->Save(writer);
}

void LoadWerte(d2aIOHandlerXMLPull& reader, const r700FunkGlieder& glieder,
               std::initializer_list<const WertBase*> vorab)
{
    std::vector<WertBase*> werte;
    for (WertBase* wert : glieder.werte)
        if (!VexaEnthaelt(vorab, wert))
            werte.push_back(wert);
    LoadWertList(reader, werte);
    // A number is taken from the file as it stands; its range rule applies
    // here (an enumeration refused a value it does not allow already).
    for (WertBase* wert : werte)
        if (auto* zahl = dynamic_cast<Wert*>(wert); zahl && !dynamic_cast<WertEnum*>(wert))
            *zahl = zahl->GetWert();
}

void SaveVariablen(d2aIOHandlerXMLWrite& writer, const r700FunkGlieder& glieder)
{
    for (const r700EinVar* ev : glieder.ev)
        ev->Save(writer);
    for (const r700AusVar* av : glieder.av)
        av->Save(writer);
}

void LoadVariablen(d2aIOHandlerXMLPull& reader, const r700FunkGlieder& glieder)
{
    LoadEinVarList(reader, glieder.ev);
    LoadAusVarList(reader, glieder.av);
}

void SaveWerteVorKanaelen(d2aIOHandlerXMLWrite& writer, const r700VexaGeraet& geraet,
                          const r700FunkGlieder& glieder)
{
    geraet.SaveAnb(writer);
    SaveWerte(writer, glieder);
    if (geraet.GetEingaenge())
        geraet.SaveEing(writer);
    if (geraet.GetAusgaenge())
        geraet.SaveAusg(writer);
    SaveVariablen(writer, glieder);
}

void SaveGlieder(d2aIOHandlerXMLWrite& writer, const r700VexaGeraet& geraet, const r700FunkGlieder& glieder)
{
    SaveKopf(writer, geraet);
    SaveWerte(writer, glieder);
    SaveVariablen(writer, glieder);
}

void LoadGlieder(d2aIOHandlerXMLPull& reader, r700VexaGeraet& geraet, const r700FunkGlieder& glieder)
{
    LoadKopf(reader, geraet);
    LoadWerte(reader, glieder);
    LoadVariablen(reader, glieder);
    geraet.Relayout();
}

// ----------------------------------------------------------- documentation

void ZuTextKopf(DokuTextFile& doc, const r700VexaGeraet& geraet, const r700FunkGlieder& glieder)
{
    if (!glieder.ev.empty()) {
        doc.AddHeading(0, _("Eingangsvariable"), true);
        doc.SetAlign(true, false);
        for (const r700EinVar* ev : glieder.ev)
            ev->ZuText(doc);
        doc.SetAlign(false, false);
    }
    doc.AddHeading(0, _("Ausgangsvariable"), true);
    for (size_t i = 1; i < glieder.av.size(); ++i)
        glieder.av[i]->ZuText(doc);
    geraet.ZuTextAnb(doc);
}

// ------------------------------------------------------------------ copies

void AssignGlieder(const r700FunkGlieder& ziel, const r700FunkGlieder& quelle)
{
    wxCHECK_RET(ziel.ev.size() == quelle.ev.size() && ziel.werte.size() == quelle.werte.size() &&
                    ziel.av.size() == quelle.av.size(),
                "AssignGlieder: member lists of different devices");
    for (size_t i = 0; i < ziel.ev.size(); ++i)
        ziel.ev[i]->Assign(*quelle.ev[i]);
    for (size_t i = 0; i < ziel.werte.size(); ++i)
        r700FunkRahmen::KopiereWert(*ziel.werte[i], *quelle.werte[i]);
    // The timeout output is the base's.
    for (size_t i = 1; i < ziel.av.size(); ++i) {
        r700AusVarVexaGe* z = VexaAv(ziel.av[i]);
        const r700AusVarVexaGe* q = VexaAv(quelle.av[i]);
        if (z && q)
            z->Assign(*q);
        else
            ziel.av[i]->Assign(*quelle.av[i]);
    }
}

void SetzeDrzGr(r700WertFktGr& drzGr, const r700WertFktGr& fktGr, std::initializer_list<Wert*> werte)
{
    drzGr = fktGr.GetWert();
    const Einheit eh = r700GetFktGrEinh(drzGr);
    const WertRange range = r700GetFktGrRange(drzGr);
    for (Wert* wert : werte)
        wert->SetEhRange(eh, range);
}

const WertEnumMask& DrzGrMaske()
{
    static const WertEnumMask maske{0,  1,  2,  3,  4,  6,  8,  34, 35, 15, 16,
                                    17, 18, 19, 20, 39, 21, 24, 25, 33, 26};
    return maske;
}

// ------------------------------------------------------------------- edit

void NeueEinVarGruppen(r700DlgVexaGeraet& dlg, const r700FunkGlieder::EvListe& ev)
{
    for (size_t i = 0; i < ev.size(); ++i)
        if (const r700EinVarVexaGe* var = VexaEv(ev[i]))
            dlg.NeueEinVarPropGrp(int(i), *dlg.GetPGEinVar(), *var);
    dlg.GetPGEinVar()->FitColumns();
}

void NeueAusVarGruppen(r700DlgVexaGeraet& dlg, const r700FunkGlieder::AvListe& av)
{
    for (size_t i = 0; i < av.size(); ++i)
        if (const r700AusVarVexaGe* var = VexaAv(av[i]))
            dlg.NeueAusVarPropGrp(int(i), *dlg.GetPGAusVar(), *var);
    dlg.GetPGAusVar()->FitColumns();
}

bool Fuellen(r700DlgVexaGeraet& dlg, const r700GeraetZeilen* zeilen, const r700VexaGeraet& geraet,
             const r700FunkGlieder::EvListe& ev, const r700FunkGlieder::AvListe& av)
{
    const auto& evp = dlg.GetEVP();
    const auto& avp = dlg.GetAVP();
    if (evp.size() < ev.size() || avp.size() < av.size())
        return false;
    for (size_t i = 0; i < ev.size(); ++i) {
        const r700EinVarVexaGe* var = VexaEv(ev[i]);
        if (!var || !evp[i]->SetEinVar(*var))
            return false;
    }
    if (zeilen && !zeilen->Set(geraet))
        return false;
    for (size_t i = 0; i < av.size(); ++i) {
        const r700AusVarVexaGe* var = VexaAv(av[i]);
        if (!var || !avp[i]->SetAusVar(*var))
            return false;
    }
    return true;
}

bool Lesen(r700DlgVexaGeraet& dlg, const r700GeraetZeilen* zeilen, r700VexaGeraet& geraet,
           const r700FunkGlieder::EvListe& ev, const r700FunkGlieder::AvListe& av)
{
    const auto& evp = dlg.GetEVP();
    const auto& avp = dlg.GetAVP();
    if (evp.size() < ev.size() || avp.size() < av.size())
        return false;
    if (!VexaLiesGruppen(ev, evp, VexaEv,
                         [](auto& gruppe, r700EinVarVexaGe& var) { return gruppe.GetEinVar(var); }))
        return false;
    if (zeilen && !zeilen->Get(geraet))
        return false;
    return VexaLiesGruppen(av, avp, VexaAv,
                           [](auto& gruppe, r700AusVarVexaGe& var) { return gruppe.GetAusVar(var); });
}

bool GruppeGespeist(const r700DlgVexaGeraet& dlg, size_t index)
{
    const auto& evp = dlg.GetEVP();
    const r700EinVar* ev = index < evp.size() ? evp[index]->GetWorkingCopy() : nullptr;
    return ev && ev->IsBenutzt();
}

bool StartEdit(r700VexaGeraet& editCopy, const r700VexaEditSchritte& schritte, int hoehe)
{
    if (!editCopy.GetEditable())
        return false;
    auto* edited = wxDynamicCast(editCopy.GetOriginal(), r700VexaGeraet);
    if (!edited)
        wxFAIL_MSG("wxStaticCast() used incorrectly");
    if (edited && edited->GetSelectable() && !edited->GetSelected()) {
        edited->SetPendingSelect(true);
        edited->SetSelected(true);
    }
    r700VexaEditSchritte edit = schritte;
    edit.create = [&schritte, hoehe](wxWindow* parent) {
        std::unique_ptr<r700DlgVexaGeraet> dlg = schritte.create(parent);
        if (!dlg)
            return dlg;
        if (wxSizer* sizer = dlg->GetSizer())
            sizer->SetSizeHints(dlg.get());
        dlg->SetClientSize(wxSize(dlg->GetClientSize().GetWidth(),
                                  dlg->ConvertDialogToPixels(wxSize(0, hoehe)).GetHeight()));
        dlg->Centre(wxBOTH);
        return dlg;
    };
    r700EditVexaGeraet(editCopy, edit);
    if (edited)
        edited->SetEditing(false);
    return true;
}

} // namespace r700VexaGeRahmen
