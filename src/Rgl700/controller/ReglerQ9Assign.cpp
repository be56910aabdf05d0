// Copying a whole controller of the current generation: its program and
// data into another controller, its data areas alone, and a new empty
// controller of the same model that keeps the bus settings.
#include "Rgl700/controller/ReglerQ9.h"

#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataCAN2.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/io/DataBlockierSchutz.h"
#include "Rgl700/io/DataEingang.h"
#include "model/ZoDrawing.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aSmrtPtr.h>

namespace
{

// A vector of records takes src's elements, placeholder included, and
// every element this controller as owner.
template <class T>
void UebernimmVektor(std::vector<T>* ziel, const std::vector<T>* src, ReglerQ9Access* regler)
{
    if (!ziel || !src)
        return;
    *ziel = *src;
    for (T& e : *ziel)
        e.SetRegler(regler);
}

// A whole area copied where both controllers have it; false where one
// lacks it.
template <class T> bool Uebernimm(T* ziel, const T* src)
{
    if (!ziel || !src)
        return false;
    *ziel = *src;
    return true;
}

} // namespace

void ReglerQ9::AssignIOData(const ReglerQ9& src)
{
    Uebernimm(GetGeraeteEinst(), src.GetGeraeteEinst());
    if (Uebernimm(GetBenDefBezListe(), src.GetBenDefBezListe()))
        GetBenDefBezListe()->SetRegler(this);
    if (Uebernimm(GetDatLog(), src.GetDatLog()))
        GetDatLog()->SetRegler(this);
    UebernimmVektor(GetEingaenge(), src.GetEingaenge(), this);
    UebernimmVektor(GetAusgaenge(), src.GetAusgaenge(), this);
    if (Uebernimm(GetBlockierSchutz(), src.GetBlockierSchutz()))
        GetBlockierSchutz()->SetRegler(this);
    UebernimmVektor(GetFixwerte(), src.GetFixwerte(), this);
    if (Uebernimm(GetCANBus(), src.GetCANBus()))
        GetCANBus()->SetRegler(this);
    if (GetCANBus2() && src.GetCANBus2())
        GetCANBus2()->m_Settings = src.GetCANBus2()->m_Settings;
    if (Uebernimm(GetSXBus(), src.GetSXBus()))
        GetSXBus()->SetRegler(this);
    if (Uebernimm(GetMBus(), src.GetMBus()))
        GetMBus()->SetRegler(this);
    if (Uebernimm(GetModbus(), src.GetModbus()))
        GetModbus()->SetRegler(this);
    if (Uebernimm(GetKnx(), src.GetKnx()))
        GetKnx()->SetRegler(this);
}

Regler* ReglerQ9::CreateNewLike() const
{
    // The base copies the identity and the transfer flag.
    Regler* neu = Regler::CreateNewLike();
    auto* q9 = wxDynamicCast(neu, ReglerQ9);
    if (!q9) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        // Nobody else holds the object the model made.
        d2aSmrtPtr<Regler> weg(neu);
        return nullptr;
    }
    UebernimmBusSettings(*q9);
    return q9;
}

void ReglerQ9::UebernimmBusSettings(ReglerQ9& neu) const
{
    if (GetCANBus() && neu.GetCANBus())
        neu.GetCANBus()->m_Settings = GetCANBus()->m_Settings;
    if (GetCANBus2() && neu.GetCANBus2())
        neu.GetCANBus2()->m_Settings = GetCANBus2()->m_Settings;
    if (GetSXBus() && neu.GetSXBus())
        neu.GetSXBus()->m_DatenAusgabe = GetSXBus()->m_DatenAusgabe;
    if (GetMBus() && neu.GetMBus())
        neu.GetMBus()->m_Settings = GetMBus()->m_Settings;
    if (GetModbus() && neu.GetModbus()) {
        neu.GetModbus()->m_Settings = GetModbus()->m_Settings;
        neu.GetModbus()->m_Settings.m_Owner = neu.GetModbus();
    }
    if (GetKnx() && neu.GetKnx())
        neu.GetKnx()->m_Settings = GetKnx()->m_Settings;
}

void ReglerQ9::KopiereDrawingUndDaten(const ReglerQ9& src, d2aCloneOptions options, d2aRefMap* refs)
{
    KopiereDrawing(src, options, refs);
    AssignIOData(src);
}

void ReglerQ9::KopiereDrawing(const ReglerQ9& src, d2aCloneOptions options, d2aRefMap* refs)
{
    if (const d2aDrawing* quelle = src.GetDrawing())
        SetDrawing(static_cast<d2aDrawing*>(quelle->Clone(options, refs)));
    else if (!(options & 1))
        ErzeugeDrawing();
    if (d2aDrawing* drawing = GetDrawing()) {
        d2aWalker_SetRegler(this).Start(drawing->GetRootObject());
        // A copy on its way through the clipboard holds some of another
        // drawing's blocks under their numbers there; like the read of one,
        // it keeps no lists of its own: the target registers them.
        if (!GetTransfer())
            ModulsLoaded();
    }
}

void ReglerQ9::Assign(const Regler& src, d2aCanvasObject* root)
{
    const auto* src_rgl = dynamic_cast<const ReglerQ9*>(&src);
    wxCHECK_RET(src_rgl, "Wrong type of Regler");
    if (!GetDrawing())
        ErzeugeDrawing();
    d2aDrawing* drawing = GetDrawing();
    wxCHECK_RET(drawing, "controller without drawing");
    // The drawing's content with its header, footer and page settings: the
    // page grid of the new program is the one the canvas is scrolled to.
    if (d2aDrawing* quelle = src_rgl->GetDrawing(); quelle && quelle->GetRootObject())
        ZoDrawing::CopyContent(*drawing, *quelle);
    if (root)
        drawing->SetRootObject(root);
    d2aWalker_SetRegler(this).Start(drawing->GetRootObject());
    ModulsLoaded();
    AssignIOData(*src_rgl);
}

void ReglerQ9::ErzeugeDrawing()
{
    NeuesDrawing();
}
