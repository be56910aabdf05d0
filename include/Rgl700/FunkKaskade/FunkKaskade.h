// The cascade block (type 23): up to eight generator stages switched in an
// order the installer sets. The eight stage positions A to H are dealt out
// to the generators in position order: a generator takes as many
// consecutive positions as its stage count, which stands at its first
// position (the positions it covers hold 0, "unb"); the counts always add
// up to 8. Each position has an enable input, a demand, operating hours, a
// minimum run time, a place in the switching order and whether it takes part
// in the automatic exchange by operating hours; each stage has a delay.
// The generators are lettered in position order and a generator of several
// stages numbers them (A1, A2, B, ...). With its dialog, which works on a
// cascade of its own.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <wx/arrstr.h>

#include <array>

// The stage count of a position: 0 "unb", 1 "1-stufig" to 8 "8-stufig".
R700_WERT_ENUM(r700WertZuordErz, 9);

class r700FunkKaskade : public r700FunkBlock<r700FunkKaskade, r700FunkSatz<23, 354, 8, 18>>
{
    R700_FUNK_BLOCK(r700FunkKaskade);

    static constexpr int AnzPos = 8;
    // Images from this data-format version on hold the enable of the
    // exchange; from VersionZuErz on the stage counts.
    static constexpr int32_t VersionFgTausch = 20;
    static constexpr int32_t VersionZuErz = 7;

    // The generator letters: the first eight characters of the translation
    // of "ABCDEFGHIJ", a translation too short for them completed from the
    // message id.
    static std::array<wxString, AnzPos> GetErzeugerBuchstaben();
    // The eight stage names by position (A, B1, B2, ...), from the stage
    // counts.
    wxArrayString GetErzeugerNames() const;

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    r700SimButtonListe GetSimButtons() const override;
    void AssignFunk(const r700Funktion& src) override;
    void SchreibEeprom(char*& pos) const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    // Restricts each position's stage count to what the positions before it
    // leave (a covered position to 0), then relabels (UpdateErzTexte).
    virtual void UpdateZuordErz();
    // Labels the generator-dependent variables with the stage names.
    virtual void UpdateErzTexte();
    // Ranges each order value by its position's stage count (1 to 9 - n)
    // and numbers the further stages of a generator on from its first.
    virtual void UpdateErzReihenfolge();
    virtual void UpdatePins();

    // The image record in the current layout.
    r700FunkGlieder::SatzListe Satz() const;

    // Position 0 to 7 (A to H), stage 0 to 7 (1 to 8).
    r700EinVar& GetFreig(size_t pos) { return m_Freig[pos]; }
    r700EinVar& GetStufe(size_t stufe) { return m_Stufe[stufe]; }
    r700EinVar& GetFgTausch() { return m_FgTausch; }
    Wert& GetVerz(size_t stufe) { return m_Verz[stufe]; }
    r700WertZuordErz& GetZuErz(size_t pos) { return *m_pZuErz[pos]; }
    const r700WertZuordErz& GetZuErz(size_t pos) const { return *m_pZuErz[pos]; }
    Wert& GetLfzt(size_t pos) { return m_Lfzt[pos]; }
    Wert& GetZuord(size_t pos) { return *m_pZuord[pos]; }
    const Wert& GetZuord(size_t pos) const { return *m_pZuord[pos]; }
    WertNeinJa& GetTausch(size_t pos) { return m_Tausch[pos]; }
    Wert& GetDiffBetrStd() { return m_DiffBetrStd; }
    r700AusVar& GetAnf(size_t pos) { return m_Anf[pos]; }

private:
    void SetZeiger();
    // The masks of UpdateZuordErz without the relabelling.
    void ZuordMasken();
    std::array<int8_t, AnzPos> Zuordnung() const;
    // Calls f(member, data-format version that brought it) for each field
    // of the record in the current layout; the reserved bytes come as an
    // r700SatzFeld of fixed bytes.
    template <class F> void Felder(F&& f) const;

    std::array<r700EinVar, AnzPos> m_Freig;
    std::array<r700EinVar, AnzPos> m_Stufe;
    r700EinVar m_FgTausch;
    std::array<Wert, AnzPos> m_Verz;
    std::array<r700WertZuordErz, AnzPos> m_ZuErz;
    std::array<Wert, AnzPos> m_Lfzt;
    std::array<Wert, AnzPos> m_Zuord;
    std::array<WertNeinJa, AnzPos> m_Tausch;
    Wert m_DiffBetrStd;
    std::array<r700AusVar, AnzPos> m_Anf;
    std::array<r700AusVar, AnzPos> m_Stat;
    std::array<r700AusVar, AnzPos> m_BStd;
    r700AusVar m_VerZaehl;
    std::array<r700AusVar, AnzPos> m_LfztZaehl;
    std::array<r700AusVar, AnzPos> m_ErzRF;
    r700AusVar m_KaskSt;
    // The stage counts and order values by position; always this block's.
    std::array<r700WertZuordErz*, AnzPos> m_pZuErz{};
    std::array<Wert*, AnzPos> m_pZuord{};
    // The stage counts the labels were last made for (-1: none yet), so
    // that reading an image relabels only what changed.
    std::array<int8_t, AnzPos> m_TexteFuer;
};

// The cascade's dialog. It keeps a cascade of its own that holds the stage
// counts and order values the rows show and decides with the block's own
// rules what they allow: a changed count moves the later ones along, the
// positions a generator covers hide their rows, the order rows of its
// further stages are greyed and numbered on from its first.
class r700DlgKaskade : public r700DlgFunkBlock<r700DlgKaskade, r700FunkKaskade>
{
    R700_FUNK_DLG(r700DlgKaskade);
    ~r700DlgKaskade() override;

    bool Fuellen(const r700FunkKaskade& funk);
    bool GetFunktion(r700FunkKaskade& funk);
    void UpdatePropStates() override;

    const r700FunkKaskade& GetArbeitsKaskade() const { return *m_Kaskade; }
    // The rows of position (stage) 0 to 7.
    WertProperty* GetPropVerz(size_t stufe) const { return m_Verz[stufe]; }
    WertEnumProperty* GetPropZuErz(size_t pos) const { return m_ZuErz[pos]; }
    WertProperty* GetPropLfzt(size_t pos) const { return m_Lfzt[pos]; }
    WertProperty* GetPropZuord(size_t pos) const { return m_Zuord[pos]; }
    WertEnumProperty* GetPropTausch(size_t pos) const { return m_Tausch[pos]; }
    WertProperty* GetPropDiff() const { return m_Diff; }

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    // A stage count changed in its row: the later counts move along.
    void ZuErzGeaendert(size_t pos);
    void ZuordLesen();

    d2aSmrtPtr<r700FunkKaskade> m_Kaskade;
    std::array<WertProperty*, r700FunkKaskade::AnzPos> m_Verz{};
    std::array<WertEnumProperty*, r700FunkKaskade::AnzPos> m_ZuErz{};
    std::array<WertProperty*, r700FunkKaskade::AnzPos> m_Lfzt{};
    std::array<WertProperty*, r700FunkKaskade::AnzPos> m_Zuord{};
    std::array<WertEnumProperty*, r700FunkKaskade::AnzPos> m_Tausch{};
    WertProperty* m_Diff = nullptr;
};
