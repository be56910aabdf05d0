// One header or footer of the printed pages: a left, a middle and a right
// text. Fields (page, page count, date, time, file, path) are kept in a
// language-independent form, "$[Seite]", so that a project written under
// one interface language prints the same under another; a literal "$" is
// kept as "$$". The record is stored as three attributes named after it
// ("headerL", "headerM", "headerR").
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

class d2aDocument;
class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;
class ZoDrawing;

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

    // What the fields of one printout stand for. A field whose value is
    // unknown (no drawing, no document) expands to nothing.
    struct FieldValues {
        int pageCount = 0;
        wxString fileName;
        wxString filePath;
        wxDateTime now;
    };
    // The values for printing the drawing of the document (either may be
    // absent): the pages up to the last one used, the document's file name
    // without folder and extension and its full path, the time of the call.
    static FieldValues MakeFieldValues(const ZoDrawing* drawing, const d2aDocument* document);

    // The stored code of a field: "$[" + its stored name + "]".
    static wxString GetFieldTextUni(int field);
    // The name of a field in the interface language, as the page-setup
    // dialog shows it ("&[" + name + "]").
    static wxString GetFieldTextGui(int field);
    // Stored form to the form the page-setup dialog shows, in place: "$$"
    // becomes "$", "$[Seite]" becomes "&[Seite]" with the field named in
    // the interface language; a lone "$" before no field is dropped.
    static void ToGUIFormat(wxString& text);
    // The dialog's form back to the stored form, in place: "$" is doubled
    // and only "&[name]" of a field in the interface language becomes a
    // field; every other "&" stays as typed.
    static void FromGUIFormat(wxString& text);
    // The printable text of a stored text on a page.
    static wxString ExpandFields(const wxString& text, int page, const FieldValues& values);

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
