// The outputs of the current controller on its programming drawing: a
// single output (pin "In" from the blocks on the left, "Out" on the right)
// and an output pair, an output of type "Ausgangspaar" with the output after
// it (pin "In" only). Both show "A", the number and the output's
// designation; the pair also the second number and "Auf/Zu". Their number
// points into the controller's list of outputs.
#pragma once

#include "Rgl700/elements/ZocoEintrag.h"
#include "Rgl700/io/DataAusgang.h"

class r700ZocoAusgang : public r700ZocoEintragT<r700ZocoAusgang, r700Ausgang>
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoAusgang);

public:
    explicit r700ZocoAusgang(bool mitPins = false);
    using r700ZocoEintragT::r700ZocoEintragT;

    // "Ausgang 3 - Heizkreispumpe".
    wxString GetZocoLongBez() const override;
    void SetPins() override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    // The output dialog for the controller's outputs; "OK" binds the
    // element to the output shown last.
    bool DoStartEdit(std::uint16_t, std::uint16_t) override;
};

// Not a kind of r700ZocoAusgang: lists and checks tell single outputs and
// pairs apart by class. GetEinAus gives the first output of the pair.
class r700ZocoAusPaar : public r700ZocoEintragT<r700ZocoAusPaar, r700Ausgang>
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoAusPaar);

public:
    explicit r700ZocoAusPaar(bool mitPins = false);
    r700ZocoAusPaar(const r700ZocoAusPaar& other, d2aCloneOptions options, d2aRefMap* refs);

    // The element data and the second number of another pair.
    void Assign(const ZocoEinAus& src) override;
    // n and, for n not 0, n + 1 as the second number; for 0 the second
    // number is 0 too. SetNumBez and loading go through it.
    void SetNum(int number) override;

    int GetNr2() const { return m_Nr2; }
    const wxString& GetNrText2() const { return m_NrText2; }

    // "Ausgangspaar 3/4 - Heizkreismischer".
    wxString GetZocoLongBez() const override;
    void SetPins() override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    // The output dialog for the controller's outputs; "OK" binds the
    // element to the output shown last.
    bool DoStartEdit(std::uint16_t, std::uint16_t) override;

private:
    int32_t m_Nr2 = 0;
    wxString m_NrText2 = "0";
};
