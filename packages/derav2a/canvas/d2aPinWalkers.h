// The walkers of the connection machinery. They do not walk a tree: each
// looks at the children of one parent object and at their pins, to find,
// generate and join pins, and leaves the pins' looks saying what it found.
// A candidate child has DoConnect set, ToolOwned clear and passes the
// filter; a candidate pin is not released and matches the mask.
#pragma once

#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aWalkerFilter.h>

class d2aIterC;
class d2aPinClass;

class d2aWalker_PinsBase : public d2aWalker_FilterCanvasObjects
{
    wxDECLARE_ABSTRACT_CLASS(d2aWalker_PinsBase);

public:
    explicit d2aWalker_PinsBase(d2aCanvasOFlagsMask mask) : d2aWalker_FilterCanvasObjects(mask) {}

    void SetStopAtFirst(bool stop) { m_stopAtFirst = stop; }
    d2aCanvasObjectList& GetFoundList() { return m_found; }

protected:
    bool CandidateChild(d2aCanvasObject* child) const;
    bool CandidatePin(const d2aCanvasObject* child) const;
    // The live pins of a candidate child, held while looks change.
    std::vector<d2aSmrtPtr<d2aPin>> CandidatePins(d2aCanvasObject* child) const;

    bool m_stopAtFirst = false;
    d2aCanvasObjectList m_found;
};

// The pins near (x, y) whose generator accepts a pin of the walker's class
// in the walker's task: looks accepted or refused, the rest normal.
class d2aWalker_FindPinsToConnect : public d2aWalker_PinsBase
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_FindPinsToConnect);

public:
    d2aWalker_FindPinsToConnect(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags,
                                d2aPinClass* pinClass = nullptr, int task = 1, double x = 0, double y = 0,
                                double margin = 0);
    bool Start(d2aCanvasObject* parent);
    // The class the generator answered for the last accepted pin.
    d2aPinClass* GetFoundPinClass() const { return m_foundPinClass; }

private:
    d2aPinClass* m_pinClass;
    int m_task;
    double m_x;
    double m_y;
    double m_margin;
    d2aPinClass* m_foundPinClass = nullptr;
};

// The pins near the walker's pin on which that pin may end.
class d2aWalker_FindPinsToConnectToPin : public d2aWalker_PinsBase
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_FindPinsToConnectToPin);

public:
    // The pin is taken as one of pinClass; null: of its own class.
    d2aWalker_FindPinsToConnectToPin(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags,
                                     d2aPin* pin = nullptr, int task = 8, double margin = 0,
                                     d2aPinClass* pinClass = nullptr);
    bool Start(d2aCanvasObject* parent);

private:
    d2aSmrtPtr<d2aPin> m_pin;
    int m_task;
    double m_margin;
    d2aPinClass* m_pinClass;
};

// Temporary pins on the objects hit at (x, y), where a pin of the walker's
// class could join.
class d2aWalker_GeneratePinsToConnect : public d2aWalker_PinsBase
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_GeneratePinsToConnect);

public:
    d2aWalker_GeneratePinsToConnect(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags,
                                    d2aPinClass* pinClass = nullptr, int task = 1, double x = 0,
                                    double y = 0);
    // With children the children of object are treated, else object itself.
    bool Start(d2aIterC& ic, d2aCanvasObject* object, bool children);

private:
    void Treat(d2aIterC& ic, d2aCanvasObject* object, double margin);

    d2aPinClass* m_pinClass;
    int m_task;
    double m_x;
    double m_y;
};

// Candidate pins on the neighbours of the walker's object; its own pins
// that found one look possible.
class d2aWalker_GeneratePinsToConnectObject : public d2aWalker_PinsBase
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_GeneratePinsToConnectObject);

public:
    d2aWalker_GeneratePinsToConnectObject(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags,
                                          d2aCanvasObject* object = nullptr);
    bool Start(d2aIterC& ic, d2aCanvasObject* parent);

private:
    d2aCanvasObjectPtr m_object;
};

// Joins the walker's object's pins with the pins of its siblings at the
// same place (directly) or within the margin (by a wire).
class d2aWalker_ConnectToPinsObject : public d2aWalker_PinsBase
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_ConnectToPinsObject);

public:
    d2aWalker_ConnectToPinsObject(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags,
                                  d2aCanvasObject* object = nullptr, double margin = 0);
    // Without always a wire is never joined this way.
    bool Start(d2aCanvasObject* parent, bool always = false);

private:
    d2aCanvasObjectPtr m_object;
    double m_margin;
};

// Removes the temporary unconnected pins of the candidate children and
// gives the others the look of their connection state.
class d2aWalker_SetPinsToBeginState : public d2aWalker_PinsBase
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_SetPinsToBeginState);

public:
    explicit d2aWalker_SetPinsToBeginState(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags)
        : d2aWalker_PinsBase(mask)
    {
    }
    bool Start(d2aCanvasObject* object);
};

class d2aWalker_SetPinsToEndState : public d2aWalker_SetPinsToBeginState
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_SetPinsToEndState);

public:
    explicit d2aWalker_SetPinsToEndState(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags)
        : d2aWalker_SetPinsToBeginState(mask)
    {
    }
};
