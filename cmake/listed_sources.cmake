# Sources are listed by name, never globbed. These functions record every
# list and fail the configure on a .cpp that is in none, so that a file
# added and forgotten is not left out of the build unseen.

# glimwork_listed(VAR [BASE_DIR]): makes the files of the list VAR absolute
# (relative to BASE_DIR, else the current source folder) and records them.
function(glimwork_listed var)
  set(base ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARGC GREATER 1)
    set(base ${ARGV1})
  endif()
  set(files "")
  foreach(file IN LISTS ${var})
    if(IS_ABSOLUTE ${file})
      list(APPEND files ${file})
    else()
      list(APPEND files ${base}/${file})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY GLIMWORK_LISTED_SOURCES ${files})
  set(${var} ${files} PARENT_SCOPE)
endfunction()

# glimwork_check_listed(ROOT FOLDERS... [EXCLUDE FOLDERS...]): fails when a
# .cpp under ROOT's FOLDERS (but not under an EXCLUDE one) is in no list
# recorded so far.
function(glimwork_check_listed root)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCLUDE")
  get_property(listed GLOBAL PROPERTY GLIMWORK_LISTED_SOURCES)
  list(JOIN listed "\n" listed_text)
  set(LISTED_FILE ${CMAKE_CURRENT_BINARY_DIR}/listed_sources.txt)
  file(WRITE ${LISTED_FILE} "${listed_text}\n")
  set(ROOT ${root})
  set(FOLDERS ${arg_FOLDERS})
  set(EXCLUDE ${arg_EXCLUDE})
  include(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_listed_sources.cmake)
endfunction()
