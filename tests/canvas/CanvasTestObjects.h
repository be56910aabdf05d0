// Small canvas objects for the tests: named boxes of a given size.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <gtest/gtest.h>

#include <sstream>

#include <string>
#include <vector>

namespace canvastest
{

// A rectangle of its own size at its position; counts the live ones and
// remembers the parent it was told of.
class Box : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(Box);

public:
    Box() { ++alive; }
    Box(const wxString& name, double x = 0, double y = 0, double w = 10, double h = 10)
        : d2aCanvasObject(x, y), m_w(w), m_h(h)
    {
        ++alive;
        SetName(name);
    }
    Box(const Box& other, d2aCloneOptions options, d2aRefMap* refs)
        : d2aCanvasObject(other, options, refs), m_w(other.m_w), m_h(other.m_h)
    {
        ++alive;
    }
    ~Box() override { --alive; }

    void SetParent(d2aCanvasObject* parent) override { m_parent = parent; }
    d2aCanvasObject* GetParent() const override { return m_parent; }
    d2aBoundingBox DoGetUnTransformedBbox(int) const override { return d2aBoundingBox(0, 0, m_w, m_h); }

    inline static int alive = 0;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new Box(*this, options, refs);
    }

private:
    double m_w = 10;
    double m_h = 10;
    d2aCanvasObject* m_parent = nullptr;
};

// A valid box with exactly these corners.
inline bool SameBox(const d2aBoundingBox& box, double minx, double miny, double maxx, double maxy)
{
    return box.GetValid() && box.GetMinX() == minx && box.GetMinY() == miny && box.GetMaxX() == maxx &&
           box.GetMaxY() == maxy;
}

// The names of a list's objects in order.
inline std::string Names(const d2aCanvasObjectList& list)
{
    std::string text;
    for (const d2aCanvasObjectPtr& object : list) {
        if (!text.empty())
            text += ' ';
        text += object ? object->GetName().ToStdString() : std::string("-");
    }
    return text;
}

// A list of boxes named by the letters of names.
inline void Fill(d2aCanvasObjectList& list, const std::string& names)
{
    for (char c : names)
        list.push_back(new Box(wxString(c)));
}

// The object's XML text, line ends without carriage returns.
inline std::string SaveText(d2aObject& object)
{
    std::ostringstream stream;
    d2aIOHandlerXmlSerOut out;
    EXPECT_TRUE(out.Save(stream, &object));
    std::string text;
    for (char c : stream.str())
        if (c != '\r')
            text += c;
    return text;
}

// The value of the first attribute of that name in the text, or "(none)".
inline std::string Attribute(const std::string& text, const std::string& name)
{
    const std::string key = " " + name + "=\"";
    const size_t at = text.find(key);
    if (at == std::string::npos)
        return "(none)";
    const size_t start = at + key.size();
    return text.substr(start, text.find('"', start) - start);
}

// Reads the text into a new object of the class.
template <class T> d2aSmrtPtr<T> LoadText(const std::string& text)
{
    std::istringstream stream(text);
    d2aIOHandlerXmlSerIn in;
    d2aSmrtPtr<T> object = new T;
    EXPECT_TRUE(in.Load(stream, object.Get()));
    return object;
}

} // namespace canvastest
