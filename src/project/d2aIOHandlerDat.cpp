/*
 * Recognises a DAT file by the mark at its start and prepares a canvas document when one is
 * loaded. CanLoad checks the document's class and the mark, then rewinds; Load sets the curve
 * tolerances, reads a layer file lying beside the document and sets the drawing's root links.
 */
#include "project/d2aIOHandlerDat.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <wx/filename.h>

#include <cstring>

wxIMPLEMENT_DYNAMIC_CLASS(d2aIOHandlerDatIn, d2aIOHandlerStrIn);
wxIMPLEMENT_DYNAMIC_CLASS(d2aIOHandlerDatOut, d2aIOHandlerStrOut);

namespace
{

constexpr char datFileMark[] = "# DAT file";
// The array's size counts the closing zero byte, which no file holds: 11 - 1 = 10 characters to
// compare.
constexpr std::size_t datFileMarkLength = sizeof datFileMark - 1;

// The curve tolerances of the habitat in the document's units.
void DatFileTolerances(const d2aCanvasDocument& document)
{
    d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    const double scale = document.GetUnitsScale();
    // A scale of zero would divide by zero, so the tolerances then stay as they are. A tolerance
    // of 0.5 at scale 10 becomes 0.05.
    if (habitat && scale != 0)
        d2aHabitat::SetCurveAberrations(habitat->GetConversionAberration().GetValue() / scale,
                                        habitat->GetArcConversionAberration().GetValue() / scale);
}

} // namespace

d2aIOHandlerDatIn::d2aIOHandlerDatIn() : d2aIOHandlerStrIn(wxConvUTF8)
{
    m_documentClass = wxCLASSINFO(d2aCanvasDocument);
}

bool d2aIOHandlerDatIn::CanLoad(std::istream& stream, d2aObject* document, const wxClassInfo* documentClass)
{
    // A null document or class is not checked; one that is given must be a d2aCanvasDocument or
    // derive from it.
    if (document && !wxDynamicCast(document, d2aCanvasDocument))
        return false;
    if (documentClass && documentClass != m_documentClass && !documentClass->IsKindOf(m_documentClass))
        return false;
    SetStream(&stream);
    SeekI(0);
    InitializeLoad();
    char head[datFileMarkLength] = {};
    // A stream shorter than the mark fails on the count, before any bytes are compared.
    const bool marked = Read(head, datFileMarkLength) == datFileMarkLength &&
                        std::memcmp(head, datFileMark, datFileMarkLength) == 0;
    SeekI(0);
    return marked;
}

bool d2aIOHandlerDatIn::Load(std::istream& stream, d2aObject* object)
{
    auto* document = wxDynamicCast(object, d2aCanvasDocument);
    wxASSERT_MSG(document, "wxStaticCast() used incorrectly");
    // The assertion above may be compiled out or merely logged, so a null or foreign object still
    // has to be turned away here.
    if (!document)
        return false;
    SetStream(&stream);
    InitializeLoad();
    DatFileTolerances(*document);
    const wxFileName file = document->GetFilename();
    // For "/a/plan.dat" this gives "/a/plan.cvg".
    const wxString layers = file.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR) + file.GetName() + ".cvg";
    // A layer file that cannot be read is reported and leaves the layers.
    if (!file.GetName().empty() && wxFileExists(layers))
        document->LoadLayers(layers);
    if (d2aDrawing* drawing = document->GetDrawing()) {
        d2aWalker_SetCheck uncheck(false);
        uncheck.Start(drawing);
        drawing->SetRootRecursive();
    }
    ResetLoad();
    return true;
}
