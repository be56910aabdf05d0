/*
 * Sets up the documentation options of one controller model: the constructor offers the rows this
 * model has, and Clone builds a fresh set and fills it through Assign.
 */
#include "Rgl700/controller/DokuOpt.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>

const char* const r700RglTyp::Labels[2] = {PTR_("RGL700-A"), PTR_("RGL700-D")};

r700DokuOpt::r700DokuOpt()
{
    // The base keeps this pointer and its Assign leaves it alone, so each set goes on pointing at
    // its own member.
    SetGeraeteTyp(&m_RglTyp);
    for (Zeile zeile : {Anforderungen, Eingaenge, OhneUnbEingaenge, Ausgaenge, OhneUnbAusgaenge, Funktionen,
                        OhneUnbFunkVars, Fixwerte, OhneUnbFixwerte, SXBus, OhneUnbSX, CANBus, OhneUnbCAN,
                        VexaGeraete, OhneUnbVexaVars, DatLog, OhneUnbDatLog})
        Offer(zeile);
}

void r700DokuOpt::Assign(const r700DokuOptBase& src)
{
    r700DokuOptBase::Assign(src);
    if (&src == this)
        return;
    const auto* opt = dynamic_cast<const r700DokuOpt*>(&src);
    wxCHECK_RET(opt, "Wrong type of DokuOpt");
    // Value, range and allowed values.
    m_RglTyp = opt->m_RglTyp;
}

std::unique_ptr<r700DokuOptBase> r700DokuOpt::Clone() const
{
    auto kopie = std::make_unique<r700DokuOpt>();
    kopie->Assign(*this);
    return kopie;
}
