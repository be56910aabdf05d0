// The canvas XML form of every canvas object: layer, flags, hit flags and
// transform as attributes; the properties (fills and strokes of older files
// among them) and the children as elements.
#include <derav2a/canvas/d2aCanvasObject.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aTransformText.h>
#include <derav2a/canvas/d2aCameleonXml.h>
#include <derav2a/general/d2aAskAhead.h>
#include <derav2a/general/d2aCachedCast.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aNumberText.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace
{

// Whether object is target or holds it somewhere among its descendants.
bool TreeHolds(const d2aCanvasObject* object, const d2aCanvasObject* target,
               std::unordered_set<const d2aCanvasObject*>& seen)
{
    if (object == target)
        return true;
    if (!object || !seen.insert(object).second)
        return false;
    for (std::size_t i = 0; const d2aCanvasObject* derived = object->GetDerivedObject(i); ++i)
        if (TreeHolds(derived, target, seen))
            return true;
    if (object->GetChildObjectList() == wxNullCanvasObjectList)
        return false;
    for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList())
        if (child && TreeHolds(child.Get(), target, seen))
            return true;
    return false;
}

// Hit-flag words in bit order.
constexpr std::array<const char*, 7> hitWords = {
    "non", "fill", "stroke", "fill_non_transparent", "stroke_non_transparent", "visible", "all",
};

wxString HitFlagsText(std::uint8_t flags)
{
    wxString text;
    for (size_t bit = 0; bit < hitWords.size(); ++bit)
        if (flags & (1u << bit))
            text << ' ' << hitWords[bit];
    return text;
}

std::uint8_t HitFlagsFromText(const wxString& text, std::uint8_t flags)
{
    wxArrayString words = wxStringTokenize(text, " \t\r\n", wxTOKEN_STRTOK);
    for (size_t bit = 0; bit < hitWords.size(); ++bit) {
        const bool set = words.Index(hitWords[bit]) != wxNOT_FOUND;
        flags = set ? (flags | (1u << bit)) : (flags & ~(1u << bit));
    }
    return flags;
}

// "matrix( ", six numbers with a blank after each, ")" and the end zero.
using TransformBytes = std::array<char, 8 + 6 * (d2aDoubleTextMax + 1) + 2>;

// Built as plain ASCII in place: every placed object writes one.
const char* TransformText(const d2aAffineMatrix& m, double scale, TransformBytes& text)
{
    char* at = text.data();
    const auto put = [&at](std::string_view piece) { at = std::copy(piece.begin(), piece.end(), at); };
    const auto number = [&at](double value) {
        at += d2aFormatDouble(value, at, d2aDoubleTextMax);
        *at++ = ' ';
    };
    const double x = m.GetValue(2, 0) * scale;
    const double y = m.GetValue(2, 1) * scale;
    if (m.GetValue(0, 0) == 1 && m.GetValue(1, 1) == 1 && m.GetValue(1, 0) == 0 && m.GetValue(0, 1) == 0) {
        put("translate( ");
    } else {
        put("matrix( ");
        for (int i = 0; i < 4; ++i)
            number(m.GetValue(i / 2, i % 2));
    }
    number(x);
    number(y);
    put(")");
    *at = '\0';
    return text.data();
}

bool XmlIsInherit(const d2aFill& fill)
{
    return fill.GetData() && d2aStockFillInherit && fill.GetData() == d2aStockFillInherit->GetData();
}

bool XmlIsInherit(const d2aStroke& stroke)
{
    return stroke.GetData() && d2aStockStrokeInherit && stroke.GetData() == d2aStockStrokeInherit->GetData();
}

// The children lie apart in memory, and so do the list nodes of a list
// edited since it was made. Ten lines of a child cover what the save of a
// pin, the child met most, reads of it.
constexpr std::size_t ChildLines = 10;

// The list of a child's own children, or none.
const d2aCanvasObjectList* OwnChildren(d2aCanvasObjectList::const_iterator at,
                                       d2aCanvasObjectList::const_iterator end)
{
    if (at == end || !at->Get())
        return nullptr;
    const d2aCanvasObjectList* list = (*at)->GetChildObjectList();
    return list != wxNullCanvasObjectList ? list : nullptr;
}

// An object asks for its first children as it begins to write itself, so
// that they have arrived when its attributes are written.
void AskAheadForFirstChildren(const d2aCanvasObjectList* children)
{
    if (children == wxNullCanvasObjectList)
        return;
    auto child = children->begin();
    for (int i = 0; i < 2 && child != children->end(); ++i, ++child)
        if (child->Get())
            d2aAskAhead(child->Get(), ChildLines);
}

// A pin is written too quickly for the fetch of the next child alone to
// arrive in time: while one child is written, the child three on is asked
// for, and for the next children, their own lists and the first nodes of
// them, which AskAheadForFirstChildren then reads without waiting.
void SaveChildren(const d2aCanvasObjectList& children, d2aCanvasObject* parent, d2aIOHandlerXmlSerOut& out,
                  d2aObjectList* towrite)
{
    constexpr int Ahead = 3;
    const auto end = children.end();
    auto ahead = children.begin();
    for (int i = 0; i < Ahead && ahead != end; ++i, ++ahead)
        if (ahead->Get())
            d2aAskAhead(ahead->Get(), ChildLines);
    for (auto it = children.begin(); it != end; ++it) {
        if (ahead != end) {
            if (ahead->Get())
                d2aAskAhead(ahead->Get(), ChildLines);
            if (++ahead != end)
                __builtin_prefetch(&*ahead);
        }
        const auto next = std::next(it);
        if (const d2aCanvasObjectList* list = OwnChildren(next, end); list && !list->empty())
            __builtin_prefetch(&*list->begin());
        if (next != end)
            if (const d2aCanvasObjectList* later = OwnChildren(std::next(next), end))
                __builtin_prefetch(later);
        if (*it)
            (*it)->Save(parent, out, towrite);
    }
}

} // namespace

void d2aCanvasObject::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                             d2aObjectList* towrite)
{
    d2aObject::DoSave(parent, out, part, towrite);
    if (part == d2aXmlSer_Content) {
        if (m_childobjects != wxNullCanvasObjectList)
            SaveChildren(*m_childobjects, this, out, towrite);
        return;
    }
    AskAheadForFirstChildren(m_childobjects);
    if (m_layer != 0)
        out.WritePreparedAttribute(" layer=\"", m_layer);
    const std::string flags = m_flags.ToAscii();
    if (!flags.empty())
        out.WritePreparedPlain(" flags=\"", flags);
    if (m_hitflags != d2aHitVisible)
        out.WriteAttribute("hitflags", HitFlagsText(m_hitflags));
    if (!m_lworld.IsIdentityFlagged()) {
        out.WriteNewLine();
        TransformBytes text;
        out.WritePreparedPlain(" transform=\"", TransformText(m_lworld, out.GetScale(), text));
        out.WriteNewLine();
    }
    if (XmlIsInherit(GetFill()))
        out.WriteAttribute("fill", "inherit");
    if (XmlIsInherit(GetStroke()))
        out.WriteAttribute("stroke", "inherit");
}

void d2aCanvasObject::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    if (part == d2aXmlSer_attrib) {
        d2aObject::DoLoad(parent, in, part);
        LoadAttributes(in);
        return;
    }
    if (in.AtStartTag("properties"))
        LoadProperties(in);
    else
        d2aObject::DoLoad(parent, in, part);
    LoadChildren(in);
}

void d2aCanvasObject::LoadAttributes(d2aIOHandlerXmlSerIn& in)
{
    // Read from the file's bytes where they are ASCII, as they are wherever
    // this program wrote them.
    const std::string_view transform = in.GetAttributeUtf8("transform");
    wxString error;
    const bool read = transform.empty() ||
                      (d2aIsAscii(transform) ? ParseCvgTransformAscii(m_lworld, transform, error)
                                             : ParseCvgTransform(m_lworld, d2aXMLFromUTF8(transform), error));
    if (read) {
        m_lworld.SetValue(2, 0, m_lworld.GetValue(2, 0) * in.GetScale());
        m_lworld.SetValue(2, 1, m_lworld.GetValue(2, 1) * in.GetScale());
    } else {
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse, _("CVG : invalid transform %s at line %d"),
                                       d2aXMLFromUTF8(transform), in.GetCurrentLineNumber());
    }
    m_layer = in.GetAttributeValueNumber<std::uint16_t>("layer", 0);
    const bool bin = GetBin();
    ChangeFlagsCounted([&in](d2aCanvasOFlags& flags) {
        // The line is looked up only for a message: a reader may have to find it.
        flags.ApplyText(in.GetAttributeValue("flags"), [&in](const wxString& word, const wxString& message) {
            TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                           _("could not parse %s, %s, will be skipped line %d"), word,
                                           message, in.GetCurrentLineNumber());
        });
    });
    // A mark read from a file counts as one made.
    if (GetBin() && !bin)
        ++BinMarksMade;
    if (in.HasAttribute("hitflags"))
        m_hitflags = HitFlagsFromText(in.GetAttributeValue("hitflags"), m_hitflags);
    else
        m_hitflags |= d2aHitVisible;
    // "inherit" is written for an inherited style, so it is read back too.
    if (in.GetAttributeUtf8("fill") == "inherit" && d2aStockFillInherit)
        StoreFill(*d2aStockFillInherit);
    if (in.GetAttributeUtf8("stroke") == "inherit" && d2aStockStrokeInherit)
        StoreStroke(*d2aStockStrokeInherit);
}

void d2aCanvasObject::LoadProperties(d2aIOHandlerXmlSerIn& in)
{
    in.Next();
    while (in.AtStartTag("o")) {
        // Older files keep fills and strokes as plain elements.
        if (wxObject* created = in.CreateTagObject(wxCLASSINFO(d2aFill))) {
            std::unique_ptr<d2aFill> fill(static_cast<d2aFill*>(created));
            fill->Load(this, in);
            PropIdFill->SetValue(this, *fill);
        } else if (wxObject* stroked = in.CreateTagObject(wxCLASSINFO(d2aStroke))) {
            std::unique_ptr<d2aStroke> stroke(static_cast<d2aStroke*>(stroked));
            stroke->Load(this, in);
            PropIdStroke->SetValue(this, *stroke);
        } else {
            LoadProperty(in);
        }
    }
    in.Require(END_TAG, "properties");
    in.Next();
}

void d2aCanvasObject::LoadChildren(d2aIOHandlerXmlSerIn& in)
{
    while (in.AtStartTag("o")) {
        if (in.HasAttribute("refid")) {
            // A stand-in until the object it refers to is known; named after
            // the id so that the link replaces the right one.
            d2aCanvasObjectPtr placeholder(new d2aCanvasObject(0, 0));
            Append(placeholder.Get());
            placeholder->Load(this, in);
            const wxString refid = in.GetLastObjectLoadedId();
            placeholder->SetName(refid);
            in.ResolveOrAddLink(this, refid);
            continue;
        }
        wxObject* created = in.CreateTagObject(wxCLASSINFO(d2aCanvasObject));
        if (auto* child = d2aCachedCast<d2aCanvasObject>(created)) {
            const d2aCanvasObjectPtr keep(child);
            Append(child);
            child->Load(this, in);
            continue;
        }
        d2aSkipUncreatedObject(created, in, true);
    }
}

namespace
{
// The plain object a child reference leaves in the tree until its link.
bool IsStandIn(const d2aCanvasObject* child, const wxString& id)
{
    return child && child->GetClassInfo() == wxCLASSINFO(d2aCanvasObject) && child->GetCheck() &&
           child->GetName() == id;
}
} // namespace

bool d2aCanvasObject::HoldsInTree(const d2aCanvasObject* target) const
{
    std::unordered_set<const d2aCanvasObject*> seen;
    return TreeHolds(this, target, seen);
}

bool d2aCanvasObject::LinkReference(d2aObject* other)
{
    auto* object = dynamic_cast<d2aCanvasObject*>(other);
    if (!object || m_childobjects == wxNullCanvasObjectList)
        return false;
    // The stand-in carries the id of the reference element, which is the
    // object's own unless the file's id was refused.
    const wxString id =
        d2aRefMap::GetLinkingId().empty() ? d2aIdText(object->GetUniqueId()) : d2aRefMap::GetLinkingId();
    // An object that is this one or one of its ancestors would become its
    // own descendant: a ring no walk over the tree ends in, never freed.
    if (object->HoldsInTree(this)) {
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                       _("Reference %s refused: the object would hold itself"), id);
        return false;
    }
    for (auto it = m_childobjects->begin(); it != m_childobjects->end(); ++it) {
        if (!IsStandIn(it->Get(), id) || it->Get() == object)
            continue;
        m_childobjects->Replace(it, object);
        return true;
    }
    return false;
}

void d2aCanvasObject::UnlinkReference(const wxString& id)
{
    if (m_childobjects == wxNullCanvasObjectList)
        return;
    for (auto child = m_childobjects->begin(); child != m_childobjects->end(); ++child) {
        if (IsStandIn(child->Get(), id)) {
            m_childobjects->erase(child);
            return;
        }
    }
}
