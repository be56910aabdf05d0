/*
 * Numbers designations so that equal texts can be found, and keeps the warnings of earlier
 * searches for reuse. A search takes its record from BezSpurBei, fills the reading from Lesung and
 * asks Gleich whether it matches the recorded one. On a match Leihe moves the old warnings into
 * the report list; otherwise the search is done anew and Merke records its result. Loans have to
 * be returned with BezSpurenZurueck on the same list, before VergissLeihen drops them. Records and
 * loans belong to the thread that uses them.
 */
#include "RGLReglerQ9ConnBez.h"
#include "Rgl700/controller/ZahlText.h"

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <deque>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace RGLReglerQ9Conn
{

void BezFeld::Leere(size_t n)
{
    m_Teile.assign(n, {});
    m_Eigene.clear();
}

void BezFeld::Setze(size_t i, const r700Bezeichnung& b)
{
    r700Bezeichnung::Teile teile = b.GetBezTeile();
    if (!teile.text) {
        // The composed text needs an address that lasts, since m_Teile holds only a pointer;
        // adding to the front of a forward_list moves no earlier text. Its index is 0 because the
        // text already contains any number.
        m_Eigene.push_front(b.GetBez());
        teile = {&m_Eigene.front(), 0};
    }
    m_Teile[i] = teile;
}

void BezLesung::Beginne(size_t n)
{
    teil.assign(n, 0);
    bez.Leere(n);
    zahlen.clear();
}

void BezFeld::An(wxString& out, size_t i) const
{
    const r700Bezeichnung::Teile& teile = m_Teile[i];
    out << *teile.text;
    // Index 0 stands for no number: "Pumpe" with 3 gives "Pumpe 3", with 0 just "Pumpe".
    if (teile.idx != 0) {
        out << L' ';
        r700ZahlAnhaengen(out, teile.idx);
    }
}

std::vector<size_t> BezFeld::Gleiche(const std::vector<char>& teil) const
{
    const size_t n = m_Teile.size();
    // n marks elements that take no part. Say 0 and 3 share the kept text "Pumpe" with index 1, 1
    // has its own text "Pumpe 1", and 2 takes no part: 0, 1 and 3 get one common number, 2 gets 4.
    // Which of the three supplies the number depends on the pointer order, so only equality means
    // anything.
    std::vector<size_t> nummer(n, n);
    // The elements by their pairs, so that each run of one pair shares the
    // text of its first element.
    std::vector<size_t> folge;
    folge.reserve(n);
    for (size_t i = 0; i < n; ++i)
        if (teil[i])
            folge.push_back(i);
    const auto paar = [this](size_t i) { return std::pair(m_Teile[i].text, m_Teile[i].idx); };
    std::sort(folge.begin(), folge.end(), [this](size_t a, size_t b) {
        const r700Bezeichnung::Teile &x = m_Teile[a], &y = m_Teile[b];
        // std::less orders pointers to unrelated objects reliably, which the plain operator does
        // not promise.
        return x.text != y.text ? std::less<const wxString*>{}(x.text, y.text) : x.idx < y.idx;
    });
    // The text of each distinct pair, composed where it has an index; the
    // deque keeps every text in place for the views of the map.
    std::deque<wxString> zusammengesetzt;
    std::unordered_map<std::wstring_view, size_t> texte;
    size_t erster = n;
    for (size_t k = 0; k < folge.size(); ++k) {
        const size_t i = folge[k];
        if (k == 0 || paar(i) != paar(folge[k - 1])) {
            const wxString* text = m_Teile[i].text;
            if (m_Teile[i].idx != 0) {
                An(zusammengesetzt.emplace_back(), i);
                text = &zusammengesetzt.back();
            }
            // try_emplace keeps an existing entry, so a different pair that spells the same text
            // takes over the number found first.
            erster = texte.try_emplace(std::wstring_view(text->wc_str(), text->length()), i).first->second;
        }
        nummer[i] = erster;
    }
    return nummer;
}

BezSpur::Worte::Worte(std::initializer_list<const wxString*> worte)
{
    for (const wxString* wort : worte)
        push_back(wort);
}

void BezSpur::Worte::push_back(const wxString* wort)
{
    // A seventh word is dropped but noted. Gleich then refuses the list, as two lists could differ
    // in just that word.
    if (m_Anz == m_Worte.size()) {
        m_Voll = true;
        return;
    }
    m_Worte[m_Anz++] = wort;
}

BezLesung& BezSpur::Lesung(size_t n)
{
    m_Lesung.Beginne(n);
    return m_Lesung;
}

bool BezSpur::Gleich(const void* art, const Worte& worte, const BezLesung& lesung) const
{
    const std::vector<char>& teil = lesung.teil;
    const BezFeld& bez = lesung.bez;
    // Equal teil vectors also guarantee that m_Stellen and m_Idx have an entry for each i below,
    // since Merke sizes them alike. While the warnings are lent there is nothing to hand over, so
    // the record matches nothing.
    if (m_Verliehen || !art || art != m_Art || worte.Voll() || worte.size() != m_Worte.size() ||
        teil != m_Teil || lesung.zahlen != m_Zahlen)
        return false;
    for (size_t w = 0; w < worte.size(); ++w)
        if (*worte[w] != m_Worte[w])
            return false;
    for (size_t i = 0; i < teil.size(); ++i) {
        if (!teil[i])
            continue;
        const r700Bezeichnung::Teile& teile = bez.TeileVon(i);
        const auto [von, laenge] = m_Stellen[i];
        // Compares the characters, not the pointers, because an owner may have changed its text in
        // place.
        if (!teile.text || teile.idx != m_Idx[i] || teile.text->length() != laenge ||
            std::wmemcmp(teile.text->wc_str(), m_Texte.data() + von, laenge) != 0)
            return false;
    }
    return true;
}

void BezSpur::Merke(const void* art, const Worte& worte, const BezLesung& lesung,
                    const wxArrayString& warnungen, size_t ab)
{
    const std::vector<char>& teil = lesung.teil;
    const BezFeld& bez = lesung.bez;
    m_Art = art;
    m_Worte.clear();
    for (size_t w = 0; w < worte.size(); ++w)
        m_Worte.push_back(*worte[w]);
    m_Teil = teil;
    m_Zahlen = lesung.zahlen;
    m_Texte.clear();
    m_Stellen.assign(teil.size(), {0, 0});
    m_Idx.assign(teil.size(), 0);
    for (size_t i = 0; i < teil.size(); ++i) {
        const r700Bezeichnung::Teile& teile = bez.TeileVon(i);
        if (!teil[i] || !teile.text)
            continue;
        // The start is taken before appending: "Vorlauf" and then "Puls" give {0, 7} and {7, 4}.
        m_Stellen[i] = {m_Texte.size(), teile.text->length()};
        m_Texte.append(teile.text->wc_str(), teile.text->length());
        m_Idx[i] = teile.idx;
    }
    // Warnings before ab came from other searches and stay out of this record.
    m_Warnungen.assign(warnungen.begin() + std::ptrdiff_t(ab), warnungen.end());
    m_Verliehen = false;
}

namespace
{

// The warnings lent: which record, to which list, from where.
struct Leihe {
    BezSpur* spur;
    const wxArrayString* an;
    size_t ab;
};
thread_local std::vector<Leihe> leihen;

} // namespace

void BezSpur::Leihe(wxArrayString& warnungen)
{
    leihen.push_back({this, &warnungen, warnungen.size()});
    for (wxString& warnung : m_Warnungen) {
        warnungen.Add(wxString());
        // Swapping moves the text without copying it. m_Warnungen keeps its length with empty
        // strings, and BezSpurenZurueck needs that length to find the texts again.
        warnungen.Last().swap(warnung);
    }
    m_Verliehen = true;
}

void BezSpurenZurueck(wxArrayString& warnungen)
{
    for (const auto& [spur, an, ab] : leihen) {
        // Texts are found by position, so lines up to the end of the loan must not shift
        // meanwhile. A loan of 3 from position 4 needs at least 7 lines. A loan skipped here
        // leaves its record marked as lent until the next Merke.
        if (an != &warnungen || ab + spur->m_Warnungen.size() > warnungen.size())
            continue;
        for (size_t k = 0; k < spur->m_Warnungen.size(); ++k)
            spur->m_Warnungen[k].swap(warnungen[ab + k]);
        spur->m_Verliehen = false;
    }
    leihen.clear();
}

void VergissLeihen()
{
    leihen.clear();
}

namespace
{

std::deque<BezSpur>& Spuren()
{
    thread_local std::deque<BezSpur> spuren;
    return spuren;
}

} // namespace

BezSpur& BezSpurBei(size_t stelle)
{
    std::deque<BezSpur>& spuren = Spuren();
    // Growing a deque at its end leaves earlier records in place, so references and loans to them
    // stay valid. New records have no art and match nothing.
    if (spuren.size() <= stelle)
        spuren.resize(stelle + 1);
    return spuren[stelle];
}

void VergissBezSpuren()
{
    // Loans hold bare pointers to the records, so they have to go with them.
    leihen.clear();
    Spuren().clear();
}

} // namespace RGLReglerQ9Conn
