// The rules and machinery with which pins are joined: which pin class a pin
// must have for a connection task, and the searches that find and generate
// pins to join while the user drags a pin or an object. Every pin class
// names one generator; the habitat holds the one the tools use. The
// application derives its own and overrides the rule slots. Never stored.
#pragma once

#include <derav2a/canvas/d2aCanvasOFlags.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aManhattanRouter.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aRouteData.h>
#include <derav2a/general/d2aObject.h>

#include <wx/geometry.h>
#include <wx/string.h>

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class d2aCanvasObject;
class d2aDrawingPart;
class d2aPin;
class d2aPinClass;
class d2aPort;
class d2aBaseTool;
class d2aCanvasCommandProcessor;
class d2aRefMap;
class d2aVertexList;
class d2aWirePolylineL;

class d2aConnectionGenerator : public d2aObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aConnectionGenerator);

public:
    // How wires follow their pins when objects move.
    enum RouteMethod : int {
        StraightSegment = 0,
        StraightEndSegment = 1,
        GridRouting = 2,
        StraightEndSegmentUnlessPins = 3,
        StraightSegmentUnlessPins = 4,
        ManhattanSegments = 5,
        ManhattanEndSegments = 6,
        ManhattanEndSegmentsStay = 7,
        ManhattanEndSegmentsConvertAndStay = 8,
    };
    // Why GetPinClassForTask is asked.
    enum Task : int {
        TaskWireStart = 1,
        TaskWireBeginPins = 5,
        TaskWireEndPins = 6,
        TaskPinToPin = 8,
        TaskConnect = 10,
    };

    d2aConnectionGenerator();
    d2aConnectionGenerator(const d2aConnectionGenerator& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aConnectionGenerator() override;

    // The rule: the pin class a pin of pinClass gets (or needs) in task,
    // null when the connection is not possible.
    virtual d2aPinClass* GetPinClassForTask(d2aPinClass* pinClass, int task, d2aCanvasObject* object,
                                            d2aPinClass* otherPinClass, d2aPin* otherPin);
    // A wire from the template joining pin (at its begin) and other (at its
    // end), either of which may be null; with undo through the commands of
    // the parent's drawing. Null when no template end fits the pins.
    virtual d2aCanvasObject* CreateWireBetweenPins(d2aCanvasObject* parent, d2aPin* pin, d2aPin* other,
                                                   bool undo);
    // A port, without parent, for a connection of pin (to otherPin, which
    // may be null) that is cut when objects become a symbol: at the pin's
    // absolute place, named "1", of the pin's class inside and out.
    virtual d2aPort* CreatePortForPin(d2aPin* pin, d2aPin* otherPin = nullptr);
    // The template whose begin class pins of classA and whose end class
    // pins of classB accept, or reversed (GetReversed) when they accept it
    // the other way round; null when neither fits.
    virtual d2aCanvasObject* SelectWireTemplate(d2aCanvasObject* objectA, d2aPinClass* classA,
                                                d2aCanvasObject* objectB, d2aPinClass* classB);
    virtual void SetPinsToBeginState(d2aCanvasObject* root, d2aCanvasOFlagsMask mask);
    virtual void SetPinsToEndState(d2aCanvasObject* root, d2aCanvasOFlagsMask mask);
    // The object's own pin generation, unless only wires get pins.
    virtual bool GeneratePinsForObject(d2aCanvasObject* object, d2aPinClass* pinClass, int task, double x,
                                       double y, double margin);
    // Temporary candidate pins on the objects under (x, y) of root.
    virtual bool GeneratePinsToConnect(d2aDrawingPart* part, d2aCanvasObject* root, d2aPinClass* pinClass,
                                       int task, double x, double y,
                                       d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags);
    // The first pin of root's children near pin that pin may end on, pin
    // taken as one of asClass (null: of its own class).
    virtual d2aPin* FindPinToConnectToPin(d2aCanvasObject* root, d2aPin* pin, double margin,
                                          d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags,
                                          d2aPinClass* asClass = nullptr);
    // The first pin of root's children near (x, y) a wire may start at.
    virtual d2aPin* FindPinAtPoint(d2aCanvasObject* root, double x, double y, d2aPinClass* pinClass,
                                   double margin, d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags);
    // Candidate pins on the neighbours of object, where its pins could join.
    virtual bool GeneratePinsToConnectObject(d2aDrawingPart* part, d2aCanvasObject* root,
                                             d2aCanvasObject* object,
                                             d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags);
    // Joins the object's pins with the pins at the same place.
    virtual bool ConnectToPinsOfObject(d2aCanvasObject* root, d2aCanvasObject* object, double margin,
                                       d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags);

    // Turns the direct pin-to-pin connections of the objects into wires, so
    // that they stay joined when moved; skipSelected leaves connections to
    // selected objects direct.
    void CreateWiresOnPins(d2aCanvasObject* parent, const d2aCanvasObjectList& objects, bool undo,
                           bool skipSelected);
    // Whether CreateWiresOnPins leaves the connection of the pin to other as
    // it is: a caller that goes through its objects' connections anyway can
    // tell that the whole step would change nothing.
    bool LeavesConnection(const d2aPin& pin, const d2aPin* other, bool skipSelected) const;

    // Rerouting (d2aConnectionGeneratorReroute.cpp). Prepares the wires
    // joined to the objects for a move: edit copies (or the wires themselves
    // in place) and wire-end markers go to the edit list.
    void PrepareForRerouteWires(d2aCanvasObject* parent, const d2aCanvasObjectList& objects, bool a, bool b,
                                bool c, bool createWires, d2aBaseTool* tool = nullptr,
                                d2aRefMap* refs = nullptr);
    // Reroutes the edit list by the route method; final commits the shapes
    // to the wires as commands and tidies them.
    void RerouteWires(bool final, bool resetFirst = true);
    // Unconnected middle pins go, zero-length wires go (removeZero), wires
    // that continue each other merge.
    void OptimizeRerouteWires(bool removeZero);
    // In place: a wire that a step moved itself after its shape was kept
    // goes back to that shape to be rerouted from, as a copy made before
    // the move would be; the shape it was moved to is kept instead, so that
    // the commit records the change from there.
    void RestartFromSavedShape(d2aWirePolylineL& wire);
    // Puts every edit copy back into its original's shape.
    void ResetPositionsToOrignals();
    // All phases at once for objects that were already moved.
    void RerouteWiresOfObjects(d2aCanvasObject* parent, const d2aCanvasObjectList& objects);

    // The wire every new wire is cloned from (made on first use).
    d2aCanvasObject* GetWireTemplate();
    void SetWireTemplate(d2aCanvasObject* wire) { m_wireTemplate = wire; }
    // Whether the last template selection swapped the two pins.
    bool GetReversed() const { return m_reversed; }
    bool GetInPlace() const { return m_inPlace; }
    void SetInPlace(bool inPlace) { m_inPlace = inPlace; }
    // Told by a caller that has checked it: every wire the next
    // PrepareForRerouteWires collects hangs only on pins of objects that are
    // no wires, so that tidying or routing one wire changes nothing another
    // wire reads. In place each wire is then prepared, and with a straight
    // route method routed to its end, committed and tidied, before the next,
    // while its objects are still in the cache, instead of every step going
    // over all wires in turn: each wire takes the same steps either way.
    // Holds for that one call (and the reroute it prepares).
    void SetWiresIndependent(bool independent) { m_wiresIndependent = independent; }
    // Told with the independent wires by a caller that went through the
    // objects' pins for them: the wires the next PrepareForRerouteWires
    // would find (walking wires, not only selected ones), in the order its
    // search from the objects reaches them first, each once and none of them
    // one of the objects, each without a matrix and with no pins but its two
    // ends, each end joined once, to a pin of an object that is no wire. The
    // preparation then takes them instead of searching again, where the
    // search would mark nothing that changes what it finds: it is left
    // without preparations of its own and without marks held before it.
    // Holds for that one call.
    void SetWiresFound(std::vector<d2aCanvasObjectPtr> wires)
    {
        m_wiresFound = std::move(wires);
        m_wiresFoundGiven = true;
    }
    // Told by the caller that will tell SetWiresFound, while its check goes
    // through the wires, each as the check reaches it: the wire's shape is
    // kept for the preparation, which then takes it instead of going back
    // to the wire's points, long out of the cache after a move of many
    // objects. The points and pins are read only when the wire is about to
    // change (at its reroute, or by TakeKeptShape), where they are read
    // anyway: nothing else changes a wire that the check listed before
    // then. Keeping changes nothing on the wire. What the next preparation
    // does not take (the check failed, or the preparation searches after
    // all) is let go, by DiscardFoundShapes or by that preparation.
    void KeepShapeOfFoundWire(const d2aCanvasObjectPtr& wire);
    void DiscardFoundShapes();
    std::size_t GetFoundShapeCount() const { return m_foundShapes.size(); }
    // Told by a caller that is about to change a wire kept as above other
    // than by rerouting it (folding a matrix it was given by the move): the
    // shape is read now, as the check left it.
    void TakeKeptShape(const d2aCanvasObject& wire) { SavedShape(wire); }
    d2aCanvasObject* GetParent() const;
    const d2aCanvasObjectList& GetWireList() const { return m_wireList; }
    const d2aCanvasObjectList& GetEditList() const { return m_editList; }

    int GetRouteMethod() const { return m_routeMethod; }
    void SetRouteMethod(int method) { m_routeMethod = method; }
    wxString GetRouteMethodName() const;
    // 1, 3, 0, 4, 5, 6, 7, 8, 2 and round again; anything else gives 1.
    void NextRouteMethod();
    bool GetRerouteWhileDragging() const { return m_rerouteWhileDragging; }
    void SetRerouteWhileDragging(bool value) { m_rerouteWhileDragging = value; }
    bool GetAllowReverse() const { return m_allowReverse; }
    void SetAllowReverse(bool value) { m_allowReverse = value; }
    bool GetGeneratePinsOnAnyObject() const { return m_generatePinsOnAnyObject; }
    void SetGeneratePinsOnAnyObject(bool value) { m_generatePinsOnAnyObject = value; }
    double GetRerouteDistance() const { return m_rerouteDistance; }
    void SetRerouteDistance(double distance) { m_rerouteDistance = distance; }
    bool GetSignalBusy() const { return m_signalBusy; }
    void SetSignalBusy(bool value) { m_signalBusy = value; }
    // The class the last point search found for a new wire's first pin.
    d2aPinClass* GetStartWireClass() const { return m_startWireClass; }
    d2aPinClass* GetStartWireClass2() const { return m_startWireClass2; }
    // The class the application gives generated pins.
    d2aPinClass* GetGeneralPinClass() const { return m_generalPinClass; }
    void SetGeneralPinClass(d2aPinClass* pinClass) { m_generalPinClass = pinClass; }

protected:
    D2A_DECLARE_COPY_AND_XML()

    // The passes of a route method and the change one method makes for a
    // wire pin that has to follow its apart peer; methods of other files
    // extend both.
    virtual int PassLimit(int method) const;
    virtual bool RouteEnd(int method, d2aWirePolylineL& wire, d2aPin& pin, d2aPin& peer);
    // One pass over the edit list; true when something moved.
    bool ReroutePass(int method);
    // One pass over one wire of the edit list; true when something moved.
    bool ReroutePass(int method, d2aWirePolylineL& wire);
    // Steps of the phases.
    void MakeEditList(const d2aCanvasObjectList& objects, d2aBaseTool* tool, d2aRefMap* refs);
    void AddWireEnds(d2aWirePolylineL& wire, d2aRefMap* refs);
    void CommitEditList(d2aCanvasCommandProcessor* processor);
    // The commit of one entry of the edit list, and what follows once all
    // are committed.
    void CommitEdit(const d2aCanvasObjectPtr& object, d2aCanvasCommandProcessor* processor);
    // After the commit of all entries; finishedEach when FinishWire already
    // tidied each wire.
    void EndCommit(bool finishedEach, d2aCanvasCommandProcessor* processor);
    // In place, for wires that follow no other wire: each is made ready and
    // kept (PrepareWire), or routed to its end, committed and tidied
    // (RerouteAndCommitEach, FinishWire), before the next.
    void PrepareWire(const d2aCanvasObjectPtr& wire, bool checked, bool shapeKept = false);
    // PrepareWire for each of the wires SetWiresFound told, in place of the
    // search; with the shapes the check kept of exactly those wires, in
    // their order, when it kept them all.
    void PrepareFoundWires(const std::vector<d2aCanvasObjectPtr>& wires, bool shapesKept);
    void RerouteAndCommitEach(d2aCanvasCommandProcessor* processor);
    void FinishWire(const d2aCanvasObjectPtr& wire, d2aCanvasCommandProcessor* processor);
    // A hidden wire is shown while it is edited; the commit shows it for
    // good as a step of its own, so that undo hides it again.
    void ShowWireWhileEdited(d2aCanvasObject& wire);
    void ShowCommittedWire(d2aCanvasObject& wire, d2aCanvasCommandProcessor* processor);
    // Lets go of what the generator holds of a wire that is committed.
    void ForgetWire(const d2aCanvasObject& wire);
    // In place the wires change while they are rerouted; their shapes from
    // before are kept, so that the commit can record the change for undo.
    void SaveShapes();
    void SaveShape(const d2aCanvasObjectPtr& object);
    void RestoreShape(d2aWirePolylineL& wire);
    d2aCanvasCommandProcessor* ParentProcessor() const;
    // What turning a direct connection into a wire does with it: nothing
    // (it already ends a wire that can follow), a new wire between the two
    // pins, or the wire's end segment extended to the pin.
    enum class PinConversion { None, ViaWire, ExtendEnds };
    PinConversion ConversionOf(const d2aPin& pin, const d2aPin& other) const;
    void ConvertConnection(d2aCanvasObject* parent, d2aCanvasObject* object, d2aPin* pin, d2aPin* other,
                           bool undo);
    void AddWireEnd(d2aWirePolylineL& wire, d2aCanvasCommandProcessor* processor, d2aPin* pin,
                    d2aPin* fallback, const wxString& name, d2aPinClass* pinClass);
    void ExtendWireEnds(d2aWirePolylineL& wire, d2aPin* pin, d2aPin* other);

    // Manhattan methods and grid routing (d2aConnectionGeneratorRoutes.cpp).
    bool RouteManhattan(int method, d2aWirePolylineL& wire, d2aPin& pin, d2aPin& peer);
    bool RouteManhattanSegments(d2aWirePolylineL& wire, d2aPin& pin, d2aPin& peer);
    bool RouteManhattanEnd(d2aWirePolylineL& wire, d2aPin& pin, d2aPin& peer);
    bool RouteManhattanStay(int method, d2aWirePolylineL& wire, d2aPin& pin, d2aPin& peer);
    // Routes from the peer to the wire's other end (its connection, else
    // its own position); false without an other end.
    bool RouteToFarEnd(d2aWirePolylineL& wire, d2aPin& pin, d2aPin& peer);
    void ManhattanEndAdjust(int method, const wxPoint2DDouble& to, double angle, d2aVertexList& list,
                            bool begin);
    // Removes the points a Manhattan route made; true when one went.
    static bool RemoveRouteMarks(d2aWirePolylineL& wire);
    bool SetRoutedPoints(d2aWirePolylineL& wire, d2aVertexList* list);
    // Grid routing: orders the wires (branches after the wire they leave)
    // and lays a new grid; routes the pending ends of one wire.
    void PrepareGridRoute();
    void RerouteWire(d2aWirePolylineL& wire, bool& changed);
    void RerouteGrid(bool final, bool resetFirst);
    void SortEditList();

    d2aSmrtPtr<d2aCanvasObject> m_wireTemplate;
    bool m_reversed = false;
    bool m_inPlace = false;
    bool m_wiresIndependent = false;
    // What SetWiresFound told, for the next preparation.
    std::vector<d2aCanvasObjectPtr> m_wiresFound;
    bool m_wiresFoundGiven = false;
    // The edit list was made of wires that follow no other wire.
    bool m_editsIndependent = false;
    // The object whose children move; it may go while the generator waits
    // for the next move.
    d2aAutoZeroPtr<d2aCanvasObject> m_parent;
    d2aCanvasObjectList m_wireList;
    d2aCanvasObjectList m_editList;
    struct Shape {
        // Null while the shape of a wire the check kept is still to be read
        // (SavedShape reads it).
        d2aSmrtPtr<d2aVertexList> points;
        std::vector<std::pair<d2aSmrtPtr<d2aPin>, wxPoint2DDouble>> pins;
    };
    static Shape ShapeOf(const d2aWirePolylineL& wire);
    // Reads every kept shape still to be read, before a reroute that does
    // not take the wires one by one.
    void TakeKeptShapes();
    std::vector<std::pair<d2aCanvasObjectPtr, Shape>> m_savedShapes;
    // What KeepShapeOfFoundWire kept, in the order told; false once a wire
    // could not be kept as the preparation would keep it.
    std::vector<std::pair<d2aCanvasObjectPtr, Shape>> m_foundShapes;
    bool m_foundShapesComplete = true;
    // Where each wire's shape stands in m_savedShapes: a move of many
    // objects keeps many shapes.
    std::unordered_map<const d2aCanvasObject*, std::size_t> m_savedShapeAt;
    // The shape kept of the wire, read first where it was left to be read.
    Shape* SavedShape(const d2aCanvasObject& wire);
    // The wires that were hidden until ShowWireWhileEdited showed them.
    std::unordered_set<const d2aCanvasObject*> m_shownWhileEdited;

    // The margin of the Manhattan routes of one RerouteWires call.
    double m_runningDistance = 0;
    d2aManhattanRouter m_router;
    d2aSmrtPtr<d2aRouteData> m_routeData;
    bool m_rerouteWhileDragging = true;
    int m_routeMethod = GridRouting;
    d2aPinClass* m_startWireClass = nullptr;
    d2aPinClass* m_startWireClass2 = nullptr;
    bool m_allowReverse = true;
    bool m_generatePinsOnAnyObject = true;
    double m_rerouteDistance = 100.0;
    bool m_signalBusy = true;
    d2aPinClass* m_generalPinClass = nullptr;
};
