// The SX-Bus of a current-generation controller: its data-output switch and
// its inputs and outputs, their records in the image block, their project
// elements and their documentation.
#pragma once

#include "Rgl700/bus/DataNWEingWerte.h"
#include "Rgl700/bus/NWBus.h"
#include "Rgl700/bus/NWKanal.h"
#include "Rgl700/values/DataEinVar.h"

#include <vector>

class DatEeprom;
class DokuTextFile;

// "unbenutzt" for number 0, else "Eingang" or "Ausgang" and the number.
wxString SXKanalText(bool eingang, int32_t nr);
// The same from the texts already looked up.
wxString SXKanalText(int32_t nr, const wxString& unbenutzt, const wxString& art);

class r700SXEingang : public r700NWEingangT<r700SXEingang>,
                      public r700NWKonst<0x40, 0x2150, 0x2152, r700EinVar::QSXEin>
{
public:
    R700_NW_KANAL(r700SXEingang);

    bool IsGleich(const r700SXEingang& other) const;
    // Prepares the user-set value before a run.
    void InitSimWert();

    Wert m_Adr;  // adr
    Wert m_Indx; // indx
};

// Its simulator object is the value sent.
class r700SXAusgang : public r700NWAusgangT<r700SXAusgang>, public r700NWKonst<0x30, 0x2193>
{
public:
    R700_NW_KANAL(r700SXAusgang);

    Wert m_Adr;  // adr
    Wert m_Indx; // indx
};

// The frame of both channel classes stands in their sources.
R700_NW_KANAELE_EXTERN(r700SXEingang, r700SXAusgang);

class r700SX : public XmlIO, public r700NWBus<r700SX, r700SXEingang, r700SXAusgang>
{
public:
    static constexpr int32_t AnzSXEingAlloc = 64;
    static constexpr int32_t AnzSXAusgAlloc = 32;
    static constexpr int32_t BlockGroesse = 0x20 + AnzSXEingAlloc * 0x40 + AnzSXAusgAlloc * 0x30;
    // The data-output switch (0x20 bytes), room for every input, then the
    // outputs.
    static constexpr r700NWBlock Block{"SX", "r700SX::Load", 0x20, AnzSXEingAlloc * 0x40, BlockGroesse};
    template <class S> static auto& Kopf(S& bus) { return bus.m_DatenAusgabe; }

    // Without a controller both vectors stay empty: a working copy that a
    // copy assignment fills.
    explicit r700SX(ReglerQ9Access* regler);
    ~r700SX() override;

    void Save(d2aIOHandlerXMLWrite& writer) const override { r700NWBus::Save(writer); }
    void Load(d2aIOHandlerXMLPull& reader) override;
    void ZuText(DokuTextFile& doku, bool nurBenutzte) const;
    // The texts of the catalog loaded now that a new bus gives its channels:
    // "unbenutzt", "Eingang", "Ausgang" and the outputs' variable label.
    static std::vector<wxString> KanalTexte();
    // The channels' names and variable labels from those texts, as a new
    // bus gives them: for a bus copied from one made under other texts.
    void NeueTexte(const std::vector<wxString>& texte);
    // The bus name as a new bus sets it.
    static void NeuerBusText();

    // The bus name the SX elements draw, in the language of the last bus
    // built.
    static const wxString& GetBusText();

    WertAusEin m_DatenAusgabe;
};
