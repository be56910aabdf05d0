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
void ReadLinked(const wxString& name, const d2aIOHandlerXmlSerIn& in, wxImage& image, int& type);
// Saves the image beside the drawing being written under the bare name of
// the file name, unless it is found on the image path or beside that
// drawing by its whole name, or a file of the bare name is there already.
// Returns the name to write, under which the reader finds the picture
// again: the bare name once the picture stands beside the drawing under it,
// else the name as given. A failure is reported.
wxString SaveBesideDrawing(const wxImage& image, const wxString& name, int type,
                           const d2aIOHandlerXmlSerOut& out);

// The edit rules of an image object: it turns but does not skew, and its
// children stay out of the edit. False, with nothing set, when the object
// is not editable.
bool PrepareEdit(d2aCanvasObject& image);

} // namespace d2aImageFiles
