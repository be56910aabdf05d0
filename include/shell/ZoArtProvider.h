// The program's cursors and bitmaps for the canvas framework: every cursor
// id answers with a stock cursor or with one of our cursor files in the art
// folder's "cursors/" folder, and the answer is kept once an art folder is
// known.
#pragma once

#include <derav2a/canvas/d2aArtProvider.h>

// Loads a cursor file; a file that cannot be read gives the arrow cursor and
// one logged error ("Could not load cursor from file: %s").
wxCursor ZoLoadCursorFile(const wxString& path);

class ZoArtProvider : public d2aArtProvider
{
public:
    ZoArtProvider() = default;

    const wxCursor& GetCursor(int id) override;
    const wxBitmap& GetBitmap(int id) override;

    // What an id gives: a stock cursor (wxStockCursor) or a file of the
    // "cursors/" folder; the file wins when both are set.
    struct Choice {
        int stock = -1;
        const char* file = nullptr;
    };
    static Choice ChooseCursor(int id, bool withArtFolder);

    // The cursor id of a number 1 to 58 in the order the canvas globals
    // declare them; 0 outside that range.
    static int CursorIdOfNumber(int number);
};
