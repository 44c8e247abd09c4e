/*
 * Carries out the panel's three buttons: damage by a typed percentage, repair by a typed
 * percentage, and a single dent at a random spot. The typed amounts pass through numberIn, and
 * input it turns down leaves the structure as it was.
 */
#include "support/testing_deformation.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/dentable_mesh.h"
#include "engine/physics/collider.h"
#include "engine/ui/input_field.h"
#include "game/base/obstacle_script.h"

#include <charconv>
#include <optional>

namespace lw {
namespace {

constexpr float AIM_SPREAD = 3;
constexpr float RAY_LENGTH = 100;
constexpr float DENT_FORCE = 0.3f;

// What cannot be read as a number does nothing.
template <class Number>
std::optional<Number> numberIn(const std::string& text) {
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" is read, while "12%", "12.5" as an int, and an empty
    // field give nothing.
    if (failure != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

void testingDeformation::inflictPercentageDamage() {
    const std::string& typed = inputFieldRepairAmount->text();
    if (const std::optional<int> percentage = numberIn<int>(typed)) {
        obstacleToDamage->inflictPercentageDamage(*percentage);
        Log::info("inflicted damage of [{}] %", typed);
    }
}

void testingDeformation::repairTo() {
    // A typed 50 reaches the mesh as 0.5.
    if (const std::optional<float> percentage = numberIn<float>(inputFieldRepairAmount->text()))
        deformableMesh->repair(*percentage / 100);
}

void testingDeformation::singleDamage() {
    // The aim point lies 3 units from the model's position in a random direction, so repeated
    // presses strike different places.
    const Vec3 aim = deformableMesh->object().position() + Random::decoration().onUnitSphere() * AIM_SPREAD;
    const Ray ray{position(), normalized(aim - position())};
    if (const std::optional<RayHit> hit = objectToDeformCollider->raycast(ray, RAY_LENGTH)) {
        Log::info("impact");
        deformableMesh->deform(hit->point, ray.direction * DENT_FORCE);
    }
}

} // namespace lw
