// A controller of the current generation as its records see it: the RGL700's
// 16 outputs with their capability masks and 250 user-defined designations.
// Other element kinds answer with empty collections unless a test fills
// them.
#pragma once

#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/controller/ReglerQ9Access.h"

#include <map>
#include <vector>

namespace rgltest
{

// Answers a controller's queries from public members that a test may change directly, so no image
// or drawing is needed. The constructor fills the outputs; name and mask queries then go through
// GetAusgang, which makes a changed entry visible at once. Designation holders come from two
// containers, one keyed by kind and one ordered by device. Queries for the remaining element kinds
// return zero, false or empty values.
class TestRegler : public ReglerQ9Access
{
public:
    // Indexed by output number, with entry 0 as an extra element ahead of output 1. Pointers from
    // GetAusgang point into this vector, so rebuilding or growing it invalidates them.
    std::vector<r700Ausgang> ausgaenge;
    r700BenDefBezListe bdb;
    // Designation parts of further kinds (BDBErsatz::Art) and devices.
    std::map<int, BDBErsatz::Halter> halter;
    // Device p is stored at index p - 1.
    std::vector<BDBErsatz::Halter> vexa;
    // Independent of vexa: filling that list doesn't change what HatVexaGeraete reports.
    bool mitVexa = false;
    int modified = 0;

    // The outputs and the list are handed this object's address, which a copy would still share
    // with the original; hence the deleted copy constructor.
    explicit TestRegler(int anzBdb = 250) : bdb(this, anzBdb) { ErzeugeAusgaenge(); }
    TestRegler(const TestRegler&) = delete;

    // The RGL700's outputs: speed control on 1, 2, 6, 7; pairs on 1, 3, 6, 8,
    // 10, 12, 14; 0-10V and PWM on 12 to 16.
    void ErzeugeAusgaenge()
    {
        ausgaenge.clear();
        // Takes index 0 so that output nr sits at ausgaenge[nr].
        ausgaenge.emplace_back(this, 0, 1);
        for (int nr = 1; nr <= 16; ++nr) {
            // Every real output starts with bits 0 and 1; the conditions below only add bits.
            // Output 6 ends at 3 + 4 + 8 = 0x0F, output 12 at 3 + 8 + 0x30 = 0x3B, output 16 at
            // 0x33.
            int maske = 3;
            if (nr == 1 || nr == 2 || nr == 6 || nr == 7)
                maske |= 4;
            if (nr == 1 || nr == 3 || nr == 6 || (nr >= 8 && nr <= 14 && nr % 2 == 0))
                maske |= 8;
            if (nr >= 12)
                maske |= 0x30;
            ausgaenge.emplace_back(this, nr, maske);
        }
    }

    int GetAnzEingaenge() const override { return 0; }
    // Leaves out entry 0: 17 elements give 16 outputs. An emptied vector would give -1.
    int GetAnzAusgaenge() const override { return int(ausgaenge.size()) - 1; }
    int GetAnzFixwerte() const override { return 0; }
    int GetAnzCANEinAnalog() const override { return 0; }
    int GetAnzCANEinDigital() const override { return 0; }
    int GetAnzSXEin() const override { return 0; }
    int GetAnzMBusEin() const override { return 0; }
    int GetAnzModbusEin() const override { return 0; }
    int GetAnzKnxEin() const override { return 0; }
    wxString GetEingangBez(int) const override { return {}; }
    wxString GetAusgangBez(int nr) const override
    {
        const r700Ausgang* aus = GetAusgang(nr);
        return aus ? aus->GetBez() : wxString();
    }
    wxString GetFixwertBez(int) const override { return {}; }
    wxString GetSXEinBez(int) const override { return {}; }
    wxString GetCANEinAnalogBez(int) const override { return {}; }
    wxString GetCANEinDigitalBez(int) const override { return {}; }
    wxString GetMBusEinBez(int) const override { return {}; }
    wxString GetKnxEinBez(int) const override { return {}; }
    wxString GetModbusEinBez(int) const override { return {}; }
    uint32_t GetAusgangTypMaske(int nr) const override
    {
        const r700Ausgang* aus = GetAusgang(nr);
        return aus ? uint32_t(aus->GetTypMaske()) : 0;
    }
    bool HatFunkId(int) const override { return false; }
    int GetFunkNr(int) const override { return 0; }
    wxString GetFunkBez(int) const override { return {}; }
    wxArrayString GetFunkAusVarBez(int) const override { return {}; }
    bool HatVexaGeraete() const override { return mitVexa; }
    bool HasVexaGeId(int) const override { return false; }
    int GetVexaGeNr(int) const override { return 0; }
    wxString GetVexaGeBez(int) const override { return {}; }
    wxArrayString GetVexaGeAusVarBez(int) const override { return {}; }
    bool IsSystemwertGruppe(int) const override { return false; }
    bool IsSystemwert(int, int) const override { return false; }
    wxArrayString GetSystemwertLabels(int) const override { return {}; }
    wxString GetSysWertGruppeText(int) const override { return {}; }

    r700BenDefBezListe* GetBenDefBezListe() override { return &bdb; }
    const r700BenDefBezListe* GetBenDefBezListe() const override { return &bdb; }
    r700Ausgang* GetAusgang(int nr) override
    {
        // Number 0 is accepted and yields the extra entry; -1 or 17 yields null with the default
        // outputs. The sign is tested before the cast, which would turn a negative number into a
        // huge index.
        return nr >= 0 && size_t(nr) < ausgaenge.size() ? &ausgaenge[size_t(nr)] : nullptr;
    }
    const r700Ausgang* GetAusgang(int nr) const override
    {
        return nr >= 0 && size_t(nr) < ausgaenge.size() ? &ausgaenge[size_t(nr)] : nullptr;
    }
    void GetBezHalter(int art, BDBErsatz::Halter& out) const override
    {
        // The base class fills out first, so a test's holders for this kind follow its entries
        // instead of replacing them.
        ReglerQ9Access::GetBezHalter(art, out);
        if (auto it = halter.find(art); it != halter.end())
            out.insert(out.end(), it->second.begin(), it->second.end());
    }
    int GetAnzVexaGeraete() const override { return int(vexa.size()); }
    // Replaces the contents of out, unlike GetBezHalter. Numbers start at 1; 0 or a number past
    // the list makes at() throw.
    void GetVexaBezHalter(int p, BDBErsatz::Halter& out) const override { out = vexa.at(size_t(p - 1)); }
    // Counts calls whatever the argument, so SetModified(false) raises the counter too.
    void SetModified(bool) override { ++modified; }
};

} // namespace rgltest
