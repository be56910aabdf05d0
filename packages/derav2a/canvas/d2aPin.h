// The point at which a canvas object is joined to another one. A pin is a
// child of the object it belongs to and a handle that can be connected: two
// joined pins each keep the other in their connection list, and every
// operation here changes both lists. The look follows the connection state.
#pragma once

#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/general/d2aRevision.h>
#include <derav2a/general/d2aSmallVector.h>

class d2aPinClass;

class d2aPin : public d2aHandle
{
    wxDECLARE_DYNAMIC_CLASS(d2aPin);

public:
    // Looks.
    static const int PinUnconnected;
    static const int PinConnected;
    static const int PinCanConnect;
    static const int PinConnectTarget;
    static const int PinCannotConnect;
    // Pins are drawn at all; their sizes are world lengths (else pixels).
    static inline bool ShowPins = true;
    static inline bool PinSizeInWorld = false;

    // A pin is joined to one or two others nearly always; its list keeps two
    // inside the pin, so that a walk along the joins reads no further storage.
    using Connections = d2aSmallVector<d2aPin*, 2>;

    // Flags given to AddPin.
    enum : int { FlagDynamic = 1, FlagTemporary = 2, FlagOther = 4 };

    // For loading: class Standard.
    d2aPin();
    // A width or height of 0 takes the class's template pin's.
    d2aPin(d2aCanvasObject* parent, const wxString& name, d2aPinClass* pinClass, double x, double y,
           double angle = 0, double width = 0, double height = 0, double radius = 0);
    // With a reference map, connections are remade between the copies once
    // the map links; without, the copy starts unconnected.
    d2aPin(const d2aPin& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aPin() override;

    d2aPinClass* GetPinClass() const { return m_pinClass; }
    void SetPinClass(d2aPinClass* pinClass);
    bool IsDynamicPin() const { return m_dynamic; }
    void SetDynamicPin(bool dynamic) { m_dynamic = dynamic; }
    bool IsTemporaryPin() const { return m_temporaryPin; }
    void SetTemporaryPin(bool temporary) { m_temporaryPin = temporary; }
    bool GetRenderConnected() const { return m_renderConnected; }
    void SetRenderConnected(bool render) { m_renderConnected = render; }
    bool IsInternal() const { return m_internal; }
    void SetInternal(bool internal) { m_internal = internal; }
    // Bits 0 to 2: dynamic, temporary, the further flag.
    void SetPinFlags(int flags);
    int GetPinFlags() const;

    // Joins both sides; no check for an existing entry.
    void ConnectTo(d2aPin* pin);
    // Removes the connection to pin (all with null) on both sides; without
    // erase the entries are only cleared. True when one was removed.
    bool Disconnect(d2aPin* pin = nullptr, bool erase = true);
    // pin when joined to it; with null the first live entry.
    d2aPin* IsConnectedTo(const d2aPin* pin = nullptr) const;
    int GetConnectedPinsNr() const;
    // Entries may be null (cleared, not yet removed).
    const Connections& GetConnections() const { return m_connections; }
    void RemoveEmptyConnections();

    // Whether a chain through wires leads from this pin to target; the wires
    // of the chain are added to list. Bin marks what was visited.
    bool FindWiresToPin(d2aPin* target, d2aCanvasObjectList* list);
    // Both classes list each other and the class's generator agrees.
    virtual bool MayConnectTo(d2aPin* pin);

    // Position and rotation in the coordinates of the parent's parent.
    double GetAbsX() const;
    double GetAbsY() const;
    wxPoint2DDouble GetAbsXY() const;
    double GetAbsAngle() const;
    // Both distances below margin (0: the habitat's accuracy).
    bool IsSameLocation(const d2aPin* pin, double margin = 0) const;
    // The last connected pin that lies farther away than those before it.
    d2aPin* FindApartConnectedPin() const;
    d2aPin* FindConnectedNonWirePin(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::NoFlags) const;
    d2aPin* FindConnectedWirePin(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::NoFlags) const;

    void ConnectToConnectionsOf(d2aPin* pin, bool undo);
    // Joins the pins connected to this one with each other.
    void ConnectConnectionsTogether(bool undo);
    void DisconnectFromConnectionsOf(d2aPin* pin);
    void Set(double x, double y, double angle, const wxString& name, bool dynamic);

    bool LinkReference(d2aObject* other) override;
    void SetParent(d2aCanvasObject* parent) override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    void DrawHighLighted(d2aIterC& ic) override;
    // A pin that moves, alone or with its parent, changes how the pins
    // joined to it look (joined here or apart): they are redrawn too.
    void DependencyPending(d2aWalkerIOHandler& walker) override;
    // A pin another pin refers to by id must write its id.
    bool AlwaysWriteId() const override { return GetConnectedPinsNr() > 0; }

protected:
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;
    D2A_DECLARE_COPY_AND_XML()
    bool SizeInWorld() const override { return PinSizeInWorld; }
    // A pin takes the canvas object's own mouse handling and ignores
    // entering and leaving.
    void OnMouseEvent(d2aCanvasObjectMouseEvent& event) override { event.Skip(); }
    void OnEnter(d2aCanvasObjectMouseEvent&) override {}
    void OnLeave(d2aCanvasObjectMouseEvent&) override {}

private:
    // The look a connection state gives: connected or unconnected.
    void SetConnectionLook();
    // Whether every live connection lies within the accuracy.
    bool AllConnectedHere() const;
    void ConnectMaybeUndo(d2aPin* a, d2aPin* b, bool undo);
    void LoadAttributes(d2aIOHandlerXmlSerIn& in);
    void LoadConnects(d2aIOHandlerXmlSerIn& in);

    // The flags and the connections first, next to the name and parent of
    // the handle: a save and a walk along the joins read them together.
    bool m_dynamic = false;
    bool m_temporaryPin = false;
    bool m_renderConnected = false;
    bool m_internal = false;
    bool m_otherFlag = false;
    d2aTracked<Connections> m_connections;
    d2aTracked<d2aPinClass*> m_pinClass;
};
