// The function list of one controller of the current generation: its
// function blocks in the order of their numbers, found by function id. It
// registers blocks that join or leave the drawing, maps the ids of pasted
// blocks, knows which block types may reference which, adds up the blocks'
// memory demand, and reads and writes the image's function area in two
// passes: the definition records of all slots, then the parameter areas.
#pragma once

#include "Rgl700/functions/DataFunktion.h"

#include "model/FunkListe.h"

#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <cstdint>
#include <vector>

class DatEeprom;
class ReglerQ9;
class r700MapIds;

class r700Funktionen : public FunkListeT<r700Funktion, ReglerQ9, &r700Funktion::GetId>
{
public:
    // An empty list for a controller with anz block slots.
    r700Funktionen(ReglerQ9* regler, int anz);
    virtual ~r700Funktionen();
    r700Funktionen(const r700Funktionen&) = delete;
    r700Funktionen& operator=(const r700Funktionen&) = delete;

    // A block joins the drawing. A new one gets the lowest free id and the
    // next number and is appended; one coming back (undo, redo) keeps id and
    // number and is put back at its place.
    void FunkAdded(r700Funktion* funk, bool neu);
    // A block leaves the drawing; the blocks behind it move up.
    void FunkRemoved(r700Funktion* funk);
    // After a project file was read or the controller copied: the blocks of
    // the drawing, each put at its number.
    void FunksLoaded(const std::vector<r700Funktion*>& funks);

    // Which block types may reference which block or device types.
    static bool IsBetFunkTypMgl(int typ, const r700FunkTyp& betTyp);
    bool IsBetFunkTypMgl(int typ, int id) const;
    bool IsBetFunkTypMgl(int geraeteTyp, bool flag, int id) const;
    static bool IsBetVexaGeTypMgl(int typ, int geraeteTyp);
    static bool IsBetVexaGeTyp(int geraeteTyp);

    // Called on the list of the transient controller that holds pasted
    // modules: numbers them behind target's blocks, gives them ids free in
    // target and fills map from old to new ids.
    void MapPasteFunks(ReglerQ9* target, bool flag, r700MapIds& map);
    void MapPasteBetVexaGes(const r700MapIds& map, bool flag, ReglerQ9* target);
    // Every block whose references are still its own controller's gets a
    // full update (texts of its participating modules) and then keeps them
    // until a list registers it as new.
    void UpdateNew();

    // The image passes over the whole function area; pos ends behind it.
    // Writing fails (with an internal check) for a list longer than the
    // area, whose last blocks would be missing from the image.
    bool SchreibEepromDefs(char*& pos) const;
    bool SchreibEeprom(char*& pos) const;
    void LiesEepromDefs(DatEeprom& ctx, const char*& pos);
    void LiesEeprom(DatEeprom& ctx, const char*& pos);

    // Takes the blocks in the new sequence and numbers them anew (the
    // rearranging command).
    void SetListe(Liste liste);

private:
    bool PasstInsImage() const;
    // The reference rule by the two block types.
    static bool BetTypErlaubt(int typ, int32_t betTyp);
};

// Rearranges a controller's function list: entry i of the order is the
// present position of the block that is to stand at position i. It lives in
// the history of the controller's own drawing, so it does not count the
// controller; a controller gone leaves it without effect.
class d2aCommand_r700RearrangeFunks : public d2aCommand
{
public:
    d2aCommand_r700RearrangeFunks(ReglerQ9* regler, const std::vector<int>& order);
    bool Do() override;
    bool Undo() override;

    static const d2aCommandId& CommandId();

private:
    r700Funktionen* Funktionen() const;

    d2aAutoZeroPtr<ReglerQ9> m_Regler;
    std::vector<int> m_Order;
};
