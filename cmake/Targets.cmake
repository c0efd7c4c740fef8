# quorvane_library(NAME [PUBLIC lib...] [PRIVATE lib...] [EXCEPT file...])
#
# Makes the current folder one static library. Its headers are visible only to targets that link it, so an
# include against the direction of the architecture does not compile.
function(quorvane_library name)
    cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE;EXCEPT" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(REMOVE_ITEM sources ${arg_EXCEPT} "")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# quorvane_test(NAME [DISPLAY] LINK lib...)
#
# Makes the current folder one GoogleTest program and one CTest test. It runs with settings and log folders of
# its own and, with DISPLAY, on a virtual screen of its own.
function(quorvane_test name)
    cmake_parse_arguments(arg "DISPLAY" "" "LINK" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINK} GTest::gmock GTest::gtest_main)
    if(arg_DISPLAY)
        set(display --display)
    endif()
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/isolated.sh ${display} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT 900)
endfunction()

# Adds every subfolder that has a CMakeLists.txt.
function(quorvane_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
