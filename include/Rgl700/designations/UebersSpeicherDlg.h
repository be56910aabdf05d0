// The option dialogs of exporting and importing the translation memory: the
// whole memory or a translator's work file in one language; merging or
// replacing with a memory file, or taking translations and comments of a
// translator's file. They only collect choices.
#pragma once

#include <wx/dialog.h>

class BDBSprachListe;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxStaticText;

class UebersSpeicherExpDlg : public wxDialog
{
public:
    enum : int { ID_GESAMT = 10010, ID_EINZELN = 10011 };

    explicit UebersSpeicherExpDlg(wxWindow* parent);

    // The languages by their names, without the program's own one.
    void Prepare();
    void UpdateStates();
    // mode 0: the whole memory, 1: a translator's file; the language's index
    // in languages, which it also selects there.
    void GetResult(int& mode, BDBSprachListe& languages, bool& includeTranslated) const;

    wxRadioButton* GetGesamt() const { return m_Gesamt; }
    wxRadioButton* GetEinzeln() const { return m_Einzeln; }
    wxChoice* GetSprache() const { return m_Sprache; }
    wxCheckBox* GetInklusive() const { return m_Inklusive; }
    wxStaticText* GetSpracheLabel() const { return m_SpracheLabel; }

private:
    wxRadioButton* m_Einzeln;
    wxStaticText* m_SpracheLabel;
    wxChoice* m_Sprache;
    wxCheckBox* m_Inklusive;
    wxRadioButton* m_Gesamt;
};

class UebersSpeicherImpDlg : public wxDialog
{
public:
    explicit UebersSpeicherImpDlg(wxWindow* parent);

    // For a memory file only the two choices stay, for a translator's file
    // only the two check boxes, the first ticked.
    void ZeigeFuer(bool speicherDatei);

    wxCheckBox* GetUebersetzungen() const { return m_Uebersetzungen; }
    wxCheckBox* GetKommentare() const { return m_Kommentare; }
    wxRadioButton* GetZusammenfuehren() const { return m_Zusammenfuehren; }
    wxRadioButton* GetErsetzen() const { return m_Ersetzen; }
    // An option counts only when it is shown and chosen.
    static bool Gewaehlt(const wxWindow* option);

private:
    wxCheckBox* m_Uebersetzungen;
    wxCheckBox* m_Kommentare;
    wxRadioButton* m_Zusammenfuehren;
    wxRadioButton* m_Ersetzen;
};
