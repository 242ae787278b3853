/*
 * Runs text commands against a Driver, one line in and one line of JSON out. ExecuteDriverCommand
 * splits the name from the rest of the line, finds the handler in COMMANDS and hands it a Call,
 * which carries the rest as text and as a stream of numbers. The answer starts as a plain success,
 * and handlers with something to report add members to it. A std::runtime_error on the way becomes
 * an answer with the error, so ServeDriverCommands can go on to the next line.
 */
#include "foundation/driver_protocol.h"

#include <fmt/core.h>

#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "foundation/json/json_value.h"
#include "platform/audio/audio_source.h"
#include "platform/system/browser.h"
#include "platform/system/driver.h"
#include "platform/text/utf8.h"

namespace harvelle {
namespace {

/// One command: what follows its name, and its answer so far.
struct Call {
    // Takes the next number from the stream, so successive calls read the arguments in order. The
    // type of `least` picks the type to read: Number(0) wants an int of at least 0, so "frames -1"
    // throws, as does a missing number.
    template <class T>
    T Number(T least = std::numeric_limits<T>::lowest()) {
        T number{};
        if (!(numbers >> number) || number < least) throw std::runtime_error(fmt::format("bad number in \"{}\"", text));
        return number;
    }
    // Braces evaluate from left to right, so x is read before y. Function arguments in parentheses
    // would not promise that order.
    Vec2 Point() { return {Number<float>(), Number<float>()}; }

    Driver& driver;
    std::string text;
    // Has to stay below `text`, because members are initialised in the order of their declaration.
    std::istringstream numbers{text};
    JsonValue answer = JsonValue::Object{{"ok", true}};
};

JsonValue Describe(const Driver::Match& match) {
    // Rounds to three decimals in double. A float of 0.1 widens to 0.10000000149..., which becomes
    // 100 thousandths and is written as 0.1.
    const auto rounded = [](float value) { return std::round(double{value} * 1000) / 1000; };
    const Rect& rect = match.rect;
    JsonValue json = JsonValue::Object{{"path", match.path},
                                       {"rect", JsonValue::Array{rounded(rect.min.x), rounded(rect.min.y),
                                                                 rounded(rect.Width()), rounded(rect.Height())}}};
    if (match.text) json.Set("text", Utf8::Sanitise(*match.text));
    if (match.on) json.Set("on", *match.on);
    if (match.usable) json.Set("usable", *match.usable);
    if (match.value) json.Set("value", rounded(*match.value));
    return json;
}

void Find(Call& call) {
    JsonValue::Array matches;
    for (const Driver::Match& match : call.driver.FindAll(call.text)) matches.push_back(Describe(match));
    call.answer.Set("matches", std::move(matches));
}

void Opened(Call& call) {
    const auto& urls = Services::Get<Browser>().Opened();
    call.answer.Set("urls", JsonValue::Array(urls.begin(), urls.end()));
}

void Audio(Call& call) {
    const AudioSource* source = AudioSource::Find(call.driver.GetEngine().GetStage());
    call.answer.Set("playing", source && source->IsPlaying());
    // Without a source the answer still succeeds, as not playing at time 0.
    call.answer.Set("time", source ? source->Time() : 0.0);
}

void Wait(Call& call) {
    constexpr double LONGEST = 1e9;
    // Negative waits throw, and long ones are cut: "wait 1e12" waits 1e9.
    call.driver.Wait(std::min(call.Number(0.0), LONGEST));
}

const std::map<std::string_view, void (*)(Call&)> COMMANDS{
    {"frames", [](Call& call) { call.driver.Frames(call.Number(0)); }},
    {"wait", Wait},
    {"tap", [](Call& call) { call.driver.Tap(call.text); }},
    {"right-tap", [](Call& call) { call.driver.Tap(call.text, PointerButton::Right); }},
    {"press", [](Call& call) { call.driver.Press(call.Point()); }},
    {"move", [](Call& call) { call.driver.Move(call.Point()); }},
    {"release", [](Call& call) { call.driver.Release(); }},
    {"type", [](Call& call) { call.driver.Type(call.text); }},
    {"key", [](Call& call) { call.driver.Key(call.text); }},
    {"resize",
     [](Call& call) {
         call.driver.Resize({call.Number(0), call.Number(0)});
     }},
    {"find", Find},
    {"shot", [](Call& call) { call.driver.Shot(call.text); }},
    {"opened", Opened},
    {"audio", Audio},
};

}  // namespace

// The try block spans the whole function. Only std::runtime_error and what derives from it, such
// as JsonError, turns into an answer; other exceptions reach the caller.
std::string ExecuteDriverCommand(Driver& driver, std::string_view line) try {
    // std::getline removes only the line feed, so input with CRLF endings would otherwise keep a
    // carriage return in the name or the text.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view name = line.substr(0, line.find(' '));
    const auto command = COMMANDS.find(name);
    if (command == COMMANDS.end()) throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
    driver.GetEngine().MakeCurrent();
    // Skips the name and one space, and keeps further spaces: "tap a b" gives "a b". A bare
    // "release" has 7 characters, and substr(8) would throw std::out_of_range, which the handler
    // below does not catch; the minimum makes it an empty text.
    Call call{driver, std::string(line.substr(std::min(name.size() + 1, line.size())))};
    command->second(call);
    return call.answer.ToJson();
} catch (const std::runtime_error& error) {
    return JsonValue(JsonValue::Object{{"ok", false}, {"error", Utf8::Sanitise(error.what())}}).ToJson();
}

void ServeDriverCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
    for (std::string line; std::getline(commands, line);)
        answers << ExecuteDriverCommand(driver, line) << '\n' << std::flush;
}

}  // namespace harvelle
