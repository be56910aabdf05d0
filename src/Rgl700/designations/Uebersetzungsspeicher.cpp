/*
 * Holds designation texts in several languages and reads and writes them as tab-separated files
 * whose header names the columns. Load opens a file, ReadHeader sets the columns and ReadEntries
 * fills the entries; as an entry reads and writes itself along its owner's column list, the header
 * has to come first. Loading without a path takes the recently used designations file and holds
 * it, normally under a lock, until it is released. Only a memory holding that file writes it back.
 * Merge builds its result in a copy and swaps it in once nothing can fail any more.
 */
#include "Rgl700/designations/Uebersetzungsspeicher.h"

#include "Rgl700/designations/BDBSprachen.h"
#include "Rgl700/designations/BDBText.h"
#include "common/ConfigPelko.h"
#include "common/ZOTranslation.h"
#include "common/ZoSaveFailed.h"
#include "platform/FileLock.h"

#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/general/d2aNumberText.h>
#include <derav2a/general/d2aRegularFile.h>

#include <wx/convauto.h>
#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <algorithm>

namespace
{

const wxString kComment = "[comment]";
const wxString kLength = "[length]";
const wxString kFileName = "LastDesignations.csv";

// Comment and length share the column list with the language codes. Loops that mean languages only
// have to leave these two out through this test.
bool IsPseudoKey(const wxString& key)
{
    return key == kComment || key == kLength;
}

bool IsColumnKey(const wxString& key)
{
    return IsPseudoKey(key) || IsSupportedLanguage(key);
}

int ShowMessage(const wxString& text, long style)
{
    wxMessageDialog dialog(d2aDialogParent(), text, "Pelko2", style | wxICON_EXCLAMATION);
    return dialog.ShowModal();
}

void ShowError(const wxString& text)
{
    ShowMessage(text, wxOK);
}

wxString CurrentLanguage()
{
    return ConfigPelko::Get()->GetLanguageIso639();
}

// Cuts the text before its first TAB off the line; the rest of the line
// follows that TAB.
wxString TakeField(wxString& rest)
{
    const int tab = rest.Find('\t');
    // The last field takes the whole rest and leaves it empty, which Read relies on to see that a
    // line is used up. "a", TAB, "b" gives "a" and leaves "b"; the next call gives "b" and leaves
    // nothing.
    if (tab == wxNOT_FOUND) {
        wxString field;
        field.swap(rest);
        return field;
    }
    wxString field = rest.Left(size_t(tab));
    rest.erase(0, size_t(tab) + 1);
    return field;
}

// Fields each followed by a TAB, then everything from the last TAB on cut.
wxString JoinFields(const std::vector<wxString>& fields)
{
    wxString line;
    for (const wxString& field : fields)
        line << field << '\t';
    // Only the final TAB goes, so empty fields at the end keep their place: "x" and two empty
    // fields become "x" with two TABs, which still reads as three fields.
    const int tab = line.Find('\t', true);
    if (tab != wxNOT_FOUND)
        line.Truncate(size_t(tab));
    return line;
}

// The keys in written order: with currentLanguageFirst the program's
// language, comment and length, then the other columns.
std::vector<wxString> WrittenKeys(const std::vector<wxString>& columns, bool currentLanguageFirst)
{
    if (!currentLanguageFirst)
        return columns;
    // Columns en, de, [comment] with de as the program's language become de, [comment], [length],
    // en. Comment and length are written even if the loaded header lacked them. Header and entries
    // must both take their order from here, or the values would land under the wrong keys.
    const wxString current = CurrentLanguage();
    std::vector<wxString> keys = {current, kComment, kLength};
    for (const wxString& key : columns)
        if (key != current && !IsPseudoKey(key))
            keys.push_back(key);
    return keys;
}

bool HasKey(const std::vector<wxString>& columns, const wxString& key)
{
    return std::find(columns.begin(), columns.end(), key) != columns.end();
}

const char* const kTooLong =
    "Eine oder mehrere Bezeichnungen sind länger als die maximal erlaubten %i Zeichen.";
const char* const kNotPossible = "Import nicht möglich!";
const char* const kCannotCreate = PTR_(
    "Die Datei mit den zuletzt verwendeten benutzerdefinierten Bezeichnungen kann nicht erzeugt werden.");

} // namespace

// ---------------------------------------------------------------------------
// Quoting

wxString CsvQuote(const wxString& text)
{
    // Texts hold no TAB or line break, so a quotation mark is the only reason to quote. 3" becomes
    // "3""": the mark is doubled and the whole is then enclosed.
    if (text.Find('"') == wxNOT_FOUND)
        return text;
    wxString quoted = text;
    quoted.Replace("\"", "\"\"");
    return "\"" + quoted + "\"";
}

wxString CsvUnquote(const wxString& field)
{
    // CsvQuote's smallest output has four marks, two around the field and one doubled inside. A
    // field with fewer, such as "abc", never came from it and keeps its marks as text.
    if (field.length() < 2 || field[0] != '"' || field.Last() != '"' || field.Freq('"') < 4)
        return field;
    const wxString inner = field.Mid(1, field.length() - 2);
    wxString text;
    for (size_t i = 0; i < inner.length(); ++i) {
        if (inner[i] == '"') {
            // A single mark inside shows that the field was not quoted by CsvQuote, so it is
            // returned whole. "a"b"c" has four marks but stops here at the one after a.
            if (i + 1 >= inner.length() || inner[i + 1] != '"')
                return field;
            // Steps over the first mark of the pair; the second is appended below.
            ++i;
        }
        text += inner[i];
    }
    return text;
}

// ---------------------------------------------------------------------------
// UebersSpeicherEintrag

UebersSpeicherEintrag::UebersSpeicherEintrag(const Uebersetzungsspeicher* owner)
    : m_Owner(owner), m_MaxLength(BDBLengthMax)
{
}

// A missing language and an empty text look the same to the caller, which fits SetText, where no
// empty text is stored.
wxString UebersSpeicherEintrag::GetText(const wxString& code) const
{
    const auto it = m_Texts.find(code);
    return it == m_Texts.end() ? wxString() : it->second;
}

namespace
{
// The text with every TAB, CR and LF as a blank.
wxString OneLine(wxString text)
{
    // Any of these characters would split the field or the line when the file is read again. The
    // length stays the same, so CR LF turns into two blanks.
    for (auto c = text.begin(); c != text.end(); ++c)
        if (*c == '\t' || *c == '\r' || *c == '\n')
            *c = ' ';
    return text;
}
} // namespace

// Erasing instead of storing an empty text keeps one form for "no text". Merge compares the maps
// directly and would otherwise report a change where there is none.
void UebersSpeicherEintrag::SetText(const wxString& code, const wxString& text)
{
    if (text.empty())
        m_Texts.erase(code);
    else
        m_Texts[code] = OneLine(text);
}

void UebersSpeicherEintrag::SetComment(const wxString& comment)
{
    m_Comment = OneLine(comment);
}

// Counts along the owner's columns, so a text in a language without a column is not counted. The
// entry keeps only a pointer to its owner, which must still exist here.
int32_t UebersSpeicherEintrag::GetTranslationCount() const
{
    int32_t count = 0;
    for (const wxString& key : m_Owner->GetColumns())
        if (!IsPseudoKey(key) && !GetText(key).empty())
            ++count;
    return count;
}

wxString UebersSpeicherEintrag::FieldOf(const wxString& key) const
{
    if (key == kComment)
        return CsvQuote(m_Comment);
    if (key == kLength)
        return wxString::Format("%d", m_MaxLength);
    return CsvQuote(GetText(key));
}

void UebersSpeicherEintrag::StoreField(const wxString& key, const wxString& value, bool& lengthRead)
{
    // m_MaxLength has a value from the constructor on and cannot tell whether the line supplied
    // one, so lengthRead records it. Texts and comment start empty and speak for themselves. The
    // first non-empty value wins.
    const bool taken = key == kComment  ? !m_Comment.empty()
                       : key == kLength ? lengthRead
                                        : !GetText(key).empty();
    if (taken) {
        // Only a header that names a column twice gets here.
        wxFAIL_MSG(wxString::Format("UebersSpeicherEintrag::Read: column '%s' is named twice", key));
        return;
    }
    if (key == kComment) {
        m_Comment = value;
    } else if (key == kLength) {
        lengthRead = true;
        d2aTextToNumber(value, m_MaxLength);
    } else {
        SetText(key, value);
    }
}

int32_t UebersSpeicherEintrag::Read(wxTextFile& file)
{
    // The program never writes empty lines: one in the middle of a file is
    // passed over, so that a later save does not drop the entries after it.
    wxString rest;
    // Eof turns true only when GetNextLine steps past the last line, hence the second test after
    // reading. Without it the end would look like one more empty line.
    while (rest.empty()) {
        if (file.Eof())
            return ReadEnd;
        rest = file.GetNextLine();
        if (file.Eof())
            return ReadEnd;
    }
    bool lengthRead = false;
    // Fields belong to columns by position. A short line leaves the remaining columns unset, as
    // TakeField then returns empty fields.
    for (const wxString& key : m_Owner->GetColumns()) {
        const wxString field = TakeField(rest);
        if (!field.empty())
            StoreField(key, CsvUnquote(field), lengthRead);
    }
    // Text left over means more fields than columns: with three columns, "a", "b", "c", "d" leaves
    // "d". Yes keeps the entry without the surplus; any other answer makes ReadEntries drop the
    // whole load. Without columns every line with text leads here.
    if (rest.empty())
        return ReadEntry;
    const wxString question = ZOTr("Fehlerhafter Übersetzungsspeicher.") + " " + ZOTr("Trotzdem fortfahren?");
    if (ShowMessage(question, wxYES_NO | wxNO_DEFAULT) != wxID_YES)
        return ReadRefused;
    return ReadEntry;
}

void UebersSpeicherEintrag::Write(wxTextFile& file, bool currentLanguageFirst) const
{
    std::vector<wxString> fields;
    for (const wxString& key : WrittenKeys(m_Owner->GetColumns(), currentLanguageFirst))
        fields.push_back(FieldOf(key));
    file.AddLine(JoinFields(fields), wxTextFileType_Dos);
}

// ---------------------------------------------------------------------------
// Uebersetzungsspeicher: entries

Uebersetzungsspeicher::Uebersetzungsspeicher() : m_Modified(false), m_HoldsFile(false) {}

Uebersetzungsspeicher::~Uebersetzungsspeicher() = default;

// Keeps the list with the latest text first and each text once per language.
void Uebersetzungsspeicher::AddBez(const wxString& text, const wxString& languageCode)
{
    wxCHECK_RET(IsSupportedLanguage(languageCode),
                wxString::Format("Uebersetzungsspeicher::AddBez: unsupported language '%s'", languageCode));
    m_Modified = true;
    // Stored texts have passed through OneLine, so the search must use the same form. Otherwise
    // "a", TAB, "b" would never match the stored "a b" and would be added again on each call.
    const wxString line = OneLine(text);
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
        if (it->GetText(languageCode) == line) {
            // Moves the hit to the front and the ones before it down by one: A, B, C with a hit on
            // C becomes C, A, B. The entry keeps its other languages and its comment.
            std::rotate(m_Entries.begin(), it, it + 1);
            return;
        }
    }
    UebersSpeicherEintrag entry(this);
    entry.SetText(languageCode, text);
    m_Entries.insert(m_Entries.begin(), entry);
}

// A null list means the memory's own entries. Without truncate the first text over the limit is
// reported and nothing is changed; with it, long texts are cut and the result is always true.
bool Uebersetzungsspeicher::CheckLength(Entries* entries, bool truncate)
{
    Entries& list = entries ? *entries : m_Entries;
    for (UebersSpeicherEintrag& entry : list) {
        for (const wxString& key : entry.GetOwner()->GetColumns()) {
            const wxString text = entry.GetText(key);
            if (IsPseudoKey(key) || BDBTextLength(text) <= BDBLengthMax)
                continue;
            if (!truncate) {
                ShowError(wxString::Format(ZOTr(kTooLong), BDBLengthMax) + "\n" + ZOTr(kNotPossible));
                return false;
            }
            entry.SetText(key, BDBTextCut(text, BDBLengthMax));
            m_Modified = true;
        }
    }
    return true;
}

const UebersSpeicherEintrag* Uebersetzungsspeicher::FindBySource(const Entries& entries, const wxString& text,
                                                                 const wxString& sourceCode) const
{
    // Entries lacking this language return an empty text too, so an empty search would hit an
    // unrelated one. The pointer returned leads into the list passed in and holds only until that
    // list changes.
    if (text.empty())
        return nullptr;
    for (const UebersSpeicherEintrag& entry : entries)
        if (entry.GetText(sourceCode) == text)
            return &entry;
    return nullptr;
}

// Merges one matching entry; answer holds the user's answer to the conflict
// question (0 while not asked). False when the user cancelled.
bool Uebersetzungsspeicher::MergeEntry(UebersSpeicherEintrag& entry, const UebersSpeicherEintrag& from,
                                       const wxString& sourceCode, int& answer)
{
    // Gaps are filled in a copy while the loop is still looking for conflicts. The copy counts
    // only if there are none; otherwise the answer decides for the entry as a whole, which either
    // takes the other side's texts and comment or stays as it was.
    UebersSpeicherEintrag filled = entry;
    bool conflict = false;
    for (const BDBSprache& language : BDBSprachen) {
        const wxString own = entry.GetText(language.code), theirs = from.GetText(language.code);
        if (language.code == sourceCode || theirs.empty())
            continue;
        if (own.empty())
            filled.SetText(language.code, theirs);
        else if (own != theirs)
            conflict = true;
    }
    if (entry.m_Comment.empty())
        filled.m_Comment = from.m_Comment;
    else if (!from.m_Comment.empty() && entry.m_Comment != from.m_Comment)
        conflict = true;

    // No keeps what this memory holds, so it is the preselected answer.
    if (conflict && answer == 0) {
        // Merge passes the same variable for every entry, so the user is asked at most once and
        // the answer covers all later conflicts. Cancel ends the merge.
        answer = ShowMessage(ZOTr("Möchten Sie bereits vorhandene Übersetzungen und Kommentare ersetzen?"),
                             wxYES_NO | wxCANCEL | wxNO_DEFAULT);
        if (answer != wxID_YES && answer != wxID_NO)
            return false;
    }
    if (!conflict) {
        entry.m_Texts.swap(filled.m_Texts);
        entry.m_Comment = filled.m_Comment;
    } else if (answer == wxID_YES) {
        for (const BDBSprache& language : BDBSprachen)
            if (language.code != sourceCode)
                entry.SetText(language.code, from.GetText(language.code));
        entry.m_Comment = from.m_Comment;
    }
    return true;
}

// Appends the entries of other whose source text no entry has yet; true
// when any was appended.
bool Uebersetzungsspeicher::AppendNew(Entries& work, const Uebersetzungsspeicher& other,
                                      const wxString& sourceCode) const
{
    bool appended = false;
    for (const UebersSpeicherEintrag& from : other.m_Entries) {
        const wxString source = from.GetText(sourceCode);
        // The search runs over work, which already includes what was appended here, so two entries
        // of other with the same source text give one new entry.
        if (source.empty() || FindBySource(work, source, sourceCode))
            continue;
        // Built anew rather than copied, since a copy would still point to other as its owner and
        // follow that memory's columns.
        UebersSpeicherEintrag entry(this);
        for (const wxString& key : m_Columns)
            if (!IsPseudoKey(key) && HasKey(from.GetOwner()->GetColumns(), key))
                entry.SetText(key, from.GetText(key));
        entry.m_Comment = from.m_Comment;
        entry.m_MaxLength = from.m_MaxLength;
        work.push_back(entry);
        appended = true;
    }
    return appended;
}

bool Uebersetzungsspeicher::Merge(const Uebersetzungsspeicher& other, const wxString& sourceCode)
{
    // Everything happens in this copy. A cancelled question or a text that is too long returns
    // with m_Entries untouched.
    Entries work = m_Entries;
    int answer = 0;
    for (UebersSpeicherEintrag& entry : work) {
        const UebersSpeicherEintrag* from =
            FindBySource(other.m_Entries, entry.GetText(sourceCode), sourceCode);
        if (from && !MergeEntry(entry, *from, sourceCode, answer))
            return false;
    }
    const bool appended = AppendNew(work, other, sourceCode);
    // The length limit is not compared because MergeEntry never changes it; appended entries are
    // covered by the first test.
    const bool changed =
        appended || !std::equal(work.begin(), work.end(), m_Entries.begin(), m_Entries.end(),
                                [](const UebersSpeicherEintrag& a, const UebersSpeicherEintrag& b) {
                                    return a.m_Texts == b.m_Texts && a.m_Comment == b.m_Comment;
                                });
    // Covers the whole result and not just what came in, so a text of this memory that was already
    // too long also refuses the merge.
    if (!CheckLength(&work, false))
        return false;
    m_Entries.swap(work);
    // Only ever set here, so a change that was waiting to be saved before the merge is not
    // forgotten.
    if (changed)
        m_Modified = true;
    return true;
}

void Uebersetzungsspeicher::RemoveEntry(int32_t index)
{
    wxCHECK_RET(index >= 0 && index < GetCount(), "Uebersetzungsspeicher::RemoveEntry: index out of range");
    m_Entries.erase(m_Entries.begin() + index);
    m_Modified = true;
}

// Returns a copy: changes to it do not reach the memory, though it still refers to this memory for
// its columns.
UebersSpeicherEintrag Uebersetzungsspeicher::GetEntry(int32_t index) const
{
    wxCHECK_MSG(index >= 0 && index < GetCount(), UebersSpeicherEintrag(this),
                "Uebersetzungsspeicher::GetEntry: index out of range");
    return m_Entries[size_t(index)];
}

wxString Uebersetzungsspeicher::GetText(int32_t index, const wxString& code) const
{
    wxCHECK_MSG(index >= 0 && index < GetCount(), wxString(),
                "Uebersetzungsspeicher::GetText: index out of range");
    return m_Entries[size_t(index)].GetText(code);
}

// ---------------------------------------------------------------------------
// Uebersetzungsspeicher: files

wxString Uebersetzungsspeicher::GetLastDesignationsPath()
{
    return ConfigPelko::GetConfigDir() + wxFILE_SEP_PATH + kFileName;
}

// Lock and flag go together. Afterwards SaveLastDesignations refuses to write changes until Load
// has taken the file again.
void Uebersetzungsspeicher::ReleaseFile()
{
    m_LockHandle.reset();
    m_HoldsFile = false;
}

// Creates a missing file, locks the recently used designations file (or
// checks that nobody holds a given one) and reads the file into m_File.
bool Uebersetzungsspeicher::OpenForLoad(const wxString& file, bool ownFile)
{
    // A FIFO, a device or a folder would block the reader or never end.
    wxString why;
    if (!d2aIsRegularFileOrNone(file, &why)) {
        ShowError(wxString::Format("%s: %s", file, why));
        return false;
    }
    if (!wxFileName::FileExists(file)) {
        // Made whole or not at all, as every file of the user's; the
        // message names the file and why it could not be made.
        d2aAtomicFile created(file);
        // Committed without content, so ReadHeader meets an empty file and sets up every column.
        if (!created.Commit()) {
            ShowError(ZOTr(kCannotCreate) + "\n" + ZoSaveFailed(file, created.GetSystemReason()));
            return false;
        }
    }
    auto lock = std::make_unique<FileLock>();
    const bool locked = lock->Lock(wxFileName(file));
    // Only a lock held by someone else stops the load. A lock that could not be made for another
    // reason does not count as held.
    const bool held = !locked && lock->GetLockResult() == FileLock::HeldElsewhere;
    if (held || !wxFile::Access(file, wxFile::write) || !m_File.Open(file, wxConvAuto())) {
        if (ownFile)
            ShowError(
                ZOTr("Die Datei mit den zuletzt verwendeten benutzerdefinierten Bezeichnungen kann nicht "
                     "geöffnet werden, da sie bereits von einem anderen Programm geöffnet ist."));
        else
            ShowError(wxString::Format(ZOTr("Die Datei \"%s\" kann nicht geöffnet werden, da sie bereits von "
                                            "einem anderen Programm geöffnet ist."),
                                       file));
        return false;
    }
    // A folder where no lock file can be made (read-only media) leaves the
    // file unlocked, as the lock was never more than a guard.
    if (ownFile && locked)
        m_LockHandle = std::move(lock);
    return true;
}

bool Uebersetzungsspeicher::Load(bool truncate, const wxString& path)
{
    // An earlier hold is given up before the file is locked again, as happens when
    // ReplaceLastDesignations reloads. Since the old contents go as well, a load that fails leaves
    // an empty memory that holds no file.
    ReleaseFile();
    m_Entries.clear();
    m_Columns.clear();
    // Reset before reading, because ReadHeader sets it again when it adds columns.
    m_Modified = false;
    const bool ownFile = path.empty();
    const wxString file = ownFile ? GetLastDesignationsPath() : path;

    wxLogNull noLog;
    if (!OpenForLoad(file, ownFile))
        return false;
    const bool read = ReadHeader(false) && ReadEntries();
    m_File.Close();
    if (!read) {
        ReleaseFile();
        return false;
    }
    // Cutting marks the memory as modified, so the shortened texts reach the file with the next
    // save. The result needs no test, as truncating cannot fail.
    if (truncate)
        CheckLength(nullptr, true);
    // Set last, after everything was read. It is also true when no lock file could be made, so it
    // and not the lock decides about saving.
    m_HoldsFile = ownFile;
    return true;
}

bool Uebersetzungsspeicher::ReadHeader(bool quiet)
{
    m_Columns.clear();
    if (!m_File.IsOpened())
        return false;
    wxString rest = m_File.GetFirstLine();
    if (!rest.empty()) {
        while (true) {
            // Asked before TakeField removes the TAB: afterwards an empty rest could mean the last
            // key or a TAB at the end of the line.
            const bool last = rest.Find('\t') == wxNOT_FOUND;
            const wxString key = TakeField(rest);
            if (!IsColumnKey(key)) {
                if (!quiet)
                    ShowError(
                        ZOTr("Der Dateikopf ist fehlerhaft oder enthält eine nicht unterstützte Sprache."));
                m_Columns.clear();
                return false;
            }
            m_Columns.push_back(key);
            if (last)
                break;
        }
        // Missing languages go to the end, so the columns of the file keep their positions and its
        // lines simply count as short. A file with de and [comment] becomes de, [comment], en if
        // en is missing. The next save then writes the wider header.
        for (const BDBSprache& language : BDBSprachen) {
            if (!HasKey(m_Columns, language.code)) {
                m_Columns.push_back(language.code);
                m_Modified = true;
            }
        }
        return true;
    }
    // Text further down tells a file with an empty header from a new one. Such a file gets no
    // columns, which also keeps SaveLastDesignations from overwriting it.
    for (size_t i = 1; i < m_File.GetLineCount(); ++i)
        if (!m_File[i].empty())
            return true; // an empty header line: no columns
    // A new file (or one of empty lines only): every column.
    for (const BDBSprache& language : BDBSprachen)
        m_Columns.push_back(language.code);
    m_Columns.push_back(kComment);
    m_Columns.push_back(kLength);
    m_Modified = true;
    return true;
}

bool Uebersetzungsspeicher::ReadEntries()
{
    while (true) {
        // A fresh entry on each turn, so that a short line does not inherit texts from the one
        // before.
        UebersSpeicherEintrag entry(this);
        switch (entry.Read(m_File)) {
        case UebersSpeicherEintrag::ReadEntry:
            m_Entries.push_back(entry);
            break;
        case UebersSpeicherEintrag::ReadEnd:
            return true;
        default:
            // A refused line discards what was read so far, so the memory never shows part of a
            // file.
            m_Entries.clear();
            m_Columns.clear();
            return false;
        }
    }
}

void Uebersetzungsspeicher::WriteHeader(bool currentLanguageFirst, wxTextFile& file) const
{
    // Inserted at position 0 because ReadHeader looks for the keys in the first line. The flag
    // must be the same as for WriteEntries.
    file.InsertLine(JoinFields(WrittenKeys(m_Columns, currentLanguageFirst)), 0, wxTextFileType_Dos);
}

void Uebersetzungsspeicher::WriteEntries(bool currentLanguageFirst, wxTextFile& file) const
{
    for (const UebersSpeicherEintrag& entry : m_Entries)
        entry.Write(file, currentLanguageFirst);
}

// Every path releases the file, including a failed write, so another save of changes needs a new
// Load first. Without changes nothing is written and the result is true.
bool Uebersetzungsspeicher::SaveLastDesignations()
{
    const bool holds = m_HoldsFile;
    if (!m_Modified) {
        ReleaseFile();
        return true;
    }
    // A memory that did not load the file (or failed to) would replace the
    // user's entries with whatever it has, which may be nothing.
    if (!holds || m_Columns.empty()) {
        ReleaseFile();
        return false;
    }
    ZOTextFile file(GetLastDesignationsPath());
    WriteHeader(false, file);
    WriteEntries(false, file);
    bool written = false;
    {
        wxLogNull noLog;
        written = file.Write(wxTextFileType_Dos, wxFONTENCODING_UTF16LE);
    }
    // The file is replaced while the lock still stands, so no other memory
    // can read the old contents in between.
    ReleaseFile();
    if (!written) {
        ShowError(ZOTr(kCannotCreate) + "\n" + GetLastDesignationsPath() + "\n" + file.GetSaveReason());
        return false;
    }
    // Reached only after a successful write; after a failure the memory still counts as modified.
    m_Modified = false;
    return true;
}

// Copies the chosen file byte for byte over the recently used one and then loads that. Changes in
// this memory that were not saved are lost when it succeeds.
bool Uebersetzungsspeicher::ReplaceLastDesignations(const wxString& path)
{
    if (!m_HoldsFile)
        return false;
    std::vector<char> bytes;
    {
        wxLogNull noLog;
        wxFile in;
        // -1 stands for a file that is no regular file or cannot be opened. Length 0 is accepted
        // and leads to a memory with every column and no entries.
        const wxFileOffset len = d2aIsRegularFileOrNone(path) && in.Open(path) ? in.Length() : -1;
        bytes.resize(len > 0 ? size_t(len) : 0);
        if (len < 0 || (len > 0 && in.Read(bytes.data(), bytes.size()) != ssize_t(bytes.size()))) {
            ShowError(wxString::Format(ZOTr("Die Datei %s konnte nicht geöffnet werden!"), path));
            return false;
        }
    }
    // Written while the lock stands: no other memory reads a half-made file.
    wxString failed;
    if (!d2aAtomicFile::WriteFile(GetLastDesignationsPath(), bytes.data(), bytes.size(),
                                  d2aAtomicFile::DefaultMode, &failed)) {
        ShowError(ZOTr(kCannotCreate) + "\n" + failed);
        return false;
    }
    // Load clears entries and columns before it opens anything, so what the memory shows has to be
    // set aside first.
    Entries entries = m_Entries;
    std::vector<wxString> columns = m_Columns;
    if (Load(true))
        return true;
    // The file could not be read again: the memory shows what it held but
    // no longer holds the file, so it writes nothing back.
    m_Entries = std::move(entries);
    m_Columns = std::move(columns);
    m_Modified = false;
    return false;
}

bool Uebersetzungsspeicher::SaveAs()
{
    const wxString path = AskCsvPath(ZOTr("Übersetzungsspeicher speichern unter"));
    // An empty path ends this with false and without a message.
    return !path.empty() && SaveAsFile(path);
}

wxString Uebersetzungsspeicher::AskCsvPath(const wxString& title)
{
    d2aFileChoice choice;
    choice.title = title;
    choice.folder = d2aProjectFolder();
    choice.wildcard = ZOTr("CSV Unicode (Tabulator-getrennt)") + " (*.csv)|*.csv";
    // The reader takes only files that end in it.
    choice.forceExtension = true;
    return d2aChooseFileToSave(choice);
}

// Writes a copy elsewhere: m_Modified and the hold on the recently used file stay as they are.
bool Uebersetzungsspeicher::SaveAsFile(const wxString& chosenPath)
{
    wxString path = chosenPath;
    // Only an exact "csv" after the last dot counts, so "list.txt" becomes "list.txt.csv" and
    // "list" becomes "list.csv".
    const int dot = path.Find('.', true);
    if (dot == wxNOT_FOUND || path.Mid(size_t(dot) + 1) != "csv")
        path += ".csv";
    // A file led by a language that is no designation language could not be
    // read back: such a program language keeps the memory's own order.
    const bool currentFirst = IsSupportedLanguage(CurrentLanguage());
    ZOTextFile file(path);
    // Both calls get the same flag, as the order of the header has to match that of each entry.
    WriteHeader(currentFirst, file);
    WriteEntries(currentFirst, file);
    wxLogNull noLog;
    if (!file.Write(wxTextFileType_Dos, wxFONTENCODING_UTF16LE)) {
        ShowError(ZoSaveFailed(path, file.GetSaveReason()));
        return false;
    }
    return true;
}
