#pragma once

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/system.h"
#include "platform/services/game_services.h"

namespace services {

/// Signs in the machine's user and keeps achievement progress in the preference store under its own keys.
/// One per engine (`engine.service<LocalGameServices>()`); handlers run at the end of a later frame.
class LocalGameServices : public GameServices, public engine::System {
public:
    explicit LocalGameServices(engine::Engine& engine) : engine_(engine) {}

    /// Prefix of the store keys this client keeps progress under.
    static constexpr std::string_view kKeyPrefix = "services.achievement.";

    bool authenticated() const override { return signedIn_; }
    std::string userName() const override { return signedIn_ ? name_ : std::string(); }
    void authenticate(Done done) override;
    void reportProgress(std::string_view id, double progress, Done done) override;
    void showAchievementsUI() override;
    bool achievementsUIShown() const override { return screen_.get() != nullptr; }
    void closeAchievementsUI() override;

    /// A setting: while set every sign-in fails (tests and the command line use it).
    void setSignInFails(bool fails) { signInFails_ = fails; }
    bool signInFails() const { return signInFails_; }
    /// Progress stored for an identifier, 0 when nothing was reported.
    double storedProgress(std::string_view id) const;
    /// The open achievements screen, or null.
    engine::GameObject* screen() const { return screen_.get(); }

    /// Runs the handlers whose frame has passed.
    void frameEnd(float unscaledDt) override;

    /// The machine's user name: the password database, else $USER, else "Player".
    static std::string osUserName();

private:
    struct Pending {
        long afterFrame;
        Done done;
        bool ok;
    };
    void later(Done done, bool ok);

    engine::Engine& engine_;
    bool signedIn_ = false;
    bool signInFails_ = false;
    std::string name_;
    std::vector<Pending> pending_;
    engine::Ref<engine::GameObject> screen_;
};

}  // namespace services
