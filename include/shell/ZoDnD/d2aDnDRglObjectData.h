// Copy and paste in the drawing of a controller. Copied controller
// elements travel inside a fresh controller of the source's model, as the
// project XML of that controller with the identity of the controller they
// came from, under the model key as format, with a compatibility record of
// the elements ("Q9Comp") beside them; shapes alone travel as canvas XML
// ("d2aCanvasObject"). A paste accepts what fits the target drawing's model
// and rebuilds a controller holding the pasted objects; the caller merges
// it into the target. A paste of the very bytes this program's last copy
// wrote clones that copy's controller instead of reading the bytes back.
#pragma once

#include "Rgl700/controller/DnDZocoInfo.h"

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/dataobj.h>

#include <memory>
#include <string>
#include <vector>

class Regler;
class d2aDrawing;
class d2aDrawingId;
class d2aDrawingPart;

// The compatibility record as a data object of its own format; its format
// stays invalid until it is named "Q9Comp".
class r700DnDInfoObject : public wxDataObjectSimple
{
public:
    static constexpr const char* FormatName = "Q9Comp";

    r700DnDInfoObject() = default;

    const r700DnDZocoInfo& GetInfo() const { return m_info; }
    void SetInfo(const r700DnDZocoInfo& info) { m_info = info; }

    size_t GetDataSize() const override { return m_info.GetDataSize(); }
    bool GetDataHere(void* buffer) const override { return m_info.GetDataHere(buffer); }
    // Bytes of another program: a length that does not match the count
    // they announce is refused (the record's reader reports it), and the
    // record stays as it was.
    bool SetData(size_t length, const void* buffer) override { return m_info.SetData(length, buffer); }
    // The single-format overloads would be hidden otherwise.
    size_t GetDataSize(const wxDataFormat&) const override { return GetDataSize(); }
    bool GetDataHere(const wxDataFormat&, void* buffer) const override { return GetDataHere(buffer); }
    bool SetData(const wxDataFormat&, size_t length, const void* buffer) override
    {
        return SetData(length, buffer);
    }

private:
    r700DnDZocoInfo m_info;
};

class d2aDnDRglObjectData : public wxDataObject
{
public:
    static constexpr d2aCloneOptions CopyCloneOptions = 199;
    static constexpr const char* FormatCanvasObject = "d2aCanvasObject";

    // Copy side: regler receives the controller elements, a new empty
    // controller of the shown controller's model (CreateNewLike), marked as
    // clipboard copy and without command processor in its drawing.
    d2aDnDRglObjectData(d2aDrawingPart* part, Regler* regler);
    // Paste side: expected is the target controller's model key, or
    // "Q9Comp" when only the compatibility record is wanted.
    d2aDnDRglObjectData(d2aDrawingPart* part, const wxChar* expected);
    ~d2aDnDRglObjectData() override;

    // Clones object into the holder; a controller element's records and
    // designations come along from the controller the part shows.
    void Append(d2aCanvasObject* object);

    // An element, or a wire between element pins.
    static bool IsRglObject(const d2aCanvasObject* object);
    // The model key of the controller drawings of that id ("Rgl500" for
    // the plain programming drawing), or null.
    static const char* ModelKeyOf(const d2aDrawingId& id);
    // Whether format is a registered format of one of the model keys.
    static bool IsModelKeyFormat(const wxDataFormat& format);
    // A new controller of the model that key names, at (0, 0) with its
    // drawing, marked as clipboard copy and without command processor;
    // null for a key of no model.
    static Regler* CreateController(const wxString& key);

    bool HasObjects() const { return m_hasObjects; }
    bool HasReglerObjects() const { return m_hasReglerObjects; }
    const wxDataFormat& GetObjectsFormat() const { return m_formatObjects; }
    wxString GetText() const;
    wxString GetUrl() const;
    // The record when one was copied or pasted, else null.
    const r700DnDZocoInfo* GetDnDInfo() const { return m_hasInfo ? &m_dobjInfo.GetInfo() : nullptr; }
    // After a paste the rebuilt controller; after a copy the one that
    // holds the elements.
    Regler* GetRegler() const { return m_regler.Get(); }
    // Whether the last paste of elements took a clone of the own copy
    // instead of reading the bytes.
    bool PastedOwnCopy() const { return m_pastedOwnCopy; }
    // The drawing that holds copied shapes when no element was copied.
    d2aDrawing* GetDrawing() const { return m_drawing.Get(); }
    double GetMaxRenderSize() const { return m_maxRenderSize; }
    void SetMaxRenderSize(double size) { m_maxRenderSize = size; }

    // ------------------------------------------------------- data object
    wxDataFormat GetPreferredFormat(Direction direction) const override;
    size_t GetFormatCount(Direction direction) const override { return Formats(direction).size(); }
    void GetAllFormats(wxDataFormat* formats, Direction direction) const override;
    size_t GetDataSize(const wxDataFormat& format) const override;
    bool GetDataHere(const wxDataFormat& format, void* buffer) const override;
    bool SetData(const wxDataFormat& format, size_t length, const void* buffer) override;

private:
    // The bytes a copy wrote with the controller they were written from.
    struct OwnCopy;
    static std::weak_ptr<const OwnCopy>& LastOwnCopy();
    // A clone of the last copy's controller when text is what it wrote
    // for that key, else null.
    static d2aSmrtPtr<Regler> CloneOwnCopy(const wxString& key, const std::string& text);

    std::vector<wxDataFormat> Formats(Direction direction) const;
    bool OffersPicture() const;
    // The model-key format of the part's drawing, invalid for a drawing of
    // no controller model.
    wxDataFormat PartModelFormat() const;
    bool IsObjectsFormat(const wxDataFormat& format) const;
    bool ExpectsRecordOnly() const;
    // The drawing whose root holds the copied or pasted objects.
    d2aDrawing* Holder() const;
    void Serialize() const;
    void RenderPicture() const;
    void SetTextAndUrl(const wxString& text);
    // The paste steps: each makes the controller that receives the data.
    bool PasteController(const wxDataFormat& format, const std::string& text);
    bool PasteCanvasObjects(const std::string& text);
    bool PasteText(const wxDataFormat& format, size_t length, const void* buffer);
    // What every successful paste of objects ends with.
    void FinishPaste();

    bool m_hasObjects = false;
    wxDataFormat m_formatObjects;
    wxDataFormat m_formatExpected;
    r700DnDInfoObject m_dobjInfo;
    bool m_hasInfo = false;
    mutable std::string m_stream;
    mutable bool m_serialized = false;
    mutable std::shared_ptr<const OwnCopy> m_ownCopy;
    bool m_pastedOwnCopy = false;
    wxTextDataObject m_dobjText;
    bool m_hasText = false;
    wxURLDataObject m_dobjUrl;
    bool m_hasUrl = false;
    bool m_hasReglerObjects = false;
    // There is no metafile here: the picture is one bitmap.
    mutable wxBitmapDataObject m_dobjPicture;
    mutable bool m_hasPicture = false;
    d2aSmrtPtr<Regler> m_regler;
    // Held: the clipboard may ask for the picture long after the copy.
    d2aSmrtPtr<d2aDrawingPart> m_drawingPart;
    d2aSmrtPtr<d2aDrawing> m_partDrawing;
    d2aSmrtPtr<d2aDrawing> m_drawing;
    d2aRefMap m_refMap;
    double m_maxRenderSize = 0;
};
