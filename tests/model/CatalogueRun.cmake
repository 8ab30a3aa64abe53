cmake_minimum_required(VERSION 3.25)
# Generates the catalogue of the folder PO into OUT_DIR (cmake -P), for CatalogueTest.cmake.
include(${SOURCE_DIR}/cmake/TextCatalogue.cmake)
quadrel_text_catalogue(PO_DIR ${PO} OUT_DIR ${OUT_DIR} VARIABLE source)
