// The RGL500, the older freely programmable controller, as one element of a
// project: it owns its inputs, outputs, anti-blocking protection and user
// designations and its own programming drawing. The function list, the
// message list, the network and the controller-wide configurations join it
// as their records are built.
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
#include "model/RGLGeneric.h"

#include <vector>

class d2aCommand;
class d2aCommandProcessorEvent;

class RGL500 : public Regler
{
    wxDECLARE_DYNAMIC_CLASS(RGL500);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int AnzEingaenge = 16;
    static constexpr int AnzAusgaenge = 16;
    static constexpr int AnzBenDefBez = 16;
    static constexpr int AnzFunktionen = 44;
    static constexpr int AnzMeldungen = 8;

    explicit RGL500(double x = 0, double y = 0, const wxString& name = wxString(), bool mitDrawing = false);
    RGL500(const RGL500& src, d2aCloneOptions options, d2aRefMap* refs);
    ~RGL500() override;

    Regler* CreateNewObject() const override;
    const d2aDrawingId& GetDrawingId() const override;
    wxString GetModelKey() const override { return "Rgl500"; }
    wxString GetModelName() const override { return "RGL500"; }

    // Inputs 0 to 17 and outputs 0 to 16 with their type masks.
    void CreateEinAus();
    // The texts of the user designations, with or without entry 0.
    wxArrayString GetBenDefBezTexte(bool mitErstem) const;
    // The source choice of an input variable: the source kinds (the user
    // kind as "Pflicht!" for a mandatory variable), then the blocks of the
    // function list with their designation and function id + 10.
    int GetQuellenAuswahl(wxArrayString& texte, std::vector<int>& codes, bool pflicht) const;
    // The designation parts of inputs 1 to 17 and outputs 1 to 16.
    int GetAlleBezeichnungen(std::vector<const r500Bezeichnung*>& liste) const;

    // The function and message lists taken anew from the blocks on the
    // drawing (after a project load or a copy).
    void FunksLoaded();
    // A block joins the drawing (new: a first addition) or leaves it; message
    // blocks go to the message list, the others to the function list.
    void FunkAdded(r500Funktion* funk, bool neu);
    void FunkRemoved(r500Funktion* funk);
    // The drawing's adding and releasing commands, done, undone and redone.
    void OnCommandDone(d2aCommandProcessorEvent& event);
    void OnCommandUndone(d2aCommandProcessorEvent& event);
    void OnCommandRedone(d2aCommandProcessorEvent& event);

    // Input n (0..17) or output n (0..16); none outside the lists.
    r500Eingang* GetEingang(int nr);
    r500Ausgang* GetAusgang(int nr);

    std::vector<r500Eingang> m_EingangListe;
    std::vector<r500Ausgang> m_AusgangListe;
    r500BenDefBezListe m_BenDefBez;
    r500AntiBlockierSchutz m_AntiBlockierSchutz;
    r500Funktionen m_Funktionen;
    r500Meldungen m_Meldungen;
    r500KontrollFunk m_KontrollFunk;
    r500Potentiostat m_Potentiostat;
    r500Pdr m_Pdr;
    r500Netzwerk m_Netzwerk;
    r500Begruessung m_Begruessung;
    r500CanDatLog m_CanDatLog;
    r500FunkUeber m_FunkUeber;
    bool m_Transient = false;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    // Points every record back to this controller.
    void SetzeBesitzer();
};

