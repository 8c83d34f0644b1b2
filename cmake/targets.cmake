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
