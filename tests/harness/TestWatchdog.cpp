/*
 * Runs a second thread that sleeps until the running test's deadline and, if that test is still
 * going then, prints the test thread's stack and aborts the process. The gtest callbacks change
 * the name, deadline and running flag under one mutex and wake the thread, which checks them
 * again. The stack is collected by a signal handler on the test thread and printed by the watchdog
 * thread, with g_frameCount as the handover.
 */
#include "TestWatchdog.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cxxabi.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace pelkotest
{

namespace
{

// Filled by the hung thread itself, in the handler of the signal the
// watchdog sends it: only that thread can walk its own stack.
void* g_frames[64];
// Stays -1 until the handler has run. It is set after g_frames is filled, so a reader that sees a
// count may read that many entries.
std::atomic<int> g_frameCount{-1};

void TakeFrames(int)
{
    g_frameCount = backtrace(g_frames, 64);
}

// One frame: the binary's own by function and line (addr2line reads the
// debug information), a library's by its exported name.
void PrintFrame(void* frame)
{
    Dl_info info{};
    if (!dladdr(frame, &info) || !info.dli_fname)
        return;
    // A return address lies just past its call, so one less falls inside the call and yields its
    // line: base 0x1000 and frame 0x1050 give 0x4f.
    const auto offset = static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(frame) -
                                                        reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1);
    if (info.dli_sname) {
        int status = -1;
        char* name = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
        std::fprintf(stderr, "  %s (%s)\n", status == 0 ? name : info.dli_sname, info.dli_fname);
        std::free(name);
        return;
    }
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&PrintFrame), &self) && self.dli_fbase == info.dli_fbase) {
        // The pid is written out because /proc/self would mean the addr2line process once the
        // command runs.
        char command[128];
        std::snprintf(command, sizeof command, "addr2line -C -f -i -p -e /proc/%d/exe 0x%llx", int(getpid()),
                      offset);
        if (FILE* lines = popen(command, "r")) {
            char line[1024];
            while (std::fgets(line, sizeof line, lines))
                std::fprintf(stderr, "  %s", line);
            if (pclose(lines) == 0)
                return;
        }
    }
    std::fprintf(stderr, "  +0x%llx (%s)\n", offset, info.dli_fname);
}

} // namespace

// Has to be constructed on the thread that runs the tests, since that is the thread PrintMainStack
// later signals.
TestWatchdog::TestWatchdog(std::chrono::seconds limit)
    : m_limit(limit), m_main(pthread_self()), m_thread([this] { Watch(); })
{
    // The first call loads what backtrace needs, outside any handler.
    void* frame;
    backtrace(&frame, 1);
}

void TestWatchdog::PrintMainStack()
{
    struct sigaction action{};
    action.sa_handler = TakeFrames;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR2, &action, nullptr);
    if (pthread_kill(m_main, SIGUSR2) != 0)
        return;
    // Waits at most 200 times 10 ms; if the handler has not run by then, the count is still -1 and
    // no stack is printed.
    for (int waited = 0; g_frameCount < 0 && waited < 200; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (const int count = g_frameCount; count > 0) {
        std::fprintf(stderr, "where the test stands:\n");
        for (int i = 0; i < count; ++i)
            PrintFrame(g_frames[i]);
        std::fflush(stderr);
    }
}

TestWatchdog::~TestWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

std::chrono::seconds TestWatchdog::LimitFromEnvironment()
{
    const char* text = std::getenv("PELKO_TEST_TIMEOUT");
    if (!text || !*text)
        return std::chrono::seconds(120);
    char* end = nullptr;
    const long seconds = std::strtol(text, &end, 10);
    // "90" gives 90, while "90s" and "-5" fall back to 120. A 0 is kept and leaves m_running false
    // in OnTestStart.
    return std::chrono::seconds(*end == '\0' && seconds >= 0 ? seconds : 120);
}

void TestWatchdog::OnTestStart(const ::testing::TestInfo& info)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_test = std::string(info.test_suite_name()) + "." + info.name();
        m_deadline = std::chrono::steady_clock::now() + m_limit;
        m_running = m_limit.count() > 0;
    }
    m_wake.notify_all();
}

void TestWatchdog::OnTestEnd(const ::testing::TestInfo&)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_wake.notify_all();
}

void TestWatchdog::Watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_quit) {
        if (!m_running) {
            m_wake.wait(lock);
            continue;
        }
        const auto deadline = m_deadline;
        // A timeout counts only for the test it was set for: if the next test starts before the
        // mutex is taken back, m_deadline differs and the loop waits anew.
        if (m_wake.wait_until(lock, deadline) == std::cv_status::timeout && m_running && m_deadline == deadline) {
            std::fprintf(stderr, "\n[  HUNG    ] %s ran longer than %lld s (PELKO_TEST_TIMEOUT); aborting\n",
                         m_test.c_str(), static_cast<long long>(m_limit.count()));
            std::fflush(stderr);
            PrintMainStack();
            std::abort();
        }
    }
}

} // namespace pelkotest
