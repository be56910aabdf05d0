#include <derav2a/artbase/d2aFontMatch.h>

#include <derav2a/artbase/d2aFontDc.h>
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aFontStroke.h>
#include <derav2a/artbase/d2aSearchPaths.h>

#include <fontconfig/fontconfig.h>
#include FT_TRUETYPE_TABLES_H
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <wx/translation.h>

namespace
{

// Files of an extension directly in every existing font folder, each
// folder's files in name order. Font files come as "arial.ttf" and as
// "GOTH.CHR" alike, so the extension is compared without regard to case.
wxArrayString FontFiles(const wxString& extension)
{
    wxArrayString all;
    for (const wxString& folder : d2aFontPath()) {
        // A folder of the search path need not exist; opening a missing one would log an error.
        if (!wxDirExists(folder))
            continue;
        wxArrayString files;
        wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES);
        files.Sort();
        for (const wxString& file : files)
            if (wxFileName(file).GetExt().IsSameAs(extension, false))
                all.push_back(file);
    }
    return all;
}

void Discard(d2aFontRefData* data)
{
    if (data)
        data->DecRef();
}

// Keeps data that loaded; discards the rest.
d2aFontRefData* IfOk(d2aFontRefData* data)
{
    // Font data reports a failed load through m_ok and not by an exception, so a new object has to
    // pass here before it is handed on.
    if (data && data->m_ok)
        return data;
    Discard(data);
    return nullptr;
}

d2aFontRefData* NewStroke(const wxString& file, const d2aFontInfo& info)
{
    auto* data = new d2aFontStrokeData(file, info.GetSize(), false, 0);
    // The pen comes from the description asked for and not from the list entry that supplied the
    // file.
    data->SetStyle(info.GetStyle());
    return data;
}

wxString FcText(FcPattern* pattern, const char* object, int id = 0)
{
    // The text belongs to the pattern and is copied before the pattern can be destroyed. A missing
    // value gives an empty text, which the loops over family names take as their end.
    FcChar8* text = nullptr;
    if (FcPatternGetString(pattern, object, id, &text) != FcResultMatch || !text)
        return wxString();
    return wxString::FromUTF8(reinterpret_cast<const char*>(text));
}

// The first family the configuration adds to a name it does not know.
wxString FallbackStart()
{
    static const wxString start = [] {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("d2a no such family"));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        // Value 0 is the invented name itself, so value 1 is the first one the configuration
        // added. It is looked up once per process.
        const wxString first = FcText(pattern, FC_FAMILY, 1);
        FcPatternDestroy(pattern);
        return first;
    }();
    return start;
}

} // namespace

bool DcFontEnumerator::OnFacename(const wxString& facename)
{
    m_faceNames.push_back(facename);
    return true;
}

void d2aGetFreetypeInfoList(d2aFontInfoList& list)
{
    FT_Library library = d2aFreetypeLibrary();
    if (!library)
        return;
    // Just the first face of a file is listed. Bitmap-only faces are not sifted out here;
    // d2aFontFreetypeData refuses them when a matcher tries to load one.
    for (const wxString& file : FontFiles("ttf")) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.fn_str(), 0, &face) != 0)
            continue;
        list.push_back(std::make_unique<d2aFontInfo>(
            "Freetype font", wxString::FromUTF8(face->family_name ? face->family_name : ""),
            wxString::FromUTF8(face->style_name ? face->style_name : ""), 1.0, file));
        FT_Done_Face(face);
    }
}

void d2aGetStrokeInfoList(d2aFontInfoList& list)
{
    // The percent signs are no formats.
    static const char* const pens[] = {wxTRANSLATE("Pixel Pen"),
                                       wxTRANSLATE("Normalized Pen"),
                                       /* xgettext:no-c-format */ wxTRANSLATE(" 2% of height"),
                                       /* xgettext:no-c-format */ wxTRANSLATE(" 5% of height"),
                                       /* xgettext:no-c-format */ wxTRANSLATE(" 7% of height"),
                                       /* xgettext:no-c-format */ wxTRANSLATE("10% of height"),
                                       /* xgettext:no-c-format */ wxTRANSLATE("15% of height"),
                                       /* xgettext:no-c-format */ wxTRANSLATE("20% of height")};
    for (const wxString& file : FontFiles("chr")) {
        wxFFile in;
        std::vector<unsigned char> bytes(4096);
        {
            wxLogNull quiet;
            if (!in.Open(file, "rb"))
                continue;
        }
        // The header is looked for in the first 4096 bytes; a shorter file leaves just the bytes
        // read.
        bytes.resize(in.Read(bytes.data(), bytes.size()));
        d2aStrokeFontHeader header;
        if (!d2aReadStrokeFontHeader(bytes, header))
            continue;
        const wxString name = d2aFontStrokeData::MappedName(header.internalName);
        // One file gives eight entries that differ only in the pen, and the extra text is the bare
        // file name, where the FreeType list has the whole path.
        for (const char* pen : pens)
            list.push_back(
                std::make_unique<d2aFontInfo>("Stroke font", name, pen, 1.0, wxFileName(file).GetFullName()));
    }
}

void d2aGetWindowInfoList(d2aFontInfoList& list)
{
    DcFontEnumerator enumerator;
    enumerator.EnumerateFacenames(wxFONTENCODING_SYSTEM);
    // Offered for each face without asking whether it has them; d2aMatchWindow later reads the
    // slant and weight out of these words.
    static const char* const styles[] = {"Regular", "Italic", "Bold", "Bold Italic", "Light", "Light Italic"};
    for (const wxString& face : enumerator.m_faceNames)
        for (const char* style : styles)
            list.push_back(std::make_unique<d2aFontInfo>("Device font", face, style, 1.0, wxString()));
}

void d2aFont::GetInfoList(d2aFontInfoList& list)
{
    d2aGetFreetypeInfoList(list);
    d2aGetStrokeInfoList(list);
    d2aGetWindowInfoList(list);
}

// Gives 0 for an upright face of weight 400 and normal width, and more the further a face is from
// it. A bold face of weight 700 gives 300, a light italic of weight 300 gives 2000 + 100 = 2100.
// Other font types only tell "Regular" from the rest.
int d2aFontDistanceFromRegular(const d2aFontInfo& info)
{
    if (info.GetType() != "Freetype font")
        return info.GetStyle() == "Regular" ? 0 : 1;
    // The faces are opened once: the font dialog asks on every preview.
    static std::map<wxString, int> known;
    const auto found = known.find(info.GetExtra());
    if (found != known.end())
        return found->second;
    // Stays for a file that cannot be opened, which ranks it behind every face that can.
    int distance = 100000;
    FT_Library library = d2aFreetypeLibrary();
    FT_Face face = nullptr;
    if (library && FT_New_Face(library, info.GetExtra().fn_str(), 0, &face) == 0) {
        const bool bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
        bool slanted = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
        // Starting values from the style flags, for a face without a usable OS/2 table. Class
        // values out of range leave them as they are.
        int weight = bold ? 700 : 400, width = 5;
        if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
            os2 && os2->version != 0xFFFF) {
            if (os2->usWeightClass >= 1 && os2->usWeightClass <= 1000)
                weight = os2->usWeightClass;
            if (os2->usWidthClass >= 1 && os2->usWidthClass <= 9)
                width = os2->usWidthClass;
            // Bit 9 of fsSelection: oblique.
            slanted = slanted || (os2->fsSelection & 0x200) != 0;
        }
        // A slant weighs more than any weight, a width step more than a
        // weight step of 100.
        distance = (slanted ? 2000 : 0) + std::abs(width - 5) * 150 + std::abs(weight - 400);
        FT_Done_Face(face);
    }
    known.emplace(info.GetExtra(), distance);
    return distance;
}

// For the wanted name "Arial", a candidate "Arial" scores 4, "ARIAL" 3, "Arial Black" 1 and
// "Courier" 0. An empty name is contained in every other and scores 1.
int d2aFontNameScore(const wxString& candidate, const wxString& wanted)
{
    if (candidate == wanted)
        return 4;
    const wxString a = candidate.Upper(), b = wanted.Upper();
    if (a == b)
        return 3;
    if (a.Contains(b) || b.Contains(a))
        return 1;
    return 0;
}

// Returns loaded data or null. With force, the type and the file named in the description are
// ignored, since that file may belong to another kind of font.
d2aFontRefData* d2aMatchFreetype(const d2aFontInfo& info, bool force)
{
    if (!force && info.GetType().Upper() != "FREETYPE FONT")
        return nullptr;
    // The named file is the whole answer: if it does not load, no other face is searched for.
    if (!force && !info.GetExtra().empty())
        return IfOk(new d2aFontFreetypeData(info.GetExtra(), info.GetSize()));
    d2aFontInfoList list;
    d2aGetFreetypeInfoList(list);
    // Name and style both exact comes first; a file that does not load lets the search go on to
    // the next.
    for (const auto& candidate : list)
        if (candidate->GetName() == info.GetName() && candidate->GetStyle() == info.GetStyle())
            if (d2aFontRefData* data = IfOk(new d2aFontFreetypeData(candidate->GetExtra(), info.GetSize())))
                return data;
    // By name; among the faces of the best name the one nearest the
    // regular face, so that a style the family lacks gives its regular face
    // and not whichever of its files comes first.
    d2aFontRefData* best = nullptr;
    int bestScore = 0, bestDistance = 0;
    for (const auto& candidate : list) {
        const int score = d2aFontNameScore(candidate->GetName(), info.GetName());
        // Tested before the distance, which may have to open the file.
        if (score == 0 || score < bestScore)
            continue;
        const int distance = d2aFontDistanceFromRegular(*candidate);
        if (score == bestScore && distance >= bestDistance)
            continue;
        // The score and distance rise to a candidate's values only after it has loaded, so a
        // broken file cannot shut out a lesser match. On a tie the earlier one stays.
        if (d2aFontRefData* data = IfOk(new d2aFontFreetypeData(candidate->GetExtra(), info.GetSize()))) {
            Discard(best);
            best = data;
            bestScore = score;
            bestDistance = distance;
        }
    }
    return best;
}

d2aFontRefData* d2aMatchStroke(const d2aFontInfo& info, bool force)
{
    if (!force && info.GetType().Upper() != "STROKE FONT")
        return nullptr;
    // Unlike the FreeType matcher, this one goes on to search by name when the named file does not
    // load.
    if (!force && !info.GetExtra().empty())
        if (d2aFontRefData* data = IfOk(NewStroke(info.GetExtra(), info)))
            return data;
    d2aFontInfoList list;
    d2aGetStrokeInfoList(list);
    for (const auto& candidate : list)
        if (candidate->GetName() == info.GetName())
            if (d2aFontRefData* data = IfOk(NewStroke(candidate->GetExtra(), info)))
                return data;
    // There is no ranking here: the first loadable font whose name contains the wanted one, or is
    // contained in it, is taken in list order.
    const wxString wanted = info.GetName().Upper();
    for (const auto& candidate : list) {
        const wxString name = candidate->GetName().Upper();
        if (name.Contains(wanted) || wanted.Contains(name))
            if (d2aFontRefData* data = IfOk(NewStroke(candidate->GetExtra(), info)))
                return data;
    }
    return nullptr;
}

d2aFontRefData* d2aMatchWindow(const d2aFontInfo& info, bool force)
{
    if (!force && info.GetType().Upper() != "DEVICE FONT")
        return nullptr;
    const wxString style = info.GetStyle().Upper();
    const wxFontStyle slant = style.Contains("ITALIC") ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL;
    // Light is tested before bold, so a style with both words gives a light font.
    const wxFontWeight weight = style.Contains("LIGHT")  ? wxFONTWEIGHT_LIGHT
                                : style.Contains("BOLD") ? wxFONTWEIGHT_BOLD
                                                         : wxFONTWEIGHT_NORMAL;
    return IfOk(new d2aFontDcData(info.GetSize(), wxFONTFAMILY_SWISS, slant, weight, false, info.GetName(),
                                  wxFONTENCODING_DEFAULT));
}

// With force each kind is tried in turn, so a stroke font is reached only when no FreeType name
// fits at all, and a window font only when neither kind of file does.
d2aFontRefData* d2aMatchFont(const d2aFontInfo& info, bool force)
{
    if (d2aFontRefData* data = d2aMatchFreetype(info, force))
        return data;
    if (d2aFontRefData* data = d2aMatchStroke(info, force))
        return data;
    return d2aMatchWindow(info, force);
}

bool FindFontFileByFaceName(const wxString& face, wxString& name, wxString& file)
{
    name.clear();
    file.clear();
    wxString family = face;
    bool bold = false, italic = false;
    // Italic is taken off before bold because it stands last: "Arial Bold Italic" becomes "Arial
    // Bold" and then "Arial", with both flags set.
    if (family.EndsWith(" Italic", &family))
        italic = true;
    if (family.EndsWith(" Bold", &family))
        bold = true;
    family.Trim(true).Trim(false);
    if (family.empty())
        return false;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.utf8_str().data()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    // The configuration lists the family, its metric-compatible stand-ins
    // ("Arial" gives "Liberation Sans"), then the fallbacks it offers for
    // any name at all: only fonts before those fallbacks count.
    const wxString fallback = FallbackStart();
    wxArrayString accepted;
    for (int i = 0;; ++i) {
        const wxString listed = FcText(pattern, FC_FAMILY, i);
        // The first entry is the family asked for and is accepted even when it is the fallback
        // font itself, which would otherwise not be found by its own name.
        if (listed.empty() || (i > 0 && listed == fallback))
            break;
        accepted.push_back(listed.Upper());
    }
    FcResult result = FcResultNoMatch;
    // Fontconfig answers with the nearest font it has, even for an unknown name, so a match alone
    // proves nothing and its family is checked against the accepted ones.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool found = false;
    if (match) {
        // A font can carry several family names, for instance in different languages; one accepted
        // name is enough.
        for (int i = 0; !found; ++i) {
            const wxString matched = FcText(match, FC_FAMILY, i);
            if (matched.empty())
                break;
            found = accepted.Index(matched.Upper()) != wxNOT_FOUND;
        }
        if (found) {
            file = FcText(match, FC_FILE);
            name = FcText(match, FC_FAMILY) + " " + FcText(match, FC_STYLE);
            found = !file.empty();
        }
        // Both patterns belong to this function and are destroyed after the texts have been copied
        // out of them.
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    if (!found)
        name.clear();
    return found;
}
