/*
 * Shares fonts, strokes, fills and one colour among drawing code, building each on its first
 * request and keeping it. The public getters name a slot, and ZoResourceOf looks it up in one
 * common table and calls the make function if the slot is empty. ZoCreateDrawResources fills the
 * table in advance and ZoReleaseDrawResources empties it, after which a getter builds its object
 * anew. A reference from a getter holds only until the next release, so it should not be stored.
 */
#include "model/ZoDrawResources.h"

#include <derav2a/artbase/d2aSearchPaths.h>

#include <array>
#include <memory>

namespace
{

// The values are array indexes, and the count entry has to stay last, as it sizes the array and
// ends the loop that creates the objects. A new slot also needs a case in its make function, or it
// gets the default one.
enum ZoFontSlot { ZoFontTitle, ZoFontText, ZoFontSmall, ZoFontPinNote, ZoFontSim, ZoFontCount };
enum ZoStrokeSlot {
    ZoStrokeOutline,
    ZoStrokeSimButton,
    ZoStrokeIO,
    ZoStrokeSignal,
    ZoStrokeNetwork,
    ZoStrokeModule,
    ZoStrokeModuleAlt,
    ZoStrokeFieldBus,
    ZoStrokeDefault,
    ZoStrokeCount
};
enum ZoFillSlot { ZoFillDemo, ZoFillSimDisplay, ZoFillSimButton, ZoFillElement, ZoFillEmpty, ZoFillCount };

// A null pointer marks a slot that has not been built yet or was released.
struct ZoResourceSlots {
    std::array<std::unique_ptr<d2aFont>, ZoFontCount> fonts;
    std::array<std::unique_ptr<d2aStroke>, ZoStrokeCount> strokes;
    std::array<std::unique_ptr<d2aFill>, ZoFillCount> fills;
    std::unique_ptr<wxColour> simOn;
};

// The table is constructed at the first call, so the getters also work without
// ZoCreateDrawResources.
ZoResourceSlots& ZoResources()
{
    static ZoResourceSlots slots;
    return slots;
}

d2aFont ZoMakeFont(int slot)
{
    switch (slot) {
    case ZoFontTitle:
        return ZoLoadFont("LiberationSans-Bold.ttf", 220.0, wxFONTWEIGHT_BOLD);
    case ZoFontText:
        return ZoLoadFont("LiberationSans-Regular.ttf", 220.0, wxFONTWEIGHT_NORMAL);
    case ZoFontSmall:
        return ZoLoadFont("LiberationSans-Regular.ttf", 190.0, wxFONTWEIGHT_NORMAL);
    case ZoFontPinNote:
        return ZoLoadFont("LiberationSans-Regular.ttf", 180.0, wxFONTWEIGHT_NORMAL);
    // ZoFontSim has no case of its own and gets its size of 160 here.
    default:
        return ZoLoadFont("LiberationSans-Regular.ttf", 160.0, wxFONTWEIGHT_NORMAL);
    }
}

// Butt caps end a line exactly at its end point instead of half a width beyond it, and mitred
// joins keep corners sharp.
d2aStroke ZoButtMiter(const wxColour& colour, double width)
{
    d2aStroke stroke(colour, width, d2aSTROKE_SOLID);
    stroke.SetCap(wxCAP_BUTT);
    stroke.SetJoin(wxJOIN_MITER);
    return stroke;
}

d2aStroke ZoMakeStroke(int slot)
{
    switch (slot) {
    case ZoStrokeOutline:
        return ZoButtMiter(wxColour(0, 0, 0), 20.0);
    case ZoStrokeSimButton:
        return ZoButtMiter(wxColour(0, 0, 0), 10.0);
    case ZoStrokeIO:
        return d2aStroke(wxColour(0, 0, 255), 0, d2aSTROKE_SOLID);
    case ZoStrokeSignal:
        return ZoButtMiter(wxColour(0, 128, 0), 20.0);
    case ZoStrokeNetwork:
        return d2aStroke(wxColour(128, 0, 128), 0, d2aSTROKE_SOLID);
    case ZoStrokeModule:
        // The title on a module's black head.
        return d2aStroke(wxColour(255, 255, 0), 0, d2aSTROKE_SOLID);
    case ZoStrokeModuleAlt:
        return d2aStroke(wxColour(0, 255, 255), 0, d2aSTROKE_SOLID);
    case ZoStrokeFieldBus:
        return d2aStroke(wxColour(255, 102, 0), 0, d2aSTROKE_SOLID);
    default:
        return d2aStroke(wxColour(0, 0, 0), 0, d2aSTROKE_SOLID);
    }
}

d2aFill ZoMakeFill(int slot)
{
    switch (slot) {
    case ZoFillDemo:
        return d2aFill(wxColour(230, 230, 230), d2aFILL_SOLID);
    case ZoFillSimDisplay:
    case ZoFillElement:
        return d2aFill(wxColour(255, 255, 255), d2aFILL_SOLID);
    case ZoFillSimButton:
        return d2aFill(wxColour(25, 154, 239), d2aFILL_SOLID);
    // ZoFillEmpty ends up here; it is the transparent style, not the white colour, that leaves the
    // area unpainted.
    default:
        return d2aFill(wxColour(255, 255, 255), d2aFILL_TRANSPARENT);
    }
}

// The slot is used as an index without a range check, so it must be below N. For example, the
// first ZoFont(1) finds null, has ZoMakeFont(1) load the regular font in size 220 and stores it;
// the second returns the same object.
template <class T, std::size_t N, class Make>
const T& ZoResourceOf(std::array<std::unique_ptr<T>, N>& slots, int slot, Make make)
{
    std::unique_ptr<T>& object = slots[slot];
    if (!object)
        object = std::make_unique<T>(make(slot));
    return *object;
}

const d2aFont& ZoFont(int slot)
{
    return ZoResourceOf(ZoResources().fonts, slot, ZoMakeFont);
}

const d2aStroke& ZoStroke(int slot)
{
    return ZoResourceOf(ZoResources().strokes, slot, ZoMakeStroke);
}

const d2aFill& ZoFill(int slot)
{
    return ZoResourceOf(ZoResources().fills, slot, ZoMakeFill);
}

} // namespace

d2aFont ZoLoadFont(const char* file, double size, wxFontWeight weight)
{
    const wxString path = d2aFontPath().FindValidPath(file, false);
    // The weight matters only for the fallback, a sans-serif system font of the same size; a font
    // file found on the path brings its own weight.
    return path.empty() ? d2aFont(size, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight) : d2aFont(path, size);
}

// clang-format off
const d2aFont& ZoGetFontTitle() { return ZoFont(ZoFontTitle); }
const d2aFont& ZoGetFontText() { return ZoFont(ZoFontText); }
const d2aFont& ZoGetFontSmall() { return ZoFont(ZoFontSmall); }
const d2aFont& ZoGetFontPinNote() { return ZoFont(ZoFontPinNote); }
const d2aFont& ZoGetFontSim() { return ZoFont(ZoFontSim); }
const d2aStroke& ZoGetStrokeOutline() { return ZoStroke(ZoStrokeOutline); }
const d2aStroke& ZoGetStrokeSimButton() { return ZoStroke(ZoStrokeSimButton); }
const d2aStroke& ZoGetStrokeIO() { return ZoStroke(ZoStrokeIO); }
const d2aStroke& ZoGetStrokeSignal() { return ZoStroke(ZoStrokeSignal); }
const d2aStroke& ZoGetStrokeNetwork() { return ZoStroke(ZoStrokeNetwork); }
const d2aStroke& ZoGetStrokeModule() { return ZoStroke(ZoStrokeModule); }
const d2aStroke& ZoGetStrokeModuleAlt() { return ZoStroke(ZoStrokeModuleAlt); }
const d2aStroke& ZoGetStrokeFieldBus() { return ZoStroke(ZoStrokeFieldBus); }
const d2aStroke& ZoGetStrokeDefault() { return ZoStroke(ZoStrokeDefault); }
const d2aFill& ZoGetFillDemo() { return ZoFill(ZoFillDemo); }
const d2aFill& ZoGetFillSimDisplay() { return ZoFill(ZoFillSimDisplay); }
const d2aFill& ZoGetFillSimButton() { return ZoFill(ZoFillSimButton); }
const d2aFill& ZoGetFillElement() { return ZoFill(ZoFillElement); }
const d2aFill& ZoGetFillEmpty() { return ZoFill(ZoFillEmpty); }
// clang-format on

const wxColour& ZoGetColourSimOn()
{
    std::unique_ptr<wxColour>& colour = ZoResources().simOn;
    if (!colour)
        colour = std::make_unique<wxColour>(135, 255, 135);
    return *colour;
}

void ZoCreateDrawResources()
{
    // Releasing first makes every object new, so the font files are searched for again. References
    // handed out before this call are no longer valid.
    ZoReleaseDrawResources();
    for (int slot = 0; slot < ZoFontCount; ++slot)
        ZoFont(slot);
    for (int slot = 0; slot < ZoStrokeCount; ++slot)
        ZoStroke(slot);
    for (int slot = 0; slot < ZoFillCount; ++slot)
        ZoFill(slot);
    ZoGetColourSimOn();
}

// May be called repeatedly or before anything was built, since resetting an empty pointer does
// nothing.
void ZoReleaseDrawResources()
{
    ZoResourceSlots& slots = ZoResources();
    for (auto& font : slots.fonts)
        font.reset();
    for (auto& stroke : slots.strokes)
        stroke.reset();
    for (auto& fill : slots.fills)
        fill.reset();
    slots.simOn.reset();
}

bool ZoDrawResourcesExist()
{
    // Looks into the table directly, because ZoGetFontTitle would build the font by being asked.
    // The title font speaks for the whole table here.
    return ZoResources().fonts[ZoFontTitle] != nullptr;
}
