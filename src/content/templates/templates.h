#pragma once

// Each of these defines one family of the templates that the game makes objects from by name.
namespace lw {

void defineWorldTemplates();
void defineMarineTemplates();
void defineAlienTemplates();
void defineStructureTemplates();
void defineDroneTemplates();
void defineRescueTemplates();
void defineMaintenanceTemplates();

} // namespace lw
