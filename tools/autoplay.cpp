// autoplay: the automatic player plays whole games headless from a seed and prints a report
// of how they went.
//
//   autoplay [--games N] [--seed S] [--jobs J] [--turns T] [--class NAME|all] [--race NAME]
//            [--dive M] [--logs DIR] [--check] [--list] [--trace FILE]
//
// Game i is played from seed S + i, each in a process and a folder of its own, J at a time.
// --class all (the default) takes the classes in turn, each with the races that may follow it
// in turn; --logs keeps each game's key log as DIR/game-<seed>.log, for build/vorda_replay
// (and its --watch); --check tests the map, the pools and the pack after every game turn;
// --list prints a line for each game (a sudden death and one to a kind never seen marked); --trace writes every command chosen, with the screen it
// was chosen on, to FILE-<seed>.txt. The same arguments print the same report.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "autoplay_game.h"
#include "autoplay_report.h"
#include "data/class_table.h"
#include "data/race_table.h"

namespace {

namespace fs = std::filesystem;

struct options {
    int games = 1;
    uint32_t seed = 1;
    int jobs = 1;
    int32_t turns = 100000;
    int class_index = -1; // -1: all in turn
    int race = -1;        // -1: each class's races in turn
    int dive_margin = autoplay_settings{}.dive_margin;
    std::string logs;
    bool check = false;
    bool list = false;
    std::string trace;
};

[[noreturn]] void usage(const char* problem) {
    std::fprintf(stderr, "autoplay: %s\n", problem);
    std::fprintf(stderr,
                 "usage: autoplay [--games N] [--seed S] [--jobs J] [--turns T] [--class NAME|all] [--race NAME]\n"
                 "                [--dive M] [--logs DIR] [--check] [--list] [--trace FILE]\n");
    std::exit(2);
}

long number(const char* text, long least, long most, const char* what) {
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (end == text || *end != 0 || n < least || n > most) usage((std::string("bad ") + what).c_str());
    return n;
}

int named(const char* text, const char* (*name_of)(int), int count, const char* what) {
    for (int i = 0; i < count; ++i)
        if (strcasecmp(text, name_of(i)) == 0) return i;
    usage((std::string("no ") + what + " named " + text).c_str());
}

options read_options(int argc, char** argv) {
    options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) usage((a + " wants a value").c_str());
            return argv[++i];
        };
        if (a == "--games") o.games = static_cast<int>(number(value(), 1, 100000, "number of games"));
        else if (a == "--seed") o.seed = static_cast<uint32_t>(number(value(), 1, 2000000000, "seed"));
        else if (a == "--jobs") o.jobs = static_cast<int>(number(value(), 1, 256, "number of jobs"));
        else if (a == "--turns") o.turns = static_cast<int32_t>(number(value(), 1, 2000000000, "turn limit"));
        else if (a == "--dive") o.dive_margin = static_cast<int>(number(value(), 0, 100, "dive margin"));
        else if (a == "--logs") o.logs = value();
        else if (a == "--check") o.check = true;
        else if (a == "--list") o.list = true;
        else if (a == "--trace") o.trace = value();
        else if (a == "--class") {
            const char* name = value();
            o.class_index = strcasecmp(name, "all") == 0
                                ? -1
                                : named(name, [](int c) { return class_table[c].name; }, CLASS_COUNT, "class");
        } else if (a == "--race") {
            o.race = named(value(), [](int r) { return race_table[r].name; }, RACE_COUNT, "race");
        } else {
            usage(("unknown argument " + a).c_str());
        }
    }
    if (o.race >= 0 && o.class_index >= 0 && (race_table[o.race].allowed_classes & (1u << o.class_index)) == 0)
        usage("that race may not take that class");
    return o;
}

bool race_allows(int race, int c) { return (race_table[race].allowed_classes & (1u << c)) != 0; }

// Game i's character: the class in turn (or the one asked for), and in turn the races that
// may take it (or the one asked for).
void choose_character(const options& o, int i, autoplay_settings& s) {
    int c = o.class_index;
    if (c < 0) {
        // the classes the race may take, in turn
        int allowed[CLASS_COUNT], count = 0;
        for (int k = 0; k < CLASS_COUNT; ++k)
            if (o.race < 0 || race_allows(o.race, k)) allowed[count++] = k;
        c = allowed[i % count];
        i /= count;
    }
    int r = o.race;
    if (r < 0) {
        int allowed[RACE_COUNT], count = 0;
        for (int k = 0; k < RACE_COUNT; ++k)
            if (race_allows(k, c)) allowed[count++] = k;
        r = allowed[i % count];
    }
    s.class_index = c;
    s.race = r;
}

autoplay_game_result play_one(const options& o, int i, const fs::path& base) {
    autoplay_game_setup setup;
    setup.seed = o.seed + static_cast<uint32_t>(i);
    setup.settings.turn_limit = o.turns;
    setup.settings.dive_margin = o.dive_margin;
    choose_character(o, i, setup.settings);
    setup.folder = (base / ("game-" + std::to_string(setup.seed))).string();
    setup.lib_folder = VORDA_LIB_DIR;
    if (!o.logs.empty()) setup.log_path = (fs::absolute(o.logs) / ("game-" + std::to_string(setup.seed) + ".log")).string();
    setup.check_every_turn = o.check;
    std::FILE* trace = nullptr;
    if (!o.trace.empty()) {
        trace = std::fopen((o.trace + "-" + std::to_string(setup.seed) + ".txt").c_str(), "w");
        setup.settings.trace = trace;
    }
    autoplay_game_result result = play_autoplay_game(setup);
    if (trace != nullptr) std::fclose(trace);
    std::error_code ignored;
    fs::remove_all(setup.folder, ignored);
    return result;
}

struct running_game {
    pid_t pid;
    int pipe;
    int index;
    std::string text;
};

// Reads what the child that ended with the status wrote; a child that died gives a result that
// says so.
autoplay_game_result finish(running_game& g, int status, const options& o) {
    char buffer[4096];
    ssize_t n;
    while ((n = read(g.pipe, buffer, sizeof buffer)) > 0) g.text.append(buffer, static_cast<size_t>(n));
    close(g.pipe);
    autoplay_game_result result;
    if (!result_from_text(g.text, result)) {
        result = autoplay_game_result{};
        result.seed = o.seed + static_cast<uint32_t>(g.index);
        result.problem = WIFSIGNALED(status) ? "the game crashed with signal " + std::to_string(WTERMSIG(status))
                                             : "the game's process gave no result";
    }
    return result;
}

std::vector<autoplay_game_result> play_all(const options& o, const fs::path& base) {
    std::vector<autoplay_game_result> results(static_cast<size_t>(o.games));
    std::vector<running_game> running;
    int next = 0;
    while (next < o.games || !running.empty()) {
        while (next < o.games && static_cast<int>(running.size()) < o.jobs) {
            int fds[2];
            if (pipe(fds) != 0) {
                std::perror("autoplay: pipe");
                std::exit(1);
            }
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid < 0) {
                std::perror("autoplay: fork");
                std::exit(1);
            }
            if (pid == 0) {
                close(fds[0]);
                const std::string text = result_to_text(play_one(o, next, base)) + "\n";
                for (size_t written = 0; written < text.size();) {
                    ssize_t w = write(fds[1], text.data() + written, text.size() - written);
                    if (w <= 0) break;
                    written += static_cast<size_t>(w);
                }
                _exit(0);
            }
            close(fds[1]);
            running.push_back({pid, fds[0], next, ""});
            ++next;
        }
        // whichever game ends first makes room for the next (its result is a line, which the
        // pipe holds while nobody reads it); the order of the results does not depend on it
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        std::size_t n = 0;
        while (n < running.size() && running[n].pid != ended) ++n;
        if (n == running.size()) continue;
        running_game g = running[n];
        running.erase(running.begin() + static_cast<long>(n));
        results[static_cast<size_t>(g.index)] = finish(g, status, o);
    }
    return results;
}

} // namespace

int main(int argc, char** argv) {
    const options o = read_options(argc, argv);
    if (!o.logs.empty()) {
        std::error_code error;
        fs::create_directories(o.logs, error);
        if (error) usage(("cannot make " + o.logs + ": " + error.message()).c_str());
    }
    std::string base_template = (fs::temp_directory_path() / "vorda-autoplay-XXXXXX").string();
    if (mkdtemp(base_template.data()) == nullptr) {
        std::perror("autoplay: a folder for the games");
        return 1;
    }
    const fs::path base = base_template;
    const std::vector<autoplay_game_result> results = play_all(o, base);
    std::error_code ignored;
    fs::remove_all(base, ignored);

    if (o.list) {
        for (const auto& r : results)
            std::printf("seed %u  %-10s %-8s depth %2d  level %2d  turns %7d  %s%s%s%s%s%s%s%s\n", r.seed,
                        race_table[r.race].name, class_table[r.class_index].name, r.deepest, r.level, r.turns,
                        r.died ? "killed by " : "", r.death_cause.c_str(), r.sudden_death ? "  sudden" : "",
                        killed_by_a_kind_never_seen(r) ? "  never seen" : "",
                        r.notes.longest_without_progress >= STUCK_TURNS ? "  stuck" : "",
                        r.notes.loops_broken > 0 ? ("  circles " + std::to_string(r.notes.loops_broken)).c_str() : "",
                        r.notes.truly_sealed ? "  no way on at all" : r.notes.sealed ? "  no way on found" : "",
                        r.problem.empty() ? "" : ("  PROBLEM: " + r.problem).c_str());
        std::printf("\n");
    }
    char heading[160];
    std::snprintf(heading, sizeof heading, "%d games from seed %u, at most %d turns each%s", o.games, o.seed, o.turns,
                  o.check ? ", checked every turn" : "");
    std::fputs(autoplay_report(results, heading).c_str(), stdout);
    for (const auto& r : results)
        if (!r.problem.empty()) return 1;
    return 0;
}
