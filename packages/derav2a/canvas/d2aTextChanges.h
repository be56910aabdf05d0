// What several selected texts have in common (font, styles, alignment,
// flags), gathered for a font dialog, and the new font of one text made
// from the dialog's choice. The two font lists it works with are shared by
// every dialog and command.
#pragma once

#include <derav2a/artbase/d2aFont.h>

#include <wx/arrstr.h>

#include <cstdint>

class d2aCanvasObjectList;

// Every usable font description, filled once by d2aInitTextFontList.
extern d2aFontInfoList d2aAllFontInfos;
// Descriptions found during style look-ups, looked at first the next time;
// emptied by every new default record. They are copies, so that refilling
// the full list never leaves one dangling.
extern d2aFontInfoList d2aRecentFontInfos;

// Fills the list of all fonts once; with names and a type, only the fonts of
// that type and those families are kept, in the list's order.
void d2aInitTextFontList(const wxArrayString& names, const wxString& type);

class d2aTextChanges
{
public:
    d2aTextChanges();
    d2aTextChanges(const d2aFont& font, unsigned textflags, int alignment);

    // Records the first text; unless styles are kept, the styles become
    // those the font list has for its family.
    void Set(const d2aFont& font, unsigned textflags, int alignment, bool keepStyles);
    // Changes only the font: each text keeps its alignment and flags.
    static d2aTextChanges FontOnly(const d2aFont& font);
    // Adds a further text: what differs is no longer common, and the styles
    // shrink to those both families have.
    void Merge(const d2aFont& font, unsigned textflags, int alignment);
    // Records the texts of the list that pass the mask, are not of a fixed
    // style and are not being released; each gets its Bin2 flag. A text
    // drawn with a substitute font says nothing of its name and style. The
    // count.
    int Collect(const d2aCanvasObjectList& objects, std::uint64_t mask);
    // The font of one text with the common attributes of the record put in.
    d2aFont MakeFont(const d2aFont& font, wxArrayString styles, wxArrayString extras) const;
    // The description MakeFont makes its font from.
    d2aFontInfo MakeFontInfo(const d2aFontInfo& current, const wxArrayString& styles,
                             const wxArrayString& extras) const;
    unsigned GetTextFlags(unsigned fallback) const { return m_sameTextflags ? m_textflags : fallback; }
    int GetAlignment(int fallback) const { return m_sameAlignment ? m_alignment : fallback; }

    const d2aFont& GetFont() const { return m_font; }
    const wxArrayString& GetStyles() const { return m_styles; }
    bool GetSameName() const { return m_sameName; }
    bool GetSameType() const { return m_sameType; }
    bool GetSameStyle() const { return m_sameStyle; }
    bool GetSameSize() const { return m_sameSize; }
    void SetSameName(bool same) { m_sameName = same; }
    void SetSameType(bool same) { m_sameType = same; }
    void SetSameStyle(bool same) { m_sameStyle = same; }
    void SetSameSize(bool same) { m_sameSize = same; }
    void SetFont(const d2aFont& font) { m_font = font; }
    // The record's font with only its style replaced; the style applies.
    void SetStyle(const wxString& style);
    bool GetFontSet() const { return m_fontSet; }
    void SetFontSet(bool set) { m_fontSet = set; }
    int GetAlignmentValue() const { return m_alignment; }
    bool GetSameAlignment() const { return m_sameAlignment; }
    void SetAlignment(int alignment)
    {
        m_alignment = alignment;
        m_sameAlignment = true;
    }
    unsigned GetTextFlagsValue() const { return m_textflags; }
    bool GetSameTextFlags() const { return m_sameTextflags; }
    void SetTextFlags(unsigned textflags)
    {
        m_textflags = textflags;
        m_sameTextflags = true;
    }

private:
    d2aFont m_font;
    bool m_fontSet = false;
    bool m_sameName = false;
    bool m_sameType = false;
    bool m_sameStyle = false;
    bool m_sameSize = false;
    int m_alignment = 9;
    bool m_sameAlignment = false;
    unsigned m_textflags = 0x1a;
    bool m_sameTextflags = false;
    wxArrayString m_styles;
};
