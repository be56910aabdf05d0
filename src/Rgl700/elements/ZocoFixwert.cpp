/*
 * Instantiates the shared record-element templates for fixed values, using their own r700ZocoListe
 * specialization.
 */
#include "Rgl700/elements/ZocoFixwert.h"

#include "Rgl700/fixed/DataFixwert.h"
#include "ZocoEintragT.h"

wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoFixwert, ZocoEinAus);

template class r700ZocoEintragT<r700ZocoFixwert, r700Fixwert>;
template class r700ZocoQuelleT<r700ZocoFixwert, r700Fixwert>;
