/*
 * Applies text changes to the texts among the recorded objects and swaps saved values for undo and
 * redo. Do collects the family's styles once, then works out a font, alignment and flags for each
 * text, and records a text only if one of the three differs. The lists of texts, fonts, alignments
 * and flags share an index, so they must grow together.
 */
#include <derav2a/canvas/src/drawing/d2aTextCommands.h>

#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>

#include <wx/intl.h>

namespace
{

// The style (and its extra) of every known font of the family the changes
// name, of their type or of every type.
void TextCommandsFamilyStyles(const d2aFontInfo& wanted, wxArrayString& styles, wxArrayString& extras)
{
    // The label is compared in its translated form, so the wanted type has to use the same
    // translation.
    const bool anyType = wanted.GetType() == _("* (All types)");
    for (const auto& entry : d2aAllFontInfos)
        if (entry->GetName() == wanted.GetName() && (anyType || entry->GetType() == wanted.GetType())) {
            // Style and extra are added as a pair, so that index n means the same font in both
            // arrays.
            styles.Add(entry->GetStyle());
            extras.Add(entry->GetExtra());
        }
}

// Whether two descriptions differ in their size alone.
bool OnlySizeDiffers(const d2aFontInfo& a, const d2aFontInfo& b)
{
    // Equal descriptions also pass this test, which is why NewFont rules them out beforehand.
    d2aFontInfo sized = a;
    sized.SetSize(b.GetSize());
    return sized == b;
}

} // namespace

d2aCommand_SetTextChangesMask::d2aCommand_SetTextChangesMask(d2aCanvasObject* parent,
                                                             const d2aTextChanges& changes, int number,
                                                             d2aCanvasOFlagsMask mask)
    : d2aCommandMasked(parent, nullptr, mask, d2aCanvasOFlags::Selected2, false, false,
                       d2aCommandId_SetTextChangesMask),
      m_changes(changes), m_number(number)
{
    SetModifies(true);
}

d2aFont d2aCommand_SetTextChangesMask::NewFont(const d2aFont& current, const wxArrayString& styles,
                                               const wxArrayString& extras) const
{
    // A font without data has no description to start from and is left alone.
    if (!current.GetData())
        return current;
    const d2aFontInfo& info = current.GetFontInfo();
    const d2aFontInfo wanted = m_changes.MakeFontInfo(info, styles, extras);
    if (wanted == info)
        return current;
    // A change of size alone is made on a copy of the present font, which avoids the load below
    // and its fallback.
    d2aFont font = current;
    if (OnlySizeDiffers(info, wanted)) {
        font.SetSize(wanted.GetSize());
        return font;
    }
    // A font that cannot be loaded would leave the text without glyphs.
    const d2aFont loaded(wanted, false);
    return loaded.Ok() ? loaded : current;
}

void d2aCommand_SetTextChangesMask::ChangeText(d2aText& text, const wxArrayString& styles,
                                               const wxArrayString& extras)
{
    const d2aFont font = text.GetFont();
    const int alignment = text.GetAlignment();
    const std::int32_t flags = text.GetTextFlags();
    const d2aFont newFont = NewFont(font, styles, extras);
    const int newAlignment = m_changes.GetAlignment(alignment);
    const auto newFlags = static_cast<std::int32_t>(m_changes.GetTextFlags(static_cast<unsigned>(flags)));
    // This stands before the early return, so it also reaches texts whose font, alignment and
    // flags stay the same.
    if (m_changes.GetSameName() && m_changes.GetSameStyle())
        text.SetFontSubstituted(false);
    // NewFont returns the current font when nothing applies to it, so equal data means an
    // unchanged font.
    if (newFont.GetData() == font.GetData() && newAlignment == alignment && newFlags == flags)
        return;
    text.SetPending(true);
    text.SetFont(newFont, 0.1);
    text.SetAlignment(newAlignment);
    text.SetTextFlags(newFlags);
    m_changedTexts.push_back(&text);
    m_fonts.push_back(font);
    m_alignments.push_back(alignment);
    m_textflags.push_back(flags);
}

bool d2aCommand_SetTextChangesMask::Do()
{
    if (!OpenGroup())
        return false;
    d2aCommandMasked::Do();
    wxArrayString styles, extras;
    if (!m_changes.GetSameStyle())
        TextCommandsFamilyStyles(m_changes.GetFont().GetFontInfo(), styles, extras);
    for (const d2aCanvasObjectPtr& object : GetRecordedObjects()) {
        auto* text = wxDynamicCast(object.Get(), d2aText);
        // The cast gives null for objects that are not texts; released texts are passed over too.
        if (text && !text->GetRelease())
            ChangeText(*text, styles, extras);
    }
    CloseGroup();
    return true;
}

void d2aCommand_SetTextChangesMask::ExchangeTexts()
{
    std::size_t n = 0;
    for (const d2aCanvasObjectPtr& object : m_changedTexts) {
        auto* text = wxDynamicCast(object.Get(), d2aText);
        // The index moves on before a text can be skipped. If the second of three texts is
        // skipped, the third still gets entry 2 and not its neighbour's values.
        const std::size_t at = n++;
        if (!text || text->GetRelease())
            continue;
        const d2aFont font = text->GetFont();
        const int alignment = text->GetAlignment();
        const std::int32_t flags = text->GetTextFlags();
        text->SetFont(m_fonts[at], 0.1);
        text->SetAlignment(m_alignments[at]);
        text->SetTextFlags(m_textflags[at]);
        text->SetPending(true);
        m_fonts[at] = font;
        m_alignments[at] = alignment;
        m_textflags[at] = flags;
    }
}

bool d2aCommand_SetTextChangesMask::Undo()
{
    d2aCommandMasked::Undo();
    ExchangeTexts();
    return true;
}

bool d2aCommand_SetTextChangesMask::Redo()
{
    // The texts are exchanged before the base class redoes its part, the reverse of the order in
    // Undo.
    ExchangeTexts();
    d2aCommandMasked::Redo();
    return true;
}
