// A text style given to every chosen text under a parent: font type, name,
// style and size, alignment and text flags, as far as the changes mark them.
#pragma once

#include <derav2a/artbase/d2aFont.h>
#include <derav2a/canvas/d2aTextChanges.h>
#include <derav2a/canvas/src/drawing/d2aCommandMasked.h>

#include <cstdint>
#include <vector>

class d2aText;

class d2aCommand_SetTextChangesMask : public d2aCommandMasked
{
public:
    // number travels with the command for its caller.
    d2aCommand_SetTextChangesMask(d2aCanvasObject* parent, const d2aTextChanges& changes, int number,
                                  d2aCanvasOFlagsMask mask);
    bool Do() override;
    bool Undo() override;
    bool Redo() override;

    int GetNumber() const { return m_number; }
    const d2aCanvasObjectList& GetChangedTexts() const { return m_changedTexts; }

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }

private:
    // The font the changes make of a text's font; the text's own when they
    // change nothing about it.
    d2aFont NewFont(const d2aFont& current, const wxArrayString& styles, const wxArrayString& extras) const;
    void ChangeText(d2aText& text, const wxArrayString& styles, const wxArrayString& extras);
    void ExchangeTexts();

    std::vector<d2aFont> m_fonts;
    std::vector<int> m_alignments;
    std::vector<std::int32_t> m_textflags;
    d2aTextChanges m_changes;
    int m_number;
    d2aCanvasObjectList m_changedTexts;
};
