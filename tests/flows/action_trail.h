#pragma once

#include <string>

namespace harvelle {

/// Remembers a run's last actions, and prints them when the process crashes, a sanitizer stops it, or one action takes
/// minutes. There is one at a time.
class ActionTrail {
public:
    explicit ActionTrail(const std::string& heading);
    ActionTrail(const ActionTrail&) = delete;
    ActionTrail& operator=(const ActionTrail&) = delete;
    ~ActionTrail();

    void Note(const std::string& action);
    static void Print();
};

}  // namespace harvelle
