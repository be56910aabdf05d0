// The designation of an element: a choice of one text from the standard
// groups of the element's kind or from the controller's user-defined texts,
// with an optional running index. Only the three numbers are stored; the
// text is composed when shown, in the program's language.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include "common/ZOTranslation.h"
#include <cstdint>
#include <utility>
#include <vector>

class DokuTextFile;
class ReglerQ9Access;
class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;

// One designation list: the short texts offered for choice (and shown as
// designation) and, position for position, longer explanations (may be
// empty).
// The first entry of every standard designation table: a separator line,
// the same in every language.
inline constexpr const char* BezTrenner = PTRC_("22", "------------");

class r700BezList
{
public:
    // One entry of a standard table: short text, long text (German message
    // ids).
    struct Paar {
        const char* kurz;
        const char* lang;
    };

    r700BezList() = default;
    // Texts already translated, or the controller's user-defined texts.
    explicit r700BezList(const wxArrayString& kurz) : m_Short(kurz) {}
    // A standard table: short texts translated in the context, long texts
    // without one; the separator stays as it is.
    r700BezList(const Paar* tabelle, size_t anz, const char* kontext);

    const wxArrayString& GetBezShortList() const { return m_Short; }
    const wxArrayString& GetBezLongList() const { return m_Long; }

private:
    wxArrayString m_Short;
    wxArrayString m_Long;
};

// The designation groups of an element kind whose groups are standard lists
// followed, for a used element, by the controller's user-defined list.
struct r700BezStandardListen {
    const r700BezList* listen[5] = {};
    size_t anz = 0;
    // The translated group names, the user-defined group last.
    const wxArrayString* gruppen = nullptr;
    // An unused element offers no user-defined list.
    bool mitBenDef = false;
};

// The designation part every designated element inherits.
class r700Bezeichnung
{
public:
    r700Bezeichnung() = default;
    r700Bezeichnung(const r700Bezeichnung&) = default;
    r700Bezeichnung& operator=(const r700Bezeichnung&) = default;
    virtual ~r700Bezeichnung();

    virtual void ClearBez();
    virtual int GetBezGrp() const { return m_BezGrp; }
    virtual int GetBezNr() const { return m_BezNr; }
    virtual int GetBezIdx() const { return m_BezIdx; }
    // Stores the low 8 bits of each; callers keep them within the lists.
    virtual void SetBez(int grp, int nr, int idx);
    virtual void SetBezNr(int nr);

    // The designation text.
    virtual wxString GetBez() const = 0;

    // The designation as the text it is composed from and its running
    // index: where text is set, GetBez() is ComposeBez(*text, idx), text
    // being one its owner keeps (a list entry, a user-defined text, a text
    // kept for the check). Two designations of one text object and one
    // index are the same text, so that a search for designations used twice
    // composes a text per distinct pair rather than per element. Without a
    // kept text (a designation past its list, an owner that does not tell)
    // only GetBez() gives the text.
    struct Teile {
        const wxString* text = nullptr;
        int idx = 0;
    };
    virtual Teile GetBezTeile() const { return {}; }
    // The number of the user-defined designation in use, -1 for none.
    virtual int GetBezListIdx() const = 0;
    // Translated group names of the element's current kind; the last one is
    // the user-defined group.
    virtual const wxArrayString& GetBezGruppen() const = 0;
    // Rebuilds the lists (one per group name, the user-defined one last).
    virtual const std::vector<r700BezList>& GetBezListe() = 0;
    // Length of the short list of group grp, -1 for no such group. Owners
    // answer it without building the lists, so that the check after an
    // image read copies no user-defined texts.
    virtual int GetBezListLaenge(int grp) const;

    // The XML attributes "bgrp", "bnr", "bidx".
    virtual void SaveBez(d2aIOHandlerXMLWrite& writer) const;
    virtual void LoadBez(d2aIOHandlerXMLPull& reader);

    // The three raw bytes group, number, index of an image record; pos moves
    // on by 3.
    void SchreibBezEeprom(char*& pos) const;
    void LiesBezEeprom(const char*& pos);
    // After an image read: a group or number outside the lists is cleared.
    void CheckBezNachLesen();
    // The documentation lines "Bez.-Gruppe" (the group's name, empty for a
    // group outside the names) and "Bezeichnung" in the column.
    void ZuTextBez(DokuTextFile& doc, int32_t spalte = 0) const;

    // The composing rule shared by the owners: the text, and for an index 1
    // or more a blank and the index. A number outside the list gives the
    // text "Fehler" instead of reading past it.
    static wxString ComposeBez(const wxArrayString& texte, int nr, int idx);
    static wxString ComposeBez(const wxString& text, int idx);

protected:
    // The rules of owners whose groups are r700BezStandardListen: the lists
    // with the controller's user-defined one, the length of group grp (-1
    // for no such group), whether the designation is a user-defined one and
    // its text ("Fehler" for a group or number outside the lists).
    const std::vector<r700BezList>& FillBezListe(const r700BezStandardListen& s,
                                                 const ReglerQ9Access* regler);
    static int BezListLaenge(const r700BezStandardListen& s, const ReglerQ9Access* regler, int grp);
    bool IstBenDefGruppe(const r700BezStandardListen& s) const { return s.mitBenDef && m_BezGrp == s.anz; }
    wxString BezText(const r700BezStandardListen& s, const ReglerQ9Access* regler) const;
    // The parts BezText composes, where its text is a kept one.
    Teile BezTeile(const r700BezStandardListen& s, const ReglerQ9Access* regler) const;
    // The parts of "Fehler" with index idx, which a check keeps; none
    // outside a check.
    static Teile FehlerTeile(int idx);
    // The text of teile, or fallback() where it holds no text.
    template <class Sonst> static wxString BezAusTeilen(const Teile& teile, Sonst&& sonst)
    {
        return teile.text ? ComposeBez(*teile.text, teile.idx) : sonst();
    }

    std::vector<r700BezList> m_BezListen;
    uint8_t m_BezGrp = 0;
    uint8_t m_BezNr = 0;
    uint8_t m_BezIdx = 0;
};
