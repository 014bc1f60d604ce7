# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Ternio developers
# Each layer's headers are included by their folder's name ("ui/controls/Twips.h") from an
# include root of the layer's own, a folder in the build tree that holds that layer's folder
# alone. A target reaches the headers of the layers it links and of no other, so an include of a
# layer it does not link fails to compile. tools/check-layers holds every include to the layer
# map in tools/layers, which also settles what each layer may link.

# The layer map's rows: TERNIO_LAYERS names the layers, TERNIO_LAYER_MAY_<layer> lists what
# the layer may include and link.
set(TERNIO_LAYER_MAP ${PROJECT_SOURCE_DIR}/tools/layers)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${TERNIO_LAYER_MAP})
file(STRINGS ${TERNIO_LAYER_MAP} _ternio_layer_rows)
set(TERNIO_LAYERS)
foreach(_row IN LISTS _ternio_layer_rows)
    string(REGEX REPLACE "#.*" "" _row "${_row}")
    if(_row MATCHES "^[ \t]*([^ \t:]+)[ \t]*:(.*)$")
        set(_layer ${CMAKE_MATCH_1})
        string(STRIP "${CMAKE_MATCH_2}" _allowed)
        string(REGEX REPLACE "[ \t]+" ";" _allowed "${_allowed}")
        list(APPEND TERNIO_LAYERS ${_layer})
        set(TERNIO_LAYER_MAY_${_layer} ${_allowed})
    endif()
endforeach()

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
    # The target's own layer is the first folder's, for the check of its links.
    list(GET ARGN 0 _layer)
    if(NOT _layer IN_LIST TERNIO_LAYERS)
        message(FATAL_ERROR "${target}: ${_layer} has no row in tools/layers")
    endif()
    get_target_property(_known ${target} TERNIO_LAYER)
    if(NOT _known)
        set_target_properties(${target} PROPERTIES TERNIO_LAYER ${_layer})
        set_property(GLOBAL APPEND PROPERTY TERNIO_LAYER_TARGETS ${target})
    endif()
endfunction()

# The project's targets a target links, through the interface targets that only bundle others.
function(_ternio_linked_targets target out)
    set(_found)
    get_target_property(_type ${target} TYPE)
    if(_type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(_links ${target} INTERFACE_LINK_LIBRARIES)
    else()
        get_target_property(_links ${target} LINK_LIBRARIES)
    endif()
    foreach(_link IN LISTS _links)
        if(TARGET ${_link} AND _link MATCHES "^ternio_")
            get_target_property(_link_layer ${_link} TERNIO_LAYER)
            get_target_property(_link_type ${_link} TYPE)
            if(_link_layer)
                list(APPEND _found ${_link})
            elseif(_link_type STREQUAL "INTERFACE_LIBRARY")
                _ternio_linked_targets(${_link} _inner)
                list(APPEND _found ${_inner})
            endif()
        endif()
    endforeach()
    set(${out} ${_found} PARENT_SCOPE)
endfunction()

# Fails the configuration when a layer's target links a layer its row of the map does not name.
function(ternio_check_layer_links)
    get_property(_targets GLOBAL PROPERTY TERNIO_LAYER_TARGETS)
    foreach(_target IN LISTS _targets)
        get_target_property(_layer ${_target} TERNIO_LAYER)
        _ternio_linked_targets(${_target} _linked)
        foreach(_link IN LISTS _linked)
            get_target_property(_link_layer ${_link} TERNIO_LAYER)
            if(NOT _link_layer STREQUAL _layer AND NOT _link_layer IN_LIST TERNIO_LAYER_MAY_${_layer})
                message(FATAL_ERROR "${_target} (layer ${_layer}) links ${_link} (layer "
                    "${_link_layer}), which tools/layers does not let ${_layer} use")
            endif()
        endforeach()
    endforeach()
endfunction()
