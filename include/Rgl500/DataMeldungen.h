// The RGL500's message list: its message blocks in number order, each with
// its message id (the block's function id), its number and designation.
// Input variables name a message by its 1-based position here.
#pragma once

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/string.h>

#include <vector>

class RGL500;
class r500Funktion;

class r500Meldungen
{
public:
    r500Meldungen(RGL500* regler, int anzRgl);
    virtual ~r500Meldungen();
    r500Meldungen(const r500Meldungen&) = delete;
    r500Meldungen& operator=(const r500Meldungen&) = delete;

    int GetAnz() const { return int(m_Meldungen.size()); }
    // The message block at position n (0-based); none outside the list.
    r500Funktion* GetMeld(int n) const;
    // The designation of message nr (1-based); empty outside the list.
    wxString GetMeldBez(int nr) const;
    // A message block joins the drawing: a new one gets a free id and the
    // next number; one coming back is put back at its number.
    void MeldAdded(r500Funktion* meld, bool neueId);
    void MeldRemoved(r500Funktion* meld);
    void MeldsLoaded(const std::vector<r500Funktion*>& melds);
    void Clear() { m_Meldungen.clear(); }
    void SetRegler(RGL500* regler) { m_Regler = regler; }

private:
    std::vector<d2aSmrtPtr<r500Funktion>> m_Meldungen;
    RGL500* m_Regler;
    int m_AnzRgl;
    int m_NextId = 0;
};
