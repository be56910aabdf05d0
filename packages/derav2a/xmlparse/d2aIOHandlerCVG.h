// Readers and writers of the canvas XML format: a file whose root element is
// `cvg`, holding drawings, layer settings or objects of the clipboard.
#pragma once

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <functional>

// An object that can write itself with another of its objects as content: a
// drawing saved from one object downwards. The CVG writer reaches drawings
// through it, since this package must not know the drawing class.
class d2aContentSaver
{
public:
    // Writes the saver as Save does, with content (none: its whole tree)
    // as what it holds.
    virtual void SaveContent(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite,
                             d2aObject* content) = 0;

protected:
    ~d2aContentSaver() = default;
};

class d2aIOHandlerCVGIn : public d2aIOHandlerXmlSerIn
{
    wxDECLARE_DYNAMIC_CLASS(d2aIOHandlerCVGIn);

public:
    d2aIOHandlerCVGIn();

    // True for a drawing, layer table or document (when an object is given), a fitting
    // document class (when given), and input whose first 169 bytes start
    // with "<?xml " and hold "<cvg" and "classname".
    bool CanLoad(std::istream& stream, d2aObject* object = nullptr,
                 const wxClassInfo* documentClass = nullptr) override;

    // Reads a layer settings file (from the stream's present position)
    // into the given table: an optional title and description, then one
    // object element of the class "d2aLayers". The table's own loader marks
    // its indexes out of date. False, reported, on a broken file.
    bool LoadLayers(std::istream& stream, d2aObject* layers);
    // Reads a drawing file from the stream's start into the drawing (which
    // reads its own `cvg` element). The start object takes no part. False,
    // reported, on a broken file; the drawing keeps what was read.
    bool LoadDrawing(std::istream& stream, d2aObject* drawing, d2aObject* start = nullptr);

    // How many bytes the recognition looks at.
    static constexpr size_t SniffSize = 169;

private:
    // Starts a load, runs read and links the references; a broken file is
    // reported and gives false.
    bool ReadReported(const std::function<void()>& read);
};

class d2aIOHandlerCVGOut : public d2aIOHandlerXmlSerOut
{
    wxDECLARE_DYNAMIC_CLASS(d2aIOHandlerCVGOut);

public:
    d2aIOHandlerCVGOut() = default;

    // Opens a CVG document (declaration, root, empty title and description)
    // that the caller fills with WriteObject; false when the stream cannot
    // be written.
    bool WriteCvgStartDocument(std::ostream& stream);
    // Closes the root; false when not every byte reached the stream.
    bool WriteCvgEndDocument();
    // Writes a whole layer settings file holding the table.
    bool SaveLayers(std::ostream& stream, d2aObject* layers);
    // Writes a whole drawing file with the start object (none: the root
    // object) as its content; false, with nothing written, when the stream
    // cannot be written or the object is no drawing.
    bool SaveDrawing(std::ostream& stream, d2aObject* drawing, d2aObject* start = nullptr);
    // Writes the object, and the objects it names for writing, as object
    // elements of the open document.
    void WriteObject(d2aObject* object);
};
