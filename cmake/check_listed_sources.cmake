# Fails, naming each, on a .cpp under ROOT's FOLDERS (and not under an
# EXCLUDE folder) that LISTED_FILE, one absolute path a line, does not hold.
# Run at configure by glimwork_check_listed, or as
#   cmake -DROOT=<dir> -DFOLDERS=<a;b> -DLISTED_FILE=<file> -P check_listed_sources.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT FOLDERS OR NOT LISTED_FILE)
  message(FATAL_ERROR "usage: cmake -DROOT=<dir> -DFOLDERS=<a;b> -DLISTED_FILE=<file> "
                      "[-DEXCLUDE=<c;d>] -P check_listed_sources.cmake")
endif()
get_filename_component(ROOT ${ROOT} ABSOLUTE)
file(STRINGS ${LISTED_FILE} listed)

# At configure, a .cpp added later makes the next build configure again,
# and so meet this check.
set(configure_depends "")
if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(configure_depends CONFIGURE_DEPENDS)
endif()

set(unlisted "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE found ${configure_depends} RELATIVE ${ROOT} ${ROOT}/${folder}/*.cpp)
  list(SORT found)
  foreach(file IN LISTS found)
    set(excluded FALSE)
    foreach(other IN LISTS EXCLUDE)
      if(file MATCHES "^${other}/")
        set(excluded TRUE)
      endif()
    endforeach()
    if(NOT excluded AND NOT "${ROOT}/${file}" IN_LIST listed)
      # Each folder's files are listed in its own CMake file, or the
      # nearest one above it; those of src/ in src/sources.cmake.
      get_filename_component(where ${file} DIRECTORY)
      while(where AND NOT EXISTS ${ROOT}/${where}/CMakeLists.txt
            AND NOT EXISTS ${ROOT}/${where}/sources.cmake)
        get_filename_component(where ${where} DIRECTORY)
      endwhile()
      if(EXISTS ${ROOT}/${where}/sources.cmake)
        set(list_file ${where}/sources.cmake)
      elseif(where)
        set(list_file ${where}/CMakeLists.txt)
      else()
        set(list_file CMakeLists.txt)
      endif()
      string(APPEND unlisted "\n  ${file} (list it in ${list_file})")
    endif()
  endforeach()
endforeach()

if(unlisted)
  message(FATAL_ERROR "Sources in no list, so never built:${unlisted}")
endif()
