/*
 * Sets up the game's content in one pass: the click sound and the store listener, then the record
 * templates that later families may override, then the templates of each family in turn, and the
 * scenes last.
 */
#include "content/content.h"

#include "content/scenes/scenes.h"
#include "content/screens/button_click.h"
#include "content/screens/kit.h"
#include "content/templates/templates.h"
#include "game/saves/record_templates.h"
#include "game/saves/store_failure_notice.h"

namespace lw {

void defineContent() {
    Kit::setClickSound(playButtonClick);
    StoreFailureNotice::listenToTheStore();

    // First, because some families give their records other values.
    defineRecordTemplates();
    defineWorldTemplates();
    defineMarineTemplates();
    defineAlienTemplates();
    defineStructureTemplates();
    defineDroneTemplates();
    defineRescueTemplates();
    defineMaintenanceTemplates();

    defineScenes();
}

} // namespace lw
