// What an input and an output of a peripheral device hold alike: the
// device, as its variables see it, the channel's number from 1, the mask of
// the types the model allows on it and the two-point scaling between the
// measured (or driven) quantity and the process quantity.
#pragma once

#include "Rgl700/values/DataWert.h"

#include <wx/debug.h>

class DatEeprom;
class DokuTextFile;
class ReglerQ9Access;
class ZocoAccess;
class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;

// Declares, public, what an input and an output class K of a device each
// have in a form of their own beside the shared channel: its copies, its
// record in the device's image area (pos moves on by the record's size
// whatever the type), its element (written only for a used channel, taken
// only when it is the channel's own), its documentation and its
// designation with the parts it is composed from.
#define R700_VEXA_KANAL(K)                                                                                   \
public:                                                                                                      \
    K(const K&) = default;                                                                                   \
    K& operator=(const K&) = default;                                                                        \
    ~K() override;                                                                                           \
    void SchreibEeprom(char*& pos) const;                                                                    \
    void LiesEeprom(DatEeprom& ctx, const char*& pos);                                                       \
    void Save(d2aIOHandlerXMLWrite& writer) const;                                                           \
    void Load(d2aIOHandlerXMLPull& reader);                                                                  \
    void ZuText(DokuTextFile& doc) const;                                                                    \
    wxString GetBez() const override;                                                                        \
    Teile GetBezTeile() const override

class r700VexaKanal
{
public:
    ZocoAccess* GetVexaGe() const { return m_VexaGe; }
    void SetVexaGe(ZocoAccess* vexaGe) { m_VexaGe = vexaGe; }
    // The device's controller; none while the device has none.
    ReglerQ9Access* GetRegler() const;
    int32_t GetNr() const { return m_Nr; }
    int32_t GetTypMgl() const { return m_TypMgl; }
    Wert& GetMgrS1() { return m_MgrS1; }
    const Wert& GetMgrS1() const { return m_MgrS1; }
    Wert& GetMgrS2() { return m_MgrS2; }
    const Wert& GetMgrS2() const { return m_MgrS2; }
    Wert& GetPgrS1() { return m_PgrS1; }
    const Wert& GetPgrS1() const { return m_PgrS1; }
    Wert& GetPgrS2() { return m_PgrS2; }
    const Wert& GetPgrS2() const { return m_PgrS2; }

protected:
    r700VexaKanal(ZocoAccess* vexaGe, int32_t nr, int32_t typMgl);

    // Copies src into kanal but keeps kanal's device; src must be the
    // channel of the same number, else nothing is copied and false returned.
    template <class K> static bool KopieVon(K& kanal, const K& src)
    {
        if (kanal.m_Nr != src.m_Nr) {
            wxFAIL_MSG("m_Nr == src.m_Nr");
            return false;
        }
        ZocoAccess* const vexaGe = kanal.m_VexaGe;
        kanal = src;
        kanal.m_VexaGe = vexaGe;
        return true;
    }

    ZocoAccess* m_VexaGe;
    int32_t m_Nr;
    int32_t m_TypMgl;
    Wert m_MgrS1;
    Wert m_MgrS2;
    Wert m_PgrS1;
    Wert m_PgrS2;
};
