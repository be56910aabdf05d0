// One header or footer of the printed pages: a left, a middle and a right
// text. Fields (page, page count, date, time, file, path) are kept in a
// language-independent form, "$[Seite]", so that a project written under
// one interface language prints the same under another; a literal "$" is
// kept as "$$". The record is stored as three attributes named after it
// ("headerL", "headerM", "headerR").
#pragma once

#include <wx/string.h>

class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;

class HeaderFooterData
{
public:
    // Field indexes, in the order of the stored names.
    enum Field { Seite = 0, Seiten, Datum, Zeit, Datei, Pfad, FieldCount };

    explicit HeaderFooterData(const wxString& name = wxString()) : m_name(name) {}
    virtual ~HeaderFooterData() = default;
    HeaderFooterData(const HeaderFooterData&) = default;
    HeaderFooterData& operator=(const HeaderFooterData&) = default;

    // The three attributes into the start tag being written (escaped).
    virtual void Save(d2aIOHandlerXMLWrite& out) const;
    // The three attributes of the current element; a missing one is empty.
    virtual void Load(d2aIOHandlerXMLPull& in);

    // The stored code of a field: "$[" + its stored name + "]".
    static wxString GetFieldTextUni(int field);

    const wxString& GetName() const { return m_name; }
    const wxString& GetLeft() const { return m_left; }
    const wxString& GetMiddle() const { return m_middle; }
    const wxString& GetRight() const { return m_right; }
    void SetTexts(const wxString& left, const wxString& middle, const wxString& right)
    {
        m_left = left;
        m_middle = middle;
        m_right = right;
    }

    bool operator==(const HeaderFooterData& other) const = default;

private:
    wxString m_left;
    wxString m_middle;
    wxString m_right;
    wxString m_name;
};
