# The catalogue's generator on small catalogues: run with cmake -P, SOURCE_DIR the repository and
# OUT_DIR a scratch folder. A third language is one more file, for the programs and the desktop
# entry alike; a stale translation shows Russian; an entry that Russian lacks stops the build.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/TextCatalogue.cmake)
set(fixtures ${SOURCE_DIR}/tests/model/catalogue)

function(expect_in file text)
    file(READ ${file} content)
    string(FIND "${content}" "${text}" at)
    if(at LESS 0)
        message(FATAL_ERROR "${file} lacks:\n${text}\nIt holds:\n${content}")
    endif()
endfunction()

quadrel_text_catalogue(PO_DIR ${fixtures}/three OUT_DIR ${OUT_DIR}/three VARIABLE source)
expect_in(${source} "{\"ru\", kRu},\n    {\"de\", k_de},\n    {\"en\", k_en},\n")
expect_in(${source} "\"первая часть\\073 вторая \\\"часть\\\"\",")
# de: menu.file, long.text absent, only.russian untranslated, changed.since stale.
expect_in(${source} "k_de[] = {\n    \"Datei\",\n    nullptr,\n    nullptr,\n    nullptr,\n};")
expect_in(${source} "k_en[] = {\n    \"file\",\n    \"first part\\073 second \\\"part\\\"\",\n")
expect_in(${OUT_DIR}/three/model/TextIds.h "    menu_file,\n    long_text,\n")
expect_in(${OUT_DIR}/three/model/TextIds.h "kTextCount = 4;")

# The desktop entry: English untranslated (Russian where English has none), then every other
# language in the catalogue's order; a stale translation is left out (the desktop then shows the
# untranslated text).
quadrel_text_catalogue(PO_DIR ${fixtures}/desktop OUT_DIR ${OUT_DIR}/desktop VARIABLE source)
get_property(QUADREL_DESKTOP_TEXTS GLOBAL PROPERTY QUADREL_DESKTOP_TEXTS)
set(expected [[
Name=Quadrel
Name[ru]=Квадрел
Name[uk]=Квадрел
GenericName=Figure Viewer
GenericName[ru]=Просмотр фигур
GenericName[uk]=Перегляд фігур
Comment=A comment
Comment[ru]=Новое пояснение
Keywords=4D;гиперкуб;
Keywords[ru]=4D;гиперкуб;
Keywords[uk]=4D;гіперкуб;]])
if(NOT QUADREL_DESKTOP_TEXTS STREQUAL expected)
    message(FATAL_ERROR "the desktop entry's texts:\n${QUADREL_DESKTOP_TEXTS}\nnot:\n${expected}")
endif()
# ... and the entry made of them is one the desktop takes.
set(QUADREL_APP_ID example.quadrel)
set(QUADREL_FIGURES_DIR /usr/share/quadrel)
configure_file(${SOURCE_DIR}/packaging/quadrel.desktop.in ${OUT_DIR}/desktop/example.quadrel.desktop
               @ONLY)
find_program(validate desktop-file-validate REQUIRED)
execute_process(COMMAND ${validate} ${OUT_DIR}/desktop/example.quadrel.desktop
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0 OR report MATCHES ": (error|warning):")
    message(FATAL_ERROR "desktop-file-validate refuses the entry: ${report}")
endif()

execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DOUT_DIR=${OUT_DIR}/foreign
            -DPO=${fixtures}/foreign -P ${SOURCE_DIR}/tests/model/CatalogueRun.cmake
    RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0 OR NOT errors MATCHES "not.in.russian")
    message(FATAL_ERROR "an entry Russian lacks was taken: ${status} ${errors}")
endif()
