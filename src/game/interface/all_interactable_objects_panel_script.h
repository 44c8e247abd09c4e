#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_name.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

// The registry of everything placed, and the Maintenance page's list of it: a row for each object, with its health and
// ammunition and the buttons that restore them. Only the rows in view have buttons; they are made from the templates
// "repair25pctIcon" to "repair100pctIcon" and "reload25pctIcon" to "reload100pctIcon".
class AllInteractableObjectsPanelScript : public Behaviour {
public:
    // A margin, the name, the health with its four buttons, and the ammunition with its four.
    static constexpr std::array<float, 12> COLUMN_WIDTHS{1, 61, 37, 18, 18, 18, 18, 37, 18, 18, 18, 18};

    // Set in the scene, without columns.
    Ref<ListView> listView;

    // What every reset gives back.
    struct Start {
        // By the objects' names, each kind in the order of registration.
        std::map<std::string, std::vector<Ref<SceneObject>>, std::less<>> registeredObjects;
        bool listChangedSinceLastManagementView = true;

        bool operator==(const Start&) const = default;
    };
    static Start statics;
    LW_CLASS_WIDE(statics);
    static constexpr std::map<std::string, std::vector<Ref<SceneObject>>, std::less<>>& registeredObjects =
        statics.registeredObjects;
    static constexpr bool& listChangedSinceLastManagementView = statics.listChangedSinceLastManagementView;

    static void registerObject(Ref<SceneObject> placedObject);
    static void deRegisterObject(Ref<SceneObject> placedObject);
    [[nodiscard]] static std::vector<Ref<SceneObject>> getRegisteredObjectsForType(ObjectName type);
    static void resetStatics() { statics = {}; }

    // Rebuilds the list if the registry has changed.
    void RefreshData();
};

inline AllInteractableObjectsPanelScript::Start AllInteractableObjectsPanelScript::statics;

} // namespace lw
