// The handlers of "# DAT file" streams for canvas documents. The reader
// recognises a stream by its first line and interprets nothing beyond it:
// a document read so takes its layers from the CVG file of its own name
// beside it. The writer writes no such file: it refuses every document, so
// that a save through it fails instead of leaving an empty file behind.
// Both are made by class name; no document template uses them.
#pragma once

#include <derav2a/xmlparse/d2aIOHandler.h>

class d2aIOHandlerDatIn : public d2aIOHandlerStrIn
{
    wxDECLARE_DYNAMIC_CLASS(d2aIOHandlerDatIn);

public:
    d2aIOHandlerDatIn();

    // True for a stream that starts with "# DAT file" (exactly, no byte-order
    // mark), read into a canvas document; the stream is back at its start.
    bool CanLoad(std::istream& stream, d2aObject* document = nullptr,
                 const wxClassInfo* documentClass = nullptr) override;
    // The layers of the CVG file beside the document's file, when there is
    // one; the document's objects made ready for use.
    bool Load(std::istream& stream, d2aObject* document) override;
};

class d2aIOHandlerDatOut : public d2aIOHandlerStrOut
{
    wxDECLARE_DYNAMIC_CLASS(d2aIOHandlerDatOut);

public:
    d2aIOHandlerDatOut() = default;

    bool CanSave(d2aObject*) override { return false; }
    bool Save(std::ostream&, d2aObject*) override { return false; }
};
