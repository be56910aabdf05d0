// Small concrete handlers over the abstract writer and reader, so tests can
// drive them on string streams.
#pragma once

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <sstream>
#include <string>

namespace xmltest
{

class Writer : public d2aIOHandlerXMLWrite
{
public:
    bool CanSave(d2aObject*) override { return true; }
    bool Save(std::ostream&, d2aObject*) override { return false; }

    // Starts a save on a fresh string stream.
    void Begin()
    {
        m_out.str(std::string());
        m_out.clear();
        SetStream(&m_out);
        InitializeSave();
    }
    // Ends the save and yields every byte written.
    std::string End()
    {
        ResetSave();
        return m_out.str();
    }

private:
    std::ostringstream m_out;
};

class Reader : public d2aIOHandlerXMLPullExpat
{
public:
    bool CanLoad(std::istream&, d2aObject*, const wxClassInfo*) override { return true; }
    bool Load(std::istream&, d2aObject*) override { return false; }

    // Starts a load of the given bytes.
    void Begin(const std::string& xml)
    {
        m_in.str(xml);
        m_in.clear();
        SetStream(&m_in);
        InitializeLoad();
    }

private:
    std::istringstream m_in;
};

} // namespace xmltest
