# The sources of the current folder and of its subfolders, but for those that have a CMakeLists.txt of their own.
function(quorvane_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# quorvane_library(NAME [PUBLIC lib...] [PRIVATE lib...])
#
# Makes the current folder, without its main.cpp, one static library. Its headers are visible only to targets that
# link it, so an include against the direction of the architecture does not compile.
function(quorvane_library name)
    cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE" ${ARGN})
    quorvane_folder_sources(sources)
    list(REMOVE_ITEM sources main.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# quorvane_program(NAME lib...)
#
# Makes the current folder one program.
function(quorvane_program name)
    quorvane_folder_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# quorvane_run(NAME [DISPLAY] [TIMEOUT seconds] COMMAND program argument...)
#
# Makes a run of one of our programs a CTest test. It has settings and log folders of its own and, with DISPLAY, a
# virtual screen of its own.
function(quorvane_run name)
    cmake_parse_arguments(arg "DISPLAY" "TIMEOUT" "COMMAND" ${ARGN})
    if(arg_DISPLAY)
        set(display --display)
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 900)
    endif()
    list(POP_FRONT arg_COMMAND program)
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/isolated.sh ${display} $<TARGET_FILE:${program}> ${arg_COMMAND})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
endfunction()

# quorvane_test(NAME [DISPLAY] LINK lib...)
#
# Makes the current folder one GoogleTest program, and its run one test.
function(quorvane_test name)
    cmake_parse_arguments(arg "" "" "LINK" ${ARGN})
    quorvane_program(${name} ${arg_LINK} GTest::gmock GTest::gtest_main)
    quorvane_run(${name} ${arg_UNPARSED_ARGUMENTS} COMMAND ${name})
endfunction()

# Adds every subfolder that has a CMakeLists.txt.
function(quorvane_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
