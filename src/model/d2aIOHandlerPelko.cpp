#include "model/d2aIOHandlerPelko.h"

wxIMPLEMENT_DYNAMIC_CLASS(d2aIOHandlerPelkoIn, d2aIOHandlerXmlSerIn);
wxIMPLEMENT_DYNAMIC_CLASS(d2aIOHandlerPelkoOut, d2aIOHandlerXmlSerOut);
