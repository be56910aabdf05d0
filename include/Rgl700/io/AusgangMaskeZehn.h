// The allowed modes of output nr (1 to 10) of a device with ten outputs:
// switching on all, output pairs on 1, 3, 5, 7 and 9, 0-10 V and PWM on 7
// to 10; no speed control.
#pragma once

#include <cstdint>

inline int32_t r700AusgangMaskeZehn(int nr)
{
    int32_t maske = 0x03;
    if (nr % 2 == 1)
        maske |= 0x08;
    if (nr >= 7)
        maske |= 0x30;
    return maske;
}
