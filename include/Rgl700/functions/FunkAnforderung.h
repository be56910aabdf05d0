// What the heat and the cooling request blocks share: a request
// temperature against its setpoint with a switch-on and a switch-off
// difference, an optional switch-off temperature whose own difference
// stands in for the request's while it is fed, an optional generator
// temperature against its limit, a base temperature, the generator's
// minimum run time and a one-time charge the simulation can start and stop.
// The two compare the other way round and differ in their defaults and
// texts (r700AnforderungArt); the heat request has an undersupply input
// more, after the switch-off setpoint.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/simulation/DataSimulation.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

// The simulation's button of the blocks with a one-time charge:
// "Einmaliges Laden starten", then "Einmaliges Laden stoppen".
r700SimButtonListe r700EinmalLadenButtons();

// What a request block is in itself.
struct r700AnforderungArt {
    // Setpoints (tenths of a degree) and differences (tenths of a kelvin)
    // of a new block.
    int32_t sollAnf, sollAb, erzM, sollEL;
    int32_t dEin, dAnf, dAb, sock, dEErz, dAErz;
    // Label and pin text of the generator's limit.
    const char* erzMLabel;
    const char* erzMPin;
    // Key, label and pin text of the outputs that say which way the
    // request, the switch-off and the generator temperatures compare
    // (outputs 1, 2 and 5).
    struct Vergleich {
        const char* key;
        const char* label;
        const char* pin;
    } anfVergleich, absVergleich, erzVergleich;
    // The documentation's labels of the base temperature and of the
    // generator's limit.
    const char* sockText;
    const char* erzMText;
    // Reading an image: "Diff. Ein" must be at least "Diff. Aus" (cooling)
    // or at most (heat), else this is reported.
    bool einGroesserGleich;
    const char* diffText;
    // The project-file version 1.0.n that brought the one-time charge.
    int einmalLadenDatei;
    // The dialog's row name of the generator's limit, and whether the
    // one-time charge's row is filled and read back last.
    const char* erzMZeile;
    bool einmalLadenZuletzt;
};

// Opens request block class F with its class information and the public
// part with what both request blocks declare and define themselves: the
// constructors (the reader by class name makes the block without pins; the
// factory, the library and the dialog's template with pinsNow as they
// need), the destructor, the edit and the block's request kind.
#define R700_FUNK_ANFORDERUNG(F)                                                                             \
    wxDECLARE_DYNAMIC_CLASS(F);                                                                              \
                                                                                                             \
public:                                                                                                      \
    explicit F(bool pinsNow = false);                                                                        \
    F(const F& src, d2aCloneOptions options, d2aRefMap* refs = nullptr);                                     \
    ~F() override;                                                                                           \
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;                              \
    static const r700AnforderungArt& Art()

// F with record S (its type number and the size of the record it writes;
// the rest of its area keeps the image's fill) gives Art(),
// EinmalLadenVersion, and HatUnterdeckung with GetUdk() where it has the
// undersupply input.
template <class F, class S> class r700FunkAnforderung : public r700Funktion
{
public:
    static constexpr int Typ = S::Typ;
    static constexpr int RecordSize = S::RecordSize;

    static void Registriere() { r700FunkRahmen::RegistriereBlock<F>(); }

    void SetPins() override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;
    // "T.Aus. Soll" is a setpoint only while the switch-off temperature is
    // fed, the generator's limit only while the generator temperature is.
    void UpdateEinVarStates() override;
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    r700SimButtonListe GetSimButtons() const override { return r700EinmalLadenButtons(); }
    void AssignFunk(const r700Funktion& src) override { r700FunkRahmen::AssignBlock(Self(), src); }
    bool GetRam(int& a, int& b) const override;
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    void ZuText(DokuTextFile& doku) const override;

    // The members; the record holds the switch-off difference in force.
    r700FunkGlieder Glieder() const;

    r700EinVar& GetAnfT() { return m_AnfT; }
    r700EinVar& GetAbT() { return m_AbT; }
    const r700EinVar& GetAbT() const { return m_AbT; }
    r700EinVar& GetSAnf() { return m_SAnf; }
    r700EinVar& GetSAb() { return m_SAb; }
    r700EinVar& GetErzT() { return m_ErzT; }
    r700EinVar& GetErzM() { return m_ErzM; }
    r700EinVar& GetELad() { return m_eLad; }
    r700EinVar& GetSollEL() { return m_SollEL; }
    Wert& GetDEin() { return m_DEin; }
    Wert& GetDAnf() { return m_DAnf; }
    Wert& GetDAb() { return m_DAb; }
    Wert& GetSock() { return m_Sock; }
    Wert& GetDEErz() { return m_DEErz; }
    Wert& GetDAErz() { return m_DAErz; }
    Wert& GetBr() { return m_Br; }
    r700AusVar& GetAnf() { return m_Anf; }

protected:
    explicit r700FunkAnforderung(const r700AnforderungArt& art);
    r700FunkAnforderung(const r700FunkAnforderung& src, d2aCloneOptions options, d2aRefMap* refs);

    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new F(Self(), options, refs);
    }

private:
    F& Self() { return static_cast<F&>(*this); }
    const F& Self() const { return static_cast<const F&>(*this); }
    // The record's fields, the switch-off difference after "Diff. Ein"
    // being diffAus.
    r700FunkGlieder::SatzListe Satz(Wert& diffAus) const;

    r700EinVar m_AnfT;
    r700EinVar m_AbT;
    r700EinVar m_SAnf;
    r700EinVar m_SAb;
    r700EinVar m_ErzT;
    r700EinVar m_ErzM;
    r700EinVar m_eLad;
    r700EinVar m_SollEL;
    Wert m_DEin;
    Wert m_DAnf;
    Wert m_DAb;
    Wert m_Sock;
    Wert m_DEErz;
    Wert m_DAErz;
    Wert m_Br;
    r700AusVar m_Anf;
    r700AusVar m_TAnfS;
    r700AusVar m_TAbsS;
    r700AusVar m_TSoW;
    r700AusVar m_MLzZ;
    r700AusVar m_TErzM;
    r700AusVar m_eSoll;
    r700AusVar m_StatEL;
};
