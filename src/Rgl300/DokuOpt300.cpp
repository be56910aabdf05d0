/*
 * Keeps the documentation options of the RGL300. CreateForModel fixes the controller type and the
 * lines on offer for a variant; Clone repeats this for the copy before Assign brings in the
 * values.
 */
#include "Rgl300/DokuOpt300.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>

const char* const r300RglTyp::Labels[2] = {PTR_("RGL300"), PTR_("RGL300-MODB")};

r300DokuOpt::r300DokuOpt()
{
    SetGeraeteTyp(&m_RglTyp);
}

void r300DokuOpt::CreateForModel(int variante)
{
    m_Variante = variante;
    if (variante == 0 || variante == 1) {
        m_RglTyp.SetMask(WertEnumMask{variante});
    } else {
        wxFAIL_MSG("Assert failure");
        m_RglTyp.SetMask(WertEnumMask());
    }
    // Variant 1 gives the mask {1} and so the value 1; an empty mask gives 0.
    m_RglTyp = m_RglTyp.GetMask().GetSize() > 0 ? m_RglTyp.GetMask().GetWert(0) : 0;

    // Lines of an earlier variant would otherwise stay on offer.
    ClearOffered();
    for (Zeile zeile : {Anforderungen, Eingaenge, OhneUnbEingaenge, Ausgaenge, OhneUnbAusgaenge, Funktionen,
                        OhneUnbFunkVars, Fixwerte, OhneUnbFixwerte, SXBus, OhneUnbSX, CANBus, OhneUnbCAN,
                        VexaGeraete, OhneUnbVexaVars})
        Offer(zeile);
    // A variant other than 0 and 1 gets neither bus, after the assertion above.
    if (variante == 0) {
        Offer(MBus);
        Offer(OhneUnbMBus);
    } else if (variante == 1) {
        Offer(Modbus);
        Offer(OhneUnbModbus);
    }
    Offer(DatLog);
    Offer(OhneUnbDatLog);
}

void r300DokuOpt::Assign(const r700DokuOptBase& src)
{
    if (&src == this)
        return;
    r700DokuOptBase::Assign(src);
    const auto* opt = dynamic_cast<const r300DokuOpt*>(&src);
    wxCHECK_RET(opt, "Wrong type of DokuOpt");
    // Key, value and allowed values.
    m_RglTyp = opt->m_RglTyp;
}

std::unique_ptr<r700DokuOptBase> r300DokuOpt::Clone() const
{
    auto kopie = std::make_unique<r300DokuOpt>();
    kopie->CreateForModel(m_Variante);
    kopie->Assign(*this);
    return kopie;
}
