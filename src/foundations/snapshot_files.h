// Reads a snapshot's files into live objects. A missing file or key throws StorageError.
#pragma once

#include <string_view>

#include "engine/storage/storage.h"
#include "foundations/fwd.h"

namespace game {

// Fills `live` in place instead of returning a new object, so references to it stay good.
template <class T>
void LoadInto(std::string_view key, T& live, std::string_view file) {
    Storage::LoadValue(key, file, Location::Local,
                       [&live](const Value& stored) { FromValue(stored, live); });
}

// SavePose and LoadPose share these field names, so renaming one cuts off snapshots already
// written.
struct PoseRecord {
    Vec3 position;
    Quat rotation;

    void Describe(Fields& fields) { fields("position", position)("rotation", rotation); }
};

inline void SavePose(std::string_view key, const SceneObject& object, std::string_view file) {
    Storage::Save(key, PoseRecord{object.Position(), object.Rotation()}, file);
}

inline void LoadPose(std::string_view key, SceneObject& object, std::string_view file) {
    // Read in full before the object is touched, so a throw leaves its pose unchanged.
    const auto pose = Storage::Load<PoseRecord>(key, file);
    object.SetPosition(pose.position);
    object.SetRotation(pose.rotation);
}

}  // namespace game
