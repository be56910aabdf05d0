// The messages between a simulated controller and the simulator: the poll
// request and its reply objects, the change message, the read-back of the
// user-set values and the version handshake. Replies are the peer's data:
// they are read within their length, whatever they claim.
#include "Rgl700/simulation/Q9Simulation.h"

#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/devices/VexaGeHzr.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/fixed/DataSystemwert.h"
#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/simulation/SimToolBar.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aFileChooser.h>

#include <wx/msgdlg.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace
{

// Elements 1..n of a channel vector whose element 0 is a placeholder; the
// count is the controller's, the vector may be shorter.
template <class Vec> size_t SimLinkAnz(const Vec* vec, int anz)
{
    // An empty vector lacks even the placeholder; without this test, size() - 1 would wrap to a
    // huge count.
    if (!vec || vec->empty() || anz <= 0)
        return 0;
    // With a count of 16 and a vector of 9 elements, 8 channels remain.
    return std::min(size_t(anz), vec->size() - 1);
}

template <class Vec, class Fn> void SimLinkJeder(Vec* vec, int anz, Fn fn)
{
    // The function gets each channel with its number counted from 0, as the messages carry it:
    // vector element 1 is channel 0.
    const size_t n = SimLinkAnz(vec, anz);
    for (size_t i = 1; i <= n; ++i)
        fn((*vec)[i], i - 1);
}

void SimLinkPut32(std::vector<uint8_t>& out, int32_t v)
{
    // Lowest byte first. The shifts work on the unsigned value, so negative numbers keep their bit
    // pattern: -2 becomes FE FF FF FF.
    const auto u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(u >> (8 * i)));
}

int32_t SimLinkGet32(const uint8_t* p)
{
    // The inverse of SimLinkPut32. Each byte is widened before the shift, since a shift by 24
    // could overflow a signed int.
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

// A read-back cursor; the length was checked before anything is read.
struct SimLinkLeser {
    // Borrowed from the reply buffer and moved by each read. The cursor knows no end, so whoever
    // creates it must have compared the length first.
    const uint8_t* pos;
    uint8_t Byte() { return *pos++; }
    int32_t Int()
    {
        const int32_t v = SimLinkGet32(pos);
        pos += 4;
        return v;
    }
};

bool SimLinkMitModus(const r700SimBenWert& wert)
{
    return wert.HatModus();
}

// One read-back record: status (when given), unit (when given), value and
// the mode of a room-sensor value, applied as the simulator has it.
void SimLinkReadBack(SimLinkLeser& in, r700SimWertCan& zelle, bool status, bool unit)
{
    r700SimBenWert& ben = zelle.GetBenWert();
    // Asked before unit and value are applied, at the same stage as when the length was counted,
    // so that both agree on the mode byte.
    const bool modus = SimLinkMitModus(ben);
    // A status of 0 makes the cell read-only.
    if (status)
        zelle.SetReadOnly(in.Byte() == 0);
    if (unit) {
        int32_t eh = in.Byte();
        // Units from 80 upwards are replaced by 0 rather than passed on.
        if (eh >= 80)
            eh = 0;
        // Set only when it differs, so the unit repeated in every cycle does not touch the cell
        // again.
        if (eh != ben.GetEinheit())
            ben.SetEinheitStdBereich(eh);
    }
    // The bytes are consumed even if the value is unchanged; the next record starts right after
    // them.
    const int32_t wert = in.Int();
    if (wert != ben.GetWert().GetWert())
        ben.GetWert() = wert;
    if (modus) {
        const uint8_t m = in.Byte();
        // The cast rests on HatModus(): only a value with a mode is treated as an r700SimBenEing.
        auto& eing = static_cast<r700SimBenEing&>(ben);
        // Only modes 0 to 3 are taken. The byte has been read in any case, which keeps the cursor
        // in step.
        if (m < 4 && m != eing.GetModus().GetWert())
            eing.GetModus() = m;
    }
}

size_t SimLinkReadBackBytes(const r700SimWertCan& zelle, bool status, bool unit)
{
    // Must mirror the reads of SimLinkReadBack. A record with status and unit takes 1 + 1 + 4 = 6
    // bytes, or 7 with a mode; a plain input takes 4 or 5.
    return (status ? 1 : 0) + (unit ? 1 : 0) + 4 + (SimLinkMitModus(zelle.GetBenWert()) ? 1 : 0);
}

bool SimLinkIsHzr(const r700VexaGeraet& ge)
{
    return ge.GetTyp().GetWert() == r700VexaGeTyp::Hzr;
}

// The lists below are asked for in every exchange: each lives in a buffer
// of its own that keeps its storage, refilled by the next call of its kind
// (the exchange runs on the GUI thread, and no loop over one asks for the
// same kind again).
const std::vector<r700VexaGeraet*>& SimLinkGeraete(const ReglerQ9& regler)
{
    // Borrowed pointers, valid only while the controller keeps its devices. Null entries are left
    // out, so a position here can be lower than the index in the controller's list; the change
    // message sends this position.
    static std::vector<r700VexaGeraet*> geraete;
    geraete.clear();
    if (const r700VexaGeraete* liste = regler.GetVexaGeraete())
        for (int i = 0; i < liste->GetAnz(); ++i)
            if (r700VexaGeraet* ge = liste->Get(i))
                geraete.push_back(ge);
    return geraete;
}

const std::vector<r700Funktion*>& SimLinkFunks(const ReglerQ9& regler)
{
    // Positions count without null entries here too, and they are the block numbers of the button
    // records.
    static std::vector<r700Funktion*> funks;
    funks.clear();
    if (const r700Funktionen* liste = regler.GetFunktionen())
        for (int i = 0; i < liste->GetAnz(); ++i)
            if (r700Funktion* f = liste->GetFunk(i))
                funks.push_back(f);
    return funks;
}

// A device's user-set output cells.
const std::vector<r700SimWertCanValue*>& SimLinkZellen(r700VexaGeraet& ge)
{
    // One buffer serves all devices: the returned list holds only until this function is asked for
    // the next device.
    static std::vector<r700SimWertCanValue*> zellen;
    ge.GetSimAusgangsZellen(zellen);
    return zellen;
}

// A channel of user-set values as the change message and the read-back lay
// it out: its record code, and whether the read-back carries a status and
// a unit byte (the change record then carries the unit too).
struct SimLinkBenKanal {
    // First byte of a change record. The read-back does not repeat it; there a value is known by
    // its place alone.
    uint8_t code;
    bool status;
    bool unit;
};

// Every user-set value in channel order: inputs, analog and digital CAN
// inputs, SX-Bus inputs, fixed values, KNX inputs, Modbus inputs, M-Bus
// inputs.
template <class Fn> void SimLinkBenKanaele(ReglerQ9& r, Fn fn)
{
    // The order of these calls is part of the protocol, because the read-back carries no
    // addresses. It does not follow the codes: the fixed values with code 10 stand between SX-Bus
    // and KNX.
    SimLinkJeder(r.GetEingaenge(), r.GetAnzEingaenge(), [&](r700Eingang& e, size_t i) {
        fn(SimLinkBenKanal{3, false, false}, i, e.GetSimWert());
    });
    // Serves the bus channels that keep their cell in a member m_SimWert; inputs and fixed values
    // hand theirs out through GetSimWert().
    auto bus = [&](auto* vec, int anz, SimLinkBenKanal k) {
        SimLinkJeder(vec, anz, [&](auto& kanal, size_t i) { fn(k, i, kanal.m_SimWert); });
    };
    // A bus the controller lacks contributes no channel, and so no bytes to any message.
    if (r700CANBus* can = r.GetCANBus()) {
        bus(&can->m_CanAnaEs, r.GetAnzCANEinAnalog(), {4, true, true});
        bus(&can->m_CanDigEs, r.GetAnzCANEinDigital(), {5, true, true});
    }
    if (r700SX* sx = r.GetSXBus())
        bus(&sx->m_Eingaenge, r.GetAnzSXEin(), {6, false, true});
    SimLinkJeder(r.GetFixwerte(), r.GetAnzFixwerte(), [&](r700Fixwert& f, size_t i) {
        fn(SimLinkBenKanal{10, false, false}, i, f.GetSimWert());
    });
    if (r700KnxBus* knx = r.GetKnx())
        bus(&knx->m_Eingaenge, r.GetAnzKnxEin(), {7, false, true});
    if (r700Modbus* mb = r.GetModbus())
        bus(&mb->m_Eingaenge, r.GetAnzModbusEin(), {8, false, true});
    if (r700MBus* mbus = r.GetMBus())
        bus(&mbus->m_MBEs, r.GetAnzMBusEin(), {9, false, true});
}

} // namespace

// Labels are addressed by position, so an entry inserted in the middle would shift the meaning of
// all that follow.
const char* const r700SimEinheit::Labels[50] = {
    PTR_("[dim.los]"), PTR_("[dim.los(,1)]"), PTR_("[dim.los(,2)]"), PTR_("[dim.los(,5)]"),
    PTR_("[°C]"),      PTR_("[°C (RMF)]"),    PTR_("[W/m²]"),        PTR_("[ppm]"),
    PTR_("[ppb]"),     PTR_("[%]"),           PTR_("[g/m³]"),        PTR_("[bar]"),
    PTR_("[mbar]"),    PTR_("[Pa]"),          PTR_("[l/min]"),       PTR_("[l/h]"),
    PTR_("[l/d]"),     PTR_("[m³/min]"),      PTR_("[m³/h]"),        PTR_("[m³/d]"),
    PTR_("[kW]"),      PTR_("[kWh]"),         PTR_("[MWh]"),         PTR_("[V]"),
    PTR_("[mA]"),      PTR_("[A]"),           PTR_("[kΩ]"),          PTR_("[Hz]"),
    PTR_("[km/h]"),    PTR_("[m/s]"),         PTR_("[°]"),           PTR_("[W]"),
    PTR_("[t]"),       PTR_("[kg]"),          PTR_("[g]"),           PTR_("[m]"),
    PTR_("[cm]"),      PTR_("[mm]"),          PTR_("[Sek]"),         PTR_("[Min]"),
    PTR_("[Std]"),     PTR_("[Tage]"),        PTR_("[l]"),           PTR_("[m³]"),
    PTR_("[Imp]"),     PTR_("[€]"),           PTR_("[$]"),           PTR_("[Uhrzeit]"),
    PTR_("[Bq/m³]"),   PTR_("[ct/kWh]")};

namespace
{

// The position is the simulator's unit code, the entry the controller's unit: code 4 stands for
// unit 1, code 9 for unit 8. No unit occurs twice, which lets ReglerUnitToSimUnit search the table
// backwards.
constexpr int SimLinkReglerUnits[50] = {0,  58, 24, 53, 1,  46, 2,  67, 79, 8,  52, 23, 65, 66, 22, 3,  35,
                                        37, 38, 39, 10, 11, 12, 13, 14, 63, 18, 21, 20, 36, 54, 69, 70, 71,
                                        72, 26, 73, 27, 4,  5,  15, 16, 19, 28, 17, 50, 51, 60, 76, 77};

} // namespace

bool r700SimCanObject::Read(const uint8_t*& pos, const uint8_t* end)
{
    // An object starts with four bytes: sub-index, index low, index high and the payload length n.
    // A truncated object returns false and leaves pos where it was.
    if (end - pos < 4)
        return false;
    const uint8_t n = pos[3];
    // The claimed length is compared with what is really left before the payload is touched.
    if (end - pos < 4 + ptrdiff_t(n))
        return false;
    subIndex = pos[0];
    index = uint16_t(pos[1] | pos[2] << 8);
    value = 0;
    // Defaults for an object without payload, or with one too short for its type: value 0, unit -1
    // for none given.
    unit = -1;
    if (n > 0) {
        // The payload is type, unit, value. The bytes 02 01 20 04 43 01 D7 00 give sub-index 2,
        // index 0x2001, n = 4, type 0x43, unit 1 and the 16-bit value 215.
        const uint8_t typ = pos[4];
        const uint8_t* p = pos + 5;
        const uint8_t* ende = pos + 4 + n;
        // Bounds each read by this object's own payload, so a short one cannot borrow bytes from
        // the next object.
        auto passt = [&](ptrdiff_t k) { return ende - p >= k; };
        // This type has no unit byte: its value follows directly and the unit is 0. It must be
        // tested first, as the mask below would turn it into 0x10 and send it to the default case.
        if (typ == 0x1F) {
            unit = 0;
            if (passt(1))
                value = p[0];
        } else {
            if (passt(1))
                unit = *p++;
            // Three bits select the width of the value, the other bits of the type are ignored:
            // 0x43 is read like 0x40.
            switch (typ & 0x70) {
            case 0x30:
                // One byte, unsigned: 0 to 255.
                if (passt(1))
                    value = p[0];
                break;
            case 0x40:
                // Two bytes, signed: FF FF becomes -1, not 65535.
                if (passt(2))
                    value = int16_t(uint16_t(p[0] | p[1] << 8));
                break;
            case 0x50:
                if (passt(4))
                    value = SimLinkGet32(p);
                break;
            default:
                // A type without a readable value: reported, the value stays 0.
                wxFAIL_MSG("Assert failure");
                break;
            }
        }
    }
    // Advances by the claimed length, not by the bytes used. An unknown type or surplus payload
    // therefore does not disturb the objects behind it.
    pos += 4 + n;
    return true;
}

int Q9Simulation::SimUnitToReglerUnit(int code)
{
    // Codes outside the table are reported and become unit 0.
    wxCHECK_MSG(code >= 0 && code < 50, 0, "Unknown unit!");
    return SimLinkReglerUnits[code];
}

int Q9Simulation::ReglerUnitToSimUnit(int unit)
{
    const int* end = SimLinkReglerUnits + 50;
    const int* it = std::find(SimLinkReglerUnits, end, unit);
    // A unit the simulator has no code for is reported and sent as code 0.
    wxCHECK_MSG(it != end, 0, "Unknown unit!");
    return int(it - SimLinkReglerUnits);
}

void Q9Simulation::SetOpenModuleDialog(wxDialog* dialog)
{
    m_OpenModuleDialog = dialog;
    // The request depends on the open dialog, so it is rebuilt after the pointer is set. A null
    // dialog is fine and takes the request back to the ordinary selection.
    BuildPollRequest();
}

void Q9Simulation::BuildPollRequest()
{
    m_PollRequest.clear();
    m_PollRequest.reserve(1024);
    // Without a controller the request stays this single byte.
    m_PollRequest.push_back(MsgPoll);
    if (!m_Regler)
        return;
    ReglerQ9& r = *m_Regler;
    // Each channel adds its own object numbers with its element number. The request is kept and
    // sent unchanged in every exchange until it is built again, at a start or when the open dialog
    // changes.
    r700SimPollListe liste;
    SimLinkJeder(r.GetEingaenge(), r.GetAnzEingaenge(),
                 [&](r700Eingang& e, size_t) { e.AddSimAnfragen(liste); });
    SimLinkJeder(r.GetAusgaenge(), r.GetAnzAusgaenge(),
                 [&](r700Ausgang& a, size_t) { a.AddSimAnfragen(liste); });
    SimLinkJeder(r.GetFixwerte(), r.GetAnzFixwerte(),
                 [&](r700Fixwert& f, size_t) { f.GetSimCanObjects(liste); });
    if (r700CANBus* can = r.GetCANBus()) {
        SimLinkJeder(&can->m_CanAnaEs, r.GetAnzCANEinAnalog(),
                     [&](auto& k, size_t) { k.AddSimObjects(liste); });
        SimLinkJeder(&can->m_CanDigEs, r.GetAnzCANEinDigital(),
                     [&](auto& k, size_t) { k.AddSimObjects(liste); });
        SimLinkJeder(&can->m_CanAnaAs, r.GetAnzCANAusAnalog(),
                     [&](auto& k, size_t) { k.AddSimObjects(liste); });
        SimLinkJeder(&can->m_CanDigAs, r.GetAnzCANAusDigital(),
                     [&](auto& k, size_t) { k.AddSimObjects(liste); });
    }
    if (r700SX* sx = r.GetSXBus()) {
        SimLinkJeder(&sx->m_Eingaenge, r.GetAnzSXEin(), [&](auto& k, size_t) { k.AddSimObjects(liste); });
        SimLinkJeder(&sx->m_Ausgaenge, r.GetAnzSXAus(), [&](auto& k, size_t) { k.AddSimObjects(liste); });
    }
    if (r700KnxBus* knx = r.GetKnx()) {
        SimLinkJeder(&knx->m_Eingaenge, r.GetAnzKnxEin(), [&](auto& k, size_t) { k.AddSimObjects(liste); });
        SimLinkJeder(&knx->m_Ausgaenge, r.GetAnzKnxAus(), [&](auto& k, size_t) { k.AddSimObjects(liste); });
    }
    if (r700Modbus* mb = r.GetModbus()) {
        SimLinkJeder(&mb->m_Eingaenge, r.GetAnzModbusEin(), [&](auto& k, size_t) { k.AddSimObjects(liste); });
        SimLinkJeder(&mb->m_Ausgaenge, r.GetAnzModbusAus(), [&](auto& k, size_t) { k.AddSimObjects(liste); });
    }
    if (r700MBus* mbus = r.GetMBus())
        SimLinkJeder(&mbus->m_MBEs, r.GetAnzMBusEin(), [&](auto& k, size_t) { k.AddSimObjects(liste); });
    // System values are asked for as one group, not channel by channel.
    if (const r700Systemwert* sw = r.GetSystemwerte())
        sw->GetSimCanObjects(liste);
    // The open dialog's block is found by its number, its device by its id.
    const auto* dlg = dynamic_cast<const r700DlgZocoModul*>(m_OpenModuleDialog);
    // Null when no dialog is open or when it is of another kind; then istOffen is false for every
    // module.
    const r700ZocoModul* offen = dlg ? dlg->GetModul() : nullptr;
    const auto istOffen = [offen](const r700ZocoModul& m) {
        // The kind is compared first, because ids and numbers are compared only within one kind.
        if (!offen || offen->GetArt() != m.GetArt())
            return false;
        return m.GetArt() == r700ZocoModul::VexaGeraet ? offen->GetId() == m.GetId()
                                                       : offen->GetNr() == m.GetNr();
    };
    // For the module in the open dialog the flag also asks for outputs hidden in the drawing,
    // since the dialog may show them.
    for (const r700Funktion* f : SimLinkFunks(r))
        f->AddSimPollObjects(liste, istOffen(*f));
    for (const r700VexaGeraet* ge : SimLinkGeraete(r))
        ge->AddSimPollObjects(liste, istOffen(*ge));
    // Three bytes per object, in the order in which Read finds them in a reply: object 0x2001 of
    // element 3 becomes 03 01 20.
    for (const auto& [id, element] : liste) {
        m_PollRequest.push_back(element);
        m_PollRequest.push_back(uint8_t(id));
        m_PollRequest.push_back(uint8_t(id >> 8));
    }
}

void Q9Simulation::InterpretReceivedData(const uint8_t* data, size_t length)
{
    if (!m_Regler || length < 1)
        return;
    ReglerQ9& r = *m_Regler;
    // The modules by the sub-index their objects carry, looked up once per
    // reply: blocks 0 to 127, devices from 128.
    std::array<r700ZocoModul*, 256> module{};
    if (const r700Funktionen* liste = r.GetFunktionen())
        for (int i = 0; i < liste->GetAnz(); ++i)
            if (r700Funktion* f = liste->GetFunk(i); f && f->GetIndex() >= 0 && f->GetIndex() < 128)
                module[size_t(f->GetIndex())] = f;
    if (const r700VexaGeraete* liste = r.GetVexaGeraete())
        for (int i = 0; i < liste->GetAnz(); ++i)
            if (r700VexaGeraet* ge = liste->Get(i); ge && ge->GetIndex() >= 128 && ge->GetIndex() < 256)
                module[size_t(ge->GetIndex())] = ge;
    // The first byte of the reply is skipped; the objects follow it without a count.
    const uint8_t* pos = data + 1;
    const uint8_t* end = data + length;
    r700SimCanObject obj{};
    // Ends at the first truncated object. What came before it has already been applied and stays.
    while (pos < end && obj.Read(pos, end)) {
        // Sub-index 0 is the first channel, which stands at vector element 1. Computed as size_t,
        // 255 becomes 256 instead of wrapping to the placeholder.
        const size_t nr = size_t(obj.subIndex) + 1;
        // Each channel access below goes through this test, because the sub-index comes from the
        // peer and may exceed the controller's channels.
        auto in = [nr](auto* vec, int anz) { return nr <= SimLinkAnz(vec, anz); };
        r700CANBus* can = r.GetCANBus();
        r700SX* sx = r.GetSXBus();
        r700Modbus* mb = r.GetModbus();
        r700MBus* mbus = r.GetMBus();
        r700KnxBus* knx = r.GetKnx();
        switch (obj.GetKind()) {
        case 0:
            if (in(r.GetEingaenge(), r.GetAnzEingaenge()))
                (*r.GetEingaenge())[nr].SetSimWert(obj);
            break;
        case 1:
            if (in(r.GetAusgaenge(), r.GetAnzAusgaenge()))
                (*r.GetAusgaenge())[nr].SetSimWert(obj);
            break;
        case 2:
            if (sx && in(&sx->m_Eingaenge, r.GetAnzSXEin()))
                sx->m_Eingaenge[nr].InterpretSimCanObject(obj);
            break;
        case 3:
            if (sx && in(&sx->m_Ausgaenge, r.GetAnzSXAus()))
                sx->m_Ausgaenge[nr].InterpretSimCanObject(obj);
            break;
        case 4:
            if (can && in(&can->m_CanAnaEs, r.GetAnzCANEinAnalog()))
                can->m_CanAnaEs[nr].InterpretSimCanObject(obj);
            break;
        case 5:
            if (can && in(&can->m_CanAnaAs, r.GetAnzCANAusAnalog()))
                can->m_CanAnaAs[nr].InterpretSimCanObject(obj);
            break;
        case 6:
            if (can && in(&can->m_CanDigEs, r.GetAnzCANEinDigital()))
                can->m_CanDigEs[nr].InterpretSimCanObject(obj);
            break;
        case 7:
            if (can && in(&can->m_CanDigAs, r.GetAnzCANAusDigital()))
                can->m_CanDigAs[nr].InterpretSimCanObject(obj);
            break;
        case 8:
            if (in(r.GetFixwerte(), r.GetAnzFixwerte()))
                (*r.GetFixwerte())[nr].InterpretSimCanObject(obj);
            break;
        case 9:
            // The system values get the whole object and sort it themselves; nr is not used.
            if (r700Systemwert* sw = r.GetSystemwerte())
                sw->InterpretSimCanObject(obj);
            break;
        case 13:
            if (mbus && in(&mbus->m_MBEs, r.GetAnzMBusEin()))
                mbus->m_MBEs[nr].InterpretSimCanObject(obj);
            break;
        case 14:
            // No model has both buses: the kind addresses the one it has.
            wxASSERT_MSG(r.GetAnzKnxEin() == 0 || r.GetAnzModbusEin() == 0,
                         "anzKnzEing == 0 || anzModbEing == 0");
            // The range test picks the bus: if KNX has no such channel, Modbus is tried.
            if (knx && in(&knx->m_Eingaenge, r.GetAnzKnxEin()))
                knx->m_Eingaenge[nr].InterpretSimCanObject(obj);
            else if (mb && in(&mb->m_Eingaenge, r.GetAnzModbusEin()))
                mb->m_Eingaenge[nr].InterpretSimCanObject(obj);
            break;
        case 15:
            wxASSERT_MSG(r.GetAnzKnxAus() == 0 || r.GetAnzModbusAus() == 0,
                         "anzKnzAusg == 0 || anzModbAusg == 0");
            if (knx && in(&knx->m_Ausgaenge, r.GetAnzKnxAus()))
                knx->m_Ausgaenge[nr].InterpretSimCanObject(obj);
            else if (mb && in(&mb->m_Ausgaenge, r.GetAnzModbusAus()))
                mb->m_Ausgaenge[nr].InterpretSimCanObject(obj);
            break;
        case r700SimCanObject::KindModul:
            // The lookup uses the raw sub-index, not nr, since modules have no placeholder. The
            // module then finds the variable or button from the object index.
            if (r700ZocoModul* modul = module[obj.subIndex])
                modul->InterpretSimCanObject(obj);
            break;
        // Kinds without a receiver are passed over; Read has already moved to the next object.
        default:
            break;
        }
    }
}

void Q9Simulation::BuildChangeMessage(std::vector<uint8_t>& out)
{
    out.clear();
    // DoCyclicDataExchange takes a message of just this byte as "nothing changed".
    out.push_back(MsgChange);
    if (!m_Regler)
        return;
    ReglerQ9& r = *m_Regler;
    SimLinkBenKanaele(r, [&out](const SimLinkBenKanal& k, size_t i, r700SimWertCan& zelle) {
        r700SimBenWert& ben = zelle.GetBenWert();
        if (!ben.IsGeaendert())
            return;
        // A record is code, channel, unit if the channel has one, value in four bytes and mode if
        // the value has one. Value 215 on the third input, without a mode, is sent as 03 02 D7 00
        // 00 00.
        out.push_back(k.code);
        out.push_back(uint8_t(i));
        if (k.unit)
            out.push_back(uint8_t(ben.GetEinheit()));
        SimLinkPut32(out, ben.GetWert().GetWert());
        if (SimLinkMitModus(ben))
            out.push_back(uint8_t(static_cast<r700SimBenEing&>(ben).GetModus().GetWert()));
        // Cleared as soon as the record is in the buffer, so the next message does not repeat it.
        // The caller must therefore send the message or end the run.
        ben.SetGeaendert(false);
    });
    auto buttons = [&](uint8_t code, uint8_t index, const r700SimButtonListe& liste) {
        for (size_t b = 0; b < liste.size(); ++b) {
            r700SimWertButton& button = *liste[b];
            if (!button.IsChanged())
                continue;
            // Seven bytes: code, module position, button number and the requested state as a
            // 32-bit value. What goes out is the requested state, not the one the simulator last
            // reported.
            out.push_back(code);
            out.push_back(index);
            out.push_back(uint8_t(b));
            SimLinkPut32(out, button.GetRequested());
            button.SetChanged(false);
        }
    };
    const auto& funks = SimLinkFunks(r);
    // Code 20 marks buttons of function blocks, code 21 further down those of devices.
    for (size_t f = 0; f < funks.size(); ++f)
        buttons(20, uint8_t(f), funks[f]->GetSimButtonWerte());
    const auto& geraete = SimLinkGeraete(r);
    for (size_t g = 0; g < geraete.size(); ++g) {
        // A heating rod numbers its output values from 1: its value 0 is its
        // simulated type.
        uint8_t nr = SimLinkIsHzr(*geraete[g]) ? 1 : 0;
        // The simulated type has its own change mark and goes out as value 0, before the rod's
        // output values.
        if (auto* hzr = wxDynamicCast(geraete[g], r700VexaGeHzr); hzr && hzr->IsSimGeaendert()) {
            out.push_back(12);
            out.push_back(uint8_t(g));
            out.push_back(0);
            SimLinkPut32(out, hzr->GetSimTyp().GetWert());
            hzr->SetSimGeaendert(false);
        }
        // The running number is counted for unchanged cells too, as it names the cell. If only the
        // second output changed, the record carries 1, or 2 for a heating rod.
        for (r700SimWertCanValue* zelle : SimLinkZellen(*geraete[g])) {
            r700SimBenWert& ben = zelle->GetBenWert();
            if (ben.IsGeaendert()) {
                out.push_back(12);
                out.push_back(uint8_t(g));
                out.push_back(nr);
                SimLinkPut32(out, ben.GetWert().GetWert());
                ben.SetGeaendert(false);
            }
            ++nr;
        }
        buttons(21, uint8_t(g), geraete[g]->GetSimButtonWerte());
    }
    // The tool bar adds its own changes at the end; without one the message is complete as it is.
    if (m_Toolbar)
        m_Toolbar->AppendChangeRecords(out);
}

size_t Q9Simulation::GetReadBackLength() const
{
    if (!m_Regler)
        return 0;
    ReglerQ9& r = *m_Regler;
    size_t n = 0;
    // Counting walks the channels with the same helper as reading, so a channel added there
    // changes both together.
    SimLinkBenKanaele(r, [&n](const SimLinkBenKanal& k, size_t, const r700SimWertCan& zelle) {
        n += SimLinkReadBackBytes(zelle, k.status, k.unit);
    });
    // Six bytes per output cell for status, unit and value, and six more in front for a heating
    // rod. A rod with two cells takes 6 + 12 = 18 bytes.
    for (r700VexaGeraet* ge : SimLinkGeraete(r))
        n += (SimLinkIsHzr(*ge) ? 6 : 0) + 6 * SimLinkZellen(*ge).size();
    return n + 6; // the tool bar's block
}

bool Q9Simulation::ApplyReadBack(const uint8_t* data, size_t length)
{
    // A short reply would leave some values from this cycle and some from
    // the last: nothing is taken.
    if (!m_Regler || length < GetReadBackLength())
        return false;
    ReglerQ9& r = *m_Regler;
    // The comparison above covers the whole layout at once, so single reads need no check. Bytes
    // beyond the expected length are ignored.
    SimLinkLeser in{data};
    // Records follow each other without codes or numbers, so the walk must visit the same channels
    // in the same order as the simulator writes them.
    SimLinkBenKanaele(r, [&in](const SimLinkBenKanal& k, size_t, r700SimWertCan& zelle) {
        SimLinkReadBack(in, zelle, k.status, k.unit);
    });
    for (r700VexaGeraet* ge : SimLinkGeraete(r)) {
        // Whether the six bytes are present depends on the device type, as in GetReadBackLength.
        // They are consumed even if the cast below fails, otherwise all later values would shift.
        if (SimLinkIsHzr(*ge)) {
            // Bytes 2 to 5 of six are the heating rod's simulated variant.
            in.pos += 2;
            const int32_t typ = in.Int();
            if (auto* hzr = wxDynamicCast(ge, r700VexaGeHzr))
                hzr->GetSimTyp() = typ;
        }
        // Device outputs carry both status and unit, unlike most of the channels above.
        for (r700SimWertCanValue* zelle : SimLinkZellen(*ge))
            SimLinkReadBack(in, *zelle, true, true);
    }
    // The last six bytes belong to the tool bar and are read whether or not there is one.
    const uint8_t flag = in.Byte();
    const uint8_t unit = in.Byte();
    const int32_t value = in.Int();
    if (m_Toolbar)
        m_Toolbar->ApplyReadBack(flag, unit, value, r.IsSystemwert(5, 4));
    return true;
}

bool Q9Simulation::EvaluateHandshake(const uint8_t* data, size_t length)
{
    const wxString inkompatibel = wxString::Format(
        ZOTr("Die Versionen von %1$s und %2$s sind nicht kompatibel."), "Pelko2", "Q9-Simulator");
    const wxString neuer = ZOTr("Zum Ausführen der Simulation ist eine neuere Version von %s erforderlich.");
    wxString fehler, warnung;
    // The reply is a list of codes ended by a 0 or by its length. An empty list, or a 0 at the
    // start, means compatible.
    for (size_t i = 0; i < length && data[i] != 0; ++i) {
        switch (data[i]) {
        case 11:
        case 18:
        case 100:
            // These codes ask for a newer simulator, the next group for a newer Pelko2.
            fehler << inkompatibel << '\n' << wxString::Format(neuer, "Q9-Simulator") << '\n';
            break;
        case 24:
        case 25:
        case 101:
            fehler << inkompatibel << '\n' << wxString::Format(neuer, "Pelko2") << '\n';
            break;
        // Only a warning: the run goes on, but without taking part in the CAN network simulation.
        case 102: {
            const r700CANBus* can = m_Regler ? m_Regler->GetCANBus() : nullptr;
            warnung << wxString::Format(ZOTr("Für CAN-Knoten %i läuft bereits eine andere Simulation.\nDiese "
                                             "Simulation erfolgt ohne Teilnahme an der CAN-Bus "
                                             "Netzwerksimulation."),
                                        can ? can->m_Settings.m_Knoten.GetWert() : 0)
                    << '\n';
            break;
        }
        default:
            // An unknown code is named only if no error text exists yet: 7 alone is shown with its
            // number, after an 11 it is dropped.
            if (fehler.empty())
                fehler << ZOTr("Ausführen der Simulation nicht möglich.") << '\n'
                       << ZOTr("Fehler:") << int(data[i]) << '\n';
            break;
        }
    }
    // Each message was added with a line break; the last one is cut off for the box.
    fehler.Trim();
    warnung.Trim();
    if (!fehler.empty()) {
        wxMessageBox(fehler, "Pelko2", wxOK | wxICON_WARNING, d2aDialogParent());
        // An error ends the start, and warnings collected beside it are not shown.
        return false;
    }
    if (!warnung.empty())
        wxMessageBox(warnung, "Pelko2", wxOK | wxICON_WARNING, d2aDialogParent());
    return true;
}

void Q9Simulation::InitSimValues()
{
    if (!m_Regler)
        return;
    ReglerQ9& r = *m_Regler;
    // Only the sides a user can set are initialised, inputs and fixed values; outputs get their
    // values from the simulator's replies.
    SimLinkJeder(r.GetEingaenge(), r.GetAnzEingaenge(), [](r700Eingang& e, size_t) { e.InitSimWert(); });
    if (r700CANBus* can = r.GetCANBus()) {
        SimLinkJeder(&can->m_CanAnaEs, r.GetAnzCANEinAnalog(), [](auto& k, size_t) { k.InitSimWert(); });
        SimLinkJeder(&can->m_CanDigEs, r.GetAnzCANEinDigital(), [](auto& k, size_t) { k.InitSimWert(); });
    }
    if (r700SX* sx = r.GetSXBus())
        SimLinkJeder(&sx->m_Eingaenge, r.GetAnzSXEin(), [](auto& k, size_t) { k.InitSimWert(); });
    if (r700KnxBus* knx = r.GetKnx())
        SimLinkJeder(&knx->m_Eingaenge, r.GetAnzKnxEin(), [](auto& k, size_t) { k.InitSimWert(); });
    if (r700Modbus* mb = r.GetModbus())
        SimLinkJeder(&mb->m_Eingaenge, r.GetAnzModbusEin(), [](auto& k, size_t) { k.InitSimWert(); });
    if (r700MBus* mbus = r.GetMBus())
        SimLinkJeder(&mbus->m_MBEs, r.GetAnzMBusEin(), [](auto& k, size_t) { k.InitSimWert(); });
    // Fixed values have their own method for this, InitSimValue instead of InitSimWert.
    SimLinkJeder(r.GetFixwerte(), r.GetAnzFixwerte(), [](r700Fixwert& f, size_t) { f.InitSimValue(); });
}

void Q9Simulation::MarkAllChanged()
{
    if (!m_Regler)
        return;
    ReglerQ9& r = *m_Regler;
    // Covers the channels that BuildChangeMessage walks with the same helper; the values outside
    // that walk are marked one by one below.
    SimLinkBenKanaele(r, [](const SimLinkBenKanal&, size_t, r700SimWertCan& zelle) {
        zelle.GetBenWert().SetGeaendert(true);
    });
    // This system value exists only on some controllers, so its presence is asked before the cell
    // is fetched.
    if (r.IsSystemwert(5, 4))
        if (auto zelle = r.GetSystemwerte()->GetWertIndex(5, 4))
            zelle->GetBenWert().SetGeaendert(true);
    for (r700VexaGeraet* ge : SimLinkGeraete(r)) {
        // The rod's simulated type is marked apart from its output cells, because it is sent as a
        // record of its own.
        if (auto* hzr = wxDynamicCast(ge, r700VexaGeHzr))
            hzr->SetSimGeaendert(true);
        for (r700SimWertCanValue* zelle : SimLinkZellen(*ge))
            zelle->GetBenWert().SetGeaendert(true);
    }
    // The tool bar keeps its own marks, which its AppendChangeRecords call serves in the next
    // change message.
    if (m_Toolbar)
        m_Toolbar->MarkAllChanged();
}
