#pragma once

namespace lw {

// What a program starts with, put back before every test, so that a test begins as a fresh program would, whatever
// ran before it in the same process: an empty scene and every class-wide variable of the engine and the game at its
// program-start value (which is not always the reset's). Each test program's main (test_main.cpp) takes the values
// before the first test runs and puts them back before each test, and gives each test a fresh, empty data folder.
//
// A class-wide variable joins where it is declared, by LW_CLASS_WIDE (engine/core/class_wide.h). The test
// ClassWideState fails on any writable variable of the engine's and the game's libraries that is left out.
struct ProgramStart {
    // Before the first test runs, so that the values are those of the program's start.
    static void takeAll();
    // The scene first, so that what the engine's reset calls cannot write over what the variables get back.
    static void putBackAll();
};

} // namespace lw
