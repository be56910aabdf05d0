// The dialog of a block F whose parameter page is a table of N numbered
// rows (categories included): built from a fresh block, filled from the
// block and written back in the frame's order, each row bound to the
// block's value it shows. A dialog derives from it, appends its table's
// rows through BaueSeiten and adds its own row states and checks.
#pragma once

#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <cstdint>

template <class F, int N> class r700DlgFunkTabelle : public r700DlgFunkGlieder<F>
{
public:
    static constexpr int AnzZeilen = N;

    using r700DlgFunkGlieder<F>::r700DlgFunkGlieder;

    // Row n of the table; none for another number or a row of another kind.
    wxPGProperty* GetZeile(int n) const { return m_Nr.Zeile(n); }
    WertProperty* GetWertZeile(int n) const { return m_Nr.WertZeile(n); }
    WertEnumProperty* GetEnumZeile(int n) const { return m_Nr.EnumZeile(n); }

protected:
    using r700DlgFunkGlieder<F>::Block;
    using r700DlgFunkGlieder<F>::m_Zeilen;

    // A row's access to the value or choice the block's member get returns.
    template <auto get> static decltype(auto) Glied(r700Funktion& funk) { return (Block(funk).*get)(); }
    // A row's access to the own value of the block's input index.
    static r700FunkZeilen::WertZugriff EigenerWert(int32_t index)
    {
        return [index](r700Funktion& funk) -> Wert& { return Block(funk).GetEingang(index).GetWert(); };
    }

    // The three pages: the input groups of a fresh block, the rows tabelle
    // appends to the parameter page (after a category row with an empty
    // label unless leereKategorie is false), the output groups.
    template <class Tabelle> void BaueSeiten(Tabelle&& tabelle, bool leereKategorie = true)
    {
        const typename r700DlgFunkGlieder<F>::Vorlage vorlage = this->NeueEinVarGruppen();
        r700ZeilenBau bau(*this, m_Zeilen, m_Nr, leereKategorie);
        tabelle(bau);
        bau.Ende();
        this->NeueAusVarGruppen(vorlage);
    }

    r700ZeilenNr m_Nr{N};
};
