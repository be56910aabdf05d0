// The designation part of RGL500 inputs, outputs and blocks: group, number
// and index, each one byte. The owner supplies its groups and lists; the last
// group is always the user-defined designations.
#pragma once

#include <wx/arrstr.h>

#include <cstdint>
#include <vector>

class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;

// A fixed table of texts shown translated: designation keys ("RIV500:...",
// shown without their prefix) or plain message ids. The translation is
// made on first use and again after every language set-up.
class r500TextTabelle
{
public:
    enum Art { Plain = 0, Prefixed = 1 };
    template <size_t N>
    r500TextTabelle(const char* const (&texte)[N], Art art) : m_Texte(texte), m_Anz(N), m_Art(art)
    {
    }
    const wxArrayString& Get() const;
    size_t GetAnz() const { return m_Anz; }
    const char* const* Keys() const { return m_Texte; }

    // Marks every table for translation anew (a language set-up step).
    static void SpracheGeaendert();

private:
    const char* const* m_Texte;
    size_t m_Anz;
    Art m_Art;
    mutable wxArrayString m_Uebersetzt;
    mutable int m_Stand = -1;
};

class r500Bezeichnung
{
public:
    virtual ~r500Bezeichnung() = default;

    virtual void Reset();
    virtual uint8_t GetBezGrp() const { return m_BezGrp; }
    virtual uint8_t GetBezNr() const { return m_BezNr; }
    virtual uint8_t GetBezIdx() const { return m_BezIdx; }
    virtual void SetBez(uint8_t grp, uint8_t nr, uint8_t idx);
    virtual void SetBezNr(uint8_t nr) { m_BezNr = nr; }

    virtual wxString GetBez() const = 0;
    // The user designation's number when the group is the user group, else -1.
    virtual int GetBenDefBezNr() const = 0;
    virtual wxArrayString GetBezGruppen() const = 0;
    // One list of designation texts per group, in group order.
    virtual const std::vector<wxArrayString>& GetBezListen() const = 0;

    // The entry count of the list of a group (0 past the groups); owners
    // answer without building their lists.
    virtual size_t GetBezListeAnz(size_t grp) const;

    virtual void SaveBez(d2aIOHandlerXMLWrite& writer) const;
    virtual void LoadBez(d2aIOHandlerXMLPull& reader);

    // The text of entry nr of a list with the index appended ("%.0d"); an
    // entry beyond the list gives the empty text.
    static wxString BezText(const wxArrayString& liste, int nr, int idx);
    // A designation's text with the index appended ("%.0d").
    static wxString MitIndex(const wxString& text, int idx);
    // A group or number beyond the owner's lists (a hand-edited project
    // file) becomes 0; an index above 9 becomes 0. True when it changed.
    bool BezInBereich();

protected:
    // The cache GetBezListen fills.
    mutable std::vector<wxArrayString> m_BezListen;
    uint8_t m_BezGrp = 0;
    uint8_t m_BezNr = 0;
    uint8_t m_BezIdx = 0;
};
