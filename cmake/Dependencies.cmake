# Third-party libraries, all from Debian packages. Their include folders are
# SYSTEM includes: several of their headers warn under C++20.

find_package(wxWidgets 3.2 REQUIRED COMPONENTS xrc propgrid aui html adv core xml net base)
add_library(pelko_wx INTERFACE)
target_include_directories(pelko_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(pelko_wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(pelko_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(pelko_wx INTERFACE ${wxWidgets_LIBRARIES})

find_package(EXPAT REQUIRED)
find_package(Freetype REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(TIFF REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(AGG REQUIRED IMPORTED_TARGET libagg)
add_library(pelko_agg INTERFACE)
get_target_property(_agg_inc PkgConfig::AGG INTERFACE_INCLUDE_DIRECTORIES)
target_include_directories(pelko_agg SYSTEM INTERFACE ${_agg_inc})
target_link_libraries(pelko_agg INTERFACE PkgConfig::AGG)

# The printing tests write PDF through cairo, as printers under GTK do.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)

find_package(GTest REQUIRED)
find_package(benchmark QUIET)
find_package(Threads REQUIRED)
