// The speed-controlled pump that the heating rod HZR and the pump group PGK
// both drive: the quantity of the speed input, its scaling to the pump's
// PWM signal in two points, the PWM threshold above which the pump's status
// is on, and the speed in manual operation. When the status is on and how
// the pump is operated are each device's own choices.
#pragma once

#include "Rgl700/values/DataWert.h"

class r700VexaGePumpe
{
public:
    r700WertFktGr& GetDrzGr() { return m_DrzGr; }
    Wert& GetDrzS1() { return m_DrzS1; }
    Wert& GetDrzS2() { return m_DrzS2; }
    Wert& GetPwmS1() { return m_PwmS1; }
    Wert& GetPwmS2() { return m_PwmS2; }
    Wert& GetPuStaSchw() { return m_PuStaSchw; }
    Wert& GetHndDrz() { return m_HndDrz; }

protected:
    // The speed input takes the quantities a speed may have.
    r700VexaGePumpe();

    r700WertFktGr m_DrzGr{L"DrzGr", 0, U8};
    Wert m_DrzS1{L"DrzS1", 0, Einheit::dimlos, {-999999999, 1000000000}, S32};
    Wert m_DrzS2{L"DrzS2", 100, Einheit::dimlos, {-999999999, 1000000000}, S32};
    Wert m_PwmS1{L"PwmS1", 950, Einheit(8), {0, 1000}, U16};
    Wert m_PwmS2{L"PwmS2", 50, Einheit(8), {0, 1000}, U16};
    Wert m_PuStaSchw{L"PuStaSchw", 950, Einheit(8), {0, 1000}, U16};
    Wert m_HndDrz{L"HndDrz", 500, Einheit(8), {0, 1000}, U16};
};
