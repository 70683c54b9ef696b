# The program is built in layers, each folder of src a static library (platform in two: with and
# without widgets): platform, texts, the batch engine, the application object, the windows below the
# main window, the main window, and the web engine. A library compiles against an include root of its
# own that holds links to its own headers only; the roots of the libraries below come with the ones it
# links. So a header of a higher or a sibling layer cannot be found, and such an include fails to build.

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
