// Properties that hold a reference rather than a plain value: another model
// object (counted or auto-zero), a toolkit object, an untyped pointer, a menu
// or a window.
#pragma once

#include <wx/menu.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <derav2a/general/d2aNamedProperty.h>

class wxTipWindow;

// The part that the counted and the auto-zero reference share: the held
// object, its text forms and its element inside the property element.
template <class Derived, class Ptr> class d2aObjectRefPropertyT : public d2aValuePropertyT<Derived, Ptr>
{
public:
    d2aObject* GetRefObject() const override { return this->m_value.Get(); }
    d2aObject* FindRefObject() const override { return this->m_value.Get(); }
    wxString StringRepresentation() const override { return this->GetName() + StringValueRepresentation(); }
    wxString StringValueRepresentation() const override { return this->m_value ? "RefObject" : "NULL"; }

protected:
    d2aObjectRefPropertyT() : d2aValuePropertyT<Derived, Ptr>(Ptr()) {}
    d2aObjectRefPropertyT(const d2aPropertyId* id, d2aObject* object)
        : d2aValuePropertyT<Derived, Ptr>(id, Ptr(object))
    {
    }
    d2aObjectRefPropertyT(const d2aObjectRefPropertyT& other) = default;

    // The held object as a child element, or as a reference element when it
    // was written before in this save.
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override
    {
        if (part == d2aXmlSer_Content && this->m_value)
            this->m_value->Save(parent, out, towrite);
    }
};

// Holds a counted reference to an object.
class d2aProperty : public d2aObjectRefPropertyT<d2aProperty, d2aSmrtPtr<d2aObject>>
{
    wxDECLARE_DYNAMIC_CLASS(d2aProperty);

public:
    d2aProperty() = default;
    d2aProperty(const d2aPropertyId* id, d2aObject* object) : d2aObjectRefPropertyT(id, object) {}
    d2aProperty(const d2aProperty& other) = default;

protected:
    d2aNamedProperty* DoClone(uint32_t options, d2aRefMap* refs) const override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
};

// Points at an object without owning it; reads none once the object is gone.
class d2aAutoZeroProperty : public d2aObjectRefPropertyT<d2aAutoZeroProperty, d2aAutoZeroPtr<d2aObject>>
{
    wxDECLARE_DYNAMIC_CLASS(d2aAutoZeroProperty);

public:
    d2aAutoZeroProperty() = default;
    d2aAutoZeroProperty(const d2aPropertyId* id, d2aObject* object) : d2aObjectRefPropertyT(id, object) {}
    d2aAutoZeroProperty(const d2aAutoZeroProperty& other) = default;

protected:
    d2aNamedProperty* DoClone(uint32_t options, d2aRefMap* refs) const override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
};

// Shares the data of a toolkit object; not stored in files.
class d2aObjectProperty : public d2aValuePropertyT<d2aObjectProperty, wxObject>
{
    wxDECLARE_DYNAMIC_CLASS(d2aObjectProperty);

public:
    D2A_VALUE_PROPERTY_CTORS(d2aObjectProperty, wxObject, wxObject())
};

// An untyped pointer; a pointer never survives a file.
class d2aVoidPtrProperty : public d2aValuePropertyT<d2aVoidPtrProperty, void*>
{
    wxDECLARE_DYNAMIC_CLASS(d2aVoidPtrProperty);

public:
    D2A_VALUE_PROPERTY_CTORS(d2aVoidPtrProperty, void*, nullptr)
    void* GetVoidPtr() const override { return m_value; }
    wxString StringRepresentation() const override { return GetName() + StringValueRepresentation(); }
    wxString StringValueRepresentation() const override { return m_value ? "VOID" : "NULL"; }

protected:
    D2A_DECLARE_XML()
};

// A menu, not owned.
class d2aMenuProperty : public d2aValuePropertyT<d2aMenuProperty, wxMenu*>
{
    wxDECLARE_DYNAMIC_CLASS(d2aMenuProperty);

public:
    D2A_VALUE_PROPERTY_CTORS(d2aMenuProperty, wxMenu*, nullptr)
};

// A window, closed when the property dies. The window is held weakly: when it
// is destroyed elsewhere (or closed by a copy of this property) the property
// reads none instead of pointing at freed memory.
class d2aWindowProperty : public d2aNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(d2aWindowProperty);

public:
    using ValueType = wxWindow*;

    d2aWindowProperty() = default;
    d2aWindowProperty(const d2aPropertyId* id, wxWindow* window) : d2aNamedProperty(id), m_window(window) {}
    d2aWindowProperty(const d2aWindowProperty& other)
        : d2aNamedProperty(other), m_window(other.m_window.get())
    {
    }
    ~d2aWindowProperty() override;

    wxWindow* GetValue() const { return m_window.get(); }
    void SetValue(wxWindow* window) { m_window = window; }
    void Assign(const d2aNamedProperty& other) override;

protected:
    d2aNamedProperty* DoClone(uint32_t, d2aRefMap*) const override { return new d2aWindowProperty(*this); }

    wxWeakRef<wxWindow> m_window;
};

// The tip window of a canvas object, with its text and the rectangle in which
// the tip stays open.
class d2aTipWindowProperty : public d2aWindowProperty
{
    wxDECLARE_DYNAMIC_CLASS(d2aTipWindowProperty);

public:
    d2aTipWindowProperty() = default;
    d2aTipWindowProperty(const d2aPropertyId* id, wxWindow* window, const wxString& tipText,
                         const wxRect& rect = wxRect(-20, -20, 40, 40));
    d2aTipWindowProperty(const d2aTipWindowProperty& other);
    ~d2aTipWindowProperty() override;

    void Assign(const d2aNamedProperty& other) override;
    const wxString& GetTipText() const { return m_tipText; }
    const wxRect& GetRect() const { return m_rect; }
    // The tip's bounds for the mouse at this screen point: the rectangle
    // moved so that its own corner lies at the mouse.
    wxRect GetBoundsAt(const wxPoint& mouseOnScreen) const;
    // With the switch set the tip covers the object's area on the screen in
    // place of the rectangle about the mouse.
    bool GetUseObjectArea() const { return m_useObjectArea; }
    void SetUseObjectArea(bool use) { m_useObjectArea = use; }
    // Hides and destroys a tip window that is not going already.
    static void CloseTip(wxTipWindow* tip);

protected:
    d2aNamedProperty* DoClone(uint32_t, d2aRefMap*) const override { return new d2aTipWindowProperty(*this); }

private:
    wxString m_tipText;
    wxRect m_rect{-20, -20, 40, 40};
    bool m_useObjectArea = false;
};
