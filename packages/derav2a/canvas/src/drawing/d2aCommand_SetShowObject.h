// Changes the object a drawing part shows: found by id or name below the
// drawing's root, as the first selected child of what the part shows now,
// or given directly.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aCommand.h>

class d2aDrawingPart;

inline const d2aCommandId d2aCommandId_SetShowObject{"SetShowObject"};

class d2aCommand_SetShowObject : public d2aCommand
{
public:
    // Which object to show; the first selector that is on decides, in the
    // order by id, by name, by the part's shown object, by object.
    struct Args {
        d2aSmrtPtr<d2aCanvasObject> object;
        std::int64_t id = 0;
        wxString name;
        bool byObject = false;
        bool byName = false;
        bool byId = false;
        bool byShownObject = false;

        Args& SetObject(d2aCanvasObject* shown)
        {
            object = shown;
            byObject = true;
            return *this;
        }
    };

    // Not undoable: the processor never undoes it.
    d2aCommand_SetShowObject(d2aDrawingPart* part, const Args& args);

    // False (reported) when an object asked for by id or name is missing,
    // or the part is gone.
    bool Do() override;
    // Shows the object shown before; reports false all the same, as the
    // command is not undoable.
    bool Undo() override;

protected:
    // A command for the same view with the same choice of object.
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    d2aCanvasObject* FindObject() const;
    // The object becomes the shown one, with its selection and that of its
    // children cleared.
    void Show(d2aCanvasObject* object);

    // Not held: a view closed meanwhile reads null.
    d2aAutoZeroPtr<d2aDrawingPart> m_part;
    Args m_args;
    d2aSmrtPtr<d2aCanvasObject> m_previous;
    d2aSmrtPtr<d2aCanvasObject> m_toShow;
};
