#pragma once

namespace melvore {

// Lets a screen reader toggle the checkable toolbar buttons: Qt's own interface for tool buttons
// offers a toggle action that changes the button but never runs its command. Installed once;
// later calls do nothing.
void installToolButtonAccessibility();

}  // namespace melvore
