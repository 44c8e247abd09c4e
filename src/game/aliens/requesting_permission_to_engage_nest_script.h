#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/marines/squad_size.h"

#include <array>

namespace lw {

class MarineScriptNew;

// The dialog in which a marine asks to attack a nest. It shows one request at a time, and every answer releases the
// radio message queue. A request that events overtake while it is open, its nest destroyed or its marine fallen,
// closes by itself with no answer, as the queue drops one that they overtake before it opens. The component sits on
// an object that stays active, not on the window itself.
class RequestingPermissionToEngageNestScript : public Behaviour {
public:
    // Set by the scene: the window, the text that names the marine who asks, the six stock portraits in it, and the
    // image for a custom one.
    static inline Ref<SceneObject> requestPermissionToEngageNestPanel;
    LW_CLASS_WIDE(requestPermissionToEngageNestPanel);
    static inline Ref<Text> marineNameText;
    LW_CLASS_WIDE(marineNameText);
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> defaultProfilePhotoMarine;
    LW_CLASS_WIDE(defaultProfilePhotoMarine);
    static inline Ref<RawImage> marineProfilePhoto;
    LW_CLASS_WIDE(marineProfilePhoto);

    // False, with nothing changed, while another request is showing.
    static bool displayForMarine(Ref<SceneObject> marine, int nestNumber, Ref<SceneObject> targettedNest);

    // What every reset gives back: no request open.
    struct Start {
        Ref<MarineScriptNew> marineScriptRequestingPermissionToEngageNest;
        int targetNestNumber = 0;
        Ref<SceneObject> targetNest;

        bool operator==(const Start&) const = default;
    };
    static Start statics;
    LW_CLASS_WIDE(statics);
    static void resetStatics() { statics = {}; }

    // The window's three buttons.
    static void permissionGranted();
    static void permissionDenied();
    static void permissionDelayed();

private:
    void start() override;
    void withdrawIfOvertaken();
    static void rememberAnswer(bool isPermitted);
    static void finishRequest();

    static constexpr Ref<MarineScriptNew>& marineScriptRequestingPermissionToEngageNest =
        statics.marineScriptRequestingPermissionToEngageNest;
    static constexpr int& targetNestNumber = statics.targetNestNumber;
    static constexpr Ref<SceneObject>& targetNest = statics.targetNest;
};

inline RequestingPermissionToEngageNestScript::Start RequestingPermissionToEngageNestScript::statics;

} // namespace lw
