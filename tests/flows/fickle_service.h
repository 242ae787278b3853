#pragma once

#include <random>

#include "support/loopback_server.h"

namespace harvelle {

/// Makes a `LoopbackServer` a render service that mostly works, and otherwise fails in every way it can.
class FickleService {
public:
    /// Every unusable answer holds this word.
    static constexpr std::string_view GARBAGE = "garbage";

    FickleService(LoopbackServer& server, std::uint32_t seed);

    /// Draws each operation's answer anew, and whether the service stalls.
    void ChangeMood();
    void Recover();
    bool IsStalling() const { return mStalling; }

private:
    size_t Below(size_t limit) { return mRandom() % limit; }
    std::string OneOf(const std::vector<std::string>& choices) { return choices[Below(choices.size())]; }
    LoopbackServer::Reply Answer(const std::string& result);
    std::string VideoStates();
    std::string LastCloudSave();

    LoopbackServer& mServer;
    std::mt19937 mRandom;
    bool mStalling = false;
};

}  // namespace harvelle
