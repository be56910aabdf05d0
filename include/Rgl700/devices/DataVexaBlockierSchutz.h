// The anti-blocking protection of a peripheral device's outputs: on which
// weekdays and at which time it runs, which outputs take part and which
// outputs are switched together with each output. The device creates it with
// its outputs when its model has one; its number of outputs is fixed then.
#pragma once

#include "Rgl700/values/DataWert.h"

#include <vector>

class DokuTextFile;

class r700VexaBlockierSchutz : public EepromInhalt
{
public:
    explicit r700VexaBlockierSchutz(int32_t anzAusg);

    // The record of 7 + 4 bytes per output.
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // The empty element "bs"; only the joint-switching sets that are not
    // empty are written.
    void Save(d2aIOHandlerXMLWrite& writer) const;
    // Requires the element "bs"; a missing attribute keeps its value.
    void Load(d2aIOHandlerXMLPull& reader);
    void ZuText(DokuTextFile& doc) const;

    int32_t GetEepromSize() const { return 7 + 4 * int32_t(m_GemSchalt.size()); }

    WertWochentage& GetWt() { return m_Wt; }
    const WertWochentage& GetWt() const { return m_Wt; }
    Wert& GetAz() { return m_Az; }
    const Wert& GetAz() const { return m_Az; }
    WertAusgaenge& GetSch() { return m_Sch; }
    const WertAusgaenge& GetSch() const { return m_Sch; }
    // Entry k - 1: the outputs switched together with output k.
    std::vector<WertAusgaenge>& GetGemSchalt() { return m_GemSchalt; }
    const std::vector<WertAusgaenge>& GetGemSchalt() const { return m_GemSchalt; }

private:
    WertWochentage m_Wt;
    Wert m_Az;
    WertAusgaenge m_Sch;
    std::vector<WertAusgaenge> m_GemSchalt;
};
