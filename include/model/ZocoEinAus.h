// Elements that show one numbered input, output, bus channel, fixed value
// or system value of their controller: an outline polygon, pins rebuilt
// after reading, and the record of the controller reset when the element
// is deleted, through a command that brings it back on undo.
#pragma once

#include "model/Zoco.h"

#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/general/d2aCommand.h>

#include <memory>

class RglEinAus;
class ZocoPin;

class ZocoEinAus : public Zoco
{
    wxDECLARE_DYNAMIC_CLASS(ZocoEinAus);

public:
    // Number 0, "0", designation "unbenutzt".
    ZocoEinAus();
    ZocoEinAus(const ZocoEinAus& other, d2aCloneOptions options, d2aRefMap* refs);

    // The element data of another input/output element (not the outline).
    virtual void Assign(const ZocoEinAus& src);
    // The child at index when it is an element pin; none past the children.
    virtual ZocoPin* GetPin(int index) const;
    // The controller record the element shows; none in the base.
    virtual RglEinAus* GetEinAus() const { return nullptr; }
    // The pin of that name, reused or made, of the class at (x, y).
    virtual ZocoPin* AddZocoPin(const wxString& name, d2aPinClass* pinClass, double x, double y,
                                double angle = 0);
    virtual void DrawOutline(d2aIterC& ic);
    void SetPins() override;

    d2aVertexArray& GetOutline() { return m_outline; }

    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    // Deleted with Bin2 set: the record is reset through an undoable
    // command.
    void PrepareCommand(d2aCanvasObject* parent, d2aCommand* command) override;

    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    d2aVertexArray m_outline;
};

inline const d2aCommandId d2aCommandId_RglEinAus{"RglEinAus"};

// Swaps a controller record with its other state: a reset copy before the
// first run, the former contents after it.
class d2aCommand_RglEinAus : public d2aCommand
{
public:
    d2aCommand_RglEinAus(Regler* regler, RglEinAus* record, RglEinAus* stored);
    ~d2aCommand_RglEinAus() override;

    bool Do() override;
    bool Undo() override;
    bool Redo() override;

private:
    bool Swap();

    Regler* m_regler;
    RglEinAus* m_record;
    std::unique_ptr<RglEinAus> m_stored;
};
