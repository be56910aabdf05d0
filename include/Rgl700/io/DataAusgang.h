// The controller's local outputs: the choices of an output, and the output
// record with its image record, project-file element, designation groups and
// the operations of copying and rearranging outputs.
#pragma once

#include "Rgl700/designations/BezStandard.h"
#include "Rgl700/simulation/DataSimulation.h"
#include "Rgl700/values/DataWert.h"
#include "model/RglEinAus.h"

#include <vector>

class DokuTextFile;
class r700AusVar;
class ReglerQ9Access;

// The standard designation lists of outputs that other records (bus
// channels) name by group.
enum r700AusBezTabelle : int32_t { AusBezAll, AusBezKlima, AusBezPaar, AusBez010V, AusBezPWM };

R700_WERT_ENUM(r700AusTyp, 2);
R700_WERT_ENUM(r700AusDigTyp, 6);
R700_WERT_ENUM(r700AusDigWellePhase, 2);
R700_WERT_ENUM(r700AusAnaStatBed, 2);
R700_WERT_ENUM(r700AusBedienbarDurch, 3);
R700_WERT_ENUM(r700AusBetrieb, 7);
// Which kind of output element opens the output dialog.
R700_WERT_ENUM(r700AusGruppe, 3);

// Size of an output's image record.
inline constexpr int32_t AusgEepromSize = 128;

class r700Ausgang : public RglEinAus, public r700BezStandardT<r700Ausgang>, public EepromInhalt, public XmlIO
{
public:
    enum Typ : int32_t { TypUnbenutzt = 0, Schaltausgang, Drehzahlregelung, Ausgangspaar, Analog010, PWM };
    enum Betrieb : int32_t { HandAus = 0, HandEin, Automatik, Hand = 4, HandAuf, HandZu };

    // typMaske: bit n allows type n; the placeholder (number 0) has bit 0 only.
    explicit r700Ausgang(ReglerQ9Access* regler = nullptr, int32_t nr = 0, int32_t typMaske = 1);
    r700Ausgang(const r700Ausgang&) = default;
    r700Ausgang& operator=(const r700Ausgang&) = default;
    ~r700Ausgang() override;

    void Assign(const RglEinAus& src) override;
    r700Ausgang* Clone() const override { return new r700Ausgang(*this); }
    // An output can always be emptied.
    bool IsAktiv() const override { return CanReset(); }
    bool CanReset() const { return true; }
    // The state of an unused output; pair-part flag, owner, number and mask
    // stay.
    void Reset() override;

    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // One element "aus" for a used output or a pair part, nothing otherwise.
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    // Takes the current element only when it is this output's "aus"; the
    // output is reset first either way.
    void Load(d2aIOHandlerXMLPull& reader) override;

    void ZuText(DokuTextFile& doc) const;
    // "A%d - %s", for a pair "A%d/A%d - %s".
    wxString GetText() const;

    wxString GetBez() const override;
    Teile GetBezTeile() const override;
    // A pair's second output has the first output's.
    int GetBezListIdx() const override;

    void SetTyp(int32_t typ);
    void SetAnalogBereiche(int32_t typ);
    // Unit and range of the manual value of an output type.
    static void SetHwBereich(Wert& hw, int32_t typ);
    // The operating modes of an output type, the fallback "Automatik" first;
    // none for an unused output.
    static const WertEnumMask* GetBetriebMaske(int32_t typ);
    // Re-evaluates the pair-part flag from the output before this one; an
    // output that becomes a pair part is reset once.
    bool PruefePaarTeil();
    // The same against vor, the output before this one in a working list.
    bool PruefePaarTeil(const r700Ausgang* vor);

    bool KannTypUebernehmen(const r700Ausgang& other) const;
    void UebernimmParameter(const r700Ausgang& src);
    bool IstGleich(const r700Ausgang& other) const;
    bool Unbenutzt() const { return m_Typ == TypUnbenutzt && !m_PaarTeil; }
    // Whether one of the block output variables switches this output; a pair
    // part is switched through the pair's first output.
    bool IstVerwendet(const std::vector<const r700AusVar*>& vars) const;

    // Simulator objects of an output, sub-index number - 1: the switching
    // state and the analog value.
    static constexpr uint16_t SimObjZustand = 0x20D0;
    static constexpr uint16_t SimObjAnalog = 0x20D1;
    // The objects a poll asks for this output; none while it is unused.
    void AddSimAnfragen(r700SimPollListe& liste) const;
    // Takes a reply object of this output into its cell; others are ignored.
    void SetSimWert(const r700SimCanObject& objekt);
    // The state or value; the analog value of a pair lies in the second cell.
    const r700SimWertCanValue& GetSimWert1() const { return m_SimWert1; }
    r700SimWertCanValue& GetSimWert1() { return m_SimWert1; }
    const r700SimWertCanValue& GetSimWert2() const { return m_SimWert2; }
    r700SimWertCanValue& GetSimWert2() { return m_SimWert2; }

    // Builds the translated designation lists and group names; run by the
    // language set-up.
    static void InitTexte();
    // One standard designation list in the current language.
    static const r700BezList& GetStandardListe(r700AusBezTabelle tabelle);
    // The designation groups of an output of the type; device outputs share
    // them.
    static r700BezStandardListen GetBezStandardListen(int32_t typ);
    // The values of an analog output (0-10 V, PWM) that device outputs
    // share: dominant off and digital on, and the scaling points input
    // value : target value, with their defaults and their documentation in
    // the column.
    static void SkalierungStandard(Wert& mgrS1, Wert& mgrS2, Wert& pgrS1, Wert& pgrS2, Wert& awa, Wert& awe);
    static void ZuTextSkalierung(DokuTextFile& doc, int32_t spalte, const Wert& awa, const Wert& awe,
                                 const Wert& mgrS1, const Wert& pgrS1, const Wert& mgrS2, const Wert& pgrS2);

    ReglerQ9Access* GetRegler() const { return m_Regler; }
    void SetRegler(ReglerQ9Access* regler) { m_Regler = regler; }
    int32_t GetNr() const { return m_Nr; }
    int32_t GetTypMaske() const { return m_TypMaske; }
    bool IsPaarTeil() const { return m_PaarTeil; }
    const r700AusDigTyp& GetTyp() const { return m_Typ; }
    r700AusBetrieb& GetBetr() { return m_Betr; }
    const r700AusBetrieb& GetBetr() const { return m_Betr; }
    Wert& GetHw() { return m_Hw; }
    const Wert& GetHw() const { return m_Hw; }

    // The parameter values in project-file order, for editors and tests.
    std::vector<WertBase*> GetWerte();

protected:
    ReglerQ9Access* m_Regler;
    r700AusTyp m_AusTyp;
    int16_t m_Nr;
    Wert m_MgrS1;
    Wert m_MgrS2;
    Wert m_PgrS1;
    Wert m_PgrS2;
    Wert m_Awa;
    Wert m_Awe;
    r700AusAnaStatBed m_Asb;
    Wert m_Ass;
    int32_t m_TypMaske;
    r700AusDigTyp m_Typ;
    bool m_PaarTeil = false;
    r700AusDigWellePhase m_Wp;
    Wert m_Verz;
    Wert m_Nl;
    Wert m_Lz;
    WertNeinJa m_Lzbgr;
    r700AusBedienbarDurch m_Bed;
    r700AusBetrieb m_Betr;
    Wert m_Hw;
    // The user cannot set what an output sends: both cells are read-only.
    r700SimWertCanValue m_SimWert1{true};
    r700SimWertCanValue m_SimWert2{true};

private:
    // The kind that decides groups and lists.
    enum class Art { Unbenutzt, Schalt, Paar, Analog010, PWM };
    Art GetArt() const;
    const r700Ausgang* GetVorgaenger() const;
    const wxString* GetBenDefText(int nr) const;
    friend class r700BezStandardT<r700Ausgang>;
    r700BezStandardListen StandardListen() const;
    // The designation check after a read: group and number inside the lists.
    void PruefeBez();
    // Group 2 of a 0-10V or PWM output meant the user-defined group before
    // "Steuersignal" came in.
    void KorrigiereAlteGruppe();
};
