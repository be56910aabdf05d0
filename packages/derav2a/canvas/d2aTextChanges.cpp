/*
 * Gathers the attributes that several selected texts share into one record, and puts such a record
 * onto the font description of a single text. Set takes the first text as the reference, Merge
 * drops each attribute in which a later text differs, and MakeFontInfo copies onto a text only
 * what is still marked as common. The look-ups share two lists: the full one, which has to be
 * filled before styles can be found, and a cache of copies that is searched first and grows with
 * hits in the full list.
 */
#include <derav2a/canvas/d2aTextChanges.h>

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aText.h>

#include <wx/intl.h>

d2aFontInfoList d2aAllFontInfos;
d2aFontInfoList d2aRecentFontInfos;

namespace
{

// A description whose type is the "any type" label matches every type.
bool TypeMatches(const d2aFontInfo& entry, const wxString& type)
{
    // The label is compared in its translated form, so the wildcard works only for a type string
    // made under the same language.
    return entry.GetType() == type || type == _("* (All types)");
}

bool FamilyMatches(const d2aFontInfo& entry, const wxString& type, const wxString& name)
{
    return TypeMatches(entry, type) && entry.GetName() == name;
}

// The distinct styles of a family, from the recent fonts first; found in
// the full list, the entries that gave a new style are remembered.
wxArrayString FamilyStyles(const wxString& type, const wxString& name)
{
    wxArrayString styles;
    for (const auto& entry : d2aRecentFontInfos)
        if (FamilyMatches(*entry, type, name) && styles.Index(entry->GetStyle()) == wxNOT_FOUND)
            styles.Add(entry->GetStyle());
    if (!styles.empty())
        return styles;
    for (const auto& entry : d2aAllFontInfos)
        if (FamilyMatches(*entry, type, name) && styles.Index(entry->GetStyle()) == wxNOT_FOUND) {
            styles.Add(entry->GetStyle());
            d2aRecentFontInfos.push_back(std::make_unique<d2aFontInfo>(*entry));
        }
    return styles;
}

// The extra of (type, name, style), from the recent fonts first.
wxString FindExtra(const d2aFontInfo& wanted)
{
    auto matches = [&](const d2aFontInfo& entry) {
        return FamilyMatches(entry, wanted.GetType(), wanted.GetName()) &&
               entry.GetStyle() == wanted.GetStyle();
    };
    for (const auto& entry : d2aRecentFontInfos)
        if (matches(*entry))
            return entry->GetExtra();
    for (const auto& entry : d2aAllFontInfos)
        if (matches(*entry)) {
            d2aRecentFontInfos.push_back(std::make_unique<d2aFontInfo>(*entry));
            return entry->GetExtra();
        }
    // No entry matched in either list: the caller gets an empty extra.
    return wxString();
}

} // namespace

void d2aInitTextFontList(const wxArrayString& names, const wxString& type)
{
    // A filled list is left alone, so later calls with other names change nothing. If the names
    // matched no font, the list is empty again and the next call reads it anew.
    if (!d2aAllFontInfos.empty())
        return;
    d2aFont::GetInfoList(d2aAllFontInfos);
    if (names.empty() || type.empty())
        return;
    d2aFontInfoList chosen;
    for (const auto& entry : d2aAllFontInfos)
        for (const wxString& name : names)
            if (entry->GetType() == type && entry->GetName() == name)
                chosen.push_back(std::make_unique<d2aFontInfo>(*entry));
    d2aAllFontInfos = std::move(chosen);
}

d2aTextChanges::d2aTextChanges()
{
    d2aRecentFontInfos.clear();
}

d2aTextChanges::d2aTextChanges(const d2aFont& font, unsigned textflags, int alignment)
{
    Set(font, textflags, alignment, false);
}

d2aTextChanges d2aTextChanges::FontOnly(const d2aFont& font)
{
    // The constructor turns all the "same" flags on, so the two that do not concern the font are
    // cleared afterwards. GetTextFlags and GetAlignment then return their fallback, and the two
    // numbers passed here do not reach a text.
    d2aTextChanges changes(font, 0x1a, 9);
    changes.m_sameAlignment = changes.m_sameTextflags = false;
    return changes;
}

void d2aTextChanges::Set(const d2aFont& font, unsigned textflags, int alignment, bool keepStyles)
{
    if (font.GetData() != m_font.GetData())
        m_font = font;
    m_textflags = textflags;
    m_alignment = alignment;
    // One text agrees with itself in everything. Merge can only clear these flags, so they must
    // start as true.
    m_fontSet = m_sameName = m_sameType = m_sameStyle = m_sameSize = m_sameAlignment = m_sameTextflags = true;
    if (keepStyles)
        return;
    m_styles.clear();
    const d2aFontInfo& info = m_font.GetFontInfo();
    for (const auto& entry : d2aAllFontInfos)
        if (FamilyMatches(*entry, info.GetType(), info.GetName()) &&
            m_styles.Index(entry->GetStyle()) == wxNOT_FOUND)
            m_styles.Add(entry->GetStyle());
}

void d2aTextChanges::Merge(const d2aFont& font, unsigned textflags, int alignment)
{
    // Each text is compared with the first one, and a cleared flag stays cleared: with sizes 10,
    // 12 and 10 the second text clears m_sameSize and the third is not compared.
    const d2aFontInfo& d = font.GetFontInfo();
    const d2aFontInfo& r = m_font.GetFontInfo();
    if (m_sameType && r.GetType() != d.GetType())
        m_sameType = false;
    // Tests m_fontSet and not m_sameName, so that the styles go on shrinking with each further
    // family. Regular, Bold and Italic merged with a family of Regular and Bold leave Regular and
    // Bold.
    if (m_fontSet && r.GetName() != d.GetName()) {
        m_sameName = false;
        wxArrayString common;
        for (const wxString& style : FamilyStyles(d.GetType(), d.GetName()))
            if (m_styles.Index(style) != wxNOT_FOUND)
                common.Add(style);
        m_styles = common;
    }
    if (m_sameStyle && r.GetStyle() != d.GetStyle())
        m_sameStyle = false;
    if (m_sameSize && r.GetSize() != d.GetSize())
        m_sameSize = false;
    if (m_sameAlignment && m_alignment != alignment)
        m_sameAlignment = false;
    if (m_sameTextflags && m_textflags != textflags)
        m_sameTextflags = false;
}

int d2aTextChanges::Collect(const d2aCanvasObjectList& objects, std::uint64_t mask)
{
    int count = 0;
    for (const d2aCanvasObjectPtr& object : objects) {
        auto* text = wxDynamicCast(object.Get(), d2aText);
        if (!text || !text->CheckMask(mask) || text->GetFixedStyle() ||
            d2aCanvasObject::PropIdRelease->GetPropertyValue(text))
            continue;
        text->SetBin2(true);
        const bool substituted = text->GetFontSubstituted();
        // Only a text that passed the filter counts as the first; if none does, the record stays
        // as it was and 0 is returned. The flags for a substituted font are cleared after this
        // call because Set turns them on.
        if (count == 0)
            Set(text->GetFont(), unsigned(text->GetTextFlags()), text->GetAlignment(), substituted);
        else
            Merge(text->GetFont(), unsigned(text->GetTextFlags()), text->GetAlignment());
        // The font kept for saving is not the one the user sees.
        if (substituted)
            m_sameName = m_sameStyle = false;
        ++count;
    }
    return count;
}

void d2aTextChanges::SetStyle(const wxString& style)
{
    d2aFontInfo info = m_font.GetFontInfo();
    info.SetStyle(style);
    m_font = d2aFont(info, false);
    m_sameStyle = true;
}

d2aFont d2aTextChanges::MakeFont(const d2aFont& font, wxArrayString styles, wxArrayString extras) const
{
    return d2aFont(MakeFontInfo(font.GetFontInfo(), styles, extras), false);
}

d2aFontInfo d2aTextChanges::MakeFontInfo(const d2aFontInfo& current, const wxArrayString& styles,
                                         const wxArrayString& extras) const
{
    // Starts from the text's own description, so whatever is not common stays: a record that
    // shares only size 12 turns a bold text of size 10 into a bold one of size 12.
    d2aFontInfo info = current;
    const d2aFontInfo& r = m_font.GetFontInfo();
    if (m_sameType && r.GetType() != info.GetType())
        info.SetType(r.GetType());
    if (m_sameName && r.GetName() != info.GetName()) {
        info.SetName(r.GetName());
        if (!m_sameStyle) {
            // "Regular", or better the text's own style, where the new
            // family has it.
            wxString style, extra;
            // "Regular" is taken only while nothing has been found, but the text's own style
            // replaces it wherever it stands. With Regular, Bold and a bold text the result is
            // Bold; with neither present, style and extra become empty.
            for (size_t i = 0; i < styles.size(); ++i)
                if ((style.empty() && styles[i] == "Regular") || styles[i] == current.GetStyle()) {
                    style = styles[i];
                    // The extras run parallel to the styles but may be fewer; a style without one
                    // gets an empty extra.
                    extra = i < extras.size() ? extras[i] : wxString();
                }
            info.SetStyle(style);
            info.SetExtra(extra);
        }
    }
    if (m_sameStyle && (r.GetStyle() != current.GetStyle() || r.GetExtra() != current.GetExtra())) {
        info.SetStyle(r.GetStyle());
        // The record's extra belongs to the record's family. For a text that keeps another family
        // it is looked up, and the style must already be set in info because FindExtra searches by
        // it.
        info.SetExtra(m_sameName ? r.GetExtra() : FindExtra(info));
    }
    if (m_sameSize && r.GetSize() != info.GetSize())
        info.SetSize(r.GetSize());
    return info;
}
