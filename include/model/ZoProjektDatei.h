// What a project reader or writer knows of the file beyond its XML: the
// format version the file states and whether the document is an element
// library. Element readers compare the version to convert older data, and
// buses leave their settings out of a library. A reader or writer that
// carries no such knowledge (a clipboard record, a test) counts as a
// current-version project that is not a library.
#pragma once

#include <derav2a/general/d2aValueUtils.h>

class d2aIOHandler;

class ZoProjektDatei
{
public:
    // The version this program writes into its project files.
    static d2aVersion AktuelleVersion() { return d2aVersion(1, 0, 20); }

    virtual ~ZoProjektDatei() = default;

    const d2aVersion& GetDateiVersion() const { return m_DateiVersion; }
    void SetDateiVersion(const d2aVersion& version) { m_DateiVersion = version; }
    bool IsBibliothek() const { return m_Bibliothek; }
    void SetBibliothek(bool bibliothek) { m_Bibliothek = bibliothek; }

    // The file knowledge of a reader or writer, when it carries any.
    static const ZoProjektDatei* Von(const d2aIOHandler& handler);
    // The format version of the file being read or written.
    static d2aVersion GetDateiVersion(const d2aIOHandler& handler);
    static bool IsBibliothek(const d2aIOHandler& handler);

private:
    d2aVersion m_DateiVersion = AktuelleVersion();
    bool m_Bibliothek = false;
};
