/*
 * Converts header and footer texts between the stored form, where a field is "$[Seite]" under its
 * fixed name, and the GUI form, where it is "&[...]" under its translated name, and fills the
 * fields in for a page. Both conversions work in place and use the field number as index into
 * parallel tables of names. ExpandFields takes the stored form, passes it through ToGUIFormat and
 * replaces the GUI fields by values such as MakeFieldValues collects. Save and Load move the texts
 * as they stand, without conversion.
 */
#include "model/HeaderFooterData.h"

#include "common/ZOTranslation.h"
#include "model/ZoDrawing.h"

#include <derav2a/docview/d2aDocument.h>

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/intl.h>

namespace
{

// Never translated: these are what the files hold.
const char* const headerFooterUniNames[] = {"Seite", "Seiten", "Datum", PTRNC_("22", "Zeit"),
                                            "Datei", "Pfad"};

// The names the user sees, through the catalog each time.
wxString HeaderFooterGuiName(int field)
{
    // wxTRANSLATE only marks the names for the catalog; the lookup is the call below. The order
    // must match headerFooterUniNames, and field is not checked here.
    static const char* const guiNames[] = {wxTRANSLATE("Seite"), wxTRANSLATE("Seiten"), wxTRANSLATE("Datum"),
                                           wxTRANSLATE("Zeit"),  wxTRANSLATE("Datei"),  wxTRANSLATE("Pfad")};
    return wxGetTranslation(guiNames[field]);
}

// Splits text at the first occurrence of what: the part before it, and
// (through rest) the part after it; false, with rest empty, without one.
bool HeaderFooterSplit(const wxString& text, wxUniChar what, wxString& before, wxString& rest)
{
    const size_t at = text.find(what);
    if (at == wxString::npos) {
        // ToGUIFormat passes one string as both text and rest, so before has to be filled while
        // text is still whole.
        before = text;
        rest.clear();
        return false;
    }
    before = text.substr(0, at);
    rest = text.substr(at + 1);
    return true;
}

// A "$" in the user's text is doubled so that ToGUIFormat does not take it for the start of a
// field: "5$" is stored as "5$$".
wxString HeaderFooterDoubleDollars(wxString text)
{
    text.Replace("$", "$$");
    return text;
}

// The segment that followed a "$": its leading "[name]" becomes the GUI
// form of the field it names.
wxString HeaderFooterSegmentToGui(const wxString& segment)
{
    const size_t close = segment.find(']');
    // Nothing after the first "]" is converted: in "[Seite] [Datum]" the head is "[Seite]", and "
    // [Datum]" stays text.
    wxString head = close == wxString::npos ? segment : segment.substr(0, close + 1);
    const wxString tail = close == wxString::npos ? wxString() : segment.substr(close + 1);
    // The closing bracket belongs to the pattern, so "Seite" does not match within "[Seiten]".
    for (int field = 0; field < HeaderFooterData::FieldCount; ++field)
        head.Replace(wxString("[") + headerFooterUniNames[field] + "]",
                     HeaderFooterData::GetFieldTextGui(field));
    return head + tail;
}

} // namespace

wxString HeaderFooterData::GetFieldTextUni(int field)
{
    wxCHECK_MSG(field >= 0 && field < int(std::size(headerFooterUniNames)), wxString(),
                "field < ( sizeof(HeaderFooterUni_str) / sizeof(*HeaderFooterUni_str) )");
    return wxString("$[") + headerFooterUniNames[field] + "]";
}

wxString HeaderFooterData::GetFieldTextGui(int field)
{
    wxCHECK_MSG(field >= 0 && field < int(std::size(headerFooterUniNames)), wxString(),
                "field < ( sizeof(HeaderFooterGui_str) / sizeof(*HeaderFooterGui_str) )");
    return "&[" + HeaderFooterGuiName(field) + "]";
}

void HeaderFooterData::ToGUIFormat(wxString& text)
{
    wxString rest = text, result, before;
    while (!rest.empty()) {
        if (!HeaderFooterSplit(rest, '$', before, rest)) {
            result += before;
            break;
        }
        result += before;
        // A doubled "$" stands for the character itself, and the segment after it is not
        // converted: "$$[Seite]" becomes the text "$[Seite]".
        const bool doubled = rest.StartsWith("$");
        if (doubled)
            rest.erase(0, 1);
        wxString segment;
        const bool more = HeaderFooterSplit(rest, '$', segment, rest);
        // The "$" that ended the segment starts the next one.
        if (more && !rest.empty())
            rest.Prepend("$");
        result += doubled ? "$" + segment : HeaderFooterSegmentToGui(segment);
    }
    text = result;
}

void HeaderFooterData::FromGUIFormat(wxString& text)
{
    wxString remaining = text, result, before, rest;
    while (!remaining.empty()) {
        const bool amp = HeaderFooterSplit(remaining, '&', before, rest);
        result += HeaderFooterDoubleDollars(before);
        if (!amp)
            break;
        if (rest == "[") {
            result += "&[";
            break;
        }
        if (!rest.StartsWith("[")) {
            // An "&" that starts no field stays, also the last character.
            result += "&";
            remaining = rest;
            continue;
        }
        const size_t close = rest.find(']');
        // FieldCount means that no field was found; the loop ends with the same value when no name
        // matches. Names are compared in the current language only.
        int field = FieldCount;
        if (close != wxString::npos)
            for (field = 0; field < FieldCount; ++field)
                if (rest.substr(1, close - 1) == HeaderFooterGuiName(field))
                    break;
        if (field < FieldCount) {
            result += GetFieldTextUni(field);
            remaining = rest.substr(close + 1);
            continue;
        }
        // No field: the "&" and what follows it up to the next "&" are text.
        wxString literal;
        // Without a further "&" the split empties remaining, which ends the loop: "&[x] 5$"
        // becomes "&[x] 5$$".
        const bool next = HeaderFooterSplit(rest, '&', literal, remaining);
        result += "&" + HeaderFooterDoubleDollars(literal);
        if (next)
            remaining.Prepend("&");
    }
    text = result;
}

wxString HeaderFooterData::ExpandFields(const wxString& text, int page, const FieldValues& values)
{
    wxString result = text;
    ToGUIFormat(result);
    const wxDateTime now = values.now.IsValid() ? values.now : wxDateTime::Now();
    // The order is that of the field numbers. A page count of 0 or less gives an empty text.
    const wxString replacements[] = {wxString::Format("%d", page),
                                     values.pageCount > 0 ? wxString::Format("%d", values.pageCount)
                                                          : wxString(),
                                     now.Format("%x"),
                                     now.Format("%X"),
                                     values.fileName,
                                     values.filePath};
    for (int field = 0; field < FieldCount; ++field)
        result.Replace(GetFieldTextGui(field), replacements[field]);
    return result;
}

HeaderFooterData::FieldValues HeaderFooterData::MakeFieldValues(const ZoDrawing* drawing,
                                                                const d2aDocument* document)
{
    FieldValues values;
    // The time is taken once, so pages expanded with the same values show the same date and time.
    values.now = wxDateTime::Now();
    if (drawing)
        values.pageCount = drawing->GetLastUsedPage();
    if (document && document->GetFilename().IsOk()) {
        values.fileName = document->GetFilename().GetName();
        values.filePath = document->GetFilename().GetFullPath();
    }
    return values;
}

void HeaderFooterData::Save(d2aIOHandlerXMLWrite& out) const
{
    // m_name is the prefix of the attribute names; an empty one would give a bare "M" and "R".
    wxCHECK_RET(!m_name.empty(), "m_name != \"\"");
    out.WriteAttributeEnt(m_name + PTR_("L"), m_left);
    out.WriteAttributeEnt(m_name + "M", m_middle);
    out.WriteAttributeEnt(m_name + "R", m_right);
}

void HeaderFooterData::Load(d2aIOHandlerXMLPull& in)
{
    wxCHECK_RET(!m_name.empty(), "m_name != \"\"");
    // These must stay the names that Save writes.
    const wxString left = m_name + PTR_("L"), middle = m_name + "M", right = m_name + "R";
    m_left = in.GetAttributeValue(left);
    m_middle = in.GetAttributeValue(middle);
    m_right = in.GetAttributeValue(right);
}
