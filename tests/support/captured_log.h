#pragma once

#include <string>
#include <vector>

namespace harvelle {

/// Switches the debug log on and collects its lines, and reports, for as long as it lives.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog();

    const std::vector<std::string>& Lines() const { return mLines; }

private:
    std::vector<std::string> mLines;
};

}  // namespace harvelle
