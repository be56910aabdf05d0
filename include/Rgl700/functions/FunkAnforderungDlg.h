// The dialog of a request block F (r700FunkAnforderung): its value rows
// under their categories, the rows of inputs that are fed or of parts that
// are off disabled, and both switch-on/switch-off pairs kept in order, the
// way the block compares.
#pragma once

#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"

template <class F> class r700DlgAnforderung : public r700DlgFunkBlock<r700DlgAnforderung<F>, F>
{
public:
    void UpdatePropStates() override;

protected:
    // Only for creation by class name: no controls.
    r700DlgAnforderung() = default;
    explicit r700DlgAnforderung(wxWindow* parent) : r700DlgFunkBlock<r700DlgAnforderung<F>, F>(parent)
    {
        CreatePropGrid();
    }

private:
    // Its rows are found by their names ("WAnfS", "WAnfDE", ...): the
    // undersupply's ("WUntrd") only in the heat request's dialog.
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
};
