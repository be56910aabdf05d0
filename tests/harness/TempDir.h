// A fresh folder under /tmp for one test, removed with everything in it.
#pragma once

#include <wx/filename.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace pelkotest
{

class TempDir
{
public:
    TempDir()
    {
        char tmpl[] = "/tmp/pelkotestXXXXXX";
        // mkdtemp writes the final name into tmpl, which must be a writable array; on failure
        // m_path stays empty and the destructor removes nothing.
        if (::mkdtemp(tmpl))
            m_path = tmpl;
    }
    ~TempDir()
    {
        if (!m_path.empty())
            wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string Path(const std::string& name) const { return m_path + "/" + name; }

    static std::string Read(const std::string& path)
    {
        // A file that cannot be opened reads as an empty string, the same as an empty file.
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void Put(const std::string& path, const std::string& bytes)
    {
        // The unnamed stream closes at the end of this statement, so a Read that follows sees all
        // the bytes.
        std::ofstream(path, std::ios::binary) << bytes;
    }

private:
    std::string m_path;
};

} // namespace pelkotest
