// How a module takes part in a simulation run: the objects it polls, the
// reply objects it applies to its pin records and buttons, and the own
// values of its inputs without a source.
#include "Rgl700/elements/ZocoModul.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

namespace
{

constexpr int32_t EinVarTypDigital = 1;
constexpr int32_t BenTypAusEin = 2;
constexpr int32_t BenTypSollwert = 3;
constexpr int32_t EinheitAusEin = 43;

int32_t VarNr(const FPinData& d)
{
    return d.m_EinVar ? d.m_EinVar->GetIndex() : d.m_AusVar->GetIndex();
}

// The variable number an object index addresses within one side's range:
// every index of a variable's group addresses it. -1 outside the range.
int32_t NrInBereich(int32_t objIndex, int32_t base, int32_t step, size_t anzRecords)
{
    if (step <= 0 || anzRecords == 0 || objIndex < base ||
        objIndex > base + step * (static_cast<int32_t>(anzRecords) - 1))
        return -1;
    return (objIndex - base) / step;
}

FPinData* RecordMitNr(std::vector<FPinData>& datas, int32_t nr)
{
    // The records stand in the order of their numbers, as a rule.
    if (nr >= 0 && size_t(nr) < datas.size())
        if (FPinData& d = datas[size_t(nr)]; d.HasVar() && VarNr(d) == nr)
            return &d;
    for (FPinData& d : datas)
        if (d.HasVar() && VarNr(d) == nr)
            return &d;
    return nullptr;
}

} // namespace

void r700ZocoModul::AddSimPollObjects(r700SimPollListe& liste, bool alleAusgaenge) const
{
    const auto sub = static_cast<uint8_t>(GetIndex());
    for (const FPinData& d : m_FipDatas)
        if (d.m_EinVar && d.m_Show && d.m_EinVar->IsBenutzt())
            liste.emplace_back(static_cast<uint16_t>(GetSimIdBaseEV() + VarNr(d) * GetSimIdStepEV()), sub);
    for (const FPinData& d : m_FopDatas)
        if (d.m_AusVar && (d.m_Show || alleAusgaenge))
            liste.emplace_back(static_cast<uint16_t>(GetSimIdBaseAV() + VarNr(d) * GetSimIdStepAV()), sub);
    for (size_t i = 0; i < m_SimButtonWerte.size() && i < size_t(SimAnzButtons); ++i)
        liste.emplace_back(static_cast<uint16_t>(SimIdButtons + i), sub);
}

void r700ZocoModul::InterpretSimCanObject(const r700SimCanObject& object)
{
    if (object.subIndex != GetIndex())
        return;
    const int32_t idx = object.index;
    const int32_t evNr = NrInBereich(idx, GetSimIdBaseEV(), GetSimIdStepEV(), m_FipDatas.size());
    if (FPinData* d = evNr >= 0 ? RecordMitNr(m_FipDatas, evNr) : nullptr) {
        int32_t value = object.value;
        const r700EinVar& var = *d->m_EinVar;
        if (var.GetTyp().GetWert() == EinVarTypDigital && var.IsInvers() && Einheit::IsDigital(object.unit))
            value = value == 0 ? 1 : 0;
        d->m_SimWert.GetCanValue().SetValue(value, object.unit);
    }
    const int32_t avNr = NrInBereich(idx, GetSimIdBaseAV(), GetSimIdStepAV(), m_FopDatas.size());
    if (FPinData* d = avNr >= 0 ? RecordMitNr(m_FopDatas, avNr) : nullptr)
        d->m_SimWert.GetCanValue().SetValue(object.value, object.unit);
    const int32_t button = idx - SimIdButtons;
    if (button >= 0 && button < SimAnzButtons) {
        // A button the module does not have is reported and left alone.
        wxCHECK_RET(size_t(button) < m_SimButtonWerte.size(), "idx < m_SimButtonWerte.Count()");
        // The button checks the state: one outside -2 to 1 is reported and
        // the button keeps the state it had.
        m_SimButtonWerte[button]->SetSimValue(static_cast<int8_t>(object.value));
    }
}

std::vector<r700SimWertCanValue*> r700ZocoModul::GetSimAusgangsZellen()
{
    std::vector<r700SimWertCanValue*> zellen;
    GetSimAusgangsZellen(zellen);
    return zellen;
}

void r700ZocoModul::GetSimAusgangsZellen(std::vector<r700SimWertCanValue*>& zellen)
{
    zellen.clear();
    for (size_t j = 0; j < m_FopDatas.size(); ++j) {
        FPinData* d = RecordMitNr(m_FopDatas, int32_t(j));
        if (d && d->m_AusVar && d->m_Pin)
            zellen.push_back(&d->m_SimWert);
    }
}

void r700ZocoModul::UpdateSimOwnValues()
{
    for (FPinData& d : m_FipDatas) {
        if (!d.m_EinVar || d.m_EinVar->IsBenutzt() || !d.m_Show)
            continue;
        const r700EinVar& var = *d.m_EinVar;
        const int32_t benTyp = var.GetBenTyp().GetWert();
        if (benTyp == BenTypSollwert)
            d.m_SimWert.GetCanValue().SetValue(var.GetWert().GetWert(), var.GetWert().GetEinheit());
        else if (benTyp == BenTypAusEin)
            d.m_SimWert.GetCanValue().SetValue(var.GetWert().GetWert(), EinheitAusEin);
    }
}

const r700SimCanValue* r700ZocoModul::GetSimAusVarValue(int index) const
{
    const ReglerQ9* q9 = GetQ9();
    if (!q9 || !q9->GetSimulation().IsRunning())
        return nullptr;
    const d2aDrawing* drawing = q9->GetDrawing();
    const d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (!root || !root->GetChildObjectList())
        return nullptr;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList()) {
        const auto* modul = wxDynamicCast(child.Get(), r700ZocoModul);
        if (modul && modul->GetArt() == GetArt() && modul->GetId() == m_Id)
            return modul->GetFopSimValueByIndex(index);
    }
    return nullptr;
}
