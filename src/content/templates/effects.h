#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"

#include <string>
#include <string_view>

// Fire, smoke, light and sound, as templates and scenes put them on their objects. Each plays when it is activated.
namespace lw {

class SoundEffectsManager;

// On the object itself: a fireball of about that radius with its flash, sparks, smoke and dust. The system returned
// lasts as long as all of them, and its play() restarts them all.
ParticleSystem& addExplosion(SceneObject& object, float radius);

// On a new child, and burning or smoking until it is hidden. `size` is the width of the source.
SceneObject& addFire(SceneObject& parent, std::string name, Vec3 position, float size);
SceneObject& addSmoke(SceneObject& parent, std::string name, Vec3 position, float size,
                      Color color = Color::hex(0x2b2a2c));

// On a new child, hidden: a flickering flash along +z, with tracers that fly `reach` units.
SceneObject& addMuzzleFlash(SceneObject& parent, std::string name, Vec3 position, float size, float reach);

// On a new child.
Light& addLamp(SceneObject& parent, std::string name, Vec3 position, Color color, float intensity, float range);

enum class Playing { WhenAsked, OnEnable, Looping };
// On the object itself. The first is heard from where the object is, the second alike everywhere.
AudioSource& addSound(SceneObject& object, std::string_view clip = {}, Playing playing = Playing::WhenAsked,
                      float volume = 1);
AudioSource& addConsoleSound(SceneObject& object, std::string_view clip = {}, Playing playing = Playing::WhenAsked,
                             float volume = 1);
// Gives a pool of sounds its five sources.
void addSoundPool(SoundEffectsManager& pool);

} // namespace lw
