// An instance places one appearance of a cameleon (a diagram or a symbol)
// into another drawing: it draws the appearance's drawing through the
// appearance's origin and carries one parameter pin per port of it, so that
// wires outside connect to the inside. Its pins follow the ports: when the
// cameleon reports a port change, the next update pass brings them in line.
// A symbolic reference names a cameleon and one of its appearances without
// pins and draws a small placeholder.
#pragma once

#include <derav2a/canvas/d2aCameleon.h>

class d2aParPin;
class d2aPort;

class d2aCameleonInst : public d2aHasParameters
{
    wxDECLARE_DYNAMIC_CLASS(d2aCameleonInst);

public:
    // Without appearance: shown as a small cross (class-info creation).
    d2aCameleonInst() : d2aCameleonInst(0, 0, static_cast<d2aSymbol*>(nullptr)) {}
    // Shows the diagram, with one pin per port.
    d2aCameleonInst(double x, double y, d2aDiagram* diagram);
    // Shows the symbol, with one pin per port, copies of its visible
    // parameters and the cameleon's instance parameters.
    d2aCameleonInst(double x, double y, d2aSymbol* symbol);
    // With the members option (and cameleons not held back by 0x80) the copy
    // shows the same appearance of a copy of the cameleon; else it shares
    // appearance and cameleon.
    d2aCameleonInst(const d2aCameleonInst& other, d2aCloneOptions options, d2aRefMap* refs);

    d2aAppear* GetAppearance() const { return m_appearance.Get(); }
    // The cameleon of the appearance, or null without one.
    d2aCameleon* GetCameleon() const;
    // "d2aDiagram" or "d2aSymbol": the kind of appearance shown.
    const wxString& GetAppearanceName() const { return m_appearanceName; }
    // When the pins were last brought in line (a stamp of the cameleons'
    // change counter; 0 asks for it at the next pass).
    std::uint64_t GetLastUpdate() const { return m_lastUpdate; }

    // A new pin for the port at its place moved by the origin: a copy of the
    // port class's parameter-pin template, else one made from the port.
    d2aParPin* NewPinFor(d2aPort* port, const d2aAffineMatrix& origin);
    // Brings the pins in line with the ports of the drawing: found ones (by
    // port, or by port name with keep) are bound and moved, missing ones
    // made, those whose port is gone disconnected and released.
    void UpdatePins(d2aDrawing* drawing, const d2aAffineMatrix& origin, bool keep);
    // The first parameter pin whose port has the port's name.
    d2aParPin* FindParPin(const d2aPort* port) const;
    // Puts copies of the shown diagram's objects, moved to the instance's
    // place, into parent.
    void Flatten(d2aCanvasObject* parent);

    // A cameleon or appearance becomes the one shown.
    bool LinkReference(d2aObject* other) override;
    bool HasChildren() const override { return true; }
    void MakeChildrenUnique() override;
    void DependencyPending(d2aWalkerIOHandler& walker) override;
    D2A_DECLARE_STEP_INTO_OVERRIDES()
    // Lets the habitat edit this copy; an accepted edit gives the original
    // the copy's diagram as one undo step, a refused one leaves no trace.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

protected:
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;
    D2A_DECLARE_COPY_AND_XML()

private:
    // The shown appearance as a diagram (a symbol is one), or null.
    d2aDiagram* ShownDiagram() const;
    void SetCameleonFrom(d2aAppear* appearance, const char* missing);

    d2aSmrtPtr<d2aAppear> m_appearance;
    d2aSmrtPtr<d2aCameleon> m_cameleon;
    wxString m_appearanceName = "d2aSymbol";
    std::uint64_t m_lastUpdate = 0;
    wxString m_readCameleonId;
    // While a file names the appearance by id, the cameleon's link does not
    // look one up by kind.
    bool m_appearanceLinkPending = false;
};

class d2aCameleonSymbolicRef : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aCameleonSymbolicRef);

public:
    // Whether the y axis points up where references are drawn.
    static inline bool YAxisUp = false;

    d2aCameleonSymbolicRef() = default;
    d2aCameleonSymbolicRef(double x, double y, d2aCameleon* cameleon);
    d2aCameleonSymbolicRef(double x, double y, d2aDiagram* diagram);
    d2aCameleonSymbolicRef(double x, double y, d2aSymbol* symbol);
    // Shares appearance and cameleon; the names are not copied.
    d2aCameleonSymbolicRef(const d2aCameleonSymbolicRef& other, d2aCloneOptions options, d2aRefMap* refs);

    d2aAppear* GetAppearance() const { return m_appearance.Get(); }
    d2aCameleon* GetCameleon() const;
    const wxString& GetAppearanceName() const { return m_appearanceName; }

    bool LinkReference(d2aObject* other) override;
    D2A_DECLARE_STEP_INTO_OVERRIDES()

protected:
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;
    D2A_DECLARE_COPY_AND_XML()

private:
    double Unit() const;

    d2aSmrtPtr<d2aAppear> m_appearance;
    d2aSmrtPtr<d2aCameleon> m_cameleon;
    wxString m_appearanceName;
    wxString m_readCameleonId;
};
