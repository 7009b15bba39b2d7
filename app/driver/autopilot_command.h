#pragma once

namespace app {

class AutomationDriver;

/// Adds the commands that play a level: `autopilot [SECONDS]` (see docs/automation.md).
void addLevelCommands(AutomationDriver& driver);

}  // namespace app
