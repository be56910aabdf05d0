#include <derav2a/artbase/d2aStyleText.h>

#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aNumberText.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/general/d2aVariableMap.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/translation.h>

#include <array>

namespace
{
wxString LookUpColourText(const wxColour& colour)
{
    // The database matches red, green and blue only; a translucent colour
    // must keep its alpha, so check the name's colour whole.
    const wxString name = wxTheColourDatabase->FindName(colour);
    if (!name.empty() && wxTheColourDatabase->Find(name) == colour)
        return name;
    return "#" + ColourToHexText(colour);
}
} // namespace

wxString d2aColourToText(const wxColour& colour)
{
    if (!colour.IsOk())
        return LookUpColourText(colour);
    // The database is searched by value, name by name, and a save asks for
    // the same few colours over and over: each thread keeps its last answers
    // by all four channels. The program adds no colours to the database, so
    // an answer stays right for the database it came from.
    struct Known {
        const wxColourDatabase* database = nullptr;
        wxUint32 rgba = 0;
        wxString text;
    };
    thread_local std::array<Known, 16> known;
    const wxUint32 rgba = colour.GetRGBA();
    Known& entry = known[(rgba ^ (rgba >> 8) ^ (rgba >> 16) ^ (rgba >> 24)) % known.size()];
    if (entry.database != wxTheColourDatabase || entry.rgba != rgba || entry.text.empty())
        entry = {wxTheColourDatabase, rgba, LookUpColourText(colour)};
    return entry.text;
}

wxColour d2aHexTextToColour(const wxString& hex)
{
    const size_t length = hex.length();
    if (length != 6 && length != 8)
        return *wxBLACK;
    unsigned char channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < length / 2; ++i) {
        unsigned long value = 0;
        if (!hex.Mid(2 * i, 2).ToULong(&value, 16) || !wxIsxdigit(hex[2 * i]) || !wxIsxdigit(hex[2 * i + 1]))
            return *wxBLACK;
        channels[i] = static_cast<unsigned char>(value);
    }
    return wxColour(channels[0], channels[1], channels[2], channels[3]);
}

wxColour d2aTextToColour(const wxString& text)
{
    if (text.StartsWith("#"))
        return d2aHexTextToColour(text.Mid(1));
    const wxColour named = text.empty() ? wxColour() : wxTheColourDatabase->Find(text);
    return named.IsOk() ? named : *wxBLACK;
}

wxString d2aStyleToText(const d2aStyleNames& table, int32_t style)
{
    if (style >= 0 && style < table.count && table.names[style][0] != '\0')
        return table.names[style];
    TheGeneralGlobal->ReportError(d2aError_XMLparse, wxTRANSLATE("CVG : invalid style"));
    return table.invalidName;
}

int32_t d2aTextToStyle(const d2aStyleNames& table, const wxString& text)
{
    if (text.empty()) {
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse, _("CVG : invalid style %s"), text);
        return table.invalidNumber;
    }
    for (int32_t i = 0; i < table.count; ++i)
        if (table.names[i][0] != '\0' && d2aXMLSameText(text, table.names[i]))
            return i;
    int32_t number = 0;
    if (!d2aTextToNumber(text, number, d2aNumberEnd::Prefix))
        number = 0;
    return number;
}

void d2aMaskFromColour(wxBitmap& bitmap, const wxColour& colour)
{
    if (bitmap.IsOk())
        bitmap.SetMask(new wxMask(bitmap, colour));
}

void d2aPatternFile::Load(d2aIOHandlerXMLPull& in)
{
    const wxString name = in.GetAttributeValue("filename");
    wxImage image;
    if (name.empty()) {
        wxLogError(_("CVG : bitmap file for %s not specified or empty"), kind);
    } else {
        fileName = d2aImagePath().FindValidPath(name, true, d2aPathList::VariablesOnly);
        if (fileName.empty()) {
            wxLogError(_("CVG : Could not load bitmap \"%s\" for %s from path \"%s\" "), name, kind,
                       d2aImagePath().GetAsString());
        } else {
            wxLogNull quiet;
            if (!image.LoadFile(fileName, wxBITMAP_TYPE_BMP))
                image = wxImage();
        }
        if (!fileName.empty() && !image.IsOk())
            wxLogError(_("CVG : Could not load bitmap %s for %s"), fileName, kind);
    }
    stipple = image.IsOk() ? wxBitmap(image) : wxNullBitmap;
}

namespace
{

// A generated name for a bitmap that has no file yet. The counter starts
// anew each run, so names already taken in the folder (by another drawing)
// are passed over.
wxString FreePatternName(const wxString& folder)
{
    for (;;) {
        const wxString name = wxString::Format("canpat_%ld.bmp", static_cast<long>(d2aNewId()));
        if (!wxFileName::FileExists(wxFileName(folder, name).GetFullPath()))
            return name;
    }
}

// The folder new bitmaps go to: the drawing's own when its saver set one,
// else the layer save folder when layer files are in use.
wxString PatternFolder()
{
    if (!d2aPatternSaveFolder().empty())
        return d2aPatternSaveFolder();
    d2aVariableMap& variables = d2aGeneralGlobal::GetVariableMap();
    const std::optional<wxString> layers = variables.GetVariableString("derav2alayers");
    const std::optional<wxString> folder = variables.GetVariableString("layerFileSavePath");
    if (!layers || layers->empty() || !folder)
        return wxString();
    if (!wxDirExists(*folder))
        wxFileName::Mkdir(*folder, 0777, wxPATH_MKDIR_FULL);
    wxASSERT_MSG(wxDirExists(*folder),
                 *folder + *layers + " directory does not exist, and could not be created");
    return *folder;
}

} // namespace

void d2aPatternFile::Save(d2aIOHandlerXMLWrite& out)
{
    if (fileName.empty() ||
        d2aImagePath().FindValidPath(fileName, true, d2aPathList::VariablesOnly).empty()) {
        const wxString folder = PatternFolder();
        if (fileName.empty())
            fileName = FreePatternName(folder);
        const wxString target = wxFileName(folder, wxFileName(fileName).GetFullName()).GetFullPath();
        // Whole or not at all, as every file of the user's; a failed write
        // tells the file and the system's reason.
        wxString why = wxString::Format("Could not save bitmap %s for %s", target, kind);
        bool saved = false;
        wxMemoryOutputStream encoded;
        bool ready = false;
        if (stipple.IsOk()) {
            wxLogNull quiet;
            ready = stipple.ConvertToImage().SaveFile(encoded, wxBITMAP_TYPE_BMP);
        }
        if (ready) {
            const wxStreamBuffer* bytes = encoded.GetOutputStreamBuffer();
            saved = d2aAtomicFile::WriteFile(target, bytes->GetBufferStart(), size_t(encoded.GetSize()),
                                             d2aAtomicFile::DefaultMode, &why);
        }
        if (!saved)
            wxLogError("%s", why);
    }
    out.WriteAttribute("filename", wxFileName(fileName).GetFullName());
}

void d2aStyleNextEvent(d2aIOHandlerXMLPull& in)
{
    in.Next();
}

void d2aStyleEndElement(d2aIOHandlerXMLPull& in)
{
    in.Require(END_TAG, "o");
    in.Next();
}

void d2aStyleStartElement(d2aIOHandlerXMLWrite& out, const char* className, const char* type)
{
    out.WritePreparedStart("o");
    out.WritePreparedUtf8(" classname=\"", className);
    if (type)
        out.WritePreparedUtf8(" type=\"", type);
}

void d2aStyleEndAttributes(d2aIOHandlerXMLWrite& out)
{
    out.WriteEndAttributes();
}

void d2aStyleEndElement(d2aIOHandlerXMLWrite& out)
{
    out.WriteEndElement();
}
