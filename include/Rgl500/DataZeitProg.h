// Weekly time programs of an RGL500 block: five programs of three windows,
// of which a configuration byte says how many are in use; all are stored.
#pragma once

#include "Rgl500/DataWert.h"

#include <array>

class DokuTextFile;

// The weekday names of a mask (bit 0 Monday), or "keiner".
wxString r500WochentageText(uint8_t maske);

class r500ZeitProg
{
public:
    static constexpr int AnzProgramme = 5;
    static constexpr int AnzFenster = 3;
    static constexpr int DatenGroesse = 0x32;

    struct Fenster {
        r500Wert m_Ein;
        r500Wert m_Aus;
        r500Wert m_Sollwert;
    };
    struct Programm {
        r500Wert m_Wochentage;
        std::array<Fenster, AnzFenster> m_Fenster;
    };

    r500ZeitProg(uint8_t anzzf, uint8_t anzzp, uint8_t mitSollwert, uint8_t sollwert);
    virtual ~r500ZeitProg() = default;

    virtual void SchreibEepromKonf(char*& pos) const;
    virtual void LiesEepromKonf(DatEeprom& ctx, const char*& pos);
    virtual void SchreibEepromData(char*& pos) const;
    virtual void LiesEepromData(DatEeprom& ctx, const char*& pos);
    virtual void Save(d2aIOHandlerXMLWrite& writer) const;
    virtual void Load(d2aIOHandlerXMLPull& reader);
    virtual void ZuText(DokuTextFile& doc, int level) const;
    // Adds the controller memory of the programs in use to b.
    virtual bool GetRam(int& a, int& b) const;

    r500Wert m_AnzZP;
    r500Wert m_AnzZF;
    r500WertNeinJa m_MitSollwert;
    std::array<Programm, AnzProgramme> m_Programme;
    // The page the dialog showed when it was last confirmed; not stored.
    int m_LetzteSeite = -1;
};
