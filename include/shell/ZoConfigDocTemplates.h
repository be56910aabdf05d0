// The document command processor's templates as the settings see them: the
// settings keep the folder and extension of the templates preferred by the
// Open dialog and the Import command from one session to the next.
#pragma once

#include "common/ConfigPelko.h"

class d2aDocumentCommandProcessor;
class d2aDocumentTemplate;

class ZoConfigDocTemplates : public ConfigDocTemplates
{
public:
    explicit ZoConfigDocTemplates(d2aDocumentCommandProcessor& processor);

    size_t GetCount() const override;
    wxString GetDocClassName(size_t i) const override;
    wxString GetDefaultExtension(size_t i) const override;
    wxString GetDirectory(size_t i) const override;
    void SetDirectory(size_t i, const wxString& dir) override;
    int GetPreferredOpen() const override;
    void SetPreferredOpen(int i) override;
    int GetPreferredImport() const override;
    void SetPreferredImport(int i) override;

private:
    d2aDocumentTemplate* At(size_t i) const;
    int IndexOf(const d2aDocumentTemplate* docTemplate) const;

    d2aDocumentCommandProcessor& m_processor;
};
