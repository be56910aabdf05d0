// Reading and writing the pixels of the image objects: the stored image
// types, decoding embedded or linked data without letting a file choose
// where anything is written, and the bounded black stand-in of an image
// that cannot be read.
#pragma once

#include <wx/image.h>

#include <cstddef>

class d2aCanvasObject;
class d2aIOHandlerXmlSerIn;
class d2aIOHandlerXmlSerOut;

namespace d2aImageFiles
{

// Stand-ins and decoded images are at most this many pixels a side.
constexpr int MaxPixels = 4096;

// Registers the decoders of the stored types (PNG, JPEG, TIFF, BMP, GIF)
// once; the canvas module calls it at start-up.
void RegisterHandlers();

// Whether a stored type number names one of those formats.
bool KnownType(int type);

// The pixels of encoded bytes; an unknown or absent type (0) is detected
// from the bytes. Invalid when they cannot be read, when the type is
// unknown, or when the image would be larger than MaxPixels a side. used,
// when given, gets the type the pixels were read in.
// Whether the header of encoded bytes declares no side longer than maxSide
// (PNG, GIF, BMP, JPEG, TIFF; headers of other formats pass).
bool DeclaredSizeWithin(const void* data, std::size_t size, int maxSide);
wxImage Decode(const void* data, std::size_t size, int type, int* used = nullptr);
wxImage DecodeFile(const wxString& path, int type, int* used = nullptr);
// The bytes of the image in that type; empty when it cannot be encoded.
wxMemoryBuffer Encode(const wxImage& image, int type);

// Whole pixels of a size read from a file, from 1 to MaxPixels.
int StandInPixels(double size);
// A black image of that size, bounded.
wxImage StandIn(double width, double height);

// The file of a name read from a drawing: beside that drawing (the name
// joined whole, else its bare name), else on the image path; empty when
// there is none.
wxString FindLinked(const wxString& name, const d2aIOHandlerXmlSerIn& in);
// Reads the linked file of that name into image, with the type it was read
// in; a file that cannot be found or read is reported and leaves both.
// readFrom, when given, gets the file the pixels were read from.
void ReadLinked(const wxString& name, const d2aIOHandlerXmlSerIn& in, wxImage& image, int& type,
                wxString* readFrom = nullptr);
// The file a linked name set by a caller stands for: an absolute name is
// that file; a relative one names no file yet (it is found beside a drawing).
wxString LinkedSource(const wxString& name);
// Puts the picture where the drawing being written finds it, and returns
// the name to write. Kept as it is when it is found on the image path, or
// beside that drawing by its whole name holding the picture (the file it
// was read from, readFrom, or the same pixels). Otherwise it goes beside the
// drawing under its bare name, or, where another file has that name, under
// the first name of the stem with "-2", "-3", ... that is free or holds the
// picture already; a file there is never replaced. Without a drawing file
// the name stays. A failure is reported.
wxString SaveBesideDrawing(const wxImage& image, const wxString& name, int type, const wxString& readFrom,
                           const d2aIOHandlerXmlSerOut& out);

// The edit rules of an image object: it turns but does not skew, and its
// children stay out of the edit. False, with nothing set, when the object
// is not editable.
bool PrepareEdit(d2aCanvasObject& image);

} // namespace d2aImageFiles
