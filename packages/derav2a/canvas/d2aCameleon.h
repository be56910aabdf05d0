// A cameleon: a named thing that shows itself in several ways. Its own
// drawing holds its appearances: a diagram (the inside, with ports where
// connections enter), a symbol (the outside look placed in other drawings),
// a built-in appearance wrapping one ready-made object, a GUI and a
// parameters appearance. Other drawings show an appearance through an
// instance (d2aCameleonInst), whose pins follow the appearance's ports.
#pragma once

#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/canvas/d2aHasParameters.h>

#include <cstdint>
#include <utility>

class d2aAppear;
class d2aBuildIn;
class d2aHitEvent;
class d2aIterC;
class d2aCameleonInst;
class d2aDiagram;
class d2aDrawing;
class d2aDrawingEvent;
class d2aGui;
class d2aSymbol;

// The placeholder box (0, 0)-(width, height) that cameleons, appearances
// and references show of themselves: its hit test, and its drawing with the
// title in the title font (the small font is current afterwards).
bool d2aHitPlaceholder(d2aIterC& ic, d2aHitEvent& hitEvent, double width, double height);
void d2aDrawPlaceholder(d2aIterC& ic, double width, double height, double radius, const wxString& title,
                        double titleY, int alignment);

// What a cameleon, its appearances and its instances each answer
// themselves: the object stepped into, the walk over what they show, hits,
// drawing and the box. The same list in each, over different bases.
#define D2A_DECLARE_STEP_INTO_OVERRIDES()                                                                    \
    d2aCanvasObject* PushInto(d2aCanvasObject* parent) override;                                             \
    void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker) override;                                    \
    bool WalksPropertiesAndChildrenOnly() const override                                                     \
    {                                                                                                        \
        return false;                                                                                        \
    }                                                                                                        \
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;                                         \
    void DoRender(d2aIterC& ic, int clipparent) override;                                                    \
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;

class d2aCameleon : public d2aHasParameters
{
    wxDECLARE_DYNAMIC_CLASS(d2aCameleon);
    wxDECLARE_EVENT_TABLE();

public:
    // Whether the y axis of the drawings cameleons are placed in points up;
    // it decides where new appearances and cameleons go and how the
    // placeholder is drawn.
    static inline bool YAxisUp = false;
    // What arranging cameleons in a grid adds between two of them.
    static inline double PlacementSpacingX = 1;
    static inline double PlacementSpacingY = -1;

    // The object that holds the cameleons of the current document as
    // children, or null. Not held: it reads null once the object is gone.
    static d2aCanvasObject* GetCameleonRoot();
    static void SetCameleonRoot(d2aCanvasObject* root);
    // The first cameleon of that name among the root's children, or null.
    static d2aCameleon* FindCameleon(const wxString& name);

    // With a habitat the drawing is a copy of its cameleon template named
    // after the cameleon; without one the drawing is new and unnamed.
    explicit d2aCameleon(const wxString& name = wxString(), double x = 0, double y = 0,
                         d2aHabitat* habitat = nullptr);
    // A copy for dragging is named "drag" and shares the drawing; any other
    // is named after its id and, with the members option, has a copy of the
    // drawing whose appearances belong to it. Parameters are not copied.
    d2aCameleon(const d2aCameleon& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aCameleon() override;

    wxString GetName() const override { return m_name; }
    bool KeepsNameOfItsOwn() const override { return true; }
    void SetName(const wxString& name) override { m_name = name; }

    d2aDrawing* GetDrawing() const { return m_drawing.Get(); }
    d2aHabitat* GetCameleonHabitat() const { return m_habitat; }
    const d2aDrawingId& GetDrawingId() const { return m_drawingId; }
    void SetDrawingId(const d2aDrawingId& id) { m_drawingId = id; }
    bool IsTemplate() const { return m_isTemplate; }
    void SetTemplate(bool isTemplate) { m_isTemplate = isTemplate; }
    bool IsMultiRef() const { return m_isMultiRef; }
    void SetMultiRef(bool multiRef) { m_isMultiRef = multiRef; }
    // When a port of one of its appearances last changed, as a stamp of
    // the process-wide change counter (a clock could give two changes in
    // one millisecond the same time).
    std::uint64_t GetLastModification() const { return m_lastModification; }
    void Touch();
    // The change counter: stamps only grow; 0 is earlier than any change.
    static std::uint64_t CurrentStamp();
    // The box of the appearance an instance brought up to date last.
    const d2aBoundingBox& GetAppearanceBox() const { return m_appearanceBox; }

    // Appends the appearance to the drawing's root and makes it this
    // cameleon's.
    void AddAppearance(d2aAppear* appearance);
    d2aAppear* GetAppearanceByClassName(const wxString& className) const;
    d2aAppear* GetAppearanceByName(const wxString& name) const;
    // The appearance of the kind; with create a missing one is made at the
    // next appearance position.
    d2aDiagram* GetDiagram(bool create = false);
    d2aSymbol* GetSymbol(bool create = false);
    d2aBuildIn* GetBuildIn(bool create = false);
    d2aGui* GetGui(bool create = false);
    // Left of the box of what the drawing holds, one unit past its edge
    // (its top with the y axis up, else its bottom).
    wxPoint2DDouble NextAppearancePosition();
    // Appends the cameleon to the cameleon root when it is not there yet;
    // with place below what the root holds.
    void AddToRoot(bool place);
    // Copies the flagged parameters into the instance.
    void CopyInstanceParameters(d2aCameleonInst* instance) const;
    // Brings the drawing of the appearance up to date; true when that
    // changed something (then the appearance box is renewed).
    bool UpdateAppearance(d2aAppear* appearance, int mode);

    D2A_DECLARE_STEP_INTO_OVERRIDES()

protected:
    D2A_DECLARE_COPY_AND_XML()

    // A drawing read for the cameleon (as its own or by reference) becomes
    // its drawing, with the appearances in it its own.
    bool LinkReference(d2aObject* other) override;

private:
    void TakeDrawing(d2aDrawing* drawing);
    void InitDrawing();
    // The first appearance of the class; when there is none and create is
    // set, a new one appended at the next position.
    template <class A> A* AppearanceOf(bool create);
    double Unit() const;
    void OnModified(d2aDrawingEvent& event);

    d2aSmrtPtr<d2aDrawing> m_drawing;
    std::uint64_t m_lastModification = 0;
    d2aHabitat* m_habitat = nullptr;
    d2aDrawingId m_drawingId;
    bool m_isTemplate = false;
    bool m_isMultiRef = true;
    // Set while the drawing is walked: a cameleon whose own drawing holds
    // an instance of it is walked once.
    bool m_walking = false;
    d2aBoundingBox m_appearanceBox;
    wxString m_name;
    // The id the file gave the drawing, while the cameleon is read.
    wxString m_readDrawingId;
};

// The base of the appearances; never made by class name.
class d2aAppear : public d2aCanvasObject
{
    wxDECLARE_ABSTRACT_CLASS(d2aAppear);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aAppear(d2aCameleon* cameleon = nullptr, double x = 0, double y = 0);
    d2aAppear(const d2aAppear& other, d2aCloneOptions options, d2aRefMap* refs);

    d2aCameleon* GetCameleon() const { return m_cameleon.Get(); }
    void SetCameleon(d2aCameleon* cameleon) { m_cameleon = cameleon; }
    // The drawing of the appearance's content, or null (GUI, parameters).
    virtual d2aDrawing* GetDrawing() const { return nullptr; }
    // Maps the drawing's coordinates to those of an instance's pins.
    const d2aAffineMatrix& GetOrigin() const { return m_origin; }
    bool GetFixedOrigin() const { return m_fixedOrigin; }
    void SetFixedOrigin(bool fixed) { m_fixedOrigin = fixed; }
    // From an origin marker, else the identity with the fixed-origin flag,
    // else the leftmost port, else the centre of the content.
    void CalculateOrigin();
    // Ports count with their position only; an empty drawing gives (0, 0).
    d2aBoundingBox GetContentBox() const;
    // One parameter pin per port, in child order, appended to the instance.
    void CreateInstancePins(d2aCameleonInst* instance);
    // Guards drawing an appearance that, through an instance of its own
    // cameleon, holds itself: true when it was not yet being drawn.
    bool Enter() const { return !std::exchange(m_busy, true); }
    void Leave() const { m_busy = false; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // Passes the drawing's modification on to the cameleon.
    void OnModified(d2aDrawingEvent& event);
    // The port-change handling of diagrams, symbols and built-in ones;
    // true when the hint marks the pass after the pending objects.
    bool TouchIfPortsChanged(const d2aDrawingEvent& event);
    double Unit() const;

    // Not held; reads null once the cameleon is gone (a copy sharing the
    // drawing may outlive it).
    d2aAutoZeroPtr<d2aCameleon> m_cameleon;
    d2aAffineMatrix m_origin;
    bool m_fixedOrigin = true;
    mutable bool m_busy = false;
};

// The appearances with a drawing of their own, the diagram and the built-in
// one: a push-in goes to the drawing's root and a walk on into the drawing
// (once on a ring); a drawing read elsewhere in the file, named by its id in
// the attribute "drawing", becomes theirs once it is linked.
class d2aDrawingAppear : public d2aAppear
{
public:
    d2aDrawing* GetDrawing() const override { return m_drawing.Get(); }
    d2aCanvasObject* PushInto(d2aCanvasObject* parent) override;
    void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker) override;
    bool WalksPropertiesAndChildrenOnly() const override { return false; }
    bool LinkReference(d2aObject* other) override;

protected:
    using d2aAppear::d2aAppear;

    // Makes the drawing this appearance's.
    virtual void TakeDrawing(d2aDrawing* drawing) = 0;
    // After a drawing read elsewhere became this appearance's.
    virtual void DrawingLinked() {}
    // In a copy's constructor: the copy of the original's drawing the clone
    // options ask for, taken unless it is the original's own.
    void CopyDrawingOf(const d2aDrawingAppear& other, d2aCloneOptions options, d2aRefMap* refs);
    // The attribute "drawing": a drawing linked later.
    void ReadDrawingId(d2aIOHandlerXmlSerIn& in);

    d2aSmrtPtr<d2aDrawing> m_drawing;
    wxString m_readDrawingId;
};

class d2aDiagram : public d2aDrawingAppear
{
    wxDECLARE_DYNAMIC_CLASS(d2aDiagram);
    wxDECLARE_EVENT_TABLE();

public:
    // Whether the y axis points up where appearances are drawn.
    static inline bool YAxisUp = false;

    // Without cameleon and drawing (class-info creation).
    d2aDiagram() = default;
    // A copy of the habitat's diagram template as drawing.
    d2aDiagram(d2aCameleon* cameleon, double x, double y);
    d2aDiagram(const d2aDiagram& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aDiagram() override;

    void SetDrawing(d2aDrawing* drawing);
    // Fills the drawing with a port outline of this diagram: the first half
    // of the ports (rounded up) on the left pointing left, the rest on the
    // right, and a rectangle around them.
    void GenerateSymbol(d2aDrawing* symbolDrawing, double x0, double y0);

    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;

protected:
    // With the drawing template of the kind: the symbol's constructor makes its own.
    d2aDiagram(d2aCameleon* cameleon, double x, double y, d2aDrawing* (d2aHabitat::*templateOf)() const);
    D2A_DECLARE_COPY_AND_XML()
    void TakeDrawing(d2aDrawing* drawing) override { SetDrawing(drawing); }
    void DrawingLinked() override { CalculateOrigin(); }
    // The placeholder: title text and the texts of the table row.
    void RenderPlaceholder(d2aIterC& ic, const wxString& title);
    void OnPortChange(d2aDrawingEvent& event);
};

class d2aSymbol : public d2aDiagram
{
    wxDECLARE_DYNAMIC_CLASS(d2aSymbol);

public:
    d2aSymbol() = default;
    // A copy of the habitat's symbol template as drawing.
    d2aSymbol(d2aCameleon* cameleon, double x, double y);
    d2aSymbol(const d2aSymbol& other, d2aCloneOptions options, d2aRefMap* refs);

    void DoRender(d2aIterC& ic, int clipparent) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};

class d2aBuildIn : public d2aDrawingAppear
{
    wxDECLARE_DYNAMIC_CLASS(d2aBuildIn);
    wxDECLARE_EVENT_TABLE();

public:
    d2aBuildIn() = default;
    // A copy of the habitat's built-in template holding the object.
    d2aBuildIn(d2aCameleon* cameleon, double x, double y, d2aCanvasObject* object = nullptr);
    d2aBuildIn(const d2aBuildIn& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aBuildIn() override;

    // The wrapped object: the first child of the drawing's root.
    d2aCanvasObject* GetBuildIn() const;

    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;

protected:
    D2A_DECLARE_COPY_AND_XML()
    void TakeDrawing(d2aDrawing* drawing) override { AttachDrawing(drawing); }

private:
    // Takes the drawing, listens to it and keeps the user from editing it.
    void AttachDrawing(d2aDrawing* drawing);
    void DetachDrawing();
    // Port changes pass on; any other update stops here.
    void OnDrawingEvent(d2aDrawingEvent& event);

    wxString m_readClassName;
};

class d2aGui : public d2aAppear
{
    wxDECLARE_DYNAMIC_CLASS(d2aGui);

public:
    explicit d2aGui(d2aCameleon* cameleon = nullptr, double x = 0, double y = 0) : d2aAppear(cameleon, x, y)
    {
    }
    d2aGui(const d2aGui& other, d2aCloneOptions options, d2aRefMap* refs) : d2aAppear(other, options, refs) {}

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};

class d2aParameters : public d2aAppear
{
    wxDECLARE_DYNAMIC_CLASS(d2aParameters);

public:
    explicit d2aParameters(d2aCameleon* cameleon = nullptr, double x = 0, double y = 0)
        : d2aAppear(cameleon, x, y)
    {
    }
    d2aParameters(const d2aParameters& other, d2aCloneOptions options, d2aRefMap* refs)
        : d2aAppear(other, options, refs)
    {
    }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};
