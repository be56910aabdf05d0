/*
 * Turns a tool's runtime class information into the text shown to the user, by looking the class
 * name up in a constant table and climbing to the base class when the table has no match. The
 * table holds untranslated English text, and translation happens at lookup, so the language active
 * at the time of the call decides the result. Nothing is cached and no state is kept between
 * calls.
 */
#include <derav2a/canvas/d2aToolNames.h>

#include <wx/crt.h>
#include <wx/object.h>
#include <wx/translation.h>

namespace
{

// Pairs a class name with its English display text. The text stays a plain literal because
// wxTRANSLATE merely marks it for the message catalog and leaves the translating to
// wxGetTranslation.
struct d2aToolNameRow {
    // Wide where wxChar is wide, to match what wxClassInfo::GetClassName returns. It must equal
    // the class name exactly, since wxStrcmp respects case.
    const wxChar* className;
    const char* name;
};

// The names of the tools' menu entries where they have one.
constexpr d2aToolNameRow d2aToolNameRows[] = {
    {wxT("d2aSelectTool"), wxTRANSLATE("Select Objects")},
    {wxT("d2aObjectEditTool"), wxTRANSLATE("Edit object")},
    {wxT("d2aRecursiveEditTool"), wxTRANSLATE("Edit")},
    {wxT("d2aMultiEditTool"), wxTRANSLATE("Edit Matrix")},
    {wxT("d2aPropertyTool"), wxTRANSLATE("Edit Properties")},
    {wxT("d2aSimpleEditPolygonTool"), wxTRANSLATE("Edit polygon")},
    {wxT("d2aMovePinTool"), wxTRANSLATE("Move Pin object")},
    {wxT("d2aDragTool"), wxTRANSLATE("Drag Objects")},
    {wxT("d2aDragMultiTool"), wxTRANSLATE("Drag Selected Objects")},
    {wxT("d2aDragOrgTool"), wxTRANSLATE("Drag Original Objects")},
    {wxT("d2aDragNewTool"), wxTRANSLATE("Place Objects")},
    {wxT("d2aDragMultiNewTool"), wxTRANSLATE("Place Objects")},
    {wxT("d2aCopyTool"), wxTRANSLATE("Copy Objects")},
    {wxT("d2aCopyMultiTool"), wxTRANSLATE("Copy Selected Objects")},
    {wxT("d2aDeleteTool"), wxTRANSLATE("Delete Objects")},
    {wxT("d2aRotateTool"), wxTRANSLATE("Rotate Objects")},
    {wxT("d2aDrawRectangleTool"), wxTRANSLATE("Draw Rectangle")},
    {wxT("d2aDrawCircleTool"), wxTRANSLATE("Draw Circle")},
    {wxT("d2aDrawEllipseTool"), wxTRANSLATE("Draw Ellipse")},
    {wxT("d2aDrawEllipticArcTool"), wxTRANSLATE("Draw Elliptic Arc")},
    {wxT("d2aDrawArcTool"), wxTRANSLATE("Draw Arc")},
    {wxT("d2aDrawLineTool"), wxTRANSLATE("Draw line with ends")},
    {wxT("d2aDrawPolygonLTool"), wxTRANSLATE("Draw polygon")},
    {wxT("d2aDrawPolylineLTool"), wxTRANSLATE("Draw polyline")},
    {wxT("d2aDrawVPathTool"), wxTRANSLATE("Draw vector path")},
    {wxT("d2aDrawWirePolylineLTool"), wxTRANSLATE("Wire Tool")},
    {wxT("d2aDrawTextTool"), wxTRANSLATE("Insert Text")},
    {wxT("d2aImageTool"), wxTRANSLATE("Insert Image")},
    {wxT("d2aZoomTool"), wxTRANSLATE("Zoom in and out")},
    {wxT("d2aMeasureTool"), wxTRANSLATE("Measure")},
    {wxT("d2aLinkTool"), wxTRANSLATE("Follow Link")},
    {wxT("d2aFollowLinkDocDrawCam"), wxTRANSLATE("Follow Link")},
    {wxT("d2aMasterDrawBase"), wxTRANSLATE("Edit Mode")},
    {wxT("d2aSubDrawMasterTool"), wxTRANSLATE("Edit Mode")},
    {wxT("d2aMasterDrawSelectFirst"), wxTRANSLATE("Edit Mode select first")},
    {wxT("d2aMasterDrawZoomFirst"), wxTRANSLATE("Edit Mode zoom first")},
    {wxT("d2aMasterTagGroups"), wxTRANSLATE("Edit Mode Tag Groups")},
    {wxT("d2aMasterTagGroups3"), wxTRANSLATE("Edit Mode Tag Groups")},
    {wxT("d2aMasterSingleClick"), wxTRANSLATE("Single click Edit Mode")},
};

} // namespace

wxString d2aToolNameOf(const wxClassInfo* tool)
{
    // The whole table is searched for one class before the next base is tried, so the nearest
    // class with a row wins whatever the order of the rows. A class derived from d2aZoomTool
    // without its own row misses on the first turn and gives "Zoom in and out" on the second.
    // Second base classes are not followed.
    for (const wxClassInfo* info = tool; info; info = info->GetBaseClass1())
        for (const d2aToolNameRow& row : d2aToolNameRows)
            if (wxStrcmp(row.className, info->GetClassName()) == 0)
                return wxGetTranslation(row.name);
    // Reached for a null argument, where the loop never starts, and for a chain of bases that ends
    // without a match.
    return wxString();
}
