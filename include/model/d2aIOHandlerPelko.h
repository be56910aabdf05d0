// The reader and writer of project and library files. Element classes read
// and write only through them and ask them for the file's version and
// whether a library is read or written.
#pragma once

#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

class d2aIOHandlerPelkoIn : public d2aIOHandlerXmlSerIn, public ZoProjektDatei
{
    wxDECLARE_DYNAMIC_CLASS(d2aIOHandlerPelkoIn);

public:
    d2aIOHandlerPelkoIn() = default;
};

class d2aIOHandlerPelkoOut : public d2aIOHandlerXmlSerOut, public ZoProjektDatei
{
    wxDECLARE_DYNAMIC_CLASS(d2aIOHandlerPelkoOut);

public:
    d2aIOHandlerPelkoOut() = default;
};
