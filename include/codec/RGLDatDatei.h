// The function-data file (*.dat): a header naming the device, the file format
// and the image size, followed by the device's parameter image, either as
// hexadecimal text lines (formats 2 and 3) or as raw bytes (4, 5 and 6).
#pragma once

#include "codec/DatEeprom.h"

#include <wx/string.h>

#include <cstdint>
#include <istream>
#include <string>

// Parses `count` hexadecimal digits of text from index `from` (either case);
// false when one is missing or not a digit, or the value passes 32 bits.
bool DatParseHex(const wxString& text, size_t from, size_t count, uint32_t& value);

class DatHeader
{
public:
    static constexpr int32_t DevKein = 0x00;
    // Size of the binary kind's header; the image follows at this offset.
    static constexpr size_t BinaryHeaderSize = 256;
    // Size of format 3's header through the line end after "DATA".
    static constexpr size_t Format3HeaderSize = 300;

    DatHeader();
    virtual ~DatHeader();

    // Image size of a device id; 0 for DevKein and for ids that name no
    // device (the latter an internal error).
    static uint32_t GetEepromSize(int32_t device);
    // True for DevKein and for every id that names a device.
    static bool IsDevice(int32_t device);

    // Resets every field, then sets device, model, CAN node, the image size
    // and the format and version text of the device. False for an id that
    // names no device (the fields stay reset).
    bool Init(int32_t device, int32_t model, int32_t canNode);

    // The header of the binary kind from the first 256 bytes of `in`.
    bool ReadBinary(std::istream& in, wxString& errorText);
    // The header of the text kind from the buffer's first line on; on success
    // the buffer's current line is the "DATA" line.
    bool ReadText(wxTextBuffer& file, wxString& errorText);
    // Appends the 256 header bytes of formats 4 to 6 to `out`.
    bool WriteBinary(std::string& out, wxString& errorText) const;
    // Adds the header lines of format 2 or 3, each with a CR LF line end.
    bool WriteText(wxTextBuffer& file, wxString& errorText) const;

    int32_t GetFileFormat() const { return m_FileFormat; }
    void SetFileFormat(int32_t format) { m_FileFormat = format; }
    int32_t GetDevice() const { return m_Device; }
    int32_t GetModel() const { return m_Model; }
    int32_t GetCanNode() const { return m_CanNode; }
    const wxString& GetFirmware() const { return m_Firmware; }
    void SetFirmware(const wxString& text) { m_Firmware = text; }
    const wxString& GetBootsector() const { return m_Bootsector; }
    void SetBootsector(const wxString& text) { m_Bootsector = text; }
    const wxString& GetSoftware() const { return m_Software; }
    int32_t GetEncryption() const { return m_Encryption; }
    void SetEncryption(int32_t value) { m_Encryption = value; }
    int32_t GetCompression() const { return m_Compression; }
    void SetCompression(int32_t value) { m_Compression = value; }
    uint32_t GetDataSize() const { return m_DataSize; }
    void SetDataSize(uint32_t size) { m_DataSize = size; }
    const wxString& GetControllerVersion() const { return m_ControllerVersion; }
    void SetControllerVersion(const wxString& text) { m_ControllerVersion = text; }

private:
    void Reset();
    bool ReadFormat2(wxTextBuffer& file, bool& faulty, wxString& errorText);
    bool ReadFormat3(wxTextBuffer& file, bool& faulty, wxString& errorText);

    int32_t m_FileFormat = 0;
    int32_t m_Device = DevKein;
    int32_t m_Model = 0;
    int32_t m_CanNode = 0;
    wxString m_Firmware;
    wxString m_Bootsector;
    wxString m_Software;
    int32_t m_Encryption = 0;
    int32_t m_Compression = 0;
    // Unsigned: a size is never negative, and a huge one must not pass the
    // capacity check as a negative number.
    uint32_t m_DataSize = 0;
    wxString m_ControllerVersion;
};

class DatDatei
{
public:
    DatDatei();
    virtual ~DatDatei();
    DatDatei(const DatDatei&) = delete;
    DatDatei& operator=(const DatDatei&) = delete;

    // Prepares an empty file for a device: the header by DatHeader::Init and
    // an image of the device's size (fill byte 0xFF for the text kind, 0x00
    // for the binary kind).
    bool Init(int32_t device, int32_t model, int32_t canNode);

    int32_t GetDevice() const { return m_Header.GetDevice(); }
    int32_t GetModel() const { return m_Header.GetModel(); }

    // Asks the user for a function-data file and loads it; false when the
    // user cancels or the file cannot be loaded.
    bool Open(const wxString& title);
    // The asking alone: the chosen file's path, false when cancelled.
    static bool AskOpenPath(const wxString& title, wxString& path);
    // Loads a file of either kind; every failure is shown in one error box.
    bool Load(const wxString& path);
    // Writes the kind that FILE_FORMAT names, replacing the target only when
    // everything was written. Messages go to errorText; nothing is shown.
    bool Save(const wxString& path, wxString& errorText);
    // True when the file is of the binary kind.
    static bool GetKind(const wxString& path);

    DatHeader& GetHeader() { return m_Header; }
    const DatHeader& GetHeader() const { return m_Header; }
    DatEeprom& GetEeprom() { return m_Eeprom; }
    const DatEeprom& GetEeprom() const { return m_Eeprom; }
    const wxString& GetFileName() const { return m_FileName; }

private:
    bool LoadBinary(const wxString& path, wxString& errorText);
    bool LoadText(const wxString& path, wxString& errorText);
    bool AllocForDevice(uint8_t fill, wxString& errorText);
    bool SaveBinary(const wxString& path, wxString& errorText);
    bool SaveText(const wxString& path, wxString& errorText);

    DatHeader m_Header;
    DatEeprom m_Eeprom;
    wxString m_FileName;
};
