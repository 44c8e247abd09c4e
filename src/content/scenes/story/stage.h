#pragma once

#include "content/scenes/story/camera_work.h"
#include "content/screens/kit.h"
#include "engine/graphics/atmosphere.h"

#include <span>

namespace lw {

class SceneSelectorScript;
namespace Story {
struct RadioCall;
}

// Gives a cut-scene its cues. Times are seconds from the scene's start.
class Director : public Behaviour {
public:
    using Change = std::function<void(float progress)>;

    void at(float time, Action cue) { after(time, "cue", std::move(cue)); }
    // Calls `change` in every frame between two times, with a progress that ends on 1.
    void during(float from, float to, Change change);

private:
    Routine run(float seconds, Change change);
};

// What every cut-scene has. It opens from black.
struct Stage {
    static constexpr float BAR_HEIGHT = 68;

    SceneSelectorScript& selector;
    Director& director;
    CameraWork& camera;
    Atmosphere& atmosphere;
    // Heard alike everywhere.
    AudioSource& speaker;
    // Over every other canvas, and never dimmed by a fade.
    SceneObject& overlay;
    Image& curtain;

    void cutAt(float time, const Shot& shot) const;
    void playAt(float time, std::string_view clip, float volume = 1) const;
    void fadeOutAt(float time, float seconds = 0.5f) const;
    // Black bars above and below the picture, with the calls spoken and subtitled.
    void addLetterbox(std::span<const Story::RadioCall> calls) const;
    // Where and when the scene takes place, typed in the top left corner: after the bars, which would hide it.
    void addDateline(std::string text) const;
    // Leads to the game-mode menu unless it is given another action.
    void addSkipButton(Kit::Action action = {}) const;
    // Falls round the main camera, whichever that is.
    void addRain() const;
    // Rain, and lightning now and then.
    void addStorm() const;
};

Stage addStage(Atmosphere::Preset timeOfDay);

// An interface object with a rectangle appears gradually whenever it is activated.
void fadeInWhenShown(SceneObject& object, float seconds);

// The scenes.
void buildLaunch();
void buildTitle();
void buildBriefing();
void buildDescent();
void buildEscape();
void buildPrologue();
void buildTruckTalk();
void buildRescue();

} // namespace lw
