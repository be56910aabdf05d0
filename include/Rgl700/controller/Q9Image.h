// The parameter image of the devices of the current generation. Every model
// lays out its image alike: function blocks, inputs, outputs, anti-blocking
// protection (only with outputs), fixed values, SX-Bus, CAN bus, second CAN
// bus, device settings, data logging, user designations, peripheral
// devices, then the field buses M-Bus, Modbus and KNX. An area the model
// lacks takes no room; each present area is as large as the model's counts
// and the image's data-format version make it.
// The models call these for their own image and function-data operations.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <functional>

class DatDatei;
class DatEeprom;
class ReglerQ9;

// How a model's image differs from the plain walk.
struct Q9ImageForm {
    // The first data-format versions whose images hold the peripheral
    // devices and the Modbus (0: every version).
    int32_t ersteVexaVersion = 0;
    int32_t ersteModbusVersion = 0;
    // Whether the function-data file carries the image compressed.
    bool komprimiert = true;
    // An image of another variant of the model: its M-Bus with these
    // counts and no Modbus or KNX behind it (-1: the model's own buses).
    int32_t fremdMBusGeraete = -1;
    int32_t fremdMBusEin = -1;
};

// Where each area begins in an image; an absent area has the size 0 and
// begins where the next one does.
struct Q9ImageLayout {
    uint32_t funk = 0, eing = 0, ausg = 0, bs = 0, fix = 0, sx = 0, can = 0, can2 = 0, einst = 0, datLog = 0,
             bdb = 0, vexa = 0, mbus = 0, modbus = 0, knx = 0, ende = 0;
};

class Q9Image
{
public:
    // The data-format version written, and the newest one read.
    static constexpr int32_t Version = 21;
    static constexpr uint32_t VersionOffset = 32;
    static constexpr uint32_t FunkOffset = 256;

    // The areas of an image of the version for the model.
    static Q9ImageLayout Layout(const ReglerQ9& rgl, int32_t version, const Q9ImageForm& form = {});
    // Where the device settings begin in an image of the version.
    static uint32_t GeraeteEinstPos(const ReglerQ9& rgl, int32_t version);
    // The end of the image this version writes, counted from its start.
    static uint32_t Ende(const ReglerQ9& rgl);

    // Writes the whole image of the current version. False, with nothing
    // written, when the buffer cannot hold it, and false when the function
    // or device list holds more than the image has slots for.
    static bool Fill(const ReglerQ9& rgl, DatEeprom& ee);
    // Reads an image of any version up to the current one into the areas.
    // Stops at an unsupported version, another expert code, and faulty
    // block or device definitions; otherwise every area reads on past its
    // own faults. True when no error was recorded.
    static bool Interpret(ReglerQ9& rgl, DatEeprom& ee, const Q9ImageForm& form);
    static bool Interpret(ReglerQ9& rgl, DatEeprom& ee, int32_t ersteVexaVersion)
    {
        Q9ImageForm form;
        form.ersteVexaVersion = ersteVexaVersion;
        return Interpret(rgl, ee, form);
    }
    // The data-format version of the image, taken over into ee; reports
    // "Datenformat wird nicht unterstützt." and gives -1 for a newer one.
    static int32_t LiesVersion(DatEeprom& ee);

    // The function-data file of the model: initialised for device, model and
    // the CAN node, filled by fill, check sum set and compressed when asked.
    static bool SchreibDatDatei(const ReglerQ9& rgl, DatDatei& dat, int32_t device, int32_t model,
                                const std::function<bool(DatEeprom&)>& fill, bool komprimiert = true);
    // Reads a file of the model's device: takes over the reference's access
    // codes (the image keeps only the expert code's digest, which must
    // match), decompresses when the model compresses, checks the sum and
    // interprets. 0 on success, else 4 with the read messages, one line each.
    static int LiesDatDatei(ReglerQ9& rgl, DatDatei& dat, wxString& errors, wxString& warnings,
                            const ReglerQ9& referenz, const std::function<bool(DatEeprom&)>& interpret,
                            bool komprimiert = true);
};
