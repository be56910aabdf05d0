#include "common/ZoTextEncoding.h"

size_t ZoTextEncoding::ToWChar(wchar_t* dst, size_t dstLen, const char* src, size_t srcLen) const
{
    // The locale's codeset only where the bytes are no UTF-8: a text of the
    // C library in a Latin-1 locale is hardly ever well-formed UTF-8 by
    // chance, and every ASCII text reads the same either way.
    const size_t utf8 = wxConvUTF8.ToWChar(dst, dstLen, src, srcLen);
    return utf8 != wxCONV_FAILED ? utf8 : m_locale.ToWChar(dst, dstLen, src, srcLen);
}

size_t ZoTextEncoding::FromWChar(char* dst, size_t dstLen, const wchar_t* src, size_t srcLen) const
{
    // What goes out comes back in whole: the locale's codeset may lack the
    // characters (ASCII has no umlaut) and would make it empty.
    return wxConvUTF8.FromWChar(dst, dstLen, src, srcLen);
}

void ZoTextEncoding::Install()
{
    // Never freed: the toolkit converts with it until the process ends.
    static ZoTextEncoding* const encoding = new ZoTextEncoding;
    wxConvLibcPtr = encoding;
    wxConvCurrent = encoding;
}
