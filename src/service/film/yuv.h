#pragma once

#include <cstdint>
#include <vector>

namespace harvelle {

class Bitmap;

/// Makes `planes` the picture's Y, Cb and Cr planes in 4:2:0, by BT.709 and in its limited range. Both sides of the
/// picture are even.
void ToYuv420(const Bitmap& picture, std::vector<std::uint8_t>& planes);

}  // namespace harvelle
