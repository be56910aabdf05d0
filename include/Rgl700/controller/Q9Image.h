// The parameter image of the controllers of the current generation: both
// controller models lay out their image alike (function blocks, inputs,
// outputs, anti-blocking protection, fixed values, SX-Bus, CAN bus, device
// settings, data logging, user designations, peripheral devices, then the
// model's field bus), each area as large as the model's counts make it.
// The models call these for their own image and function-data operations.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <functional>

class DatDatei;
class DatEeprom;
class ReglerQ9;

class Q9Image
{
public:
    // The data-format version written, and the newest one read.
    static constexpr int32_t Version = 21;
    static constexpr uint32_t VersionOffset = 32;
    static constexpr uint32_t FunkOffset = 256;

    // Where the device settings begin in an image of the version, for the
    // model's counts of inputs and outputs.
    static uint32_t GeraeteEinstPos(const ReglerQ9& rgl, int32_t version);
    // Where the peripheral-device definitions begin; 0 before the version
    // that brought them (ersteVexaVersion).
    static uint32_t VexaDefPos(const ReglerQ9& rgl, int32_t version, int32_t ersteVexaVersion);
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
    static bool Interpret(ReglerQ9& rgl, DatEeprom& ee, int32_t ersteVexaVersion);

    // The function-data file of the model: initialised for device, model and
    // the CAN node, filled by fill, check sum set and compressed.
    static bool SchreibDatDatei(const ReglerQ9& rgl, DatDatei& dat, int32_t device, int32_t model,
                                const std::function<bool(DatEeprom&)>& fill);
    // Reads a file of the model's device: takes over the reference's access
    // codes (the image keeps only the expert code's digest, which must
    // match), decompresses, checks the sum and interprets. 0 on success,
    // else 4 with the read messages, one line each.
    static int LiesDatDatei(ReglerQ9& rgl, DatDatei& dat, wxString& errors, wxString& warnings,
                            const ReglerQ9& referenz, const std::function<bool(DatEeprom&)>& interpret);
};
