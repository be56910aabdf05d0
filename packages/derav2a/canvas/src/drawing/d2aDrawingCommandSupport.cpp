/*
 * Disables menu entries that need a drawing, asks the user for a file name, and swaps the cursor
 * of the active drawing part. For the first job a list of id accessors is turned, on the first
 * query, into a bit table that later update events read without calling the accessors again. The
 * file and cursor helpers both start from the part that d2aCanvasGlobals reports as active, and
 * both cope with there being none: the file dialog then gets no parent window, while the cursor
 * change is refused. Apart from the bit table, nothing is kept here between calls.
 */
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawingCommandSupport.h>
#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aPathList.h>

#include <wx/filedlg.h>
#include <wx/intl.h>

#include <algorithm>
#include <vector>

namespace
{

// The entries that make no sense without an active drawing.
constexpr d2aMenuIdAccessor drawingOnlyCommands[] = {
    &CmdMenu_PopOut,
    &CmdMenu_PushInto,
    &CmdMenu_PushTool_Cameleon,
    &CmdMenu_PushTool_CameleonInst,
    &CmdMenu_PushTool_CameleonInstDlg,
    &CmdMenu_PushTool_CameleonRefDlg,
    &CmdMenu_PushTool_CameleonRefDlg_Diagram,
    &CmdMenu_PushTool_CameleonRefDlg_Symbol,
    &CmdMenu_PushTool_Cameleon_BuildIn,
    &CmdMenu_PushTool_Copy,
    &CmdMenu_PushTool_CopyMulti,
    &CmdMenu_PushTool_CopyMulti_OneShot,
    &CmdMenu_PushTool_Copy_OneShot,
    &CmdMenu_PushTool_Delete,
    &CmdMenu_PushTool_Delete_OneShot,
    &CmdMenu_PushTool_Drag,
    &CmdMenu_PushTool_DragMulti,
    &CmdMenu_PushTool_DragMulti_OneShot,
    &CmdMenu_PushTool_DragOriginal,
    &CmdMenu_PushTool_DragOriginal_OneShot,
    &CmdMenu_PushTool_Drag_OneShot,
    &CmdMenu_PushTool_DrawArc,
    &CmdMenu_PushTool_DrawArc_Chord,
    &CmdMenu_PushTool_DrawArc_Chord_OneShot,
    &CmdMenu_PushTool_DrawArc_OneShot,
    &CmdMenu_PushTool_DrawCircle,
    &CmdMenu_PushTool_DrawCircle_OneShot,
    &CmdMenu_PushTool_DrawEllipse,
    &CmdMenu_PushTool_DrawEllipse_OneShot,
    &CmdMenu_PushTool_DrawEllipticArc,
    &CmdMenu_PushTool_DrawEllipticArc_Chord,
    &CmdMenu_PushTool_DrawEllipticArc_Chord_OneShot,
    &CmdMenu_PushTool_DrawEllipticArc_OneShot,
    &CmdMenu_PushTool_DrawLine,
    &CmdMenu_PushTool_DrawLineScaledArrow,
    &CmdMenu_PushTool_DrawLineScaledArrow_OneShot,
    &CmdMenu_PushTool_DrawLine_OneShot,
    &CmdMenu_PushTool_DrawPolygonL,
    &CmdMenu_PushTool_DrawPolygonL_OneShot,
    &CmdMenu_PushTool_DrawPolygonL_Splined,
    &CmdMenu_PushTool_DrawPolygonL_Splined_OneShot,
    &CmdMenu_PushTool_DrawPolylineL,
    &CmdMenu_PushTool_DrawPolylineL_OneShot,
    &CmdMenu_PushTool_DrawPolylineL_Splined,
    &CmdMenu_PushTool_DrawPolylineL_Splined_OneShot,
    &CmdMenu_PushTool_DrawRectangle,
    &CmdMenu_PushTool_DrawRectangle_OneShot,
    &CmdMenu_PushTool_DrawText,
    &CmdMenu_PushTool_DrawText_OneShot,
    &CmdMenu_PushTool_DrawVPath,
    &CmdMenu_PushTool_DrawVPath_OneShot,
    &CmdMenu_PushTool_DrawWirePolylineL,
    &CmdMenu_PushTool_DrawWirePolylineL_OneShot,
    &CmdMenu_PushTool_Image,
    &CmdMenu_PushTool_Image_Embedded,
    &CmdMenu_PushTool_Image_Embedded_OneShot,
    &CmdMenu_PushTool_Image_OneShot,
    &CmdMenu_PushTool_Measure,
    &CmdMenu_PushTool_Measure_OneShot,
    &CmdMenu_PushTool_MultiEdit,
    &CmdMenu_PushTool_MultiEdit_OneShot,
    &CmdMenu_PushTool_Origin_OneShot,
    &CmdMenu_PushTool_Port,
    &CmdMenu_PushTool_Property,
    &CmdMenu_PushTool_Property_OneShot,
    &CmdMenu_PushTool_RecursiveEdit,
    &CmdMenu_PushTool_RecursiveEdit_OneShot,
    &CmdMenu_PushTool_Rotate,
    &CmdMenu_PushTool_Rotate_OneShot,
    &CmdMenu_PushTool_Select2,
    &CmdMenu_PushTool_Select2_OneShot,
    &CmdMenu_PushTool_Select,
    &CmdMenu_PushTool_Select_OneShot,
    &CmdMenu_PushTool_SingleClick,
    &CmdMenu_PushTool_TagGroups,
    &CmdMenu_PushTool_TagGroups_DlgMode,
    &CmdMenu_PushTool_TagGroups_WireMode,
    &CmdMenu_PushTool_TagGroups_WireMode_DlgMode,
    &CmdMenu_PushTool_Zoom,
    &CmdMenu_PushTool_Zoom_OneShot,
    &CmdMenu_Selected_Align_DistributeHorz,
    &CmdMenu_Selected_Align_DistributeVert,
    &CmdMenu_Selected_Align_MaxX,
    &CmdMenu_Selected_Align_MaxX_Dest,
    &CmdMenu_Selected_Align_MaxY,
    &CmdMenu_Selected_Align_MaxY_Dest,
    &CmdMenu_Selected_Align_MidX,
    &CmdMenu_Selected_Align_MidX_Dest,
    &CmdMenu_Selected_Align_MidY,
    &CmdMenu_Selected_Align_MidY_Dest,
    &CmdMenu_Selected_Align_MinX,
    &CmdMenu_Selected_Align_MinX_Dest,
    &CmdMenu_Selected_Align_MinY,
    &CmdMenu_Selected_Align_MinY_Dest,
    &CmdMenu_Selected_Align_MirrorHorz,
    &CmdMenu_Selected_Align_MirrorHorzBbox,
    &CmdMenu_Selected_Align_MirrorHorz_Dest,
    &CmdMenu_Selected_Align_MirrorVert,
    &CmdMenu_Selected_Align_MirrorVertBbox,
    &CmdMenu_Selected_Align_MirrorVert_Dest,
    &CmdMenu_Selected_CameleonDiagram,
    &CmdMenu_Selected_CameleonSymbol,
    &CmdMenu_Selected_CameleonSymbolDiagram,
    &CmdMenu_Selected_CloneCameleonFromInst,
    &CmdMenu_Selected_ConvertLinesArcs,
    &CmdMenu_Selected_ConvertPathToPolygon,
    &CmdMenu_Selected_ConvertPolygonToArcs,
    &CmdMenu_Selected_ConvertPolygonToSurface,
    &CmdMenu_Selected_ConvertPolylineToArcs,
    &CmdMenu_Selected_ConvertSurfaceToPolygon,
    &CmdMenu_Selected_ConvertToPolygonPolylinesWithArcs,
    &CmdMenu_Selected_ConvertToPolygonPolylinesWithoutArcs,
    &CmdMenu_Selected_ConvertToPolylines,
    &CmdMenu_Selected_ConvertToVPaths,
    &CmdMenu_Selected_CopyLayer,
    &CmdMenu_Selected_CopyXY,
    &CmdMenu_Selected_CreateRing,
    &CmdMenu_Selected_DeSelectAll,
    &CmdMenu_Selected_DeSelectAll_NoUndo,
    &CmdMenu_Selected_Delete,
    &CmdMenu_Selected_FlattenCameleon,
    &CmdMenu_Selected_Group,
    &CmdMenu_Selected_GroupNamed,
    &CmdMenu_Selected_ImageToRectangles,
    &CmdMenu_Selected_Merge,
    &CmdMenu_Selected_MoveLayer,
    &CmdMenu_Selected_MoveXY,
    &CmdMenu_Selected_Offset,
    &CmdMenu_Selected_Rotate90Left,
    &CmdMenu_Selected_Rotate90LeftBbox,
    &CmdMenu_Selected_Rotate90Right,
    &CmdMenu_Selected_Rotate90RightBbox,
    &CmdMenu_Selected_Rotate,
    &CmdMenu_Selected_SelectAll,
    &CmdMenu_Selected_SelectAll_NoUndo,
    &CmdMenu_Selected_SetExtStyle,
    &CmdMenu_Selected_SetStyle,
    &CmdMenu_Selected_SetTextChanges,
    &CmdMenu_Selected_ToBack,
    &CmdMenu_Selected_ToTop,
    &CmdMenu_Selected_Transform,
    &CmdMenu_Selected_UnGroup,
    &CmdMenu_Selected_UnGroupDeep,
    &CmdMenu_ShowDiagram,
    &CmdMenu_ShowDlgCameleonModal,
    &CmdMenu_ShowGui,
    &CmdMenu_ShowSymbol,
    &CmdMenu_ZoomIn2,
    &CmdMenu_ZoomIn2CondSelected,
    &CmdMenu_ZoomOut2,
    &CmdMenu_ZoomOut2CondSelected,
    &CmdMenu_ZoomOut,
};

// Answers in constant time whether an id is one of the drawing-only
// commands: the ids are looked up once, then tested in a bit table over
// their range, which update events reach many times a second.
class DrawingOnlyIds
{
public:
    // Takes a snapshot: the accessors run here and not again, so an id that changed afterwards
    // would be missed by Contains.
    DrawingOnlyIds()
    {
        std::vector<int> ids;
        for (const d2aMenuIdAccessor accessor : drawingOnlyCommands)
            ids.push_back(accessor().GetId());
        // Dereferencing both iterators relies on drawingOnlyCommands having at least one entry;
        // with an empty list they would be end iterators.
        const auto [low, high] = std::minmax_element(ids.begin(), ids.end());
        m_first = *low;
        // One bit per id from the lowest to the highest, both included, hence the + 1. Ids 5003,
        // 5001 and 5006 would give m_first 5001 and six bits, of which 0, 2 and 5 get set. The
        // size follows the spread of the ids, not their number, and a repeated id just sets its
        // bit twice.
        m_member.assign(static_cast<size_t>(*high - *low) + 1, false);
        for (const int id : ids)
            m_member[static_cast<size_t>(id - m_first)] = true;
    }

    bool Contains(int id) const
    {
        // The subtraction is done in long long so that it cannot overflow an int. An id below
        // m_first gives a negative difference that wraps to a huge unsigned value, so the one
        // comparison with the size rejects ids on both sides: with m_first 5001, id 4999 gives -2
        // and fails the test just as an id past the end does.
        const auto offset = static_cast<size_t>(static_cast<long long>(id) - m_first);
        return offset < m_member.size() && m_member[offset];
    }

private:
    // The id that bit 0 of m_member stands for; filling and testing must subtract the same value.
    int m_first = 0;
    std::vector<bool> m_member;
};

const DrawingOnlyIds& TheDrawingOnlyIds()
{
    // A function-local static is built on the first call, once even with several threads, so the
    // accessors are not run before somebody asks for an id.
    static const DrawingOnlyIds ids;
    return ids;
}

} // namespace

void DisableCanvasMenuCommands(wxUpdateUIEvent& event)
{
    // Ids outside the table get no Enable call at all, so this function can switch an entry off
    // but never on.
    if (TheDrawingOnlyIds().Contains(event.GetId()))
        event.Enable(false);
}

bool DisableCommandItems(wxUpdateUIEvent& event)
{
    DisableCanvasMenuCommands(event);
    // True also for an id that was left alone, so the result does not tell whether the entry was
    // disabled.
    return true;
}

wxString AskFileExpanded(const wxString& message, const wxString& defaultDirectory,
                         const wxString& defaultFile, const wxString& defaultExtension,
                         const wxString& wildcard, int flags, int, int)
{
    // Expansion works on a copy, which leaves defaultDirectory as the caller wrote it for the
    // error message below.
    wxString directory = defaultDirectory;
    // An empty directory is not an error: it skips the expansion and reaches the dialog as it is.
    if (!directory.empty() && !d2aPathList().ExpandPath(directory)) {
        TheGeneralGlobal->ReportErrorF(d2aError_CouldNotEvaluatePath, _("Could not expand %s"),
                                       defaultDirectory);
        return wxString();
    }
    // The globals object is tested first because it may be null; no globals and no active part
    // both end as a null parent window.
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    d2aFileChoice choice{part ? part->GetDisplayWindow() : nullptr, message, directory, defaultFile,
                         wildcard};
    // Keeps what follows the last dot, so "*.xml" and ".xml" both become "xml". Text without a dot
    // is returned whole by AfterLast, so a plain "xml" passes through unchanged.
    choice.defaultExtension = defaultExtension.AfterLast('.');
    // The wxFD_SAVE bit picks the dialog; the remaining bits of flags are not handed on.
    return (flags & wxFD_SAVE) ? d2aChooseFileToSave(choice) : d2aChooseFileToOpen(choice);
}

bool ShowActivePartCursor(int cursorId, wxStockCursor stock)
{
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    if (!part)
        return false;
    // The globals need no second null test here, since a part can only have come from them.
    d2aArtProvider* art = d2aCanvasGlobals->GetArtProvider();
    // The stock cursor stands in when there is no provider at all; whatever an existing provider
    // returns for cursorId is used without a check.
    part->SetCursor(art ? art->GetCursor(cursorId) : wxCursor(stock));
    return true;
}
