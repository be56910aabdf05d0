// The heat request block (type 2): a request temperature against its
// setpoint with a switch-on and a switch-off difference, an optional
// switch-off temperature whose own difference stands in for the request's
// while it is fed, an optional generator temperature against its maximum,
// the undersupply, a base temperature, the generator's minimum run time and
// a one-time charge the simulation can start and stop. With its dialog.
#pragma once

#include "Rgl700/functions/FunkAnforderung.h"
#include "Rgl700/functions/FunkAnforderungDlg.h"

class r700FunkAnfHeiz : public r700FunkAnforderung<r700FunkAnfHeiz>
{
    wxDECLARE_DYNAMIC_CLASS(r700FunkAnfHeiz);

public:
    static constexpr int Typ = 2;
    // Bytes of the record the block writes; the rest of its area keeps the
    // image's fill.
    static constexpr int RecordSize = 130;
    // The data-format version that brought the one-time charge's inputs.
    static constexpr int EinmalLadenVersion = 7;
    static constexpr bool HatUnterdeckung = true;
    static constexpr const char* LiesWo = "r700FunkAnfHeiz::LiesEeprom";
    static constexpr const char* SchreibWo = "r700FunkAnfHeiz::SchreibEeprom";
    static const r700AnforderungArt& Art();

    // The reader by class name makes the block without pins; the factory,
    // the library and the dialog's template with pinsNow as they need.
    explicit r700FunkAnfHeiz(bool pinsNow = false);
    r700FunkAnfHeiz(const r700FunkAnfHeiz& src, d2aCloneOptions options, d2aRefMap* refs = nullptr);
    ~r700FunkAnfHeiz() override;

    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

    r700EinVar& GetUdk() { return m_Udk; }

private:
    r700EinVar m_Udk;
};

extern template class r700FunkAnforderung<r700FunkAnfHeiz>;

// The heat request's dialog: twelve value rows under seven categories.
class r700DlgAnfHeiz : public r700DlgAnforderung<r700FunkAnfHeiz>
{
    wxDECLARE_DYNAMIC_CLASS(r700DlgAnfHeiz);

public:
    // Only for creation by class name: no controls.
    r700DlgAnfHeiz() = default;
    explicit r700DlgAnfHeiz(wxWindow* parent) : r700DlgAnforderung(parent) {}
};

extern template class r700DlgAnforderung<r700FunkAnfHeiz>;
