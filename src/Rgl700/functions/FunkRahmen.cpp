// The block operations written once over a block's member lists.
#include "Rgl700/functions/FunkRahmen.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "Rgl700/functions/DataDlg.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/debug.h>
#include <wx/intl.h>
#include <wx/translation.h>

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

const Wert& r700WertNull()
{
    static const Wert wert("Null", 0, Einheit::dimlos, {0, 0}, S32);
    return wert;
}

const Wert& r700WertEgal()
{
    static const Wert wert("Egal", 0, Einheit::dimlos, {0, 65535}, S32);
    return wert;
}

const WertEnumMask& r700FktGrMaske()
{
    static const WertEnumMask maske{0,  1,  2,  3,  4,  5,  36, 51, 6,  7,  8,  34, 35, 9,  10, 11,
                                    12, 13, 14, 15, 16, 17, 18, 19, 20, 39, 21, 22, 23, 24, 25, 33,
                                    26, 38, 27, 28, 29, 30, 31, 32, 40, 41, 42, 43, 44, 45, 49, 50};
    return maske;
}

namespace r700FunkRahmen
{

namespace
{

bool Enthaelt(std::initializer_list<const WertBase*> liste, const WertBase* wert)
{
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

template <class Pos> void Ende(const char* start, Pos& pos, const char* wo)
{
    if (pos - start > r700Funktion::FunkParEepromSize)
        wxFAIL_MSG(wxString::Format("%s: pos - start <= FunkParEepromSize", wo));
    pos = const_cast<Pos>(start) + r700Funktion::FunkParEepromSize;
}

} // namespace

// ------------------------------------------------------------------- pins

namespace
{

// The message id of a pin text, made once per text: every block made or
// copied translates its pin texts again (the language may have changed),
// and that should cost no allocation.
const wxString& MsgId(const char* utf8)
{
    static std::unordered_map<const char*, wxString> ids;
    auto it = ids.find(utf8);
    if (it == ids.end())
        it = ids.emplace(utf8, wxString::FromUTF8(utf8)).first;
    return it->second;
}

} // namespace

const wxString& UebersetztePinText(const PinText& pin)
{
    return wxGetTranslation(MsgId(pin.text), wxString(), pin.kontext);
}

void SetPins(r700ZocoModul& modul, std::initializer_list<PinText> fip, std::initializer_list<PinText> fop)
{
    modul.SetPinAnz(fip.size(), fop.size());
    int32_t rank = 0;
    for (const PinText& pin : fip) {
        const r700EinVar* var = pin.var >= 0 ? modul.GetEV(pin.var) : nullptr;
        modul.SetFip(pin.var, rank++, var ? var->GetXmlName() : wxString::FromUTF8(pin.text),
                     UebersetztePinText(pin));
    }
    rank = 0;
    for (const PinText& pin : fop) {
        const r700AusVar* var = pin.var >= 0 ? modul.GetAV(pin.var) : nullptr;
        modul.SetFop(pin.var, rank++, var ? var->GetXmlName() : wxString::FromUTF8(pin.text),
                     UebersetztePinText(pin));
    }
    modul.Relayout();
}

// ------------------------------------------------------------------ image

void SchreibGlieder(const r700FunkGlieder& glieder, char*& pos)
{
    for (const r700EinVar* ev : glieder.ev)
        ev->SchreibEeprom(pos);
    for (const WertBase* wert : glieder.werte)
        wert->SchreibEeprom(pos);
    for (const r700AusVar* av : glieder.av)
        av->SchreibEeprom(pos);
}

void LiesGlieder(DatEeprom& ctx, const r700FunkGlieder& glieder, const char*& pos,
                 std::initializer_list<const WertBase*> skip)
{
    for (r700EinVar* ev : glieder.ev)
        ev->LiesEeprom(ctx, pos);
    for (WertBase* wert : glieder.werte) {
        if (Enthaelt(skip, wert))
            pos += WertBase::GetBreite(wert->GetTyp());
        else
            wert->LiesEeprom(ctx, pos);
    }
    for (r700AusVar* av : glieder.av)
        av->LiesEeprom(ctx, pos);
}

int32_t GliedOffset(const r700FunkGlieder& glieder, const WertBase& wert)
{
    int32_t offset = int32_t(glieder.ev.size()) * r700EinVar::EepromSize;
    for (const WertBase* w : glieder.werte) {
        if (w == &wert)
            return offset;
        offset += WertBase::GetBreite(w->GetTyp());
    }
    wxFAIL_MSG("GliedOffset: the value is none of the block's parameters");
    return -1;
}

void EepromEnde(const char* start, const char*& pos, const char* wo)
{
    Ende(start, pos, wo);
}

void EepromEnde(const char* start, char*& pos, const char* wo)
{
    Ende(start, pos, wo);
}

void MeldeAn(DatEeprom& ctx, const char* pos, const r700Funktion& funk, bool mitTyp, const wxString& text)
{
    wxString meldung = funk.GetBez();
    if (mitTyp)
        meldung << ", " << r700FunkTyp::GetText(funk.GetFunkTyp());
    ctx.AddErrorAt(pos, meldung + ": " + text);
}

// ----------------------------------------------------------- project file

void SaveGlieder(d2aIOHandlerXMLWrite& writer, const r700FunkGlieder& glieder,
                 std::initializer_list<const WertBase*> vorab)
{
    for (const WertBase* wert : vorab)
        wert->Save(writer);
    for (const r700EinVar* ev : glieder.ev)
        ev->Save(writer);
    for (const WertBase* wert : glieder.werte)
        if (!Enthaelt(vorab, wert))
            wert->Save(writer);
    for (const r700AusVar* av : glieder.av)
        av->Save(writer);
}

bool LoadVorab(d2aIOHandlerXMLPull& reader, WertBase& wert)
{
    if (reader.GetEventType() != START_TAG || reader.GetTagName() != "wert" ||
        reader.GetAttributeValue("name") != wert.GetXmlName())
        return false;
    wert.Load(reader);
    return true;
}

void LoadGlieder(d2aIOHandlerXMLPull& reader, const r700FunkGlieder& glieder,
                 std::initializer_list<const WertBase*> vorab)
{
    LoadEinVarList(reader, glieder.ev);
    std::vector<WertBase*> werte;
    for (WertBase* wert : glieder.werte)
        if (!Enthaelt(vorab, wert))
            werte.push_back(wert);
    LoadWertList(reader, werte);
    LoadAusVarList(reader, glieder.av);
    // A number is taken from the file as it stands; its range rule applies
    // here (an enumeration refused a value it does not allow already).
    for (WertBase* wert : werte)
        if (auto* zahl = dynamic_cast<Wert*>(wert); zahl && !dynamic_cast<WertEnum*>(wert))
            *zahl = zahl->GetWert();
}

// ------------------------------------------------------------------ copies

void KopiereWert(WertBase& ziel, const WertBase& quelle)
{
    if (typeid(ziel) != typeid(quelle)) {
        wxFAIL_MSG("KopiereWert: values of different classes");
        return;
    }
    if (auto* e = dynamic_cast<WertEnum*>(&ziel))
        *e = static_cast<const WertEnum&>(quelle);
    else if (auto* w = dynamic_cast<Wert*>(&ziel))
        *w = static_cast<const Wert&>(quelle);
    else if (auto* b = dynamic_cast<WertBitfeld*>(&ziel))
        *b = static_cast<const WertBitfeld&>(quelle);
    else
        ziel = quelle;
}

void AssignGlieder(const r700FunkGlieder& ziel, const r700FunkGlieder& quelle)
{
    wxCHECK_RET(ziel.ev.size() == quelle.ev.size() && ziel.werte.size() == quelle.werte.size() &&
                    ziel.av.size() == quelle.av.size(),
                "AssignGlieder: member lists of different blocks");
    for (size_t i = 1; i < ziel.ev.size(); ++i)
        ziel.ev[i]->Assign(*quelle.ev[i]);
    for (size_t i = 0; i < ziel.werte.size(); ++i)
        KopiereWert(*ziel.werte[i], *quelle.werte[i]);
    for (size_t i = 0; i < ziel.av.size(); ++i)
        ziel.av[i]->Assign(*quelle.av[i]);
}

// ----------------------------------------------------------- documentation

void ZuTextVariablen(DokuTextFile& doku, const r700FunkGlieder& glieder)
{
    doku.AddHeading(0, _("Eingangsvariable"), true);
    doku.SetAlign(true, false);
    for (const r700EinVar* ev : glieder.ev)
        ev->ZuText(doku);
    doku.SetAlign(false, false);
    doku.AddHeading(0, _("Ausgangsvariable"), true);
    for (const r700AusVar* av : glieder.av)
        av->ZuText(doku);
}

// ------------------------------------------------------------------- edit

bool StartEdit(r700Funktion& editCopy, const EditSchritte& schritte)
{
    if (!editCopy.GetEditable())
        return false;
    auto* edited = wxDynamicCast(editCopy.GetOriginal(), d2aCanvasObject);
    if (!edited)
        wxFAIL_MSG("wxStaticCast() used incorrectly");
    if (edited && edited->GetSelectable() && !edited->GetSelected()) {
        edited->SetPendingSelect(true);
        edited->SetSelected(true);
    }
    r700FunkEditSchritte edit;
    edit.create = [&schritte]() {
        wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
        std::unique_ptr<r700DlgFunktion> dlg = schritte.create(parent);
        if (wxSizer* sizer = dlg->GetSizer())
            sizer->SetSizeHints(dlg.get());
        dlg->SetClientSize(wxSize(dlg->GetClientSize().GetWidth(),
                                  dlg->ConvertDialogToPixels(wxSize(0, schritte.hoehe)).GetHeight()));
        dlg->Centre(wxBOTH);
        return dlg;
    };
    edit.fill = [&schritte](r700DlgFunktion& dlg, const r700Funktion& funk) { schritte.fill(dlg, funk); };
    edit.writeBack = schritte.writeBack;
    r700EditFunktion(editCopy, edit);
    if (edited)
        edited->SetEditing(false);
    return true;
}

} // namespace r700FunkRahmen
