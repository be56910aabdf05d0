// The trees' content: the built-in elements of a drawing kind (inputs,
// outputs, bus values, signals, blocks and devices, each entry shown once
// its class is part of the program), then the library folders with the
// elements that suit the kind; and what choosing an entry arms for placing.
#include "libraries/AuiNotebookPrjBib.h"

#include "Rgl500/DataFunktion.h"
#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "Rgl500/ZocoSignal.h"
#include "Rgl700/controller/DnDZocoInfo.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/devices/DataVexaGeTyp.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/elements/ZocoModbus.h"
#include "Rgl700/elements/ZocoSignal700.h"
#include "Rgl700/elements/ZocoSystemwert.h"
#include "Rgl700/functions/DataFunktion.h"
#include "common/ZOTranslation.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawingIds.h"
#include "project/ZoPreviewCanvas.h"
#include "shell/AppPelko.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aRefMap.h>

#include <functional>

namespace
{

using BibCreator = std::function<d2aCanvasObject*()>;

// One entry of a built-in catalogue. Blocks and devices are made by the
// factories of their type; inputs and outputs by their creator.
struct BibKatalogEntry {
    // The German text, in UTF-8, which is also the key for its translation.
    const char* text;
    // Looked up with wxClassInfo::FindClass, so it must match the registered class name exactly. A
    // typing error makes IsBuilt raise an assertion and leave the entry out.
    const char* className;
    // Tells entries of the same class apart: both signal entries use r700ZocoSignal, one with 1
    // and the other with 2. FindEntry needs the class and this value together.
    int32_t param;
    // Model flags that show the entry (0: always); block or device type.
    uint32_t flags;
    // Handed to the factories as the number of the block or device. It is 0 for inputs and
    // outputs, which need no factory.
    int32_t typ;
    // Called anew for each choice in the tree, so each call has to return a fresh object. It can
    // return null when a factory does not know the type.
    BibCreator create;
};

// Suits classes whose constructor takes a single bool. The signals have their own lambdas because
// they also need a direction.
template <class E> BibCreator WithPins()
{
    return [] { return static_cast<d2aCanvasObject*>(new E(true)); };
}

// The table is built at the first call and then stays, so pointers into it from FindEntry remain
// valid. Its order does not matter to the user, since the trees sort their rows after filling. A
// mask with several bits, such as 0x3, is met by any one of them.
const std::vector<BibKatalogEntry>& R700EinAus()
{
    static const std::vector<BibKatalogEntry> entries = {
        {PTRNC_("16", "Eingang"), "r700ZocoEingang", 0, 0x3, 0, WithPins<r700ZocoEingang>()},
        {PTRNCC_("16", "22", "Ausgang"), "r700ZocoAusgang", 0, 0x10, 0, WithPins<r700ZocoAusgang>()},
        {"Ausgangspaar", "r700ZocoAusPaar", 0, 0x20, 0, WithPins<r700ZocoAusPaar>()},
        {PTR_("Signal-Übergabe"), "r700ZocoSignal", 1, 0, 0,
         [] {
             // The direction must agree with param: 1 goes with Nach and 2 with Von, because the
             // tree row stores param and the object is made here.
             return static_cast<d2aCanvasObject*>(
                 new r700ZocoSignal(nullptr, true, SignalTyp(SignalTyp::Nach)));
         }},
        {PTR_("Signal-Übernahme"), "r700ZocoSignal", 2, 0, 0,
         [] {
             return static_cast<d2aCanvasObject*>(
                 new r700ZocoSignal(nullptr, true, SignalTyp(SignalTyp::Von)));
         }},
        {PTR_("CAN-Eingang"), "r700ZocoCANEingang", 0, 0x80, 0, WithPins<r700ZocoCANEingang>()},
        {PTR_("CAN-Ausgang"), "r700ZocoCANAusgang", 0, 0x100, 0, WithPins<r700ZocoCANAusgang>()},
        {"SX-Eingang", "r700ZocoSXEingang", 0, 0x200, 0, WithPins<r700ZocoSXEingang>()},
        {"SX-Ausgang", "r700ZocoSXAusgang", 0, 0x400, 0, WithPins<r700ZocoSXAusgang>()},
        {"Fixwert", "r700ZocoFixwert", 0, 0x800, 0, WithPins<r700ZocoFixwert>()},
        {"Systemwert", "r700ZocoSystemwert", 0, 0x1000, 0, WithPins<r700ZocoSystemwert>()},
        {"M-Bus Eingang", "r700ZocoMBusEingang", 0, 0x8000, 0, WithPins<r700ZocoMBusEingang>()},
        {"Modbus-Eingang", "r700ZocoModbusEingang", 0, 0x20000, 0, WithPins<r700ZocoModbusEingang>()},
        {"Modbus-Ausgang", "r700ZocoModbusAusgang", 0, 0x40000, 0, WithPins<r700ZocoModbusAusgang>()},
        {"KNX-Eingang", "r700ZocoKnxEingang", 0, 0x80000, 0, WithPins<r700ZocoKnxEingang>()},
        {"KNX-Ausgang", "r700ZocoKnxAusgang", 0, 0x100000, 0, WithPins<r700ZocoKnxAusgang>()},
    };
    return entries;
}

// The blocks of the R700 family, without model flags: what decides whether one is shown is its
// class and its registration with the factory, both tested in IsBuilt.
const std::vector<BibKatalogEntry>& R700Funktionen()
{
    const auto block = [](const char* text, const char* className, int32_t typ) {
        return BibKatalogEntry{text, className, 0, 0, typ, [typ]() -> d2aCanvasObject* {
                                   // The factory is looked up when the object is made, not when
                                   // the table is built, so the table does not depend on the order
                                   // of registration. An unknown type gives null, which
                                   // BibTreeSelected takes as nothing to place.
                                   r700Funktion::Erzeuger make = r700Funktion::GetErzeuger(typ);
                                   return make ? make() : nullptr;
                               }};
    };
    static const std::vector<BibKatalogEntry> entries = {
        block(PTRNC_("22", "Analogfunktion"), "r700FunkAnalog", 11),
        block(PTRNC_("22", "Anforderung Heizung"), "r700FunkAnfHeiz", 2),
        block(PTRNC_("22", "Anforderung Kühlung"), "r700FunkAnfKuehl", 29),
        block(PTRNC_("22", "Anforderung Warmwasser"), "r700FunkAnfWW", 3),
        block(PTRNC_("22", "Bereichsfunktion"), "r700FunkBereich", 33),
        block(PTRNC_("22", "Beschattungsfunktion"), "r700FunkBeschattung", 39),
        block(PTRNC_("22", "Einzelraumregelung"), "r700FunkEinzelraum", 34),
        block(PTRNC_("22", "Energiemanager"), "r700FunkEManager", 42),
        block(PTRNC_("22", "Energiezähler"), "r700FunkEZaehler", 26),
        block(PTRNC_("22", "Gradientenerkennung"), "r700FunkGradient", 38),
        block(PTRNC_("22", "Heizkreisregelung"), "r700FunkHeizkreis", 1),
        block(PTRNC_("22", "Jalousiesteuerung"), "r700FunkJalousie", 40),
        block(PTRNC_("22", "Kalender"), "r700FunkKalender", 25),
        block(PTRNC_("22", "Kaskade"), "r700FunkKaskade", 23),
        block(PTRNC_("22", "Kennlinie 2D"), "r700FunkKennlin2d", 44),
        block(PTRNC_("22", "Kennlinie 3D"), "r700FunkKennlinie", 27),
        block(PTRNC_("22", "Kontrollfunktion"), "r700FunkKontrFunk", 20),
        block(PTRNC_("22", "Kühlkreisregelung"), "r700FunkKuehlkreis", 28),
        block(PTRNCC_("16", "22", "Ladepumpe"), "r700FunkLadepumpe", 4),
        block(PTRNC_("22", "Legionellenschutzfunktion"), "r700FunkLegionellen", 36),
        block(PTRNC_("22", "Leistungsregelung"), "r700FunkLeistReg", 43),
        block(PTRNC_("22", "Logikfunktion"), "r700FunkLogik", 10),
        block(PTRNC_("22", "Mathematikfunktion"), "r700FunkMathematik", 32),
        block(PTRNC_("22", "Meldung"), "r700FunkMeldung", 24),
        block(PTRNC_("22", "Mischerregelung"), "r700FunkMischer", 19),
        block(PTRNC_("22", "PID-Regelung"), "r700FunkPID", 8),
        block(PTRNC_("22", "Profilfunktion"), "r700FunkProfil", 22),
        block(PTRNC_("22", "Sample & Hold"), "r700FunkSampleHold", 37),
        block(PTRNC_("22", "Schaltuhr"), "r700FunkSchaltuhr", 15),
        block(PTRNC_("22", "Skalierfunktion"), "r700FunkSkalier", 31),
        block(PTRNC_("22", "Solarkühlung"), "r700FunkSolKuehl", 18),
        block(PTRNC_("22", "Solarregelung"), "r700FunkSolReg", 6),
        block(PTRNC_("22", "Solarstart / Drainback"), "r700FunkSolStart", 16),
        block(PTRNC_("22", "Solarvorrang"), "r700FunkSolVor", 7),
        block(PTRNC_("22", "Start-Stop"), "r700FunkStartStop", 30),
        block(PTRNC_("22", "Stichtagspeicher"), "r700FunkStichtag", 41),
        block(PTRNC_("22", "Stufenschalter"), "r700FunkStufen", 45),
        block(PTRNC_("22", "Synchronisation"), "r700FunkSync", 21),
        block(PTRNC_("22", "Timerfunktion"), "r700FunkTimer", 14),
        block(PTRNC_("22", "Vergleichsfunktion"), "r700FunkVergleich", 9),
        block(PTRNC_("22", "Wartungsfunktion"), "r700FunkWartung", 13),
        block(PTRNC_("22", "Wintergartenfunktion"), "r700FunkWintergarten", 35),
        block(PTRNC_("22", "Wärmemengenzähler"), "r700FunkWMZ", 12),
        block(PTRNC_("22", "Zähler"), "r700FunkZaehler", 17),
        block(PTRNC_("22", "Zirkulation"), "r700FunkZirku", 5),
    };
    return entries;
}

// The type number does two jobs: it selects the device in the factory, and FillR700Catalogue turns
// it into a mask to see whether the controller can connect such a device.
const std::vector<BibKatalogEntry>& R700Vexa()
{
    const auto device = [](const char* text, const char* className, int32_t typ) {
        return BibKatalogEntry{
            text, className, 0,
            0,    typ,       [typ]() -> d2aCanvasObject* {
                                   return r700VexaGeraet::ErzeugeVexaGeraet(typ); }};
    };
    static const std::vector<BibKatalogEntry> entries = {
        device(PTRC_("22", "Erweiterung KX310"), "r700VexaGeKx310", 10),
        device(PTRC_("22", "Heizstab HZR"), "r700VexaGeHzr", 1),
        device(PTRC_("22", "BRENVIK3"), "r700VexaGeBrenvik3", 4),
        device(PTRC_("22", "Sensor VLS"), "r700VexaGeVls", 2),
        device(PTRC_("22", "Thermostat TMK"), "r700VexaGeTmk", 3),
        device(PTRC_("22", "Stromsensor AMPX"), "r700VexaGeAmpx", 5),
        device(PTRC_("22", "Pumpengruppe PGK"), "r700VexaGePgk", 7),
        device(PTRC_("22", "Raumsensor RMF-K9"), "r700VexaGeRmfK9", 9),
        device(PTRC_("22", "Feuchtesensor HMS"), "r700VexaGeHms", 6),
        device(PTRC_("22", "Steckdose SKT40"), "r700VexaGeSkt40", 11),
        device(PTRC_("22", "Erweiterung ZBN8"), "r700VexaGeZbn8", 8),
    };
    return entries;
}

// The flags are all 0 here, and FillR500Catalogue does not look at them: the RGL500 gets the whole
// list.
const std::vector<BibKatalogEntry>& R500EinAus()
{
    static const std::vector<BibKatalogEntry> entries = {
        {PTRNC_("16", "Eingang"), "r500ZocoEingang", 0, 0, 0, WithPins<r500ZocoEingang>()},
        {PTR_("Sensorstatus"), "r500ZocoSensorStatus", 0, 0, 0, WithPins<r500ZocoSensorStatus>()},
        {PTRNCC_("16", "22", "Ausgang"), "r500ZocoAusSchalt", 0, 0, 0, WithPins<r500ZocoAusSchalt>()},
        {PTR_("Ausgang Analog"), "r500ZocoAusAnalog", 0, 0, 0, WithPins<r500ZocoAusAnalog>()},
        {PTR_("Ausgang Mischer"), "r500ZocoAusMischer", 0, 0, 0, WithPins<r500ZocoAusMischer>()},
        {PTR_("Netzwerk-Eingang"), "r500ZocoNWEingang", 0, 0, 0, WithPins<r500ZocoNWEingang>()},
        {PTR_("Netzwerk-Status"), "r500ZocoNWStatus", 0, 0, 0, WithPins<r500ZocoNWStatus>()},
        {PTR_("Netzwerk-Ausgang"), "r500ZocoNWAusgang", 0, 0, 0, WithPins<r500ZocoNWAusgang>()},
        {PTR_("Signal-Übergabe"), "r500ZocoSignal", 1, 0, 0,
         [] {
             return static_cast<d2aCanvasObject*>(
                 new r500ZocoSignal(nullptr, true, SignalTyp(SignalTyp::Nach)));
         }},
        {PTR_("Signal-Übernahme"), "r500ZocoSignal", 2, 0, 0,
         [] {
             return static_cast<d2aCanvasObject*>(
                 new r500ZocoSignal(nullptr, true, SignalTyp(SignalTyp::Von)));
         }},
    };
    return entries;
}

// The type numbers often equal those of the R700 blocks, as 11 for the Analogfunktion, but they
// belong to another factory and other classes. That is why FindEntry has to be told which family
// to search.
const std::vector<BibKatalogEntry>& R500Funktionen()
{
    const auto block = [](const char* text, const char* className, int32_t typ) {
        return BibKatalogEntry{text,
                               className,
                               0,
                               0,
                               typ,
                               [typ]() -> d2aCanvasObject* {
                                   // The number passes through uint8_t, so a type above 255 would
                                   // be cut off and name another block.
                                   return r500Funktion::ErzeugeFunktion(r500FunkTyp(uint8_t(typ)), true); }};
    };
    static const std::vector<BibKatalogEntry> entries = {
        block(PTRNC_("22", "Analogfunktion"), "r500FunkAnalog", 11),
        block(PTRNC_("22", "Anforderung Heizung"), "r500FunkAnfHeiz", 2),
        block(PTRNC_("22", "Anforderung Warmwasser"), "r500FunkAnfWW", 3),
        block(PTRC_("22", "Funktionskontrolle"), "r500FunkFunkKontr", 20),
        block(PTRC_("22", "Heizkreisregler"), "r500FunkHeizkreis", 1),
        block(PTRC_("22", "Kesselkaskade"), "r500FunkKesKas", 23),
        block(PTRC_("22", "Kühlfunktion"), "r500FunkKuehl", 18),
        block(PTRNCC_("16", "22", "Ladepumpe"), "r500FunkLadepumpe", 4),
        block(PTRNC_("22", "Logikfunktion"), "r500FunkLogik", 10),
        // Messages live in the controller's message list, outside the block
        // factory, and are made by their own constructor.
        {PTRNC_("22", "Meldung"), "r500FunkMeldung", 0, 0, r500FunkMeldung::Typ, WithPins<r500FunkMeldung>()},
        block(PTRNC_("22", "Mischerregelung"), "r500FunkMischer", 19),
        block(PTRNC_("22", "PID-Regelung"), "r500FunkPID", 8),
        block(PTRNC_("22", "Profilfunktion"), "r500FunkProfil", 22),
        block(PTRNC_("22", "Schaltuhr"), "r500FunkSchaltuhr", 15),
        block(PTRNC_("22", "Solarregelung"), "r500FunkSolReg", 6),
        block(PTRNC_("22", "Solarvorrang"), "r500FunkSolVor", 7),
        block(PTRC_("22", "Startfunktion"), "r500FunkStart", 16),
        block(PTRNC_("22", "Synchronisation"), "r500FunkSync", 21),
        block(PTRNC_("22", "Timerfunktion"), "r500FunkTimer", 14),
        block(PTRC_("22", "Vergleich"), "r500FunkVergleich", 9),
        block(PTRNC_("22", "Wartungsfunktion"), "r500FunkWartung", 13),
        block(PTRNC_("22", "Wärmemengenzähler"), "r500FunkWMZ", 12),
        block(PTRNC_("22", "Zähler"), "r500FunkZaehler", 17),
        block(PTRNC_("22", "Zirkulation"), "r500FunkZirku", 5),
    };
    return entries;
}

// An entry is offered once its class is part of the program; blocks also
// need their factory.
bool IsBuilt(const BibKatalogEntry& entry, bool r500Block, bool r700Block)
{
    // Every entry's class is part of the program: one that is missing is a
    // fault of the build, said instead of leaving the entry out unnoticed.
    if (!entry.create || !wxClassInfo::FindClass(entry.className)) {
        // In a debug build this stops with the entry and the class it lacks; in a build without
        // assertions the entry is just left out of the tree.
        wxFAIL_MSG(wxString::Format("catalogue entry \"%s\" has no class %s", entry.text, entry.className));
        return false;
    }
    // A class alone is not enough for a block, since its object comes from the factory, and that
    // must know the type. Inputs, outputs and devices arrive with both flags false and pass on the
    // class test.
    if (r700Block)
        return r700Funktion::IstRegistriert(entry.typ);
    if (r500Block)
        return entry.typ == r500FunkMeldung::Typ || r500Funktion::IstRegistriert(entry.typ);
    return true;
}

// The context must match the one in the tables' marks. A word such as Ausgang or Ladepumpe is
// marked for two contexts, 16 and 22, and can be translated differently in each. FromUTF8 is
// needed for the umlauts in the literals.
wxString InContext22(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text), wxString(), "22");
}

// Finds the entry behind a tree row again. For the class r700ZocoSignal and param 2 it passes over
// Signal-Übergabe, whose param is 1, and returns Signal-Übernahme. A null class or a pair found in
// none of the tables gives null.
const BibKatalogEntry* FindEntry(const wxClassInfo* classInfo, int32_t param, bool r500)
{
    if (!classInfo)
        return nullptr;
    const std::vector<const std::vector<BibKatalogEntry>*> tables =
        r500
            ? std::vector<const std::vector<BibKatalogEntry>*>{&R500EinAus(), &R500Funktionen()}
            : std::vector<const std::vector<BibKatalogEntry>*>{&R700EinAus(), &R700Funktionen(), &R700Vexa()};
    for (const auto* table : tables)
        for (const BibKatalogEntry& entry : *table)
            if (entry.param == param && classInfo->GetClassName() == wxString(entry.className))
                return &entry;
    return nullptr;
}

// Links between objects inside the copy are collected in the map during Clone and joined
// afterwards, when their targets exist. The caller has to take the result into a smart pointer.
d2aCanvasObject* DeepCopy(const d2aCanvasObject& object)
{
    d2aSmrtPtr<d2aRefMap> refs(new d2aRefMap);
    auto* copy = static_cast<d2aCanvasObject*>(object.Clone(clone_deep, refs.Get()));
    refs->LinkReferences(true);
    return copy;
}

// The first controller among the diagram's top-level objects.
Regler* FirstRegler(d2aCameleon& cameleon)
{
    // Any missing step on the way, such as an element with a symbol but no diagram, gives null.
    // Controllers nested deeper are not searched for; CreateLibElementFromSelection puts its
    // controller at the top level.
    d2aDiagram* diagram = cameleon.GetDiagram(false);
    d2aDrawing* drawing = diagram ? diagram->GetDrawing() : nullptr;
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (!root || !root->GetChildObjectList())
        return nullptr;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (auto* regler = wxDynamicCast(child.Get(), Regler))
            return regler;
    return nullptr;
}

} // namespace

// ------------------------------------------------------------ translations

// The element names of the two standard symbol libraries and the texts
// inside their symbols: the libraries are data files, so their German texts
// stand here, where the catalogs find them.
const std::vector<const char*>& ZoLibElementTexts(const wxString& libName)
{
    // In step with the library itself: FillWithLibs compares the number of texts with the number
    // of rows, so an element added to the library needs its name added here.
    static const std::vector<const char*> hydraulik = {
        PTR_("2 Wege Regelventil"),
        PTR_("2 Wege Zonenventil"),
        PTR_("2/3 Wegeventil"),
        PTR_("3 Wege Motormischer"),
        PTR_("4 Wege Mischer"),
        PTR_("4 Wege Motormischer"),
        PTR_("Absperrventil"),
        PTR_("Ausdehnungsgefäß"),
        PTR_("Ausgang"),
        PTR_("Ausgangspaar"),
        PTR_("Automatikkessel"),
        PTR_("Duschkopf"),
        PTR_("E-Heizstab"),
        PTR_("Eingang"),
        PTR_("Fernwärme"),
        PTR_("Festbrennstoffkessel"),
        PTR_("Brenvik (links)"),
        PTR_("Brenvik (rechts)"),
        PTR_("Heizkreis"),
        PTR_("Kollektor"),
        PTR_("Positionssymbol"),
        PTR_("Pumpe"),
        PTR_("Pumpengruppe PGK"),
        PTR_("Radiator"),
        PTR_("Rückschlagklappe"),
        PTR_("Schwimmbecken"),
        PTR_("TLX-3"),
        PTR_("TLX-9"),
        PTR_("Speicher (1 Register)"),
        PTR_("Speicher (2 Register)"),
        PTR_("Speicher"),
        PTR_("Speicherkessel"),
        PTR_("Strömungsschalter"),
        PTR_("Thermischer Mischer"),
        PTR_("Umformer"),
        PTR_("Volumenstromsensor"),
        PTR_("Wärmetauscher"),
    };
    static const std::vector<const char*> lueftung = {
        PTR_("Filter"),
        PTR_("Klappe"),
        PTR_("Luftbefeuchter"),
        PTR_("Lufterwärmer"),
        PTR_("Lufterwärmer, elektrisch"),
        PTR_("Luftkühler"),
        PTR_("Rückschlagklappe"),
        PTR_("Schalldämpfer"),
        PTR_("Ventilator"),
        PTR_("Wärmerückgewinner"),
    };
    // Returned by reference for other libraries, so it has to be static as well.
    static const std::vector<const char*> keine;
    if (libName == PTR_("Hydrauliksymbole"))
        return hydraulik;
    // The library is found under its spelling without the umlaut. ZoLibNameForTranslation supplies
    // the spelling that is shown.
    if (libName == "Lueftungssymbole")
        return lueftung;
    return keine;
}

// Single labels inside the symbols, as opposed to element names. TranslateAppearanceTexts takes
// the text from the symbol and asks the catalog for it, which works for texts that have been
// marked here.
const std::vector<const char*>& ZoLibSymbolTexts()
{
    static const std::vector<const char*> texte = {PTR_("S 1"), PTR_("A 1"), PTR_("A 3"),
                                                   PTR_("A 4"), PTR_("KW"),  PTR_("WW")};
    return texte;
}

// Gives 37 for the hydraulic library, 10 for Lueftungssymbole and 0 for any other name.
int ZoLibElementTranslationsCount(const wxString& libName)
{
    return int(ZoLibElementTexts(libName).size());
}

// Gives the key for the catalog, not the translation. AddLibFile passes the result to
// wxGetTranslation; names other than Lueftungssymbole come back unchanged.
wxString ZoLibNameForTranslation(const wxString& libName)
{
    return libName == "Lueftungssymbole" ? wxString::FromUTF8(PTR_("Lüftungssymbole")) : libName;
}

// Changes the texts in place, so it must be given a copy, as BibTreeSelectedLibs does; otherwise
// the library's own element would carry the translation and could be saved with it. Texts inside
// nested groups are not reached.
void TranslateAppearanceTexts(d2aCanvasObject* appearance)
{
    // An appearance shows the root of its own drawing.
    d2aCanvasObject* shown = appearance;
    if (auto* diagram = wxDynamicCast(appearance, d2aDiagram); diagram && diagram->GetDrawing())
        shown = diagram->GetDrawing()->GetRootObject();
    if (!shown || !shown->GetChildObjectList())
        return;
    for (const d2aCanvasObjectPtr& child : *shown->GetChildObjectList())
        if (auto* text = wxDynamicCast(child.Get(), d2aText)) {
            // A text without an entry in the catalog comes back from wxGetTranslation unchanged.
            text->SetText(wxGetTranslation(text->GetText()));
            text->SetPending(true);
        }
}

// ------------------------------------------------------------------ trees

BibTreeCtrl* BibliothekenPanel::CreateBibTree(d2aDrawing* drawing)
{
    // Builds the tree for one kind of drawing. The id picks the content: a physical drawing gets
    // the libraries alone, an RGL500 or ReglerQ9 program its catalogue and then the libraries. Any
    // other id leaves the tree without a root, and the setup further down is skipped.
    const d2aDrawingId id = drawing ? drawing->GetDrawingId() : d2aDrawingId_noId();
    auto* tree = new BibTreeCtrl(m_splitter, id);
    if (id.GetId() == d2aDrawingId_cameleonrefs().GetId()) {
        tree->Expand(tree->AddRoot("Cameleons"));
    } else if (id.GetId() == d2aDrawingId_physical().GetId()) {
        tree->AddRoot(_("Hydraulik"));
        FillWithLibs(tree, drawing);
        tree->Expand(tree->GetRootItem());
    } else if (id.GetId() == d2aDrawingId_Rgl500().GetId()) {
        FillR500Catalogue(tree);
        FillWithLibs(tree, drawing);
    } else if (auto* owner = drawing ? wxDynamicCast(drawing->GetParent(), ReglerQ9) : nullptr) {
        // Must run before FillWithLibs: it creates the root under which the folders go and sets
        // the template controller that LibElementLabel needs to judge the elements.
        FillR700Catalogue(tree, owner);
        FillWithLibs(tree, drawing);
    }
    if (tree->GetRootItem().IsOk()) {
        tree->SetScrollPos(wxHORIZONTAL, 0);
        tree->SetScrollPos(wxVERTICAL, 0);
        tree->SelectItem(tree->GetRootItem());
        tree->Bind(wxEVT_LEFT_DOWN, &BibliothekenPanel::OnBibTreeLeftDown, this);
        tree->Bind(wxEVT_RIGHT_DOWN, &BibliothekenPanel::OnBibTreeRightDown, this);
    }
    // The first tree stays visible; those made later start hidden, because they share the same
    // splitter.
    if (!m_bibTrees.empty())
        tree->Hide();
    m_bibTrees.push_back(tree);
    return tree;
}

// The rows store class and param instead of a pointer to the entry, and BibTreeSelected finds the
// entry again through FindEntry. IsBuilt runs first, so FindClass gives a class for each row
// added.
void BibliothekenPanel::FillR500Catalogue(BibTreeCtrl* tree)
{
    const wxTreeItemId root = tree->AddRoot(PTR_("RGL500"));
    const wxTreeItemId einAus = tree->AppendItem(root, ZOTr("Ein- und Ausgänge"));
    for (const BibKatalogEntry& entry : R500EinAus())
        if (IsBuilt(entry, false, false))
            tree->AppendBuiltinElement(einAus, ZOTr(entry.text), wxClassInfo::FindClass(entry.className),
                                       entry.param);
    const wxTreeItemId funktionen = tree->AppendItem(root, _("Funktionen"));
    for (const BibKatalogEntry& entry : R500Funktionen())
        if (IsBuilt(entry, true, false))
            tree->AppendBuiltinElement(funktionen, InContext22(entry.text),
                                       wxClassInfo::FindClass(entry.className), entry.param);
    // The sort has to follow the filling and works on the translated texts, whose order differs
    // from that of the German tables.
    tree->SortChildren(einAus);
    tree->SortChildren(funktionen);
    tree->Expand(root);
    tree->Expand(einAus);
    tree->Expand(funktionen);
}

void BibliothekenPanel::FillR700Catalogue(BibTreeCtrl* tree, Regler* ownerRegler)
{
    auto* owner = wxDynamicCast(ownerRegler, ReglerQ9);
    // A fresh controller of the owner's type, kept by the tree. LibElementLabel asks it whether
    // elements made with another model can be used here.
    tree->SetTemplateRegler(owner->CreateNewObject());
    // One bit in common is enough to show an entry. A model with 0x10 set and 0x20 clear gets
    // Ausgang but not Ausgangspaar, while the signals, with flags 0, appear for all models.
    const uint32_t flags = owner->GetModelFlags();
    const wxTreeItemId root = tree->AddRoot(owner->GetModelName(1));
    const wxTreeItemId einAus = tree->AppendItem(root, ZOTr("Ein- und Ausgänge"));
    for (const BibKatalogEntry& entry : R700EinAus())
        if ((entry.flags == 0 || (flags & entry.flags)) && IsBuilt(entry, false, false))
            tree->AppendBuiltinElement(einAus, ZOTr(entry.text), wxClassInfo::FindClass(entry.className),
                                       entry.param);
    const wxTreeItemId funktionen = tree->AppendItem(root, _("Funktionen"));
    for (const BibKatalogEntry& entry : R700Funktionen())
        if (IsBuilt(entry, false, true))
            tree->AppendBuiltinElement(funktionen, InContext22(entry.text),
                                       wxClassInfo::FindClass(entry.className), entry.param);
    // Without this bit the whole group of devices is missing, not merely empty.
    if (flags & 0x4000) {
        const wxTreeItemId vexa = tree->AppendItem(root, ZOTr("VEXA-Geräte"));
        // The connections this controller offers, as a bit mask. A device is listed when at least
        // one of its own connections is among them.
        const int links = owner->GetVexaAnbindungen();
        for (const BibKatalogEntry& entry : R700Vexa())
            if ((links & r700VexaGeAnbMaske(entry.typ)) && IsBuilt(entry, false, false))
                tree->AppendBuiltinElement(vexa,
                                           entry.typ == 4 ? wxString(entry.text) : InContext22(entry.text),
                                           wxClassInfo::FindClass(entry.className), entry.param);
        tree->SortChildren(vexa);
        tree->Expand(vexa);
    }
    tree->SortChildren(einAus);
    tree->SortChildren(funktionen);
    tree->Expand(root);
    tree->Expand(einAus);
    tree->Expand(funktionen);
}

// Adds a row for each folder, below it the libraries and below those the elements that suit the
// tree. The tree must already have its root.
void BibliothekenPanel::FillWithLibs(BibTreeCtrl* tree, d2aDrawing* drawing)
{
    const bool physical = drawing && drawing->GetDrawingId().GetId() == d2aDrawingId_physical().GetId();
    for (const auto& dir : m_libDirs) {
        // The standard symbols belong to physical drawings, so controller trees leave their folder
        // out.
        if (dir.get() == m_stdLibDir && !physical)
            continue;
        const wxTreeItemId dirItem = tree->AppendItem(tree->GetRootItem(), dir->GetName(), -1, -1,
                                                      new BibTreeItemData_LibDir(dir.get()));
        // Marks the folder whose names are translated, whose libraries start expanded and whose
        // number of rows is checked.
        const bool standard = dir.get() == m_stdLibDir;
        for (const LibraryFilePtr& file : dir->GetLibFiles()) {
            const wxTreeItemId fileItem = AddLibFile(tree, dirItem, file.get(), standard);
            if (!standard)
                continue;
            tree->Expand(fileItem);
            const int count = int(tree->GetChildrenCount(fileItem, false));
            // Reports, in debug builds, a standard library that has drifted from its list of
            // texts. Lueftungssymbole, for example, must show 10 rows; an eleventh element without
            // a text would appear untranslated.
            wxASSERT_MSG(count == ZoLibElementTranslationsCount(file->GetName()),
                         "count == ZoLibElementTranslationsCount( libFile->GetName() )");
        }
        if (tree->ItemHasChildren(dirItem))
            tree->SortChildren(dirItem);
        tree->Expand(dirItem);
    }
}

// Adds the library's row even if none of its elements suits the tree, so that it can still be
// selected as the target for a new element.
wxTreeItemId BibliothekenPanel::AddLibFile(BibTreeCtrl* tree, const wxTreeItemId& parent, LibraryFile* file,
                                           bool translate)
{
    const wxString text =
        translate ? wxGetTranslation(ZoLibNameForTranslation(file->GetName())) : file->GetName();
    const wxTreeItemId fileItem = tree->AppendItem(parent, text, -1, -1, new BibTreeItemData_LibFile(file));
    // The rows are collected and handed over together, so the tree is sorted once instead of after
    // each element. The item data passes to the tree with them.
    std::vector<std::pair<wxString, wxTreeItemData*>> rows;
    for (d2aCameleon* element : file->GetElements())
        if (element->GetDrawingId().GetId() == d2aDrawingId_physical().GetId())
            if (std::optional<wxString> label = LibElementLabel(tree, element, translate))
                rows.emplace_back(std::move(*label), new BibTreeItemData_LibElement(element));
    tree->AppendSorted(fileItem, std::move(rows));
    return fileItem;
}

// Adds a single row later on, when AddElement or ReplaceElement has changed a library. An element
// that does not suit gives an invalid item. The row goes to the end, so the caller has to sort.
wxTreeItemId BibliothekenPanel::AddLibElement(BibTreeCtrl* tree, const wxTreeItemId& parent,
                                              d2aCameleon* element, bool translate)
{
    const std::optional<wxString> label = LibElementLabel(tree, element, translate);
    return label ? tree->AppendItem(parent, *label, -1, -1, new BibTreeItemData_LibElement(element))
                 : wxTreeItemId();
}

// Decides whether an element appears in this tree, and under which text; no value means it is left
// out. A plain symbol counts as physical. A template with a controller inside counts as belonging
// to that controller's program, so one made in an RGL500 appears in the RGL500 tree and not in the
// physical one.
std::optional<wxString> BibliothekenPanel::LibElementLabel(BibTreeCtrl* tree, d2aCameleon* element,
                                                           bool translate)
{
    int target = d2aDrawingId_physical().GetId();
    ReglerQ9* elementRegler = nullptr;
    if (element->IsTemplate())
        if (Regler* regler = FirstRegler(*element)) {
            if (d2aDrawing* own = regler->GetDrawing())
                target = own->GetDrawingId().GetId();
            elementRegler = wxDynamicCast(regler, ReglerQ9);
        }
    bool suits = target == tree->GetDrawingId().GetId();
    // A second chance for R700 elements whose program has another id than the tree's: they are
    // still shown if the tree's template controller accepts their compatibility data. Trees
    // without such a template skip this.
    if (!suits && elementRegler)
        if (auto* templ = wxDynamicCast(tree->GetTemplateRegler(), ReglerQ9))
            suits = templ->IsDnDCompatible(elementRegler->GetDnDCompatibilityInfo());
    if (!suits)
        return std::nullopt;
    return translate ? wxGetTranslation(element->GetName()) : element->GetName();
}

// -------------------------------------------------------------- selection

void BibliothekenPanel::ResetPendingLibElement()
{
    // Element and drawing id are cleared together, as BibTreeSelected sets them together, so
    // neither is left over from an earlier choice.
    if (AppPelko* app = AppPelko::Get()) {
        app->m_pendingLibDrawingId = d2aDrawingId_noId();
        app->m_pendingLibElement = nullptr;
    }
}

// Shows the chosen entry in the preview and arms it for placing in the active drawing. The old
// preview and the old pending element go first, so a row that yields no object, such as a folder,
// leaves both empty.
void BibliothekenPanel::BibTreeSelected(const wxTreeItemId& item)
{
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    // Without an active drawing part under this tool controller there is nothing to place into,
    // and the earlier preview and pending element stay as they are.
    if (!part || !wxDynamicCast(part->GetCanvasToolContr(), d2aStToolContr))
        return;
    m_previewCanvas->m_previewObject = nullptr;
    if (m_previewDrawing && m_previewDrawing->GetRootObject())
        m_previewDrawing->GetRootObject()->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
    ResetPendingLibElement();
    d2aDrawing* drawing = part->GetDrawing();
    if (!drawing)
        return;
    const d2aDrawingId drawingId = drawing->GetDrawingId();
    d2aSmrtPtr<d2aCanvasObject> object;
    // The cast gives null for library rows and for headings without data as well as for an invalid
    // item. All of these go on to BibTreeSelectedLibs, which returns null unless the row is an
    // element.
    auto* builtin =
        item.IsOk() ? dynamic_cast<BibTreeItemData_BuiltinElement*>(m_bibTree->GetItemData(item)) : nullptr;
    if (!builtin) {
        object = BibTreeSelectedLibs(item);
    } else if (drawingId.GetId() == d2aDrawingId_physical().GetId()) {
        // Physical drawings take symbols from the libraries and not controller blocks, so a
        // built-in entry arms nothing here.
        return;
    } else if (drawingId.GetId() == d2aDrawingId_Rgl500().GetId()) {
        if (const BibKatalogEntry* entry = FindEntry(builtin->m_classInfo, builtin->m_param, true))
            object = entry->create();
    } else if (auto* owner = wxDynamicCast(drawing->GetParent(), ReglerQ9)) {
        if (const BibKatalogEntry* entry = FindEntry(builtin->m_classInfo, builtin->m_param, false)) {
            object = entry->create();
            // A device can be attached in more than one way, so its connection is set to one that
            // the owner of this drawing offers before it is armed.
            if (auto* device = wxDynamicCast(object.Get(), r700VexaGeraet))
                device->SetAnbindungSuitableFor(*owner);
        }
    }
    if (!object)
        return;
    AppPelko* app = AppPelko::Get();
    if (app) {
        // The application keeps the original for placing, together with the kind of drawing it was
        // chosen for.
        app->m_pendingLibElement = object;
        app->m_pendingLibDrawingId = drawingId;
    }
    m_previewCanvas->m_previewDrawingId = drawingId;
    wxASSERT_MSG(ZoDocument::GetCurrent(), "current document not set");
    // The preview needs its own copy, because the object is appended to the preview drawing below,
    // while the pending one must stay free to go into the user's drawing.
    m_previewCanvas->m_previewObject = DeepCopy(*object);
    d2aCanvasObject* shown = m_previewCanvas->m_previewObject.Get();
    // For a template holding a controller, the preview shows the contents of its program instead
    // of the controller as one object. Symbols are excluded explicitly, because d2aSymbol is
    // itself a d2aDiagram and would pass the first cast.
    if (auto* instance = wxDynamicCast(shown, d2aCameleonInst))
        if (d2aCameleon* cameleon = instance->GetCameleon();
            cameleon && cameleon->IsTemplate() && wxDynamicCast(instance->GetAppearance(), d2aDiagram) &&
            !wxDynamicCast(instance->GetAppearance(), d2aSymbol))
            if (Regler* regler = FirstRegler(*cameleon); regler && regler->GetDrawing())
                shown = regler->GetDrawing()->GetRootObject();
    m_previewDrawing->GetRootObject()->Append(shown);
    // Comes after the Append, so that the scale is worked out with the new content in place.
    m_previewCanvas->SetMappingShowAll();
}

// Makes an instance of the chosen element that can be placed, working on a deep copy so that the
// library is not changed. Rows that are not elements, and elements with neither symbol nor
// diagram, give null.
d2aSmrtPtr<d2aCanvasObject> BibliothekenPanel::BibTreeSelectedLibs(const wxTreeItemId& item)
{
    ZoDocument* document = ZoDocument::GetCurrent();
    wxASSERT_MSG(document, "current document not set");
    if (!document || !document->GetDrawing())
        return nullptr;
    // Set before the element is cloned and the instance made, so that both happen with the current
    // document's root in place.
    d2aCameleon::SetCameleonRoot(document->GetDrawing()->GetRootObject());
    const auto summary =
        item.IsOk() ? m_bibTree->GetItemDataSummary(item) : wxSharedPtr<BibTreeItemDataSummary_Lib>();
    if (!summary || !summary->IsElement())
        return nullptr;
    const bool standard = summary->GetLibDir() == m_stdLibDir;
    d2aCameleon* element = summary->GetLibElement();
    d2aSmrtPtr<d2aCameleon> copy = static_cast<d2aCameleon*>(element->Clone(clone_deep));
    // For such an element the copy's name is set back to that of the library element, so the two
    // agree whatever Clone did with it.
    if (copy->IsMultiRef())
        copy->SetName(element->GetName());
    d2aDiagram* appearance = nullptr;
    d2aSmrtPtr<d2aCanvasObject> instance;
    // A symbol is preferred, and the diagram is used when there is none. Elements made from a
    // selection have just a diagram.
    if (d2aSymbol* symbol = copy->GetSymbol(false)) {
        appearance = symbol;
        instance = new d2aCameleonInst(0, 0, symbol);
    } else if (d2aDiagram* diagram = copy->GetDiagram(false)) {
        appearance = diagram;
        instance = new d2aCameleonInst(0, 0, diagram);
    } else {
        return nullptr;
    }
    // Done on the copy, so the symbol is placed with texts in the user's language while the
    // library keeps the German ones. Elements from other folders keep their texts as drawn.
    if (standard)
        TranslateAppearanceTexts(appearance);
    return instance;
}
