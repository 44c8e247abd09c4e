#include "engine/core/class_wide.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace lw {
namespace {

// The writable variables of the engine and the game that need no putting back between tests, each with its reason.
// A name ending in "*" stands for every name that begins with what comes before it.
struct NeedsNoPuttingBack {
    std::string_view name;
    std::string_view reason;
};

constexpr NeedsNoPuttingBack NEEDS_NO_PUTTING_BACK[] = {
    {"guard variable for *", "tells only that a variable has been made, which it stays"},
    {"DW.ref.*", "the linker's pointers to the handlers of exceptions"},
    {"fmt::v9::detail::get_classic_locale()::locale", "the formatting library's locale, a constant"},
    {"lw::(anonymous namespace)::lastEnrolled", "the enrolments themselves, which are made as the program starts"},

    // What the engine's reset empties: every scene object and component, and what lists them.
    {"lw::world()::instance", "the scene, which the engine's reset empties before the variables are put back"},
    {"lw::Listed<*", "the live components of a kind, which the engine's reset ends"},
    {"lw::(anonymous namespace)::everyRecord", "the save records made, which the engine's reset forgets"},
    {"lw::ColliderIndex::instance()::index", "where the live colliders are, which the engine's reset ends"},
    {"lw::TriggerPass::instance()::pass", "the triggers' contacts, which end with the colliders"},
    {"lw::EntityMemory::(anonymous namespace)::memory()::instance",
     "the memory of the scene's entities, which goes back as they end"},
    {"lw::Entity::generations",
     "each entity slot's count of lives, which only grows, so that a reference that outlived its test stays empty"},
    {"lw::(anonymous namespace)::freeSlots", "the entity slots free for use, which the ends of entities give back"},
    {"lw::Engine::(anonymous namespace)::physicsCostSinceReset", "the engine's reset gives it back"},

    // What content defines, the same each time that it is defined.
    {"lw::(anonymous namespace)::scenes", "the scenes that content defines, by their build index"},
    {"lw::(anonymous namespace)::templates", "the templates that content defines, by their names"},
    {"lw::(anonymous namespace)::names", "the names of the save records' templates, which content defines"},

    // Caches and scratch space, which hold no game state.
    {"lw::assetPath[abi:cxx11](std::basic_string_view<char, std::char_traits<char> >)::folder",
     "the folder of the assets, found once"},
    {"lw::cachedMesh(std::basic_string_view<char, std::char_traits<char> >, std::function<void "
     "(lw::MeshBuilder&)> const&)::meshes",
     "meshes made by code, by name"},
    {"lw::AudioClip::named(std::basic_string_view<char, std::char_traits<char> >)::entries",
     "the sounds read, by name"},
    {"lw::(anonymous namespace)::faceOf(lw::Font)::faces", "the fonts read"},
    {"lw::(anonymous namespace)::worldAtlas()::atlas", "the glyphs of the texts in the world"},
    {"lw::Ui::draw(int)::atlas", "the glyphs of the interface's texts"},
    {"lw::Ui::draw(int)::list", "the interface's drawing, made afresh each frame"},
    {"lw::(anonymous namespace)::cameraViews(lw::EntityId)::views", "the cameras' views, worked out afresh each frame"},
    {"lw::(anonymous namespace)::cameraViews(lw::EntityId)::frame", "the frame for which the cameras' views hold"},
    {"lw::(anonymous namespace)::cameraViews(lw::EntityId)::firstAsker", "who asked first in that frame, for the same"},
    {"lw::Animator::animate()::pose", "room for a pose as it is worked out"},
    {"lw::ObfuscatedSaveTagNames::tagToObfuscatedNameMap[abi:cxx11]()::tags",
     "the stored name of every tag, which follows from the tags"},

    // The process's, not the game's.
    {"lw::FatalSignals::(anonymous namespace)::alternateStack", "the stack on which a fatal signal is reported"},
    {"lw::FatalSignals::(anonymous namespace)::installed", "whether the handlers of fatal signals are installed"},
    {"lw::FatalSignals::(anonymous namespace)::reporter", "what reports a fatal signal"},

    // Constants that the compiler keeps in writable memory, as it does with a constant shared by many files.
    {"lw::Log::write(lw::Log::Level, std::basic_string_view<char, std::char_traits<char> >)::NAMES", "a constant"},
    {"lw::(anonymous namespace)::LEFT_HALF", "a constant"},
    {"lw::(anonymous namespace)::RIGHT_HALF", "a constant"},
    {"lw::CREW_RANKS", "a constant"},
    {"lw::SERVICE_LEVELS", "a constant"},
    {"lw::DroneScript::RECHARGE_PERIODS", "a constant"},
    {"lw::clusterMortarShellScript::BOMBLET_TEMPLATES", "a constant"},
    {"lw::clusterMortarShellScript::TARGET_AREA_RADII", "a constant"},
    {"lw::(anonymous namespace)::DRONE_CAMERA_EFFECTS", "a constant"},
    {"lw::(anonymous namespace)::HEADCAM_EFFECTS", "a constant"},
    {"lw::(anonymous namespace)::MAP_EFFECTS", "a constant"},
    {"lw::StringConstants::*", "constants"},
};

bool isNamed(std::string_view symbol, std::string_view name) {
    return name.ends_with('*') ? symbol.starts_with(name.substr(0, name.size() - 1)) : symbol == name;
}

struct Symbol {
    std::string name;
    std::uintptr_t address;
};

// The writable variables defined in a program or a library, as `nm` lists them: those of the sections that the program
// may write, in any spelling and each instance of a template on its own, demangled.
std::vector<Symbol> writableVariablesOf(const std::string& file) {
    const std::string command = fmt::format("{} --defined-only -C -f sysv '{}' 2>/dev/null", LONGWATCH_NM, file);
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<Symbol> symbols;
    if (!pipe)
        return symbols;
    std::string output;
    char buffer[1 << 16];
    for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof(buffer), pipe.get())) > 0;)
        output.append(buffer, read);
    std::istringstream lines(output);
    const auto trim = [](std::string text) {
        text.erase(text.find_last_not_of(' ') + 1);
        text.erase(0, text.find_first_not_of(' '));
        return text;
    };
    // name|value|class|type|size|line|section, the name padded with spaces and the only one that may hold a "|".
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::size_t end = line.size();
        while (fields.size() < 6) {
            const std::size_t bar = end == 0 ? std::string::npos : line.rfind('|', end - 1);
            if (bar == std::string::npos)
                break;
            fields.insert(fields.begin(), trim(line.substr(bar + 1, end - bar - 1)));
            end = bar;
        }
        if (fields.size() < 6 || (fields[2] != "OBJECT" && fields[2] != "TLS"))
            continue;
        const std::string& section = fields[5];
        const bool isWritable = (section.starts_with(".bss") || section.starts_with(".data") ||
                                 section.starts_with(".tbss") || section.starts_with(".tdata")) &&
                                !section.starts_with(".data.rel.ro");
        if (isWritable)
            symbols.push_back({trim(line.substr(0, end)), std::stoull(fields[0], nullptr, 16)});
    }
    return symbols;
}

// Where this program is loaded, which its symbols' addresses are counted from.
std::uintptr_t loadAddress() {
    std::uintptr_t address = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t /*size*/, void* found) {
            *static_cast<std::uintptr_t*>(found) = info->dlpi_addr;
            return 1;
        },
        &address);
    return address;
}

bool isEnrolled(std::uintptr_t address, const std::vector<ClassWide::Bytes>& enrolled) {
    return std::ranges::any_of(enrolled, [&](const ClassWide::Bytes& bytes) {
        const auto start = reinterpret_cast<std::uintptr_t>(bytes.address);
        return address >= start && address < start + std::max<std::size_t>(bytes.size, 1);
    });
}

// The symbols' names are the compiler's, so a variable is found whatever its spelling: a static field, inline or not,
// const or not, in any order of its words, with attributes, in a class aligned or not, a variable at a namespace's
// or a file's scope, one within a function, and each instance of a template's field.
TEST(ClassWideState, EveryWritableVariableOfTheEngineAndTheGameIsEnrolledOrNamedAsNeedingNoPuttingBack) {
    std::map<std::string, std::vector<std::uintptr_t>> inThisProgram;
    for (const Symbol& symbol : writableVariablesOf(std::filesystem::read_symlink("/proc/self/exe").string()))
        inThisProgram[symbol.name].push_back(symbol.address + loadAddress());
    ASSERT_FALSE(inThisProgram.empty()) << "no symbols read from this program with " << LONGWATCH_NM;
    const std::vector<ClassWide::Bytes> enrolled = ClassWide::enrolledBytes();

    std::set<std::string_view> namesUsed;
    std::size_t variables = 0;
    for (const char* library : {LONGWATCH_ENGINE_LIBRARY, LONGWATCH_GAME_LIBRARY}) {
        std::set<std::string> seen;
        for (const Symbol& symbol : writableVariablesOf(library)) {
            if (!seen.insert(symbol.name).second)
                continue;
            ++variables;
            const auto named = std::ranges::find_if(NEEDS_NO_PUTTING_BACK, [&](const NeedsNoPuttingBack& entry) {
                return isNamed(symbol.name, entry.name);
            });
            if (named != std::end(NEEDS_NO_PUTTING_BACK)) {
                namesUsed.insert(named->name);
                continue;
            }
            // The flag of LW_CLASS_WIDE's link, NAMEEnrolled beside NAMEClassWide, stands for that enrolment, whose
            // name may carry a tag of the library's that the flag's lacks.
            const std::string_view flag = "Enrolled";
            if (symbol.name.ends_with(flag)) {
                const std::string enrolment = symbol.name.substr(0, symbol.name.size() - flag.size()) + "ClassWide";
                if (inThisProgram.contains(enrolment) || inThisProgram.contains(enrolment + "[abi:cxx11]"))
                    continue;
            }
            const auto found = inThisProgram.find(symbol.name);
            ASSERT_NE(found, inThisProgram.end()) << symbol.name << " of " << library << " is not in this program";
            for (const std::uintptr_t address : found->second)
                EXPECT_TRUE(isEnrolled(address, enrolled))
                    << symbol.name << " (" << library << ") is class-wide and not enrolled: write "
                    << "LW_CLASS_WIDE(name) after its declaration (engine/core/class_wide.h), or name it in "
                    << "NEEDS_NO_PUTTING_BACK with the reason why a test needs it not put back";
        }
    }
    EXPECT_GT(variables, 400U);
    for (const NeedsNoPuttingBack& entry : NEEDS_NO_PUTTING_BACK)
        EXPECT_TRUE(namesUsed.contains(entry.name)) << entry.name << " is named as needing no putting back, and "
                                                    << "neither library has it any more";
}

} // namespace
} // namespace lw
