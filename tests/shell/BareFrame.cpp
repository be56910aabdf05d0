// The least wx program with a main window: the yardstick the program's
// start-up is measured against. It shows a frame titled as the program's
// and ends when the frame is closed.
#include <wx/app.h>
#include <wx/frame.h>

class BareFrameApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Pelko2", wxDefaultPosition, wxSize(1024, 768));
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(BareFrameApp);
