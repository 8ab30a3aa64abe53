# The text catalogue: po/ru.po holds every user-visible text of the programs by id (msgctxt), in
# Russian, the source language, as its msgid; each other po/<language>.po gives the same entries
# with the language's text as msgstr (an empty msgstr falls back to Russian). At configure time the
# files become two sources of quadrel_model: TextIds.h, one TextId per entry, and
# TextCatalogue.cpp, one column of texts per language. A new language is one new .po file.
#
# Only the part of the format that translators' tools write is read: "#" comments, and msgctxt,
# msgid and msgstr with their continuation lines. The strings keep their escapes, which C++ reads
# as the .po format means them.

# Splits CONTENT, a .po file, into the list variables <prefix>_ids, <prefix>_msgids and
# <prefix>_msgstrs, in the file's order. A semicolon in a text is carried as the escape \073,
# which C++ reads as the same character.
function(_quadrel_read_po file prefix)
    file(READ ${file} content)
    string(REPLACE ";" "\\073" content "${content}")
    string(REPLACE "\r" "" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(ids "")
    set(msgids "")
    set(msgstrs "")
    set(field "")
    set(id "")
    set(msgid "")
    set(msgstr "")
    set(have_entry FALSE)
    list(APPEND lines "")  # the last entry ends like every other
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(line MATCHES "^msgctxt \"(.*)\"$")
            set(id "${CMAKE_MATCH_1}")
            set(field id)
            set(have_entry TRUE)
        elseif(line MATCHES "^msgid \"(.*)\"$")
            set(msgid "${CMAKE_MATCH_1}")
            set(field msgid)
        elseif(line MATCHES "^msgstr \"(.*)\"$")
            set(msgstr "${CMAKE_MATCH_1}")
            set(field msgstr)
        elseif(line MATCHES "^\"(.*)\"$" AND field)
            set(${field} "${${field}}${CMAKE_MATCH_1}")
        elseif(line STREQUAL "" OR line MATCHES "^#")
            if(have_entry)
                list(APPEND ids "${id}")
                list(APPEND msgids "${msgid}")
                list(APPEND msgstrs "${msgstr}")
            endif()
            set(field "")
            set(id "")
            set(msgid "")
            set(msgstr "")
            set(have_entry FALSE)
        else()
            message(FATAL_ERROR "${file}: a line the catalogue does not read: ${line}")
        endif()
    endforeach()
    set(${prefix}_ids "${ids}" PARENT_SCOPE)
    set(${prefix}_msgids "${msgids}" PARENT_SCOPE)
    set(${prefix}_msgstrs "${msgstrs}" PARENT_SCOPE)
endfunction()

# Writes CONTENT to FILE only when it differs, so that what includes it is not rebuilt for nothing.
function(_quadrel_write_if_changed file content)
    set(previous "")
    if(EXISTS ${file})
        file(READ ${file} previous)
    endif()
    if(NOT previous STREQUAL content)
        file(WRITE ${file} "${content}")
    endif()
endfunction()

# The desktop entry's texts of one language (the lists named `ids` and `texts`, read by
# _quadrel_read_po), as global properties QUADREL_TEXT_<language>_<id>, "." in the id as "_".
function(_quadrel_desktop_texts language ids texts)
    foreach(id text IN ZIP_LISTS ${ids} ${texts})
        if(id MATCHES "^desktop[.]")
            string(REPLACE "." "_" key "${id}")
            string(REPLACE "\\073" ";" text "${text}")
            set_property(GLOBAL PROPERTY QUADREL_TEXT_${language}_${key} "${text}")
        endif()
    endforeach()
endfunction()

# quadrel_text_catalogue(PO_DIR dir OUT_DIR dir VARIABLE var): writes OUT_DIR/model/TextIds.h and
# OUT_DIR/TextCatalogue.cpp from the .po files of PO_DIR and sets VAR to the source to compile.
function(quadrel_text_catalogue)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "PO_DIR;OUT_DIR;VARIABLE" "")
    if(CMAKE_SCRIPT_MODE_FILE)  # the catalogue's own test
        file(GLOB po_files ${arg_PO_DIR}/*.po)
    else()
        file(GLOB po_files CONFIGURE_DEPENDS ${arg_PO_DIR}/*.po)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${po_files})
    endif()
    _quadrel_read_po(${arg_PO_DIR}/ru.po ru)
    list(LENGTH ru_ids count)
    set(names "")
    set(enumerator_names "")
    set(enumerators "")
    set(russian "")
    foreach(id msgid IN ZIP_LISTS ru_ids ru_msgids)
        if(NOT id MATCHES "^[a-z][a-z0-9_.]*$")
            message(FATAL_ERROR "po/ru.po: the id \"${id}\" is not of a-z, 0-9, _ and .")
        endif()
        if(id IN_LIST names)
            message(FATAL_ERROR "po/ru.po: the id \"${id}\" stands twice")
        endif()
        list(APPEND names "${id}")
        string(REPLACE "." "_" enumerator "${id}")
        if(enumerator IN_LIST enumerator_names)
            message(FATAL_ERROR "po/ru.po: \"${id}\" and another id both make TextId::${enumerator}")
        endif()
        list(APPEND enumerator_names ${enumerator})
        string(APPEND enumerators "    ${enumerator},\n")
        string(APPEND russian "    \"${msgid}\",\n")
    endforeach()

    # Russian first: the default, and the text of every entry another language leaves empty.
    set(columns "constexpr const char* kRu[] = {\n${russian}};\n")
    set(rows "    {\"ru\", kRu},\n")
    list(SORT po_files)
    foreach(po IN LISTS po_files)
        get_filename_component(language ${po} NAME_WE)
        if(language STREQUAL "ru")
            continue()
        endif()
        if(NOT language MATCHES "^[a-z][a-z]([a-z]|_[A-Z][A-Z])?$")
            message(FATAL_ERROR "${po}: a catalogue is named by its language's code, as en.po")
        endif()
        _quadrel_read_po(${po} other)
        set(column "")
        foreach(id msgid IN ZIP_LISTS ru_ids ru_msgids)
            list(FIND other_ids "${id}" at)
            set(text "nullptr")
            if(at GREATER_EQUAL 0)
                list(GET other_msgids ${at} other_msgid)
                list(GET other_msgstrs ${at} other_msgstr)
                if(NOT other_msgid STREQUAL msgid)
                    message(WARNING "${po}: \"${id}\" translates an older Russian text; "
                                    "it shows in Russian until translated again")
                elseif(NOT other_msgstr STREQUAL "")
                    set(text "\"${other_msgstr}\"")
                endif()
            endif()
            string(APPEND column "    ${text},\n")
        endforeach()
        foreach(id IN LISTS other_ids)
            if(NOT id IN_LIST names)
                message(FATAL_ERROR "${po}: \"${id}\" is not in po/ru.po")
            endif()
        endforeach()
        string(APPEND columns "constexpr const char* k_${language}[] = {\n${column}};\n")
        string(APPEND rows "    {\"${language}\", k_${language}},\n")
    endforeach()

    _quadrel_write_if_changed(${arg_OUT_DIR}/model/TextIds.h
"#pragma once
// Written at configure time from po/ru.po; change the catalogue, not this file.

// One id per entry of the catalogue, in its order.
enum class TextId : int {
${enumerators}};

inline constexpr int kTextCount = ${count};
")
    list(JOIN ru_ids "\",\n    \"" id_lines)
    _quadrel_write_if_changed(${arg_OUT_DIR}/TextCatalogue.cpp
"// Written at configure time from the catalogues of po/; change them, not this file.
#include \"model/Texts.h\"

namespace {

constexpr const char* kIds[] = {
    \"${id_lines}\",
};

${columns}
constexpr TextLanguage kLanguages[] = {
${rows}};

}  // namespace

std::span<const TextLanguage> TextLanguages() {
    return kLanguages;
}

const char* TextIdName(TextId id) {
    return kIds[static_cast<int>(id)];
}
")
    set(${arg_VARIABLE} ${arg_OUT_DIR}/TextCatalogue.cpp PARENT_SCOPE)
    # The desktop entry's texts, for the packaging, in Russian and English.
    _quadrel_desktop_texts(ru ru_ids ru_msgids)
    if(EXISTS ${arg_PO_DIR}/en.po)
        _quadrel_read_po(${arg_PO_DIR}/en.po en)
        _quadrel_desktop_texts(en en_ids en_msgstrs)
    endif()
endfunction()
