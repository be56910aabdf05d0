// A place in a symbol's or diagram's drawing where a connection enters from
// outside: a named canvas object with a pin class and one pin of its own,
// to which the objects inside connect. Drawn as an arrow whose point is the
// port's origin, with a notch cut into its far end.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aShape.h>

class d2aPin;
class d2aPinClass;

class d2aPort : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aPort);
    D2A_DECLARE_SHAPE_PROPERTY_IDS()

public:
    // On a port made for a cut connection: the pin outside the cameleon the
    // inner pin was connected to, until an instance's pin takes it over.
    static d2aPropertyIdCanvasObject* PropIdWasConnectedTo;

    // Ports draw themselves only while set; instances clear it while they
    // draw their appearance. Hit tests ignore it.
    static inline bool RenderPorts = true;
    // The shape: points (0, 0), (a, h/2), (c, h/2), (b, 0), (c, -h/2),
    // (a, -h/2) in grid units.
    static void SetPortShape(double a, double b, double c, double h);

    // At the origin, named after its id, of class "standard", without pin.
    d2aPort();
    // At (x, y), named by name (after its id when empty), with its pin "1"
    // of pinClass at the origin; the port's own class is portPinClass. The
    // caller appends the port to its parent.
    d2aPort(d2aCanvasObject* parent, double x, double y, const wxString& name, d2aPinClass* pinClass,
            d2aPinClass* portPinClass);
    d2aPort(const d2aPort& other, d2aCloneOptions options, d2aRefMap* refs);

    wxString GetName() const override { return m_name; }
    bool KeepsNameOfItsOwn() const override { return true; }
    void SetName(const wxString& name) override { m_name = name; }
    d2aPinClass* GetPinClass() const { return m_pinClass; }
    void SetPinClass(d2aPinClass* pinClass);
    // The first child that is a pin.
    d2aPin* GetPin() const;
    void SetParent(d2aCanvasObject* parent) override { m_parent = parent; }
    // The pin held by "wasConnectedTo"; none removes the property.
    d2aCanvasObject* GetWasConnectedTo() const;
    void SetWasConnectedTo(d2aCanvasObject* pin);
    d2aCanvasObject* GetParent() const override { return m_parent; }

    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    // Asks for a new name ("Port Naming") and renames the original through
    // its drawing's command processor; a cancelled or empty answer does
    // nothing.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

protected:
    D2A_DECLARE_COPY_AND_XML()
    // Reads "name" and "pinclass"; an unknown class becomes "standard" with
    // one report. Shared with the program's ports.
    void LoadPortAttributes(d2aIOHandlerXmlSerIn& in);

private:
    // The length of one shape unit: the habitat's cameleon grid distance.
    double GridUnit() const;
    d2aVertexArray Shape() const;

    wxString m_name;
    d2aPinClass* m_pinClass;
    d2aCanvasObject* m_parent = nullptr;

    static bool RegisterIds();
    static const bool sm_idsRegistered;
};
