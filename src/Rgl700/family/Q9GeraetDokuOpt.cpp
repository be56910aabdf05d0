#include "Rgl700/family/Q9GeraetDokuOpt.h"

#include <wx/debug.h>

Q9GeraetDokuOpt::Q9GeraetDokuOpt(WertEnum& typ, int anzVarianten) : m_Typ(typ), m_AnzVarianten(anzVarianten)
{
    SetGeraeteTyp(&m_Typ);
}

void Q9GeraetDokuOpt::CreateForModel(int variante)
{
    m_Variante = variante;
    if (variante >= 0 && variante < m_AnzVarianten) {
        // One device type needs no restriction.
        m_Typ.SetMask(m_AnzVarianten > 1 ? WertEnumMask{variante} : WertEnumMask());
    } else {
        wxFAIL_MSG("Assert failure");
        m_Typ.SetMask(WertEnumMask());
    }
    m_Typ = m_Typ.GetMask().GetSize() > 0 ? m_Typ.GetMask().GetWert(0) : 0;
    ClearOffered();
    for (Zeile zeile : GetZeilen(variante))
        Offer(zeile);
}

void Q9GeraetDokuOpt::Assign(const r700DokuOptBase& src)
{
    if (&src == this)
        return;
    r700DokuOptBase::Assign(src);
    const bool gleich = typeid(src) == typeid(*this);
    wxCHECK_RET(gleich, "Wrong type of DokuOpt");
    const auto& opt = static_cast<const Q9GeraetDokuOpt&>(src);
    m_Typ.SetMask(opt.m_Typ.GetMask());
    m_Typ = opt.m_Typ.GetWert();
}
