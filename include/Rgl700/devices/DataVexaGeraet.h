// A peripheral device of the VEXA device-link system on a controller's
// programming drawing: a module like a function block, with its type, its
// link to the controller (link kind, device id, repeaters, automatic
// connection), a timeout output and, for the models that have them,
// configurable inputs and outputs. Every model derives from it; the base
// writes the common header of the device's parameter area, its "anb"
// element and its link documentation.
#pragma once

#include "Rgl700/devices/DataVexaGeAnb.h"
#include "Rgl700/devices/DataVexaGeTyp.h"
#include "Rgl700/elements/ZocoModul.h"
#include "Rgl700/values/DataAusVar.h"

#include <functional>
#include <memory>
#include <vector>

class DokuTextFile;
class ReglerQ9;
class r700BetModulList;
class r700MapIds;
class r700VexaAusgang;
class r700VexaBlockierSchutz;
class r700VexaEingang;
class r700VexaUniv;

class r700VexaGeraet : public r700ZocoModul
{
    wxDECLARE_DYNAMIC_CLASS(r700VexaGeraet);

public:
    // Layout of a device's slot in the controller image: a 16-byte
    // definition, then the parameter area.
    static constexpr int VexaGeEepromSize = 0xF00;
    static constexpr int VexaGeDefEepromSize = 16;
    static constexpr int VexaGeParEepromSize = VexaGeEepromSize - VexaGeDefEepromSize;

    // A model of the type; without one (class-info creation) the type is 0.
    explicit r700VexaGeraet(int32_t typ = 0);
    // Copies link data, type and timeout output; the model's own copy
    // constructor copies its inputs and outputs.
    r700VexaGeraet(const r700VexaGeraet& other, d2aCloneOptions options, d2aRefMap* refs);
    ~r700VexaGeraet() override;

    // Creates the model of a type with its pins through the registry the
    // models fill at start-up; any other type is an internal error and
    // gives none.
    using Erzeuger = std::function<r700VexaGeraet*()>;
    static r700VexaGeraet* ErzeugeVexaGeraet(int32_t typ);
    static void RegisterVexaGeraet(int32_t typ, Erzeuger erzeuger);
    static void UnregisterVexaGeraet(int32_t typ);

    static int GetAnbindungMaske(int32_t typ) { return r700VexaGeAnbMaske(typ); }
    int GetAnbindungMaske() const { return r700VexaGeAnbMaske(m_Typ.GetWert()); }
    // Fits the link kind to what the controller offers (library panel).
    void SetAnbindungSuitableFor(const ReglerQ9& regler);

    // All device data of another device of the same model.
    virtual void AssignGeraet(const r700VexaGeraet& other);
    // Only the heating rod is ever in operation on its own.
    virtual bool IsInBetrieb() const { return false; }
    // Participating function blocks: only devices with such a list have
    // them; the base has none and refuses to change them.
    virtual bool HatBetFunk(int32_t) const { return false; }
    virtual void RemoveBetFunk(int32_t funkId);
    virtual void MapBetFunk(int32_t alteId, int32_t neueId);
    virtual void MapPasteBetFunks(const r700MapIds&, bool, ReglerQ9&) {}

    // The model's parameter area (at most VexaGeParEepromSize bytes; pos
    // moves on by exactly that), documentation and the allowed-type masks of
    // its universal inputs and outputs. Every model has its own.
    virtual void SchreibEeprom(char*& pos) const;
    virtual void LiesEeprom(DatEeprom& ctx, const char*& pos);
    virtual void ZuText(DokuTextFile& doc) const;
    virtual int32_t GetTypMglMaskeEingang(int32_t nr) const;
    virtual int32_t GetTypMglMaskeAusgang(int32_t nr) const;
    // The device's share of the controller's two memory counters.
    virtual bool GetRam(int& a, int& b) const;

    // The common header every model writes first, and its "anb" element.
    void SchreibEepromAnb(char*& pos) const { m_Anb.SchreibEeprom(pos); }
    void LiesEepromAnb(DatEeprom& ctx, const char*& pos) { m_Anb.LiesEeprom(ctx, pos); }
    void SaveAnb(d2aIOHandlerXMLWrite& writer) const { m_Anb.Save(writer); }
    void LoadAnb(d2aIOHandlerXMLPull& reader) { m_Anb.Load(reader); }
    void ZuTextAnb(DokuTextFile& doc) const { m_Anb.ZuText(doc); }
    // The definition lines the controller's documentation writes before
    // each device: type, designation group and designation.
    void ZuTextDef(DokuTextFile& doc) const;

    // The 16-byte definition of the device's image slot: type, id and the
    // designation bytes; bytes 10 to 15 keep the image's fill. A type of 0
    // writes an empty slot.
    void SchreibEepromDef(char*& pos) const;
    static void SchreibEepromDefLeer(char*& pos);

    // Universal inputs and outputs (only models that have them): none when
    // the device has no record or none of the kind. The lookups by pin
    // answer none for a pin of another kind.
    r700VexaUniv* GetUniv() const { return m_Univ.get(); }
    std::vector<r700VexaAusgang>* GetAusgaenge() const;
    std::vector<r700VexaEingang>* GetEingaenge() const;
    r700VexaBlockierSchutz* GetBlockierSchutz() const;
    r700VexaAusgang* GetAusgang(const d2aPin* pin) const;
    r700VexaEingang* GetEingang(const d2aPin* pin) const;

    // The channels in the image (inputs; then the protection and the
    // outputs), in the project file ("ein"; "aus" with the outputs and then
    // the protection) and in the documentation.
    void LiesEepromEing(DatEeprom& ctx, const char*& pos);
    void SchreibEepromEing(char*& pos) const;
    void LiesEepromAusg(DatEeprom& ctx, const char*& pos);
    void SchreibEepromAusg(char*& pos) const;
    void LoadEing(d2aIOHandlerXMLPull& reader);
    void SaveEing(d2aIOHandlerXMLWrite& writer) const;
    void LoadAusg(d2aIOHandlerXMLPull& reader);
    void SaveAusg(d2aIOHandlerXMLWrite& writer) const;
    void ZuTextEing(DokuTextFile& doc) const;
    void ZuTextAusg(DokuTextFile& doc) const;

    // The device's own designation part, then those of its channels.
    void GetBezHalter(std::vector<const r700Bezeichnung*>& halter) const;

    r700VexaGeAnb& GetAnb() { return m_Anb; }
    const r700VexaGeAnb& GetAnb() const { return m_Anb; }
    r700AusVarVexaGe& GetTimeout() { return m_To; }
    const r700AusVarVexaGe& GetTimeout() const { return m_To; }

    // Deleted from the drawing: the data-logging entries and block
    // references that name the device are dropped, undoably.
    void PrepareCommand(d2aCanvasObject* parent, d2aCommand* command) override;

    // The module's view.
    const Wert& GetTyp() const override { return m_Typ; }
    wxString GetZocoLongBez() const override;
    int32_t GetSimIdBaseEV() const override { return 0x2B05; }
    int32_t GetSimIdBaseAV() const override { return 0x2D01; }
    int32_t GetIndex() const override { return GetNr() + 127; }
    int32_t GetSimIdStepEV() const override { return 6; }
    int32_t GetSimIdStepAV() const override { return 10; }

    // Designation: group 0 the type's standard list, group 1 the
    // controller's user-defined designations.
    wxString GetBez() const override;
    Teile GetBezTeile() const override;
    const std::vector<r700BezList>& GetBezListe() override;
    int GetBezListLaenge(int grp) const override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // The channel a variable is linked to names its pin.
    bool GetEinVarLinkText(const r700EinVar& var, wxString& text) const override;
    bool GetAusVarLinkText(const r700AusVar& var, wxString& text) const override;

    // The models build their channels in their constructors, inputs
    // first: n outputs driven by input variables with the ids firstId..,
    // the first shown of them with pins, with or without an anti-blocking
    // protection; n inputs delivering through output variables likewise.
    // Copy constructors copy them from src, inputs first.
    void NeueAusgaenge(int n, int firstId, int shown, bool withProtection);
    void NeueEingaenge(int n, int firstId, int shown);
    void CloneAusgaenge(const r700VexaGeraet& src);
    void CloneEingaenge(const r700VexaGeraet& src);
    // Creates the record when the device has none yet.
    r700VexaUniv& Univ();
    r700VexaGeAnb m_Anb;
    r700AusVarVexaGe m_To;
    std::unique_ptr<r700VexaUniv> m_Univ;
    r700VexaGeTyp m_Typ;
};

// A device in which function blocks take part (the room sensor with
// display): the list of their ids, shown below the device's pins.
class r700VexaGeMitBetFunk : public r700VexaGeraet
{
    wxDECLARE_DYNAMIC_CLASS(r700VexaGeMitBetFunk);

public:
    // The list's count key and its range of entries in use.
    explicit r700VexaGeMitBetFunk(int32_t typ = 0, const wxString& key = wxString(), int32_t minAnz = 0,
                                  int32_t maxAnz = 0);
    r700VexaGeMitBetFunk(const r700VexaGeMitBetFunk& other, d2aCloneOptions options, d2aRefMap* refs);
    ~r700VexaGeMitBetFunk() override;

    // The list's rows below the pins, added to the row count; true when
    // they changed.
    virtual bool UpdateBetFunks();

    void AssignGeraet(const r700VexaGeraet& other) override;
    bool HatBetFunk(int32_t funkId) const override;
    void RemoveBetFunk(int32_t funkId) override;
    void MapBetFunk(int32_t alteId, int32_t neueId) override;
    void MapPasteBetFunks(const r700MapIds& funkIds, bool gleicheQuelle, ReglerQ9& ziel) override;

    bool Update(int mode) override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    bool Relayout() override;

    r700BetModulList& GetBetFunks() { return *m_BetFunks; }
    const r700BetModulList& GetBetFunks() const { return *m_BetFunks; }

private:
    std::unique_ptr<r700BetModulList> m_BetFunks;
};
