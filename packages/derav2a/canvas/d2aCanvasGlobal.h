// The canvas framework's process-wide state: the default habitat, the
// drawing part with the user's attention, the art provider and the defaults
// of new editor windows; the default fonts; and the module that makes and
// ends all of it.
#pragma once

#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aPathList.h>

#include <wx/module.h>
#include <wx/toplevel.h>

#include <memory>
#include <vector>

class d2aHabitat;
class d2aDrawingPart;
class d2aFont;

class d2aCanvasGlobal : public d2aGlobal
{
    wxDECLARE_DYNAMIC_CLASS(d2aCanvasGlobal);

public:
    // Sent to the globals when another drawing part becomes active.
    static const d2aSignal ActiveDrawingPartChanged;

    d2aCanvasGlobal();
    ~d2aCanvasGlobal() override;

    d2aHabitat* GetHabitat() const;
    void SetHabitat(d2aHabitat* habitat);
    // The habitat of a kind of drawing; the framework has one for all.
    virtual d2aHabitat* GetHabitatByDrawingId(const d2aDrawingId& id);

    d2aDrawingPart* GetActiveDrawingPart() const { return m_activeDrawingPart; }
    void SetActiveDrawingPart(d2aDrawingPart* part, bool force = false);
    // A part going away: when it is the active one, the part that was active
    // before it takes over again. A dialog's sample view takes the activation
    // while the dialog is open; without this, a menu command after the dialog
    // would find no view until the user clicked into one.
    void ReleaseDrawingPart(d2aDrawingPart* part);

    // The provider is owned; a new one replaces (deletes) the old.
    d2aArtProvider* GetArtProvider() const { return m_artProvider.get(); }
    void SetArtProvider(d2aArtProvider* provider);

    // Where layer files and other settings files are looked for: ".", ".."
    // and "./config" unless the program changes it.
    static d2aPathList& GetConfigSearchPath();

    wxPoint GetFramePosition() const { return m_framePosition; }
    wxSize GetFrameSize() const { return m_frameSize; }
    long GetFrameStyle() const { return m_frameStyle; }
    long GetCanvasStyle() const { return m_canvasStyle; }
    void SetFrameDefaults(const wxPoint& position, const wxSize& size, long style)
    {
        m_framePosition = position;
        m_frameSize = size;
        m_frameStyle = style;
    }
    void SetCanvasStyle(long style) { m_canvasStyle = style; }

    // Set when the framework works in world units throughout: the tools'
    // hit margin is then taken as it is, not converted from pixels.
    static inline bool WorldUnits = false;

    // Tool settings: pushing a tool by id pops the top one first; new
    // drawing tools edit what they made.
    bool GetPopBeforePush() const { return m_popBeforePush; }
    void SetPopBeforePush(bool value) { m_popBeforePush = value; }
    bool GetEditAfterCreation() const { return m_editAfterCreation; }
    void SetEditAfterCreation(bool value) { m_editAfterCreation = value; }

private:
    wxPoint m_framePosition{20, 20};
    wxSize m_frameSize{600, 300};
    long m_frameStyle = wxDEFAULT_FRAME_STYLE;
    long m_canvasStyle = wxHSCROLL | wxVSCROLL;
    d2aSmrtPtr<d2aHabitat> m_habitat;
    d2aDrawingPart* m_activeDrawingPart = nullptr;
    // The parts that were active before the active one, the latest last.
    // Every part leaves it when it goes; making no part active empties it.
    std::vector<d2aDrawingPart*> m_earlierActiveParts;
    std::unique_ptr<d2aArtProvider> m_artProvider;
    bool m_popBeforePush = true;
    bool m_editAfterCreation = true;
};

// The canvas globals; set while the canvas module runs, null outside.
extern d2aCanvasGlobal* d2aCanvasGlobals;

// The four default fonts of canvas text (world units): bold of size 1 and
// normal of sizes 1, 0.8 and 0.5; FreeType fonts when their files are on the
// font path. Null outside the canvas module's life.
extern d2aFont* d2aDefaultFontBold;
extern d2aFont* d2aDefaultFont;
extern d2aFont* d2aDefaultFontSmall;
extern d2aFont* d2aDefaultFontTiny;

class d2aCanvasModule : public wxModule
{
    wxDECLARE_DYNAMIC_CLASS(d2aCanvasModule);

public:
    d2aCanvasModule();
    bool OnInit() override;
    void OnExit() override;

    // Makes the default fonts from the font path (also used when the font
    // path changed after start-up).
    static void CreateDefaultFonts();
    static void DeleteDefaultFonts();

private:
    bool m_ownsPaperDatabase = false;
};
