#include "ChooserUser.h"

#include "UserKeys.h"

#include "common/ZoToolkitFunction.h"

#include <wx/filedlg.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <cstring>
#include <functional>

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

// The chooser's widgets, reached by name as well.
struct ChooserWidgets {
    using Type = unsigned long;
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    List* (*children)(void*) = nullptr;
    void (*freeList)(List*) = nullptr;
    int (*isA)(void*, Type) = nullptr;
    Type (*container)() = nullptr;
    Type (*comboBox)() = nullptr;
    const char* (*typeName)(void*) = nullptr;
    int (*mapped)(void*) = nullptr;
    int (*translate)(void*, void*, int, int, int*, int*) = nullptr;
    int (*width)(void*) = nullptr;
    int (*height)(void*) = nullptr;
    void* (*window)(void*) = nullptr;
    int (*origin)(void*, int*, int*) = nullptr;
    ChooserWidgets()
    {
        ZoToolkitFunction(children, "gtk_container_get_children");
        ZoToolkitFunction(freeList, "g_list_free");
        ZoToolkitFunction(isA, "g_type_check_instance_is_a");
        ZoToolkitFunction(container, "gtk_container_get_type");
        ZoToolkitFunction(comboBox, "gtk_combo_box_get_type");
        ZoToolkitFunction(typeName, "g_type_name_from_instance");
        ZoToolkitFunction(mapped, "gtk_widget_get_mapped");
        ZoToolkitFunction(translate, "gtk_widget_translate_coordinates");
        ZoToolkitFunction(width, "gtk_widget_get_allocated_width");
        ZoToolkitFunction(height, "gtk_widget_get_allocated_height");
        ZoToolkitFunction(window, "gtk_widget_get_window");
        ZoToolkitFunction(origin, "gdk_window_get_origin");
    }
    // The first widget on screen below top that found takes.
    void* Find(void* top, const std::function<bool(void*)>& found) const
    {
        if (mapped(top) && found(top))
            return top;
        if (!isA(top, container()))
            return nullptr;
        void* hit = nullptr;
        List* all = children(top);
        for (List* at = all; at && !hit; at = at->next)
            hit = Find(at->data, found);
        freeList(all);
        return hit;
    }
    // A point of widget (its middle where x or y is negative) on the
    // screen, from where the window system put its window (a window manager
    // places it, unknown to the program).
    wxPoint At(void* toplevel, void* widget, int x, int y) const
    {
        int left = 0, top = 0;
        translate(widget, toplevel, x < 0 ? width(widget) / 2 : x, y < 0 ? height(widget) / 2 : y, &x, &y);
        origin(window(toplevel), &left, &top);
        return wxPoint(left + x, top + y);
    }
    wxPoint Middle(wxDialog& chooser, void* widget) const { return At(chooser.GetHandle(), widget, -1, -1); }
};

const ChooserWidgets& ChooserGtk()
{
    static const ChooserWidgets widgets;
    return widgets;
}

} // namespace

void* ToolkitWidget(void* toplevel, const char* typeName)
{
    const ChooserWidgets& gtk = ChooserGtk();
    if (!gtk.children || !gtk.typeName)
        return nullptr;
    return gtk.Find(toplevel,
                    [&gtk, typeName](void* w) { return std::strcmp(gtk.typeName(w), typeName) == 0; });
}

wxPoint ToolkitWidgetPoint(void* toplevel, void* widget, int x, int y)
{
    return ChooserGtk().At(toplevel, widget, x, y);
}

bool ChooserUser::ChooseFilter(wxDialog& chooser, int filter)
{
    const ChooserWidgets& gtk = ChooserGtk();
    auto* files = dynamic_cast<wxFileDialog*>(&chooser);
    if (!files || !gtk.children || !gtk.comboBox || !gtk.translate || !gtk.origin)
        return false;
    const int steps = filter - files->GetFilterIndex();
    void* list = gtk.Find(chooser.GetHandle(), [&gtk](void* w) { return gtk.isA(w, gtk.comboBox()) != 0; });
    void* name = ToolkitWidget(chooser.GetHandle(), "GtkFileChooserEntry");
    if (!list || !name)
        return false;
    wxUIActionSimulator mouse;
    mouse.MouseMove(gtk.Middle(chooser, list));
    pelkotest::UserKeys::Settle();
    mouse.MouseClick();
    // The list opens as a menu a moment later.
    for (int i = 0; i < 10; ++i)
        pelkotest::UserKeys::Settle();
    for (int i = 0; i < std::abs(steps); ++i)
        pelkotest::UserKeys::Press(steps > 0 ? WXK_DOWN : WXK_UP);
    pelkotest::UserKeys::Press(WXK_RETURN);
    for (int i = 0; i < 5; ++i)
        pelkotest::UserKeys::Settle();
    mouse.MouseMove(gtk.Middle(chooser, name));
    pelkotest::UserKeys::Settle();
    mouse.MouseClick();
    pelkotest::UserKeys::Settle();
    pelkotest::UserKeys::Press(WXK_END);
    return files->GetFilterIndex() == filter;
}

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
