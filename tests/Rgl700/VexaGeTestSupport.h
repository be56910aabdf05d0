// What the tests of the single device models share: the parameter area a
// model writes into 0xA5, an image around a parameter area read at a
// data-format version, a controller with a drawing, a device list, blocks
// and a command processor for the dialogs, and a row changed as the user
// changes it.
#pragma once

#include "FunkBlockTestSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "ModalDrive.h"
#include "ModulTestSupport.h"
#include "Rgl700/controller/Q9Image.h"
#include "Rgl700/devices/VexaGeRahmen.h"
#include "RglTestSupport.h"
#include "TestSupport.h"
#include "VexaTestModelle.h"

#include <gtest/gtest.h>
#include <wx/propgrid/propgrid.h>

#include <sstream>
#include <string>
#include <vector>

namespace vexatest
{

// The parameter area as the model writes it over 0xA5.
inline std::vector<uint8_t> Bereich(const r700VexaGeraet& g)
{
    std::vector<uint8_t> bereich(r700VexaGeraet::VexaGeParEepromSize, 0xA5);
    char* pos = reinterpret_cast<char*>(bereich.data());
    g.SchreibEeprom(pos);
    return bereich;
}

inline std::vector<uint8_t> Teil(const std::vector<uint8_t>& b, size_t von, size_t bis)
{
    return std::vector<uint8_t>(b.begin() + long(von), b.begin() + long(bis));
}

// A little-endian field of an area.
inline void Setze(std::vector<uint8_t>& b, size_t offset, int64_t wert, size_t breite)
{
    for (size_t i = 0; i < breite; ++i)
        b[offset + i] = uint8_t(uint64_t(wert) >> (8 * i));
}

// An image of a data-format version holding one parameter area, read into
// a device; the position must move by 3824.
struct BereichImage : pelkotest::Image {
    explicit BereichImage(const std::vector<uint8_t>& bereich, int32_t version = Q9Image::Version)
        : Image(bereich)
    {
        image.SetDataFormatVersion(version);
    }
    void Lies(r700VexaGeraet& g)
    {
        const char* pos = Start();
        g.LiesEeprom(image, pos);
        EXPECT_EQ(pos - Start(), r700VexaGeraet::VexaGeParEepromSize);
    }
};

// The texts of the pins a device shows on one side, in row order.
inline std::vector<std::string> GezeigtePins(const std::vector<FPinData>& pins)
{
    std::vector<std::string> texte;
    for (const FPinData& d : pins)
        if (d.m_Show)
            texte.push_back(d.m_Label.utf8_string());
    return texte;
}

// The documentation of a device.
inline std::string Doku(const r700VexaGeraet& g)
{
    return pelkotest::Doku([&g](DokuTextFile& d) { g.ZuText(d); });
}

// The device saved in a sheet of its own.
inline std::string Gespeichert(r700VexaGeraet& g)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    sheet->Append(&g);
    return pelkotest::SaveText(*sheet);
}
// Read back as a project file of a version holds it.
using funktest::Geladen;

// A controller with a drawing, blocks, devices and a simulation that stays
// halted.
class VexaDlgRegler : public rgltest::FunkVexaTestModell
{
public:
    d2aObject* GetReglerObject() override { return this; }
    Q9SimulationAccess* GetQ9Simulation() override { return &sim; }
    d2aCommandProcessor* GetDrawingCommandProcessor() override { return Processor(); }
    bool HasVexaGeId(int id) const override { return ReglerQ9::HasVexaGeId(id); }
    int GetVexaGeNr(int id) const override { return ReglerQ9::GetVexaGeNr(id); }
    wxString GetVexaGeBez(int id) const override { return ReglerQ9::GetVexaGeBez(id); }

    // A device placed on the drawing and added as the add command does.
    template <class G> G* Platziere(G* g)
    {
        g->SetRegler(this);
        GetDrawing()->GetRootObject()->Append(g);
        m_Vexa.AddVexaGe(*g, true);
        return g;
    }
    // A new device of model M, placed.
    template <class M> M* Platziere() { return Platziere(new M(true)); }

    rgltest::TestSimulation sim;
};

// The row changed as the user changes it, with the grid's event.
inline void Aendere(r700DlgVexaGeraet& dlg, wxPGProperty* row, const wxVariant& value)
{
    pelkotest::ChangeRow(*dlg.GetPGParam(), row, value);
}

// The edit of a placed device: its dialog D driven by aendern, closed with
// code.
template <class D, class M> void Edit(M& g, int code, std::function<void(D&)> aendern = {})
{
    const auto [lief, gezeigt] = funktest::EditGezeigt<D>(g, code, std::move(aendern));
    EXPECT_TRUE(lief);
    EXPECT_EQ(gezeigt, 1u);
}

// The dialog tests of one model: devices on a controller whose history the
// edits fill; letting go of the controller frees it.
struct DlgTest : ::testing::Test {
    void SetUp() override { r700RegistriereVexaGeraete(); }
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }
    d2aCommandProcessor* Processor() { return regler->Processor(); }

    d2aSmrtPtr<VexaDlgRegler> regler{new VexaDlgRegler};
};

} // namespace vexatest
