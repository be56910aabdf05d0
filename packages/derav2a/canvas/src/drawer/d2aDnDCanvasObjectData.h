// Canvas objects on the clipboard and in drag and drop: the objects travel
// as the canvas XML of a drawing whose root holds them, in one custom
// format ("d2aCanvasObject"), written by Out and read by In, beside the
// text of a selected text object (as text and URL) and a picture of them.
// Copying takes the selected, visible objects a drawing part shows;
// pasting or dropping reads them into a fresh drawing with fresh ids, from
// whose root the receiver takes them. A pasted bitmap becomes an image
// object, a pasted text or URL a text object.
#pragma once

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/src/drawer/d2aDnDPicture.h>
#include <derav2a/canvas/src/drawer/d2aDnDSupport.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <wx/dataobj.h>

#include <sstream>
#include <string>
#include <vector>

template <class In, class Out> class d2aDnDCanvasObjectData : public wxDataObject
{
public:
    // Clone options of copied objects.
    static constexpr d2aCloneOptions CopyCloneOptions = 199;

    // With a part and a direction other than Set, the part's selection and
    // its selected text are copied.
    explicit d2aDnDCanvasObjectData(d2aDrawingPart* part = nullptr, Direction direction = Get)
        : m_formatObjects("d2aCanvasObject"), m_drawingPart(part)
    {
        if (part)
            m_partDrawing = part->GetDrawing();
        m_drawing = NewHolder();
        if (direction == Set)
            return;
        if (part)
            CollectSelection(part);
        SetTextAndUrl(d2aDnDCopiedText(part));
    }

    // A clone of the object goes with the data.
    void Append(d2aObject* object)
    {
        if (!m_drawing)
            m_drawing = NewHolder();
        if (auto* clone =
                dynamic_cast<d2aCanvasObject*>(object ? object->Clone(CopyCloneOptions) : nullptr)) {
            m_drawing->Append(clone);
            m_hasObjects = true;
            m_serialized = false;
        }
    }

    bool HasObjects() const { return m_hasObjects; }
    d2aDrawing* GetDrawing() const { return m_drawing.Get(); }
    d2aDrawingPart* GetDrawingPart() const { return m_drawingPart.Get(); }
    // The receiver has taken the objects: the next data comes into a fresh
    // drawing.
    void ForgetObjects()
    {
        m_drawing = nullptr;
        m_hasObjects = false;
        m_serialized = false;
    }
    const wxDataFormat& GetObjectsFormat() const { return m_formatObjects; }
    wxString GetText() const { return m_hasText ? m_dobjText.GetText() : wxString(); }
    wxString GetUrl() const { return m_hasUrl ? m_dobjUrl.GetURL() : wxString(); }
    bool HasText() const { return m_hasText; }
    bool HasUrl() const { return m_hasUrl; }
    bool HasPicture() const { return m_hasBitmap; }

    // Longest side of the image object a pasted bitmap becomes, in drawing
    // units; 0 keeps the bitmap's pixel size.
    double GetMaxImageSize() const { return m_maxImageSize; }
    void SetMaxImageSize(double size) { m_maxImageSize = size; }
    // Longest side of the picture in pixels; 0 takes the part's drawer.
    double GetMaxRenderSize() const { return m_maxRenderSize; }
    void SetMaxRenderSize(double size) { m_maxRenderSize = size; }

    // ------------------------------------------------------- data object
    wxDataFormat GetPreferredFormat(Direction) const override { return m_formatObjects; }
    size_t GetFormatCount(Direction direction) const override { return Formats(direction).size(); }
    void GetAllFormats(wxDataFormat* formats, Direction direction) const override
    {
        const std::vector<wxDataFormat> list = Formats(direction);
        for (std::size_t i = 0; i < list.size(); ++i)
            formats[i] = list[i];
    }

    // The objects' text length plus 10. The copy is a private clone that
    // nothing changes, so it is written once however often the clipboard
    // asks.
    size_t GetDataSize(const wxDataFormat& format) const override
    {
        if (format == m_formatObjects) {
            if (!m_hasObjects || !m_drawing)
                return 0;
            Serialize();
            return m_stream.size() + d2aDnDTextSlack;
        }
        if (IsPictureFormat(format)) {
            RenderPicture();
            return m_dobjBitmap.GetDataSize(format);
        }
        if (TextOffer().Gives(format))
            return TextOffer().SizeOf(format);
        wxFAIL_MSG("unexpected format");
        return 0;
    }
    // Writes what GetDataSize announced, never more.
    bool GetDataHere(const wxDataFormat& format, void* buffer) const override
    {
        if (!buffer)
            return false;
        if (format == m_formatObjects) {
            if (!m_hasObjects || !m_drawing)
                return false;
            Serialize();
            return d2aDnDWriteText(m_stream, buffer);
        }
        if (IsPictureFormat(format)) {
            RenderPicture();
            return m_dobjBitmap.GetDataHere(format, buffer);
        }
        if (TextOffer().Gives(format))
            return TextOffer().Write(format, buffer);
        wxFAIL_MSG("unexpected format");
        return false;
    }
    // Clipboard bytes come from another program: what does not parse
    // pastes nothing (the reader reports it) and the answer is false.
    bool SetData(const wxDataFormat& format, size_t length, const void* buffer) override
    {
        if (!buffer)
            return false;
        if (IsObjectsFormat(format))
            return ReadObjects(length, buffer);
        if (m_dobjText.IsSupported(format, Set) || m_dobjUrl.IsSupported(format, Set))
            return PasteText(format, length, buffer);
        if (AcceptsBitmap() && m_dobjBitmap.IsSupported(format, Set))
            return PasteBitmap(length, buffer);
        return false;
    }

protected:
    // The formats in the order the platform is offered them.
    virtual std::vector<wxDataFormat> Formats(Direction direction) const
    {
        std::vector<wxDataFormat> list;
        if (direction == Set) {
            list.push_back(m_formatObjects);
            AddTextFormats(list, Set);
            d2aDnDAddFormats(list, m_dobjBitmap, Set);
            return list;
        }
        if (m_hasObjects)
            list.push_back(m_formatObjects);
        AddTextFormats(list, Get);
        // There is no metafile here: the picture is one bitmap format.
        if (OffersPicture())
            d2aDnDAddFormats(list, m_dobjBitmap, Get);
        return list;
    }
    // Whether the format carries the objects as XML.
    virtual bool IsObjectsFormat(const wxDataFormat& format) const { return format == m_formatObjects; }
    // Only the generic object turns a pasted bitmap into an image.
    virtual bool AcceptsBitmap() const { return true; }
    bool IsPictureFormat(const wxDataFormat& format) const
    {
        return OffersPicture() && m_dobjBitmap.IsSupported(format, Get);
    }
    // The characters of a text being typed go without a picture: an empty
    // one is no picture of them.
    bool OffersPicture() const { return m_hasObjects || !(m_hasText || m_hasUrl); }

    // The URL formats when wanted, then the text formats, each once.
    void AddTextFormats(std::vector<wxDataFormat>& list, Direction direction) const
    {
        if (direction == Set)
            d2aDnDAddFormats(list, m_dobjUrl, Set);
        else if (m_hasUrl)
            d2aDnDAddUrlFormats(list, m_dobjUrl, m_dobjText);
        if (direction == Set)
            d2aDnDAddFormats(list, m_dobjText, Set);
        else if (m_hasText)
            d2aDnDAddTextFormats(list, m_dobjText);
    }
    void SetObjectsFormat(const wxDataFormat& format) { m_formatObjects = format; }

private:
    static d2aDrawing* NewHolder()
    {
        auto* drawing = new d2aDrawing();
        drawing->RemoveCommandProcessor();
        return drawing;
    }

    void CollectSelection(d2aDrawingPart* part)
    {
        // Cloning many objects must not raise a notification for each.
        const bool suppressed = d2aCanvasObject::PendingSuppressed;
        d2aCanvasObject::PendingSuppressed = true;
        for (d2aCanvasObject* child : d2aDnDCopiedObjects(part)) {
            if (auto* clone = dynamic_cast<d2aCanvasObject*>(child->Clone(CopyCloneOptions, &m_refMap))) {
                m_drawing->Append(clone);
                m_hasObjects = true;
            }
        }
        m_refMap.LinkReferences(true);
        m_drawing->GetRootObject()->Update(d2aCanvasObject::UpdateAll);
        d2aCanvasObject::PendingSuppressed = suppressed;
    }

    d2aDnDTextOffer TextOffer() const { return {m_dobjText, m_hasText, m_dobjUrl, m_hasUrl}; }
    void SetTextAndUrl(const wxString& text)
    {
        d2aDnDTextParts{m_dobjText, m_hasText, m_dobjUrl, m_hasUrl}.Offer(text);
    }

    void Serialize() const
    {
        if (m_serialized)
            return;
        std::ostringstream stream;
        if (m_drawing->GetRootObject()->HasChildren()) {
            Out out;
            out.SaveDrawing(stream, m_drawing.Get());
        }
        m_stream = stream.str();
        m_serialized = true;
    }

    void RenderPicture() const
    {
        if (m_hasBitmap)
            return;
        d2aCanvasObject* root = m_drawing ? m_drawing->GetRootObject() : nullptr;
        if (root)
            root->Update(d2aCanvasObject::UpdateAll);
        d2aImageFiles::RegisterHandlers();
        m_dobjBitmap.SetBitmap(d2aDnDRenderPicture(root, m_drawingPart.Get(), m_maxRenderSize));
        m_hasBitmap = true;
    }

    // Starts a paste: a fresh holder, nothing of an earlier paste kept.
    void StartPaste()
    {
        m_drawing = NewHolder();
        m_hasObjects = m_hasText = m_hasUrl = m_hasBitmap = false;
        m_serialized = false;
    }

    bool ReadObjects(size_t length, const void* buffer)
    {
        StartPaste();
        std::istringstream stream(d2aDnDReadText(length, buffer));
        In in;
        if (!in.LoadDrawing(stream, m_drawing.Get(), m_drawing->GetRootObject())) {
            // Half a drawing is no paste.
            m_drawing = NewHolder();
            return false;
        }
        // Pasted twice, the objects must not share ids with each other or
        // with their sources.
        d2aWalker_Renumber renumber;
        renumber.Start(m_drawing->GetRootObject());
        m_hasObjects = true;
        SetTextAndUrl(d2aDnDFirstText(m_drawing->GetRootObject()));
        return true;
    }

    bool PasteText(const wxDataFormat& format, size_t length, const void* buffer)
    {
        StartPaste();
        wxString text;
        if (!d2aDnDTextParts{m_dobjText, m_hasText, m_dobjUrl, m_hasUrl}.Take(format, length, buffer, text))
            return false;
        m_drawing->Append(d2aDnDNewText(text));
        m_hasObjects = true;
        return true;
    }

    bool PasteBitmap(size_t length, const void* buffer)
    {
        StartPaste();
        // Bytes of another program: decoded with the size bound of every
        // image read, so that a huge declared size allocates nothing.
        const wxImage pixels = d2aImageFiles::Decode(buffer, length, wxBITMAP_TYPE_PNG);
        if (!pixels.IsOk())
            return false;
        double w = pixels.GetWidth(), h = pixels.GetHeight();
        if (m_maxImageSize != 0 && w > 0 && h > 0) {
            if (w > h) {
                h = h * m_maxImageSize / w;
                w = m_maxImageSize;
            } else {
                w = w * m_maxImageSize / h;
                h = m_maxImageSize;
            }
        }
        auto* image = new d2aImage(pixels, 0, 0, w, h);
        image->SetFilename(image->GetName() + ".jpg", wxBITMAP_TYPE_JPEG, false);
        image->SetFill(*d2aStockFillTransparent);
        m_drawing->Append(image);
        m_hasBitmap = m_hasObjects = true;
        return true;
    }

    bool m_hasObjects = false;
    wxDataFormat m_formatObjects;
    mutable std::string m_stream;
    mutable bool m_serialized = false;
    wxTextDataObject m_dobjText;
    bool m_hasText = false;
    mutable wxBitmapDataObject m_dobjBitmap;
    mutable bool m_hasBitmap = false;
    wxURLDataObject m_dobjUrl;
    bool m_hasUrl = false;
    d2aSmrtPtr<d2aDrawing> m_drawing;
    d2aRefMap m_refMap;
    d2aSmrtPtr<d2aDrawingPart> m_drawingPart;
    d2aSmrtPtr<d2aDrawing> m_partDrawing;
    double m_maxImageSize = 0;
    double m_maxRenderSize = 0;
};
