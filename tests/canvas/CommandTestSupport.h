// A drawing with named boxes under its root and a command processor to
// submit the canvas commands to.
#pragma once

#include "CanvasTestObjects.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

#include <string>

namespace canvastest
{

// A box that remembers the commands announced to it and whether it carried
// Bin at that moment.
class CommandBox : public Box
{
public:
    using Box::Box;

    void PrepareCommand(d2aCanvasObject* parent, d2aCommand* command) override
    {
        prepared.push_back(command);
        preparedParent = parent;
        binWhenPrepared = GetBin();
    }

    std::vector<d2aCommand*> prepared;
    d2aCanvasObject* preparedParent = nullptr;
    bool binWhenPrepared = false;
};

class CommandFixture : public ::testing::Test
{
protected:
    d2aCanvasObject* Parent() const { return m_drawing->GetRootObject(); }
    d2aCanvasCommandProcessor* Processor() const { return m_drawing->GetCanvasCommandProcessor(); }
    d2aDrawing* Drawing() const { return m_drawing.Get(); }

    // A box of w x h with its lower left corner at (x, y).
    CommandBox* Add(const wxString& name, double x = 0, double y = 0, double w = 10, double h = 10,
                    bool selected = false)
    {
        auto* box = new CommandBox(name, x, y, w, h);
        m_drawing->Append(box);
        box->SetSelected(selected);
        return box;
    }
    // Boxes named by the letters; a letter followed by '*' is selected.
    void AddNamed(const std::string& letters)
    {
        double x = 0;
        for (std::size_t n = 0; n < letters.size(); ++n) {
            const bool selected = n + 1 < letters.size() && letters[n + 1] == '*';
            Add(wxString(letters[n]), x, 0, 10, 10, selected);
            x += 20;
            if (selected)
                ++n;
        }
    }
    d2aCanvasObject* Child(const wxString& name) const { return Parent()->Find(name); }

    // The names of the children that are not released, in list order.
    std::string Live() const { return Describe(false); }
    // The same with '*' after selected and '+' after second-selected ones.
    std::string Flags() const { return Describe(true); }

private:
    std::string Describe(bool flags) const
    {
        std::string text;
        if (!Parent()->HasChildren())
            return text;
        for (const d2aCanvasObjectPtr& child : *Parent()->GetChildObjectList()) {
            if (!child || child->GetRelease())
                continue;
            if (!text.empty())
                text += ' ';
            text += child->GetName().ToStdString();
            if (flags && child->GetSelected())
                text += '*';
            if (flags && child->GetSelected2())
                text += '+';
        }
        return text;
    }

    d2aSmrtPtr<d2aDrawing> m_drawing{new d2aDrawing};
};

} // namespace canvastest
