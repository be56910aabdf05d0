// The list of recently used files, newest first, with the document template
// each was opened with. It is shown as numbered entries in one or more menus
// and kept in the application's configuration under the keys "file1",
// "file2" and so on.
#pragma once

#include <derav2a/general/d2aObject.h>

#include <wx/filename.h>

#include <cstdint>
#include <vector>

class d2aDocumentTemplate;
class wxConfigBase;
class wxMenu;

// One entry, fixed once it is made: it has no setters, so a file added again gets a new item.
class d2aFileHistoryItem : public d2aObject
{
public:
    d2aFileHistoryItem(const wxFileName& fileName, d2aDocumentTemplate* documentTemplate,
                       d2aObject* viewTemplate);
    ~d2aFileHistoryItem() override;

    const wxFileName& GetFileName() const { return m_fileName; }
    d2aDocumentTemplate* GetDocumentTemplate() const { return m_documentTemplate; }
    d2aObject* GetViewTemplate() const { return m_viewTemplate; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    wxFileName m_fileName;
    // Both templates are null for entries that come from Load, as the configuration holds only
    // paths.
    d2aSmrtPtr<d2aDocumentTemplate> m_documentTemplate;
    d2aSmrtPtr<d2aObject> m_viewTemplate;
};

class d2aFileHistory : public wxObject
{
public:
    static constexpr int DefaultMaxFiles = 9;
    // The first of a run of menu ids, one for each place: with the defaults 5051 to 5059, which
    // other items of the same menus must not use.
    static constexpr int DefaultIdBase = 5051;

    explicit d2aFileHistory(int maxFiles = DefaultMaxFiles, int idBase = DefaultIdBase);
    ~d2aFileHistory() override;

    virtual void AddFileToHistory(const wxFileName& fileName, d2aDocumentTemplate* documentTemplate = nullptr,
                                  d2aObject* viewTemplate = nullptr);
    virtual void RemoveFileFromHistory(size_t index);
    virtual int GetMaxFiles() const { return m_maxFiles; }
    virtual void UseMenu(wxMenu* menu);
    virtual void RemoveMenu(wxMenu* menu);
    virtual void Load(wxConfigBase& config);
    virtual void Save(wxConfigBase& config);
    // Fills one menu, registered or not, and does not look for entries already in it; a second
    // call adds them again.
    virtual void AddFilesToMenu(wxMenu* menu);
    virtual void AddFilesToMenu();
    virtual wxString GetHistoryFile(size_t index) const;
    virtual size_t GetCount() const { return m_entries.size(); }

    // Null, after a failed check, when index is past the end.
    d2aFileHistoryItem* GetHistoryFileItem(size_t index) const;
    int GetIdBase() const { return m_idBase; }
    const std::vector<wxMenu*>& GetMenus() const { return m_menus; }

private:
    int IdOf(size_t index) const { return m_idBase + static_cast<int>(index); }
    // "&N text" with N counted from 1.
    static wxString Label(size_t index, const wxString& text);
    wxString ShortLabel(size_t index) const;
    wxString FullLabel(size_t index) const;

    std::vector<d2aSmrtPtr<d2aFileHistoryItem>> m_entries;
    // Borrowed, never deleted here. RemoveMenu has to come before a menu is destroyed, since
    // changes of the list go through these pointers.
    std::vector<wxMenu*> m_menus;
    // Zero or less keeps the list empty.
    int m_maxFiles;
    int m_idBase;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(d2aFileHistory);
};
