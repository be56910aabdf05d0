// The image objects on hostile image bytes: embedded in a drawing under
// each stored type (and under none, so the format is detected), and linked
// as a file beside the drawing, read by both image classes and written
// again as a save after a load would.
#include "FuzzMain.h"

#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aImageMM.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/base64.h>
#include <wx/filename.h>

#include <sstream>

namespace
{

template <class T> void ReadAndSaveAgain(const std::string& text, const wxFileName& drawing)
{
    std::istringstream input(text);
    d2aIOHandlerXmlSerIn in;
    in.SetFileName(drawing);
    const d2aSmrtPtr<T> object(new T);
    if (!in.Load(input, object.Get()))
        return;
    std::ostringstream output;
    d2aIOHandlerXmlSerOut out;
    out.SetFileName(drawing);
    out.Save(output, object.Get());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    const wxFileName drawing(pelkofuzz::WorkDir() + "/drawing.cvg");
    const std::string embedded = wxBase64Encode(data, size).ToStdString();
    for (int type : {0, 15, 17, 11, 1, 13})
        ReadAndSaveAgain<d2aImage>("<o classname=\"d2aImage\" width=\"10\" height=\"10\" type=\"" +
                                       std::to_string(type) + "\" filedata=\"" + embedded + "\"/>",
                                   drawing);
    pelkofuzz::PutFile(pelkofuzz::WorkDir() + "/linked.img", data, size);
    for (int type : {0, 15, 17, 11, 1, 13}) {
        const std::string attributes = " type=\"" + std::to_string(type) + "\" filename=\"linked.img\"";
        ReadAndSaveAgain<d2aImage>("<o classname=\"d2aImage\" width=\"10\" height=\"10\"" + attributes + "/>",
                                   drawing);
        ReadAndSaveAgain<d2aImageMM>("<o classname=\"d2aImageMM\" maxx=\"10\" maxy=\"10\"" + attributes + "/>",
                                     drawing);
    }
    return 0;
}
