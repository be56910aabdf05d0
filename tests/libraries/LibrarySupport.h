// Library files written for a test: a folder of ".lib" files whose
// elements are cameleons with a symbol, made and saved as the program
// makes and saves them.
#pragma once

#include "TempDir.h"
#include "libraries/LibraryFile.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aDrawingId.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace libtest
{

struct Element {
    std::string name;
    d2aDrawingId drawingId = d2aDrawingId_normal();
};

// A cameleon as a library holds it: a symbol appearance and its drawing id.
inline d2aCameleon* MakeElement(const wxString& name, const d2aDrawingId& drawingId)
{
    auto* element = new d2aCameleon(name);
    element->AddAppearance(new d2aSymbol(element, 0, 0));
    element->SetDrawingId(drawingId);
    return element;
}

inline void AppendElement(LibraryFile& library, d2aCameleon* element)
{
    library.GetDocument()->GetDrawing()->GetRootObject()->Append(element);
}

// Writes the library with these elements and releases its lock.
inline void WriteLibrary(const std::string& folder, const std::string& name,
                         const std::vector<Element>& elements)
{
    LibraryFile library(wxFileName(folder, name, "lib"), false);
    ASSERT_TRUE(library.LockForExclusiveWriteAccess()) << library.GetLastError();
    ASSERT_TRUE(library.Create()) << library.GetLastError();
    for (const Element& element : elements)
        AppendElement(library, MakeElement(wxString::FromUTF8(element.name), element.drawingId));
    ASSERT_TRUE(library.Save()) << library.GetLastError();
    library.ReleaseExclusiveWriteAccess();
    library.Unload();
}

inline std::vector<std::string> ElementNames(const LibraryFile& library)
{
    std::vector<std::string> names;
    for (d2aCameleon* element : library.GetElements())
        names.push_back(element->GetName().utf8_string());
    return names;
}

inline std::vector<std::string> FileNames(const LibrariesDirectory& folder)
{
    std::vector<std::string> names;
    for (const LibraryFilePtr& file : folder.GetLibFiles())
        names.push_back(file->GetName().utf8_string());
    return names;
}

} // namespace libtest
