// The small square an object shows while it is edited. A handle sits at a
// point of its parent's edit copy; dragging it sends handle events to the
// parent, which does the editing. Pins are handles that can be connected.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/xmlparse/d2aXMLPlainText.h>

#include <cstdint>

class d2aHandle : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aHandle);

public:
    // Looks; process-wide ids whose values mean nothing.
    static const int HandleNormal;
    static const int HandleHighlight;
    // Sizes of handles that are not pins are world lengths when set, else
    // device pixels.
    static inline bool HandleSizeInWorld = false;
    // Set while a handle is dragged with the left button; the last world
    // position of the drag.
    static inline bool HandleDragging = false;
    static inline wxPoint2DDouble LastDragPosition;

    // For loading: the habitat's handle size and default handle radius.
    d2aHandle();
    d2aHandle(d2aCanvasObject* parent, double x, double y, const wxString& name, double width, double height,
              double angle = 0, double radius = 0);
    d2aHandle(const d2aHandle& other, d2aCloneOptions options, d2aRefMap* refs);

    // Which of the two names a line's end pins go by the handle has ("begin",
    // "end"), kept beside its name: a wire finds its ends and tells them
    // apart on every step of a move and a reroute without reading the
    // name's text, which lies elsewhere.
    enum class EndName : std::uint8_t { None, Begin, End };

    wxString GetName() const final { return m_name; }
    bool KeepsNameOfItsOwn() const final { return true; }
    // The name itself, without the copy GetName makes: pins are found and
    // told apart by name on every step of a reroute.
    const wxString& GetHandleName() const { return m_name; }
    void SetName(const wxString& name) override { SetHandleName(name); }
    EndName GetEndName() const { return m_endName; }
    // The name in the form a save writes it, where it has a plain one: kept
    // by number beside the name from the first save after the name was set,
    // so that the saves of a drawing's many pins copy those bytes instead of
    // reading each name's text, which lies on the heap apart from the pin.
    const d2aXMLPlainText& GetPlainName() const
    {
        if (m_plainName == d2aXMLPlainTexts::Unknown) [[unlikely]]
            m_plainName = d2aXMLPlainTexts::NumberOf(std::wstring_view(m_name.wc_str(), m_name.length()));
        return d2aXMLPlainTexts::Text(m_plainName);
    }
    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    double GetRadius() const { return m_radius; }
    void SetWidth(double width) { m_width = width; }
    void SetHeight(double height) { m_height = height; }
    void SetRadius(double radius) { m_radius = radius; }

    // Stores the look and sets the handle pending, so it is redrawn.
    void SetMode(int mode) override;
    int GetMode() const override { return m_mode; }
    // The parent decides which element a pin belongs to: a change raises
    // the revision.
    void SetParent(d2aCanvasObject* parent) override
    {
        if (m_parent.Get() != parent)
            d2aRevision::Bump();
        m_parent = parent;
    }
    d2aCanvasObject* GetParent() const override { return m_parent.Get(); }

    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    void DoRender(d2aIterC& ic, int clipparent) override;

protected:
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;
    D2A_DECLARE_COPY_AND_XML()

    // The size drawn and hit: the habitat's for a handle made without one.
    double ShownSize(double size) const;
    // Whether width, height and radius are world lengths; pins follow their
    // own switch.
    virtual bool SizeInWorld() const { return HandleSizeInWorld; }
    // The drawn sizes in device pixels: full sizes scaled for world units,
    // else widened by the context's stroke extension.
    void DeviceSizes(d2aIterC& ic, double width, double height, double radius, double& w, double& h,
                     double& r) const;
    // The origin in device coordinates.
    void DevicePosition(d2aIterC& ic, double& px, double& py) const;
    // Width, height and radius from the attributes: whole numbers.
    void LoadSizes(d2aIOHandlerXmlSerIn& in);
    void SaveSizes(d2aIOHandlerXmlSerOut& out) const;

    // Bound by the handle's event table; pins override them to leave the
    // drag handling of handles alone.
    virtual void OnMouseEvent(d2aCanvasObjectMouseEvent& event);
    virtual void OnEnter(d2aCanvasObjectMouseEvent& event);
    virtual void OnLeave(d2aCanvasObjectMouseEvent& event);
    void SendToParent(d2aCanvasObjectMouseEvent& event, wxEventType type);
    // Every change of the name goes through here, which keeps the end name
    // it stands for.
    void SetHandleName(wxString name);

private:
    static EndName EndNameOf(const wxString& name);

    wxString m_name;

protected:
    double m_width = 0;
    double m_height = 0;
    double m_radius = 0;

private:
    // The object the handle belongs to; cleared when that object dies.
    // Written only by SetParent. Before the mode and the name's number, so
    // that these lie last, next to what a pin keeps of its own: a save
    // reads the name's number with the pin's flags and connections.
    d2aAutoZeroPtr<d2aCanvasObject> m_parent;

protected:
    int m_mode;

private:
    // Beside the mode, where the handle had room to spare.
    EndName m_endName = EndName::None;
    // The number of the name's plain form, in the same room; found when a
    // save first asks for it.
    mutable std::uint16_t m_plainName = d2aXMLPlainTexts::Unknown;

    wxDECLARE_EVENT_TABLE();
};
