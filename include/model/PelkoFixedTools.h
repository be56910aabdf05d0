// The tool event handler of the tools that place pasted or library objects:
// the tools keep their own look (red outlines on cyan), and Ctrl+Z and
// Ctrl+Y undo and redo in the drawing while no tool is busy.
#pragma once

#include <derav2a/canvas/src/sttool/d2aStToolEvtHandler.h>

class d2aComEvent;

class PelkoFixedTools : public d2aStToolFixedToolStyleEvtHandler
{
    wxDECLARE_CLASS(PelkoFixedTools);
    wxDECLARE_EVENT_TABLE();

public:
    explicit PelkoFixedTools(d2aToolContr* controller);

    // An object a tool is about to add must be a canvas object; the
    // fixed-style handling follows in every case.
    void OnComEvent(d2aComEvent& event);
};
