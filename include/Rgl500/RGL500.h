// The RGL500, the older freely programmable controller, as one element of a
// project: it owns its device settings, inputs, outputs, data logging, user
// designations, anti-blocking protection, greeting, function overview,
// messages, blocks and network, and its own programming drawing. The
// function and message lists mirror the blocks on the drawing. Its image
// of 0x8400 bytes is the function-data file the controller loads.
#pragma once

#include "Rgl500/DataAusgang.h"
#include "Rgl500/DataBegruessung.h"
#include "Rgl500/DataBenDefBez.h"
#include "Rgl500/DataCanDatLog.h"
#include "Rgl500/DataEingang.h"
#include "Rgl500/DataFunkUeber.h"
#include "Rgl500/DataFunktionen.h"
#include "Rgl500/DataGeraet/KontrollFunk.h"
#include "Rgl500/DataMeldungen.h"
#include "Rgl500/DataNetzwerk.h"
#include "Rgl500/RGL500Helfer.h"
#include "common/ZOTranslation.h"
#include "model/RGLGeneric.h"

#include <vector>

class d2aCommand;
class d2aCommandProcessorEvent;
class DokuTextFile;

class RGL500 : public Regler
{
    wxDECLARE_DYNAMIC_CLASS(RGL500);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int GeraetId = 0x80;
    static constexpr uint32_t EepromGroesse = 0x8400;
    // The data-format version at 0x00FF.
    static constexpr uint8_t DatenFormat = 1;
    static constexpr int AnzEingaenge = 16;
    static constexpr int AnzAusgaenge = 16;
    static constexpr int AnzAusgangPins = 14;
    static constexpr int AnzBenDefBez = 16;
    static constexpr int AnzFunktionen = 44;
    static constexpr int AnzMeldungen = 8;
    // Copies made only to carry the program share the source's drawing.
    static constexpr d2aCloneOptions CloneTeiltDrawing = 0x100;

    // With drawing the controller also gets its programming drawing and
    // its pins; the class-info creation has neither until it is loaded.
    explicit RGL500(double x = 0, double y = 0, const wxString& name = wxString(), bool mitDrawing = false);
    RGL500(const RGL500& src, d2aCloneOptions options, d2aRefMap* refs);
    ~RGL500() override;

    // ------------------------------------------------------------- model
    Regler* CreateNewObject() const override;
    // Keeps the CAN node number.
    Regler* CreateNewLike() const override;
    void Assign(const Regler& src, d2aCanvasObject* root) override;
    const d2aDrawingId& GetDrawingId() const override;
    wxString GetModelKey() const override { return "Rgl500"; }
    using Regler::GetModelName;
    wxString GetModelName() const override { return PTR_("RGL500"); }
    void TakeOverEinAus(Zoco* element, Regler* src) override;
    void TakeOverBDB(Zoco* element, Regler* src) override;
    // Takes a function-data file's program, read into imported, over into
    // this drawn controller (a copy its caller swaps in), keeping the
    // blocks and messages both have with their place and wiring; false
    // when imported is no RGL500 or the user declined to place the rest.
    bool ImportIntoExisting(Regler* imported) override;

    // ------------------------------------------------- image and data file
    // The whole image; false (with the reason reported) when the blocks or
    // messages do not fit their slots.
    bool FillEeprom(DatEeprom& ee) const;
    // Reads an image into this fresh controller; true when no error was
    // recorded. The blocks read stay in the lists, not on the drawing.
    bool InterpretEeprom(DatEeprom& ee);
    // Empty message slots at the end of the list that nothing uses go.
    void RemoveUnusedMelds();
    // Links from output variables that may drive nothing, as read errors.
    void CheckIncompatibleLinks(DatEeprom& ee) const;
    bool WriteDatDatei(DatDatei& dat) const override;
    int InterpretDatDatei(DatDatei& dat, wxString& errors, wxString& warnings,
                          const Regler* reference) override;

    // ------------------------------------------------- connection check
    // Rebuilds the sources of every block input and network output and the
    // outputs of every block output variable from the drawing's wiring and
    // judges it. Without element the whole controller is reported; with
    // one, only what concerns it (no warnings). report is replaced; ramA
    // and ramB get the blocks' memory figures when those are counted. With
    // cleanUp the wires of every faulty net go, each as an undoable step.
    ConnErgebnis ConnUpdate(Zoco* element, wxString& report, int& ramA, int& ramB, bool cleanUp);
    void ConnUpdateQuiet(bool cleanUp) override;
    ConnErgebnis ConnUpdateReport(wxString& report, int& ramA, int& ramB) override;
    // Shows the "Fehler" box only when the element's check finds errors.
    bool ConnUpdateConfirm(Zoco* element) override;
    // Network outputs drawn more than once (their source is taken away) and
    // network inputs reading one value, as error texts; element narrows
    // the texts to it.
    void CheckNWConn(const d2aCanvasObject* element, const d2aCanvasObjectList& objects, wxArrayString& list);
    // Used inputs, outputs and network inputs without an element, up to
    // three sections.
    void CheckForUnusedIOs(wxArrayString& list);
    // Designations used more than once among inputs, outputs, blocks and
    // messages, one text per group.
    void CheckDuplicateBez(wxArrayString& list);

    // ------------------------------------------------ reports and texts
    // Per device type (r500RglTyp) the short and the long requirement
    // lines; ramBytes are the variable bytes the connection check counted.
    // The vectors grow to three where they are shorter.
    bool GetMinAnf(std::vector<ZOArrayString>& anfKurz, std::vector<ZOArrayString>& anfLang,
                   unsigned& ramBytes, unsigned& parBytes) const;
    // The parameter documentation, its sections as the options ask.
    bool ZuText(const r500DokuOpt& opt, DokuTextFile& doku) const;
    // The find dialog's categories, the texts of the selected elements and,
    // for the copy of inputs and outputs, eight kinds of 17 slots: inputs,
    // switch, analog and mixer outputs, network inputs digital and analog,
    // network outputs digital and analog (analog network slots are the
    // number less 16).
    void GetElementTexte(std::vector<FindCategory>* categories, wxArrayString* selected,
                         r700ElementIndex* index) const override;

    // ----------------------------------------------------------- records
    // Inputs 0 to 17 and outputs 0 to 16 with their type masks.
    void CreateEinAus();
    // The texts of the user designations, with or without entry 0.
    wxArrayString GetBenDefBezTexte(bool mitErstem) const;
    // The source choice of an input variable: the source kinds (the user
    // kind as "Pflicht!" for a mandatory variable), then the blocks of the
    // function list with their designation and function id + 10.
    int GetQuellenAuswahl(wxArrayString& texte, std::vector<int>& codes, bool pflicht) const;
    // Input variables of every block and message with a source, then the
    // network outputs with a source.
    int GetAlleEinVars(std::vector<r500EinVar*>& liste);
    // Every output variable of every block and message.
    int GetAlleAusVars(std::vector<r500AusVar*>& liste);
    // The designation parts of inputs 1 to 17, outputs 1 to 16, the blocks
    // and the messages.
    int GetAlleBezeichnungen(std::vector<const r500Bezeichnung*>& liste) const;

    // Input n (0..17) or output n (0..16); none outside the lists.
    r500Eingang* GetEingang(int nr);
    r500Ausgang* GetAusgang(int nr);
    const r500Eingang* GetEingang(int nr) const;
    const r500Ausgang* GetAusgang(int nr) const;

    // ------------------------------------------------------ the drawing
    void SetPins() override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;

    // Both lists taken anew from the blocks on the drawing.
    void RebuildLists();
    // Block numbers made 1..n without repeats, in drawing order.
    void RenumberFunks();
    // A block joins the drawing (new: a first addition) or leaves it; message
    // blocks go to the message list, the others to the function list.
    void FunkAdded(r500Funktion* funk, bool neu);
    void FunkRemoved(r500Funktion* funk);
    // The drawing's adding and releasing commands, done, undone and redone.
    void OnCommandDone(d2aCommandProcessorEvent& event);
    void OnCommandUndone(d2aCommandProcessorEvent& event);
    void OnCommandRedone(d2aCommandProcessorEvent& event);

    r500KontrollFunk m_KontrollFunk;
    r500Potentiostat m_Potentiostat;
    std::vector<r500Eingang> m_EingangListe;
    std::vector<r500Ausgang> m_AusgangListe;
    r500CanDatLog m_CanDatLog;
    r500BenDefBezListe m_BenDefBez;
    r500AntiBlockierSchutz m_AntiBlockierSchutz;
    r500Pdr m_Pdr;
    r500Begruessung m_Begruessung;
    r500FunkUeber m_FunkUeber;
    r500DokuOpt m_DokuOpt;
    r500ErzInfo m_ErzInfo;
    r500Meldungen m_Meldungen;
    r500Funktionen m_Funktionen;
    r500Netzwerk m_Netzwerk;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    // One scan of CheckDuplicateBez: a group per entry whose designation
    // others share, lines numbered by position from 1 behind the word.
    struct r500BezEintrag {
        bool zaehlt;
        int nr;
        wxString bez;
    };
    void BezGruppen(const std::vector<r500BezEintrag>& eintraege, const char* wort, const wxString& heading,
                    wxArrayString& list);
    // The data records of src; not the lists, the options or the info.
    void AssignMembers(const RGL500& src);
    // Points every record back to this controller.
    void SetzeBesitzer();
    // The blocks directly on the drawing, in drawing order.
    std::vector<r500Funktion*> DrawingFunks() const;
    void SaveEinAus(d2aIOHandlerXMLWrite& out) const;
    void LoadEinAus(d2aIOHandlerXMLPull& in);
};
