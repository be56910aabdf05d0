/*
 * Presents a command processor's document templates by index, so a caller can read and change them
 * as numbered rows. Nothing is cached: the list is fetched from the processor on every lookup, so
 * an index holds only while that list keeps its order. At and IndexOf translate between index and
 * template, and the directory, class name and preferred open and import methods build on them.
 */
#include "shell/ZoConfigDocTemplates.h"

#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>

ZoConfigDocTemplates::ZoConfigDocTemplates(d2aDocumentCommandProcessor& processor) : m_processor(processor) {}

d2aDocumentTemplate* ZoConfigDocTemplates::At(size_t i) const
{
    const d2aDocumentTemplateList& templates = m_processor.GetDocumentTemplates();
    return i < templates.size() ? templates[i].Get() : nullptr;
}

int ZoConfigDocTemplates::IndexOf(const d2aDocumentTemplate* docTemplate) const
{
    const d2aDocumentTemplateList& templates = m_processor.GetDocumentTemplates();
    // A null template skips the loop and gives -1, so an unset preference can't match a null entry
    // in the list.
    for (size_t i = 0; docTemplate && i < templates.size(); ++i)
        if (templates[i].Get() == docTemplate)
            return int(i);
    return -1;
}

size_t ZoConfigDocTemplates::GetCount() const
{
    return m_processor.GetDocumentTemplates().size();
}

wxString ZoConfigDocTemplates::GetDocClassName(size_t i) const
{
    const d2aDocumentTemplate* docTemplate = At(i);
    const wxClassInfo* info = docTemplate ? docTemplate->GetDocumentClassInfo() : nullptr;
    return info ? wxString(info->GetClassName()) : wxString();
}

wxString ZoConfigDocTemplates::GetDefaultExtension(size_t i) const
{
    const d2aDocumentTemplate* docTemplate = At(i);
    return docTemplate ? docTemplate->GetDefaultExtension() : wxString();
}

wxString ZoConfigDocTemplates::GetDirectory(size_t i) const
{
    const d2aDocumentTemplate* docTemplate = At(i);
    return docTemplate ? docTemplate->GetDirectory() : wxString();
}

void ZoConfigDocTemplates::SetDirectory(size_t i, const wxString& dir)
{
    if (d2aDocumentTemplate* docTemplate = At(i))
        docTemplate->SetDirectory(dir);
}

int ZoConfigDocTemplates::GetPreferredOpen() const
{
    return IndexOf(m_processor.GetPreferredOpenTemplate());
}

void ZoConfigDocTemplates::SetPreferredOpen(int i)
{
    // An index past the end acts like a negative one: with 3 templates, both -1 and 3 pass nullptr
    // to the processor.
    m_processor.SetPreferredOpenTemplate(i < 0 ? nullptr : At(size_t(i)));
}

int ZoConfigDocTemplates::GetPreferredImport() const
{
    return IndexOf(m_processor.GetPreferredImportTemplate());
}

void ZoConfigDocTemplates::SetPreferredImport(int i)
{
    m_processor.SetPreferredImportTemplate(i < 0 ? nullptr : At(size_t(i)));
}
