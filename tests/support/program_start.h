#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

// What a program starts with, put back before every test, so that a test begins as a fresh program would, whatever
// ran before it in the same process: every class-wide field of the game at its program-start value (which is not
// always the reset's), the engine's class-wide state, an empty scene and a fresh, empty data folder. Each test
// program's main (test_main.cpp) takes the values before the first test runs and puts them back before each test.
//
// A class-wide field joins by a line in game_program_start.cpp; a class whose fields are private makes this a friend.
// The test ClassWideFields fails on any class-wide field of the game that is left out.
struct ProgramStart {
    class Kept {
    public:
        virtual ~Kept() = default;
        virtual void take() = 0;
        virtual void putBack() = 0;
    };

    // Before the first test runs, so that the values are those of the program's start.
    static void takeAll();
    // The engine first, so that what its reset calls cannot write over what the game's fields get back.
    static void putBackAll();

    // The names of the kept fields, as their class names them.
    [[nodiscard]] static std::vector<std::string> keptNames();

    template <class T>
    static void keep(std::string_view name, T& field) {
        add(std::string(name), std::make_unique<KeptField<T>>(field));
    }

    // game_program_start.cpp, in the game's test program only.
    static void keepGameFields();

private:
    template <class T>
    class KeptField final : public Kept {
    public:
        explicit KeptField(T& field) : field(field) {}
        void take() override { start = field; }
        void putBack() override { field = *start; }

    private:
        T& field;
        std::optional<T> start;
    };

    static void add(std::string name, std::unique_ptr<Kept> kept);
};

// Keeps a class-wide field under the name written, for the test ClassWideFields to find.
#define LW_KEEP(field) ::lw::ProgramStart::keep(#field, field)

} // namespace lw
