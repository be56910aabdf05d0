// The heat request's dialog.
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "Rgl700/functions/FunkAnforderungDlgImpl.h"

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgAnfHeiz, r700DlgFunktion);

// Creates the shared dialog code for the heat request here, where its implementation header is
// included.
template class r700DlgAnforderung<r700FunkAnfHeiz>;

r700DlgAnfHeiz::r700DlgAnfHeiz() = default;

r700DlgAnfHeiz::r700DlgAnfHeiz(wxWindow* parent) : r700DlgAnforderung(parent) {}
