// Readers and writers of the canvas XML format: a file whose root element is
// `cvg`, holding drawings, layer settings or objects of the clipboard.
#pragma once

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

class d2aIOHandlerCVGIn : public d2aIOHandlerXmlSerIn
{
    wxDECLARE_DYNAMIC_CLASS(d2aIOHandlerCVGIn);

public:
    d2aIOHandlerCVGIn();

    // True for a drawing or layer table (when an object is given), a fitting
    // document class (when given), and input whose first 169 bytes start
    // with "<?xml " and hold "<cvg" and "classname".
    bool CanLoad(std::istream& stream, d2aObject* object = nullptr,
                 const wxClassInfo* documentClass = nullptr) override;

    // Reads a layer settings file (from the stream's present position)
    // into the given table: an optional title and description, then one
    // object element of the class "d2aLayers". The table's own loader marks
    // its indexes out of date. False, reported, on a broken file.
    bool LoadLayers(std::istream& stream, d2aObject* layers);

    // How many bytes the recognition looks at.
    static constexpr size_t SniffSize = 169;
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
    // Writes the object, and the objects it names for writing, as object
    // elements of the open document.
    void WriteObject(d2aObject* object);
};
