// The channel dialogs whose channels stand in one vector (entry 0 the
// unused channel): SX-Bus, KNX, M-Bus and Modbus inputs and outputs.
#pragma once

#include "Rgl700/bus/DataBusDlg.h"

#include <vector>

// Dialog D, a Basis of its bus, shows the channels K of D::Kanaele(): their
// count, the channel and its name by number, the channel shown, and that a
// channel with a signal kind is in use (outputs and the KNX inputs count
// their own way).
template <class Basis, class D, class K> class r700BusKanalDlgT : public Basis
{
protected:
    using Basis::Basis;

    int GetAnz() const override { return int(Liste().size()) - 1; }
    bool IsBenutzt(int nr, bool) const override { return !Liste()[size_t(nr)].IsUnbenutzt(); }
    r700NWEinAus& GetKanal(int nr) override { return Gezeigt(nr); }
    wxString GetKanalName(int nr) const override { return Liste()[size_t(nr)].GetName(); }

    K& Gezeigt(int nr) { return Liste()[size_t(nr)]; }
    K& Gezeigt() { return Gezeigt(this->m_Index); }

private:
    std::vector<K>& Liste() { return static_cast<D&>(*this).Kanaele(); }
    const std::vector<K>& Liste() const { return const_cast<r700BusKanalDlgT&>(*this).Liste(); }
};
