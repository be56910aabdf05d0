// The command ids of the canvas tools and dialogs. Code compares them by
// address; the names only keep them apart in messages. They are inline so
// that a static initialiser in any file including this header finds them
// made (their name table is itself made on first use).
#pragma once

#include <derav2a/general/d2aCommandId.h>

// Standard tools
inline const d2aCommandId PushTool_Copy{"PushTool_Copy"};
inline const d2aCommandId PushTool_CopyMulti{"PushTool_CopyMulti"};
inline const d2aCommandId PushTool_Delete{"PushTool_Delete"};
inline const d2aCommandId PushTool_Drag{"PushTool_Drag"};
inline const d2aCommandId PushTool_DragMulti{"PushTool_DragMulti"};
// Named only: no tool is pushed by this id.
inline const d2aCommandId PushTool_DragNew{"PushTool_DragNew"};
inline const d2aCommandId PushTool_DragOrg{"PushTool_DragOrg"};
inline const d2aCommandId PushTool_DrawArc{"PushTool_DrawArc"};
inline const d2aCommandId PushTool_DrawArcChord{"PushTool_DrawArcChord"};
inline const d2aCommandId PushTool_DrawCircle{"PushTool_DrawCircle"};
inline const d2aCommandId PushTool_DrawEllipse{"PushTool_DrawEllipse"};
inline const d2aCommandId PushTool_EllipticArc{"PushTool_EllipticArc"};
inline const d2aCommandId PushTool_EllipticArcChord{"PushTool_EllipticArcChord"};
inline const d2aCommandId PushTool_DrawLine{"PushTool_DrawLine"};
inline const d2aCommandId PushTool_DrawLineScaledArrow{"PushTool_DrawLineScaledArrow"};
inline const d2aCommandId PushTool_DrawRectangle{"PushTool_DrawRectangle"};
inline const d2aCommandId PushTool_DrawText{"PushTool_DrawText"};
inline const d2aCommandId PushTool_DrawVPath{"PushTool_DrawVPath"};
// Named only: no tool is pushed by this id.
inline const d2aCommandId PushTool_FollowLink{"PushTool_FollowLink"};
inline const d2aCommandId PushTool_Image{"PushTool_Image"};
inline const d2aCommandId PushTool_Image_Embedded{"PushTool_Image_Embedded"};
inline const d2aCommandId PushTool_Property{"PushTool_Property"};
inline const d2aCommandId PushTool_Rotate{"PushTool_Rotate"};
inline const d2aCommandId PushTool_Select{"PushTool_Select"};
inline const d2aCommandId PushTool_Zoom{"PushTool_Zoom"};

// Polygon, polyline and wire tools
inline const d2aCommandId PushTool_DrawPolygonL{"PushTool_DrawPolygonL"};
inline const d2aCommandId PushTool_DrawPolygonL_Splined{"PushTool_DrawPolygonL_Splined"};
inline const d2aCommandId PushTool_DrawPolylineL{"PushTool_DrawPolylineL"};
inline const d2aCommandId PushTool_DrawPolylineL_Splined{"PushTool_DrawPolylineL_Splined"};
inline const d2aCommandId PushTool_DrawWirePolylineL{"PushTool_DrawWirePolylineL"};

// Edit tools
inline const d2aCommandId PushTool_MultiEdit{"PushTool_MultiEdit"};
inline const d2aCommandId PushTool_ObjectEdit{"PushTool_ObjectEdit"};
inline const d2aCommandId PushTool_RecursiveEdit{"PushTool_RecursiveEdit"};

// Measuring
inline const d2aCommandId PushTool_Measure{"PushTool_Measure"};

// Handed to a push by id, it pops the top tool instead of pushing one.
inline const d2aCommandId PopTool{"PopTool"};

// The canvas dialogs by name. The dialogs themselves open through menu ids;
// these names are kept for callers that name a dialog as a command.
inline const d2aCommandId ShowDlgCoordEntry{"ShowDlgCoordEntry"};
inline const d2aCommandId ShowDlgGroups{"ShowDlgGroups"};
inline const d2aCommandId ShowDlgIdentify{"ShowDlgIdentify"};
inline const d2aCommandId ShowDlgLayerOrderDocument{"ShowDlgLayerOrderDocument"};
inline const d2aCommandId ShowDlgLayerOrderGlobal{"ShowDlgLayerOrderGlobal"};
inline const d2aCommandId ShowDlgLayers{"ShowDlgLayers"};
inline const d2aCommandId ShowDlgLayersDocument{"ShowDlgLayersDocument"};
inline const d2aCommandId ShowDlgLayersGlobal{"ShowDlgLayersGlobal"};
inline const d2aCommandId ShowDlgMeasure{"ShowDlgMeasure"};
inline const d2aCommandId ShowDlgPathSettings{"ShowDlgPathSettings"};
inline const d2aCommandId ShowDlgPropEdit{"ShowDlgPropEdit"};
inline const d2aCommandId ShowDlgSettings{"ShowDlgSettings"};
inline const d2aCommandId ShowDlgSnap{"ShowDlgSnap"};
inline const d2aCommandId ShowDlgStructure{"ShowDlgStructure"};
