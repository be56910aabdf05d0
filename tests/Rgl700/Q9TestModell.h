// A model of the current generation with the RGL700's counts and areas:
// 16 inputs and outputs, 64 fixed values and channels of each CAN kind, 32
// SX-Bus inputs and 16 outputs, 250 user designations, 128 blocks. A test
// may give it an M-Bus, a Modbus, a KNX bus (64 inputs and 64 outputs, as
// the bus converter's KNX variant has) or a second CAN bus, and take away
// its SX bus, which the RGL700 itself never does.
#pragma once

#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/io/DataBlockierSchutz.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataCAN2.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/fixed/DataSystemwert.h"
#include "Rgl700/controller/DokuOpt.h"
#include "Rgl700/controller/ErzInfo.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/controller/ReglerQ9Bereiche.h"

#include <derav2a/canvas/d2aDrawingId.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace rgltest
{

// What a test model has beyond the RGL700's areas (or lacks: the SX-Bus).
struct Q9Ausstattung {
    bool sx = true;
    bool funk = false;
    bool mbus = false;
    bool modbus = false;
    bool knx = false;
    bool can2 = false;
    // The programming drawing a model makes in its constructor.
    bool drawing = false;
};

// The documentation options of a model with every area: all rows offered,
// in row order.
class Q9AlleDokuOpt : public r700DokuOptBase
{
public:
    Q9AlleDokuOpt()
    {
        for (int32_t z = 0; z < AnzZeilen; ++z)
            Offer(Zeile(z));
    }
    std::unique_ptr<r700DokuOptBase> Clone() const override
    {
        auto kopie = std::make_unique<Q9AlleDokuOpt>();
        kopie->Assign(*this);
        return kopie;
    }
};

class Q9TestModell : public ReglerQ9Bereiche<Q9TestModell, ReglerQ9Art::Feldbusse>
{
public:
    using Ausstattung = Q9Ausstattung;

    explicit Q9TestModell(Ausstattung a = {}) : ReglerQ9Bereiche(0, 0, "Q9"), m_Ausstattung(a)
    {
        m_Eingaenge.emplace_back(this, 0, 0x01);
        for (int nr = 1; nr <= 16; ++nr)
            m_Eingaenge.emplace_back(this, nr, nr == 8 ? 0x3F : 0x1F);
        m_Ausgaenge.emplace_back(this, 0, 0x01);
        for (int nr = 1; nr <= 16; ++nr)
            m_Ausgaenge.emplace_back(this, nr, AusgangMaske(nr));
        for (int nr = 0; nr <= 64; ++nr)
            m_Fixwerte.emplace_back(this, nr);
        if (a.sx)
            m_SX = std::make_unique<r700SX>(this);
        if (a.mbus)
            m_MBus = std::make_unique<r700MBus>(this);
        if (a.modbus)
            m_Modbus = std::make_unique<r700Modbus>(this);
        if (a.knx)
            m_Knx = std::make_unique<r700KnxBus>(this);
        if (a.can2)
            m_CANBus2 = std::make_unique<r700CANBus2>(this);
        if (a.drawing)
            ErzeugeDrawing();
    }

    // The RGL700's output capabilities.
    static int AusgangMaske(int nr) { return RGL700::AusgangMaske(nr); }

    Regler* CreateNewObject() const override { return new Q9TestModell(m_Ausstattung); }
    const d2aDrawingId& GetDrawingId() const override { return d2aDrawingId_programming(); }

    int GetMaxFunktionen() const override { return 128; }
    int GetMaxBenDefBez() const override { return 250; }
    int GetAnzEingaenge() const override { return 16; }
    int GetAnzAusgaenge() const override { return 16; }
    int GetAnzFixwerte() const override { return 64; }
    int GetAnzCANEinAnalog() const override { return 64; }
    int GetAnzCANEinDigital() const override { return 64; }
    int GetAnzCANAusAnalog() const override { return 64; }
    int GetAnzCANAusDigital() const override { return 64; }
    int GetAnzSXEin() const override { return m_Ausstattung.sx ? 32 : 0; }
    int GetAnzSXAus() const override { return m_Ausstattung.sx ? 16 : 0; }
    uint32_t GetModelFlags() const override { return 0x5FF7; }
    bool HasDatLog() const override { return true; }
    bool HasVexaFunk() const override { return m_Ausstattung.funk; }
    int GetMaxVexaGeraete() const override { return 16; }
    int GetAnzMBusGeraete() const override { return m_Ausstattung.mbus ? 4 : 0; }
    int GetAnzMBusEin() const override { return m_Ausstattung.mbus ? 8 : 0; }
    int GetAnzModbusEin() const override { return m_Ausstattung.modbus ? 8 : 0; }
    int GetAnzModbusAus() const override { return m_Ausstattung.modbus ? 8 : 0; }
    int GetAnzKnxEin() const override { return m_Ausstattung.knx ? 64 : 0; }
    int GetAnzKnxAus() const override { return m_Ausstattung.knx ? 64 : 0; }

    r700Funktionen* GetFunktionen() override { return nullptr; }
    const r700Funktionen* GetFunktionen() const override { return nullptr; }
    r700DokuOptBase* GetDokuOpt() override { return &m_DokuOpt; }
    const r700DokuOptBase* GetDokuOpt() const override { return &m_DokuOpt; }
    // One requirement block of m_MinAnfVersion in the first array of each
    // list.
    bool GetMinAnf(std::vector<ZOArrayString>& anfKurz, std::vector<ZOArrayString>& anfLang, int&,
                   int&) const override
    {
        anfKurz.resize(std::max<size_t>(anfKurz.size(), 1));
        anfLang.resize(anfKurz.size());
        int maxSerial = 0;
        anfKurz[0].Clear();
        AddMinAnfZeilen(m_MinAnfVersion, 0, maxSerial, anfKurz[0]);
        anfLang[0] = anfKurz[0];
        return true;
    }

    Ausstattung m_Ausstattung;
    std::vector<r700Eingang> m_Eingaenge;
    std::vector<r700Ausgang> m_Ausgaenge;
    std::vector<r700Fixwert> m_Fixwerte;
    r700CANBus m_CANBus{this, 1, "RGL700"};
    std::unique_ptr<r700SX> m_SX;
    r700BlockierSchutz m_BlockierSchutz{this};
    r700BenDefBezListe m_BDB{this, 250};
    r700DatLog m_DatLog{this};
    r700GeraeteEinst m_GeraeteEinst{1, false};
    r700Systemwert m_Systemwerte{r700Systemwert::MaskeRegler, false};
    std::unique_ptr<r700MBus> m_MBus;
    std::unique_ptr<r700Modbus> m_Modbus;
    std::unique_ptr<r700KnxBus> m_Knx;
    std::unique_ptr<r700CANBus2> m_CANBus2;
    // The tests' short names of the areas.
    r700CANBus& m_CAN = m_CANBus;
    r700BlockierSchutz& m_BS = m_BlockierSchutz;
    r700GeraeteEinst& m_Geraet = m_GeraeteEinst;
    std::unique_ptr<r700CANBus2>& m_CAN2 = m_CANBus2;
    r700DokuOpt m_DokuOpt;
    r700ErzInfo m_ErzInfo;
    int m_MinAnfVersion = 177;
};

} // namespace rgltest
