/*
 * Composes m_text from an uneditable name part and the value's text, with m_firstEditable marking
 * the border between them. DoUpdate rebuilds it before the base class works with the text, and
 * EditedValue later cuts the user's part off at the same border.
 */
#include <derav2a/canvas/d2aShownValueText.h>

#include <derav2a/general/d2aPropertyId.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <algorithm>

d2aShownValueText::d2aShownValueText() : d2aText("not specified")
{
    SetVisible(true);
    SetSubEditAsChild(true);
    SetPrerenderaschild(false);
}

d2aShownValueText::d2aShownValueText(const d2aShownValueText& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aText(other, options, refs), m_showName(other.m_showName)
{
}

wxString d2aShownValueText::EditedValue() const
{
    // With "width = 12" the border is 8 and the result is "12"; a text shorter than the border
    // gives an empty string.
    return m_text.Mid(std::min<size_t>(m_firstEditable, m_text.length()));
}

void d2aShownValueText::RebuildText()
{
    wxString text;
    const d2aPropertyId* id = ShownId();
    if (m_showName && id)
        text = id->GetName() + " = ";
    m_firstEditable = int(text.length());
    // A caret inside the name part moves to the first editable place; a negative caret is left as
    // it is.
    if (m_caret >= 0 && m_caret < m_firstEditable)
        m_caret = m_firstEditable;
    text += ShownValueText();
    m_text = text;
    m_changed = true;
}

bool d2aShownValueText::DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                                 const d2aBoundingBox& propbox)
{
    if (!m_bbox.GetValid())
        RebuildText();
    return d2aText::DoUpdate(mode, childbox, clipbox, propbox);
}

void d2aShownValueText::WriteShownAttributes(d2aIOHandlerXmlSerOut& out, bool showNameOnlyIfTrue) const
{
    out.WriteAttribute("showname", m_showName, showNameOnlyIfTrue);
    if (const d2aPropertyId* id = ShownId())
        out.WriteAttribute("propertyId", id->GetName());
}

void d2aShownValueText::ReadShowName(const d2aIOHandlerXmlSerIn& in)
{
    m_showName = in.GetAttributeValueBool("showname", false);
    SetPending(true);
}
