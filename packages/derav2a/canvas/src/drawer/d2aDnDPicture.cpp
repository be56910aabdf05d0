/*
 * Turns a tree of canvas objects into a bitmap without touching the part on screen. The extent of
 * the root, in its own coordinates, and a pixel limit give a layout: picture size, margin, scale
 * and origin. A temporary drawing part with a memory drawer then draws the root using that layout,
 * and the bitmap outlives both.
 */
#include <derav2a/canvas/src/drawer/d2aDnDPicture.h>

#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aWalkerFilter.h>

#include <algorithm>

int d2aDnDPictureLimit(const d2aDrawingPart* part, double maxRenderSize)
{
    if (maxRenderSize != 0)
        return static_cast<int>(maxRenderSize);
    if (part && part->GetDrawer2D())
        return std::max(part->GetDrawer2D()->GetBufferWidth(), part->GetDrawer2D()->GetBufferHeight());
    return 1000;
}

d2aDnDPictureLayout d2aDnDLayoutPicture(const d2aBoundingBox& extent, int limit)
{
    // An invalid extent leaves four zeros here, which become a 1000 by 1000 area starting at the
    // world origin.
    double minX = 0, minY = 0, w = 0, h = 0;
    if (extent.GetValid()) {
        minX = extent.GetMinX();
        minY = extent.GetMinY();
        w = extent.GetWidth();
        h = extent.GetHeight();
    }
    if (w == 0)
        w = 1000;
    if (h == 0)
        h = 1000;
    // Keeps the divisions below from dividing by zero or by a negative limit.
    limit = std::max(limit, 1);
    const double d = limit;
    d2aDnDPictureLayout layout;
    // The longer side gets the limit and the other follows the proportions. An extent of 200 by
    // 100 with limit 400 gives 400 by 200 pixels and a margin of 20; upp is then max(100/180,
    // 200/380), about 0.556, and the origin lies about 11.1 units left of minX and 5.6 below minY.
    if (w / d > h / d) {
        layout.width = limit;
        layout.height = static_cast<int>(h / (w / d));
    } else {
        layout.height = limit;
        layout.width = static_cast<int>(w / (h / d));
    }
    // A very thin extent truncates to 0 pixels: 1000 by 1 with limit 100 gives a height of 0.1,
    // raised to 1 here.
    layout.width = std::max(layout.width, 1);
    layout.height = std::max(layout.height, 1);
    layout.margin = static_cast<int>(std::min(layout.width, layout.height) * 10 / 100.0);
    const int usableW = layout.width - layout.margin < 1 ? layout.width : layout.width - layout.margin;
    const int usableH = layout.height - layout.margin < 1 ? layout.height : layout.height - layout.margin;
    layout.upp = std::max(h / usableH, w / usableW);
    layout.originX = (minX + w / 2) - (usableW + layout.margin) / 2.0 * layout.upp;
    layout.originY = (minY + h / 2) - (usableH + layout.margin) / 2.0 * layout.upp;
    return layout;
}

wxBitmap d2aDnDRenderPicture(d2aCanvasObject* root, d2aDrawingPart* part, double maxRenderSize)
{
    if (!root)
        return wxBitmap();
    d2aBoundingBox extent;
    const d2aBoundingBox& box = root->GetBbox();
    if (box.GetValid()) {
        extent = box;
        // The root's box includes its own matrix; the inverse takes that out, giving the
        // coordinates the part draws its content in.
        d2aAffineMatrix inverse = root->GetTransformMatrix();
        inverse.Invert();
        extent.MapBbox(inverse);
    }
    const d2aDnDPictureLayout layout = d2aDnDLayoutPicture(extent, d2aDnDPictureLimit(part, maxRenderSize));

    auto* drawer = new d2aMemDcDrawer(layout.width, layout.height);
    drawer->SetMappingDeviceRect(0, 0, layout.width, layout.height);
    d2aSmrtPtr<d2aDrawingPart> temporary =
        part ? new d2aDrawingPart(*part) : new d2aDrawingPart(layout.width, layout.height);
    // The temporary part must not react to events while it stands in for the real one.
    temporary->SetEvtHandlerEnabled(false);
    temporary->SetDrawer(drawer);
    temporary->SetBufferSize(layout.width, layout.height);
    // As a print-out: no origin, grid or crosshair in the picture.
    temporary->SetShowOrigin(false);
    temporary->SetGrid(false);
    temporary->SetCrossHair(false);
    temporary->SetShowObjectQuiet(root);
    drawer->SetYaxis(false);
    if (part) {
        temporary->SetDrawStyle(part->GetDrawStyle());
        if (part->GetDrawer2D())
            drawer->SetYaxis(part->GetDrawer2D()->GetYaxis());
    }
    temporary->SetAvailable();
    d2aWalker_SetSpecificFlagsCanvasObjects unselect(d2aCanvasOFlags::Selected | d2aCanvasOFlags::Selected2);
    unselect.Start(root, false);
    temporary->SetBackgroundFill(d2aFill(*wxWHITE, d2aFILL_SOLID));

    drawer->BeginDraw();
    drawer->SetMappingUpp(layout.originX, layout.originY, layout.upp, layout.upp);
    temporary->UpdateArea(0, 0, layout.width, layout.height);
    drawer->EndDraw();
    // The bitmap shares its pixels and keeps them when the drawer goes.
    const wxBitmap picture = drawer->GetBuffer();
    // The temporary part lets go of the root before it is destroyed, as the root belongs to the
    // caller.
    temporary->SetShowObjectQuiet(nullptr);
    return picture;
}
