// The point rows of the characteristic dialogs: one value row per point of
// an axis, filled from and read into the point array, shown up to the
// count in use.
#pragma once

#include "Rgl700/FunkKennlinie/KennlinieWertArray.h"
#include "Rgl700/values/DataWertProperty.h"

#include <array>
#include <cstddef>

template <size_t N> using r700PunktZeilen = std::array<WertProperty*, N>;

// Row i from point von + i.
template <size_t N>
void r700SchreibPunkte(const r700PunktZeilen<N>& zeilen, const r700KennlinieWertArray& werte, int32_t von = 0)
{
    for (size_t i = 0; i < N; ++i)
        zeilen[i]->SetWert(werte[von + int32_t(i)]);
}

// Point von + i from row i, clamped into the point's range; false at the
// first row that cannot be read.
template <size_t N>
bool r700LiesPunkte(const r700PunktZeilen<N>& zeilen, r700KennlinieWertArray& werte, int32_t von = 0)
{
    for (size_t i = 0; i < N; ++i) {
        Wert punkt = werte[von + int32_t(i)];
        if (!zeilen[i]->GetWert(punkt))
            return false;
        werte[von + int32_t(i)] = punkt.GetWert();
    }
    return true;
}

// Rows below anz shown, the others (with their children) hidden.
template <size_t N> void r700ZeigPunkte(const r700PunktZeilen<N>& zeilen, int32_t anz)
{
    for (size_t i = 0; i < N; ++i)
        zeilen[i]->Hide(int32_t(i) >= anz);
}

// The point a row shows; -1 for a row of no point.
template <size_t N> int32_t r700PunktVonZeile(const r700PunktZeilen<N>& zeilen, const wxPGProperty* row)
{
    for (size_t i = 0; i < N; ++i)
        if (zeilen[i] == row)
            return int32_t(i);
    return -1;
}
