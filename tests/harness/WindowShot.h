// The picture of an area of a window as the display server shows it (not
// what the toolkit last drew into its own buffers), saved as a PNG file.
// Only for tests that link Xlib; include it last, after the toolkit's
// headers, since Xlib's macros (None, Status) clash with names in them.
#pragma once

#include <wx/filename.h>
#include <wx/image.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace pelkotest
{

// An invalid picture where the area cannot be read.
inline wxImage ReadWindowArea(Display* display, Window window, int x, int y, int width, int height)
{
    XImage* shot = XGetImage(display, window, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!shot)
        return wxImage();
    wxImage picture(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(shot, column, row);
            picture.SetRGB(column, row, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
    XDestroyImage(shot);
    return picture;
}

inline bool SaveWindowArea(Display* display, Window window, int x, int y, int width, int height,
                           const wxString& path)
{
    const wxImage picture = ReadWindowArea(display, window, x, y, width, height);
    if (!picture.IsOk())
        return false;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0755, wxPATH_MKDIR_FULL);
    return picture.SaveFile(path, wxBITMAP_TYPE_PNG);
}

} // namespace pelkotest
