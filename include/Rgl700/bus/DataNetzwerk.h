// The base of every bus channel of a current-generation controller, its
// shared choices and designation tables, and the project-file element that
// every bus is.
#pragma once

#include "Rgl700/designations/DataBezeichnung.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/simulation/DataSimulation.h"
#include "Rgl700/values/DataWert.h"
#include "model/RglEinAus.h"

#include <initializer_list>
#include <vector>

class d2aVersion;
class DokuTextFile;
class r700EinVar;
struct r700NWEingWerte;
class ReglerQ9Access;

R700_WERT_ENUM(r700NWTyp, 3);
R700_WERT_ENUM(r700NWEinheitNutzung, 2);
R700_WERT_ENUM(r700NWEinAusTyp, 9);
R700_WERT_ENUM(r700NWWertTimeoutVerhalten, 2);

// The quantities every bus input offers, in display order.
extern const WertEnumMask NWFktGrAnaAuswahl;
extern const WertEnumMask NWFktGrDigAuswahl;

// What every bus channel shares: its kind, its signal kind, its controller
// and its designation. Each channel class decides when it counts as not in
// use and hands that to the shared designation operations below.
class r700NWEinAus : public RglEinAus, public r700Bezeichnung
{
public:
    // Channel kinds, the values of r700NWEinAusTyp.
    enum Art : int32_t {
        SXEingang = 0,
        SXAusgang = 1,
        CANEingang = 2,
        CANAusgang = 3,
        MBusEingang = 4,
        ModbusEingang = 5,
        ModbusAusgang = 6,
        KnxEingang = 7,
        KnxAusgang = 8
    };
    // Signal kinds, the values of r700NWTyp.
    enum Signal : int32_t { Unbenutzt = 0, Digital = 1, Analog = 2 };
    // Standard groups before the user-defined group of each list of names.
    static constexpr int AnzGrpAna = 30;
    static constexpr int AnzGrpDig = 4;

    r700NWEinAus(ReglerQ9Access* regler, const r700NWTyp& nwTyp, const r700NWEinAusTyp& typ);
    r700NWEinAus(const r700NWEinAus&) = default;
    r700NWEinAus& operator=(const r700NWEinAus&) = default;
    ~r700NWEinAus() override;

    bool IsAktiv() const override { return true; }
    virtual void SetRegler(ReglerQ9Access* regler) { m_Regler = regler; }
    ReglerQ9Access* GetRegler() const { return m_Regler; }
    virtual void Save(d2aIOHandlerXMLWrite& writer) const = 0;
    virtual void Load(d2aIOHandlerXMLPull& reader) = 0;

    int32_t GetNWTyp() const { return m_NWTyp.GetWert(); }
    void SetNWTyp(int32_t typ) { m_NWTyp = typ; }
    int32_t GetEinAusTyp() const { return m_EinAusTyp.GetWert(); }

    // Whether the channel counts as not in use; each channel class decides.
    virtual bool IsUnbenutzt() const = 0;
    // The designation of a channel by whether it is in use. Outputs, whose
    // designation follows their number, override these.
    wxString GetBez() const override { return NWGetBez(IsUnbenutzt(), IsBenutzerGruppe(IsUnbenutzt())); }
    Teile GetBezTeile() const override
    {
        return NWGetBezTeile(IsUnbenutzt(), IsBenutzerGruppe(IsUnbenutzt()));
    }
    int GetBezListIdx() const override
    {
        return NWGetBezListIdx(!IsUnbenutzt(), IsBenutzerGruppe(IsUnbenutzt()));
    }
    const wxArrayString& GetBezGruppen() const override { return NWGetBezGruppen(IsUnbenutzt()); }
    const std::vector<r700BezList>& GetBezListe() override { return NWGetBezListe(IsUnbenutzt()); }

    // The quantity of an input, with the unit and range of its analog
    // values; a channel without input values reports the call.
    void SetFktGr(const r700WertFktGr& fktGr);
    void SetFktGrDigital(const r700FktGrDigital& fktGr);

    // The shared designation rules; each channel class passes its own
    // flags. A number outside its list gives "Fehler", never a read past it.
    wxString NWGetBez(bool nichtBenutzt, bool benutzerGruppe) const;
    // The parts NWGetBez composes its text from.
    Teile NWGetBezTeile(bool nichtBenutzt, bool benutzerGruppe) const;
    int NWGetBezListIdx(bool benutzt, bool benutzerGruppe) const;
    // The group names (the user-defined group last).
    const wxArrayString& NWGetBezGruppen(bool nichtBenutzt) const;
    // The lists of the groups, rebuilt into the cache.
    const std::vector<r700BezList>& NWGetBezListe(bool nichtBenutzt);
    // Whether the group is the last one of the names.
    bool IsBenutzerGruppe(bool nichtBenutzt) const;
    // After an image read or a load: a group or number outside the lists is
    // cleared. Compares list lengths only; no text is copied.
    void CheckBez(bool nichtBenutzt);

    // Same group and index, and the same number, or in the user-defined
    // group the same text (each from its own controller's list).
    bool IsBezGleich(const r700NWEinAus& other) const;
    // Whether one of the variables takes its value from the channel of this
    // source type and number.
    static bool IsQuelleVon(const std::vector<const r700EinVar*>& vars, int32_t quelleTyp, int32_t nr);

    // The simulation of channel nr: its poll entries are (object, nr - 1),
    // an analog input's status object before its value object; a reply
    // object of another channel or of an object the channel does not poll
    // leaves its cell alone. A digital input passes no status object (0).
    static void AddSimObjekte(r700SimPollListe& liste, int32_t nr, std::initializer_list<uint16_t> objekte);
    static void AddSimEingang(r700SimPollListe& liste, int32_t nr, uint16_t wertObjekt,
                              uint16_t statusObjekt);
    static void SetSimEingang(r700SimWertCanValueEing& zelle, const r700SimCanObject& objekt, int32_t nr,
                              uint16_t wertObjekt, uint16_t statusObjekt);
    static void SetSimAusgang(r700SimWertCanValue& zelle, const r700SimCanObject& objekt, int32_t nr,
                              uint16_t wertObjekt);
    // The lines "Bez.-Gruppe" and "Bezeichnung" in column 2.
    void ZuTextBez(DokuTextFile& doku) const;

    // Whether the controller has an element of the kind placed for channel
    // nr; reports a controller without its element lists, naming the
    // operation.
    bool IsPlatziert(int art, int nr, const char* operation) const;

    // Groups were inserted before the 27th, 28th and 29th group in older
    // data; the steps apply in order, each to the group as already moved.
    static int MigriereGruppe(int grp, bool vor6, bool vor7, bool vor9);
    void MigriereBezEeprom(int32_t datenVersion);
    void MigriereBezDatei(const d2aVersion& dateiVersion);

    // Whether the reader stands at a start tag `tag` whose "name" is name.
    static bool IsEigenesElement(const d2aIOHandlerXMLPull& reader, const char* tag, const wxString& name);

    // Builds the designation tables in the current language; the language
    // set-up runs it after the tables of inputs, outputs and fixed values.
    static void InitStrings();

protected:
    // The input values of an input; none for an output.
    virtual r700NWEingWerte* GetEingWerte() { return nullptr; }

    r700NWEinAusTyp m_EinAusTyp;
    ReglerQ9Access* m_Regler;
    r700NWTyp m_NWTyp;
};

// What a channel takes over from another's parameters and compares with
// another: its designation and the values of the members Felder (pointers
// to value members of S or its bases, the signal kind m_NWTyp among them
// where it is taken or compared).
template <auto... Felder, class S> void r700NWUebernehmen(S& ziel, const S& quelle)
{
    ziel.SetBez(quelle.GetBezGrp(), quelle.GetBezNr(), quelle.GetBezIdx());
    ((ziel.*Felder = (quelle.*Felder).GetWert()), ...);
}
template <auto... Felder, class S> bool r700NWGleich(const S& a, const S& b)
{
    return a.IsBezGleich(b) && (((a.*Felder).GetWert() == (b.*Felder).GetWert()) && ...);
}

// A bus is one element `rgl` whose attribute `block` names it. The start
// functions return whether the bus's settings belong in the element: they do
// not in an element library.
bool r700NWBlockSaveStart(d2aIOHandlerXMLWrite& writer, const char* block);
void r700NWBlockSaveEnde(d2aIOHandlerXMLWrite& writer);
// Requires the start tag `rgl` (a reader error otherwise) and moves to its
// content; a different block is only reported, naming the operation.
bool r700NWBlockLoadStart(d2aIOHandlerXMLPull& reader, const char* block, const char* operation);
// Requires the end tag `rgl` and moves past it.
void r700NWBlockLoadEnde(d2aIOHandlerXMLPull& reader);
