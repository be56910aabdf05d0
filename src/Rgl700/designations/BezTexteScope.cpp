#include "Rgl700/designations/BezTexteScope.h"

#include <wx/translation.h>

r700BezTexteScope*& r700BezTexteScope::Aktiv()
{
    thread_local r700BezTexteScope* aktiv = nullptr;
    return aktiv;
}

r700BezTexteScope::r700BezTexteScope()
{
    if (Aktiv())
        m_Innen = true;
    else
        Aktiv() = this;
}

r700BezTexteScope::~r700BezTexteScope()
{
    if (!m_Innen)
        Aktiv() = nullptr;
}

namespace
{

wxString UebersetzterFehler()
{
    // The message id made once: converting it from the narrow literal
    // costs more than the look-up itself.
    static const wxString id(wxTRANSLATE("Fehler"));
    return wxGetTranslation(id);
}

} // namespace

wxString r700BezTexteScope::FehlerText()
{
    return Text(Fehler, 0, 0, UebersetzterFehler);
}

const wxString* r700BezTexteScope::FehlerGehalten()
{
    // Asked for by every designation past its list: the scope keeps where
    // the text lies (the map's entries stay in place).
    r700BezTexteScope* scope = Aktiv();
    if (!scope)
        return nullptr;
    if (!scope->m_Fehler)
        scope->m_Fehler = Gehalten(Fehler, 0, 0, UebersetzterFehler);
    return scope->m_Fehler;
}
