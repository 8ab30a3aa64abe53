/*
 * Finds a text by scanning a small constant table from the top; the pointers returned are to
 * string literals, so they stay valid and are not freed.
 */
#include "model/resources/StringTable.h"

namespace {

// The trailing spaces give the panes their widths.
constexpr StringEntry kStringTable[] = {
    {1, " "},
    {2, "фигура                       "},
    {3, "проекция на 2D                    "},
    {4, "проекция на 3D                    "},
    {5, "последнее действие            "},
};

}  // namespace

const char* LoadStringResource(int id) {
    for (const StringEntry& entry : kStringTable) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return "";
}
