/*
 * Puts a wrapper around the toolkit's narrow/wide conversion that returns the inner result
 * unchanged but reports a failure when the text has a UTF-8 form. Reports go through Lost into one
 * record guarded by a mutex, which either fails the running test at once or keeps the text until
 * OnTestStart raises it. Install puts the wrapper in place, and the listener has to be registered
 * with gtest for the early losses to surface.
 */
#include "TextConversionWatch.h"

#include <wx/strconv.h>

#include <cwchar>
#include <mutex>
#include <set>
#include <string>

namespace pelkotest
{

namespace
{

struct Losses {
    std::mutex mutex;
    // Lost before the first test, for it to report.
    std::set<std::string> early;
    // Named in the test that runs, once each.
    std::set<std::string> named;
};

Losses& TheLosses()
{
    static Losses losses;
    return losses;
}

void Lost(const std::string& text)
{
    Losses& losses = TheLosses();
    std::lock_guard<std::mutex> lock(losses.mutex);
    if (!::testing::UnitTest::GetInstance()->current_test_info()) {
        losses.early.insert(text);
        return;
    }
    // The insert tells whether the text is new, so a label lost ten times in one test gives one
    // failure.
    if (losses.named.insert(text).second)
        ADD_FAILURE() << "the narrow text \"" << text << "\" came out empty in the locale's codeset";
}

class WatchedConversion : public wxMBConv
{
public:
    explicit WatchedConversion(const wxMBConv& inner) : m_inner(inner.Clone()) {}
    WatchedConversion(const WatchedConversion&) = delete;
    WatchedConversion& operator=(const WatchedConversion&) = delete;
    ~WatchedConversion() override { delete m_inner; }

    size_t ToWChar(wchar_t* dst, size_t dstLen, const char* src, size_t srcLen) const override
    {
        const size_t result = m_inner->ToWChar(dst, dstLen, src, srcLen);
        // Bytes that are not UTF-8 either are not reported: under an ASCII codeset C3 A9 is named,
        // a lone E9 is not.
        if (result == wxCONV_FAILED && src && wxConvUTF8.ToWChar(nullptr, 0, src, srcLen) != wxCONV_FAILED)
            Lost(srcLen == wxNO_LEN ? std::string(src) : std::string(src, srcLen));
        return result;
    }
    size_t FromWChar(char* dst, size_t dstLen, const wchar_t* src, size_t srcLen) const override
    {
        const size_t result = m_inner->FromWChar(dst, dstLen, src, srcLen);
        if (result == wxCONV_FAILED && src) {
            const wxScopedCharBuffer utf8 =
                wxConvUTF8.cWC2MB(src, srcLen == wxNO_LEN ? std::wcslen(src) : srcLen, nullptr);
            if (utf8.data())
                Lost(std::string(utf8.data(), utf8.length()));
        }
        return result;
    }
    size_t GetMBNulLen() const override { return m_inner->GetMBNulLen(); }
    // Wraps a fresh copy of the inner conversion, so the clone keeps watching and has its own
    // m_inner to delete.
    wxMBConv* Clone() const override { return new WatchedConversion(*m_inner); }

private:
    wxMBConv* m_inner;
};

} // namespace

void TextConversionWatch::Install()
{
    // Never freed: the toolkit converts with it until the process ends.
    static WatchedConversion* const watched = new WatchedConversion(wxConvLibc);
    // Compared before wxConvLibcPtr changes, because wxConvLibc is read through that pointer and
    // would then be the wrapper itself.
    if (wxConvCurrent == &wxConvLibc)
        wxConvCurrent = watched;
    wxConvLibcPtr = watched;
}

void TextConversionWatch::OnTestStart(const ::testing::TestInfo&)
{
    Losses& losses = TheLosses();
    std::set<std::string> early;
    {
        std::lock_guard<std::mutex> lock(losses.mutex);
        losses.named.clear();
        // Leaves the shared set empty, so later tests do not repeat these texts, and lets the
        // failures be raised after the lock is released.
        early.swap(losses.early);
    }
    for (const std::string& text : early)
        ADD_FAILURE() << "the narrow text \"" << text
                      << "\" came out empty in the locale's codeset while the program started";
}

} // namespace pelkotest
