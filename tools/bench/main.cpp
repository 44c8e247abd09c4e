#include "bench.h"
#include "engine/core/log.h"
#include "engine/engine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <ctime>
#include <map>

namespace lw::Bench {
namespace {

std::map<std::string, std::function<void()>>& sections() {
    static std::map<std::string, std::function<void()>> all;
    return all;
}

} // namespace

Section::Section(std::string name, std::function<void()> run) {
    sections().emplace(std::move(name), std::move(run));
}

void report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{}: {:.4g} {}\n", name, value, unit);
}

double millisecondsPerCall(int calls, const std::function<void()>& work) {
    std::array<double, 5> rounds{};
    for (double& round : rounds) {
        const std::clock_t start = std::clock();
        for (int i = 0; i < calls; ++i)
            work();
        round = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC / calls;
    }
    std::ranges::sort(rounds);
    return rounds[rounds.size() / 2];
}

} // namespace lw::Bench

int main(int argc, char** argv) {
    std::vector<std::string> chosen;
    for (const auto& [name, run] : lw::Bench::sections())
        chosen.push_back(name);

    CLI::App app("Measures how fast Long Watch runs.");
    app.add_option("sections", chosen, "What to measure; everything by default")->check(CLI::IsMember(chosen));
    CLI11_PARSE(app, argc, argv);

    for (const std::string& name : chosen) {
        lw::Engine::reset(1);
        lw::Bench::sections().at(name)();
    }
    return lw::Log::errorCount() == 0 ? 0 : 1;
}
