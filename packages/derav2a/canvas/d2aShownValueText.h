// What the texts that show a value of another object share: the value's
// name and " = " lead the text when asked and cannot be edited, the value's
// text follows, and the whole text is built anew whenever the box is.
#pragma once

#include <derav2a/canvas/d2aText.h>

class d2aIOHandlerXmlSerIn;
class d2aIOHandlerXmlSerOut;
class d2aPropertyId;

class d2aShownValueText : public d2aText
{
public:
    bool GetShowName() const { return m_showName; }

protected:
    // Visible, edited as a child, drawn after its parent.
    d2aShownValueText();
    d2aShownValueText(const d2aShownValueText& other, d2aCloneOptions options, d2aRefMap* refs);

    // The id whose name leads the text (none: no name), and the text of the
    // value shown (empty when there is none).
    virtual const d2aPropertyId* ShownId() const = 0;
    virtual wxString ShownValueText() const = 0;

    // What the user typed after the name part.
    wxString EditedValue() const;
    // The attributes of the element: "showname" (left out when false where
    // asked) and the shown id's name as "propertyId".
    void WriteShownAttributes(d2aIOHandlerXmlSerOut& out, bool showNameOnlyIfTrue) const;
    // "showname", false when absent; the text is built anew.
    void ReadShowName(const d2aIOHandlerXmlSerIn& in);

    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;

    bool m_showName = true;

private:
    void RebuildText();
};
