// Starts the real program under the test's X display with its own home,
// configuration and runtime folders, and closes it as a user would.
#include "TempDir.h"

#include "model/ZoDocument.h"
#include "model/d2aIOHandlerPelko.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/uiaction.h>
#include <wx/wfstream.h>

#include "WindowShot.h"
#include <X11/Xatom.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using pelkotest::TempDir;

namespace
{

using Clock = std::chrono::steady_clock;
constexpr auto smokeLimit = std::chrono::seconds(20);

class ProgramSmokeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* sub : {"home", "cfg", "cache", "run"})
            ::mkdir(m_dir.Path(sub).c_str(), 0700);
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(m_display, nullptr);
    }
    void TearDown() override
    {
        for (pid_t pid : m_started)
            if (::kill(pid, 0) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        if (m_display)
            XCloseDisplay(m_display);
    }

    pid_t Start(const std::vector<std::string>& args) { return Start(PELKO_PROGRAM, args); }
    pid_t Start(const char* program, const std::vector<std::string>& args)
    {
        std::vector<std::string> env = {"HOME=" + m_dir.Path("home"),
                                        "XDG_CONFIG_HOME=" + m_dir.Path("cfg"),
                                        "XDG_CACHE_HOME=" + m_dir.Path("cache"),
                                        "XDG_RUNTIME_DIR=" + m_dir.Path("run"),
                                        "GTK_A11Y=none",
                                        "NO_AT_BRIDGE=1"};
        env.insert(env.end(), m_locale.begin(), m_locale.end());
        if (const char* display = std::getenv("DISPLAY"))
            env.push_back(std::string("DISPLAY=") + display);
        if (const char* xauth = std::getenv("XAUTHORITY"))
            env.push_back(std::string("XAUTHORITY=") + xauth);
        // Sanitizer runs carry their suppressions to the program under test.
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
            if (const char* value = std::getenv(name))
                env.push_back(std::string(name) + "=" + value);
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Even as root the program then cannot read what a file's mode
            // forbids, as any other user cannot.
            if (m_noFileOverride)
                for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
                    ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
            if (!m_errors.empty())
                if (const int errors = ::open(m_errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                    errors >= 0) {
                    ::dup2(errors, STDERR_FILENO);
                    ::close(errors);
                }
            std::vector<char*> argv = {const_cast<char*>(program)};
            for (const std::string& arg : args)
                argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            std::vector<char*> envp;
            for (const std::string& e : env)
                envp.push_back(const_cast<char*>(e.c_str()));
            envp.push_back(nullptr);
            ::execve(program, argv.data(), envp.data());
            ::_exit(127);
        }
        m_started.push_back(pid);
        return pid;
    }

    // Whether done() holds, asked at least once and then every poll until
    // the limit.
    template <class Done> static bool Within(Clock::duration limit, Clock::duration poll, Done done)
    {
        const auto end = Clock::now() + limit;
        do {
            if (done())
                return true;
            std::this_thread::sleep_for(poll);
        } while (Clock::now() < end);
        return false;
    }

    // The exit code, or -1 when the process did not end within the limit.
    static int WaitExit(pid_t pid, Clock::duration limit = smokeLimit)
    {
        int code = -1;
        Within(limit, std::chrono::milliseconds(50), [&] {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) != pid)
                return false;
            code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        });
        return code;
    }

    pid_t WindowPid(Window window)
    {
        const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", True);
        if (pidAtom == None)
            return 0;
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        pid_t pid = 0;
        if (XGetWindowProperty(m_display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data) == Success &&
            data && count == 1)
            pid = pid_t(*reinterpret_cast<unsigned long*>(data));
        if (data)
            XFree(data);
        return pid;
    }

    // A mapped top-level window of the process with that title, or with
    // anyTitle the first one other than except. Under a window manager the
    // program's windows sit inside the manager's frames.
    static constexpr const char* anyTitle = nullptr;
    Window FindWindow(pid_t pid, Clock::duration limit, const char* title = "Pelko2", Window except = None,
                      Clock::duration poll = std::chrono::milliseconds(100))
    {
        Window found = None;
        Within(limit, poll, [&] {
            XSync(m_display, False);
            found = FindWindowIn(DefaultRootWindow(m_display), 2, pid, title, except);
            return found != None;
        });
        return found;
    }
    Window FindWindowIn(Window parent, int depth, pid_t pid, const char* title, Window except)
    {
        Window root, above, *children = nullptr, found = None;
        unsigned count = 0;
        if (!XQueryTree(m_display, parent, &root, &above, &children, &count))
            return None;
        for (unsigned i = 0; i < count && found == None; ++i) {
            if (children[i] == except || !Viewable(children[i]))
                continue;
            if (WindowPid(children[i]) != pid) {
                if (depth > 0)
                    found = FindWindowIn(children[i], depth - 1, pid, title, except);
                continue;
            }
            char* name = nullptr;
            const bool titled = title == anyTitle || (XFetchName(m_display, children[i], &name) && name &&
                                                      std::string(name) == title);
            if (name)
                XFree(name);
            if (titled)
                found = children[i];
        }
        if (children)
            XFree(children);
        return found;
    }
    Window FindFrame(pid_t pid, Clock::duration limit = smokeLimit) { return FindWindow(pid, limit); }

    // What a window manager sends when the close button is pressed.
    void SendDeleteWindow(Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
        XFlush(m_display);
    }

    // Whether the window exists and is mapped where it can be seen.
    bool Viewable(Window window)
    {
        XWindowAttributes attributes;
        return XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable;
    }
    // Whether the window was unmapped or destroyed within the limit.
    bool WaitGone(Window window, Clock::duration limit = smokeLimit)
    {
        return Within(limit, std::chrono::milliseconds(50), [&] {
            XSync(m_display, False);
            return !Viewable(window);
        });
    }
    // The keyboard given to the window, as a window manager would, once the
    // server reports it there: keys typed after that reach the window.
    bool Focus(Window window, Clock::duration limit = std::chrono::seconds(5))
    {
        return Within(limit, std::chrono::milliseconds(100), [&] {
            XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
            XSync(m_display, False);
            Window focus = None;
            int revert = 0;
            XGetInputFocus(m_display, &focus, &revert);
            return focus == window;
        });
    }

    // The window's origin on the screen.
    wxPoint Origin(Window window)
    {
        int x = 0, y = 0;
        Window child;
        XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        return {x, y};
    }
    // The real pointer and keyboard, as the user's.
    void ClickAt(const wxPoint& at)
    {
        m_sim.MouseMove(at);
        Pause(150);
        m_sim.MouseClick();
        Pause(300);
    }
    void Key(int code, int modifiers = 0)
    {
        m_sim.Char(code, modifiers);
        Pause(300);
    }
    static void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    // What the screen shows of the window, saved beside the test's build
    // folder for a developer to look at.
    void Shot(Window window, const std::string& name)
    {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(m_display, window, &attributes))
            pelkotest::SaveWindowArea(m_display, window, 0, 0, attributes.width, attributes.height,
                                      wxString(PELKO_SHOT_DIR) + "/" + name + ".png");
    }

    std::string IniPath() const { return m_dir.Path("cfg/Zorvant/Pelko2/Pelko2.ini"); }

    // A project file as the program writes one: an empty project document.
    std::string WriteProject(const std::string& name)
    {
        const std::string path = m_dir.Path(name);
        d2aSmrtPtr<ZoDocument> document = new ZoDocument;
        d2aIOHandlerPelkoOut writer;
        std::ofstream out(path, std::ios::binary);
        writer.Save(out, document.Get());
        return path;
    }

    // Started, its messages at start-up closed, then closed itself.
    void StartAndClose()
    {
        const pid_t pid = Start({});
        const Window frame = FindFrame(pid);
        ASSERT_NE(frame, Window(None));
        int messages = 0;
        while (const Window message = FindWindow(pid, std::chrono::seconds(3), anyTitle, frame)) {
            ++messages;
            SendDeleteWindow(message);
            Pause(300);
            if (messages > 3)
                break;
        }
        EXPECT_EQ(messages, 1) << "one message about the settings file";
        SendDeleteWindow(frame);
        EXPECT_EQ(WaitExit(pid), 0);
    }

    TempDir m_dir;
    wxUIActionSimulator m_sim;
    Display* m_display = nullptr;
    std::vector<pid_t> m_started;
    bool m_noFileOverride = false;
    // Where the program's error output goes when set; else the test's own.
    std::string m_errors;
    // The locale's variables of the program's environment.
    std::vector<std::string> m_locale = {"LANG=C.UTF-8"};
};

TEST_F(ProgramSmokeTest, StartsShowsItsFrameAndClosesCleanlyKeepingItsGeometry)
{
    const pid_t pid = Start({});
    const Window frame = FindFrame(pid);
    ASSERT_NE(frame, Window(None)) << "no mapped window \"Pelko2\" within 20 s";
    SendDeleteWindow(frame);
    EXPECT_EQ(WaitExit(pid), 0);

    ASSERT_TRUE(wxFileName::FileExists(IniPath()));
    wxFileInputStream stream(IniPath());
    wxFileConfig ini(stream);
    long width = -1, height = -1;
    EXPECT_TRUE(ini.Read("/Window/MainFrame/width", &width));
    EXPECT_TRUE(ini.Read("/Window/MainFrame/height", &height));
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
}

TEST_F(ProgramSmokeTest, ASecondStartHandsItsFileToTheRunningOne)
{
    const std::string project = WriteProject("Anlage.pdw");
    const pid_t first = Start({});
    const Window frame = FindFrame(first);
    ASSERT_NE(frame, Window(None));

    const pid_t second = Start({project});
    EXPECT_EQ(WaitExit(second), 0);
    EXPECT_EQ(FindFrame(second, std::chrono::milliseconds(200)), Window(None));

    // The project opens from the running instance's event loop. Until the
    // project room shows its views, the document framework reports that no
    // view was made; the user closes that message.
    if (const Window message = FindWindow(first, std::chrono::seconds(3), anyTitle, frame); message != None) {
        SendDeleteWindow(message);
        Pause(300);
    }
    SendDeleteWindow(frame);
    EXPECT_EQ(WaitExit(first), 0);

    wxFileInputStream stream(IniPath());
    wxFileConfig ini(stream);
    wxString recent;
    EXPECT_TRUE(ini.Read("/History/Files/file1", &recent));
    EXPECT_EQ(wxFileName(recent).GetFullName(), "Anlage.pdw");
}

// A file name with an umlaut, given at the start or handed by a second
// start to the running program, opens in every locale: under C, without
// LANG and with LC_ALL=C the name was read as "KÃ¼hlhaus-GrÃ¶ÃŸe.pdw" and
// reported missing. The name is in the bytes the locale's file system uses
// (Latin-1 under a Latin-1 locale); the recent files name it once opened.
TEST_F(ProgramSmokeTest, AFileNameWithAnUmlautOpensFromTheCommandLineInEveryLocale)
{
    struct Row {
        const char* what;
        std::vector<std::string> locale;
        const char* name;
    };
    // Kühlhaus-Größe.pdw in UTF-8 and in Latin-1.
    const char* const utf8 = "K\xC3\xBChlhaus-Gr\xC3\xB6\xC3\x9F"
                             "e.pdw";
    const char* const latin1 = "K\xFChlhaus-Gr\xF6\xDF"
                               "e.pdw";
    const Row rows[] = {
        {"LANG=C", {"LANG=C"}, utf8},
        {"no LANG", {}, utf8},
        {"LC_ALL=C", {"LANG=de_DE.UTF-8", "LC_ALL=C"}, utf8},
        {"de_DE.UTF-8", {"LANG=de_DE.UTF-8"}, utf8},
        {"de_DE.ISO-8859-1", {"LANG=de_DE.ISO-8859-1"}, latin1},
    };
    const std::string project = WriteProject("plain.pdw");
    for (const Row& row : rows)
        for (const bool handedOver : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (handedOver ? ", handed over" : ", at the start"));
            m_locale = row.locale;
            const std::string path = m_dir.Path(row.name);
            ASSERT_EQ(std::rename(project.c_str(), path.c_str()), 0);
            pid_t running = -1;
            if (handedOver) {
                running = Start({});
                ASSERT_NE(FindFrame(running), Window(None));
                const pid_t second = Start({path});
                EXPECT_EQ(WaitExit(second), 0);
            } else {
                running = Start({path});
                ASSERT_NE(FindWindow(running, smokeLimit, anyTitle), Window(None));
            }
            Pause(1500);
            // Every window closed as the user closes it: a message, then
            // the main window.
            int code = -1;
            for (int i = 0; i < 6 && code == -1; ++i) {
                if (const Window window = FindWindow(running, std::chrono::seconds(1), anyTitle);
                    window != None)
                    SendDeleteWindow(window);
                code = WaitExit(running, std::chrono::milliseconds(700));
            }
            EXPECT_EQ(code, 0);
            ASSERT_EQ(std::rename(path.c_str(), project.c_str()), 0);
            wxFileInputStream stream(IniPath());
            wxFileConfig ini(stream);
            wxString recent;
            EXPECT_TRUE(ini.Read("/History/Files/file1", &recent));
            EXPECT_EQ(wxFileName(recent).GetFullName().utf8_string(), utf8) << "the file was not opened";
            ::unlink(IniPath().c_str());
        }
}

// A project opened at the start is shown without the toolkit's complaint
// that a window was measured before it was on screen. Under a window
// manager the main window comes on screen only after the manager has
// answered, while the project's views are made and activated already.
TEST_F(ProgramSmokeTest, AStartWithAFileMeasuresNoWindowBeforeItIsShown)
{
    const std::string project = m_dir.Path("Anlage.pdw");
    {
        std::ifstream in(PELKO_SOURCE_DIR "/tests/data/anlage.pdw", std::ios::binary);
        std::ofstream out(project, std::ios::binary);
        out << in.rdbuf();
    }
    m_errors = m_dir.Path("errors.txt");
    const pid_t pid = Start({project});
    // The main window, named after the project once it is open.
    const Window frame = FindWindow(pid, smokeLimit, "Anlage");
    ASSERT_NE(frame, Window(None)) << "no main window shows the project";
    // A message the file brings (none is expected) is closed as a user does.
    if (const Window message = FindWindow(pid, std::chrono::seconds(3), anyTitle, frame); message != None) {
        ADD_FAILURE() << "a message came with the project";
        SendDeleteWindow(message);
        Pause(300);
    }
    Shot(frame, "smoke-started-with-a-file");
    SendDeleteWindow(frame);
    EXPECT_EQ(WaitExit(pid), 0);

    std::ifstream errors(m_errors);
    int measured = 0;
    for (std::string line; std::getline(errors, line);)
        measured += line.find("ClientToScreen cannot work") != std::string::npos;
    EXPECT_EQ(measured, 0) << "windows measured before they were on screen";
}

// A settings file the program cannot read is left as it was; a damaged one
// is kept beside the clean file the program writes at exit.
TEST_F(ProgramSmokeTest, SettingsFileThatCannotBeUsedLosesNothing)
{
    ::mkdir(m_dir.Path("cfg/Zorvant").c_str(), 0700);
    ::mkdir(m_dir.Path("cfg/Zorvant/Pelko2").c_str(), 0700);
    const std::string readable = "[Sprache]\nLang=en\n[History/Files]\nfile1=/daten/Anlage.pdw\n";
    TempDir::Put(IniPath(), readable);
    ASSERT_EQ(::chmod(IniPath().c_str(), 0), 0);
    m_noFileOverride = true;
    StartAndClose();
    m_noFileOverride = false;
    ::chmod(IniPath().c_str(), 0600);
    EXPECT_TRUE(TempDir::Read(IniPath()) == readable) << "the unreadable settings file was written over";

    std::string garbage(20000, '\0');
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) % 251);
    TempDir::Put(IniPath(), garbage);
    StartAndClose();
    EXPECT_TRUE(TempDir::Read(IniPath() + ".damaged") == garbage) << "the damaged file was not kept";
    wxFileInputStream stream(IniPath());
    wxFileConfig ini(stream);
    wxString language;
    EXPECT_TRUE(ini.Read("/Sprache/Lang", &language));
    EXPECT_EQ(language, "de");
}

TEST_F(ProgramSmokeTest, EveryLibraryHasItsNameRegisteredClassInTheProgram)
{
    // Classes made by name live only if the program links their library
    // whole; one of each library.
    const char* classes[] = {"d2aDocviewModule", "d2aCanvasModule", "d2aIOHandlerPelkoIn", "FrameApp"};
    const wxString command = wxString::Format("nm -C %s 2>/dev/null", PELKO_PROGRAM);
    FILE* pipe = ::popen(command.utf8_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string symbols;
    char buffer[4096];
    while (size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        symbols.append(buffer, got);
    ::pclose(pipe);
    for (const char* name : classes)
        EXPECT_NE(symbols.find(std::string(name) + "::ms_classInfo"), std::string::npos) << name;
}

// A new project made and changed by the real pointer and keyboard, then the
// close button: the save question comes once, is answered by keys, and each
// answer does what it says. The program ends with 0 and writes its settings
// unless it was kept open.
struct CloseAnswer {
    const char* name;
    int key, modifiers;
};

class ChangedWork : public ProgramSmokeTest
{
protected:
    // The catalogue's rows of the RGL700's inputs and outputs, from the
    // main window's origin.
    static constexpr int inputRow = 420, outputRow = 336;

    // The program started, a new project with an input placed in it.
    Window ChangedProject(pid_t pid)
    {
        const Window frame = FindFrame(pid);
        if (frame == None)
            return None;
        Pause(1500);
        const wxPoint at = Origin(frame);
        // The tool bar's New; its dialog's OK.
        ClickAt(at + wxPoint(25, 41));
        const Window dialog = FindWindow(pid, std::chrono::seconds(5), anyTitle, frame);
        if (dialog == None)
            return None;
        Pause(800);
        // OK: the last button, at the dialog's lower right.
        XWindowAttributes size;
        XGetWindowAttributes(m_display, dialog, &size);
        ClickAt(Origin(dialog) + wxPoint(size.width - 72, size.height - 20));
        WaitGone(dialog, std::chrono::seconds(5));
        // The library's input, chosen once the catalogue shows it (its row
        // highlighted), then a click in the drawing places it.
        if (!Place(frame, inputRow, wxPoint(680, 430)))
            return None;
        Shot(frame, "smoke-changed-" + m_name);
        return frame;
    }
    // The element of that catalogue row, chosen once the catalogue shows it
    // (its row highlighted), placed by a click in the drawing there.
    bool Place(Window frame, int row, const wxPoint& where)
    {
        const wxPoint at = Origin(frame);
        bool chosen = false;
        for (int i = 0; i < 20 && !chosen; ++i) {
            Pause(500);
            ClickAt(at + wxPoint(90, row));
            chosen = Highlighted(frame, wxPoint(63, row - 7));
        }
        Shot(frame, "smoke-chosen-" + m_name);
        if (!chosen)
            return false;
        m_sim.MouseMove(at + wxPoint(500, 300));
        Pause(300);
        ClickAt(at + where);
        return true;
    }
    // The name typed into the chooser's name field, Return takes it and
    // closes the dialog. Should the keys not all reach the field on a busy
    // machine, the name is typed again while the dialog stays, a few times.
    bool TypeNameAndReturn(Window files, const std::string& name)
    {
        for (int attempt = 1; attempt <= 3; ++attempt) {
            if (!Focus(files))
                return false;
            m_sim.Char('A', wxMOD_CONTROL);
            m_sim.Text(name.c_str());
            Pause(500);
            Shot(files, "smoke-save-as-" + m_name + "-" + std::to_string(attempt));
            Key(WXK_RETURN);
            // The program's end takes its windows with it.
            if (WaitGone(files, std::chrono::seconds(5)))
                return true;
        }
        return false;
    }
    // Whether the pixel there has the selection's blue.
    bool Highlighted(Window window, const wxPoint& at)
    {
        XImage* pixel = XGetImage(m_display, window, at.x, at.y, 1, 1, AllPlanes, ZPixmap);
        if (!pixel)
            return false;
        const unsigned long value = XGetPixel(pixel, 0, 0);
        XDestroyImage(pixel);
        const int red = int((value >> 16) & 0xFF), blue = int(value & 0xFF);
        return blue > 180 && red < 120;
    }
    // The close button; the question, focused, answered by keys.
    Window AnswerTheQuestion(pid_t pid, Window frame, const CloseAnswer& answer)
    {
        SendDeleteWindow(frame);
        const Window question = FindWindow(pid, smokeLimit, anyTitle, frame);
        if (question == None) {
            ADD_FAILURE() << "no save question";
            return None;
        }
        Pause(500);
        Shot(question, std::string("smoke-question-") + answer.name);
        if (!Focus(question)) {
            ADD_FAILURE() << "the save question takes no keyboard focus";
            return None;
        }
        Key(answer.key, answer.modifiers);
        // Until the question is gone it is the window other than the frame
        // that a next step would find.
        if (!WaitGone(question)) {
            ADD_FAILURE() << "the save question stays after its answer";
            return None;
        }
        return question;
    }

    std::string m_name = "work";
};

class ChangedWorkAtTheCloseButton : public ChangedWork, public ::testing::WithParamInterface<CloseAnswer>
{
protected:
    void SetUp() override
    {
        ChangedWork::SetUp();
        m_name = GetParam().name;
    }
};

TEST_P(ChangedWorkAtTheCloseButton, AsksOnceAndDoesWhatTheAnswerSays)
{
    const CloseAnswer& answer = GetParam();
    // The test's folder as the documents folder, where the file dialog
    // opens. A name alone is typed there: while a whole path is typed, the
    // name field's completion list pops up over the other tests' folders in
    // /tmp, and on a busy machine the keys typed after it do not reach the
    // field.
    TempDir::Put(m_dir.Path("cfg/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"" + m_dir.Path() + "\"\n");
    const pid_t pid = Start({});
    const Window frame = ChangedProject(pid);
    ASSERT_NE(frame, Window(None)) << "no project made";
    ASSERT_NE(AnswerTheQuestion(pid, frame, answer), Window(None));
    const std::string saved = m_dir.Path("saved.pdw");
    if (answer.key == WXK_ESCAPE) {
        // Kept open: the main window is still there, asking nothing.
        Pause(1000);
        EXPECT_EQ(WaitExit(pid, std::chrono::milliseconds(10)), -1) << "the program ended";
        EXPECT_EQ(FindWindow(pid, std::chrono::milliseconds(300), anyTitle, frame), Window(None));
        Shot(frame, "smoke-kept-open");
        // Closed for good: No.
        ASSERT_NE(AnswerTheQuestion(pid, frame, {"no-after-cancel", 'N', wxMOD_ALT}), Window(None));
    } else if (answer.key == WXK_RETURN) {
        // Yes on an unnamed project: the file dialog, in the documents
        // folder, a name typed in.
        const Window files = FindWindow(pid, smokeLimit, "Speichern unter", frame);
        ASSERT_NE(files, Window(None)) << "no file dialog \"Speichern unter\"";
        EXPECT_TRUE(TypeNameAndReturn(files, "saved.pdw")) << "the file dialog did not take the typed name";
    }
    EXPECT_EQ(WaitExit(pid), 0);
    EXPECT_TRUE(wxFileName::FileExists(IniPath())) << "no settings written";
    EXPECT_EQ(wxFileName::FileExists(saved), answer.key == WXK_RETURN);
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangedWorkAtTheCloseButton,
                         ::testing::Values(CloseAnswer{"yes", WXK_RETURN, 0},
                                           CloseAnswer{"no", 'N', wxMOD_ALT},
                                           CloseAnswer{"cancel", WXK_ESCAPE, 0}),
                         [](const ::testing::TestParamInfo<CloseAnswer>& info) { return info.param.name; });

// Saved, the edit taken back with Ctrl+Z, another element placed: the
// project counts as changed again, so Alt+X asks, and Ja writes the new
// element and not the one taken back.
TEST_F(ChangedWork, AnEditAfterAnUndoPastTheSaveIsAskedForAndSaved)
{
    m_name = "undo-past-save";
    TempDir::Put(m_dir.Path("cfg/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"" + m_dir.Path() + "\"\n");
    const pid_t pid = Start({});
    const Window frame = ChangedProject(pid);
    ASSERT_NE(frame, Window(None)) << "no project made";
    // The tool bar's Save.
    ClickAt(Origin(frame) + wxPoint(82, 41));
    const Window files = FindWindow(pid, smokeLimit, "Speichern unter", frame);
    ASSERT_NE(files, Window(None)) << "no file dialog \"Speichern unter\"";
    ASSERT_TRUE(TypeNameAndReturn(files, "undo.pdw"));
    const std::string path = m_dir.Path("undo.pdw");
    ASSERT_TRUE(
        Within(smokeLimit, std::chrono::milliseconds(100), [&] { return wxFileName::FileExists(path); }));
    Pause(500);
    const std::string saved = TempDir::Read(path);
    ASSERT_NE(saved.find("r700ZocoEingang"), std::string::npos) << "the input was not saved";

    ASSERT_TRUE(Focus(frame));
    Key('Z', wxMOD_CONTROL);
    Pause(500);
    Shot(frame, "smoke-undone-" + m_name);
    ASSERT_TRUE(Place(frame, outputRow, wxPoint(760, 520))) << "no output chosen";
    Shot(frame, "smoke-output-" + m_name);

    ASSERT_TRUE(Focus(frame));
    Key('X', wxMOD_ALT);
    const Window question = FindWindow(pid, smokeLimit, anyTitle, frame);
    ASSERT_NE(question, Window(None)) << "Alt+X ended the program without asking";
    Pause(500);
    Shot(question, "smoke-question-" + m_name);
    ASSERT_TRUE(Focus(question));
    Key(WXK_RETURN);
    EXPECT_EQ(WaitExit(pid), 0);
    const std::string file = TempDir::Read(path);
    EXPECT_NE(file.find("r700ZocoAusgang"), std::string::npos) << "the output is not in the file";
    EXPECT_EQ(file.find("r700ZocoEingang"), std::string::npos) << "the input taken back is still in the file";
}

// Start-up until the main window is mapped, against a bare wx program
// showing one frame, started alternately in the same run; printed (the goal
// is within 1.5).
TEST_F(ProgramSmokeTest, StartUpAgainstABareFrame)
{
    constexpr int rounds = 3;
    const auto startUp = [&](const char* program) {
        const auto begin = Clock::now();
        const pid_t pid = Start(program, {});
        const Window frame = FindWindow(pid, smokeLimit, "Pelko2", None, std::chrono::milliseconds(2));
        const auto took = Clock::now() - begin;
        EXPECT_NE(frame, Window(None)) << program << " showed no window";
        if (frame != None) {
            SendDeleteWindow(frame);
            EXPECT_EQ(WaitExit(pid), 0) << program;
        }
        return std::chrono::duration<double, std::milli>(took).count();
    };
    // The first start of each warms the file cache.
    startUp(PELKO_BARE_FRAME);
    startUp(PELKO_PROGRAM);
    double bare = 0, ours = 0;
    for (int i = 0; i < rounds; ++i) {
        bare += startUp(PELKO_BARE_FRAME);
        ours += startUp(PELKO_PROGRAM);
    }
    RecordProperty("startup_ms", int(ours / rounds));
    RecordProperty("bare_frame_ms", int(bare / rounds));
    std::printf(
        "start-up: %.0f ms to the main window, %.0f ms for a bare frame, ratio %.2f (goal within 1.5)\n",
        ours / rounds, bare / rounds, ours / bare);
}

} // namespace
