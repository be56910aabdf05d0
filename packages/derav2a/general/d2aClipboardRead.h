// Reading what the clipboard holds without waiting for its owner.
//
// The window library's clipboard reading waits for the owner's answer in a
// loop of its own that lets only clipboard events through: while the owner
// is slow or hangs, as a program stopped in a debugger does, the program
// takes no click and no key for as long as the owner stays so. A read here
// asks the toolkit and hears its answer as an event of the main loop (at
// once when this program owns the clipboard); an owner that has not
// answered within a few seconds is given up, which the status bar tells.
#pragma once

#include <wx/dataobj.h>

#include <functional>
#include <string>

// The toolkit's clipboard, reached by name in the toolkit already loaded:
// the window library offers no query that does not wait.
struct d2aClipboardToolkit {
    using Native = void;
    using Callback = void (*)();
    using TargetsReceived = void (*)(Native* clipboard, Native** atoms, int count, void* data);
    using ContentsReceived = void (*)(Native* clipboard, Native* selection, void* data);

    Native* (*intern)(const char*, int) = nullptr;
    char* (*atomName)(Native*) = nullptr;
    void (*release)(void*) = nullptr;
    Native* (*clipboardOf)(Native*) = nullptr;
    unsigned long (*connect)(Native*, const char*, Callback, void*, void*, int) = nullptr;
    void (*requestTargets)(Native*, TargetsReceived, void*) = nullptr;
    void (*requestContents)(Native*, Native*, ContentsReceived, void*) = nullptr;
    const unsigned char* (*bytesOf)(const Native*) = nullptr;
    int (*lengthOf)(const Native*) = nullptr;
    Native* (*display)() = nullptr;
    int (*notifies)(Native*) = nullptr;

    d2aClipboardToolkit();
    bool Complete() const;
    // The system clipboard; null without a toolkit or display.
    Native* Clipboard() const;
};

const d2aClipboardToolkit& d2aTheClipboardToolkit();

class d2aClipboardRead
{
public:
    enum class Outcome {
        Read,       // the bytes of format
        NotOffered, // none of the formats asked for is on the clipboard
        NoAnswer    // its owner did not answer in time
    };
    struct Answer {
        Outcome outcome = Outcome::NotOffered;
        wxDataFormat format;
        std::string bytes;

        // Hands the bytes read to data; false when nothing was read or data
        // refused them.
        bool Into(wxDataObject& data) const;
    };
    using Done = std::function<void(const Answer&)>;

    // How long the owner has to answer.
    static constexpr int giveUpMs = 3000;

    // Reads the first of the formats data takes that the clipboard offers;
    // done runs once with what came of it, from the main loop or, when this
    // program owns the clipboard, before Start returns. A read started while
    // another is under way replaces it: the earlier done never runs.
    static void Start(const wxDataObject& data, Done done);
    // Whether a read is under way.
    static bool Busy();
};
