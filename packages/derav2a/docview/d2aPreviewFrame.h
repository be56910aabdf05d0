// The frame of a print preview, shown as the user needs it: over its parent
// with the keyboard, and large enough to show the page.
#pragma once

class wxPreviewFrame;
class wxPrintPreview;
class wxWindow;

// Makes the frame for preview (which it takes over), with parent as the
// window it floats on when there is one, and shows it: sized to most of
// the screen area of its parent (the toolkit's default size cut the page
// at the right), centred over the parent, raised, and with the keyboard in
// the preview's page, so that Escape, Enter and the page keys reach it at
// once instead of the disabled window below.
wxPreviewFrame* d2aShowPreviewFrame(wxPrintPreview* preview, wxWindow* parent);
