#include "RGLReglerQ9ConnBez.h"
#include "Rgl700/controller/ZahlText.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace RGLReglerQ9Conn
{

void BezFeld::Setze(size_t i, const r700Bezeichnung& b)
{
    r700Bezeichnung::Teile teile = b.GetBezTeile();
    if (!teile.text) {
        m_Eigene.push_back(b.GetBez());
        teile = {&m_Eigene.back(), 0};
    }
    m_Teile[i] = teile;
}

void BezFeld::An(wxString& out, size_t i) const
{
    const r700Bezeichnung::Teile& teile = m_Teile[i];
    out << *teile.text;
    if (teile.idx != 0) {
        out << L' ';
        r700ZahlAnhaengen(out, teile.idx);
    }
}

std::vector<size_t> BezFeld::Gleiche(const std::vector<bool>& teil) const
{
    const size_t n = m_Teile.size();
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
            erster = texte.try_emplace(std::wstring_view(text->wc_str(), text->length()), i).first->second;
        }
        nummer[i] = erster;
    }
    return nummer;
}

} // namespace RGLReglerQ9Conn
