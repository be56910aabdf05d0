# Compiler launcher and warning flags shared by every target.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Precompiled headers need these for ccache to reuse results.
  set(PELKO_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${PELKO_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${PELKO_LAUNCHER})
endif()

add_library(pelko_warnings INTERFACE)
target_compile_options(pelko_warnings INTERFACE -Wall -Wextra)
if(PELKO_WERROR)
  target_compile_options(pelko_warnings INTERFACE -Werror)
  # Under the address sanitizer GCC takes members of std::regex's states for
  # maybe unset, in the library's own code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_FLAGS MATCHES "-fsanitize=[a-z,]*address")
    target_compile_options(pelko_warnings INTERFACE -Wno-maybe-uninitialized)
  endif()
endif()

# Sized deallocation is part of the language since C++14 and GCC has it on;
# Clang before 19 leaves it off unless asked, and then lacks the sized forms
# of the global operator delete that class allocators hand back to.
# Clang's -Wall also warns where a class declares a virtual function of the
# name of one of its base with other parameters (the readers' Load and Save
# beside the object's own) and where an aggregate's inner braces are left
# out; GCC's does not, and the code does both on purpose.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fsized-deallocation>)
  # After -Wall, which would switch them on again.
  target_compile_options(pelko_warnings INTERFACE -Wno-overloaded-virtual -Wno-missing-braces)
endif()
