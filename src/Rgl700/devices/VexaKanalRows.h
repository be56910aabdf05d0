// What the row groups of a device's inputs and outputs in the device dialog
// do alike: binding to a channel of the working device and giving its rows
// back, the order of the two scaling points and the group's title.
#pragma once

#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataWertProperty.h"

#include <wx/debug.h>
#include <wx/propgrid/propgrid.h>

#include <initializer_list>
#include <vector>

namespace r700VexaKanalRows
{

// Entry idx of the device's channels when it is the group's (number nr is
// idx + 1); none otherwise, an internal error reported as pruefung.
template <class K> K* Kanal(std::vector<K>& kanaele, size_t idx, int nr, const char* pruefung)
{
    if (!(idx < kanaele.size() && int(idx) == nr - 1)) {
        wxFAIL_MSG(pruefung);
        return nullptr;
    }
    return &kanaele[idx];
}

// Reads the rows into the bound channel (lesen), which entry idx then
// takes over.
template <class K, class Lesen>
bool Zurueck(std::vector<K>& kanaele, size_t idx, int nr, const char* pruefung, K* gebunden, const char* name,
             Lesen lesen)
{
    if (!Kanal(kanaele, idx, nr, pruefung))
        return false;
    wxCHECK_MSG(gebunden, false, name);
    const bool ok = lesen(*gebunden);
    if (gebunden != &kanaele[idx])
        kanaele[idx].Assign(*gebunden);
    return ok;
}

// Rows are filled only once they are in a grid.
inline bool Angehaengt(bool appended)
{
    if (!appended)
        wxFAIL_COND_MSG("m_WTyp", "PropGroup must be appended to PropertyGrid first");
    return appended;
}

// Input value 1 stays below input value 2: after an edit of one of their
// rows (the first when ersterWert) the row not edited moves. w1 and w2
// take the rows' values.
inline void HalteReihenfolge(WertProperty& row1, WertProperty& row2, Wert& w1, Wert& w2, bool ersterWert)
{
    if (!row1.GetWert(w1) || !row2.GetWert(w2) || w1.GetWert() < w2.GetWert())
        return;
    if (ersterWert) {
        w2 = w1.GetWert() + 1;
        row2.SetWert(w2);
    } else {
        w1 = w2.GetWert() - 1;
        row1.SetWert(w1);
    }
}

// Whether row is one of the group's: a designation row or one of rows.
inline bool IstEigene(const wxPGProperty* row, const r700BezPropGroup& bez,
                      std::initializer_list<const wxPGProperty*> rows)
{
    if (!row)
        return false;
    if (bez.HasProperty(row))
        return true;
    for (const wxPGProperty* eigene : rows)
        if (row == eigene)
            return true;
    return false;
}

// "Eingang 3", and while a type is chosen " - " and the designation.
inline void SetzeTitel(wxPropertyCategory& head, wxString titel, const WertEnumProperty& typ,
                       const r700BezPropGroup& bez)
{
    if (typ.GetSelection() > 0)
        titel += " - " + bez.GetBezText();
    head.SetLabel(titel);
}

} // namespace r700VexaKanalRows
