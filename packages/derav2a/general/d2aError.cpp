#include <derav2a/general/d2aError.h>
#include <derav2a/general/d2aValueUtils.h>

d2aError::d2aError(const wxString& idName, const wxString& message, bool warning)
    : m_id(GetXRCIdOfName(idName.empty() ? wxString("d2aError_NoError") : idName, wxID_NONE)),
      m_message(message), m_warning(warning)
{
}

wxString d2aError::GetErrorMessage() const
{
    // An empty text would fetch a catalog's header entry.
    if (m_message.empty())
        return m_message;
    return wxGetTranslation(m_message);
}
