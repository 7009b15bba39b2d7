/*
 * Answers at once from fields a test can set, and records each report even while signed out or for
 * an unknown identifier. taken_ marks how far takeReportedIds has read, so reports keeps its full
 * history.
 */
#include "platform/services/recording_game_services.h"

namespace services {

void RecordingGameServices::authenticate(Done done) {
    signedIn = signInSucceeds;
    if (done) done(signedIn);
}

void RecordingGameServices::reportProgress(std::string_view id, double progress, Done done) {
    reports.push_back({std::string(id), progress});
    if (done) done(signedIn);
}

std::vector<std::string> RecordingGameServices::takeReportedIds() {
    std::vector<std::string> ids;
    for (; taken_ < reports.size(); ++taken_) ids.push_back(reports[taken_].id);
    return ids;
}

}  // namespace services
