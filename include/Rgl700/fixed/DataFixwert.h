// Choices of the fixed values, and the standard designations a fixed value
// offers in its group "Allgemein". The stored value of a choice is the index
// into the class's label table.
#pragma once

#include "Rgl700/values/DataWert.h"

#include "Rgl700/designations/DataBezeichnung.h"
#include "Rgl700/simulation/DataSimulation.h"
#include "model/RglEinAus.h"

#include <cstdint>
#include <memory>
#include <vector>

class DokuTextFile;
class r700EinVar;
class ReglerQ9Access;

R700_WERT_ENUM(r700FixTyp, 4);
R700_WERT_ENUM(r700FktGrImpuls, 2);
R700_WERT_ENUM(r700AuswDig, 2);
R700_WERT_ENUM(r700FixBedienbarDurch, 3);

// One standard designation: the short text offered for choice and shown,
// and its longer explanation (the same text where none is longer).
using r700FixBezEintrag = r700BezList::Paar;

// The seventeen standard tables, in the order the bus channels and the
// fixed values name them.
enum r700FixBezTabelle : int32_t {
    FixBezTabAllgWert,
    FixBezTabAllgTemp,
    FixBezTabAllgStrahl,
    FixBezTabAllgFeuchte,
    FixBezTabAllgDruck,
    FixBezTabAllgZeit,
    FixBezTabAllgDurchfl,
    FixBezTabAllgLeist,
    FixBezTabAllgEnergie,
    FixBezTabAllgSpann,
    FixBezTabAllgStrom,
    FixBezTabAllgWiderst,
    FixBezTabAllgGeschw,
    FixBezTabAllgZeitp,
    FixBezTabAllgRegen,
    FixBezTabAllgDig,
    FixBezTabAllgImp,
    FixBezTabAnz
};

// The untranslated entries of a table, entry 0 being the placeholder.
struct r700FixBezTabelleRoh {
    const r700FixBezEintrag* eintraege;
    int32_t anz;
};
r700FixBezTabelleRoh r700GetFixBezTabelleRoh(r700FixBezTabelle tabelle);

// The table a fixed value of the type offers, for an analog one chosen by
// its function quantity (an index of r700WertFktGr). A type without
// standard designations (0 and unknown types) gives FixBezTabAnz.
r700FixBezTabelle r700GetFixBezTabelle(int32_t fixTyp, int32_t fktGr);

// Size of a fixed value's image record.
inline constexpr int32_t FixwEepromSize = 64;

// A constant the controller's program uses as a source: a digital state, an
// analog value with unit and bounds, or a pulse the operator triggers. Each
// controller holds entries 0 to 64; entry 0 stands for no fixed value. The
// type decides which members take effect; the others keep their values.
class r700Fixwert : public RglEinAus, public r700Bezeichnung, public EepromInhalt, public XmlIO
{
public:
    enum Typ : int32_t { TypUnbenutzt = 0, Digital = 1, Analog = 2, Impuls = 3 };
    // The simulator object of fixed values; the sub-index is number - 1.
    static constexpr uint16_t SimObjekt = 9236;

    explicit r700Fixwert(ReglerQ9Access* regler = nullptr, int32_t nr = 0);
    r700Fixwert(const r700Fixwert&) = default;
    r700Fixwert& operator=(const r700Fixwert&) = default;
    ~r700Fixwert() override;

    void Assign(const RglEinAus& src) override;
    r700Fixwert* Clone() const override { return new r700Fixwert(*this); }
    bool IsAktiv() const override { return true; }
    void Reset() override;
    // Designation and parameters; owner, number and simulation cell stay.
    void AssignParams(const r700Fixwert& src);
    // Same designation (in the user-defined group the same text) and the
    // same settings that take effect for the type.
    bool operator==(const r700Fixwert& other) const;
    // Whether one of the block input variables reads this fixed value.
    bool IsSourceOf(const std::vector<const r700EinVar*>& vars) const;
    // The analog quantity with its unit and range; bounds become the range's.
    void SetFktGr(const r700WertFktGr& fktGr);
    // The digital quantity, a value outside its list giving 0, and the
    // two-state value made for it.
    void SetFktGrDigital(int32_t fgr);

    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // One element "fix" for a used fixed value, nothing otherwise.
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    // Takes the current element only when it is this fixed value's "fix".
    void Load(d2aIOHandlerXMLPull& reader) override;
    void ZuText(DokuTextFile& doc) const;
    // "F%d - %s".
    wxString GetText() const;

    wxString GetBez() const override;
    Teile GetBezTeile() const override;
    int GetBezListIdx() const override;
    const wxArrayString& GetBezGruppen() const override;
    const std::vector<r700BezList>& GetBezListe() override;
    int GetBezListLaenge(int grp) const override;

    // Simulation: the poll entry, a received object, the user-set value.
    void GetSimCanObjects(r700SimPollListe& liste) const;
    void InterpretSimCanObject(const r700SimCanObject& objekt);
    void InitSimValue();
    r700SimWertCanValue& GetSimWert() { return *m_SimWert; }
    // A simulator value of its own, as a new record has, instead of the one
    // it shares with the record it was copied from.
    void EigenerSimWert() { m_SimWert = std::make_shared<r700SimWertCanValue>(false); }

    int32_t GetNr() const { return m_Nr; }
    void SetRegler(ReglerQ9Access* regler) { m_Regler = regler; }
    ReglerQ9Access* GetRegler() const { return m_Regler; }
    int32_t GetTyp() const { return m_Typ.GetWert(); }

    // The parameter values, for editors and tests.
    r700FixTyp m_Typ;
    r700FktGrDigital m_FgrDig;
    r700FktGrImpuls m_FgrImp;
    r700WertFktGr m_FgrAna;
    WertDigitalAny m_FixwDig;
    Wert m_FixwAna;
    Wert m_Min;
    Wert m_Max;
    r700AuswDig m_Ausw;
    r700FixBedienbarDurch m_Bed;

    static void InitStrings();
    // A standard table as a list; an empty list before the first set-up and
    // for FixBezTabAnz.
    static const r700BezList& GetFixBezListe(r700FixBezTabelle tabelle);
    // "unbenutzt": the designation text of a fixed value of type 0.
    static const wxArrayString& GetFixBezUnbenutzt();
    // The only group of a fixed value of type 0: one empty designation.
    static const r700BezList& GetFixBezLeer();
    // Group names of types 1 to 3 ("Allgemein", "Benutzerdef."), of type 0
    // (one empty name).
    static const wxArrayString& GetFixBezGruppen();
    static const wxArrayString& GetFixBezGruppenLeer();
    // The letter drawn before a fixed value's number.
    static const wxString& GetElementText();

private:
    bool IstBenDefGruppe() const;
    const r700BezList& StandardListe() const;

    ReglerQ9Access* m_Regler;
    int32_t m_Nr;
    // Shared by copies, as the element on the drawing shows it.
    std::shared_ptr<r700SimWertCanValue> m_SimWert;
};
