// The cooling request's dialog.
#include "Rgl700/FunkAnfKuehl/FunkAnfKuehl.h"
#include "Rgl700/functions/FunkAnforderungDlgImpl.h"

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgAnfKuehl, r700DlgFunktion);

// Creates the shared dialog code for the cooling request here, where its implementation header is
// included.
template class r700DlgAnforderung<r700FunkAnfKuehl>;

r700DlgAnfKuehl::r700DlgAnfKuehl() = default;

r700DlgAnfKuehl::r700DlgAnfKuehl(wxWindow* parent) : r700DlgAnforderung(parent) {}
