// The cooling request block (type 29): a request temperature against its
// setpoint with a switch-on and a switch-off difference, an optional
// switch-off temperature whose own difference stands in for the request's
// while it is fed, an optional generator temperature against its minimum, a
// maximum request temperature, the generator's minimum run time and a
// one-time charge the simulation can start and stop. With its dialog.
#pragma once

#include "Rgl700/functions/FunkAnforderung.h"
#include "Rgl700/functions/FunkAnforderungDlg.h"

class r700FunkAnfKuehl : public r700FunkAnforderung<r700FunkAnfKuehl>
{
    wxDECLARE_DYNAMIC_CLASS(r700FunkAnfKuehl);

public:
    static constexpr int Typ = 29;
    // Bytes of the record the block writes; the rest of its area keeps the
    // image's fill.
    static constexpr int RecordSize = 119;
    // The data-format version that brought the one-time charge's inputs.
    static constexpr int EinmalLadenVersion = 18;
    static constexpr bool HatUnterdeckung = false;
    static constexpr const char* LiesWo = "r700FunkAnfKuehl::LiesEeprom";
    static constexpr const char* SchreibWo = "r700FunkAnfKuehl::SchreibEeprom";
    static const r700AnforderungArt& Art();

    // The reader by class name makes the block without pins; the factory,
    // the library and the dialog's template with pinsNow as they need.
    explicit r700FunkAnfKuehl(bool pinsNow = false);
    r700FunkAnfKuehl(const r700FunkAnfKuehl& src, d2aCloneOptions options, d2aRefMap* refs = nullptr);
    ~r700FunkAnfKuehl() override;

    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;
};

extern template class r700FunkAnforderung<r700FunkAnfKuehl>;

// The cooling request's dialog: eleven value rows under six categories.
class r700DlgAnfKuehl : public r700DlgAnforderung<r700FunkAnfKuehl>
{
    wxDECLARE_DYNAMIC_CLASS(r700DlgAnfKuehl);

public:
    // Only for creation by class name: no controls.
    r700DlgAnfKuehl() = default;
    explicit r700DlgAnfKuehl(wxWindow* parent) : r700DlgAnforderung(parent) {}
};

extern template class r700DlgAnforderung<r700FunkAnfKuehl>;
