// The dialog of a block built on the block frame: its rows are made from a
// template block of the dialog's class and bound to members by their place
// in the block's member lists, so that the same rows fill from and write
// back into the block being edited. Filling and taking over run the rows
// in the order they were made, each step only while the earlier ones
// succeeded.
#pragma once

#include "Rgl500/DataFunktionDlg.h"

#include <memory>
#include <vector>

class r500AusDrehBox;
class r500AusMischBox;
class r500AusSchaltBox;
class r500FunkRahmen;
class r500Wert;
class r500WertJitBox;
class r500WertRadioBox;
class r500ZeitProg;
class wxButton;
class wxSizer;
class wxStaticBoxSizer;

class r500DlgRahmen : public r500DlgFunktion
{
public:
    static constexpr int IdZeitProgramme = 11101;

    r500DlgRahmen() = default;
    explicit r500DlgRahmen(wxWindow* parent);
    ~r500DlgRahmen() override;

    // Box index box (0..8) for input variable nr of the template, with the
    // offset value the block keeps beside it when given.
    r500EinVarBox* NeueEinVarZeile(int box, wxSizer* sizer, const r500FunkRahmen& vorlage, int nr,
                                   const r500Wert* offset = nullptr);
    // The "Eingangsvariablen" page: a box per input variable of the
    // template, box n for variable n, in a grid of spalten columns; the
    // enable input's box stands above the grid unless fgImGrid.
    void NeueEinVarSeite(const r500FunkRahmen& vorlage, int spalten, bool fgImGrid = false);
    // A row for a value of the template on the "Parameter" page.
    r500WertRadioBox* NeueRadioZeile(wxSizer* sizer, const r500FunkRahmen& vorlage, const r500Wert& wert,
                                     int firstId, const wxString& titel);
    r500WertJitBox* NeueJitZeile(wxSizer* sizer, const r500FunkRahmen& vorlage, const r500Wert& wert, int id,
                                 const wxString& label, int breite, const wxString& inaktiv = wxString());
    // A row for the own value of input variable nr, in parent.
    r500WertJitBox* NeueEigenwertZeile(wxWindow* parent, wxSizer* sizer, int nr, int id,
                                       const wxString& label, int breite,
                                       const wxString& inaktiv = wxString());
    // The assigned outputs of output variable nr of the template on the
    // "Ausgangsvariablen" page; zurueck: taken over on OK.
    r500AusSchaltBox* NeueSchaltZeile(wxSizer* sizer, const r500FunkRahmen& vorlage, int nr,
                                      const wxString& titel, bool zurueck = false);

    // The button "Zeitprogramme..." on the "Parameter" page: it edits the
    // dialog's copy of the template's time programs, which the dialog takes
    // from the block it fills and gives to the block it is read into. Most
    // blocks set it to the right of its rows; the time switch, whose column
    // it heads, centres it.
    wxButton* NeuerZeitProgKnopf(wxSizer* sizer, const r500FunkRahmen& vorlage,
                                 int ausrichtung = wxALIGN_RIGHT);
    void OnZeitProgramme(wxCommandEvent& event);
    r500ZeitProg* GetZeitProg() const { return m_ZeitProg.get(); }

    // SetFunktion, the time programs, the input boxes, the value rows, the output rows, then
    // UpdateStates.
    virtual bool Fuellen(r500FunkRahmen& funk);
    // The designation, the time programs, the input boxes, the block's step
    // after them, the
    // value rows and the output rows that are taken over.
    virtual bool Lesen(r500FunkRahmen& funk);

    // The rows of a pair of switching differences, coupled by their choice
    // positions: after a choice in one row (vonEin: the switch-on row), the
    // other follows so that the switch-on position stays above (einGroesser)
    // or below the switch-off one.
    static void KoppleDiffPaar(r500WertJitBox& ein, r500WertJitBox& aus, bool vonEin, bool einGroesser);

    // The value a row shows, in the block's member list; -1 for none.
    static int WertIndex(const r500FunkRahmen& funk, const r500Wert& wert);

    // The label of a row: the text translated, with ":".
    static wxString ZeilenLabel(const char* text);
    // A box of rows titled titel on the "Parameter" page, added to in with
    // the proportion and flags and the border between boxes all round.
    wxStaticBoxSizer* NeueGruppe(wxSizer* in, const wxString& titel, int proportion, int flags);

protected:
    struct EvZeile {
        int box;
        int nr;
        int offset;
    };
    // A value row shows the value of that index, or for index -1 the own
    // value of input variable ev.
    struct WertZeile {
        int index;
        int ev;
        r500WertRadioBox* radio = nullptr;
        r500WertJitBox* jit = nullptr;
    };
    struct AusZeile {
        int nr;
        r500AusSchaltBox* schalt = nullptr;
        bool zurueck = false;
    };
    r500Wert& ZeilenWert(r500FunkRahmen& funk, const WertZeile& zeile) const;

    std::vector<EvZeile> m_EvZeilen;
    std::vector<WertZeile> m_WertZeilen;
    std::vector<AusZeile> m_AusZeilen;
    std::unique_ptr<r500ZeitProg> m_ZeitProg;
};
