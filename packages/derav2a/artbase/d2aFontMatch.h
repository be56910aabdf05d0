// The fonts the system offers as records, the matchers that turn a record
// back into font data, and the lookup of a face's TrueType file.
#pragma once

#include <derav2a/artbase/d2aFont.h>

#include <wx/fontenum.h>

class d2aFontRefData;

// The face names of the window system.
class DcFontEnumerator : public wxFontEnumerator
{
public:
    bool OnFacename(const wxString& facename) override;
    wxArrayString m_faceNames;
};

// One record per *.ttf file directly in the font folders.
void d2aGetFreetypeInfoList(d2aFontInfoList& list);
// Eight records (one per pen) per valid *.chr file.
void d2aGetStrokeInfoList(d2aFontInfoList& list);
// Six records (styles) per face name of the window system.
void d2aGetWindowInfoList(d2aFontInfoList& list);

// Each gives new data (one reference, to be taken over) or null.
d2aFontRefData* d2aMatchFreetype(const d2aFontInfo& info, bool force);
d2aFontRefData* d2aMatchStroke(const d2aFontInfo& info, bool force);
d2aFontRefData* d2aMatchWindow(const d2aFontInfo& info, bool force);
// FreeType, stroke, window: the first that gives data.
d2aFontRefData* d2aMatchFont(const d2aFontInfo& info, bool force);

// How far a listed face lies from its family's regular one: 0 for regular
// weight, upright and normal width, more the bolder, lighter, narrower or
// wider it is, most for a slant. Other types: 0 for the style "Regular",
// else 1.
int d2aFontDistanceFromRegular(const d2aFontInfo& info);

// The rank of a listed FreeType name against a requested one: 4 equal,
// 3 equal ignoring case, 1 one contains the other (upper-cased), 0 none.
int d2aFontNameScore(const wxString& candidate, const wxString& wanted);

// The TrueType file of a face name ("Arial", "Arial Bold Italic"): the
// font the system's font configuration gives for the family, weight and
// slant, but only when that font is the family or one the configuration
// names as its stand-in (fontconfig offers some font for any name). name
// gets the matched family and style, file the full path.
bool FindFontFileByFaceName(const wxString& face, wxString& name, wxString& file);
