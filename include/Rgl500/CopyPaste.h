// The paste of inputs and outputs into an RGL500: the source controller
// copy that travels with the pasted objects and the target side by side for
// nine element kinds, what could be assigned without loss assigned, and in
// the end the target's new data and the pasted elements renumbered.
#pragma once

#include "Rgl500/DataWert.h"

#include <wx/arrstr.h>
#include <wx/colour.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

class RGL500;
class r500Ausgang;
class r500BenDefBezListe;
class r500Eingang;
class r500NWEingang;
class r700ElementIndex;

// The element kind of a paste row list; a value above 8 is stored as 8.
class r500CPTyp : public r500WertEnum
{
public:
    enum : uint8_t {
        Eingang = 0,
        Schalt = 1,
        Analog = 2,
        Mischer = 3,
        NWEinDig = 4,
        NWEinAna = 5,
        NWAusDig = 6,
        NWAusAna = 7,
        BenDefBez = 8,
        Anz = 9
    };
    static const r500Labels& Labels();
    explicit r500CPTyp(uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500CPTyp>(*this); }
    void SetWert(uint8_t raw) override { r500WertEnum::SetWert(std::min<uint8_t>(raw, BenDefBez)); }
};

// The take-over state of a target row.
class r500PuState : public r500WertEnum
{
public:
    enum : uint8_t { Keiner = 0, Gleich = 1, Frei = 2, Ueberschreiben = 3, Behalten = 4 };
    static const r500Labels& Labels();
    explicit r500PuState(uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500PuState>(*this); }
};

class r500CopyPaste
{
public:
    r500CopyPaste();
    virtual ~r500CopyPaste();

    void InitZuordnung(RGL500* ziel, RGL500* quelle);
    bool IsWizardNoetig() const;
    bool IsErledigt(r500CPTyp k) const { return erledigt[k.GetWert()] != 0; }

    int GetAnz(r500CPTyp k) const { return anz[k.GetWert()]; }
    bool IsEinfuegen(r500CPTyp k, int s) const;
    bool IsZugewiesen(r500CPTyp k, int s) const;
    // The target row source row s goes to, or -1.
    int GetZielZei(r500CPTyp k, int s) const;
    int GetAnzOffen(r500CPTyp k) const;
    bool CanDragEinfuegen(r500CPTyp k, int s) const;
    bool CanZuweisen(r500CPTyp k, int s, int t) const;
    bool CanZurueck(r500CPTyp k, int t) const;
    bool CanVerschieben(r500CPTyp k, int von, int nach) const;
    int Zuweisen(r500CPTyp k, int s, int t);
    int Zurueck(r500CPTyp k, int t);
    int Verschieben(r500CPTyp k, int von, int nach);
    bool ZuweisenFreieZei(r500CPTyp k, int s, int n);
    uint8_t GetPuState(r500CPTyp k, int t) const;
    void SetPuState(r500CPTyp k, int t, const r500PuState& state);
    wxString GetZeiText(r500CPTyp k, int spalte, int zeile) const;
    // One of three long-lived colours.
    const wxColour& GetZeiFarbe(r500CPTyp k, int t) const;
    void GetOffeneZeilen(wxArrayString& liste) const;
    bool UpdateTyp(r500CPTyp k);

    // Renumbers the pasted elements, then writes the taken-over data into
    // the caller's copies of the target's lists; the target stays as it is.
    void GetErgebnis(std::vector<r500Eingang>& eingaenge, std::vector<r500Ausgang>& ausgaenge,
                     std::vector<r500NWEingang>& nwEingaenge, r500BenDefBezListe& benDefBez);

    // Direction 0: mixer row to its first output; 1: output to mixer row,
    // -1 when it opens no mixer.
    static int MischNrUmrechnen(int wert, int richtung);

private:
    struct Art {
        std::vector<wxString> nrText, zielBez, quellBez;
        std::vector<int32_t> zielZei, quellZei, gleichZei;
        std::vector<bool> einfuegen, belegt, verbunden;
        std::vector<uint8_t> puState;
    };
    bool Zeile(int k, int row) const { return row >= 0 && row < anz[size_t(k)]; }
    void InitEinAus(const r700ElementIndex& zielIdx, const r700ElementIndex& quellIdx);
    void InitNetzwerk(const r700ElementIndex& zielIdx, const r700ElementIndex& quellIdx);
    void StandardZuweisung(int k, int r, bool gleich);
    void UpdateSchaltTexte();
    void UpdateMischTexte();
    bool ZuweisenBenDefBez();
    bool IsBenDefBezBenutzt(int n, bool mitGleich) const;
    bool IsZustand(int k, int s, bool mitGleich) const;
    void NummeriereElemente();
    wxString MischZielText(int m) const;
    int Analogausgang(const RGL500& rgl, int row) const;

    RGL500* ziel = nullptr;
    RGL500* quelle = nullptr;
    std::array<uint8_t, r500CPTyp::Anz> erledigt{};
    std::array<int, r500CPTyp::Anz> anz{};
    std::array<Art, r500CPTyp::Anz> art;
};
