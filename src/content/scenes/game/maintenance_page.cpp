/*
 * Builds the Maintenance page, a list of placed objects with buttons that repair or reload them to
 * set levels. defineMaintenanceTemplates registers a repair and a reload button for each entry of
 * SERVICE_LEVELS, both furnished by furnishRowButton. addMaintenancePage puts headers above a
 * ListView tied to AllInteractableObjectsPanelScript, and leaves the hidden page with the menu
 * controller. The headers take their widths from that script's COLUMN_WIDTHS.
 */
#include "content/scenes/game/game_scene.h"

#include "content/screens/battle_layout.h"
#include "content/screens/while_shown.h"
#include "content/templates/templates.h"
#include "engine/scene/scene.h"
#include "game/base/object_profile_buttons.h"
#include "game/interface/all_interactable_objects_panel_script.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/service_prices.h"

#include <fmt/format.h>
#include <numeric>

namespace lw {
namespace {

constexpr float HEADERS_HEIGHT = 26;
constexpr float ROW_HEIGHT = 52;

// The script plays the click itself, and only for a tap that buys something.
template <class Script>
Script& furnishRowButton(SceneObject& root, int percentage) {
    auto& script = root.add<Script>();
    Button& button = Kit::button(root, "button", Place::fill(), fmt::format("{}%", percentage),
                                 [&script] { script.repairClicked(); });
    button.silent = true;
    Text& level = Kit::labelOf(button);
    level.style.size = 17;
    // The percentage moves to the top of the button, which leaves the bottom for the price.
    level.object().get<UiRect>()->place = Place::top(2, 3, 0, 22);
    script.priceText = Kit::label(button, "price", Place::bottom(2, 4, 0, 18), "", Theme::CREDITS.sized(14).centred());
    // The cover is made after the button so that it lies over it, and takes the same corner cut to
    // match the outline.
    SceneObject& cover = Kit::panel(root, "hideOption", Place::fill(), Theme::CLEAR, Theme::INK.withAlpha(0.62f));
    cover.get<Image>()->cornerCut = Theme::CONTROL_CUT;
    script.hideOption = cover;
    return script;
}

void addHeaders(SceneObject& body) {
    SceneObject& headers = Kit::group(body, "headers", {{0, 0}, {1, 0}, {0, 0}, {-ScrollView::GUTTER, HEADERS_HEIGHT}});
    const auto addHeader = [&](const char* text, int firstColumn, int columns, Align align = Align::Centre) {
        const auto& widths = AllInteractableObjectsPanelScript::COLUMN_WIDTHS;
        // Sums the widths to the left of a column. The 0.f start keeps the sum in floats, where a
        // plain 0 would truncate it at each step.
        const auto widthBefore = [&](int column) {
            return std::accumulate(widths.begin(), widths.begin() + column, 0.f);
        };
        const float total = widthBefore(int(widths.size()));
        // Turns widths into fractions of the strip. With widths of 10, 30, 20 and 40, for example,
        // a header at column 1 over 2 columns runs from 10 / 100 = 0.1 to 60 / 100 = 0.6, less 8
        // at each end.
        const Place place{
            {widthBefore(firstColumn) / total, 0}, {widthBefore(firstColumn + columns) / total, 1}, {8, 0}, {-8, 0}};
        Kit::label(headers, text, place, text, Theme::CAPTION.aligned(align, Align::Start));
    };
    addHeader("OBJECT", 1, 1, Align::Start);
    addHeader("HEALTH %", 2, 1);
    addHeader("REPAIR TO (cr)", 3, 4);
    addHeader("AMMO %", 7, 1);
    // This header spans columns 8 to 11, so COLUMN_WIDTHS needs at least 12 entries; with fewer,
    // the sum would read past its end.
    addHeader("RELOAD TO (cr)", 8, 4);
}

} // namespace

void defineMaintenanceTemplates() {
    for (const int percentage : SERVICE_LEVELS) {
        // A level of 50, say, is registered as repair50pctIcon. The percentage is captured by
        // value, so the builder does not depend on the loop variable.
        Scene::defineTemplate(fmt::format("repair{}pctIcon", percentage), [percentage](SceneObject& root) {
            furnishRowButton<ObjectProfilesRepairButtonScript>(root, percentage).repairPercentage = percentage;
        });
        Scene::defineTemplate(fmt::format("reload{}pctIcon", percentage), [percentage](SceneObject& root) {
            furnishRowButton<ObjectProfilesReloadButtonScript>(root, percentage).reloadPercentage = float(percentage);
        });
    }
}

void addMaintenancePage(GameScene& scene) {
    SceneObject& working = Kit::panel(scene.panel, "allInteractablePlacedObjectsWorking", Place::centre(0, 0, 220, 56));
    Kit::label(working, "Text", Place::fill(), "Working...", Theme::HEADING.centred());
    scene.menuButtons.allInteractablePlacedObjectsWorking = working.hide();

    const Kit::Window page = Kit::window(scene.panel, "allObjectProfiles", BattleLayout::PAGE, "Maintenance",
                                         [&buttons = scene.menuButtons] { buttons.closeMaintenanceButtonClicked(); });
    Kit::opened(page.root, [&buttons = scene.menuButtons] { buttons.closeMaintenanceButtonClicked(); });
    addHeaders(page.body);
    ListView& list = Kit::list(page.body, "list", Place::fill(0, HEADERS_HEIGHT, 0, 0));
    list.rowHeight = ROW_HEIGHT;
    list.style.textSize = 17;
    list.object().add<AllInteractableObjectsPanelScript>().listView = list;
    Text& empty = Kit::label(page.body, "empty", Place::fill(), "", Theme::LABEL.coloured(Theme::DIM).centred());
    // The text comes from a function so that it can follow the list: the sentence while there are
    // no rows, nothing once there are some.
    Kit::keepCurrent(empty,
                     [&list] { return list.rows().empty() ? "Nothing to maintain. Build from the Equip page." : ""; });
    // The indicator has done its work once the page is up.
    Kit::whileShown(page.root, [&working] { working.hide(); });

    scene.menu.objectProfilesPanel = page.root.hide();
    scene.menu.populateTheObjectProfilePanelObject = list.object();
}

} // namespace lw
