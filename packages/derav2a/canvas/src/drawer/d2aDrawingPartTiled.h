// The drawing part every view uses: pending areas are marked in two sets of
// 256 x 256 pixel tiles (ordinary objects; selection, tool and edit objects),
// merged into few rectangles, redrawn at idle time and handed to the display
// window to copy to the screen.
#pragma once

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawer/d2aTiles.h>

#include <array>

class d2aDrawingPartTiled : public d2aDrawingPart
{
    wxDECLARE_DYNAMIC_CLASS(d2aDrawingPartTiled);
    wxDECLARE_EVENT_TABLE();

public:
    d2aDrawingPartTiled();
    d2aDrawingPartTiled(int width, int height);
    explicit d2aDrawingPartTiled(const wxSize& size) : d2aDrawingPartTiled(size.x, size.y) {}
    d2aDrawingPartTiled(int width, int height, d2aDrawer2D* drawer);
    d2aDrawingPartTiled(const d2aDrawingPartTiled& other);
    ~d2aDrawingPartTiled() override;

    using d2aDrawingPart::AddPendingUpdateArea;
    void AddPendingUpdateArea(int x, int y, int width, int height, std::uint8_t id = 0) override;
    void SetDrawer(d2aDrawer2D* drawer, bool keepOld = false) override;
    void SetBufferSize(int width, int height) override;
    void DeleteAllPendingAreas() override;
    void CollectPendingAreas() override;
    void ShiftBufferAndUpdate(int distance, bool vertical, bool noShift = false) override;
    void AfterToolIdle() override;

    // Hands the redrawn areas to the display window; false when nothing
    // was blitted.
    virtual bool BlitPendingUpdateAreas();

    const d2aTiles& GetTiles(int id) const { return *m_tiles[id]; }
    // Whether a tile of either set is marked.
    bool AnyTileFilled() const;
    bool WholeBufferPending() const override;

    void OnIdle(wxIdleEvent& event);
    void OnUpdate(d2aDrawingEvent& event);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    void IdleRedraw();
    void ResizeTiles();

    std::array<d2aSmrtPtr<d2aTiles>, 2> m_tiles;
};
