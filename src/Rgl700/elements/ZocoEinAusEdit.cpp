// The edits of input, output and output-pair elements through their dialogs.
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoBefehl.h"
#include "Rgl700/elements/ZocoEdit.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/fixed/DataFixwertDlg.h"
#include "Rgl700/fixed/DataSystemwertDlg.h"
#include "Rgl700/io/DataAusgangDlg.h"
#include "Rgl700/io/DataEingangDlg.h"
#include "ZocoEintragT.h"

namespace
{

// The designation the element takes with number nr of the list.
template <class T> wxString EinAusBez(const std::vector<T>& liste, int nr)
{
    // The test for negative numbers has to precede the cast, because -1 would become a huge
    // size_t. A number outside the list gives an empty designation.
    return nr >= 0 && size_t(nr) < liste.size() ? liste[size_t(nr)].GetBez() : wxString();
}

// Serves both the single output and the output pair. They differ only in gruppe, 1 or 2, which is
// handed to the dialog when it is filled.
bool r700EditAusgang(ZocoEinAus& editCopy, int32_t gruppe)
{
    r700ZocoEditSchritte schritte;
    schritte.create = [gruppe](wxWindow* parent, Zoco& element) -> std::unique_ptr<r700DataDlg> {
        auto* regler = dynamic_cast<ReglerQ9*>(element.GetRegler());
        // Without a controller of this generation there are no records to show, so no dialog is
        // made.
        if (!regler)
            return nullptr;
        auto dlg = std::make_unique<r700AusgangDlg>(parent, *regler);
        dlg->Set(*regler, element.GetNum(), gruppe);
        return dlg;
    };
    // The command gets the complete new list of outputs, not just the one record, together with
    // the changed copy of the element.
    schritte.change = [](r700DataDlg& dlg, Zoco& element, Zoco& kopie, bool zuweisen) -> d2aCommand* {
        auto neu = std::make_unique<std::vector<r700Ausgang>>();
        auto schutz = std::make_unique<r700BlockierSchutz>();
        int nr = 0;
        static_cast<r700AusgangDlg&>(dlg).Get(*neu, *schutz, nr);
        // Without assignment the element keeps its number. Its designation is still read from the
        // new list, so a text changed in the dialog reaches the element either way.
        if (!zuweisen)
            nr = element.GetNum();
        kopie.SetNumBez(nr, EinAusBez(*neu, nr));
        // The release calls hand the list and the protection data to the command as raw pointers.
        // Until then the unique_ptrs free them if anything throws.
        return new d2aCommand_r700ZocoAusgang(static_cast<ZocoEinAus*>(&element),
                                              static_cast<ZocoEinAus*>(&kopie), neu.release(),
                                              schutz.release());
    };
    return r700EditZoco(editCopy, schritte);
}

} // namespace

bool r700ZocoListe<r700Eingang>::Bearbeite(Zoco& editCopy)
{
    r700ZocoEditSchritte schritte;
    schritte.create = [](wxWindow* parent, Zoco& element) -> std::unique_ptr<r700DataDlg> {
        auto* regler = dynamic_cast<ReglerQ9*>(element.GetRegler());
        if (!regler)
            return nullptr;
        auto dlg = std::make_unique<r700EingangDlg>(parent);
        dlg->Set(*regler, element.GetNum());
        return dlg;
    };
    schritte.change = [](r700DataDlg& dlg, Zoco& element, Zoco& kopie, bool zuweisen) -> d2aCommand* {
        auto& einDlg = static_cast<r700EingangDlg&>(dlg);
        // This has to run before the list is copied in the next step, or the copy would miss what
        // the dialog writes into the current entry.
        einDlg.GetEingang(einDlg.GetEingaenge()[size_t(einDlg.GetIndex())]);
        auto* neu = new std::vector<r700Eingang>(einDlg.GetEingaenge());
        // The dialog's index is at the same time the record number: index 3 binds the element to
        // input 3.
        const int nr = zuweisen ? einDlg.GetIndex() : element.GetNum();
        kopie.SetNumBez(nr, EinAusBez(*neu, nr));
        return new d2aCommand_r700ZocoEingang(static_cast<r700ZocoEingang*>(&element),
                                              static_cast<r700ZocoEingang*>(&kopie), neu);
    };
    return r700EditZoco(editCopy, schritte);
}

bool r700ZocoAusgang::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700EditAusgang(*this, 1);
}

bool r700ZocoAusPaar::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700EditAusgang(*this, 2);
}

bool r700ZocoListe<r700Fixwert>::Bearbeite(Zoco& editCopy)
{
    r700ZocoEditSchritte schritte;
    schritte.create = [](wxWindow* parent, Zoco& element) -> std::unique_ptr<r700DataDlg> {
        auto* regler = dynamic_cast<ReglerQ9*>(element.GetRegler());
        // Besides the controller, the list of fixed values must exist, as the dialog works on it.
        if (!regler || !regler->GetFixwerte())
            return nullptr;
        auto dlg = std::make_unique<r700FixwertDlg>(parent);
        // If the dialog can't be filled, null is returned and the unique_ptr destroys the window
        // already made.
        if (!dlg->SetFixwerte(regler, element.GetNum()))
            return nullptr;
        return dlg;
    };
    schritte.change = [](r700DataDlg& dlg, Zoco& element, Zoco& kopie, bool zuweisen) -> d2aCommand* {
        auto neu = std::make_unique<std::vector<r700Fixwert>>();
        int nr = 0;
        // A failed read yields no command, which r700EditZoco passes on as a failed write-back.
        // The local list is freed on return.
        if (!static_cast<r700FixwertDlg&>(dlg).GetFixwerte(*neu, nr))
            return nullptr;
        // As for the outputs, only the number is kept back; the edited list goes into the command
        // in both cases.
        if (!zuweisen)
            nr = element.GetNum();
        kopie.SetNumBez(nr, EinAusBez(*neu, nr));
        return new d2aCommand_r700ZocoFixwert(static_cast<r700ZocoFixwert*>(&element),
                                              static_cast<r700ZocoFixwert*>(&kopie), neu.release());
    };
    return r700EditZoco(editCopy, schritte);
}

bool r700ZocoSystemwert::DoStartEdit(std::uint16_t, std::uint16_t)
{
    r700ZocoEditSchritte schritte;
    schritte.create = [](wxWindow* parent, Zoco& element) -> std::unique_ptr<r700DataDlg> {
        auto* regler = dynamic_cast<ReglerQ9*>(element.GetRegler());
        if (!regler)
            return nullptr;
        auto dlg = std::make_unique<r700SystemwertDlg>(parent);
        // The dialog starts from the value of the original element, not from that of the edit
        // copy.
        dlg->SetSystemwert(regler, static_cast<r700ZocoSystemwert&>(element).GetSystemwert());
        return dlg;
    };
    // The dialog has no "OK, ohne Zuweisen": the selector is the element.
    schritte.change = [](r700DataDlg& dlg, Zoco& element, Zoco& kopie, bool) -> d2aCommand* {
        auto& neu = static_cast<r700ZocoSystemwert&>(kopie);
        // GetSystemwert gives a reference, so this assignment overwrites the value inside the edit
        // copy. The original stays as it is here.
        neu.GetSystemwert() = static_cast<r700SystemwertDlg&>(dlg).GetSystemwert();
        // The element's number is derived from the selected value's group, so it must be set after
        // the new value is stored.
        neu.SetNum(neu.GetSystemwert().GetGruppe());
        neu.SetModified();
        return new d2aCommand_r700ZocoSystemwert(static_cast<r700ZocoSystemwert*>(&element), &neu);
    };
    return r700EditZoco(*this, schritte);
}
