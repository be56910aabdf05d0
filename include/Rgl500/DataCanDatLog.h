// The RGL500's CAN data logging: two data sets of 16 analog and 13 digital
// entries, each naming a value of the controller the way a block input
// names its source, the master node and a timeout; a 0x180-byte record at
// 0x1700, the "rgl" element "CanDatLog" and the documentation. Deleted
// blocks and messages and a new message order reach the entries through
// the reference operations.
#pragma once

#include "Rgl500/DataEinVar.h"

#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <vector>

class DokuTextFile;
class RGL500;

class r500CanDatLog : public EepromInhalt, public XmlIO
{
public:
    static constexpr int Groesse = 0x180;
    static constexpr int AnzDigital = 13;
    static constexpr int AnzAnalog = 16;

    explicit r500CanDatLog(RGL500* regler);
    r500CanDatLog(const r500CanDatLog&) = default;
    r500CanDatLog& operator=(const r500CanDatLog&) = default;
    ~r500CanDatLog() override = default;

    void SchreibEeprom(char*& pos) const override;
    // A record whose first byte is 0xFF is empty and leaves everything.
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // Nothing while an element library is written or read.
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;
    virtual void ZuText(DokuTextFile& doku) const;

    bool IsFunk(int funkId) const;
    void RemoveFunk(int funkId);
    void MapFunk(int fromId, int toId);
    // Whether an entry names message nr or a later one.
    bool IsMeld(int nr) const;
    void MeldRemoved(int nr);
    void MapMelds(const std::vector<int>& order);
    void UnmapMelds(const std::vector<int>& order);

    RGL500* GetRegler() const { return m_Regler; }
    // Points the configuration and its entries at regler.
    void SetRegler(RGL500* regler);
    // Every entry: data set 1 analog, digital, then data set 2.
    std::vector<r500EinVar*> AlleEintraege();
    std::vector<const r500EinVar*> AlleEintraege() const;

    RGL500* m_Regler;
    r500Wert m_Master;
    r500Wert m_Timeout;
    std::vector<r500EinVar> m_Digital[2];
    std::vector<r500EinVar> m_Analog[2];
};

// Replaces the controller's data-logging configuration; undo puts the
// former one back. It lives in the history of the controller's own drawing,
// so it does not count the controller; a controller gone leaves it without
// effect.
class d2aCommand_r500CanDatLog : public d2aCommand
{
public:
    d2aCommand_r500CanDatLog(const r500CanDatLog& alt, const r500CanDatLog& neu);
    bool Do() override;
    bool Undo() override;
    static const d2aCommandId& CommandId();

private:
    d2aAutoZeroPtr<RGL500> m_Regler;
    r500CanDatLog m_Alt;
    r500CanDatLog m_Neu;
};
