// The modes of the program's master tools: what the next press or drag
// does. The numbers are the framework master tools' own.
#pragma once

#include <derav2a/canvas/src/mastertool/d2aMasterDrawBase.h>

inline constexpr int ZoModeNone = d2aMasterDrawBase::ModeNone;
inline constexpr int ZoModeEdit = d2aMasterDrawBase::ModeEdit;
inline constexpr int ZoModeSelect = d2aMasterDrawBase::ModeSelect;
inline constexpr int ZoModeDrag = d2aMasterDrawBase::ModeDrag;
inline constexpr int ZoModeDragSelection = d2aMasterDrawBase::ModeDragSelection;
inline constexpr int ZoModeCopySelection = d2aMasterDrawBase::ModeCopySelection;
inline constexpr int ZoModeWire = d2aMasterDrawBase::ModeWire;
inline constexpr int ZoModeMovePin = d2aMasterDrawBase::ModeMovePin;
inline constexpr int ZoModeRewire = d2aMasterDrawBase::ModeMoveWirePin;
inline constexpr int ZoModeSimValue = d2aMasterDrawBase::ModeDlgEdit;
