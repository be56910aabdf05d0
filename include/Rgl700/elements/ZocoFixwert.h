// A fixed value of the current controller on its programming drawing: a box
// that shows "F", the fixed value's number and its designation, with the
// pin "Out" from which the value feeds block inputs. Its number points into
// the controller's list of fixed values.
#pragma once

#include "Rgl700/fixed/DataFixwert.h"
#include "model/ZocoEinAus.h"

class r700ZocoFixwert : public ZocoEinAus
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoFixwert);

public:
    explicit r700ZocoFixwert(bool mitPins = false);
    r700ZocoFixwert(const r700ZocoFixwert& other, d2aCloneOptions options, d2aRefMap* refs);

    // The controller's fixed value with the element's number; none for 0,
    // past the list and without controller.
    r700Fixwert* GetEinAus() const override;
    bool Update(int mode) override;
    // "Fixwert 3 - Sollwert".
    wxString GetZocoLongBez() const override;
    void SetPins() override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    // The fixed-value dialog on a copy of all fixed values; one undo step.
    bool DoStartEdit(std::uint16_t, std::uint16_t) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};
