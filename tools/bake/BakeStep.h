#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/SourceTree.h"

/// The file that a step is asked to bake.
struct Source : SourceFile {
    /// The file's name without the suffix of its step.
    std::string name;
    /// Every source whose path ends as given (".defs.svg", "/chair.mesh.json"), in name order. This file is baked
    /// again when that answer changes.
    std::function<std::vector<SourceFile>(const std::string& pathEnd)> Others;
};

/// What the game gets from `Assets::Read(kind, name)`.
struct BakedAsset {
    std::string kind;
    std::string name;
    std::string bytes;
};

using BakedAssets = std::vector<BakedAsset>;

/// How one kind of source becomes assets.
struct BakeStep {
    /// The end of the file names that it takes, such as ".mesh.json". The longest match wins.
    std::string suffix;
    /// Runs on a worker thread, and only when the result is not cached. It reports a bad source by throwing; the baker
    /// puts the file's name before the message.
    std::function<BakedAssets(const Source& source)> bake;
    /// When set, the only top-level folder in which it applies.
    std::string folder = {};
};

/// Adds a step to the baker: `const RegisterStep meshes({.suffix = ".mesh.json", .bake = BakeMesh});`
struct RegisterStep {
    explicit RegisterStep(BakeStep step);
};

/// Null when no step takes the file.
const BakeStep* FindStep(const SourceFile& file);
