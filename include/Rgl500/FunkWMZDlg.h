// The heat-meter block's dialog: the input variables, then either the
// heat-meter layout (antifreeze share, flow rate and the calibration of the
// controller's operating system) or the energy-counter layout (the factor),
// and in both the counter reading.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"

#include <array>
#include <cstdint>
#include <optional>

class r500FunkWMZ;
class wxCheckBox;
class wxChoice;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

class r500DlgWMZ : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgWMZ);

public:
    static constexpr int IdVersion = 10000;
    static constexpr int IdKalibrierung = 10001;
    static constexpr int IdTMin = 11150;
    static constexpr int IdTMax = 11151;
    static constexpr int IdDMin = 11152;
    static constexpr int IdDMax = 11153;

    // The calibration fields in the order of the stored numbers.
    enum Feld { TMax = 0, DMax, TMin, DMin, Diff, AnzFelder };

    r500DlgWMZ() = default;
    explicit r500DlgWMZ(wxWindow* parent);
    void CreateControls() override;
    bool Fuellen(r500FunkRahmen& funk) override;
    bool Lesen(r500FunkRahmen& funk) override;
    void UpdateStates() override;

    void EnableKalibrierung(bool on);
    void SetVersion(int v);
    void OnVersion(wxCommandEvent& event);
    void OnKalibrierung(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    // The checks OK runs before the dialog may end.
    bool Pruefe();

    // A decimal text as a whole number of 10^-stellen units, digits beyond
    // them cut off toward zero ("1.15" with 2 gives 115); none for no number.
    // Read from the digits, not through a double: 1.15 * 100 is 114.99...
    // in binary and would be stored as 114.
    static std::optional<int32_t> LiesFest(const wxString& text, int stellen);

    wxTextCtrl* GetFeld(Feld f) const { return m_Felder[f]; }
    wxTextCtrl* GetMWhFeld() const { return m_MWh; }
    wxTextCtrl* GetKWhFeld() const { return m_KWh; }
    wxCheckBox* GetKalibrierung() const { return m_CalStat; }
    wxChoice* GetVersion() const { return m_Version; }
    r500WertJitBox* GetFaktorZeile() const { return m_Faktor; }
    r500WertJitBox* GetFrostZeile() const { return m_Frost; }
    r500WertJitBox* GetFlussZeile() const { return m_Fluss; }
    const std::array<int32_t, AnzFelder>& GetGespeichert() const { return m_Gespeichert; }

private:
    wxTextCtrl* NeuesFeld(wxWindow* parent, wxSizer* grid, int id, const char* label, const char* einheit,
                          Feld feld);
    bool ImBereich(Feld f) const;
    // A field whose text is no number within its range gets its default.
    void Nachfuellen(std::initializer_list<Feld> felder);
    bool IstWaermezaehlerLayout() const;
    void Neuzeichnen();

    r500WertJitBox* m_Faktor = nullptr;
    r500WertJitBox* m_Frost = nullptr;
    r500WertJitBox* m_Fluss = nullptr;
    wxBoxSizer* m_WzSpalte = nullptr;
    wxStaticBoxSizer* m_KalBox = nullptr;
    wxCheckBox* m_CalStat = nullptr;
    wxChoice* m_Version = nullptr;
    wxBoxSizer* m_ZweiSpalten = nullptr;
    wxBoxSizer* m_EinzelZeile = nullptr;
    std::array<wxTextCtrl*, AnzFelder> m_Felder{};
    // Labels, headings and units that follow the check box.
    std::vector<wxWindow*> m_KalTexte;
    wxTextCtrl* m_MWh = nullptr;
    wxTextCtrl* m_KWh = nullptr;
    std::array<int32_t, AnzFelder> m_Gespeichert{};

    wxDECLARE_EVENT_TABLE();
};
