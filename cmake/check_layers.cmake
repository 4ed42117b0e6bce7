# Fails when a source file includes a project header from a folder above its
# own. Run as: cmake -DSOURCE_DIR=<src> -P check_layers.cmake
#
cmake_minimum_required(VERSION 3.25)

# The folders, top to bottom; each may include its own folder and those
# below it. Files directly in src/ (main.cpp) stand at the top with shell.
set(layers shell editor hardcopy console solver cipher book base)
# The companion program stands on top beside shell, on the book library only.
set(allowed_glimbook glimbook solver cipher book base)
# The book library: no console, no editor, no curses.
set(library solver cipher book base)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<src> -P check_layers.cmake")
endif()
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)

foreach(layer IN LISTS layers)
  list(FIND layers ${layer} rank)
  list(SUBLIST layers ${rank} -1 allowed_${layer})
endforeach()
set(allowed_ ${layers} glimbook)  # src/ itself

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT sources)
foreach(source IN LISTS sources)
  set(folder "")
  if(source MATCHES "^([^/]+)/")
    set(folder ${CMAKE_MATCH_1})
  endif()
  if(NOT DEFINED allowed_${folder})
    string(APPEND faults "  ${source}: src/${folder}/ has no place in the layer order\n")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/[^\"]*\"")
      set(target ${CMAKE_MATCH_1})
      list(FIND allowed_${folder} ${target} found)
      if(found EQUAL -1)
        string(REGEX REPLACE "^.*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
        string(APPEND faults "  ${source} includes ${header}, from a folder above its own\n")
      endif()
    elseif(line MATCHES "<n?cursesw?\\.h>|<term\\.h>" AND folder IN_LIST library)
      string(APPEND faults "  ${source} includes curses, which the book library must not need\n")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN layers ", " order)
  list(JOIN library ", " library_text)
  message(FATAL_ERROR "Includes that point up (the order, top to bottom: "
                      "${order}; glimbook uses only ${library_text}):\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files: every include points to its own folder or one below")
