#pragma once

#include <dlfcn.h>

// A function of the toolkit already loaded, looked up by its name: the few
// toolkit calls the window library does not offer are reached without
// building against the toolkit itself. Null where the toolkit lacks it.
template <class F> void ZoToolkitFunction(F& function, const char* name)
{
    function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}
