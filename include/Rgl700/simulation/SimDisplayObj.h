// The small texts that show a controller's simulated values beside the pins
// of its programming drawing while it is simulated. They are children of
// the drawing's root beside the elements, follow their element when it
// moves, refresh their text in the update pass after an exchange brought a
// new value, and are removed when the run stops.
#pragma once

#include "Rgl700/simulation/DataSimulation.h"

#include <derav2a/canvas/d2aText.h>

class ReglerQ9;
class d2aPin;

// Light green behind a digital value that is on.
inline const wxColour r700SimDigitalEinFarbe(135, 255, 135);

class ZoSimDisplayObject : public d2aText
{
    wxDECLARE_DYNAMIC_CLASS(ZoSimDisplayObject);

public:
    // side: wxLEFT or wxRIGHT, the side of the element its pin lies on.
    explicit ZoSimDisplayObject(int side = wxLEFT);
    ZoSimDisplayObject(const ZoSimDisplayObject& other, d2aCloneOptions options, d2aRefMap* refs);

    int GetSide() const { return m_Side; }
    // Values are set through the simulation's value dialogs, never typed in
    // place.
    bool DoStartEdit(std::uint16_t, std::uint16_t) override { return false; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    int m_Side;
};

// The value of one simulation value cell beside its pin.
class r700SimDisplayObjCan : public ZoSimDisplayObject
{
    wxDECLARE_DYNAMIC_CLASS(r700SimDisplayObjCan);

public:
    r700SimDisplayObjCan() = default;
    // element: placed by an input, output or other element, not by a
    // module's pin. The cell's received value is reset, so that the first
    // value received is shown.
    r700SimDisplayObjCan(r700SimWertCan* simWert, d2aPin* relatedPin, int side, bool element);
    r700SimDisplayObjCan(const r700SimDisplayObjCan& other, d2aCloneOptions options, d2aRefMap* refs);

    // Left pins: the text's right end 170 right of the pin, 30 above it;
    // right pins the mirror image, or shifted below the pin.
    void SetPositionAtPin();
    // A new value becomes the text (a digital 1 on light green); a moved
    // element takes the text along. Then the text's own update.
    bool Update(int mode) override;

    d2aPin* GetRelatedPin() const { return m_RelatedPin; }
    r700SimWertCan* GetSimWert() const { return m_SimWert; }
    bool IsReadOnly() const { return !m_SimWert || m_SimWert->IsReadOnly(); }
    bool IsElement() const { return m_Element; }
    bool IsShifted() const { return m_Shifted; }
    void SetShifted(bool shifted);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    void Refresh();

    r700SimWertCan* m_SimWert = nullptr;
    d2aPin* m_RelatedPin = nullptr;
    int32_t m_LastCounter = -1;
    bool m_Element = false;
    bool m_Shifted = false;
};

// The value displays an element of a simulated controller's drawing places
// at the start of a run: inputs and outputs at their pin, modules at every
// shown pin with a variable. Returns how many were added to root.
int r700CreateSimDisplayObjects(d2aCanvasObject& root, d2aCanvasObject& element);
