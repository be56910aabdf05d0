// The text object's model: construction, setters, the edits of an edit
// copy, the alignment names and the canvas XML.
#include <derav2a/canvas/d2aText.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aShapeCommands.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <algorithm>
#include <array>
#include <utility>

// Holds a text's string, font, flags, alignment and caret state, and turns them to and from XML
// attributes. Setters that affect the layout set m_changed, which marks the cached box as stale,
// and call SetPending; caret and selection setters only do the latter. Edits are made on an edit
// copy: a delete method first alters the copy's own text, then CommitToOriginal passes the copy's
// state to the original as one command. Loading fills the fields directly, and the first editable
// index has to follow the text because it is clamped to its length.
wxIMPLEMENT_DYNAMIC_CLASS(d2aText, d2aCanvasObject);
D2A_IMPLEMENT_SHAPE_PROPERTY_IDS(d2aText, d2aCanvasObject)

d2aPropertyIdFont* d2aText::PropIdFont = nullptr;
d2aPropertyIdString* d2aText::PropIdPreEditText = nullptr;

// Runs as the initialiser of sm_idsRegistered, so both id pointers are null until this unit's
// static initialisation has reached that definition.
bool d2aText::RegisterIds()
{
    PropIdFont = new d2aPropertyIdFont("Font", 0x42, &d2aText::m_font);
    PropIdPreEditText = new d2aPropertyIdString("PreEditText", 1, wxString());
    AddPropertyId(PropIdFont);
    AddPropertyId(PropIdPreEditText);
    return true;
}

const bool d2aText::sm_idsRegistered = d2aText::RegisterIds();

namespace
{

d2aFont DefaultCanvasFont()
{
    // Returns a copy in either case; without a stock font the result is a default-constructed
    // d2aFont, which is why callers test GetData() before using metrics or sizes.
    return d2aStockFontDefault ? *d2aStockFontDefault : d2aFont();
}

double ExternalLeading(const d2aFont& font)
{
    return font.GetData() ? font.GetExternalLeading() : 0.0;
}

// In the order they are written.
constexpr std::array<std::pair<int, const char*>, 6> alignmentNames = {{
    {wxMINX, "wxMINX"},
    {wxMAXY, "wxMAXY"},
    {wxMAXX, "wxMAXX"},
    {wxMINY, "wxMINY"},
    {wxBASELINE, "wxBASELINE"},
    {wxBASELINE_CONTRA, "wxBASELINE_CONTRA"},
}};

// Written text keeps its line breaks as backslash and n.
wxString EscapeLineFeeds(const wxString& text)
{
    wxString escaped(text);
    escaped.Replace("\n", "\\n");
    return escaped;
}

wxString UnescapeLineFeeds(const wxString& text)
{
    wxString plain(text);
    plain.Replace("\\n", "\n");
    return plain;
}

} // namespace

// Names come out in table order, whatever the bit values: wxMAXX | wxMINY gives "wxMAXX|wxMINY".
// Zero matches no entry and gives an empty string, which d2aAlignmentFromString reads back as 0.
wxString d2aAlignmentToString(int alignment)
{
    wxString names;
    for (const auto& [bit, name] : alignmentNames)
        if (alignment & bit)
            names << name << "|";
    // Each name was added with a bar behind it, so one is left over at the end unless no bit
    // matched.
    if (names.EndsWith("|"))
        names.RemoveLast();
    return names;
}

int d2aAlignmentFromString(const wxString& text)
{
    int alignment = 0;
    if (text.Contains("wxMINX"))
        alignment |= wxMINX;
    if (text.Contains("wxMAXX"))
        alignment |= wxMAXX;
    if (text.Contains("wxMINY"))
        alignment |= wxMINY;
    if (text.Contains("wxMAXY"))
        alignment |= wxMAXY;
    // The longer name holds the shorter one.
    if (text.Contains("wxBASELINE_CONTRA"))
        alignment |= wxBASELINE_CONTRA;
    else if (text.Contains("wxBASELINE"))
        alignment |= wxBASELINE;
    return alignment;
}

// m_linespace is computed from m_font, which works because m_font is declared before it in the
// class and is therefore initialised first.
d2aText::d2aText(const wxString& text)
    : m_font(DefaultCanvasFont()), m_linespace(ExternalLeading(m_font)), m_text(text)
{
}

d2aText::d2aText(const wxString& text, double x, double y, const d2aFont& font, double angle, bool up,
                 int alignment)
    : m_font(font), m_linespace(ExternalLeading(font)), m_text(text), m_alignment(alignment)
{
    if (!up)
        m_textflags &= ~d2aTEXTFLAG_NEXTLINEUP;
    SetPending(true);
    // The turn is applied before the move, while the object is still at the origin, so that the
    // text ends up at (x, y) whatever the angle.
    Rotate(angle);
    m_lworld.Translate(x, y);
}

// The cached box travels together with m_changed, so a valid cache stays valid in the copy and a
// stale one is still recomputed. Caret and selection start from their member defaults: -1 and an
// empty range at 0.
d2aText::d2aText(const d2aText& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_font(other.m_font), m_fontInfo(other.m_fontInfo),
      m_fontSubstituted(other.m_fontSubstituted), m_linespace(other.m_linespace), m_text(other.m_text),
      m_textflags(other.m_textflags), m_textBox(other.m_textBox), m_changed(other.m_changed),
      m_firstEditable(other.m_firstEditable), m_alignment(other.m_alignment)
{
}

d2aObject* d2aText::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aText(*this, options, refs);
}

// ----------------------------------------------------------------- setters

void d2aText::SetText(const wxString& text)
{
    // Caret, selection and first editable index are left alone and can lie beyond a shorter text
    // until they are set again; the delete methods therefore check them before erasing.
    m_text = text;
    m_changed = true;
    SetPending(true);
}

void d2aText::SetFont(const d2aFont& font, double factor)
{
    // Fonts sharing the same data count as equal and are not assigned again, but the spacing is
    // still recomputed: size 10 with factor 0.1 gives 1. A font without data gives 0.
    if (font.GetData() != m_font.GetData())
        m_font = font;
    m_linespace = m_font.GetData() ? m_font.GetSize() * factor : 0.0;
    m_changed = true;
    SetPending(true);
}

void d2aText::SetTextHeight(double size)
{
    m_font.SetSize(size);
    m_changed = true;
    SetPending(true);
}

void d2aText::SetLineSpacing(double spacing)
{
    m_linespace = spacing;
    m_changed = true;
    SetPending(true);
}

void d2aText::SetAlignment(int alignment)
{
    // An unchanged alignment keeps the cached box and causes no pending update.
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    m_changed = true;
    SetPending(true);
}

void d2aText::SetTextFlags(std::int32_t flags)
{
    m_textflags = flags;
    m_changed = true;
    SetPending(true);
}

namespace
{

std::int32_t WithFlag(std::int32_t flags, std::int32_t flag, bool on)
{
    return on ? flags | flag : flags & ~flag;
}

} // namespace

void d2aText::SetShowCaret(bool show)
{
    SetTextFlags(WithFlag(m_textflags, d2aTEXTFLAG_CARET, show));
}

void d2aText::SetNextLineUp(bool up)
{
    SetTextFlags(WithFlag(m_textflags, d2aTEXTFLAG_NEXTLINEUP, up));
}

void d2aText::SetBackground(bool background)
{
    m_textflags = WithFlag(m_textflags, d2aTEXTFLAG_BACKGROUND, background);
}

void d2aText::SetFrame(bool frame)
{
    m_textflags = WithFlag(m_textflags, d2aTEXTFLAG_FRAME, frame);
}

void d2aText::SetCaret(int caret)
{
    // In a text of 5 characters, 7 becomes 5, the place after the last character, and any negative
    // value becomes -1.
    m_caret = caret < 0 ? -1 : std::min(caret, static_cast<int>(m_text.length()));
    SetPending(true);
}

void d2aText::SetSelection(int start, int end)
{
    const int length = static_cast<int>(m_text.length());
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    // Ends may come in either order: (8, 2) in a text of 5 characters is clamped to (5, 2) and
    // stored as 2 to 5. HasSelection relies on equal ends meaning no selection.
    m_selectionStart = std::min(start, end);
    m_selectionEnd = std::max(start, end);
    SetPending(true);
}

void d2aText::SetFirstEditable(int index)
{
    m_firstEditable = std::clamp(index, 0, static_cast<int>(m_text.length()));
}

// ------------------------------------------------------- edits of a copy

void d2aText::CommitToOriginal(bool onlyChanged)
{
    auto* original = wxDynamicCast(GetOriginal(), d2aText);
    if (!original) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return;
    }
    const bool sameAlignment = m_alignment == original->m_alignment;
    // Only text and alignment are compared here, so a change of font, spacing or flags alone is
    // not submitted when onlyChanged is set.
    if (onlyChanged && sameAlignment && m_text == original->m_text)
        return;
    // KeepAlignment is passed when both alignments agree, so the command carries an alignment
    // value only if the copy's differs.
    SubmitToOriginal(*original, new d2aCommand_ChangeText(
                                    original, m_text, m_caret, m_font, m_linespace, m_textflags,
                                    sameAlignment ? d2aCommand_ChangeText::KeepAlignment : m_alignment));
}

void d2aText::DeleteSelection()
{
    // Indices that came from outside are held to the text first.
    SetSelection(m_selectionStart, m_selectionEnd);
    // An empty selection returns before the commit, so no undo step arises for nothing.
    if (!HasSelection())
        return;
    EraseSelection();
    SetPending(true);
    CommitToOriginal();
}

void d2aText::DeleteForward()
{
    SetSelection(m_selectionStart, m_selectionEnd);
    if (HasSelection()) {
        DeleteSelection();
        return;
    }
    // No caret (-1) or a caret behind the last character leaves nothing to delete.
    if (m_caret < 0 || m_caret >= static_cast<int>(m_text.length()))
        return;
    EraseRange(m_caret, m_caret + 1);
    // The text is now one character shorter, so the empty selection is moved to the caret, which
    // is known to lie within it.
    m_selectionStart = m_selectionEnd = m_caret;
    SetPending(true);
    // Unlike the deletion of a selection, a single character is submitted only while
    // GetEditingRender() holds; otherwise the change stays in this copy.
    if (GetEditingRender())
        CommitToOriginal();
}

void d2aText::CollapseSelection()
{
    // Without a caret (-1) the empty selection goes to 0, keeping both ends valid indices.
    m_selectionStart = m_selectionEnd = std::max(m_caret, 0);
    SetPending(true);
}

// ----------------------------------------------------------------- storage

void d2aText::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite)
{
    // An object hidden while its edit copy is shown is stored as visible.
    const bool visible = GetVisible();
    if (GetEditing())
        SetVisible(true);
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    SetVisible(visible);
    if (part != d2aXmlSer_attrib)
        return;
    out.WriteAttribute("linespace", m_linespace);
    out.WriteNewLine();
    out.WriteAttributeEnt("text", EscapeLineFeeds(m_text));
    out.WriteNewLine();
    out.WriteAttribute("textflags", m_textflags);
    out.WriteAttribute("font", m_fontSubstituted ? m_fontInfo.CreateString() : m_font.GetDescription());
    out.WriteNewLine();
    out.WriteAttribute("firsteditable", static_cast<std::int32_t>(m_firstEditable));
    out.WriteAttribute("alignment", d2aAlignmentToString(m_alignment));
}

void d2aText::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    m_changed = true;
    if (part != d2aXmlSer_attrib)
        return;
    m_linespace = in.RequireAttributeValueDouble("linespace");
    m_text = UnescapeLineFeeds(in.RequireAttributeValue("text"));
    // The fallback 26 is 2 + 8 + 16: multiline, caret and next line up, the same flags a new text
    // starts with.
    m_textflags = in.GetAttributeValueNumber<std::int32_t>("textflags", 26);
    m_fontInfo.ParseString(in.RequireAttributeValue("font"));
    m_font = d2aFont(m_fontInfo, false);
    m_fontSubstituted = !m_font.Ok();
    if (m_fontSubstituted) {
        // A copy, so that the shared default font keeps its own size.
        m_font = DefaultCanvasFont();
        if (m_font.GetData())
            m_font.SetSize(m_fontInfo.GetSize());
    }
    if (in.GetScale() != 1 && m_font.GetData())
        m_font.SetSize(m_font.GetSize() * in.GetScale());
    // A missing attribute gives wxMINX|wxMINY, not the wxMINX | wxMAXY of a newly constructed
    // text; an attribute that is present but empty means centred.
    m_alignment = d2aAlignmentFromString(in.GetAttributeValue("alignment", "wxMINX|wxMINY"));
    m_firstEditable = std::clamp(in.GetAttributeValueNumber<std::int32_t>("firsteditable", 0), 0,
                                 static_cast<int>(m_text.length()));
}
