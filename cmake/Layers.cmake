# Each folder of the program is one target, and a target sees the headers of
# its own folder and of the targets it links, no others: its include root is a
# folder of the build tree holding one link, <root>/<folder> -> the source
# folder. An `#include "fast/..."` in a file of a target that does not link
# fast therefore names no file and fails to compile; the project's top folder
# is on no include path.

# Gives target the include root that shows folder/ and nothing else.
function(wsp_show_headers target folder)
  set(root "${PROJECT_BINARY_DIR}/layers/${folder}")
  file(MAKE_DIRECTORY "${root}")
  file(REMOVE "${root}/${folder}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()

# wsp_add_layer(<folder> [OBJECT] [EXCLUDE <file>...] [LINKS <target>...])
# The target <folder> of every .cpp of the folder (an interface target when it
# has only headers), seeing its own headers and linking LINKS publicly.
function(wsp_add_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OBJECT" "" "EXCLUDE;LINKS")
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  foreach(file ${arg_EXCLUDE})
    list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/${folder}/${file}")
  endforeach()
  if(NOT sources)
    add_library(${folder} INTERFACE)
    target_link_libraries(${folder} INTERFACE ${arg_LINKS})
  else()
    if(arg_OBJECT)
      add_library(${folder} OBJECT ${sources})
    else()
      add_library(${folder} STATIC ${sources})
    endif()
    target_link_libraries(${folder} PUBLIC ${arg_LINKS})
  endif()
  wsp_show_headers(${folder} ${folder})
endfunction()

# Every power is the general power function, whatever the compiler: no
# compiler may turn pow(x, 2) or pow(x, -1) into a multiplication or a
# division in one place and not in another, which would make two evaluations
# of the same formula differ in their last bit.
# Every product and sum is rounded as written: no compiler may fuse a*b + c
# into one operation where the target has fused multiply-add.
# Public, so that every user of the physics' templates compiles them alike.
set(WSP_PHYSICS_FLAGS -fno-builtin-pow -ffp-contract=off)
function(wsp_physics_flags target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_compile_options(${target} INTERFACE ${WSP_PHYSICS_FLAGS})
  else()
    target_compile_options(${target} PUBLIC ${WSP_PHYSICS_FLAGS})
  endif()
endfunction()
