// The translation memory: every user-defined designation a user has typed,
// with its texts in the designation languages, a comment for translators and
// a maximum length, kept per user in "LastDesignations.csv" outside any
// project, most recently used first.
#pragma once

#include "common/ZOTextFile.h"

#include <wx/string.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class FileLock;
class Uebersetzungsspeicher;

// One designation with its translations. Copies are independent; a copy keeps
// the memory whose columns it follows.
class UebersSpeicherEintrag
{
public:
    // Outcome of reading one line of a memory file.
    enum ReadResult : int32_t { ReadEntry = 0, ReadEnd = 1, ReadRefused = 2 };

    explicit UebersSpeicherEintrag(const Uebersetzungsspeicher* owner);

    // A missing text reads as empty; empty and missing mean the same.
    wxString GetText(const wxString& code) const;
    void SetText(const wxString& code, const wxString& text);
    const wxString& GetComment() const { return m_Comment; }
    // Texts and comments never hold TAB, CR or LF (each becomes a blank):
    // the file separates its columns and entries with them.
    void SetComment(const wxString& comment);
    int32_t GetMaxLength() const { return m_MaxLength; }
    void SetMaxLength(int32_t length) { m_MaxLength = length; }
    const Uebersetzungsspeicher* GetOwner() const { return m_Owner; }

    // Columns of the owner (comment and length left out) with a text; a
    // column named twice counts twice.
    int32_t GetTranslationCount() const;

    // Reads the next non-empty line of the file along the owner's columns.
    int32_t Read(wxTextFile& file);
    // Adds the entry's line; with currentLanguageFirst the program's language,
    // the comment and the length lead, then the other columns.
    void Write(wxTextFile& file, bool currentLanguageFirst) const;

private:
    friend class Uebersetzungsspeicher;

    wxString FieldOf(const wxString& key) const;
    // lengthRead tells whether the line gave the length already.
    void StoreField(const wxString& key, const wxString& value, bool& lengthRead);

    const Uebersetzungsspeicher* m_Owner;
    std::map<wxString, wxString> m_Texts;
    wxString m_Comment;
    int32_t m_MaxLength;
};

class Uebersetzungsspeicher
{
public:
    using Entries = std::vector<UebersSpeicherEintrag>;

    Uebersetzungsspeicher();
    ~Uebersetzungsspeicher();
    // Entries point at their memory, so a memory stays where it was made.
    Uebersetzungsspeicher(const Uebersetzungsspeicher&) = delete;
    Uebersetzungsspeicher& operator=(const Uebersetzungsspeicher&) = delete;

    // Records a text in one designation language, moving an entry that has
    // exactly this text in that language to the front.
    void AddBez(const wxString& text, const wxString& languageCode);
    // Checks every text of the entries (the memory's own when null) against
    // the designation length: reports and fails at the first one too long, or
    // cuts them all when truncate is set. Comments are never checked.
    bool CheckLength(Entries* entries, bool truncate);
    // Takes over the translations of another memory, matching entries by
    // their text in sourceCode. Asks once on a conflict; false (memory
    // unchanged) on Cancel or when a text would be too long.
    bool Merge(const Uebersetzungsspeicher& other, const wxString& sourceCode);
    void RemoveEntry(int32_t index);

    int32_t GetCount() const { return int32_t(m_Entries.size()); }
    UebersSpeicherEintrag GetEntry(int32_t index) const;
    wxString GetText(int32_t index, const wxString& code) const;
    const std::vector<wxString>& GetColumns() const { return m_Columns; }

    bool IsModified() const { return m_Modified; }
    // A cancelled dialog drops its changes from the next save.
    void SetModified(bool modified) { m_Modified = modified; }

    // Empties the memory and loads the memory file at path, or the recently
    // used designations file (kept locked until SaveLastDesignations) when
    // path is empty; truncate cuts texts that are too long.
    bool Load(bool truncate, const wxString& path = wxString());
    // Writes the recently used designations file when the memory was changed,
    // then releases it. Only a memory that holds the file writes it.
    bool SaveLastDesignations();
    // Asks for a file name and exports the whole memory.
    bool SaveAs();
    // The file part of SaveAs: ".csv" appended unless the name ends in it.
    bool SaveAsFile(const wxString& chosenPath);
    // True while the memory holds the recently used designations file.
    bool HoldsFile() const { return m_HoldsFile; }
    // Puts the file at path in place of the recently used designations file
    // while this memory still holds its lock, then reads it again. A failed
    // write or read is reported and the memory keeps what it held.
    bool ReplaceLastDesignations(const wxString& path);

    // Translator files: the entries in one source language with comment,
    // the length limit and the target text, for a translator to fill in.
    // Asks for a file name and writes the file.
    bool ExportForTranslator(const wxString& sourceCode, const wxString& targetCode, bool includeTranslated);
    // The file part of ExportForTranslator: ".csv" appended unless the name
    // ends in it; a failed write is reported and leaves any old file.
    bool ExportForTranslatorFile(const wxString& chosenPath, const wxString& sourceCode,
                                 const wxString& targetCode, bool includeTranslated);
    // Whether path holds a memory file or else a translator file; neither
    // flag when it holds neither. Overwrites the memory's columns.
    void GetFileType(const wxString& path, bool& isMemoryFile, bool& isTranslatorFile);
    // Takes translations and comments of a translator file into the entries
    // whose source text matches; never adds entries. False when the file was
    // refused (its message shown) and the memory is unchanged.
    bool ImportTranslation(const wxString& path, bool insertTranslations, bool insertComments);
    void WriteTranslatorLines(const wxString& sourceCode, const wxString& targetCode, bool includeTranslated,
                              wxTextFile& file) const;
    bool ApplyTranslation(const wxString& sourceCode, const wxString& targetCode, wxTextFile& file,
                          bool insertTranslations, bool insertComments);

    // "LastDesignations.csv" in the configuration folder.
    static wxString GetLastDesignationsPath();

    // Steps of reading and writing memory files.
    bool ReadHeader(bool quiet);
    bool ReadEntries();
    void WriteHeader(bool currentLanguageFirst, wxTextFile& file) const;
    void WriteEntries(bool currentLanguageFirst, wxTextFile& file) const;

private:
    // The CSV file to write, chosen under that title in the project's
    // folder, with its extension; empty when cancelled.
    static wxString AskCsvPath(const wxString& title);
    const UebersSpeicherEintrag* FindBySource(const Entries& entries, const wxString& text,
                                              const wxString& sourceCode) const;
    bool MergeEntry(UebersSpeicherEintrag& entry, const UebersSpeicherEintrag& from,
                    const wxString& sourceCode, int& answer);
    bool AppendNew(Entries& work, const Uebersetzungsspeicher& other, const wxString& sourceCode) const;
    bool OpenForLoad(const wxString& file, bool ownFile);
    void ReleaseFile();

    std::vector<wxString> m_Columns;
    Entries m_Entries;
    bool m_Modified;
    ZOTextFile m_File;
    std::unique_ptr<FileLock> m_LockHandle;
    // Loaded from the recently used designations file and not saved since:
    // only then may a save replace that file.
    bool m_HoldsFile;
};

// Checks the header line of a translator file: source code, the translated
// "Kommentar" and "max. Länge", target code; reports a refusal unless quiet.
bool ReadTranslatorHeader(wxTextFile& file, wxString& sourceCode, wxString& targetCode, bool quiet);

// Quotes a field only when it holds a double quote: doubled quotes inside,
// one at each end.
wxString CsvQuote(const wxString& text);
// Undoes CsvQuote; a field CsvQuote cannot have written stays as it is.
wxString CsvUnquote(const wxString& field);
