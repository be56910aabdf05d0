#include "ChooserUser.h"

#include "UserKeys.h"

#include "common/ZoToolkitFunction.h"

#include <cstring>

namespace programtest
{
namespace
{

// The toolkit's windows, reached by name as the program reaches them.
struct QuestionToolkit {
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    List* (*toplevels)() = nullptr;
    void (*freeList)(List*) = nullptr;
    const char* (*typeName)(void*) = nullptr;
    int (*mapped)(void*) = nullptr;
    void (*respond)(void*, int) = nullptr;
    void (*property)(void*, const char*, ...) = nullptr;
    void (*release)(void*) = nullptr;
    void* (*transientFor)(void*) = nullptr;
    QuestionToolkit()
    {
        ZoToolkitFunction(toplevels, "gtk_window_list_toplevels");
        ZoToolkitFunction(freeList, "g_list_free");
        ZoToolkitFunction(typeName, "g_type_name_from_instance");
        ZoToolkitFunction(mapped, "gtk_widget_get_mapped");
        ZoToolkitFunction(respond, "gtk_dialog_response");
        ZoToolkitFunction(property, "g_object_get");
        ZoToolkitFunction(release, "g_free");
        ZoToolkitFunction(transientFor, "gtk_window_get_transient_for");
    }
};

const QuestionToolkit& QuestionGtk()
{
    static const QuestionToolkit toolkit;
    return toolkit;
}

// The toolkit's message window on screen over the chooser (its question or
// its error), if any; the program's own messages come over its windows.
void* ShownQuestion(wxDialog* chooser)
{
    const QuestionToolkit& gtk = QuestionGtk();
    void* found = nullptr;
    if (!chooser)
        return found;
    QuestionToolkit::List* all = gtk.toplevels();
    for (QuestionToolkit::List* at = all; at && !found; at = at->next)
        if (std::strcmp(gtk.typeName(at->data), "GtkMessageDialog") == 0 && gtk.mapped(at->data) &&
            gtk.transientFor(at->data) == static_cast<void*>(chooser->GetHandle()))
            found = at->data;
    gtk.freeList(all);
    return found;
}

std::string QuestionText(void* question)
{
    const QuestionToolkit& gtk = QuestionGtk();
    char* text = nullptr;
    gtk.property(question, "text", &text, static_cast<void*>(nullptr));
    std::string asked = text ? text : "";
    gtk.release(text);
    return asked;
}

} // namespace

ChooserUser::ChooserUser(wxDialog& chooser, int key, Question question)
    : m_chooser(&chooser), m_key(key), m_question(question)
{
    Start(100);
}

void ChooserUser::Notify()
{
    ++m_ticks;
    if (void* question = ShownQuestion(m_chooser))
        AtQuestion(question);
    else if (m_came || m_ticks > 50 || (m_question == Question::Possible && !ChooserOpen()))
        AtChooser();
}

void ChooserUser::AtQuestion(void* question)
{
    if (!m_came) {
        m_ticks = 0;
        m_asked = QuestionText(question);
    }
    m_came = true;
    if (m_ticks == 4) {
        pelkotest::UserKeys::Strike(m_key);
    } else if (m_ticks > 84) {
        m_froze = true;
        QuestionGtk().respond(question, -6); // cancel
        m_ticks = 0;
    }
}

void ChooserUser::AtChooser()
{
    if (!m_left) {
        m_left = true;
        m_ticks = 0;
    }
    if (!ChooserOpen()) {
        Stop();
        return;
    }
    // Ersetzen ends the chooser a moment after the question.
    if (m_ticks == 15)
        pelkotest::UserKeys::Strike(WXK_ESCAPE);
    else if (m_ticks > 45)
        m_chooser->EndModal(wxID_CANCEL);
}

} // namespace programtest
