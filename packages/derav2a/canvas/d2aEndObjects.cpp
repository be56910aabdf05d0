#include <derav2a/canvas/d2aEndObjects.h>

#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <cmath>

d2aEndObjects::d2aEndObjects(const d2aEndObjects& other, d2aCloneOptions options, d2aRefMap* refs,
                             bool cloneObjects)
    : m_xscale(other.m_xscale), m_yscale(other.m_yscale)
{
    // As for children, only the object copied itself gives its source an
    // edit-copy link: ending an edit removes that one, and a link from the
    // source's end object would hold its copy, which holds the source's end
    // object back as its original, for good.
    const d2aCloneOptions endOptions = options & ~d2aCanvasObject::CloneSetEditcopy;
    const auto copy = [&](const d2aCanvasObjectPtr& object) -> d2aCanvasObject* {
        if (!object || !cloneObjects)
            return object.Get();
        return wxDynamicCast(object->Clone(endOptions, refs), d2aCanvasObject);
    };
    m_begin = copy(other.m_begin);
    m_end = copy(other.m_end);
}

d2aAffineMatrix d2aEndObjects::Placement(double x, double y, double angle, double xscale, double yscale)
{
    const double c = std::cos(angle), s = std::sin(angle);
    d2aAffineMatrix matrix;
    matrix.SetValue(0, 0, c * xscale);
    matrix.SetValue(0, 1, s * xscale);
    matrix.SetValue(1, 0, -s * yscale);
    matrix.SetValue(1, 1, c * yscale);
    matrix.SetValue(2, 0, x);
    matrix.SetValue(2, 1, y);
    return matrix;
}

void d2aEndObjects::SetBegin(d2aCanvasObject& owner, d2aCanvasObject* object)
{
    owner.SetPending(true);
    m_begin = object;
    if (object && owner.GetRoot())
        object->SetRoot(owner.GetRoot(), true);
}

void d2aEndObjects::SetEnd(d2aCanvasObject& owner, d2aCanvasObject* object)
{
    owner.SetPending(true);
    m_end = object;
    if (object && owner.GetRoot())
        object->SetRoot(owner.GetRoot(), true);
}

d2aCanvasObject* d2aEndObjects::Derived(std::size_t index) const
{
    std::size_t present = 0;
    for (d2aCanvasObject* object : {m_begin.Get(), m_end.Get()})
        if (object && present++ == index)
            return object;
    return nullptr;
}

// ----------------------------------------------------------------- storage

void d2aEndObjects::SaveAttributes(d2aIOHandlerXmlSerOut& out, const char* beginName, const char* endName,
                                   bool scalesAreLengths) const
{
    if (m_begin || m_end) {
        const double scale = scalesAreLengths ? out.GetScale() : 1.0;
        out.WriteAttribute("xscale", m_xscale * scale);
        out.WriteAttribute("yscale", m_yscale * scale);
    }
    if (m_begin)
        out.WriteAttribute(beginName, static_cast<long long>(m_begin->GetUniqueId()));
    if (m_end)
        out.WriteAttribute(endName, static_cast<long long>(m_end->GetUniqueId()));
}

void d2aEndObjects::LoadAttributes(const d2aIOHandlerXmlSerIn& in, const char* beginName, const char* endName,
                                   bool scalesAreLengths)
{
    const double scale = scalesAreLengths ? in.GetScale() : 1.0;
    m_xscale = in.GetAttributeValueDouble("xscale", 0) * scale;
    m_yscale = in.GetAttributeValueDouble("yscale", 0) * scale;
    m_beginId = in.GetAttributeValue(beginName, wxString());
    m_endId = in.GetAttributeValue(endName, wxString());
}

void d2aEndObjects::SaveDerived(d2aCanvasObject& owner, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite) const
{
    const bool writeBegin = m_begin && !m_begin->GetCheck();
    const bool writeEnd = m_end && !m_end->GetCheck() && m_end != m_begin;
    if (!writeBegin && !writeEnd)
        return;
    out.WriteStartElement("derived");
    // The reader finds them by the ids of the attributes, so each is
    // written with its id, also when the owner holds the only reference: a
    // second counted reference for the time of the write makes the writer
    // put it out.
    for (d2aCanvasObject* object : {writeBegin ? m_begin.Get() : nullptr, writeEnd ? m_end.Get() : nullptr}) {
        if (!object)
            continue;
        const d2aCanvasObjectPtr keep(object);
        object->Save(&owner, out, towrite);
    }
    out.WriteEndElement();
}

void d2aEndObjects::LoadDerived(d2aCanvasObject& owner, d2aIOHandlerXmlSerIn& in)
{
    if (in.AtStartTag("derived")) {
        in.Require(START_TAG, "derived");
        in.Next();
        while (in.AtStartTag("o")) {
            d2aSmrtPtr<d2aObject> object = in.LoadOneObject(&owner);
            if (object && !Take(owner, object.Get()))
                TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                               _("Object inside derived at line %d is neither begin nor end"),
                                               in.GetCurrentLineNumber());
        }
        in.Require(END_TAG, "derived");
        in.Next();
    }
    // Objects written before the owner (or after it) are linked by id.
    for (const wxString* id : {&m_beginId, &m_endId})
        if (!id->empty())
            in.ResolveOrAddLink(&owner, *id);
}

bool d2aEndObjects::Awaits(const d2aObject* object) const
{
    const auto* canvasObject = wxDynamicCast(object, d2aCanvasObject);
    if (!canvasObject)
        return false;
    const wxString id = d2aIdText(canvasObject->GetUniqueId());
    return id == m_beginId || id == m_endId;
}

bool d2aEndObjects::Link(d2aCanvasObject& owner, d2aObject* object)
{
    return Awaits(object) && Take(owner, object);
}

bool d2aEndObjects::Take(d2aCanvasObject& owner, d2aObject* object)
{
    auto* canvasObject = wxDynamicCast(object, d2aCanvasObject);
    if (!canvasObject)
        return false;
    const wxString id = d2aIdText(canvasObject->GetUniqueId());
    // An owner that reached itself through its end objects would be drawn,
    // walked and freed without end.
    if ((id == m_beginId || id == m_endId) && canvasObject->HoldsInTree(&owner)) {
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse, _("Reference %s refused: the object would hold itself"),
                                       id);
        m_beginId.clear();
        m_endId.clear();
        return false;
    }
    bool taken = false;
    if (!m_beginId.empty() && id == m_beginId) {
        m_begin = canvasObject;
        m_beginId.clear();
        taken = true;
    }
    if (!m_endId.empty() && id == m_endId) {
        m_end = canvasObject;
        m_endId.clear();
        taken = true;
    }
    return taken;
}

// ---------------------------------------------------------- walk and draw

void d2aEndObjects::Walk(d2aCanvasObject& owner, d2aWalkerIOHandler& walker) const
{
    // Held while walked: a walker may change what the owner holds.
    const d2aCanvasObjectPtr begin = m_begin;
    const d2aCanvasObjectPtr end = m_end;
    if (begin)
        begin->Walker(&owner, walker);
    if (end)
        end->Walker(&owner, walker);
}

bool d2aEndObjects::Update(int mode) const
{
    bool changed = false;
    if (m_begin)
        changed |= m_begin->Update(mode);
    if (m_end)
        changed |= m_end->Update(mode);
    return changed;
}

void d2aEndObjects::AddBoxes(d2aBoundingBox& box, const d2aAffineMatrix& beginPlace,
                             const d2aAffineMatrix& endPlace) const
{
    if (m_begin)
        box.Expand(m_begin->GetMappedBbox(beginPlace));
    if (m_end)
        box.Expand(m_end->GetMappedBbox(endPlace));
}

void d2aEndObjects::RenderAt(d2aIterC& ic, d2aCanvasObject* object, const d2aAffineMatrix& placement,
                             int clipparent)
{
    const d2aIterCU placed(ic, placement);
    // Marked pending before and after it is drawn, as its flag changes mark
    // it too: it is no child of its owner, so the update pass that follows
    // only clears the mark and draws nothing again.
    const bool sameLayer = object->GetChildrenOnSameLayer();
    object->SetPending(true);
    object->SetChildrenOnSameLayer(true);
    object->Render(ic, clipparent);
    object->SetPending(true);
    object->SetChildrenOnSameLayer(sameLayer);
}

bool d2aEndObjects::HitAt(d2aIterC& ic, d2aHitEvent& hitEvent, d2aCanvasObject* object,
                          const d2aAffineMatrix& placement)
{
    const double x = hitEvent.x, y = hitEvent.y;
    bool hit = false;
    {
        const d2aIterCU placed(ic, placement);
        hit = object->IsHitWorld(ic, hitEvent) != nullptr;
    }
    hitEvent.x = x;
    hitEvent.y = y;
    return hit;
}
