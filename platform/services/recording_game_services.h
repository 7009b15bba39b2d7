#pragma once

#include <string>
#include <vector>

#include "platform/services/game_services.h"

namespace services {

/// Test double: signs in or not as told, answers at once and records every progress report.
class RecordingGameServices : public GameServices {
public:
    struct Report {
        std::string id;
        double progress;
    };

    bool authenticated() const override { return signedIn; }
    std::string userName() const override { return signedIn ? name : std::string(); }
    void authenticate(Done done) override;
    void reportProgress(std::string_view id, double progress, Done done) override;
    void showAchievementsUI() override {
        ++screensShown;
        screenOpen = true;
    }
    bool achievementsUIShown() const override { return screenOpen; }
    void closeAchievementsUI() override { screenOpen = false; }

    /// Identifiers reported since the last call, in order.
    std::vector<std::string> takeReportedIds();

    bool signedIn = false;
    /// What authenticate() gives.
    bool signInSucceeds = true;
    std::string name = "Tester";
    std::vector<Report> reports;
    int screensShown = 0;
    bool screenOpen = false;

private:
    size_t taken_ = 0;
};

}  // namespace services
