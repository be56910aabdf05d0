// A net of connections: every two of its pins count as joined and a line
// is drawn between them. It joins the pins of other objects by adding a pin
// of its own where each of them lies, and it can turn its net into lines.
// Its pins and lines stay in its own coordinates, so a moved or nested net
// keeps its shape.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>

class d2aPin;

class d2aWires : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aWires);

public:
    d2aWires();
    // A copy carries the net: its pins, matrix, flags and properties.
    d2aWires(const d2aWires& other, d2aCloneOptions options, d2aRefMap* refs);

    // A line between every two pins, each pair both ways.
    void DoRender(d2aIterC& ic, int clipparent) override;
    // Joins a pin of another object: to every net pin within the margin,
    // else to a new net pin at its place. Refused for its own pins.
    bool ConnectWithPin(d2aCanvasObject* connectObject, d2aPin* pin, double margin, bool undo = false) override;
    // Joins the pins of another object (those named pinName, all when it is
    // empty) that lie near net pins; when none does, a new net pin for each
    // of its pins of exactly that name.
    bool ConnectWith(d2aCanvasObject* connectObject, d2aCanvasObject* other, const wxString& pinName,
                     double margin, bool undo = false) override;
    // Appends a line for every ordered pair of pins.
    virtual void LinesFromPins();

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    // The pins of the net in child order.
    std::vector<d2aPin*> NetPins() const;
    // A new net pin where the foreign pin lies, facing it, joined to it.
    d2aPin* AddNetPin(const wxString& name, d2aPin* foreign);
    wxString NextPinName() const;
};
