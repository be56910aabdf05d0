// The base of every controller: one element of the project drawing that
// owns its own programming drawing, in which its elements live. It carries
// the identity of the process and object that made it (compared when
// controllers travel through the clipboard between program instances),
// keeps its modified flag in step with its drawing's update passes, writes
// its drawing to project files, checks its signal elements and swaps in a
// changed program as one undoable step. What differs between controller
// models is declared here and answered by the model classes.
#pragma once

#include "model/Zoco.h"

#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aSmrtPtr.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class DatDatei;
class FindCategory;
class r700ElementIndex;
class d2aDrawing;
class d2aDrawingEvent;
class d2aCommandProcessor;
class d2aCommandProcessorEvent;
class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;
class d2aPin;
class ZoDrawing;
class ZocoEinAus;
class ZocoPin;

// What a connection check found: its error and its warning count.
struct ConnErgebnis {
    std::int32_t fehler = 0;
    std::int32_t warnungen = 0;
};

class Regler : public Zoco
{
    wxDECLARE_DYNAMIC_CLASS(Regler);
    wxDECLARE_EVENT_TABLE();

public:
    explicit Regler(double x = 0, double y = 0, const wxString& name = wxString());
    // Copies the identity and the transfer flag; the drawing is not copied
    // (model classes clone their own) and modified is false.
    Regler(const Regler& other, d2aCloneOptions options, d2aRefMap* refs);
    ~Regler() override;

    // ------------------------------------------------- what the models answer
    // A new empty controller of the same model carrying this one's identity
    // and transfer flag, not its program.
    virtual Regler* CreateNewLike() const;
    // A new empty controller of the same model.
    virtual Regler* CreateNewObject() const;
    // The whole program of src, a controller of the same kind. With root
    // the drawing keeps that root object (undo brings back its old root);
    // without, the copy brings its own.
    virtual void Assign(const Regler& src, d2aCanvasObject* root);
    // Imports function data into this controller, keeping its drawing:
    // imported, a controller read from a function-data file, gives all the
    // data, the drawing keeps what agrees with it. Runs on a clone that
    // the caller throws away when the result is false.
    virtual bool ImportIntoExisting(Regler* imported);
    virtual wxString GetModelName() const;
    // Form 1 names the model as chosen, its variant included (the root of
    // the controller's library tree); a model without variants gives its
    // name whatever the form.
    virtual wxString GetModelName(int /*form*/) const { return GetModelName(); }
    virtual const d2aDrawingId& GetDrawingId() const;
    virtual wxString GetModelKey() const;
    // Fills this new controller from a loaded function-data file, with the
    // controller of the drawing the data is meant for as reference. 0 on
    // success, 1 when the file is of another device or model (or the
    // reference is missing), 4 when the data could not be read; the read
    // messages then go to errors and warnings, one line each.
    virtual int InterpretDatDatei(DatDatei& dat, wxString& errors, wxString& warnings,
                                  const Regler* reference);
    // Fills an empty function-data file from this controller; false when
    // it could not be filled.
    virtual bool WriteDatDatei(DatDatei& dat) const;
    // Copying out of a drawing: a transient controller takes over from src,
    // the controller element was copied from, the record or records element
    // shows, then the texts of the user-defined designations they use.
    virtual void TakeOverEinAus(Zoco* element, Regler* src);
    virtual void TakeOverBDB(Zoco* element, Regler* src);
    // The connection check without a report; with deleteInvalid the wires
    // of faulty nets go.
    virtual void ConnUpdateQuiet(bool deleteInvalid);
    // The connection check of the whole program with its report and the
    // blocks' memory needs.
    virtual ConnErgebnis ConnUpdateReport(wxString& report, int& ramA, int& ramB);
    // The connection check for one element; true to go on.
    virtual bool ConnUpdateConfirm(Zoco* element);
    // The texts of the controller's elements in one pass over its drawing,
    // each result only when asked for: the find dialog's categories
    // (appended), the texts of the selected elements (replacing what
    // selected held) and the element index (its kind lists appended; pass
    // an empty one). Changes nothing. The base knows no elements.
    virtual void GetElementTexte(std::vector<FindCategory>* categories, wxArrayString* selected,
                                 r700ElementIndex* index) const;

    // Names of hand-over elements without a take-over of that name, and the
    // reverse, each under its heading, appended to report.
    virtual void CheckSignals(const d2aCanvasObjectList& objects, wxArrayString& report);
    // One string: the heading and every entry on an indented line of its
    // own; nothing for no entries.
    virtual void AppendReport(const wxArrayString& entries, wxArrayString& report, const wxString& heading);

    // ---------------------------------------------------------------- state
    using Zoco::SetModified;
    // Sets the flag and tells the drawing that updates are pending.
    virtual void SetModified(bool modified);
    bool IsModified() const { return m_modified; }

    d2aDrawing* GetDrawing() const;
    // The controller's own programming drawing; the controller becomes its
    // owner, which sees the drawing's events first.
    void SetDrawing(d2aDrawing* drawing);

    bool GetTransfer() const { return m_transfer; }
    void SetTransfer(bool transfer) { m_transfer = transfer; }
    std::int64_t GetSrcProcId() const { return m_srcProcId; }
    // A token of this controller object, unique in its process.
    std::int64_t GetSrcAddr() const { return m_srcAddr; }
    void SetSource(std::int64_t procId, std::int64_t addr)
    {
        m_srcProcId = procId;
        m_srcAddr = addr;
    }
    // Placement flags: the page grid got a column in this operation (new
    // rows then grow down in the last column), and the user agreed to
    // stack the remaining elements. Callers clear them when they start.
    enum : std::int32_t { PlatzSpalteNeu = 1, PlatzStapeln = 2 };
    std::int32_t GetPlacementFlags() const { return m_placementFlags; }
    void SetPlacementFlags(std::int32_t flags) { m_placementFlags = flags; }

    // ------------------------------------------- placing and wiring elements
    // Room on the drawing's page grid for element, beside what is there,
    // from startPage (1-based) when given: (x, y) its top left and the page
    // column and row. Null element: true, nothing written. False only when
    // the user declined stacking.
    bool FindFreePlace(double& x, double& y, d2aCanvasObject* element, int& column, int& row, int startPage);
    // x to the next strip or page column, y to the top of the first row.
    bool FindNextColumn(double& x, double& y, double cellW, double cellH, double offset);
    // Gives the element this controller and the number, puts it beside pin
    // of module, below any element it would overlap, and appends it to the
    // drawing; bottom takes its lower edge. False when declined or when no
    // place on the grid can take it.
    bool PlaceZocoEinAus(ZocoEinAus* element, int number, ZocoPin* pin, d2aCanvasObject* module,
                         double xOffset, double& bottom);
    // A group of groupHeight from (x, y) that would reach past the page row
    // goes to a free place from the next page, module and its inputs and
    // outputs moved there. False when the user declined stacking.
    bool KeepGroupOnPage(d2aCanvasObject* module, const double& groupHeight, double& x, double& y,
                         int& column, int& row);
    // Moves module to (x, y) and the input/output elements on its pins with
    // the wires between them by the same distance.
    void MoveZocoWithIOs(d2aCanvasObject* module, double& x, double& y);
    // Joins the pins directly when they lie on one point, else by a new
    // wire; nothing when they are joined already.
    void ConnectZocoPins(d2aCanvasObject* parent, ZocoPin* pin1, ZocoPin* pin2, d2aCanvasObject* owner);
    // Whether a pin of the element reaches another pin, directly or through
    // wires.
    bool IsIoZocoConn(d2aCanvasObject* element);
    // The input/output elements of the drawing that reach no pin.
    void CollectOpenEinAus(d2aCanvasObjectList& list);
    // After connections changed: elements that lost their last connection
    // go; connected ones carrying Bin2 are released without undo.
    void RemoveOpenEinAus(const d2aCanvasObjectList& list);
    // Wires and signal elements no verification confirmed (Bin2 not set)
    // go; the remaining wires are rerouted.
    void RemoveUnconfirmedWires();
    void MarkForRemoval(d2aCanvasObject* element, bool alsoSource, d2aCanvasObject* source);
    // Takes pin out of its net; the other members stay joined in a chain.
    void DetachPin(d2aPin* pin);
    void DetachPinMark(d2aPin* pin, const d2aCanvasObjectList& collected, d2aCanvasObject* element,
                       bool mark);

    // The "pelko" element that carries a controller through the clipboard:
    // the source identity, then the controller as an object element.
    void WriteTransfer(d2aIOHandlerXmlSerOut& out);
    // Reads it into this controller; false (with the reader's error) when
    // the element is not "pelko" or the controller cannot be read.
    bool ReadTransfer(d2aIOHandlerXmlSerIn& in);

    // -------------------------------------------------------- canvas object
    // The body from x 200 to width - 200 with designation and number, the
    // pin stubs and labels; every model looks so.
    void DoRender(d2aIterC& ic, int clipparent) override;
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    // The root object of the drawing: what the user steps into.
    d2aCanvasObject* PushInto(d2aCanvasObject* parent) override;
    void SetParent(d2aCanvasObject* parent) override { m_parent = parent; }
    d2aCanvasObject* GetParent() const override { return m_parent.Get(); }
    bool LinkReference(d2aObject* other) override;
    void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker) override;
    bool WalksPropertiesAndChildrenOnly() const override { return false; }

    // Tells a project reader of the controller once it is read whole.
    void Load(wxObject* parent, d2aIOHandlerXmlSerIn& in) override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;

    // The update passes of the drawing: at the start every element learns
    // its controller (and, when the controller changed, is marked changed);
    // at the end the modified flag is cleared.
    void OnDrawingUpdate(d2aDrawingEvent& event);
    void OnCommandEvent(d2aCommandProcessorEvent& event);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // Another reference to a drawing that stays with its owner: a copy made
    // only to share the program neither owns nor reparents it.
    void ShareDrawing(d2aDrawing* drawing);
    // A new programming drawing from the template of the controller
    // habitat, named "RGL Diagram" and of this model's drawing id.
    void NeuesDrawing();

private:
    // Reads the drawing at the current element, wrapped or bare.
    void LoadDrawing(d2aIOHandlerXmlSerIn& in);
    // The controller's drawing as a page grid; reported when it is none.
    ZoDrawing* GetZoDrawing(const char* operation) const;
    // The stacking question, once per operation; false when declined.
    bool ConfirmStacking();
    bool FindFreePlaceIn(ZoDrawing& zd, double& x, double& y, d2aCanvasObject* element, int& column, int& row,
                         int startPage, int depth);

    bool m_transfer = false;
    std::int64_t m_srcProcId;
    std::int64_t m_srcAddr;
    std::int32_t m_placementFlags = 0;
    bool m_modified = false;
    d2aSmrtPtr<d2aDrawing> m_drawing;
    d2aAutoZeroPtr<d2aCanvasObject> m_parent;
};

// Clears the visited mark (Bin) of the pin searches on root, its children
// and theirs: on a controller's drawing every element, wire and signal
// stands under the root and every pin under its element, so that this
// clears what a search marked without a walk over the whole tree.
void ZoClearBin(d2aCanvasObject* root);

// The searches' clearing of the marks with ZoClearBin that skips the walk
// when no mark was made since it last cleared: a search that marked
// nothing left the drawing clear.
class ZoBinLeerer
{
public:
    void Leere(d2aCanvasObject* root);

private:
    // The count of marks made when it last walked the drawing.
    std::optional<std::uint64_t> m_Stand;
};

// The import of function data as the user gets it: a deep clone of target
// with its drawing takes imported's program (ImportIntoExisting) and, when
// that succeeded, replaces target's program through one
// d2aCommand_ReglerReplaceProgram submitted to processor. False, with
// nothing submitted and target unchanged, when the import failed.
inline constexpr d2aCloneOptions ReglerImportCloneOptions = 0x47;
bool ReglerImportProgram(Regler& target, Regler& imported, d2aCommandProcessor& processor);

// Makes the controller the owner of every element of the tree it walks.
class d2aWalker_SetRegler : public d2aWalkerIOHandler
{
public:
    explicit d2aWalker_SetRegler(Regler* regler) : m_regler(regler) {}
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
    // Walks the tree below an object that has no parent.
    bool Start(d2aObject* object);

private:
    Regler* m_regler;
};

inline const d2aCommandId d2aCommandId_ReglerReplaceProgram{"ReglerReplaceProgram"};

// Swaps a changed program into a controller that stays the same object:
// the import of function data makes a changed clone and submits this, so
// that one undo reverts the whole import. Undo and redo swap the two
// programs and the two root objects of the drawing each time.
class d2aCommand_ReglerReplaceProgram : public d2aCommand
{
public:
    d2aCommand_ReglerReplaceProgram(Regler* regler, Regler* newProgram);
    ~d2aCommand_ReglerReplaceProgram() override;

    bool Do() override;
    bool Undo() override;
    bool Redo() override { return Undo(); }

private:
    // What Do and Undo share once the controller has its program: its
    // elements know it, it is marked changed, its drawing pending, and the
    // view and the document show the new root. A view of the drawing whose
    // page grid changed from gridBefore scrolls over the new grid; with a
    // view given, it shows the program as that view did.
    struct View;
    void ShowProgram(std::pair<std::int32_t, std::int32_t> gridBefore, const View* view = nullptr);

    // Not held: the command lives in the history of the controller's own
    // drawing, which the controller owns; a counted reference would make a
    // ring that keeps both alive for good. A controller gone leaves the
    // command without effect. The new program is handed over to the
    // command, which gives its root to the controller on Do.
    d2aAutoZeroPtr<Regler> m_regler;
    d2aSmrtPtr<Regler> m_newProgram;
    d2aSmrtPtr<Regler> m_backup;
    d2aSmrtPtr<d2aCanvasObject> m_keptRoot;
    // The page setup that goes with the kept root.
    struct KeptPages;
    std::unique_ptr<KeptPages> m_keptPages;
    // The view the kept state was last seen in: undo shows the drawing as
    // it was before the import, redo as it was after.
    std::unique_ptr<View> m_keptView;
};
