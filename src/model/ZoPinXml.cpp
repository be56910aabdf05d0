// The program's pins in project files. Element pins are written with their
// identity, name, flags and connections only: every element rebuilds its
// pins after reading and finds the read ones again by name. Connections are
// ids of the connected pins, linked once the whole file has been read.
#include "common/ZOTranslation.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/general/d2aCachedCast.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aNumberText.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

namespace
{

long long IdOf(const d2aObject* object)
{
    return static_cast<long long>(object->GetUniqueId());
}

d2aPin* FirstConnection(const d2aPin& pin)
{
    return pin.IsConnectedTo(nullptr);
}

// One "resolveid" attribute for a single connection; for more, one
// "connect" element each (WriteConnects).
void WriteSingleConnection(const d2aPin& pin, d2aIOHandlerXmlSerOut& out)
{
    if (pin.GetConnectedPinsNr() == 1)
        out.WritePreparedAttribute(" resolveid=\"", IdOf(FirstConnection(pin)));
}

void WriteConnects(const d2aPin& pin, d2aIOHandlerXmlSerOut& out)
{
    if (pin.GetConnectedPinsNr() < 2)
        return;
    for (const d2aPin* other : pin.GetConnections()) {
        if (!other)
            continue;
        out.WriteStartElementAttributes("connect");
        out.WriteAttribute("resolveid", IdOf(other));
        out.WriteEndAttributes(true);
    }
}

// Temporary pins are removed before a drawing is saved; one that still
// carries a connection would make a file that links to nothing.
// The connections are read first: a save reads them anyway, while the
// temporary mark lies apart from what it reads of an unconnected pin.
void CheckNotTemporary(const d2aPin& pin, size_t connections)
{
    wxASSERT_MSG(connections == 0 || !pin.IsTemporaryPin(), "temporary pins should have bin deleted");
}
void CheckNotTemporary(const d2aPin& pin)
{
    CheckNotTemporary(pin, pin.GetConnectedPinsNr());
}

void LinkResolveId(d2aPin& pin, d2aIOHandlerXmlSerIn& in)
{
    if (in.HasAttribute("resolveid"))
        in.ResolveOrAddLink(&pin, in.GetAttributeValue("resolveid"));
}

// At a "connect" start tag: links it and steps past its end tag.
void ReadConnect(d2aPin& pin, d2aIOHandlerXmlSerIn& in)
{
    in.Require(START_TAG, "connect");
    LinkResolveId(pin, in);
    in.Next();
    in.Require(END_TAG, "connect");
    in.Next();
}

// The parent being read becomes the pin's parent.
void TakeParent(d2aPin& pin, wxObject* parent)
{
    // The pins of one element share their parent's class.
    auto* object = d2aCachedCast<d2aCanvasObject>(parent);
    wxASSERT_MSG(object || !parent, "wxStaticCast() used incorrectly");
    if (object)
        pin.SetParent(object);
}

void ReadFlags(d2aPin& pin, d2aIOHandlerXmlSerIn& in)
{
    pin.SetDynamicPin(in.GetAttributeValueBool("dynamicPin", false));
    pin.SetInternal(in.GetAttributeValueBool("internal", false));
}

d2aPinClass* ClassNamed(const wxString& className, const wxString& ownerName)
{
    if (d2aPinClass* pinClass = d2aPinClass::GetClassByName(className))
        return pinClass;
    TheGeneralGlobal->ReportErrorF(
        d2aError_NoPinClass, _("d2aPin with name %s \n Pin class %s not found (replaced with Standard)"),
        ownerName, className);
    return d2aPinClass::Standard ? d2aPinClass::Standard : d2aPinClass::GetClassByName("standard");
}

// What a project file's pin element holds, read in one pass over its
// attributes (pins are read by the ten thousand), with the rules of the
// reader's own forms: a number read as far as it goes, else 0; an empty
// flag as an absent one.
struct PinAttributes {
    std::int64_t id = 0;
    const std::string_view* name = nullptr;
    const std::string_view* resolveId = nullptr;
    bool dynamicPin = false;
    bool internal = false;
};

PinAttributes ReadPinAttributes(const d2aIOHandlerXmlSerIn& in)
{
    PinAttributes read;
    for (const d2aXMLTag::Attribute& attribute : in.GetCurrent()->GetAttributes()) {
        const std::string_view key = attribute.first;
        const std::string_view& value = attribute.second;
        if (key == "id") {
            read.id = d2aIOHandlerXMLPull::IntegerFromText<std::int64_t>(value, 0);
        } else if (key == "name") {
            read.name = &value;
        } else if (key == "resolveid") {
            read.resolveId = &value;
        } else if (key == "dynamicPin") {
            read.dynamicPin = d2aIOHandlerXMLPull::BoolFromText(value, false);
        } else if (key == "internal") {
            read.internal = d2aIOHandlerXMLPull::BoolFromText(value, false);
        }
    }
    return read;
}

} // namespace

// ------------------------------------------------------------------ ZoPin

void ZoPin::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part != d2aXmlSer_attrib) {
        WriteConnects(*this, out);
        return;
    }
    CheckNotTemporary(*this);
    if (GetLayer() != 0)
        out.WriteAttribute("layer", GetLayer());
    out.WriteAttribute(PTR_("x"), GetTransformMatrix().GetValue(2, 0) * out.GetScale());
    out.WriteAttribute("y", GetTransformMatrix().GetValue(2, 1) * out.GetScale());
    out.WriteAttribute("pinclass", GetPinClass()->GetName());
    WriteSingleConnection(*this, out);
    out.WriteAttribute("RenderConnected", GetRenderConnected(), true);
    out.WriteAttribute("dynamicPin", IsDynamicPin(), true);
    out.WriteAttribute("internal", IsInternal(), true);
}

void ZoPin::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    TakeParent(*this, parent);
    d2aCanvasObject::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib) {
        while (in.AtStartTag("connect"))
            ReadConnect(*this, in);
        return;
    }
    if (in.HasAttribute(PTR_("x")))
        SetPosXY(in.GetAttributeValueDouble(PTR_("x"), 0) * in.GetScale(),
                 in.GetAttributeValueDouble("y", 0) * in.GetScale());
    SetHandleName(in.GetAttributeValue("name", GetHandleName()));
    SetPinClass(ClassNamed(in.RequireAttributeValue("pinclass"), GetHandleName()));
    const d2aPin* look = GetPinClass()->GetTemplatePin();
    m_width = look->GetWidth();
    m_height = look->GetHeight();
    m_radius = 0;
    LinkResolveId(*this, in);
    SetRenderConnected(in.GetAttributeValueBool("RenderConnected", false));
    ReadFlags(*this, in);
}

// ---------------------------------------------------------------- ZocoPin

void ZocoPin::Save(wxObject*, d2aIOHandlerXmlSerOut& out, d2aObjectList*)
{
    wxASSERT_MSG(!GetCheck(), "!m_check");
    const size_t connections = GetConnectedPinsNr();
    CheckNotTemporary(*this, connections);
    // Nearly every pin has one connection at most, and so no element inside
    // its own: it is written in one run, without entering the writer's open
    // elements.
    const d2aXMLPlainText& name = GetPlainName();
    if (connections <= 1 && !name.empty())
        if (auto* run = out.BeginObjectRun(GetClassInfo(), IdOf(this), 160)) {
            run->Flag(" dynamicPin=\"", IsDynamicPin());
            run->Flag(" internal=\"", IsInternal());
            run->Attribute(" name=\"", name);
            if (connections == 1)
                run->Attribute(" resolveid=\"", IdOf(FirstConnection(*this)));
            out.EndLeafRunOnNextLine("o");
            out.MarkWritten(this);
            return;
        }
    const bool connects = connections > 1;
    if (connects)
        out.WritePreparedStart("o");
    else
        out.BeginLeaf("o");
    out.WriteClassName(GetClassInfo());
    out.WritePreparedAttribute(" id=\"", IdOf(this));
    out.WritePreparedFlag(" dynamicPin=\"", IsDynamicPin());
    out.WritePreparedFlag(" internal=\"", IsInternal());
    out.WritePreparedAttribute(" name=\"", GetPlainName(), GetHandleName());
    if (connects) {
        out.WriteEndAttributes();
        WriteConnects(*this, out);
        out.WriteEndElement();
    } else {
        WriteSingleConnection(*this, out);
        out.EndLeafOnNextLine("o");
    }
    out.MarkWritten(this);
}

void ZocoPin::Load(wxObject* parent, d2aIOHandlerXmlSerIn& in)
{
    TakeParent(*this, parent);
    in.Require(START_TAG, "o");
    in.SetLastObjectLoadedId(wxString());
    const PinAttributes read = ReadPinAttributes(in);
    wxASSERT_MSG(read.id != 0, "id != 0");
    // Other pins of the file find this one under its file id, also a broken
    // 0; the pin keeps the id it was made with.
    in.SetObject(read.id, this);
    if (!read.name)
        in.RequireAttributeValue("name");
    SetHandleName(d2aXMLFromUTF8(*read.name));
    SetDynamicPin(read.dynamicPin);
    SetInternal(read.internal);
    if (read.resolveId)
        in.ResolveOrAddLink(this, d2aXMLFromUTF8(*read.resolveId));
    for (;;) {
        in.Next();
        if (in.AtStartTag("connect")) {
            LinkResolveId(*this, in);
            in.Next();
            in.Require(END_TAG, "connect");
            continue;
        }
        in.Require(END_TAG, "o");
        in.Next();
        return;
    }
}

// ----------------------------------------------------------------- ZoPort

void ZoPort::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                    d2aObjectList* towrite)
{
    if (part != d2aXmlSer_attrib) {
        d2aCanvasObject::DoSave(parent, out, part, towrite);
        return;
    }
    const d2aAffineMatrix& m = GetTransformMatrix();
    if (!m.IsIdentity()) {
        const double scale = out.GetScale();
        // Only the translation is a length; the reader scales only it.
        out.WriteAttribute(
            "transform",
            wxString::Format("matrix( %s %s %s %s %s %s )", d2aDoubleToText(m.GetValue(0, 0)),
                             d2aDoubleToText(m.GetValue(0, 1)), d2aDoubleToText(m.GetValue(1, 0)),
                             d2aDoubleToText(m.GetValue(1, 1)), d2aDoubleToText(m.GetValue(2, 0) * scale),
                             d2aDoubleToText(m.GetValue(2, 1) * scale)));
    }
    out.WriteAttribute("pinclass", GetPinClass()->GetName());
}

void ZoPort::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    SetHitFlags(GetHitFlags() | d2aHitVisible);
    SetGeneratePins(false);
    LoadPortAttributes(in);
    ColourByPinClass();
}
