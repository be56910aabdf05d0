#include "TestWatchdog.h"

#include <cstdio>
#include <cstdlib>

namespace pelkotest
{

TestWatchdog::TestWatchdog(std::chrono::seconds limit) : m_limit(limit), m_thread([this] { Watch(); }) {}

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
        if (m_wake.wait_until(lock, deadline) == std::cv_status::timeout && m_running && m_deadline == deadline) {
            std::fprintf(stderr, "\n[  HUNG    ] %s ran longer than %lld s (PELKO_TEST_TIMEOUT); aborting\n",
                         m_test.c_str(), static_cast<long long>(m_limit.count()));
            std::fflush(stderr);
            std::abort();
        }
    }
}

} // namespace pelkotest
