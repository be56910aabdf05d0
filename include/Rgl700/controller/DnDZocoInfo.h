// What the program drawing of a controller of the current generation holds,
// as far as a paste target must know it: one bit per element kind and
// feature used, and the link kinds of its peripheral devices. Copied
// elements carry it through the clipboard and drag and drop, so that a
// controller can refuse content it cannot hold before the paste starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ReglerQ9;

class r700DnDZocoInfo
{
public:
    // The element kinds and features; the models' GetModelFlags say with
    // the same bits what they can hold.
    enum Flag : uint32_t {
        Eingang = 0x1,           // input, unless the model's flags & 3 == 2
        Eingang2 = 0x2,          // input, when the model's flags & 3 == 2
        EingangStrom = 0x4,      // input measuring a current
        EingangDurchfluss = 0x8, // input measuring a flow
        Ausgang = 0x10,
        AusPaar = 0x20,
        AusgangDrehzahl = 0x40, // output in speed control
        CANEingang = 0x80,
        CANAusgang = 0x100,
        SXEingang = 0x200,
        SXAusgang = 0x400,
        Fixwert = 0x800,
        Systemwert = 0x1000,
        SystemwertLeistung = 0x2000, // system value of the electric-power group
        VexaGeraet = 0x4000,
        MBusEingang = 0x8000,
        MBusGeraetUeber4 = 0x10000, // M-Bus input reading a device above 4
        ModbusEingang = 0x20000,
        ModbusAusgang = 0x40000,
        KnxEingang = 0x80000,
        KnxAusgang = 0x100000,
    };
    // Kind of a record built from a drawing that held an element of a kind
    // no bit stands for.
    static constexpr uint8_t ArtUnbekannt = 0;
    static constexpr uint8_t ArtGueltig = 1;
    // Kind, flags and the count of masks.
    static constexpr size_t KopfGroesse = 9;

    // Kind 1, no flag, no mask.
    r700DnDZocoInfo() = default;

    bool HasFlag(uint32_t flag) const { return (m_Flags & flag) != 0; }
    void AddFlags(uint32_t flags) { m_Flags |= flags; }
    uint32_t GetFlags() const { return m_Flags; }
    uint8_t GetArt() const { return m_Art; }
    void SetArt(uint8_t art) { m_Art = art; }
    // A peripheral device whose type allows the link kinds of mask (bit n
    // for link kind n): the device bit, and the mask once in the list.
    void AddVexaGeraet(uint32_t mask);
    const std::vector<uint32_t>& GetVexaMasks() const { return m_VexaMasks; }

    // Whether target can hold what the record describes: every flag among
    // the model's, and every device mask sharing a link kind with those the
    // target offers. The kind is not looked at.
    bool IsCompatible(const ReglerQ9& target) const;

    // The byte form, little-endian without gaps: kind (1 byte), flags (4),
    // the number of masks n (4), the masks (4 each).
    size_t GetDataSize() const { return KopfGroesse + 4 * m_VexaMasks.size(); }
    // Writes GetDataSize bytes to buf.
    bool GetDataHere(void* buf) const;
    // Reads the byte form of exactly len bytes. Anything else (too short, a
    // negative count, a length that does not match the count) is refused
    // with an assertion, and the record stays as it was.
    bool SetData(size_t len, const void* buf);

    bool operator==(const r700DnDZocoInfo& other) const = default;

private:
    uint8_t m_Art = ArtGueltig;
    uint32_t m_Flags = 0;
    std::vector<uint32_t> m_VexaMasks;
};
