// Plays whole matches with no window, and prints one line of JSON for each, in the order of seeds.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "soak/soak_match.h"

namespace soak {
namespace {

using Kind = game::TypeSubCompetition;

struct Options {
    MatchPlan plan;
    int matches = 1;
    int jobs = 1;
};

// The parent's view of a child process: its id, and the reading end of its pipe, which PlayInJobs
// closes.
struct Job {
    pid_t process;
    FILE* lines;
};

// Plays every `jobs`th match from `first` on; true if all of them were sound.
bool PlayShare(const Options& options, int first, FILE* output) {
    bool allSound = true;
    for (int i = first; i < options.matches; i += options.jobs) {
        MatchPlan plan = options.plan;
        // The seed depends on the match's number alone, so any number of jobs plays the same
        // matches. With seed 100 and three jobs, job 1 plays matches 1, 4 and 7 with seeds 101,
        // 104 and 107.
        plan.seed += i;
        const MatchReport report = PlayMatch(plan);
        fmt::print(output, "{}\n", report.ToJsonLine());
        // Lets the parent print the line at once, and keeps it from being lost if a later match
        // crashes the process.
        std::fflush(output);
        allSound = allSound && report.IsSound();
    }
    return allSound;
}

Job StartJob(const Options& options, int index) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot open a pipe");
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start a job");
    if (process == 0) {
        close(ends[0]);
        // The child must not return into the loop that starts the jobs, so it exits here, and its
        // exit status tells whether its whole share was sound.
        std::exit(PlayShare(options, index, fdopen(ends[1], "w")) ? 0 : 1);
    }
    // While the parent held a writing end, ReadLine would never see the end of the pipe and would
    // wait forever on a dead job. Closing it before the next fork also keeps it out of later jobs.
    close(ends[1]);
    return {process, fdopen(ends[0], "r")};
}

// Empty once the job has ended.
std::string ReadLine(const Job& job) {
    std::string line;
    for (int letter; (letter = std::fgetc(job.lines)) != EOF && letter != '\n';) {
        line += static_cast<char>(letter);
    }
    return line;
}

bool PlayInJobs(const Options& options) {
    std::vector<Job> jobs;
    for (int index = 0; index < options.jobs; ++index) jobs.push_back(StartJob(options, index));

    for (int i = 0; i < options.matches; ++i) {
        // Match i is the next unread line of job i % jobs, so reading in turn restores the order
        // of seeds: with three jobs, match 7 is the third line of job 1. A job that runs ahead has
        // its lines wait in the pipe.
        std::string line = ReadLine(jobs[i % options.jobs]);
        // A report is never an empty line, so this means that the job has ended. Each later match
        // of the same job comes out as lost too.
        if (line.empty()) {
            MatchReport lost;
            lost.seed = options.plan.seed + i;
            lost.AddError("its job crashed, in this match or an earlier one");
            line = lost.ToJsonLine();
        }
        fmt::print("{}\n", line);
        std::fflush(stdout);
    }

    bool allSound = true;
    for (const Job& job : jobs) {
        int status = 0;
        // The wait comes first in the condition, so every child is reaped even after one has
        // failed. A crash and an exit code of 1 both give a status other than 0.
        allSound = waitpid(job.process, &status, 0) > 0 && status == 0 && allSound;
        std::fclose(job.lines);
    }
    return allSound;
}

// The callback keeps its own copy of the choices but only a reference to the value, which must
// outlive the parsing. IsMember rejects unknown names first, so at() finds its key.
template <class T>
void AddChoice(CLI::App& app, const std::string& option, T& value, std::map<std::string, T> choices,
               const std::string& help) {
    app.add_option_function<std::string>(
           option, [&value, choices](const std::string& name) { value = choices.at(name); }, help)
        ->check(CLI::IsMember(choices));
}

void Describe(CLI::App& app, Options& options) {
    MatchPlan& plan = options.plan;
    const std::map<std::string, SideInput> inputs{
        {"cpu", SideInput::Cpu}, {"bot", SideInput::Bot}, {"monkey", SideInput::Monkey}};
    app.add_option("--matches", options.matches, "How many")->check(CLI::PositiveNumber);
    app.add_option("--seed", plan.seed, "Of the first match; the others count on from it");
    AddChoice(app, "--kind", plan.kind,
              {{"friendly", Kind::FRIENDLY},
               {"league", Kind::LEAGUE},
               {"cup", Kind::CUP},
               {"penalties", Kind::PENALTIES}},
              "The kind of match");
    app.add_option("--home", plan.home, "FOLDER/CLUB; drawn from the seed unless given");
    app.add_option("--away", plan.away, "Likewise");
    AddChoice(app, "--home-input", plan.homeInput, inputs, "Who plays the home side");
    AddChoice(app, "--away-input", plan.awayInput, inputs, "Who plays the away side");
    app.add_option("--jobs", options.jobs, "Processes side by side")->check(CLI::PositiveNumber);
    app.add_flag("--loose-ball", plan.looseBall, "Let the ball run free of its owner's feet");
    app.add_flag("--trace", plan.trace, "Tell each change of the match's state");
    app.add_option("--paths", plan.paths, "A folder for a top view of each first half");
}

}  // namespace
}  // namespace soak

int main(int argc, char** argv) {
    CLI::App app("Plays whole matches of Vantor Football with no window.");
    soak::Options options;
    soak::Describe(app, options);
    CLI11_PARSE(app, argc, argv);

    engine::SetPrintedLogLevel(options.plan.trace ? engine::LogLevel::Warning
                                                  : engine::LogLevel::Silent);
    try {
        const bool allSound =
            options.jobs == 1 ? soak::PlayShare(options, 0, stdout) : soak::PlayInJobs(options);
        return allSound ? 0 : 1;
    } catch (const std::exception& error) {
        // A forked job that throws ends up here as well, with its own copy of the stack, and exits
        // with 1. Standard output stays free for the JSON.
        fmt::print(stderr, "soak: {}\n", error.what());
        return 1;
    }
}
