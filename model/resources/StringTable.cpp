#include "model/resources/StringTable.h"

#include <iterator>

namespace {

// The trailing spaces of the texts give the panes their widths.
constexpr StringEntry kStringTable[] = {
    {1, TextId::pane_1}, {2, TextId::pane_2}, {3, TextId::pane_3},
    {4, TextId::pane_4}, {5, TextId::pane_5},
};

static_assert(std::size(kStringTable) == kStatusPaneCount, "a pane for each entry");

}  // namespace

const char* LoadStringResource(int id) {
    for (const StringEntry& entry : kStringTable) {
        if (entry.id == id) {
            return Text(entry.text);
        }
    }
    return "";
}
