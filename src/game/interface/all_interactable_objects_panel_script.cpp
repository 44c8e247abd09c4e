/*
 * Keeps placed objects in a map keyed by object name and turns that map into list rows on demand.
 * Registering and deregistering only edit the map and raise a changed flag; RefreshData drops
 * destroyed objects, then rebuilds the rows if the flag is up. Each row carries its object in a
 * tag, which the visibility callbacks read to create the service buttons when the row comes into
 * view and destroy them when it leaves.
 */
#include "game/interface/all_interactable_objects_panel_script.h"

#include "engine/scene/scene.h"
#include "engine/ui/list_view.h"
#include "game/base/object_profile_buttons.h"
#include "game/base/obstacle_script.h"
#include "game/base/placed_kinds.h"
#include "game/interface/service_prices.h"
#include "game/scene_paths.h"

#include <fmt/format.h>

namespace lw {

namespace {

constexpr auto& COLUMN_WIDTHS = AllInteractableObjectsPanelScript::COLUMN_WIDTHS;
constexpr int HEALTH_COLUMN = 2;
constexpr int AMMUNITION_COLUMN = 7;

// A row's tag.
struct ItemData {
    Ref<SceneObject> placedObject;
    bool hasAmmunition = false;
};

// Fills the four cells after a read-out's with that service's buttons, and hands each to `bind`.
template <class Bind>
void addButtons(ListRow& row, int readOutColumn, const char* service, Bind bind) {
    // With the health read-out in column 2 the buttons land in columns 3 to 6, and with ammunition
    // in 7 they land in 8 to 11, so COLUMN_WIDTHS must keep a cell for each service level.
    for (int column = readOutColumn; const int percentage : SERVICE_LEVELS) {
        SceneObject& button = Scene::instantiate(fmt::format("{}{}pctIcon", service, percentage));
        row.setControl(++column, button);
        bind(button, row.cell(readOutColumn));
    }
}

void OnItemBecameVisible(ListRow& row) {
    const auto item = std::any_cast<ItemData>(row.tag);
    // The object can be destroyed after the rows were built, so the row may outlive it until the
    // next rebuild.
    if (!item.placedObject)
        return;
    addButtons(row, HEALTH_COLUMN, "repair", [&](SceneObject& button, Text& readOut) {
        ObjectProfilesRepairButtonScript& repair = *button.get<ObjectProfilesRepairButtonScript>();
        repair.obstacleBeingRepaired = item.placedObject->get<ObstacleScript>();
        repair.objectsHealthBarOnObjectsProfile = readOut;
    });
    if (!item.hasAmmunition)
        return;
    addButtons(row, AMMUNITION_COLUMN, "reload", [&](SceneObject& button, Text& readOut) {
        ObjectProfilesReloadButtonScript& reload = *button.get<ObjectProfilesReloadButtonScript>();
        reload.objectBeingReloaded = item.placedObject;
        reload.objectsAmmoCountBarOnObjectsProfile = readOut;
    });
}

// Walks all the columns rather than the service ones, so it needs no tag and also works for a row
// whose object is gone.
void OnItemBecameInvisible(ListRow& row) {
    for (int column = 0; column < std::ssize(COLUMN_WIDTHS); ++column) {
        if (const Ref<SceneObject> button = row.control(column))
            button->destroy();
    }
}

void addColumns(ListView& list) {
    for (const float width : COLUMN_WIDTHS)
        list.columns.push_back({.header = {}, .width = width});
    list.columns[HEALTH_COLUMN].align = Align::Centre;
    list.columns[AMMUNITION_COLUMN].align = Align::Centre;
    list.onRowBecameVisible = OnItemBecameVisible;
    list.onRowBecameInvisible = OnItemBecameInvisible;
}

} // namespace

void AllInteractableObjectsPanelScript::registerObject(Ref<SceneObject> placedObject) {
    if (!placedObject)
        return;
    // Registering an object twice gives it two rows; deregistering it once removes both.
    registeredObjects[std::string(placedObject->name().text())].push_back(placedObject);
    listChangedSinceLastManagementView = true;
}

void AllInteractableObjectsPanelScript::deRegisterObject(Ref<SceneObject> placedObject) {
    // The name is the key, so it must still be the one the object was registered under. An unknown
    // name leaves an empty entry, which yields no rows.
    if (placedObject)
        std::erase(registeredObjects[std::string(placedObject->name().text())], placedObject);
    listChangedSinceLastManagementView = true;
}

// Returns a copy, which may hold null references to objects destroyed since the last RefreshData.
std::vector<Ref<SceneObject>> AllInteractableObjectsPanelScript::getRegisteredObjectsForType(ObjectName type) {
    const auto entry = registeredObjects.find(type.text());
    return entry != registeredObjects.end() ? entry->second : std::vector<Ref<SceneObject>>{};
}

void AllInteractableObjectsPanelScript::RefreshData() {
    // An object may have been destroyed without a word.
    for (auto& [name, objects] : registeredObjects) {
        // This has to run before the flag is tested, or a destroyed object would keep its row.
        if (std::erase(objects, nullptr) > 0)
            listChangedSinceLastManagementView = true;
    }
    if (!listChangedSinceLastManagementView)
        return;
    listView->clearRows();
    // The columns and callbacks are set up on the first rebuild only; later ones find the columns
    // in place.
    if (listView->columns.empty())
        addColumns(*listView);
    // Looping over the kinds first puts the rows in the order of LISTED_KINDS, then by name, then
    // by registration. An object that is a copy of no listed kind gets no row.
    for (const PlacedKind* kind : LISTED_KINDS) {
        for (const auto& [name, placedObjects] : registeredObjects) {
            if (!Scene::isCopyOf(ObjectName(name), kind->objectTemplate))
                continue;
            for (const Ref<SceneObject>& placedObject : placedObjects)
                listView->addRow({"", std::string(kind->shownName)}).tag =
                    ItemData{placedObject, kind->hasAmmunition()};
        }
    }
    listChangedSinceLastManagementView = false;
}

} // namespace lw
