/*
 * Runs the editor's commands against the central command processor, which each Do gets from the
 * command itself through CentralOf. The layout switches look up the matching writers among the
 * processor's document templates at every run and set or exchange one flag in them. The image and
 * SVG commands take the current canvas view, expand the file name and write what the view holds,
 * answering false when a step fails. The dialog command only forwards to the processor, and the
 * module puts the framework's modules ahead of the editor in the start order.
 */
#include <derav2a/editor/d2aEditorCommands.h>

#include <derav2a/artbase/d2aArtBaseModule.h>
#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aFont.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>
#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/image.h>
#include <wx/intl.h>

// Creation through the class info uses the default constructor, so a layout switch made that way
// carries the value true.
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_GdsIoSaveFromView, d2aObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_GdsIoSaveTextAsPolygon, d2aObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_KeyIoSaveFromView, d2aObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_KeyIoSaveTextAsPolygon, d2aObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_ViewAsImage, d2aObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_ViewAsSvg, d2aObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_ShowDlg, d2aObject);
// wxWidgets finds modules through their class info and creates them itself, so nothing has to name
// this class for it to run.
wxIMPLEMENT_DYNAMIC_CLASS(d2aEditorModule, wxModule);

// Called from the constructor of d2aViewFileCommand, so a command without a file never comes into
// being.
void d2aRequireFileArgument(bool given)
{
    if (!given)
        throw d2aCommandException(_("file argument must be set"));
}

namespace
{

// Null is still returned after the assert. The view and dialog commands then answer false, while a
// layout switch finds no writers and answers true.
d2aCentralCanvasCommandProcessor* CentralOf(const d2aCommand& command)
{
    auto* central = wxDynamicCast(command.GetCommandProcessor(), d2aCentralCanvasCommandProcessor);
    wxASSERT_MSG(central, "wxStaticCast() used incorrectly");
    return central;
}

} // namespace

// ----------------------------------------------------- layout switches

std::vector<d2aLayoutWriterSwitches*>
d2aLayoutWriterSwitches::Writers(const d2aDocumentCommandProcessor* processor, const wxString& description)
{
    std::vector<d2aLayoutWriterSwitches*> writers;
    if (!processor)
        return writers;
    // Hidden templates are left out, and so are handlers that do not also derive from
    // d2aLayoutWriterSwitches. The order of the list matters, because the exchange in Do matches
    // old values to writers by position.
    for (const d2aSmrtPtr<d2aDocumentTemplate>& docTemplate : processor->GetDocumentTemplates())
        if (docTemplate && docTemplate->GetFlags().GetFlag(d2aTemplateFlag::visible) &&
            docTemplate->GetDescription() == description)
            if (auto* writer = dynamic_cast<d2aLayoutWriterSwitches*>(docTemplate->GetDocumentIOHandlerOut()))
                writers.push_back(writer);
    return writers;
}

d2aCommand_LayoutSwitch::d2aCommand_LayoutSwitch(const d2aCommandId& id, const wxString& format, bool applies,
                                                 bool textAsPolygon, bool exchange, bool value)
    : d2aCommand(false, id, NoCommandTypeId), m_format(format), m_applies(applies),
      m_textAsPolygon(textAsPolygon), m_exchange(exchange), m_value(value)
{
}

bool d2aCommand_LayoutSwitch::Do()
{
    d2aCentralCanvasCommandProcessor* central = CentralOf(*this);
    if (!m_applies)
        return true;
    const std::vector<d2aLayoutWriterSwitches*> writers = d2aLayoutWriterSwitches::Writers(central, m_format);
    if (!m_exchange) {
        for (d2aLayoutWriterSwitches* writer : writers)
            (m_textAsPolygon ? writer->m_textAsPolygon : writer->m_saveFromView) = m_value;
        return true;
    }
    // Each writer takes the value the last run took from it, the first
    // run's value for all.
    std::vector<bool> taken;
    // With writers at false and true and m_value true, the first run sets both to true and keeps
    // {false, true}. Undo runs the same loop, which restores false and true and keeps {true, true}
    // for the next run. A writer beyond the kept values gets m_value.
    for (std::size_t i = 0; i < writers.size(); ++i) {
        bool& flag = m_textAsPolygon ? writers[i]->m_textAsPolygon : writers[i]->m_saveFromView;
        taken.push_back(flag);
        flag = i < m_previous.size() ? m_previous[i] : m_value;
    }
    m_previous = std::move(taken);
    return true;
}

// -------------------------------------------------------- view as image

bool d2aCommand_ViewAsImage::Do()
{
    d2aCentralCanvasCommandProcessor* central = CentralOf(*this);
    d2aCanvasView* view = central && central->GetCanvasDocument() ? central->GetCanvasView() : nullptr;
    d2aDrawingPart* part = view ? view->GetDrawingPart() : nullptr;
    if (!part || !part->GetDrawer2D())
        return false;
    const wxString expanded =
        d2aExpandEditorFile(m_args.file.GetFullPath(), wxTRANSLATE("Filename %s not in %s"));
    if (expanded.empty())
        return false;
    // Written whole or not at all: a failed write leaves the old file.
    const wxImage image = part->GetDrawer2D()->GetBuffer().ConvertToImage();
    d2aAtomicFile file(expanded);
    // Commit stands last, so it is reached only after the whole image went into the stream.
    if (!image.IsOk() || !file.IsOk() || !image.SaveFile(file.Stream(), m_args.type) || !file.Commit()) {
        // The file's own failure names the file and the system's reason.
        TheGeneralGlobal->ReportError(
            d2aError_SaveFile,
            !file.GetError().empty()
                ? file.GetError()
                : wxString::Format(_("Sorry, could not save document to file %s"), m_args.file.GetFullPath()));
        return false;
    }
    return true;
}

// ---------------------------------------------------------- view as SVG

bool d2aCommand_ViewAsSvg::Do()
{
    d2aCentralCanvasCommandProcessor* central = CentralOf(*this);
    d2aCanvasDocument* document = central ? central->GetCanvasDocument() : nullptr;
    d2aCanvasView* view = document ? central->GetCanvasView() : nullptr;
    if (!view || !view->GetDrawingPart())
        return false;
    const wxString expanded =
        d2aExpandEditorFile(m_args.file.GetFullPath(), wxTRANSLATE("Filename %s not in %s"));
    if (expanded.empty())
        return false;
    return document->WriteSVG(view, expanded, view->GetDrawingPart()->GetShowObject(), 10, 10, "cm");
}

// ----------------------------------------------------------- show dialog

d2aCommand_ShowDlg::d2aCommand_ShowDlg() : d2aCommand_ShowDlg(d2aCommandId_ShowDlgStyle, false, true) {}

// Only the address of the id is kept, and clones share it, so the id must outlive the command, as
// the namespace-scope constants do. A temporary must not be passed.
d2aCommand_ShowDlg::d2aCommand_ShowDlg(const d2aCommandId& dialog, bool first, bool second)
    : d2aCommand(false, d2aCommandId_ShowDlg, NoCommandTypeId), m_dialog(&dialog), m_first(first),
      m_second(second)
{
}

d2aObject* d2aCommand_ShowDlg::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_ShowDlg(*m_dialog, m_first, m_second);
}

bool d2aCommand_ShowDlg::Do()
{
    d2aCentralCanvasCommandProcessor* central = CentralOf(*this);
    return central && central->ShowDlg(*m_dialog, m_first, m_second);
}

// ---------------------------------------------------------------- module

d2aEditorModule::d2aEditorModule()
{
    // wxWidgets initialises the modules named here before this one and shuts them down after it.
    AddDependency(wxCLASSINFO(d2aFreetypeModule));
    AddDependency(wxCLASSINFO(d2aDocviewModule));
    AddDependency(wxCLASSINFO(d2aArtBaseModule));
    AddDependency(wxCLASSINFO(d2aCanvasModule));
}
