// The documentation of r700NWBus's channels; a bus's source includes this.
#pragma once

#include "Rgl700/bus/NWBus.h"
#include "codec/DokuTextFile.h"

#include <wx/intl.h>

template <class B, class E, class A>
void r700NWBus<B, E, A>::ZuTextKanaele(DokuTextFile& doku, bool nurBenutzte) const
{
    doku.AddHeading(0, wxString(_("Eingangsvariable")).Upper(), true);
    for (size_t nr = 1; nr < m_Eingaenge.size(); ++nr)
        m_Eingaenge[nr].ZuText(doku, nurBenutzte);
    doku.AddHeading(0, wxString(_("Ausgangsvariable")).Upper(), true);
    for (size_t nr = 1; nr < m_Ausgaenge.size(); ++nr) {
        // The copy keeps the project unchanged.
        A kopie(m_Ausgaenge[nr]);
        kopie.m_EinVar.SetLabel(wxString::Format("%s %d", _("Ausgang"), int(nr)));
        kopie.ZuText(doku, nurBenutzte);
    }
}
