/*
 * Drives the update controller against a local server and a temporary persistent folder, checking
 * which files are kept, fetched, refused or removed. A test usually lays out stored files and
 * server replies, calls Init to reconcile the local manifest with the disk, then Publish to make a
 * remote manifest known, and only then asks for updates. Results are read back from the stored
 * files, the local manifest and the server's request counts. The last two tests use storage and
 * archives directly, without the controller.
 */
#include "config/BuildInfo.h"
#include "content/ContentManager.h"
#include "content/ContentZipUtility.h"
#include "engine/assets/Paths.h"
#include "engine/io/Digest.h"
#include "engine/io/File.h"
#include "support/ContentFixture.h"
#include "support/LoopbackServer.h"

using namespace Quarvel::ContentManager;
using std::filesystem::exists;
using testing::HasSubstr;

namespace {

constexpr ConfiguredItem data = ConfiguredItem::data;
constexpr ContentServiceInfo service{ServiceId::AmazonS3Pull, data};

// Size and digest are taken from the given bytes, so a download is accepted only if the server
// sends exactly these. Passing other bytes than those stored or served is how tests make an asset
// outdated or corrupt.
AssetData Entry(const std::string& name, const std::string& bytes, int buildId = 99) {
    return {.name = name, .size = std::ssize(bytes), .hash = Digest::Md5(bytes), .required = true, .buildId = buildId};
}

std::string ManifestOf(const std::vector<AssetData>& entries) {
    ManifestData manifest;
    for (const AssetData& entry : entries) manifest.content[entry.name] = entry;
    return ToJson(manifest).Dump();
}

/// An update controller whose service is a server on this machine: two downloads at a time, each with one retry.
class UpdateTest : public ContentFixture {
protected:
    // The server is a member and already exists here, so its port can go into the settings. The
    // root path is cut from the service's address and must be worked out after the update that
    // points this address at the server.
    UpdateTest() {
        ContentManager::SetLogLevel(LogLevel::None);
        const std::string connect = "service.amazon-s3-pull.data.connect.main.";
        const std::string download = "client.vantle.app.submodule.quarv-vantle-contentmanager.download.default.";
        BuildInfo::UpdateData({{connect + "Protocol", "http"},
                               {connect + "HostId", "127.0.0.1"},
                               {connect + "HostPort", server.Port()},
                               {download + "ConcurrentCount", 2},
                               {download + "RetryCount", 1}});
        root = service.RootUrl().substr(server.Url("").size()) + '/';
    }

    // A failed ASSERT in a helper only returns from the helper; the calling test goes on.
    void Init() { ASSERT_TRUE(Finish(updates.Init({service}, {})).IsSuccess()); }
    // Serves the manifest and has the controller download it at once. A later call replaces the
    // earlier manifest but leaves the served asset files as they were.
    void Publish(const std::vector<AssetData>& entries) {
        server.Serve(root + service.ManifestFileName(), ManifestOf(entries));
        ASSERT_TRUE(Finish(updates.DownloadRemoteManifest(service)).IsSuccess());
    }
    std::optional<std::string> Stored(const std::string& name) {
        return File::TryRead(persistentFolder / ("data/" + name));
    }
    // Throws if no local manifest has been stored, so it is meant for use after Init.
    ManifestData LocalManifest() {
        return FromJson<ManifestData>(Json::Parse(Stored(service.ManifestFileName()).value()));
    }

    LoopbackServer server;
    std::string root;
    // Declared before the controller, which is constructed from it; members are built in this
    // order.
    Storage::StorageController storage;
    Remote::UpdateController updates{storage, ConfiguredItemStorageId::persistent};
};

}  // namespace

TEST_F(UpdateTest, StartUpKeepsGoodFilesAndFallsBackOnBakedOnes) {
    persistentFolder.Write("data/good", "good");
    persistentFolder.Write("data/rotten", "changed");
    persistentFolder.Write("data/items.json", "old items");
    persistentFolder.Write("savefile", "precious");
    // The entries cover a matching file, one with changed bytes, one without a file, one whose
    // build id -1 is behind the baked copy, and two names that lead outside the data folder, by a
    // relative and by an absolute path.
    persistentFolder.Write("data/" + service.ManifestFileName(),
                           ManifestOf({Entry("good", "good"), Entry("rotten", "rotten"), Entry("lost", "lost"),
                                       Entry("items.json", "old items", -1), Entry("../savefile", "x"),
                                       Entry(persistentFolder / "savefile", "x")}));
    Init();

    const ManifestData local = LocalManifest();
    EXPECT_EQ(Stored("good.digest"), Digest::Md5("good") + '\n');
    // The file with the wrong digest is deleted and loses its entry; the entry without a file goes
    // too.
    EXPECT_FALSE(Stored("rotten") || local.content.contains("rotten") || local.content.contains("lost"));
    // The stored copy gives way to the baked one, whose digest now stands in the local manifest.
    EXPECT_FALSE(Stored("items.json"));
    EXPECT_EQ(local.content.at("items.json").hash, Digest::Md5(File::Read(Paths::Streaming() / "data/items.json")));
    // The digest listed for this file does not match it, so treating the escaping names like
    // ordinary entries would have deleted it as damaged.
    EXPECT_EQ(File::Read(persistentFolder / "savefile"), "precious");
}

TEST_F(UpdateTest, WithoutARemoteManifestAnUpdateFailsAtOnce) {
    EXPECT_THAT(Finish(updates.UpdateAsset(data, "a")).Error().ToString(), HasSubstr("Not initialized."));
    Init();
    EXPECT_EQ(Finish(updates.UpdateAsset(data, "a")).Error().ToString(),
              "[Error: Code=Other, Message=No remote manifest found.]");
    // Init was given a service for data only, so an update of media has nothing to do and
    // succeeds.
    EXPECT_TRUE(Finish(updates.UpdateAsset(ConfiguredItem::media, "a")).IsSuccess());
}

TEST_F(UpdateTest, WhatAnUpdateWouldFetchIsWhatIsMissingOrDiffersFromTheRemoteManifest) {
    // Empty ids select the query for required assets, otherwise the query by id is used. Names are
    // paired with sizes so that one comparison checks both.
    const auto fetched = [this](const Remote::AssetIds& ids) {
        std::vector<AssetData> assets;
        Error error;
        EXPECT_TRUE(ids.empty() ? updates.TryGetOutdatedOrMissingRequiredAssets(data, assets, error)
                                : updates.TryGetOutdatedOrMissingAssets(data, ids, assets, error))
            << error.ToString();
        std::vector<std::pair<std::string, std::int64_t>> sizes;
        for (const AssetData& asset : assets) sizes.emplace_back(asset.name, asset.size);
        return sizes;
    };
    using Sizes = std::vector<std::pair<std::string, std::int64_t>>;
    server.Serve(root + "a", "A");
    server.Serve(root + "b", "B");
    Init();
    std::vector<AssetData> assets;
    Error error;
    EXPECT_FALSE(updates.TryGetOutdatedOrMissingAssets(data, {"a"}, assets, error));
    EXPECT_EQ(error.ToString(), "[Error: Code=Other, Message=No remote manifest found.]");

    Publish({Entry("a", "A"), Entry("b", "B")});
    ASSERT_TRUE(Finish(updates.UpdateRequiredAssets(data)).IsSuccess());
    EXPECT_EQ(fetched({"a", "b"}), Sizes{});

    AssetData optional = Entry("c", "CCC");
    // An optional asset is reported when asked for by id, but left out of the required query
    // below. The size 5 for "b" is the length of "newer", so it comes from the remote entry and
    // not from the stored file.
    optional.required = false;
    Publish({Entry("a", "A"), Entry("b", "newer"), optional});
    // An id that the remote manifest does not list is left out.
    EXPECT_EQ(fetched({"a", "b", "nowhere", "c"}), (Sizes{{"b", 5}, {"c", 3}}));
    EXPECT_EQ(fetched({}), (Sizes{{"b", 5}}));
}

TEST_F(UpdateTest, DownloadsAreRetriedCommittedAndLaterCleanedUp) {
    AssetData unsupported = Entry("huge", "huge");
    // Nothing is served under "huge", so the update can succeed only if an asset with an unmet
    // device requirement is skipped.
    unsupported.deviceRequirements = "wings";
    // The first reply for "a" is a server error and the first for "b" has the wrong bytes; both
    // kinds of failure use up the single retry.
    server.Serve(root + "a", {{.status = 503}, {.body = "A"}});
    server.Serve(root + "b", {{.body = "garbled"}, {.body = "B"}});
    server.Serve(root + "deep/c", "C");
    Init();
    Publish({Entry("a", "A"), Entry("b", "B"), Entry("deep/c", "C"), unsupported});

    EXPECT_TRUE(Finish(updates.UpdateRequiredAssets(data)).IsSuccess());
    // The second run finds everything current and asks for nothing, which is why "a" stays at two
    // requests, the failed one and its retry.
    EXPECT_TRUE(Finish(updates.UpdateRequiredAssets(data)).IsSuccess());
    EXPECT_EQ(Stored("a").value() + Stored("b").value() + Stored("deep/c").value(), "ABC");
    EXPECT_EQ(server.RequestCount(root + "a"), 2);
    EXPECT_TRUE(updates.IsAssetUpToDate(data, "b"));

    Publish({Entry("a", "A"), Entry("b", "newer")});
    // Cleaning up removes "b", whose digest has changed, and "deep/c", which is no longer listed,
    // but does not fetch the newer "b". Only "a" remains in the local manifest.
    EXPECT_TRUE(Finish(updates.UpdateRemoteManifestAndCleanup(service)).IsSuccess());
    EXPECT_TRUE(Stored("a") && !Stored("b") && !Stored("deep/c"));
    EXPECT_EQ(LocalManifest().content.size(), 1u);
}

TEST_F(UpdateTest, AWrongDigestOrAnEscapingNameCommitsNothing) {
    // The leftover "X" and the served "Y" have the right length of one byte but not the digest of
    // "A", so only the digest check can reject them.
    persistentFolder.Write("data/a.download", "X");
    server.Serve(root + "a", "Y");
    // Drops the last segment of the root: "/x/y/" becomes "/x", giving "/x/escape", where
    // "../escape" would lead. As the file really is served, the failure must come from the name
    // check and not from a missing file.
    server.Serve(root.substr(0, root.rfind('/', root.size() - 2)) + "/escape", "E");
    Init();
    Publish({Entry("a", "A"), Entry("../escape", "E")});

    EXPECT_THAT(Finish(updates.UpdateAsset(data, "a")).Error().ToString(), HasSubstr("MD5"));
    EXPECT_THAT(Finish(updates.UpdateAsset(data, "../escape")).Error().ToString(), HasSubstr("inside the storage"));
    EXPECT_EQ(server.RequestCount(root + "a"), 2);
    EXPECT_FALSE(Stored("a") || exists(persistentFolder / "escape.download"));
}

TEST_F(UpdateTest, DownloadsThatEndAsTheyStartDoNotEndTheQueue) {
    std::vector<AssetData> entries;
    for (const std::string name : {"a", "b", "c", "d"}) {
        // Complete leftovers with the right bytes let these downloads finish without a request.
        // With two at a time, both running ones can end as they start, and the queue must still
        // move on until it reaches "e".
        persistentFolder.Write("data/" + name + ".download", name);
        entries.push_back(Entry(name, name));
    }
    entries.push_back(Entry("e", "E"));
    server.Serve(root + "e", "E");
    Init();
    Publish(entries);

    EXPECT_TRUE(Finish(updates.UpdateRequiredAssets(data)).IsSuccess());
    EXPECT_EQ(Stored("d").value() + Stored("e").value(), "dE");
    EXPECT_EQ(server.RequestCount(root + "a"), 0);
}

TEST_F(UpdateTest, CancellingStopsTheRunningDownloadsAndStartsNoMore) {
    for (const char* name : {"a", "b", "c"}) server.Serve(root + name, {LoopbackServer::Reply{.stalls = true}});
    Init();
    Publish({Entry("a", "A"), Entry("b", "B"), Entry("c", "C")});
    UpdateAssetTask update(updates.UpdateRequiredAssets(data));
    // A few steps are enough to fill both download slots; the replies stall, so neither can
    // finish.
    for (int i = 0; i < 5; ++i) update.Advance();
    // The queue is fetched before the task is moved into Finish, so that it can still be inspected
    // afterwards.
    const UpdateAssetTask::Queue queue = update.AggregateAssetDownloadTask();
    EXPECT_EQ(queue->ActiveTasks().size(), 2u);

    update.Cancel();

    EXPECT_TRUE(Finish(std::move(update)).IsCanceled());
    // The two running downloads count as completed once cancelled, while "c" never reached the
    // server. The ASSERT guards the indexing that follows.
    ASSERT_EQ(queue->CompletedTasks().size(), 2u);
    EXPECT_TRUE(queue->CompletedTasks()[0]->HasBeenCanceled());
    EXPECT_EQ(server.RequestCount(root + "c"), 0);
}

TEST_F(UpdateTest, StorageFailuresCarryTheirCodes) {
    const auto codeOf = [&](TaskEnumerator task) { return Error::Cast(Finish(std::move(task)).Error()).code; };
    const std::string text = "text";
    using enum ConfiguredItemStorageId;
    EXPECT_EQ(codeOf(storage.SaveAsset(streaming, data, "a", text)), ErrorCode::StorageNotWritable);
    EXPECT_EQ(codeOf(storage.LoadAsset<Bytes>(remote, data, "a")), ErrorCode::StorageNotReadable);
    EXPECT_EQ(codeOf(storage.LoadAsset<BundleRef>(resource, data, "a")), ErrorCode::DataReaderImplementationNotFound);
    // An empty asset name is refused before anything is written.
    EXPECT_EQ(codeOf(storage.SaveAsset(persistent, data, "", text)), ErrorCode::NullReferenceException);
    EXPECT_TRUE(Finish(storage.SaveAsset(persistent, data, "a/b", text)).IsSuccess());
    // The asset exists but holds "text", which is not JSON, so reading fails in the parser and not
    // in the storage.
    EXPECT_EQ(codeOf(storage.LoadJson<ManifestData>(persistent, data, "a/b")), ErrorCode::UnhandledException);
    // The same asset was saved successfully just before, so the injected error is the only
    // difference, and it must arrive as StorageFull.
    const File::ReplaceFault fullDisk([](auto, const auto&) { return std::errc::no_space_on_device; });
    EXPECT_EQ(codeOf(storage.SaveAsset(persistent, data, "a/b", text)), ErrorCode::StorageFull);
}

TEST_F(UpdateTest, ArchivesUnpackFlatAndRefuseEscapingNames) {
    // The target is a file inside the folder; archives are unpacked beside it, into "out".
    const auto out = persistentFolder.Write("out/here", "");
    ASSERT_TRUE(
        ContentZipUtility::ZipCompressFile(persistentFolder.Write("in/note.txt", "hello"), persistentFolder / "a.zip"));
    EXPECT_TRUE(ContentZipUtility::ZipDecompressFile(persistentFolder / "a.zip", out));
    EXPECT_EQ(File::Read(persistentFolder / "out/note.txt"), "hello");

    ZipWriter hostile;
    hostile.Add("folder/first", "1");
    hostile.Add("../second", "2");
    EXPECT_FALSE(ContentZipUtility::ZipDecompressFile(persistentFolder.Write("b.zip", hostile.Finish()), out));
    // Entries are written as they are reached, so "first" stays although the call fails, without
    // its "folder/" part. The bad entry is neither written outside nor flattened into the folder.
    EXPECT_TRUE(exists(persistentFolder / "out/first"));
    EXPECT_FALSE(exists(persistentFolder / "second") || exists(persistentFolder / "out/second"));
}
