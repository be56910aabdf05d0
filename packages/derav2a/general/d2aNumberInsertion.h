// A number field sees every text that goes in at its caret: typed key by
// key, pasted with Ctrl+V, from the context menu or by a middle click,
// dropped, or put in by an input method. The toolkit's key events see only
// the first, and a spin control's native field drops what it does not take
// (the comma of 2,5 typed into a whole number, the letters of a paste), so
// the field watches the insertions themselves: each is shown as the field
// shows it, or refused whole, with what it replaced put back.
#pragma once

#include <wx/string.h>

#include <functional>
#include <optional>

class wxWindow;

class d2aNumberInsertion
{
public:
    // The text as the field takes it at pos of the text it has (what the
    // insertion replaced is gone already): the inserted text as the field
    // shows it, or nothing to refuse it.
    using Take =
        std::function<std::optional<wxString>(const wxString& inserted, const wxString& text, int pos)>;
    // Tells the user of a refusal, once the toolkit is done with the
    // insertion.
    using Tell = std::function<void()>;

    // Watches the insertions into control's native field (a text field, a
    // spin control or the field of a combo box). A control watched already
    // keeps its first rules.
    static void Watch(wxWindow& control, Take take, Tell tell = nullptr);

    // What a validator of a text field makes of a text that goes into it.
    class Rule
    {
    public:
        virtual ~Rule() = default;
        // The inserted text as the field shows it.
        virtual wxString Inserted(const wxString& inserted) const = 0;
        // Whether the field's whole text, with the insertion shown, can no
        // longer become a number of the field: the insertion is then refused
        // whole, and Tell tells the user the field's rule.
        virtual bool Refuses(const wxString& /*whole*/) const { return false; }
        virtual void Tell(wxWindow& /*field*/) const {}
    };
    // Watches a text field whose validator, whichever it has at the time,
    // decides when it is a rule; a field can be given another validator
    // (a value whose unit changed), and another field's rule goes with it.
    static void WatchValidated(wxWindow& field);

private:
    d2aNumberInsertion(wxWindow& control, Take take, Tell tell);

    static void OnInsert(void* editable, char* text, int length, int* position, void* self);
    static void OnDelete(void* editable, int start, int end, void* self);
    static void Forget(void* self, void* closure);

    wxWindow& m_control;
    Take m_take;
    Tell m_tell;
    unsigned long m_insertHandler = 0;
    // What the gesture under way took out before it inserts (a paste or a
    // key over a selection), so that a refusal can put it back.
    wxString m_replaced;
    int m_replacedAt = -1;
    // Until a refusal is told, nothing more goes in: keys typed on before
    // the message came would land behind the refused ones.
    bool m_telling = false;
};
