/*
 * Carries out a script of text commands, one to a line, on a driver and answers each with a line
 * of JSON. Each line is split into words, looked up in COMMANDS and checked for its number of
 * words; then the entry's function gets a Call with the driver, the words after the name and the
 * reply to add to. Functions signal failure by throwing, which becomes a reply with "ok" false,
 * and the script goes on with the next line.
 */
#include "drive/interpreter.h"

#include "drive/driver.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <iomanip>
#include <sstream>

namespace lw {
namespace {

using Json = nlohmann::ordered_json;

// A "#" starts a comment only where a word could start.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // Leading space is skipped first, so the test for "#" sees the start of a word: in "tap a#b #
    // now" the words are "tap" and "a#b". std::quoted reads "Next wave" in quotation marks as one
    // word and a bare word as it stands, and fails if the closing mark is missing.
    while (!(stream >> std::ws).eof() && stream.peek() != '#')
        if (!(stream >> std::quoted(words.emplace_back())))
            throw DriveError("a quotation is not closed");
    return words;
}

// One command being carried out.
struct Call {
    Driver& driver;
    // Without the command's name, so words[0] is the first parameter.
    std::span<const std::string> words;
    Json& reply;

    template <class Number = float>
    [[nodiscard]] Number number(std::size_t index) const {
        const std::string& word = words[index];
        Number value{};
        // The whole word has to be used up, which refuses "12px", and "1.5" where a whole number
        // is wanted. from_chars accepts "inf" and "nan" for a float, hence the test for finite
        // values. The index is not checked: it has to be within what Command::takes guarantees.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
            throw DriveError(fmt::format("\"{}\" is not a{} number", word, std::is_integral_v<Number> ? " whole" : ""));
        return value;
    }
    [[nodiscard]] float seconds(std::size_t index) const {
        if (number(index) < 0)
            throw DriveError("a time cannot be negative");
        return number(index);
    }
    // Uses two words, so the parameter after a point is at index + 2.
    [[nodiscard]] Vec2 point(std::size_t index) const { return {number(index), number(index + 1)}; }
    // A missing word gives nothing, but one that is there and is no whole number still throws.
    [[nodiscard]] std::optional<int> wholeNumberIfGiven(std::size_t index) const {
        return index < words.size() ? std::optional(number<int>(index)) : std::nullopt;
    }
};

// Looks once, at the present screen, and runs no frame; "until" is the command that waits.
void checkText(const Call& call, bool shouldBeSeen) {
    if (call.driver.sees(call.words[0]) != shouldBeSeen)
        throw DriveError(fmt::format("{} visible text contains \"{}\"", shouldBeSeen ? "no" : "a", call.words[0]));
}

void reportScene(const Call& call) {
    call.reply["scene"] = Scene::currentIndex();
    call.reply["time"] = Time::now();
}

void reportTexts(const Call& call) {
    Json& texts = call.reply["texts"] = Json::array();
    for (const auto& [path, text] : call.driver.texts())
        texts.push_back({{"path", path}, {"text", text}});
}

void reportControls(const Call& call) {
    Json& controls = call.reply["controls"] = Json::array();
    // Position and size are rounded separately, so the right edge may be off by one: a box from
    // 10.4 with a width of 20.4 is given as 10 and 20, though it ends at 30.8.
    for (const auto& [path, label, kind, box] : call.driver.controls())
        controls.push_back({{"path", path},
                            {"label", label},
                            {"kind", kind},
                            {"x", roundToInt(box.min.x)},
                            {"y", roundToInt(box.min.y)},
                            {"width", roundToInt(box.size().x)},
                            {"height", roundToInt(box.size().y)}});
}

void reportObjects(const Call& call) {
    Json& objects = call.reply["objects"] = Json::array();
    for (const auto& [object, screen] : call.driver.objects(call.words[0])) {
        const Vec3 position = object->position();
        // The JSON library makes an object of a braced list whose elements are all pairs led by a
        // string, and an array of others, so position and screen become arrays. For an object out
        // of view screen is null.
        objects.push_back({{"path", object->path()},
                           {"position", {position.x, position.y, position.z}},
                           {"screen", screen ? Json{screen->x, screen->y} : Json()}});
    }
}

void reportStats(const Call& call) {
    const Driver::Stats stats = call.driver.stats();
    call.reply["errors"] = stats.errors;
    call.reply["steps"] = stats.steps;
    call.reply["objects"] = stats.objects;
    // Sent as 16 hexadecimal digits, since many JSON readers keep numbers as doubles and would
    // round a value above 2^53.
    call.reply["digest"] = fmt::format("{:016x}", stats.digest);
}

void reportLayout(const Call& call) {
    const Driver::LayoutReport layout = call.driver.layout();
    Json& overlaps = call.reply["overlaps"] = Json::array();
    for (const auto& [a, b] : layout.overlaps)
        overlaps.push_back({{"a", a}, {"b", b}});
    // ordered_json keeps its members in a vector, so adding this key may move the array above. The
    // reference to overlaps must not be used from here on.
    Json& covered = call.reply["covered"] = Json::array();
    for (const auto& [path, label, by] : layout.covered)
        covered.push_back({{"path", path}, {"label", label}, {"by", by}});
}

void takeShot(const Call& call) {
    const FrameCost cost = call.driver.shot(call.words[0]);
    call.reply["drawCalls"] = cost.drawCalls;
    call.reply["triangles"] = cost.triangles;
}

void start(const Call& call) {
    // The table allows up to three words for "start" because of the campaign, so the other two
    // forms check for themselves that nothing follows.
    if (call.words[0] == "campaign")
        call.driver.startCampaign(call.wholeNumberIfGiven(1), call.wholeNumberIfGiven(2));
    else if (call.words[0] == "tutorial" && call.words.size() == 1)
        call.driver.startTutorial();
    else if (call.words[0] == "benchmark" && call.words.size() == 1)
        call.driver.startBenchmark();
    else
        throw DriveError("usage: start campaign [WAVE [CREDITS]], start tutorial or start benchmark");
}

void pick(const Call& call) {
    // The bare word "cancel" is never taken as a file; one of that name needs a path such as
    // "./cancel".
    call.driver.pick(call.words[0] == "cancel" ? std::nullopt : std::optional(std::filesystem::path(call.words[0])));
}

void setActive(const Call& call, bool active) {
    const Ref<SceneObject> object = Scene::find(call.words[0]);
    if (!object)
        throw DriveError("there is no object " + call.words[0]);
    object->setActive(active);
}

struct Command {
    std::string_view name;
    // Those in brackets may be left out.
    std::string_view parameters;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get all
    // they need from the Call.
    void (*run)(const Call&);

    // Counts from the usage text: spaces plus one is the most, less one for each "[" the least. "X
    // Y S" takes exactly 3, and "campaign|tutorial|benchmark [WAVE [CREDITS]]" takes 1 to 3. The
    // text therefore needs exactly one space between parameters and none inside one.
    [[nodiscard]] bool takes(std::ptrdiff_t count) const {
        const std::ptrdiff_t most = parameters.empty() ? 0 : std::ranges::count(parameters, ' ') + 1;
        return count <= most && count >= most - std::ranges::count(parameters, '[');
    }
};

// The second column is both the usage message and the check on the number of words. It has to
// agree with the indices that the function reads, as those are not checked again.
constexpr Command COMMANDS[] = {
    {"wait", "S", [](const Call& c) { c.driver.wait(c.seconds(0)); }},
    {"until", "TEXT S", [](const Call& c) { c.reply["waited"] = c.driver.untilText(c.words[0], c.seconds(1)); }},
    {"untilscene", "N S",
     [](const Call& c) { c.reply["waited"] = c.driver.untilScene(c.number<int>(0), c.seconds(1)); }},
    {"expect", "TEXT", [](const Call& c) { checkText(c, true); }},
    {"absent", "TEXT", [](const Call& c) { checkText(c, false); }},
    {"scene", "", reportScene},
    {"texts", "", reportTexts},
    {"controls", "", reportControls},
    {"objects", "TAG", reportObjects},
    {"stats", "", reportStats},
    {"layout", "", reportLayout},
    {"shot", "FILE.png", takeShot},
    {"tap", "LABEL|/PATH", [](const Call& c) { c.driver.tap(c.words[0]); }},
    {"hold", "LABEL|/PATH S", [](const Call& c) { c.driver.hold(c.words[0], c.seconds(1)); }},
    {"press", "X Y S", [](const Call& c) { c.driver.press(c.point(0), c.seconds(2)); }},
    {"pressworld", "X Z S", [](const Call& c) { c.driver.pressWorld(c.number(0), c.number(1), c.seconds(2)); }},
    {"drag", "X1 Y1 X2 Y2 S", [](const Call& c) { c.driver.drag(c.point(0), c.point(2), c.seconds(4)); }},
    {"pinch", "PIXELS S", [](const Call& c) { c.driver.pinch(c.number(0), c.seconds(1)); }},
    {"wheel", "NOTCHES", [](const Call& c) { c.driver.wheel(c.number(0)); }},
    {"type", "TEXT", [](const Call& c) { c.driver.type(c.words[0]); }},
    {"escape", "", [](const Call& c) { c.driver.pressEscape(); }},
    {"pick", "FILE|cancel", pick},
    {"start", "campaign|tutorial|benchmark [WAVE [CREDITS]]", start},
    {"load", "N", [](const Call& c) { c.driver.load(c.number<int>(0)); }},
    {"show", "/PATH", [](const Call& c) { setActive(c, true); }},
    {"hide", "/PATH", [](const Call& c) { setActive(c, false); }},
};

// Nothing for a line without a command.
std::optional<Json> answer(Driver& driver, const std::string& line) try {
    const std::vector<std::string> words = splitWords(line);
    // Blank lines and lines with only a comment get no reply at all.
    if (words.empty())
        return std::nullopt;
    const Command* command = std::ranges::find(COMMANDS, words[0], &Command::name);
    if (command == std::end(COMMANDS))
        throw DriveError(fmt::format("unknown command \"{}\"", words[0]));
    // The name itself is not counted. The check has to come before the run, because the functions
    // index their words without testing.
    if (!command->takes(std::ssize(words) - 1))
        throw DriveError(fmt::format("usage: {} {}", command->name, command->parameters));
    Json reply{{"ok", true}};
    command->run({driver, std::span(words).subspan(1), reply});
    return reply;
} catch (const std::exception& failure) {
    // A new reply, so whatever a command had added before it failed is not sent.
    return Json{{"ok", false}, {"error", failure.what()}};
}

} // namespace

bool runScript(Driver& driver, std::istream& script, std::ostream& replies) {
    bool allSucceeded = true;
    for (std::string line; std::getline(script, line);) {
        if (const std::optional<Json> reply = answer(driver, line)) {
            // Text that is not valid UTF-8 is replaced, as dump would otherwise throw here,
            // outside the handler in answer. An indent of -1 keeps a reply on one line, and endl
            // flushes it, so a program at the other end of a pipe can wait for it before sending
            // more.
            replies << reply->dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
            allSucceeded &= reply->at("ok").get<bool>();
        }
    }
    // A script with no commands counts as a success.
    return allSucceeded;
}

} // namespace lw
