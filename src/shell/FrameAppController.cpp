// The main window's commands on one controller as a whole (6000 to 6009):
// its device settings, the order of its blocks, devices and messages, its
// function overview and data logging, and the writing of its function data
// and documentation. Each change is one undoable command in the history of
// the controller's own drawing.
#include "shell/FrameApp.h"

#include "Rgl500/DataCanDatLog.h"
#include "Rgl500/DataCanDatLogDlg.h"
#include "Rgl500/DataFunkUeber.h"
#include "Rgl500/DataFunkUeberDlg.h"
#include "Rgl500/DataFunktion.h"
#include "Rgl500/DataFunktionen.h"
#include "Rgl500/DataGeraet/GeraetDlg.h"
#include "Rgl500/DataMeldungen.h"
#include "Rgl500/DialogErzeug.h"
#include "Rgl500/RGL500.h"
#include "Rgl700/RearrangeIosDlg.h"
#include "Rgl700/controller/DataGeraetDlg.h"
#include "Rgl700/controller/DialogErzeug.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/devices/DataVexaGeraetCmd.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/fixed/DataDatLogDlg.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/Funktionen.h"
#include "common/ZORearrangeList.h"
#include "common/ZOTranslation.h"
#include "model/ZoDocument.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <functional>

namespace
{

// A menu command reaches one of two switches, chosen by the run-time class of the active
// controller, and the switch calls the dialog or helper for its id. Reordering goes through one
// shared helper, which turns the rows of a dialog back into an order of the whole list. Editing a
// record goes through a template that is told which command to build. Both helpers look up the
// command processor before they show a dialog and submit one command after OK, so a cancelled
// dialog submits nothing.
constexpr int frameCtrlFunkUeberId = 10114;
constexpr int frameCtrlDatLogId = 10119;

// Null when the controller has no drawing or the drawing has no processor. Callers test this
// first, so nobody fills in a dialog whose result could not be submitted.
d2aCommandProcessor* FrameCtrlProcessor(Regler& regler)
{
    d2aDrawing* drawing = regler.GetDrawing();
    return drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
}

// Shows the rearrange dialog over the entries (their list indexes and
// texts) and submits the command made from the full order of the list.
bool FrameCtrlRearrange(wxWindow* parent, Regler& regler, const char* title, const char* heading,
                        const std::vector<int>& indexes, const wxArrayString& texts, int listSize,
                        const std::function<d2aCommand*(const std::vector<int>&)>& makeCommand)
{
    d2aCommandProcessor* processor = FrameCtrlProcessor(regler);
    if (!processor)
        return false;
    if (indexes.empty()) {
        // A list without entries is told, not shown empty or left unsaid.
        ZORearrangeTellEmpty(parent, ZOTr(title));
        return false;
    }
    // The dialog works on row numbers 0 to n-1, not on list indexes, because filtered lists have
    // gaps. Row k stands for indexes[k], and the mapping back is done after OK.
    std::vector<int32_t> rows(indexes.size());
    for (size_t k = 0; k < rows.size(); ++k)
        rows[k] = int32_t(k);
    ZORearrangeDlg dialog(parent, ZOTr(title), ZOTr(heading), rows, texts);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    std::vector<int> shownOrder;
    // A negative entry is the bitwise complement of its row, the way a rearrange list marks an
    // unchecked item: -1 is row 0 and -3 is row 2. Only the position matters here, so the mark is
    // undone and dropped.
    for (int32_t row : dialog.GetOrder())
        shownOrder.push_back(row < 0 ? int(~row) : int(row));
    // listSize has to count the entries left out of the dialog as well, since the command gets an
    // order for the whole list.
    return processor->Submit(makeCommand(FrameAppFullOrder(indexes, shownOrder, listSize)), true);
}

bool FrameCtrlRearrangeFunks(wxWindow* parent, ReglerQ9& regler)
{
    const r700Funktionen* funks = regler.GetFunktionen();
    if (!funks)
        return false;
    std::vector<int> indexes;
    wxArrayString texts;
    // Blocks that are null or whose type value is 0 are not offered. With type values 5, 0, 7 the
    // indexes become {0, 2}, so the second row of the dialog means list index 2, and the block at
    // index 1 keeps its slot.
    for (int i = 0; i < funks->GetAnz(); ++i)
        if (const r700Funktion* funk = funks->GetFunk(i); funk && funk->GetTyp().GetWert() != 0) {
            indexes.push_back(i);
            texts.Add(funk->GetBez());
        }
    return FrameCtrlRearrange(parent, regler, PTR_("Funktionen ordnen"), "Funktion", indexes, texts,
                              funks->GetAnz(), [&regler](const std::vector<int>& order) {
                                  // Capturing the controller by reference is enough, because the
                                  // function is called, if at all, before FrameCtrlRearrange
                                  // returns.
                                  return new d2aCommand_r700RearrangeFunks(&regler, order);
                              });
}

bool FrameCtrlRearrangeFunks(wxWindow* parent, RGL500& regler)
{
    const r500Funktionen& funks = regler.m_Funktionen;
    std::vector<int> indexes;
    wxArrayString texts;
    // The same filter as for the other controller class; the total passed on is still GetAnz(),
    // not the number of rows shown.
    for (int i = 0; i < funks.GetAnz(); ++i)
        if (const r500Funktion* funk = funks.GetFunk(i); funk && funk->GetTyp().GetWert() != 0) {
            indexes.push_back(i);
            texts.Add(funk->GetBez());
        }
    return FrameCtrlRearrange(parent, regler, PTR_("Funktionen ordnen"), "Funktion", indexes, texts,
                              funks.GetAnz(), [&regler](const std::vector<int>& order) {
                                  return new d2aCommand_r500RearrangeFunks(&regler, order);
                              });
}

// Every message block, by its designation.
bool FrameCtrlRearrangeMelds(wxWindow* parent, RGL500& regler)
{
    const r500Meldungen& melds = regler.m_Meldungen;
    std::vector<int> indexes;
    wxArrayString texts;
    for (int i = 0; i < melds.GetAnz(); ++i) {
        // Nothing is filtered here, so row and list index are equal and the order of the dialog is
        // already the full order.
        indexes.push_back(i);
        texts.Add(melds.GetMeld(i)->GetBez());
    }
    return FrameCtrlRearrange(parent, regler, PTR_("Meldungen ordnen"), PTR_("Meldung"), indexes, texts,
                              melds.GetAnz(), [&regler](const std::vector<int>& order) {
                                  return new d2aCommand_r500RearrangeMelds(&regler, order);
                              });
}

bool FrameCtrlRearrangeVexa(wxWindow* parent, ReglerQ9& regler)
{
    const r700VexaGeraete* devices = regler.GetVexaGeraete();
    if (!devices)
        return false;
    std::vector<int> indexes;
    wxArrayString texts;
    // The texts are asked of the list by index, and every device gets a row, so no slot is held
    // back from the reordering.
    for (int i = 0; i < devices->GetAnz(); ++i) {
        indexes.push_back(i);
        texts.Add(devices->GetBez(i));
    }
    return FrameCtrlRearrange(parent, regler, PTR_("VEXA-Geräte ordnen"), PTR_("VEXA-Gerät"), indexes, texts,
                              devices->GetAnz(), [&regler](const std::vector<int>& order) {
                                  return new d2aCommand_r700RearrangeVexaGeraete(&regler, order);
                              });
}

// A record of the older controller edited in its dialog: on OK a new record
// of the controller takes the dialog's rows, and the command holding the
// old and the new one is submitted.
template <class Command, class Record, class Dialog>
bool FrameCtrlEditRecord(Dialog& dialog, RGL500& regler, const Record& current)
{
    d2aCommandProcessor* processor = FrameCtrlProcessor(regler);
    if (!processor)
        return false;
    // The dialog starts from the current record, which is const here: the edit lands in a separate
    // record and reaches the controller only through the command.
    dialog.Set(current);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    Record neu(&regler);
    // When the dialog cannot deliver its rows, the edit ends here and no command enters the
    // history.
    if (!dialog.Get(neu))
        return false;
    return processor->Submit(new Command(current, neu), true);
}

bool FrameCtrlFunkUeber(wxWindow* parent, RGL500& regler)
{
    r500FunkUeberDlg dialog(parent, frameCtrlFunkUeberId, ZOTr("Funktionsübersicht"));
    dialog.SetSize(400, 300);
    // Only the command type is named; the record and dialog types are deduced from the arguments.
    return FrameCtrlEditRecord<d2aCommand_r500FunkUeber>(dialog, regler, regler.m_FunkUeber);
}

bool FrameCtrlCanDatLog(wxWindow* parent, RGL500& regler)
{
    r500CanDatLogDlg dialog(parent, frameCtrlDatLogId, ZOTr("CAN Datenlogging"));
    return FrameCtrlEditRecord<d2aCommand_r500CanDatLog>(dialog, regler, regler.m_CanDatLog);
}

// The name the generation dialogs propose: the document's file, or for a
// document never saved its name in the folder used last.
wxString FrameCtrlProposedName()
{
    d2aDocumentCommandProcessor* central = d2aDocviewProcessor();
    d2aDocument* document = central ? central->GetCurrentDocument() : nullptr;
    // The proposal follows the processor's current document, not the controller being written.
    // Without a processor or a document it is empty.
    if (!document)
        return wxString();
    // Before any file was opened or saved, the documents folder.
    const wxString& last = central->GetLastDirectory();
    return FrameAppProposedFileName(document->GetFilename(),
                                    last.empty() ? wxStandardPaths::Get().GetDocumentsDir() : last);
}

void FrameCtrlCurrentGeneration(wxWindow* parent, int id, ReglerQ9& regler)
{
    // Ids with no case here, such as ID_MELDUNGEN_ORDNEN and ID_FUNKTIONSUEBERSICHT, do nothing.
    // The helpers' bool results are dropped, so a cancelled dialog and an empty list end the
    // command alike.
    switch (id) {
    case ID_GERAETE_EINST:
        r700EditGeraet(parent, regler);
        break;
    case ID_FUNKTIONEN_ORDNEN:
        FrameCtrlRearrangeFunks(parent, regler);
        break;
    case ID_VEXA_ORDNEN:
        FrameCtrlRearrangeVexa(parent, regler);
        break;
    case ID_EINAUS_ORDNEN:
        r700EinAusOrdnen(parent, regler);
        break;
    case ID_DATENLOGGING:
        r700EditDatLog(regler, parent);
        break;
    case ID_EXPORT_FUNKTIONSDATEN:
        r700DialogErzeug::Erzeuge(parent, r700DialogErzeug::ModusFunktionsdaten, &regler,
                                  FrameCtrlProposedName());
        break;
    case ID_DOKUMENTATION:
        r700DialogErzeug::Erzeuge(parent, r700DialogErzeug::ModusDokumentation, &regler,
                                  FrameCtrlProposedName());
        break;
    default:
        break;
    }
}

void FrameCtrlOlderGeneration(wxWindow* parent, int id, RGL500& regler)
{
    // ID_VEXA_ORDNEN and ID_EINAUS_ORDNEN have no case for this class and fall to the default. The
    // reorder call picks its overload by the static type of regler.
    switch (id) {
    case ID_GERAETE_EINST:
        r500EditGeraet(parent, regler);
        break;
    case ID_FUNKTIONEN_ORDNEN:
        FrameCtrlRearrangeFunks(parent, regler);
        break;
    case ID_MELDUNGEN_ORDNEN:
        FrameCtrlRearrangeMelds(parent, regler);
        break;
    case ID_FUNKTIONSUEBERSICHT:
        FrameCtrlFunkUeber(parent, regler);
        break;
    case ID_DATENLOGGING:
        FrameCtrlCanDatLog(parent, regler);
        break;
    case ID_EXPORT_FUNKTIONSDATEN:
        DialogErzeug::Erzeuge(parent, DialogErzeug::ModusFunktionsdaten, &regler, FrameCtrlProposedName());
        break;
    case ID_DOKUMENTATION:
        DialogErzeug::Erzeuge(parent, DialogErzeug::ModusDokumentation, &regler, FrameCtrlProposedName());
        break;
    default:
        break;
    }
}

} // namespace

// In the result, order[slot] is the old index of the entry that moves to slot. Shown entries trade
// places only among the slots they held. With listSize 5, shownIndexes {0, 2, 4} and shownOrder
// {2, 0, 1}, slot 0 gets 4, slot 2 gets 0 and slot 4 gets 2, giving {4, 1, 0, 3, 2}. shownOrder
// must name each row once.
std::vector<int> FrameAppFullOrder(const std::vector<int>& shownIndexes, const std::vector<int>& shownOrder,
                                   int listSize)
{
    std::vector<int> order(size_t(std::max(listSize, 0)));
    // Starting from the identity is what keeps the entries not shown in their places.
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // Lists of different length cannot be matched up, so the answer is the unchanged order.
    if (shownOrder.size() != shownIndexes.size())
        return order;
    for (size_t k = 0; k < shownIndexes.size(); ++k) {
        const int slot = shownIndexes[k];
        const int from = shownOrder[k];
        // An index out of range gives an empty order instead of the identity, since earlier passes
        // may already have overwritten some slots.
        if (slot < 0 || size_t(slot) >= order.size() || from < 0 || size_t(from) >= shownIndexes.size())
            return {};
        order[size_t(slot)] = shownIndexes[size_t(from)];
    }
    return order;
}

// Only a document name without a folder is completed: "Plan.x" with last folder "/work" becomes
// "/work/Plan.x", while "/a/Plan.x" stays as it is. If both folders are empty, the bare name is
// returned.
wxString FrameAppProposedFileName(const wxFileName& documentFile, const wxString& lastDirectory)
{
    if (documentFile.GetPath().empty() && !lastDirectory.empty())
        return wxFileName(lastDirectory, documentFile.GetFullName()).GetFullPath();
    return documentFile.GetFullPath();
}

void FrameApp::OnControllerCommand(wxCommandEvent& event)
{
    Regler* regler = GetActiveRegler();
    if (!regler) {
        wxMessageBox("No active RGL set", "RGL", wxOK | wxICON_ERROR, this);
        return;
    }
    // The casts decide by the actual class of the controller; one that is neither of the two is
    // passed over without a message.
    if (auto* q9 = wxDynamicCast(regler, ReglerQ9))
        FrameCtrlCurrentGeneration(this, event.GetId(), *q9);
    else if (auto* older = wxDynamicCast(regler, RGL500))
        FrameCtrlOlderGeneration(this, event.GetId(), *older);
}
