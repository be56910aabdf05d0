// The picture that clipboard and drag-and-drop data offer beside their XML,
// so that other programs can paste copied objects: the root of the holder
// drawing drawn into a fresh drawer, fitted into the longest side with a
// margin of a tenth of the shorter side, centred, on white.
#pragma once

#include <derav2a/artbase/d2aBoundingBox.h>

#include <wx/bitmap.h>

class d2aCanvasObject;
class d2aDrawingPart;

// Where the extent lands in a picture of at most limit pixels a side.
struct d2aDnDPictureLayout {
    int width = 0;
    int height = 0;
    int margin = 0;
    // World units per pixel, the same in x and y.
    double upp = 1;
    // The world point drawn at the picture's minimum corner.
    double originX = 0;
    double originY = 0;
};

// The longest picture side: maxRenderSize truncated when set, else the
// larger side of the part's drawer, else 1000.
int d2aDnDPictureLimit(const d2aDrawingPart* part, double maxRenderSize);

// The layout of an extent (in the root's own coordinates; an invalid box
// counts as empty); a side of 0 counts as 1000.
d2aDnDPictureLayout d2aDnDLayoutPicture(const d2aBoundingBox& extent, int limit);

// Renders root, nothing of it drawn as selected, with the part's draw style
// and y axis when there is a part. The selection flags of root's tree are
// cleared in place: the tree belongs to the data object, never to a
// document.
wxBitmap d2aDnDRenderPicture(d2aCanvasObject* root, d2aDrawingPart* part, double maxRenderSize);
