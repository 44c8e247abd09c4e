#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <vector>

namespace lw {

// Class-wide state: a variable that outlives the objects, the scenes and, in a test program, the tests, whether it is
// a class's static field, a variable at a file's or a namespace's scope or a template's field. Each one enrols where
// it is declared, by LW_CLASS_WIDE(variable) right after its declaration, at the same scope:
//
//     static inline Ref<Camera> mainCamera;
//     LW_CLASS_WIDE(mainCamera);
//
// A class whose fields are one value, a `Start` that its reset assigns afresh, enrols that value. The player's
// program only links the enrolments, which are constants, into a list as it starts, and never reads them. A test
// program takes every enrolled value before its first test (takeAll) and puts them back before each test
// (putBackAll), so that a test begins as a fresh program would. The test ClassWideState holds every writable variable
// that the compiler made for the engine and the game to be enrolled, or named with the reason why it needs no
// putting back.
class ClassWide {
public:
    class Enrolment {
    public:
        Enrolment(const Enrolment&) = delete;
        Enrolment& operator=(const Enrolment&) = delete;

        virtual void take() = 0;
        virtual void putBack() = 0;
        // The enrolled variable's bytes.
        [[nodiscard]] virtual const void* address() const = 0;
        [[nodiscard]] virtual std::size_t size() const = 0;
        // The enrolment's own bytes.
        [[nodiscard]] virtual std::size_t ownSize() const = 0;

    protected:
        constexpr Enrolment() = default;
        ~Enrolment() = default;

    private:
        friend ClassWide;
        Enrolment* next = nullptr;
    };

    // A constant, trivially destroyed, so that all that a program does for it as it starts is link it (enrol).
    template <class T>
    class Of final : public Enrolment {
    public:
        constexpr explicit Of(T& variable) : variable(variable) {}

        // The copy lives as long as the program.
        void take() override {
            if constexpr (std::is_array_v<T>)
                start = new const Kept(std::to_array(variable));
            else
                start = new const Kept(variable);
        }
        void putBack() override {
            if constexpr (std::is_array_v<T>)
                std::ranges::copy(*start, std::begin(variable));
            else
                variable = *start;
        }
        [[nodiscard]] const void* address() const override { return &variable; }
        [[nodiscard]] std::size_t size() const override { return sizeof(T); }
        [[nodiscard]] std::size_t ownSize() const override { return sizeof(*this); }

    private:
        // A table's rows are kept as a copyable array.
        using Kept = std::conditional_t<std::is_array_v<T>, std::array<std::remove_extent_t<T>, std::extent_v<T>>, T>;

        T& variable;
        // The program's start, once taken.
        const Kept* start = nullptr;
    };

    // For LW_CLASS_WIDE: links the enrolment into the registry, once in the program.
    static bool enrol(Enrolment& enrolment);

    // For LW_CLASS_WIDE: asking this of an enrolment in a template makes each instance of the template enrol.
    static constexpr bool isEnrolled(const bool* /*enrolled*/) { return true; }

    // Before the first test, so that the values are those of the program's start.
    static void takeAll();
    // Only after takeAll.
    static void putBackAll();

    struct Bytes {
        const void* address;
        std::size_t size;
    };
    // What the enrolled variables and the enrolments themselves occupy (their flags, NAMEEnrolled, aside).
    [[nodiscard]] static std::vector<Bytes> enrolledBytes();
};

} // namespace lw

// Enrols the class-wide variable declared just before it, at the same scope: a class's, a namespace's or a file's.
#define LW_CLASS_WIDE(variable)                                                                                        \
    static inline constinit ::lw::ClassWide::Of<decltype(variable)> variable##ClassWide{variable};                     \
    static inline const bool variable##Enrolled = ::lw::ClassWide::enrol(variable##ClassWide);                         \
    static_assert(::lw::ClassWide::isEnrolled(&variable##Enrolled))
