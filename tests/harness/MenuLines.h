// A menu as lines for comparing: the labels with their accelerators,
// submenus indented below their item, "-" for a separator.
#pragma once

#include <wx/menu.h>

#include <string>
#include <vector>

namespace pelkotest
{

inline void DescribeMenu(const wxMenu& menu, const std::string& indent, std::vector<std::string>& out)
{
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator()) {
            out.push_back(indent + "-");
            continue;
        }
        out.push_back(indent + item->GetItemLabel().utf8_string());
        if (item->GetSubMenu())
            DescribeMenu(*item->GetSubMenu(), indent + "  ", out);
    }
}

} // namespace pelkotest
