// The base of the RGL500's function blocks: type, function id, number in
// the controller's function list, factory flag, enable input and
// designation; the block's body on the drawing, its project-file attributes
// and the 8-byte definition of its image slot. The block classes register
// with the factory (r500Funktion::RegistriereTyp) when the program starts.
#pragma once

#include "Rgl500/DataBezeichnung.h"
#include "Rgl500/DataEinVar.h"
#include "Rgl500/DataFunkTypen.h"
#include "model/Zoco.h"

#include <functional>
#include <map>
#include <vector>

class DokuTextFile;
class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;
class r500AnfAbfrage;
class r500AusVar;

class r500Funktion : public Zoco, public r500Bezeichnung
{
    wxDECLARE_DYNAMIC_CLASS(r500Funktion);

public:
    static constexpr int Breite = 4800;
    static constexpr int RecordGroesse = 0x80;
    static constexpr int DefGroesse = 8;
    // The render pass that leaves the block's texts out.
    static constexpr int OhneTexte = 0x200;

    // rows: the pin rows of the block class; mitPins is for the block
    // classes, which build their pins at the end of their construction.
    explicit r500Funktion(uint8_t typ = 0, int rows = 0, bool mitPins = false);
    r500Funktion(const r500Funktion& src, d2aCloneOptions options, d2aRefMap* refs);
    ~r500Funktion() override;

    // The factory: a new block of the type's class, without a held
    // reference; none (and the check "funk") for a type without a class.
    using Erzeuger = r500Funktion* (*)(bool mitPins);
    static r500Funktion* ErzeugeFunktion(const r500FunkTyp& typ, bool mitPins);
    static void RegistriereTyp(int typ, Erzeuger erzeuger);
    static bool IstRegistriert(int typ);

    using r500Bezeichnung::SetBez;
    using Zoco::SetBez;

    // Block data of a block of the same type; not the texts-fixed flag.
    virtual void Assign(const r500Funktion& src);
    virtual void AnzUpdate() {}
    virtual r500EinVar* GetEV(int n);
    virtual r500AusVar* GetAV(int n);
    virtual int GetMaxBetFunk() const { return -1; }
    virtual bool IsBetFunk(int) const { return false; }
    virtual void RemoveBetFunk(int id);
    virtual void MapBetFunk(int from, int to);
    // After a paste: table maps old ids to new ones (absent or -1: none).
    virtual void MapBetFunks(const std::map<int, int>& table, bool keepForeign, RGL500* target);
    virtual bool GetRam(int& a, int& b) const;
    // Whether the block needs a newer controller than the query says; the
    // block may raise the query's version.
    virtual bool GetMinAnf(r500AnfAbfrage&) const { return false; }
    // The 128-byte function record.
    virtual void SchreibEeprom(char*& pos) const;
    virtual void LiesEeprom(DatEeprom& ctx, const char*& pos);
    virtual void ZuText(DokuTextFile& doku) const;

    // Zoco
    bool Update(int mode) override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    // The body as drawn: a click on its title or inside it selects the
    // block, a double click opens its dialog and a press drags it.
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    wxString GetZocoLongBez() const override;
    void SetPins() override;
    void PrepareCommand(d2aCanvasObject* parent, d2aCommand* command) override;
    // "typ", "fid", "nr", "werk" and the designation; the pins are built
    // anew once the children are read.
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;

    // r500Bezeichnung
    wxString GetBez() const override;
    int GetBenDefBezNr() const override;
    wxArrayString GetBezGruppen() const override;
    const std::vector<wxArrayString>& GetBezListen() const override;
    size_t GetBezListeAnz(size_t grp) const override;

    const r500FunkTyp& GetTyp() const { return m_Typ; }
    int GetFunkTyp() const { return m_Typ.GetWert(); }
    int GetFunkId() const { return m_FunkId; }
    int GetNr() const { return m_Nr; }
    uint8_t GetWerk() const { return m_Werk; }
    const wxString& GetTypName() const { return m_Name; }
    void SetFunkId(int id);
    void SetNr(int nr);
    void SetWerk(uint8_t werk) { m_Werk = werk; }
    void SetTyp(const r500FunkTyp& typ, int rows);
    bool GetTextsFixed() const { return m_TextsFixed; }
    void SetTextsFixed(bool on) { m_TextsFixed = on; }
    // The label of output variable n of the block's type.
    wxString GetAusVarBez(int n) const;
    // The block's controller, when it is an RGL500.
    RGL500* GetRGL() const;

    // The documentation head: type, group and designation.
    void ZuTextKopf(DokuTextFile& doku) const;
    // The 8-byte definition; pos moves on by 8, bytes 4..7 untouched.
    void SchreibEepromDef(char*& pos) const;
    // The definition of an empty slot, without a block.
    static void SchreibEepromLeerDef(char*& pos);
    // Decodes designation, factory flag and function id of a definition
    // whose type byte was read; pos ends after the 8 bytes.
    void LiesEepromDef(DatEeprom& ctx, const char*& pos);
    // The type byte, range-checked (0..23).
    static r500FunkTyp LiesEepromTyp(DatEeprom& ctx, const char*& pos);
    // The designation code of the definition and its decoding.
    uint8_t BezCode() const;
    void SetBezCode(uint8_t code);

    r500EinVar& GetFreigabe() { return m_Fg; }
    const r500EinVar& GetFreigabe() const { return m_Fg; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    r500EinVar m_Fg;
    bool m_TextsFixed = false;
    r500FunkTyp m_Typ;
    wxString m_Name;
    int m_FunkId = 0;
    int m_Nr = 0;
    uint8_t m_Werk = 0;
};

// The blocks that name other blocks as participating functions: solar
// priority (7), maintenance (13), start (16) and boiler cascade (23).
class r500FunkMitBetFunk : public r500Funktion
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkMitBetFunk);

public:
    static constexpr const char* Leer = "- - - - - - -";

    explicit r500FunkMitBetFunk(uint8_t typ = 0, int rows = 0, bool mitPins = false,
                                const wxString& key = wxString(), uint8_t minimum = 0, int laenge = 0);
    r500FunkMitBetFunk(const r500FunkMitBetFunk& src, d2aCloneOptions options, d2aRefMap* refs);

    void Assign(const r500Funktion& src) override;
    int GetMaxBetFunk() const override;
    bool IsBetFunk(int id) const override;
    void RemoveBetFunk(int id) override;
    void MapBetFunk(int from, int to) override;
    void MapBetFunks(const std::map<int, int>& table, bool keepForeign, RGL500* target) override;
    bool Update(int mode) override;

    int GetLaenge() const { return m_Laenge; }
    r500Wert& GetAnzahl() { return m_Anzahl; }
    const r500Wert& GetAnzahl() const { return m_Anzahl; }
    std::vector<int>& GetBetFunks() { return m_BetFunks; }
    const std::vector<int>& GetBetFunks() const { return m_BetFunks; }
    const std::vector<wxString>& GetBetNamen() const { return m_BetNamen; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    // Entry i as its record byte: id + 1, 0 for none (and for an id no
    // byte can carry).
    uint8_t BetFunkByte(int i) const;
    // Entry i from its record byte at pos. An entry in use must name a block
    // of the controller that may take part; else the message at pos and the
    // entry stays. Others are taken unchecked.
    void LiesBetFunk(DatEeprom& ctx, const char* pos, int i);
    // The empty element "bf" with the ids as "f0", "f1", ...; a missing one
    // and one no record byte can carry read as none.
    void SaveBetFunks(d2aIOHandlerXMLWrite& out) const;
    void LoadBetFunks(d2aIOHandlerXMLPull& in);
    // The entry texts in the font of the base's texts, entry i at ort(i);
    // nothing in the passes that leave the texts out.
    void ZeichneBetNamen(d2aIterC& ic, const std::function<wxPoint(int)>& ort) const;
    // The heading and the entries in use, "- - - - - - -" for an empty one.
    std::vector<wxString> BetNamenInUse() const;

    int m_Laenge = 0;
    r500Wert m_Anzahl;
    std::vector<int> m_BetFunks;
    std::vector<wxString> m_BetNamen;
};

// Registers every block class with the factory (each block issue adds its
// classes here); safe to call more than once.
void r500RegistriereFunktionen();
