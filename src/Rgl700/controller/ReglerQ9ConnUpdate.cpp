// The three entries of the connection check: quiet for paste and import,
// with report for the function-data dialog and the simulation start, and
// with a question before an element's dialog opens on a faulty program.
#include "Rgl700/controller/ConnUpdateSeam.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/functions/Funktionen.h"
#include "common/ZOTranslation.h"
#include "model/ZoConnEntry.h"

#include <utility>

namespace
{

r700ConnCheck& InstallierterCheck()
{
    static r700ConnCheck check;
    return check;
}

bool& Still()
{
    thread_local bool still = false;
    return still;
}

} // namespace

bool r700ConnCheckIstStill()
{
    return Still();
}

r700ConnCheck r700SetConnCheck(r700ConnCheck check)
{
    r700ConnCheck vorher = std::move(InstallierterCheck());
    InstallierterCheck() = std::move(check);
    return vorher;
}

ConnErgebnis r700ConnCheckOhnePruefung(ReglerQ9& regler, Zoco* element, wxString& report, int& ramA,
                                       int& ramB, bool)
{
    if (!element || wxDynamicCast(element, r700Funktion)) {
        ramA = 0;
        ramB = 0;
        if (r700Funktionen* funks = regler.GetFunktionen()) {
            // Shares that follow a derived count need it fresh.
            for (const d2aSmrtPtr<r700Funktion>& funk : funks->GetListe())
                funk->UpdateEinVarStates();
            funks->GetRam(ramA, ramB);
        }
    }
    report << ZOTr("Keine Verbindungsprüfung verfügbar.") << "\n";
    return {};
}

ConnErgebnis ReglerQ9::ConnUpdate(Zoco* element, wxString& report, int& ramA, int& ramB, bool deleteInvalid)
{
    const r700ConnCheck& check = InstallierterCheck();
    if (!check)
        return r700ConnCheckOhnePruefung(*this, element, report, ramA, ramB, deleteInvalid);
    return check(*this, element, report, ramA, ramB, deleteInvalid);
}

void ReglerQ9::ConnUpdateQuiet(bool deleteInvalid)
{
    wxString report;
    int ramA = 0;
    int ramB = 0;
    const bool vorher = std::exchange(Still(), true);
    ConnUpdate(nullptr, report, ramA, ramB, deleteInvalid);
    Still() = vorher;
}

ConnErgebnis ReglerQ9::ConnUpdateReport(wxString& report, int& ramA, int& ramB)
{
    ramA = 0;
    ramB = 0;
    return ConnUpdate(nullptr, report, ramA, ramB, false);
}

bool ReglerQ9::ConnUpdateConfirm(Zoco* element)
{
    wxString report;
    int ramA = 0;
    int ramB = 0;
    const ConnErgebnis ergebnis = ConnUpdate(element, report, ramA, ramB, false);
    return ZoConnGraph::ConfirmReport(report, ergebnis);
}
