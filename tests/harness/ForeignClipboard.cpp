/*
 * Runs a separate program that owns an X selection and ties its life to an object. The
 * constructors turn their arguments into options; Start spawns the program with pipes as its
 * standard input and output and waits for its first word, which decides what Owns tells. The input
 * pipe's write end stays open while the object lives, and closing it in the destructor lets the
 * program end. Hang and Wake stop and continue it by signals.
 */
#include "ForeignClipboard.h"

#include <csignal>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace pelkotest
{

ForeignClipboard::ForeignClipboard(const wxString& text, Answers answers, const char* selection)
{
    std::vector<std::string> options;
    if (answers == Answers::Never)
        options.push_back("--never-answer");
    Start(selection, text, options);
}

ForeignClipboard::ForeignClipboard(const wxString& text, Answers answers, const Drop& drop)
{
    std::vector<std::string> options{"--drop-on", std::to_string(drop.window), std::to_string(drop.x),
                                     std::to_string(drop.y)};
    if (answers == Answers::Never)
        options.push_back("--never-answer");
    Start("XdndSelection", text, options);
}

ForeignClipboard::ForeignClipboard(const wxString& text, long delayMs, const char* selection)
{
    Start(selection, text, {"--answer-after", std::to_string(delayMs)});
}

void ForeignClipboard::Start(const char* selection, const wxString& text,
                             const std::vector<std::string>& options)
{
    int input[2], output[2];
    // With O_CLOEXEC the program gets just the two ends copied to descriptors 0 and 1 below. If it
    // inherited input[1] too, its own copy would keep its input from reaching the end.
    if (pipe2(input, O_CLOEXEC) != 0)
        return;
    if (pipe2(output, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::vector<char*> args{const_cast<char*>(PELKO_SELECTION_OWNER)};
    for (const std::string& option : options)
        args.push_back(const_cast<char*>(option.c_str()));
    args.insert(args.end(), {const_cast<char*>(selection), const_cast<char*>(utf8.data()), nullptr});
    const bool started =
        posix_spawn(&m_pid, PELKO_SELECTION_OWNER, &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        m_pid = -1;
    close(input[0]);
    // Closed before the read: once the program holds the last write end, its exit makes read
    // return 0 instead of waiting forever.
    close(output[1]);
    m_input = input[1];
    char said[6] = {};
    m_owns = started && read(output[0], said, 5) == 5 && std::string_view(said) == "ready";
    close(output[0]);
}

void ForeignClipboard::Hang()
{
    if (m_pid > 0 && kill(m_pid, SIGSTOP) == 0)
        m_hung = true;
}

void ForeignClipboard::Wake()
{
    // The exchange lets one caller alone send the signal when a test thread and the destructor
    // both wake it.
    if (m_pid > 0 && m_hung.exchange(false))
        kill(m_pid, SIGCONT);
}

ForeignClipboard::~ForeignClipboard()
{
    // A stopped program reads its closed input only once it goes on; one
    // that lost its selection has ended already.
    Wake();
    if (m_input >= 0)
        close(m_input);
    if (m_pid > 0)
        waitpid(m_pid, nullptr, 0);
}

} // namespace pelkotest
