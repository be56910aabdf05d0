// What the tests of the single block classes share: a block of the test
// controller, its record bytes in a slot of 0xA5, an image around a record
// read at a data-format version, the children of its project element, and
// for the dialogs a row changed as the user changes it and the edit run
// through the dialog.
#pragma once

#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "ModalDrive.h"
#include "ModulTestSupport.h"
#include "Rgl700/controller/Q9Image.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "RglTestSupport.h"
#include "TestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>
#include <wx/propgrid/propgrid.h>

#include <functional>
#include <memory>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace funktest
{

constexpr size_t Def = r700Funktion::FunkDefEepromSize;
// Where the tests' images put slot 0 of the function area.
constexpr size_t Bereich = 0x100;

// A block with pins, owned by regler.
template <class F> d2aSmrtPtr<F> Neu(rgltest::FunkTestModell& regler)
{
    d2aSmrtPtr<F> funk(new F(true));
    funk->SetRegler(&regler);
    return funk;
}

// The fixture of the tests of block F: the program's blocks registered and
// a controller to own the blocks Neu makes.
template <class F> struct BlockTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }
    d2aSmrtPtr<F> Neu() { return funktest::Neu<F>(*regler); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

// The fixture of the tests of a block and its dialog: the program's blocks
// registered, a controller to own the blocks and one for the dialogs, which
// must let go of all it was given.
struct MitDlgRegler : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(dlgRegler)); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
    d2aSmrtPtr<rgltest::DlgTestModell> dlgRegler{new rgltest::DlgTestModell};
};
// The same for the tests of block F, whose blocks Neu makes.
template <class F> struct MitDlg : MitDlgRegler {
    d2aSmrtPtr<F> Neu() { return funktest::Neu<F>(*regler); }
};

// The first n record bytes of a new block: 0 but the enable input "Fg",
// which is on (byte 7).
inline std::vector<uint8_t> NeuerSatz(size_t n)
{
    std::vector<uint8_t> satz(n, 0);
    satz[7] = 0x01;
    return satz;
}

// The record bytes 0 to n - 1 of a slot filled with 0xA5.
inline std::vector<uint8_t> Record(const r700Funktion& funk, size_t n)
{
    std::vector<uint8_t> slot(r700Funktion::FunkEepromSize, 0xA5);
    char* pos = reinterpret_cast<char*>(slot.data()) + Def;
    funk.SchreibEeprom(pos);
    return std::vector<uint8_t>(slot.begin() + Def, slot.begin() + Def + long(n));
}

// An image of the given data-format version whose slot 0 holds record.
struct RecordImage : pelkotest::Image {
    RecordImage(const std::vector<uint8_t>& record, int32_t version = Q9Image::Version) : Image(Bytes(record))
    {
        image.SetDataFormatVersion(version);
    }
    static std::vector<uint8_t> Bytes(const std::vector<uint8_t>& record)
    {
        std::vector<uint8_t> bytes(Bereich + r700Funktion::FunkEepromSize, 0);
        std::copy(record.begin(), record.end(), bytes.begin() + Bereich + Def);
        return bytes;
    }
    // funk reads slot 0; the position must move by 1008.
    void Lies(r700Funktion& funk)
    {
        const char* start = Start() + Bereich + Def;
        const char* pos = start;
        funk.LiesEeprom(image, pos);
        EXPECT_EQ(pos - start, r700Funktion::FunkParEepromSize);
    }
};

// A little-endian field of a record.
inline void Setze(std::vector<uint8_t>& record, size_t offset, int32_t wert, size_t breite)
{
    for (size_t i = 0; i < breite; ++i)
        record[offset + i] = uint8_t(uint32_t(wert) >> (8 * i));
}

// A pin of a block in rank order: its name, the label of its row and
// whether the variable shows it.
struct Pin {
    const char* name;
    const char* label;
    bool gezeigt;
};
// The input pins (ein) and output pins (aus) of a new block, in rank order.
inline void ErwartePins(const r700Funktion& funk, std::span<const Pin> ein, std::span<const Pin> aus)
{
    size_t i = 0;
    for (const Pin& pin : ein) {
        EXPECT_EQ(funk.GetFipPinByRank(i)->GetName(), pin.name) << i;
        EXPECT_EQ(funk.GetFipDatas()[i].m_Label.utf8_string(), pin.label) << i;
        EXPECT_EQ(funk.GetEV(int32_t(i))->IsShowPin(), pin.gezeigt) << i;
        ++i;
    }
    i = 0;
    for (const Pin& pin : aus) {
        EXPECT_EQ(funk.GetFopPinByRank(i)->GetName(), pin.name) << i;
        EXPECT_EQ(funk.GetFopDatas()[i].m_Label.utf8_string(), pin.label) << i;
        EXPECT_EQ(funk.GetAV(int32_t(i))->IsShowPin(), pin.gezeigt) << i;
        ++i;
    }
}

// The "wert", "ev" and "av" children of a saved element, in file order.
inline std::vector<std::string> Kinder(const std::string& text)
{
    std::vector<std::string> kinder;
    const std::regex kind("<(wert|ev|av) name=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kind); it != std::sregex_iterator(); ++it)
        kinder.push_back((*it)[1].str() + " " + (*it)[2].str());
    return kinder;
}

// The saved text with the line of value wert moved before that of value
// vor: the values in another order.
inline std::string WertVor(std::string text, const std::string& wert, const std::string& vor)
{
    const size_t von = text.find("<wert name=\"" + wert + "\"");
    const size_t bis = text.find('\n', von) + 1;
    const std::string zeile = text.substr(von, bis - von);
    text.erase(von, bis - von);
    text.insert(text.find("<wert name=\"" + vor + "\""), zeile);
    return text;
}

// Whether the saved text still loads without the line of its first tag
// that starts with tag (such as "<bf ").
inline bool LaedtOhne(std::string text, const std::string& tag)
{
    const size_t von = text.find(tag);
    text.erase(von, text.find('\n', von) + 1 - von);
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    std::istringstream stream(text);
    d2aIOHandlerPelkoIn in;
    return in.Load(stream, sheet.Get());
}

// The block saved in a sheet of its own, and read back from text.
inline std::string Gespeichert(r700Funktion& funk)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    sheet->Append(&funk);
    return pelkotest::SaveText(*sheet);
}
// Read as a project file of the given version holds it.
template <class F> d2aSmrtPtr<F> Geladen(const std::string& text, const char* version = "1.0.20")
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    std::istringstream stream(text);
    d2aIOHandlerPelkoIn in;
    in.SetDateiVersion(d2aVersion(wxString(version)));
    EXPECT_TRUE(in.Load(stream, sheet.Get()));
    if (sheet->GetChildObjectsCount() != 1)
        return {};
    return d2aSmrtPtr<F>(dynamic_cast<F*>(sheet->GetChildObjectList()->front().Get()));
}

// The documentation of a block.
inline std::string Doku(const r700Funktion& funk)
{
    return pelkotest::Doku([&funk](DokuTextFile& d) { funk.ZuText(d); });
}

// ----------------------------------------------------------------- dialogs

// A block placed in the controller's drawing.
template <class F> F* ImRegler(rgltest::FunkTestModell& regler)
{
    auto* funk = new F(true);
    funk->SetRegler(&regler);
    regler.GetDrawing()->GetRootObject()->Append(funk);
    regler.m_Funks.FunkAdded(funk, true);
    return funk;
}

// The fixture of the tests whose blocks stand in the controller's list:
// the program's blocks registered, the controller let go of at the end.
struct PlatzTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }
    template <class F> F* Platziere() { return ImRegler<F>(*regler); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

// The memory the block asks for in the two areas.
inline void ErwarteRam(const r700Funktion& funk, int a, int b)
{
    int ramA = 0, ramB = 0;
    EXPECT_TRUE(funk.GetRam(ramA, ramB));
    EXPECT_EQ(ramA, a);
    EXPECT_EQ(ramB, b);
}

// The row changed as the user changes it, with the grid's event.
inline void Aendere(r700DlgFunktion& dlg, wxPGProperty* row, const wxVariant& value)
{
    pelkotest::ChangeRow(*dlg.GetPGParam(), row, value);
}

// The dialog D filled from funk.
template <class D, class F> std::unique_ptr<D> Dlg(const F& funk)
{
    auto dlg = std::make_unique<D>(nullptr);
    EXPECT_TRUE(dlg->SetFunktion(const_cast<F*>(&funk)));
    EXPECT_TRUE(dlg->Fuellen(funk));
    return dlg;
}

// The edit of a module (a block or a device): its dialog D's rows changed
// by aendern, then closed with code. Whether the edit ran, and how many
// dialogs it showed.
template <class D, class M>
std::pair<bool, size_t> EditGezeigt(M& modul, int code, std::function<void(D&)> aendern)
{
    d2aSmrtPtr<M> editCopy(static_cast<M*>(modul.Clone(d2aCanvasObject::CloneSetOriginal)));
    pelkotest::ModalAnswers answers;
    answers.Then([code, aendern](wxDialog* shown) {
        auto* dlg = dynamic_cast<D*>(shown);
        EXPECT_TRUE(dlg);
        if (dlg && aendern)
            aendern(*dlg);
        shown->CallAfter([shown, code] { shown->EndModal(code); });
        return static_cast<int>(wxID_NONE);
    });
    return {editCopy->DoStartEdit(0, 0), answers.Shown()};
}
// The edit of funk as EditGezeigt; true when it ran.
template <class D, class F> bool Edit(F& funk, int code, std::function<void(D&)> aendern = {})
{
    return EditGezeigt<D>(funk, code, std::move(aendern)).first;
}

// The block edited with OK pressed as the user presses it; antwort answers
// a question the dialog asks (0: none may come). True when the edit was
// taken.
template <class F> bool OkGenommen(rgltest::DlgTestModell& regler, F& funk, int antwort)
{
    d2aSmrtPtr<F> editCopy(static_cast<F*>(funk.Clone(d2aCanvasObject::CloneSetOriginal)));
    pelkotest::ModalAnswers answers;
    answers.Then([](wxDialog* shown) {
        shown->CallAfter([shown] {
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            ok.SetEventObject(shown);
            shown->GetEventHandler()->ProcessEvent(ok);
            if (shown->IsModal())
                shown->EndModal(wxID_CANCEL);
        });
        return static_cast<int>(wxID_NONE);
    });
    if (antwort)
        answers.Then(antwort);
    EXPECT_TRUE(editCopy->DoStartEdit(0, 0));
    EXPECT_EQ(answers.Remaining(), 0u);
    const bool genommen = regler.Processor()->CanUndo();
    regler.ClearCommands();
    return genommen;
}

// The test of block F's dialog D, which fills with FunkToDlg: blocks
// placed in a controller with a command processor.
template <class F, class D> struct DlgTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }
    // Letting go of the controller frees it: no command keeps it counted.
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }

    // A block whose inputs in gespeist have a source.
    F* Neu(const std::vector<int32_t>& gespeist = {})
    {
        F* funk = ImRegler<F>(*regler);
        for (int32_t ev : gespeist)
            funk->GetEV(ev)->SetQuelle(r700EinVar::QEingang, ev, 0, 0);
        return funk;
    }
    std::unique_ptr<D> Dlg(F* funk)
    {
        auto dlg = std::make_unique<D>(nullptr);
        EXPECT_TRUE(dlg->SetFunktion(funk));
        EXPECT_TRUE(dlg->FunkToDlg(*funk));
        return dlg;
    }

    d2aSmrtPtr<rgltest::DlgTestModell> regler{new rgltest::DlgTestModell};
};

// The same for a dialog D that fills itself when it is given the block.
template <class F, class D> struct SelbstFuellendDlgTest : DlgTest<F, D> {
    std::unique_ptr<D> Dlg(F* funk)
    {
        auto dlg = std::make_unique<D>(nullptr);
        EXPECT_TRUE(dlg->SetFunktion(funk));
        return dlg;
    }
};

// "1" for each enabled row of a dialog's numbered rows, "0" for a disabled
// one.
template <class D> std::string Aktiv(const D& dlg, std::initializer_list<int> zeilen)
{
    std::string s;
    for (int n : zeilen) {
        if (WertProperty* wert = dlg.GetWertZeile(n))
            s += wert->IsContentEnabled() ? '1' : '0';
        else
            s += dlg.GetEnumZeile(n)->IsContentEnabled() ? '1' : '0';
    }
    return s;
}

} // namespace funktest
