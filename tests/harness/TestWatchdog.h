// A bound on every single test: a test that runs longer than its limit (a
// wait that never ends, a modal dialog nobody answers) is named on stderr
// with the stack of the thread that runs it, and the binary aborts, so a
// suite fails instead of hanging and tells where. The limit is
// PELKO_TEST_TIMEOUT seconds (default 120; 0 switches the bound off, for a
// debugger).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>

namespace pelkotest
{

class TestWatchdog : public ::testing::EmptyTestEventListener
{
public:
    explicit TestWatchdog(std::chrono::seconds limit);
    ~TestWatchdog() override;
    TestWatchdog(const TestWatchdog&) = delete;
    TestWatchdog& operator=(const TestWatchdog&) = delete;

    // The limit from the environment.
    static std::chrono::seconds LimitFromEnvironment();

    void OnTestStart(const ::testing::TestInfo& info) override;
    void OnTestEnd(const ::testing::TestInfo& info) override;

private:
    void Watch();
    void PrintMainStack();

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_test;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_running = false;
    bool m_quit = false;
    const pthread_t m_main;
    std::thread m_thread;
};

} // namespace pelkotest
