/*
 * Checks the memory figures of the debugger's profiler and the separate memory profiler with its
 * windows. Sizes are formatted as text, resources are counted in groups by kind, and a snapshot
 * lets a group list only what came later. The window test sends mouse input through the frame
 * loop, and since sizes and titles lag a draw behind, it steps extra frames before it compares
 * them.
 */
#include "devtools/debugger/profiler/Profiler.h"
#include "devtools/tools/MemoryProfiler.h"
#include "engine/assets/Asset.h"
#include "engine/input/RawInput.h"
#include "engine/render/Mesh.h"
#include "support/WorldTest.h"

namespace {

using Quarvel::Vantle::Debugger::Modules::Profiler::Profiler;
using ProfilerTest = WorldTest;

// Units go in steps of 1024 and trailing zeros are dropped: 1536 is 1.5 KB, while 1100 / 1024 =
// 1.074 is cut to 1.07 KB.
TEST_F(ProfilerTest, ByteSizesShowAtMostTwoDecimals) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 B"},        {1023, "1023 B"},       {1024, "1 KB"},    {1536, "1.5 KB"},
        {1048576, "1 MB"}, {3221225472LL, "3 GB"}, {1100, "1.07 KB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(MemoryProfiler::FormatBytesSize(bytes), text) << bytes;
}

TEST_F(ProfilerTest, TheMemoryLinesNameEveryKindAndSurviveAZeroTotal) {
    Profiler::MemorySample sample;
    sample.Texture = 3LL << 30;  // past what 32 bits hold
    sample.Total = 4LL << 30;
    const std::vector<std::string> lines = Profiler::MemoryLines(sample);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "Memory");
    EXPECT_EQ(lines[1], std::string(40, '-'));
    // The share is taken of the total: 3 of 4 GB is 75 percent. The unnamed gigabyte that remains
    // is what Other reports below.
    EXPECT_EQ(lines[2], "Texture:        3.00GB           75.00%");
    EXPECT_THAT(lines.back(), testing::StartsWith("Total:          4.00GB"));
    EXPECT_EQ(sample.Other(), 1LL << 30);
    const std::vector<std::string> empty = Profiler::MemoryLines({});
    // A total of zero leaves no share to work out, so that column stays blank and the line is only
    // padded to its full width of 39.
    EXPECT_EQ(empty[2], fmt::format("{:<39}", "Texture:        0.00 B"));
}

TEST_F(ProfilerTest, AGroupCountsItsKindAndASnapshotShowsOnlyWhatCameAfter) {
    const Ref<MemoryProfiler> profiler = Spawn<MemoryProfiler>("MemoryProfiler");
    const auto& groups = profiler->Groups();
    ASSERT_EQ(groups.size(), 5u);
    ProfilerResourcesGroup& objects = *groups[4];
    EXPECT_EQ(objects.GroupTypeName(), "SceneObject");
    objects.UpdateProfilerInfo();
    const int before = objects.NumResources();
    EXPECT_GT(before, 0);
    // The snapshot marks what exists now. The listing is emptied as well, so it can fill with
    // later objects alone once the filter is on.
    objects.CreateResourcesSnapshot();
    objects.ClearListing();
    objects.SetFilterSnapshotResources(true);
    // A group measures only once per frame, so without this step the next update would not see the
    // newcomer.
    Step();
    SceneObject::Create("  Newcomer ");
    objects.UpdateProfilerInfo();
    // The count still covers all objects; the filter narrows only the listing. The listed name has
    // lost its surrounding blanks.
    EXPECT_EQ(objects.NumResources(), before + 1);
    ASSERT_EQ(objects.ResourcesInfo().size(), 1u);
    EXPECT_EQ(objects.ResourcesInfo()[0].first, "Newcomer");
    // Asked twice in one frame, it measures once.
    SceneObject::Create("Second");
    objects.UpdateProfilerInfo();
    EXPECT_EQ(objects.NumResources(), before + 1);

    AssetRef<Mesh> mesh = Mesh::Create({.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .triangles = {0, 1, 2}});
    EXPECT_GE(mesh->RuntimeBytes(), 3 * static_cast<std::int64_t>(sizeof(Vec3)) + 12);
    const Profiler::MemorySample sample = Profiler::MemorySample::GrabSample();
    EXPECT_GT(sample.Total, 0);
    EXPECT_GT(sample.SceneObjects, 0);
    EXPECT_GT(MemoryCheckPlugin::getExternalAvailableSpaceInBytes(), 0);
    // Only one profiler at a time.
    const Ref<MemoryProfiler> second = Spawn<MemoryProfiler>("Another");
    Step();
    EXPECT_FALSE(second);
}

TEST_F(ProfilerTest, TheToggleOpensTheSummaryWhichTotalsItsEnabledGroupsAndTheDetailsNameTheirGroup) {
    const Ref<MemoryProfiler> profiler = Spawn<MemoryProfiler>("MemoryProfiler");
    Step();
    ASSERT_TRUE(profiler->Toggle().isVisible);
    EXPECT_FALSE(profiler->Summary().isVisible);
    Step();  // a window takes its size from its contents on its second pass
    const Vec2 button = profiler->Toggle().windowRect.Center();
    // Window rectangles count y from the top and the mouse counts it from the bottom, hence the
    // flip.
    RawInput::MoveMouse({button.x, static_cast<float>(Screen::Height()) - button.y});
    Step();
    // The pointer is already in place, and press and release each get a frame of their own, so
    // that the window sees a full click.
    RawInput::SetMouseButton(MouseButton::Left, true);
    Step();
    RawInput::SetMouseButton(MouseButton::Left, false);
    Step();
    EXPECT_FALSE(profiler->Toggle().isVisible);
    ASSERT_TRUE(profiler->Summary().isVisible);

    // Only the scene objects count: the title of a draw tells the total of the one before.
    for (const auto& group : profiler->Groups()) group->SetEnabled(group->GroupTypeName() == "SceneObject");
    Step();
    Step();
    ProfilerResourcesGroup& objects = *profiler->Groups()[4];
    EXPECT_EQ(profiler->Summary().title, "Resources Total: " + MemoryProfiler::FormatBytesSize(objects.GroupMemSize()));
    EXPECT_GT(objects.GroupMemSize(), 0u);

    profiler->Summary().isVisible = false;
    // The details window learns which group to show from its user object.
    profiler->Details().userObject = &objects;
    profiler->Details().isVisible = true;
    Step();
    EXPECT_EQ(profiler->Details().title,
              "SceneObject - Total Memory: " + MemoryProfiler::FormatBytesSize(objects.GroupMemSize()));
    // Nothing is created after the snapshot, so the filtered total is 0 B and the title marks it
    // as new resources only.
    objects.CreateResourcesSnapshot();
    objects.SetFilterSnapshotResources(true);
    Step();
    EXPECT_EQ(profiler->Details().title, "SceneObject - (New) Total Memory: 0 B");
}

}  // namespace
