// Scenes for the clipboard tests: a controller or a plain drawing shown by
// a drawing part, with blocks and shapes to select, and the bytes a data
// object hands the clipboard.
#pragma once

#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/functions/Funktionen.h"
#include "model/RGLGeneric.h"
#include "model/ZoConnectionRules.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>
#include <wx/dataobj.h>

#include <string>
#include <vector>

namespace dndtest
{

// A drawing shown by a part of 400 x 300 pixels.
struct Scene {
    explicit Scene(d2aDrawing* shown) : drawing(shown), part(new d2aDrawingPart(400, 300))
    {
        part->SetShowObject(drawing->GetRootObject());
    }
    ~Scene() { part->SetShowObject(nullptr); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    template <class T> T* Add(T* object, bool selected = true)
    {
        object->SetSelected(selected);
        drawing->Append(object);
        return object;
    }
    d2aRect* AddRect(double x, double y, bool selected = true)
    {
        return Add(new d2aRect(x, y, 200, 100), selected);
    }

    d2aSmrtPtr<d2aDrawing> drawing;
    d2aSmrtPtr<d2aDrawingPart> part;
};

// A controller whose own drawing a part shows.
struct RglScene : Scene {
    explicit RglScene(Regler* controller) : Scene(controller->GetDrawing()), regler(controller) {}

    // A comparison block numbered in the controller's list, as placing one
    // does; B holds value (hundredths of a degree).
    r700FunkVergleich* AddVergleich(int value, bool selected = true)
    {
        r700RegistriereFunktionen();
        auto* block = static_cast<r700FunkVergleich*>(
            r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", r700FunkVergleich::Typ)));
        block->GetWertB().GetWert() = value;
        block->SetRegler(regler.Get());
        Add(block, selected);
        if (auto* q9 = dynamic_cast<ReglerQ9*>(regler.Get()))
            q9->GetFunktionen()->FunkAdded(block, true);
        return block;
    }
    // What the main window hands a copy: an empty controller of the model
    // with this one's identity, marked as clipboard copy.
    Regler* CopyHolder() const
    {
        Regler* like = regler->CreateNewLike();
        like->SetTransfer(true);
        if (like->GetDrawing())
            like->GetDrawing()->RemoveCommandProcessor();
        return like;
    }

    d2aSmrtPtr<Regler> regler;
};

inline RGL700* NewRgl700()
{
    ZoInitConnectionRules();
    return new RGL700(0, 0, "RGL700", true);
}

// The bytes the clipboard would get for format.
inline std::vector<char> Bytes(const wxDataObject& data, const wxDataFormat& format)
{
    std::vector<char> bytes(data.GetDataSize(format));
    if (!bytes.empty())
        data.GetDataHere(format, bytes.data());
    return bytes;
}

// The names of the data object's formats in that direction.
inline std::vector<std::string> FormatNames(const wxDataObject& data, wxDataObject::Direction direction)
{
    std::vector<wxDataFormat> formats(data.GetFormatCount(direction));
    if (!formats.empty())
        data.GetAllFormats(formats.data(), direction);
    std::vector<std::string> names;
    for (const wxDataFormat& format : formats)
        names.push_back(format.GetType() == wxDF_PRIVATE ? format.GetId().utf8_string()
                                                         : "#" + std::to_string(int(format.GetType())));
    return names;
}

// The comparison block among the children of root, or null.
inline r700FunkVergleich* FindVergleich(d2aCanvasObject* root)
{
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (auto* block = wxDynamicCast(child.Get(), r700FunkVergleich))
            return block;
    return nullptr;
}

// The record bytes the block writes.
inline std::vector<uint8_t> Record(const r700FunkVergleich& block)
{
    std::vector<uint8_t> slot(r700Funktion::FunkEepromSize, 0xA5);
    char* pos = reinterpret_cast<char*>(slot.data()) + r700Funktion::FunkDefEepromSize;
    block.SchreibEeprom(pos);
    const auto start = slot.begin() + r700Funktion::FunkDefEepromSize;
    return std::vector<uint8_t>(start, start + r700FunkVergleich::RecordSize);
}

} // namespace dndtest
