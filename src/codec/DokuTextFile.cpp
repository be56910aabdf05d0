/*
 * Collects headings, label/value pairs and plain lines as entries and turns them into indented
 * text or separated columns. Entries wait in m_entries until TransferToFile measures the labels of
 * the whole block, appends the formatted lines to m_file and empties the list, so alignment holds
 * for one block at a time. A flushing heading, a step back to a lower column, a change of
 * alignment or the final Write ends a block. Nothing is written out before Write.
 */
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>

#include <algorithm>

namespace
{
// How far a column's widest label may exceed its narrowest before the widest
// ones are left to overrun the column instead of widening it.
constexpr int OUTLIER_LIMIT = 15;

wxString Padded(const wxString& text, int width, bool right)
{
    // Text as long as the width or longer is returned uncut, and width 0 means no padding.
    int pad = width - int(text.length());
    if (pad <= 0)
        return text;
    return right ? wxString(' ', pad) + text : text + wxString(' ', pad);
}
} // namespace

DokuTextFile::DokuTextFile(const wxString& fileName, int32_t format) : m_file(fileName), m_format(format) {}

DokuTextFile::~DokuTextFile() = default;

void DokuTextFile::AddHeading(int32_t level, const wxString& text, bool flush)
{
    if (flush)
        TransferToFile();
    m_entries.push_back({KindText, level, text + PTR_(":"), wxString()});
}

void DokuTextFile::AddPair(int32_t column, const wxString& label, const wxString& value)
{
    // Columns 0, 1, 1, 0 flush before the second 0, so the last pair is measured with the block
    // that follows.
    if (column < m_lastValueColumn)
        TransferToFile();
    m_entries.push_back({KindPair, column, label, value});
    m_lastValueColumn = column;
}

void DokuTextFile::AddValue(int32_t column, const wxString& label, const wxString& value)
{
    AddPair(column, label, value);
}

void DokuTextFile::AddText(int32_t level, const wxString& text)
{
    m_entries.push_back({KindText, level, text, wxString()});
}

void DokuTextFile::AddLines(const wxArrayString& lines)
{
    for (wxString rest : lines) {
        int32_t level = 0;
        while (rest.StartsWith("    ")) {
            rest.erase(0, 4);
            ++level;
        }
        int colon = rest.Find(':');
        if (colon == wxNOT_FOUND) {
            AddText(level, rest);
            continue;
        }
        // Splits at the first colon only: eight blanks and "Zeit: 12:30" give level 2, label
        // "Zeit" and value "12:30".
        wxString label = rest.Left(colon);
        wxString value = rest.Mid(colon + 1);
        // Nothing at all behind the colon makes a heading; a single blank there still makes a
        // pair, with an empty value.
        if (value.empty()) {
            TransferToFile();
            AddText(level, label + PTR_(":"));
            continue;
        }
        value.Trim(false);
        AddPair(level, label, value);
    }
}

void DokuTextFile::SetAlign(bool align, bool rightAlign)
{
    // Entries already collected must go out under the old setting, since widths are computed at
    // the flush.
    TransferToFile();
    m_align = align;
    m_rightAlign = rightAlign;
}

std::vector<int> DokuTextFile::ColumnWidths() const
{
    std::vector<int> widths(MAX_COLUMNS, 0);
    if (!m_align || !IsTextFormat())
        return widths;
    std::vector<std::vector<int>> lengths(MAX_COLUMNS);
    for (const Entry& e : m_entries) {
        if (e.kind != KindPair)
            continue;
        if (e.level >= MAX_COLUMNS) {
            wxFAIL_COND_MSG(column < MAX_COLUMNS,
                            "Texts in column cannot be aligned, MAX_COLUMNS must be increased");
            continue;
        }
        if (e.level < 0 || e.first.empty())
            continue;
        // The extra 1 is the colon PairLine appends.
        lengths[e.level].push_back(int(e.first.length()) + 1);
    }
    for (int c = 0; c < MAX_COLUMNS; ++c) {
        std::vector<int>& list = lengths[c];
        if (list.empty())
            continue;
        std::sort(list.begin(), list.end());
        int smallest = list.front();
        widths[c] = list.back();
        // Lengths 6, 10, 14 and 40 give a limit of 21, so the width becomes 14 and the label of 40
        // overruns. Stepping back by one stays inside the list because the smallest length is
        // within the limit.
        if (!m_rightAlign && widths[c] > smallest + OUTLIER_LIMIT)
            widths[c] = *(std::upper_bound(list.begin(), list.end(), smallest + OUTLIER_LIMIT) - 1);
    }
    return widths;
}

wxString DokuTextFile::Indentation(int32_t level) const
{
    if (level <= 0)
        return wxString();
    // Level 2 gives two separators, which puts the label in the third column, or eight blanks in
    // text.
    switch (m_format) {
    case FormatCsv:
        return wxString(';', level);
    case FormatCsvUnicode:
        return wxString('\t', level);
    case FormatText:
    case FormatTextUnicode:
        return wxString(' ', 4 * level);
    default:
        wxFAIL_MSG(wxString::Format("DokuTextFile::TransferToFile: unknown format %d", m_format));
        return wxString(' ', 4 * level);
    }
}

wxString DokuTextFile::PairLine(const Entry& e, const std::vector<int>& widths) const
{
    switch (m_format) {
    case FormatCsv:
        return e.first + ";" + e.second;
    case FormatCsvUnicode:
        return e.first + "\t" + e.second;
    case FormatText:
    case FormatTextUnicode: {
        int width = e.level >= 0 && e.level < MAX_COLUMNS ? widths[e.level] : 0;
        // An empty label gets no colon but is still padded, so its value lines up with those
        // above.
        wxString label = e.first.empty() ? e.first : e.first + PTR_(":");
        return Padded(label, width, m_rightAlign) + " " + e.second;
    }
    default:
        wxFAIL_MSG(wxString::Format("DokuTextFile::TransferToFile: unknown format %d", m_format));
        return e.first + " " + e.second;
    }
}

void DokuTextFile::TransferToFile()
{
    std::vector<int> widths = ColumnWidths();
    for (const Entry& e : m_entries) {
        wxString line = Indentation(e.level);
        if (e.kind == KindText)
            line += e.first;
        else if (e.kind == KindPair)
            line += PairLine(e, widths);
        else {
            wxFAIL_MSG("Entry type not supported");
            continue;
        }
        m_file.AddLine(line, wxTextFileType_Dos);
    }
    Clear();
    m_lastValueColumn = 0;
}

void DokuTextFile::Clear()
{
    m_entries.clear();
}

bool DokuTextFile::Write()
{
    // The last block is still waiting in m_entries.
    TransferToFile();
    bool unicode = m_format == FormatTextUnicode || m_format == FormatCsvUnicode;
    bool ok = m_file.Write(wxTextFileType_None, unicode ? wxFONTENCODING_UTF16LE : wxFONTENCODING_SYSTEM);
    // The lines are dropped even when writing failed.
    m_file.Clear();
    return ok;
}
