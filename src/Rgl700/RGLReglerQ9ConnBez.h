// The designations of one kind of element as the search for designations
// used twice compares them. Each element's designation is held as the text
// its owner keeps and the running index (r700Bezeichnung::GetBezTeile),
// where the owner tells them, else as a text of its own. Two elements of
// one kept text and one index have the same designation, so the search
// composes one text per distinct pair instead of one per element, and the
// report lines take the kept text without a copy of their own.
#pragma once

#include "Rgl700/RGLReglerQ9Conn.h"
#include "Rgl700/designations/DataBezeichnung.h"

#include <array>
#include <cstddef>
#include <forward_list>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace RGLReglerQ9Conn
{

class BezFeld
{
public:
    explicit BezFeld(size_t n = 0) : m_Teile(n) {}

    size_t size() const { return m_Teile.size(); }
    // n elements, none designated yet; the room stays.
    void Leere(size_t n);
    // Element i's designation is that of b.
    void Setze(size_t i, const r700Bezeichnung& b);
    // Appends element i's designation, as b.GetBez() writes it.
    void An(wxString& out, size_t i) const;
    // For every element taking part, the number of its designation's text:
    // equal numbers for equal texts, numbers below the element count.
    std::vector<size_t> Gleiche(const std::vector<char>& teil) const;
    // The parts element i's designation is held as (none where it takes no
    // part).
    const r700Bezeichnung::Teile& TeileVon(size_t i) const { return m_Teile[i]; }

private:
    std::vector<r700Bezeichnung::Teile> m_Teile;
    // The texts of elements whose owner keeps none, where the parts point;
    // most kinds have none, and an empty list takes no room.
    std::forward_list<wxString> m_Eigene;
};

// What one search reads of its kind of element: which elements take part,
// their designations, and the numbers its partners and lines follow but
// the element's place. Each search reads into the reading of its place, so
// that the room serves every check.
struct BezLesung {
    // A char for each element rather than a bit: read, compared and copied
    // a word at a time.
    std::vector<char> teil;
    BezFeld bez;
    std::vector<int> zahlen;

    // n elements, none taking part, no numbers.
    void Beginne(size_t n);
};

// What one search of a kind of element for designations used twice read
// (the words of its heading and lines, which elements take part, their
// designations, the numbers their partners and lines follow) and the
// warnings it gave. The same reading gives the same warnings, whatever
// changed elsewhere, so a search that reads all that the last search of
// its place read hands over that search's warnings without sorting,
// pairing or composing a line. The record holds copies of texts and
// numbers, never an element or a text of one, so nothing in it can go
// stale: every check reads and compares all of it again.
class BezSpur
{
public:
    // The words a search's heading and lines show, a few at most; a list
    // given more than it holds reads as unlike every record.
    class Worte
    {
    public:
        Worte(std::initializer_list<const wxString*> worte);
        void push_back(const wxString* wort);
        size_t size() const { return m_Anz; }
        const wxString* operator[](size_t i) const { return m_Worte[i]; }
        bool Voll() const { return m_Voll; }

    private:
        std::array<const wxString*, 6> m_Worte{};
        size_t m_Anz = 0;
        bool m_Voll = false;
    };

    // The reading of this record's search, emptied for n elements.
    BezLesung& Lesung(size_t n);
    // art names the code of the search's lines and partners.
    bool Gleich(const void* art, const Worte& worte, const BezLesung& lesung) const;
    // Records the reading and the warnings from ab on.
    void Merke(const void* art, const Worte& worte, const BezLesung& lesung, const wxArrayString& warnungen,
               size_t ab);
    // Hands the recorded warnings over to the end of warnungen, lent: the
    // record keeps none until BezSpurenZurueck gives them back, and reads
    // as unlike any search meanwhile. A warning runs to thousands of
    // characters; the report copies it once more anyway.
    void Leihe(wxArrayString& warnungen);

private:
    const void* m_Art = nullptr;
    std::vector<wxString> m_Worte;
    std::vector<char> m_Teil;
    std::vector<int> m_Zahlen;
    // The designations of the elements taking part, one after the other:
    // each element's start and length in m_Texte, and its index.
    std::wstring m_Texte;
    std::vector<std::pair<size_t, size_t>> m_Stellen;
    std::vector<int> m_Idx;
    std::vector<wxString> m_Warnungen;
    bool m_Verliehen = false;
    BezLesung m_Lesung;

    friend void BezSpurenZurueck(wxArrayString& warnungen);
};

// Takes back the warnings the records lent to warnungen since the last
// search began (none lent to another list); warnungen keeps empty texts in
// their place. Records whose warnings are not given back search anew.
void BezSpurenZurueck(wxArrayString& warnungen);
// Forgets what was lent: called when a search for designations used twice
// begins, so that only the lending of the latest can be given back.
void VergissLeihen();

// The record of the search at place stelle of a check (the searches of a
// check run in a fixed order for a controller; another controller's
// searches just read differently).
BezSpur& BezSpurBei(size_t stelle);

} // namespace RGLReglerQ9Conn
