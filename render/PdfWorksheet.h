#pragma once

// A class's worksheets as one PDF on A4 portrait pages: each student's tasks from a page of their
// own on (the code and title, the statement, the picture, the choices and the answer fields),
// then the teacher's key with every answer by code. Its text is real text in an embedded font,
// searchable; it needs a QGuiApplication for the fonts.
#include <QByteArray>
#include <cstdint>
#include <span>

#include "render/Assessment.h"

// The document's bytes, or none when Qt's writer fails.
QByteArray PdfWorksheets(std::span<const StudentSheet> sheets, std::uint64_t seed);
