// The import of a function-data file into a controller of the current
// generation that already has a drawing, run on a clone of that controller:
// modules the file also has (same id and type) stay where they are with the
// wires the file agrees with, what contradicts the file goes, and what the
// file needs beyond that (modules, source and destination elements, bus
// outputs, elements of used channels, wires) is placed on free spots and
// wired. Then the clone takes over all of the file's data.
//
// The controller read from the file names modules, pins, variables and
// element numbers by its ids, source kinds, numbers and indexes: every one
// is checked against the clone before it is used, and an unusable one skips
// its item.
#pragma once

#include "model/RGLGeneric.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class ReglerQ9;
class ZocoEinAus;
class ZocoPin;
class d2aCanvasObject;
class r700AusVar;
class r700EinVar;
class r700ZocoModul;

// A module as it stood when a module map was filled.
struct r700ImpModulInfo {
    int32_t nr = 0;
    int32_t id = 0;
    int32_t typ = 0;
    int32_t art = 0;
};

// Keyed by the module's 0-based position in its list, visited ascending.
using r700ImpModulMap = std::map<int32_t, r700ImpModulInfo>;

// Whether element is the source that a variable of source kind typ, number
// nr and index names: an element of a class that cannot be a source is
// Fremd.
enum class r700ImportQuelle { Gueltig, Ungueltig, Fremd };
r700ImportQuelle r700ImportPruefeQuelle(const d2aCanvasObject* element, int32_t typ, int32_t nr,
                                        int32_t index);

// The module maps of one moment: the clone's and the file's blocks and,
// when both have a device list, their devices.
struct r700ImpMaps {
    r700ImpModulMap zeichFunks, dateiFunks, zeichGeraete, dateiGeraete;
};

class r700Import
{
public:
    r700Import(ReglerQ9& rgl, ReglerQ9& imported);

    // The whole import; true when the clone holds the imported data.
    bool ImportIntoExisting();

    bool Imp_AdjustModuls();
    void Imp_AssignModuls();

private:
    enum class Bus { SX, CANAnalog, CANDigital, Modbus, Knx };

    // ------------------------------------------------------ modules
    void Imp_FillModulMap(r700ImpModulMap& map, const ReglerQ9& regler, int32_t art) const;
    void Imp_FillModulMaps(r700ImpMaps& maps) const;
    static void Imp_MatchModulMaps(r700ImpModulMap& drawing, r700ImpModulMap& file);
    void Imp_DeleteModuls(const r700ImpModulMap& map);
    void Imp_ResetBetModulIds(const r700ImpModulMap& map);
    void Imp_AddToReRouteList(r700ZocoModul* modul);
    void Imp_ShowEvPin(r700EinVar* var, r700ZocoModul* modul);
    void Imp_ShowAvPin(r700AusVar* var, r700ZocoModul* modul);
    // The variable's pin shown, the module laid out anew and queued for
    // re-routing; nothing when the pin is shown.
    template <class V> void ShowPin(V* var, r700ZocoModul* modul);
    static void Imp_TakeOverPinFlags(const r700ZocoModul& drawing, r700ZocoModul& imported);
    // The module of that kind and id in the controller's lists; none when
    // the controller has no such module or no list of the kind.
    static r700ZocoModul* FindModul(const ReglerQ9& regler, int32_t art, int32_t id);

    // ------------------------------------------- module connections
    bool Imp_AdjustModulsRun(bool verify, bool add, bool connectSources, const r700ImpModulMap& drawing,
                             const r700ImpModulMap& file, const r700ImpModulMap& known);
    bool RunInputs(bool verify, bool add, bool connectSources, bool known, r700ZocoModul& u,
                   r700ZocoModul& v);
    bool RunOutputs(bool verify, bool add, bool known, r700ZocoModul& u, r700ZocoModul& v);
    void Imp_AddEvSourceConn(const r700EinVar& fv, r700EinVar& dv, ZocoPin* pin, r700ZocoModul& u);
    void Imp_VerifyEVRoute(ZocoPin* pin, r700ZocoModul& u, r700ZocoModul& v, size_t rank);
    void Imp_VerifyAVRoute(ZocoPin* pin, r700ZocoModul& u, r700ZocoModul& v, size_t rank);
    bool Imp_IsValidAVDest(d2aCanvasObject* element, size_t rank, r700ZocoModul& v,
                           std::map<Bus, std::vector<bool>>& seen, std::vector<bool>& seenOutputs,
                           r700ZocoModul& u);
    bool Imp_AddEvSource(const r700EinVar& fv, ZocoPin* pin, d2aCanvasObject* modul);
    bool Imp_AddAVDest(int n, const r700AusVar& dv, ZocoPin* pin, d2aCanvasObject* modul);
    // The destinations the file's output variable fv switches and dv of
    // module u does not yet, at the pin of rank rang: the outputs, then the
    // bus channels of v's variable.
    bool Imp_AddAVDests(const r700AusVar& fv, r700AusVar& dv, size_t rang, r700ZocoModul& u,
                        const r700ZocoModul& v);
    bool Imp_AddNewModuls(const r700ImpModulMap& file);
    bool Imp_AddModulIOs(double& height, r700ZocoModul& c, r700ZocoModul& m);
    void Imp_ShowSourceAVPins(r700ZocoModul& c);
    static bool Imp_IsAVSource(const r700AusVar& dc, const r700ZocoModul& c, const r700ZocoModul& x);
    bool Imp_AddSourceConns(const r700ImpMaps& known);

    // ------------------------------------- bus outputs, used channels
    void Imp_VerifyBusAs(Bus bus);
    bool Imp_AddNWOutputs(r700AusVar& dv, ZocoPin* pin, r700ZocoModul& u, const r700ZocoModul& v);
    // The pins wired to pin of u, walked with the marks cleared before and
    // after.
    d2aCanvasObjectList Imp_VerbundenePins(r700ZocoModul& u, ZocoPin* pin);
    bool Imp_PlaceBusAs(Bus bus);
    bool Imp_PlaceUsedInputs();
    bool Imp_PlaceUsedOutputs();

    // The bus's count of output channels in the clone, 0 where the clone
    // or the imported controller lacks the bus; the imported controller's
    // channel variable n, none past the channels.
    int AnzBusAus(Bus bus) const;
    const r700EinVar* FileBusAus(Bus bus, int n) const;
    // Whether the imported controller's output channel n has a designation.
    bool FileBusAusBez(Bus bus, int n) const;
    // Whether the element is a live bus output element of the bus.
    static bool IsBusAus(const d2aCanvasObject* element, Bus bus);
    // A new bus output element of the bus with its pins.
    static ZocoEinAus* NewBusAus(Bus bus);

    // The number of elements of a source kind the clone has: a source
    // number outside 1 to it names nothing.
    int AnzQuellen(int32_t quelleTyp) const;
    // Places a new element on a free place of the drawing at (x + dx, y),
    // owned by the clone and numbered nr; false when no place was had.
    bool PlaceFrei(ZocoEinAus* element, int nr, double dx);

    d2aCanvasObject* Root() const;
    // Clears the Bin marks of the drawing's elements and their pins, unless
    // no mark was set anywhere since the last clear: the verification clears
    // before and after every search, and most of these would walk a drawing
    // that is already clear.
    void ClearBin();
    // Joins two pins of the drawing.
    void Connect(ZocoPin* a, ZocoPin* b);

    ReglerQ9& m_Rgl;
    ReglerQ9& m_Imp;
    // The input/output elements without a connection before the import.
    d2aCanvasObjectList m_Open;
    std::vector<d2aSmrtPtr<r700ZocoModul>> m_ReRoute;
    // The largest y reached by the elements placed for one module.
    double m_Hoehe = 0;
    ZoBinLeerer m_Bin;
};
