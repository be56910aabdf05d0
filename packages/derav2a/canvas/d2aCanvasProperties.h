// Value properties of canvas objects: a box, byte tags and a counted
// reference to another canvas object.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/artbase/d2aMatrixProperty.h>
#include <derav2a/general/d2aNamedProperty.h>

#include <wx/geometry.h>

#include <cstdint>
#include <vector>

class d2aCanvasObject;

// The class name keeps the spelling that files carry.
class d2aBoudingBoxProperty : public d2aValuePropertyT<d2aBoudingBoxProperty, d2aBoundingBox>
{
    wxDECLARE_DYNAMIC_CLASS(d2aBoudingBoxProperty);

public:
    d2aBoudingBoxProperty() : ValueBase(d2aBoundingBox()) { ++Held; }
    d2aBoudingBoxProperty(const d2aPropertyId* id, const ValueType& value) : ValueBase(id, value) { ++Held; }
    d2aBoudingBoxProperty(const d2aBoudingBoxProperty& other) : ValueBase(other) { ++Held; }
    ~d2aBoudingBoxProperty() override { --Held; }
    // How many boxes exist, wherever they are held: with none, no object
    // keeps the area it covered before a change, and the update pass need
    // not look for such areas to let go of.
    static inline std::int64_t Held = 0;
    // Numbers read as x y pairs; the box encloses every pair (none: invalid).
    static d2aBoudingBoxProperty* CreateFromString(const d2aPropertyId* id, const wxString& text);
    // "minx miny maxx maxy"; empty for an invalid box.
    wxString StringValueRepresentation() const override;
    wxString StringRepresentation() const override { return GetName() + " = " + StringValueRepresentation(); }

protected:
    // Written for reading by eye; a box is recomputed, never read back.
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
};

using d2aTagVec = std::vector<std::uint8_t>;

class d2aTagVecProperty : public d2aValuePropertyT<d2aTagVecProperty, d2aTagVec>
{
    wxDECLARE_DYNAMIC_CLASS(d2aTagVecProperty);

public:
    D2A_VALUE_PROPERTY_CTORS(d2aTagVecProperty, d2aTagVec, d2aTagVec())
    // Tags have no text form: any text gives an empty tag list, and both
    // texts of the property are empty (a property list shown for editing
    // lists the tags without a value).
    static d2aTagVecProperty* CreateFromString(const d2aPropertyId* id, const wxString& text);
    wxString StringRepresentation() const override { return wxString(); }
    wxString StringValueRepresentation() const override { return wxString(); }

protected:
    // One empty "tag" element with its value "v" per tag.
    D2A_DECLARE_XML()
};

// A counted reference to a canvas object, with the switches that say whether
// and when the owner draws it.
class d2aCanvasObjectPtrProperty : public d2aNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(d2aCanvasObjectPtrProperty);

public:
    using ValueType = d2aSmrtPtr<d2aCanvasObject>;

    d2aCanvasObjectPtrProperty();
    d2aCanvasObjectPtrProperty(const d2aPropertyId* id, const ValueType& object, bool visible = false,
                               bool canRender = false);
    d2aCanvasObjectPtrProperty(const d2aCanvasObjectPtrProperty& other);
    ~d2aCanvasObjectPtrProperty() override;

    ValueType GetValue() const;
    void SetValue(const ValueType& object);
    d2aCanvasObject* GetCanvasObject() const;

    void Assign(const d2aNamedProperty& other) override;
    d2aObject* GetRefObject() const override { return m_object.Get(); }
    d2aObject* FindRefObject() const override { return m_object.Get(); }
    bool IsVisible() const override { return m_visible; }
    bool CanRender() const override { return m_canRender; }
    virtual void SetVisible(bool visible) { m_visible = visible; }

    bool GetPreRender() const { return m_preRender; }
    void SetPreRender(bool preRender) { m_preRender = preRender; }
    bool GetSelectedOnly() const { return m_selectedOnly; }
    void SetSelectedOnly(bool selectedOnly) { m_selectedOnly = selectedOnly; }
    void SetCanRender(bool canRender) { m_canRender = canRender; }

protected:
    // With a reference map the copy is linked to the copy of the referred
    // object once the whole run is cloned, so copies refer to copies; an
    // object outside the run stays the one referred to.
    d2aNamedProperty* DoClone(uint32_t options, d2aRefMap* refs) const override;
    // The referred object is written inside the property element.
    D2A_DECLARE_XML()

private:
    bool m_preRender = false;
    bool m_selectedOnly = false;
    bool m_visible = false;
    bool m_canRender = false;
    // Held as a base object pointer so a reference map can relink it.
    d2aSmrtPtr<d2aObject> m_object;
};
