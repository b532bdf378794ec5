// Reads skeletons and clips from their text.
#include <charconv>
#include <optional>
#include <stdexcept>

#include "engine/animation/clip.h"
#include "engine/animation/key_poses.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using enum Channel;
// The words that may start a setting. A plural gives the same value to both sides.
const std::map<std::string, std::vector<Channel>> kChannelNames = {
    {"at", {At}},
    {"hips", {Hips}},
    {"spine", {Spine}},
    {"chest", {Chest}},
    {"head", {Head}},
    {"footL", {FootL}},
    {"footR", {FootR}},
    {"feet", {FootL, FootR}},
    {"toeL", {ToeL}},
    {"toeR", {ToeR}},
    {"toes", {ToeL, ToeR}},
    {"handL", {HandL}},
    {"handR", {HandR}},
    {"hands", {HandL, HandR}},
    {"elbowL", {ElbowL}},
    {"elbowR", {ElbowR}},
    {"elbows", {ElbowL, ElbowR}},
    {"palmL", {PalmL}},
    {"palmR", {PalmR}},
    {"palms", {PalmL, PalmR}},
};

float ToNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, or "1.5x" would pass as 1.5.
    if (error != std::errc{} || end != word.end()) {
        throw std::runtime_error(std::string(word) + " is not a number");
    }
    return number;
}

// The words of one line, taken in turn.
class Words {
public:
    // A # starts a comment that runs to the end of the line. Without one, find gives npos and
    // substr keeps the whole line.
    explicit Words(std::string_view line) : words(Split(line.substr(0, line.find('#')), ' ')) {
        // Runs of spaces would otherwise leave empty words that count as values.
        std::erase(words, "");
    }

    bool Any() const { return taken < words.size(); }
    const std::string& Next() {
        if (!Any()) throw std::runtime_error("the line ends too soon");
        return words[taken++];
    }
    float Number() { return ToNumber(Next()); }
    // Braces make the three reads happen from left to right; as arguments in parentheses their
    // order would be unspecified.
    Vec3 Triple() { return Vec3{Number(), Number(), Number()}; }

private:
    std::vector<std::string> words;
    size_t taken = 0;
};

// Gathers clips as drafts while lines come in, and samples them only in Finish, because a later
// clip may copy or mirror the keys of an earlier one.
class Reader {
public:
    explicit Reader(ClipLibrary& library) : library(library) {}

    void ReadLine(Words words) {
        if (!words.Any()) return;
        const std::string first = words.Next();
        if (first == "bone") return ReadBone(words);
        if (first == "pose") return ReadPose(words);
        if (first == "clip") return ReadClip(words);
        // The lines below belong to the clip begun last, so they can't come before the first clip
        // line.
        if (drafts.empty()) throw std::runtime_error("no clip has begun");

        Clip& clip = drafts.back().clip;
        if (first == "event") return ReadEvent(words, clip);
        if (first == "curve") return ReadCurve(words, clip);
        if (first == "travel") return ReadTravel(words, clip);
        // Any other first word is the time of a key, in seconds or as a share of the length: 25%
        // in a clip of 2 seconds is 0.5.
        const bool isShare = first.ends_with('%');
        const float time = isShare ? ToNumber(first.substr(0, first.size() - 1)) / 100 * clip.length
                                   : ToNumber(first);
        drafts.back().keys.Key(time, ReadSettings(words));
    }

    // Call it once, after the last line: it moves the clips out of their drafts. If there are
    // clips, a pose named "stand" must have been read by then, or this throws.
    void Finish() {
        for (auto& [clip, keys, alternates] : drafts) {
            if (alternates) keys.Alternate(clip.length / 2);
            keys.SampleInto(clip, library.skeleton, PoseNamed("stand"));
            library.clips.push_back(std::move(clip));
        }
    }

private:
    struct Draft {
        Clip clip;
        KeyPoses keys;
        bool alternates = false;
    };

    void ReadBone(Words& words) {
        Skeleton& skeleton = library.skeleton;
        if (skeleton.bones.size() == kMaxPoseBones) throw std::runtime_error("too many bones");
        Skeleton::Bone bone{words.Next(), skeleton.IndexOf(words.Next()), words.Triple()};
        // The first bone must name a parent that isn't found, and every later one a parent already
        // read. This gives a single root and puts parents before children, which other code relies
        // on.
        if ((bone.parent < 0) != skeleton.bones.empty()) throw std::runtime_error("unknown parent");
        if (words.Any()) bone.rest = Euler(words.Triple());
        skeleton.bones.push_back(bone);
    }

    void ReadPose(Words& words) {
        const std::string name = words.Next();
        // The right side is evaluated first, so a pose can't refer to itself when new, but when
        // redefined it can build on its former values.
        poses[name] = ReadSettings(words);
    }

    void ReadClip(Words& words) {
        const std::string name = words.Next();
        const float length = words.Number();
        if (length <= 0) throw std::runtime_error("a clip needs a length");
        Draft draft;
        while (words.Any()) {
            const std::string option = words.Next();
            if (option == "loop") {
                draft.clip.loops = true;
            } else if (option == "alternate") {
                draft.alternates = true;
            } else if (option == "airborne") {
                draft.keys.airborne = true;
            } else if (option == "copy") {
                // This replaces the whole draft, so options written before copy or mirror are lost
                // and those after it add to the copied ones. Only earlier clips can be named, as
                // this one isn't in the list yet.
                draft = DraftNamed(words.Next());
            } else if (option == "mirror") {
                draft = DraftNamed(words.Next());
                draft.keys = draft.keys.Mirrored();
                // The keys were mirrored above, but the travel is kept apart from them and needs
                // its sideways part turned as well. Cues and curves stay as copied.
                for (auto& key : draft.clip.travel.keys) key.value.x = -key.value.x;
            } else {
                throw std::runtime_error("unknown option " + option);
            }
        }
        // Name and length are set after the options, since a copy brings those of its source.
        draft.clip.name = name;
        draft.clip.length = length;
        drafts.push_back(std::move(draft));
    }

    static void ReadEvent(Words& words, Clip& clip) {
        // Cues keep the order of their lines, so the text has to give them in time order.
        clip.cues.push_back({words.Number(), words.Next(), 0});
        if (words.Any()) clip.cues.back().argument = RoundToInt(words.Number());
    }

    static void ReadCurve(Words& words, Clip& clip) {
        Clip::Track curve{words.Next(), {}};
        while (words.Any()) curve.values.keys.push_back({words.Number(), words.Number()});
        clip.curves.push_back(std::move(curve));
    }

    // Three numbers make a key: where it lies, then x and z. The height is always 0, so "0.5 0
    // 1.2" puts {0, 0, 1.2} at 0.5.
    static void ReadTravel(Words& words, Clip& clip) {
        while (words.Any()) {
            const Vec3 written = words.Triple();
            clip.travel.keys.push_back({written[0], {written[1], 0, written[2]}});
        }
    }

    // Takes channels with three numbers and names of poses, in any mix. Later words win: "stand
    // handL 0 1 0" takes all of stand and then replaces the left hand. Poses are copied in as they
    // are now, so redefining one later doesn't affect its earlier users. A channel's name hides a
    // pose of the same name.
    ChannelValues ReadSettings(Words& words) const {
        ChannelValues values;
        while (words.Any()) {
            const std::string name = words.Next();
            if (const auto named = kChannelNames.find(name); named != kChannelNames.end()) {
                const Vec3 value = words.Triple();
                for (Channel channel : named->second) values[channel] = value;
            } else {
                for (const auto& [channel, value] : PoseNamed(name)) values[channel] = value;
            }
        }
        return values;
    }

    const ChannelValues& PoseNamed(const std::string& name) const {
        if (!poses.contains(name)) throw std::runtime_error("unknown pose or channel " + name);
        return poses.at(name);
    }

    // The reference points into the vector of drafts, so it must be copied before another draft is
    // added.
    const Draft& DraftNamed(const std::string& name) const {
        for (const Draft& draft : drafts) {
            if (draft.clip.name == name) return draft;
        }
        throw std::runtime_error("unknown clip " + name);
    }

    ClipLibrary& library;
    std::map<std::string, ChannelValues> poses;
    std::vector<Draft> drafts;
};

}  // namespace

ClipLibrary::ClipLibrary(std::span<const std::string> texts) {
    // One reader serves all the texts, so a later text can use the bones, poses and clips of those
    // before it.
    Reader reader(*this);
    for (const std::string& text : texts) {
        for (const std::string& line : Split(text, '\n')) {
            try {
                reader.ReadLine(Words(line));
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(std::string(error.what()) + ", in: " + line);
            }
        }
    }
    reader.Finish();
}

}  // namespace engine
