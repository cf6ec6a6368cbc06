#pragma once

#include "bake/Baker.h"
#include "engine/assets/Paths.h"
#include "support/WorldTest.h"

/// Bakes a few sources of its own, and then runs a world on the result.
class BakeTest : public WorldTest {
protected:
    void Write(const std::string& path, std::string_view text) { folder.Write("assets/" + path, text); }

    Baker::Report Bake() {
        Baker::Report report = Baker::Bake({folder / "assets", folder / "data", folder / "cache", "1", 2});
        Paths::SetData(folder / "data");
        Restart();
        return report;
    }

    void BakeCleanly() { ASSERT_THAT(Bake().errors, testing::IsEmpty()); }

    TempFolder folder;
};
