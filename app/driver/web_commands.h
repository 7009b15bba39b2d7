#pragma once

namespace app {

class AutomationDriver;

/// Adds `requests [SECONDS]`, which steps frames until the game's web requests are over (see
/// docs/automation.md).
void addWebCommands(AutomationDriver& driver);

}  // namespace app
