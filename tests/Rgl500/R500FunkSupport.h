// Helpers of the tests of the RGL500's real blocks: a controller with its
// drawing on which blocks are placed and registered, the record a block
// writes into a filled slot, a record read from slot 1 of an image (so that
// read messages name the image address), the project-file text of a block
// and the double-click edit on an edit copy.
#pragma once

#include "../model/ProjectTextSupport.h"
#include "R500TestSupport.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/FunkRahmen.h"
#include "Rgl500/RGL500.h"
#include "model/ZoConnectionRules.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace r500test
{

constexpr size_t SlotStart = 0x100;

struct FunkFixture : ::testing::Test {
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);

    void SetUp() override
    {
        ZoInitConnectionRules();
        r500RegistriereFunktionen();
    }
    // The history holds the controller through its commands.
    void TearDown() override { Processor()->ClearCommands(); }

    // A new block of class T on the drawing, in the function list.
    template <class T> T* Platziere()
    {
        auto* funk = new T(true);
        funk->SetRegler(rgl.Get());
        rgl->GetDrawing()->GetRootObject()->Append(funk);
        rgl->FunkAdded(funk, true);
        funk->Update(d2aCanvasObject::UpdateAll);
        return funk;
    }

    template <class T> bool Bearbeite(T* element)
    {
        d2aSmrtPtr<T> kopie(static_cast<T*>(element->Clone(d2aCanvasObject::CloneSetOriginal)));
        return kopie->DoStartEdit(0, 0);
    }

    d2aCanvasCommandProcessor* Processor() { return rgl->GetDrawing()->GetCanvasCommandProcessor(); }
};

// The 128 bytes of a slot filled with fill after the block wrote its record.
inline std::vector<uint8_t> Slot(const r500FunkRahmen& funk, uint8_t fill = 0xA5)
{
    std::vector<uint8_t> slot(size_t(funk.SatzGroesse()), fill);
    char* start = reinterpret_cast<char*>(slot.data());
    char* pos = start;
    funk.SchreibEeprom(pos);
    EXPECT_EQ(pos - start, funk.SatzGroesse());
    return slot;
}

// Reads the record from slot 1 of an image (offset 0x100); the read messages.
inline std::vector<std::string> Lies(r500FunkRahmen& funk, const std::vector<uint8_t>& record)
{
    const size_t groesse = size_t(funk.SatzGroesse());
    std::vector<uint8_t> bytes(SlotStart + groesse, 0xFF);
    for (size_t i = 0; i < record.size() && i < groesse; ++i)
        bytes[SlotStart + i] = record[i];
    pelkotest::Image image(bytes);
    const char* start = image.Start() + SlotStart;
    const char* pos = start;
    funk.LiesEeprom(image.image, pos);
    EXPECT_EQ(pos - start, funk.SatzGroesse());
    return image.Errors();
}

using projecttext::SaveText;

// The objects of a project file text as children of a sheet; false when
// the load failed.
inline bool LoadText(const std::string& text, d2aSmrtPtr<d2aCanvasObject>& sheet)
{
    sheet = new d2aCanvasObject;
    std::istringstream stream(text);
    d2aIOHandlerPelkoIn in;
    return in.Load(stream, sheet.Get());
}

// A choice in a value row of an open dialog, with the row's event.
inline void Waehle(wxWindow& dlg, r500WertJitBox* zeile, int index, int id)
{
    zeile->SetIndex(index);
    wxCommandEvent ereignis(wxEVT_COMBOBOX, id);
    ereignis.SetInt(index);
    dlg.ProcessWindowEvent(ereignis);
}

// The text documentation of a block.
inline std::string Doku(const r500Funktion& funk)
{
    return pelkotest::Doku([&funk](DokuTextFile& doku) { funk.ZuText(doku); }, DokuTextFile::FormatText);
}

} // namespace r500test
