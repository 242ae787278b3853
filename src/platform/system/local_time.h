#pragma once

#include <ctime>
#include <string>

namespace harvelle {

/// Hours and minutes on the clock that the user's locale keeps: "15:07" or "3:07 PM".
std::string ShortTimeText(const std::tm& time);

}  // namespace harvelle
