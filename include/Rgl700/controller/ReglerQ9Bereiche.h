// The data areas every model of the current generation owns, answered once
// for all models: a model derives from ReglerQ9Bereiche<Model> and holds the areas as members of these names
// (its own, so that they are made while the model is made), and these
// classes hand them out.
#pragma once

#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/io/DataBlockierSchutz.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/fixed/DataSystemwert.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/controller/ErzInfo.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/controller/ReglerQ9.h"

#include <memory>
#include <vector>

// What a model holds beyond the areas every model holds: its own blocks,
// devices and documentation options, or the field buses its variants may
// hold.
enum class ReglerQ9Art { Grund, Programm, Feldbusse };

template <class Model, ReglerQ9Art Art = ReglerQ9Art::Programm> class ReglerQ9Bereiche;

// The areas every model holds. A model holds an area as a member, or as a
// unique_ptr where a variant may lack it; the getters then give none.
template <class Model> class ReglerQ9Bereiche<Model, ReglerQ9Art::Grund> : public ReglerQ9
{
public:
    using ReglerQ9::ReglerQ9;

    r700BenDefBezListe* GetBenDefBezListe() override { return Z(M().m_BDB); }
    const r700BenDefBezListe* GetBenDefBezListe() const override { return Z(M().m_BDB); }
    std::vector<r700Eingang>* GetEingaenge() override { return Z(M().m_Eingaenge); }
    const std::vector<r700Eingang>* GetEingaenge() const override { return Z(M().m_Eingaenge); }
    std::vector<r700Ausgang>* GetAusgaenge() override { return Z(M().m_Ausgaenge); }
    const std::vector<r700Ausgang>* GetAusgaenge() const override { return Z(M().m_Ausgaenge); }
    r700BlockierSchutz* GetBlockierSchutz() override { return Z(M().m_BlockierSchutz); }
    const r700BlockierSchutz* GetBlockierSchutz() const override { return Z(M().m_BlockierSchutz); }
    std::vector<r700Fixwert>* GetFixwerte() override { return Z(M().m_Fixwerte); }
    const std::vector<r700Fixwert>* GetFixwerte() const override { return Z(M().m_Fixwerte); }
    r700CANBus* GetCANBus() override { return Z(M().m_CANBus); }
    const r700CANBus* GetCANBus() const override { return Z(M().m_CANBus); }
    r700SX* GetSXBus() override { return Z(M().m_SX); }
    const r700SX* GetSXBus() const override { return Z(M().m_SX); }
    r700DatLog* GetDatLog() override { return Z(M().m_DatLog); }
    const r700DatLog* GetDatLog() const override { return Z(M().m_DatLog); }
    r700GeraeteEinst* GetGeraeteEinst() override { return Z(M().m_GeraeteEinst); }
    const r700GeraeteEinst* GetGeraeteEinst() const override { return Z(M().m_GeraeteEinst); }
    r700ErzInfo* GetErzInfo() override { return Z(M().m_ErzInfo); }
    const r700ErzInfo* GetErzInfo() const override { return Z(M().m_ErzInfo); }
    r700Systemwert* GetSystemwerte() override { return Z(M().m_Systemwerte); }
    const r700Systemwert* GetSystemwerte() const override { return Z(M().m_Systemwerte); }

protected:
    Model& M() { return static_cast<Model&>(*this); }
    const Model& M() const { return static_cast<const Model&>(*this); }
    template <class T> static T* Z(T& bereich) { return &bereich; }
    template <class T> static T* Z(std::unique_ptr<T>& bereich) { return bereich.get(); }
    template <class T> static T* Z(const std::unique_ptr<T>& bereich) { return bereich.get(); }
};

template <class Model>
class ReglerQ9Bereiche<Model, ReglerQ9Art::Programm> : public ReglerQ9Bereiche<Model, ReglerQ9Art::Grund>
{
    using Basis = ReglerQ9Bereiche<Model, ReglerQ9Art::Grund>;

public:
    using Basis::Basis;

    r700Funktionen* GetFunktionen() override { return &this->M().m_Funktionen; }
    const r700Funktionen* GetFunktionen() const override { return &this->M().m_Funktionen; }
    r700VexaGeraete* GetVexaGeraete() override { return &this->M().m_VexaGeraete; }
    const r700VexaGeraete* GetVexaGeraete() const override { return &this->M().m_VexaGeraete; }
    r700DokuOptBase* GetDokuOpt() override { return &this->M().m_DokuOpt; }
    const r700DokuOptBase* GetDokuOpt() const override { return &this->M().m_DokuOpt; }
};

template <class Model>
class ReglerQ9Bereiche<Model, ReglerQ9Art::Feldbusse> : public ReglerQ9Bereiche<Model, ReglerQ9Art::Grund>
{
    using Basis = ReglerQ9Bereiche<Model, ReglerQ9Art::Grund>;

public:
    using Basis::Basis;

    r700MBus* GetMBus() override { return this->M().m_MBus.get(); }
    const r700MBus* GetMBus() const override { return this->M().m_MBus.get(); }
    r700Modbus* GetModbus() override { return this->M().m_Modbus.get(); }
    const r700Modbus* GetModbus() const override { return this->M().m_Modbus.get(); }
    r700KnxBus* GetKnx() override { return this->M().m_Knx.get(); }
    const r700KnxBus* GetKnx() const override { return this->M().m_Knx.get(); }
    r700CANBus2* GetCANBus2() override { return this->M().m_CANBus2.get(); }
    const r700CANBus2* GetCANBus2() const override { return this->M().m_CANBus2.get(); }
};
