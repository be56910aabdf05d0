// The RGL500's message list: its message blocks in number order, each with
// its message id (the block's function id, 0..254; 255 none) and its
// number (its position from 1). Input variables and the data logging name
// a message by its number. The list writes and reads the message areas of
// the image: the 8 ids at 0x0070 and the 8 records of 16 bytes at 0x1880.
#pragma once

#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/string.h>

#include <vector>

class DatEeprom;
class RGL500;
class r500Funktion;
class wxWindow;

class r500Meldungen
{
public:
    static constexpr int KeineId = 255;

    r500Meldungen(RGL500* regler, int anzRgl);
    virtual ~r500Meldungen();
    r500Meldungen(const r500Meldungen&) = delete;
    r500Meldungen& operator=(const r500Meldungen&) = delete;

    int GetAnz() const { return int(m_Meldungen.size()); }
    int GetAnzRgl() const { return m_AnzRgl; }
    // The message block at position n (0-based); none outside the list.
    r500Funktion* GetMeld(int n) const;
    // The designation of message nr (1-based); empty outside the list.
    wxString GetMeldBez(int nr) const;
    // The first block with the id; none (and the check "i < anz") when no
    // block carries it.
    r500Funktion* GetMeldById(int id) const;
    // A listed block gets a free id.
    void GiveMeldValidID(r500Funktion* meld);
    // A message block joins the drawing: a new one gets a free id and the
    // next number; one coming back is put back at its number.
    void MeldAdded(r500Funktion* meld, bool neueId);
    void MeldRemoved(r500Funktion* meld);
    // After a project load: the blocks put at their numbers; a number out
    // of place or taken gives the block the first free position, with one
    // load message.
    void MeldsLoaded(const std::vector<r500Funktion*>& melds);
    void Clear() { m_Meldungen.clear(); }
    void SetRegler(RGL500* regler) { m_Regler = regler; }
    int GetNextId() const { return m_NextId; }
    void SetNextId(int id) { m_NextId = id; }

    // The ids at 0x0070 (positions past the list keep the image's bytes)
    // and the records at 0x1880 (past the list a default record whose
    // enable input is off). Reading the ids makes 8 blocks; a repeated id
    // is reported and becomes 255.
    void SchreibEepromIds(char*& pos) const;
    void SchreibEeprom(char*& pos) const;
    void LiesEepromIds(DatEeprom& ctx, const char*& pos);
    void LiesEeprom(DatEeprom& ctx, const char*& pos);

    // Position i takes the block at position order[i]; RestoreOrder is its
    // inverse. False for an order that is no permutation of the list.
    bool Rearrange(const std::vector<int>& order);
    bool RestoreOrder(const std::vector<int>& order);

private:
    // The free-id search from the hint; alle: ids of 255 and above count
    // as taken too.
    int FreieId(bool alle) const;
    void Nummeriere();

    std::vector<d2aSmrtPtr<r500Funktion>> m_Meldungen;
    RGL500* m_Regler;
    int m_AnzRgl;
    int m_NextId = 0;
};

// Puts a controller's messages into a new order: entry i of the order is
// the old position of the message that goes to position i. The data
// logging's message references follow.
class d2aCommand_r500RearrangeMelds : public d2aCommand
{
public:
    d2aCommand_r500RearrangeMelds(RGL500* regler, const std::vector<int>& order);
    bool Do() override;
    bool Undo() override;
    static const d2aCommandId& CommandId();

private:
    // Not counted: the command lives in the history of the controller's
    // own drawing.
    RGL500* m_Regler;
    std::vector<int> m_Order;
};
