// Text forms shared by the file form of fills and strokes: colours, style
// names and the bitmap files of pattern styles.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <cstdint>

class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;

// The two passes over an element: its attributes, then its content.
enum class d2aStylePart { Attributes, Content };

// The colour database's name of a colour equal in all four channels, else
// "#" and eight upper-case hex digits (red, green, blue, alpha).
wxString d2aColourToText(const wxColour& colour);
// "#" and six or eight hex digits, or a colour database name; anything
// else is opaque black.
wxColour d2aTextToColour(const wxString& text);
// Hex digits without "#": six give an opaque colour, eight one with alpha,
// any other length or a non-hex digit opaque black.
wxColour d2aHexTextToColour(const wxString& hex);

// A style name table: names indexed by style number; empty entries have
// no name.
struct d2aStyleNames {
    const char* const* names;
    int32_t count;
    // Text given for a number without a name.
    const char* invalidName;
    // Number given for an empty text.
    int32_t invalidNumber;
};

// The name of a style number; a number without a name is reported as
// "CVG : invalid style" and gives the table's invalid name.
wxString d2aStyleToText(const d2aStyleNames& table, int32_t style);
// An exact name gives its number, other text the leading decimal digits
// (0 when there are none); empty text is reported as
// "CVG : invalid style %s" and gives the table's invalid number.
int32_t d2aTextToStyle(const d2aStyleNames& table, const wxString& text);

// The bitmap part of a pattern fill or stroke. kind names the data class in
// messages ("d2aPatternFillData", "d2aPatternStrokeData").
struct d2aPatternFile {
    wxBitmap& stipple;
    wxString& fileName;
    const char* kind;

    // Reads "filename" and loads the bitmap from the image search path.
    void Load(d2aIOHandlerXMLPull& in);
    // Writes "filename"; a bitmap not found on the image search path is
    // written first, under a name that no other file in the target folder
    // has.
    void Save(d2aIOHandlerXMLWrite& out);
};

// Steps of the "o" element of a fill or stroke.
void d2aStyleNextEvent(d2aIOHandlerXMLPull& in);
void d2aStyleEndElement(d2aIOHandlerXMLPull& in);
void d2aStyleStartElement(d2aIOHandlerXMLWrite& out, const char* className, const char* type);
void d2aStyleEndAttributes(d2aIOHandlerXMLWrite& out);
void d2aStyleEndElement(d2aIOHandlerXMLWrite& out);

// The rest of an "o" element after its kind was chosen from the start tag:
// both parts of the data (none for an empty style), the end tag.
template <typename Data> void d2aLoadStyleElement(d2aIOHandlerXMLPull& in, Data* data)
{
    if (data)
        data->DoLoad(in, d2aStylePart::Attributes);
    d2aStyleNextEvent(in);
    if (data)
        data->DoLoad(in, d2aStylePart::Content);
    d2aStyleEndElement(in);
}

// The whole "o" element: class name, the kind unless empty, both parts.
template <typename Data>
void d2aSaveStyleElement(d2aIOHandlerXMLWrite& out, const char* className, const char* type, Data* data)
{
    d2aStyleStartElement(out, className, data ? type : nullptr);
    if (data)
        data->DoSave(out, d2aStylePart::Attributes);
    d2aStyleEndAttributes(out);
    if (data)
        data->DoSave(out, d2aStylePart::Content);
    d2aStyleEndElement(out);
}

// Attaches a mask on which pixels of the colour are transparent.
void d2aMaskFromColour(wxBitmap& bitmap, const wxColour& colour);
