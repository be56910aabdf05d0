// The edits of the KNX channel elements through their dialogs.
#include "Rgl700/bus/DataKNXDlg.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/elements/ZocoBefehl.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEdit.h"

namespace
{

// The dialog D of a KNX element E; only a controller with a KNX bus opens
// one.
template <class D, class E> bool r700EditKnx(E& editCopy)
{
    r700ZocoEditSchritte schritte;
    schritte.create = [](wxWindow* parent, Zoco& element) -> std::unique_ptr<r700DataDlg> {
        auto* regler = dynamic_cast<ReglerQ9*>(element.GetRegler());
        if (!regler || !regler->GetKnx())
            return nullptr;
        auto dlg = std::make_unique<D>(parent);
        dlg->SetKnx(regler, element.GetNum());
        return dlg;
    };
    schritte.change = [](r700DataDlg& dlg, Zoco& element, Zoco& kopie, bool zuweisen) -> d2aCommand* {
        auto neu = std::make_unique<r700KnxBus>(nullptr);
        int nr = 0;
        if (!static_cast<D&>(dlg).GetKnx(*neu, nr))
            return nullptr;
        if (!zuweisen)
            nr = element.GetNum();
        static_cast<E&>(kopie).SetBusKanal(*neu, nr);
        return new d2aCommand_r700ZocoKNX(static_cast<E*>(&element), static_cast<E*>(&kopie), neu.release());
    };
    return r700EditZoco(editCopy, schritte);
}

} // namespace

bool r700ZocoKnxEingang::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700EditKnx<r700KnxEinDlg>(*this);
}

bool r700ZocoKnxAusgang::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700EditKnx<r700KnxAusDlg>(*this);
}
