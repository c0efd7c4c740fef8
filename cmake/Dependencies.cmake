# Every library comes from the distribution (packages.txt) and is offered here as one imported target.

find_package(PkgConfig REQUIRED)
find_package(Boost REQUIRED)
find_package(X11 REQUIRED)
find_package(TIFF REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(gtk REQUIRED IMPORTED_TARGET gtk+-3.0)
pkg_check_modules(gtkmm REQUIRED IMPORTED_TARGET gtkmm-3.0)

function(import_wxwidgets target)
    find_package(wxWidgets 3.2 REQUIRED COMPONENTS ${ARGN})
    add_library(${target} INTERFACE IMPORTED)
    target_include_directories(${target} INTERFACE ${wxWidgets_INCLUDE_DIRS})
    target_compile_definitions(${target} INTERFACE ${wxWidgets_DEFINITIONS})
    target_link_libraries(${target} INTERFACE ${wxWidgets_LIBRARIES})
endfunction()
import_wxwidgets(wx::base base)
import_wxwidgets(wx::core core base)

# OpenCV's own CMake package comes only with the whole of OpenCV; two modules are all that is needed.
find_path(OPENCV_INCLUDE_DIR opencv2/imgproc.hpp PATH_SUFFIXES opencv4 REQUIRED)
add_library(OpenCV::imgproc INTERFACE IMPORTED)
target_include_directories(OpenCV::imgproc INTERFACE ${OPENCV_INCLUDE_DIR})
target_link_libraries(OpenCV::imgproc INTERFACE opencv_imgproc opencv_core)

# Debian's MuPDF is a static library that does not name what it depends on.
find_library(MUPDF_LIBRARY mupdf REQUIRED)
add_library(MuPDF::mupdf INTERFACE IMPORTED)
target_link_libraries(MuPDF::mupdf INTERFACE
    ${MUPDF_LIBRARY} mupdf-third mujs gumbo openjp2 jbig2dec jpeg z freetype harfbuzz m)
