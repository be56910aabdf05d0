// Lines of text in one font at the object's position, placed around it by
// alignment bits. Used as a shape, as the habitat's text template and as the
// base of the program's value displays.
#pragma once

#include <derav2a/artbase/d2aFont.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/canvas/d2aStyleProperties.h>

#include <cstdint>

class d2aCanvasObjectMouseEvent;
class d2aCommand;
class d2aHandleMouseEvent;
class wxKeyEvent;

enum : std::int32_t {
    d2aTEXTFLAG_MULTILINE = 0x02,
    d2aTEXTFLAG_CARET = 0x08,
    d2aTEXTFLAG_NEXTLINEUP = 0x10,
    d2aTEXTFLAG_UPRIGHT = 0x20,
    d2aTEXTFLAG_BACKGROUND = 0x40,
    d2aTEXTFLAG_FRAME = 0x80,
};

// The alignment as names joined by "|" ("wxMINX|wxMAXY"); centred is "".
wxString d2aAlignmentToString(int alignment);
// The alignment bits named anywhere in the text; unknown words add nothing.
int d2aAlignmentFromString(const wxString& text);

class d2aText : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aText);
    wxDECLARE_EVENT_TABLE();
    D2A_DECLARE_SHAPE_PROPERTY_IDS()

public:
    static d2aPropertyIdFont* PropIdFont;
    // The text as it was when the edit copy was made.
    static d2aPropertyIdString* PropIdPreEditText;

    // At (0, 0) in the default canvas font, aligned top-left (9).
    explicit d2aText(const wxString& text = "not specified");
    // Turned by angle degrees, then moved to (x, y); up makes following
    // lines go towards +y.
    d2aText(const wxString& text, double x, double y, const d2aFont& font, double angle = 0, bool up = true,
            int alignment = wxMINX | wxMAXY);
    // Caret and selection are not copied.
    d2aText(const d2aText& other, d2aCloneOptions options, d2aRefMap* refs);

    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text);
    const d2aFont& GetFont() const { return m_font; }
    // The line spacing becomes the font size times factor.
    void SetFont(const d2aFont& font, double factor = 0.1);
    void SetTextHeight(double size);
    double GetLineSpacing() const { return m_linespace; }
    void SetLineSpacing(double spacing);
    int GetAlignment() const { return m_alignment; }
    void SetAlignment(int alignment);
    std::int32_t GetTextFlags() const { return m_textflags; }
    void SetTextFlags(std::int32_t flags);
    void SetShowCaret(bool show);
    void SetNextLineUp(bool up);
    void SetBackground(bool background);
    void SetFrame(bool frame);
    bool GetChanged() const { return m_changed; }
    bool GetFontSubstituted() const { return m_fontSubstituted; }
    // Cleared once the text's font was chosen anew: the stand-in is then
    // what it asked for.
    void SetFontSubstituted(bool substituted) { m_fontSubstituted = substituted; }
    int GetCaret() const { return m_caret; }
    // Kept within the text (-1 for no caret).
    void SetCaret(int caret);
    int GetSelectionStart() const { return m_selectionStart; }
    int GetSelectionEnd() const { return m_selectionEnd; }
    // Kept within the text, the start before the end.
    void SetSelection(int start, int end);
    int GetFirstEditable() const { return m_firstEditable; }
    void SetFirstEditable(int index);
    const wxPoint2DDouble& GetCaretPoint() const { return m_caretPoint; }

    // Edits of an edit copy, each submitted to the original as one undoable
    // text change.
    void DeleteSelection();
    void DeleteForward();
    void CollapseSelection();

    // Caret placement from a point: the line the point falls in, then the
    // character boundary nearest to it, never before the first editable
    // character. The world form maps through the context's transform.
    bool SetCaretWorld(const d2aIterC& ic, double x, double y);
    void SetCaretLocal(double x, double y);
    // s goes in at the caret; the caret follows it.
    void InsertAtCaret(const wxString& s);
    // s replaces the selection, or goes in at the caret without one.
    void InsertText(const wxString& s);
    // The clipboard's text, read as the paste keys read it and with its
    // line ends made the text's own, goes in at the caret as one step when
    // it comes; with replaceSelection in place of the selected characters.
    // The keys, the menus and the tool bars paste through here alike.
    void PasteAtCaret(bool replaceSelection = false);
    void SelectAll();
    wxString GetSelectedText() const;

    // Mode 1 types with a caret; other modes get handles: for a device font
    // one for the size and one for the direction, else the box handles.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;
    void DoEndEdit() override;
    // Pins, position and the eight points of the box.
    d2aCanvasObjectList* GetSnapVpath(std::uint32_t features) override;

    // The box of all lines in the text's coordinates (cached in caret mode).
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    // Turns the text by 180 degrees about its box centre where the view
    // would show it upside down; else the identity.
    d2aAffineMatrix GetUprightMatrix(const d2aIterC& ic) const;
    void DoRender(d2aIterC& ic, int clipparent) override;
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    // "pinc" at the box centre, "pin1" to "pin8" round the box.
    bool GeneratePins(d2aPinClass* pinClass, int task, double x, double y, double margin) override;
    // Moves the generated pins to the box as it is now; false without pins.
    bool RepositionPins() override;
    // One path of glyph outlines per drawn line.
    d2aCanvasObjectList* GetAsCanvasVpaths(bool transform = true) const override;

protected:
    // The edit copy's keys, mouse and handles.
    void OnChar(wxKeyEvent& event);
    void OnCanvasObjectMouseEvent(d2aCanvasObjectMouseEvent& event);
    void OnHandleEvent(d2aHandleMouseEvent& event);

    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;
    D2A_DECLARE_COPY_AND_XML()

    // Line i from index start up to end (its line feed or the text end).
    struct Line {
        int index;
        int start;
        int end;
    };
    // +1 when following lines go towards +y, else -1.
    int LineDirection() const { return (m_textflags & d2aTEXTFLAG_NEXTLINEUP) ? 1 : -1; }
    double LineStep() const { return m_linespace + m_font.GetLineHeight(); }
    // The box of one line at its place; an empty line has no width and the
    // full height.
    d2aBoundingBox LineBox(const Line& line) const;
    // Calls visit for every line whose start is at most (all) or below (not
    // all) the text length: the box counts a trailing empty line, drawing
    // does not.
    template <typename Visit> void ForEachLine(bool all, Visit visit) const;
    void ComputeCaretPoint();
    void DrawLines(d2aIterC& ic);
    void DrawPartlySelected(d2aIterC& ic, const Line& line, double y, bool background);
    void DrawSelected(d2aIterC& ic, const wxString& piece, double x, double y, int alignment);
    void DrawBoxRect(d2aIterC& ic);
    void DrawEditFrame(d2aIterC& ic);
    // Hands the copy's text to the original as one undoable step; with
    // onlyChanged only when text or alignment differ from the original's.
    void CommitToOriginal(bool onlyChanged = false);
    // To the history of the original's drawing; done at once without one.
    void SubmitToOriginal(d2aText& original, d2aCommand* command);
    // Edits of the key handler (d2aTextKeys.cpp).
    struct KeyStep;
    enum class KeyResult { Tail, NoTail, Skip };
    KeyResult ApplyKey(const wxKeyEvent& event, KeyStep& step);
    KeyResult ApplyNamedKey(const wxKeyEvent& event, KeyStep& step, bool& named);
    KeyResult ApplyControlKey(int code, KeyStep& step);
    KeyResult ApplyAltKey(int code, KeyStep& step);
    KeyResult ApplyBackspace(bool ctrl, KeyStep& step);
    KeyResult ApplyDelete(bool ctrl, KeyStep& step);
    KeyResult ApplyHorizontal(int code, bool ctrl, KeyStep& step);
    KeyResult TypeCharacter(const wxKeyEvent& event, KeyStep& step);
    void KeyTail(const KeyStep& step);
    void SwitchEditMode();
    bool HasSelection() const { return m_selectionStart != m_selectionEnd; }
    void EraseRange(int from, int to);
    void EraseSelection();
    void EraseCaretLine();
    int WordBackward(int from) const;
    int WordForward(int from) const;
    int LineStartOf(int index) const;
    int LineEndOf(int index) const;
    bool IsSeparatorAt(int index) const;
    // The clipboard: false when it cannot be opened or has no text.
    bool CopySelection() const;
    void InsertPasted(wxString pasted, bool replaceSelection);
    // The caret at a local point, the rule of SetCaretLocal for one line.
    int CaretInLine(const Line& line, double x) const;
    void DragRotateHandle(d2aIterC& ic, double x, double y);
    // The copy's matrix to the original as one undoable step.
    void SubmitRotationToOriginal(d2aText& original);
    void BoxPinPositions(wxPoint2DDouble& centre, wxPoint2DDouble (&outline)[8]) const;

    d2aFont m_font;
    // The description read from the file, written back while a substitute
    // font stands in for it.
    d2aFontInfo m_fontInfo;
    bool m_fontSubstituted = false;
    double m_linespace = 0;
    wxString m_text;
    std::int32_t m_textflags = d2aTEXTFLAG_MULTILINE | d2aTEXTFLAG_CARET | d2aTEXTFLAG_NEXTLINEUP;
    int m_caret = -1;
    wxPoint2DDouble m_caretPoint{0, 0};
    mutable d2aBoundingBox m_textBox;
    mutable bool m_changed = true;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    int m_firstEditable = 0;
    int m_alignment = wxMINX | wxMAXY;

private:
    static bool RegisterIds();
    static const bool sm_idsRegistered;
};
