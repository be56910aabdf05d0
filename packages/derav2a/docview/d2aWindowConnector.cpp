/*
 * Registers the view windows and connectors with wxWidgets' class information; only the two window
 * connectors can be created by name.
 */
#include <derav2a/docview/d2aWindowConnector.h>

wxIMPLEMENT_CLASS(d2aDocumentViewWindow, wxWindow);
wxIMPLEMENT_CLASS(d2aDocumentViewScrolledWindow, wxScrolledWindow);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWindowViewConnector, d2aViewConnector);
wxIMPLEMENT_DYNAMIC_CLASS(d2aScrolledWindowViewConnector, d2aViewConnector);
wxIMPLEMENT_ABSTRACT_CLASS(d2aFrameViewConnector, d2aViewConnector);
