// The stroke-font reader on hostile bytes, as a "*.chr" file found in a font
// folder is read: its header for the font list, then the whole font, whose
// glyphs and widths are asked for every code and drawn as outlines.
#include "FuzzMain.h"

#include <derav2a/artbase/d2aFontStroke.h>
#include <derav2a/artbase/d2aVpath.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    static const std::string path = pelkofuzz::WorkDir() + "/font.chr";
    pelkofuzz::PutFile(path, data, size);
    d2aStrokeFontHeader header;
    d2aReadStrokeFontHeader(std::vector<unsigned char>(data, data + size), header);
    for (bool monoSpaced : {false, true}) {
        auto* font = new d2aFontStrokeData(wxString::FromUTF8(path), 10, monoSpaced, -1);
        font->SetStyle(" 5% of height");
        for (int code = 0; code < 300; ++code) {
            font->GetWidth(wxChar(code));
            font->GetGlyph(wxChar(code));
        }
        d2aVpath outline;
        font->GetVpath('A', outline, d2aAffineMatrix());
        double width, height, descent, leading;
        font->GetTextExtent(wxString::FromUTF8("Aa?m \xc3\xa9"), width, height, descent, leading);
        font->DecRef();
    }
    return 0;
}
