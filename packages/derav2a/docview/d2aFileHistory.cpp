/*
 * Keeps a list of recent files and the menus that show it in step. Entry i uses the menu id base +
 * i, so an id stands for a place in the list and not for a file: adding or removing one file
 * rewrites the labels of the others. Menus are registered with UseMenu before Load, which fills
 * the registered ones at its end. Adding shortens names against the newest entry's folder, while
 * removing and filling a menu write full paths.
 */
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aFileHistory.h>

#include <wx/config.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(d2aFileHistory, wxObject);

d2aFileHistoryItem::d2aFileHistoryItem(const wxFileName& fileName, d2aDocumentTemplate* documentTemplate,
                                       d2aObject* viewTemplate)
    : m_fileName(fileName), m_documentTemplate(documentTemplate), m_viewTemplate(viewTemplate)
{
}

d2aFileHistoryItem::~d2aFileHistoryItem() = default;

d2aObject* d2aFileHistoryItem::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aFileHistoryItem(m_fileName, m_documentTemplate, m_viewTemplate);
}

d2aFileHistory::d2aFileHistory(int maxFiles, int idBase) : m_maxFiles(maxFiles), m_idBase(idBase) {}

d2aFileHistory::~d2aFileHistory() = default;

wxString d2aFileHistory::Label(size_t index, const wxString& text)
{
    // Index 0 gives "&1 text"; from the tenth entry on the mnemonic is the first digit only, so
    // "&10" answers to 1 as the first entry does.
    return wxString::Format("&%hd %s", static_cast<short>(index + 1), text);
}

wxString d2aFileHistory::ShortLabel(size_t index) const
{
    // With /a/x newest, /a/y at index 1 reads "&2 y" and /b/z at index 2 reads "&3 /b/z". The list
    // must not be empty, as front() is read.
    const wxFileName& name = m_entries[index]->GetFileName();
    const wxString newestPath = m_entries.front()->GetFileName().GetPath(wxPATH_GET_VOLUME);
    wxString text = name.GetPath(wxPATH_GET_VOLUME) == newestPath ? name.GetFullName() : name.GetFullPath();
    // A single "&" would mark the next letter as the mnemonic.
    text.Replace("&", "&&");
    return Label(index, text);
}

wxString d2aFileHistory::FullLabel(size_t index) const
{
    // The full path is shown as it is written, so an "&" in it has to be
    // doubled here too or the menu swallows it.
    wxString text = m_entries[index]->GetFileName().GetFullPath();
    text.Replace("&", "&&");
    return Label(index, text);
}

void d2aFileHistory::AddFileToHistory(const wxFileName& fileName, d2aDocumentTemplate* documentTemplate,
                                      d2aObject* viewTemplate)
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i]->GetFileName().SameAs(fileName)) {
            // A known file moves to the front: its entry is dropped and the call repeated, which
            // ends because each round shortens the list.
            RemoveFileFromHistory(i);
            AddFileToHistory(fileName, documentTemplate, viewTemplate);
            return;
        }
    }
    if (m_maxFiles <= 0)
        return;
    if (m_entries.size() >= static_cast<size_t>(m_maxFiles)) {
        RemoveFileFromHistory(m_entries.size() - 1);
        AddFileToHistory(fileName, documentTemplate, viewTemplate);
        return;
    }

    for (wxMenu* menu : m_menus) {
        if (m_entries.empty() && menu->GetMenuItemCount() > 0)
            menu->AppendSeparator();
        // The new item goes to the end under the next free id, as the entry is not inserted yet:
        // with three entries and base 5051 it gets 5054. Its text is a placeholder that the loop
        // below replaces.
        menu->Append(IdOf(m_entries.size()), _("[EMPTY]"), wxString());
    }
    m_entries.insert(m_entries.begin(), new d2aFileHistoryItem(fileName, documentTemplate, viewTemplate));

    for (size_t i = 0; i < m_entries.size(); ++i) {
        const wxString label = ShortLabel(i);
        for (wxMenu* menu : m_menus)
            if (wxMenuItem* item = menu->FindItem(IdOf(i)))
                item->SetItemLabel(label);
    }
}

void d2aFileHistory::RemoveFileFromHistory(size_t index)
{
    wxCHECK_RET(index < m_entries.size(), "invalid index in d2aFileHistory::RemoveFileFromHistory");
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));

    for (wxMenu* menu : m_menus) {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (wxMenuItem* item = menu->FindItem(IdOf(i)))
                item->SetItemLabel(FullLabel(i));
        // After the erase, size() is the place of the one surplus item: of four entries three are
        // left, so ids base to base + 2 get new labels and base + 3 goes.
        if (menu->FindItem(IdOf(m_entries.size())))
            menu->Delete(IdOf(m_entries.size()));
        if (m_entries.empty() && menu->GetMenuItemCount() > 0) {
            wxMenuItem* last = menu->FindItemByPosition(menu->GetMenuItemCount() - 1);
            if (last->IsSeparator())
                menu->Delete(last);
        }
    }
}

void d2aFileHistory::UseMenu(wxMenu* menu)
{
    if (menu && std::find(m_menus.begin(), m_menus.end(), menu) == m_menus.end())
        m_menus.push_back(menu);
}

void d2aFileHistory::RemoveMenu(wxMenu* menu)
{
    std::erase(m_menus, menu);
}

void d2aFileHistory::Load(wxConfigBase& config)
{
    // Reading stops at the first missing or empty key, so nothing behind a gap is found. A
    // repeated path is passed over without using up a place, and n may then run past m_maxFiles.
    for (int n = 1; m_entries.size() < static_cast<size_t>(std::max(m_maxFiles, 0)); ++n) {
        wxString value;
        if (!config.Read(wxString::Format("file%d", n), &value) || value.empty())
            break;
        const bool listed = std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& entry) {
            return entry->GetFileName().GetFullPath() == value;
        });
        if (!listed)
            m_entries.emplace_back(new d2aFileHistoryItem(wxFileName(value), nullptr, nullptr));
    }
    AddFilesToMenu();
}

void d2aFileHistory::Save(wxConfigBase& config)
{
    // Every slot is written, empty ones too: with two entries and nine places file3 to file9
    // become empty, which clears a longer list saved before and ends the next Load.
    for (int n = 1; n <= m_maxFiles; ++n) {
        const size_t index = static_cast<size_t>(n - 1);
        config.Write(wxString::Format("file%d", n),
                     index < m_entries.size() ? m_entries[index]->GetFileName().GetFullPath() : wxString());
    }
}

void d2aFileHistory::AddFilesToMenu(wxMenu* menu)
{
    if (m_entries.empty() || !menu)
        return;
    if (menu->GetMenuItemCount() > 0)
        menu->AppendSeparator();
    for (size_t i = 0; i < m_entries.size(); ++i)
        menu->Append(IdOf(i), FullLabel(i), wxString());
}

void d2aFileHistory::AddFilesToMenu()
{
    for (wxMenu* menu : m_menus)
        AddFilesToMenu(menu);
}

wxString d2aFileHistory::GetHistoryFile(size_t index) const
{
    wxCHECK_MSG(index < m_entries.size(), wxString(), "bad index in d2aFileHistory::GetHistoryFile");
    return m_entries[index]->GetFileName().GetFullPath();
}

d2aFileHistoryItem* d2aFileHistory::GetHistoryFileItem(size_t index) const
{
    wxCHECK_MSG(index < m_entries.size(), nullptr, "bad index in d2aFileHistory::GetHistoryFileItem");
    return m_entries[index];
}
