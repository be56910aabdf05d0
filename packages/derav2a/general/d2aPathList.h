// A list of search folders. Folders are added with the toolkit path list's
// own Add, which normalises them and keeps each folder once.
#pragma once

#include <wx/filefn.h>

class d2aPathList : public wxPathList
{
public:
    using wxPathList::wxPathList;
};
