// The undoable edits of the record elements of a current-generation
// controller's drawing. An edit dialog works on copies; confirming it
// submits one command that swaps the element's state and the controller's
// data with the edited ones. Do, Undo and Redo all run the same swap, so
// the command always holds the state that is not current.
//
// The command finds the controller's data through the element's owner each
// time it runs: it keeps no pointer into a controller that may go first.
#pragma once

#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/elements/ZocoModbus.h"
#include "Rgl700/elements/ZocoSystemwert.h"
#include "Rgl700/io/DataBlockierSchutz.h"

#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <memory>
#include <vector>

inline const d2aCommandId d2aCommandId_r700ZocoEingang{"r700ZocoEingang"};
inline const d2aCommandId d2aCommandId_r700ZocoAusgang{"r700ZocoAusgang"};
inline const d2aCommandId d2aCommandId_r700ZocoFixwert{"r700ZocoFixwert"};
inline const d2aCommandId d2aCommandId_r700ZocoSystemwert{"r700ZocoSystemwert"};
inline const d2aCommandId d2aCommandId_r700ZocoCAN{"r700ZocoCAN"};
inline const d2aCommandId d2aCommandId_r700ZocoSX{"r700ZocoSX"};
inline const d2aCommandId d2aCommandId_r700ZocoKNX{"r700ZocoKNX"};
inline const d2aCommandId d2aCommandId_r700ZocoMBus{"r700ZocoMBus"};

// The swap of the element's state: the drawn element takes the held state,
// the command holds a copy of the state it had.
template <class Element> class r700ZocoTausch : public d2aCommand
{
public:
    r700ZocoTausch(const d2aCommandId& id, Element* element, Element* zustand)
        : d2aCommand(true, id, NoCommandTypeId, wxString()), m_Element(element), m_Zustand(zustand)
    {
    }

    bool Do() override { return Tausche(); }
    bool Undo() override { return Tausche(); }
    bool Redo() override { return Tausche(); }

    Element* GetElement() const { return m_Element.Get(); }

protected:
    // The controller's data and the held data change places; false when
    // the element's controller has no such data.
    virtual bool TauscheDaten(ReglerQ9&) { return true; }
    virtual void AssignElement(Element& ziel, const Element& quelle) { ziel.Assign(quelle); }

private:
    bool Tausche()
    {
        auto* regler = m_Element ? dynamic_cast<ReglerQ9*>(m_Element->GetRegler()) : nullptr;
        wxCHECK_MSG(regler && m_Zustand, false, "element without controller");
        if (!TauscheDaten(*regler))
            return false;
        d2aSmrtPtr<Element> vorher = static_cast<Element*>(m_Element->Clone(0));
        AssignElement(*m_Element, *m_Zustand);
        m_Zustand = vorher;
        m_Element->SetModified();
        return true;
    }

    d2aSmrtPtr<Element> m_Element;
    d2aSmrtPtr<Element> m_Zustand;
};

// The swap of the element's state and a whole data area of the controller
// (its list of inputs, outputs or fixed values, its Modbus): both are
// copied, so that records keep their places.
template <class Element, class Daten> class r700ZocoDatenTausch : public r700ZocoTausch<Element>
{
public:
    r700ZocoDatenTausch(const d2aCommandId& id, Element* element, Element* zustand, Daten* daten)
        : r700ZocoTausch<Element>(id, element, zustand), m_Daten(daten)
    {
    }

protected:
    // The area of the controller the command swaps.
    virtual Daten* GetDaten(ReglerQ9& regler) const = 0;
    // The contents change places, the objects stay where they are; by copies
    // unless the area's parts can trade places themselves.
    virtual void TauscheInhalt(Daten& live, Daten& gehalten)
    {
        Daten kopie = live;
        live = gehalten;
        gehalten = kopie;
    }

    bool TauscheDaten(ReglerQ9& regler) override
    {
        Daten* live = GetDaten(regler);
        wxCHECK_MSG(live && m_Daten, false, "controller without the data");
        TauscheInhalt(*live, *m_Daten);
        return true;
    }

private:
    std::unique_ptr<Daten> m_Daten;
};

// The input dialog's result: the element's number and designation, and all
// inputs.
class d2aCommand_r700ZocoEingang : public r700ZocoDatenTausch<r700ZocoEingang, std::vector<r700Eingang>>
{
public:
    // Takes a reference to both elements and the new inputs over.
    d2aCommand_r700ZocoEingang(r700ZocoEingang* element, r700ZocoEingang* kopie,
                               std::vector<r700Eingang>* neu);

protected:
    std::vector<r700Eingang>* GetDaten(ReglerQ9& regler) const override { return regler.GetEingaenge(); }
};

// The fixed-value dialog's result: the element and all fixed values.
class d2aCommand_r700ZocoFixwert : public r700ZocoDatenTausch<r700ZocoFixwert, std::vector<r700Fixwert>>
{
public:
    d2aCommand_r700ZocoFixwert(r700ZocoFixwert* element, r700ZocoFixwert* kopie,
                               std::vector<r700Fixwert>* neu);

protected:
    std::vector<r700Fixwert>* GetDaten(ReglerQ9& regler) const override { return regler.GetFixwerte(); }
};

// The output dialog's result: the element (single output or pair), all
// outputs and the anti-blocking protection, whose output variable keeps
// its owner on each side.
class d2aCommand_r700ZocoAusgang : public r700ZocoDatenTausch<ZocoEinAus, std::vector<r700Ausgang>>
{
public:
    // element and kopie are both single outputs or both pairs.
    d2aCommand_r700ZocoAusgang(ZocoEinAus* element, ZocoEinAus* kopie, std::vector<r700Ausgang>* neu,
                               r700BlockierSchutz* neuerSchutz);

protected:
    std::vector<r700Ausgang>* GetDaten(ReglerQ9& regler) const override { return regler.GetAusgaenge(); }
    bool TauscheDaten(ReglerQ9& regler) override;

private:
    std::unique_ptr<r700BlockierSchutz> m_Schutz;
};

// The Modbus dialogs' result: the element (input or output) and the whole
// Modbus, settings and every channel.
class d2aCommand_r700ZocoModbus : public r700ZocoDatenTausch<r700ZocoBusKanal, r700Modbus>
{
public:
    d2aCommand_r700ZocoModbus(r700ZocoBusKanal* element, r700ZocoBusKanal* kopie, r700Modbus* neu);

protected:
    r700Modbus* GetDaten(ReglerQ9& regler) const override { return regler.GetModbus(); }
};

// The bus channel dialogs' results: the element (input or output) and the
// whole bus of its kind, settings and every channel. The channels are copied,
// never traded: a running simulation's value displays hold the cells of the
// live channels, which must stay where they are.
class d2aCommand_r700ZocoCAN : public r700ZocoDatenTausch<r700ZocoBusKanal, r700CANBus>
{
public:
    d2aCommand_r700ZocoCAN(r700ZocoBusKanal* element, r700ZocoBusKanal* kopie, r700CANBus* neu);

protected:
    r700CANBus* GetDaten(ReglerQ9& regler) const override { return regler.GetCANBus(); }
};

class d2aCommand_r700ZocoSX : public r700ZocoDatenTausch<r700ZocoBusKanal, r700SX>
{
public:
    d2aCommand_r700ZocoSX(r700ZocoBusKanal* element, r700ZocoBusKanal* kopie, r700SX* neu);

protected:
    r700SX* GetDaten(ReglerQ9& regler) const override { return regler.GetSXBus(); }
};

class d2aCommand_r700ZocoKNX : public r700ZocoDatenTausch<r700ZocoBusKanal, r700KnxBus>
{
public:
    d2aCommand_r700ZocoKNX(r700ZocoBusKanal* element, r700ZocoBusKanal* kopie, r700KnxBus* neu);

protected:
    r700KnxBus* GetDaten(ReglerQ9& regler) const override { return regler.GetKnx(); }
};

class d2aCommand_r700ZocoMBus : public r700ZocoDatenTausch<r700ZocoBusKanal, r700MBus>
{
public:
    d2aCommand_r700ZocoMBus(r700ZocoBusKanal* element, r700ZocoBusKanal* kopie, r700MBus* neu);

protected:
    r700MBus* GetDaten(ReglerQ9& regler) const override { return regler.GetMBus(); }
};

// The system-value dialog's result: the element's selector, number and
// designation; the controller holds no data of it.
class d2aCommand_r700ZocoSystemwert : public r700ZocoTausch<r700ZocoSystemwert>
{
public:
    d2aCommand_r700ZocoSystemwert(r700ZocoSystemwert* element, r700ZocoSystemwert* kopie)
        : r700ZocoTausch(d2aCommandId_r700ZocoSystemwert, element, kopie)
    {
    }

protected:
    void AssignElement(r700ZocoSystemwert& ziel, const r700ZocoSystemwert& quelle) override
    {
        ziel.AssignSystemwert(quelle);
    }
};
