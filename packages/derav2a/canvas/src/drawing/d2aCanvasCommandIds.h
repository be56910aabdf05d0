// The ids of the canvas commands. Handlers of processor events tell the
// kinds of command apart by the address of these objects, never by their
// names; the names only have to be unique and are what the undo menu shows
// for a command without a text of its own.
#pragma once

#include <derav2a/general/d2aCommandId.h>

// Object list commands.
inline const d2aCommandId d2aCommandId_AddObject{"AddObject"};
inline const d2aCommandId d2aCommandId_AddObjects{"AddObjects"};
inline const d2aCommandId d2aCommandId_ReleaseObject{"ReleaseObject"};
inline const d2aCommandId d2aCommandId_DeleteMask{"DeleteMask"};
inline const d2aCommandId d2aCommandId_CopyMask{"CopyMask"};
inline const d2aCommandId d2aCommandId_MoveMask{"MoveMask"};
inline const d2aCommandId d2aCommandId_ToTopMask{"ToTopMask"};
inline const d2aCommandId d2aCommandId_ToBackMask{"ToBackMask"};

// Virtual wires.
inline const d2aCommandId d2aCommandId_VirtWire{"d2aVirtWire"};

// Grouping and cameleon commands.
inline const d2aCommandId d2aCommandId_GroupMask{"GroupMask"};
inline const d2aCommandId d2aCommandId_UnGroupMask{"UnGroupMask"};
inline const d2aCommandId d2aCommandId_NewGroup{"NewGroup"};
inline const d2aCommandId d2aCommandId_ImagesToRectMask{"ImagesToRect"};
inline const d2aCommandId d2aCommandId_CreateCameleonMask{"Create Cameleon Selected"};
inline const d2aCommandId d2aCommandId_FlattenCameleonMask{"Flatten Cameleon"};
inline const d2aCommandId d2aCommandId_CloneCameleonFromInstMask{"CloneCameleonFromInstMask"};

// Selection, flag and cursor commands.
inline const d2aCommandId d2aCommandId_Select{"Select"};
inline const d2aCommandId d2aCommandId_SetSelectFlag{"SetSelectFlag"};
inline const d2aCommandId d2aCommandId_SetFlag{"SetFlag"};
inline const d2aCommandId d2aCommandId_SetCursor{"SetCursor"};

// Style and layer commands; the two object style commands share a type id.
inline const d2aCommandId d2aCommandId_SetCanvasObjectStyle{"SetCanvasObjectStyleCommand"};
inline const d2aCommandId d2aCommandId_SetCanvasObjectFillStyle{"SetCanvasObjectFillStyleCommand"};
inline const d2aCommandId d2aCommandId_SetCanvasObjectStrokeStyle{"SetCanvasObjectStrokeStyleCommand"};
inline const d2aCommandId d2aCommandId_SetFill{"SetFill"};
inline const d2aCommandId d2aCommandId_SetFillColour{"SetFillColour"};
inline const d2aCommandId d2aCommandId_SetStroke{"SetStroke"};
inline const d2aCommandId d2aCommandId_SetStrokeColour{"SetStrokeColour"};
inline const d2aCommandId d2aCommandId_SetFillStrokeMask{"SetFillStrokeMask"};
inline const d2aCommandId d2aCommandId_SetFillStrokeExtMask{"SetFillStrokeExtMask"};
inline const d2aCommandId d2aCommandId_SetLayerMask{"SetLayerMask"};
inline const d2aCommandId d2aCommandId_SetLayerGroup{"SetLayerGroup"};

// Text commands.
inline const d2aCommandId d2aCommandId_ChangeText{"ChangeText"};
inline const d2aCommandId d2aCommandId_SetTextChangesMask{"SetFontExtMask"};

// Transform, rotate and align commands.
inline const d2aCommandId d2aCommandId_TransformMask{"SetTransformFlaged"};
inline const d2aCommandId d2aCommandId_RotateMask{"RotateFlaged"};
inline const d2aCommandId d2aCommandId_AlignMask{"AlignFlaged"};

// Group A-B operations and shape conversions.
inline const d2aCommandId d2aCommandId_GroupAB{"GroupAB"};
inline const d2aCommandId d2aCommandId_ConvertMask{"ConvertMask"};
inline const d2aCommandId d2aCommandId_CreateRingMask{"CreateRing"};
inline const d2aCommandId d2aCommandId_MergeMask{"MergeMask"};
inline const d2aCommandId d2aCommandId_OffsetMask{"OffsetMask"};
inline const d2aCommandId d2aCommandId_PolygonToSurfaceMask{"PolygonToSurfaceMask"};
inline const d2aCommandId d2aCommandId_SurfaceToPolygonMask{"SurfaceToPolygonMask"};

// Point, segment and pin commands.
inline const d2aCommandId d2aCommandId_AddPoint{"AddPoint"};
inline const d2aCommandId d2aCommandId_MovePoint{"MovePoint"};
inline const d2aCommandId d2aCommandId_MoveSegment{"MoveSegment"};
inline const d2aCommandId d2aCommandId_MoveMidSegment{"MoveMidSegment"};
inline const d2aCommandId d2aCommandId_RemoveSegment{"RemoveSegment"};
inline const d2aCommandId d2aCommandId_SetSegments{"SetSegments"};
inline const d2aCommandId d2aCommandId_NewPin{"NewPin"};
inline const d2aCommandId d2aCommandId_ConnectPins{"ConnectPins"};
inline const d2aCommandId d2aCommandId_DisConnectPins{"DisConnectPins"};

// Names no command of the program uses any more. They stay registered so
// that no new id can take one of them and be confused with what it once
// meant.
inline const d2aCommandId d2aCommandId_ChangeCanvasObjectStyle{"ChangeCanvasObjectStyle"};
inline const d2aCommandId d2aCommandId_MoveObject{"MoveObject"};
inline const d2aCommandId d2aCommandId_PushInto{"PushInto"};
inline const d2aCommandId d2aCommandId_ReplaceObject{"ReplaceObject"};
inline const d2aCommandId d2aCommandId_SetCanvasProperty{"SetCanvasProperty"};
inline const d2aCommandId d2aCommandId_SetFlags{"SetFlags"};
inline const d2aCommandId d2aCommandId_SetLayersProperty{"SetLayersProperty"};
inline const d2aCommandId d2aCommandId_SetSelect2Flag{"SetSelect2Flag"};
inline const d2aCommandId d2aCommandId_UrlOnMask{"UrlOnMask"};
