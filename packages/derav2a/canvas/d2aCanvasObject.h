// The base of everything drawn: a position and orientation relative to the
// parent, state flags, a layer, a cached box, named properties and an
// ordered list of children, which makes every drawing a tree.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/canvas/d2aCanvasOFlags.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aCanvasProperties.h>
#include <derav2a/canvas/d2aStyleProperties.h>
#include <derav2a/general/d2aProperty.h>
#include <derav2a/general/d2aPropertyIdTyped.h>

#include <wx/gdicmn.h>
#include <wx/geometry.h>

#include <cstddef>
#include <new>
#include <vector>

class d2aBaseTool;
class d2aCanvasObjectMouseEvent;
class d2aComEvent;
class d2aFont;
class d2aHandle;
class d2aHandleMouseEvent;
class d2aText;
class wxKeyEvent;
class d2aCommand;
class d2aDrawing;
class d2aHabitat;
class d2aHitEvent;
class d2aIterC;
class d2aLayers;
class d2aPin;
class d2aPinClass;
class d2aVertexArray;
class d2aVertexList;

using d2aPropertyIdBoundingBox = d2aPropertyIdTyped<d2aBoundingBox, d2aBoudingBoxProperty>;
using d2aPropertyIdTagVec = d2aPropertyIdTyped<d2aTagVec, d2aTagVecProperty>;
using d2aPropertyIdCanvasObject = d2aPropertyIdTyped<d2aSmrtPtr<d2aCanvasObject>, d2aCanvasObjectPtrProperty>;

// Which parts of an object count as hit, in bit order.
enum d2aHitFlag : std::uint8_t {
    d2aHitNon = 0x1,
    d2aHitFill = 0x2,
    d2aHitStroke = 0x4,
    d2aHitFillNonTransparent = 0x8,
    d2aHitStrokeNonTransparent = 0x10,
    d2aHitVisible = 0x20,
    d2aHitAll = 0x40,
};

// The phases of a canvas object's visit by a walker, beside those every
// object sends: the object begins, its children are walked in up to two
// passes (d2aWalkEvent_ChildrenPass and d2aWalkEvent_SecondChildrenPass of
// the walker's header; the walker's answer decides), the object is done.
extern const int d2aWalkEvent_CanvasObjectBegin;
extern const int d2aWalkEvent_CanvasObjectDone;

// Kinds of children a child pass takes (in) and found (out).
enum d2aChildKind : std::uint8_t {
    d2aChildPrerender = 0x1, // drawn before the parent itself
    d2aChildNormal = 0x2,
    d2aChildProperty = 0x4, // drawn after the other children
};

class d2aCanvasObject : public d2aObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aCanvasObject);

public:
    // Canvas objects come from a pool of blocks per size: what a file or a
    // copy makes one after the other lies side by side, and the walks of a
    // save or a move read it in that order. Every derived class is served
    // by its own size; the virtual destructor passes it back.
    static void* operator new(std::size_t size);
    static void operator delete(void* object, std::size_t size) noexcept;
    // A derived class aligned beyond the pool's blocks takes the heap.
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* object, std::size_t size, std::align_val_t align) noexcept
    {
        ::operator delete(object, size, align);
    }

    // Clone options the canvas object reads; other bits pass through.
    static constexpr d2aCloneOptions CloneDeep = 4;
    static constexpr d2aCloneOptions CloneSetOriginal = 0x10;
    static constexpr d2aCloneOptions CloneSetEditcopy = 0x20;
    static constexpr d2aCloneOptions CloneNoRoot = 0x200;

    // While true, new objects and SetPending do not set Pending (pastes of
    // many objects).
    static inline bool PendingSuppressed = false;
    // Counts every Bin mark set on any object (by its setter, a flag mask or
    // a copy of a marked object). A search that finds the count unchanged
    // since it cleared the marks of a tree knows the tree is still clear.
    static inline std::uint64_t BinMarksMade = 0;
    // The objects that carry a Bin mark right now, wherever they are (in a
    // drawing, a history, a clipboard): every setter, a flag mask, a copy of
    // a marked object, flags read from a file and the end of a marked object
    // keep it. At zero no tree holds a mark, so a search need not clear one
    // before it starts.
    static inline std::int64_t BinMarksHeld = 0;
    // The objects that carry the Selected flag right now, wherever they are,
    // kept the same way: an undo that finds only the objects it recorded
    // among them need not look for others.
    static inline std::int64_t SelectedHeld = 0;
    // The same for the second selection mark. With both counts at zero a
    // walk that clears the marks (after a load) would change nothing.
    static inline std::int64_t Selected2Held = 0;
    static bool AnySelectionMarkHeld() { return SelectedHeld != 0 || Selected2Held != 0; }

    explicit d2aCanvasObject(double x = 0.0, double y = 0.0);
    d2aCanvasObject(const d2aCanvasObject& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aCanvasObject() override;

    // Children. Objects without children share one empty list.
    d2aCanvasObjectList* GetChildObjectList() const { return m_childobjects; }
    d2aCanvasObjectList* CreateChildObjectList();
    std::size_t GetChildObjectsCount() const;
    virtual bool HasChildren() const;
    void Append(d2aCanvasObject* child);
    // Puts the object before the child at index (released children skipped
    // in the count with skipReleased); an index at or past the end appends.
    void Insert(std::size_t index, d2aCanvasObject* object, bool skipReleased = false);
    void Prepend(d2aCanvasObject* object);
    // The position in the child list, -1 when absent.
    int IndexOf(const d2aCanvasObject* object) const;
    // Removes released children (recursively); true when one was removed.
    bool PurgeReleasedChildren();
    // Releases the child (marked, or erased with now); the number released.
    int ReleaseChild(d2aCanvasObject* object, bool backwards = false, bool all = false, bool now = false,
                     bool undo = false);
    // Erases the children that have all flags of the mask.
    bool ReleaseChildObjects(d2aCanvasOFlagsMask mask);
    d2aCanvasObject* Find(const wxString& name, const wxString& className = wxEmptyString,
                          d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags,
                          const d2aPropertyId* id = nullptr, const wxString& value = wxEmptyString,
                          std::int64_t uniqueId = 0) const;
    d2aCanvasObject* Find(const d2aCanvasObject* object) const;
    int CollectObjects(d2aCanvasObjectList* result, const wxString& className = wxEmptyString,
                       d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags,
                       const d2aPropertyId* id = nullptr,
                       const d2aBoundingBox& area = d2aBoundingBox()) const;
    // Children that are pins and not released.
    int GetPinCount() const;
    // Replaces every child with more than two owners by a deep clone.
    virtual void MakeChildrenUnique();

    // Flags.
    const d2aCanvasOFlags& GetFlags() const { return m_flags; }
    bool CheckMask(d2aCanvasOFlagsMask mask) const { return m_flags.CheckMask(mask); }
    bool GetFlag(d2aCanvasOFlagsMask mask) const { return m_flags.GetFlag(mask); }
    void SetSpecificFlags(bool value, d2aCanvasOFlagsMask mask)
    {
        if (value && (mask & d2aCanvasOFlags::Bin))
            ++BinMarksMade;
        ChangeFlagsCounted([&](d2aCanvasOFlags& flags) { flags.SetSpecificFlags(value, mask); });
    }

#define D2A_CANVAS_FLAG(Name)                                                                                \
    bool Get##Name() const                                                                                   \
    {                                                                                                        \
        return m_flags.Get(d2aCanvasOFlags::Name);                                                           \
    }                                                                                                        \
    void Set##Name(bool value);
    D2A_CANVAS_FLAG(Selected)
    D2A_CANVAS_FLAG(Selected2)
    D2A_CANVAS_FLAG(Selectable)
    D2A_CANVAS_FLAG(SubEdit)
    D2A_CANVAS_FLAG(SubEditAsChild)
    D2A_CANVAS_FLAG(Visible)
    D2A_CANVAS_FLAG(Draggable)
    D2A_CANVAS_FLAG(Showshadow)
    D2A_CANVAS_FLAG(Filled)
    D2A_CANVAS_FLAG(GroupA)
    D2A_CANVAS_FLAG(GroupB)
    D2A_CANVAS_FLAG(GeneratePins)
    // The mark of searches, read and written for every object they visit.
    bool GetBin() const
    {
        return m_flags.GetBin();
    }
    void SetBin(bool value)
    {
        if (value)
            ++BinMarksMade;
        const bool before = GetBin();
        m_flags.SetBin(value);
        CountBinHeld(before);
    }
    D2A_CANVAS_FLAG(Bin2)
    D2A_CANVAS_FLAG(Snap)
    D2A_CANVAS_FLAG(SnapTo)
    D2A_CANVAS_FLAG(Pushin)
    D2A_CANVAS_FLAG(Prerenderaschild)
    D2A_CANVAS_FLAG(Visiblechilds)
    D2A_CANVAS_FLAG(Editable)
    D2A_CANVAS_FLAG(FixedStyle)
    D2A_CANVAS_FLAG(Editing)
    D2A_CANVAS_FLAG(EditingRender)
    D2A_CANVAS_FLAG(SuppressPendingNotify)
    D2A_CANVAS_FLAG(ChildrenOnSameLayer)
    D2A_CANVAS_FLAG(DoConnect)
    D2A_CANVAS_FLAG(IsOnCorridorPath)
    D2A_CANVAS_FLAG(HasPins)
    D2A_CANVAS_FLAG(IsProperty)
    D2A_CANVAS_FLAG(MouseInObject)
    D2A_CANVAS_FLAG(HighLight)
    D2A_CANVAS_FLAG(ToolOwned)
    D2A_CANVAS_FLAG(ChildOnlyTranslate)
    D2A_CANVAS_FLAG(AnyLayer)
    D2A_CANVAS_FLAG(PlainEmpty)
    D2A_CANVAS_FLAG(SelectedBelow)
    D2A_CANVAS_FLAG(Reserved35)
#undef D2A_CANVAS_FLAG
    bool GetPending() const
    {
        return m_flags.Get(d2aCanvasOFlags::Pending);
    }
    bool GetPendingSelect() const
    {
        return m_flags.Get(d2aCanvasOFlags::PendingSelect);
    }
    bool GetTemplate() const
    {
        return m_flags.GetAt(d2aCanvasOFlags::PlaceTemplate);
    }
    void SetTemplate(bool value)
    {
        m_flags.SetAt(d2aCanvasOFlags::PlaceTemplate, value);
    }
    bool GetExternal() const
    {
        return m_flags.GetAt(d2aCanvasOFlags::PlaceExternal);
    }
    void SetExternal(bool value)
    {
        m_flags.SetAt(d2aCanvasOFlags::PlaceExternal, value);
    }
    bool GetUsed() const
    {
        return m_flags.GetAt(d2aCanvasOFlags::PlaceUsed);
    }
    void SetUsed(bool value)
    {
        m_flags.SetAt(d2aCanvasOFlags::PlaceUsed, value);
    }
    bool GetEditingBelow() const
    {
        return m_flags.GetAt(d2aCanvasOFlags::PlaceEditingBelow);
    }

    // Marks the object as changed (its area must be redrawn) and tells its
    // drawing that updates are pending.
    virtual void SetPending(bool pending);
    // Marks the selection state as changed.
    void SetPendingSelect(bool pending);

    // Values.
    std::uint16_t GetLayer() const
    {
        return m_layer;
    }
    virtual void SetLayer(std::uint16_t layer);
    d2aDrawing* GetRoot() const
    {
        return m_root;
    }
    // Sets the drawing root, on the whole subtree with recurse.
    void SetRoot(d2aDrawing* root, bool recurse = true);
    // Gives this object and its whole subtree the drawing root.
    void SetRootRecursive(d2aDrawing* root);
    // Called as the drawing this object belongs to ends and lets it go:
    // the object gives its root up before it dies. One that others still
    // hold has its whole subtree cleared, as it may outlive the drawing;
    // one that dies leaves its children to its own end, where each is let
    // go in turn, so that the tree is walked once, by its destruction.
    void LeaveEndingDrawing();
    // Clears the root of this object and its whole subtree for good, the
    // released objects in it that still name drawing too: deleted objects
    // stay in their parent's list, where a root walk passes them by, and
    // live on with an object that outlives the drawing.
    void LeaveDrawingWithReleased(const d2aDrawing* drawing);
    // The drawing root's habitat, else the canvas globals' one.
    d2aHabitat* GetHabitat() const;
    // The layer table of the drawing root, or null.
    d2aLayers* GetLayerSetup() const;
    const d2aAffineMatrix& GetTransformMatrix() const
    {
        return m_lworld;
    }
    void SetTransformMatrix(const d2aAffineMatrix& matrix);
    // Matrix := matrix times local matrix.
    void Transform(const d2aAffineMatrix& matrix);
    // Rotation about the parent's origin, after the local transform.
    void Rotate(double angle);
    // The rotation becomes angle, about the object's own position.
    void SetRotation(double angle);
    // Scales about the object's position.
    void Scale(double sx, double sy);
    void Mirror(bool x = true, bool y = false);
    void SkewX(double angle);
    void SkewY(double angle);
    wxPoint2DDouble GetPosition() const;
    void SetPosition(const wxPoint2DDouble& position);
    // Moves the object, snapped first with restrict; pending only when the
    // position changed.
    void SetPosXY(double x, double y, bool restrict = false);
    // Snaps (x, y) in place when the Snap flag is set, then moves there;
    // true when the position changed.
    bool SetPosXYRestrict(double& x, double& y);
    // Lets the habitat's restriction engine snap the point when the object
    // has its Snap flag.
    void SnapPoint(double& x, double& y) const;
    void SetPosXyPoint(const wxPoint2DDouble& point)
    {
        SetPosXY(point.m_x, point.m_y);
    }
    void Translate(double dx, double dy);
    std::uint8_t GetHitFlags() const
    {
        return m_hitflags;
    }
    void SetHitFlags(std::uint8_t flags)
    {
        m_hitflags = flags & 0x7f;
    }
    float GetWorldExtend() const
    {
        return m_worldExtend;
    }
    std::uint16_t GetPixelExtend() const
    {
        return m_pixelExtend;
    }
    // How far, in pixels, the cross that marks an object without entries
    // reaches from its position.
    static constexpr std::uint16_t EmptyMarkExtend = 4;
    virtual void SetContourWidth(double) {}
    virtual double GetContourWidth() const
    {
        return 0.0;
    }

    // Fill and stroke live as the object's Fill and Stroke properties; an
    // empty style removes them.
    const d2aFill& GetFill() const;
    void SetFill(const d2aFill& fill);
    void SetFill(const wxColour& colour, std::int32_t style);
    wxColour GetFillColour() const;
    void SetFillColour(const wxColour& colour);
    const d2aStroke& GetStroke() const;
    void SetStroke(const d2aStroke& stroke);
    void SetStroke(const wxColour& colour, int pixelWidth, std::int32_t style);
    void SetStroke(const wxColour& colour, double worldWidth, std::int32_t style);
    wxColour GetStrokeColour() const;
    void SetStrokeColour(const wxColour& colour);

    // The cached box in the parent's coordinates, recomputed when invalid.
    const d2aBoundingBox& GetBbox();
    d2aBoundingBox GetMappedBbox(const d2aAffineMatrix& matrix);
    // Update modes: remember the area left behind, add a remembered area,
    // count the object on its layer; exactly UpdateAll recomputes all.
    enum : int {
        UpdateRememberOld = 1,
        UpdateAddOld = 2,
        UpdateCountLayer = 4,
        UpdateAll = 3,
    };
    // Brings box and stroke extensions up to date for the object, its
    // children and the objects its properties show; removes released
    // children; true when something changed.
    virtual bool Update(int mode);
    // The box in the object's own coordinates; with flags bit 1 the
    // children's boxes are added.
    virtual d2aBoundingBox GetUnTransformedBbox(int flags = 0);
    // The box of the own geometry in the object's own coordinates.
    virtual d2aBoundingBox DoGetUnTransformedBbox(int flags) const;

    // The object referred to by the Original property, or null.
    d2aCanvasObject* GetOriginal();
    bool IsTemporary() const override;

    virtual d2aCanvasObject* PushInto(d2aCanvasObject* parent);
    virtual void SetMode(int) {}
    virtual int GetMode() const
    {
        return 0;
    }
    virtual bool IsConnect() const
    {
        return false;
    }
    virtual bool IsVirtualConnect() const
    {
        return false;
    }
    virtual bool IsWireLike() const
    {
        return false;
    }
    virtual bool IsTextLike() const
    {
        return false;
    }
    // Told by the object that holds it; pins and handles keep it.
    virtual void SetParent(d2aCanvasObject*) {}
    // Takes the object a reference element of a child stood for.
    bool LinkReference(d2aObject* other) override;
    // Drops the stand-in a child reference left when its object never came.
    void UnlinkReference(const wxString& id) override;
    // Objects held and drawn outside the child list (a line's end objects),
    // by index from 0; null past the last.
    virtual d2aCanvasObject* GetDerivedObject(std::size_t) const
    {
        return nullptr;
    }
    // Whether target is this object or lies below it, among the children
    // and the derived objects at any depth: linking it would make a ring.
    bool HoldsInTree(const d2aCanvasObject* target) const;
    virtual d2aCanvasObject* GetParent() const
    {
        return nullptr;
    }
    // Lets the handlers of the property-edit event change the values of the
    // id (all when null); with undo the changes go through the drawing's
    // command processor as one step (src/drawing/d2aCanvasObjectEdit.cpp).
    bool EditProperties(const d2aPropertyId* id, bool withUndo) override;
    // Told before a command acts on this object under parent, so that the
    // object can submit commands of its own first (the program's elements
    // do); the base has nothing to prepare.
    virtual void PrepareCommand(d2aCanvasObject* /*parent*/, d2aCommand* /*command*/) {}

    // Hooks for derived classes, with the base answers every class that does
    // not override them relies on.
    virtual void SpareHookA() {}
    virtual d2aObject* SpareHookB()
    {
        return nullptr;
    }
    virtual d2aObject* SpareHookC()
    {
        return nullptr;
    }
    virtual bool SpareHookD()
    {
        return true;
    }
    virtual bool SpareHookE(int, int)
    {
        return true;
    }
    virtual bool SpareHookF()
    {
        return true;
    }
    virtual bool SpareHookG(int, const wxString&)
    {
        return true;
    }
    // True when bit 2 or bit 3 of the request's kind word is set.
    virtual bool SpareHookH(std::uint32_t kind)
    {
        return (kind & 0xc) != 0;
    }
    // Program elements react to command events here.
    virtual void OnCommandEvent(wxObject*, wxEvent&) {}
    // The hit test of the object's own geometry; sets the hit event's how
    // bits. An object without geometry is never hit itself.
    virtual bool DoIsHitWorld(d2aIterC&, d2aHitEvent&)
    {
        return false;
    }
    // Creates pins where a pin of the class could connect.
    virtual bool GeneratePins(d2aPinClass*, int /*task*/, double /*x*/, double /*y*/, double /*margin*/)
    {
        return false;
    }
    // Moves pins made by GeneratePins to where they belong after the
    // object's geometry changed; false when nothing was moved.
    virtual bool RepositionPins()
    {
        return false;
    }
    // The object as vector paths, polygons or polylines: new lists the
    // caller owns, or the shared empty list when the object has no outline.
    virtual d2aCanvasObjectList* GetAsCanvasVpaths(bool /*transform*/ = true) const
    {
        return wxNullCanvasObjectList;
    }
    // In the parent's coordinates: a closed vertex list as one polygon, else
    // the converted vector paths (which may hold lines too).
    virtual d2aCanvasObjectList* GetAsPolygons(bool transform = true) const;
    // The vertex list as one line, else the converted vector paths; polygons
    // among them become closed lines at the end of the list.
    virtual d2aCanvasObjectList* GetAsPolylines(bool transform = true) const;
    // The object as one new vertex list (isPolygon tells whether it is
    // closed; left alone when there is no list).
    virtual d2aVertexList* GetAsVertexList(bool& /*isPolygon*/) const
    {
        return nullptr;
    }
    // Called while pending areas are collected; references pass it on.
    virtual void OnPendingAreaHook(d2aIterC&) {}
    // Whether OnPendingAreaHook does anything: an object without children
    // and without the hook needs no level of its own while areas are
    // collected.
    virtual bool HasPendingAreaHook() const
    {
        return false;
    }
    // First step of ending an edit; classes with edit state clean up here.
    virtual void DoEndEdit() {}

    // Interactive editing (d2aCanvasObjectEditing.cpp): the object is edited
    // on an edit copy that the tool adds to the drawing; null when the
    // object is not editable or its copy refuses to start.
    virtual d2aCanvasObject* StartEdit(d2aBaseTool* tool, std::uint16_t editmode, std::uint16_t editstyle,
                                       d2aRefMap* refs = nullptr);
    // The same with the clone options that make the copy.
    d2aCanvasObject* StartEditCloned(d2aBaseTool* tool, std::uint16_t editmode, std::uint16_t editstyle,
                                     d2aRefMap* refs, d2aCloneOptions options);
    // Called on an edit copy: ends its edit and starts it again in the mode.
    void ReStartEdit(std::uint16_t editmode);
    // Builds the copy's handles and edit markers; false (nothing done) when
    // the object is not editable.
    virtual bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle);
    // Called on the edit copy: markers gone, links to the original removed,
    // the copy hidden and taken out of its parent.
    virtual void EndEdit();
    // A tip text shown while the mouse is inside the object.
    d2aText* SetObjectTip(const wxString& text, double x, double y, double height, double angle,
                          const d2aFont& font);
    // Moves the handle child of that name; null when there is none.
    d2aHandle* SetHandlePos(const wxString& name, double x, double y);

    // Areas (d2aCanvasObjectAreas.cpp).
    // The box in the parent's coordinates computed without the cache, with
    // the children down to levels deep; no geometry gives the position.
    d2aBoundingBox GetCalculatedBoundingBox(int levels);
    // Four corners to align and rotate the object on, from (min x, min y)
    // round to (max x, min y); pins do not count. The caller owns them.
    virtual d2aVertexArray* GetAlignmentPoints();
    d2aBoundingBox GetAlignmentBbox();
    // The area covered on the drawer's device, in pixels, widened by the
    // extensions and by inflate on every side.
    wxRect GetAbsoluteArea(const d2aIterC& ic, int inflate);
    // How the box lies against the drawer's clip box (1 inside, 2 partly,
    // 4 outside); only asked when the parent lies partly inside.
    int GetClipStatus(d2aIterC& ic, int clipparent);
    // Collects the areas of the pending objects of the subtree into the
    // context's drawing part and counts the objects per layer.
    void AddPending(d2aIterC& ic);
    // Where the object is shown in a view that keeps its size on the screen
    // (d2aCanvasObjectView.cpp); called for the view's show object.
    void UpdateViewDependentObjects(d2aIterC& ic);
    virtual void SetViewDependentTransform(d2aIterC& ic);
    virtual void UpdateViewDependentTransform(d2aIterC& ic);

    // Structure (d2aCanvasObjectHierarchy.cpp).
    // Moves the children that match the mask into a new group, placed at
    // the minimum corner of their boxes (with createRef a reference to the
    // group stands there instead); null when none matched.
    d2aCanvasObject* CreateHierarchy(d2aCanvasOFlagsMask mask, bool createRef = false);
    // Moves the children of every child up into this object, all the way
    // down; the emptied children stay.
    virtual void RemoveHierarchy();
    // Folds the local matrix into the children and makes it the identity.
    virtual bool EliminateMatrix();

    // Visits by walkers (d2aCanvasObjectWalk.cpp): the object and its
    // properties, then its children, containers first when the walker asks.
    void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker) override;
    // A walk over it reaches nothing but its properties and its children.
    // A class whose DoWalker walks more answers false (where it has more to
    // walk), so that setting the root may pass the walker by.
    virtual bool WalksPropertiesAndChildrenOnly() const
    {
        return true;
    }
    // Whether one of its properties holds an object a walk enters (a clip
    // path), so that a walk may not pass the properties by.
    bool PropertiesWalkAnObject() const;
    // The visit by a walker that carries an iteration context: a level is
    // pushed for the object around its children.
    void WalkerWithContext(d2aIterC& ic, wxObject* parent, d2aWalkerIOHandler& walker);
    virtual void DoWalkerWithContext(d2aIterC& ic, wxObject* parent, d2aWalkerIOHandler& walker);
    // Marks the walker's current parent pending when it is highlighted and
    // this object is pending, so that the highlight follows the change.
    virtual void DependencyPending(d2aWalkerIOHandler& walker);

    // Rendering (d2aCanvasObjectRender.cpp). clipparent is how the parent
    // lies against the clip box: 1 inside, 2 overlapping, 4 outside.
    virtual void Render(d2aIterC& ic, int clipparent);
    virtual void RenderChildObjects(d2aIterC& ic, std::uint8_t& whichchilds, int clipparent);
    virtual void RenderChildObjectsOneLayer(d2aIterC& ic, std::uint8_t& whichchilds, int clipparent);
    // The own geometry in local coordinates; the base draws a small cross at
    // the origin of an object without children.
    virtual void DoRender(d2aIterC& ic, int clipparent);
    // A rectangle over the cached box in the habitat's highlight style.
    virtual void DrawHighLighted(d2aIterC& ic);
    // World extension plus the pixel extension at the drawer's scale.
    double GetExtensionWorld(const d2aIterC& ic) const;
    bool IsExtensionZero() const
    {
        return m_worldExtend == 0 && m_pixelExtend == 0;
    }

    // Hit testing and event routing (d2aCanvasObjectHit.cpp).
    // The object hit in this subtree: this object or a direct child.
    d2aCanvasObject* IsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent);
    d2aCanvasObject* IsHitWorldChildObjects(d2aIterC& ic, std::uint8_t& whichchilds, d2aHitEvent& hitEvent);
    d2aCanvasObject* IsHitWorldChildObjectsOneLayer(d2aIterC& ic, std::uint8_t& whichchilds,
                                                    d2aHitEvent& hitEvent);
    // Whether the own shape is hit in a part the hit flags count.
    bool HitWorldStyleTest(d2aIterC& ic, d2aHitEvent& hitEvent);
    // Routes the event; true when an object processed it.
    virtual bool ProcessCanvasObjectEvent(d2aIterC& ic, d2aHitEvent& hitEvent);
    bool ProcessCanvasEventChild(d2aIterC& ic, std::uint8_t whichchilds, d2aHitEvent& hitEvent);
    // Leave events to every descendant that still has the mouse, deepest
    // first.
    void LeaveChildren(d2aIterC& ic, d2aHitEvent& hitEvent);
    // The property id a child shows of its owner; such children follow the
    // owner's change events of that id.
    virtual const d2aPropertyId* GetShownPropertyId() const
    {
        return nullptr;
    }

    // Pins and connections (d2aCanvasObjectPins.cpp). Operations with undo
    // change through commands of the drawing's processor when there is one.
    // A new pin made from the class's template, at (x, y) in this object.
    d2aPin* AddPin(const wxString& name, double x, double y, int pinFlags, d2aPinClass* pinClass,
                   bool undo = false);
    // Joins two pins that lie at the same place (reported otherwise).
    void ConnectPins(d2aCanvasObject* connectObject, d2aPin* pinc, d2aPin* pinother, bool undo = false);
    // Joins pin (of another object) to a pin of this object near it.
    virtual bool ConnectWithPin(d2aCanvasObject* connectObject, d2aPin* pin, double margin,
                                bool undo = false);
    // Joins the near pins of this object and other, or this object's first
    // pin to other's pin of that name.
    virtual bool ConnectWith(d2aCanvasObject* connectObject, d2aCanvasObject* other, const wxString& pinName,
                             double margin, bool undo = false);
    // Directly at the same place, else through a new wire.
    virtual void JoinPins(d2aCanvasObject* connectObject, d2aPin* pinc, d2aPin* pinother, bool undo = false);
    // Joins two pins by a wire of the connection generator of pinc's class.
    virtual void ConnectByWire(d2aCanvasObject* connectObject, d2aPin* pinc, d2aPin* pinother,
                               bool undo = false);
    virtual bool DisConnectWith(d2aCanvasObject* other = nullptr, const wxString& pinName = wxEmptyString,
                                bool undo = false);
    virtual bool DisConnectAt(d2aPin* pin, bool undo = false);
    virtual void DisConnectAll(bool undo = false);
    // The pin of this object that pin could join within margin.
    d2aPin* CanConnectWith(d2aIterC& ic, d2aPin* pin, double margin, bool generate);
    // Sets Bin on the pins of this object that could join a pin of other.
    bool MarkConnectablePins(d2aIterC& ic, d2aCanvasObject* other, bool generate);
    virtual bool GeneratePinToConnect(d2aIterC& ic, d2aPin* pin, double margin, bool generate);
    // Whether this object is hit where the pin is; then (x, y) is that place
    // in this object's parent's coordinates (the context's current level).
    bool HitAtPin(d2aIterC& ic, const d2aPin* pin, double& x, double& y);
    // Asks the class's connection generator to make pins on this object.
    virtual bool GeneratePinsPossibleConnections(d2aPinClass* pinClass, int task, double x, double y,
                                                 double margin);
    // The pins reached from this object's pins (only pin when given), on
    // through wires with walkWires. Bin marks what was visited.
    virtual bool FindConnectedPins(d2aCanvasObjectList& result, d2aPin* pin = nullptr, bool walkWires = true,
                                   d2aPinClass* pinClass = nullptr, d2aCanvasObject* isConnectedTo = nullptr);
    // The wires reachable from this object's pins, each once. Bin marks what
    // was visited: each object and pin it marks is added to marked when
    // given, so that the marks can be cleared on those alone, wherever they
    // are by then.
    bool FindConnectedWires(d2aCanvasObjectList& result, d2aPin* pin = nullptr, bool walkWires = true,
                            bool selectedOnly = false, bool stopAtSelectedWire = false, bool addSelf = false,
                            std::vector<d2aCanvasObjectPtr>* marked = nullptr);
    // Whether a chain of wires leads from a pin of this object to pin.
    virtual bool FindWiresToPin(d2aIterC& ic, d2aPin* pin, d2aCanvasObjectList* result,
                                d2aSmrtPtr<d2aPin>& foundPin);
    // The search of d2aPin::FindWiresToPin going on through this object,
    // which it entered at from.
    virtual bool FindWiresThroughObject(d2aPin* from, d2aPin* target, d2aCanvasObjectList* list);
    // Pins are kept (or marked released without now) as the switches say.
    void RemovePins(bool onlyUnconnected = false, bool onlyTemporary = false, bool now = false);
    // With realCheck the pins are counted and the flag follows.
    bool HasPins(bool realCheck = false);
    // The first live pin whose name matches the wildcard pattern.
    d2aPin* HasPinNamed(const wxString& name, bool onlyUnconnected = false) const;
    // Whether a pin is joined to a pin of other (of anything with null).
    bool IsConnected(bool wiresOnly = false, const d2aCanvasObject* other = nullptr) const;
    // Joins this object to the near pins of its siblings.
    void ConnectWithSiblings(d2aCanvasObject* parent, bool undo = false);

    // Snapping (d2aCanvasObjectSnap.cpp). As a target: the own features
    // that the mask selects are offered to best; true when best moved.
    virtual bool RestrictToObject(d2aIterC& ic, const wxPoint2DDouble& point, wxPoint2DDouble& best,
                                  std::uint32_t features, double threshold);
    // As a source: a new list whose first object is a vector path of the
    // own snap points (pins, position, box corners), followed by the outline
    // as vector paths for 0x2000. The caller deletes it.
    virtual d2aCanvasObjectList* GetSnapVpath(std::uint32_t features);
    // candidate becomes best when it is nearer to point in both axes and
    // within threshold in both.
    static bool SetPointIfCloser(const wxPoint2DDouble& point, const wxPoint2DDouble& candidate,
                                 wxPoint2DDouble& best, double threshold);

    // Property ids of the class (registry ordered by name).
    static bool RegisterPropertyIds();
    static bool AddPropertyId(d2aPropertyId* id);
    // The class's own ids in name order.
    static std::vector<const d2aPropertyId*> GetCanvasPropertyIds();
    const d2aPropertyId* GetPropertyIdByName(const wxString& name) const override;
    bool HasPropertyId(const d2aPropertyId* id) const override;
    void CollectProperties(d2aNamedPropertyList& list, const d2aPropertyId* id = nullptr,
                           std::uint32_t mask = 0) override;
    d2aNamedProperty* FindPropertyByName(const wxString& name) override;

    static d2aPropertyIdMatrix* PropIdTransformMatrix;
    static d2aPropertyIdPoint2D* PropIdPosition;
    static d2aPropertyIdUint16* PropIdLayer;
    static d2aPropertyIdBool* PropIdSelected;
    static d2aPropertyIdBool* PropIdSelectable;
    static d2aPropertyIdBool* PropIdSubEdit;
    static d2aPropertyIdBool* PropIdSubEditAsChild;
    static d2aPropertyIdBool* PropIdVisible;
    static d2aPropertyIdBool* PropIdDraggable;
    static d2aPropertyIdBool* PropIdShowshadow;
    static d2aPropertyIdBool* PropIdFilled;
    static d2aPropertyIdBool* PropIdGroupA;
    static d2aPropertyIdBool* PropIdGroupB;
    static d2aPropertyIdBool* PropIdGeneratePins;
    static d2aPropertyIdBool* PropIdBin;
    static d2aPropertyIdBool* PropIdBin2;
    static d2aPropertyIdBool* PropIdPending;
    static d2aPropertyIdBool* PropIdSnap;
    static d2aPropertyIdBool* PropIdSnapTo;
    static d2aPropertyIdBool* PropIdPushin;
    static d2aPropertyIdBool* PropIdPrerenderaschild;
    static d2aPropertyIdBool* PropIdVisiblechilds;
    static d2aPropertyIdBool* PropIdEditable;
    static d2aPropertyIdBool* PropIdEditing;
    static d2aPropertyIdBool* PropIdEditingRender;
    static d2aPropertyIdBool* PropIdChildrenOnSameLayer;
    static d2aPropertyIdBool* PropIdDoConnect;
    static d2aPropertyIdBool* PropIdIsOnCorridorPath;
    static d2aPropertyIdBool* PropIdHasPins;
    static d2aPropertyIdBool* PropIdIsProperty;
    static d2aPropertyIdBool* PropIdMouseInObject;
    static d2aPropertyIdBool* PropIdHighLight;
    static d2aPropertyIdBool* PropIdTemplate;
    static d2aPropertyIdBool* PropIdExternal;
    static d2aPropertyIdBool* PropIdUsed;
    static d2aPropertyIdBool* PropIdRelease;
    static d2aPropertyIdBool* PropIdDisableFeedback;
    static d2aPropertyIdBool* PropIdAllowrotation;
    static d2aPropertyIdBool* PropIdpreserveAspectRatio;
    static d2aPropertyIdBool* PropIdAllowsizing;
    static d2aPropertyIdBool* PropIdAllowskew;
    static d2aPropertyIdBool* PropIdSkipBase;
    static d2aPropertyIdBool* PropIdIncludeChildren;
    static d2aPropertyIdBool* PropIdToolDecoration;
    static d2aPropertyIdBool* PropIdTemporaryObject;
    static d2aPropertyIdBool* PropIdFirstEventInObject;
    static d2aPropertyIdCanvasObject* PropIdBegin;
    static d2aPropertyIdCanvasObject* PropIdEnd;
    static d2aPropertyIdDouble* PropIdEndScaleX;
    static d2aPropertyIdDouble* PropIdEndScaleY;
    static d2aPropertyIdBool* PropIdSpline;
    static d2aPropertyIdDouble* PropIdContourWidth;
    static d2aPropertyIdCanvasObject* PropIdOriginal;
    static d2aPropertyIdCanvasObject* PropIdEditcopy;
    static d2aPropertyIdCanvasObject* PropIdParent;
    static d2aPropertyIdCanvasObject* PropIdObjecttip;
    static d2aPropertyIdRefObjectAutoZero* PropIdController;
    static d2aPropertyIdUint16* PropIdEditmode;
    static d2aPropertyIdUint16* PropIdEditstyle;
    static d2aPropertyIdUint16* PropIdIndex;
    static d2aPropertyIdUint32* PropIdRefDesCount;
    static d2aPropertyIdUint32* PropIdRefDesNr;
    static d2aPropertyIdProp<d2aShadowStyleProperty>* PropIdShadowstyle;
    static d2aPropertyIdFill* PropIdFill;
    static d2aPropertyIdStroke* PropIdStroke;
    static d2aPropertyIdVoidPtr* PropIdToolObject;
    static d2aPropertyIdBoundingBox* PropIdBoundingBox;
    static d2aPropertyIdColour* PropIdFillColour;
    static d2aPropertyIdColour* PropIdStrokeColour;
    static d2aPropertyIdRefObject* PropIdViewSpecific;
    static d2aPropertyIdRefObject* PropIdViewDependent;
    static d2aPropertyIdMatrix* PropIdIntViewDependTransform;
    static d2aPropertyIdUint16* PropIdDatatype;
    static d2aPropertyIdDateTime* PropIdDateTime;
    static d2aPropertyIdDateTime* PropIdModificationDateTime;
    static d2aPropertyIdDateTime* PropIdAccessDateTime;
    static d2aPropertyIdMenu* PropIdPopupMenu;
    static d2aPropertyIdWindow* PropIdTipWindow;
    static d2aPropertyIdTagVec* PropIdTags;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // The base event table's editing handlers (d2aCanvasObjectEditEvents.cpp):
    // dragging an edit copy, dragging its handles, tips and cursors on enter
    // and leave, popup menus, and the space key that ends an edit.
    void OnCanvasObjectMouseEvent(d2aCanvasObjectMouseEvent& event);
    void OnCanvasObjectHandleEvent(d2aHandleMouseEvent& event);
    void OnCanvasObjectEnter(d2aCanvasObjectMouseEvent& event);
    void OnCanvasObjectLeave(d2aCanvasObjectMouseEvent& event);
    void OnCanvasObjectPopup(d2aCanvasObjectMouseEvent& event);
    void OnCanvasObjectChar(wxKeyEvent& event);
    // A property change sets the object pending (unless its id says not to)
    // and reaches the children that show that id.
    void OnPropertyChangeEvent(d2aComEvent& event);
    // Base: the own box when it is invalid, from DoGetUnTransformedBbox
    // mapped by the local matrix; true when that made it valid.
    virtual bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                          const d2aBoundingBox& propbox);
    // The canvas XML: layer, flags, hit flags and transform as attributes,
    // then properties and children.
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;

    // The setters behind the Fill and Stroke ids: they keep the style as the
    // object's own property.
    void StoreFill(const d2aFill& fill);
    void StoreStroke(const d2aStroke& stroke);

    // The generic handle drags on an edit copy, shared with the shapes that
    // drag the same handles by their own rules. The Original's matrix
    // becomes the copy's through one command (nothing for an unchanged or
    // singular matrix).
    virtual void SubmitTransformToOriginal(const char* recordFormat);
    // Whether a copy's matrix is a change worth a command: different from
    // the original's, finite and invertible.
    static bool IsCommittableChange(const d2aAffineMatrix& from, const d2aAffineMatrix& to);
    // A new edit copy: no press of an earlier one is under way, whatever
    // became of its release.
    static void ResetEditGesture();
    // False, nothing changed, for a name that is no size handle.
    bool ScaleByHandle(const wxString& name, double x, double y, const d2aBoundingBox& box, bool keepAspect);
    void SkewByHandle(bool skewX, double x, double y, const d2aBoundingBox& box);
    void RotateByHandle(double wx, double wy, const d2aBoundingBox& box);

    d2aDrawing* m_root = nullptr;
    // The flags and the children side by side: a walk over the objects asks
    // for both, and the rest of the object mostly stays out of its way.
    d2aCanvasOFlags m_flags;
    d2aCanvasObjectList* m_childobjects = wxNullCanvasObjectList;
    std::uint8_t m_hitflags = d2aHitVisible;
    d2aBoundingBox m_bbox;
    float m_worldExtend = 0.0f;
    std::uint16_t m_pixelExtend = 0;
    std::uint16_t m_layer = 0;
    d2aAffineMatrix m_lworld;

private:
    // Below an object whose root was cleared: the released children that
    // name drawing lose it with their subtrees, at any depth.
    void LeaveDrawingReleasedChildren(const d2aDrawing* drawing);
    // Keeps BinMarksHeld after a change of the flags; before: the mark then.
    void CountBinHeld(bool before)
    {
        BinMarksHeld += std::int64_t(GetBin()) - std::int64_t(before);
    }
    // Changes the flags through change, keeping the counts of the marks
    // held (BinMarksHeld, SelectedHeld, Selected2Held) as they follow.
    template <class F> void ChangeFlagsCounted(F&& change)
    {
        const bool bin = GetBin(), selected = GetSelected(), selected2 = GetSelected2();
        change(m_flags);
        CountBinHeld(bin);
        SelectedHeld += std::int64_t(GetSelected()) - std::int64_t(selected);
        Selected2Held += std::int64_t(GetSelected2()) - std::int64_t(selected2);
    }
    // Accessors by value for the property ids.
    d2aAffineMatrix GetTransformMatrixValue() const
    {
        return m_lworld;
    }
    void SetTransformMatrixValue(d2aAffineMatrix matrix)
    {
        SetTransformMatrix(matrix);
    }
    // Reading a file.
    void LoadAttributes(d2aIOHandlerXmlSerIn& in);
    void LoadProperties(d2aIOHandlerXmlSerIn& in);
    void LoadChildren(d2aIOHandlerXmlSerIn& in);
    // Parts of Render.
    bool AbovePrimitiveThreshold(d2aIterC& ic);
    // False when nothing was drawn (no highlight follows).
    bool RenderAsThresholdRectangle(d2aIterC& ic);
    bool RenderAtLevel(d2aIterC& ic, int clipparent);
    void RenderShadow(d2aIterC& ic, int clipparent, const d2aShadowStyleProperty& shadow);
    void RenderPostProperties(d2aIterC& ic, int clipparent);
    // Pops the clip paths the property pass pushed.
    void PopClipPaths(d2aIterC& ic);
    // How the box, extended, lies against the drawer's clip box.
    int ClipAgainstDrawer(d2aIterC& ic);
    // Parts of the hit test and the event routing.
    bool HitLayerDrawn(d2aIterC& ic);
    void RecordHit(d2aIterC& ic, d2aHitEvent& hitEvent, d2aCanvasObject* object) const;
    d2aCanvasObject* IsHitWorldHere(d2aIterC& ic, d2aHitEvent& hitEvent);
    d2aCanvasObject* HitChild(d2aIterC& ic, d2aCanvasObject* child, d2aHitEvent& hitEvent);
    bool RouteAlongCorridor(d2aIterC& ic, d2aHitEvent& hitEvent);
    bool RouteToChildren(d2aIterC& ic, std::uint8_t whichchilds, d2aHitEvent& hitEvent);
    void SendEnterLeave(d2aIterC& ic, d2aHitEvent& hitEvent, bool hit);
    // The cached box, brought up to date when invalid, in the context's
    // coordinates.
    d2aBoundingBox GetBboxInContext(const d2aIterC& ic);
    // Parts of Update.
    void RecomputeExtensions(d2aLayers* layers);
    void WidenByStroke(const d2aStroke& stroke);
    void AddChildBoxes(d2aBoundingBox& childbox, d2aBoundingBox& translatebox);
    void AddPropertyBoxes(int mode, d2aBoundingBox& clipbox, d2aBoundingBox& propbox,
                          const class d2aShadowStyleProperty*& shadow);
    void FreeEmptyChildList();
    // The box whose corners are snap points: the own one, with the
    // children when it has no width or height.
    d2aBoundingBox SnapBox();
    // Sets a flag; pending first or after as the flag requires.
    void SetFlagPendingFirst(d2aCanvasOFlagsMask mask, bool value, bool onlyOnChange);
    void SetFlagPendingAfter(d2aCanvasOFlagsMask mask, bool value);
    // Parts of editing.
    void AddEditMarkers(const d2aBoundingBox& box, bool sizing, bool rotation, bool skew);
    // The child of the edited object a press on its copy starts a sub-edit
    // of: its label, else (with SubEdit) a child that allows it.
    d2aCanvasObject* FindSubEditObject(d2aIterC& ic, d2aCanvasObject& original, double wx, double wy);

    static const bool sm_propertyIdsRegistered;

    wxDECLARE_EVENT_TABLE();
};
