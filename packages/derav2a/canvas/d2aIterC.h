// The iteration context of a pass over a canvas object tree (rendering, hit
// testing, event routing, pending updates): the drawing part and drawer it
// works for, a stack of levels with the accumulated transform of every level
// down to the current object, the layer being processed, the hit margin and
// an optional filter that decides which objects the pass visits.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectFilter.h>
#include <derav2a/canvas/d2aDrawingPart.h>

#include <cstdint>
#include <vector>

class d2aDrawer2D;

// One level of the stack: an object level carries the object and its local
// matrix, a matrix level only a matrix. Shared by its own count.
class d2aIterPP
{
public:
    d2aIterPP(d2aCanvasObject* object, const d2aAffineMatrix& local, bool objectLevel)
        : m_object(object), m_local(local), m_objectLevel(objectLevel)
    {
    }

    d2aIterPP* SmrtPtrOwn()
    {
        ++m_refcount;
        return this;
    }
    // True when that deleted the record; a release too many is reported
    // and deletes nothing.
    bool SmrtPtrRelease();

    d2aCanvasObject* GetObject() const { return m_object.Get(); }
    const d2aAffineMatrix& GetLocal() const { return m_local; }
    const d2aAffineMatrix& GetTransform() const { return m_transform; }
    const d2aAffineMatrix& GetInverseTransform() const { return m_inverse; }
    bool IsObjectLevel() const { return m_objectLevel; }
    std::int32_t GetRefCount() const { return m_refcount; }

private:
    friend class d2aIterC;

    d2aCanvasObjectPtr m_object;
    d2aAffineMatrix m_local;
    d2aAffineMatrix m_transform;
    d2aAffineMatrix m_inverse;
    bool m_objectLevel = false;
    std::int32_t m_refcount = 0;
};

class d2aIterC
{
public:
    static constexpr std::uint16_t AllLayers = 0x7fff;

    // Hit margin: the part's pixel margin in world units.
    explicit d2aIterC(d2aDrawingPart* drawingPart, int level = 0);
    // A blind 100 x 100 part of its own; hit margin from the default habitat.
    d2aIterC();
    ~d2aIterC();
    d2aIterC(const d2aIterC&) = delete;
    d2aIterC& operator=(const d2aIterC&) = delete;

    d2aDrawingPart* GetDrawingPart() const { return m_drawingPart.Get(); }
    d2aDrawer2D* GetDrawer2D() const { return m_drawingPart->GetDrawer2D(); }

    double GetHitMarginWorld() const { return m_hitMargin; }
    void SetHitMarginWorld(double margin) { m_hitMargin = margin; }
    void SetHitMarginDevice(int pixels);
    // The hit margin as a distance in the coordinates of the current level.
    double GetTransformedHitMargin() const;

    const d2aAffineMatrix& GetTransform() const;
    const d2aAffineMatrix& GetInverseTransform() const;
    // Of the level below the current one; identity with fewer than three.
    const d2aAffineMatrix& GetInverseParentTransform() const;
    // Object of the level below the current one, or null.
    d2aCanvasObject* GetParent() const;
    const d2aAffineMatrix& GetMappingTransform() const;
    const d2aAffineMatrix& GetUserToDeviceTransform() const;
    std::size_t GetLevelCount() const { return m_levels.size(); }
    const d2aIterPP* GetLevelRecord(std::size_t index) const { return m_levels[index].Get(); }

    int GetLevel() const { return m_level; }
    std::uint16_t GetLayer() const { return m_layer; }
    void SetLayer(std::uint16_t layer) { m_layer = layer; }
    bool GetPerLayerMode() const { return m_perLayerMode; }
    void SetPerLayerMode(bool perLayer) { m_perLayerMode = perLayer; }

    d2aCanvasObjectFilter* GetObjectFilter() const { return m_filter.Get(); }
    void SetObjectFilter(d2aCanvasObjectFilter* filter) { m_filter = filter; }
    bool FilterObject(d2aCanvasObject* object) { return !m_filter || m_filter->Filter(*this, object); }
    void EndFilterObject(d2aCanvasObject* object)
    {
        if (m_filter)
            m_filter->EndFilter(*this, object);
    }

    bool GetDisableInverse() const { return m_disableInverse; }
    void SetDisableInverse(bool disable) { m_disableInverse = disable; }
    std::int32_t GetRenderPass() const { return m_renderPass; }
    void SetRenderPass(std::int32_t pass) { m_renderPass = pass; }
    double GetStrokeWorldExtend() const { return m_strokeWorldExtend; }
    void SetStrokeWorldExtend(double extend) { m_strokeWorldExtend = extend; }
    bool GetFoundCorridorEnd() const { return m_foundCorridorEnd; }
    void SetFoundCorridorEnd(bool found) { m_foundCorridorEnd = found; }
    d2aCanvasObject* GetObjectHit() const { return m_objectHit.Get(); }
    void SetObjectHit(d2aCanvasObject* object) { m_objectHit = object; }
    bool GetRenderChildDerived() const { return m_renderChildDerived; }
    void SetRenderChildDerived(bool render) { m_renderChildDerived = render; }
    std::int32_t GetUpdateHint() const { return m_updateHint; }
    void SetUpdateHint(std::int32_t hint) { m_updateHint = hint; }

    // Routes the drawing part's events along the current levels to the
    // capture object.
    void SetCorridorPathToObject(d2aCanvasObject* captureObject);
    // The same corridor, ending at the parent of the current object.
    void SetCorridorPath();

    // The per-pass switches back to their start values.
    void Reset();

private:
    friend class d2aIterCU;

    void Push(d2aCanvasObject* object, const d2aAffineMatrix& local, bool objectLevel);
    void Pop();
    // Flags the objects of the levels on the corridor; the top-most of them.
    d2aCanvasObject* FlagLevelsOnCorridor();

    std::vector<d2aSmrtPtr<d2aIterPP>> m_levels;
    bool m_disableInverse = false;
    d2aCanvasObjectPtr m_objectHit;
    d2aSmrtPtr<d2aDrawingPart> m_drawingPart;
    double m_hitMargin = 0;
    std::int32_t m_level = 0;
    bool m_foundCorridorEnd = false;
    double m_strokeWorldExtend = 0;
    std::int32_t m_renderPass = 1;
    d2aSmrtPtr<d2aCanvasObjectFilter> m_filter;
    std::uint16_t m_layer = AllLayers;
    bool m_perLayerMode = true;
    bool m_renderChildDerived = true;
    std::int32_t m_updateHint = 0;
};

// Pushes one level for its lifetime: an object's local matrix, or a matrix.
class d2aIterCU
{
public:
    d2aIterCU(d2aIterC& ic, d2aCanvasObject* object);
    d2aIterCU(d2aIterC& ic, const d2aAffineMatrix& matrix);
    ~d2aIterCU();
    d2aIterCU(const d2aIterCU&) = delete;
    d2aIterCU& operator=(const d2aIterCU&) = delete;

private:
    d2aIterC& m_ic;
};
