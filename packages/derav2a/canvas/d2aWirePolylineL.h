// A wire: a polyline between two pins. Its first vertex carries the pin
// "begin", its last vertex the pin "end"; "dynamic" pins may sit anywhere on
// it and slide along it, so that other wires can branch off. The connection
// generator makes wires from its template, says which pin classes their
// ends get and reroutes them when the objects they join move.
#pragma once

#include <derav2a/canvas/d2aPolylineL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class d2aCanvasCommandProcessor;
class d2aPin;
class d2aPinClass;

class d2aWirePolylineL : public d2aPolylineL
{
    wxDECLARE_DYNAMIC_CLASS(d2aWirePolylineL);

public:
    // Bits of the wire flags.
    enum : std::uint8_t {
        FlagKept = 0x1,
        FlagInvert = 0x2,
        FlagCopied = 0x4,
        FlagReroutePending = 0x8,
        FlagRerouted = 0x10,
    };

    d2aWirePolylineL();
    // Shares the list (null: a new empty one).
    explicit d2aWirePolylineL(d2aVertexList* segments);
    // The reroute marks (flags 3 and 4) and the reroute order start clear.
    d2aWirePolylineL(const d2aWirePolylineL& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aWirePolylineL() override;

    // Sets the invert flag as given and the classes of the object pins at
    // the two ends.
    void SetConnectionInfo(bool invert, d2aPinClass* beginObjectClass, d2aPinClass* endObjectClass);
    d2aPinClass* GetBeginObjectPinClass() const { return m_beginObjectPinClass; }
    d2aPinClass* GetEndObjectPinClass() const { return m_endObjectPinClass; }
    void SetBeginObjectPinClass(d2aPinClass* pinClass) { m_beginObjectPinClass = pinClass; }
    void SetEndObjectPinClass(d2aPinClass* pinClass) { m_endObjectPinClass = pinClass; }
    // The classes the wire's own "begin" and "end" pins get.
    d2aPinClass* GetWireBeginPinClass() const { return m_wireBeginPinClass; }
    d2aPinClass* GetWireEndPinClass() const { return m_wireEndPinClass; }
    void SetWireBeginPinClass(d2aPinClass* pinClass) { m_wireBeginPinClass = pinClass; }
    void SetWireEndPinClass(d2aPinClass* pinClass) { m_wireEndPinClass = pinClass; }

    std::uint8_t GetWireFlags() const { return m_wireFlags; }
    bool GetWireFlag(std::uint8_t flag) const { return (m_wireFlags & flag) != 0; }
    void SetWireFlag(std::uint8_t flag, bool value);
    bool GetInvert() const { return GetWireFlag(FlagInvert); }
    bool GetReroutePending() const { return GetWireFlag(FlagReroutePending); }
    void SetReroutePending(bool value) { SetWireFlag(FlagReroutePending, value); }
    bool GetRerouted() const { return GetWireFlag(FlagRerouted); }
    void SetRerouted(bool value) { SetWireFlag(FlagRerouted, value); }
    std::uint8_t GetRerouteOrder() const { return m_rerouteOrder; }
    void SetRerouteOrder(std::uint8_t order) { m_rerouteOrder = order; }

    bool IsConnect() const override { return true; }
    bool IsWireLike() const override { return true; }

    // Temporary end pins where missing, and one temporary pin on the wire
    // nearest to (x, y) of the parent's coordinates, snapped to the grid
    // along straight segments; a second call moves that pin.
    bool GeneratePins(d2aPinClass* pinClass, int task, double x, double y, double margin) override;
    // Tasks 5 and 6 go to the generators of the wire's end classes.
    bool GeneratePinsPossibleConnections(d2aPinClass* pinClass, int task, double x, double y,
                                         double margin) override;
    // Keeps the pins on the vertices: end pins on the end vertices (with
    // final and a processor as stored position commands), dynamic pins on
    // the line. True when a pin moved.
    bool UpdatePinPositions(bool final) override;
    bool AdjustPinsToVertices(bool final) { return UpdatePinPositions(final); }
    // Turns "begin" and "end" outwards along the end segments and puts them
    // on the end vertices (unsnapped); nothing below two vertices.
    void OrientEndPins();
    // In vertex mode the handles at the edited wire's end pins carry them.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

    // Editing (d2aWirePolylineLEdit.cpp).
    // Cuts the wire at a pin on it; the part after the pin becomes a new
    // wire (or the given one), joined there by a new pin (or the given
    // one). The new pin, null when nothing was cut.
    d2aPin* SplitAtPin(d2aCanvasObject* parent, d2aPin* splitPin, d2aPin* newPin = nullptr,
                       d2aWirePolylineL* newWire = nullptr, double margin = 1e-6);
    // Puts back together what SplitAtPin cut; false when the pins are no
    // end pins.
    bool JoinAtPin(d2aCanvasObject* parent, d2aPin* joinPin, d2aPin* otherPin);
    // Takes the other wire, whose end pin otherPin meets joinPin, into this
    // one; front tells whether its vertices went before this wire's,
    // nameChanged whether one of its end pins was renamed.
    bool MergAtPin(d2aCanvasObject* parent, d2aPin* joinPin, d2aPin* otherPin, bool* front = nullptr,
                   bool* nameChanged = nullptr);
    // Tidies the wire after rerouting: unconnected middle pins go, a
    // zero-length wire between two single connections goes, wires that
    // continue this one at an end are merged in.
    bool OptimizeRerouteWires(d2aCanvasObject* parent, bool removeZero, bool allowReverse, bool undo);
    // The pins of a wire, held for the caller while it changes the wire. A
    // wire has two or three, and rerouting asks for them on every pass: so
    // few are kept inside, without a block of their own.
    class LivePins
    {
    public:
        const d2aSmrtPtr<d2aPin>* begin() const { return m_more.empty() ? m_inline.data() : m_more.data(); }
        const d2aSmrtPtr<d2aPin>* end() const { return begin() + size(); }
        std::size_t size() const { return m_more.empty() ? m_count : m_more.size(); }
        bool empty() const { return size() == 0; }
        void push_back(d2aPin* pin);

    private:
        std::array<d2aSmrtPtr<d2aPin>, 4> m_inline;
        std::size_t m_count = 0;
        std::vector<d2aSmrtPtr<d2aPin>> m_more;
    };
    // The pins among the children that are not released.
    LivePins GetLivePins() const;
    // Takes the child out of the parent's list without the disconnecting a
    // release does: a wire's pins may live on in another wire.
    static void TakeOut(d2aCanvasObject& parent, d2aCanvasObject* child);
    // Whether the pin is named "begin" or "end".
    static bool IsEndPin(const d2aPin* pin);

protected:
    D2A_DECLARE_COPY_AND_XML()
    // Delete on the edit copy in vertex mode; other keys go on to the
    // polyline.
    void OnChar(wxKeyEvent& event);

private:
    // Moves the nearest wire point (px, py) of (x, y), both in the parent's
    // coordinates, to where a pin goes; false when it is not within the
    // margin.
    bool PinPointNear(double x, double y, double margin, double& px, double& py) const;
    // Merges the wires that continue this one at an end pin (through
    // commands of the processor when given).
    void MergeNeighbours(d2aCanvasObject* parent, bool allowReverse, d2aCanvasCommandProcessor* processor);
    // UpdatePinPositions over the children given (through commands of the
    // processor when given).
    bool UpdatePinPositionsOf(const d2aCanvasObjectList& children, bool final,
                              d2aCanvasCommandProcessor* processor);
    // Moves the offered temporary pin to the local point, or adds it.
    void OfferPinAt(double x, double y, d2aPinClass* pinClass);
    // Steps of the Delete key.
    void DeleteSelectedSegments(d2aWirePolylineL* original);
    void DeleteSelectedVertices(d2aWirePolylineL* original);

    d2aPinClass* m_beginObjectPinClass = nullptr;
    d2aPinClass* m_endObjectPinClass = nullptr;
    d2aPinClass* m_wireBeginPinClass = nullptr;
    d2aPinClass* m_wireEndPinClass = nullptr;
    std::uint8_t m_wireFlags = 0;
    std::uint8_t m_rerouteOrder = 0;

    wxDECLARE_EVENT_TABLE();
};
