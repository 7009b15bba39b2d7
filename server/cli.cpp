/*
 * Runs the program from its argument list: the arguments are split into plain words and options,
 * and the first word picks the command. Serving starts the HTTP server, while the other data
 * commands open the database file directly, make their change and print the resulting listing as
 * JSON. Mistakes in the call are thrown as UsageError from any depth and turned into a message and
 * exit code in runCommandLine, so the helpers need no error returns.
 */
#include "server/cli.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>

#include "server/ad_listings.h"
#include "server/listings.h"
#include "server/serve.h"
#include "server/server_data.h"

namespace server {
namespace {

constexpr const char* kUsage = R"(usage:
  parking-server [serve] [--db FILE] [--host ADDRESS] [--port N] [--threads N]
                 [--admin-token-file FILE] [--api-key-file FILE]
      --port 0 takes a free port; the address is printed on standard output.
      The admin token and API key may also come from PARKING_SERVER_ADMIN_TOKEN and PARKING_SERVER_API_KEY.
  parking-server games list
  parking-server games add TOKEN NAME [--start-ad JSON] [--web-link JSON]
  parking-server games set ID FIELD JSON        (FIELD: token_no, name, start_ad, web_link)
  parking-server games unset ID FIELD
  parking-server games remove ID
  parking-server games status JSON              (the "status" every appdata answer carries; 200 is up)
  parking-server campaign list
  parking-server campaign add GAME_ID NAME
  parking-server campaign creative GAME_ID SLOT CREATIVE_ID TITLE LINK [--picture FILE]
  parking-server campaign remove GAME_ID
  parking-server ads list
  parking-server ads set NETWORK UNIT [--fill RATE] [--delay-ms MS] [--error STATUS] [--format FORMAT]
      NETWORK: admob, audience, unity; UNIT "*" is the network's default. RATE 0 to 1; STATUS 0 (none) or
      400 to 599, answered instead of an ad; FORMAT interstitial or rewarded (for placements the server types).
  parking-server ads remove NETWORK UNIT
  parking-server ads cap SECONDS                (no interstitial for a device this long after it saw one)
  parking-server stats
  parking-server version | help
Every command takes --db FILE (default $PARKING_SERVER_DB, else the user's data folder).
)";

// Kept apart from other exceptions so that runCommandLine can print the usage text and return 2
// for a wrong call.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Words keep their order and include the command itself, so word(0) is the command and word(1) its
// verb. Options are stored under their full name with the dashes, as in "--db".
struct Parsed {
    std::vector<std::string> words;
    std::map<std::string, std::string> options;

    std::optional<std::string> option(const std::string& name) const {
        auto it = options.find(name);
        return it == options.end() ? std::nullopt : std::optional(it->second);
    }
    const std::string& word(size_t index) const {
        if (index >= words.size()) throw UsageError("missing argument");
        return words[index];
    }
    // The count includes command and verb: "games remove 7" is three words. Options do not count.
    void expectWords(size_t count) const {
        if (words.size() != count) throw UsageError("wrong number of arguments");
    }
};

Parsed parse(const std::vector<std::string>& args) {
    // Each option listed here takes a value. An option missing from this list is refused as
    // unknown, so a new one must be added here as well as where it is read.
    static const std::vector<std::string> kValued = {
        "--db",           "--host",     "--port",     "--threads", "--admin-token-file",
        "--api-key-file", "--start-ad", "--web-link", "--picture", "--fill",
        "--delay-ms",     "--error",    "--format"};
    Parsed parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Dropping the two dashes makes --version and --help the same words as the version and
        // help commands.
        if (arg == "--version" || arg == "--help") {
            parsed.words.push_back(arg.substr(2));
            continue;
        }
        // Only two dashes mark an option, so "-5" stays a plain word.
        if (arg.rfind("--", 0) != 0) {
            parsed.words.push_back(arg);
            continue;
        }
        if (std::find(kValued.begin(), kValued.end(), arg) == kValued.end())
            throw UsageError("unknown option " + arg);
        if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
        // The next argument is taken as the value whatever it looks like, and the increment keeps
        // it from being parsed again. When an option is repeated the last value wins.
        parsed.options[arg] = args[++i];
    }
    return parsed;
}

// Tries PARKING_SERVER_DB, then XDG_DATA_HOME, then HOME, then the current folder, treating an
// empty variable as unset. A path from PARKING_SERVER_DB is returned as given; for the others the
// parking-server folder is created if needed.
std::string defaultDbPath() {
    if (const char* set = std::getenv("PARKING_SERVER_DB"); set && *set) return set;
    std::filesystem::path folder;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        folder = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".local/share";
    else
        folder = ".";
    folder /= "parking-server";
    std::filesystem::create_directories(folder);
    return (folder / "server.db").string();
}

int number(const std::string& text, const char* what) {
    try {
        size_t used = 0;
        int value = std::stoi(text, &used);
        // stoi stops at the first character that is no digit, so the whole text must have been
        // used: "80x" uses 2 of 3 characters and is refused. Text without a number, or one too
        // large for int, throws and ends in the same UsageError.
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    throw UsageError(std::string(what) + " must be a number: " + text);
}

std::string readFile(const std::string& path, std::ios::openmode mode = std::ios::in) {
    std::ifstream in(path, mode);
    if (!in) throw UsageError("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// A secret from its file (first line) or its environment variable; never from the command line itself,
/// where other users of the machine could read it.
std::optional<std::string> secret(const Parsed& p, const std::string& fileOption, const char* variable) {
    std::string value;
    // The file takes precedence: once the option is given the variable is not looked at, even if
    // the file's first line is empty.
    if (auto file = p.option(fileOption)) {
        value = readFile(*file);
        // Cutting at the first line end drops the newline editors add; without one, find_first_of
        // gives npos and the whole text stays.
        value = value.substr(0, value.find_first_of("\r\n"));
    } else if (const char* set = std::getenv(variable)) {
        value = set;
    }
    // An empty secret counts as none. For the admin token this means authorized refuses all admin
    // requests, rather than accepting an empty token.
    if (value.empty()) return std::nullopt;
    return value;
}

int serveCommand(const Parsed& p) {
    ServeOptions options;
    options.dbPath = p.option("--db").value_or(defaultDbPath());
    // Without the option, the default already in ServeOptions stays.
    options.host = p.option("--host").value_or(options.host);
    if (auto port = p.option("--port")) options.port = number(*port, "--port");
    // Zero or a negative count is raised to one thread.
    if (auto threads = p.option("--threads")) options.threads = std::max(1, number(*threads, "--threads"));
    options.settings.adminToken = secret(p, "--admin-token-file", "PARKING_SERVER_ADMIN_TOKEN");
    options.settings.apiKey = secret(p, "--api-key-file", "PARKING_SERVER_API_KEY");
    return serve(options);
}

void printJson(std::ostream& out, const nlohmann::json& json) {
    out << json.dump(2) << "\n";
}

// Branches that fall through print the listing after their change; add returns early, because its
// output is the new entry's id.
int gamesCommand(ServerData& data, const Parsed& p, std::ostream& out) {
    const std::string& verb = p.word(1);
    if (verb == "list") {
        p.expectWords(2);
    } else if (verb == "add") {
        p.expectWords(4);
        // TOKEN and NAME are plain text and get quoted as JSON here, while the two options must
        // already be JSON.
        GameEntry entry{0, nlohmann::json(p.word(2)).dump(), nlohmann::json(p.word(3)).dump(),
                        p.option("--start-ad").value_or("true"), p.option("--web-link").value_or("true")};
        out << "added game entry " << data.addGame(entry) << "\n";
        return 0;
    } else if (verb == "set" || verb == "unset") {
        p.expectWords(verb == "set" ? 5 : 4);
        // Left empty for unset, which setGameField takes as removing the field's value; set passes
        // its fifth word as JSON text.
        std::optional<std::string> json;
        if (verb == "set") json = p.word(4);
        if (!data.setGameField(number(p.word(2), "ID"), p.word(3), json))
            throw UsageError("no game entry " + p.word(2));
    } else if (verb == "remove") {
        p.expectWords(3);
        if (!data.removeGame(number(p.word(2), "ID"))) throw UsageError("no game entry " + p.word(2));
    } else if (verb == "status") {
        p.expectWords(3);
        data.setStatus(p.word(2));
    } else {
        throw UsageError("unknown games command " + verb);
    }
    printJson(out, gamesListing(data));
    return 0;
}

int campaignCommand(ServerData& data, const Parsed& p, std::ostream& out) {
    const std::string& verb = p.word(1);
    if (verb == "list") {
        p.expectWords(2);
    } else if (verb == "add") {
        p.expectWords(4);
        data.addCampaign(p.word(2), p.word(3));
    } else if (verb == "creative") {
        p.expectWords(7);
        std::optional<Picture> picture;
        if (auto file = p.option("--picture")) {
            // Binary mode keeps the picture's bytes unchanged on platforms that translate line
            // ends in text mode.
            std::string bytes = readFile(*file, std::ios::binary);
            picture = Picture{{bytes.begin(), bytes.end()}, ""};
        }
        // The command names the game first, but the record starts with the creative's id, hence
        // word 4 before word 2.
        data.setCreative({p.word(4), p.word(2), number(p.word(3), "SLOT"), p.word(5), p.word(6)}, picture);
    } else if (verb == "remove") {
        p.expectWords(3);
        if (!data.removeCampaign(p.word(2))) throw UsageError("no campaign for " + p.word(2));
    } else {
        throw UsageError("unknown campaign command " + verb);
    }
    printJson(out, campaignsListing(data));
    return 0;
}

int adsCommand(AdData& ads, const Parsed& p, std::ostream& out) {
    const std::string& verb = p.word(1);
    if (verb == "list") {
        p.expectWords(2);
    } else if (verb == "set") {
        p.expectWords(4);
        // Starts from the settings in force, perhaps those of the network's "*" row, so options
        // that are not given keep their values. Setting network and unit afterwards makes the
        // result a row of its own.
        AdUnit unit = ads.unitFor(p.word(2), p.word(3));
        unit.network = p.word(2);
        unit.unit = p.word(3);
        std::map<std::string, std::string> values;
        // Translates option names to the names applyUnitSettings knows, the same ones the admin
        // form uses. An absent option adds no entry and so changes nothing.
        for (const auto& [option, name] : {std::pair{"--fill", "fill"}, std::pair{"--delay-ms", "delay_ms"},
                                           std::pair{"--error", "error"}, std::pair{"--format", "format"}})
            if (auto value = p.option(option)) values[name] = *value;
        applyUnitSettings(unit, values);
        ads.setUnit(unit);
    } else if (verb == "remove") {
        p.expectWords(4);
        if (!ads.removeUnit(p.word(2), p.word(3)))
            throw UsageError("no ad unit " + p.word(2) + " " + p.word(3));
    } else if (verb == "cap") {
        p.expectWords(3);
        ads.setFrequencyCapSeconds(decimalNumber("SECONDS", p.word(2)));
    } else {
        throw UsageError("unknown ads command " + verb);
    }
    printJson(out, adsListing(ads));
    return 0;
}

}  // namespace

// Returns the process exit code: 0 for success, 2 for a wrong call, 1 for other failures; serve
// supplies its own.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        Parsed p = parse(args);
        std::string command = p.words.empty() ? "serve" : p.words[0];
        if (command == "version") {
            out << "parking-server " << PARKING_VERSION << "\n";
            return 0;
        }
        if (command == "help") {
            out << kUsage;
            return 0;
        }
        if (command == "serve") {
            // With no words at all serve is implied, as in "--port 0" alone, so zero words are
            // expected then and one when it is spelled out.
            p.expectWords(p.words.empty() ? 0 : 1);
            return serveCommand(p);
        }
        const std::string dbPath = p.option("--db").value_or(defaultDbPath());
        if (command == "ads") {
            AdData ads(dbPath);
            return adsCommand(ads, p, out);
        }
        ServerData data(dbPath);
        if (command == "games") return gamesCommand(data, p, out);
        if (command == "campaign") return campaignCommand(data, p, out);
        if (command == "stats") {
            p.expectWords(1);
            printJson(out, statsListing(data));
            return 0;
        }
        throw UsageError("unknown command " + command);
    } catch (const UsageError& e) {
        // This handler must come before the one for std::exception, which is a base of UsageError
        // and would otherwise catch it first.
        err << "parking-server: " << e.what() << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        // Values refused with std::invalid_argument, such as a SECONDS that is no number, end here
        // without the usage text.
        err << "parking-server: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace server
