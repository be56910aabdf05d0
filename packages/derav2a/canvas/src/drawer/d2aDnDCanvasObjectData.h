// Canvas objects on the clipboard and in drag and drop: the objects travel
// as the canvas XML of a drawing whose root holds them, in one custom
// format ("d2aCanvasObject"), written by Out and read by In. Copying takes
// the selected, visible objects a drawing part shows; pasting or dropping
// reads them into a fresh drawing with fresh ids, from whose root the
// receiver takes them.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <wx/dataobj.h>

#include <cstring>
#include <sstream>
#include <string>

template <class In, class Out> class d2aDnDCanvasObjectData : public wxDataObject
{
public:
    // With a part and a direction other than Set, the part's selection is
    // copied.
    explicit d2aDnDCanvasObjectData(d2aDrawingPart* part = nullptr, Direction direction = Get)
        : m_formatObjects("d2aCanvasObject"), m_drawingPart(part)
    {
        if (part)
            m_partDrawing = part->GetDrawing();
        m_drawing = new d2aDrawing();
        if (direction != Set && part)
            CollectSelection(part);
    }

    // A clone of the object goes with the data.
    void Append(d2aObject* object)
    {
        if (!m_drawing)
            m_drawing = new d2aDrawing();
        if (auto* clone = dynamic_cast<d2aCanvasObject*>(object ? object->Clone(clone_deep) : nullptr)) {
            m_drawing->Append(clone);
            m_hasObjects = true;
        }
    }

    bool HasObjects() const { return m_hasObjects; }
    d2aDrawing* GetDrawing() const { return m_drawing.Get(); }
    // The receiver has taken the objects: the next data comes into a fresh
    // drawing.
    void ForgetObjects()
    {
        m_drawing = nullptr;
        m_hasObjects = false;
    }
    const wxDataFormat& GetObjectsFormat() const { return m_formatObjects; }

    wxDataFormat GetPreferredFormat(Direction) const override { return m_formatObjects; }
    size_t GetFormatCount(Direction direction) const override
    {
        return direction == Get && !m_hasObjects ? 0 : 1;
    }
    void GetAllFormats(wxDataFormat* formats, Direction direction) const override
    {
        if (GetFormatCount(direction) != 0)
            formats[0] = m_formatObjects;
    }

    // The text length plus 10: room for the terminating NUL.
    size_t GetDataSize(const wxDataFormat& format) const override
    {
        if (format != m_formatObjects || !m_hasObjects || !m_drawing)
            return 0;
        std::ostringstream stream;
        if (m_drawing->GetRootObject()->HasChildren()) {
            Out out;
            out.SaveDrawing(stream, m_drawing.Get());
        }
        m_stream = stream.str();
        return m_stream.size() + 10;
    }
    bool GetDataHere(const wxDataFormat& format, void* buffer) const override
    {
        if (format != m_formatObjects || !buffer)
            return false;
        std::memcpy(buffer, m_stream.c_str(), m_stream.size() + 1);
        return m_stream.size() > 10;
    }
    // Reads the text up to its first NUL; objects that do not parse are
    // reported by the reader and what was read is kept.
    bool SetData(const wxDataFormat& format, size_t length, const void* buffer) override
    {
        if (format != m_formatObjects || !buffer)
            return false;
        const char* text = static_cast<const char*>(buffer);
        const void* end = std::memchr(text, 0, length);
        std::istringstream stream(std::string(text, end ? static_cast<const char*>(end) - text : length));
        m_drawing = new d2aDrawing();
        In in;
        in.LoadDrawing(stream, m_drawing.Get(), m_drawing->GetRootObject());
        // Pasted twice, the objects must not share ids with each other or
        // with their sources.
        d2aWalker_Renumber renumber;
        renumber.Start(m_drawing->GetRootObject());
        m_hasObjects = true;
        return true;
    }

private:
    void CollectSelection(d2aDrawingPart* part)
    {
        d2aCanvasObject* shown = part->GetShowObject();
        if (!shown || !shown->HasChildren())
            return;
        for (const d2aCanvasObjectPtr& child : *shown->GetChildObjectList()) {
            if (!child || child->GetRelease() || !child->GetSelected() || !child->GetVisible())
                continue;
            if (auto* clone = dynamic_cast<d2aCanvasObject*>(child->Clone(clone_deep, &m_refMap))) {
                m_drawing->Append(clone);
                m_hasObjects = true;
            }
        }
        m_refMap.LinkReferences(true);
    }

    bool m_hasObjects = false;
    wxDataFormat m_formatObjects;
    mutable std::string m_stream;
    d2aSmrtPtr<d2aDrawing> m_drawing;
    d2aRefMap m_refMap;
    d2aSmrtPtr<d2aDrawingPart> m_drawingPart;
    d2aSmrtPtr<d2aDrawing> m_partDrawing;
};
