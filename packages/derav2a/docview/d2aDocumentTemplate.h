// Document templates describe one kind of document file: its filter,
// extension, reader and writer, the class of its documents and the view
// connector that places their views. View templates describe one kind of
// view of a document type. Both are kept by the document command processor,
// which asks them to create documents and views.
#pragma once

#include <derav2a/general/d2aObject.h>

#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstdint>
#include <istream>
#include <memory>

class d2aDocument;
class d2aIOHandlerStrIn;
class d2aIOHandlerStrOut;
class d2aView;
class d2aViewConnector;
class wxPageSetupDialogData;

// Six flag bits saying what a template may be offered for. They live in the
// low six bits of one byte; the two high bits are kept as they are.
class d2aTemplateFlag
{
public:
    enum : std::uint8_t {
        visible = 1,
        mark = 2,
        load = 4,
        save = 8,
        import = 16,
        exportFlag = 32,
        // Setting it sets all six bits; as a mask it passes every template.
        all = 64,
    };
    static constexpr std::uint32_t defaultMask = 61;

    explicit d2aTemplateFlag(std::uint32_t flags = 0) { SetFlags(flags); }

    void SetFlags(std::uint32_t value);
    std::uint8_t GetFlags() const { return m_bits & 0x3F; }
    std::uint8_t GetRawByte() const { return m_bits; }
    void SetRawByte(std::uint8_t bits) { m_bits = bits; }
    bool GetFlag(std::uint32_t bit) const;
    // True for a mask of 0 or all; else when every flag bit of the mask is set.
    bool CheckMask(std::uint32_t mask) const;

private:
    std::uint8_t m_bits = 0;
};

class d2aDocumentTemplate : public d2aObject
{
public:
    d2aDocumentTemplate(const wxString& description, const wxString& filter, const wxString& directory,
                        const wxString& extension, const wxString& documentTypeName,
                        const wxClassInfo* documentClass, d2aViewConnector* connector,
                        std::uint32_t flags = d2aTemplateFlag::defaultMask,
                        d2aIOHandlerStrIn* reader = nullptr, d2aIOHandlerStrOut* writer = nullptr);
    ~d2aDocumentTemplate() override;

    bool SmrtPtrRelease() override;

    virtual d2aDocument* CreateDocument(const wxFileName& file, std::uint32_t documentFlags = 0);
    virtual bool FileMatchesTemplate(const wxString& path);
    virtual d2aIOHandlerStrIn* GetDocumentIOHandlerIn() const { return m_reader; }
    virtual d2aIOHandlerStrOut* GetDocumentIOHandlerOut() const { return m_writer; }
    // The reader when it accepts the stream for the document, else null.
    virtual d2aIOHandlerStrIn* GetDocumentIOHandlerForLoad(std::istream& stream, d2aDocument* document);
    // The writer when it accepts the document, else null.
    virtual d2aIOHandlerStrOut* GetDocumentIOHandlerForSave(const wxString& path, d2aDocument* document);
    virtual void SetDocumentIOHandlerIn(d2aIOHandlerStrIn* reader);
    virtual void SetDocumentIOHandlerOut(d2aIOHandlerStrOut* writer);

    // Lets the connector (or the template itself) create the first view.
    bool SendPostCreateDocumentEvent(d2aDocument* document, std::uint32_t documentFlags);
    // A handler may put another document in place of the given one.
    d2aDocument* SendPreAddCreatedDocumentEvent(d2aDocument* document, std::uint32_t documentFlags);

    d2aTemplateFlag& GetFlags() { return m_flags; }
    const d2aTemplateFlag& GetFlags() const { return m_flags; }
    void SetFlags(std::uint32_t flags) { m_flags.SetFlags(flags); }
    bool IsVisible() const { return m_flags.GetFlag(d2aTemplateFlag::visible); }
    const wxString& GetFileFilter() const { return m_fileFilter; }
    void SetFileFilter(const wxString& filter) { m_fileFilter = filter; }
    const wxString& GetDirectory() const { return m_directory; }
    void SetDirectory(const wxString& directory) { m_directory = directory; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }
    const wxString& GetDefaultExtension() const { return m_defaultExt; }
    void SetDefaultExtension(const wxString& extension) { m_defaultExt = extension; }
    const wxString& GetDocumentTypeName() const { return m_docTypeName; }
    void SetDocumentTypeName(const wxString& name) { m_docTypeName = name; }
    const wxClassInfo* GetDocumentClassInfo() const { return m_docClassInfo; }
    void SetDocumentClassInfo(const wxClassInfo* info) { m_docClassInfo = info; }
    d2aObject* GetDocumentPrototype() const { return m_prototype; }
    void SetDocumentPrototype(d2aObject* prototype) { m_prototype = prototype; }
    d2aViewConnector* GetViewConnector() const;
    void SetViewConnector(d2aViewConnector* connector);
    wxPageSetupDialogData* GetPageSetupData() const { return m_pageSetupData.get(); }
    // Takes ownership of data.
    void SetPageSetupData(wxPageSetupDialogData* data);

protected:
    // A clone of the prototype, else an object of the document class; null
    // when neither gives a document.
    d2aDocument* MakeDocument() const;
    // Names the made document after the file, ties it to this template,
    // gives it a command processor and the type name, and announces it;
    // null for null.
    d2aDocument* SetUpDocument(d2aDocument* document, const wxFileName& file, std::uint32_t documentFlags);

    // Templates are never cloned, written or read; each attempt is logged.
    D2A_DECLARE_COPY_AND_XML()

private:
    d2aTemplateFlag m_flags;
    wxString m_fileFilter;
    wxString m_directory;
    wxString m_description;
    wxString m_defaultExt;
    wxString m_docTypeName;
    const wxClassInfo* m_docClassInfo;
    d2aSmrtPtr<d2aObject> m_prototype;
    d2aSmrtPtr<d2aIOHandlerStrIn> m_reader;
    d2aSmrtPtr<d2aIOHandlerStrOut> m_writer;
    d2aSmrtPtr<d2aObject> m_connector;
    std::unique_ptr<wxPageSetupDialogData> m_pageSetupData;

    wxDECLARE_ABSTRACT_CLASS(d2aDocumentTemplate);
};

// A template kind registered by name for files and settings that name it.
class d2aDocumentTemplateAuto : public d2aDocumentTemplate
{
public:
    using d2aDocumentTemplate::d2aDocumentTemplate;

    wxDECLARE_ABSTRACT_CLASS(d2aDocumentTemplateAuto);
};

class d2aViewTemplate : public d2aObject
{
public:
    d2aViewTemplate(const wxString& description, const wxString& documentTypeName,
                    const wxString& viewTypeName, const wxClassInfo* viewClass, d2aViewConnector* connector,
                    std::uint32_t flags = d2aTemplateFlag::defaultMask,
                    const wxSize& initialSize = wxSize(0, 0));
    ~d2aViewTemplate() override;

    bool SmrtPtrRelease() override;

    virtual d2aView* CreateView(d2aDocument* document, std::uint32_t viewFlags = 0);

    d2aTemplateFlag& GetFlags() { return m_flags; }
    const d2aTemplateFlag& GetFlags() const { return m_flags; }
    void SetFlags(std::uint32_t flags) { m_flags.SetFlags(flags); }
    const wxSize& GetInitialSize() const { return m_initialSize; }
    void SetInitialSize(const wxSize& size) { m_initialSize = size; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }
    const wxString& GetDocumentTypeName() const { return m_docTypeName; }
    void SetDocumentTypeName(const wxString& name) { m_docTypeName = name; }
    const wxString& GetViewTypeName() const { return m_viewTypeName; }
    void SetViewTypeName(const wxString& name) { m_viewTypeName = name; }
    const wxClassInfo* GetViewClassInfo() const { return m_viewClassInfo; }
    void SetViewClassInfo(const wxClassInfo* info) { m_viewClassInfo = info; }
    d2aViewConnector* GetViewConnector() const;
    void SetViewConnector(d2aViewConnector* connector);
    // Called by a connector that lists this template (owns, true) or drops
    // it again (false): while the connector owns the template, the template
    // only points back at it, so that neither keeps the other alive.
    void SetOwnedByConnector(bool owned);
    wxPageSetupDialogData* GetPageSetupData() const { return m_pageSetupData.get(); }
    void SetPageSetupData(wxPageSetupDialogData* data);

protected:
    // Templates are never cloned, written or read; each attempt is logged.
    D2A_DECLARE_COPY_AND_XML()

private:
    wxSize m_initialSize;
    d2aTemplateFlag m_flags;
    wxString m_description;
    wxString m_docTypeName;
    wxString m_viewTypeName;
    const wxClassInfo* m_viewClassInfo;
    d2aSmrtPtr<d2aObject> m_connector;
    // The connector while it owns this template.
    d2aAutoZeroPtr<d2aObject> m_owningConnector;
    std::unique_ptr<wxPageSetupDialogData> m_pageSetupData;

    wxDECLARE_ABSTRACT_CLASS(d2aViewTemplate);
};
