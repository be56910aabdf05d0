// A controller's peripheral devices in number order: it gives devices their
// ids and numbers as they enter and leave the controller's drawing, finds
// them by id, answers which blocks may take part in a device and which
// devices a block may reference, remaps ids when devices are pasted, and
// reads and writes the VEXA area of the controller image: 128 slots of
// 3840 bytes, each a 16-byte definition and a 3824-byte parameter area.
#pragma once

#include "Rgl700/devices/DataVexaGeraet.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <vector>

class DatEeprom;
class ReglerQ9;
class r700MapIds;

class r700VexaGeraete
{
public:
    using Liste = std::vector<d2aSmrtPtr<r700VexaGeraet>>;

    static constexpr int AnzVexaGeRglAlloc = 128;
    static constexpr int VexaGeAreaSize = AnzVexaGeRglAlloc * r700VexaGeraet::VexaGeEepromSize;

    // Room for kapazitaet devices in the image (16 on every model).
    r700VexaGeraete(ReglerQ9& regler, int kapazitaet);
    virtual ~r700VexaGeraete();
    r700VexaGeraete(const r700VexaGeraete&) = delete;
    r700VexaGeraete& operator=(const r700VexaGeraete&) = delete;

    int GetAnz() const { return int(m_VexaGeraete.size()); }
    int GetKapazitaet() const { return m_Kapazitaet; }
    // The device at a 0-based index; none outside the list.
    r700VexaGeraet* Get(int index) const;
    wxString GetBez(int index) const;
    const Liste& GetListe() const { return m_VexaGeraete; }
    // Takes a new order (the rearranging command); numbers follow from it.
    void SetListe(Liste liste);

    // A device that enters the controller's drawing: a new one gets the
    // lowest free id and the next number, one that comes back (redo, undo
    // of a deletion) its old place. Leaving, the devices behind it move up.
    void AddVexaGe(r700VexaGeraet& geraet, bool neu);
    void RemoveVexaGe(r700VexaGeraet& geraet);
    // The devices of the drawing after a project load, placed by their
    // numbers; numbers outside the list or taken twice are reported, those
    // devices appended, and all numbers made gap-free.
    void VexaGsLoaded(const std::vector<r700VexaGeraet*>& geraete);

    bool HatVexaGe(int id) const;
    // None (with an internal check) for an id no device has.
    r700VexaGeraet* GetVexaGeById(int id) const;
    // Whether a block of that type may reference the device with the id:
    // only the power control, and only heating rods.
    bool IsBetVexaGeMgl(int funkTyp, int id) const;
    // Whether a block type may take part in list 0 or 1 of a device type.
    static bool IsBetFunkTypMgl(int geraetTyp, int liste, int funkTyp);
    static bool IsBetFunkTyp(int funkTyp);

    // The paste steps, run on the list of a pasted (transient) controller:
    // the pasted devices take numbers after the target's and ids the target
    // does not use (the map holds old to new id); then their participating
    // blocks follow the blocks' id map; finally every pasted device that was
    // not yet brought up to date is updated once.
    void MapPasteVexaGs(ReglerQ9& ziel, bool gleicheQuelle, r700MapIds& vexaIds);
    void MapPasteBetFunks(const r700MapIds& funkIds, bool gleicheQuelle, ReglerQ9& ziel);
    void UpdateAfterPaste();

    // The two passes over the VEXA area; each moves pos on by exactly the
    // area's size. The definitions pass reads the devices anew and stops at
    // the first empty slot; a device id used twice is reported at its field
    // and ends the reading (the controller then aborts).
    void LiesEepromDefs(DatEeprom& ctx, const char*& pos);
    void LiesEeprom(DatEeprom& ctx, const char*& pos);
    // Only the first kapazitaet devices have slots; writing more reports
    // the rest (false).
    bool SchreibEepromDefs(char*& pos) const;
    void SchreibEeprom(char*& pos) const;

    ReglerQ9& GetRegler() const { return m_Regler; }

private:
    // The lowest id not in use, starting at 0; ids of the skipped device
    // (none) count as free.
    int FreieId(int mindestens) const;
    // Numbers 1.. in list order.
    void Nummeriere(size_t ab = 0);

    ReglerQ9& m_Regler;
    Liste m_VexaGeraete;
    int m_Kapazitaet;
};
