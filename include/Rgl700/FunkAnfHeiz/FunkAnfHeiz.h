// The heat request block (type 2): a request temperature against its
// setpoint with a switch-on and a switch-off difference, an optional
// switch-off temperature whose own difference stands in for the request's
// while it is fed, an optional generator temperature against its maximum,
// the undersupply, a base temperature, the generator's minimum run time and
// a one-time charge the simulation can start and stop. With its dialog.
#pragma once

#include "Rgl700/functions/FunkAnforderung.h"
#include "Rgl700/functions/FunkAnforderungDlg.h"

class r700FunkAnfHeiz : public r700FunkAnforderung<r700FunkAnfHeiz, r700FunkSatz<2, 130>>
{
    R700_FUNK_ANFORDERUNG(r700FunkAnfHeiz);

    // The data-format version that brought the one-time charge's inputs.
    static constexpr int EinmalLadenVersion = 7;
    static constexpr bool HatUnterdeckung = true;

    r700EinVar& GetUdk() { return m_Udk; }

private:
    r700EinVar m_Udk;
};

extern template class r700FunkAnforderung<r700FunkAnfHeiz, r700FunkSatz<2, 130>>;

// The heat request's dialog: twelve value rows under seven categories.
class r700DlgAnfHeiz : public r700DlgAnforderung<r700FunkAnfHeiz>
{
    R700_FUNK_DLG(r700DlgAnfHeiz);
};

extern template class r700DlgAnforderung<r700FunkAnfHeiz>;
