#include "shell/ZoDnD/d2aDnDRglObjectData.h"

#include "Brix4/BRIX4.h"
#include "DorV7/DorV7.h"
#include "Hvb30/HVB30.h"
#include "Kori70/KORI70.h"
#include "Moza5/MOZA5.h"
#include "Moza6/MOZA6.h"
#include "Rgl300/RGL300.h"
#include "Rgl500/RGL500.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "common/ZOTranslation.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawing.h"
#include "model/ZoDrawingIds.h"
#include "model/ZocoEinAus.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawer/d2aDnDPicture.h>
#include <derav2a/canvas/src/drawer/d2aDnDSupport.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <sstream>

namespace
{

// One controller model: the format named after its key, the drawings it
// owns and the controller a paste of that key builds.
struct RglModelRow {
    const char* key;
    const d2aDrawingId& (*drawingId)();
    Regler* (*create)();
};

// In the order every search goes; rows 2 to 13 are the current generation.
const RglModelRow RglModelRows[] = {
    {"Rgl500", d2aDrawingId_Rgl500,
     [] { return static_cast<Regler*>(new RGL500(0, 0, PTR_("RGL500"), true)); }},
    {"Rgl700", d2aDrawingId_Rgl700, [] { return static_cast<Regler*>(new RGL700(0, 0, "RGL700", true)); }},
    {"Hvb30", d2aDrawingId_Hvb30,
     [] { return static_cast<Regler*>(new HVB30(0, 0, PTR_("HVB30"), true, HVB30::Hvb30)); }},
    {"Hvb30MBus", d2aDrawingId_Hvb30MBus,
     [] { return static_cast<Regler*>(new HVB30(0, 0, PTR_("HVB30"), true, HVB30::Hvb30MBus)); }},
    {"Kori70", d2aDrawingId_Kori70,
     [] { return static_cast<Regler*>(new KORI70(0, 0, PTR_("KORI70"), true)); }},
    {"Moza5", d2aDrawingId_Moza5, [] { return static_cast<Regler*>(new MOZA5(0, 0, PTR_("MOZA5"), true)); }},
    {"Brix4", d2aDrawingId_Brix4,
     [] { return static_cast<Regler*>(new BRIX4(0, 0, PTR_("BRIX4"), true, BRIX4::Brix4)); }},
    {"Brix4Modb", d2aDrawingId_Brix4Modb,
     [] { return static_cast<Regler*>(new BRIX4(0, 0, PTR_("BRIX4"), true, BRIX4::Brix4Modb)); }},
    {"Brix4Knx", d2aDrawingId_Brix4Knx,
     [] { return static_cast<Regler*>(new BRIX4(0, 0, PTR_("BRIX4"), true, BRIX4::Brix4Knx)); }},
    {"Rgl300", d2aDrawingId_Rgl300,
     [] { return static_cast<Regler*>(new RGL300(0, 0, PTR_("RGL300"), true, r300ModelDaten::Rgl300)); }},
    {"Rgl300Modb", d2aDrawingId_Rgl300Modb,
     [] { return static_cast<Regler*>(new RGL300(0, 0, PTR_("RGL300"), true, r300ModelDaten::Rgl300Modb)); }},
    {"Moza6", d2aDrawingId_Moza6, [] { return static_cast<Regler*>(new MOZA6(0, 0, "MOZA6", true)); }},
    {"DorV7", d2aDrawingId_DorV7, [] { return static_cast<Regler*>(new DorV7(0, 0, "DORV7", true)); }},
};

const RglModelRow* RglRowOfKey(const wxString& key)
{
    for (const RglModelRow& row : RglModelRows)
        if (key == row.key)
            return &row;
    return nullptr;
}

const RglModelRow* RglRowOfFormat(const wxDataFormat& format)
{
    for (const RglModelRow& row : RglModelRows)
        if (d2aDnDIsFormatNamed(format, row.key))
            return &row;
    return nullptr;
}

// The plain programming drawing is an RGL500's.
const RglModelRow* RglRowOfDrawing(const d2aDrawing* drawing)
{
    if (!drawing)
        return nullptr;
    const d2aDrawingId& id = drawing->GetDrawingId();
    for (const RglModelRow& row : RglModelRows)
        if (id == row.drawingId())
            return &row;
    return id == d2aDrawingId_programming() ? &RglModelRows[0] : nullptr;
}

// Restores the pending switch on every path out of a copy.
class RglPendingSuppression
{
public:
    RglPendingSuppression() : m_old(d2aCanvasObject::PendingSuppressed)
    {
        d2aCanvasObject::PendingSuppressed = true;
    }
    ~RglPendingSuppression() { d2aCanvasObject::PendingSuppressed = m_old; }
    RglPendingSuppression(const RglPendingSuppression&) = delete;
    RglPendingSuppression& operator=(const RglPendingSuppression&) = delete;

private:
    bool m_old;
};

} // namespace

// ------------------------------------------------------------ the models

const char* d2aDnDRglObjectData::ModelKeyOf(const d2aDrawingId& id)
{
    for (const RglModelRow& row : RglModelRows)
        if (id == row.drawingId())
            return row.key;
    return id == d2aDrawingId_programming() ? RglModelRows[0].key : nullptr;
}

bool d2aDnDRglObjectData::IsModelKeyFormat(const wxDataFormat& format)
{
    return RglRowOfFormat(format) != nullptr;
}

Regler* d2aDnDRglObjectData::CreateController(const wxString& key)
{
    const RglModelRow* row = RglRowOfKey(key);
    if (!row)
        return nullptr;
    Regler* regler = row->create();
    regler->SetTransfer(true);
    if (d2aDrawing* drawing = regler->GetDrawing())
        drawing->RemoveCommandProcessor();
    return regler;
}

bool d2aDnDRglObjectData::IsRglObject(const d2aCanvasObject* object)
{
    if (wxDynamicCast(object, Zoco))
        return true;
    auto* wire = wxDynamicCast(object, d2aWirePolylineL);
    return wire && ZoWirePin && wire->GetWireBeginPinClass() == ZoWirePin;
}

// ------------------------------------------------------------------ copy

d2aDnDRglObjectData::d2aDnDRglObjectData(d2aDrawingPart* part, Regler* regler)
    : m_regler(regler), m_drawingPart(part)
{
    if (part)
        m_partDrawing = part->GetDrawing();
    const std::vector<d2aCanvasObject*> objects = d2aDnDCopiedObjects(part);
    {
        RglPendingSuppression suppression;
        m_hasObjects = !objects.empty();
        for (d2aCanvasObject* object : objects)
            m_hasReglerObjects = m_hasReglerObjects || IsRglObject(object);
        if (!m_hasReglerObjects) {
            m_formatObjects = wxDataFormat(FormatCanvasObject);
            m_drawing = new d2aDrawing();
            m_drawing->RemoveCommandProcessor();
        }
        for (d2aCanvasObject* object : objects)
            Append(object);
        m_refMap.LinkReferences(true);
        if (d2aDrawing* holder = Holder())
            holder->GetRootObject()->Update(d2aCanvasObject::UpdateAll);
        if (m_hasReglerObjects) {
            // Elements without a controller to hold them cannot be copied.
            if (!m_regler) {
                m_hasObjects = m_hasReglerObjects = false;
                return;
            }
            m_formatObjects = wxDataFormat(m_regler->GetModelKey());
            if (auto* q9 = dynamic_cast<ReglerQ9*>(m_regler.Get())) {
                const r700DnDZocoInfo info = q9->GetDnDCompatibilityInfo();
                if (info.GetArt() == r700DnDZocoInfo::ArtUnbekannt) {
                    // Content no record can describe goes only as a picture.
                    m_hasObjects = m_hasReglerObjects = false;
                    return;
                }
                m_dobjInfo.SetInfo(info);
                m_dobjInfo.SetFormat(wxDataFormat(r700DnDInfoObject::FormatName));
                m_hasInfo = true;
            }
        }
    }
    SetTextAndUrl(d2aDnDCopiedText(part));
}

void d2aDnDRglObjectData::Append(d2aCanvasObject* object)
{
    if (!object)
        return;
    if (!m_hasReglerObjects) {
        if (!m_drawing) {
            m_drawing = new d2aDrawing();
            m_drawing->RemoveCommandProcessor();
        }
        if (auto* clone = dynamic_cast<d2aCanvasObject*>(object->Clone(CopyCloneOptions, &m_refMap)))
            m_drawing->Append(clone);
        return;
    }
    wxASSERT_MSG(m_regler, "no regler set");
    d2aDrawing* drawing = m_regler ? m_regler->GetDrawing() : nullptr;
    if (!drawing)
        return;
    drawing->RemoveCommandProcessor();
    if (auto* clone = dynamic_cast<d2aCanvasObject*>(object->Clone(CopyCloneOptions, &m_refMap)))
        drawing->Append(clone);
    // The records and designations come from the controller the element
    // was copied from, handed the element itself.
    Regler* source = m_partDrawing ? wxDynamicCast(m_partDrawing->GetParent(), Regler) : nullptr;
    if (!source)
        return;
    if (auto* io = wxDynamicCast(object, ZocoEinAus))
        m_regler->TakeOverEinAus(io, source);
    if (auto* element = wxDynamicCast(object, Zoco))
        m_regler->TakeOverBDB(element, source);
}

// ----------------------------------------------------------------- paste

// Pasting what this program copied is the common case, and reading a
// controller's file is the dear part of it. The copy's controller is a
// clone of the selection of its own that nothing changes once it is
// written, and its bytes are that controller's file: reading them gives
// what the controller holds. So a paste of exactly the bytes the last copy
// handed out, for the same model key, takes a clone of that controller.
// Any other bytes - another program's, an older format's, another copy's,
// a clipboard changed meanwhile - are read.
struct d2aDnDRglObjectData::OwnCopy {
    wxString key;
    std::string bytes;
    d2aSmrtPtr<Regler> regler;
};

// Held weakly: the copy lives as long as the clipboard holds its data.
std::weak_ptr<const d2aDnDRglObjectData::OwnCopy>& d2aDnDRglObjectData::LastOwnCopy()
{
    static std::weak_ptr<const OwnCopy> last;
    return last;
}

d2aSmrtPtr<Regler> d2aDnDRglObjectData::CloneOwnCopy(const wxString& key, const std::string& text)
{
    const std::shared_ptr<const OwnCopy> own = LastOwnCopy().lock();
    if (!own || own->key != key || own->bytes != text)
        return nullptr;
    d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap();
    d2aSmrtPtr<Regler> regler = wxDynamicCast(own->regler->Clone(clone_deep, refs.Get()), Regler);
    refs->LinkReferences(true);
    if (!regler)
        return nullptr;
    // As a controller made for a read is.
    regler->SetTransfer(true);
    if (d2aDrawing* drawing = regler->GetDrawing())
        drawing->RemoveCommandProcessor();
    return regler;
}

d2aDnDRglObjectData::d2aDnDRglObjectData(d2aDrawingPart* part, const wxChar* expected) : m_drawingPart(part)
{
    if (expected && *expected)
        m_formatExpected = wxDataFormat(wxString(expected));
    if (part)
        m_partDrawing = part->GetDrawing();
    m_dobjInfo.SetFormat(wxDataFormat(r700DnDInfoObject::FormatName));
}

d2aDnDRglObjectData::~d2aDnDRglObjectData()
{
    // Copied objects still name the drawing they came from as theirs, the
    // part shows that drawing's objects, and a pin let go tells its wired
    // peers, which tell their drawing: all of them go while this object
    // still holds that drawing, which may be the last to hold it once its
    // project was closed.
    m_ownCopy.reset();
    m_regler = nullptr;
    m_drawing = nullptr;
    m_drawingPart = nullptr;
}

bool d2aDnDRglObjectData::SetData(const wxDataFormat& format, size_t length, const void* buffer)
{
    m_regler = nullptr;
    if (!buffer)
        return false;
    if (d2aDnDIsFormatNamed(format, r700DnDInfoObject::FormatName)) {
        m_hasInfo = m_dobjInfo.SetData(length, buffer);
        return m_hasInfo;
    }
    if (IsModelKeyFormat(format))
        return PasteController(format, d2aDnDReadText(length, buffer));
    if (d2aDnDIsFormatNamed(format, FormatCanvasObject))
        return PasteCanvasObjects(d2aDnDReadText(length, buffer));
    return PasteText(format, length, buffer);
}

bool d2aDnDRglObjectData::PasteController(const wxDataFormat& format, const std::string& text)
{
    const char* key = RglRowOfFormat(format)->key;
    m_pastedOwnCopy = false;
    if (d2aSmrtPtr<Regler> own = CloneOwnCopy(key, text)) {
        m_pastedOwnCopy = true;
        m_regler = own;
        m_formatObjects = format;
        FinishPaste();
        return true;
    }
    d2aSmrtPtr<Regler> regler = CreateController(key);
    std::istringstream stream(text);
    d2aIOHandlerPelkoIn in;
    // The pasted objects keep the selection they were copied with.
    const bool clear = ZoDrawing::ClearSelectionOnLoad;
    ZoDrawing::ClearSelectionOnLoad = false;
    const bool loaded = in.LoadController(stream, regler.Get());
    ZoDrawing::ClearSelectionOnLoad = clear;
    // Clipboard bytes come from outside: half a controller is no paste.
    if (!loaded)
        return false;
    m_regler = regler;
    m_formatObjects = format;
    FinishPaste();
    return true;
}

bool d2aDnDRglObjectData::PasteCanvasObjects(const std::string& text)
{
    // Canvas objects arrive in a controller of the target's model.
    const RglModelRow* row = RglRowOfFormat(m_formatExpected);
    if (!row)
        return false;
    d2aSmrtPtr<Regler> regler = CreateController(row->key);
    d2aDrawing* drawing = regler->GetDrawing();
    std::istringstream stream(text);
    d2aIOHandlerCVGIn in;
    if (!drawing || !in.LoadDrawing(stream, drawing, drawing->GetRootObject()))
        return false;
    m_regler = regler;
    m_formatObjects = wxDataFormat(row->key);
    FinishPaste();
    return true;
}

bool d2aDnDRglObjectData::PasteText(const wxDataFormat& format, size_t length, const void* buffer)
{
    if (!m_dobjText.IsSupported(format, Set) && !m_dobjUrl.IsSupported(format, Set))
        return false;
    // A drawing of no controller model has no controller to take the text.
    const RglModelRow* row = RglRowOfDrawing(m_partDrawing.Get());
    if (!row)
        return false;
    d2aSmrtPtr<Regler> regler = CreateController(row->key);
    d2aDrawing* drawing = regler->GetDrawing();
    if (!drawing)
        return false;
    m_hasText = m_hasUrl = false;
    wxString text;
    if (!d2aDnDTextParts{m_dobjText, m_hasText, m_dobjUrl, m_hasUrl}.Take(format, length, buffer, text))
        return false;
    drawing->Append(d2aDnDNewText(text));
    m_regler = regler;
    m_formatObjects = format;
    m_hasObjects = true;
    m_hasPicture = false;
    m_serialized = false;
    return true;
}

void d2aDnDRglObjectData::FinishPaste()
{
    // The drawing read with the controller brought a processor of its own.
    if (d2aDrawing* drawing = m_regler->GetDrawing())
        drawing->RemoveCommandProcessor();
    m_hasObjects = true;
    m_hasText = m_hasUrl = false;
    SetTextAndUrl(
        d2aDnDFirstText(m_regler->GetDrawing() ? m_regler->GetDrawing()->GetRootObject() : nullptr));
    m_hasPicture = false;
    m_serialized = false;
}

// --------------------------------------------------------------- formats

bool d2aDnDRglObjectData::ExpectsRecordOnly() const
{
    return d2aDnDIsFormatNamed(m_formatExpected, r700DnDInfoObject::FormatName);
}

wxDataFormat d2aDnDRglObjectData::PartModelFormat() const
{
    const RglModelRow* row = RglRowOfDrawing(m_partDrawing.Get());
    return row ? wxDataFormat(row->key) : wxDataFormat();
}

wxDataFormat d2aDnDRglObjectData::GetPreferredFormat(Direction direction) const
{
    return direction == Get ? m_formatObjects : m_formatExpected;
}

std::vector<wxDataFormat> d2aDnDRglObjectData::Formats(Direction direction) const
{
    std::vector<wxDataFormat> list;
    if (direction == Set) {
        if (ExpectsRecordOnly()) {
            list.emplace_back(r700DnDInfoObject::FormatName);
        } else if (const RglModelRow* row = RglRowOfDrawing(m_partDrawing.Get())) {
            // Either generation takes only its own elements.
            if (row == &RglModelRows[0])
                list.emplace_back(row->key);
            else
                for (const RglModelRow& other : RglModelRows)
                    if (&other != &RglModelRows[0])
                        list.emplace_back(other.key);
            list.emplace_back(FormatCanvasObject);
        } else {
            list.emplace_back(FormatCanvasObject);
        }
        d2aDnDAddFormats(list, m_dobjUrl, Set);
        d2aDnDAddFormats(list, m_dobjText, Set);
        return list;
    }
    if (m_hasObjects) {
        if (m_hasInfo) {
            list.emplace_back(r700DnDInfoObject::FormatName);
            if (ExpectsRecordOnly())
                return list;
        }
        if (m_hasReglerObjects) {
            const wxDataFormat format = PartModelFormat();
            if (format.GetType() != wxDF_INVALID)
                list.push_back(format);
        } else {
            list.emplace_back(FormatCanvasObject);
        }
    }
    if (m_hasUrl)
        d2aDnDAddUrlFormats(list, m_dobjUrl, m_dobjText);
    if (m_hasText)
        d2aDnDAddTextFormats(list, m_dobjText);
    if (OffersPicture())
        d2aDnDAddFormats(list, m_dobjPicture, Get);
    return list;
}

// The characters of a text being typed go without a picture: an empty one
// is no picture of them.
bool d2aDnDRglObjectData::OffersPicture() const
{
    return m_hasObjects || !(m_hasText || m_hasUrl);
}

void d2aDnDRglObjectData::GetAllFormats(wxDataFormat* formats, Direction direction) const
{
    const std::vector<wxDataFormat> list = Formats(direction);
    for (std::size_t i = 0; i < list.size(); ++i)
        formats[i] = list[i];
}

bool d2aDnDRglObjectData::IsObjectsFormat(const wxDataFormat& format) const
{
    return format == m_formatObjects || (m_hasReglerObjects && format == PartModelFormat());
}

// --------------------------------------------------------- serialization

d2aDrawing* d2aDnDRglObjectData::Holder() const
{
    if (m_hasReglerObjects || (m_regler && !m_drawing))
        return m_regler ? m_regler->GetDrawing() : nullptr;
    return m_drawing.Get();
}

void d2aDnDRglObjectData::Serialize() const
{
    // The copy is a private clone nothing changes: written once, however
    // often the clipboard asks.
    if (m_serialized)
        return;
    std::ostringstream stream;
    d2aDrawing* holder = Holder();
    if (holder && holder->GetRootObject()->HasChildren()) {
        if (m_hasReglerObjects) {
            d2aIOHandlerPelkoOut out;
            out.SaveController(stream, m_regler.Get());
        } else {
            d2aIOHandlerCVGOut out;
            out.SaveDrawing(stream, holder);
        }
    }
    m_stream = stream.str();
    m_serialized = true;
    if (m_hasReglerObjects && m_regler && !m_stream.empty())
        m_ownCopy = std::make_shared<const OwnCopy>(OwnCopy{m_regler->GetModelKey(), m_stream, m_regler});
}

void d2aDnDRglObjectData::RenderPicture() const
{
    if (m_hasPicture)
        return;
    d2aDrawing* holder = Holder();
    d2aCanvasObject* root = holder ? holder->GetRootObject() : nullptr;
    if (root)
        root->Update(d2aCanvasObject::UpdateAll);
    d2aImageFiles::RegisterHandlers();
    m_dobjPicture.SetBitmap(d2aDnDRenderPicture(root, m_drawingPart.Get(), m_maxRenderSize));
    m_hasPicture = true;
}

size_t d2aDnDRglObjectData::GetDataSize(const wxDataFormat& format) const
{
    if (d2aDnDIsFormatNamed(format, r700DnDInfoObject::FormatName))
        return m_dobjInfo.GetDataSize();
    if (IsObjectsFormat(format)) {
        if (!m_hasObjects)
            return 0;
        Serialize();
        return m_stream.size() + d2aDnDTextSlack;
    }
    if (OffersPicture() && m_dobjPicture.IsSupported(format, Get)) {
        RenderPicture();
        return m_dobjPicture.GetDataSize(format);
    }
    if (const d2aDnDTextOffer offer{m_dobjText, m_hasText, m_dobjUrl, m_hasUrl}; offer.Gives(format))
        return offer.SizeOf(format);
    wxFAIL_MSG("unexpected format");
    return 0;
}

bool d2aDnDRglObjectData::GetDataHere(const wxDataFormat& format, void* buffer) const
{
    if (!buffer)
        return false;
    if (d2aDnDIsFormatNamed(format, r700DnDInfoObject::FormatName))
        return m_dobjInfo.GetDataHere(buffer);
    if (IsObjectsFormat(format)) {
        if (!m_hasObjects)
            return false;
        Serialize();
        // The bytes now out are the ones a paste may find its own.
        if (m_ownCopy)
            LastOwnCopy() = m_ownCopy;
        return d2aDnDWriteText(m_stream, buffer);
    }
    if (OffersPicture() && m_dobjPicture.IsSupported(format, Get)) {
        RenderPicture();
        return m_dobjPicture.GetDataHere(format, buffer);
    }
    if (const d2aDnDTextOffer offer{m_dobjText, m_hasText, m_dobjUrl, m_hasUrl}; offer.Gives(format))
        return offer.Write(format, buffer);
    wxFAIL_MSG("unexpected format");
    return false;
}

// ------------------------------------------------------------------ text

void d2aDnDRglObjectData::SetTextAndUrl(const wxString& text)
{
    d2aDnDTextParts{m_dobjText, m_hasText, m_dobjUrl, m_hasUrl}.Offer(text);
}

wxString d2aDnDRglObjectData::GetText() const
{
    return m_hasText ? m_dobjText.GetText() : wxString();
}

wxString d2aDnDRglObjectData::GetUrl() const
{
    return m_hasUrl ? m_dobjUrl.GetURL() : wxString();
}
