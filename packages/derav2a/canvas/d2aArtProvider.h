// Cursors and bitmaps of the canvas framework by id. The ids are numbers of
// this run (d2aNewId); code names them, never their values. The program
// replaces the provider by one of its own.
#pragma once

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/object.h>

#include <map>

// The library's stock cursors, in its own order.
extern const int d2aCURSOR_NONE;
extern const int d2aCURSOR_ARROW;
extern const int d2aCURSOR_RIGHT_ARROW;
extern const int d2aCURSOR_BULLSEYE;
extern const int d2aCURSOR_CHAR;
extern const int d2aCURSOR_CROSS;
extern const int d2aCURSOR_HAND;
extern const int d2aCURSOR_IBEAM;
extern const int d2aCURSOR_LEFT_BUTTON;
extern const int d2aCURSOR_MAGNIFIER;
extern const int d2aCURSOR_MIDDLE_BUTTON;
extern const int d2aCURSOR_NO_ENTRY;
extern const int d2aCURSOR_PAINT_BRUSH;
extern const int d2aCURSOR_PENCIL;
extern const int d2aCURSOR_POINT_LEFT;
extern const int d2aCURSOR_POINT_RIGHT;
extern const int d2aCURSOR_QUESTION_ARROW;
extern const int d2aCURSOR_RIGHT_BUTTON;
extern const int d2aCURSOR_SIZENESW;
extern const int d2aCURSOR_SIZENS;
extern const int d2aCURSOR_SIZENWSE;
extern const int d2aCURSOR_SIZEWE;
extern const int d2aCURSOR_SIZING;
extern const int d2aCURSOR_SPRAYCAN;
extern const int d2aCURSOR_WAIT;
extern const int d2aCURSOR_WATCH;
extern const int d2aCURSOR_BLANK;
extern const int d2aCURSOR_DEFAULT;
// The framework's tool cursors; some come from files of the art folder.
extern const int d2aCURSOR_SELECT;
extern const int d2aCURSOR_SELECT2;
extern const int d2aCURSOR_ZOOM;
extern const int d2aCURSOR_DRAG;
extern const int d2aCURSOR_MOVE;
extern const int d2aCURSOR_COPY;
extern const int d2aCURSOR_WIRESTART;
extern const int d2aCURSOR_DRAGHANDLE;
extern const int d2aCURSOR_DRAGVERTEX;
extern const int d2aCURSOR_DELETEVERTEX;
extern const int d2aCURSOR_DRAGSEGMENT;
extern const int d2aCURSOR_DRAGSEGMENT_HORIZONTAL;
extern const int d2aCURSOR_DRAGSEGMENT_VERTICAL;
extern const int d2aCURSOR_INSERTSEGMENT;
extern const int d2aCURSOR_EDITSIZE;
extern const int d2aCURSOR_EDITVERTEX;
extern const int d2aCURSOR_REMOVEVERTEX;
extern const int d2aCURSOR_EDIT;
extern const int d2aCURSOR_ROTATE;
extern const int d2aCURSOR_SKEW;
extern const int d2aCURSOR_SIZE;
// The checker pattern bitmap.
extern const int d2aBITMAP_PATTERN;
extern const int d2aCURSOR_DRAWPOLYGON;
extern const int d2aCURSOR_DRAWPOLYLINE;
extern const int d2aCURSOR_DRAWCIRCLE;
extern const int d2aCURSOR_DRAWRECTANGLE;
extern const int d2aCURSOR_TEXT;
extern const int d2aCURSOR_IMAGE;
extern const int d2aCURSOR_TEXTEDIT;
extern const int d2aCURSOR_TOOL;
// The edit copy's cursors: entering it, moving over it, leaving it, moving
// beside it, and moving over one of its handles.
extern const int d2aCURSOR_EDITCOPY_ENTER;
extern const int d2aCURSOR_EDITCOPY_OVER;
extern const int d2aCURSOR_EDITCOPY_LEAVE;
extern const int d2aCURSOR_EDITCOPY_BESIDE;
extern const int d2aCURSOR_EDITCOPY_HANDLE;

class d2aArtProvider : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aArtProvider);

public:
    d2aArtProvider() = default;
    ~d2aArtProvider() override = default;

    // The cursor of the id. Cursors from the art folder are cached; without
    // an art folder every request gives the stock cursor again.
    virtual const wxCursor& GetCursor(int id);
    // The bitmap of the id (cached); a null bitmap for an unknown id.
    virtual const wxBitmap& GetBitmap(int id);

    // A cursor file of the art folder; a file that cannot be read gives the
    // arrow cursor and one logged error.
    static wxCursor LoadCursorFile(const wxString& path);

    bool IsCursorCached(int id) const { return m_cursors.count(id) != 0; }

protected:
    std::map<int, wxCursor> m_cursors;
    std::map<int, wxBitmap> m_bitmaps;
    // The one result of GetCursor; callers copy it.
    wxCursor m_cursor;
};
