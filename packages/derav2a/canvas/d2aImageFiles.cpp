#include <derav2a/canvas/d2aImageFiles.h>

#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <sys/stat.h>

namespace d2aImageFiles
{

namespace
{

// The stored type numbers are the GUI library's bitmap types of these
// formats; any other number is not handed to the library.
constexpr int imageFileTypes[] = {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_TIFF,
                                  wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_GIF};

// A GIF file is read whole before it is decoded; larger ones are refused.
constexpr wxFileOffset MaxGifBytes = 64 * 1024 * 1024;

std::uint32_t ImageBigEndian(const unsigned char* p, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | p[i];
    return value;
}

std::uint32_t ImageLittleEndian(const unsigned char* p, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | p[i];
    return value;
}

bool ImageSizeFits(std::uint64_t width, std::uint64_t height, int maxSide)
{
    return width <= std::uint64_t(maxSide) && height <= std::uint64_t(maxSide);
}

// Width and height from the first directory of a TIFF file; true when
// both are found.
bool TiffDeclaredSize(const unsigned char* p, std::size_t n, std::uint64_t& width, std::uint64_t& height)
{
    const bool little = p[0] == 'I';
    const auto read = [p, little](std::size_t at, int bytes) {
        return little ? ImageLittleEndian(p + at, bytes) : ImageBigEndian(p + at, bytes);
    };
    const std::size_t directory = read(4, 4);
    if (directory + 2 > n)
        return false;
    const std::size_t entries = read(directory, 2);
    int found = 0;
    for (std::size_t i = 0; i < entries && directory + 2 + 12 * (i + 1) <= n; ++i) {
        const std::size_t at = directory + 2 + 12 * i;
        const std::uint32_t tag = read(at, 2), kind = read(at + 2, 2);
        const std::uint64_t value = kind == 3 ? read(at + 8, 2) : read(at + 8, 4);
        if (tag == 256)
            width = value, found |= 1;
        else if (tag == 257)
            height = value, found |= 2;
    }
    return found == 3;
}

// A GIF's frames each declare their own size, and the decoder allocates
// every frame at that size whatever the screen size says; it also reads
// past the end of a cut file into memory that is not its own. So the whole
// file is walked as the decoder walks it (a graphic control extension has a
// fixed size, other extensions and the image data run in sub-blocks, a byte
// that starts no block is passed) and must hold frames of a size within
// the bound, each block complete, up to the trailer.
bool GifFits(const unsigned char* p, std::size_t n, int maxSide)
{
    if (!ImageSizeFits(ImageLittleEndian(p + 6, 2), ImageLittleEndian(p + 8, 2), maxSide))
        return false;
    const auto colourTable = [](unsigned char flags) -> std::size_t {
        return flags & 0x80 ? 3u << ((flags & 7) + 1) : 0;
    };
    // Steps over data sub-blocks and their terminator; false when the
    // file ends first.
    const auto skipSubBlocks = [p, n](std::size_t& at) {
        while (at < n && p[at] != 0)
            at += 1 + std::size_t(p[at]);
        return ++at <= n;
    };
    std::size_t i = 13 + colourTable(p[10]);
    while (i < n && p[i] != 0x3B) {
        if (p[i] == 0x21) {
            if (i + 1 >= n)
                return false;
            const bool control = p[i + 1] == 0xF9;
            i += 2;
            if (control)
                i += 6;
            else if (!skipSubBlocks(i))
                return false;
        } else if (p[i] == 0x2C) {
            if (i + 10 > n)
                return false;
            const std::uint32_t width = ImageLittleEndian(p + i + 5, 2),
                                height = ImageLittleEndian(p + i + 7, 2);
            if (width == 0 || height == 0 || !ImageSizeFits(width, height, maxSide))
                return false;
            i += 10 + colourTable(p[i + 9]);
            // The code size of the compressed data, then its sub-blocks.
            if (i >= n || p[i] < 2 || p[i] > 11)
                return false;
            ++i;
            if (!skipSubBlocks(i))
                return false;
        } else {
            ++i;
        }
    }
    return i < n;
}

// The size the header declares, checked before any pixel is decoded, so
// that a file cannot make the decoder ask for more memory than an image
// of the bound needs. Headers not understood here are left to the decoder.
bool DeclaredSizeFits(const unsigned char* p, std::size_t n, int maxSide = MaxPixels)
{
    const auto ImageSizeFits = [maxSide](std::uint64_t width, std::uint64_t height) {
        return d2aImageFiles::ImageSizeFits(width, height, maxSide);
    };
    if (n >= 8 && ((p[0] == 'I' && p[1] == 'I' && p[2] == 42 && p[3] == 0) ||
                   (p[0] == 'M' && p[1] == 'M' && p[2] == 0 && p[3] == 42))) {
        std::uint64_t width = 0, height = 0;
        // A size the first directory does not give is the decoder's to judge.
        return !TiffDeclaredSize(p, n, width, height) || ImageSizeFits(width, height);
    }
    if (n >= 24 && p[0] == 0x89 && p[1] == 'P' && p[2] == 'N' && p[3] == 'G')
        return ImageSizeFits(ImageBigEndian(p + 16, 4), ImageBigEndian(p + 20, 4));
    if (n >= 3 && p[0] == 'G' && p[1] == 'I' && p[2] == 'F')
        return n >= 13 && GifFits(p, n, maxSide);
    if (n >= 26 && p[0] == 'B' && p[1] == 'M') {
        const auto height = static_cast<std::int32_t>(ImageLittleEndian(p + 22, 4));
        const std::uint64_t rows = height < 0 ? std::uint64_t(-std::int64_t(height)) : std::uint64_t(height);
        return ImageSizeFits(static_cast<std::int32_t>(ImageLittleEndian(p + 18, 4)) < 0
                                 ? std::uint64_t(maxSide) + 1
                                 : ImageLittleEndian(p + 18, 4),
                             rows);
    }
    if (n >= 4 && p[0] == 0xFF && p[1] == 0xD8) {
        // The frame header (SOF0 to SOF15 but the DHT, JPG and DAC markers).
        for (std::size_t i = 2; i + 9 < n;) {
            if (p[i] != 0xFF) {
                ++i;
                continue;
            }
            const unsigned char marker = p[i + 1];
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
                return ImageSizeFits(ImageBigEndian(p + i + 7, 2), ImageBigEndian(p + i + 5, 2));
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0xFF) {
                i += marker == 0xFF ? 1 : 2;
                continue;
            }
            i += 2 + ImageBigEndian(p + i + 2, 2);
        }
    }
    return true;
}

wxBitmapType DetectType(wxInputStream& stream)
{
    for (int type : imageFileTypes) {
        wxImageHandler* handler = wxImage::FindHandler(static_cast<wxBitmapType>(type));
        const wxFileOffset start = stream.TellI();
        const bool fits = handler && handler->CanRead(stream);
        stream.SeekI(start);
        if (fits)
            return static_cast<wxBitmapType>(type);
    }
    return wxBITMAP_TYPE_INVALID;
}

wxImage DecodeStream(wxInputStream& stream, int type, int* used)
{
    wxLogNull quiet;
    RegisterHandlers();
    wxBitmapType bitmapType = static_cast<wxBitmapType>(type);
    if (!KnownType(type))
        bitmapType = type == 0 ? DetectType(stream) : wxBITMAP_TYPE_INVALID;
    if (bitmapType == wxBITMAP_TYPE_INVALID)
        return wxImage();
    wxImage image;
    if (!image.LoadFile(stream, bitmapType) || image.GetWidth() > MaxPixels || image.GetHeight() > MaxPixels)
        return wxImage();
    if (used)
        *used = bitmapType;
    return image;
}

} // namespace

void RegisterHandlers()
{
    static const bool registered = [] {
        const struct {
            wxBitmapType type;
            wxImageHandler* (*make)();
        } handlers[] = {
            {wxBITMAP_TYPE_PNG, [] { return static_cast<wxImageHandler*>(new wxPNGHandler); }},
            {wxBITMAP_TYPE_JPEG, [] { return static_cast<wxImageHandler*>(new wxJPEGHandler); }},
            {wxBITMAP_TYPE_TIFF, [] { return static_cast<wxImageHandler*>(new wxTIFFHandler); }},
            {wxBITMAP_TYPE_BMP, [] { return static_cast<wxImageHandler*>(new wxBMPHandler); }},
            {wxBITMAP_TYPE_GIF, [] { return static_cast<wxImageHandler*>(new wxGIFHandler); }},
        };
        for (const auto& handler : handlers)
            if (!wxImage::FindHandler(handler.type))
                wxImage::AddHandler(handler.make());
        return true;
    }();
    (void)registered;
}

bool KnownType(int type)
{
    return std::find(std::begin(imageFileTypes), std::end(imageFileTypes), type) != std::end(imageFileTypes);
}

bool DeclaredSizeWithin(const void* data, std::size_t size, int maxSide)
{
    return DeclaredSizeFits(static_cast<const unsigned char*>(data), size, maxSide);
}

wxImage Decode(const void* data, std::size_t size, int type, int* used)
{
    if (!DeclaredSizeFits(static_cast<const unsigned char*>(data), size))
        return wxImage();
    wxMemoryInputStream stream(data, size);
    return DecodeStream(stream, type, used);
}

wxImage DecodeFile(const wxString& path, int type, int* used)
{
    wxLogNull quiet;
    wxFileInputStream stream(path);
    if (!stream.IsOk())
        return wxImage();
    // The header sits in the first bytes.
    unsigned char head[65536];
    const std::size_t n = stream.Read(head, sizeof head).LastRead();
    if (n >= 3 && head[0] == 'G' && head[1] == 'I' && head[2] == 'F') {
        // A GIF is judged whole, so it is read whole.
        const wxFileOffset length = stream.GetLength();
        if (length <= 0 || length > MaxGifBytes)
            return wxImage();
        std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
        stream.SeekI(0);
        if (stream.Read(bytes.data(), bytes.size()).LastRead() != bytes.size())
            return wxImage();
        return Decode(bytes.data(), bytes.size(), type, used);
    }
    if (!DeclaredSizeFits(head, n))
        return wxImage();
    stream.SeekI(0);
    return DecodeStream(stream, type, used);
}

wxMemoryBuffer Encode(const wxImage& image, int type)
{
    wxMemoryBuffer bytes;
    if (!image.IsOk() || !KnownType(type))
        return bytes;
    RegisterHandlers();
    wxLogNull quiet;
    wxMemoryOutputStream stream;
    if (!image.SaveFile(stream, static_cast<wxBitmapType>(type)))
        return bytes;
    const std::size_t length = static_cast<std::size_t>(stream.GetLength());
    stream.CopyTo(bytes.GetWriteBuf(length), length);
    bytes.UngetWriteBuf(length);
    return bytes;
}

int StandInPixels(double size)
{
    if (!std::isfinite(size) || size < 1)
        return 1;
    return static_cast<int>(std::min(size, double(MaxPixels)));
}

wxImage StandIn(double width, double height)
{
    return wxImage(StandInPixels(width), StandInPixels(height), true);
}

wxString FindLinked(const wxString& name, const d2aIOHandlerXmlSerIn& in)
{
    const wxFileName& drawing = in.GetFileName();
    if (drawing.IsOk() && !drawing.GetFullName().empty()) {
        // The name is joined whole: a folder in it stays, and an absolute
        // name is that file rather than one of its bare name beside the drawing.
        wxFileName whole(name);
        whole.MakeAbsolute(drawing.GetPath());
        if (whole.FileExists())
            return whole.GetFullPath();
        // Older files kept a name with a folder while the picture was saved
        // beside them under its bare name.
        const wxFileName bare(drawing.GetPath(), wxFileName(name).GetFullName());
        if (!bare.GetFullName().empty() && bare.FileExists())
            return bare.GetFullPath();
    }
    const wxString found = d2aImagePath().FindValidPath(name, false, d2aPathList::VariablesOnly);
    return !found.empty() && wxFileName::FileExists(found) ? found : wxString();
}

namespace
{

// More numbered copies than this of one name in a folder are not looked
// through: the save reports it and keeps the name.
constexpr int MaxNumberedNames = 1000;

bool SamePixels(const wxImage& a, const wxImage& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight() ||
        a.HasAlpha() != b.HasAlpha())
        return false;
    const std::size_t pixels = std::size_t(a.GetWidth()) * std::size_t(a.GetHeight());
    return std::equal(a.GetData(), a.GetData() + 3 * pixels, b.GetData()) &&
           (!a.HasAlpha() || std::equal(a.GetAlpha(), a.GetAlpha() + pixels, b.GetAlpha()));
}

bool SameFile(const wxString& a, const wxString& b)
{
    struct stat first, second;
    return !a.empty() && !b.empty() && ::stat(a.fn_str(), &first) == 0 && ::stat(b.fn_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool FileBytesAre(const wxString& path, const wxMemoryBuffer& bytes)
{
    wxLogNull quiet;
    wxFile file;
    if (bytes.IsEmpty() || !file.Open(path) || file.Length() != wxFileOffset(bytes.GetDataLen()))
        return false;
    std::vector<char> read(bytes.GetDataLen());
    return file.Read(read.data(), read.size()) == ssize_t(read.size()) &&
           std::equal(read.begin(), read.end(), static_cast<const char*>(bytes.GetData()));
}

// Whether the file at path shows the picture: it is the file the pixels
// were read from (changed since or not, it is the one linked), a copy of it,
// or what the writer makes of the pixels (a lossy type decodes to others).
bool HoldsThePicture(const wxString& path, const wxImage& image, int type, const wxString& readFrom)
{
    if (SameFile(path, readFrom))
        return true;
    if (!image.IsOk())
        return false;
    int read = type;
    return SamePixels(DecodeFile(path, type, &read), image) || FileBytesAre(path, Encode(image, type));
}

// The bytes of the file at path; empty where it cannot be read.
wxMemoryBuffer FileBytes(const wxString& path)
{
    wxLogNull quiet;
    wxMemoryBuffer bytes;
    wxFile file;
    const wxFileOffset length = file.Open(path) ? file.Length() : wxInvalidOffset;
    if (length <= 0)
        return bytes;
    const ssize_t read = file.Read(bytes.GetWriteBuf(size_t(length)), size_t(length));
    bytes.UngetWriteBuf(read == ssize_t(length) ? size_t(length) : 0);
    return bytes;
}

// Writes the picture to a file that is not there yet: the bytes of the file
// it was read from while that still shows it (a copy loses nothing of a
// lossy type), else the pixels encoded. The file appears whole or not at
// all; why tells the user the file and the system's reason.
bool WritePicture(const wxImage& image, int type, const wxString& readFrom, const wxString& target,
                  wxString& why)
{
    wxMemoryBuffer bytes;
    {
        wxLogNull quiet;
        int read = type;
        if (!readFrom.empty() && SamePixels(DecodeFile(readFrom, type, &read), image))
            bytes = FileBytes(readFrom);
        if (bytes.IsEmpty())
            bytes = Encode(image, type);
    }
    if (bytes.IsEmpty()) {
        why = wxString::Format(_("could not save image file %s"), target);
        return false;
    }
    return d2aAtomicFile::WriteFile(target, bytes.GetData(), bytes.GetDataLen(), d2aAtomicFile::DefaultMode,
                                    &why);
}

} // namespace

wxString LinkedSource(const wxString& name)
{
    const wxFileName file(name);
    return !name.empty() && file.IsAbsolute() ? file.GetFullPath() : wxString();
}

wxString SaveBesideDrawing(const wxImage& image, const wxString& name, int type, const wxString& readFrom,
                           const d2aIOHandlerXmlSerOut& out)
{
    if (!d2aImagePath().FindValidPath(name, false, d2aPathList::VariablesOnly).empty())
        return name;
    // Only the bare name goes beside the drawing: a name from a file must
    // not choose where on the disk something is written. Without a drawing
    // file there is no place for it.
    const wxFileName& drawing = out.GetFileName();
    if (!drawing.IsOk() || drawing.GetFullName().empty())
        return name;
    wxFileName whole(name);
    whole.MakeAbsolute(drawing.GetPath());
    if (whole.FileExists() && HoldsThePicture(whole.GetFullPath(), image, type, readFrom))
        return name;
    const wxFileName bare(drawing.GetPath(), wxFileName(name).GetFullName());
    if (bare.GetFullName().empty())
        return name;
    // Another file of the bare name beside the drawing is someone else's:
    // it is left as it is, and the picture takes a numbered name.
    for (int number = 1; number <= MaxNumberedNames; ++number) {
        wxFileName target = bare;
        if (number > 1)
            target.SetName(wxString::Format("%s-%d", bare.GetName(), number));
        if (target.FileExists()) {
            if (HoldsThePicture(target.GetFullPath(), image, type, readFrom))
                return target.GetFullName();
            continue;
        }
        if (!image.IsOk())
            return name;
        wxString why;
        if (WritePicture(image, type, readFrom, target.GetFullPath(), why))
            return target.GetFullName();
        TheGeneralGlobal->ReportError(d2aError_FileCouldNotOpen, why);
        return name;
    }
    TheGeneralGlobal->ReportErrorF(d2aError_FileCouldNotOpen, _("could not save image file %s"),
                                   bare.GetFullPath());
    return name;
}

void ReadLinked(const wxString& name, const d2aIOHandlerXmlSerIn& in, wxImage& image, int& type,
                wxString* readFrom)
{
    const wxString path = FindLinked(name, in);
    const wxImage read = path.empty() ? wxImage() : DecodeFile(path, type, &type);
    if (read.IsOk()) {
        image = read;
        if (readFrom)
            *readFrom = wxFileName(path).GetAbsolutePath();
    } else
        TheGeneralGlobal->ReportErrorF(d2aError_FileCouldNotOpen,
                                       _("could not open file %s for loading image"), name);
}

bool PrepareEdit(d2aCanvasObject& image)
{
    if (!image.GetEditable())
        return false;
    d2aCanvasObject::PropIdIncludeChildren->SetValue(&image, false);
    d2aCanvasObject::PropIdAllowrotation->SetValue(&image, true);
    d2aCanvasObject::PropIdAllowskew->SetValue(&image, false);
    return true;
}

} // namespace d2aImageFiles
