#include "engine/store/store.h"
#include "game/base/placement_limits.h"
#include "game/interface/first_time_flag.h"
#include "game/marines/squad_state.h"
#include "support/engine_test.h"
#include "support/program_start.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace lw {
namespace {

namespace fs = std::filesystem;

struct DeclaredField {
    std::string file;
    std::string name;
};

// Comments go, and strings and characters are emptied, so that no brace or semicolon in them counts. A line of the
// preprocessor ends a declaration, as the declaration that follows it begins afresh.
std::string withoutCommentsOrStrings(const std::string& source) {
    std::string code;
    bool isLineStart = true;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const bool isPreprocessorLine = isLineStart && source[i] == '#';
        isLineStart = source[i] == '\n' || (isLineStart && (source[i] == ' ' || source[i] == '\t'));
        if (isPreprocessorLine) {
            i = source.find('\n', i) - 1;
            code += ';';
        } else if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i) - 1;
        } else if (source.compare(i, 2, "/*") == 0) {
            i = source.find("*/", i) + 1;
        } else if (source[i] == '"' || source[i] == '\'') {
            const char quote = source[i];
            code += quote;
            for (++i; source[i] != quote; ++i)
                i += source[i] == '\\' ? 1 : 0;
            code += quote;
        } else {
            code += source[i];
        }
    }
    return code;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// The names that a declaration such as "static inline Ref<A> a, b = {}, c{1};" declares.
std::vector<std::string> declaredNames(const std::string& declaration) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (const char c : declaration) {
        if (std::string_view("<({[").find(c) != std::string_view::npos)
            ++depth;
        else if (std::string_view(">)}]").find(c) != std::string_view::npos)
            --depth;
        if (c == ',' && depth == 0)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    static const std::regex lastName(R"((\w+)\s*$)");
    std::vector<std::string> names;
    for (const std::string& part : parts) {
        std::smatch found;
        const std::string declarator = part.substr(0, part.find_first_of("={"));
        if (std::regex_search(declarator, found, lastName))
            names.push_back(found[1]);
    }
    return names;
}

// Every class-wide field that is not a constant, in classes and the classes within them, by its qualified name.
std::vector<std::string> classWideFieldsOf(const std::string& source) {
    static const std::regex classHead(R"((?:^|[;{}])\s*(?:template\s*<[^;{}]*>\s*)?)"
                                      R"((?:struct|class)\s+(\w+)(?:\s+final)?\s*(?::[^;{}]*)?$)");
    static const std::regex access(R"(^\s*(public|private|protected)\s*:(?!:))");
    static const std::regex constant(R"(\b(constexpr|const|constinit)\b)");
    struct Scope {
        std::string name;
        int depth;
    };
    std::vector<Scope> classes;
    std::vector<int> functionBodies;
    std::vector<std::string> fields;
    std::string statement;
    int depth = 0;
    const auto qualified = [&](const std::string& field) {
        std::string name;
        for (const Scope& scope : classes)
            name += scope.name + "::";
        return name + field;
    };
    const auto atClassScope = [&] { return !classes.empty() && depth == classes.back().depth; };
    for (const char c : withoutCommentsOrStrings(source)) {
        std::smatch found;
        if (c == '{') {
            ++depth;
            if (std::regex_search(statement, found, classHead)) {
                classes.push_back({found[1], depth});
                statement.clear();
                continue;
            }
            if (!classes.empty() && depth - 1 == classes.back().depth && statement.find('(') != std::string::npos)
                functionBodies.push_back(depth);
            statement += c;
        } else if (c == '}') {
            --depth;
            if (!classes.empty() && depth < classes.back().depth) {
                classes.pop_back();
                statement.clear();
            } else if (!functionBodies.empty() && functionBodies.back() == depth + 1) {
                functionBodies.pop_back();
                statement.clear();
            } else {
                statement += c;
            }
        } else if (c == ';' && atClassScope()) {
            std::string declaration = trimmed(statement);
            while (std::regex_search(declaration, found, access))
                declaration = trimmed(found.suffix());
            const std::string head = declaration.substr(0, declaration.find_first_of("={"));
            if (declaration.starts_with("static ") && !std::regex_search(head, constant) &&
                head.find('(') == std::string::npos) {
                std::string rest = trimmed(declaration.substr(7));
                if (rest.starts_with("inline "))
                    rest = rest.substr(7);
                for (const std::string& name : declaredNames(rest))
                    fields.push_back(qualified(name));
            }
            statement.clear();
        } else if (c == ';' && (classes.empty() || depth == classes.back().depth)) {
            statement.clear();
        } else {
            statement += c;
            if (atClassScope() && std::regex_search(statement, found, access) && found.suffix().length() == 0)
                statement.clear();
        }
    }
    return fields;
}

std::vector<DeclaredField> classWideFieldsOfTheGame() {
    std::vector<DeclaredField> fields;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(fs::path(LONGWATCH_SOURCE_DIR) / "src/game")) {
        if (entry.path().extension() != ".h")
            continue;
        std::stringstream source;
        source << std::ifstream(entry.path()).rdbuf();
        for (std::string& name : classWideFieldsOf(source.str()))
            fields.push_back({fs::relative(entry.path(), LONGWATCH_SOURCE_DIR).string(), std::move(name)});
    }
    return fields;
}

// The kept names without the arguments of a template, as its header declares them.
std::set<std::string> keptNames() {
    static const std::regex arguments("<[^<>]*>");
    std::set<std::string> names;
    for (const std::string& name : ProgramStart::keptNames())
        names.insert(std::regex_replace(name, arguments, ""));
    return names;
}

TEST(ClassWideFields, TheHeadersAreReadForEveryFormOfThem) {
    const std::string header = R"(
        struct Group {
        #ifdef __ANDROID__
            static inline std::string platform = "ANDROID";
        #else
            static inline std::string platform = "DESKTOP";
        #endif
            static inline int plain = 1;
            static inline std::array<Ref<A>, 2> first, second{}; // static inline int inComment;
            static inline std::string text = "{static inline int inText;";
            static constexpr int CONSTANT = 1;
            static inline const std::string NAME = "name";
            static int& alias() { static int x; return x; }
            struct Start {
                int field = 0;
            };
            static Start state;
            static constexpr int& field = state.field;
        private:
            static inline std::vector<int> hidden;
        };
        template <class Line>
        class Switch : public Behaviour {
            void start() override { off(); }
            static inline float lastOn = 0;
        };
    )";
    EXPECT_EQ(classWideFieldsOf(header), (std::vector<std::string>{"Group::platform", "Group::platform", "Group::plain",
                                                                   "Group::first", "Group::second", "Group::text",
                                                                   "Group::state", "Group::hidden", "Switch::lastOn"}));
}

TEST(ClassWideFields, EveryOneOfTheGameIsKeptFromTheProgramsStart) {
    const std::vector<DeclaredField> declared = classWideFieldsOfTheGame();
    EXPECT_GT(declared.size(), 300U);
    const std::set<std::string> kept = keptNames();
    for (const DeclaredField& field : declared)
        EXPECT_TRUE(kept.contains(field.name)) << field.file << " declares " << field.name
                                               << ", which no line of tests/support/game_program_start.cpp keeps";
}

// Two alike, so that whichever runs second sees what the first left if it outlives the test: values of the program's
// start that a reset gives otherwise, a flag of the installation read and written, and a file in the data folder.
class ProgramStartTest : public EngineTest, public testing::WithParamInterface<int> {};

TEST_P(ProgramStartTest, EachTestStartsWithTheProgramsValuesAndAnEmptyDataFolderOfItsOwn) {
    EXPECT_EQ(PlacementLimits::maxAllowedDistanceFromBaseBuilding, 220);
    EXPECT_EQ(SquadState::formationDesiredSize, 0);
    for (FirstTimeFlag* flag : firstTimeFlags())
        EXPECT_FALSE(flag->isSet()) << flag->tag();
    EXPECT_NE(Store::dataFolder(), ".");
    EXPECT_TRUE(fs::is_empty(Store::dataFolder()));

    PlacementLimits::reset();
    SquadState::reset();
    for (FirstTimeFlag* flag : firstTimeFlags())
        flag->update(true);
}

INSTANTIATE_TEST_SUITE_P(Twice, ProgramStartTest, testing::Values(1, 2));

} // namespace
} // namespace lw
