// Saving what the active view shows as an image: the program's image writer,
// the export with its two dialogs, and the file selector that expands the
// default folder.
#pragma once

#include <derav2a/canextobj/d2aCanvasDocumentIOHandlerImageOut.h>

#include <wx/string.h>

class d2aCanvasObject;
class d2aDocument;
class d2aDrawingPart;

// The program's image writer: no border (as a percentage), the y axis
// upward, the size asked in the program's size dialog.
class ZOCanvasDocumentIOHandlerImageOut : public d2aCanvasDocumentIOHandlerImageOut
{
    wxDECLARE_DYNAMIC_CLASS(ZOCanvasDocumentIOHandlerImageOut);

public:
    explicit ZOCanvasDocumentIOHandlerImageOut(int imageType = wxBITMAP_TYPE_ANY);

    // The size dialog titled so, preset with the area's width and height
    // (1000 for either when it is 0); on OK its size becomes the image's.
    // False when cancelled.
    bool AskImageSize(const wxString& title);

    // Writes the image, then forgets the shown object and the area: a
    // template keeps its writer for the whole run, and the next export may
    // be of another document while this one is closed. The image size
    // stays for the next export.
    bool Save(std::ostream& stream, d2aObject* document) override;
};

// The image format for a file name's extension: "bmp" BMP, "gif" GIF, "jpg"
// JPEG in any letter case, anything else PNG ("jpeg" too).
int ZoImageTypeForPath(const wxString& path);

// The export of the visible area of the active drawing part: size dialog,
// file dialog, then the file. True when it was written.
bool ZoImageExport(d2aDocument* document, d2aCanvasObject* showObject);
// Its writing half: the document rendered by the writer into the file at
// path, replaced whole or not at all. Failures are reported to the error
// reporter.
bool ZoImageExportToFile(d2aDocument* document, ZOCanvasDocumentIOHandlerImageOut& writer,
                         const wxString& path);

// The GUI library's file selector over the nearest dialog or frame of the
// focused window, with the default folder's references expanded. Empty
// when cancelled or when that folder cannot be expanded (reported); with
// filterIndex, the filter chosen goes there.
wxString ZoFileSelector(const wxString& message, const wxString& defaultPath, const wxString& defaultFile,
                        const wxString& defaultExtension, const wxString& wildcard, int flags, int x = -1,
                        int y = -1, int* filterIndex = nullptr);
