// The outside face of a port: a symbol instance carries one parameter pin
// per port of the appearance it shows, bound to that port, so that wires
// where the instance stands join it like any pin.
#pragma once

#include <derav2a/canvas/d2aPin.h>

class d2aPort;

class d2aParPin : public d2aPin
{
    wxDECLARE_DYNAMIC_CLASS(d2aParPin);

public:
    // Unbound, visible (class-info creation).
    d2aParPin();
    // Unbound, named "unDefined", at the origin: the template form.
    d2aParPin(d2aPinClass* pinClass, double width, double height);
    // Named after the port, at its place and with the rotation of its pin,
    // sized by the class's parameter-pin template; bound to the port.
    d2aParPin(d2aCanvasObject* parent, d2aPort* port, d2aPinClass* pinClass);
    // Bound to the same port; a deep copy that copies the ports too binds
    // to the port's copy once the map links.
    d2aParPin(const d2aParPin& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aParPin() override;

    d2aPort* GetPort() const;
    void SetPort(d2aPort* port);
    // A pin joins as pins do; a port binds an unbound parameter pin.
    bool LinkReference(d2aObject* other) override;

protected:
    D2A_DECLARE_COPY_AND_XML()

private:
    d2aSmrtPtr<d2aPort> m_port;
};
