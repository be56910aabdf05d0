// The data-logging configuration of a current-generation device: up to 64
// analog and 64 digital values the device hands to data logging, each named
// by the source of an input variable, the SD-card interval and switch, and a
// send value per analog and a send flag per digital entry.
#pragma once

#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/values/DataWert.h"

#include <derav2a/general/d2aCommand.h>

#include <map>
#include <string>
#include <vector>

class DokuTextFile;
class ReglerQ9Access;

class r700DatLog : public EepromInhalt
{
public:
    static constexpr int32_t AnzEintraege = 64;
    static constexpr int32_t BlockGroesse = 0x1020;
    // Which list SetStandard fills.
    enum Liste : int { ListeAnalog = 0, ListeDigital = 1, ListeBeide = 2 };
    // For each list of rearrangeable elements (named as the rearranging
    // names them) the new 0-based position of every old one.
    using Umordnung = std::map<std::string, std::vector<int>>;

    // With a controller the entries take their defaults (inputs and outputs
    // 1 onward); without one every entry is empty.
    explicit r700DatLog(ReglerQ9Access* regler = nullptr);
    r700DatLog(const r700DatLog&) = default;
    r700DatLog& operator=(const r700DatLog&) = default;

    void SetRegler(ReglerQ9Access* regler);
    ReglerQ9Access* GetRegler() const { return m_Regler; }
    void SetStandard(int liste, bool leeren);

    bool IsQuelleUsed(int typ, int id) const;
    bool IsFunkUsed(int id) const { return IsQuelleUsed(r700EinVar::QFunktion, id); }
    bool IsVexaGeUsed(int id) const { return IsQuelleUsed(r700EinVar::QVexaGe, id); }
    void RemoveQuelle(int typ, int id);
    void RemoveFunk(int id) { RemoveQuelle(r700EinVar::QFunktion, id); }
    void RemoveVexaGe(int id) { RemoveQuelle(r700EinVar::QVexaGe, id); }
    void MapQuelleId(int typ, int alteId, int neueId);
    void MapFunk(int alteId, int neueId) { MapQuelleId(r700EinVar::QFunktion, alteId, neueId); }
    void MapVexaGe(int alteId, int neueId) { MapQuelleId(r700EinVar::QVexaGe, alteId, neueId); }
    // Renumbers the entries of rearranged element kinds; a number the
    // mapping does not cover stays as it is.
    void MapRearranged(const Umordnung& umordnung);
    // Makes the values older data logged implicitly explicit entries: speed
    // levels of outputs 1, 2, 6, 7 and the heat meters' power and energy.
    // Gives false when a pair would pass entry 64 (it is then left out).
    bool ConvertOldFormat();

    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    ~r700DatLog() override;
    // The block "DatLog"; nothing in an element library. Send values and
    // flags other than 30 and "Nein" go with their entries' elements, so
    // that those a function-data file brought survive saving the project.
    virtual void Save(d2aIOHandlerXMLWrite& writer) const;
    virtual void Load(d2aIOHandlerXMLPull& reader);
    virtual void ZuText(DokuTextFile& doc) const;
    // The texts of the catalog loaded now that a new data log gives its
    // entries: the analog and the digital kind's text.
    static std::vector<wxString> EintragTexte();
    // The entries' labels from those texts, as a new data log gives them:
    // for a data log copied from one made under other texts.
    void NeueTexte(const std::vector<wxString>& texte);

    r700EinVar& GetAnalog(int n) { return m_Analog[size_t(n - 1)]; }
    r700EinVar& GetDigital(int n) { return m_Digital[size_t(n - 1)]; }
    const r700EinVar& GetAnalog(int n) const { return m_Analog[size_t(n - 1)]; }
    const r700EinVar& GetDigital(int n) const { return m_Digital[size_t(n - 1)]; }
    Wert& GetSendA(int n) { return m_SendA[size_t(n - 1)]; }
    WertNeinJa& GetSendD(int n) { return m_SendD[size_t(n - 1)]; }

    Wert m_Interv;
    WertNeinJa m_SDLog;

private:
    template <class F> void FuerAlle(F f);

    ReglerQ9Access* m_Regler;
    std::vector<r700EinVar> m_Digital;
    std::vector<r700EinVar> m_Analog;
    std::vector<WertNeinJa> m_SendD;
    std::vector<Wert> m_SendA;
};

// A change of a controller's data-logging configuration as one undoable
// step: the old and the new configuration, applied to the configuration of
// the controller. It lives in the history of the controller's own drawing,
// so it does not count the controller (a counted reference would make a ring
// keeping both alive); a controller gone leaves it without effect. It fails,
// changing nothing, when the controller has no configuration.
class d2aCommand_r700DatLog : public d2aCommand
{
public:
    // regler is the controller as an object; it must also be the
    // ReglerQ9Access that owns the configuration.
    d2aCommand_r700DatLog(d2aObject* regler, const r700DatLog& alt, const r700DatLog& neu);
    bool Do() override;
    bool Undo() override;

    static const d2aCommandId& CommandId();

private:
    bool Setze(const r700DatLog& datLog);

    d2aAutoZeroPtr<d2aObject> m_Regler;
    r700DatLog m_Alt;
    r700DatLog m_Neu;
};
