// The reader and writer of project and library files. Element classes read
// and write only through them and ask them for the file's version and
// whether a library is read or written. The reader decides whether a file
// may be opened (the version rule) and maps the class names of very old
// files; both also carry a single controller through the clipboard.
#pragma once

#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <functional>
#include <string>

class Regler;
class d2aCameleon;

class d2aIOHandlerPelkoIn : public d2aIOHandlerXmlSerIn, public ZoProjektDatei
{
    wxDECLARE_DYNAMIC_CLASS(d2aIOHandlerPelkoIn);

public:
    d2aIOHandlerPelkoIn() = default;

    // True when the stream holds a project or library file of a version
    // this program reads, into a project document. A refused file always
    // gets one message (the document's last error is then set).
    bool CanLoad(std::istream& stream, d2aObject* object = nullptr,
                 const wxClassInfo* documentClass = nullptr) override;
    // After mapping the class names of files before 1.0.1.
    wxObject* CreateObject(const wxString& className, const wxClassInfo* expectedBase = nullptr) override;
    // Files whose class names need mapping, and old libraries whose
    // elements are named when they ask the user, go through CreateObject;
    // all others keep the reader's direct lookup.
    wxObject* CreateTagObject(const wxClassInfo* expectedBase) override;
    void ResetLoad() override;

    // Reads one controller written by SaveController.
    bool LoadController(std::istream& stream, Regler* controller);

    // Told of each controller element read whole, its drawing included,
    // while it is set (a reference element to a controller tells nothing).
    using ControllerReadHook = std::function<void(Regler&)>;
    const ControllerReadHook& GetControllerRead() const { return m_controllerRead; }
    void SetControllerRead(ControllerReadHook hook) { m_controllerRead = std::move(hook); }
    void ControllerRead(Regler& controller) const
    {
        if (m_controllerRead)
            m_controllerRead(controller);
    }

    // The cameleon last made while an old library (1.0.1 to before 1.0.15)
    // is read: its elements are named after it when they ask the user.
    d2aCameleon* GetLastCameleon() const { return m_lastCameleon; }

    // The class name an object of a file of that version is created under.
    static wxString MapClassName(const wxString& className, const d2aVersion& version);
    // The file's head up to its first object element (at most a bounded
    // number of bytes), as the version rule reads it.
    static std::string ReadHeader(std::istream& stream);

private:
    d2aCameleon* m_lastCameleon = nullptr;
    ControllerReadHook m_controllerRead;
};

// Sets a reader's controller hook for a scope and gives back the one it
// had, also when the read throws; does nothing without a reader.
class ZoControllerReadScope
{
public:
    ZoControllerReadScope(d2aIOHandlerPelkoIn* reader, d2aIOHandlerPelkoIn::ControllerReadHook hook)
        : m_reader(reader)
    {
        if (!m_reader)
            return;
        m_before = m_reader->GetControllerRead();
        m_reader->SetControllerRead(std::move(hook));
    }
    ~ZoControllerReadScope()
    {
        if (m_reader)
            m_reader->SetControllerRead(std::move(m_before));
    }
    ZoControllerReadScope(const ZoControllerReadScope&) = delete;
    ZoControllerReadScope& operator=(const ZoControllerReadScope&) = delete;

private:
    d2aIOHandlerPelkoIn* m_reader;
    d2aIOHandlerPelkoIn::ControllerReadHook m_before;
};

class d2aIOHandlerPelkoOut : public d2aIOHandlerXmlSerOut, public ZoProjektDatei
{
    wxDECLARE_DYNAMIC_CLASS(d2aIOHandlerPelkoOut);

public:
    d2aIOHandlerPelkoOut() = default;

    // Writes one controller as a complete XML document.
    bool SaveController(std::ostream& stream, Regler* controller);
};
