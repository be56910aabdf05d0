// The small texts that show a controller's simulated values beside the pins
// of its programming drawing while it is simulated. They are children of
// the drawing's root beside the elements, follow their element when it
// moves, refresh their text in the update pass after an exchange brought a
// new value, and are removed when the run stops.
#pragma once

#include "Rgl700/simulation/DataSimulation.h"

#include <derav2a/canvas/d2aText.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <memory>
#include <vector>

class ReglerQ9;
class d2aPin;
class r700ZocoModul;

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
    // place: an edit start only marks the original and leaves an empty step
    // "ZoSimDisplayObject edit" in the drawing's history.
    bool DoStartEdit(std::uint16_t, std::uint16_t) override;
    // The element the display belongs to: the parent of its pin, or its
    // module.
    virtual d2aCanvasObject* GetElement() const { return nullptr; }
    // The current-generation controller of that element, else null.
    ReglerQ9* GetReglerQ9() const;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    int m_Side;
};

// What the displays bound to a module share: they stand at a fixed offset
// from the module's origin and follow it when it moves.
class ZoSimDisplayObjModul : public ZoSimDisplayObject
{
    wxDECLARE_ABSTRACT_CLASS(ZoSimDisplayObjModul);

public:
    r700ZocoModul* GetModul() const { return m_Modul; }
    d2aCanvasObject* GetElement() const override;
    // The anchor at the module's translation plus the offset.
    void SetPositionRelModule();

protected:
    ZoSimDisplayObjModul(int side = wxLEFT) : ZoSimDisplayObject(side) {}
    ZoSimDisplayObjModul(r700ZocoModul* modul, int side, const wxPoint& offset);
    ZoSimDisplayObjModul(const ZoSimDisplayObjModul& other, d2aCloneOptions options, d2aRefMap* refs);
    // Follows a moved module; true when it did.
    bool FollowModul();

    int m_OffsetX = 0;
    int m_OffsetY = 0;
    r700ZocoModul* m_Modul = nullptr;
};

// The label of an enumerated value a module reports, beside the module.
class r700SimDisplayObjEnum : public ZoSimDisplayObjModul
{
    wxDECLARE_DYNAMIC_CLASS(r700SimDisplayObjEnum);

public:
    r700SimDisplayObjEnum() = default;
    r700SimDisplayObjEnum(const r700SimWertEnum& simWert, r700ZocoModul* modul, int side,
                          const wxPoint& offset);
    r700SimDisplayObjEnum(const r700SimDisplayObjEnum& other, d2aCloneOptions options, d2aRefMap* refs);

    // A new value becomes the text; a moved module takes it along.
    bool Update(int mode) override;
    r700SimWertEnum& GetSimWert() { return m_SimWert; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    r700SimWertEnum m_SimWert{nullptr};
    int32_t m_LastWert = -1;
};

// The blue button symbol of a module with simulation buttons; a click on it
// opens the buttons' popup.
class r700SimDisplayObjButton : public ZoSimDisplayObjModul
{
    wxDECLARE_DYNAMIC_CLASS(r700SimDisplayObjButton);

public:
    r700SimDisplayObjButton() = default;
    // flags bit 0 moves the symbol's centre 150 right of the offset, else
    // left; bit 2 150 down, else up; then 60 up.
    r700SimDisplayObjButton(r700ZocoModul* modul, const wxPoint& offset, int flags);
    r700SimDisplayObjButton(const r700SimDisplayObjButton& other, d2aCloneOptions options, d2aRefMap* refs);

    // The module's buttons, which exist only during a run.
    const r700SimButtonListe* GetSimWerte() const;
    bool Update(int mode) override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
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
    d2aCanvasObject* GetElement() const override;

    // The wire net's displays this one keeps clear of; none outside a group.
    void SetGruppe(std::shared_ptr<r700SimDisplayGruppe> gruppe) { m_Gruppe = std::move(gruppe); }
    const std::shared_ptr<r700SimDisplayGruppe>& GetGruppe() const { return m_Gruppe; }
    // Whether this display, placed at its pin, would cover the other: only
    // a left and a right display can.
    bool Overlaps(r700SimDisplayObjCan& other);
    // Within the group: a left display of an element hides while it covers
    // another, a right one of an element moves below its pin while it
    // covers a display that does not hide. True when this one changed.
    bool CheckOverlap(int mode);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    void Refresh();

    r700SimWertCan* m_SimWert = nullptr;
    d2aPin* m_RelatedPin = nullptr;
    int32_t m_LastCounter = -1;
    bool m_Element = false;
    bool m_Shifted = false;
    // A new text or place since the group last looked.
    bool m_Changed = false;
    bool m_InCheck = false;
    std::shared_ptr<r700SimDisplayGruppe> m_Gruppe;
};

// The value displays an element of a simulated controller's drawing places
// at the start of a run: inputs and outputs at their pin, modules at their
// shown pins in use and their button symbol (the module's buttons are made
// for the run here). Returns how many were added to root.
int r700CreateSimDisplayObjects(d2aCanvasObject& root, d2aCanvasObject& element);

// The groups of displays on one wire net of root's elements: every net
// whose pins carry two or more displays. Every member gets its group.
r700SimDisplayGruppen r700FindSimDisplayGroups(d2aCanvasObject& root);
