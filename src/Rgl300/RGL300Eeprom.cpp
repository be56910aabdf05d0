// The RGL300's image and function-data file, laid out as every controller of
// the generation lays out its image.
#include "Rgl300/RGL300.h"

#include "codec/RGLDatDatei.h"
#include "Rgl700/controller/Q9Image.h"

bool RGL300::FillEeprom(DatEeprom& ee) const
{
    return Q9Image::Fill(*this, ee);
}

bool RGL300::InterpretEeprom(DatEeprom& ee)
{
    return Q9Image::Interpret(*this, ee, ErsteVexaVersion);
}

int RGL300::InterpretDatDatei(DatDatei& dat, wxString& errors, wxString& warnings, const Regler* reference)
{
    // A null reference or one of another class gives 1, as does a file of another device or
    // variant.
    const auto* drawing_rgl = dynamic_cast<const RGL300*>(reference);
    wxCHECK_MSG(drawing_rgl, 1, "drawing_rgl");
    if (dat.GetDevice() != GeraetId || dat.GetModel() != GetVariante())
        return 1;
    // Hands InterpretEeprom on, so that an image from a file is read with the same
    // ErsteVexaVersion as one given to it directly.
    return Q9Image::LiesDatDatei(*this, dat, errors, warnings, *drawing_rgl,
                                 [this](DatEeprom& ee) { return InterpretEeprom(ee); });
}

bool RGL300::WriteDatDatei(DatDatei& dat) const
{
    // Passes on the device and variant numbers that InterpretDatDatei compares when a file is
    // read.
    return Q9Image::SchreibDatDatei(*this, dat, GeraetId, GetVariante(),
                                    [this](DatEeprom& ee) { return FillEeprom(ee); });
}
