// The timer block (type 14): a trigger and a duty-cycle input, six timing
// modes with edge and retriggering, an on and an off time, the timer output
// and its inverse. The controller runs the timing; the block configures it.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

// Holds the settings of a timer and the dialog that edits them. Edge and mode are enumerated
// values with labels of their own, and the mode matters beyond its own field because it decides
// how the trigger input is used. The dialog exchanges its rows with the block through Fuellen and
// Lesen, both written against the general frame type.
class r500WertJitBox;

// The trigger edge: 0 "Pos/Neg", 1 "Positiv", 2 "Negativ".
class r500WertTimerFlanke : public r500WertEnum
{
public:
    static const r500Labels& Labels();
    explicit r500WertTimerFlanke(const wxString& name = "Flank", uint8_t wert = 0);
    // Copies the full derived object, so a clone made through an r500Wert pointer keeps its edge
    // labels; a class derived from this one needs an override of its own.
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertTimerFlanke>(*this); }
};

// 0 "Impuls", 1 "Nachlaufzeit", 2 "Verzögerung", 3 "Mindestlaufz.",
// 4 "Blockadezeit", 5 "Astabil".
class r500WertTimerModus : public r500WertEnum
{
public:
    // Only the two ends of the range have names, modes 1 to 4 just labels. The enum is unscoped,
    // so Astabil converts to 5 when passed to TriggerBenTyp, which takes an int.
    enum : uint8_t { Impuls = 0, Astabil = 5 };
    static const r500Labels& Labels();
    explicit r500WertTimerModus(const wxString& name = "Mod", uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertTimerModus>(*this); }
};

class r500FunkTimer : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkTimer);

public:
    static constexpr uint8_t Typ = 14;

    explicit r500FunkTimer(bool mitPins = false);
    r500FunkTimer(const r500FunkTimer& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;
    bool GetRam(int& a, int& b) const override;

    // The trigger's use kind by the mode: none in "Astabil", else on/off.
    static uint8_t TriggerBenTyp(int modus);

    r500EinVar& GetTrig() { return m_Trig; }
    r500EinVar& GetVerh() { return m_Verh; }
    r500Wert& GetFlank() { return m_Flank; }
    r500Wert& GetRetr() { return m_Retr; }
    // Merely returns the member, seen as a general r500Wert. FolgeModus is private, so a caller
    // that changes the mode here cannot run it itself.
    r500Wert& GetMod() { return m_Mod; }
    r500Wert& GetEin() { return m_Ein; }
    r500Wert& GetAus() { return m_Aus; }
    r500AusVar& GetAusg() { return m_Ausg; }
    r500AusVar& GetInv() { return m_Inv; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // Has the read context and the record's start at hand, whereas NachLaden has to work from the
    // members alone.
    void NachLesen(DatEeprom& ctx, const char* start) override;
    void NachLaden() override;
    wxString AusVarDokuText(int n) const override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();
    void FolgeModus();

    r500EinVar m_Trig;
    r500EinVar m_Verh;
    r500WertTimerFlanke m_Flank;
    r500WertNeinJa m_Retr;
    r500WertTimerModus m_Mod;
    r500Wert m_Ein;
    r500Wert m_Aus;
    r500AusVar m_Ausg;
    r500AusVar m_Inv;
    r500FunkGlieder m_Glieder;
};

class r500DlgTimer : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgTimer);

public:
    // Control ids need to be unique only within one dialog: r500DlgSync also uses 11151, and
    // r500DlgSolReg uses 11121 for a different row.
    static constexpr int IdModus = 11151;
    static constexpr int IdRetr = 11121;

    r500DlgTimer() = default;
    explicit r500DlgTimer(wxWindow* parent);
    void CreateControls() override;
    // The parameter is the frame type, so timer members such as GetMod are reachable only after a
    // cast; the block passed has to be an r500FunkTimer.
    bool Fuellen(r500FunkRahmen& funk) override;
    bool Lesen(r500FunkRahmen& funk) override;
    void UpdateStates() override;
    // This class declares no event table, so the handler is reached through a binding made at run
    // time or a direct call.
    void OnModus(wxCommandEvent& event);

    r500WertJitBox* GetModus() const { return m_Modus; }
    r500WertJitBox* GetFlanke() const { return m_Flanke; }
    r500WertJitBox* GetRetr() const { return m_Retr; }
    r500WertJitBox* GetDauer() const { return m_Dauer; }
    r500WertJitBox* GetEin() const { return m_Ein; }
    r500WertJitBox* GetAus() const { return m_Aus; }
    r500WertJitBox* GetTast() const { return m_Tast; }

private:
    int Modus() const;

    r500WertJitBox* m_Modus = nullptr;
    r500WertJitBox* m_Flanke = nullptr;
    r500WertJitBox* m_Retr = nullptr;
    // Neither m_Dauer nor m_Tast has a value member of that name in r500FunkTimer, whose times are
    // m_Ein and m_Aus.
    r500WertJitBox* m_Dauer = nullptr;
    r500WertJitBox* m_Ein = nullptr;
    r500WertJitBox* m_Aus = nullptr;
    r500WertJitBox* m_Tast = nullptr;
};
