// An input of the current controller on its programming drawing: a box that
// shows "S", the input number and the input's designation, with the pin
// "Out" from which wires lead to block inputs. It holds no input data: its
// number points into the controller's list of inputs.
#pragma once

#include "Rgl700/io/DataEingang.h"
#include "model/ZocoEinAus.h"

class r700ZocoEingang : public ZocoEinAus
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoEingang);

public:
    // Without pins the file being read or SetPins brings the pin.
    explicit r700ZocoEingang(bool mitPins = false);
    r700ZocoEingang(const r700ZocoEingang& other, d2aCloneOptions options, d2aRefMap* refs);

    // The controller's input with the element's number; none for 0, for a
    // number past the inputs and without controller.
    r700Eingang* GetEinAus() const override;
    // While the update flag is set: the input's designation, or
    // "unbenutzt" for number 0.
    bool Update(int mode) override;
    // "Eingang 3 - T.Raum".
    wxString GetZocoLongBez() const override;
    void SetPins() override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    // The input dialog for the controller's inputs; "OK" binds the element
    // to the input shown last.
    bool DoStartEdit(std::uint16_t, std::uint16_t) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};
