#pragma once

#include "engine/graphics/frustum.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace lw {

// Something that cameras draw, if their mask holds its object's layer; setEnabled(false) hides it. The behaviours on
// its object hear onBecameVisible when the first camera gets it into view and onBecameInvisible when the last loses it.
class Renderer : public Listed<Renderer> {
public:
    enum class Kind { Mesh, Text };

    Material material;

    [[nodiscard]] Color color() const { return material.color; }
    void setColor(Color color) { material.color = color; }
    void setAlpha(float alpha) { material.color.a = alpha; }

    [[nodiscard]] Kind kind() const { return rendererKind; }
    // In the world.
    [[nodiscard]] virtual Sphere boundingSphere() const = 0;
    // Whether a live camera has it in view now. Nothing counts as standing in the way.
    [[nodiscard]] bool isVisible() const;

    // The engine calls this once a frame.
    static void sendVisibilityEvents();

protected:
    explicit Renderer(Kind kind) : rendererKind(kind) {}

private:
    void onDisable() override;
    void announceVisibility(bool visible);

    Kind rendererKind;
    bool announcedVisible = false;
};

} // namespace lw
