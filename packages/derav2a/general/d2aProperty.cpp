#include <derav2a/general/d2aProperty.h>

#include <wx/tipwin.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aAutoZeroProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aObjectProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aVoidPtrProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aMenuProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWindowProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aTipWindowProperty, d2aWindowProperty);

d2aNamedProperty* d2aProperty::DoClone(uint32_t options, d2aRefMap*) const
{
    const bool deep = (options & 2) && m_value && m_id && m_id->CheckFlags(d2aPropertyId::CloneHeldObject);
    if (!deep)
        return new d2aProperty(*this);
    return new d2aProperty(m_id, m_value->Clone(options, nullptr));
}

d2aNamedProperty* d2aAutoZeroProperty::DoClone(uint32_t, d2aRefMap*) const
{
    // An auto-zero pointer owns nothing, so a clone of the object it points
    // at would belong to nobody: the copy always points at the same object.
    return new d2aAutoZeroProperty(*this);
}

d2aWindowProperty::~d2aWindowProperty()
{
    if (wxWindow* window = m_window.get())
        window->Close(false);
}

void d2aWindowProperty::Assign(const d2aNamedProperty& other)
{
    if (const d2aWindowProperty* same = dynamic_cast<const d2aWindowProperty*>(&other))
        m_window = same->m_window.get();
    else
        WrongClass();
}

d2aTipWindowProperty::d2aTipWindowProperty(const d2aPropertyId* id, wxWindow* window, const wxString& tipText,
                                           const wxRect& rect)
    : d2aWindowProperty(id, window), m_tipText(tipText), m_rect(rect)
{
}

d2aTipWindowProperty::d2aTipWindowProperty(const d2aTipWindowProperty& other)
    : d2aWindowProperty(other), m_tipText(other.m_tipText), m_rect(0, 0, 0, 0),
      m_useObjectArea(other.m_useObjectArea)
{
}

d2aTipWindowProperty::~d2aTipWindowProperty()
{
    // A tip window clears a pointer of its creator when it closes; that
    // pointer must not outlive the property.
    if (wxTipWindow* tip = dynamic_cast<wxTipWindow*>(m_window.get())) {
        tip->SetTipWindowPtr(nullptr);
        m_window = nullptr;
        CloseTip(tip);
    }
}

void d2aTipWindowProperty::CloseTip(wxTipWindow* tip)
{
    // A tip window handles no close request: it would stay on the screen
    // until the mouse left it. Its own close takes it away, once: a copy of
    // the property may have closed it already, and it goes at idle time.
    if (tip && !wxPendingDelete.Member(tip))
        tip->Close();
}

wxRect d2aTipWindowProperty::GetBoundsAt(const wxPoint& mouseOnScreen) const
{
    wxRect bounds = m_rect;
    bounds.Offset(mouseOnScreen - m_rect.GetTopLeft());
    return bounds;
}

void d2aTipWindowProperty::Assign(const d2aNamedProperty& other)
{
    if (const d2aTipWindowProperty* same = dynamic_cast<const d2aTipWindowProperty*>(&other)) {
        m_window = same->m_window.get();
        m_tipText = same->m_tipText;
    } else {
        WrongClass();
    }
}
