// Translator files of the translation memory: one source language with
// comment, length limit and target text per line, tab-separated UTF-16.
#include "Rgl700/designations/BDBSprachen.h"
#include "Rgl700/designations/BDBText.h"
#include "Rgl700/designations/Uebersetzungsspeicher.h"
#include "common/ConfigPelko.h"
#include "common/ZOTranslation.h"
#include "common/ZoSaveFailed.h"

#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/general/d2aRegularFile.h>

#include <wx/convauto.h>
#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

namespace
{

// Every entry's length limit as the translator sees it.
constexpr int32_t UebersetzerLaenge = 24;

void UebersetzerMeldung(const wxString& text)
{
    wxMessageDialog dialog(d2aDialogParent(), text, "Pelko2", wxOK | wxICON_EXCLAMATION);
    dialog.ShowModal();
}

void UebersetzerImportNichtMoeglich(const wxString& text)
{
    UebersetzerMeldung(text + "\n" + ZOTr("Import nicht möglich!"));
}

// Captions between the two language codes, in the program's current language. The export writes
// them and ReadTranslatorHeader compares against them, so a file is accepted only where both
// translate alike.
wxString UebersetzerKopfMitte()
{
    return ZOTr("Kommentar") + "\t" + ZOTr("max. Länge");
}

// Opens a file from outside; a FIFO or a folder is refused before reading.
bool UebersetzerOeffne(wxTextFile& file, const wxString& path)
{
    // Keeps wxWidgets from logging its own error, so that the user sees just the message below.
    wxLogNull noLog;
    if (d2aIsRegularFileOrNone(path) && wxFileExists(path) && file.Open(path, wxConvAuto()))
        return true;
    UebersetzerMeldung(wxString::Format(ZOTr("Die Datei %s konnte nicht geöffnet werden!"), path));
    return false;
}

// The fields of a line by position; texts never hold a TAB.
wxArrayString UebersetzerFelder(const wxString& line)
{
    // The '\0' switches off wxSplit's escape character, which would otherwise be the backslash and
    // could hide a TAB. An empty line gives no fields, while a trailing TAB gives a last empty
    // one: "x", TAB, TAB, "24", TAB makes four fields.
    return wxSplit(line, '\t', '\0');
}

} // namespace

// Takes the codes before the first TAB and after the last and compares all between with the
// captions, which hold a TAB themselves. For "de", "Kommentar", "max. Länge", "en" the TABs stand
// at 2, 12 and 23, so the middle is the 20 characters from position 3. sourceCode is already set
// when the target is refused, so the codes count only on true. With quiet set it refuses without a
// message, as GetFileType needs.
bool ReadTranslatorHeader(wxTextFile& file, wxString& sourceCode, wxString& targetCode, bool quiet)
{
    const wxString line = file.GetFirstLine();
    const int first = line.Find('\t');
    const int last = line.Find('\t', true);
    const wxString mitte = first == wxNOT_FOUND || last <= first
                               ? wxString()
                               : line.Mid(size_t(first) + 1, size_t(last - first - 1));
    if (first == wxNOT_FOUND || mitte != UebersetzerKopfMitte()) {
        if (!quiet)
            UebersetzerImportNichtMoeglich(ZOTr("Dateikopf fehlerhaft oder nicht in der Sprache, in der das "
                                                "Programm derzeit ausgeführt wird."));
        return false;
    }
    sourceCode = line.Left(size_t(first));
    if (!IsSupportedLanguage(sourceCode)) {
        if (!quiet)
            UebersetzerImportNichtMoeglich(
                wxString::Format(ZOTr("Die Ausgangssprachen \"%s\" wird nicht unterstützt."), sourceCode));
        return false;
    }
    targetCode = line.Mid(size_t(last) + 1);
    if (!IsSupportedLanguage(targetCode)) {
        if (!quiet)
            UebersetzerImportNichtMoeglich(
                wxString::Format(ZOTr("Die Zielsprache \"%s\" wird nicht unterstützt."), targetCode));
        return false;
    }
    return true;
}

bool Uebersetzungsspeicher::ExportForTranslator(const wxString& sourceCode, const wxString& targetCode,
                                                bool includeTranslated)
{
    const wxString path = AskCsvPath(ZOTr("Bezeichnungen für Übersetzer speichern unter"));
    if (path.empty())
        return false;
    return ExportForTranslatorFile(path, sourceCode, targetCode, includeTranslated);
}

bool Uebersetzungsspeicher::ExportForTranslatorFile(const wxString& chosenPath, const wxString& sourceCode,
                                                    const wxString& targetCode, bool includeTranslated)
{
    // A file in a source language the reader refuses would come back as
    // nothing but an error: such a program language exports nothing.
    if (!IsSupportedLanguage(sourceCode)) {
        UebersetzerMeldung(
            wxString::Format(ZOTr("Die Ausgangssprachen \"%s\" wird nicht unterstützt."), sourceCode));
        return false;
    }
    wxString path = chosenPath;
    if (!path.EndsWith(".csv"))
        path += ".csv";
    ZOTextFile file(path);
    // The same order that ReadTranslatorHeader takes apart: source code, the two captions, target
    // code.
    file.AddLine(sourceCode + "\t" + UebersetzerKopfMitte() + "\t" + targetCode, wxTextFileType_Dos);
    WriteTranslatorLines(sourceCode, targetCode, includeTranslated, file);
    wxLogNull noLog;
    if (!file.Write(wxTextFileType_Dos, wxFONTENCODING_UTF16LE)) {
        UebersetzerMeldung(ZoSaveFailed(path, file.GetSaveReason()));
        return false;
    }
    return true;
}

// Entries without a source text are skipped, as the import finds entries by that text. Translated
// ones go out only with includeTranslated. ApplyTranslation reads the four fields by position, so
// a change of order here has to be made there too.
void Uebersetzungsspeicher::WriteTranslatorLines(const wxString& sourceCode, const wxString& targetCode,
                                                 bool includeTranslated, wxTextFile& file) const
{
    for (const UebersSpeicherEintrag& entry : m_Entries) {
        const wxString source = entry.GetText(sourceCode);
        const wxString target = entry.GetText(targetCode);
        if (source.empty() || (!target.empty() && !includeTranslated))
            continue;
        file.AddLine(CsvQuote(source) + "\t" + CsvQuote(entry.GetComment()) + "\t" +
                         wxString::Format("%d", UebersetzerLaenge) + "\t" + CsvQuote(target),
                     wxTextFileType_Dos);
    }
}

// Tries the memory header first and the translator header only when that fails, so at most one
// flag ends up true. Both stay false when the file cannot be opened. ReadHeader refills m_Columns
// from the file being examined.
void Uebersetzungsspeicher::GetFileType(const wxString& path, bool& isMemoryFile, bool& isTranslatorFile)
{
    wxLogNull noLog;
    isMemoryFile = isTranslatorFile = false;
    if (m_File.IsOpened())
        m_File.Close();
    if (!UebersetzerOeffne(m_File, path))
        return;
    isMemoryFile = ReadHeader(true);
    m_File.Close();
    if (isMemoryFile)
        return;
    // Opened a second time into a local object, since ReadTranslatorHeader works on the file it is
    // handed and m_File is closed by now.
    wxTextFile file;
    if (!UebersetzerOeffne(file, path))
        return;
    wxString source, target;
    isTranslatorFile = ReadTranslatorHeader(file, source, target, true);
}

bool Uebersetzungsspeicher::ImportTranslation(const wxString& path, bool insertTranslations,
                                              bool insertComments)
{
    wxTextFile file;
    if (!UebersetzerOeffne(file, path))
        return false;
    wxString source, target;
    if (!ReadTranslatorHeader(file, source, target, false))
        return false;
    return ApplyTranslation(source, target, file, insertTranslations, insertComments);
}

bool Uebersetzungsspeicher::ApplyTranslation(const wxString& sourceCode, const wxString& targetCode,
                                             wxTextFile& file, bool insertTranslations, bool insertComments)
{
    // Fields by position: source, comment, length (ignored), translation. A
    // short line leaves what it lacks alone rather than taking the source or
    // the comment for a translation.
    if (insertTranslations)
        for (size_t i = 1; i < file.GetLineCount(); ++i) {
            const wxArrayString felder = UebersetzerFelder(file[i]);
            // Counted in UTF-16 units, as the memory and the controller count.
            if (felder.size() >= 4 && BDBTextLength(CsvUnquote(felder[3])) > UebersetzerLaenge) {
                UebersetzerImportNichtMoeglich(wxString::Format(
                    ZOTr("Eine oder mehrere Bezeichnungen sind länger als die maximal erlaubten %i Zeichen."),
                    UebersetzerLaenge));
                return false;
            }
        }
    for (size_t i = 1; i < file.GetLineCount(); ++i) {
        const wxArrayString felder = UebersetzerFelder(file[i]);
        // GetText returns an empty text for a missing language, so an empty source would match
        // each entry that lacks this language.
        if (felder.empty() || felder[0].empty())
            continue;
        const wxString source = CsvUnquote(felder[0]);
        // No break after a hit: entries sharing the same source text all receive the translation.
        // A line that matches nothing is passed over without a message.
        for (UebersSpeicherEintrag& entry : m_Entries) {
            if (entry.GetText(sourceCode) != source)
                continue;
            // An empty fourth field is still a field, and SetText removes the translation for it.
            // A line with fewer fields leaves the translation as it is.
            if (insertTranslations && felder.size() >= 4) {
                entry.SetText(targetCode, CsvUnquote(felder[3]));
                m_Modified = true;
            }
            // Likewise an empty second field clears the comment.
            if (insertComments && felder.size() >= 2) {
                entry.SetComment(CsvUnquote(felder[1]));
                m_Modified = true;
            }
        }
    }
    return true;
}
