#include "model/resources/Dialog103.h"

namespace {

constexpr ControlKind kButton = ControlKind::kDefaultPushButton;
constexpr ControlKind kText = ControlKind::kStaticText;
using T = TextId;

// Controls 5, 15, 16 and 22 are narrow columns: one word a line, each beside its key text.
constexpr DialogControl kControls[] = {
    {kButton, kIdOk, T::dialog_ok, 45, 240, 50, 14},
    {kText, -1, T::dialog_rotate, 7, 7, 112, 8},
    {kText, -1, T::dialog_rotate_planes, 19, 15, 42, 8},
    {kText, -1, T::dialog_rotate_use, 61, 15, 72, 8},
    {kText, -1, T::dialog_rotate_names, 35, 23, 12, 53},
    {kText, -1, T::dialog_rotate_xy, 61, 23, 46, 8},
    {kText, -1, T::dialog_rotate_xz, 61, 30, 46, 8},
    {kText, -1, T::dialog_rotate_xq, 61, 38, 46, 8},
    {kText, -1, T::dialog_rotate_yz, 61, 46, 46, 8},
    {kText, -1, T::dialog_rotate_yq, 61, 55, 46, 8},
    {kText, -1, T::dialog_rotate_zq, 61, 62, 46, 8},
    {kText, -1, T::dialog_reflect, 7, 73, 112, 8},
    {kText, -1, T::dialog_reflect_spaces, 11, 81, 50, 8},
    {kText, -1, T::dialog_reflect_use, 61, 81, 78, 8},
    {kText, -1, T::dialog_reflect_names, 34, 89, 18, 34},
    {kText, -1, T::dialog_reflect_keys, 61, 89, 8, 34},
    {kText, -1, T::dialog_scale, 7, 185, 112, 8},
    {kText, -1, T::dialog_scale_keys, 34, 196, 78, 8},
    {kText, -1, T::dialog_move, 7, 127, 112, 8},
    {kText, -1, T::dialog_move_axes, 27, 136, 34, 8},
    {kText, -1, T::dialog_move_use, 61, 136, 72, 8},
    {kText, -1, T::dialog_move_names, 34, 144, 12, 34},
    {kText, -1, T::dialog_move_x, 61, 144, 86, 8},
    {kText, -1, T::dialog_move_y, 61, 152, 86, 8},
    {kText, -1, T::dialog_move_z, 61, 160, 86, 8},
    {kText, -1, T::dialog_move_q, 61, 167, 86, 8},
};

constexpr DialogResource kDialog103{T::dialog_caption, "MS Shell Dlg", 8, 155, 261, kControls};

}  // namespace

const DialogResource& Dialog103() {
    return kDialog103;
}
