/*
 * Instantiates the shared record-element templates for inputs, whose list and dialog r700ZocoListe
 * supplies.
 */
#include "Rgl700/elements/ZocoEingang.h"

#include "Rgl700/io/DataEingang.h"
#include "ZocoEintragT.h"

wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoEingang, ZocoEinAus);

template class r700ZocoEintragT<r700ZocoEingang, r700Eingang>;
template class r700ZocoQuelleT<r700ZocoEingang, r700Eingang>;
