# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Ternio developers
# Reads the table of languages (translations/languages.table) once, for everything the build
# makes of it:
#   TERNIO_LANGUAGES           the languages besides English, one ternio_<code>.ts each
#   TERNIO_LANGUAGE_COUNT      how many languages the game speaks, English included
#   TERNIO_FONT_DEPENDS        the English row's font packages, comma separated
#   TERNIO_FONT_RECOMMENDS     the other rows' font packages, comma separated
#   TERNIO_LANGUAGE_ROWS       the rows as C++ initialisers, for translations/Languages.cpp
set(TERNIO_LANGUAGE_TABLE ${PROJECT_SOURCE_DIR}/translations/languages.table)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${TERNIO_LANGUAGE_TABLE})

# A face's cell: its family, its weight from a trailing " Bold" or " Black", and after " + "
# the family of its Latin letters where the first has none.
function(_ternio_face cell out)
    set(_latin nullptr)
    if(cell MATCHES "^(.*) \\+ (.*)$")
        set(cell "${CMAKE_MATCH_1}")
        set(_latin "\"${CMAKE_MATCH_2}\"")
    endif()
    if(cell MATCHES "^(.*) (Bold|Black)$")
        set(${out} "{\"${CMAKE_MATCH_1}\", FontWeight::${CMAKE_MATCH_2}, ${_latin}}" PARENT_SCOPE)
    else()
        set(${out} "{\"${cell}\", FontWeight::Regular, ${_latin}}" PARENT_SCOPE)
    endif()
endfunction()

# The writing systems the fonts know, as the font database names them.
set(_ternio_scripts Latin Cyrillic Greek Vietnamese Arabic Hebrew Devanagari Bengali Gurmukhi
    Gujarati Tamil Telugu Kannada Malayalam Thai SimplifiedChinese TraditionalChinese Japanese
    Korean)

file(STRINGS ${TERNIO_LANGUAGE_TABLE} _table_lines ENCODING UTF-8)
set(TERNIO_LANGUAGES)
set(TERNIO_LANGUAGE_COUNT 0)
set(TERNIO_LANGUAGE_ROWS "")
set(_depends)
set(_recommends)
foreach(_line IN LISTS _table_lines)
    if(_line MATCHES "^[ \t]*(#|$)")
        continue()
    endif()
    string(REPLACE "|" ";" _cells "${_line}")
    list(TRANSFORM _cells STRIP)
    list(LENGTH _cells _count)
    if(NOT _count EQUAL 12)
        message(FATAL_ERROR "languages.table: 12 cells wanted, ${_count} in: ${_line}")
    endif()
    list(GET _cells 0 _code)
    list(GET _cells 1 _name)
    list(GET _cells 2 _script)
    list(GET _cells 3 _direction)
    list(GET _cells 8 _packages)
    list(GET _cells 9 _qt_buttons)
    list(GET _cells 10 _digits)
    list(GET _cells 11 _key_names)
    if(NOT _script IN_LIST _ternio_scripts)
        message(FATAL_ERROR "languages.table: a script the fonts do not know: ${_line}")
    endif()
    if(NOT _direction MATCHES "^(ltr|rtl)$" OR NOT _qt_buttons MATCHES "^(yes|no)$" OR
       NOT _key_names MATCHES "^(qt|latin)$")
        message(FATAL_ERROR
            "languages.table: direction ltr or rtl, qt buttons yes or no, key names qt or latin: "
            "${_line}")
    endif()
    set(_faces)
    foreach(_index 4 5 6 7)
        list(GET _cells ${_index} _cell)
        _ternio_face("${_cell}" _face)
        list(APPEND _faces "${_face}")
    endforeach()
    list(JOIN _faces ", " _faces)
    if(_direction STREQUAL "rtl")
        set(_direction Qt::RightToLeft)
    else()
        set(_direction Qt::LeftToRight)
    endif()
    if(_qt_buttons STREQUAL "yes")
        set(_qt_buttons true)
    else()
        set(_qt_buttons false)
    endif()
    string(APPEND TERNIO_LANGUAGE_ROWS
        "    {\"${_code}\", \"${_name}\", \"${_script}\", ${_faces},\n"
        "     \"${_packages}\", u\"${_digits}\", ${_direction}, KeyNames::${_key_names}, "
        "${_qt_buttons}},\n")
    string(REPLACE " " ";" _packages "${_packages}")
    if(_code STREQUAL "en")
        list(APPEND _depends ${_packages})
    else()
        list(APPEND TERNIO_LANGUAGES ${_code})
        list(APPEND _recommends ${_packages})
    endif()
    math(EXPR TERNIO_LANGUAGE_COUNT "${TERNIO_LANGUAGE_COUNT} + 1")
endforeach()
list(REMOVE_DUPLICATES _depends)
list(REMOVE_DUPLICATES _recommends)
list(REMOVE_ITEM _recommends ${_depends})
list(JOIN _depends ", " TERNIO_FONT_DEPENDS)
list(JOIN _recommends ", " TERNIO_FONT_RECOMMENDS)
