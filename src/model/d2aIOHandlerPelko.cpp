#include "model/d2aIOHandlerPelko.h"

#include "common/ZOTranslation.h"
#include "model/RGLGeneric.h"
#include "model/ZoDocument.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/filename.h>
#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aIOHandlerPelkoIn, d2aIOHandlerXmlSerIn);
wxIMPLEMENT_DYNAMIC_CLASS(d2aIOHandlerPelkoOut, d2aIOHandlerXmlSerOut);

namespace
{

// The head of a project holds the root element and the header texts; a
// title of any length may stand before the version, so the head is read up
// to the first object element, within this bound.
constexpr size_t pelkoHeaderLimit = 1 << 20;

bool PelkoHeaderComplete(const std::string& text)
{
    const size_t at = text.find("<o");
    return at != std::string::npos && at + 2 < text.size() &&
           (text[at + 2] == ' ' || text[at + 2] == '>' || text[at + 2] == '\t' || text[at + 2] == '\n' ||
            text[at + 2] == '\r');
}

} // namespace

std::string d2aIOHandlerPelkoIn::ReadHeader(std::istream& stream)
{
    std::string text;
    char chunk[512];
    stream.clear();
    stream.seekg(0);
    while (text.size() < pelkoHeaderLimit && !PelkoHeaderComplete(text)) {
        stream.read(chunk, sizeof chunk);
        const std::streamsize got = stream.gcount();
        if (got <= 0)
            break;
        text.append(chunk, size_t(got));
    }
    stream.clear();
    stream.seekg(0);
    return text;
}

bool d2aIOHandlerPelkoIn::CanLoad(std::istream& stream, d2aObject* object, const wxClassInfo* documentClass)
{
    auto* document = wxDynamicCast(object, ZoDocument);
    if (!document)
        return false;
    if (documentClass && documentClass != wxCLASSINFO(d2aCanvasDocument) &&
        !documentClass->IsKindOf(wxCLASSINFO(d2aCanvasDocument)))
        return false;
    SetStream(&stream);
    std::string head = ReadHeader(stream);
    // Editors that save UTF-8 often put a byte-order mark in front; the XML
    // parser reads past it, so the check does too.
    if (head.starts_with("\xEF\xBB\xBF"))
        head.erase(0, 3);
    // A document opened afresh (a library the panel imports) has no name
    // yet; the reader was told which file it reads.
    const wxFileName file = document->GetFilename().HasName() ? document->GetFilename() : GetFileName();
    const wxString ext = file.GetExt();
    const wxString name = file.GetFullName();
    auto refuse = [&](const wxString& text) {
        // Libraries name themselves in a second line.
        const wxString message =
            ext == "lib"
                ? text + "\n" + wxString::Format(_("Die Bibliothek '%s' konnte nicht geladen werden."), name)
                : text;
        TheGeneralGlobal->ReportError(d2aError_FileVersion, message);
        document->SetLastError(d2aError_FileVersion);
        return false;
    };
    if (head.compare(0, 6, "<?xml ") != 0 || head.find("<pelko") == std::string::npos ||
        head.find("classname") == std::string::npos)
        return refuse(
            wxString::Format(_("Die Datei %s ist keine Projekt- oder Bibliotheksdatei von Pelko2."), name));
    const size_t open = head.find("<version>");
    if (open == std::string::npos) {
        TheGeneralGlobal->ReportError(d2aError_XMLparse, _("File does not have a version set."));
        return true;
    }
    const size_t start = open + 9;
    const size_t close = head.find("</version>", start);
    const std::string text =
        head.substr(start, close == std::string::npos ? 0 : std::min<size_t>(close - start, 64));
    const wxString versionText = wxString::FromUTF8(text.data(), text.size());
    SetFormatVersion(versionText);
    const d2aVersion version(versionText);
    SetDateiVersion(version);
    if (version > ZoProjektDatei::AktuelleVersion())
        return refuse(wxString::Format(_("Die Dateiversion %s wird nicht unterstützt. Eine neuere Version "
                                         "von Pelko2 ist dafür erforderlich."),
                                       versionText));
    if (version.GetMajor() < 1)
        return refuse(wxString::Format(_("Die Dateiversion %s wird nicht mehr unterstützt."), versionText));
    if (!(version >= d2aVersion(1, 0, 0))) {
        TheGeneralGlobal->ReportWarning(
            d2aError_FileVersion,
            ext == "lib"
                ? wxString::Format(
                      _("Das alte Dateiformat der Bibliothek '%s' wird in das aktuelle konvertiert."), name)
                : wxString(_("Das alte Dateiformat wird in das aktuelle konvertiert.")));
        document->SetLastError(TheGeneralGlobal->GetLastError());
    }
    return true;
}

wxString d2aIOHandlerPelkoIn::MapClassName(const wxString& className, const d2aVersion& version)
{
    if (version >= d2aVersion(1, 0, 1))
        return className;
    // Files of the older controller before 1.0.1 named its classes without
    // their prefix; the pins kept their names.
    for (const char* pin : {"FunkInPin", "FunkOutPin", "ZocoPin"})
        if (className.StartsWith(pin))
            return className;
    if (className.StartsWith(PTR_("Funk")) || className.StartsWith("Zoco"))
        return "r500" + className;
    return className;
}

wxObject* d2aIOHandlerPelkoIn::CreateObject(const wxString& className, const wxClassInfo* expectedBase)
{
    const d2aVersion version =
        GetFormatVersion().empty() ? AktuelleVersion() : d2aVersion(GetFormatVersion());
    wxObject* made = d2aIOHandlerXmlSerIn::CreateObject(MapClassName(className, version), expectedBase);
    if (IsBibliothek() && version >= d2aVersion(1, 0, 1) && !(version >= d2aVersion(1, 0, 15)) &&
        className.StartsWith("d2aCameleon"))
        m_lastCameleon = wxDynamicCast(made, d2aCameleon);
    return made;
}

wxObject* d2aIOHandlerPelkoIn::CreateTagObject(const wxClassInfo* expectedBase)
{
    const d2aVersion& version = GetDateiVersion();
    if (version >= d2aVersion(1, 0, 15) || (version >= d2aVersion(1, 0, 1) && !IsBibliothek()))
        return d2aIOHandlerXmlSerIn::CreateTagObject(expectedBase);
    return CreateObject(GetAttributeValue("classname", wxString()), expectedBase);
}

void d2aIOHandlerPelkoIn::ResetLoad()
{
    d2aIOHandlerXmlSerIn::ResetLoad();
    m_lastCameleon = nullptr;
}

bool d2aIOHandlerPelkoIn::LoadController(std::istream& stream, Regler* controller)
{
    if (!controller)
        return false;
    SetStream(&stream);
    SeekI(0);
    InitializeLoad();
    SetFormatVersion("1.0.20");
    SetDateiVersion(AktuelleVersion());
    SetBibliothek(false);
    m_error = d2aError_NoError;
    bool result = true;
    try {
        result = controller->ReadTransfer(*this);
    } catch (const d2aIOHandlerXMLException& e) {
        ReportException(e, _("CVG parsing error: '%s' at line %d column %d"));
        result = false;
    }
    if (!result && GetError() == d2aError_XMLparse)
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse, _("CVG parsing error: '%s' at line %d column %d"),
                                       GetErrorString(), GetCurrentLineNumber(), GetCurrentColumnNumber());
    ResetLoad();
    return result;
}

bool d2aIOHandlerPelkoOut::SaveController(std::ostream& stream, Regler* controller)
{
    if (!controller || !stream.good()) {
        TheGeneralGlobal->ReportError(d2aError_FileCouldNotOpen,
                                      _("Sorry, could not open stream for saving"));
        return false;
    }
    if (!StartStream(stream))
        return false;
    SetBibliothek(false);
    SetDateiVersion(AktuelleVersion());
    InitializeSave();
    WriteStartDocument("1.0", "UTF-8", true);
    controller->WriteTransfer(*this);
    WriteEndDocument();
    ResetSave();
    return FinishStream();
}
