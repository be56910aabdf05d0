// The data areas every model of the current generation owns, answered once
// for all models: a model derives from ReglerQ9Bereiche<Model> and holds the
// areas as members of these names (its own, so that they are made while the
// model is made), and this class hands them out.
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

#include <vector>

template <class Model> class ReglerQ9Bereiche : public ReglerQ9
{
public:
    using ReglerQ9::ReglerQ9;

    r700Funktionen* GetFunktionen() override { return &M().m_Funktionen; }
    const r700Funktionen* GetFunktionen() const override { return &M().m_Funktionen; }
    r700VexaGeraete* GetVexaGeraete() override { return &M().m_VexaGeraete; }
    const r700VexaGeraete* GetVexaGeraete() const override { return &M().m_VexaGeraete; }
    r700BenDefBezListe* GetBenDefBezListe() override { return &M().m_BDB; }
    const r700BenDefBezListe* GetBenDefBezListe() const override { return &M().m_BDB; }
    std::vector<r700Eingang>* GetEingaenge() override { return &M().m_Eingaenge; }
    const std::vector<r700Eingang>* GetEingaenge() const override { return &M().m_Eingaenge; }
    std::vector<r700Ausgang>* GetAusgaenge() override { return &M().m_Ausgaenge; }
    const std::vector<r700Ausgang>* GetAusgaenge() const override { return &M().m_Ausgaenge; }
    r700BlockierSchutz* GetBlockierSchutz() override { return &M().m_BlockierSchutz; }
    const r700BlockierSchutz* GetBlockierSchutz() const override { return &M().m_BlockierSchutz; }
    std::vector<r700Fixwert>* GetFixwerte() override { return &M().m_Fixwerte; }
    const std::vector<r700Fixwert>* GetFixwerte() const override { return &M().m_Fixwerte; }
    r700CANBus* GetCANBus() override { return &M().m_CANBus; }
    const r700CANBus* GetCANBus() const override { return &M().m_CANBus; }
    r700SX* GetSXBus() override { return &M().m_SX; }
    const r700SX* GetSXBus() const override { return &M().m_SX; }
    r700DatLog* GetDatLog() override { return &M().m_DatLog; }
    const r700DatLog* GetDatLog() const override { return &M().m_DatLog; }
    r700GeraeteEinst* GetGeraeteEinst() override { return &M().m_GeraeteEinst; }
    const r700GeraeteEinst* GetGeraeteEinst() const override { return &M().m_GeraeteEinst; }
    r700DokuOptBase* GetDokuOpt() override { return &M().m_DokuOpt; }
    const r700DokuOptBase* GetDokuOpt() const override { return &M().m_DokuOpt; }
    r700ErzInfo* GetErzInfo() override { return &M().m_ErzInfo; }
    const r700ErzInfo* GetErzInfo() const override { return &M().m_ErzInfo; }
    r700Systemwert* GetSystemwerte() override { return &M().m_Systemwerte; }
    const r700Systemwert* GetSystemwerte() const override { return &M().m_Systemwerte; }

private:
    Model& M() { return static_cast<Model&>(*this); }
    const Model& M() const { return static_cast<const Model&>(*this); }
};
