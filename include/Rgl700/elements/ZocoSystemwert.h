// A system value on a controller's programming drawing: a box that shows
// "Sys." and the system value's label, with the pin "Out" the user wires to
// block inputs. It holds its own selector of group and value; the element's
// number is the group. No record of the controller image stands behind it:
// the connection check copies group and value into the block inputs it
// feeds.
#pragma once

#include "Rgl700/fixed/DataSystemwert.h"
#include "model/ZocoEinAus.h"

class r700ZocoSystemwert : public ZocoEinAus
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoSystemwert);

public:
    explicit r700ZocoSystemwert(bool mitPins = false);
    r700ZocoSystemwert(const r700ZocoSystemwert& other, d2aCloneOptions options, d2aRefMap* refs);

    // The element data and the selector of another system-value element.
    virtual void AssignSystemwert(const r700ZocoSystemwert& src);

    // The selector; after changing it, SetModified (or SetSystemwert) lets
    // the number and label follow.
    r700Systemwert& GetSystemwert() { return m_Systemwert; }
    const r700Systemwert& GetSystemwert() const { return m_Systemwert; }
    // Group and value; the number becomes the group. A group or value the
    // selector does not offer is an internal error and selects nothing.
    void SetSystemwert(int gruppe, int wert);

    // While the update flag is set the number is the selector's group and
    // the designation its label.
    bool Update(int mode) override;
    // "Systemwert - Sonnenhöhe".
    wxString GetZocoLongBez() const override;
    void SetPins() override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    // The system-value dialog on a copy of the selector; "OK" is one undo
    // step.
    bool DoStartEdit(std::uint16_t, std::uint16_t) override;

    // After the number: "typ", "tAllg", "tZeit", "tDatum", "tSonne",
    // "tLeist".
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    // All five groups, without simulation cells.
    r700Systemwert m_Systemwert{r700Systemwert::MaskeEnergie, true};
};
