#pragma once
// The carousel's mover: a horizontal offset in 16.16 fixed point that glides
// towards a snap target, follows drags and snaps by one item on a release.
#include <cstdint>

namespace VelkoLib {

class RectMove {
  public:
    // Most the glide approaches in one frame, in pixels.
    static constexpr int SELECT_MAX = 650;
    // One pixel in 16.16 fixed point.
    static constexpr int kOne = 65536;

    int x = 0;          // current offset (16.16)
    int x_v = 0;        // last drag step (px), for flick detection
    int x_aim = 0;      // snap target (16.16)
    int x_step = 0;     // distance between two items (px)
    int x_num_max = 0;  // number of items
    bool loop = false;  // endless carousel

    // Aims at item num (target num × step, at most num_max × step) and starts
    // half a step short of it, so the first frames glide in.
    void XMoveSet(int num, int num_max, int step, bool isLoop);
    // Jumps to the target.
    void XMoveInto();
    // One frame of glide: a quarter of the distance left, at most SELECT_MAX px.
    void XMoveUpdate();
    // Release: snaps one item on when dragged past a seventh of a step or
    // flicked faster than 10 px a frame; without loop the target stays
    // within the items.
    void XMoveUp();
    // A drag step of x_derta px (positive: towards the left).
    void XMoveMove(int x_derta);

    // The offset in whole pixels (integer division).
    int XPixels() const { return x / kOne; }
};

}  // namespace VelkoLib
