/*
 * Implements a named canvas object whose inner drawing holds its appearances, such as a diagram, a
 * symbol or a gui, and which is itself drawn as a placeholder box listing them. Cameleons are
 * children of one shared root, where AddToRoot puts them and FindCameleon looks them up by name.
 * The drawing points back to its cameleon as parent and the appearances point to it too, so each
 * path that creates, clones or drops a drawing has to keep these links right. Changes are stamped
 * from one counter common to all cameleons.
 */
#include <derav2a/canvas/d2aCameleon.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aHitTestRectangle.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCameleon, d2aHasParameters);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCameleon, d2aHasParameters)
    EVT_D2A_DRAWING_MODIFIED(d2aCameleon::OnModified)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    d2aAutoZeroPtr<d2aCanvasObject>& CameleonRoot()
    {
        static d2aAutoZeroPtr<d2aCanvasObject> root;
        return root;
    }

    std::uint64_t& ChangeCounter()
    {
        // Touch raises the counter before storing it, so stamps are unique across cameleons: the
        // first two touches give 1 and 2, and CurrentStamp then answers 2. A stamp of 0 means that
        // nothing was touched yet.
        static std::uint64_t counter = 0;
        return counter;
    }

    // The first appearance at the top of the drawing that passes.
    template <class Passes> d2aAppear* FirstAppearanceIn(d2aDrawing * drawing, Passes passes)
    {
        // A missing drawing is treated like an empty child list. Only direct children are
        // searched, and their order decides between several that pass.
        d2aCanvasObjectList* children =
            drawing ? drawing->GetRootObject()->GetChildObjectList() : wxNullCanvasObjectList;
        if (children == wxNullCanvasObjectList)
            return nullptr;
        for (const d2aCanvasObjectPtr& child : *children)
            if (auto* appearance = wxDynamicCast(child.Get(), d2aAppear); appearance && passes(*appearance))
                return appearance;
        return nullptr;
    }

} // namespace

bool d2aHitPlaceholder(d2aIterC& ic, d2aHitEvent& hitEvent, double width, double height)
{
    // The stroke's extent is added to the hit margin, so the outer half of a thick border still
    // counts. The result is stored for a miss as well.
    const double margin = ic.GetTransformedHitMargin() + ic.GetStrokeWorldExtend();
    const d2aHitResult result = HitTestRectangle(hitEvent.x, hitEvent.y, 0, 0, width, height, margin);
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

void d2aDrawPlaceholder(d2aIterC& ic, double width, double height, double radius, const wxString& title,
                        double titleY, int alignment)
{
    // The title is drawn in the bold font and the small font stays set on return; DoRender relies
    // on that for its lines of text. A font that does not exist leaves the drawer's current one.
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->DrawRoundedRectangle(0, 0, width, height, radius);
    if (d2aDefaultFontBold)
        drawer->SetFont(*d2aDefaultFontBold);
    drawer->DrawText(title, 0, titleY, alignment);
    if (d2aDefaultFontSmall)
        drawer->SetFont(*d2aDefaultFontSmall);
}

d2aCanvasObject* d2aCameleon::GetCameleonRoot()
{
    return CameleonRoot().Get();
}

void d2aCameleon::SetCameleonRoot(d2aCanvasObject* root)
{
    CameleonRoot() = root;
}

std::uint64_t d2aCameleon::CurrentStamp()
{
    return ChangeCounter();
}

void d2aCameleon::Touch()
{
    m_lastModification = ++ChangeCounter();
}

d2aCameleon* d2aCameleon::FindCameleon(const wxString& name)
{
    // The first child with exactly this name wins, so a later cameleon of the same name is not
    // found. Deeper levels are not searched.
    d2aCanvasObject* root = GetCameleonRoot();
    if (!root || root->GetChildObjectList() == wxNullCanvasObjectList)
        return nullptr;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (auto* cameleon = wxDynamicCast(child.Get(), d2aCameleon); cameleon && cameleon->GetName() == name)
            return cameleon;
    return nullptr;
}

d2aCameleon::d2aCameleon(const wxString& name, double x, double y, d2aHabitat* habitat)
    : d2aHasParameters(x, y), m_habitat(habitat), m_name(name)
{
    // The habitat's template is cloned deeply, so edits of the new cameleon do not reach it. An
    // empty name keeps the name of the template's drawing. Without a template the drawing starts
    // empty, and a missing habitat is looked up before InitDrawing hands it on.
    d2aDrawing* model = habitat ? habitat->GetCameleonTemplate() : nullptr;
    if (model) {
        m_drawing = static_cast<d2aDrawing*>(model->Clone(clone_deep));
        if (!name.empty())
            m_drawing->SetName(name);
    } else {
        m_drawing = new d2aDrawing;
        if (!m_habitat)
            m_habitat = GetHabitat();
    }
    InitDrawing();
    Touch();
}

d2aCameleon::d2aCameleon(const d2aCameleon& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aHasParameters(other, options, refs), m_habitat(other.m_habitat), m_drawingId(other.m_drawingId),
      m_isTemplate(other.m_isTemplate), m_isMultiRef(other.m_isMultiRef)
{
    // This option makes a copy that shares the drawing. The drawing's parent remains the original
    // cameleon.
    if (options & 0x100) {
        m_name = "drag";
        m_drawing = other.m_drawing;
    } else {
        // The name comes from the copy's own id, so a lookup by the original's name does not find
        // the copy.
        m_name = d2aIdText(GetUniqueId());
        if ((options & 1) && other.m_drawing) {
            TakeDrawing(static_cast<d2aDrawing*>(other.m_drawing->Clone(options | 0x80, refs)));
        } else {
            m_drawing = other.m_drawing;
        }
    }
    Touch();
}

d2aCameleon::~d2aCameleon()
{
    // A shared drawing can outlive this cameleon, so its back pointer must go. The comparison
    // keeps a sharing copy from cutting the link to the original.
    if (m_drawing && m_drawing->GetParent() == this)
        m_drawing->SetParent(nullptr);
}

d2aObject* d2aCameleon::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aCameleon(*this, options, refs);
}

void d2aCameleon::InitDrawing()
{
    m_drawing->SetHabitat(m_habitat);
    m_drawing->SetParent(this);
    m_drawing->SetDrawingId(d2aDrawingId_appearances());
}

void d2aCameleon::TakeDrawing(d2aDrawing* drawing)
{
    // Turns the links of a cloned drawing to this cameleon: the parent, and the cameleon of each
    // appearance at the top. Released appearances are left as they are.
    m_drawing = drawing;
    m_drawing->SetParent(this);
    d2aCanvasObjectList* children = m_drawing->GetRootObject()->GetChildObjectList();
    if (children == wxNullCanvasObjectList)
        return;
    for (const d2aCanvasObjectPtr& child : *children)
        if (auto* appearance = wxDynamicCast(child.Get(), d2aAppear); appearance && !appearance->GetRelease())
            appearance->SetCameleon(this);
}

double d2aCameleon::Unit() const
{
    // Scales the placeholder: a grid distance of 2 makes it 60 wide and 20 high, no habitat 30 by
    // 10.
    return m_habitat ? m_habitat->GetCameleonGridDistance() : 1;
}

void d2aCameleon::OnModified(d2aDrawingEvent& event)
{
    // Handlers connected to the cameleon (the document) see it next.
    event.Skip();
}

void d2aCameleon::AddAppearance(d2aAppear* appearance)
{
    wxCHECK_RET(appearance, "no appearance");
    // A second appearance of the same class is accepted, but GetDiagram and its like go on
    // returning the first.
    m_drawing->Append(appearance);
    appearance->SetCameleon(this);
}

d2aAppear* d2aCameleon::GetAppearanceByClassName(const wxString& className) const
{
    // The class name must match exactly, so an object of a derived class is not found.
    // AppearanceOf depends on this for its static cast.
    return FirstAppearanceIn(m_drawing.Get(), [&className](const d2aAppear& appearance) {
        return className == appearance.GetClassInfo()->GetClassName();
    });
}

d2aAppear* d2aCameleon::GetAppearanceByName(const wxString& name) const
{
    return FirstAppearanceIn(m_drawing.Get(),
                             [&name](const d2aAppear& appearance) { return appearance.GetName() == name; });
}

wxPoint2DDouble d2aCameleon::NextAppearancePosition()
{
    d2aCanvasObject* root = m_drawing->GetRootObject();
    // The bounding box is current only after an update. An empty drawing has no valid box and
    // gives (0, -1).
    root->Update(UpdateAll);
    const d2aBoundingBox& box = root->GetBbox();
    if (!box.GetValid())
        return {0, -1};
    return {box.GetMinX(), (YAxisUp ? box.GetMaxY() : box.GetMinY()) - 1};
}

template <class A> A* d2aCameleon::AppearanceOf(bool create)
{
    if (auto* found = static_cast<A*>(GetAppearanceByClassName(wxCLASSINFO(A)->GetClassName()));
        found || !create)
        return found;
    auto* appearance = new A(this, 0, 0);
    // Placed before it is appended, so that the box measured covers the appearances already there.
    appearance->SetPosXyPoint(NextAppearancePosition());
    m_drawing->Append(appearance);
    return appearance;
}

d2aDiagram* d2aCameleon::GetDiagram(bool create)
{
    return AppearanceOf<d2aDiagram>(create);
}

d2aSymbol* d2aCameleon::GetSymbol(bool create)
{
    return AppearanceOf<d2aSymbol>(create);
}

d2aBuildIn* d2aCameleon::GetBuildIn(bool create)
{
    return AppearanceOf<d2aBuildIn>(create);
}

d2aGui* d2aCameleon::GetGui(bool create)
{
    return AppearanceOf<d2aGui>(create);
}

void d2aCameleon::AddToRoot(bool place)
{
    // Without a root, or when the cameleon is already in it, nothing changes, not even the
    // position.
    d2aCanvasObject* root = GetCameleonRoot();
    // A root inside this cameleon would come to hold itself.
    if (!root || root == this || root->Find(this) || HoldsInTree(root))
        return;
    // The root is updated first to make its box current. An empty root has no valid box, and the
    // cameleon keeps its position.
    if (place) {
        root->Update(UpdateAll);
        const d2aBoundingBox& box = root->GetBbox();
        if (box.GetValid())
            SetPosXY(box.GetMinX(), (YAxisUp ? box.GetMaxY() : box.GetMinY()) - 1);
    }
    root->Append(this);
}

void d2aCameleon::CopyInstanceParameters(d2aCameleonInst* instance) const
{
    // Only parameters flagged for instances are handed over, each as a deep clone, so a change in
    // the instance does not alter the cameleon's own value.
    for (const auto& [id, value] : GetParameters())
        if (id->GetFlags() & InstanceParameter)
            instance->SetParameter(id.Get(), d2aNamedPropertyPtr(value->Clone(clone_deep)).Get());
}

bool d2aCameleon::UpdateAppearance(d2aAppear* appearance, int mode)
{
    // A diagram with no pending updates returns early and keeps the cached box; other kinds are
    // updated on every call. True therefore says that the update ran, not that something changed.
    d2aDrawing* drawing = appearance ? appearance->GetDrawing() : nullptr;
    if (wxDynamicCast(appearance, d2aDiagram) && drawing && !drawing->GetUpdatesPending())
        return false;
    bool changed = false;
    if (drawing) {
        changed = drawing->GetRootObject()->Update(mode);
        drawing->SetUpdatesPending(false);
    }
    // The box is rebuilt when it was never valid or the contents changed, then mapped by the
    // cameleon's matrix. A null appearance gives a box of zero size.
    if (!m_appearanceBox.GetValid() || changed) {
        m_appearanceBox = appearance ? appearance->GetBbox() : d2aBoundingBox(0, 0, 0, 0);
        m_appearanceBox.MapBbox(GetTransformMatrix());
    }
    return true;
}

d2aCanvasObject* d2aCameleon::PushInto(d2aCanvasObject* parent)
{
    // Entering an instance that shows the symbol leads to the diagram if there is one, else into
    // the symbol. The lookups pass false, so entering does not create an appearance. In all other
    // cases the drawing's root object is entered.
    if (auto* instance = wxDynamicCast(parent, d2aCameleonInst)) {
        d2aAppear* shown = instance->GetAppearance();
        d2aDiagram* diagram = GetDiagram(false);
        if (shown && shown == diagram)
            return diagram->PushInto(parent);
        if (d2aSymbol* symbol = GetSymbol(false); shown && shown == symbol)
            return diagram ? diagram->PushInto(parent) : symbol->PushInto(parent);
    }
    return m_drawing->GetRootObject();
}

void d2aCameleon::DoWalker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    if (!walker.EnterCameleon(this))
        return;
    d2aHasParameters::DoWalker(parent, walker);
    // The flag stops a walk that comes back to this cameleon through its own drawing, which would
    // otherwise not end. The parameters have been walked by then.
    if (walker.GetSkipCameleonDrawings() || !m_drawing || m_walking)
        return;
    m_walking = true;
    m_drawing->Walker(this, walker);
    m_walking = false;
}

d2aBoundingBox d2aCameleon::DoGetUnTransformedBbox(int) const
{
    // DoIsHitWorld and DoRender use the same 30 by 10 units with the same sign; a change of size
    // has to be made in all three.
    const double u = Unit();
    return d2aBoundingBox(0, 0, 30 * u, 10 * u * (YAxisUp ? 1 : -1));
}

bool d2aCameleon::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    return d2aHitPlaceholder(ic, hitEvent, 30 * Unit(), 10 * Unit() * (YAxisUp ? 1 : -1));
}

void d2aCameleon::DoRender(d2aIterC& ic, int)
{
    const double u = Unit();
    const double s = YAxisUp ? 1 : -1;
    const int alignment = YAxisUp ? wxMINX | wxMAXY : wxMINX | wxMINY;
    d2aDrawPlaceholder(ic, 30 * u, 10 * u * s, u, " cam : " + m_name, 2 * u * s, alignment);
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    d2aCanvasObjectList* children =
        m_drawing ? m_drawing->GetRootObject()->GetChildObjectList() : wxNullCanvasObjectList;
    if (children == wxNullCanvasObjectList)
        return;
    double y = 3.1 * u * s;
    for (const d2aCanvasObjectPtr& child : *children) {
        auto* appearance = wxDynamicCast(child.Get(), d2aAppear);
        if (!appearance || appearance->GetRelease())
            continue;
        drawer->DrawText(wxString("type: ") + appearance->GetClassInfo()->GetClassName(), 2 * u, y,
                         alignment);
        y += 1.2 * u * s;
        drawer->DrawText("name: " + appearance->GetName(), 2 * u, y, alignment);
        y += 1.2 * u * s;
    }
}
