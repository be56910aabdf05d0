// The dialog a new project starts with: which device the outside world gets
// first. Each entry of the choice carries the device type it builds.
#pragma once

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/clntdata.h>
#include <wx/dialog.h>

class Regler;
class wxChoice;

class DevClientData : public wxClientData
{
public:
    explicit DevClientData(int devType) : m_devType(devType) {}
    int GetDevType() const { return m_devType; }

private:
    int m_devType;
};

class ZoNewDocumentDialog : public wxDialog
{
public:
    ZoNewDocumentDialog(wxWindow* parent, int devType);

    // Selects the entry of that type; asserts when none has it.
    void SetSelDevType(int devType);
    // The type of the selected entry, -1 for none.
    int GetSelDevType() const;

    // The device types offered, in the order of the choice, with their
    // labels.
    struct DeviceType {
        int type;
        const char* label;
    };
    static const std::vector<DeviceType>& DeviceTypes();
    // The device of a type built at (0, 0) with its programming drawing,
    // named after its model; none for a type that is not offered.
    static d2aSmrtPtr<Regler> BuildDevice(int devType);

    // The chooser new projects use: the dialog, then the device.
    static bool ChooseDevice(wxWindow* parent, int preselected, d2aSmrtPtr<Regler>& device);

private:
    wxChoice* m_choice = nullptr;
};
