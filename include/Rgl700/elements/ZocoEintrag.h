// What the elements that show one record of a controller list (inputs,
// outputs, output pairs, fixed values) share. The member definitions stand
// in src/Rgl700/elements/ZocoEintragT.h and are made for each element class
// in its own file.
#pragma once

#include "model/ZocoEinAus.h"

class ReglerQ9;

// The controller's list of records R and, for the records that feed block
// inputs, their kind in a long designation and their edit (specialised
// beside the definitions).
template <class R> struct r700ZocoListe;

// Element Z shows record R of its controller's list by number: it is copied
// with its element data, found in the list and takes the record's
// designation.
template <class Z, class R> class r700ZocoEintragT : public ZocoEinAus
{
public:
    r700ZocoEintragT() = default;
    r700ZocoEintragT(const Z& other, d2aCloneOptions options, d2aRefMap* refs)
        : ZocoEinAus(other, options, refs)
    {
    }

    // The controller's record with the element's number; none for 0, past
    // the list and without controller.
    R* GetEinAus() const override;
    // While the update flag is set: the record's designation, or
    // "unbenutzt" for number 0.
    bool Update(int mode) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new Z(static_cast<const Z&>(*this), options, refs);
    }
};

// A box that feeds block inputs from pin "Out" (inputs, fixed values): its
// form and pin, and it shows the record kind's element text, the number and
// the designation.
template <class Z, class R> class r700ZocoQuelleT : public r700ZocoEintragT<Z, R>
{
public:
    // Without pins the file being read or SetPins brings the pin.
    explicit r700ZocoQuelleT(bool mitPins = false);
    r700ZocoQuelleT(const Z& other, d2aCloneOptions options, d2aRefMap* refs)
        : r700ZocoEintragT<Z, R>(other, options, refs)
    {
    }

    // "Eingang 3 - T.Raum".
    wxString GetZocoLongBez() const override;
    void SetPins() override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    // The dialog of the record kind on the controller's records; "OK"
    // binds the element to the record shown last, as one undo step.
    bool DoStartEdit(std::uint16_t, std::uint16_t) override;
};
