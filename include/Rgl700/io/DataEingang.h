// Choices of the controller's local inputs. The stored value is the index
// into the class's label table.
#pragma once

#include "Rgl700/values/DataWert.h"

R700_WERT_ENUM(r700EinTyp, 4);
R700_WERT_ENUM(r700EinMessgr, 20);
R700_WERT_ENUM(r700SensorTyp, 12);
R700_WERT_ENUM(r700KsUbNutzung, 2);
R700_WERT_ENUM(r700EingEinh, 63);
R700_WERT_ENUM(r700Zeiteinheit, 4);

#include "Rgl700/designations/BezStandard.h"
#include "Rgl700/simulation/DataSimulation.h"
#include "model/RglEinAus.h"

#include <vector>

class DokuTextFile;
class r700EinVar;
class ReglerQ9Access;

// The standard designation lists of inputs that other records (bus
// channels) name by group.
enum r700EinBezTabelle : int32_t {
    EinBezTemp,
    EinBezTempErzeuger,
    EinBezTempVerbraucher,
    EinBezTempLeitung,
    EinBezTempKlima,
    EinBezSolar,
    EinBezDruck,
    EinBezFeuchte,
    EinBezRegen,
    EinBezAllgemein,
    EinBezDurchfluss,
    EinBezWind,
    EinBezLeistung,
    EinBezLuft,
    EinBezDigital
};

// Size of an input's image record.
inline constexpr int32_t EingEepromSize = 128;

// One local input: type, measured quantity, sensor and its parameters,
// scaling, sensor check with thresholds, pulse divisor and unit, designation.
// Every change of type or quantity goes through the setters, which keep the
// dependent units, ranges and defaults consistent.
class r700Eingang : public RglEinAus, public r700BezStandardT<r700Eingang>, public EepromInhalt, public XmlIO
{
public:
    enum Typ : int32_t { TypUnbenutzt = 0, Digital, Analog, Impuls };
    // Capability bits of the type mask beyond the four type bits.
    enum Faehigkeit : int32_t {
        KannBenutzerdef = 1 << 4,
        KannStrom = 1 << 5,
        NurDurchfluss = 1 << 6,
        MessFix = 1 << 7
    };

    explicit r700Eingang(ReglerQ9Access* regler = nullptr, int32_t nr = 0, int32_t typMaske = 1);
    r700Eingang(const r700Eingang&) = default;
    r700Eingang& operator=(const r700Eingang&) = default;
    ~r700Eingang() override;

    void Assign(const RglEinAus& src) override;
    r700Eingang* Clone() const override { return new r700Eingang(*this); }
    bool IsAktiv() const override { return CanReset(); }
    bool CanReset() const { return !IsMessFix(); }
    bool IsMessFix() const { return (m_TypMaske & MessFix) != 0; }
    void Reset() override;
    void SetDefaults();

    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // One element "ein" for a used input, nothing otherwise.
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    // Takes the current element only when it is this input's "ein".
    void Load(d2aIOHandlerXMLPull& reader) override;

    // "S%d - %s".
    wxString GetText() const;
    // The documentation lines of the input; a fixed input leaves out what
    // the device fixes.
    void ZuText(DokuTextFile& doc) const;
    // Same designation and the same settings that take effect for the
    // input's type and quantity; in the user-defined group the texts count.
    bool IstGleich(const r700Eingang& b) const;
    // Whether one of the block input variables reads this input.
    bool IstVerwendet(const std::vector<const r700EinVar*>& vars) const;

    wxString GetBez() const override;
    Teile GetBezTeile() const override;

    // Simulator objects of an input, sub-index number - 1: the measured
    // value with its unit and the sensor's fault status.
    static constexpr uint16_t SimObjWert = 0x2050;
    static constexpr uint16_t SimObjStatus = 0x2052;
    // The objects a poll asks for this input; none while it is unused.
    void AddSimAnfragen(r700SimPollListe& liste) const;
    // Takes a reply object of this input into its cell; others are ignored.
    void SetSimWert(const r700SimCanObject& objekt);
    // Prepares the user-set value before a run: the unit follows the
    // input's settings; a value kept from the last run survives while its
    // unit stays.
    void InitSimWert();
    // The unit the simulator works in for this input's settings.
    Einheit GetSimEinheit() const;
    const r700SimWertCanValueEing& GetSimWert() const { return m_SimWert; }
    r700SimWertCanValueEing& GetSimWert() { return m_SimWert; }

    void SetTyp(int32_t typ);
    void SetMessgr(int32_t mg);
    void SetFktGr(int32_t pgr);
    void SetEinh(int32_t einh);

    bool CanTyp(int32_t t) const { return t >= 0 && t < 4 && (m_TypMaske & (1 << t)); }
    bool CanMessgr(int32_t mg) const;
    bool CanZuweisen(const r700Eingang& src) const;
    void UebernimmParameter(const r700Eingang& src);

    // The target values of a scaling take the process quantity's unit and
    // range; they start as the input values when those are in that unit,
    // else at 0 and 1000.
    static void SetZielwerte(const r700WertFktGr& pgr, const Wert& mgrs1, const Wert& mgrs2, Wert& pgrs1,
                             Wert& pgrs2);
    // The process quantities a scaled input offers, in the editor's order.
    static const WertEnumMask& GetProzgrMaske();
    static int32_t GetMessgrOffset(int32_t typ);
    static WertRange GetMessgrRange(int32_t typ);

    // Builds the translated designation lists and group names; run by the
    // language set-up.
    static void InitTexte();
    // One standard designation list in the current language.
    static const r700BezList& GetStandardListe(r700EinBezTabelle tabelle);
    // The designation groups of an input of the type with the measured and
    // process quantity (and, for pulse inputs, the unit); device inputs
    // share them.
    static r700BezStandardListen GetBezStandardListen(int32_t typ, int32_t mg, int32_t pgr, int32_t einh);
    // The element text drawn before the input number.
    static const wxString& GetElementText();

    ReglerQ9Access* GetRegler() const { return m_Regler; }
    void SetRegler(ReglerQ9Access* regler) { m_Regler = regler; }
    int32_t GetNr() const { return m_Nr; }
    int32_t GetTypMaske() const { return m_TypMaske; }
    int32_t GetMessgrMaske() const { return m_MessgrMaske; }
    bool HatSkalierung() const { return m_HatSkalierung; }
    bool HatSensortyp() const { return m_HatSensortyp; }
    const r700EinTyp& GetTyp() const { return m_Typ; }
    const r700EinMessgr& GetMgr() const { return m_Mgr; }
    const r700WertFktGr& GetPgr() const { return m_Pgr; }
    const r700EingEinh& GetEinh() const { return m_Einh; }
    // The dialog stores its rows as they stand, without the setters.
    r700EinTyp& GetTyp() { return m_Typ; }
    r700EinMessgr& GetMgr() { return m_Mgr; }
    r700WertFktGr& GetPgr() { return m_Pgr; }

    // The parameter values in project-file order after "mgr"/"pgr", for
    // editors and tests; the names are the XML keys.
    std::vector<WertBase*> GetWerte();
    Wert* GetWert(const wxString& key);

protected:
    ReglerQ9Access* m_Regler;
    int32_t m_Nr;
    int32_t m_TypMaske;
    r700EinTyp m_Typ;
    int32_t m_MessgrMaske = 0;
    r700EinMessgr m_Mgr;
    bool m_HatSkalierung = false;
    r700WertFktGr m_Pgr;
    r700EinMessgr m_Prozgr;
    bool m_HatSensortyp = false;
    r700SensorTyp m_Styp;
    r700VlsTyp m_Styph;
    Wert m_R25;
    Wert m_Beta;
    Wert m_R25PTC;
    Wert m_APTC;
    Wert m_BPTC;
    Wert m_Mw;
    Wert m_Quot;
    WertNeinJa m_Schk;
    Wert m_Skorr;
    Wert m_MgrS1;
    Wert m_MgrS2;
    Wert m_PgrS1;
    Wert m_PgrS2;
    r700KsUbNutzung m_Nkss;
    Wert m_Kss;
    r700KsUbNutzung m_Nksw;
    Wert m_Ksw;
    r700KsUbNutzung m_Nubs;
    Wert m_Ubs;
    r700KsUbNutzung m_Nubw;
    Wert m_Ubw;
    r700EingEinh m_Einh;
    r700Zeiteinheit m_Zteh;
    r700SimWertCanValueEing m_SimWert;

private:
    void Init();
    // Old images and files kept the process quantity as a measured quantity.
    void ConvertFromProzgrV101();
    // The four uses, then each threshold or value whose use is user-defined;
    // inconsistent thresholds are reported and kept.
    void LiesSchwellen(DatEeprom& ctx, const char* start);
    void SetSchwellen(Einheit eh, WertRange ks, WertRange ub, WertRange kw);
    // The allowed quantities of a quantity mask (bit n: quantity n).
    static const WertEnumMask& MessgrMaske(uint32_t bits);
    friend class r700BezStandardT<r700Eingang>;
    r700BezStandardListen StandardListen() const;
    void PruefeBez() { CheckBezNachLesen(); }
};
