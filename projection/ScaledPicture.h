#pragma once

#include <cstdint>
#include <vector>

#include "projection/RasterSurface.h"

// How a picture lit by the one-pixel line rule (RasterSurface) at its own size, w x h, is shown
// on W x H device pixels, whatever the ratios W / w and H / h: the one rule by which every front
// end lights its device pixels at any device pixel ratio.
//
// Each picture pixel has its place at device column floor(x * W / w), row floor(y * H / h), and
// every lit one (not of the ground's colour) becomes a block of ceil(W / w) x ceil(H / h) device
// pixels there, over the ground; where two blocks overlap the later pixel in reading order wins.
// So at ratio 1 the device pixels are the picture's; at a whole ratio k each picture pixel is its
// k x k block; at a fractional ratio r every line is ceil(r) device pixels wide along its whole
// length (no place is further than ceil(r) from the next, so a line unbroken in the picture stays
// unbroken), in the two colours of the picture: as sharp and as even as at a whole ratio. Below
// ratio 1 a device pixel is lit when any picture pixel it stands for is: lines stay one pixel
// wide and nothing drawn is lost.
class ScaledPicture {
public:
    ScaledPicture(int pictureWidth, int pictureHeight, int deviceWidth, int deviceHeight);

    // The device pixels that the lit pixels of `box` (in the picture) can touch.
    LitBox DeviceBox(const LitBox& box) const;
    // The picture pixels whose blocks reach into `device` (device pixels): Show of this box sets
    // all of `device` from these picture pixels alone, whatever the others hold.
    LitBox SourceBox(const LitBox& device) const;

    // Sets every device pixel of DeviceBox(box) anew from the picture's pixels (`ground` being the
    // unlit colour) and returns that box. After a change of the picture's pixels within `box`,
    // this brings the device pixels to the rule's picture again.
    LitBox Show(const std::uint32_t* picture, int pictureStride, std::uint32_t* device,
                int deviceStride, const LitBox& box, std::uint32_t ground) const;

private:
    // One axis: the device place of each picture pixel (one past the last: the device's size)
    // and the blocks' size.
    struct Axis {
        Axis(int pictureSize, int deviceSize);
        // The device pixels [first, last) that the picture pixels [first, last) can touch.
        void Span(int& first, int& last) const;
        // The picture pixels [first, last) whose blocks reach into device pixels [first, last).
        void Sources(int& first, int& last) const;

        std::vector<int> places;
        int block;
        int pictureSize;
        int deviceSize;
    };

    Axis m_x;
    Axis m_y;
};
