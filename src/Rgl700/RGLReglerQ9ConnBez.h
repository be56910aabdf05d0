// The designations of one kind of element as the search for designations
// used twice compares them. Each element's designation is held as the text
// its owner keeps and the running index (r700Bezeichnung::GetBezTeile),
// where the owner tells them, else as a text of its own. Two elements of
// one kept text and one index have the same designation, so the search
// composes one text per distinct pair instead of one per element, and the
// report lines take the kept text without a copy of their own.
#pragma once

#include "Rgl700/designations/DataBezeichnung.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace RGLReglerQ9Conn
{

class BezFeld
{
public:
    explicit BezFeld(size_t n = 0) : m_Teile(n) {}

    size_t size() const { return m_Teile.size(); }
    // Element i's designation is that of b.
    void Setze(size_t i, const r700Bezeichnung& b);
    // Appends element i's designation, as b.GetBez() writes it.
    void An(wxString& out, size_t i) const;
    // For every element taking part, the number of its designation's text:
    // equal numbers for equal texts, numbers below the element count.
    std::vector<size_t> Gleiche(const std::vector<bool>& teil) const;

private:
    std::vector<r700Bezeichnung::Teile> m_Teile;
    // The texts of elements whose owner keeps none, where the parts point.
    std::deque<wxString> m_Eigene;
};

} // namespace RGLReglerQ9Conn
