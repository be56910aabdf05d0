// The cooling request block (type 29): a request temperature against its
// setpoint with a switch-on and a switch-off difference, an optional
// switch-off temperature whose own difference stands in for the request's
// while it is fed, an optional generator temperature against its minimum, a
// maximum request temperature, the generator's minimum run time and a
// one-time charge the simulation can start and stop. With its dialog.
#pragma once

#include "Rgl700/functions/FunkAnforderung.h"
#include "Rgl700/functions/FunkAnforderungDlg.h"

class r700FunkAnfKuehl : public r700FunkAnforderung<r700FunkAnfKuehl, r700FunkSatz<29, 119>>
{
    R700_FUNK_ANFORDERUNG(r700FunkAnfKuehl);

    // The data-format version that brought the one-time charge's inputs.
    static constexpr int EinmalLadenVersion = 18;
    static constexpr bool HatUnterdeckung = false;
};

extern template class r700FunkAnforderung<r700FunkAnfKuehl, r700FunkSatz<29, 119>>;

// The cooling request's dialog: eleven value rows under six categories.
class r700DlgAnfKuehl : public r700DlgAnforderung<r700FunkAnfKuehl>
{
    R700_FUNK_DLG(r700DlgAnfKuehl);
};

extern template class r700DlgAnforderung<r700FunkAnfKuehl>;
