// Named properties: one value tagged with a property id, counted, cloned,
// shown as text and stored as an XML element inside an object's properties.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/object.h>
#include <wx/uri.h>

#include <cstdint>

#include <derav2a/general/d2aPathList.h>
#include <derav2a/general/d2aPropertyId.h>

class d2aIOHandlerXmlSerIn;
class d2aIOHandlerXmlSerOut;
class d2aWalkerIOHandler;

class d2aNamedProperty : public wxObject
{
    wxDECLARE_ABSTRACT_CLASS(d2aNamedProperty);

public:
    d2aNamedProperty() = default;
    explicit d2aNamedProperty(const d2aPropertyId* id) : m_id(id) {}
    d2aNamedProperty(const d2aNamedProperty& other) : wxObject(other), m_id(other.m_id) {}
    d2aNamedProperty& operator=(const d2aNamedProperty&) = delete;
    ~d2aNamedProperty() override = default;

    // Copies the value of a property of the same class; the id stays.
    virtual void Assign(const d2aNamedProperty& other) = 0;
    virtual bool CanSave() const { return true; }
    // The id a loaded property of this class is bound to (created for a few
    // value classes when no class registered the name).
    virtual const d2aPropertyId* FindOrCreateId(d2aObject* object, const wxString& name);
    // Such ids live as long as the program: at most this many are made
    // (1024), then further unknown properties are dropped with one report,
    // so that hostile files cannot grow the program's memory without bound.
    // Returns the cap before (tests lower it).
    static size_t SetMaxIdsCreatedOnLoad(size_t max);
    static size_t GetIdsCreatedOnLoad();

    virtual wxString GetString() const;
    virtual double GetDouble() const;
    virtual float GetFloat() const;
    virtual bool GetBool() const;
    virtual int16_t GetInt16() const;
    virtual uint16_t GetUint16() const;
    virtual int32_t GetInt32() const;
    virtual uint32_t GetUint32() const;
    virtual void* GetVoidPtr() const;
    virtual d2aObject* GetRefObject() const;
    virtual d2aObject* FindRefObject() const { return nullptr; }

    virtual wxString StringRepresentation() const { return GetName(); }
    virtual wxString StringValueRepresentation() const;

    virtual bool IsVisible() const { return true; }
    virtual bool CanRender() const { return false; }
    virtual void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker);
    // A walk over the property reaches no object: a property class whose
    // DoWalker walks one answers false.
    virtual bool WalksNoObject() const { return true; }

    virtual void Save(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite);
    virtual void Load(wxObject* parent, d2aIOHandlerXmlSerIn& in);

    const d2aPropertyId* GetId() const;
    bool HasId() const { return m_id != nullptr; }
    wxString GetName() const;
    d2aNamedProperty* Clone(uint32_t options, d2aRefMap* refs = nullptr) const
    {
        return DoClone(options, refs);
    }

    void SmrtPtrOwn() { ++m_refcount; }
    bool SmrtPtrRelease();
    int32_t GetRefCount() const { return m_refcount; }

protected:
    virtual void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                        d2aObjectList* towrite);
    virtual void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part);
    virtual d2aNamedProperty* DoClone(uint32_t options, d2aRefMap* refs) const = 0;

    // Reports an assignment from a property of another class.
    static void WrongClass();

    const d2aPropertyId* m_id = nullptr;

private:
    int32_t m_refcount = 0;
};

// Value holder shared by the value classes: the value, its plain copy and the
// copying operations; the concrete class adds its text and XML forms.
template <class Derived, class T> class d2aValuePropertyT : public d2aNamedProperty
{
public:
    using ValueType = T;
    using ValueBase = d2aValuePropertyT;

    const T& GetValue() const { return m_value; }
    T& GetValueRef() { return m_value; }
    void SetValue(const T& value) { m_value = value; }

    void Assign(const d2aNamedProperty& other) override
    {
        if (const Derived* same = dynamic_cast<const Derived*>(&other))
            m_value = same->m_value;
        else
            WrongClass();
    }

protected:
    explicit d2aValuePropertyT(const T& value) : m_value(value) {}
    d2aValuePropertyT(const d2aPropertyId* id, const T& value) : d2aNamedProperty(id), m_value(value) {}
    d2aValuePropertyT(const d2aValuePropertyT& other) = default;

    d2aNamedProperty* DoClone(uint32_t, d2aRefMap*) const override
    {
        return new Derived(static_cast<const Derived&>(*this));
    }

    T m_value;
};

// Declares the constructors every value class has: the default one for
// creation by class name, one from id and value, and the copy.
#define D2A_VALUE_PROPERTY_CTORS(Class, T, defaultValue)                                                     \
    Class() : ValueBase(defaultValue) {}                                                                     \
    Class(const d2aPropertyId* id, const ValueType& value) : ValueBase(id, value) {}                         \
    Class(const Class& other) = default;

// A value class whose element holds the value in one attribute, shown as
// "name = text". By default the attribute is "value" with the number as
// the writer and the reader take it, and the text is the whole number; a
// class declares its own static ValueText, SaveValue or LoadValue where its
// form differs.
template <class Derived, class T> class d2aAttrValuePropertyT : public d2aValuePropertyT<Derived, T>
{
public:
    // The value is all a property of these classes holds (see SwapWithObject).
    static constexpr bool AssignCopiesAll = true;

    wxString StringRepresentation() const override
    {
        return wxString::Format("%s = %s", this->GetName(), StringValueRepresentation());
    }
    wxString StringValueRepresentation() const override { return Derived::ValueText(this->m_value); }

    static wxString ValueText(const T& value)
    {
        return wxString::Format("%lld", static_cast<long long>(value));
    }
    static void SaveValue(d2aIOHandlerXmlSerOut& out, T& value);
    static void LoadValue(d2aIOHandlerXmlSerIn& in, T& value);

protected:
    using ValueBase = d2aAttrValuePropertyT;
    using d2aValuePropertyT<Derived, T>::d2aValuePropertyT;

    D2A_DECLARE_XML()
};

// The constructors and the class info of a value class stored as one
// attribute.
#define D2A_ATTR_VALUE_PROPERTY(Class, T, defaultValue)                                                      \
    wxDECLARE_DYNAMIC_CLASS(Class);                                                                          \
                                                                                                             \
public:                                                                                                      \
    D2A_VALUE_PROPERTY_CTORS(Class, T, defaultValue)

class d2aBoolProperty : public d2aAttrValuePropertyT<d2aBoolProperty, bool>
{
    D2A_ATTR_VALUE_PROPERTY(d2aBoolProperty, bool, true)
    bool GetBool() const override { return m_value; }
    wxString StringRepresentation() const override { return GetName() + StringValueRepresentation(); }
    static wxString ValueText(bool value) { return value ? "true" : "false"; }
    static void LoadValue(d2aIOHandlerXmlSerIn& in, bool& value);
    const d2aPropertyId* FindOrCreateId(d2aObject* object, const wxString& name) override;
    static d2aBoolProperty* CreateFromString(const d2aPropertyId* id, const wxString& text);
};

class d2aInt16Property : public d2aAttrValuePropertyT<d2aInt16Property, int16_t>
{
    D2A_ATTR_VALUE_PROPERTY(d2aInt16Property, int16_t, 0)
    int16_t GetInt16() const override { return m_value; }
};

class d2aUint16Property : public d2aAttrValuePropertyT<d2aUint16Property, uint16_t>
{
    D2A_ATTR_VALUE_PROPERTY(d2aUint16Property, uint16_t, 0)
    uint16_t GetUint16() const override { return m_value; }
    static d2aUint16Property* CreateFromString(const d2aPropertyId* id, const wxString& text);
};

class d2aInt32Property : public d2aAttrValuePropertyT<d2aInt32Property, int32_t>
{
    D2A_ATTR_VALUE_PROPERTY(d2aInt32Property, int32_t, 0)
    int32_t GetInt32() const override { return m_value; }
    const d2aPropertyId* FindOrCreateId(d2aObject* object, const wxString& name) override;
    static d2aInt32Property* CreateFromString(const d2aPropertyId* id, const wxString& text);
};

class d2aUint32Property : public d2aAttrValuePropertyT<d2aUint32Property, uint32_t>
{
    D2A_ATTR_VALUE_PROPERTY(d2aUint32Property, uint32_t, 0)
    uint32_t GetUint32() const override { return m_value; }
    // Values above the signed range read back as written.
    static void LoadValue(d2aIOHandlerXmlSerIn& in, uint32_t& value);
    static d2aUint32Property* CreateFromString(const d2aPropertyId* id, const wxString& text);
};

class d2aFloatProperty : public d2aAttrValuePropertyT<d2aFloatProperty, float>
{
    D2A_ATTR_VALUE_PROPERTY(d2aFloatProperty, float, 0)
    float GetFloat() const override { return m_value; }
    double GetDouble() const override { return m_value; }
    wxString StringRepresentation() const override;
    static wxString ValueText(float value);
    static void LoadValue(d2aIOHandlerXmlSerIn& in, float& value);
};

class d2aDoubleProperty : public d2aAttrValuePropertyT<d2aDoubleProperty, double>
{
    D2A_ATTR_VALUE_PROPERTY(d2aDoubleProperty, double, 0)
    double GetDouble() const override { return m_value; }
    static wxString ValueText(double value);
    const d2aPropertyId* FindOrCreateId(d2aObject* object, const wxString& name) override;
    static d2aDoubleProperty* CreateFromString(const d2aPropertyId* id, const wxString& text);
};

class d2aStringProperty : public d2aAttrValuePropertyT<d2aStringProperty, wxString>
{
    D2A_ATTR_VALUE_PROPERTY(d2aStringProperty, wxString, wxString())
    wxString GetString() const override { return m_value; }
    wxString StringRepresentation() const override { return GetName() + m_value; }
    static wxString ValueText(const wxString& value) { return value; }
    static void SaveValue(d2aIOHandlerXmlSerOut& out, wxString& value);
    static void LoadValue(d2aIOHandlerXmlSerIn& in, wxString& value);
    const d2aPropertyId* FindOrCreateId(d2aObject* object, const wxString& name) override;
    static d2aStringProperty* CreateFromString(const d2aPropertyId* id, const wxString& text);
};

// Stored in the attribute "colour", shown as "{r g b}".
class d2aColourProperty : public d2aAttrValuePropertyT<d2aColourProperty, wxColour>
{
    D2A_ATTR_VALUE_PROPERTY(d2aColourProperty, wxColour, wxColour())
    static wxString ValueText(const wxColour& value);
    static void SaveValue(d2aIOHandlerXmlSerOut& out, wxColour& value);
    static void LoadValue(d2aIOHandlerXmlSerIn& in, wxColour& value);
    static d2aColourProperty* CreateFromString(const d2aPropertyId* id, const wxString& text);
};

// Stored in the attribute "datetime"; an invalid time is saved as now.
class d2aDateTimeProperty : public d2aAttrValuePropertyT<d2aDateTimeProperty, wxDateTime>
{
    D2A_ATTR_VALUE_PROPERTY(d2aDateTimeProperty, wxDateTime, wxDateTime())
    static wxString ValueText(const wxDateTime& value);
    static void SaveValue(d2aIOHandlerXmlSerOut& out, wxDateTime& value);
    static void LoadValue(d2aIOHandlerXmlSerIn& in, wxDateTime& value);
    static d2aDateTimeProperty* CreateFromString(const d2aPropertyId* id, const wxString& text);
};

// Stored in the attribute "fullfilename".
class d2aFileNameProperty : public d2aAttrValuePropertyT<d2aFileNameProperty, wxFileName>
{
    D2A_ATTR_VALUE_PROPERTY(d2aFileNameProperty, wxFileName, wxFileName())
    static wxString ValueText(const wxFileName& value) { return value.GetFullPath(); }
    static void SaveValue(d2aIOHandlerXmlSerOut& out, wxFileName& value);
    static void LoadValue(d2aIOHandlerXmlSerIn& in, wxFileName& value);
};

// Stored as the items joined by commas, shown as the items run together.
class d2aArrayStringProperty : public d2aAttrValuePropertyT<d2aArrayStringProperty, wxArrayString>
{
    D2A_ATTR_VALUE_PROPERTY(d2aArrayStringProperty, wxArrayString, wxArrayString())
    static wxString ValueText(const wxArrayString& value);
    static void SaveValue(d2aIOHandlerXmlSerOut& out, wxArrayString& value);
    static void LoadValue(d2aIOHandlerXmlSerIn& in, wxArrayString& value);
};

class d2aUriProperty : public d2aValuePropertyT<d2aUriProperty, wxURI>
{
    wxDECLARE_DYNAMIC_CLASS(d2aUriProperty);

public:
    D2A_VALUE_PROPERTY_CTORS(d2aUriProperty, wxURI, wxURI())
    static d2aUriProperty* CreateFromString(const d2aPropertyId* id, const wxString& text);

protected:
    D2A_DECLARE_XML()
};

class d2aPathListProperty : public d2aValuePropertyT<d2aPathListProperty, d2aPathList>
{
    wxDECLARE_DYNAMIC_CLASS(d2aPathListProperty);

public:
    D2A_VALUE_PROPERTY_CTORS(d2aPathListProperty, d2aPathList, d2aPathList())
    static d2aPathListProperty* CreateFromString(const d2aPropertyId* id, const wxString& text);
};

// Colour texts as files and the SVG reader give them: "#RRGGBB[AA]",
// "rgb(r,g,b)", six hex digits, "r,g,b", "r g b" or a colour name.
wxColour ParseSvgColour(const wxString& text);
// Six hex digits (opaque) or eight (with alpha); any other length is opaque
// black; a pair that is no hex number counts as 0.
wxColour HexToColour(const wxString& text);
