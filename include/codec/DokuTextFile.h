// Parameter documentation as a text or CSV file. Documentation routines add
// headings, text lines and label/value pairs at indentation levels; the
// writer lines up the labels of each aligned block in columns (text formats)
// and writes the file in one of four formats.
#pragma once

#include "common/ZOTextFile.h"

#include <wx/arrstr.h>

#include <cstdint>
#include <vector>

class DokuTextFile
{
public:
    // The formats in the order the save dialog offers them.
    enum Format : int32_t {
        FormatText = 0,        // aligned text, locale encoding
        FormatTextUnicode = 1, // aligned text, UTF-16LE with byte-order mark
        FormatCsv = 2,         // semicolon separated, locale encoding
        FormatCsvUnicode = 3,  // tab separated, UTF-16LE with byte-order mark
    };
    // Only pairs in columns 0 to MAX_COLUMNS - 1 are aligned.
    static constexpr int MAX_COLUMNS = 10;

    // The file is only written by Write; an existing file is then replaced.
    DokuTextFile(const wxString& fileName, int32_t format);
    ~DokuTextFile();

    // The text followed by ":" at the level; with flush, the pending block is
    // finished first.
    void AddHeading(int32_t level, const wxString& text, bool flush);
    void AddTitle(const wxString& text, bool flush) { AddHeading(0, text, flush); }
    // A label/value pair; a column left of the previous pair's starts a new block.
    void AddValue(int32_t column, const wxString& label, const wxString& value);
    void AddText(int32_t level, const wxString& text);
    // Pre-formatted lines: groups of four leading spaces give the level,
    // "label: value" a pair, "text:" a heading, anything else a text line.
    void AddLines(const wxArrayString& lines);
    // Finishes the pending block, then switches alignment for what follows.
    void SetAlign(bool align, bool rightAlign);

    // Turns the pending entries into finished lines.
    void TransferToFile();
    // Drops the pending entries.
    void Clear();
    // Finishes and writes the file; false when it could not be written.
    bool Write();
    // The system's reason why Write failed, for the user's message.
    const wxString& GetSaveReason() const { return m_file.GetSaveReason(); }
    // The characters the last Write could not hold in the locale's encoding
    // (formats 0 and 2), with what stands for each in the file.
    const ZOTextFile::Replacements& GetReplaced() const { return m_file.GetReplaced(); }

private:
    enum Kind : int32_t { KindText = 0, KindPair = 1 };
    struct Entry {
        int32_t kind;
        int32_t level; // for a pair also its column
        wxString first;
        wxString second;
    };

    bool IsKnownFormat() const { return m_format >= FormatText && m_format <= FormatCsvUnicode; }
    bool IsTextFormat() const { return m_format == FormatText || m_format == FormatTextUnicode; }
    void AddPair(int32_t column, const wxString& label, const wxString& value);
    std::vector<int> ColumnWidths() const;
    wxString Indentation(int32_t level) const;
    wxString PairLine(const Entry& e, const std::vector<int>& widths) const;

    ZOTextFile m_file;
    int32_t m_format;
    bool m_align = false;
    bool m_rightAlign = false;
    int32_t m_lastValueColumn = 0;
    std::vector<Entry> m_entries;
};
