// The program's combo boxes and the table of standard field widths.
#pragma once

#include <wx/arrstr.h>
#include <wx/odcombo.h>

#include <cstdint>
#include <memory>

class ZOTypedChoice;

// The program's combo box: fixed width, drop-down list of limited height.
class ZOComboBox : public wxOwnerDrawnComboBox
{
public:
    ZOComboBox(wxWindow* parent, wxWindowID id, int width, const wxArrayString& choices, long style = 0);
    ~ZOComboBox() override;

    // At least as wide as its widest entry, so that no choice shows cut;
    // true when it grew (its dialog lays out again then).
    bool FitEntries();

private:
    // A read-only box finds the entry typed into it.
    std::unique_ptr<ZOTypedChoice> m_typing;
};

// Source of the choice texts of a just-in-time combo box.
class ZOAuswahlProvider
{
public:
    virtual ~ZOAuswahlProvider() = default;
    // All choice texts, owned by the provider.
    virtual const wxArrayString& GetAuswahl() = 0;
    virtual wxString GetAuswahlText(int index) = 0;
    // True when the texts change with the choice: the list is rebuilt then.
    virtual bool GetVeraenderlich() = 0;
};

// A read-only combo box whose list is filled from its provider only when
// the user moves into it or opens it; until then it shows only the text of
// the current choice, so dialogs with many such boxes open quickly.
class ZOJitComboBox : public wxOwnerDrawnComboBox
{
public:
    ZOJitComboBox(wxWindow* parent, wxWindowID id, int width, const wxString& disabledText);
    ~ZOJitComboBox() override;

    bool Enable(bool enable = true) override;
    void SetFocus() override;
    // Opening the list fills it first.
    void ShowPopup() override;

    virtual void SetProvider(ZOAuswahlProvider* provider);
    virtual void SetChoice(int index);
    virtual int GetChoice() const;
    virtual bool Disable() { return Enable(false); }
    virtual void SetDisabledText(const wxString& text);

    bool IsListFilled() const { return GetCount() > 0; }

private:
    // The text of a choice without filling the list; a box without a
    // provider or without a choice shows nothing.
    wxString ChoiceText(int index) const;
    void SelectChoice();
    // Disabled: the disabled text; filled: the choice selected in the
    // list; otherwise the provider's text of the choice.
    void ShowChoice();
    // Empties list and text.
    void ClearBox();
    // At least as wide as the text it shows, so that it never shows its
    // choice cut (the list stays unbuilt).
    void FitText(const wxString& text);
    // Fills the empty list from the provider and selects the choice.
    void FillList();

    ZOAuswahlProvider* m_provider = nullptr;
    wxString m_disabledText;
    bool m_enabled = true;
    int32_t m_choice = -1;
    // The entry typed into the box or its open list.
    std::unique_ptr<ZOTypedChoice> m_typing;
};

// Standard text widths, measured once with the main frame's font.
enum : int {
    ZOTW_WERT = 0, // most value fields: same as the temperature width
    ZOTW_TEMPERATUR = 26,
    ZOTW_ZEIT = 27,
    ZOTW_STRAHLUNG = 28,
    ZOTW_STRAHLUNG4 = 29,
    ZOTW_WIDERSTAND = 30,
    ZOTW_COUNT = 31
};

// Index n from 1 to 21: a field for n + 1 letters.
constexpr int ZOTextWidthIndexForLetters(int letters)
{
    return letters - 1;
}
// Index n from 22 to 25: a field for n - 20 digits.
constexpr int ZOTextWidthIndexForDigits(int digits)
{
    return digits + 20;
}

// The texts measured for index 1 to 30 (each ends in "WWA"); the entry is
// the widest of them.
wxArrayString ZOTextWidthSamples(int index);
void ZOInitTextWidths(wxWindow* mainFrame);
// The width of an index, 0 before ZOInitTextWidths ran or for an index
// outside the table (which also asserts).
int32_t ZOTextWidth(int index);
// The standard width of choice boxes: twenty-one letters "W" and "WWA" in
// the main frame's font, measured with the table; 0 before.
int32_t ZoChoiceWidth();
