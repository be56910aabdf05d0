#include "shell/ZoImageExport.h"
#include "shell/FrameAppServices.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aPathList.h>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <sstream>

wxIMPLEMENT_DYNAMIC_CLASS(ZOCanvasDocumentIOHandlerImageOut, d2aCanvasDocumentIOHandlerImageOut);

namespace
{

constexpr double imageExportDefaultExtent = 1000;

wxWindow* ImageExportDialogParent()
{
    if (wxWindow* focus = wxWindow::FindFocus())
        if (wxWindow* top = wxGetTopLevelParent(focus))
            return top;
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

} // namespace

ZOCanvasDocumentIOHandlerImageOut::ZOCanvasDocumentIOHandlerImageOut(int imageType)
    : d2aCanvasDocumentIOHandlerImageOut(imageType)
{
    SetBorder(0, true);
    SetYaxis(true);
    SetAskedSize(1024);
}

bool ZOCanvasDocumentIOHandlerImageOut::AskImageSize(const wxString& title)
{
    const auto& ask = ZoFrameAppServices().askImageSize;
    if (!ask)
        return false;
    const d2aBoundingBox& area = GetArea();
    double width = area.GetValid() ? area.GetWidth() : 0;
    double height = area.GetValid() ? area.GetHeight() : 0;
    if (width == 0)
        width = imageExportDefaultExtent;
    if (height == 0)
        height = imageExportDefaultExtent;
    int imageWidth = 0, imageHeight = 0;
    if (!ask(title, width, height, imageWidth, imageHeight))
        return false;
    SetMaxSize(imageWidth, imageHeight);
    return true;
}

bool ZOCanvasDocumentIOHandlerImageOut::Save(std::ostream& stream, d2aObject* document)
{
    // Asked once: a later export through the same writer has that size.
    if ((!GetMaxWidth() || !GetMaxHeight()) && GetImageWidth() && GetImageHeight())
        SetMaxSize(GetImageWidth(), GetImageHeight());
    bool saved = false;
    {
        // Drawing and encoding a large view takes a while.
        wxBusyCursor busy;
        saved = d2aCanvasDocumentIOHandlerImageOut::Save(stream, document);
    }
    SetShowObject(nullptr);
    SetArea(d2aBoundingBox());
    return saved;
}

int ZoImageTypeForPath(const wxString& path)
{
    // "bmp" and "gif" as written; "jpg" in any letter case, as the file
    // dialog's filter offers both; everything else gets PNG data.
    const wxString extension = wxFileName(path).GetExt();
    if (extension == "bmp")
        return wxBITMAP_TYPE_BMP;
    if (extension == "gif")
        return wxBITMAP_TYPE_GIF;
    if (extension.Lower() == "jpg")
        return wxBITMAP_TYPE_JPEG;
    return wxBITMAP_TYPE_PNG;
}

bool ZoImageExport(d2aDocument* document, d2aCanvasObject* showObject)
{
    ZOCanvasDocumentIOHandlerImageOut writer;
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    d2aDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!document || !drawer)
        return false;
    writer.SetYaxis(drawer->GetYaxis());
    writer.SetArea(drawer->GetVisibleBbox());
    writer.SetShowObject(showObject);

    const wxString title = _("Bildschirmausschnitt exportieren");
    if (!writer.AskImageSize(title))
        return false;
    const wxString file = _("Datei");
    // No blank before a pattern: the file dialog would take it as part of
    // the names to show, and list no file at all.
    const wxString wildcard =
        wxString::Format("JPEG %s (*.jpg)|*.jpg;*.JPG|PNG %s (*.png)|*.png", file, file);
    const wxString name = document->GetFilename().GetName() + ".png";
    // Beside the project, and in the documents folder while it has none;
    // never the program's working folder.
    wxString folder = document->GetFilename().IsAbsolute() ? document->GetFilename().GetPath() : wxString();
    // The selector expands "$", "%" and "@" in the folder it is given.
    if (folder.empty() || !wxDirExists(folder) || folder.find_first_of("$%@") != wxString::npos)
        folder = wxStandardPaths::Get().GetDocumentsDir();
    const wxString path =
        ZoFileSelector(title, folder, name, "*.png", wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (path.empty())
        return false;
    // The chosen path is used as it stands: a name holding "$" or "%" is
    // no reference to a variable.
    return ZoImageExportToFile(document, writer, path);
}

bool ZoImageExportToFile(d2aDocument* document, ZOCanvasDocumentIOHandlerImageOut& writer,
                         const wxString& path)
{
    writer.SetImageType(ZoImageTypeForPath(path));
    const wxString failed = wxString::Format(_("Die Datei %s konnte nicht gespeichert werden."), path);
    std::ostringstream image;
    document->SaveToStream(image, &writer);
    const std::string bytes = image.str();
    if (!image || bytes.empty()) {
        TheGeneralGlobal->ReportError(d2aError_SaveFile, failed);
        return false;
    }
    wxString why;
    if (!d2aAtomicFile::WriteFile(path, bytes.data(), bytes.size(), d2aAtomicFile::DefaultMode, &why)) {
        TheGeneralGlobal->ReportError(d2aError_FileCouldNotOpen, why);
        return false;
    }
    return true;
}

wxString ZoFileSelector(const wxString& message, const wxString& defaultPath, const wxString& defaultFile,
                        const wxString& defaultExtension, const wxString& wildcard, int flags, int, int,
                        int* filterIndex)
{
    wxString expanded = defaultPath;
    d2aPathList paths;
    if (!defaultPath.empty() && !paths.ExpandPath(expanded)) {
        TheGeneralGlobal->ReportError(d2aError_CouldNotEvaluatePath,
                                      wxString::Format(_("Could not expand %s"), defaultPath));
        return wxString();
    }
    // As the toolkit's file selector does, and the filter chosen besides:
    // the one whose patterns hold the default extension is preset.
    d2aFileChoice choice;
    choice.parent = ImageExportDialogParent();
    choice.title = message;
    choice.folder = expanded;
    choice.name = defaultFile;
    choice.wildcard = wildcard.empty() && !defaultExtension.empty() ? "*." + defaultExtension : wildcard;
    if (!defaultExtension.empty() && wildcard.find('|') != wxString::npos) {
        wxArrayString descriptions, filters;
        const int count = wxParseCommonDialogsFilter(wildcard, descriptions, filters);
        for (int n = 0; n < count; ++n)
            if (filters[size_t(n)].Contains(defaultExtension)) {
                choice.filter = n;
                break;
            }
    }
    const wxString path = (flags & wxFD_SAVE) ? d2aChooseFileToSave(choice) : d2aChooseFileToOpen(choice);
    if (filterIndex)
        *filterIndex = choice.filter;
    return path;
}
