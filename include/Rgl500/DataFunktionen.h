// The RGL500's function list: its blocks of types 1..23 in the order of
// their numbers, found by function id. It registers blocks that join or
// leave the drawing, renumbers pasted blocks, adds up the blocks' memory
// needs and carries the two image passes over the 44 block slots: the
// definitions at 0x1D00 (read first, they create the blocks) and the
// 128-byte records at 0x0100.
#pragma once

#include "Rgl500/DataFunktion.h"

#include "model/FunkListe.h"

#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <map>
#include <vector>

class DatEeprom;
class RGL500;
class d2aCanvasObjectList;

class r500Funktionen : public FunkListeT<r500Funktion, RGL500, &r500Funktion::GetFunkId>
{
public:
    r500Funktionen(RGL500* regler, int anzRgl);
    virtual ~r500Funktionen();
    r500Funktionen(const r500Funktionen&) = delete;
    r500Funktionen& operator=(const r500Funktionen&) = delete;

    // A block joins the drawing: a new one (neueId) gets the lowest free id
    // and is appended; one coming back is put back at its number.
    void FunkAdded(r500Funktion* funk, bool neueId);
    // A block leaves the drawing; the blocks behind it move up.
    void FunkRemoved(r500Funktion* funk);
    // After a project load: the blocks put at their numbers. Numbers out of
    // place and repeated ids are mended, each with one load message.
    void FunksLoaded(const std::vector<r500Funktion*>& funks);

    // Whether a block of type typ may name the block with the id as a
    // participating function.
    bool IsBetFunkTypMgl(int typ, int id) const;
    void SetRegler(RGL500* regler) { m_Regler = regler; }

    // The image passes; each moves pos to the end of its area. Writing
    // more blocks than slots reports it and writes the first 44.
    bool SchreibEepromDefs(char*& pos) const;
    void SchreibEeprom(char*& pos) const;
    void LiesEepromDefs(DatEeprom& ctx, const char*& pos);
    void LiesEeprom(DatEeprom& ctx, const char*& pos);

    // On the list of a transient controller holding pasted blocks: numbers
    // them behind target's, gives them ids free in target and maps their
    // participating functions.
    void MapPasteFunks(RGL500* target, bool keepForeign);
    // The blocks (message blocks too) among objects, by ascending number.
    static std::vector<d2aSmrtPtr<r500Funktion>> CollectFunks(const d2aCanvasObjectList* objects);

    // The blocks in a new order: position i takes the block at position
    // order[i]; RestoreOrder is its inverse.
    bool Rearrange(const std::vector<int>& order);
    bool RestoreOrder(const std::vector<int>& order);

private:
    // The slot of each block's record after a definition pass: blocks
    // read the record of their own slot.
    std::vector<int> m_Slots;
};

// Replaces the data of one block by an edited copy; executing it again
// swaps back (undo and redo).
class d2aCommand_r500Funktion : public d2aCommand
{
public:
    d2aCommand_r500Funktion(r500Funktion* funk, r500Funktion* kopie);
    bool Do() override;
    bool Undo() override { return Do(); }
    static const d2aCommandId& CommandId();

private:
    d2aSmrtPtr<r500Funktion> m_Funk;
    d2aSmrtPtr<r500Funktion> m_Gespeichert;
};

// Reorders a controller's function list: entry i of the order is the old
// position of the block that goes to position i. It lives in the history of
// the controller's own drawing, so it does not count the controller; a
// controller gone leaves it without effect.
class d2aCommand_r500RearrangeFunks : public d2aCommand
{
public:
    d2aCommand_r500RearrangeFunks(RGL500* regler, const std::vector<int>& order);
    bool Do() override;
    bool Undo() override;
    static const d2aCommandId& CommandId();

private:
    d2aAutoZeroPtr<RGL500> m_Regler;
    std::vector<int> m_Order;
};
