# The program is built in layers, each folder of src a static library (platform in two: with and
# without widgets): platform, texts, the batch engine, the application object, the windows below the
# main window, the main window, and the web engine's module, which links none of them (it is handed the
# platform layer's include roots and uses the program's code at run time). A library compiles against an
# include root of its own that holds links to its own headers only; the roots of the libraries below come
# with the ones it links. So a header of a higher or a sibling layer cannot be found, and such an include
# fails to build.

# Starts a layer's include root afresh, so that a header moved to another layer is no longer found here.
function(kestrola_layer target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Adds the current folder's files to a layer and links its headers into the layer's include root
# under the folder's name, as the code includes them ("batch/RunLog.h").
function(kestrola_layer_sources target)
  target_sources(${target} PRIVATE ${ARGN})
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${target}/${folder})
  foreach(file IN LISTS ARGN)
    if(file MATCHES "\\.(h|inc)$")
      cmake_path(GET file PARENT_PATH subfolder)
      file(MAKE_DIRECTORY ${root}/${subfolder})
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${root}/${file} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# The Qt modules a target may include: those it links, directly or through the libraries it links
# ("QtCore", "QtWidgets"...).
function(kestrola_linked_qt_modules target result)
  set(modules)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "^Qt6::(.+)$")
      list(APPEND modules Qt${CMAKE_MATCH_1})
    endif()
    get_target_property(imported ${current} IMPORTED)
    if(imported)
      get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${current} LINK_LIBRARIES)
    endif()
    if(links)
      list(APPEND queue ${links})
    endif()
  endwhile()
  set(${result} ${modules} PARENT_SCOPE)
endfunction()

# The include roots cannot stop two kinds of include: a quoted path that climbs out of the file's own
# folder ("../app/App.h"), which the compiler finds beside the file, and a Qt module's header named by
# its module folder (<QtWidgets/QWidget>), which Qt's own include root finds for every module. So every
# layer's sources are read before it compiles, and an include of either kind fails the build.
function(kestrola_layer_check_includes target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  set(files)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE file)
    list(APPEND files ${file})
  endforeach()
  kestrola_linked_qt_modules(${target} modules)
  set(check_dir ${CMAKE_BINARY_DIR}/layers/checks)
  set(list_file ${check_dir}/${target}.cmake)
  set(stamp ${check_dir}/${target}.stamp)
  file(MAKE_DIRECTORY ${check_dir})
  file(WRITE ${list_file} "set(layer ${target})\nset(files \"${files}\")\nset(qt_modules \"${modules}\")\n")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER_LIST=${list_file} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${list_file} ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()
