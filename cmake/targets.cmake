# quoits_sources(<variable> <folder>...)
#
# Every source under the folders, except each main.cpp.
function(quoits_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# quoits_library(<name> FOLDERS <folder>... [USES <library>...])
#
# Classes enter the type registry from their own source file, which a linker would drop from an archive, so
# the objects are linked directly. That also makes every undefined symbol an error, called or not.
function(quoits_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
  quoits_sources(sources ${arg_FOLDERS})
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC ${arg_USES})
  target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
endfunction()

# quoits_floor(<floor> FOLDERS <folder>... [BELOW <floor>...])
#
# The library quoits_<floor> of the sources under the folders, which sees the headers of its own floor and of
# the floors below it and no others: an include of a higher floor is not found. So that each floor sees only
# those, its folders stand, as links, in a folder of the build's own, beside the list of the library's object
# files, whose symbols tests/app/floors_test.cpp holds to the floors.
function(quoits_floor floor)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;BELOW")
  set(view ${CMAKE_BINARY_DIR}/floors/${floor}/src)
  file(MAKE_DIRECTORY ${view})
  foreach(folder IN LISTS arg_FOLDERS)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    set_property(GLOBAL PROPERTY quoits_floor_of_${folder} ${floor})
  endforeach()
  set(views ${view})
  foreach(below IN LISTS arg_BELOW)
    get_property(below_views GLOBAL PROPERTY quoits_views_of_${below})
    list(APPEND views ${below_views})
  endforeach()
  list(REMOVE_DUPLICATES views)
  set_property(GLOBAL PROPERTY quoits_views_of_${floor} ${views})

  list(TRANSFORM arg_BELOW PREPEND quoits_ OUTPUT_VARIABLE below_libraries)
  quoits_library(quoits_${floor} FOLDERS ${arg_FOLDERS} USES quoits_headers ${below_libraries})
  target_include_directories(quoits_${floor} PUBLIC ${view})
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/floors/${floor}/objects
    CONTENT "$<JOIN:$<FILTER:$<TARGET_OBJECTS:quoits_${floor}>,INCLUDE,\.o$>,\n>\n")
endfunction()

# quoits_upward_calls(<document>)
#
# Lets each source that a row of the document's table of upward calls names see the headers of the floors
# that the row names, and of those below them. Rows name the source and then the headers, all in backticks.
function(quoits_upward_calls document)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${document})
  file(STRINGS ${document} rows REGEX "^\\| `[a-z_/]+\\.cpp` \\|")
  foreach(row IN LISTS rows)
    string(REGEX MATCHALL "`[a-z_/]+\\.(cpp|h)`" paths "${row}")
    list(TRANSFORM paths STRIP)
    list(TRANSFORM paths REPLACE "`" "")
    list(POP_FRONT paths source)
    set(granted)
    foreach(header IN LISTS paths)
      string(REGEX REPLACE "/.*" "" folder ${header})
      get_property(floor GLOBAL PROPERTY quoits_floor_of_${folder})
      get_property(views GLOBAL PROPERTY quoits_views_of_${floor})
      list(APPEND granted ${views})
    endforeach()
    list(REMOVE_DUPLICATES granted)
    set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/${source} PROPERTY INCLUDE_DIRECTORIES ${granted})
  endforeach()
endfunction()
