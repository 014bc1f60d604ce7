# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Ternio developers
# Each layer's headers are included by their folder's name ("ui/controls/Twips.h") from an
# include root of the layer's own, a folder in the build tree that holds that layer's folder
# alone. A target reaches the headers of the layers it links and of no other, so an include of a
# layer it does not link fails to compile. tools/check-layers holds every include to the layer
# map in tools/layers, which also settles what each layer may link.

# ternio_layer_headers(<target> <PUBLIC|PRIVATE|INTERFACE> <folder>...)
#   Gives the target the include root of each folder (a path below the project's root).
function(ternio_layer_headers target scope)
    foreach(_folder IN LISTS ARGN)
        string(REPLACE "/" "-" _name "${_folder}")
        set(_root ${PROJECT_BINARY_DIR}/layers/${_name})
        set(_link ${_root}/${_folder})
        set(_target "")
        if(IS_SYMLINK ${_link})
            file(READ_SYMLINK ${_link} _target)
        endif()
        if(NOT _target STREQUAL "${PROJECT_SOURCE_DIR}/${_folder}")
            get_filename_component(_parent ${_link} DIRECTORY)
            file(MAKE_DIRECTORY ${_parent})
            file(REMOVE ${_link})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${_folder} ${_link} SYMBOLIC)
        endif()
        target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${_root}>)
    endforeach()
endfunction()
