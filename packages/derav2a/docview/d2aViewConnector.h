// View connectors decide where the views of new documents go: a template
// that made a document asks its connector for the first view, and a view
// template that made a view hands it to its connector to be shown. When a
// document goes, its views ask their connector whether to close or only to
// detach.
#pragma once

#include <derav2a/docview/d2aDocviewEvents.h>
#include <derav2a/general/d2aObject.h>

#include <wx/gdicmn.h>

#include <cstdint>
#include <vector>

class d2aDocument;
class d2aView;
class d2aViewTemplate;

using d2aViewTemplateList = std::vector<d2aSmrtPtr<d2aViewTemplate>>;

class d2aViewConnector : public d2aObject
{
public:
    d2aViewConnector();
    ~d2aViewConnector() override;

    virtual d2aView* CreateView(d2aDocument* document, const wxString& viewTypeName = wxString(),
                                std::uint32_t viewFlags = 0, std::uint32_t templateMask = 61);

    // Appends the template unless it is listed already.
    void AddViewTemplate(d2aViewTemplate* viewTemplate);
    bool RemoveViewTemplate(d2aViewTemplate* viewTemplate);
    void ClearViewTemplates();
    const d2aViewTemplateList& GetViewTemplates() const { return m_viewTemplates; }

    const wxPoint& GetInitialPosition() const { return m_initialPos; }
    void SetInitialPosition(const wxPoint& position) { m_initialPos = position; }
    const wxSize& GetInitialSize() const { return m_initialSize; }
    void SetInitialSize(const wxSize& size) { m_initialSize = size; }
    long GetInitialStyle() const { return m_initialStyle; }
    void SetInitialStyle(long style) { m_initialStyle = style; }
    bool GetOnlyDisconnect() const { return m_onlyDisconnect; }
    void SetOnlyDisconnect(bool onlyDisconnect) { m_onlyDisconnect = onlyDisconnect; }

protected:
    // Connectors are not cloned.
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    void OnPostCreateDocument(d2aTemplateEvent& event);
    void OnDisConnectView(d2aTemplateEvent& event);
    void OnCloseView(d2aCloseViewEvent& event);

    // The connector's own view templates, else the document command
    // processor's.
    const d2aViewTemplateList& ViewTemplatesInUse() const;
    // Gives a template that leaves the list its counted pointer back.
    void Release(d2aViewTemplate* viewTemplate);

private:
    wxPoint m_initialPos{0, 0};
    wxSize m_initialSize{300, 400};
    long m_initialStyle = 0x20401E40;
    d2aViewTemplateList m_viewTemplates;
    bool m_onlyDisconnect = false;

    wxDECLARE_ABSTRACT_CLASS(d2aViewConnector);
    wxDECLARE_EVENT_TABLE();
};
