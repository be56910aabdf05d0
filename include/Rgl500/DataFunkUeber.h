// The RGL500's function overview: the display lines the controller shows,
// each a heading naming a source (a block, the inputs, the outputs or the
// user values date and time) or one value of that source with the access
// level that may change it. A 256-byte record at 0x1F00, the "rgl" element
// "FunkUeber" and the documentation.
#pragma once

#include "codec/EepromInhalt.h"

#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/string.h>

#include <cstdint>
#include <vector>

class DokuTextFile;
class RGL500;

namespace r500FUZeilenTyp
{
enum : int32_t {
    FU_LEER = 0,
    FU_ANWENDER_A = 1,
    FU_FACHMANN = 2,
    FU_EXPERTE = 3,
    FU_QUELLE = 6,
    FU_ANWENDER_B = 7,
    FU_ANWENDER_C = 8,
    FU_ENDE = 255
};
// The access levels in dialog order and their line types.
constexpr int AnzStufen = 5;
int32_t TypVonStufe(int stufe);
// The level of a value line type; -1 for another type.
int StufeVonTyp(int32_t typ);
// The translated level labels ("Anwender A" ... "Experte").
const wxArrayString& StufenTexte();
// The translated letter of a line type ("-AFE45QBC"); "?" past the string.
wxString Buchstabe(int32_t typ);
} // namespace r500FUZeilenTyp

struct r500FUZeile {
    int32_t m_Typ = 0;
    int32_t m_Quelle = 0;
    int32_t m_TextId = 0;
    bool operator==(const r500FUZeile&) const = default;
};

// The number of display texts of a block type (0..23); 0 outside.
int r500FuFuTextAnz(int typ);
// Row zeile (from 0) of a block type's display texts, translated.
wxString GetFUFuText(int typ, int zeile);

class r500FunkUeber : public EepromInhalt, public XmlIO
{
public:
    static constexpr int Groesse = 0x100;
    static constexpr int MaxZeilen = 128;

    explicit r500FunkUeber(RGL500* regler);
    r500FunkUeber(const r500FunkUeber&) = default;
    r500FunkUeber& operator=(const r500FunkUeber&) = default;
    ~r500FunkUeber() override = default;

    // False when lines beyond the record's 128 were left out.
    bool Schreib(char*& pos) const;
    void SchreibEeprom(char*& pos) const override { Schreib(pos); }
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;
    virtual void ZuText(DokuTextFile& doku) const;

    wxString GetFUText(int32_t typ, int32_t quelle, int32_t textId) const;
    wxString GetText(size_t index) const;
    bool IsFunk(int funkId) const;
    void RemoveFunk(int funkId);
    void MapFunk(int fromId, int toId);
    // Whether a source names something the controller has.
    bool QuelleGueltig(int32_t quelle) const;

    RGL500* GetRegler() const { return m_Regler; }
    void SetRegler(RGL500* regler) { m_Regler = regler; }

    RGL500* m_Regler;
    std::vector<r500FUZeile> m_Zeilen;
};

// Replaces the controller's function overview; undo puts the former back.
// It lives in the history of the controller's own drawing, so it does not
// count the controller; a controller gone leaves it without effect.
class d2aCommand_r500FunkUeber : public d2aCommand
{
public:
    d2aCommand_r500FunkUeber(const r500FunkUeber& alt, const r500FunkUeber& neu);
    bool Do() override;
    bool Undo() override;
    static const d2aCommandId& CommandId();

private:
    d2aAutoZeroPtr<RGL500> m_Regler;
    r500FunkUeber m_Alt;
    r500FunkUeber m_Neu;
};
